/*
 * Drives a logo upload to a projector as a state machine: a step sets the state that awaits its
 * reply, sends one command, and onReply chooses the next step. A chip name containing "472" takes
 * the route through the active warp, DBF send and a timed wait; other chips use the logo send,
 * play and write commands. In both, the file itself goes over TFTP in between. mRun invalidates
 * delayed actions and mBatch invalidates replies, so leftovers of an ended run cannot move a new
 * one. setTarget must come before start, and the outcome arrives through finished.
 */
#include "logo/LogoUpload.h"

#include "link/MyTcpSocket.h"
#include "link/ProjectorReply.h"
#include "link/WriteWait.h"
#include "logo/LogoFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QTime>

namespace {
// These are lookup names for the host's commandKey and queryLine. The key that comes back, not the
// name, goes into the line sent to the projector.
const char NetMode[] = "privateNetMode";
const char IpAddress[] = "lineeditIpAddress";
const char LogoWrite[] = "privateCustomLogoWrite";
const char LogoSend[] = "privateCustomLogoSend";
const char LogoPlay[] = "privateCustomLogoPlay";
const char ActiveWarp[] = "comboboxActiveWarp";
const char DbfSend[] = "privateDBFSend";
const char WarpWrite[] = "privateCustomWarpWrite";

} // namespace

LogoUpload::LogoUpload(LogoUploadHost host, QObject *parent) : QObject(parent), mHost(std::move(host))
{
    connect(&mTftp, &QTftp::fileSent, this, &LogoUpload::onFileSent);
    connect(&mTftp, &QTftp::error, this, &LogoUpload::onTftpError);
    connect(&mTftp, &QTftp::progress, this, [this](int v) {
        // Transfer progress that arrives in another state, Idle among them, is dropped, so a late
        // signal cannot move the bar after a run has ended.
        if (mState == FileInTransfer || mState == DbfFileInTransfer || mState == WarpWriteRequested
            || mState == ProjectorWriting)
            emit progress(transferProgress(v), QCoreApplication::translate("OthersWidget", "Transferring in progress..."));
    });
    connect(&mWait, &WriteWait::ticked, this, [this](int percent, qint64 elapsed) {
        emit progress(percent, QCoreApplication::translate("OthersWidget", "Please wait for writing."));
        qDebug() << "mWaitLogoWriteLoop = " << mWait.loopsLeft() << ", elapsed time-2 = " << elapsed;
    });
    // The end of the timed wait, not a reply, leads out of ProjectorWriting: the DBF send mode is
    // switched off next.
    connect(&mWait, &WriteWait::finished, this, [this] {
        setState(DbfOffRequested);
        sendStep(DbfSend, 0);
    });
}

// The running transfer is aborted before its thread is stopped.
LogoUpload::~LogoUpload()
{
    mTftp.abort();
    mTftp.stopThread();
}

// Call this before start(), which refuses an empty address. Replies are compared with mProjIP, so
// changing the address during a run would make the answers from the earlier projector be ignored.
void LogoUpload::setTarget(const QString &ip, int port, int ordinaryTimeoutMs)
{
    mProjIP = ip;
    mPort = port;
    mOrdinaryTimeout = ordinaryTimeoutMs;
}

int LogoUpload::writeWaitLoops(qint64 fileSize)
{
    return WriteWait::loops(fileSize, 6144.0);
}

int LogoUpload::writeWaitProgress(qint64 elapsedMs, int tickMs, int loops)
{
    return WriteWait::progress(elapsedMs, tickMs, loops);
}

QString LogoUpload::tftpErrorText(int err)
{
    switch (err) {
    case 1:
        return QCoreApplication::translate("OthersWidget", "Operation timed out");
    case 2:
        return QCoreApplication::translate("OthersWidget", "Failed to bind socket\nMaybe it's already bound or you need root privileges");
    case 3:
        return QCoreApplication::translate("OthersWidget", "File Error");
    case 4:
        return QCoreApplication::translate("OthersWidget", "Network Error");
    case 5:
        return QCoreApplication::translate("OthersWidget", "User Abort");
    case 6:
        return QCoreApplication::translate("OthersWidget", "Command Error");
    default:
        return QCoreApplication::translate("OthersWidget", "Error");
    }
}

QString LogoUpload::tftpAdvice(int err)
{
    switch (err) {
    case 1:
        return QCoreApplication::translate("OthersWidget", "The projector did not take the file in time. Check the network connection to the projector, then write the logo again.");
    case 2:
        return QCoreApplication::translate("OthersWidget", "Close the program that uses the file transfer port, then write the logo again.");
    case 3:
        return QCoreApplication::translate("OthersWidget", "The logo file could not be read. Open the logo again, then write it to the projector.");
    case 4:
        return QCoreApplication::translate("OthersWidget", "Check the network connection to the projector, then write the logo again.");
    case 5:
        // With an empty advice, abort() leaves the last line of its message out.
        return QString();
    case 6:
        return QCoreApplication::translate("OthersWidget", "The projector refused the file. Open a logo the projector takes (a bitmap of its native resolution), then write it again.");
    default:
        return QCoreApplication::translate("OthersWidget", "Write the logo again; if it fails again, switch the projector off and on.");
    }
}

QString LogoUpload::stepFunction(const char *objectName)
{
    static const QHash<QByteArray, const char *> names = {
        {NetMode, "Network Mode"},       {IpAddress, "Network IP Address"}, {LogoWrite, "Custom Logo Write"},
        {LogoSend, "Custom Logo Send"},  {LogoPlay, "Custom Logo Play"},    {ActiveWarp, "Active Warp"},
        {DbfSend, "DBF Send"},           {WarpWrite, "Custom Warp Write"}};
    // A name that is not in the table is returned as it is, so a message still names the step.
    return QLatin1String(names.value(QByteArray(objectName), objectName));
}

void LogoUpload::log(const QString &line)
{
    qDebug().noquote() << line;
    if (mHost.logLine)
        mHost.logLine(line);
}

void LogoUpload::setState(int s)
{
    mState = s;
    qDebug() << "#### mUploadLogoState = " << s;
}

// Runs the action after ms milliseconds unless the run has ended by then: abort() and finishOk()
// raise mRun, and the number captured here no longer matches. The timer is bound to this object,
// so nothing fires after its destruction.
void LogoUpload::later(int ms, std::function<void()> action)
{
    const quint64 run = mRun;
    QTimer::singleShot(ms, this, [this, run, action] {
        if (run == mRun)
            action();
    });
}

QString LogoUpload::stepKeyUpper(const char *objectName) const
{
    return mHost.commandKey ? mHost.commandKey(QLatin1String(objectName), mProjIP).toUpper() : QString();
}

// Remembers the step for the message shown when no answer comes, and takes a new batch number.
// Both callbacks carry that number, so anything still arriving for the command before is
// recognised as stale.
void LogoUpload::send(const QString &objectName, const QString &line, bool longTimeout)
{
    mStep = objectName.toLatin1();
    const quint64 batch = ++mBatch;
    MyTcpSocket::sendLine(
        this, mProjIP, mPort, line, longTimeout ? LongTimeoutMs : mOrdinaryTimeout,
        [this, batch](const QString &ip, const QString &result) { onReply(batch, ip, result); },
        [this, batch](int error, const QString &message) { onBatchEnded(batch, error, message); });
}

// Looks up the projector's key for the step and sends, for a key "a.b" and the value 6, the line
// "op a.b = 6". A missing key aborts the run with a message and returns false; the state is then
// Idle, so callers in the reply handler need no handling of their own.
bool LogoUpload::sendStep(const char *objectName, int value, bool longTimeout)
{
    const QString key = mHost.commandKey ? mHost.commandKey(QLatin1String(objectName), mProjIP) : QString();
    if (key.isEmpty()) {
        abort(QCoreApplication::translate("OthersWidget", "The projector's command file has no \"%1\" command, which the logo upload needs.").arg(stepFunction(objectName)),
              QCoreApplication::translate("OthersWidget", "Update the command files (Config, OTA), or write the logo with a tool of the projector's maker."));
        return false;
    }
    send(QLatin1String(objectName), QStringLiteral("op %1 = %2").arg(key).arg(value), longTimeout);
    return true;
}

// Begins a run only from Idle and with a target set; otherwise it returns false and changes
// nothing. When the host knows a net mode command, that is sent first and the address query
// follows its reply; without one the query is sent at once.
bool LogoUpload::start()
{
    if (mState != Idle || mProjIP.isEmpty())
        return false;
    ++mRun;
    mCancelled = false;
    mSendModeOn = mDbfOn = mWarpChanged = mNotSupported = false;
    mLogoSlot = 1;
    const bool hasNetMode = mHost.commandKey && !mHost.commandKey(QLatin1String(NetMode), mProjIP).isEmpty();
    if (hasNetMode) {
        setState(NetModeRequested);
        emit progress(0, QCoreApplication::translate("OthersWidget", "Start programing"));
        sendStep(NetMode, 1, false);
    } else {
        setState(AddressRequested);
        emit progress(10, QCoreApplication::translate("OthersWidget", "Start programing"));
        const QString line = mHost.queryLine ? mHost.queryLine(QLatin1String(IpAddress), mProjIP) : QString();
        if (line.isEmpty()) {
            abort(QCoreApplication::translate("OthersWidget", "The projector's command file has no \"%1\" query, so the address for the upload is unknown.").arg(stepFunction(IpAddress)),
                  QCoreApplication::translate("OthersWidget", "Update the command files (Config, OTA), then write the logo again."), false);
            // True although the run is already over: it did begin, and its failure has been
            // reported through finished().
            return true;
        }
        send(QLatin1String(IpAddress), line, false);
    }
    return true;
}

// A cancel while Idle only marks the object cancelled and stops the transfer; during a run it also
// goes through abort(), which sends the exit commands and reports the failure. Repeated calls
// after that return at once.
void LogoUpload::cancel()
{
    if (mState == Idle && mCancelled)
        return;
    const bool wasActive = mState != Idle;
    mCancelled = true;
    mTftp.abort();
    if (wasActive)
        abort(tftpErrorText(QTftp::StoppedError), QString(), true);
}

// Ends a run from whatever step it is in. Raising mRun drops the delayed actions, and the state
// becomes Idle before the exit commands go out, so their replies and timeouts are ignored by
// onReply and onBatchEnded. finished(false) is emitted only if a run was active and there is a
// message, so a second abort reports nothing.
void LogoUpload::abort(const QString &message, const QString &todo, bool sendExit)
{
    const bool wasActive = mState != Idle;
    ++mRun;
    mWait.stop();
    mCancelled = true;
    mTftp.abort();
    setState(Idle);
    if (sendExit) {
        // The projector must not stay in a send mode or on the logo's warp memory.
        if (mSendModeOn && !stepKeyUpper(LogoSend).isEmpty())
            send(QLatin1String(LogoSend),
                 QStringLiteral("op %1 = 0").arg(mHost.commandKey(QLatin1String(LogoSend), mProjIP)), true);
        if (mDbfOn && !stepKeyUpper(DbfSend).isEmpty())
            send(QLatin1String(DbfSend),
                 QStringLiteral("op %1 = 0").arg(mHost.commandKey(QLatin1String(DbfSend), mProjIP)), true);
        if (mWarpChanged && !stepKeyUpper(ActiveWarp).isEmpty())
            send(QLatin1String(ActiveWarp),
                 QStringLiteral("op %1 = 0").arg(mHost.commandKey(QLatin1String(ActiveWarp), mProjIP)), true);
    }
    // Cleared only now, because the exit commands above depend on these flags.
    mSendModeOn = mDbfOn = mWarpChanged = false;
    ++mBatch; // no reply of this run counts any more
    if (wasActive && !message.isEmpty()) {
        log(QStringLiteral("#") + message + QStringLiteral(" <LogoItem>"));
        // What failed, where, and what the user can do about it.
        QString text = QCoreApplication::translate("OthersWidget", "Writing the custom logo to %1 failed.").arg(mProjIP)
                       + QLatin1Char('\n') + message;
        if (!todo.isEmpty())
            text += QLatin1Char('\n') + todo;
        emit finished(false, text);
    }
}

// Reports success after a delay. The state stays as it is until then, so a cancel in between still
// counts as active: it raises mRun, the success below is dropped, and the run ends as failed.
void LogoUpload::finishOk(int delayMs)
{
    emit progress(100, QCoreApplication::translate("OthersWidget", "Programming finished."));
    later(delayMs, [this] {
        ++mRun;
        setState(Idle);
        mCancelled = true;
        mSendModeOn = mDbfOn = mWarpChanged = false;
        emit finished(true, QCoreApplication::translate("OthersWidget", "Programming finished."));
    });
}

void LogoUpload::fileToPut()
{
    // Without an intValue callback, or with any value but 0, the prepared RGB565 bitmap is sent.
    // The host's own logo file is used only when the value is 0 and the host offers one.
    const bool compressed = !mHost.intValue || mHost.intValue(mProjIP, QStringLiteral("Logo Compressed"), 1) != 0;
    const QString file = compressed || !mHost.logoFile ? LogoFiles::bmp565() : mHost.logoFile();
    mTftp.startPut(file, mServiceIP);
}

// Needs mServiceIP, which the address reply has just set, since the transfer goes to that address
// rather than to mProjIP. The chip name decides which of the two command sequences the rest of the
// run follows.
void LogoUpload::startFilePhase()
{
    mCancelled = false;
    const QString chip = mHost.iChip ? mHost.iChip(mProjIP) : QString();
    qDebug() << "<LogoSend>";
    if (!chip.contains(QLatin1String("472"))) {
        setState(SendModeRequested);
        // Set before the command is sent, so that an abort also switches the mode off when the
        // projector took the command but its answer never came.
        mSendModeOn = true;
        sendStep(LogoSend, mLogoSlot);
    } else {
        setState(ActiveWarpRequested);
        mWarpChanged = true;
        sendStep(ActiveWarp, 6);
    }
}

void LogoUpload::startWriteWait()
{
    const qint64 size = QFileInfo(LogoFiles::bmp565()).size();
    const int loops = writeWaitLoops(size);
    qDebug() << "mWaitLogoWriteLoop = " << loops << ", targetEls = " << loops * mWait.tick() << ", file size = "
             << size;
    mWait.start(loops);
}

void LogoUpload::onBatchEnded(quint64 batch, int error, const QString &message)
{
    // Codes up to 900 do not end the run here. Above that, only the batch of the current step
    // counts; the end of an earlier one says nothing about the command now waiting.
    if (error <= 900 || batch != mBatch || mState == Idle)
        return;
    log(QStringLiteral("#") + message);
    abort(QCoreApplication::translate("OthersWidget", "The projector did not answer the \"%1\" command.").arg(stepFunction(mStep.constData())),
          QCoreApplication::translate("OthersWidget", "Check that the projector is on and reachable, then write the logo again."));
}

void LogoUpload::onReply(quint64 batch, const QString &ip, const QString &result)
{
    qDebug().noquote() << "[OthersWidget]  slotCmdResult: IP = " << ip << ", mProjIP = " << mProjIP
                       << ", sResult = op" << result << "#### mUploadLogoState = " << mState;
    // Only the answer to the step just sent, from the projector being written, moves the upload on.
    if (batch != mBatch || ip != mProjIP || mState == Idle)
        return;
    const int eq = result.indexOf(QLatin1Char('='));
    // Splits the reply at the first '='. "a.b = 6" gives k "A.B" and v "6"; a reply without '='
    // becomes k as a whole and leaves v empty. k is in upper case because it is compared with
    // stepKeyUpper().
    const QString k = (eq >= 0 ? result.left(eq) : result).simplified().toUpper();
    const QString v = eq >= 0 ? result.mid(eq + 1).simplified() : QString();
    const bool refused = k.startsWith(QLatin1String("NACK"));

    switch (mState) {
    // Any reply will do here, a refusal included: the address query is sent next in either case.
    case NetModeRequested:
        qDebug() << "<SetNetModeService>";
        emit progress(10, QCoreApplication::translate("OthersWidget", "Start programing"));
        setState(AddressRequested);
        send(QLatin1String(IpAddress), mHost.queryLine ? mHost.queryLine(QLatin1String(IpAddress), mProjIP) : QString(),
             false);
        break;
    case AddressRequested: {
        qDebug() << "<GetIP_Addr>";
        const QString key = stepKeyUpper(IpAddress);
        const QString address = ProjectorReplies::transferAddress(v);
        // The key is tested for being empty on its own because contains() is true for an empty
        // string, which would let any reply pass as the address.
        if (refused || key.isEmpty() || !k.contains(key) || address.isEmpty()) {
            abort(QCoreApplication::translate("OthersWidget", "The projector gave no valid address for the logo upload (%1).").arg(result.simplified()),
                  QCoreApplication::translate("OthersWidget", "Check the projector's network settings, then write the logo again."));
            return;
        }
        mServiceIP = address;
        startFilePhase();
        break;
    }
    case SendModeRequested:
        if (refused) {
            abort(QCoreApplication::translate("OthersWidget", "The projector refused the logo send mode."),
                  QCoreApplication::translate("OthersWidget", "Wait until no other transfer runs to the projector and it shows a picture, then write the logo again."));
            return;
        }
        setState(FileInTransfer);
        fileToPut();
        break;
    case PlayRequested: {
        qDebug() << "<LogoPlay>";
        emit progress(80, QCoreApplication::translate("OthersWidget", "Please wait for writing."));
        const QString model = mHost.modelName ? mHost.modelName(mProjIP) : QString();
        // For these models the write command follows 310 ms after the play reply. The state stays
        // PlayRequested until then, and later() drops the step if the run is aborted meanwhile.
        if (model.contains(QLatin1String("5300")) || model.contains(QLatin1String("5200"))) {
            later(310, [this] {
                setState(WriteRequested);
                sendStep(LogoWrite, mLogoSlot);
            });
        } else {
            setState(WriteRequested);
            sendStep(LogoWrite, mLogoSlot);
        }
        break;
    }
    case WriteRequested:
        qDebug() << "<LogoWrite>";
        if (refused) {
            abort(QCoreApplication::translate("OthersWidget", "The projector refused to write the logo."),
                  QCoreApplication::translate("OthersWidget", "Open a logo the projector takes (a bitmap of its native resolution), then write it again."));
            return;
        }
        emit progress(90, QCoreApplication::translate("OthersWidget", "Please wait for writing."));
        setState(SendOffRequested);
        sendStep(LogoSend, 0);
        break;
    case SendOffRequested:
        qDebug() << "<LogoSendExit>";
        mSendModeOn = false;
        finishOk(1000);
        break;
    case ActiveWarpRequested:
        // A reply that does not name the expected key is skipped and the state kept, so the run
        // goes on waiting for the right one.
        if (!k.contains(stepKeyUpper(ActiveWarp))) {
            qDebug() << "<LogoActiveWarp> Skip";
            return;
        }
        qDebug() << "<LogoActiveWarp>";
        if (stepKeyUpper(DbfSend).isEmpty()) {
            const QString text = QCoreApplication::translate("OthersWidget", "Not support DBF Send. (Please check CSV)");
            log(text);
            mNotSupported = true;
            if (mHost.attention)
                mHost.attention(text);
            if (mState != ActiveWarpRequested)
                return; // cancelled while the notice was open
            // Without a DBF send command no file can be sent on this route, but the warp has
            // already been switched. It is set back first; mNotSupported then turns the reply to
            // that command into the failure report.
            setState(ActiveWarpOffRequested);
            sendStep(ActiveWarp, 0);
            return;
        }
        setState(DbfSendRequested);
        mDbfOn = true;
        sendStep(DbfSend, 1);
        // The transfer starts one second after the DBF send command and does not wait for its
        // reply.
        later(1000, [this] {
            if (mState == Idle)
                return;
            setState(DbfFileInTransfer);
            fileToPut();
        });
        break;
    case DbfSendRequested:
        if (!k.contains(stepKeyUpper(DbfSend))) {
            qDebug() << "<LogoDbfSend> Skip";
            return;
        }
        qDebug() << "<LogoDbfSend>" << "sResult = " << result;
        // A refusal can stand on either side of the '=': as "NA" in the value or as a leading NACK
        // in the key part.
        if (v.contains(QLatin1String("NA")) || refused) {
            qDebug() << "&&&*** ERR Dbf Sned.";
            emit progress(100, QCoreApplication::translate("OthersWidget", "Programming Eror."));
            abort(QCoreApplication::translate("OthersWidget", "The projector refused the DBF send mode."),
                  QCoreApplication::translate("OthersWidget", "Wait until no blend file transfer runs to the projector, then write the logo again."));
            return;
        }
        setState(WarpWriteRequested);
        sendStep(WarpWrite, 10);
        break;
    case WarpWriteRequested:
        if (!k.contains(stepKeyUpper(WarpWrite))) {
            qDebug() << "<LogoCustWpWrite> Skip";
            return;
        }
        qDebug() << "<LogoCustWpWrite>";
        emit progress(50, QCoreApplication::translate("OthersWidget", "Please wait for writing."));
        setState(ProjectorWriting);
        startWriteWait();
        break;
    case ProjectorWriting:
        // Replies change nothing during the wait; its finished signal moves the run on.
        qDebug() << "<LogoCustWpWriteWait>";
        break;
    case DbfOffRequested:
        if (!k.contains(stepKeyUpper(DbfSend))) {
            qDebug() << "<LogoDbfSendExit> Skip";
            return;
        }
        qDebug() << "<LogoDbfSendExit>";
        mDbfOn = false;
        emit progress(99, QCoreApplication::translate("OthersWidget", "Please wait for writing."));
        setState(ActiveWarpOffRequested);
        sendStep(ActiveWarp, 0);
        break;
    case ActiveWarpOffRequested:
        qDebug() << "<LogoActiveWarpExit>";
        // Cleared before either ending, since the warp is back at 0 and a later abort need not
        // reset it again.
        mWarpChanged = false;
        if (mNotSupported) {
            emit progress(100, QCoreApplication::translate("OthersWidget", "Failed. Projector is not supported."));
            abort(QCoreApplication::translate("OthersWidget", "Not support DBF Send. (Please check CSV)"),
                  QCoreApplication::translate("OthersWidget", "Update the command files (Config, OTA), then write the logo again."), false);
            return;
        }
        finishOk(1000);
        break;
    default:
        break;
    }
}

void LogoUpload::onFileSent(const QString &file)
{
    // A completion that arrives after a cancel or an abort must not send the next command.
    if (mCancelled)
        return;
    qDebug() << "TFTP send completed: file = " << file << ", mProjIP = " << mProjIP;
    if (mState == FileInTransfer) {
        qDebug() << "<LogoFile>";
        emit progress(70, QCoreApplication::translate("OthersWidget", "Preview"));
        setState(PlayRequested);
        sendStep(LogoPlay, 1);
    } else if (mState == DbfFileInTransfer) {
        qDebug() << "<LogoDbfFile>";
        emit progress(70, QCoreApplication::translate("OthersWidget", "Preview"));
        // No command is sent here. The state goes back to DbfSendRequested, the one in which the
        // reply to DBF send leads on to the warp write.
        setState(DbfSendRequested);
    }
}

void LogoUpload::onTftpError(int err)
{
    qDebug() << "[OthersWidget] qftp err = " << err;
    // An error that arrives once the run is Idle, for example after a cancel, is dropped, so the
    // user does not get a second failure message.
    if (err == 0 || mState == Idle)
        return;
    abort(tftpErrorText(err), tftpAdvice(err));
}
