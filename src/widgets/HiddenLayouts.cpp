#include "HiddenLayouts.h"

#include "widgets/NextTurn.h"

#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVariant>

namespace {
void invalidateTree(QLayout *layout)
{
    for (int i = 0; QLayoutItem *item = layout->itemAt(i); ++i) {
        if (QLayout *sub = item->layout()) {
            invalidateTree(sub);
        } else if (QWidget *w = item->widget()) {
            if (w->isHidden())
                continue;
            if (w->layout())
                invalidateTree(w->layout());
            w->updateGeometry();
        }
    }
    layout->invalidate();
}

const char OwnHorizontal[] = "beamdeskOwnHorizontalPolicy";
const char OwnVertical[] = "beamdeskOwnVerticalPolicy";
const char Directions[] = "beamdeskSizedDirections";

// The page's own policy in one direction, kept the first time it is changed.
QSizePolicy::Policy ownPolicy(QWidget *page, const char *name, QSizePolicy::Policy now)
{
    QVariant own = page->property(name);
    if (!own.isValid()) {
        own = int(now);
        page->setProperty(name, own);
    }
    return QSizePolicy::Policy(own.toInt());
}

// Puts the size policies in force for the stack's current page.
void applyCurrentPage(QStackedWidget *stack)
{
    const auto directions = Qt::Orientations(stack->property(Directions).toInt());
    for (int i = 0; i < stack->count(); ++i) {
        QWidget *page = stack->widget(i);
        const bool current = page == stack->currentWidget();
        QSizePolicy policy = page->sizePolicy();
        QSizePolicy wanted = policy;
        if (directions & Qt::Horizontal) {
            const auto own = ownPolicy(page, OwnHorizontal, policy.horizontalPolicy());
            wanted.setHorizontalPolicy(current ? own : QSizePolicy::Ignored);
        }
        if (directions & Qt::Vertical) {
            const auto own = ownPolicy(page, OwnVertical, policy.verticalPolicy());
            wanted.setVerticalPolicy(current ? own : QSizePolicy::Ignored);
        }
        if (wanted != policy)
            page->setSizePolicy(wanted);
    }
}

// The filters below are children of the scroll area they serve, and watch
// its contents and itself. While the area is destroyed, its contents go
// (with its view) before the filters do, and their events still reach the
// filters when the area is a scroll area no more: a filter forgets its area
// when the area signals `destroyed` (QWidget's destructor does so before it
// deletes the children), and looks at an event's type before it touches the
// area, so that nothing of a scroll area is called once the area's own
// destructor has run.
class ScrollAreaFilter : public QObject
{
public:
    explicit ScrollAreaFilter(QScrollArea *area) : QObject(area), mArea(area)
    {
        connect(area, &QObject::destroyed, this, [this] { mArea = nullptr; });
    }

protected:
    // Whether `watched` is what the area shows now.
    bool isContents(QObject *watched) const { return mArea && watched == mArea->widget(); }

    QScrollArea *mArea;
};

// Gives a scroll area the height of its contents whenever they lay out anew.
// (A scroll area's own size hint keeps the contents' size of its first
// measure, and is bounded by a few text lines.)
class ContentsWatcher : public ScrollAreaFilter
{
public:
    explicit ContentsWatcher(QScrollArea *area) : ScrollAreaFilter(area) { fit(); }

    void fit()
    {
        if (QWidget *contents = mArea ? mArea->widget() : nullptr)
            mArea->setFixedHeight(contents->sizeHint().height() + 2 * mArea->frameWidth());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest && isContents(watched))
            fit();
        return QObject::eventFilter(watched, event);
    }
};

// A row of controls in a scroll area that scrolls it sideways when the row
// is wider than the room: the area is as high as the row, and the scroll bar
// under it when it shows.
class StripWatcher : public ScrollAreaFilter
{
public:
    explicit StripWatcher(QScrollArea *area) : ScrollAreaFilter(area) { fit(); }

    void fit()
    {
        QWidget *contents = mArea ? mArea->widget() : nullptr;
        if (!contents)
            return;
        const int frame = 2 * mArea->frameWidth();
        // Before it is shown the area has no width of its own yet: it is
        // measured again once shown and resized.
        const bool sideways = mArea->isVisible() && contents->minimumSizeHint().width() > mArea->width() - frame;
        const int bar = sideways ? mArea->horizontalScrollBar()->sizeHint().height() : 0;
        const int height = qMax(contents->sizeHint().height(), contents->minimumHeight()) + bar + frame;
        if (mArea->minimumHeight() != height || mArea->maximumHeight() != height)
            mArea->setFixedHeight(height);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // The row laid out anew, its least size changed (which the view is
        // told of), the area resized.
        const bool view = mArea && watched == mArea->viewport();
        if ((type == QEvent::LayoutRequest && (isContents(watched) || view)) || (type == QEvent::Resize && watched == mArea))
            fit();
        return QObject::eventFilter(watched, event);
    }
};

// Grows the dock around a scroll area to what the area holds, once its
// contents have laid out anew.
class DockGrower : public ScrollAreaFilter
{
public:
    explicit DockGrower(QScrollArea *area) : ScrollAreaFilter(area), mGrow(this, [this] { grow(); }) {}

    void schedule() { mGrow.request(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::LayoutRequest && isContents(watched))
            schedule();
        // Shown, or left smaller by the docks around it (a dock opened and
        // closed beside it, the window made smaller and larger again).
        if ((type == QEvent::Show || type == QEvent::Resize) && watched == mArea)
            schedule();
        return QObject::eventFilter(watched, event);
    }

private:
    void grow()
    {
        QWidget *contents = mArea ? mArea->widget() : nullptr;
        if (!contents || !mArea->isVisible())
            return;
        QMainWindow *window = nullptr;
        QDockWidget *dock = dockedIn(mArea, &window);
        if (!dock)
            return;
        // The room the area shows, its scroll bars given back: a bar that
        // shows now goes once the dock has grown.
        const QScrollBar *vertical = mArea->verticalScrollBar();
        const QScrollBar *horizontal = mArea->horizontalScrollBar();
        const QSize view = mArea->viewport()->size()
                           + QSize(vertical->isVisible() ? vertical->width() : 0,
                                   horizontal->isVisible() ? horizontal->height() : 0);
        const QSize need = contents->minimumSizeHint().expandedTo(contents->minimumSize());
        const int tall = need.height() - view.height();
        if (tall > 0)
            window->resizeDocks({dock}, {dock->height() + tall}, Qt::Vertical);
        const int wide = need.width() - view.width();
        if (wide > 0)
            window->resizeDocks({dock}, {dock->width() + wide}, Qt::Horizontal);
    }

    NextTurn mGrow;
};

// Holds a dock's maximum height to what its widget needs, once the widget
// has laid out anew.
class DockHeightHolder : public QObject
{
public:
    explicit DockHeightHolder(QDockWidget *dock)
        : QObject(dock), mDock(dock), mWidget(dock->widget()), mLeast(dock->minimumHeight()), mHold(this, [this] { hold(); })
    {
        dock->installEventFilter(this);
        if (mWidget)
            mWidget->installEventFilter(this);
        hold();
    }

    void hold()
    {
        if (!mDock)
            return;
        // What its rows need; the stretch of the panel's spacers is room
        // the docks beside it put to better use.
        QWidget *title = mDock->titleBarWidget();
        const int need = mWidget ? mWidget->minimumSizeHint().height() + (title ? qMax(0, title->sizeHint().height()) : 0)
                                 : mDock->minimumSizeHint().height();
        if (need <= 0)
            return;
        // The least height a larger panel left on the dock goes with it.
        if (mDock->minimumHeight() > need)
            mDock->setMinimumHeight(qMin(mLeast, need));
        if (mDock->maximumHeight() != need)
            mDock->setMaximumHeight(qMax(need, mDock->minimumHeight()));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show && watched == mDock) || (type == QEvent::LayoutRequest && watched == mWidget))
            mHold.request();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QDockWidget> mDock;
    QPointer<QWidget> mWidget;
    int mLeast;
    NextTurn mHold;
};

// Pages added later are held to the same rule once they are in the stack.
class PageWatcher : public QObject
{
public:
    explicit PageWatcher(QStackedWidget *stack) : QObject(stack), mStack(stack) { stack->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == mStack && event->type() == QEvent::ChildAdded) {
            QPointer<QStackedWidget> stack = mStack;
            QTimer::singleShot(0, this, [stack] {
                if (stack)
                    applyCurrentPage(stack);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QStackedWidget *mStack;
};
} // namespace

QDockWidget *dockedIn(QWidget *w, QMainWindow **window)
{
    *window = nullptr;
    while (w && !qobject_cast<QDockWidget *>(w))
        w = w->parentWidget();
    auto *dock = qobject_cast<QDockWidget *>(w);
    auto *main = dock ? qobject_cast<QMainWindow *>(dock->parentWidget()) : nullptr;
    if (!main || dock->isFloating())
        return nullptr;
    *window = main;
    return dock;
}

void narrowDockColumn(QMainWindow *window, Qt::DockWidgetArea area)
{
    QTimer::singleShot(0, window, [window, area] {
        QDockWidget *first = nullptr;
        int need = 0;
        for (QDockWidget *dock : window->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!dock->isVisible() || dock->isFloating() || window->dockWidgetArea(dock) != area)
                continue;
            first = first ? first : dock;
            need = qMax(need, dock->minimumSizeHint().expandedTo(dock->minimumSize()).width());
        }
        if (first && first->width() > need)
            window->resizeDocks({first}, {need}, Qt::Horizontal);
    });
}

void refreshHiddenLayouts(QWidget *root)
{
    if (root && !root->isVisible() && root->layout())
        invalidateTree(root->layout());
}

void sizeStackByCurrentPage(QStackedWidget *stack, Qt::Orientations directions)
{
    stack->setProperty(Directions, int(directions));
    QObject::connect(stack, &QStackedWidget::currentChanged, stack, [stack] { applyCurrentPage(stack); });
    new PageWatcher(stack);
    applyCurrentPage(stack);
}

void refreshAllLayouts(QWidget *root)
{
    if (!root)
        return;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (!w->isWindow())
            w->updateGeometry();
    for (QLayout *layout : root->findChildren<QLayout *>())
        layout->invalidate();
}

void sizeScrollAreaByContents(QScrollArea *area)
{
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (QWidget *contents = area->widget())
        contents->installEventFilter(new ContentsWatcher(area));
}

void scrollStripSideways(QScrollArea *area)
{
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidgetResizable(true);
    auto *watcher = new StripWatcher(area);
    area->installEventFilter(watcher);
    area->viewport()->installEventFilter(watcher);
    if (QWidget *contents = area->widget())
        contents->installEventFilter(watcher);
}

void growDockWithContents(QScrollArea *area)
{
    if (!area)
        return;
    auto *grower = new DockGrower(area);
    area->installEventFilter(grower);
    if (QWidget *contents = area->widget())
        contents->installEventFilter(grower);
    grower->schedule();
}

void holdDockToContentsHeight(QDockWidget *dock)
{
    if (dock)
        new DockHeightHolder(dock);
}
