/*
 * Keeps blend pictures per projector address in a JSON file, and rebuilds blend files from them.
 * The four savers wrap their data in an image object and hand it to write(), which reads the whole
 * file, rebuilds one kind object (gain or bias) in the matching entry and replaces the file.
 * Drawings are loaded through loadDrawing(), transfer data through firstEntry() and the two
 * restore methods. Only the two paths are held in memory, so each call sees what the file holds at
 * that moment.
 */
#include "UserMappingRecord.h"

#include "DbfFile.h"
#include "FileUtil.h"
#include "common/globals.h"

#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
// These keys are the file's format, shared by the savers and the loaders: with a changed key, data
// in existing records is no longer found.
const QString kGain = QStringLiteral("Blend Gain");
const QString kBias = QStringLiteral("Blend Bias");
const QString kDrawing = QStringLiteral("UI Drawing");
const QString kNativeDH = QStringLiteral("NativeDH");
const QString kTransferDH = QStringLiteral("TransferDH");
// Holds the bias transfer image. Under a gain it is read as an alternative to TransferDH, but
// write() never puts it there.
const QString kTransfer = QStringLiteral("Transfer");
const QString kData = QStringLiteral("Data");
const QString kIP = QStringLiteral("IP");

// A null text becomes an empty string, so "Data" is there even when nothing could be encoded.
QJsonObject imageObject(const QString &name, const QString &base64)
{
    return QJsonObject{{kData, base64.isNull() ? QString(QLatin1String("")) : base64},
                       {QStringLiteral("Format"), QStringLiteral("png")},
                       {QStringLiteral("Name"), name}};
}

// An entry that is no object, or whose IP is no string, gives a null text and so can't match a
// non-empty address.
QString addressOf(const QJsonValue &entry)
{
    const QJsonValue ip = entry.toObject().value(kIP);
    return ip.isString() ? ip.toString() : QString();
}

// A missing member and a JSON null both count as absent, but an empty string counts as present.
// The placeholders set by write() therefore pass this test, and readers must also look for the
// "Data" inside.
bool present(const QJsonObject &object, const QString &key)
{
    const QJsonValue v = object.value(key);
    return !v.isUndefined() && !v.isNull();
}

// A member carried into a rebuilt kind object: an object as it was, anything else empty.
QJsonObject carried(const QJsonObject &kind, const QString &key)
{
    // A "" placeholder carried through here becomes {} in the rebuilt object; neither has a "Data"
    // member, so readers treat both alike.
    return kind.value(key).toObject();
}
} // namespace

UserMappingRecord::UserMappingRecord(const QString &recordPath, const QString &projectFilePath)
    : mPath(recordPath), mProjectFile(projectFilePath)
{
}

// The paths are copied at the call, so a record object kept across a change of project still
// points to the earlier file.
UserMappingRecord UserMappingRecord::current()
{
    // Without a current project there is no folder to keep a record in.
    if (projectDir.isEmpty())
        return UserMappingRecord(QString(), QString());
    return UserMappingRecord(userMappingFilePath(), projectFile);
}

void UserMappingRecord::saveBlendGainUIDrawing(const QString &ip, const QPixmap &drawing) const
{
    write(Kind::GainDrawing, ip,
          imageObject(QStringLiteral("$Tmp_DbD_EB.png"), FileUtil::pixmapToBase64(drawing)));
}

// The stored bytes are those of the transfer image, despite the .dbf name beside them;
// restoreGain() packs the DBF file from that image.
void UserMappingRecord::saveBlendGainXferFile(const QString &ip, const QString &dbfPath,
                                              const QString &transferImagePath) const
{
    Q_UNUSED(dbfPath)
    write(Kind::GainTransfer, ip,
          imageObject(QStringLiteral("$DbD_EB.dbf"), FileUtil::fileToBase64(transferImagePath)));
}

void UserMappingRecord::saveBlendBiasUIDrawing(const QString &ip, const QPixmap &drawing) const
{
    write(Kind::BiasDrawing, ip,
          imageObject(QStringLiteral("$Tmp_DbD_Bias.png"), FileUtil::pixmapToBase64(drawing)));
}

void UserMappingRecord::saveBlendBiasXferFile(const QString &ip, const QString &biasPath) const
{
    write(Kind::BiasTransfer, ip, imageObject(QStringLiteral("$DbD_BIAS.png"), FileUtil::fileToBase64(biasPath)));
}

// Read, change and replace in one pass. Two starting shapes are prepared: fresh for an address
// without an entry, absent for an entry that lacks this kind. Where the kind exists already, it is
// rebuilt around the new image and the sibling members are carried over.
void UserMappingRecord::write(Kind kind, const QString &ip, const QJsonObject &image) const
{
    if (!isValid())
        return;
    const bool gain = kind == Kind::GainDrawing || kind == Kind::GainTransfer;
    const QString kindKey = gain ? kGain : kBias;
    const char *name = kind == Kind::GainDrawing    ? "saveBlendGainUIDrawing"
                       : kind == Kind::GainTransfer ? "saveBlendGainXferFile"
                       : kind == Kind::BiasDrawing  ? "saveBlendBiasUIDrawing"
                                                    : "saveBlendBiasXferFile";

    // The kind object of a new entry, and of an entry that has none yet.
    QJsonObject fresh;
    QJsonObject absent;
    switch (kind) {
    case Kind::GainDrawing:
        fresh = {{kDrawing, image}};
        // An entry that so far holds only a bias gets both transfer members as "" beside the
        // drawing, whereas a brand-new entry gets the drawing alone.
        absent = {{kNativeDH, QString(QLatin1String(""))}, {kTransferDH, QString(QLatin1String(""))}, {kDrawing, image}};
        break;
    case Kind::GainTransfer:
        // Both members receive the same image; restoreGain() reads only TransferDH.
        fresh = {{kNativeDH, image}, {kTransferDH, image}};
        absent = {{kNativeDH, image}, {kTransferDH, image}, {kDrawing, QString(QLatin1String(""))}};
        break;
    case Kind::BiasDrawing:
        fresh = {{kDrawing, image}};
        absent = fresh;
        break;
    case Kind::BiasTransfer:
        fresh = {{kTransfer, image}};
        absent = {{kTransfer, image}, {kDrawing, QString(QLatin1String(""))}};
        break;
    }
    const QJsonObject newEntry{{kIP, ip}, {kindKey, fresh}};

    if (!QFileInfo::exists(mPath)) {
        if (kind == Kind::BiasDrawing || kind == Kind::BiasTransfer)
            qDebug() << "UserMapping JSON File not exist, create a new one";
        // The project is split into file name and folder: "/shows/a.prj" gives "a.prj" and
        // "/shows". Later writes don't refresh these members.
        const QFileInfo project(mProjectFile);
        const QJsonObject root{{QStringLiteral("Application"), QStringLiteral("Corvane Beamdesk")},
                               {QStringLiteral("Project Name"), project.fileName()},
                               {QStringLiteral("Project Path"), project.absolutePath()},
                               {QStringLiteral("User Mappings"), QJsonArray{newEntry}}};
        if (!writeJsonAtomically(mPath, QJsonDocument(root).toJson(QJsonDocument::Indented)))
            qDebug() << name << ": record not written:" << mPath;
        return;
    }

    QJsonParseError error;
    // readJsonFile() leaves the error alone when the file can't be opened. With this preset, a
    // null document with NoError means unreadable, and any other code means a parse error.
    error.error = QJsonParseError::NoError;
    const QJsonDocument doc = FileUtil::readJsonFile(mPath, &error);
    if (doc.isNull() || !doc.isObject()) {
        // A damaged record is left for the user to repair; nothing replaces it.
        if (kind != Kind::GainDrawing)
            qDebug().noquote() << QStringLiteral("%1: err = %2")
                                      .arg(QLatin1String(name),
                                           doc.isNull() && error.error == QJsonParseError::NoError
                                               ? QStringLiteral("the file cannot be read")
                                               : error.errorString());
        return;
    }
    // Working on the complete root keeps its other members; only "User Mappings" is replaced
    // further down.
    QJsonObject root = doc.object();
    QJsonArray mappings = root.value(QStringLiteral("User Mappings")).toArray();
    bool matched = false;
    for (int i = 0; i < mappings.size(); ++i) {
        if (addressOf(mappings.at(i)) != ip)
            continue;
        // This is a copy, so changes reach the array only through the assignment back at the end
        // of the pass.
        QJsonObject entry = mappings.at(i).toObject();
        const bool hadKind = present(entry, kindKey);
        const QJsonObject old = entry.value(kindKey).toObject();
        QJsonObject rebuilt;
        // The rebuilt object holds just the members listed for its case; anything else in the old
        // kind object is dropped.
        if (!hadKind) {
            rebuilt = absent;
        } else {
            switch (kind) {
            case Kind::GainDrawing:
                rebuilt = {{kNativeDH, carried(old, kNativeDH)}, {kTransferDH, carried(old, kTransferDH)},
                           {kDrawing, image}};
                break;
            case Kind::GainTransfer:
                rebuilt = {{kNativeDH, image}, {kTransferDH, image}, {kDrawing, carried(old, kDrawing)}};
                break;
            case Kind::BiasDrawing:
                qDebug() << "UserMapping(Bias): Found IP = " << ip << ", i = " << i;
                rebuilt = {{kTransfer, carried(old, kTransfer)}, {kDrawing, image}};
                break;
            case Kind::BiasTransfer:
                rebuilt = {{kTransfer, image}, {kDrawing, carried(old, kDrawing)}};
                break;
            }
        }
        // Only this kind's key is replaced, so saving a gain leaves the entry's bias and IP as
        // they were.
        entry.insert(kindKey, rebuilt);
        mappings[i] = entry;
        matched = true;
        // The bias drawing reaches every entry of the address; the others the first.
        if (kind != Kind::BiasDrawing)
            break;
    }
    // No entry has this address yet, so one is added at the end with the fresh shape.
    if (!matched)
        mappings.append(newEntry);
    root.insert(QStringLiteral("User Mappings"), mappings);
    if (!writeJsonAtomically(mPath, QJsonDocument(root).toJson(QJsonDocument::Indented)))
        qDebug() << name << ": record not written:" << mPath;
}

// Entries of the address that lack the drawing are passed over, so a later one can still supply
// it. The first "Data" found ends the search, even if it is empty and yields a null pixmap.
QPixmap UserMappingRecord::loadDrawing(const QString &kindKey, const QString &ip) const
{
    QJsonArray mappings;
    if (!isValid() || !FileUtil::readUserMappings(mPath, &mappings))
        return QPixmap();
    for (const QJsonValue &value : qAsConst(mappings)) {
        if (addressOf(value) != ip)
            continue;
        const QJsonObject entry = value.toObject();
        if (!present(entry, kindKey))
            continue;
        const QJsonObject kindObject = entry.value(kindKey).toObject();
        if (!present(kindObject, kDrawing))
            continue;
        const QJsonObject drawing = kindObject.value(kDrawing).toObject();
        if (!present(drawing, kData))
            continue;
        return FileUtil::pixmapFromBase64(drawing.value(kData).toString());
    }
    return QPixmap();
}

QPixmap UserMappingRecord::loadBlendGainUIDrawing(const QString &ip) const
{
    return loadDrawing(kGain, ip);
}

QPixmap UserMappingRecord::loadBlendBiasUIDrawing(const QString &ip) const
{
    return loadDrawing(kBias, ip);
}

// Stops at the first entry of the address, whatever it contains; unlike loadDrawing(), it doesn't
// look further when the wanted kind is missing. On false, *entry is unchanged.
bool UserMappingRecord::firstEntry(const QString &ip, QJsonObject *entry) const
{
    QJsonArray mappings;
    if (!isValid() || !FileUtil::readUserMappings(mPath, &mappings))
        return false;
    for (const QJsonValue &value : qAsConst(mappings)) {
        if (addressOf(value) == ip) {
            *entry = value.toObject();
            return true;
        }
    }
    return false;
}

// Tries two stored forms in order. A TransferDH with "Data" is decoded as an image and packed into
// a DBF file, and its outcome is final. Only without that "Data" is Transfer used, whose bytes are
// written out unchanged.
bool UserMappingRecord::restoreGain(const QString &ip, const QString &target) const
{
    QJsonObject entry;
    if (!firstEntry(ip, &entry) || !present(entry, kGain))
        return false;
    const QJsonObject gain = entry.value(kGain).toObject();
    // A "" placeholder turns into an empty object here, so a gain saved with a drawing only falls
    // through to the Transfer branch.
    const QJsonObject transferDH = gain.value(kTransferDH).toObject();
    if (present(gain, kTransferDH) && present(transferDH, kData)) {
        // An emptied gain holds an empty image: there is no file to rebuild.
        const QImage image = QImage::fromData(QByteArray::fromBase64(transferDH.value(kData).toString().toLatin1()));
        if (image.isNull())
            return false;
        return DbfFile::writeDbfTransferFile(image, target);
    }
    const QJsonObject transfer = gain.value(kTransfer).toObject();
    if (present(gain, kTransfer) && present(transfer, kData)) {
        const QString data = transfer.value(kData).toString();
        // base64ToFile() would write an empty file for blank text, so blank data is refused first.
        return !data.trimmed().isEmpty() && FileUtil::base64ToFile(data, target);
    }
    return false;
}

bool UserMappingRecord::restoreBias(const QString &ip, const QString &target) const
{
    QJsonObject entry;
    if (!firstEntry(ip, &entry) || !present(entry, kBias))
        return false;
    const QJsonObject bias = entry.value(kBias).toObject();
    const QJsonObject transfer = bias.value(kTransfer).toObject();
    // An entry made by a drawing alone has no transfer data and ends here, before target is
    // touched.
    if (!present(bias, kTransfer) || !present(transfer, kData))
        return false;
    const QString data = transfer.value(kData).toString();
    // As for the gain, blank data must not replace target with an empty file.
    return !data.trimmed().isEmpty() && FileUtil::base64ToFile(data, target);
}
