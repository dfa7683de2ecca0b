#pragma once

// Integer line rasters and outline walks of the warp alignment view: the
// outline of a mask is walked pixel by pixel so that every pixel can be put
// through the projector's warp.

#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QVector>

namespace WarpRaster {

// The pixels of the line from (x0, y0) to (x1, y1), both included, in that
// order (Bresenham, stepping along the longer axis).
QVector<QPoint> rasterizeLine(int x0, int y0, int x1, int y1);

// One line between consecutive distinct outline points, with the outline
// index of its end point.
struct IndexedLine
{
    QPoint from;
    QPoint to;
    int endIndex = 0;
};
inline bool operator==(const IndexedLine &a, const IndexedLine &b)
{
    return a.from == b.from && a.to == b.to && a.endIndex == b.endIndex;
}

// The lines of points first..last of a polygon: repeated points are skipped.
// Indexes outside the polygon are cut to it.
QVector<IndexedLine> polylineToLines(const QPolygon &points, int first, int last);

// Where a point added on the outline at outline index p goes among an edge's
// control points, given the outline index of each control point: the left
// and bottom sides run against the outline, the top and right with it.
int insertIndexAt(int side, const QList<int> &pointOutlineIndex, int p);

// The next arrow step of a held key: repeats counts auto-repeated presses
// (reset to 0 by a fresh press); 1, then 5, 10, 20 and 50 as it grows.
int arrowStep(int *repeats, bool autoRepeat);

} // namespace WarpRaster
