#pragma once

#include "mainwindow/ProjectActionHost.h"

class MainWindow;

// The main window's answers to what its project actions, settings dialogs,
// status refresh, projector map and layout-edit decision ask.
class MainWindowProjectHost : public ProjectActionHost
{
public:
    explicit MainWindowProjectHost(MainWindow *window) : mWindow(window) {}

    bool statusPollEnabled() const override;
    void setStatusPollEnabled(bool on) override;
    int statusPollMinutes() const override;
    void setStatusPollMinutes(int minutes) override;
    void readIni() override;
    QString configuredLocalIp() const override;
    int configuredTcpPort() const override;
    void setTakeConfiguredLocalIp(bool on) override;
    void searchProjector(const QString &ip1, const QString &ip2) override;
    void retranslateRibbonLabels() override;
    void updateWindowTitle() override;
    int theme() const override;
    QStringList connectedIPs() const override;
    void readAllProjectors() override;
    void writeAllProjectors() override;
    QList<QPair<QString, int>> treeEntries() const override;
    void storeProjectorMap(const ProjectorNetMap &map) override;
    QStringList probeAddresses(const QList<QPair<QString, int>> &probes) override;
    int projectorStatusCode(const QString &ip) const override;
    void refreshAddressStatus(const QString &ip) override;
    bool statusTableVisible() const override;
    bool startUpdater() override;
    bool calibrationActive() const override;
    QString currentGroup() const override;
    bool layoutEditEnabled() const override;
    void setLayoutEditEnabled(bool on) override;

private:
    MainWindow *mWindow;
};
