#pragma once

#include "customwarp/CustomWarpHost.h"

class BasicWarpWidget;
class GeoWidget;

// What the custom-warp views need of the main window beyond an editor's own:
// the geometry page that learns about unwritten warps, whether the masking
// page shows the warp grid, and the panel the multi view points at each
// projector. The connected projectors and the group shown they read in the
// registry (CustomWarpParts).
class CustomWarpViewHost : public CustomWarpHost
{
public:
    // Receiver of the editors' "needs write" reports; null for none.
    virtual GeoWidget *geometryPage() = 0;
    // The masking page shows the warp grid over its mask: editors' warp
    // changes go on to it.
    virtual bool maskWarpOverlay() = 0;
    // The basic geometry panel the multi view points at each projector to
    // draw its preview; null for none.
    virtual BasicWarpWidget *basicWarpPanel() = 0;
};
