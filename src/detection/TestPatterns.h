#pragma once

// The pictures the calibration shows on the projectors' display outputs:
// dot grids the detection finds again in the camera picture, a white field
// and a guide for edge blending. Drawing only; showing them is the panel's.

#include <QString>
#include <QStringList>

#include <opencv2/core.hpp>

#include <functional>

namespace Detection {

// Pattern kinds.
enum PatternKind {
    IdentificationGrid = 0, // 3 x 3 dots, the first n yellow
    VerificationGrid = 1,   // large grid, no offset
    CollectionGridH = 2,    // large grid, half a step to the left
    CollectionGridV = 3,    // large grid, half a step up
    CollectionGridHV = 4,   // both
    WhiteField = 5,
    BlendGuidePattern = 12
};

// Calibration methods as the panel codes them.
enum MethodCode { MethodNone = 0, MethodScreenAlignment = 2, MethodColour = 3, MethodStacking = 4 };

// What the blend guide draws: the method and, for screen alignment, the
// smallest edge-blend white-level limits of the calibrated projectors.
struct BlendGuide
{
    int methodCode = MethodNone;
    int top = 0;
    int left = 0;
    int right = 0;
    int bottom = 0;
};

// The blend guide of `methodCode` for the projectors `addresses`: each
// limit is the smallest maximum any of them allows for its side's edge-blend
// white level. `maximumOf(address, function)` gives the catalogue's maximum
// of a function ("EdgeBlend WhiteLevelTop", ...) for a projector; a text that
// is no number counts as 0 (its line then falls outside the picture), and so
// does a limit without any projector.
BlendGuide readBlendGuide(int methodCode, const QStringList &addresses,
                          const std::function<QString(const QString &address, const QString &function)> &maximumOf);

// Grid geometry of the large patterns, in panel pixels.
constexpr int GridStepX = 93;
constexpr int GridStepY = 95;
constexpr int GridOffsetX = 46;
constexpr int GridOffsetY = 47;
constexpr int DotRadius = 30;

// A new 8-bit BGR picture of width x height holding pattern `kind`; n is the
// number of yellow dots of the identification grid. Unknown kinds are black.
cv::Mat createTestPattern(int width, int height, int kind, int n, const BlendGuide &guide = BlendGuide());

} // namespace Detection
