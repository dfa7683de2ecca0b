#pragma once

#include "common/ProgramDefaults.h"

#include <QString>
#include <QStringList>

class QWidget;

// What the calibration's command client needs of the main window: catalogue
// look-ups per projector, the command port, the console and status lines and
// the parent of its dialogs.
class CameraCommandsHost
{
public:
    virtual ~CameraCommandsHost() = default;

    // Command key of a catalogue function for one projector ("" when none).
    virtual QString commandKey(const QString &function, const QString &ip) const = 0;
    // The option texts of a catalogue key for one projector, in catalogue order.
    virtual QStringList commandOptions(const QString &key, const QString &ip) const = 0;
    // The model name of a projector ("" when unknown).
    virtual QString modelName(const QString &ip) const = 0;
    // The configured command port.
    virtual int commandPort() const = 0;
    // Lines for the console and the status bar.
    virtual void displayLogMessage(const QString &line) = 0;
    virtual void displayStatusMessage(const QString &line) = 0;
    // The parent of the command client's dialogs; null for none.
    virtual QWidget *dialogParent() = 0;
};
