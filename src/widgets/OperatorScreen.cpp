/*
 * Works out which part of the screens is left free by a stored list of output rectangles, and
 * moves windows into it. setOutputs fills the list, and area() combines it with the present
 * screens through chooseArea and freeArea on each call, so a changed screen layout is picked up
 * without any notice. Windows reach placeInside by two ways: the event filter as a dialog shows,
 * and keepOnArea when called. With an empty list area() is empty and both leave windows alone.
 */
#include "widgets/OperatorScreen.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace OperatorScreen {

namespace {

QList<QRect> &namedOutputs()
{
    static QList<QRect> outputs;
    return outputs;
}

// Places every dialog that is no CDialog (those place themselves once
// their size is final) as it shows. The dialog has not been placed yet:
// where it would open (over its parent's window, a dialog without one over
// the operator's area) is placed on the area, and as it is then placed the
// dialog keeps that place.
class DialogWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    // Installed on the application, so it sees the events of its other objects too; the cheap
    // event type test comes first. It returns false throughout, so the dialog still receives its
    // Show event. Spontaneous shows come from the window system, such as a restored window, and
    // keep their place.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType() || event->spontaneous())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!w->isWindow() || !qobject_cast<QDialog *>(w) || w->inherits("CDialog"))
            return false;
        const QRect a = area();
        if (a.isEmpty())
            return false;
        QRect frame = w->frameGeometry();
        // A dialog moved by code before it shows carries WA_Moved and keeps that position as its
        // starting point; the others start centred on their parent's window or on the area.
        if (!w->testAttribute(Qt::WA_Moved)) {
            QWidget *parent = w->parentWidget() ? w->parentWidget()->window() : nullptr;
            frame.moveCenter((parent && parent->isVisible() ? parent->frameGeometry() : a).center());
        }
        const QRect placed = placeInside(frame, a);
        // resize() takes the size without the frame, so only the excess is taken off: a frame 820
        // wide in an area 800 wide makes the dialog 20 narrower.
        if (placed.size() != frame.size())
            w->resize(w->size() - (frame.size() - placed.size()));
        w->move(placed.topLeft());
        return false;
    }
};

} // namespace

std::optional<QList<QRect>> parseOutputs(const QString &text)
{
    // The sign is captured with the offset, so "1920x1200+1920+0" becomes QRect(1920, 0, 1920,
    // 1200), and a negative offset is accepted too.
    static const QRegularExpression entry(QStringLiteral("^(\\d+)x(\\d+)([+-]\\d+)([+-]\\d+)$"));
    QList<QRect> outputs;
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QRegularExpressionMatch m = entry.match(part);
        // One malformed entry rejects the whole text, not just that entry.
        if (!m.hasMatch())
            return std::nullopt;
        const int w = m.captured(1).toInt();
        const int h = m.captured(2).toInt();
        if (w <= 0 || h <= 0)
            return std::nullopt;
        outputs << QRect(m.captured(3).toInt(), m.captured(4).toInt(), w, h);
    }
    if (outputs.isEmpty())
        return std::nullopt;
    return outputs;
}

QRect freeArea(const QRect &screen, const QList<QRect> &outputs)
{
    if (screen.isEmpty())
        return QRect();
    // Every edge of the largest free rectangle lies on an edge of the
    // screen or of an output.
    QList<int> xs{screen.left(), screen.left() + screen.width()};
    QList<int> ys{screen.top(), screen.top() + screen.height()};
    QList<QRect> inside;
    for (const QRect &o : outputs) {
        const QRect part = o.intersected(screen);
        if (part.isEmpty())
            continue;
        inside << part;
        xs << part.left() << part.left() + part.width();
        ys << part.top() << part.top() + part.height();
    }
    if (inside.isEmpty())
        return screen;
    // Sorted, distinct edges give each candidate a positive size and order them from left to
    // right, then top to bottom. Screen 3840x1200 at 0,0 with an output 1920x1200 at 0,0 gives xs
    // 0, 1920, 3840 and ys 0, 1200; only the candidate from 1920 to 3840 is free.
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    QRect best;
    qint64 bestArea = 0;
    for (int a = 0; a < xs.size(); ++a) {
        for (int b = a + 1; b < xs.size(); ++b) {
            for (int c = 0; c < ys.size(); ++c) {
                for (int d = c + 1; d < ys.size(); ++d) {
                    const QRect r(xs[a], ys[c], xs[b] - xs[a], ys[d] - ys[c]);
                    const qint64 size = qint64(r.width()) * r.height();
                    // Skipping equal sizes keeps the first one found, which settles ties, and
                    // spares the overlap test for candidates that cannot win.
                    if (size <= bestArea)
                        continue;
                    if (std::any_of(inside.begin(), inside.end(), [&r](const QRect &o) { return o.intersects(r); }))
                        continue;
                    best = r;
                    bestArea = size;
                }
            }
        }
    }
    return best;
}

QRect chooseArea(const QList<QRect> &screens, const QList<QRect> &outputs)
{
    if (outputs.isEmpty())
        return QRect();
    QRect best;
    qint64 bestArea = 0;
    for (const QRect &screen : screens) {
        const QRect free = freeArea(screen, outputs);
        const qint64 size = qint64(free.width()) * free.height();
        // The strict comparison lets the earlier screen win a tie, so the order of `screens`
        // matters.
        if (!free.isEmpty() && size > bestArea) {
            best = free;
            bestArea = size;
        }
    }
    return best;
}

QRect placeInside(const QRect &window, const QRect &area)
{
    if (area.isEmpty())
        return window;
    // Cut down to the area first, so that the shifts below can bring both opposite edges inside.
    QRect r(window.topLeft(), window.size().boundedTo(area.size()));
    if (!r.intersects(area)) {
        r.moveCenter(area.center());
        return r;
    }
    // In an area spanning x 0 to 1919, a window 1000 wide at x 1500 ends at 2499 and is moved to
    // start at 920.
    if (r.right() > area.right())
        r.moveRight(area.right());
    if (r.bottom() > area.bottom())
        r.moveBottom(area.bottom());
    if (r.left() < area.left())
        r.moveLeft(area.left());
    if (r.top() < area.top())
        r.moveTop(area.top());
    return r;
}

void setOutputs(const QList<QRect> &outputs)
{
    namedOutputs() = outputs;
    static DialogWatch *watch = nullptr;
    // The filter is installed once, and only when there is an application object; later calls just
    // replace the list it reads through area().
    if (!outputs.isEmpty() && !watch && qApp) {
        watch = new DialogWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

QList<QRect> outputs()
{
    return namedOutputs();
}

namespace {

// The primary screen goes first because chooseArea prefers the earlier of equal areas.
QList<QRect> screenAreas()
{
    QList<QRect> screens;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    for (QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->availableGeometry();
    return screens;
}

} // namespace

QRect area()
{
    return chooseArea(screenAreas(), namedOutputs());
}

bool areaIsPartOfScreen()
{
    const QRect a = area();
    if (a.isEmpty())
        return false;
    const QList<QRect> screens = screenAreas();
    // The area equals a screen's available geometry exactly when no output cuts into that screen.
    return std::none_of(screens.begin(), screens.end(), [&a](const QRect &s) { return s == a; });
}

void keepOnArea(QWidget *window)
{
    if (!window || !window->isWindow())
        return;
    const QRect a = area();
    if (a.isEmpty())
        return;
    // The frame as the window shows it (the window manager's, when there is one).
    const QRect frame = window->frameGeometry();
    const QRect placed = placeInside(frame, a);
    if (placed == frame)
        return;
    if (placed.size() != frame.size())
        window->resize(window->size() - (frame.size() - placed.size()));
    window->move(placed.topLeft());
}

} // namespace OperatorScreen
