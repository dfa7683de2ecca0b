#pragma once

#include "WarpModel.h"

struct BasicWarpValues;

// Corner page: moves each panel corner by its offsets and maps the panel
// picture projectively into the quad the four moved corners span.
class FourCornersWarpModel : public WarpModel
{
public:
    explicit FourCornersWarpModel(const BasicWarpValues *panel);

    // Both arguments are ignored.
    void buildPreWarp(float keyStoneScale, float opticalAxisValue) override;
};
