#pragma once

// Shared shapes of the pattern detection: maps are rows of camera or panel
// points, row 0 first; the point (0, 0) marks a node that holds no point.

#include <QList>

#include <opencv2/core/types.hpp>

namespace Detection {

using PointRow = QList<cv::Point2f>;
using PointMap = QList<PointRow>;

inline bool isEmptyNode(const cv::Point2f &p) { return p.x == 0.f && p.y == 0.f; }

// The node (r, c) of a map; (0, 0) outside it.
inline cv::Point2f nodeAt(const PointMap &map, int r, int c)
{
    if (r < 0 || r >= map.size() || c < 0 || c >= map.at(r).size())
        return cv::Point2f(0.f, 0.f);
    return map.at(r).at(c);
}

} // namespace Detection
