/*
 * Paints the calibration's marks into a BGR camera frame and fits the result into a fixed-size
 * picture for the view. drawOverlays works in place, layer by layer, so a later layer covers an
 * earlier one; compose scales the frame over a background and converts it through toImage. Both
 * work on 8-bit three-channel frames only: drawOverlays leaves others unchanged, compose gives a
 * null image.
 */
#include "camera/CameraFrameView.h"

#include <QImage>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace CameraFrameView {

namespace {

const cv::Scalar Blue(255, 0, 0);
const cv::Scalar Green(0, 255, 0);
const cv::Scalar Red(0, 0, 255);
const cv::Scalar Magenta(255, 0, 255);
const cv::Scalar Cyan(255, 255, 0);
const cv::Scalar Yellow(0, 255, 255);
const cv::Scalar Black(0, 0, 0);

// A pixel turns white when each channel reaches its lower bound, the bound included. With an even
// method the blue bound is 0, so blue has no say: at a geometry threshold of 200, (B, G, R) = (10,
// 210, 205) is white, while an odd method with a colour threshold of 150 makes it black.
void drawThreshold(cv::Mat &frame, const CameraOverlays &o)
{
    cv::Scalar lower;
    if (o.method % 2 != 0)
        lower = cv::Scalar(o.colourThreshold, o.colourThreshold, o.colourThreshold);
    else
        lower = cv::Scalar(0, o.geometryThreshold, o.geometryThreshold);
    cv::Mat mask;
    cv::inRange(frame, lower, cv::Scalar(255, 255, 255), mask);
    // Back to three channels, which regionMean and the coloured marks drawn later rely on.
    cv::cvtColor(mask, frame, cv::COLOR_GRAY2BGR);
}

void drawRegions(cv::Mat &frame, const CameraOverlays &o)
{
    static const cv::Scalar colours[4] = {Blue, Green, Red, Magenta};
    for (int i = 0; i < o.regions.size(); ++i) {
        const std::vector<cv::Point> &corners = o.regions.at(i);
        // A skipped region still uses up its index, so the others keep their label and colour.
        if (corners.size() != 4)
            continue;
        cv::Vec3i mean;
        cv::Point centre;
        // Measured before this region's own outline and texts go into the frame and change the
        // mean.
        const bool inside = regionMean(frame, corners, &mean, &centre);
        const std::vector<std::vector<cv::Point>> ring{corners};
        cv::polylines(frame, ring, true, colours[i % 4], 6, cv::LINE_8);
        if (i < o.regionLabels.size())
            cv::putText(frame, o.regionLabels.at(i).toStdString(), cv::Point(centre.x - 100, centre.y - 25),
                        cv::FONT_HERSHEY_SIMPLEX, 1.0, Black, 2, cv::LINE_8);
        if (inside) {
            const QString text = QStringLiteral("(%1 ,%2 ,%3)").arg(mean[2]).arg(mean[1]).arg(mean[0]);
            cv::putText(frame, text.toStdString(), cv::Point(centre.x - 100, centre.y + 25),
                        cv::FONT_HERSHEY_SIMPLEX, 1.0, Black, 2, cv::LINE_8);
        }
    }
}

void drawWall(cv::Mat &frame, const CameraOverlays &o)
{
    // Top right, top left, then bottom left, bottom right.
    const int order[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    std::vector<cv::Point> outline;
    // In this order the corners go round the rectangle; taken row by row, the closed outline would
    // cross itself.
    for (const auto &rc : order) {
        const cv::Point2f &c = o.wall[rc[0]][rc[1]];
        const cv::Point p(cvRound(c.x), cvRound(c.y));
        outline.push_back(p);
        const bool chosen = o.highlightCorner && o.cornerRow == rc[0] && o.cornerColumn == rc[1];
        cv::circle(frame, p, 15, chosen ? Yellow : Blue, cv::FILLED, cv::LINE_8);
    }
    cv::polylines(frame, std::vector<std::vector<cv::Point>>{outline}, true, Blue, 6, cv::LINE_8);
}

} // namespace

bool regionMean(const cv::Mat &frame, const std::vector<cv::Point> &corners, cv::Vec3i *mean, cv::Point *centre)
{
    int sx = 0;
    int sy = 0;
    for (const cv::Point &p : corners) {
        sx += p.x;
        sy += p.y;
    }
    const int n = std::max<int>(1, int(corners.size()));
    *centre = cv::Point(sx / n, sy / n);
    // Near an edge the window shrinks: a centre at (50, 300) in a 1920 x 1080 frame leaves 150 x
    // 200 pixels, and the sum is divided by that size, not by 200 x 200.
    const cv::Rect window =
        cv::Rect(centre->x - 100, centre->y - 100, 200, 200) & cv::Rect(0, 0, frame.cols, frame.rows);
    *mean = cv::Vec3i(0, 0, 0);
    if (window.empty() || frame.channels() != 3)
        return false;
    const cv::Scalar sum = cv::sum(frame(window));
    for (int c = 0; c < 3; ++c)
        (*mean)[c] = int(std::trunc(sum[c] / window.width / window.height));
    return true;
}

void drawOverlays(cv::Mat &frame, const CameraOverlays &o)
{
    if (frame.empty() || frame.type() != CV_8UC3)
        return;
    // Must come first: it replaces the whole picture and would wipe out marks already drawn.
    if (o.showThreshold)
        drawThreshold(frame, o);
    if (o.showMap) {
        for (const std::vector<cv::Point2f> &row : o.mapRows)
            for (const cv::Point2f &p : row)
                cv::circle(frame, cv::Point(cvRound(p.x), cvRound(p.y)), 5, Green, cv::FILLED, cv::LINE_8);
    }
    if (o.showRegions)
        drawRegions(frame, o);
    if (o.roi.size() == 4 && o.roiPage)
        cv::polylines(frame, std::vector<std::vector<cv::Point>>{o.roi}, true, Cyan, 2, cv::LINE_8);
    if (o.showWall)
        drawWall(frame, o);
}

QImage toImage(const cv::Mat &bgr)
{
    if (bgr.empty())
        return QImage();
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    // The QImage only borrows the pixels of rgb, which are freed on return, hence the copy.
    return QImage(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888).copy();
}

const cv::Mat &background()
{
    static const cv::Mat picture = [] {
        QImage image(QStringLiteral(":/images/CamBase.png"));
        if (image.isNull())
            return cv::Mat(ViewHeight, ViewWidth, CV_8UC3, cv::Scalar(0, 0, 0));
        image = image.convertToFormat(QImage::Format_RGB888);
        cv::Mat rgb(image.height(), image.width(), CV_8UC3, const_cast<uchar *>(image.constBits()),
                    size_t(image.bytesPerLine()));
        cv::Mat bgr;
        cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
        return bgr;
    }();
    return picture;
}

QImage compose(const cv::Mat &frame, QSize label, const cv::Mat &back)
{
    if (frame.empty() || frame.type() != CV_8UC3)
        return QImage();
    const int W = label.width() > 0 ? label.width() : ViewWidth;
    const int H = label.height() > 0 ? label.height() : ViewHeight;
    const int cols = frame.cols;
    const int rows = frame.rows;
    const int fitH = int(std::trunc(double(W) * rows / cols));
    const int fitW = int(std::trunc(double(cols) * H / rows));
    const int dx = W - fitW;
    const int dy = H - fitH;

    cv::Mat canvas;
    if (back.empty())
        canvas = cv::Mat(H, W, CV_8UC3, cv::Scalar(0, 0, 0));
    else
        cv::resize(back, canvas, cv::Size(W, H), 0, 0, cv::INTER_LINEAR);

    cv::Mat scaled;
    cv::Rect target;
    // The smaller slack picks the side that fills the canvas. On 960 x 540, a 1920 x 800 frame
    // gives fitH 400, fitW 1296, dx -336 and dy 140: full width, starting at y 70. A 640 x 480
    // frame gives 720 for both, dx 240 and dy -180: full height, starting at x 120.
    if (dx < dy) {
        if (fitH > 0)
            cv::resize(frame, scaled, cv::Size(W, fitH), 0, 0, cv::INTER_LINEAR);
        const int y0 = std::max(0, int(std::trunc(H * 0.5 - fitH / 2)));
        target = cv::Rect(0, y0, W, std::min(fitH, H));
    } else {
        if (fitW > 0)
            cv::resize(frame, scaled, cv::Size(fitW, H), 0, 0, cv::INTER_LINEAR);
        const int x0 = std::max(0, int(std::trunc(W * 0.5 - fitW / 2)));
        target = cv::Rect(x0, 0, std::min(fitW, W), H);
    }
    target &= cv::Rect(0, 0, W, H);
    // Source and target must have the same size, or copyTo would allocate a new matrix and leave
    // the canvas untouched. A frame so narrow or flat that its fitted side is 0 leaves only the
    // background.
    if (!scaled.empty() && !target.empty())
        scaled(cv::Rect(0, 0, target.width, target.height)).copyTo(canvas(target));

    // The proportions are right at the label's size; for a label that is not 16:9 this last step
    // stretches them.
    return toImage(canvas).scaled(ViewWidth, ViewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace CameraFrameView
