#pragma once

// Stand-ins for the basic warp models, until those exist.

#include "warp/mesh/MeshTypes.h"

class BasicWarpWidget;

class WarpModelPlaceholder
{
public:
    explicit WarpModelPlaceholder(BasicWarpWidget *panel) : mPanel(panel) {}
    virtual ~WarpModelPlaceholder() = default;
    BasicWarpWidget *panel() const { return mPanel; }

private:
    BasicWarpWidget *mPanel;
};

class KeystoneWarpModel : public WarpModelPlaceholder
{
public:
    using WarpModelPlaceholder::WarpModelPlaceholder;
};
class FourCornersWarpModel : public WarpModelPlaceholder
{
public:
    using WarpModelPlaceholder::WarpModelPlaceholder;
};
class RotationWarpModel : public WarpModelPlaceholder
{
public:
    using WarpModelPlaceholder::WarpModelPlaceholder;
};
class PinBarelWarpModel : public WarpModelPlaceholder
{
public:
    using WarpModelPlaceholder::WarpModelPlaceholder;
};
class ArcWarpModel : public WarpModelPlaceholder
{
public:
    using WarpModelPlaceholder::WarpModelPlaceholder;
};
