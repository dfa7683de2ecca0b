/*
 * Plays the projector's side of a logo upload: a command opens a send mode, a file arrives and is
 * checked, and a write command reports it as stored after a delay. handle and fileReceived share
 * the result of the last check: opening a send mode clears it, an accepted transfer fills it, and
 * play and write depend on it. A custom warp write may come before its file; its slot is then
 * remembered until a good file arrives. Of the file only the name, size, sum and findings are
 * kept, not its bytes.
 */
#include "SimLogo.h"

#include "SimProjector.h"

#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QTextStream>
#include <QTimer>
#include <QtEndian>

namespace {
// The caller must have checked that the data reaches four bytes beyond `at`.
quint32 le32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(b.constData()) + at);
}
quint16 le16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(b.constData()) + at);
}
} // namespace

SimLogo::SimLogo(SimProjector *projector, QString serviceAddress, int writeMs, QObject *parent)
    : QObject(parent), mProjector(projector), mServiceAddress(std::move(serviceAddress)), mWriteMs(writeMs)
{
}

void SimLogo::print(const QString &text) const
{
    QTextStream o(stdout);
    o << "logo " << mEndpoint << ' ' << text << '\n';
    o.flush();
}

SimLogo::FileCheck SimLogo::checkFile(const QByteArray &b)
{
    FileCheck c;
    c.bytes = b.size();
    // Added as unsigned bytes, since a plain char from 0x80 up may be negative. The sum wraps at
    // 32 bits.
    for (char ch : b)
        c.sum += uchar(ch);
    // Returns what was found so far: kind, bytes and sum stay filled in while ok remains false.
    auto bad = [&c](const QString &why) {
        c.reason = why;
        return c;
    };
    if (b.startsWith("BM")) {
        c.kind = QStringLiteral("bmp");
        // 54 bytes are the 14-byte file header and the 40-byte info header, which hold the fields
        // read next.
        if (b.size() < 54)
            return bad(QStringLiteral("header-cut-short"));
        if (qint64(le32(b, 2)) != b.size())
            return bad(QStringLiteral("file-size-field"));
        const quint32 offset = le32(b, 10);
        const qint32 w = qint32(le32(b, 18));
        const qint32 h = qint32(le32(b, 22));
        const int bpp = le16(b, 28);
        const quint32 compression = le32(b, 30);
        if (le32(b, 14) != 40)
            return bad(QStringLiteral("info-header-size"));
        // A negative height marks a bitmap stored from the top row down, so only 0 is excluded.
        // The limits also keep the negation below from overflowing.
        if (w <= 0 || w > 65535 || h == 0 || h < -65535 || h > 65535)
            return bad(QStringLiteral("dimensions"));
        c.width = w;
        c.height = h < 0 ? -h : h;
        // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 +
        // 31) / 32 * 4 gives 16 bytes.
        const qint64 stride = (qint64(w) * bpp + 31) / 32 * 4;
        // The sizes must match exactly, so bytes after the pixel data are refused as well as
        // missing ones.
        if (qint64(offset) + stride * c.height != b.size())
            return bad(QStringLiteral("pixel-data-size"));
        // Two forms pass: 16 bits with the 5-6-5 masks, and uncompressed 24 bits, which keeps the
        // kind "bmp".
        if (bpp == 16 && compression == 3) {
            c.kind = QStringLiteral("bmp565");
            // The offset is tested first on purpose: an offset of 70, with the size check above,
            // proves that the masks in bytes 54 to 65 exist.
            if (offset != 70 || le32(b, 54) != 0xF800 || le32(b, 58) != 0x07E0 || le32(b, 62) != 0x001F)
                return bad(QStringLiteral("bit-field-masks"));
            if (le32(b, 34) != quint32(stride * c.height))
                return bad(QStringLiteral("image-size-field"));
        } else if (bpp != 24 || compression != 0) {
            return bad(QStringLiteral("unsupported-depth"));
        }
        c.ok = true;
        return c;
    }
    if (b.startsWith("Spld")) {
        c.kind = QStringLiteral("spld");
        // The header takes 48 bytes, and at least one 16-byte block has to follow.
        if (b.size() < 48 + 16)
            return bad(QStringLiteral("header-cut-short"));
        c.width = le16(b, 4);
        c.height = le16(b, 6);
        const quint32 body = le32(b, 8);
        // The body count must be the rest of the file in whole blocks: a file of 112 bytes needs a
        // count of 64, which is 4 blocks.
        if (qint64(body) != b.size() - 48 || body % 16 != 0)
            return bad(QStringLiteral("body-count"));
        c.ok = true;
        return c;
    }
    // PNG and JPEG are recognised by their signature alone, so width and height stay 0.
    if (b.startsWith("\x89PNG\r\n\x1a\n") || b.startsWith("\xFF\xD8\xFF")) {
        c.kind = QStringLiteral("image");
        c.ok = true;
        return c;
    }
    return bad(QStringLiteral("unknown-format"));
}

void SimLogo::fileReceived(const QString &fileName, const QString &path)
{
    // Turned away before anything is read, so the result of an earlier file stays in force.
    if (mSendSlot == 0 && !mDbfSend) {
        print(QStringLiteral("bad file=%1 reason=not-in-send-mode").arg(fileName));
        return;
    }
    QFile f(path);
    // A file that can't be opened counts as empty and is reported as "unknown-format".
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    mFileName = fileName;
    // A bad file replaces a good one too, so a later write is refused until a good file comes.
    mFile = checkFile(bytes);
    if (!mFile.ok) {
        print(QStringLiteral("bad file=%1 reason=%2").arg(fileName, mFile.reason));
        return;
    }
    print(QStringLiteral("received file=%1 bytes=%2 sum=%3 kind=%4 width=%5 height=%6")
              .arg(fileName)
              .arg(mFile.bytes)
              .arg(mFile.sum)
              .arg(mFile.kind)
              .arg(mFile.width)
              .arg(mFile.height));
    // A warp write was waiting for this file. The slot goes back to -1 so that the next file isn't
    // written there as well.
    if (mDbfSend && mPendingWarpWrite >= 0) {
        write(mPendingWarpWrite);
        mPendingWarpWrite = -1;
    }
}

void SimLogo::write(int slot)
{
    // Copies are captured because a new send mode or file may change the members before the timer
    // fires. With this object as its context, the timer's call is dropped if the object is
    // destroyed first.
    const FileCheck file = mFile;
    const QString name = mFileName;
    // Writing into the projector's memory takes a while. The logo written
    // is the one it starts with from then on.
    QTimer::singleShot(mWriteMs, this, [this, slot, file, name] {
        print(QStringLiteral("written slot=%1 file=%2 bytes=%3 sum=%4").arg(slot).arg(name).arg(file.bytes).arg(file.sum));
        setStartupLogo(QStringLiteral("Custom"));
    });
}

void SimLogo::setStartupLogo(const QString &label)
{
    SimKey *k = mProjector->catalogue().findFunction(QStringLiteral("Startup Logo"));
    if (!k)
        return;
    int index = -1;
    for (int i = 0; i < k->labels.size() && index < 0; ++i)
        if (k->labels.at(i).compare(label, Qt::CaseInsensitive) == 0)
            index = i;
    // A label the catalogue lacks, or one already set, changes nothing and emits no signal.
    if (index < 0 || k->value == QString::number(index))
        return;
    k->value = QString::number(index);
    emit mProjector->valueChanged(k->key, k->value);
}

QString SimLogo::functionOf(const QString &key) const
{
    if (const SimKey *k = mProjector->catalogue().find(key))
        return k->function;
    // Keys the model's catalogue does not list are still taken under their
    // common dotted names, as the calibration and warp paths send them.
    static const QHash<QString, QString> dotted = {
        {QStringLiteral("custom.logo.send"), QStringLiteral("Custom Logo Send")},
        {QStringLiteral("custom.logo.play"), QStringLiteral("Custom Logo Play")},
        {QStringLiteral("custom.logo.write"), QStringLiteral("Custom Logo Write")},
        {QStringLiteral("custom.logo.clear"), QStringLiteral("Custom Logo Clear")},
        {QStringLiteral("dbf.send"), QStringLiteral("DBF Send")},
        {QStringLiteral("active.warp"), QStringLiteral("Active Warp")},
        {QStringLiteral("custom.warp.write"), QStringLiteral("Custom Warp Write")},
        {QStringLiteral("usb.mode"), QStringLiteral("USB Mode")}};
    return dotted.value(key.toLower());
}

bool SimLogo::handle(const QString &key, bool isWrite, bool isRead, const QString &value, QString *reply,
                     int *delayMs)
{
    // The commands are known by the functions their keys stand for in the
    // model's catalogue: every model names its keys its own way.
    const QString function = functionOf(key);
    const QString shown = key.toUpper();
    bool numOk = false;
    // n is 0 for text that isn't a number, so the functions below rely on the numOk test before
    // them.
    const int n = value.toInt(&numOk);
    auto answer = [&](const QString &v) {
        *reply = QStringLiteral("OP %1 = %2").arg(shown, v);
        return true;
    };
    auto refuse = [&](const QString &v) {
        *reply = QStringLiteral("nack %1 = %2").arg(shown, v);
        return true;
    };

    // A projector given a service address of its own names it when asked
    // where an upload goes; otherwise the address query is an ordinary read
    // of its network settings.
    if (function == QLatin1String("Network IP Address") && isRead && !mServiceAddress.isEmpty())
        return answer(mServiceAddress);
    static const QStringList ours = {"Custom Logo Send", "Custom Logo Play", "Custom Logo Write",
                                     "Custom Logo Clear", "DBF Send",         "Active Warp",
                                     "Custom Warp Write", "USB Mode"};
    // Reads and plain actions of these functions are left to the caller.
    if (!isWrite || !ours.contains(function))
        return false;
    // Outside the blend-data channel a custom warp write is the warp memory's.
    if (function == QLatin1String("Custom Warp Write") && !mDbfSend)
        return false;
    if (!numOk)
        return refuse(value);

    if (function == QLatin1String("Custom Logo Send")) {
        mSendSlot = n;
        // Mode 0 closes the channel but keeps the checked file, so play and write still work
        // afterwards.
        if (n != 0) {
            mFile = FileCheck();
            mFileName.clear();
        }
        print(QStringLiteral("send-mode %1").arg(n));
        return answer(value);
    }
    if (function == QLatin1String("Custom Logo Play")) {
        return mFile.ok ? answer(value) : refuse(value);
    }
    if (function == QLatin1String("Custom Logo Write")) {
        if (!mFile.ok) {
            print(QStringLiteral("write-refused slot=%1 reason=no-valid-file").arg(n));
            return refuse(value);
        }
        write(n);
        *delayMs = mWriteMs; // the reply comes once the logo is in memory
        return answer(value);
    }
    if (function == QLatin1String("Custom Logo Clear")) {
        print(QStringLiteral("cleared slot=%1").arg(n));
        // Without a custom logo the projector starts with its own.
        SimKey *startup = mProjector->catalogue().findFunction(QStringLiteral("Startup Logo"));
        // The catalogue value is an index into the labels. Only a projector now set to "Custom" is
        // switched back; another choice stays.
        if (startup && startup->value.toInt() < startup->labels.size()
            && startup->labels.value(startup->value.toInt()).compare(QLatin1String("Custom"), Qt::CaseInsensitive) == 0)
            setStartupLogo(QStringLiteral("Default"));
        return answer(value);
    }
    if (function == QLatin1String("DBF Send")) {
        mDbfSend = n != 0;
        // Turning the mode on or off both drop a warp write that still waits for its file.
        mPendingWarpWrite = -1;
        if (mDbfSend) {
            mFile = FileCheck();
            mFileName.clear();
        }
        print(QStringLiteral("dbf-send %1").arg(n));
        return answer(value);
    }
    if (function == QLatin1String("Active Warp")) {
        // The refusal carries the warp in force, not the one asked for: 11 while warp 3 is active
        // gives "nack KEY = 3".
        if (n < 0 || n > 10)
            return refuse(QString::number(mActiveWarp));
        mActiveWarp = n;
        return answer(value);
    }
    if (function == QLatin1String("Custom Warp Write")) {
        // Writes at once when the file is already here, otherwise leaves the slot for
        // fileReceived. Unlike the logo write, this sets no delay for the answer.
        if (mDbfSend && mFile.ok)
            write(n);
        else if (mDbfSend)
            mPendingWarpWrite = n;
        return answer(value);
    }
    if (function == QLatin1String("USB Mode")) {
        print(QStringLiteral("usb-mode %1").arg(n));
        return answer(value);
    }
    return false;
}
