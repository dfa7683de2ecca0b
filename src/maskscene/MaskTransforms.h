#pragma once

// Whole-mask quarter turns and mirrors of the four edges, pure: each receiving
// side takes the transformed content of its source side. Markers keep their
// distance from the border they come from (pinned and clamped by the
// receiving side); control points and tangents are scaled by the panel's
// aspect r = W / H on a turn and mirrored on a flip. Bitmaps do not turn.

#include <QList>
#include <QPoint>
#include <QSize>

#include "masking/MaskingTypes.h"

struct EdgeContent
{
    QPoint start;
    QPoint end;
    int lineType = Masking::Linear;
    QList<QPoint> points;
    QList<TangentPair> tangents;
};

enum class MaskTurn { RotateRight, RotateLeft, FlipHori, FlipVert };

// contents and editable by Masking::EdgeType. A side that is not editable
// (disabled or locked) keeps its content, and its source's content is
// dropped. Returns which sides received new content. Markers come back as
// computed; the caller pins them with the receiving edge's setStart/setEnd.
QList<int> turnMask(EdgeContent contents[4], const bool editable[4], const QSize &panel, MaskTurn turn);
