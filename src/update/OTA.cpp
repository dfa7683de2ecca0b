/*
 * Checks a server for a newer release, downloads it, verifies and stores it, then starts its setup
 * and quits the program. One network manager serves both requests, and mStateCheckUpdate tells the
 * shared finished slot whether a reply is the package list or the package. The path runs from
 * checkUpdate through slotRequestFinished to procCheckUpdate, back through the same slot and on to
 * installPackage. Failures close the progress dialog and are shown to the user, or only logged
 * during a silent check.
 */
#include "update/OTA.h"

#include "log/QsLog.h"
#include "update/ProgramStart.h"
#include "update/SafeArchive.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSaveFile>
#include <QStandardPaths>

const char *const APP_VERSION = BEAMDESK_VERSION_STRING;

namespace {

const QSize QuestionSize(287, 140);
const QSize ErrorSize(400, 200);

} // namespace

OTA::OTA(QWidget *parent)
    : QObject(parent), mParent(parent), mAppVersion(QString::fromLatin1(APP_VERSION))
{
}

OTA::~OTA()
{
    // The manager's parent is mParent, not this object, so without this it would outlive the OTA
    // object.
    delete mNetworkManager;
}

void OTA::checkUpdate()
{
    // Ignores a second call while a check is running. The range test depends on the order of the
    // enumerators: a new busy state has to be declared between these two.
    if (mStateCheckUpdate >= ListRequested && mStateCheckUpdate <= PackageReceived)
        return;
    qDebug() << "APP_VERSION = " << mAppVersion;
    const QUrl url = mServer.listUrl(mUseDpList ? Update::PackageListNameDp : Update::PackageListName);
    qDebug() << "otaFileUpdateUrl = " << url.toString();
    if (!mNetworkManager) {
        // Created and connected once, then reused. Connecting on each check would run the slots
        // several times for one reply.
        mNetworkManager = new QNetworkAccessManager(mParent);
        connect(mNetworkManager, &QNetworkAccessManager::finished, this, &OTA::slotRequestFinished);
        connect(mNetworkManager, &QNetworkAccessManager::sslErrors, this, &OTA::slotSslErrors);
    }
    mStateCheckUpdate = ListRequested;
    // The reply arrives later through the event loop, so the dialog and the error connection made
    // below are in place before slotRequestFinished runs.
    mNetworkManager->get(Update::makeRequest(url, mServer.extraCertificates(), mStallMs));
    if (!mProgressDialog) {
        mProgressDialog = new QProgressDialog(tr("Updating in progress..."), tr("Cancel"), 0, 100, mParent);
        mProgressDialog->setWindowTitle(tr("Check Update"));
        mProgressDialog->setWindowModality(Qt::WindowModal);
        mProgressDialog->setMinimumSize(300, 150);
        mProgressDialog->setWindowFlags(mProgressDialog->windowFlags() | Qt::FramelessWindowHint);
        connect(mProgressDialog, &QProgressDialog::canceled, this, &OTA::slotCheckUpdateCancel);
        // Sits in the create-once block so that an error is reported once, however many checks are
        // started.
        connect(this, &OTA::checkUpdateError, this, &OTA::slotCheckUpdateError);
        mProgressBar = new QProgressBar(mProgressDialog);
        mProgressBar->setRange(0, 100);
        mProgressBar->setTextVisible(true);
        mProgressBar->setValue(0);
        mProgressDialog->setBar(mProgressBar);
    }
    if (mSilentCheck) {
        // The dialog would show itself after a while on its own.
        mProgressDialog->reset();
    } else {
        mProgressDialog->setValue(0);
        mProgressDialog->show();
    }
}

void OTA::slotRequestFinished(QNetworkReply *reply)
{
    Update::logReply(reply);
    // Cleared before the reply is scheduled for deletion, so slotCheckUpdateCancel cannot abort a
    // reply that is already finished.
    if (reply == mReply)
        mReply = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "Failed: " << reply->errorString();
        mStateCheckUpdate = Failed;
        emit checkUpdateError(reply->errorString());
    } else {
        const QByteArray body = reply->readAll();
        qDebug() << "mStateCheckUpdate: " << mStateCheckUpdate;
        // After a cancel the state is neither of these, so a list that still arrives is read and
        // dropped.
        if (mStateCheckUpdate == ListRequested || mStateCheckUpdate == Downloading) {
            const QString problem = Update::replyProblem(reply);
            if (!problem.isEmpty()) {
                LOG_ERROR() << "[OTA]" << problem;
                mStateCheckUpdate = Failed;
                emit checkUpdateError(problem);
            } else if (mStateCheckUpdate == ListRequested) {
                mStateCheckUpdate = ListReceived;
                procCheckUpdate(body);
            } else {
                // The state moves on before the body is handled, so a further reply arriving while
                // a question is open is not taken for this package.
                mStateCheckUpdate = PackageReceived;
                installPackage(body, Update::contentLength(reply));
            }
        }
    }
    reply->deleteLater();
}

bool OTA::parsePackageList(const QByteArray &body)
{
    QString error;
    const bool ok = Update::parsePackageList(Update::bodyText(body), &mPackages, &error);
    if (!ok) {
        qDebug() << "Json is null, err = " << error;
        return false;
    }
    qDebug() << "jarray: size = " << mPackages.size() << ", err = " << error;
    for (const Update::UpdatePackage &package : qAsConst(mPackages)) {
        qDebug() << "Name: " << package.name;
        qDebug() << "Version:" << "  Major = " << package.major << ", Minor = " << package.minor
                 << ", Patch = " << package.patch << ", Build = " << package.build;
        qDebug() << "URL : " << package.url.toString();
    }
    return true;
}

void OTA::procCheckUpdate(const QByteArray &body)
{
    if (!parsePackageList(body)) {
        emit checkUpdateError(tr("Parsing JSON file fail."));
        return;
    }
    if (mPackages.isEmpty()) {
        closeProgress();
        mStateCheckUpdate = Idle;
        emit sigNoNeedUpdate();
        return;
    }
    const Update::AppVersion running = Update::parseAppVersion(mAppVersion);
    qDebug() << "APP VER = " << mAppVersion << running.major << running.minor << running.patch << running.build;
    // Only the last entry is compared with the running version. The list has to end with the
    // release to be offered; a newer one further up is not noticed.
    mPackage = mPackages.last();
    if (!mPackage.isNewerThan(running.major, running.minor, running.patch, running.build)) {
        closeProgress();
        mStateCheckUpdate = Idle;
        emit sigNoNeedUpdate();
        return;
    }
    // A newer release whose name or address is unsafe is not offered at all.
    const QString problem = Update::entryProblem(mPackage.name, mPackage.url, mPackage.promise);
    // Checked before the user is asked, and before the name becomes part of a path in
    // installPackage.
    if (!problem.isEmpty()) {
        fail(tr("The offered update cannot be used: %1").arg(problem));
        return;
    }
    // A silent check has kept the dialog hidden until now; from here on the user takes part.
    mProgressDialog->show();
    const int answer = ask(tr("Check file update"), tr("Software can be updated, do you want to proceed?"),
                           QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QuestionSize);
    // Anything but Ok, such as closing the box, counts as a refusal. The state returns to Idle, so
    // a later check can offer the release again.
    if (answer != QDialogButtonBox::Ok) {
        closeProgress();
        mStateCheckUpdate = Idle;
        return;
    }
    mStateCheckUpdate = Downloading;
    qDebug() << "Can update package: ver = "
             << QStringLiteral("%1.%2.%3.%4").arg(mPackage.major).arg(mPackage.minor).arg(mPackage.patch).arg(
                    mPackage.build)
             << ", URL = " << mPackage.url.toString();
    // Kept so that Cancel can abort the download. The list request is not kept and runs to its
    // end.
    mReply = mNetworkManager->get(Update::makeRequest(mPackage.url, mServer.extraCertificates(), mStallMs));
    connect(mReply, &QNetworkReply::downloadProgress, this, &OTA::slotDownloadProgress);
    mProgressDialog->setLabelText(tr("Updating %1").arg(mPackage.name));
}

void OTA::slotDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    qDebug() << "Download progress:" << bytesReceived << bytesTotal;
    if (!mProgressBar)
        return;
    const double receivedMb = double(bytesReceived) / 1024 / 1024;
    // Qt reports -1 when the total size is unknown; the test also avoids dividing by zero.
    if (bytesTotal <= 0) {
        // No total from the server: the bytes so far, without a share.
        mProgressBar->setValue(0);
        mProgressBar->setFormat(tr("Size : %1 MB").arg(receivedMb, 0, 'f', 2));
        return;
    }
    const double totalMb = double(bytesTotal) / 1024 / 1024;
    const double percent = double(bytesReceived) / double(bytesTotal) * 100;
    // Set on the bar directly and not through the dialog, whose own setValue would reset and hide
    // it on reaching the maximum. 5242880 of 20971520 bytes sets 25 and shows "25.00 %.    Size :
    // 5.00 / 20.00 MB". The cast cuts off decimals, so 99.9 still shows as 99 on the bar.
    mProgressBar->setValue(int(percent));
    mProgressBar->setFormat(tr("%1 %.    Size : %2 / %3 MB")
                                .arg(percent, 0, 'f', 2)
                                .arg(receivedMb, 0, 'f', 2)
                                .arg(totalMb, 0, 'f', 2));
}

QString OTA::downloadFolder() const
{
    // A folder set on the object takes precedence over the system's download location. An empty
    // result means there is nowhere to store, which installPackage reports.
    if (!mDownloadFolder.isEmpty())
        return mDownloadFolder;
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::DownloadLocation);
    qDebug() << "Download path = " << locations;
    return locations.isEmpty() ? QString() : locations.first();
}

void OTA::fail(const QString &message)
{
    LOG_ERROR() << "[OTA]" << message;
    closeProgress();
    mStateCheckUpdate = Failed;
    // Calls the slot directly instead of emitting checkUpdateError, so other listeners of that
    // signal are not told about these failures.
    slotCheckUpdateError(message);
}

void OTA::installPackage(const QByteArray &body, qint64 contentLength)
{
    const QString folder = downloadFolder();
    if (folder.isEmpty()) {
        fail(tr("Can not get local path to download into"));
        return;
    }
    // Nothing that fails its checks is stored, let alone run.
    const QString problem = Update::bodyProblem(body, mPackage.promise, contentLength);
    if (!problem.isEmpty()) {
        fail(tr("The downloaded %1 was not stored: %2").arg(mPackage.name, problem));
        return;
    }
    QDir().mkpath(folder);
    const QString path = QStringLiteral("%1/%2").arg(folder, mPackage.name);
    // QSaveFile writes to a temporary file and puts it at the path only on commit. A failed write
    // leaves no partial package there, and an earlier file of that name stays as it was.
    QSaveFile save(path);
    if (!save.open(QIODevice::WriteOnly)) {
        fail(tr("Can not write into local location"));
        return;
    }
    // After a short write commit is not reached, and the destructor discards the temporary file.
    if (save.write(body) != body.size() || !save.commit()) {
        fail(tr("Can not write into local location"));
        return;
    }

    QString setupPath = path;
    if (Update::isZipPackage(mPackage.name)) {
        // Unpacked into a folder of its own, so the setup program cannot be mixed up with files
        // already in the download folder.
        const QString unpacked = SafeArchive::makeFreshFolder(folder, mPackage.name);
        QString error;
        if (unpacked.isEmpty() || SafeArchive::extract(path, unpacked, &error).isEmpty()) {
            // Extraction can fail halfway, so the files unpacked so far are removed along with the
            // folder.
            if (!unpacked.isEmpty())
                QDir(unpacked).removeRecursively();
            // What the check refused must not be unpacked later by hand.
            const QString fate = QFile::remove(path) ? tr("The downloaded file was deleted.")
                                                     : tr("The downloaded file %1 could not be deleted: do not unpack it.")
                                                           .arg(QDir::toNativeSeparators(path));
            fail(tr("The setup package %1 cannot be unpacked: %2").arg(mPackage.name, error) + QLatin1Char('\n')
                 + fate);
            return;
        }
        setupPath = unpacked + QLatin1Char('/') + Update::setupFileName(mPackage.name);
    }
    const QFileInfo setup(setupPath);
    // isFile follows a symbolic link to its target, so a link needs its own test to be refused.
    if (!setup.isFile() || setup.isSymLink()) {
        fail(tr("Can not run the setup package"));
        return;
    }

    closeProgress();
    // Idle is set before the question: declining leaves the stored package in place and lets a new
    // check start.
    mStateCheckUpdate = Idle;
    const QString question = tr("Updater will close it in order to process the installation.\nDo you want to continue now?");
    const int answer = ask(tr("Update Files"), question, QDialogButtonBox::Yes | QDialogButtonBox::No, QuestionSize);
    if (answer != QDialogButtonBox::Yes)
        return;
    qDebug() << "Start installation process.";
    // Adds the execute bits to the permissions already there, since a file just written need not
    // be executable.
    QFile::setPermissions(setupPath, QFile::permissions(setupPath) | QFile::ExeOwner | QFile::ExeUser);
    // The setup starts in its own folder, so relative paths to files unpacked beside it resolve.
    if (!ProgramStart::startDetached(setupPath, {}, setup.absolutePath())) {
        fail(tr("Can not run the setup package"));
        return;
    }
    // Reached only after the setup has started; if starting fails the program keeps running and
    // shows the error.
    ProgramStart::quit();
}

int OTA::ask(const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons, QSize size)
{
    // A function in mAsk replaces the message box, which lets the whole flow run without a window.
    // It is not given the size.
    return mAsk ? mAsk(title, text, buttons) : Update::messageBoxAsker(mParent, size)(title, text, buttons);
}

void OTA::closeProgress()
{
    Update::closeQuietly(mProgressDialog);
}

void OTA::slotCheckUpdateCancel()
{
    if (mStateCheckUpdate == Downloading && mReply) {
        // Aborting finishes the reply with an error, which slotRequestFinished handles as Failed
        // and which clears mReply. The bar and state are therefore set after this call, so that
        // the check ends as Cancelled.
        mReply->abort();
        if (mProgressBar) {
            mProgressBar->setValue(0);
            mProgressBar->setFormat(QString());
        }
        qDebug() << " Abort Network Reply.";
    }
    mStateCheckUpdate = Cancelled;
    qDebug() << "checkUpdateCancel";
}

void OTA::slotCheckUpdateError(QString errMsg)
{
    closeProgress();
    if (mSilentCheck) {
        qDebug() << "[OTA]  slotCheckUpdateError" << errMsg;
        return;
    }
    ask(tr("Check Update Error"), errMsg, QDialogButtonBox::Ok, ErrorSize);
}

void OTA::slotSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    Q_UNUSED(reply);
    const QString joined = Update::sslErrorText(errors);
    // Returning without ignoreSslErrors makes Qt fail the request, so the error also reaches
    // slotRequestFinished and ends the check there.
    qDebug() << "[OTA]  slotSslErrors" << joined;
    // Never ignored: a package from an unchecked connection is neither stored nor run.
    if (mSilentCheck)
        return;
    const QString text = tr("One or more SSL errors has occurred:\n%1").arg(joined);
    ask(tr("SSL Errors"), text, QDialogButtonBox::Ok, QuestionSize);
}
