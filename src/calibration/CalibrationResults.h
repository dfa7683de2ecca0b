#pragma once

// The files and records a finished geometry or colour calibration leaves
// behind, and the rules that decide where a result goes: the address a
// projector takes its warp file on, the names of the result files in the
// group folder, the blending file's one line, the project entries, the checks
// of stored results before they are applied again, and the export of the
// meshes. Pure logic, no widget.

#include "project/Project.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace CalibrationResults {

// ---- Where a warp file goes ------------------------------------------------

// What a warp transfer to one projector needs, in the order the command
// client is armed with it: the projector, the host that takes the TFTP
// transfer and the file sent.
struct SendData
{
    bool ok = false;
    QString ip;
    QString serviceIp;
    QString file;
    QString error; // why no transfer can go out (when !ok)
    QStringList triple() const { return {ip, serviceIp, file}; }
};

// The host that takes a projector's TFTP transfer. A projector whose warp
// engine ("I Chip") holds "472" takes it on its own address; any other
// model on its address with the last part plus one. No such host exists for
// a last part of 255, nor when the next address is the broadcast address of
// the chosen local interface (`localBroadcast`, empty when unknown): then
// the result is empty and `error` says why.
QString serviceAddress(const QString &ip, const QString &iChip, const QString &localBroadcast, QString *error = nullptr);

// The send data of projector `ip`; the file is that of `fileAddress` in the
// group folder.
SendData sendData(const QString &ip, const QString &fileAddress, const QString &iChip, const QString &groupFolder,
                  const QString &methodName, const QString &localBroadcast);

// ---- Names in the group folder -------------------------------------------

// dataRoot + "/RoruzUviruv/" + groupTag; empty when either is empty.
QString groupFolder(const QString &dataRoot, const QString &groupTag);
QString addressWithoutDots(const QString &ip);
// groupFolder + "/" + method + address without dots + ".txt"
QString resultFile(const QString &groupFolder, const QString &methodName, const QString &ip);
// groupFolder + "/" + method + address without dots + ".xml"
QString meshFile(const QString &groupFolder, const QString &methodName, const QString &ip);
// groupFolder + "/" + method + "_Blending_" + address without dots + ".txt"
QString blendingFile(const QString &groupFolder, const QString &methodName, const QString &ip);

// ---- Blending result file -------------------------------------------------

// The file's one line: left, right, top, bottom joined by ",", no line end.
QByteArray blendingLine(const QStringList &row);
// Writes the line (replacing the file); false when it could not be written.
bool writeBlendingFile(const QString &path, const QStringList &row);

// A stored result as read back: the values when the file holds exactly
// `count` whole numbers separated by ",", else nothing (a missing,
// unreadable or damaged file).
struct StoredValues
{
    bool ok = false;
    QStringList values;
};
StoredValues readNumbers(const QString &path, int count, bool allowNegative);
// The same for a file's bytes.
StoredValues parseNumbers(const QByteArray &bytes, int count, bool allowNegative);
// Four blend widths (left, right, top, bottom; none negative).
inline StoredValues readBlendingFile(const QString &path) { return readNumbers(path, 4, false); }
// Eight colour entries of three values (the colour method's result).
inline StoredValues readColourFile(const QString &path) { return readNumbers(path, 24, true); }

// ---- Project entries -----------------------------------------------------

// The four "Alignment" white levels of a blending row, left, right, top,
// bottom.
QList<AdjustItem> alignmentItems(const QStringList &row);
// The "Picture" items of one projector's colour values: colours 0 (white)
// to 6 (yellow), each with the components it holds, in order. The light
// power (entry 7) gives none.
QList<AdjustItem> pictureItems(const QList<QList<int>> &hsgValues);
// The project's record of a calibrated projector's mesh: slot 2, 9 x 9,
// 1920 x 1200, "curve".
SurfaceMeshInfo surfaceMeshRecord(const QString &ip, int dctType);
// Records a calibrated projector in the current project: custom warp slot 2
// and its SurfaceMesh record. False when the project took either not.
bool recordProjector(const QString &ip, int dctType);
// Screen Alignment: the projector's four white levels in the current project,
// and its blending file. False when either was not stored.
bool recordAlignment(const QString &ip, const QStringList &row, const QString &blendingPath);

// ---- Applying stored results ---------------------------------------------

// What Apply does with stored Screen Alignment results.
enum class ApplyAction { Nothing, WarpUpload, BlendingOnly, MissingResult };
struct ApplyDecision
{
    ApplyAction action = ApplyAction::Nothing;
    QString code; // "#S0000n - " of the missing-result box
};
// subfunction: 0 warp and blending area, 1 warp, 2 blending area.
// blendingFilesOk: every projector of the group has a readable blending file.
ApplyDecision screenAlignmentApply(int subfunction, bool layoutToolPresent, bool layoutFileExists,
                                   bool blendingFilesOk);

// ---- Export ------------------------------------------------------------

// Where projector `ip`'s mesh goes for the name the user chose: the name's
// folder + "/" + its file name + "-" + the address + ".xml"; empty for an
// empty name (a cancelled dialog).
QString exportTarget(const QString &chosenName, const QString &ip);
struct ExportResult
{
    bool ok = false;
    QStringList written;   // targets, in order
    QString failedIp;      // the projector whose copy failed
    QString reason;
};
// Copies each projector's mesh (`sources`, parallel to `ips`) to its target,
// replacing a file of that name; stops at the first copy that fails.
ExportResult exportMeshes(const QString &chosenName, const QStringList &ips, const QStringList &sources);

} // namespace CalibrationResults
