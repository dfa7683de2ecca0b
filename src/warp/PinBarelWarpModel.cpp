/*
 * Bows the shifted base picture with a quadratic curve, then adds tilt and rotation before the
 * result tables are derived. Page values become curve terms, calcCurveVariance writes them as a
 * layer into the result table, and doPinBarel merges that layer with the ones before it.
 */
#include "PinBarelWarpModel.h"

#include "BasicWarpValues.h"
#include "log/QsLog.h"

#include <cmath>

PinBarelWarpModel::PinBarelWarpModel(const BasicWarpValues *panel) : WarpModel(nullptr)
{
    _Panel = panel;
}

void PinBarelWarpModel::buildPreWarp(float, float)
{
    QLOG_DEBUG() << "[PinBarelModel] buildPreWarp -> HW = " << HW << ", VW = " << VW;
    prepareBuild();
    QLOG_DEBUG() << "PHWNZ = " << PHWNZ << ", PVWNZ = " << PVWNZ;
    if (!_Panel)
        return;
    initWpLayerTable();
    buildBaseLayer(float(_Panel->mPinBarrelShiftH), float(_Panel->mPinBarrelShiftV));
    doPinBarel(float(_Panel->mPinBarrelH), float(_Panel->mPinBarrelV));
    applyKeystoneTilt(_Panel->mPinBarrelKeystoneH / 10.0f, _Panel->mPinBarrelKeystoneV / 10.0f,
                      _Panel->mOpticalAxis, _Panel->mThrowRatio / 10.0f);
    applyRotation(-_Panel->mPinBarrelRotation / 10.0f);
    updateMergedxyToDPxy();
    checkDPxyValid();
    calcIPLines();
}

namespace {

// Page value to curve term: 0 stays 0; otherwise the term has the sign of the
// value and the size 1 - |value| / 500.
double curveTerm(float value)
{
    if (value == 0.0f)
        return 0.0;
    // 100 gives 0.8 and -100 gives -0.8, so a larger page value means a smaller term and a
    // stronger bow.
    const double r = value / 500.0;
    return r > 0 ? 1.0 - r : -(r + 1.0);
}

} // namespace

void PinBarelWarpModel::doPinBarel(float h, float v)
{
    QLOG_DEBUG() << "[PinBarelWarpModel] doPinBarel: H = " << h << ", V = " << v;
    // The layer has to be in the table before mergeWarpTable composes it, and the merged result
    // becomes the input of the tilt that follows.
    calcCurveVariance(curveTerm(h), curveTerm(v));
    mergeWarpTable();
    updateMergedxyToWpLayer();
}

void PinBarelWarpModel::calcCurveVariance(double Var_H, double Var_V)
{
    QLOG_DEBUG() << "[PinBarelWarpModel] Var_H = " << Var_H << ", Var_V = " << Var_V;
    const double W = HW;
    const double H = VW;
    // Bulge of the edges in pixels.
    const double dH = std::abs(Var_H) == 0.0 ? 0.0 : (W / std::abs(Var_H) - W) / 2.0;
    // A term of 0 means no bulge and must not reach the division. With H = 1080 and a term of 0.8
    // the bulge is (1350 - 1080) / 2 = 135 pixels.
    const double dV = std::abs(Var_V) == 0.0 ? 0.0 : (H / std::abs(Var_V) - H) / 2.0;
    const int p = _Pitch;
    const int hw = HW / 2;
    const int vh = VW / 2;
    const double cx = W * 0.5;
    const double cy = H * 0.5;
    // The outside value: 0xBFFF in steps of 1/16 resp. 1/8 pixel.
    const float outside = p == 32 ? 6143.875f : 3071.9375f;
    const int rowBound = p == 32 ? 2256 : 1248;
    for (int m = 0; m * p < rowBound && m < TableRows; ++m) {
        for (int k = 0; k < MergedCols; ++k) {
            const int x = k * p - hw;
            const int y = m * p - vh;
            // The first node at or past the right or bottom edge is still computed; nodes beyond
            // it get the outside value.
            if (!(x < hw + p && y < vh + p)) {
                _DPx[k][m] = outside;
                _DPy[k][m] = outside;
                continue;
            }
            const double xx = double(x) * x / (cx * cx);
            const double yy = double(y) * y / (cy * cy);
            // A positive term leaves the centre column at scale 1 and stretches the side edges, to
            // 1.25 for a term of 0.8. A negative term does the reverse: 1.25 in the centre, 1 at
            // the sides.
            const double sy = Var_V >= 0 ? (H / 2.0 + dV * xx) * 2.0 / H : (dV + H / 2.0 - dV * xx) * 2.0 / H;
            const double sx = Var_H >= 0 ? (W / 2.0 + dH * yy) * 2.0 / W : (dH + W / 2.0 - dH * yy) * 2.0 / W;
            _DPx[k][m] = float(x * sx + cx);
            _DPy[k][m] = float(y * sy + cy);
        }
    }
}
