#pragma once

#include "common/ProgramDefaults.h"

#include <QString>
#include <QStringList>
#include <QTime>

// What the projector command link needs besides the projector registry:
// the configured port, where its console lines, log files and status-bar
// reports go, the groups of the projector list and their schedules, and the
// one question a person answers. The main window implements it.
class ProjectorLinkHost
{
public:
    virtual ~ProjectorLinkHost() = default;

    // The configured command port ("TcpPort"), the fallback of the port rule.
    virtual int tcpPort() const = 0;

    // Console lines, the daily task log and its log files.
    virtual void displayLogMessage(const QString &line) = 0;
    virtual void logFile(const QString &tag) = 0;
    virtual void saveLogFile(const QString &name, const QStringList &lines) = 0;
    // A console task for a batch (a stamp of its own when `start` is taken),
    // and whether the task of a stamp is still open.
    virtual QTime addConsoleTask(const QTime &start) = 0;
    virtual bool consoleTaskOpen(const QTime &start) const = 0;

    // Status bar: a connection's report, a message (0: until replaced), the
    // items of a request, and the batch progress put away.
    virtual void displayStatusMessage(const QString &text) = 0;
    virtual void showStatusBarMessage(const QString &text, int timeoutMs) = 0;
    virtual void showStatusBar(const QString &name, const QStringList &items) = 0;
    virtual void hideBatchProgress() = 0;

    // A notice with an OK button, shown without waiting for it.
    virtual void notify(const QString &title, const QString &text) = 0;
    // Ok/Cancel question; true for Ok.
    virtual bool confirm(const QString &title, const QString &text) = 0;
    // True when the group has schedules and at least one of them is enabled.
    virtual bool groupHasEnabledSchedule(const QString &group) = 0;
    // The addresses of a group of the projector list.
    virtual QStringList groupIPs(const QString &group) = 0;
};
