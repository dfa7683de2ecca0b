/*
 * Runs a check of the plug-in files as a chain of network replies steered by mState.
 * checkPluginFilesUpdate requests the list, and slotRequestFinished hands each good reply to
 * procCheckUpdate or procDownloadFile, depending on the state it finds. After the user's yes,
 * requestCurrentFile and procDownloadFile take turns, one file at a time, sharing mUpdateFiles and
 * mDownloadIndex. A failed transfer or a body that fails its check goes out through
 * checkUpdateError, whose slot closes the dialog and reports it. Live plug-in files are not
 * touched here, as downloads are stored under a tagged name.
 */
#include "update/PluginFileUpdate.h"

#include "log/QsLog.h"
#include "update/PluginFolderTags.h"
#include "update/ProgramStart.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressDialog>
#include <QSaveFile>

namespace {

const char *const LogPrefix = "[mainwindow_ota_update]  ";

} // namespace

PluginFileUpdate::PluginFileUpdate(QWidget *window, QObject *parent)
    : QObject(parent), mWindow(window), mAsk(Update::messageBoxAsker(window, QSize(400, 200)))
{
}

PluginFileUpdate::~PluginFileUpdate() = default;

int PluginFileUpdate::ask(const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons)
{
    // Without an ask function the answer is 0, which is neither Ok nor Yes, so each question
    // counts as declined.
    return mAsk ? mAsk(title, text, buttons) : 0;
}

void PluginFileUpdate::closeProgress()
{
    Update::closeQuietly(mProgressDialog);
}

void PluginFileUpdate::checkPluginFilesUpdate()
{
    // The range test relies on the order of the enum: Cancelled (5) and Failed (7) lie outside it,
    // so a new check can follow either.
    if (mState >= ListRequested && mState <= FileReceived)
        return;
    const QUrl url = mServer.listUrl();
    LOG_INFO() << "otaFileUpdateUrl" << url.toString();
    // One manager serves all checks of this object. Connecting its signals again at each check
    // would run the slots several times for one reply.
    if (!mNetworkManager) {
        mNetworkManager = new QNetworkAccessManager(this);
        connect(mNetworkManager, &QNetworkAccessManager::finished, this, &PluginFileUpdate::slotRequestFinished);
        connect(mNetworkManager, &QNetworkAccessManager::sslErrors, this, &PluginFileUpdate::slotSslErrors);
    }
    // A connection kept from an earlier check would keep that check's trusted certificates.
    mNetworkManager->clearConnectionCache();
    // slotRequestFinished tells a list from a file by this state alone, so it must be set before
    // control returns to the event loop.
    mState = ListRequested;
    mNetworkManager->get(Update::makeRequest(url, mServer.extraCertificates(), mStallMs));
    if (!mProgressDialog) {
        // Minimum and maximum are both 0, which makes the bar a busy indicator, as the number of
        // files is not known yet.
        mProgressDialog = new QProgressDialog(QCoreApplication::translate("MainWindow", "Updating in progress..."), QCoreApplication::translate("MainWindow", "Cancel"), 0, 0, mWindow);
        mProgressDialog->setWindowTitle(QCoreApplication::translate("MainWindow", "Check Update"));
        mProgressDialog->setWindowModality(Qt::WindowModal);
        mProgressDialog->setMinimumWidth(300);
        mProgressDialog->setWindowFlags(mProgressDialog->windowFlags() | Qt::FramelessWindowHint);
        connect(mProgressDialog, &QProgressDialog::canceled, this, &PluginFileUpdate::slotCheckUpdateCancel);
        connect(this, &PluginFileUpdate::checkUpdateError, this, &PluginFileUpdate::slotCheckUpdateError);
    }
    if (silent()) {
        // The dialog would show itself after a while on its own.
        mProgressDialog->reset();
    } else {
        mProgressDialog->setValue(0);
        mProgressDialog->show();
    }
}

void PluginFileUpdate::slotRequestFinished(QNetworkReply *reply)
{
    Update::logReply(reply);
    if (reply->error() != QNetworkReply::NoError) {
        LOG_INFO() << "Failed: " << reply->errorString();
        mState = Failed;
        emit checkUpdateError(reply->errorString());
    } else {
        const QByteArray body = reply->readAll();
        LOG_INFO() << "stateCheckUpdate" << mState;
        // In any other state, such as Cancelled, the body is dropped and nothing more is
        // requested, which ends the chain.
        if (mState == ListRequested || mState == FileRequested) {
            // A redirect left unfollowed or any other status is no list and no file.
            const QString problem = Update::replyProblem(reply);
            if (!problem.isEmpty()) {
                // For a file the message also names the entry it belongs to; the index is tested
                // first because at() needs a valid one.
                const QString what =
                    mState == FileRequested && mDownloadIndex < mUpdateFiles.size()
                        ? QCoreApplication::translate("MainWindow", "%1 was not stored: %2").arg(mUpdateFiles.at(mDownloadIndex).name, problem)
                        : problem;
                LOG_ERROR() << LogPrefix << what;
                mState = Failed;
                emit checkUpdateError(what);
            } else if (mState == ListRequested) {
                // Set before the call, because procCheckUpdate leaves its own final state (Idle,
                // Failed or FileRequested), which a later assignment would overwrite. While its
                // message boxes are open, ListReceived also keeps a second check from starting.
                mState = ListReceived;
                procCheckUpdate(body);
            } else {
                mState = FileReceived;
                procDownloadFile(body, Update::contentLength(reply));
            }
        }
    }
    // The reply is still emitting its signal's work at this point, so it is released later from
    // the event loop instead of being deleted here.
    reply->deleteLater();
}

// Returns false only when the list cannot be parsed. Nothing to update and a declined question
// both return true and end in Idle.
bool PluginFileUpdate::procCheckUpdate(const QByteArray &body)
{
    QString parseError;
    const std::optional<QVector<Update::UpdateFileEntry>> server =
        Update::createUpdateFileList(Update::bodyText(body), &parseError);
    if (!server) {
        LOG_INFO() << "Json is null, err = " << parseError;
        closeProgress();
        const QString message = QCoreApplication::translate("MainWindow", "Parsing JSON file error.");
        if (silent())
            LOG_INFO() << LogPrefix << "procCheckUpdate, " << message;
        else
            ask(QCoreApplication::translate("MainWindow", "Check file update"), message, QDialogButtonBox::Ok);
        // This branch has closed the dialog and reported the error itself, so it sets Failed
        // without emitting checkUpdateError, which would report it a second time.
        mState = Failed;
        return false;
    }
    const Update::Comparison comparison = Update::compareFileLists(*server, Update::createLocalFileList(mFolder));
    for (const QString &line : comparison.log)
        LOG_INFO() << line;
    for (const QString &line : comparison.refused)
        LOG_ERROR() << LogPrefix << "refused" << line;
    mUpdateFiles = comparison.toDownload;
    mDownloadIndex = 0;
    if (mUpdateFiles.isEmpty()) {
        closeProgress();
        const QString message = QCoreApplication::translate("MainWindow", "No files need to be updated");
        if (silent())
            LOG_INFO() << LogPrefix << "procCheckUpdate, " << message;
        else
            ask(QCoreApplication::translate("MainWindow", "Check file update"), message, QDialogButtonBox::Ok);
        mState = Idle;
        return true;
    }
    // Asked in silent mode too: silence holds back notices, but no file is downloaded without a
    // yes.
    const int answer = ask(QCoreApplication::translate("MainWindow", "Check file update"), QCoreApplication::translate("MainWindow", "Files can be updated, do you want to proceed?"),
                           QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    if (answer == QDialogButtonBox::Ok) {
        requestCurrentFile();
    } else {
        closeProgress();
        mState = Idle;
    }
    return true;
}

// Needs mDownloadIndex to be inside mUpdateFiles; both callers test that first. It returns at
// once, and the file arrives later through slotRequestFinished.
void PluginFileUpdate::requestCurrentFile()
{
    const Update::UpdateFileEntry &entry = mUpdateFiles.at(mDownloadIndex);
    mNetworkManager->get(Update::makeRequest(entry.url, mServer.extraCertificates(), mStallMs));
    mState = FileRequested;
    if (mProgressDialog)
        mProgressDialog->setLabelText(QCoreApplication::translate("MainWindow", "Updating %1").arg(entry.name));
}

void PluginFileUpdate::procDownloadFile(const QByteArray &body, qint64 contentLength)
{
    const Update::UpdateFileEntry entry = mUpdateFiles.at(mDownloadIndex);
    LOG_INFO() << "Index " << mDownloadIndex << "Download file : " << entry.name;
    // The body is checked against the entry's promise and the announced length before anything is
    // written. A problem here ends the whole chain, whereas a file that cannot be saved below is
    // reported and the next one is still requested.
    const QString problem = Update::bodyProblem(body, entry.promise, contentLength);
    if (!problem.isEmpty()) {
        // Nothing of it is stored; the files stored before it stay.
        const QString what = QCoreApplication::translate("MainWindow", "%1 was not stored: %2").arg(entry.name, problem);
        LOG_ERROR() << LogPrefix << what;
        mState = Failed;
        emit checkUpdateError(what);
        return;
    }

    // For the entry "a.dll" this is "$update$a.dll" in the plug-in folder, the form that
    // PluginTags::completeUpdatePluginFiles looks for.
    const QString target = mFolder + QLatin1Char('/') + QLatin1String(PluginTags::Update) + entry.name;
    QSaveFile save(target);
    // QSaveFile writes to a temporary file and commit() moves it to the target, so a short write
    // or a full disk never leaves a partial file under the update tag.
    const bool saved = save.open(QIODevice::WriteOnly) && save.write(body) == body.size() && save.commit();
    if (!saved) {
        LOG_ERROR() << LogPrefix << "Cannot store" << target << save.errorString();
        ask(QCoreApplication::translate("MainWindow", "Failed"), QCoreApplication::translate("MainWindow", "Unable to save %1, check file permission").arg(entry.name),
            QDialogButtonBox::Ok);
    } else if (entry.lastUpdated.isValid()) {
        // The server's time to the whole second, so that the next check finds the file current.
        QFile stored(target);
        const QDateTime stamp = QDateTime::fromSecsSinceEpoch(entry.lastUpdated.toSecsSinceEpoch(), Qt::UTC);
        // setFileTime needs an open file. ReadWrite opens it without truncating the content just
        // stored, and ExistingOnly keeps a vanished target from being created anew as an empty
        // file.
        if (!stored.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)
            || !stored.setFileTime(stamp, QFileDevice::FileModificationTime)) {
            LOG_ERROR() << LogPrefix << "Cannot set the time of" << target << stored.errorString();
            ask(QCoreApplication::translate("MainWindow", "Failed"), QCoreApplication::translate("MainWindow", "Unable to open file,check file permission"), QDialogButtonBox::Ok);
        }
    }

    // Moves on after a failed save as well, so one unwritable file does not hold up the rest. With
    // three entries, indexes 1 and 2 request the next file, and 3 equals the size and ends the
    // chain.
    ++mDownloadIndex;
    if (mDownloadIndex < mUpdateFiles.size()) {
        requestCurrentFile();
        return;
    }
    closeProgress();
    mState = Idle;
    const int answer =
        ask(QCoreApplication::translate("MainWindow", "Update Files"),
            QCoreApplication::translate("MainWindow", "All Updating finish. You need to restart this application.\nDo you want to restart now?"),
            QDialogButtonBox::Yes | QDialogButtonBox::No);
    // After a No the stored files simply stay under their tag until they are put in place at a
    // later start.
    if (answer == QDialogButtonBox::Yes && !ProgramStart::restartProgram())
        ask(QCoreApplication::translate("MainWindow", "Failed"), QCoreApplication::translate("MainWindow", "Beamdesk could not be started again. Please start it yourself."),
            QDialogButtonBox::Ok);
}

// Only sets the state; the request under way is not aborted. If its reply still arrives without an
// error, slotRequestFinished finds no matching state and drops it.
void PluginFileUpdate::slotCheckUpdateCancel()
{
    mState = Cancelled;
    LOG_INFO() << "checkUpdateCancel";
}

void PluginFileUpdate::slotCheckUpdateError(QString errMsg)
{
    closeProgress();
    if (silent()) {
        LOG_INFO() << LogPrefix << "slotCheckUpdateError" << errMsg;
        return;
    }
    ask(QCoreApplication::translate("MainWindow", "Check Update Error"), errMsg, QDialogButtonBox::Ok);
}

// As ignoreSslErrors() is not called, Qt fails the connection and the reply finishes with an
// error, so slotRequestFinished sets Failed. This slot only reports the reason.
void PluginFileUpdate::slotSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    Q_UNUSED(reply);
    const QString joined = Update::sslErrorText(errors);
    LOG_ERROR() << LogPrefix << "slotSslErrors" << joined;
    // Never ignored: what comes over an unchecked connection is neither stored nor run.
    if (!silent())
        ask(QCoreApplication::translate("MainWindow", "SSL Errors"), QCoreApplication::translate("MainWindow", "One or more SSL errors has occurred:\n%1").arg(joined), QDialogButtonBox::Ok);
}
