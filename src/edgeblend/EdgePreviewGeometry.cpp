/*
 * Turns the widths of one preview into rectangles, lines and a polygon in a coordinate system
 * whose origin is the panel's top-left corner, y growing downwards. Top and left distances count
 * from zero, right and bottom ones are subtracted from width or height. Nothing is cached or
 * clamped, so a result follows the fields as they stand at the call and can reach outside the
 * panel if they are too large.
 */
#include "EdgePreviewGeometry.h"

using EdgeBlend::Bottom;
using EdgeBlend::Left;
using EdgeBlend::Right;
using EdgeBlend::Side;
using EdgeBlend::Top;

QRectF EdgePreviewGeometry::blendBand(Side side) const
{
    switch (side) {
    case Top:
        return QRectF(0, start[Top], width, blend[Top]);
    case Right:
        // With width 1920, start 100 and blend 200 the band begins at x = 1620 and ends at 1820,
        // where the start band begins.
        return QRectF(width - start[Right] - blend[Right], 0, blend[Right], height);
    case Bottom:
        return QRectF(0, height - start[Bottom] - blend[Bottom], width, blend[Bottom]);
    case Left:
        return QRectF(start[Left], 0, blend[Left], height);
    }
    return QRectF();
}

QRectF EdgePreviewGeometry::startBand(Side side) const
{
    switch (side) {
    case Top:
        return QRectF(0, 0, width, start[Top]);
    case Right:
        return QRectF(width - start[Right], 0, start[Right], height);
    case Bottom:
        return QRectF(0, height - start[Bottom], width, start[Bottom]);
    case Left:
        return QRectF(0, 0, start[Left], height);
    }
    return QRectF();
}

namespace {
QLineF horizontal(qreal y, int width) { return QLineF(0, y, width, y); }
QLineF vertical(qreal x, int height) { return QLineF(x, 0, x, height); }
} // namespace

QLineF EdgePreviewGeometry::blendGuide(Side side) const
{
    switch (side) {
    case Top:
        return horizontal(start[Top] + blend[Top], width);
    case Right:
        return vertical(width - start[Right] - blend[Right], height);
    case Bottom:
        return horizontal(height - start[Bottom] - blend[Bottom], width);
    case Left:
        return vertical(start[Left] + blend[Left], height);
    }
    return QLineF();
}

QLineF EdgePreviewGeometry::startGuide(Side side) const
{
    switch (side) {
    case Top:
        return horizontal(start[Top], width);
    case Right:
        return vertical(width - start[Right], height);
    case Bottom:
        return horizontal(height - start[Bottom], width);
    case Left:
        return vertical(start[Left], height);
    }
    return QLineF();
}

// Width 1920 with left and right blends of 200 and levels of 10 gives x = 210 and w = 1500. Insets
// larger than the panel make w or h negative, which QRectF keeps as an invalid rectangle.
QRectF EdgePreviewGeometry::levelRect() const
{
    const qreal left = level[Left] + blend[Left];
    const qreal top = level[Top] + blend[Top];
    const qreal w = width - left - blend[Right] - level[Right];
    const qreal h = height - top - blend[Bottom] - level[Bottom];
    return QRectF(left, top, w, h);
}

// Blend widths do not enter here, unlike in levelRect().
QPolygonF EdgePreviewGeometry::levelPolygon() const
{
    QPolygonF polygon;
    polygon << QPointF(cornerTopLeft.x(), cornerTopLeft.y())
            << QPointF(width - cornerTopRight.x(), cornerTopRight.y())
            << QPointF(width - cornerBottomRight.x(), height - cornerBottomRight.y())
            << QPointF(cornerBottomLeft.x(), height - cornerBottomLeft.y());
    return polygon;
}
