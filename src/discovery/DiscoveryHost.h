#pragma once

#include "common/ProgramDefaults.h"

#include <QMap>
#include <QString>
#include <QStringList>

// What discovery and the address-range search need of the window besides
// the projector registry, the settings and the status line: the projector
// list (its saved projectors with their ports, the addresses it shows and
// the model it holds for one) and the notice of a search after the list was
// saved. What discovery learns goes out as its signals. The main window
// implements it.
class DiscoveryHost
{
public:
    virtual ~DiscoveryHost() = default;

    // The projector list: every saved projector with its port (0 or less:
    // the configured one), whether a line shows an address (saved or in
    // "Found"), and the model it holds for an address.
    virtual QMap<QString, int> listedPorts() const = 0;
    virtual bool listShowsAddress(const QString &ip) const = 0;
    virtual QString listedModel(const QString &ip) const = 0;

    // The notice of a search started after the list was saved.
    virtual void showSearchNotice() = 0;
};
