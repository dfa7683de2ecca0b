/*
 * Stands between a set of mask views and the rest of the masking window. Each view's signals are
 * wired to the page when it is built, and most are passed on unchanged; panel edits travel the
 * other way, to one current view. A click moves that role to another view and copies its settings
 * into the shared masking settings the panel is refreshed from. A group read or write takes the
 * views from a queue one by one, gathers how each transfer ended and says it in one message.
 * Subclasses supply the grid, the scroll area and the answer to which page this is.
 */
#include "masking/MaskPage.h"
#include "catalogue/CatalogueLookup.h"

#include <QDebug>
#include <QGridLayout>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>
#include <QWheelEvent>

#include "common/globals.h"
#include "masking/MaskUtils.h"
#include "masking/MaskView.h"
#include "masking/MaskingCommon.h"
#include "masking/MaskingHost.h"
#include "maskscene/MaskMemento.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"
#include "project/Project.h"
#include "widgets/CMsgBox.h"

namespace {
// Handed to the views as the control's name when the page itself sets a memory or starts a group
// transfer; calls coming from the panel carry their own name.
const QString kMemoryControl = QStringLiteral("comboboxMaskingMemory");
}

MaskPage::MaskPage(MaskingHost *host, QWidget *parent) : QWidget(parent), mHost(host)
{
    // Without a host the page starts on theme 0.
    mTheme = host ? host->themeIndex() : 0;
}

MaskPage::~MaskPage() = default;

// Virtual, so a subclass may choose another view before answering. The fine-tune slots come
// through here, while the other forwarding slots read mCurMaskView directly.
MaskView *MaskPage::getCurMaskView()
{
    if (!mCurMaskView)
        qDebug() << "getCurMaskView = nullptr";
    return mCurMaskView;
}

QString MaskPage::getCurMaskViewIP()
{
    const QString ip = mCurMaskView ? mCurMaskView->projectorIP() : QString();
    qDebug().noquote() << "getCurMaskViewIP = " << ip;
    return ip;
}

// Searches in list order, so of two views with the same address the first one wins. Null means
// that no view carries the address.
MaskView *MaskPage::findMaskViewByIP(const QString &ip) const
{
    for (MaskView *view : mMaskViews)
        if (view->projectorIP() == ip)
            return view;
    return nullptr;
}

MaskView *MaskPage::selectedView() const { return findMaskViewByIP(mSelectedIP); }


// ---- views --------------------------------------------------------------------------------

MaskView *MaskPage::createMaskView(const QString &objectName, const QString &ip)
{
    // The new view is neither put into mMaskViews nor into the grid; that is left to the caller.
    // The order matters: the address comes first because the relays read it from the view, and the
    // wiring comes before the stored memory is set, so signals sent by that step already reach the
    // page.
    auto *view = new MaskView(mHost, this);
    view->setObjectName(objectName);
    view->setProjectorIP(ip);
    connect(view, &MaskView::sigEditPoints_triggered, this, &MaskPage::sigEditPoints_triggered);
    // The host's present theme goes before mTheme, which the constructor took from the host and
    // which may be older by now.
    view->slotChangeTheme(mHost ? mHost->themeIndex() : mTheme);
    // A history of its own for each view keeps undo in one mask apart from the edits of another.
    view->setEditHistory(new EditHistory());
    connectMaskView(view);
    // The view shows the memory the project names; the projector is not
    // told anything: building a view sends nothing.
    Masking::MaskingSlot slot = Masking::SlotNone;
    // When the project names no memory for this address, the view keeps the one it was built with.
    if (MaskView::storedSlot(ip, slot))
        view->slotMaskingSlotChanged1(slot, kMemoryControl);
    return view;
}

void MaskPage::connectMaskView(MaskView *view)
{
    // Call this once per view. These are plain connections, so a second call would deliver each
    // relay twice, and a single write would then be reported in two boxes.
    connect(view, &MaskView::sigMaskViewClicked, this, &MaskPage::slotMaskViewClicked);
    connect(view, &MaskView::sigFineTuneSelect, this, &MaskPage::sigFineTuneSelect);
    connect(view, &MaskView::sigFineTuneDeSelect, this, &MaskPage::sigFineTuneDeSelect);
    connect(view, &MaskView::sigFineTunePosChanged, this, &MaskPage::sigFineTunePosChanged);
    connect(view, &MaskView::sigBitmapPosChanged, this, &MaskPage::sigBitmapPosChanged);
    connect(view, &MaskView::sigBitmapSizeChanged, this, &MaskPage::sigBitmapSizeChanged);
    connect(view, &MaskView::sigBitmapSelected, this, &MaskPage::sigBitmapSelected);
    connect(view, &MaskView::sigBitmapDeSelected, this, &MaskPage::sigBitmapDeSelected);
    connect(view, &MaskView::sigRedrawSceneObjects, this, &MaskPage::sigRedrawSceneObjects);
    connect(view, &MaskView::sigFineTuneBitmapSelect, this, &MaskPage::sigFineTuneBitmapSelect);
    connect(view, &MaskView::sigRefreshMaskEdit, this, &MaskPage::sigRefreshMaskEdit);
    connect(view, &MaskView::sigRenewMaskControls, this, &MaskPage::sigRenewMaskControls);
    connect(view, &MaskView::sigEnableMaskControls, this, &MaskPage::sigEnableMaskControls);
    connect(view, &MaskView::sigChangeAlignWarp, this, &MaskPage::sigChangeAlignWarp);
    connect(view, &MaskView::sigRenewAlignWarp, this, &MaskPage::sigRenewAlignWarp);
    connect(view, &MaskView::sigLayoutFull, this, &MaskPage::slotLayoutFull);
    connect(view, &MaskView::sigCopyView, this, &MaskPage::slotCopyView);
    connect(view, &MaskView::sigPasteView, this, &MaskPage::slotPasteView);
    // The page's signal goes out before the view saves, so directly connected listeners have
    // finished by then. The lambda may hold the bare pointer because the connection disappears
    // with its sender, the view.
    connect(view, &MaskView::sigUpdateNodeToProjector, this, [this, view] {
        emit sigUpdateNodeToProjector();
        view->slotSaveJsonStrToBDK();
    });
    connect(view, &MaskView::sigChangeViewWarp, this, [this, view](bool enabled) {
        qDebug().noquote() << "(maskView) sigChangeViewWarp: maskView IP = " << view->projectorIP()
                           << ", enabled = " << (enabled ? "true" : "false");
        emit sigChangeViewWarp(view->projectorIP(), enabled);
    });
    // Connected from the view to itself: the page takes no part in this one.
    connect(view, &MaskView::sigUpdateViewRect, view, &MaskView::slotUpdateViewRect);
    connect(view, &MaskView::sigUpdateCommonByView, this, &MaskPage::slotUpdateCommonByView);
    // One signal, two relays: the first passes the flag alone, the second adds the address for
    // listeners that track projectors separately.
    connect(view, &MaskView::sigSetNeedWrite, this, &MaskPage::sigSetNeedWrite);
    connect(view, &MaskView::sigSetNeedWrite, this,
            [this, view](bool write) { emit sigMaskNeedsWrite(view->projectorIP(), write); });
    // The view's signal carries no address, so the lambda binds the view; writeEnded needs it to
    // name the projector.
    connect(view, &MaskView::sigWriteEnded, this,
            [this, view](int slot, bool done, const QString &why) { writeEnded(view, slot, done, why); });
    connect(view, &MaskView::sigReadEnded, this,
            [this, view](int slot, bool done, const QString &why) { readEnded(view, slot, done, why); });
}

// The one place where the end of a write becomes text. For example slot = SlotNone, done = false
// and an empty error gives the reason "the transfer was stopped", and outside a group write the
// box about the failed switch to "Off".
void MaskPage::writeEnded(MaskView *view, int slot, bool done, const QString &error)
{
    const QString ip = view->projectorIP();
    const bool off = slot == Masking::SlotNone;
    // A transfer that ends without an error was stopped (its progress box's Cancel).
    const QString why = done || !error.isEmpty() ? error : tr("the transfer was stopped");
    // Both flags are tested, so a read that ends during a group write is not gathered here. A
    // write that ends after its wait ran out still joins the summary as long as the walk is
    // running.
    if (mGroupTransfer && mGroupUpload) {
        // Failure is tested before "Off": a projector that could not be switched off belongs with
        // the failures, not with those whose masking is off.
        if (!done)
            mGroupFailed << tr("Not written to %1: %2").arg(ip, why);
        else if (off)
            mGroupOff << ip;
        else
            mGroupDone << ip;
        return;
    }
    // In the texts with three markers, arg(slot) fills the first and the two-string arg fills the
    // other two in one pass, so a percent sign inside the address or the reason is not taken for a
    // marker.
    if (off && done)
        notice(tr("Memory \"Off\" is chosen for the projector %1: no mask is written, its masking is switched off.")
                   .arg(ip));
    else if (off)
        problem(tr("The projector %1 could not be switched to memory \"Off\": %2").arg(ip, why));
    else if (done)
        notice(tr("The mask is written to memory %1 of the projector %2.").arg(slot).arg(ip));
    else
        problem(tr("The mask could not be written to memory %1 of the projector %2:\n%3").arg(slot).arg(ip, why));
}

// Mirrors writeEnded, but "Off" is tested before the result: with that memory there is nothing to
// read, so done does not matter.
void MaskPage::readEnded(MaskView *view, int slot, bool done, const QString &error)
{
    const QString ip = view->projectorIP();
    const bool off = slot == Masking::SlotNone;
    const QString why = done || !error.isEmpty() ? error : tr("the transfer was stopped");
    if (mGroupTransfer && !mGroupUpload) {
        if (off)
            mGroupOff << ip;
        else if (done)
            mGroupDone << ip;
        else
            mGroupFailed << tr("Not read from %1: %2").arg(ip, why);
        return;
    }
    // Memory "Off" keeps no mask: nothing was asked of the projector.
    if (off)
        problem(tr("Memory \"Off\" is chosen for the projector %1: it keeps no mask, nothing is read. "
                   "Choose the memory to read first.")
                    .arg(ip));
    else if (done)
        notice(tr("The mask is read from memory %1 of the projector %2.").arg(slot).arg(ip));
    else
        problem(tr("The mask could not be read from memory %1 of the projector %2:\n%3").arg(slot).arg(ip, why));
}

QWidget *MaskPage::boxParent()
{
    // The fallback is the page's own top-level window, so boxes have a parent even when there is
    // no host or the host offers none.
    return mHost && mHost->dialogParent() ? mHost->dialogParent() : window();
}

void MaskPage::notice(const QString &text) { CMsgBox::showNotice(boxParent(), tr("Masking"), text, 3500, true); }

void MaskPage::problem(const QString &text)
{
    // Open, not run: the transfers and the rest of the window go on meanwhile.
    auto *box = new CMsgBox(boxParent());
    // open() returns at once and no pointer to the box is kept, so the box has to delete itself
    // when it is closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setUp(tr("Masking"), text, QDialogButtonBox::Ok, QSize(460, 200));
    box->open();
}

void MaskPage::setCurrent(MaskView *view)
{
    // Changes the pointer and nothing else; highlight, panel and signals are the caller's work, as
    // in slotMaskViewClicked. The pointer is not guarded, so the current view must be replaced
    // here before it is destroyed.
    mCurMaskView = view;
}

void MaskPage::updateCommonByView(MaskView *view)
{
    qDebug().noquote() << QStringLiteral("(%1) updateCommonByView").arg(QLatin1String(pageName()));
    if (!view)
        return;
    const MaskingCommon &s = view->settings();
    // Taken by reference: the assignments below change the settings object shared with the panel,
    // not a copy.
    MaskingCommon &common = maskingCommon();
    common.bitmapActive = s.bitmapActive;
    common.bitmapInvert = s.bitmapInvert;
    common.bitmapLocked = s.bitmapLocked;
    common.lineActive = s.lineActive;
    common.lineInvert = s.lineInvert;
    // Counts through the enum, which requires Left to be the first side, Bottom the last, and the
    // sides between them to be numbered without gaps as indexes of the edge arrays.
    for (int side = Masking::Left; side <= Masking::Bottom; ++side) {
        common.edgeColor[side] = s.edgeColor[side];
        common.edgeEnabled[side] = s.edgeEnabled[side];
        common.edgeLineType[side] = s.edgeLineType[side];
        common.edgeLocked[side] = s.edgeLocked[side];
    }
    // Sent after the last copy, so the panel never redraws from a mix of two views' settings.
    emit sigRefreshMaskEdit();
}

// Only the view the panel edits speaks to it: a view reloaded in the
// background (another projector's, or the other page's) leaves it alone.
void MaskPage::slotUpdateCommonByView()
{
    // sender() is null when the slot is called as a plain function, and then nothing happens.
    auto *view = qobject_cast<MaskView *>(sender());
    if (view && view == mCurMaskView && isActive())
        updateCommonByView(view);
}

bool MaskPage::isActive() const
{
    // Without a host the left side is false, which makes the grid page the active one and the
    // single page inactive.
    return (mHost && mHost->singleMaskViewActive()) == singlePage();
}

MaskView *MaskPage::editedView() const { return isActive() ? mCurMaskView : nullptr; }

void MaskPage::showCurrentInPanel()
{
    if (isActive() && mCurMaskView)
        updateCommonByView(mCurMaskView);
}

void MaskPage::restoreMaskingSlots()
{
    // The views show the memories of the project just opened; the
    // projectors hear nothing of it (the project's write does that).
    const QList<QPointer<MaskView>> views(mMaskViews.cbegin(), mMaskViews.cend());
    // Walks a copy of the list, so the loop stays valid if setting a memory changes mMaskViews; a
    // view deleted on the way turns its guarded pointer null and is skipped.
    for (const QPointer<MaskView> &view : views) {
        Masking::MaskingSlot slot = Masking::SlotNone;
        if (view && MaskView::storedSlot(view->projectorIP(), slot))
            view->slotMaskingSlotChanged1(slot, kMemoryControl);
    }
}

// ---- selection ------------------------------------------------------------------------------

MaskView *MaskPage::findMaskViewAt(int row, int col)
{
    // Looks the view up by its place in the layout, not by the row and column the view itself
    // stores. The record and the grid must agree: the cell has to be occupied in mProjectorLayout
    // and hold a MaskView in the grid. A click on a placeholder, or a position outside the record,
    // gives null.
    QGridLayout *layout = grid();
    for (int i = 0; i < mProjectorLayout.mRows; ++i) {
        for (int j = 0; j < mProjectorLayout.mCols; ++j) {
            const LayoutProj *cell = mProjectorLayout.cellAt(i, j);
            if (!cell || cell->mVacant)
                continue;
            // itemAtPosition returns null for a position nothing was placed in.
            QLayoutItem *item = layout ? layout->itemAtPosition(i, j) : nullptr;
            if (!item)
                continue;
            if (!item->widget()) {
                qDebug() << "item->widget() empty";
                continue;
            }
            auto *view = qobject_cast<MaskView *>(item->widget());
            if (!view) {
                qDebug() << "mv == nullptr";
                continue;
            }
            if (i == row && j == col)
                return view;
        }
    }
    return nullptr;
}

void MaskPage::slotMaskViewClicked(int row, int col)
{
    qDebug().noquote() << QStringLiteral("%1: slotMaskViewClicked row = ").arg(QLatin1String(pageName())) << row
                       << ", col = " << col;
    MaskView *view = findMaskViewAt(row, col);
    if (!view)
        return;
    // A click on the view that is already current restores its border and stops: the panel keeps
    // its values and no signal is sent.
    if (view == mCurMaskView) {
        view->setHighlighted(true);
        return;
    }
    // The old border has to go before setCurrent, which overwrites the pointer to the old view.
    if (mCurMaskView)
        mCurMaskView->setHighlighted(false);
    view->setHighlighted(true);
    setCurrent(view);
    // The shared settings are filled before sigMaskViewClicked goes out, so its listeners find the
    // new view's values there.
    updateCommonByView(view);
    qDebug().noquote() << "Found: objectName = " << view->objectName() << ", IP = " << view->projectorIP();
    emit sigMaskViewClicked(view->projectorIP());
}

void MaskPage::slotLayoutFull(int row, int col, bool enabled)
{
    QGridLayout *layout = grid();
    if (!layout)
        return;
    // All views leave the grid first, so that the loop below places each of them afresh and none
    // is left behind in its former cell.
    for (MaskView *view : mMaskViews)
        layout->removeWidget(view);
    for (MaskView *view : mMaskViews) {
        // Full size hides the other views but does not touch their stored row and column, which
        // the way back relies on. A view of cell (1, 1) is shown at (0, 0) across two rows and two
        // columns; with enabled false it returns to (1, 1) as one cell, and the row and col
        // arguments are not looked at.
        if (enabled) {
            const bool it = view->row() == row && view->col() == col;
            view->setVisible(it);
            if (it)
                layout->addWidget(view, 0, 0, 2, 2);
        } else {
            view->show();
            layout->addWidget(view, view->row(), view->col(), 1, 1);
        }
        view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
}

// ---- copy and paste of a view ----------------------------------------------------------------

void MaskPage::slotCopyView(QJsonObject &rootObj)
{
    // A copy: the mask as it was at the moment of the copy, whatever happens
    // to the copying view afterwards.
    mCopiedViewJson = QJsonObject(rootObj);
    // The view that sent the copy is the one that cannot be pasted into; a direct call has no
    // sender, and then all views of the page accept the paste.
    auto *from = qobject_cast<MaskView *>(sender());
    for (MaskView *view : mMaskViews)
        view->setPasteViewEnabled(view != from);
}

void MaskPage::slotPasteView()
{
    // The view that asks is the target, and the page holds the copied mask, so the source is not
    // needed any more. Until the first copy the object passed is empty.
    if (auto *view = qobject_cast<MaskView *>(sender()))
        view->pasteView(mCopiedViewJson);
}

// ---- forwarding to the current view -------------------------------------------------------------
//
// The panel drives both pages: only the active page's current view, the one
// the panel shows, takes its edits.

void MaskPage::slotUpdateEdgeColor(Masking::EdgeType side, Masking::ColorEnum colorIndex)
{
    // No view to edit means the change is dropped silently; the same holds for the edge, line and
    // bitmap setters that follow.
    if (MaskView *view = editedView())
        view->slotUpdateEdgeColor(side, colorIndex);
}

void MaskPage::slotUpdateEdgeEnabled(Masking::EdgeType side, bool enabled)
{
    if (MaskView *view = editedView())
        view->slotUpdateEdgeEnabled(side, enabled);
}

void MaskPage::slotUpdateEdgeLocked(Masking::EdgeType side, bool locked)
{
    if (MaskView *view = editedView())
        view->slotUpdateEdgeLocked(side, locked);
}

void MaskPage::slotUpdateActiveOn(bool enabled)
{
    if (MaskView *view = editedView())
        view->slotUpdateActiveOn(enabled);
}

void MaskPage::slotUpdateInvertOn(bool enabled)
{
    if (MaskView *view = editedView())
        view->slotUpdateInvertOn(enabled);
}

void MaskPage::slotUpdateLineType(Masking::EdgeType side, Masking::LineType lineType)
{
    if (MaskView *view = editedView())
        view->slotUpdateLineType(side, lineType);
}

void MaskPage::slotResetLine(Masking::EdgeType side)
{
    if (MaskView *view = editedView())
        view->slotResetLine(side);
}

void MaskPage::slotUpdateBitmapLocked(bool locked)
{
    if (MaskView *view = editedView())
        view->slotUpdateBitmapLocked(locked);
}

void MaskPage::slotBitmapActiveOn(bool enabled)
{
    if (MaskView *view = editedView())
        view->slotBitmapActiveOn(enabled);
}

void MaskPage::slotBitmapInvertOn(bool enabled)
{
    if (MaskView *view = editedView())
        view->slotBitmapInvertOn(enabled);
}

void MaskPage::slotImportBitmap(QString fileName)
{
    // isVisible() is also false while a parent of the page is hidden. From here on such calls are
    // dropped without a message.
    if (isVisible() && mCurMaskView)
        mCurMaskView->slotImportBitmap(fileName);
}

void MaskPage::slotRemoveBitmap()
{
    if (isVisible() && mCurMaskView)
        mCurMaskView->slotRemoveBitmap();
}

bool MaskPage::slotSaveProjectFile(QString projectFile)
{
    // The tests stop at the first failure, so a hidden page does not touch the file. The result
    // does not tell that case from a failed save.
    return isVisible() && mCurMaskView && mCurMaskView->slotSaveProjectFile(projectFile);
}

void MaskPage::slotSaveJsonStrToBDK()
{
    if (isVisible() && mCurMaskView)
        mCurMaskView->slotSaveJsonStrToBDK();
}

void MaskPage::slotUpdateMaskPreview(bool enabled)
{
    if (isVisible() && mCurMaskView)
        mCurMaskView->slotUpdateMaskPreview(enabled);
}

void MaskPage::slotLoadProjectFile(QString projectFile)
{
    if (isVisible() && mCurMaskView)
        mCurMaskView->slotLoadProjectFile(projectFile);
}

void MaskPage::slotUploadMaskedImage(Masking::MaskingSlot slot, QString slotObjName)
{
    // Writes to the memory given by the caller, whereas a group write uses each view's own. It
    // does not enter the group queue.
    if (isVisible() && mCurMaskView)
        mCurMaskView->slotUploadMaskedImage(slot, slotObjName);
}

void MaskPage::slotDeleteMaskedImage(Masking::MaskingSlot slot)
{
    if (isVisible() && mCurMaskView)
        mCurMaskView->slotDeleteMaskedImage(slot);
}

void MaskPage::slotDownloadMaskProject(Masking::MaskingSlot slot, QString slotObjName)
{
    if (isVisible() && mCurMaskView)
        mCurMaskView->slotDownloadMaskProject(slot, slotObjName);
}

void MaskPage::slotExportMaskedImage(QString fileName)
{
    if (isVisible() && mCurMaskView)
        mCurMaskView->slotExportMaskedImage(fileName);
}

void MaskPage::slotResetMasking()
{
    if (isVisible() && mCurMaskView)
        mCurMaskView->slotResetMasking();
}

void MaskPage::slotMaskingSlotChanged(Masking::MaskingSlot slot, QString projIP, QString sObjName)
{
    if (!isVisible())
        return;
    qDebug().noquote() << QStringLiteral("(%1) slotMaskingSlotChanged: slot = ").arg(QLatin1String(pageName()))
                       << int(slot) << ", projIP = " << projIP << ", sObjName = " << sObjName;
    // Chosen by address, so the view concerned need not be the current one; an address without a
    // view is ignored.
    if (MaskView *view = findMaskViewByIP(projIP))
        view->slotMaskingSlotChanged(slot, sObjName);
}

void MaskPage::slotFineTuneXEditChanged(int x)
{
    // Tests neither isActive() nor visibility, unlike the slots above: the view getCurMaskView()
    // returns gets the value.
    if (MaskView *view = getCurMaskView())
        view->slotFineTuneXEditChanged(x);
}

void MaskPage::slotFineTuneYEditChanged(int y)
{
    if (MaskView *view = getCurMaskView())
        view->slotFineTuneYEditChanged(y);
}

void MaskPage::slotUIServable_checked(int) {}

// Only remembers the address. selectedView() looks for the view when asked, so the address may
// arrive before its view exists.
void MaskPage::slotIP_Selected(QString ip) { mSelectedIP = ip; }

void MaskPage::bitmapFullSize()
{
    if (mCurMaskView)
        mCurMaskView->bitmapFullSize();
}

void MaskPage::bitmapCenter()
{
    if (mCurMaskView)
        mCurMaskView->bitmapCenter();
}

void MaskPage::updateGUI()
{
    qDebug().noquote() << QStringLiteral("[%1] updateGUI, mMaskViews count = ").arg(QLatin1String(pageName()))
                       << mMaskViews.size();
    for (MaskView *view : mMaskViews)
        view->refreshView();
}

void MaskPage::setUndoEnabled(bool on)
{
    if (mCurMaskView)
        mCurMaskView->setUndoEnabled(on);
}

void MaskPage::setRedoEnabled(bool on)
{
    if (mCurMaskView)
        mCurMaskView->setRedoEnabled(on);
}

int MaskPage::getProjectorStatusCode(const QString &ip)
{
    const PanelContext *panel = mHost ? &mHost->panelContext() : nullptr;
    QString text = panel ? panel->registry->catalogue().getCMDitemByColumnKeyByIP(ip, 3, QStringLiteral("Projector Status"), 1) : QString();
    // Keeps what stands before the first bracket: "3[text]" gives 3. With no host, no entry or
    // nothing before the bracket the result is -1, while text that is not a number gives 0,
    // because toInt() returns 0 when it fails.
    text = text.section(QLatin1Char('['), 0, 0);
    if (text.isEmpty())
        text = QStringLiteral("-1");
    return text.toInt();
}

// ---- group read and write ------------------------------------------------------------------

void MaskPage::setTransferWait(int waitSliceMs, int waitSlices)
{
    // The longest wait for one view is the product of the two: 500 ms x 20 slices, the defaults,
    // make 10 seconds. With 0 slices the walk does not wait at all.
    mWaitSliceMs = waitSliceMs;
    mWaitSlices = waitSlices;
}

void MaskPage::waitForTransfer(const QPointer<MaskView> &view, int slicesLeft)
{
    // The first look comes at once, without a timer, so a transfer that is already over costs no
    // slice. With 20 slices of 500 ms the looks fall at 0, 500 and so on up to 10000 ms, and then
    // the walk goes on even if the view is still busy.
    if (!view || !view->isBusy() || slicesLeft <= 0) {
        transferNext();
        return;
    }
    // The views may go meanwhile: the walk holds them by guarded pointers.
    QTimer::singleShot(mWaitSliceMs, this, [this, view, slicesLeft] { waitForTransfer(view, slicesLeft - 1); });
}

// onlyThese sets "these projectors" apart from "all", since an empty list alone could mean either.
// A call made while a walk is running is dropped, and the groupTransferEnded heard next belongs to
// the running walk.
void MaskPage::transferAll(bool upload, const QStringList &only, bool onlyThese)
{
    // A second click while a walk runs does not start a second one.
    if (mGroupTransfer)
        return;
    // Both flags and the emptied lists must be in place before the first transfer starts: a view
    // may report its end from within the call, and that report has to be gathered.
    mGroupTransfer = true;
    mGroupUpload = upload;
    mGroupDone.clear();
    mGroupOff.clear();
    mGroupFailed.clear();
    mGroupQueue.clear();
    for (MaskView *view : qAsConst(mMaskViews))
        if (!onlyThese || only.contains(view->projectorIP()))
            mGroupQueue << view;
    // The wording is that of a write because the caller that passes a list, uploadMasksOf, is a
    // write. These lines enter before the walk, so they stand first among the failures.
    if (onlyThese)
        for (const QString &ip : only)
            if (!findMaskViewByIP(ip))
                mGroupFailed << tr("Not written to %1: %2").arg(ip, tr("the masking view does not show it"));
    transferNext();
}

void MaskPage::transferNext()
{
    // The loop is there to pass over views deleted since they were queued; it starts one transfer
    // and returns, and waitForTransfer calls back for the next.
    while (!mGroupQueue.isEmpty()) {
        const QPointer<MaskView> view = mGroupQueue.takeFirst();
        if (!view)
            continue;
        // The memory is read from the view now, not when it was queued, so a change made while
        // earlier views were busy counts.
        if (mGroupUpload)
            view->slotUploadMaskedImage(view->slot(), kMemoryControl);
        else
            view->slotDownloadMaskProject(view->slot(), kMemoryControl);
        waitForTransfer(view, mWaitSlices);
        return;
    }
    // The flag is cleared first so that a listener of groupTransferEnded can start another walk.
    // The summary comes before the signal because a new walk empties the lists it is made from.
    mGroupTransfer = false;
    sayGroupEnd(mGroupUpload);
    emit groupTransferEnded();
}

void MaskPage::sayGroupEnd(bool upload)
{
    // Every projector of the walk is named: what was written or read, what
    // is on memory "Off" (a write switched its masking off, a read asked it
    // nothing), what failed.
    const QString offList = mGroupOff.join(QStringLiteral(", "));
    QStringList said;
    // Builds up to one line for the successes, one for "Off" and one per failure. Two projectors
    // written and a third on "Off" give two lines, shown in the box the user has to close.
    if (!mGroupDone.isEmpty())
        said << (upload ? tr("Written to the projectors: %1.") : tr("Read from the projectors: %1."))
                    .arg(mGroupDone.join(QStringLiteral(", ")));
    if (!mGroupOff.isEmpty())
        said << (upload ? tr("Memory \"Off\" is chosen for %1: no mask is written there, their masking is switched off.")
                              .arg(offList)
                        : tr("Memory \"Off\" is chosen for %1: it keeps no mask, nothing is read there.").arg(offList));
    said << mGroupFailed;
    // Nothing was gathered, for example because the page has no views: no box is shown, yet
    // transferNext still emits groupTransferEnded.
    if (said.isEmpty())
        return;
    // All done: a box that closes by itself; anything else stays until read.
    if (mGroupFailed.isEmpty() && mGroupOff.isEmpty())
        notice(said.join(QLatin1Char('\n')));
    else
        problem(said.join(QLatin1Char('\n')));
}

void MaskPage::syncViewsFromProject()
{
    // Copied into guarded pointers for the same reason as in restoreMaskingSlots: a sync may
    // change the list or delete a view.
    const QList<QPointer<MaskView>> views(mMaskViews.cbegin(), mMaskViews.cend());
    for (const QPointer<MaskView> &view : views)
        if (view)
            view->syncFromProject();
}

void MaskPage::downloadMasks() { transferAll(false); }
void MaskPage::uploadMasks() { transferAll(true); }
// The last argument makes an empty list write nothing instead of everything.
void MaskPage::uploadMasksOf(const QStringList &ips) { transferAll(true, ips, true); }

// ---- events ------------------------------------------------------------------------------------

void MaskPage::triggerMouseEvent(QMouseEvent *event)
{
    if (!event)
        return;
    // A press also goes through the page's own handler, since this is a direct call and not Qt's
    // delivery; the current view then gets the event whatever its type.
    if (event->type() == QEvent::MouseButtonPress)
        mousePressEvent(event);
    if (mCurMaskView) {
        mCurMaskView->triggerMouseEvent(event);
        return;
    }
    qDebug().noquote() << QStringLiteral("%1::triggerMouseEvent , mCurMaskView null").arg(QLatin1String(pageName()));
}

void MaskPage::mousePressEvent(QMouseEvent *event)
{
    // The base handler, which would ignore the event, is not called, so the press stays accepted
    // and does not travel on to the parent widget.
    qDebug().noquote() << QStringLiteral("[%1] mousePressEvent, pos = ").arg(QLatin1String(pageName()))
                       << event->pos();
}

bool MaskPage::stepItemSize(int angle)
{
    // Testing the width is enough because both sides move together: from 640 x 420, ten steps up
    // give 1280 x 840 and five down give 320 x 210. This holds while the width is 320 plus a
    // multiple of 64; from another start a step could pass the limit. Just the sign of the angle
    // counts, and 0 changes nothing.
    if (angle > 0 && mItemSize.width() < 1280) {
        mItemSize += QSize(64, 42);
        return true;
    }
    if (angle < 0 && mItemSize.width() > 320) {
        mItemSize -= QSize(64, 42);
        return true;
    }
    return false;
}

void MaskPage::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        if (stepItemSize(event->angleDelta().y()))
            applyItemSize();
        // Accepted at the size limits too, so Ctrl+wheel does not turn into scrolling once the
        // cells can grow or shrink no further.
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

bool MaskPage::eventFilter(QObject *watched, QEvent *event)
{
    // Works for a page that has installed itself as event filter on the scroll area's viewport,
    // which receives the wheel before the page does.
    QScrollArea *area = scroll();
    if (area && watched == area->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // Ctrl+wheel sizes the cells instead of scrolling.
        if (wheel->modifiers() == Qt::ControlModifier) {
            // A virtual call, so a subclass's own wheelEvent is the one that runs; returning true
            // then keeps the viewport from scrolling as well.
            wheelEvent(wheel);
            return true;
        }
        // Any other wheel event, also Ctrl together with a further modifier, goes on to the
        // viewport.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}
