#pragma once

#include "common/ProgramDefaults.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

// The command link and the address prober as the status check cycle uses
// them. ProjectorStatusLink answers with the program's own link and prober.
class StatusCheckLink
{
public:
    virtual ~StatusCheckLink() = default;

    // One command (false when the link's guard dropped it as a repeat of the
    // same command a moment ago).
    virtual bool sendStatusQuery(const QString &ip, const QString &cmd) = 0;
    // The read-back of named functions from every connected projector;
    // `started` once every batch is on its way.
    virtual void checkAll(const QTime &start, const QStringList &functions, std::function<void()> started) = 0;
    // The port a projector is reached on.
    virtual int tcpPortByIP(const QString &ip) = 0;
    // Probes of addresses on their ports: the ones that answer go to `done`
    // (from the event loop, unless `context` is gone). None is made while a
    // search holds the prober.
    virtual bool proberBusy() = 0;
    virtual void probe(const QMap<QString, int> &ports, QObject *context,
                       std::function<void(const QStringList &)> done) = 0;
};

// What the status check cycle needs of the window besides the projector
// registry, the link, the settings, the console and the status line: the
// projectors of the list and the refresh of one projector's polled values.
// The main window implements it.
class StatusCheckHost
{
public:
    virtual ~StatusCheckHost() = default;

    // Every projector of the list, in list order; each with its port (the
    // configured one where none is listed).
    virtual QStringList listedIPs() const = 0;
    virtual QMap<QString, int> listedPorts() const = 0;
    // A refresh of a connected projector: the given queries, or its polled
    // values when none are given (`forced` also while the table is hidden).
    virtual void refreshClicked(const QString &ip, bool forced, const QStringList &queries) = 0;
};
