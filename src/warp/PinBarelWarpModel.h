#pragma once

#include "WarpModel.h"

struct BasicWarpValues;

// Pincushion page: bows the picture horizontally and vertically, then applies
// the page's own keystone tilt and rotation.
class PinBarelWarpModel : public WarpModel
{
public:
    explicit PinBarelWarpModel(const BasicWarpValues *panel);

    // Both arguments are ignored; the optical axis comes from the panel.
    void buildPreWarp(float keyStoneScale, float opticalAxisValue) override;

    // The pincushion/barrel layer from the two page values, composed with the
    // layers before it.
    void doPinBarel(float h, float v);
    // Writes the layer for the two curve terms into the result table.
    void calcCurveVariance(double Var_H, double Var_V);
};
