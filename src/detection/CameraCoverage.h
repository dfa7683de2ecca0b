#pragma once

// How much of a projector's picture the camera sees: the panel's outline
// carried into the camera picture through the homography its detected dots
// fit, against the picture's frame. A projector partly outside the frame is
// measured only where the camera sees it; the rest of its result would be a
// guess.

#include "DetectionTypes.h"

#include <opencv2/core/types.hpp>

namespace Detection {

struct CameraCoverage
{
    enum Side { Left = 1, Top = 2, Right = 4, Bottom = 8 };
    bool known = false;   // enough dots to tell
    double pixels = 0.0;  // how far the outline reaches past the frame, camera pixels (0 inside)
    double share = 0.0;   // the part of the picture's area outside the frame, 0 to 1
    int sides = 0;        // the frame's edges it reaches past by more than the tolerance (Side bits)
    Side farthest = Left; // the edge it reaches farthest past (when it reaches past one)
    // True when some of the picture lies past the frame by more than `tolerance`
    // camera pixels.
    bool outside(double tolerance) const { return known && pixels > tolerance; }
};

// The coverage of a panel of `panel` pixels from its verification map (the
// 13 x 21 temporary map: node (r, c) is the merged grid's node (2r, 2c) of
// projectorNodeGrid(), (0, 0) where no dot was found) in a camera picture of
// `frame`. `tolerance` decides which sides are named.
CameraCoverage cameraCoverage(const PointMap &verificationMap, cv::Size frame, cv::Size panel,
                              double tolerance);

} // namespace Detection
