#pragma once

// The first detection stages on one camera frame: the dot mask, the 3 x 3
// judgement that learns the detection parameters from the identification
// grid, the circles of the verification grid and the circles (with the
// yellow judge dot) of the collection grids. Pure functions of the frame,
// the mask and the parameters; the panel logs, retries and shows.

#include "DetectionTypes.h"

#include <QList>

#include <opencv2/core.hpp>

#include <vector>

namespace Detection {

// The centre of a dot to a fraction of a pixel: the centroid of the
// thresholded blob around the enclosing circle (centre, radius), each pixel
// weighed by how far its light (the smaller of green and red) lies above the
// blob's faintest. The enclosing circle's centre moves with every pixel the
// threshold adds or takes at the edge; the weighed centre hardly does.
cv::Point2f dotCentre(const cv::Mat &frame, const cv::Mat &mask, const cv::Point2f &centre, float radius);

// Pixels whose green and red are both at least t (white and yellow dots):
// a one-channel 0/255 mask of the BGR frame.
cv::Mat dotMask(const cv::Mat &frame, int t);

// The six judgement parameters, in this order.
enum JudgeParam { JudgeX = 0, JudgeY = 1, ToleranceX = 2, ToleranceY = 3, RadiusThreshold = 4, Slant = 5 };

struct Judgement
{
    bool roiUsed = false;
    int contours = 0;
    int accepted = 0;   // circles larger than the radius threshold
    int rows = 0;       // full rows of three
    bool ok = false;    // exactly three rows of three
    PointMap grid;      // 3 rows of 3 points, each row sorted by x
    QList<double> params; // the six parameters (when ok)
    int yellow = -1;    // display output whose grid the camera sees (when counted)
};

// Judges the identification grid: circles of the mask's outer contours, the
// region of interest `roi` in use when it has four or more corners. cm is
// the "Circle Margin", r the "Radius Threshold" setting. countYellow: every
// projector has its own display output, so the yellow dots tell which.
Judgement judgeIdentificationGrid(const cv::Mat &mask, const cv::Mat &frame, const std::vector<cv::Point> &roi,
                                  double cm, double r, bool countYellow);

struct VerificationCircles
{
    enum Status { Ok, TooFewParams, TooFewContours, TooFewCircles };
    Status status = TooFewParams;
    int contours = 0;
    std::vector<cv::Point2f> circles;
    int judgeIndex = 0;      // circle matched to the judged centre dot
    double judgeRadius = 0.0;
};

// Circles of the verification grid that agree with the judgement `params`;
// r is the "Radius Threshold" setting. The region of interest is used when
// it has exactly four corners. Ok with 90 circles or more. With the camera
// frame the circles' centres are the dots' weighed centres (dotCentre).
VerificationCircles detectFeatureCircles(const cv::Mat &mask, const QList<double> &params, double r,
                                         const std::vector<cv::Point> &roi, const cv::Mat &frame = cv::Mat());

struct CollectionCircles
{
    std::vector<cv::Point2f> circles;
    cv::Point2f judgePoint{0.f, 0.f}; // the most yellow circle, (0, 0) when none
};

// Circles of a collection grid (their weighed centres) and its yellow judge dot.
CollectionCircles filterFeaturesFirst(const cv::Mat &mask, const cv::Mat &frame, const QList<double> &params,
                                      const std::vector<cv::Point> &roi);

} // namespace Detection
