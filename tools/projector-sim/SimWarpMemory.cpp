/*
 * Plays the part of a projector's custom warp memory: it answers the warp keys, checks the files
 * uploaded for them and keeps the warp on show in active-warp.txt. A set of the send key picks a
 * mode, fileReceived then checks one file and holds it in mFile, and a later write copies it into
 * mSlots or a play into mPlayed. The order matters, because setting a mode drops the held file.
 * Uploads for the send mode and the long mode share mFile, so the newest replaces the one before.
 * What may change the picture goes through applyShown, and events are printed as "warpmem" lines.
 */
#include "SimWarpMemory.h"

#include "SimProjector.h"
#include "SimWarpCheck.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {
const QString fnSelect = QStringLiteral("custom warp");
const QString fnGrid = QStringLiteral("custom warp grid");
const QString fnSend = QStringLiteral("custom warp send");
const QString fnWrite = QStringLiteral("custom warp write");
const QString fnReceive = QStringLiteral("custom warp receive");
const QString fnPlay = QStringLiteral("custom warp play");
const QString fnClear = QStringLiteral("custom warp clear");
const QString fnLongSend = QStringLiteral("custom warp long send");
const QString fnLongExe = QStringLiteral("custom warp long exe");

// Nodes per side for a grid code, so code 5 gives 9. Code 0 and codes outside 0 to 7 give 0, which
// checkGrabPoint takes as "size not known".
int sizeOfGridCode(int code)
{
    static const int sizes[] = {0, 2, 3, 5, 7, 9, 17, 33};
    return code >= 0 && code <= 7 ? sizes[code] : 0;
}
} // namespace

SimWarpMemory::SimWarpMemory(SimProjector *projector, QObject *parent) : QObject(parent), mProjector(projector) {}

bool SimWarpMemory::setFault(const QString &function, const QString &mode)
{
    return mFaults.set(function, mode);
}

void SimWarpMemory::print(const QString &text) const
{
    QTextStream o(stdout);
    o << "warpmem " << mEndpoint << ' ' << text << '\n';
    // Flushed line by line, so that a process reading stdout through a pipe gets each event at
    // once.
    o.flush();
}

// The catalogue is searched first and wins over the fixed lines below. Names come back in lower
// case because handle compares them with the lower-case constants above; an unknown key gives an
// empty name.
QString SimWarpMemory::functionOfKey(const QString &key) const
{
    for (const SimKey &k : mProjector->catalogue().keys()) {
        if (k.key.compare(key, Qt::CaseInsensitive) == 0)
            return k.function.toLower();
    }
    // The fixed lines of the camera-assisted calibration, taken by every
    // projector whatever its catalogue calls them.
    static const QHash<QString, QString> fixed{{QStringLiteral("cust.wp.send"), fnSend},
                                               {QStringLiteral("cust.wp.write"), fnWrite},
                                               {QStringLiteral("cust.wp.play"), fnPlay},
                                               {QStringLiteral("cust.wp.rcv"), fnReceive},
                                               {QStringLiteral("cust.wp.clear"), fnClear}};
    return fixed.value(key.toLower());
}

// Looked up on each call, so a changed grid setting counts from the next check on.
int SimWarpMemory::gridSize() const
{
    SimKey *k = mProjector->catalogue().findFunction(fnGrid);
    return k ? sizeOfGridCode(k->value.toInt()) : 0;
}

// Returns false only when the key belongs to someone else; a refusal also returns true, with a
// nack in *reply. Faults are asked before the ownership test, so they can also answer for a
// function that is not in the owned list.
bool SimWarpMemory::handle(const QString &key, Kind kind, const QString &value, QString *reply)
{
    const QString fn = functionOfKey(key);
    if (fn.isEmpty())
        return false;
    const QString shown = key.toUpper();
    // Refused on request: every form answers as a set would.
    if (mFaults.reply(fn, shown, true, false, value, reply))
        return true;
    static const QStringList owned = {fnSend, fnWrite, fnReceive, fnPlay, fnClear, fnLongSend, fnLongExe};
    if (!owned.contains(fn))
        return false;

    bool numOk = false;
    const int n = value.toInt(&numOk);
    // A null string gives the bare form "OP KEY", while any other string, even an empty one, gives
    // "OP KEY = value".
    auto answer = [&](const QString &v) {
        *reply = v.isNull() ? QStringLiteral("OP ") + shown : QStringLiteral("OP %1 = %2").arg(shown, v);
        return true;
    };
    auto refuse = [&](const QString &v) {
        *reply = v.isNull() ? QStringLiteral("nack ") + shown : QStringLiteral("nack %1 = %2").arg(shown, v);
        return true;
    };

    // Play and long exe carry no number, so they must be dealt with before the numeric test
    // further down, which would refuse them.
    if (fn == fnPlay || fn == fnLongExe) {
        if (kind != Action)
            return refuse(value.isNull() ? QString() : value);
        if (fn == fnPlay) {
            if ((mSendMode != 1 && mSendMode != 2) || !mFile.ok || !mFile.warpText) {
                print(QStringLiteral("play-refused reason=%1").arg(mFile.ok ? QStringLiteral("not-in-send-mode")
                                                                            : QStringLiteral("no-valid-file")));
                return refuse(QString());
            }
            print(QStringLiteral("play file=%1").arg(mFile.name));
            // Playing stores nothing in a slot. The text is kept apart in mPlayed and is seen only
            // while custom warp 2 is selected.
            mPlayed = mFile.bytes;
            applyShown();
            return answer(QString());
        }
        if (!mLongMode || !mFile.ok || !mFile.grab) {
            print(QStringLiteral("grab-refused reason=%1").arg(mLongMode ? QStringLiteral("no-valid-file")
                                                                         : QStringLiteral("not-in-long-mode")));
            return refuse(QString());
        }
        QList<int> selected;
        // The held text is taken apart a second time, now to collect the positions of the selected
        // entries. The grid size is read afresh, so the verdict can differ from the one given at
        // upload.
        const QString verdict = checkGrabPoint(mFile.bytes, gridSize(), &selected);
        QStringList sel;
        for (int i : selected)
            sel << QString::number(i);
        print(QStringLiteral("grab %1 selected=%2").arg(verdict, sel.join(QLatin1Char(','))));
        return answer(QString());
    }
    if (kind != Write || !numOk)
        return refuse(value);

    if (fn == fnSend) {
        // 1 and 2 announce a warp text for that slot, 101 and 102 a project file for slot 1 or 2,
        // and 0 ends the mode.
        if (n != 0 && n != 1 && n != 2 && n != 101 && n != 102)
            return refuse(value);
        mSendMode = n;
        mFile = File();
        print(QStringLiteral("send-mode %1").arg(n));
        return answer(value);
    }
    if (fn == fnWrite) {
        QString why;
        // Only the slot the mode was set for can be written: mode 2 takes a write of 2, not of 1
        // or 102. The test for 0 is needed because a write of 0 would otherwise match the idle
        // mode.
        if (mSendMode == 0 || mSendMode != n)
            why = QStringLiteral("not-in-send-mode");
        else if (!mFile.ok)
            why = QStringLiteral("no-valid-file");
        else if ((n > 100) != mFile.project || (n < 100) != mFile.warpText)
            why = QStringLiteral("wrong-file");
        if (!why.isEmpty()) {
            print(QStringLiteral("write-refused slot=%1 reason=%2").arg(n).arg(why));
            return refuse(value);
        }
        // Texts are kept under 1 and 2 and projects under 101 and 102. The held file stays, so it
        // can still be played after the write.
        mSlots.insert(n, mFile.bytes);
        print(writtenFileLine(n, mFile.name, mFile.bytes));
        if (n == 2) {
            // A played text outranks the slot in applyShown, so it has to go before the newly
            // written one can show.
            mPlayed.clear();
            applyShown();
        }
        return answer(value);
    }
    if (fn == fnClear) {
        if (n != 1 && n != 2)
            return refuse(value);
        mSlots.remove(n);
        mSlots.remove(n + 100);
        print(QStringLiteral("cleared slot=%1").arg(n));
        if (n == 2)
            applyShown();
        return answer(value);
    }
    if (fn == fnLongSend) {
        if (n != 0 && n != 1)
            return refuse(value);
        mLongMode = n == 1;
        mFile = File();
        print(QStringLiteral("long-mode %1").arg(n));
        return answer(value);
    }
    // Receive: 0 ends the mode; 1, 2 (or 4, 5) put the slot's warp text
    // where a get finds it, 101, 102 its project file.
    if (n == 0) {
        print(QStringLiteral("receive 0"));
        return answer(value);
    }
    // For example, 5 gives the warp text of slot 2, and 102 gives the project of slot 2, stored
    // under key 102.
    int slot = 0;
    bool project = false;
    if (n == 1 || n == 2)
        slot = n;
    else if (n == 4 || n == 5)
        slot = n - 3;
    else if (n == 101 || n == 102) {
        slot = n - 100;
        project = true;
    } else {
        return refuse(value);
    }
    const QByteArray bytes = mSlots.value(project ? slot + 100 : slot);
    // An empty slot is no refusal: the reply is an OP with the value NA, and no file is written.
    if (bytes.isEmpty()) {
        print(QStringLiteral("empty slot=%1").arg(project ? slot + 100 : slot));
        return answer(QStringLiteral("NA"));
    }
    const QString name = QStringLiteral("%1%2.txt").arg(project ? QStringLiteral("DPF") : QStringLiteral("CWF")).arg(slot);
    QSaveFile f(QDir(mRoot).filePath(name));
    // The tests run left to right and commit comes last, so a short write never replaces a file
    // served earlier.
    if (mRoot.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return refuse(value);
    print(QStringLiteral("serving file=%1 bytes=%2").arg(name).arg(bytes.size()));
    return answer(value);
}

// Returns false for a name that is not a warp upload. Otherwise it returns true even for a bad
// file, which still replaces the held one but with ok false, so that write, play and long exe
// refuse it.
bool SimWarpMemory::fileReceived(const QString &fileName, const QString &path)
{
    static const QRegularExpression warpText(QStringLiteral("^tmpwarp[12]\\.txt$"));
    static const QRegularExpression warpXml(QStringLiteral("^tmpwarp[12]\\.xml$"));
    const bool isGrab = fileName == QLatin1String("cmdwarpnode.txt");
    // The calibration sends its result files under their own names: a text
    // that comes in while a warp slot takes files is that slot's warp text.
    const bool otherText = !isGrab && (mSendMode == 1 || mSendMode == 2) && !warpText.match(fileName).hasMatch()
                           && fileName.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
    const bool isText = warpText.match(fileName).hasMatch() || otherText;
    const bool isXml = warpXml.match(fileName).hasMatch();
    if (!isText && !isXml && !isGrab)
        return false;
    File file;
    file.name = fileName;
    QFile f(path);
    // A file that can't be opened goes on to the checks with empty bytes.
    if (f.open(QIODevice::ReadOnly))
        file.bytes = f.readAll();
    QString verdict;
    if (isGrab) {
        // Grab files depend on the long mode alone; the send mode is not looked at.
        verdict = mLongMode ? checkGrabPoint(file.bytes, gridSize()) : QStringLiteral("bad not-in-long-mode");
        file.grab = true;
    } else if (mSendMode == 0) {
        verdict = QStringLiteral("bad not-in-send-mode");
    } else if (otherText) {
        // The file is checked under the name its slot would have: "result.txt" arriving in mode 2
        // is checked as "tmpwarp2.txt".
        verdict = checkWarpText(file.bytes, QStringLiteral("tmpwarp%1.txt").arg(mSendMode), mPanel);
        file.warpText = true;
    } else if (isText) {
        verdict = checkWarpText(file.bytes, fileName);
        file.warpText = true;
    } else {
        verdict = checkSurfaceMesh(file.bytes);
        file.project = true;
    }
    file.ok = verdict.startsWith(QLatin1String("ok"));
    // A warp text taken says how far it bends the picture (0: a flat warp).
    SimWarpTable table;
    if (file.ok && file.warpText && decodeWarpText(file.bytes, mPanel, &table))
        verdict += QStringLiteral(" bend=%1").arg(qRound(table.bend()));
    mFile = file;
    if (file.ok)
        print(QStringLiteral("received file=%1 %2").arg(fileName, verdict));
    else
        print(QStringLiteral("bad file=%1 reason=%2").arg(fileName, verdict.mid(4)));
    return true;
}

// Looks only at the root element and its direct children, told apart by depth. The document is
// read to its end even when both sections have been found, since an error further down must still
// fail it.
QString SimWarpMemory::checkSurfaceMesh(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    QStringList children;
    int depth = 0;
    QString root;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (depth == 1)
                root = xml.name().toString();
            else if (depth == 2)
                children << xml.name().toString();
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    if (xml.hasError())
        return QStringLiteral("bad xml-error line %1: %2").arg(xml.lineNumber()).arg(xml.errorString().replace(QLatin1Char(' '), QLatin1Char('-')));
    if (root != QLatin1String("SurfaceMesh"))
        return QStringLiteral("bad root=%1").arg(root.isEmpty() ? QStringLiteral("none") : root);
    for (const char *need : {"ScreenGeo", "Grids"}) {
        if (!children.contains(QLatin1String(need)))
            return QStringLiteral("bad missing=%1").arg(QLatin1String(need));
    }
    return QStringLiteral("ok xml");
}

// Takes the fixed head and then groups of four numbers: column, row and a flag given twice.
// "0,0,0,0,1,0,1,1,0,1,0,0,1,1,0,0" after the head makes four entries, gives "ok grid=2x2 nodes=4"
// and appends 1 to *selected. Entries are appended while reading, so *selected may already hold
// some when a later entry turns out bad.
QString SimWarpMemory::checkGrabPoint(const QByteArray &bytes, int size, QList<int> *selected)
{
    const QString text = QString::fromLatin1(bytes);
    static const QString head = QStringLiteral("op warp.grab.point = ");
    if (!text.startsWith(head))
        return QStringLiteral("bad head");
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return QStringLiteral("bad line-break");
    const QStringList parts = text.mid(head.size()).split(QLatin1Char(','));
    // Splitting an empty text yields one empty part, so a head with nothing after it fails here
    // too.
    if (parts.size() % 4 != 0 || parts.isEmpty())
        return QStringLiteral("bad entry-count");
    const int count = parts.size() / 4;
    int maxC = 0, maxR = 0, lastC = -1, lastR = -1;
    for (int i = 0; i < count; ++i) {
        int v[4];
        for (int j = 0; j < 4; ++j) {
            bool ok = false;
            v[j] = parts[i * 4 + j].toInt(&ok);
            if (!ok || v[j] < 0)
                return QStringLiteral("bad entry=%1").arg(i);
        }
        if (v[2] != v[3] || v[2] > 1 || v[0] > 32 || v[1] > 32)
            return QStringLiteral("bad entry=%1").arg(i);
        // Entries walk the nodes row by row.
        if (v[1] < lastR || (v[1] == lastR && v[0] <= lastC))
            return QStringLiteral("bad order at %1").arg(i);
        lastC = v[0];
        lastR = v[1];
        maxC = qMax(maxC, v[0]);
        maxR = qMax(maxR, v[1]);
        if (v[2] == 1 && selected)
            selected->append(i);
    }
    // When both maxima reach 32, the entries may leave gaps, so neither the count nor the grid
    // size is compared. The four corners (0,0), (32,0), (0,32) and (32,32) give "ok lattice
    // nodes=4".
    if (maxC == 32 && maxR == 32)
        return QStringLiteral("ok lattice nodes=%1").arg(count);
    if (count != (maxC + 1) * (maxR + 1))
        return QStringLiteral("bad not-a-grid");
    if (size > 0 && (maxC + 1 != size || maxR + 1 != size))
        return QStringLiteral("bad grid=%1x%2 expected=%3").arg(maxC + 1).arg(maxR + 1).arg(size);
    return QStringLiteral("ok grid=%1x%2 nodes=%3").arg(maxC + 1).arg(maxR + 1).arg(count);
}

// Leaving custom warp 2 forgets a played text, so selecting 2 again shows what the slot holds.
void SimWarpMemory::selectCustom(int slot)
{
    if (slot != 2)
        mPlayed.clear();
    mCustom = slot;
    applyShown();
}

void SimWarpMemory::applyShown()
{
    // Only selection 2 shows a warp: the played text if there is one, else slot 2. An empty text
    // means that no warp is applied.
    const QByteArray text = mCustom != 2 ? QByteArray() : !mPlayed.isEmpty() ? mPlayed : mSlots.value(2);
    if (text == mShown)
        return;
    SimWarpTable table;
    // On a refusal mShown and the file stay as they were, so the earlier warp remains in force.
    if (!text.isEmpty() && !decodeWarpText(text, mPanel, &table)) {
        print(QStringLiteral("apply-refused reason=undecodable"));
        return;
    }
    mShown = text;
    const QString path = mRoot.isEmpty() ? QString() : mRoot + QStringLiteral("/active-warp.txt");
    if (!path.isEmpty()) {
        // Removed first, so that with nothing to show the file is simply absent.
        QFile::remove(path);
        if (!text.isEmpty()) {
            // Written beside and renamed, so that a reader never sees half a file.
            QSaveFile f(path);
            if (f.open(QIODevice::WriteOnly)) {
                f.write(text);
                f.commit();
            }
        }
    }
    // The type printed is the fifth character of the text, or "?" when the text is shorter.
    print(text.isEmpty() ? QStringLiteral("applied none")
                         : QStringLiteral("applied slot=2 type=%1").arg(QLatin1Char(text.size() > 4 ? text[4] : '?')));
}
