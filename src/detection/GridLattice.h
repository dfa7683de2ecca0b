#pragma once

// Rows and columns of one dot grid, found along the grid's own directions:
// starting at a seed dot, each neighbour is looked for where the dots
// already placed predict it (the camera's rows need not be level: a rotated,
// keystoned or curved grid is followed step by step). The result gives every
// dot it reached its row and column relative to the seed.

#include "DetectionTypes.h"

#include <QHash>
#include <QPair>

#include <vector>

namespace Detection {

// A lattice position (row, column) relative to the seed.
using LatticeIndex = QPair<int, int>;

struct Lattice
{
    QHash<LatticeIndex, int> nodes; // position -> index of its point
    // The camera position of the point at a lattice position; (0, 0) when
    // the position holds none.
    cv::Point2f at(const std::vector<cv::Point2f> &points, int row, int column) const
    {
        const int i = nodes.value(LatticeIndex(row, column), -1);
        return i < 0 ? cv::Point2f(0.f, 0.f) : points[size_t(i)];
    }
};

// Grows the lattice of `points` from `seed`. columnStep and rowStep are the
// camera vectors of one grid step to the next column and to the next row
// near the seed; a neighbour is taken when a point lies within `tolerance`
// (a share of the shorter step) of where the lattice predicts it.
Lattice growLattice(const std::vector<cv::Point2f> &points, int seed, cv::Point2f columnStep, cv::Point2f rowStep,
                    double tolerance = 0.3);

// The camera vectors of one step to the next column (rightwards) and the
// next row (downwards in the camera picture) of a judged 3 x 3 grid (its
// rows in either order, the points of each sorted by x).
QPair<cv::Point2f, cv::Point2f> judgedGridSteps(const PointMap &judgeGrid);

} // namespace Detection
