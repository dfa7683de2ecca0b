/*
 * Finds the first polyline segment near a point. Each segment is tested by projecting the point on
 * its line, then checking the distance and whether the foot lies between the end points.
 */
#include "maskscene/StrokeGeometry.h"

#include <QVector2D>

#include <cmath>

namespace StrokeGeometry {

void projectOnLine(const QPointF &p, const QLineF &segment, float &distance, QPointF &foot)
{
    const QVector2D a(segment.p1());
    QVector2D d(segment.p2() - segment.p1());
    // A null vector stays null when normalized, so a zero-length segment gives t = 0 and its own
    // point as the foot.
    d.normalize();
    const QVector2D v = a - QVector2D(p);
    // For the segment (0, 0) to (10, 0) and p = (3, 4), t is -3, the foot (3, 0) and the distance
    // 4, which still counts as a hit.
    const float t = QVector2D::dotProduct(v, d);
    const QVector2D f = a - t * d;
    distance = (v - t * d).length();
    foot = QPointF(double(f.x()), double(f.y()));
}

bool footWithinSegment(const QLineF &segment, const QPointF &foot)
{
    const QPointF a = segment.p1();
    const QPointF b = segment.p2();
    const bool xDiffers = a.x() != b.x();
    const bool yDiffers = a.y() != b.y();
    if (xDiffers) {
        const float u = float((foot.x() - a.x()) / (b.x() - a.x()));
        if (!(u >= 0.0f && u <= 1.0f))
            return false;
        // A slanted segment goes on to the y test and must pass both.
        if (!yDiffers)
            return true;
    }
    if (!yDiffers)
        return false; // zero length
    const float v = float((foot.y() - a.y()) / (b.y() - a.y()));
    return v >= 0.0f && v <= 1.0f;
}

bool hitPolyline(const QPolygonF &polygon, const QPointF &p, int &segment, QPointF &foot)
{
    for (int i = 1; i < polygon.size(); ++i) {
        const QLineF line(polygon[i - 1], polygon[i]);
        float distance = 0.0f;
        QPointF f;
        projectOnLine(p, line, distance, f);
        if (distance <= hitTolerance && footWithinSegment(line, f)) {
            segment = i - 1;
            foot = f;
            return true;
        }
    }
    return false;
}

bool hitPolylines(const QVector<QPolygonF> &polygons, const QTransform &panelToScene, const QPointF &p,
                  int &index, QPointF &foot)
{
    for (int i = 0; i < polygons.size(); ++i) {
        int segment = 0;
        // Mapped before the test, so the tolerance is in scene units whatever the panel's scale.
        // The segment index within the polygon is dropped.
        if (hitPolyline(panelToScene.map(polygons[i]), p, segment, foot)) {
            index = i;
            return true;
        }
    }
    return false;
}

} // namespace StrokeGeometry
