#pragma once

#include "common/ProgramDefaults.h"

#include <QMap>
#include <QString>
#include <QStringList>

// What discovery and the address-range search need besides the projector
// registry: the network settings, the projector list (its saved projectors
// with their ports, the addresses it shows and the model it holds for one),
// the status table's rows, and what the status bar shows of a search. What
// discovery learns goes out as its signals. The main window implements it.
class DiscoveryHost
{
public:
    virtual ~DiscoveryHost() = default;

    // Network settings: the command port, the configured local address and
    // the one in use.
    virtual int tcpPort() const = 0;
    virtual QString configuredLocalIP() const = 0;
    virtual QString localIP() const = 0;
    virtual void setLocalIP(const QString &ip) = 0;

    // The projector list: every saved projector with its port (0 or less:
    // the configured one), whether a line shows an address (saved or in
    // "Found"), and the model it holds for an address.
    virtual QMap<QString, int> listedPorts() const = 0;
    virtual bool listShowsAddress(const QString &ip) const = 0;
    virtual QString listedModel(const QString &ip) const = 0;

    // A status row for every connected projector that has none.
    virtual void ensureStatusRows() = 0;

    // Status bar: a reply shown, the search's progress (with its cancel
    // button; the list is not to be edited meanwhile) and its result, and
    // the notice of a search after the list was saved.
    virtual void displayStatusMessage(const QString &text) = 0;
    virtual void beginSearchProgress() = 0;
    virtual void setSearchProgress(int percent) = 0;
    virtual void endSearchProgress(const QString &message) = 0;
    virtual void showSearchNotice() = 0;
};
