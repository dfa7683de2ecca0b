/*
 * Turns the server's JSON into plug-in file entries and program packages, and decides what to
 * fetch and what to keep. createUpdateFileList() and createLocalFileList() give the two sides that
 * compareFileLists() matches by name and time; parsePackageList() reads the program releases. Both
 * parsers take in odd entries unfiltered, with any malformed size or hash noted in the entry's
 * promise. entryProblem() must therefore pass before a download, and bodyProblem() after it. The
 * functions keep no state between calls.
 */
#include "update/UpdateLists.h"

#include "catalogue/modelref.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace Update {

QString bodyText(const QByteArray &body)
{
    // Without this cut, zero padding after the JSON would become part of the text and make the
    // parser fail.
    const int zero = body.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? body : body.left(zero));
}

QDateTime parseServerTime(const QString &text)
{
    // Extended form only: date, "T", time; Qt alone would also take a bare
    // date or a blank for the "T".
    static const QRegularExpression form(QStringLiteral(
        "^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}(:\\d{2}([.,]\\d+)?)?(Z|[+-]\\d{2}(:?\\d{2})?)?$"));
    if (!form.match(text).hasMatch())
        return QDateTime();
    // The pattern checks only the shape; Qt checks the values, so month 13 gets past the pattern
    // but still gives an invalid time.
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

bool isPlainFileName(const QString &name)
{
    // ".." is refused anywhere in the name, so "a..b" fails as well.
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            return false;
    }
    // A server file named like an update tag would be taken for a waiting update or undo at the
    // next start.
    return !Catalogue::isUpdateTagFile(name);
}

bool isHttpsUrl(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

namespace {

// Reads the optional size and hash for both lists. A malformed value sets the problem text rather
// than counting as not listed, so a typing error in the list cannot switch a check off.
Promise readPromise(const QJsonObject &object)
{
    Promise promise;
    if (object.contains(QLatin1String("size"))) {
        const QJsonValue size = object.value(QLatin1String("size"));
        const double bytes = size.toDouble(-1);
        // JSON numbers are doubles: 9.0e15 lies just below 2^53 (about 9.007e15), so every whole
        // number accepted is exact. 12.5, -1 and the string "12" are all refused, while 0 is a
        // valid size.
        if (!size.isDouble() || bytes < 0 || bytes != std::floor(bytes) || bytes > 9.0e15)
            promise.problem = QCoreApplication::translate("Update", "its listed size is not a byte count");
        else
            promise.size = static_cast<qint64>(bytes);
    }
    if (object.contains(QLatin1String("sha256"))) {
        const QString hex = object.value(QLatin1String("sha256")).toString();
        static const QRegularExpression sha(QStringLiteral("^[0-9A-Fa-f]{64}$"));
        if (!sha.match(hex).hasMatch())
            promise.problem = QCoreApplication::translate("Update", "its listed SHA-256 is not 64 hex digits");
        else
            promise.sha256 = QByteArray::fromHex(hex.toLatin1());
    }
    return promise;
}

} // namespace

// Tests run from the cheapest to the hash, and the first failure gives the message. A malformed
// promise rejects the body whatever it contains.
QString bodyProblem(const QByteArray &body, const Promise &promise, qint64 contentLength)
{
    if (!promise.problem.isEmpty())
        return promise.problem;
    // Tested before the listed size so that a broken transfer is reported as such: 600 bytes
    // received of 1000 announced reads as cut short, not as a wrong list.
    if (contentLength >= 0 && body.size() != contentLength)
        return QCoreApplication::translate("Update", "the download was cut short (%1 of %2 bytes)").arg(body.size()).arg(contentLength);
    if (promise.size >= 0 && body.size() != promise.size)
        return QCoreApplication::translate("Update", "its size is %1 bytes, the list says %2").arg(body.size()).arg(promise.size);
    // Compares raw bytes, so the letter case of the listed hex digits does not matter.
    if (!promise.sha256.isEmpty()
        && QCryptographicHash::hash(body, QCryptographicHash::Sha256) != promise.sha256)
        return QCoreApplication::translate("Update", "its SHA-256 differs from the list");
    // Reached with no failure so far; at least one of size, hash or Content-Length must have been
    // there to confirm the body.
    if (promise.size < 0 && promise.sha256.isEmpty() && contentLength < 0)
        return QCoreApplication::translate("Update", "the server gave no length to check it against");
    return QString();
}

std::optional<QVector<UpdateFileEntry>> createUpdateFileList(const QString &text, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    // Also set on success, to the parser's "no error" text, so callers must test the returned
    // value and not this string.
    if (error)
        *error = parseError.errorString();
    if (doc.isNull())
        return std::nullopt;
    QVector<UpdateFileEntry> entries;
    // A missing "files" key, or a document that is not an object, gives an empty list and not a
    // failure.
    const QJsonArray files = doc.object().value(QLatin1String("files")).toArray();
    for (const QJsonValue &value : files) {
        // An element that is not an object becomes an entry with an empty name, which
        // entryProblem() refuses later.
        const QJsonObject object = value.toObject();
        UpdateFileEntry entry;
        entry.name = object.value(QLatin1String("name")).toString();
        entry.lastUpdated = parseServerTime(object.value(QLatin1String("lastUpdated")).toString());
        entry.url = QUrl(object.value(QLatin1String("url")).toString(), QUrl::TolerantMode);
        entry.promise = readPromise(object);
        entries.append(entry);
    }
    return entries;
}

QVector<UpdateFileEntry> createLocalFileList(const QString &folder)
{
    QVector<UpdateFileEntry> entries;
    const QDir dir(folder);
    if (!dir.exists())
        return entries;
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.*")}, QDir::Files, QDir::Unsorted);
    for (const QFileInfo &info : files) {
        UpdateFileEntry entry;
        entry.name = info.fileName();
        entry.lastUpdated = info.lastModified().toUTC();
        entries.append(entry);
    }
    return entries;
}

// Negative means the local file is older. An invalid time gives 0, which compareFileLists() reads
// as no reason to download.
qint64 secondsFromServerToLocal(const QDateTime &server, const QDateTime &local)
{
    if (!server.isValid() || !local.isValid())
        return 0;
    return server.secsTo(local);
}

QString entryProblem(const QString &name, const QUrl &url, const Promise &promise)
{
    if (!isPlainFileName(name))
        return QCoreApplication::translate("Update", "\"%1\" is not a plain file name").arg(name);
    if (!isHttpsUrl(url))
        return QCoreApplication::translate("Update", "\"%1\" is not an https address").arg(url.toString());
    return promise.problem;
}

// Checks each server entry first, then looks for a local file of that name. Local files the server
// does not list are left out of the result.
Comparison compareFileLists(const QVector<UpdateFileEntry> &server, const QVector<UpdateFileEntry> &local)
{
    Comparison result;
    for (const UpdateFileEntry &entry : server) {
        // Comes before the matching, so a refused entry is reported even when the local file is up
        // to date.
        const QString problem = entryProblem(entry.name, entry.url, entry.promise);
        if (!problem.isEmpty()) {
            result.refused << QStringLiteral("%1: %2").arg(entry.name, problem);
            continue;
        }
        const UpdateFileEntry *match = nullptr;
        for (const UpdateFileEntry &file : local) {
            if (file.name == entry.name) {
                match = &file;
                break;
            }
        }
        if (!match) {
            result.toDownload.append(entry);
            continue;
        }
        result.log << QStringLiteral("File: %1, T-Server = %2, T-User = %3")
                          .arg(entry.name, entry.lastUpdated.toString(Qt::ISODate),
                               match->lastUpdated.toUTC().toString(Qt::ISODate));
        // Truncation ignores differences below a second: a local file 0.9 s older gives 0 and
        // stays, one 1.5 s older gives -1 and is fetched. An existing file is also kept when the
        // server time is unreadable.
        if (secondsFromServerToLocal(entry.lastUpdated, match->lastUpdated) < 0)
            result.toDownload.append(entry);
    }
    return result;
}

bool UpdatePackage::isNewerThan(int otherMajor, int otherMinor, int otherPatch, int otherBuild) const
{
    const int mine[] = {major, minor, patch, build};
    const int theirs[] = {otherMajor, otherMinor, otherPatch, otherBuild};
    for (int i = 0; i < 4; ++i) {
        if (mine[i] != theirs[i])
            return mine[i] > theirs[i];
    }
    return false;
}

bool parsePackageList(const QString &text, QVector<UpdatePackage> *packages, QString *error)
{
    // Cleared before parsing, so a failure leaves no packages from an earlier call. The pointer
    // must not be null, unlike the one for the error.
    packages->clear();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (error)
        *error = parseError.errorString();
    if (doc.isNull())
        return false;
    const QJsonArray list = doc.object().value(QLatin1String("Packages")).toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject object = value.toObject();
        // Version parts must be JSON numbers: toInt() gives 0 for a missing part, a string such as
        // "3" or a fraction.
        const QJsonObject version = object.value(QLatin1String("Version")).toObject();
        UpdatePackage package;
        package.name = object.value(QLatin1String("Name")).toString();
        package.major = version.value(QLatin1String("major")).toInt();
        package.minor = version.value(QLatin1String("minor")).toInt();
        package.patch = version.value(QLatin1String("patch")).toInt();
        package.build = version.value(QLatin1String("build")).toInt();
        package.url = QUrl(object.value(QLatin1String("URL")).toString(), QUrl::TolerantMode);
        package.promise = readPromise(object);
        // Added without judging name or address; a caller has to ask entryProblem() before
        // downloading it.
        packages->append(package);
    }
    return true;
}

AppVersion parseAppVersion(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    // Guards the index, so "3.1" gives 3, 1, 0, 0; parts after the fourth are ignored.
    auto part = [&parts](int i) { return i < parts.size() ? parts.at(i).toInt() : 0; };
    return AppVersion{part(0), part(1), part(2), part(3)};
}

bool isZipPackage(const QString &name)
{
    return name.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive);
}

QString setupFileName(const QString &packageName)
{
    if (!isZipPackage(packageName))
        return packageName;
    // Cuts by length, which works for any letter case: "Setup_3.2.0.ZIP" becomes
    // "Setup_3.2.0.exe", with the dots of the version kept.
    return packageName.left(packageName.size() - 4) + QStringLiteral(".exe");
}

} // namespace Update
