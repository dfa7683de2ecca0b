/*
 * Moves warps between the editor and a projector's memories by alternating TCP command lines with
 * TFTP file transfers. Each sequence has its own state number, which a start slot sets to 1.
 * Commands go out as signals through emitFor, which marks them so that the reply finds its
 * sequence. Replies arrive in slotCmdResult and ended transfers in sent, received or error; they
 * advance the state and issue the next command or file. failSequence closes the projector's open
 * mode before the end is reported. setProjector has to be called before a sequence starts.
 */
#include "CustomWarpLink.h"

#include "customwarp/CustomWarpData.h"
#include "customwarp/WarpCommandSender.h"
#include "link/QTftp.h"
#include "log/QsLog.h"

#include <QCryptographicHash>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTextStream>
#include <QTime>
#include <QTimer>

#include <utility>

// These are object names, not wire commands. opOfKey turns one into a function name and that into
// the projector's own command, so a projector may lack some of them.
const char CustomWarpLink::KeyNodeColor[] = "privateCustomWarpNodeColor";
const char CustomWarpLink::KeyNodeBorder[] = "privateCustomWarpNodeBorder";
const char CustomWarpLink::KeySelectedNode[] = "privateCustomWarpSelectedNode";
const char CustomWarpLink::KeySelectedBorder[] = "privateCustomWarpSelectedBorder";
const char CustomWarpLink::KeyLineColor[] = "privateCustomWarpLineColor";
const char CustomWarpLink::KeyMemory[] = "comboboxWarpMemory";
const char CustomWarpLink::KeyReset[] = "privateResetWarp";
const char CustomWarpLink::KeyWrite[] = "privateCustomWarpWrite";
const char CustomWarpLink::KeyClear[] = "privateCustomWarpClear";
const char CustomWarpLink::KeySend[] = "privateCustomWarpSend";
const char CustomWarpLink::KeyReceive[] = "privateCustomWarpReceive";
const char CustomWarpLink::KeyPlay[] = "privateCustomWarpPlay";
const char CustomWarpLink::KeyLongSend[] = "privateCustomLongSend";
const char CustomWarpLink::KeyLongExe[] = "privateCustomLongExe";

namespace {
// The sender shared by every editor: a command to the same projector within
// 309 ms of the previous one is only noted.
WarpCommandSender gEditorSender(309);


// Indexed by the Sequence value in sequenceEnded, so the order has to follow that enum. Listeners
// of sigSequenceFinished receive these strings.
const char *const sequenceNames[] = {"", "send", "play", "receive", "clear", "long"};

// A sum of a file's bytes; empty when the file cannot be read.
QByteArray sumOfFile(const QString &path)
{
    QFile f(path);
    // An empty but readable file still has a 20-byte sum. An empty result therefore means
    // unreadable, and callers take it as not known to be in the memory.
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : QByteArray();
}
} // namespace

CustomWarpLink::CustomWarpLink(const CustomWarpLinkHost &host, QObject *parent) : QObject(parent), mHost(host)
{
    qRegisterMetaType<CustomWarp::WarpSlot>("CustomWarp::WarpSlot");
    // The sequences emit these signals instead of calling the slots. The slot must run directly
    // inside the emit, because it reads mSendingFor, which emitFor restores right afterwards; a
    // queued connection would lose the link to the sequence.
    connect(this, &CustomWarpLink::sigSendWarpCmd, this, &CustomWarpLink::slotSendWarpCmd);
    connect(this, &CustomWarpLink::sigWriteWarpCmd, this, &CustomWarpLink::slotWriteWarpCmd);
    connect(this, &CustomWarpLink::sigClearWarpCmd, this, &CustomWarpLink::slotClearWarpCmd);
    connect(this, &CustomWarpLink::sigChangeWarpCmd, this, &CustomWarpLink::slotChangeWarpCmd);
    connect(this, &CustomWarpLink::sigResetWarpCmd, this, &CustomWarpLink::slotResetWarpCmd);
    connect(this, &CustomWarpLink::sigRecvWarpCmd, this, &CustomWarpLink::slotRecvWarpCmd);
    connect(this, &CustomWarpLink::sigPlayWarpCmd, this, &CustomWarpLink::slotPlayWarpCmd);
    connect(this, &CustomWarpLink::sigSendLongCmd, this, &CustomWarpLink::slotSendLongCmd);
    connect(this, &CustomWarpLink::sigExeLongCmd, this, &CustomWarpLink::slotExeLongCmd);

    // Created without a parent, so the destructor has to delete it.
    mTftp = new QTftp;
    connect(mTftp, &QTftp::fileSent, this, &CustomWarpLink::sent);
    connect(mTftp, &QTftp::fileReceived, this, &CustomWarpLink::received);
    connect(mTftp, &QTftp::error, this, &CustomWarpLink::error);

    // The transfer progress dialog: shown while a file moves, Cancel stops it.
    QWidget *parentWidget = mHost.dialogParent ? mHost.dialogParent() : nullptr;
    mProgress = new QProgressDialog(tr("Transferring in progress..."), tr("Cancel"), 0, 100, parentWidget);
    mProgress->setWindowTitle(tr("Custom Warp"));
    mProgress->setWindowModality(Qt::WindowModal);
    mProgress->setMinimumSize(400, 200);
    mProgress->setWindowFlags(mProgress->windowFlags() | Qt::FramelessWindowHint);
    // A sequence may move two files and still has commands to send after them, so a bar that
    // reaches 100 must neither reset nor close the dialog.
    mProgress->setAutoReset(false);
    mProgress->setAutoClose(false);
    // setBar passes this bar to the dialog, which deletes it.
    mProgressBar = new QProgressBar(mProgress);
    mProgressBar->setTextVisible(true);
    mProgressBar->setValue(0);
    mProgress->setBar(mProgressBar);
    connect(mProgress, &QProgressDialog::canceled, this, &CustomWarpLink::slotCancelWarp);
    connect(mTftp, &QTftp::progress, mProgressBar, &QProgressBar::setValue);
    connect(mTftp, &QTftp::send, mProgressBar, &QProgressBar::setEnabled);
    // A new QProgressDialog shows itself once its minimum duration is over unless it is reset, so
    // it is silenced until showProgress is called.
    mProgress->reset();
    mProgress->hide();
}

CustomWarpLink::~CustomWarpLink()
{
    // The transfer thread has to end before the object it works for is deleted.
    mTftp->stopThread();
    delete mTftp;
    // The parent widget may have deleted the dialog already; the guarded pointer is then null and
    // the delete does nothing.
    delete mProgress.data();
}

void CustomWarpLink::setProjector(const QString &ip, int port, const QString &transferIP, const QString &leading,
                                  const QString &iChip, int dctVersion)
{
    // Another projector's memories hold what this editor never saw.
    if (ip != mProjIP)
        mHeld.clear();
    // Steps read these fields when they run, not when their sequence started, so a new address
    // applies to the remaining steps of a running sequence too.
    mProjIP = ip;
    mTcpPort = port;
    mTransferIP = transferIP;
    // The default ends in a space because setWarpGridCmd joins it directly to the command name.
    mLeading = leading.isEmpty() ? QStringLiteral("op ") : leading;
    mIChip = iChip;
    mDctVersion = dctVersion;
}

// --- grab-point lines and the long-command file ---

QString CustomWarpLink::makeGrabPointCmd(int columns, int rows, const QList<int> &selection)
{
    QStringList entries;
    for (int k = 0; k < columns * rows; ++k) {
        const bool on = selection.contains(k);
        // Each node gives column, row and a doubled flag. With 2 columns, 2 rows and node 2
        // selected the values are 0,0,0,0, 1,0,0,0, 0,1,1,1 and 1,1,0,0.
        entries << QStringLiteral("%1,%2,%3").arg(k % columns).arg(k / columns).arg(on ? QStringLiteral("1,1")
                                                                                       : QStringLiteral("0,0"));
    }
    return QStringLiteral("op warp.grab.point = ") + entries.join(QLatin1Char(','));
}

// Walks the 33 x 33 lattice row by row and writes only the points where a control column meets a
// control row. The selection counts these control nodes, not the lattice points, so a separate
// counter runs along.
QString CustomWarpLink::generateLongCmd472(const QList<int> &controlColumns, const QList<int> &controlRows,
                                           const QList<int> &selection)
{
    QStringList entries;
    int count = 0;
    for (int k = 0; k < 33 * 33; ++k) {
        const int c = k % 33;
        const int r = k / 33;
        if (!controlColumns.contains(c) || !controlRows.contains(r))
            continue;
        // With columns 0, 16, 32 and rows 0, 32 there are six nodes. Selected number 4 is the
        // second one in the second row, so it is written as 16,32,1,1.
        const bool on = selection.contains(count);
        entries << QStringLiteral("%1,%2,%3").arg(c).arg(r).arg(on ? QStringLiteral("1,1") : QStringLiteral("0,0"));
        ++count;
    }
    const QString line = QStringLiteral("op warp.grab.point = ") + entries.join(QLatin1Char(','));
    QLOG_DEBUG() << "[CustomWarpItem] generateLongCmd472: sLongCmd = " + line;
    return line;
}

// Goes through QSaveFile, so the target is replaced only when everything was written. After a
// failure a file already there stays as it was.
bool CustomWarpLink::writeTextFile(const QString &path, const QString &text)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Characters outside Latin-1 cannot be kept by this conversion, so the text should consist of
    // Latin-1 characters.
    const QByteArray bytes = text.toLatin1();
    // After a short write commit() is not reached, and QSaveFile throws the partial data away.
    return f.write(bytes) == bytes.size() && f.commit();
}

// --- sending ---

bool CustomWarpLink::sendMyTcpCmd(const QString &ip, const QString &cmd, int port)
{
    // With None the reply moves no sequence on; it is looked at only for errors worth reporting.
    return sendKeyedLine(ip, cmd, port, None);
}

// Sends one line and remembers under which sequence its answer is expected. True means the line
// was handed to the sender, not that the projector accepted it; that comes later through the reply
// or ending hook.
bool CustomWarpLink::sendKeyedLine(const QString &ip, const QString &cmd, int port, Sequence seq)
{
    QLOG_DEBUG() << "[CustomWarpItem] Send TCP commands: IP = " + ip + ", cmd = " + cmd;
    // An empty command is reported with the same error as an empty address.
    if (ip.isEmpty() || cmd.isEmpty()) {
        if (seq != None)
            failSequence(seq, CustomWarp::IpEmpty);
        else
            errorTcpCmd(CustomWarp::IpEmpty);
        return false;
    }
    // The id goes into the hooks by value, so a late answer still names the command it belongs to.
    const int id = mNextCommandId++;
    // One command is awaited per sequence. A newer one replaces the id, after which the answer to
    // the older one no longer moves the sequence. The value 0 means nothing is awaited.
    if (seq != None)
        mAwaited[seq] = id;
    WarpCommandSender::Hooks hooks;
    if (mHost.log)
        hooks.log = [this](const QString &s) { mHost.log(s); };
    if (mHost.status)
        hooks.status = [this](const QString &s) { mHost.status(s); };
    hooks.reply = [this, id](const QString &sIP, const QString &sResult) { slotCmdResult(id, sIP, sResult); };
    hooks.ending = [this, id](int iIdx, int iTotal, int iErr, const QString &sMsg) {
        // Codes up to 900 are no failure here. Above that, 999 becomes a timeout and the rest
        // become Others.
        if (iErr <= 900)
            return;
        QLOG_DEBUG() << QStringLiteral("(%1/%2)Err:%3 Msg:%4").arg(iIdx).arg(iTotal).arg(iErr).arg(sMsg);
        commandFailed(id, iErr == 999 ? CustomWarp::CommandTimeout : CustomWarp::Others);
    };
    gEditorSender.send(this, ip, cmd, port, hooks);
    return true;
}

// Looks up key to function name, then function name to this projector's command. A missing
// callback or an empty result at either stage gives an empty string, which callers must not send.
QString CustomWarpLink::opOfKey(const char *key) const
{
    const QString function = mHost.functionOf ? CustomWarp::withoutBrackets(mHost.functionOf(QLatin1String(key))) : QString();
    return function.isEmpty() || !mHost.opOf ? QString() : mHost.opOf(function, mProjIP);
}

// The name used in failure messages; it falls back to the key itself when no function name is
// found.
QString CustomWarpLink::stepName(const char *key) const
{
    const QString function = mHost.functionOf ? CustomWarp::withoutBrackets(mHost.functionOf(QLatin1String(key))) : QString();
    return function.isEmpty() ? QLatin1String(key) : function;
}

bool CustomWarpLink::sendKeyed(const char *key, bool withValue, int value, Sequence seq)
{
    // Noted before the lookup, because failSequence puts this name into its message even if the
    // command turns out to be missing.
    if (seq != None)
        mAwaitedStep[seq] = stepName(key);
    const QString op = opOfKey(key);
    if (op.isEmpty()) {
        // Without its key the line would read "op  = 1": nothing is sent.
        if (seq != None)
            failSequence(seq, CustomWarp::CommandError,
                         tr("The projector's command file has no \"%1\" command.").arg(stepName(key)));
        else
            errorTcpCmd(CustomWarp::CommandError);
        return false;
    }
    const QString line = withValue ? QStringLiteral("op %1 = %2").arg(op).arg(value) : QStringLiteral("op %1").arg(op);
    return sendKeyedLine(mProjIP, line, mTcpPort, seq);
}

void CustomWarpLink::sendColor(const char *key, const QColor &color)
{
    const QString op = opOfKey(key);
    if (op.isEmpty()) {
        errorTcpCmd(CustomWarp::CommandError);
        return;
    }
    // QVariant writes an opaque colour as #rrggbb, so pure red goes out as #ff0000.
    sendKeyedLine(mProjIP, QStringLiteral("op %1 = %2").arg(op, QVariant(color).toString()), mTcpPort, None);
}

void CustomWarpLink::slotNodeColor(QColor color) { sendColor(KeyNodeColor, color); }
void CustomWarpLink::slotNodeBorder(QColor color) { sendColor(KeyNodeBorder, color); }
void CustomWarpLink::slotSelectedNode(QColor color) { sendColor(KeySelectedNode, color); }
void CustomWarpLink::slotSelectedBorder(QColor color) { sendColor(KeySelectedBorder, color); }
void CustomWarpLink::slotLineColor(QColor color) { sendColor(KeyLineColor, color); }

void CustomWarpLink::slotChangeWarpCmd(int slot, QString sObjName)
{
    // The command comes from the fixed memory key, so the object name has no effect on the line.
    Q_UNUSED(sObjName)
    sendKeyed(KeyMemory, true, slot, mSendingFor);
}

// mSendingFor is None when the slot is called from outside a sequence. The reply then advances
// nothing, even if a sequence is running.
void CustomWarpLink::slotResetWarpCmd() { sendKeyed(KeyReset, false, 0, mSendingFor); }
void CustomWarpLink::slotWriteWarpCmd(int slot) { sendKeyed(KeyWrite, true, slot, mSendingFor); }
void CustomWarpLink::slotClearWarpCmd(int slot) { sendKeyed(KeyClear, true, slot, mSendingFor); }
void CustomWarpLink::slotSendWarpCmd(int slot) { sendKeyed(KeySend, true, slot, mSendingFor); }
void CustomWarpLink::slotRecvWarpCmd(int slot) { sendKeyed(KeyReceive, true, slot, mSendingFor); }
void CustomWarpLink::slotPlayWarpCmd() { sendKeyed(KeyPlay, false, 0, mSendingFor); }
void CustomWarpLink::slotSendLongCmd(int flag) { sendKeyed(KeyLongSend, true, flag, mSendingFor); }
void CustomWarpLink::slotExeLongCmd() { sendKeyed(KeyLongExe, false, 0, mSendingFor); }

void CustomWarpLink::setWarpGridCmd(int index)
{
    // Looked up by its function name directly, not through a key as in opOfKey.
    const QString op = mHost.opOf ? mHost.opOf(QStringLiteral("Custom Warp Grid"), mProjIP) : QString();
    // A projector without the grid function is not asked (as the panel does).
    if (op.isEmpty())
        return;
    sendKeyedLine(mProjIP, QStringLiteral("%1%2 = %3").arg(mLeading, op).arg(index), mTcpPort, None);
}

// Emits a command signal on behalf of a sequence, which then waits for its reply.
void CustomWarpLink::emitFor(Sequence seq, const std::function<void()> &emitter)
{
    // The earlier value is put back rather than None, so a command emitted while another one is
    // being emitted does not disturb the outer one.
    const Sequence before = mSendingFor;
    mSendingFor = seq;
    emitter();
    mSendingFor = before;
}

// --- replies ---

void CustomWarpLink::slotCmdResult(int commandId, const QString &sIP, const QString &sResult)
{
    // Finds the sequence waiting for this id, sorts out refusals, and lets the sequence's own
    // handler choose the next step from its state.
    QLOG_DEBUG() << "[CustomWarpItem] slotCmdResult: IP = " + sIP + ", sResult = " + sResult;
    // The answer to a closing command comes first and its content does not matter: even a refused
    // close ends the sequence.
    if (endClosedSequence(commandId))
        return;
    Sequence waiting = None;
    for (int s = Send; s <= LongCmd; ++s) {
        if (mAwaited[s] == commandId)
            waiting = Sequence(s);
    }
    // A reply such as "x = NA" splits into the head "x" and the value "NA", which counts as a
    // refusal. Without an equals sign the value is empty and only the head decides.
    const QStringList parts = sResult.split(QLatin1Char('='));
    const QString head = parts.value(0).simplified();
    const QString value = parts.value(1).simplified();
    CustomWarp::TcpCmdError refusal = CustomWarp::Others;
    bool refused = false;
    if (head.contains(QLatin1String("Unknown Command"))) {
        refused = true;
        refusal = CustomWarp::UnknownCommand;
    } else if (head.startsWith(QLatin1String("nack"), Qt::CaseInsensitive)
               || (parts.size() >= 2 && value == QLatin1String("NA"))) {
        refused = true;
        refusal = CustomWarp::CommandError;
    }
    // A command outside any sequence reports only an unknown command; other refusals are passed
    // over.
    if (waiting == None) {
        if (refused && refusal == CustomWarp::UnknownCommand)
            errorTcpCmd(refusal);
        return;
    }
    // Cleared before the handler runs, because the handler usually sends the next command and
    // stores its id in the same place. Clearing afterwards would wipe that id.
    mAwaited[waiting] = 0;
    if (refused) {
        failSequence(waiting, refusal);
        return;
    }
    switch (waiting) {
    case Send: onSendReply(); break;
    case Play: onPlayReply(); break;
    case Receive: onReceiveReply(); break;
    case LongCmd: onLongReply(); break;
    case Clear: onClearReply(); break;
    default: break;
    }
}

// Handles a command that got no usable answer. If no sequence waits for the id any more, for
// example after a cancel, the error is still reported but no sequence is ended.
void CustomWarpLink::commandFailed(int commandId, CustomWarp::TcpCmdError err)
{
    if (endClosedSequence(commandId))
        return;
    for (int s = Send; s <= LongCmd; ++s) {
        if (mAwaited[s] == commandId) {
            mAwaited[s] = 0;
            failSequence(Sequence(s), err);
            return;
        }
    }
    errorTcpCmd(err);
}

// Ends the sequence whose closing command this was and returns true, so that the caller stops
// there. Any other id is left to the caller.
bool CustomWarpLink::endClosedSequence(int commandId)
{
    if (commandId == 0 || commandId != mClosingId)
        return false;
    // The closing fields are emptied before sequenceEnded emits, so a listener that starts
    // something new does not meet the old entry.
    const Sequence seq = std::exchange(mClosingSeq, None);
    mClosingId = 0;
    errorTcpCmd(mClosingError);
    sequenceEnded(seq, false);
    return true;
}

// A refused or unanswered command ends its sequence: the projector's mode is
// closed with 0 (unless that was the command refused), the states go to 0
// and nothing is saved; the controls come back and the end is said once the
// close is answered (or failed).
void CustomWarpLink::failSequence(Sequence seq, CustomWarp::TcpCmdError err, const QString &why)
{
    // The close itself could not be sent: the caller below ends the sequence.
    if (mSendingClose)
        return;
    // A failed file transfer said first what went wrong; the exit commands
    // that follow it may fail too.
    if (seq != None && !(mTransferFailed && !mFailure.isEmpty())) {
        // This names the command sent last for the sequence. It has to be read before the close
        // below, which writes its own name into the same entry.
        const QString step = mAwaitedStep[seq];
        switch (err) {
        case CustomWarp::CommandTimeout:
        case CustomWarp::Others:
            setFailure(why.isEmpty() ? tr("The projector did not answer the \"%1\" command.").arg(step) : why,
                       tr("Check that the projector is on and reachable, then try again."));
            break;
        case CustomWarp::UnknownCommand:
            setFailure(why.isEmpty() ? tr("The projector does not know the \"%1\" command.").arg(step) : why,
                       QString());
            break;
        case CustomWarp::IpEmpty:
            setFailure(why.isEmpty() ? tr("The \"%1\" command could not be sent: the projector has no address.").arg(step)
                                     : why,
                       QString());
            break;
        default:
            setFailure(why.isEmpty() ? tr("The projector refused the \"%1\" command.").arg(step) : why,
                       tr("Wait until the projector shows a picture and no other transfer runs to it, then try again."));
            break;
        }
    }
    int closing = -1; // 0: send mode, 1: receive mode, 2: long-command mode
    switch (seq) {
    case Send:
        // The ranges leave out the states in which the close has already gone out. A send refused
        // in state 3 is closed with 0, but one refused in state 7 is not closed a second time.
        if (UploadWarpState >= 1 && UploadWarpState <= 6)
            closing = 0;
        break;
    case Play:
        if (PlayWarpState >= 1 && PlayWarpState <= 3)
            closing = 0;
        break;
    case Receive:
        if (DownloadWarpState >= 1 && DownloadWarpState <= 4)
            closing = 1;
        break;
    case LongCmd:
        if (LongCmdState >= 1 && LongCmdState <= 3)
            closing = 2;
        break;
    default:
        break;
    }
    // Idle before the close is sent: delayed steps test their state when they fire and then drop
    // out.
    allStatesIdle();
    for (int &a : mAwaited)
        a = 0;
    mDownError = false;
    mDownRetry = 0;
    closeProgress();
    if (closing >= 0 && seq != None) {
        // The sequence is over only once the projector has answered the
        // close: whoever goes on from its end (a network mode set back, the
        // next projector) must not overtake the close on the wire.
        mSendingClose = true;
        emitFor(seq, [this, closing] {
            if (closing == 0)
                emit sigSendWarpCmd(0);
            else if (closing == 1)
                emit sigRecvWarpCmd(0);
            else
                emit sigSendLongCmd(0);
        });
        mSendingClose = false;
        // All ids were set to 0 above, so a value here can only be the close just sent. Taking it
        // out keeps slotCmdResult from treating its answer as a normal step.
        const int id = std::exchange(mAwaited[seq], 0);
        // With no id the close did not go out, and the sequence is ended at once below instead of
        // waiting for an answer.
        if (id != 0) {
            mClosingId = id;
            mClosingSeq = seq;
            mClosingError = err;
            return;
        }
    }
    errorTcpCmd(err);
    if (seq != None)
        sequenceEnded(seq, false);
}

// Stores the reason and the advice for the end of a sequence; start slots pass empty strings to
// clear them. It also resets mStopped, so a cancel must set that flag after this call.
void CustomWarpLink::setFailure(const QString &why, const QString &advice)
{
    mFailure = why;
    mFailureAdvice = advice;
    mStopped = false;
}

// A sequence that ends before its first command because its warp file was
// not written: no mode was opened, so none is closed.
void CustomWarpLink::abandonUnwritten(Sequence seq)
{
    // The editor's own reason is preferred; the general sentence is used when it gave none.
    const QString why = mHost.warpError ? mHost.warpError() : QString();
    setFailure(why.isEmpty() ? tr("The warp file could not be made, nothing was sent.") : why, QString());
    allStatesIdle();
    closeProgress();
    emit sigEnableWarpControls(true);
    sequenceEnded(seq, false);
}

// Gives the warp controls back and logs the error. It changes no state, so it may also be used for
// commands outside a sequence.
void CustomWarpLink::errorTcpCmd(CustomWarp::TcpCmdError err)
{
    const QString text = CustomWarp::tcpCmdErrorText(err);
    emit sigEnableWarpControls(true);
    reportWarpError(text + QStringLiteral(" <WarpItem>"));
}

void CustomWarpLink::reportWarpError(const QString &text)
{
    // Hidden, not closed: closing the dialog counts as its Cancel.
    if (mProgress && mProgress->isVisible())
        mProgress->hide();
    if (mHost.log)
        mHost.log(text);
}

// --- memory change and grab point ---

void CustomWarpLink::slotWarpSlotChanged(CustomWarp::WarpSlot slot, QString sObjName, bool runCmd, bool openFile)
{
    // The memory a running sequence works on, named again (a memory query
    // answered meanwhile), changes nothing: the sequence goes on and the
    // editor keeps the warp it is sending.
    if (slot == mWarpSlot && slot != CustomWarp::SlotOff
        && (UploadWarpState || DownloadWarpState || PlayWarpState || LongCmdState || DeleteWarpState)) {
        QLOG_DEBUG() << "[CustomWarpItem] slotWarpSlotChanged = " << int(slot) << "during a sequence: kept";
        return;
    }
    mWarpSlot = slot;
    mSlotObjName = sObjName;
    QLOG_DEBUG() << "[CustomWarpItem] slotWarpSlotChanged = " << int(slot);
    UploadWarpState = 0;
    // Emitted before the memory command: the item opens the project during this emit, so the
    // editor's warp is changed before the projector is told.
    if (openFile)
        emit sigOpenFromProject();
    // This goes out without emitFor, so the reply belongs to no sequence and advances none.
    if (runCmd) {
        if (!mProjIP.isEmpty())
            emit sigChangeWarpCmd(int(slot), mSlotObjName);
        else
            reportWarpError(tr("Command Error"));
    }
}

void CustomWarpLink::slotGrapPoint()
{
    QLOG_DEBUG() << "[CustomWarpItem] slotGrapPoint";
    const QList<int> selection = mHost.selection ? mHost.selection() : QList<int>();
    // The lists are compared in order, so the same nodes picked in another order count as a new
    // selection.
    if (selection == mLastGrabbedNodes) {
        // Nothing new to grab: a play that was waiting for this grab point
        // (its selection was grabbed meanwhile) is over.
        if (PlayWarpState == 5) {
            PlayWarpState = 0;
            if (!UploadWarpState && !DownloadWarpState && !LongCmdState && !DeleteWarpState) {
                closeProgress();
                emit sigEnableWarpControls(true);
            }
            playIfAsked();
        }
        return;
    }
    // The way out when the projector cannot take a grab point: everything goes idle, the controls
    // return, and a play that was waiting gets its turn.
    auto stop = [this] {
        allStatesIdle();
        closeProgress();
        emit sigEnableWarpControls(true);
        playIfAsked();
    };
    // Only "0" and "NA" stop here. An empty value, as without the callback, lets the grab point go
    // on.
    const QString grid = mHost.catalogueValue ? mHost.catalogueValue(mProjIP, QStringLiteral("Custom Warp Grid")) : QString();
    if (grid == QLatin1String("0") || grid == QLatin1String("NA")) {
        stop();
        return;
    }
    if (!mHost.opOf || mHost.opOf(QStringLiteral("Custom Warp Long Send"), mProjIP).isEmpty()) {
        stop();
        return;
    }
    mCancelWarp = false;
    if (mWarpSlot == CustomWarp::SlotOff) {
        UploadWarpState = 0;
        if (PlayWarpState == 5)
            PlayWarpState = 0;
        playIfAsked();
        return;
    }
    emit sigEnableWarpControls(false);
    const QString path = CustomWarpData::nodeCommandPath();
    // Removed first, so that a failed write cannot leave the node line of an earlier selection to
    // be sent.
    QFile::remove(path);
    const QString line = mHost.grabPointLine ? mHost.grabPointLine(selection) : QString();
    writeTextFile(path, line);
    // A play or a repeated read that led here keeps its state 5 during this wait, so another play
    // asked for meanwhile is queued.
    QTimer::singleShot(is472() ? 300 : 0, this, [this] { startLongCommand(); });
}

void CustomWarpLink::startLongCommand()
{
    newRun();
    // sent() and error() test the states one after the other, so the other sequences must be at 0
    // for the transfer to be credited to the long command alone.
    PlayWarpState = 0;
    DownloadWarpState = 0;
    UploadWarpState = 0;
    LongCmdState = 1;
    QLOG_DEBUG() << "<LongCmdSend>";
    // Noted at the start and not at the end: from here on slotGrapPoint takes this selection as
    // already grabbed.
    mLastGrabbedNodes = mHost.selection ? mHost.selection() : QList<int>();
    emitFor(LongCmd, [this] { emit sigSendLongCmd(1); });
}

// --- sequence starts ---

void CustomWarpLink::slotUploadWarpFile(CustomWarp::WarpSlot slot)
{
    // The states run 1 open, 2 text file, 3 write it, 4 open for the XML, 5 XML file, 6 write it,
    // 7 close, 8 choose the memory. For slot 1 the commands are send 1, write 1, send 101, write
    // 101, send 0 and change 1. If mDctVersion is not 0, state 3 leads straight to 7.
    newRun();
    setFailure(QString(), QString());
    mTransferFailed = false;
    mCancelWarp = false;
    mWarpSlot = slot;
    if (slot == CustomWarp::SlotOff) {
        UploadWarpState = 0;
        return;
    }
    emit sigEnableWarpControls(false);
    allStatesIdle();
    resetProgress();
    const int n = int(slot);
    // Old files go first, so that a failed write cannot cause an earlier warp to be sent.
    QFile::remove(CustomWarpData::tempWarpTextPath(n));
    QFile::remove(CustomWarpData::tempWarpXmlPath(n));
    mSendingSum.clear();
    // A warp that cannot be written (the editor said why) is not sent.
    if (mHost.writeWarpText && !mHost.writeWarpText(n, CustomWarpData::tempWarpTextPath(n))) {
        abandonUnwritten(Send);
        return;
    }
    // Taken now, from the file that will be sent. If the sequence succeeds, sequenceEnded records
    // this sum as the content of the memory, whatever is edited meanwhile.
    mSendingSum = sumOfFile(CustomWarpData::tempWarpTextPath(n));
    // The XML is needed only here, because onSendReply enters states 4 to 6 only when mDctVersion
    // is 0.
    if (mDctVersion == 0 && mHost.writeWarpXml)
        mHost.writeWarpXml(n, CustomWarpData::tempWarpXmlPath(n));
    DownloadWarpState = 0;
    UploadWarpState = 1;
    PlayWarpState = 0;
    QLOG_DEBUG() << "<WarpSend>";
    emitFor(Send, [this, n] { emit sigSendWarpCmd(n); });
}

// Decides whether the play commands are spaced by 310 ms, just past the 309 ms within which
// gEditorSender only notes a second command. Without a model name the answer is false.
bool CustomWarpLink::slowPlayModel() const
{
    const QString model = mHost.modelName ? mHost.modelName(mProjIP) : QString();
    return model.contains(QLatin1String("5300")) || model.contains(QLatin1String("5200"));
}

void CustomWarpLink::slotPlayWarpFile()
{
    // A write, read, play or grab point under way keeps its commands and
    // files in order: the play follows it (two plays at once would each open
    // the send mode on a connection of their own, and one opened late drops
    // the file the other just sent; a play cut into a grab point leaves the
    // projector's long-command mode open).
    if (UploadWarpState || DownloadWarpState || PlayWarpState || LongCmdState || DeleteWarpState) {
        mPlayAfter = true;
        return;
    }
    // The states run 1 open, 2 file, 3 play command, 4 close, 5 waiting for a grab point. For slot
    // 2 the commands are send 2, play and send 0; the write command is not used, so the memory
    // keeps its content.
    newRun();
    setFailure(QString(), QString());
    mTransferFailed = false;
    mCancelWarp = false;
    allStatesIdle();
    if (mWarpSlot == CustomWarp::SlotOff)
        return;
    emit sigEnableWarpControls(false);
    resetProgress();
    const int n = int(mWarpSlot);
    // If the new file cannot be written, no older one is left that could be played in its place.
    QFile::remove(CustomWarpData::tempWarpTextPath(n));
    if (mHost.writeWarpText && !mHost.writeWarpText(n, CustomWarpData::tempWarpTextPath(n))) {
        abandonUnwritten(Play);
        return;
    }
    // Shown, not written: an edit the memory lacks when the warp differs
    // from what the memory holds (a preview of the written warp is none).
    const QByteArray played = sumOfFile(CustomWarpData::tempWarpTextPath(n));
    emit sigSetNeedWrite(played.isEmpty() || played != mHeld.value(n));
    // Under way from here on, though its first command waits a moment.
    PlayWarpState = 1;
    const quint64 run = mRun;
    QTimer::singleShot(slowPlayModel() ? 310 : 0, this, [this, n, run] {
        // Stopped, or another sequence started meanwhile: nothing to send.
        if (run != mRun || PlayWarpState != 1)
            return;
        QLOG_DEBUG() << "<WarpSend>";
        emitFor(Play, [this, n] { emit sigSendWarpCmd(n); });
    });
}

void CustomWarpLink::slotDownloadWarpProject(CustomWarp::WarpSlot slot)
{
    // The states run 1 open, 2 text file, 3 open for the project file, 4 project file, 5 close.
    // For slot 1 that is receive 1, CWF1.txt, receive 101, DPF1.txt and receive 0, with 4 in place
    // of the first value in the case below. If mDctVersion is not 0, the text file is followed by
    // the close.
    newRun();
    setFailure(QString(), QString());
    mTransferFailed = false;
    mDownError = false;
    mDownRetry = 0;
    mCancelWarp = false;
    mWarpSlot = slot;
    if (slot == CustomWarp::SlotOff)
        return;
    emit sigEnableWarpControls(false);
    resetProgress();
    QTimer::singleShot(is472() ? 300 : 0, this, [this] {
        UploadWarpState = 0;
        DownloadWarpState = 1;
        PlayWarpState = 0;
        QLOG_DEBUG() << "<WarpRecv> DownloadWarpState";
        const int n = int(mWarpSlot);
        int value = n;
        if (is472()) {
            const int sp = mHost.smoothPicture ? mHost.smoothPicture(mProjIP) : -1;
            if (sp == -1 || sp == 0) {
                // A setting of 0, or -1 as when the callback is missing, shifts the value by 3:
                // slot 1 asks with 4 and slot 2 with 5. A setting of 1 keeps the plain slot
                // number.
                value = n + 3;
            } else if (sp != 1) {
                // No receive command fits this smooth-picture state; no
                // mode was opened, so none is closed.
                DownloadWarpState = 0;
                failSequence(Receive, CustomWarp::CommandError,
                             tr("No receive command fits the projector's Smooth Picture setting."));
                return;
            }
        }
        emitFor(Receive, [this, value] { emit sigRecvWarpCmd(value); });
    });
}

void CustomWarpLink::slotDeleteWarpFile(CustomWarp::WarpSlot slot)
{
    setFailure(QString(), QString());
    mTransferFailed = false;
    mCancelWarp = false;
    // The other states go to 0, so later replies and transfers cannot continue a sequence that
    // this clear replaces.
    UploadWarpState = DownloadWarpState = PlayWarpState = LongCmdState = 0;
    DeleteWarpState = 1;
    // The clear is the first of two commands; after its reply onClearReply switches the projector
    // to memory 0.
    emitFor(Clear, [this, slot] { emit sigClearWarpCmd(int(slot)); });
}

void CustomWarpLink::slotCancelWarp()
{
    if (mProgressBar) {
        mProgressBar->setValue(0);
        mProgressBar->setFormat(QString());
    }
    // The sequence that was running ends as stopped, not done.
    const Sequence running = UploadWarpState ? Send
                             : DownloadWarpState ? Receive
                             : PlayWarpState ? Play
                             : LongCmdState ? LongCmd
                             : DeleteWarpState ? Clear
                                               : None;
    // The flag makes sent() ignore a transfer that still completes, and stops a play that
    // playIfAsked has already scheduled.
    mCancelWarp = true;
    mPlayAfter = false;
    mTftp->abort();
    allStatesIdle();
    // Replies still on their way now match no sequence and cannot start the next step.
    for (int &a : mAwaited)
        a = 0;
    emit sigEnableWarpControls(true);
    if (running != None) {
        setFailure(tr("The transfer was stopped."), QString());
        // Has to follow setFailure, which resets this flag.
        mStopped = true;
        mTransferFailed = false;
        sequenceEnded(running, false);
    }
}

// --- sequence steps on replies ---

void CustomWarpLink::onSendReply()
{
    const int n = int(mWarpSlot);
    switch (UploadWarpState) {
    case 1:
        QLOG_DEBUG() << "<WarpSend>";
        showProgress();
        // The state changes before the transfer starts, because sent() and error() recognise the
        // file by it.
        UploadWarpState = 2;
        putFile(CustomWarpData::tempWarpTextPath(n));
        break;
    case 3:
        QLOG_DEBUG() << "<WarpWrite>";
        if (mDctVersion == 0) {
            UploadWarpState = 4;
            emitFor(Send, [this, n] { emit sigSendWarpCmd(n + 100); });
        } else {
            // The state stays 3 during this second. A cancel or a failure sets it to 0, and the
            // delayed close is then dropped.
            QTimer::singleShot(1000, this, [this] {
                if (UploadWarpState != 3)
                    return;
                UploadWarpState = 7;
                emitFor(Send, [this] { emit sigSendWarpCmd(0); });
            });
        }
        break;
    case 4:
        QLOG_DEBUG() << "<ProjectSend>";
        UploadWarpState = 5;
        putFile(CustomWarpData::tempWarpXmlPath(n));
        break;
    case 6:
        QLOG_DEBUG() << "<ProjectWrite>";
        UploadWarpState = 7;
        emitFor(Send, [this] { emit sigSendWarpCmd(0); });
        break;
    case 7:
        QLOG_DEBUG() << "<SendExit>";
        UploadWarpState = 8;
        // After the close the projector is told to use the memory that was just written.
        emitFor(Send, [this, n] { emit sigChangeWarpCmd(n, mSlotObjName); });
        break;
    case 8:
        QLOG_DEBUG() << "<WarpChange>";
        UploadWarpState = DownloadWarpState = PlayWarpState = LongCmdState = 0;
        closeProgress();
        emit sigEnableWarpControls(true);
        // Called once the states are 0, so a listener can start the next sequence straight away. A
        // send whose transfer failed also comes through here, and finish turns its result into a
        // failure.
        finish(Send, true);
        break;
    default:
        break;
    }
}

void CustomWarpLink::onPlayReply()
{
    const int n = int(mWarpSlot);
    switch (PlayWarpState) {
    case 1:
        QLOG_DEBUG() << "<WarpSend>";
        showProgress();
        PlayWarpState = 2;
        putFile(CustomWarpData::tempWarpTextPath(n));
        break;
    case 3:
        QLOG_DEBUG() << "<WarpPlay>";
        // State 3 is kept until the pause is over, so a stop in the meantime prevents the close
        // from being sent here.
        QTimer::singleShot(slowPlayModel() ? 310 : 0, this, [this] {
            if (PlayWarpState != 3)
                return;
            PlayWarpState = 4;
            emitFor(Play, [this] { emit sigSendWarpCmd(0); });
        });
        break;
    case 4: {
        QLOG_DEBUG() << "<PlayExit>";
        UploadWarpState = 0;
        PlayWarpState = 0;
        const QList<int> selection = mHost.selection ? mHost.selection() : QList<int>();
        if (mHost.saveToProject)
            mHost.saveToProject();
        // An unchanged selection ends the work here; a changed one still has to reach the
        // projector as a grab point.
        if (selection == mLastGrabbedNodes) {
            closeProgress();
            emit sigEnableWarpControls(true);
        } else {
            // State 5 keeps the play marked as busy until the grab point starts, so that a new
            // play cannot cut in between.
            PlayWarpState = 5;
            QTimer::singleShot(300, this, [this] { slotGrapPoint(); });
        }
        // The play is reported as done before its grab point has run. A waiting play is tried now,
        // finds state 5 or the long command busy, and queues itself again until that is over.
        finish(Play, true);
        break;
    }
    default:
        break;
    }
}

void CustomWarpLink::onLongReply()
{
    switch (LongCmdState) {
    case 1:
        QLOG_DEBUG() << "<LongCmdSend>";
        showProgress();
        // The long command's states run 1 open, 2 node file, 3 execute, 4 close; the close uses
        // the same command as the open, with the value 0.
        LongCmdState = 2;
        putFile(CustomWarpData::nodeCommandPath());
        break;
    case 3:
        QTimer::singleShot(is472() ? 300 : 0, this, [this] {
            if (LongCmdState != 3)
                return;
            QLOG_DEBUG() << "<LongCmdExe>";
            LongCmdState = 4;
            emitFor(LongCmd, [this] { emit sigSendLongCmd(0); });
        });
        break;
    case 4:
        QLOG_DEBUG() << "<GrapPointExit>";
        UploadWarpState = 0;
        // mDownError still set means this grab point was the detour of a failed read. The read
        // then starts again from state 1 instead of everything going idle.
        if (mDownError) {
            DownloadWarpState = 1;
            PlayWarpState = 0;
            LongCmdState = 0;
            QLOG_DEBUG() << "<WarpRecv>";
            const int n = int(mWarpSlot);
            emitFor(Receive, [this, n] { emit sigRecvWarpCmd(n + 100); });
        } else {
            DownloadWarpState = PlayWarpState = LongCmdState = 0;
            closeProgress();
            emit sigEnableWarpControls(true);
        }
        // Only the long command ends here. A repeated read goes on in DownloadWarpState, which
        // also makes a waiting play queue again.
        finish(LongCmd, true);
        break;
    default:
        break;
    }
}

void CustomWarpLink::onReceiveReply()
{
    const int n = int(mWarpSlot);
    switch (DownloadWarpState) {
    case 1:
        showProgress();
        // The file is asked for a second after the mode was opened. The state stays 1 until then,
        // so a cancel in between prevents the transfer.
        QTimer::singleShot(1000, this, [this, n] {
            if (DownloadWarpState != 1)
                return;
            DownloadWarpState = 2;
            QLOG_DEBUG() << "<WarpFile>";
            getFile(QStringLiteral("CWF%1.txt").arg(n));
        });
        break;
    case 3:
        showProgress();
        QTimer::singleShot(1000, this, [this, n] {
            if (DownloadWarpState != 3)
                return;
            DownloadWarpState = 4;
            QLOG_DEBUG() << "<ProjectFile>";
            getFile(QStringLiteral("DPF%1.txt").arg(n));
        });
        break;
    case 5:
        QLOG_DEBUG() << "<RecvExit> DownloadWarpState";
        QLOG_DEBUG() << "[CustomWarpItem] slotCmdResult: mDownEroor = " << mDownError << ", mDownRetry = " << mDownRetry;
        // A failed read is repeated once. The count goes from 0 to 1 here, so a second failure
        // takes the branch below and ends as failed.
        if (mDownError && mDownRetry < 1) {
            ++mDownRetry;
            // No node has the number -1, so the remembered list can no longer equal the selection,
            // and slotGrapPoint does not return early.
            mLastGrabbedNodes.append(-1);
            const QList<int> selection = mHost.selection ? mHost.selection() : QList<int>();
            // Picks a node that is not selected yet: with nodes 0 and 5 selected it takes node 1,
            // otherwise node 0.
            if (mHost.selectNode)
                mHost.selectNode(selection.contains(0) ? 1 : 0);
            slotGrapPoint();
            return;
        }
        {
            // Read before the flag is cleared, since it decides both about saving and about the
            // reported result.
            const bool ok = !mDownError;
            mDownError = false;
            mDownRetry = 0;
            UploadWarpState = DownloadWarpState = PlayWarpState = LongCmdState = 0;
            closeProgress();
            emit sigEnableWarpControls(true);
            // A receive that failed twice leaves the project as it was.
            if (ok && mHost.saveToProject)
                mHost.saveToProject();
            finish(Receive, ok);
        }
        break;
    default:
        break;
    }
}

// State 1 waits for the clear and state 2 for the change to memory 0. The sequence counts as done
// only after the second reply.
void CustomWarpLink::onClearReply()
{
    if (DeleteWarpState == 1) {
        DeleteWarpState = 2;
        emitFor(Clear, [this] { emit sigChangeWarpCmd(0, mSlotObjName); });
    } else if (DeleteWarpState == 2) {
        DeleteWarpState = 0;
        finish(Clear, true);
    }
}

// --- TFTP completions ---

void CustomWarpLink::sent(QString file)
{
    // The ownership test must stay first: it takes the transfer off the queue, and this has to
    // happen for a cancelled one too.
    if (!endedTransferIsOurs() || mCancelWarp)
        return;
    QLOG_DEBUG() << "TFTP send completed: file = " + file + ", mProjIP = " + mProjIP;
    const int n = int(mWarpSlot);
    if (UploadWarpState == 2) {
        QLOG_DEBUG() << "<WarpFile>";
        UploadWarpState = 3;
        // The state is already 3 while the chip gets its pause, and it is tested again afterwards,
        // so a stop prevents the write command.
        QTimer::singleShot(is472() ? 1000 : 0, this, [this, n] {
            if (UploadWarpState == 3)
                emitFor(Send, [this, n] { emit sigWriteWarpCmd(n); });
        });
    } else if (UploadWarpState == 5) {
        QLOG_DEBUG() << "<ProjectFile>";
        UploadWarpState = 6;
        emitFor(Send, [this, n] { emit sigWriteWarpCmd(n + 100); });
    }
    if (PlayWarpState == 2) {
        PlayWarpState = 3;
        QTimer::singleShot(is472() ? 1000 : 0, this, [this] {
            if (PlayWarpState != 3)
                return;
            QLOG_DEBUG() << "<WarpFile>";
            emitFor(Play, [this] { emit sigPlayWarpCmd(); });
        });
    }
    if (LongCmdState == 2) {
        LongCmdState = 3;
        QTimer::singleShot(is472() ? 1000 : 300, this, [this] {
            if (LongCmdState != 3)
                return;
            QLOG_DEBUG() << "<LongCmdFile>";
            emitFor(LongCmd, [this] { emit sigExeLongCmd(); });
        });
    }
}

// Checks the received file, then either asks for the next one or closes the receive mode. After a
// cancel the states are 0, so neither branch applies.
void CustomWarpLink::received(QString file)
{
    QLOG_DEBUG() << "[CustomWarpItem] received = " + file;
    if (!endedTransferIsOurs())
        return;
    const int n = int(mWarpSlot);
    if (DownloadWarpState == 2) {
        if (!checkWarpFile(file)) {
            receiveFailure(file);
            return;
        }
        mDownError = false;
        if (mDctVersion != 0) {
            DownloadWarpState = 5;
            // The close is sent before the file is opened in the editor; the sequence ends when
            // its reply arrives in state 5.
            emitFor(Receive, [this] { emit sigRecvWarpCmd(0); });
            if (mHost.openReceivedFile)
                mHost.openReceivedFile(CustomWarpData::receivedWarpPath(n));
        } else {
            DownloadWarpState = 3;
            emitFor(Receive, [this, n] { emit sigRecvWarpCmd(n + 100); });
        }
    } else if (DownloadWarpState == 4) {
        if (!checkProjectFile(file)) {
            receiveFailure(file);
            return;
        }
        mDownError = false;
        const QString target = CustomWarpData::receivedProjectPath(n);
        // QFile::copy does not overwrite, so a file from an earlier read would otherwise stay in
        // place and be opened again.
        QFile::remove(target);
        QLOG_DEBUG() << "[CustomWarpItem] copy " + file + " to " + target;
        QFile::copy(file, target);
        if (mHost.openReceivedFile)
            mHost.openReceivedFile(target);
        // The receive mode stays open for two more seconds. Because the state remains 4 until
        // then, a cancel prevents this close.
        QTimer::singleShot(2000, this, [this] {
            if (DownloadWarpState != 4)
                return;
            DownloadWarpState = 5;
            emitFor(Receive, [this] { emit sigRecvWarpCmd(0); });
        });
    }
}

// Looks only at the first line, which has to begin with CWF; the rest is left to whoever opens the
// file.
bool CustomWarpLink::checkWarpFile(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        QLOG_DEBUG() << "[CustomWarpItem]  received() - open file error, fileName = " + file;
        return false;
    }
    if (!f.readLine().startsWith("CWF")) {
        QLOG_DEBUG() << "[CustomWarpItem]  received() - file content error, fileName = " + file;
        return false;
    }
    return true;
}

bool CustomWarpLink::checkProjectFile(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QLOG_DEBUG() << "[CustomWarpItem]  received() - open file error, fileName = " + file;
        return false;
    }
    QString text = QTextStream(&f).readAll();
    const QString endTag = QStringLiteral("</SurfaceMesh>");
    // Whatever follows the last end tag is cut off, so trailing bytes do not spoil the parse.
    // Without the tag only the first 13 characters are parsed, and a mesh file that broke off
    // early is thus rejected.
    const int at = text.lastIndexOf(endTag);
    text = at >= 0 ? text.left(at + endTag.size()) : text.left(13);
    QDomDocument doc;
    QString message;
    int line = 0, column = 0;
    if (!doc.setContent(text, &message, &line, &column)) {
        QLOG_DEBUG() << "[CustomWarpItem]  received() - xml format error, fileName = " + file << message << line << column;
        return false;
    }
    return true;
}

// Marks the read as failed but still closes the receive mode in the normal way. The reply to that
// close then decides in onReceiveReply whether the read is repeated.
void CustomWarpLink::receiveFailure(const QString &file)
{
    QLOG_DEBUG() << "[CustomWarpItem]  received() - file error, filename = " + file << ", mDownError = " << mDownError;
    if (!mDownError) {
        QLOG_DEBUG() << "[CustomWarpItem]  received() - set mDownError = true";
        mDownError = true;
    }
    if (mHost.log)
        mHost.log(tr("Invalid file for custom warp."));
    setFailure(tr("The projector sent an invalid file (%1).").arg(QFileInfo(file).fileName()),
               tr("Write a warp into the projector's memory, then read it again."));
    // Set before the command goes out, so that its reply is handled as the end of the read.
    DownloadWarpState = 5;
    emitFor(Receive, [this] { emit sigRecvWarpCmd(0); });
}

void CustomWarpLink::error(int err)
{
    QLOG_DEBUG() << "[CustomWarpItem] qftp err = " << err;
    // As in sent(), the ownership test comes first, so the queue entry is used up even when the
    // code is 0.
    if (!endedTransferIsOurs() || err == 0)
        return;
    QString text;
    switch (err) {
    case 1: text = tr("Operation timed out"); break;
    case 2: text = tr("Failed to bind socket\nMaybe it's already bound or you need root privileges"); break;
    case 4: text = tr("Network Error"); break;
    case 5: text = tr("User Abort"); break;
    case 6: text = tr("Command Error"); break;
    default: text = tr("Error"); break;
    }
    const QString advice = tr("Check the network connection to the projector, then try again.");
    const int n = int(mWarpSlot);
    if (DownloadWarpState == 2 || DownloadWarpState == 4) {
        QLOG_DEBUG() << "<Download:RecvExit>";
        // Built before the state moves to 5, because the state still tells which file failed: 2
        // means the CWF file and 4 the DPF file.
        setFailure(tr("Reading the file %1 from the projector failed (%2).")
                       .arg(DownloadWarpState == 2 ? QStringLiteral("CWF%1.txt").arg(n) : QStringLiteral("DPF%1.txt").arg(n),
                            text.simplified()),
                   advice);
        // This flag, not mTransferFailed, marks a failed read, since a read may be tried a second
        // time.
        mDownError = true;
        if (mHost.log)
            mHost.log(text);
        DownloadWarpState = 5;
        emitFor(Receive, [this] { emit sigRecvWarpCmd(0); });
        return;
    }
    if (UploadWarpState == 2 || UploadWarpState == 5) {
        QLOG_DEBUG() << "<Upload:SendExit>";
        setFailure(tr("Sending the file %1 to the projector failed (%2).")
                       .arg(QFileInfo(UploadWarpState == 2 ? CustomWarpData::tempWarpTextPath(n)
                                                           : CustomWarpData::tempWarpXmlPath(n))
                                .fileName(),
                            text.simplified()),
                   advice);
        // The remaining commands may well be answered, so this flag makes finish report a failure
        // all the same. It also keeps failSequence from replacing the reason just stored.
        mTransferFailed = true;
        UploadWarpState = 7;
        emitFor(Send, [this] { emit sigSendWarpCmd(0); });
    } else if (PlayWarpState == 2) {
        QLOG_DEBUG() << "<Play:SendExit>";
        setFailure(tr("Sending the file %1 to the projector failed (%2).")
                       .arg(QFileInfo(CustomWarpData::tempWarpTextPath(n)).fileName(), text.simplified()),
                   advice);
        mTransferFailed = true;
        // The play goes on as if its play command had been answered, so the normal reply path
        // closes the send mode.
        PlayWarpState = 4;
        emitFor(Play, [this] { emit sigSendWarpCmd(0); });
    } else if (LongCmdState == 2) {
        QLOG_DEBUG() << "<LongCmd:ExitLCmd>";
        setFailure(tr("Sending the file %1 to the projector failed (%2).")
                       .arg(QFileInfo(CustomWarpData::nodeCommandPath()).fileName(), text.simplified()),
                   advice);
        mTransferFailed = true;
        LongCmdState = 4;
        emitFor(LongCmd, [this] { emit sigSendLongCmd(0); });
    } else {
        // No sequence was waiting for a file, so there is no mode to close and only the progress
        // display is cleared.
        closeProgress();
    }
    reportWarpError(text + QStringLiteral(" <WarpItem>"));
}

// --- helpers ---

void CustomWarpLink::allStatesIdle()
{
    UploadWarpState = DownloadWarpState = PlayWarpState = LongCmdState = DeleteWarpState = 0;
}

void CustomWarpLink::showProgress()
{
    if (mProgress)
        mProgress->show();
}

void CustomWarpLink::closeProgress()
{
    if (mProgressBar) {
        mProgressBar->setValue(0);
        mProgressBar->setFormat(QString());
    }
    if (mProgress)
        mProgress->hide();
}

void CustomWarpLink::resetProgress()
{
    if (mProgress)
        mProgress->setValue(0);
    if (mProgressBar) {
        mProgressBar->setFormat(QString());
        mProgressBar->setValue(0);
    }
}

void CustomWarpLink::putFile(const QString &path)
{
    // The run number is queued before the transfer starts, so that its end finds the entry.
    mTransfers.append(mRun);
    mTftp->startPut(path, mTransferIP);
}

void CustomWarpLink::getFile(const QString &remote)
{
    mTransfers.append(mRun);
    mTftp->startGet(remote, mTransferIP, 0);
}

bool CustomWarpLink::endedTransferIsOurs()
{
    // Entries are taken in the order of the starts. If run 4 is cancelled and run 5 begins, the
    // queue holds 4, 5; the first end takes 4 and is ignored, the second takes 5 and counts. This
    // holds only while each start leads to exactly one end signal.
    const bool ours = !mTransfers.isEmpty() && mTransfers.takeFirst() == mRun;
    if (!ours)
        QLOG_DEBUG() << "[CustomWarpItem] the end of a transfer of an earlier sequence passed over";
    return ours;
}

// The normal end of a sequence. A transfer that failed on the way overrides the result, and the
// flag is cleared so that it cannot affect the next sequence.
void CustomWarpLink::finish(Sequence seq, bool ok)
{
    if (mTransferFailed)
        ok = false;
    mTransferFailed = false;
    sequenceEnded(seq, ok);
}

void CustomWarpLink::playIfAsked()
{
    // The request is taken back before the play is scheduled, so one request leads to one attempt.
    if (!std::exchange(mPlayAfter, false))
        return;
    // Still busy then (a read goes on after its grab point), it waits again.
    QTimer::singleShot(0, this, [this] {
        // A cancel may arrive between the scheduling and this moment, and then the play is
        // dropped.
        if (!mCancelWarp)
            slotPlayWarpFile();
    });
}

void CustomWarpLink::sequenceEnded(Sequence seq, bool ok)
{
    const int n = int(mWarpSlot);
    if (seq == Send) {
        // Written: the memory holds the editor's warp. Not written: it still
        // lacks the editor's warp unless it held that warp already.
        if (ok && !mSendingSum.isEmpty())
            mHeld.insert(n, mSendingSum);
        // If the memory holds warp A and sending B failed, B differs from A and a write is still
        // needed. A memory with nothing recorded gives an empty sum, which also counts as
        // different.
        emit sigSetNeedWrite(mSendingSum.isEmpty() || mSendingSum != mHeld.value(n));
    } else if (seq == Receive && ok) {
        // The editor now shows what the memory holds.
        mHeld.insert(n, sumOfFile(CustomWarpData::receivedWarpPath(n)));
        emit sigSetNeedWrite(false);
    } else if (seq == Clear && ok) {
        mHeld.remove(n);
    }
    // A play asked for meanwhile shows the editor's warp now; after a
    // failure the projector's mode may still be closing, and it is dropped.
    if (ok)
        playIfAsked();
    else
        mPlayAfter = false;
    // Emitted last, so listeners find the recorded sums and the need-write signal already up to
    // date.
    emit sigSequenceFinished(QLatin1String(sequenceNames[seq]), ok);
}
