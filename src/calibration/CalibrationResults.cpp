/*
 * Works out where calibration results are stored and sent, reads and writes the small result
 * files, and records results in the project. The path helpers build on each other: groupFolder()
 * gives the folder, and resultFile(), meshFile() and blendingFile() add a method name and the
 * address without dots. Functions that can fail report it through an empty string, an ok flag or a
 * false return, so callers must check before using the result.
 */
#include "calibration/CalibrationResults.h"

#include "common/ProgramDefaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QSaveFile>

namespace CalibrationResults {

QString serviceAddress(const QString &ip, const QString &iChip, const QString &localBroadcast, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QString();
    };
    QHostAddress address;
    // Only IPv4 passes, because the step to the next address below works on the 32-bit value.
    if (!address.setAddress(ip.trimmed()) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return fail(QCoreApplication::translate("CalibrationResults", "%1 is no projector address").arg(ip));
    if (!iChip.isEmpty() && iChip.contains(QStringLiteral("472")))
        return address.toString();
    const quint32 v4 = address.toIPv4Address();
    if ((v4 & 0xFFu) == 0xFFu)
        return fail(QCoreApplication::translate("CalibrationResults", "%1 has no file service address (its last part is 255)").arg(ip));
    const QHostAddress next(v4 + 1);
    QHostAddress broadcast;
    if (!localBroadcast.isEmpty() && broadcast.setAddress(localBroadcast) && broadcast == next)
        return fail(QCoreApplication::translate("CalibrationResults", "the file service address of %1 would be the broadcast address %2")
                        .arg(ip, next.toString()));
    return next.toString();
}

// Two addresses are in play: fileAddress picks the result file, while ip decides where it is sent.
// The file name is filled in even when ok is false, and whether the file exists is not checked
// here.
SendData sendData(const QString &ip, const QString &fileAddress, const QString &iChip, const QString &groupFolder,
                  const QString &methodName, const QString &localBroadcast)
{
    SendData d;
    d.ip = ip;
    d.file = resultFile(groupFolder, methodName, fileAddress);
    d.serviceIp = serviceAddress(ip, iChip, localBroadcast, &d.error);
    d.ok = !d.serviceIp.isEmpty();
    return d;
}

QString groupFolder(const QString &dataRoot, const QString &groupTag)
{
    // Without both parts there is no group folder; an empty tag would otherwise point at the
    // folder shared by all groups.
    if (dataRoot.isEmpty() || groupTag.isEmpty())
        return QString();
    return dataRoot + QStringLiteral("/RoruzUviruv/") + groupTag;
}

QString addressWithoutDots(const QString &ip)
{
    QString s = ip;
    return s.remove(QLatin1Char('.'));
}

QString resultFile(const QString &groupFolder, const QString &methodName, const QString &ip)
{
    return groupFolder + QLatin1Char('/') + methodName + addressWithoutDots(ip) + QStringLiteral(".txt");
}

QString meshFile(const QString &groupFolder, const QString &methodName, const QString &ip)
{
    return groupFolder + QLatin1Char('/') + methodName + addressWithoutDots(ip) + QStringLiteral(".xml");
}

QString blendingFile(const QString &groupFolder, const QString &methodName, const QString &ip)
{
    return groupFolder + QLatin1Char('/') + methodName + QStringLiteral("_Blending_") + addressWithoutDots(ip)
           + QStringLiteral(".txt");
}

QByteArray blendingLine(const QStringList &row)
{
    // value() gives an empty text for a missing entry, so the line has four fields whatever the
    // row's length: {"10", "20"} gives "10,20,,", and a fifth entry is dropped.
    return QStringList{row.value(0), row.value(1), row.value(2), row.value(3)}.join(QLatin1Char(',')).toLatin1();
}

bool writeBlendingFile(const QString &path, const QStringList &row)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(blendingLine(row));
    // QSaveFile remembers a failed write and then refuses to commit, so this one result covers
    // both steps, and an existing file stays as it was on failure.
    return file.commit();
}

StoredValues readNumbers(const QString &path, int count, bool allowNegative)
{
    QFile file(path);
    // A result file is one short line: anything much larger is not one.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4096)
        return StoredValues();
    return parseNumbers(file.readAll(), count, allowNegative);
}

// All or nothing: with count 4, "10, 20,30,40" and a line break gives four values, while "10,20"
// or a part that is no whole number gives none.
StoredValues parseNumbers(const QByteArray &bytes, int count, bool allowNegative)
{
    StoredValues r;
    const QStringList parts = QString::fromLatin1(bytes).trimmed().split(QLatin1Char(','));
    if (parts.size() != count)
        return r;
    QStringList values;
    for (const QString &part : parts) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (!ok || (!allowNegative && v < 0))
            return r;
        // The number is written out afresh, so "007" is stored as "7" and spaces are gone.
        values << QString::number(v);
    }
    r.ok = true;
    r.values = values;
    return r;
}

// The row is in the order left, right, top, bottom, the same row that blendingLine() writes to the
// file.
QList<AdjustItem> alignmentItems(const QStringList &row)
{
    const QString category = QStringLiteral("Alignment");
    return {{category, QStringLiteral("EdgeBlend_WhiteLevelLeft"), row.value(0)},
            {category, QStringLiteral("EdgeBlend_WhiteLevelRight"), row.value(1)},
            {category, QStringLiteral("EdgeBlend_WhiteLevelTop"), row.value(2)},
            {category, QStringLiteral("EdgeBlend_WhiteLevelBottom"), row.value(3)}};
}

QList<AdjustItem> pictureItems(const QList<QList<int>> &hsgValues)
{
    // The row index must match the order of hsgValues: white comes first with three gains, then
    // six colours with hue, saturation and gain.
    static const char *const names[7][3] = {
        {"HSG_White_RedGain", "HSG_White_GreenGain", "HSG_White_BlueGain"},
        {"HSG_Red_Hue", "HSG_Red_Saturation", "HSG_Red_Gain"},
        {"HSG_Green_Hue", "HSG_Green_Saturation", "HSG_Green_Gain"},
        {"HSG_Blue_Hue", "HSG_Blue_Saturation", "HSG_Blue_Gain"},
        {"HSG_Cyan_Hue", "HSG_Cyan_Saturation", "HSG_Cyan_Gain"},
        {"HSG_Magenta_Hue", "HSG_Magenta_Saturation", "HSG_Magenta_Gain"},
        {"HSG_Yellow_Hue", "HSG_Yellow_Saturation", "HSG_Yellow_Gain"},
    };
    QList<AdjustItem> items;
    // Both loops stop at the shorter of table and data: two complete entries give 6 items, seven
    // give 21, and anything beyond the table is ignored.
    for (int c = 0; c < 7 && c < hsgValues.size(); ++c) {
        const QList<int> &entry = hsgValues.at(c);
        for (int k = 0; k < 3 && k < entry.size(); ++k)
            items.append({QStringLiteral("Picture"), QLatin1String(names[c][k]), QString::number(entry.at(k))});
    }
    return items;
}

SurfaceMeshInfo surfaceMeshRecord(const QString &ip, int dctType)
{
    SurfaceMeshInfo info;
    info.ip = ip;
    // The same slot number that recordProjector() saves for the projector; the two must be changed
    // together.
    info.slot = 2;
    info.dctType = dctType;
    info.rows = 9;
    info.columns = 9;
    info.width = Defaults::PanelWidth;
    info.height = Defaults::PanelHeight;
    info.type = QStringLiteral("curve");
    return info;
}

bool recordProjector(const QString &ip, int dctType)
{
    // Both saves are run before their results are combined; joining the calls directly with &&
    // would skip the mesh when the slot fails.
    const bool slot = Project::saveCustomWarpSlot(CustomWarpSlotInfo{ip, 2});
    const bool mesh = Project::saveSurfaceMesh(surfaceMeshRecord(ip, dctType));
    return slot && mesh;
}

bool recordAlignment(const QString &ip, const QStringList &row, const QString &blendingPath)
{
    // As in recordProjector(), a failed save does not keep the blending file from being written.
    const bool stored = Project::saveAdjustSettings(ip, alignmentItems(row));
    const bool written = writeBlendingFile(blendingPath, row);
    return stored && written;
}

// Subfunction 0 needs the blending files and the layout file, 1 just the layout file, 2 just the
// blending files. The layout file counts only when the layout tool is present. For example, 0 with
// blending files and the tool but no layout file gives MissingResult with "#S00000 - ".
ApplyDecision screenAlignmentApply(int subfunction, bool layoutToolPresent, bool layoutFileExists,
                                   bool blendingFilesOk)
{
    auto missing = [](const char *code) { return ApplyDecision{ApplyAction::MissingResult, QLatin1String(code)}; };
    switch (subfunction) {
    case 0:
        if (blendingFilesOk && (!layoutToolPresent || layoutFileExists))
            return {ApplyAction::WarpUpload, QString()};
        return missing("#S00000 - ");
    case 1:
        if (!layoutToolPresent || layoutFileExists)
            return {ApplyAction::WarpUpload, QString()};
        return missing("#S00001 - ");
    case 2:
        if (blendingFilesOk)
            return {ApplyAction::BlendingOnly, QString()};
        return missing("#S00002 - ");
    default:
        return {};
    }
}

QString exportTarget(const QString &chosenName, const QString &ip)
{
    if (chosenName.trimmed().isEmpty())
        return QString();
    const QFileInfo chosen(chosenName);
    return chosen.absolutePath() + QLatin1Char('/') + chosen.fileName() + QLatin1Char('-') + ip
           + QStringLiteral(".xml");
}

// Stops at the first projector that fails and names it in the result. Files exported before it
// stay on disk and are listed in written. An empty address list succeeds with nothing written.
ExportResult exportMeshes(const QString &chosenName, const QStringList &ips, const QStringList &sources)
{
    ExportResult r;
    for (int i = 0; i < ips.size(); ++i) {
        const QString ip = ips.at(i);
        const QString target = exportTarget(chosenName, ip);
        auto fail = [&](const QString &why) {
            r.failedIp = ip;
            r.reason = why;
            return r;
        };
        if (target.isEmpty())
            return fail(QCoreApplication::translate("CalibrationResults", "no file name was chosen"));
        QFile source(sources.value(i));
        // When sources is shorter than ips, value(i) is empty and the export fails here instead of
        // reading out of range.
        if (sources.value(i).isEmpty() || !source.open(QIODevice::ReadOnly))
            return fail(QCoreApplication::translate("CalibrationResults", "the calibration result %1 cannot be read").arg(sources.value(i)));
        const QByteArray bytes = source.readAll();
        // The new file replaces one of the same name only once it is whole.
        QSaveFile out(target);
        // The order matters: commit() is reached only after all bytes were taken. Without it
        // QSaveFile discards its temporary file and the old target remains.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            return fail(QCoreApplication::translate("CalibrationResults", "%1 cannot be written").arg(target));
        r.written << target;
    }
    r.ok = true;
    return r;
}

} // namespace CalibrationResults
