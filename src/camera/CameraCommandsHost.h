#pragma once

#include "common/ProgramDefaults.h"

#include <QString>
#include <QStringList>

class QWidget;

// What the calibration's command client needs of the main window: the
// command port, the console and status lines and the parent of its dialogs.
// (The projectors' catalogue it is given itself.)
class CameraCommandsHost
{
public:
    virtual ~CameraCommandsHost() = default;

    // The configured command port.
    virtual int commandPort() const = 0;
    // Lines for the console and the status bar.
    virtual void displayLogMessage(const QString &line) = 0;
    virtual void displayStatusMessage(const QString &line) = 0;
    // The parent of the command client's dialogs; null for none.
    virtual QWidget *dialogParent() = 0;
};
