#pragma once

#include "mainwindow/MainWindowProjectHost.h"
#include "mainwindow/mainwindow.h"

#include <QPointer>

#include <functional>

// The window's answers to its project actions with any of them played by
// the test: a function set in `played` answers instead of the window (a
// played updater counts as there); the others go to the window, or, for a
// neutral stand-in, do nothing and answer with a neutral value. Installed
// on the window while it lives.
class ProjectHostStandIn : public MainWindowProjectHost
{
public:
    struct Played
    {
        std::function<bool()> statusPollEnabled;
        std::function<void(bool)> setStatusPollEnabled;
        std::function<int()> statusPollMinutes;
        std::function<void(int)> setStatusPollMinutes;
        std::function<void()> readIni;
        std::function<QString()> configuredLocalIp;
        std::function<int()> configuredTcpPort;
        std::function<void(bool)> setTakeConfiguredLocalIp;
        std::function<void(const QString &, const QString &)> searchProjector;
        std::function<void()> retranslateRibbonLabels;
        std::function<void()> updateWindowTitle;
        std::function<int()> theme;
        std::function<QStringList()> connectedIPs;
        std::function<void()> readAllProjectors;
        std::function<void()> writeAllProjectors;
        std::function<QList<QPair<QString, int>>()> treeEntries;
        std::function<void(const ProjectorNetMap &)> storeProjectorMap;
        std::function<QStringList(const QList<QPair<QString, int>> &)> probeAddresses;
        std::function<int(const QString &)> projectorStatusCode;
        std::function<void(const QString &)> refreshAddressStatus;
        std::function<bool()> statusTableVisible;
        std::function<void()> startUpdater;
        std::function<bool()> calibrationActive;
        std::function<QString()> currentGroup;
        std::function<bool()> layoutEditEnabled;
        std::function<void(bool)> setLayoutEditEnabled;
    };
    Played played;
    const bool neutral;

    ProjectHostStandIn(MainWindow *window, bool neutralOthers)
        : MainWindowProjectHost(window), neutral(neutralOthers), mStandInFor(window)
    {
        window->setProjectHost(this);
    }
    ~ProjectHostStandIn() override
    {
        if (mStandInFor)
            mStandInFor->setProjectHost(nullptr);
    }

    bool statusPollEnabled() const override
    {
        if (played.statusPollEnabled)
            return played.statusPollEnabled();
        return neutral ? ProjectActionHost::statusPollEnabled() : MainWindowProjectHost::statusPollEnabled();
    }

    void setStatusPollEnabled(bool on) override
    {
        if (played.setStatusPollEnabled)
            played.setStatusPollEnabled(on);
        else if (neutral)
            ProjectActionHost::setStatusPollEnabled(on);
        else
            MainWindowProjectHost::setStatusPollEnabled(on);
    }

    int statusPollMinutes() const override
    {
        if (played.statusPollMinutes)
            return played.statusPollMinutes();
        return neutral ? ProjectActionHost::statusPollMinutes() : MainWindowProjectHost::statusPollMinutes();
    }

    void setStatusPollMinutes(int minutes) override
    {
        if (played.setStatusPollMinutes)
            played.setStatusPollMinutes(minutes);
        else if (neutral)
            ProjectActionHost::setStatusPollMinutes(minutes);
        else
            MainWindowProjectHost::setStatusPollMinutes(minutes);
    }

    void readIni() override
    {
        if (played.readIni)
            played.readIni();
        else if (neutral)
            ProjectActionHost::readIni();
        else
            MainWindowProjectHost::readIni();
    }

    QString configuredLocalIp() const override
    {
        if (played.configuredLocalIp)
            return played.configuredLocalIp();
        return neutral ? ProjectActionHost::configuredLocalIp() : MainWindowProjectHost::configuredLocalIp();
    }

    int configuredTcpPort() const override
    {
        if (played.configuredTcpPort)
            return played.configuredTcpPort();
        return neutral ? ProjectActionHost::configuredTcpPort() : MainWindowProjectHost::configuredTcpPort();
    }

    void setTakeConfiguredLocalIp(bool on) override
    {
        if (played.setTakeConfiguredLocalIp)
            played.setTakeConfiguredLocalIp(on);
        else if (neutral)
            ProjectActionHost::setTakeConfiguredLocalIp(on);
        else
            MainWindowProjectHost::setTakeConfiguredLocalIp(on);
    }

    void searchProjector(const QString &ip1, const QString &ip2) override
    {
        if (played.searchProjector)
            played.searchProjector(ip1, ip2);
        else if (neutral)
            ProjectActionHost::searchProjector(ip1, ip2);
        else
            MainWindowProjectHost::searchProjector(ip1, ip2);
    }

    void retranslateRibbonLabels() override
    {
        if (played.retranslateRibbonLabels)
            played.retranslateRibbonLabels();
        else if (neutral)
            ProjectActionHost::retranslateRibbonLabels();
        else
            MainWindowProjectHost::retranslateRibbonLabels();
    }

    void updateWindowTitle() override
    {
        if (played.updateWindowTitle)
            played.updateWindowTitle();
        else if (neutral)
            ProjectActionHost::updateWindowTitle();
        else
            MainWindowProjectHost::updateWindowTitle();
    }

    int theme() const override
    {
        if (played.theme)
            return played.theme();
        return neutral ? ProjectActionHost::theme() : MainWindowProjectHost::theme();
    }

    QStringList connectedIPs() const override
    {
        if (played.connectedIPs)
            return played.connectedIPs();
        return neutral ? ProjectActionHost::connectedIPs() : MainWindowProjectHost::connectedIPs();
    }

    void readAllProjectors() override
    {
        if (played.readAllProjectors)
            played.readAllProjectors();
        else if (neutral)
            ProjectActionHost::readAllProjectors();
        else
            MainWindowProjectHost::readAllProjectors();
    }

    void writeAllProjectors() override
    {
        if (played.writeAllProjectors)
            played.writeAllProjectors();
        else if (neutral)
            ProjectActionHost::writeAllProjectors();
        else
            MainWindowProjectHost::writeAllProjectors();
    }

    QList<QPair<QString, int>> treeEntries() const override
    {
        if (played.treeEntries)
            return played.treeEntries();
        return neutral ? ProjectActionHost::treeEntries() : MainWindowProjectHost::treeEntries();
    }

    void storeProjectorMap(const ProjectorNetMap &map) override
    {
        if (played.storeProjectorMap)
            played.storeProjectorMap(map);
        else if (neutral)
            ProjectActionHost::storeProjectorMap(map);
        else
            MainWindowProjectHost::storeProjectorMap(map);
    }

    QStringList probeAddresses(const QList<QPair<QString, int>> &probes) override
    {
        if (played.probeAddresses)
            return played.probeAddresses(probes);
        return neutral ? ProjectActionHost::probeAddresses(probes) : MainWindowProjectHost::probeAddresses(probes);
    }

    int projectorStatusCode(const QString &ip) const override
    {
        if (played.projectorStatusCode)
            return played.projectorStatusCode(ip);
        return neutral ? ProjectActionHost::projectorStatusCode(ip) : MainWindowProjectHost::projectorStatusCode(ip);
    }

    void refreshAddressStatus(const QString &ip) override
    {
        if (played.refreshAddressStatus)
            played.refreshAddressStatus(ip);
        else if (neutral)
            ProjectActionHost::refreshAddressStatus(ip);
        else
            MainWindowProjectHost::refreshAddressStatus(ip);
    }

    bool statusTableVisible() const override
    {
        if (played.statusTableVisible)
            return played.statusTableVisible();
        return neutral ? ProjectActionHost::statusTableVisible() : MainWindowProjectHost::statusTableVisible();
    }

    bool startUpdater() override
    {
        if (played.startUpdater) {
            played.startUpdater();
            return true;
        }
        return neutral ? ProjectActionHost::startUpdater() : MainWindowProjectHost::startUpdater();
    }

    bool calibrationActive() const override
    {
        if (played.calibrationActive)
            return played.calibrationActive();
        return neutral ? ProjectActionHost::calibrationActive() : MainWindowProjectHost::calibrationActive();
    }

    QString currentGroup() const override
    {
        if (played.currentGroup)
            return played.currentGroup();
        return neutral ? ProjectActionHost::currentGroup() : MainWindowProjectHost::currentGroup();
    }

    bool layoutEditEnabled() const override
    {
        if (played.layoutEditEnabled)
            return played.layoutEditEnabled();
        return neutral ? ProjectActionHost::layoutEditEnabled() : MainWindowProjectHost::layoutEditEnabled();
    }

    void setLayoutEditEnabled(bool on) override
    {
        if (played.setLayoutEditEnabled)
            played.setLayoutEditEnabled(on);
        else if (neutral)
            ProjectActionHost::setLayoutEditEnabled(on);
        else
            MainWindowProjectHost::setLayoutEditEnabled(on);
    }

private:
    QPointer<MainWindow> mStandInFor;
};
