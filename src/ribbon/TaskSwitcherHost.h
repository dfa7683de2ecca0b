#pragma once

#include <QString>

// What the task switcher asks of the window around it: the question before a
// task or the calibration page is left, the views and panels of a task, the
// calibration page, the unsent geometry and masking changes, the projector
// tree, the layout view, the "Settings" dock and the status-poll switch of
// the program's settings. The main window answers through
// MainWindowTaskHost.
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

    // Changes of the geometry and masking tasks not written to the
    // projectors yet, and their upload.
    virtual bool geometryNeedsWrite() const = 0;
    virtual bool masksNeedWrite() const = 0;
    virtual void uploadWarps() = 0;
    virtual void uploadMasks() = 0;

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

    // The automatic status polling ("StatusPolling"); the switcher turns it
    // off while the calibration page is shown.
    virtual bool statusPollEnabled() const = 0;
    virtual void setStatusPollEnabled(bool on) = 0;
};
