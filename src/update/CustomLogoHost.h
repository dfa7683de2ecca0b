#pragma once

#include "common/ProgramDefaults.h"

#include <QSize>
#include <QString>

// What the custom-logo view asks of the main window: a projector's state
// code (2 is imaging), its effective native resolution, and whether the
// caption table is built yet (language changes before then are ignored).
class CustomLogoHost
{
public:
    virtual ~CustomLogoHost() = default;
    virtual int projectorStatusCode(const QString &ip) = 0;
    virtual QSize effectiveResolution(const QString &ip) = 0;
    virtual bool hasCaptionTable() const = 0;
};
