#pragma once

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
// MainWindowProjectHost; every function here does nothing and answers with
// a neutral value, so that a test can stand in for any part of it.
class ProjectActionHost
{
public:
    virtual ~ProjectActionHost() = default;

    // Settings: the automatic status polling and its interval in minutes
    // (a new interval restarts the poll timer), "Config.ini" read again,
    // the configured local address and command port.
    virtual bool statusPollEnabled() const { return false; }
    virtual void setStatusPollEnabled(bool on) { Q_UNUSED(on); }
    virtual int statusPollMinutes() const { return 0; }
    virtual void setStatusPollMinutes(int minutes) { Q_UNUSED(minutes); }
    virtual void readIni() {}
    virtual QString configuredLocalIp() const { return QString(); }
    virtual int configuredTcpPort() const { return Defaults::CommandPort; }

    // Discovery: the next choice of the local interface takes the configured
    // address; a search of an address range (empty: the network's broadcast).
    virtual void setTakeConfiguredLocalIp(bool on) { Q_UNUSED(on); }
    virtual void searchProjector(const QString &ip1, const QString &ip2) { Q_UNUSED(ip1); Q_UNUSED(ip2); }

    // The frame: the ribbon's texts, the window title, the theme.
    virtual void retranslateRibbonLabels() {}
    virtual void updateWindowTitle() {}
    virtual int theme() const { return 0; }

    // The projectors that answered.
    virtual QStringList connectedIPs() const { return QStringList(); }

    // Projector tree: every projector's settings read or written, its
    // (address, port) entries in tree order.
    virtual void readAllProjectors() {}
    virtual void writeAllProjectors() {}
    virtual QList<QPair<QString, int>> treeEntries() const { return {}; }

    // The command link's projector map, and a probe of addresses (the ones
    // that answer).
    virtual void storeProjectorMap(const ProjectorNetMap &map) { Q_UNUSED(map); }
    virtual QStringList probeAddresses(const QList<QPair<QString, int>> &probes)
    { Q_UNUSED(probes); return QStringList(); }

    // Status: the state code of a projector (-1: none), "Refresh status" of
    // one address, whether the status table shows.
    virtual int projectorStatusCode(const QString &ip) const { Q_UNUSED(ip); return -1; }
    virtual void refreshAddressStatus(const QString &ip) { Q_UNUSED(ip); }
    virtual bool statusTableVisible() const { return false; }

    // The program's online update (false: there is no updater).
    virtual bool startUpdater() { return false; }

    // The layout-edit decision: the calibration task, the current group and
    // the layout view's Edit button.
    virtual bool calibrationActive() const { return false; }
    virtual QString currentGroup() const { return QString(); }
    virtual bool layoutEditEnabled() const { return false; }
    virtual void setLayoutEditEnabled(bool on) { Q_UNUSED(on); }
};
