/*
 * Estimates how far a projector's picture runs out of the camera frame. Detected dots are paired
 * with their nominal panel nodes, a homography is fitted to the pairs, and the panel's four
 * corners are carried through it into camera pixels. That outline gives the overshoot per side
 * and, by intersection with the frame, the share of area lost. An early return leaves known false,
 * so callers must check it before reading the other fields as a measurement.
 */
#include "CameraCoverage.h"
#include "FeatureMaps.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Detection {

CameraCoverage cameraCoverage(const PointMap &verificationMap, cv::Size frame, cv::Size panel, double tolerance)
{
    CameraCoverage out;
    if (frame.width <= 0 || frame.height <= 0 || panel.width <= 0 || panel.height <= 0)
        return out;
    const PointMap grid = projectorNodeGrid();
    std::vector<cv::Point2f> panelPoints;
    std::vector<cv::Point2f> cameraPoints;
    for (int r = 0; r < verificationMap.size(); ++r) {
        for (int c = 0; c < verificationMap.at(r).size(); ++c) {
            const cv::Point2f camera = verificationMap.at(r).at(c);
            const cv::Point2f node = nodeAt(grid, 2 * r, 2 * c);
            if (isEmptyNode(camera) || isEmptyNode(node))
                continue;
            panelPoints.push_back(node);
            cameraPoints.push_back(camera);
        }
    }
    // A homography needs four points; a few more keep one stray dot from
    // deciding it.
    if (panelPoints.size() < 12)
        return out;
    cv::Mat h;
    try {
        // The points go from panel to camera, so the RANSAC limit of 3.0 is in camera pixels; dots
        // farther off the fit do not shape it.
        h = cv::findHomography(panelPoints, cameraPoints, cv::RANSAC, 3.0);
    } catch (const cv::Exception &) {
        return out;
    }
    if (h.empty())
        return out;
    const std::vector<cv::Point2f> corners = {cv::Point2f(0.f, 0.f), cv::Point2f(float(panel.width), 0.f),
                                              cv::Point2f(float(panel.width), float(panel.height)),
                                              cv::Point2f(0.f, float(panel.height))};
    std::vector<cv::Point2f> outline;
    cv::perspectiveTransform(corners, outline, h);
    // A straight outline reaches farthest past the frame at a corner.
    double reach[4] = {0.0, 0.0, 0.0, 0.0}; // past the left, top, right and bottom edges
    for (const cv::Point2f &p : outline) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return out;
        // Starting from 0 keeps corners inside the frame from counting. With a frame width of
        // 1920, a corner at x = -12 reaches 12 past the left, and one at x = 1950 reaches 30 past
        // the right.
        reach[0] = std::max(reach[0], double(-p.x));
        reach[1] = std::max(reach[1], double(-p.y));
        reach[2] = std::max(reach[2], double(p.x) - frame.width);
        reach[3] = std::max(reach[3], double(p.y) - frame.height);
    }
    out.known = true;
    const int bits[4] = {CameraCoverage::Left, CameraCoverage::Top, CameraCoverage::Right, CameraCoverage::Bottom};
    for (int k = 0; k < 4; ++k) {
        // The strict comparison lets the earlier side win a tie, in the order left, top, right,
        // bottom. The tolerance limits only the side bits, not pixels.
        if (reach[k] > out.pixels) {
            out.pixels = reach[k];
            out.farthest = CameraCoverage::Side(bits[k]);
        }
        if (reach[k] > tolerance)
            out.sides |= bits[k];
    }
    // Both polygons go round the same way for their intersection.
    const double signedArea = cv::contourArea(outline, true);
    if (signedArea > 0.0)
        std::reverse(outline.begin(), outline.end());
    const double area = std::abs(signedArea);
    // An outline wholly inside the frame keeps a share of 0 without an intersection.
    if (area > 0.0 && out.pixels > 0.0) {
        std::vector<cv::Point2f> picture = {cv::Point2f(0.f, 0.f), cv::Point2f(float(frame.width), 0.f),
                                            cv::Point2f(float(frame.width), float(frame.height)),
                                            cv::Point2f(0.f, float(frame.height))};
        if (cv::contourArea(picture, true) > 0.0)
            std::reverse(picture.begin(), picture.end());
        std::vector<cv::Point2f> seen;
        double inside = 0.0;
        try {
            inside = cv::intersectConvexConvex(outline, picture, seen, true);
        } catch (const cv::Exception &) {
            // A failed intersection counts the whole outline as seen, which makes the share 0.
            inside = area;
        }
        // An outline of 1000000 square pixels with 900000 inside gives 0.1; the clamp absorbs
        // rounding.
        out.share = std::clamp(1.0 - std::max(0.0, inside) / area, 0.0, 1.0);
    }
    return out;
}

} // namespace Detection
