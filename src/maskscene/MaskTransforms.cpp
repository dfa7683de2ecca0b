/*
 * Rebuilds the four sides of a mask after a quarter turn or a mirror. The turn selects a table
 * that pairs each target side with the source side that lands on it; one loop then builds each
 * editable target from a snapshot of the old sides and writes it back. Control points and tangents
 * share one position map, scaled by r on a rotation, while the start and end markers have formulas
 * of their own that carry pixel distances over unscaled. The returned list names the sides
 * written, in table order.
 */
#include "maskscene/MaskTransforms.h"

#include <algorithm>

namespace {
using Masking::Bottom;
using Masking::Left;
using Masking::Right;
using Masking::Top;

struct Mapping
{
    int target;
    int source;
    // Set where the source's walking direction runs backwards on the target: in a right turn the
    // Right side, walked from top to bottom, lands on Bottom from right to left.
    bool reversed;
    // False just for the sides a flip mirrors onto themselves; those keep their own line type.
    bool takesLineType;
};

// Drops the fraction toward zero: 249.9 gives 249 and -0.9 gives 0.
int tr(float v) { return int(v); }

QList<QPoint> reversedIf(const QList<QPoint> &in, bool rev)
{
    QList<QPoint> out = in;
    if (rev)
        std::reverse(out.begin(), out.end());
    return out;
}

QList<TangentPair> reversedIf(const QList<TangentPair> &in, bool rev)
{
    QList<TangentPair> out = in;
    if (rev)
        std::reverse(out.begin(), out.end());
    return out;
}
} // namespace

QList<int> turnMask(EdgeContent contents[4], const bool editable[4], const QSize &panel, MaskTurn turn)
{
    // The loop overwrites contents while later targets still need the old values: in a right turn
    // Left is written first and Top reads Left last.
    const EdgeContent src[4] = {contents[0], contents[1], contents[2], contents[3]};
    const float r = float(panel.width()) / float(panel.height());
    // X and Y are the last pixel indices: a 2000 x 1000 panel gives X = 1999, Y = 999 and r = 2.
    // Both dimensions must be positive, since r is a divisor below.
    const int X = panel.width() - 1;
    const int Y = panel.height() - 1;
    const float fX = float(X), fY = float(Y);

    QList<Mapping> order;
    switch (turn) {
    case MaskTurn::RotateRight:
        order = {{Left, Bottom, false, true}, {Bottom, Right, true, true}, {Right, Top, false, true}, {Top, Left, true, true}};
        break;
    case MaskTurn::RotateLeft:
        order = {{Left, Top, true, true}, {Top, Right, false, true}, {Right, Bottom, true, true}, {Bottom, Left, false, true}};
        break;
    case MaskTurn::FlipHori:
        order = {{Left, Right, false, true}, {Right, Left, false, true}, {Top, Top, true, false}, {Bottom, Bottom, true, false}};
        break;
    case MaskTurn::FlipVert:
        order = {{Top, Bottom, false, true}, {Bottom, Top, false, true}, {Left, Left, true, false}, {Right, Right, true, false}};
        break;
    }

    QList<int> changed;
    for (const Mapping &m : qAsConst(order)) {
        // A skipped side still serves as a source through src, so another side can receive its
        // content.
        if (!editable[m.target])
            continue;
        const EdgeContent &s = src[m.source];
        EdgeContent out;
        out.lineType = m.takesLineType ? s.lineType : contents[m.target].lineType;
        const QList<QPoint> points = reversedIf(s.points, m.reversed);
        const QList<TangentPair> tangents = reversedIf(s.tangents, m.reversed);
        // Point and tangent maps of this target; a reversed walk also swaps
        // the incoming and outgoing controls.
        auto mapPoint = [&](const QPoint &p) -> QPoint {
            const int px = p.x(), py = p.y();
            switch (turn) {
            case MaskTurn::RotateRight:
                // On a 2000 x 1000 panel the Bottom point (500, 899), 100 above its border,
                // becomes (200, 250) on Left: its distance doubles and its position along the side
                // halves.
                if (m.target == Left || m.target == Top)
                    return QPoint(tr(r * float(Y - py)), tr(float(px) / r));
                // Measured from the right border: the Right point (1899, 499) gives x = 2 * 500 =
                // 1000 and y = 999 - 100 / 2 = 949.
                if (m.target == Bottom)
                    return QPoint(tr(r * float(Y - py)), tr(fY - float(X - px) / r));
                return QPoint(tr(fX - r * float(py)), tr(float(px) / r)); // Right
            case MaskTurn::RotateLeft:
                if (m.target == Left || m.target == Bottom)
                    return QPoint(tr(r * float(py)), tr(fY - float(px) / r));
                if (m.target == Top)
                    return QPoint(tr(r * float(py)), tr(float(X - px) / r));
                return QPoint(tr(fX - r * float(Y - py)), tr(fY - float(px) / r)); // Right
            case MaskTurn::FlipHori: return QPoint(X - px, py);
            case MaskTurn::FlipVert: return QPoint(px, Y - py);
            }
            return p;
        };
        for (const QPoint &p : points)
            out.points << mapPoint(p);
        for (const TangentPair &t : tangents) {
            const QPoint in = m.reversed ? QPoint(t.x2, t.y2) : QPoint(t.x1, t.y1);
            const QPoint outC = m.reversed ? QPoint(t.x1, t.y1) : QPoint(t.x2, t.y2);
            const QPoint a = mapPoint(in);
            const QPoint b = mapPoint(outC);
            out.tangents << TangentPair{a.x(), a.y(), b.x(), b.y()};
        }
        switch (turn) {
        case MaskTurn::RotateRight:
            if (m.target == Left) {
                // No aspect scaling here: a Bottom start at y = 899 gives x = 999 - 899 = 100 on
                // Left.
                out.start = QPoint(Y - s.start.y(), 0);
                out.end = QPoint(Y - s.end.y(), Y);
            } else if (m.target == Bottom) {
                // The walk is reversed, so the source's end becomes the new start. An end at x =
                // 1899, 100 from the right border, gives y = 999 - 100 = 899.
                out.start = QPoint(0, Y - (X - s.end.x()));
                out.end = QPoint(X, Y - (X - s.start.x()));
            } else if (m.target == Right) {
                out.start = QPoint(X - s.start.y(), 0);
                out.end = QPoint(X - s.end.y(), Y);
            } else {
                out.start = QPoint(0, s.end.x());
                out.end = QPoint(X, s.start.x());
            }
            break;
        case MaskTurn::RotateLeft:
            if (m.target == Left) {
                out.start = QPoint(s.end.y(), 0);
                out.end = QPoint(s.start.y(), Y);
            } else if (m.target == Top) {
                out.start = QPoint(0, X - s.start.x());
                out.end = QPoint(X, X - s.end.x());
            } else if (m.target == Right) {
                out.start = QPoint(X - (Y - s.end.y()), 0);
                out.end = QPoint(X - (Y - s.start.y()), Y);
            } else {
                out.start = QPoint(0, Y - s.start.x());
                out.end = QPoint(X, Y - s.end.x());
            }
            break;
        case MaskTurn::FlipHori:
            if (m.target == Left || m.target == Right) {
                out.start = QPoint(X - s.start.x(), 0);
                out.end = QPoint(X - s.end.x(), Y);
            } else {
                // The side mirrors onto itself: heights stay and the two ends swap.
                out.start = QPoint(0, s.end.y());
                out.end = QPoint(X, s.start.y());
            }
            break;
        case MaskTurn::FlipVert:
            if (m.target == Top || m.target == Bottom) {
                out.start = QPoint(0, Y - s.start.y());
                out.end = QPoint(X, Y - s.end.y());
            } else {
                out.start = QPoint(s.end.x(), 0);
                out.end = QPoint(s.start.x(), Y);
            }
            break;
        }
        contents[m.target] = out;
        changed << m.target;
    }
    return changed;
}
