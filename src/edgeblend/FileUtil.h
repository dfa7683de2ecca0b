#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QPixmap>
#include <QString>

// Small file helpers of the blend-file work and of the "User Mappings"
// record: copying, emptying, JSON reading, Base64 of files and pictures.
// They report trouble through their results; their diagnostics go to the
// debug output only.
namespace FileUtil {

// Sets the file's access and modification times to now.
bool setFileTime(const QString &path);
// Copies src over dst and gives the copy the time of copying. Source and
// destination naming one file leave it in place (true). A missing source
// leaves dst untouched.
bool copyFileStamped(const QString &src, const QString &dst);
// The file exists afterwards and is empty.
bool emptyFile(const QString &path);
// A file that cannot be opened gives a null document and leaves *error as it was.
QJsonDocument readJsonFile(const QString &path, QJsonParseError *error = nullptr);
// The root member "User Mappings" of a JSON object file; false when there is
// no such object or member (a member that is no array reads as an empty one).
bool readUserMappings(const QString &path, QJsonArray *mappings);

// Standard Base64 of a whole file; a null result when it cannot be read.
QByteArray fileToBase64Bytes(const QString &path);
// The same as text; an empty path gives a null text without reading.
QString fileToBase64(const QString &path);
// Decodes Base64 (white space anywhere ignored) into the file, written in
// one step. A text that decodes to nothing fails and leaves the file as it was.
bool base64ToFile(const QString &text, const QString &path, QString *error = nullptr);
// A picture as PNG in Base64; a null text for a null picture.
QString pixmapToBase64(const QImage &image);
QString pixmapToBase64(const QPixmap &pixmap);
// The picture in Base64 bytes or text; a null pixmap when nothing loads.
QPixmap pixmapFromBase64(const QByteArray &base64);
QPixmap pixmapFromBase64(const QString &base64);

} // namespace FileUtil

// Replaces the file at path with bytes in one step (a temporary file renamed
// over it), so that a failed write never loses the old file.
bool writeJsonAtomically(const QString &path, const QByteArray &bytes);
