#pragma once

#include "common/ProgramDefaults.h"

#include <QString>
#include <QStringList>

class QWidget;

// What the calibration's command client needs of the main window: catalogue
// look-ups per projector, the command port, the console and status lines and
// the parent of its dialogs. Every function has a harmless default.
class CameraCommandsHost
{
public:
    virtual ~CameraCommandsHost() = default;

    // Command key of a catalogue function for one projector ("" when none).
    virtual QString commandKey(const QString &function, const QString &ip) const
    {
        Q_UNUSED(function);
        Q_UNUSED(ip);
        return QString();
    }
    // The option texts of a catalogue key for one projector, in catalogue order.
    virtual QStringList commandOptions(const QString &key, const QString &ip) const
    {
        Q_UNUSED(key);
        Q_UNUSED(ip);
        return {};
    }
    // The model name of a projector ("" when unknown).
    virtual QString modelName(const QString &ip) const
    {
        Q_UNUSED(ip);
        return QString();
    }
    // The configured command port.
    virtual int commandPort() const { return Defaults::CommandPort; }
    // Lines for the console and the status bar.
    virtual void displayLogMessage(const QString &line) { Q_UNUSED(line); }
    virtual void displayStatusMessage(const QString &line) { Q_UNUSED(line); }
    // The parent of the command client's dialogs; null for none.
    virtual QWidget *dialogParent() { return nullptr; }
};
