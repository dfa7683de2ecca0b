// Cross points, bitmap geometry and pictures, the mask outline and the
// whole-mask turns, without a scene.

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "maskscene/MaskBitmapItem.h"
#include "maskscene/MaskCrossPoint.h"
#include "maskscene/MaskEdge.h"
#include "maskscene/MaskOutline.h"
#include "maskscene/MaskTransforms.h"

namespace {
// A picture black on its left half, white on its right half.
QPixmap halfBlack(int w, int h)
{
    // This format has no alpha channel, so any shade made from the picture comes from its black
    // and white. With an odd width the middle column is white: 101 / 2 is 50 black columns.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, w / 2, h, Qt::black);
    p.end();
    return QPixmap::fromImage(image);
}

// Without samples the side is a straight line of two samples, start and end, so its only segment
// is number 0. An empty polygon counts as none given.
OutlineSide side(bool enabled, QPoint start, QPoint end, QPolygonF samples = {})
{
    OutlineSide s;
    s.enabled = enabled;
    s.start = start;
    s.end = end;
    s.samples = samples.isEmpty() ? QPolygonF(QVector<QPointF>{QPointF(start), QPointF(end)}) : samples;
    return s;
}

// Points and tangents belong together by index, so a caller passes one tangent pair for each
// point. Nothing here checks that.
EdgeContent content(QPoint start, QPoint end, int lineType, QList<QPoint> points, QList<TangentPair> tangents)
{
    EdgeContent c;
    c.start = start;
    c.end = end;
    c.lineType = lineType;
    c.points = points;
    c.tangents = tangents;
    return c;
}

// Compares the five fields that content() fills. A field added to EdgeContent has to be added here
// too, or the flip and lock tests would not notice its loss.
bool sameContent(const EdgeContent &a, const EdgeContent &b)
{
    return a.start == b.start && a.end == b.end && a.lineType == b.lineType && a.points == b.points
           && a.tangents == b.tangents;
}
} // namespace

// The tests work on values they build themselves. Arrays of four sides run left, top, right,
// bottom; arrays of four crossings run top left, top right, bottom left, bottom right. The
// expected indices depend on both orders.
class TestMaskShapes : public QObject
{
    Q_OBJECT
private slots:
    void crossPointOfFreshEdges();
    void crossPointAtTopRight();
    void crossPointWithoutCrossing();
    void crossPointMovesControlPointsInsideOnly();
    void bitmapResizeTable_data();
    void bitmapResizeTable();
    void bitmapMovesStayOnPanel();
    void bitmapHandles();
    void bitmapPictures();
    void outlineOfDisabledSides();
    void outlineWalksSamplesBetweenCrossings();
    void fourQuarterTurnsReturnTheMarkers();
    void turnsFollowThePanel();
    void flipTwiceIsIdentity();
    void lockedSideKeepsItsContent();
};

void TestMaskShapes::crossPointOfFreshEdges()
{
    HoriMaskEdge top(Masking::Top, QSize(1920, 1200));
    VertMaskEdge left(Masking::Left, QSize(1920, 1200));
    // The crossing is computed from the sampled paths, so both edges are sampled before the cross
    // point looks at them.
    top.updatePath();
    left.updatePath();
    MaskCrossPoint cp;
    cp.init(nullptr, &top, &left, 0, 0, 0, 2);
    QVERIFY(cp.computeIntersection());
    QCOMPARE(cp.crossing(), QPointF(0, 0));
    QCOMPARE(cp.sampleSegmentA(), 0);
    QCOMPARE(cp.sampleSegmentB(), 0);
    QCOMPARE(cp.nodeSegmentA(), 0);
    QCOMPARE(cp.nodeSegmentB(), 0);
    QVERIFY(cp.moveBy(5, 7));
    // Each edge takes only the part of the move its marker can make: the top's start goes down by
    // 7 and the left's start goes right by 5.
    QCOMPARE(top.startPoint(), QPoint(0, 7));
    QCOMPARE(left.startPoint(), QPoint(5, 0));
    // The crossing is not exactly (5, 7), because both edges now slant towards their unmoved ends.
    // It lies near (4.97, 6.98), about 0.03 away.
    QVERIFY(QLineF(cp.crossing(), QPointF(5, 7)).length() < 0.1);
    QCOMPARE(cp.moveRange(), (Masking::MarkerMoveRange{0, 1919, 0, 1199}));
}

void TestMaskShapes::crossPointAtTopRight()
{
    VertMaskEdge right(Masking::Right, QSize(1920, 1200));
    HoriMaskEdge top(Masking::Top, QSize(1920, 1200));
    right.updatePath();
    top.updatePath();
    MaskCrossPoint cp;
    cp.init(nullptr, &right, &top, 1, 1, 1, 0);
    QVERIFY(cp.computeIntersection());
    QVERIFY(cp.moveBy(-5, 7));
    // At this corner it is the right edge's start that takes the x, 1919 - 5 = 1914, and the top
    // edge's end that takes the y.
    QCOMPARE(right.startPoint(), QPoint(1914, 0));
    QCOMPARE(top.endPoint(), QPoint(1919, 7));
}

void TestMaskShapes::crossPointWithoutCrossing()
{
    HoriMaskEdge a(Masking::Top, QSize(1920, 1200));
    HoriMaskEdge b(Masking::Top, QSize(1920, 1200));
    // The second edge falls from y = 50 to y = 60 while the first stays at 0. Extended, the lines
    // would meet at x = -9595, which is on neither segment and so does not count.
    b.setStart(0, 50);
    b.setEnd(0, 60);
    a.updatePath();
    b.updatePath();
    MaskCrossPoint cp;
    cp.init(nullptr, &a, &b, 0, 0, 0, 0);
    QVERIFY(!cp.computeIntersection());
    QCOMPARE(cp.crossing(), QPointF(0, 0));
    // Overlapping segments on one line are parallel: no crossing either.
    HoriMaskEdge c(Masking::Top, QSize(1920, 1200));
    c.updatePath();
    cp.init(nullptr, &a, &c, 0, 0, 0, 0);
    QVERIFY(!cp.computeIntersection());
}

void TestMaskShapes::crossPointMovesControlPointsInsideOnly()
{
    // The top edge leaves the corner through a control point at (0, 5): the
    // crossing is on its second node segment, so the drag moves that point.
    HoriMaskEdge top(Masking::Top, QSize(1920, 1200));
    VertMaskEdge left(Masking::Left, QSize(1920, 1200));
    top.insertControlPoint(QPoint(0, 5), 0);
    top.updatePath();
    left.updatePath();
    MaskCrossPoint cp;
    cp.init(nullptr, &top, &left, 0, 0, 0, 2);
    QVERIFY(cp.computeIntersection());
    // The first segment, from (0, 0) to (0, 5), runs along the left edge and is parallel to it, so
    // it gives no crossing. The one from the control point to the end marker does.
    QCOMPARE(cp.nodeSegmentA(), 1);
    QCOMPARE(cp.crossing(), QPointF(0, 5));
    // (0, 5) + (2, -6) leaves the panel: only the left edge moves.
    cp.moveBy(2, -6);
    // The point would go to (2, -1). It is refused as a whole and not moved by the x alone.
    QCOMPARE(top.controlPoints()[0], QPoint(0, 5));
    QCOMPARE(left.startPoint(), QPoint(2, 0));
    // Inside the panel the point follows.
    cp.computeIntersection();
    // The left edge now starts at x = 2, but the crossing is still on the second segment, so the
    // move again applies to the control point: (0, 5) + (3, 4) = (3, 9).
    cp.moveBy(3, 4);
    QCOMPARE(top.controlPoints()[0], QPoint(3, 9));
}

void TestMaskShapes::bitmapResizeTable_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    // Handles are numbered clockwise from the top-left corner: even numbers are corners, odd ones
    // are the bars between them.
    QTest::addColumn<int>("handle");
    QTest::addColumn<QRect>("result"); // null: refused
    const QRect g(100, 100, 200, 100);
    QTest::newRow("bottom-right grows both by the larger") << g << 10 << -3 << 4 << QRect(100, 100, 210, 110);
    // The larger of -2 and 5 is 5, so the corner moves in by 5 on both axes: the position goes to
    // 105 and the size shrinks to 195 x 95.
    QTest::newRow("top-left by the larger, signed") << g << -2 << 5 << 0 << QRect(105, 105, 195, 95);
    // Moving right widens and moving down shortens: 200 + 4 = 204 wide and 100 - 4 = 96 high, with
    // the top at 104.
    QTest::newRow("top-right each axis its own sign") << g << 4 << 4 << 2 << QRect(100, 104, 204, 96);
    // The left side would come to 2 - 3 = -1.
    QTest::newRow("bottom-left off the panel") << QRect(2, 100, 200, 100) << -3 << 1 << 6 << QRect();
    QTest::newRow("top bar to zero height") << g << 0 << 100 << 1 << QRect();
    // A bar changes one axis only, so the 9 downwards is ignored, as is the 9 sideways for the
    // bottom bar.
    QTest::newRow("right bar") << g << 25 << 9 << 3 << QRect(100, 100, 225, 100);
    QTest::newRow("bottom bar") << g << 9 << -40 << 5 << QRect(100, 100, 200, 60);
    QTest::newRow("left bar") << g << -30 << 0 << 7 << QRect(70, 100, 230, 100);
    // This row and the next mark the limit: 1800 + 121 = 1921 is one pixel too many, and 1800 +
    // 120 = 1920 just fits.
    QTest::newRow("right bar past the panel") << QRect(1800, 0, 100, 50) << 21 << 0 << 3 << QRect();
    QTest::newRow("right bar to the last column") << QRect(1800, 0, 100, 50) << 20 << 0 << 3 << QRect(1800, 0, 120, 50);
    QTest::newRow("unknown handle") << g << 5 << 5 << 8 << QRect();
}

void TestMaskShapes::bitmapResizeTable()
{
    QFETCH(QRect, start);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, handle);
    QFETCH(QRect, result);
    QRect g = start;
    const bool done = BitmapGeometry::resized(g, QSize(1920, 1200), dx, dy, handle);
    QCOMPARE(done, !result.isNull());
    // A refused resize must leave the rectangle exactly as it was, not partly changed.
    QCOMPARE(g, done ? result : start);
}

void TestMaskShapes::bitmapMovesStayOnPanel()
{
    const QRect panel(0, 0, 1920, 1200);
    // The move stops where the picture still fits, 1920 - 200 = 1720, and the y of -10 stops at 0.
    QCOMPARE(BitmapGeometry::moved(QRect(1700, 0, 200, 100), panel, 100, -10), QPoint(1720, 0));
    // A picture wider than the panel has no place where it fits, so it goes to the left border.
    QCOMPARE(BitmapGeometry::moved(QRect(300, 300, 2500, 100), panel, 40, 0), QPoint(0, 300));
    QCOMPARE(BitmapGeometry::moved(QRect(300, 300, 200, 100), panel, -400, 2000), QPoint(0, 1100));

    MaskBitmapItem item(QSize(1920, 1200));
    QVERIFY(item.setPixmap(halfBlack(200, 100), 1700, 0));
    item.moveBy(100, -10);
    QCOMPARE(item.position(), QPoint(1720, 0));
}

void TestMaskShapes::bitmapHandles()
{
    MaskBitmapItem item(QSize(1920, 1200));
    item.setPixmap(halfBlack(200, 100), 100, 100);
    // Identity transforms make scene and panel pixels the same, so the numbers below can be read
    // directly.
    item.setTransforms(QTransform(), QTransform());
    QCOMPARE(item.sceneRect(), QRectF(100, 100, 200, 100));
    // Frame 10 px outside the picture; corner squares 11 x 11 on its corners.
    const QVector<QRectF> handles = BitmapGeometry::handleRects(item.sceneRect());
    // The frame's corner is at 100 - 10 = 90, and a square of 11 centred there starts 5 earlier,
    // at 85.
    QCOMPARE(handles[BitmapGeometry::TopLeft], QRectF(85, 85, 11, 11));
    QCOMPARE(handles[BitmapGeometry::BottomRight], QRectF(305, 205, 11, 11));
    int handle = -1;
    QVERIFY(item.handleAt(QPointF(90, 90), handle));
    QCOMPARE(handle, 0);
    // Where a corner square and a bar touch, the earlier handle wins.
    QVERIFY(item.handleAt(QPointF(96, 86), handle));
    QCOMPARE(handle, 0);
    QVERIFY(item.handleAt(QPointF(200, 90), handle));
    QCOMPARE(handle, 1);
    QVERIFY(item.handleAt(QPointF(310, 150), handle));
    QCOMPARE(handle, 3);
    QVERIFY(!item.handleAt(QPointF(200, 150), handle));
    QVERIFY(item.bodyContains(QPointF(200, 150)));
    // The body reaches out to the frame, not just to the picture: 91 is inside the line at 90 and
    // 89 is outside.
    QVERIFY(item.bodyContains(QPointF(91, 91)));
    QVERIFY(!item.bodyContains(QPointF(89, 150)));
}

void TestMaskShapes::bitmapPictures()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mask.png"));
    QVERIFY(halfBlack(200, 100).save(file));
    // A new picture is centred on the panel.
    MaskBitmapItem item(QSize(1920, 1200));
    QVERIFY(item.loadImage(file));
    // (1920 - 200) / 2 = 860 and (1200 - 100) / 2 = 550.
    QCOMPARE(item.geometry(), QRect(860, 550, 200, 100));
    MaskBitmapItem big(QSize(1920, 1200));
    QVERIFY(big.setPixmap(halfBlack(2400, 100), 0, 0));
    QVERIFY(!big.loadImage(dir.filePath(QStringLiteral("missing.png"))));
    QVERIFY(big.sourcePixmap().isNull());
    // A failed load leaves no source picture, but the width is still the one of the picture set
    // before it.
    QCOMPARE(big.width(), 2400);

    // Invert swaps black and white of the shown picture; the inverted copy
    // gives the picture back; the shade follows what is shown.
    const QColor shade(Qt::black);
    QCOMPARE(item.displayPixmap().toImage().pixelColor(10, 10), QColor(Qt::black));
    QCOMPARE(item.shadeImage(QSize(200, 100), shade).pixelColor(10, 10).alpha(), 255);
    QCOMPARE(item.shadeImage(QSize(200, 100), shade).pixelColor(190, 10).alpha(), 0);
    item.setInvert(true);
    QCOMPARE(item.displayPixmap().toImage().pixelColor(10, 10), QColor(Qt::white));
    // updateInvertedPixmap inverts what is shown now, so on an inverted picture it gives black
    // back on the left.
    QCOMPARE(item.updateInvertedPixmap().toImage().pixelColor(10, 10), QColor(Qt::black));
    QCOMPARE(item.shadeImage(QSize(200, 100), shade).pixelColor(10, 10).alpha(), 0);
    QCOMPARE(item.shadeImage(QSize(200, 100), shade).pixelColor(190, 10).alpha(), 255);
    // Resized, the shown picture follows the new size.
    QVERIFY(item.resizeBy(100, 0, BitmapGeometry::RightBar));
    QCOMPARE(item.displayPixmap().size(), QSize(300, 100));
    // The shade is made in the size asked for, which need not be that of the picture, now 300 x
    // 100.
    QCOMPARE(item.shadeImage(QSize(150, 50), shade).size(), QSize(150, 50));

    // Undecodable bytes add nothing.
    MaskBitmapItem bad(QSize(1920, 1200));
    QVERIFY(!bad.loadData(QByteArray("not a picture"), 0, 0));
    QVERIFY(!bad.hasImage());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    halfBlack(20, 10).save(&buffer, "PNG");
    // The item stays usable after the failure. Unlike loadImage, loadData puts the picture at the
    // position given and does not centre it.
    QVERIFY(bad.loadData(png, 5, 6));
    QCOMPARE(bad.geometry(), QRect(5, 6, 20, 10));
}

void TestMaskShapes::outlineOfDisabledSides()
{
    const QSize panel(1920, 1200);
    OutlineSide sides[4] = {side(false, {0, 0}, {0, 1199}), side(false, {0, 0}, {1919, 0}),
                            side(false, {1919, 0}, {1919, 1199}), side(false, {0, 1199}, {1919, 1199})};
    OutlineCrossing crossings[4];
    const MaskOutline all = buildMaskOutline(sides, crossings, panel);
    QCOMPARE(all.polygon(), QPolygon(QVector<QPoint>{QPoint(0, 0), QPoint(1919, 0), QPoint(1919, 0), QPoint(1919, 1199),
                                      QPoint(1919, 1199), QPoint(0, 1199), QPoint(0, 1199), QPoint(0, 0)}));
    QCOMPARE(all.sideRange(Masking::Top), std::make_pair(0, 1));
    QCOMPARE(all.sideRange(Masking::Right), std::make_pair(2, 3));
    QCOMPARE(all.sideRange(Masking::Bottom), std::make_pair(4, 5));
    QCOMPARE(all.sideRange(Masking::Left), std::make_pair(6, 7));
    QCOMPARE(all.sideRange(4), std::make_pair(-1, -1));
    QCOMPARE(MaskOutline().sideRange(Masking::Top), std::make_pair(-1, -1));

    // The fallback corners are those of the panel in use.
    const MaskOutline uhd = buildMaskOutline(sides, crossings, QSize(3840, 2160));
    // The sides passed in still hold the values of the small panel. Point 3, the end of the right
    // side, shows that a disabled side takes its corners from the panel size.
    QCOMPARE(uhd.polygon()[3], QPoint(3839, 2159));

    // Only the top disabled: the left and right edges' start markers stand in.
    OutlineSide some[4] = {side(true, {40, 0}, {40, 1199}), side(false, {0, 0}, {1919, 0}),
                           side(true, {1800, 0}, {1800, 1199}), side(true, {0, 1100}, {1919, 1100})};
    OutlineCrossing cross[4];
    cross[0].point = QPointF(40, 0);
    cross[1].point = QPointF(1800, 0);
    cross[2].point = QPointF(40, 1100);
    cross[3].point = QPointF(1800, 1100);
    const MaskOutline out = buildMaskOutline(some, cross, panel);
    // The disabled top runs straight between the start markers of its neighbours, (40, 0) and
    // (1800, 0), so it masks nothing between them.
    QCOMPARE(out.polygon().mid(0, 2), QVector<QPoint>({QPoint(40, 0), QPoint(1800, 0)}));
    QCOMPARE(out.sideRange(Masking::Top), std::make_pair(0, 1));
}

void TestMaskShapes::outlineWalksSamplesBetweenCrossings()
{
    const QSize panel(1920, 1200);
    // A top edge with samples at x = 0, 500, 1000, 1500, 1919 (y = 100); the
    // corners cross on segments 0 (left) and 3 (right).
    QPolygonF topSamples;
    for (int x : {0, 500, 1000, 1500, 1919})
        topSamples << QPointF(x, 100);
    OutlineSide sides[4] = {side(true, {200, 0}, {200, 1199}), side(true, {0, 100}, {1919, 100}, topSamples),
                            side(true, {1700, 0}, {1700, 1199}), side(true, {0, 1000}, {1919, 1000})};
    OutlineCrossing cross[4];
    cross[0] = {QPointF(200, 100), 0, 0};   // top segment 0, left segment 0
    cross[1] = {QPointF(1700, 100.4), 0, 3}; // right segment 0, top segment 3
    cross[2] = {QPointF(200, 1000), 0, 0};
    cross[3] = {QPointF(1700, 1000), 0, 0};
    const MaskOutline out = buildMaskOutline(sides, cross, panel);
    // After the first crossing come the samples that end segments 0 to 2, at 500, 1000 and 1500,
    // and then the second crossing, its y of 100.4 rounded to 100. The samples at 0 and 1919 lie
    // beyond the corners and are left out.
    QCOMPARE(out.polygon().mid(0, 5),
             QVector<QPoint>({QPoint(200, 100), QPoint(500, 100), QPoint(1000, 100), QPoint(1500, 100), QPoint(1700, 100)}));
    QCOMPARE(out.sideRange(Masking::Top), std::make_pair(0, 4));
    // Both crossings in one segment: only the two crossings.
    cross[1].b = 0;
    const MaskOutline same = buildMaskOutline(sides, cross, panel);
    // With no sample between the crossings, walking on from segment 0 would add points outside the
    // corners.
    QCOMPARE(same.sideRange(Masking::Top), std::make_pair(0, 1));
    QCOMPARE(same.polygon().last(), QPoint(200, 100));
}

void TestMaskShapes::fourQuarterTurnsReturnTheMarkers()
{
    const QSize panel(1920, 1200);
    EdgeContent c[4] = {
        content({100, 0}, {150, 1199}, 0, {}, {}),
        content({0, 80}, {1919, 60}, 1, {QPoint(700, 200)}, {TangentPair{650, 190, 750, 210}}),
        content({1800, 0}, {1750, 1199}, 2, {}, {}),
        content({0, 1100}, {1919, 1150}, 0, {}, {}),
    };
    // turnMask changes the array in place, so the starting state is copied first.
    const EdgeContent start[4] = {c[0], c[1], c[2], c[3]};
    const bool editable[4] = {true, true, true, true};
    for (int i = 0; i < 4; ++i)
        turnMask(c, editable, panel, MaskTurn::RotateRight);
    for (int s = 0; s < 4; ++s) {
        QCOMPARE(c[s].start, start[s].start);
        QCOMPARE(c[s].end, start[s].end);
        QCOMPARE(c[s].lineType, start[s].lineType);
    }
    // Points come back only up to the truncations.
    QVERIFY(std::abs(c[1].points[0].x() - 700) <= 4 && std::abs(c[1].points[0].y() - 200) <= 4);
    // One turn right: the top's content is on the right side, its point scaled.
    EdgeContent once[4] = {start[0], start[1], start[2], start[3]};
    turnMask(once, editable, panel, MaskTurn::RotateRight);
    QCOMPARE(once[Masking::Right].lineType, 1);
    // A marker keeps its distance from the border in pixels and is not scaled, which is why four
    // turns bring it back exactly: the top's 80 becomes 1919 - 80 = 1839.
    QCOMPARE(once[Masking::Right].start, QPoint(1919 - 80, 0));
    // A control point is scaled by the panel's proportions, 1920 / 1200 = 1.6: x is 1919 - 320 =
    // 1599 and y is 700 / 1.6 = 437.5, cut to 437.
    QCOMPARE(once[Masking::Right].points, QList<QPoint>({QPoint(int(1919 - 1.6f * 200), int(700 / 1.6f))}));
    // Left turn undoes a right turn's markers.
    turnMask(once, editable, panel, MaskTurn::RotateLeft);
    for (int s = 0; s < 4; ++s)
        QCOMPARE(once[s].start, start[s].start);
}

void TestMaskShapes::turnsFollowThePanel()
{
    // On 3840 x 2160 the default right edge receives x = 3839, not 1919.
    const QSize panel(3840, 2160);
    EdgeContent c[4] = {content({0, 0}, {0, 2159}, 0, {}, {}), content({0, 0}, {3839, 0}, 0, {}, {}),
                        content({3839, 0}, {3839, 2159}, 0, {}, {}), content({0, 2159}, {3839, 2159}, 0, {}, {})};
    const bool editable[4] = {true, true, true, true};
    turnMask(c, editable, panel, MaskTurn::RotateRight);
    QCOMPARE(c[Masking::Right].start.x(), 3839);
    QCOMPARE(c[Masking::Left].start.x(), 0);
    QCOMPARE(c[Masking::Bottom].start.y(), 2159);
    c[Masking::Left].start = QPoint(100, 0);
    c[Masking::Left].end = QPoint(100, 2159);
    turnMask(c, editable, panel, MaskTurn::FlipHori);
    // A horizontal flip mirrors at the last column, 3839 - 100 = 3739.
    QCOMPARE(c[Masking::Right].start, QPoint(3739, 0));
}

void TestMaskShapes::flipTwiceIsIdentity()
{
    const QSize panel(1920, 1080);
    EdgeContent c[4] = {
        content({30, 0}, {60, 1079}, 2, {QPoint(80, 400), QPoint(50, 700)},
                {TangentPair{70, 350, 90, 450}, TangentPair{60, 650, 40, 750}}),
        content({0, 20}, {1919, 40}, 1, {QPoint(900, 90)}, {TangentPair{850, 80, 950, 100}}),
        content({1900, 0}, {1880, 1079}, 0, {}, {}),
        content({0, 1000}, {1919, 1010}, 2, {QPoint(300, 990), QPoint(1200, 1050)},
                {TangentPair{250, 980, 350, 1000}, TangentPair{1150, 1040, 1250, 1060}}),
    };
    const EdgeContent start[4] = {c[0], c[1], c[2], c[3]};
    const bool editable[4] = {true, true, true, true};
    for (const MaskTurn turn : {MaskTurn::FlipHori, MaskTurn::FlipVert}) {
        turnMask(c, editable, panel, turn);
        // Makes sure the first flip did something, or one that changes nothing would pass the
        // comparison after the second.
        QVERIFY(!sameContent(c[0], start[0]));
        turnMask(c, editable, panel, turn);
        // Flips do not scale, so unlike the quarter turns they must give back points and tangents
        // exactly, and in the same order.
        for (int s = 0; s < 4; ++s)
            QVERIFY2(sameContent(c[s], start[s]), qPrintable(QString::number(s)));
    }
}

void TestMaskShapes::lockedSideKeepsItsContent()
{
    const QSize panel(1920, 1200);
    EdgeContent c[4] = {content({300, 0}, {300, 1199}, 0, {QPoint(310, 600)}, {TangentPair{}}),
                        content({0, 90}, {1919, 90}, 1, {}, {}), content({1919, 0}, {1919, 1199}, 0, {}, {}),
                        content({0, 1199}, {1919, 1199}, 0, {}, {})};
    const EdgeContent top = c[Masking::Top];
    // Only the top is locked. It may not receive content, but it is still read as the source for
    // the right side.
    const bool editable[4] = {true, false, true, true};
    const QList<int> changed = turnMask(c, editable, panel, MaskTurn::RotateRight);
    // The returned list names the sides that were changed, so a locked side must not be in it.
    QVERIFY(!changed.contains(Masking::Top));
    QVERIFY(sameContent(c[Masking::Top], top));
    // The right side still gets a copy of the top's line, 1919 - 90 = 1829, although the top
    // itself stays as it is.
    QCOMPARE(c[Masking::Right].start, QPoint(1919 - 90, 0));
    // The left's content went nowhere: the left now holds the bottom's.
    QVERIFY(c[Masking::Left].points.isEmpty());
}

QTEST_MAIN(TestMaskShapes)
#include "tst_maskshapes.moc"
