// The calibration's warp tables and result files: the control grid from the
// node offsets, the node flags, the warp file's header, table and node
// blocks (judged by the projector simulator's warp check, which shares no
// code with the writer) and the SurfaceMesh description beside it.
#include "calibration/CalibrationWarp.h"
#include "detection/AreaMapping.h"
#include "SimWarpCheck.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Computes warp tables from 9 x 9 node offsets and checks the text written from them, piece by
// piece and then as whole files. Offsets are listed row by row as fractions of the picture size,
// 81 pairs in all; this helper gives the flat case and the next one a keystone. Tests that read
// the table or the node block call computeWarpTables() first, since the later steps work on its
// result. The complete files go to the simulator's check, whose verdict must begin with "ok".
std::vector<QPair<float, float>> zeroOffsets()
{
    return std::vector<QPair<float, float>>(81, qMakePair(0.f, 0.f));
}

// A gentle keystone: the top edge pulled in by 40 pixels on each side.
std::vector<QPair<float, float>> keystoneOffsets()
{
    // The shift is greatest at the top corners and fades to 0 at the middle column and the bottom
    // row. Top left gets +40 pixels, top right -40, and the left node of row 4 gets +20; dividing
    // by 1920 turns pixels into a fraction of the width.
    std::vector<QPair<float, float>> o;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            o.push_back(qMakePair(float((4 - c) / 4.0 * 40.0 * (8 - r) / 8.0 / 1920.0), 0.f));
    return o;
}

} // namespace

class TestCalibrationWarp : public QObject
{
    Q_OBJECT

private slots:
    void controlGridAndFlags()
    {
        CalibrationWarp w;
        const auto ref = Detection::referenceNodes(9, 1920, 1200);
        auto offsets = zeroOffsets();
        // The index is row * 9 + column, so 10 is the second node of the second row.
        offsets[10] = qMakePair(0.5f, -0.25f); // row 1, column 1
        QVERIFY(w.computeWarpTables(9, 9, offsets, ref));
        QCOMPARE(w.controlGrid()[0][0], QPointF(0, 0));
        QCOMPARE(w.controlGrid()[8][8], QPointF(1920, 1200));
        // The node rests at (240, 150). An offset of 0.5 moves it 960 pixels across and -0.25
        // moves it 300 up, to (1200, -150); points outside the picture are kept, not clamped.
        QCOMPARE(w.controlGrid()[1][1], QPointF(240 + 960, 150 - 300));
        int ones = 0;
        for (int i = 0; i < 33; ++i)
            for (int j = 0; j < 33; ++j) {
                ones += w.nodeFlags()[i][j];
                // The 33 x 33 nodes are four times as fine as the 9 x 9 control grid, so each
                // fourth node in both directions is a control node, which makes 81.
                QCOMPARE(w.nodeFlags()[i][j] == 1, i % 4 == 0 && j % 4 == 0);
            }
        QCOMPARE(ones, 81);
        // The table is indexed by column first: 129 columns of 78 entries each.
        QCOMPARE(w.warpGridRecord().xTable.size(), size_t(129));
        QCOMPARE(w.warpGridRecord().xTable[0].size(), size_t(78));
    }

    void headers_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("line");
        // In these rows the last character is the low hex digit of the sum of the digits before
        // it: 2+0+2+7+6+6 = 23 = 0x17, so 7. A changed type or version therefore changes the end
        // of the line too.
        QTest::newRow("type 1") << 1 << 0 << "CWF20270066000000000000000000007\n";
        QTest::newRow("type 1, nodes") << 1 << 1 << "CWF20270066100000000000000000008\n";
        QTest::newRow("type 4") << 4 << 0 << "CWF2427006600000000000000000000b\n";
    }
    void headers()
    {
        QFETCH(int, type);
        QFETCH(int, version);
        QFETCH(QString, line);
        CalibrationWarp w;
        // The header depends only on type and version, so no tables are computed here.
        w.setDct(type, version);
        QCOMPARE(w.headerLine(), line);
    }

    void tableValues()
    {
        CalibrationWarp w;
        w.computeWarpTables(9, 9, zeroOffsets(), Detection::referenceNodes(9, 1920, 1200));
        // The entries are signed 16-bit values in eighths of a pixel: -8 is stored as 0xFFF8.
        w.warpGridRecord().xTable[0][0] = 0xFFF8; // -1 pixel
        w.warpGridRecord().yTable[0][0] = 0xFFFF;
        // The scaled form doubles each value, -8 to -16 and -1 to -2, and writes x before y with
        // the low byte first: 0xFFF0 becomes "f0ff" and 0xFFFE becomes "feff".
        QVERIFY(w.dctDataScaled().startsWith(QStringLiteral("f0fffeff")));
        QVERIFY(w.dctDataRaw().startsWith(QStringLiteral("f8ffffff")));
        const QStringList lines = w.dctDataRaw().split(QLatin1Char('\n'));
        // 1024 characters are 128 pairs of eight hex digits, one pair fewer than the table has
        // columns.
        QCOMPARE(lines[0].size(), 1024);
        QCOMPARE(lines.size(), 80); // 78 rows, the check value, the empty rest
        QCOMPARE(lines[78].size(), 4);
    }

    void nodeBlock()
    {
        CalibrationWarp w;
        w.computeWarpTables(9, 9, zeroOffsets(), Detection::referenceNodes(9, 1920, 1200));
        const QString block = w.coordinateData(9);
        // The flags are packed eight to a byte with the first flag in the lowest bit. A row
        // starting 1,0,0,0,1,0,0,0 gives 11; the fifth byte holds flag 33 of the first row and
        // then zeros of the second, hence 01.
        QVERIFY(block.startsWith(QStringLiteral("05") + QStringLiteral("1111111101")));
        const QString bitmap = block.section(QLatin1Char('\n'), 0, 0);
        // 33 * 33 = 1089 flags need 137 bytes, or 274 hex digits, after the two leading
        // characters. The last byte holds just the final flag, which is why the line ends in 01.
        QCOMPARE(bitmap.size(), 2 + 274);
        QVERIFY(bitmap.endsWith(QStringLiteral("01")));
    }

    // The files as the projector receives them, judged by its warp check.
    void filesJudgedBySimulator_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("keystone");
        QTest::newRow("type 1, nodes, flat") << 1 << 1 << false;
        QTest::newRow("type 1, nodes, keystone") << 1 << 1 << true;
        QTest::newRow("type 4, nodes, keystone") << 4 << 1 << true;
        QTest::newRow("type 1 table only") << 1 << 0 << true;
    }
    void filesJudgedBySimulator()
    {
        QFETCH(int, type);
        QFETCH(int, version);
        QFETCH(bool, keystone);
        QTemporaryDir dir;
        CalibrationWarp w;
        w.computeWarpTables(9, 9, keystone ? keystoneOffsets() : zeroOffsets(), Detection::referenceNodes(9, 1920, 1200));
        // The error code is checked before anything is written, so a failed computation is not
        // mistaken for a bad file.
        QCOMPARE(w.calcError(), 0);
        const QString base = CalibrationWarp::baseName(dir.path(), QStringLiteral("ScreenAlignment"),
                                                       QStringLiteral("10.0.0.5"));
        // The file name joins the method name and the address with its dots removed.
        QVERIFY(base.endsWith(QStringLiteral("/ScreenAlignment10005")));
        QVERIFY(w.generateWarpFile(base, type, version));
        QFile f(base + QStringLiteral(".txt"));
        // Opened without text mode, so the line ends arrive exactly as they were written.
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.contains("\r\n"));
        // Equal counts mean that no line feed stands without its carriage return.
        QVERIFY(!bytes.contains("\n\n") && bytes.count('\n') == bytes.count("\r\n"));
        const QString verdict = checkWarpText(bytes, QStringLiteral("tmpwarp2.txt"));
        QVERIFY2(verdict.startsWith(QStringLiteral("ok")), qPrintable(verdict));
        QVERIFY(QFile::exists(base + QStringLiteral(".xml")));
    }

    void unwritableFolder()
    {
        QTemporaryDir dir;
        CalibrationWarp w;
        w.computeWarpTables(9, 9, zeroOffsets(), Detection::referenceNodes(9, 1920, 1200));
        // The folder "missing" is not created, so the writer has to report failure, and no
        // description may be left behind without its warp file.
        const QString base = dir.filePath(QStringLiteral("missing/ScreenAlignment10005"));
        QVERIFY(!w.generateWarpFile(base, 1, 1));
        QVERIFY(!QFile::exists(base + QStringLiteral(".xml")));
    }

    void surfaceMesh()
    {
        const QByteArray xml = CalibrationWarp::surfaceMeshXml(3, 3);
        QVERIFY(xml.startsWith("<?xml version=\"1.0\"?>\r\n<SurfaceMesh version=\"1.0\">\r\n"));
        // Every line of the description ends with a carriage return and line feed as well.
        QCOMPARE(xml.count("\r\n"), xml.count('\n'));
        QCOMPARE(xml.count("<Vertex "), 9);
        // Vertices are numbered from 1, row by row: with three columns, number 4 opens the second
        // row. Attribute order has no meaning in XML, so both spellings are accepted.
        QVERIFY(xml.contains("<Vertex ID=\"4\">\r\n            <position row=\"1\" col=\"0\"/>")
                || xml.contains("<Vertex ID=\"4\">\r\n            <position col=\"0\" row=\"1\"/>"));
        QVERIFY(xml.contains("x=\"0\""));
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("mesh"));
        QVERIFY(CalibrationWarp::writeSurfaceMeshXml(base));
        QProcess lint;
        lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), base + QStringLiteral(".xml")});
        // This needs the xmllint program on the search path; if it cannot be started, the wait
        // returns false and the test fails.
        QVERIFY(lint.waitForFinished(60000));
        QCOMPARE(lint.exitCode(), 0);
    }
};

// File and text work needs no window system, so the test runs with a core application.
QTEST_GUILESS_MAIN(TestCalibrationWarp)
#include "tst_calibrationwarp.moc"
