/*
 * Moves the blend gain and bias files between the PC and a projector and deletes them there,
 * pairing a command dialogue over TCP with TFTP transfers. Four state variables, one per direction
 * and file, hold the progress of the dialogue; 0 means idle, and busy() refuses a new job while
 * another runs. A transfer sends a mode command, moves the file, sends the mode command again with
 * 0, and ends in succeed() or fail(). Replies, TFTP signals, the write wait and command failures
 * drive the steps. They share mType, mCancelled and the run counter mRun, which voids delayed work
 * of an earlier run.
 */
#include "BlendFileTransfer.h"

#include "DbfFile.h"
#include "FileUtil.h"
#include "common/globals.h"
#include "link/MyTcpSocket.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace {
// Blocks of a gain download (the largest file) and of a bias download.
const int kGainBlocks = 21601;
const int kBiasBlocks = 380;

// Paths are built at call time, so they follow the current value of dataDir.
QString inData(const char *name)
{
    return dataDir + QLatin1Char('/') + QLatin1String(name);
}
} // namespace

QString BlendFileTransfer::localGainFile() { return inData("$DbD_EB.dbf"); }
QString BlendFileTransfer::localBiasFile() { return inData("$DbD_BIAS.png"); }
// The two download names equal the remote names passed to startGet(); the local files above are
// separate copies, overwritten after a download was accepted.
QString BlendFileTransfer::downloadedGain() { return inData("DBF.txt"); }
QString BlendFileTransfer::downloadedBias() { return inData("DbD_Bias.png"); }

// Holds what differs between the gain and the bias upload, so that one set of functions can run
// both. Delayed actions keep a reference to a row, so rows must live as long as the program, as
// the two constants below do.
struct BlendFileTransfer::Upload
{
    Machine machine;
    ProgressType type;
    const char *tag; // of the debug lines
    // The catalogue functions of the dialogue; `valid` only for a file the
    // projector is asked for after it arrived.
    const char *send;
    const char *write;
    const char *clear;
    const char *valid;
    // The key the replies to send and write name: a fixed text, or the
    // catalogue key of the function when null.
    const char *sendReply;
    const char *writeReply;
    QString (*localFile)();
    double bytesPerTick; // of the write wait
    // The signal to emit once a delete is confirmed, called through this member pointer.
    void (BlendFileTransfer::*emptied)(QString ip);
    // Messages (translated in this class's context).
    const char *unsupported;
    const char *refused;
    const char *notTaken;
    const char *cannotDelete;
    const char *notDeleted;
};

// The initialiser is positional and must follow the field order of Upload. With no `valid`
// function, this upload goes from the accepted send straight to the write wait, which is why the
// `notTaken` text can be empty: it is read in the UploadValid step alone.
const BlendFileTransfer::Upload BlendFileTransfer::kGainUpload = {
    GainUpload, UploadDbf, "DBF", "DBF Send", "DBF Write", "DBF Clear", nullptr, "DBF.SEND", "DBF.WRITE",
    &BlendFileTransfer::localGainFile, 63488.0, &BlendFileTransfer::gainEmpty,
    QT_TRANSLATE_NOOP("BlendFileTransfer", "This projector does not support upload DBF file"),
    QT_TRANSLATE_NOOP("BlendFileTransfer", "The projector refused the DBF (Gain) file."), "",
    QT_TRANSLATE_NOOP("BlendFileTransfer", "This projector cannot delete the DBF (Gain) file."),
    QT_TRANSLATE_NOOP("BlendFileTransfer", "The projector did not delete the DBF (Gain) file.")};

// The two null reply keys make replyKey() look up the catalogue keys of "BLB Send" and "BLB Write"
// instead of using fixed texts.
const BlendFileTransfer::Upload BlendFileTransfer::kBiasUpload = {
    BiasUpload, UploadBlb, "BLB", "BLB Send", "BLB Write", "BLB Clear", "BLB Valid", nullptr, nullptr,
    &BlendFileTransfer::localBiasFile, double(5017.6f), &BlendFileTransfer::biasEmpty,
    QT_TRANSLATE_NOOP("BlendFileTransfer", "This projector does not support upload DBD_BIAS file"),
    QT_TRANSLATE_NOOP("BlendFileTransfer", "The projector refused the DBF (Bias) file."),
    QT_TRANSLATE_NOOP("BlendFileTransfer", "The projector did not take the DBF (Bias) file."),
    QT_TRANSLATE_NOOP("BlendFileTransfer", "This projector cannot delete the DBF (Bias) file."),
    QT_TRANSLATE_NOOP("BlendFileTransfer", "The projector did not delete the DBF (Bias) file.")};

BlendFileTransfer::BlendFileTransfer(BlendTransferHost host, QObject *parent)
    : QObject(parent), mHost(std::move(host))
{
    connect(&mTftp, &QTftp::fileSent, this, &BlendFileTransfer::onSent);
    connect(&mTftp, &QTftp::fileReceived, this, &BlendFileTransfer::onReceived);
    connect(&mTftp, &QTftp::error, this, &BlendFileTransfer::onTftpError);
    // An upload gives the TFTP part the first half of the bar: 60 percent sent shows as 30, and
    // 100 as 49, leaving the rest for the projector's writing. A download uses the whole range.
    // With no transfer under way the signal is ignored.
    connect(&mTftp, &QTftp::progress, this, [this](int percent) {
        if (mType == UploadDbf || mType == UploadBlb)
            emit progress(qMin(49, percent / 2), tr("Transferring in progress..."));
        else if (mType != None)
            emit progress(percent, tr("Transferring in progress..."));
    });
    connect(&mWait, &WriteWait::ticked, this, [this](int percent, qint64 elapsed) {
        qDebug() << "mWaitDbfWriteLoop = " << mWait.loopsLeft() << ", percentProgress = " << percent
                 << ", elapsed time-2 = " << elapsed;
        emit progress(percent, tr("Please wait for writing."));
    });
    // Runs when the wait has used up its loops without a reply to the write command.
    // mWriteConfirmed stays false, so succeed() later reports success with the remark "write not
    // confirmed". The state moves on before the exit command is sent, because send() remembers the
    // state it was called in.
    connect(&mWait, &WriteWait::finished, this, [this] {
        // The projector never confirmed the write: the upload ends as usual.
        dropWriteLine();
        for (const Upload *upload : {&kGainUpload, &kBiasUpload}) {
            int &state = uploadState(*upload);
            if (state != UploadWrite)
                continue;
            if (mHost.log)
                mHost.log(QStringLiteral("write not confirmed <DBF>"));
            state = UploadSendExit;
            send(upload->machine, upload->send, QStringLiteral("0"), mLongWatchdog);
            return;
        }
    });
}

BlendFileTransfer::~BlendFileTransfer()
{
    mTftp.abort();
    mTftp.stopThread();
}

// Sets the target of the commands and transfers that follow. Call it while nothing is running:
// onReply() drops replies from any address other than mIP, so a changed address would leave a
// running dialogue without its answers.
void BlendFileTransfer::setProjector(const QString &ip, const QString &leading, int port)
{
    mIP = ip;
    mLeading = leading;
    mPort = port;
}

int BlendFileTransfer::stateOf(Machine machine) const
{
    // The order must match the numeric values of Machine, which is used as the index here and in
    // the tables of fail().
    const int states[] = {mDownloadDbf, mUploadDbf, mDownloadBlb, mUploadBlb};
    return states[machine];
}

bool BlendFileTransfer::busy() const
{
    // mType alone is not enough: a delete leaves it at None and shows up in the state variables
    // only.
    return mType != None || mDownloadDbf || mUploadDbf || mDownloadBlb || mUploadBlb;
}

void BlendFileTransfer::later(int ms, std::function<void()> action)
{
    // The run number is taken now and compared when the timer fires. A cancel, a reset or a new
    // start in between has raised mRun, and the action is then dropped. With `this` as the timer's
    // context, nothing fires after the object is gone.
    const quint64 run = mRun;
    QTimer::singleShot(ms, this, [this, run, action] {
        if (run == mRun)
            action();
    });
}

QString BlendFileTransfer::keyOf(const char *function) const
{
    // An empty result means there is no usable key; send() then refuses the command and names()
    // matches nothing.
    return mHost.key ? mHost.key(QLatin1String(function), mIP).trimmed() : QString();
}

bool BlendFileTransfer::names(const QString &sOP, const QString &text) const
{
    // The empty text has to be excluded because contains() is true for it, and a function without
    // a key would then accept whatever reply came in.
    return !text.isEmpty() && sOP.contains(text, Qt::CaseInsensitive);
}

void BlendFileTransfer::notice(const QString &text)
{
    if (mHost.notice)
        mHost.notice(text);
}

int BlendFileTransfer::gainClassArgument() const
{
    // Gives 2 for a panel 1920 wide, and 1 for other widths or when the host supplies no width
    // function.
    return mHost.panelWidth && mHost.panelWidth(mIP) == 1920 ? 2 : 1;
}

// Sends one command line and returns false when the address or the key is missing; true says that
// the line was handed over, not that it succeeded. Callers set the machine's state before calling,
// since the failure handler compares against the state seen here.
bool BlendFileTransfer::send(Machine machine, const char *function, const QString &argument, int watchdogMs)
{
    const QString key = keyOf(function);
    // With leading "*" and key "DBF.SEND", the argument "1" gives "*DBF.SEND = 1" and "?" gives
    // "*DBF.SEND ?".
    const QString line = argument == QLatin1String("?") ? mLeading + key + QStringLiteral(" ?")
                                                        : QStringLiteral("%1%2 = %3").arg(mLeading, key, argument);
    qDebug() << "[EdgeMainItem] Send TCP commands: IP = " << mIP << ", cmd = " << line;
    if (mIP.isEmpty() || key.isEmpty()) {
        reportError(tr("IP Empty") + QStringLiteral(" <EdgeBlendItem>"));
        return false;
    }
    // A command's failure counts only while its machine still waits where it
    // was sent (a write's time-out after the wait has moved on does not).
    const quint64 run = mRun;
    const int state = stateOf(machine);
    // The line is kept so that startWriteWait() can hold on to it. Replies are not tied to a run
    // as failures are; the state switches in the handlers decide whether a reply counts.
    mLastLine = MyTcpSocket::sendLine(
        this, mIP, mPort, line, watchdogMs,
        [this, machine](const QString &ip, const QString &reply) { onReply(machine, ip, reply); },
        [this, machine, run, state](int error, const QString &message) {
            if (run == mRun && state == stateOf(machine))
                onCommandEnded(machine, error, message);
        });
    return true;
}

// --- starting ---

void BlendFileTransfer::begin(ProgressType type)
{
    // A new run number cuts off delayed actions and command failures left from earlier work, and
    // the result flags are cleared so that nothing of the previous transfer colours this one's
    // ending.
    ++mRun;
    mCancelled = false;
    mType = type;
    mWriteConfirmed = false;
    mReceivedBad = false;
    mFailure.clear();
    mPendingSendReply.clear();
    emit started(type);
    emit progress(0, tr("Transferring in progress..."));
}

// Starts a gain download. False means that another job is running and nothing was started. Once
// begun it returns true even if the first command cannot be sent, and that failure arrives through
// finished(). The sequence is receive mode on, TFTP get, receive mode off, with onReply() and
// onReceived() taking the steps.
bool BlendFileTransfer::downloadGain(const QString &downloadToFile)
{
    if (busy())
        return false;
    mDownloadToFile = downloadToFile;
    begin(DownloadDbf);
    mDownloadDbf = DBF_RCV;
    // No exit command is asked for on failure, since no command went out and the projector is
    // still in its normal mode.
    if (!send(GainDownload, "DBF Receive", QString::number(gainClassArgument()), mLongWatchdog))
        fail(GainDownload, tr("This projector does not support download DBF file"), false);
    return true;
}

bool BlendFileTransfer::downloadBias(const QString &downloadToFile)
{
    if (busy())
        return false;
    mDownloadToFile = downloadToFile;
    begin(DownloadBlb);
    // Unlike the gain download, this one first asks whether the projector holds a bias file;
    // handleBiasDownload() requests receive mode after a non-zero answer.
    mDownloadBlb = BLB_VALID_Download;
    if (!send(BiasDownload, "BLB Valid", QStringLiteral("?"), mShortWatchdog))
        fail(BiasDownload, tr("This projector does not support download DBD_BIAS file"), false);
    return true;
}

bool BlendFileTransfer::uploadGain(const QString &path)
{
    if (busy())
        return false;
    // Begun before the file is examined, so a damaged file ends through fail() with the same
    // signals as any other failed upload.
    begin(UploadDbf);
    // Only a whole file goes out: header, size and both checksums.
    QFile file(path);
    const DbfFile::Check check =
        file.open(QIODevice::ReadOnly) ? DbfFile::check(file.readAll()) : DbfFile::Check{false, QStringLiteral("cannot be read"), 0, 0, 0};
    file.close();
    if (!check.ok) {
        fail(GainUpload, tr("The DBF file is damaged (%1).").arg(check.reason), false);
        return true;
    }
    startUpload(kGainUpload, path);
    return true;
}

bool BlendFileTransfer::uploadBias(const QString &path)
{
    if (busy())
        return false;
    qDebug() << "[EdgeMainItem] slotUploadDBFBiasFile";
    begin(UploadBlb);
    startUpload(kBiasUpload, path);
    return true;
}

void BlendFileTransfer::startUpload(const Upload &upload, const QString &path)
{
    // Shared start of both uploads: switches the projector to send mode, then begins the TFTP put
    // after a delay without waiting for the reply.
    uploadState(upload) = UploadSend;
    if (!send(upload.machine, upload.send, QStringLiteral("1"), mLongWatchdog)) {
        fail(upload.machine, tr(upload.unsupported), false);
        return;
    }
    // A refusal that arrives during the delay ends in fail(), whose reset() raises mRun, and the
    // put is then not started. The captured `upload` refers to one of the two static rows, so it
    // is still valid when the timer fires.
    later(mPutDelay, [this, &upload, path] {
        uploadState(upload) = UploadPutFile;
        mTftp.startPut(path, mIP);
    });
}

bool BlendFileTransfer::deleteGain()
{
    // The class argument is the same one that the gain download sends.
    return deleteFile(kGainUpload, QString::number(gainClassArgument()));
}

bool BlendFileTransfer::deleteBias()
{
    return deleteFile(kBiasUpload, QStringLiteral("1"));
}

bool BlendFileTransfer::deleteFile(const Upload &upload, const QString &argument)
{
    if (busy())
        return false;
    // begin() is not called, so mType stays None and neither started() nor a progress value is
    // emitted. The outcome comes through finished(), for which fail() derives the type from the
    // machine.
    ++mRun;
    uploadState(upload) = UploadDelete;
    if (!send(upload.machine, upload.clear, argument, mShortWatchdog))
        fail(upload.machine, tr(upload.cannotDelete), false);
    return true;
}

// --- replies ---

void BlendFileTransfer::recordReply(const QString &ip, const QString &sOP, const QString &value, bool hasValue)
{
    if (!hasValue || !mHost.recordValue)
        return;
    QString key;
    bool record = false;
    // "OP DBF.SEND" and "nack DBF.SEND" both record under "DBF.SEND", whatever the leading is. An
    // "ack" depends on the leading, as below.
    if (sOP.startsWith(QLatin1String("OP "), Qt::CaseInsensitive)) {
        key = sOP.mid(3);
        record = true;
    } else if (sOP.startsWith(QLatin1String("nack "), Qt::CaseInsensitive)) {
        key = sOP.mid(5);
        record = true;
    } else if (sOP.startsWith(QLatin1String("ack "), Qt::CaseInsensitive)) {
        key = sOP.mid(4);
        // With leading "&12." the address is "12", so "ack 12.DBF.SEND" is recorded under
        // "DBF.SEND". A key that does not begin with the address is recorded unchanged.
        if (mLeading.startsWith(QLatin1Char('&'))) {
            // "&ADDRESS." leadings: the key follows the address.
            const QString address = mLeading.mid(1).chopped(mLeading.endsWith(QLatin1Char('.')) ? 1 : 0);
            if (key.startsWith(address + QLatin1Char('.')))
                key = key.mid(address.size() + 1);
            record = true;
        } else {
            // With any other leading than "*", an "ack" is not recorded.
            record = mLeading == QLatin1String("*");
        }
    }
    if (record && !key.isEmpty())
        mHost.recordValue(ip, key, value);
}

// Entry point for replies to all commands. `machine` is not used: the reply is offered to every
// handler in turn, and one whose state is idle ignores it.
void BlendFileTransfer::onReply(Machine machine, const QString &ip, const QString &reply)
{
    Q_UNUSED(machine)
    qDebug() << "[EdgeMainItem]  slotCmdResult: IP = " << ip << ", sResult = " << reply
             << ", mUploadDbfState = " << mUploadDbf << ", mDownloadDbfState = " << mDownloadDbf
             << ", mDownloadBlbState = " << mDownloadBlb << ", mUploadBlbState = " << mUploadBlb;
    if (ip != mIP)
        return;
    // "ack DBF.SEND = 1" splits into the operation "ack DBF.SEND" and the value "1"; text after a
    // second "=" is dropped.
    const QStringList parts = reply.split(QLatin1Char('='));
    const QString sOP = parts.value(0).simplified();
    const bool hasValue = parts.size() > 1;
    const QString value = hasValue ? parts.at(1).simplified() : QString();
    // Must come before the handlers: the validity steps read the answer through mHost.value, not
    // from this reply.
    recordReply(ip, sOP, value, hasValue);
    handleGainDownload(sOP);
    handleUpload(kGainUpload, sOP, value);
    handleBiasDownload(sOP);
    handleUpload(kBiasUpload, sOP, value);
}

void BlendFileTransfer::handleGainDownload(const QString &sOP)
{
    switch (mDownloadDbf) {
    case DBF_RCV:
        if (names(sOP, QStringLiteral("DBF.RCV"))) {
            qDebug() << "<DBF_RCV>" << "<DBF_GetFile.Start>";
            // The state changes before the transfer starts, because onReceived() and onTftpError()
            // recognise the download by DBF_GetFile.
            mDownloadDbf = DBF_GetFile;
            mTftp.startGet(QStringLiteral("DBF.txt"), mIP, kGainBlocks);
        } else {
            qDebug() << "<DBF_RCV> Skip: sOP = " << sOP;
            fail(GainDownload, tr("This projector does not support download DBF file"), false);
        }
        break;
    case DBF_RcvExit:
        // Here the operation is not compared, so whichever reply comes next ends the download. A
        // cancel takes precedence over a damaged file, and both over success.
        qDebug() << "<DBF_RcvExit>";
        if (mCancelled)
            fail(GainDownload, tr("User Abort"), false);
        else if (mReceivedBad)
            fail(GainDownload, mFailure, false);
        else
            succeed(GainDownload, tr("Finish reading."));
        break;
    default:
        break;
    }
}

int &BlendFileTransfer::uploadState(const Upload &upload)
{
    // Returns a reference, so an assignment through it changes the member itself.
    return upload.machine == GainUpload ? mUploadDbf : mUploadBlb;
}

QString BlendFileTransfer::replyKey(const char *fixed, const char *function) const
{
    // A fixed text wins; without one the catalogue key of the function is expected in the reply.
    return fixed ? QLatin1String(fixed) : keyOf(function);
}

void BlendFileTransfer::handleUpload(const Upload &upload, const QString &sOP, const QString &value)
{
    // Being a reference, `state` also shows the 0 that fail() and succeed() write through reset();
    // do not rely on its earlier value after calling them.
    int &state = uploadState(upload);
    // "<DBF_Send>", "<BLB_Write>", ...
    const auto step = [&upload](const char *name) {
        return QStringLiteral("<%1_%2>").arg(QLatin1String(upload.tag), QLatin1String(name));
    };
    switch (state) {
    case UploadPutFile:
        // The projector answers its send mode once the file is in: kept until
        // the transfer has ended on this side too.
        if (names(sOP, replyKey(upload.sendReply, upload.send)))
            mPendingSendReply = sOP + QStringLiteral(" = ") + value;
        break;
    // Reached by a live reply, or by onSent() replaying one that came in while the file was still
    // being sent.
    case UploadSend: {
        const QString chk = replyKey(upload.sendReply, upload.send);
        if (!names(sOP, chk)) {
            qDebug().noquote() << step("Send") << "Skip : sOP = " << sOP << ", chkCmd = " << chk;
            fail(upload.machine, tr(upload.unsupported), false);
        } else if (value.contains(QLatin1String("NA")) || sOP.startsWith(QLatin1String("nack"), Qt::CaseInsensitive)) {
            // A reply to the right key can still be a refusal, marked by "NA" in the value or a
            // leading "nack". The projector is told to leave send mode, and the progress closes
            // 3000 ms later rather than at once.
            qDebug().noquote() << step("Send") << "&&&*** ERR" << upload.tag << "Sned.";
            emit progress(100, tr("Programming Eror."));
            fail(upload.machine, tr(upload.refused), true, 3000);
        } else {
            qDebug().noquote() << step("Send");
            emit progress(50, tr("Please wait for writing."));
            if (upload.valid) {
                // Whether the projector holds the file it took.
                state = UploadValid;
                send(upload.machine, upload.valid, QStringLiteral("?"), mShortWatchdog);
            } else {
                startWriteWait(upload);
            }
        }
        break;
    }
    case UploadValid: {
        const QString chk = keyOf(upload.valid);
        // Replies about other keys are passed over here, and the upload keeps waiting for its
        // validity answer. In UploadSend a foreign reply ends the upload instead.
        if (!names(sOP, chk)) {
            qDebug().noquote() << step("VALID") << "Skip : sOP = " << sOP << ", chkCmd = " << chk;
            break;
        }
        // Zero stands for "not taken", and storedValue() also gives zero when no number was
        // recorded.
        if (storedValue(QLatin1String(upload.valid)) != 0) {
            startWriteWait(upload);
        } else {
            qDebug() << "&&&*** ERR" << upload.tag << "Valid.";
            emit progress(100, tr("Programming Eror."));
            fail(upload.machine, tr(upload.notTaken), true, 3000);
        }
        break;
    }
    case UploadWrite:
        if (names(sOP, replyKey(upload.writeReply, upload.write))) {
            qDebug().noquote() << step("Write");
            // Stopped first, so that the wait's own ending cannot send a second exit command.
            mWait.stop();
            mWriteConfirmed = true;
            state = UploadSendExit;
            send(upload.machine, upload.send, QStringLiteral("0"), mLongWatchdog);
        } else {
            qDebug().noquote() << step("Write") << "Skip";
        }
        break;
    case UploadSendExit:
        // A late answer to the write command can still arrive in this state; for the gain file it
        // names "DBF.WRITE", not "DBF.SEND", and is skipped. After a cancel, the exit's answer
        // finishes the upload as aborted.
        if (names(sOP, replyKey(upload.sendReply, upload.send))) {
            qDebug().noquote() << step("SendExit");
            if (mCancelled)
                fail(upload.machine, tr("User Abort"), false);
            else
                succeed(upload.machine, tr("Finish writing."));
        } else {
            qDebug().noquote() << step("SendExit") << "Skip";
        }
        break;
    case UploadDelete: {
        const QString chk = keyOf(upload.clear);
        // Only the clear key's answer with a value counts as done.
        if (names(sOP, chk) && !sOP.startsWith(QLatin1String("nack"), Qt::CaseInsensitive)
            && !value.contains(QLatin1String("NA"))) {
            qDebug().noquote() << step("Delete");
            // Cleared before the signals go out, so that busy() is already false for a slot that
            // starts the next job. The local copy is emptied too, which keeps the PC in step with
            // the projector.
            state = 0;
            FileUtil::emptyFile(upload.localFile());
            emit(this->*upload.emptied)(mIP);
            emit finished(upload.type, true, QString());
        } else {
            qDebug().noquote() << step("Delete") << "Skip : sOP = " << sOP << ", chkCmd = " << chk;
            fail(upload.machine, tr(upload.notDeleted), false);
        }
        break;
    }
    default:
        break;
    }
}

int BlendFileTransfer::storedValue(const QString &function) const
{
    const QString text = mHost.value ? mHost.value(mIP, function) : QString();
    bool ok = false;
    // Only the first word counts: "1 0" gives 1. Empty or non-numeric text gives 0, the same as a
    // projector that reports no file.
    const int n = text.split(QLatin1Char(' ')).value(0).toInt(&ok);
    qDebug() << "Get BLB Valid: " << text << ", ok = " << ok << ", value = " << n;
    return ok ? n : 0;
}

void BlendFileTransfer::handleBiasDownload(const QString &sOP)
{
    switch (mDownloadBlb) {
    case BLB_VALID_Download: {
        const QString chk = keyOf("BLB Valid");
        if (!names(sOP, chk)) {
            qDebug() << "<Download.BLB_VALID> Skip : sOP = " << sOP << ", chkCmd = " << chk;
            break;
        }
        if (storedValue(QStringLiteral("BLB Valid")) != 0) {
            // The projector holds a file, so receive mode is requested; the transfer itself waits
            // for the reply in BLB_RCV.
            mDownloadBlb = BLB_RCV;
            send(BiasDownload, "BLB Receive", QStringLiteral("1"), mLongWatchdog);
            break;
        }
        qDebug() << "&&&*** ERR BLB Valid (Download).";
        // The progress is closed before the question is put. Answering no leaves the PC's files as
        // they are.
        emit closeProgress(0);
        if (mHost.question
            && mHost.question(tr("The Blend Bias file is empty.\nDo you want to clear Blend Bias data in PC ?"))) {
            if (!mDownloadToFile.isEmpty())
                FileUtil::emptyFile(mDownloadToFile);
            FileUtil::emptyFile(localBiasFile());
            emit biasEmpty(mIP);
        }
        // Receive mode was not entered on this path, yet the dialogue still leaves through the
        // exit command. Its reply leads to succeed(), so an empty projector counts as a completed
        // download.
        mDownloadBlb = BLB_RcvExit;
        send(BiasDownload, "BLB Receive", QStringLiteral("0"), mLongWatchdog);
        break;
    }
    case BLB_RCV:
        if (names(sOP, QStringLiteral("BLB.RCV"))) {
            qDebug() << "<BLB_RCV>" << "<BLB_GetFile.Start>";
            // As with the gain file, the state must be in place before the get starts, or the
            // received file would not be recognised.
            mDownloadBlb = BLB_GetFile;
            mTftp.startGet(QStringLiteral("DbD_Bias.png"), mIP, kBiasBlocks);
        } else {
            qDebug() << "<BLB_RCV> Skip: sOP = " << sOP;
            fail(BiasDownload, tr("This projector does not support download DBD_BIAS file"), false);
        }
        break;
    case BLB_RcvExit:
        // As in the gain download, the next reply of any kind ends the dialogue.
        qDebug() << "<BLB_RcvExit>";
        if (mCancelled)
            fail(BiasDownload, tr("User Abort"), false);
        else
            succeed(BiasDownload, tr("Finish reading."));
        break;
    default:
        break;
    }
}

// --- write wait ---

void BlendFileTransfer::dropWriteLine()
{
    if (!mWriteLine)
        return;
    // deleteLater() takes effect in the event loop, so the line is disconnected first to keep a
    // reply or time-out from arriving in between. The check above makes a repeated call harmless.
    mWriteLine->disconnect(this);
    mWriteLine->deleteLater();
    mWriteLine.clear();
}

void BlendFileTransfer::startWriteWait(const Upload &upload)
{
    // The size is that of the PC's local copy, whatever path the upload was started with.
    const qint64 size = QFileInfo(upload.localFile()).size();
    const int loops = WriteWait::loops(size, upload.bytesPerTick);
    // For example, 10 loops at a tick of 1500 ms give a target of 15000 ms and a line watchdog of
    // 15000 + max(3000, 2000) = 18000 ms. At a tick of 500 ms the 2000 ms minimum applies.
    const int target = loops * mWait.tick();
    qDebug() << "elapsed time-1 = 0, file size = " << size;
    qDebug() << "mWaitDbfWriteLoop = " << loops << ", targetEls = " << target;
    // The write wait decides when a silent projector has had its time; the
    // line's own watchdog comes well after it (else, on a busy machine, it
    // could come first and send the write command a second time while the
    // projector writes), and the line is dropped when the wait runs out.
    const int watchdog = target + qMax(2 * mWait.tick(), 2000);
    // Set before sending, so that the failure handler made in send() records UploadWrite as its
    // state.
    uploadState(upload) = UploadWrite;
    send(upload.machine, upload.write, QStringLiteral("1"), watchdog);
    // Taken at once, because the next send() replaces mLastLine.
    mWriteLine = mLastLine;
    mWait.start(loops);
}

// --- TFTP ---

void BlendFileTransfer::onSent(const QString &file)
{
    // cancel() has already moved the upload to its exit step, so a completion still on its way
    // must not restart the dialogue.
    if (mCancelled)
        return;
    qDebug() << "TFTP send completed: file = " << file << ", mProjIP = " << mIP << ", mUploadDbfState = " << mUploadDbf
             << ", mUploadBlbState = " << mUploadBlb;
    const QString pending = mPendingSendReply;
    mPendingSendReply.clear();
    for (const Upload *upload : {&kGainUpload, &kBiasUpload}) {
        int &state = uploadState(*upload);
        if (state != UploadPutFile)
            continue;
        // Back to UploadSend, where the reply to the send command is acted on. If that reply came
        // during the transfer it is replayed now; "ack DBF.SEND = 1" splits again into operation
        // and value. Otherwise the upload waits for it.
        state = UploadSend;
        if (!pending.isEmpty())
            handleUpload(*upload, pending.section(QLatin1Char('='), 0, 0).simplified(),
                         pending.section(QLatin1Char('='), 1).simplified());
        return;
    }
}

void BlendFileTransfer::onReceived(const QString &file)
{
    qDebug() << "[EdgeMainItem] TFTP received = " << file;
    // After a cancel the state is already DBF_RcvExit, so a file that still arrives matches
    // neither branch.
    if (mDownloadDbf == DBF_GetFile) {
        QFile in(file);
        const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        in.close();
        const DbfFile::Check check = DbfFile::check(bytes);
        // Both copies are made only after the check has passed, so a bad download cannot replace a
        // good local file. The extra target is optional and may be empty.
        if (check.ok) {
            if (!mDownloadToFile.isEmpty())
                FileUtil::copyFileStamped(file, mDownloadToFile);
            FileUtil::copyFileStamped(file, localGainFile());
            emit gainReceived(mIP, file);
        } else if (bytes.isEmpty()) {
            // The projector holds no gain file.
            emit closeProgress(0);
            if (mHost.question
                && mHost.question(tr("The Blend Gain content is empty.\nDo you want to clear Blend Gain data in PC ?"))) {
                if (!mDownloadToFile.isEmpty())
                    FileUtil::emptyFile(mDownloadToFile);
                FileUtil::emptyFile(localGainFile());
                emit gainEmpty(mIP);
            }
        } else {
            // A damaged file is kept as it came ("DBF.txt", which save as
            // still writes); nothing else takes it over.
            mReceivedBad = true;
            // Kept until the projector has answered the exit command; handleGainDownload() then
            // passes this text to fail().
            mFailure = tr("The DBF file received from the projector is damaged (%1).").arg(check.reason);
        }
        // Good, empty and damaged files all leave this way, because the projector has to be taken
        // out of receive mode in each case.
        mDownloadDbf = DBF_RcvExit;
        send(GainDownload, "DBF Receive", QStringLiteral("0"), mLongWatchdog);
    }
    if (mDownloadBlb == BLB_GetFile) {
        const qint64 size = QFileInfo(file).size();
        qDebug() << "<BLB_GetFile.1>" << "file size = " << size;
        // An empty file brings a notice and leaves the existing copies untouched, but
        // biasReceived() is emitted all the same. The dialogue then goes on to its exit command.
        if (size == 0) {
            notice(tr("The Blend Bias file is empty."));
        } else {
            if (!mDownloadToFile.isEmpty())
                FileUtil::copyFileStamped(file, mDownloadToFile);
            FileUtil::copyFileStamped(file, localBiasFile());
        }
        emit biasReceived(mIP, file);
        mDownloadBlb = BLB_RcvExit;
        send(BiasDownload, "BLB Receive", QStringLiteral("0"), mLongWatchdog);
    }
}

void BlendFileTransfer::onTftpError(int err)
{
    qDebug() << "[EdgeMainItem] qftp err = " << err;
    // cancel() sets the flag before it aborts the transfer, so an error caused by that abort is
    // dropped here.
    if (err == 0 || mCancelled)
        return;
    static const char *const texts[] = {"", "Operation timed out",
                                        "Failed to bind socket\nMaybe it's already bound or you need root privileges",
                                        "File Error", "Network Error", "User Abort", "Command Error"};
    // Codes 1 to 6 pick their own text; a negative code or one above 6 becomes the plain "Error".
    const QString text = err > 0 && err < 7 ? tr(texts[err]) : tr("Error");
    const QString message = tr("QTftp error: ") + text;
    Machine machine;
    // An error belongs to the machine that is in its file phase; with none there, it is ignored.
    // The upload tests need DBF_PutFile and BLB_PutFile to equal UploadPutFile, the value
    // startUpload() sets.
    if (mDownloadDbf == DBF_GetFile)
        machine = GainDownload;
    else if (mUploadDbf == DBF_PutFile)
        machine = GainUpload;
    else if (mDownloadBlb == BLB_GetFile)
        machine = BiasDownload;
    else if (mUploadBlb == BLB_PutFile)
        machine = BiasUpload;
    else
        return;
    reportError(text + QStringLiteral(" <DBF>"));
    // The mode command had been sent before the transfer, so the projector is also told to leave
    // that mode.
    fail(machine, message, true);
}

// --- endings ---

void BlendFileTransfer::onCommandEnded(Machine machine, int error, const QString &message)
{
    // Codes up to 900 change nothing here; above that, 999 is reported as a time-out and the rest
    // as "Others".
    if (error <= 900)
        return;
    qDebug().noquote() << QStringLiteral("(1/1)Err:%1 Msg:%2").arg(error).arg(message);
    reportError((error == 999 ? tr("Command Timeout") : tr("Others")) + QStringLiteral(" <EdgeBlendItem>"));
    // An exit command sent by fail() runs with its machine already idle. Its failure is logged
    // above and goes no further, which prevents a second finished().
    if (stateOf(machine) == 0)
        return;
    // When the exit command of a cancel goes unanswered, the transfer still ends as a user abort.
    if (mCancelled) {
        fail(machine, tr("User Abort"), false);
        return;
    }
    // An exit command that went unanswered: nothing more to take back.
    const bool inExit = (machine == GainDownload && mDownloadDbf == DBF_RcvExit)
                        || (machine == GainUpload && mUploadDbf == DBF_SendExit)
                        || (machine == BiasDownload && mDownloadBlb == BLB_RcvExit)
                        || (machine == BiasUpload && mUploadBlb == BLB_SendExit);
    fail(machine, tr("The projector did not answer (%1).").arg(message.simplified()), !inExit);
}

void BlendFileTransfer::succeed(Machine machine, const QString &text)
{
    // Read before reset(), which sets mType back to None. The reset in turn comes before
    // finished(), so a slot may start the next transfer at once.
    const int type = mType;
    emit progress(100, text);
    reset(machine);
    emit closeProgress(0);
    emit finished(type, true, mWriteConfirmed || type == DownloadDbf || type == DownloadBlb
                                  ? QString()
                                  : QStringLiteral("write not confirmed"));
}

void BlendFileTransfer::fail(Machine machine, const QString &message, bool sendExit, int closeAfterMs)
{
    static const int types[] = {DownloadDbf, UploadDbf, DownloadBlb, UploadBlb};
    // A delete has no mType, so its type comes from the table, indexed by machine.
    const int type = mType != None ? int(mType) : types[machine];
    mTftp.abort();
    // The machine is made idle before the exit command goes out, so that the answer finds no state
    // to act on and a failure of that command is not handled as another failed transfer.
    reset(machine);
    if (sendExit) {
        // Take the projector out of its send or receive mode; its answer
        // reaches no machine any more.
        static const char *const exits[] = {"DBF Receive", "DBF Send", "BLB Receive", "BLB Send"};
        send(machine, exits[machine], QStringLiteral("0"), mLongWatchdog);
    }
    emit closeProgress(closeAfterMs);
    // A user abort brings no notice. The comparison is between translated texts, so callers must
    // pass tr("User Abort") exactly.
    if (!message.isEmpty() && message != tr("User Abort"))
        notice(message);
    if (mHost.log)
        mHost.log(QStringLiteral("#") + message + QStringLiteral(" <DBF>"));
    emit finished(type, false, message);
}

void BlendFileTransfer::reset(Machine machine)
{
    // Voids a put still waiting in later() and the failure handlers of commands already sent. The
    // flags mWriteConfirmed and mCancelled are left alone; succeed() still reads the first of them
    // after this call.
    ++mRun;
    mWait.stop();
    dropWriteLine();
    switch (machine) {
    case GainDownload:
        mDownloadDbf = 0;
        break;
    case GainUpload:
        mUploadDbf = 0;
        break;
    case BiasDownload:
        mDownloadBlb = 0;
        break;
    case BiasUpload:
        mUploadBlb = 0;
        break;
    }
    mType = None;
    mPendingSendReply.clear();
}

void BlendFileTransfer::reportError(const QString &text)
{
    // Closes the progress and writes to the log, but changes no state; ending the machine is left
    // to the caller.
    emit closeProgress(0);
    if (mHost.log)
        mHost.log(text);
}

void BlendFileTransfer::cancel()
{
    ++mRun; // a put still to come does not start
    // Set before the abort below, because onTftpError() and onSent() test it.
    mCancelled = true;
    mTftp.abort();
    mWait.stop();
    switch (mType) {
    case DownloadDbf:
        // The exit command is already out, so cancelling now stops waiting for its answer and
        // frees the machine at once, without emitting finished().
        if (mDownloadDbf == DBF_RcvExit) {
            reset(GainDownload);
        } else {
            // The cancel is completed by the reply to this command, or by its time-out; both find
            // mCancelled set and end in fail() with "User Abort".
            mDownloadDbf = DBF_RcvExit;
            send(GainDownload, "DBF Receive", QStringLiteral("0"), mLongWatchdog);
        }
        break;
    case DownloadBlb:
        if (mDownloadBlb == BLB_RcvExit) {
            reset(BiasDownload);
        } else {
            mDownloadBlb = BLB_RcvExit;
            send(BiasDownload, "BLB Receive", QStringLiteral("0"), mLongWatchdog);
        }
        break;
    case UploadDbf:
    case UploadBlb: {
        // One path serves both uploads, whichever step they are in: during the put, the validity
        // question or the write wait, the next thing sent is the exit from send mode.
        const Upload &upload = mType == UploadDbf ? kGainUpload : kBiasUpload;
        int &state = uploadState(upload);
        if (state == UploadSendExit) {
            reset(upload.machine);
        } else {
            state = UploadSendExit;
            send(upload.machine, upload.send, QStringLiteral("0"), mLongWatchdog);
        }
        break;
    }
    default:
        break;
    }
}
