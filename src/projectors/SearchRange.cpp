/*
 * Works out the first and last address of a search range: preset() narrows the known projectors to
 * the base's first two octets, with isIPv4() checking the base and each known text before its use.
 */
#include "projectors/SearchRange.h"

#include <QAbstractSocket>
#include <QHostAddress>

#include <algorithm>

namespace SearchRanges {

bool isIPv4(const QString &text)
{
    // Qt also takes shorter forms such as "10.1", so the parts are counted first.
    if (text.split(QLatin1Char('.')).size() != 4)
        return false;
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol;
}

SearchRange preset(const QString &base, const QStringList &known, const QString &fallback)
{
    const QString from = isIPv4(base.trimmed()) ? base.trimmed() : fallback;
    const quint32 own = QHostAddress(from).toIPv4Address();
    const quint32 network16 = own & 0xFFFF0000u;
    QList<quint32> inReach;
    for (const QString &text : known) {
        if (!isIPv4(text.trimmed()))
            continue;
        const quint32 a = QHostAddress(text.trimmed()).toIPv4Address();
        // The dialog's fourth octet runs from 1: a network address is no projector.
        if ((a & 0xFFFF0000u) == network16 && (a & 0xFFu) != 0)
            inReach << a;
    }
    if (inReach.isEmpty()) {
        const quint32 network24 = own & 0xFFFFFF00u;
        return {QHostAddress(network24 | 1u).toString(), QHostAddress(network24 | 254u).toString()};
    }
    const auto range = std::minmax_element(inReach.cbegin(), inReach.cend());
    return {QHostAddress(*range.first).toString(), QHostAddress(*range.second).toString()};
}

} // namespace SearchRanges
