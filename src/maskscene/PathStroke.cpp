/*
 * Draws mask edge strokes and finds where a point hits them. The base item holds one scene path
 * and strokes it; the multi-polygon item keeps panel-coordinate polygons as its source and derives
 * that path from them whenever the polygons or the transform change. Both leave the distance test
 * to StrokeGeometry.
 */
#include "maskscene/PathStroke.h"

#include <QPainter>

#include "maskscene/StrokeGeometry.h"

PathStroke::PathStroke() = default;
PathStroke::~PathStroke() = default;

QRectF PathStroke::boundingRect() const
{
    // Grown by half the pen, so that a wide stroke repaints whole.
    const double half = mPen.widthF() / 2.0 + 1.0;
    return mPath.boundingRect().adjusted(-half, -half, half, half);
}

void PathStroke::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->strokePath(mPath, mPen);
}

void PathStroke::assignPath(const QPainterPath &path)
{
    // Must come before mPath changes: the scene has to learn of the new bounds while boundingRect
    // still gives the old ones.
    prepareGeometryChange();
    mPath = path;
}

void PathStroke::setPath(const QPainterPath &path)
{
    assignPath(path);
    update();
}

void PathStroke::setPen(const QPen &pen)
{
    if (pen == mPen)
        return;
    // The pen width is part of boundingRect, so a new pen is a geometry change as well.
    prepareGeometryChange();
    mPen = pen;
    update();
}

bool PathStroke::hitTest(const QPointF &scenePoint, int &segment, QPointF &foot) const
{
    if (mPath.isEmpty())
        return false;
    // Flattens curves to line segments, so the reported segment counts flattened pieces of the
    // first sub-path.
    const QList<QPolygonF> polys = mPath.toSubpathPolygons(QTransform());
    if (polys.isEmpty())
        return false;
    return StrokeGeometry::hitPolyline(polys.first(), scenePoint, segment, foot);
}

void MPathStroke::setPanelTransform(const QTransform &panelToScene)
{
    mTransform = panelToScene;
    rebuildPath();
}

void MPathStroke::clear()
{
    mPolygons.clear();
    assignPath(QPainterPath());
}

void MPathStroke::addPolygon(const QPolygonF &polygon)
{
    mPolygons.append(polygon);
    rebuildPath();
}

int MPathStroke::addPath(const QPainterPath &path)
{
    const QList<QPolygonF> polys = path.toSubpathPolygons(QTransform());
    for (const QPolygonF &poly : polys)
        addPolygon(poly);
    return mPolygons.size();
}

void MPathStroke::setPolygons(const QVector<QPolygonF> &polygons)
{
    // Rebuilds once for the whole set, where repeated addPolygon calls rebuild after each polygon.
    mPolygons = polygons;
    rebuildPath();
}

QPolygonF MPathStroke::joinedPolygon() const
{
    QPolygonF joined;
    for (const QPolygonF &poly : mPolygons)
        joined << poly;
    return joined;
}

bool MPathStroke::hitTest(const QPointF &scenePoint, int &index, QPointF &foot) const
{
    // Tests the polygons rather than the built path, so that index names a polygon; the foot comes
    // back in scene coordinates.
    return StrokeGeometry::hitPolylines(mPolygons, mTransform, scenePoint, index, foot);
}

void MPathStroke::rebuildPath()
{
    QPainterPath path;
    for (const QPolygonF &poly : qAsConst(mPolygons))
        path.addPolygon(mTransform.map(poly));
    assignPath(path);
}
