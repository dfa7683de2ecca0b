#pragma once

// The scene of the warp alignment view: one projector's mask drawn where the
// projector's warp puts it, edited there. It holds no mask of its own: the
// edges and cross points are those of the current mask view's scene, and an
// edit changes them in plain panel pixels (a scene displacement divided by
// the fit scale; the warp is not inverted), so the mask view, the rendered
// mask and the mask sent to the projector follow at once.
//
// The scene position of a panel point is the fit of the warped point
// (WarpMesh::mapPoint). Each control point of an edge has one record (warped
// position, handle, frame, place along the warped outline, selection), so a
// point removed takes all of it along; redrawMask rebuilds the records after
// every change of an edge's number of points.
//
// Source files: WarpScene.cpp (items, fit, drawing, editing) and
// WarpSceneInput.cpp (mouse, hit tests, snapshots).

#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QPolygon>
#include <QSharedPointer>
#include <QSize>
#include <QVector>
#include <QVector4D>

#include "common/ProgramDefaults.h"
#include "warp/PanelFit.h"

class CustomGraphicsToolButton;
class MaskCrossPoint;
class MaskEdge;
class MaskOutline;
class MaskingAlignWarpWidget;
class PathStroke;
class QGraphicsEllipseItem;
class QGraphicsPixmapItem;
class QGraphicsPolygonItem;
class QGraphicsRectItem;
class QGraphicsSceneMouseEvent;
class QMouseEvent;
class WarpGraphicsItemLayer;
class WarpMesh;
struct MaskMemento;

class WarpScene : public QGraphicsScene
{
    Q_OBJECT
public:
    // What the current left press started.
    enum PressState {
        PressNone = 0,
        PressCross = 5,
        DragCross = 6,
        PressEdge = 7,
        DragEdge = 8,
        PressPoint = 9,
        DragPoints = 10,
        PressFullScreen = 11,
        PressLeaveFullScreen = 12,
        PressViewWarp = 13,
        PressAlignWarp = 14
    };
    enum SelectionKind { SelectPoint = 0, SelectCross = 2, SelectNone = 4 };

    explicit WarpScene(MaskingAlignWarpWidget *view);
    ~WarpScene() override;

    void initItems();
    void setTheme(int theme);
    int theme() const { return mTheme; }
    void setMaskEdges(const QList<MaskEdge *> &edges);
    void setCrossPoints(const QList<MaskCrossPoint *> &points);
    // Lets go of the mask: no edge, cross point, selection or drawn part of
    // it is kept (its view is going away).
    void clearMask();
    // The panel the aligned mask is drawn for; a new size refits.
    void setPanelSize(const QSize &panel);
    QSize panelSize() const { return mPanel; }
    void setWarpParm(int screenType, int width, int height, int gridColumns, int gridRows,
                     const QList<QVector4D> &corrections);
    void setDefWarpParm();
    void updateViewRect(const QRectF &rect);
    void setFullScreen(bool on);
    void resetToolButtons();
    void setMaskImageValid(bool valid) { mMaskImageValid = valid; }
    void redrawMask(bool keep);
    void refreshItems();

    // Positions.
    QPointF sceneOf(const QPointF &panelPoint) const;
    QPoint panelDisplacement(const QPointF &sceneDelta) const;
    const PanelFit &fit() const { return mFit; }
    bool isReady() const { return mReady; }
    WarpMesh *warpMesh() const { return mWarpMesh; }

    // The warped mask image at the fit's size (what maskImageItem shows).
    static QImage warpedMaskImage(const QImage &mask, const WarpMesh &mesh, const PanelFit &fit);

    // Selection and editing.
    void selectControlPoint(int edge, int point);
    void selectCrossPoint(MaskCrossPoint *cross);
    void clearSelection();
    void setPointSelected(int edge, int point, bool on);
    void clearPointSelections();
    void clearCrossSelection();
    void setEdgeHighlighted(int edge, bool on);
    void selectPointsInBand();
    void moveControlPointBy(int edge, int point, const QPointF &sceneDelta);
    void moveSelectedPointsBy(const QPointF &sceneDelta);
    void moveEdgeBy(int edge, const QPointF &sceneDelta);
    void moveCrossPointBy(MaskCrossPoint *cross, const QPointF &sceneDelta);
    void addControlPoint(int edge, int index, double x, double y);
    void deleteSelectedControlPoints();
    void removeControlPoint(int edge, int point);
    void reinsertControlPoints(const QList<struct MaskPointRecord> &entries);
    void alignHori(int edge, int point);
    void alignVert(int edge, int point);
    void setSelectionX(int x);
    void setSelectionY(int y);
    void setEditPoints(bool on);
    void updateEdgePaths();
    void updateCrossPoints();

    // Input (WarpSceneInput.cpp).
    void triggerMouseEvent(QMouseEvent *event);
    void moveSelection(int dx, int dy, bool autoRepeat);
    bool crossPointAt(const QPointF &scenePos, int *index) const;
    bool controlPointAt(const QPointF &scenePos, int *edge, int *point) const;
    bool edgeAt(const QPointF &scenePos, int *edge, int *insertIndex, QPointF *panelPos) const;
    int insertIndexAt(int edge, int outlineIndex) const;
    MaskMemento *createUndoMemento(int kind);
    MaskMemento *createRedoMememto(const MaskMemento *m);
    void restoreFromMememto(const MaskMemento *m);

    // State, for the view and tests.
    const QList<QPair<int, int>> &multiSelection() const { return mMultiSelection; }
    int selectionKind() const { return mSelectionKind; }
    int pressState() const { return mPressState; }
    int hitEdgeIndex() const { return mHitEdgeIndex; }
    const QList<MaskEdge *> &edges() const { return mEdges; }
    const QList<MaskCrossPoint *> &crossPoints() const { return mCrossPoints; }
    QList<QPointF> warpedPoints(int edge) const;
    // Per point, the index of the outline line it lies on (-1 for a point
    // the warped outline does not pass).
    QList<int> pointOutlineIndex(int edge) const;
    bool isPointSelected(int edge, int point) const;
    bool isEdgeHighlighted(int edge) const { return edge >= 0 && edge < 4 && mEdgeHighlighted[edge]; }
    QGraphicsRectItem *handleItem(int edge, int point) const;
    QGraphicsPixmapItem *maskImageItem() const { return mMaskImageItem; }
    QGraphicsPolygonItem *outlineItem() const { return mOutlineItem; }
    QGraphicsRectItem *panelItem() const { return mPanelItem; }
    CustomGraphicsToolButton *fullScreenButton() const { return mFullScreenButton; }
    CustomGraphicsToolButton *leaveFullScreenButton() const { return mLeaveFullScreenButton; }
    CustomGraphicsToolButton *viewWarpButton() const { return mViewWarpButton; }
    CustomGraphicsToolButton *alignWarpButton() const { return mAlignWarpButton; }
    bool bandActive() const { return mBandActive; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // What the scene holds of one control point of an edge.
    struct PointRecord
    {
        QPointF warped;                       // panel position after the warp
        QGraphicsRectItem *handle = nullptr;  // owned by the scene
        QGraphicsRectItem *frame = nullptr;   // the selection frame, owned by the scene
        int outlineIndex = -1;                // see pointOutlineIndex
        bool selected = false;
    };
    const PointRecord *pointRecord(int edge, int point) const;

    void press(const QPointF &pos, Qt::MouseButton button);
    void move(const QPointF &pos);
    void release(const QPointF &pos, Qt::MouseButton button);
    void hover(const QPointF &pos);
    bool buttonUnder(CustomGraphicsToolButton *button, const QPointF &pos) const;
    void placeCrossPointItem(int index);
    void updateIcons();
    void clearPerPointItems(int edge);
    MaskOutline currentOutline() const;
    bool editPointsMode() const;

    MaskingAlignWarpWidget *mView;
    bool mReady = false;
    QSize mPanel{Defaults::PanelSize};
    PanelFit mFit;
    int mMarginH = 75;
    int mMarginV = 50;
    CustomGraphicsToolButton *mFullScreenButton = nullptr;
    CustomGraphicsToolButton *mLeaveFullScreenButton = nullptr;
    CustomGraphicsToolButton *mViewWarpButton = nullptr;
    CustomGraphicsToolButton *mAlignWarpButton = nullptr;
    QGraphicsRectItem *mPanelItem = nullptr;
    QGraphicsRectItem *mBandItem = nullptr;
    bool mBandActive = false;
    QPoint mBandStart{0, 0};
    QPoint mBandEnd{-1, -1};
    WarpGraphicsItemLayer *mWarpLayer = nullptr;
    WarpMesh *mWarpMesh = nullptr;
    int mPressState = PressNone;
    QGraphicsPolygonItem *mOutlineItem = nullptr;
    QGraphicsPixmapItem *mMaskImageItem = nullptr;
    bool mWarpSet = false;
    bool mMaskImageValid = false;
    QList<MaskEdge *> mEdges;
    QList<MaskCrossPoint *> mCrossPoints;
    QGraphicsEllipseItem *mCrossItems[4] = {nullptr, nullptr, nullptr, nullptr};
    QVector<PointRecord> mPoints[4];
    bool mCrossSelected[4] = {false, false, false, false};
    int mHitCrossIndex = -1;
    bool mEdgeHighlighted[4] = {false, false, false, false};
    int mHitEdgeIndex = -1;
    QPointF mLastScenePos;
    bool mItemsCreated = false;
    bool mCrossPointsSet = false;
    PathStroke *mHighlightStrokes[4] = {nullptr, nullptr, nullptr, nullptr};
    QList<QPair<int, int>> mMultiSelection;
    int mSelectionKind = SelectNone;
    MaskEdge *mSelectedEdge = nullptr;
    int mSelectedPointIndex = -1;
    MaskCrossPoint *mSelectedCross = nullptr;
    int mTheme = 0;
};
