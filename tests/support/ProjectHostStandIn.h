/*
 * Puts a test between the main window and its project actions. Each override looks first for a
 * function in `played`, then, unless the object is neutral, calls the same method of the base
 * class, which was built on the same window. The lookup happens on every call, so a test may set,
 * replace or clear a function at any time after construction. The constructor installs the object
 * on the window and the destructor takes it off again.
 */
#pragma once

#include "mainwindow/MainWindowProjectHost.h"
#include "mainwindow/mainwindow.h"

#include <QPointer>

#include <functional>

// The window's answers to its project actions with any of them played by
// the test: a function set in `played` answers instead of the window (a
// played updater counts as there); the others go to the window, or, for a
// neutral stand-in, do nothing and answer with a neutral value (nothing
// listed, no updater). Installed on the window while it lives.
class ProjectHostStandIn : public MainWindowProjectHost
{
public:
    // An empty function means "not played". What counts is whether a function is set, not what it
    // answers, so a played query that returns false or an empty list still keeps the window from
    // being asked.
    struct Played
    {
        std::function<void()> readIni;
        std::function<void(int)> setStatusPollMinutes;
        std::function<void(bool)> searchNetwork;
        std::function<void()> retranslateRibbonLabels;
        std::function<void()> readAllProjectors;
        std::function<void()> writeAllProjectors;
        std::function<QList<QPair<QString, int>>()> treeEntries;
        std::function<QStringList(const QList<QPair<QString, int>> &)> probeAddresses;
        std::function<void(const QString &)> refreshAddressStatus;
        std::function<bool()> statusTableVisible;
        std::function<void()> startUpdater;
        std::function<bool()> calibrationActive;
        std::function<bool()> layoutEditEnabled;
        std::function<void(bool)> setLayoutEditEnabled;
    };
    Played played;
    // Fixed at construction, and it decides only for actions without a played function; one object
    // can therefore mix played and neutral answers.
    const bool neutral;

    // The window must not be null, since the body calls it at once.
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

    void setStatusPollMinutes(int minutes) override
    {
        // With nothing played, a neutral object drops the value: a call with 5 changes nothing
        // here.
        if (played.setStatusPollMinutes)
            played.setStatusPollMinutes(minutes);
        else if (!neutral)
            MainWindowProjectHost::setStatusPollMinutes(minutes);
    }

    void searchNetwork(bool configuredAddress) override
    {
        if (played.searchNetwork)
            played.searchNetwork(configuredAddress);
        else if (!neutral)
            MainWindowProjectHost::searchNetwork(configuredAddress);
    }

    void readIni() override
    {
        if (played.readIni)
            played.readIni();
        else if (!neutral)
            MainWindowProjectHost::readIni();
    }

    void retranslateRibbonLabels() override
    {
        if (played.retranslateRibbonLabels)
            played.retranslateRibbonLabels();
        else if (!neutral)
            MainWindowProjectHost::retranslateRibbonLabels();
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

    void probeAddresses(const QList<QPair<QString, int>> &probes,
                        std::function<void(const QStringList &)> done) override
    {
        // Played and neutral answers call `done` before this method returns, so the caller must be
        // ready for its callback inside the call, and `done` must not be empty. If two addresses
        // are probed and the played function returns one, `done` gets that one-entry list.
        if (played.probeAddresses)
            done(played.probeAddresses(probes));
        else if (neutral)
            done(QStringList());
        else
            MainWindowProjectHost::probeAddresses(probes, std::move(done));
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
        // The played function returns nothing, so its being set is what makes the answer true.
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

    bool layoutEditEnabled() const override
    {
        if (played.layoutEditEnabled)
            return played.layoutEditEnabled();
        return neutral ? false : MainWindowProjectHost::layoutEditEnabled();
    }

    // Setting does not feed the query above: on a neutral object with neither played, switching on
    // leaves layoutEditEnabled() at false. A test that needs the two to agree plays both over one
    // shared variable.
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
