#pragma once

#include <QString>

#include <functional>

class QObject;

// Sends one command line on a connection of its own (MyTcpSocket), for the
// custom warp panel and editors. A call for the same projector within the
// guard time of the previous call is noted in the program log ("TimeDiff
// Skiped:") and sent all the same. Each kind of sender keeps one instance,
// shared by all its objects.
class WarpCommandSender
{
public:
    struct Hooks
    {
        std::function<void(const QString &)> log;    // console lines of the connection
        std::function<void(const QString &)> logFile;
        std::function<void(const QString &)> status;
        std::function<void(const QString &ip, const QString &reply)> reply;
        std::function<void(int index, int total, int error, const QString &message)> ending;
    };

    explicit WarpCommandSender(int guardMs) : mGuardMs(guardMs) {}

    // The connection belongs to owner; the hooks run in owner's context.
    void send(QObject *owner, const QString &ip, const QString &cmd, int port, const Hooks &hooks);

    // How long a connection waits for its reply (8000 ms unless changed).
    void setWatchdogMs(int ms) { mWatchdogMs = ms; }

private:
    int mGuardMs;
    int mWatchdogMs = 8000;
    QString mLastIP;
    int mLastTime = 0;
};
