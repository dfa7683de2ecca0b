#include "ArcWarpModel.h"

#include "BasicWarpValues.h"

#include <algorithm>
#include <cmath>
#include <vector>

ArcWarpModel::ArcWarpModel(const BasicWarpValues *panel) : WarpModel(nullptr)
{
    _Panel = panel;
}

void ArcWarpModel::buildPreWarp(float, float)
{
    prepareBuild();
    if (!_Panel)
        return;
    initWpLayerTable();
    buildBaseLayer(float(_Panel->mArcShiftH), float(_Panel->mArcShiftV));
    calcArcLayer(_Panel->mArcLeft, _Panel->mArcRight, _Panel->mArcTop, _Panel->mArcBottom);
    updateMergedxyToDPxy();
    checkDPxyValid();
    calcIPLines();
}

namespace {

// Depth of one edge's arc. Two values of the same sign (0 counts as either)
// share the denominator size - |a + b|; of opposite signs each uses its own.
float arcDepth(int own, int partner, float size)
{
    const bool opposite = (own > 0 && partner < 0) || (own < 0 && partner > 0);
    const int term = opposite ? 0 : partner;
    const float depth = std::abs(own) * size / (size - std::abs(term + own));
    return own < 0 ? -depth : depth;
}

} // namespace

void ArcWarpModel::calcArcLayer(int left, int right, int top, int bottom)
{
    const int p = _Pitch;
    const float cx = _CenterX;
    const float cy = _CenterY;
    const float W = float(HW);
    const float H = float(VW);
    const float oL = arcDepth(left, right, W);
    const float oR = arcDepth(right, left, W);
    const float oT = arcDepth(top, bottom, H);
    const float oB = arcDepth(bottom, top, H);

    // A positive value moves the ends of its edge outward by the depth, a
    // negative one the middle.
    std::vector<float> lx(PVWNZ + 1), rx(PVWNZ + 1), ty(PHWNZ + 1), by(PHWNZ + 1);
    for (int m = 0; m <= PVWNZ; ++m) {
        const float d = m * p - cy;
        const float t = d * d / (cy * cy);
        lx[m] = -oL * t - std::max(-oL, 0.0f);
        rx[m] = W + oR * t + std::max(-oR, 0.0f);
    }
    for (int k = 0; k <= PHWNZ; ++k) {
        const float d = k * p - cx;
        const float s = d * d / (cx * cx);
        ty[k] = -oT * s - std::max(-oT, 0.0f);
        by[k] = H + oB * s + std::max(-oB, 0.0f);
    }
    for (int k = 0; k <= PHWNZ; ++k) {
        for (int m = 0; m <= PVWNZ; ++m) {
            _DPx[k][m] = lx[m] + (rx[m] - lx[m]) * (k * p) / W;
            _DPy[k][m] = ty[k] + (by[k] - ty[k]) * (m * p) / H;
        }
    }
    mergeWarpTable();
    updateMergedxyToWpLayer();
}
