#pragma once

#include "common/ProgramDefaults.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

// The command link and the address prober as the status check cycle uses
// them. ProjectorStatusLink answers with the program's own link and prober;
// every function has a harmless default (nothing sent) so that the cycle
// also works on its own (tests).
class StatusCheckLink
{
public:
    virtual ~StatusCheckLink() = default;

    // One command (false when the link's guard dropped it as a repeat of the
    // same command a moment ago).
    virtual bool sendStatusQuery(const QString &ip, const QString &cmd) { Q_UNUSED(ip); Q_UNUSED(cmd); return false; }
    // The read-back of named functions from every connected projector;
    // `started` once every batch is on its way.
    virtual void checkAll(const QTime &start, const QStringList &functions, std::function<void()> started)
    { Q_UNUSED(start); Q_UNUSED(functions); if (started) started(); }
    // The port a projector is reached on.
    virtual int tcpPortByIP(const QString &ip) { Q_UNUSED(ip); return Defaults::CommandPort; }
    // Probes of addresses on their ports: the ones that answer go to `done`
    // (from the event loop, unless `context` is gone). None is made while a
    // search holds the prober.
    virtual bool proberBusy() { return false; }
    virtual void probe(const QMap<QString, int> &ports, QObject *context,
                       std::function<void(const QStringList &)> done)
    { Q_UNUSED(ports); Q_UNUSED(context); Q_UNUSED(done); }
};

// What the status check cycle needs of the program around it besides the
// projector registry and the link: the polling switch and the local address
// (settings), the projectors of the list, the refresh of one projector's
// polled values, and the console and batch progress. The main window
// implements it; every function has a harmless default.
class StatusCheckHost
{
public:
    virtual ~StatusCheckHost() = default;

    // The automatic status polling ("StatusPolling").
    virtual bool statusPollEnabled() const { return false; }
    // The local address the probe leaves from (named in the error log).
    virtual QString localIP() const { return QString(); }
    // Every projector of the list, in list order; whether an address is one
    // of them; each with its port (the configured one where none is listed).
    virtual QStringList listedIPs() const { return QStringList(); }
    virtual bool listHasProjector(const QString &ip) const { Q_UNUSED(ip); return false; }
    virtual QMap<QString, int> listedPorts() const { return QMap<QString, int>(); }
    // A refresh of a connected projector: the given queries, or its polled
    // values when none are given (`forced` also while the table is hidden).
    virtual void refreshClicked(const QString &ip, bool forced, const QStringList &queries)
    { Q_UNUSED(ip); Q_UNUSED(forced); Q_UNUSED(queries); }
    // Console lines, the task log's lines, the batch progress on the status bar.
    virtual void displayLogMessage(const QString &line) { Q_UNUSED(line); }
    virtual void clearTaskLogLines() {}
    virtual void statusProgressStep() {}
};
