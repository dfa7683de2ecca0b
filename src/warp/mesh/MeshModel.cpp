/*
 * Builds a dense surface from the control nodes of a grid and inverts it into a warp table. The
 * nodes, displaced by the grid's corrections and transform, are joined into row and column curves;
 * these are written into planes 2 to 4 and the cells between them are filled in. The table is then
 * computed from planes 2 and 3. The order of calls matters: screen dimension, grid size, surface,
 * table, because each step reads what the one before left in the members and none of them triggers
 * the next.
 */
#include "warp/mesh/MeshModel.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/NaturalSpline.h"
#include "warp/mesh/WarpInversion.h"

QSharedPointer<QVector<int>> makeIndexQuad(int a, int b, int c, int d)
{
    return QSharedPointer<QVector<int>>::create(QVector<int>{a, b, c, d});
}

// Node indices are row-major, so one row down adds the column count: 3 columns and 2 rows give {0,
// 1, 4, 3} and {1, 2, 5, 4}. Fewer than two columns or rows give an empty list.
QVector<QSharedPointer<QVector<int>>> controlCellQuads(int columns, int rows)
{
    QVector<QSharedPointer<QVector<int>>> quads;
    for (int i = 0; i <= columns - 2; ++i)
        for (int j = 0; j <= rows - 2; ++j)
            quads.append(makeIndexQuad(i + columns * j, i + 1 + columns * j, i + 1 + columns * (j + 1),
                                       i + columns * (j + 1)));
    return quads;
}

MeshModel::MeshModel(ScreenType screenType, int width, int height, MeshGrid *grid)
    : mLatticeWidth(width), mLatticeHeight(height), mGrid(grid), mWidth(width), mHeight(height),
      mScreenType(static_cast<int>(screenType))
{
    // The planes get their full storage once, whatever the panel size, so the column stride in
    // planeIndex stays the same when the screen dimension changes later.
    for (auto &p : mPlanes)
        p.assign(size_t(latticeColumns) * latticeRows, 0.0f);
    mTableX.assign(size_t(tableColumns) * tableRows, 0.0f);
    mTableY.assign(size_t(tableColumns) * tableRows, 0.0f);
    mPitch = 16;
    mNx = width / mPitch;
    mNy = height / mPitch;
    mHalfWidth = int(width * 0.5);
    updatePositions33();
}

MeshModel::~MeshModel() = default;

void MeshModel::setScreenDimension(int width, int height, int pitch, int dctFlag, int dctType)
{
    mLatticeWidth = mWidth = width;
    mLatticeHeight = mHeight = height;
    // A pitch of zero or less falls back to 16, which keeps the divisions below valid.
    mPitch = pitch > 0 ? pitch : 16;
    mDctFlag = dctFlag;
    mDctType = dctType;
    // Whole pitches only: a height of 1080 at pitch 16 gives 67 lattice steps, not 67.5. Control
    // positions and regular nodes derive from these counts, so the grid size has to be set again
    // after a change here.
    mNx = width / mPitch;
    mNy = height / mPitch;
    mHalfWidth = int(width * 0.5);
    updatePositions33();
}

void MeshModel::updatePositions33()
{
    mColumnPositions33.resize(33);
    mRowPositions33.resize(33);
    for (int k = 0; k <= 32; ++k) {
        // Positions count lattice steps, not pixels: 120 steps over 32 intervals put entry 1 at
        // 3.75. The minimum stops float rounding from passing the last lattice line.
        mColumnPositions33[k] = std::min(float(mNx), float(k) * (float(mNx) * 0.03125f));
        mRowPositions33[k] = std::min(float(mNy), float(k) * (float(mNy) * 0.03125f));
    }
    // Integer division comes before the conversion, so a step is a whole number of pixels: 1080 /
    // 67 gives 16.
    mStepX = mNx > 0 ? float(mWidth / mNx) : 0.0f;
    mStepY = mNy > 0 ? float(mHeight / mNy) : 0.0f;
}

void MeshModel::setGridSize(int columns, int rows)
{
    mColumns = columns;
    mRows = rows;
    mRegularNodes.clear();
    mColumnPositions.clear();
    mRowPositions.clear();
    mStepX = mNx > 0 ? float(mWidth / mNx) : 0.0f;
    mStepY = mNy > 0 ? float(mHeight / mNy) : 0.0f;
    // A single control line sits at position 0.
    const float colSpan = columns > 1 ? float(mNx) / float(columns - 1) : 0.0f;
    const float rowSpan = rows > 1 ? float(mNy) / float(rows - 1) : 0.0f;
    for (int c = 0; c < columns; ++c)
        mColumnPositions.append(std::min(float(mNx), float(c) * colSpan));
    for (int r = 0; r < rows; ++r)
        mRowPositions.append(std::min(float(mNy), float(r) * rowSpan));
    // Row-major order, which regularNode and nodePosition rely on. With 120 lattice steps of 16
    // pixels, three columns sit at steps 0, 60 and 120, that is at x = 0, 960 and 1920.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            mRegularNodes.append(QVector3D(mStepX * mColumnPositions[c], mRowPositions[r] * mStepY, 0.0f));
    if (columns > 1 && rows > 1) {
        mCellQuads = controlCellQuads(columns, rows);
    }
}

QVector3D MeshModel::regularNode(int row, int column) const
{
    // An index outside the list, for instance before a grid size is set, yields the origin instead
    // of an invalid access.
    const int k = row * mColumns + column;
    return (k >= 0 && k < mRegularNodes.size()) ? mRegularNodes[k] : QVector3D();
}

namespace {
QVector3D applyTransform(const QMatrix4x4 &m, float x, float y)
{
    // The point enters with third and fourth components of 1 and is divided by the resulting third
    // one, so the matrix's third row produces the perspective. The identity gives z = 1 and leaves
    // x and y unchanged.
    const QVector4D v = m * QVector4D(x, y, 1.0f, 1.0f);
    return QVector3D(v.x() / v.z(), v.y() / v.z(), v.z());
}
} // namespace

QVector3D MeshModel::nodePositionAt(int row, int column) const
{
    // Corrections are fractions of the panel, so 0.01 on a width of 1920 moves the node 19.2
    // pixels. They are added before the transform and therefore get transformed too. Without a
    // grid the regular position is used with the identity.
    const QVector3D reg = regularNode(row, column);
    const QVector3D corr = mGrid ? mGrid->nodeAt(row, column) : QVector3D();
    const float ox = corr.x() * float(mWidth);
    const float oy = corr.y() * float(mHeight);
    const QMatrix4x4 m = mGrid ? mGrid->transform() : QMatrix4x4();
    return applyTransform(m, reg.x() + ox, reg.y() + oy);
}

QVector3D MeshModel::nodePosition(int index) const
{
    if (mColumns <= 0)
        return QVector3D();
    const int row = index / mColumns;
    const int column = index % mColumns;
    const QVector3D reg = regularNode(row, column);
    const QVector3D corr = mGrid ? mGrid->nodeAt(row, column) : QVector3D();
    // Adding 0.5 and taking the floor rounds halves upwards for negative values too: -2.5 becomes
    // -2. Only the correction is rounded, so the transformed result can still be fractional.
    const float ox = std::floor(corr.x() * float(mWidth) + 0.5f);
    const float oy = std::floor(corr.y() * float(mHeight) + 0.5f);
    const QMatrix4x4 m = mGrid ? mGrid->transform() : QMatrix4x4();
    return applyTransform(m, reg.x() + ox, reg.y() + oy);
}

void MeshModel::computeKnots()
{
    // Knots are the regular node positions cut to whole pixels. They ignore corrections, so they
    // act as the fixed parameter of every curve while the displaced positions are the values.
    mColumnKnots.clear();
    mRowKnots.clear();
    for (int c = 0; c < mColumns; ++c)
        mColumnKnots.append(int(regularNode(0, c).x()));
    for (int r = 0; r < mRows; ++r)
        mRowKnots.append(int(regularNode(r, 0).y()));
}

MeshModel::Curve MeshModel::buildCurve(int line, bool alongRow) const
{
    return mScreenType == 1 ? buildCurvedLine(line, alongRow) : buildFlatLine(line, alongRow);
}

// A row curve runs along the lattice columns (parameter x), a column curve
// along the lattice rows (parameter y).
MeshModel::Curve MeshModel::buildCurvedLine(int line, bool alongRow) const
{
    // Displaced x, y and z are fitted as three separate natural cubics over the same knots and
    // sampled once per pitch. Entries that receive no sample keep the zero vector.
    const QVector<int> &knots = alongRow ? mColumnKnots : mRowKnots;
    const int n = knots.size();
    const int last = alongRow ? mNx : mNy;
    Curve curve(last + 1);
    if (n < 1 || mPitch <= 0)
        return curve;
    std::vector<double> kx(n);
    std::vector<double> v[3];
    for (auto &vv : v)
        vv.resize(n);
    for (int k = 0; k < n; ++k) {
        const QVector3D p = alongRow ? nodePositionAt(line, k) : nodePositionAt(k, line);
        kx[k] = knots[k];
        v[0][k] = p.x();
        v[1][k] = p.y();
        v[2][k] = p.z();
    }
    // Per value: coefficients a, b, c, d of each segment; the last knot holds
    // the end slope and no curvature.
    std::vector<SplineSegment> seg[3];
    for (int i = 0; i < 3; ++i) {
        seg[i].resize(n);
        std::vector<double> gamma;
        // With two knots the gammas stay zero, which reduces the single segment to a straight
        // line.
        if (n >= 3)
            naturalSplineGammas(kx.data(), v[i].data(), n, 0.0, gamma);
        else
            gamma.assign(n, 0.0);
        for (int k = 0; k + 1 < n; ++k)
            seg[i][k] = naturalSplineSegment(kx.data(), v[i].data(), gamma, k);
        if (n >= 2) {
            const double h = kx[n - 1] - kx[n - 2];
            const SplineSegment &p = seg[i][n - 2];
            // Derivative of the last segment at its far end. The c and d of this closing entry
            // stay zero.
            seg[i][n - 1].b = p.b + 2.0 * p.c * h + 3.0 * p.d * h * h;
        }
    }
    const int first = knots.first();
    const int lastKnot = knots.last();
    // The end is rounded up to a full pitch so that the last knot gets a sample even off the
    // raster: a last knot of 1000 at pitch 16 gives 1008, and that sample is evaluated at 1000.
    const int end = int(std::ceil(double(lastKnot) / mPitch)) * mPitch;
    int s = 0;
    for (int g = first; g <= end; g += mPitch) {
        const int param = std::min(g, lastKnot);
        // Moves on by at most one segment per sample, which is enough as long as neighbouring
        // knots are at least one pitch apart.
        if (s + 1 < n && param >= knots[s + 1])
            ++s;
        const double t = (s == n - 1) ? 0.0 : double(param - knots[s]);
        float out[3];
        for (int i = 0; i < 3; ++i) {
            const SplineSegment &c = seg[i][s];
            out[i] = float(v[i][s] + c.b * t + c.c * t * t + c.d * t * t * t);
        }
        const int idx = g / mPitch;
        if (idx >= 0 && idx <= last)
            curve[idx] = QVector3D(out[0], out[1], out[2]);
    }
    return curve;
}

MeshModel::Curve MeshModel::buildFlatLine(int line, bool alongRow) const
{
    // The position along the line is interpolated between the displaced nodes, then the position
    // across it is read from the chord at that point. Row nodes displayed at (0, 0) and (1000, 10)
    // with knots 0 and 960 give (500, 5) for parameter 480.
    const QVector<int> &knots = alongRow ? mColumnKnots : mRowKnots;
    const int n = knots.size();
    const int count = alongRow ? mNx : mNy;
    Curve curve(count + 1);
    if (n < 2 || count <= 0)
        return curve;
    // "a" runs along the line (x of a row, y of a column), "b" across it.
    std::vector<float> a(n), b(n);
    for (int k = 0; k < n; ++k) {
        const QVector3D p = alongRow ? nodePositionAt(line, k) : nodePositionAt(k, line);
        a[k] = alongRow ? p.x() : p.y();
        b[k] = alongRow ? p.y() : p.x();
    }
    const int step = (knots.last() - knots.first()) / count;
    int s = 0;
    for (int k = 0; k <= count; ++k) {
        const int g = knots.first() + k * step;
        // The bound keeps s at n - 2 or below, so the accesses to s + 1 stay inside the arrays.
        if (s + 2 < n && g >= knots[s + 1])
            ++s;
        const int k0 = knots[s];
        const int k1 = knots[s + 1];
        float fa;
        // From the last knot on, the last node's position is taken as it is, with no
        // extrapolation.
        if (g >= knots.last())
            fa = a[n - 1];
        else
            fa = (k1 != k0) ? a[s] + float(g - k0) / float(k1 - k0) * (a[s + 1] - a[s]) : a[s];
        const float da = a[s + 1] - a[s];
        // Two nodes with the same position along the line have no slope; the first node's cross
        // position is used instead of dividing by zero.
        const float fb = (da != 0.0f) ? b[s] + (fa - a[s]) * (b[s + 1] - b[s]) / da : b[s];
        curve[k] = alongRow ? QVector3D(fa, fb, 0.0f) : QVector3D(fb, fa, 0.0f);
    }
    return curve;
}

void MeshModel::rebuildSurface()
{
    mRowCurves.clear();
    mColumnCurves.clear();
    mAllCurves.clear();
    computeKnots();
    if (mColumns < 1 || mRows < 1)
        return;
    mTopCurve = buildCurve(0, true);
    mBottomCurve = buildCurve(mRows - 1, true);
    mLeftCurve = buildCurve(0, false);
    mRightCurve = buildCurve(mColumns - 1, false);
    // The order here is top, bottom, left, right, then the inner rows, then the inner columns. The
    // separate row and column lists are in grid order instead, since their index is used below to
    // look up the control position.
    mAllCurves << mTopCurve << mBottomCurve << mLeftCurve << mRightCurve;

    mRowCurves.append(mTopCurve);
    for (int r = 1; r <= mRows - 2; ++r) {
        mRowCurves.append(buildCurve(r, true));
        mAllCurves.append(mRowCurves.last());
    }
    // With a single row the top and bottom curves are the same line, so it is entered only once.
    if (mRows > 1)
        mRowCurves.append(mBottomCurve);
    mColumnCurves.append(mLeftCurve);
    for (int c = 1; c <= mColumns - 2; ++c) {
        mColumnCurves.append(buildCurve(c, false));
        mAllCurves.append(mColumnCurves.last());
    }
    if (mColumns > 1)
        mColumnCurves.append(mRightCurve);

    // A control line whose position falls between two lattice lines is
    // written into the lattice line before it, moved across by the distance
    // between the two: the surface there then stays the surface at that
    // lattice line (an unmoved grid gives the identity whatever its size).
    for (int r = 0; r < mRowCurves.size(); ++r) {
        const float pos = mRowPositions.value(r);
        const int y = int(pos);
        // With 67 lattice steps and three rows, the middle row sits at 33.5. It is stored in
        // lattice row 33 and, at 16 pixels a step, shifted by -8 pixels.
        const float shift = (float(y) - pos) * mStepY;
        for (int x = 0; x <= mNx && x < mRowCurves[r].size(); ++x) {
            at(2, x, y) = mRowCurves[r][x].x();
            at(3, x, y) = mRowCurves[r][x].y() + shift;
            at(4, x, y) = mRowCurves[r][x].z();
        }
    }
    // Columns are written after rows, so where the two cross the column's value remains.
    for (int c = 0; c < mColumnCurves.size(); ++c) {
        const float pos = mColumnPositions.value(c);
        const int x = int(pos);
        const float shift = (float(x) - pos) * mStepX;
        for (int y = 0; y <= mNy && y < mColumnCurves[c].size(); ++y) {
            at(2, x, y) = mColumnCurves[c][y].x() + shift;
            at(3, x, y) = mColumnCurves[c][y].y();
            at(4, x, y) = mColumnCurves[c][y].z();
        }
    }
    // Filling has to wait until all curves are in the planes, because each cell is computed from
    // its four borders.
    for (int i = 0; i + 1 < mColumns; ++i)
        for (int j = 0; j + 1 < mRows; ++j)
            fillCell(i, j);
}

namespace {
// A fraction of the cell fill; a boundary that does not move gives 0.
float fraction(float num, float den) { return den != 0.0f ? float(std::fabs(num / den)) : 0.0f; }
} // namespace

void MeshModel::fillCell(int i, int j)
{
    // Interior X takes the share of the way covered along the top and bottom borders, blends the
    // two by height and applies it between the left and right border points of the same row.
    // Shares of 0.4 and 0.6 at mid-height give 0.5, so between 100 and 300 the result is 200. Y
    // does the same with the directions swapped, and Z follows the scheme of X.
    const int l = int(mColumnPositions[i]);
    const int e = int(mColumnPositions[i + 1]);
    const int t = int(mRowPositions[j]);
    const int b = int(mRowPositions[j + 1]);
    for (int y = t; y <= b; ++y) {
        // Two control lines can fall on the same lattice line; the weight is then 0 instead of a
        // division by zero.
        const float g = b != t ? float(y - t) / float(b - t) : 0.0f;
        for (int x = l; x <= e; ++x) {
            const float ft = fraction(at(2, x, t) - at(2, l, t), at(2, e, t) - at(2, l, t));
            const float fb = fraction(at(2, x, b) - at(2, l, b), at(2, e, b) - at(2, l, b));
            at(2, x, y) = at(2, l, y) + (ft + g * (fb - ft)) * (at(2, e, y) - at(2, l, y));

            const float fl = fraction(at(3, l, y) - at(3, l, t), at(3, l, b) - at(3, l, t));
            const float fr = fraction(at(3, e, y) - at(3, e, t), at(3, e, b) - at(3, e, t));
            const float gx = e != l ? float(x - l) / float(e - l) : 0.0f;
            at(3, x, y) = at(3, x, t) + (fl + gx * (fr - fl)) * (at(3, x, b) - at(3, x, t));

            const float zt = fraction(at(4, x, t) - at(4, l, t), at(4, e, t) - at(4, l, t));
            const float zb = fraction(at(4, x, b) - at(4, l, b), at(4, e, b) - at(4, l, b));
            at(4, x, y) = at(4, l, y) + (zt + g * (zb - zt)) * (at(4, e, y) - at(4, l, y));
        }
    }
}

void MeshModel::fillRegularPlanes()
{
    for (int x = 0; x <= mNx && x < latticeColumns; ++x) {
        for (int y = 0; y <= mNy && y < latticeRows; ++y) {
            // Multiplying before dividing puts the last node on the full panel size: at height
            // 1080 with 67 steps, row 1 gives 16 and row 67 gives 1080.
            at(0, x, y) = float(mNx > 0 ? (x * mWidth) / mNx : 0);
            at(1, x, y) = float(mNy > 0 ? (y * mHeight) / mNy : 0);
        }
    }
}

void MeshModel::updateWarpTable()
{
    // Work copies of the surface, zero where the node area does not reach.
    std::vector<float> wx(size_t(latticeColumns) * latticeRows, 0.0f);
    std::vector<float> wy(size_t(latticeColumns) * latticeRows, 0.0f);
    int lastAreaColumn = mNx;
    int lastAreaRow = mNy;
    if (mDctType == 2) {
        lastAreaColumn = 116;
        lastAreaRow = 68;
    }
    // The cap keeps the copy loops inside the plane storage, whichever area was chosen above.
    lastAreaColumn = std::min(lastAreaColumn, latticeColumns - 1);
    lastAreaRow = std::min(lastAreaRow, latticeRows - 1);
    for (int h = 0; h <= lastAreaColumn; ++h) {
        for (int f = 0; f <= lastAreaRow; ++f) {
            wx[planeIndex(h, f)] = at(2, h, f);
            wy[planeIndex(h, f)] = at(3, h, f);
        }
    }
    NodeLattice lattice;
    // The lattice only points into the local copies, so they must live until the inversion
    // returns. The stride has to match the column-major layout of planeIndex.
    lattice.x = wx.data();
    lattice.y = wy.data();
    lattice.stride = latticeRows;
    lattice.lastColumn = std::clamp(mNx, 0, latticeColumns - 1);
    lattice.lastRow = std::clamp(mNy, 0, latticeRows - 1);

    InversionParams p;
    p.pitch = mPitch;
    p.outLastColumn = lastAreaColumn;
    p.outLastRow = lastAreaRow;
    // Type 0 works with half the value range and half the step of the other types, and is the one
    // that turns limitOutside on.
    if (mDctType == 0) {
        p.low = -1024.0f;
        p.high = 3071.9375f;
        p.step = 16.0f;
        p.limitOutside = true;
    } else {
        p.low = -2048.0f;
        p.high = 6143.875f;
        p.step = 32.0f;
        p.limitOutside = false;
    }
    p.outsideLimit2 = 2048.0f;
    p.quadraticThreshold = 100000.0f;
    invertNodeLattice(
        lattice, p,
        [this](int c, int r, float x, float y) {
            // Lattices can be larger than the table storage, so results beyond it are dropped. The
            // tables are not cleared beforehand: an entry that gets no result keeps its earlier
            // value.
            if (c < tableColumns && r < tableRows) {
                mTableX[size_t(c) * tableRows + r] = x;
                mTableY[size_t(c) * tableRows + r] = y;
            }
        },
        [](int x, int y, int J, int I) {
            qDebug().noquote() << "no quadratic equation solution: x= " << x << ", y = " << y
                               << ", minPx = " << J << ", minPy = " << I;
        });
}
