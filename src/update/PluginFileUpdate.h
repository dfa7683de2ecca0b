#pragma once

// Keeps the plug-in files up to date from the update server: fetches the
// package list, compares each listed file's server time with the local
// file, asks, downloads the newer files one by one, checks each, stores it
// as "$update$" + name stamped with its server time, and offers a restart
// (the next start puts the files in place).

#include "update/UpdateConnection.h"
#include "update/UpdateLists.h"

#include <QObject>
#include <QSslError>
#include <QVector>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QProgressDialog;
class QWidget;

class PluginFileUpdate : public QObject
{
    Q_OBJECT
public:
    // States of a check.
    enum State {
        Idle = 0,
        ListRequested = 1,
        ListReceived = 2,
        FileRequested = 3,
        FileReceived = 4,
        Cancelled = 5,
        Failed = 7,
    };

    // `window` is the parent of the progress dialog and the message boxes.
    explicit PluginFileUpdate(QWidget *window, QObject *parent = nullptr);
    ~PluginFileUpdate() override;

    void setPluginFolder(const QString &folder) { mFolder = folder; }
    void setServer(const Update::ServerSettings &server) { mServer = server; }
    // Quiet mode, asked at each step (the main window's start-up flag).
    void setSilent(const std::function<bool()> &silent) { mSilent = silent; }
    void setAsk(const Update::AskFn &ask) { mAsk = ask; }
    // A transfer that stalls this long fails.
    void setStallTimeout(int ms) { mStallMs = ms; }

    // Starts a check; nothing while one runs (states 1 to 4).
    void checkPluginFilesUpdate();

    int state() const { return mState; }
    int downloadIndex() const { return mDownloadIndex; }
    const QVector<Update::UpdateFileEntry> &updateFiles() const { return mUpdateFiles; }
    QProgressDialog *progressDialog() const { return mProgressDialog; }

signals:
    void checkUpdateError(QString errMsg);

public slots:
    void slotRequestFinished(QNetworkReply *reply);
    void slotSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void slotCheckUpdateCancel();
    void slotCheckUpdateError(QString errMsg);

private:
    bool procCheckUpdate(const QByteArray &body);
    void procDownloadFile(const QByteArray &body, qint64 contentLength);
    void requestCurrentFile();
    bool silent() const { return mSilent && mSilent(); }
    int ask(const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons);
    void closeProgress();

    QWidget *mWindow;
    QString mFolder;
    Update::ServerSettings mServer;
    std::function<bool()> mSilent;
    Update::AskFn mAsk;
    int mStallMs = 30000;

    int mState = Idle;
    int mDownloadIndex = 0;
    QVector<Update::UpdateFileEntry> mUpdateFiles;
    QNetworkAccessManager *mNetworkManager = nullptr;
    QProgressDialog *mProgressDialog = nullptr;
};
