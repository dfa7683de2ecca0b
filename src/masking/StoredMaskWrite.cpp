/*
 * Runs one write at a time: start drops whatever ran before, checks that there is a mask to write,
 * then lets a hidden view do the transfer and turns the view's end signal into finished. mRunning
 * guards that path, so an end that arrives after cancel, or a second one, emits nothing.
 */
#include "masking/StoredMaskWrite.h"
#include "catalogue/CatalogueLookup.h"

#include "log/QsLog.h"
#include "masking/MaskView.h"
#include "masking/MaskingHost.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"
#include "project/Project.h"


namespace {
const QString kMemory = QStringLiteral("comboboxMaskingMemory");
} // namespace

StoredMaskWrite::StoredMaskWrite(MaskingHost *host, QObject *parent) : StoredFileWrite(parent), mHost(host)
{
}

StoredMaskWrite::~StoredMaskWrite()
{
    dropView();
}

void StoredMaskWrite::start(const QString &ip)
{
    cancel();
    newRun();
    mRunning = true;
    Masking::MaskingSlot slot = Masking::SlotNone;
    const bool named = MaskView::storedSlot(ip, slot) && slot != Masking::SlotNone;
    mStepName = tr("mask in memory %1").arg(int(slot));
    const PanelContext *panel = mHost ? &mHost->panelContext() : nullptr;
    // Nothing to write: no memory named for the projector, a model without
    // mask memories, or no mask kept for that memory.
    if (!named || !panel || panel->registry->catalogue().cmdNameNotFoundByIP(kMemory, ip)
        || Project::loadMaskingSlotJson(ip, QString::number(int(slot)), QStringLiteral("StrJson")).isEmpty()) {
        endLater(NothingStored);
        return;
    }

    // Created without a parent, so dropView is what disposes of it.
    mView = new MaskView(mHost, nullptr);
    mView->setObjectName(QStringLiteral("storedMask_") + ip);
    QString why;
    if (!mView->takeStoredMask(ip, &why)) {
        endLater(Failed, why);
        return;
    }
    // Connected before the upload starts, so an end signalled from inside that call is not missed.
    // Ends for another slot are ignored.
    connect(mView, &MaskView::sigWriteEnded, this, [this, slot](int written, bool done, const QString &error) {
        if (!mRunning || written != int(slot))
            return;
        end(done ? Written : Failed, done ? QString() : (error.isEmpty() ? tr("the projector did not take the mask") : error));
    });
    mView->slotUploadMaskedImage(slot, kMemory);
}

void StoredMaskWrite::cancel()
{
    newRun();
    mRunning = false;
    dropView();
}

void StoredMaskWrite::end(int outcome, const QString &why)
{
    if (!mRunning)
        return;
    // Cleared, and the view dropped, before finished goes out, so a receiver that starts the next
    // write meets no remains of this one.
    mRunning = false;
    dropView();
    if (outcome == Failed) {
        QLOG_WARN() << "[StoredMaskWrite]" << mStepName << "not written:" << why;
    }
    emit finished(outcome, mStepName, why);
}

void StoredMaskWrite::dropView()
{
    if (mView) {
        // Deletion waits for the event loop, so the signals are cut first to keep the old view
        // from reporting into a later run.
        mView->disconnect(this);
        // Its transfer may still be inside the signal that ended the write.
        mView->deleteLater();
    }
    mView = nullptr;
}
