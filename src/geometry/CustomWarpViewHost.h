#pragma once

#include "customwarp/CustomWarpHost.h"

#include <QString>
#include <QStringList>

class BasicWarpWidget;
class GeoWidget;

// What the custom-warp views need of the main window beyond an editor's own
// (whose catalogue lookup answers whether a projector has a function and
// the value of one): the geometry page that learns about unwritten warps,
// the connected projectors, the group shown and the panels they point at.
class CustomWarpViewHost : public CustomWarpHost
{
public:
    // Receiver of the editors' "needs write" reports; null for none.
    virtual GeoWidget *geometryPage() = 0;
    // Addresses of the projectors connected now.
    virtual QStringList connectedIPs() = 0;
    // The projector-tree group whose layout the views show ("Found" for the
    // discovered projectors).
    virtual QString currentGroup() = 0;
    // The masking page shows the warp grid over its mask: editors' warp
    // changes go on to it.
    virtual bool maskWarpOverlay() = 0;
    // The basic geometry panel the multi view points at each projector to
    // draw its preview; null for none.
    virtual BasicWarpWidget *basicWarpPanel() = 0;
};
