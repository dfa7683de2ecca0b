#pragma once

// The closed outline, in panel pixels, that a mask's four edges and their
// cross points enclose, with the range of polygon indexes each side gives.
// The masked image fills it; the node lines and the warp alignment view read
// it. buildMaskOutline is pure: the scene hands it the sides and crossings.

#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <QSize>
#include <utility>

#include "masking/MaskingTypes.h"

class MaskOutline
{
public:
    MaskOutline() = default;

    void reset();
    void setPolygon(const QPolygon &polygon) { mPolygon = polygon; }
    const QPolygon &polygon() const { return mPolygon; }

    void setTopRange(int first, int last) { mTop = {first, last}; }
    void setRightRange(int first, int last) { mRight = {first, last}; }
    void setBottomRange(int first, int last) { mBottom = {first, last}; }
    void setLeftRange(int first, int last) { mLeft = {first, last}; }
    // (first, last) polygon index of a side; (-1, -1) while unset or for a
    // value outside the four sides.
    std::pair<int, int> sideRange(int side) const;

private:
    QPolygon mPolygon;
    std::pair<int, int> mTop{-1, -1};
    std::pair<int, int> mRight{-1, -1};
    std::pair<int, int> mBottom{-1, -1};
    std::pair<int, int> mLeft{-1, -1};
};

// One side as the outline needs it.
struct OutlineSide
{
    bool enabled = true;
    QPoint start;
    QPoint end;
    QPolygonF samples; // the edge's sample polygon, start to end
};

// One corner crossing: the point and the sample segment it lies on along its
// first edge (a) and its second edge (b).
struct OutlineCrossing
{
    QPointF point;
    int a = 0;
    int b = 0;
};

// sides by Masking::EdgeType (left, top, right, bottom); crossings in the
// order top-left (top, left), top-right (right, top), bottom-left (bottom,
// left), bottom-right (right, bottom). A disabled side is replaced by its
// neighbours' markers, or by the panel corners (0, 0) to (W - 1, H - 1).
// Samples are rounded and clamped into the panel, crossings rounded only.
MaskOutline buildMaskOutline(const OutlineSide sides[4], const OutlineCrossing crossings[4], const QSize &panel);
