/*
 * Shared base of the custom warp pages: it keeps a grid of warp editors, passes panel actions to
 * the editor in use and tells the user how transfers ended. A derived class hands over its widgets
 * with setChrome, starts the transfer sequence with createSequence, then makes editors with
 * newEditor and registers them with addEditor, which wires their signals through attachEditor.
 * Panel slots go through actingEditor and so do nothing while the view is not visible. Transfer
 * results come back from the sequence to sayTransferEnd, which chooses between a box that stays
 * and a notice. Cell size, theme and node distances are kept here so that editors added later get
 * the same values.
 */
#include "geometry/CustomWarpView.h"

#include "common/PollUntil.h"
#include "customwarp/CustomWarpItem.h"
#include "customwarp/CustomWarpLink.h"
#include "geometry/CustomWarpViewHost.h"
#include "settings/ProgramSettings.h"
#include "widgets/StatusLine.h"
#include "geometry/GeoWidget.h"
#include "geometry/WarpSlotSequence.h"
#include "geometry/WarpViewRules.h"
#include "projectors/ProjectorGroupGrid.h"
#include "warp/mesh/MeshGrid.h"
#include "warpeditor/MeshScene.h"
#include "widgets/CMsgBox.h"
#include "widgets/CellGridFit.h"
#include "warpeditor/MeshWidget.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

// Stores the shared parts and reads the theme in force, and nothing more. The widgets and the
// sequence come later from the derived constructor, as CustomWarpSingleMain does with setChrome
// right after setupUi and then createSequence; this is why so many methods here test mChrome and
// mSequence first.
CustomWarpView::CustomWarpView(CustomWarpViewHost *host, const CustomWarpParts &parts, QWidget *parent)
    : QWidget(parent), mHost(host), mParts(parts), mTheme(parts.settings->theme())
{
}

CustomWarpView::~CustomWarpView() = default;

// ---------------------------------------------------------------- grid

void CustomWarpView::setChrome(const Chrome &chrome)
{
    mChrome = chrome;
    if (mChrome.hit) {
        // Without mouse tracking Qt delivers move events only while a button is held, and
        // eventFilter could not show the help as the pointer passes over.
        mChrome.hit->setMouseTracking(true);
        mChrome.hit->installEventFilter(this);
    }
    // Wheel events over a scroll area arrive at its viewport, so the filter has to sit there and
    // not on the scroll area itself.
    if (mChrome.scroll)
        mChrome.scroll->viewport()->installEventFilter(this);
    // Cells start at the top left corner, however few they are.
    if (mChrome.grid)
        mChrome.grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

// Call it from the constructor body of the derived class, once: the slots and transfers that use
// mSequence depend on it. The hooks capture this, and the sequence is made a child of the view.
void CustomWarpView::createSequence(bool singleView)
{
    WarpSlotSequence::Style style;
    // metaObject() is virtual, so it names the derived class only once that class's own
    // constructor body is running; from the base constructor it would give CustomWarpView.
    style.viewName = QLatin1String(metaObject()->className());
    style.prefixedCommands = !singleView;
    WarpSlotSequence::Hooks hooks;
    // findEditor is virtual and looked up at the time of the call, so in the single view the
    // sequence gets the shown editor before any hidden grid copy of the same projector.
    hooks.findEditor = [this](const QString &ip) { return findEditor(ip); };
    if (singleView)
        hooks.viewEditor = [this] { return currentEditor(); };
    // isHidden() asks whether the view itself was hidden, while isVisible() is also false when a
    // parent is hidden or minimised out of existence on screen; the two must not be swapped
    // without thought.
    hooks.shown = [this] { return !isHidden(); };
    mSequence = new WarpSlotSequence(mHost, mParts, style, hooks, this);
    connect(mSequence, &WarpSlotSequence::transferEnded, this, &CustomWarpView::sayTransferEnd);
}

// Opens a box without blocking the caller. Two different texts give two boxes; the same text gives
// one for as long as its box is visible.
void CustomWarpView::showProblem(const QString &text)
{
    QWidget *parent = mHost && mHost->dialogParent() ? mHost->dialogParent() : window();
    // A failure that repeats (every move of a node on a projector that is
    // gone) is said once while its box is open.
    for (auto *open : parent->findChildren<CMsgBox *>(QStringLiteral("warpTransferProblem"))) {
        // The text is compared through the property stored below. The visibility test skips a box
        // that was closed but whose deletion is still pending, so a failure that comes back after
        // closing is shown again.
        if (open->isVisible() && open->property("problem").toString() == text)
            return;
    }
    // Open, not run: the transfers and the rest of the window go on meanwhile.
    auto *box = new CMsgBox(parent);
    box->setObjectName(QStringLiteral("warpTransferProblem"));
    box->setProperty("problem", text);
    // The box frees itself when closed, so nobody holds or deletes the pointer.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setUp(tr("Custom Warp"), text, QDialogButtonBox::Ok, QSize());
    box->open();
}

void CustomWarpView::showNotice(const QString &text)
{
    QWidget *parent = mHost && mHost->dialogParent() ? mHost->dialogParent() : window();
    CMsgBox::showNotice(parent, tr("Custom Warp"), text, 3500, false)->setObjectName(QStringLiteral("warpTransferDone"));
}

// Puts a view transfer in terms of the link's sequence names, so that both kinds of failure share
// one wording: a write is "send", a read is "receive".
QString CustomWarpView::failureText(bool write, const QString &ip, const QString &why, const QString &advice)
{
    return sequenceFailureText(write ? QStringLiteral("send") : QStringLiteral("receive"), ip, why, advice);
}

// Builds up to three lines: the failed step with the projector, the reason, the advice. Empty
// parts leave no blank line. Any sequence name not tested here gets the grab point wording, so a
// new sequence needs its own branch.
QString CustomWarpView::sequenceFailureText(const QString &sequence, const QString &ip, const QString &why,
                                            const QString &advice)
{
    QString what;
    if (sequence == QLatin1String("send"))
        what = tr("Writing the custom warp to %1 failed.");
    else if (sequence == QLatin1String("receive"))
        what = tr("Reading the custom warp from %1 failed.");
    else if (sequence == QLatin1String("play"))
        what = tr("Showing the custom warp on %1 failed.");
    else if (sequence == QLatin1String("clear"))
        what = tr("Clearing the custom warp memory of %1 failed.");
    else
        what = tr("Showing the grab point on %1 failed.");
    // The address is filled in before the reason and advice are added as separate lines, so a
    // percent sign in those texts is not taken for a placeholder.
    QStringList lines{what.arg(ip)};
    if (!why.isEmpty())
        lines << why;
    if (!advice.isEmpty())
        lines << advice;
    return lines.join(QLatin1Char('\n'));
}

// Runs on the sequence's transferEnded signal and reads the outcomes from its report. A single
// transfer that is done and has no further remark stays silent; a group transfer gets a summary,
// except when it only asked for addresses and has nothing to say.
void CustomWarpView::sayTransferEnd(int kind, bool group)
{
    const bool write = kind == WarpSlotSequence::Write;
    const QList<WarpSlotSequence::Outcome> outcomes = mSequence->report();
    if (!group) {
        // One projector: a failure or a projector that was left out is said.
        if (outcomes.isEmpty())
            return;
        const WarpSlotSequence::Outcome &o = outcomes.first();
        // The remark carries its own line break in front, so it can be appended to either message
        // below and adds nothing when empty.
        const QString after = o.after.isEmpty() ? QString() : QLatin1Char('\n') + o.after;
        if (o.result == WarpSlotSequence::Outcome::Failed)
            showProblem(failureText(write, o.ip, o.why, o.advice) + after);
        else if (o.result == WarpSlotSequence::Outcome::LeftOut)
            showProblem((write ? tr("Nothing was written to %1.") : tr("Nothing was read from %1.")).arg(o.ip)
                        + (o.why.isEmpty() ? QString() : QLatin1Char('\n') + o.why) + after);
        else if (!after.isEmpty())
            showProblem(QStringLiteral("%1: %2").arg(o.ip, o.after));
        return;
    }
    // A group: every projector is named, what was done, what was left out
    // and why, what failed and where. The grid build only asks for the
    // transfer addresses: it speaks only of failures.
    const bool addressesOnly = mSequence->lastReadAddressesOnly();
    // Outcomes are sorted into separate lists first, because the message groups them by kind and
    // not in the order of the projectors.
    QStringList done, stopped, said, advice, after;
    for (const WarpSlotSequence::Outcome &o : outcomes) {
        if (!o.after.isEmpty())
            after << QStringLiteral("%1: %2").arg(o.ip, o.after);
        // The same advice often fits several projectors: three failures with one shared advice
        // give three failure lines but a single advice line.
        if (o.result == WarpSlotSequence::Outcome::Failed && !o.advice.isEmpty() && !advice.contains(o.advice))
            advice << o.advice;
        switch (o.result) {
        case WarpSlotSequence::Outcome::Done:
            done << o.ip;
            break;
        case WarpSlotSequence::Outcome::LeftOut:
            if (!addressesOnly)
                said << tr("Left out %1: %2").arg(o.ip, o.why);
            break;
        case WarpSlotSequence::Outcome::Failed:
            said << (write ? tr("Not written to %1: %2") : tr("Not read from %1: %2")).arg(o.ip, o.why);
            break;
        case WarpSlotSequence::Outcome::Stopped:
            stopped << o.ip;
            break;
        }
    }
    // Stopped projectors share one line, since they all have the same reason.
    if (!stopped.isEmpty())
        said << (write ? tr("Not written, as the transfer was stopped: %1.") : tr("Not read, as the transfer was stopped: %1."))
                    .arg(stopped.join(QStringLiteral(", ")));
    said += after;
    said += advice;
    // In this mode left-out projectors were not collected above and the finished ones are not
    // listed, so an ordinary address query ends without a box.
    if (addressesOnly) {
        if (!said.isEmpty())
            showProblem(said.join(QLatin1Char('\n')));
        return;
    }
    // Put in front after everything else is gathered, so the summary opens with what succeeded.
    if (!done.isEmpty())
        said.prepend((write ? tr("Written to the projectors: %1.") : tr("Read from the projectors: %1."))
                         .arg(done.join(QStringLiteral(", "))));
    // An empty report would also satisfy the size comparison below (0 done of 0), which is why
    // that test asks for a non-empty report as well. With 3 outcomes, 3 done and no remarks give
    // the notice; 2 done and 1 left out give the box.
    if (outcomes.isEmpty())
        said << (write ? tr("The view shows no projector: nothing was written.")
                       : tr("The view shows no projector: nothing was read."));
    // All done: a notice that closes by itself; anything else stays until read.
    if (done.size() == outcomes.size() && !outcomes.isEmpty() && after.isEmpty())
        showNotice(said.join(QLatin1Char('\n')));
    else
        showProblem(said.join(QLatin1Char('\n')));
}

// A view without transfers of its own has nothing to read, yet still calls the continuation, and
// does so before returning. Dropping the call would leave a caller that chains its next step on it
// waiting for good. The three methods below follow the same rule.
void CustomWarpView::downloadWarps(bool, const std::function<void()> &then)
{
    if (then)
        then();
}

void CustomWarpView::downloadWarp(QString, const std::function<void()> &then)
{
    if (then)
        then();
}

void CustomWarpView::uploadWarps(const std::function<void()> &then)
{
    if (then)
        then();
}

void CustomWarpView::uploadWarp(QString, const std::function<void()> &then)
{
    if (then)
        then();
}

// Unlike the defaults above, this one hands the list and the continuation to the sequence, so
// createSequence must have run before.
void CustomWarpView::uploadWarpsOf(const QStringList &ips, const std::function<void()> &then)
{
    mSequence->uploadWarpsOf(ips, then);
}

// Looks for a live editor of the projector in the list. An empty address, or a list with no live
// editor, falls back to the current editor; an address that is missing from a populated list gives
// null, so that one projector's request does not land in another's editor.
CustomWarpItem *CustomWarpView::findEditor(const QString &ip) const
{
    bool any = false;
    for (const QPointer<CustomWarpItem> &e : mEditors) {
        // The list holds guarded pointers, which turn null when an editor is deleted elsewhere.
        if (!e)
            continue;
        any = true;
        if (!ip.isEmpty() && e->data().mProjIP == ip)
            return e;
    }
    return ip.isEmpty() || !any ? currentEditor() : nullptr;
}

// Goes through the whole list without stopping at the first match, so several editors of one
// projector are all renamed.
void CustomWarpView::renameProjector(const QString &ip, const QString &name)
{
    for (const QPointer<CustomWarpItem> &e : qAsConst(mEditors))
        if (e && e->data().mProjIP == ip)
            e->setProjectorName(name);
}

// Takes column before row, while Qt's grid layout wants row before column. Negative positions,
// free positions and the placeholder labels of addEmptyCell all give null.
CustomWarpItem *CustomWarpView::editorAt(int column, int row) const
{
    if (!mChrome.grid || column < 0 || row < 0)
        return nullptr;
    QLayoutItem *item = mChrome.grid->itemAtPosition(row, column);
    return item ? qobject_cast<CustomWarpItem *>(item->widget()) : nullptr;
}

bool CustomWarpView::editsOnTheirWay() const
{
    // The widget tree is searched instead of mEditors, because clearGrid empties that list while
    // editors still exist: the single page's shown editor lives on, and removed grid editors wait
    // for deleteLater. Their unfinished edits must count too.
    const QList<CustomWarpItem *> all = findChildren<CustomWarpItem *>();
    return std::any_of(all.cbegin(), all.cend(), [](const CustomWarpItem *e) { return e->editOnItsWay(); });
}

// Runs the continuation once none of the views has an edit on its way to the project. It may run
// before this method returns, so callers must have their state ready.
void CustomWarpView::whenEditsStored(QObject *context, const QList<QPointer<CustomWarpView>> &views,
                                     const std::function<void()> &then)
{
    // The list is captured by value because polling outlives this call. A view destroyed meanwhile
    // counts as having nothing left to store.
    const auto stored = [views] {
        return std::none_of(views.cbegin(), views.cend(),
                            [](const QPointer<CustomWarpView> &v) { return v && v->editsOnTheirWay(); });
    };
    if (stored()) {
        then();
        return;
    }
    // Both results passed by the poll are ignored, so the continuation runs whatever outcome the
    // poll reports.
    pollUntil(context, 100, 600, stored, [then](bool, int) { then(); });
}

CustomWarpItem *CustomWarpView::findNeighbour(int direction) const
{
    const CustomWarpItem *from = currentEditor();
    if (!from)
        return nullptr;
    // The search callback receives row then column, but the point returned holds the column in x
    // and the row in y. Mixing these up goes unnoticed in a square grid with every cell filled.
    const QPoint at = WarpViewRules::findNeighbour(
        [this](int row, int column) { return editorAt(column, row) != nullptr; }, from->data().mGridRow,
        from->data().mGridColumn, direction, mGridRows, mGridColumns);
    return editorAt(at.x(), at.y());
}

// Makes an editor that is not yet part of the view: it has no connections, theme or cell size
// until addEditor takes it. The address doubles as the object name.
CustomWarpItem *CustomWarpView::newEditor(QWidget *parent, const QString &ip, const QString &name)
{
    auto *editor = new CustomWarpItem(mHost, mParts, parent);
    editor->setObjectName(ip);
    editor->setStatus(6);
    editor->setProjectorIP(ip);
    editor->setProjectorName(name);
    return editor;
}

// Registers an editor and wires it up. A negative column or row means it has no place in the grid:
// the single page passes -1, -1 for its shown editor, which then keeps the size its own layout
// gives it.
void CustomWarpView::addEditor(CustomWarpItem *editor, int column, int row)
{
    editor->setGridPosition(row, column);
    attachEditor(editor);
    if (column >= 0 && row >= 0) {
        editor->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        editor->fitCanvasToCell();
        editor->setFixedSize(mCellSize);
        if (mChrome.grid)
            mChrome.grid->addWidget(editor, row, column);
    }
    mEditors.append(editor);
}

// Fills a free position with a framed label of the same fixed size as an editor, so rows and
// columns keep their shape.
void CustomWarpView::addEmptyCell(int column, int row)
{
    if (!mChrome.grid)
        return;
    auto *cell = new QLabel(mChrome.grid->parentWidget());
    cell->setObjectName(QStringLiteral("emptyCell"));
    cell->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    cell->setFixedSize(mCellSize);
    cell->setStyleSheet(QStringLiteral("border: 1px solid %1;").arg(WarpViewRules::plainFrameColour()));
    mChrome.grid->addWidget(cell, row, column);
}

// Call it after the editors are placed, since a position counts as empty if the layout has no item
// there. A grid of 3 columns and 2 rows with 4 editors gets 2 labels.
void CustomWarpView::fillEmptyCells()
{
    if (!mChrome.grid)
        return;
    for (int column = 0; column < mGridColumns; ++column) {
        for (int row = 0; row < mGridRows; ++row) {
            if (!mChrome.grid->itemAtPosition(row, column))
                addEmptyCell(column, row);
        }
    }
}

void CustomWarpView::takeGridSize(const ProjectorGroupGrid &grid)
{
    // A layout that gives no size leaves the current grid size as it is.
    if (grid.sizeGiven)
        setGridSize(grid.columns, grid.rows);
}

void CustomWarpView::clearGrid()
{
    if (mChrome.grid) {
        // Counts down because takeAt moves the later items one index forward; counting up would
        // skip every second one.
        for (int i = mChrome.grid->count() - 1; i >= 0; --i) {
            QLayoutItem *item = mChrome.grid->takeAt(i);
            if (QWidget *w = item ? item->widget() : nullptr) {
                w->hide();
                // Deletion waits for the event loop, as the widget may be in the middle of
                // handling an event or signal. It is hidden at once so that it does not stay on
                // screen until then.
                w->deleteLater();
            }
            // takeAt passes ownership of the layout item to the caller, and deleting the item does
            // not delete its widget.
            delete item;
        }
    }
    // Emptied right away, so findEditor cannot return an editor that is about to be deleted. An
    // editor outside the grid also leaves the list but is not destroyed.
    mEditors.clear();
}

// Resizes editors and placeholders alike, as both sit in the layout. An editor outside the grid is
// not touched.
void CustomWarpView::applyCellSize()
{
    if (!mChrome.grid)
        return;
    for (int i = mChrome.grid->count() - 1; i >= 0; --i) {
        if (QWidget *w = mChrome.grid->itemAt(i)->widget())
            w->setFixedSize(mCellSize);
    }
}

void CustomWarpView::zoom(int angleDelta)
{
    // If the rule returns the size already in use, the method stops here and the fitter is not
    // told of a size chosen by the user.
    const QSize next = WarpViewRules::zoomedCell(mCellSize, angleDelta);
    if (next == mCellSize)
        return;
    mCellSize = next;
    if (mFit)
        mFit->setUserSized(true);
    applyCellSize();
}

void CustomWarpView::fitCellsToView(const QSize &base)
{
    // One fitter per view: a second call has no effect, even with another base size, and a view
    // without scroll area or grid gets none.
    if (mFit || !mChrome.scroll || !mChrome.grid)
        return;
    mFit = new CellGridFit(mChrome.scroll, mChrome.grid, base, 320, [this](const QSize &size) {
        // The fitted size is stored as well as applied, so cells added later and the next zoom
        // step start from it.
        mCellSize = size;
        applyCellSize();
    }, this);
}

void CustomWarpView::refitCells()
{
    if (mFit)
        mFit->fit();
}

// Built anew on each call, because the distances in it can change at any time.
QString CustomWarpView::keyboardHelpText() const
{
    return WarpViewRules::keyboardHelp(mDistance1, mDistance2, mDistance3);
}

// ---------------------------------------------------------------- tool bar

void CustomWarpView::updateHitIcon()
{
    if (!mChrome.hit)
        return;
    mChrome.hit->setIcon(QIcon(QStringLiteral(":/images/%1.png").arg(WarpViewRules::hitIcon(mTheme))));
    mChrome.hit->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: 0px; }"));
    // The button shows its keys as the pointer rests on it, as any tool tip.
    mChrome.hit->setToolTip(keyboardHelpText());
}

void CustomWarpView::updateFullscreenIcon()
{
    if (!mChrome.fullscreen)
        return;
    // The state is read from the button itself, so call this after the button has changed, as its
    // toggled slot does.
    const bool on = mChrome.fullscreen->isChecked();
    mChrome.fullscreen->setIcon(
        QIcon(QStringLiteral(":/images/%1.png").arg(WarpViewRules::fullscreenIcon(mTheme, on))));
    // At least 36 px high (66 in full screen), higher when its buttons
    // need it (a large font): they never lie on its border lines.
    if (mChrome.menu)
        mChrome.menu->setMinimumHeight(on ? 66 : 36);
    mChrome.fullscreen->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: 0px; }"));
}

void CustomWarpView::updateGroupButtons()
{
    if (mChrome.groupRead)
        mChrome.groupRead->setStyleSheet(WarpViewRules::groupButtonStyle(mTheme, true));
    if (mChrome.groupWrite)
        mChrome.groupWrite->setStyleSheet(WarpViewRules::groupButtonStyle(mTheme, false));
}

// ---------------------------------------------------------------- masking

void CustomWarpView::sendWarpParams(CustomWarpItem *editor)
{
    // A null editor stands for the current one. Without an editor or a mesh the receiver is told
    // to use its defaults instead of keeping the last warp sent.
    CustomWarpItem *e = editor ? editor : currentEditor();
    if (!e || !e->meshGrid()) {
        emit sigSetDefWarpParm();
        return;
    }
    QList<QVector4D> corrections;
    e->meshGrid()->toCorrectionList(corrections);
    const CustomWarpData &d = e->data();
    emit sigSetWarpParm(d.mProjIP, d.mScreenType, QSize(d.mModelWidth, d.mModelHeight),
                        QSize(d.mMeshColumns, d.mMeshRows), corrections);
}

void CustomWarpView::emitWarpParams(const QString &ip)
{
    // For an address without an editor the lookup may give null, and the current editor's warp is
    // sent; the signal carries the address of the editor that was read.
    sendWarpParams(findEditor(ip));
}

void CustomWarpView::slotWarpParamChanged()
{
    // Any attached editor can trigger this, but the values sent are those of the current editor,
    // and only while the host has the mask overlay on.
    if (mHost && mHost->maskWarpOverlay())
        sendWarpParams(nullptr);
}

void CustomWarpView::slotCancelWarp()
{
    if (mSequence)
        mSequence->slotCancelWarp();
}

// ---------------------------------------------------------------- events

bool CustomWarpView::eventFilter(QObject *watched, QEvent *event)
{
    const bool ours = (mChrome.hit && watched == mChrome.hit)
                      || (mChrome.scroll && watched == mChrome.scroll->viewport());
    if (ours && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // Control must be the only modifier here. Returning true consumes the event, so the scroll
        // area does not scroll while the cells change size; other wheel events go on as usual.
        if (wheel->modifiers() == Qt::ControlModifier) {
            // The grid does not scroll: its cells grow or shrink.
            zoom(wheel->angleDelta().y());
            return true;
        }
    } else if (mChrome.hit && watched == mChrome.hit && event->type() == QEvent::MouseMove) {
        auto *move = static_cast<QMouseEvent *>(event);
        // Set again on each move, so a distance changed since the last one is already in the text;
        // showText then brings it up without the usual tool tip delay.
        mChrome.hit->setToolTip(keyboardHelpText());
        QToolTip::showText(move->globalPos(), keyboardHelpText(), mChrome.hit);
    } else if (mChrome.hit && watched == mChrome.hit && event->type() == QEvent::LanguageChange) {
        mChrome.hit->setToolTip(keyboardHelpText());
    }
    return QWidget::eventFilter(watched, event);
}

void CustomWarpView::wheelEvent(QWheelEvent *event)
{
    // Catches wheel events that reach the view itself. Here Control may be combined with other
    // modifiers, unlike in eventFilter.
    if (event->modifiers() & Qt::ControlModifier) {
        zoom(event->angleDelta().y());
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

void CustomWarpView::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && mChrome.fullscreen
        && mChrome.fullscreen->isChecked()) {
        // A click, not a direct change of state, so that the button's toggled signal runs the same
        // steps as the mouse does.
        mChrome.fullscreen->click();
        return;
    }
    // Both modifiers and no other. An arrow key is used up here even when there is no neighbour in
    // that direction; any other key goes on to the base class.
    if (event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        int direction = -1;
        switch (event->key()) {
        case Qt::Key_Up: direction = WarpViewRules::Up; break;
        case Qt::Key_Down: direction = WarpViewRules::Down; break;
        case Qt::Key_Left: direction = WarpViewRules::Left; break;
        case Qt::Key_Right: direction = WarpViewRules::Right; break;
        default: break;
        }
        if (direction >= 0) {
            if (CustomWarpItem *next = findNeighbour(direction)) {
                emit sigCustWarpItemSelected(next->data().mProjIP);
                // Asked again after the signal, because a directly connected slot may already have
                // made another editor the current one.
                if (CustomWarpItem *e = currentEditor())
                    e->setFocus(Qt::OtherFocusReason);
            }
            return;
        }
    }
    QWidget::keyReleaseEvent(event);
}

void CustomWarpView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Makes the layout work out its cells again for the new size instead of using cached values.
    if (mChrome.grid)
        mChrome.grid->invalidate();
    update();
}

// The gate for the panel slots below: with several views connected to one panel, those not on
// screen ignore its actions.
CustomWarpItem *CustomWarpView::actingEditor() const
{
    return isVisible() ? currentEditor() : nullptr;
}

// Short text for the status bar, without the projector's name. A failed send reads "Error: Writing
// the custom warp failed."; names not tested here are worded as the grab point.
QString CustomWarpView::sequenceOutcome(const QString &sequence, bool ok)
{
    QString what;
    if (sequence == QLatin1String("send"))
        what = ok ? tr("Custom warp written to the projector.") : tr("Writing the custom warp failed.");
    else if (sequence == QLatin1String("play"))
        what = ok ? tr("Custom warp shown on the projector.") : tr("Showing the custom warp failed.");
    else if (sequence == QLatin1String("receive"))
        what = ok ? tr("Custom warp read from the projector.") : tr("Reading the custom warp failed.");
    else if (sequence == QLatin1String("clear"))
        what = ok ? tr("Custom warp memory cleared.") : tr("Clearing the custom warp memory failed.");
    else
        what = ok ? tr("Grab point shown on the projector.") : tr("Showing the grab point failed.");
    return ok ? what : tr("Error: %1").arg(what);
}

// Call it once per editor, as addEditor does: a second call would double the connections, and each
// signal would then act twice.
void CustomWarpView::attachEditor(CustomWarpItem *editor)
{
    // Signals are passed straight on as the view's own, so the panel connects to the view and need
    // not know which editors exist. The overload is named because the signal has more than one
    // form.
    connect(editor, qOverload<QString>(&CustomWarpItem::sigCustWarpItemSelected), this,
            &CustomWarpView::sigCustWarpItemSelected);
    connect(editor, &CustomWarpItem::sigEnableWarpControls, this, &CustomWarpView::sigEnableWarpControls);
    connect(editor, &CustomWarpItem::sigSetGridSizeControl, this, &CustomWarpView::sigSetGridSizeControl);
    connect(editor, &CustomWarpItem::sigSetScreenTypeControl, this, &CustomWarpView::sigSetScreenTypeControl);
    connect(editor, &CustomWarpItem::sigSetSymmetricByControl, this, &CustomWarpView::sigSetSymmetricByControl);
    connect(editor, &CustomWarpItem::sigSetSnapModeControl, this, &CustomWarpView::sigSetSnapModeControl);
    connect(editor, &CustomWarpItem::sigSetSpreadModeControl, this, &CustomWarpView::sigSetSpreadModeControl);
    // Each editor speaks for its own projector's memory.
    if (GeoWidget *page = mHost ? mHost->geometryPage() : nullptr) {
        QPointer<CustomWarpItem> from(editor);
        // The address is read when the signal arrives and not captured now, since the single page
        // rebinds its editor to other projectors. The guarded pointer covers an editor that is
        // gone by then.
        connect(editor, &CustomWarpItem::sigSetNeedWrite, page, [page, from](bool write) {
            if (from)
                page->setNeedWrite(from->data().mProjIP, write);
        });
    }
    // The outcome of every projector sequence reaches the status bar. A
    // sequence that fails on its own (not within a read or write of the
    // view, which says how it ended) is said in a box naming the projector
    // and the step: the status bar may be hidden.
    if (CustomWarpLink *link = editor->link()) {
        QPointer<CustomWarpItem> from(editor);
        connect(link, &CustomWarpLink::sigSequenceFinished, this, [this, from, link](const QString &sequence, bool ok) {
            // A grab point follows every selection: only its failure is news.
            if (!(ok && sequence == QLatin1String("long")))
                mParts.statusLine->displayStatusMessage(sequenceOutcome(sequence, ok));
            // Four things must hold for a box: the sequence failed, the editor still exists, the
            // user did not stop it, and no view transfer is running. During a transfer
            // sayTransferEnd reports the failure, and a second box would repeat it.
            if (!ok && from && !link->stoppedByUser() && !(mSequence && mSequence->running()))
                showProblem(sequenceFailureText(sequence, from->data().mProjIP, link->failure(), link->failureAdvice()));
        });
    }
    // Hands over the distances set before this editor existed.
    if (MeshWidget *mesh = editor->meshWidget()) {
        mesh->setDistance1(mDistance1);
        mesh->setDistance2(mDistance2);
        mesh->setDistance3(mDistance3);
    }
    // The mesh and its scene follow the theme, from the one in force now.
    QObject *notifier = mHost ? mHost->themeNotifier() : nullptr;
    if (MeshWidget *mesh = editor->meshWidget()) {
        // Applied directly first, because the notifier connected below only reports later changes.
        mesh->slotChangeTheme(mTheme);
        if (notifier)
            connect(notifier, SIGNAL(sigChangeTheme(int)), mesh, SLOT(slotChangeTheme(int)));
    }
    if (MeshScene *scene = editor->meshScene()) {
        scene->slotChangeTheme(mTheme);
        if (notifier)
            connect(notifier, SIGNAL(sigChangeTheme(int)), scene, SLOT(slotChangeTheme(int)));
    }
    connect(editor, &CustomWarpItem::sigWarpParamChanged, this, &CustomWarpView::slotWarpParamChanged);
}

// This and the following slots pass a panel action to the acting editor. While the view is not
// visible the action is dropped and not kept for later.
void CustomWarpView::slotWarpSlotChanged(CustomWarp::WarpSlot slot, QString sObjName, bool runCmd, bool openFile)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotWarpSlotChanged(slot, sObjName, runCmd, openFile);
}

void CustomWarpView::slotResetWarp()
{
    if (CustomWarpItem *e = actingEditor())
        e->slotResetWarp();
}

void CustomWarpView::slotPlayWarpFile()
{
    if (CustomWarpItem *e = actingEditor())
        e->slotPlayWarpFile();
}

void CustomWarpView::slotUploadWarpFile(CustomWarp::WarpSlot slot)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotUploadWarpFile(slot);
}

void CustomWarpView::slotDeleteWarpFile(CustomWarp::WarpSlot slot)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotDeleteWarpFile(slot);
}

void CustomWarpView::slotGridX_valueChanged(int v)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotGridX_valueChanged(v);
}

void CustomWarpView::slotGridY_valueChanged(int v)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotGridY_valueChanged(v);
}

void CustomWarpView::slotScreenType_currentIndexChanged(int index)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotScreenType_currentIndexChanged(index);
}

void CustomWarpView::slotSymmetric_currentIndexChanged(int index)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotSymmetric_currentIndexChanged(index);
}

void CustomWarpView::slotSnapMode_currentIndexChanged(int index)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotSnapMode_currentIndexChanged(index);
}

void CustomWarpView::slotSpreadMode_currentIndexChanged(int index)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotSpreadMode_currentIndexChanged(index);
}

void CustomWarpView::slotResetMesh()
{
    if (CustomWarpItem *e = actingEditor())
        e->doResetMesh();
}

void CustomWarpView::slotNodeColor(QColor color)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotNodeColor(color);
}

void CustomWarpView::slotNodeBorder(QColor color)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotNodeBorder(color);
}

void CustomWarpView::slotSelectedNode(QColor color)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotSelectedNode(color);
}

void CustomWarpView::slotSelectedBorder(QColor color)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotSelectedBorder(color);
}

void CustomWarpView::slotLineColor(QColor color)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotLineColor(color);
}

void CustomWarpView::slotUpdateMesh()
{
    if (CustomWarpItem *e = actingEditor())
        e->update();
}

void CustomWarpView::slotOpenProject1(QString fileName)
{
    if (CustomWarpItem *e = actingEditor()) {
        // The file is opened before the play, so that the projector is shown the warp just loaded.
        e->onFileOpen1(fileName);
        e->slotPlayWarpFile();
    }
}

void CustomWarpView::slotSaveProject()
{
    if (CustomWarpItem *e = actingEditor())
        e->onFileSave();
}

void CustomWarpView::slotSaveProjectAs()
{
    if (CustomWarpItem *e = actingEditor())
        e->onMeshFileSaveAs();
}

// The distances are kept for editors made later, also while the view is hidden.
void CustomWarpView::slotDistanceChanged(double v)
{
    // Uses the current editor and not the acting one, so a hidden view follows the setting too.
    mDistance1 = v;
    if (CustomWarpItem *e = currentEditor())
        e->meshWidget()->setDistance1(v);
}

void CustomWarpView::slotDistance2Changed(double v)
{
    mDistance2 = v;
    if (CustomWarpItem *e = currentEditor())
        e->meshWidget()->setDistance2(v);
}

void CustomWarpView::slotDistance3Changed(double v)
{
    // All three distances also appear in the keyboard help, which picks up the new value the next
    // time its text is built.
    mDistance3 = v;
    if (CustomWarpItem *e = currentEditor())
        e->meshWidget()->setDistance3(v);
}
