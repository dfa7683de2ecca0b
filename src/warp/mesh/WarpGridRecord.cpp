/*
 * Computes, for each pitch-spaced output node, the regular position that the displaced control
 * points move there, and stores it in integer tables. The control grid size must be set before
 * setup, which derives the regular positions from it, and calcWpTable needs both. That method fits
 * curves through the rows and columns of control points, finds where they cross each table column
 * and row, and splines the way back to the regular positions. If a spline is refused, it stops and
 * records the place in mFailure.
 */
#include "warp/mesh/WarpGridRecord.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

#include "warp/mesh/NaturalSpline.h"

WarpGridRecord::WarpGridRecord()
    : xTable(129, std::vector<int>(78, 0)), yTable(129, std::vector<int>(78, 0))
{
}

void WarpGridRecord::setControlGridSize(int columns, int rows)
{
    mControlColumns = columns;
    mControlRows = rows;
    mLargestControl = std::max(columns, rows);
}

void WarpGridRecord::setup(int width, int height, int pitch)
{
    const bool otherPanel = mSetUp && (width != mWidth || height != mHeight || pitch != mPitch);
    mSetUp = true;
    mWidth = width;
    mHeight = height;
    mPitch = pitch;
    mDctType = pitch == 16 ? 4 : 5;
    // Rounds up so that a partial cell at the edge still counts: a height of 1080 at pitch 16
    // gives 68.
    mHorizontalNodes = pitch > 0 ? (width + pitch - 1) / pitch : 0;
    mVerticalNodes = pitch > 0 ? (height + pitch - 1) / pitch : 0;
    qDebug().noquote() << "PS_WP_HW_GRD = " << mHorizontalNodes << ", PS_WP_VW_GRD = " << mVerticalNodes;
    // Entries beyond the new node counts would otherwise keep values of the previous panel, since
    // calcWpTable only writes up to those counts.
    if (otherPanel)
        for (int g = 0; g < maxWarpColumns(); ++g)
            for (int i = 0; i < maxWarpRows(); ++i)
                if (g > mHorizontalNodes || i > mVerticalNodes)
                    xTable[g][i] = yTable[g][i] = 0;
    mColumnPositions.clear();
    mRowPositions.clear();
    // Regular positions in panel pixels: three columns on a width of 1920 give 0, 960 and 1920.
    for (int k = 0; k < mControlColumns; ++k)
        mColumnPositions.append(mControlColumns > 1 ? float(double(k * width) / double(mControlColumns - 1)) : 0.0f);
    for (int j = 0; j < mControlRows; ++j)
        mRowPositions.append(mControlRows > 1 ? float(double(j * height) / double(mControlRows - 1)) : 0.0f);
}

bool WarpGridRecord::buildSpline(const float *x, const float *y, int n, int mode, std::vector<Segment> &out) const
{
    out.clear();
    if (n < 3 || n > mLargestControl)
        return false;
    for (int k = 0; k < n; ++k)
        if (!std::isfinite(x[k]) || !std::isfinite(y[k]))
            return false;
    // Knots must rise by at least 1e-6. This also keeps the divisions by h below well-defined.
    for (int k = 0; k + 1 < n; ++k) {
        const double h = double(x[k + 1]) - double(x[k]);
        if (h < 1e-6)
            return false;
    }
    // One entry more than there are knots: entry k covers the stretch from knot k - 1 to knot k,
    // entry 0 everything before the first knot and entry n everything from the last knot on. Mode
    // 1 joins the knots with straight lines, other modes use the natural cubic.
    out.resize(size_t(n) + 1);
    if (mode == 1) {
        for (int k = 0; k + 1 < n; ++k) {
            const double h = double(x[k + 1]) - double(x[k]);
            out[k + 1] = {0.0f, 0.0f, float((double(y[k + 1]) - y[k]) / h), y[k]};
        }
        out[0] = {0.0f, 0.0f, out[1].c, y[0]};
        out[n] = {0.0f, 0.0f, out[n - 1].c, y[n - 1]};
        return true;
    }
    std::vector<double> xd(x, x + n), yd(y, y + n), gamma;
    naturalSplineGammas(xd.data(), yd.data(), n, 0.0, gamma);
    for (int k = 1; k <= n - 1; ++k) {
        const SplineSegment s = naturalSplineSegment(xd.data(), yd.data(), gamma, k - 1);
        out[k] = {float(s.d), float(s.c), float(s.b), y[k - 1]};
    }
    const double hLast = xd[n - 1] - xd[n - 2];
    out[0] = {0.0f, 0.0f, out[1].c, y[0]};
    // The curvature is zero at the last knot, so 3 d h² equals -c h in the segment's own
    // coefficients and the end slope b + 2 c h + 3 d h² shrinks to b + c h. Beyond the knot the
    // curve continues straight with that slope.
    out[n] = {0.0f, 0.0f, float(double(out[n - 1].b) * hLast + out[n - 1].c), y[n - 1]};
    return true;
}

float WarpGridRecord::evalSpline(const float *x, int n, const std::vector<Segment> &seg, float v)
{
    int k = 0;
    double t = 0.0;
    if (v < x[0]) {
        k = 0;
        t = double(v) - x[0];
    } else {
        // Starts from the stretch after the last knot and takes the first knot above v instead, if
        // there is one. With knots 0, 960 and 1920, v = 1000 gives entry 2 and t = 40.
        k = n;
        for (int i = 1; i < n; ++i) {
            if (x[i] > v) {
                k = i;
                break;
            }
        }
        t = double(v) - x[k - 1];
    }
    const Segment &s = seg[k];
    return float(((double(s.a) * t + s.b) * t + s.c) * t + s.d);
}

namespace {
// The first k whose knots k and k + 1 are not at least 1e-6 apart (or not
// numbers); -1 when the knots run strictly upwards.
int firstNotIncreasing(const float *x, int n)
{
    // Uses the same minimum distance as buildSpline, so the index names the pair that made it
    // refuse. If the values were at fault and not the knots, the result is -1.
    for (int k = 0; k + 1 < n; ++k)
        if (!std::isfinite(x[k]) || !std::isfinite(x[k + 1]) || !(double(x[k + 1]) - double(x[k]) >= 1e-6))
            return k;
    return -1;
}
} // namespace

int WarpGridRecord::calcWpTable(const ControlPoints &P, int mode)
{
    const int C = std::min(mControlColumns, maxControl);
    const int R = std::min(mControlRows, maxControl);
    mFailure = Failure();
    auto fail = [this](Failure::Kind kind, int line, int first, float at) {
        mFailure.kind = kind;
        mFailure.line = line;
        mFailure.first = first;
        mFailure.at = at;
        return SplineFailed;
    };
    if (C < 3 || R < 3 || mColumnPositions.size() < C || mRowPositions.size() < R)
        return fail(Failure::GridSize, -1, -1, 0.0f);
    // Node spacing: the pitch itself (2^type for the pitches 16 and 32).
    const int S = mPitch;
    const float lowX = float(-12 * mPitch), highX = float(mWidth + 12 * mPitch);
    const float lowY = float(-12 * mPitch), highY = float(mHeight + 12 * mPitch);
    // Node counts of a large panel can exceed the table storage, hence the cap.
    const int lastG = std::min(mHorizontalNodes, maxWarpColumns() - 1);
    const int lastI = std::min(mVerticalNodes, maxWarpRows() - 1);

    std::vector<std::vector<float>> rowKnotX(R), rowKnotY(R), colKnotY(C), colKnotX(C);
    std::vector<std::vector<Segment>> rowCurve(R), colCurve(C);
    for (int r = 0; r < R; ++r) {
        for (int c = 0; c < C; ++c) {
            rowKnotX[r].push_back(P[c][r].x);
            rowKnotY[r].push_back(P[c][r].y);
        }
        if (!buildSpline(rowKnotX[r].data(), rowKnotY[r].data(), C, mode, rowCurve[r]))
            return fail(Failure::Row, r, firstNotIncreasing(rowKnotX[r].data(), C), 0.0f);
    }
    for (int c = 0; c < C; ++c) {
        for (int r = 0; r < R; ++r) {
            colKnotY[c].push_back(P[c][r].y);
            colKnotX[c].push_back(P[c][r].x);
        }
        if (!buildSpline(colKnotY[c].data(), colKnotX[c].data(), R, mode, colCurve[c]))
            return fail(Failure::Column, c, firstNotIncreasing(colKnotY[c].data(), R), 0.0f);
    }

    // Vertical inverses, one per table column.
    std::vector<std::vector<float>> vKnots(size_t(lastG) + 1);
    std::vector<std::vector<Segment>> vInverse(size_t(lastG) + 1);
    std::vector<float> values(std::max(R, C));
    for (int g = 0; g <= lastG; ++g) {
        const float X = float(g * S);
        vKnots[g].resize(R);
        for (int r = 0; r < R; ++r) {
            // Height at which the displaced row r crosses the vertical line x = X. These heights
            // become the knots of the inverse and must rise from row to row.
            const float w = evalSpline(rowKnotX[r].data(), C, rowCurve[r], X);
            vKnots[g][r] = w;
            // The spline carries the difference to the regular position, so an undisplaced grid
            // gives zero everywhere and the table is the identity. A row belonging at 540 but
            // displayed at 550 gives -10, which takes output 550 back to 540.
            values[r] = mRowPositions[r] - w;
        }
        // The inverse is cubic (mode 0) even when the rows and columns were joined with straight
        // lines.
        if (!buildSpline(vKnots[g].data(), values.data(), R, 0, vInverse[g]))
            return fail(Failure::RowsCross, -1, firstNotIncreasing(vKnots[g].data(), R), X);
    }

    std::vector<float> hKnots(C);
    std::vector<Segment> hInverse;
    for (int i = 0; i <= lastI; ++i) {
        const float Y = float(i * S);
        for (int c = 0; c < C; ++c) {
            // The same step for columns: where the displaced column c crosses the horizontal line
            // y = Y.
            const float u = evalSpline(colKnotY[c].data(), R, colCurve[c], Y);
            hKnots[c] = u;
            values[c] = mColumnPositions[c] - u;
        }
        if (!buildSpline(hKnots.data(), values.data(), C, 0, hInverse))
            return fail(Failure::ColumnsCross, -1, firstNotIncreasing(hKnots.data(), C), Y);
        for (int g = 0; g <= lastG; ++g) {
            const float X = float(g * S);
            float xs = X + evalSpline(hKnots.data(), C, hInverse, X);
            float ys = Y + evalSpline(vKnots[g].data(), R, vInverse[g], Y);
            // Positions may lie up to 12 pitches outside the panel: -192 to 2112 for a width of
            // 1920 at pitch 16.
            xs = std::clamp(xs, lowX, highX);
            ys = std::clamp(ys, lowY, highY);
            // The tables hold eighths of a pixel: 100.3 gives 802.9 and is stored as 802.
            xTable[g][i] = int(std::trunc(8.0f * xs + 0.5f));
            yTable[g][i] = int(std::trunc(8.0f * ys + 0.5f));
        }
    }
    return Ok;
}
