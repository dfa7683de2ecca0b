#pragma once

// One edge of a projector mask in the mask scene: its geometry (EdgeCurve,
// panel pixels) and the graphics items that show it -- the masked fill area,
// the stroke of its line type, the selection frames of its markers and control
// points, one handle per control point and the tangent handles of the point
// being edited. Neither a QObject nor an item; it creates its items in the
// scene given to init and works without one (geometry only) before that.
//
// HoriMaskEdge serves the top and bottom sides, VertMaskEdge the left and
// right ones; the axis rules themselves live in EdgeCurve.

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPen>
#include <QPoint>
#include <QPolygonF>
#include <QTransform>
#include <QVector>

#include "common/ProgramDefaults.h"
#include "masking/MaskingTypes.h"
#include "maskscene/EdgeCurve.h"

class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QGraphicsScene;
class MPathStroke;
class PathStroke;

class MaskEdge
{
public:
    // Side of the square items of markers and control points, scene pixels.
    static constexpr int handleSize = 16;
    // Side of a tangent handle.
    static constexpr int tangentHandleSize = 10;

    MaskEdge(Masking::EdgeType side, const QSize &panel);
    virtual ~MaskEdge();
    MaskEdge(const MaskEdge &) = delete;
    MaskEdge &operator=(const MaskEdge &) = delete;

    // Creates the items in the scene with the given markers (also the defaults
    // reset returns to), colour and side.
    void init(QGraphicsScene *scene, const QPoint &start, const QPoint &end, int colorIndex,
              Masking::EdgeType side);
    bool itemsCreated() const { return mItemsCreated; }
    QGraphicsScene *scene() const { return mScene; }

    const EdgeCurve &curve() const { return mCurve; }
    Masking::EdgeType side() const { return mCurve.side(); }
    QSize panelSize() const { return mCurve.panelSize(); }
    // New panel size: markers re-pinned, points clamped, defaults moved to the
    // new borders; items re-placed.
    void setPanelSize(const QSize &panel);
    // Changes whenever points are inserted, removed or replaced.
    quint32 pointsVersion() const { return mCurve.pointsVersion(); }

    // Panel-to-scene transform; the scene follows with updateMarkerItems,
    // updateHandleItems and updatePath.
    void setTransform(const QTransform &transform);
    const QTransform &transform() const { return mTransform; }

    // ---- markers ----
    QPoint startPoint() const { return mCurve.startPoint(); }
    QPoint endPoint() const { return mCurve.endPoint(); }
    // Store a marker as given and re-place its item.
    void setStartPoint(const QPoint &p);
    void setEndPoint(const QPoint &p);
    void updateMarkerItems();
    void setStartSelected(bool on);
    void setEndSelected(bool on);
    bool startSelected() const { return mStartSelected; }
    bool endSelected() const { return mEndSelected; }
    // A marker or a control point shows its selection frame.
    bool hasSelection() const { return mFrameShown; }
    bool hasPointFrame() const { return false; }
    QGraphicsRectItem *startMarker() const { return mStartMarker; }
    QGraphicsRectItem *endMarker() const { return mEndMarker; }

    // Marker rules of the side (EdgeCurve).
    bool moveStartBy(int dx, int dy);
    bool moveEndBy(int dx, int dy);
    bool moveBy(int dx, int dy, bool clamp);
    void setStart(int x, int y);
    void setEnd(int x, int y);
    Masking::MarkerMoveRange startMoveRange() const { return mCurve.startMoveRange(); }
    Masking::MarkerMoveRange endMoveRange() const { return mCurve.endMoveRange(); }
    Masking::MarkerMoveRange pointMoveRange() const { return mCurve.pointMoveRange(); }

    // ---- whole edge ----
    // Highlight (stroke width 2).
    void setSelected(bool on);
    bool isSelected() const { return mSelected; }
    void setFineTuneSelected(bool on) { mFineTuneSelected = on; }
    bool isFineTuneSelected() const { return mFineTuneSelected; }
    void setColor(int colorIndex);
    int colorIndex() const { return mColorIndex; }
    QColor color() const { return mColor; }
    // The colour at half value, alpha 100: fill of handles and markers.
    QColor handleColor() const { return mHandleColor; }
    void setFillBrush(const QBrush &brush);
    void setEnabled(bool on);
    void setLocked(bool on);
    void setEditPoints(bool on);
    bool isEnabled() const { return mEnabled; }
    bool isLocked() const { return mLocked; }
    bool editPoints() const { return mEditPoints; }

    // ---- shape ----
    int lineType() const { return mCurve.lineType(); }
    void setLineType(int type);
    // Rebuilds the sample polygon and the stroke of the line type.
    void updatePath();
    // Rebuilds the curve and the fill area against the two panel corners of
    // the side (start side first) and shows it.
    void updateFillArea(const QPoint &cornerA, const QPoint &cornerB);
    const QPolygonF &samplePolygon() const { return mCurve.samplePolygon(); }
    QPolygonF nodePolygon() const { return mCurve.nodePolygon(); }
    QPolygonF sampleSpline() const { return mCurve.sampleSpline(); }
    // Hit on the stroke (scene point): node interval and foot point.
    bool hitTest(const QPointF &scenePoint, int &index, QPointF &foot) const;
    QGraphicsPathItem *fillArea() const { return mFillArea; }
    PathStroke *stroke() const { return mStroke; }
    MPathStroke *bezierStroke() const { return mBezierStroke; }

    // ---- control points ----
    const QList<QPoint> &controlPoints() const { return mCurve.controlPoints(); }
    const QList<TangentPair> &tangents() const { return mCurve.tangents(); }
    int controlPointCount() const { return mCurve.controlPointCount(); }
    bool canAddControlPoint() const { return mCurve.canAddControlPoint(); }
    // Inserts with a default tangent pair and a handle; false when the edge is
    // full (31 points) or the index is out of range.
    bool insertControlPoint(const QPoint &p, int index);
    void setControlPoints(const QList<QPoint> &points, const QList<TangentPair> *tangents = nullptr);
    // Ignored (false) for a point outside the panel.
    bool moveControlPoint(int index, const QPoint &p);
    void removeControlPoint(int index);
    void removeControlPoints(const QList<QPoint> &points);
    void clearControlPoints();
    void reset();
    // Scene rectangle of a control point's handle.
    QRectF handleRect(int index) const;
    // First handle whose rectangle holds the scene point (border included).
    bool controlPointAt(const QPointF &scenePoint, int *index = nullptr) const;
    // A tangent control under the scene point, only while the tangent handles
    // are shown on a Bezier edge: point index and which (0 in, 1 out).
    bool tangentHandleAt(const QPointF &scenePoint, int &pointIndex, int &which) const;
    void setControlPointSelected(bool on, int index);
    int selectedPoint() const { return mSelectedPoint; }
    void setPointMultiSelected(bool on, int index);
    bool isPointMultiSelected(int index) const { return mMultiSelected.value(index, false); }
    int lastMultiSelected() const { return mLastMultiSelected; }
    void clearSelection();
    void clearMultiSelection();
    void updateHandleItems();

    // ---- tangents ----
    TangentPair defaultTangent(int index) const { return mCurve.defaultTangent(index); }
    void setTangent(int index, int x1, int y1, int x2, int y2);
    void moveTangentHandleBy(int index, int which, int dx, int dy);
    void moveTangentPairBy(int index, int dx, int dy);
    // Places the tangent handles and lines at point index (visibility kept).
    void updateTangentHandles(int index);
    void setBezierHandlesVisible(bool on);
    bool tangentHandlesShown() const { return mTangentHandlesShown; }
    // Point the tangent handles belong to; -1 when none.
    int tangentPointIndex() const { return mTangentIndex; }

    // Pens and brushes of the edge colours.
    static QPen outlinePen(const QColor &color);
    static QBrush halfValueBrush(const QColor &color);

private:
    static QRectF markerRect(const QPointF &scenePoint);
    QPointF mapped(const QPoint &p) const;
    void applySelectionLook(QGraphicsRectItem *target, int margin);
    void placeMarker(QGraphicsRectItem *marker, const QPoint &p);
    void syncPointItems();
    void placePointItems(int index);
    void restyleHandles();
    void refreshVisibility();
    void refreshSelectionFrame();
    void refreshTangentItems();
    void applyStrokePens();

    EdgeCurve mCurve;
    QTransform mTransform;
    QGraphicsScene *mScene = nullptr;
    bool mItemsCreated = false;

    QGraphicsPathItem *mFillArea = nullptr;
    QGraphicsRectItem *mSelectionFrame = nullptr;
    QGraphicsRectItem *mPointFrame = nullptr;
    QGraphicsRectItem *mTangentHandle1 = nullptr;
    QGraphicsRectItem *mTangentHandle2 = nullptr;
    QGraphicsLineItem *mTangentLine1 = nullptr;
    QGraphicsLineItem *mTangentLine2 = nullptr;
    QGraphicsRectItem *mStartMarker = nullptr;
    QGraphicsRectItem *mEndMarker = nullptr;
    PathStroke *mStroke = nullptr;
    MPathStroke *mBezierStroke = nullptr;
    QList<QGraphicsRectItem *> mHandles;
    QList<QGraphicsRectItem *> mMultiFrames;
    QVector<bool> mMultiSelected;

    int mColorIndex = 0;
    QColor mColor;
    QColor mHandleColor;
    bool mEnabled = true;
    bool mLocked = false;
    bool mEditPoints = false;
    bool mSelected = false;
    bool mFineTuneSelected = false;
    bool mStartSelected = false;
    bool mEndSelected = false;
    bool mFrameShown = false;
    bool mTangentHandlesShown = false;
    int mSelectedPoint = -1;
    int mLastMultiSelected = -1;
    int mTangentIndex = -1;
};

// Top and bottom edges: markers on the left and right borders, moved along y.
class HoriMaskEdge : public MaskEdge
{
public:
    explicit HoriMaskEdge(Masking::EdgeType side = Masking::Top, const QSize &panel = Defaults::PanelSize)
        : MaskEdge(side, panel)
    {
    }
};

// Left and right edges: markers on the top and bottom borders, moved along x.
class VertMaskEdge : public MaskEdge
{
public:
    explicit VertMaskEdge(Masking::EdgeType side = Masking::Left, const QSize &panel = Defaults::PanelSize)
        : MaskEdge(side, panel)
    {
    }
};
