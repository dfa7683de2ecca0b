/*
 * Checks the warp mesh calculations without a projector or a window. Most grid tests bind a panel,
 * run a grid slot that fills the control points, and follow the data through the node table into
 * the forward and inverse warp tables. The border, validity and shrink tests skip the grid: they
 * write the work lattice directly, call tcvin2out() and then, where flags are needed,
 * checkDPxyValid(). Tests build their own CustomWarpData, but mPrjResolution, useDCT33x33Algo and
 * the global dataDir outlive a test, so a test that depends on one of them has to set it first.
 */
#include "customwarp/CustomWarp.h"
#include "customwarp/CustomWarpData.h"
#include "common/globals.h"
#include "warp/mesh/WarpInversion.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Gives an editor its own panel and a square mesh. The PM_ sizes are left alone, since the grid
// slots derive them; this must run before such a slot.
void bind(CustomWarpData &d, int width, int height, int pitch, int format, int columns)
{
    d.mResolution = QSize(width, height);
    d.mPixelPitch = pitch;
    d.mDataFormat = format;
    d.mMeshColumns = d.mMeshRows = columns;
}

// Work lattice of the identity moved by (dx, dy), for PM_XMAX x PM_YMAX nodes.
void shiftedLattice(CustomWarpData &d, int width, int height, int pitch, int format, float dx, float dy)
{
    // No grid slot runs in the tests that use this lattice, so the PM_ sizes are set by hand.
    d.PM_PHW = width;
    d.PM_PVW = height;
    d.mPixelPitch = pitch;
    d.mDataFormat = format;
    // Rounding up makes the last node reach or pass the panel edge: 1080 / 16 = 67.5 gives 68
    // steps, 1200 / 16 gives exactly 75.
    d.PM_XMAX = int(std::ceil(double(width) / pitch));
    d.PM_YMAX = int(std::ceil(double(height) / pitch));
    // Both ends are included, so 120 x 75 steps make 121 x 76 nodes.
    for (int c = 0; c <= d.PM_XMAX; ++c)
        for (int r = 0; r <= d.PM_YMAX; ++r) {
            // The lattice is stored column by column: node (c, r) sits at c * workRows + r,
            // whatever the number of rows in use.
            d.mWorkX[size_t(c) * CustomWarpData::workRows + r] = float(c * pitch) + dx;
            d.mWorkY[size_t(c) * CustomWarpData::workRows + r] = float(r * pitch) + dy;
        }
}

// One NaN or infinity in either coordinate fails the whole table; an empty table passes.
bool allFinite(const QVector<QVector<QPointF>> &t)
{
    for (const auto &row : t)
        for (const QPointF &p : row)
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                return false;
    return true;
}

} // namespace

class TestCustomWarpData : public QObject
{
    Q_OBJECT

private slots:
    void gridCodes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("code");
        QTest::newRow("2") << 2 << 33 << 1;
        QTest::newRow("3") << 3 << 33 << 2;
        QTest::newRow("5") << 5 << 33 << 3;
        QTest::newRow("7") << 7 << 33 << 4;
        QTest::newRow("9") << 9 << 33 << 5;
        QTest::newRow("17") << 17 << 33 << 6;
        QTest::newRow("33") << 33 << 33 << 7;
        QTest::newRow("4 is no size") << 4 << 33 << 0;
        QTest::newRow("1 below") << 1 << 33 << 0;
        // 65 has no code even when the limit would allow it.
        QTest::newRow("65 above") << 65 << 65 << 0;
        // A size above the limit is cut down to the limit before the lookup: 33 becomes 17 and
        // gets code 6. With a limit of 10 it becomes 10, which is no grid size, so the code is 0.
        QTest::newRow("capped at 17") << 33 << 17 << 6;
        QTest::newRow("capped at 10") << 33 << 10 << 0;
    }

    void gridCodes()
    {
        QFETCH(int, size);
        QFETCH(int, limit);
        QFETCH(int, code);
        QCOMPARE(gridCodeOfSize(size, limit), code);
        // The way back holds only for sizes that were not capped: 33 capped at 17 has code 6,
        // which gives 17 and not 33.
        if (code != 0 && size <= limit)
            QCOMPARE(gridSizeOfCode(code), size);
    }

    void gridSizeOfBadCodes()
    {
        // 0 and 8 lie directly outside the valid codes 1 to 7.
        for (int code : {0, 8, -1, 100})
            QCOMPARE(gridSizeOfCode(code), 0);
    }

    void hexFloats_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("value");
        // The text lists the bytes of an IEEE float with the lowest first: 60.0 is 0x42700000 and
        // so reads 00 00 70 42. Upper and lower case digits are both accepted.
        QTest::newRow("60") << "00007042" << 60.0f;
        QTest::newRow("1") << "0000803F" << 1.0f;
        QTest::newRow("-2.5") << "000020c0" << -2.5f;
        QTest::newRow("0") << "00000000" << 0.0f;
    }

    void hexFloats()
    {
        QFETCH(QString, text);
        QFETCH(float, value);
        QCOMPARE(hexToFloat(text), value);
    }

    void errorTexts()
    {
        QCOMPARE(CustomWarp::tcpCmdErrorText(CustomWarp::CommandError), QStringLiteral("Command Error"));
        QCOMPARE(CustomWarp::tcpCmdErrorText(CustomWarp::UnknownCommand), QStringLiteral("Unknown Command"));
        QCOMPARE(CustomWarp::tcpCmdErrorText(CustomWarp::IpEmpty), QStringLiteral("IP Empty"));
        QCOMPARE(CustomWarp::tcpCmdErrorText(CustomWarp::CommandTimeout), QStringLiteral("Command Timeout"));
        // A code without a text of its own falls back to "Others".
        QCOMPARE(CustomWarp::tcpCmdErrorText(17), QStringLiteral("Others"));
    }

    void enginePitchAndFormat()
    {
        // Indexed by engine type. The wide format cannot be told from the pitch: type 4 is wide at
        // pitch 16, while types 0, 1 and 6 are not.
        const int pitches[] = {16, 16, 24, 32, 16, 32, 16};
        for (int type = 0; type <= 6; ++type) {
            QCOMPARE(CustomWarpData::pitchOfDctType(type), pitches[type]);
            QCOMPARE(CustomWarpData::isWideDataFormat(type), type >= 2 && type <= 5);
        }
    }

    void temporaryFiles()
    {
        dataDir = QStringLiteral("/tmp/bd");
        QCOMPARE(CustomWarpData::tempWarpTextPath(1), QStringLiteral("/tmp/bd/tmpwarp1.txt"));
        QCOMPARE(CustomWarpData::tempWarpXmlPath(2), QStringLiteral("/tmp/bd/tmpwarp2.xml"));
        QCOMPARE(CustomWarpData::receivedProjectPath(1), QStringLiteral("/tmp/bd/DPF1.xml"));
        QCOMPARE(CustomWarpData::receivedWarpPath(2), QStringLiteral("/tmp/bd/CWF2.txt"));
        QCOMPARE(CustomWarpData::nodeCommandPath(), QStringLiteral("/tmp/bd/cmdwarpnode.txt"));
    }

    void identityWarp_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("xmax");
        QTest::addColumn<int>("ymax");
        QTest::newRow("1920x1200/16") << 1920 << 1200 << 16 << 0 << 120 << 75;
        QTest::newRow("2712x1528/24") << 2712 << 1528 << 24 << 1 << 113 << 64;
        // 2160 / 32 = 67.5, so this panel needs 68 steps and its last table row lies at 2176,
        // below the panel.
        QTest::newRow("3840x2160/32") << 3840 << 2160 << 32 << 1 << 120 << 68;
    }

    void identityWarp()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, pitch);
        QFETCH(int, format);
        QFETCH(int, xmax);
        QFETCH(int, ymax);
        CustomWarpData d;
        bind(d, width, height, pitch, format, 3);
        CustomWarpData::mPrjResolution = QSizeF(width, height);
        // Cleared first, so that finding it true afterwards proves that the slot switched it on.
        CustomWarpData::useDCT33x33Algo = false;
        const CustomWarpSceneUpdate u = d.slotGenIdentityWarp();
        QCOMPARE(d.PM_XMAX, xmax);
        QCOMPARE(d.PM_YMAX, ymax);
        QVERIFY(!u.warpError);
        QVERIFY(u.rebuildWarpLayer && u.fitView);
        // The layer size is the same for the three panels, although their PM_ sizes differ.
        QCOMPARE(u.layerRows, 78);
        QCOMPARE(u.layerColumns, 129);
        QVERIFY(CustomWarpData::useDCT33x33Algo);
        QCOMPARE(d.mControlPoints.size(), 3);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                QCOMPARE(d.mControlPoints[i][j], QPointF(j * (width / 2), i * (height / 2)));
        // The pair is (row, column) in the 33 x 33 node table: the middle row of three is node 16,
        // the last column node 32.
        QCOMPARE(d.mControlNodeIndex[1][2], qMakePair(16, 32));
        // The state is true where a control point sits on the node; column 8 lies halfway between
        // two of them.
        QCOMPARE(d.mNodeState[16][16], true);
        QCOMPARE(d.mNodeState[16][8], false);
        // The node table is the even grid and every table the identity.
        QCOMPARE(d.mDctNodes[32][32], QPointF(width, height));
        // Tables are indexed row first, so column 7 sets x. The inverse table below also gets a
        // tolerance, whereas the forward table must match exactly.
        QVERIFY(std::fabs(d.mDctNodes[5][7].x() - 7.0 * width / 32) < 1e-3);
        for (int i = 0; i <= ymax; ++i)
            for (int g = 0; g <= xmax; ++g) {
                QCOMPARE(d.mWarpTable[i][g], QPointF(g * pitch, i * pitch));
                QVERIFY(std::fabs(d.mInvWarpTable[i][g].x() - g * pitch) < 1e-3);
                QVERIFY(std::fabs(d.mInvWarpTable[i][g].y() - i * pitch) < 1e-3);
            }
    }

    void identityUsesTheEditorsOwnPanel()
    {
        // A 4K editor bound last must not lend its panel to a 1920 x 1200 editor.
        CustomWarpData big, small;
        bind(big, 3840, 2160, 32, 1, 3);
        bind(small, 1920, 1200, 16, 0, 3);
        // Leaves the shared mPrjResolution at 3840 x 2160, the state that the small editor must
        // not pick up.
        big.slotTest3x3();
        QCOMPARE(CustomWarpData::mPrjResolution, QSizeF(3840, 2160));
        small.slotGenIdentityWarp();
        QCOMPARE(small.PM_PHW, 1920);
        QCOMPARE(small.mControlPoints[2][2], QPointF(1920, 1200));
        QCOMPARE(small.mWarpTable[75][120], QPointF(1920, 1200));
    }

    void sevenColumnIdentity()
    {
        CustomWarpData d;
        bind(d, 1920, 1200, 16, 0, 7);
        d.slotGenIdentityWarp();
        QCOMPARE(d.mControlPoints.size(), 7);
        // 32 node steps cannot be split evenly into six, so control points sit on whole nodes: row
        // 2 is node 11 and column 3 node 16. With node spacings of 60 and 37.5 that gives (960,
        // 412.5).
        QCOMPARE(d.mControlPoints[2][3], QPointF(60.0 * 16, 37.5 * 11));
        QCOMPARE(d.mControlNodeIndex[6][1], qMakePair(32, 5));
        // Node column 26 carries a control point, where rounding 5 * 32 / 6 = 26.67 would suggest
        // 27. Positions should therefore be read from mControlNodeIndex and not recalculated.
        QCOMPARE(d.mNodeState[11][26], true);
        QCOMPARE(d.mNodeState[12][26], false);
        QCOMPARE(d.mWarpTable[40][60], QPointF(960, 640));
    }

    void testGrids()
    {
        CustomWarpData d;
        bind(d, 1920, 1200, 16, 0, 5);
        d.slotTest5x5();
        QCOMPARE(d.warpGridMode, 5);
        QCOMPARE(d.mControlPoints.size(), 5);
        QCOMPARE(d.mControlPoints[3][1], QPointF(480, 900));
        QCOMPARE(CustomWarpData::mPrjResolution, QSizeF(1920, 1200));
        // A later test grid samples the node table.
        d.mDctNodes[16][32] = QPointF(1900, 610);
        // Changing the grid size keeps the current warp: control point [1][2] takes the moved
        // position of node [16][32] instead of the even (1920, 600).
        d.slotTest3x3();
        QCOMPARE(d.mControlPoints.size(), 3);
        QCOMPARE(d.mControlPoints[1][2], QPointF(1900, 610));
        QCOMPARE(d.mControlNodeIndex[1][2], qMakePair(16, 32));
        QCOMPARE(d.warpGridMode, 3);
    }

    void testGridOfASevenColumnMesh()
    {
        CustomWarpData d;
        bind(d, 1920, 1200, 16, 0, 7);
        d.slotTest7x7();
        QCOMPARE(d.mControlPoints.size(), 7);
        d.slotTest3x3(); // still the seven positions of the node table
        QCOMPARE(d.mControlPoints.size(), 7);
        // Control point [1][1] still belongs to node [5][5]; a real 3 x 3 grid would have put it
        // on [16][16].
        QCOMPARE(d.mControlPoints[1][1].x(), d.mDctNodes[5][5].x());
    }

    void resetGridPosition_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("size");
        QTest::newRow("17 stays 17") << 17 << 17;
        QTest::newRow("33 stays 33") << 33 << 33;
        QTest::newRow("4 gives 3") << 4 << 3;
        QTest::newRow("0 gives 3") << 0 << 3;
    }

    void resetGridPosition()
    {
        QFETCH(int, mode);
        QFETCH(int, size);
        CustomWarpData d;
        bind(d, 1920, 1200, 16, 0, 5);
        // Only these two modes get a grid and an edit first; modes 4 and 0 reset an editor that
        // has no grid yet.
        if (mode == 17 || mode == 33) {
            d.runTestGrid(mode);
            d.mControlPoints[1][1] += QPointF(9, 9); // an edit the reset drops
            d.buildDCTNodes();
        }
        // Set directly, because the slot picks the new size from this field and 4 and 0 must reach
        // it unchanged.
        d.warpGridMode = mode;
        d.slotResetGridPosition();
        QCOMPARE(d.mControlPoints.size(), size);
        QCOMPARE(d.warpGridMode, size);
        // The reset uses whole-pixel steps. At size 33 the row step is 1200 / 32 = 37, so the last
        // row lies at 1184, whereas the identity warp spaces its nodes by 37.5.
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
                QCOMPARE(d.mControlPoints[i][j], QPointF(j * (1920 / (size - 1)), i * (1200 / (size - 1))));
    }

    void outsidePoints_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<float>("shift");
        QTest::addColumn<float>("expected");
        // Distance^2 = 2 shift^2; limits 2048 (format 0) and 4096 (format 1).
        QTest::newRow("format 0, far") << 0 << 100.0f << -1024.0f;
        QTest::newRow("format 1, far") << 1 << 100.0f << -2048.0f;
        // The panel origin is nearest to the node at (40, 40), with a squared distance of 3200.
        // That is over 2048 but under 4096, so the same shift counts as outside in format 0 and is
        // solved in format 1.
        QTest::newRow("format 0, 40 px: border") << 0 << 40.0f << -1024.0f;
        // A mesh moved by +40 is undone by -40, so the solved origin is (-40, -40).
        QTest::newRow("format 1, 40 px: solved") << 1 << 40.0f << -40.0f;
    }

    void outsidePoints()
    {
        QFETCH(int, format);
        QFETCH(float, shift);
        QFETCH(float, expected);
        CustomWarpData d;
        shiftedLattice(d, 1920, 1200, 16, format, shift, shift);
        d.tcvin2out(true);
        QVERIFY(std::fabs(d.outX(0, 0) - expected) < 1e-3f);
        QVERIFY(std::fabs(d.outY(0, 0) - expected) < 1e-3f);
    }

    void borderSteps_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<float>("step");
        QTest::addColumn<float>("low");
        QTest::newRow("format 0") << 0 << 16.0f << -1024.0f;
        // The step follows the format and not the pitch: column 3 gives 96 here, against 48 in
        // format 0.
        QTest::newRow("format 1 at pitch 16") << 1 << 32.0f << -2048.0f;
    }

    void borderSteps()
    {
        QFETCH(int, format);
        QFETCH(float, step);
        QFETCH(float, low);
        CustomWarpData d;
        shiftedLattice(d, 1920, 1200, 16, format, 0.0f, 100.0f); // the mesh starts 100 px down
        d.tcvin2out(true);
        // Row 0 is 100 px above the mesh, beyond both limits. Its x still advances by the step per
        // column, while y takes the low extreme.
        for (int j : {3, 50, 119}) {
            QCOMPARE(d.outX(j, 0), step * j);
            QCOMPARE(d.outY(j, 0), low);
        }
        // Column 60 and row 40 are the panel point (960, 640); taking back the 100 px shift gives
        // (960, 540) in both formats.
        QCOMPARE(d.outX(60, 40), 960.0f); // inside: solved
        QCOMPARE(d.outY(60, 40), 540.0f);
    }

    void fastNearestNodeEqualsFullScan()
    {
        // The fixed seed gives the same lattices on each run, so a failing round can be repeated.
        QRandomGenerator rng(29);
        const int stride = 160;
        for (int round = 0; round < 6; ++round) {
            // At least 21 columns and 11 rows exist, so the special nodes written below, up to (9,
            // 9), lie inside the lattice.
            const int lastC = 20 + int(rng.bounded(40)), lastR = 10 + int(rng.bounded(30));
            std::vector<float> x(size_t(256) * stride, 0.0f), y(size_t(256) * stride, 0.0f);
            for (int c = 0; c <= lastC; ++c)
                for (int r = 0; r <= lastR; ++r) {
                    const size_t k = size_t(c) * stride + r;
                    // Shifts of up to 30 px on a 32 px spacing let neighbours change places, so
                    // the search cannot rely on nodes being in order.
                    x[k] = float(c * 32) + float(rng.bounded(60.0) - 30.0);
                    y[k] = float(r * 32) + float(rng.bounded(60.0) - 30.0);
                    if (round % 2 == 1) { // whole-pixel positions: many ties
                        x[k] = std::round(x[k] / 8.0f) * 8.0f;
                        y[k] = std::round(y[k] / 8.0f) * 8.0f;
                    }
                }
            // Duplicates, non-finite and far-away nodes.
            x[size_t(3) * stride + 4] = x[size_t(5) * stride + 2];
            y[size_t(3) * stride + 4] = y[size_t(5) * stride + 2];
            x[size_t(7) * stride + 7] = std::numeric_limits<float>::quiet_NaN();
            y[size_t(8) * stride + 1] = std::numeric_limits<float>::infinity();
            x[size_t(9) * stride + 9] = 1e9f;
            NodeLattice lat{x.data(), y.data(), stride, lastC, lastR};
            // Built only after the special nodes are written, so that both searches see the same
            // positions.
            const NearestNodeIndex index(lat);
            for (int qy = -200; qy <= lastR * 32 + 260; qy += 12)
                for (int qx = -200; qx <= lastC * 32 + 260; qx += 12) {
                    const NearestNode a = nearestNodeFullScan(lat, float(qx), float(qy));
                    const NearestNode b = index.find(float(qx), float(qy));
                    QCOMPARE(b.found, a.found);
                    // The distances must be equal to the bit and the node must be the same one. On
                    // a tie the index therefore has to choose as the full scan does.
                    QVERIFY2(a.column == b.column && a.row == b.row && a.distance2 == b.distance2,
                             qPrintable(QStringLiteral("round %1 at (%2, %3): %4,%5 vs %6,%7")
                                            .arg(round).arg(qx).arg(qy).arg(a.column).arg(a.row).arg(b.column).arg(b.row)));
                }
            // Far from every node: nothing within 2^25.
            QVERIFY(!index.find(1e5f, 1e5f).found);
        }
    }

    void fivePanelsGiveFiniteTables_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<int>("format");
        QTest::newRow("1920x1080") << 1920 << 1080 << 16 << 0;
        QTest::newRow("1920x1200") << 1920 << 1200 << 16 << 0;
        QTest::newRow("2712x1528") << 2712 << 1528 << 24 << 1;
        QTest::newRow("3840x2160") << 3840 << 2160 << 32 << 1;
        QTest::newRow("3840x2400") << 3840 << 2400 << 32 << 1;
    }

    void fivePanelsGiveFiniteTables()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, pitch);
        QFETCH(int, format);
        CustomWarpData d;
        bind(d, width, height, pitch, format, 9);
        d.slotTest9x9();
        // Moves each point by at most 6 px across and 5 px down, by a fixed formula. That is small
        // against the node spacing, so the mesh does not fold.
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j)
                d.mControlPoints[i][j] += QPointF(6.0 * std::sin(i + 2.0 * j), 5.0 * std::cos(3.0 * i - j));
        // Edited control points reach the warp tables only through the node table, so this has to
        // come before buildWarpTable(), which returns 0 on success.
        d.buildDCTNodes();
        QCOMPARE(d.buildWarpTable(), 0);
        // The edit reached the node table (no panel refuses its grid).
        const QPointF moved = d.mDctNodes[4][8] - d.mControlPoints[1][2];
        QVERIFY(std::fabs(moved.x()) < 1e-3 && std::fabs(moved.y()) < 1e-3);
        // Nine points lie four nodes apart, so point [1][2] is node [4][8]. Its edit is 6 *
        // sin(5), about -5.75 px, well over the 0.5 that proves it moved.
        QVERIFY(std::fabs(d.mDctNodes[4][8].x() - 2.0 * (width / 8)) > 0.5);
        QVERIFY(allFinite(d.mWarpTable));
        QVERIFY(allFinite(d.mInvWarpTable));
        // The converted table undoes the warp: for small moves inv + warp = 2 node.
        for (int i = 2; i < d.PM_YMAX - 2; i += 3)
            for (int g = 2; g < d.PM_XMAX - 2; g += 3) {
                // Example: a node at 320 that is moved to 326 has an inverse near 314, and 326 +
                // 314 - 2 * 320 = 0. The two outermost nodes on each side are left out.
                const QPointF s = d.mWarpTable[i][g] + d.mInvWarpTable[i][g] - 2.0 * QPointF(g * pitch, i * pitch);
                QVERIFY2(std::fabs(s.x()) < 1.0 && std::fabs(s.y()) < 1.0,
                         qPrintable(QStringLiteral("%1,%2: %3 %4").arg(g).arg(i).arg(s.x()).arg(s.y())));
            }
    }

    void checkDPxyValidFlags()
    {
        CustomWarpData d;
        shiftedLattice(d, 1920, 1200, 16, 0, 0.0f, 0.0f);
        d.tcvin2out(true);
        // One row leaves the panel: only the second node beyond the edge is flagged.
        d.mOutX[size_t(117) * CustomWarpData::outRows + 10] = 1900;
        // In row 10, column 119 at 1925 is the first past the 1920 edge and column 120 at 1940 the
        // second, so only 120 is flagged.
        d.mOutX[size_t(118) * CustomWarpData::outRows + 10] = 1915;
        d.mOutX[size_t(119) * CustomWarpData::outRows + 10] = 1925;
        d.mOutX[size_t(120) * CustomWarpData::outRows + 10] = 1940;
        d.mOutX[size_t(30) * CustomWarpData::outRows + 20] = -1024.0f; // the low extreme
        d.checkDPxyValid();
        QVERIFY(!d.outInvalid(119, 10));
        QVERIFY(d.outInvalid(120, 10));
        QVERIFY(d.outInvalid(30, 20));
        QVERIFY(!d.outInvalid(60, 40));
        // In the identity, column 120 lies exactly on the edge at 1920, which makes 121 at 1936
        // the first one beyond. Row 76 at 1216 is the same case below 1200.
        QVERIFY(!d.outInvalid(121, 40)); // the first node beyond the panel stays valid
        QVERIFY(!d.outInvalid(50, 76));
        d.mOutY[size_t(50) * CustomWarpData::outRows + 77] = 1232;
        // The flags do not follow changes to the output tables; they must be worked out again
        // after each edit.
        d.checkDPxyValid();
        QVERIFY(d.outInvalid(50, 77)); // the second node below the panel
    }

    void shrinkRatios()
    {
        CustomWarpData d;
        shiftedLattice(d, 1920, 1200, 16, 0, 0.0f, 0.0f);
        d.tcvin2out(true);
        d.checkDPxyValid();
        QCOMPARE(d.calcMinVShrinkRatioV(), 1.0f);
        QCOMPARE(d.calcAvgVShrinkRatio(), 1.0f);
        std::fill(d.mOutX.begin(), d.mOutX.end(), -1024.0f);
        d.checkDPxyValid();
        // With no valid node left, the minimum stays at 999999 and the average is NaN. Callers
        // have to test for both, since a comparison with NaN is false.
        QCOMPARE(d.calcMinVShrinkRatioV(), 999999.0f);
        QVERIFY(std::isnan(d.calcAvgVShrinkRatio()));
        d.PM_YMAX = 0;
        QVERIFY(std::isnan(d.calcAvgVShrinkRatio()));
    }

    void pointsAllZero_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("zero");
        QTest::newRow("origin") << 0.0 << 0.0 << true;
        // Halves round upwards, so -0.5 becomes 0 and still counts as zero, while 0.5 becomes 1
        // and -0.51 becomes -1.
        QTest::newRow("-0.5") << -0.5 << 0.49 << true;
        QTest::newRow("0.5 rounds up") << 0.5 << 0.0 << false;
        QTest::newRow("-0.51") << 0.0 << -0.51 << false;
    }

    void pointsAllZero()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, zero);
        // The first point always rounds to zero, so the result depends on the second and shows
        // that the check goes past the first.
        QCOMPARE(CustomWarpData::pointsAllZero({QPointF(0.1, -0.2), QPointF(x, y)}), zero);
    }
};

// No window is created, so this test runs without a display.
QTEST_GUILESS_MAIN(TestCustomWarpData)
#include "tst_customwarpdata.moc"
