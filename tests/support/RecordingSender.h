#pragma once
// A command sender for tests that run a part without the command link: it
// answers the configured port (or a port set per address) and records what
// it is asked to send, in order, without sending anything:
// "ip:port cmd" for a command or each command of a batch, "on:ip,ip" and
// "off:ip,ip" for power. A state query is answered -1 (no answer).

#include "common/ProgramDefaults.h"
#include "link/CommandSender.h"

#include <QMap>
#include <QStringList>

#include <functional>

class RecordingSender : public CommandSender
{
public:
    int port = Defaults::CommandPort;
    QMap<QString, int> ports; // by address; the configured port otherwise
    QStringList sent;
    // Runs inside each power call, before it returns (a test plays what the
    // user does meanwhile).
    std::function<void()> duringPower;

    int configuredPort() const override { return port; }
    int getTcpPortByIP(const QString &ip) const override { return ports.value(ip, port); }
    bool sendMyTcpCmd(const QString &ip, const QString &cmd, int toPort) override
    {
        sent << QStringLiteral("%1:%2 %3").arg(ip).arg(toPort).arg(cmd);
        return true;
    }
    void sendMyTcpCmds(const QTime &, const QString &ip, const QStringList &cmds, int toPort, bool) override
    {
        for (const QString &cmd : cmds)
            sendMyTcpCmd(ip, cmd, toPort);
    }
    void queryStatus(const QString &, int, std::function<void(int)> done) override
    {
        if (done)
            done(-1);
    }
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
