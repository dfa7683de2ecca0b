#pragma once

#include "customwarp/CustomWarpHost.h"

#include <QString>
#include <QStringList>

class BasicWarpWidget;
class GeoWidget;

// What the custom-warp views need of the main window beyond an editor's own
// lookups: whether a projector's catalogue has a function, the catalogue
// value of one, and the geometry page that learns about unwritten warps.
class CustomWarpViewHost : public CustomWarpHost
{
public:
    // True when the projector's catalogue has a command for the widget key
    // (for instance "comboboxWarpMemory").
    virtual bool hasFunction(const QString &ip, const QString &objectName) = 0;
    // The catalogue's current value of a function (for instance "Active Warp").
    virtual QString catalogueValue(const QString &ip, const QString &function) = 0;
    // Receiver of the editors' "needs write" reports; null for none.
    virtual GeoWidget *geometryPage() = 0;
    // The query line of a function for a projector ("op KEY ?"); empty
    // when its catalogue has no key for it.
    virtual QString cmdName2queryByIP(const QString &function, const QString &ip) = 0;
    // The stored value of the function a widget key stands for.
    virtual QString getCmdValueByObjectName(const QString &ip, const QString &objectName) = 0;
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
