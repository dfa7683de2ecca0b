#pragma once

#include <QString>
#include <QStringList>

// The window's status line as the command link, the status check cycle,
// discovery and the task panels report on it: a reply or a message, a
// batch's progress, and a search's progress. StatusBarLine shows it on the
// main window's status bar; each part is handed it when built.
class StatusLine
{
public:
    virtual ~StatusLine() = default;

    // A connection's report: one starting "Err" stays (in the error colour),
    // any other goes after 3 s.
    virtual void displayStatusMessage(const QString &text) = 0;
    // A message for timeoutMs (0: until replaced).
    virtual void showStatusBarMessage(const QString &text, int timeoutMs) = 0;

    // A batch: its caption and one step per item, a step done, and the
    // batch's progress put away.
    virtual void showStatusBar(const QString &name, const QStringList &items) = 0;
    virtual void statusProgressStep() = 0;
    virtual void hideBatchProgress() = 0;

    // A search: its caption, percentage and Cancel button, then its result.
    virtual void beginSearchProgress() = 0;
    virtual void setSearchProgress(int percent) = 0;
    virtual void endSearchProgress(const QString &message) = 0;
};
