// Projective layers of the warp models: the corner-quad table and the
// keystone tilt layer.

#include "WarpModel.h"

#include "log/QsLog.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Degrees to radians as the projector's own keystone arithmetic does it.
constexpr double DegToRad = 6.283 / 360.0;

// A line y = m x + k; vertical lines get a very steep slope instead.
struct Line
{
    double m = 0.0;
    double k = 0.0;
};

// The intercept is taken through a, so a vertical edge still yields its own x in xAtHeight. With
// slope 1e12 and a = (5, 0), k is -5e12 and the x at height 100 comes out as 5.0000000001.
Line lineThrough(const QPointF &a, const QPointF &b, double verticalSlope)
{
    Line l;
    const double dx = b.x() - a.x();
    l.m = dx == 0.0 ? verticalSlope : (b.y() - a.y()) / dx;
    l.k = a.y() - l.m * a.x();
    return l;
}

// x of the line at height y; a horizontal line has none.
double xAtHeight(const Line &l, double y, double none)
{
    // Each caller picks `none` to suit its use: fitAspectRect passes a huge number that drops out
    // of a minimum, buildTiltQuad passes infinity.
    return l.m == 0.0 ? none : (y - l.k) / l.m;
}

// The sign tells on which side of the directed line a-b the point p lies; swapping a and b flips
// it. With y down, a = (0, 0), b = (0, 10) and p = (-1, 5) give +10, so a point left of a downward
// edge is positive.
double cross(const QPointF &a, const QPointF &b, const QPointF &p)
{
    return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
}

// Crossing of line a1-a2 with line b1-b2; `fallback` when they do not cross.
QPointF crossing(const QPointF &a1, const QPointF &a2, const QPointF &b1, const QPointF &b2,
                 const QPointF &fallback)
{
    const QPointF da = a2 - a1;
    const QPointF db = b2 - b1;
    const double den = da.x() * db.y() - da.y() * db.x();
    if (den == 0.0 || !std::isfinite(den))
        return fallback;
    const QPointF w = b1 - a1;
    // t is the position along a1-a2 in units of its length and is not limited to 0..1, so the
    // crossing may lie beyond either segment.
    const double t = (w.x() * db.y() - w.y() * db.x()) / den;
    const QPointF p = a1 + t * da;
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
        return fallback;
    return p;
}

// Central projection from the origin onto the plane at depth z0; each term reduces to x * z0 / z.
// The point (100, 50, 2000) with z0 = 1000 lands on (50, 25). A depth of zero has no finite
// result.
QPointF projectOntoPlane(double x, double y, double z, double z0)
{
    return QPointF(x + (z0 - z) * x / z, y + (z0 - z) * y / z);
}

} // namespace

// Maps the whole panel projectively into the quad (top-left, top-right,
// bottom-left, bottom-right, panel pixels): each output node inside gets its
// source position; nodes more than the margin outside the quad get the
// outside values (-64, 129, 77 times the pitch).
void WarpModel::buildQuadTable(const QList<QPointF> &corners)
{
    const int p = _Pitch;
    const double xInv = 129.0 * p;
    const double yInv = 77.0 * p;
    const double outL = -64.0 * p;
    const double outR = xInv;
    const double outB = yInv;
    // Both pairs of limits cover the same table of 128 x 78 entries: 4096 / 32 and 2496 / 32 at
    // pitch 32, 2048 / 16 and 1248 / 16 at pitch 16.
    const int yLimit = p == 32 ? 2496 : 1248;
    const int xLimit = p == 32 ? 4096 : 2048;

    // applyKeystoneTilt arrives here with an empty list when a fitting stage gave up. The whole
    // table is then filled with one constant pair, so no entries of an earlier quad stay behind
    // for the merge.
    if (corners.size() < 4) {
        QLOG_WARN() << "[WarpModel] buildQuadTable: needs four corners, got" << corners.size();
        for (int y = 0; y < yLimit; y += p) {
            for (int x = 0; x < xLimit; x += p) {
                _DPx[x / p][y / p] = float(xInv);
                _DPy[x / p][y / p] = float(yInv);
            }
        }
        return;
    }
    const QPointF P1 = corners.at(0);
    const QPointF P2 = corners.at(1);
    const QPointF P3 = corners.at(2);
    const QPointF P4 = corners.at(3);

    // Unit square to quad: (0,0) -> P1, (1,0) -> P2, (1,1) -> P4, (0,1) -> P3.
    const double dx1 = P2.x() - P4.x();
    const double dx2 = P3.x() - P4.x();
    const double dx3 = P1.x() - P2.x() + P4.x() - P3.x();
    const double dy1 = P2.y() - P4.y();
    const double dy2 = P3.y() - P4.y();
    const double dy3 = P1.y() - P2.y() + P4.y() - P3.y();
    // Zero when P2, P3 and P4 lie on one line. g and h are then not finite, which carries through
    // to u and v, and the finite check in the node loop catches it.
    const double den = dx1 * dy2 - dx2 * dy1;
    // g and h are the perspective terms. For a parallelogram dx3 and dy3 are zero, so both vanish
    // and the mapping is plainly affine.
    const double g = (dx3 * dy2 - dx2 * dy3) / den;
    const double h = (dx1 * dy3 - dx3 * dy1) / den;
    const double a = P2.x() - P1.x() + g * P2.x();
    const double b = P3.x() - P1.x() + h * P3.x();
    const double c = P1.x();
    const double d = P2.y() - P1.y() + g * P2.y();
    const double e = P3.y() - P1.y() + h * P3.y();
    const double f = P1.y();

    // The quad with each edge pushed outward by the margin.
    const double mg = _QuadMargin;
    // The edges are shifted along the axes, not along their normals, so a slanted edge moves by
    // less than the margin when measured at right angles to it.
    const QPointF L1 = P1 + QPointF(-mg, 0), L2 = P3 + QPointF(-mg, 0);
    const QPointF T1 = P1 + QPointF(0, -mg), T2 = P2 + QPointF(0, -mg);
    const QPointF R1 = P2 + QPointF(mg, 0), R2 = P4 + QPointF(mg, 0);
    const QPointF B1 = P3 + QPointF(0, mg), B2 = P4 + QPointF(0, mg);
    // Neighbouring shifted edges are intersected to get the outer corners. For an upright
    // rectangle with P1 = (100, 100) and a margin of 10, the lines x = 90 and y = 90 meet at E1 =
    // (90, 90). The fallback is that same diagonal shift. Note the order: E3 is bottom-right and
    // E4 bottom-left, unlike P3 and P4.
    const QPointF E1 = crossing(L1, L2, T1, T2, P1 + QPointF(-mg, -mg));
    const QPointF E2 = crossing(T1, T2, R1, R2, P2 + QPointF(mg, -mg));
    const QPointF E3 = crossing(R1, R2, B1, B2, P4 + QPointF(mg, mg));
    const QPointF E4 = crossing(B1, B2, L1, L2, P3 + QPointF(-mg, mg));

    for (int y = 0; y < yLimit; y += p) {
        for (int x = 0; x < xLimit; x += p) {
            double ox = xInv;
            double oy = yInv;
            // The inverse is computed just up to one pitch beyond the panel. Table entries further
            // out keep the starting pair unless the margin test below replaces a coordinate.
            if (x < HW + p && y < VW + p) {
                // Multiplying the forward mapping by its denominator gives two linear equations in
                // u and v: A1 * u + bx * v = x - c and dy * u + Bv * v = y - f. The next lines
                // eliminate u, solve for v and put it back to get u.
                const double A1 = a - g * x;
                const double Bv = e - h * y;
                const double bx = b - h * x;
                const double dy = d - g * y;
                double v = ((y - f) / Bv - (x - c) * dy / (A1 * Bv)) / (1.0 - bx * dy / (A1 * Bv));
                double u = ((x - c) - v * bx) / A1;
                if (!std::isfinite(u) || !std::isfinite(v)) {
                    // The quotient form breaks down on a line where A1 or B1
                    // vanishes although the inverse exists: solve directly.
                    const double det = A1 * Bv - bx * dy;
                    u = ((x - c) * Bv - bx * (y - f)) / det;
                    v = (A1 * (y - f) - dy * (x - c)) / det;
                }
                // The table stores floats, so the test is made after narrowing: a result that is
                // finite as a double but overflows a float counts as having no inverse.
                const float fu = float(HW * u);
                const float fv = float(VW * v);
                if (std::isfinite(fu) && std::isfinite(fv)) {
                    ox = HW * u;
                    oy = VW * v;
                }
                // else: no inverse (degenerate quad): invalid marker.
            }

            const QPointF n(x, y);
            // The edge directions are chosen to match the signs: E1-E4 and E3-E2 run vertically
            // and are positive on their outer side, E1-E2 and E3-E4 run horizontally and are
            // negative there. Reversing one pair of arguments would turn inside into outside.
            const bool left = cross(E1, E4, n) > 0;
            const bool top = cross(E1, E2, n) < 0;
            const bool right = cross(E3, E2, n) > 0;
            const bool bottom = cross(E3, E4, n) < 0;
            // A node beyond a corner has both coordinates replaced. A node beyond a single edge
            // has just the one across that edge replaced and keeps the other from the inverse, so
            // a node above the quad still carries its source x.
            if (left && top) {
                ox = outL;
                oy = outL;
            } else if (top && !left && !right) {
                oy = outL;
            } else if (top && right) {
                ox = outR;
                oy = outL;
            } else if (left && !top && !bottom) {
                ox = outL;
            } else if (right && !top && !bottom) {
                ox = outR;
            } else if (left && bottom) {
                ox = outL;
                oy = outB;
            } else if (bottom && !left && !right) {
                oy = outB;
            } else if (right && bottom) {
                ox = outR;
                oy = outB;
            }
            _DPx[x / p][y / p] = float(ox);
            _DPy[x / p][y / p] = float(oy);
        }
    }
}

// The keystone tilt layer: the projected picture as a plane in space, tilted
// by the two angles (degrees); the largest picture of the panel's aspect
// inside the tilted outline is back-projected into the quad into which the
// panel is pre-warped.
void WarpModel::applyKeystoneTilt(float hAngle, float vAngle, int opticalAxis, float throwRatio)
{
    _TiltedCorners.clear();
    _FitCorners.clear();
    _PreWarpCorners.clear();
    _PanelQuad.clear();
    // Each stage reads the corner list filled by the stage before it, so the order is fixed:
    // screen corners, tilted outline, fitted rectangle, panel quad, table. The merge has to come
    // after the table is rebuilt.
    makeScreenCorners(opticalAxis, throwRatio);
    projectTiltedCorners(hAngle, vAngle);
    fitAspectRect(hAngle, vAngle);
    buildTiltQuad(hAngle, vAngle, throwRatio);
    buildQuadTable(_PanelQuad);
    mergeWarpTable();
    updateMergedxyToWpLayer();
}

// Places the untilted picture at depth HW * throwRatio with the origin as the projection centre.
// opticalAxis is the percentage of the height above the axis: with VW = 1000, a value of 50 gives
// y from 500 to -500, and 100 gives 1000 to 0. Later stages address the corners by index, so their
// order matters.
void WarpModel::makeScreenCorners(int opticalAxis, float throwRatio)
{
    const double z0 = HW * double(throwRatio);
    const double yTop = double(opticalAxis) * VW / 100.0;
    const double yBottom = -double(100 - opticalAxis) * VW / 100.0;
    const double xLeft = -(HW / 2);
    const double xRight = HW * 0.5;
    _ScreenCorners3D.clear();
    _ScreenCorners3D << QVector3D(float(xLeft), float(yTop), float(z0))
                     << QVector3D(float(xRight), float(yTop), float(z0))
                     << QVector3D(float(xLeft), float(yBottom), float(z0))
                     << QVector3D(float(xRight), float(yBottom), float(z0));
}

// Turns by b in the y-z plane first, then by a in the x-z plane. For a point straight ahead, a
// small positive a moves it towards +x and a small positive b towards +y.
void WarpModel::rotateXthenY(double x, double y, double z, double a, double b, double &ox, double &oy,
                             double &oz)
{
    const double ra = a * DegToRad;
    const double rb = b * DegToRad;
    const double y1 = y * std::cos(rb) + z * std::sin(rb);
    const double z1 = -y * std::sin(rb) + z * std::cos(rb);
    const double x2 = x * std::cos(ra) + z1 * std::sin(ra);
    const double z2 = z1 * std::cos(ra) - x * std::sin(ra);
    ox = x2;
    oy = y1;
    oz = z2;
}

// The same two turns in the opposite order. Called with both angles negated it exactly undoes
// rotateXthenY, which buildTiltQuad relies on; the sign conventions and the radian factor of the
// two methods must therefore stay the same.
void WarpModel::rotateYthenX(double x, double y, double z, double a, double b, double &ox, double &oy,
                             double &oz)
{
    const double ra = a * DegToRad;
    const double rb = b * DegToRad;
    const double x1 = x * std::cos(ra) + z * std::sin(ra);
    const double z1 = z * std::cos(ra) - x * std::sin(ra);
    const double y2 = y * std::cos(rb) + z1 * std::sin(rb);
    const double z2 = -y * std::sin(rb) + z1 * std::cos(rb);
    ox = x1;
    oy = y2;
    oz = z2;
}

void WarpModel::projectTiltedCorners(float hAngle, float vAngle)
{
    _TiltedCorners.clear();
    if (_ScreenCorners3D.isEmpty())
        return;
    // All four corners share one depth, so the first one supplies the plane for the projection.
    // With both angles zero the corners come back unchanged.
    const double z0 = _ScreenCorners3D.first().z();
    for (const QVector3D &corner : qAsConst(_ScreenCorners3D)) {
        double X, Y, Z;
        rotateXthenY(corner.x(), corner.y(), corner.z(), hAngle, vAngle, X, Y, Z);
        _TiltedCorners.append(projectOntoPlane(X, Y, Z, z0));
    }
}

namespace {

// Corners (top-left, top-right, bottom-left, bottom-right; y up) of the fit
// rectangle from its anchor corner.
QList<QPointF> rectCorners(const QRectF &fit, int start)
{
    // Anchor codes 1 to 4 mean top-left, top-right, bottom-left and bottom-right. The rectangle's
    // x and y are the anchor itself, not always its top-left corner: start 4 at (100, -50) with
    // size 80 x 45 gives left = 20 and top = -5.
    const bool leftStart = start == 1 || start == 3;
    const bool topStart = start == 1 || start == 2;
    const double w = fit.width();
    const double h = fit.height();
    const double left = leftStart ? fit.x() : fit.x() - w;
    const double top = topStart ? fit.y() : fit.y() + h;
    return {QPointF(left, top), QPointF(left + w, top), QPointF(left, top - h), QPointF(left + w, top - h)};
}

} // namespace

// Finds the largest axis-parallel rectangle of the panel's aspect inside the
// tilted outline (centred coordinates, y up).
void WarpModel::fitAspectRect(float hAngle, float vAngle)
{
    _FitCorners.clear();
    if (_TiltedCorners.size() < 4)
        return;
    constexpr double Vertical = 1e12;
    constexpr double NoLimit = 1e20;
    const QPointF T1 = _TiltedCorners.at(0);
    const QPointF T2 = _TiltedCorners.at(1);
    const QPointF T3 = _TiltedCorners.at(2);
    const QPointF T4 = _TiltedCorners.at(3);
    const Line topE = lineThrough(T1, T2, Vertical);
    const Line leftE = lineThrough(T1, T3, Vertical);
    const Line rightE = lineThrough(T2, T4, Vertical);
    const Line bottomE = lineThrough(T3, T4, Vertical);

    // A positive hAngle puts the left side deeper and so projects it smaller, which is why the
    // rectangle is anchored on the left edge, otherwise on the right. _FitStart takes the end of
    // that edge lying further in: a left edge with negative slope has its bottom end further
    // right, giving 3. _FitAlign is used later to place the quad at the panel's top (1, 2) or
    // bottom (3, 4).
    if (hAngle >= 0) {
        if (vAngle > 0)
            _FitAlign = 3;
        else
            _FitAlign = bottomE.m <= 0 ? 1 : 3;
        _FitStart = leftE.m < 0 ? 3 : 1;
    } else {
        if (vAngle > 0)
            _FitAlign = topE.m > 0 ? 2 : 4;
        else
            _FitAlign = bottomE.m < 0 ? 4 : 2;
        _FitStart = rightE.m < 0 ? 2 : 4;
    }

    const bool leftStart = _FitStart == 1 || _FitStart == 3;
    const bool topStart = _FitStart == 1 || _FitStart == 2;
    const Line anchorE = leftStart ? leftE : rightE;
    const Line otherSide = leftStart ? rightE : leftE;
    const Line nearE = topStart ? topE : bottomE;
    const Line farE = topStart ? bottomE : topE;
    const QPointF corners[4] = {T1, T2, T3, T4};
    const QPointF startPt = corners[_FitStart - 1];
    // The other end of the anchor edge, and the other corner of the near edge.
    const QPointF anchorEnd = topStart ? (leftStart ? T3 : T4) : (leftStart ? T1 : T2);
    const QPointF nearOther = leftStart ? (topStart ? T2 : T4) : (topStart ? T1 : T3);
    // From here the four anchor cases share one calculation: sx and sy point from the anchor into
    // the rectangle, and diag is the slope of its diagonal, for example -VW / HW from a top-left
    // anchor.
    const double sx = leftStart ? 1.0 : -1.0;
    const double sy = topStart ? -1.0 : 1.0;
    const double widthPerHeight = double(HW) / VW;
    const double diag = sy / sx * double(VW) / HW;

    double farLimit = 0.0;
    // The width allowed at anchor P is the smallest of four limits: the height down or up to the
    // far edge converted to a width, the straight distance to the other side, and the distances at
    // which the diagonal meets the far edge and the other side. farLimit lives outside the lambda
    // because the re-anchoring step reads the value of the last call.
    auto widthAt = [&](const QPointF &P) {
        const double farY = farE.m * P.x() + farE.k;
        farLimit = std::abs(P.y() - farY) * widthPerHeight;
        const double sideX = xAtHeight(otherSide, P.y(), NoLimit);
        const double t2 = std::abs(P.x() - sideX);
        const double d3 = diag - farE.m;
        const double t3 = d3 == 0.0 ? NoLimit : std::abs(P.x() - (farE.k - P.y() + diag * P.x()) / d3);
        const double d4 = diag - otherSide.m;
        const double t4 = d4 == 0.0 ? NoLimit : std::abs(P.x() - (otherSide.k - P.y() + diag * P.x()) / d4);
        return std::min(std::min(farLimit, t2), std::min(t3, t4));
    };
    // The rectangle's second corner on the near side, w away from P at the same height, must not
    // stick out past the near edge.
    auto feasibleAt = [&](const QPointF &P, double w) {
        const double qx = P.x() + sx * w;
        const double nearY = nearE.m * qx + nearE.k;
        return topStart ? P.y() <= nearY : P.y() >= nearY;
    };

    QPointF anchor(0.0, 0.0);
    double best = 0.0;
    QPointF P = startPt;
    double step = 0.0;
    const double towardStart = startPt.y() >= anchorEnd.y() ? 1.0 : -1.0;
    // Bisection along the anchor edge. If the start corner already fits, the step stays zero.
    // Otherwise a fit moves back towards the start and a miss moves on: with the edge from y = 400
    // to -400, the tries run 400, 0, then 200 after a fit or -200 after a miss.
    for (int eval = 0; eval < 30; ++eval) {
        if (eval > 0) {
            const double y = P.y() + step;
            P = QPointF(xAtHeight(anchorE, y, 1e10), y);
        }
        const double w = widthAt(P);
        const bool feasible = feasibleAt(P, w);
        if (feasible) {
            anchor = P;
            if (w > best)
                best = w;
        }
        if (eval == 0) {
            step = (feasible && w > 0) ? 0.0 : (anchorEnd.y() - startPt.y()) / 2.0;
        } else {
            const double size = std::abs(step) / 2.0;
            step = feasible ? towardStart * size : -towardStart * size;
        }
    }
    // Re-anchor when the far edge does not limit the rectangle and the near
    // edge's other corner lies further in than the start corner.
    const bool nearOtherInside = topStart ? nearOther.y() < startPt.y() : nearOther.y() > startPt.y();
    if (farLimit > best && nearOtherInside) {
        const double ay = nearOther.y();
        const double ax = anchorE.m == 0.0 ? 1e10 : (ay - anchorE.k) / anchorE.m;
        anchor = QPointF(ax, ay);
        best = std::abs(nearOther.x() - ax);
    }
    // Width and height are sizes measured from the anchor, so scaling them later keeps the anchor
    // in place. If no try was feasible and no re-anchoring took place, this is an empty rectangle
    // at the origin.
    _FitRect = QRectF(anchor.x(), anchor.y(), best, best * VW / HW);
    _FitCorners = rectCorners(_FitRect, _FitStart);
}

// Back-projects the fitted rectangle through the inverse tilt, shrinking it
// until the result is no wider than the panel, and places the result on the
// panel (_PanelQuad, pixels, y down).
void WarpModel::buildTiltQuad(float hAngle, float vAngle, float throwRatio)
{
    _PreWarpCorners.clear();
    _PanelQuad.clear();
    if (_FitCorners.size() < 4)
        return;
    constexpr double Vertical = 1e10;
    const double z0 = HW * double(throwRatio);
    auto backProject = [&](const QList<QPointF> &in) {
        QList<QPointF> out;
        for (const QPointF &c : in) {
            double X, Y, Z;
            rotateYthenX(c.x(), c.y(), z0, -hAngle, -vAngle, X, Y, Z);
            out.append(projectOntoPlane(X, Y, Z, z0));
        }
        return out;
    };
    // The back-projection is not linear in the rectangle's size, so one scaling need not be enough
    // and the width is measured again each round. With HW = 1600 and an extent of 2000 the
    // rectangle shrinks by 0.8 in both directions, which keeps the aspect.
    for (int i = 0; i < 10; ++i) {
        const QList<QPointF> m = backProject(_FitCorners);
        const Line leftL = lineThrough(m.at(0), m.at(2), Vertical);
        const Line rightL = lineThrough(m.at(1), m.at(3), Vertical);
        const double topH = std::max(m.at(0).y(), m.at(1).y());
        const double bottomH = std::min(m.at(2).y(), m.at(3).y());
        const double inf = std::numeric_limits<double>::infinity();
        // The width is measured between the side lines, extended where needed to the highest and
        // the lowest corner, so slanted sides are taken at their full spread.
        const double extTop = std::abs(xAtHeight(rightL, topH, inf) - xAtHeight(leftL, topH, inf));
        const double extBottom = std::abs(xAtHeight(rightL, bottomH, inf) - xAtHeight(leftL, bottomH, inf));
        const double extent = std::max(extTop, extBottom);
        if (extent > HW) {
            const double scale = HW / extent;
            _FitRect.setWidth(_FitRect.width() * scale);
            _FitRect.setHeight(_FitRect.height() * scale);
            _FitCorners = rectCorners(_FitRect, _FitStart);
        }
    }
    for (const QPointF &c : backProject(_FitCorners))
        _PreWarpCorners.append(QPointF(std::floor(c.x() + 0.5), std::floor(c.y() + 0.5)));

    // Moves the origin from the centre to the panel's left edge and turns y downwards. Top
    // alignment puts the highest corner at y = 0, so with top = 300 a corner at 280 lands on 20;
    // bottom alignment puts the lowest corner at VW.
    const bool alignTop = _FitAlign == 1 || _FitAlign == 2;
    const double top = std::max(_PreWarpCorners.at(0).y(), _PreWarpCorners.at(1).y());
    const double bottom = std::min(_PreWarpCorners.at(2).y(), _PreWarpCorners.at(3).y());
    for (const QPointF &c : qAsConst(_PreWarpCorners)) {
        const double x = c.x() + HW * 0.5;
        const double y = alignTop ? top - c.y() : VW + (bottom - c.y());
        _PanelQuad.append(QPointF(x, y));
    }
}
