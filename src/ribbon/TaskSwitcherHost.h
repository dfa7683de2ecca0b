#pragma once

#include <QString>

// What the task switcher asks of the window around it: the question before a
// task or the calibration page is left, the views and panels of a task, the
// calibration page, the unsent geometry and masking changes, the projector
// tree, the layout view, the "Settings" dock and the status-poll switch of
// the program's settings. The main window answers through
// MainWindowTaskHost; every function here does nothing and answers with a
// neutral value (a question closed without an answer, nothing unsent, the
// poll on), so that the switcher's rules also run on their own.
class TaskSwitcherHost
{
public:
    virtual ~TaskSwitcherHost() = default;

    // Modal question with Yes and No; the button pressed (QMessageBox::Yes /
    // QMessageBox::No) or 0 when it was closed otherwise.
    virtual int ask(const QString &title, const QString &text)
    {
        Q_UNUSED(title);
        Q_UNUSED(text);
        return 0;
    }

    // The central view and task panel of a task, their controls reconnected;
    // the monitor view.
    virtual void showTask(int task) { Q_UNUSED(task); }
    virtual void showMonitor() {}

    // The calibration page opened; closed (its pattern windows, its camera).
    virtual void enterCalibration() {}
    virtual void leaveCalibration() {}

    // Changes of the geometry and masking tasks not written to the
    // projectors yet, and their upload.
    virtual bool geometryNeedsWrite() const { return false; }
    virtual bool masksNeedWrite() const { return false; }
    virtual void uploadWarps() {}
    virtual void uploadMasks() {}

    // The projector tree and the layout view.
    virtual void setTreeSelectable(bool on) { Q_UNUSED(on); }
    virtual void setTreeDragEnabled(bool on) { Q_UNUSED(on); }
    virtual void setLayoutEditEnabled(bool on) { Q_UNUSED(on); }
    virtual void decideLayoutEditEnable() {}

    // The "Settings" dock: shown, raised and titled; hidden.
    virtual void showSettingsDock(const QString &title) { Q_UNUSED(title); }
    virtual void hideSettingsDock() {}

    // The panels of a task read their values again from `ip`.
    virtual void refreshTask(int task, const QString &ip)
    {
        Q_UNUSED(task);
        Q_UNUSED(ip);
    }

    // The automatic status polling ("StatusPolling"); the switcher turns it
    // off while the calibration page is shown.
    virtual bool statusPollEnabled() const { return true; }
    virtual void setStatusPollEnabled(bool on) { Q_UNUSED(on); }
};
