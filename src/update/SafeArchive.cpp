/*
 * Checks a ZIP archive from its directory of entries before a byte is written, then unpacks it and
 * checks where the files really landed. extract() runs problem() first and uses the declared total
 * it returns for the disk space test; one bad entry rejects the whole archive. Failures come back
 * as translated text for the user, and makeFreshFolder() can supply an unused target folder.
 */
#include "update/SafeArchive.h"

#include <QCoreApplication>
#include <quazip/JlCompress.h>
#include <quazip/quazip.h>
#include <quazip/quazipfileinfo.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <limits>

namespace SafeArchive {

namespace {

QString entryProblem(const QuaZipFileInfo64 &info)
{
    // Backslashes count as separators here, so "..\x" is split and caught just like "../x".
    const QString name = QString(info.name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (name.isEmpty())
        return QCoreApplication::translate("Update", "an entry has no name");
    if (name.startsWith(QLatin1Char('/')) || drive.match(name).hasMatch())
        return QCoreApplication::translate("Update", "the entry \"%1\" has an absolute path").arg(info.name);
    // Compares whole path parts: "a/../b" is refused, while a name such as "v1..2.txt" passes.
    if (name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QCoreApplication::translate("Update", "the entry \"%1\" climbs out of its folder").arg(info.name);
    if (info.isSymbolicLink())
        return QCoreApplication::translate("Update", "the entry \"%1\" is a link").arg(info.name);
    return QString();
}

bool inside(const QString &folder, const QString &path)
{
    // Canonical paths resolve links and "..". The added slash keeps a sibling out: with the root
    // "/tmp/a/", the file "/tmp/ab/x" does not match.
    const QString root = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    const QString file = QFileInfo(path).canonicalFilePath();
    // A file that does not exist has an empty canonical path and so counts as not inside.
    return !file.isEmpty() && file.startsWith(root);
}

} // namespace

QString problem(const QString &path, qint64 *unpackedSize)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return QCoreApplication::translate("Update", "it is no readable ZIP archive");
    const QList<QuaZipFileInfo64> entries = zip.getFileInfoList64();
    zip.close();
    if (entries.isEmpty())
        return QCoreApplication::translate("Update", "the archive is empty");
    quint64 total = 0;
    for (const QuaZipFileInfo64 &info : entries) {
        const QString why = entryProblem(info);
        if (!why.isEmpty())
            return why;
        total += info.uncompressedSize;
    }
    // Written only when every entry passed; a total beyond the signed range is capped at its
    // maximum.
    if (unpackedSize)
        *unpackedSize = total > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                             : qint64(total);
    return QString();
}

QStringList extract(const QString &path, const QString &folder, QString *error)
{
    qint64 unpackedSize = 0;
    const QString why = problem(path, &unpackedSize);
    if (!why.isEmpty()) {
        *error = why;
        return {};
    }
    // The unpacker writes no more than each entry declares, so the declared
    // total must fit on the disk, with room to spare for everything else.
    const QStorageInfo disk(folder);
    const qint64 reserve = 64 * 1024 * 1024;
    // With 1,000,000,000 bytes free, the 67,108,864 byte reserve leaves room for at most
    // 932,891,136.
    if (disk.isValid() && unpackedSize > disk.bytesAvailable() - reserve) {
        *error = QCoreApplication::translate("Update", "it unpacks to %1 bytes, more than the free space in %2").arg(unpackedSize).arg(folder);
        return {};
    }
    const QStringList files = JlCompress::extractDir(path, folder);
    if (files.isEmpty()) {
        *error = QCoreApplication::translate("Update", "it could not be unpacked into %1").arg(folder);
        return {};
    }
    // Second check, on the disk itself: the entry names were judged as text, this looks at the
    // resulting paths.
    for (const QString &file : files) {
        if (!inside(folder, file)) {
            *error = QCoreApplication::translate("Update", "\"%1\" landed outside %2").arg(file, folder);
            return {};
        }
    }
    return files;
}

QString makeFreshFolder(const QString &parent, const QString &archiveName)
{
    QString stem = archiveName;
    if (stem.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        stem.chop(4);
    const QDir dir(parent);
    // Tries the plain name, then "-2" up to "-999". mkdir() creates no missing parents, so without
    // the parent folder every try fails.
    for (int i = 1; i < 1000; ++i) {
        const QString name = i == 1 ? stem : QStringLiteral("%1-%2").arg(stem).arg(i);
        if (!dir.exists(name) && dir.mkdir(name))
            return dir.filePath(name);
    }
    return QString();
}

} // namespace SafeArchive
