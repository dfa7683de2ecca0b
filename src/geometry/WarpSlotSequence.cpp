/*
 * Reads or writes custom warps for one projector or a list, one projector at a time, and runs a
 * separate address query outside such runs. startRun() begins or queues a run, proceed() picks the
 * next projector and startProjector() sends its first command; onReply() passes the awaited
 * answers to advance(), which sends the next command or starts the projector's editor.
 * endProjector() first sets a switched network mode back, then finishProjector() records the
 * outcome and returns to proceed() until endRun(). mSteps holds the step and awaited command per
 * kind, mRun the state of the current run.
 */
#include "geometry/WarpSlotSequence.h"
#include "catalogue/CatalogueLookup.h"

#include "customwarp/CustomWarpItem.h"
#include "customwarp/CustomWarpLink.h"
#include "consolelog/ConsoleSink.h"
#include "geometry/CustomWarpViewHost.h"
#include "link/CommandSender.h"
#include "link/MyTcpSocket.h"
#include "link/ProjectorReply.h"
#include "log/QsLog.h"
#include "project/Project.h"
#include "widgets/StatusLine.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>

#include <utility>

namespace {
const QString kNetMode = QStringLiteral("privateNetMode");
const QString kAddress = QStringLiteral("lineeditIpAddress");
const QString kMemory = QStringLiteral("comboboxWarpMemory");

// The memories the editors know.
bool isUserSlot(int slot)
{
    return slot == CustomWarp::SlotUser1 || slot == CustomWarp::SlotUser2;
}

// Texts of both views, for the translation tools.
const char *const kTexts[] = {
    QT_TRANSLATE_NOOP("CustomWarpSingleMain", "Transferring in progress..."),
    QT_TRANSLATE_NOOP("CustomWarpSingleMain", "Cancel"),
    QT_TRANSLATE_NOOP("CustomWarpSingleMain", "Custom Warp"),
    QT_TRANSLATE_NOOP("GeoMultiMain", "Transferring in progress..."),
    QT_TRANSLATE_NOOP("GeoMultiMain", "Cancel"),
    QT_TRANSLATE_NOOP("GeoMultiMain", "Custom Warp"),
};
} // namespace

WarpSlotSequence::WarpSlotSequence(CustomWarpViewHost *host, const CustomWarpParts &parts, const Style &style,
                                   const Hooks &hooks, QObject *parent)
    : QObject(parent), mHost(host), mParts(parts), mStyle(style), mHooks(hooks)
{
    // The texts are looked up at run time through tr2(), so nothing else refers to the table; this
    // keeps it from being reported as unused.
    Q_UNUSED(kTexts)
    QWidget *parentWidget = mHost ? mHost->dialogParent() : nullptr;
    mProgress = new QProgressDialog(tr2("Transferring in progress..."), tr2("Cancel"), 0, 100, parentWidget);
    mProgress->setObjectName(mStyle.viewName + QStringLiteral("_progress"));
    mProgress->setWindowTitle(tr2("Custom Warp"));
    mProgress->setWindowModality(Qt::WindowModal);
    mProgress->setWindowFlags(mProgress->windowFlags() | Qt::FramelessWindowHint);
    mProgress->setMinimumSize(400, 200);
    // The dialog gets a bar of our own, kept in mProgressBar so that its value and format can be
    // reset on a cancel and at the end of a run.
    mProgressBar = new QProgressBar(mProgress);
    mProgressBar->setTextVisible(true);
    mProgressBar->setValue(0);
    mProgress->setBar(mProgressBar);
    connect(mProgress, &QProgressDialog::canceled, this, &WarpSlotSequence::slotCancelWarp);
    // One timer serves three waits in turn: the commands of a projector, the editor's transfer and
    // the setting back of the mode. Starting it again replaces the wait before.
    mDeadline = new QTimer(this);
    mDeadline->setSingleShot(true);
    connect(mDeadline, &QTimer::timeout, this, &WarpSlotSequence::onDeadline);
    // A progress dialog shows itself after a while unless it is reset.
    mProgress->reset();
    mProgress->close();
}

WarpSlotSequence::~WarpSlotSequence()
{
    // The dialog may have a parent widget that deleted it already; the guarded pointer is then
    // null, and deleting null does nothing.
    delete mProgress.data();
}

void WarpSlotSequence::setTiming(const Timing &timing)
{
    mTiming = timing;
    // The sender gets its watchdog time here; the other times are read from mTiming when a wait
    // begins, so a change does not touch a wait already running.
    mSender.setWatchdogMs(timing.watchdogMs);
}

QString WarpSlotSequence::logTag() const
{
    return QStringLiteral("[%1]").arg(mStyle.viewName);
}

QString WarpSlotSequence::tr2(const char *text) const
{
    // The view's name is the translation context, so it has to equal one of the contexts in
    // kTexts; for an unknown context Qt returns the text untranslated.
    return QCoreApplication::translate(mStyle.viewName.toLatin1().constData(), text);
}

bool WarpSlotSequence::inProgress(StepKind kind) const
{
    // Both 0 and the final value mean at rest: 0 before a start or after a failure, the final
    // value once the projector is over. awaiting() relies on this to turn down answers for a step
    // that has ended.
    const int v = mSteps[kind].value;
    return v != 0 && v != finalValue(kind);
}

// ---------------------------------------------------------------- sending

bool WarpSlotSequence::sendStep(StepKind kind, Command command, const QString &ip, int value)
{
    // The caller sets the step's value before it calls this. A command that cannot be formed makes
    // fail() put the value back to 0, and a value set afterwards would overwrite that.
    Step &step = mSteps[kind];
    step.ip = ip;
    // 0 stands for no command awaited; it stays so if no line can be formed below.
    step.commandId = 0;
    const QString objectName =
        command == NetMode || command == ModeQuery ? kNetMode : command == AddressQuery ? kAddress : kMemory;
    const bool query = command == ModeQuery || command == AddressQuery || command == SlotQuery;
    const QString function = CustomWarp::withoutBrackets(mParts.catalogue->functionOfObject(objectName));
    const QString op = !function.isEmpty() ? mParts.catalogue->cmdName2opByIP(function, ip) : QString();
    QString line;
    QString leading = QStringLiteral("op ");
    if (query) {
        line = !function.isEmpty() ? mParts.catalogue->cmdName2queryByIP(function, ip) : QString();
    } else if (!op.isEmpty()) {
        // Only commands that set a value take the projector's own leading, and only when the style
        // asks for it; queries keep "op ".
        if (mStyle.prefixedCommands)
            leading = mParts.catalogue->getCmdLeadingByIP(ip);
        // With leading "op ", operation x and value 1 the line is "op x = 1".
        line = QStringLiteral("%1%2 = %3").arg(leading, op).arg(value);
    }
    // The answer is recognised by this key: a query's is taken from its line, a set command's is
    // the operation itself.
    const QString key = line.isEmpty() ? QString() : (query ? MyTcpSocket::commandKey(line) : op);

    step.function = function.isEmpty() ? objectName : function;
    step.command = command;

    QLOG_DEBUG() << logTag() + QStringLiteral(" Send TCP commands: IP = ") + ip + QStringLiteral(", cmd = ") + line;
    if (ip.isEmpty() || line.isEmpty()) {
        errorTcpCmd(CustomWarp::IpEmpty);
        // Within a run this ends the projector and may start the next one, or end the run, before
        // it returns. Callers therefore do not touch the step after sendStep().
        fail(kind, ip.isEmpty() ? tr("The projector has no address.")
                                : tr("The projector's command file has no \"%1\" command.").arg(step.function));
        return false;
    }
    // A fresh number for each command, captured by the callbacks, keeps an answer on an old
    // connection from being taken for the current one.
    const int id = mNextCommandId++;
    step.commandId = id;
    step.key = key;
    WarpCommandSender::Hooks hooks;
    hooks.log = [this](const QString &s) { mParts.console->displayLogMessage(s); };
    hooks.status = [this](const QString &s) { mParts.statusLine->displayStatusMessage(s); };
    hooks.reply = [this, id, leading, key](const QString &sIP, const QString &sResult) {
        onReply(id, leading, key, sIP, sResult);
    };
    hooks.ending = [this, id](int iIdx, int iTotal, int iErr, const QString &sMsg) {
        onEnding(id, iIdx, iTotal, iErr, sMsg);
    };
    mSender.send(this, ip, line, mParts.sender->getTcpPortByIP(ip), hooks);
    return true;
}

// ---------------------------------------------------------------- replies

bool WarpSlotSequence::awaiting(int commandId, StepKind *kind) const
{
    // Looks through the kinds from Query to Write for the step that waits for this command. *kind
    // is written only when one is found.
    for (int k = Query; k <= Write; ++k) {
        if (commandId != 0 && mSteps[k].commandId == commandId && inProgress(StepKind(k))) {
            *kind = StepKind(k);
            return true;
        }
    }
    return false;
}

void WarpSlotSequence::onReply(int commandId, const QString &leading, const QString &key, const QString &sIP,
                               const QString &sResult)
{
    QLOG_DEBUG() << logTag() + QStringLiteral(" slotCmdResult: IP = ") + sIP + QStringLiteral(", sResult = ")
                        + sResult;
    StepKind kind = Query;
    // An answer nobody waits for may still be logged as an error below, but it ends no step.
    const bool waited = awaiting(commandId, &kind);
    const ProjectorReply reply = ProjectorReplies::parse(sResult, leading);
    if (waited && mSteps[kind].command == ModeQuery && sIP == mSteps[kind].ip
        && (reply.unknownCommand || reply.refused || (reply.names(key) && reply.value == QLatin1String("NA")))) {
        // A projector that does not tell its mode is switched all the same
        // and set back to the normal mode afterwards.
        mSteps[kind].commandId = 0;
        // The empty value fails toInt() in takeMode(), which makes 0 the mode to return to and
        // then switches the service mode on with 1.
        takeMode(kind, sIP, QString());
        return;
    }
    if (reply.unknownCommand) {
        errorTcpCmd(CustomWarp::UnknownCommand);
        if (waited)
            fail(kind, tr("The projector does not know the \"%1\" command.").arg(mSteps[kind].function));
        return;
    }
    // "NA" under the command's own key counts as a refusal, just as an outright refusal does.
    if (reply.refused || (reply.names(key) && reply.value == QLatin1String("NA"))) {
        errorTcpCmd(CustomWarp::CommandError);
        if (waited)
            fail(kind, tr("The projector refused the \"%1\" command.").arg(mSteps[kind].function),
                 tr("Wait until the projector shows a picture and no other transfer runs to it, then try again."));
        return;
    }
    // Only the awaited answer moves a step: the same connection, the
    // address the step waits on and the key of the command it sent.
    if (!waited || sIP != mSteps[kind].ip || !reply.names(mSteps[kind].key)) {
        QLOG_DEBUG() << logTag() + QStringLiteral(" reply passed over: no step waits for it");
        return;
    }
    // Cleared before advance(), which may send the next command and store its number here. With
    // the number gone, the later ending of this connection cannot fail the step.
    mSteps[kind].commandId = 0;
    advance(kind, sIP, reply.value);
}

void WarpSlotSequence::onEnding(int commandId, int iIdx, int iTotal, int iErr, const QString &sMsg)
{
    // Codes up to 900 are no failure of the connection and need no handling; 999 is reported as a
    // timeout, the others above 900 as a general error.
    if (iErr <= 900)
        return;
    QLOG_DEBUG() << QStringLiteral("(%1/%2)Err:%3 Msg:%4\n").arg(iIdx).arg(iTotal).arg(iErr).arg(sMsg);
    errorTcpCmd(iErr == 999 ? CustomWarp::CommandTimeout : CustomWarp::Others);
    StepKind kind = Query;
    if (awaiting(commandId, &kind))
        fail(kind, tr("The projector did not answer the \"%1\" command.").arg(mSteps[kind].function), noAnswerAdvice());
}

QString WarpSlotSequence::editorGone()
{
    return tr("Its editor was closed meanwhile.");
}

QString WarpSlotSequence::noAnswerAdvice()
{
    return tr("Check that the projector is on and reachable, then try again.");
}

void WarpSlotSequence::fail(StepKind kind, const QString &why, const QString &advice)
{
    // With the value at 0 and no command number the step no longer counts as waiting, so a late
    // answer is passed over.
    mSteps[kind].value = 0;
    mSteps[kind].commandId = 0;
    mSteps[kind].failed = true;
    // The separate query has no run behind it and is only reset. For a read or write the kind and
    // address must be those of the run's current projector, so that a failure elsewhere does not
    // end it.
    if (kind != Query && mRun.active && mRun.kind == kind && mSteps[kind].ip == mRun.ip)
        endProjector(Outcome::Failed, why, advice);
}

bool WarpSlotSequence::takeTransferAddress(CustomWarpItem *editor, const QString &value)
{
    const QString address = ProjectorReplies::transferAddress(value);
    if (address.isEmpty()) {
        QLOG_DEBUG() << logTag() + QStringLiteral(" no transfer address in the answer: ") + value;
        errorTcpCmd(CustomWarp::CommandError);
        return false;
    }
    // Without an editor the address is only checked, and a valid one still counts as success; the
    // separate query depends on this when the view has moved on.
    if (editor)
        editor->setTransferIP(address);
    return true;
}

void WarpSlotSequence::advance(StepKind kind, const QString &ip, const QString &value)
{
    Step &step = mSteps[kind];
    // The value tells which answer has arrived: 1 the mode asked or set, 2 the transfer address, 3
    // the memory set, 4 the memory asked, kModeBack the mode set back.
    switch (step.value) {
    case 1:
        if (step.command == ModeQuery) {
            takeMode(kind, ip, value);
            return;
        }
        QLOG_DEBUG() << "<SetNetModeServie>";
        // Switched by this run: set back once the projector is over.
        if (kind != Query && setsModeBack())
            mRun.modeToRestore = mRun.modeFound;
        // Moved on before sending, so that a failure inside sendStep() can still reset it.
        step.value = 2;
        sendStep(kind, AddressQuery, ip);
        return;
    case 2: {
        QLOG_DEBUG() << "<GetIP_Addr>";
        if (kind == Query) {
            // The answer is the view's editor's transfer address, unless the
            // view has moved on to another projector meanwhile: that one's
            // files must not go to this address.
            CustomWarpItem *shown = mHooks.viewEditor ? mHooks.viewEditor() : nullptr;
            if (shown && shown->data().mProjIP != ip)
                shown = nullptr;
            if (!takeTransferAddress(shown, value)) {
                // No reason is given because a query records no outcome.
                fail(kind, QString());
                return;
            }
            step.value = 0;
            return;
        }
        // The editor is looked up again for this answer, as it may have been closed while the
        // command was out.
        CustomWarpItem *editor = mHooks.findEditor ? mHooks.findEditor(ip) : nullptr;
        if (!editor) {
            // The step is put to rest before endProjector(), which replaces this value with
            // kModeBack if the mode has to be set back.
            step.value = finalValue(kind);
            endProjector(Outcome::LeftOut, editorGone());
            return;
        }
        if (!takeTransferAddress(editor, value)) {
            fail(kind, tr("The projector gave no valid address for the transfer (%1).").arg(value),
                 tr("Check the projector's network settings, then try again."));
            return;
        }
        // An address-only read is complete once the editor has its transfer address; no memory is
        // chosen and no file is fetched.
        if (kind == Read && !mRun.readBack) {
            step.value = finalValue(kind);
            endProjector(Outcome::Done);
            return;
        }
        // The memory named in the project comes first, for a read and a write alike, and is set on
        // the projector before the transfer.
        const int stored = Project::loadCustomWarpSlot(ip);
        if (isUserSlot(stored)) {
            editor->slotWarpSlotChanged(CustomWarp::WarpSlot(stored), kMemory, false, false);
            step.value = 3;
            sendStep(kind, SlotSet, ip, stored);
            return;
        }
        // With no memory named in the project, a read asks the projector which one it uses. A
        // write has no target then and leaves the projector out.
        if (kind == Read) {
            step.value = 4;
            sendStep(kind, SlotQuery, ip);
            return;
        }
        note(kind == Read ? tr("%1: no custom warp memory is stored for it in the project, nothing was read.").arg(ip)
                          : tr("%1: no custom warp memory is stored for it in the project, nothing was written.").arg(ip));
        step.value = finalValue(kind);
        endProjector(Outcome::LeftOut, tr("No custom warp memory is chosen for it in the project."));
        return;
    }
    case 3: {
        QLOG_DEBUG() << "<SetWarpSlot>";
        CustomWarpItem *editor = mHooks.findEditor ? mHooks.findEditor(ip) : nullptr;
        if (!editor) {
            step.value = finalValue(kind);
            endProjector(Outcome::LeftOut, editorGone());
            return;
        }
        // The slot comes from the editor, not from the answer; runEditor() checks once more that
        // it is a user memory.
        runEditor(kind, editor, CustomWarp::WarpSlot(editor->data().mWarpSlot));
        return;
    }
    case 4: {
        if (kind != Read)
            return;
        QLOG_DEBUG() << "<GetWarpSlot>";
        CustomWarpItem *editor = mHooks.findEditor ? mHooks.findEditor(ip) : nullptr;
        bool ok = false;
        // An answer that is not a number, or that names something other than the two user
        // memories, leaves the projector out instead of failing it.
        const int slot = value.toInt(&ok);
        if (editor && mRun.readBack && ok && isUserSlot(slot)) {
            editor->slotWarpSlotChanged(CustomWarp::WarpSlot(slot), kMemory, false, false);
            // Remembered only when the projector named the memory, so that onEditorEnded() can
            // store it in the project after a good read. On the path through value 3 it stays 0
            // and nothing is stored.
            mRun.askedSlot = slot;
            runEditor(kind, editor, CustomWarp::WarpSlot(slot));
            return;
        }
        if (editor && mRun.readBack)
            note(tr("%1: the projector uses no custom warp memory, nothing was read.").arg(ip));
        step.value = finalValue(kind);
        endProjector(Outcome::LeftOut, editor ? tr("The projector uses no custom warp memory.") : editorGone());
        return;
    }
    case kModeBack:
        if (kind == Query || !mRun.restoring)
            return;
        QLOG_DEBUG() << "<SetNetModeBack>";
        // Marks the mode as set back. mRun.restoring is still true, so endProjector() takes its
        // first branch, finds -1 and records the held outcome without a warning.
        mRun.modeToRestore = -1;
        endProjector(mRun.held.result, mRun.held.why, mRun.held.advice);
        return;
    default:
        return;
    }
}

void WarpSlotSequence::takeMode(StepKind kind, const QString &ip, const QString &value)
{
    QLOG_DEBUG() << "<GetNetMode>" << value;
    bool ok = false;
    const int found = value.toInt(&ok);
    // An answer of "0" gives 0: the mode is set to 1 now and back to 0 after the transfer. An
    // answer of "1" sends no switch, and modeToRestore stays -1, so nothing is set back.
    mRun.modeFound = ok ? found : 0;
    Step &step = mSteps[kind];
    if (ok && found == 1) {
        // Already in the service mode: it is left so.
        step.value = 2;
        sendStep(kind, AddressQuery, ip);
        return;
    }
    // The value stays 1. The next answer reaches the same case in advance(), where the command is
    // now NetMode instead of ModeQuery and the step moves on.
    sendStep(kind, NetMode, ip, 1);
}

void WarpSlotSequence::runEditor(StepKind kind, CustomWarpItem *editor, CustomWarp::WarpSlot slot)
{
    CustomWarpLink *link = editor ? editor->link() : nullptr;
    // An unusable slot or a missing link ends the projector as left out; the editor is not
    // started.
    if (!isUserSlot(slot) || !link) {
        mSteps[kind].value = finalValue(kind);
        endProjector(Outcome::LeftOut, link ? tr("No custom warp memory is chosen for it.") : editorGone());
        return;
    }
    // The editor's transfer ends with one of its link's sequences; it may
    // end before the start below returns (a warp that cannot be made).
    mRun.editor = editor;
    mRun.editorEnd = connect(link, &CustomWarpLink::sigSequenceFinished, this, &WarpSlotSequence::onEditorEnded);
    // The transfer gets its own time, replacing what was left of the time for the commands.
    mDeadline->start(mTiming.editorWaitMs * mTiming.editorWaits);
    if (kind == Read)
        editor->slotDownloadWarpProject(slot);
    else
        editor->slotUploadWarpFile(slot);
}

void WarpSlotSequence::onEditorEnded(const QString &sequence, bool ok)
{
    // Without the editor or its link there is nothing to judge; the projector is then left to the
    // deadline, which is still running.
    CustomWarpLink *link = mRun.editor ? mRun.editor->link() : nullptr;
    if (!link)
        return;
    // A read hands over to a grab point and back once when a file was bad:
    // the editor is done only when none of its sequences is left.
    const bool busy = mRun.kind == Read
                          ? (link->downloadState() != 0 || link->playState() != 0 || link->longCmdState() != 0)
                          : link->uploadState() != 0;
    if (busy)
        return;
    // The last sequence must be the expected one. If the editor comes to rest on another sequence,
    // the projector counts as failed even when that sequence reports success.
    const QString expected = mRun.kind == Read ? QStringLiteral("receive") : QStringLiteral("send");
    mSteps[mRun.kind].value = finalValue(mRun.kind);
    if (ok && sequence == expected) {
        // The memory the projector named goes into the project with the
        // warp read from it, so that the project shows that warp again.
        if (mRun.kind == Read && mRun.askedSlot != 0)
            Project::saveCustomWarpSlot(CustomWarpSlotInfo{mRun.ip, mRun.askedSlot});
        // A warp written is kept in the project under the memory that now
        // holds it: the project, not the editors, is what "Save as" copies.
        if (mRun.kind == Write && mRun.editor)
            mRun.editor->saveToProject();
        endProjector(Outcome::Done);
    }
    else
        endProjector(Outcome::Failed, link->failure(), link->failureAdvice());
}

void WarpSlotSequence::onDeadline()
{
    // The address is empty between projectors, so a timeout then has nothing to end.
    if (!mRun.active || mRun.ip.isEmpty())
        return;
    // The projector did not finish within its time: its step waits no more.
    Step &step = mSteps[mRun.kind];
    if (mRun.restoring) {
        step.commandId = 0;
        // The Failed given here does not become the projector's outcome: while restoring,
        // endProjector() keeps the held outcome and uses only this text, for its warning.
        endProjector(Outcome::Failed, tr("The projector did not answer the \"%1\" command in time.").arg(step.function));
        return;
    }
    const bool transferring = mRun.editor || mRun.editorEnd;
    // An answer that comes after the deadline finds no waiting step and is passed over.
    step.commandId = 0;
    step.failed = true;
    endProjector(Outcome::Failed,
                 transferring ? tr("The projector did not finish the transfer in time.")
                              : tr("The projector did not answer the \"%1\" command in time.").arg(step.function),
                 noAnswerAdvice());
}

// ---------------------------------------------------------------- operations

void WarpSlotSequence::startWarpSlotQuery(const QString &ip)
{
    // The query uses its own step record and takes no part in mRun, so it neither queues behind a
    // run nor adds an outcome to one.
    mSteps[Query].failed = false;
    if (!mParts.catalogue->cmdNameNotFoundByIP(kNetMode, ip)) {
        mSteps[Query].value = 1;
        sendStep(Query, NetMode, ip, 1);
        return;
    }
    mSteps[Query].value = 2;
    mSteps[Query].ip = ip;
    mSteps[Query].commandId = 0;
    QTimer::singleShot(300, this, [this, ip] {
        // The step may have moved during the 300 ms, so the address is asked only if it still
        // stands at 2 with no command out.
        if (mSteps[Query].value == 2 && mSteps[Query].commandId == 0)
            sendStep(Query, AddressQuery, ip);
    });
}

void WarpSlotSequence::startRun(Run run)
{
    // Runs do not overlap, since mRun holds only one. A later request waits in mPending, and
    // endRun() takes the oldest first.
    if (mRun.active) {
        mPending.append(run);
        return;
    }
    mRun = run;
    mRun.active = true;
    // A cancel belongs to the run it was made in and must not stop this one.
    mCancelled = false;
    // The single read shows no progress.
    if (mRun.group || mRun.kind == Write)
        showProgress();
    proceed();
}

// Returns false only for a projector without a warp memory command, which the caller then records
// itself. True means that its end comes through endProjector(), which may already have happened
// inside this call.
bool WarpSlotSequence::startProjector(const QString &ip)
{
    if (mParts.catalogue->cmdNameNotFoundByIP(kMemory, ip))
        return false;
    StepKind kind = mRun.kind;
    Step &step = mSteps[kind];
    step.failed = false;
    // The address and the fields below belong to one projector. They are reset here so that the
    // asked memory and the found mode of the one before do not carry over; -1 means no mode to set
    // back.
    mRun.ip = ip;
    mRun.askedSlot = 0;
    mRun.modeFound = 0;
    mRun.modeToRestore = -1;
    mRun.restoring = false;
    // Checked before the first command, so that a projector that cannot be written is not switched
    // into the service mode for nothing.
    if (kind == Write) {
        const QString why = whyNotWritten(ip);
        if (!why.isEmpty()) {
            if (!isUserSlot(Project::loadCustomWarpSlot(ip)))
                note(tr("%1: no custom warp memory is stored for it in the project, nothing was written.").arg(ip));
            step.value = finalValue(kind);
            endProjector(Outcome::LeftOut, why);
            return true;
        }
    }
    // This one wait covers the commands up to the start of the editor's transfer; it is not
    // renewed from command to command.
    mDeadline->start(mTiming.loopWaitMs * mTiming.loopWaits);
    if (!mParts.catalogue->cmdNameNotFoundByIP(kNetMode, ip)) {
        step.value = 1;
        // A read or a write asks first, so that it can set the mode back.
        // The address-only read leaves the projectors in the service mode
        // for the editors' own transfers (their plays) that follow it.
        if (setsModeBack())
            sendStep(kind, ModeQuery, ip);
        else
            sendStep(kind, NetMode, ip, 1);
    } else {
        step.value = 2;
        sendStep(kind, AddressQuery, ip);
    }
    return true;
}

// Starts the next projector of the run or ends the run. finishProjector() calls it again, possibly
// while an outer call is still inside startProjector().
void WarpSlotSequence::proceed()
{
    const StepKind kind = mRun.kind;
    // For a single projector, next serves as a done mark: 0 on the first call, 1 afterwards, so
    // the second call ends the run.
    if (!mRun.group) {
        if (mRun.next > 0) {
            endRun();
            return;
        }
        mRun.next = 1;
        const QString ip = mRun.single;
        if (startProjector(ip))
            return;
        note(kind == Read ? tr("%1: the projector has no custom warp memory, nothing was read.").arg(ip)
                          : tr("%1: the projector has no custom warp memory, nothing was written.").arg(ip));
        mRun.outcomes.append({ip, Outcome::LeftOut, tr("The projector has no custom warp memory."), QString(), QString()});
        endRun();
        return;
    }
    while (mRun.next < mRun.editors.size()) {
        const int i = mRun.next;
        // A cancel takes effect here, between two projectors of a group. Those not yet visited are
        // recorded as stopped, and one shown by several editors is recorded once.
        if (mCancelled) {
            int left = 0;
            for (int j = i; j < mRun.editors.size(); ++j)
                left += mRun.editors.at(j) ? 1 : 0;
            if (left == 1)
                note(kind == Read ? tr("Stopped: the custom warp of 1 projector was not read.")
                                  : tr("Stopped: the custom warp of 1 projector was not written."));
            else if (left > 1)
                note(kind == Read ? tr("Stopped: the custom warp of %1 projectors was not read.").arg(left)
                                  : tr("Stopped: the custom warp of %1 projectors was not written.").arg(left));
            for (int j = i; j < mRun.editors.size(); ++j) {
                const CustomWarpItem *e = mRun.editors.at(j);
                if (e && !mRun.visited.contains(e->data().mProjIP)) {
                    mRun.visited << e->data().mProjIP;
                    mRun.outcomes.append({e->data().mProjIP, Outcome::Stopped, QString(), QString(), QString()});
                }
            }
            break;
        }
        // Advanced before the projector starts, because its end may call proceed() again before
        // startProjector() returns; the nested call must go on with the following editor.
        ++mRun.next;
        // An editor removed by a rebuild of the grid meanwhile is passed over.
        CustomWarpItem *editor = mRun.editors.at(i);
        if (!editor)
            continue;
        const QString ip = editor->data().mProjIP;
        // A projector is read or written once, however many editors show it.
        if (mRun.visited.contains(ip))
            continue;
        mRun.visited << ip;
        // The caller's reason leaves a projector out before any command goes to it.
        const QString why = mRun.whyLeftOut ? mRun.whyLeftOut(ip) : QString();
        if (!why.isEmpty()) {
            mRun.outcomes.append({ip, Outcome::LeftOut, why, QString(), QString()});
            continue;
        }
        // The loop has to stop here even if the projector is over already: the nested proceed()
        // has then carried the run on.
        if (startProjector(ip))
            return;
        mRun.outcomes.append({ip, Outcome::LeftOut, tr("The projector has no custom warp memory."), QString(), QString()});
    }
    endRun();
}

void WarpSlotSequence::endProjector(Outcome::Result result, const QString &why, const QString &advice)
{
    // finishProjector() clears the address, so a second end of the same projector does nothing.
    if (!mRun.active || mRun.ip.isEmpty())
        return;
    const StepKind kind = mRun.kind;
    const QString ip = mRun.ip;
    mDeadline->stop();
    // The editor's link may signal again later; cut off here, it cannot end the projector that
    // comes next.
    disconnect(mRun.editorEnd);
    mRun.editorEnd = QMetaObject::Connection();
    mRun.editor = nullptr;
    mSteps[kind].commandId = 0;
    // Second pass, after the attempt to set the mode back. The arguments give only the text of a
    // warning; the result recorded is the one held from the first pass.
    if (mRun.restoring) {
        // The set back is over: its failure is said with the projector's outcome.
        Outcome outcome = mRun.held;
        // Still 0 or more means that no answer confirmed the mode; advance() sets -1 when one
        // does.
        if (mRun.modeToRestore >= 0) {
            outcome.after = tr("Its network mode could not be set back, it may still be in the service mode: %1")
                                .arg(why);
            note(QStringLiteral("%1: ").arg(ip) + outcome.after);
        }
        finishProjector(outcome);
        return;
    }
    const Outcome outcome{ip, result, why, advice, QString()};
    if (mRun.modeToRestore < 0) {
        finishProjector(outcome);
        return;
    }
    // The run switched the projector into the service mode: it goes back to
    // the mode it was found in, whatever became of the transfer.
    mRun.held = outcome;
    mRun.restoring = true;
    // Set before the command goes out, so that the step counts as waiting and its answer reaches
    // the matching case in advance().
    mSteps[kind].value = kModeBack;
    // One loop wait longer than the sender's watchdog, which leaves the sender time to report a
    // missing answer first.
    mDeadline->start(mTiming.watchdogMs + mTiming.loopWaitMs);
    sendStep(kind, NetMode, ip, mRun.modeToRestore);
}

void WarpSlotSequence::finishProjector(const Outcome &outcome)
{
    const StepKind kind = mRun.kind;
    // Cleared before proceed(), so that nothing arriving between two projectors is taken for this
    // one. The outcome keeps its own copy of the address.
    mRun.ip.clear();
    mRun.restoring = false;
    mRun.modeToRestore = -1;
    // A projector that did not finish is named, so that the user knows
    // which one to look at.
    if (outcome.result == Outcome::Failed)
        note(kind == Read ? tr("%1: the custom warp was not read.").arg(outcome.ip)
                          : tr("%1: the custom warp was not written.").arg(outcome.ip));
    mRun.outcomes.append(outcome);
    proceed();
}

// An empty text means that the projector can be written. It needs a user memory named in the
// project and an open editor to send from.
QString WarpSlotSequence::whyNotWritten(const QString &ip) const
{
    if (!isUserSlot(Project::loadCustomWarpSlot(ip)))
        return tr("No custom warp memory is chosen for it in the project.");
    if (!mHooks.findEditor || !mHooks.findEditor(ip))
        return editorGone();
    return QString();
}

void WarpSlotSequence::endRun()
{
    // Copied first, because a receiver of transferEnded or the callback may start another run,
    // which replaces mRun.
    const StepKind kind = mRun.kind;
    const bool group = mRun.group;
    const std::function<void()> then = mRun.then;
    mDeadline->stop();
    mSteps[kind].value = 0;
    // Set before the signal, so that a receiver can start a run at once instead of having it
    // queued. The outcomes stay in mRun until the next run replaces it.
    mRun.active = false;
    mRun.editors.clear();
    closeProgress();
    // A receiver or the callback may delete this object; the guarded pointer tells whether the
    // members may still be used.
    QPointer<WarpSlotSequence> self(this);
    emit transferEnded(kind, group);
    if (then)
        then();
    // A queued run starts only if the signal or the callback has not started one in the meantime;
    // otherwise it waits for that run's end.
    if (self && !mRun.active && !mPending.isEmpty())
        startRun(mPending.takeFirst());
    if (self && !running()) {
        // The list is emptied before the calls, so a function that registers another one through
        // whenIdle() does not change the list being walked.
        const QList<std::function<void()>> waiting = std::exchange(mWhenIdle, {});
        for (const std::function<void()> &f : waiting)
            f();
    }
}

void WarpSlotSequence::whenIdle(const std::function<void()> &f)
{
    // While something is running the function is kept for endRun(); otherwise it runs at once,
    // before this returns.
    if (running())
        mWhenIdle.append(f);
    else
        f();
}

WarpSlotSequence::Run WarpSlotSequence::makeRun(StepKind kind, bool readBack, const std::function<void()> &then)
{
    Run run;
    run.kind = kind;
    run.readBack = readBack;
    run.then = then;
    return run;
}

void WarpSlotSequence::downloadWarps(const QList<QPointer<CustomWarpItem>> &editors, bool readBack,
                                     const std::function<QString(const QString &ip)> &whyLeftOut,
                                     const std::function<void()> &then)
{
    // With readBack false the run stops at the transfer addresses and reads no warp. The editors
    // are held by guarded pointers, so one closed before its turn is null in proceed() and is
    // skipped.
    Run run = makeRun(Read, readBack, then);
    run.group = true;
    run.editors = editors;
    run.whyLeftOut = whyLeftOut;
    startRun(run);
}

void WarpSlotSequence::downloadWarp(const QString &ip, const std::function<void()> &then)
{
    // A single read does fetch the warp; group stays unset, so proceed() uses the one address and
    // no progress dialog appears.
    Run run = makeRun(Read, true, then);
    run.single = ip;
    startRun(run);
}

void WarpSlotSequence::uploadWarps(const QList<QPointer<CustomWarpItem>> &editors, const std::function<void()> &then)
{
    // No reasons for leaving out are passed here; for a write, startProjector() finds them through
    // whyNotWritten().
    Run run = makeRun(Write, false, then);
    run.group = true;
    run.editors = editors;
    startRun(run);
}

void WarpSlotSequence::uploadWarpsOf(const QStringList &ips, const std::function<void()> &then)
{
    Run run = makeRun(Write, false, then);
    run.group = true;
    for (const QString &ip : ips) {
        CustomWarpItem *editor = mHooks.findEditor ? mHooks.findEditor(ip) : nullptr;
        // An address for which the view has no matching editor gets its outcome before the run
        // starts, so it stands ahead of the projectors that are tried.
        if (editor && editor->data().mProjIP == ip)
            run.editors << editor;
        else
            run.outcomes.append({ip, Outcome::LeftOut, tr("The view does not show it, so its warp could not be written."),
                                 QString(), QString()});
    }
    startRun(run);
}

void WarpSlotSequence::uploadWarp(const QString &ip, const std::function<void()> &then)
{
    Run run = makeRun(Write, false, then);
    run.single = ip;
    startRun(run);
}

// ---------------------------------------------------------------- reports

void WarpSlotSequence::errorTcpCmd(CustomWarp::TcpCmdError err)
{
    // The message is held back only while the view reports itself hidden; without that hook the
    // view counts as shown. note() has no such condition.
    if (mHooks.shown && !mHooks.shown())
        return;
    mParts.console->displayLogMessage(CustomWarp::tcpCmdErrorText(err) + QStringLiteral(" <WarpMain>"));
}

void WarpSlotSequence::note(const QString &text)
{
    QLOG_DEBUG() << logTag() << text;
    mParts.console->displayLogMessage(text);
}

void WarpSlotSequence::slotCancelWarp()
{
    // The bar is blanked as a sign that the cancel was taken, although the current projector goes
    // on to its end.
    if (mProgressBar) {
        mProgressBar->setValue(0);
        mProgressBar->setFormat(QString());
    }
    // The projector in progress finishes its sequence (a file transfer is
    // never cut in the middle); the loop stops before the next one.
    mCancelled = true;
}

void WarpSlotSequence::showProgress()
{
    if (mProgress)
        mProgress->show();
}

void WarpSlotSequence::closeProgress()
{
    if (mProgressBar) {
        mProgressBar->setValue(0);
        mProgressBar->setFormat(QString());
    }
    // Closing a QProgressDialog emits canceled(), which leads to slotCancelWarp(). mCancelled can
    // therefore be set after a run that ended normally, and startRun() has to clear it.
    if (mProgress)
        mProgress->close();
}
