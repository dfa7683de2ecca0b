// The warp alignment view: the line raster and outline walks it is built on,
// hit tests through a real warp, drags and their undo and redo, the context
// actions a right press enables, and the key steps.
#include "MaskSceneTestSupport.h"

#include "maskscene/MaskMemento.h"
#include "maskscene/MaskOutline.h"
#include "maskwarp/MaskingAlignWarpWidget.h"
#include "maskwarp/WarpMesh.h"
#include "maskwarp/WarpRaster.h"
#include "maskwarp/WarpScene.h"

#include <QAction>
#include <QGraphicsRectItem>
#include <QSignalSpy>
#include <QtTest>

using WarpRaster::IndexedLine;

Q_DECLARE_METATYPE(QVector<QPoint>)

class tst_WarpScene : public QObject
{
    Q_OBJECT

private slots:
    void rasterizeLine_data();
    void rasterizeLine();
    void polylineToLines();
    void insertIndexAt_data();
    void insertIndexAt();
    void arrowSteps();
    void hitTestsFollowTheWarp();
    void dragPointsUndoRedo();
    void dragEdgeAndCrossUndoRedo();
    void addAndDeletePointKeepListsInStep();
    void removingAPointKeepsItsRecordsInStep();
    void rightPressEnablesActions();
    void fullScreenMenuAtTheTop();
    void warpedMaskImageFollowsTheWarp();

private:
    struct Fixture;
};

// A mask scene with a control point on the top edge, and the alignment view
// showing it over a warp whose centre node is moved right by a tenth of the
// panel.
struct tst_WarpScene::Fixture
{
    SceneFixture mask;
    EditHistory history;
    MaskOutline outline;
    MaskingAlignWarpWidget align{nullptr};
    WarpScene *scene = nullptr;

    explicit Fixture(bool withPoint = true)
    {
        MaskingAlignWarpWidget::setEditPointsMode(true);
        if (withPoint)
            mask.scene->edges().at(Masking::Top)->insertControlPoint(QPoint(960, 300), 0);
        mask.scene->buildOutline(outline);
        align.setEditHistory(&history);
        align.setMaskOutline(&outline);
        align.resize(1000, 700);
        align.show();
        scene = align.scene();
        QTRY_VERIFY(scene->isReady());
        align.setMaskEdges(mask.scene->edges());
        align.setCrossPoints(mask.scene->crossPoints());
        QList<QVector4D> corrections{QVector4D(1, 1, 0.1f, 0.0f)};
        align.setWarpParm(ScreenType(0), QSize(1920, 1200), QSize(3, 3), corrections);
    }
    ~Fixture() { MaskingAlignWarpWidget::setEditPointsMode(false); }

    MaskEdge *top() const { return mask.scene->edges().at(Masking::Top); }
    QPoint local(const QPointF &scenePos) const { return align.view()->mapFromScene(scenePos); }
    void send(QEvent::Type type, const QPointF &scenePos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPoint p = local(scenePos);
        QMouseEvent e(type, QPointF(p), align.view()->viewport()->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(align.view()->viewport(), &e);
    }
    void drag(const QPointF &from, const QPointF &to)
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 4; ++i)
            send(QEvent::MouseMove, from + (to - from) * (i / 4.0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void rightPress(const QPointF &scenePos)
    {
        const QPoint p = align.mapFromGlobal(align.view()->viewport()->mapToGlobal(local(scenePos)));
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), align.mapToGlobal(p), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&align, &e);
    }
};

void tst_WarpScene::rasterizeLine_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QVector<QPoint>>("pixels");
    QTest::newRow("single point") << QPoint(4, 7) << QPoint(4, 7) << QVector<QPoint>{{4, 7}};
    QTest::newRow("shallow") << QPoint(0, 0) << QPoint(4, 2)
                             << QVector<QPoint>{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
    QTest::newRow("steep") << QPoint(0, 0) << QPoint(2, 4)
                           << QVector<QPoint>{{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}};
    // Run backwards it still starts at its first end point.
    QTest::newRow("reversed shallow") << QPoint(4, 2) << QPoint(0, 0)
                                      << QVector<QPoint>{{4, 2}, {3, 2}, {2, 1}, {1, 1}, {0, 0}};
    QTest::newRow("falling") << QPoint(0, 3) << QPoint(3, 0) << QVector<QPoint>{{0, 3}, {1, 2}, {2, 1}, {3, 0}};
    QTest::newRow("vertical up") << QPoint(2, 3) << QPoint(2, 0) << QVector<QPoint>{{2, 3}, {2, 2}, {2, 1}, {2, 0}};
}

void tst_WarpScene::rasterizeLine()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QVector<QPoint>, pixels);
    QCOMPARE(WarpRaster::rasterizeLine(from.x(), from.y(), to.x(), to.y()), pixels);
}

void tst_WarpScene::polylineToLines()
{
    const QPolygon points(QVector<QPoint>{{0, 0}, {0, 0}, {5, 0}, {5, 0}, {5, 5}, {0, 5}});
    // Repeats are skipped; each line carries the index of its end point.
    QCOMPARE(WarpRaster::polylineToLines(points, 0, 5),
             (QVector<IndexedLine>{{{0, 0}, {5, 0}, 2}, {{5, 0}, {5, 5}, 4}, {{5, 5}, {0, 5}, 5}}));
    QCOMPARE(WarpRaster::polylineToLines(points, 3, 4), (QVector<IndexedLine>{{{5, 0}, {5, 5}, 4}}));
    // A range beyond the polygon is cut to it; an unset side gives nothing.
    QCOMPARE(WarpRaster::polylineToLines(points, 4, 99), (QVector<IndexedLine>{{{5, 5}, {0, 5}, 5}}));
    QVERIFY(WarpRaster::polylineToLines(points, -1, -1).isEmpty());
    QVERIFY(WarpRaster::polylineToLines(QPolygon(), 0, 3).isEmpty());
}

void tst_WarpScene::insertIndexAt_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("insert");
    // Top and right run with the outline: count the points before p.
    QTest::newRow("top, between") << int(Masking::Top) << QList<int>{10, 20, 30} << 25 << 2;
    QTest::newRow("top, first") << int(Masking::Top) << QList<int>{10, 20} << 5 << 0;
    QTest::newRow("right, after all") << int(Masking::Right) << QList<int>{10, 20} << 40 << 2;
    // Left and bottom run against it: count the points at p or beyond.
    QTest::newRow("left, between") << int(Masking::Left) << QList<int>{30, 20, 10} << 15 << 2;
    QTest::newRow("bottom, equal") << int(Masking::Bottom) << QList<int>{30, 20} << 20 << 2;
    QTest::newRow("bottom, first") << int(Masking::Bottom) << QList<int>{30, 20} << 35 << 0;
    QTest::newRow("no points") << int(Masking::Left) << QList<int>{} << 3 << 0;
}

void tst_WarpScene::insertIndexAt()
{
    QFETCH(int, side);
    QFETCH(QList<int>, indexes);
    QFETCH(int, at);
    QFETCH(int, insert);
    QCOMPARE(WarpRaster::insertIndexAt(side, indexes, at), insert);
}

void tst_WarpScene::arrowSteps()
{
    int repeats = 0;
    QList<int> steps{WarpRaster::arrowStep(&repeats, false)};
    for (int i = 0; i < 55; ++i)
        steps << WarpRaster::arrowStep(&repeats, true);
    // A fresh press, 3 repeats of 1, then 5 up to the 10th, 10 up to the
    // 30th, 20 up to the 49th, 50 from then on.
    QCOMPARE(steps.mid(0, 4), (QList<int>{1, 1, 1, 1}));
    QCOMPARE(steps.at(4), 5);
    QCOMPARE(steps.at(10), 5);
    QCOMPARE(steps.at(11), 10);
    QCOMPARE(steps.at(30), 10);
    QCOMPARE(steps.at(31), 20);
    QCOMPARE(steps.at(49), 20);
    QCOMPARE(steps.at(50), 50);
    QCOMPARE(steps.last(), 50);
    QCOMPARE(WarpRaster::arrowStep(&repeats, false), 1);
    QCOMPARE(repeats, 0);
}

void tst_WarpScene::hitTestsFollowTheWarp()
{
    Fixture f;
    const QPoint point(960, 300);
    const QPointF warped = f.scene->warpMesh()->mapPoint(point);
    // The warp moves the point well to the right.
    QVERIFY2(warped.x() > 960 + 60, qPrintable(QString::number(warped.x())));
    const QPointF there = f.scene->fit().panelToScene().map(warped);
    const QPointF plain = f.scene->fit().panelToScene().map(QPointF(point));
    int edge = -1, index = -1;
    QVERIFY(f.scene->controlPointAt(there, &edge, &index));
    QCOMPARE(edge, int(Masking::Top));
    QCOMPARE(index, 0);
    // Where the point would be without the warp there is nothing of it.
    QVERIFY(!f.scene->controlPointAt(plain, nullptr, nullptr));
    // Its handle is drawn where the warp puts it.
    QCOMPARE(f.scene->handleItem(Masking::Top, 0)->rect().center(), there);
    // The outline of the top side (straight from the point to the top right
    // corner) is hit where it is warped to, with the insertion index after
    // the point for a spot right of it.
    const QPointF rightOfIt = f.scene->sceneOf(QPointF(1440, 150));
    int insert = -1;
    QPointF panelPos;
    QVERIFY(f.scene->edgeAt(rightOfIt, &edge, &insert, &panelPos));
    QCOMPARE(edge, int(Masking::Top));
    QCOMPARE(insert, 1);
    // Within the 4 scene pixels of the hit (about 9 panel pixels here).
    QVERIFY(QLineF(panelPos, QPointF(1440, 150)).length() <= 4 / f.scene->fit().scaleX + 1);
}

void tst_WarpScene::dragPointsUndoRedo()
{
    Fixture f;
    QSignalSpy refresh(&f.align, &MaskingAlignWarpWidget::sigRefreshMaskControls);
    QSignalSpy nodes(&f.align, &MaskingAlignWarpWidget::sigUpdateNodeToProjector);
    const QPointF from = f.scene->sceneOf(QPointF(960, 300));
    const double scale = f.scene->fit().scaleX;
    // 20 scene pixels to the right: 20 / scale panel pixels, warp not inverted.
    f.drag(from, from + QPointF(20, 0));
    const int moved = int(std::floor(5 / scale + 0.5)) * 4; // four moves of 5
    QCOMPARE(f.top()->controlPoints().at(0), QPoint(960 + moved, 300));
    QVERIFY(refresh.count() >= 4);
    QVERIFY(nodes.count() >= 4);
    QCOMPARE(f.history.undoCount(), 1);
    QCOMPARE(f.history.peekUndo()->kind, int(MaskMemento::PointsMoved));
    QVERIFY(f.align.undoAct()->isEnabled());

    f.align.undoAct()->trigger();
    QCOMPARE(f.top()->controlPoints().at(0), QPoint(960, 300));
    QVERIFY(f.align.redoAct()->isEnabled());
    QVERIFY(!f.align.undoAct()->isEnabled());
    f.align.redoAct()->trigger();
    QCOMPARE(f.top()->controlPoints().at(0), QPoint(960 + moved, 300));

    // Arrow keys move the selected point by scene steps.
    QTest::keyClick(&f.align, Qt::Key_Down);
    QCOMPARE(f.top()->controlPoints().at(0).y(), 300 + int(std::floor(1 / f.scene->fit().scaleY + 0.5)));
    QCOMPARE(f.history.undoCount(), 2);
}

void tst_WarpScene::dragEdgeAndCrossUndoRedo()
{
    Fixture f(false);
    MaskEdge *left = f.mask.scene->edges().at(Masking::Left);
    const QPoint leftStart = left->startPoint();
    // The left side's outline, halfway down, dragged right.
    const QPointF on = f.scene->sceneOf(QPointF(leftStart.x(), 600));
    int edge = -1;
    QVERIFY(f.scene->edgeAt(on, &edge, nullptr, nullptr));
    QCOMPARE(edge, int(Masking::Left));
    f.drag(on, on + QPointF(40, 0));
    QVERIFY(left->startPoint().x() > leftStart.x());
    QCOMPARE(f.history.peekUndo()->kind, int(MaskMemento::EdgeMoved));
    f.align.undoAct()->trigger();
    QCOMPARE(left->startPoint(), leftStart);
    f.align.redoAct()->trigger();
    QVERIFY(left->startPoint().x() > leftStart.x());
    f.align.undoAct()->trigger();

    // The bottom-right cross point, dragged up and left.
    MaskCrossPoint *cross = f.mask.scene->crossPoints().at(3);
    QVERIFY(cross->computeIntersection());
    const QPointF before = cross->crossing();
    const QPointF at = f.scene->sceneOf(before);
    f.drag(at, at - QPointF(30, 30));
    QVERIFY(cross->computeIntersection());
    QVERIFY(cross->crossing().x() < before.x() - 10 && cross->crossing().y() < before.y() - 10);
    QCOMPARE(f.history.peekUndo()->kind, int(MaskMemento::CrossPointMoved));
    f.align.undoAct()->trigger();
    QVERIFY(cross->computeIntersection());
    QCOMPARE(cross->crossing(), before);
}

void tst_WarpScene::addAndDeletePointKeepListsInStep()
{
    Fixture f;
    QSignalSpy renew(&f.align, &MaskingAlignWarpWidget::sigRefreshAlignToWarp);
    // Add point where the right press found the top outline.
    const QPointF spot = f.scene->sceneOf(QPointF(1440, 150));
    f.rightPress(spot);
    QVERIFY(f.align.addPointAct()->isEnabled());
    f.align.addPointAct()->trigger();
    QCOMPARE(f.top()->controlPointCount(), 2);
    QVERIFY((f.top()->controlPoints().at(1) - QPoint(1440, 150)).manhattanLength() <= 12);
    // The handles follow at once.
    QCOMPARE(f.scene->warpedPoints(Masking::Top).size(), 2);
    QVERIFY(f.scene->handleItem(Masking::Top, 1));
    QCOMPARE(renew.count(), 1);
    QCOMPARE(f.history.peekUndo()->kind, int(MaskMemento::PointAdded));

    // Undo removes it again, redo brings it back.
    f.align.undoAct()->trigger();
    QCOMPARE(f.top()->controlPointCount(), 1);
    QCOMPARE(f.scene->warpedPoints(Masking::Top).size(), 1);
    QVERIFY(!f.scene->handleItem(Masking::Top, 1));
    f.align.redoAct()->trigger();
    QCOMPARE(f.top()->controlPointCount(), 2);
    QCOMPARE(f.scene->warpedPoints(Masking::Top).size(), 2);

    // Select both by a click and a band, delete them, undo the delete.
    const QPointF a = f.scene->sceneOf(QPointF(f.top()->controlPoints().at(0)));
    f.send(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    f.send(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(f.scene->multiSelection().size(), 1);
    QTest::keyClick(&f.align, Qt::Key_Delete);
    QCOMPARE(f.top()->controlPointCount(), 1);
    QCOMPARE(f.scene->warpedPoints(Masking::Top).size(), 1);
    QCOMPARE(f.history.peekUndo()->kind, int(MaskMemento::PointsDeleted));
    f.align.undoAct()->trigger();
    QCOMPARE(f.top()->controlPointCount(), 2);
    QCOMPARE(f.scene->warpedPoints(Masking::Top).size(), 2);
    QCOMPARE(f.top()->controlPoints().at(0), QPoint(960, 300));
}

// Removing a point takes its handle, frame, warped place, outline place and
// selection together, before any redraw: what is left still describes the
// remaining points, and a point added on the outline lands between them.
void tst_WarpScene::removingAPointKeepsItsRecordsInStep()
{
    Fixture f;
    f.rightPress(f.scene->sceneOf(QPointF(1440, 150)));
    f.align.addPointAct()->trigger();
    QCOMPARE(f.top()->controlPointCount(), 2);
    const QList<QPointF> warped = f.scene->warpedPoints(Masking::Top);
    const QList<int> along = f.scene->pointOutlineIndex(Masking::Top);
    QCOMPARE(warped.size(), 2);
    QCOMPARE(along.size(), 2);
    QVERIFY(along.at(0) >= 0 && along.at(1) > along.at(0));
    f.scene->setPointSelected(Masking::Top, 1, true);
    const QRectF secondHandle = f.scene->handleItem(Masking::Top, 1)->rect();

    f.scene->removeControlPoint(Masking::Top, 0);
    QCOMPARE(f.top()->controlPointCount(), 1);
    QCOMPARE(f.scene->warpedPoints(Masking::Top), QList<QPointF>{warped.at(1)});
    QCOMPARE(f.scene->pointOutlineIndex(Masking::Top), QList<int>{along.at(1)});
    QVERIFY(f.scene->handleItem(Masking::Top, 0));
    QCOMPARE(f.scene->handleItem(Masking::Top, 0)->rect(), secondHandle);
    QVERIFY(!f.scene->handleItem(Masking::Top, 1));
    QVERIFY(f.scene->isPointSelected(Masking::Top, 0));
    QVERIFY(!f.scene->isPointSelected(Masking::Top, 1));
    // Before the one point left goes in at 0, beyond it at 1.
    QCOMPARE(f.scene->insertIndexAt(Masking::Top, along.at(1) - 1), 0);
    QCOMPARE(f.scene->insertIndexAt(Masking::Top, along.at(1) + 1), 1);
}

void tst_WarpScene::rightPressEnablesActions()
{
    Fixture f;
    const QPointF outline = f.scene->sceneOf(QPointF(1440, 150));
    const QPointF point = f.scene->sceneOf(QPointF(960, 300));
    struct Case
    {
        const char *name;
        QPointF at;
        bool editPoints;
        bool addPoint, delPoint, fineTune;
    };
    const Case cases[] = {
        {"outline, edit points off", outline, false, false, false, true},
        {"outline, edit points on", outline, true, true, false, true},
        {"point, edit points on", point, true, false, true, true},
        {"point, edit points off", point, false, false, false, true},
        {"nothing", QPointF(5, 5), true, false, false, false},
    };
    for (const Case &c : cases) {
        MaskingAlignWarpWidget::setEditPointsMode(c.editPoints);
        f.rightPress(c.at);
        QVERIFY2(f.align.addPointAct()->isEnabled() == c.addPoint, c.name);
        QVERIFY2(f.align.delPointAct()->isEnabled() == c.delPoint, c.name);
        QVERIFY2(f.align.fineTuneAct()->isEnabled() == c.fineTune, c.name);
        QVERIFY2(f.align.editPointsAct()->isChecked() == c.editPoints, c.name);
        QVERIFY2(!f.align.copyAct()->isEnabled() && !f.align.pasteAct()->isEnabled()
                     && !f.align.changePictureAct()->isEnabled(), c.name);
    }
    // One point selected: the align entries are hidden.
    MaskingAlignWarpWidget::setEditPointsMode(true);
    f.send(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    f.send(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
    f.rightPress(point);
    QVERIFY(!f.align.alignHoriAct()->isVisible());
    QVERIFY(!f.align.alignVertAct()->isEnabled());
}

void tst_WarpScene::fullScreenMenuAtTheTop()
{
    Fixture f;
    QSignalSpy full(&f.align, &MaskingAlignWarpWidget::sigFullScreen);
    f.align.setFullScreen(true);
    QCOMPARE(full.count(), 1);
    // The menu opens by itself only for a press above y = 30, and then at 30.
    // Observe the request without running the menu.
    QObject::disconnect(&f.align, &QWidget::customContextMenuRequested, &f.align, nullptr);
    QSignalSpy menu(&f.align, &QWidget::customContextMenuRequested);
    QMouseEvent low(QEvent::MouseButtonPress, QPointF(200, 30), f.align.mapToGlobal(QPoint(200, 30)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&f.align, &low);
    QCOMPARE(menu.count(), 0);
    QMouseEvent high(QEvent::MouseButtonPress, QPointF(200, 29), f.align.mapToGlobal(QPoint(200, 29)), Qt::RightButton,
                     Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&f.align, &high);
    QCOMPARE(menu.count(), 1);
    QCOMPARE(menu.first().first().toPoint(), QPoint(200, 30));
    // Escape leaves full screen; a second Escape changes nothing.
    QTest::keyClick(&f.align, Qt::Key_Escape);
    QTest::keyClick(&f.align, Qt::Key_Escape);
    QCOMPARE(full.count(), 2);
    QCOMPARE(full.last().first().toBool(), false);
}

void tst_WarpScene::warpedMaskImageFollowsTheWarp()
{
    // A mask lit only in a small square around the panel centre lands where
    // the warp moves the centre.
    WarpGraphicsItemLayer layer;
    WarpMesh mesh(&layer, QSize(1920, 1200));
    mesh.create(1920, 1200, 0);
    mesh.setWarpParm(0, 1920, 1200, 3, 3, {QVector4D(1, 1, 0.1f, 0.0f)});
    QImage mask(1920, 1200, QImage::Format_Mono);
    mask.setColor(0, qRgb(0, 0, 0));
    mask.setColor(1, qRgb(255, 255, 255));
    mask.fill(0);
    for (int y = 590; y < 610; ++y)
        for (int x = 950; x < 970; ++x)
            mask.setPixel(x, y, 1);
    const std::optional<PanelFit> fit = fitPanel(QSizeF(1000, 700), QSize(1920, 1200), 75, 50);
    QVERIFY(fit);
    const QImage out = WarpScene::warpedMaskImage(mask, mesh, *fit);
    const QPointF c = mesh.mapPoint(QPointF(960, 600));
    const QPoint lit(int(c.x() * fit->scaleX), int(c.y() * fit->scaleY));
    QCOMPARE(out.pixel(lit), qRgb(81, 42, 82));
    const QPoint plain(int(960 * fit->scaleX), int(600 * fit->scaleY));
    QCOMPARE(out.pixel(plain), qRgb(0, 0, 0));
}

QTEST_MAIN(tst_WarpScene)
#include "tst_warpscene.moc"
