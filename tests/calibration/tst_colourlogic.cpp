// The colour matching without widgets: the camera's analysis replies, the
// measurement statistics and the correction step, the local measurement
// windows, the square search, the colour page's value helpers and the steps
// of the colour apply and reset runs.
#include "calibration/ColourMeasurement.h"
#include "calibration/ColourRun.h"
#include "calibration/ColourSettings.h"
#include "camera/CameraCommands.h"
#include "catalogue/cataloguecsv.h"

#include "../support/ShippedCatalogues.h"

#include <opencv2/imgproc.hpp>

#include <QtTest>

using namespace ColourMeasurement;
using namespace ColourSettings;

// QTest::addColumn and QFETCH store their values through QMetaType, so the column type of
// correction_data and balance_data has to be declared here, at global scope and before its first
// use.
Q_DECLARE_METATYPE(QVector<Levels>)

namespace {

// A table whose every value is `v`, for `projectors` projectors.
HsgTable table(int projectors, int v)
{
    // Entry 0 of a projector holds the white gains red, green, blue. Entries 1 to 6 hold red,
    // green, blue, cyan, magenta and yellow as hue, saturation, gain, and entry 7 holds the light
    // power three times. Tests that index the table, such as t[1][Red][2] for a red gain, rely on
    // this layout.
    HsgTable t;
    for (int p = 0; p < projectors; ++p) {
        QList<QList<int>> entry;
        for (int e = 0; e < 8; ++e)
            entry << QList<int>{v, v, v};
        t << entry;
    }
    return t;
}

// The measured and saturated flags keep the defaults of Levels, which count as a normal
// measurement. Tests that need a lost or saturated region change the flag afterwards.
Levels rgb(double r, double g, double b)
{
    Levels l;
    l.r = r;
    l.g = g;
    l.b = b;
    return l;
}

// The parsers take a reply already cut at its equals sign. "sum=" gives two parts, the second
// empty, while "points" gives one part, which parsePoints has to refuse.
QStringList split(const QString &reply)
{
    return reply.split(QLatin1Char('='));
}

// A lookup filled by hand, the same for every projector address. A function without an entry in
// keys gives an empty key, and a key without an entry in rows gives an empty cell; ranges() uses
// both gaps to check the fallback to 0.
class FakeLookup : public Lookup
{
public:
    // key -> (min, max) cells as text
    QHash<QString, QPair<QString, QString>> rows;
    // The function is its number in HsgFunction, so "0:r" is red's hue and "3:r" the white gain of
    // red. The custom power level has no letter and sits under the plain word "power".
    QHash<QString, QString> keys; // "<function>:<letter>" -> key

    QString hsgKey(const QString &, HsgFunction f, char letter) const override
    {
        return keys.value(QStringLiteral("%1:%2").arg(int(f)).arg(QLatin1Char(letter)));
    }
    QString customPowerLevelKey(const QString &) const override { return keys.value(QStringLiteral("power")); }
    QString commandItem(const QString &, int column, const QString &key) const override
    {
        if (!rows.contains(key))
            return QString();
        // Columns other than minimum and maximum read as empty text, as a missing row does.
        return column == MinColumn ? rows[key].first : column == MaxColumn ? rows[key].second : QString();
    }
};

// Answers from the rows of a catalogue file.
class RowsLookup : public Lookup
{
public:
    Catalogue::CsvRows rows;
    // Finds the first row whose function name matches without regard to case or surrounding
    // blanks. Rows of two cells or fewer are passed over. A missing function gives an empty list,
    // whose value() calls then yield empty text, so the key lookups below need no check of their
    // own.
    QStringList row(const QString &function) const
    {
        for (const QStringList &r : rows)
            if (r.size() > 2 && r.at(1).trimmed().compare(function, Qt::CaseInsensitive) == 0)
                return r;
        return {};
    }
    QString hsgKey(const QString &, HsgFunction f, char letter) const override
    {
        // Indexed by the number of the HsgFunction, so the order must stay that of the enum: hue,
        // saturation, gain, white gain. A changed enum order would silently look up another
        // setting's row.
        static const char *const settings[] = {"Hue", "Saturation", "Gain", "WhiteGain"};
        const QString name = CameraCommands::hsgFunction(QLatin1String(settings[int(f)]), letter);
        return row(name).value(KeyColumn).trimmed();
    }
    QString customPowerLevelKey(const QString &) const override
    {
        return row(QStringLiteral("Custom PowerLevel")).value(KeyColumn).trimmed();
    }
    QString commandItem(const QString &, int column, const QString &key) const override
    {
        // Searches by key instead of function name, because callers first resolve the function to
        // its key and then ask for a cell. The size test keeps at(column) inside short rows. The
        // cell is returned with its blanks, so trimming is left to the caller.
        for (const QStringList &r : rows)
            if (r.size() > column && r.at(KeyColumn).trimmed() == key)
                return r.at(column);
        return QString();
    }
};

} // namespace

// Each slot with a _data partner runs once per row of that partner's table. The class has no
// members, so no test hands state to the next one and each can be run alone.
class tst_ColourLogic : public QObject
{
    Q_OBJECT
private slots:
    void replyLines();
    void dispatch_data();
    void dispatch();
    void region_data();
    void region();
    void sum_data();
    void sum();
    void statsAreStrictAndKeepRegionIndexes();
    void correction_data();
    void correction();
    void correctionWindows();
    void balance_data();
    void balance();
    void measurementChecks();
    void requests();
    void measurementWindows_data();
    void measurementWindows();
    void measuresTheWindowMean();
    void squares_data();
    void squares();
    void points_data();
    void points();
    void ranges_data();
    void ranges();
    void nativeIndex_data();
    void nativeIndex();
    void targetsAndCommands();
    void applySteps();
    void resetSteps();
    void startEntriesOfTheShippedModels();
    void runWithThreeProjectors();
    void runFailureBranches();
};

// One buffer lives through the whole test, so each check starts from what the earlier ones left in
// it; the order of the feeds matters.
void tst_ColourLogic::replyLines()
{
    ReplyLineBuffer b;
    // A reply in pieces is handled once, whole, at its line end.
    QVERIFY(!b.feed("sum=1000000,10"));
    QVERIFY(!b.feed("00000,1000000"));
    // The line end completes the first reply and is stripped, carriage return included. The
    // "region=1" that came in the same piece stays buffered and must not be lost.
    QCOMPARE(b.feed("\r\nregion=1"), std::optional<QString>(QStringLiteral("sum=1000000,1000000,1000000")));
    // The rest waits for its own line end, or the connection's close.
    QCOMPARE(b.finish(), std::optional<QString>(QStringLiteral("region=1")));
    // finish() hands the unterminated rest out once and leaves the buffer empty, so a second call
    // has nothing to give.
    QVERIFY(!b.finish());
    // A NUL ends the text of the line.
    QCOMPARE(b.feed(QByteArray("sum=1,2\0junk\n", 13)), std::optional<QString>(QStringLiteral("sum=1,2")));
    // An endless reply is dropped, with all that follows it.
    QVERIFY(!b.feed(QByteArray(ReplyLineBuffer::MaxReplyBytes + 1, '1')));
    // One byte more than MaxReplyBytes without a line end is enough to overflow. The state is
    // sticky: neither a later line end nor finish() brings out a cut-off reply, and only clear()
    // makes the buffer usable again.
    QVERIFY(b.overflowed());
    QVERIFY(!b.feed("\n"));
    QVERIFY(!b.finish());
    b.clear();
    QCOMPARE(b.feed("points=1\n"), std::optional<QString>(QStringLiteral("points=1")));
    // Whatever follows the reply's line is not part of it.
    QVERIFY(!b.feed("sum=1,2,3"));
    // One piece can complete two lines, yet feed() returns just the first. The second comes from
    // finish(), which again stops at the line end and leaves out the "x".
    QCOMPARE(b.feed("\nregion=1\nx"), std::optional<QString>(QStringLiteral("sum=1,2,3")));
    QCOMPARE(b.finish(), std::optional<QString>(QStringLiteral("region=1")));
}

void tst_ColourLogic::dispatch_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::newRow("no key") << "hello" << int(ControlReply::NoKey);
    QTest::newRow("region") << "region=1,2" << int(ControlReply::Region);
    // An empty value still dispatches as a sum. Whether an empty sum is acceptable depends on the
    // number of regions asked for, which parseSum decides.
    QTest::newRow("sum") << "sum=" << int(ControlReply::Sum);
    QTest::newRow("points") << "points=1" << int(ControlReply::Points);
    QTest::newRow("case-sensitive") << "Region=1" << int(ControlReply::Foreign);
    QTest::newRow("foreign") << "wbrgb=1,2,3" << int(ControlReply::Foreign);
    // NoKey means that the line has no equals sign at all. With the sign present, an empty key is
    // just one that nobody knows.
    QTest::newRow("empty key") << "=1" << int(ControlReply::Foreign);
}

void tst_ColourLogic::dispatch()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    QCOMPARE(int(parseControlReply(line).kind), kind);
}

void tst_ColourLogic::region_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QList<QPoint>>("quad");
    // The quad comes out as top right, top left, bottom left, bottom right, whatever order the
    // camera sent. The slot is chosen by the side of the centre on which a corner lies. The centre
    // is the mean of the four corners: x (100 + 300 + 300 + 100) / 4 = 200, y (100 + 100 + 250 +
    // 250) / 4 = 175.
    QTest::newRow("rectangle") << "region=100,100,300,100,300,250,100,250" << true << QPoint(200, 175)
                               << QList<QPoint>{{300, 100}, {100, 100}, {100, 250}, {300, 250}};
    QTest::newRow("any order, blanks") << "region= 100,250 ,300,250,100,100,300,100\r" << true << QPoint(200, 175)
                                       << QList<QPoint>{{300, 100}, {100, 100}, {100, 250}, {300, 250}};
    // (200, 300) lies on the centre's vertical line: its slot stays (0, 0).
    QTest::newRow("corner on a centre line") << "region=0,0,300,0,300,300,200,300" << true << QPoint(200, 150)
                                             << QList<QPoint>{{300, 0}, {0, 0}, {0, 0}, {300, 300}};
    // Coordinates may be fractions. 100.5 becomes 100 and 301.5 becomes 302, since a half goes to
    // the even neighbour. The centre is taken from the unrounded corners: 804 / 4 = 201.
    QTest::newRow("halves to even") << "region=100.5,100,301.5,100,301.5,250,100.5,250" << true << QPoint(201, 175)
                                    << QList<QPoint>{{302, 100}, {100, 100}, {100, 250}, {302, 250}};
    // Exactly eight numbers are accepted; fewer and more are both refused, so that a damaged reply
    // never gives a partial region.
    QTest::newRow("three numbers") << "region=1,2,3" << false << QPoint() << QList<QPoint>();
    QTest::newRow("nine numbers") << "region=100,100,300,100,300,250,100,250,1" << false << QPoint() << QList<QPoint>();
    QTest::newRow("no numbers") << "region=" << false << QPoint() << QList<QPoint>();
    // Four equal corners all lie on the centre itself, so no slot could be filled and the reply is
    // refused.
    QTest::newRow("one point") << "region=5,5,5,5,5,5,5,5" << false << QPoint() << QList<QPoint>();
    // 1e300 reads as a number but fits no integer pixel coordinate; one such value makes the whole
    // reply unusable.
    QTest::newRow("huge coordinate") << "region=1e300,100,300,100,300,250,100,250" << false << QPoint()
                                     << QList<QPoint>();
}

void tst_ColourLogic::region()
{
    QFETCH(QString, reply);
    QFETCH(bool, accepted);
    const auto r = parseRegion(split(reply));
    QCOMPARE(bool(r), accepted);
    // Refused rows end here, as their centre and quad columns are only placeholders.
    if (!r)
        return;
    QFETCH(QPoint, centre);
    QFETCH(QList<QPoint>, quad);
    QCOMPARE(r->centre, centre);
    QCOMPARE(QList<QPoint>(r->quad.begin(), r->quad.end()), quad);
}

void tst_ColourLogic::sum_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("regions");
    QTest::addColumn<bool>("accepted");
    // Each number is a level summed over the camera's 100 x 100 window, so it is 10000 times the
    // mean level: 1000000 stands for 100 and 1200000 for 120. Three numbers, red, green and blue,
    // make one region.
    QTest::newRow("two regions") << "sum=1000000,1000000,1000000,1200000,1000000,1000000" << 2 << true;
    // Both ends of the level range are valid: 2550000 / 10000 = 255 is the largest value accepted,
    // and 2560000 further down, which is 256, is refused.
    QTest::newRow("levels 0 and 255") << "sum=0,0,0,2550000,2550000,2550000" << 2 << true;
    QTest::newRow("no regions") << "sum=" << 0 << true;
    // The number of triples must equal the number of projectors measured. Otherwise levels could
    // be credited to the wrong projector, so a surplus is refused just like a shortage.
    QTest::newRow("more triples than projectors") << "sum=1,1,1,1,1,1,1,1,1" << 2 << false;
    QTest::newRow("fewer triples") << "sum=1,1,1" << 2 << false;
    QTest::newRow("not whole triples") << "sum=1,1,1,1" << 1 << false;
    QTest::newRow("level over 255") << "sum=2560000,0,0,2560000,0,0" << 2 << false;
    QTest::newRow("negative level") << "sum=-10000,0,0" << 1 << false;
    // The same text as the "no regions" row, but one region was asked for; only the expected count
    // tells the two apart.
    QTest::newRow("sum with nothing measured") << "sum=" << 1 << false;
}

void tst_ColourLogic::sum()
{
    QFETCH(QString, reply);
    QFETCH(int, regions);
    QFETCH(bool, accepted);
    const auto levels = parseSum(split(reply), regions);
    QCOMPARE(bool(levels), accepted);
    // Picks out the "two regions" row, the one whose levels are known here.
    if (levels && regions == 2 && reply.startsWith(QLatin1String("sum=1000000"))) {
        QCOMPARE((*levels)[0].r, 100.0);
        QCOMPARE((*levels)[1].r, 120.0);
        QCOMPARE((*levels)[1].b, 100.0);
    }
    if (levels && regions == 0) {
        // Nothing measured: every spread is negative, so the step finishes.
        const MeasurementStats s = measurementStats(*levels);
        for (int q = 0; q < QuantityCount; ++q)
            QVERIFY(s[Quantity(q)].spread() < 0);
        // The table is empty as well, so the step has to finish without reading any projector's
        // entry.
        QVERIFY(correctionStep(s, CameraPath::Network, White, table(0, 90)).finishStep);
    }
}

void tst_ColourLogic::statsAreStrictAndKeepRegionIndexes()
{
    // Its red of 250 would be the maximum if the unmeasured region were counted, which makes a
    // mistake visible in the first check.
    Levels gone = rgb(250, 0, 0);
    gone.measured = false;
    const MeasurementStats s = measurementStats({rgb(50, 10, 10), gone, rgb(50, 20, 5), rgb(40, 20, 5)});
    QCOMPARE(s[QR].max, 50.0);
    QCOMPARE(s[QR].maxIndex, 0); // an equal later value does not replace it
    QCOMPARE(s[QR].min, 40.0);
    QCOMPARE(s[QR].minIndex, 3); // indexes are the regions', past the unmeasured one
    QCOMPARE(s[QG].maxIndex, 2);
    // The pair quantities are summed per region, not from the separate maxima. Red plus green is
    // 60, 70 and 60 for regions 0, 2 and 3, so the maximum is 70 at index 2.
    QCOMPARE(s[QRG].max, 70.0);
    QCOMPARE(s[QRG].maxIndex, 2);
    // Green plus blue is 20, 25 and 25 for the measured regions, so the minimum belongs to region
    // 0.
    QCOMPARE(s[QGB].min, 20.0);
    QCOMPARE(s[QGB].minIndex, 0);
}

void tst_ColourLogic::correction_data()
{
    QTest::addColumn<QVector<Levels>>("levels");
    QTest::addColumn<int>("path"); // 0 network, 1 local
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("values"); // per projector, the value the step looks at first
    QTest::addColumn<int>("valueIndex");    // where `values` go
    // A finishing row carries -1 here, and its new value and letter are not compared.
    QTest::addColumn<int>("projector");     // -1: the step finishes
    QTest::addColumn<int>("newValue");
    QTest::addColumn<char>("letter");

    // Projector 1 is 20 levels brighter in red, while green and blue agree. That makes red the one
    // quantity that can ask for a change in the white step.
    const QVector<Levels> red20{rgb(100, 100, 100), rgb(120, 100, 100)};
    // The correction prefers taking light away. The brighter projector 1 stands at 90, above the
    // lower limit of 84, and goes down by 3 to 87.
    QTest::newRow("red spread 20: brightest lowered by 3") << red20 << 0 << 0 << QList<int>{95, 90} << 0 << 1 << 87 << 'r';
    // At 84 the brighter projector may not go lower, so the dimmer one, at 95 and below the upper
    // limit of 100, goes up by 3 to 98.
    QTest::newRow("brightest at 84: dimmest raised") << red20 << 0 << 0 << QList<int>{95, 84} << 0 << 0 << 98 << 'r';
    // Neither side can move: the brighter one is at 84 and the dimmer one at 100. Green and blue
    // are balanced, so the step ends with a remaining difference in red.
    QTest::newRow("84 and 100: red left, step done") << red20 << 0 << 0 << QList<int>{100, 84} << 0 << -1 << 0 << 'r';
    QTest::newRow("local, same levels") << red20 << 1 << 0 << QList<int>{95, 90} << 0 << 1 << 87 << 'r';
    // The limits are tested on the value before the change. 85 is still above 84 and drops to 82,
    // and in the next row 99 is still below 100 and rises to 102; a result just past the limit is
    // therefore expected.
    QTest::newRow("85 is lowered") << red20 << 0 << 0 << QList<int>{100, 85} << 0 << 1 << 82 << 'r';
    QTest::newRow("99 is raised") << red20 << 0 << 0 << QList<int>{99, 84} << 0 << 0 << 102 << 'r';

    // 1.4 lies between the two blue thresholds of the white step: within 1.5 for the network
    // camera, but beyond 1.3 for the local one. The same levels give opposite results on the two
    // paths.
    const QVector<Levels> blue14{rgb(100, 100, 100), rgb(100, 100, 101.4)};
    QTest::newRow("blue 1.4 over the network: balanced") << blue14 << 0 << 0 << QList<int>{90, 90} << 2 << -1 << 0 << 'b';
    QTest::newRow("blue 1.4 locally: blue first, by 1") << blue14 << 1 << 0 << QList<int>{90, 90} << 2 << 1 << 89 << 'b';
    // Red is 3 apart and beyond its threshold, so it is corrected. A small spread moves the value
    // by 1, from 90 to 89, where the spread of 20 moved it by 3.
    const QVector<Levels> redAndBlue{rgb(100, 100, 100), rgb(103, 100, 101.4)};
    QTest::newRow("network: red before blue") << redAndBlue << 0 << 0 << QList<int>{90, 90} << 0 << 1 << 89 << 'r';

    QTest::newRow("red step, gain") << red20 << 0 << 1 << QList<int>{90, 90} << 2 << 1 << 87 << 'r';
    // Cyan is weighed as green plus blue, 100 against 103. A spread of exactly 3 still counts as
    // balanced; the threshold has to be exceeded.
    QTest::newRow("cyan spread 3: done") << QVector<Levels>{rgb(0, 50, 50), rgb(0, 50, 53)} << 0 << 4 << QList<int>{90, 90} << 2 << -1 << 0 << 'c';
    QTest::newRow("cyan spread 3.5: by 1") << QVector<Levels>{rgb(0, 50, 50), rgb(0, 50, 53.5)} << 0 << 4 << QList<int>{90, 90} << 2 << 1 << 89 << 'c';
    // The sums are 100 and 110.5. The spread of 10.5 is large enough for the change of 3.
    QTest::newRow("cyan spread 10.5: by 3") << QVector<Levels>{rgb(0, 50, 50), rgb(0, 55, 55.5)} << 1 << 4 << QList<int>{90, 90} << 2 << 1 << 87 << 'c';
    // Here projector 0 is the brighter one, 120 against 100, but its gain is at 84 and stays.
    // Projector 1 is raised from 84 to 87.
    QTest::newRow("yellow") << QVector<Levels>{rgb(60, 60, 0), rgb(50, 50, 0)} << 0 << 6 << QList<int>{84, 84} << 2 << 1 << 87 << 'y';
    // Steps 0 to 6 are white and the six colours. Step 7 has nothing to correct and finishes
    // however far apart the levels are.
    QTest::newRow("after the last step") << red20 << 0 << 7 << QList<int>{90, 90} << 0 << -1 << 0 << 'r';
}

void tst_ColourLogic::correction()
{
    QFETCH(QVector<Levels>, levels);
    QFETCH(int, path);
    QFETCH(int, step);
    QFETCH(QList<int>, values);
    QFETCH(int, valueIndex);
    QFETCH(int, projector);
    QFETCH(int, newValue);
    QFETCH(char, letter);
    HsgTable t = table(values.size(), 100); // other values balanced at the upper limit
    for (int p = 0; p < values.size() && step < 7; ++p)
        t[p][step][valueIndex] = values[p];
    const Correction c = correctionStep(measurementStats(levels), path ? CameraPath::Local : CameraPath::Network,
                                        step, t);
    // A finished step carries no change, so the remaining fields are compared only when a
    // projector is named.
    QCOMPARE(c.finishStep, projector < 0);
    if (projector < 0)
        return;
    QCOMPARE(c.projector, projector);
    // The step number is also the table entry it changes, which lets the caller write the new
    // value straight back to entry and valueIndex.
    QCOMPARE(c.entry, step);
    QCOMPARE(c.valueIndex, valueIndex);
    QCOMPARE(c.value, newValue);
    QCOMPARE(c.letter, letter);
    QCOMPARE(c.whiteGain, step == 0);
}

// Each setting keeps to the window of its own range: the brightest is
// lowered only above the window, the dimmest raised only below it; a
// difference nothing can close finishes the step marked as limited.
void tst_ColourLogic::correctionWindows()
{
    // The window ends at the middle of the range and reaches 8 % of the range's width below it:
    // 100 - 16 = 84 for 0..200, 50 - 8 = 42 for 0..100, and 0 - 15.84, rounded to -16, for
    // -99..99. The third argument is the setting's current value, which matters when the range is
    // empty.
    QCOMPARE(correctionWindow(0, 200, 7).low, 84);
    QCOMPARE(correctionWindow(0, 200, 7).high, 100);
    QCOMPARE(correctionWindow(0, 100, 7).low, 42);
    QCOMPARE(correctionWindow(0, 100, 7).high, 50);
    QCOMPARE(correctionWindow(-99, 99, 7).low, -16);
    QCOMPARE(correctionWindow(-99, 99, 7).high, 0);
    QCOMPARE(correctionWindow(5, 5, 37).low, 37); // no range: the setting stays
    QCOMPARE(correctionWindow(5, 5, 37).high, 37);

    // One set of windows per projector. Only the colour gains get the 42..50 window here; the
    // white gains keep their defaults.
    QVector<ProjectorWindows> windows(2);
    for (ProjectorWindows &w : windows)
        w.gain.fill(correctionWindow(0, 100, 50));
    // The red spread of 4 is beyond the threshold but small, so each correction below moves by 1,
    // with projector 1 the brighter one.
    const MeasurementStats redApart = measurementStats({rgb(100, 0, 0), rgb(104, 0, 0)});
    HsgTable t = table(2, 50);
    Correction c = correctionStep(redApart, CameraPath::Network, Red, t, windows);
    QCOMPARE(c.projector, 1);
    QCOMPARE(c.value, 49);
    // Projector 1 can go no lower than 42 and projector 0 is already at 50, the top of its window.
    // The step must end rather than ask for the same impossible change forever.
    t[1][Red][2] = 42; // at the bottom of its window; the dimmest at the top
    c = correctionStep(redApart, CameraPath::Network, Red, t, windows);
    QVERIFY(c.finishStep);
    QVERIFY(c.limited);
    // What held it: red's gain, the brightest at the bottom of its window,
    // the dimmest at the top of its own.
    QVERIFY(c.limit.known);
    QCOMPARE(c.limit.letter, 'r');
    QVERIFY(!c.limit.whiteGain);
    QCOMPARE(c.limit.brightest, 1);
    QCOMPARE(c.limit.brightestValue, 42);
    QCOMPARE(c.limit.brightestWindow.low, 42);
    QCOMPARE(c.limit.dimmest, 0);
    QCOMPARE(c.limit.dimmestValue, 50);
    QCOMPARE(c.limit.dimmestWindow.high, 50);
    // White: the first check that could not close names its gain.
    {
        // The windows keep their defaults, which act as 84 to 100. Projector 0 is 4 brighter in
        // blue with its gain at 84, and projector 1 stands at 100, so neither can move and blue is
        // reported as the cause.
        QVector<ProjectorWindows> whites(2);
        HsgTable w = table(2, 100);
        w[0][White][2] = 84;
        c = correctionStep(measurementStats({rgb(100, 100, 104), rgb(100, 100, 100)}), CameraPath::Local, White, w,
                           whites);
        QVERIFY(c.finishStep && c.limited && c.limit.whiteGain);
        QCOMPARE(c.limit.letter, 'b');
        QCOMPARE(c.limit.valueIndex, 2);
        QCOMPARE(c.limit.brightest, 0);
    }
    // Balanced: finished, nothing left.
    c = correctionStep(measurementStats({rgb(100, 0, 0), rgb(101, 0, 0)}), CameraPath::Network, Red, t, windows);
    // A spread of 1 is within the threshold. Projector 1 still stands at the bottom of its window,
    // but limited is set only when a difference remains, not when a value merely touches its
    // limit.
    QVERIFY(c.finishStep);
    QVERIFY(!c.limited);
    // Without windows the fixed limits hold: 42 is below 84, so the dimmest is raised.
    c = correctionStep(redApart, CameraPath::Network, Red, t);
    // Projector 0 goes from 50 to 51, which its window of 42..50 would have forbidden; leaving the
    // windows out really changes the outcome.
    QCOMPARE(c.projector, 0);
    QCOMPARE(c.value, 51);
}

// The balance at which a step finishes: every quantity it weighs within
// its threshold (the local camera's white weighs blue against 1.3).
void tst_ColourLogic::balance_data()
{
    // The rows lie just either side of each threshold: 1.5 for a single channel, 1.3 for the local
    // camera's blue in white, 3 for a colour summed from two channels.
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QVector<Levels>>("levels");
    QTest::addColumn<bool>("balanced");
    QTest::newRow("red 1.4 apart") << int(Red) << false << QVector<Levels>{rgb(100, 0, 0), rgb(101.4, 0, 0)} << true;
    QTest::newRow("red 1.6 apart") << int(Red) << false << QVector<Levels>{rgb(100, 0, 0), rgb(101.6, 0, 0)} << false;
    QTest::newRow("white's blue 1.4 apart, network")
        << int(White) << false << QVector<Levels>{rgb(150, 150, 150), rgb(150, 150, 151.4)} << true;
    QTest::newRow("white's blue 1.4 apart, local")
        << int(White) << true << QVector<Levels>{rgb(150, 150, 150), rgb(150, 150, 151.4)} << false;
    QTest::newRow("white's green 1.6 apart")
        << int(White) << false << QVector<Levels>{rgb(150, 151.6, 150), rgb(150, 150, 150)} << false;
    // The sums are 200 and 101.5 + 101.4 = 202.9, thus 2.9 apart, though each channel alone
    // differs by no more than 1.5. The next row's sums are 3.1 apart.
    QTest::newRow("cyan 2.9 apart") << int(Cyan) << false << QVector<Levels>{rgb(0, 100, 100), rgb(0, 101.5, 101.4)}
                                    << true;
    QTest::newRow("cyan 3.1 apart") << int(Cyan) << false << QVector<Levels>{rgb(0, 100, 100), rgb(0, 101.6, 101.5)}
                                    << false;
    // With one region the maximum and the minimum are the same measurement, so the spread is 0 and
    // there is nothing to match.
    QTest::newRow("one region") << int(Red) << false << QVector<Levels>{rgb(100, 0, 0)} << true;
}

void tst_ColourLogic::balance()
{
    QFETCH(int, step);
    QFETCH(bool, local);
    QFETCH(QVector<Levels>, levels);
    QFETCH(bool, balanced);
    const MeasurementStats stats = measurementStats(levels);
    const CameraPath path = local ? CameraPath::Local : CameraPath::Network;
    // The namespace is written out because the fetched variable of the same name hides the
    // function.
    QCOMPARE(ColourMeasurement::balanced(stats, path, step), balanced);
    // The correction step agrees: balanced, it finishes without a change.
    const Correction c = correctionStep(stats, path, step, table(levels.size(), 90));
    // Every table value is 90, between the limits of 84 and 100, so any unbalanced quantity can be
    // corrected. The step can then finish only through balance, which is what makes the two
    // results comparable.
    QCOMPARE(c.finishStep && !c.limited, balanced);
}

// What a measurement is worth: does it show the colour asked for (a late
// output still shows the one before), is it clipped, and how far apart are
// the projectors in it.
void tst_ColourLogic::measurementChecks()
{
    // The references are measured per projector: its white and its dark picture. A level means
    // something only between those two, as room light lifts the dark to about 40 here.
    const QVector<Levels> white{rgb(200, 210, 190), rgb(180, 190, 200)};
    const QVector<Levels> dark{rgb(40, 40, 40), rgb(42, 41, 40)};
    // Projector 0's red is 150 of the 160 levels between dark and white, while green is 20 of 170
    // and blue 10 of 150: red is lit and the other two are not.
    QVERIFY(showsColour({rgb(190, 60, 50), rgb(170, 55, 45)}, Red, white, dark));
    QVERIFY(!showsColour(white, Red, white, dark));                                     // still white
    QVERIFY(!showsColour({rgb(190, 60, 50), rgb(45, 190, 45)}, Red, white, dark));      // one still green
    QVERIFY(showsColour({rgb(45, 200, 180), rgb(44, 180, 190)}, Cyan, white, dark));
    QVERIFY(!showsColour({rgb(45, 200, 50), rgb(44, 180, 50)}, Cyan, white, dark));     // green, no blue yet
    // A measurement with fewer regions than the references cannot show the colour for all
    // projectors and is turned down.
    QVERIFY(!showsColour({rgb(190, 60, 50)}, Red, white, dark));                        // a region short

    QVERIFY(!clipped(white));
    // One channel of one region at 250 is enough; clipping is assumed before the level reaches
    // 255.
    QVERIFY(clipped({rgb(100, 100, 100), rgb(250, 100, 100)}));
    // No level reaches 250 here, so the flag alone must count. A mean can stay low although part
    // of the window is saturated.
    Levels saturated = rgb(240, 200, 200);
    saturated.saturated = true;
    QVERIFY(clipped({rgb(100, 100, 100), saturated}));
    // An unmeasured region's levels carry no meaning, so even 255 must not be taken for clipping.
    Levels gone = rgb(255, 255, 255);
    gone.measured = false;
    QVERIFY(!clipped({rgb(100, 100, 100), gone}));

    // The projectors' own light: less the dark, over the share the camera keeps.
    const QVector<Levels> light = projectorLight({rgb(140, 140, 140), rgb(132, 132, 132)}, dark, {1.0, 0.9});
    // (140 - 40) / 1.0 = 100 for projector 0, and (132 - 42) / 0.9 = 100 for projector 1. The raw
    // levels differ by 8, yet both projectors give the same red light.
    QCOMPARE(light[0].r, 100.0);
    QCOMPARE(light[1].r, 100.0);
    QCOMPARE(light[1].g, 91.0 / 0.9);
    // White: the worst channel; a colour: the sum of its channels.
    QCOMPARE(differencePercent({rgb(100, 100, 100), rgb(100, 96, 99)}, White), 4.0);
    // The difference is taken relative to the brighter projector: (100 - 90) / 100 is 10 %. Green
    // and blue have no part in the red figure.
    QCOMPARE(differencePercent({rgb(100, 50, 50), rgb(90, 50, 50)}, Red), 10.0);
    // The sums are 200 and 160, and 40 / 200 is 20 %. Comparing the channels singly would have
    // given 10 % and 30 %.
    QCOMPARE(differencePercent({rgb(0, 100, 100), rgb(0, 90, 70)}, Cyan), 20.0);
    QCOMPARE(differencePercent({rgb(100, 100, 100)}, White), 0.0);
}

void tst_ColourLogic::requests()
{
    // The points go out as x, y pairs in list order. The reply has no names in it, so this order
    // is what ties each triple to its projector.
    QCOMPARE(sumRequest({QPoint(640, 360), QPoint(1280, 360)}), QStringLiteral("getsum=640,360,1280,360"));
    QCOMPARE(regionRequest(200), QStringLiteral("getregion=200,255"));
    QCOMPARE(squareMaskPath(QStringLiteral("/run/x"), 2), QStringLiteral("/run/x/Data-2-Square.png"));
    // A projector missing from the table cannot be corrected: the step finishes.
    const MeasurementStats s = measurementStats({rgb(100, 100, 100), rgb(120, 100, 100)});
    // Projector 1 is the brighter one, but the table holds projector 0 alone.
    QVERIFY(correctionStep(s, CameraPath::Network, White, table(1, 100)).finishStep);
}

void tst_ColourLogic::measurementWindows_data()
{
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QRect>("window");
    // The window is 200 x 200 around the centre, 100 pixels to each side, and is cut at the edges
    // of the 640 x 480 picture.
    QTest::newRow("inside") << QPoint(200, 175) << QRect(100, 75, 200, 200);
    // Uncut, the window would run from -80 to 120 across and from -70 to 130 down; the part left
    // inside the picture is 120 x 130.
    QTest::newRow("near the top-left corner") << QPoint(20, 30) << QRect(0, 0, 120, 130);
    QTest::newRow("near the bottom-right corner") << QPoint(600, 450) << QRect(500, 350, 140, 130);
    QTest::newRow("outside the picture") << QPoint(-150, 200) << QRect();
    // The window would start at column 640, one past the last column, so nothing of it is left.
    QTest::newRow("beyond the right edge") << QPoint(740, 200) << QRect();
}

void tst_ColourLogic::measurementWindows()
{
    QFETCH(QPoint, centre);
    QFETCH(QRect, window);
    const cv::Rect w = measurementWindow(centre, cv::Size(640, 480));
    // An empty overlap is expected as four zeros, not as a rectangle of no size somewhere off the
    // picture.
    QCOMPARE(QRect(w.x, w.y, w.width, w.height), window.isNull() ? QRect(0, 0, 0, 0) : window);
}

void tst_ColourLogic::measuresTheWindowMean()
{
    cv::Mat picture(480, 640, CV_8UC3, cv::Scalar(0, 0, 0));
    cv::rectangle(picture, cv::Rect(100, 75, 200, 200), cv::Scalar(30, 60, 90), cv::FILLED); // B G R
    // Half of the edge window is lit (columns 0..59 of 0..119).
    cv::rectangle(picture, cv::Rect(0, 300, 60, 180), cv::Scalar(200, 200, 200), cv::FILLED);
    // The corners of the first quad average to (200.5, 175.5), and the window has to be placed at
    // (200, 175). It then covers the painted rectangle exactly; one pixel further would take in
    // black and pull the mean below 90.
    const QList<std::array<QPoint, 4>> quads{
        {QPoint(301, 100), QPoint(100, 100), QPoint(100, 251), QPoint(301, 251)}, // centre (200, 175)
        {QPoint(40, 400), QPoint(0, 400), QPoint(0, 440), QPoint(40, 440)},       // centre (20, 420)
        {QPoint(900, 900), QPoint(800, 900), QPoint(800, 1000), QPoint(900, 1000)}};
    const QVector<Levels> l = measureRegions(picture, quads);
    QCOMPARE(l.size(), 3);
    // The picture stores blue, green, red, and the levels come out by name: the painted (30, 60,
    // 90) is red 90, green 60, blue 30.
    QCOMPARE(l[0].r, 90.0);
    QCOMPARE(l[0].g, 60.0);
    QCOMPARE(l[0].b, 30.0);
    QVERIFY(l[1].measured);
    // The window is cut to 120 columns, 60 of them at 200 and 60 at 0, which gives a mean of 100
    // over the part inside the picture.
    QCOMPARE(l[1].r, 100.0);
    QVERIFY(!l[2].measured);
    // The unmeasured region stays out of the statistics; the others keep their indexes.
    const MeasurementStats s = measurementStats(l);
    // Region 2 lies outside the picture. Regions 0 and 1 have red 90 and 100.
    QCOMPARE(s[QR].maxIndex, 1);
    QCOMPARE(s[QR].minIndex, 0);
    // A picture of the wrong kind measures nothing (and does not throw).
    QVERIFY(!measureRegions(cv::Mat(), quads)[0].measured);
}

void tst_ColourLogic::squares_data()
{
    QTest::addColumn<QRect>("square");
    QTest::addColumn<bool>("found");
    // The smallest accepted size lies between this square and the 30 x 30 one below, so small
    // bright spots are not taken for a projector's square.
    QTest::newRow("40 x 40") << QRect(100, 60, 40, 40) << true;
    QTest::newRow("30 x 30") << QRect(100, 60, 30, 30) << false;
    QTest::newRow("empty mask") << QRect() << false;
    QTest::newRow("touching the edge") << QRect(0, 0, 120, 90) << true;
}

void tst_ColourLogic::squares()
{
    QFETCH(QRect, square);
    QFETCH(bool, found);
    // The background of 20 and the square's 250 lie far on either side of the threshold of 128, so
    // the mask is exactly the painted rectangle.
    cv::Mat picture(240, 320, CV_8UC3, cv::Scalar(20, 20, 20));
    if (!square.isNull())
        cv::rectangle(picture, cv::Rect(square.x(), square.y(), square.width(), square.height()),
                      cv::Scalar(250, 250, 250), cv::FILLED);
    const cv::Mat mask = thresholdMask(picture, 128);
    const SquareSearch s = findSquares(mask);
    QCOMPARE(s.found, found);
    // A null rectangle means that no square was painted; the search over an empty mask must leave
    // its extent at zero.
    if (square.isNull()) {
        QCOMPARE(s.left, 0);
        QCOMPARE(s.right, 0);
    }
    if (!found)
        return;
    // QRect::right() and bottom() name the last pixel inside, so a square 40 wide from 100 has its
    // right side at 139. The found corners are such outermost lit pixels too, which is why they
    // compare without an offset.
    const int l = square.left(), t = square.top(), r = square.right(), b = square.bottom();
    // The corner order is the one parseRegion uses: top right, top left, bottom left, bottom
    // right.
    QCOMPARE(s.corners[0], cv::Point(r, t));
    QCOMPARE(s.corners[1], cv::Point(l, t));
    QCOMPARE(s.corners[2], cv::Point(l, b));
    QCOMPARE(s.corners[3], cv::Point(r, b));
    QCOMPARE(s.left, l);
    QCOMPARE(s.right, r);
}

void tst_ColourLogic::points_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("withRoi");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("judged");
    // A 3 x 3 grid, rows given right to left, spacing 100 across and 80 down.
    auto grid = [](double dim) {
        // Each circle is x, y and level. Only the bottom-left circle, at (100, 210), takes the
        // level passed as dim, so a single row can be spoilt at a known place.
        QStringList f;
        for (int r = 0; r < 3; ++r)
            for (int c = 2; c >= 0; --c)
                f << QString::number(100 + 100 * c) << QString::number(50 + 80 * r)
                  << QString::number(r == 2 && c == 0 ? dim : 100);
        return QStringLiteral("points=") + f.join(QLatin1Char(','));
    };
    // Nine circles of three values make 27. The counts 26 and 28 lie just beside that and must be
    // refused.
    auto ones = [](int n) {
        QStringList f;
        for (int i = 0; i < n; ++i)
            f << QStringLiteral("1");
        return QStringLiteral("points=") + f.join(QLatin1Char(','));
    };
    QTest::newRow("nine equal") << grid(100) << false << false << true;
    // A dark circle is not a malformed reply: it is read without refusal, but with fewer than nine
    // lit circles no judgement is made.
    QTest::newRow("one dark") << grid(0) << false << false << false;
    QTest::newRow("roi leaves out a corner") << grid(100) << true << false << false;
    QTest::newRow("26 values") << ones(26) << false << true << false;
    QTest::newRow("28 values") << ones(28) << false << true << false;
    QTest::newRow("no second part") << QStringLiteral("points") << false << true << false;
}

void tst_ColourLogic::points()
{
    QFETCH(QString, reply);
    QFETCH(bool, withRoi);
    QFETCH(bool, refused);
    QFETCH(bool, judged);
    PointsInput in;
    in.circleMargin = 2;
    in.radiusSetting = 1;
    // The polygon is the whole area with a notch cut out below y 180 and left of x 150.
    if (withRoi) { // everything but the bottom-left circle (100, 210)
        in.roi = QPolygon(QVector<QPoint>{QPoint(0, 0), QPoint(400, 0), QPoint(400, 300), QPoint(150, 300),
                                          QPoint(150, 180), QPoint(0, 180)});
        in.roiPointCount = in.roi.size();
    }
    const PointsResult r = parsePoints(split(reply), in);
    QCOMPARE(r.refused, refused);
    // Refusal and judgement are separate results: a reply can be well formed and still leave the
    // list of judged values empty.
    QCOMPARE(!r.judge.isEmpty(), judged);
    if (!judged)
        return;
    QCOMPARE(r.rows.size(), 3);
    QCOMPARE(r.rows[0], (QList<QPointF>{{100, 50}, {200, 50}, {300, 50}})); // sorted by x
    QCOMPARE(r.rows[2][0], QPointF(100, 210));
    // The first two values are the position of the grid's middle circle, x 200 and y 130. The next
    // three work out to 80, 64 and 90.
    const QList<double> expected{200, 130, 8.0 * 400 / 40, 8.0 * 320 / 40, 9.0 * 900 / 90, 0};
    QCOMPARE(r.judge, expected);
}

void tst_ColourLogic::ranges_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("mid");
    // The expected middles follow (minimum + maximum + 1) / 2 in integer division: 256 / 2 = 128
    // here, 101 / 2 = 50 for 0..100, and -1 / 2 = 0 for -52..50, where a division rounding down
    // would give -1.
    QTest::newRow("0..255") << "0" << "255" << 128;
    QTest::newRow("0..100") << "0" << "100" << 50;
    QTest::newRow("-52..50 truncates toward zero") << "-52" << "50" << 0;
    QTest::newRow("-50..50") << "-50" << "50" << 0;
    // Text that is no number reads as 0 at both ends, so the middle is 0 too.
    QTest::newRow("not numbers") << "low" << "high" << 0;
    QTest::newRow("blanks") << " 20 " << " 100" << 60;
}

void tst_ColourLogic::ranges()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(int, mid);
    // The three keys share the same cells, so one data row checks the colour, white gain and power
    // level helpers against the same range.
    FakeLookup f;
    f.keys[QStringLiteral("0:r")] = QStringLiteral("hsg.red.hue");
    f.keys[QStringLiteral("3:r")] = QStringLiteral("white.red");
    f.keys[QStringLiteral("power")] = QStringLiteral("custom.power");
    for (const char *k : {"hsg.red.hue", "white.red", "custom.power"})
        f.rows[QLatin1String(k)] = {min, max};
    const QString ip = QStringLiteral("10.0.0.2");
    QCOMPARE(getHsgMid(f, ip, 'r', 0), mid);
    QCOMPARE(getHsgWhiteGainMid(f, ip, 'r'), mid);
    QCOMPARE(getHsgMax(f, ip, 'r', 0), max.trimmed().toInt());
    QCOMPARE(getHsgWhiteGainMax(f, ip, 'r'), max.trimmed().toInt());
    QCOMPARE(getCustomPowerLevelMax(f, ip), max.trimmed().toInt());
    QCOMPARE(getCustomPowerLevelRange(f, ip), qMakePair(min.trimmed().toInt(), max.trimmed().toInt()));
    // A function the model lacks, or a key without a row: 0.
    QCOMPARE(getHsgMax(f, ip, 'g', 0), 0);
    QCOMPARE(getHsgMid(f, ip, 'r', 1), 0);
    // Now the function has a key but the key has no row, the second way in which a range can be
    // missing.
    f.keys[QStringLiteral("1:r")] = QStringLiteral("no.row");
    QCOMPARE(getHsgMid(f, ip, 'r', 1), 0);
}

void tst_ColourLogic::nativeIndex_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("index");
    // Either word counts as a match, and the earliest entry in the list wins rather than one word
    // being preferred over the other.
    QTest::newRow("Native before Normal") << QStringList{"5400K", "Native", "Normal"} << 1;
    QTest::newRow("Normal") << QStringList{"Normal", "Native"} << 0;
    QTest::newRow("inside an entry") << QStringList{"6500K", "9300K", "Native (D65)"} << 2;
    QTest::newRow("case-sensitive") << QStringList{"native", "6500K"} << 0;
    QTest::newRow("none") << QStringList{"5400K", "6500K"} << 0;
    // Index 0 also stands for "not found", even in an empty list. A caller has to check that the
    // list has entries before using the index.
    QTest::newRow("empty") << QStringList{} << 0;
}

void tst_ColourLogic::nativeIndex()
{
    QFETCH(QStringList, list);
    QFETCH(int, index);
    QCOMPARE(findNativeIndex(list), index);
}

void tst_ColourLogic::targetsAndCommands()
{
    // The first argument is the table entry, 0 for white and 1 to 6 for the colours. The second
    // chooses hue, saturation or gain of a colour, but the red, green or blue gain when the entry
    // is white.
    const auto magentaB = targetFunction(5, 1);
    QVERIFY(magentaB);
    QCOMPARE(magentaB->function, HsgFunction::Saturation);
    QCOMPARE(magentaB->letter, 'm');
    const auto whiteC = targetFunction(0, 2);
    QCOMPARE(whiteC->function, HsgFunction::WhiteGain);
    QCOMPARE(whiteC->letter, 'b');
    QCOMPARE(targetFunction(1, 0)->function, HsgFunction::Hue);
    QCOMPARE(targetFunction(6, 2)->letter, 'y');
    // Entry 7, the light power, has no colour function, and positions outside the table give no
    // target instead of a wrong one.
    QVERIFY(!targetFunction(7, 0));
    QVERIFY(!targetFunction(-1, 0));
    QVERIFY(!targetFunction(2, 3));

    QCOMPARE(hsgCommand(QStringLiteral("hsg.magenta.sat"), 37), std::optional<QString>(QStringLiteral("op hsg.magenta.sat = 37")));
    // A value given as text is trimmed before it goes into the command.
    QCOMPARE(hsgCommand(QStringLiteral("hsg.red.gain"), QStringLiteral(" 51 ")), std::optional<QString>(QStringLiteral("op hsg.red.gain = 51")));
    QVERIFY(!hsgCommand(QString(), 37)); // never "op  = 37"
    QVERIFY(!hsgCommand(QStringLiteral(" "), 37));
    // The first number selects which of two light power keys the command addresses; the value goes
    // through unchanged.
    QCOMPARE(lightPowerCommand(1, QStringLiteral("80")), QStringLiteral("op custom.light = 80"));
    QCOMPARE(lightPowerCommand(2, QStringLiteral("80")), QStringLiteral("op laser.power = 80"));
}

void tst_ColourLogic::applySteps()
{
    // The value at index i is i + 1, wrapped in blanks. A step's value thus shows which index it
    // was read from, and that it was trimmed.
    QStringList result;
    for (int i = 0; i < 24; ++i)
        result << QStringLiteral(" %1 ").arg(i + 1);
    QCOMPARE(applyStep(0, result).kind, RunStep::Shutter);
    struct Row
    {
        int step;
        HsgFunction function;
        char letter;
        const char *value;
    };
    // Step n sends the value at index n - 1, as step 0 is the shutter and takes none. White goes
    // out in the order red, green, blue here, unlike in the reset run.
    const Row rows[] = {{1, HsgFunction::WhiteGain, 'r', "1"}, {2, HsgFunction::WhiteGain, 'g', "2"},
                        {3, HsgFunction::WhiteGain, 'b', "3"}, {4, HsgFunction::Hue, 'r', "4"},
                        {5, HsgFunction::Saturation, 'r', "5"}, {6, HsgFunction::Gain, 'r', "6"},
                        {10, HsgFunction::Hue, 'b', "10"},     {15, HsgFunction::Gain, 'c', "15"},
                        {18, HsgFunction::Gain, 'm', "18"},    {21, HsgFunction::Gain, 'y', "21"}};
    for (const Row &r : rows) {
        const RunStep s = applyStep(r.step, result);
        QCOMPARE(s.kind, RunStep::Hsg);
        QCOMPARE(s.function, r.function);
        QCOMPARE(s.letter, r.letter);
        QCOMPARE(s.value, QString::fromLatin1(r.value));
    }
    // Steps 7..21 walk green, blue, cyan, magenta, yellow with value indexes 6..20.
    for (int step = 4; step <= 21; ++step)
        QCOMPARE(applyStep(step, result).value, QString::number(step));
    QCOMPARE(applyStep(22, result).kind, RunStep::LightPowerCustom);
    const RunStep power = applyStep(23, result);
    QCOMPARE(power.kind, RunStep::LightPowerCommand);
    // Index 21 is the first of the three light power values that close the list.
    QCOMPARE(power.value, QStringLiteral("22")); // the stored light power, not the maximum
    // A short result list: the missing value is empty text.
    QCOMPARE(applyStep(23, result.mid(0, 5)).value, QString());
}

void tst_ColourLogic::resetSteps()
{
    // Family 1 walks through each setting, steps 0 to 24, and family 2 takes steps 0 to 3. Another
    // family has no steps, shown by -1 as its last step.
    QCOMPARE(resetLastStep(1), 24);
    QCOMPARE(resetLastStep(2), 3);
    QCOMPARE(resetLastStep(0), -1);
    // A start entry whose every setting has a value of its own.
    QList<QList<int>> start;
    // The tens give the entry and the units the position, so 42 can only be cyan's saturation. A
    // step that picked its value from the wrong place would show in the walk below.
    for (int e = 0; e < 8; ++e)
        start << QList<int>{10 * e + 1, 10 * e + 2, 10 * e + 3};
    QVERIFY(!resetStep(1, 3, start));

    // Family 1: white gains red, blue, green; hue, saturation, gain of each
    // colour; each to its own value.
    QString walk;
    // Each step adds one word to the walk, which lets a single comparison cover the order, the
    // letter and the value of all 25 steps.
    for (int step = 0; step <= 24; ++step) {
        const auto s = resetStep(step, 1, start);
        QVERIFY(s);
        switch (s->kind) {
        case RunStep::Shutter: walk += QLatin1String("S "); break;
        case RunStep::Hsg:
            // The letter is picked by the number of the HsgFunction: H, S, G, then W for the white
            // gain.
            walk += QStringLiteral("%1%2%3 ").arg("HSGW"[int(s->function)]).arg(QLatin1Char(s->letter)).arg(s->value);
            break;
        case RunStep::ColorTemperatureNative: walk += QLatin1String("T "); break;
        case RunStep::LightPowerCustom: walk += QLatin1String("L "); break;
        case RunStep::CustomPowerLevelMax: walk += QLatin1String("P "); break;
        default: walk += QLatin1String("? "); break;
        }
    }
    // Step 2 is white blue and step 3 white green, yet they carry 3 and 2: the values stay with
    // their channels although the sending order differs from the table order.
    QCOMPARE(walk, QStringLiteral("S Wr1 Wb3 Wg2 Hr11 Sr12 Gr13 Hg21 Sg22 Gg23 Hb31 Sb32 Gb33 "
                                  "Hc41 Sc42 Gc43 Hm51 Sm52 Gm53 Hy61 Sy62 Gy63 T L P "));
    QVERIFY(!resetStep(25, 1, start));

    // Family 2 has one reset command in place of the 21 single settings, so the light steps follow
    // right after it.
    QCOMPARE(resetStep(1, 2, start)->kind, RunStep::HsgReset);
    QCOMPARE(resetStep(2, 2, start)->kind, RunStep::LightPowerCustom);
    QCOMPARE(resetStep(3, 2, start)->kind, RunStep::CustomPowerLevelMax);
    QVERIFY(!resetStep(4, 2, start));
}

// Every shipped model: the start entry holds each setting at the middle of
// its own range (a hue of -99..99 at 0, a gain of 0..200 at 100), the light
// at the custom power level's maximum, and the correction's windows lie
// around it.
void tst_ColourLogic::startEntriesOfTheShippedModels()
{
    QTemporaryDir dir;
    QVERIFY(copyShippedCatalogues(dir.path()));
    int models = 0;
    for (const QString &file : QDir(dir.path()).entryList({QStringLiteral("*.csv")})) {
        RowsLookup lookup;
        QVERIFY(Catalogue::readCatalogueFile(dir.filePath(file), &lookup.rows));
        const QString model = file.chopped(4);
        const QList<QList<int>> entry = startEntry(lookup, QStringLiteral("10.0.0.2"));
        // Even a catalogue without colour settings gives the full eight entries, so code that
        // indexes the table needs no special case for it.
        QCOMPARE(entry.size(), 8);
        if (lookup.row(QStringLiteral("HSG Red Hue")).isEmpty())
            continue; // a model without colour settings
        ++models;
        // The expected middle is worked out from the catalogue row found by function name,
        // independently of the key lookup that startEntry goes through.
        const auto mid = [&](const QString &function) {
            const QStringList row = lookup.row(function);
            return rangeMid(row.value(MinColumn).toInt(), row.value(MaxColumn).toInt());
        };
        const char *const channels[] = {"Red", "Green", "Blue"};
        for (int c = 0; c < 3; ++c)
            QCOMPARE(entry[0][c], mid(QStringLiteral("HSG White %1Gain").arg(QLatin1String(channels[c]))));
        const char *const colours[] = {"Red", "Green", "Blue", "Cyan", "Magenta", "Yellow"};
        const char *const settings[] = {"Hue", "Saturation", "Gain"};
        for (int c = 0; c < 6; ++c)
            for (int k = 0; k < 3; ++k)
                QCOMPARE(entry[c + 1][k],
                         mid(QStringLiteral("HSG %1 %2").arg(QLatin1String(colours[c]), QLatin1String(settings[k]))));
        const int power = lookup.row(QStringLiteral("Custom PowerLevel")).value(MaxColumn).toInt();
        // One power value fills all three places, so that entry 7 has the shape of the others.
        QCOMPARE(entry[7], (QList<int>{power, power, power}));
        // The loop may lower each gain from where it starts.
        const QStringList gain = lookup.row(QStringLiteral("HSG Red Gain"));
        // The 0 stands for the current value, which plays no part unless the range is empty. The
        // window's upper end must be the start value itself, otherwise the first correction would
        // begin outside its window.
        const KeyWindow w = correctionWindow(gain.value(MinColumn).toInt(), gain.value(MaxColumn).toInt(), 0);
        QCOMPARE(w.high, entry[1][2]);
        QVERIFY(w.low < w.high);
        if (model == QLatin1String("QT-4K750")) {
            QCOMPARE(entry[1], (QList<int>{0, 0, 100})); // hue and saturation -99..99, gain 0..200
            QCOMPARE(w.low, 84);
        }
        if (model == QLatin1String("QX-W9000")) {
            QCOMPARE(entry[1], (QList<int>{50, 50, 50})); // all three 0..100
            QCOMPARE(w.low, 42);
        }
        // The reset sends exactly these.
        QCOMPARE(resetStep(4, 1, entry)->value, QString::number(entry[1][0]));
        QCOMPARE(resetStep(2, 1, entry)->value, QString::number(entry[0][2]));
    }
    // Without this count the test would pass if no catalogue had been copied, or if each one were
    // skipped for having no colour settings.
    QVERIFY(models >= 4);
}

void tst_ColourLogic::runWithThreeProjectors()
{
    // The run only decides what happens next and sends nothing itself: start() and each reply()
    // return the action to carry out. Projectors are named by index.
    ColourRun run(3, ApplyLastStep);
    ColourRun::Action a = run.start();
    QCOMPARE(a.kind, ColourRun::Action::SendStep);
    QCOMPARE(a.step, 0);
    QCOMPARE(a.projectors, (QList<int>{0, 1, 2}));
    int replies = 0;
    int sends = 1;
    while (!run.finished()) {
        // Kept before the replies, because the last of them already moves the run to the next
        // step.
        const int step = run.step();
        // The answers come out of order. Only the third one, from projector 1, completes the step;
        // the two before it must make the run wait.
        for (int p : {2, 0, 1}) {
            a = run.reply(p, ColourRun::Outcome::Done);
            ++replies;
            if (p != 1) {
                QCOMPARE(a.kind, ColourRun::Action::Wait);
            } else if (step < ApplyLastStep) {
                QCOMPARE(a.kind, ColourRun::Action::SendStep);
                QCOMPARE(a.step, step + 1);
                ++sends;
            }
        }
    }
    QCOMPARE(a.kind, ColourRun::Action::Finished);
    // 24 steps, 0 to 23, times three projectors. Each step is sent once to all of them together,
    // hence 24 sends.
    QCOMPARE(replies, 72);
    QCOMPARE(sends, 24);
    QVERIFY(run.misses().isEmpty());
    // A late reply after the end changes nothing.
    QCOMPARE(run.reply(0, ColourRun::Outcome::Done).kind, ColourRun::Action::Wait);
    // A run without projectors ends at once.
    ColourRun none(0, 3);
    // Nobody would ever answer, so a run that waited here would never end.
    QCOMPARE(none.start().kind, ColourRun::Action::Finished);
}

void tst_ColourLogic::runFailureBranches()
{
    using O = ColourRun::Outcome;
    using A = ColourRun::Action;
    // Three projectors, step 2 as the last, and at most two re-sends for a projector in one step.
    ColourRun run(3, 2, 2);
    run.start();
    // Step 0: A takes it, B refuses ("Unknown Command"), C has no key (skipped at once).
    QCOMPARE(run.reply(0, O::Done).kind, A::Wait);
    // A refusal is final for the step: it is noted as a miss, and the projector is not asked again
    // until the next step.
    QCOMPARE(run.reply(1, O::Refused).kind, A::Wait);
    A a = run.reply(2, O::Refused);
    QCOMPARE(a.kind, A::SendStep); // the skipped projectors count as answered
    QCOMPARE(a.step, 1);

    // Step 1: C answers "NA": the same step again, to C alone, at most twice.
    a = run.reply(2, O::Retry);
    QCOMPARE(a.kind, A::Resend);
    QCOMPARE(a.step, 1);
    QCOMPARE(a.projectors, QList<int>{2});
    // The second and last re-send. The other projectors have not answered step 1 yet, and the
    // retries do not disturb the wait for them.
    QCOMPARE(run.reply(2, O::Retry).kind, A::Resend); // time-out: same rule
    QCOMPARE(run.reply(0, O::Done).kind, A::Wait);
    QCOMPARE(run.reply(0, O::Done).kind, A::Wait); // a duplicate answer is not counted twice
    QCOMPARE(run.reply(1, O::Done).kind, A::Wait);
    // Projectors 0 and 1 are through with the step, so only projector 2 holds it back.
    QVERIFY(run.awaiting(2));
    a = run.reply(2, O::Retry); // out of re-sends: given up for this step
    // Giving up counts as an answer. As the last one outstanding, it moves the run on instead of
    // ending it.
    QCOMPARE(a.kind, A::SendStep);
    QCOMPARE(a.step, 2);

    // Step 2, the last: every projector again, even those that missed a step.
    QCOMPARE(a.projectors, (QList<int>{0, 1, 2}));
    QCOMPARE(run.reply(7, O::Done).kind, A::Wait); // not a projector of the run
    run.reply(0, O::Done);
    run.reply(1, O::Done);
    QCOMPARE(run.reply(2, O::Done).kind, A::Finished);

    // The misses stand in the order they happened: projectors 1 and 2 refused step 0, then
    // projector 2 ran out of re-sends in step 1. The refused flag tells the two causes apart.
    QCOMPARE(run.misses().size(), 3);
    QCOMPARE(run.misses()[0].projector, 1);
    QCOMPARE(run.misses()[0].step, 0);
    QVERIFY(run.misses()[0].refused);
    QCOMPARE(run.misses()[1].projector, 2);
    QCOMPARE(run.misses()[2].projector, 2);
    QCOMPARE(run.misses()[2].step, 1);
    QVERIFY(!run.misses()[2].refused);
}

// Nothing here needs a window or a display, so the test runs on a plain QCoreApplication.
QTEST_GUILESS_MAIN(tst_ColourLogic)
#include "tst_colourlogic.moc"
