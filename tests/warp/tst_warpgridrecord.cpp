/*
 * Checks how a grid of control points is turned into a table of fixed-point warp coordinates, and
 * compares the spline behind it with a reference solution. A table test sets the control grid
 * size, calls setup, fills the points from the record's nominal positions, moves some of them and
 * runs calcWpTable. The order matters, because the nominal positions depend on both the grid size
 * and the panel. Table entries are eighths of a pixel, so 16 pixels reads as 128.
 */
#include "warp/mesh/WarpGridRecord.h"

#include <QtTest>

#include <cmath>

#include "SplineReference.h"

namespace {
// Control points on the record's nominal positions, then moved by f.
template <typename F>
void fillPoints(const WarpGridRecord &rec, int C, int R, WarpGridRecord::ControlPoints &P, F f)
{
    // Points are indexed column first. The assignment before f matters: the callers' arrays are
    // static, and a shift added to a leftover value would accumulate over data rows.
    for (int c = 0; c < C; ++c)
        for (int r = 0; r < R; ++r) {
            P[c][r] = MeshPointF{rec.columnPositions()[c], rec.rowPositions()[r]};
            f(c, r, P[c][r]);
        }
}
void unmoved(int, int, MeshPointF &) {}
} // namespace

class TestWarpGridRecord : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        WarpGridRecord rec;
        QCOMPARE(rec.width(), 1920);
        QCOMPARE(rec.height(), 1200);
        QCOMPARE(rec.pitch(), 16);
        QCOMPARE(rec.dctType(), 4);
        QCOMPARE(int(rec.xTable.size()), WarpGridRecord::maxWarpColumns());
        QCOMPARE(int(rec.xTable[128].size()), WarpGridRecord::maxWarpRows());
    }

    void identity_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("hNodes");
        QTest::addColumn<int>("vNodes");
        QTest::newRow("1920x1200/16, 33") << 1920 << 1200 << 16 << 33 << 120 << 75;
        // 1080 / 16 = 67.5 is rounded up to 68, so the last row of nodes lies at 1088, 8 pixels
        // below the panel, and must hold 8 * 1088 = 8704.
        QTest::newRow("1920x1080/16, 9") << 1920 << 1080 << 16 << 9 << 120 << 68;
        QTest::newRow("3840x2400/32, 33") << 3840 << 2400 << 32 << 33 << 120 << 75;
        QTest::newRow("3840x2160/32, 5") << 3840 << 2160 << 32 << 5 << 120 << 68;
        QTest::newRow("2712x1528/24, 33") << 2712 << 1528 << 24 << 33 << 113 << 64;
    }

    void identity()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, pitch);
        QFETCH(int, grid);
        QFETCH(int, hNodes);
        QFETCH(int, vNodes);
        WarpGridRecord rec;
        rec.setControlGridSize(grid, grid);
        rec.setup(width, height, pitch);
        QCOMPARE(rec.horizontalNodes(), hNodes);
        QCOMPARE(rec.verticalNodes(), vNodes);
        QCOMPARE(rec.columnPositions().last(), float(width));
        static WarpGridRecord::ControlPoints P;
        fillPoints(rec, grid, grid, P, unmoved);
        QCOMPARE(rec.calcWpTable(P, 0), 0);
        // Node spacing is the pitch; positions beyond the panel are clamped at 12 pitches.
        for (int g = 0; g <= hNodes; ++g)
            for (int i = 0; i <= vNodes; ++i) {
                QCOMPARE(rec.xTable[g][i], 8 * g * pitch);
                QCOMPARE(rec.yTable[g][i], 8 * i * pitch);
            }
        // Cells beyond the node counts keep their earlier value.
        QCOMPARE(rec.xTable[hNodes + 1][0], 0);
    }

    void clampedFarLeft()
    {
        // Every control column 20 pitches to the right: the table's left nodes
        // look 20 pitches left of the panel and are clamped to -12 pitches.
        WarpGridRecord rec;
        rec.setControlGridSize(5, 5);
        rec.setup(1920, 1200, 16);
        static WarpGridRecord::ControlPoints P;
        fillPoints(rec, 5, 5, P, [](int, int, MeshPointF &p) { p.x += 320.0f; });
        QCOMPARE(rec.calcWpTable(P, 0), 0);
        // Node 0 would look at -320, the limit is -12 * 16 = -192, and 8 * -192 + 0.5 = -1535.5 is
        // truncated to -1535.
        QCOMPARE(rec.xTable[0][10], -1535);
        QCOMPARE(rec.xTable[40][10], 8 * (640 - 320));
    }

    void failures_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("mode");
        // Two control points per axis are refused although they are in order; the other rows fail
        // through the crossing, whichever mode is used.
        QTest::newRow("2 x 2") << 2 << 0;
        QTest::newRow("crossing rows") << 5 << 0;
        QTest::newRow("crossing rows, linear") << 5 << 1;
    }

    void failures()
    {
        QFETCH(int, grid);
        QFETCH(int, mode);
        WarpGridRecord rec;
        rec.setControlGridSize(grid, grid);
        rec.setup(1920, 1200, 16);
        static WarpGridRecord::ControlPoints P;
        fillPoints(rec, grid, grid, P, [grid](int c, int r, MeshPointF &p) {
            if (grid == 5 && r == 2 && c == 4)
                p.y += 700.0f; // row 2 ends below row 3 and row 4
        });
        QCOMPARE(rec.calcWpTable(P, mode), int(WarpGridRecord::SplineFailed));
    }

    void splineAgreesWithDenseSolution()
    {
        WarpGridRecord rec;
        // The grid size also limits how many knots buildSpline takes: the seven knots accepted
        // here are refused after the change to 5 x 5 below.
        rec.setControlGridSize(7, 7);
        const float x[7] = {0, 150, 420, 600, 1000, 1500, 1920};
        const float y[7] = {3, -7, 25, 8, 40, -12, 5};
        std::vector<WarpGridRecord::Segment> seg;
        QVERIFY(rec.buildSpline(x, y, 7, 0, seg));
        // Seven knots enclose six intervals; one more segment on each side carries the straight
        // continuation.
        QCOMPARE(int(seg.size()), 8);
        const std::vector<double> xd(x, x + 7), yd(y, y + 7);
        // evalSpline is given the knots but not the values y, so the segments must carry them.
        for (double v = 0; v <= 1920; v += 7.5)
            QVERIFY2(std::fabs(WarpGridRecord::evalSpline(x, 7, seg, float(v)) - denseNaturalSpline(xd, yd, v)) < 2e-3,
                     qPrintable(QString::number(v)));
        // Beyond the ends: straight lines with the end slopes.
        const double slope0 = (denseNaturalSpline(xd, yd, 0.01) - denseNaturalSpline(xd, yd, 0.0)) / 0.01;
        // The reference slope is a difference quotient over 0.01 pixels. Its error counts a
        // hundredfold 100 pixels out, so the tolerance is wider than between the knots.
        QVERIFY(std::fabs(WarpGridRecord::evalSpline(x, 7, seg, -100.0f) - (y[0] - 100.0 * slope0)) < 1e-2);
        const double slopeN = (denseNaturalSpline(xd, yd, 1920.0) - denseNaturalSpline(xd, yd, 1919.99)) / 0.01;
        QVERIFY(std::fabs(WarpGridRecord::evalSpline(x, 7, seg, 2020.0f) - (y[6] + 100.0 * slopeN)) < 1e-2);
        // Knots closer than 1e-6 and too many knots are refused.
        const float close[3] = {0, 0, 1};
        QVERIFY(!rec.buildSpline(close, y, 3, 0, seg));
        rec.setControlGridSize(5, 5);
        QVERIFY(!rec.buildSpline(x, y, 7, 0, seg));
    }

    void truncationTowardZero()
    {
        // A shift of -0.4625 pixels: 8 * x + 0.5 = -3.2 stores -3, not -4.
        WarpGridRecord rec;
        rec.setControlGridSize(3, 3);
        rec.setup(1920, 1200, 16);
        static WarpGridRecord::ControlPoints P;
        // Moving the points right makes the table look left by the same amount. 8 * -0.4625 = -3.7
        // would round to -4, so the expected -3 pins the form that adds a half and then truncates.
        fillPoints(rec, 3, 3, P, [](int, int, MeshPointF &p) { p.x += 0.4625f; });
        QCOMPARE(rec.calcWpTable(P, 0), 0);
        QCOMPARE(rec.xTable[0][0], -3);
    }
};

QTEST_GUILESS_MAIN(TestWarpGridRecord)
#include "tst_warpgridrecord.moc"
