/*
 * Gives a main window without a system frame its moving, edge resizing and maximising by mouse. An
 * event filter on the native window handle sees the mouse before the widgets do; hitTestAt() sorts
 * the position into edge, caption or neither, and the filter answers with a cursor, a system
 * resize or move, or a change of the maximised state. The filter must follow the handle whenever
 * the native window is replaced, which is why several places call watchWindowHandle().
 */
#include "CFramelessWindow.h"
#include "OperatorScreen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

CFramelessWindow::CFramelessWindow(QWidget *parent) : QMainWindow(parent)
{
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    applyFramelessStyle(m_resizeable);
}

CFramelessWindow::~CFramelessWindow()
{
    // The children outlive this part of the object; they must not call back.
    if (m_titleBar)
        disconnect(m_titleBar, nullptr, this, nullptr);
    for (QWidget *w : qAsConst(m_ignoredWidgets))
        disconnect(w, nullptr, this, nullptr);
}

void CFramelessWindow::applyFramelessStyle(bool resizeable)
{
    // Changing the window flags hides a visible window.
    const bool wasVisible = isVisible();
    m_resizeable = resizeable;
    if (resizeable)
        setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    else
        setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    if (wasVisible)
        setVisible(true);
    // New flags can bring a new native window, and the filter would stay behind on the old one.
    watchWindowHandle();
}

void CFramelessWindow::setBorderWidth(int width)
{
    // Zero and negative widths become 1, so the hit test gets a border of at least one.
    m_borderWidth = width < 1 ? 1 : width;
}

void CFramelessWindow::setTitleBar(QWidget *titleBar)
{
    // Only the watch on the old bar's deletion is dropped; the bar itself is neither deleted nor
    // hidden.
    if (m_titleBar)
        disconnect(m_titleBar, &QObject::destroyed, this, &CFramelessWindow::onTitleBarDestroyed);
    m_titleBar = titleBar;
    if (titleBar)
        connect(titleBar, &QObject::destroyed, this, &CFramelessWindow::onTitleBarDestroyed);
}

void CFramelessWindow::onTitleBarDestroyed()
{
    // The pointer is cleared only if it still names the dying bar, so a bar set since then is
    // kept.
    if (m_titleBar == sender())
        m_titleBar = nullptr;
}

void CFramelessWindow::addIgnoredWidget(QWidget *widget)
{
    // A widget added twice is kept and connected once. It leaves the list when destroyed, so the
    // list holds no dangling pointers for the hit test or the destructor.
    if (widget && !m_ignoredWidgets.contains(widget)) {
        m_ignoredWidgets.append(widget);
        connect(widget, &QObject::destroyed, this,
                [this, widget]() { m_ignoredWidgets.removeAll(widget); });
    }
}

void CFramelessWindow::showFullScreen()
{
    // Going straight from maximised to full screen clears the maximised bookkeeping first, so the
    // state change that follows finds nothing to undo. QWidget::showFullScreen() is not virtual: a
    // call through a QWidget pointer skips this step.
    if (isMaximized()) {
        setContentsMargins(0, 0, 0, 0);
        m_frameMargins = QMargins();
        m_justMaximized = false;
    }
    QMainWindow::showFullScreen();
}

Frameless::HitResult CFramelessWindow::hitTestAt(const QPoint &globalPos) const
{
    // Window and mouse position are scaled to device pixels: at a ratio of 1.5, a window at x =
    // 100 and 800 wide becomes x = 150 and 1200 wide. The title bar's rectangle below stays in
    // logical pixels, and the ratio is passed along.
    const qreal d = devicePixelRatioF();
    Frameless::HitTestInput in;
    const QRect frame = frameGeometry();
    in.windowRect = QRect(qRound(frame.x() * d), qRound(frame.y() * d), qRound(frame.width() * d),
                          qRound(frame.height() * d));
    in.point = QPoint(qRound(globalPos.x() * d), qRound(globalPos.y() * d));
    in.borderWidth = m_borderWidth;
    in.resizeable = m_resizeable;
    // Equal limits, such as 400 and 400, mean the user cannot change that dimension.
    in.widthFixed = minimumWidth() == maximumWidth();
    in.heightFixed = minimumHeight() == maximumHeight();
    in.maximized = isMaximized();
    in.fullScreen = isFullScreen();
    in.devicePixelRatio = d;
    if (m_titleBar && m_titleBar->isVisible()) {
        in.titleBarRect = QRect(m_titleBar->mapToGlobal(QPoint(0, 0)), m_titleBar->size());
        QWidget *bar = m_titleBar;
        const QList<QWidget *> ignored = m_ignoredWidgets;
        in.titleChildAt = [bar, ignored](const QPoint &local) {
            // childAt() takes logical coordinates relative to the bar and gives null over its bare
            // background.
            QWidget *child = bar->childAt(local);
            if (!child)
                return Frameless::TitleChild::None;
            // A child of an ignored widget (a label's own parts) counts as that widget.
            for (QWidget *w = child; w && w != bar; w = w->parentWidget()) {
                if (ignored.contains(w))
                    return Frameless::TitleChild::Ignored;
            }
            return Frameless::TitleChild::Other;
        };
    }
    return Frameless::hitTest(in);
}

bool CFramelessWindow::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    // The window manager's own messages need no answers here: the frame is
    // removed by the window flags, and moving and resizing go through
    // startSystemMove() / startSystemResize() from the mouse handling below.
    return QWidget::nativeEvent(eventType, message, result);
}

bool CFramelessWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WinIdChange:
    case QEvent::Show:
        // The handle may not exist before the window is first shown, and a new window id can mean
        // a new handle.
        watchWindowHandle();
        break;
    case QEvent::WindowStateChange:
        // Maximised windows here never reach beyond the screen, so there is no
        // frame to keep the content clear of; the margins stay zero.
        if (isMaximized()) {
            m_frameMargins = QMargins();
            setContentsMargins(m_frameMargins);
            // Remembers that a later change to a state other than maximised has to reset the
            // margins.
            m_justMaximized = true;
            // Nor over a display output that shares the screen: the window
            // takes the operator's part of it (once the platform has done
            // its own maximising).
            if (OperatorScreen::areaIsPartOfScreen())
                QTimer::singleShot(0, this, [this] {
                    // Everything is checked again here, since the window may have left the
                    // maximised state before the timer fires. With the window as the timer's
                    // context, the call is dropped if the window is destroyed first.
                    const QRect area = OperatorScreen::area();
                    if (isMaximized() && !area.isEmpty() && geometry() != area)
                        setGeometry(area);
                });
        } else if (m_justMaximized) {
            setContentsMargins(0, 0, 0, 0);
            m_frameMargins = QMargins();
            m_justMaximized = false;
        }
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void CFramelessWindow::watchWindowHandle()
{
    // Null until the native window is created; then nothing is watched and updateHoverCursor()
    // does nothing.
    QWindow *handle = windowHandle();
    if (handle == m_watchedHandle)
        return;
    if (m_watchedHandle)
        m_watchedHandle->removeEventFilter(this);
    m_watchedHandle = handle;
    if (handle)
        handle->installEventFilter(this);
}

void CFramelessWindow::updateHoverCursor(const QPoint &globalPos)
{
    if (!m_watchedHandle)
        return;
    const Frameless::HitResult hit = hitTestAt(globalPos);
    const Qt::Edges edges = Frameless::edgesFor(hit);
    if (edges) {
        // Set on the native window, over the cursor of whichever widget lies at the edge. The flag
        // makes the way back happen once, on leaving the edge, so other moves inside the window
        // leave the widgets' cursors alone.
        m_watchedHandle->setCursor(Frameless::cursorFor(hit));
        m_edgeCursorSet = true;
    } else if (m_edgeCursorSet) {
        // Back to the cursor of the widget under the mouse.
        QWidget *under = childAt(mapFromGlobal(globalPos));
        m_watchedHandle->setCursor(under ? under->cursor() : cursor());
        m_edgeCursorSet = false;
    }
}

bool CFramelessWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_watchedHandle)
        return QMainWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        // With a button held, a drag is under way and the cursor must not change.
        if (me->buttons() == Qt::NoButton)
            updateHoverCursor(me->globalPos());
        break;
    }
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            break;
        const Frameless::HitResult hit = hitTestAt(me->globalPos());
        if (const Qt::Edges edges = Frameless::edgesFor(hit)) {
            // True means the platform has taken over the resize, and the press is kept from the
            // widget below. Where the platform cannot do it, the press goes on to the widgets as
            // an ordinary click. Moving by the caption works the same way.
            if (m_watchedHandle->startSystemResize(edges))
                return true;
        } else if (hit == Frameless::HitCaption) {
            if (m_watchedHandle->startSystemMove())
                return true;
        }
        break;
    }
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(event);
        // A window that is not resizeable ignores the double click here and passes it on.
        // Otherwise the resulting state change comes back through event(), which looks after
        // margins and area.
        if (me->button() == Qt::LeftButton && m_resizeable
            && hitTestAt(me->globalPos()) == Frameless::HitCaption) {
            if (isMaximized())
                showNormal();
            else
                showMaximized();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
