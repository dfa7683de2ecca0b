#pragma once

// What both update checks share: where the update server is, how a request
// to it is made (TLS verified, with the extra trusted certificate a setting
// may name; redirects only to https), why a finished reply cannot be used,
// and their message boxes.

#include <QDialogButtonBox>
#include <QList>
#include <QSize>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkReply;
class QNetworkRequest;
class QProgressDialog;
class QSslError;
class QWidget;

namespace Update {

constexpr const char *BasePath = "/OTA_STAGING/KEM2/download";
constexpr const char *PackageListName = "Beamdesk_PackageUpdate.json";
constexpr const char *PackageListNameDp = "Beamdesk_PackageUpdate_DP.json";
// "Config.ini" [Default] keys: the server's host (with ":port" when not 443),
// and a PEM file of certificates to trust besides the system's.
constexpr const char *ServerKey = "UpdateServer";
constexpr const char *CaCertificateKey = "UpdateCACertificate";

struct ServerSettings
{
    QString host;
    QString caCertificateFile;

    bool configured() const { return !host.trimmed().isEmpty(); }
    // "https://" + host + BasePath.
    QString baseUrl() const;
    QUrl listUrl(const char *listName = PackageListName) const;
    // The certificates of caCertificateFile (none when it names no readable PEM file).
    QList<QSslCertificate> extraCertificates() const;
};

// A GET request: certificate checks on, the extra certificates trusted,
// redirects followed only while they stay on https, and a transfer that
// stalls for `stallMs` fails.
QNetworkRequest makeRequest(const QUrl &url, const QList<QSslCertificate> &extraCa, int stallMs);

// Why a reply that finished without a network error cannot be used (a final
// status other than 200, an address that is not https); empty when it can.
QString replyProblem(QNetworkReply *reply);
// The reply's Content-Length, or -1 when it gave none.
qint64 contentLength(QNetworkReply *reply);

// Writes the reply's status, reason and redirect target to the log.
void logReply(QNetworkReply *reply);

// The texts of TLS errors, one a line.
QString sslErrorText(const QList<QSslError> &errors);

// Closes a check's progress dialog without its canceled() signal: closing by
// program is no cancel by the user, so the state the caller sets stands.
void closeQuietly(QProgressDialog *dialog);

// A question or notice: returns the standard button pressed (0 when the box
// was closed). The default is the program's message box of the given size
// with the parent window.
using AskFn = std::function<int(const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons)>;
AskFn messageBoxAsker(QWidget *parent, QSize size);

} // namespace Update
