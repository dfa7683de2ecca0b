#pragma once

#include "warp/PanelFit.h"
#include "warpeditor/EditorColours.h"
#include <QColor>
#include <QPointF>
#include <QVector>
#include <QWidget>

class MeshGrid;
class MeshModel;
class QKeyEvent;

// Two-dimensional editor of one projector's mesh warp: draws the panel, the
// control nodes and the warped control lines of a MeshModel, selects nodes and
// lines (click, Ctrl+click, rubber band, Shift+arrows), moves the selection
// (drag, Ctrl/Alt arrows, the screen preview) and runs the line and grid
// operations on the corrections of the MeshGrid the model reads.
//
// Node indexes are row-major: index = row * columns + column.
class MeshWidget : public QWidget
{
    Q_OBJECT
public:
    MeshWidget(MeshModel *model, MeshGrid *grid, int tag, QWidget *parent = nullptr);
    ~MeshWidget() override;

    QSize sizeHint() const override { return QSize(800, 600); }
    QSize minimumSizeHint() const override { return QSize(50, 50); }

    void setGridSize(int rows, int columns);
    void rebuildGridNodes();
    void refreshMesh();
    void resetMesh();
    void syncCorrection();
    void selectNode(int index);

    void setDistance1(double d) { mDistance1 = d; }
    void setDistance2(double d) { mDistance2 = d; }
    void setDistance3(double d) { mDistance3 = d; }
    void forwardKeyPress(QKeyEvent *event) { keyPressEvent(event); }
    void forwardKeyRelease(QKeyEvent *event) { keyReleaseEvent(event); }

    // Line operations: the four decisions answer whether a line may be added
    // or deleted at the last press; the widget itself changes no count.
    void copyWarpLine();
    void pasteWarpLine();
    bool addVLine();
    bool addHLine();
    bool delVLine();
    bool delHLine();

    // The move of the selection by (dx, dy) widget pixels.
    void moveSelectedNodes(double dx, double dy);

    const QVector<int> &selectedGrids() const { return mSelectedGrids; }
    const QVector<int> &selectedHLines() const { return mSelectedHLines; }
    const QVector<int> &selectedVLines() const { return mSelectedVLines; }
    const QVector<int> &copiedGrids() const { return mCopiedGrids; }
    int columns() const { return mCols; }
    int rows() const { return mRows; }
    int tag() const { return mTag; }
    double scaleX() const { return mFit.scaleX; }
    double scaleY() const { return mFit.scaleY; }
    int offsetX() const { return mFit.offsetX; }
    int offsetY() const { return mFit.offsetY; }
    double nodeSize() const { return mNodeSize; }
    QPointF lastPos() const { return mLastPos; }
    int symmetricBy() const { return mSymmetricBy; }
    int snapMode() const { return mSnapMode; }
    int spreadMode() const { return mSpreadMode; }
    int selectionBy() const { return mSelectionBy; }
    bool rubberBandActive() const { return mRubberBand; }
    QColor lineColor() const { return mLineColor; }
    QColor nodeBorderColor() const { return mNodeBorderColor; }
    int theme() const { return mTheme; }
    // Background of the widget for a theme.
    static QColor backgroundColor(int theme);
    // Widget position of a panel position, with the layout of the last paint.
    QPointF toWidget(const QPointF &panel) const;
    // List position in the model's all-curves list of row line r / column line c.
    static int rowCurveListIndex(int r, int rows);
    static int columnCurveListIndex(int c, int columns, int rows);

signals:
    void gridNodeSelected(QVector<int> selectedIndex);
    void gridNodeMoved();
    void gridNodeKbMoved();
    void gridNodeReleased();
    void sigGrapPoint();
    void sigSendCoordinate(QPointF pos);
    void handleCorrectionChanged(int cols, int rows);
    void windowModified();
    void sigSyncCorrectionModel33();

public slots:
    void setSymmetricBy(int symmetricBy) { mSymmetricBy = symmetricBy; }
    void setSelectionBy(int selectionBy);
    void setSnapMode(int snapMode) { mSnapMode = snapMode; }
    void setSpreadMode(int spreadMode) { mSpreadMode = spreadMode; }
    void setScreenType(int screenType);
    void resetSelectedGrids();
    void alignSelectedGrids();
    void makeColumnGridSymmetry();
    void makeRowGridSymmetry();
    void makeRowGridEvenly();
    void makeColGridEvenly();
    void slotMoveSelectedGridNode(QVector<int> selectedGridIndex, int dx, int dy);
    void slotChangeTheme(int theme);
    void slotSyncCorrectionModel33() {}

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateLayout();
    double currentNodeSize() const;
    bool hitsPoint(const QPointF &widgetPos, const QPointF &press) const;
    void selectRowNodes(int row);
    void selectColumnNodes(int column);
    void dismissAfterLines();
    void navigateSelection(int key);
    void keyboardMove(int key);
    void gridOperationTail();
    float pressLattice(bool columns) const;
    int latticeCount(bool columns) const;

    MeshGrid *mGrid;
    int mTag;
    MeshModel *mModel;
    // The panel in the widget: 25 pixels each side; a widget with no room
    // inside them keeps the last fit (at first scale 1 at (40, 40)).
    PanelFit mFit{1.0, 1.0, 40, 40};
    QPointF mLastPos;
    QPointF mBandStart;
    int mCols = 3;
    int mRows = 3;
    int mSymmetricBy = 0;
    int mSelectionBy = 0;
    int mSnapMode = 0;
    int mSpreadMode = 0;
    QVector<int> mCopiedGrids;
    QVector<int> mSelectedGrids;
    double mNodeSize = 10.0;
    bool mNodeMoved = false;
    bool mAxisLockSet = false;
    bool mAxisLockX = false;
    bool mRubberBand = false;
    QVector<int> mSelectedHLines;
    QVector<int> mSelectedVLines;
    QColor mNodeColor = EditorColours::node();
    QColor mNodeBorderColor = EditorColours::nodeBorder();
    QColor mSelectedNodeColor = EditorColours::selectedNode();
    QColor mSelectedBorderColor = EditorColours::selectedBorder();
    QColor mLineColor = EditorColours::line();
    double mDistance1 = 1.0;
    double mDistance2 = 10.0;
    double mDistance3 = 0.1;
    double mKeyDistance = 1.0;
    int mTheme = 0;

    // Time of day of the last arrow-key press of any mesh widget.
    static int sLastArrowMs;
};
