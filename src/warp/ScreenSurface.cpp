/*
 * Turns a coarse grid of control points into a dense mesh of surface nodes and the quads that draw
 * it. rebuild runs the whole chain: updateControlGrid places the control vertices and shifts them
 * by the MeshGrid offsets, buildLines samples lines through the control rows and columns, and
 * rebuildNodes writes those lines into the node planes and interpolates the cells between them.
 * The stages share state through members, so a change of grid or node counts needs the chain run
 * again from its start. View x runs from -1 to 1, and y points up with row 0 at the top.
 */
#include "warp/ScreenSurface.h"

#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/NaturalSpline.h"

#include <QtGlobal>

#include <cmath>

namespace {

// Pixels per node cell until setScreenDimension passes another pitch.
constexpr int defaultPitch = 16;

// Linear interpolation weight of value v between a and b; `fallback` when the
// two ends coincide (a degenerate segment would otherwise divide by zero).
double ratio(double v, double a, double b, double fallback)
{
    const double d = b - a;
    return d == 0.0 ? fallback : (v - a) / d;
}

// Two equal neighbours fail the test, which sends sampleLine to its linear branch instead of
// putting a spline over a segment of zero length.
bool strictlyMonotone(const QVector<float> &k)
{
    if (k.size() < 2)
        return true;
    const bool rising = k.last() > k.first();
    for (int i = 1; i < k.size(); ++i) {
        if (rising ? !(k[i] > k[i - 1]) : !(k[i] < k[i - 1]))
            return false;
    }
    return true;
}

// Walks the parameter t from the first knot to the last in m equal float
// steps and hands each sample's segment index i and parameter t to `sample`.
// The index advances at most once per sample, when t has reached the next
// knot (descending knots compare the other way round).
template<typename Sample>
void walkKnots(const QVector<float> &k, int m, Sample sample)
{
    const int n = k.size();
    const bool descending = k.last() < k.first();
    const float step = (k[n - 1] - k[0]) / float(m);
    float t = k[0];
    // Starting at -1 lets the first sample, which lies on k[0], step the index to 0. Knots -1, 0,
    // 1 with m = 4 give t = -1, -0.5, 0, 0.5, 1 and indices 0, 0, 1, 1, 2.
    int i = -1;
    for (int s = 0; s <= m; ++s) {
        if (i < n - 1 && (descending ? t <= k[i + 1] : t >= k[i + 1]))
            ++i;
        sample(qMax(i, 0), t);
        // Repeated float addition may leave the final t just short of the last knot; the index
        // then stays on the last real segment, which ends at nearly the same point.
        t += step;
    }
}

// Value of the line through (k[i], p[i]) at parameter t on segment i; the last
// index holds the last value. A segment of zero parameter length is flat.
double linearAt(const QVector<float> &k, const QVector<float> &p, int i, float t)
{
    const int n = k.size();
    if (i >= n - 1)
        return p[n - 1];
    const double h = double(k[i + 1]) - double(k[i]);
    const double slope = h == 0.0 ? 0.0 : (double(p[i + 1]) - double(p[i])) / h;
    return double(p[i]) + slope * (double(t) - double(k[i]));
}

// Natural cubic spline through (k[i], p[i]), evaluated per segment.
class Spline
{
public:
    Spline(const QVector<float> &k, const QVector<float> &p) : mN(k.size())
    {
        for (int i = 0; i < mN; ++i) {
            mK.push_back(k[i]);
            mP.push_back(p[i]);
        }
        std::vector<double> gamma;
        naturalSplineGammas(mK.data(), mP.data(), mN, 0.0, gamma);
        for (int i = 0; i + 1 < mN; ++i)
            mSeg.push_back(naturalSplineSegment(mK.data(), mP.data(), gamma, i));
        // Past the last knot the curve goes on straight.
        SplineSegment last;
        if (mN >= 2) {
            const SplineSegment &prev = mSeg.back();
            // With h the segment length, a natural end has 2c + 6dh = 0, so the end slope b + 2ch
            // + 3dh^2 reduces to b + ch.
            last.b = prev.b + prev.c * (mK[size_t(mN - 1)] - mK[size_t(mN - 2)]);
        }
        mSeg.push_back(last);
    }

    double at(int i, float t) const
    {
        const int s = qMin(i, mN - 1);
        const SplineSegment &g = mSeg[size_t(s)];
        const double e = double(t) - mK[size_t(s)];
        return mP[size_t(s)] + g.b * e + g.c * e * e + g.d * e * e * e;
    }

private:
    int mN;
    std::vector<double> mK, mP;
    // One entry per knot, the mN - 1 cubics and the straight tail, so the index walkKnots hands
    // over at the last knot is valid here too.
    std::vector<SplineSegment> mSeg;
};

} // namespace

// The node planes are allocated once at full size, so later changes of the node counts need no
// resizing. The other planes copy mFlatX, which therefore has to be declared before them in the
// class.
ScreenSurface::ScreenSurface(int screenType, int width, int height, MeshGrid *grid)
    : mFlatX(size_t(planeColumns) * planeRows, 0.0f), mFlatY(mFlatX), mFlatZ(mFlatX), mSurfaceX(mFlatX),
      mSurfaceY(mFlatX), mSurfaceZ(mFlatX), mScreenType(screenType), mWidth(width), mHeight(height),
      mMeshGrid(grid)
{
    setNodeCounts(width / defaultPitch, height / defaultPitch);
    updateViewBounds();
}

// A pitch of zero or less keeps the node counts and changes only the size and aspect. The mesh
// itself stays as it was until rebuild runs.
void ScreenSurface::setScreenDimension(int width, int height, int pitch)
{
    mWidth = width;
    mHeight = height;
    if (pitch > 0)
        setNodeCounts(width / pitch, height / pitch);
    updateViewBounds();
}

// The counts are cells, so node indices run from 0 up to and including the count. 1920 x 1080 at
// pitch 16 asks for 120 x 67, the half cell left over being dropped. The grid-to-node maps and
// sampled lines still refer to the old counts until they are rebuilt.
void ScreenSurface::setNodeCounts(int cols, int rows)
{
    // The planes hold at most 256 x 160 nodes; a node grid needs one cell.
    mNodeCols = qBound(1, cols, maxNodeCols);
    mNodeRows = qBound(1, rows, maxNodeRows);
}

void ScreenSurface::updateViewBounds()
{
    // An empty size falls back to a square view, which keeps the divisions by mAspect finite. For
    // 1920 x 1080 the view height is 1.125 and the bottom edge lies at -0.5625.
    mAspect = (mWidth > 0 && mHeight > 0) ? float(mWidth) / float(mHeight) : 1.0f;
    mViewLeft = -1.0;
    mViewWidth = 2.0;
    mViewHeight = 2.0 / mAspect;
    mViewBottom = -(2.0 / mAspect) * 0.5;
}

QVector3D ScreenSurface::flatNode(int j, int i) const
{
    const size_t p = size_t(planeIndex(j, i));
    return QVector3D(mFlatX[p], mFlatY[p], mFlatZ[p]);
}

QVector3D ScreenSurface::surfaceNode(int j, int i) const
{
    const size_t p = size_t(planeIndex(j, i));
    return QVector3D(mSurfaceX[p], mSurfaceY[p], mSurfaceZ[p]);
}

void ScreenSurface::resetFlatNodes()
{
    for (int i = 0; i <= mNodeRows; ++i) {
        for (int j = 0; j <= mNodeCols; ++j) {
            const size_t p = size_t(planeIndex(j, i));
            mFlatX[p] = float(float(mViewLeft) + mViewWidth * j / mNodeCols);
            mFlatY[p] = float(float(mViewBottom + mViewHeight) - mViewHeight * i / mNodeRows);
            mFlatZ[p] = 1.0f;
        }
    }
}

void ScreenSurface::mapGridRows()
{
    // Five grid rows over 67 node rows give a step of 16.75 and the nodes 0, 17, 34, 51, 67. The
    // qMin below catches a product that rounding pushes just past the last node. A grid denser
    // than the nodes maps neighbouring rows to the same node, which fillCell allows for.
    const float step = float(mNodeRows) / float(mGridRows - 1);
    mGridRowNodes.clear();
    for (int k = 0; k < mGridRows; ++k)
        mGridRowNodes.append(qMin(int(std::ceil(float(k) * step)), mNodeRows));
}

void ScreenSurface::mapGridColumns()
{
    const float step = float(mNodeCols) / float(mGridCols - 1);
    mGridColNodes.clear();
    for (int k = 0; k < mGridCols; ++k)
        mGridColNodes.append(qMin(int(std::ceil(float(k) * step)), mNodeCols));
}

void ScreenSurface::updateControlGrid(int cols, int rows)
{
    mGridCols = qBound(minGrid, cols, maxGrid);
    mGridRows = qBound(minGrid, rows, maxGrid);
    mFlatVertices.clear();
    mControlVertices.clear();
    mGridRowNodes.clear();
    mGridColNodes.clear();

    const float left = float(mViewLeft);
    const float top = float(mViewBottom + mViewHeight);
    const float xStep = (float(mViewLeft + mViewWidth) - left) / float(mNodeCols);
    const float yStep = (top - float(mViewBottom)) / float(mNodeRows);
    const float uStep = 1.0f / float(mNodeCols);
    const float vStep = 1.0f / float(mNodeRows);

    // The vertex loop reads both maps, so they have to be filled for the new grid size first.
    mapGridRows();
    mapGridColumns();
    resetFlatNodes();

    for (int r = 0; r < mGridRows; ++r) {
        for (int c = 0; c < mGridCols; ++c) {
            // Control vertices start exactly on mesh nodes rather than at even spacing, so that
            // each sampled line belongs to one whole node row or column.
            const int n = mGridColNodes[c];
            const int m = mGridRowNodes[r];
            SurfaceVertex v;
            v.x = float(n) * xStep + left;
            v.y = top - float(m) * yStep;
            v.z = 1.0f;
            v.u = float(n) * uStep;
            v.v = float(m) * vStep;
            // Stored before the offset goes in, because updateKnots needs the unmoved positions.
            mFlatVertices.append(v);
            if (!mLocked && mMeshGrid) {
                const QVector2D o = mMeshGrid->offsetAt(r, c);
                // Offsets are fractions of the view: 1 moves a point by the full width 2 or the
                // full height 2 / mAspect. Positive y moves down, hence the minus; at aspect 2 an
                // offset of (0.1, 0.1) changes x by +0.2 and y by -0.1. The texture coordinates
                // stay put.
                v.x = float(v.x + 2.0 * o.x());
                v.y = float(v.y - (2.0 / mAspect) * o.y());
            }
            mControlVertices.append(v);
        }
    }
}

// Knots come from the flat vertices, so moving control points cannot disturb their order. Column
// knots rise with x while row knots fall with y, which is why walkKnots handles both directions.
void ScreenSurface::updateKnots()
{
    mColumnKnots.clear();
    mRowKnots.clear();
    for (int c = 0; c < mGridCols; ++c)
        mColumnKnots.append(mFlatVertices[c].x);
    for (int r = 0; r < mGridRows; ++r)
        mRowKnots.append(mFlatVertices[r * mGridCols].y);
}

namespace {

// Samples one control line. `primary` is the coordinate that runs with the
// knots (x along a row, y along a column), `secondary` the other one.
ScreenSurface::Line sampleLine(const QVector<float> &knots, const QVector<float> &px, const QVector<float> &py,
                               const QVector<float> &pz, int m, bool curved, bool alongRow)
{
    ScreenSurface::Line line;
    line.reserve(m + 1);
    if (curved && strictlyMonotone(knots)) {
        const Spline sx(knots, px), sy(knots, py), sz(knots, pz);
        walkKnots(knots, m, [&](int i, float t) {
            line.append(QVector3D(float(sx.at(i, t)), float(sy.at(i, t)), float(sz.at(i, t))));
        });
        return line;
    }
    // Straight lines, and curved ones whose knots coincide, are interpolated segment by segment
    // from here on.
    const QVector<float> &primary = alongRow ? px : py;
    const QVector<float> &secondary = alongRow ? py : px;
    const int n = knots.size();
    walkKnots(knots, m, [&](int i, float t) {
        const double p = linearAt(knots, primary, i, t);
        double q = secondary[n - 1];
        if (i < n - 1) {
            // The secondary coordinate follows the primary one on the same
            // segment; where the segment does not move in the primary
            // direction it follows the parameter instead.
            const double f = ratio(t, knots[i], knots[i + 1], 0.0);
            const double w = ratio(p, primary[i], primary[i + 1], f);
            q = double(secondary[i]) + (double(secondary[i + 1]) - double(secondary[i])) * w;
        }
        // Without curvature the z of the control points is ignored and the line stays in the plane
        // z = 1.
        const double z = curved ? linearAt(knots, pz, i, t) : 1.0;
        line.append(alongRow ? QVector3D(float(p), float(q), float(z)) : QVector3D(float(q), float(p), float(z)));
    });
    return line;
}

} // namespace

// Control vertices are stored row by row. The result has mNodeCols + 1 points, one for each node
// along the row, which rebuildNodes relies on when it copies by index.
ScreenSurface::Line ScreenSurface::sampleRow(int r, bool curved) const
{
    QVector<float> px, py, pz;
    for (int c = 0; c < mGridCols; ++c) {
        const SurfaceVertex &v = mControlVertices[r * mGridCols + c];
        px << v.x;
        py << v.y;
        pz << v.z;
    }
    return sampleLine(mColumnKnots, px, py, pz, mNodeCols, curved, true);
}

ScreenSurface::Line ScreenSurface::sampleColumn(int c, bool curved) const
{
    QVector<float> px, py, pz;
    for (int r = 0; r < mGridRows; ++r) {
        const SurfaceVertex &v = mControlVertices[r * mGridCols + c];
        px << v.x;
        py << v.y;
        pz << v.z;
    }
    return sampleLine(mRowKnots, px, py, pz, mNodeRows, curved, false);
}

// The line builders leave the surface nodes alone; a new shape reaches the mesh when rebuildNodes
// runs.
void ScreenSurface::buildFlatLines() { buildLines(false); }

void ScreenSurface::buildCurveLines() { buildLines(true); }

void ScreenSurface::buildLines() { buildLines(isCurved()); }

void ScreenSurface::buildLines(bool curved)
{
    mAllLines.clear();
    mRowLines.clear();
    mColumnLines.clear();
    if (mGridCols < minGrid || mGridRows < minGrid)
        return;
    // Sampling takes its parameters from the knots, so they must match the current control grid
    // first.
    updateKnots();
    const Line top = sampleRow(0, curved);
    const Line bottom = sampleRow(mGridRows - 1, curved);
    const Line left = sampleColumn(0, curved);
    const Line right = sampleColumn(mGridCols - 1, curved);
    // mAllLines starts with the four outer edges, followed by the inner rows and inner columns.
    // mRowLines and mColumnLines are kept in grid order instead, which is why bottom and right are
    // appended to them last.
    mAllLines << top << bottom << left << right;
    mRowLines << top;
    mColumnLines << left;
    for (int r = 1; r <= mGridRows - 2; ++r) {
        const Line l = sampleRow(r, curved);
        mRowLines << l;
        mAllLines << l;
    }
    for (int c = 1; c <= mGridCols - 2; ++c) {
        const Line l = sampleColumn(c, curved);
        mColumnLines << l;
        mAllLines << l;
    }
    mRowLines << bottom;
    mColumnLines << right;
}

void ScreenSurface::rebuildNodes()
{
    // Lines that do not match the current grid size leave the previous nodes and quads in place.
    if (mRowLines.size() != mGridRows || mColumnLines.size() != mGridCols)
        return;
    for (int r = 0; r < mGridRows; ++r) {
        const Line &line = mRowLines[r];
        const int i = mGridRowNodes[r];
        for (int j = 0; j <= mNodeCols && j < line.size(); ++j) {
            sx(j, i) = line[j].x();
            sy(j, i) = line[j].y();
            sz(j, i) = line[j].z();
        }
    }
    // Columns are written after rows, so where the two cross the column's sample is the one kept.
    for (int c = 0; c < mGridCols; ++c) {
        const Line &line = mColumnLines[c];
        const int j = mGridColNodes[c];
        for (int i = 0; i <= mNodeRows && i < line.size(); ++i) {
            sx(j, i) = line[i].x();
            sy(j, i) = line[i].y();
            sz(j, i) = line[i].z();
        }
    }
    // Cells come after all lines are in the planes, since each one is interpolated from its four
    // sides.
    for (int c = 0; c <= mGridCols - 2; ++c)
        for (int r = 0; r <= mGridRows - 2; ++r)
            fillCell(c, r);
    buildNodeQuads();
    mDrawVertices.clear();
    mDrawVertices.reserve(mNodeQuads.size() * 4);
    for (const NodeQuad &q : qAsConst(mNodeQuads))
        for (const SurfaceVertex &v : q)
            mDrawVertices.append(v);
}

// Fills a cell from its four border lines. Interior nodes are written but never read, so working
// in place is possible. Where two grid lines share a node the cell has no extent in that
// direction, and the fraction is set to 0 instead of dividing by zero.
void ScreenSurface::fillCell(int c, int r)
{
    const int r0 = mGridRowNodes[r], r1 = mGridRowNodes[r + 1];
    const int c0 = mGridColNodes[c], c1 = mGridColNodes[c + 1];
    for (int k = r0; k <= r1; ++k) {
        const double fk = r1 == r0 ? 0.0 : double(k - r0) / double(r1 - r0);
        for (int j = c0; j <= c1; ++j) {
            const double fj = c1 == c0 ? 0.0 : double(j - c0) / double(c1 - c0);

            // A cell side whose ends coincide spreads its nodes evenly.
            const double sTop = std::fabs(ratio(sx(j, r0), sx(c0, r0), sx(c1, r0), fj));
            const double sBottom = std::fabs(ratio(sx(j, r1), sx(c0, r1), sx(c1, r1), fj));
            // The position along the top and bottom sides is blended by depth in the cell, then
            // applied between the left and right borders. With sTop 0.2, sBottom 0.4 and fk 0.5, x
            // lies 0.3 of the way across.
            const double x = sx(c0, k) + (double(sx(c1, k)) - sx(c0, k)) * (sTop + (sBottom - sTop) * fk);

            const double tLeft = std::fabs(ratio(sy(c0, k), sy(c0, r0), sy(c0, r1), fk));
            const double tRight = std::fabs(ratio(sy(c1, k), sy(c1, r0), sy(c1, r1), fk));
            // The same scheme turned by a quarter: fractions down the left and right sides are
            // blended across the cell and applied between its top and bottom borders.
            const double y = sy(j, r0) + (double(sy(j, r1)) - sy(j, r0)) * (tLeft + (tRight - tLeft) * fj);

            // On a flat mesh the z values coincide, both ratios fall back to 0 and z stays at 1.
            const double zTop = std::fabs(ratio(sz(j, r0), sz(c0, r0), sz(c1, r0), 0.0));
            const double zBottom = std::fabs(ratio(sz(j, r1), sz(c0, r1), sz(c1, r1), 0.0));
            const double z = sz(c0, k) + (double(sz(c1, k)) - sz(c0, k)) * (zTop + (zBottom - zTop) * fk);

            sx(j, k) = float(x);
            sy(j, k) = float(y);
            sz(j, k) = float(z);
        }
    }
}

void ScreenSurface::buildNodeQuads()
{
    mNodeQuads.clear();
    mNodeQuads.reserve(mNodeCols * mNodeRows);
    const auto vertex = [this](int j, int i) {
        SurfaceVertex v;
        const size_t p = size_t(planeIndex(j, i));
        v.x = mSurfaceX[p];
        v.y = mSurfaceY[p];
        v.z = mSurfaceZ[p];
        // Texture coordinates follow the node index and not the moved position, so the picture is
        // stretched along with the surface.
        v.u = float(j) / float(mNodeCols);
        v.v = float(i) / float(mNodeRows);
        return v;
    };
    // k is the lower node row of the quad. Corners go top left, bottom left, bottom right, top
    // right, which is counterclockwise on the flat mesh with y pointing up.
    for (int k = 1; k <= mNodeRows; ++k)
        for (int j = 0; j < mNodeCols; ++j)
            mNodeQuads.append(NodeQuad{vertex(j, k - 1), vertex(j, k), vertex(j + 1, k), vertex(j + 1, k - 1)});
}

// The cell quads depend on the grid counts alone, so moving control points does not change them.
void ScreenSurface::buildCellQuads() { mCellQuads = controlCellQuads(mGridCols, mGridRows); }

void ScreenSurface::rebuild(int cols, int rows)
{
    updateControlGrid(cols, rows);
    buildLines();
    rebuildNodes();
    buildCellQuads();
}
