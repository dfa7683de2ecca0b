/*
 * Checks the arithmetic behind a turnable view of a panel: fitting, projecting, picking,
 * selecting, zooming and turning, and the conversions of depths and offsets. Apart from the drag
 * test, which keeps angles and scale in a ScreenView object, the tests call static functions and
 * need no window. The results fit into one another: a fitted viewport is what the projection
 * takes, projection gives widget points like those a pick searches, and the index of a hit goes
 * into the selection. Qt Test fills the rows from the function ending in _data and runs the test
 * once for each.
 */
#include "warp/ScreenView.h"

#include <QtTest>

#include <cmath>

class TestScreenView : public QObject
{
    Q_OBJECT

private slots:
    void viewScaleByAspect_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<float>("scale");
        QTest::newRow("16:9") << 1920 << 1080 << 4.69102f;
        QTest::newRow("16:9 4k") << 3840 << 2160 << 4.69102f;
        QTest::newRow("16:10") << 1920 << 1200 << 4.44059f;
        // 2712 / 1528 is about 1.775, close to 16:9 but not equal, and gets the general scale.
        QTest::newRow("other") << 2712 << 1528 << 4.1f;
        QTest::newRow("4:3") << 1024 << 768 << 4.1f;
    }

    void viewScaleByAspect()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(float, scale);
        QCOMPARE(ScreenView::defaultViewScale(w, h), scale);
    }

    void panelIsFittedInsideTheMargins_data()
    {
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<QRect>("viewport");
        // A margin of 25 on each side leaves 800 by 600. The width limits: 800 / 1920 * 1200 = 500
        // high, centred at (650 - 500) / 2 = 75. QRect's corner points are inclusive, so the right
        // edge is 25 + 800 - 1 = 824.
        QTest::newRow("wide panel") << QSize(850, 650) << QSize(1920, 1200)
                                    << QRect(QPoint(25, 75), QPoint(824, 574));
        // 400 wide gives 225 high, and (850 - 225) / 2 = 312.5 is cut to 312.
        QTest::newRow("tall widget") << QSize(450, 850) << QSize(1920, 1080)
                                     << QRect(QPoint(25, 312), QPoint(424, 536));
        // Here the height limits: 400 high gives 640 wide, starting at (1250 - 640) / 2 = 305.
        QTest::newRow("wide widget") << QSize(1250, 450) << QSize(1920, 1200)
                                     << QRect(QPoint(305, 25), QPoint(944, 424));
        // The margins use up the whole width of 50. The result is an invalid rectangle, for which
        // offsets and scales are not compared.
        QTest::newRow("no room") << QSize(50, 400) << QSize(1920, 1200) << QRect(QPoint(0, 0), QPoint(-1, -1));
    }

    void panelIsFittedInsideTheMargins()
    {
        QFETCH(QSize, widget);
        QFETCH(QSize, panel);
        QFETCH(QRect, viewport);
        const ScreenView::Fit fit =
            ScreenView::fitViewport(widget.width(), widget.height(), panel.width(), panel.height());
        QCOMPARE(fit.viewport, viewport);
        if (viewport.isValid()) {
            QCOMPARE(fit.offsetX, viewport.left());
            QCOMPARE(fit.offsetY, viewport.top());
            // Both directions are scaled alike, so the picture keeps its aspect.
            QVERIFY(std::fabs(fit.scaleX - fit.scaleY) < 1e-9);
        }
    }

    void projectionFollowsTheCamera_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QVector3D>("rot");
        QTest::addColumn<QVector3D>("point");
        QTest::addColumn<QPointF>("expected");
        // Viewport (25, 75, 824, 574) in a widget 650 high: the frustum is
        // 6.4 x 4 at distance 4, the surface 10 away.
        const QPointF centre(25 + 799 / 2.0, 650 - 75 - 499 / 2.0);
        // The spans are 799 and 499, the differences of the inclusive corners. y is taken from the
        // widget height because the projection counts upward from the bottom.
        QTest::newRow("origin") << 1.0f << QVector3D() << QVector3D(0, 0, 0) << centre;
        // The frustum's half width of 3.2 at distance 4 grows to 8 at distance 10, so x = 1 lies
        // 1/8 right of the centre, the factor 1.125. The half height is 5 there, which gives 1.2
        // for y = 1.
        QTest::newRow("right") << 1.0f << QVector3D() << QVector3D(1, 0, 0)
                               << QPointF(25 + 1.125 * 799 / 2, centre.y());
        QTest::newRow("up") << 1.0f << QVector3D() << QVector3D(0, 1, 0)
                            << QPointF(centre.x(), 650 - 75 - 1.2 * 499 / 2);
        QTest::newRow("zoomed") << 2.0f << QVector3D() << QVector3D(1, 0, 0)
                                << QPointF(25 + 1.25 * 799 / 2, centre.y());
        // The turn lays y along the viewing axis, so the point lands on the centre.
        QTest::newRow("turned about x") << 1.0f << QVector3D(90, 0, 0) << QVector3D(0, 1, 0) << centre;
        // z turns first, then y, then x: x -> y stays y under the turn about y.
        QTest::newRow("turn order") << 1.0f << QVector3D(0, 90, 90) << QVector3D(1, 0, 0)
                                    << QPointF(centre.x(), 650 - 75 - 1.2 * 499 / 2);
    }

    void projectionFollowsTheCamera()
    {
        QFETCH(float, scale);
        QFETCH(QVector3D, rot);
        QFETCH(QVector3D, point);
        QFETCH(QPointF, expected);
        const QRect viewport(QPoint(25, 75), QPoint(824, 574));
        // If the turn about y came before the one about z, the last row's point would end up on
        // the viewing axis and land on the centre, so that row fixes the order.
        const QPointF p = ScreenView::projectPoint(point, ScreenView::projectionMatrix(viewport),
                                                   ScreenView::modelViewMatrix(scale, rot.x(), rot.y(), rot.z()),
                                                   viewport, 650);
        QVERIFY2(std::fabs(p.x() - expected.x()) < 1e-3 && std::fabs(p.y() - expected.y()) < 1e-3,
                 qPrintable(QString("(%1, %2)").arg(p.x()).arg(p.y())));
    }

    void pickingReachesTenPixels_data()
    {
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<int>("hit");
        // Nodes at (100.7, 200.2) -> (100, 200) and (105.9, 205.5) -> (105, 205).
        QTest::newRow("10 right, 10 up") << QPoint(110, 190) << 0;
        // Reach is counted for each axis, 10 included, so this diagonal click hits although it is
        // about 14 pixels away.
        QTest::newRow("10 left, 10 down") << QPoint(90, 210) << 0;
        QTest::newRow("both in reach: lower index") << QPoint(104, 204) << 0;
        // 11 from the first node's x, but only 6 and 5 from the second node.
        QTest::newRow("11 right of the first") << QPoint(111, 200) << 1;
        QTest::newRow("11 past the second") << QPoint(116, 200) << -1;
        QTest::newRow("far away") << QPoint(400, 400) << -1;
    }

    void pickingReachesTenPixels()
    {
        QFETCH(QPoint, click);
        QFETCH(int, hit);
        const QVector<QPointF> nodes{{100.7, 200.2}, {105.9, 205.5}};
        QCOMPARE(ScreenView::pickNode(nodes, click), hit);
    }

    void clickSelection_data()
    {
        QTest::addColumn<QVector<int>>("before");
        QTest::addColumn<int>("hit");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<QVector<int>>("after");
        // The remaining indices keep their order, and an added one goes to the end.
        QTest::newRow("ctrl removes") << QVector<int>{3, 5} << 5 << true << QVector<int>{3};
        QTest::newRow("ctrl adds") << QVector<int>{3, 5} << 7 << true << QVector<int>{3, 5, 7};
        // A plain click on a member keeps the whole group; on another node it replaces the group.
        QTest::newRow("plain on member of three keeps") << QVector<int>{3, 5, 7} << 5 << false
                                                        << QVector<int>{3, 5, 7};
        QTest::newRow("plain on the only one") << QVector<int>{5} << 5 << false << QVector<int>{5};
        QTest::newRow("plain elsewhere") << QVector<int>{3, 5, 7} << 8 << false << QVector<int>{8};
        QTest::newRow("plain on empty") << QVector<int>{} << 2 << false << QVector<int>{2};
    }

    void clickSelection()
    {
        QFETCH(QVector<int>, before);
        QFETCH(int, hit);
        QFETCH(bool, ctrl);
        QFETCH(QVector<int>, after);
        QCOMPARE(ScreenView::selectAfterClick(before, hit, ctrl), after);
    }

    void wheelZooms()
    {
        const float s = 4.44059f;
        // One wheel notch is 120. A positive notch divides the scale by 1.005, a negative one
        // multiplies it, and 240 applies the factor twice.
        QVERIFY(qFuzzyCompare(ScreenView::zoomed(s, 120), float(s / 1.005)));
        QVERIFY(qFuzzyCompare(ScreenView::zoomed(s, -120), float(s * 1.005)));
        QVERIFY(qFuzzyCompare(ScreenView::zoomed(s, 240), float(s / 1.005 / 1.005)));
        QCOMPARE(ScreenView::zoomed(s, 0), s);
    }

    void dragsTurnTheView()
    {
        ScreenView v;
        QVERIFY(!v.turn(10, 20, 200, 400, ScreenView::NoButton));
        QCOMPARE(v.xRot + v.yRot + v.zRot, 0.0f);
        // A drag across the whole widget is 180 degrees: 180 * 20 / 400 = 9 about x and 180 * 10 /
        // 200 = 9 about y.
        QVERIFY(v.turn(10, 20, 200, 400, ScreenView::LeftButton));
        QCOMPARE(v.xRot, 9.0f);
        QCOMPARE(v.yRot, 9.0f);
        QCOMPARE(v.zRot, 0.0f);
        // With the right button the sideways part turns about z instead, 180 * -10 / 200 = -9, and
        // the earlier angles stay.
        QVERIFY(v.turn(-10, 0, 200, 400, ScreenView::RightButton));
        QCOMPARE(v.xRot, 9.0f);
        QCOMPARE(v.zRot, -9.0f);
        // Both buttons: the left one rules.
        QVERIFY(v.turn(10, 0, 200, 400, ScreenView::LeftButton | ScreenView::RightButton));
        QCOMPARE(v.yRot, 18.0f);
        QCOMPARE(v.zRot, -9.0f);
        QCOMPARE(ScreenView::angleFromSixteenths(1440), 90.0f);
        v.viewScale = 7.0f;
        v.reset();
        QCOMPARE(v.xRot + v.yRot + v.zRot, 0.0f);
        QCOMPARE(v.viewScale, 4.1f);
    }

    void depthPercentRoundTrip()
    {
        // Depth 1 stands for 0 percent and each 0.01 for one percent. 1.019 is 1.9 percent and
        // comes back as 1.
        QCOMPARE(ScreenView::depthFromPercent(25), 1.25f);
        QCOMPARE(ScreenView::depthPercent(1.25f), 25);
        QCOMPARE(ScreenView::depthPercent(1.0f), 0);
        QCOMPARE(ScreenView::depthPercent(0.5f), -50);
        QCOMPARE(ScreenView::depthPercent(1.019f), 1); // truncated
    }

    void meshOffsetsAreFractionsOfTheViewport()
    {
        const QRect viewport(QPoint(25, 75), QPoint(824, 574)); // 800 x 500
        // The second row of shaped has one point more than that of flat. The result takes its
        // sizes from flat, so the extra point is left out.
        const QVector<QVector<QPointF>> flat{{{100, 100}, {200, 100}}, {{100, 300}}};
        const QVector<QVector<QPointF>> shaped{{{140, 100}, {200, 50}}, {{100, 300}, {9, 9}}};
        const auto off = ScreenView::meshOffsets(flat, shaped, viewport);
        QCOMPARE(off.size(), 2);
        // 40 / 800 = 0.05 and -50 / 500 = -0.1; y stays positive downward.
        QCOMPARE(off[0], (QVector<QPointF>{{0.05, 0.0}, {0.0, -0.1}}));
        QCOMPARE(off[1], (QVector<QPointF>{{0.0, 0.0}}));
        // This viewport has width and height 0, so zero offsets are expected in place of a
        // division.
        const auto none = ScreenView::meshOffsets(flat, shaped, QRect(QPoint(0, 0), QPoint(-1, -1)));
        QCOMPARE(none[0], (QVector<QPointF>{{0, 0}, {0, 0}}));
    }
};

QTEST_GUILESS_MAIN(TestScreenView)
#include "tst_screenview.moc"
