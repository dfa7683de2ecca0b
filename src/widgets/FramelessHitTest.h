#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>

#include <functional>

// Hit testing of a frameless window: which part of the window a screen point
// is over (a resize band, a corner, the caption or the client area). Pure
// computation on rectangles and points, so it runs without a window system;
// CFramelessWindow feeds it on every mouse press and hover.

namespace Frameless {

// Values follow the classic non-client hit codes.
enum HitResult {
    HitNone = 0, // client area: the press goes to the widget under the mouse
    HitCaption = 2,
    HitLeft = 10,
    HitRight = 11,
    HitTop = 12,
    HitTopLeft = 13,
    HitTopRight = 14,
    HitBottom = 15,
    HitBottomLeft = 16,
    HitBottomRight = 17,
};

// What lies under a point of the title bar.
enum class TitleChild {
    None,    // empty title bar
    Ignored, // a child registered as caption (logo, title label)
    Other,   // any other child (a button, a menu): it gets the mouse
};

struct HitTestInput
{
    QRect windowRect;   // window frame in physical screen pixels
    QPoint point;       // mouse position in physical screen pixels
    int borderWidth = 5;
    bool resizeable = true;
    bool widthFixed = false;  // minimum width == maximum width
    bool heightFixed = false; // minimum height == maximum height
    bool maximized = false;
    bool fullScreen = false;
    qreal devicePixelRatio = 1.0;
    // Title bar in logical global coordinates; null when none is registered.
    QRect titleBarRect;
    // Classifies a point given in title-bar coordinates; unset means "no child".
    std::function<TitleChild(const QPoint &)> titleChildAt;
};

HitResult hitTest(const HitTestInput &in);

// The window edges a resize result stands for (empty for caption and none).
Qt::Edges edgesFor(HitResult hit);
// The mouse cursor shown over a resize band.
Qt::CursorShape cursorFor(HitResult hit);

} // namespace Frameless
