/*
 * Checks the functions of the Lookups namespace on plain values, with no window, registry or
 * projector involved. The table-driven tests pair a _data slot, which lists inputs and expected
 * results, with a slot of the same name that Qt Test runs once for each row. Values that may be
 * costly to get are passed as callables, and one test counts the calls. The tests share no state,
 * so they can run alone or in another order.
 */
#include "lookups/ProjectorLookups.h"

#include <QtTest>

using Entries = QList<QPair<QString, int>>;
// The alias is needed here: the macro would take the comma inside the pair type as a separator
// between arguments.
Q_DECLARE_METATYPE(Entries)

class TestProjectorLookups : public QObject
{
    Q_OBJECT
private slots:
    void intValue_data();
    void intValue();
    void modelNative_data();
    void modelNative();
    void effective_data();
    void effective();
    void effectiveReadsSmoothPictureOnlyFor4K();
    void active_data();
    void active();
    void projectorMapKeepsLaterDuplicate();
    void probeListOrderAndPorts();
    void layoutFull_data();
    void layoutFull();
    void layoutFullUnreadableFile();
    void layoutEdit_data();
    void layoutEdit();
};

// The expected 77 is the default passed by intValue(). It comes back for text that is not wholly a
// decimal number, so 12abc is not cut to 12 and 0x10 is not read as 16. A real 0 is returned as 0
// and not taken for an absent value.
void TestProjectorLookups::intValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << "40000" << 40000;
    QTest::newRow("empty") << "" << 77;
    QTest::newRow("null") << QString() << 77;
    QTest::newRow("trailing letters") << "12abc" << 77;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("hex is not decimal") << "0x10" << 77;
}

void TestProjectorLookups::intValue()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(Lookups::intValue(text, 77), expected);
}

// Width and height count as a pair: if either is empty or no number, both are dropped for
// 1920x1200. The bad height is written with two letters O, so even a valid width of 2560 is lost.
void TestProjectorLookups::modelNative_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("both") << "3840" << "2160" << QSize(3840, 2160);
    QTest::newRow("empty height") << "1920" << "" << QSize(1920, 1200);
    QTest::newRow("empty width") << "" << "1080" << QSize(1920, 1200);
    QTest::newRow("bad height") << "2560" << "16OO" << QSize(1920, 1200);
    QTest::newRow("missing") << QString() << QString() << QSize(1920, 1200);
}

void TestProjectorLookups::modelNative()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QSize, expected);
    QCOMPARE(Lookups::modelNativeResolution(width, height), expected);
}

// An absent width becomes 1920 and an absent height 1200, each on its own. The further rules apply
// to 3840x2160 and 3840x2400. There smooth 0 gives 1920x1200, smooth 2 keeps the native size if
// the signal is 4K, and -1 lets the model name decide; the values 1 and 5 keep the native size.
void TestProjectorLookups::effective_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("smooth");
    QTest::addColumn<QSize>("signal");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QSize>("expected");
    const QSize sig4k(3840, 2160);
    const QSize sigHd(1920, 1200);
    const QString plain = QStringLiteral("QT-4K750");
    // Other case and extra text on both sides show that the name is searched for inside the model
    // text without regard to case.
    const QString half = QStringLiteral("xx norrak LUMEN 27500 4k-uhd yy");
    QTest::newRow("hd native") << "1920" << "1080" << 0 << sig4k << plain << QSize(1920, 1080);
    QTest::newRow("width only") << "1920" << "" << 1 << sig4k << plain << QSize(1920, 1200);
    QTest::newRow("height only") << "" << "1080" << 1 << sig4k << plain << QSize(1920, 1080);
    // Smooth 0, an HD signal and the half model would all speak for a reduction, so the unchanged
    // size shows that neither 3840x1080 nor 4096x2160 enters those rules.
    QTest::newRow("3840x1080 unchanged") << "3840" << "1080" << 0 << sigHd << half << QSize(3840, 1080);
    QTest::newRow("4096x2160 unchanged") << "4096" << "2160" << 0 << sigHd << half << QSize(4096, 2160);
    QTest::newRow("sp 0") << "3840" << "2160" << 0 << sig4k << plain << QSize(1920, 1200);
    // This row and the next differ in the signal alone: at smooth 2 the 3840x2160 signal keeps
    // 3840x2400, and the 1920x1200 signal brings it down to 1920x1200.
    QTest::newRow("sp 2, 4k signal, 2400") << "3840" << "2400" << 2 << sig4k << plain << QSize(3840, 2400);
    QTest::newRow("sp 2, hd signal") << "3840" << "2400" << 2 << sigHd << plain << QSize(1920, 1200);
    QTest::newRow("sp 1") << "3840" << "2160" << 1 << sigHd << plain << QSize(3840, 2160);
    QTest::newRow("sp 5") << "3840" << "2400" << 5 << sigHd << plain << QSize(3840, 2400);
    QTest::newRow("no sp") << "3840" << "2160" << -1 << sigHd << plain << QSize(3840, 2160);
    QTest::newRow("no sp, half model") << "3840" << "2160" << -1 << sig4k << half << QSize(1920, 1200);
    // A smooth value of 1 outranks the model name: the same model is halved in the row above,
    // where smooth is -1.
    QTest::newRow("sp 1, half model") << "3840" << "2160" << 1 << sigHd << half << QSize(3840, 2160);
}

void TestProjectorLookups::effective()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(int, smooth);
    QFETCH(QSize, signal);
    QFETCH(QString, model);
    QFETCH(QSize, expected);
    Lookups::EffectiveResolutionSources sources;
    sources.smoothPicture = [smooth] { return smooth; };
    sources.signalResolution = [signal] { return signal; };
    sources.modelName = [model] { return model; };
    QCOMPARE(Lookups::effectiveResolution(width, height, sources), expected);
}

void TestProjectorLookups::effectiveReadsSmoothPictureOnlyFor4K()
{
    int asked = 0;
    // The signal and model callables are left unset, since a smooth value of 0 settles the result
    // without them.
    Lookups::EffectiveResolutionSources sources;
    sources.smoothPicture = [&asked] {
        ++asked;
        return 0;
    };
    Lookups::effectiveResolution("3840", "1080", sources);
    Lookups::effectiveResolution("1920", "1200", sources);
    // The empty width becomes 1920 before the size is judged, so a height of 2160 alone does not
    // lead to a question about smooth picture.
    Lookups::effectiveResolution("", "2160", sources);
    QCOMPARE(asked, 0);
    QCOMPARE(Lookups::effectiveResolution("3840", "2160", sources), QSize(1920, 1200));
    QCOMPARE(asked, 1);
}

void TestProjectorLookups::active_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("imaging") << 2 << QSize(3840, 2160);
    // The codes on both sides of 2 and the negative one must all give the 100x100 placeholder, so
    // a range test in place of an exact comparison would fail here.
    for (int code : {-1, 0, 1, 3, 4, 5, 6})
        QTest::newRow(qPrintable(QStringLiteral("state %1").arg(code))) << code << QSize(100, 100);
}

void TestProjectorLookups::active()
{
    QFETCH(int, code);
    QFETCH(QSize, expected);
    // The size is passed as a callable, so the caller need not work it out before the state is
    // known.
    QCOMPARE(Lookups::activeResolution(code, [] { return QSize(3840, 2160); }), expected);
}

void TestProjectorLookups::projectorMapKeepsLaterDuplicate()
{
    const Entries entries{{"10.0.0.9", 7000}, {"10.0.0.10", 23}, {"10.0.0.9", 4352}};
    const ProjectorNetMap map = Lookups::buildProjectorMap(entries);
    QCOMPARE(map.size(), 2);
    QCOMPARE(map.value("10.0.0.9").port, 4352);
    QCOMPARE(map.value("10.0.0.9").ip, QStringLiteral("10.0.0.9"));
    QVERIFY(map.value("10.0.0.9").model.isEmpty());
    QVERIFY(map.value("10.0.0.9").serial.isEmpty());
    // A lookup of an address the map does not hold.
    QCOMPARE(map.value("10.0.0.1").port, 0);
    QVERIFY(map.value("10.0.0.1").ip.isEmpty());
}

void TestProjectorLookups::probeListOrderAndPorts()
{
    const Entries entries{{"10.0.0.9", 0},    {"10.0.0.10", 22}, {"10.0.0.11", 7001},
                          {"10.0.0.12", 23}, {"10.0.0.13", 7000}, {"10.0.0.2", 4352}};
    const Entries probes = Lookups::probeList(Lookups::buildProjectorMap(entries), 5555);
    const Entries expected{{"10.0.0.10", 5555}, {"10.0.0.11", 5555}, {"10.0.0.12", 23},
                           {"10.0.0.13", 7000}, {"10.0.0.2", 4352},  {"10.0.0.9", 5555}};
    QCOMPARE(probes, expected);
    QVERIFY(Lookups::probeList(ProjectorNetMap(), 7000).isEmpty());
}

// A group row gives columns and rows in its fifth and sixth fields, and the projector rows below
// it, up to the next group row, belong to it. The layout is full when each cell of that grid holds
// a projector.
void TestProjectorLookups::layoutFull_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("full");
    const QByteArray header = "Group, Select, IP, Name, Col, Row, Port, Model\n";

    QTest::newRow("2x1 filled") << header + "G,1,,,2,1\n ,1,10.0.0.2,A,0,0,7000,\n ,1,10.0.0.3,B,1,0,7000,\n"
                                << "G" << true;
    // The row count is the last field of the group line, so it ends in a carriage return that must
    // not spoil the number.
    QTest::newRow("2x2 filled, CR LF")
        << QByteArray("Group, Select, IP, Name, Col, Row, Port, Model\r\nG,1,,,2,2\r\n ,1,a,A,0,0,7000,\r\n"
                      " ,1,b,B,1,0,7000,\r\n ,1,c,C,0,1,7000,\r\n ,1,d,D,1,1,7000,\r\n")
        << "G" << true;
    // Two projectors for two cells are not enough: both sit at column 0, so counting them would
    // wrongly give true.
    QTest::newRow("hole and duplicate")
        << header + "G,1,,,2,1\n ,1,10.0.0.2,A,0,0,7000,\n ,1,10.0.0.3,B,0,0,7000,\n" << "G" << false;
    QTest::newRow("one missing") << header + "G,1,,,2,1\n ,1,10.0.0.2,A,0,0,7000,\n" << "G" << false;
    // Columns 3 and -1 lie outside the 1x1 grid; such projectors neither fill a cell nor make the
    // layout incomplete.
    QTest::newRow("extra beyond grid ignored")
        << header + "G,1,,,1,1\n ,1,a,A,0,0,7000,\n ,1,b,B,3,0,7000,\n ,1,c,C,-1,0,7000,\n" << "G" << true;
    // A grid without cells has no hole, yet it must not count as full.
    QTest::newRow("zero rows") << header + "G,1,,,2,0\n" << "G" << false;
    QTest::newRow("zero cols") << header + "G,1,,,0,3\n" << "G" << false;
    // A group row too short to hold a size counts as 1x1: one projector at 0,0 fills it, and with
    // none it is not full.
    QTest::newRow("three fields: 1x1") << header + "G,1,\n ,1,a,A,0,0,7000,\n" << "G" << true;
    QTest::newRow("three fields, empty") << header + "G,1,\n" << "G" << false;
    // Empty column and row fields must not be read as 0,0, or this projector would fill the single
    // cell.
    QTest::newRow("unplaced projector")
        << header + "G,1,,,1,1\n ,1,a,A,,,7000,\n" << "G" << false;
    QTest::newRow("other group's projectors")
        << header + "H,1,,,1,1\n ,1,a,A,0,0,7000,\nG,1,,,1,1\n" << "G" << false;
    QTest::newRow("projectors before the next group")
        << header + "G,1,,,1,1\n ,1,a,A,0,0,7000,\nH,1,,,1,1\n" << "G" << true;
    QTest::newRow("group name is case-sensitive") << header + "g,1,,,1,1\n ,1,a,A,0,0,7000,\n" << "G" << false;
    QTest::newRow("no group row") << header + "H,1,,,1,1\n" << "G" << false;
    QTest::newRow("size not a number") << header + "G,1,,,x,1\n ,1,a,A,0,0,7000,\n" << "G" << false;
    // The zero byte is joined as a QByteArray of its own, because a string literal is appended
    // just up to its first zero.
    QTest::newRow("bytes after zero ignored")
        << header + "G,1,,,1,1\n ,1,a,A,0,0,7000,\n" + QByteArray(1, '\0') + " ,1,b,B,0,0,7000,\n" << "G" << true;
    QTest::newRow("header alone") << header << "G" << false;
    QTest::newRow("empty file") << QByteArray() << "G" << false;
    // The first line is taken as the header whatever it holds, so the group G is not found here.
    QTest::newRow("group row in the header line is skipped") << QByteArray("G,1,,,1,1\n ,1,a,A,0,0\n") << "G"
                                                             << false;
}

void TestProjectorLookups::layoutFull()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, group);
    QFETCH(bool, full);
    QCOMPARE(Lookups::isGroupLayoutFull(file, group), full);
}

// A file that cannot be opened gives false, the same answer as for a group that is not full.
void TestProjectorLookups::layoutFullUnreadableFile()
{
    QVERIFY(!Lookups::isGroupLayoutFullFile(QStringLiteral("/nonexistent/Projectors.csv"), "G"));
}

// With the table visible, the button is on during calibration or for a group other than Found,
// compared with case. With the table hidden, calibration keeps the current state and without
// calibration the button is off. The current value is set against the expected one in several rows
// to show that it counts just in the keeping case.
void TestProjectorLookups::layoutEdit_data()
{
    QTest::addColumn<bool>("tableVisible");
    QTest::addColumn<bool>("calibration");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("expected");
    QTest::newRow("table, calibration, Found") << true << true << "Found" << false << true;
    QTest::newRow("table, Found") << true << false << "Found" << true << false;
    QTest::newRow("table, found (small)") << true << false << "found" << false << true;
    QTest::newRow("table, other group") << true << false << "Hall" << false << true;
    QTest::newRow("no table, calibration keeps on") << false << true << "Hall" << true << true;
    QTest::newRow("no table, calibration keeps off") << false << true << "Hall" << false << false;
    QTest::newRow("no table") << false << false << "Hall" << true << false;
}

void TestProjectorLookups::layoutEdit()
{
    QFETCH(bool, tableVisible);
    QFETCH(bool, calibration);
    QFETCH(QString, group);
    QFETCH(bool, current);
    QFETCH(bool, expected);
    QCOMPARE(Lookups::layoutEditEnabled(tableVisible, calibration, group, current), expected);
}

// The functions need no widgets or screen, so a QCoreApplication is enough to run these tests.
QTEST_GUILESS_MAIN(TestProjectorLookups)
#include "tst_projectorlookups.moc"
