/*
 * Turns calibration choices into plain values: command lines for the lens buttons, timed reset
 * steps, model families, scaled white levels, expected circle positions and layout tool arguments.
 * The free functions keep no state between calls; StageCounter does, and it needs its projector
 * count from the constructor or start() before replies are counted. For a layout,
 * layoutParameters() fills a record, layoutArguments() and commandLine() turn it into text, and
 * parseLayoutLine() reads that text back, so writer and reader have to change together.
 */
#include "calibration/CalibrationRules.h"

#include "common/ProgramDefaults.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace CalibrationRules {

QString lensCommand(LensButton button, int stepIndex, const QString &stepText)
{
    // The order must match the LensButton enumerators, because the button's value is the index:
    // ZoomIn is 4 and gives "op zoom.in". A new enumerator needs its entry at the same place.
    static const char *const base[] = {"op lens.up", "op lens.down", "op lens.left", "op lens.right",
                                       "op zoom.in", "op zoom.out", "op focus.near", "op focus.far"};
    const QString command = QLatin1String(base[int(button)]);
    return stepIndex == 0 ? command : command + QLatin1Char('.') + stepText;
}

int lensRepeatMs(int stepIndex)
{
    switch (stepIndex) {
    case 0: return 350;
    case 1: return 500;
    case 2: return 650;
    default: return -1;
    }
}

QList<TimedStep> colourResetSchedule(bool startedByWizard, int d)
{
    if (!startedByWizard)
        return {{d + 1700, OpenShutters}};
    // The steps lie d + 800 ms apart: with d = 300 they fall at 2000, 3100, 4200, 5300 and 6400
    // ms. The four zeroing steps are thus due before the shutters open.
    return {{d + 1700, ZeroLeft},
            {2 * d + 2500, ZeroRight},
            {3 * d + 3300, ZeroTop},
            {4 * d + 4100, ZeroBottom},
            {5 * d + 4900, OpenShutters}};
}

QList<TimedStep> geometryResetSchedule(int d)
{
    return {{d + 1700, OpenShutters}};
}

QStringList olderFamilyFragments()
{
    return {QStringLiteral("4K7"), QStringLiteral("W90")};
}

QString supportedFamilyFragment()
{
    return QStringLiteral("QW-");
}

int modelFamily(const QString &modelName, bool markedOlder, int *stepDelayMs)
{
    // The older fragments are tried first, so a name that also holds the supported fragment still
    // counts as older. Both older exits leave stepDelayMs untouched.
    for (const QString &f : olderFamilyFragments()) {
        if (modelName.contains(f))
            return OlderFamily;
    }
    if (markedOlder)
        return OlderFamily;
    if (modelName.contains(supportedFamilyFragment())) {
        if (stepDelayMs)
            *stepDelayMs = 0;
        return SupportedFamily;
    }
    static const char *const listed[] = {"5200", "5300", "RQ3310M", "RQ3315M", "RQ3317M", "RQ2215M", "RQ2213M",
                                         "RT2415M", "Astrion 7600i WU", "Astrion 7300i 4K+", "Talvora 4200 WU II",
                                         "Talvora 5100 WU", "Talvora 4800 WU", "Talvora 4500 WU"};
    for (const char *m : listed) {
        if (modelName.contains(QLatin1String(m))) {
            if (stepDelayMs)
                *stepDelayMs = 300;
            return SupportedFamily;
        }
    }
    return OtherModels;
}

WhiteLevel whiteLevelFor(int side, int width, QSize panel)
{
    static const char *const functions[] = {"EdgeBlend WhiteLevelLeft", "EdgeBlend WhiteLevelRight",
                                            "EdgeBlend WhiteLevelTop", "EdgeBlend WhiteLevelBottom"};
    WhiteLevel level;
    if (side < 0 || side > 3)
        return level;
    level.function = QLatin1String(functions[side]);
    level.value = width;
    // Width and height are checked separately. A panel that fails either check keeps the plain
    // function name as well as the unscaled width.
    const bool knownPanel = (panel.width() == 1920 || panel.width() == 3840)
                            && (panel.height() == 1080 || panel.height() == 1200 || panel.height() == 2160
                                || panel.height() == 2400);
    if (!knownPanel)
        return level;
    const bool across = side < 2;
    // The sides 0 and 1 scale with the panel's width, 2 and 3 with its height. A width of 100
    // becomes 200 at the left of a 3840 wide panel and 90 at the top of a 1080 high one.
    const double scale = across ? panel.width() / double(Defaults::PanelWidth)
                                : panel.height() / double(Defaults::PanelHeight);
    level.value = int(std::lround(double(width) * scale));
    if (panel.width() == 3840)
        level.function += QStringLiteral(" 4K");
    return level;
}

bool rangeHolds(const QString &minimum, const QString &maximum, int value)
{
    // A bound that is empty or not a whole number counts as open on that side; given bounds are
    // inclusive.
    bool hasMin = false, hasMax = false;
    const int lo = minimum.trimmed().toInt(&hasMin);
    const int hi = maximum.trimmed().toInt(&hasMax);
    return (!hasMin || value >= lo) && (!hasMax || value <= hi);
}

QList<QList<QPointF>> buildFeatureGrid(int width, int height)
{
    QList<QList<QPointF>> grid;
    if (width <= 0 || height <= 0)
        return grid;
    // Half of what is left over after whole pitches becomes the margin. For 1920 x 1200 that is 60
    // / 2 = 30 both ways, with 41 columns and 25 rows of points.
    const int x0 = (width % 93) / 2;
    const int y0 = (height % 95) / 2;
    const int columns = 2 * (width / 93);
    const int rows = 2 * (height / 95);
    const int halfColumns = width / 186;
    const int halfRows = (height / 95 - 1) / 2;
    const int x1 = x0 + 46;
    for (int r = 1; r <= rows + 1; ++r) {
        int y = 0;
        if (r % 2 == 1)
            y = ((r - 1) / 2) * 95 + y0;
        else
            y = (r / 2 - 1) * 95 + y0 + 47 + (r - 1 <= halfRows ? 1 : 0);
        QList<QPointF> row;
        for (int i = 0; i <= columns; ++i) {
            // Half of 93 is no whole pixel, so odd columns up to halfColumns get one pixel more.
            // At 1920 (halfColumns 10) column 1 lies at 77, between 30 and 123, while column 11
            // lies at 541, between 495 and 588. The rows treat their 47.5 the same way.
            int x = 0;
            if (i % 2 == 0)
                x = (i / 2) * 93 + x0;
            else
                x = ((i + 1) / 2 - 1) * 93 + x1 + (i <= halfColumns ? 1 : 0);
            row << QPointF(x, y);
        }
        grid << row;
    }
    return grid;
}

bool hasRepeatedDisplay(const QList<QList<int>> &displays)
{
    QSet<int> seen;
    for (const QList<int> &d : displays) {
        if (d.isEmpty())
            continue;
        if (seen.contains(d.first()))
            return true;
        seen.insert(d.first());
    }
    return false;
}

StageCounter::Step StageCounter::onReply(bool good)
{
    // Replies that arrive after the end change nothing, so Finished or Failed is reported once per
    // start().
    if (mDone)
        return Counted;
    // Tested before the reply is looked at: the sixth failure of a stage still returns Resend, and
    // the reply after it ends the sequence even if it is good.
    if (mErrors > 5) {
        mDone = true;
        return Failed;
    }
    if (!good) {
        ++mErrors;
        return Resend;
    }
    ++mSendIndex;
    // Must come before the stage test, since the last reply also completes a stage. With 3
    // projectors and 5 stages, replies 3, 6, 9 and 12 give NextStage and reply 15 gives Finished.
    if (mProjectors > 0 && mSendIndex >= mStages * mProjectors) {
        mDone = true;
        return Finished;
    }
    if (mProjectors > 0 && mSendIndex % mProjectors == 0) {
        mErrors = 0;
        return NextStage;
    }
    return Counted;
}

int StageCounter::stage() const
{
    if (mProjectors <= 0)
        return 1;
    // The cap matters after the last reply: 15 / 3 + 1 would be stage 6 of 5.
    return qMin(mStages, mSendIndex / mProjectors + 1);
}

QStringList splitLayoutArguments(int outputCount)
{
    QStringList a{QStringLiteral("set"), QStringLiteral("rows=1"), QStringLiteral("cols=1"), QStringLiteral("out=0,0")};
    for (int i = 1; i < outputCount; ++i)
        a << QStringLiteral("nextgrid") << QStringLiteral("rows=1") << QStringLiteral("cols=1")
          << QStringLiteral("out=0,%1").arg(i);
    return a;
}

LayoutParameters layoutParameters(int rows, int cols, const QList<int> &outputsInLayoutOrder, int blendH, int blendV,
                                  int selectedCount, int outputRows)
{
    LayoutParameters p;
    p.rows = rows;
    p.cols = cols;
    p.outputs = outputsInLayoutOrder;
    p.overlapH = cols > 1 ? blendH : 0;
    p.overlapV = rows > 1 ? blendV : 0;
    if (selectedCount != 4) {
        // With outputs 1 and 2 in the layout and outputRows 4, the outputs 0 and 3 become single
        // displays.
        for (int t = 0; t < outputRows; ++t) {
            if (!outputsInLayoutOrder.contains(t))
                p.singleOutputs << t;
        }
    }
    return p;
}

QStringList layoutArguments(const LayoutParameters &p)
{
    // parseLayoutLine() expects these words in exactly this order: rows, cols, outputs,
    // resolution, overlap, then the single grids.
    QStringList a{QStringLiteral("set"), QStringLiteral("rows=%1").arg(p.rows), QStringLiteral("cols=%1").arg(p.cols)};
    for (int out : p.outputs)
        a << QStringLiteral("out=0,%1").arg(out);
    a << QStringLiteral("res=1920,1200") << QStringLiteral("overlap=%1,%2").arg(p.overlapH).arg(p.overlapV);
    for (int t : p.singleOutputs)
        a << QStringLiteral("nextgrid") << QStringLiteral("rows=1") << QStringLiteral("cols=1")
          << QStringLiteral("out=0,%1").arg(t) << QStringLiteral("res=1920,1080");
    return a;
}

QString commandLine(const QString &program, const QStringList &arguments)
{
    return (QStringList{program} + arguments).join(QLatin1Char(' '));
}

std::optional<LayoutParameters> parseLayoutLine(const QString &line, const QString &program)
{
    const QStringList t = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (t.size() < 6 || t.at(0) != program || t.at(1) != QLatin1String("set"))
        return std::nullopt;
    static const QRegularExpression count(QStringLiteral("^(rows|cols)=([1-9][0-9]?)$"));
    static const QRegularExpression out(QStringLiteral("^out=0,([0-9]{1,2})$"));
    static const QRegularExpression overlap(QStringLiteral("^overlap=([0-9]{1,4}),([0-9]{1,4})$"));
    LayoutParameters p;
    int i = 2;
    // Matches the word at i and moves on only when it fits. An empty key is for patterns whose
    // number is the first capture; otherwise the first capture must equal the key and the second
    // is the number.
    auto number = [&](const QRegularExpression &re, const QString &key, int *value) {
        if (i >= t.size())
            return false;
        const auto m = re.match(t.at(i));
        if (!m.hasMatch() || (!key.isEmpty() && m.captured(1) != key))
            return false;
        *value = m.captured(key.isEmpty() ? 1 : 2).toInt();
        ++i;
        return true;
    };
    if (!number(count, QStringLiteral("rows"), &p.rows) || !number(count, QStringLiteral("cols"), &p.cols))
        return std::nullopt;
    // The grid size read just before fixes how many outputs must follow: rows=2 cols=2 needs four.
    for (int k = 0; k < p.rows * p.cols; ++k) {
        int o = 0;
        if (!number(out, QString(), &o))
            return std::nullopt;
        p.outputs << o;
    }
    // The index is advanced inside the comparison, so the bound is tested before it and again for
    // the overlap word that follows.
    if (i >= t.size() || t.at(i++) != QLatin1String("res=1920,1200") || i >= t.size())
        return std::nullopt;
    const auto m = overlap.match(t.at(i++));
    if (!m.hasMatch())
        return std::nullopt;
    p.overlapH = m.captured(1).toInt();
    p.overlapV = m.captured(2).toInt();
    while (i < t.size()) {
        int rows = 0, cols = 0, o = 0;
        if (t.at(i++) != QLatin1String("nextgrid") || !number(count, QStringLiteral("rows"), &rows)
            || !number(count, QStringLiteral("cols"), &cols) || rows != 1 || cols != 1 || !number(out, QString(), &o)
            || i >= t.size() || t.at(i++) != QLatin1String("res=1920,1080"))
            return std::nullopt;
        p.singleOutputs << o;
    }
    return p;
}

QString commandFileName(const QString &groupTag)
{
    return groupTag + QStringLiteral(".txt");
}

} // namespace CalibrationRules
