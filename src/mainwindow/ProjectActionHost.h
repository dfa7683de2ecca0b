#pragma once

#include <functional>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What only the main window does for its project actions, settings dialogs,
// status refresh, projector map and layout-edit decision: the parts it
// holds (the projector tree, the status check, discovery, the layout view,
// the updater) and its ribbon texts. The settings, the connected list, the
// states and the chosen group the window reads where they are kept. The
// window answers through MainWindowProjectHost.
class ProjectActionHost
{
public:
    virtual ~ProjectActionHost() = default;

    // "Config.ini" read again into the window; a new status poll interval in
    // minutes (the poll timer starts again with it).
    virtual void readIni() = 0;
    virtual void setStatusPollMinutes(int minutes) = 0;

    // Discovery searches the whole network again, with the configured local
    // address (true) or its own choice of interface.
    virtual void searchNetwork(bool configuredAddress) = 0;

    // The ribbon's texts.
    virtual void retranslateRibbonLabels() = 0;

    // Projector tree: every projector's settings read or written, its
    // (address, port) entries in tree order.
    virtual void readAllProjectors() = 0;
    virtual void writeAllProjectors() = 0;
    virtual QList<QPair<QString, int>> treeEntries() const = 0;

    // A probe of addresses: the ones that answer go to `done`, from the
    // event loop.
    virtual void probeAddresses(const QList<QPair<QString, int>> &probes,
                                std::function<void(const QStringList &)> done) = 0;

    // Status: "Refresh status" of one address, whether the status table
    // shows.
    virtual void refreshAddressStatus(const QString &ip) = 0;
    virtual bool statusTableVisible() const = 0;

    // The program's online update (false: there is no updater).
    virtual bool startUpdater() = 0;

    // The layout-edit decision: the calibration task and the layout view's
    // Edit button.
    virtual bool calibrationActive() const = 0;
    virtual bool layoutEditEnabled() const = 0;
    virtual void setLayoutEditEnabled(bool on) = 0;
};
