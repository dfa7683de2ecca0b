#pragma once

#include "WarpModel.h"

struct BasicWarpValues;

// Rotation page: turns the picture about the panel centre and shrinks it so
// that the turned panel fits.
class RotationWarpModel : public WarpModel
{
public:
    explicit RotationWarpModel(const BasicWarpValues *panel);

    // Both arguments are ignored.
    void buildPreWarp(float keyStoneScale, float opticalAxisValue) override;
};
