/*
 * Matches the colours of several projectors from camera measurements, one reading at a time. The
 * caller shows colour(), measures at points() and hands the levels to take(), which answers
 * whether to measure again and which setting changes to send. The phases run from a white
 * reference and a dark one through a correction loop over white and six colours to a check of the
 * same colours, and a failure can end them early. mSetup.table keeps the starting values and
 * mTable the current ones; their difference tells what was changed and what a restore must put
 * back. The last part words the figures for the user.
 */
#include "calibration/ColourMatch.h"

#include "calibration/ColourSettings.h"

#include <algorithm>
#include <cmath>

using namespace ColourMeasurement;

namespace {

// A plain sum of the three camera channels, without weights. The limits below, such as
// MinContrast, are on this scale and not on that of a single channel.
double luminance(const Levels &l)
{
    return l.r + l.g + l.b;
}

// Two white measurements agree: every channel of every region within 2 %
// (at least 2 levels).
bool agree(const QVector<Levels> &a, const QVector<Levels> &b)
{
    // The previous white is empty at the start and after a dark picture. The sizes then differ, so
    // a single measurement is never enough.
    if (a.size() != b.size())
        return false;
    for (int k = 0; k < a.size(); ++k) {
        // The limit follows the larger of the two levels: 200 and 204 agree (4 against 4.08), 200
        // and 205 do not (5 against 4.1). At 50 and 52 the floor of 2 levels applies, and a
        // difference of exactly the limit still agrees.
        const double x[3] = {a[k].r, a[k].g, a[k].b};
        const double y[3] = {b[k].r, b[k].g, b[k].b};
        for (int c = 0; c < 3; ++c)
            if (std::fabs(x[c] - y[c]) > std::max(2.0, 0.02 * std::max(x[c], y[c])))
                return false;
    }
    return true;
}

// A region is lit in white when it has at least a quarter of the light of
// the brightest region; -1 when all are, else the darkest one.
int darkRegion(const QVector<Levels> &white)
{
    double brightest = 0;
    for (const Levels &l : white)
        if (l.measured)
            brightest = std::max(brightest, luminance(l));
    int darkest = -1;
    // Starting at a quarter of the brightest makes one pass do both the test and the search. With
    // sums of 600, 500 and 120 the limit is 150 and region 2 is returned. Regions that were not
    // measured are passed over, not counted as dark.
    double lowest = 0.25 * brightest;
    for (int k = 0; k < white.size(); ++k) {
        if (white[k].measured && luminance(white[k]) < lowest) {
            lowest = luminance(white[k]);
            darkest = k;
        }
    }
    // With no light measured at all the quarter would be 0 and no region could fall below it, so
    // region 0 is named instead.
    return brightest > 0 ? darkest : (white.isEmpty() ? -1 : 0);
}

// Least light a projector must add to the dark, summed over the channels,
// for its colours to be told apart (camera levels).
constexpr double MinContrast = 30.0;

} // namespace

// The table is copied from mSetup because the parameter has already been moved from; this needs
// mSetup to be declared before mTable in the class.
ColourMatch::ColourMatch(Setup setup) : mSetup(std::move(setup)), mTable(mSetup.table)
{
    for (int r = 0; r < mSetup.centres.size(); ++r) {
        // The first sample of each region is made its centre, and a region without samples gets
        // the centre alone. centresOf relies on both: one entry at least per region, with the
        // centre in front.
        QList<QPoint> points = samplePoints(mSetup.quads, r, mSetup.windowHalfSide);
        if (points.isEmpty())
            points << mSetup.centres[r];
        else
            points[0] = mSetup.centres[r];
        mSamples << points;
    }
    if (mSetup.centres.isEmpty())
        mPhase = Phase::Done;
}

// The step counter names the colour only in the loop and the check. Once the match is done or has
// failed this is -1, which means there is nothing to show.
int ColourMatch::colour() const
{
    switch (mPhase) {
    case Phase::WhiteReference: return White;
    case Phase::DarkReference: return Black;
    case Phase::Loop:
    case Phase::Check: return mStep;
    default: return -1;
    }
}

// The white reference is measured at all the samples, since the fall-off is fitted from them;
// later phases need the centres alone. The list changes with the phase, so it must be asked for
// again after each take(), and the levels must come back in its order.
QList<QPoint> ColourMatch::points() const
{
    if (mPhase != Phase::WhiteReference)
        return mSetup.centres;
    QList<QPoint> all;
    for (const QList<QPoint> &region : mSamples)
        all << region;
    return all;
}

// The samples lie region after region in one list. With regions of 5, 3 and 4 points the centres
// are at 0, 5 and 8.
QVector<Levels> ColourMatch::centresOf(const QVector<Levels> &samples) const
{
    QVector<Levels> centres;
    int at = 0;
    for (const QList<QPoint> &region : mSamples) {
        centres << samples.value(at);
        at += region.size();
    }
    return centres;
}

ColourMatch::Result ColourMatch::take(const QVector<Levels> &levels)
{
    // A reading of the wrong length is turned away before any state changes. Neither this nor a
    // clipped reading counts toward maxNotShown.
    if (finished() || levels.size() != points().size())
        return Result{Result::NotShown, {}};
    if (clipped(levels))
        return Result{Result::Clipped, {}};
    switch (mPhase) {
    case Phase::WhiteReference: return takeWhiteReference(levels);
    case Phase::DarkReference: return takeDarkReference(levels);
    default: break;
    }
    // Colours are judged against both references, so this test can only come after the two
    // reference phases, which have tests of their own.
    if (!showsColour(levels, mStep, mWhite, mDark))
        return notShown(levels);
    mNotShown = 0;
    const QVector<Levels> light = projectorLight(levels, mDark, mKept);
    return mPhase == Phase::Loop ? takeLoop(light) : takeCheck(light);
}

ColourMatch::Result ColourMatch::takeWhiteReference(const QVector<Levels> &levels)
{
    const QVector<Levels> white = centresOf(levels);
    const int dark = darkRegion(white);
    if (dark >= 0) {
        // A dark picture between two whites breaks the pair: the next good white has to be
        // confirmed anew. The count of dark pictures goes on, as it is cleared only once two
        // whites agree.
        mPreviousWhite.clear();
        if (++mNotShown >= mSetup.maxNotShown)
            return fail(Failure::NoLight, dark);
        return Result{Result::NotShown, {}};
    }
    // A shutter opened late or an output caught up: two alike in a row.
    if (!agree(white, mPreviousWhite)) {
        mPreviousWhite = white;
        return Result{Result::Again, {}};
    }
    mNotShown = 0;
    mWhite = white;
    QList<QVector<Levels>> perRegion;
    int at = 0;
    for (const QList<QPoint> &region : mSamples) {
        perRegion << levels.mid(at, region.size());
        at += region.size();
    }
    mReport.falloff = fitFalloff(mSamples, perRegion, mSetup.frame);
    mKept = keptLight(mReport.falloff, mSetup.centres, mSetup.frame);
    // The largest loss at a region's centre is reported: kept shares of 1.0, 0.93 and 0.97 give 7
    // %. Starting at 1.0 keeps the figure from going below zero.
    double least = 1.0;
    for (double kept : qAsConst(mKept))
        least = std::min(least, kept);
    mReport.falloffPercent = 100.0 * (1.0 - least);
    mPhase = Phase::DarkReference;
    return Result{Result::Taken, {}};
}

ColourMatch::Result ColourMatch::takeDarkReference(const QVector<Levels> &levels)
{
    // A picture that is still white is not the dark.
    for (int k = 0; k < levels.size(); ++k) {
        // With a white sum of 600, a reading above 450 counts as still white and is asked for
        // again, until maxNotShown such readings end the match.
        if (levels[k].measured && luminance(levels[k]) > 0.75 * luminance(mWhite.value(k))) {
            if (++mNotShown >= mSetup.maxNotShown)
                return fail(Failure::NoContrast, k);
            return Result{Result::NotShown, {}};
        }
    }
    mNotShown = 0;
    // This fails at once, without another try. After the test above it matters only for weak
    // whites: from a white sum of 100, a dark of 72 passes the 75 % limit but leaves 28, less than
    // MinContrast.
    for (int k = 0; k < levels.size(); ++k)
        if (levels[k].measured && luminance(mWhite[k]) - luminance(levels[k]) < MinContrast)
            return fail(Failure::NoContrast, k);
    mDark = levels;
    mPhase = Phase::Loop;
    mStep = White;
    mChangesInStep = 0;
    return Result{Result::Taken, {}};
}

ColourMatch::Result ColourMatch::takeLoop(const QVector<Levels> &light)
{
    Figure &figure = mReport.colours[size_t(mStep)];
    // A negative figure means not measured yet, so only the first reading of a colour, taken
    // before its first change, becomes its "before".
    if (figure.before < 0)
        figure.before = differencePercent(light, mStep);
    const Correction c = correctionStep(measurementStats(light), mSetup.path, mStep, mTable, mSetup.windows);
    // One value is changed per reading, and the next reading shows its effect. With a limit of 10
    // changes the eleventh reading can still finish the step; if it asks for another change, the
    // colour is left as unsettled.
    if (!c.finishStep && mChangesInStep < mSetup.maxChangesPerStep) {
        ++mChangesInStep;
        mTable[c.projector][c.entry][c.valueIndex] = c.value;
        // Compared with the starting table instead of simply set to true: changes that cancel each
        // other out leave the colour unchanged.
        figure.changed = stepChanged(mStep);
        Change change;
        change.projector = c.projector;
        change.entry = c.entry;
        change.valueIndex = c.valueIndex;
        change.value = c.value;
        change.letter = c.letter;
        change.whiteGain = c.whiteGain;
        return Result{Result::Taken, {change}};
    }
    figure.limited = c.finishStep && c.limited;
    figure.limit = figure.limited ? c.limit : CorrectionLimit();
    figure.unsettled = !c.finishStep;
    nextStep();
    return Result{Result::Taken, {}};
}

ColourMatch::Result ColourMatch::takeCheck(const QVector<Levels> &light)
{
    Figure &figure = mReport.colours[size_t(mStep)];
    figure.after = differencePercent(light, mStep);
    figure.balancedAtCheck = balanced(measurementStats(light), mSetup.path, mStep);
    // Accepted as it stands when this is the reading after a restore, when the values are back
    // already, when nothing was changed, or when the colour came closer. An equal difference, 6.0
    // before and 6.0 after, is not closer and is undone.
    if (mMeasureAfterRestore || figure.restored || !figure.changed || figure.after < figure.before) {
        mMeasureAfterRestore = false;
        nextStep();
        return Result{Result::Taken, {}};
    }
    // Not closer than before: the values go back and the colour is
    // measured once more. The colours were matched on the white of the
    // loop: with the white back, they go back too.
    QList<Change> changes = restoreStep(mStep);
    figure.restored = true;
    if (mStep == White) {
        for (int s = Red; s <= Yellow; ++s) {
            // Asked before restoreStep, which makes the two tables equal again. The colours are
            // checked after white, so the restored mark set here lets their own check pass without
            // a second restore.
            if (!stepChanged(s))
                continue;
            changes << restoreStep(s);
            mReport.colours[size_t(s)].restored = true;
        }
    }
    // mStep is left where it is, so the next reading is of the same colour and replaces "after"
    // with the figure for the restored values.
    mMeasureAfterRestore = true;
    return Result{Result::Taken, changes};
}

// Counts from White to Yellow and relies on these being consecutive. After Yellow it starts again
// at White: the loop is followed by the check, and the check by the end.
void ColourMatch::nextStep()
{
    mChangesInStep = 0;
    if (++mStep <= Yellow)
        return;
    mStep = White;
    mPhase = mPhase == Phase::Loop ? Phase::Check : Phase::Done;
}

ColourMatch::Result ColourMatch::notShown(const QVector<Levels> &levels)
{
    if (++mNotShown < mSetup.maxNotShown)
        return Result{Result::NotShown, {}};
    // Each region is tested alone to name the first that does not show the colour. If they pass
    // one by one, projector 0 is named.
    int projector = 0;
    for (int k = 0; k < levels.size(); ++k) {
        const QVector<Levels> one{levels[k]};
        if (!showsColour(one, mStep, {mWhite.value(k)}, {mDark.value(k)})) {
            projector = k;
            break;
        }
    }
    return fail(Failure::ColourNotShown, projector);
}

ColourMatch::Result ColourMatch::fail(Failure failure, int projector)
{
    // Read before the phase changes, since colour() gives -1 for a failed match.
    mFailedColour = colour();
    mPhase = Phase::Failed;
    mFailure = failure;
    mFailedProjector = projector;
    return Result{Result::Failed, {}};
}

bool ColourMatch::stepChanged(int step) const
{
    for (int p = 0; p < mTable.size() && p < mSetup.table.size(); ++p)
        if (mTable[p].value(step) != mSetup.table[p].value(step))
            return true;
    return false;
}

ColourMatch::Change ColourMatch::changeFor(int projector, int entry, int valueIndex) const
{
    Change c;
    c.projector = projector;
    c.entry = entry;
    c.valueIndex = valueIndex;
    // Taken from mTable, so a caller must write the new value there first. For white the letter is
    // the channel, index 1 giving 'g'; for a colour it is the colour's own letter.
    c.value = mTable[projector][entry][valueIndex];
    c.whiteGain = entry == White;
    static const char channels[] = {'r', 'g', 'b'};
    c.letter = entry == White ? channels[valueIndex] : ColourSettings::colourLetter(entry);
    return c;
}

// Puts one colour of all the projectors back in mTable and returns only the values that differed.
// The projectors themselves change only when the caller sends these.
QList<ColourMatch::Change> ColourMatch::restoreStep(int step)
{
    QList<Change> changes;
    for (int p = 0; p < mTable.size() && p < mSetup.table.size(); ++p) {
        if (step >= mTable[p].size() || step >= mSetup.table[p].size())
            continue;
        // The loop changes the three white gains, and of a colour its gain.
        for (int v = step == White ? 0 : 2; v < 3 && v < mTable[p][step].size(); ++v) {
            if (mTable[p][step][v] == mSetup.table[p][step].value(v))
                continue;
            mTable[p][step][v] = mSetup.table[p][step].value(v);
            changes << changeFor(p, step, v);
        }
    }
    return changes;
}

QList<ColourMatch::Change> ColourMatch::restoreAll()
{
    QList<Change> changes;
    for (int s = White; s <= Yellow; ++s)
        changes << restoreStep(s);
    // Ends a match that was still running, with no colour blamed for it; one that had finished
    // keeps its phase and its report.
    if (!finished()) {
        mPhase = Phase::Failed;
        mFailedColour = -1;
    }
    return changes;
}

// The samples are kept, as they follow from the setup alone. Both references and the report are
// dropped, so the match begins again with two agreeing whites.
QList<ColourMatch::Change> ColourMatch::restart()
{
    QList<Change> changes;
    for (int s = White; s <= Yellow; ++s)
        changes << restoreStep(s);
    mPhase = mSetup.centres.isEmpty() ? Phase::Done : Phase::WhiteReference;
    mStep = White;
    mPreviousWhite.clear();
    mWhite.clear();
    mDark.clear();
    mKept.clear();
    mNotShown = 0;
    mChangesInStep = 0;
    mMeasureAfterRestore = false;
    mReport = Report();
    mFailure = Failure::None;
    mFailedProjector = mFailedColour = -1;
    return changes;
}

// --- the report ---------------------------------------------------------------

namespace {

QString projectorName(const QStringList &projectors, int index)
{
    if (index >= 0 && index < projectors.size())
        return projectors.at(index);
    return ColourMatch::tr("projector %1").arg(index + 1);
}

QString percent(double v)
{
    return v < 0 ? QStringLiteral("-") : QString::number(v, 'f', 1) + QStringLiteral(" %");
}

} // namespace

QString ColourMatch::settingName(const CorrectionLimit &limit)
{
    // White is handled first because 'r', 'g' and 'b' occur for the white gains and for the
    // colours alike.
    if (limit.whiteGain) {
        switch (limit.letter) {
        case 'r': return tr("the red gain of white");
        case 'g': return tr("the green gain of white");
        case 'b': return tr("the blue gain of white");
        default: return tr("a gain of white");
        }
    }
    switch (limit.letter) {
    case 'r': return tr("the red gain");
    case 'g': return tr("the green gain");
    case 'b': return tr("the blue gain");
    case 'c': return tr("the cyan gain");
    case 'm': return tr("the magenta gain");
    case 'y': return tr("the yellow gain");
    default: return tr("the colour's gain");
    }
}

QString ColourMatch::figureNote(const Figure &figure, const QStringList &projectors)
{
    // Only one reason is given. A restore comes first, since the limit noted in the loop belongs
    // to values that are no longer set.
    if (figure.restored)
        return tr("not closer: the previous values were put back");
    if (leftOpen(figure)) {
        const CorrectionLimit &l = figure.limit;
        if (!l.known)
            return tr("the matching windows cannot close the rest");
        const QString setting = settingName(l);
        const QString bright = projectorName(projectors, l.brightest);
        const QString dim = projectorName(projectors, l.dimmest);
        // A window shared by both projectors is printed once, otherwise each gets its own. Every
        // arg() call fills the lowest marker left, so the calls must follow the numbers in the
        // text.
        if (l.brightestWindow == l.dimmestWindow)
            return tr("%1 cannot close the rest within its matching window %2..%3 (%4 at %5, %6 at %7)")
                .arg(setting)
                .arg(l.brightestWindow.low)
                .arg(l.brightestWindow.high)
                .arg(bright)
                .arg(l.brightestValue)
                .arg(dim)
                .arg(l.dimmestValue);
        return tr("%1 cannot close the rest within its matching windows (%2 at %3 of %4..%5, %6 at %7 "
                  "of %8..%9)")
            .arg(setting)
            .arg(bright)
            .arg(l.brightestValue)
            .arg(l.brightestWindow.low)
            .arg(l.brightestWindow.high)
            .arg(dim)
            .arg(l.dimmestValue)
            .arg(l.dimmestWindow.low)
            .arg(l.dimmestWindow.high);
    }
    if (figure.unsettled)
        return tr("the correction did not settle");
    return QString();
}

QStringList ColourMatch::reportLines(const Report &report, const QStringList &projectors)
{
    // Indexed by the colour step, so the order must stay that of White to Yellow.
    static const char *const names[] = {QT_TR_NOOP("White"), QT_TR_NOOP("Red"),     QT_TR_NOOP("Green"),
                                        QT_TR_NOOP("Blue"),  QT_TR_NOOP("Cyan"),    QT_TR_NOOP("Magenta"),
                                        QT_TR_NOOP("Yellow")};
    QStringList lines;
    lines << tr("How far apart the projectors are (camera, before and after):");
    for (int s = White; s <= Yellow; ++s) {
        const Figure &f = report.colours[size_t(s)];
        // The three texts go in with one arg() call, so the percent signs within them are not
        // taken for markers. A colour that was never checked shows "-" after the arrow.
        QString line = QStringLiteral("%1: %2 \u2192 %3").arg(tr(names[s]), percent(f.before), percent(f.after));
        const QString note = figureNote(f, projectors);
        if (!note.isEmpty())
            line += QStringLiteral(" - ") + note;
        lines << line;
    }
    const Figure &white = report.colours[size_t(White)];
    // The advice needs both a white left open and more than 8 % remaining; at exactly 8.0 it is
    // not given.
    if (leftOpen(white) && white.after > 8.0)
        lines << tr("The projectors' white differs more than the white gains' matching windows can make up: the "
                    "light power of the brighter ones, on this page, brings them closer.");
    if (report.falloff.measured && report.falloffPercent >= 0.5)
        lines << tr("The camera's fall-off toward its picture's edges was measured and taken out (up to %1 % in the "
                    "regions measured).")
                     .arg(QString::number(report.falloffPercent, 'f', 1));
    else if (report.falloff.measured)
        lines << tr("The camera's fall-off toward its picture's edges was measured: under 0.5 % in the regions "
                    "measured.");
    else
        lines << tr("The camera's fall-off toward its picture's edges could not be measured: part of a difference "
                    "may be the camera's.");
    return lines;
}
