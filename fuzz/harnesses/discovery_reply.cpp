// A discovery datagram as it arrives: the receiver's first look, the parser,
// the acceptance rule and the clean-up of texts bound for files.
#include "../FuzzSupport.h"

#include "discovery/UdpReply.h"

#include <QHostAddress>

// Takes one datagram through the receiving steps in order: an implausible one ends the run, any
// other is cut, parsed and judged against a fixed sender address.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    QByteArray datagram = fuzz::bytes(data, size);
    if (!Discovery::isPlausibleReply(datagram))
        return 0;
    // Only the bytes before the first NUL reach the parser, so "ab", NUL, "cd" becomes "ab";
    // without a NUL the index is -1 and the datagram stays whole.
    const int nul = datagram.indexOf('\0');
    if (nul >= 0)
        datagram.truncate(nul);
    FUZZ_CHECK(datagram.size() <= Discovery::MaxReplyBytes);
    const UdpReply r = Discovery::parseUdpReply(QStringLiteral("UDP:") + QString::fromUtf8(datagram));
    QString why;
    if (Discovery::acceptUdpReply(r, QHostAddress(QStringLiteral("127.0.0.2")), &why)) {
        FUZZ_CHECK(r.ip == QLatin1String("127.0.0.2"));
        FUZZ_CHECK(!r.mac.isEmpty());
    } else {
        FUZZ_CHECK(!why.isEmpty());
    }
    // Runs after both branches, so the texts of a refused reply must come out clean of separators
    // too.
    for (const QString &text : {r.model, r.serial, r.mac, r.version}) {
        const QString safe = Discovery::fileSafeText(text);
        FUZZ_CHECK(!safe.contains(QLatin1Char(',')) && !safe.contains(QLatin1Char('\r'))
                   && !safe.contains(QLatin1Char('\n')));
    }
    if (Discovery::isPlainModelName(r.model))
        FUZZ_CHECK(!r.model.contains(QLatin1String("..")) && !r.model.contains(QLatin1Char('/')));
    return 0;
}
