/*
 * Ties one projector's mask to a scene shown in a graphics view. Slots for the control panel write
 * the settings into mCommon, tell the scene, and then raise signals for the preview or the warp.
 * What the scene reports is sent on as the view's own signals, and some of these come back to the
 * view's slots. Transfers run in mMaskingCmd, which answers through signals as well. A change of
 * projector first settles address and panel size, and only then loads the stored slot or falls
 * back to a draft or an empty mask.
 */
#include "masking/MaskView.h"

#include <QAction>
#include <QDebug>
#include <QEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QProgressDialog>
#include <QResizeEvent>

#include "catalogue/CatalogueLookup.h"
#include "masking/MaskDrafts.h"
#include "masking/MaskUtils.h"
#include "masking/MaskingHost.h"
#include "masking/masking_parts.h"
#include "maskscene/MaskMemento.h"
#include "maskscene/MaskScene.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"
#include "project/Project.h"

namespace {
// The mask's own settings (switches, edge colours, types and locks) of a new
// mask; the rest (fine-tune and bitmap fields, preview, nodes) stays.
void takeNewMaskSettings(MaskingCommon &c)
{
    // The defaults come from a default-constructed MaskingCommon, so a default changed there
    // reaches new views and resets alike. The fields are copied one by one because assigning the
    // whole struct would also overwrite those that must stay.
    const MaskingCommon fresh;
    for (int side = Masking::Left; side <= Masking::Bottom; ++side) {
        c.edgeColor[side] = fresh.edgeColor[side];
        c.edgeEnabled[side] = fresh.edgeEnabled[side];
        c.edgeLocked[side] = fresh.edgeLocked[side];
        c.edgeLineType[side] = fresh.edgeLineType[side];
    }
    c.lineActive = fresh.lineActive;
    c.lineInvert = fresh.lineInvert;
    c.bitmapActive = fresh.bitmapActive;
    c.bitmapInvert = fresh.bitmapInvert;
    c.bitmapLocked = fresh.bitmapLocked;
}
} // namespace

MaskView::MaskView(MaskingHost *host, QWidget *parent)
    : MaskingViewWidget(parent), mHost(host), mCommon(maskingCommon())
{
    // A new view starts with a new mask, not with the settings of the mask
    // the panel showed last (another projector's).
    takeNewMaskSettings(mCommon);
    // The host may be null: the theme is then 0, and setProjectorIP uses the default panel size.
    mTheme = host ? host->themeIndex() : 0;
    setAttribute(Qt::WA_MouseTracking);
    // Keys reach the view itself: the graphics view takes no focus.
    setFocusPolicy(Qt::StrongFocus);
    graphicsView->setFocusPolicy(Qt::NoFocus);
    graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    graphicsView->setRenderHint(QPainter::Antialiasing, true);

    mScene = new MaskScene(this, this);
    // What the scene tells goes on as the view's own signals.
    connect(mScene, &MaskScene::fineTuneSelect, this, &MaskView::sigFineTuneSelect);
    connect(mScene, &MaskScene::fineTuneDeSelect, this, &MaskView::sigFineTuneDeSelect);
    connect(mScene, &MaskScene::fineTunePosChanged, this, &MaskView::sigFineTunePosChanged);
    connect(mScene, &MaskScene::fineTuneBitmapSelect, this, [this](QRect rect) { emit sigFineTuneBitmapSelect(rect); });
    connect(mScene, &MaskScene::bitmapSelected, this, &MaskView::sigBitmapSelected);
    connect(mScene, &MaskScene::bitmapDeSelected, this, &MaskView::sigBitmapDeSelected);
    connect(mScene, &MaskScene::bitmapPosChanged, this, &MaskView::sigBitmapPosChanged);
    connect(mScene, &MaskScene::bitmapSizeChanged, this, &MaskView::sigBitmapSizeChanged);
    connect(mScene, &MaskScene::redrawSceneObjects, this, &MaskView::sigRedrawSceneObjects);
    connect(mScene, &MaskScene::previewImage, this, &MaskView::preview);
    connect(mScene, &MaskScene::updateNodeToProjector, this, &MaskView::sigUpdateNodeToProjector);
    connect(mScene, &MaskScene::updateCommonByView, this, &MaskView::sigUpdateCommonByView);
    graphicsView->setScene(mScene);
    mScene->setTheme(mTheme);
    mScene->initItems();
    mScene->setSceneRect(0, 0, width(), height());
    graphicsView->viewport()->installEventFilter(this);

    createActions();
    createContextMenu();
    createProgressDialog();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &MaskView::showContextMenu);

    // Made after createProgressDialog, because the command is handed the dialog and the bar in the
    // next step.
    mMaskingCmd = new MaskingCommand(host, this);
    mMaskingCmd->setProgressWidgets(mProgressDialog, mProgressBar);

    connect(this, &MaskView::sigBitmapSelected, this, &MaskView::slotBitmapSelected);
    connect(this, &MaskView::sigBitmapDeSelected, this, &MaskView::slotBitmapDeSelected);
    // Closes a loop: the scene's redrawSceneObjects goes out as sigRedrawSceneObjects, and this
    // brings it back as redrawMask. Emitting the view's signal therefore redraws the scene too,
    // whoever asked for it.
    connect(this, &MaskView::sigRedrawSceneObjects, mScene, &MaskScene::redrawMask);
    connect(this, &MaskView::sigExitFullScreen, this, [this] { setFullScreen(false); });
    connect(mMaskingCmd, &MaskingCommand::sigLoadProject, this, &MaskView::loadReadMask);
    connect(mMaskingCmd, &MaskingCommand::sigMaskSlotChangeFinish, this, &MaskView::slotMaskSlotChangeFinish);
    connect(mMaskingCmd, &MaskingCommand::sigEscLongCommandForNodes, this, &MaskView::slotEscLongCommandForNodes);
    connect(mMaskingCmd, &MaskingCommand::sigSaveJsonStrToBDK, this, &MaskView::slotDownloadStored);
    connect(mMaskingCmd, &MaskingCommand::sigUploadSlotFinished, this, &MaskView::slotUploadSlotFinished);
    connect(mMaskingCmd, &MaskingCommand::sigProcedureFinished, this, &MaskView::slotProcedureFinished);
    connect(mMaskingCmd, &MaskingCommand::sigError, this, [this](const QString &message) {
        // The console's tag is not for the boxes, which are titled "Masking".
        mLastTransferError = message;
        mLastTransferError.remove(QStringLiteral(" <Masking>"));
        // The text is only kept here, not shown. For the refused line "abc" and the message
        // "failed <Masking>" it becomes: the projector refused "abc" (failed). Both texts go into
        // one arg() call, so a "%2" inside the refused line is not replaced.
        const QString refused = mMaskingCmd->refusedLine();
        if (!refused.isEmpty())
            mLastTransferError = tr("the projector refused \"%1\" (%2)").arg(refused, mLastTransferError);
    });
    connect(this, &MaskView::sigPreviewImage, this, &MaskView::slotPreviewImage);
    connect(this, &MaskView::sigSaveJsonStrToBDK, this, &MaskView::slotSaveJsonStrToBDK);
}

MaskView::~MaskView()
{
    // The scene calls its view while it goes: it goes first.
    delete mScene;
    mScene = nullptr;
    // The command is also a child of this view. Deleting it here takes it off the parent's list,
    // so QObject does not delete it a second time, and it goes while the view's members still
    // exist.
    delete mMaskingCmd;
    mMaskingCmd = nullptr;
    delete mHistory;
    mHistory = nullptr;
}

QSize MaskView::panelSize() const { return mScene->panelSize(); }

void MaskView::setGridPosition(int row, int col)
{
    mRow = row;
    mCol = col;
}

void MaskView::setEditHistory(EditHistory *history)
{
    // The view owns its history: the former one is deleted here and the last one in the
    // destructor. Setting the same pointer again has to return early, or the delete would free the
    // very object that is being kept.
    if (history == mHistory)
        return;
    delete mHistory;
    mHistory = history;
    updateUndoRedo();
}

// ---- settings from the control panel ------------------------------------------------

void MaskView::refocus() { setFocus(Qt::OtherFocusReason); }

void MaskView::preview()
{
    // The switch is read from maskingCommon(), where slotUpdateMaskPreview writes it, and not from
    // mCommon. While it is off, the many calls to preview() do nothing.
    if (maskingCommon().maskPreviewOn)
        emit sigPreviewImage();
}

void MaskView::slotFineTuneXEditChanged(int x)
{
    // The scene moves the selection before the mask is saved, so that the save comes after the
    // change. Focus then goes back to the view, because typing in the panel had taken the keys
    // away from it.
    mScene->setSelectionX(x);
    slotSaveJsonStrToBDK();
    refocus();
    preview();
}

void MaskView::slotFineTuneYEditChanged(int y)
{
    mScene->setSelectionY(y);
    slotSaveJsonStrToBDK();
    refocus();
    preview();
}

void MaskView::slotUpdateEdgeColor(Masking::EdgeType side, Masking::ColorEnum colorIndex)
{
    // side indexes the per-edge arrays of mCommon, so a value outside Left to Bottom must not get
    // past this point. A colour index outside the table is refused rather than stored.
    if (side < Masking::Left || side > Masking::Bottom || colorIndex < 0 || colorIndex >= Masking::colorCount)
        return;
    // Stored before the scene is called: updateEdgeColor is passed the side alone, not the colour.
    // The same order holds for the lock and the line type.
    mCommon.edgeColor[side] = colorIndex;
    refocus();
    mScene->updateEdgeColor(side);
}

void MaskView::slotUpdateEdgeEnabled(Masking::EdgeType side, bool enabled)
{
    if (side < Masking::Left || side > Masking::Bottom)
        return;
    mCommon.edgeEnabled[side] = enabled;
    refocus();
    mScene->setEdgeEnabled(side, enabled);
    emit sigRenewAlignWarp();
}

void MaskView::slotUpdateEdgeLocked(Masking::EdgeType side, bool locked)
{
    if (side < Masking::Left || side > Masking::Bottom)
        return;
    mCommon.edgeLocked[side] = locked;
    refocus();
    mScene->updateEdgeLocked(side);
}

void MaskView::slotUpdateBitmapLocked(bool locked)
{
    mCommon.bitmapLocked = locked;
    refocus();
    mScene->setBitmapLocked(locked);
}

void MaskView::slotUpdateLineType(Masking::EdgeType side, Masking::LineType lineType)
{
    refocus();
    // A side out of range changes no setting here, but focus and preview are still handled, unlike
    // in the colour slot, which leaves at once.
    if (side >= Masking::Left && side <= Masking::Bottom) {
        mCommon.edgeLineType[side] = lineType;
        mScene->updateLineType(side);
    }
    preview();
}

void MaskView::slotResetLine(Masking::EdgeType side)
{
    refocus();
    if (side >= Masking::Left && side <= Masking::Bottom)
        mScene->resetLine(side);
    preview();
}

void MaskView::slotBitmapActiveOn(bool enabled)
{
    mCommon.bitmapActive = enabled;
    refocus();
    mScene->setBitmapActive(enabled);
    emit sigRenewAlignWarp();
    preview();
}

void MaskView::slotBitmapInvertOn(bool enabled)
{
    mCommon.bitmapInvert = enabled;
    refocus();
    mScene->setBitmapInvert(enabled);
    emit sigRenewAlignWarp();
    preview();
}

void MaskView::slotUpdateActiveOn(bool enabled)
{
    mCommon.lineActive = enabled;
    refocus();
    // Passes no value, so mCommon.lineActive has to be set before this call; invertOnChange
    // depends on lineInvert in the same way.
    mScene->updateActiveOn();
    emit sigRenewAlignWarp();
    preview();
}

void MaskView::slotUpdateInvertOn(bool enabled)
{
    mCommon.lineInvert = enabled;
    refocus();
    mScene->invertOnChange();
    emit sigRenewAlignWarp();
    preview();
}

void MaskView::slotImportBitmap(QString fileName)
{
    // A failed import leaves history, saved mask and warp alone; only the redraw, the preview and
    // the focus follow.
    if (mScene->importBitmap(fileName)) {
        pushSnapshot(MaskMemento::BitmapAdded);
        slotSaveJsonStrToBDK();
        emit sigRenewAlignWarp();
    }
    redrawMask();
    preview();
    refocus();
}

void MaskView::slotRemoveBitmap()
{
    // The snapshot has to come before the removal, while the scene still holds the bitmap. On
    // import it comes after the bitmap was added, so in both cases the bitmap is present when the
    // memento is made.
    if (mScene->hasSelectedBitmap()) {
        pushSnapshot(MaskMemento::BitmapDeleted);
        mScene->removeSelectedBitmap();
        slotSaveJsonStrToBDK();
        emit sigRenewAlignWarp();
    }
    redrawMask();
    preview();
}

void MaskView::slotResetMasking()
{
    resetToEmptyMask();
    preview();
}

void MaskView::slotUpdateMaskPreview(bool enabled)
{
    maskingCommon().maskPreviewOn = enabled;
    if (enabled)
        emit sigPreviewImage();
}

void MaskView::setBitmapWidth(int w)
{
    mScene->setBitmapWidth(w);
    slotSaveJsonStrToBDK();
    preview();
}

void MaskView::setBitmapHeight(int h)
{
    mScene->setBitmapHeight(h);
    slotSaveJsonStrToBDK();
    preview();
}

void MaskView::bitmapFullSize()
{
    mScene->bitmapFullSize();
    redrawMask();
    slotSaveJsonStrToBDK();
    preview();
}

void MaskView::bitmapCenter()
{
    mScene->bitmapCenter();
    redrawMask();
    slotSaveJsonStrToBDK();
    preview();
}

void MaskView::setEditPoints(bool on)
{
    mEditPoints = on;
    mScene->setEditPoints(on);
    // Keeps the check mark in step when the mode is switched from elsewhere, such as the page's
    // slotMultiEditPoint_triggered. The action may not exist, hence the test.
    if (QAction *a = action(QStringLiteral("Edit points")))
        a->setChecked(on);
    redrawMask();
}

void MaskView::slotEscLongCommandForNodes() { mScene->escapeEdit(); }

void MaskView::slotSetEnabled(bool enabled)
{
    mScene->setEnabled(enabled);
    graphicsView->setEnabled(enabled);
}

void MaskView::slotChangeTheme(int theme)
{
    mTheme = theme;
    refreshTitle();
    mScene->setTheme(theme);
    // setHighlighted returns early when the state is unchanged. Clearing the flag first forces it
    // to build the style sheet again, now with the highlight colour of the new theme.
    if (mHighlighted) {
        mHighlighted = false;
        setHighlighted(true);
    }
    redrawMask();
}

void MaskView::slotMaskSlotChangeFinish(int) {}

// ---- binding and view state -------------------------------------------------------------

void MaskView::setProjectorIP(const QString &ip)
{
    // The service address belongs to the former projector and must not be used for the next one.
    // There is no early return for an unchanged address: a repeated call reads the resolution
    // again and so picks up a changed panel size.
    if (ip != mProjectorIP)
        mMaskingCmd->clearServiceIP();
    mProjectorIP = ip;
    const QSize panel = mHost ? mHost->panelContext().registry->catalogue().getEffectiveResolution(ip) : defaultMaskPanelSize();
    // An invalid or empty resolution keeps the panel size the scene has, and an equal one keeps
    // the undo history.
    if (panel.isValid() && !panel.isEmpty() && panel != mScene->panelSize()) {
        // The snapshots hold the old panel's positions.
        mScene->setPanelSize(panel);
        clearHistory();
    }
    mMaskingCmd->setProjectorIP(ip);
    refreshTitle();
}

QString MaskView::title() const
{
    const QString name = objectName();
    // A name equal to the address is not shown twice; another name follows the address in
    // brackets.
    return name.isEmpty() || name == mProjectorIP ? mProjectorIP : QStringLiteral("%1 (%2)").arg(mProjectorIP, name);
}

void MaskView::setTitleShown(bool shown)
{
    // The label is made the first time it is to be shown, so the rename signal is connected once
    // only. Hiding a title that was never shown does nothing.
    if (!mTitle && shown) {
        mTitle = new QLabel(this);
        mTitle->setObjectName(QStringLiteral("label_Title"));
        mTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
        mTitle->move(8, 4);
        // A rename reaches the view as its new object name.
        connect(this, &QObject::objectNameChanged, this, &MaskView::refreshTitle);
    }
    if (!mTitle)
        return;
    mTitle->setVisible(shown);
    refreshTitle();
}

void MaskView::refreshTitle()
{
    if (!mTitle)
        return;
    // Written on the scene's background, in the theme's text colour.
    const QString colour = mTheme == 0 ? QStringLiteral("#E6E6E6") : QStringLiteral("#222222");
    mTitle->setStyleSheet(QStringLiteral("QLabel#label_Title { color: %1; background: transparent; }").arg(colour));
    mTitle->setText(title());
    // The label is placed by hand and not by a layout, so it has to be resized to each new text
    // itself.
    mTitle->adjustSize();
    mTitle->raise();
}

void MaskView::followProjector(const QString &ip)
{
    // For the same address the mask on show, its slot and its history stay as they are; init in
    // the single page relies on this.
    if (ip == mProjectorIP)
        return;
    // Comes before the mask is loaded, so that the scene has the right panel size and the command
    // the right address by then. It may also clear the history, which must not happen to steps
    // made on the new mask.
    setProjectorIP(ip);
    Masking::MaskingSlot stored = Masking::SlotNone;
    if (storedSlot(ip, stored)) {
        slotMaskingSlotChanged1(stored, QStringLiteral("comboboxMaskingMemory"));
    } else {
        mSlot = Masking::SlotNone;
        showDraftOrEmpty();
    }
}

bool MaskView::storedSlot(const QString &ip, Masking::MaskingSlot &slot)
{
    bool ok = false;
    // An entry that is not a number leaves ok false. On failure slot is not written, so a caller's
    // initial SlotNone stands. Numbers 0 to 99 are accepted without checking that the projector
    // has such a memory.
    const int value = Project::loadMaskingProject(ip, QStringLiteral("CurrSlot")).toInt(&ok);
    // The projector's catalogue names its memories; a number beyond any of
    // them is no slot.
    if (!ok || value < 0 || value > 99)
        return false;
    slot = Masking::MaskingSlot(value);
    return true;
}

void MaskView::setFullScreen(bool on)
{
    if (on == mFull)
        return;
    // Set before the signal goes out, so a receiver that asks the view finds the new state. The
    // early return above keeps repeated calls from emitting again.
    mFull = on;
    mScene->setFullScreen(on);
    setContextMenuPolicy(on ? Qt::NoContextMenu : Qt::CustomContextMenu);
    emit sigFullScreen(on);
}

void MaskView::setHighlighted(bool on)
{
    if (on == mHighlighted)
        return;
    mHighlighted = on;
    const QString colour = !on ? QStringLiteral("#4c545f")
                           : (mTheme == 0 || mTheme == 1) ? QStringLiteral("#F8991D")
                                                          : QStringLiteral("#3FB1FF");
    setStyleSheet(QStringLiteral("QGraphicsView {border: 1px solid %1; }").arg(colour));
}

// Replaces the view's whole style sheet, just as setHighlighted does, so the later of the two
// calls wins: a change of highlight brings a border back.
void MaskView::setBorderless() { setStyleSheet(QStringLiteral("QGraphicsView {border: 0px; }")); }

bool MaskView::isBusy() const { return mMaskingCmd->isCmdInProc(); }

void MaskView::resetView()
{
    setPasteViewEnabled(false);
    mScene->resetMasking();
    if (QAction *paste = action(QStringLiteral("Paste")))
        paste->setEnabled(false);
    slotBitmapDeSelected();
    // The snapshots describe the mask that was just dropped, so no undo step may lead back to
    // them.
    clearHistory();
    emit sigRenewAlignWarp();
}

void MaskView::resetToEmptyMask()
{
    // The scene is emptied first, then the default settings are stored and applied, and the signal
    // comes last so that the panel reads the finished state.
    resetView();
    resetMaskSettings();
    emit sigUpdateCommonByView();
}

void MaskView::resetMaskSettings()
{
    takeNewMaskSettings(mCommon);
    applyMaskSettings();
}

void MaskView::applyMaskSettings()
{
    // takeNewMaskSettings changes mCommon alone; this carries the settings over to the scene. Call
    // it whenever several fields of mCommon were replaced at once, or the picture keeps the old
    // ones.
    for (int side = Masking::Left; side <= Masking::Bottom; ++side) {
        mScene->updateEdgeColor(Masking::EdgeType(side));
        mScene->updateLineType(Masking::EdgeType(side));
        mScene->updateEdgeLocked(Masking::EdgeType(side));
    }
    // The edges take part as the line mask and their own switch say.
    mScene->updateActiveOn();
    mScene->invertOnChange();
    mScene->setBitmapActive(mCommon.bitmapActive);
    mScene->setBitmapInvert(mCommon.bitmapInvert);
    mScene->setBitmapLocked(mCommon.bitmapLocked);
}

void MaskView::clearHistory()
{
    // A view without a history still gets its undo and redo switched off.
    if (mHistory)
        mHistory->clear();
    setUndoEnabled(false);
    setRedoEnabled(false);
}

void MaskView::setViewWarp(bool on)
{
    // A view without a place in the grid, its row or column being -1, ignores the switch and emits
    // nothing.
    if (mRow == -1 || mCol == -1)
        return;
    mScene->setViewWarp(on);
    emit sigChangeViewWarp(on);
}

void MaskView::changeAlignWarp(bool on) { emit sigChangeAlignWarp(on); }

void MaskView::setWarpParm(ScreenType screenType, QSize dimension, QSize grid, QList<QVector4D> &corrections)
{
    mScene->setWarpParm(int(screenType), dimension.width(), dimension.height(), grid.width(), grid.height(),
                        corrections);
    redrawMask();
}

void MaskView::setDefWarpParm() { mScene->setDefWarpParm(); }

void MaskView::triggerMouseEvent(QMouseEvent *event)
{
    if (!event)
        return;
    // A press passes through the view's own handler before the scene gets it, the same order as in
    // eventFilter. Other events go straight to the scene.
    if (event->type() == QEvent::MouseButtonPress) {
        qDebug() << "triggerMouseEvent: MouseButtonPress";
        mousePressEvent(event);
    }
    mScene->triggerMouseEvent(event);
}

// ---- the scene's parts ------------------------------------------------------------------

void MaskView::redrawMask() { mScene->redrawMask(); }
void MaskView::buildOutline(MaskOutline &out) { mScene->buildOutline(out); }
const QList<MaskEdge *> &MaskView::edges() const { return mScene->edges(); }
const QList<MaskCrossPoint *> &MaskView::crossPoints() const { return mScene->crossPoints(); }
const QList<MaskBitmapItem *> &MaskView::bitmaps() const { return mScene->bitmaps(); }

void MaskView::pushUndo(MaskMemento *memento)
{
    // Takes over the memento in either case: it goes to the history, or is deleted here when there
    // is none. The caller must not use it after the call.
    if (!mHistory) {
        delete memento;
        return;
    }
    mHistory->pushUndo(memento);
}

void MaskView::pushSnapshot(int kind) { pushUndo(mScene->createMemento(kind)); }

void MaskView::setViewCursor(Qt::CursorShape shape) { graphicsView->viewport()->setCursor(shape); }

bool MaskView::getContextPoint(MaskEdge *&edge, int &index, QPoint &pos)
{
    // All three results are written even when the return value is false; edge is then null, so
    // check the result before using index or pos.
    edge = mHitEdge;
    index = mHitIndex;
    pos = mScene->sceneToPanel(mHitScenePos);
    return edge != nullptr;
}

void MaskView::updateView() { graphicsView->viewport()->update(); }

// ---- fitting the scene to the view --------------------------------------------------------

void MaskView::fitSceneToView()
{
    const QRect r = graphicsView->viewport()->rect();
    // The scene rectangle matches the viewport pixel for pixel, starting at 0, 0. A viewport
    // without area is skipped, so the scene keeps its last usable rectangle.
    if (r.width() > 0 && r.height() > 0)
        mScene->setSceneRect(0, 0, r.width(), r.height());
}

void MaskView::slotUpdateViewRect()
{
    const QRect r = graphicsView->contentsRect();
    qDebug() << "[MaskView] doRectChanged, r = " << r;
    mScene->updateViewRect(QRectF(0, 0, r.width(), r.height()));
}

void MaskView::paintEvent(QPaintEvent *event)
{
    // Fitted before painting, in case the size changed without a resize event being seen. Setting
    // an equal rectangle has no effect in the scene, so this does not set off one repaint after
    // another.
    fitSceneToView();
    MaskingViewWidget::paintEvent(event);
}

bool MaskView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == graphicsView->viewport()) {
        if (event->type() == QEvent::Resize) {
            fitSceneToView();
        } else if (event->type() == QEvent::MouseButtonPress) {
            // The view's own press handling comes first; the scene then
            // receives the press through the graphics view.
            auto *press = static_cast<QMouseEvent *>(event);
            // mousePressEvent expects positions relative to this widget, but the filter sees them
            // relative to the viewport. If the viewport starts at 1, 1, a press at 10, 10 becomes
            // 11, 11. The window and screen positions hold for both widgets and are copied as they
            // are.
            QMouseEvent mine(QEvent::MouseButtonPress, graphicsView->viewport()->mapTo(this, press->pos()),
                             press->windowPos(), press->screenPos(), press->button(), press->buttons(),
                             press->modifiers());
            mousePressEvent(&mine);
        }
    }
    // The original event is passed on and not swallowed after the copy was handled, otherwise the
    // press would not reach the graphics view and its scene.
    return MaskingViewWidget::eventFilter(watched, event);
}
