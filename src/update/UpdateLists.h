#pragma once

// The update server's package list ("Beamdesk_PackageUpdate.json") read
// without any network or widget: the plug-in "files" and their comparison
// with the plug-in folder, the program "Packages" and their versions, and
// the rules a download must pass before anything is stored or run.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <optional>

namespace Update {

// The body of a download as text: the bytes up to the first zero byte, read as UTF-8.
QString bodyText(const QByteArray &body);

// "2024-05-01T10:20:30", with an optional fraction and zone ("Z", "+02:00");
// no zone means the PC's local time; anything else is an invalid time.
QDateTime parseServerTime(const QString &text);

// A name that may be joined to a folder: not empty, no "/", "\" or "..",
// not "." and no update tag prefix.
bool isPlainFileName(const QString &name);
// An absolute https address with a host.
bool isHttpsUrl(const QUrl &url);

// What the list promises about one download: its byte count and SHA-256,
// each when listed. `problem` is set when a listed value is malformed.
struct Promise
{
    qint64 size = -1;      // -1: not listed
    QByteArray sha256;     // 32 raw bytes; empty: not listed
    QString problem;
};

// Why a downloaded body must not be kept; empty when it may. contentLength
// is the reply's Content-Length (-1 when the reply gave none). A body is
// kept only when it matches every listed promise, and an entry that lists
// neither size nor hash needs a Content-Length to match.
QString bodyProblem(const QByteArray &body, const Promise &promise, qint64 contentLength);

// One plug-in file offered by the server, or one file of the plug-in folder.
struct UpdateFileEntry
{
    QString name;
    QDateTime lastUpdated; // server: the listed time; local: modification time in UTC
    QUrl url;              // server only
    Promise promise;       // server only
};

// The "files" of a package list in list order; no list when the text is no
// JSON document (error set to the parser's text).
std::optional<QVector<UpdateFileEntry>> createUpdateFileList(const QString &text, QString *error = nullptr);

// The files of the plug-in folder that match "*.*", with their times in UTC.
QVector<UpdateFileEntry> createLocalFileList(const QString &folder);

// Whole seconds from `server` to `local`, truncated toward zero; 0 when
// either time is invalid.
qint64 secondsFromServerToLocal(const QDateTime &server, const QDateTime &local);

// The server entries to download, in list order: those without a local file
// of the same name (case-sensitive) and those whose local file is at least a
// full second older. Entries with an unsafe name, a non-https address or a
// malformed promise are never offered; they go to `refused` with the
// reason. `log` receives one comparison line per matched name.
struct Comparison
{
    QVector<UpdateFileEntry> toDownload;
    QStringList refused;
    QStringList log;
};
Comparison compareFileLists(const QVector<UpdateFileEntry> &server, const QVector<UpdateFileEntry> &local);

// Why an entry may not be downloaded (name, address, promise); empty when it may.
QString entryProblem(const QString &name, const QUrl &url, const Promise &promise);

// One release of the program from "Packages".
struct UpdatePackage
{
    QString name;
    int major = 0;
    int minor = 0;
    int build = 0;
    int patch = 0;
    QUrl url;
    Promise promise;

    // Compared major, minor, patch, then build: the first pair that differs decides.
    bool isNewerThan(int major, int minor, int patch, int build) const;
};

// The "Packages" of a package list (empty when missing); false when the
// text is no JSON document.
bool parsePackageList(const QString &text, QVector<UpdatePackage> *packages, QString *error = nullptr);

// "3.1.10.9749" as major, minor, patch and build; a part that is no number
// reads as 0, missing third and fourth parts as 0.
struct AppVersion
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    int build = 0;
};
AppVersion parseAppVersion(const QString &text);

// A package whose name ends in ".zip" (any letter case) is an archive.
bool isZipPackage(const QString &name);
// The setup program of a package: an archive's name with its final ".zip"
// replaced by ".exe", else the package's own name.
QString setupFileName(const QString &packageName);

} // namespace Update
