/*
 * Sorts one reply text into a kind and a value by splitting it at its equals signs, and normalises
 * an address given as a value.
 */
#include "masking/MaskReply.h"

#include "common/NetworkAddress.h"

#include <QStringList>

namespace MaskReply {

Reply classify(const QString &reply)
{
    Reply r;
    const QStringList parts = reply.split(QLatin1Char('='));
    const QString head = parts.value(0).simplified();
    // "A = B = C" gives the value "B": later parts are dropped.
    if (parts.size() >= 2)
        r.value = parts.at(1).simplified();
    if (head.startsWith(QLatin1String("Unknown Command")))
        r.kind = UnknownCommand;
    else if ((parts.size() >= 2 && r.value == QLatin1String("NA")) || head.startsWith(QLatin1String("nack"), Qt::CaseInsensitive))
        r.kind = Refused;
    return r;
}

QString serviceAddress(const QString &value)
{
    return NetworkAddress::normalAddress(value.simplified());
}

} // namespace MaskReply
