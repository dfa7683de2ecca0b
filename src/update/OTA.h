#pragma once

// The program's own update: reads the releases offered on the update
// server, and when the last one is newer than the running program asks,
// downloads it into the user's download folder, checks it, unpacks an
// archive into a fresh folder, and with the user's yes starts its setup and
// quits. One object serves one check.

#include "update/UpdateConnection.h"
#include "update/UpdateLists.h"

#include <QObject>
#include <QSslError>
#include <QVector>

class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QProgressDialog;
class QWidget;

// The running program's version: major.minor.patch.build.
extern const char *const APP_VERSION;

class OTA : public QObject
{
    Q_OBJECT
public:
    enum State {
        Idle = 0,
        ListRequested = 1,
        ListReceived = 2,
        Downloading = 3,
        PackageReceived = 4,
        Cancelled = 5,
        Failed = 7,
    };

    explicit OTA(QWidget *parent);
    ~OTA() override;

    void checkUpdate();

    int state() const { return mStateCheckUpdate; }
    const Update::UpdatePackage &package() const { return mPackage; }
    QProgressDialog *progressDialog() const { return mProgressDialog; }
    QProgressBar *progressBar() const { return mProgressBar; }

    void setServer(const Update::ServerSettings &server) { mServer = server; }
    // The folder the package goes into; the user's first download location when empty.
    void setDownloadFolder(const QString &folder) { mDownloadFolder = folder; }
    void setAsk(const Update::AskFn &ask) { mAsk = ask; }
    void setAppVersion(const QString &version) { mAppVersion = version; }
    void setStallTimeout(int ms) { mStallMs = ms; }

    // Set by the creator.
    int mUseDpList = 0;
    bool mSilentCheck = false;

signals:
    void checkUpdateError(QString errMsg);
    void sigNoNeedUpdate();

public slots:
    void slotRequestFinished(QNetworkReply *reply);
    void slotSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void slotDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void slotCheckUpdateCancel();
    void slotCheckUpdateError(QString errMsg);

private:
    bool parsePackageList(const QByteArray &body);
    void procCheckUpdate(const QByteArray &body);
    void installPackage(const QByteArray &body, qint64 contentLength);
    void fail(const QString &message);
    void closeProgress();
    QString downloadFolder() const;
    int ask(const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons, QSize size);

    QWidget *mParent;
    int mStateCheckUpdate = Idle;
    QNetworkAccessManager *mNetworkManager = nullptr;
    QProgressDialog *mProgressDialog = nullptr;
    QProgressBar *mProgressBar = nullptr;
    QVector<Update::UpdatePackage> mPackages;
    Update::UpdatePackage mPackage;
    QNetworkReply *mReply = nullptr;

    Update::ServerSettings mServer;
    QString mDownloadFolder;
    Update::AskFn mAsk;
    QString mAppVersion;
    int mStallMs = 30000;
};
