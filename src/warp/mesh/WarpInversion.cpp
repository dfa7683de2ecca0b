/*
 * Solves the inverse of a warped lattice by working cell by cell. invertNodeLattice walks the
 * output positions and takes the node nearest to each; chooseCell compares the position with that
 * node's neighbours to pick one adjoining cell, whose bilinear equations then give the fractional
 * lattice coordinates. Positions without a solution, or too far outside, get a value from
 * borderValue instead. The nearest node normally comes from NearestNodeIndex, which sorts the
 * nodes into square buckets once and searches them in growing rings. The index keeps just the
 * lattice view, so the node arrays must outlive it and stay unchanged after its construction.
 */
#include "warp/mesh/WarpInversion.h"

#include <algorithm>
#include <cmath>

float nodeDistance2(float nx, float ny, float x, float y)
{
    const float dx = nx - x;
    const float dy = ny - y;
    return dx * dx + dy * dy;
}

namespace {

// Keeps the best node the way the scan in row-major order does: strictly
// smaller distance, or the same distance earlier in scan order.
struct Best
{
    NearestNode node;
    int scanIndex = -1;
    float limit = nearestNodeLimit;

    void offer(int column, int row, int scan, float d)
    {
        // Strict, so a node exactly at the limit is not taken; a NaN distance fails the comparison
        // as well.
        if (d < limit) {
            // Buckets are visited ring by ring, so a node late in scan order can be offered before
            // an earlier one at the same distance. Comparing scan indices on a tie makes the
            // result independent of the visiting order.
            if (!node.found || d < node.distance2 || (d == node.distance2 && scan < scanIndex)) {
                node.found = true;
                node.column = column;
                node.row = row;
                node.distance2 = d;
                scanIndex = scan;
            }
        }
    }
};

// Both constructor passes must use this same test: the bounding box covers just the nodes that
// pass it, and the bucket number is a conversion to int, which is undefined for NaN and for values
// out of range.
bool usable(float v) { return std::isfinite(v) && std::fabs(v) < 1e6f; }

} // namespace

NearestNode nearestNodeFullScan(const NodeLattice &lattice, float x, float y)
{
    NearestNode best;
    float bestD = nearestNodeLimit;
    for (int i = 0; i <= lattice.lastRow; ++i) {
        for (int j = 0; j <= lattice.lastColumn; ++j) {
            const float d = nodeDistance2(lattice.nodeX(j, i), lattice.nodeY(j, i), x, y);
            // Keeps the first of several equally near nodes and skips NaN distances, because a
            // comparison with NaN is false.
            if (d < bestD) {
                bestD = d;
                best.found = true;
                best.column = j;
                best.row = i;
                best.distance2 = d;
            }
        }
    }
    return best;
}

// Nodes farther than 1e6 from the origin can never be within 2^25 squared
// pixels of an output position (those lie within a few thousand pixels), and
// non-finite ones are never nearer than the start value: the index leaves both out.
NearestNodeIndex::NearestNodeIndex(const NodeLattice &lattice) : mLattice(lattice)
{
    const int columns = lattice.lastColumn + 1;
    const int rows = lattice.lastRow + 1;
    double maxX = 0.0, maxY = 0.0;
    bool any = false;
    int count = 0;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const float nx = lattice.nodeX(c, r);
            const float ny = lattice.nodeY(c, r);
            if (!usable(nx) || !usable(ny))
                continue;
            if (!any) {
                mMinX = maxX = nx;
                mMinY = maxY = ny;
                any = true;
            }
            mMinX = std::min(mMinX, double(nx));
            maxX = std::max(maxX, double(nx));
            mMinY = std::min(mMinY, double(ny));
            maxY = std::max(maxY, double(ny));
            ++count;
        }
    }
    // Zero buckets is the mark find() tests before it touches mStart, which stays empty here.
    if (!any) {
        mBucketsX = mBucketsY = 0;
        return;
    }
    // At least one pixel each way, so that nodes lying on one line or on one point still give a
    // usable cell size.
    const double w = std::max(maxX - mMinX, 1.0);
    const double h = std::max(maxY - mMinY, 1.0);
    // About two nodes per bucket.
    mCell = std::max(std::sqrt(w * h / std::max(count, 1) * 2.0), 1.0);
    // First estimate of the bucket counts. Eight nodes in a 100 x 100 box give a cell of
    // sqrt(10000 / 8 * 2) = 50 and int(100 / 50) + 1 = 3 buckets per axis.
    mBucketsX = std::min(1024, int(w / mCell) + 1);
    mBucketsY = std::min(1024, int(h / mCell) + 1);
    // Cells are square and must still cover the box when the cap of 1024 has cut a count, so the
    // axis with the larger need sets the size. In the example the cell becomes 33.3; the tiny
    // enlargement makes 100 / cell fall just below 3, so the recomputed count stays 3 instead of
    // growing to 4.
    mCell = std::max(w / mBucketsX, h / mBucketsY) * (1.0 + 1e-9);
    mBucketsX = std::min(1024, int(w / mCell) + 1);
    mBucketsY = std::min(1024, int(h / mCell) + 1);

    std::vector<int> bucketOf(size_t(columns) * rows, -1);
    // One entry more than there are buckets: counts go into b + 1, so the running sum below turns
    // them into start offsets. Counts of 2, 0 and 3 are stored as 0, 2, 0, 3 and become 0, 2, 2,
    // 5.
    mStart.assign(size_t(mBucketsX) * mBucketsY + 1, 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const float nx = lattice.nodeX(c, r);
            const float ny = lattice.nodeY(c, r);
            if (!usable(nx) || !usable(ny))
                continue;
            // The clamp catches a node on the far edge of the box that rounding would put one
            // bucket too far.
            const int bx = std::clamp(int((nx - mMinX) / mCell), 0, mBucketsX - 1);
            const int by = std::clamp(int((ny - mMinY) / mCell), 0, mBucketsY - 1);
            const int b = by * mBucketsX + bx;
            bucketOf[size_t(r) * columns + c] = b;
            ++mStart[b + 1];
        }
    }
    for (size_t b = 1; b < mStart.size(); ++b)
        mStart[b] += mStart[b - 1];
    mNodes.assign(size_t(mStart.back()), 0);
    // A working copy serves as write positions, since mStart itself must keep the bucket starts
    // for find().
    std::vector<int> fill(mStart.begin(), mStart.end() - 1);
    for (int s = 0; s < columns * rows; ++s) // ascending scan order within each bucket
        if (bucketOf[s] >= 0)
            mNodes[fill[bucketOf[s]]++] = s;
}

// Starts in the bucket of the query and widens square rings around it until no farther ring can
// hold a better node. A non-finite query finds nothing, as in the full scan, where its distances
// never pass the limit test.
NearestNode NearestNodeIndex::find(float x, float y) const
{
    Best best;
    if (mBucketsX == 0 || !std::isfinite(x) || !std::isfinite(y))
        return best.node;
    const int columns = mLattice.lastColumn + 1;
    // A query outside the node box starts at the nearest edge bucket. Its real distance to a ring
    // is then no smaller than the estimate used for stopping, so the early end stays valid.
    const int qx = std::clamp(int(std::floor((x - mMinX) / mCell)), 0, mBucketsX - 1);
    const int qy = std::clamp(int(std::floor((y - mMinY) / mCell)), 0, mBucketsY - 1);
    auto scanBucket = [&](int bx, int by) {
        // Distance from the query to the bucket's rectangle: a lower bound
        // for every node in it.
        const double x0 = mMinX + bx * mCell, x1 = x0 + mCell;
        const double y0 = mMinY + by * mCell, y1 = y0 + mCell;
        const double dx = x < x0 ? x0 - x : (x > x1 ? x - x1 : 0.0);
        const double dy = y < y0 ? y0 - y : (y > y1 ? y - y1 : 0.0);
        // Node distances are computed in float, this bound in double. The small reduction keeps
        // rounding from ruling out a bucket whose node would still win or tie.
        const double bound = (dx * dx + dy * dy) * (1.0 - 1e-5);
        const double current = best.node.found ? best.node.distance2 : best.limit;
        // Not >=, because a bucket at exactly the current distance may hold a tying node that
        // comes earlier in scan order.
        if (bound > current)
            return;
        const int b = by * mBucketsX + bx;
        for (int k = mStart[b]; k < mStart[b + 1]; ++k) {
            const int s = mNodes[k];
            const int r = s / columns;
            const int c = s % columns;
            best.offer(c, r, s, nodeDistance2(mLattice.nodeX(c, r), mLattice.nodeY(c, r), x, y));
        }
    };
    const int maxRing = std::max(mBucketsX, mBucketsY);
    for (int ring = 0; ring <= maxRing; ++ring) {
        if (ring > 0) {
            // Every node of this ring and beyond is at least (ring - 1) cells away.
            const double reach = (ring - 1) * mCell;
            const double current = best.node.found ? best.node.distance2 : best.limit;
            // With cells of 50 pixels, ring 3 is at least 100 pixels away, so the search ends
            // there once the best squared distance is below about 10000, for instance 8100 for a
            // node 90 pixels away.
            if (reach * reach * (1.0 - 1e-5) > current)
                break;
        }
        const int x0 = qx - ring, x1 = qx + ring, y0 = qy - ring, y1 = qy + ring;
        for (int by = std::max(y0, 0); by <= std::min(y1, mBucketsY - 1); ++by) {
            // Compared with the unclipped ring limits: where the ring runs past the grid, the
            // first row visited is a side row, of which just the two end buckets belong to the
            // ring.
            const bool edgeRow = (by == y0 || by == y1);
            if (edgeRow) {
                for (int bx = std::max(x0, 0); bx <= std::min(x1, mBucketsX - 1); ++bx)
                    scanBucket(bx, by);
            } else {
                if (x0 >= 0)
                    scanBucket(x0, by);
                if (x1 < mBucketsX && x1 != x0)
                    scanBucket(x1, by);
            }
        }
    }
    return best.node;
}

namespace {

// With y growing downwards, a positive result means that b lies clockwise from a on the panel.
float cross(float ax, float ay, float bx, float by) { return ax * by - ay * bx; }

struct CellChoice
{
    int quadrant = 0; // 1 up-left, 2 down-left, 3 up-right, 4 down-right, 0 none
    bool outside = false;
};

// Tests in which wedge between two neighbouring arms of node (J, I) the position lies, using the
// signs of cross products. For a node at (160, 160) with arms of 16 pixels and the position (165,
// 163), cL = -48, cR = 48, cU = 80 and cD = -80; cD <= 0 with cR >= 0 selects quadrant 4,
// down-right.
CellChoice chooseCell(const NodeLattice &lat, int J, int I, float x, float y)
{
    const float nx = lat.nodeX(J, I), ny = lat.nodeY(J, I);
    const float px = x - nx, py = y - ny;
    // A missing neighbour gives a zero arm and is not read, which keeps the access inside the
    // lattice. The branches below do not consult such an arm.
    auto vec = [&](int c, int r, bool exists, float &vx, float &vy) {
        vx = exists ? lat.nodeX(c, r) - nx : 0.0f;
        vy = exists ? lat.nodeY(c, r) - ny : 0.0f;
    };
    const int lastC = lat.lastColumn, lastR = lat.lastRow;
    float lx, ly, rx, ry, ux, uy, dx, dy;
    vec(J - 1, I, J > 0, lx, ly);
    vec(J + 1, I, J < lastC, rx, ry);
    vec(J, I - 1, I > 0, ux, uy);
    vec(J, I + 1, I < lastR, dx, dy);
    const float cL = cross(lx, ly, px, py);
    const float cR = cross(rx, ry, px, py);
    const float cU = cross(ux, uy, px, py);
    const float cD = cross(dx, dy, px, py);

    CellChoice ch;
    const bool top = I == 0, bottom = I == lastR, left = J == 0, right = J == lastC;
    // A corner node has a single cell, so that cell is taken in either case and outside records
    // whether the position misses its wedge.
    if (top && left) {
        ch.quadrant = 4;
        ch.outside = !(cD <= 0 && cR >= 0);
    } else if (top && right) {
        ch.quadrant = 2;
        ch.outside = !(cL <= 0 && cD >= 0);
    } else if (bottom && right) {
        ch.quadrant = 1;
        ch.outside = !(cU <= 0 && cL >= 0);
    } else if (bottom && left) {
        ch.quadrant = 3;
        ch.outside = !(cR <= 0 && cU >= 0);
    } else if (top) {
        if (cL <= 0 && cD >= 0)
            ch.quadrant = 2;
        else if (cD <= 0 && cR >= 0)
            ch.quadrant = 4;
        else {
            // Outside both cells of an edge node, the arm pointing into the lattice decides the
            // side: here cD >= 0 means left of the downward arm. The other three edges work the
            // same way.
            ch.quadrant = cD >= 0 ? 2 : 4;
            ch.outside = true;
        }
    } else if (right) {
        if (cU <= 0 && cL >= 0)
            ch.quadrant = 1;
        else if (cD >= 0 && cL <= 0)
            ch.quadrant = 2;
        else {
            ch.quadrant = cL < 0 ? 2 : 1;
            ch.outside = true;
        }
    } else if (bottom) {
        if (cU <= 0 && cL >= 0)
            ch.quadrant = 1;
        else if (cU >= 0 && cR <= 0)
            ch.quadrant = 3;
        else {
            ch.quadrant = cU > 0 ? 3 : 1;
            ch.outside = true;
        }
    } else if (left) {
        if (cR <= 0 && cU >= 0)
            ch.quadrant = 3;
        else if (cD <= 0 && cR >= 0)
            ch.quadrant = 4;
        else {
            ch.quadrant = cR <= 0 ? 3 : 4;
            ch.outside = true;
        }
    } else {
        // Neighbouring wedges share their arm, so the order of tests settles positions on it. A
        // position exactly on the node makes all four products zero and takes quadrant 1; in an
        // undistorted lattice that solves to u = v = 1, the node itself.
        if (cU <= 0 && cL >= 0)
            ch.quadrant = 1;
        else if (cD >= 0 && cL <= 0)
            ch.quadrant = 2;
        else if (cU >= 0 && cR <= 0)
            ch.quadrant = 3;
        else if (cD <= 0 && cR >= 0)
            ch.quadrant = 4;
    }
    return ch;
}

// Border value of the nearest node: edges step by the fixed border step,
// corners and the outer sides take the low and high extremes; an inner node
// gives (0, 0).
void borderValue(const NodeLattice &lat, const InversionParams &p, int J, int I, float &ox, float &oy)
{
    ox = 0.0f;
    oy = 0.0f;
    const bool left = J == 0, right = J == lat.lastColumn, top = I == 0, bottom = I == lat.lastRow;
    if (!left && !right && !top && !bottom)
        return;
    // With the default parameters, node (3, 0) on the top edge gives (3 * 16, -1024) = (48,
    // -1024).
    ox = left ? p.low : (right ? p.high : float(J) * p.step);
    oy = top ? p.low : (bottom ? p.high : float(I) * p.step);
}

} // namespace

// Calls store exactly once per output position, row by row, whichever branch supplies the value.
// Columns and rows run up to outLastColumn + 1 and outLastRow + 1, so the receiver needs room for
// both. With a pitch of zero or less nothing is stored.
void invertNodeLattice(const NodeLattice &lat, const InversionParams &p,
                       const std::function<void(int, int, float, float)> &store,
                       const std::function<void(int, int, int, int)> &noSolution)
{
    if (p.pitch <= 0)
        return;
    const NearestNodeIndex index(lat);
    for (int row = 0; row <= p.outLastRow + 1; ++row) {
        const float y = float(row * p.pitch);
        for (int col = 0; col <= p.outLastColumn + 1; ++col) {
            const float x = float(col * p.pitch);
            float ox = 0.0f, oy = 0.0f;
            NearestNode n;
            if (p.fullSearch) {
                n = index.find(x, y);
            } else {
                // Only the two outermost rings of nodes.
                float best = nearestNodeLimit;
                for (int i = 0; i <= lat.lastRow; ++i)
                    for (int j = 0; j <= lat.lastColumn; ++j) {
                        if (!(i < 2 || j < 2 || i > lat.lastRow - 2 || j > lat.lastColumn - 2))
                            continue;
                        const float d = nodeDistance2(lat.nodeX(j, i), lat.nodeY(j, i), x, y);
                        if (d < best) {
                            best = d;
                            n = NearestNode{true, j, i, d};
                        }
                    }
            }
            if (!n.found) {
                // No usable node at all: the top-left border value.
                borderValue(lat, p, 0, 0, ox, oy);
                store(col, row, ox, oy);
                continue;
            }
            const int J = n.column, I = n.row;
            const CellChoice ch = chooseCell(lat, J, I, x, y);
            // Outside positions nearer than the limit, about 45 pixels by default, go on to the
            // solver, which extrapolates the border cell with u or v beyond 0 ... 1.
            if (ch.outside && p.limitOutside && n.distance2 > p.outsideLimit2) {
                borderValue(lat, p, J, I, ox, oy);
                store(col, row, ox, oy);
                continue;
            }
            int c0 = 0, r0 = 0;
            switch (ch.quadrant) {
            case 1: c0 = J - 1; r0 = I - 1; break;
            case 2: c0 = J - 1; r0 = I; break;
            case 3: c0 = J; r0 = I - 1; break;
            case 4: c0 = J; r0 = I; break;
            default: break;
            }
            // The corners at c0 + 1 and r0 + 1 are read next, so the lattice needs at least two
            // columns and two rows.
            c0 = std::clamp(c0, 0, std::max(lat.lastColumn - 1, 0));
            r0 = std::clamp(r0, 0, std::max(lat.lastRow - 1, 0));
            const float p00x = lat.nodeX(c0, r0), p00y = lat.nodeY(c0, r0);
            const float p10x = lat.nodeX(c0 + 1, r0), p10y = lat.nodeY(c0 + 1, r0);
            const float p01x = lat.nodeX(c0, r0 + 1), p01y = lat.nodeY(c0, r0 + 1);
            const float p11x = lat.nodeX(c0 + 1, r0 + 1), p11y = lat.nodeY(c0 + 1, r0 + 1);
            // The cell is p00 + e * u + g * v + a * u * v. The mixed term a is zero when the cell
            // is a parallelogram.
            const float ex = p10x - p00x, ey = p10y - p00y;
            const float gx = p01x - p00x, gy = p01y - p00y;
            const float ax = p11x + p00x - p01x - p10x, ay = p11y + p00y - p01y - p10y;
            const float qx = x - p00x, qy = y - p00y;
            // Eliminating u from the two coordinate equations leaves A * v^2 + B * v + C = 0.
            const float A = cross(ax, ay, gx, gy);
            const float B = cross(qx, qy, ax, ay) + cross(ex, ey, gx, gy);
            const float C = cross(qx, qy, ex, ey);
            const float delta = B * B - 4.0f * A * C;
            float v;
            // For B > 0 this root approaches -C / B as A shrinks, so both forms meet at the
            // threshold. An undistorted 16-pixel cell with q = (4, 8) has A = 0, B = 256 and C =
            // -128, which gives v = 0.5 and then u = 4 / 16 = 0.25.
            if (std::fabs(A) > p.quadraticThreshold)
                v = (std::sqrt(delta) - B) / (2.0f * A);
            else
                v = -C / B;
            const float u = (qx - gx * v) / (ex + ax * v);
            // Tested before the finiteness check, so noSolution hears of negative discriminants
            // but not of degenerate cells. The callback may be empty, and calling an empty
            // std::function would throw.
            if (delta < 0.0f) {
                if (noSolution)
                    noSolution(col * p.pitch, row * p.pitch, J, I);
                borderValue(lat, p, J, I, ox, oy);
            } else if (!std::isfinite(u) || !std::isfinite(v)) {
                // A degenerate cell (zero denominator): no solution either.
                borderValue(lat, p, J, I, ox, oy);
            } else {
                // Cell number plus fraction, scaled to pixels: column 10 with u = 0.25 and a pitch
                // of 16 gives 164.
                ox = (float(c0) + u) * float(p.pitch);
                oy = (float(r0) + v) * float(p.pitch);
            }
            store(col, row, ox, oy);
        }
    }
}
