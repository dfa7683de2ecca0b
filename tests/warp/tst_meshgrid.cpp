/*
 * Checks that the grid keeps one correction per node through import and export, snapshots, resets
 * and resizing. MeshModel takes a pointer to the grid, so the tests create the grid first. The
 * resize tests follow a fixed call order: corrections are set, rebuildSurface builds the curves
 * from them, setGridSize gives the model the new shape, and resize then fills the grid with the
 * model's help. Changing one axis must keep the old curves, while changing both drops the
 * corrections.
 */
#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/MeshModel.h"

#include <QtTest>

#include <cmath>

class TestMeshGrid : public QObject
{
    Q_OBJECT

private slots:
    void correctionListRoundTrip()
    {
        MeshGrid grid(3, 3);
        const MeshGrid::CorrectionList in{
            {0, 0, 0.01f, -0.02f},
            {1, 2, 0.5f, 0.25f},
            {1, 2, 9.0f, 9.0f},   // second entry for the same node: ignored
            {2, 1, -0.125f, 0.0625f},
            {5, 5, 1.0f, 1.0f},   // outside the grid: ignored
        };
        // Rows come first here, while resize takes columns first. The grid was 3 x 3, so the
        // import also has to reshape it.
        grid.setFromCorrectionList(3, 4, in);
        QCOMPARE(grid.rows(), 3);
        QCOMPARE(grid.columns(), 4);
        MeshGrid::CorrectionList out;
        out.append(QVector4D(7, 7, 7, 7)); // replaced, not appended to
        grid.toCorrectionList(out);
        QCOMPARE(out.size(), 12);
        for (int k = 0; k < out.size(); ++k) {
            const int r = k / 4, c = k % 4;
            QCOMPARE(out[k].x(), float(r));
            QCOMPARE(out[k].y(), float(c));
            // Stays zero for a node the list did not name, as the export covers all 12 nodes row
            // by row.
            QVector2D expect;
            if (r == 0 && c == 0)
                expect = {0.01f, -0.02f};
            else if (r == 1 && c == 2)
                expect = {0.5f, 0.25f};
            else if (r == 2 && c == 1)
                expect = {-0.125f, 0.0625f};
            QCOMPARE(QVector2D(out[k].z(), out[k].w()), expect);
            QCOMPARE(grid.nodeAt(r, c).z(), 0.0f);
        }
        QCOMPARE(grid.snapshotCount(), 1);
        QCOMPARE(grid.syncedCorrections().size(), 12);
    }

    void snapshots()
    {
        MeshGrid grid(2, 2);
        QCOMPARE(grid.snapshotCount(), 1);
        grid.corrections()[0] = QVector2D(0.1f, 0.1f);
        // A new grid holds one snapshot of its zero corrections. Restoring uses it up, so the
        // second call fails and the loop below starts with an empty history.
        QVERIFY(grid.restoreSnapshot()); // back to the initial corrections
        QCOMPARE(grid.nodeAt(0, 0).x(), 0.0f);
        QVERIFY(!grid.restoreSnapshot());
        QCOMPARE(grid.corrections().size(), 4);

        for (int k = 1; k <= 13; ++k) {
            grid.corrections()[0] = QVector2D(float(k), 0.0f);
            grid.saveSnapshot();
        }
        QCOMPARE(grid.snapshotCount(), MeshGrid::maxSnapshots);
        // Once full, the newest entry is replaced: 1 ... 11, then 13.
        const float expected[] = {13, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
        // Restoring runs from newest to oldest. The 13th save overwrote the 12th, so 12 is
        // missing, and twelve successes followed by a failure fix the limit at 12.
        for (float e : expected) {
            QVERIFY(grid.restoreSnapshot());
            QCOMPARE(grid.nodeAt(0, 0).x(), e);
        }
        QVERIFY(!grid.restoreSnapshot());
    }

    void resetsKeepTheShape()
    {
        MeshGrid grid(3, 2);
        grid.corrections()[4] = QVector2D(1, 1);
        grid.setNodes(MeshGrid::Corrections(6, QVector2D(2, 2)));
        QMatrix4x4 m;
        m.translate(5, 5);
        grid.setTransform(m);
        grid.resetNodes();
        grid.resetTransform();
        grid.resetSyncedNodes();
        QCOMPARE(grid.corrections(), MeshGrid::Corrections(6));
        QCOMPARE(grid.syncedCorrections(), MeshGrid::Corrections(6));
        QVERIFY(grid.transform().isIdentity());
    }

    void resizeBothAxesDiscards()
    {
        MeshGrid grid(3, 3);
        MeshModel model(ScreenType::Curved, 1920, 1200, &grid);
        model.setGridSize(3, 3);
        grid.corrections()[4] = QVector2D(0.05f, 0.05f);
        model.rebuildSurface();
        // Both axes go from 3 to 5, so the correction at node 4 is dropped and a single snapshot
        // remains.
        model.setGridSize(5, 5);
        grid.resize(5, 5, model);
        QCOMPARE(grid.corrections(), MeshGrid::Corrections(25));
        QCOMPARE(grid.depths().size(), 25);
        QCOMPARE(grid.snapshotCount(), 1);
    }

    void resizeOneAxisKeepsTheCurves_data()
    {
        QTest::addColumn<int>("screenType");
        QTest::addColumn<bool>("rowsChange");
        QTest::newRow("curved, columns 5 -> 9") << 1 << false;
        QTest::newRow("curved, rows 5 -> 9") << 1 << true;
        QTest::newRow("flat, columns 5 -> 9") << 0 << false;
        QTest::newRow("flat, rows 5 -> 9") << 0 << true;
    }

    void resizeOneAxisKeepsTheCurves()
    {
        QFETCH(int, screenType);
        QFETCH(bool, rowsChange);
        MeshGrid grid(5, 5);
        MeshModel model(static_cast<ScreenType>(screenType), 1920, 1200, &grid);
        model.setGridSize(5, 5);
        // Bow every line across the direction that is resampled.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                // The sign alternates along the resampled direction and the second term adds a
                // tilt, so neighbouring nodes differ clearly. With columns changing, row 0, column
                // 1 gets 0.01 + 0.002 = 0.012 in y, which is 14.4 of 1200 pixels.
                const float bow = 0.01f * float((rowsChange ? r : c) % 2 ? 1 : -1) + 0.002f * (r + c);
                grid.corrections()[r * 5 + c] = rowsChange ? QVector2D(bow, 0.003f) : QVector2D(0.003f, bow);
            }
        const MeshGrid::Corrections before = grid.corrections();
        // The curves have to be built while the grid still has its old shape, because the checks
        // below compare the new nodes with them.
        model.rebuildSurface();
        const int newColumns = rowsChange ? 5 : 9;
        const int newRows = rowsChange ? 9 : 5;
        model.setGridSize(newColumns, newRows);
        grid.resize(newColumns, newRows, model);
        QCOMPARE(grid.corrections().size(), 45);
        QCOMPARE(grid.depths().size(), 45);
        QCOMPARE(grid.snapshotCount(), 1);
        for (int r = 0; r < newRows; ++r) {
            for (int c = 0; c < newColumns; ++c) {
                const QVector2D got = grid.corrections()[r * newColumns + c];
                // Every other new line is an old one: where it lies on a whole
                // lattice line along the curve (every column here; the first and
                // last row of 1200 pixels), its nodes keep their corrections.
                const bool oldLine = rowsChange ? (r == 0 || r == 8) : (c % 2 == 0);
                if (oldLine) {
                    // Maps a new node to the old one at the same place: new column 4 of 9 is old
                    // column 2 of 5, so in row 1 k is 1 * 5 + 2 = 7.
                    const int k = rowsChange ? (r / 2) * 5 + c : r * 5 + c / 2;
                    QVERIFY2((got - before[k]).length() < 1e-4f,
                             qPrintable(QStringLiteral("%1,%2: %3 %4").arg(r).arg(c).arg(got.x()).arg(got.y())));
                }
                // Every new node is shown on the old curve through it: exactly
                // across the curve, within a lattice step along it.
                const float px = model.columnPositions()[c], py = model.rowPositions()[r];
                // The curve runs along the axis whose count changed and is picked by the index
                // that did not; the position along it, cut to a whole pixel, selects the point.
                const QVector3D cp = rowsChange ? model.columnCurves()[c][int(py)] : model.rowCurves()[r][int(px)];
                const QVector3D shown = model.nodePositionAt(r, c);
                const float across = rowsChange ? shown.x() - cp.x() : shown.y() - cp.y();
                const float along = rowsChange ? shown.y() - cp.y() : shown.x() - cp.x();
                QVERIFY2(std::fabs(across) < 1e-2f && std::fabs(along) < 16.0f,
                         qPrintable(QStringLiteral("%1,%2: %3 %4").arg(r).arg(c).arg(across).arg(along)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestMeshGrid)
#include "tst_meshgrid.moc"
