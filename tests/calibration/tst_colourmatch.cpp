// One automatic colour match without a window or sockets: ColourMatch
// driven by pictures the camera simulator's renderer makes of a wall of
// simulated projectors (their colour errors, the colour settings the match
// gives them, the camera's fall-off, room light, noise and sensor mixing),
// measured as the panel measures its own camera's pictures. What counts is
// the truth: the colours the projectors really show, compared in CIEDE2000.
#include "calibration/ColourMatch.h"

#include "ColourTruth.h"

#include <QtTest>

using namespace ColourMeasurement;

namespace {

const int kColours[8][3] = {{255, 255, 255}, {255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                            {0, 255, 255},   {255, 0, 255}, {255, 255, 0}, {0, 0, 0}};

// A wall of projectors side by side in front of the camera.
struct Wall
{
    CameraSim::Scene scene;
    std::unique_ptr<CameraSim::SceneRenderer> renderer;
    ColourTruth::ModelRanges ranges{{0, 200}, {0, 100}}; // white gains 0..200, colour gains 0..100
    int lag = 0;              // measurements a new colour takes to reach the screens
    QList<int> asked;         // the colour of every measurement so far
    quint64 frame = 0;
    // A change of what the camera reports, by phase: gain per region.
    std::function<QVector<double>(const ColourMatch &)> bias;

    // Half the usual camera picture, so that a whole match renders quickly.
    static constexpr int Half = 50;

    explicit Wall(int count)
    {
        scene = CameraSim::Scene::sideBySide(count, QStringLiteral("127.0.0.2"), 7000);
        const cv::Matx33d half(0.5, 0, 0, 0, 0.5, 0, 0, 0, 1);
        for (CameraSim::ProjectorSetup &p : scene.projectors)
            p.homography = half * p.homography;
        scene.camera.frame = cv::Size(960, 540);
        scene.camera.blurSigma = 0.6;
        scene.camera.noiseSigma = 4;
        scene.camera.ambient = 40;
        for (CameraSim::ProjectorSetup &p : scene.projectors)
            p.brightness = 0.7;
    }
    void build() { renderer = std::make_unique<CameraSim::SceneRenderer>(scene); }

    QList<std::array<QPoint, 4>> quads() const
    {
        QList<std::array<QPoint, 4>> list;
        for (int i = 0; i < scene.projectors.size(); ++i) {
            const QSize panel = scene.projectors[i].panel;
            const cv::Point2d tl = scene.cameraPoint(i, {0, 0});
            const cv::Point2d tr = scene.cameraPoint(i, {double(panel.width()), 0});
            const cv::Point2d br = scene.cameraPoint(i, {double(panel.width()), double(panel.height())});
            const cv::Point2d bl = scene.cameraPoint(i, {0, double(panel.height())});
            const auto q = [](const cv::Point2d &p) { return QPoint(int(p.x), int(p.y)); };
            list << std::array<QPoint, 4>{q(tr), q(tl), q(bl), q(br)};
        }
        return list;
    }

    CameraSim::ProjectorState stateOf(const HsgTable &table, int p) const
    {
        std::array<int, 3> white{};
        std::array<int, 6> gains{};
        for (size_t c = 0; c < 3; ++c)
            white[c] = table[p][0][int(c)];
        for (size_t c = 0; c < 6; ++c)
            gains[c] = table[p][int(c) + 1][2];
        return ColourTruth::stateOf(white, gains, ranges);
    }

    QVector<Levels> measure(const ColourMatch &m)
    {
        asked << m.colour();
        const int shown = asked.at(std::max(0, asked.size() - 1 - lag));
        std::vector<cv::Mat> pictures;
        std::vector<CameraSim::ProjectorState> states;
        for (int p = 0; p < scene.projectors.size(); ++p) {
            const QSize panel = scene.projectors[p].panel;
            pictures.emplace_back(panel.height() / 8, panel.width() / 8, CV_8UC3,
                                  cv::Scalar(kColours[shown][2], kColours[shown][1], kColours[shown][0]));
            states.push_back(stateOf(m.table(), p));
        }
        const cv::Mat picture = renderer->render(pictures, states, frame++);
        QVector<Levels> levels = measurePoints(picture, m.points(), Half);
        if (bias) {
            const QVector<double> gain = bias(m);
            for (int k = 0; k < levels.size() && k < gain.size(); ++k) {
                levels[k].r *= gain[k];
                levels[k].g *= gain[k];
                levels[k].b *= gain[k];
            }
        }
        return levels;
    }

    // The setup of a match on the wall: every setting at the middle of its
    // range, the windows of the ranges.
    ColourMatch::Setup setup() const
    {
        ColourMatch::Setup s;
        s.path = CameraPath::Local;
        const int whiteMid = (ranges.white.min + ranges.white.max + 1) / 2;
        const int gainMid = (ranges.gain.min + ranges.gain.max + 1) / 2;
        for (int p = 0; p < scene.projectors.size(); ++p) {
            QList<QList<int>> entry{{whiteMid, whiteMid, whiteMid}};
            for (int c = 0; c < 6; ++c)
                entry << QList<int>{gainMid, gainMid, gainMid};
            entry << QList<int>{100, 100, 100};
            s.table << entry;
            ProjectorWindows w;
            for (auto &k : w.white)
                k = correctionWindow(ranges.white.min, ranges.white.max, whiteMid);
            for (auto &k : w.gain)
                k = correctionWindow(ranges.gain.min, ranges.gain.max, gainMid);
            s.windows << w;
        }
        s.quads = quads();
        for (const auto &q : qAsConst(s.quads))
            s.centres << quadCentre(q);
        s.frame = scene.camera.frame;
        s.windowHalfSide = Half;
        return s;
    }

    // The largest CIEDE2000 between two projectors showing (r, g, b) with
    // the table's settings.
    double worstDelta(const HsgTable &table, int r, int g, int b) const
    {
        double worst = 0;
        for (int i = 0; i < scene.projectors.size(); ++i)
            for (int j = i + 1; j < scene.projectors.size(); ++j)
                worst = std::max(worst, ColourTruth::deltaE2000(
                                            ColourTruth::light(scene.projectors[i], stateOf(table, i), r, g, b),
                                            ColourTruth::light(scene.projectors[j], stateOf(table, j), r, g, b)));
        return worst;
    }
};

// Two projectors, the second's red and green weaker, a camera that reports
// the second `gain` times brighter when colour `step` is checked after the
// loop (so that it looks no closer than before).
std::unique_ptr<Wall> checkedBrighter(int step, double gain)
{
    auto wall = std::make_unique<Wall>(2);
    wall->scene.camera.vignetting = 0;
    wall->scene.projectors[1].colourGainError = {0.96, 1, 1, 1, 1, 1};
    wall->scene.projectors[1].colourError = {1.0, 0.97, 1.0};
    wall->build();
    wall->bias = [step, gain](const ColourMatch &m) {
        const bool checked = m.phase() == ColourMatch::Phase::Check && m.step() == step;
        return QVector<double>{1.0, checked ? gain : 1.0};
    };
    return wall;
}

// Runs a match to its end; the kinds of result it gave, counted. A clipped
// measurement lowers the camera's light and starts the match again, as the
// panel does with the network camera.
QMap<int, int> run(ColourMatch &m, Wall &wall)
{
    QMap<int, int> kinds;
    for (int i = 0; i < 600 && !m.finished(); ++i) {
        const ColourMatch::Result::Kind kind = m.take(wall.measure(m)).kind;
        ++kinds[kind];
        if (kind == ColourMatch::Result::Clipped) {
            wall.scene.camera.baseGain *= 0.8;
            wall.build();
            m.restart();
        }
    }
    return kinds;
}

const int kTruthColours[5][3] = {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {128, 128, 128}};

// Two projectors as the camera measures them, scripted: every lit channel at
// 170 and every other at the dark's 20, except that in colour `apartStep`
// projector `brighter` shows `loopApart` more red in the loop and
// `checkApart` more at the check.
struct Scripted
{
    int apartStep = White;
    int brighter = 0;
    double loopApart = 0;
    double checkApart = 0;

    QVector<Levels> measure(const ColourMatch &m) const
    {
        static const bool lights[8][3] = {{true, true, true},  {true, false, false}, {false, true, false},
                                          {false, false, true}, {false, true, true}, {true, false, true},
                                          {true, true, false}, {false, false, false}};
        const int colour = m.colour();
        QVector<Levels> levels;
        for (int k = 0; k < m.points().size(); ++k) {
            Levels l;
            l.r = lights[colour][0] ? 170 : 20;
            l.g = lights[colour][1] ? 170 : 20;
            l.b = lights[colour][2] ? 170 : 20;
            if (k == brighter && colour == apartStep && m.phase() == ColourMatch::Phase::Loop)
                l.r += loopApart;
            if (k == brighter && colour == apartStep && m.phase() == ColourMatch::Phase::Check)
                l.r += checkApart;
            levels << l;
        }
        return levels;
    }
};

// The setup of two projectors side by side, white gains at 100 in windows
// of 0..200 (84..100), colour gains at 50 in windows of 0..100 (42..50);
// one point measured per region.
ColourMatch::Setup twoProjectors()
{
    ColourMatch::Setup s;
    s.path = CameraPath::Local;
    s.frame = cv::Size(1000, 600);
    s.windowHalfSide = 200; // no point but the centre fits a region
    for (int p = 0; p < 2; ++p) {
        const int x = 100 + 500 * p;
        s.quads << std::array<QPoint, 4>{QPoint(x + 300, 100), QPoint(x, 100), QPoint(x, 400), QPoint(x + 300, 400)};
        s.centres << quadCentre(s.quads.last());
        QList<QList<int>> entry{{100, 100, 100}};
        for (int c = 0; c < 6; ++c)
            entry << QList<int>{0, 0, 50};
        entry << QList<int>{100, 100, 100};
        s.table << entry;
        ProjectorWindows w;
        w.white.fill(correctionWindow(0, 200, 100));
        w.gain.fill(correctionWindow(0, 100, 50));
        s.windows << w;
    }
    return s;
}

} // namespace

class tst_ColourMatch : public QObject
{
    Q_OBJECT

private slots:
    void deltaE2000MatchesPublishedPairs();
    void wallsComeCloserAndNeverWorse_data();
    void wallsComeCloserAndNeverWorse();
    void aColourNotCloserGetsItsValuesBack();
    void aWhiteNotCloserTakesTheColoursBackToo();
    void clippedMeasurementsAreNeverUsed();
    void aDarkRegionStopsTheMatch();
    void theReportSaysWhatHoldsADifference_data();
    void theReportSaysWhatHoldsADifference();
    void reportNotes_data();
    void reportNotes();
};

// Sharma, Wu and Dalal's test pairs of CIEDE2000 (a few of their table).
void tst_ColourMatch::deltaE2000MatchesPublishedPairs()
{
    struct Pair
    {
        ColourTruth::Lab x, y;
        double dE;
    };
    const Pair pairs[] = {{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                          {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                          {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
                          {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
                          {{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082}};
    for (const Pair &p : pairs)
        QVERIFY2(std::fabs(ColourTruth::deltaE2000(p.x, p.y) - p.dE) < 1e-3,
                 qPrintable(QString::number(ColourTruth::deltaE2000(p.x, p.y))));
}

void tst_ColourMatch::wallsComeCloserAndNeverWorse_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("vignetting");
    QTest::addColumn<QList<QList<double>>>("whiteErrors"); // per projector r, g, b
    QTest::addColumn<QList<QList<double>>>("gainErrors");  // per projector r, g, b, c, m, y
    QTest::addColumn<QList<double>>("brightness");
    QTest::addColumn<bool>("matrix");
    QTest::addColumn<int>("lag");
    QTest::addColumn<double>("goal"); // the worst CIEDE2000 left, -1: only never worse
    const QList<double> same{0.7, 0.7, 0.7};
    const QList<QList<double>> none{{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}};
    QTest::newRow("identical projectors, the camera's fall-off 0.3")
        << 3 << 0.3 << QList<QList<double>>{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}} << none << same << false << 0 << 0.5;
    const QList<QList<double>> white{{1.0, 0.98, 1.02}, {0.97, 1.0, 1.0}, {1.0, 1.02, 0.98}};
    const QList<QList<double>> gains{{1.0, 0.98, 1.0, 1.02, 1.0, 0.98}, {0.97, 1.0, 1.02, 1.0, 1.0, 1.0},
                                     {1.0, 1.0, 0.98, 1.0, 0.97, 1.0}};
    QTest::newRow("errors the gains can close, fall-off 0.25")
        << 3 << 0.25 << white << gains << same << false << 0 << 2.0;
    QTest::newRow("the same with outputs two measurements late")
        << 3 << 0.25 << white << gains << same << false << 2 << 2.0;
    QTest::newRow("the same through a sensor that mixes its colours")
        << 3 << 0.4 << white << gains << same << true << 0 << 2.0;
    const QList<QList<double>> wide{{1.0, 0.95, 1.05}, {0.93, 1.0, 1.04}, {1.06, 1.0, 0.96}};
    const QList<QList<double>> wideGains{{1.0, 0.92, 1.0, 1.08, 1.0, 0.95}, {0.9, 1.0, 1.06, 1.0, 1.0, 1.0},
                                         {1.0, 1.0, 0.95, 1.0, 0.93, 1.1}};
    QTest::newRow("errors beyond the gains' range")
        << 3 << 0.3 << wide << wideGains << same << false << 0 << -1.0;
    QTest::newRow("brightness 0.6, 0.8 and 1.0")
        << 3 << 0.25 << white << gains << QList<double>{0.6, 0.8, 1.0} << false << 0 << -1.0;
}

void tst_ColourMatch::wallsComeCloserAndNeverWorse()
{
    QFETCH(int, count);
    QFETCH(double, vignetting);
    QFETCH(QList<QList<double>>, whiteErrors);
    QFETCH(QList<QList<double>>, gainErrors);
    QFETCH(QList<double>, brightness);
    QFETCH(bool, matrix);
    QFETCH(int, lag);
    QFETCH(double, goal);
    Wall wall(count);
    wall.scene.camera.vignetting = vignetting;
    if (matrix)
        wall.scene.camera.colourMatrix = cv::Matx33d(0.9, 0.1, 0.0, 0.05, 0.9, 0.05, 0.0, 0.1, 0.9);
    for (int p = 0; p < count; ++p) {
        CameraSim::ProjectorSetup &s = wall.scene.projectors[p];
        for (size_t c = 0; c < 3; ++c)
            s.colourError[c] = whiteErrors[p][int(c)];
        for (size_t c = 0; c < 6; ++c)
            s.colourGainError[c] = gainErrors[p][int(c)];
        s.brightness = brightness[p];
    }
    wall.lag = lag;
    wall.build();
    ColourMatch m(wall.setup());
    const HsgTable start = m.table();
    const QMap<int, int> kinds = run(m, wall);
    QCOMPARE(m.phase(), ColourMatch::Phase::Done);
    // The brightest projector's white clips the camera at first.
    QCOMPARE(kinds.value(ColourMatch::Result::Clipped) > 0, brightness.last() >= 1.0);
    if (lag > 0) // the late outputs were seen and waited for
        QVERIFY(kinds.value(ColourMatch::Result::NotShown) > 0);
    const ColourMatch::Report report = m.report();
    QVERIFY(report.falloff.measured);
    QVERIFY2(std::fabs(report.falloff.k - vignetting) < 0.05, qPrintable(QString::number(report.falloff.k)));
    for (const auto &c : kTruthColours) {
        const double before = wall.worstDelta(start, c[0], c[1], c[2]);
        const double after = wall.worstDelta(m.table(), c[0], c[1], c[2]);
        const QString what = QStringLiteral("(%1,%2,%3): %4 -> %5").arg(c[0]).arg(c[1]).arg(c[2]).arg(before).arg(after);
        QVERIFY2(after <= before + 0.05, qPrintable(what));
        if (goal >= 0)
            QVERIFY2(after <= goal, qPrintable(what));
    }
    // What is left over is told: a colour whose difference is beyond its
    // gains is marked so.
    if (QTest::currentDataTag() == QByteArray("brightness 0.6, 0.8 and 1.0"))
        QVERIFY(report.colours[White].limited);
    for (const ColourMatch::Figure &f : report.colours) {
        QVERIFY(f.before >= 0 && f.after >= 0);
        QVERIFY2(f.restored || !f.changed || f.after < f.before,
                 qPrintable(QStringLiteral("%1 -> %2").arg(f.before).arg(f.after)));
    }
}

// The check of a colour finds it no closer than before the loop (here the
// camera reports projector 1's red brighter by then): its gains go back, the
// colour is measured again, the others stay.
void tst_ColourMatch::aColourNotCloserGetsItsValuesBack()
{
    const std::unique_ptr<Wall> wall = checkedBrighter(Red, 1.06);
    ColourMatch m(wall->setup());
    const HsgTable start = m.table();
    int restores = 0;
    for (int i = 0; i < 600 && !m.finished(); ++i) {
        const ColourMatch::Phase phase = m.phase();
        const ColourMatch::Result r = m.take(wall->measure(m));
        if (phase == ColourMatch::Phase::Check && !r.changes.isEmpty()) {
            ++restores;
            for (const ColourMatch::Change &c : r.changes) {
                QCOMPARE(c.entry, int(Red));
                QCOMPARE(c.value, start[c.projector][Red][2]);
                QCOMPARE(c.letter, 'r');
                QVERIFY(!c.whiteGain);
            }
        }
    }
    QCOMPARE(m.phase(), ColourMatch::Phase::Done);
    QCOMPARE(restores, 1);
    const ColourMatch::Report report = m.report();
    QVERIFY(report.colours[Red].restored);
    QVERIFY(!report.colours[White].restored);
    QVERIFY(report.colours[White].changed);
    QCOMPARE(m.table()[0][Red], start[0][Red]);
    QCOMPARE(m.table()[1][Red], start[1][Red]);
    QVERIFY(m.table() != start); // white's gains kept
}

// White no closer: its gains go back, and so do the colours matched on it.
void tst_ColourMatch::aWhiteNotCloserTakesTheColoursBackToo()
{
    const std::unique_ptr<Wall> wall = checkedBrighter(White, 1.08);
    ColourMatch m(wall->setup());
    const HsgTable start = m.table();
    run(m, *wall);
    QCOMPARE(m.phase(), ColourMatch::Phase::Done);
    QVERIFY(m.report().colours[White].restored);
    QVERIFY(m.report().colours[Red].restored);
    QCOMPARE(m.table(), start);
}

// A camera level at 255 is no measurement: nothing is changed on it; the
// match can start again after the camera's light was lowered, every value
// back where it began.
void tst_ColourMatch::clippedMeasurementsAreNeverUsed()
{
    Wall wall(2);
    wall.scene.camera.vignetting = 0;
    wall.scene.projectors[1].colourError = {1.0, 0.97, 1.0};
    wall.build();
    ColourMatch m(wall.setup());
    const HsgTable start = m.table();
    // Into the loop with the camera as it is.
    for (int i = 0; i < 100 && (m.phase() != ColourMatch::Phase::Loop || m.table() == start); ++i)
        m.take(wall.measure(m));
    QVERIFY(m.table() != start);
    // Far too much light: clipped, and nothing changes.
    wall.scene.camera.baseGain = 2.0;
    wall.build();
    const HsgTable before = m.table();
    const ColourMatch::Result r = m.take(wall.measure(m));
    QCOMPARE(r.kind, ColourMatch::Result::Clipped);
    QVERIFY(r.changes.isEmpty());
    QCOMPARE(m.table(), before);
    // Again from the start.
    const QList<ColourMatch::Change> back = m.restart();
    QVERIFY(!back.isEmpty());
    for (const ColourMatch::Change &c : back)
        QCOMPARE(c.value, start[c.projector][c.entry][c.valueIndex]);
    QCOMPARE(m.table(), start);
    QCOMPARE(m.phase(), ColourMatch::Phase::WhiteReference);
    wall.scene.camera.baseGain = 1.0;
    wall.build();
    run(m, wall);
    QCOMPARE(m.phase(), ColourMatch::Phase::Done);
}

// A region that stays dark in white (a closed shutter) is waited for, then
// named.
void tst_ColourMatch::aDarkRegionStopsTheMatch()
{
    Wall wall(3);
    wall.build();
    ColourMatch::Setup s = wall.setup();
    s.maxNotShown = 4;
    ColourMatch m(s);
    const auto shut = [&wall, &m] {
        std::vector<cv::Mat> pictures;
        std::vector<CameraSim::ProjectorState> states(3);
        states[2].shutterClosed = true;
        for (int p = 0; p < 3; ++p)
            pictures.emplace_back(150, 240, CV_8UC3, cv::Scalar::all(255));
        return measurePoints(wall.renderer->render(pictures, states, 0), m.points(), Wall::Half);
    };
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m.take(shut()).kind, ColourMatch::Result::NotShown);
    QCOMPARE(m.take(shut()).kind, ColourMatch::Result::Failed);
    QCOMPARE(m.failure(), ColourMatch::Failure::NoLight);
    QCOMPARE(m.failedProjector(), 2);
    QCOMPARE(m.colour(), -1);
}

// A colour the loop left apart with its setting at the end of the window the
// correction keeps to: the box names that setting, its window and the two
// projectors at its ends, unless the check finds the colour within the
// step's threshold after all.
void tst_ColourMatch::theReportSaysWhatHoldsADifference_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("brighter");
    QTest::addColumn<double>("checkApart");
    QTest::addColumn<bool>("otherModel"); // projector 1's white gains range 0..100
    QTest::addColumn<QString>("line");
    QTest::newRow("white within the threshold at the check")
        << int(White) << 0 << 1.45 << false << QStringLiteral("White: 2.0 % \u2192 1.0 %");
    QTest::newRow("white still apart at the check")
        << int(White) << 0 << 3.0 << false
        << QStringLiteral("White: 2.0 % \u2192 2.0 % - the red gain of white cannot close the rest "
                          "within its matching window 84..100 (127.0.0.2 at 84, 127.0.0.3 at 100)");
    QTest::newRow("red's gain")
        << int(Red) << 1 << 3.0 << false
        << QStringLiteral("Red: 2.0 % \u2192 2.0 % - the red gain cannot close the rest within its "
                          "matching window 42..50 (127.0.0.3 at 42, 127.0.0.2 at 50)");
    QTest::newRow("windows of two ranges")
        << int(White) << 0 << 3.0 << true
        << QStringLiteral("White: 2.0 % \u2192 2.0 % - the red gain of white cannot close the rest "
                          "within its matching windows (127.0.0.2 at 84 of 84..100, 127.0.0.3 at 50 of 42..50)");
}

void tst_ColourMatch::theReportSaysWhatHoldsADifference()
{
    QFETCH(int, step);
    QFETCH(int, brighter);
    QFETCH(double, checkApart);
    QFETCH(bool, otherModel);
    QFETCH(QString, line);
    ColourMatch::Setup s = twoProjectors();
    // The brighter one at the bottom of its window, the other at the top.
    const KeyWindow window = step == White ? s.windows[brighter].white[0] : s.windows[brighter].gain[size_t(step - 1)];
    s.table[brighter][step][step == White ? 0 : 2] = window.low;
    if (otherModel) {
        s.windows[1].white.fill(correctionWindow(0, 100, 50));
        s.table[1][White][0] = 50;
    }
    const Scripted camera{step, brighter, 3.0, checkApart};
    ColourMatch m(s);
    for (int i = 0; i < 40 && !m.finished(); ++i) {
        const ColourMatch::Result r = m.take(camera.measure(m));
        QVERIFY2(r.changes.isEmpty(), "nothing in the windows can close the difference");
    }
    QCOMPARE(m.phase(), ColourMatch::Phase::Done);
    const QStringList lines = ColourMatch::reportLines(m.report(), {QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")});
    QVERIFY2(lines.contains(line), qPrintable(lines.join(QLatin1Char('\n'))));
    // The other colours were balanced throughout: nothing added to them.
    QCOMPARE(lines.filter(QStringLiteral(" - ")).size(), line.contains(QStringLiteral(" - ")) ? 1 : 0);
    QVERIFY(lines.filter(QStringLiteral("range")).isEmpty());
}

// What the report adds to a colour's figures, first match wins: values put
// back, a difference the windows left open (not when the check found it
// within the threshold), a correction that did not settle; and the hint at
// the light power when white stays far apart.
void tst_ColourMatch::reportNotes_data()
{
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("limited");
    QTest::addColumn<bool>("known");
    QTest::addColumn<double>("after");
    QTest::addColumn<bool>("balancedAtCheck");
    QTest::addColumn<bool>("unsettled");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("lightPower");
    const QString open = QStringLiteral("the green gain of white cannot close the rest within its "
                                        "matching window 84..100 (127.0.0.3 at 82, 127.0.0.2 at 100)");
    QTest::newRow("put back") << true << true << true << 9.0 << false << false
                              << QStringLiteral("not closer: the previous values were put back") << true;
    QTest::newRow("left open, far apart") << false << true << true << 9.0 << false << false << open << true;
    QTest::newRow("left open, close") << false << true << true << 3.0 << false << false << open << false;
    QTest::newRow("within the threshold at the check")
        << false << true << true << 1.0 << true << false << QString() << false;
    QTest::newRow("not measured at the check") << false << true << true << -1.0 << true << false << open << false;
    QTest::newRow("a projector without the setting")
        << false << true << false << 3.0 << false << false
        << QStringLiteral("the matching windows cannot close the rest") << false;
    QTest::newRow("did not settle") << false << false << true << 3.0 << false << true
                                    << QStringLiteral("the correction did not settle") << false;
    QTest::newRow("balanced") << false << false << true << 0.4 << true << false << QString() << false;
}

void tst_ColourMatch::reportNotes()
{
    QFETCH(bool, restored);
    QFETCH(bool, limited);
    QFETCH(bool, known);
    QFETCH(double, after);
    QFETCH(bool, balancedAtCheck);
    QFETCH(bool, unsettled);
    QFETCH(QString, note);
    QFETCH(bool, lightPower);
    ColourMatch::Figure f;
    f.before = 9.5;
    f.after = after;
    f.restored = restored;
    f.limited = limited;
    f.balancedAtCheck = balancedAtCheck;
    f.unsettled = unsettled;
    f.limit.known = known;
    f.limit.whiteGain = true;
    f.limit.letter = 'g';
    f.limit.valueIndex = 1;
    f.limit.brightest = 1;
    f.limit.brightestValue = 82;
    f.limit.dimmest = 0;
    f.limit.dimmestValue = 100;
    const QStringList names{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    QCOMPARE(ColourMatch::figureNote(f, names), note);
    ColourMatch::Report report;
    report.colours[size_t(White)] = f;
    const QStringList lines = ColourMatch::reportLines(report, names);
    QCOMPARE(lines.value(1), QStringLiteral("White: 9.5 % \u2192 ") + (after < 0 ? QStringLiteral("-")
                                                                       : QString::number(after, 'f', 1) + " %")
                                 + (note.isEmpty() ? QString() : QStringLiteral(" - ") + note));
    QCOMPARE(lines.filter(QStringLiteral("light power")).size(), lightPower ? 1 : 0);
}

QTEST_MAIN(tst_ColourMatch)
#include "tst_colourmatch.moc"
