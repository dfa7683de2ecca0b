#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QTreeWidgetItem;

// Services discovery, the reply handler and the address-range search need
// from views the main window owns elsewhere (projector tree, status table,
// layout view, settings panels, address combo box). Every hook may be unset;
// then that step does nothing.
struct DiscoveryHooks
{
    // Projector tree.
    std::function<QString(const QString &ip)> treeModelByIP;          // column 3, "" when no item
    std::function<QList<QTreeWidgetItem *>(const QString &ip)> treeItemsByIP;
    std::function<bool(const QString &ip)> treeHasProjector;
    std::function<void(const QStringList &ips)> checkFoundGroup;
    std::function<void(const QStringList &ips)> cleanUpFoundGroup;
    std::function<void()> clearIPtreeConnection;
    std::function<void(bool)> setTreeEnabled;
    std::function<void(const QString &ip, const QString &key, const QString &value)> updateTreeItemFromReply;
    std::function<QMap<QString, int>()> treeProjectorPorts;           // every tree projector, its port
    std::function<void()> clickTreeItem;
    // Status table.
    std::function<void(const QString &ip)> ensureStatusRow;
    std::function<void()> ensureStatusRows;
    std::function<void(const QString &ip, int column, const QString &text)> setStatusCell;
    std::function<void(const QString &ip, const QString &key, const QString &value)> updateStatusTableItemData;
    // Layout and other views.
    std::function<void(const QString &ip)> updateTileResolution;
    std::function<void()> resetViewConnectionMarks;  // layout tiles, edge-blend and warp items
    std::function<void()> repaintViews;
    std::function<void()> retranslateRibbonLabels;
    std::function<void(int)> setNetworkCount;         // scheduler clock
    // Settings panels.
    std::function<void(const QString &ip)> refreshCommonPanel;
    std::function<void(const QString &ip, bool forced, const QStringList &queries)> refreshClicked;
    std::function<void()> checkManualProjectors;
    // Projector-address combo box and the console's send button.
    std::function<void(const QStringList &ips)> setAddressList;
    std::function<void(bool)> setAddressControlsEnabled;
};

// The delays of the status and click follow-ups, in ms (tests shorten them).
struct StatusReplyTimings
{
    int stepMs = 300;          // state end, refresh after other statuses
    int clickedMs = 1200;      // refresh of an imaging projector
    int unknownModelMs = 2200; // refresh when the model is still unknown
    int mapRefreshMs = 1200;   // re-probe of the tree's projectors
    int modelFillMs = 100;     // model of a "Found" projector filled in
    int receiverRestartMs = 300;
    int followUpChecksMs = 2000;
    int clickAgainMs = 2500;
    int statusQueryMs = 1000; // answer time of a lone "op status ?" before the state reads unknown
    int sweepConnectMs = 300; // the full status check's connection to each projector
    int sweepReplyMs = 300;   // and its answer
};
