#pragma once

// Value types shared by the mask editing scene, the masking panels and the
// mask transfer.

#include <QColor>
#include <QMetaType>
#include <QtGlobal>

namespace Masking {

// The side of the panel an edge masks; also the index of the edge in the
// scene's edge list and of the per-side settings.
enum EdgeType { Left = 0, Top = 1, Right = 2, Bottom = 3 };

// How an edge runs through its nodes: straight segments, a natural cubic
// spline, or one cubic Bezier segment per interval shaped by the points'
// tangent pairs. The values are stored in files and are the indexes of the
// line-type combo boxes.
enum LineType { Linear = 0, Nature = 1, Bezier = 2 };

// Index into the twelve edge colours (maskEdgeColor).
enum ColorEnum {
    Red = 0,
    Orange = 1,
    Yellow = 2,
    Chartreuse = 3,
    Green = 4,
    SpringGreen = 5,
    Cyan = 6,
    Azure = 7,
    Blue = 8,
    Violet = 9,
    Magenta = 10,
    Rose = 11
};
constexpr int colorCount = 12;

// One of the projector's mask memories: 0 none ("Off"), 1 and 2 the user slots
// (a projector may offer more; the number is the memory list's index).
enum MaskingSlot : int { SlotNone = 0, Slot1 = 1, Slot2 = 2 };

// Inclusive bounds, in panel pixels, within which a selected marker or point
// may be placed.
struct MarkerMoveRange
{
    qint32 minX = 0;
    qint32 maxX = 0;
    qint32 minY = 0;
    qint32 maxY = 0;
};

inline bool operator==(const MarkerMoveRange &a, const MarkerMoveRange &b)
{
    return a.minX == b.minX && a.maxX == b.maxX && a.minY == b.minY && a.maxY == b.maxY;
}

} // namespace Masking

// The two Bezier controls of a control point, panel pixels: (x1, y1) is the
// incoming control (second control of the segment ending at the point),
// (x2, y2) the outgoing one (first control of the segment starting there).
struct TangentPair
{
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 x2 = 0;
    qint32 y2 = 0;
};

inline bool operator==(const TangentPair &a, const TangentPair &b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}
inline bool operator!=(const TangentPair &a, const TangentPair &b) { return !(a == b); }

// How the projector draws the node markers of one edge (index side + 1) or of
// the bitmaps (index 5): fill and line colour; only red, green and blue travel.
struct NodeColorStruct
{
    int index = 0;
    QColor fill;
    QColor line;
};

Q_DECLARE_METATYPE(Masking::MarkerMoveRange)
Q_DECLARE_METATYPE(Masking::EdgeType)
Q_DECLARE_METATYPE(Masking::LineType)
Q_DECLARE_METATYPE(Masking::ColorEnum)
Q_DECLARE_METATYPE(Masking::MaskingSlot)
Q_DECLARE_METATYPE(NodeColorStruct)
