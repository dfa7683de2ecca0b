#pragma once

#include "camera/CalibrationParts.h"

#include <QString>
#include <QtPlugin>

#include <functional>

class CalibrationHost;
class QWidget;

// The calibration panel as the main window drives it. The panel, its camera
// and its detection live in the calibration library ("beamdesk_calibration"),
// which carries OpenCV and its mathematics libraries: the program loads it
// when the calibration is first opened, never at start.
class CalibrationPanel
{
public:
    virtual ~CalibrationPanel() = default;
    // The panel itself, a page of the central stack.
    virtual QWidget *widget() = 0;
    virtual void setTheme(int theme) = 0;
    // The projector chosen in the tree, and the layout's group.
    virtual void setSelectedProjector(const QString &ip) = 0;
    virtual void setProjectorGroup(const QString &group) = 0;
    // Entering the task: the cameras and the groups are read before the
    // panel shows, the display list once it shows.
    virtual void prepareToShow() = 0;
    virtual void shown() = 0;
    // A calibration run is under way: leaving now would end it unfinished.
    virtual bool runInProgress() const = 0;
    // Leaving the task: a run under way ends (every shutter it closed opens
    // again), the pattern windows close and the camera stops.
    virtual void leave() = 0;
    // Runs `then` once the projectors answered what leaving sent them (at
    // once when it sent nothing), so that the program may end after it.
    virtual void whenLeft(std::function<void()> then) = 0;
    // What the panel asks of the window as the user works: another group
    // chosen, and whether the layout may be edited meanwhile.
    virtual void setRequests(std::function<void(const QString &group)> chooseGroup,
                             std::function<void(bool editable)> layoutEditable) = 0;
};

// The calibration library's entry: makes the panel.
class CalibrationPlugin
{
public:
    virtual ~CalibrationPlugin() = default;
    // A new panel in `parent`, asking `host` what it needs of the window and
    // working with `parts` (the projectors' keys, ranges and models, the
    // command sender, the console log, the status line, the registry); both
    // outlive it.
    virtual CalibrationPanel *createPanel(CalibrationHost *host, const CalibrationParts &parts,
                                          QWidget *parent) const = 0;
};

#define CalibrationPlugin_iid "org.beamdesk.CalibrationPlugin/1.2"
Q_DECLARE_INTERFACE(CalibrationPlugin, CalibrationPlugin_iid)
