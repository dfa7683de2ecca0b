#pragma once
// What the command link, the status check cycle and discovery ask of the
// program around them, for tests that run them without the main window.
// Every answer is spelled out: the command port, no local address, an empty
// projector list without schedules, polling off, no open console task, a
// question answered Cancel; console lines, log files and status-bar reports
// are dropped, and nothing is sent or probed. A test derives from one and
// answers what it plays.

#include "common/ProgramDefaults.h"
#include "consolelog/ConsoleSink.h"
#include "discovery/DiscoveryHost.h"
#include "link/ProjectorLinkHost.h"
#include "settings/ProgramSettings.h"
#include "status/StatusCheckHost.h"
#include "widgets/StatusLine.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>

// One object for the window's part of the three, as the window serves them
// (a question two of them ask has one answer), with the console and the
// status line; its settings are the ones they read.
class NetHostStandIn : public ProjectorLinkHost,
                       public StatusCheckHost,
                       public DiscoveryHost,
                       public ConsoleSink,
                       public StatusLine
{
public:
    NetHostStandIn()
    {
        settings.setStatusPollEnabled(false);
        settings.setLocalIP(QString());
        settings.setConfiguredLocalIP(QString());
    }

    ProgramSettings settings;

    // The projector list.
    QStringList listedIPs() const override { return QStringList(); }
    bool listShowsAddress(const QString &) const override { return false; }
    QMap<QString, int> listedPorts() const override { return QMap<QString, int>(); }
    QString listedModel(const QString &) const override { return QString(); }
    QStringList groupIPs(const QString &) override { return QStringList(); }
    bool groupHasEnabledSchedule(const QString &) override { return false; }

    // The status table and a projector's refresh.
    void refreshClicked(const QString &, bool, const QStringList &) override {}

    // Console and log files.
    bool displayLogMessage(const QString &) override { return false; }
    void writeTaskLog(const QString &) override {}
    void saveLogFile(const QString &, const QStringList &) override {}
    QTime addTask(const QTime &start) override { return start; }
    bool taskOpen(const QTime &) const override { return false; }
    void clearTaskLogLines() override {}

    // Status bar and boxes.
    void displayStatusMessage(const QString &) override {}
    void showStatusBarMessage(const QString &, int) override {}
    void showStatusBar(const QString &, const QStringList &) override {}
    void hideBatchProgress() override {}
    void statusProgressStep() override {}
    void beginSearchProgress() override {}
    void setSearchProgress(int) override {}
    void endSearchProgress(const QString &) override {}
    void showSearchNotice() override {}
    bool confirm(const QString &, const QString &) override { return false; }
    void notify(const QString &, const QString &) override {}
};

// The status cycle's link that sends and probes nothing: a query counts as
// dropped, a check of all is on its way at once, the command port, the
// prober free.
class StatusCheckLinkStandIn : public StatusCheckLink
{
public:
    bool sendStatusQuery(const QString &, const QString &) override { return false; }
    void checkAll(const QTime &, const QStringList &, std::function<void()> started) override
    {
        if (started)
            started();
    }
    int tcpPortByIP(const QString &) override { return Defaults::CommandPort; }
    bool proberBusy() override { return false; }
    void probe(const QMap<QString, int> &, QObject *, std::function<void(const QStringList &)>) override {}
};
