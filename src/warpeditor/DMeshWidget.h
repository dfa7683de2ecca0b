#pragma once

#include "common/ProgramDefaults.h"

#include <QPointF>
#include <QString>
#include <QWidget>

class WarpModel;

// Small passive picture of one projector's basic geometry correction: the
// panel rectangle, the outline of the panel after the warp model's
// correction, and the blanked margins as black bands that follow the warp.
class DMeshWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxCols = 255; // node grid: columns 0..MaxCols
    static constexpr int MaxRows = 159;

    // Grid cells a blanking band covers: rows 0..topRow, rows
    // bottomRow..rows, columns 0..leftCol and columns rightCol..cols.
    struct Bands
    {
        int topRow = 0;
        int bottomRow = 0;
        int leftCol = 0;
        int rightCol = 0;
    };
    // Amounts outside 0..panel size count as the nearest limit, so that a
    // band never reaches outside the grid.
    static Bands blankingBands(int width, int height, int pitch, int cols, int rows, int top, int bottom, int left,
                               int right);
    // Where the panel sits in a widget of w x h with the given margins:
    // offset and scale of panel pixels to widget pixels; all 0 when the
    // widget leaves no room inside the margins.
    struct Fit
    {
        int offsetX = 0;
        int offsetY = 0;
        float scaleX = 0.0f;
        float scaleY = 0.0f;
    };
    static Fit fit(int w, int h, int marginX, int marginY, int panelWidth, int panelHeight);

    // Where `model` takes the panel point (x, y): its nodes at whole
    // multiples of its pitch, the points between them by their cell.
    static QPointF warpedPosition(const WarpModel &model, float x, float y);

    explicit DMeshWidget(QWidget *parent = nullptr);

    void setPanelGeometry(int width, int height, int pitch);
    void setWarpModel(WarpModel *model);
    void setBlanking(int top, int bottom, int left, int right);

    int panelWidth() const { return mPanelWidth; }
    int panelHeight() const { return mPanelHeight; }
    int pitch() const { return mPitch; }
    int nodeCols() const { return mNodeCols; }
    int nodeRows() const { return mNodeRows; }
    int theme() const { return mTheme; }
    WarpModel *warpModel() const { return mWarpModel; }
    QPointF warpedNode(int col, int row) const;
    QPointF baseNode(int col, int row) const;
    Bands bands() const;

    QString mIp;   // projector address reported by sigWidgetSelected
    QString mText; // the projector's active warp as read ("0 [Keystone]")

    // In a grid of projectors (an address given) the preview names its
    // projector and the warp it stands for, in the words the geometry
    // panel shows for it ("Not read" while the warp is not known), over the
    // picture; empty without an address. The caption's room: the top
    // margin grows to hold it whole, on two lines in a narrow cell.
    QString caption() const;
    QRect captionRect() const;
    // The caption of projector `ip`'s cell in a grid of projectors, its
    // active warp as read (a preview's, or a custom-warp editor's title).
    static QString cellCaption(const QString &ip, const QString &activeWarp);

public slots:
    void slotChangeTheme(int theme);

signals:
    void sigWidgetSelected(QString ip);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void rebuildBaseGrid();
    QColor themeColour() const;
    // The colour of the image inside the displayed grid, and of its lines:
    // both stand out from the theme's background and from the black bands.
    QColor imageColour() const;
    QColor lineColour() const;
    // The projector's name and warp written above the preview.
    QColor captionColour() const;
    // The margin above and below the picture: room for the caption.
    int marginY() const;

    int mMarginX = 40;
    int mMarginY = 40;
    WarpModel *mWarpModel = nullptr;
    int mNodeCols = 120;
    int mNodeRows = 75;
    int mPanelWidth = Defaults::PanelWidth;
    int mPanelHeight = Defaults::PanelHeight;
    int mPitch = 16;
    float mBaseX[MaxCols + 1][MaxRows + 1];
    float mBaseY[MaxCols + 1][MaxRows + 1];
    float mWarpedX[MaxCols + 1][MaxRows + 1];
    float mWarpedY[MaxCols + 1][MaxRows + 1];
    int mBlankTop = 0;
    int mBlankRight = 0;
    int mBlankBottom = 0;
    int mBlankLeft = 0;
    int mTheme = 2;
};
