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
    bool measured = true;   // false: no window to measure, left out of the statistics
    bool saturated = false; // pixels of the window at 255: the light is more than the camera shows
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
// maxima start from 0, the minima from above any level (the levels the
// correction weighs are corrected for the camera's fall-off and may pass
// 255); a later equal value does not replace an earlier one. Indexes are
// region indexes.
MeasurementStats measurementStats(const QVector<Levels> &levels);

// A camera level at or above this is no measurement: the camera clipped
// (an 8-bit picture ends at 255, and the noise of a window near it is cut).
constexpr double ClipLevel = 250.0;

// True when a measured region is clipped: a level at or above ClipLevel, or
// saturated pixels in its window.
bool clipped(const QVector<Levels> &levels);

// Whether the levels show colour `step` (0 White to 6 Yellow): in every
// measured region each channel the colour lights is more than halfway from
// the dark reference to the white one, each other channel less than halfway.
// A picture still showing the colour before (late outputs) fails.
bool showsColour(const QVector<Levels> &levels, int step, const QVector<Levels> &white,
                 const QVector<Levels> &dark);

// The projectors' own light: each level less its dark reference, divided by
// the share of the light the camera keeps at that region (1 for none given).
QVector<Levels> projectorLight(const QVector<Levels> &levels, const QVector<Levels> &dark,
                               const QVector<double> &kept);

// How far apart the projectors are in a colour, in percent: the largest
// difference between two measured regions of the quantity step `step`
// weighs (White: the worst of red, green and blue), over the larger of the
// two. 0 with fewer than two regions.
double differencePercent(const QVector<Levels> &light, int step);

// --- the correction step ----------------------------------------------------

enum class CameraPath { Network, Local };

// Lower limit above which the brightest projector is lowered, and upper limit
// below which the dimmest is raised, for a setting whose range is 0 to 200.
constexpr int LowerAbove = 84;
constexpr int RaiseBelow = 100;

// The values the correction may give one setting: from `low` to `high`.
struct KeyWindow
{
    int low = LowerAbove;
    int high = RaiseBelow;
    bool operator==(const KeyWindow &o) const { return low == o.low && high == o.high; }
};

// What kept a difference open: the setting the step corrects and the two
// projectors at the ends of their windows, the brightest at or below its
// window's low end, the dimmest at or above its high end.
struct CorrectionLimit
{
    bool known = false;     // false: a projector had no value for the setting
    int valueIndex = 0;
    char letter = 0;        // 'r' 'g' 'b' of a white gain, else the colour's letter
    bool whiteGain = false;
    int brightest = -1;
    int brightestValue = 0;
    KeyWindow brightestWindow;
    int dimmest = -1;
    int dimmestValue = 0;
    KeyWindow dimmestWindow;
};

struct Correction
{
    bool finishStep = false; // the step is done: show the next colour
    bool limited = false;    // finishing with a difference left that no value in its window can close
    CorrectionLimit limit;   // when limited: the first setting that could not close its difference
    int projector = -1;      // otherwise: projector, entry and value index changed
    int entry = 0;
    int valueIndex = 0;
    int value = 0;           // the new value
    char letter = 0;         // 'r' 'g' 'b' 'c' 'm' 'y'
    bool whiteGain = false;  // sent as a white gain (step 0), else as the colour's gain
};

// The window of a setting from its catalogue range: from the middle of the
// range (never brighter than the projector's neutral) down by 8 % of the
// span (0..200 gives 84..100, 0..100 gives 42..50). A range that is no range
// (min >= max: the model has no such setting) keeps the setting where it is.
KeyWindow correctionWindow(int min, int max, int current);

// The windows of one projector's settings the loop changes: the white gains
// (red, green, blue) and the gains of the six colours.
struct ProjectorWindows
{
    std::array<KeyWindow, 3> white;
    std::array<KeyWindow, 6> gain;
};

// One correction step for step `step` (0 White to 6 Yellow) on the table's
// current values. A projector whose table entry is missing cannot be
// corrected. Steps outside 0..6 finish. Without windows every setting keeps
// to LowerAbove and RaiseBelow. A value is changed only while it lies inside
// its window; a step of 3 may end up to 2 past the window's edge (85 becomes
// 82).
Correction correctionStep(const MeasurementStats &stats, CameraPath path, int step,
                          const HsgTable &table, const QVector<ProjectorWindows> &windows = {});

// Whether every quantity step `step` weighs is within the step's threshold
// (the balance at which the correction step finishes without a change).
bool balanced(const MeasurementStats &stats, CameraPath path, int step);

// --- the camera's fall-off ----------------------------------------------------

// The camera keeps less light toward the edges of its picture. Modelled as
// 1 - k * rho, rho being the squared distance of a point from the picture's
// middle over that of its corner: cheap to tell apart from the projectors,
// whose light is taken as even within the middle of their regions.
double falloffRho(const QPointF &point, const cv::Size &frame);

// The points measured of a region to tell the fall-off: its centre first,
// then up to four points toward the middles of its sides whose measurement
// windows (half side `half`) lie inside the region and off every other
// region (where a neighbour's light would add).
QList<QPoint> samplePoints(const QList<std::array<QPoint, 4>> &quads, int region, int half);

struct Falloff
{
    bool measured = false; // enough points away from the centres to tell
    double k = 0;          // light lost at the picture's corner (0..0.9)
};

// k from a white picture measured at each region's sample points (the
// region's centre first): the levels within a region differ only by the
// fall-off.
Falloff fitFalloff(const QList<QList<QPoint>> &points, const QList<QVector<Levels>> &white,
                   const cv::Size &frame);

// The share of the light the camera keeps at each point.
QVector<double> keptLight(const Falloff &falloff, const QList<QPoint> &points, const cv::Size &frame);

// --- local measurement ------------------------------------------------------

// Half the side of a local measurement window (camera pixels).
constexpr int WindowHalfSide = 100;

// The centre of a quad: sums of the corners divided by four, truncated.
QPoint quadCentre(const std::array<QPoint, 4> &quad);

// The measurement window around a centre, clipped to a picture of the given
// size; empty when nothing of it lies inside.
cv::Rect measurementWindow(const QPoint &centre, const cv::Size &picture, int half = WindowHalfSide);

// The mean blue, green and red of each region's window in an 8-bit BGR
// picture; a region whose window is empty is marked not measured, one with
// more than 1 % of a channel's pixels at 255 saturated.
QVector<Levels> measureRegions(const cv::Mat &bgr, const QList<std::array<QPoint, 4>> &quads);
// The same for windows around the given points (of half side `half`).
QVector<Levels> measurePoints(const cv::Mat &bgr, const QList<QPoint> &points, int half = WindowHalfSide);

// --- camera requests --------------------------------------------------------

// "getsum=x0,y0,x1,y1,…" for the region centres.
QString sumRequest(const QList<QPoint> &centres);
// "getregion=<threshold>,255".
QString regionRequest(int threshold);

// The network camera's settings that take in less light, in the order tried
// when a measurement clipped: first the ISO, then shorter exposures.
struct CameraLight
{
    int exposureHz;
    int iso;
};
QList<CameraLight> dimmerCameraSettings();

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
