// The calibration's groups from the projector list, the group tag, the
// display-output listing and the display-layout tool adapter.
#include "FakeLayoutTool.h"

#include "calibration/CalibrationGroups.h"
#include "calibration/DisplayOutputs.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

class tst_CalibrationLogic : public QObject
{
    Q_OBJECT
private slots:
    void groupsOfTheList();
    void lastGroupWithAndWithoutLineBreak();
    void groupTag_data();
    void groupTag();
    void toolListing();
    void toolListingWithoutPositionsOrTokens();
    void errorWordsInTheListing();
    void toolAdapter();
};

void tst_CalibrationLogic::groupsOfTheList()
{
    const QByteArray list = "Group, Select, IP, Name, Col, Row, Port, Model\n"
                            "Hall,1,,,2,1\n"
                            " ,1,10.0.0.5,Left,0,0,7000,\n"
                            " ,1,10.0.0.6,Spare,,,7000,\n"         // not placed: no cell
                            " ,1,10.0.0.17,Right,1,0,7000,\n"
                            "Odd,1,,,x,2\n"                          // columns not a number
                            " ,1,10.0.1.1,A,0,0,7000,\n";
    const QList<CalibrationGroup> groups = CalibrationGroups::parse(list);
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups.at(0).name, QStringLiteral("Hall"));
    QCOMPARE(groups.at(0).addresses, (QStringList{"10.0.0.5", "10.0.0.17"}));
    QCOMPARE(groups.at(0).cols, 2);
    QCOMPARE(groups.at(0).rows, 1);
    QCOMPARE(groups.at(0).cells(), 2);
    QCOMPARE(groups.at(1).cells(), 0);
    QCOMPARE(groups.at(1).addresses, QStringList{"10.0.1.1"});
    QVERIFY(CalibrationGroups::parse(QByteArray()).isEmpty());
}

// A group's projectors run to the next group or the end of the file, with
// or without a final line break (the file's writer always puts one; a hand
// edit may not).
void tst_CalibrationLogic::lastGroupWithAndWithoutLineBreak()
{
    const QByteArray list = "Group, Select, IP, Name, Col, Row, Port, Model\n"
                            "A,1,,,1,1\n"
                            " ,1,10.0.0.1,P,0,0,7000,\n"
                            "Wall,1,,,2,1\n"
                            " ,1,10.0.0.11,L,0,0,7000,\n"
                            " ,1,10.0.0.12,R,1,0,7000,";
    for (const QByteArray &bytes : {list, list + "\n", QByteArray(list).replace("\n", "\r\n")}) {
        const QList<CalibrationGroup> groups = CalibrationGroups::parse(bytes);
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(1).addresses, (QStringList{"10.0.0.11", "10.0.0.12"}));
        QCOMPARE(CalibrationGroups::groupTag(groups.at(1).addresses), QStringLiteral("11-12"));
    }
}

void tst_CalibrationLogic::groupTag_data()
{
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("tag");
    QTest::newRow("two") << QStringList{"10.0.0.5", "10.0.0.17"} << "5-17";
    // Joined last numbers would give "1112" for both of these groups.
    QTest::newRow(".1 and .112") << QStringList{"192.168.0.1", "192.168.0.112"} << "1-112";
    QTest::newRow(".11 and .12") << QStringList{"192.168.0.11", "192.168.0.12"} << "11-12";
    QTest::newRow("not four parts") << QStringList{"10.0.0.5", "localhost", "10.0.5"} << "5";
    QTest::newRow("none") << QStringList{} << "";
}

void tst_CalibrationLogic::groupTag()
{
    QFETCH(QStringList, addresses);
    QTEST(CalibrationGroups::groupTag(addresses), "tag");
}

void tst_CalibrationLogic::toolListing()
{
    const DisplayListing l =
        DisplayOutputs::parseToolListing(FakeLayoutTool::twoGrids(), FakeLayoutTool::twoPositions());
    QVERIFY(l.fromTool && l.toolAvailable && l.spanning);
    QCOMPARE(l.gridSize, 2);
    QCOMPARE(l.displayCount, 3);
    QCOMPARE(l.rows.size(), 2);
    QCOMPARE(l.rows.at(0).texts(), (QStringList{"DISPLAY1", "0", "0", "3840", "1200"}));
    QCOMPARE(l.rows.at(1).texts(), (QStringList{"DISPLAY3", "3840", "0", "1920", "1200"}));
}

void tst_CalibrationLogic::toolListingWithoutPositionsOrTokens()
{
    // No position entries: the rows keep their size and leave the place empty.
    DisplayListing l = DisplayOutputs::parseToolListing(FakeLayoutTool::twoGrids(), QString());
    QCOMPARE(l.rows.at(1).texts(), (QStringList{"DISPLAY3", "", "", "1920", "1200"}));
    // An empty answer is one grid text of too few tokens: one empty row and
    // no grid.
    l = DisplayOutputs::parseToolListing(QString(), QString());
    QCOMPARE(l.rows.size(), 1);
    QCOMPARE(l.rows.at(0).texts(), (QStringList{"", "", "", "", ""}));
    QCOMPARE(l.gridSize, 0);
    QCOMPARE(l.displayCount, 0);
    QVERIFY(!l.spanning);
}

void tst_CalibrationLogic::errorWordsInTheListing()
{
    QVERIFY(DisplayOutputs::toolReportsError(QStringLiteral("no ERROR here?")));
    QVERIFY(DisplayOutputs::toolReportsError(QStringLiteral("an error")));
    QVERIFY(!DisplayOutputs::toolReportsError(QStringLiteral("Error")));
    QVERIFY(!DisplayOutputs::toolReportsError(QString::fromLatin1(FakeLayoutTool::twoGrids())));
    const DisplayListing screens = DisplayOutputs::screenListing({QRect(0, 0, 1920, 1200), QRect(1920, 0, 1280, 800)});
    QVERIFY(!screens.fromTool && !screens.toolAvailable);
    QCOMPARE(screens.gridSize, 1);
    QCOMPARE(screens.displayCount, 1);
    QCOMPARE(screens.rows.at(1).texts(), (QStringList{"DISPLAY2", "1920", "0", "1280", "800"}));
}

// The tool counts as present only when it starts, ends in time and exits
// with 0; its argument list reaches it as given, without a shell.
void tst_CalibrationLogic::toolAdapter()
{
    QTemporaryDir dir;
    const QString good = FakeLayoutTool::write(dir, "good", FakeLayoutTool::twoGrids());
    QCOMPARE(DisplayLayoutTool(good).run({"listconfigcmd"}).value_or("none"),
             QString::fromLatin1(FakeLayoutTool::twoGrids()));
    QCOMPARE(DisplayLayoutTool(good).run({"query", "current"}).value_or("none"),
             QString::fromLatin1(FakeLayoutTool::twoPositions()));
    // A word with shell characters is one argument, never a command.
    QCOMPARE(DisplayLayoutTool(good).run({"listconfigcmd; touch " + dir.filePath("x")}).value_or("none"), QString());
    QVERIFY(!QFile::exists(dir.filePath("x")));

    const QString failing = FakeLayoutTool::write(dir, "failing", FakeLayoutTool::twoGrids(), {}, 3);
    QVERIFY(!DisplayLayoutTool(failing).run({"listconfigcmd"}));
    QVERIFY(!DisplayLayoutTool(dir.filePath("missing")).run({"listconfigcmd"}));
    QVERIFY(!DisplayLayoutTool(QString()).run({"listconfigcmd"}));

    const QString slow = FakeLayoutTool::write(dir, "slow", FakeLayoutTool::twoGrids(), {}, 0, 30);
    QElapsedTimer t;
    t.start();
    QVERIFY(!DisplayLayoutTool(slow, 500).run({"listconfigcmd"}));
    QVERIFY(t.elapsed() < 20000);
}

QTEST_GUILESS_MAIN(tst_CalibrationLogic)
#include "tst_calibrationlogic.moc"
