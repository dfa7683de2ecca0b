/*
 * Draws the calibration pictures into a fresh black BGR image, which createTestPattern fills
 * according to the pattern kind. The four large grids share one routine and differ only in how far
 * their dots start from the picture's centre; one dot is then painted over in yellow. The blend
 * guide takes two steps: readBlendGuide first reduces the projectors' limits to one number per
 * side, and drawBlendGuide later turns these numbers into lines.
 */
#include "TestPatterns.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Detection {

namespace {

// The channels run blue, green, red, so (0, 255, 255) is yellow and (0, 0, 255) is red.
const cv::Scalar White(255, 255, 255, 0);
const cv::Scalar Yellow(0, 255, 255, 0);
const cv::Scalar Red(0, 0, 255, 0);
const cv::Scalar Green(0, 255, 0, 0);

void dot(cv::Mat &img, int x, int y, const cv::Scalar &colour)
{
    cv::circle(img, cv::Point(x, y), DotRadius, colour, -1, cv::LINE_8, 0);
}

void line(cv::Mat &img, cv::Point a, cv::Point b, const cv::Scalar &colour)
{
    cv::line(img, a, b, colour, 1, cv::LINE_8, 0);
}

// Dot pairs grow outwards from the centre; a pair is drawn only while both
// of its dots lie inside the picture.
void drawLargeGrid(cv::Mat &img, int ox, int oy)
{
    // In a 1920 x 1200 picture without offset, k runs to 10 and j to 6, giving 21 columns and 13
    // rows; with both offsets it is 20 columns and 12 rows. Interleaved, these make the 41 x 25
    // nodes of the merged grid.
    const int cx = img.cols / 2;
    const int cy = img.rows / 2;
    for (int j = 0; j < 20; ++j) {
        const int yd = cy + oy + GridStepY * j;
        const int yu = cy - oy - GridStepY * j;
        // Only the dots' centres are tested. Both rows of a pair must fit, so the grid stays
        // symmetric about the centre.
        if (!(yd < img.rows && yu > 0))
            continue;
        for (int k = 0; k < 20; ++k) {
            const int xr = cx + ox + GridStepX * k;
            const int xl = cx - ox - GridStepX * k;
            if (!(xr < img.cols && xl > 0))
                continue;
            dot(img, xr, yd, White);
            dot(img, xl, yd, White);
            dot(img, xr, yu, White);
            dot(img, xl, yu, White);
        }
    }
}

void drawBlendGuide(cv::Mat &img, const BlendGuide &guide)
{
    const int w = img.cols;
    const int h = img.rows;
    // The loop below starts at k = 1 and so draws no line at the left or top border; these lines
    // supply them.
    line(img, {0, 0}, {0, h - 1}, White);
    line(img, {1, 0}, {1, h - 1}, White);
    line(img, {0, 0}, {w - 1, 0}, White);
    // Whole-number division: a width of 1920 gives steps of 96 and a last line at 1919, while a
    // width that is no multiple of 20 leaves the last line short of the border.
    const int sx = w / 20;
    const int sy = h / 20;
    for (int k = 1; k <= 20; ++k) {
        line(img, {k * sx - 1, 0}, {k * sx - 1, h - 1}, White);
        line(img, {0, k * sy - 1}, {w - 1, k * sy - 1}, White);
    }
    if (guide.methodCode == MethodStacking) {
        cv::circle(img, cv::Point(960, 600), DotRadius, Red, -1, cv::LINE_8, 0);
        return;
    }
    if (guide.methodCode != MethodScreenAlignment)
        return;
    const int cx = w / 2;
    const int cy = h / 2;
    // Two lines side by side, at cx - 1 and cx, straddle the middle of a picture of even width.
    line(img, {cx, 0}, {cx, h - 1}, Red);
    line(img, {cx - 1, 0}, {cx - 1, h - 1}, Red);
    line(img, {0, cy}, {w - 1, cy}, Red);
    line(img, {0, cy - 1}, {w - 1, cy - 1}, Red);
    // A limit is the number of pixels from the border up to and including the line: with 100 and a
    // width of 1920, the left line is column 99 and the right one column 1820. A limit of 0 gives
    // column -1 or 1920, which OpenCV clips away.
    line(img, {w - guide.right, 0}, {w - guide.right, h - 1}, Green);
    line(img, {0, guide.top - 1}, {w - 1, guide.top - 1}, Green);
    line(img, {guide.left - 1, 0}, {guide.left - 1, h - 1}, Green);
    line(img, {0, h - guide.bottom}, {w - 1, h - guide.bottom}, Green);
}

} // namespace

BlendGuide readBlendGuide(int methodCode, const QStringList &addresses,
                          const std::function<QString(const QString &, const QString &)> &maximumOf)
{
    BlendGuide guide;
    guide.methodCode = methodCode;
    // Same order as the function names below; the two arrays are read with one index.
    int *const limits[] = {&guide.top, &guide.left, &guide.right, &guide.bottom};
    const char *const functions[] = {"EdgeBlend WhiteLevelTop", "EdgeBlend WhiteLevelLeft",
                                     "EdgeBlend WhiteLevelRight", "EdgeBlend WhiteLevelBottom"};
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < addresses.size(); ++i) {
            // The first projector sets the limit and later ones can only lower it. Taking the
            // minimum from the start would leave the initial 0 in place.
            const int value = maximumOf ? maximumOf(addresses.at(i), QLatin1String(functions[side])).trimmed().toInt()
                                        : 0;
            *limits[side] = i == 0 ? value : std::min(*limits[side], value);
        }
    }
    return guide;
}

cv::Mat createTestPattern(int width, int height, int kind, int n, const BlendGuide &guide)
{
    cv::Mat img = cv::Mat::zeros(cv::Size(width, height), CV_8UC3);
    const int cx = width / 2;
    const int cy = height / 2;
    switch (kind) {
    case IdentificationGrid:
        // Dots are numbered row by row from the top left, so n = 4 turns the top row and the left
        // dot of the middle row yellow.
        for (int i = 0; i < 9; ++i) {
            const int x = cx + GridStepX * (i % 3 - 1);
            const int y = cy + GridStepY * (i / 3 - 1);
            dot(img, x, y, i < n ? Yellow : White);
        }
        break;
    case VerificationGrid:
        drawLargeGrid(img, 0, 0);
        // The same bounds as in drawLargeGrid, so the yellow dot covers a white one that was drawn
        // and never appears alone.
        if (0 < cy && cy < height && 0 < cx && cx < width)
            dot(img, cx, cy, Yellow);
        break;
    case CollectionGridH:
        drawLargeGrid(img, GridOffsetX, 0);
        if (0 < cy && cy < height && cx + GridOffsetX < width && cx - GridOffsetX > 0)
            dot(img, cx - GridOffsetX, cy, Yellow);
        break;
    case CollectionGridV:
        drawLargeGrid(img, 0, GridOffsetY);
        if (cy + GridOffsetY < height && cy - GridOffsetY > 0 && 0 < cx && cx < width)
            dot(img, cx, cy - GridOffsetY, Yellow);
        break;
    case CollectionGridHV:
        drawLargeGrid(img, GridOffsetX, GridOffsetY);
        // Of the four dots around the centre, the upper left one becomes yellow.
        if (cy + GridOffsetY < height && cy - GridOffsetY > 0 && cx + GridOffsetX < width && cx - GridOffsetX > 0)
            dot(img, cx - GridOffsetX, cy - GridOffsetY, Yellow);
        break;
    case WhiteField:
        // Assigning a scalar to a matrix fills its pixels and keeps its size and type.
        img = cv::Scalar(255, 255, 255, 0);
        break;
    case BlendGuidePattern:
        drawBlendGuide(img, guide);
        break;
    default:
        break; // black
    }
    return img;
}

} // namespace Detection
