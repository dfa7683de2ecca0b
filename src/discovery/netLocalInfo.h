#pragma once

#include <QList>
#include <QMap>
#include <QNetworkInterface>
#include <QString>
#include <QStringList>

#include <functional>

// One usable IPv4 address of the PC.
struct LocalInterfaceInfo
{
    QString name;              // QNetworkInterface::name
    QString humanReadableName; // QNetworkInterface::humanReadableName
    QString hardwareAddress;   // QNetworkInterface::hardwareAddress
    QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown;
    QString broadcast;         // broadcast address of the entry, "" when none
};

// What the table is built from: one record per interface as the system lists it.
struct InterfaceRecord
{
    QString name;
    QString humanReadableName;
    QString hardwareAddress;
    QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown;
    bool up = true;
    bool loopback = false;
    QStringList addresses;     // every address entry as text (IPv6 included)
    QStringList broadcasts;    // parallel to addresses ("" when none)
};

// The table of the PC's usable IPv4 interface addresses, keyed by address.
class netLocalInfo
{
public:
    netLocalInfo();

    void refresh();

    QMap<QString, LocalInterfaceInfo> interfaceTable;

    // Where refresh() takes the interface list from; the system's by default.
    // Tests hand in a table of their own.
    static void setInterfaceSource(std::function<QList<InterfaceRecord>()> source);
    static QList<InterfaceRecord> systemInterfaces();

    // Pure rules. Left out: interfaces down or loopback, a hardware address of
    // "00:00:00:00:00:00", addresses without ".", a readable name with "VM", and
    // virtual interfaces (type Virtual, docker*, virbr*, veth*, ...).
    static QMap<QString, LocalInterfaceInfo> buildTable(const QList<InterfaceRecord> &interfaces);
    // Wireless: type Wifi, a name beginning "wl", or "Wi-Fi" / "Wireless" in
    // either name (any case).
    static bool isWireless(const LocalInterfaceInfo &info);
    // The local address: the configured one for an empty table, the only entry
    // of a one-entry table, else the last wired entry in address-text order
    // (current kept when none is wired).
    static QString chooseLocalIP(const QMap<QString, LocalInterfaceInfo> &table, const QString &current,
                                 const QString &configured);
    // Where the discovery probe goes for a local address: the entry's own
    // broadcast address, 127.255.255.255 on loopback, else the address with
    // its last part replaced by 255.
    static QString broadcastAddressFor(const QString &localIP, const QMap<QString, LocalInterfaceInfo> &table);
};
