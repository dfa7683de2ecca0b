/*
 * Brings typed IPv4 text into one normal form, tests it as a netmask and sorts addresses by value.
 * The mask test builds on the normal form, so it parses nothing but checked octets.
 */
#include "NetworkAddress.h"

#include <QHostAddress>
#include <QStringList>

#include <algorithm>

namespace NetworkAddress {

QString normalAddress(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return QString();
    QStringList out;
    for (const QString &p : parts) {
        if (p.isEmpty() || p.size() > 3)
            return QString();
        // Tested by hand because toInt() would also take a sign, as in "+1".
        for (const QChar c : p) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return QString();
        }
        const int v = p.toInt();
        if (v > 255)
            return QString();
        out << QString::number(v);
    }
    return out.join(QLatin1Char('.'));
}

QStringList inAddressOrder(const QSet<QString> &addresses)
{
    QStringList ips(addresses.cbegin(), addresses.cend());
    std::sort(ips.begin(), ips.end(), [](const QString &a, const QString &b) {
        const quint32 x = QHostAddress(a).toIPv4Address(), y = QHostAddress(b).toIPv4Address();
        // Texts that are no IPv4 address both convert to 0; comparing the texts then still gives a
        // definite order.
        return x != y ? x < y : a < b;
    });
    return ips;
}

bool isContiguousMask(const QString &text)
{
    const QString normal = normalAddress(text);
    if (normal.isEmpty())
        return false;
    quint32 m = 0;
    for (const QString &p : normal.split(QLatin1Char('.')))
        m = (m << 8) | quint32(p.toUInt());
    // Ones from the top, then only zeros: the inverse is 2^n - 1.
    const quint32 inverse = ~m;
    return (inverse & (inverse + 1)) == 0;
}

} // namespace NetworkAddress
