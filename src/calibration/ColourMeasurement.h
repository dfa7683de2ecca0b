#pragma once

// The colour matching's measurement side, without widgets or sockets: the
// network camera's analysis replies ("region=", "sum=", "points="), the
// statistics of one measurement, the correction step that turns them into one
// changed colour value, the local measurement windows and the square search
// of the region check.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QString>
#include <QStringList>
#include <QVector>

#include <opencv2/core.hpp>

#include <array>
#include <optional>

namespace ColourMeasurement {

// Colour steps of a run, in the order of the test-colour chooser; Finished is
// the step after the last colour.
enum ColorStep { White = 0, Red, Green, Blue, Cyan, Magenta, Yellow, Finished };

// The colour-value table: per projector eight entries of three values (White,
// the six colours, the light-power entry).
using HsgTable = QList<QList<QList<int>>>;

// --- reply framing ----------------------------------------------------------

// Collects the bytes of one analysis reply until its line end ("\n", an
// optional "\r" before it is dropped) and hands back the line. A NUL byte
// ends the text of the line. A reply that grows beyond MaxReplyBytes without
// a line end is dropped (overflowed() tells it once).
class ReplyLineBuffer
{
public:
    static constexpr int MaxReplyBytes = 64 * 1024;

    // Appends bytes; returns the first complete line, if any.
    std::optional<QString> feed(const QByteArray &bytes);
    // The connection closed: the first line of the bytes left, with or
    // without its line end (none when nothing is left).
    std::optional<QString> finish();
    bool overflowed();
    void clear();

private:
    static QString lineText(const QByteArray &line);
    QByteArray mBuffer;
    bool mOverflow = false;
};

// --- reply dispatch ---------------------------------------------------------

struct ControlReply
{
    enum Kind {
        NoKey,   // no "=": nothing to do
        Region,
        Sum,
        Points,
        Foreign  // another keyword: a failed reply
    };
    Kind kind = NoKey;
    QStringList parts; // the text split at every "="
};
ControlReply parseControlReply(const QString &line);

// A field as a number: locale-independent, blanks around it ignored, text
// that is not a number reads as 0.
double fieldNumber(const QString &field);

// --- "region=" --------------------------------------------------------------

struct Region
{
    QPoint centre;
    // Top-right, top-left, bottom-left, bottom-right; a corner slot that got
    // no corner stays (0, 0).
    std::array<QPoint, 4> quad;
};

// Largest corner coordinate taken from the camera (pixels): beyond it the
// reply is refused rather than converted.
constexpr double MaxCameraCoordinate = 1.0e6;

// The region of "region=x0,y0,…,x3,y3" (parts as split by
// parseControlReply); none when the reply is refused (not exactly eight
// numbers, a coordinate that is not finite or beyond MaxCameraCoordinate, or
// corners that do not span a region).
std::optional<Region> parseRegion(const QStringList &parts);

// --- "sum=" and the measurement statistics ----------------------------------

struct Levels
{
    double r = 0;
    double g = 0;
    double b = 0;
    bool measured = true; // false: no window to measure, left out of the statistics
};

// The levels of "sum=r0,g0,b0,…" for regionCount regions (each sum divided by
// 10000); none when the reply is refused: a count other than three per
// region, or a level that is not finite or outside 0 to 255.
std::optional<QVector<Levels>> parseSum(const QStringList &parts, int regionCount);

enum Quantity { QR = 0, QG, QB, QGB, QRB, QRG, QuantityCount };

struct Extremes
{
    double max = 0;
    int maxIndex = 0;
    double min = 0;
    int minIndex = 0;
    double spread() const { return max - min; }
};

struct MeasurementStats
{
    std::array<Extremes, QuantityCount> q;
    const Extremes &operator[](Quantity which) const { return q[which]; }
};

// Maxima and minima of R, G, B, G+B, R+B, R+G over the measured regions. The
// maxima start from 0, the minima from 255 (510 for the sums); a later equal
// value does not replace an earlier one. Indexes are region indexes.
MeasurementStats measurementStats(const QVector<Levels> &levels);

// --- the correction step ----------------------------------------------------

enum class CameraPath { Network, Local };

struct Correction
{
    bool finishStep = false; // the step is done: show the next colour
    int projector = -1;      // otherwise: projector, entry and value index changed
    int entry = 0;
    int valueIndex = 0;
    int value = 0;           // the new value
    char letter = 0;         // 'r' 'g' 'b' 'c' 'm' 'y'
    bool whiteGain = false;  // sent as a white gain (step 0), else as the colour's gain
};

// Lower limit above which the brightest projector is lowered, and upper limit
// below which the dimmest is raised.
constexpr int LowerAbove = 84;
constexpr int RaiseBelow = 100;

// One correction step for step `step` (0 White to 6 Yellow) on the table's
// current values. A projector whose table entry is missing cannot be
// corrected. Steps outside 0..6 finish.
Correction correctionStep(const MeasurementStats &stats, CameraPath path, int step,
                          const HsgTable &table);

// --- local measurement ------------------------------------------------------

// Half the side of a local measurement window (camera pixels).
constexpr int WindowHalfSide = 100;

// The centre of a quad: sums of the corners divided by four, truncated.
QPoint quadCentre(const std::array<QPoint, 4> &quad);

// The measurement window around a centre, clipped to a picture of the given
// size; empty when nothing of it lies inside.
cv::Rect measurementWindow(const QPoint &centre, const cv::Size &picture);

// The mean blue, green and red of each region's window in an 8-bit BGR
// picture; a region whose window is empty is marked not measured.
QVector<Levels> measureRegions(const cv::Mat &bgr, const QList<std::array<QPoint, 4>> &quads);

// --- camera requests --------------------------------------------------------

// "getsum=x0,y0,x1,y1,…" for the region centres.
QString sumRequest(const QList<QPoint> &centres);
// "getregion=<threshold>,255".
QString regionRequest(int threshold);

// --- the region check's square search ---------------------------------------

struct SquareSearch
{
    bool found = false;
    std::array<cv::Point, 4> corners; // top-right, top-left, bottom-left, bottom-right
    int left = 0;                     // larger x of the left corners
    int right = 0;                    // smaller x of the right corners
};

// Smallest area (square camera pixels) of an accepted quadrilateral.
constexpr double MinSquareArea = 1000.0;

// Searches a one-channel 0/255 mask for convex quadrilaterals of more than
// MinSquareArea; with several, each corner keeps the last one written.
SquareSearch findSquares(const cv::Mat &mask);

// The threshold mask of the region check: pixels whose blue, green and red
// are all at least `threshold`.
cv::Mat thresholdMask(const cv::Mat &bgr, int threshold);

// "Data-<n>-Square.png" in the given folder.
QString squareMaskPath(const QString &folder, int regionIndex);

// --- "points=" (3 × 3 circle pattern) ---------------------------------------

struct PointsInput
{
    QPolygon roi;          // used when roiPointCount >= 4
    int roiPointCount = 0;
    double circleMargin = 0;
    double radiusSetting = 0;
};

struct PointsResult
{
    bool refused = false;            // wrong value count: a failed reply
    QList<QList<QPointF>> rows;      // three rows of three when judged
    QList<double> judge;             // the six judgement values, or empty
};

PointsResult parsePoints(const QStringList &parts, const PointsInput &input);

} // namespace ColourMeasurement
