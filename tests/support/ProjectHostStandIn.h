#pragma once

#include "mainwindow/MainWindowProjectHost.h"
#include "mainwindow/mainwindow.h"
#include "projectors/ProjectorStatusCode.h"

#include <QPointer>

#include <functional>

// The window's answers to its project actions with any of them played by
// the test: a function set in `played` answers instead of the window (a
// played updater counts as there); the others go to the window, or, for a
// neutral stand-in, do nothing and answer with a neutral value (polling
// off, nothing connected or listed, no state known, no updater). Installed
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
        return neutral ? false : MainWindowProjectHost::statusPollEnabled();
    }

    void setStatusPollEnabled(bool on) override
    {
        if (played.setStatusPollEnabled)
            played.setStatusPollEnabled(on);
        else if (!neutral)
            MainWindowProjectHost::setStatusPollEnabled(on);
    }

    int statusPollMinutes() const override
    {
        if (played.statusPollMinutes)
            return played.statusPollMinutes();
        return neutral ? 0 : MainWindowProjectHost::statusPollMinutes();
    }

    void setStatusPollMinutes(int minutes) override
    {
        if (played.setStatusPollMinutes)
            played.setStatusPollMinutes(minutes);
        else if (!neutral)
            MainWindowProjectHost::setStatusPollMinutes(minutes);
    }

    void readIni() override
    {
        if (played.readIni)
            played.readIni();
        else if (!neutral)
            MainWindowProjectHost::readIni();
    }

    QString configuredLocalIp() const override
    {
        if (played.configuredLocalIp)
            return played.configuredLocalIp();
        return neutral ? QString() : MainWindowProjectHost::configuredLocalIp();
    }

    int configuredTcpPort() const override
    {
        if (played.configuredTcpPort)
            return played.configuredTcpPort();
        return neutral ? Defaults::CommandPort : MainWindowProjectHost::configuredTcpPort();
    }

    void setTakeConfiguredLocalIp(bool on) override
    {
        if (played.setTakeConfiguredLocalIp)
            played.setTakeConfiguredLocalIp(on);
        else if (!neutral)
            MainWindowProjectHost::setTakeConfiguredLocalIp(on);
    }

    void searchProjector(const QString &ip1, const QString &ip2) override
    {
        if (played.searchProjector)
            played.searchProjector(ip1, ip2);
        else if (!neutral)
            MainWindowProjectHost::searchProjector(ip1, ip2);
    }

    void retranslateRibbonLabels() override
    {
        if (played.retranslateRibbonLabels)
            played.retranslateRibbonLabels();
        else if (!neutral)
            MainWindowProjectHost::retranslateRibbonLabels();
    }

    void updateWindowTitle() override
    {
        if (played.updateWindowTitle)
            played.updateWindowTitle();
        else if (!neutral)
            MainWindowProjectHost::updateWindowTitle();
    }

    int theme() const override
    {
        if (played.theme)
            return played.theme();
        return neutral ? 0 : MainWindowProjectHost::theme();
    }

    QStringList connectedIPs() const override
    {
        if (played.connectedIPs)
            return played.connectedIPs();
        return neutral ? QStringList() : MainWindowProjectHost::connectedIPs();
    }

    void readAllProjectors() override
    {
        if (played.readAllProjectors)
            played.readAllProjectors();
        else if (!neutral)
            MainWindowProjectHost::readAllProjectors();
    }

    void writeAllProjectors() override
    {
        if (played.writeAllProjectors)
            played.writeAllProjectors();
        else if (!neutral)
            MainWindowProjectHost::writeAllProjectors();
    }

    QList<QPair<QString, int>> treeEntries() const override
    {
        if (played.treeEntries)
            return played.treeEntries();
        return neutral ? QList<QPair<QString, int>>() : MainWindowProjectHost::treeEntries();
    }

    void storeProjectorMap(const ProjectorNetMap &map) override
    {
        if (played.storeProjectorMap)
            played.storeProjectorMap(map);
        else if (!neutral)
            MainWindowProjectHost::storeProjectorMap(map);
    }

    void probeAddresses(const QList<QPair<QString, int>> &probes,
                        std::function<void(const QStringList &)> done) override
    {
        if (played.probeAddresses)
            done(played.probeAddresses(probes));
        else if (neutral)
            done(QStringList());
        else
            MainWindowProjectHost::probeAddresses(probes, std::move(done));
    }

    int projectorStatusCode(const QString &ip) const override
    {
        if (played.projectorStatusCode)
            return played.projectorStatusCode(ip);
        return neutral ? int(StateOther) : MainWindowProjectHost::projectorStatusCode(ip);
    }

    void refreshAddressStatus(const QString &ip) override
    {
        if (played.refreshAddressStatus)
            played.refreshAddressStatus(ip);
        else if (!neutral)
            MainWindowProjectHost::refreshAddressStatus(ip);
    }

    bool statusTableVisible() const override
    {
        if (played.statusTableVisible)
            return played.statusTableVisible();
        return neutral ? false : MainWindowProjectHost::statusTableVisible();
    }

    bool startUpdater() override
    {
        if (played.startUpdater) {
            played.startUpdater();
            return true;
        }
        return neutral ? false : MainWindowProjectHost::startUpdater();
    }

    bool calibrationActive() const override
    {
        if (played.calibrationActive)
            return played.calibrationActive();
        return neutral ? false : MainWindowProjectHost::calibrationActive();
    }

    QString currentGroup() const override
    {
        if (played.currentGroup)
            return played.currentGroup();
        return neutral ? QString() : MainWindowProjectHost::currentGroup();
    }

    bool layoutEditEnabled() const override
    {
        if (played.layoutEditEnabled)
            return played.layoutEditEnabled();
        return neutral ? false : MainWindowProjectHost::layoutEditEnabled();
    }

    void setLayoutEditEnabled(bool on) override
    {
        if (played.setLayoutEditEnabled)
            played.setLayoutEditEnabled(on);
        else if (!neutral)
            MainWindowProjectHost::setLayoutEditEnabled(on);
    }

private:
    QPointer<MainWindow> mStandInFor;
};
