#include "maskscene/MaskOutline.h"

#include "masking/MaskUtils.h"

void MaskOutline::reset()
{
    mPolygon.resize(0);
    mTop = mRight = mBottom = mLeft = {-1, -1};
}

std::pair<int, int> MaskOutline::sideRange(int side) const
{
    switch (side) {
    case Masking::Left: return mLeft;
    case Masking::Top: return mTop;
    case Masking::Right: return mRight;
    case Masking::Bottom: return mBottom;
    default: return {-1, -1};
    }
}

MaskOutline buildMaskOutline(const OutlineSide sides[4], const OutlineCrossing crossings[4], const QSize &panel)
{
    const OutlineSide &left = sides[Masking::Left];
    const OutlineSide &top = sides[Masking::Top];
    const OutlineSide &right = sides[Masking::Right];
    const OutlineSide &bottom = sides[Masking::Bottom];
    const OutlineCrossing &tl = crossings[0];
    const OutlineCrossing &tr = crossings[1];
    const OutlineCrossing &bl = crossings[2];
    const OutlineCrossing &br = crossings[3];
    const QPoint cornerTL(0, 0), cornerTR(panel.width() - 1, 0), cornerBL(0, panel.height() - 1),
        cornerBR(panel.width() - 1, panel.height() - 1);

    auto rounded = [](const QPointF &p) { return QPoint(qRound(p.x()), qRound(p.y())); };
    QPolygon poly;
    auto sample = [&](const OutlineSide &side, int k) {
        QPoint p = rounded(side.samples[k]);
        poly << clampToPanel(p, panel);
    };

    MaskOutline out;
    // Top, left to right.
    if (top.enabled) {
        poly << rounded(tl.point);
        for (int k = tl.a + 1; k <= tr.b && k < top.samples.size(); ++k)
            sample(top, k);
        poly << rounded(tr.point);
    } else {
        poly << (left.enabled ? left.start : cornerTL) << (right.enabled ? right.start : cornerTR);
    }
    out.setTopRange(0, poly.size() - 1);
    // Right, top to bottom.
    int first = poly.size();
    if (right.enabled) {
        poly << rounded(tr.point);
        for (int k = tr.a + 1; k <= br.a && k < right.samples.size(); ++k)
            sample(right, k);
        poly << rounded(br.point);
    } else {
        poly << (top.enabled ? top.end : cornerTR) << (bottom.enabled ? bottom.end : cornerBR);
    }
    out.setRightRange(first, poly.size() - 1);
    // Bottom, right to left.
    first = poly.size();
    if (bottom.enabled) {
        poly << rounded(br.point);
        for (int k = br.b; k > bl.a; --k)
            if (k >= 0 && k < bottom.samples.size())
                sample(bottom, k);
        poly << rounded(bl.point);
    } else {
        poly << (right.enabled ? right.end : cornerBR) << (left.enabled ? left.end : cornerBL);
    }
    out.setBottomRange(first, poly.size() - 1);
    // Left, bottom to top.
    first = poly.size();
    if (left.enabled) {
        poly << rounded(bl.point);
        for (int k = bl.b; k > tl.b; --k)
            if (k >= 0 && k < left.samples.size())
                sample(left, k);
        poly << rounded(tl.point);
    } else {
        poly << (bottom.enabled ? bottom.start : cornerBL) << (top.enabled ? top.start : cornerTL);
    }
    out.setLeftRange(first, poly.size() - 1);
    out.setPolygon(poly);
    return out;
}
