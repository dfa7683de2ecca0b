#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <opencv2/core.hpp>

#include <vector>

// What the calibration's live camera view draws over a camera frame. The
// panel fills it from its state for every frame.
struct CameraOverlays
{
    // Black-and-white threshold picture instead of the camera picture. An odd
    // method code (colour) uses colourThreshold on all three channels, any
    // other code geometryThreshold on green and red only.
    bool showThreshold = false;
    int method = 0;
    int colourThreshold = 150;
    int geometryThreshold = 200;

    // Detected map points of the current projector: green dots.
    bool showMap = false;
    std::vector<std::vector<cv::Point2f>> mapRows;

    // Screen regions of the projectors with their labels and mean colours.
    bool showRegions = false;
    QList<std::vector<cv::Point>> regions;
    QStringList regionLabels;

    // The region of interest (four corners), drawn on the set-up pages.
    std::vector<cv::Point> roi;
    bool roiPage = false;

    // The target rectangle of a result: [top left, top right], [bottom left,
    // bottom right]; the highlighted corner is (row, column).
    bool showWall = false;
    cv::Point2f wall[2][2];
    bool highlightCorner = false;
    int cornerRow = 99;
    int cornerColumn = 99;
};

namespace CameraFrameView {

// The view's picture size.
constexpr int ViewWidth = 960;
constexpr int ViewHeight = 540;

// Draws the overlays into `frame` (8-bit BGR, changed in place). Region
// windows are clipped to the frame; an empty frame is left as it is.
void drawOverlays(cv::Mat &frame, const CameraOverlays &overlays);

// The mean colour of the 200 x 200 window around the centre of a region,
// clipped to the frame, as (B, G, R); false when nothing of it is inside.
bool regionMean(const cv::Mat &frame, const std::vector<cv::Point> &corners, cv::Vec3i *mean, cv::Point *centre);

// The picture shown in a view label of size `label`: the frame scaled into
// it without distortion on the background picture, then delivered at 960 x
// 540. A null image for an empty frame.
QImage compose(const cv::Mat &frame, QSize label, const cv::Mat &background);

// The view's background picture (the compiled-in "CamBase.png", BGR).
const cv::Mat &background();

// A BGR frame as an RGB image (deep copy).
QImage toImage(const cv::Mat &bgr);

} // namespace CameraFrameView
