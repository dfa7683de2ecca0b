/*
 * Tracks the crossing of two mask edges and lets a drag of it reshape both. The crossing itself
 * comes from the sample polygons, while the node polylines tell which node of each edge a drag
 * should move. The edges are borrowed and must stay alive while they are set here. A drag changes
 * nodes, rebuilds both edges and searches again, but the mark moves only when updatePosition is
 * called afterwards.
 */
#include "maskscene/MaskCrossPoint.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>

#include "masking/MaskUtils.h"
#include "maskscene/MaskEdge.h"

bool intersectPolyline(const QLineF &segment, const QPolygonF &polygon, QPointF &point, int *index)
{
    // The polygon is taken as an open line: no segment joins its last point to the first, and
    // fewer than two points give false. On false, point and index are not written.
    for (int j = 1; j < polygon.size(); ++j) {
        QPointF p;
        if (segment.intersects(QLineF(polygon[j - 1], polygon[j]), &p) == QLineF::BoundedIntersection) {
            point = p;
            if (index)
                *index = j - 1;
            return true;
        }
    }
    return false;
}

bool intersectNodePolyline(const QLineF &segment, const MaskEdge &edge, QPointF &point, int &index)
{
    return intersectPolyline(segment, edge.nodePolygon(), point, &index);
}

void MaskCrossPoint::init(QGraphicsScene *scene, MaskEdge *edgeA, MaskEdge *edgeB, int endKind, int corner,
                          int colorIndexA, int colorIndexB)
{
    mScene = scene;
    mEdgeA = edgeA;
    mEdgeB = edgeB;
    mEndKind = endKind;
    mCorner = corner;
    mColorIndexA = colorIndexA;
    mColorIndexB = colorIndexB;
    if (edgeA)
        mAllowedRect = edgeA->curve().allowedRect();
    // The mark is made once, even if init is called again. It belongs to the scene, which deletes
    // it; the destructor here does not.
    if (scene && !mMark) {
        mMark = scene->addEllipse(QRectF(0, 0, markSize, markSize), outlinePen(), fillBrush());
        mMark->hide();
    }
}

void MaskCrossPoint::setColors(int colorIndexA, int colorIndexB)
{
    mColorIndexA = colorIndexA;
    mColorIndexB = colorIndexB;
    if (mMark) {
        mMark->setBrush(fillBrush());
        mMark->setPen(outlinePen());
    }
}

QBrush MaskCrossPoint::fillBrush() const
{
    // The fill comes from edge A's colour and the outline from edge B's, so the mark shows which
    // two edges meet.
    QColor c = scaleColorValue(maskEdgeColor(mColorIndexA), 0.5f);
    c.setAlpha(100);
    return QBrush(c);
}

QPen MaskCrossPoint::outlinePen() const
{
    return QPen(QBrush(scaleColorValue(maskEdgeColor(mColorIndexB), 0.8f)), 1, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
}

bool MaskCrossPoint::contains(const QPointF &p) const
{
    // With a mark the test follows where it was last placed, which can lag behind the crossing
    // until updatePosition runs.
    const QPointF topLeft = mMark ? mMark->pos() : sceneRect().topLeft();
    return p.x() >= topLeft.x() && p.x() <= topLeft.x() + markSize && p.y() >= topLeft.y()
           && p.y() <= topLeft.y() + markSize;
}

QRectF MaskCrossPoint::sceneRect() const
{
    const QPointF c = mTransform.map(mCrossing);
    return QRectF(c.x() - markSize / 2, c.y() - markSize / 2, markSize, markSize);
}

Masking::MarkerMoveRange MaskCrossPoint::moveRange() const
{
    return Masking::MarkerMoveRange{mAllowedRect.left(), mAllowedRect.right(), mAllowedRect.top(),
                                    mAllowedRect.bottom()};
}

bool MaskCrossPoint::computeIntersection()
{
    if (!mEdgeA || !mEdgeB)
        return false;
    const QPolygonF &a = mEdgeA->samplePolygon();
    const QPolygonF &b = mEdgeB->samplePolygon();
    if (a.size() < 2)
        return false;
    bool found = false;
    // Walks along edge A from its start, so with several crossings the one on A's earliest segment
    // wins.
    for (int i = 1; i < a.size() && !found; ++i) {
        QPointF p;
        int segB = 0;
        if (intersectPolyline(QLineF(a[i - 1], a[i]), b, p, &segB)) {
            mCrossing = p;
            mSampleSegmentA = i - 1;
            mSampleSegmentB = segB;
            found = true;
        }
    }
    if (!found)
        return false;
    const QPolygonF nodesA = mEdgeA->nodePolygon();
    // If the node polylines do not cross, the previous node segments are kept and the result is
    // still true, because the sampled curves did cross.
    for (int j = 0; j + 1 < nodesA.size(); ++j) {
        QPointF scratch;
        int segB = 0;
        if (intersectNodePolyline(QLineF(nodesA[j], nodesA[j + 1]), *mEdgeB, scratch, segB)) {
            mNodeSegmentA = j;
            mNodeSegmentB = segB;
            break;
        }
    }
    return true;
}

void MaskCrossPoint::updatePosition()
{
    if (!computeIntersection() || !mMark)
        return;
    // The ellipse is drawn from (0, 0), so half its side is subtracted to centre it: a crossing
    // mapped to (100, 50) puts it at (88, 38).
    mMark->setPos(mTransform.map(mCrossing) - QPointF(markSize / 2, markSize / 2));
}

void MaskCrossPoint::moveNode(MaskEdge *edge, bool startAtCorner, int nodeSegment, int dx, int dy)
{
    // Node segment n joins nodes n and n + 1, where node 0 is the start and node i is control
    // point i - 1. With three control points, segment 2 joins control points 1 and 2: the first
    // moves if the start is at the corner, the second otherwise. Segment 0 then moves the start,
    // and segment 3 the end.
    const int count = edge->controlPointCount();
    if (startAtCorner) {
        if (nodeSegment < 1) {
            edge->moveStartBy(dx, dy);
            return;
        }
        const int i = nodeSegment - 1;
        if (i < count) {
            const QPoint target = edge->controlPoints()[i] + QPoint(dx, dy);
            if (mAllowedRect.contains(target))
                edge->moveControlPoint(i, target);
        }
    } else {
        if (nodeSegment >= count) {
            edge->moveEndBy(dx, dy);
            return;
        }
        const int i = nodeSegment;
        if (i >= 0) {
            const QPoint target = edge->controlPoints()[i] + QPoint(dx, dy);
            if (mAllowedRect.contains(target))
                edge->moveControlPoint(i, target);
        }
    }
}

bool MaskCrossPoint::moveBy(int dx, int dy)
{
    if (!mEdgeA || !mEdgeB)
        return false;
    if (mEndKind >= 0 && mEndKind <= 3) {
        // Kinds 0 and 1 have A's start at the corner, kinds 0 and 2 B's start. Any other kind
        // moves no node.
        moveNode(mEdgeA, mEndKind == 0 || mEndKind == 1, mNodeSegmentA, dx, dy);
        moveNode(mEdgeB, mEndKind == 0 || mEndKind == 2, mNodeSegmentB, dx, dy);
    }
    mEdgeA->updatePath();
    mEdgeB->updatePath();
    // The search needs the rebuilt edges, so it comes last. On false the nodes stay moved, while
    // crossing and segments keep their former values.
    return computeIntersection();
}
