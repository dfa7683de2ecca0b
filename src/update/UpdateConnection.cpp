/*
 * Builds the server addresses and TLS requests, and judges and logs the replies. A list request
 * takes its address from listUrl() and its additional certificates from extraCertificates(), both
 * passed to makeRequest(). Once a reply has finished, replyProblem() decides whether its body may
 * be used, and contentLength() gives the length to compare that body with. Nothing here sends a
 * request or keeps state.
 */
#include "update/UpdateConnection.h"

#include "log/QsLog.h"
#include "widgets/CMsgBox.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProgressDialog>
#include <QSignalBlocker>
#include <QSslConfiguration>
#include <QSslError>

namespace Update {

QString ServerSettings::baseUrl() const
{
    return QStringLiteral("https://") + host.trimmed() + QLatin1String(BasePath);
}

QUrl ServerSettings::listUrl(const char *listName) const
{
    return QUrl(QStringLiteral("%1/%2").arg(baseUrl(), QLatin1String(listName)), QUrl::TolerantMode);
}

QList<QSslCertificate> ServerSettings::extraCertificates() const
{
    // No file named is a normal setup, so it returns before the error log below.
    if (caCertificateFile.isEmpty())
        return {};
    // FixedString takes the path literally; as a wildcard, characters such as "[" or "*" in a
    // folder name would be read as a pattern.
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(caCertificateFile, QSsl::Pem,
                                                                          QSslCertificate::PatternSyntax::FixedString);
    if (certificates.isEmpty()) {
        LOG_ERROR() << "No certificate could be read from" << caCertificateFile;
    }
    return certificates;
}

QNetworkRequest makeRequest(const QUrl &url, const QList<QSslCertificate> &extraCa, int stallMs)
{
    QNetworkRequest request(url);
    // This policy refuses a step from https down to http but does not itself demand https, which
    // is why replyProblem() looks at the scheme again.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(stallMs);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Adds to the default authorities instead of replacing them, so servers with an ordinary
    // certificate still verify.
    if (!extraCa.isEmpty())
        tls.addCaCertificates(extraCa);
    request.setSslConfiguration(tls);
    return request;
}

QString replyProblem(QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Other success codes are refused too: a 204 has no body and a 206 holds only a part.
    if (!status.isValid() || status.toInt() != 200) {
        return QCoreApplication::translate("Update", "the server answered %1 %2 for %3")
            .arg(status.isValid() ? status.toString() : QCoreApplication::translate("Update", "without a status"),
                 reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
                 reply->url().toString());
    }
    // After redirects, url() is the address that finally answered, not the one requested.
    if (reply->url().scheme() != QLatin1String("https"))
        return QCoreApplication::translate("Update", "%1 is not an https address").arg(reply->url().toString());
    return QString();
}

qint64 contentLength(QNetworkReply *reply)
{
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // -1 keeps "not given" apart from a real length of 0.
    return length.isValid() ? length.toLongLong() : -1;
}

void logReply(QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        LOG_INFO() << "status code=" << status.toInt();
        if (status.toInt() == 301 || status.toInt() == 302) {
            LOG_INFO() << "redirectUrl = "
                       << reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().toString();
        }
    }
    const QVariant reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute);
    if (reason.isValid()) {
        LOG_INFO() << "reason=" << reason.toString();
    }
}

QString sslErrorText(const QList<QSslError> &errors)
{
    QStringList texts;
    for (const QSslError &error : errors)
        texts << error.errorString();
    return texts.join(QLatin1Char('\n'));
}

void closeQuietly(QProgressDialog *dialog)
{
    if (!dialog)
        return;
    // A progress dialog emits canceled() when it is closed; the blocker silences it until this
    // function returns.
    const QSignalBlocker quiet(dialog);
    dialog->close();
}

AskFn messageBoxAsker(QWidget *parent, QSize size)
{
    // The returned function may outlive the window; the guarded pointer then turns null instead of
    // dangling.
    QPointer<QWidget> owner(parent);
    return [owner, size](const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons) {
        return CMsgBox::ask(owner.data(), title, text, buttons, size);
    };
}

} // namespace Update
