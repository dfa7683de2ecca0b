/*
 * Takes one discovery datagram from raw bytes to a checked reply. The raw bytes get a cheap look
 * first, the text is then split into a UdpReply, and that is compared with the datagram's sender.
 * The functions keep no state between calls. Two small text rules at the end guard file names and
 * comma-separated output.
 */
#include "discovery/UdpReply.h"

#include <QAbstractSocket>

namespace Discovery {

QByteArray probePayload()
{
    return QByteArray("\x3F\x5A\x5A\x3F", 4);
}

bool isPlausibleReply(const QByteArray &datagram)
{
    // With a NUL at byte 40 of a 3000-byte datagram, 40 is the length tested.
    const int nul = datagram.indexOf('\0');
    const int size = nul >= 0 ? nul : datagram.size();
    if (size > MaxReplyBytes)
        return false;
    // This is a view without a copy, so it must not outlive `datagram`.
    const QByteArray text = QByteArray::fromRawData(datagram.constData(), size);
    return text.contains("ip=") && text.contains("mac=");
}

static QString itemValue(const QString &part)
{
    return part.section(QLatin1Char('='), 1, 1).trimmed();
}

UdpReply parseUdpReply(const QString &text)
{
    UdpReply r;
    r.parts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts, Qt::CaseSensitive);
    for (const QString &part : qAsConst(r.parts)) {
        if (part.contains(QLatin1String("ip=")))
            r.ip = itemValue(part);
        else if (part.contains(QLatin1String("model=")))
            r.model = itemValue(part);
        else if (part.contains(QLatin1String("serial=")))
            r.serial = itemValue(part);
        else if (part.contains(QLatin1String("mac=")))
            r.mac = itemValue(part);
        else if (part.contains(QLatin1String("version=")))
            r.version = itemValue(part);
        else if (part.size() == 7)
            r.power = part.at(6);
    }
    if (r.model == QLatin1String("RW640N"))
        r.model = QStringLiteral("RW640");
    return r;
}

bool acceptUdpReply(const UdpReply &reply, const QHostAddress &sender, QString *why)
{
    auto refuse = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    // Only the canonical dotted quad counts: QHostAddress alone would also
    // take "1", "0x7f.1" or "127.000.0.1", which name no record key.
    QHostAddress ip;
    if (!ip.setAddress(reply.ip) || ip.protocol() != QAbstractSocket::IPv4Protocol || ip.toString() != reply.ip)
        return refuse(QStringLiteral("no valid ip= item"));
    bool ok = false;
    const quint32 from = sender.toIPv4Address(&ok);
    if (!ok || from != ip.toIPv4Address())
        return refuse(QStringLiteral("ip= item differs from the sender ") + sender.toString());
    if (reply.mac.isEmpty())
        return refuse(QStringLiteral("no mac= item"));
    return true;
}

bool isPlainModelName(const QString &model)
{
    return !model.isEmpty() && !model.contains(QLatin1Char('/')) && !model.contains(QLatin1Char('\\'))
           && !model.contains(QLatin1String(".."));
}

QString fileSafeText(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char(','));
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    return s;
}

} // namespace Discovery
