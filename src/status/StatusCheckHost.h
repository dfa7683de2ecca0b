#pragma once

#include "common/ProgramDefaults.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

// What the status check cycle needs of the window that holds it: the
// polling switch, the projector tree and the connected list, the command
// link, the command catalogue, the status table and the views that show a
// projector's state, the console and the common settings panel. The main
// window implements it; every function has a harmless default so that the
// cycle also works on its own (tests).
class StatusCheckHost
{
public:
    virtual ~StatusCheckHost() = default;

    // The automatic status polling ("StatusPolling").
    virtual bool statusPollEnabled() const { return false; }
    // Every projector of the tree, in tree order.
    virtual QStringList treeIPs() const { return QStringList(); }
    // The projectors that answered; a projector added to them.
    virtual QStringList connectedIPs() const { return QStringList(); }
    virtual void addConnectedIP(const QString &ip) { Q_UNUSED(ip); }
    // The send button stands for "some projector is connected".
    virtual bool hasConnectedProjector() const { return false; }
    // Discovery replies so far, and the local address the probe leaves from.
    virtual int udpReplyCount() const { return 0; }
    virtual QString localIP() const { return QString(); }

    // Command link: one command (false when the link's guard dropped it as
    // a repeat), one request waited for (split at "="), the read-back of
    // named functions from every connected projector (`started` once every
    // batch is on its way), and the port of a projector.
    virtual bool sendMyTcpCmd(const QString &ip, const QString &cmd) { Q_UNUSED(ip); Q_UNUSED(cmd); return false; }
    virtual QStringList sendTcpCmdSync(const QString &ip, int port, const QString &request)
    { Q_UNUSED(ip); Q_UNUSED(port); Q_UNUSED(request); return QStringList(); }
    virtual void checkAll(const QTime &start, const QStringList &functions, std::function<void()> started)
    { Q_UNUSED(start); Q_UNUSED(functions); if (started) started(); }
    virtual int tcpPortByIP(const QString &ip) { Q_UNUSED(ip); return Defaults::CommandPort; }
    // A refresh of a connected projector: the given queries, or its polled
    // values when none are given (`forced` also while the table is hidden).
    virtual void refreshClicked(const QString &ip, bool forced, const QStringList &queries)
    { Q_UNUSED(ip); Q_UNUSED(forced); Q_UNUSED(queries); }

    // Command catalogue.
    virtual bool isIPInCMDTable(const QString &ip) { Q_UNUSED(ip); return false; }
    virtual void updateCMDTableIPcategory(const QString &ip, const QString &model) { Q_UNUSED(ip); Q_UNUSED(model); }
    virtual void convertCmdResultValue(const QString &ip, const QString &key, QString &value)
    { Q_UNUSED(ip); Q_UNUSED(key); Q_UNUSED(value); }
    virtual QString cmdName2queryByIP(const QString &function, const QString &ip)
    { Q_UNUSED(function); Q_UNUSED(ip); return QString(); }
    virtual QStringList pollingCmdsExt(const QString &ip) { Q_UNUSED(ip); return QStringList(); }
    virtual QStringList pollingAllCmds(const QString &ip) { Q_UNUSED(ip); return QStringList(); }
    virtual QString modelNameByIP(const QString &ip) { Q_UNUSED(ip); return QString(); }
    // The state code kept for a projector (6: other).
    virtual int projectorStatusCode(const QString &ip) { Q_UNUSED(ip); return 6; }

    // Status table, layout view and projector tree.
    virtual void setStatusCell(const QString &ip, int column, const QString &text)
    { Q_UNUSED(ip); Q_UNUSED(column); Q_UNUSED(text); }
    virtual void updateStatusTableItemData(const QString &ip, const QString &key, const QString &value)
    { Q_UNUSED(ip); Q_UNUSED(key); Q_UNUSED(value); }
    // A state shown on the layout tile and the tree line of a projector.
    virtual void refreshViewStatus(const QString &ip, const QString &value) { Q_UNUSED(ip); Q_UNUSED(value); }
    virtual void updateTileResolution(const QString &ip) { Q_UNUSED(ip); }
    virtual QString treeModelByIP(const QString &ip) { Q_UNUSED(ip); return QString(); }
    virtual bool treeHasProjector(const QString &ip) { Q_UNUSED(ip); return false; }
    virtual void updateTreeItemFromReply(const QString &ip, const QString &key, const QString &value)
    { Q_UNUSED(ip); Q_UNUSED(key); Q_UNUSED(value); }
    // Every tree projector with its port; probes of addresses (the ones that
    // answer), not made while a search holds the prober.
    virtual QMap<QString, int> treeProjectorPorts() { return QMap<QString, int>(); }
    virtual bool proberBusy() { return false; }
    virtual QStringList probeAddresses(const QMap<QString, int> &ports) { Q_UNUSED(ports); return QStringList(); }

    // Console lines, the task log's lines, the batch progress on the status bar.
    virtual void displayLogMessage(const QString &line) { Q_UNUSED(line); }
    virtual void clearTaskLogLines() {}
    virtual void statusProgressStep() {}

    // Common settings panel: its values read again for a projector that is
    // imaging, its signal controls while the state is unknown.
    virtual void refreshCommonPanel(const QString &ip) { Q_UNUSED(ip); }
    virtual void setSignalControlsEnabled(bool on) { Q_UNUSED(on); }
};
