/*
 * Expands a square grid of n x n control points into a full lattice of 33 x 33 nodes.
 * buildFromGrid puts the points on their places in the lattice, records the undistorted node
 * positions and runs generate. That first guesses the nodes with a projective map through the four
 * corners, then bends the control rows and columns with splines, and finally fills the cells
 * between them. Each stage reads nodes the earlier ones have written, so their order is fixed.
 * fixedToFloat8 stands apart and decodes a single 16-bit fixed-point value.
 */
#include "warp/mesh/WarpTableBuilder.h"

#include <QDebug>

#include <cmath>
#include <utility>
#include <vector>

#include "warp/mesh/NaturalSpline.h"

namespace {
constexpr int N33 = WarpTableBuilder::tableSize;
// Smallest knot spacing and smallest divisor accepted in the node generation.
constexpr double tiny = 1e-6;
// Put in place of a projective coefficient whose divisor is below tiny, so that the division is
// not carried out.
constexpr double undefinedCoefficient = 4294967296.0;

struct DPoint
{
    double x = 0.0;
    double y = 0.0;
};

// Natural cubic spline through k knots for the node generation: fails when
// the knots are too close, not increasing, or their count is outside 3 ... 33.
struct NodeSpline
{
    // Knots are appended to x and y by the caller; gamma is filled by fit(), so eval() needs a
    // successful fit() first.
    std::vector<double> x, y, gamma;

    bool fit()
    {
        const int k = int(x.size());
        if (k < 3 || k > 33)
            return false;
        // Written as a negated >= so that a NaN knot is refused too.
        for (int j = 0; j + 1 < k; ++j)
            if (!(x[j + 1] - x[j] >= tiny))
                return false;
        naturalSplineGammas(x.data(), y.data(), k, tiny, gamma);
        return true;
    }
    // knot selects the segment and dx is measured from that knot, not from the start of the line.
    double eval(int knot, double dx) const
    {
        const SplineSegment s = naturalSplineSegment(x.data(), y.data(), gamma, knot);
        return y[knot] + s.b * dx + s.c * dx * dx + s.d * dx * dx * dx;
    }
};
} // namespace

// Selected by _gridCode, not by n, which is why n = 7 comes last with code 6. The marked places
// must be the ones buildFromGrid writes control points to; otherwise generate would overwrite a
// control point with its guess.
const unsigned char WarpTableBuilder::_ctrlMask[7][33] = {
    // n = 2
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    // n = 3
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    // n = 5
    {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1},
    // n = 9
    {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1},
    // n = 17
    {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1},
    // n = 33
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    // n = 7
    {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1},
};

// The nodes start evenly spaced over 32 * 60 = 1920 by 32 * 37.5 = 1200. The places for n = 7 are
// listed because 32 intervals cannot be split evenly into six.
WarpTableBuilder::WarpTableBuilder() : _sevenPos({0, 5, 11, 16, 21, 26, 32})
{
    for (int j = 0; j < N33; ++j)
        for (int i = 0; i < N33; ++i)
            _nodes[j][i] = MeshPointF{float(j * 60.0), float(i * 37.5)};
}

// Returns 0 when the type does not fit the width and pitch, or when n or the number of points is
// not supported. It returns 1 otherwise, even if the generation stopped early; _complete holds
// that outcome. Size, pitch and nodes are replaced before these checks, so after a 0 the lattice
// is the even one for the new panel.
int WarpTableBuilder::buildFromGrid(float width, float height, const QVector<MeshPointF> &points, int n, int pitch,
                                    int type)
{
    _width = int(std::lround(width));
    _height = int(std::lround(height));
    _pitch = pitch;
    _type = type;
    _complete = true;
    for (int j = 0; j < N33; ++j)
        for (int i = 0; i < N33; ++i)
            _nodes[j][i] = MeshPointF{float(double(j) * width / 32.0), float(double(i) * height / 32.0)};
    _ctrlCols = _ctrlRows = n;

    // Types 4 and 5 are each tied to one width and pitch; other types pass unchecked. The float
    // comparisons are exact because both widths are whole numbers.
    if ((type == 4 && !(width == 1920.0f && pitch == 16)) || (type == 5 && !(width == 3840.0f && pitch == 32)))
        return 0;
    // step is 32 / (n - 1), the distance between control nodes: n = 5 gives 8 and the places 0, 8,
    // 16, 24, 32. It stays 0 for n = 7, which uses _sevenPos.
    int count = 0, step = 0;
    switch (n) {
    case 2: count = 4; _gridCode = 0; step = 32; break;
    case 3: count = 9; _gridCode = 1; step = 16; break;
    case 5: count = 25; _gridCode = 2; step = 8; break;
    case 7: count = 49; _gridCode = 6; step = 0; break;
    case 9: count = 81; _gridCode = 3; step = 4; break;
    case 17: count = 289; _gridCode = 4; step = 2; break;
    case 33: count = 1089; _gridCode = 5; step = 1; break;
    default: return 0;
    }
    if (points.size() != count)
        return 0;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int col = n == 7 ? int(_sevenPos[c]) : c * step;
            const int row = n == 7 ? int(_sevenPos[r]) : r * step;
            // The points come row by row while the lattice is indexed column first. For n = 3,
            // points[5] is r = 1, c = 2 and goes to _nodes[32][16].
            _nodes[col][row] = points[r * n + c];
        }
    }
    // Needed before generate, which takes these undistorted positions as the source side of its
    // projective map.
    for (int k = 0; k < N33; ++k) {
        _colPos[k] = float(double(k) * width / 32.0);
        _rowPos[k] = float(double(k) * height / 32.0);
    }
    _complete = generate(n);
    if (!_complete)
        qDebug() << "[WarpTableBuilder] node generation stopped for a grid of" << n;
    return 1;
}

// Stops with false at the first unusable divisor or knot, leaving the nodes written up to then in
// place. B holds the projective guess throughout, while N reads the nodes as they currently stand.
bool WarpTableBuilder::generate(int n)
{
    const unsigned char *mask = _ctrlMask[_gridCode];
    auto N = [this](int c, int r) { return DPoint{_nodes[c][r].x, _nodes[c][r].y}; };
    auto setX = [this](int c, int r, double v) { _nodes[c][r].x = float(v); };
    auto setY = [this](int c, int r, double v) { _nodes[c][r].y = float(v); };

    // 1. Projective guess from the four corner nodes.
    static thread_local DPoint B[N33][N33];
    {
        const DPoint tl = N(0, 0), tr = N(32, 0), bl = N(0, 32), br = N(32, 32);
        const double ox = _colPos[0], oy = _rowPos[0];
        const double wr = double(_colPos[32]) - ox, hr = double(_rowPos[32]) - oy;
        const double x0 = tl.x, y0 = tl.y, x1 = tr.x, y1 = tr.y, x2 = bl.x, y2 = bl.y, x3 = br.x, y3 = br.y;
        // Near zero when the bottom and right sides of the corner quadrilateral are parallel,
        // which leaves g and h without a value.
        const double C = (y3 - y2) * (x3 - x1) - (x3 - x2) * (y3 - y1);
        const bool cBad = std::fabs(C) < tiny;
        const bool wBad = std::fabs(wr) < tiny;
        const bool hBad = std::fabs(hr) < tiny;
        // For a parallelogram both g and h come out as 0 and the map is affine. With unmoved
        // corners a11 is 1 and a12 is 0, so on a 1920-pixel panel column 8 keeps x = 480.
        const double g = (cBad || wBad) ? undefinedCoefficient : ((x1 - x0) * (y3 - y2) - (x3 - x2) * (y1 - y0)) / C / wr;
        const double h = (cBad || hBad) ? undefinedCoefficient : ((x1 - x3) * (y0 - y2) - (y1 - y3) * (x0 - x2)) / C / hr;
        const double a11 = wBad ? undefinedCoefficient : (x1 - x0) / wr + (x1 - ox) * g;
        const double a12 = hBad ? undefinedCoefficient : (x2 - x0) / hr + (x2 - ox) * h;
        const double a13 = x0 - ox;
        const double a21 = wBad ? undefinedCoefficient : (y1 - y0) / wr + (y1 - oy) * g;
        const double a22 = hBad ? undefinedCoefficient : (y2 - y0) / hr + (y2 - oy) * h;
        const double a23 = y0 - oy;
        for (int j = 0; j < N33; ++j) {
            for (int i = 0; i < N33; ++i) {
                // The corners are copied, so neither rounding nor a substituted coefficient can
                // shift them.
                if ((j == 0 || j == 32) && (i == 0 || i == 32)) {
                    B[j][i] = N(j, i);
                    continue;
                }
                const double du = double(_colPos[j]) - ox, dv = double(_rowPos[i]) - oy;
                double Z = g * du + h * dv + 1.0;
                // Z is 1 at the top-left corner. At or below zero the point would lie on or beyond
                // the vanishing line of the projection, where the division blows up or flips
                // sides.
                if (Z < tiny)
                    return false;
                B[j][i] = DPoint{ox + (a11 * du + a12 * dv + a13) / Z, oy + (a21 * du + a22 * dv + a23) / Z};
            }
        }
    }
    // 2. Every node that is not a control node takes its guess.
    for (int j = 0; j < N33; ++j)
        for (int i = 0; i < N33; ++i)
            if (!(mask[j] && mask[i])) {
                setX(j, i, B[j][i].x);
                setY(j, i, B[j][i].y);
            }

    // One list serves for columns and rows alike because the control grid is square.
    std::vector<int> lines;
    for (int k = 0; k < N33; ++k)
        if (mask[k])
            lines.push_back(k);
    const int nl = int(lines.size());

    // 3. and 4. Control rows (y as a function of x), then control columns
    // (x as a function of y): "along" is the coordinate the line runs in.
    // The node at position a along control line l is (a, l) on a row and
    // (l, a) on a column.
    auto controlLines = [&](bool rows) {
        auto at = [rows](int a, int l) { return rows ? std::make_pair(a, l) : std::make_pair(l, a); };
        auto along = [&](int a, int l) {
            const auto [c, r] = at(a, l);
            return rows ? double(_nodes[c][r].x) : double(_nodes[c][r].y);
        };
        auto across = [&](int a, int l) {
            const auto [c, r] = at(a, l);
            return rows ? double(_nodes[c][r].y) : double(_nodes[c][r].x);
        };
        auto guess = [&](int a, int l) {
            const auto [c, r] = at(a, l);
            return rows ? B[c][r].x : B[c][r].y;
        };
        auto set = [&](int a, int l, double alongValue, bool isAlong) {
            const auto [c, r] = at(a, l);
            // x receives the along value on a row and the across value on a column; the remaining
            // two combinations go to y.
            if (rows == isAlong)
                setX(c, r, alongValue);
            else
                setY(c, r, alongValue);
        };
        for (int l : lines) {
            NodeSpline sp;
            for (int a : lines) {
                sp.x.push_back(along(a, l));
                sp.y.push_back(across(a, l));
            }
            // Fails when the control points of a line do not advance by at least tiny in its
            // running direction.
            if (!sp.fit())
                return false;
            for (int k = 0; k + 1 < nl; ++k) {
                const int w = lines[k], e = lines[k + 1];
                if (e - w < 2)
                    continue;
                const double gw = guess(w, l), ge = guess(e, l);
                // The guesses at both ends must increase, since their difference divides below.
                if (gw >= ge)
                    return false;
                for (int j = w + 1; j < e; ++j) {
                    // F is the node's share of the way between its control nodes in the guess, and
                    // the errors of the guess at both ends are blended with it. Guessed ends 0 and
                    // 480 against real ends 10 and 470 move a node guessed at 120 (F = 0.25) to
                    // 120 + 7.5 - 2.5 = 125. The along value must be stored first, as the spline
                    // is then evaluated at it.
                    const double F = (guess(j, l) - gw) / (ge - gw);
                    set(j, l, guess(j, l) + (1.0 - F) * (along(w, l) - gw) + F * (along(e, l) - ge), true);
                    set(j, l, sp.eval(k, along(j, l) - along(w, l)), false);
                }
            }
        }
        return true;
    };
    // With n = 2 there are too few knots for a spline and the edges stay on their guess; with n =
    // 33 there is no node left between control nodes.
    if (n >= 3 && n < 33 && !(controlLines(true) && controlLines(false)))
        return false;

    // 5. Cell interiors: band by band from the top, row by row, cell by cell.
    auto bad = [](double v) { return !(std::fabs(v) >= tiny); };
    // Each cell reads nodes on its own four edges, which are final by now, and writes its interior
    // nodes, so no interior result feeds another.
    for (int b = 0; b + 1 < nl; ++b) {
        const int ra = lines[b], rb = lines[b + 1];
        for (int row = ra + 1; row < rb; ++row) {
            for (int a = 0; a + 1 < nl; ++a) {
                const int ca = lines[a], cb = lines[a + 1];
                for (int col = ca + 1; col < cb; ++col) {
                    const double dRow = B[cb][row].x - B[ca][row].x;
                    if (bad(dRow))
                        return false;
                    // Share of the way across the cell that the guess gives this node; K below is
                    // the same measured downwards.
                    const double I = (B[col][row].x - B[ca][row].x) / dRow;
                    const double dTopB = B[cb][ra].x - B[ca][ra].x;
                    if (bad(dTopB))
                        return false;
                    const double gT = (B[col][ra].x - B[ca][ra].x) / dTopB;
                    if (bad(gT))
                        return false;
                    const double dTopN = N(cb, ra).x - N(ca, ra).x;
                    if (bad(dTopN))
                        return false;
                    // Share of the real node on the top edge, to be compared with gT from the
                    // guess. fT / gT is 1 where the splines left the proportions alone.
                    const double fT = (N(col, ra).x - N(ca, ra).x) / dTopN;
                    const double dBotB = B[cb][rb].x - B[ca][rb].x;
                    if (bad(dBotB))
                        return false;
                    const double gB = (B[col][rb].x - B[ca][rb].x) / dBotB;
                    if (bad(gB))
                        return false;
                    const double dBotN = N(cb, rb).x - N(ca, rb).x;
                    if (bad(dBotN))
                        return false;
                    const double fB = (N(col, rb).x - N(ca, rb).x) / dBotN;
                    const double dColB = B[col][rb].y - B[col][ra].y;
                    if (bad(dColB))
                        return false;
                    const double K = (B[col][row].y - B[col][ra].y) / dColB;
                    // The corrections of the top and bottom edges are mixed by height and scale I.
                    // With fT / gT = 1.1, fB / gB = 0.9, K = 0.25 and I = 0.5 the factor is 1.05,
                    // so between edge nodes at 100 and 200 the node lands at 152.5.
                    const double x =
                        N(ca, row).x + ((1.0 - K) * fT / gT + K * fB / gB) * I * (N(cb, row).x - N(ca, row).x);
                    setX(col, row, x);

                    const double dLeftB = B[ca][rb].y - B[ca][ra].y;
                    if (bad(dLeftB))
                        return false;
                    const double gL = (B[ca][row].y - B[ca][ra].y) / dLeftB;
                    if (bad(gL))
                        return false;
                    const double dLeftN = N(ca, rb).y - N(ca, ra).y;
                    if (bad(dLeftN))
                        return false;
                    const double fL = (N(ca, row).y - N(ca, ra).y) / dLeftN;
                    const double dRightB = B[cb][rb].y - B[cb][ra].y;
                    if (bad(dRightB))
                        return false;
                    const double gR = (B[cb][row].y - B[cb][ra].y) / dRightB;
                    if (bad(gR))
                        return false;
                    const double dRightN = N(cb, rb).y - N(cb, ra).y;
                    if (bad(dRightN))
                        return false;
                    const double fR = (N(cb, row).y - N(cb, ra).y) / dRightN;
                    const double y =
                        N(col, ra).y + ((1.0 - I) * fL / gL + I * fR / gR) * K * (N(col, rb).y - N(col, ra).y);
                    setY(col, row, y);
                }
            }
        }
    }
    return true;
}

// Three fraction bits with the sign split at 0xC000 rather than 0x8000, so the range is -2048 to
// 6143.875. 0xBFFF gives 6143.875, 0xC000 gives -2048 and 0xFFFF gives -0.125.
float fixedToFloat8(unsigned short v)
{
    if (v <= 0xBFFF)
        return float(v) / 8.0f;
    return float(int(v) - 65536) / 8.0f;
}
