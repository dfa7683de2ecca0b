// The command link's reply stream: the bytes cut into pieces by the input,
// framed into replies, keyed and shortened for the console.
#include "../FuzzSupport.h"

#include "link/MyTcpSocket.h"
#include "link/ProjectorReply.h"
#include "link/ReplyFramer.h"

namespace {

QList<QByteArray> frame(const QList<QByteArray> &pieces, int cap, bool *over)
{
    ReplyFramer framer(cap);
    QList<QByteArray> replies;
    QByteArray reply;
    for (const QByteArray &piece : pieces) {
        framer.append(piece);
        while (framer.next(&reply))
            replies << reply;
        if (framer.overLimit())
            break;
    }
    *over = framer.overLimit();
    return replies;
}

QByteArray bare(QByteArray reply)
{
    while (reply.endsWith('\n') || reply.endsWith('\r'))
        reply.chop(1);
    return reply;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    if (size < 1)
        return 0;
    // First byte: the line cap (small, so that the fuzzer reaches it) and
    // where the stream is cut: at every byte 0xFF.
    const int cap = 1 + data[0] % 64;
    const QByteArray stream = fuzz::bytes(data + 1, size - 1);
    const QList<QByteArray> pieces = stream.split(char(0xFF));
    QByteArray whole;
    for (const QByteArray &p : pieces)
        whole += p;

    bool overPieces = false;
    bool overWhole = false;
    const QList<QByteArray> a = frame(pieces, cap, &overPieces);
    const QList<QByteArray> b = frame({whole}, cap, &overWhole);
    // How the stream is cut changes no reply but the LF after a CR.
    if (!overPieces && !overWhole) {
        FUZZ_CHECK(a.size() == b.size());
        for (int i = 0; i < a.size(); ++i)
            FUZZ_CHECK(bare(a.at(i)) == bare(b.at(i)));
    }
    for (const QByteArray &reply : a) {
        FUZZ_CHECK(!reply.contains('\0'));
        FUZZ_CHECK(reply.indexOf('\r') == reply.size() - 1 || reply.indexOf('\r') == reply.size() - 2);
        FUZZ_CHECK(bare(reply).size() <= cap);
        const QString text = QString::fromUtf8(reply);
        MyTcpSocket::replyKey(text);
        // Every prefix form: a key never carries outer blanks, a refusal
        // or "Unknown Command" never passes for an answer, and a transfer
        // address is always a dotted IPv4 address that reads back the same.
        for (const QString &leading : {QStringLiteral("op "), QStringLiteral("*"), QStringLiteral("&127.0.0.2.")}) {
            const ProjectorReply r = ProjectorReplies::parse(text, leading);
            FUZZ_CHECK(r.key == r.key.trimmed());
            FUZZ_CHECK(!(r.refused && r.unknownCommand));
            FUZZ_CHECK(!r.unknownCommand || r.key.isEmpty());
            // A refusal never passes for an accepted answer, whatever key
            // is awaited, and an "NA" value is always a refusal.
            for (const QString &awaited : {QString(), r.key, QStringLiteral("warp.reset")}) {
                const ReplyCheck c = ProjectorReplies::check(text, awaited, leading);
                FUZZ_CHECK(!(c.accepted() && (r.refused || r.unknownCommand)));
                FUZZ_CHECK(!(c.accepted() && r.hasValue && r.value == QLatin1String("NA")));
                FUZZ_CHECK(!c.accepted() || (!r.key.isEmpty() && (awaited.isEmpty() || r.names(awaited))));
            }
            const QString address = ProjectorReplies::transferAddress(r.value);
            FUZZ_CHECK(address.isEmpty() || (address.count(QLatin1Char('.')) == 3
                                             && ProjectorReplies::transferAddress(address) == address));
        }
        FUZZ_CHECK(MyTcpSocket::consoleText(text).size() <= MyTcpSocket::MaxConsoleChars + 40);
    }
    MyTcpSocket::commandKey(QString::fromLatin1(whole));
    return 0;
}
