/*
 * Takes one projector's stored custom warp through a chain of steps in which the answer to one
 * command starts the next. start() loads the warp into a hidden editor, an optional mode switch
 * and an address query follow, and sendFile() lets the editor upload; end() then reports the
 * outcome through finished. mStep tells where the run stands, and mAwaited holds the number of the
 * single command whose answer may move it, so answers to earlier commands have no effect. cancel()
 * drops a run without reporting an outcome itself.
 */
#include "geometry/StoredWarpWrite.h"
#include "catalogue/CatalogueLookup.h"

#include "common/globals.h"
#include "customwarp/CustomWarpItem.h"
#include "customwarp/CustomWarpLink.h"
#include "consolelog/ConsoleSink.h"
#include "geometry/CustomWarpViewHost.h"
#include "link/CommandSender.h"
#include "link/ProjectorReply.h"
#include "log/QsLog.h"
#include "project/Project.h"

#include <QFileInfo>
#include <QTimer>

namespace {
const QString kMemory = QStringLiteral("comboboxWarpMemory");
const QString kNetMode = QStringLiteral("privateNetMode");
const QString kAddress = QStringLiteral("lineeditIpAddress");

// Both paths are made absolute first, so a relative and an absolute spelling of one file compare
// equal. An empty first path counts as no match.
bool sameFile(const QString &a, const QString &b)
{
    return !a.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}
} // namespace

StoredWarpWrite::StoredWarpWrite(CustomWarpViewHost *host, const CustomWarpParts &parts, QObject *parent)
    : StoredFileWrite(parent), mHost(host), mParts(parts)
{
}

StoredWarpWrite::~StoredWarpWrite()
{
    // The hidden editor belongs to this object and has to go with it.
    dropEditor();
}

void StoredWarpWrite::start(const QString &ip)
{
    // Starting again drops a run still in progress, with its editor and its awaited command,
    // before the new address and memory are taken.
    cancel();
    newRun();
    mStep = Starting;
    mIp = ip;
    mSlot = Project::loadCustomWarpSlot(ip);
    mStepName = tr("custom warp in memory %1").arg(mSlot);
    // Nothing to write: no memory named for the projector, a model without
    // warp memories, or no warp kept for that memory.
    if ((mSlot != CustomWarp::SlotUser1 && mSlot != CustomWarp::SlotUser2)
        || mParts.catalogue->cmdNameNotFoundByIP(kMemory, ip) || !Project::hasSurfaceMesh(ip, mSlot)) {
        endLater(NothingStored);
        return;
    }

    // An editor of this projector takes the stored warp, as the views' own
    // editors do, without commanding the projector.
    mEditor = new CustomWarpItem(mHost, mParts, nullptr);
    mEditor->setObjectName(QStringLiteral("storedWarp_") + ip);
    mEditor->setProjectorIP(ip);
    mEditor->slotWarpSlotChanged(CustomWarp::WarpSlot(mSlot), kMemory, false, false);
    // The flag holds only while the stored warp loads and is false again before the editor is used
    // for the upload.
    mEditor->data().mSuppressGridCmd = true;
    mEditor->openFromProject();
    mEditor->data().mSuppressGridCmd = false;
    if (!sameFile(mEditor->currentFile(), projectFile)) {
        endLater(Failed, tr("the warp the project keeps does not fit this projector's panel"));
        return;
    }

    const CatalogueLookup &catalogue = *mParts.catalogue;
    const QString leading = catalogue.getCmdLeadingByIP(ip);
    // A model without the mode command, or without an operation for it, goes straight to the
    // address query. With leading "op " and an operation x the line sent is "op x = 1".
    if (!catalogue.cmdNameNotFoundByIP(kNetMode, ip)) {
        const QString op = catalogue.cmdName2opByIP(CustomWarp::withoutBrackets(catalogue.functionOfObject(kNetMode)), ip);
        if (!op.isEmpty()) {
            send(NetMode, QStringLiteral("%1%2 = 1").arg(leading, op), leading);
            return;
        }
    }
    queryAddress();
}

void StoredWarpWrite::queryAddress()
{
    const QString line =
        mParts.catalogue->cmdName2queryByIP(CustomWarp::withoutBrackets(mParts.catalogue->functionOfObject(kAddress)), mIp);
    send(AddressQuery, line, QStringLiteral("op "));
}

bool StoredWarpWrite::send(Step step, const QString &line, const QString &leading)
{
    mStep = step;
    mLine = line;
    // The key and the line are kept for onReply(): the key picks the matching answer, the line
    // names the command in failure texts.
    mKey = ProjectorReplies::awaitedKey(line, leading);
    if (line.isEmpty()) {
        // The model names no such command: the step cannot be made.
        endLater(Failed, tr("the projector's commands have no network service address"));
        return false;
    }
    // The callbacks carry this number, so that onReply() and onEnding() can tell the awaited
    // command from an earlier one.
    const int id = mNextId++;
    mAwaited = id;
    QLOG_DEBUG() << "[StoredWarpWrite]" << mIp << "sends" << line;
    WarpCommandSender::Hooks hooks;
    hooks.log = [this](const QString &text) { mParts.console->displayLogMessage(text); };
    hooks.reply = [this, id, leading](const QString &sIP, const QString &sResult) {
        onReply(id, leading, sIP, sResult);
    };
    hooks.ending = [this, id](int, int, int error, const QString &) { onEnding(id, error); };
    mSender.send(this, mIp, line, mParts.sender->getTcpPortByIP(mIp), hooks);
    return true;
}

void StoredWarpWrite::onReply(int id, const QString &leading, const QString &sIP, const QString &sResult)
{
    if (id != mAwaited || sIP != mIp)
        return;
    const ReplyCheck check = ProjectorReplies::check(sResult, mKey, leading);
    // An answer to something else leaves mAwaited as it is, so the step goes on waiting.
    if (!check.matches)
        return;
    // Cleared before the next step, because send() stores a new number there. It also keeps the
    // ending of this same connection from failing a step already answered.
    mAwaited = 0;
    if (check.failed) {
        end(Failed, tr("the projector refused \"%1\"").arg(mLine));
        return;
    }
    // An accepted answer is enough here; the value it carries is not compared with 1.
    if (mStep == NetMode) {
        queryAddress();
        return;
    }
    if (mStep == AddressQuery) {
        const QString address = ProjectorReplies::transferAddress(check.reply.value);
        if (address.isEmpty()) {
            end(Failed, tr("the projector named no address for its file service (\"%1\")").arg(check.reply.value));
            return;
        }
        sendFile(address);
    }
}

void StoredWarpWrite::onEnding(int id, int error)
{
    // A connection that ended without the answer (error 999: none came).
    if (id != mAwaited || error <= 900)
        return;
    mAwaited = 0;
    end(Failed, tr("no answer to \"%1\"").arg(mLine));
}

void StoredWarpWrite::sendFile(const QString &address)
{
    // The editor is held by a QPointer, which turns null if the editor was deleted while the
    // address was awaited.
    if (!mEditor) {
        end(Failed, QString());
        return;
    }
    mStep = Sending;
    mEditor->setTransferIP(address);
    // Connected before the upload starts, so that a sequence ending inside that call is not
    // missed. Sequences other than "send" do not end the write.
    connect(mEditor->link(), &CustomWarpLink::sigSequenceFinished, this, [this](const QString &sequence, bool ok) {
        if (mStep != Sending || sequence != QLatin1String("send"))
            return;
        if (ok)
            end(Written, QString());
        else
            end(Failed, tr("the projector did not take the warp file"));
    });
    mEditor->slotUploadWarpFile(CustomWarp::WarpSlot(mSlot));
}

void StoredWarpWrite::end(int outcome, const QString &why)
{
    // The first outcome of a run wins: once the step is Idle, a further call reports nothing.
    if (mStep == Idle)
        return;
    mStep = Idle;
    mAwaited = 0;
    // Done before finished is emitted, so a receiver that calls start() from the signal finds this
    // object idle and without an editor.
    dropEditor();
    if (outcome == Failed) {
        QLOG_WARN() << "[StoredWarpWrite]" << mIp << mStepName << "not written:" << why;
    }
    emit finished(outcome, mStepName, why);
}

void StoredWarpWrite::cancel()
{
    newRun();
    // The step is checked before it is set to Idle below; only in Sending has the editor been
    // given an upload to stop.
    if (mEditor && mStep == Sending)
        mEditor->slotCancelWarp();
    mStep = Idle;
    mAwaited = 0;
    dropEditor();
}

void StoredWarpWrite::dropEditor()
{
    // Both connections are cut at once, since the editor itself lives on until the event loop
    // deletes it and could still signal.
    if (mEditor) {
        mEditor->disconnect(this);
        if (mEditor->link())
            mEditor->link()->disconnect(this);
        // Its link may still be inside the signal that ended the write.
        mEditor->deleteLater();
    }
    mEditor = nullptr;
}
