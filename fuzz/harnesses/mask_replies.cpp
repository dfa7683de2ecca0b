// A projector's replies to the mask transfer's lines: every reply is one of
// acknowledgement, unknown command or refusal; a refusal is never taken for
// an acknowledgement; a service address taken from a reply is four octets in
// normal form that read back as themselves, and nothing else is taken.
#include "../FuzzSupport.h"

#include "masking/MaskReply.h"

#include <QHostAddress>
#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QString reply = QString::fromUtf8(fuzz::bytes(data, size));
    const MaskReply::Reply r = MaskReply::classify(reply);
    const QStringList parts = reply.split(QLatin1Char('='));
    const QString head = parts.value(0).simplified();
    if (head.startsWith(QLatin1String("Unknown Command")))
        FUZZ_CHECK(r.kind == MaskReply::UnknownCommand);
    else if (parts.size() >= 2 && parts.at(1).simplified() == QLatin1String("NA"))
        FUZZ_CHECK(r.kind == MaskReply::Refused);
    else if (head.startsWith(QLatin1String("nack"), Qt::CaseInsensitive))
        FUZZ_CHECK(r.kind == MaskReply::Refused);
    else
        FUZZ_CHECK(r.kind == MaskReply::Ack);
    FUZZ_CHECK(r.value == r.value.simplified());
    FUZZ_CHECK(!r.value.contains(QLatin1Char('=')));

    const QString address = MaskReply::serviceAddress(r.value);
    if (!address.isEmpty()) {
        QHostAddress parsed;
        FUZZ_CHECK(parsed.setAddress(address));
        FUZZ_CHECK(parsed.protocol() == QAbstractSocket::IPv4Protocol);
        FUZZ_CHECK(parsed.toString() == address);
        FUZZ_CHECK(MaskReply::serviceAddress(address) == address);
    }
    return 0;
}
