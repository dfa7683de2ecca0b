#pragma once

#include "common/ProgramDefaults.h"

#include <QString>
#include <QStringList>
#include <QTime>

// What the projector command link needs of the window that holds it: the
// configured port and the connected projectors, the command catalogue, the
// console and the status bar, the projector tree's groups, a question box
// and the task panels. The main window implements it; every function has a
// harmless default so that the link also works on its own (tests).
class ProjectorLinkHost
{
public:
    virtual ~ProjectorLinkHost() = default;

    // The configured command port ("TcpPort"), the fallback of the port rule.
    virtual int tcpPort() const { return Defaults::CommandPort; }
    // The projectors that answered (discovery, probes).
    virtual QStringList connectedIPs() const { return QStringList(); }

    // Command key of a catalogue function for one projector ("" when none).
    virtual QString cmdName2opByIP(const QString &function, const QString &ip)
    { Q_UNUSED(function); Q_UNUSED(ip); return QString(); }
    // Value labels of a command key for one projector (index = value).
    virtual QStringList valueLabelsByIP(const QString &key, const QString &ip)
    { Q_UNUSED(key); Q_UNUSED(ip); return QStringList(); }

    // Console lines, the daily task log and its log files.
    virtual void displayLogMessage(const QString &line) { Q_UNUSED(line); }
    virtual void logFile(const QString &tag) { Q_UNUSED(tag); }
    virtual void saveLogFile(const QString &name, const QStringList &lines) { Q_UNUSED(name); Q_UNUSED(lines); }
    // A console task for a batch (a stamp of its own when `start` is taken),
    // and whether the task of a stamp is still open.
    virtual QTime addConsoleTask(const QTime &start) { return start; }
    virtual bool consoleTaskOpen(const QTime &start) const { Q_UNUSED(start); return false; }

    // Status bar: a connection's report, a message (0: until replaced), the
    // items of a request, and the batch progress put away.
    virtual void displayStatusMessage(const QString &text) { Q_UNUSED(text); }
    virtual void showStatusBarMessage(const QString &text, int timeoutMs) { Q_UNUSED(text); Q_UNUSED(timeoutMs); }
    virtual void showStatusBar(const QString &name, const QStringList &items) { Q_UNUSED(name); Q_UNUSED(items); }
    virtual void hideBatchProgress() {}

    // A notice with an OK button; returns when it is closed.
    virtual void notify(const QString &title, const QString &text) { Q_UNUSED(title); Q_UNUSED(text); }
    // Ok/Cancel question; true for Ok.
    virtual bool confirm(const QString &title, const QString &text) { Q_UNUSED(title); Q_UNUSED(text); return false; }
    // True when the group has schedules and at least one of them is enabled.
    virtual bool groupHasEnabledSchedule(const QString &group) { Q_UNUSED(group); return false; }

    // Projector tree: the addresses of the current group, of a named group,
    // and the first-column text of the current item.
    virtual QStringList currentGroupIPs() { return QStringList(); }
    virtual QStringList groupIPs(const QString &group) { Q_UNUSED(group); return QStringList(); }
    virtual QString currentTreeItemText() { return QString(); }

    // A projector's state asked and waited for (-2 while nothing is
    // connected), and the state code the window keeps for it.
    virtual int queryStatusBlocking(const QString &ip, int port) { Q_UNUSED(ip); Q_UNUSED(port); return -2; }
    virtual int projectorStatusCode(const QString &ip) { Q_UNUSED(ip); return 6; }

    // Makes the current task panel read its values again from a projector.
    virtual void refreshTaskPanel(const QString &ip) { Q_UNUSED(ip); }
};
