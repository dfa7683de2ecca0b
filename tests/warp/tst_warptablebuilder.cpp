/*
 * Tests how a square of control points, 2 to 33 per side, is expanded into a table of 33 x 33
 * nodes. buildFromGrid returns 1 when it takes its input and 0 when it refuses it; after a refusal
 * the nodes read back as the even grid of the panel. An accepted build can still be partial:
 * lastBuildComplete is false when nodes had to keep their projective guess because a spline could
 * not be laid through a row. The last tests cover the conversion of 16-bit fixed-point codes to
 * pixels.
 */
#include "warp/mesh/WarpTableBuilder.h"

#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

#include "SplineReference.h"

namespace {

// 32 / 6 is not a whole number, so seven control points cannot be spread evenly over the nodes;
// the gaps are 5 or 6.
const int sevenPos[7] = {0, 5, 11, 16, 21, 26, 32};

// n x n points on the even grid of a panel, row by row, optionally moved.
QVector<MeshPointF> evenPoints(int n, float w, float h)
{
    QVector<MeshPointF> pts;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            pts.append(MeshPointF{w * c / (n - 1), h * r / (n - 1)});
    return pts;
}

// Zero stands for the uneven grid, and nodeOf tests for 7 before it would use the step. For n = 5
// the step is 8, so control column 3 sits on node 24.
int stepOf(int n) { return n == 7 ? 0 : 32 / (n - 1); }
int nodeOf(int n, int k) { return n == 7 ? sevenPos[k] : k * stepOf(n); }

} // namespace

class TestWarpTableBuilder : public QObject
{
    Q_OBJECT

private slots:
    void twoByTwoRectangleIsEvenGrid()
    {
        WarpTableBuilder b;
        const QVector<MeshPointF> pts{{0, 0}, {1920, 0}, {0, 1200}, {1920, 1200}};
        QCOMPARE(b.buildFromGrid(1920, 1200, pts, 2, 16, 4), 1);
        for (int j = 0; j <= 32; ++j)
            for (int i = 0; i <= 32; ++i) {
                QCOMPARE(b.node(j, i).x, float(60 * j));
                QCOMPARE(b.node(j, i).y, float(37.5 * i));
            }
    }

    void thirtyThreeTakesThePoints()
    {
        WarpTableBuilder b;
        QVector<MeshPointF> pts;
        // Each coordinate also depends on the other index, so swapped rows and columns would show:
        // row 4, column 2 is (240 + 1, 300 - 1) = (241, 299).
        for (int r = 0; r < 33; ++r)
            for (int c = 0; c < 33; ++c)
                pts.append(MeshPointF{c * 120.0f + 0.25f * r, r * 75.0f - 0.5f * c});
        QCOMPARE(b.buildFromGrid(3840, 2400, pts, 33, 32, 5), 1);
        for (int r = 0; r < 33; ++r)
            for (int c = 0; c < 33; ++c) {
                QCOMPARE(b.node(c, r).x, pts[r * 33 + c].x);
                QCOMPARE(b.node(c, r).y, pts[r * 33 + c].y);
            }
    }

    void controlPointsLandOnTheirNodes_data()
    {
        QTest::addColumn<int>("n");
        for (int n : {3, 5, 7, 9, 17})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void controlPointsLandOnTheirNodes()
    {
        QFETCH(int, n);
        WarpTableBuilder b;
        QVector<MeshPointF> pts = evenPoints(n, 1920, 1200);
        for (int k = 0; k < pts.size(); ++k) { // a gentle, distinct offset per point
            // The offsets stay far below the closest spacing, 120 x 75 pixels at n = 17. Rows
            // therefore keep increasing in x and columns in y, without which the build would not
            // be reported complete.
            pts[k].x += 3.0f * std::sin(0.7f * k);
            pts[k].y += 2.0f * std::cos(0.3f * k);
        }
        QCOMPARE(b.buildFromGrid(1920, 1200, pts, n, 16, 4), 1);
        QVERIFY(b.lastBuildComplete());
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                QCOMPARE(b.node(nodeOf(n, c), nodeOf(n, r)).x, pts[r * n + c].x);
                QCOMPARE(b.node(nodeOf(n, c), nodeOf(n, r)).y, pts[r * n + c].y);
            }
        if (n == 7) { // the seven positions, nothing else
            for (int j = 0; j <= 32; ++j)
                QCOMPARE(int(b._ctrlMask[b._gridCode][j]), (j == 0 || j == 5 || j == 11 || j == 16 || j == 21 ||
                                                            j == 26 || j == 32) ? 1 : 0);
        }
    }

    void rejections_data()
    {
        QTest::addColumn<float>("width");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("count");
        // Nine points match n = 3 in the first four rows, so only width or pitch can cause the
        // refusal. In the last row 16 = 4 * 4 matches too, which leaves the size itself.
        QTest::newRow("type 4 on a 3840 panel") << 3840.0f << 16 << 4 << 3 << 9;
        QTest::newRow("type 4 at pitch 32") << 1920.0f << 32 << 4 << 3 << 9;
        QTest::newRow("type 5 at pitch 16") << 3840.0f << 16 << 5 << 3 << 9;
        QTest::newRow("type 5 on a 1920 panel") << 1920.0f << 32 << 5 << 3 << 9;
        QTest::newRow("24 points for n = 5") << 1920.0f << 16 << 4 << 5 << 24;
        QTest::newRow("size 4 is none of the seven") << 1920.0f << 16 << 4 << 4 << 16;
    }

    void rejections()
    {
        QFETCH(float, width);
        QFETCH(int, pitch);
        QFETCH(int, type);
        QFETCH(int, n);
        QFETCH(int, count);
        WarpTableBuilder b;
        // No sampled node of the even grid lies at (5, 5), so a refused point that reached the
        // table would show. Node (16, 8) of the 1920 panel must be (960, 300).
        QVector<MeshPointF> pts(count, MeshPointF{5.0f, 5.0f});
        QCOMPARE(b.buildFromGrid(width, 1200, pts, n, pitch, type), 0);
        for (int j = 0; j <= 32; j += 4)
            for (int i = 0; i <= 32; i += 4) {
                QCOMPARE(b.node(j, i).x, float(j * width / 32.0));
                QCOMPARE(b.node(j, i).y, float(i * 1200 / 32.0));
            }
    }

    void otherTypesPassAnyPanel()
    {
        // The 24-pixel engine's panel.
        WarpTableBuilder b;
        // Type 2 is accepted with a width and pitch that the rejection rows give to neither type 4
        // nor type 5, so their panel check must not extend to it.
        QCOMPARE(b.buildFromGrid(2712, 1528, evenPoints(3, 2712, 1528), 3, 24, 2), 1);
    }

    void projectiveGuessMatchesPerspectiveTransform()
    {
        WarpTableBuilder b;
        const QVector<MeshPointF> pts{{40, 30}, {1850, 90}, {120, 1170}, {1900, 1100}};
        QCOMPARE(b.buildFromGrid(1920, 1200, pts, 2, 16, 4), 1);
        const cv::Point2f src[4] = {{0, 0}, {1920, 0}, {0, 1200}, {1920, 1200}};
        const cv::Point2f dst[4] = {{40, 30}, {1850, 90}, {120, 1170}, {1900, 1100}};
        const cv::Mat H = cv::getPerspectiveTransform(src, dst);
        std::vector<cv::Point2f> in, out;
        // The nodes are gathered column by column, and the comparison loop below must run in the
        // same order for k to pick the matching result.
        for (int j = 0; j <= 32; ++j)
            for (int i = 0; i <= 32; ++i)
                in.emplace_back(60.0f * j, 37.5f * i);
        cv::perspectiveTransform(in, out, H);
        int k = 0;
        for (int j = 0; j <= 32; ++j)
            for (int i = 0; i <= 32; ++i, ++k) {
                QVERIFY2(std::fabs(b.node(j, i).x - out[k].x) < 1e-2f, qPrintable(QStringLiteral("%1,%2").arg(j).arg(i)));
                QVERIFY(std::fabs(b.node(j, i).y - out[k].y) < 1e-2f);
            }
    }

    void controlRowFollowsNaturalSpline()
    {
        // A bowed middle row on 5 x 5: nodes between control columns lie on the
        // natural spline through the row's control nodes.
        WarpTableBuilder b;
        QVector<MeshPointF> pts = evenPoints(5, 1920, 1200);
        const float bow[5] = {0, 25, 40, 10, -15};
        for (int c = 0; c < 5; ++c)
            pts[2 * 5 + c].y += bow[c];
        QCOMPARE(b.buildFromGrid(1920, 1200, pts, 5, 16, 4), 1);
        std::vector<double> kx, ky;
        for (int c = 0; c < 5; ++c) {
            kx.push_back(pts[10 + c].x);
            ky.push_back(pts[10 + c].y);
        }
        for (int j = 0; j <= 32; ++j) {
            // Control row 2 sits on node row 2 * 8 = 16. The reference is evaluated at the node's
            // own x, so a node may slide along the curve but not leave it.
            const MeshPointF p = b.node(j, 16);
            QVERIFY2(std::fabs(p.y - denseNaturalSpline(kx, ky, p.x)) < 1e-2, qPrintable(QString::number(j)));
        }
        // The column through the middle has straight control columns: the nodes keep x.
        for (int i = 0; i <= 32; ++i)
            QVERIFY(std::fabs(b.node(16, i).x - 960.0f) < 1e-3f);
    }

    void nonIncreasingRowKeepsGuesses()
    {
        WarpTableBuilder b;
        QVector<MeshPointF> pts = evenPoints(3, 1920, 1200);
        // With 2000 before 1920, x no longer increases along the row, which a spline over x needs.
        // The build still returns 1, and the control node itself keeps the given 2000.
        pts[1 * 3 + 1].x = 2000; // middle of row 1 right of its right neighbour
        QCOMPARE(b.buildFromGrid(1920, 1200, pts, 3, 16, 4), 1);
        QVERIFY(!b.lastBuildComplete());
        // The projective guess of the even corners is the even grid.
        for (int j : {1, 7, 20, 31})
            for (int i : {3, 16, 29}) {
                QCOMPARE(b.node(j, i).x, float(60 * j));
                QCOMPARE(b.node(j, i).y, float(37.5 * i));
            }
        QCOMPARE(b.node(16, 16).x, 2000.0f);
    }

    void fixedToFloat8Values_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<float>("pixels");
        QTest::newRow("0x0000") << 0x0000 << 0.0f;
        QTest::newRow("0x0008") << 0x0008 << 1.0f;
        // The sign changes at 0xC000, not at 0x8000 as in a plain signed number: 0xBFFF is 49151 /
        // 8 = 6143.875, but 0xC000 is (49152 - 65536) / 8 = -2048.
        QTest::newRow("0xBFFF") << 0xBFFF << 6143.875f;
        QTest::newRow("0xC000") << 0xC000 << -2048.0f;
        QTest::newRow("0xFFF8") << 0xFFF8 << -1.0f;
        QTest::newRow("0xFFF9") << 0xFFF9 << -0.875f;
        QTest::newRow("0xFFFF") << 0xFFFF << -0.125f;
    }

    void fixedToFloat8Values()
    {
        QFETCH(int, v);
        QFETCH(float, pixels);
        QCOMPARE(fixedToFloat8(static_cast<unsigned short>(v)), pixels);
    }

    void fixedPointRoundTrip()
    {
        // Every code back to itself through pixels: 8 * value, two's complement.
        for (int v = 0; v <= 0xFFFF; ++v) {
            const float px = fixedToFloat8(static_cast<unsigned short>(v));
            // Eighths of 16-bit numbers are exact in a float, so lround loses nothing. The mask
            // folds negatives back: -1 pixel gives -8, which becomes 0xFFF8.
            const int back = int(std::lround(px * 8.0f)) & 0xFFFF;
            QCOMPARE(back, v);
        }
    }
};

QTEST_GUILESS_MAIN(TestWarpTableBuilder)
#include "tst_warptablebuilder.moc"
