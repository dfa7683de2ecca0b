#pragma once

// Whether the four partial maps of one projector tell the same story. Each
// pattern's dots lie half a grid step from the other patterns' dots, so
// every node of the merged 25 x 41 grid is predicted by its neighbours of
// the other patterns (the midpoint of two, the mean of four). A pattern
// whose nodes all lie a whole number of its own rows or columns away from
// where the others put them was numbered from the wrong dot: it is moved
// back. Any other disagreement cannot be explained and is refused. Single
// dots off the smooth surface the others describe are dropped.

#include "DetectionTypes.h"

namespace Detection {

// Merged node (r, c) of the four partial maps (kinds 1 to 4, in this
// order): pattern (r % 2) * 2 + (c % 2), its node (r / 2, c / 2).
PointMap mergePartialMaps(const QList<PointMap> &maps);

struct PatternAgreement
{
    enum Status { Agree, Corrected, Disagree };
    Status status = Agree;
    int pattern = 0;     // kind (1 to 4) of the pattern that stood apart; 0 when none could be named
    int rowShift = 0;    // Corrected: its nodes held the dots that many of its rows ...
    int columnShift = 0; // ... and columns further on
    double distance = 0.0; // how far its nodes lay from the others' (camera px, median)
};

// Compares the patterns pair by pair and corrects `maps` (kinds 1 to 4) in
// place when one pattern lies a whole number of rows or columns off.
PatternAgreement agreePatternMaps(QList<PointMap> &maps);

// Empties the nodes of a merged grid that lie off the surface their
// neighbours describe (more than `tolerance` camera pixels from every
// prediction they have, worst first); returns how many were emptied, or -1
// when more than `limit` would have to go.
int dropStrayNodes(PointMap &merged, double tolerance, int limit);

// The camera length of one step along a row and along a column of a merged
// grid (medians over its neighbouring nodes); 0 when it has none.
QPair<double, double> mergedStepLengths(const PointMap &merged);

} // namespace Detection
