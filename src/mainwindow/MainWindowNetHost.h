#pragma once

#include "discovery/DiscoveryHost.h"
#include "link/ProjectorLinkHost.h"
#include "status/StatusCheckHost.h"

#include <QPointer>

class CommonSettingsWidget;
class MainWindow;

// What the command link, the status check cycle and discovery ask of the
// main window, answered by the window. One object serves the three: a
// question two of them ask (the tree's model of an address, the connected
// list) has one answer.
class MainWindowNetHost : public ProjectorLinkHost, public StatusCheckHost, public DiscoveryHost
{
public:
    explicit MainWindowNetHost(MainWindow *window) : mWindow(window) {}

    // Shared by two or three of them.
    int tcpPort() const override;
    QStringList connectedIPs() const override;
    void addConnectedIP(const QString &ip) override;
    QString localIP() const override;
    void displayLogMessage(const QString &line) override;
    void displayStatusMessage(const QString &text) override;
    int projectorStatusCode(const QString &ip) override;
    QString treeModelByIP(const QString &ip) override;
    void updateTreeItemFromReply(const QString &ip, const QString &key, const QString &value) override;
    QMap<QString, int> treeProjectorPorts() override;
    void updateCMDTableIPcategory(const QString &ip, const QString &model) override;
    void convertCmdResultValue(const QString &ip, const QString &key, QString &value) override;
    void setStatusCell(const QString &ip, int column, const QString &text) override;
    void updateStatusTableItemData(const QString &ip, const QString &key, const QString &value) override;
    void updateTileResolution(const QString &ip) override;

    // The command link's.
    QString cmdName2opByIP(const QString &function, const QString &ip) override;
    QStringList valueLabelsByIP(const QString &key, const QString &ip) override;
    void logFile(const QString &tag) override;
    void saveLogFile(const QString &name, const QStringList &lines) override;
    QTime addConsoleTask(const QTime &start) override;
    bool consoleTaskOpen(const QTime &start) const override;
    void showStatusBarMessage(const QString &text, int timeoutMs) override;
    void showStatusBar(const QString &name, const QStringList &items) override;
    void hideBatchProgress() override;
    bool confirm(const QString &title, const QString &text) override;
    void notify(const QString &title, const QString &text) override;
    bool groupHasEnabledSchedule(const QString &group) override;
    QStringList currentGroupIPs() override;
    QStringList groupIPs(const QString &group) override;
    QString currentTreeItemText() override;
    int queryStatusBlocking(const QString &ip, int port) override;
    void refreshTaskPanel(const QString &ip) override;

    // The status check cycle's.
    bool statusPollEnabled() const override;
    QStringList treeIPs() const override;
    bool hasConnectedProjector() const override;
    int udpReplyCount() const override;
    bool sendMyTcpCmd(const QString &ip, const QString &cmd) override;
    QStringList sendTcpCmdSync(const QString &ip, int port, const QString &request) override;
    void checkAll(const QTime &start, const QStringList &functions, std::function<void()> started) override;
    int tcpPortByIP(const QString &ip) override;
    void refreshClicked(const QString &ip, bool forced, const QStringList &queries) override;
    bool isIPInCMDTable(const QString &ip) override;
    QString cmdName2queryByIP(const QString &function, const QString &ip) override;
    QStringList pollingCmdsExt(const QString &ip) override;
    QStringList pollingAllCmds(const QString &ip) override;
    QString modelNameByIP(const QString &ip) override;
    void refreshViewStatus(const QString &ip, const QString &value) override;
    bool treeHasProjector(const QString &ip) override;
    bool proberBusy() override;
    QStringList probeAddresses(const QMap<QString, int> &ports) override;
    void clearTaskLogLines() override;
    void statusProgressStep() override;
    void refreshCommonPanel(const QString &ip) override;
    void setSignalControlsEnabled(bool on) override;

    // Discovery's.
    QString configuredLocalIP() const override;
    void setLocalIP(const QString &ip) override;
    void clearConnectedIPs() override;
    void setAddressList(const QStringList &ips) override;
    void setAddressControlsEnabled(bool on) override;
    QList<QTreeWidgetItem *> treeItemsByIP(const QString &ip) override;
    void checkFoundGroup(const QStringList &ips) override;
    void cleanUpFoundGroup(const QStringList &ips) override;
    void clearIPtreeConnection() override;
    void setTreeEnabled(bool on) override;
    void clickTreeItem() override;
    void checkManualProjectors() override;
    void forgetPreviousGroup() override;
    void ensureStatusRow(const QString &ip) override;
    void ensureStatusRows() override;
    QString blockModel(const QString &ip) override;
    void removeCMDTableIP(const QString &ip) override;
    void setCurrentModel(const QString &model) override;
    void requestStatus(const QString &ip) override;
    void resetViewConnectionMarks() override;
    void repaintViews() override;
    void retranslateRibbonLabels() override;
    void setNetworkCount(int count) override;
    void beginSearchProgress() override;
    void setSearchProgress(int percent) override;
    void endSearchProgress(const QString &message) override;
    void showSearchNotice() override;

protected:
    MainWindow *window() const { return mWindow; }

private:
    // Fills the common settings panel once its read has been answered.
    static void fillWhenRead(QPointer<CommonSettingsWidget> panel, int looksLeft);

    MainWindow *mWindow;
};
