// The mask view's context menu with its 22 actions, the right-button hit
// test that decides which of them apply, the keys with their accelerating
// arrow steps, the edit actions and undo and redo over the view's history.

#include "masking/MaskView.h"
#include "catalogue/CatalogueLookup.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>

#include "masking/MaskingHost.h"
#include "maskscene/MaskMemento.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"
#include "maskscene/MaskScene.h"

namespace {

// Auto-repeated arrow keys of all views.
int keyRepeatCount = 0;

// One row of the action table in createActions(), which turns each row into a QAction owned by the
// view.
struct ActionSpec
{
    // The untranslated text serves three ends: source for tr(), menu caption, and key in mActions.
    // Changing it means changing the literals passed to action() as well.
    const char *text;
    const char *tip;
    QKeySequence shortcut;
    void (MaskView::*slot)();
    // Only the starting state; the hit test, the bitmap selection, the clipboard actions and the
    // history switch actions on and off later.
    bool enabled;
};

} // namespace

// The step grows with how long a key is held. A fresh press gives 1 and sets the count to 0;
// repeats 1 to 3 give 1, repeats 4 to 10 give 5, 11 to 30 give 10, 31 to 49 give 20, and from the
// 50th on each gives 50. The caller keeps the count between events.
int MaskView::arrowStep(bool autoRepeat, int &repeatCount)
{
    if (!autoRepeat) {
        repeatCount = 0;
        return 1;
    }
    // The count stops at 50, so a key held for long cannot overflow it and stays in the last band.
    repeatCount = std::min(repeatCount + 1, 50);
    if (repeatCount <= 3)
        return 1;
    if (repeatCount <= 10)
        return 5;
    if (repeatCount <= 30)
        return 10;
    if (repeatCount < 50)
        return 20;
    return 50;
}

// An unknown text gives a null pointer, and the callers here use the result unchecked, so the text
// must match the table in createActions() letter for letter, and the table must have been built
// before.
QAction *MaskView::action(const QString &text) const { return mActions.value(text); }

void MaskView::createActions()
{
    // QT_TR_NOOP only marks the texts for the translation tools and leaves them untranslated; tr()
    // is applied in the loop below, and again by retranslateActions() when the language changes.
    const ActionSpec specs[] = {
        {QT_TR_NOOP("Undo"), QT_TR_NOOP("Undo action"), QKeySequence(Qt::CTRL + Qt::Key_Z), &MaskView::undoAction, false},
        {QT_TR_NOOP("Redo"), QT_TR_NOOP("Redo action"), QKeySequence(Qt::CTRL + Qt::Key_Y), &MaskView::redoAction, false},
        {QT_TR_NOOP("Edit points"), QT_TR_NOOP("Edit points"), QKeySequence(), &MaskView::editPointsAction, true},
        {QT_TR_NOOP("Add point"), QT_TR_NOOP("Add point"), QKeySequence(), &MaskView::addPointAction, false},
        {QT_TR_NOOP("Delete point"), QT_TR_NOOP("Delete point"), QKeySequence(Qt::Key_Delete), &MaskView::delPointAction,
         false},
        {QT_TR_NOOP("Setting fine tuning"), QT_TR_NOOP("Fine tune selection"), QKeySequence(), &MaskView::fineTuneAction,
         false},
        {QT_TR_NOOP("Cut"), QT_TR_NOOP("Cut selected bitmap"), QKeySequence(Qt::CTRL + Qt::Key_X), &MaskView::cutAction,
         false},
        {QT_TR_NOOP("Copy"), QT_TR_NOOP("Copy selected bitmap"), QKeySequence(Qt::CTRL + Qt::Key_C), &MaskView::copyAction,
         false},
        {QT_TR_NOOP("Paste"), QT_TR_NOOP("Paste"), QKeySequence(Qt::CTRL + Qt::Key_V), &MaskView::pasteAction, false},
        {QT_TR_NOOP("Change picture"), QT_TR_NOOP("Change picture"), QKeySequence(Qt::CTRL + Qt::Key_A),
         &MaskView::changePictureAction, false},
        {QT_TR_NOOP("Bring to top most"), QT_TR_NOOP("Bring to top most"), QKeySequence(Qt::CTRL + Qt::Key_R),
         &MaskView::bringToTopMostAction, false},
        {QT_TR_NOOP("Bring to top"), QT_TR_NOOP("Bring to top"), QKeySequence(Qt::CTRL + Qt::Key_F),
         &MaskView::bringToTopAction, false},
        {QT_TR_NOOP("Bring to bottom most"), QT_TR_NOOP("Bring to bottom most"), QKeySequence(Qt::CTRL + Qt::Key_K),
         &MaskView::bringToBottomMostAction, false},
        {QT_TR_NOOP("Bring to bottom"), QT_TR_NOOP("Bring to bottom"), QKeySequence(Qt::CTRL + Qt::Key_B),
         &MaskView::bringToBottomAction, false},
        {QT_TR_NOOP("Align horizontally"), QT_TR_NOOP("Align selected points horizontally"), QKeySequence(),
         &MaskView::alignHoriAction, false},
        {QT_TR_NOOP("Align vertically"), QT_TR_NOOP("Align selected points vertically"), QKeySequence(),
         &MaskView::alignVertAction, false},
        {QT_TR_NOOP("Copy view"), QT_TR_NOOP("Copy view"), QKeySequence(Qt::CTRL + Qt::ALT + Qt::Key_C),
         &MaskView::copyViewAction, true},
        {QT_TR_NOOP("Paste view"), QT_TR_NOOP("Paste view"), QKeySequence(Qt::CTRL + Qt::ALT + Qt::Key_V),
         &MaskView::pasteViewAction, false},
        {QT_TR_NOOP("Rotate right"), QT_TR_NOOP("Rotate view right 90 degree"), QKeySequence(),
         &MaskView::rotateViewRightAction, true},
        {QT_TR_NOOP("Rotate left"), QT_TR_NOOP("Rotate view left 90 degree"), QKeySequence(),
         &MaskView::rotateViewLeftAction, true},
        {QT_TR_NOOP("Flip horizontal"), QT_TR_NOOP("Paste view (Mirror horizontal)"), QKeySequence(),
         &MaskView::flipViewHoriAction, true},
        {QT_TR_NOOP("Flip vertical"), QT_TR_NOOP("Paste view (Mirror vertical)"), QKeySequence(),
         &MaskView::flipViewVertAction, true},
    };
    for (const ActionSpec &spec : specs) {
        auto *a = new QAction(tr(spec.text), this);
        a->setToolTip(tr(spec.tip));
        if (!spec.shortcut.isEmpty())
            a->setShortcut(spec.shortcut);
        // The view's keys work through keyPressEvent; the shortcuts are shown
        // in the menu only, so that several views never compete for them.
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setEnabled(spec.enabled);
        // The member pointer is copied out because the lambda outlives the table, which is local
        // to this function.
        void (MaskView::*slot)() = spec.slot;
        // The lambda drops the checked flag of triggered(), so handlers without parameters fit
        // every action.
        connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
        // Keyed by the source text, not the caption, so lookups keep working in every language.
        mActions.insert(QLatin1String(spec.text), a);
    }
    QAction *edit = action(QStringLiteral("Edit points"));
    edit->setCheckable(true);
    edit->setChecked(mEditPoints);
    // Connected after the handler from the table. Qt calls slots in the order of connection, so
    // editPointsAction() has already updated mEditPoints when this signal goes out.
    connect(edit, &QAction::triggered, this, &MaskView::sigEditPoints_triggered);
    for (const char *name : {"Align horizontally", "Align vertically"})
        action(QLatin1String(name))->setVisible(true);
}

void MaskView::createContextMenu()
{
    // Needs createActions() to have run, since every entry is looked up by its text. The menus
    // only show the actions; the view stays their parent.
    mContextMenu = new QMenu(this);
    auto add = [this](QMenu *menu, const char *text) { menu->addAction(action(QLatin1String(text))); };
    add(mContextMenu, "Undo");
    add(mContextMenu, "Redo");
    mContextMenu->addSeparator();
    for (const char *t : {"Edit points", "Add point", "Delete point", "Setting fine tuning"})
        add(mContextMenu, t);
    mContextMenu->addSeparator();
    for (const char *t : {"Cut", "Copy", "Paste", "Change picture"})
        add(mContextMenu, t);
    mContextMenu->addSeparator();
    // The submenu titles are not in mActions, although this one reads the same as an action's
    // text. That is why the submenus are kept as members and retitled separately in
    // retranslateActions().
    mTopMenu = mContextMenu->addMenu(tr("Bring to top"));
    add(mTopMenu, "Bring to top most");
    add(mTopMenu, "Bring to top");
    mBottomMenu = mContextMenu->addMenu(tr("Bring to bottom"));
    add(mBottomMenu, "Bring to bottom most");
    add(mBottomMenu, "Bring to bottom");
    mContextMenu->addSeparator();
    add(mContextMenu, "Align horizontally");
    add(mContextMenu, "Align vertically");
    mContextMenu->addSeparator();
    add(mContextMenu, "Copy view");
    add(mContextMenu, "Paste view");
    mRotateMenu = mContextMenu->addMenu(tr("Rotate view"));
    for (const char *t : {"Rotate right", "Rotate left", "Flip horizontal", "Flip vertical"})
        add(mRotateMenu, t);
    // The point actions show until a bitmap is selected.
    slotBitmapDeSelected();
}

void MaskView::retranslateActions()
{
    // Each caption is translated from its key, not from the current text, so switching languages
    // repeatedly always starts from the source text.
    for (auto it = mActions.cbegin(); it != mActions.cend(); ++it)
        it.value()->setText(tr(it.key().toLatin1().constData()));
    mTopMenu->setTitle(tr("Bring to top"));
    mBottomMenu->setTitle(tr("Bring to bottom"));
    mRotateMenu->setTitle(tr("Rotate view"));
}

void MaskView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && mHost && mHost->panelContext().registry->catalogue().hasCaptionTable()) {
        // The view's own signals are held back while the captions change. The earlier blocking
        // state is put back afterwards, so a caller that had already blocked them keeps its block.
        const bool blocked = blockSignals(true);
        retranslateActions();
        blockSignals(blocked);
    }
    MaskingViewWidget::changeEvent(event);
}

void MaskView::showContextMenu(QPoint pos)
{
    // Kept in view coordinates for pasteAction(), which puts the bitmap where the menu was opened.
    mContextPos = pos;
    // popup() returns at once, so the chosen action runs later from the event loop and depends on
    // the hit that mousePressEvent() stored.
    mContextMenu->popup(mapToGlobal(pos));
}

void MaskView::setUndoEnabled(bool on) { action(QStringLiteral("Undo"))->setEnabled(on); }
void MaskView::setRedoEnabled(bool on) { action(QStringLiteral("Redo"))->setEnabled(on); }
void MaskView::setPasteViewEnabled(bool on) { action(QStringLiteral("Paste view"))->setEnabled(on); }

void MaskView::updateUndoRedo()
{
    // Without a history both actions are off.
    setUndoEnabled(mHistory && mHistory->canUndo());
    setRedoEnabled(mHistory && mHistory->canRedo());
}

void MaskView::slotBitmapSelected()
{
    // Paste is made visible here but left out of the enabling loop below: only copyAction() and
    // cutAction() enable it, once there is a bitmap to paste.
    for (const char *t : {"Cut", "Copy", "Paste", "Change picture", "Bring to top most", "Bring to top",
                          "Bring to bottom most", "Bring to bottom"})
        action(QLatin1String(t))->setVisible(true);
    for (const char *t : {"Cut", "Copy", "Change picture", "Bring to top most", "Bring to top",
                          "Bring to bottom most", "Bring to bottom"})
        action(QLatin1String(t))->setEnabled(true);
    // Point and bitmap actions take turns in the menu; slotBitmapDeSelected() brings these back.
    for (const char *t : {"Add point", "Delete point", "Setting fine tuning"})
        action(QLatin1String(t))->setVisible(false);
    mTopMenu->setEnabled(true);
    mBottomMenu->setEnabled(true);
}

void MaskView::slotBitmapDeSelected()
{
    QAction *paste = action(QStringLiteral("Paste"));
    // After a copy or cut Paste is enabled and therefore stays visible, so the bitmap can be
    // pasted with nothing selected.
    if (!paste->isEnabled())
        paste->setVisible(false);
    for (const char *t : {"Cut", "Copy", "Change picture", "Bring to top most", "Bring to top",
                          "Bring to bottom most", "Bring to bottom"})
        action(QLatin1String(t))->setVisible(false);
    for (const char *t : {"Add point", "Delete point", "Setting fine tuning"})
        action(QLatin1String(t))->setVisible(true);
    // Also run at the end of createContextMenu(), so both submenus must exist by then.
    mTopMenu->setEnabled(false);
    mBottomMenu->setEnabled(false);
}

// ---- mouse and keys -------------------------------------------------------------------------

void MaskView::mousePressEvent(QMouseEvent *event)
{
    refocus();
    // A row or column of -1 means the view reports no clicks.
    if (mRow != -1 && mCol != -1) {
        qDebug().noquote() << "[MaskView] mousePressEvent : row = " << mRow << ", col = " << mCol
                           << ", projIP = " << mProjectorIP << " -> emit sigMaskViewClicked";
        emit sigMaskViewClicked(mRow, mCol);
    }
    // The hit test runs on the press and stores its result in the mHit members, which the context
    // actions read later. Cross points are tried first, then control points, then edges, and the
    // first match wins, so a point lying on an edge is taken as the point.
    if (event->button() == Qt::RightButton) {
        // setChecked() does not emit triggered(), so bringing the tick in line with mEditPoints
        // does not run editPointsAction().
        action(QStringLiteral("Edit points"))->setChecked(mEditPoints);
        // Everything that depends on the hit starts disabled, so nothing carries over from the
        // previous right click; the branches below enable what applies.
        for (const char *t : {"Delete point", "Setting fine tuning", "Add point"})
            action(QLatin1String(t))->setEnabled(false);
        for (const char *t : {"Align horizontally", "Align vertically"}) {
            action(QLatin1String(t))->setVisible(false);
            action(QLatin1String(t))->setEnabled(false);
        }
        // Hit kinds: 0 is an edge, 1 a control point, 2 a cross point and 3 nothing.
        // fineTuneAction() chooses what to select by this number.
        mHitKind = 3;
        // The event position is relative to this widget, so it is first mapped to the viewport of
        // the graphics view and then into the scene, where the hit functions work.
        const QPointF scenePos =
            graphicsView->mapToScene(graphicsView->viewport()->mapFrom(this, event->pos()));
        MaskEdge *edge = nullptr;
        int index = 0;
        QPointF onStroke;
        MaskCrossPoint *cross = nullptr;
        auto showPointActions = [this] {
            for (const char *t : {"Add point", "Delete point", "Setting fine tuning"})
                action(QLatin1String(t))->setVisible(true);
        };
        if (mScene->crossPointAt(scenePos, cross)) {
            mHitCrossPoint = cross;
            action(QStringLiteral("Setting fine tuning"))->setEnabled(true);
            mHitKind = 2;
        } else if (mScene->controlPointAt(scenePos, edge, index)) {
            mHitEdge = edge;
            mHitIndex = index;
            // Points can be deleted, and added in the edge branch, only while point editing is on;
            // fine tuning is offered either way.
            if (mEditPoints)
                action(QStringLiteral("Delete point"))->setEnabled(true);
            action(QStringLiteral("Setting fine tuning"))->setEnabled(true);
            mHitKind = 1;
            // Aligning needs at least two selected points. With one selected, both align actions
            // stay hidden and disabled.
            const bool align = mScene->pointSelection().size() >= 2;
            for (const char *t : {"Align horizontally", "Align vertically"}) {
                action(QLatin1String(t))->setVisible(align);
                action(QLatin1String(t))->setEnabled(align);
            }
            showPointActions();
        } else if (mScene->edgeAt(scenePos, edge, index, onStroke)) {
            mHitEdge = edge;
            mHitIndex = index;
            // The position reported by edgeAt() is kept instead of the raw click, and
            // addPointAction() hands it to the scene together with the edge and index.
            mHitScenePos = onStroke;
            if (mEditPoints)
                action(QStringLiteral("Add point"))->setEnabled(true);
            action(QStringLiteral("Setting fine tuning"))->setEnabled(true);
            mHitKind = 0;
            showPointActions();
        }
    }
    MaskingViewWidget::mousePressEvent(event);
}

void MaskView::keyPressEvent(QKeyEvent *event)
{
    // Handled before the step is computed, so Ctrl combinations leave the repeat count alone. The
    // handlers are called directly, past the enabled state of the menu actions, so they have to
    // check for themselves whether there is anything to do.
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_B: bringToBottomAction(); return;
        case Qt::Key_C: copyAction(); return;
        case Qt::Key_F: bringToTopAction(); return;
        case Qt::Key_K: bringToBottomMostAction(); return;
        case Qt::Key_R: bringToTopMostAction(); return;
        case Qt::Key_X: cutAction(); return;
        case Qt::Key_Y: redoAction(); return;
        case Qt::Key_Z: undoAction(); return;
        default: MaskingViewWidget::keyPressEvent(event); return;
        }
    }
    // Runs for every key without Ctrl, not just arrows, so a fresh press of another key also
    // resets the acceleration.
    const int step = arrowStep(event->isAutoRepeat(), keyRepeatCount);
    switch (event->key()) {
    case Qt::Key_Escape:
        mScene->escapeEdit();
        setFullScreen(false);
        break;
    case Qt::Key_Delete:
        // Selected points take precedence: a selected bitmap is removed only when no point is
        // selected.
        if (!mScene->pointSelection().isEmpty()) {
            delPointAction();
        } else if (mScene->hasSelectedBitmap()) {
            // The same removal as the panel's trash button.
            slotRemoveBitmap();
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Scene y grows downwards, so Up is negative. On the fifth repeat of a held Left key the
        // step is 5, giving dx = -5 and dy = 0.
        const int dx = event->key() == Qt::Key_Left ? -step : event->key() == Qt::Key_Right ? step : 0;
        const int dy = event->key() == Qt::Key_Up ? -step : event->key() == Qt::Key_Down ? step : 0;
        mScene->moveSelection(dx, dy, event->isAutoRepeat());
        // The mask is stored on every step, including each auto-repeat of a held key.
        slotSaveJsonStrToBDK();
        break;
    }
    default: MaskingViewWidget::keyPressEvent(event); break;
    }
}

// ---- context actions ------------------------------------------------------------------------

void MaskView::addPointAction()
{
    mScene->clearSelection();
    // The target is the edge hit by the last right click. If the scene refuses the point, no
    // history step, redraw or node update follows, though the selection has already been cleared.
    if (!mScene->addControlPoint(mHitEdge, mHitIndex, mHitScenePos))
        return;
    mScene->selectControlPoint(mHitEdge, mHitIndex);
    // Pushed only after the scene has accepted the point, so a refused one leaves no step in the
    // history.
    pushSnapshot(MaskMemento::PointAdded);
    redrawMask();
    emit sigUpdateNodeToProjector();
}

void MaskView::delPointAction()
{
    mScene->clearSelection();
    pushSnapshot(MaskMemento::PointsDeleted);
    mScene->deleteSelectedControlPoints();
    redrawMask();
    emit sigUpdateNodeToProjector();
}

void MaskView::fineTuneAction()
{
    // Fine tuning replaces the selection with the one object under the last right click. With hit
    // kind 3 nothing is selected afterwards.
    mScene->clearSelection();
    switch (mHitKind) {
    case 1: mScene->selectControlPoint(mHitEdge, mHitIndex); break;
    case 0: mScene->selectEdge(mHitEdge); break;
    case 2: mScene->selectCrossPoint(mHitCrossPoint); break;
    default: break;
    }
    redrawMask();
}

void MaskView::editPointsAction()
{
    // Qt toggles a checkable action before it emits triggered(), so isChecked() is already the new
    // state.
    mEditPoints = action(QStringLiteral("Edit points"))->isChecked();
    mScene->setEditPoints(mEditPoints);
    redrawMask();
}

// Aligning moves the selected points: one step of the history, stored at once.
void MaskView::alignHoriAction()
{
    pushSnapshot(MaskMemento::PointsMoved);
    // The action is enabled only when the right click hit a control point, so the stored edge and
    // index name that point here.
    mScene->alignHori(mHitEdge, mHitIndex);
    slotSaveJsonStrToBDK();
    emit sigUpdateNodeToProjector();
}

void MaskView::alignVertAction()
{
    pushSnapshot(MaskMemento::PointsMoved);
    mScene->alignVert(mHitEdge, mHitIndex);
    slotSaveJsonStrToBDK();
    emit sigUpdateNodeToProjector();
}

void MaskView::copyAction()
{
    // Needed because Ctrl+C arrives here whatever is selected.
    if (!mScene->hasSelectedBitmap())
        return;
    mScene->copySelectedBitmap();
    // This also keeps Paste visible after the bitmap is deselected, see slotBitmapDeSelected().
    action(QStringLiteral("Paste"))->setEnabled(true);
}

void MaskView::cutAction()
{
    if (!mScene->hasSelectedBitmap())
        return;
    // The copy must come before the deletion, which takes away the selected bitmap it is made
    // from.
    mScene->copySelectedBitmap();
    mScene->deleteSelectedBitmap();
    action(QStringLiteral("Paste"))->setEnabled(true);
    slotSaveJsonStrToBDK();
}

void MaskView::pasteAction()
{
    // mContextPos was saved by showContextMenu() in view coordinates and takes the same route into
    // the scene as the click in mousePressEvent().
    const QPointF at = graphicsView->mapToScene(graphicsView->viewport()->mapFrom(this, mContextPos));
    mScene->pasteBitmap(qRound(at.x()), qRound(at.y()), -1);
    pushSnapshot(MaskMemento::BitmapAdded);
    slotSaveJsonStrToBDK();
    emit sigRenewAlignWarp();
    preview();
}

void MaskView::changePictureAction()
{
    action(QStringLiteral("Paste"))->setEnabled(false);
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Import bitmap file"), mSettings.value(QStringLiteral("defaultProjectDir")).toString(),
        tr("Bitmap files (*.%1)").arg(QStringLiteral("bmp")));
    // An empty name means the dialog was cancelled; the picture and the remembered path stay as
    // they are.
    if (file.isEmpty())
        return;
    // The full path of the file is stored, not just its folder. The dialog accepts such a path and
    // opens in its folder with the file preselected.
    mSettings.setValue(QStringLiteral("defaultProjectDir"), QFileInfo(file).absoluteFilePath());
    mScene->changePicture(file);
    preview();
    emit sigSaveJsonStrToBDK();
}

void MaskView::rotateViewRightAction()
{
    // For rotations and flips the snapshot is pushed before the scene changes, and the save is
    // requested after it, so the stored mask is the turned one.
    pushSnapshot(MaskMemento::RotatedRight);
    mScene->rotateRight();
    emit sigSaveJsonStrToBDK();
}

void MaskView::rotateViewLeftAction()
{
    pushSnapshot(MaskMemento::RotatedLeft);
    mScene->rotateLeft();
    emit sigSaveJsonStrToBDK();
}

void MaskView::flipViewHoriAction()
{
    pushSnapshot(MaskMemento::FlippedHori);
    mScene->flipHori();
    emit sigSaveJsonStrToBDK();
}

void MaskView::flipViewVertAction()
{
    pushSnapshot(MaskMemento::FlippedVert);
    mScene->flipVert();
    emit sigSaveJsonStrToBDK();
}

void MaskView::bringToTopAction()
{
    // The scene tells whether the bitmap moved. Only then is a step recorded and a save requested,
    // so repeating the key at the top adds nothing to the history.
    if (mScene->bringToTop()) {
        pushSnapshot(MaskMemento::BitmapUp);
        emit sigSaveJsonStrToBDK();
    }
}

void MaskView::bringToBottomAction()
{
    if (mScene->bringToBottom()) {
        pushSnapshot(MaskMemento::BitmapDown);
        emit sigSaveJsonStrToBDK();
    }
}

void MaskView::bringToTopMostAction()
{
    // Here the snapshot precedes the move, so whether a move is possible has to be asked first;
    // otherwise a bitmap already on top would leave an empty step.
    if (!mScene->canBringToTop())
        return;
    pushSnapshot(MaskMemento::BitmapToTop);
    mScene->bringToTopMost();
    emit sigSaveJsonStrToBDK();
}

void MaskView::bringToBottomMostAction()
{
    if (!mScene->canBringToBottom())
        return;
    pushSnapshot(MaskMemento::BitmapToBottom);
    mScene->bringToBottomMost();
    emit sigSaveJsonStrToBDK();
}

// ---- undo and redo ----------------------------------------------------------------------------

void MaskView::undoAction()
{
    // Ctrl+Z calls this even while the menu action is disabled, and a view may have no history
    // attached.
    if (!mHistory || !mHistory->canUndo())
        return;
    mScene->undo(*mHistory);
    // A step back can change what is available in both directions, so both actions are refreshed.
    updateUndoRedo();
    emit sigSaveJsonStrToBDK();
}

void MaskView::redoAction()
{
    if (!mHistory || !mHistory->canRedo())
        return;
    mScene->redo(*mHistory);
    updateUndoRedo();
    // The restored mask is stored like any other edit, so the project follows redo as well as
    // undo.
    emit sigSaveJsonStrToBDK();
}
