/*
 * A frameless main window that leaves moving and resizing to the window system. Presses on the
 * title bar and on registered widgets arrive through the event filter, which starts a move or
 * toggles maximizing. Presses and moves that reach the window itself go to the mouse handlers,
 * which both ask edgesAt which border is meant, so the cursor shown and the resize started agree.
 */
#include "mainwindow_base.h"

#include <QMouseEvent>
#include <QWindow>

FramelessStandIn::FramelessStandIn(QWidget *parent) : QMainWindow(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Window);
    // Without tracking, move events come only while a button is held, and the border cursors would
    // not show on hovering.
    setMouseTracking(true);
}

void FramelessStandIn::setTitleBar(QWidget *titleBar)
{
    // The former bar must lose the filter before the pointer is replaced; null simply leaves the
    // window without a title bar.
    if (mTitleBar)
        mTitleBar->removeEventFilter(this);
    mTitleBar = titleBar;
    if (titleBar)
        titleBar->installEventFilter(this);
}

void FramelessStandIn::addIgnoredWidget(QWidget *widget)
{
    if (!widget)
        return;
    for (const QPointer<QWidget> &w : qAsConst(mIgnored)) {
        if (w == widget)
            return;
    }
    mIgnored.append(widget);
    widget->installEventFilter(this);
}

void FramelessStandIn::showFullScreen()
{
    if (isMaximized())
        setContentsMargins(0, 0, 0, 0);
    QMainWindow::showFullScreen();
}

bool FramelessStandIn::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        bool drag = false;
        if (watched == mTitleBar) {
            // Only an empty spot of the title bar drags.
            drag = mTitleBar->childAt(me->pos()) == nullptr;
        } else {
            // A press delivered to a registered widget itself drags, with no check for a child
            // under the pointer.
            for (const QPointer<QWidget> &w : qAsConst(mIgnored))
                drag = drag || w == watched;
        }
        // windowHandle() is null until the native window exists. Returning true consumes the
        // press, so the widget never sees it.
        if (drag && me->button() == Qt::LeftButton && !isFullScreen() && windowHandle()) {
            windowHandle()->startSystemMove();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == mTitleBar) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (mTitleBar->childAt(me->pos()) == nullptr && !isFullScreen()) {
            isMaximized() ? showNormal() : showMaximized();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

Qt::Edges FramelessStandIn::edgesAt(const QPoint &pos) const
{
    Qt::Edges edges;
    if (isMaximized() || isFullScreen())
        return edges;
    if (pos.x() < mBorderWidth)
        edges |= Qt::LeftEdge;
    // With a border of 5 and a width of 800, x 0 to 4 is left and 795 to 799 is right; a corner
    // sets two flags.
    if (pos.x() >= width() - mBorderWidth)
        edges |= Qt::RightEdge;
    if (pos.y() < mBorderWidth)
        edges |= Qt::TopEdge;
    if (pos.y() >= height() - mBorderWidth)
        edges |= Qt::BottomEdge;
    return edges;
}

void FramelessStandIn::mousePressEvent(QMouseEvent *event)
{
    const Qt::Edges edges = edgesAt(event->pos());
    if (edges && event->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemResize(edges);
        return;
    }
    QMainWindow::mousePressEvent(event);
}

void FramelessStandIn::mouseMoveEvent(QMouseEvent *event)
{
    const Qt::Edges edges = edgesAt(event->pos());
    // Corners are compared exactly and first, since the single-edge tests below would match them
    // too.
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
        setCursor(Qt::SizeFDiagCursor);
    else if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
        setCursor(Qt::SizeBDiagCursor);
    else if (edges & (Qt::LeftEdge | Qt::RightEdge))
        setCursor(Qt::SizeHorCursor);
    else if (edges & (Qt::TopEdge | Qt::BottomEdge))
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
    QMainWindow::mouseMoveEvent(event);
}
