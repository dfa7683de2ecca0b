#pragma once

#include "EdgeBlendRules.h"
#include "EdgePreviewGeometry.h"
#include "common/ProgramDefaults.h"

#include <QPixmap>
#include <QPointF>
#include <QWidget>

namespace Ui {
class EdgeMainItem;
}

class BlendFileTransfer;
class EdgeBlendHost;
class ElidedLabel;
class QGraphicsLineItem;
class QLabel;
class QProgressBar;
class QProgressDialog;
class QGraphicsPixmapItem;
class QGraphicsPolygonItem;
class QGraphicsRectItem;
class QGraphicsScene;

// The edge-blend preview of one projector: its panel scaled into a view,
// with the start band and the blend band of each side, a guide on the inner
// border of each, the level area inside (a rectangle from the side levels,
// or a four-corner polygon) filled with the gain colour, and in the blend-file
// modes the blend gain or bias picture. It follows the panel's values as the
// page hands them on; it is passive: a left click only reports its projector.
class EdgeMainItem : public QWidget
{
    Q_OBJECT
public:
    enum ProgressType { None = 0, UploadDbf = 1, DownloadDbf = 2, UploadBlb = 3, DownloadBlb = 4 };
    Q_ENUM(ProgressType)
    static QString progressTypeName(ProgressType type);

    EdgeMainItem(EdgeBlendHost *host, QWidget *parent = nullptr);
    ~EdgeMainItem() override;

    void setProjectorIP(const QString &ip);
    void setProjectorName(const QString &name);
    QString ip() const { return mIP; }
    QString projectorName() const { return mName; }
    QString title() const;
    // What the preview cannot show by itself, beside the title: "Not
    // imaging", "Not read" until the projector's blend mode reaches the
    // item, "Edge blend off"; empty for a blend shown.
    QString stateText() const;
    bool stateKnown() const { return mStateKnown; }
    int status() const { return mProjectorStatus; }
    QString commandLeading() const { return mLeading; }
    int tcpPort() const { return mPort; }
    void setGridPosition(int row, int column);
    int gridRow() const { return mGridRow; }
    int gridColumn() const { return mGridColumn; }

    // Re-lays the preview for a new panel size; the blend widths become 0.
    void setPanelSize(int width, int height);
    QSize panelSize() const { return QSize(mGeo.width, mGeo.height); }
    // Chooses what the preview shows: the blend-file picture (user-mapping
    // page or mode 2), nothing (mode 0), or the blend preview.
    void setViewEnabled(bool enabled, int ebMode, int DBFSetupMode, int curTaskPage);
    void showBlendGainPicture(const QPixmap &picture);
    void showBlendBiasPicture(const QPixmap &picture);
    // Hooks the grid calls. The projector's state code, when the grid
    // learns it, is named in the title (a preview of a projector not imaging
    // says so even before its blend values are read).
    void clearStatus() {}
    void setStatus(int status);
    void markSelected() {}
    // The frame's border colour (the grid marks the selected item by it).
    void setFrameColour(const QString &colour);
    QString frameColour() const { return mFrameColour; }

    // What the preview holds, for the grid and for tests.
    const EdgePreviewGeometry &geometry() const { return mGeo; }
    int levelMode() const { return mLevelMode; }
    bool alignPattern() const { return mAlignPattern; }
    int theme() const { return mTheme; }
    QGraphicsScene *scene() const { return mScene; }
    QGraphicsRectItem *levelArea() const { return mLevelRect; }
    QGraphicsPolygonItem *levelPolygonItem() const { return mLevelPolygon; }
    QGraphicsRectItem *blendBandItem(EdgeBlend::Side side) const { return mBlendBand[side]; }
    QGraphicsRectItem *startBandItem(EdgeBlend::Side side) const { return mStartBand[side]; }
    QGraphicsLineItem *blendGuideItem(EdgeBlend::Side side) const { return mBlendGuide[side]; }
    QGraphicsLineItem *startGuideItem(EdgeBlend::Side side) const { return mStartGuide[side]; }
    QGraphicsPixmapItem *pictureItem() const { return mPicture; }
    // The grey cover over a preview of which nothing has been read.
    QGraphicsRectItem *unknownCover() const { return mUnknownCover; }

    // The blend-file transfer of this item's projector, and its progress
    // dialog (made when first used).
    BlendFileTransfer *transfer() const { return mTransfer; }
    QProgressDialog *progressDialog();
    void resetProgress();

public slots:
    void slotBlendTop(int top, bool check);
    void slotBlendRight(int right, bool check);
    void slotBlendBottom(int bottom, bool check);
    void slotBlendLeft(int left, bool check);
    void slotStartTop(int top, bool check);
    void slotStartRight(int right, bool check);
    void slotStartBottom(int bottom, bool check);
    void slotStartLeft(int left, bool check);
    void slotLevelTop(int top);
    void slotLevelRight(int right);
    void slotLevelBottom(int bottom);
    void slotLevelLeft(int left);
    void slotLevelTopLeft(QPointF topLeft);
    void slotLevelTopRight(QPointF topRight);
    void slotLevelBottomLeft(QPointF bottomLeft);
    void slotLevelBottomRight(QPointF bottomRight);
    void slotGainRed(int red);
    void slotGainGreen(int green);
    void slotGainBlue(int blue);
    void slotLevelMode_changed(int levelMode);
    void slotAlignPattern_changed(bool enabled);
    void slotChangeTheme(int theme);
    void slotUIServable_checked(int status, int ebMode, int DBFSetupMode, int curTaskPage);
    void slotEdgeBlendEnable_changed(bool enabled, int pjStatus, int ebMode, int DBFSetupMode, int curTaskPage);

    // Blend files of the projector: downloads (also copied to the file
    // given), uploads of a file, deletes in the projector, and Cancel.
    void slotDownloadDBFGainFile(QString downloadToFile);
    void slotDownloadDBFBiasFile(QString downloadToFile);
    void slotUploadDBFGainFile(QString wrtPath);
    void slotUploadDBFBiasFile(QString wrtPath);
    void slotDeleteDBFGain();
    void slotDeleteDBFBias();
    void slotCancelDBF();

signals:
    void sigEdgeItemSelected(QString ip);
    void sigDBFGainReceived(QString sIP, QString dbfPath);
    void sigDBFGainEmpty(QString sIP);
    void sigDBFBiasReceived(QString sIP, QString blbPath);
    void sigDBFBiasEmpty(QString sIP);
    // A blend-file transfer or delete ended (type: ProgressType).
    void sigTransferFinished(int type, bool ok, QString message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void slotResized();

private:
    void buildScene();
    void setupTransfer(); // EdgeMainItemTransfer.cpp
    void refreshTitle();
    void refreshState();
    void layoutTitle();
    void setStateKnown();
    void applyThemeColours();
    void applyFrameStyle();
    void setBlend(EdgeBlend::Side side, int width, bool check);
    void setStart(EdgeBlend::Side side, int start, bool check);
    void updateSide(EdgeBlend::Side side, bool startChanged);
    void refreshLevel();
    void rebuildLevelArea();
    void fillWholePanel(const QColor &colour);
    void rebuildLevelPolygon();
    void setGuidesVisible(bool visible);
    void layPicture(const QPixmap &picture);
    QColor themeBackground() const;

    Ui::EdgeMainItem *ui;
    EdgeBlendHost *mHost;
    QString mIP;
    QString mName;
    QString mLeading;
    int mPort = Defaults::CommandPort;
    int mGridRow = -1;
    int mGridColumn = -1;
    EdgePreviewGeometry mGeo;
    int mLevelMode = 0;
    int mEbMode = 0;
    int mProjectorStatus = -1; // none reported yet
    bool mStateKnown = false;  // a state and blend mode have been reported
    bool mAlignPattern = true;
    int mTheme = 0;
    QString mFrameColour;

    QGraphicsScene *mScene = nullptr;
    QGraphicsRectItem *mPanelRect = nullptr;
    QGraphicsRectItem *mBlendBand[4] = {};
    QGraphicsRectItem *mStartBand[4] = {};
    QGraphicsRectItem *mLevelRect = nullptr;
    QGraphicsPolygonItem *mLevelPolygon = nullptr;
    QGraphicsLineItem *mStartGuide[4] = {};
    QGraphicsLineItem *mBlendGuide[4] = {};
    QGraphicsPixmapItem *mPicture = nullptr;
    QGraphicsRectItem *mUnknownCover = nullptr;
    ElidedLabel *mStateLabel = nullptr;
    BlendFileTransfer *mTransfer = nullptr;
    QProgressDialog *mProgress = nullptr;
    QProgressBar *mProgressBar = nullptr;
};
