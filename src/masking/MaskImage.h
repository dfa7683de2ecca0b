#pragma once

// What a projector receives of a mask: the 1-bit masked image of its whole
// panel (black masked, white shown), the node lines it draws as markers
// while the user edits, and the colours of those markers. Pure functions over
// plain values; the mask view gathers the values from its scene.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "masking/MaskingTypes.h"

namespace MaskImage {

// Most node lines one node command carries.
constexpr int maxNodeLines = 250;

// The masked image of a panel in QImage::Format_Mono (colour 0 black, 1
// white). The line stage: with lineActive, the outline is filled with the
// odd-even rule and drawn with a 1-pixel solid pen (square cap, bevel join),
// white on black (black on white with lineInvert); without it the panel is
// all white (all black with lineInvert). Then, when given, the shade layer
// (ARGB, the panel's size, opaque where a bitmap masks) is laid over it.
QImage render(const QSize &panel, const QPolygon &outline, bool lineActive, bool lineInvert,
              const QImage *shadeLayer = nullptr);

// An image of black and white pixels as Format_Mono: grey below 128 black.
QImage toMono(const QImage &image);

// One edge's control points and side for the node lines.
struct EdgeNodes
{
    int side = 0; // Masking::EdgeType
    QList<QPoint> controls;
};

// The node lines: "1,<corner + 1>,x,y" for each crossing by corner 0..3
// (rounded half up), "2,<side + 1>,x,y" for each control point of each edge
// in order, four "3,5,x,y" per bitmap (its corners clockwise from top-left).
QStringList nodeLines(const QList<QPair<int, QPointF>> &crossings, const QList<EdgeNodes> &edges,
                      const QList<QRect> &bitmaps);
// "op <op> = " followed by the first maxNodeLines lines joined with ",".
QString nodeCommand(const QString &op, const QStringList &lines);

// The marker colours: per edge (left, top, right, bottom) index side + 1 with
// its marker fill (the edge colour at half value, alpha 100) and the edge
// colour; last index 5 with black and #2C3B4F.
QList<NodeColorStruct> nodeColors(const int edgeColorIndexes[4]);

} // namespace MaskImage
