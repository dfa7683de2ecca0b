#pragma once

// The warp alignment view: the page shown instead of the masking pages while
// the mask is aligned over the projector's warp. It shows a WarpScene, adds
// the context menu, the arrow keys, the masking panel's fine-tune entry
// points and undo and redo over the window's EditHistory, and tells the
// main window and the panel about every edit through its signals.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSharedPointer>
#include <QSize>
#include <QVector4D>

#include "masking/MaskingTypes.h"
#include "maskscene/MaskingViewWidget.h"

class EditHistory;
class MaskCrossPoint;
class MaskEdge;
class MaskOutline;
class MaskingHost;
class QAction;
class QMenu;
class WarpScene;
struct MaskMemento;

class MaskingAlignWarpWidget : public MaskingViewWidget
{
    Q_OBJECT
public:
    explicit MaskingAlignWarpWidget(MaskingHost *host, QWidget *parent = nullptr);
    ~MaskingAlignWarpWidget() override;

    WarpScene *scene() const { return mScene; }
    void setEditHistory(EditHistory *history) { mHistory = history; }
    EditHistory *editHistory() const { return mHistory; }
    // The outline and the rendered mask of the current mask view (the main
    // window's, not owned).
    void setMaskOutline(const MaskOutline *outline) { mOutline = outline; }
    const MaskOutline *maskOutline() const { return mOutline; }
    void setMaskImage(const QSharedPointer<QImage> &image) { mImage = image; }
    QSharedPointer<QImage> maskImage() const { return mImage; }
    // The panel of the aligned mask view.
    void setPanelSize(const QSize &panel);

    void setUndoEnabled(bool on);
    void setRedoEnabled(bool on);
    void resetEditState();
    void setMaskImageValid(bool valid);
    void setMaskEdges(const QList<MaskEdge *> &edges);
    void setCrossPoints(const QList<MaskCrossPoint *> &points);
    // Lets go of the aligned mask (its view went away): edges, cross points,
    // image and the undo history.
    void clearMask();
    // The object whose mask is aligned (the mask view): when it is deleted,
    // the view lets go of the mask at once.
    void setMaskOwner(QObject *owner);
    void renewMaskControls();
    void refreshMaskControls();
    void setWarpParm(ScreenType screenType, QSize dimension, QSize grid, QList<QVector4D> &corrections) override;
    void setDefWarpParm() override;
    void triggerMouseEvent(QMouseEvent *event) override;

    // For the scene.
    void setFullScreen(bool on);
    bool isFullScreen() const { return mFullScreen; }
    void changeViewWarp(bool on);
    void changeAlignWarp(bool on);
    void setViewCursor(Qt::CursorShape shape);
    void pushUndo(MaskMemento *memento);
    void getContextPoint(int *edge, int *point, QPoint *panelPos) const;
    static bool editPointsMode();
    static void setEditPointsMode(bool on);

    // The context actions, for tests and the key handling.
    QMenu *contextMenu() const { return mContextMenu; }
    QAction *editPointsAct() const { return mActEditPoints; }
    QAction *addPointAct() const { return mActAddPoint; }
    QAction *delPointAct() const { return mActDelPoint; }
    QAction *fineTuneAct() const { return mActFineTune; }
    QAction *copyAct() const { return mActCopy; }
    QAction *pasteAct() const { return mActPaste; }
    QAction *changePictureAct() const { return mActChangePicture; }
    QAction *alignHoriAct() const { return mActAlignHori; }
    QAction *alignVertAct() const { return mActAlignVert; }
    QAction *undoAct() const { return mActUndo; }
    QAction *redoAct() const { return mActRedo; }

signals:
    void sigFullScreen(bool enabled);
    void sigChangeViewWarp(bool enabled);
    void sigChangeAlignWarp(bool enabled);
    void sigRefreshAlignToWarp();
    void sigRefreshMaskControls();
    void sigFineTunePosChanged(QPoint pos);
    void sigUpdateNodeToProjector();
    void sigPreviewImage(bool enabled);
    void sigFineTuneSelect(QPoint pos, Masking::MarkerMoveRange markerMoveRange);
    void sigFineTuneDeSelect();

public slots:
    void setTheme(int theme);
    void fineTuneAction();
    void slotFineTuneXEditChanged(int x);
    void slotFineTuneYEditChanged(int y);
    void setBitmapWidth(int) {}
    void setBitmapHeight(int) {}
    void slotUIServable_checked(int) {}

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void showContextMenu(const QPoint &pos);
    void editPointsAction();
    void addPointAction();
    void delPointAction();
    void alignHoriAction();
    void alignVertAction();
    void undoAction();
    void redoAction();

private:
    void createActions();
    void rightPress(const QPointF &pos);
    void updateUndoRedoActions();
    void syncSceneRect();

    MaskingHost *mHost = nullptr;
    QMenu *mContextMenu = nullptr;
    QAction *mActEditPoints = nullptr;
    QAction *mActAddPoint = nullptr;
    QAction *mActDelPoint = nullptr;
    QAction *mActFineTune = nullptr;
    QAction *mActCopy = nullptr;
    QAction *mActPaste = nullptr;
    QAction *mActChangePicture = nullptr;
    QAction *mActAlignHori = nullptr;
    QAction *mActAlignVert = nullptr;
    QAction *mActUndo = nullptr;
    QAction *mActRedo = nullptr;
    WarpScene *mScene = nullptr;
    bool mFullScreen = false;
    int mHitPointIndex = -1;
    int mHitEdgeIndex = -1;
    QPointF mHitPanelPos;
    EditHistory *mHistory = nullptr;
    QPointer<QObject> mOwner;
    const MaskOutline *mOutline = nullptr;
    QSharedPointer<QImage> mImage;
    int mArrowRepeatCount = 0;
};
