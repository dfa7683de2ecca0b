#pragma once

#include <QString>

class CatalogueLookup;

// What the custom-logo view asks of the main window: a projector's state
// code (2 is imaging) and the projectors' catalogue, for a projector's
// effective native resolution and whether the caption table is built yet
// (language changes before then are ignored).
class CustomLogoHost
{
public:
    virtual ~CustomLogoHost() = default;
    virtual int projectorStatusCode(const QString &ip) = 0;
    virtual const CatalogueLookup &lookup() const = 0;
};
