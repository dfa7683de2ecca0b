// One group of "Projectors.csv" read as a grid, without any window.
#include "projectors/ProjectorGroupGrid.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kHeader = "Group, Select, IP, Name, Col, Row, Port, Model\n";

// "size CxR" or "no size", then one "ip name col,row" (or "ip name -") per row.
QString describe(const ProjectorGroupGrid &g)
{
    QStringList parts;
    parts << (g.sizeGiven ? QStringLiteral("size %1x%2").arg(g.columns).arg(g.rows) : QStringLiteral("no size"));
    for (const ProjectorGridRow &r : g.projectors) {
        parts << (r.placed ? QStringLiteral("%1 %2 %3,%4").arg(r.ip, r.name).arg(r.column).arg(r.row)
                           : QStringLiteral("%1 %2 -").arg(r.ip, r.name));
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace

class TestProjectorGroupGrid : public QObject
{
    Q_OBJECT
private slots:
    void grid_data();
    void grid();
    void missingFileReadsEmpty();
};

void TestProjectorGroupGrid::grid_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("expected");

    const QByteArray twoGroups = kHeader
        + "Hall,1,,,2,1\n"
          " ,1,192.168.0.21,Left,0,0,7000,\n"
          " ,1,192.168.0.22,Right,1,0,7000,\n"
          "Stage,1,,,2,2\n"
          " ,1,10.0.0.7,Top,1,0,7000,\n"
          " ,1,10.0.0.8,Bottom,0,1,7000,\n";
    QTest::newRow("second of two groups") << twoGroups << "Stage" << "size 2x2; 10.0.0.7 Top 1,0; 10.0.0.8 Bottom 0,1";
    QTest::newRow("first of two groups") << twoGroups << "Hall" << "size 2x1; 192.168.0.21 Left 0,0; 192.168.0.22 Right 1,0";
    QTest::newRow("name compared exactly") << twoGroups << "stage" << "no size";
    QTest::newRow("group that is not there") << twoGroups << "Lobby" << "no size";

    QTest::newRow("short group row is one cell")
        << kHeader + "Hall,1,,\n ,1,10.0.0.1,A,0,0\n" << "Hall" << "size 1x1; 10.0.0.1 A 0,0";
    QTest::newRow("size that is no number keeps none")
        << kHeader + "Hall,1,,,two,1\n ,1,10.0.0.1,A,0,0\n" << "Hall" << "no size; 10.0.0.1 A 0,0";
    // The group is found by the name the list's reader gives it.
    QTest::newRow("group of control characters")
        << kHeader + "\x01\x02,1,,,1,1\n ,1,10.0.0.1,A,0,0\n" << QString("\uFFFD\uFFFD") << "size 1x1; 10.0.0.1 A 0,0";
    QTest::newRow("control character before the name")
        << kHeader + "\x01Hall,1,,,1,1\n ,1,10.0.0.1,A,0,0\n" << "Hall" << "size 1x1; 10.0.0.1 A 0,0";
    QTest::newRow("later group row with a size wins")
        << kHeader + "Hall,1,,,3,1\nHall,1,,,x,y\nHall,1,,,1,2\n" << "Hall" << "size 1x2";

    // Short projector rows are no cells; rows whose cell is no number are
    // listed unplaced (the masking page parks them).
    QTest::newRow("short and unplaced projector rows")
        << kHeader + "Hall,1,,,2,2\n ,1,10.0.0.1,A,0\n ,1,10.0.0.2,B,,\n ,1,10.0.0.3,C,1,x\n ,1,10.0.0.4,D,1,1\n"
        << "Hall" << "size 2x2; 10.0.0.2 B -; 10.0.0.3 C -; 10.0.0.4 D 1,1";
    QTest::newRow("rows above the first group belong to the empty name")
        << kHeader + " ,1,10.0.0.9,Loose,0,0\nHall,1,,,1,1\n ,1,10.0.0.1,A,0,0\n" << "" << "no size; 10.0.0.9 Loose 0,0";

    // Windows line ends, blank lines and a NUL that ends the text.
    QTest::newRow("CR LF, blank lines, NUL")
        << QByteArray(kHeader).replace("\n", "\r\n") + "\r\n  \r\nHall,1,,,1,1\r\n ,1,10.0.0.1,A,0,0\r\n"
               + QByteArray("\0 ,1,10.0.0.2,B,0,0\n", 20)
        << "Hall" << "size 1x1; 10.0.0.1 A 0,0";
    QTest::newRow("header alone") << kHeader << "Hall" << "no size";
    QTest::newRow("group row as header is skipped") << QByteArray("Hall,1,,,1,1\n") << "Hall" << "no size";

    // A damaged file cannot ask for a huge grid or a cell outside it.
    QTest::newRow("sizes bounded, far cells unplaced")
        << kHeader + "Hall,1,,,100000,-3\n ,1,10.0.0.1,A,-1,0\n ,1,10.0.0.2,B,0,100\n ,1,10.0.0.3,C,99,99\n"
        << "Hall" << "size 100x0; 10.0.0.1 A -; 10.0.0.2 B -; 10.0.0.3 C 99,99";
}

void TestProjectorGroupGrid::grid()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, group);
    QFETCH(QString, expected);
    QCOMPARE(describe(ProjectorGroupGridReader::groupGrid(file, group)), expected);
}

void TestProjectorGroupGrid::missingFileReadsEmpty()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ProjectorGroupGrid g = ProjectorGroupGridReader::groupGridOfFile(dir.filePath("Projectors.csv"), "Hall");
    QCOMPARE(describe(g), QStringLiteral("no size"));
    // A folder in the file's place reads as empty too.
    QVERIFY(QDir(dir.path()).mkdir("Projectors.csv"));
    QCOMPARE(describe(ProjectorGroupGridReader::groupGridOfFile(dir.filePath("Projectors.csv"), "Hall")),
             QStringLiteral("no size"));
}

QTEST_GUILESS_MAIN(TestProjectorGroupGrid)
#include "tst_projectorgroupgrid.moc"
