#pragma once

#include "WarpModel.h"

struct BasicWarpValues;

// Arc page: bends each of the four picture edges into a parabolic arc.
class ArcWarpModel : public WarpModel
{
public:
    explicit ArcWarpModel(const BasicWarpValues *panel);

    // Both arguments are ignored.
    void buildPreWarp(float keyStoneScale, float opticalAxisValue) override;

    // Writes the arc layer and composes it with the layers before.
    void calcArcLayer(int left, int right, int top, int bottom);
};
