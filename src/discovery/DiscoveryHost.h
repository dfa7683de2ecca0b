#pragma once

#include "common/ProgramDefaults.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QTreeWidgetItem;

// What discovery and the address-range search need of the window that holds
// them: the network settings, the connected list with the address box, the
// projector tree, the status table, the command catalogue, the views that
// mark connected projectors and the status bar. The main window implements
// it; every function has a harmless default so that discovery also works on
// its own (tests).
class DiscoveryHost
{
public:
    virtual ~DiscoveryHost() = default;

    // Network settings: the command port, the configured local address and
    // the one in use.
    virtual int tcpPort() const { return Defaults::CommandPort; }
    virtual QString configuredLocalIP() const { return QString(); }
    virtual QString localIP() const { return QString(); }
    virtual void setLocalIP(const QString &ip) { Q_UNUSED(ip); }

    // The projectors that answered, and the address box that lists them
    // (with the console's send button).
    virtual QStringList connectedIPs() const { return QStringList(); }
    virtual void addConnectedIP(const QString &ip) { Q_UNUSED(ip); }
    virtual void clearConnectedIPs() {}
    virtual void setAddressList(const QStringList &ips) { Q_UNUSED(ips); }
    virtual void setAddressControlsEnabled(bool on) { Q_UNUSED(on); }

    // Projector tree.
    virtual QString treeModelByIP(const QString &ip) { Q_UNUSED(ip); return QString(); }
    virtual QList<QTreeWidgetItem *> treeItemsByIP(const QString &ip) { Q_UNUSED(ip); return {}; }
    virtual void updateTreeItemFromReply(const QString &ip, const QString &key, const QString &value)
    { Q_UNUSED(ip); Q_UNUSED(key); Q_UNUSED(value); }
    virtual void checkFoundGroup(const QStringList &ips) { Q_UNUSED(ips); }
    virtual void cleanUpFoundGroup(const QStringList &ips) { Q_UNUSED(ips); }
    virtual void clearIPtreeConnection() {}
    virtual void setTreeEnabled(bool on) { Q_UNUSED(on); }
    // Every tree projector with its port (0 or less: the configured one).
    virtual QMap<QString, int> treeProjectorPorts() { return QMap<QString, int>(); }
    // The tree's current line clicked again; the tree's projectors that no
    // search found probed on their own.
    virtual void clickTreeItem() {}
    virtual void checkManualProjectors() {}
    // The group of the last click is forgotten (the next click is a change).
    virtual void forgetPreviousGroup() {}

    // Status table.
    virtual void ensureStatusRow(const QString &ip) { Q_UNUSED(ip); }
    virtual void ensureStatusRows() {}
    virtual void setStatusCell(const QString &ip, int column, const QString &text)
    { Q_UNUSED(ip); Q_UNUSED(column); Q_UNUSED(text); }
    virtual void updateStatusTableItemData(const QString &ip, const QString &key, const QString &value)
    { Q_UNUSED(ip); Q_UNUSED(key); Q_UNUSED(value); }

    // Command catalogue: the model whose block an address holds, the block
    // loaded or dropped, a reply value stored, the model last discovered.
    virtual QString blockModel(const QString &ip) { Q_UNUSED(ip); return QString(); }
    virtual void updateCMDTableIPcategory(const QString &ip, const QString &model) { Q_UNUSED(ip); Q_UNUSED(model); }
    virtual void removeCMDTableIP(const QString &ip) { Q_UNUSED(ip); }
    virtual void convertCmdResultValue(const QString &ip, const QString &key, QString &value)
    { Q_UNUSED(ip); Q_UNUSED(key); Q_UNUSED(value); }
    virtual void setCurrentModel(const QString &model) { Q_UNUSED(model); }

    // The state of a discovered projector asked (the status check follows it).
    virtual void requestStatus(const QString &ip) { Q_UNUSED(ip); }

    // Layout and other views, the ribbon's texts, the scheduler clock.
    virtual void updateTileResolution(const QString &ip) { Q_UNUSED(ip); }
    virtual void resetViewConnectionMarks() {}
    virtual void repaintViews() {}
    virtual void retranslateRibbonLabels() {}
    virtual void setNetworkCount(int count) { Q_UNUSED(count); }

    // Status bar: a reply shown, the search's progress (with its cancel
    // button) and its result, and the notice of a search after the tree was saved.
    virtual void displayStatusMessage(const QString &text) { Q_UNUSED(text); }
    virtual void beginSearchProgress() {}
    virtual void setSearchProgress(int percent) { Q_UNUSED(percent); }
    virtual void endSearchProgress(const QString &message) { Q_UNUSED(message); }
    virtual void showSearchNotice() {}
};
