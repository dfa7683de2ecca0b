// The blend-file side of the edge-blend item: its projector's transfers,
// their progress dialog and the boxes they ask and tell through.
#include "EdgeMainItem.h"

#include "catalogue/CatalogueLookup.h"
#include "BlendFileTransfer.h"
#include "EdgeBlendHost.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"
#include "consolelog/ConsoleSink.h"
#include "widgets/CMsgBox.h"

#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>

// Hands the transfer object its access to the application as a set of callbacks, then wires its
// signals to the progress dialog and to this item's own signals. It has to run before the
// blend-file slots or progressDialog() are used, as those dereference mTransfer directly.
void EdgeMainItem::setupTransfer()
{
    // The callbacks capture this pointer, not a copy, so the host's panel context must live at
    // least as long as the transfer.
    const PanelContext *panel = &mHost->panelContext();
    BlendTransferHost t;
    t.key = [panel](const QString &function, const QString &ip) {
        return panel->registry->catalogue().cmdName2opByIP(function, ip);
    };
    t.recordValue = [panel](const QString &ip, const QString &key, const QString &value) {
        // The value arrives const, so the conversion works on a local copy; whatever it leaves in
        // that copy is dropped here.
        QString v = value;
        panel->registry->catalogue().convertCmdResultValue(ip, key, v);
    };
    t.value = [panel](const QString &ip, const QString &function) {
        return panel->registry->catalogue().getCMDitemByColumnKeyByIP(ip, 3, function, 1);
    };
    t.panelWidth = [panel](const QString &ip) { return panel->registry->catalogue().getEffectiveResolution(ip).width(); };
    t.log = [panel](const QString &line) { panel->console->displayLogMessage(line); };
    t.notice = [this](const QString &text) { CMsgBox::ask(this, tr("Attention"), text, QDialogButtonBox::Ok); };
    t.question = [this](const QString &text) {
        // Only an explicit Yes gives true; No or any other result of the box counts as a refusal.
        return CMsgBox::ask(this, tr("Attention"), text, QDialogButtonBox::Yes | QDialogButtonBox::No)
               == QDialogButtonBox::Yes;
    };
    mTransfer = new BlendFileTransfer(t, this);
    connect(mTransfer, &BlendFileTransfer::started, this, [this](int type) {
        // The dialog is fetched first because resetProgress() does nothing while none exists; the
        // reset then removes what the previous transfer left on the bar.
        QProgressDialog *dialog = progressDialog();
        resetProgress();
        dialog->setToolTip(progressTypeName(ProgressType(type)));
        dialog->show();
    });
    connect(mTransfer, &BlendFileTransfer::progress, this, [this](int percent, const QString &text) {
        // Progress that comes before the dialog was made is dropped. One test covers both
        // pointers, since progressDialog() sets them together.
        if (!mProgress)
            return;
        mProgressBar->setValue(percent);
        mProgress->setLabelText(text);
    });
    connect(mTransfer, &BlendFileTransfer::closeProgress, this, [this](int afterMs) {
        if (!mProgress)
            return;
        // Hidden, not closed: closing a progress dialog counts as its Cancel.
        if (afterMs <= 0) {
            mProgress->hide();
            return;
        }
        // With afterMs = 2000 the last percentage and text stay readable for two seconds before
        // the dialog goes. The dialog is the timer's context object, so the callback is not run if
        // the dialog is destroyed in the meantime.
        QTimer::singleShot(afterMs, mProgress, [this] {
            resetProgress();
            mProgress->hide();
        });
    });
    connect(mTransfer, &BlendFileTransfer::gainReceived, this, &EdgeMainItem::sigDBFGainReceived);
    connect(mTransfer, &BlendFileTransfer::gainEmpty, this, &EdgeMainItem::sigDBFGainEmpty);
    connect(mTransfer, &BlendFileTransfer::biasReceived, this, &EdgeMainItem::sigDBFBiasReceived);
    connect(mTransfer, &BlendFileTransfer::biasEmpty, this, &EdgeMainItem::sigDBFBiasEmpty);
    connect(mTransfer, &BlendFileTransfer::finished, this, &EdgeMainItem::sigTransferFinished);
}

QProgressDialog *EdgeMainItem::progressDialog()
{
    if (mProgress)
        return mProgress;
    // The dialog is window modal, so this parent also decides which window is blocked during a
    // transfer; the item itself serves when the host names none.
    QWidget *parent = mHost->dialogParent() ? mHost->dialogParent() : this;
    mProgress = new QProgressDialog(tr("Transferring in progress..."), tr("Cancel"), 0, 100, parent);
    mProgress->reset(); // else it shows itself a few seconds after its making
    mProgress->setObjectName(QStringLiteral("dbfProgress"));
    mProgress->setWindowTitle(tr("DBF Transferring"));
    mProgress->setWindowModality(Qt::WindowModal);
    mProgress->setMinimumSize(400, 200);
    mProgress->setWindowFlags(mProgress->windowFlags() | Qt::FramelessWindowHint);
    // With these left on, the dialog would reset and hide itself on reaching 100. The
    // closeProgress signal decides instead, so a final message can stay up.
    mProgress->setAutoClose(false);
    mProgress->setAutoReset(false);
    mProgressBar = new QProgressBar(mProgress);
    mProgressBar->setTextVisible(true);
    mProgressBar->setRange(0, 100);
    mProgressBar->setValue(0);
    // The dialog takes ownership of the bar. The pointer is kept so that percentages go straight
    // to the bar, bypassing QProgressDialog::setValue(), which can process events when the dialog
    // is modal.
    mProgress->setBar(mProgressBar);
    connect(mProgress, &QProgressDialog::canceled, this, &EdgeMainItem::slotCancelDBF);
    connect(&mTransfer->tftp(), &QTftp::send, mProgressBar, &QProgressBar::setEnabled);
    return mProgress;
}

void EdgeMainItem::resetProgress()
{
    if (!mProgress)
        return;
    mProgress->setValue(0);
    mProgressBar->setFormat(QString());
    mProgressBar->setValue(0);
}

void EdgeMainItem::slotDownloadDBFGainFile(QString downloadToFile)
{
    mTransfer->downloadGain(downloadToFile);
}

void EdgeMainItem::slotDownloadDBFBiasFile(QString downloadToFile)
{
    mTransfer->downloadBias(downloadToFile);
}

void EdgeMainItem::slotUploadDBFGainFile(QString wrtPath)
{
    mTransfer->uploadGain(wrtPath);
}

void EdgeMainItem::slotUploadDBFBiasFile(QString wrtPath)
{
    mTransfer->uploadBias(wrtPath);
}

void EdgeMainItem::slotDeleteDBFGain()
{
    mTransfer->deleteGain();
}

void EdgeMainItem::slotDeleteDBFBias()
{
    mTransfer->deleteBias();
}

void EdgeMainItem::slotCancelDBF()
{
    // A cancel may come before any dialog was made; the transfer is still told to stop.
    if (mProgressBar) {
        mProgressBar->setValue(0);
        mProgressBar->setFormat(QString());
    }
    mTransfer->cancel();
}
