/*
 * Talks to projectors in "op" command lines and drives the two flows that bring a warp file to one
 * of them, to write it or to play it. A flow opens the projector's send mode, transfers the file
 * by TFTP, writes or plays it, closes send mode and selects the slot. Its state numbers move on
 * when the awaited reply or the end of the transfer arrives, and the run counter mFlowRun makes
 * timers of an ended flow harmless. Replies outside a flow are reported by the current function
 * index. The same sender carries the colour and light settings, and two progress dialogs accompany
 * the work.
 */
#include "camera/CameraCommands.h"

#include "camera/CameraCommandsHost.h"
#include "consolelog/ConsoleSink.h"
#include "link/CommandSender.h"
#include "link/MyTcpSocket.h"
#include "link/ProjectorReply.h"
#include "log/QsLog.h"
#include "widgets/StatusLine.h"

#include <QDateTime>
#include <QHash>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>

// Stands for "no projector": a command to it is dropped without an error, whereas an empty address
// is reported as one.
const QString CameraCommands::NoAddress = QStringLiteral("000.000.000.000");

namespace {
// The previous command of any client: the same projector asked again this
// soon is noted in the debug log (the command goes out all the same).
QString gPreviousAddress;
qint64 gPreviousTime = 0;
constexpr int SameAddressNoteMs = 309;

// The slot in these lines is fixed. The number handed through the step signals does not alter
// them.
const QString SendLine = QStringLiteral("op cust.wp.send = 2");
const QString WriteLine = QStringLiteral("op cust.wp.write = 2");
const QString ExitLine = QStringLiteral("op cust.wp.send = 0");
const QString ChangeLine = QStringLiteral("op active.warp = 6");
const QString SlotLine = QStringLiteral("op warp.cust = 2");
const QString PlayLine = QStringLiteral("op cust.wp.play");
} // namespace

CameraCommands::CameraCommands(CameraCommandsHost *host, const CalibrationParts &parts, QObject *parent)
    : QObject(parent), mHost(host), mParts(parts), mCatalogue(*parts.catalogue)
{
    // Comes before the connections, since the transfer's progress is connected to mTransferBar,
    // which is created here.
    buildDialogs();
    // The flows emit these signals for their steps, and each connected slot sends one command
    // line.
    connect(this, &CameraCommands::sigWriteWarpCmd, this, &CameraCommands::slotWriteWarpCmd);
    connect(this, &CameraCommands::sigClearWarpCmd, this, &CameraCommands::slotClearWarpCmd);
    connect(this, &CameraCommands::sigSendWarpCmd, this, &CameraCommands::slotSendWarpCmd);
    connect(this, &CameraCommands::sigRecvWarpCmd, this, &CameraCommands::slotRecvWarpCmd);
    connect(this, &CameraCommands::sigSendWarpExitCmd, this, &CameraCommands::slotSendWarpExitCmd);
    connect(this, &CameraCommands::sigSetWarpSlotCmd, this, &CameraCommands::slotSetWarpSlotCmd);
    connect(this, &CameraCommands::sigPlayWarpCmd, this, &CameraCommands::slotPlayWarpCmd);
    connect(this, &CameraCommands::sigChangeWarpCmd, this, &CameraCommands::slotChangeWarpCmd);
    connect(this, &CameraCommands::sigResetWarpCmd, this, &CameraCommands::slotResetWarpCmd);
    connect(this, &CameraCommands::sigCmdEmpty, this, &CameraCommands::slotCmdEmpty);
    connect(this, &CameraCommands::sigPlayWarpFile, this, &CameraCommands::slotPlayWarpFile);

    connect(&mTftp, &QTftp::fileSent, this, &CameraCommands::sent);
    connect(&mTftp, &QTftp::fileReceived, this, &CameraCommands::received);
    connect(&mTftp, &QTftp::error, this, &CameraCommands::error);
    connect(&mTftp, &QTftp::send, mTransferBar, &QProgressBar::setEnabled);
    connect(&mTftp, &QTftp::progress, mTransferBar, &QProgressBar::setValue);
}

CameraCommands::~CameraCommands()
{
    // Stopped before the dialogs are deleted, because the transfer reports its progress to a bar
    // that mTransferDialog owns.
    mTftp.stopThread();
    delete mTransferDialog;
    delete mAssistDialog;
}

QProgressDialog *CameraCommands::makeDialog(const QString &title, QProgressBar **bar)
{
    auto *dialog = new QProgressDialog(tr("Transferring in progress..."), tr("Cancel"), 0, 100,
                                       mHost ? mHost->dialogParent() : nullptr);
    dialog->setWindowTitle(title);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumSize(300, 150);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    // Without these two settings the dialog would reset and hide itself at 100 %, although a flow
    // still has commands to send after the file.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    auto *progress = new QProgressBar(dialog);
    progress->setTextVisible(true);
    progress->setValue(0);
    dialog->setBar(progress);
    // A progress dialog shows itself after a while unless told otherwise.
    dialog->setMinimumDuration(24 * 3600 * 1000);
    dialog->hide();
    *bar = progress;
    return dialog;
}

void CameraCommands::buildDialogs()
{
    mTransferDialog = makeDialog(tr("Custom Warp"), &mTransferBar);
    connect(mTransferDialog, &QProgressDialog::canceled, this, &CameraCommands::slotCancelWarp);
    mAssistDialog = makeDialog(tr("Camera Assist"), &mAssistBar);
    // This takes away the button, but closing the window still emits canceled, hence the
    // connection below.
    mAssistDialog->setCancelButton(nullptr);
    connect(mAssistDialog, &QProgressDialog::canceled, this, &CameraCommands::CancelProgress);
}

void CameraCommands::setIP(const QString &ip)
{
    QLOG_DEBUG() << "[CameraCommands] setIP: " << ip;
    // Flow replies are matched against this address and later steps are sent to it, so it has to
    // stay the same while a flow runs.
    mProjectorIP = ip;
}

// ---- Sending -------------------------------------------------------------

bool CameraCommands::sendMyTcpCmd(const QString &ip, const QString &cmd, int port)
{
    QLOG_DEBUG() << "[CameraMainWidget] Send TCP commands: IP = " << ip << ", cmd == " << cmd;
    // The return value tells whether a connection was started; the answer or the failure comes
    // later through slotCmdResult() or commandEnded().
    if (ip == NoAddress)
        return false;
    if (ip.isEmpty() || cmd.isEmpty()) {
        // This also ends a running flow, because errorTcpCmd() goes through abortFlows().
        errorTcpCmd(IpEmpty);
        return false;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 gap = now - gPreviousTime;
    gPreviousTime = now;
    if (gap <= SameAddressNoteMs && ip == gPreviousAddress) {
        QLOG_DEBUG() << "CameraCommands::sendMyTcpCmd TimeDiff Skiped:" << gap;
    }
    gPreviousAddress = ip;

    // Each command gets its own socket, and the lambdas keep cmd with it, because the result
    // signal brings just an address and a text and the reply must be paired with its command.
    auto *socket = new MyTcpSocket(this);
    socket->startTime = QTime::currentTime();
    connect(socket, &MyTcpSocket::sendLog, this, [this](const QString &s) { mParts.console->displayLogMessage(s); });
    connect(socket, &MyTcpSocket::sendStatus, this, [this](const QString &s) { mParts.statusLine->displayStatusMessage(s); });
    connect(socket, &MyTcpSocket::sigCmdResult, this, [this, socket, cmd](QString sIP, QString sResult) {
        socket->stopWatchDog();
        slotCmdResult(sIP, sResult, cmd);
    });
    connect(socket, &MyTcpSocket::sigMySocketEnding, this,
            [this, ip, cmd](int, int, int err, QString message) { commandEnded(err, message, ip, cmd); });
    socket->cmdList << cmd;
    socket->start(ip, port, mTiming.commandTimeoutMs);
    return true;
}

void CameraCommands::sendFlowLine(const QString &line)
{
    // Remembered before sending, so that a reply or a failure can be recognised as belonging to
    // the flow. Outside a flow the line is sent without being recorded, and its reply is handled
    // by the function index.
    if (flowActive())
        mFlowLine = line;
    sendMyTcpCmd(mProjectorIP, line, mParts.sender->configuredPort());
}

void CameraCommands::slotSendWarpCmd(int) { sendFlowLine(SendLine); }
void CameraCommands::slotWriteWarpCmd(int) { sendFlowLine(WriteLine); }
void CameraCommands::slotSendWarpExitCmd(int) { sendFlowLine(ExitLine); }
void CameraCommands::slotChangeWarpCmd(int) { sendFlowLine(ChangeLine); }
void CameraCommands::slotSetWarpSlotCmd(int) { sendFlowLine(SlotLine); }
void CameraCommands::slotPlayWarpCmd() { sendFlowLine(PlayLine); }
void CameraCommands::slotRecvWarpCmd(int) { sendFlowLine(QStringLiteral("op cust.wp.rcv = 2")); }
void CameraCommands::slotClearWarpCmd(int) { sendFlowLine(QStringLiteral("op cust.wp.clear")); }
void CameraCommands::slotResetWarpCmd() { sendFlowLine(QStringLiteral("op warp.reset")); }
void CameraCommands::slotCmdEmpty() {}

// ---- Replies -------------------------------------------------------------

void CameraCommands::slotCmdResult(const QString &sIP, const QString &sResult, const QString &cmd)
{
    QLOG_DEBUG() << "[CameraCommands] slotCmdResult: IP = " << sIP << ", sResult = " << sResult
                 << ", FunctionIndex = " << mFunctionIndex;
    // A reply that does not fit the command is ignored without touching the state, so a flow goes
    // on waiting for the right answer or for the end of the connection.
    const ReplyCheck check = ProjectorReplies::check(sResult, ProjectorReplies::awaitedKey(cmd));
    if (!check.matches) {
        QLOG_DEBUG() << "[CameraCommands] not the answer to" << cmd << ", passed over";
        return;
    }
    // The flow's own command: its answer moves the flow on or ends it.
    if (flowActive() && cmd == mFlowLine && sIP == mProjectorIP) {
        // Cleared before the flow moves on: advanceFlows() may send the next line at once and
        // record it here, and clearing afterwards would lose it.
        mFlowLine.clear();
        if (check.failed) {
            errorTcpCmd(check.reply.unknownCommand ? UnknownCommand : CommandError);
            return;
        }
        advanceFlows();
        return;
    }
    // "op warp.cust = 2" becomes "op warp.cust" and "2", with the outer blanks removed.
    QStringList parts;
    for (const QString &part : sResult.split(QLatin1Char('=')))
        parts << part.simplified();
    // The test relies on the order of the function values. A new sequence function must lie within
    // this range and have a case in emitResult(), or its replies reach nobody.
    if (mFunctionIndex >= BlendingStatus && mFunctionIndex <= ResetColor) {
        emitResult(mFunctionIndex, check.accepted(), sIP, parts);
        return;
    }
    // While a play or write is the current function, a refusal of some other command is passed
    // over; reporting it would abort the flow and signal a failed finish.
    if (check.failed && mFunctionIndex != FinishPlay && mFunctionIndex != FinishWrite)
        errorTcpCmd(check.reply.unknownCommand ? UnknownCommand : CommandError);
}

void CameraCommands::emitResult(int index, bool status, const QString &ip, const QStringList &parts)
{
    switch (index) {
    case BlendingStatus: emit sigGetBlendingStatus(status, ip, parts); break;
    case FinishCalibration: emit sigFinishCalibration(status, ip, parts); break;
    case ResetGeometry: emit sigResetGeometry(status, ip, parts); break;
    case ApplyColorCalibration: emit sigApplyColorCalibration(status, ip, parts); break;
    case ResetColor: emit sigResetColor(status, ip, parts); break;
    default: break;
    }
}

void CameraCommands::commandEnded(int err, const QString &message, const QString &ip, const QString &cmd)
{
    // Codes up to 900 are not handled as failures here. Above that, 999 becomes CommandTimeout and
    // any other code, such as 901, becomes Others.
    if (err <= 900)
        return;
    QLOG_DEBUG() << QStringLiteral("Err:%1 Msg:%2").arg(err).arg(message);
    const int kind = err == 999 ? CommandTimeout : Others;
    // An answered step has already cleared or replaced mFlowLine, so the late end of its
    // connection normally does not match and leaves the flow alone.
    if (flowActive() && cmd == mFlowLine) {
        mFlowLine.clear();
        errorTcpCmd(kind);
        return;
    }
    if (flowActive())
        return; // a line of the flow already answered, or another command
    // A command of a sequence that was never answered counts as refused,
    // so that the sequence can go on.
    if (mFunctionIndex >= BlendingStatus && mFunctionIndex <= ResetColor) {
        showErrorMessage(errorText(kind) + QStringLiteral(" <WarpItem>"));
        emitResult(mFunctionIndex, false, ip, QStringList{errorText(kind)});
        return;
    }
    errorTcpCmd(kind);
}

// ---- Warp-file flows -----------------------------------------------------

void CameraCommands::startFlow(bool write, const QString &what)
{
    // A new run number disarms the timers of an earlier flow. Both states are cleared before one
    // is set, because advanceFlows() looks at the upload state first and would follow it instead
    // of the play state.
    ++mFlowRun;
    mFlowLine.clear();
    mSendModeOpen = false;
    mUploadWarpState = 0;
    mPlayWarpState = 0;
    mTransferDialog->setValue(0);
    resetTransferBar();
    if (write) {
        mUploadWarpState = 1;
        QLOG_DEBUG() << "<WarpSend-4>" << what;
    } else {
        mPlayWarpState = 1;
    }
    // The timer keeps the number it was started with. If it starts in run 4 and the flow is
    // cancelled, resetFlows() has made it 5 and the late timeout sends nothing.
    const quint64 run = mFlowRun;
    QTimer::singleShot(mTiming.firstSendMs, Qt::PreciseTimer, this, [this, run] {
        if (run == mFlowRun && flowActive())
            emit sigSendWarpCmd(mWarpSlot);
    });
}

void CameraCommands::slotWriteWarpFile(int slot)
{
    QLOG_DEBUG() << "[CameraCommands] slotWriteWarpFile: slot = " << slot;
    // A cancel leaves this flag set, and sent() and error() ignore the transfer while it is; a new
    // start has to clear it.
    mTransferCanceled = false;
    mWarpSlot = slot;
    if (mProjectorIP == NoAddress)
        return;
    // Slot 0 starts nothing, and no finish signal follows; neither does one follow for NoAddress
    // above.
    if (slot == 0) {
        mUploadWarpState = 0;
        return;
    }
    startFlow(true, QStringLiteral("slotWriteWarpFile"));
}

void CameraCommands::slotUploadWarpFile(int slot)
{
    QLOG_DEBUG() << "[CameraCommands] slotUploadWarpFile: slot = " << slot;
    mTransferCanceled = false;
    if (mProjectorIP == NoAddress)
        return;
    if (slot == 0) {
        mUploadWarpState = 0;
        return;
    }
    // The play state is set instead of the upload state, so the file is shown with PlayLine and
    // WriteLine is not sent.
    startFlow(false, QString());
}

void CameraCommands::slotPlayWarpFile()
{
    mTransferCanceled = false;
    // Sets up the same play flow as startFlow(), but waits before the first command for slow
    // models alone; for the others SendLine goes out within this call.
    ++mFlowRun;
    mFlowLine.clear();
    mSendModeOpen = false;
    mUploadWarpState = 0;
    mPlayWarpState = 1;
    QLOG_DEBUG() << "<WarpSend-3> slotPlayWarpFile";
    const quint64 run = mFlowRun;
    const int wait = isSlowModel(mCatalogue.getModelNameByIP(mProjectorIP)) ? mTiming.slowModelMs : 0;
    if (wait == 0) {
        emit sigSendWarpCmd(mWarpSlot);
        return;
    }
    QTimer::singleShot(wait, Qt::PreciseTimer, this, [this, run] {
        if (run == mFlowRun && flowActive())
            emit sigSendWarpCmd(mWarpSlot);
    });
}

void CameraCommands::advanceFlows()
{
    // A state names the step whose answer is awaited. Writing runs 1, 2, 3, 5, 6, 7 and playing
    // runs 1, 2, 3, 5, 4. The next state is set before its command or transfer starts, so that
    // whatever comes back finds the flow already there.
    const quint64 run = mFlowRun;
    switch (mUploadWarpState) {
    case 1:
        QLOG_DEBUG() << "<WarpSend-1> UploadWarpState";
        // The projector has accepted SendLine. From here until ExitLine is answered, breaking off
        // must also send ExitLine.
        mSendModeOpen = true;
        mTransferDialog->show();
        // No command reply is awaited in state 2: sent() takes the flow to 3, and error() aborts
        // it.
        mUploadWarpState = 2;
        mTftp.startPut(mWarpFile, mTftpHost);
        return;
    case 3:
        QLOG_DEBUG() << "<WarpWrite> UploadWarpState";
        // ExitLine is held back for writeExitMs after the write was answered. The state stays 3
        // meanwhile, so the timer checks it as well as the run number.
        QTimer::singleShot(mTiming.writeExitMs, Qt::PreciseTimer, this, [this, run] {
            if (run != mFlowRun || mUploadWarpState != 3)
                return;
            mUploadWarpState = 5;
            emit sigSendWarpExitCmd(0);
        });
        return;
    case 5:
        QLOG_DEBUG() << "<SendExit> UploadWarpState";
        // Send mode is closed now, so an abort during the remaining steps no longer sends
        // ExitLine.
        mSendModeOpen = false;
        mUploadWarpState = 6;
        emit sigChangeWarpCmd(mWarpSlot);
        return;
    case 6:
        QLOG_DEBUG() << "<SetWarpSlot> UploadWarpState";
        mUploadWarpState = 7;
        emit sigSetWarpSlotCmd(mWarpSlot);
        return;
    case 7:
        QLOG_DEBUG() << "<WarpChange> UploadWarpState";
        finishFlow();
        return;
    default:
        break;
    }
    switch (mPlayWarpState) {
    case 1:
        QLOG_DEBUG() << "<WarpSend-2> PlayWarpState";
        mSendModeOpen = true;
        mTransferDialog->show();
        mPlayWarpState = 2;
        mTftp.startPut(mWarpFile, mTftpHost);
        return;
    case 3: {
        QLOG_DEBUG() << "<WarpPlay> PlayWarpState";
        const bool slow = isSlowModel(mCatalogue.getModelNameByIP(mProjectorIP));
        // Slow models get slowModelMs between the answer to PlayLine and ExitLine; the others are
        // sent ExitLine at once.
        if (!slow) {
            mPlayWarpState = 5;
            emit sigSendWarpExitCmd(0);
            return;
        }
        QTimer::singleShot(mTiming.slowModelMs, Qt::PreciseTimer, this, [this, run] {
            if (run != mFlowRun || mPlayWarpState != 3)
                return;
            mPlayWarpState = 5;
            emit sigSendWarpExitCmd(0);
        });
        return;
    }
    case 5:
        QLOG_DEBUG() << "SetSlot PlayWarpState";
        mSendModeOpen = false;
        // State 4 comes after 5 here and is the last one: the answer to SlotLine ends the play
        // flow.
        mPlayWarpState = 4;
        emit sigSetWarpSlotCmd(mWarpSlot);
        return;
    case 4:
        QLOG_DEBUG() << "PlayExit <FunctionIndex>" << mFunctionIndex;
        finishFlow();
        return;
    default:
        break;
    }
}

// The last answer of a write or play flow: the flow is over, its finish is
// reported to the function that started it.
void CameraCommands::finishFlow()
{
    // Reset before the signals, so that a receiver can start the next flow at once without its
    // state being wiped afterwards.
    resetFlows();
    if (mFunctionIndex == FinishPlay)
        emit sigFinishPlay(true);
    else if (mFunctionIndex == FinishWrite)
        emit sigFinishWrite(true);
    mTransferDialog->hide();
}

void CameraCommands::sent(QString file)
{
    // The transfer may still report completion after a cancel, and that must not send the write or
    // play command.
    if (mTransferCanceled)
        return;
    QLOG_DEBUG() << "TFTP send completed: file = " << file << ", mProjIP = " << mProjectorIP;
    if (mUploadWarpState == 2) {
        QLOG_DEBUG() << "<WarpFile>";
        mUploadWarpState = 3;
        emit sigWriteWarpCmd(mWarpSlot);
    } else if (mPlayWarpState == 2) {
        QLOG_DEBUG() << "<WarpFile>";
        mPlayWarpState = 3;
        emit sigPlayWarpCmd();
    }
}

void CameraCommands::received(QString file)
{
    QLOG_DEBUG() << "[Camera Files] received = " << file;
}

void CameraCommands::resetTransferBar()
{
    mTransferBar->setFormat(QString());
    mTransferBar->setValue(0);
}

void CameraCommands::resetFlows()
{
    // Counting up disarms waiting timers. mSendModeOpen is left alone, so a caller that breaks off
    // has to read and clear it itself to know whether ExitLine is due.
    ++mFlowRun;
    mFlowLine.clear();
    mUploadWarpState = 0;
    mPlayWarpState = 0;
    resetTransferBar();
}

void CameraCommands::stop()
{
    // Cleared before the abort, so that abortFlows() finds no play or write function and ends the
    // flow without a finish signal.
    mFunctionIndex = NoFunction;
    if (flowActive())
        abortFlows(QString());
}

void CameraCommands::abortFlows(const QString &message)
{
    // Both values are taken before resetFlows() clears the states; afterwards it could no longer
    // be told whether send mode has to be closed.
    const bool wasActive = flowActive();
    const bool closeSendMode = wasActive && mSendModeOpen;
    mSendModeOpen = false;
    if (wasActive) {
        // A TFTP transfer belongs to state 2 alone; in the other states there is nothing to abort.
        if (mUploadWarpState == 2 || mPlayWarpState == 2)
            mTftp.abort();
        resetFlows();
    }
    // The projector is not left waiting for a file.
    if (closeSendMode && mProjectorIP != NoAddress)
        MyTcpSocket::sendLine(this, mProjectorIP, mParts.sender->configuredPort(), ExitLine,
                              mTiming.commandTimeoutMs, nullptr, nullptr);
    // Emitted even if no flow was active, so a play or write that fails before its first step is
    // reported as well.
    if (mFunctionIndex == FinishPlay)
        emit sigFinishPlay(false);
    else if (mFunctionIndex == FinishWrite)
        emit sigFinishWrite(false);
    if (!message.isEmpty())
        showErrorMessage(message);
    else
        mTransferDialog->hide();
}

void CameraCommands::errorTcpCmd(int err)
{
    abortFlows(errorText(err) + QStringLiteral(" <WarpItem>"));
}

void CameraCommands::error(int err)
{
    QLOG_DEBUG() << "[CameraCommands] qftp err = " << err;
    // Errors count during a running transfer only. After a cancel, or in another state, they
    // belong to a transfer the flow no longer waits for.
    if (mTransferCanceled || (mUploadWarpState != 2 && mPlayWarpState != 2))
        return;
    abortFlows(tr("Transfer Error") + QStringLiteral(" <WarpItem>"));
}

void CameraCommands::slotCancelWarp()
{
    // Set before mTftp.abort(), so that anything the aborted transfer still reports is ignored.
    mTransferCanceled = true;
    const bool closeSendMode = flowActive() && mSendModeOpen;
    mSendModeOpen = false;
    mTftp.abort();
    // Unlike abortFlows(), a cancel emits neither sigFinishPlay nor sigFinishWrite; ResetUI at the
    // end is what tells the receiver.
    resetFlows();
    if (closeSendMode && mProjectorIP != NoAddress)
        MyTcpSocket::sendLine(this, mProjectorIP, mParts.sender->configuredPort(), ExitLine,
                              mTiming.commandTimeoutMs, nullptr, nullptr);
    mTransferDialog->hide();
    QLOG_DEBUG() << "test1234 :";
    emit ResetUI();
}

void CameraCommands::showErrorMessage(QString errorMsg)
{
    if (mTransferDialog->isVisible())
        mTransferDialog->hide();
    // The message goes to the console log; no message box holds up the sequence.
    mParts.console->displayLogMessage(errorMsg);
}

QString CameraCommands::errorText(int err)
{
    switch (err) {
    case CommandError: return tr("Command Error");
    case UnknownCommand: return tr("Unknown Command");
    case IpEmpty: return tr("IP Empty");
    case CommandTimeout: return tr("Command Timeout");
    default: return tr("Others");
    }
}

bool CameraCommands::isSlowModel(const QString &model)
{
    // The number may stand anywhere in the name. An empty model name counts as not slow, so its
    // flow runs without the extra waits.
    return model.contains(QLatin1String("5300")) || model.contains(QLatin1String("5200"));
}

// ---- Progress of the calibration ----------------------------------------

void CameraCommands::StartProgress()
{
    mAssistBar->setFormat(QString());
    mAssistBar->setValue(0);
    mAssistDialog->show();
}

void CameraCommands::SetProgressValue(int value, QString LabelText)
{
    // Set on the bar directly, since QProgressDialog::setValue() may process events for a modal
    // dialog. The bar ignores values outside 0 to 100.
    mAssistBar->setValue(value);
    mAssistDialog->setLabelText(LabelText);
}

void CameraCommands::CloseProgress()
{
    mAssistDialog->hide();
}

void CameraCommands::CancelProgress()
{
    mAssistDialog->hide();
    // Hiding the dialog stops nothing by itself; the running command list is told through this
    // signal.
    emit sigStopListCommand();
}

// ---- Colour and light settings ------------------------------------------

void CameraCommands::sendSetting(const QString &ip, const QString &key, int value)
{
    // An empty key means there is no such setting to send, so the callers below can pass on a
    // failed lookup without testing it.
    if (key.isEmpty())
        return;
    sendMyTcpCmd(ip, QStringLiteral("op %1 = %2").arg(key).arg(value),
                 mParts.sender->configuredPort());
}

void CameraCommands::sendShutter(const QString &ip, int value)
{
    const QString key = mCatalogue.cmdName2opByIP(QStringLiteral("Shutter"), ip);
    // Sent even without a key: the projector's answer tells.
    sendMyTcpCmd(ip, QStringLiteral("op %1 = %2").arg(key).arg(value),
                 mParts.sender->configuredPort());
}

QString CameraCommands::hsgFunction(const QString &setting, char colour)
{
    static const QHash<char, QString> names{{'r', QStringLiteral("Red")},     {'g', QStringLiteral("Green")},
                                            {'b', QStringLiteral("Blue")},    {'c', QStringLiteral("Cyan")},
                                            {'m', QStringLiteral("Magenta")}, {'y', QStringLiteral("Yellow")}};
    // 'r' with "Hue" gives "HSG Red Hue", and 'g' with "WhiteGain" gives "HSG White GreenGain". An
    // unknown letter, or 'c', 'm' or 'y' with "WhiteGain", gives an empty name. The results are
    // lookup names for the catalogue, so their spelling and blanks matter.
    const QString name = names.value(colour);
    if (name.isEmpty())
        return QString();
    if (setting == QLatin1String("WhiteGain"))
        return colour == 'r' || colour == 'g' || colour == 'b' ? QStringLiteral("HSG White %1Gain").arg(name)
                                                               : QString();
    return QStringLiteral("HSG %1 %2").arg(name, setting);
}

void CameraCommands::sendHsgHue(const QString &ip, char colour, int value)
{
    const QString fn = hsgFunction(QStringLiteral("Hue"), colour);
    // An empty name skips the lookup and gives an empty key, with which sendSetting() sends
    // nothing. The other HSG senders work the same way.
    sendSetting(ip, fn.isEmpty() ? QString() : mCatalogue.cmdName2opByIP(fn, ip), value);
}

void CameraCommands::sendHsgSaturation(const QString &ip, char colour, int value)
{
    const QString fn = hsgFunction(QStringLiteral("Saturation"), colour);
    sendSetting(ip, fn.isEmpty() ? QString() : mCatalogue.cmdName2opByIP(fn, ip), value);
}

void CameraCommands::sendHsgGain(const QString &ip, char colour, int value)
{
    const QString fn = hsgFunction(QStringLiteral("Gain"), colour);
    sendSetting(ip, fn.isEmpty() ? QString() : mCatalogue.cmdName2opByIP(fn, ip), value);
}

void CameraCommands::sendHsgWhiteGain(const QString &ip, char colour, int value)
{
    const QString fn = hsgFunction(QStringLiteral("WhiteGain"), colour);
    sendSetting(ip, fn.isEmpty() ? QString() : mCatalogue.cmdName2opByIP(fn, ip), value);
}

void CameraCommands::sendCustomPowerLevel(const QString &ip, int value)
{
    sendSetting(ip, mCatalogue.cmdName2opByIP(QStringLiteral("Custom PowerLevel"), ip), value);
}

int CameraCommands::firstOptionWith(const QStringList &options, const QStringList &words)
{
    // The order of the options decides, not that of the words: {"Warm", "Native", "Normal"}
    // searched for "Normal" and "Native" gives 1. The comparison is case-sensitive and accepts a
    // word inside a longer option.
    for (int i = 0; i < options.size(); ++i) {
        for (const QString &w : words) {
            if (options.at(i).contains(w))
                return i;
        }
    }
    return -1;
}

void CameraCommands::sendColorTemperatureNative(const QString &ip)
{
    const QString key = mCatalogue.cmdName2opByIP(QStringLiteral("ColorTemperature"), ip);
    // The position in the option list is itself the value sent: with {"Warm", "Normal"} the
    // command ends in "= 1". Without a match nothing is sent and the projector keeps its setting.
    const int at = firstOptionWith(mCatalogue.getCmdItemListByIP(key, 2, ip),
                                   {QStringLiteral("Normal"), QStringLiteral("Native")});
    if (at >= 0)
        sendSetting(ip, key, at);
}

void CameraCommands::setLightPowerCustom(const QString &ip)
{
    const QString key = mCatalogue.cmdName2opByIP(QStringLiteral("Light Power"), ip);
    if (key.isEmpty())
        return;
    // "Custom" is looked up for each projector, because its position, and so the value sent,
    // depends on that projector's own list.
    const int at = firstOptionWith(mCatalogue.getCmdItemListByIP(key, 2, ip), {QStringLiteral("Custom")});
    if (at >= 0)
        sendSetting(ip, key, at);
}
