#pragma once

#include <QString>

// What the task switcher asks of the window around it: the question before a
// task or the calibration page is left, the views and panels of a task, the
// calibration page, the unsent geometry and masking changes, the projector
// tree, the layout view and the "Settings" dock. The main window answers
// through MainWindowTaskHost.
class TaskSwitcherHost
{
public:
    virtual ~TaskSwitcherHost() = default;

    // Modal question with Yes and No; the button pressed (QMessageBox::Yes /
    // QMessageBox::No) or 0 when it was closed otherwise.
    virtual int ask(const QString &title, const QString &text) = 0;

    // The central view and task panel of a task, their controls reconnected;
    // the monitor view.
    virtual void showTask(int task) = 0;
    virtual void showMonitor() = 0;

    // The calibration page opened; closed (its pattern windows, its camera).
    virtual void enterCalibration() = 0;
    virtual void leaveCalibration() = 0;

    // Changes of a task (TaskSwitcher::Geometry, TaskSwitcher::Masking) not
    // written to the projectors yet, and their upload.
    virtual bool needsWrite(int task) const = 0;
    virtual void upload(int task) = 0;

    // The projector tree and the layout view.
    virtual void setTreeSelectable(bool on) = 0;
    virtual void setTreeDragEnabled(bool on) = 0;
    virtual void setLayoutEditEnabled(bool on) = 0;
    virtual void decideLayoutEditEnable() = 0;

    // The "Settings" dock: shown, raised and titled; hidden.
    virtual void showSettingsDock(const QString &title) = 0;
    virtual void hideSettingsDock() = 0;

    // The panels of a task read their values again from `ip`.
    virtual void refreshTask(int task, const QString &ip) = 0;

};
