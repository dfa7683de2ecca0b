#pragma once

// The graphics scene of one projector's mask editor. It holds the whole
// editable mask of a panel -- four edges, the four cross points where they
// meet, the bitmap masks in stacking order -- with the selection, the fit of
// the panel into the view, the bitmap overlay, two tool buttons ("View Warp",
// "Align Warp") and the projector-warp overlay. Geometry is kept in integer
// panel pixels; only items live in scene coordinates. The scene reports to
// its owning view through MaskSceneHost.
//
// Each scene keeps its own panel size (setPanelSize re-lays everything).
//
// Source files: MaskScene.cpp (items, fit, theme, switches, outline, redraw),
// MaskSceneInput.cpp (mouse, selection, drags, keys, control points),
// MaskSceneBitmaps.cpp (bitmap list, stacking, rotate, flip, resets) and
// MaskSceneHistory.cpp (snapshots, undo and redo).

#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <QVector>
#include <QVector4D>

#include "masking/MaskUtils.h"
#include "masking/MaskingTypes.h"
#include "maskscene/MaskBitmapItem.h"
#include "maskscene/MaskCrossPoint.h"
#include "maskscene/MaskEdge.h"
#include "maskscene/MaskMemento.h"
#include "maskscene/MaskOutline.h"
#include "warp/PanelFit.h"

class CustomGraphicsToolButton;
class MaskSceneHost;
class QGraphicsEllipseItem;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsSceneMouseEvent;
class QMouseEvent;
class WarpGraphicsItemLayer;
class WarpMesh;
struct MaskingCommon;

class MaskScene : public QGraphicsScene
{
    Q_OBJECT
public:
    // What a mouse press grabbed; edge parts are 11 * side + part.
    enum PressCode {
        PressNone = 0,
        PressTangent = 1,
        DragTangent = 2,
        PressBitmapBody = 47,
        DragBitmapBody = 48,
        PressBitmapHandle = 49,
        DragBitmapHandle = 50,
        DragCrossPoint = 51,
        PressCrossPoint = 52,
        PressViewWarp = 54,
        PressAlignWarp = 55
    };
    enum EdgePart { PartStart = 3, PartEnd = 4, PartPoint = 5, PartPointDrag = 6, PartStroke = 7, PartStrokeDrag = 8 };
    // The press code of a part of the edge on a side.
    static constexpr int edgeCodesPerSide = 11;
    static constexpr int edgePressCode(int side, EdgePart part) { return edgeCodesPerSide * side + part; }
    // The side and part an edge press code names; false for any other code.
    static bool decodeEdgePress(int code, int &side, EdgePart &part);
    // The current selection.
    enum SelectionKind {
        SelectStart = 0,
        SelectEnd = 1,
        SelectPoint = 2,
        SelectEdge = 3,
        SelectCross = 4,
        SelectBitmap = 5,
        SelectNone = 6
    };
    struct PointRef
    {
        MaskEdge *edge = nullptr;
        int index = -1;
        quint32 version = 0; // the edge's pointsVersion when the entry was made
    };

    static constexpr int defaultMarginX = 75;
    static constexpr int defaultMarginY = 50;

    // A scene for a mask on a panel of the given size (setPanelSize changes it).
    explicit MaskScene(MaskSceneHost *host, QObject *parent = nullptr,
                       const QSize &panel = defaultMaskPanelSize());
    ~MaskScene() override;

    void initItems();
    MaskSceneHost *host() const { return mHost; }

    // ---- panel and fit ----
    QSize panelSize() const { return mPanelRect.size(); }
    QRect panelRect() const { return mPanelRect; }
    // Re-lays the mask for another panel: markers re-pinned, points and
    // bitmaps kept inside, the warp overlay rebuilt, the fit redone.
    void setPanelSize(const QSize &size);
    void updateViewRect(const QRectF &rect);
    const PanelFit &fit() const { return mFit; }
    const QTransform &panelToScene() const { return mPanelToScene; }
    const QTransform &sceneToPanelTransform() const { return mSceneToPanel; }
    QPoint sceneToPanel(const QPointF &scenePos) const { return mFit.toPanel(scenePos); }
    bool isReady() const { return mReady; }
    void setFullScreen(bool on);
    bool isFullScreen() const { return mFullScreen; }
    void setLayoutFull(bool on) { mLayoutFull = on; }
    int marginX() const { return mMarginX; }
    int marginY() const { return mMarginY; }

    // ---- theme and switches ----
    void setTheme(int theme);
    int theme() const { return mTheme; }
    QBrush backgroundThemeBrush() const;
    // The panel's and the edge fills' brushes for the theme, the switches
    // and whether the panel takes a mask.
    void applyPanelBrushes();
    void setEnabled(bool on);
    void updateEdgeColor(Masking::EdgeType side);
    void updateEdgeLocked(Masking::EdgeType side);
    void setEdgeEnabled(Masking::EdgeType side, bool on);
    void updateActiveOn();
    void invertOnChange();
    void updateLineType(Masking::EdgeType side);
    void updateLeftLineType() { updateLineType(Masking::Left); }
    void updateTopLineType() { updateLineType(Masking::Top); }
    void updateRightLineType() { updateLineType(Masking::Right); }
    void updateBottomLineType() { updateLineType(Masking::Bottom); }
    void setBitmapActive(bool on);
    void setBitmapInvert(bool on);
    void setBitmapLocked(bool on);
    bool bitmapActive() const { return mBitmapActive; }
    bool bitmapInvert() const { return mBitmapInvert; }
    bool bitmapLocked() const { return mBitmapLocked; }

    // ---- warp overlay ----
    void setViewWarp(bool on);
    bool viewWarp() const { return mViewWarp; }
    bool alignWarp() const { return mAlignWarp; }
    void setWarpParm(int screenType, int width, int height, int gridColumns, int gridRows,
                     const QList<QVector4D> &corrections);
    void setDefWarpParm();
    WarpMesh *warpMesh() const { return mWarpMesh; }
    WarpGraphicsItemLayer *warpLayer() const { return mWarpLayer; }
    CustomGraphicsToolButton *viewWarpButton() const { return mViewWarpButton; }
    CustomGraphicsToolButton *alignWarpButton() const { return mAlignWarpButton; }

    // ---- outline and redraw ----
    // The outline of the current edges and crossings (both brought up to
    // date first, so that it holds also before the scene was ever shown).
    void buildOutline(MaskOutline &out);
    void redrawMask();
    // Draws every bitmap's shade (opaque maskShadeColor where the bitmap
    // masks) through the panel-to-target transform, lowest bitmap first, each
    // replacing what lies below it within its rectangle. With the identity
    // (panel resolution) the shades are exact: each shown picture thresholded
    // at its place; at other scales they are smoothed for display.
    void drawBitmapShades(QPainter &painter, const QTransform &panelToTarget) const;

    // ---- model access ----
    const QList<MaskEdge *> &edges() const { return mEdges; }
    MaskEdge *edge(Masking::EdgeType side) const { return mEdges.value(side); }
    const QList<MaskCrossPoint *> &crossPoints() const { return mCrossPoints; }
    const QList<MaskBitmapItem *> &bitmaps() const { return mBitmaps; }
    int selectedBitmap() const { return mSelectedBitmap; }
    int selectionKind() const { return mSelectionKind; }
    MaskEdge *selectedEdge() const { return mSelectedEdge; }
    MaskCrossPoint *selectedCrossPoint() const { return mSelectedCrossPoint; }
    int selectedCrossIndex() const { return mSelectedCrossIndex; }
    int pressCode() const { return mPressCode; }
    bool rubberBandActive() const { return mRubberBandActive; }
    QRect rubberBand() const { return mRubberBand; }
    bool editPoints() const { return mEditPoints; }
    bool crossHighlighted(int i) const { return i >= 0 && i < 4 && mCrossHighlight[i]; }
    // The multi-selection of control points, stale entries dropped.
    QList<PointRef> pointSelection() const;
    QGraphicsPixmapItem *bitmapOverlay() const { return mBitmapOverlay; }
    QGraphicsRectItem *panelItem() const { return mPanelItem; }
    QGraphicsRectItem *rubberBandItem() const { return mRubberBandItem; }
    bool clipboardValid() const { return mClipboardValid; }
    // Cursor over a bitmap resize handle.
    static Qt::CursorShape handleCursor(int handle);
    const QPixmap &clipboard() const { return mClipboard; }

    // ---- editing (mouse, keys, selection) ----
    void triggerMouseEvent(QMouseEvent *event);
    void moveSelection(int dx, int dy, bool autoRepeat);
    void setSelectionX(int x);
    void setSelectionY(int y);
    void clearSelection();
    void clearSelectionUnless(bool keep);
    void escapeEdit();
    void setEditPoints(bool on);
    // Inserts a point at the scene position (clamped into the panel); false
    // when the edge holds its 31 points already.
    bool addControlPoint(MaskEdge *edge, int index, const QPointF &scenePos);
    void insertControlPoints(const QList<MaskPointRecord> &records);
    void removeControlPoint(MaskEdge *edge, int index);
    void deleteSelectedControlPoints();
    void alignHori(MaskEdge *edge, int index);
    void alignVert(MaskEdge *edge, int index);
    void updateCrossPoints();
    bool crossPointAt(const QPointF &scenePos, MaskCrossPoint *&out) const;
    bool controlPointAt(const QPointF &scenePos, MaskEdge *&edge, int &index) const;
    bool edgeAt(const QPointF &scenePos, MaskEdge *&edge, int &segment, QPointF &onStroke) const;
    void selectStartMarker(MaskEdge *edge);
    void selectEndMarker(MaskEdge *edge);
    void selectControlPoint(MaskEdge *edge, int index);
    void selectEdge(MaskEdge *edge);
    void selectCrossPoint(MaskCrossPoint *cp);
    void selectBitmap(int index);
    void deselectBitmaps();
    void deselectEdges();
    void deselectCrossPoints();
    void clearAllMultiSelections();

    // ---- bitmaps and whole mask ----
    bool importBitmap(const QString &fileName);
    bool addBitmapFromData(const QByteArray &bytes, int x, int y);
    bool addBitmapFromPixmap(const QPixmap &pixmap, int x, int y, int index = -1);
    void changePicture(const QString &fileName);
    void copySelectedBitmap();
    void pasteBitmap(int sceneX, int sceneY, int index);
    void removeSelectedBitmap();
    void deleteSelectedBitmap();
    void removeAllBitmaps();
    bool bringToTop();
    bool bringToTopMost();
    bool bringToBottom();
    bool bringToBottomMost();
    bool hasSelectedBitmap() const;
    bool canBringToTop() const;
    bool canBringToBottom() const;
    void bitmapFullSize();
    void bitmapCenter();
    void setBitmapWidth(int w);
    void setBitmapHeight(int h);
    void rotateLeft();
    void rotateRight();
    void flipHori();
    void flipVert();
    void resetLeftLine() { resetLine(Masking::Left); }
    void resetTopLine() { resetLine(Masking::Top); }
    void resetRightLine() { resetLine(Masking::Right); }
    void resetBottomLine() { resetLine(Masking::Bottom); }
    void resetLine(Masking::EdgeType side);
    void resetMasking();

    // ---- snapshots ----
    MaskMemento *createMemento(int kind);
    MaskMemento *createRedoMememto(const MaskMemento *m);
    bool restoreFromMemento(const MaskMemento *m);
    // Undo / redo one step of the history (the owning view's Undo and Redo).
    // A redo that fails, or that takes out a bitmap again, empties the redo
    // stack.
    bool undo(EditHistory &history);
    bool redo(EditHistory &history);

signals:
    // What the view shows beside the scene (the masking panel's fields):
    // a point or a bitmap picked for fine tuning, and dropped; its position
    // and a bitmap's size as they change.
    void fineTuneSelect(const QPoint &pos, const Masking::MarkerMoveRange &range);
    void fineTuneDeSelect();
    void fineTunePosChanged(const QPoint &pos);
    void fineTuneBitmapSelect(const QRect &rect);
    void bitmapSelected();
    void bitmapDeSelected();
    void bitmapPosChanged(const QPoint &pos);
    void bitmapSizeChanged(const QSize &size);
    // The scene's objects were drawn anew; the preview is asked for; the
    // node display on the projector and the view's settings follow an edit.
    void redrawSceneObjects();
    void previewImage();
    void updateNodeToProjector();
    void updateCommonByView();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private slots:
    void onSceneRectChanged(const QRectF &rect);

private:
    MaskingCommon &settings() const;
    void updateTransforms();
    void applyViewRect(const QRectF &rect);
    void trackMouseOnViews();
    void applyBackground();
    void updateViewWarpIcon();
    void updateAlignWarpIcon();
    QPoint corner(int which) const;
    void sideCorners(Masking::EdgeType side, QPoint &a, QPoint &b) const;
    void redrawBitmapOverlay();
    void pushSnapshot(int kind);
    void pruneStaleSelection();
    void restampPointSelection();
    void clearPointSelection();
    // Input helpers.
    int crossPointIndexAt(const QPointF &p) const;
    bool markerAt(const QPointF &p, MaskEdge *&edge, bool &isStart) const;
    bool buttonAt(const QPointF &p, CustomGraphicsToolButton *button) const;
    bool bitmapHandleAt(const QPointF &p, int &index);
    int bitmapBodyAt(const QPointF &p) const;
    bool tangentHandleAt(const QPointF &p, MaskEdge *&edge, int &index, int &which) const;
    bool sideLocked(const MaskEdge *edge) const;
    void leftPress(const QPointF &p, bool ctrl);
    void hover(const QPointF &p);
    void dragPoints(int pdx, int pdy);
    void dragEdge(MaskEdge *edge, int pdx, int pdy);
    void dragCrossPoint(int pdx, int pdy);
    void dragBitmap(int pdx, int pdy);
    void resizeBitmap(int pdx, int pdy);
    void clearCrossHighlights();
    void hideOrphanTangents();
    void selectPointsInRubberBand();
    void selectBitmapForFineTune(const MaskBitmapItem *bitmap);
    void restackBitmaps();
    void attachBitmap(MaskBitmapItem *bitmap, int index);
    void turn(int how);
    int pointsDelta(double sceneShift, double scale) const;

    MaskSceneHost *mHost = nullptr;
    QRect mPanelRect;
    bool mRubberBandActive = false;
    QRect mRubberBand = QRect(QPoint(0, 0), QPoint(-1, -1));
    PanelFit mFit;
    int mPressCode = PressNone;
    HoriMaskEdge mTopEdge;
    VertMaskEdge mLeftEdge;
    VertMaskEdge mRightEdge;
    HoriMaskEdge mBottomEdge;
    QList<MaskBitmapItem *> mBitmaps;
    QTransform mPanelToScene;
    QTransform mScale;
    QTransform mSceneToPanel;
    bool mReady = false;
    QRectF mViewRect;
    QList<MaskEdge *> mEdges;
    QList<MaskCrossPoint *> mCrossPoints;
    int mSelectionKind = SelectNone;
    MaskEdge *mSelectedEdge = nullptr;
    int mSelectedPointIndex = -1;
    MaskCrossPoint *mSelectedCrossPoint = nullptr;
    int mBitmapHandle = 4;
    int mSelectedBitmap = -1;
    bool mClipboardValid = false;
    QPixmap mClipboard;
    MaskCrossPoint mCrossTL;
    MaskCrossPoint mCrossTR;
    MaskCrossPoint mCrossBL;
    MaskCrossPoint mCrossBR;
    bool mEdgeFineTune = false;
    bool mCrossFineTune = false;
    int mTangentHandle = 0;
    CustomGraphicsToolButton *mViewWarpButton = nullptr;
    CustomGraphicsToolButton *mAlignWarpButton = nullptr;
    int mMarginX = defaultMarginX;
    int mMarginY = defaultMarginY;
    bool mFullScreen = false;
    bool mLayoutFull = false;
    QPointF mLastScenePos;
    bool mViewWarp = false;
    bool mAlignWarp = false;
    WarpGraphicsItemLayer *mWarpLayer = nullptr;
    WarpMesh *mWarpMesh = nullptr;
    QList<PointRef> mPointSelection;
    bool mCrossHighlight[4] = {false, false, false, false};
    int mSelectedCrossIndex = -1;
    MaskEdge *mLastEdge = nullptr;
    int mLastPointIndex = -1;
    bool mEditPoints = false;
    bool mBitmapActive = true;
    bool mBitmapInvert = false;
    bool mBitmapLocked = false;
    int mTheme = 0;
    bool mEnabled = true;
    bool mItemsCreated = false;

    QGraphicsRectItem *mBackgroundItem = nullptr;
    QGraphicsRectItem *mPanelItem = nullptr;
    QGraphicsRectItem *mRubberBandItem = nullptr;
    QGraphicsPixmapItem *mBitmapOverlay = nullptr;
    // What the bitmap overlay was last composed from.
    QVector<quint32> mOverlayRevisions;
    QTransform mOverlayTransform;
    bool mOverlayDirty = true;
};
