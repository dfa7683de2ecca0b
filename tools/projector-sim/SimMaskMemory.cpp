/*
 * Simulates the mask memories of a projector, from the upload of a mask file to showing, storing,
 * clearing and serving it. fileReceived judges each file by the mode in force and the panel size
 * and keeps it as the one current file, which handle then plays, writes or executes. The mode has
 * to come first, then the file, then the command, because a send mode command drops the current
 * file and a long mode command drops a node file. Slots 1 and 2 hold bitmaps; 101 and 102 hold the
 * projects that go with them.
 */
#include "SimMaskMemory.h"

#include "SimProjector.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <QtEndian>

namespace {
// Written in lower case because functionOfKey and setFault lower the names they are compared with.
const QString fnSelect = QStringLiteral("custom masking");
const QString fnSend = QStringLiteral("custom masking send");
const QString fnWrite = QStringLiteral("custom masking write");
const QString fnReceive = QStringLiteral("custom masking receive");
const QString fnPlay = QStringLiteral("custom masking play");
const QString fnClear = QStringLiteral("custom masking clear");
const QString fnGrab = QStringLiteral("custom masking grab point");
const QString fnLongSend = QStringLiteral("custom warp long send");
const QString fnLongExe = QStringLiteral("custom warp long exe");

// Neither reader checks its offset; checkBitmap makes sure of 54 bytes before it uses them.
quint32 le32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 le16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// Most node lines one node command may carry.
constexpr int maxNodeLines = 250;
} // namespace

SimMaskMemory::SimMaskMemory(SimProjector *projector, QObject *parent) : QObject(parent), mProjector(projector) {}

// Accepts any function name, but handle looks a fault up only for the functions it owns, and not
// for reads. Setting a function again replaces its mode.
bool SimMaskMemory::setFault(const QString &function, const QString &mode)
{
    const QString m = mode.toLower();
    if (m != QLatin1String("na") && m != QLatin1String("unknown"))
        return false;
    mFaults.insert(function.trimmed().toLower(), m);
    return true;
}

void SimMaskMemory::print(const QString &text) const
{
    QTextStream o(stdout);
    o << "mask " << mEndpoint << ' ' << text << '\n';
    o.flush();
}

QString SimMaskMemory::functionOfKey(const QString &key) const
{
    // An unlisted key and a key without a function both give an empty name, which handle takes as
    // not its own.
    for (const SimKey &k : mProjector->catalogue().keys()) {
        if (k.key.compare(key, Qt::CaseInsensitive) == 0)
            return k.function.toLower();
    }
    return QString();
}

bool SimMaskMemory::isMaskFile(const QString &fileName)
{
    // The whole name must match, letter case included: "tmpmask1.bmp" and "tmpmask2.json" do,
    // "tmpmask3.bmp" doesn't.
    static const QRegularExpression name(QStringLiteral("^(tmpmask[12]\\.(bmp|json)|cmdmasknode\\.txt)$"));
    return name.match(fileName).hasMatch();
}

bool SimMaskMemory::handle(const QString &key, Kind kind, const QString &value, QString *reply)
{
    const QString shown = key.toUpper();
    // A null string means a reply without a value, "OP KEY". An empty but non-null one would give
    // "OP KEY = ".
    auto answer = [&](const QString &v) {
        *reply = v.isNull() ? QStringLiteral("OP ") + shown : QStringLiteral("OP %1 = %2").arg(shown, v);
        return true;
    };
    auto refuse = [&](const QString &v) {
        *reply = v.isNull() ? QStringLiteral("nack ") + shown : QStringLiteral("nack %1 = %2").arg(shown, v);
        return true;
    };

    // The fixed lines of the node markers.
    static const QRegularExpression colorKey(QStringLiteral("^mask\\.color(\\d+)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Matched before the catalogue is asked, so the marker keys work for a model that doesn't list
    // them.
    const QRegularExpressionMatch colorMatch = colorKey.match(key);
    if (colorMatch.hasMatch()) {
        // Two colours in lower-case hex, such as "#ff0000,#00ff00"; capital digits are refused.
        static const QRegularExpression pair(QStringLiteral("^#[0-9a-f]{6},#[0-9a-f]{6}$"));
        // Digits too long for an int give 0, which the range test refuses just as it does 6.
        const int n = colorMatch.captured(1).toInt();
        if (kind != Write || n < 1 || n > 5 || !pair.match(value).hasMatch()) {
            print(QStringLiteral("color-refused %1 %2").arg(n).arg(value));
            return refuse(value.isNull() ? QString() : value);
        }
        print(QStringLiteral("color %1 %2").arg(n).arg(value));
        return answer(value);
    }
    if (key.compare(QLatin1String("mask.grab.reset"), Qt::CaseInsensitive) == 0) {
        if (kind != Action)
            return refuse(value.isNull() ? QString() : value);
        print(QStringLiteral("grab-reset"));
        return answer(QString());
    }

    const QString fn = functionOfKey(key);
    static const QStringList owned = {fnSelect, fnSend, fnWrite, fnReceive, fnPlay, fnClear, fnLongSend, fnLongExe};
    // Reads are the catalogue's (a settings read asks every key).
    if (fn.isEmpty() || !owned.contains(fn) || kind == Read)
        return false;
    // Faults come before any change of state, so a command refused this way leaves modes, file and
    // slots as they were. A fault on the long send also keeps the command from the warp memories.
    const QString fault = mFaults.value(fn);
    if (fault == QLatin1String("unknown")) {
        *reply = QStringLiteral("Unknown Command");
        return true;
    }
    if (fault == QLatin1String("na")) {
        *reply = QStringLiteral("OP %1 = NA").arg(shown);
        return true;
    }

    bool numOk = false;
    const int n = value.toInt(&numOk);
    if (fn == fnLongSend) {
        // Shared with the warp memories, which answer it.
        if (kind == Write && numOk && (n == 0 || n == 1)) {
            // The mode is only noted here; returning false lets the command travel on. A node file
            // is dropped even when the mode stays the same, so it has to be sent after this
            // command.
            mLongMode = n == 1;
            if (mFile.nodes)
                mFile = File();
        }
        return false;
    }
    if (fn == fnLongExe) {
        if (!mFile.nodes)
            return false; // a warp's node file, if any
        if (kind != Action)
            return refuse(value.isNull() ? QString() : value);
        if (!mLongMode || !mFile.ok) {
            print(QStringLiteral("nodes-refused reason=%1").arg(mLongMode ? QStringLiteral("no-valid-file")
                                                                          : QStringLiteral("not-in-long-mode")));
            return refuse(QString());
        }
        // The file is kept, so the same nodes can be executed again.
        print(QStringLiteral("nodes applied=%1").arg(mFile.nodeCount));
        return answer(QString());
    }
    if (fn == fnPlay) {
        if (kind != Action)
            return refuse(value.isNull() ? QString() : value);
        // Only the bitmap modes can show a mask; a project sent under 101 or 102 is stored but not
        // played.
        if ((mSendMode != 1 && mSendMode != 2) || !mFile.ok || !mFile.bitmap) {
            print(QStringLiteral("play-refused reason=%1").arg(mFile.ok ? QStringLiteral("not-in-send-mode")
                                                                        : QStringLiteral("no-valid-file")));
            return refuse(QString());
        }
        print(QStringLiteral("play file=%1").arg(mFile.name));
        return answer(QString());
    }
    // All functions from here on need a write with a number.
    if (kind != Write || !numOk)
        return refuse(value);

    if (fn == fnSelect) {
        if (n < 0 || n > 2)
            return refuse(value);
        // Stored in the catalogue because reads of this key are left to it and should see the new
        // slot.
        if (SimKey *k = mProjector->catalogue().find(key))
            k->value = QString::number(n);
        print(QStringLiteral("slot %1").arg(n));
        return answer(QString::number(n));
    }
    if (fn == fnSend) {
        if (n != 0 && n != 1 && n != 2 && n != 101 && n != 102)
            return refuse(value);
        mSendMode = n;
        // The file goes even when the same mode is set again, so each send mode command asks for a
        // new upload.
        mFile = File();
        print(QStringLiteral("send-mode %1").arg(n));
        return answer(value);
    }
    if (fn == fnWrite) {
        QString why;
        // The number must equal the send mode: after mode 1, a write to 101 is refused. The file
        // must also suit the number, a project above 100 and a bitmap below; a node file is
        // neither and gives "wrong-file".
        if (mSendMode == 0 || mSendMode != n)
            why = QStringLiteral("not-in-send-mode");
        else if (!mFile.ok)
            why = QStringLiteral("no-valid-file");
        else if ((n > 100) != mFile.project || (n < 100) != mFile.bitmap)
            why = QStringLiteral("wrong-file");
        if (!why.isEmpty()) {
            print(QStringLiteral("write-refused slot=%1 reason=%2").arg(n).arg(why));
            return refuse(value);
        }
        // Stored before the hold is looked at, so a write that gets no answer has still taken
        // effect.
        mSlots.insert(n, mFile.bytes);
        print(writtenFileLine(n, mFile.name, mFile.bytes));
        if (mHoldWrite) {
            mProjector->deferReply(); // never answered
            *reply = QString();
            return true;
        }
        return answer(value);
    }
    if (fn == fnClear) {
        if (n != 1 && n != 2)
            return refuse(value);
        // A clear empties the pair: 1 removes both the bitmap in 1 and the project in 101. An
        // empty slot is cleared without complaint.
        mSlots.remove(n);
        mSlots.remove(n + 100);
        print(QStringLiteral("cleared slot=%1").arg(n));
        return answer(value);
    }
    // Receive: 101, 102 put the slot's project where a get finds it.
    if (n != 101 && n != 102)
        return refuse(value);
    // 101 stands for slot 1, whose project is served as DPM1.txt.
    const int slot = n - 100;
    const QByteArray bytes = mSlots.value(n);
    // An empty slot is no refusal: the command is answered with "OP KEY = NA", and no file is
    // written.
    if (bytes.isEmpty()) {
        print(QStringLiteral("empty slot=%1").arg(n));
        return answer(QStringLiteral("NA"));
    }
    const QString name = QStringLiteral("DPM%1.txt").arg(slot);
    // QSaveFile puts the bytes into a temporary file and replaces the target only on commit, so a
    // reader never meets half a project and a failed write leaves the old file in place. The empty
    // root is tested before the open; otherwise the file would land in the working directory.
    QSaveFile f(QDir(mRoot).filePath(name));
    if (mRoot.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return refuse(value);
    print(QStringLiteral("serving file=%1 bytes=%2").arg(name).arg(bytes.size()));
    return answer(value);
}

void SimMaskMemory::fileReceived(const QString &fileName, const QString &path)
{
    // Other uploads are ignored without a line of output and leave the current file alone.
    if (!isMaskFile(fileName))
        return;
    File file;
    file.name = fileName;
    QFile f(path);
    // A file that can't be read stays empty and then fails the check of its kind.
    if (f.open(QIODevice::ReadOnly))
        file.bytes = f.readAll();
    QString verdict;
    if (fileName == QLatin1String("cmdmasknode.txt")) {
        file.nodes = true;
        // The node file has to name the model's own grab key. Without one in the catalogue the key
        // is empty, and checkNodeCommand skips that comparison. The node file depends on the long
        // mode alone, the other files on the send mode.
        const SimKey *grab = mProjector->catalogue().findFunction(fnGrab);
        verdict = !mLongMode ? QStringLiteral("bad not-in-long-mode")
                             : checkNodeCommand(file.bytes, mPanel, grab ? grab->key : QString(), &file.nodeCount);
    } else if (mSendMode == 0) {
        verdict = QStringLiteral("bad not-in-send-mode");
    } else if (fileName.endsWith(QLatin1String(".bmp"))) {
        file.bitmap = true;
        verdict = checkBitmap(file.bytes, mPanel);
    } else {
        file.project = true;
        verdict = checkProject(file.bytes, mPanel);
    }
    // The checks report through their text alone, so a verdict of acceptance has to begin with
    // "ok" and no other may.
    file.ok = verdict.startsWith(QLatin1String("ok"));
    // A bad file replaces a good one as well, so the next play or write is refused.
    mFile = file;
    print(fileName + QLatin1Char(' ') + verdict);
}

QString SimMaskMemory::checkBitmap(const QByteArray &b, const QSize &panel)
{
    // 54 bytes cover the header fields read below, the last of which ends at byte 50.
    if (b.size() < 54 || !b.startsWith("BM"))
        return QStringLiteral("bad not-a-bmp");
    const quint32 offset = le32(b, 10);
    const quint32 dib = le32(b, 14);
    // Longer info headers are accepted as long as they lie within the file. The sum is made in 64
    // bits so that a huge length can't wrap.
    if (dib < 40 || 14 + qint64(dib) > b.size())
        return QStringLiteral("bad header");
    const qint32 width = qint32(le32(b, 18));
    const qint32 height = qint32(le32(b, 22));
    if (le16(b, 26) != 1)
        return QStringLiteral("bad planes");
    const int bpp = le16(b, 28);
    if (bpp != 1)
        return QStringLiteral("bad depth=%1").arg(bpp);
    if (le32(b, 30) != 0)
        return QStringLiteral("bad compressed");
    // A negative height means rows stored from the top down. It is widened before qAbs because the
    // lowest 32-bit value has no positive counterpart.
    const qint64 rows = qAbs(qint64(height));
    if (width != panel.width() || rows != panel.height())
        return QStringLiteral("bad size=%1x%2 panel=%3x%4").arg(width).arg(rows).arg(panel.width()).arg(panel.height());
    const quint32 colors = le32(b, 46);
    // A colour count of 0 is the format's way of saying the full two. Both 4-byte entries must fit
    // before the pixels: with a 40-byte header the offset is at least 14 + 40 + 8 = 62.
    if (colors > 2 || 14 + qint64(dib) + 4 * 2 > qint64(offset))
        return QStringLiteral("bad palette");
    // One bit per pixel, padded to 4 bytes: a width of 1920 gives 1951 / 32 = 60 words, or 240
    // bytes a row.
    const qint64 stride = (qint64(width) + 31) / 32 * 4;
    // Only missing bytes are refused; extra ones after the pixels are allowed.
    if (qint64(offset) + stride * rows > b.size())
        return QStringLiteral("bad short bytes=%1").arg(b.size());
    return QStringLiteral("ok 1-bit %1x%2").arg(width).arg(rows);
}

QString SimMaskMemory::checkProject(const QByteArray &bytes, const QSize &panel)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError)
        return QStringLiteral("bad json-error at %1").arg(err.offset);
    if (!doc.isObject())
        return QStringLiteral("bad not-an-object");
    const QJsonObject root = doc.object();
    // toObject gives an empty object for a missing member and for one of another type, so both are
    // reported as missing.
    const QJsonObject res = root.value(QLatin1String("Resolution")).toObject();
    if (res.isEmpty())
        return QStringLiteral("bad missing=Resolution");
    // A width or height that is absent or no whole number becomes -1 and shows as such in the
    // verdict.
    const int w = res.value(QLatin1String("width")).toInt(-1);
    const int h = res.value(QLatin1String("height")).toInt(-1);
    if (w != panel.width() || h != panel.height())
        return QStringLiteral("bad resolution=%1x%2 panel=%3x%4").arg(w).arg(h).arg(panel.width()).arg(panel.height());
    for (const char *member : {"Line Mask", "Bitmap Mask"}) {
        const QJsonValue v = root.value(QLatin1String(member));
        // Both members may be absent, but one that is present must be an object. The hyphen keeps
        // the name a single word in the printed line: "member=Line-Mask".
        if (!v.isUndefined() && !v.isObject())
            return QStringLiteral("bad member=%1").arg(QString::fromLatin1(member).replace(QLatin1Char(' '), QLatin1Char('-')));
    }
    return QStringLiteral("ok project %1x%2").arg(w).arg(h);
}

QString SimMaskMemory::checkNodeCommand(const QByteArray &bytes, const QSize &panel, const QString &key,
                                        int *nodeCount)
{
    const QString text = QString::fromUtf8(bytes);
    // The command must be a single line, so even a line break at its very end is refused.
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return QStringLiteral("bad line-break");
    // Strict about form: lower-case "op", and single spaces around the key and the equals sign.
    static const QRegularExpression head(QStringLiteral("^op (\\S+) = (.*)$"));
    const QRegularExpressionMatch m = head.match(text);
    if (!m.hasMatch())
        return QStringLiteral("bad head");
    if (!key.isEmpty() && m.captured(1).compare(key, Qt::CaseInsensitive) != 0)
        return QStringLiteral("bad key=%1").arg(m.captured(1));
    const QStringList parts = m.captured(2).split(QLatin1Char(','));
    // Each node is four numbers, so 8 parts make 2 nodes. An empty list is refused here too, since
    // splitting it still yields one empty part.
    if (parts.size() % 4 != 0)
        return QStringLiteral("bad entry-count");
    const int count = parts.size() / 4;
    if (count > maxNodeLines)
        return QStringLiteral("bad too-many=%1").arg(count);
    for (int i = 0; i < count; ++i) {
        int v[4];
        for (int j = 0; j < 4; ++j) {
            bool ok = false;
            v[j] = parts[i * 4 + j].trimmed().toInt(&ok);
            if (!ok)
                return QStringLiteral("bad entry=%1").arg(i);
        }
        // The first two numbers must fit together: 1 or 2 goes with 1 to 4, and 3 goes only with
        // 5. So "2,4" passes while "1,5" and "3,1" don't.
        const bool kindOk = (v[0] == 1 || v[0] == 2) ? v[1] >= 1 && v[1] <= 4 : v[0] == 3 && v[1] == 5;
        if (!kindOk)
            return QStringLiteral("bad entry=%1 kind=%2,%3").arg(i).arg(v[0]).arg(v[1]);
        // The far edge is included: on a panel 1920 wide, 1920 is accepted and 1921 is outside.
        if (v[2] < 0 || v[3] < 0 || v[2] > panel.width() || v[3] > panel.height())
            return QStringLiteral("bad entry=%1 outside=%2,%3").arg(i).arg(v[2]).arg(v[3]);
    }
    // Set only after each entry has passed; a caller that doesn't need the count may pass null.
    if (nodeCount)
        *nodeCount = count;
    return QStringLiteral("ok nodes=%1").arg(count);
}
