#pragma once

#include <QRect>
#include <QList>
#include <QString>

class QWidget;

// What the calibration panel needs of the main window: the console log, the
// group its layout view shows, the projector list file, the window to raise
// after a message, and the settings of the display outputs. The main window
// implements it; every function has a harmless default so that the panel
// also works on its own (tests).
class CalibrationHost
{
public:
    virtual ~CalibrationHost() = default;

    // A line for the console log ("$S..." steps, "#S..." errors).
    virtual void displayLogMessage(const QString &line) { Q_UNUSED(line); }
    // The name of the group the layout view shows.
    virtual QString currentGroupName() const { return QString(); }
    // The projector list file ("Projectors.csv" of the configuration folder).
    virtual QString projectorListPath() const { return QString(); }
    // False until the window's object-name-to-function map is built; language
    // changes before then are not for the panel.
    virtual bool hasCaptionTable() const { return true; }
    // The window raised after the panel's messages; null for none.
    virtual QWidget *mainWidget() { return nullptr; }
    // The display-layout tool (a program name or path; empty: none).
    virtual QString displayLayoutProgram() const { return QStringLiteral("configureMosaic.exe"); }
    // The display outputs when the platform reports none of its own (for
    // example a virtual X server): "1920x1200+0+0 1920x1200+1920+0" from the
    // settings; empty
    // for the screens of the platform.
    virtual QString displayOutputSetting() const { return QString(); }
};
