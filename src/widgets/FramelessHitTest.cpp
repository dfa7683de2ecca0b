/*
 * Sorts a mouse point into a window part in a fixed order: full screen rules out everything, then
 * come the resize bands, then the title bar. A band therefore wins over a title bar button it
 * overlaps. Bands are tested in physical pixels, the title bar in logical ones. The other two
 * functions turn the result into Qt edges and a cursor.
 */
#include "FramelessHitTest.h"

namespace Frameless {

HitResult hitTest(const HitTestInput &in)
{
    // A full-screen window is neither moved nor resized by the mouse.
    if (in.fullScreen)
        return HitNone;

    // A border of 0 or less still leaves a band one pixel wide.
    const int b = qMax(1, in.borderWidth);
    const QRect &r = in.windowRect;
    const int x = in.point.x();
    const int y = in.point.y();
    // Right and bottom are exclusive, as a window rectangle is on screen.
    const int left = r.left();
    const int top = r.top();
    // QRect::right() would be one less. With left 100, width 800 and border 5, right is 900 and
    // the band covers 895 to 899.
    const int right = r.left() + r.width();
    const int bottom = r.top() + r.height();

    // A maximised window keeps its size: its edges are no resize bands.
    if (in.resizeable && !in.maximized) {
        const bool widthCanChange = !in.widthFixed;
        const bool heightCanChange = !in.heightFixed;
        const bool inLeft = x >= left && x < left + b;
        const bool inRight = x >= right - b && x < right;
        const bool inTop = y >= top && y < top + b;
        const bool inBottom = y >= bottom - b && y < bottom;

        HitResult result = HitNone;
        // A fixed width drops the side bands and the corners, so a point in the top left corner
        // gives HitTop.
        if (widthCanChange) {
            if (inLeft)
                result = HitLeft;
            if (inRight)
                result = HitRight;
        }
        // Later tests win: where bands overlap in a very small window, right beats left and top
        // beats bottom.
        if (heightCanChange) {
            if (inBottom)
                result = HitBottom;
            if (inTop)
                result = HitTop;
        }
        if (widthCanChange && heightCanChange) {
            // Each corner overrides what came before, in this order.
            if (inLeft && inBottom)
                result = HitBottomLeft;
            if (inRight && inBottom)
                result = HitBottomRight;
            if (inLeft && inTop)
                result = HitTopLeft;
            if (inRight && inTop)
                result = HitTopRight;
        }
        if (result != HitNone)
            return result;
    }

    if (in.titleBarRect.isNull())
        return HitNone;

    // A ratio of 0 or less counts as 1, which avoids dividing by zero.
    const qreal d = in.devicePixelRatio > 0 ? in.devicePixelRatio : 1.0;
    // Physical to logical pixels, cut toward zero.
    const QPoint logical(static_cast<int>(x / d), static_cast<int>(y / d));
    // At ratio 1.5, x = 301 becomes 200; with the bar starting at 180, the local x is 20.
    const QPoint local = logical - in.titleBarRect.topLeft();
    if (!QRect(QPoint(0, 0), in.titleBarRect.size()).contains(local))
        return HitNone;

    // Without a classifier the whole bar is caption.
    const TitleChild child = in.titleChildAt ? in.titleChildAt(local) : TitleChild::None;
    return child == TitleChild::Other ? HitNone : HitCaption;
}

Qt::Edges edgesFor(HitResult hit)
{
    switch (hit) {
    case HitLeft: return Qt::LeftEdge;
    case HitRight: return Qt::RightEdge;
    case HitTop: return Qt::TopEdge;
    case HitBottom: return Qt::BottomEdge;
    case HitTopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case HitTopRight: return Qt::TopEdge | Qt::RightEdge;
    case HitBottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case HitBottomRight: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}

Qt::CursorShape cursorFor(HitResult hit)
{
    switch (hit) {
    case HitLeft:
    case HitRight: return Qt::SizeHorCursor;
    case HitTop:
    case HitBottom: return Qt::SizeVerCursor;
    // Opposite corners resize along the same diagonal, so they share a cursor.
    case HitTopLeft:
    case HitBottomRight: return Qt::SizeFDiagCursor;
    case HitTopRight:
    case HitBottomLeft: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace Frameless
