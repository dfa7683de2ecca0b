#pragma once

#include "customwarp/CustomWarpHost.h"

#include <QString>

class GeoWidget;

// What the custom-warp views need of the main window beyond an editor's own
// lookups: whether a projector's catalogue has a function, the catalogue
// value of one, and the geometry page that learns about unwritten warps.
// Every function has a default so that a view also works on its own (tests).
class CustomWarpViewHost : public CustomWarpHost
{
public:
    // True when the projector's catalogue has a command for the widget key
    // (for instance "comboboxWarpMemory").
    virtual bool hasFunction(const QString &ip, const QString &objectName)
    {
        Q_UNUSED(ip); Q_UNUSED(objectName);
        return false;
    }
    // The catalogue's current value of a function (for instance "Active Warp").
    virtual QString catalogueValue(const QString &ip, const QString &function)
    {
        Q_UNUSED(ip); Q_UNUSED(function);
        return QString();
    }
    // Receiver of the editors' "needs write" reports; none by default.
    virtual GeoWidget *geometryPage() { return nullptr; }
};
