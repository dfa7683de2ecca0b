#pragma once
// A command sender for tests that run a part without the command link: it
// answers the configured port (or a port set per address) and records what
// it is asked to send, in order, without sending anything. Each command is
// kept as "ip:port cmd" in `sent` (a batch's one by one, power as "on:ip,ip"
// and "off:ip,ip"); single commands and batches are also kept as sent
// ("ip|command|port", "ip|command,command|port"). A state question waits
// until the test answers it (answerState).

#include "common/ProgramDefaults.h"
#include "link/CommandSender.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QTime>

#include <functional>

class RecordingSender : public CommandSender
{
public:
    int port = Defaults::CommandPort;
    QMap<QString, int> ports; // by address; the configured port otherwise
    QStringList sent;
    QStringList single;
    QStringList batches;
    QStringList stateAsked; // "ip|port"
    QList<std::function<void(int)>> stateQuestions;
    // Runs inside each power call, before it returns (a test plays what the
    // user does meanwhile).
    std::function<void()> duringPower;

    int configuredPort() const override { return port; }
    int getTcpPortByIP(const QString &ip) const override { return ports.value(ip, port); }
    bool sendMyTcpCmd(const QString &ip, const QString &cmd, int toPort) override
    {
        single << QStringLiteral("%1|%2|%3").arg(ip, cmd).arg(toPort);
        sent << QStringLiteral("%1:%2 %3").arg(ip).arg(toPort).arg(cmd);
        return true;
    }
    void sendMyTcpCmds(const QTime &, const QString &ip, const QStringList &cmds, int toPort, bool) override
    {
        batches << QStringLiteral("%1|%2|%3").arg(ip, cmds.join(QLatin1Char(','))).arg(toPort);
        for (const QString &cmd : cmds)
            sent << QStringLiteral("%1:%2 %3").arg(ip).arg(toPort).arg(cmd);
    }
    void queryStatus(const QString &ip, int toPort, std::function<void(int)> done) override
    {
        stateAsked << QStringLiteral("%1|%2").arg(ip).arg(toPort);
        stateQuestions << std::move(done);
    }
    void answerState(int index, int state) { stateQuestions.at(index)(state); }
    void powerOnProjectors(const QStringList &ips) override { power(QStringLiteral("on:"), ips); }
    void powerOffProjectors(const QStringList &ips) override { power(QStringLiteral("off:"), ips); }

private:
    void power(const QString &what, const QStringList &ips)
    {
        sent << what + ips.join(QLatin1Char(','));
        if (duringPower)
            duringPower();
    }
};
