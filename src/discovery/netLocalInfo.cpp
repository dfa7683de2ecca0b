/*
 * Builds the table of local addresses a discovery probe can leave from, and derives from it the
 * address to use and the broadcast address to send to. Interface records come from the system or
 * from an injected source, and buildTable() filters them. The choosing functions are static and
 * work on the table they are given, so they need no object and no network.
 */
#include "discovery/netLocalInfo.h"

#include "common/globals.h"

#include <QDebug>
#include <QHostAddress>

namespace {
// One source is shared by all netLocalInfo objects. The function-local static is constructed on
// first use, whatever the order of static initialisation.
std::function<QList<InterfaceRecord>()> &source()
{
    static std::function<QList<InterfaceRecord>()> s;
    return s;
}
} // namespace

netLocalInfo::netLocalInfo()
{
    qDebug() << "netLocalInfo";
    // The table is filled on construction, so another source must be set before the object is
    // made, or refresh() called afterwards.
    refresh();
}

void netLocalInfo::setInterfaceSource(std::function<QList<InterfaceRecord>()> s)
{
    source() = std::move(s);
}

QList<InterfaceRecord> netLocalInfo::systemInterfaces()
{
    QList<InterfaceRecord> list;
    const auto all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        InterfaceRecord r;
        r.name = iface.name();
        r.humanReadableName = iface.humanReadableName();
        r.hardwareAddress = iface.hardwareAddress();
        r.type = iface.type();
        r.up = iface.flags() & QNetworkInterface::IsUp;
        r.loopback = iface.flags() & QNetworkInterface::IsLoopBack;
        for (const QNetworkAddressEntry &e : iface.addressEntries()) {
            r.addresses << e.ip().toString();
            // The empty string keeps both lists the same length, so index i names the same entry
            // in each.
            r.broadcasts << (e.broadcast().isNull() ? QString() : e.broadcast().toString());
        }
        list << r;
    }
    return list;
}

void netLocalInfo::refresh()
{
    interfaceTable = buildTable(source() ? source()() : systemInterfaces());
}

QMap<QString, LocalInterfaceInfo> netLocalInfo::buildTable(const QList<InterfaceRecord> &interfaces)
{
    QMap<QString, LocalInterfaceInfo> table;
    for (const InterfaceRecord &r : interfaces) {
        if (!r.up || r.loopback)
            continue;
        if (r.type == QNetworkInterface::Virtual || r.type == QNetworkInterface::Loopback
            || isVirtualInterfaceName(r.name, r.humanReadableName))
            continue;
        for (int i = 0; i < r.addresses.size(); ++i) {
            const QString &a = r.addresses.at(i);
            if (r.hardwareAddress == QLatin1String("00:00:00:00:00:00") || !a.contains(QLatin1Char('.'))
                || r.humanReadableName.contains(QLatin1String("VM")))
                continue;
            LocalInterfaceInfo info;
            info.name = r.name;
            info.humanReadableName = r.humanReadableName;
            info.hardwareAddress = r.hardwareAddress;
            info.type = r.type;
            info.broadcast = r.broadcasts.value(i);
            // An address found on two interfaces keeps the later one's record.
            table.insert(a, info);
        }
    }
    return table;
}

bool netLocalInfo::isWireless(const LocalInterfaceInfo &info)
{
    if (info.type == QNetworkInterface::Wifi || info.name.startsWith(QLatin1String("wl")))
        return true;
    for (const QString &n : {info.name, info.humanReadableName}) {
        if (n.contains(QLatin1String("Wi-Fi"), Qt::CaseInsensitive)
            || n.contains(QLatin1String("Wireless"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString netLocalInfo::chooseLocalIP(const QMap<QString, LocalInterfaceInfo> &table, const QString &current,
                                    const QString &configured)
{
    if (table.isEmpty())
        return configured;
    if (table.size() == 1)
        return table.firstKey();
    QString chosen = current;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (!isWireless(it.value()))
            chosen = it.key();
    }
    return chosen;
}

QString netLocalInfo::broadcastAddressFor(const QString &localIP, const QMap<QString, LocalInterfaceInfo> &table)
{
    // An address missing from the table yields a default record, whose broadcast is empty, and
    // falls through to the rules below.
    const QString own = table.value(localIP).broadcast;
    if (!own.isEmpty())
        return own;
    const QHostAddress a(localIP);
    if (a.protocol() == QAbstractSocket::IPv4Protocol && a.isLoopback())
        return QStringLiteral("127.255.255.255");
    const int dot = localIP.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : localIP.left(dot) + QStringLiteral(".255");
}
