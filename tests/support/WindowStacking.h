#pragma once
// What a user sees of a window on an X server without a window manager:
// the windows the server stacks above it that cover a part of it, as the
// server's own stacking order says (XQueryTree lists the root's children
// from the bottom up). The query goes over the application's own
// connection, so that every request the application made before (a map, a
// raise) has been carried out when it is answered. Only for a display
// without a window manager: one would put frames between the root and the
// application's windows.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cstdlib>

namespace WindowStacking {

// A window's name for a fault: its title, or its class and object name.
inline QString nameOf(xcb_window_t id)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->internalWinId() != id)
            continue;
        if (!top->windowTitle().isEmpty())
            return QStringLiteral("\"%1\"").arg(top->windowTitle());
        return QStringLiteral("%1 %2").arg(QLatin1String(top->metaObject()->className()), top->objectName());
    }
    return QStringLiteral("X window 0x%1").arg(id, 0, 16);
}

// The mapped windows above `window` that overlap it, by name; empty when
// nothing covers it. "not mapped" when the server does not show it at all.
inline QStringList coveringWindows(QWidget *window)
{
    QStringList covering;
    xcb_connection_t *c = QX11Info::connection();
    const xcb_window_t own = xcb_window_t(window->window()->internalWinId());
    if (!c || !own)
        return {QStringLiteral("no X window")};
    auto geometry = [c](xcb_window_t w, bool *mapped) {
        QRect rect;
        *mapped = false;
        if (xcb_get_window_attributes_reply_t *a =
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr)) {
            *mapped = a->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(a);
        }
        if (xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr)) {
            rect = QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
            std::free(g);
        }
        return rect;
    };
    bool mapped = false;
    const QRect ownRect = geometry(own, &mapped);
    if (!mapped)
        return {QStringLiteral("not mapped")};
    xcb_query_tree_reply_t *tree =
        xcb_query_tree_reply(c, xcb_query_tree(c, xcb_window_t(QX11Info::appRootWindow())), nullptr);
    if (!tree)
        return {QStringLiteral("no stacking order")};
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    bool above = false;
    for (int i = 0; i < count; ++i) {
        if (children[i] == own) {
            above = true;
            continue;
        }
        if (!above)
            continue;
        bool shown = false;
        const QRect rect = geometry(children[i], &shown);
        if (shown && rect.intersects(ownRect))
            covering << nameOf(children[i]);
    }
    std::free(tree);
    return covering;
}

// While it lives: every dialog the application shows is looked at as the
// server stacks it, and one that another window covers is noted once
// ("title under other").
class CoveredDialogs
{
public:
    CoveredDialogs()
    {
        QObject::connect(&mTimer, &QTimer::timeout, &mTimer, [this] { look(); });
        mTimer.start(50);
    }
    QStringList faults;

private:
    void look()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!qobject_cast<QDialog *>(top) || !top->isVisible())
                continue;
            const QStringList over = coveringWindows(top);
            // (Just shown: the server maps it in a moment.)
            if (over.isEmpty() || over == QStringList{QStringLiteral("not mapped")})
                continue;
            const QString fault = QStringLiteral("%1 under %2").arg(nameOf(xcb_window_t(top->internalWinId())),
                                                                   over.join(QLatin1String(", ")));
            if (!faults.contains(fault))
                faults << fault;
        }
    }
    QTimer mTimer;
};

} // namespace WindowStacking
