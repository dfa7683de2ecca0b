#pragma once

#include "common/ProjectorNetInfo.h"
#include "link/CommandLinkSupport.h"
#include "link/CommandSender.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <memory>

class ConsoleSink;
class ProgramSettings;
class ProjectorLinkHost;
class ProjectorRegistry;
class StatusLine;
class ReplyPacer;
class SendGuard;

// The program's own command link to the projectors: one connection
// (MyTcpSocket) per call with a same-projector guard, a batch per task, a
// read-back of named functions from every connected projector, and the
// power, shutter and input commands for one projector, a list, the current
// group or a named group, with the status checks that follow a power
// command. Every reply of its connections comes out as sigCmdResult, every
// status query that timed out as sigStatusTimedOut. The connected
// projectors, their ports and catalogues and the current group are the
// registry's. The replies of its connections are handled a few at a time
// (replyPacer()), each projector's in the order they came; the replies still
// waiting for a projector deleted from the list are dropped, and their
// connections end.
class ProjectorLink : public QObject, public CommandSender
{
    Q_OBJECT
public:
    // The configured port comes from `settings`; console lines and tasks go
    // to `console`, reports and batch progress to `statusLine` (none null).
    ProjectorLink(ProjectorRegistry *registry, ProjectorLinkHost *host, const ProgramSettings *settings,
                  ConsoleSink *console, StatusLine *statusLine, QObject *parent = nullptr);

    // The configured command port ("TcpPort").
    int configuredPort() const override;
    // The window's side.
    ProjectorLinkHost *host() const { return mHost; }

    // Senders: one connection per call, with a same-projector guard. False
    // when the guard dropped the command as a repeat of the same command
    // that went to `ip` a moment ago.
    bool sendMyTcpCmd(const QString &ip, const QString &cmd, int port) override;
    void sendMyTcpCmds(const QTime &startTime, const QString &ip, const QStringList &cmds, int port,
                       bool flag = true) override;
    // One projector per pass of the event loop; `started` runs once every
    // projector's batch is on its way.
    void sendMyTcpCmdsByNameAllIP(QTime startTime, const QStringList &funcNames,
                                  std::function<void()> started = {});
    // The state of one projector asked over a short connection of its own
    // (300 ms to connect, 600 ms for the answer) and reported to the
    // registry; `done` gets the state (-1 without an answer, -2 while no
    // projector is connected) from the event loop, unless the link is gone.
    void queryStatus(const QString &ip, int port, std::function<void(int)> done) override;
    // The port a projector is reached on: its record's port when in 23..7000,
    // else the configured one.
    int getTcpPortByIP(const QString &ip) const override;

    // Power, shutter and input. A power command goes out powerDelayMs after
    // the call; a list is worked one projector after the other (its state
    // asked, then its command), from the event loop.
    void sendPowerOn(const QString &ip);
    void sendPowerOff(const QString &ip);
    void powerOnProjectors(const QStringList &ips) override;
    void powerOffProjectors(const QStringList &ips) override;
    void powerOnCurrentGroup();
    void powerOffCurrentGroup();
    void powerOffGroup(const QString &group);
    void sendShutter(const QString &ip, int value);
    void sendShutterToIPs(const QStringList &ips, int value);
    void setShutterOfSelectedIPs(int value);
    // False when the projector has no input of that name (or no input
    // command): nothing is sent to it.
    bool sendInputSelect(const QString &ip, const QString &inputName);
    // The projectors of the list that have no such input.
    QStringList sendInputSelectToIPs(const QStringList &ips, const QString &inputName);
    // The group chosen in the tree; its projectors without such an input
    // are named in a box.
    void setInputOfSelectedIPs(const QString &inputName);

    // Hands the replies of the link's connections to their handlers.
    ReplyPacer *replyPacer() const { return mReplies; }

    // A check-all request is running: its batch ends are collected.
    bool checkAllRunning() const { return mCheckAllRunning; }

    PowerCheckSchedule powerSchedule;
    // Answer time of a lone "op status ?" before the state reads unknown.
    int statusQueryMs = 1000;

signals:
    // Every reply of a connection the link opened.
    void sigCmdResult(QString ip, QString reply);
    // A command to `ip` timed out (the status check's states follow it).
    void sigStatusTimedOut(QString ip);
    // The status checks that follow a power command.
    void sigNewCheckStatus(bool force);
    void sigNewCheckStatusByIP(bool force, QString ip);

public slots:
    void slotGetStatusCmd(QString ip);
    void slotSetPower(QString sIP, bool flag);
    void slotMySocketEnding(int index, int count, int error, QString text);

private:
    void startLinkBatch(const QTime &startTime, const QString &ip, const QStringList &cmds, int port,
                        int timeoutMs, bool taskLog);
    // Who did not take part in a power run: the projectors that did not
    // answer the state query before the command (the command still went to
    // them) and those that report an error (no command).
    struct PowerRunOutcome
    {
        QStringList noAnswer;
        QStringList inError;
    };
    // `done` follows the last command of the run.
    void powerProjectors(const QStringList &ips, bool on,
                         std::function<void(const PowerRunOutcome &)> done = {});
    void powerNext(const QStringList &ips, int index, bool on, std::shared_ptr<PowerRunOutcome> outcome,
                   std::function<void(const PowerRunOutcome &)> done);
    void sendPower(const QString &ip, bool on, std::function<void()> sent = {});
    void powerGroup(const QString &group, bool on);
    // A batch that never ran ends its console task.
    void endUnsentBatchTask(const QTime &startTime);
    int portOf(const QString &ip, int configured) const;

    ProjectorRegistry *mRegistry = nullptr;
    ProjectorLinkHost *mHost = nullptr;
    const ProgramSettings *mSettings = nullptr;
    ConsoleSink *mConsole = nullptr;
    StatusLine *mStatusLine = nullptr;
    bool mCheckAllRunning = false;
    ReplyPacer *mReplies = nullptr;
    SendGuard *mCmdGuard = nullptr;
    SendGuard *mCmdsGuard = nullptr;
    // Console task stamp of the batch mCmdsGuard holds, per address and slot.
    QHash<QString, QTime> mHeldBatchStarts;
    int endingCount = 0;
    QStringList endingLines;
};
