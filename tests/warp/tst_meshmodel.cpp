/*
 * Checks the mesh model numerically: node positions, fitted curves, surface planes and the warp
 * table. No state is shared; each test makes its own grid and a model that works through a pointer
 * to it, so corrections changed in the grid show in the model's next result. rebuildSurface turns
 * nodes into curves and planes, and updateWarpTable is called after it to fill the table that
 * inverts the surface. Screen dimension and grid size are set before both. Curves are compared
 * with denseNaturalSpline from the reference header.
 */
#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/MeshModel.h"

#include <QtTest>

#include <cmath>
#include <limits>

#include "SplineReference.h"

namespace {
// Takes an offset in pixels and stores it as a fraction of the screen, the unit the grid keeps: 60
// pixels on a height of 1200 become 0.05. Nodes are indexed row by row, so row 2, column 1 of five
// columns is entry 11. The divisors come from the model, which must already have its size.
void setCorrectionPx(MeshGrid &grid, MeshModel &model, int row, int column, float dx, float dy)
{
    grid.corrections()[row * grid.columns() + column] =
        QVector2D(dx / float(model.screenWidth()), dy / float(model.screenHeight()));
}
} // namespace

class TestMeshModel : public QObject
{
    Q_OBJECT

private slots:
    void fiveByFivePositions()
    {
        MeshGrid grid(5, 5);
        MeshModel model(ScreenType::Curved, 1920, 1200, &grid);
        model.setScreenDimension(1920, 1200, 16, 0, 0);
        model.setGridSize(5, 5);
        // Positions count lattice steps, not pixels: 1920 / 16 = 120 steps over four cells give 30
        // each, and 1200 / 16 = 75 give 18.75. Control rows can thus fall between lattice rows.
        QCOMPARE(model.columnPositions(), (QVector<float>{0, 30, 60, 90, 120}));
        QCOMPARE(model.rowPositions(), (QVector<float>{0, 18.75f, 37.5f, 56.25f, 75}));
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(model.regularNode(1, c), QVector3D(480.0f * c, 300.0f, 0.0f));
            QCOMPARE(model.nodePositionAt(1, c), QVector3D(480.0f * c, 300.0f, 1.0f));
        }
        QCOMPARE(model.latticeStepX(), 16.0f);
        QCOMPARE(model.latticeStepY(), 16.0f);
        QCOMPARE(model.cellQuads().size(), 16);
        // Corners run top-left, top-right, bottom-right, bottom-left as row-major node indices;
        // the cell below adds five to each.
        QCOMPARE(*model.cellQuads().first(), (QVector<int>{0, 1, 6, 5}));
        QCOMPARE(*model.cellQuads()[1], (QVector<int>{5, 6, 11, 10})); // cell rows inside a cell column
        // The same span cut into 32 parts: 120 / 32 = 3.75, and entry 32 is the far edge.
        QCOMPARE(model.columnPositions33()[1], 3.75f);
        QCOMPARE(model.rowPositions33()[32], 75.0f);
    }

    void identitySurface_data()
    {
        QTest::addColumn<int>("screenType");
        QTest::newRow("flat") << 0;
        QTest::newRow("curved") << 1;
    }

    void identitySurface()
    {
        QFETCH(int, screenType);
        MeshGrid grid(5, 5);
        MeshModel model(static_cast<ScreenType>(screenType), 1920, 1200, &grid);
        model.setGridSize(5, 5);
        model.rebuildSurface();
        // Bounds are inclusive because 120 steps have 121 lattice points. QCOMPARE on floats is
        // relative, so points with an expected value of 0 must match exactly.
        for (int x = 0; x <= 120; ++x)
            for (int y = 0; y <= 75; ++y) {
                QCOMPARE(model.plane(2, x, y), 16.0f * x);
                QCOMPARE(model.plane(3, x, y), 16.0f * y);
            }
        model.fillRegularPlanes();
        QCOMPARE(model.plane(0, 7, 3), 112.0f);
        QCOMPARE(model.plane(1, 7, 75), 1200.0f);
    }

    void curvedLinesPassThroughEveryNode()
    {
        MeshGrid grid(5, 5);
        MeshModel model(ScreenType::Curved, 1920, 1200, &grid);
        model.setGridSize(5, 5);
        const float moves[5][2] = {{0, 12}, {-8, 30}, {15, -20}, {4, 9}, {-6, 0}};
        for (int c = 0; c < 5; ++c) // the middle row waves
            setCorrectionPx(grid, model, 2, c, moves[c][0], moves[c][1]);
        model.rebuildSurface();
        const MeshModel::Curve &row = model.rowCurves()[2];
        QCOMPARE(row.size(), 121);
        std::vector<double> knots, xs, ys;
        for (int c = 0; c < 5; ++c) {
            const QVector3D p = model.nodePositionAt(2, c);
            QVERIFY(std::fabs(row[30 * c].x() - p.x()) < 1e-3f);
            QVERIFY(std::fabs(row[30 * c].y() - p.y()) < 1e-3f);
            knots.push_back(model.columnKnots()[c]);
            xs.push_back(p.x());
            ys.push_back(p.y());
        }
        // x and y are separate splines over the unmoved column positions, so the reference is
        // sampled at 16.0 * k pixels and not at the moved x.
        for (int k = 0; k <= 120; ++k) {
            QVERIFY2(std::fabs(row[k].x() - denseNaturalSpline(knots, xs, 16.0 * k)) < 1e-2, qPrintable(QString::number(k)));
            QVERIFY2(std::fabs(row[k].y() - denseNaturalSpline(knots, ys, 16.0 * k)) < 1e-2, qPrintable(QString::number(k)));
        }
        // Written into the surface at lattice row 37, moved up by the half
        // lattice step between row position 37.5 and that line.
        QCOMPARE(model.plane(3, 45, 37), row[45].y() - 8.0f);
        QCOMPARE(model.plane(2, 45, 37), row[45].x());
    }

    void twoColumnsGiveStraightLines()
    {
        MeshGrid grid(2, 2);
        MeshModel model(ScreenType::Curved, 1920, 1200, &grid);
        model.setGridSize(2, 2);
        // Only the top right node moves: 60 pixels over 120 steps make 0.5 a step. A natural
        // spline with two knots has no curvature.
        setCorrectionPx(grid, model, 0, 1, 0, 60);
        model.rebuildSurface();
        const MeshModel::Curve &top = model.rowCurves().first();
        for (int k = 0; k <= 120; ++k)
            QVERIFY(std::fabs(top[k].y() - 0.5f * k) < 1e-3f);
    }

    // Halves go upward, so 10.5 gives 11 but -0.5 gives 0, not -1.
    void nodePositionRounding_data()
    {
        QTest::addColumn<float>("offset");
        QTest::addColumn<float>("rounded");
        QTest::newRow("10.5 up") << 10.5f << 11.0f;
        QTest::newRow("-0.5 to 0") << -0.5f << 0.0f;
        QTest::newRow("-0.75") << -0.75f << -1.0f;
        QTest::newRow("3.25") << 3.25f << 3.0f;
    }

    void nodePositionRounding()
    {
        QFETCH(float, offset);
        QFETCH(float, rounded);
        MeshGrid grid(3, 3);
        MeshModel model(ScreenType::Flat, 1920, 1200, &grid);
        model.setGridSize(3, 3);
        // Entry 4 is the centre node at 960, 600. nodePosition rounds the result to whole pixels,
        // while nodePositionAt keeps the fraction.
        grid.corrections()[4] = QVector2D(offset / 1920.0f, offset / 1200.0f);
        QCOMPARE(model.nodePosition(4), QVector3D(960 + rounded, 600 + rounded, 1));
        QVERIFY(std::fabs(model.nodePositionAt(1, 1).x() - (960 + offset)) < 1e-3f);
    }

    void transformActsAsHomography()
    {
        MeshGrid grid(3, 3);
        MeshModel model(ScreenType::Flat, 1920, 1200, &grid);
        model.setGridSize(3, 3);
        QMatrix4x4 m; // z' = 0.001 x + 1
        m(2, 0) = 0.001f;
        grid.setTransform(m);
        const QVector3D p = model.nodePositionAt(0, 2);
        // The node lies at x = 1920, so z' = 0.001 * 1920 + 1 = 2.92. x comes back already divided
        // by it, while z keeps the divisor.
        QCOMPARE(p.z(), 2.92f);
        QVERIFY(std::fabs(p.x() - 1920.0f / 2.92f) < 1e-3f);
    }

    void identityWarpTable()
    {
        MeshGrid grid(5, 5);
        MeshModel model(ScreenType::Curved, 1920, 1200, &grid);
        model.setScreenDimension(1920, 1200, 16, 0, 0);
        model.setGridSize(5, 5);
        model.rebuildSurface();
        model.updateWarpTable();
        // Including the extra column and row beyond the panel.
        for (int i = 0; i <= 121; ++i)
            for (int j = 0; j <= 76; ++j) {
                // At i = 121 the expected 1936 lies 16 pixels past the panel, so values must
                // continue there and not stop at 1920.
                QVERIFY2(std::fabs(model.tableX(i, j) - 16.0f * i) < 1e-3f, qPrintable(QStringLiteral("%1,%2").arg(i).arg(j)));
                QVERIFY2(std::fabs(model.tableY(i, j) - 16.0f * j) < 1e-3f, qPrintable(QStringLiteral("%1,%2").arg(i).arg(j)));
            }
    }

    void outsideCornersGetTheExtremes()
    {
        MeshGrid grid(3, 3);
        MeshModel model(ScreenType::Flat, 1920, 1200, &grid);
        model.setScreenDimension(1920, 1200, 16, 0, 0);
        model.setGridSize(3, 3);
        // Pulling two opposite corners inward by 100 pixels leaves the first and last lattice
        // points outside the surface. With nothing to invert there, the table takes the low
        // extreme at the top left and the high one at the bottom right.
        setCorrectionPx(grid, model, 0, 0, 100, 100);
        setCorrectionPx(grid, model, 2, 2, -100, -100);
        model.rebuildSurface();
        model.updateWarpTable();
        QCOMPARE(model.tableX(0, 0), -1024.0f);
        QCOMPARE(model.tableY(0, 0), -1024.0f);
        QCOMPARE(model.tableX(121, 76), 3071.9375f);
        QCOMPARE(model.tableY(121, 76), 3071.9375f);
        // Inside the moved corner cell the table still inverts the surface.
        QVERIFY(std::fabs(model.tableX(60, 37) - 960.0f) < 40.0f);
    }

    void borderStepsBySixteenAtPitch32()
    {
        MeshGrid grid(3, 3);
        MeshModel model(ScreenType::Flat, 3840, 2400, &grid);
        model.setScreenDimension(3840, 2400, 32, 0, 0);
        model.setGridSize(3, 3);
        for (int c = 0; c < 3; ++c) // the top edge 100 pixels down
            setCorrectionPx(grid, model, 0, c, 0, 100);
        model.rebuildSurface();
        model.updateWarpTable();
        // Lattice row 0 is now uncovered. Its x still advances by 16 an index although the pitch
        // is 32, so j = 40 gives 640 and not 1280.
        for (int j : {5, 40, 77}) {
            QCOMPARE(model.tableX(j, 0), 16.0f * j);
            QCOMPARE(model.tableY(j, 0), -1024.0f);
        }
    }

    void nonFiniteNodesGiveFiniteTables()
    {
        MeshGrid grid(3, 3);
        MeshModel model(ScreenType::Curved, 1920, 1200, &grid);
        model.setScreenDimension(1920, 1200, 16, 0, 0);
        model.setGridSize(3, 3);
        // The loop variable is a reference, so the grid itself is overwritten. NaN in x alone is
        // enough to make a node unusable.
        for (auto &c : grid.corrections())
            c = QVector2D(std::numeric_limits<float>::quiet_NaN(), 0.0f);
        model.rebuildSurface();
        model.updateWarpTable();
        for (int i = 0; i <= 121; ++i)
            for (int j = 0; j <= 76; ++j)
                QVERIFY(std::isfinite(model.tableX(i, j)) && std::isfinite(model.tableY(i, j)));
        QCOMPARE(model.tableX(50, 50), -1024.0f); // no node at all: the top-left border
    }

    void typeTwoArea()
    {
        MeshGrid grid(3, 3);
        MeshModel model(ScreenType::Curved, 2712, 1528, &grid);
        model.setScreenDimension(2712, 1528, 16, 0, 0);
        model.setDctType(2);
        model.setGridSize(3, 3);
        model.rebuildSurface();
        model.updateWarpTable();
        // Only indices up to 116 by 68 are checked, short of the 2712 / 16 = 169.5 steps of the
        // full width, and with a wider tolerance than the identity test has.
        for (int i = 0; i <= 116; ++i)
            for (int j = 0; j <= 68; ++j) {
                QVERIFY(std::fabs(model.tableX(i, j) - 16.0f * i) < 0.05f);
                QVERIFY(std::fabs(model.tableY(i, j) - 16.0f * j) < 0.05f);
            }
    }
};

QTEST_GUILESS_MAIN(TestMeshModel)
#include "tst_meshmodel.moc"
