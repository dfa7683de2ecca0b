#pragma once
// A made-up wired network card ("eth0") whose one address, 127.0.0.77, is on
// loopback: a search that chooses it broadcasts on this machine only. While
// an object of this class lives, that card is the only one the program
// sees; afterwards the interface source given to it is in force (by default
// the machine's own cards).

#include "discovery/netLocalInfo.h"

#include <QList>

#include <functional>

class LoopbackWiredInterface
{
public:
    static QString address() { return QStringLiteral("127.0.0.77"); }

    static InterfaceRecord record()
    {
        InterfaceRecord wired;
        wired.name = QStringLiteral("eth0");
        wired.humanReadableName = QStringLiteral("eth0");
        wired.hardwareAddress = QStringLiteral("02:00:00:00:00:01");
        wired.type = QNetworkInterface::Ethernet;
        wired.addresses = QStringList{address()};
        wired.broadcasts = QStringList{QStringLiteral("127.255.255.255")};
        return wired;
    }

    explicit LoopbackWiredInterface(std::function<QList<InterfaceRecord>()> afterwards = {})
        : mAfterwards(std::move(afterwards))
    {
        const InterfaceRecord wired = record();
        netLocalInfo::setInterfaceSource([wired] { return QList<InterfaceRecord>{wired}; });
    }
    ~LoopbackWiredInterface() { netLocalInfo::setInterfaceSource(mAfterwards); }

    LoopbackWiredInterface(const LoopbackWiredInterface &) = delete;
    LoopbackWiredInterface &operator=(const LoopbackWiredInterface &) = delete;

private:
    std::function<QList<InterfaceRecord>()> mAfterwards;
};
