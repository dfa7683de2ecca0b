#pragma once
// What the task panels and views work with, for tests that run them without
// the main window: a real projector registry (no catalogue until a test
// loads one, no projector connected or selected), and a command sender, a
// console and a status line that record what reaches them. Nothing goes on
// the wire through the sender; a state question waits until the test answers
// it. A test fills the registry and reads the records.

#include "common/ProgramDefaults.h"
#include "consolelog/ConsoleSink.h"
#include "link/CommandSender.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"
#include "settings/ProgramSettings.h"
#include "widgets/StatusLine.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

// The sender: each projector's port (the command port unless a test names
// one), and what was sent, as "ip|command|port" and "ip|command,command|port".
class RecordingSender : public CommandSender
{
public:
    int configuredPort() const override { return port; }
    int getTcpPortByIP(const QString &ip) const override { return ports.value(ip, port); }
    bool sendMyTcpCmd(const QString &ip, const QString &cmd, int to) override
    {
        single << QStringLiteral("%1|%2|%3").arg(ip, cmd).arg(to);
        return true;
    }
    void sendMyTcpCmds(const QTime &, const QString &ip, const QStringList &cmds, int to, bool) override
    {
        batches << QStringLiteral("%1|%2|%3").arg(ip, cmds.join(QLatin1Char(','))).arg(to);
    }
    // State questions ("ip|port") wait until the test answers them.
    void queryStatus(const QString &ip, int to, std::function<void(int)> done) override
    {
        stateAsked << QStringLiteral("%1|%2").arg(ip).arg(to);
        stateQuestions << std::move(done);
    }
    void answerState(int index, int state) { stateQuestions.at(index)(state); }
    void powerOnProjectors(const QStringList &ips) override { power << QStringLiteral("on ") + ips.join(QLatin1Char(',')); }
    void powerOffProjectors(const QStringList &ips) override { power << QStringLiteral("off ") + ips.join(QLatin1Char(',')); }

    int port = Defaults::CommandPort;
    QMap<QString, int> ports;
    QStringList single;
    QStringList batches;
    QStringList stateAsked;
    QList<std::function<void(int)>> stateQuestions;
    QStringList power;
};

// The console and the status line: console lines, task-log tags, status
// messages and batch captions, each in order.
class RecordingConsole : public ConsoleSink, public StatusLine
{
public:
    bool displayLogMessage(const QString &line) override
    {
        console << line;
        return true;
    }
    void writeTaskLog(const QString &tag) override { taskLogs << tag; }
    void clearTaskLogLines() override {}
    QTime addTask(const QTime &start) override { return start; }
    bool taskOpen(const QTime &) const override { return false; }

    void displayStatusMessage(const QString &text) override { statusMessages << text; }
    void showStatusBarMessage(const QString &text, int) override { statusMessages << text; }
    void showStatusBar(const QString &name, const QStringList &) override { statusBars << name; }
    void statusProgressStep() override {}
    void hideBatchProgress() override {}
    void beginSearchProgress() override {}
    void setSearchProgress(int) override {}
    void endSearchProgress(const QString &) override {}

    QStringList console;
    QStringList taskLogs;
    QStringList statusMessages;
    QStringList statusBars;
};

class PanelContextStandIn
{
public:
    PanelContextStandIn()
    {
        mContext.registry = &registry;
        mContext.sender = &sender;
        mContext.console = &recorder;
        mContext.statusLine = &recorder;
        mContext.settings = &settings;
    }
    PanelContextStandIn(const PanelContextStandIn &) = delete;
    PanelContextStandIn &operator=(const PanelContextStandIn &) = delete;
    virtual ~PanelContextStandIn() = default;

    const PanelContext &context() const { return mContext; }

    ProjectorRegistry registry;
    RecordingSender sender;
    RecordingConsole recorder;
    ProgramSettings settings;

private:
    PanelContext mContext;
};
