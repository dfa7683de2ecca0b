/*
 * Prepares a custom logo for the selected projector, writes it over the network or USB, or clears
 * it, and tells the user how that went. setProjector comes first: it fills in the address, port,
 * line and native size that the rest reads, and mKEM 2 selects the network, any other value USB.
 * openLogo checks and converts a picture before keeping it in mLogoFile; writeLogo converts it
 * again, then starts LogoUpload or asks for the USB mode, waits and runs a blocking write.
 * Clearing is one command on the network line and a write of a default picture on the USB line.
 * Counted holds keep the status poll off meanwhile.
 */
#include "others/OthersLogo.h"

#include "common/ProgramDefaults.h"
#include "common/globals.h"
#include "link/MyTcpSocket.h"
#include "link/ProjectorReply.h"
#include "logo/BmpFormat.h"
#include "logo/LogoFiles.h"
#include "logo/LogoPreparation.h"
#include "logo/SplashFlasher.h"
#include "logo/UsbLogoWriter.h"
#include "widgets/CMsgBox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTime>
#include <QTimer>


OthersLogo::OthersLogo(OthersLogoHost host, QWidget *dialogParent, QObject *parent)
    : QObject(parent), mHost(std::move(host)), mDialogParent(dialogParent)
{
    // The upload gets a copy of the host's functions with logoFile replaced. The replacement reads
    // mLogoFile at the moment it is called, so a logo opened later is the one sent, without making
    // the upload object anew.
    LogoUploadHost uploadHost = mHost.upload;
    uploadHost.logoFile = [this] { return mLogoFile; };
    mUpload = new LogoUpload(uploadHost, this);
    connect(mUpload, &LogoUpload::progress, this, &OthersLogo::reportProgress);
    // Ends a network write: it gives back the hold writeLogo took, and does so before
    // logoWriteEnded, so a listener finds the poll already restored. A failure is kept quiet while
    // mUserCancelled is set, which slotCancelLogo does just around its cancel() call. The success
    // box is modeless, so the steps below it run at once.
    connect(mUpload, &LogoUpload::finished, this, [this](bool ok, const QString &message) {
        if (ok)
            showBox(QCoreApplication::translate("OthersWidget", "Custom Logo"),
                    QCoreApplication::translate("OthersWidget", "The custom logo was written to %1.")
                        .arg(mUpload->projectorIP()),
                    false);
        else if (!mUserCancelled)
            showBox(QCoreApplication::translate("OthersWidget", "Custom Logo"), message, false);
        closeProgress();
        releaseStatusPoll();
        emit logoWriteEnded(ok, message);
    });

    mProgressDialog = new QProgressDialog(QCoreApplication::translate("OthersWidget", "Transferring in progress..."), QCoreApplication::translate("OthersWidget", "Cancel"), 0, 100, dialogParent);
    mProgressDialog->setWindowTitle(QCoreApplication::translate("OthersWidget", "Custom Logo"));
    mProgressDialog->setObjectName(QStringLiteral("logoProgressDialog"));
    mProgressDialog->setWindowModality(Qt::WindowModal);
    mProgressDialog->setMinimumSize(400, 200);
    // There is no button to press, but a request to close the window still makes QProgressDialog
    // emit canceled, which leads to slotCancelLogo below.
    mProgressDialog->setCancelButton(nullptr);
    mProgressDialog->setWindowFlags(mProgressDialog->windowFlags() | Qt::FramelessWindowHint);
    // With both automatic actions off, reaching 100 percent neither hides nor resets the window;
    // closeProgress does that when the work has really ended.
    mProgressDialog->setAutoClose(false);
    mProgressDialog->setAutoReset(false);
    mProgressBar = new QProgressBar(mProgressDialog);
    mProgressBar->setTextVisible(true);
    mProgressDialog->setBar(mProgressBar);
    connect(mProgressDialog, &QProgressDialog::canceled, this, &OthersLogo::slotCancelLogo);
    // A new QProgressDialog starts a timer that would show it by itself after a few seconds;
    // reset() stops that timer. As auto-close is off, reset() does not hide the window, so hide()
    // follows.
    mProgressDialog->reset();
    mProgressDialog->hide();
}

OthersLogo::~OthersLogo() = default;

void OthersLogo::setProjector(const QString &ip)
{
    mProjIP = ip;
    mPort = mHost.tcpPort ? mHost.tcpPort(ip) : Defaults::CommandPort;
    const QString model = mHost.upload.modelName ? mHost.upload.modelName(ip) : QString();
    mKEM = mHost.productLine ? mHost.productLine(model) : 2;
    mNative = mHost.resolution ? mHost.resolution(ip) : Defaults::PanelSize;
}

void OthersLogo::reportProgress(int percent, const QString &text)
{
    if (!mProgressDialog->isVisible())
        mProgressDialog->show();
    // Sets the bar itself and not the dialog's value: QProgressDialog::setValue turns the event
    // loop for a modal dialog, while here the caller decides when events run, as
    // slotWriteKEM1_Logo does after each step.
    mProgressBar->setValue(percent);
    mProgressDialog->setLabelText(text);
}

void OthersLogo::closeProgress()
{
    mProgressBar->setValue(0);
    mProgressDialog->setLabelText(QCoreApplication::translate("OthersWidget", "Start programing"));
    mProgressDialog->hide();
}

// Stops a network upload, or a USB write still waiting for its mode. The flag around cancel()
// silences the failure box for a finished signal that arrives before cancel() returns; a later one
// would show its message.
void OthersLogo::slotCancelLogo()
{
    mProgressBar->setValue(0);
    mProgressBar->setFormat(QString());
    mUserCancelled = true;
    mUpload->cancel();
    mUserCancelled = false;
    mClearLogoPending = false;
    if (mUsbModePending) {
        // A USB write that has not started yet stays undone, and the
        // projector leaves the USB mode it was put in for it.
        mUsbModePending = false;
        // mUsbModePending is already false here, so a late answer to the mode command, or the
        // three-second timer in requestUsbWrite, finds nothing to do and no write starts after the
        // cancel.
        leaveUsbMode();
        releaseStatusPoll();
    }
}

// A modal box holds the caller until the user answers. A modeless one returns at once and deletes
// itself on closing, so callers that still have to close the progress window, release the poll or
// emit a signal are not held up.
void OthersLogo::showBox(const QString &title, const QString &text, bool modal)
{
    if (modal) {
        CMsgBox::ask(mDialogParent, title, text, QDialogButtonBox::Ok);
        return;
    }
    auto *box = new CMsgBox(mDialogParent);
    box->setUp(title, text, QDialogButtonBox::Ok, QSize(400, 200));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

// Anything but OK, closing the box included, counts as no.
bool OthersLogo::confirm(const QString &title, const QString &text)
{
    return CMsgBox::ask(mDialogParent, title, text, QDialogButtonBox::Ok | QDialogButtonBox::Cancel)
           == QDialogButtonBox::Ok;
}

namespace {
// Units are steps of 1024 with one decimal: 1572864 bytes read "1.5 MB" in a locale with a decimal
// point.
QString dataSize(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}
} // namespace

void OthersLogo::sizeMessage(qint64 limit, const QString &what)
{
    constexpr qint64 MB = 1024 * 1024;
    // A whole number of megabytes is shown without decimals, anything else with one: 2097152 gives
    // "2", 1572864 gives "1.5", with the decimal sign of the user's locale.
    const QString number = limit % MB == 0 ? QString::number(limit / MB) : QLocale().toString(limit / double(MB), 'f', 1);
    showBox(QCoreApplication::translate("OthersWidget", "Open Image"),
            QStringLiteral("\n") + QCoreApplication::translate("OthersWidget", "Maximum file size")
                + QStringLiteral(" : %1MB").arg(number) + QLatin1Char('\n') + what);
}

QString OthersLogo::fileSizeText(const QString &path)
{
    return QCoreApplication::translate("OthersWidget", "The file %1 is %2.")
        .arg(QFileInfo(path).fileName(), dataSize(QFileInfo(path).size()));
}

// The network line passes without a look at the file, as makeLogoFile finds its faults during
// conversion. The USB line needs both sides to match mNative exactly: for a 1920 x 1080 panel, a
// 1920 x 1200 bitmap is turned down. mNative must be up to date, which is why openLogo and
// writeLogo ask for the resolution first.
bool OthersLogo::checkLogoFile(const QString &path)
{
    if (mKEM == 2)
        return true;
    const BmpFormat bmp(path);
    if (!bmp.isValid()) {
        showBox(QCoreApplication::translate("OthersWidget", "Warning"), QCoreApplication::translate("OthersWidget", "Wrong file format (It should be BMP file)"));
        return false;
    }
    if (bmp.infoHeader.width != mNative.width() || bmp.rows() != mNative.height()) {
        showBox(QCoreApplication::translate("OthersWidget", "Custom Logo"),
                QStringLiteral("\n") + QCoreApplication::translate("OthersWidget", "Image size should be (%1 x %2)").arg(mNative.width()).arg(mNative.height()),
                false);
        return false;
    }
    return true;
}

QString OthersLogo::pickLogoFile()
{
    // A missing lookup, like a missing catalogue entry, counts as compressed; makeLogoFile uses
    // the same rule, so the file types offered here and the conversion done there agree.
    const bool compressed =
        !mHost.upload.intValue || mHost.upload.intValue(mProjIP, QStringLiteral("Logo Compressed"), 1) != 0;
    QFileDialog dialog(mDialogParent, QCoreApplication::translate("OthersWidget", "Open Image"), QStringLiteral("."),
                       compressed ? QCoreApplication::translate("OthersWidget", "Image Files(*.bmp)") : QCoreApplication::translate("OthersWidget", "Image Files(*.bmp *.jpg *.jpeg *.png)"));
    dialog.setObjectName(QStringLiteral("logoFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString candidate = dialog.selectedFiles().first();
    const qint64 size = QFileInfo(candidate).size();
    // Two limits apply to the chosen file itself: one for the USB line, one for a network
    // projector that takes the picture as it is. A network logo that gets converted has no limit
    // here, because only the size after conversion counts, and makeLogoFile checks that.
    if (mKEM != 2 && size > LogoPreparation::UsbFileLimit) {
        sizeMessage(LogoPreparation::UsbFileLimit, fileSizeText(candidate));
        return QString();
    }
    if (mKEM == 2 && !compressed && size > LogoPreparation::UncompressedFileLimit) {
        sizeMessage(LogoPreparation::UncompressedFileLimit, fileSizeText(candidate));
        return QString();
    }
    return candidate;
}

// Bitmaps are measured by BmpFormat, the same reader checkLogoFile uses, and other formats by
// QImageReader, which can read the size without decoding the pixels. When both fail the result is
// an invalid QSize, which sizeNote takes as "unknown".
QSize OthersLogo::pictureSize(const QString &path)
{
    const BmpFormat bmp(path);
    if (bmp.isValid())
        return QSize(bmp.infoHeader.width, bmp.rows());
    return QImageReader(path).size();
}

QString OthersLogo::sizeNote(const QString &path) const
{
    const QSize size = pictureSize(path);
    // An unknown size on either side gives no note, since there is nothing to compare; mNative is
    // (-1, -1), thus invalid, until setProjector has run.
    if (!size.isValid() || size == mNative || !mNative.isValid())
        return QString();
    return QCoreApplication::translate("OthersWidget", "The logo is %1 x %2 pixels, the projector's native resolution is %3 x %4: the projector may not show it across the whole screen.")
        .arg(size.width())
        .arg(size.height())
        .arg(mNative.width())
        .arg(mNative.height());
}

// Converts the picture for the current line and returns true when the write can go ahead. Size and
// format errors on the network line show their own box and return inside the switch; a failed
// conversion on either line falls through to the shared message at the end, with the cause in
// `why`. No hold on the status poll is taken or released here, so a caller that has one must
// release it on false.
bool OthersLogo::makeLogoFile(const QString &path)
{
    QString why;
    QString title = QCoreApplication::translate("OthersWidget", "Custom Logo");
    QString text;
    if (mKEM == 2) {
        const bool compressed =
            !mHost.upload.intValue || mHost.upload.intValue(mProjIP, QStringLiteral("Logo Compressed"), 1) != 0;
        if (!compressed)
            return true; // the picture itself is sent
        // A logo of the projector's own resolution is always taken.
        const qint64 limit = LogoPreparation::rgb565Limit(mNative);
        switch (LogoPreparation::prepareNetworkLogo(path, &why, limit)) {
        case LogoPreparation::Result::Ok:
            return true;
        case LogoPreparation::Result::TooLarge: {
            const QSize size = pictureSize(path);
            // The box names both sizes because they can differ widely: a small file on disk may
            // still be too large once converted. At 16 bits per pixel, 1920 x 1200 pixels take
            // 1920 * 1200 * 2 = 4608000 bytes, shown as 4.4 MB.
            sizeMessage(limit,
                        QCoreApplication::translate("OthersWidget",
                                                    "The limit applies to the picture converted for the projector:")
                            + QLatin1Char('\n')
                            + QCoreApplication::translate("OthersWidget",
                                                          "%1 x %2 pixels at 16 bits per pixel make %3.")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(dataSize(LogoPreparation::networkLogoSize(path)))
                            + QLatin1Char('\n') + fileSizeText(path));
            return false;
        }
        case LogoPreparation::Result::NotBitmap:
            showBox(QCoreApplication::translate("OthersWidget", "Warning"), QCoreApplication::translate("OthersWidget", "Wrong file format (It should be BMP file)"));
            return false;
        case LogoPreparation::Result::Failed:
            break;
        }
    } else {
        if (LogoPreparation::compressLogoToSplash(path, &why) == LogoPreparation::Result::Ok)
            return true;
        title = QCoreApplication::translate("OthersWidget", "Error");
        text = QCoreApplication::translate("OthersWidget", "load bmp error") + QLatin1Char('\n');
    }
    text += QCoreApplication::translate("OthersWidget", "The logo %1 could not be prepared for the projector: %2.")
                .arg(QDir::toNativeSeparators(path), why)
            + QLatin1Char('\n')
            + QCoreApplication::translate("OthersWidget", "Open another picture, or free space in %1 and try again.")
                  .arg(QDir::toNativeSeparators(dataDir));
    showBox(title, text);
    return false;
}

// A picture that is cancelled, refused or cannot be converted leaves mLogoFile as it was and sends
// no signal, so the view keeps showing the earlier choice.
void OthersLogo::openLogo()
{
    const QString path = pickLogoFile();
    if (path.isEmpty())
        return;
    // The resolution may have changed since setProjector, and both the size check and the
    // conversion limit depend on it.
    if (mHost.resolution && !mProjIP.isEmpty())
        mNative = mHost.resolution(mProjIP);
    if (!checkLogoFile(path) || !makeLogoFile(path))
        return;
    // The view shows the logo, and a write sends it, only once it is made.
    mLogoFile = path;
    const QString note = mKEM == 2 ? sizeNote(path) : QString();
    if (!note.isEmpty())
        showBox(QCoreApplication::translate("OthersWidget", "Custom Logo"), note);
    emit sigCustomLogo_selected(path);
}

// Holds are counted, and only the first one records and switches off the poll; a nested hold would
// otherwise record "off" as the state to go back to. With the poll on, two holds give counts 1 and
// 2, the first release leaves it off at 1, and the second restores it at 0.
void OthersLogo::holdStatusPoll()
{
    if (mPollHolds++ == 0) {
        mPollWasOn = mHost.statusPollEnabled ? mHost.statusPollEnabled() : false;
        if (mHost.setStatusPollEnabled)
            mHost.setStatusPollEnabled(false);
    }
}

void OthersLogo::releaseStatusPoll()
{
    // A release without a hold does nothing. Both the timer in watchUsbWrite and the write's own
    // end may therefore call this for the same hold, in either order.
    if (mPollHolds == 0 || --mPollHolds > 0)
        return;
    if (mHost.setStatusPollEnabled)
        mHost.setStatusPollEnabled(mPollWasOn);
    // The projector went unpolled during the hold, so its status is asked for right away and not
    // at the next turn of the poll.
    if (mHost.checkStatusNow)
        mHost.checkStatusNow(mProjIP);
}

void OthersLogo::watchUsbWrite()
{
    // The projector's answer to the USB mode comes within the command's
    // time-out, and the write ends by itself; should the mode still be
    // pending when the longest write is over, the status poll comes back.
    const int run = ++mUsbRun;
    QTimer::singleShot(UsbWriteLimitMs, this, [this, run] {
        // The run number ties the timer to its own write: if run 1 was cancelled and run 2 is
        // waiting, the timer of run 1 sees 1 against 2 and leaves the hold of run 2 alone. A write
        // already under way is left out too, as slotWriteKEM1_Logo releases the hold itself.
        if (run == mUsbRun && mUsbModePending && !mUsbWriting)
            releaseStatusPoll();
    });
}

// Opens a connection of its own for a single command line and reports the outcome through `done`,
// at most once. The socket is a child of this object and the connections have it as context, so
// `done` may use `this`: it is not called once this object is gone.
void OthersLogo::sendOne(const QString &line, std::function<void(Answer)> done)
{
    auto *socket = new MyTcpSocket(this);
    socket->startTime = QTime::currentTime();
    socket->cmdList = QStringList{line};
    // Both lambdas share this one flag through the pointer. A reply followed by an ending with an
    // error, or a second reply, therefore cannot call `done` twice.
    auto answered = std::make_shared<bool>(false);
    const QString awaited = ProjectorReplies::awaitedKey(line);
    connect(socket, &MyTcpSocket::sigCmdResult, this, [socket, answered, done, awaited](QString, QString reply) {
        socket->stopWatchDog();
        if (!*answered) {
            *answered = true;
            // The one line of this connection: a refusal answers it too.
            done(ProjectorReplies::check(reply, awaited).failed ? Answer::Refused : Answer::Accepted);
        }
    });
    connect(socket, &MyTcpSocket::sigMySocketEnding, this, [answered, done](int, int, int error, QString) {
        // Only an ending with an error above 900, and with no reply before it, is reported as
        // Answer::None.
        if (error > 900 && !*answered) {
            *answered = true;
            done(Answer::None);
        }
    });
    socket->start(mProjIP, mPort, LogoUpload::LongTimeoutMs);
}

// An empty key means the USB mode cannot be switched for this projector; callers must test for
// that before building a command from it.
QString OthersLogo::usbModeKey() const
{
    return mHost.upload.commandKey ? mHost.upload.commandKey(QStringLiteral("privateUSBMode"), mProjIP) : QString();
}

// Sends the command and returns without waiting, so callers go on to release the poll before the
// answer is in. A refusal and silence are treated alike: both are logged and shown, since the
// projector may still be in its USB mode.
void OthersLogo::leaveUsbMode()
{
    const QString key = usbModeKey();
    if (key.isEmpty() || mProjIP.isEmpty())
        return;
    sendOne(QStringLiteral("op %1 = 0").arg(key), [this](Answer answer) {
        if (answer == Answer::Accepted)
            return;
        const QString text = QCoreApplication::translate("OthersWidget", "The projector %1 did not leave its USB mode.").arg(mProjIP);
        if (mHost.upload.logLine)
            mHost.upload.logLine(QStringLiteral("#") + text + QStringLiteral(" <LogoItem>"));
        showBox(QCoreApplication::translate("OthersWidget", "Custom Logo"),
                text + QLatin1Char('\n')
                    + QCoreApplication::translate("OthersWidget", "Switch the projector off and on before you use it again."),
                false);
    });
}

void OthersLogo::writeLogo()
{
    qDebug() << "******* on_pushButton_WriteLogo_clicked: mKEM = " << mKEM << ", mProjIP = " << mProjIP;
    // One write at a time: neither a running upload nor a USB write that waits or runs lets a
    // second one begin.
    if (mProjIP.isEmpty() || mUpload->isActive() || mUsbModePending)
        return;
    if (mHost.resolution)
        mNative = mHost.resolution(mProjIP);
    QString question = QCoreApplication::translate("OthersWidget", "Are you sure you want to write custom logo to the projector ?");
    const QString note = mKEM == 2 ? sizeNote(mLogoFile) : QString();
    if (!note.isEmpty())
        question += QStringLiteral("\n\n") + note;
    if (!confirm(QCoreApplication::translate("OthersWidget", "Write Custom Logo"), question))
        return;
    if (mLogoFile.isEmpty() || !QFileInfo(mLogoFile).isReadable()) {
        showBox(QCoreApplication::translate("OthersWidget", "Custom Logo"),
                QCoreApplication::translate("OthersWidget", "The logo file %1 cannot be read any more.").arg(QDir::toNativeSeparators(mLogoFile))
                    + QLatin1Char('\n') + QCoreApplication::translate("OthersWidget", "Open the logo again, then write it to the projector."));
        return;
    }
    // The file the projector takes is made anew for the projector it goes
    // to: the one made when the logo was opened may be for another line, or
    // gone.
    if (!checkLogoFile(mLogoFile) || !makeLogoFile(mLogoFile))
        return;
    // The hold is taken after the last early return above, so no refusal leaves the poll off. From
    // here each path has its own release: the upload's finished signal, or on USB the failure
    // branches of requestUsbWrite, slotWriteKEM1_Logo, slotCancelLogo and the timer.
    holdStatusPoll();
    if (mKEM == 2) {
        mUpload->setTarget(mProjIP, mPort);
        mUpload->start();
        // The poll comes back when the upload ends (its finished signal), not before.
        return;
    }
    requestUsbWrite();
    // Runs even if requestUsbWrite gave up for lack of a key; mUsbModePending is false then, and
    // the timer does nothing when it fires.
    watchUsbWrite();
}

// First half of a USB write, also used by clearLogo. The caller must already hold the status poll
// and have made the splash file; each failure here releases that hold.
void OthersLogo::requestUsbWrite()
{
    const QString key = usbModeKey();
    if (key.isEmpty()) {
        showBox(QCoreApplication::translate("OthersWidget", "Custom Logo"), QCoreApplication::translate("OthersWidget", "Sorry, not support for this model."));
        releaseStatusPoll();
        return;
    }
    // Set before the command goes out, because the answer and the timer below both take a false
    // flag to mean that the write was cancelled.
    mUsbModePending = true;
    sendOne(QStringLiteral("op %1 = 1").arg(key), [this](Answer answer) {
        if (!mUsbModePending)
            return;
        if (answer != Answer::Accepted) {
            mUsbModePending = false;
            const QString text = answer == Answer::Refused
                                     ? QCoreApplication::translate("OthersWidget", "The projector refused to switch on its USB mode.")
                                     : QCoreApplication::translate("OthersWidget", "The projector did not switch on its USB mode.");
            showBox(QCoreApplication::translate("OthersWidget", "Error"),
                    text + QLatin1Char('\n') + QCoreApplication::translate("OthersWidget", "Check that the projector is on and reachable, then write the logo again."), false);
            releaseStatusPoll();
            emit logoWriteEnded(false, text);
            return;
        }
        reportProgress(0, QCoreApplication::translate("OthersWidget", "Start programing"));
        // The write starts three seconds after the projector accepts the mode. The event loop runs
        // meanwhile, so the flag is tested again in case the user cancelled.
        QTimer::singleShot(3000, this, [this] {
            if (mUsbModePending)
                slotWriteKEM1_Logo();
        });
    });
}

// Second half of a USB write, sending the splash files made by makeLogoFile. It blocks this thread
// until the writer returns, with events handled between its steps, and then cleans up in a fixed
// order: progress window, flags, message, USB mode, poll, signal.
void OthersLogo::slotWriteKEM1_Logo()
{
    SplashFlasher flasher;
    QPointer<OthersLogo> self(this);
    UsbLogoWriter writer(flasher, [self](int p, const QString &t) {
        if (!self)
            return;
        self->reportProgress(p, t);
        // Waits in place: the display controller is written over USB in one
        // blocking run on this thread, and the progress window is painted
        // between its blocks only by a turn of the event loop. Nothing goes
        // to the projector meanwhile (the status poll is held, a second
        // write waits for this one), and this object is checked after it.
        QCoreApplication::processEvents();
    });
    // Tells the timer of watchUsbWrite, which can fire inside processEvents, that the write is
    // running and the poll must stay off.
    mUsbWriting = true;
    const UsbLogoWriter::Result result = writer.write(LogoFiles::splash(), LogoFiles::splash2());
    // This object may have been deleted while events ran. The flasher and writer live on the stack
    // and outlast it, but no member may be touched from here on.
    if (!self)
        return;
    mUsbWriting = false;
    closeProgress();
    mUsbModePending = false;
    // The failure boxes are modal, so leaving the USB mode and restoring the poll wait until the
    // user has closed them; the box for a finished write is modeless and the code goes straight
    // on.
    switch (result.outcome) {
    case UsbLogoWriter::Outcome::Finished:
        showBox(QCoreApplication::translate("OthersWidget", "Custom Logo"),
                QCoreApplication::translate("OthersWidget", "The custom logo was written to %1 over USB.").arg(mProjIP)
                    + QLatin1Char('\n')
                    + QCoreApplication::translate("OthersWidget", "The projector will be disconnected in 2 minutes."),
                false);
        break;
    case UsbLogoWriter::Outcome::OpenFailed:
        showBox(QCoreApplication::translate("OthersWidget", "Error"), QCoreApplication::translate("OthersWidget", "USB connection failed , please check USB cable"));
        break;
    case UsbLogoWriter::Outcome::NotController:
        showBox(QCoreApplication::translate("OthersWidget", "Error"), QCoreApplication::translate("OthersWidget", "USB communication failed , please check projector settings"));
        break;
    case UsbLogoWriter::Outcome::NotSupported:
        showBox(QCoreApplication::translate("OthersWidget", "Error"), QCoreApplication::translate("OthersWidget", "Failed. Projector is not supported."));
        break;
    case UsbLogoWriter::Outcome::BadFile:
        showBox(QCoreApplication::translate("OthersWidget", "Error"), QCoreApplication::translate("OthersWidget", "The logo file is missing or damaged. Open the logo again."));
        break;
    case UsbLogoWriter::Outcome::Failed:
        showBox(QCoreApplication::translate("OthersWidget", "Error"),
                result.message + QLatin1Char('\n')
                    + QCoreApplication::translate("OthersWidget", "Write the logo again. If it fails again, switch the projector off and on, then try once more."));
        break;
    }
    if (mHost.upload.logLine && result.outcome != UsbLogoWriter::Outcome::Finished)
        mHost.upload.logLine(QStringLiteral("#") + result.message + QStringLiteral(" <LogoItem>"));
    // Nothing was written: the projector leaves the USB mode it was put in
    // for the write (a finished write ends with the controller restarting it).
    if (result.outcome != UsbLogoWriter::Outcome::Finished)
        leaveUsbMode();
    releaseStatusPoll();
    emit logoWriteEnded(result.outcome == UsbLogoWriter::Outcome::Finished, result.message);
}

// Sizes are matched exactly for 1920 x 1200 and 1920 x 1080, while any panel 800 pixels high gets
// the 1280 x 800 picture. Other sizes return "", which clearLogo reports as a missing file. A file
// already in the data folder is used as it is and not drawn again.
QString OthersLogo::defaultLogoFor(QSize native)
{
    QString name;
    QSize size;
    if (native == QSize(1920, 1200)) {
        name = QStringLiteral("CustomLogo_WUXGA.bmp");
        size = native;
    } else if (native == QSize(1920, 1080)) {
        name = QStringLiteral("CustomLogo_1080p.bmp");
        size = native;
    } else if (native.height() == 800) {
        name = QStringLiteral("CustomLogo_WXGA.bmp");
        size = QSize(1280, 800);
    } else {
        return QString();
    }
    const QString path = dataDir + QStringLiteral("/") + name;
    if (!QFileInfo::exists(path)) {
        // A plain dark picture with the product name: the projector's own start-up look.
        QImage img(size, QImage::Format_RGB888);
        img.fill(Qt::black);
        QPainter p(&img);
        p.setPen(QColor(200, 200, 200));
        QFont f = p.font();
        // The text height follows the picture: 120 pixels for 1200 rows, 108 for 1080, 80 for 800.
        f.setPixelSize(size.height() / 10);
        p.setFont(f);
        p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("Beamdesk"));
        // Painting has to be finished before the image is saved, and the painter would otherwise
        // stay active on it until the end of the block.
        p.end();
        if (!img.save(path, "BMP"))
            return QString();
    }
    return path;
}

void OthersLogo::clearLogo()
{
    if (mProjIP.isEmpty() || mUpload->isActive() || mUsbModePending || mClearLogoPending)
        return;
    if (!confirm(QCoreApplication::translate("OthersWidget", "Clear Custom Logo"), QCoreApplication::translate("OthersWidget", "Are you sure you want to clear custom logo of the projector ?")))
        return;
    // The network line has a command for clearing. The USB line has none here, so further down a
    // default picture is written over the custom one, through the same steps as any USB write.
    if (mKEM == 2) {
        const QString key = mHost.upload.commandKey
                                ? mHost.upload.commandKey(QStringLiteral("privateCustomLogoClear"), mProjIP)
                                : QString();
        if (key.isEmpty()) {
            showBox(QCoreApplication::translate("OthersWidget", "Clear Custom Logo"), QCoreApplication::translate("OthersWidget", "Sorry, not support for this model."));
            return;
        }
        holdStatusPoll();
        mClearLogoPending = true;
        // The value sent is the logo slot: with mLogoSlot at 1 the line ends in "= 1". The hold
        // and the pending flag are set before sending and given back in the answer, whichever of
        // the three it is.
        sendOne(QStringLiteral("op %1 = %2").arg(key).arg(mLogoSlot), [this](Answer answer) {
            mClearLogoPending = false;
            if (answer == Answer::None)
                showBox(QCoreApplication::translate("OthersWidget", "Clear Custom Logo"),
                        QCoreApplication::translate("OthersWidget", "The projector did not answer the clear command.") + QLatin1Char('\n')
                            + QCoreApplication::translate("OthersWidget", "Check that the projector is on and reachable, then clear the logo again."), false);
            else if (answer == Answer::Refused)
                showBox(QCoreApplication::translate("OthersWidget", "Clear Custom Logo"),
                        QCoreApplication::translate("OthersWidget", "The projector %1 refused to clear its custom logo.").arg(mProjIP), false);
            else
                showBox(QCoreApplication::translate("OthersWidget", "Clear Custom Logo"),
                        QCoreApplication::translate("OthersWidget", "The custom logo of %1 was cleared.").arg(mProjIP), false);
            emit logoWriteEnded(answer == Answer::Accepted, QString());
            releaseStatusPoll();
        });
        return;
    }
    // The default picture becomes the chosen logo, so the view shows it after the signal below and
    // a later writeLogo would send it.
    mLogoFile = defaultLogoFor(mNative);
    if (mLogoFile.isEmpty() || !QFileInfo::exists(mLogoFile)) {
        showBox(QCoreApplication::translate("OthersWidget", "Clear Custom Logo"), QCoreApplication::translate("OthersWidget", "File not found."));
        return;
    }
    holdStatusPoll();
    if (!makeLogoFile(mLogoFile)) {
        // requestUsbWrite is not reached on this path, so the hold taken just above has to be
        // given back here.
        releaseStatusPoll();
        return;
    }
    emit sigCustomLogo_selected(mLogoFile);
    requestUsbWrite();
    watchUsbWrite();
}
