#pragma once

#include "mainwindow/MainWindowTaskHost.h"
#include "mainwindow/mainwindow.h"
#include "ribbon/TaskSwitcher.h"

#include <QPointer>

#include <functional>

// The window's answers to its task switcher, with the question box played
// by the test: `answer`, when set, answers the question instead of the box;
// everything else goes to the window. Installed on the window's switcher
// while it lives.
class TaskHostStandIn : public MainWindowTaskHost
{
public:
    std::function<int(const QString &title, const QString &text)> answer;

    // Answers as the window's own host does (a copy of it: the window and
    // its tasks' pages).
    explicit TaskHostStandIn(MainWindow *window)
        : MainWindowTaskHost(*dynamic_cast<MainWindowTaskHost *>(window->taskSwitcher()->host())),
          mSwitcher(window->taskSwitcher()), mPrevious(mSwitcher->host())
    {
        mSwitcher->setHost(this);
    }
    ~TaskHostStandIn() override
    {
        if (mSwitcher)
            mSwitcher->setHost(mPrevious);
    }

    int ask(const QString &title, const QString &text) override
    {
        return answer ? answer(title, text) : MainWindowTaskHost::ask(title, text);
    }

private:
    QPointer<TaskSwitcher> mSwitcher;
    TaskSwitcherHost *mPrevious;
};
