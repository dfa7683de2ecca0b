/*
 * Carries out masking work on one projector as a queue of procedures, one running at a time.
 * Public calls append an entry; procNextCmdProc takes the oldest, and its start method sets that
 * procedure's state and sends the first line. After that each awaited reply and each TFTP result
 * moves the state on, until finishProcedure reports the end and starts the next entry. State has
 * to be set before a line or file goes out, because failures are handled by it. A failed line ends
 * the procedure and empties the queue, while a failed transfer first takes the projector out of
 * its transfer mode.
 */
#include "masking/MaskingCommand.h"
#include "catalogue/CatalogueLookup.h"

#include "common/ProgramDefaults.h"
#include "link/QTftp.h"
#include "masking/MaskReply.h"
#include "masking/MaskUtils.h"
#include "masking/MaskingHost.h"
#include "panelcycle/PanelCommandCycle.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"
#include "link/CommandSender.h"
#include "consolelog/ConsoleSink.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSaveFile>

#include <cmath>

namespace {
// These names are looked up and not sent: keyOf asks the catalogue for the function of the object
// and then for the key this projector uses for it.
const char objSend[] = "privateCustomMaskingSend";
const char objWrite[] = "privateCustomMaskingWrite";
const char objReceive[] = "privateCustomMaskingReceive";
const char objClear[] = "privateCustomMaskingClear";
const char objPlay[] = "privateCustomMaskingPlay";
const char objLongSend[] = "privateCustomLongSend";
const char objLongExe[] = "privateCustomLongExe";
const char objNetMode[] = "privateNetMode";
const char objAddress[] = "lineeditIpAddress";
const char defaultSlotObject[] = "comboboxMaskingMemory";

// Lines of every client to one address: a line within the guard time of the
// previous one to the same address is only noted.
struct LastLine
{
    QString ip;
    QElapsedTimer clock;
};
// One record shared by all clients in the process, and it remembers only the latest address. Lines
// to A, then B, then A again are therefore not noted as close, however quickly they follow.
LastLine &lastLine()
{
    static LastLine last;
    return last;
}
} // namespace

MaskingCommand::MaskingCommand(MaskingHost *host, QObject *parent) : QObject(parent), mHost(host)
{
    // Registered so that the colour structure can also travel through a queued signal.
    qRegisterMetaType<NodeColorStruct>("NodeColorStruct");
    // The steps emit signals that this object answers itself. With both ends in one thread the
    // slot runs inside the emit, so a line that cannot be sent may already have ended the
    // procedure when the emit returns.
    connect(this, &MaskingCommand::sigChangeMask, this, &MaskingCommand::slotChangeMask);
    connect(this, &MaskingCommand::sigWriteMask, this, &MaskingCommand::slotWriteMask);
    connect(this, &MaskingCommand::sigClearMask, this, &MaskingCommand::slotClearMask);
    connect(this, &MaskingCommand::sigSendMask, this, &MaskingCommand::slotSendMask);
    connect(this, &MaskingCommand::sigRecvMask, this, &MaskingCommand::slotRecvMask);
    connect(this, &MaskingCommand::sigPlayMask, this, &MaskingCommand::slotPlayMask);
    connect(this, &MaskingCommand::sigEnterLongCmd, this, &MaskingCommand::slotEnterLongCmd);
    connect(this, &MaskingCommand::sigExecLongCmd, this, &MaskingCommand::slotExecLongCmd);
    connect(this, &MaskingCommand::sigSetNetModeCmd, this, &MaskingCommand::slotSetNetModeCmd);
    connect(this, &MaskingCommand::sigGetIP_AddrCmd, this, &MaskingCommand::slotGetIP_AddrCmd);
    connect(this, &MaskingCommand::sigSetNodeColor, this, &MaskingCommand::slotSetNodeColor);
    connect(this, &MaskingCommand::sigClearNodes, this, &MaskingCommand::slotClearNodes);

    // The cycle's port, console and reply lookups are the window's.
    Q_ASSERT(mHost);
    const PanelContext *panel = &mHost->panelContext();
    PanelCommandCycle::Settings settings;
    settings.panelClass = QStringLiteral("MaskingCommand");
    settings.guardMs = 0; // every line goes out; a close one is only noted
    mCycle = new PanelCommandCycle(*panel, nullptr, settings);
    mCycle->setParent(this);
    connect(mCycle, &PanelCommandCycle::replyReceived, this, &MaskingCommand::onReply);
    connect(mCycle, &PanelCommandCycle::batchFailed, this,
            [this](const PanelBatch &batch, int error, const QString &) { onBatchFailed(batch, error); });

    // Created without a parent, so the destructor has to delete it.
    mTftp = new QTftp;
    connect(mTftp, &QTftp::fileSent, this, &MaskingCommand::sent);
    connect(mTftp, &QTftp::fileReceived, this, &MaskingCommand::received);
    connect(mTftp, &QTftp::error, this, &MaskingCommand::error);
    connect(mTftp, &QTftp::progress, this, [this](int percent) {
        if (mBar)
            mBar->setValue(percent);
    });

    mLongCmdTimer.setSingleShot(true);
    connect(&mLongCmdTimer, &QTimer::timeout, this, &MaskingCommand::slotTimeoutLongCmd);
    // The interval is the same 200 ms that slotTimeoutCmd adds at each tick; changing one alone
    // would make the bar run at the wrong speed.
    mWriteTimer.setInterval(200);
    connect(&mWriteTimer, &QTimer::timeout, this, &MaskingCommand::slotTimeoutCmd);
}

MaskingCommand::~MaskingCommand()
{
    // A transfer still running is stopped before its object is deleted.
    mTftp->stopThread();
    delete mTftp;
}

// Both widgets may be null, and each use of them checks for that. The dialog's cancel button ends
// the running procedure through slotCancelMasking.
void MaskingCommand::setProgressWidgets(QProgressDialog *dialog, QProgressBar *bar)
{
    mDialog = dialog;
    mBar = bar;
    if (dialog)
        connect(dialog, &QProgressDialog::canceled, this, &MaskingCommand::slotCancelMasking);
}

void MaskingCommand::setProjectorIP(const QString &ip) { mIP = ip; }

// The first time applies to lines sent without a time of their own, the second to the write lines
// of an upload.
void MaskingCommand::setWatchdogs(int commandMs, int writeMs)
{
    mCommandWatchdogMs = commandMs;
    mWriteWatchdogMs = writeMs;
}

void MaskingCommand::setLongCmdPacing(int firstMs, int recheckMs)
{
    mLongFirstMs = firstMs;
    mLongRecheckMs = recheckMs;
}

// Rounds to the nearest percent and stops at 100: 200 of 3000 ms is 6.67 and gives 7, and 3500 of
// 3000 ms gives 100. A timeout of zero or less gives 0 and avoids the division.
int MaskingCommand::writeProgress(int elapsedMs, int timeoutMs)
{
    if (timeoutMs <= 0)
        return 0;
    // The connection sends the line once more before it gives up: the bar
    // stays full meanwhile.
    return qMin(100, int(std::floor(double(elapsedMs) * 100.0 / double(timeoutMs) + 0.5)));
}

// Two lower-case hex digits for each channel, without alpha: red 255, green 128, blue 0 gives
// "#ff8000".
QString MaskingCommand::colorText(const QColor &color)
{
    return QString::asprintf("#%02x%02x%02x", color.red(), color.green(), color.blue());
}

// Index 2 with a red fill and a white line gives "op mask.color2 = #ff0000,#ffffff".
QString MaskingCommand::nodeColorLine(const NodeColorStruct &color)
{
    return QStringLiteral("op mask.color%1 = %2,%3").arg(color.index).arg(colorText(color.fill), colorText(color.line));
}

// mForcedBusy counts as busy as well: while it is set, new entries stay in the queue though no
// procedure runs.
bool MaskingCommand::isCmdInProc() const { return mForcedBusy || mCurrent.type != TypeNone; }

bool MaskingCommand::isConnected() const
{
    const PanelContext *panel = mHost ? &mHost->panelContext() : nullptr;
    return !mIP.isEmpty() && panel && panel->registry->connectedIPs().contains(mIP);
}

// ---- entry operations --------------------------------------------------------------------

void MaskingCommand::record(const QString &call)
{
    mCalls << call;
    qDebug().noquote() << "[MaskingCommand]" << call;
}

// On an idle client the procedure starts inside this call, so the caller may get signals, even
// that of a failure, before its own call returns.
void MaskingCommand::enqueue(const CmdProc &proc)
{
    mQueue.append(proc);
    if (!isCmdInProc())
        procNextCmdProc();
}

void MaskingCommand::setSlot(int slot, const QString &sObjName)
{
    record(QStringLiteral("setSlot(%1,%2)").arg(slot).arg(sObjName));
    enqueue({TypeSlotChange, slot, sObjName});
}

void MaskingCommand::uploadSlot(int slot, const QString &sObjName)
{
    record(QStringLiteral("uploadSlot(%1,%2)").arg(slot).arg(sObjName));
    enqueue({TypeUpload, slot, sObjName});
}

void MaskingCommand::downloadSlot(int slot, const QString &sObjName)
{
    record(QStringLiteral("downloadSlot(%1,%2)").arg(slot).arg(sObjName));
    enqueue({TypeDownload, slot, sObjName});
}

void MaskingCommand::deleteMaskedImage(int slot)
{
    record(QStringLiteral("deleteMaskedImage(%1)").arg(slot));
    enqueue({TypeDelete, slot, QString()});
}

void MaskingCommand::previewImage(int slot)
{
    record(QStringLiteral("previewImage"));
    // A negative slot means the current one. It is resolved here, so a slot change made while the
    // preview waits does not alter which image is shown.
    enqueue({TypePreview, slot < 0 ? mSlot : slot, QString()});
}

void MaskingCommand::setNodeColor(const QList<NodeColorStruct> &colors)
{
    record(QStringLiteral("setNodeColor(%1)").arg(colors.size()));
    // The list is kept in the object and not in the queue entry: a colour procedure still waiting
    // sends the list of the latest call.
    mNodeColors = colors;
    mNextNodeColor = 0;
    enqueue({TypeNodeColor, 0, QString()});
}

void MaskingCommand::clearNodes()
{
    record(QStringLiteral("clearNodes"));
    enqueue({TypeClearNodes, 0, QString()});
}

// Without a connection this does nothing and reports nothing, so callers can put it in front of a
// transfer and leave the error to the transfer itself.
void MaskingCommand::exploreServiceIP()
{
    record(QStringLiteral("exploreServiceIP"));
    if (!isConnected())
        return;
    enqueue({TypeExplore, 0, QString()});
}

// Thins out fast repeats. Of three commands A, B and C within the first waiting time, A is queued
// at once, B and C are put aside, and slotTimeoutLongCmd later sends only C.
void MaskingCommand::addDelayedLongCmd(const QString &cmd)
{
    record(QStringLiteral("addDelayedLongCmd(%1)").arg(cmd.left(40)));
    if (!mLongCmdTimer.isActive()) {
        mLongCmdTimer.start(mLongFirstMs);
        enqueue({TypeLongCmd, 0, cmd});
        return;
    }
    mLongCmds << cmd;
    qDebug() << "addDelayedLongCmd.2: Push long cmd , " << mLongCmds.size();
}

void MaskingCommand::slotTimeoutLongCmd()
{
    const bool longRunning = mCurrent.type == TypeLongCmd
                             || std::any_of(mQueue.cbegin(), mQueue.cend(),
                                            [](const CmdProc &p) { return p.type == TypeLongCmd; });
    // The next long command waits until none is running or queued, since they share one file on
    // disk that the next start would overwrite.
    if (longRunning) {
        qDebug() << "slotTimeoutLongCmd: continue";
        mLongCmdTimer.start(mLongRecheckMs);
        return;
    }
    qDebug() << "slotTimeoutLongCmd: queue size = " << mLongCmds.size();
    if (mLongCmds.isEmpty())
        return;
    const QString newest = mLongCmds.last();
    mLongCmds.clear();
    // The waiting time starts anew with each command sent from here, so further calls are put
    // aside again. When nothing was waiting the timer stays off, and the next call goes straight
    // to the queue.
    mLongCmdTimer.start(mLongFirstMs);
    enqueue({TypeLongCmd, 0, newest});
}

// ---- the queue ---------------------------------------------------------------------------

void MaskingCommand::procNextCmdProc()
{
    // One procedure at a time: a running one calls again when it ends.
    if (isCmdInProc())
        return;
    if (mQueue.isEmpty()) {
        mCurrent = CmdProc();
        return;
    }
    mCurrent = mQueue.takeFirst();
    mRefusedLine.clear();
    qDebug() << "procNextCmdProc: cdmProc type = " << mCurrent.type;
    switch (mCurrent.type) {
    case TypeUpload: startUpload(); break;
    case TypeDownload: startDownload(); break;
    case TypeDelete: startDelete(); break;
    case TypeLongCmd: startLongCmd(); break;
    case TypePreview: startPreview(); break;
    case TypeSlotChange: startSlotChange(); break;
    case TypeNodeColor: startNodeColor(); break;
    case TypeExplore: startExplore(); break;
    case TypeClearNodes: startClearNodes(); break;
    // An entry of unknown type ends as not done, so that it cannot block those behind it.
    default: finishProcedure(false); break;
    }
}

// Clearing mAwaited makes a reply still on its way count as not awaited. mTransferFailed is
// cleared too, so a result that depends on it must be taken before this call, as the callers of
// finishProcedure do in their argument.
void MaskingCommand::allStatesIdle()
{
    mUploadState = mDownloadState = mPreviewState = mDeleteState = 0;
    mLongCmdState = mSlotChangeState = mExploreState = mNodeColorState = mClearNodesState = 0;
    mAwaited = 0;
    mTransferFailed = false;
    mWriteTimer.stop();
}

// Ends the running procedure and starts the next one.
void MaskingCommand::finishProcedure(bool done)
{
    // The entry is copied and the client made idle before the signals go out. A receiver may then
    // queue new work that starts at once; the last call here finds it running and returns.
    const CmdProc ended = mCurrent;
    allStatesIdle();
    mCurrent = CmdProc();
    if (ended.type == TypeUpload)
        emit sigUploadSlotFinished(ended.value, done);
    if (ended.type != TypeNone)
        emit sigProcedureFinished(ended.type, ended.value, done);
    procNextCmdProc();
}

// After an error nothing queued behind it runs: each is reported as not done.
void MaskingCommand::dropQueue()
{
    // The queue is emptied before the signals are sent, so an entry that a receiver adds in answer
    // to one is not swept away with the old ones.
    const QList<CmdProc> dropped = mQueue;
    mQueue.clear();
    for (const CmdProc &p : dropped) {
        qDebug() << "[MaskingCommand] dropped procedure type" << p.type;
        if (p.type == TypeUpload)
            emit sigUploadSlotFinished(p.value, false);
        emit sigProcedureFinished(p.type, p.value, false);
    }
}

// Eight states: 1 ask to send the image, 2 image file under way, 3 write it, 4 ask to send the
// project, 5 project file under way, 6 write it, 7 leave transfer mode, 8 change to the slot.
// States 2 and 5 are moved on by the file transfer, the others by replies.
void MaskingCommand::startUpload()
{
    mCancelled = false;
    mSlotObjName = mCurrent.text;
    // The slot asked for is the slot of every step of the upload.
    mSlot = mCurrent.value;
    qDebug() << "[MaskingCommand] uploadSlot = " << mSlot << ", slotObjName = " << mSlotObjName;
    allStatesIdle();
    resetProgress();
    if (!isConnected()) {
        refuseStart();
        return;
    }
    qDebug() << "<MaskSend>";
    // Set before the emit: if the line cannot be sent, the states are cleared inside the emit, and
    // setting this one afterwards would leave a dead procedure looking alive.
    mUploadState = 1;
    emit sigSendMask(mSlot);
}

void MaskingCommand::startDownload()
{
    mCancelled = false;
    mSlot = mCurrent.value;
    mSlotObjName = mCurrent.text;
    qDebug() << "[MaskingCommand] downloadSlot = " << mSlot;
    // Slot 0 has nothing to read, so the procedure ends as not done without an error message, and
    // the queue goes on.
    if (mSlot == 0) {
        finishProcedure(false);
        return;
    }
    resetProgress();
    allStatesIdle();
    if (!isConnected()) {
        refuseStart();
        return;
    }
    qDebug() << "<MaskRecv>";
    mDownloadState = 1;
    // A slot's project file goes by the slot number plus 100 and its image by the plain number:
    // slot 3 is read as 103. The upload uses the same rule.
    emit sigRecvMask(mSlot + 100);
}

// Two lines: the slot is cleared, and after the reply the projector is switched to slot 0.
void MaskingCommand::startDelete()
{
    mCancelled = false;
    allStatesIdle();
    if (!isConnected()) {
        refuseStart();
        return;
    }
    mDeleteState = 1;
    emit sigClearMask(mCurrent.value);
}

void MaskingCommand::startPreview()
{
    mCancelled = false;
    allStatesIdle();
    resetProgress();
    if (!isConnected()) {
        refuseStart();
        return;
    }
    qDebug() << "<Play:MaskSend MaskSend>";
    mPreviewState = 1;
    // The preview works with the slot of its queue entry and leaves mSlot alone, so the client's
    // current slot survives it.
    emit sigSendMask(mCurrent.value);
}

void MaskingCommand::startSlotChange()
{
    mSlot = mCurrent.value;
    mSlotObjName = mCurrent.text;
    qDebug() << "[MaskingCommand] setSlot = " << mSlot << ", IP = " << mIP;
    allStatesIdle();
    if (!isConnected()) {
        refuseStart();
        return;
    }
    mSlotChangeState = 1;
    emit sigChangeMask(mSlot, mSlotObjName);
}

void MaskingCommand::startNodeColor()
{
    qDebug() << "[MaskingCommand] procSetNodeColor";
    allStatesIdle();
    if (!isConnected()) {
        refuseStart();
        return;
    }
    // With no colours there is nothing to wait for, and the procedure counts as done.
    if (mNodeColors.isEmpty()) {
        finishProcedure(true);
        return;
    }
    mNextNodeColor = 0;
    mNodeColorState = 1;
    sendNextNodeColor();
}

// The index moves on before the line is sent, so onReply can compare it with the list size to see
// whether a colour is left. The caller makes sure there is one.
void MaskingCommand::sendNextNodeColor()
{
    const int index = mNextNodeColor++;
    qDebug() << "<SetColor> Ind = " << index;
    emit sigSetNodeColor(mNodeColors.at(index));
}

// Sets the network mode first and then asks for the address, which the second reply brings.
// Without a connection it ends as not done and shows no error.
void MaskingCommand::startExplore()
{
    allStatesIdle();
    if (!isConnected()) {
        finishProcedure(false);
        return;
    }
    qDebug() << "<SetNetModeServie>";
    mExploreState = 1;
    emit sigSetNetModeCmd(1);
}

void MaskingCommand::startClearNodes()
{
    allStatesIdle();
    if (!isConnected()) {
        finishProcedure(false);
        return;
    }
    qDebug() << "[MaskingCommand] procClearNodes";
    // The procedure ends on the reply to its line, like every other.
    mClearNodesState = 1;
    emit sigClearNodes();
}

void MaskingCommand::startLongCmd()
{
    mCancelled = false;
    allStatesIdle();
    resetProgress();
    if (!isConnected()) {
        finishProcedure(false);
        return;
    }
    // A long command travels as a file: it is saved here, sent by TFTP and then carried out by a
    // line of its own. Nothing is sent unless the file was written in full.
    QSaveFile file(longCmdFilePath());
    const QByteArray bytes = mCurrent.text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        reportError(tr("Cannot write %1").arg(longCmdFilePath()));
        finishProcedure(false);
        return;
    }
    // The previous long command may have left the projector in this mode because another was
    // waiting. The enter line is then skipped and the procedure begins at the file transfer.
    if (mLongCmdMode) {
        qDebug() << "<LCmdFile>";
        mLongCmdState = 2;
        if (serviceAddressUsable("<LCmdFile>"))
            putFile(longCmdFilePath());
        return;
    }
    qDebug() << "<EnterLCmd>";
    mLongCmdState = 1;
    emit sigEnterLongCmd(1);
}

// ---- command lines -------------------------------------------------------------------------

QString MaskingCommand::keyOf(const char *objectName) const
{
    const PanelContext *panel = mHost ? &mHost->panelContext() : nullptr;
    if (!panel)
        return QString();
    QString function = panel->registry->catalogue().functionOfObject(QLatin1String(objectName));
    function.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    // Each failed lookup gives an empty key, and the callers treat that as a command error.
    if (function.isEmpty())
        return QString();
    // The key of this client's projector, whatever the main window selects.
    return panel->registry->catalogue().cmdName2opByIP(function, mIP);
}

// False means that the running procedure has already been ended and the queue dropped, so the
// caller must not start anything more for it. With key K and value 3 the line is "op K = 3",
// without a value it is "op K".
bool MaskingCommand::sendKeyed(const char *objectName, bool withValue, int value, int watchdogMs)
{
    const QString key = keyOf(objectName);
    if (key.isEmpty()) {
        // Without its key the line would read "op  = 1": nothing is sent.
        qDebug() << "[MaskingCommand] no command key for" << objectName;
        errorTcpCmd(CommandError);
        return false;
    }
    const QString line = withValue ? QStringLiteral("op %1 = %2").arg(key).arg(value) : QStringLiteral("op %1").arg(key);
    return sendMyTcpCmd(line, watchdogMs);
}

bool MaskingCommand::sendMyTcpCmd(const QString &cmd, int watchdogMs)
{
    qDebug().noquote() << "[MaskingMainWidget] Send TCP commands: IP = " + mIP + ", cmd = " + cmd;
    if (mIP.isEmpty() || cmd.isEmpty()) {
        errorTcpCmd(IpEmpty);
        return false;
    }
    LastLine &last = lastLine();
    if (last.clock.isValid() && last.ip == mIP && last.clock.elapsed() <= 299)
        qDebug() << "Masking/MaskingCommand sendMyTcpCmd TimeDiff Skiped:" << last.clock.elapsed();
    last.ip = mIP;
    last.clock.start();

    // Counted across all clients, so no two lines share a number. The first is 1, which leaves 0
    // free to mean that nothing is awaited.
    static quint64 lineIds = 0;
    PanelBatch batch;
    batch.kind = CmdProcControl;
    batch.ip = mIP;
    const PanelContext *panel = mHost ? &mHost->panelContext() : nullptr;
    batch.port = panel ? panel->sender->getTcpPortByIP(mIP) : Defaults::CommandPort;
    batch.commands = QStringList{cmd};
    batch.watchdogMs = watchdogMs > 0 ? watchdogMs : mCommandWatchdogMs;
    batch.sequence = ++lineIds;
    // Noted before sending, so that an answer or failure reported during the send is already
    // recognised.
    mAwaited = batch.sequence;
    mCycle->send(batch, QStringLiteral("line%1").arg(batch.sequence));
    return true;
}

void MaskingCommand::slotChangeMask(int slot, QString sObjName)
{
    if (sObjName.isEmpty())
        sObjName = QLatin1String(defaultSlotObject);
    // A named array, because the pointer passed below is valid only as long as it exists.
    const QByteArray name = sObjName.toLatin1();
    qDebug().noquote() << "slotChangeMask: slot = " << slot << ", sObjName = " << sObjName;
    sendKeyed(name.constData(), true, slot);
}

void MaskingCommand::slotWriteMask(int slot)
{
    mWriteTimeout = mWriteWatchdogMs;
    // If the line was not sent the procedure is over, and a timer started now would move the bar
    // for a write that never began.
    if (!sendKeyed(objWrite, true, slot, mWriteWatchdogMs))
        return;
    if (mBar)
        mBar->setValue(0);
    mWriteElapsed = 0;
    mWriteTimer.start();
}

void MaskingCommand::slotSendMask(int slot) { sendKeyed(objSend, true, slot); }
void MaskingCommand::slotRecvMask(int slot) { sendKeyed(objReceive, true, slot); }
void MaskingCommand::slotClearMask(int slot) { sendKeyed(objClear, true, slot); }
void MaskingCommand::slotPlayMask() { sendKeyed(objPlay, false, 0); }
void MaskingCommand::slotEnterLongCmd(int enter) { sendKeyed(objLongSend, true, enter); }
void MaskingCommand::slotExecLongCmd() { sendKeyed(objLongExe, false, 0); }
void MaskingCommand::slotSetNetModeCmd(int mode) { sendKeyed(objNetMode, true, mode); }

void MaskingCommand::slotGetIP_AddrCmd()
{
    const QString key = keyOf(objAddress);
    if (key.isEmpty()) {
        errorTcpCmd(CommandError);
        return;
    }
    // A question instead of a setting; the value of the reply is the service address that state 2
    // of the exploration checks.
    sendMyTcpCmd(QStringLiteral("op %1 ?").arg(key), 0);
}

void MaskingCommand::slotSetNodeColor(NodeColorStruct nodeColor) { sendMyTcpCmd(nodeColorLine(nodeColor), 0); }
void MaskingCommand::slotClearNodes() { sendMyTcpCmd(QStringLiteral("op mask.grab.reset"), 0); }

// ---- replies -----------------------------------------------------------------------------

void MaskingCommand::onReply(const PanelBatch &batch, const QString &sResult)
{
    qDebug().noquote() << "[MaskingCommand] slotCmdResult: IP = " + batch.ip + ", sResult = " + sResult;
    if (batch.sequence != mAwaited || mAwaited == 0) {
        // Not the reply the running procedure waits for (a late one, or one
        // of a procedure that has ended): it moves nothing.
        qDebug() << "[MaskingCommand] reply not awaited, ignored";
        return;
    }
    // Cleared before the next step, which sets the number of its own line. A second reply to the
    // same line is thus ignored.
    mAwaited = 0;
    mWriteTimer.stop();
    const MaskReply::Reply reply = MaskReply::classify(sResult);
    if (reply.kind == MaskReply::UnknownCommand) {
        mRefusedLine = batch.commands.value(0);
        errorTcpCmd(UnknownCommand);
        return;
    }
    // A projector refuses with the value "NA" or with "nack".
    if (reply.kind == MaskReply::Refused) {
        mRefusedLine = batch.commands.value(0);
        errorTcpCmd(CommandError);
        return;
    }
    const QString value = reply.value;

    // At most one of the states is non-zero, because each start method clears them all before
    // setting its own; the order of the branches therefore does not matter.
    if (mUploadState) {
        switch (mUploadState) {
        case 1:
            qDebug() << "<ImageFile>";
            // The state moves on before the address is checked: if the address is unusable,
            // exitTransfer chooses the way out by this state.
            mUploadState = 2;
            if (serviceAddressUsable("<ImageFile>")) {
                showDialog();
                putFile(tempMaskBitmapPath(mSlot));
            }
            break;
        case 3:
            qDebug() << "<ProjectSend>";
            mUploadState = 4;
            emit sigSendMask(mSlot + 100);
            break;
        case 4:
            qDebug() << "<ProjectFile>";
            mUploadState = 5;
            if (serviceAddressUsable("<ProjectFile>"))
                putFile(tempMaskJsonPath(mSlot));
            break;
        case 6:
            qDebug() << "<SendExit>";
            mUploadState = 7;
            // Sending 0 ends the transfer mode altogether, so the next long command has to enter
            // its mode again.
            mLongCmdMode = false;
            emit sigSendMask(0);
            break;
        case 7:
            qDebug() << "<MaskChange>";
            mUploadState = 8;
            emit sigChangeMask(mSlot, mSlotObjName);
            break;
        case 8:
            qDebug() << "<Upload:None>";
            resetProgress();
            closeDialog();
            // A failed transfer jumps to state 7 and passes through here as well. The upload then
            // ends as not done, though the slot change was still sent.
            finishProcedure(!mTransferFailed);
            break;
        default: break;
        }
        return;
    }
    if (mDownloadState) {
        if (mDownloadState == 1) {
            qDebug() << "<ProjectFile>";
            mDownloadState = 2;
            if (serviceAddressUsable("<Download:MaskRecv ProjectFile>")) {
                showDialog();
                // The projector's file may be larger than any guess: no size bound.
                mTftp->startGet(QStringLiteral("DPM%1.txt").arg(mSlot), mServiceIP, 0);
            }
        } else if (mDownloadState == 3) {
            qDebug() << "<Download:None>";
            closeDialog();
            // This answers the exit line from received or exitTransfer, so a download is reported
            // only once the projector has left its transfer mode.
            finishProcedure(!mTransferFailed);
        }
        return;
    }
    if (mPreviewState) {
        if (mPreviewState == 1) {
            qDebug() << "<Play:MaskSend ImageFile>";
            mPreviewState = 2;
            if (serviceAddressUsable("<Play:MaskSend ImageFile>")) {
                showDialog();
                putFile(tempMaskBitmapPath(mCurrent.value));
            }
        } else if (mPreviewState == 3) {
            qDebug() << "<Play:SendExit>";
            mPreviewState = 4;
            mLongCmdMode = false;
            emit sigSendMask(0);
        } else if (mPreviewState == 4) {
            qDebug() << "<Play:None>";
            resetProgress();
            closeDialog();
            finishProcedure(!mTransferFailed);
        }
        return;
    }
    if (mDeleteState) {
        if (mDeleteState == 1) {
            mDeleteState = 2;
            // The object name is the one the last upload, download or slot change left in
            // mSlotObjName, since a delete entry carries none.
            emit sigChangeMask(0, mSlotObjName);
        } else {
            finishProcedure(true);
        }
        return;
    }
    if (mLongCmdState) {
        if (mLongCmdState == 1) {
            qDebug() << "<LCmdFile>";
            mLongCmdMode = true;
            mLongCmdState = 2;
            if (serviceAddressUsable("<LCmdFile>"))
                putFile(longCmdFilePath());
        } else if (mLongCmdState == 3) {
            // Leaving the mode is put off while commands are waiting. With none left, the exit
            // line goes out and state 4 waits for its reply.
            if (mLongCmds.isEmpty()) {
                qDebug() << "<ExitLCmd>";
                mLongCmdMode = false;
                mLongCmdState = 4;
                emit sigEnterLongCmd(0);
            } else {
                // More node lines wait: the projector stays in long-command mode.
                qDebug() << "<ExitLCmd->Done>";
                resetProgress();
                closeDialog();
                finishProcedure(true);
            }
        } else if (mLongCmdState == 4) {
            qDebug() << "<Done>";
            resetProgress();
            closeDialog();
            finishProcedure(!mTransferFailed);
        }
        return;
    }
    if (mSlotChangeState) {
        const int slot = mSlot;
        // Told before the procedure ends, so receivers hear of the new slot ahead of
        // sigProcedureFinished.
        emit sigMaskSlotChangeFinish(slot);
        finishProcedure(true);
        return;
    }
    if (mExploreState) {
        if (mExploreState == 1) {
            mExploreState = 2;
            qDebug() << "<GetIP_Addr>";
            emit sigGetIP_AddrCmd();
            return;
        }
        // Files go only to an IPv4 address the projector names.
        const QString address = MaskReply::serviceAddress(value);
        qDebug().noquote() << "<RefreshIPState::None =< Service IP = >" << value;
        if (address.isEmpty()) {
            // The old address is forgotten as well, so later transfers stop at
            // serviceAddressUsable and do not go to an address that may no longer hold.
            mServiceIP.clear();
            reportFailure(tr("Service IP Error"));
            return;
        }
        mServiceIP = address;
        finishProcedure(true);
        return;
    }
    if (mNodeColorState) {
        // Each reply releases one more colour. With three colours the start sends the first, two
        // replies send the others, and the third reply ends the procedure.
        if (mNextNodeColor < mNodeColors.size()) {
            sendNextNodeColor();
        } else {
            qDebug() << "<SetColor->None>";
            finishProcedure(true);
        }
        return;
    }
    if (mClearNodesState) {
        finishProcedure(true);
        return;
    }
}

void MaskingCommand::onBatchFailed(const PanelBatch &batch, int error)
{
    // The same test as for replies: the failure of a line whose procedure has ended must not end
    // the one running now.
    if (batch.sequence != mAwaited || mAwaited == 0)
        return;
    mAwaited = 0;
    qDebug() << QStringLiteral("(%1/%2)Err:%3").arg(0).arg(batch.commands.size()).arg(error);
    errorTcpCmd(error == 999 ? CommandTimeout : Others);
}

// ---- transfers -----------------------------------------------------------------------------

bool MaskingCommand::serviceAddressUsable(const char *step)
{
    // Call this only after the state has been set to its transfer step. On false the exit line is
    // already under way and its reply will end the procedure, so the caller just leaves out the
    // transfer.
    if (!MaskReply::serviceAddress(mServiceIP).isEmpty())
        return true;
    qDebug() << "Service IP empty, abort" << step;
    // The projector is in its transfer mode: it is taken out as after a
    // failed transfer.
    mTransferFailed = true;
    exitTransfer(step);
    reportError(tr("Service IP Error") + QStringLiteral(" <Masking>"));
    return false;
}

void MaskingCommand::putFile(const QString &path)
{
    mTftp->startPut(path, mServiceIP);
}

// Leaves the projector's transfer mode after a failed or impossible transfer.
void MaskingCommand::exitTransfer(const char *mark)
{
    Q_UNUSED(mark);
    // Nothing ends here: the failure is noted and the state jumps to the step that waits for the
    // exit line, whose reply leads to finishProcedure with false. From either file of an upload
    // the jump goes to state 7, so the project file is not sent after a failed image.
    mTransferFailed = true;
    if (mDownloadState == 2) {
        qDebug() << "<Download:RecvExit>";
        mDownloadState = 3;
        mLongCmdMode = false;
        emit sigSendMask(0);
    } else if (mUploadState == 2 || mUploadState == 5) {
        qDebug() << "<Upload:SendExit>";
        mUploadState = 7;
        mLongCmdMode = false;
        emit sigSendMask(0);
    } else if (mPreviewState == 2) {
        qDebug() << "<Play:SendExit>";
        mPreviewState = 4;
        mLongCmdMode = false;
        emit sigSendMask(0);
    } else if (mLongCmdState == 2) {
        qDebug() << "<LongCmd:ExitLCmd>";
        mLongCmdState = 4;
        mLongCmdMode = false;
        emit sigEnterLongCmd(0);
    } else {
        closeDialog();
    }
}

// A file that has arrived is followed by the line that makes use of it: write, play or execute. In
// a state that waits for no file the report changes nothing.
void MaskingCommand::sent(QString file)
{
    qDebug().noquote() << "TFTP send completed: file = " + file;
    if (mCancelled)
        return;
    if (mUploadState == 2) {
        qDebug() << "<ImageWrite>";
        mUploadState = 3;
        emit sigWriteMask(mSlot);
    } else if (mUploadState == 5) {
        qDebug() << "<ProjectWrite>";
        mUploadState = 6;
        emit sigWriteMask(mSlot + 100);
    } else if (mPreviewState == 2) {
        qDebug() << "<Play:MaskPreview>";
        mPreviewState = 3;
        emit sigPlayMask();
    } else if (mLongCmdState == 2) {
        qDebug() << "<ExecLCmd>";
        mLongCmdState = 3;
        emit sigExecLongCmd();
    }
}

void MaskingCommand::received(QString file)
{
    qDebug().noquote() << "[MaskingMainWidget] received = " + file;
    if (mDownloadState != 2)
        return;
    const QString target = tempMaskJsonPath(mSlot);
    // QFile::copy does not overwrite, so an older file of this slot would make the copy fail.
    QFile::remove(target);
    qDebug().noquote() << "[MaskingMainWidget] copy " + file + " to " + target;
    const bool copied = QFile::copy(file, target);
    qDebug() << "<Download:RecvExit>";
    mDownloadState = 3;
    mLongCmdMode = false;
    emit sigSendMask(0);
    if (!copied) {
        // Only the mark is set here; the reply to the exit line sent above then ends the download
        // as not done.
        mTransferFailed = true;
        reportError(tr("Cannot write %1").arg(target));
        return;
    }
    // Loading comes before saving, so that directly connected receivers store the mask just read
    // and not the one shown before it.
    emit sigLoadProject(target);
    emit sigSaveJsonStrToBDK();
}

void MaskingCommand::error(int err)
{
    qDebug() << "[MaskingMainWidget] qftp err = " << err;
    if (err == 0)
        return;
    QString message;
    switch (err) {
    case 1: message = tr("Operation timed out"); break;
    case 2:
        message = tr("Failed to bind socket") + QLatin1Char('\n') + tr("Maybe it's already bound or you need root privileges");
        break;
    case 4: message = tr("Network Error"); break;
    case 5: message = tr("User Abort"); break;
    case 6: message = tr("Command Error"); break;
    default: message = tr("Error"); break;
    }
    // During a transfer the projector has to be led out of its mode first, and the procedure ends
    // later with that reply. The error message goes out at once in either case.
    if (mDownloadState == 2 || mUploadState == 2 || mUploadState == 5 || mPreviewState == 2 || mLongCmdState == 2)
        exitTransfer("tftp");
    else
        closeDialog();
    reportError(message);
}

// ---- errors, cancel, progress ----------------------------------------------------------------

void MaskingCommand::errorTcpCmd(int kind)
{
    QString text;
    switch (kind) {
    case CommandError: text = tr("Command Error"); break;
    case UnknownCommand: text = tr("Unknown Command"); break;
    case IpEmpty: text = tr("IP Empty"); break;
    case CommandTimeout: text = tr("Command Timeout"); break;
    default: text = tr("Others"); break;
    }
    reportFailure(text);
}

// Ends the running procedure as failed and drops everything queued behind it.
void MaskingCommand::reportFailure(const QString &text)
{
    const QString message = text + QStringLiteral(" <Masking>");
    qDebug().noquote() << "[MaskingCommand] errorTcpCmd, errorMsg = " + message << ", cmd proc type = " << mCurrent.type;
    // The type is checked before failCurrent clears the entry.
    if (mCurrent.type == TypeLongCmd)
        emit sigEscLongCommandForNodes();
    closeDialog();
    // The client is made idle before anyone is told, so a reply arriving meanwhile moves nothing.
    allStatesIdle();
    reportError(message);
    failCurrent();
}

// The running procedure ends as not done, and so does everything queued.
void MaskingCommand::failCurrent()
{
    // As in finishProcedure, the entry is copied and cleared before the signals. The running
    // procedure is reported first, then the queued ones in their order.
    const CmdProc failed = mCurrent;
    mCurrent = CmdProc();
    if (failed.type == TypeUpload)
        emit sigUploadSlotFinished(failed.value, false);
    if (failed.type != TypeNone)
        emit sigProcedureFinished(failed.type, failed.value, false);
    dropQueue();
}

// A procedure that cannot start: the projector is not connected.
void MaskingCommand::refuseStart()
{
    // No line has gone out yet, so there is no mode to leave. The queue is dropped too, so one
    // missing connection gives one message and not one for each entry.
    allStatesIdle();
    reportError(tr("Command Error"));
    failCurrent();
}

// Only tells of the error, on the console and by signal; ending the procedure is up to the caller.
// The dialog is hidden first so that it does not stay up after the failure.
void MaskingCommand::reportError(const QString &message)
{
    closeDialog();
    if (const PanelContext *panel = mHost ? &mHost->panelContext() : nullptr)
        panel->console->displayLogMessage(message);
    emit sigError(message);
}

void MaskingCommand::slotCancelMasking()
{
    if (mCurrent.type == TypeNone)
        return;
    if (mBar)
        mBar->setValue(0);
    // Set before the transfer is stopped, so that a completed file reported at that moment sends
    // no further line.
    mCancelled = true;
    // Also a transfer that was asked for and has not begun yet: each one
    // reports that it was stopped.
    mTftp->stopThread();
    qDebug() << "[MaskingCommand] slotCancelMasking";
    // Unlike an error, a cancel stops only the running procedure: the queue is kept and its next
    // entry starts from here.
    finishProcedure(false);
}

void MaskingCommand::slotTimeoutCmd()
{
    // The ticks stop by themselves once the dialog is hidden, since the bar is then out of sight.
    if (!mDialog || !mDialog->isVisible()) {
        mWriteTimer.stop();
        return;
    }
    // Time is counted in ticks and not measured: after 15 ticks 3000 ms have been counted, which
    // shows 50 percent of a 6000 ms timeout.
    mWriteElapsed += 200;
    if (mBar)
        mBar->setValue(writeProgress(mWriteElapsed, mWriteTimeout));
}

void MaskingCommand::resetProgress()
{
    if (mBar)
        mBar->setValue(0);
}

void MaskingCommand::showDialog()
{
    if (mDialog && !mDialog->isVisible())
        mDialog->show();
}

void MaskingCommand::closeDialog()
{
    // Hidden, not closed: closing a progress dialog reports a cancel.
    if (mDialog && mDialog->isVisible())
        mDialog->hide();
}
