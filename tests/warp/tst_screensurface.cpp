/*
 * Checks how a screen surface is built from a mesh grid, in view coordinates where x runs from -1
 * to 1 and y points up. rebuild turns the grid's corrections into control vertices, lays row and
 * column lines through them and fills the surface nodes and draw vertices. updateControlGrid,
 * buildLines and rebuildNodes do this in steps and in that order, so a test can change a control
 * vertex in between. Type 1 bends the lines as splines, while type 0 keeps them straight and in
 * the plane z = 1.
 */
#include "warp/ScreenSurface.h"
#include "warp/mesh/MeshGrid.h"

#include "SplineReference.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Looks at nodes and draw vertices, since a bad value could turn up in either. Node counts are
// intervals, hence the inclusive bounds, and surfaceNode takes the column first although the loops
// go by row.
bool allFinite(const ScreenSurface &s)
{
    for (int i = 0; i <= s.nodeRows(); ++i)
        for (int j = 0; j <= s.nodeCols(); ++j) {
            const QVector3D p = s.surfaceNode(j, i);
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z()))
                return false;
        }
    for (const SurfaceVertex &v : s.drawVertices())
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return false;
    return true;
}

// Returns the largest distance, depth included, between a surface node and its flat counterpart. A
// NaN distance does not show here, because qMax keeps the old value when the comparison is false;
// allFinite covers that case.
float maxDistanceToFlat(const ScreenSurface &s)
{
    float worst = 0.0f;
    for (int i = 0; i <= s.nodeRows(); ++i)
        for (int j = 0; j <= s.nodeCols(); ++j)
            worst = qMax(worst, (s.surfaceNode(j, i) - s.flatNode(j, i)).length());
    return worst;
}

// Dereferences the cell so that QCOMPARE compares the four indices and not pointers.
QVector<int> quad(const ScreenSurface::CellQuad &q) { return *q; }

} // namespace

class TestScreenSurface : public QObject
{
    Q_OBJECT

private slots:
    void newSurfaceHasItsOwnNodeCounts()
    {
        MeshGrid grid(3, 3);
        ScreenSurface a(0, 1920, 1200, &grid);
        // 1920 / 16 = 120 and 1200 / 16 = 75 intervals. The view is 2 wide, so its height is 2 /
        // 1.6 = 1.25, centred on 0 and starting at -0.625.
        QCOMPARE(a.nodeCols(), 120);
        QCOMPARE(a.nodeRows(), 75);
        QCOMPARE(a.aspect(), 1.6f);
        QCOMPARE(a.viewLeft(), -1.0);
        QVERIFY(std::fabs(a.viewBottom() + 0.625) < 1e-6);
        QVERIFY(std::fabs(a.viewBottom() + a.viewHeight() - 0.625) < 1e-6);

        // A second editor's panel must not change the first one's node grid.
        ScreenSurface b(0, 1920, 1200, &grid);
        b.setScreenDimension(3840, 2160, 32);
        QCOMPARE(b.nodeCols(), 120);
        // 2160 / 32 = 67.5 is cut to 67.
        QCOMPARE(b.nodeRows(), 67);
        b.setScreenDimension(1280, 800, 16);
        // Asked after b has changed size twice; counts held in common by the two objects would
        // show here.
        QCOMPARE(a.nodeCols(), 120);
        QCOMPARE(a.nodeRows(), 75);
        a.rebuild(3, 3);
        // Four vertices for each node cell: 120 * 75 * 4 = 36000.
        QCOMPARE(a.drawVertices().size(), 36000);
        QCOMPARE(a.gridRowNodes().last(), 75);
    }

    void controlLinesSitOnNodes_data()
    {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QVector<int>>("colNodes");
        QTest::addColumn<QVector<int>>("rowNodes");
        // Control lines snap to whole nodes: the middle of 75 is 37.5, which becomes 38. The outer
        // lines stay at 0 and at the last node.
        QTest::newRow("3x3") << 3 << 3 << QVector<int>{0, 60, 120} << QVector<int>{0, 38, 75};
        QTest::newRow("2x2") << 2 << 2 << QVector<int>{0, 120} << QVector<int>{0, 75};
        QTest::newRow("5x4") << 5 << 4 << QVector<int>{0, 30, 60, 90, 120} << QVector<int>{0, 25, 50, 75};
    }

    void controlLinesSitOnNodes()
    {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QVector<int>, colNodes);
        QFETCH(QVector<int>, rowNodes);
        MeshGrid grid(cols, rows);
        ScreenSurface s(0, 1920, 1200, &grid);
        s.rebuild(cols, rows);
        QCOMPARE(s.gridColNodes(), colNodes);
        QCOMPARE(s.gridRowNodes(), rowNodes);
        // The flat vertices lie on those nodes, with texture coordinates to match.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const SurfaceVertex &v = s.flatVertices()[r * cols + c];
                const QVector3D n = s.flatNode(colNodes[c], rowNodes[r]);
                QVERIFY(std::fabs(v.x - n.x()) < 1e-5f);
                QVERIFY(std::fabs(v.y - n.y()) < 1e-5f);
                QCOMPARE(v.z, 1.0f);
                QVERIFY(std::fabs(v.u - colNodes[c] / 120.0f) < 1e-6f);
                // Texture coordinates follow the snapped node, so the middle row of the 3x3 case
                // has v = 38 / 75, a little over 0.5.
                QVERIFY(std::fabs(v.v - rowNodes[r] / 75.0f) < 1e-6f);
            }
    }

    void cellQuadsAndLinesOfSmallGrids()
    {
        MeshGrid grid(3, 3);
        ScreenSurface s(0, 1920, 1200, &grid);
        s.rebuild(3, 3);
        QCOMPARE(s.cellQuads().size(), 4);
        // Corners go round from the top left by way of the top right. Cells go down one column
        // before the next begins, so the second entry is the cell below the first.
        QCOMPARE(quad(s.cellQuads()[0]), (QVector<int>{0, 1, 4, 3}));
        QCOMPARE(quad(s.cellQuads()[1]), (QVector<int>{3, 4, 7, 6}));
        QCOMPARE(quad(s.cellQuads()[2]), (QVector<int>{1, 2, 5, 4}));
        QCOMPARE(quad(s.cellQuads()[3]), (QVector<int>{4, 5, 8, 7}));
        // Four borders, then the interior row, then the interior column.
        QCOMPARE(s.allLines().size(), 6);
        QCOMPARE(s.allLines()[4], s.rowLines()[1]);
        QCOMPARE(s.allLines()[5], s.columnLines()[1]);
        // A line has one point for each node it crosses, one more than the intervals.
        QCOMPARE(s.rowLines()[0].size(), 121);
        QCOMPARE(s.columnLines()[0].size(), 76);

        // Rebuilding the same object smaller must replace its lists; leftovers of the 3 by 3 pass
        // would show in the sizes. Without interior lines just the borders remain, the two rows
        // before the two columns.
        s.rebuild(2, 2);
        QCOMPARE(s.cellQuads().size(), 1);
        QCOMPARE(quad(s.cellQuads()[0]), (QVector<int>{0, 1, 3, 2}));
        QCOMPARE(s.allLines().size(), 4);
        QCOMPARE(s.rowLines(), (QVector<ScreenSurface::Line>{s.allLines()[0], s.allLines()[1]}));
        QCOMPARE(s.columnLines(), (QVector<ScreenSurface::Line>{s.allLines()[2], s.allLines()[3]}));
    }

    void nodeQuadsRunCounterClockwise()
    {
        MeshGrid grid(3, 3);
        ScreenSurface s(0, 1920, 1200, &grid);
        s.rebuild(3, 3);
        const ScreenSurface::NodeQuad &q = s.nodeQuads().first();
        // top-left, bottom-left, bottom-right, top-right
        QCOMPARE(q[0].u, 0.0f);
        QCOMPARE(q[0].v, 0.0f);
        QCOMPARE(q[1].v, 1.0f / 75);
        QCOMPARE(q[2].u, 1.0f / 120);
        QCOMPARE(q[3].v, 0.0f);
        QVERIFY(q[1].y < q[0].y && q[2].x > q[1].x && q[3].y > q[2].y);
        // Signed area in view coordinates (y up) is positive.
        double area = 0;
        // The shoelace sum is twice the signed area, and % 4 joins the last corner back to the
        // first. An unmoved cell is 1/60 by 1/60, so the sum is about 2 / 3600.
        for (int k = 0; k < 4; ++k)
            area += double(q[k].x) * q[(k + 1) % 4].y - double(q[(k + 1) % 4].x) * q[k].y;
        QVERIFY(area > 0);
    }

    void unmovedMeshGivesTheFlatScreen_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("flat") << 0;
        QTest::newRow("curve") << 1;
        // A type other than 0 and 1 must still build a complete surface.
        QTest::newRow("other value is flat") << 7;
    }

    void unmovedMeshGivesTheFlatScreen()
    {
        QFETCH(int, type);
        MeshGrid grid(5, 4);
        ScreenSurface s(type, 1920, 1200, &grid);
        s.rebuild(5, 4);
        for (int k = 0; k < s.controlVertices().size(); ++k) {
            QCOMPARE(s.controlVertices()[k].x, s.flatVertices()[k].x);
            QCOMPARE(s.controlVertices()[k].y, s.flatVertices()[k].y);
        }
        QVERIFY(maxDistanceToFlat(s) < 1e-5f);
        QCOMPARE(s.drawVertices().size(), 36000);
    }

    void offsetsMoveControlVerticesUnlessLocked()
    {
        MeshGrid grid(3, 3);
        grid.corrections()[4] = QVector2D(0.1f, 0.05f); // centre node, right and down
        ScreenSurface s(0, 1920, 1200, &grid);
        s.rebuild(3, 3);
        const SurfaceVertex &v = s.controlVertices()[4];
        // Corrections are fractions of the screen and the view is 2 by 1.25, so 0.1 becomes 0.2 to
        // the right. 0.05 becomes 0.0625 down, subtracted because y points up.
        QVERIFY(std::fabs(v.x - (s.flatVertices()[4].x + 0.2f)) < 1e-6f);
        QVERIFY(std::fabs(v.y - (s.flatVertices()[4].y - 1.25f * 0.05f)) < 1e-6f);
        // The surface node of that control vertex follows it, and so does the
        // middle of the cell left of it.
        const QVector3D n = s.surfaceNode(60, 38);
        QVERIFY(std::fabs(n.x() - v.x) < 1e-5f && std::fabs(n.y() - v.y) < 1e-5f);
        QVERIFY(s.surfaceNode(30, 38).x() > s.flatNode(30, 38).x() + 0.05f);
        QVERIFY(maxDistanceToFlat(s) > 0.1f);

        // After locking, a rebuild leaves the corrections out of the control vertices. The grid
        // still holds them, so they return once the lock is off and the control vertices are
        // worked out again.
        s.setLocked(true);
        s.rebuild(3, 3);
        QVERIFY(maxDistanceToFlat(s) < 1e-5f);
        s.setLocked(false);
        // The control vertices come first because the lines run through them, and the nodes are
        // filled after the lines.
        s.updateControlGrid(3, 3);
        s.buildLines();
        s.rebuildNodes();
        QVERIFY(maxDistanceToFlat(s) > 0.1f);
    }

    void flatScreenStaysInItsPlane()
    {
        MeshGrid grid(4, 4);
        grid.corrections()[5] = QVector2D(0.03f, -0.02f);
        ScreenSurface s(1, 1920, 1080, &grid);
        s.rebuild(4, 4);
        // Entry 5 of a 4 by 4 grid is row 1, column 1. The changed vertex reaches the surface
        // through buildLines and rebuildNodes; updateControlGrid is not called, as it works from
        // the grid, whose corrections have no depth.
        SurfaceVertex v = s.controlVertex(5);
        v.z = 1.25f;
        s.setControlVertex(5, v);
        s.buildLines();
        s.rebuildNodes();
        QVERIFY(std::fabs(s.surfaceNode(s.gridColNodes()[1], s.gridRowNodes()[1]).z() - 1.25f) < 1e-5f);

        // The same object is switched to flat. The depth given to the vertex must then no longer
        // reach a node or a draw vertex.
        s.setScreenType(0);
        s.buildLines();
        s.rebuildNodes();
        for (int i = 0; i <= s.nodeRows(); ++i)
            for (int j = 0; j <= s.nodeCols(); ++j)
                QCOMPARE(s.surfaceNode(j, i).z(), 1.0f);
        for (const SurfaceVertex &d : s.drawVertices())
            QCOMPARE(d.z, 1.0f);
    }

    void curvedScreenBendsThroughARaisedVertex()
    {
        MeshGrid grid(5, 5);
        ScreenSurface s(1, 1920, 1200, &grid);
        s.rebuild(5, 5);
        const int centre = 2 * 5 + 2;
        SurfaceVertex v = s.controlVertex(centre);
        v.z = 1.5f;
        s.setControlVertex(centre, v);
        s.buildLines();
        s.rebuildNodes();
        const int j0 = s.gridColNodes()[2], i0 = s.gridRowNodes()[2];
        QVERIFY(std::fabs(s.surfaceNode(j0, i0).z() - 1.5f) < 1e-5f);

        // The row line is the natural spline of z over the column knots.
        std::vector<double> knots, zs;
        // The knots are the flat x positions, -1 to 1 in steps of 0.5, and the depths are 1, 1,
        // 1.5, 1, 1.
        for (int c = 0; c < 5; ++c) {
            knots.push_back(s.flatVertices()[c].x);
            zs.push_back(s.controlVertices()[2 * 5 + c].z);
        }
        const ScreenSurface::Line &row = s.rowLines()[2];
        // Steps of 7 give 18 samples, 0 to 119. Apart from node 0 none falls on a knot, so the
        // bend between the vertices is what gets compared.
        for (int j = 0; j <= s.nodeCols(); j += 7) {
            const double ref = denseNaturalSpline(knots, zs, row[j].x());
            QVERIFY2(std::fabs(row[j].z() - ref) < 1e-4, qPrintable(QString("node %1").arg(j)));
        }
        // The spline overshoots past the neighbouring knots, and the cells
        // around the raised vertex follow it.
        QVERIFY(s.surfaceNode(j0 + 5, i0).z() > 1.0f);
        QVERIFY(s.surfaceNode(j0, i0 + 5).z() > 1.0f);
        QVERIFY(s.surfaceNode(j0 - 5, i0 - 5).z() > 1.0f);
        QVERIFY(std::fabs(s.surfaceNode(0, 0).z() - 1.0f) < 1e-6f);
        QVERIFY(allFinite(s));
    }

    void flatRowIsAPolylineThroughItsVertices()
    {
        MeshGrid grid(3, 3);
        grid.corrections()[1] = QVector2D(0.0f, 0.1f); // top middle node down
        ScreenSurface s(0, 1920, 1200, &grid);
        s.rebuild(3, 3);
        const ScreenSurface::Line &top = s.rowLines()[0];
        const float yTop = s.flatVertices()[0].y;
        const float yMid = s.controlVertices()[1].y;
        QVERIFY(std::fabs(top[60].y() - yMid) < 1e-5f);
        // Halfway along a segment the height must be the plain mean. A natural spline through the
        // same three vertices would already be 0.6875 of the way down, so this tells the two
        // apart.
        QVERIFY(std::fabs(top[30].y() - (yTop + yMid) / 2) < 1e-5f);
        QVERIFY(std::fabs(top[90].y() - (yTop + yMid) / 2) < 1e-5f);
        QVERIFY(std::fabs(top[120].x() - 1.0f) < 1e-5f);
    }

    void degenerateSegmentsAndCellsStayFinite_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::newRow("flat, stacked nodes") << 0 << 1920 << 1200 << 3 << 3;
        QTest::newRow("curve, stacked nodes") << 1 << 1920 << 1200 << 3 << 3;
        // At 16 pixels a step this panel has 4 by 3 intervals, so 33 control lines in each
        // direction must share nodes and leave cells without width.
        QTest::newRow("flat, more lines than nodes") << 0 << 64 << 48 << 33 << 33;
        QTest::newRow("curve, more lines than nodes") << 1 << 64 << 48 << 33 << 33;
    }

    void degenerateSegmentsAndCellsStayFinite()
    {
        QFETCH(int, type);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, cols);
        QFETCH(int, rows);
        MeshGrid grid(cols, rows);
        // Move node (0, 1) onto the x of node (0, 0) and node (1, 0) onto the
        // y of node (0, 0): a row segment and a column segment of zero length
        // in their own direction, and a cell with two coinciding corners.
        grid.corrections()[1] = QVector2D(-1.0f / (cols - 1), 0.0f);
        // Entry cols is the first node of row 1. A shift of 1 / (rows - 1) is one whole cell,
        // which puts it level with the row above.
        grid.corrections()[cols] = QVector2D(0.0f, -1.0f / (rows - 1));
        ScreenSurface s(type, width, height, &grid);
        s.rebuild(cols, rows);
        QVERIFY(allFinite(s));
        // The lines are checked on their own because allFinite does not look at them.
        for (const ScreenSurface::Line &l : s.allLines())
            for (const QVector3D &p : l)
                QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z()));
    }
};

QTEST_GUILESS_MAIN(TestScreenSurface)
#include "tst_screensurface.moc"
