#pragma once

// The colour settings' catalogue look-ups of the calibration panel, answered
// by its host (the main window's command catalogue).

#include "calibration/CalibrationHost.h"
#include "calibration/ColourSettings.h"
#include "camera/CameraCommands.h"

class ColourHostLookup : public ColourSettings::Lookup
{
public:
    explicit ColourHostLookup(const CalibrationHost *host) : mHost(host) {}
    QString hsgKey(const QString &ip, ColourSettings::HsgFunction function, char letter) const override
    {
        static const char *const settings[] = {"Hue", "Saturation", "Gain", "WhiteGain"};
        const QString name = CameraCommands::hsgFunction(QLatin1String(settings[int(function)]), letter);
        return name.isEmpty() || !mHost ? QString() : mHost->commandKey(name, ip);
    }
    QString customPowerLevelKey(const QString &ip) const override
    {
        return mHost ? mHost->commandKey(QStringLiteral("Custom PowerLevel"), ip) : QString();
    }
    QString commandItem(const QString &ip, int column, const QString &key) const override
    {
        return mHost ? mHost->commandItem(ip, column, key) : QString();
    }

private:
    const CalibrationHost *mHost;
};
