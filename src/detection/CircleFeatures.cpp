/*
 * Finds the projected dots in a camera picture and turns them into centres and thresholds for
 * later steps. dotMask makes the binary mask, and the three detectors take its outer contours, fit
 * an enclosing circle to each and filter by region and radius. judgeIdentificationGrid derives the
 * parameters from a 3 x 3 grid; the other two read such a list to reject small blobs, and also
 * demand a solid middle. The mask and the frame must cover the same pixels, since positions found
 * in one are read in the other.
 */
#include "CircleFeatures.h"

#include <QPolygon>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace Detection {

namespace {

std::vector<std::vector<cv::Point>> outerContours(const cv::Mat &mask)
{
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(mask.clone(), contours, hierarchy, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE, cv::Point(0, 0));
    return contours;
}

QPolygon toPolygon(const std::vector<cv::Point> &roi)
{
    QPolygon poly;
    for (const cv::Point &p : roi)
        poly << QPoint(p.x, p.y);
    return poly;
}

// Reads outside the mask count as unset, so a circle with a probe beyond the picture's border
// fails the solid test.
int maskAt(const cv::Mat &mask, int x, int y)
{
    if (x < 0 || y < 0 || x >= mask.cols || y >= mask.rows)
        return 0;
    return mask.at<uchar>(y, x);
}

// A circle is solid when the mask is set at four probes at distance h from
// its centre, up, down, right and left.
bool solidAround(const cv::Mat &mask, const cv::Point2f &centre, double h)
{
    const int cx = int(centre.x);
    const int cy = int(centre.y);
    const int sum = maskAt(mask, cx, int(centre.y + h)) + maskAt(mask, cx, int(centre.y - h))
                    + maskAt(mask, int(centre.x + h), cy) + maskAt(mask, int(centre.x - h), cy);
    return sum == 4 * 255;
}

// The gap between the green and blue channels of a BGR pixel: pure yellow (0, 255, 255) gives 255,
// while white or grey gives 0.
int yellowness(const cv::Mat &frame, int x, int y)
{
    if (x < 0 || y < 0 || x >= frame.cols || y >= frame.rows)
        return 0;
    const cv::Vec3b px = frame.at<cv::Vec3b>(y, x);
    return std::abs(int(px[1]) - int(px[0]));
}

} // namespace

// Refines a centre to the brightness-weighted mean of the mask pixels around it. Unsuitable input,
// such as a frame that is not 8-bit BGR or a mask of another size, returns the centre unchanged.
cv::Point2f dotCentre(const cv::Mat &frame, const cv::Mat &mask, const cv::Point2f &centre, float radius)
{
    if (frame.empty() || frame.type() != CV_8UC3 || mask.size() != frame.size() || !(radius > 0.f))
        return centre;
    // The margin of 1.5 pixels takes in rim pixels that the enclosing circle cuts off; the box is
    // then clamped to the picture so that the row pointers stay valid.
    const float reach = radius + 1.5f;
    const int x0 = std::max(0, int(std::floor(centre.x - reach)));
    const int y0 = std::max(0, int(std::floor(centre.y - reach)));
    const int x1 = std::min(frame.cols - 1, int(std::ceil(centre.x + reach)));
    const int y1 = std::min(frame.rows - 1, int(std::ceil(centre.y + reach)));
    // The light the mask thresholds: the smaller of green and red.
    int faintest = 256;
    for (int y = y0; y <= y1; ++y) {
        const cv::Vec3b *px = frame.ptr<cv::Vec3b>(y);
        const uchar *m = mask.ptr<uchar>(y);
        for (int x = x0; x <= x1; ++x) {
            const float dx = x - centre.x, dy = y - centre.y;
            if (m[x] && dx * dx + dy * dy <= reach * reach)
                faintest = std::min(faintest, std::min(int(px[x][1]), int(px[x][2])));
        }
    }
    double sw = 0.0, sx = 0.0, sy = 0.0;
    for (int y = y0; y <= y1; ++y) {
        const cv::Vec3b *px = frame.ptr<cv::Vec3b>(y);
        const uchar *m = mask.ptr<uchar>(y);
        for (int x = x0; x <= x1; ++x) {
            const float dx = x - centre.x, dy = y - centre.y;
            if (!m[x] || dx * dx + dy * dy > reach * reach)
                continue;
            // Subtracting the faintest value leaves rim pixels near the threshold almost no pull:
            // with faintest = 100, a pixel of 180 weighs 80.5 and one of 100 weighs 0.5. The added
            // 0.5 keeps an evenly lit dot from summing to zero, so it gets its plain centroid.
            const double w = std::min(int(px[x][1]), int(px[x][2])) - faintest + 0.5;
            sw += w;
            sx += w * x;
            sy += w * y;
        }
    }
    // The sum stays 0 when no mask pixel lies within reach.
    if (!(sw > 0.0))
        return centre;
    const cv::Point2f weighed(float(sx / sw), float(sy / sw));
    // A centre that left the dot is no better than the enclosing circle's.
    return cv::norm(weighed - centre) <= radius ? weighed : centre;
}

cv::Mat dotMask(const cv::Mat &frame, int t)
{
    cv::Mat mask;
    // Blue is left free and only green and red must reach t, so white and yellow dots both pass.
    // Both bounds are inclusive.
    cv::inRange(frame, cv::Scalar(0, t, t, 0), cv::Scalar(255, 255, 255, 0), mask);
    return mask;
}

Judgement judgeIdentificationGrid(const cv::Mat &mask, const cv::Mat &frame, const std::vector<cv::Point> &roi,
                                  double cm, double r, bool countYellow)
{
    Judgement out;
    const auto contours = outerContours(mask);
    out.contours = int(contours.size());
    out.roiUsed = roi.size() >= 4;
    const QPolygon roiPoly = toPolygon(roi);

    struct Circle { cv::Point2f centre; float radius; };
    std::vector<Circle> kept; // in contour order
    double sum = 0.0;
    for (int i = int(contours.size()) - 1; i >= 0; --i) {
        Circle c;
        cv::minEnclosingCircle(contours[size_t(i)], c.centre, c.radius);
        if (out.roiUsed && !roiPoly.containsPoint(QPoint(int(c.centre.x), int(c.centre.y)), Qt::OddEvenFill))
            continue;
        sum += c.radius;
        kept.push_back(c);
    }
    std::reverse(kept.begin(), kept.end());
    // The divisor counts all contours, including those outside the region. Nine kept circles of
    // radius 20 among 12 contours give 180 / 12 - 3 = 12.
    const double threshold = contours.empty() ? 0.0 : sum / double(contours.size()) - 3.0;

    PointRow group;
    double sr = 0.0;
    int k = 1;
    for (const Circle &c : kept) {
        if (!(c.radius > threshold))
            continue;
        group << c.centre;
        sr += c.radius;
        // Every three accepted circles, in contour order, form a row, and only inside a row are
        // they sorted by x. The grid thus relies on contours arriving row by row. An incomplete
        // last group is dropped, though accepted still counts it.
        if (k % 3 == 0) {
            std::sort(group.begin(), group.end(), [](const cv::Point2f &a, const cv::Point2f &b) { return a.x < b.x; });
            out.grid << group;
            group.clear();
        }
        ++k;
    }
    out.accepted = k - 1;
    out.rows = out.grid.size();
    // The row count is stored before the grid is cleared, so a caller can still see how many rows
    // were found.
    if (out.grid.size() != 3) {
        out.grid.clear();
        return out;
    }
    const PointMap &g = out.grid;
    double sx = 0.0;
    double sy = 0.0;
    // Each sum takes four gaps between neighbours: the horizontal ones of the upper two rows and
    // the vertical ones of the left two columns.
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            sx += std::abs(g[row][col].x - g[row][col + 1].x);
            sy += std::abs(g[row][col].y - g[row + 1][col].y);
        }
    }
    if (countYellow) {
        int diffs[9];
        double total = 0.0;
        for (int i = 0; i < 9; ++i) {
            const cv::Point2f &p = g[i / 3][i % 3];
            diffs[i] = yellowness(frame, int(p.x), int(p.y));
            total += diffs[i];
        }
        const double mean = total / 9.0;
        // Counts the dots yellower than the average, less one. One dot at 90 among eight at 0 has
        // a mean of 10 and gives 0; three at 90 have a mean of 30 and give 2; nine equal dots give
        // -1.
        out.yellow = -1 + int(std::count_if(std::begin(diffs), std::end(diffs), [mean](int d) { return d > mean; }));
    }
    // Dividing by 40 averages four gaps and scales by tenths: gaps of 100 with cm = 2 give 8 * 400
    // / 40 = 80. Likewise, nine radii of 20 with r = 4 give 6 * 180 / 90 = 12.
    out.params = {g[1][1].x, g[1][1].y, (10.0 - cm) * sx / 40.0, (10.0 - cm) * sy / 40.0, (10.0 - r) * sr / 90.0,
                  double(g[0][1].x - g[1][1].x)};
    out.ok = true;
    return out;
}

VerificationCircles detectFeatureCircles(const cv::Mat &mask, const QList<double> &params, double r,
                                         const std::vector<cv::Point> &roi, const cv::Mat &frame)
{
    VerificationCircles out;
    // operator[] on the list does not check its range, so a short list is refused before the
    // values are read.
    if (params.size() <= 4) {
        out.status = VerificationCircles::TooFewParams;
        return out;
    }
    const auto contours = outerContours(mask);
    out.contours = int(contours.size());
    if (contours.size() < 30) {
        out.status = VerificationCircles::TooFewContours;
        return out;
    }
    // The region applies only with exactly four corners; otherwise the whole mask is searched.
    const bool roiUsed = roi.size() == 4;
    const QPolygon roiPoly = toPolygon(roi);
    const double d0 = params[JudgeX];
    const double d1 = params[JudgeY];
    const double d4 = params[RadiusThreshold];
    for (int i = int(contours.size()) - 1; i >= 0; --i) {
        cv::Point2f centre;
        float radius = 0.f;
        cv::minEnclosingCircle(contours[size_t(i)], centre, radius);
        if (roiUsed && !roiPoly.containsPoint(QPoint(int(centre.x), int(centre.y)), Qt::OddEvenFill))
            continue;
        if (!(radius > d4))
            continue;
        // The probe distance shrinks as r grows: radius 20 with r = 4 probes 10 pixels from the
        // centre.
        if (!solidAround(mask, centre, (9.0 - r) * radius / 10.0))
            continue;
        // The judge dot is the one inside an open square of half-width d4 around the expected
        // position; if several fit, the last one wins. The index is the slot the circle is about
        // to take, so this must run before push_back.
        if (d0 - d4 < centre.x && centre.x < d0 + d4 && d1 - d4 < centre.y && centre.y < d1 + d4) {
            out.judgeIndex = int(out.circles.size());
            out.judgeRadius = radius;
        }
        out.circles.push_back(frame.empty() ? centre : dotCentre(frame, mask, centre, radius));
    }
    out.status = out.circles.size() >= 90 ? VerificationCircles::Ok : VerificationCircles::TooFewCircles;
    return out;
}

CollectionCircles filterFeaturesFirst(const cv::Mat &mask, const cv::Mat &frame, const QList<double> &params,
                                      const std::vector<cv::Point> &roi)
{
    CollectionCircles out;
    const auto contours = outerContours(mask);
    const bool roiUsed = roi.size() == 4;
    const QPolygon roiPoly = toPolygon(roi);
    // value() gives 0 when the list is too short, and the radius test then passes any circle with
    // a positive radius.
    const double d = params.value(RadiusThreshold);
    int best = 0;
    for (int i = int(contours.size()) - 1; i >= 0; --i) {
        cv::Point2f centre;
        float radius = 0.f;
        cv::minEnclosingCircle(contours[size_t(i)], centre, radius);
        const int cx = int(centre.x);
        const int cy = int(centre.y);
        if (roiUsed && !roiPoly.containsPoint(QPoint(cx, cy), Qt::OddEvenFill))
            continue;
        if (!(radius > d))
            continue;
        // The probes sit at a fixed 0.3 of the radius, so a radius of 20 is tested 6 pixels out.
        if (!solidAround(mask, centre, radius * 3.0 / 10.0))
            continue;
        const cv::Point2f weighed = dotCentre(frame, mask, centre, radius);
        out.circles.push_back(weighed);
        const int diff = yellowness(frame, cx, cy);
        // The strict comparison keeps the first of equally yellow dots. If no dot scores above 0,
        // judgePoint keeps its initial value. Colour is read at the enclosing circle's centre, but
        // the weighed centre is stored, so judgePoint equals an entry of circles.
        if (diff > best) {
            best = diff;
            out.judgePoint = weighed;
        }
    }
    return out;
}

} // namespace Detection
