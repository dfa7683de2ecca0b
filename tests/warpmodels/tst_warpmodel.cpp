// The warp model base: panel geometry, table operations, the merge, the base
// layer and its spline, the rotation layer and the iso-line grid.

#include "WarpProbe.h"

#include "warp/WarpModel.h"

#include <QRandomGenerator>
#include <QtTest>

#include <opencv2/core.hpp>

#include <cmath>
#include <vector>

using Probe = WarpProbe<WarpModel>;

namespace {

// Natural cubic spline through the knots, solved for its second derivatives
// as one dense system; evaluated at x (the last value past the last knot).
std::vector<double> referenceSpline(const QList<int> &xs, const QList<float> &ys, int from, int to, int step)
{
    // Setup of the tridiagonal system in full matrix form. n must be at least 2; the unknowns are
    // the curvatures at the knots, one row per knot.
    const int n = xs.size();
    cv::Mat A = cv::Mat::zeros(n, n, CV_64F);
    cv::Mat b = cv::Mat::zeros(n, 1, CV_64F);
    // The first and last rows only say that the end curvatures are zero, the natural end
    // condition. With two knots the loop below does not run, all curvatures stay zero and the
    // curve is the straight line between them.
    A.at<double>(0, 0) = 1.0;
    A.at<double>(n - 1, n - 1) = 1.0;
    for (int i = 1; i < n - 1; ++i) {
        const double h0 = xs[i] - xs[i - 1];
        const double h1 = xs[i + 1] - xs[i];
        A.at<double>(i, i - 1) = h0;
        A.at<double>(i, i) = 2.0 * (h0 + h1);
        A.at<double>(i, i + 1) = h1;
        b.at<double>(i) = 6.0 * ((ys[i + 1] - ys[i]) / h1 - (ys[i] - ys[i - 1]) / h0);
    }
    cv::Mat M;
    cv::solve(A, b, M, cv::DECOMP_LU);
    std::vector<double> out;
    for (int x = from; x <= to; x += step) {
        // Past the last knot t is held there, so the value stays constant instead of following the
        // cubic outward. With a last knot at 1213, the sample at x = 1216 is taken at 1213.
        const double t = std::min(x, xs[n - 1]);
        int i = 0;
        // Stopping at n - 2 keeps xs[i + 1] inside the list. A t exactly on an inner knot stays in
        // the segment to its left, which gives the same value because both cubics meet there.
        while (i < n - 2 && t > xs[i + 1])
            ++i;
        const double h = xs[i + 1] - xs[i];
        const double a = xs[i + 1] - t;
        const double c = t - xs[i];
        const double mi = M.at<double>(i);
        const double mj = M.at<double>(i + 1);
        // a and c are the distances to the right and left knot. At the left knot c is 0 and a
        // equals h, so the curvature terms cancel and ys[i] remains.
        out.push_back(mi * a * a * a / (6 * h) + mj * c * c * c / (6 * h) + (ys[i] / h - mi * h / 6) * a +
                      (ys[i + 1] / h - mj * h / 6) * c);
    }
    return out;
}

// Writes the result tables directly: each node within the copy range shows the source position it
// sits on. Tests then overwrite single nodes to provoke one condition at a time. Nodes beyond the
// copy range are left as they were.
void fillIdentityResult(Probe &m)
{
    for (int c = 0; c <= m.copyCols(); ++c) {
        for (int r = 0; r <= m.copyRows(); ++r) {
            m._DPx[c][r] = float(c * m.pitch());
            m._DPy[c][r] = float(r * m.pitch());
        }
    }
}

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

// Qt Test runs the private slots in turn and feeds a slot from the one of the same name ending in
// _data, once per row. Each test builds its own Probe, so no tables carry over from one to the
// next. Inputs are written straight into the underscored tables and results are read through the
// accessors.
class TestWarpModel : public QObject
{
    Q_OBJECT

private slots:
    void newModelIsIdentityAt1920x1200();
    void geometryRanges_data();
    void geometryRanges();
    void geometryThatDoesNotFitIsRefused_data();
    void geometryThatDoesNotFitIsRefused();
    void identityLayerCoversCellRange();
    void checkDPxyValidKeepsFirstNodeBeyondEdge();
    void checkDPxyValidFlagsMarkerMidPanel();
    void mergeOverIdentityReturnsLayer_data();
    void mergeOverIdentityReturnsLayer();
    void mergeExtrapolatesOutermostCells();
    void mergeOfUnsampleablePositionStaysFinite();
    void splineMatchesDenseReference_data();
    void splineMatchesDenseReference();
    void baseLayer_data();
    void baseLayer();
    void rotationZeroKeepsLayer();
    void rotationIsScaledTurn_data();
    void rotationIsScaledTurn();
    void isoLinesOfIdentity_data();
    void isoLinesOfIdentity();
    void isoLineWithOnePointGivesMarker();
    void parallelIsoLinesGiveMarker();
};

void TestWarpModel::newModelIsIdentityAt1920x1200()
{
    Probe m;
    QCOMPARE(m.panelWidth(), 1920);
    QCOMPARE(m.panelHeight(), 1200);
    QCOMPARE(m.pitch(), 16);
    QCOMPARE(m.centerX(), 960.0f);
    QCOMPARE(m.centerY(), 600.0f);
    // The bounds are inclusive because there is one more node than cells: 1920 / 16 = 120 cells
    // give columns 0 to 120.
    for (int c = 0; c <= m.nodeCols(); ++c)
        for (int r = 0; r <= m.nodeRows(); ++r)
            QCOMPARE(m.warpNodes()[c][r], QPointF(16.0 * c, 16.0 * r));
    // Every table starts at zero, also beyond the panel.
    QCOMPARE(m.dpx()[135][79], 0.0f);
    QCOMPARE(m.wpLayerY()[135][79], 0.0f);
    QCOMPARE(m.mergedX()[127][77], 0.0f);
}

void TestWarpModel::geometryRanges_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("pitch");
    // Node and copy ranges round down, cell ranges round up. For 1080 rows at pitch 16, 67.5
    // becomes 67 nodes and 68 cells; when the size divides evenly, as 1200 / 16 = 75, all agree.
    QTest::addColumn<QVector<int>>("ranges"); // nodeCols, nodeRows, PHWNZ, PVWNZ, Hmax, Vmax
    QTest::newRow("1920x1200@16") << 1920 << 1200 << 16 << QVector<int>{120, 75, 120, 75, 120, 75};
    QTest::newRow("1920x1080@16") << 1920 << 1080 << 16 << QVector<int>{120, 67, 120, 68, 120, 67};
    QTest::newRow("3840x2160@32") << 3840 << 2160 << 32 << QVector<int>{120, 67, 120, 68, 120, 67};
    QTest::newRow("3840x2400@32") << 3840 << 2400 << 32 << QVector<int>{120, 75, 120, 75, 120, 75};
    QTest::newRow("1400x1050@16") << 1400 << 1050 << 16 << QVector<int>{87, 65, 88, 66, 87, 65};
    // 2159 / 16 and 1263 / 16 round down to 134 and 78. One more pixel in either direction gives
    // 135 or 79, which the refusal rows for 2160 and 1264 expect to be turned down.
    QTest::newRow("largest@16") << 2159 << 1263 << 16 << QVector<int>{134, 78, 135, 79, 134, 78};
}

void TestWarpModel::geometryRanges()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, pitch);
    QFETCH(QVector<int>, ranges);
    Probe m;
    QVERIFY(m.setPanelGeometry(w, h, pitch));
    const QVector<int> got{m.nodeCols(), m.nodeRows(), m.cellCols(), m.cellRows(), m.copyCols(), m.copyRows()};
    QCOMPARE(got, ranges);
    QCOMPARE(m.centerX(), w * 0.5f);
    QCOMPARE(m.centerY(), h * 0.5f);
    // The node grid spans the panel from corner to corner.
    QCOMPARE(m.identNodes()[m.nodeCols()][m.nodeRows()], QPointF(w, h));
    // The outermost node is tied to the panel edge, not to a multiple of the pitch: at width 1400
    // node 87 lies at 1400, although 87 * 16 is 1392.
    QCOMPARE(m.warpNodes()[m.nodeCols()][0], QPointF(w, 0));
}

void TestWarpModel::geometryThatDoesNotFitIsRefused_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("pitch");
    QTest::newRow("2560x1600@16") << 2560 << 1600 << 16;
    QTest::newRow("4096x2160@16") << 4096 << 2160 << 16;
    QTest::newRow("2712x1528@16") << 2712 << 1528 << 16;
    QTest::newRow("2160 wide@16") << 2160 << 1200 << 16;
    QTest::newRow("1264 high@16") << 1920 << 1264 << 16;
    // The limit counts nodes, not pixels: 4320 / 32 = 135 columns is refused just like 2160 / 16,
    // and 2528 / 32 = 79 rows just like 1264 / 16.
    QTest::newRow("4320x2160@32") << 4320 << 2160 << 32;
    QTest::newRow("3840x2528@32") << 3840 << 2528 << 32;
    // 8 / 16 rounds down to zero columns, so there would be no cell to warp.
    QTest::newRow("smaller than a cell") << 8 << 1200 << 16;
    QTest::newRow("empty") << 0 << 0 << 16;
    QTest::newRow("negative") << -1920 << 1200 << 16;
    // 24 divides both 1920 and 1200 evenly and would need only 80 by 50 cells, so this row is
    // refused for the pitch itself and not for its size.
    QTest::newRow("pitch 24") << 1920 << 1200 << 24;
    QTest::newRow("pitch 0") << 1920 << 1200 << 0;
}

void TestWarpModel::geometryThatDoesNotFitIsRefused()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, pitch);
    Probe m;
    // The starting geometry differs from the default of 1200 rows. A refused call that fell back
    // to the defaults would give 75 node rows instead of 67 and fail below, as would one that
    // stored part of the new values.
    QVERIFY(m.setPanelGeometry(1920, 1080, 16));
    QVERIFY(!m.setPanelGeometry(w, h, pitch));
    QCOMPARE(m.panelWidth(), 1920);
    QCOMPARE(m.panelHeight(), 1080);
    QCOMPARE(m.pitch(), 16);
    QCOMPARE(m.nodeRows(), 67);
    QCOMPARE(m.cellRows(), 68);
}

void TestWarpModel::identityLayerCoversCellRange()
{
    for (const auto &g : {QVector<int>{1920, 1080, 16}, QVector<int>{3840, 2160, 32}}) {
        Probe m;
        QVERIFY(m.setPanelGeometry(g[0], g[1], g[2]));
        m.initWpLayerTable();
        // The loop runs to the cell range, one row further than the node range at these sizes. At
        // 1080 rows, row 68 must hold 1088, so the layer continues past the panel edge without
        // being clamped to it.
        for (int c = 0; c <= m.cellCols(); ++c) {
            for (int r = 0; r <= m.cellRows(); ++r) {
                QCOMPARE(m.wpLayerX()[c][r], float(c * g[2]));
                QCOMPARE(m.wpLayerY()[c][r], float(r * g[2]));
            }
        }
    }
}

void TestWarpModel::checkDPxyValidKeepsFirstNodeBeyondEdge()
{
    Probe m;
    fillIdentityResult(m);
    const int r = 20;
    // Nodes 116 to 119 cross the right edge at 1920. Node 118 at 1925 is outside, but its
    // neighbour 117 at 1915 is still inside, so it stays usable and the cell that straddles the
    // edge can be evaluated. Node 119 at 1940 follows a node that is already outside and is
    // flagged.
    const float run[] = {1900, 1915, 1925, 1940};
    for (int i = 0; i < 4; ++i)
        m._DPx[116 + i][r] = run[i];
    // Row 30 runs off the left edge: -30, -10, 5: only the node whose right
    // neighbour is outside too is flagged.
    m._DPx[0][30] = -30;
    m._DPx[1][30] = -10;
    m._DPx[2][30] = 5;
    m.checkDPxyValid();
    QCOMPARE(int(m.invalid()[115][r]), 0);
    QCOMPARE(int(m.invalid()[116][r]), 0);
    QCOMPARE(int(m.invalid()[117][r]), 0);
    QCOMPARE(int(m.invalid()[118][r]), 0);
    QCOMPARE(int(m.invalid()[119][r]), 1);
    QCOMPARE(int(m.invalid()[0][30]), 1);
    QCOMPARE(int(m.invalid()[1][30]), 0);
    QCOMPARE(int(m.invalid()[2][30]), 0);
}

void TestWarpModel::checkDPxyValidFlagsMarkerMidPanel()
{
    for (int pitch : {16, 32}) {
        Probe m;
        // Panel and pitch double together, so both passes have 120 by 75 cells and the same node
        // indices lie mid panel.
        QVERIFY(m.setPanelGeometry(pitch == 16 ? 1920 : 3840, pitch == 16 ? 1200 : 2400, pitch));
        fillIdentityResult(m);
        // At pitch 16 these values are 2064 and 1232, beyond the panel. One node gets only the x
        // value and the other only the y value, so either axis alone must flag. Unlike an ordinary
        // node just past the edge, these are flagged although all their neighbours are inside; the
        // neighbours must stay valid.
        m._DPx[60][37] = 129.0f * pitch;
        m._DPy[30][20] = 77.0f * pitch;
        m.checkDPxyValid();
        QCOMPARE(int(m.invalid()[60][37]), 1);
        QCOMPARE(int(m.invalid()[30][20]), 1);
        QCOMPARE(int(m.invalid()[61][37]), 0);
        QCOMPARE(int(m.invalid()[59][37]), 0);
        QCOMPARE(int(m.invalid()[30][21]), 0);
    }
}

void TestWarpModel::mergeOverIdentityReturnsLayer_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("pitch");
    QTest::newRow("1920x1200@16") << 1920 << 1200 << 16;
    QTest::newRow("1920x1080@16") << 1920 << 1080 << 16;
    QTest::newRow("3840x2160@32") << 3840 << 2160 << 32;
}

void TestWarpModel::mergeOverIdentityReturnsLayer()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, pitch);
    Probe m;
    QVERIFY(m.setPanelGeometry(w, h, pitch));
    m.initWpLayerTable();
    // The fixed seed gives the same positions in each run, so a failing node can be reproduced.
    QRandomGenerator rng(27);
    // Picks 0 to 5 out of ten choose one of these values, the rest draw x from -3000 to 5000. Many
    // positions therefore lie outside the layer table, where the merge has to extrapolate.
    const float specials[] = {-64.0f * pitch, 129.0f * pitch, 77.0f * pitch, 3071.9375f, 0.0f, -0.5f};
    for (int c = 0; c < WarpModel::MergedCols; ++c) {
        for (int r = 0; r < WarpModel::MergedRows; ++r) {
            const int pick = rng.bounded(10);
            m._DPx[c][r] = pick < 6 ? specials[pick] : float(rng.generateDouble() * 8000.0 - 3000.0);
            m._DPy[c][r] = float(rng.generateDouble() * 5000.0 - 2000.0);
        }
    }
    m.mergeWarpTable();
    for (int c = 0; c < WarpModel::MergedCols; ++c) {
        for (int r = 0; r < WarpModel::MergedRows; ++r) {
            // The comparison has no tolerance. Sampling an identity layer at a position must
            // return that very position, so rounding that changes a value fails the test, inside
            // the table as well as outside.
            QVERIFY2(m.mergedX()[c][r] == m.dpx()[c][r] && m.mergedY()[c][r] == m.dpy()[c][r],
                     qPrintable(QStringLiteral("node [%1][%2]").arg(c).arg(r)));
        }
    }
}

void TestWarpModel::mergeExtrapolatesOutermostCells()
{
    // A layer table that bends (x^2 across the columns): sampling outside the
    // table continues the line through the two outermost nodes.
    Probe m;
    m.initWpLayerTable();
    for (int c = 0; c < WarpModel::TableCols; ++c)
        for (int r = 0; r < WarpModel::TableRows; ++r)
            m._WpLayerX[c][r] = float(c * c);
    // The last cell used is the one ending at copyCols, here columns 119 and 120, although the
    // table is filled further. For x = 2000, 2000 / 16 = 125, and the line through 119 * 119 =
    // 14161 and 120 * 120 = 14400 gives 14161 + 6 * 239 = 15595, not the square 15625.
    const int H = m.copyCols();
    struct Case
    {
        float x;
        double expected;
    };
    const Case cases[] = {
        {-32.0f, 0.0 + (-2.0) * (1.0 - 0.0)},                       // left of the table: first cell
        {-1024.0f, 0.0 + (-64.0) * (1.0 - 0.0)},                    // the left sentinel
        {8.0f, 0.5},                                                 // inside the first cell
        {2000.0f, (H - 1.0) * (H - 1.0) + (125.0 - (H - 1)) * (double(H) * H - (H - 1.0) * (H - 1.0))},
        {2064.0f, (H - 1.0) * (H - 1.0) + (129.0 - (H - 1)) * (double(H) * H - (H - 1.0) * (H - 1.0))},
    };
    for (const Case &cs : cases) {
        m._DPx[5][5] = cs.x;
        // 80 is exactly row 5, and the layer's x values are the same in every row, so only the
        // column position decides the result.
        m._DPy[5][5] = 80.0f;
        m.mergeWarpTable();
        QVERIFY2(std::abs(m.mergedX()[5][5] - cs.expected) < 1e-3,
                 qPrintable(QStringLiteral("x %1 gave %2, expected %3").arg(cs.x).arg(m.mergedX()[5][5]).arg(cs.expected)));
    }
}

void TestWarpModel::mergeOfUnsampleablePositionStaysFinite()
{
    Probe m;
    m.initWpLayerTable();
    m._DPx[3][3] = std::numeric_limits<float>::quiet_NaN();
    m._DPy[3][3] = 100.0f;
    // These values are finite but close to the float limit, so products or differences formed from
    // them can overflow to infinity, and infinities subtracted from each other give NaN.
    m._DPx[4][4] = 3e38f;
    m._DPy[4][4] = -3e38f;
    m._DPx[5][5] = std::numeric_limits<float>::infinity();
    m._DPy[5][5] = 10.0f;
    m.mergeWarpTable();
    for (int c : {3, 4, 5}) {
        QVERIFY(std::isfinite(m.mergedX()[c][c]));
        QVERIFY(std::isfinite(m.mergedY()[c][c]));
    }
    // A NaN in x alone replaces both coordinates with the marker, 129 * 16 and 77 * 16, even
    // though y was a usable 100.
    QCOMPARE(m.mergedX()[3][3], 2064.0f);
    QCOMPARE(m.mergedY()[3][3], 1232.0f);
}

void TestWarpModel::splineMatchesDenseReference_data()
{
    QTest::addColumn<QList<int>>("xs");
    QTest::addColumn<QList<float>>("ys");
    QTest::addColumn<int>("first");
    // Half of 1200 is 600, which is no multiple of 16, so the middle knot sits on the next node,
    // 608, and still carries the value 600.
    QTest::newRow("base knots 1920x1200") << QList<int>{0, 608, 1200} << QList<float>{0, 600, 1200} << 0;
    QTest::newRow("shifted middle") << QList<int>{0, 960, 1920} << QList<float>{0, 950, 1920} << 0;
    QTest::newRow("five uneven") << QList<int>{0, 320, 480, 1040, 1920} << QList<float>{0, 300, 520, 990, 1920} << 0;
    QTest::newRow("last knot off pitch") << QList<int>{0, 600, 1213} << QList<float>{-10, 640, 1190} << 0;
    // With first = 1 the entry -999 must be skipped. Reading it as a knot would bend the whole
    // curve.
    QTest::newRow("from second knot") << QList<int>{-999, 160, 800, 1440, 2000} << QList<float>{0, 40, 900, 1300, 2100} << 1;
    QTest::newRow("two knots") << QList<int>{0, 1200} << QList<float>{0, 1200} << 0;
}

void TestWarpModel::splineMatchesDenseReference()
{
    QFETCH(QList<int>, xs);
    QFETCH(QList<float>, ys);
    QFETCH(int, first);
    Probe m;
    float out[WarpModel::TableCols];
    // The fill value lies far from any expected result, so an entry that was not written, or one
    // written before the first knot, shows up.
    std::fill(std::begin(out), std::end(out), -12345.0f);
    const int n = xs.size() - first;
    m.splineNodes(n, first, xs, ys, out);
    const QList<int> kx = xs.mid(first);
    const QList<float> ky = ys.mid(first);
    // The end is rounded up to a whole node, so a last knot at 1213 also requires the entry for
    // 1216. The shift by 4 below matches the default pitch of 16.
    const int end = int(std::ceil(kx.last() / 16.0)) * 16;
    const std::vector<double> ref = referenceSpline(kx, ky, kx.first(), end, 16);
    int i = 0;
    for (int x = kx.first(); x <= end; x += 16, ++i)
        QVERIFY2(std::abs(out[x >> 4] - ref[i]) < 1e-3,
                 qPrintable(QStringLiteral("x %1: %2 vs %3").arg(x).arg(out[x >> 4]).arg(ref[i])));
    // Nothing before the first knot is written.
    if (kx.first() >= 16)
        QCOMPARE(out[(kx.first() >> 4) - 1], -12345.0f);
}

void TestWarpModel::baseLayer_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<float>("hShift");
    QTest::addColumn<float>("vShift");
    // Probes: output node (column, row) and its expected source (x, y).
    QTest::addColumn<QVector<QVector<double>>>("probes");
    QTest::newRow("1920x1080 identity") << 1920 << 1080 << 0.0f << 0.0f
                                        << QVector<QVector<double>>{{0, 0, 0, 0}, {60, 34, 960, 544}, {120, 68, 1920, 1088}, {7, 50, 112, 800}};
    // Row 38 lies at 608 but must show source row 600, because the middle knot is moved to a node.
    // The rows are therefore slightly bent even without a shift.
    QTest::newRow("1920x1200 odd rows") << 1920 << 1200 << 0.0f << 0.0f
                                        << QVector<QVector<double>>{{0, 0, 0, 0}, {60, 38, 960, 600}, {120, 75, 1920, 1200}};
    // The shift moves the source of the middle column from 960 to 950, while the edge columns stay
    // at 0 and 1920.
    QTest::newRow("shift 2") << 1920 << 1080 << 2.0f << 0.0f
                             << QVector<QVector<double>>{{60, 10, 950, 160}, {0, 10, 0, 160}, {120, 10, 1920, 160}};
}

void TestWarpModel::baseLayer()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(float, hShift);
    QFETCH(float, vShift);
    QFETCH(QVector<QVector<double>>, probes);
    Probe m;
    QVERIFY(m.setPanelGeometry(w, h, 16));
    m.initWpLayerTable();
    m.buildBaseLayer(hShift, vShift);
    for (const auto &p : probes) {
        const int c = int(p[0]);
        const int r = int(p[1]);
        QVERIFY2(std::abs(m.wpLayerX()[c][r] - p[2]) < 1e-3 && std::abs(m.wpLayerY()[c][r] - p[3]) < 1e-3,
                 qPrintable(QStringLiteral("node [%1][%2] gives (%3, %4)").arg(c).arg(r).arg(m.wpLayerX()[c][r]).arg(m.wpLayerY()[c][r])));
    }
    // At 1080 rows the unshifted layer must equal the identity exactly, not just within the
    // tolerance above. The 1200 row case is left out because its rows bend.
    if (hShift == 0 && vShift == 0 && h == 1080) {
        for (int c = 0; c <= m.copyCols(); ++c)
            for (int r = 0; r <= m.copyRows(); ++r)
                QVERIFY(m.wpLayerX()[c][r] == 16.0f * c && m.wpLayerY()[c][r] == 16.0f * r);
    }
}

void TestWarpModel::rotationZeroKeepsLayer()
{
    Probe m;
    m.initWpLayerTable();
    m.buildBaseLayer(0, 0); // bends the rows of 1920 x 1200
    float beforeX[WarpModel::TableCols][WarpModel::TableRows];
    float beforeY[WarpModel::TableCols][WarpModel::TableRows];
    // The copy takes the whole table at once, which relies on the accessor pointing to one
    // contiguous block of TableCols by TableRows floats.
    std::memcpy(beforeX, m.wpLayerX(), sizeof(beforeX));
    std::memcpy(beforeY, m.wpLayerY(), sizeof(beforeY));
    // Because the layer is already bent, a rotation by zero that rebuilt it from the identity
    // would be noticed. The exact comparison also rules out rounding from a turn and scale by one.
    m.applyRotation(0.0f);
    for (int c = 0; c <= m.copyCols(); ++c)
        for (int r = 0; r <= m.copyRows(); ++r)
            QVERIFY(m.wpLayerX()[c][r] == beforeX[c][r] && m.wpLayerY()[c][r] == beforeY[c][r]);
}

void TestWarpModel::rotationIsScaledTurn_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<float>("angle");
    QTest::addColumn<double>("scale");
    // The scale is the height divided by the height of the turned panel's bounding box, w * sin +
    // h * cos of the absolute angle. At 90 degrees that is 1200 / 1920 = 0.625.
    QTest::newRow("90 on 1920x1200") << 1920 << 1200 << 90.0f << 0.625;
    QTest::newRow("-1.5 on 1920x1200")
        << 1920 << 1200 << -1.5f << 1200.0 / (1920 * std::sin(1.5 * M_PI / 180) + 1200 * std::cos(1.5 * M_PI / 180));
    QTest::newRow("45 on a square") << 1024 << 1024 << 45.0f << 1.0 / std::sqrt(2.0);
    QTest::newRow("-15 on 1920x1080")
        << 1920 << 1080 << -15.0f << 1080.0 / (1920 * std::sin(15 * M_PI / 180) + 1080 * std::cos(15 * M_PI / 180));
}

void TestWarpModel::rotationIsScaledTurn()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(float, angle);
    QFETCH(double, scale);
    Probe m;
    QVERIFY(m.setPanelGeometry(w, h, 16));
    m.initWpLayerTable();
    m.applyRotation(angle);
    // The layer maps output to source by a turn about the centre and a
    // magnification of 1 / scale: the picture is turned and shrunk by scale.
    const QPointF a(16 * 10, 16 * 10), b(16 * 50, 16 * 40);
    const QPointF sa(m.wpLayerX()[10][10], m.wpLayerY()[10][10]);
    const QPointF sb(m.wpLayerX()[50][40], m.wpLayerY()[50][40]);
    QVERIFY2(std::abs(distance(a, b) / distance(sa, sb) - scale) < 1e-4,
             qPrintable(QString::number(distance(a, b) / distance(sa, sb))));
    const double turn = std::atan2(sb.y() - sa.y(), sb.x() - sa.x()) - std::atan2(b.y() - a.y(), b.x() - a.x());
    const double expected = angle * M_PI / 180.0;
    // The difference of two atan2 results can be off by a full turn; the remainder folds it back
    // to the nearest equivalent before comparing.
    QVERIFY(std::abs(std::remainder(turn - expected, 2 * M_PI)) < 1e-4);
    // The centre stays where it is.
    const double cx = w / 2.0 / 16.0, cy = h / 2.0 / 16.0;
    // The centre can be read directly only where it falls on a node. 1200 rows give 37.5 and 1080
    // give 33.75, so of these rows only the 1024 square, with node 32, reaches the check.
    if (cx == std::floor(cx) && cy == std::floor(cy)) {
        QVERIFY(std::abs(m.wpLayerX()[int(cx)][int(cy)] - w / 2.0) < 1e-3);
        QVERIFY(std::abs(m.wpLayerY()[int(cx)][int(cy)] - h / 2.0) < 1e-3);
    }
}

void TestWarpModel::isoLinesOfIdentity_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("vLines");
    QTest::addColumn<int>("hLines");
    // There is one line per multiple of the pitch including both edges: 1920 / 16 + 1 = 121 and
    // 1200 / 16 + 1 = 76.
    QTest::newRow("1920x1200@16") << 1920 << 1200 << 16 << 121 << 76;
    QTest::newRow("3840x2400@32") << 3840 << 2400 << 32 << 121 << 76;
    QTest::newRow("2048x1216@16") << 2048 << 1216 << 16 << 129 << 77;
}

void TestWarpModel::isoLinesOfIdentity()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, pitch);
    QFETCH(int, vLines);
    QFETCH(int, hLines);
    Probe m;
    QVERIFY(m.setPanelGeometry(w, h, pitch));
    fillIdentityResult(m);
    m.checkDPxyValid();
    // The node [v][h] becomes the output position where the line of source x = v * pitch crosses
    // the line of source y = h * pitch. For an identity result that is the source position itself.
    m.calcIPLines();
    QCOMPARE(m.vLines().size(), vLines);
    QCOMPARE(m.hLines().size(), hLines);
    for (int v = 0; v < vLines; ++v)
        for (int hh = 0; hh < hLines; ++hh)
            QVERIFY2(distance(m.warpNodes()[v][hh], QPointF(pitch * v, pitch * hh)) < 1e-3,
                     qPrintable(QStringLiteral("node [%1][%2]").arg(v).arg(hh)));
}

void TestWarpModel::isoLineWithOnePointGivesMarker()
{
    Probe m;
    fillIdentityResult(m);
    // Source x 1936 is shown in one row only, one node beyond the panel.
    m._DPx[121][0] = 1936.0f;
    m.checkDPxyValid();
    m.calcIPLines();
    QCOMPARE(m.vLines().size(), 122);
    QCOMPARE(m.vLines().last().size(), 1);
    for (int h = 0; h < m.hLines().size(); ++h)
        QCOMPARE(m.warpNodes()[121][h], QPointF(2064, 1232));
    QCOMPARE(m.warpNodes()[120][75], QPointF(1920, 1200));
}

void TestWarpModel::parallelIsoLinesGiveMarker()
{
    // Source x and y equal everywhere (and negative along the left and top
    // edges): every line of constant x runs parallel to the lines of constant
    // y, so no node has a crossing.
    Probe m;
    for (int c = 0; c < WarpModel::TableCols; ++c) {
        for (int r = 0; r < WarpModel::TableRows; ++r) {
            // Both tables rise by 8 per node, so source 0 lies on the diagonal c + r = 125 for x
            // and y alike. Lines of equal value coincide and the others never meet.
            m._DPx[c][r] = 8.0f * (c + r) - 1000.0f;
            m._DPy[c][r] = 8.0f * (c + r) - 1000.0f;
        }
    }
    m.checkDPxyValid();
    m.calcIPLines();
    // Without lines the loops would not run and zero markers would equal zero nodes, so the line
    // counts are checked first.
    QVERIFY(m.vLines().size() > 2);
    QVERIFY(m.hLines().size() > 2);
    int markers = 0;
    for (int v = 0; v < m.vLines().size(); ++v) {
        for (int h = 0; h < m.hLines().size(); ++h) {
            const QPointF n = m.warpNodes()[v][h];
            // Intersecting parallel lines leads to a division by zero if it is not caught, which
            // would show here as infinity or NaN.
            QVERIFY(std::isfinite(n.x()) && std::isfinite(n.y()));
            if (n == QPointF(2064, 1232))
                ++markers;
        }
    }
    QCOMPARE(markers, m.vLines().size() * m.hLines().size());
}

// The guiless main creates no GUI application, so the tests run without a display. The moc include
// below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestWarpModel)
#include "tst_warpmodel.moc"
