/*
 * Does the arithmetic behind the hand corrections and keeps no state between calls. Corner and
 * node moves share one clamped step and differ only in the limits they pass to it. List texts are
 * built and parsed with the row first, and label positions become picture coordinates of the kind
 * the corner hit test takes. The remap goes through the projectors in order and stops at the first
 * that fails.
 */
#include "calibration/FineTuning.h"

#include <algorithm>
#include <cmath>

namespace FineTuning {

namespace {

// Only the axis of the direction changes, and it is clamped on the side the move heads for: with
// maxY 1079, a point at y 1075 moved down by 10 stops at 1079.
cv::Point2f moved(cv::Point2f p, Direction direction, float step, float maxX, float maxY)
{
    switch (direction) {
    case Up:
        p.y = std::max(0.f, p.y - step);
        break;
    case Down:
        p.y = std::min(maxY, p.y + step);
        break;
    case Left:
        p.x = std::max(0.f, p.x - step);
        break;
    case Right:
        p.x = std::min(maxX, p.x + step);
        break;
    }
    return p;
}

} // namespace

cv::Point2f moveCorner(cv::Point2f corner, Direction direction, float step)
{
    return moved(corner, direction, step, PictureWidth - 1, PictureHeight - 1);
}

cv::Point2f moveNode(cv::Point2f node, Direction direction, float step)
{
    return moved(node, direction, step, PanelWidth - 1, PanelHeight - 1);
}

cv::Point2f nodeOffset(cv::Point2f node, cv::Point2f reference)
{
    // The offset is a fraction of the full panel size: on a 1920 wide panel, 19.2 pixels right of
    // the reference is 0.01.
    return cv::Point2f((node.x - reference.x) / float(PanelWidth), (node.y - reference.y) / float(PanelHeight));
}

QStringList nodeEntries()
{
    QStringList entries{QStringLiteral("None")};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            entries << QStringLiteral("( %1,%2) ").arg(r).arg(c);
    return entries;
}

bool parseNodeEntry(const QString &text, int *row, int *column)
{
    QString s = text;
    // An entry "( 3,4) " is left as " 3,4 ", whose two parts trim to 3 and 4; "None" has no comma
    // and is refused by the count of parts.
    s.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const QStringList parts = s.split(QLatin1Char(','));
    if (parts.size() != 2)
        return false;
    bool okRow = false;
    bool okColumn = false;
    const int r = parts.at(0).trimmed().toInt(&okRow);
    const int c = parts.at(1).trimmed().toInt(&okColumn);
    if (!okRow || !okColumn || r < 0 || r > 8 || c < 0 || c > 8)
        return false;
    *row = r;
    *column = c;
    return true;
}

cv::Point2f labelToPicture(QSize label, QSize picture, QPoint position)
{
    const double W = label.width();
    const double H = label.height();
    const double C = picture.width();
    const double R = picture.height();
    if (W <= 0 || H <= 0 || C <= 0 || R <= 0)
        return cv::Point2f(0, 0);
    const double mx = position.x();
    const double my = position.y();
    const double fitH = W * R / C; // picture height when it fills the width
    const double fitW = H * C / R; // picture width when it fills the height
    double x = 0;
    double y = 0;
    // A 960 x 600 label and a 1920 x 1080 picture give fitH 540 and fitW about 1067; -106 is less
    // than 60, so the width is filled and 30 blank rows stay above and below.
    if (std::trunc(W - fitW) < std::trunc(H - fitH)) {
        x = (mx - W / 2) * C / W + C / 2;
        y = (R / fitH) * (my - (H - fitH) / 2 - fitH / 2) + R / 2;
        // In that example a click at y 10, in the blank band, computes to -40 and is held at 0.
        y = std::clamp(y, 0.0, R - 1);
    } else {
        x = (C / fitW) * (mx - (W - fitW) / 2 - fitW / 2) + C / 2;
        x = std::clamp(x, 0.0, C - 1);
        y = R / 2 + (R / H) * (my - H / 2);
    }
    return cv::Point2f(float(x), float(y));
}

bool hitCorner(const QList<QList<cv::Point2f>> &corners, cv::Point2f point, int *row, int *column)
{
    bool hit = false;
    for (int r = 0; r < corners.size(); ++r) {
        for (int c = 0; c < corners.at(r).size(); ++c) {
            const cv::Point2f &corner = corners.at(r).at(c);
            if (point.x >= corner.x - 15 && point.x <= corner.x + 15 && point.y >= corner.y - 15
                && point.y <= corner.y + 15) {
                *row = r;
                *column = c;
                hit = true;
            }
        }
    }
    return hit;
}

Remap remapProjectors(const QList<Detection::PointMap> &cameraGrids, const QList<Detection::PointMap> &panelGrids,
                      const QList<Detection::PointMap> &targets, int count, const Detection::PointMap &reference)
{
    Remap r;
    for (int i = 0; i < count; ++i) {
        if (i >= cameraGrids.size() || i >= panelGrids.size() || i >= targets.size()) {
            r.failed = i;
            return r;
        }
        const Detection::AreaMapping m =
            Detection::mapAreaToProjector(cameraGrids.at(i), panelGrids.at(i), targets.at(i), reference);
        if (!m.ok) {
            r.failed = i;
            return r;
        }
        r.mapping.projectorNodes << m.panelNodes;
        r.mapping.offsets << m.offsets;
        r.mapping.cells << m.cells;
    }
    r.ok = true;
    return r;
}

} // namespace FineTuning
