/*
 * Shows a mask on the warped panel and turns mouse, menu and key input into edits of its
 * WarpScene. A right press hit-tests the scene, remembers the edge and point it found and enables
 * the fitting menu actions, which later work on that remembered hit. Adding or deleting points
 * records a memento, updates paths and crossings, redraws and then emits the signals that announce
 * the change. Undo and redo move mementos between the two stacks of a history that may be absent.
 * The edit-points mode is one flag shared by all widgets of this class.
 */
#include "maskwarp/MaskingAlignWarpWidget.h"

#include "masking/MaskingHost.h"
#include "maskscene/MaskEdge.h"
#include "maskscene/MaskMemento.h"
#include "maskwarp/WarpRaster.h"
#include "maskwarp/WarpScene.h"

#include <QAction>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <cmath>

namespace {
bool gEditPointsMode = false;
}

bool MaskingAlignWarpWidget::editPointsMode() { return gEditPointsMode; }
// Changes just the shared flag. A widget's menu tick catches up at its next right press, and its
// scene is told by editPointsAction.
void MaskingAlignWarpWidget::setEditPointsMode(bool on) { gEditPointsMode = on; }

MaskingAlignWarpWidget::MaskingAlignWarpWidget(MaskingHost *host, QWidget *parent)
    : MaskingViewWidget(parent), mHost(host)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The view refuses focus so that key presses reach this widget's keyPressEvent instead of
    // being used up by the scroll area.
    graphicsView->setFocusPolicy(Qt::NoFocus);
    graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    graphicsView->setFrameShape(QFrame::NoFrame);
    graphicsView->setRenderHint(QPainter::Antialiasing, true);
    createActions();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &MaskingAlignWarpWidget::showContextMenu);
    mScene = new WarpScene(this);
    // Without a host the scene starts with theme 0.
    mScene->setTheme(host ? host->themeIndex() : 0);
    graphicsView->setScene(mScene);
    mScene->initItems();
    syncSceneRect();
}

MaskingAlignWarpWidget::~MaskingAlignWarpWidget()
{
    // Runs before the base destructor deletes the form, so graphicsView is still valid here and is
    // left without a pointer to the deleted scene.
    graphicsView->setScene(nullptr);
    delete mScene;
    mScene = nullptr;
}

void MaskingAlignWarpWidget::createActions()
{
    // Actions start disabled, and a null slot leaves them unconnected; rightPress and
    // updateUndoRedoActions enable them when they apply.
    auto make = [this](const QString &text, const QString &tip, const QKeySequence &key, void (MaskingAlignWarpWidget::*slot)()) {
        auto *a = new QAction(text, this);
        a->setToolTip(tip);
        if (!key.isEmpty())
            a->setShortcut(key);
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        a->setEnabled(false);
        return a;
    };
    mActEditPoints = make(tr("Edit points"), tr("Edit points"), QKeySequence(), nullptr);
    mActEditPoints->setCheckable(true);
    mActEditPoints->setChecked(gEditPointsMode);
    // Unlike the others this action is always available, since it is the switch that makes adding
    // and deleting possible in the menu.
    mActEditPoints->setEnabled(true);
    connect(mActEditPoints, &QAction::triggered, this, &MaskingAlignWarpWidget::editPointsAction);
    mActAddPoint = make(tr("Add point"), tr("Add point"), QKeySequence(Qt::Key_A), &MaskingAlignWarpWidget::addPointAction);
    mActDelPoint = make(tr("Delete point"), tr("Delete point"), QKeySequence(Qt::Key_D), &MaskingAlignWarpWidget::delPointAction);
    mActFineTune = make(tr("Setting fine tuning"), tr("Fine tune selection"), QKeySequence(Qt::Key_F),
                        &MaskingAlignWarpWidget::fineTuneAction);
    // Copy, paste and picture changes belong to the mask views: never enabled here.
    mActCopy = make(tr("Copy"), tr("Copy selected item"), QKeySequence(QStringLiteral("Ctrl+C")), nullptr);
    mActPaste = make(tr("Paste"), tr("Paste"), QKeySequence(QStringLiteral("Ctrl+V")), nullptr);
    mActChangePicture = make(tr("Change picture"), tr("Change picture"), QKeySequence(QStringLiteral("Ctrl+A")), nullptr);
    mActAlignHori = make(tr("Align horizontally"), tr("Align selected points horizontally"), QKeySequence(),
                         &MaskingAlignWarpWidget::alignHoriAction);
    mActAlignVert = make(tr("Align vertically"), tr("Align selected points vertically"), QKeySequence(),
                         &MaskingAlignWarpWidget::alignVertAction);
    mActUndo = make(tr("Undo"), tr("Undo action"), QKeySequence(QStringLiteral("Ctrl+Z")), &MaskingAlignWarpWidget::undoAction);
    mActRedo = make(tr("Redo"), tr("Redo action"), QKeySequence(QStringLiteral("Ctrl+Y")), &MaskingAlignWarpWidget::redoAction);

    mContextMenu = new QMenu(this);
    mContextMenu->setStyleSheet(QStringLiteral("background: #989898"));
    mContextMenu->addAction(mActUndo);
    mContextMenu->addAction(mActRedo);
    mContextMenu->addSeparator();
    mContextMenu->addAction(mActAddPoint);
    mContextMenu->addAction(mActDelPoint);
    mContextMenu->addAction(mActFineTune);
    mContextMenu->addSeparator();
    mContextMenu->addAction(mActEditPoints);
    mContextMenu->addSeparator();
    mContextMenu->addAction(mActCopy);
    mContextMenu->addAction(mActPaste);
    mContextMenu->addAction(mActChangePicture);
    mContextMenu->addSeparator();
    mContextMenu->addAction(mActAlignHori);
    mContextMenu->addAction(mActAlignVert);
}

// Keeps the scene rect at origin 0, 0 with the size of the view's contents. rightPress hands
// widget positions to the scene's hit tests without converting them, which relies on this.
void MaskingAlignWarpWidget::syncSceneRect()
{
    if (!mScene)
        return;
    const QRect r = graphicsView->contentsRect();
    const QRectF want(0, 0, r.width(), r.height());
    // Compared first because this also runs on each paint, where an unchanged size should cause no
    // scene work.
    if (mScene->sceneRect() != want)
        mScene->setSceneRect(want);
}

void MaskingAlignWarpWidget::paintEvent(QPaintEvent *event)
{
    // Painting checks too, so a change of the view's contents size that comes without a resize of
    // this widget is still picked up.
    syncSceneRect();
    MaskingViewWidget::paintEvent(event);
}

void MaskingAlignWarpWidget::resizeEvent(QResizeEvent *event)
{
    MaskingViewWidget::resizeEvent(event);
    syncSceneRect();
}

void MaskingAlignWarpWidget::setPanelSize(const QSize &panel) { mScene->setPanelSize(panel); }
void MaskingAlignWarpWidget::setTheme(int theme) { mScene->setTheme(theme); }
void MaskingAlignWarpWidget::setUndoEnabled(bool on) { mActUndo->setEnabled(on); }
void MaskingAlignWarpWidget::setRedoEnabled(bool on) { mActRedo->setEnabled(on); }
void MaskingAlignWarpWidget::resetEditState() { mScene->resetToolButtons(); }
void MaskingAlignWarpWidget::setMaskImageValid(bool valid) { mScene->setMaskImageValid(valid); }
void MaskingAlignWarpWidget::setMaskEdges(const QList<MaskEdge *> &edges) { mScene->setMaskEdges(edges); }
void MaskingAlignWarpWidget::setCrossPoints(const QList<MaskCrossPoint *> &points) { mScene->setCrossPoints(points); }

// Ties the shown mask to the lifetime of its owner: when the owner is destroyed, clearMask runs. A
// null owner only ends the earlier tie.
void MaskingAlignWarpWidget::setMaskOwner(QObject *owner)
{
    if (mOwner == owner)
        return;
    // The null slot matches whatever this widget connected to that signal, as a lambda cannot be
    // named in a disconnect.
    if (mOwner)
        disconnect(mOwner, &QObject::destroyed, this, nullptr);
    mOwner = owner;
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] { clearMask(); });
}

void MaskingAlignWarpWidget::clearMask()
{
    mScene->clearMask();
    mImage.reset();
    // With -1 addPointAction finds no edge and returns, so a menu action cannot reach an edge of
    // the mask just dropped.
    mHitEdgeIndex = -1;
    mHitPointIndex = -1;
    // Old mementos describe a mask that is gone and must not be restored into the next one.
    if (mHistory)
        mHistory->clear();
    updateUndoRedoActions();
}
void MaskingAlignWarpWidget::renewMaskControls() { mScene->redrawMask(false); }
void MaskingAlignWarpWidget::refreshMaskControls() { mScene->redrawMask(true); }
void MaskingAlignWarpWidget::fineTuneAction() { mScene->refreshItems(); }

void MaskingAlignWarpWidget::setWarpParm(ScreenType screenType, QSize dimension, QSize grid, QList<QVector4D> &corrections)
{
    // The reference is non-const to match the base signature; the scene gets a const copy, so the
    // caller's list is not changed through it.
    const QList<QVector4D> copy = corrections;
    mScene->setWarpParm(int(screenType), dimension.width(), dimension.height(), grid.width(), grid.height(), copy);
    mScene->refreshItems();
}

void MaskingAlignWarpWidget::setDefWarpParm()
{
    mScene->setDefWarpParm();
    mScene->refreshItems();
}

// The press is handled here first, which takes the focus and updates the remembered hit; then the
// scene receives the event, whatever its type. The event must not be null.
void MaskingAlignWarpWidget::triggerMouseEvent(QMouseEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        mousePressEvent(event);
    mScene->triggerMouseEvent(event);
}

void MaskingAlignWarpWidget::slotFineTuneXEditChanged(int x)
{
    mScene->setSelectionX(x);
    // Gives the focus back from the edit field, so that the arrow keys move the selection again.
    setFocus(Qt::OtherFocusReason);
}

void MaskingAlignWarpWidget::slotFineTuneYEditChanged(int y)
{
    mScene->setSelectionY(y);
    setFocus(Qt::OtherFocusReason);
}

// ---- for the scene -----------------------------------------------------------------------

void MaskingAlignWarpWidget::setFullScreen(bool on)
{
    // A repeated call emits nothing, so a receiver that sets the same state again causes no loop.
    if (on == mFullScreen)
        return;
    mFullScreen = on;
    mScene->setFullScreen(on);
    emit sigFullScreen(on);
}

void MaskingAlignWarpWidget::changeViewWarp(bool on)
{
    emit sigChangeViewWarp(on);
    // Leaving the warp view also leaves the aligned warp; entering it does not switch the aligned
    // warp on.
    if (!on)
        emit sigChangeAlignWarp(false);
}

void MaskingAlignWarpWidget::changeAlignWarp(bool on) { emit sigChangeAlignWarp(on); }
void MaskingAlignWarpWidget::setViewCursor(Qt::CursorShape shape) { graphicsView->viewport()->setCursor(shape); }

// Takes ownership of the memento: it goes to the history or, when there is none, is deleted here.
void MaskingAlignWarpWidget::pushUndo(MaskMemento *memento)
{
    if (mHistory && memento)
        mHistory->pushUndo(memento);
    else
        delete memento;
}

// Gives the hit remembered by rightPress. The position is rounded with halves upward, 2.5 to 3 and
// -1.5 to -1. It stems from the last press on an edge line, as a press on a control point does not
// set it.
void MaskingAlignWarpWidget::getContextPoint(int *edge, int *point, QPoint *panelPos) const
{
    *edge = mHitEdgeIndex;
    *point = mHitPointIndex;
    *panelPos = QPoint(int(std::floor(mHitPanelPos.x() + 0.5)), int(std::floor(mHitPanelPos.y() + 0.5)));
}

// ---- mouse, keys, menu ---------------------------------------------------------------------

void MaskingAlignWarpWidget::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::OtherFocusReason);
    if (event->button() == Qt::RightButton)
        rightPress(event->localPos());
}

// Decides what the menu offers for this position. Crossings are tried first, then control points,
// then the edge lines, so a point lying on a line is taken as the point.
void MaskingAlignWarpWidget::rightPress(const QPointF &pos)
{
    // The shared mode may have been switched in another widget since the last press.
    mActEditPoints->setChecked(gEditPointsMode);
    // Cleared first so that each branch below enables just what fits its hit; a press on empty
    // panel leaves all five disabled.
    for (QAction *a : {mActDelPoint, mActFineTune, mActAddPoint, mActAlignHori, mActAlignVert})
        a->setEnabled(false);
    int cross = -1, edge = -1, point = -1, insert = 0;
    QPointF panelPos;
    if (mScene->crossPointAt(pos, &cross)) {
        mActFineTune->setEnabled(true);
    } else if (mScene->controlPointAt(pos, &edge, &point)) {
        mHitEdgeIndex = edge;
        mHitPointIndex = point;
        mActDelPoint->setEnabled(gEditPointsMode);
        mActFineTune->setEnabled(true);
        // Aligning needs at least two selected points; with fewer, the two entries are hidden as
        // well as disabled.
        const bool several = mScene->multiSelection().size() >= 2;
        mActAlignHori->setVisible(several);
        mActAlignVert->setVisible(several);
        mActAlignHori->setEnabled(several);
        mActAlignVert->setEnabled(several);
    } else if (mScene->edgeAt(pos, &edge, &insert, &panelPos)) {
        mHitEdgeIndex = edge;
        // For an edge hit this index is the place to insert a new point, not an existing point as
        // in the branch above.
        mHitPointIndex = insert;
        mHitPanelPos = panelPos;
        mActAddPoint->setEnabled(gEditPointsMode);
        mActFineTune->setEnabled(true);
    }
    // In full screen the page has no room above the panel: a press near the
    // top opens the menu just below it.
    const int y = int(std::floor(pos.y() + 0.5));
    // The rounded value decides: 29.4 becomes 29 and moves the menu to 30, while 29.5 becomes 30
    // and does not.
    if (mFullScreen && y < 30)
        emit customContextMenuRequested(QPoint(int(std::floor(pos.x() + 0.5)), 30));
}

// The position is in this widget's coordinates; exec returns once the menu is closed.
void MaskingAlignWarpWidget::showContextMenu(const QPoint &pos) { mContextMenu->exec(mapToGlobal(pos)); }

void MaskingAlignWarpWidget::keyPressEvent(QKeyEvent *event)
{
    // Ctrl combinations end here, so Ctrl with an arrow key never moves the selection. Ctrl+C is
    // swallowed without effect, and the rest go to QWidget.
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_Y)
            redoAction();
        else if (event->key() == Qt::Key_Z)
            undoAction();
        else if (event->key() != Qt::Key_C)
            QWidget::keyPressEvent(event);
        return;
    }
    // Worked out ahead of the switch, so the repeat count, kept between events, is passed along
    // for other keys too and not just for arrows.
    const int step = WarpRaster::arrowStep(&mArrowRepeatCount, event->isAutoRepeat());
    switch (event->key()) {
    case Qt::Key_Escape: setFullScreen(false); break;
    case Qt::Key_Delete:
        if (!mScene->multiSelection().isEmpty())
            delPointAction();
        break;
    case Qt::Key_Left: mScene->moveSelection(-step, 0, event->isAutoRepeat()); break;
    case Qt::Key_Right: mScene->moveSelection(step, 0, event->isAutoRepeat()); break;
    // Panel y grows downward, so Up is a negative step.
    case Qt::Key_Up: mScene->moveSelection(0, -step, event->isAutoRepeat()); break;
    case Qt::Key_Down: mScene->moveSelection(0, step, event->isAutoRepeat()); break;
    default: QWidget::keyPressEvent(event); break;
    }
}

// ---- actions -------------------------------------------------------------------------------

void MaskingAlignWarpWidget::editPointsAction()
{
    // A checkable action flips its state before it emits triggered, so this reads the new mode.
    gEditPointsMode = mActEditPoints->isChecked();
    mScene->setEditPoints(gEditPointsMode);
    mScene->refreshItems();
}

void MaskingAlignWarpWidget::addPointAction()
{
    // An index outside the list gives a null edge, which covers the -1 left by clearMask.
    MaskEdge *edge = mScene->edges().value(mHitEdgeIndex);
    if (!edge)
        return;
    mScene->addControlPoint(mHitEdgeIndex, mHitPointIndex, mHitPanelPos.x(), mHitPanelPos.y());
    edge->updatePath();
    mScene->updateCrossPoints();
    // Recorded after the insertion, when the new point is already in the edge; delPointAction
    // records before its change.
    pushUndo(mScene->createUndoMemento(MaskMemento::PointAdded));
    // The per-point items follow the new point at once.
    mScene->redrawMask(false);
    emit sigRefreshAlignToWarp();
    emit sigUpdateNodeToProjector();
}

void MaskingAlignWarpWidget::delPointAction()
{
    if (mScene->multiSelection().isEmpty())
        return;
    // Taken before the deletion, while the selected points still exist to be recorded.
    pushUndo(mScene->createUndoMemento(MaskMemento::PointsDeleted));
    mScene->deleteSelectedControlPoints();
    // Paths are brought up to date before the crossings, in the same order as in addPointAction.
    mScene->updateEdgePaths();
    mScene->updateCrossPoints();
    mScene->redrawMask(false);
    emit sigRefreshAlignToWarp();
    emit sigUpdateNodeToProjector();
}

// Both alignments pass the control point remembered from the right press along to the scene.
void MaskingAlignWarpWidget::alignHoriAction() { mScene->alignHori(mHitEdgeIndex, mHitPointIndex); }
void MaskingAlignWarpWidget::alignVertAction() { mScene->alignVert(mHitEdgeIndex, mHitPointIndex); }

// Takes back the newest step. The popped memento belongs to this method, which restores from it
// and deletes it.
void MaskingAlignWarpWidget::undoAction()
{
    if (!mHistory || !mHistory->canUndo())
        return;
    MaskMemento *m = mHistory->popUndo();
    // The counterpart must be made before the restore, since it has to capture the state the
    // restore overwrites.
    mHistory->pushRedo(mScene->createRedoMememto(m));
    mScene->restoreFromMememto(m);
    delete m;
    updateUndoRedoActions();
}

// Mirrors undoAction with the stacks swapped; the same scene call builds the counterpart in both
// directions.
void MaskingAlignWarpWidget::redoAction()
{
    if (!mHistory || !mHistory->canRedo())
        return;
    MaskMemento *m = mHistory->popRedo();
    mHistory->pushUndo(mScene->createRedoMememto(m));
    mScene->restoreFromMememto(m);
    delete m;
    updateUndoRedoActions();
}

// Without a history both actions are disabled.
void MaskingAlignWarpWidget::updateUndoRedoActions()
{
    mActUndo->setEnabled(mHistory && mHistory->canUndo());
    mActRedo->setEnabled(mHistory && mHistory->canRedo());
}
