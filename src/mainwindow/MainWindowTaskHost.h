#pragma once

#include "ribbon/TaskSwitcherHost.h"

#include <QHash>

#include <functional>

class MainWindow;

// The main window's answers to what its task switcher asks: the question
// box, the views and panels of a task, the calibration page, the unsent
// geometry and masking changes, the projector tree, the layout view, the
// "Settings" dock and the status-poll switch.
class MainWindowTaskHost : public TaskSwitcherHost
{
public:
    // What showing each task does: its central view and task panel made
    // current (each built on first use), their controls reconnected. The
    // window hands its tasks over; a task without an entry shows nothing.
    using TaskPages = QHash<int, std::function<void()>>;
    MainWindowTaskHost(MainWindow *window, TaskPages pages) : mWindow(window), mPages(std::move(pages)) {}

    int ask(const QString &title, const QString &text) override;
    void showTask(int task) override;
    void showMonitor() override;
    void enterCalibration() override;
    void leaveCalibration() override;
    bool needsWrite(int task) const override;
    void upload(int task) override;
    void setTreeSelectable(bool on) override;
    void setTreeDragEnabled(bool on) override;
    void setLayoutEditEnabled(bool on) override;
    void decideLayoutEditEnable() override;
    void showSettingsDock(const QString &title) override;
    void hideSettingsDock() override;
    void refreshTask(int task, const QString &ip) override;

private:
    MainWindow *mWindow;
    TaskPages mPages;
};
