#pragma once

// The warp values of the basic warp panel. The panel owns them (its links
// write them whenever a slider or spin box of a warp row changes), and the
// basic warp models read them through their panel pointer on every rebuild.
// Kept as a plain struct so that the models are built and tested without
// any widget.
struct BasicWarpValues
{
    // Keystone group.
    int mKeystoneH = 0;
    int mKeystoneV = 0;
    int mKeystoneRotation = 0;
    // Base-layer shifts of the keystone, four-corner and rotation models.
    int mBaseShiftH = 0;
    int mBaseShiftV = 0;

    // Corner group: pixel offsets added to the panel corners (right and down positive).
    int mCornerTopLeftH = 0;
    int mCornerTopLeftV = 0;
    int mCornerTopRightH = 0;
    int mCornerTopRightV = 0;
    int mCornerBottomLeftH = 0;
    int mCornerBottomLeftV = 0;
    int mCornerBottomRightH = 0;
    int mCornerBottomRightV = 0;

    // Rotation group; the scale is 10 where the value counts whole degrees,
    // 1 where it counts tenths of a degree.
    int mRotation = 0;
    float mRotationScale = 1.0f;

    // Pincushion group.
    int mPinBarrelH = 0;
    int mPinBarrelV = 0;
    int mPinBarrelKeystoneH = 0;
    int mPinBarrelKeystoneV = 0;
    int mPinBarrelRotation = 0;
    int mPinBarrelShiftH = 0;
    int mPinBarrelShiftV = 0;

    // Arc group.
    int mArcTop = 0;
    int mArcBottom = 0;
    int mArcLeft = 0;
    int mArcRight = 0;
    int mArcShiftH = 0;
    int mArcShiftV = 0;

    // Lens: percentage of the picture height above the lens axis, and the
    // throw ratio times ten.
    int mOpticalAxis = 50;
    float mThrowRatio = 6.0f;

    // Blanking of each edge, in panel pixels.
    int mBlankingTop = 0;
    int mBlankingBottom = 0;
    int mBlankingLeft = 0;
    int mBlankingRight = 0;
};
