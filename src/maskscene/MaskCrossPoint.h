#pragma once

// Where two adjacent mask edges cross near a panel corner. The cross point
// finds the crossing of the two edges' sample polygons (and of their node
// polylines), remembers the segments that meet there, and moves the node next
// to the crossing on each edge when dragged. It owns one 24 x 24 ellipse in
// the scene, its mark; without a scene it is geometry only.

#include <QBrush>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QTransform>

#include "common/ProgramDefaults.h"
#include "masking/MaskingTypes.h"

class MaskEdge;
class QGraphicsEllipseItem;
class QGraphicsScene;

// First segment (p[j - 1], p[j]) of the polygon that the segment crosses
// (end points included, parallel segments never): the crossing and j - 1.
bool intersectPolyline(const QLineF &segment, const QPolygonF &polygon, QPointF &point, int *index = nullptr);
// The same over the edge's node polyline (start, control points, end).
bool intersectNodePolyline(const QLineF &segment, const MaskEdge &edge, QPointF &point, int &index);

class MaskCrossPoint
{
public:
    // Side of the mark, scene pixels.
    static constexpr int markSize = 24;

    MaskCrossPoint() = default;
    ~MaskCrossPoint() = default;
    MaskCrossPoint(const MaskCrossPoint &) = delete;
    MaskCrossPoint &operator=(const MaskCrossPoint &) = delete;

    // endKind: which ends meet -- 0 A's start and B's start, 1 A's start and
    // B's end, 2 A's end and B's start, 3 A's end and B's end. corner: the
    // scene's corner number. Creates the (hidden) mark when a scene is given.
    void init(QGraphicsScene *scene, MaskEdge *edgeA, MaskEdge *edgeB, int endKind, int corner, int colorIndexA,
              int colorIndexB);
    void setColors(int colorIndexA, int colorIndexB);
    QBrush fillBrush() const;
    QPen outlinePen() const;

    MaskEdge *edgeA() const { return mEdgeA; }
    MaskEdge *edgeB() const { return mEdgeB; }
    int endKind() const { return mEndKind; }
    int corner() const { return mCorner; }
    int colorIndexA() const { return mColorIndexA; }
    int colorIndexB() const { return mColorIndexB; }
    QGraphicsEllipseItem *mark() const { return mMark; }

    void setTransform(const QTransform &transform) { mTransform = transform; }
    const QTransform &transform() const { return mTransform; }
    void setAllowedRect(const QRect &rect) { mAllowedRect = rect; }
    QRect allowedRect() const { return mAllowedRect; }

    // Whether the mark's 24 x 24 square holds the scene point (border included).
    bool contains(const QPointF &scenePoint) const;
    // The same square placed on the current crossing.
    QRectF sceneRect() const;
    void setSelected(bool on) { mSelected = on; }
    bool isSelected() const { return mSelected; }
    void setFineTuneSelected(bool on) { mFineTuneSelected = on; }
    bool isFineTuneSelected() const { return mFineTuneSelected; }
    Masking::MarkerMoveRange moveRange() const;

    // Finds the crossing; false (crossing and segments unchanged) when the two
    // sample polygons do not cross.
    bool computeIntersection();
    // Moves the mark onto the crossing when there is one.
    void updatePosition();
    // Moves, on each edge, the node bounding the crossing node segment on the
    // corner's side; a control point only to a place inside the panel. Rebuilds
    // both edges and answers computeIntersection.
    bool moveBy(int dx, int dy);

    QPointF crossing() const { return mCrossing; }
    // Panel pixel of the crossing (qRound).
    QPoint roundedCrossing() const { return QPoint(qRound(mCrossing.x()), qRound(mCrossing.y())); }
    int nodeSegmentA() const { return mNodeSegmentA; }
    int nodeSegmentB() const { return mNodeSegmentB; }
    int sampleSegmentA() const { return mSampleSegmentA; }
    int sampleSegmentB() const { return mSampleSegmentB; }

private:
    void moveNode(MaskEdge *edge, bool startAtCorner, int nodeSegment, int dx, int dy);

    QRect mAllowedRect = QRect(QPoint(0, 0), Defaults::PanelSize);
    QGraphicsScene *mScene = nullptr;
    QGraphicsEllipseItem *mMark = nullptr;
    int mColorIndexA = 0;
    int mColorIndexB = 0;
    MaskEdge *mEdgeA = nullptr;
    MaskEdge *mEdgeB = nullptr;
    int mEndKind = 0;
    int mCorner = 0;
    QTransform mTransform;
    bool mSelected = false;
    bool mFineTuneSelected = false;
    QPointF mCrossing;
    int mNodeSegmentA = 0;
    int mNodeSegmentB = 0;
    int mSampleSegmentA = 0;
    int mSampleSegmentB = 0;
};
