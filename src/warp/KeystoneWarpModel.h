#pragma once

#include "WarpModel.h"

struct BasicWarpValues;

// Keystone page: tilts the projected picture by the horizontal and vertical
// keystone angles, fits the largest undistorted picture into the tilted
// outline, then turns the result by the keystone rotation.
class KeystoneWarpModel : public WarpModel
{
    Q_OBJECT
public:
    explicit KeystoneWarpModel(const BasicWarpValues *panel);

    void buildPreWarp(float keyStoneScale, float opticalAxisValue = 50.0f) override;
};
