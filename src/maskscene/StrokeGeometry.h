#pragma once

// Point-to-polyline hit tests of the mask edges' strokes: a point hits a
// segment when it lies at most 4 units from the segment's line and its foot
// falls within the segment. Pure functions, no graphics items.

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QTransform>
#include <QVector>

namespace StrokeGeometry {

constexpr float hitTolerance = 4.0f;

// Orthogonal projection of p on the infinite line through the segment, in
// single precision: the foot and the distance from p to the line. A zero-length
// segment gives its point and the distance to it.
void projectOnLine(const QPointF &p, const QLineF &segment, float &distance, QPointF &foot);

// Whether a foot on the segment's line lies within the segment. A vertical
// segment tests y only, a horizontal one x only; a zero-length one never holds.
bool footWithinSegment(const QLineF &segment, const QPointF &foot);

// First segment (in polygon order) that p hits: its index (from point i to
// i + 1) and the foot. Fewer than 2 points never hit; the outputs are left as
// they were on a miss.
bool hitPolyline(const QPolygonF &polygon, const QPointF &p, int &segment, QPointF &foot);

// First of several polylines (given in panel coordinates and mapped through
// the transform) that p hits: the polyline's index and the foot.
bool hitPolylines(const QVector<QPolygonF> &polygons, const QTransform &panelToScene, const QPointF &p,
                  int &index, QPointF &foot);

} // namespace StrokeGeometry
