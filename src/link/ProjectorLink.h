#pragma once

#include "common/ProjectorNetInfo.h"
#include "link/CommandLinkSupport.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

class ProjectorLinkHost;
class SendGuard;

// The program's own command link to the projectors: one connection
// (MyTcpSocket) per call with a same-projector guard, a batch per task, a
// read-back of named functions from every connected projector, and the
// power, shutter and input commands for one projector, a list, the current
// group or a named group, with the status checks that follow a power
// command. Every reply of its connections comes out as sigCmdResult, every
// status query that timed out as sigStatusTimedOut.
class ProjectorLink : public QObject
{
    Q_OBJECT
public:
    explicit ProjectorLink(ProjectorLinkHost *host, QObject *parent = nullptr);

    // The window's side; null restores the default one.
    void setHost(ProjectorLinkHost *host);
    ProjectorLinkHost *host() const { return mHost; }

    // Senders: one connection per call, with a same-projector guard. False
    // when the guard dropped the command as a repeat of the same command
    // that went to `ip` a moment ago.
    bool sendMyTcpCmd(const QString &ip, const QString &cmd, int port);
    void sendMyTcpCmds(const QTime &startTime, const QString &ip, const QStringList &cmds, int port,
                       bool flag = true);
    // One projector per pass of the event loop; `started` runs once every
    // projector's batch is on its way.
    void sendMyTcpCmdsByNameAllIP(QTime startTime, const QStringList &funcNames,
                                  std::function<void()> started = {});
    // One request and its answer (split at "="), waiting at most 300 ms per step.
    QStringList sendTcpCmdSync(const QString &ip, int port, const QString &request);
    // The port a projector is reached on: its record's port when in 23..7000,
    // else the configured one.
    int getTcpPortByIP(const QString &ip) const;

    // Power, shutter and input.
    void sendPowerOn(const QString &ip);
    void sendPowerOff(const QString &ip);
    void powerOnProjectors(const QStringList &ips);
    void powerOffProjectors(const QStringList &ips);
    void powerOnCurrentGroup();
    void powerOffCurrentGroup();
    void powerOffGroup(const QString &group);
    void sendShutter(const QString &ip, int value);
    void sendShutterToIPs(const QStringList &ips, int value);
    void setShutterOfSelectedIPs(int value);
    void sendInputSelect(const QString &ip, const QString &inputName);
    void sendInputSelectToIPs(const QStringList &ips, const QString &inputName);
    void setInputOfSelectedIPs(const QString &inputName);
    // Refreshes the task panel of a connected projector.
    void refreshTaskPanel(const QString &ip);

    // The projector map: the record of each tree projector (its port).
    ProjectorNetMap mapPJNet;
    // A check-all request is running: its batch ends are collected.
    bool mCheckAllRunning = false;
    // The group of the last click in the tree (schedules are looked up for it).
    QString currentGroupName;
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
    PowerRunOutcome powerProjectors(const QStringList &ips, bool on);
    void powerGroup(const QString &group, bool on);
    // A batch that never ran ends its console task.
    void endUnsentBatchTask(const QTime &startTime);

    ProjectorLinkHost *mHost = nullptr;
    SendGuard *mCmdGuard = nullptr;
    SendGuard *mCmdsGuard = nullptr;
    // Console task stamp of the batch mCmdsGuard holds, per address and slot.
    QHash<QString, QTime> mHeldBatchStarts;
    int endingCount = 0;
    QStringList endingLines;
};
