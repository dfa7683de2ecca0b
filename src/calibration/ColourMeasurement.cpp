/*
 * Turns a camera's replies or pictures into colour levels per projector region and works out which
 * single stored value to change next. Reply bytes are cut into lines, sorted by their key and
 * parsed into a region, a set of levels or a grid of points; levels can also be measured directly
 * in a picture. The levels, optionally freed of dark light and lens fall-off, are condensed to
 * their extremes, and the correction step compares those with thresholds and each projector's
 * window. Position is what ties the data together: entry k of a list belongs to projector k, so
 * lists keep their length and mark an unmeasured entry instead of dropping it. Apart from the line
 * buffer, the functions keep no state, so the order of calls rests with the caller.
 */
#include "calibration/ColourMeasurement.h"

#include <opencv2/imgproc.hpp>

#include <QDir>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ColourMeasurement {

// --- reply framing ----------------------------------------------------------

QString ReplyLineBuffer::lineText(const QByteArray &line)
{
    QByteArray text = line;
    // The NUL is cut before the carriage return is looked for, so "ab\r\0xyz" ends as "ab".
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    if (text.endsWith('\r'))
        text.chop(1);
    return QString::fromLatin1(text);
}

// Gives at most one line per call. Bytes behind the newline stay in the buffer and come out with a
// later call, or with finish(): after "a=1\nb=2" this returns "a=1" and finish() returns "b=2".
std::optional<QString> ReplyLineBuffer::feed(const QByteArray &bytes)
{
    // The flag outlives finish(); clear() resets it and must run before the next reply can be
    // read.
    if (mOverflow)
        return std::nullopt; // the rest of an overlong reply is dropped
    mBuffer.append(bytes);
    const int end = mBuffer.indexOf('\n');
    if (end < 0) {
        if (mBuffer.size() > MaxReplyBytes) {
            mBuffer.clear();
            mOverflow = true;
        }
        return std::nullopt;
    }
    const QString line = lineText(mBuffer.left(end));
    mBuffer.remove(0, end + 1);
    return line;
}

// For the end of a connection, when the last line may lack its newline. Whatever follows the first
// remaining line is discarded, and after an overflow there is no line at all.
std::optional<QString> ReplyLineBuffer::finish()
{
    if (mOverflow || mBuffer.isEmpty()) {
        mBuffer.clear();
        return std::nullopt;
    }
    const int end = mBuffer.indexOf('\n');
    const QString line = lineText(end < 0 ? mBuffer : mBuffer.left(end));
    mBuffer.clear();
    return line;
}

bool ReplyLineBuffer::overflowed()
{
    return mOverflow;
}

void ReplyLineBuffer::clear()
{
    mBuffer.clear();
    mOverflow = false;
}

// --- reply dispatch ---------------------------------------------------------

ControlReply parseControlReply(const QString &line)
{
    ControlReply reply;
    if (!line.contains(QLatin1Char('=')))
        return reply;
    // Splits at every '=', so parts holds at least the key and one value; numbersOf reads the
    // second part and ignores later ones. The key must match exactly, without spaces and in lower
    // case.
    reply.parts = line.split(QLatin1Char('='));
    const QString &key = reply.parts.first();
    if (key == QLatin1String("region"))
        reply.kind = ControlReply::Region;
    else if (key == QLatin1String("sum"))
        reply.kind = ControlReply::Sum;
    else if (key == QLatin1String("points"))
        reply.kind = ControlReply::Points;
    else
        reply.kind = ControlReply::Foreign;
    return reply;
}

// A field that is no finite number counts as 0 instead of disappearing, so the fields behind it
// keep their places: "12,x,7" becomes 12, 0, 7. The parsers can therefore check a reply by its
// number of fields.
double fieldNumber(const QString &field)
{
    bool ok = false;
    const double v = field.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

static QVector<double> numbersOf(const QStringList &parts)
{
    QVector<double> numbers;
    if (parts.size() < 2)
        return numbers;
    const QStringList fields = parts.at(1).split(QLatin1Char(','));
    // "key=" alone carries no numbers at all.
    if (fields.size() == 1 && fields.first().trimmed().isEmpty())
        return numbers;
    numbers.reserve(fields.size());
    for (const QString &f : fields)
        numbers.append(fieldNumber(f));
    return numbers;
}

// --- "region=" --------------------------------------------------------------

std::optional<Region> parseRegion(const QStringList &parts)
{
    const QVector<double> n = numbersOf(parts);
    if (n.size() != 8)
        return std::nullopt;
    // Has to come before the conversions to int, which are undefined for values an int cannot
    // hold.
    for (double v : n)
        if (std::fabs(v) > MaxCameraCoordinate)
            return std::nullopt;

    // The mean of the four corners sorts them into quadrants, so their order in the reply does not
    // matter. With corners at x 100 and 300 and y 50 and 150 the mean is (200, 100), and (300, 50)
    // becomes the top right one.
    const int cx = int((n[0] + n[2] + n[4] + n[6]) / 4.0);
    const int cy = int((n[1] + n[3] + n[5] + n[7]) / 4.0);
    // The order runs round the shape, so neighbouring indices share a side. samplePoints relies on
    // this when it takes the middles of the sides.
    enum { TR = 0, TL, BL, BR };
    std::array<QPointF, 4> corner{};
    for (int i = 0; i < 4; ++i) {
        const double x = n[2 * i];
        const double y = n[2 * i + 1];
        if (x > cx && y < cy)
            corner[TR] = QPointF(x, y);
        else if (x > cx && y > cy)
            corner[BR] = QPointF(x, y);
        else if (x < cx && y > cy)
            corner[BL] = QPointF(x, y);
        else if (x < cx && y < cy)
            corner[TL] = QPointF(x, y);
    }
    // The width between the inner ends of the slanted sides. Eight unreadable fields give eight
    // zeros, no corner is sorted, both edges stay 0 and the reply is refused here.
    const double right = std::min(corner[TR].x(), corner[BR].x());
    const double left = std::max(corner[TL].x(), corner[BL].x());
    if (!(std::fabs(right - left) > 0))
        return std::nullopt;

    Region region;
    region.centre = QPoint(cx, cy);
    for (int i = 0; i < 4; ++i)
        region.quad[i] = QPoint(int(std::nearbyint(corner[i].x())), int(std::nearbyint(corner[i].y())));
    return region;
}

// --- "sum=" and the statistics ------------------------------------------------

std::optional<QVector<Levels>> parseSum(const QStringList &parts, int regionCount)
{
    // The reply must hold red, green and blue for exactly the regions asked for; any other count
    // would shift levels to the wrong projector.
    const QVector<double> n = numbersOf(parts);
    if (regionCount < 0 || n.size() != 3 * regionCount)
        return std::nullopt;
    QVector<Levels> levels;
    levels.reserve(regionCount);
    for (int k = 0; k < regionCount; ++k) {
        Levels l;
        // Levels arrive in ten-thousandths: 1280000 stands for 128.0.
        l.r = n[3 * k] / 10000.0;
        l.g = n[3 * k + 1] / 10000.0;
        l.b = n[3 * k + 2] / 10000.0;
        // One level outside 0 to 255 refuses the whole reply, so no partly filled list gets out.
        for (double v : {l.r, l.g, l.b})
            if (!(v >= 0.0 && v <= 255.0))
                return std::nullopt;
        levels.append(l);
    }
    return levels;
}

MeasurementStats measurementStats(const QVector<Levels> &levels)
{
    MeasurementStats s;
    // Starting at infinity lets the first measured region set the minimum. The comparisons below
    // are strict, so of equal levels the first region keeps the place.
    for (int q = 0; q < QuantityCount; ++q)
        s.q[q].min = std::numeric_limits<double>::infinity();
    for (int k = 0; k < levels.size(); ++k) {
        const Levels &l = levels[k];
        if (!l.measured)
            continue;
        // The order must match the Quantity values that index the statistics: three single
        // channels, then the sums for cyan, magenta and yellow.
        const double v[QuantityCount] = {l.r, l.g, l.b, l.g + l.b, l.r + l.b, l.r + l.g};
        for (int q = 0; q < QuantityCount; ++q) {
            Extremes &e = s.q[q];
            if (v[q] > e.max) {
                e.max = v[q];
                e.maxIndex = k;
            }
            if (v[q] < e.min) {
                e.min = v[q];
                e.minIndex = k;
            }
        }
    }
    return s;
}

// Both tests are needed: a mean can stay below ClipLevel while part of the window is already at
// full level. One measured region is enough to reject the set.
bool clipped(const QVector<Levels> &levels)
{
    for (const Levels &l : levels)
        if (l.measured && (l.saturated || l.r >= ClipLevel || l.g >= ClipLevel || l.b >= ClipLevel))
            return true;
    return false;
}

namespace {

// The channels (red, green, blue) a colour step lights.
std::array<bool, 3> litChannels(int step)
{
    switch (step) {
    case White: return {true, true, true};
    case Red: return {true, false, false};
    case Green: return {false, true, false};
    case Blue: return {false, false, true};
    case Cyan: return {false, true, true};
    case Magenta: return {true, false, true};
    case Yellow: return {true, true, false};
    default: return {false, false, false};
    }
}

std::array<double, 3> channels(const Levels &l)
{
    return {l.r, l.g, l.b};
}

} // namespace

bool showsColour(const QVector<Levels> &levels, int step, const QVector<Levels> &white, const QVector<Levels> &dark)
{
    // The references must come from the same regions in the same order. Black is outside the range
    // and gives false, so the dark picture cannot be confirmed here.
    if (step < White || step > Yellow || white.size() != levels.size() || dark.size() != levels.size())
        return false;
    const std::array<bool, 3> lit = litChannels(step);
    for (int k = 0; k < levels.size(); ++k) {
        if (!levels[k].measured)
            continue;
        const auto v = channels(levels[k]);
        const auto w = channels(white[k]);
        const auto d = channels(dark[k]);
        for (size_t c = 0; c < 3; ++c) {
            // The limit lies halfway between this region's own dark and white, per channel. With
            // dark 10 and white 210 it is 110: for Red the red must be above 110, and green and
            // blue below. A level exactly on the limit fails either way, so a channel whose white
            // equals its dark can never pass at that level.
            const double half = d[c] + 0.5 * (w[c] - d[c]);
            if (lit[c] ? !(v[c] > half) : !(v[c] < half))
                return false;
        }
    }
    return true;
}

QVector<Levels> projectorLight(const QVector<Levels> &levels, const QVector<Levels> &dark,
                               const QVector<double> &kept)
{
    // The copy keeps the measured and saturated flags. The new levels may leave 0 to 255, so
    // clipped() belongs on the raw levels, before this step.
    QVector<Levels> light = levels;
    for (int k = 0; k < light.size(); ++k) {
        Levels &l = light[k];
        if (k < dark.size()) {
            l.r -= dark[k].r;
            l.g -= dark[k].g;
            l.b -= dark[k].b;
        }
        // Dark is subtracted before dividing: level 110, dark 10 and share 0.8 give 100 / 0.8 =
        // 125. A missing share, or one of 0.05 or less, counts as 1 so that a tiny divisor cannot
        // blow up the level.
        const double share = k < kept.size() && kept[k] > 0.05 ? kept[k] : 1.0;
        l.r /= share;
        l.g /= share;
        l.b /= share;
    }
    return light;
}

double differencePercent(const QVector<Levels> &light, int step)
{
    const std::array<bool, 3> lit = litChannels(step);
    // White: each channel on its own; a colour: the sum of its channels.
    QVector<std::array<bool, 3>> quantities;
    if (step == White)
        quantities = {{true, false, false}, {false, true, false}, {false, false, true}};
    else
        quantities = {lit};
    // The worst quantity decides. For White, reds of 200 and 180 give 100 * 20 / 200 = 10 percent,
    // even if green and blue agree.
    double worst = 0;
    for (const auto &q : quantities) {
        double high = -std::numeric_limits<double>::infinity();
        double low = std::numeric_limits<double>::infinity();
        int count = 0;
        for (const Levels &l : light) {
            if (!l.measured)
                continue;
            const auto v = channels(l);
            double sum = 0;
            for (size_t c = 0; c < 3; ++c)
                sum += q[c] ? v[c] : 0.0;
            high = std::max(high, sum);
            low = std::min(low, sum);
            ++count;
        }
        // A single measured region has nothing to differ from, and without light there is no base
        // for a percentage; both leave the result at 0.
        if (count >= 2 && high > 0)
            worst = std::max(worst, 100.0 * (high - low) / high);
    }
    return worst;
}

// --- the correction step ----------------------------------------------------

namespace {

// One balance rule: how far a quantity may spread between projectors, and which stored value of
// the step's entry corrects it.
struct Check
{
    Quantity quantity;
    double threshold;
    int valueIndex;
    char letter;
};

// Null means the table has no such value, which runCheck treats as not changeable. The pointer
// refers into the caller's table and must not outlive it.
const int *storedValue(const HsgTable &table, int projector, int entry, int valueIndex)
{
    if (projector < 0 || projector >= table.size())
        return nullptr;
    const auto &p = table[projector];
    if (entry < 0 || entry >= p.size() || valueIndex < 0 || valueIndex >= p[entry].size())
        return nullptr;
    return &p[entry][valueIndex];
}

KeyWindow windowOf(const QVector<ProjectorWindows> &windows, int projector, int step, int valueIndex)
{
    if (projector < 0 || projector >= windows.size())
        return KeyWindow();
    if (step == White)
        return valueIndex >= 0 && valueIndex < 3 ? windows[projector].white[size_t(valueIndex)] : KeyWindow();
    // The gain windows have no place for White, so Red is found at index 0.
    return step >= Red && step <= Yellow ? windows[projector].gain[size_t(step - 1)] : KeyWindow();
}

// The order is a priority, since correctionStep acts on the first check it can change. The sums of
// two channels get 3.0, twice the 1.5 of a single channel.
QVector<Check> checksOf(CameraPath path, int step)
{
    switch (step) {
    case White:
        if (path == CameraPath::Network)
            return {{QR, 1.5, 0, 'r'}, {QB, 1.5, 2, 'b'}, {QG, 1.5, 1, 'g'}};
        return {{QB, 1.3, 2, 'b'}, {QR, 1.5, 0, 'r'}, {QG, 1.5, 1, 'g'}};
    case Red: return {{QR, 1.5, 2, 'r'}};
    case Green: return {{QG, 1.5, 2, 'g'}};
    case Blue: return {{QB, 1.5, 2, 'b'}};
    case Cyan: return {{QGB, 3.0, 2, 'c'}};
    case Magenta: return {{QRB, 3.0, 2, 'm'}};
    case Yellow: return {{QRG, 3.0, 2, 'y'}};
    default: return {};
    }
}

// One check: a change when the quantity is out of balance and correctable;
// `outOfBalance` tells whether it was out of balance at all, and `limit`
// what held it when it was and nothing could change.
std::optional<Correction> runCheck(const MeasurementStats &stats, const Check &c, int step,
                                   const HsgTable &table, const QVector<ProjectorWindows> &windows,
                                   bool *outOfBalance, CorrectionLimit *limit)
{
    const Extremes &e = stats[c.quantity];
    *outOfBalance = e.spread() > c.threshold;
    if (!*outOfBalance)
        return std::nullopt;
    // Relies on the single channels coming before QGB in the enum; the sums of two channels get
    // twice the limit. A red spread of 6 moves the value by 3, a spread of 4 by 1, and a cyan
    // spread of 8 also by 1, so steps are small near the balance.
    const double big = c.quantity < QGB ? 5.0 : 10.0;
    const int size = e.spread() > big ? 3 : 1;
    Correction out;
    out.entry = step;
    out.valueIndex = c.valueIndex;
    out.letter = c.letter;
    out.whiteGain = step == White;
    // The brightest projector is lowered first; the dimmest is raised when the brightest has no
    // room left above its low end. One change per call keeps the next measurement attributable to
    // it.
    if (const int *v = storedValue(table, e.maxIndex, step, c.valueIndex);
        v && *v > windowOf(windows, e.maxIndex, step, c.valueIndex).low) {
        out.projector = e.maxIndex;
        out.value = *v - size;
        return out;
    }
    if (const int *v = storedValue(table, e.minIndex, step, c.valueIndex);
        v && *v < windowOf(windows, e.minIndex, step, c.valueIndex).high) {
        out.projector = e.minIndex;
        out.value = *v + size;
        return out;
    }
    // Neither end could move, so both are recorded for the report. Where a stored value is
    // missing, 0 is filled in and `known` is false.
    const int *bright = storedValue(table, e.maxIndex, step, c.valueIndex);
    const int *dim = storedValue(table, e.minIndex, step, c.valueIndex);
    limit->known = bright && dim;
    limit->valueIndex = c.valueIndex;
    limit->letter = c.letter;
    limit->whiteGain = step == White;
    limit->brightest = e.maxIndex;
    limit->brightestValue = bright ? *bright : 0;
    limit->brightestWindow = windowOf(windows, e.maxIndex, step, c.valueIndex);
    limit->dimmest = e.minIndex;
    limit->dimmestValue = dim ? *dim : 0;
    limit->dimmestWindow = windowOf(windows, e.minIndex, step, c.valueIndex);
    return std::nullopt;
}

} // namespace

KeyWindow correctionWindow(int min, int max, int current)
{
    // Without a usable range the window shrinks to the current value. The strict comparisons in
    // runCheck then allow no change in either direction.
    if (max <= min)
        return KeyWindow{current, current};
    // The sum is taken in 64 bits because two large ints could overflow. The window reaches from 8
    // percent of the range below the middle up to the middle: 0 to 255 gives 128 as high and 128 -
    // 20 = 108 as low.
    const int mid = int((qint64(min) + qint64(max) + 1) / 2);
    return KeyWindow{mid - int(std::lround(0.08 * (double(max) - double(min)))), mid};
}

Correction correctionStep(const MeasurementStats &stats, CameraPath path, int step, const HsgTable &table,
                          const QVector<ProjectorWindows> &windows)
{
    Correction done;
    for (const Check &c : checksOf(path, step)) {
        bool outOfBalance = false;
        CorrectionLimit limit;
        // A check that is held by its window does not end the step: if red is stuck on White but
        // blue can still move, the blue change is returned and the red limit is not mentioned yet.
        if (auto change = runCheck(stats, c, step, table, windows, &outOfBalance, &limit))
            return *change;
        if (outOfBalance && !done.limited) {
            done.limited = true;
            done.limit = limit;
        }
    }
    // Reached when no check can change anything. That is not the same as balanced; `limited` tells
    // the two apart, with the first check that was held.
    done.finishStep = true;
    return done;
}

// Uses the same thresholds as correctionStep but ignores the windows, so it tells whether a colour
// is even, not whether it could be improved. A step without checks counts as balanced.
bool balanced(const MeasurementStats &stats, CameraPath path, int step)
{
    for (const Check &c : checksOf(path, step))
        if (stats[c.quantity].spread() > c.threshold)
            return false;
    return true;
}

// --- the camera's fall-off ----------------------------------------------------

double falloffRho(const QPointF &point, const cv::Size &frame)
{
    // The squared distance from the picture's middle as a share of the corner's: 0 in the middle,
    // 1 in a corner. In 1920 x 1080 the point (1920, 540) gives 921600 / 1213200, about 0.76.
    const double cx = frame.width / 2.0;
    const double cy = frame.height / 2.0;
    const double corner = cx * cx + cy * cy;
    if (corner <= 0)
        return 0;
    const double dx = point.x() - cx;
    const double dy = point.y() - cy;
    return (dx * dx + dy * dy) / corner;
}

namespace {

std::vector<cv::Point> contourOf(const std::array<QPoint, 4> &quad)
{
    std::vector<cv::Point> c;
    for (const QPoint &p : quad)
        c.emplace_back(p.x(), p.y());
    return c;
}

bool inside(const std::vector<cv::Point> &contour, const cv::Point2f &p)
{
    // A point on the edge counts as inside. A window may thus touch its own region's border but
    // not another region's.
    return cv::pointPolygonTest(contour, p, false) >= 0;
}

} // namespace

QList<QPoint> samplePoints(const QList<std::array<QPoint, 4>> &quads, int region, int half)
{
    QList<QPoint> points;
    if (region < 0 || region >= quads.size())
        return points;
    const std::array<QPoint, 4> &quad = quads[region];
    const QPoint centre = quadCentre(quad);
    // The centre goes in first and untested, because fitFalloff takes index 0 as the reference of
    // its region.
    points << centre;
    const std::vector<cv::Point> own = contourOf(quad);
    std::vector<std::vector<cv::Point>> others;
    for (int k = 0; k < quads.size(); ++k)
        if (k != region)
            others.push_back(contourOf(quads[k]));
    // Toward the middles of the top, left, bottom and right sides.
    const QPointF sides[4] = {QPointF(quad[0] + quad[1]) / 2.0, QPointF(quad[1] + quad[2]) / 2.0,
                              QPointF(quad[2] + quad[3]) / 2.0, QPointF(quad[3] + quad[0]) / 2.0};
    // Tries the farthest position first, since distance from the centre is what reveals the
    // fall-off, and skips a side where no position fits. The result holds one to five points. With
    // the centre at (400, 300) and a side's middle at (600, 300), the first try is (500, 300).
    for (const QPointF &side : sides) {
        for (double t : {0.5, 0.35, 0.2}) {
            const QPointF p = QPointF(centre) + t * (side - QPointF(centre));
            const cv::Rect2f window(float(p.x() - half), float(p.y() - half), float(2 * half), float(2 * half));
            const cv::Point2f corners[4] = {window.tl(), {window.x + window.width, window.y}, window.br(),
                                            {window.x, window.y + window.height}};
            bool fits = true;
            for (const cv::Point2f &c : corners)
                fits = fits && inside(own, c);
            // Corners are tested both ways because a small region can lie wholly within the window
            // without holding any of its corners. The middle point catches a region that crosses
            // the window as a band. Light from a neighbour would falsify the level.
            for (const auto &other : others) {
                for (const cv::Point2f &c : corners)
                    fits = fits && !inside(other, c);
                for (const cv::Point &c : other)
                    fits = fits && !window.contains(cv::Point2f(float(c.x), float(c.y)));
                fits = fits && !inside(other, cv::Point2f(float(p.x()), float(p.y())));
            }
            if (fits) {
                points << p.toPoint();
                break;
            }
        }
    }
    return points;
}

// Both lists run per region, with the centre first in each. Dividing by the region's own centre
// removes the projector's brightness, so points of different projectors can share one fit.
Falloff fitFalloff(const QList<QList<QPoint>> &points, const QList<QVector<Levels>> &white, const cv::Size &frame)
{
    // Within a region m_j = (1 - k rho_j) / (1 - k rho_0), m_j the level of
    // point j over the centre's: m_j - 1 = k (m_j rho_0 - rho_j), least
    // squares over every region's points.
    double sab = 0;
    double saa = 0;
    double spread = 0;
    int used = 0;
    for (int r = 0; r < points.size() && r < white.size(); ++r) {
        const QList<QPoint> &p = points[r];
        const QVector<Levels> &l = white[r];
        if (p.size() < 2 || l.size() != p.size() || !l[0].measured)
            continue;
        const double centre = l[0].r + l[0].g + l[0].b;
        if (centre <= 0)
            continue;
        const double rho0 = falloffRho(p[0], frame);
        for (int j = 1; j < p.size(); ++j) {
            if (!l[j].measured)
                continue;
            const double m = (l[j].r + l[j].g + l[j].b) / centre;
            const double rho = falloffRho(p[j], frame);
            // With rho0 = 0, rho = 0.5 and m = 0.9, a is -0.5, so the sums grow by 0.05 and 0.25.
            // Their quotient 0.2 is k, and 1 - 0.2 * 0.5 gives the 0.9 back.
            const double a = m * rho0 - rho;
            sab += a * (m - 1.0);
            saa += a * a;
            spread += (rho - rho0) * (rho - rho0);
            ++used;
        }
    }
    Falloff f;
    // Points that all lie about as far out as their centres cannot tell k, whatever their levels
    // are. The result then goes back without `measured`, and keptLight answers 1 for every point.
    if (used < 2 || spread < 1e-4 || saa <= 0)
        return f;
    f.measured = true;
    // A negative k would mean more light toward the corners and is taken as no fall-off. The upper
    // end leaves a share of at least 0.1 inside the frame, above the 0.05 that projectorLight
    // demands.
    f.k = std::clamp(sab / saa, 0.0, 0.9);
    return f;
}

QVector<double> keptLight(const Falloff &falloff, const QList<QPoint> &points, const cv::Size &frame)
{
    QVector<double> kept;
    for (const QPoint &p : points)
        kept << (falloff.measured ? 1.0 - falloff.k * falloffRho(p, frame) : 1.0);
    return kept;
}

// --- local measurement ------------------------------------------------------

QPoint quadCentre(const std::array<QPoint, 4> &quad)
{
    int sx = 0;
    int sy = 0;
    for (const QPoint &p : quad) {
        sx += p.x();
        sy += p.y();
    }
    return QPoint(sx / 4, sy / 4);
}

cv::Rect measurementWindow(const QPoint &centre, const cv::Size &picture, int half)
{
    // Near the border the window is cut, not moved: centre x 20 with half 50 wants -30 to 70 and
    // keeps 0 to 70. A window wholly outside comes back empty.
    const cv::Rect wanted(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
    const cv::Rect clipped = wanted & cv::Rect(0, 0, picture.width, picture.height);
    return clipped.empty() ? cv::Rect() : clipped;
}

QVector<Levels> measurePoints(const cv::Mat &bgr, const QList<QPoint> &points, int half)
{
    QVector<Levels> levels;
    levels.reserve(points.size());
    for (const QPoint &point : points) {
        Levels l;
        // A picture of another type, or a point outside it, still gets an entry, marked as not
        // measured, so the indices stay in step with the points.
        const cv::Rect window = bgr.type() == CV_8UC3 ? measurementWindow(point, bgr.size(), half) : cv::Rect();
        if (window.empty()) {
            l.measured = false;
        } else {
            const cv::Mat pixels = bgr(window);
            const cv::Scalar mean = cv::mean(pixels);
            // OpenCV stores the channels as blue, green, red.
            l.b = mean[0];
            l.g = mean[1];
            l.r = mean[2];
            cv::Mat full;
            // Each pass counts the pixels where one channel is at 255, whatever the other two
            // show. The largest count is kept, not the sum, so a white pixel is not counted three
            // times.
            cv::inRange(pixels, cv::Scalar(255, 0, 0), cv::Scalar(255, 255, 255), full);
            int saturated = cv::countNonZero(full);
            cv::inRange(pixels, cv::Scalar(0, 255, 0), cv::Scalar(255, 255, 255), full);
            saturated = std::max(saturated, cv::countNonZero(full));
            cv::inRange(pixels, cv::Scalar(0, 0, 255), cv::Scalar(255, 255, 255), full);
            saturated = std::max(saturated, cv::countNonZero(full));
            // More than one percent of the window at full level: of 10000 pixels, 101 count as
            // saturated and 100 do not.
            l.saturated = saturated * 100 > window.area();
        }
        levels.append(l);
    }
    return levels;
}

QVector<Levels> measureRegions(const cv::Mat &bgr, const QList<std::array<QPoint, 4>> &quads)
{
    QList<QPoint> centres;
    for (const auto &quad : quads)
        centres << quadCentre(quad);
    return measurePoints(bgr, centres);
}

// --- camera requests --------------------------------------------------------

QString sumRequest(const QList<QPoint> &centres)
{
    // The reply answers in this order, so parseSum needs the number of these centres: two centres
    // send four numbers and expect six back.
    QStringList fields;
    for (const QPoint &c : centres)
        fields << QString::number(c.x()) << QString::number(c.y());
    return QStringLiteral("getsum=") + fields.join(QLatin1Char(','));
}

QString regionRequest(int threshold)
{
    return QStringLiteral("getregion=%1,255").arg(threshold);
}

QList<CameraLight> dimmerCameraSettings()
{
    // The order matters: each entry differs from the one before in one number, the second falling
    // to 40 before the first rises.
    return {{60, 80}, {60, 50}, {60, 40}, {125, 40}, {250, 40}, {500, 40}};
}

// --- square search ----------------------------------------------------------

SquareSearch findSquares(const cv::Mat &mask)
{
    SquareSearch out;
    std::array<cv::Point, 4> corner{}; // TR, TL, BL, BR
    int accepted = 0;
    if (!mask.empty() && mask.type() == CV_8UC1) {
        std::vector<std::vector<cv::Point>> contours;
        // Works on a copy because some OpenCV versions write into the picture they search.
        cv::findContours(mask.clone(), contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
        for (const auto &contour : contours) {
            std::vector<cv::Point> approx;
            // The outline is simplified with a tolerance of 2 percent of its length, 8 pixels for
            // a length of 400, so ragged edges still reduce to four corners.
            cv::approxPolyDP(contour, approx, 0.02 * cv::arcLength(contour, true), true);
            if (approx.size() != 4 || std::fabs(cv::contourArea(approx)) <= MinSquareArea
                || !cv::isContourConvex(approx))
                continue;
            int mx = 0;
            int my = 0;
            for (const cv::Point &p : approx) {
                mx += p.x;
                my += p.y;
            }
            mx /= 4;
            my /= 4;
            for (const cv::Point &p : approx) {
                if (p.x > mx && p.y > my)
                    corner[3] = p;
                else if (p.x > mx && p.y < my)
                    corner[0] = p;
                else if (p.x < mx && p.y > my)
                    corner[2] = p;
                else if (p.x < mx && p.y < my)
                    corner[1] = p;
            }
            ++accepted;
        }
    }
    // The inner ends of the slanted sides, as in parseRegion. Without an accepted shape the
    // corners stay 0 and `found` is false.
    out.left = std::max(corner[1].x, corner[2].x);
    out.right = std::min(corner[0].x, corner[3].x);
    out.found = std::abs(out.right - out.left) > 0 && accepted >= 1;
    out.corners = corner;
    return out;
}

cv::Mat thresholdMask(const cv::Mat &bgr, int threshold)
{
    cv::Mat mask;
    if (bgr.empty())
        return mask;
    // All three channels must reach the threshold, so a bright but pure colour stays out of the
    // mask. The result has the single channel that findSquares asks for.
    cv::inRange(bgr, cv::Scalar(threshold, threshold, threshold), cv::Scalar(255, 255, 255), mask);
    return mask;
}

QString squareMaskPath(const QString &folder, int regionIndex)
{
    return QDir(folder).filePath(QStringLiteral("Data-%1-Square.png").arg(regionIndex));
}

// --- "points=" --------------------------------------------------------------

PointsResult parsePoints(const QStringList &parts, const PointsInput &input)
{
    // Two kinds of failure: `refused` marks a reply of the wrong form, while a result without rows
    // means a readable reply whose points made no grid.
    PointsResult out;
    if (parts.size() < 2) {
        out.refused = true;
        return out;
    }
    const QVector<double> n = numbersOf(parts);
    if (n.size() != 27) {
        out.refused = true;
        return out;
    }
    const bool withRoi = input.roiPointCount >= 4;
    struct Triple
    {
        double x, y, v;
    };
    QVector<Triple> kept;
    for (int i = 0; i < 9; ++i) {
        const Triple t{n[3 * i], n[3 * i + 1], n[3 * i + 2]};
        if (withRoi) {
            // Checked first, because the point is converted to int for the polygon test.
            if (std::fabs(t.x) > MaxCameraCoordinate || std::fabs(t.y) > MaxCameraCoordinate)
                continue;
            if (!input.roi.containsPoint(QPoint(int(t.x), int(t.y)), Qt::OddEvenFill))
                continue;
        }
        kept.append(t);
    }
    if (kept.isEmpty())
        return out;
    double mean = 0;
    for (const Triple &t : kept)
        mean += t.v;
    mean /= kept.size();
    // Points clearly darker than the average are dropped. Eight values of 100 and one of 40
    // average 93.3; without a region of interest the threshold is 88.3 and the dark point goes.
    const double threshold = mean - (withRoi ? 3.0 : 5.0);

    QList<QList<QPointF>> rows;
    QList<QPointF> row;
    double brightness = 0;
    int counter = 1;
    for (const Triple &t : kept) {
        if (!(t.v > threshold))
            continue;
        row.append(QPointF(t.x, t.y));
        brightness += t.v;
        // Three accepted points in reply order make a row, sorted by x alone, so the reply has to
        // list the points row by row. One dropped point leaves two full rows and no grid, so in
        // effect all nine must pass.
        if (counter % 3 == 0) {
            std::sort(row.begin(), row.end(), [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
            rows.append(row);
            row.clear();
        }
        ++counter;
    }
    if (rows.size() != 3 || rows[0].size() != 3)
        return out;

    // Each sum covers four gaps between neighbouring points, so a quarter of it is the mean
    // spacing.
    double h = 0;
    double v = 0;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            h += std::fabs(rows[r][c].x() - rows[r][c + 1].x());
            v += std::fabs(rows[r][c].y() - rows[r + 1][c].y());
        }
    out.rows = rows;
    // Margin and radius setting act in tenths. With a spacing of 100, h is 400 and a margin of 2
    // gives 8 * 400 / 40 = 80. Brightness is the sum over nine points, so 900 with a setting of 3
    // gives 7 * 900 / 90 = 70. The last number is how far the top middle point is shifted sideways
    // from the centre point.
    out.judge = {rows[1][1].x(),
                 rows[1][1].y(),
                 (10.0 - input.circleMargin) * h / 40.0,
                 (10.0 - input.circleMargin) * v / 40.0,
                 (10.0 - input.radiusSetting) * brightness / 90.0,
                 rows[0][1].x() - rows[1][1].x()};
    return out;
}

} // namespace ColourMeasurement
