// The warp overlay: node counts, strokes and identity planes for a panel,
// its fit into the view, and the mapping of panel points through the warp.

#include <QGraphicsScene>
#include <QtTest>

#include <cmath>

#include "maskscene/PathStroke.h"
#include "maskwarp/WarpMesh.h"
#include "warp/mesh/MeshModel.h"

namespace {
// The tolerance is inclusive and applies to each axis alone, so the accepted area is a square
// around b, not a circle.
bool near(const QPointF &a, const QPointF &b, double tolerance)
{
    return std::fabs(a.x() - b.x()) <= tolerance && std::fabs(a.y() - b.y()) <= tolerance;
}

int visibleCount(const QVector<PathStroke *> &strokes)
{
    int n = 0;
    for (const PathStroke *s : strokes)
        n += s->isVisible() ? 1 : 0;
    return n;
}
} // namespace

// Qt Test runs each private slot as a test of its own, except that identityMapping_data feeds
// identityMapping, which runs once per row. Every test builds its own layer and mesh, so no state
// passes between them.
class TestWarpMesh : public QObject
{
    Q_OBJECT
private slots:
    void defaultPanel();
    void fitIntoTheView();
    void identityMapping_data();
    void identityMapping();
    void sizeChangesRebuildTheNodes();
    void correctionsMoveTheGrid();
    void curveStrokesFollowTheModel();
};

void TestWarpMesh::defaultPanel()
{
    QGraphicsScene scene;
    WarpGraphicsItemLayer layer;
    scene.addItem(&layer);
    // The mesh is declared after the layer it points to, so it is destroyed first and the layer
    // outlives it.
    WarpMesh mesh(&layer, QSize(1920, 1200));
    mesh.create(1920, 1200, 0);
    // Cells are 16 pixels here: 1920 / 16 = 120 columns and 1200 / 16 = 75 rows. Every fifth row
    // and every twelfth column gets a stroke, plus the closing one: 75 / 5 + 1 = 16 and 120 / 12 +
    // 1 = 11.
    QCOMPARE(mesh.nodeColumns(), 120);
    QCOMPARE(mesh.nodeRows(), 75);
    QCOMPARE(mesh.rowStrokes().size(), 16);
    QCOMPARE(mesh.columnStrokes().size(), 11);
    QCOMPARE(mesh.curveStrokes().size(), 38);
    QCOMPARE(mesh.identityNode(7, 3), QPointF(112, 48));
    // Node indexes run up to and including the cell counts, so (120, 75) is the panel's far
    // corner.
    QCOMPARE(mesh.warpedNode(120, 75), QPointF(1920, 1200));
    QCOMPARE(layer.boundingRect(), QRectF(0, 0, 0, 0));
    // addItem() gave the scene ownership of a layer that lives on the stack; this takes it back.
    scene.removeItem(&layer);
}

void TestWarpMesh::fitIntoTheView()
{
    WarpGraphicsItemLayer layer;
    WarpMesh mesh(&layer, QSize(1920, 1200));
    mesh.create(1920, 1200, 0);
    mesh.setViewRect(QRectF(0, 0, 800, 600));
    // The width limits the fit: 800 less 75 on both sides leaves 650. The panel is then 406.25
    // high, and (600 - 406.25) / 2 = 96.875 is cut to the offset 96.
    QVERIFY(std::fabs(mesh.fit().scaleX - 650.0 / 1920) < 1e-9);
    QCOMPARE(mesh.fit().offsetX, 75);
    QCOMPARE(mesh.fit().offsetY, 96);
    // The first row stroke runs along the panel's top in view coordinates.
    const QRectF top = mesh.rowStrokes().first()->path().boundingRect();
    QVERIFY(near(top.topLeft(), QPointF(75, 96), 1e-6));
    QVERIFY(std::fabs(top.width() - 650) < 1e-6);
    // Full screen takes effect at the next view rectangle.
    mesh.setFullScreen(true);
    QCOMPARE(mesh.fit().offsetX, 75);
    mesh.setViewRect(QRectF(0, 0, 800, 600));
    // Without margins the panel is 800 x 500, which leaves 50 above and below.
    QVERIFY(std::fabs(mesh.fit().scaleX - 800.0 / 1920) < 1e-9);
    QCOMPARE(mesh.fit().offsetX, 0);
    QCOMPARE(mesh.fit().offsetY, 50);
    // A rectangle with no room keeps the last fit.
    mesh.setFullScreen(false);
    // The side margins alone need 150 of the 100 available, so the 50 checked next is still the
    // full screen offset.
    mesh.setViewRect(QRectF(0, 0, 100, 90));
    QCOMPARE(mesh.fit().offsetY, 50);
}

void TestWarpMesh::identityMapping_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<bool>("built");
    QTest::addColumn<QPointF>("point");
    QTest::newRow("never built") << QSize(1920, 1200) << false << QPointF(100, 50);
    QTest::newRow("built identity") << QSize(1920, 1200) << true << QPointF(100, 50);
    // 1080 / 16 is 67.5, so there are 67 rows. Rows of exactly 16 pixels would end at 1072, short
    // of this point.
    QTest::newRow("1080 high, last rows") << QSize(1920, 1080) << true << QPointF(1000, 1075);
    // 67 equal rows over 1080 pixels put the ninth node line at 145.07, just past this y.
    QTest::newRow("1080 high, cell edge") << QSize(1920, 1080) << true << QPointF(17.5, 145.05);
    QTest::newRow("3840 x 2160 far corner") << QSize(3840, 2160) << true << QPointF(3830.25, 2150.5);
    QTest::newRow("on the last pixel") << QSize(3840, 2160) << false << QPointF(3839, 2159);
}

void TestWarpMesh::identityMapping()
{
    QFETCH(QSize, panel);
    QFETCH(bool, built);
    QFETCH(QPointF, point);
    WarpGraphicsItemLayer layer;
    WarpMesh mesh(&layer, panel);
    mesh.create(panel.width(), panel.height(), 0);
    // Both paths must give the identity: a mesh that was only created, and one whose nodes were
    // built.
    if (built)
        mesh.build();
    QVERIFY2(near(mesh.mapPoint(point), point, 1e-3),
             qPrintable(QStringLiteral("%1,%2").arg(mesh.mapPoint(point).x()).arg(mesh.mapPoint(point).y())));
}

void TestWarpMesh::sizeChangesRebuildTheNodes()
{
    WarpGraphicsItemLayer layer;
    WarpMesh mesh(&layer, QSize(1920, 1200));
    mesh.create(1920, 1200, 0);
    mesh.setScreenDimension(QSize(3840, 2160));
    QCOMPARE(mesh.nodeColumns(), 240);
    QCOMPARE(mesh.nodeRows(), 135);
    QCOMPARE(mesh.rowStrokes().size(), 135 / 5 + 1);
    QCOMPARE(mesh.columnStrokes().size(), 240 / 12 + 1);
    QVERIFY(near(mesh.mapPoint(QPointF(3000, 2000)), QPointF(3000, 2000), 1e-3));
    // Warp parameters of another size re-lay the nodes too.
    mesh.setWarpParm(0, 1920, 1080, 3, 3, {});
    QCOMPARE(mesh.nodeRows(), 67);
    QVERIFY(near(mesh.mapPoint(QPointF(960, 1070)), QPointF(960, 1070), 1e-3));
}

void TestWarpMesh::correctionsMoveTheGrid()
{
    WarpGraphicsItemLayer layer;
    WarpMesh mesh(&layer, QSize(1920, 1200));
    mesh.create(1920, 1200, 0);
    // Centre node of a 3 x 3 grid moved by 1 % of the width.
    mesh.setWarpParm(0, 1920, 1200, 3, 3, {QVector4D(1, 1, 0.01f, 0.0f)});
    const QPointF centre = mesh.mapPoint(QPointF(960, 600));
    // The shift is a fraction of the panel width: 0.01 * 1920 = 19.2, so 960 becomes 979.2.
    QVERIFY2(near(centre, QPointF(979.2, 600), 0.5), qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    // Corners stay; halfway to a corner moves about half as far.
    QVERIFY(near(mesh.mapPoint(QPointF(0, 0)), QPointF(0, 0), 1e-3));
    const QPointF half = mesh.mapPoint(QPointF(480, 600));
    // This point is midway between the left edge and the centre. A linear share would be 9.6
    // pixels; the bounds leave room for other interpolation.
    QVERIFY(half.x() > 480 + 5 && half.x() < 480 + 15);
    // The default warp drops the corrections again.
    mesh.resetWarpParm();
    QVERIFY(near(mesh.mapPoint(QPointF(960, 600)), QPointF(960, 600), 1e-3));
}

void TestWarpMesh::curveStrokesFollowTheModel()
{
    WarpGraphicsItemLayer layer;
    WarpMesh mesh(&layer, QSize(1920, 1200));
    mesh.create(1920, 1200, 0);
    mesh.setWarpParm(0, 1920, 1200, 3, 3, {});
    mesh.redraw();
    const int curves = mesh.model()->allCurves().size();
    // The upper bound also matters below, where curves serves as the index of the first unused
    // stroke.
    QVERIFY(curves > 0 && curves < 38);
    QCOMPARE(visibleCount(mesh.curveStrokes()), curves);
    QVERIFY(!mesh.curveStrokes()[curves]->isVisible());
    // A grid with more curves than strokes gets more strokes, not fewer curves.
    mesh.setWarpParm(0, 1920, 1200, 33, 33, {});
    mesh.redraw();
    QCOMPARE(visibleCount(mesh.curveStrokes()), mesh.model()->allCurves().size());
    QVERIFY(mesh.model()->allCurves().size() > 38);
}

// Q_OBJECT is used in a source file here, so the generated moc code has to be included after the
// class.
QTEST_MAIN(TestWarpMesh)
#include "tst_warpmesh.moc"
