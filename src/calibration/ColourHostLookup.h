#pragma once

// The colour settings' catalogue look-ups of the calibration panel, answered
// by the projectors' catalogue.

#include "calibration/ColourSettings.h"
#include "camera/CameraCommands.h"
#include "catalogue/CatalogueLookup.h"

class ColourHostLookup : public ColourSettings::Lookup
{
public:
    explicit ColourHostLookup(const CatalogueLookup &catalogue) : mCatalogue(catalogue) {}
    QString hsgKey(const QString &ip, ColourSettings::HsgFunction function, char letter) const override
    {
        static const char *const settings[] = {"Hue", "Saturation", "Gain", "WhiteGain"};
        const QString name = CameraCommands::hsgFunction(QLatin1String(settings[int(function)]), letter);
        return name.isEmpty() ? QString() : mCatalogue.cmdName2opByIP(name, ip);
    }
    QString customPowerLevelKey(const QString &ip) const override
    {
        return mCatalogue.cmdName2opByIP(QStringLiteral("Custom PowerLevel"), ip);
    }
    // The key is looked up in the "OP Command" column.
    QString commandItem(const QString &ip, int column, const QString &key) const override
    {
        return mCatalogue.getCMDitemByColumnKeyByIP(ip, column, key, 2);
    }

private:
    const CatalogueLookup &mCatalogue;
};
