/*
 * Lays the wall's tiles out from the projectors' camera maps and derives the blending geometry
 * from them. tileWall finds neighbours and straight tile edges in camera pixels; measureOverlaps
 * follows these neighbours and uses the paired camera and projector maps to express the overlaps
 * in panel pixels. fitBlendWidths then cuts the wanted blend widths down to what was measured, and
 * computeBlendingArea divides the wall into overlapping cells and assigns them to projectors. The
 * maps carry an outer ring around the detected dots, so measurements mostly run from index 1 to
 * size - 2.
 */
#include "Tiling.h"

#include "common/ProgramDefaults.h"

#include <QPolygon>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Detection {

namespace {

// QList::value returns a default element for an index out of range, so a missing node reads as (0,
// 0) instead of failing.
cv::Point2f at(const PointMap &m, int r, int c)
{
    return m.value(r).value(c);
}

// The four helpers below reduce a bent line of dots to one straight coordinate. tileWall asks for
// the minimum on the right and bottom lines and the maximum on the left and top ones, which puts
// the edge at the innermost dot. A map without rows returns the start value.
double minX(const PointMap &m, int col)
{
    double v = NoNeighbour;
    for (const PointRow &row : m)
        v = std::min(v, double(row.value(col).x));
    return v;
}
double maxX(const PointMap &m, int col)
{
    double v = -NoNeighbour;
    for (const PointRow &row : m)
        v = std::max(v, double(row.value(col).x));
    return v;
}
double minY(const PointMap &m, int row)
{
    double v = NoNeighbour;
    for (const cv::Point2f &p : m.value(row))
        v = std::min(v, double(p.y));
    return v;
}
double maxY(const PointMap &m, int row)
{
    double v = -NoNeighbour;
    for (const cv::Point2f &p : m.value(row))
        v = std::max(v, double(p.y));
    return v;
}

} // namespace

// Works in passes that build on each other: find neighbours and blend edges, give the outer sides
// a common bound, align nearby blend edges, trim the tiles to equal size, then pick the wall's
// corners. Fewer than two maps return before ok is set.
TilingLayout tileWall(const QList<PointMap> &maps, cv::Size frame)
{
    TilingLayout out;
    if (maps.size() < 2)
        return out;
    // Coordinates of the outer sides' dots, gathered over the projectors and indexed by side.
    QList<double> pools[4];
    for (int u = 0; u < maps.size(); ++u) {
        const PointMap &m = maps[u];
        const int rows = m.size();
        const int cols = rows ? m[0].size() : 0;
        QPolygonF quad;
        // The corners go round the quad in order; listing them row by row would make the polygon
        // cross itself.
        for (const cv::Point2f &p : {at(m, 1, 1), at(m, 1, cols - 2), at(m, rows - 2, cols - 2), at(m, rows - 2, 1)})
            quad << QPointF(p.x, p.y);
        TileEdges e;
        for (int n = 0; n < maps.size(); ++n) {
            if (n == u)
                continue;
            const PointMap &o = maps[n];
            // Tests a node of the other map against this projector's quad. The indexes passed in
            // come from this map's size, so the maps are expected to have equal dimensions.
            auto inside = [&](int r, int c) {
                const cv::Point2f p = at(o, r, c);
                return quad.containsPoint(QPointF(p.x, p.y), Qt::OddEvenFill);
            };
            // When the middle of the other projector's left dot column lies inside this quad, that
            // projector begins within this picture and is its right neighbour. The three tests
            // below work the same way for the other sides.
            if (inside((rows - 2) / 2, 1)) {
                e.neighbour[SideRight] = n;
                e.edge[SideRight] = minX(m, cols - 2);
            }
            if (inside(1, (cols - 2) / 2)) {
                e.neighbour[SideBottom] = n;
                e.edge[SideBottom] = minY(m, rows - 2);
            }
            if (inside((rows - 2) / 2, cols - 2)) {
                e.neighbour[SideLeft] = n;
                e.edge[SideLeft] = maxX(m, 1);
            }
            if (inside(rows - 2, (cols - 2) / 2)) {
                e.neighbour[SideTop] = n;
                e.edge[SideTop] = maxY(m, 1);
            }
        }
        // Sides without a neighbour add their whole line of dots, not just the innermost one; the
        // common bound is chosen after the loop, once the projectors have been gone through.
        if (!e.hasNeighbour(SideLeft))
            for (const PointRow &row : m)
                pools[SideLeft] << row.value(1).x;
        if (!e.hasNeighbour(SideTop))
            for (const cv::Point2f &p : m.value(1))
                pools[SideTop] << p.y;
        if (!e.hasNeighbour(SideRight))
            for (const PointRow &row : m)
                pools[SideRight] << row.value(cols - 2).x;
        if (!e.hasNeighbour(SideBottom))
            for (const cv::Point2f &p : m.value(rows - 2))
                pools[SideBottom] << p.y;
        out.edges << e;
    }
    // Common bounds: the innermost outer edges.
    double bound[4];
    // Innermost means the largest coordinate on the left and top and the smallest on the right and
    // bottom, so that no outer side reaches past its own dots.
    bound[SideLeft] = pools[SideLeft].isEmpty() ? 0 : *std::max_element(pools[SideLeft].begin(), pools[SideLeft].end());
    bound[SideTop] = pools[SideTop].isEmpty() ? 0 : *std::max_element(pools[SideTop].begin(), pools[SideTop].end());
    bound[SideRight] = pools[SideRight].isEmpty() ? 0 : *std::min_element(pools[SideRight].begin(), pools[SideRight].end());
    bound[SideBottom] = pools[SideBottom].isEmpty() ? 0 : *std::min_element(pools[SideBottom].begin(), pools[SideBottom].end());
    for (TileEdges &e : out.edges)
        for (int s = 0; s < 4; ++s)
            if (!e.hasNeighbour(s))
                e.edge[s] = bound[s];

    // Blend edges within 300 camera pixels of each other are aligned.
    for (int p = 0; p < out.edges.size(); ++p) {
        for (int s = 0; s < 4; ++s) {
            if (!out.edges[p].hasNeighbour(s))
                continue;
            // Read afresh for each tile, since an earlier pass may already have moved this edge.
            // Edges equal to it need no alignment and stay out of the group.
            const double v = out.edges[p].edge[s];
            QList<int> group{p};
            for (int q = 0; q < out.edges.size(); ++q) {
                const double w = out.edges[q].edge[s];
                if (q != p && out.edges[q].hasNeighbour(s) && w != v && v - 300 < w && w < v + 300)
                    group << q;
            }
            if (group.size() < 2)
                continue;
            // Alignment only moves edges inwards: left edges at 1000 and 1040 both become 1040,
            // right edges at 1000 and 1040 both become 1000.
            double aligned = out.edges[group[0]].edge[s];
            for (int g : group)
                aligned = (s == SideLeft || s == SideTop) ? std::max(aligned, out.edges[g].edge[s])
                                                          : std::min(aligned, out.edges[g].edge[s]);
            for (int g : group)
                out.edges[g].edge[s] = aligned;
        }
    }

    // Equal tile sizes: outer sides give way.
    double minW = NoNeighbour;
    double minH = NoNeighbour;
    // Must follow the alignment, which can still shrink tiles.
    for (const TileEdges &e : out.edges) {
        minW = std::min(minW, e.edge[SideRight] - e.edge[SideLeft]);
        minH = std::min(minH, e.edge[SideBottom] - e.edge[SideTop]);
    }
    for (TileEdges &e : out.edges) {
        // The size is computed anew at every call, so the second side sees what the first has
        // given up. With minW = 800, a tile 850 wide and free on both sides moves its left edge by
        // 50 and leaves the right one alone. Sides with a neighbour stay put, so a tile enclosed
        // on both sides may remain larger.
        auto width = [&] { return e.edge[SideRight] - e.edge[SideLeft]; };
        auto height = [&] { return e.edge[SideBottom] - e.edge[SideTop]; };
        if (!e.hasNeighbour(SideLeft) && width() > minW)
            e.edge[SideLeft] += width() - minW;
        if (!e.hasNeighbour(SideTop) && height() > minH)
            e.edge[SideTop] += height() - minH;
        if (!e.hasNeighbour(SideRight) && width() > minW)
            e.edge[SideRight] -= width() - minW;
        if (!e.hasNeighbour(SideBottom) && height() > minH)
            e.edge[SideBottom] -= height() - minH;
    }

    double best[4] = {99999.0, 99999.0, 99999.0, 99999.0};
    cv::Point2f corner[4];
    const double w1 = frame.width - 1;
    const double h1 = frame.height - 1;
    for (const TileEdges &e : out.edges) {
        const double l = e.edge[SideLeft], t = e.edge[SideTop], r = e.edge[SideRight], b = e.edge[SideBottom];
        const Quad q{{float(l), float(t)}, {float(r), float(t)}, {float(l), float(b)}, {float(r), float(b)}};
        out.tileCells << q;
        // Horizontal plus vertical distance of each tile corner from the matching frame corner.
        // The four wall corners are chosen separately and may come from different tiles.
        const double score[4] = {l + t, (w1 - r) + t, l + (h1 - b), (w1 - r) + (h1 - b)};
        const cv::Point2f pts[4] = {q.tl, q.tr, q.bl, q.br};
        for (int k = 0; k < 4; ++k) {
            if (score[k] < best[k]) {
                best[k] = score[k];
                // Only the wall corners are rounded; the tile cells keep their fractions.
                corner[k] = cv::Point2f(float(cvRound(pts[k].x)), float(cvRound(pts[k].y)));
            }
        }
    }
    out.wallCorners = Quad{corner[0], corner[1], corner[2], corner[3]};
    out.ok = true;
    return out;
}

namespace {

// The camera point of `panelValue` (x when `alongX`, else y) on line k of a
// projector's maps (row k when alongX, else column k), between the two
// nodes that bracket it; false when none do.
bool edgePoint(const PointMap &cameraMap, const PointMap &projectorMap, int k, bool alongX, double panelValue,
               cv::Point2f *camera)
{
    const int rows = projectorMap.size();
    const int cols = rows ? projectorMap[0].size() : 0;
    const int n = alongX ? cols : rows;
    // Walks along a row or a column with the same index, so the search below serves both
    // directions.
    auto node = [&](const PointMap &m, int i) { return alongX ? m.value(k).value(i) : m.value(i).value(k); };
    for (int i = 0; i + 1 < n; ++i) {
        const double a = alongX ? node(projectorMap, i).x : node(projectorMap, i).y;
        const double b = alongX ? node(projectorMap, i + 1).x : node(projectorMap, i + 1).y;
        // A positive product means both nodes lie on the same side of the value. Zero is accepted,
        // so a value exactly on a node counts; a == b is skipped because the division below needs
        // a difference.
        if (a == b || (panelValue - a) * (panelValue - b) > 0)
            continue;
        // For a = 1860, b = 1950 and a panel value of 1920, t is 60 / 90, and the camera point
        // lies two thirds of the way between the nodes.
        const double t = (panelValue - a) / (b - a);
        const cv::Point2f ca = node(cameraMap, i), cb = node(cameraMap, i + 1);
        *camera = ca + (cb - ca) * float(t);
        return true;
    }
    return false;
}

// The narrowest overlap of projector p and its neighbour q (right of it
// when `across`, else below it): each one's panel edge facing the other,
// line by line, carried onto the other's panel.
Overlap overlapOf(const QList<PointMap> &cameraMaps, const QList<PointMap> &projectorMaps, int p, int q, bool across)
{
    Overlap out;
    out.first = p;
    out.second = q;
    // The panel size in the direction of the overlap, and thus also the coordinate of p's far
    // edge.
    const double side = across ? double(Defaults::PanelWidth) : double(Defaults::PanelHeight);
    double narrowest = std::numeric_limits<double>::max();
    // p's far edge on q's panel, then q's near edge on p's panel.
    const struct { int from, onto; double edge; } ways[2] = {{p, q, side}, {q, p, 0.0}};
    for (const auto &way : ways) {
        const PointMap &cam = cameraMaps[way.from];
        const PointMap &pro = projectorMaps[way.from];
        const int lines = across ? pro.size() : (pro.isEmpty() ? 0 : pro[0].size());
        // The lines of detected dots, not the outer ring the maps add.
        for (int k = 1; k + 1 < lines; ++k) {
            cv::Point2f camera, panel;
            // A line that never reaches the panel edge, or whose point cannot be placed on the
            // other panel, is left out of the measurement.
            if (!edgePoint(cam, pro, k, across, way.edge, &camera)
                || !cameraToPanel(cameraMaps[way.onto], projectorMaps[way.onto], camera, &panel))
                continue;
            const double v = across ? panel.x : panel.y;
            // On q's panel, p's far edge lies at the overlap width itself; on p's panel, q's near
            // edge lies that far before the end. With a side of 1920, a value of 1700 on p's panel
            // means 220 pixels.
            narrowest = std::min(narrowest, way.onto == q ? v : side - v);
        }
    }
    // With no line measured, the result is an overlap of 0, not the start value.
    out.pixels = narrowest == std::numeric_limits<double>::max() ? 0.0 : narrowest;
    return out;
}

// The camera box of a projector's detected dots (the maps' inner nodes).
QRectF dotBox(const PointMap &cameraMap)
{
    double left = NoNeighbour, top = NoNeighbour, right = -NoNeighbour, bottom = -NoNeighbour;
    for (int r = 1; r + 1 < cameraMap.size(); ++r) {
        for (int c = 1; c + 1 < cameraMap[r].size(); ++c) {
            const cv::Point2f &p = cameraMap[r][c];
            left = std::min(left, double(p.x));
            right = std::max(right, double(p.x));
            top = std::min(top, double(p.y));
            bottom = std::max(bottom, double(p.y));
        }
    }
    // The bounds stay crossed only when the map has no inner nodes; the null box returned then
    // makes cameraNeighbour pass this projector over.
    return right < left ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The projector next to p in the camera picture, right of it (`across`) or
// below it: the nearest whose dots share at least half of the shorter
// one's height (width) with p's; -1 when none.
int cameraNeighbour(const QList<QRectF> &boxes, int p, bool across)
{
    const QRectF &a = boxes[p];
    int best = -1;
    double bestDistance = NoNeighbour;
    for (int q = 0; q < boxes.size(); ++q) {
        const QRectF &b = boxes[q];
        if (q == p || a.isNull() || b.isNull())
            continue;
        // Measured between the box centres; a negative or zero distance means q lies on the other
        // side of p or level with it, and is refused below.
        const double distance = across ? b.center().x() - a.center().x() : b.center().y() - a.center().y();
        // Negative when the boxes share nothing in this direction. Boxes 400 and 300 high must
        // share at least 150 to count as standing side by side.
        const double shared = across ? std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top())
                                     : std::min(a.right(), b.right()) - std::max(a.left(), b.left());
        const double shorter = across ? std::min(a.height(), b.height()) : std::min(a.width(), b.width());
        if (distance <= 0.0 || shared < shorter / 2.0 || distance >= bestDistance)
            continue;
        best = q;
        bestDistance = distance;
    }
    return best;
}

} // namespace

// Reduces the wall to one narrowest overlap across and one down, because the blend widths are
// later chosen for the whole wall.
WallOverlaps measureOverlaps(const TilingLayout &layout, const QList<PointMap> &cameraMaps,
                             const QList<PointMap> &projectorMaps)
{
    WallOverlaps out;
    // The three lists are read with one index, so the shortest sets the range.
    const int n = std::min({int(layout.edges.size()), int(cameraMaps.size()), int(projectorMaps.size())});
    auto take = [&](int p, int q, bool across) {
        const Overlap o = overlapOf(cameraMaps, projectorMaps, p, q, across);
        Overlap &narrowest = across ? out.across : out.down;
        // The first measurement is taken whatever its width; after that only a narrower one
        // replaces it.
        if (!narrowest.valid() || o.pixels < narrowest.pixels)
            narrowest = o;
    };
    QList<QRectF> boxes;
    for (int p = 0; p < n; ++p)
        boxes << dotBox(cameraMaps[p]);
    for (int p = 0; p < n; ++p) {
        for (const bool across : {true, false}) {
            const TileEdges &e = layout.edges[p];
            // Looking only right and down is enough: overlapOf already measures a pair from both
            // of its sides.
            const int side = across ? SideRight : SideBottom;
            const int q = e.hasNeighbour(side) ? int(e.neighbour[side]) : -1;
            if (q >= 0 && q < n && q != p) {
                take(p, q, across);
                continue;
            }
            // Pictures side by side that the tiling found no overlap of
            // (their edges only touch, or a gap lies between them) are
            // measured too: nothing of one lies on the other, so they
            // overlap by nothing, which no blend can use.
            const int beside = cameraNeighbour(boxes, p, across);
            if (beside >= 0)
                take(p, beside, across);
        }
    }
    return out;
}

// Starts from the wanted widths and only ever reduces them. Across is handled before down, and the
// first direction that falls below its smallest width ends the work, leaving the later one
// unexamined.
BlendFit fitBlendWidths(const WallOverlaps &overlaps, int rows, int cols, int blendH, int blendV)
{
    BlendFit fit;
    fit.blendH = blendH;
    fit.blendV = blendV;
    // The width and narrowed members are references into fit, so writing through ways changes the
    // result directly. A wall of one column has no blend across, one of a single row none down.
    const struct { bool across; bool apply; const Overlap &overlap; int &width; int smallest; bool &narrowed; } ways[2] = {
        {true, cols > 1, overlaps.across, fit.blendH, SmallestBlendWidth, fit.acrossNarrowed},
        {false, rows > 1, overlaps.down, fit.blendV, SmallestBlendHeight, fit.downNarrowed}};
    for (const auto &way : ways) {
        if (!way.apply || !way.overlap.valid())
            continue;
        // Rounded down, so the blend never exceeds the measured overlap: 219.8 allows 219.
        const double whole = std::floor(way.overlap.pixels);
        if (whole >= way.width)
            continue;
        // Replaces a Narrowed status set by the direction before, and reports the pair of
        // projectors and the width that would be needed.
        if (whole < way.smallest) {
            fit.status = BlendFit::TooNarrow;
            fit.tooNarrow = way.overlap;
            fit.tooNarrowAcross = way.across;
            fit.needed = way.smallest;
            return fit;
        }
        way.width = int(whole);
        way.narrowed = true;
        fit.status = BlendFit::Narrowed;
    }
    return fit;
}

// Splits the wall quad into rows x cols overlapping cells and gives each projector the first cell
// its tile covers. The left and right corners must differ in x and the upper and lower ones in y,
// since the slopes divide by these differences.
BlendingArea computeBlendingArea(int rows, int cols, cv::Point2f tl, cv::Point2f bl, cv::Point2f tr, cv::Point2f br,
                                 int blendH, int blendV, const QList<Quad> &tileCells, const QStringList &addresses,
                                 bool recordCellIndices)
{
    BlendingArea out;
    if (rows < 1 || cols < 1)
        return out;
    // The blend as a fraction of a panel, which carries over to cells measured in camera pixels.
    const double fh = blendH / double(Defaults::PanelWidth);
    const double fv = blendV / double(Defaults::PanelHeight);
    // Moves s pixels horizontally and follows the slope of the edge; down does the same
    // vertically.
    auto along = [](cv::Point2f from, cv::Point2f to, double s) {
        return cv::Point2f(float(from.x + s), float(from.y + s * (to.y - from.y) / (to.x - from.x)));
    };
    auto down = [](cv::Point2f from, cv::Point2f to, double t) {
        return cv::Point2f(float(from.x + t * (to.x - from.x) / (to.y - from.y)), float(from.y + t));
    };
    // Cells of width w that overlap by fh * w cover w * (cols - (cols - 1) * fh). Two columns on
    // 1900 pixels with fh = 0.1 give 1900 / 1.9 = 1000 each.
    const double wTop = (tr.x - tl.x) / (cols - (cols - 1) * fh);
    const double wBottom = (br.x - bl.x) / (cols - (cols - 1) * fh);
    const double hLeft = (bl.y - tl.y) / (rows - (rows - 1) * fv);
    const double hRight = (br.y - tr.y) / (rows - (rows - 1) * fv);
    // Lists 2 * n points: the start, then for each seam the beginning of the next cell and the end
    // of the one before, then the far end. Two cells of 1000 with f = 0.1 give 0, 900, 1000 and
    // 1900.
    auto edgeList = [](cv::Point2f a, cv::Point2f b, int n, double size, double f, auto point) {
        PointRow list{a};
        for (int i = 1; i < n; ++i) {
            list << point(a, b, i * size * (1 - f));
            list << point(a, b, size + (i - 1) * size * (1 - f));
        }
        list << b;
        return list;
    };
    const PointRow top = edgeList(tl, tr, cols, wTop, fh, along);
    const PointRow bottom = edgeList(bl, br, cols, wBottom, fh, along);
    const PointRow left = edgeList(tl, bl, rows, hLeft, fv, down);
    const PointRow right = edgeList(tr, br, rows, hRight, fv, down);

    struct Cell { Quad q; QStringList labels; QPoint pos; cv::Point marker[3]; };
    QList<Cell> cells;
    const int lastA = 2 * cols - 1;
    const int lastB = 2 * rows - 1;
    // Grid point (a, b) in these lists. Points on the rim are taken directly, which keeps the wall
    // corners exact; inner ones are where the line from left to right meets the line from top to
    // bottom.
    auto corner = [&](int a, int b) {
        const bool aEdge = a == 0 || a == lastA;
        const bool bEdge = b == 0 || b == lastB;
        if (aEdge && bEdge)
            return a == 0 ? (b == 0 ? tl : bl) : (b == 0 ? tr : br);
        if (aEdge)
            return a == 0 ? left[b] : right[b];
        if (bEdge)
            return b == 0 ? top[a] : bottom[a];
        return lineIntersection(left[b], right[b], top[a], bottom[a]);
    };
    // List positions of a cell's two borders. They interleave because neighbours overlap: with
    // three cells they are 0 to 2, 1 to 4 and 3 to 5.
    auto start = [](int k) { return k == 0 ? 0 : 2 * k - 1; };
    auto end = [](int k, int n) { return k == n - 1 ? 2 * k + 1 : 2 * k + 2; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            Cell cell;
            // Blend widths in the order left, right, top, bottom; sides on the wall's rim get 0.
            cell.labels << (c == 0 ? QStringLiteral("0") : QString::number(blendH))
                        << (c == cols - 1 ? QStringLiteral("0") : QString::number(blendH))
                        << (r == 0 ? QStringLiteral("0") : QString::number(blendV))
                        << (r == rows - 1 ? QStringLiteral("0") : QString::number(blendV));
            const int a0 = start(c), a1 = end(c, cols), b0 = start(r), b1 = end(r, rows);
            cell.q = Quad{corner(a0, b0), corner(a1, b0), corner(a0, b1), corner(a1, b1)};
            cell.pos = QPoint(c, r);
            // A quarter of the shorter of two opposite sides, so the markers keep their distance
            // from the borders of a skewed cell.
            const int ma = std::min(int(std::abs(cell.q.tr.x - cell.q.tl.x)), int(std::abs(cell.q.br.x - cell.q.bl.x))) / 4;
            const int mb = std::min(int(std::abs(cell.q.bl.y - cell.q.tl.y)), int(std::abs(cell.q.br.y - cell.q.tr.y))) / 4;
            const int cx = int((cell.q.tl.x + cell.q.tr.x + cell.q.bl.x + cell.q.br.x) / 4);
            const int cy = int((cell.q.tl.y + cell.q.tr.y + cell.q.bl.y + cell.q.br.y) / 4);
            // The centre, a point to the lower left and one to the upper right. Requiring all
            // three tells a covered cell from one the tile merely overlaps at its middle.
            cell.marker[0] = cv::Point(cx, cy);
            cell.marker[1] = cv::Point(cx - ma, cy + mb);
            cell.marker[2] = cv::Point(cx + ma, cy - mb);
            cells << cell;
        }
    }
    // Addresses and tile cells are paired by index; surplus entries of the longer list are
    // ignored.
    for (int i = 0; i < addresses.size() && i < tileCells.size(); ++i) {
        const Quad &t = tileCells[i];
        QPolygon poly;
        for (const cv::Point2f &p : {t.tl, t.tr, t.br, t.bl})
            poly << QPoint(int(p.x), int(p.y));
        for (int k = 0; k < cells.size(); ++k) {
            const Cell &cell = cells[k];
            if (!std::all_of(std::begin(cell.marker), std::end(cell.marker),
                             [&](const cv::Point &m) { return poly.containsPoint(QPoint(m.x, m.y), Qt::OddEvenFill); }))
                continue;
            // These lists grow together, once per matched projector. One whose tile covers no cell
            // adds nothing, so positions here can differ from those in addresses; the address
            // appended to the labels tells whose entry it is.
            out.targetGrids << subdivideQuad(cell.q.tl, cell.q.tr, cell.q.bl, cell.q.br);
            out.labels << (QStringList(cell.labels) << addresses[i]);
            out.cellPositions << cell.pos;
            // The index counts cells row by row, so it equals row * cols + column.
            if (recordCellIndices)
                out.cellIndices << k;
            break;
        }
    }
    return out;
}

} // namespace Detection
