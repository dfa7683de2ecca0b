// The geometry views' rules without a widget: active warp of a catalogue
// value, preview pitch, keyboard help, zoom bounds, neighbour search and the
// themed pictures.
#include "geometry/WarpViewRules.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Checks the rules of the geometry views by calling them directly with tables of input and
// expected result. Each function ending in _data declares columns and rows, and the function of
// the same name then runs once per row and fetches the columns by name, so names and types have to
// agree between the two. The rows share no state and need no order. The last test differs: it has
// no table and looks the pictures up in the program's own resources, so these must be linked in.
class TestWarpViewRules : public QObject
{
    Q_OBJECT
private slots:
    void activeWarp_data();
    void activeWarp();
    void previewPitch_data();
    void previewPitch();
    void keyboardHelpShowsTheSteps();
    void zoomStaysInBounds_data();
    void zoomStaysInBounds();
    void neighbour_data();
    void neighbour();
    void everyThemedPictureExists();
};

void TestWarpViewRules::activeWarp_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("active");
    QTest::addColumn<bool>("custom");
    QTest::newRow("custom") << "5 [Custom Warp]" << "Custom Warp" << true;
    QTest::newRow("basic") << "0 [Keystone]" << "Keystone" << false;
    // Only text in brackets names the active warp: without them the result is empty, and so not
    // custom, even though the words would match.
    QTest::newRow("no brackets") << "Custom Warp" << "" << false;
    QTest::newRow("brackets the wrong way") << "] Custom [" << "" << false;
    // The name ends at the first closing bracket, so "Corner" is found and the later "[Custom]"
    // neither extends it nor makes the value custom.
    QTest::newRow("first brackets count") << "1 [Corner] [Custom]" << "Corner" << false;
    QTest::newRow("any letter case") << "5 [CUSTOM warp]" << "CUSTOM warp" << true;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("not available") << "NA [NA]" << "NA" << false;
}

void TestWarpViewRules::activeWarp()
{
    QFETCH(QString, value);
    QFETCH(QString, active);
    QFETCH(bool, custom);
    QCOMPARE(WarpViewRules::activeWarpOfValue(value), active);
    QCOMPARE(WarpViewRules::isCustomWarp(WarpViewRules::activeWarpOfValue(value)), custom);
}

void TestWarpViewRules::previewPitch_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("pitch");
    QTest::newRow("4K 16:9") << QSize(3840, 2160) << 32;
    QTest::newRow("4K 16:10") << QSize(3840, 2400) << 32;
    // Both sides have to be large for the pitch of 32: 3840 columns with 1080 lines, or 2160 lines
    // with 1920 columns, still give 16.
    QTest::newRow("wide, low") << QSize(3840, 1080) << 16;
    QTest::newRow("tall, narrow") << QSize(1920, 2160) << 16;
    QTest::newRow("WUXGA") << QSize(1920, 1200) << 16;
}

void TestWarpViewRules::previewPitch()
{
    QFETCH(QSize, panel);
    QFETCH(int, pitch);
    QCOMPARE(WarpViewRules::previewPitch(panel.width(), panel.height()), pitch);
}

void TestWarpViewRules::keyboardHelpShowsTheSteps()
{
    const QStringList lines = WarpViewRules::keyboardHelp(1.0, 10.0, 0.1).split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("Custom Warp Keyboard Shortcuts :"));
    QVERIFY(lines.filter(QStringLiteral("[Ctrl]  + [↑] [↓] [←] [→]")).first().endsWith(QStringLiteral("Move node or line 1 pixel.")));
    // The line for both keys contains "[Alt]" too, so first() finds the 10 pixel step only while
    // that line stands before it. The closing tab is part of the expected text.
    QVERIFY(lines.filter(QStringLiteral("[Alt]")).first().endsWith(QStringLiteral("Move node or line 10 pixels.\t")));
    QVERIFY(lines.filter(QStringLiteral("[Ctrl]  + [Alt]")).first().endsWith(QStringLiteral("Move node or line 0.1 pixel.")));
    QVERIFY(lines.filter(QStringLiteral("Select projector.")).first().contains(QStringLiteral("[Ctrl]  + [Shift]")));
    // Changed steps show as the user typed them, at most six digits.
    const QString changed = WarpViewRules::keyboardHelp(2.5, 5.0, 0.123456789);
    // The words "pixel" and "pixels" belong to the line and do not follow the number: 2.5 keeps
    // the singular. A whole step shows no decimals, 5.0 as 5, and 0.123456789 is rounded to
    // 0.123457.
    QVERIFY(changed.contains(QStringLiteral("Move node or line 2.5 pixel.")));
    QVERIFY(changed.contains(QStringLiteral("Move node or line 5 pixels.")));
    QVERIFY(changed.contains(QStringLiteral("Move node or line 0.123457 pixel.")));
}

void TestWarpViewRules::zoomStaysInBounds_data()
{
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QSize>("expected");
    // One step is 64 x 42, a tenth of the default cell: 640 + 64 = 704 and 420 + 42 = 462. The
    // sign of the angle gives the direction.
    QTest::newRow("grows") << QSize(640, 420) << 120 << QSize(704, 462);
    QTest::newRow("shrinks") << QSize(640, 420) << -120 << QSize(576, 378);
    QTest::newRow("zero angle") << QSize(640, 420) << 0 << QSize(640, 420);
    QTest::newRow("largest does not grow") << QSize(1280, 840) << 120 << QSize(1280, 840);
    QTest::newRow("largest shrinks") << QSize(1280, 840) << -120 << QSize(1216, 798);
    QTest::newRow("smallest does not shrink") << QSize(320, 210) << -120 << QSize(320, 210);
    QTest::newRow("single view's cell grows") << QSize(768, 504) << 120 << QSize(832, 546);
}

void TestWarpViewRules::zoomStaysInBounds()
{
    QFETCH(QSize, cell);
    QFETCH(int, angle);
    QFETCH(QSize, expected);
    QCOMPARE(WarpViewRules::zoomedCell(cell, angle), expected);
    // From the default every path stays between 320 x 210 and 1280 x 840.
    QSize c(640, 420);
    // Ten steps lead from 640 to 1280 and fifteen from there down to 320, so 40 rounds run well
    // past each bound and show that the size stays on it.
    for (int i = 0; i < 40; ++i)
        c = WarpViewRules::zoomedCell(c, 120);
    QCOMPARE(c, QSize(1280, 840));
    for (int i = 0; i < 40; ++i)
        c = WarpViewRules::zoomedCell(c, -120);
    QCOMPARE(c, QSize(320, 210));
}

void TestWarpViewRules::neighbour_data()
{
    // Occupied cells as "row,column" pairs, the grid's counts as the views
    // keep them, a start and a direction; the cell found or "none".
    QTest::addColumn<QStringList>("occupied");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QPoint>("from"); // x column, y row
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("found");
    const QStringList three{"0,0", "0,1", "1,0"};
    const QStringList four{"0,0", "0,1", "1,0", "1,1"};
    // Three discovered projectors leave the counts at the last one's cell
    // (column 0, row 1): to the right of (0, 0) nothing is searched.
    QTest::newRow("three found, right") << three << 1 << 0 << QPoint(0, 0) << int(WarpViewRules::Right) << "none";
    QTest::newRow("four found, right") << four << 1 << 1 << QPoint(0, 0) << int(WarpViewRules::Right) << "0,1";
    // The counts are inclusive limits here: with rows at 1 the search from row 0 still reaches row
    // 1.
    QTest::newRow("down to the last row") << three << 1 << 0 << QPoint(0, 0) << int(WarpViewRules::Down) << "1,0";
    QTest::newRow("up from row 0") << four << 1 << 1 << QPoint(1, 0) << int(WarpViewRules::Up) << "none";
    QTest::newRow("left from column 0") << four << 1 << 1 << QPoint(0, 1) << int(WarpViewRules::Left) << "none";
    // Empty cells are passed over.
    QTest::newRow("over a gap") << QStringList{"0,0", "0,3"} << 1 << 4 << QPoint(0, 0) << int(WarpViewRules::Right) << "0,3";
    // The start is column 3 of row 2, while the cells are written row first, so "2,3" is the start
    // itself and "2,0" the cell expected.
    QTest::newRow("left over a gap") << QStringList{"2,0", "2,3"} << 3 << 4 << QPoint(3, 2) << int(WarpViewRules::Left) << "2,0";
    QTest::newRow("up over a gap") << QStringList{"0,1", "3,1"} << 4 << 2 << QPoint(1, 3) << int(WarpViewRules::Up) << "0,1";
    // The single view's own editor sits outside the grid.
    QTest::newRow("outside the grid") << four << 1 << 1 << QPoint(-1, -1) << int(WarpViewRules::Right) << "none";
    QTest::newRow("unknown direction") << four << 1 << 1 << QPoint(0, 0) << 7 << "none";
}

void TestWarpViewRules::neighbour()
{
    QFETCH(QStringList, occupied);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QPoint, from);
    QFETCH(int, direction);
    QFETCH(QString, found);
    const QSet<QString> cells(occupied.begin(), occupied.end());
    // The rule knows nothing of widgets: it asks the callback, row before column, whether a cell
    // is occupied. The points hold the column in x, so from.y() is passed first.
    const QPoint p = WarpViewRules::findNeighbour(
        [&cells](int row, int column) { return cells.contains(QStringLiteral("%1,%2").arg(row).arg(column)); },
        from.y(), from.x(), direction, rows, columns);
    // A negative x stands for no neighbour; otherwise the point is turned back into "row,column"
    // to match the table.
    QCOMPARE(p.x() < 0 ? QStringLiteral("none") : QStringLiteral("%1,%2").arg(p.y()).arg(p.x()), found);
}

void TestWarpViewRules::everyThemedPictureExists()
{
    // Every picture the tool bar and the group buttons name is compiled in,
    // in each theme.
    static const QRegularExpression url(QStringLiteral("url\\((:/images/[^)]+)\\)"));
    for (int theme : {0, 1, 2}) {
        QStringList files;
        files << QStringLiteral(":/images/%1.png").arg(WarpViewRules::hitIcon(theme));
        files << QStringLiteral(":/images/%1.png").arg(WarpViewRules::fullscreenIcon(theme, false));
        files << QStringLiteral(":/images/%1.png").arg(WarpViewRules::fullscreenIcon(theme, true));
        for (bool read : {true, false}) {
            // The pattern takes what stands between the brackets of url(), up to the first closing
            // one, so several pictures in one style are matched one by one.
            auto it = url.globalMatch(WarpViewRules::groupButtonStyle(theme, read));
            int found = 0;
            while (it.hasNext()) {
                files << it.next().captured(1);
                ++found;
            }
            // Counting the matches keeps the test from passing on a style that names no picture,
            // in which case files would simply stay shorter.
            QCOMPARE(found, 3);
        }
        for (const QString &f : files)
            QVERIFY2(QFile::exists(f), qPrintable(QStringLiteral("theme %1: %2").arg(theme).arg(f)));
    }
    // The dark and the light theme name pictures of their own; the base
    // style, a light one, the light theme's.
    QVERIFY(WarpViewRules::groupButtonStyle(0, true).contains(QStringLiteral("read1_bb.png")));
    QVERIFY(WarpViewRules::groupButtonStyle(0, true).contains(QStringLiteral("read1_disabled_bb.png")));
    QVERIFY(WarpViewRules::groupButtonStyle(2, true).contains(QStringLiteral("read1_wb.png")));
    QCOMPARE(WarpViewRules::hitIcon(2), WarpViewRules::hitIcon(1));
}

QTEST_MAIN(TestWarpViewRules)
#include "tst_warpviewrules.moc"
