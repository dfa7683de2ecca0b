/*
 * Moves data between files and memory as raw copies, JSON documents and Base64 text. The helpers
 * build on one another: the mapping lookup goes through the JSON reader, the text form of a file
 * through its byte form, and the pixmap forms through the image and byte forms. Decoded Base64 and
 * JSON bytes are written through QSaveFile, so their target changes only at commit. No state is
 * kept between calls.
 */
#include "FileUtil.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSaveFile>

namespace FileUtil {

bool setFileTime(const QString &path)
{
    QFile file(path);
    const QDateTime now = QDateTime::currentDateTime();
    // Qt sets file times only on an open file. ReadWrite keeps the contents, which WriteOnly alone
    // would truncate.
    const bool ok = file.open(QIODevice::ReadWrite) && file.setFileTime(now, QFileDevice::FileAccessTime)
                    && file.setFileTime(now, QFileDevice::FileModificationTime);
    if (!ok)
        qWarning() << "utime failed:" << path;
    return ok;
}

bool copyFileStamped(const QString &src, const QString &dst)
{
    const QFileInfo source(src);
    if (!source.exists()) {
        qWarning() << "Source not exist:" << src;
        return false;
    }
    const QFileInfo target(dst);
    // Canonical paths resolve links and relative parts, so two spellings of one file are
    // recognised. Without this test the removal below would delete the source before it is copied.
    if (target.exists() && source.canonicalFilePath() == target.canonicalFilePath())
        return true; // one and the same file: nothing to copy
    // QFile::copy never overwrites, so an existing target has to go first.
    if (target.exists() && !QFile::remove(dst)) {
        qWarning() << "Remove existing dst failed:" << dst;
        return false;
    }
    if (!QFile::copy(src, dst)) {
        qWarning() << "Copy failed:" << src << "->" << dst;
        return false;
    }
    if (!setFileTime(dst)) {
        qWarning() << "Set modified time failed for:" << dst;
        return false;
    }
    return true;
}

bool emptyFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "Failed to empty file:" << path << file.errorString();
        return false;
    }
    file.close();
    return true;
}

QJsonDocument readJsonFile(const QString &path, QJsonParseError *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonDocument();
    const QByteArray bytes = file.readAll();
    file.close();
    QJsonParseError own;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &own);
    // Left untouched when the open failed above, so a caller can preset NoError to tell an
    // unreadable file from a parse error.
    if (error)
        *error = own;
    return doc;
}

bool readUserMappings(const QString &path, QJsonArray *mappings)
{
    const QJsonDocument doc = readJsonFile(path);
    if (doc.isNull() || !doc.isObject())
        return false;
    const QJsonValue member = doc.object().value(QStringLiteral("User Mappings"));
    if (member.isUndefined() || member.isNull())
        return false;
    // A null pointer is allowed when only the member's presence matters.
    if (mappings)
        *mappings = member.toArray();
    return true;
}

QByteArray fileToBase64Bytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll().toBase64();
}

QString fileToBase64(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QByteArray bytes = fileToBase64Bytes(path);
    return bytes.isNull() ? QString() : QString::fromLatin1(bytes);
}

bool base64ToFile(const QString &text, const QString &path, QString *error)
{
    QByteArray clean = text.toLatin1().trimmed();
    // Wrapped text is joined before decoding: "QU JD" becomes "QUJD", which gives the three bytes
    // "ABC".
    clean.replace('\r', QByteArray()).replace('\n', QByteArray()).replace(' ', QByteArray()).replace('\t', QByteArray());
    const QByteArray data = QByteArray::fromBase64(clean);
    // Blank text is not an error here: both sides are empty, and an empty file is written. Callers
    // that don't want one test the text first.
    if (data.isEmpty() && !clean.isEmpty()) {
        if (error)
            *error = QStringLiteral("Base64 decode failed or decoded to empty data.");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Failed to open output file for writing: ") + path;
        return false;
    }
    // A short write skips commit(), and the QSaveFile then drops its temporary file.
    if (file.write(data) != data.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("Partial write to output file.");
        return false;
    }
    return true;
}

QString pixmapToBase64(const QImage &image)
{
    if (image.isNull())
        return QString();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QString();
    return QString::fromLatin1(png.toBase64());
}

QString pixmapToBase64(const QPixmap &pixmap)
{
    return pixmap.isNull() ? QString() : pixmapToBase64(pixmap.toImage());
}

QPixmap pixmapFromBase64(const QByteArray &base64)
{
    QPixmap pixmap;
    // The picture format is detected from the decoded bytes. A failed load leaves the pixmap null,
    // which is the result callers test.
    pixmap.loadFromData(QByteArray::fromBase64(base64));
    return pixmap;
}

QPixmap pixmapFromBase64(const QString &base64)
{
    return pixmapFromBase64(base64.toLatin1());
}

} // namespace FileUtil

bool writeJsonAtomically(const QString &path, const QByteArray &bytes)
{
    qDebug() << "writeJsonAtomically: path = " << path;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Returning without commit() discards the temporary file and leaves the old one in place.
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}
