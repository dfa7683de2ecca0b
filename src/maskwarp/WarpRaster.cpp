/*
 * Integer helpers for outlines and arrow keys: pixel lines, polylines cut into indexed lines, the
 * insert position of a point on a side, and a step that grows while a key is held. They keep no
 * state of their own; arrowStep() works on a counter the caller holds.
 */
#include "maskwarp/WarpRaster.h"

#include <algorithm>
#include <cstdlib>

namespace WarpRaster {

// Bresenham stepping along the longer axis, both ends included. It always walks towards the larger
// coordinate, so swapping the ends gives the same pixels, and the list is reversed at the end if
// needed to start at (x0, y0). From (0,0) to (4,2) it gives (0,0), (1,1), (2,1), (3,2), (4,2).
QVector<QPoint> rasterizeLine(int x0, int y0, int x1, int y1)
{
    QVector<QPoint> out;
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    const int s = ((dx > 0 && dy > 0) || (dx < 0 && dy < 0)) ? 1 : -1;
    out.reserve(std::max(ax, ay) + 1);
    if (ax < ay) {
        int x = y0 < y1 ? x0 : x1;
        int y = std::min(y0, y1);
        const int yEnd = std::max(y0, y1);
        int e = 2 * ax - ay;
        for (;;) {
            out.append(QPoint(x, y));
            if (y == yEnd)
                break;
            if (e > 0) {
                x += s;
                e += 2 * ax - 2 * ay;
            } else {
                e += 2 * ax;
            }
            ++y;
        }
    } else {
        int x = std::min(x0, x1);
        int y = x0 < x1 ? y0 : y1;
        const int xEnd = std::max(x0, x1);
        int d = 2 * ay - ax;
        for (;;) {
            out.append(QPoint(x, y));
            if (x == xEnd)
                break;
            if (d < 0) {
                d += 2 * ay;
            } else {
                y += s;
                d += 2 * ay - 2 * ax;
            }
            ++x;
        }
    }
    if (out.first() != QPoint(x0, y0))
        std::reverse(out.begin(), out.end());
    return out;
}

QVector<IndexedLine> polylineToLines(const QPolygon &points, int first, int last)
{
    QVector<IndexedLine> lines;
    if (points.isEmpty())
        return lines;
    first = std::max(first, 0);
    last = std::min(last, points.size() - 1);
    if (first > last)
        return lines;
    QPoint taken = points.at(first);
    for (int k = first + 1; k <= last; ++k) {
        // Repeated points would give lines of zero length, so they are skipped; the stored index
        // is that of the line's end point.
        if (points.at(k) == taken)
            continue;
        lines.append(IndexedLine{taken, points.at(k), k});
        taken = points.at(k);
    }
    return lines;
}

// Counts the entries before p, so the list must be sorted, descending for sides 0 and 3. For p =
// 25, {10, 20, 30} on side 1 gives 2 and {30, 20, 10} on side 0 gives 1.
int insertIndexAt(int side, const QList<int> &pointOutlineIndex, int p)
{
    // Left (0) and bottom (3) run against the outline's direction.
    const bool against = side == 0 || side == 3;
    int n = 0;
    for (int index : pointOutlineIndex) {
        if (against ? index < p : index >= p)
            break;
        ++n;
    }
    return n;
}

// A fresh press resets the counter and steps by 1. Repeats 1 to 3 step by 1, 4 to 10 by 5, 11 to
// 30 by 10, 31 to 49 by 20, and from 50, where the counter stops, by 50.
int arrowStep(int *repeats, bool autoRepeat)
{
    if (!autoRepeat) {
        *repeats = 0;
        return 1;
    }
    *repeats = std::min(*repeats + 1, 50);
    const int n = *repeats;
    if (n <= 3)
        return 1;
    if (n <= 10)
        return 5;
    if (n <= 30)
        return 10;
    if (n < 50)
        return 20;
    return 50;
}

} // namespace WarpRaster
