#pragma once
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

// What panels, views and tasks send to projectors, and the ports they reach
// them on. ProjectorLink is the one sender; a part is handed it when built
// (tests hand a recorder of their own).
class CommandSender
{
public:
    virtual ~CommandSender() = default;

    // The configured command port, and the port one projector is reached on
    // (its record's port when in 23..7000, else the configured one).
    virtual int configuredPort() const = 0;
    virtual int getTcpPortByIP(const QString &ip) const = 0;

    // One command, or a batch of them, over a connection of its own. False
    // when a command was dropped as a repeat of the same command that went
    // to `ip` a moment ago.
    virtual bool sendMyTcpCmd(const QString &ip, const QString &cmd, int port) = 0;
    virtual void sendMyTcpCmds(const QTime &startTime, const QString &ip, const QStringList &cmds, int port,
                               bool flag = true) = 0;

    // The state of one projector asked over a short connection of its own;
    // `done` gets the state (-1 without an answer, -2 while no projector is
    // connected) from the event loop.
    virtual void queryStatus(const QString &ip, int port, std::function<void(int)> done) = 0;

    // Power for a list of projectors, one after the other.
    virtual void powerOnProjectors(const QStringList &ips) = 0;
    virtual void powerOffProjectors(const QStringList &ips) = 0;
};
