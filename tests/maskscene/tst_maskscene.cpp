// The mask scene in an offscreen view: fit and default mask on each panel
// size, what a press grabs and in which order, drags, the rubber band, keys,
// the bitmap overlay, panel size changes and the bitmap list operations.

#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QtTest>

#include "MaskSceneTestSupport.h"
#include "maskscene/CustomGraphicsToolButton.h"
#include "maskscene/PathStroke.h"
#include "maskwarp/WarpMesh.h"
#include "widgets/ThemeColors.h"
#include "../support/LookChecks.h"

namespace {
// Gives the selected control points as (side, index) pairs, sorted by side and then by index, so
// that a test can compare them whatever order they were picked in. Left sorts before Top. The edge
// of an entry is followed without a null check.
QList<QPair<int, int>> selectedPoints(const MaskScene *scene)
{
    QList<QPair<int, int>> out;
    for (const MaskScene::PointRef &ref : scene->pointSelection())
        out << qMakePair(int(ref.edge->side()), ref.index);
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

// Apart from outlineBeforeTheSceneIsShown, the tests build a SceneFixture of their own, so no
// mask, selection or undo history passes from one to the next. The fixture's at() turns panel
// pixels into a scene position for its mouse events. Expected values are mostly panel pixels, so a
// scene distance has to be divided by the fit's scale and rounded before it can be compared.
class TestMaskScene : public QObject
{
    Q_OBJECT
private slots:
    void fitAndDefaultMask_data();
    void fitAndDefaultMask();
    void outlineBeforeTheSceneIsShown();
    void pressPriority_data();
    void pressPriority();
    void tangentHandleIsGrabbedBeforeItsPoint();
    void lockedSideHasNoCrossPoint();
    void pointsStopAtTheBorder();
    void rubberBandEitherDirection();
    void arrowStepsAtHalfScale();
    void markerClickAndControlClick();
    void everyReleaseSaves();
    void bitmapOverlayFollowsBitmapsOnly();
    void panelResolutionShadesAreExact();
    void panelSizeChangeRelaysTheMask();
    void droppedPointsLeaveTheSelection();
    void pasteAndCentre();
    void stackingKeepsPictureAndPlace();
    void addPointRefusedWhenFull();
    void themesAndButtons();
    void cellLooksInTheme_data();
    void cellLooksInTheme();
    void hoverFeedback();
};

void TestMaskScene::fitAndDefaultMask_data()
{
    QTest::addColumn<QSize>("panel");
    // In all three rows the width limits the fit. Inside the margins the 1000 x 700 view has 850 x
    // 600 left, and 850 / 1920 = 0.443 is below both 600 / 1080 = 0.556 and 600 / 1200 = 0.5. The
    // third row halves the scale of the first.
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1920x1200") << QSize(1920, 1200);
    QTest::newRow("3840x2160") << QSize(3840, 2160);
}

void TestMaskScene::fitAndDefaultMask()
{
    QFETCH(QSize, panel);
    SceneFixture f(panel);
    MaskScene *scene = f.scene;
    QVERIFY(scene->isReady());
    // The result is dereferenced at once, so the size given here must leave room inside the
    // margins of 75 at the left and right and 50 at the top and bottom.
    const PanelFit expected = *fitPanel(QSizeF(1000, 700), panel, 75, 50);
    QCOMPARE(scene->fit().scaleX, expected.scaleX);
    QCOMPARE(scene->fit().offsetY, expected.offsetY);
    // Points address pixels, so the last column and row are one less than the size: 1919 and 1079
    // on a 1920 x 1080 panel.
    const int r = panel.width() - 1, b = panel.height() - 1;
    QCOMPARE(scene->edge(Masking::Right)->startPoint(), QPoint(r, 0));
    QCOMPARE(scene->edge(Masking::Bottom)->endPoint(), QPoint(r, b));
    // The default mask masks nothing: the outline is the panel's border.
    MaskOutline outline;
    scene->updateCrossPoints();
    scene->buildOutline(outline);
    // Each side adds its own start and end, clockwise from the top, so every corner appears twice
    // and four straight sides give eight points.
    QCOMPARE(outline.polygon(), QPolygon(QVector<QPoint>{QPoint(0, 0), QPoint(r, 0), QPoint(r, 0), QPoint(r, b),
                                                         QPoint(r, b), QPoint(0, b), QPoint(0, b), QPoint(0, 0)}));
    // Scene and panel agree both ways.
    QCOMPARE(scene->sceneToPanel(f.at(r, b)), QPoint(r, b));
    // A view too small for the margins keeps the last fit.
    scene->updateViewRect(QRectF(0, 0, 120, 80));
    // The margins alone need 150 x 100, so a 120 x 80 view would leave -30 x -20 for the panel.
    QCOMPARE(scene->fit().scaleX, expected.scaleX);
    // A view rectangle left of the origin is ignored.
    scene->updateViewRect(QRectF(-50, 0, 20, 700));
    QCOMPARE(scene->fit().offsetY, expected.offsetY);
}

void TestMaskScene::outlineBeforeTheSceneIsShown()
{
    // A view's mask is rendered and sent also when its scene never had a
    // view rectangle (a page not shown yet).
    RecordingHost host;
    MaskScene scene(&host);
    scene.initItems();
    QVERIFY(!scene.isReady());
    // The top edge takes only the y from these calls, since its markers stay on the left and right
    // borders: setEnd(0, 100) puts the end marker at (1919, 100). The left edge likewise takes
    // only the x.
    scene.edge(Masking::Top)->setStart(0, 100);
    scene.edge(Masking::Top)->setEnd(0, 100);
    scene.edge(Masking::Left)->setStart(40, 0);
    scene.edge(Masking::Left)->setEnd(40, 0);
    MaskOutline outline;
    scene.buildOutline(outline);
    QCOMPARE(outline.polygon().first(), QPoint(40, 100));
    QCOMPARE(outline.polygon().last(), QPoint(40, 100));
    // The top's last point is its corner with the untouched right edge, found through sideRange
    // because its index depends on how many points the top adds.
    QCOMPARE(outline.polygon()[outline.sideRange(Masking::Top).second], QPoint(1919, 100));
}

namespace {
// Names for the places to press. pressPriority turns them into scene positions only after its
// items are laid out, because these depend on the fit and on where the buttons and the bitmap
// ended up.
enum Target {
    CornerMarkers,
    TopStartOnCrossPoint,
    CrossPointBesideMarker,
    ControlPoint,
    StrokeAway,
    BitmapBody,
    BitmapCorner,
    EmptyArea,
    ViewWarpButton,
    AlignWarpButton
};
}

void TestMaskScene::pressPriority_data()
{
    // The target travels as an int, and the rows cast to it, because the type of a value streamed
    // into a row must be exactly that of its column.
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("editPoints");
    QTest::addColumn<bool>("viewWarp");
    QTest::addColumn<int>("code");
    QTest::newRow("corner: left start marker above the top's") << int(CornerMarkers) << true << false << 3;
    // The marker at (0, 300) lies inside the cross point's square, so both could answer here. The
    // marker has to win, or it could no longer be moved alone.
    QTest::newRow("marker inside the cross point's square") << int(TopStartOnCrossPoint) << true << false << 14;
    QTest::newRow("cross point beside the marker") << int(CrossPointBesideMarker) << true << false << 52;
    QTest::newRow("control point with Edit points") << int(ControlPoint) << true << false << 16;
    // The same spot as the row before. With Edit points off the point is passed over and the press
    // falls through to the stroke running through it.
    QTest::newRow("control point without: its stroke") << int(ControlPoint) << false << false << 18;
    QTest::newRow("stroke") << int(StrokeAway) << true << false << 18;
    QTest::newRow("bitmap body") << int(BitmapBody) << true << false << 47;
    QTest::newRow("bitmap corner handle") << int(BitmapCorner) << true << false << 49;
    QTest::newRow("empty area") << int(EmptyArea) << true << false << 0;
    QTest::newRow("View Warp") << int(ViewWarpButton) << true << false << 54;
    // The two Align Warp rows press the same spot. The hidden button must not take the press,
    // which then starts a rubber band like one on an empty area.
    QTest::newRow("Align Warp while the warp is hidden") << int(AlignWarpButton) << true << false << 0;
    QTest::newRow("Align Warp while the warp is shown") << int(AlignWarpButton) << true << true << 55;
}

void TestMaskScene::pressPriority()
{
    QFETCH(int, target);
    QFETCH(bool, editPoints);
    QFETCH(bool, viewWarp);
    QFETCH(int, code);
    SceneFixture f;
    MaskScene *scene = f.scene;
    MaskEdge *top = scene->edge(Masking::Top);
    // The layout the targets rely on: the top edge runs from (0, 300) through a control point at
    // (600, 150) to (1919, 300), and a 200 x 100 picture lies at (900, 600).
    top->setStart(0, 300);
    top->setEnd(0, 300);
    QVERIFY(scene->addControlPoint(top, 0, f.at(600, 150)));
    QVERIFY(scene->addBitmapFromPixmap(testPicture(200, 100), 900, 600));
    // Adding a picture selects it. The two bitmap rows therefore also show that an unselected
    // picture can be grabbed, by its body and by its corner handle.
    scene->deselectBitmaps();
    scene->setEditPoints(editPoints);
    if (viewWarp)
        scene->setViewWarp(true);
    scene->redrawMask();

    QPointF p;
    switch (target) {
    case CornerMarkers: p = f.at(0, 0); break;
    case TopStartOnCrossPoint: p = f.at(0, 300); break;
    // Ten scene pixels off in both directions is outside the marker but still inside the square of
    // the cross point.
    case CrossPointBesideMarker: p = f.at(0, 300) + QPointF(10, -10); break;
    case ControlPoint: p = f.at(600, 150); break;
    // The y is that of the straight segment from the control point to the end marker: 150 + 150 *
    // 900 / 1319 = 252.35, so the press goes to (1500, 252).
    case StrokeAway: p = f.at(1500, qRound(150 + 150.0 * (1500 - 600) / (1919 - 600))); break;
    case BitmapBody: p = f.at(1000, 650); break;
    // The handles sit on a frame 10 scene pixels outside the picture, so this is the middle of the
    // top-left one.
    case BitmapCorner: p = scene->bitmaps()[0]->sceneRect().topLeft() - QPointF(10, 10); break;
    case EmptyArea: p = f.at(1500, 800); break;
    case ViewWarpButton: p = scene->viewWarpButton()->scenePos() + QPointF(5, 5); break;
    case AlignWarpButton: p = scene->alignWarpButton()->scenePos() + QPointF(5, 5); break;
    }
    f.press(p);
    QCOMPARE(scene->pressCode(), code);
    // A press that grabs nothing starts the rubber band, and one that grabs something must not, or
    // a drag would move an item and select points at once.
    QCOMPARE(scene->rubberBandActive(), code == 0);
    f.release(p);
    // The release has to drop the grab. A code left over would make later moves drag the item on.
    QCOMPARE(scene->pressCode(), 0);
}

void TestMaskScene::tangentHandleIsGrabbedBeforeItsPoint()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    // The line type is read from the host's settings, so it is set there first and
    // updateTopLineType then brings the edge in line with it.
    f.host.settings.edgeLineType[Masking::Top] = Masking::Bezier;
    scene->updateTopLineType();
    MaskEdge *top = scene->edge(Masking::Top);
    scene->setEditPoints(true);
    QVERIFY(scene->addControlPoint(top, 0, f.at(960, 100)));
    // The click selects the point, and that is what brings up its tangent handles. Before it there
    // is no handle to press.
    f.click(f.at(960, 100));
    QVERIFY(top->tangentHandlesShown());
    // Tangent pair 0 belongs to control point 0. Its ends are panel positions, not offsets from
    // the point, so they can go straight into at().
    const TangentPair before = top->tangents()[0];
    const QPointF handle = f.at(before.x2, before.y2);
    f.press(handle);
    QCOMPARE(scene->pressCode(), 1);
    f.move(handle + QPointF(10, 20));
    f.release(handle + QPointF(10, 20));
    const TangentPair after = top->tangents()[0];
    // Only the grabbed end moves; the opposite one is not mirrored.
    QCOMPARE(after.x1, before.x1);
    // The scene distance becomes panel pixels and is rounded: at a scale of 0.4427, 10 scene
    // pixels give 22.6, so 23, and the 20 downwards give 45.2, so 45.
    QCOMPARE(after.x2, before.x2 + qRound(10 / scene->fit().scaleX));
    QCOMPARE(after.y2, before.y2 + qRound(20 / scene->fit().scaleY));
    QVERIFY(scene->undo(f.host.history));
    QCOMPARE(top->tangents()[0], before);
}

void TestMaskScene::lockedSideHasNoCrossPoint()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    scene->setEditPoints(true);
    scene->redrawMask();
    MaskCrossPoint *cp = nullptr;
    // Ten scene pixels inside the corner, to reach the cross point's square without hitting the
    // start markers that share the corner.
    const QPointF besideCorner = f.at(0, 0) + QPointF(10, 10);
    QVERIFY(scene->crossPointAt(besideCorner, cp));
    QVERIFY(scene->crossPoints()[0]->mark()->isVisible());
    f.host.settings.edgeLocked[Masking::Left] = true;
    scene->updateEdgeLocked(Masking::Left);
    QVERIFY(!scene->crossPointAt(besideCorner, cp));
    QVERIFY(!scene->crossPoints()[0]->mark()->isVisible());
    // Cross points 0 and 2 are the left side's upper and lower corners, so locking the left takes
    // both away. Number 1, top right, joins two unlocked sides and stays.
    QVERIFY(!scene->crossPoints()[2]->mark()->isVisible());
    QVERIFY(scene->crossPoints()[1]->mark()->isVisible());
    f.press(besideCorner);
    QVERIFY(scene->pressCode() != MaskScene::PressCrossPoint);
    f.release(besideCorner);
    // Nor can its stroke be grabbed.
    f.press(f.at(0, 600));
    QCOMPARE(scene->pressCode(), 0);
}

void TestMaskScene::pointsStopAtTheBorder()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    scene->setEditPoints(true);
    MaskEdge *top = scene->edge(Masking::Top);
    QVERIFY(scene->addControlPoint(top, 0, f.at(600, 150)));
    QVERIFY(scene->addControlPoint(top, 1, f.at(1000, 20)));
    f.click(f.at(600, 150));
    // With Control held the click adds to the selection instead of replacing it, so the drag below
    // carries both points.
    f.click(f.at(1000, 20), Qt::ControlModifier);
    QCOMPARE(selectedPoints(scene).size(), 2);
    // Three steps of 5 scene pixels up: 11 panel pixels each at this scale.
    const QPointF from = f.at(600, 150);
    // Rounded for a single step, because the moves are converted one by one: -5 / 0.4427 = -11.3
    // becomes -11.
    const int step = qRound(-5 / scene->fit().scaleY);
    f.press(from);
    for (int i = 1; i <= 3; ++i)
        f.move(from + QPointF(0, -5 * i));
    f.release(from + QPointF(0, -15));
    // The grabbed point makes all three steps, 150 - 33 = 117, although the other one gets stuck
    // on the way.
    QCOMPARE(top->controlPoints()[0], QPoint(600, 150 + 3 * step));
    // The first step takes this point from 20 to 9. The second would put it at -2, so it is
    // refused for this point, which stays at 9 and is not pulled to the border at 0.
    QCOMPARE(top->controlPoints()[1], QPoint(1000, 20 + step));
    // One snapshot for the whole drag, and it takes both points back.
    QCOMPARE(f.host.history.undoCount(), 1);
    QVERIFY(scene->undo(f.host.history));
    // The snapshot holds the state before the first step. Adding the points and clicking them left
    // no snapshots, or the count above would be higher.
    QCOMPARE(top->controlPoints(), QList<QPoint>({QPoint(600, 150), QPoint(1000, 20)}));
}

void TestMaskScene::rubberBandEitherDirection()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    scene->setEditPoints(true);
    QVERIFY(scene->addControlPoint(scene->edge(Masking::Top), 0, f.at(500, 200)));
    QVERIFY(scene->addControlPoint(scene->edge(Masking::Top), 1, f.at(900, 250)));
    QVERIFY(scene->addControlPoint(scene->edge(Masking::Left), 0, f.at(300, 600)));
    // This point, at x = 1700, lies outside the band, which ends at x = 1000. It shows that a band
    // takes only what it encloses.
    QVERIFY(scene->addControlPoint(scene->edge(Masking::Right), 0, f.at(1700, 600)));
    scene->clearSelection();
    // Both corners must lie clear of the strokes, or the press would grab an edge instead of
    // starting a band. At x = 250 the top edge is at y = 100, well above the 150 used here.
    const QPointF a = f.at(250, 150), b = f.at(1000, 700);
    f.drag(a, b);
    QVERIFY(!scene->rubberBandActive());
    const QList<QPair<int, int>> forward = selectedPoints(scene);
    QCOMPARE(forward, (QList<QPair<int, int>>{{Masking::Left, 0}, {Masking::Top, 0}, {Masking::Top, 1}}));
    f.click(f.at(1500, 900)); // a plain press elsewhere clears it
    QVERIFY(selectedPoints(scene).isEmpty());
    // Drawn from bottom right to top left, the band has a negative width and height until it is
    // normalised. The same points must come out.
    f.drag(b, a);
    QCOMPARE(selectedPoints(scene), forward);
    // Without Edit points the band selects nothing.
    scene->setEditPoints(false);
    f.drag(a, b);
    QVERIFY(selectedPoints(scene).isEmpty());
}

void TestMaskScene::arrowStepsAtHalfScale()
{
    // A view of 1110 x 700 leaves 960 x 600 inside the margins, exactly half of 1920 x 1200, so
    // the steps below come out without rounding.
    SceneFixture f(QSize(1920, 1200), QSize(1110, 700));
    MaskScene *scene = f.scene;
    QCOMPARE(scene->fit().scaleX, 0.5);
    MaskEdge *top = scene->edge(Masking::Top);
    top->setStart(0, 100);
    top->setEnd(0, 100);
    scene->selectEdge(top);
    scene->moveSelection(0, 1, false);
    // With a whole edge selected, one arrow step is one scene pixel, which is two panel pixels at
    // this scale: 100 becomes 102.
    QCOMPARE(top->startPoint(), QPoint(0, 102));
    QCOMPARE(f.host.history.undoCount(), 1);
    // A held key still moves the edge, to 104, but joins the snapshot of the first press, so one
    // undo takes the whole run back.
    scene->moveSelection(0, 1, true); // held key: no further snapshot
    QCOMPARE(f.host.history.undoCount(), 1);
    f.click(f.at(0, 104), Qt::ControlModifier);
    QCOMPARE(scene->selectionKind(), int(MaskScene::SelectStart));
    scene->moveSelection(0, 1, false);
    // A single marker moves by one panel pixel whatever the scale, 104 to 105, and the end marker
    // stays at 104.
    QCOMPARE(top->startPoint(), QPoint(0, 105));
    QCOMPARE(top->endPoint(), QPoint(1919, 104));
}

void TestMaskScene::markerClickAndControlClick()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    scene->edge(Masking::Top)->setStart(0, 300);
    scene->redrawMask();
    // Clears what the setup recorded, so the order checked below is that of the click alone.
    f.host.calls.clear();
    f.click(f.at(0, 300));
    const QStringList tune = f.host.calls.filter(QStringLiteral("fineTune"));
    const int selected = tune.indexOf(QStringLiteral("fineTuneSelect"));
    QVERIFY(selected >= 0);
    // A plain click picks the marker and lets it go again, so the host must hear the deselect
    // after the select. With Control held the marker stays selected and the select is the last
    // call.
    QVERIFY(tune.lastIndexOf(QStringLiteral("fineTuneDeSelect")) > selected);
    QCOMPARE(scene->selectionKind(), int(MaskScene::SelectNone));
    f.click(f.at(0, 300), Qt::ControlModifier);
    QCOMPARE(scene->selectionKind(), int(MaskScene::SelectStart));
    QCOMPARE(f.host.calls.last(), QStringLiteral("fineTuneSelect"));
    // A drag of the marker moves it along its border only.
    f.drag(f.at(0, 300), f.at(0, 300) + QPointF(30, 20));
    QCOMPARE(scene->edge(Masking::Top)->startPoint().x(), 0);
    // The 20 scene pixels arrive as four moves of 5, each rounded by itself: 4 * 11 = 44 panel
    // pixels, where one move of 20 would give 45. The 30 sideways are dropped.
    QCOMPARE(scene->edge(Masking::Top)->startPoint().y(), 300 + 4 * qRound(5 / scene->fit().scaleY));
}

void TestMaskScene::everyReleaseSaves()
{
    SceneFixture f;
    const QPointF p = f.at(1500, 800);
    f.click(p);
    f.press(p, Qt::NoModifier, Qt::RightButton);
    f.release(p, Qt::RightButton);
    f.press(p, Qt::NoModifier, Qt::MiddleButton);
    f.release(p, Qt::MiddleButton);
    f.drag(f.at(0, 0), f.at(30, 30));
    // One save for each of the left click, the right click, the middle click and the drag. The
    // moves within the drag add none.
    QCOMPARE(f.host.saves, 4);
}

void TestMaskScene::bitmapOverlayFollowsBitmapsOnly()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    scene->setEditPoints(true);
    QVERIFY(scene->addControlPoint(scene->edge(Masking::Top), 0, f.at(300, 100)));
    // The picture covers x from 800 to 1199 and y from 500 to 699, black up to x = 999 and white
    // from there on. The points sampled below follow from that.
    QVERIFY(scene->addBitmapFromPixmap(testPicture(400, 200), 800, 500));
    QGraphicsPixmapItem *overlay = scene->bitmapOverlay();
    QVERIFY(overlay->isVisible());
    // Shade where the picture is black, see-through where it is white or absent.
    const QImage image = overlay->pixmap().toImage();
    auto alphaAt = [&](int x, int y) {
        // The overlay has a position and pixel size of its own, so the panel pixel goes through
        // the scene into the overlay's coordinates before it is looked up.
        const QPointF local = overlay->mapFromScene(f.at(x, y));
        return qAlpha(image.pixel(int(local.x()), int(local.y())));
    };
    QCOMPARE(alphaAt(850, 600), 255);
    QCOMPARE(alphaAt(1150, 600), 0);
    QCOMPARE(alphaAt(300, 300), 0);
    // Edge edits leave the composed overlay alone; a bitmap move recomposes it.
    const qint64 key = overlay->pixmap().cacheKey();
    f.drag(f.at(300, 100), f.at(350, 160));
    QVERIFY(scene->edge(Masking::Top)->controlPoints()[0] != QPoint(300, 100));
    // A pixmap that is painted again or replaced gets another cache key, so an equal key proves
    // that nothing was recomposed.
    QCOMPARE(overlay->pixmap().cacheKey(), key);
    f.drag(f.at(1000, 600), f.at(900, 600));
    // Only the direction is checked, because the drag's steps are rounded one by one and need not
    // add up to exactly 100.
    QVERIFY(scene->bitmaps()[0]->position().x() < 800);
    QVERIFY(overlay->pixmap().cacheKey() != key);
    scene->setBitmapActive(false);
    QVERIFY(!overlay->isVisible());
}

void TestMaskScene::panelResolutionShadesAreExact()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    // Black at its top-left pixel only, placed at (10, 20); a later bitmap
    // covers what lies below it within its rectangle.
    QImage tiny(2, 2, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    tiny.setPixel(0, 0, qRgb(0, 0, 0));
    QVERIFY(scene->addBitmapFromPixmap(testPicture(40, 10), 0, 15));
    QVERIFY(scene->addBitmapFromPixmap(QPixmap::fromImage(tiny), 10, 20));
    QImage panel(64, 48, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary memory, so it is cleared before its alpha values can mean
    // anything.
    panel.fill(Qt::transparent);
    QPainter painter(&panel);
    // With the identity transform one image pixel is one panel pixel, so a shade that is off by
    // one shows up at once.
    scene->drawBitmapShades(painter, QTransform());
    painter.end();
    QCOMPARE(qAlpha(panel.pixel(10, 20)), 255);
    // The lower bitmap is black here, but the later one is white and replaces it. If the shades
    // were merely added up, this pixel would be masked.
    QCOMPARE(qAlpha(panel.pixel(11, 20)), 0);
    QCOMPARE(qAlpha(panel.pixel(10, 21)), 0);
    QCOMPARE(qAlpha(panel.pixel(11, 21)), 0);
    QCOMPARE(qAlpha(panel.pixel(12, 20)), 255); // the lower bitmap's black half
    QCOMPARE(qAlpha(panel.pixel(25, 20)), 0);   // its white half
    // Invert swaps what a bitmap masks.
    scene->setBitmapInvert(true);
    // Without clearing again, the shade of the first pass would still be at (10, 20), where none
    // is expected now.
    panel.fill(Qt::transparent);
    painter.begin(&panel);
    scene->drawBitmapShades(painter, QTransform());
    painter.end();
    QCOMPARE(qAlpha(panel.pixel(10, 20)), 0);
    QCOMPARE(qAlpha(panel.pixel(11, 21)), 255);
    // This pixel belongs to the lower bitmap, so the inversion covers the whole list and not just
    // the selected picture.
    QCOMPARE(qAlpha(panel.pixel(25, 20)), 255);
}

void TestMaskScene::panelSizeChangeRelaysTheMask()
{
    SceneFixture f(QSize(1920, 1200));
    MaskScene *scene = f.scene;
    MaskEdge *right = scene->edge(Masking::Right);
    right->setStart(1800, 0);
    right->setEnd(1800, 0);
    QVERIFY(scene->addControlPoint(scene->edge(Masking::Bottom), 0, f.at(900, 1150)));
    QVERIFY(scene->addBitmapFromPixmap(testPicture(200, 100), 1700, 1100));
    scene->setPanelSize(QSize(1920, 1080));
    QCOMPARE(scene->panelSize(), QSize(1920, 1080));
    // The right edge keeps its x of 1800, which still fits, while its end marker goes up to the
    // new last row.
    QCOMPARE(right->endPoint(), QPoint(1800, 1079));
    QCOMPARE(scene->edge(Masking::Bottom)->startPoint(), QPoint(0, 1079));
    // The point at y = 1150 would lie below the new panel and stops at its last row, 1079.
    QCOMPARE(scene->edge(Masking::Bottom)->controlPoints()[0], QPoint(900, 1079));
    // The picture keeps its size and is pushed up until it fits: 1080 - 100 = 980.
    QCOMPARE(scene->bitmaps()[0]->geometry(), QRect(1700, 980, 200, 100));
    QCOMPARE(scene->warpMesh()->nodeRows(), 67);
    QCOMPARE(scene->fit().scaleX, fitPanel(QSizeF(1000, 700), QSize(1920, 1080), 75, 50)->scaleX);
    // Undo snapshots stay usable: they carry panel pixels of the scene.
    scene->setPanelSize(QSize(3840, 2160));
    // On the larger panel the bottom edge goes out to the new border, from 1079 to 2159. Left
    // where it was, it would mask half of the panel.
    QCOMPARE(scene->edge(Masking::Bottom)->endPoint(), QPoint(3839, 2159));
    scene->resetMasking();
    QCOMPARE(right->startPoint(), QPoint(3839, 0));
}

void TestMaskScene::droppedPointsLeaveTheSelection()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    scene->setEditPoints(true);
    MaskEdge *top = scene->edge(Masking::Top);
    QVERIFY(scene->addControlPoint(top, 0, f.at(400, 100)));
    QVERIFY(scene->addControlPoint(top, 1, f.at(800, 100)));
    f.click(f.at(800, 100));
    QCOMPARE(selectedPoints(scene), (QList<QPair<int, int>>{{Masking::Top, 1}}));
    QCOMPARE(scene->selectionKind(), int(MaskScene::SelectPoint));
    // The points go and others are loaded: the old entry must not move the new point 1.
    scene->resetTopLine();
    // Two points are loaded so that an index of 1 is valid again. A stale entry would now point at
    // a different point instead of being out of range.
    top->setControlPoints({QPoint(300, 200), QPoint(1200, 200)});
    QVERIFY(selectedPoints(scene).isEmpty());
    scene->moveSelection(0, 10, false);
    QCOMPARE(top->controlPoints(), QList<QPoint>({QPoint(300, 200), QPoint(1200, 200)}));
    // After a turn, too.
    f.click(f.at(1200, 200));
    QCOMPARE(selectedPoints(scene).size(), 1);
    scene->rotateRight();
    QVERIFY(selectedPoints(scene).isEmpty());
    // The turn has carried the top's points to the right side, so that is where a leftover
    // selection would do harm.
    const QList<QPoint> turned = scene->edge(Masking::Right)->controlPoints();
    scene->moveSelection(0, 10, false);
    QCOMPARE(scene->edge(Masking::Right)->controlPoints(), turned);
}

void TestMaskScene::pasteAndCentre()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    QVERIFY(scene->addBitmapFromPixmap(testPicture(100, 50), 300, 300));
    scene->copySelectedBitmap();
    QVERIFY(scene->clipboardValid());
    const QPoint at = f.scene->panelToScene().map(QPoint(1900, 1190));
    scene->pasteBitmap(at.x(), at.y(), -1);
    QCOMPARE(scene->bitmaps().size(), 2);
    // The picture is kept whole on the panel: 1920 - 100 = 1820 and 1200 - 50 = 1150.
    QCOMPARE(scene->bitmaps()[1]->position(), QPoint(1820, 1150));
    QCOMPARE(scene->selectedBitmap(), 1);
    // Left of the panel the paste is kept on it too.
    const QPoint left = f.scene->panelToScene().map(QPoint(-300, 10));
    scene->pasteBitmap(left.x(), left.y(), -1);
    QCOMPARE(scene->bitmaps()[2]->position().x(), 0);

    QVERIFY(scene->addBitmapFromPixmap(testPicture(101, 51), 5, 5));
    f.host.calls.clear();
    scene->bitmapCenter();
    // The odd size leaves halves, which are cut off: (1920 - 101) / 2 = 909.5 gives 909 and (1200
    // - 51) / 2 = 574.5 gives 574.
    QCOMPARE(scene->bitmaps().last()->position(), QPoint(909, 574));
    // The settings must follow the picture and the host must be told, or its fields would show the
    // old place.
    QCOMPARE(f.host.settings.bitmapX, 909);
    QCOMPARE(f.host.settings.bitmapY, 574);
    QCOMPARE(f.host.settings.bitmapW, 101);
    QVERIFY(f.host.calls.contains(QStringLiteral("updateCommonByView")));
    scene->bitmapFullSize();
    // Full size takes the panel's width and height and does not keep the picture's own
    // proportions.
    QCOMPARE(scene->bitmaps().last()->geometry(), QRect(0, 0, 1920, 1200));
    // An unreadable file adds nothing.
    QVERIFY(!scene->importBitmap(QStringLiteral("/nonexistent/picture.png")));
    QCOMPARE(scene->bitmaps().size(), 4);
}

void TestMaskScene::stackingKeepsPictureAndPlace()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    QVERIFY(scene->addBitmapFromPixmap(testPicture(100, 50, Qt::red), 301, 203));
    // A single picture is both top and bottom, so neither move has anything to do and both report
    // false.
    QVERIFY(!scene->bringToTop());
    QVERIFY(!scene->bringToBottom());
    QVERIFY(scene->addBitmapFromPixmap(testPicture(120, 60, Qt::green), 457, 611));
    QVERIFY(scene->addBitmapFromPixmap(testPicture(140, 70, Qt::blue), 999, 777));
    // The picture added last is the selected one, so the blue one is copied. The moves below must
    // not use the clipboard as their swap space; the key compared at the end shows that.
    scene->copySelectedBitmap();
    const qint64 clip = scene->clipboard().cacheKey();
    scene->selectBitmap(0);
    QVERIFY(scene->bringToTop());
    // Index 0 is the lowest picture. The selection goes along with the picture, so the next call
    // moves the same one again.
    QCOMPARE(scene->selectedBitmap(), 1);
    QCOMPARE(scene->bitmaps()[1]->geometry(), QRect(301, 203, 100, 50));
    QVERIFY(scene->bringToTopMost());
    QCOMPARE(scene->bitmaps()[2]->geometry(), QRect(301, 203, 100, 50));
    QVERIFY(!scene->bringToTop());
    QVERIFY(scene->bringToBottomMost());
    QCOMPARE(scene->bitmaps()[0]->geometry(), QRect(301, 203, 100, 50));
    // The other two keep their order when the picture goes to the bottom. The three sizes differ,
    // so a geometry also tells which picture it is.
    QCOMPARE(scene->bitmaps()[1]->geometry(), QRect(457, 611, 120, 60));
    QCOMPARE(scene->bitmaps()[2]->geometry(), QRect(999, 777, 140, 70));
    QCOMPARE(scene->clipboard().cacheKey(), clip);
}

void TestMaskScene::addPointRefusedWhenFull()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    MaskEdge *top = scene->edge(Masking::Top);
    // Fills the edge with points at x = 50 to 1550. 31 is the most an edge takes, so the next one
    // is refused and the count stays.
    for (int i = 0; i < 31; ++i)
        QVERIFY(scene->addControlPoint(top, i, f.at(50 * (i + 1), 100)));
    QVERIFY(!scene->addControlPoint(top, 31, f.at(1800, 100)));
    QCOMPARE(top->controlPointCount(), 31);
    f.host.settings.edgeLineType[Masking::Top] = Masking::Nature;
    scene->updateTopLineType();
    // With the edge full, the curve must still be sampled right up to the end marker.
    QCOMPARE(top->samplePolygon().last(), QPointF(1919, 0));
}

void TestMaskScene::themesAndButtons()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    const struct
    {
        int theme;
        QColor background;
    } themes[] = {{0, QColor(34, 34, 34)}, {1, QColor(0xF2, 0xF2, 0xF2)}, {2, QColor(0xE6, 0xE6, 0xE6)}};
    for (const auto &t : themes) {
        scene->setTheme(t.theme);
        QCOMPARE(scene->backgroundBrush().color(), t.background);
        // A mode without a picture would leave the button blank in that state, so the modes are
        // tried anew after each theme change.
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled})
            QVERIFY(!scene->viewWarpButton()->icon().pixmap(QSize(20, 20), mode).isNull());
    }
    // View Warp on: the overlay shows; off again: it hides and Align Warp resets.
    const QPointF vw = scene->viewWarpButton()->scenePos() + QPointF(5, 5);
    f.click(vw);
    QVERIFY(scene->viewWarp());
    QVERIFY(scene->warpLayer()->isVisible());
    QCOMPARE(scene->viewWarpButton()->state(), 4);
    f.click(vw);
    QVERIFY(!scene->viewWarp());
    QVERIFY(!scene->warpLayer()->isVisible());
    QVERIFY(f.host.calls.contains(QStringLiteral("changeAlignWarp 0")));
    // Full screen hides the buttons; the margins follow at the next fit.
    scene->setFullScreen(true);
    QVERIFY(!scene->viewWarpButton()->isVisible());
    scene->updateViewRect(QRectF(0, 0, 1000, 700));
    // Without side margins the width fills the view: 1000 / 1920 gives a height of 625 of the 700,
    // so only the vertical offset is left.
    QCOMPARE(scene->fit().offsetX, 0);
    // The tool button's painting rules.
    QCOMPARE(scene->viewWarpButton()->boundingRect(), QRectF(0, 0, 24, 24));
    // Setting the state it already has reports no change.
    QVERIFY(!scene->viewWarpButton()->setState(scene->viewWarpButton()->state()));
    QCOMPARE(CustomGraphicsToolButton::backgroundForState(4, 1).color(), QColor(22, 22, 22));
    QCOMPARE(CustomGraphicsToolButton::backgroundForState(4, 0).style(), Qt::NoBrush);
    QCOMPARE(CustomGraphicsToolButton::backgroundForState(3, 1).style(), Qt::NoBrush);
    QCOMPARE(CustomGraphicsToolButton::modeForState(5), QIcon::Disabled);
    // The line-mask invert swaps the panel's and the fill areas' brushes
    // (the dark theme's slate panel; the light ones keep their own through
    // a theme change).
    scene->setTheme(0);
    QCOMPARE(scene->panelItem()->brush().color(), QColor(44, 59, 79));
    f.host.settings.lineInvert = true;
    scene->invertOnChange();
    // Inverting exchanges the two brushes: the panel turns black and the areas the edges mask take
    // the panel's slate.
    QCOMPARE(scene->panelItem()->brush().color(), QColor(Qt::black));
    QCOMPARE(scene->edge(Masking::Top)->fillArea()->brush().color(), QColor(44, 59, 79));
    scene->setTheme(1);
    QCOMPARE(scene->panelItem()->brush().color(), QColor(Qt::black));
    // The new theme's panel colour goes to the fill areas and the panel stays black. A theme
    // change that ignored the inversion would undo the swap.
    QCOMPARE(scene->edge(Masking::Top)->fillArea()->brush().color(), ThemeColors::panelPicture(1));
}

void TestMaskScene::cellLooksInTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("dark") << 0;
    QTest::newRow("light") << 1;
    QTest::newRow("base") << 2;
}

// A mask cell as drawn: around the panel the theme's window colour; on the
// light theme and the light base style a light panel (as the warp views
// show it) from which a mask's black stands out, taking no mask a shade
// darker; the View Warp and Align Warp pictures stand out from what lies
// under them.
void TestMaskScene::cellLooksInTheme()
{
    QFETCH(int, theme);
    SceneFixture f;
    MaskScene *scene = f.scene;
    scene->setTheme(theme);
    scene->redrawMask();
    QImage shot = f.view.grab().toImage();
    const QPoint panelCentre = f.view.mapFromScene(f.at(960, 600));
    QCOMPARE(shot.pixelColor(2, 2), ThemeColors::background(theme));
    const QColor panel = shot.pixelColor(panelCentre);
    // The dark theme is left out, since its panel is dark by design and black cannot reach this
    // contrast on it.
    if (theme != 0) {
        QVERIFY2(LookChecks::contrast(panel, Qt::black) >= 7.0, qPrintable(panel.name()));
        QVERIFY(panel != ThemeColors::background(theme));
    }
    for (CustomGraphicsToolButton *button : {scene->viewWarpButton(), scene->alignWarpButton()}) {
        const QRect r = f.view.mapFromScene(button->sceneBoundingRect()).boundingRect();
        // The ground is read from the button's own corner, so a background painted by the button
        // counts as well as what lies under it.
        const QColor ground = shot.pixelColor(r.topLeft() + QPoint(1, 1));
        double best = 1.0;
        // Looks for the pixel that stands out most, leaving out a rim of two pixels so that a
        // border cannot pass for the picture.
        for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
            for (int x = r.left() + 2; x < r.right() - 1; ++x)
                best = qMax(best, LookChecks::contrast(shot.pixelColor(x, y), ground));
        QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                             .arg(button->toolTip(), ground.name())
                                             .arg(best, 0, 'f', 2)));
    }
    // A panel that takes no mask (its projector is not imaging) is told
    // apart, and a mask still stands out from it.
    scene->setEnabled(false);
    // The earlier image is a copy of what was drawn then, so the view has to be grabbed again.
    shot = f.view.grab().toImage();
    const QColor off = shot.pixelColor(panelCentre);
    QVERIFY(off != panel);
    if (theme != 0)
        QVERIFY2(LookChecks::contrast(off, Qt::black) >= 4.5, qPrintable(off.name()));
}

void TestMaskScene::hoverFeedback()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    MaskEdge *top = scene->edge(Masking::Top);
    top->setStart(0, 200);
    top->setEnd(0, 200);
    QVERIFY(scene->addBitmapFromPixmap(testPicture(300, 200), 800, 600));
    scene->redrawMask();
    // Over a stroke the edge is highlighted; away from it, no longer.
    // (The view passes moves without a button on: the scene tracks the mouse.)
    QVERIFY(f.view.viewport()->hasMouseTracking());
    f.move(f.at(1000, 200), Qt::NoButton);
    // Hovering uses the edge's selected look without a click, which is why it has to go again when
    // the mouse leaves.
    QVERIFY(top->isSelected());
    QCOMPARE(top->stroke()->pen().width(), 2);
    f.move(f.at(1000, 400), Qt::NoButton);
    QVERIFY(!top->isSelected());
    // The selected bitmap's corner gives a resize cursor, its body the cross.
    const QRectF picture = scene->bitmaps()[0]->sceneRect();
    // Adding the picture has selected it, so its handles answer. The offset of 10 leads to the
    // middle of the bottom-right one.
    f.move(picture.bottomRight() + QPointF(10, 10), Qt::NoButton);
    QCOMPARE(f.host.cursor, Qt::SizeFDiagCursor);
    f.move(picture.topRight() + QPointF(10, -10), Qt::NoButton);
    // The cursor follows the diagonal the corner is pulled along, so top right needs the opposite
    // one from bottom right.
    QCOMPARE(f.host.cursor, Qt::SizeBDiagCursor);
    f.move(picture.center(), Qt::NoButton);
    QCOMPARE(f.host.cursor, Qt::CrossCursor);
    f.move(f.at(300, 900), Qt::NoButton);
    QCOMPARE(f.host.cursor, Qt::ArrowCursor);
    // The View Warp button lights up under the mouse.
    f.move(scene->viewWarpButton()->scenePos() + QPointF(5, 5), Qt::NoButton);
    QCOMPARE(scene->viewWarpButton()->state(), 3);
    f.move(f.at(300, 900), Qt::NoButton);
    // The light has to go out once the mouse has left, or the button would keep looking active.
    QCOMPARE(scene->viewWarpButton()->state(), 0);
}

// The tests need the application object that this macro creates. The moc include below must come
// after the class, since a Q_OBJECT class declared in a .cpp file has its generated code compiled
// in there.
QTEST_MAIN(TestMaskScene)
#include "tst_maskscene.moc"
