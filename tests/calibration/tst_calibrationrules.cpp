// The calibration's command rules: lens lines and repeats (and the hold that
// repeats them), model families,
// the expected feature grid, the reply stages of the reset and finish
// sequences and the display-layout lines.

#include <QtTest>

#include "calibration/CalibrationRules.h"
#include "calibration/LensRepeat.h"

#include <QSignalSpy>

using namespace CalibrationRules;

// Checks the calibration rules as plain functions and small state objects, with no projector or
// window involved. Most table tests come in pairs: Qt Test runs the function ending in _data
// first, then calls the test of the same name once per row, and QFETCH picks the columns up by
// name and type. The lens hold needs a running event loop, because its repeats arrive as signals.
// The reply counter is driven by hand, one reply per call, so its results depend only on the order
// of good and failed replies.
class tst_CalibrationRules : public QObject
{
    Q_OBJECT

private slots:
    void lensLines_data();
    void lensLines();
    void lensRepeat();
    void lensHoldRepeatsUntilReleased();
    void resetSchedules_data();
    void resetSchedules();
    void families_data();
    void families();
    void featureGrid();
    void repeatedDisplays();
    void resetStagesTwoProjectors();
    void sixFailuresEndTheSequence();
    void goodReplyAtBoundaryClearsFailures();
    void layoutLines_data();
    void layoutLines();
    void storedLineIsCheckedAndRebuilt_data();
    void storedLineIsCheckedAndRebuilt();
    void whiteLevels_data();
    void whiteLevels();
    void ranges();
};

// A blend width of the 1920 x 1200 calibration picture becomes the same
// share of the projector's own panel, on a 3840-wide panel through the
// side's 4K function.
void tst_CalibrationRules::whiteLevels_data()
{
    // These names and types must match the QFETCH lines in whiteLevels(), since Qt Test looks the
    // columns up at run time and fails the test on a mismatch.
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("value");
    QTest::newRow("left, 1920 x 1200") << 0 << 384 << QSize(1920, 1200) << "EdgeBlend WhiteLevelLeft" << 384;
    QTest::newRow("bottom, 1920 x 1200") << 3 << 240 << QSize(1920, 1200) << "EdgeBlend WhiteLevelBottom" << 240;
    // Top and bottom scale with the height: 420 of 1200 lines is 35 percent, which on 1080 lines
    // gives 378. The next row keeps 672 because the panel is still 1920 wide.
    QTest::newRow("top, 1920 x 1080") << 2 << 420 << QSize(1920, 1080) << "EdgeBlend WhiteLevelTop" << 378;
    QTest::newRow("right, 1920 x 1080") << 1 << 672 << QSize(1920, 1080) << "EdgeBlend WhiteLevelRight" << 672;
    QTest::newRow("right, 3840 x 2160") << 1 << 384 << QSize(3840, 2160) << "EdgeBlend WhiteLevelRight 4K" << 768;
    // The value is rounded to the nearest whole number: 241 * 2160 / 1200 = 433.8, so 434 is
    // expected, where cutting off would give 433.
    QTest::newRow("top, 3840 x 2160") << 2 << 241 << QSize(3840, 2160) << "EdgeBlend WhiteLevelTop 4K" << 434;
    QTest::newRow("zero, 3840 x 2400") << 0 << 0 << QSize(3840, 2400) << "EdgeBlend WhiteLevelLeft 4K" << 0;
    // With a panel size of 100 x 100 the width passes through unscaled, and the function without
    // the 4K ending is chosen.
    QTest::newRow("not imaging") << 0 << 384 << QSize(100, 100) << "EdgeBlend WhiteLevelLeft" << 384;
    // Sides run from 0 to 3 (left, right, top, bottom). Any caller that passes 4 gets an empty
    // function name and the value 0.
    QTest::newRow("no side") << 4 << 384 << QSize(1920, 1200) << "" << 0;
}

void tst_CalibrationRules::whiteLevels()
{
    QFETCH(int, side);
    QFETCH(int, width);
    QFETCH(QSize, panel);
    QFETCH(QString, function);
    QFETCH(int, value);
    const WhiteLevel level = whiteLevelFor(side, width, panel);
    QCOMPARE(level.function, function);
    QCOMPARE(level.value, value);
}

void tst_CalibrationRules::ranges()
{
    // The upper limit itself still counts as inside the range; 673 is the first value refused.
    QVERIFY(rangeHolds(QStringLiteral("0"), QStringLiteral("672"), 672));
    QVERIFY(!rangeHolds(QStringLiteral("0"), QStringLiteral("672"), 673));
    // The limits may carry spaces around the digits. 9 is refused here because the lower limit
    // still reads as 10.
    QVERIFY(!rangeHolds(QStringLiteral(" 10"), QStringLiteral("672 "), 9));
    // A catalogue without a range limits nothing.
    QVERIFY(rangeHolds(QString(), QString(), 100000));
    // Each limit works alone: a missing lower limit does not switch off the upper one.
    QVERIFY(!rangeHolds(QString(), QStringLiteral("300"), 384));
}

void tst_CalibrationRules::lensLines_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("line");
    // The step column counts from 0 while the row names count from 1. Step index 0 adds no number
    // to the line, so the first step is "op zoom.in" and not "op zoom.in.1".
    QTest::newRow("zoom in, step 1") << int(ZoomIn) << 0 << "op zoom.in";
    QTest::newRow("up, step 2") << int(LensUp) << 1 << "op lens.up.2";
    QTest::newRow("focus far, step 3") << int(FocusFar) << 2 << "op focus.far.3";
    QTest::newRow("left, step 1") << int(LensLeft) << 0 << "op lens.left";
    QTest::newRow("focus near, step 2") << int(FocusNear) << 1 << "op focus.near.2";
}

void tst_CalibrationRules::lensLines()
{
    QFETCH(int, button);
    QFETCH(int, step);
    QFETCH(QString, line);
    // The third argument is the step's label, here the index plus one, so index 2 yields the
    // ending ".3" for focus far.
    QCOMPARE(lensCommand(LensButton(button), step, QString::number(step + 1)), line);
}

void tst_CalibrationRules::lensRepeat()
{
    // The pace grows by 150 ms per step, from 350 to 650. An index outside 0 to 2 gives -1, which
    // callers must not take for an interval.
    QCOMPARE(lensRepeatMs(0), 350);
    QCOMPARE(lensRepeatMs(1), 500);
    QCOMPARE(lensRepeatMs(2), 650);
    QCOMPARE(lensRepeatMs(-1), -1);
    QCOMPARE(lensRepeatMs(3), -1);
}

// A held lens button repeats at its own pace until it is let go: a second
// press report during the hold neither restarts nor speeds up the repeat,
// and no click of the hold sends a step of its own.
void tst_CalibrationRules::lensHoldRepeatsUntilReleased()
{
    LensRepeat lens;
    // The spy is connected before the first hold so that no repeat is missed.
    QSignalSpy repeats(&lens, &LensRepeat::repeat);
    QVERIFY(lens.clickSends());
    lens.hold(40);
    // Had this second call restarted the timer at 60000 ms, two repeats could not arrive within
    // the 10 seconds allowed below, so the wait also proves that the first pace is kept.
    lens.hold(60000); // the hold goes on at its first pace
    QVERIFY(!lens.clickSends());
    // The macro runs the event loop while it waits, which lets the repeats come in. It asks for at
    // least two, since one alone would not show that the signal goes on.
    QTRY_VERIFY_WITH_TIMEOUT(repeats.size() >= 2, 10000);
    lens.release();
    QVERIFY(!lens.isHeld() && !lens.isRepeating());
    QVERIFY(lens.clickSends());

    // A step without a repeat pace: held, nothing repeats.
    lens.hold(0);
    // Held and repeating are separate states: a pace of 0 marks the button as held without
    // starting any repeat.
    QVERIFY(lens.isHeld() && !lens.isRepeating());
    lens.release();
    // The next hold repeats at its own pace again.
    lens.hold(40);
    QVERIFY(lens.isRepeating());
    lens.stopRepeating();
    // Stopping the repeat does not end the hold. Clicks stay suppressed until release(), otherwise
    // the click that ends a long press would send one more step.
    QVERIFY(!lens.isRepeating() && !lens.clickSends()); // held until released
    lens.release();
    QVERIFY(lens.clickSends());
}

void tst_CalibrationRules::resetSchedules_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<QList<int>>("delays");
    // The first delay is D + 1700 and each later one adds D + 800. For D 300 that is 2000, then
    // 3100, 4200, 5300 and 6400.
    QTest::newRow("D 0") << 0 << QList<int>{1700, 2500, 3300, 4100, 4900};
    QTest::newRow("D 300") << 300 << QList<int>{2000, 3100, 4200, 5300, 6400};
    QTest::newRow("D 500") << 500 << QList<int>{2200, 3500, 4800, 6100, 7400};
}

void tst_CalibrationRules::resetSchedules()
{
    QFETCH(int, d);
    QFETCH(QList<int>, delays);
    // The flag true asks for the full wizard schedule: four zeroing steps and then the shutters.
    const QList<TimedStep> wizard = colourResetSchedule(true, d);
    QList<int> got;
    QList<int> steps;
    for (const TimedStep &t : wizard) {
        got << t.delayMs;
        steps << int(t.step);
    }
    QCOMPARE(got, delays);
    // The order matters as much as the times: the shutters open last, after all four sides have
    // been zeroed.
    QCOMPARE(steps, (QList<int>{ZeroLeft, ZeroRight, ZeroTop, ZeroBottom, OpenShutters}));
    // The Default button and the geometry methods open the shutters only.
    for (const auto &only : {colourResetSchedule(false, d), geometryResetSchedule(d)}) {
        QCOMPARE(only.size(), 1);
        QCOMPARE(only.first().delayMs, d + 1700);
        QCOMPARE(only.first().step, OpenShutters);
    }
}

// The shipped models fall in families 1, 2 and 3; the spacing follows the
// first projector's model.
void tst_CalibrationRules::families_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("delay");
    QTest::newRow("QT-4K750") << "QT-4K750" << true << 1 << 500;
    QTest::newRow("QX-W9000") << "QX-W9000" << true << 1 << 500;
    // The model is not marked, yet it lands in family 1, so the name alone can be enough.
    QTest::newRow("older by fragment only") << "QT-4K700" << false << 1 << 500;
    // Family 2 does not fix the delay: this model gets 0, while the two listed ones below get 300.
    QTest::newRow("QW-5300") << "QW-5300" << false << 2 << 0;
    QTest::newRow("listed 5200") << "ZX 5200 Pro" << false << 2 << 300;
    QTest::newRow("listed name") << "Talvora 4800 WU" << false << 2 << 300;
    QTest::newRow("QL-1080") << "QL-1080" << false << 3 << 500;
    // The match is case-sensitive: the lower-case "qw" misses family 2 and falls through to family
    // 3.
    QTest::newRow("case matters") << "qw-1000" << false << 3 << 500;
}

void tst_CalibrationRules::families()
{
    QFETCH(QString, model);
    QFETCH(bool, marked);
    QFETCH(int, family);
    QFETCH(int, delay);
    // The delay comes back through the pointer. It starts at 500, so a row that expects 0 or 300
    // shows that modelFamily() wrote it.
    int d = 500;
    QCOMPARE(modelFamily(model, marked, &d), family);
    QCOMPARE(d, delay);
}

void tst_CalibrationRules::featureGrid()
{
    const QList<QList<QPointF>> g = buildFeatureGrid(1920, 1200);
    // The grid is a list of rows: 25 rows of 41 points for the full calibration picture.
    QCOMPARE(g.size(), 25);
    for (const auto &row : g)
        QCOMPARE(row.size(), 41);
    QList<double> xs, ys;
    for (const QPointF &p : g.first())
        xs << p.x();
    for (const auto &row : g)
        ys << row.first().y();
    // Points run from 30 to 1890 in 40 gaps of 46.5 pixels, rounded to whole pixels: 76.5 becomes
    // 77 and 169.5 becomes 170.
    QCOMPARE(xs.mid(0, 6), (QList<double>{30, 77, 123, 170, 216, 263}));
    // The far half mirrors the near half: 1920 - 77 = 1843, although 30 + 39 * 46.5 is 1843.5.
    // Rounding every point upwards would give 1844 and break the symmetry.
    QCOMPARE(xs.mid(38), (QList<double>{1797, 1843, 1890}));
    QCOMPARE(ys.mid(0, 6), (QList<double>{30, 78, 125, 173, 220, 268}));
    // The rows mirror in the same way: 1200 - 78 = 1122.
    QCOMPARE(ys.mid(22), (QList<double>{1075, 1122, 1170}));
    // Every row holds the same x values.
    for (const auto &row : g)
        QCOMPARE(row.last().x(), 1890.0);
    // A picture only 80 pixels high still gets one row, placed at half its height, rather than an
    // empty grid.
    const auto low = buildFeatureGrid(1920, 80);
    QCOMPARE(low.size(), 1);
    QCOMPARE(low.first().first().y(), 40.0);
}

void tst_CalibrationRules::repeatedDisplays()
{
    // The first number of an entry decides: equal ones count as a repeat even with different
    // positions, while different ones with the same rectangle do not.
    QVERIFY(hasRepeatedDisplay({{0, 0, 0, 1920, 1200}, {0, 1920, 0, 1920, 1200}}));
    QVERIFY(!hasRepeatedDisplay({{0, 0, 0, 1920, 1200}, {1, 0, 0, 1920, 1200}}));
    QVERIFY(!hasRepeatedDisplay({}));
}

// Two projectors: the next stage goes out after the 2nd, 4th, 6th and 8th
// good reply, the 10th ends the sequence.
void tst_CalibrationRules::resetStagesTwoProjectors()
{
    StageCounter c;
    // Stages count from 1, and with two projectors each of the five stages needs two good replies.
    c.start(2);
    QList<int> nextAt;
    QList<int> stages;
    int finishedAt = 0;
    for (int reply = 1; reply <= 10; ++reply) {
        const StageCounter::Step s = c.onReply(true);
        if (s == StageCounter::NextStage) {
            nextAt << reply;
            // The counter has already moved on when it returns NextStage, so stage() names the
            // stage to send now: 2 after the second reply.
            stages << c.stage();
        }
        if (s == StageCounter::Finished)
            finishedAt = reply;
    }
    QCOMPARE(nextAt, (QList<int>{2, 4, 6, 8}));
    QCOMPARE(stages, (QList<int>{2, 3, 4, 5}));
    QCOMPARE(finishedAt, 10);
    QVERIFY(c.done());
    // A late reply after the end is only counted and cannot start or finish anything again.
    QCOMPARE(c.onReply(true), StageCounter::Counted);
}

void tst_CalibrationRules::sixFailuresEndTheSequence()
{
    StageCounter c;
    c.start(2);
    // One good reply leaves the stage one short of its boundary, so the next good one has to
    // decide.
    QCOMPARE(c.onReply(true), StageCounter::Counted);
    for (int i = 0; i < 6; ++i) {
        // Each of the six failures still asks for a resend and leaves the stage alone; the
        // sequence ends only with the reply after them.
        QCOMPARE(c.onReply(false), StageCounter::Resend);
        QCOMPARE(c.stage(), 1);
    }
    // Even a good reply that would complete the stage ends the sequence once six failures have
    // gathered.
    QCOMPARE(c.onReply(true), StageCounter::Failed);
    QVERIFY(c.done());
    QCOMPARE(c.sendIndex(), 1);
}

void tst_CalibrationRules::goodReplyAtBoundaryClearsFailures()
{
    StageCounter c;
    c.start(2);
    c.onReply(true);
    for (int i = 0; i < 5; ++i)
        c.onReply(false);
    // With five failures the boundary is still passed, and passing it sets the failure count back
    // to 0.
    QCOMPARE(c.onReply(true), StageCounter::NextStage);
    QCOMPARE(c.errors(), 0);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(c.onReply(false), StageCounter::Resend);
    QCOMPARE(c.stage(), 2);
    // After the reset six more resends are allowed again, and the seventh failure in a row ends
    // the sequence.
    QCOMPARE(c.onReply(false), StageCounter::Failed);
}

void tst_CalibrationRules::layoutLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    const QString tool = QStringLiteral("configureMosaic.exe");
    // Splitting gives every output a grid of its own, joined by "nextgrid", with no resolution or
    // overlap.
    QTest::newRow("split one row of four")
        << splitLayoutArguments(4)
        << "configureMosaic.exe set rows=1 cols=1 out=0,0 nextgrid rows=1 cols=1 out=0,1 nextgrid rows=1 cols=1 "
           "out=0,2 nextgrid rows=1 cols=1 out=0,3";
    // With one row there is nothing to overlap vertically, so 240 becomes 0. The third output lies
    // outside the joined picture and follows in its own 1920,1080 grid.
    QTest::newRow("1 x 2, three outputs")
        << layoutArguments(layoutParameters(1, 2, {0, 1}, 384, 240, 2, 3))
        << "configureMosaic.exe set rows=1 cols=2 out=0,0 out=0,1 res=1920,1200 overlap=384,0 nextgrid rows=1 "
           "cols=1 out=0,2 res=1920,1080";
    // The outputs keep the order in which they were given, 1 before 0, because that order decides
    // their place in the grid.
    QTest::newRow("2 x 1") << layoutArguments(layoutParameters(2, 1, {1, 0}, 384, 240, 2, 2))
                           << "configureMosaic.exe set rows=2 cols=1 out=0,1 out=0,0 res=1920,1200 overlap=0,240";
    // Unlike the three-output row, the last argument of 6 adds no further grid here.
    QTest::newRow("four selected") << layoutArguments(layoutParameters(2, 2, {0, 1, 2, 3}, 300, 200, 4, 6))
                                   << "configureMosaic.exe set rows=2 cols=2 out=0,0 out=0,1 out=0,2 out=0,3 "
                                      "res=1920,1200 overlap=300,200";
}

void tst_CalibrationRules::layoutLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    QCOMPARE(commandLine(QStringLiteral("configureMosaic.exe"), arguments), line);
}

// A stored line is run only when it is exactly a layout line of the
// configured program; anything else in it is refused.
void tst_CalibrationRules::storedLineIsCheckedAndRebuilt_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("accepted");
    // The line must match the writer's form to the letter, since the accepted case is compared
    // with the rebuilt text.
    const QString good = QStringLiteral("configureMosaic.exe set rows=1 cols=2 out=0,0 out=0,1 res=1920,1200 "
                                        "overlap=384,0 nextgrid rows=1 cols=1 out=0,2 res=1920,1080");
    QTest::newRow("layout line") << good << true;
    QTest::newRow("another program") << QString(good).replace("configureMosaic.exe", "/bin/rm") << false;
    QTest::newRow("extra word") << good + " ; rm -rf /" << false;
    QTest::newRow("shell chars") << QString(good).replace("out=0,1", "out=0,1;reboot") << false;
    // A grid of 1 x 2 needs two outputs; the line names one and is refused although each word in
    // it is well formed.
    QTest::newRow("too few outputs") << "configureMosaic.exe set rows=1 cols=2 out=0,0 res=1920,1200 overlap=0,0"
                                     << false;
    QTest::newRow("empty") << "" << false;
}

void tst_CalibrationRules::storedLineIsCheckedAndRebuilt()
{
    QFETCH(QString, line);
    QFETCH(bool, accepted);
    // The result tests as false when the line is refused. An accepted line is turned into
    // parameters and written out anew, so what runs is built from parsed values and not from the
    // stored text.
    const auto p = parseLayoutLine(line, QStringLiteral("configureMosaic.exe"));
    QCOMPARE(bool(p), accepted);
    if (p)
        QCOMPARE(commandLine(QStringLiteral("configureMosaic.exe"), layoutArguments(*p)), line);
}

// No window is needed, so a core application with an event loop is enough. The moc file is
// included below because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(tst_CalibrationRules)
#include "tst_calibrationrules.moc"
