// The Masking task in the main window: the masking panel, both masking pages
// and the warp alignment view, built on first use and wired together then;
// the slots that switch between the pages and the alignment view, route a
// projector's warp to the right view, hand the current mask to the alignment
// view, switch the node display and run the group transfers.
#include "mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "ui_mainwindow.h"

#include "geometry/GeoMultiMain.h"
#include "log/QsLog.h"
#include "mainwindow/MainWindowMaskingHost.h"
#include "masking/MaskLayoutWidget.h"
#include "masking/MaskSingleWidget.h"
#include "masking/MaskView.h"
#include "masking/MaskingCommon.h"
#include "masking/MaskingState.h"
#include "masking/MaskingWidget.h"
#include "masking/masking_parts.h"
#include "maskscene/MaskMemento.h"
#include "maskwarp/MaskingAlignWarpWidget.h"
#include "projectors/ProjectorTreeWidget.h"
#include "colour/ColorWidget.h"
#include "others/OthersWidget.h"

#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {
// Group name that makes slotBuildMaskLayout() take its cells from the tree's items. The comparison
// with the current group is case-sensitive, while the tree search with Qt::MatchFixedString
// ignores case.
const QString kFound = QStringLiteral("Found");
}

// ---- building on first use ---------------------------------------------------------------

MaskingWidget *MainWindow::maskingWidget()
{
    // Whichever of these accessors is called first builds all the masking parts together. Before
    // the window's ui and the settings stack exist nothing is built, and the result is still null.
    buildMaskingParts();
    return mMaskingWidget;
}

MaskLayoutWidget *MainWindow::maskLayoutWidget()
{
    buildMaskingParts();
    return mMaskLayoutWidget;
}

MaskSingleWidget *MainWindow::maskSingleWidget()
{
    buildMaskingParts();
    return mMaskSingleWidget;
}

MaskingAlignWarpWidget *MainWindow::maskingAlignWarpWidget()
{
    buildMaskingParts();
    return mMaskingAlignWarpWidget;
}

// Chooses by singleViewActive alone. While the alignment view is in front this still returns the
// page behind it, whose current view supplies the mask being aligned.
MaskPage *MainWindow::activeMaskPage()
{
    buildMaskingParts();
    return mMaskingState.singleViewActive ? static_cast<MaskPage *>(mMaskSingleWidget)
                                : static_cast<MaskPage *>(mMaskLayoutWidget);
}

// The alignment flag is tested first because it can be on together with either page mode;
// singleViewActive then only tells which page lies behind.
QWidget *MainWindow::currentMaskingView()
{
    buildMaskingParts();
    if (mMaskingState.alignWarpOn)
        return mMaskingAlignWarpWidget;
    if (mMaskingState.singleViewActive)
        return mMaskSingleWidget;
    return mMaskLayoutWidget;
}

// Creates the pages, alignment view, history and panel once, then connects them and brings them up
// to the current selection. The grid pointer doubles as the "already built" mark. It is set right
// after the grid is created, so a nested call through activeMaskPage() or an accessor during the
// build returns at once instead of building a second set.
void MainWindow::buildMaskingParts()
{
    if (mMaskLayoutWidget || !ui || !mSettingsStack)
        return;
    MainWindowMaskingHost *host = MainWindowMaskingHost::of(this);
    QStackedWidget *stack = ui->stackedWidget;
    // Their places: the pages before the geometry views, the panel before
    // the colour and the others panel.
    auto *grid = new MaskLayoutWidget(host, stack);
    mMaskLayoutWidget = grid;
    insertCentralPage(grid);
    auto *align = new MaskingAlignWarpWidget(host, stack);
    mMaskingAlignWarpWidget = align;
    insertCentralPage(align);
    mMaskEditHistory = new EditHistory();
    align->setEditHistory(mMaskEditHistory);
    // The alignment view is given the address of the window's own outline. Later alignments refill
    // that same member through buildOutline(), and endAlignment() assigns an empty outline to it,
    // so the address stays the same throughout.
    align->setMaskOutline(&mMaskOutline);
    auto *single = new MaskSingleWidget(host, stack);
    mMaskSingleWidget = single;
    insertCentralPage(single);
    auto *panel = new MaskingWidget(host, mSettingsStack);
    // The panel goes in front of the colour panel, or of the others panel when there is no colour
    // panel. With neither, the index is -1 and QStackedWidget appends it.
    QWidget *next = mColorWidget ? static_cast<QWidget *>(mColorWidget) : static_cast<QWidget *>(mOthersWidget);
    mSettingsStack->insertWidget(next ? mSettingsStack->indexOf(next) : -1, panel);
    mMaskingWidget = panel;

    for (MaskPage *page : {static_cast<MaskPage *>(grid), static_cast<MaskPage *>(single)}) {
        connect(this, &MainWindow::sigChangeTheme, page, &MaskPage::slotChangeTheme);
        connect(this, &MainWindow::sigOpenProject_clicked, page, &MaskPage::slotOpenProject_clicked);
    }
    connect(this, &MainWindow::sigChangeTheme, panel, &MaskingWidget::slotChangeTheme);
    connect(this, &MainWindow::sigChangeTheme, align, &MaskingAlignWarpWidget::setTheme);

    // The panel and alignment members must be set by now, since connectMaskingBlock() reads them.
    // Qt calls directly connected slots in the order of connection, so for a panel signal the grid
    // page acts before the single-view page.
    connectMaskingBlock(grid, true);
    connect(single, &MaskSingleWidget::sigChangeViewMode, this, &MainWindow::slotMaskLayout);
    connect(grid, &MaskLayoutWidget::sigChangeViewMode, this, &MainWindow::slotMaskSingle);
    connectMaskingBlock(single, false);
    // The masking panel shows the clicked projector when it is connected.
    connect(grid, &MaskLayoutWidget::sigMaskViewClicked, this, [this](const QString &ip) {
        // An empty address tells the panel that the clicked projector is not connected.
        if (mMaskingWidget)
            mMaskingWidget->slotIP_Selected(mRegistry->isConnected(ip) ? ip : QString());
    });
    connect(grid, &MaskLayoutWidget::sigMaskViewClicked, this, &MainWindow::slotSelectProjectorTreeItem);
    connect(grid, &MaskLayoutWidget::sigEditPoints_triggered, single, &MaskSingleWidget::slotMultiEditPoint_triggered);
    connect(single, &MaskSingleWidget::sigEditPoints_triggered, grid, &MaskLayoutWidget::slotSingleEditPoint_triggered);
    connect(panel, &MaskingWidget::sigVerifyWriteMasks, this, [this] { askSaveMasksBeforeLeaving(); });
    // Which projectors lack their edited masks, by address: both pages' views
    // report, a removed projector is forgotten.
    connect(grid, &MaskPage::sigMaskNeedsWrite, panel, &MaskingWidget::slotMaskNeedsWrite);
    connect(single, &MaskPage::sigMaskNeedsWrite, panel, &MaskingWidget::slotMaskNeedsWrite);
    connect(grid, &MaskLayoutWidget::sigProjectorRemoved, panel, &MaskingWidget::forgetProjector);
    connect(panel, &MaskingWidget::sigUIServable_checked, align, &MaskingAlignWarpWidget::slotUIServable_checked);

    // As if built with the window: the latest selection, then the grid of
    // the group shown.
    followActiveProjector(mRegistry, static_cast<MaskPage *>(grid));
    followActiveProjector(mRegistry, static_cast<MaskPage *>(single));
    followActiveProjector(mRegistry, panel);
    // The panel is also given the present selection directly, so it does not have to wait for the
    // next change to show a projector.
    panel->slotSelectedIP_Changed(mRegistry->selectedIP());
    followChosenLine(mRegistry, panel);
    // This comes last because it leads into followMaskSelection(), which uses the pages and the
    // alignment state that the steps above put in place.
    slotBuildMaskLayout(mRegistry->selectedIP());
}

// One block of the masking connections: the panel to the page, the page to
// the panel and to the window. The first block serves the grid page together
// with the warp alignment view.
void MainWindow::connectMaskingBlock(MaskPage *page, bool firstBlock)
{
    MaskingWidget *panel = mMaskingWidget;
    MaskingAlignWarpWidget *align = mMaskingAlignWarpWidget;

    connect(panel, &MaskingWidget::sigChangeEdgeColor, page, &MaskPage::slotUpdateEdgeColor);
    connect(panel, &MaskingWidget::sigChangeEdgeEnabled, page, &MaskPage::slotUpdateEdgeEnabled);
    connect(panel, &MaskingWidget::sigChangeEdgeLocked, page, &MaskPage::slotUpdateEdgeLocked);
    connect(panel, &MaskingWidget::sigChangeActiveOn, page, &MaskPage::slotUpdateActiveOn);
    connect(panel, &MaskingWidget::sigChangeInvertOn, page, &MaskPage::slotUpdateInvertOn);
    connect(panel, &MaskingWidget::sigChangeLineType, page, &MaskPage::slotUpdateLineType);
    connect(panel, &MaskingWidget::sigResetLine, page, &MaskPage::slotResetLine);
    connect(panel, &MaskingWidget::sigChangeBitmapLocked, page, &MaskPage::slotUpdateBitmapLocked);
    connect(panel, &MaskingWidget::sigChangeBitmapActive, page, &MaskPage::slotBitmapActiveOn);
    connect(panel, &MaskingWidget::sigChangeBitmapInvert, page, &MaskPage::slotBitmapInvertOn);
    connect(panel, &MaskingWidget::sigImportBitmap, page, &MaskPage::slotImportBitmap);
    connect(panel, &MaskingWidget::sigRemoveBitmap, page, &MaskPage::slotRemoveBitmap);
    connect(panel, &MaskingWidget::sigLoadProject, page, &MaskPage::slotLoadProjectFile);
    connect(panel, &MaskingWidget::sigSaveJsonStrToBDK, page, &MaskPage::slotSaveJsonStrToBDK);
    connect(panel, &MaskingWidget::sigChangeMaskPreview, page, &MaskPage::slotUpdateMaskPreview);
    connect(panel, &MaskingWidget::sigUploadMaskedImage, page, &MaskPage::slotUploadMaskedImage);
    connect(panel, &MaskingWidget::sigDeleteMaskedImage, page, &MaskPage::slotDeleteMaskedImage);
    connect(panel, &MaskingWidget::sigDownloadMaskProject, page, &MaskPage::slotDownloadMaskProject);
    connect(panel, &MaskingWidget::sigExportMaskedImage, page, &MaskPage::slotExportMaskedImage);
    connect(panel, &MaskingWidget::sigResetMasking, page, &MaskPage::slotResetMasking);
    connect(panel, &MaskingWidget::sigMaskingSlotChanged, page, &MaskPage::slotMaskingSlotChanged);

    connect(page, &MaskPage::sigFineTuneSelect, panel, &MaskingWidget::slotFineTuneSelect);
    connect(page, &MaskPage::sigFineTuneDeSelect, panel, &MaskingWidget::slotFineTuneDeSelect);
    connect(page, &MaskPage::sigFineTunePosChanged, panel, &MaskingWidget::slotFineTunePosChanged);
    connect(page, &MaskPage::sigBitmapSelected, panel, &MaskingWidget::slotBitmapSelected);
    connect(page, &MaskPage::sigBitmapDeSelected, panel, &MaskingWidget::slotBitmapDeSelected);
    connect(page, &MaskPage::sigRefreshMaskEdit, panel, &MaskingWidget::slotRefresh);
    connect(page, &MaskPage::sigEnableMaskControls, panel, &MaskingWidget::slotEnableMaskControls);
    // The shared MaskingCommon values are written before the panel's slot is called, so the panel
    // finds the new rectangle there. QRect::right() is left + width - 1, hence the + 1: a bitmap
    // at left 10 with width 200 has right 209, and 209 - 10 + 1 gives 200 again. The position and
    // size handlers below keep the same order.
    connect(page, &MaskPage::sigFineTuneBitmapSelect, this, [this](QRect &r) {
        MaskingCommon &c = maskingCommon();
        c.bitmapX = r.left();
        c.bitmapY = r.top();
        c.bitmapW = r.right() - r.left() + 1;
        c.bitmapH = r.bottom() - r.top() + 1;
        mMaskingWidget->slotFineTuneBitmapSelect();
    });
    connect(page, &MaskPage::sigBitmapPosChanged, this, [this](QPoint pos) {
        maskingCommon().bitmapX = pos.x();
        maskingCommon().bitmapY = pos.y();
        mMaskingWidget->slotBitmapPosChanged(pos);
    });
    connect(page, &MaskPage::sigBitmapSizeChanged, this, [this](QSize sz) {
        maskingCommon().bitmapW = sz.width();
        maskingCommon().bitmapH = sz.height();
        mMaskingWidget->slotBitmapSizeChanged(sz);
    });
    // The panel's signal reaches both pages, and each one saves, because the save stands first in
    // the condition. Only the page the user sees reports it, which gives one message rather than
    // two; with the alignment view in front neither page is visible and no message appears.
    connect(panel, &MaskingWidget::sigSaveProject, this, [this, page](QString projectFile) {
        if (page->slotSaveProjectFile(projectFile) && page->isVisible())
            showWaitBox(tr("Mask Edit"), tr("Save project finish."));
    });
    connect(page, &MaskPage::sigRenewMaskControls, this, [this] { renewAlignBackdrop(true); });
    connect(page, &MaskPage::sigUpdateNodeToProjector, this, &MainWindow::slotUpdateNodeToProjector);
    connect(page, &MaskPage::sigFullScreen, this, &MainWindow::slotDoFullScreen);
    connect(page, &MaskPage::sigChangeViewWarp, this, &MainWindow::slotMaskViewWarp);
    connect(page, &MaskPage::sigChangeAlignWarp, this, &MainWindow::slotMaskAlignWarp);
    connect(page, &MaskPage::sigRenewAlignWarp, this, &MainWindow::slotRenewAlignWarp);
    connect(align, &MaskingAlignWarpWidget::sigPreviewImage, page, &MaskPage::slotUpdateMaskPreview);

    // The edits of the panel's coordinate fields go to the alignment view
    // while it is in front, else to the active page or its current view.
    auto current = [this]() -> MaskView * { return activeMaskPage()->getCurMaskView(); };
    // This handler is connected once for each page, so one edit runs it twice. The page test lets
    // only the active page's copy act: in single view the grid's copy returns at once. Without it
    // the same value would be applied twice. The Y, width and height handlers work the same way.
    connect(panel, &MaskingWidget::sigBitmapXEditChanged, this, [this, page, current](int x) {
        if (page != activeMaskPage())
            return;
        if (mMaskingState.alignWarpOn)
            mMaskingAlignWarpWidget->slotFineTuneXEditChanged(x);
        else if (MaskView *view = current())
            view->slotFineTuneXEditChanged(x);
    });
    connect(panel, &MaskingWidget::sigBitmapYEditChanged, this, [this, page, current](int y) {
        if (page != activeMaskPage())
            return;
        if (mMaskingState.alignWarpOn)
            mMaskingAlignWarpWidget->slotFineTuneYEditChanged(y);
        else if (MaskView *view = current())
            view->slotFineTuneYEditChanged(y);
    });
    connect(panel, &MaskingWidget::sigBitmapWEditChanged, this, [this, page, current](int w) {
        if (page != activeMaskPage())
            return;
        if (mMaskingState.alignWarpOn)
            mMaskingAlignWarpWidget->setBitmapWidth(w);
        else if (MaskView *view = current())
            view->setBitmapWidth(w);
    });
    connect(panel, &MaskingWidget::sigBitmapHEditChanged, this, [this, page, current](int h) {
        if (page != activeMaskPage())
            return;
        if (mMaskingState.alignWarpOn)
            mMaskingAlignWarpWidget->setBitmapHeight(h);
        else if (MaskView *view = current())
            view->setBitmapHeight(h);
    });
    // The connections from here on do not depend on the page argument. Making them for the second
    // page as well would run each of their slots twice per signal.
    if (!firstBlock)
        return;
    connect(align, &MaskingAlignWarpWidget::sigFineTuneSelect, panel, &MaskingWidget::slotFineTuneSelect);
    connect(align, &MaskingAlignWarpWidget::sigFineTuneDeSelect, panel, &MaskingWidget::slotFineTuneDeSelect);
    connect(align, &MaskingAlignWarpWidget::sigFineTunePosChanged, panel, &MaskingWidget::slotFineTunePosChanged);
    // The target is chosen when the edit arrives, so this single connection follows later switches
    // between the two pages and the alignment view.
    connect(panel, &MaskingWidget::sigFineTuneXEditChanged, this, [this](int x) {
        if (mMaskingState.alignWarpOn)
            mMaskingAlignWarpWidget->slotFineTuneXEditChanged(x);
        else
            activeMaskPage()->slotFineTuneXEditChanged(x);
    });
    connect(panel, &MaskingWidget::sigFineTuneYEditChanged, this, [this](int y) {
        if (mMaskingState.alignWarpOn)
            mMaskingAlignWarpWidget->slotFineTuneYEditChanged(y);
        else
            activeMaskPage()->slotFineTuneYEditChanged(y);
    });
    connect(panel, &MaskingWidget::sigBitmapFullSize, this, &MainWindow::slotBitmapFullSize);
    connect(panel, &MaskingWidget::sigBitmapCenter, this, &MainWindow::slotBitmapCenter);
    connect(panel, &MaskingWidget::sigViewNodeEnabled, this, &MainWindow::slotViewNodeEnabled);
    connect(align, &MaskingAlignWarpWidget::sigUpdateNodeToProjector, this, &MainWindow::slotUpdateNodeToProjector);
    connect(align, &MaskingAlignWarpWidget::sigFullScreen, this, &MainWindow::slotDoFullScreen);
    connect(align, &MaskingAlignWarpWidget::sigChangeViewWarp, this, &MainWindow::slotMaskViewWarp2);
    connect(align, &MaskingAlignWarpWidget::sigChangeAlignWarp, this, &MainWindow::slotMaskAlignWarp);
    connect(align, &MaskingAlignWarpWidget::sigRefreshAlignToWarp, this, [this] { slotRenewAlignWarp(); });
    connect(align, &MaskingAlignWarpWidget::sigRefreshMaskControls, this, [this] { renewAlignBackdrop(false); });
    // These are connected after the other handlers of the same three signals, so the backdrop,
    // warp and node updates run first and the mask is stored afterwards.
    for (auto edited : {&MaskingAlignWarpWidget::sigRefreshAlignToWarp, &MaskingAlignWarpWidget::sigRefreshMaskControls,
                        &MaskingAlignWarpWidget::sigUpdateNodeToProjector})
        connect(align, edited, this, [this] { storeAlignedMask(); });
}

void MainWindow::showMaskingTask()
{
    buildMaskingParts();
    MaskPage *page = activeMaskPage();
    // When the grid is the active page, its views take the masks from the project before the panel
    // refreshes its own controls from it.
    if (page == mMaskLayoutWidget)
        mMaskLayoutWidget->syncViewsFromProject();
    mMaskingWidget->refreshFromProject();
    // Only the active page is initialised with the selected projector; the grid additionally
    // recomputes its layout.
    if (mMaskingState.singleViewActive) {
        mMaskSingleWidget->init(mRegistry->selectedIP());
        mMaskSingleWidget->onTaskShown();
    } else {
        mMaskLayoutWidget->init(mRegistry->selectedIP());
        mMaskLayoutWidget->onTaskShown();
        mMaskLayoutWidget->updateLayout();
    }
    // The projector chosen last is gone (removed from the list): the grid's
    // first projector is taken as a click on its cell takes it, and the
    // single view shows it as a click on it in the tree does, once the task
    // switch has finished (the click's selection waits with the event loop
    // turning).
    if (!mMaskLayoutWidget->findMaskViewByIP(mRegistry->selectedIP())) {
        // Using the grid as context object drops the call if the grid is destroyed before the
        // event loop gets to it.
        QTimer::singleShot(0, mMaskLayoutWidget, [this] {
            MaskLayoutWidget *grid = mMaskLayoutWidget;
            // The state is checked again, because between the request and this call the selection
            // may have reached a projector in the grid, or the user may have left the masking
            // views.
            if (grid->findMaskViewByIP(mRegistry->selectedIP()) || !currentMaskingView()->isVisible())
                return;
            // In grid mode a first view is picked only when no view is current and no alignment is
            // running, so an existing choice is not replaced.
            if (!mMaskingState.singleViewActive) {
                if (!mMaskingState.alignWarpOn && !grid->currentView())
                    grid->selectFirstView();
            } else if (MaskView *first = grid->firstView()) {
                grid->selectFirstView();
                clickTreeItemByIP(first->projectorIP());
            }
        });
    }
}

// ---- the pages and the warp alignment view ----------------------------------------------------

void MainWindow::alignUndoRedo(MaskPage *page)
{
    // The history belongs to the alignment, yet its state is shown in two places: on the page's
    // current view and on the alignment view. Both get the same pair of values, so the buttons
    // agree whichever is in front. A null page or a page without a current view just skips the
    // first part, and a missing history counts as nothing to undo or redo.
    const bool undo = mMaskEditHistory && mMaskEditHistory->canUndo();
    const bool redo = mMaskEditHistory && mMaskEditHistory->canRedo();
    if (MaskView *view = page ? page->currentView() : nullptr) {
        view->setUndoEnabled(undo);
        view->setRedoEnabled(redo);
    }
    mMaskingAlignWarpWidget->setUndoEnabled(undo);
    mMaskingAlignWarpWidget->setRedoEnabled(redo);
}

void MainWindow::slotMaskSingle()
{
    // The flags change before the page is brought forward, since activeMaskPage() and
    // currentMaskingView() answer from them. Any alignment is switched off here too; turning it on
    // again later counts as a new one and starts with an empty history.
    mMaskingState.singleViewActive = true;
    mMaskingState.alignWarpOn = false;
    ui->stackedWidget->setCurrentWidget(maskSingleWidget());
    mMaskSingleWidget->selectProjector(mRegistry->selectedIP());
    mMaskSingleWidget->init(mRegistry->selectedIP());
}

void MainWindow::slotMaskLayout()
{
    mMaskingState.singleViewActive = false;
    mMaskingState.alignWarpOn = false;
    MaskLayoutWidget *grid = maskLayoutWidget();
    // The grid page comes forward even when none of its views was current
    // yet: the user asked for it.
    alignUndoRedo(grid);
    ui->stackedWidget->setCurrentWidget(grid);
    grid->slotViewModeChanged();
    slotBuildMaskLayout(mRegistry->selectedIP());
    // The sync follows the rebuild so that it reaches the views the grid holds afterwards,
    // including masks changed on the single-view page.
    grid->syncViewsFromProject();
}

// Refills the grid for the current group and then restores the selection in it. It reads the
// member rather than the accessor, so a selection or group change before the first use of masking
// does not build the parts.
void MainWindow::slotBuildMaskLayout(QString selectedIP)
{
    QLOG_DEBUG() << "[MainWindow] slotBuildMaskLayout, mRegistry->currentGroup() = " << mRegistry->currentGroup() << ", selectedIP = " << selectedIP;
    MaskLayoutWidget *grid = mMaskLayoutWidget;
    if (!grid)
        return;
    grid->clearProjectors();
    if (mRegistry->currentGroup() != kFound) {
        grid->createProjectors();
    } else {
        const QList<QTreeWidgetItem *> found =
            mProjectorTree ? mProjectorTree->findItems(kFound, Qt::MatchFixedString, 0) : QList<QTreeWidgetItem *>();
        // Without children under the "Found" item no cells are created, and the grid stays empty
        // after the clearing above.
        if (!found.isEmpty() && found.first()->childCount() > 0) {
            QList<QTreeWidgetItem *> items;
            for (int i = 0; i < found.first()->childCount(); ++i)
                items << found.first()->child(i);
            QLOG_DEBUG() << "[MainWindow] maskLayoutWidget->createProjectors (Found), items =  " << items.size();
            grid->createProjectors(items);
        }
    }
    grid->selectProjector(selectedIP);
    // Runs after the grid has its new cells, so a running alignment is compared with the views
    // that exist now and is moved or ended if its view has changed.
    followMaskSelection(selectedIP);
}

void MainWindow::slotUpdateMaskLayout()
{
    if (mMaskLayoutWidget)
        mMaskLayoutWidget->updateMaskLayout(mCurrentLayout);
}

// Switches the alignment view on or off for the active page's current mask. Calling it with true
// while it is already on renews the outline, image, edges and warp, which is how the bitmap,
// selection and renew slots use it.
void MainWindow::slotMaskAlignWarp(bool enabled)
{
    // The old value has to be read before the flag is overwritten, as it tells a newly started
    // alignment from a renewed one.
    const bool wasOn = mMaskingState.alignWarpOn;
    mMaskingState.alignWarpOn = enabled;
    MaskPage *page = activeMaskPage();
    MaskView *view = page->getCurMaskView();
    if (!view)
        return;
    // The address is compared as well as the view, because one view can come to show another
    // projector. A renewal with both unchanged skips this block and keeps the undo history; a
    // different view, a different address or a fresh start empties it.
    if (enabled && (!wasOn || view != mAlignedView || view->projectorIP() != mAlignedIP)) {
        // A new alignment, or one moved to another mask: its history starts
        // empty (its snapshots name points by their index in the mask).
        mMaskingAlignWarpWidget->setMaskOwner(view);
        mAlignedView = view;
        mAlignedIP = view->projectorIP();
        mMaskEditHistory->clear();
    }
    // The buttons are updated after the possible clearing, so a new alignment starts with undo and
    // redo disabled.
    alignUndoRedo(page);
    if (enabled) {
        view->buildOutline(mMaskOutline);
        // The flag starts as false and is passed on with the image, so the alignment view knows
        // whether the rendering gave a usable result.
        bool valid = false;
        view->renderMaskedImage(mMaskImage, valid);
        ui->stackedWidget->setCurrentWidget(mMaskingAlignWarpWidget);
        mMaskingAlignWarpWidget->resetEditState();
        mMaskingAlignWarpWidget->setPanelSize(view->panelSize());
        mMaskingAlignWarpWidget->setMaskImage(mMaskImage);
        mMaskingAlignWarpWidget->setMaskImageValid(valid);
        mMaskingAlignWarpWidget->setMaskEdges(view->edges());
        mMaskingAlignWarpWidget->setCrossPoints(view->crossPoints());
        // Drawn at once, also for a projector whose warp never arrives.
        mMaskingAlignWarpWidget->renewMaskControls();
        // alignWarpOn is already set here, so warp parameters arriving at slotSetWarpParm() are
        // directed to the alignment view. In the branch below the flag is off and they go to the
        // page's view instead.
        if (GeoMultiMain *multi = geoMultiMain())
            multi->emitWarpParams(page->getCurMaskViewIP());
        mMaskingAlignWarpWidget->fineTuneAction();
    } else {
        ui->stackedWidget->setCurrentWidget(page);
        if (GeoMultiMain *multi = geoMultiMain())
            multi->emitWarpParams(page->getCurMaskViewIP());
        view->redrawMask();
    }
}

// Forgets the aligned mask and, if the alignment is on, goes back to the active page. The view,
// address, outline and image are dropped even when the alignment is off, so nothing refers to the
// old mask.
void MainWindow::endAlignment()
{
    mAlignedView = nullptr;
    mAlignedIP.clear();
    mMaskOutline = MaskOutline();
    mMaskImage.reset();
    if (!mMaskingAlignWarpWidget)
        return;
    mMaskingAlignWarpWidget->setMaskOwner(nullptr);
    mMaskingAlignWarpWidget->clearMask();
    if (!mMaskingState.alignWarpOn)
        return;
    // The flag goes off before full screen and the stack are touched, so window slots running as a
    // result already see the alignment as ended.
    mMaskingState.alignWarpOn = false;
    if (mMaskingAlignWarpWidget->isFullScreen())
        mMaskingAlignWarpWidget->setFullScreen(false);
    // The stack is switched only when the alignment view is the page in front; if the user has
    // moved to another task, that task's page stays.
    if (ui->stackedWidget->currentWidget() == mMaskingAlignWarpWidget)
        ui->stackedWidget->setCurrentWidget(activeMaskPage());
    alignUndoRedo(activeMaskPage());
}

void MainWindow::endAlignmentIfViewGone()
{
    // The view and its address are set together and cleared together. An address without a view
    // therefore means that the view disappeared without endAlignment() having run, so the clean-up
    // is done now.
    if (!mAlignedView && !mAlignedIP.isEmpty()) {
        endAlignment();
        return;
    }
    if (!mAlignedView || !mMaskLayoutWidget)
        return;
    // A view still counts as present if the grid shows it, the grid keeps it among its saved
    // views, or the single-view page holds it. Only a view found in none of the three ends the
    // alignment.
    MaskView *view = mAlignedView;
    const bool kept = mMaskLayoutWidget->maskViews().contains(view)
                      || mMaskLayoutWidget->savedMaskViews().contains(view)
                      || (mMaskSingleWidget && mMaskSingleWidget->maskViews().contains(view));
    if (!kept)
        endAlignment();
}

void MainWindow::followMaskSelection(const QString &ip)
{
    if (!mMaskLayoutWidget)
        return;
    // The page behind the alignment view follows the selection all the same.
    if (mMaskingState.singleViewActive && !ip.isEmpty()) {
        if (mMaskingState.alignWarpOn)
            mMaskSingleWidget->init(ip);
        else
            mMaskSingleWidget->selectProjector(ip);
    } else if (!mMaskingState.singleViewActive && mMaskingState.alignWarpOn) {
        mMaskLayoutWidget->init(ip);
        mMaskLayoutWidget->showCurrentInPanel();
    }
    if (!mMaskingState.alignWarpOn)
        return;
    // With the page now on the new selection there are three outcomes: no current view ends the
    // alignment, another view or address restarts it on that mask, and an unchanged one is left
    // alone together with its undo history.
    MaskView *view = activeMaskPage()->currentView();
    if (!view)
        endAlignment();
    else if (view != mAlignedView || view->projectorIP() != mAlignedIP)
        slotMaskAlignWarp(true);
}

// Saves through the view that owns the mask, and only while an alignment is running; the edit
// signals of the alignment view lead here.
void MainWindow::storeAlignedMask()
{
    if (mMaskingState.alignWarpOn && mAlignedView)
        mAlignedView->slotSaveJsonStrToBDK();
}

void MainWindow::slotRenewAlignWarp()
{
    // The check keeps a renew request from switching the alignment on. The restart goes to the
    // same view, if the selection has not moved, and so keeps the history.
    if (mMaskingState.alignWarpOn)
        slotMaskAlignWarp(true);
}

// Lighter than slotMaskAlignWarp(true): it redraws the outline and image behind the controls but
// leaves the owner, history, page stack and warp parameters as they are. The argument chooses
// between renewing the mask controls, asked for by the pages, and refreshing them, asked for by
// the alignment view's own edits.
void MainWindow::renewAlignBackdrop(bool renew)
{
    if (!mMaskingState.alignWarpOn || !mMaskLayoutWidget)
        return;
    MaskView *view = activeMaskPage()->currentView();
    if (!view)
        return;
    view->buildOutline(mMaskOutline);
    bool valid = false;
    // Without bitmaps the rendering is skipped and valid stays false, which tells the alignment
    // view not to count on the image.
    if (!view->bitmaps().isEmpty())
        view->renderMaskedImage(mMaskImage, valid);
    mMaskingAlignWarpWidget->setMaskImage(mMaskImage);
    mMaskingAlignWarpWidget->setMaskImageValid(valid);
    if (renew)
        mMaskingAlignWarpWidget->renewMaskControls();
    else
        mMaskingAlignWarpWidget->refreshMaskControls();
    mMaskingAlignWarpWidget->fineTuneAction();
}


// ---- the warp overlay ---------------------------------------------------------------------------

void MainWindow::slotMaskViewWarp(QString projIP, bool enabled)
{
    // The overlay state is remembered in both directions, but the warp is requested only when the
    // overlay is turned on.
    mMaskWarpOverlay = enabled;
    if (!enabled)
        return;
    if (GeoMultiMain *multi = geoMultiMain())
        multi->emitWarpParams(projIP);
}

void MainWindow::slotMaskViewWarp2(bool enabled)
{
    // Only switching off is passed back, so that the view's own warp setting does not stay on
    // after it was ended from the alignment view.
    if (enabled || !mMaskLayoutWidget)
        return;
    if (MaskView *view = activeMaskPage()->currentView())
        view->setViewWarp(false);
}

void MainWindow::slotSetWarpParm(QString prjIP, ScreenType screenType, QSize dimension, QSize grid,
                                 QList<QVector4D> &correctionList)
{
    // The grid size is kept before the check for the pages, so it is known even if the masking
    // parts are built later.
    mMaskingState.warpGrid = grid;
    if (!mMaskLayoutWidget)
        return;
    if (mMaskingState.alignWarpOn) {
        mMaskingAlignWarpWidget->setWarpParm(screenType, dimension, grid, correctionList);
        return;
    }
    // Outside an alignment the parameters go to the view of the projector they belong to, which
    // need not be the current one. An address without a view on the active page is only logged.
    if (MaskView *view = activeMaskPage()->findMaskViewByIP(prjIP))
        view->setWarpParm(screenType, dimension, grid, correctionList);
    else
        QLOG_DEBUG() << "(MainWindow) slotSetWarpParm: MaskView with IP " << prjIP << " is null";
}

void MainWindow::slotSetDefWarpParm()
{
    // A 3 by 3 grid is recorded as the default, again before the check for the pages. No address
    // comes with this call, so the default goes to the active page's current view.
    mMaskingState.warpGrid = QSize(3, 3);
    if (!mMaskLayoutWidget)
        return;
    if (mMaskingState.alignWarpOn) {
        mMaskingAlignWarpWidget->setDefWarpParm();
        return;
    }
    if (MaskView *view = activeMaskPage()->currentView())
        view->setDefWarpParm();
    else
        QLOG_DEBUG() << "(MainWindow) slotSetDefWarpParm: MaskView is null";
}

// ---- nodes on the projector ----------------------------------------------------------------------

void MainWindow::slotViewNodeEnabled(bool enabled)
{
    // The setting is stored before the view is looked up. With no current view nothing is sent
    // now, but slotUpdateNodeToProjector() will honour it once there is one.
    maskingCommon().viewNodeOn = enabled;
    MaskView *view = activeMaskPage()->getCurMaskView();
    if (!view)
        return;
    view->setViewNodeEnabled(enabled);
    if (enabled)
        view->sendNodesToProjector();
    else
        view->clearNodes();
}

void MainWindow::slotUpdateNodeToProjector()
{
    // Node updates arrive from both pages and the alignment view, and are dropped while the node
    // display is off.
    if (!maskingCommon().viewNodeOn || !mMaskLayoutWidget)
        return;
    if (MaskView *view = activeMaskPage()->currentView())
        view->sendNodesToProjector();
}

// ---- bitmaps -------------------------------------------------------------------------------------

void MainWindow::slotBitmapFullSize()
{
    activeMaskPage()->bitmapFullSize();
    // The alignment view works on a rendered image of the mask, so a bitmap resized or moved on
    // the page behind it shows only after this renewal. The view is the same one, so the undo
    // history survives.
    if (mMaskingState.alignWarpOn)
        slotMaskAlignWarp(true);
}

void MainWindow::slotBitmapCenter()
{
    activeMaskPage()->bitmapCenter();
    if (mMaskingState.alignWarpOn)
        slotMaskAlignWarp(true);
}

// ---- transfers of the group ------------------------------------------------------------------------

void MainWindow::slotUploadMasks()
{
    // With the grid not yet built there are no mask views to send, and an upload request does not
    // build one.
    if (!mMaskLayoutWidget)
        return;
    // Masks edited on the single-view page are in the project: the grid's
    // views take them before they go out.
    mMaskLayoutWidget->syncViewsFromProject();
    mMaskLayoutWidget->uploadMasks();
}

void MainWindow::uploadMasksBeforeLeaving()
{
    if (!mMaskLayoutWidget || !mMaskingWidget)
        return;
    // Only the masks edited and not written since, each to its own
    // projector: the others of the group hear nothing (not even their
    // memory, which a write of memory "Off" would switch off).
    mMaskLayoutWidget->syncViewsFromProject();
    // The addresses come from the panel, which both pages inform through sigMaskNeedsWrite. If one
    // projector in a group of four has unwritten edits, all views are synchronised but only that
    // one is uploaded to.
    mMaskLayoutWidget->uploadMasksOf(mMaskingWidget->unwrittenIPs());
}
