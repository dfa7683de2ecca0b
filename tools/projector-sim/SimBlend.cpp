/*
 * Holds one gain file and one bias picture for a simulated projector and moves each through the
 * same stages, with separate state for the two. A Send command opens the way in and leaves its own
 * reply open; fileReceived() then checks the arriving file, keeps good bytes as pending and
 * releases that reply with the verdict. A Write command turns pending bytes into held ones, and a
 * Receive command puts the held bytes into the served folder. Send must therefore come before the
 * file, and the file before Write.
 */
#include "SimBlend.h"

#include "SimProjector.h"

#include <QFile>
#include <QTextStream>

namespace {
const char kGainIn[] = "$DbD_EB.dbf";
const char kBiasIn[] = "$DbD_BIAS.png";
const char kGainOut[] = "DBF.txt";
const char kBiasOut[] = "DbD_Bias.png";

// Reads a fixed-width hex number, in either letter case: "0F00" runs through 0, 15 and 240 to
// 3840. The caller must have checked that at + digits lies within the bytes. On a character that
// is no hex digit *value stays untouched.
bool hexField(const QByteArray &bytes, int at, int digits, int *value)
{
    int v = 0;
    for (int i = 0; i < digits; ++i) {
        const char c = bytes.at(at + i);
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        v = v * 16 + d;
    }
    *value = v;
    return true;
}
} // namespace

SimBlend::SimBlend(SimProjector *projector, QObject *parent) : QObject(parent), mProjector(projector) {}

bool SimBlend::setFault(const QString &fault)
{
    if (fault == QLatin1String("clear-na")) {
        mClearNa = true;
        return true;
    }
    return fault == QLatin1String("none");
}

// The match is exact, letter case included. fileReceived() takes whatever is not the gain name for
// a bias picture, so names need this test first.
bool SimBlend::isBlendFile(const QString &fileName)
{
    return fileName == QLatin1String(kGainIn) || fileName == QLatin1String(kBiasIn);
}

void SimBlend::print(const QString &text) const
{
    QTextStream o(stdout);
    o << "blend " << mProjector->address() << ' ' << text << '\n';
    o.flush();
}

QString SimBlend::functionOf(const QString &key) const
{
    const SimKey *k = mProjector->catalogue().find(key);
    return k ? k->function : QString();
}

// Truncating drops what an earlier, longer file left behind; when nothing is held, the served file
// is empty.
void SimBlend::serve(const char *name, const QByteArray &bytes)
{
    QFile f(mRoot + QLatin1Char('/') + QLatin1String(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// A blend gain file checked for this projector's panel: the header, the
// class and size fields against the panel, the exact length and both sums.
QString SimBlend::checkGainFile(const QByteArray &bytes, const QSize &panel)
{
    // 32 header bytes and the 4 digits of the body sum are the least a file can have. This also
    // keeps the fixed header offsets read below within the bytes.
    if (bytes.size() < 36)
        return QStringLiteral("bad short");
    if (!bytes.startsWith("DBF0"))
        return QStringLiteral("bad header");
    int width = 0, rows = 0;
    if (!hexField(bytes, 5, 4, &width) || !hexField(bytes, 9, 4, &rows))
        return QStringLiteral("bad size-fields");
    const char wantClass = panel.width() == 3840 ? '0' : '1';
    if (bytes.at(4) != wantClass)
        return QStringLiteral("bad class");
    const bool rowsFit = panel.width() == 3840 ? (rows == 2160 || rows == 2400) : (rows == 1080 || rows == 1200);
    if (width != panel.width() || !rowsFit)
        return QStringLiteral("bad geometry=%1x%2").arg(width).arg(rows);
    // Each row takes 8 bytes for every 6 pixels of width: 1920 x 1080 gives 36 + 1080 * 320 * 8 =
    // 2764836. The exact match that follows keeps the body loop and the last field within the
    // bytes.
    const qint64 expected = 36 + qint64(rows) * (width / 6) * 8;
    if (bytes.size() != expected)
        return QStringLiteral("bad length=%1").arg(bytes.size());
    // The sum covers the 30 bytes ahead of its own two digits, and only its low byte counts: a sum
    // of 1500 (0x5DC) is stored as DC.
    int headerSum = 0;
    for (int i = 0; i < 30; ++i)
        headerSum += quint8(bytes.at(i));
    int stored = 0;
    if (!hexField(bytes, 30, 2, &stored) || stored != (headerSum & 0xFF))
        return QStringLiteral("bad header-sum");
    // The body is added up as 16-bit words, low byte first: bytes 34 12 (hex) add 0x1234. On large
    // files the 32-bit sum may wrap, which does no harm because only the low 16 bits are compared.
    quint32 sum = 0;
    for (qint64 i = 32; i + 1 < expected - 4; i += 2)
        sum += quint8(bytes.at(int(i))) | quint32(quint8(bytes.at(int(i + 1)))) << 8;
    if (!hexField(bytes, int(expected - 4), 4, &stored) || stored != int(sum & 0xFFFF))
        return QStringLiteral("bad body-sum");
    return QStringLiteral("ok size=%1").arg(bytes.size());
}

namespace {
quint32 crc32(const char *data, int length)
{
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < length; ++i) {
        crc ^= quint8(data[i]);
        // One bit per turn: 0 minus the low bit is either zero or all ones, so the polynomial is
        // applied only when the bit shifted out is 1.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

quint32 bigEndian(const QByteArray &bytes, int at)
{
    return quint32(quint8(bytes.at(at))) << 24 | quint32(quint8(bytes.at(at + 1))) << 16
           | quint32(quint8(bytes.at(at + 2))) << 8 | quint32(quint8(bytes.at(at + 3)));
}
} // namespace

// A PNG picture: the signature, then chunks with right checksums, the first
// the image header with a size, the last the end chunk.
QString SimBlend::checkBiasFile(const QByteArray &bytes)
{
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("bad not-png");
    int at = 8;
    bool first = true;
    // A chunk takes 12 bytes besides its data: length, type and checksum, 4 each. With that much
    // left, the subtraction in the length test can't go negative, and a length that passes fits an
    // int.
    while (at + 12 <= bytes.size()) {
        const quint32 length = bigEndian(bytes, at);
        if (length > quint32(bytes.size() - at - 12))
            return QStringLiteral("bad chunk-length");
        const QByteArray type = bytes.mid(at + 4, 4);
        // The checksum covers the type and the data but not the length field, hence the start at +
        // 4 and the 4 extra bytes.
        if (crc32(bytes.constData() + at + 4, int(length) + 4) != bigEndian(bytes, at + 8 + int(length)))
            return QStringLiteral("bad chunk-crc");
        // The width and height are read last, after the length is known to be 13, so both lie
        // inside the chunk.
        if (first && (type != "IHDR" || length != 13 || bigEndian(bytes, at + 8) == 0 || bigEndian(bytes, at + 12) == 0))
            return QStringLiteral("bad header");
        first = false;
        at += 12 + int(length);
        // Only an end chunk that closes exactly at the last byte passes.
        if (type == "IEND")
            return at == bytes.size() ? QStringLiteral("ok size=%1").arg(bytes.size()) : QStringLiteral("bad trailing-bytes");
    }
    return QStringLiteral("bad no-end");
}

bool SimBlend::handle(const QString &key, bool isWrite, bool isRead, const QString &value, QString *reply, int *delayMs)
{
    // Commands are told apart by the function the catalogue gives the key, so the key itself may
    // differ between models. An unknown key gives an empty function, and the command is not taken.
    const QString function = functionOf(key);
    static const QStringList ours = {"DBF Receive", "DBF Send",    "DBF Write", "DBF Clear", "BLB Valid",
                                     "BLB Receive", "BLB Send",    "BLB Write", "BLB Clear"};
    if (!ours.contains(function))
        return false;
    const QString shown = key.toUpper();
    bool numOk = false;
    const int n = value.toInt(&numOk);
    const auto answer = [&](const QString &v) {
        *reply = QStringLiteral("OP %1 = %2").arg(shown, v);
        return true;
    };
    if (function == QLatin1String("BLB Valid")) {
        if (!isRead)
            return false;
        // A picture that was accepted but not yet written counts as well.
        return answer(!mBias.isEmpty() || !mPendingBias.isEmpty() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // From here on each command is a set with a whole number; anything else is left untaken, with
    // the reply untouched.
    if (!isWrite || !numOk)
        return false;

    if (function == QLatin1String("DBF Receive")) {
        if (n != 0) {
            // The file is put in place before the reply is given, so it is there when the asker
            // reads the answer.
            serve(kGainOut, mGain);
            print(QStringLiteral("receive gain %1 bytes=%2").arg(n).arg(mGain.size()));
        }
        return answer(value);
    }
    if (function == QLatin1String("BLB Receive")) {
        if (n != 0) {
            serve(kBiasOut, mBias);
            print(QStringLiteral("receive bias bytes=%1").arg(mBias.size()));
        }
        return answer(value);
    }
    if (function == QLatin1String("DBF Send")) {
        mGainSend = n != 0;
        // Switching send mode, on or off, drops a file that was accepted but never written, so a
        // later Write can't store bytes from an earlier round.
        mPendingGain.clear();
        if (!mGainSend)
            return answer(value);
        // Answered once the file is in.
        mGainSendTag = mProjector->deferReply();
        *reply = QString();
        return true;
    }
    if (function == QLatin1String("BLB Send")) {
        mBiasSend = n != 0;
        mPendingBias.clear();
        if (!mBiasSend)
            return answer(value);
        mBiasSendTag = mProjector->deferReply();
        *reply = QString();
        return true;
    }
    if (function == QLatin1String("DBF Write") || function == QLatin1String("BLB Write")) {
        const bool gain = function == QLatin1String("DBF Write");
        QByteArray &pending = gain ? mPendingGain : mPendingBias;
        // Nothing accepted since the last Send or Write, for example because the check refused the
        // file.
        if (pending.isEmpty())
            return answer(QStringLiteral("NA"));
        (gain ? mGain : mBias) = pending;
        print(QStringLiteral("%1 written size=%2").arg(gain ? QStringLiteral("gain") : QStringLiteral("bias")).arg(pending.size()));
        pending.clear();
        // The new file is already held and reported by now; the write time affects the answer
        // alone. Here the tag of the deferred reply is not kept, so nothing can release it.
        if (mWriteMs < 0) {
            mProjector->deferReply(); // never answered
            *reply = QString();
            return true;
        }
        *delayMs = mWriteMs;
        return answer(value);
    }
    if (function == QLatin1String("DBF Clear") || function == QLatin1String("BLB Clear")) {
        if (mClearNa)
            return answer(QStringLiteral("NA"));
        const bool gain = function == QLatin1String("DBF Clear");
        (gain ? mGain : mBias).clear();
        print(gain ? QStringLiteral("gain cleared") : QStringLiteral("bias cleared"));
        return answer(value);
    }
    return false;
}

void SimBlend::fileReceived(const QString &fileName, const QString &path)
{
    QFile f(path);
    // A file that can't be opened counts as empty, which both checks refuse, so a waiting Send
    // still gets its "NA".
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const bool gain = fileName == QLatin1String(kGainIn);
    // Outside send mode the file is only reported: the pending and held bytes stay as they are.
    if (!(gain ? mGainSend : mBiasSend)) {
        print(QStringLiteral("%1 bad not-in-send-mode").arg(fileName));
        return;
    }
    const QString verdict = gain ? checkGainFile(bytes, mPanel) : checkBiasFile(bytes);
    print(fileName + QLatin1Char(' ') + verdict);
    const bool ok = verdict.startsWith(QLatin1String("ok"));
    if (ok)
        (gain ? mPendingGain : mPendingBias) = bytes;
    QString &tag = gain ? mGainSendTag : mBiasSendTag;
    // The tag is cleared once used, so one Send gets one reply. Send mode itself stays on: a
    // further good file replaces the pending bytes without another answer.
    if (!tag.isEmpty()) {
        const SimKey *send =
            mProjector->catalogue().findFunction(gain ? QStringLiteral("DBF Send") : QStringLiteral("BLB Send"));
        const QString key = send ? send->key.toUpper() : QStringLiteral("DBF.SEND");
        mProjector->releaseReply(tag, QStringLiteral("OP %1 = %2").arg(key, ok ? QStringLiteral("1") : QStringLiteral("NA")));
        tag.clear();
    }
}
