#pragma once

#include <functional>

#include "common/ProgramDefaults.h"
#include "common/ProjectorNetInfo.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What the project actions, the settings dialogs, the status refresh, the
// projector map and the layout-edit decision of the main window ask of the
// parts around them: the settings, discovery, the projector tree, the status
// check cycle, the layout view and the updater. The window answers through
// MainWindowProjectHost.
class ProjectActionHost
{
public:
    virtual ~ProjectActionHost() = default;

    // Settings: the automatic status polling and its interval in minutes
    // (a new interval restarts the poll timer), "Config.ini" read again,
    // the configured local address and command port.
    virtual bool statusPollEnabled() const = 0;
    virtual void setStatusPollEnabled(bool on) = 0;
    virtual int statusPollMinutes() const = 0;
    virtual void setStatusPollMinutes(int minutes) = 0;
    virtual void readIni() = 0;
    virtual QString configuredLocalIp() const = 0;
    virtual int configuredTcpPort() const = 0;

    // Discovery: the next choice of the local interface takes the configured
    // address; a search of an address range (empty: the network's broadcast).
    virtual void setTakeConfiguredLocalIp(bool on) = 0;
    virtual void searchProjector(const QString &ip1, const QString &ip2) = 0;

    // The frame: the ribbon's texts, the window title, the theme.
    virtual void retranslateRibbonLabels() = 0;
    virtual void updateWindowTitle() = 0;
    virtual int theme() const = 0;

    // The projectors that answered.
    virtual QStringList connectedIPs() const = 0;

    // Projector tree: every projector's settings read or written, its
    // (address, port) entries in tree order.
    virtual void readAllProjectors() = 0;
    virtual void writeAllProjectors() = 0;
    virtual QList<QPair<QString, int>> treeEntries() const = 0;

    // The registry's projector map, and a probe of addresses: the ones that
    // answer go to `done`, from the event loop.
    virtual void storeProjectorMap(const ProjectorNetMap &map) = 0;
    virtual void probeAddresses(const QList<QPair<QString, int>> &probes,
                                std::function<void(const QStringList &)> done) = 0;

    // Status: the state code of a projector (see ProjectorStatusCode.h;
    // StateOther while none is known), "Refresh status" of one address,
    // whether the status table shows.
    virtual int projectorStatusCode(const QString &ip) const = 0;
    virtual void refreshAddressStatus(const QString &ip) = 0;
    virtual bool statusTableVisible() const = 0;

    // The program's online update (false: there is no updater).
    virtual bool startUpdater() = 0;

    // The layout-edit decision: the calibration task, the current group and
    // the layout view's Edit button.
    virtual bool calibrationActive() const = 0;
    virtual QString currentGroup() const = 0;
    virtual bool layoutEditEnabled() const = 0;
    virtual void setLayoutEditEnabled(bool on) = 0;
};
