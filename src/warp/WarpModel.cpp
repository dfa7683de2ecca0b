/*
 * Builds a panel's warp by composing layers in fixed-size tables. A layer step writes its source
 * positions to _DPx/_DPy, mergeWarpTable samples the accumulated layer table there, and the merged
 * output is copied back as the new layer table. initWpLayerTable has to run before the first
 * layer, because merging into the zeroed table gives only zeros. At the end updateMergedxyToDPxy
 * turns the last merge into the result, and checkDPxyValid can then flag the nodes without a
 * usable source. All loops take their limits from the geometry that setPanelGeometry accepted.
 */
#include "WarpModel.h"

#include "common/ProgramDefaults.h"
#include "log/QsLog.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Truncates toward zero; a value that does not fit a 32-bit int (far outside
// the table, or not a number) gives -1, so that callers treat it as lying
// before the first cell.
int truncIndex(double v)
{
    // The test is written in the negative so that NaN, which fails both comparisons, also lands
    // here; converting such values to int would be undefined.
    if (!(v > -2147483648.0 && v < 2147483648.0))
        return -1;
    return static_cast<int>(v);
}

} // namespace

WarpModel::WarpModel(QObject *parent) : QObject(parent)
{
    // Every table starts at zero: the merge and the iso-line search read
    // nodes beyond the ones a build writes.
    for (int c = 0; c < TableCols; ++c) {
        for (int r = 0; r < TableRows; ++r) {
            _WarpNodes[c][r] = QPointF(0.0, 0.0);
            _IdentNodes[c][r] = QPointF(0.0, 0.0);
        }
    }
    std::memset(_DPx, 0, sizeof(_DPx));
    std::memset(_DPy, 0, sizeof(_DPy));
    std::memset(_WpLayerX, 0, sizeof(_WpLayerX));
    std::memset(_WpLayerY, 0, sizeof(_WpLayerY));
    std::memset(_MergedX, 0, sizeof(_MergedX));
    std::memset(_MergedY, 0, sizeof(_MergedY));
    std::memset(_Invalid, 0, sizeof(_Invalid));
    _VScanStart = -1024.0f;
    _HScanStart = -1024.0f;
    _Step32 = false;
    _QuadMargin = 64;
    _Pitch = 16;
    setPanelGeometry(Defaults::PanelWidth, Defaults::PanelHeight, 16);
}

WarpModel::~WarpModel() = default;

void WarpModel::buildPreWarp(float, float) {}

// The pitch is tested first, so the divisions never see zero. A part cell adds one node: 134 whole
// columns and a remainder make PHWNZ 135, still the last valid column index.
bool WarpModel::geometryFits(int width, int height, int pitch)
{
    if (pitch != 16 && pitch != 32)
        return false;
    const int cols = width / pitch;
    const int rows = height / pitch;
    // The iso-line search reads one pitch beyond the panel and makes up to
    // cols + 2 vertical and rows + 2 horizontal lines; all of it must stay
    // inside the 136 x 80 tables.
    return width > 0 && height > 0 && cols >= 1 && rows >= 1 && cols + 2 <= TableCols &&
           rows + 2 <= TableRows;
}

// The check comes before any member is written, so a refusal changes nothing. Hmax and Vmax count
// whole cells, PHWNZ and PVWNZ round up: height 1080 at pitch 16 gives Vmax 67 and PVWNZ 68.
bool WarpModel::setPanelGeometry(int width, int height, int pitch)
{
    if (!geometryFits(width, height, pitch)) {
        QLOG_WARN() << "[WarpModel] setPanelGeometry: panel" << width << "x" << height << "at pitch" << pitch
                    << "does not fit the warp tables; keeping" << HW << "x" << VW << "at pitch" << _Pitch;
        return false;
    }
    HW = width;
    VW = height;
    _Pitch = pitch;
    Hmax = width / pitch;
    Vmax = height / pitch;
    const int shift = pitch == 32 ? 5 : 4;
    const int mask = pitch - 1;
    _NodeCols = width >> shift;
    _NodeRows = height >> shift;
    PHWNZ = (width & mask) ? (width >> shift) + 1 : width >> shift;
    PVWNZ = (height & mask) ? (height >> shift) + 1 : height >> shift;
    _Step32 = pitch == 32;
    _CenterX = width * 0.5f;
    _CenterY = height * 0.5f;
    initIdentityNodes();
    for (int c = 0; c <= _NodeCols; ++c)
        for (int r = 0; r <= _NodeRows; ++r)
            _WarpNodes[c][r] = _IdentNodes[c][r];
    return true;
}

// Spreads the nodes evenly so that the last one lies on the panel edge: 1080 over 67 rows gives
// steps of about 16.12, not 16. The counts are at least 1 for any accepted geometry.
void WarpModel::initIdentityNodes()
{
    for (int r = 0; r <= _NodeRows; ++r)
        for (int c = 0; c <= _NodeCols; ++c)
            _IdentNodes[c][r] = QPointF(double(HW) * c / _NodeCols, double(VW) * r / _NodeRows);
}

void WarpModel::initWpLayerTable()
{
    QLOG_DEBUG() << "[WarpModel] initWpLayerTable";
    initIdentityNodes();
    for (int c = 0; c <= _NodeCols; ++c)
        for (int r = 0; r <= _NodeRows; ++r)
            _WarpNodes[c][r] = _IdentNodes[c][r];
    // Unlike the node grid, the layer holds exact multiples of the pitch. Sampling it at a
    // position returns that position, so the first merged layer comes through unchanged.
    for (int c = 0; c <= PHWNZ; ++c) {
        for (int r = 0; r <= PVWNZ; ++r) {
            _WpLayerX[c][r] = float(c * _Pitch);
            _WpLayerY[c][r] = float(r * _Pitch);
        }
    }
}

// Copies up to and including Hmax and Vmax, the highest nodes mergeTables samples. Must follow
// each merge, or the next layer would be composed without this one.
void WarpModel::updateMergedxyToWpLayer()
{
    for (int c = 0; c <= Hmax; ++c) {
        for (int r = 0; r <= Vmax; ++r) {
            _WpLayerX[c][r] = _MergedX[c][r];
            _WpLayerY[c][r] = _MergedY[c][r];
        }
    }
}

void WarpModel::updateMergedxyToDPxy()
{
    QLOG_DEBUG() << "updateMergedxyToDPxy: Hmax = " << Hmax << ", Vmax = " << Vmax;
    for (int c = 0; c <= Hmax; ++c) {
        for (int r = 0; r <= Vmax; ++r) {
            _DPx[c][r] = _MergedX[c][r];
            _DPy[c][r] = _MergedY[c][r];
        }
    }
}

// The x pass sets every flag afresh and the y pass adds to it. With HW 1920 and sources 1910,
// 1930, 1950 in a row, 1930 stays valid because its left neighbour is on the panel, and 1950 is
// flagged.
void WarpModel::checkDPxyValid()
{
    QLOG_DEBUG() << "checkDPxyValid:";
    const float xInv = float(129 * _Pitch);
    const float yInv = float(77 * _Pitch);
    const int lastC = TableCols - 1;
    const int lastR = TableRows - 1;
    // A node is flagged when its source lies off the panel and so does its
    // neighbour toward the panel: the first node beyond an edge stays valid
    // so that lines can be followed up to the edge.
    for (int r = 0; r < TableRows; ++r) {
        for (int c = 0; c < TableCols; ++c) {
            const float v = _DPx[c][r];
            bool bad;
            // Exact comparison works because the marker, 2064 at pitch 16, is a whole number that
            // float holds exactly.
            if (v == xInv)
                bad = true;
            else if (c == 0)
                bad = v < 0 && _DPx[1][r] < 0;
            else if (c == lastC)
                bad = v > HW;
            else
                bad = (v > HW && _DPx[c - 1][r] > HW) || (v < 0 && _DPx[c + 1][r] < 0);
            _Invalid[c][r] = bad ? 1 : 0;
        }
    }
    for (int r = 0; r < TableRows; ++r) {
        for (int c = 0; c < TableCols; ++c) {
            // Skipping keeps a flag set by the x pass, which the assignment below could otherwise
            // clear.
            if (_Invalid[c][r])
                continue;
            const float v = _DPy[c][r];
            bool bad;
            if (v == yInv)
                bad = true;
            else if (r == 0)
                bad = v < 0 && _DPy[c][1] < 0;
            else if (r == lastR)
                bad = v > VW;
            else
                bad = (v > VW && _DPy[c][r - 1] > VW) || (v < 0 && _DPy[c][r + 1] < 0);
            _Invalid[c][r] = bad ? 1 : 0;
        }
    }
}

void WarpModel::prepareBuild()
{
    const int p = _Pitch;
    PHWNZ = (HW + p - 1) / p;
    PVWNZ = (VW + p - 1) / p;
    _CenterX = HW * 0.5f;
    _CenterY = VW * 0.5f;
}

// Moves the middle of the picture while the outer edges stay put. At 1920 x 1080 and pitch 16 the
// x knots are 0, 960 and 1920, and hShift 10 gives the middle one the value 910. Columns and rows
// are splined separately, so x depends only on c and y only on r.
void WarpModel::buildBaseLayer(float hShift, float vShift)
{
    makeControlGrid(3, 3);
    QList<int> xs;
    QList<int> ys;
    controlGridLines(3, 3, xs, ys);

    const float w = float(PHWNZ * _Pitch);
    const float h = float(PVWNZ * _Pitch);
    float sx[TableCols] = {};
    float sy[TableCols] = {};
    splineNodes(3, 0, xs, {0.0f, w * 0.5f - 5.0f * hShift, w}, sx);
    splineNodes(3, 0, ys, {0.0f, h * 0.5f + 3.125f * vShift, h}, sy);

    for (int r = 0; r <= PVWNZ; ++r) {
        for (int c = 0; c <= PHWNZ; ++c) {
            _DPx[c][r] = sx[c];
            _DPy[c][r] = sy[r];
        }
    }
    mergeWarpTable();
    updateMergedxyToWpLayer();
}

void WarpModel::makeControlGrid(int nx, int ny)
{
    _CtrlPoints.clear();
    if (nx < 2 || ny < 2)
        return;
    const float rowStep = float(PVWNZ) / float(ny - 1);
    const float colStep = float(PHWNZ) / float(nx - 1);
    for (int k = 0; k < ny; ++k) {
        // ceil puts the point on a node, and min stops float rounding from going past the last
        // one. With 67 rows and ny 3, the middle is 33.5, so row 34.
        const int rk = std::min(int(std::ceil(k * rowStep)), PVWNZ);
        for (int m = 0; m < nx; ++m) {
            const int cm = std::min(int(std::ceil(m * colStep)), PHWNZ);
            _CtrlPoints.append(QPointF(cm * _Pitch, rk * _Pitch));
        }
    }
}

// nx and ny must be those given to makeControlGrid, as the points lie row by row and row k starts
// at k * nx. An empty grid gives empty lists.
void WarpModel::controlGridLines(int nx, int ny, QList<int> &xs, QList<int> &ys)
{
    xs.clear();
    ys.clear();
    for (int m = 0; m < nx && m < _CtrlPoints.size(); ++m)
        xs.append(qRound(_CtrlPoints.at(m).x()));
    for (int k = 0; k < ny && k * nx < _CtrlPoints.size(); ++k)
        ys.append(qRound(_CtrlPoints.at(k * nx).y()));
}

// Natural cubic spline through the knots (pos[first + i], val[first + i]),
// i = 0..n-1, sampled at every node from the first knot to the last one
// rounded up to the pitch; out[x >> shift] receives the value at x. Positions
// past the last knot repeat its value. out must hold the node index of the
// last sample.
void WarpModel::splineNodes(int n, int first, const QList<int> &pos, const QList<float> &val, float *out)
{
    if (n < 2 || first < 0 || first + n > pos.size() || first + n > val.size())
        return;
    std::vector<double> h(n), s(n), a(n), b(n), c(n, 0.0), d(n, 0.0);
    for (int i = 0; i < n; ++i)
        a[i] = val[first + i];
    for (int i = 0; i + 1 < n; ++i) {
        h[i] = pos[first + i + 1] - pos[first + i];
        if (h[i] <= 0)
            return; // knots must increase
        s[i] = (a[i + 1] - a[i]) / h[i];
    }
    // Tridiagonal system for c1..c(n-2), natural ends c0 = c(n-1) = 0.
    if (n > 2) {
        // Elimination runs downward, then the values are solved from the last unknown back.
        // Increasing knots keep each pivot positive, so no row exchange is needed.
        const int m = n - 2;
        std::vector<double> diag(m), upper(m), rhs(m);
        for (int k = 0; k < m; ++k) {
            const int i = k + 1;
            diag[k] = 2.0 * (h[i - 1] + h[i]);
            upper[k] = h[i];
            rhs[k] = 3.0 * (s[i] - s[i - 1]);
        }
        for (int k = 1; k < m; ++k) {
            const double f = h[k] / diag[k - 1]; // lower of row k is h[k]
            diag[k] -= f * upper[k - 1];
            rhs[k] -= f * rhs[k - 1];
        }
        c[m] = rhs[m - 1] / diag[m - 1];
        for (int k = m - 2; k >= 0; --k)
            c[k + 1] = (rhs[k] - upper[k] * c[k + 2]) / diag[k];
    }
    for (int i = 0; i + 1 < n; ++i) {
        d[i] = (c[i + 1] - c[i]) / (3.0 * h[i]);
        b[i] = s[i] - h[i] * (d[i] * h[i] + c[i]);
    }
    b[n - 1] = c[n - 2] * h[n - 2] + b[n - 2];

    const int shift = _Step32 ? 5 : 4;
    const int lastKnot = pos[first + n - 1];
    // A last knot at 1080 with pitch 16 gives a final sample at 1088, which the clamp to lastKnot
    // evaluates at 1080.
    const int end = int(std::ceil(double(lastKnot) / _Pitch)) * _Pitch;
    int seg = -1;
    for (int p = pos[first]; p <= end; p += _Pitch) {
        const int t = std::min(p, lastKnot);
        // Advances at most one segment per sample, so knots must lie at least one pitch apart. At
        // the last knot seg reaches n - 1, where dx is 0 and the result is a[n - 1].
        if (seg + 1 < n && pos[first + seg + 1] <= t)
            ++seg;
        const int k = std::max(seg, 0);
        const double dx = t - pos[first + k];
        out[p >> shift] = float(((d[k] * dx + c[k]) * dx + b[k]) * dx + a[k]);
    }
}

void WarpModel::mergeWarpTable()
{
    if (_Pitch == 32) {
        warptablemerge_PS32();
        return;
    }
    // The factor is 1 / pitch and turns pixels into cell units, so it must match _Pitch.
    mergeTables(0.0625);
}

void WarpModel::warptablemerge_PS32()
{
    QLOG_DEBUG() << "[WarpModel] warptablemerge_PS32: Hmax = " << Hmax << ", Vmax = " << Vmax;
    mergeTables(0.03125);
}

// Merged := WpLayer sampled bilinearly at DPxy, over all 128 x 78 nodes; the
// outermost cells extrapolate linearly.
void WarpModel::mergeTables(double factor)
{
    const float xInv = float(129 * _Pitch);
    const float yInv = float(77 * _Pitch);
    for (int r = 0; r < MergedRows; ++r) {
        for (int c = 0; c < MergedCols; ++c) {
            // At pitch 16 a source x of 100 gives u = 6.25: left is 6, fx is 0.25, and an identity
            // layer returns 0.25 * 112 + 0.75 * 96 = 100.
            const double u = _DPx[c][r] * factor;
            const double v = _DPy[c][r] * factor;
            const int i = truncIndex(u);
            int left;
            int right;
            if (i < 0) {
                left = 0;
                right = 1;
            } else if (i < Hmax) {
                left = i;
                right = i + 1;
            } else {
                // Past the last cell fx reaches 1 or more: with Hmax 120, u = 121 gives left 119
                // and fx 2, extending the last cell's slope.
                left = Hmax - 1;
                right = Hmax;
            }
            const int j = truncIndex(v);
            int top;
            if (j < 0)
                top = 0;
            else if (j >= Vmax)
                top = Vmax - 1;
            else
                top = j;
            const double fx = u - left;
            const double fy = v - top;
            const double mx = (1.0 - fy) * (fx * _WpLayerX[right][top] + (1.0 - fx) * _WpLayerX[left][top]) +
                              fy * (fx * _WpLayerX[right][top + 1] + (1.0 - fx) * _WpLayerX[left][top + 1]);
            const double my = (1.0 - fy) * (fx * _WpLayerY[right][top] + (1.0 - fx) * _WpLayerY[left][top]) +
                              fy * (fx * _WpLayerY[right][top + 1] + (1.0 - fx) * _WpLayerY[left][top + 1]);
            const float fmx = float(mx);
            const float fmy = float(my);
            // A position too far out to sample gives no source position.
            if (std::isfinite(fmx) && std::isfinite(fmy)) {
                _MergedX[c][r] = fmx;
                _MergedY[c][r] = fmy;
            } else {
                // Both coordinates are set together, so checkDPxyValid recognises the node once it
                // is copied to the result.
                _MergedX[c][r] = xInv;
                _MergedY[c][r] = yInv;
            }
        }
    }
}

// The rotation layer: turns the picture about the panel centre and shrinks it
// so that the turned panel fits.
void WarpModel::applyRotation(float angle)
{
    const float theta = angle * float(M_PI) / 180.0f;
    const float cs = std::cos(theta);
    const float sn = std::sin(theta);
    const float cx = _CenterX;
    const float cy = _CenterY;
    float minX = 65535.0f;
    float maxX = 0.0f;
    float minY = 65535.0f;
    float maxY = 0.0f;
    const float corners[4][2] = {{float(HW), float(VW)}, {0.0f, float(VW)}, {float(HW), 0.0f}, {0.0f, 0.0f}};
    for (const auto &corner : corners) {
        const float x = corner[0];
        const float y = corner[1];
        const float rx = cs * (x - cx) + cx - sn * (y - cy);
        const float ry = (x - cx) * sn + cy + (y - cy) * cs;
        minX = std::min(minX, rx);
        maxX = std::max(maxX, rx);
        minY = std::min(minY, ry);
        maxY = std::max(maxY, ry);
    }
    // Fitting the shorter side is enough, since the longer one then fits too. At 1920 x 1080
    // turned by 90 degrees the height range is 1920, so k is 0.5625.
    const float range = HW < VW ? maxX - minX : maxY - minY;
    const float k = (HW < VW ? float(HW) : float(VW)) / range;
    // A NaN angle leaves the starting bounds in place, so range is 0 - 65535 and the test fails.
    const bool scalable = range > 0.0f && std::isfinite(k) && k > 0.0f;
    const float xInv = float(129 * _Pitch);
    const float yInv = float(77 * _Pitch);
    for (int c = 0; c <= PHWNZ; ++c) {
        for (int r = 0; r <= PVWNZ; ++r) {
            if (!scalable) {
                // A turned panel of no extent has no inverse.
                _DPx[c][r] = xInv;
                _DPy[c][r] = yInv;
                continue;
            }
            const float xp = float(c * _Pitch) - cx;
            const float yp = float(r * _Pitch) - cy;
            // The table maps output to source, hence the division by k. In the 90 degree case the
            // top centre node has xp 0 and yp -540, giving 540 / 0.5625 = 960 right of the centre:
            // the panel's right edge.
            _DPx[c][r] = (cs * xp + cx - sn * yp) / k + cx - (maxX + minX) / k * 0.5f;
            _DPy[c][r] = (xp * sn + cy + yp * cs) / k + cy - 0.5f * (minY + maxY) / k;
        }
    }
    mergeWarpTable();
    updateMergedxyToWpLayer();
}
