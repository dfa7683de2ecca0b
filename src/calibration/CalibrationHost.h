#pragma once

#include "camera/CameraCommandsHost.h"

#include <QRect>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

// What the calibration panel needs of the main window: an acknowledged
// line, the panel size of an imaging projector, the folders and the
// projector list file, the window to raise after a message, and the
// settings of the display outputs (language changes before the catalogue's
// caption table is built are not for the panel). The main window implements
// it. The command client's dialog parent comes with it: the panel hands the
// same host to its CameraCommands. The catalogue, the command sender, the
// console log, the status line and the registry the panel is given itself
// (CalibrationParts).
class CalibrationHost : public CameraCommandsHost
{
public:
    ~CalibrationHost() override = default;

    // Sends one line to a projector on a connection of its own and reports
    // its answer once: `done(true)` when the projector took it, false when
    // it refused it or did not answer. The colour match waits for it before
    // it measures what the setting changed.
    virtual void sendCommandAcknowledged(const QString &ip, const QString &line,
                                         std::function<void(bool taken)> done) = 0;
    // The panel size of a projector while it is imaging; 100 x 100 otherwise.
    virtual QSize activeResolution(const QString &ip) const = 0;
    // The shared data folder (the calibration keeps its files under
    // "<root>/RoruzUviruv/").
    virtual QString dataRoot() const = 0;
    // The projector list file ("Projectors.csv" of the configuration folder).
    virtual QString projectorListPath() const = 0;
    // The window raised after the panel's messages; null for none.
    virtual QWidget *mainWidget() = 0;
    // The command client's dialogs open above it too.
    QWidget *dialogParent() final { return mainWidget(); }
    // The display-layout tool (a program name or path; empty: none).
    virtual QString displayLayoutProgram() const = 0;
    // The display outputs when the platform reports none of its own (for
    // example a virtual X server): "1920x1200+0+0 1920x1200+1920+0" from the
    // settings; empty
    // for the screens of the platform.
    virtual QString displayOutputSetting() const = 0;

    // The broadcast address of the network interface the program uses
    // ("" when unknown): no warp file is sent there.
    virtual QString localBroadcast() const = 0;
};
