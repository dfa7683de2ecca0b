// Table computation of the custom warp editor: control points -> 33 x 33 DCT
// node table -> projector warp table -> converted table, and the checks run
// over an imported table.

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <limits>

#include "customwarp/CustomWarpData.h"
#include "warp/WarpText.h"
#include "warp/mesh/WarpInversion.h"

// The ends of the coordinate range in each data format. Both spans hold 65535 steps: format 0 runs
// from -1024 in steps of 1/16, the other format from -2048 in steps of 1/8. tcvin2out hands them
// to the inversion as its limits, and checkDPxyValid takes a node lying on the low end as not
// usable.
float CustomWarpData::lowExtreme() const { return mDataFormat == 0 ? -1024.0f : -2048.0f; }
float CustomWarpData::highExtreme() const { return mDataFormat == 0 ? 3071.9375f : 6143.875f; }

// Flattens the control points row by row and lets the builder spread them over the panel. The
// builder is told just n, so every row must hold n points as well. The caller supplies the builder
// because its state outlives the call: buildDCTNodes keeps it, nodeTableFor throws it away.
QVector<QVector<QPointF>> CustomWarpData::nodeTableOf(const QVector<QVector<QPointF>> &controlPoints, int panelWidth,
                                                      int panelHeight, WarpTableBuilder &builder) const
{
    const int type = builderTypeOfPitch(mPixelPitch);
    const int n = controlPoints.size();
    QVector<MeshPointF> points;
    points.reserve(n * n);
    for (const auto &row : controlPoints)
        for (const QPointF &p : row)
            points.append(MeshPointF{float(p.x()), float(p.y())});
    // A refused grid is logged but does not end the call: the nodes are still read from the
    // builder below, and the caller gets a full 33 x 33 table either way.
    if (builder.buildFromGrid(float(panelWidth), float(panelHeight), points, n, mPixelPitch, type) == 0) {
        qWarning().noquote() << QStringLiteral("[CustomWarpItem] buildDCTNodes: grid of %1 x %1 points refused for "
                                               "a %2 x %3 panel at pitch %4; the node table is the even grid")
                                    .arg(n)
                                    .arg(panelWidth)
                                    .arg(panelHeight)
                                    .arg(mPixelPitch);
    }
    QVector<QVector<QPointF>> nodes(33, QVector<QPointF>(33));
    for (int r = 0; r < 33; ++r)
        for (int c = 0; c < 33; ++c) {
            // The builder takes the column first while the table is stored row first, hence the
            // swapped indexes.
            const MeshPointF p = builder.node(c, r);
            nodes[r][c] = QPointF(p.x, p.y);
        }
    return nodes;
}

// Must run after a change of the control points and before buildWarpTable, which works from
// mDctNodes alone.
void CustomWarpData::buildDCTNodes()
{
    mDctNodes = nodeTableOf(mControlPoints, PM_PHW, PM_PVW, mBuilder);
}

// Computes a table for a trial grid or another panel size without touching mDctNodes or mBuilder.
// The pitch is still the editor's own.
QVector<QVector<QPointF>> CustomWarpData::nodeTableFor(const QVector<QVector<QPointF>> &controlPoints, int panelWidth,
                                                       int panelHeight) const
{
    WarpTableBuilder builder;
    return nodeTableOf(controlPoints, panelWidth, panelHeight, builder);
}

// Searches row by row, so of several bad nodes the one in the topmost row, then the leftmost
// column, is reported. When all nodes can be held, the default NodeOutside comes back with its
// found flag unset.
CustomWarpData::NodeOutside CustomWarpData::firstNodeOutside(const QVector<QVector<QPointF>> &nodes)
{
    NodeOutside out;
    for (int r = 0; r < nodes.size() && !out.found; ++r)
        for (int c = 0; c < nodes[r].size(); ++c) {
            const QPointF p = nodes[r][c];
            if (!WarpText::holdsNode(p.x(), p.y())) {
                out = NodeOutside{true, r, c, p};
                break;
            }
        }
    return out;
}

// Turns the node table into the projector table and then into the converted one. Without control
// points or with fewer than 33 node rows it returns 0 at once and leaves the previous tables and
// mLastWarpError as they were. Otherwise the result is the record's error code, and the tables are
// filled even when that code is not 0.
int CustomWarpData::buildWarpTable()
{
    if (mControlPoints.isEmpty() || mDctNodes.size() < 33)
        return 0;
    mRecord.setControlGridSize(mDctNodes.first().size(), mDctNodes.size());
    mRecord.setup(PM_PHW, PM_PVW, mPixelPitch);
    // Static, so the array is not built anew on each call, and thread_local, so two threads
    // computing at once do not write into the same points. Every entry is overwritten below, so
    // nothing of an earlier call remains.
    static thread_local WarpGridRecord::ControlPoints points;
    // The node table is row first and the record wants column first. value(c) yields a point at 0,
    // 0 where a row is too short, instead of reading past its end.
    for (int c = 0; c < 33; ++c)
        for (int r = 0; r < 33; ++r)
            points[c][r] = MeshPointF{float(mDctNodes[r].value(c).x()), float(mDctNodes[r].value(c).y())};
    const int err = mRecord.calcWpTable(points, 0);
    const int rows = WarpGridRecord::maxWarpRows();
    const int columns = WarpGridRecord::maxWarpColumns();
    qDebug().noquote() << "[CustomWarpItem] CalcWpTable: err = " << err;
    qDebug().noquote() << "[CustomWarpItem] VW_MAX_GRD = " << rows << ", HW_MAX_GRD = " << columns;

    mWarpTable = QVector<QVector<QPointF>>(rows, QVector<QPointF>(columns));
    for (int i = 0; i < rows; ++i)
        for (int g = 0; g < columns; ++g) {
            // Just the low 16 bits of a record entry carry the fixed-point number; the mask drops
            // whatever a wider entry holds above them.
            const float x = fixedToFloat8(static_cast<unsigned short>(mRecord.xTable[g][i] & 0xFFFF));
            const float y = fixedToFloat8(static_cast<unsigned short>(mRecord.yTable[g][i] & 0xFFFF));
            mWarpTable[i][g] = QPointF(x, y);
            // The work arrays are flat and column first: column g, row i sits at g * workRows + i.
            // tcvin2out reads them with the same formula, so both places must change together.
            mWorkX[size_t(g) * workRows + i] = x;
            mWorkY[size_t(g) * workRows + i] = y;
        }
    // Needs the work arrays filled above and produces the values that outX and outY return below;
    // it cannot move to either side.
    tcvin2out(true);
    mInvWarpTable = QVector<QVector<QPointF>>(rows, QVector<QPointF>(columns - 1));
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k < columns - 1; ++k)
            mInvWarpTable[i][k] = QPointF(outX(k, i), outY(k, i));
    // pointsToMove reads this flag to decide whether the record's last failure is worth looking
    // at.
    mLastWarpError = err != 0;
    return err;
}

// Inverts the lattice in mWorkX and mWorkY into mOutX and mOutY. It first makes a local copy in
// which the nodes past the panel edge are extrapolated, so the work arrays themselves stay
// unchanged. A pitch that is not positive counts as 16.
void CustomWarpData::tcvin2out(bool fullSearch)
{
    const int p = mPixelPitch > 0 ? mPixelPitch : 16;
    const int W = PM_PHW, H = PM_PVW;
    // The last column and row come from the panel but are held inside the work arrays, whose sizes
    // are fixed.
    const int lastC = std::clamp(PM_XMAX, 0, workColumns - 1);
    const int lastR = std::clamp(PM_YMAX, 0, workRows - 1);
    qDebug().noquote() << "[CustomWarpItem] tcvin2out: SPHMAX = " << workColumns << ", SPVMAX = " << workRows;
    std::vector<float> wx(size_t(workColumns) * workRows, 0.0f);
    std::vector<float> wy(size_t(workColumns) * workRows, 0.0f);
    auto idx = [](int c, int r) { return size_t(c) * workRows + r; };
    for (int r = 0; r <= lastR; ++r) {
        const int y = r * p;
        for (int c = 0; c <= lastC; ++c) {
            const int x = c * p;
            if (x <= W && H >= p * p) {
                wx[idx(c, r)] = mWorkX[idx(c, r)];
                wy[idx(c, r)] = mWorkY[idx(c, r)];
                continue;
            }
            // Beyond the panel: blend with the neighbours to the left and above.
            const float wxw = float(x > W ? W + p - x : p);
            const float wyw = float(y > H ? H + p - y : p);
            const int cl = c > 0 ? c - 1 : c;
            const int ru = r > 0 ? r - 1 : r;
            const float pp = float(p);
            // The four weights add up to 1. With W = 1400 and pitch 16, column 88 lies at x =
            // 1408, so wxw = 1400 + 16 - 1408 = 8; with wyw = 16 the result is (256 X - 128 Xleft)
            // / 128 = 2 X - Xleft, a straight continuation of the row. At x = W + p the divisor is
            // 0, so the formula suits just the first column past the edge.
            auto blend = [&](const std::vector<float> &X) {
                return (pp * pp * X[idx(c, r)] + pp * (wxw - pp) * X[idx(cl, r)] + pp * (wyw - pp) * X[idx(c, ru)] +
                        (wxw - pp) * (wyw - pp) * X[idx(cl, ru)]) /
                       (wxw * wyw);
            };
            wx[idx(c, r)] = blend(mWorkX);
            wy[idx(c, r)] = blend(mWorkY);
        }
    }
    // The lattice holds bare pointers into wx and wy, so both vectors must stay alive and keep
    // their size until the inversion has returned.
    NodeLattice lattice;
    lattice.x = wx.data();
    lattice.y = wy.data();
    lattice.stride = workRows;
    lattice.lastColumn = lastC;
    lattice.lastRow = lastR;
    InversionParams params;
    params.pitch = p;
    params.outLastColumn = lastC;
    params.outLastRow = lastR;
    params.low = lowExtreme();
    params.high = highExtreme();
    // The step and the outside limit double with the second data format, as its coordinate range
    // does.
    params.step = mDataFormat == 0 ? 16.0f : 32.0f;
    params.limitOutside = true;
    params.outsideLimit2 = mDataFormat == 0 ? 2048.0f : 4096.0f;
    params.quadraticThreshold = 1e-5f;
    params.fullSearch = fullSearch;
    invertNodeLattice(lattice, params, [this](int c, int r, float x, float y) {
        // The output arrays have their own size, so lattice nodes beyond it are dropped here
        // rather than written past the end.
        if (c < outColumns && r < outRows) {
            mOutX[size_t(c) * outRows + r] = x;
            mOutY[size_t(c) * outRows + r] = y;
        }
    });
}

// Marks the output nodes that no ratio may be taken from. One node beyond the panel is kept while
// its inner neighbour is still inside, so the picture's edge keeps its border. With W = 1920 and a
// row of 1900, 1925, 1940, the 1925 stays because 1900 is inside, and the 1940 is marked because
// 1925 is outside too.
void CustomWarpData::checkDPxyValid()
{
    qDebug().noquote() << "[CustomWarpItem] checkDPxyValid, mDataFormat = " << mDataFormat;
    // Marks from an earlier table would otherwise stay, since the passes below just set marks.
    std::fill(mOutInvalid.begin(), mOutInvalid.end(), 0);
    const float lo = lowExtreme();
    const float hi = mDataFormat == 0 ? 3071.94f : 6143.875f;
    const float W = float(PM_PHW), H = float(PM_PVW);
    auto flag = [this](int k, int r) -> unsigned char & { return mOutInvalid[size_t(k) * outRows + r]; };
    const int lastK = outColumns - 1, lastR = outRows - 1;
    for (int r = 0; r <= lastR; ++r) {
        for (int k = 0; k <= lastK; ++k) {
            const float v = outX(k, r);
            bool bad;
            if (v == lo || v == hi)
                bad = true;
            else if (k == 0)
                bad = v < 0 && outX(1, r) < 0;
            else if (k < lastK)
                bad = (v > W && outX(k - 1, r) > W) || (v < 0 && outX(k + 1, r) < 0);
            else
                bad = v > W;
            if (bad)
                flag(k, r) = 1;
        }
    }
    // The same test downwards with y. Nodes already marked for x are skipped, so a mark means that
    // at least one of the two coordinates failed.
    for (int k = 0; k <= lastK; ++k) {
        for (int r = 0; r <= lastR; ++r) {
            if (flag(k, r))
                continue;
            const float v = outY(k, r);
            bool bad;
            if (v == lo || v == hi)
                bad = true;
            else if (r == 0)
                bad = v < 0 && outY(k, 1) < 0;
            else if (r < lastR)
                bad = (v > H && outY(k, r - 1) > H) || (v < 0 && outY(k, r + 1) < 0);
            else
                bad = v > H;
            if (bad)
                flag(k, r) = 1;
        }
    }
}

// Compares the pitch with the vertical distance to the next row, corrected for the tilt of the
// row. For an untilted row theta is 0 and the ratio is pitch / dy: 16 over a distance of 20 gives
// 0.8. It reads column k + 1 and row r + 1, so k and r must stay below the last ones. The result
// can be negative.
float CustomWarpData::vShrinkRatioAt(int k, int r) const
{
    float hx = outX(k + 1, r) - outX(k, r);
    float hy = outY(k + 1, r) - outY(k, r);
    const float len = std::sqrt(hx * hx + hy * hy);
    if (len > 0.0f) {
        hx /= len;
        hy /= len;
    }
    // Rounding can push hx slightly past 1, for which acos would give NaN; the clamp prevents
    // that.
    const float theta = std::acos(std::clamp(hx, -1.0f, 1.0f));
    const float dx = outX(k, r + 1) - outX(k, r);
    const float dy = outY(k, r + 1) - outY(k, r);
    return float(mPixelPitch) / (std::tan(-theta) * dx + dy);
}

// Calls f with the absolute ratio of every node that checkDPxyValid left valid.
template <typename F>
static void forEachValidRatio(const CustomWarpData &d, F f)
{
    // Both loops stop one short of the last line because vShrinkRatioAt reads the next column and
    // row. The marks must come from a checkDPxyValid run after the latest tcvin2out, or they
    // describe an older table.
    const int lastR = std::min(d.PM_YMAX, CustomWarpData::outRows - 1);
    const int lastK = std::min(d.PM_XMAX, CustomWarpData::outColumns - 1);
    for (int r = 0; r < lastR; ++r)
        for (int k = 0; k < lastK; ++k)
            if (!d.outInvalid(k, r))
                f(std::fabs(d.vShrinkRatioAt(k, r)));
}

// With no valid node the start value 999999 comes back, so a caller must treat that number as no
// result. The maximum is just logged.
float CustomWarpData::calcMinVShrinkRatioV() const
{
    qDebug().noquote() << "[CustomWarpItem] calcMinVShrinkRatioV";
    float minRatio = 999999.0f;
    float maxRatio = -999999.0f;
    forEachValidRatio(*this, [&](float a) {
        minRatio = std::min(minRatio, a);
        maxRatio = std::max(maxRatio, a);
    });
    qDebug().noquote() << "[CustomWarpItem] minVShrinkRatio = " << minRatio << ", maxVShrinkRatio = " << maxRatio;
    return minRatio;
}

// Unlike the minimum, an empty set gives NaN here, which compares unequal to everything, so
// callers have to test for it with isnan.
float CustomWarpData::calcAvgVShrinkRatio() const
{
    if (PM_YMAX < 1)
        return std::numeric_limits<float>::quiet_NaN();
    double sum = 0.0;
    int count = 0;
    forEachValidRatio(*this, [&](float a) {
        sum += a;
        ++count;
    });
    return count > 0 ? float(sum / count) : std::numeric_limits<float>::quiet_NaN();
}

// --- where a failed computation failed -----------------------------------------

namespace {

// The node-table rows (or columns) of the control rows of an n x n grid.
QVector<int> controlLinePositions(int n)
{
    QVector<int> positions = gridNodePositions(n);
    // Sizes without positions of their own get evenly spaced lines by whole-number division: for n
    // = 4 the spacing is 32 / 3 = 10, giving 0, 10, 20 and 30.
    if (positions.isEmpty() && n > 1)
        for (int k = 0; k < n; ++k)
            positions.append(std::min(32, k * (32 / (n - 1))));
    return positions;
}

// The control lines on both sides of the node-table span [from, to]: the
// last one at or before `from` and the first one at or after `to`.
QList<int> bracketing(const QVector<int> &positions, double from, double to)
{
    QList<int> lines;
    int lo = 0, hi = positions.size() - 1;
    for (int k = 0; k < positions.size(); ++k) {
        if (positions[k] <= from)
            lo = k;
        if (positions[k] >= to) {
            hi = k;
            break;
        }
    }
    for (int k = lo; k <= hi; ++k)
        lines.append(k);
    return lines;
}

void addPoints(QList<QPoint> &out, const QList<int> &rows, const QList<int> &columns)
{
    // Takes every crossing of the given rows and columns. A QPoint here means x = column and y =
    // row, and a crossing already in the list is not added twice.
    for (int r : rows)
        for (int c : columns)
            if (!out.contains(QPoint(c, r)))
                out.append(QPoint(c, r));
}

} // namespace

// Gives the corners of the control cell holding a node: four as a rule, two when the node lies on
// one control line, and one when it lies on a control point. A grid of fewer than two rows has no
// cells and gives an empty list.
QList<QPoint> CustomWarpData::pointsAroundNode(int row, int column) const
{
    QList<QPoint> out;
    const int n = mControlPoints.size();
    if (n < 2)
        return out;
    const QVector<int> lines = controlLinePositions(n);
    addPoints(out, bracketing(lines, row, row), bracketing(lines, column, column));
    return out;
}

// Names the control points to blame for a failed computation, from the most direct evidence to the
// vaguest: bad points themselves, then the spot the record reports, then the whole grid. The first
// stage that finds something ends the search.
QList<QPoint> CustomWarpData::pointsToMove() const
{
    QList<QPoint> out;
    const int n = mControlPoints.size();
    // First the control points themselves: not numbers, or out of order
    // along their row or column.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < mControlPoints[r].size(); ++c) {
            const QPointF p = mControlPoints[r][c];
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                addPoints(out, {r}, {c});
            // The comparison is negated so that a NaN counts as out of order too. Neighbours must
            // be at least 1e-6 apart: two points both at x = 100 differ by 0, so both are listed.
            if (c + 1 < mControlPoints[r].size() && !(mControlPoints[r][c + 1].x() - p.x() >= 1e-6))
                addPoints(out, {r}, {c, c + 1});
            if (r + 1 < n && c < mControlPoints[r + 1].size() && !(mControlPoints[r + 1][c].y() - p.y() >= 1e-6))
                addPoints(out, {r, r + 1}, {c});
        }
    if (!out.isEmpty() || n < 2)
        return out;
    // Then where the node table or the warp table failed, on the 33 x 33
    // node table, back to the control lines around it.
    const QVector<int> lines = controlLinePositions(n);
    const WarpGridRecord::Failure &f = mRecord.lastFailure();
    // The pixel distance between two nodes, for example 1920 / 32 = 60. The fallback of 1 keeps
    // the divisions below from dividing by zero.
    const double nodeW = PM_PHW > 0 ? PM_PHW / 32.0 : 1.0;
    const double nodeH = PM_PVW > 0 ? PM_PVW / 32.0 : 1.0;
    const int first = std::max(0, f.first);
    if (mLastWarpError) {
        switch (f.kind) {
        // The failure lies on one node row, between the nodes first and first + 1, so the control
        // lines around that short piece are taken.
        case WarpGridRecord::Failure::Row:
            addPoints(out, bracketing(lines, f.line, f.line), bracketing(lines, first, first + 1));
            break;
        case WarpGridRecord::Failure::Column:
            addPoints(out, bracketing(lines, first, first + 1), bracketing(lines, f.line, f.line));
            break;
        // Two neighbouring node rows cross at a pixel position along x. At 150 with nodes 60
        // apart, 150 / 60 = 2.5, so the control columns around nodes 2 to 3 are taken.
        // ColumnsCross does the same along y.
        case WarpGridRecord::Failure::RowsCross:
            addPoints(out, bracketing(lines, first, first + 1),
                      bracketing(lines, std::floor(f.at / nodeW), std::ceil(f.at / nodeW)));
            break;
        case WarpGridRecord::Failure::ColumnsCross:
            addPoints(out, bracketing(lines, std::floor(f.at / nodeH), std::ceil(f.at / nodeH)),
                      bracketing(lines, first, first + 1));
            break;
        default:
            break;
        }
    }
    if (out.isEmpty()) {
        // The node table could not be filled: every control point counts.
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < mControlPoints[r].size(); ++c)
                out.append(QPoint(c, r));
    }
    return out;
}
