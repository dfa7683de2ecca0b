// Pure geometry of the mask edges: the natural spline, colours and panel
// helpers, the panel fit, stroke hit tests and the edge curve (samples,
// tangents, markers, moves, control points).

#include <QtTest>

#include <cmath>

#include "masking/MaskUtils.h"
#include "maskscene/EdgeCurve.h"
#include "warp/PanelFit.h"
#include "maskscene/StrokeGeometry.h"

// Exercises the mask edge geometry as plain value computations, with no scene or window. The
// spline, colour, panel fit and stroke hit functions are checked first on bare arrays and
// polygons, and the later tests drive EdgeCurve as a whole. A curve gets its side, panel size,
// line type and points, is rebuilt, and only then are its samples and hits read. Markers, tangents
// and control points are read straight after an edit, without a rebuild. The tests share no state,
// since each builds its own objects.
class TestMaskGeometry : public QObject
{
    Q_OBJECT
private slots:
    void splineSamplesTheNaturalCurve();
    void splineSamplingEnds();
    void splineRefusesWhatItCannotHold();
    void coloursAndNames();
    void clampToPanelTable();
    void fitIntoView_data();
    void fitIntoView();
    void hitPolyline_data();
    void hitPolyline();
    void freshEdgesAndNatureSamples();
    void natureOnPanelsNotMultipleOf16EndsAtTheMarker();
    void natureIntervals();
    void defaultTangentAndControlPoints();
    void linearAndBezierHits();
    void markersPinAndClamp();
    void wholeEdgeMoves();
    void controlPointLimit();
};

void TestMaskGeometry::splineSamplesTheNaturalCurve()
{
    float out[32];
    const int line[2] = {0, 160};
    const float lineY[2] = {0, 80};
    QVERIFY(naturalCubicSpline(2, line, lineY, out, 32));
    // Samples lie 16 units apart from the first node on, so out[i] belongs to x = 16 * i. On this
    // line of slope 0.5 that gives 8 * i, up to 80 at the last node.
    for (int i = 0; i <= 10; ++i)
        QCOMPARE(out[i], float(8 * i));

    const int xs[3] = {0, 160, 320};
    const float ys[3] = {0, 100, 0};
    QVERIFY(naturalCubicSpline(3, xs, ys, out, 32));
    // Every fifth sample is 80 units apart, half a node interval. With zero curvature at both
    // ends, the middle node's second derivative is -300 / 160², which lifts the midpoint above the
    // chord by 300 / 16: 50 + 18.75 = 68.75.
    const float expected[5] = {0, 68.75f, 100, 68.75f, 0};
    for (int k = 0; k < 5; ++k)
        QVERIFY2(std::fabs(out[5 * k] - expected[k]) < 1e-3f, qPrintable(QString::number(out[5 * k])));
}

void TestMaskGeometry::splineSamplingEnds()
{
    // Last node at 1919: sampled up to 1920, which holds the last node's value.
    float out[130];
    // The -1 fill marks entries the spline did not write, as neither curve in this test has a
    // value of -1.
    std::fill(std::begin(out), std::end(out), -1.0f);
    const int xs[2] = {0, 1919};
    const float ys[2] = {10, 50};
    QVERIFY(naturalCubicSpline(2, xs, ys, out, 130));
    // Entry 120 stands for x = 1920, one unit past the last node, and holds that node's 50 instead
    // of an extrapolated value. Entry 121 must stay untouched.
    QCOMPARE(out[120], 50.0f);
    QCOMPARE(out[121], -1.0f);

    // A first node off the 16 grid: samples at 8, 24, ... land in entries 0, 1, ...,
    // the last one at 1912, short of the last node.
    std::fill(std::begin(out), std::end(out), -1.0f);
    const int off[2] = {8, 1919};
    const float offY[2] = {0, 1911};
    QVERIFY(naturalCubicSpline(2, off, offY, out, 130));
    QCOMPARE(out[0], 0.0f);
    QCOMPARE(out[1], 16.0f);
    // The curve is y = x - 8, so the sample at 8 + 16 * 119 = 1912 is 1904. The next one would
    // fall at 1928, beyond the last node, and is not written.
    QVERIFY(std::fabs(out[119] - 1904.0f) < 1e-2f);
    QCOMPARE(out[120], -1.0f);
}

void TestMaskGeometry::splineRefusesWhatItCannotHold()
{
    float out[8];
    std::fill(std::begin(out), std::end(out), -1.0f);
    int many[34];
    float manyY[34] = {};
    for (int i = 0; i < 34; ++i)
        many[i] = 16 * i;
    // One node too many: the limit is 33, which is 31 control points and the two end markers, as
    // controlPointLimit uses them.
    QVERIFY(!naturalCubicSpline(34, many, manyY, out, 8));
    const int flat[3] = {0, 160, 160};
    // Two nodes at x = 160 leave an interval of zero width, for which a cubic has no defined
    // slope.
    QVERIFY(!naturalCubicSpline(3, flat, manyY, out, 8));
    // The node values passed in are all 0, so a sample written before the refusal would show up as
    // 0 here.
    QCOMPARE(out[0], -1.0f);
    // A short output array is never written past.
    float small[4] = {-1, -1, -1, -1};
    const int xs[2] = {0, 1919};
    const float ys[2] = {0, 1};
    // A short array is no error: the call succeeds and stops after the three entries it was given.
    // The fourth is a guard behind the stated length.
    QVERIFY(naturalCubicSpline(2, xs, ys, small, 3));
    QCOMPARE(small[3], -1.0f);
}

void TestMaskGeometry::coloursAndNames()
{
    QCOMPARE(maskEdgeColor(0), QColor(255, 0, 0));
    QCOMPARE(maskEdgeColor(11), QColor(255, 0, 128));
    // Outside the table: entry 0, never a read past it.
    QCOMPARE(maskEdgeColor(12), QColor(255, 0, 0));
    QCOMPARE(maskEdgeColor(-1), QColor(255, 0, 0));
    // Only the brightness is scaled: 255 * 0.5 = 127.5 is cut to 127, while hue and saturation
    // stay. The alpha of 40 is not carried over; the result is opaque.
    const QColor half = scaleColorValue(QColor(255, 0, 0, 40), 0.5f);
    QCOMPARE(half.hsvHue(), 0);
    QCOMPARE(half.hsvSaturation(), 255);
    QCOMPARE(half.value(), 127);
    QCOMPARE(half.alpha(), 255);
    QCOMPARE(lineTypeNames().value(Masking::Nature), QStringLiteral("Nature"));
    QCOMPARE(edgeTypeNames().value(Masking::Top), QStringLiteral("Top"));
    // A number that is no line type yields an empty name.
    QCOMPARE(lineTypeNames().value(7), QString());
    QVERIFY(tempMaskJsonPath(2).endsWith(QLatin1String("/tmpmask2.json")));
    QVERIFY(tempMaskBitmapPath(10).endsWith(QLatin1String("/tmpmask10.bmp")));
}

void TestMaskGeometry::clampToPanelTable()
{
    const QSize panel(1920, 1200);
    const struct
    {
        // Valid pixels run from 0 to size - 1, so x = 1920 on a 1920 wide panel becomes 1919. Each
        // axis is clamped by itself, and a point inside passes through unchanged.
        QPoint in, out;
    } cases[] = {{{-5, 1300}, {0, 1199}}, {{1920, 0}, {1919, 0}}, {{700, 300}, {700, 300}}};
    for (const auto &c : cases) {
        QPoint p = c.in;
        QCOMPARE(clampToPanel(p, panel), c.out);
    }
}

// Qt Test calls this first and then runs fitIntoView() once for each row. The column names and
// types must match the QFETCH calls there.
void TestMaskGeometry::fitIntoView_data()
{
    QTest::addColumn<QSizeF>("view");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("margin");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("offsetX");
    QTest::addColumn<int>("offsetY");
    // The margins leave 850 x 600. The width gives 850 / 1920 = 0.4427 and the height 600 / 1200 =
    // 0.5; the smaller one wins. The picture is then 531.25 high and is centred at (700 - 531.25)
    // / 2 = 84.375, stored as 84.
    QTest::newRow("1000x700 scene") << QSizeF(1000, 700) << QSize(1920, 1200) << 1 << true << 0.44270833 << 75 << 84;
    // The vertical offset is (600 - 406.25) / 2 = 96.875 and is expected as 96: offsets are
    // truncated, not rounded.
    QTest::newRow("800x600 overlay") << QSizeF(800, 600) << QSize(1920, 1200) << 1 << true << 650.0 / 1920 << 75 << 96;
    QTest::newRow("800x600 full screen") << QSizeF(800, 600) << QSize(1920, 1200) << 0 << true << 800.0 / 1920 << 0
                                         << 50;
    // Here the height decides: 400 / 2160 is smaller than 1450 / 3840. The picture is 711.1 wide,
    // which leaves 444 on the left.
    QTest::newRow("height limits") << QSizeF(1600, 500) << QSize(3840, 2160) << 1 << true << 400.0 / 2160 << 444 << 50;
    // 150 minus two margins of 75 leaves exactly 0, and that already counts as no fit. The next
    // row goes negative on both axes.
    QTest::newRow("no room across") << QSizeF(150, 700) << QSize(1920, 1200) << 1 << false << 0.0 << 0 << 0;
    QTest::newRow("narrower than margins") << QSizeF(100, 80) << QSize(1920, 1200) << 1 << false << 0.0 << 0 << 0;
    QTest::newRow("empty panel") << QSizeF(800, 600) << QSize(0, 0) << 1 << false << 0.0 << 0 << 0;
}

void TestMaskGeometry::fitIntoView()
{
    QFETCH(QSizeF, view);
    QFETCH(QSize, panel);
    QFETCH(int, margin);
    QFETCH(bool, fits);
    // The margin column is a switch: 1 gives the normal 75 and 50 on each side, 0 the full screen
    // case without margins.
    const std::optional<PanelFit> fit = fitPanel(view, panel, 75 * margin, 50 * margin);
    QCOMPARE(fit.has_value(), fits);
    // Without a fit the optional is empty and must not be dereferenced below.
    if (!fits)
        return;
    QFETCH(double, scale);
    QFETCH(int, offsetX);
    QFETCH(int, offsetY);
    QVERIFY(std::fabs(fit->scaleX - scale) < 1e-7);
    // One scale serves both axes, so the panel keeps its proportions.
    QCOMPARE(fit->scaleY, fit->scaleX);
    QCOMPARE(fit->offsetX, offsetX);
    QCOMPARE(fit->offsetY, offsetY);
    // The two transforms are inverse, and a scene point rounds to its panel pixel.
    const QPointF p(123, 456);
    const QPointF back = fit->sceneToPanel().map(fit->panelToScene().map(p));
    QVERIFY(std::fabs(back.x() - p.x()) < 1e-6 && std::fabs(back.y() - p.y()) < 1e-6);
    // Rounding goes to the nearest pixel on each axis: 1000.4 becomes 1000 and 20.6 becomes 21.
    QCOMPARE(fit->toPanel(fit->panelToScene().map(QPointF(1000.4, 20.6))), QPoint(1000, 21));
}

void TestMaskGeometry::hitPolyline_data()
{
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("segment"); // -1: no hit
    const QPolygonF line(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0)});
    // The tolerance of 4 units is inclusive; the next row lies just outside it.
    QTest::newRow("4.0 hits") << line << QPointF(50, 4.0) << 0;
    QTest::newRow("4.01 misses") << line << QPointF(50, 4.01) << -1;
    // Only 2 units from the end point, yet a miss: the foot of the perpendicular must fall within
    // the segment, so there are no round caps.
    QTest::newRow("beyond the end") << line << QPointF(102, 0) << -1;
    // The foot is (50, 50), about 2.83 from the point, so the distance is measured at a right
    // angle to the segment and not along an axis.
    QTest::newRow("diagonal") << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 100)}) << QPointF(52, 48) << 0;
    // The point lies past the end of segment 0, but its foot on segment 1 is that segment's start
    // (100, 0), 3 units away. A foot on the very end of a segment still counts.
    QTest::newRow("next segment after the end") << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)})
                                                << QPointF(103, 0) << 1;
    QTest::newRow("folded back: lower index") << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(0, 0)})
                                              << QPointF(50, 1) << 0;
    // A segment without length has no direction to project on, so it is passed over even when the
    // point lies right on it.
    QTest::newRow("zero length") << QPolygonF(QVector<QPointF>{QPointF(10, 10), QPointF(10, 10)}) << QPointF(10, 10) << -1;
    QTest::newRow("one point") << QPolygonF(QVector<QPointF>{QPointF(10, 10)}) << QPointF(10, 10) << -1;
    // For a vertical segment the foot's x is the same all along, so only y can tell whether it
    // lies within the segment. The distance here is 3.
    QTest::newRow("vertical tests y only") << QPolygonF(QVector<QPointF>{QPointF(5, 0), QPointF(5, 50)}) << QPointF(8, 25) << 0;
}

void TestMaskGeometry::hitPolyline()
{
    QFETCH(QPolygonF, polygon);
    QFETCH(QPointF, point);
    QFETCH(int, segment);
    // Values that no hit can produce, to show below that a miss leaves both output arguments as
    // they were.
    int got = -7;
    QPointF foot(-1, -1);
    const bool hit = StrokeGeometry::hitPolyline(polygon, point, got, foot);
    QCOMPARE(hit, segment >= 0);
    if (hit) {
        QCOMPARE(got, segment);
        // The foot lies on the hit segment, within the tolerance of the point.
        const QLineF l(polygon[segment], polygon[segment + 1]);
        QVERIFY(QLineF(foot, point).length() <= 4.0001);
        // The foot is on the segment exactly when its distances to the two ends add up to the
        // segment's length.
        QVERIFY(std::fabs(QLineF(l.p1(), foot).length() + QLineF(foot, l.p2()).length() - l.length()) < 1e-3);
    } else {
        QCOMPARE(got, -7);
        QCOMPARE(foot, QPointF(-1, -1));
    }
}

void TestMaskGeometry::freshEdgesAndNatureSamples()
{
    EdgeCurve left(Masking::Left, QSize(1920, 1200));
    left.rebuild();
    QCOMPARE(left.samplePolygon(), QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(0, 1199)}));
    left.setLineType(Masking::Nature);
    left.rebuild();
    // 1200 / 16 intervals make 76 samples. The last would lie at y = 1200, outside the panel, and
    // is put on the end marker at 1199 instead.
    QCOMPARE(left.samplePolygon().size(), 76);
    for (const QPointF &p : left.samplePolygon())
        QCOMPARE(p.x(), 0.0);
    QCOMPARE(left.samplePolygon().last(), QPointF(0, 1199));
    QVERIFY(left.fillPath(QPoint(0, 0), QPoint(0, 1199), QTransform()).boundingRect().width() == 0.0);

    EdgeCurve top(Masking::Top, QSize(1920, 1200));
    top.setLineType(Masking::Nature);
    QVERIFY(top.insertControlPoint(QPoint(960, 100), 0));
    top.rebuild();
    QCOMPARE(top.samplePolygon().size(), 121);
    // Sample 60 is at x = 60 * 16 = 960, the control point itself, since the spline runs through
    // its nodes.
    QCOMPARE(top.samplePolygon()[60], QPointF(960, 100));
    QCOMPARE(top.samplePolygon().last(), QPointF(1919, 0));
}

void TestMaskGeometry::natureOnPanelsNotMultipleOf16EndsAtTheMarker()
{
    // 1080 / 16 is not whole: the last sample must still be the end marker, or
    // the bottom corner's crossing and the outline lose the edge's last pixels.
    for (const QSize panel : {QSize(1920, 1080), QSize(3840, 2160)}) {
        EdgeCurve right(Masking::Right, panel);
        right.setLineType(Masking::Nature);
        // A right edge runs along y, so its points are given in order of rising y, at one and two
        // thirds of the height.
        QVERIFY(right.insertControlPoint(QPoint(panel.width() - 200, panel.height() / 3), 0));
        QVERIFY(right.insertControlPoint(QPoint(panel.width() - 150, panel.height() * 2 / 3), 1));
        right.rebuild();
        QCOMPARE(right.samplePolygon().first(), QPointF(panel.width() - 1, 0));
        QCOMPARE(right.samplePolygon().last(), QPointF(panel.width() - 1, panel.height() - 1));
    }
}

void TestMaskGeometry::natureIntervals()
{
    EdgeCurve top(Masking::Top, QSize(1920, 1200));
    top.setLineType(Masking::Nature);
    top.insertControlPoint(QPoint(960, 100), 0);
    // The interval is found by dividing the panel evenly, not by looking at the points. One point
    // makes two intervals of 960 units, and segment 75 starts at 75 * 16 = 1200, in the second.
    QCOMPARE(top.natureInterval(75), 1);
    top.insertControlPoint(QPoint(1500, 80), 1);
    const struct
    {
        int segment, interval;
    } cases[] = {{0, 0}, {39, 0}, {40, 1}, {79, 1}, {80, 2}, {119, 2}};
    // Two points make three intervals of 640 units, or 40 segments each, so the number changes at
    // 40 and 80 although the points are at 960 and 1500.
    for (const auto &c : cases)
        QCOMPARE(top.natureInterval(c.segment), c.interval);
    // 31 points on a 3840 panel: 120 units per interval, never past the last one.
    EdgeCurve wide(Masking::Top, QSize(3840, 2160));
    for (int i = 0; i < 31; ++i)
        QVERIFY(wide.insertControlPoint(QPoint(120 * (i + 1), 50), i));
    // 120 units are 7.5 segments, so the division must not be done in whole segments: 239 * 16 /
    // 120 gives 31, while 239 / 7 would give 34, past the last interval.
    QCOMPARE(wide.natureInterval(239), 31);
    QCOMPARE(wide.natureInterval(230), 30);
}

void TestMaskGeometry::defaultTangentAndControlPoints()
{
    EdgeCurve top(Masking::Top, QSize(1920, 1200));
    QVERIFY(top.insertControlPoint(QPoint(960, 100), 0));
    // The pair lies 75 units either side of the point in x, each on the line to the neighbouring
    // node. Towards the start marker (0, 0), y is 100 - 75 * 100 / 960, about 92.
    QCOMPARE(top.tangents()[0], (TangentPair{885, 92, 1035, 92}));
    QCOMPARE(top.defaultTangent(0), (TangentPair{885, 92, 1035, 92}));

    // Moving a point carries its tangent pair; a point off the panel is ignored.
    QVERIFY(!top.moveControlPoint(0, QPoint(1920, 10)));
    QCOMPARE(top.controlPoints()[0], QPoint(960, 100));
    QVERIFY(top.moveControlPoint(0, QPoint(1919, 10)));
    // The shift is (+959, -90), so y goes from 92 to 2. Tangent ends are not held to the panel:
    // the second one lands at x = 1994.
    QCOMPARE(top.tangents()[0], (TangentPair{885 + 959, 2, 1035 + 959, 2}));

    // Of two equal points the one with the higher index goes.
    EdgeCurve twin(Masking::Top, QSize(1920, 1200));
    twin.setControlPoints({QPoint(100, 50), QPoint(400, 60), QPoint(100, 50)});
    const quint32 version = twin.pointsVersion();
    // The return value lists the removed indices.
    QCOMPARE(twin.removeControlPoints({QPoint(100, 50)}), QList<int>({2}));
    QCOMPARE(twin.controlPoints(), QList<QPoint>({QPoint(100, 50), QPoint(400, 60)}));
    QVERIFY(twin.pointsVersion() != version);

    // Without a tangent list each point's outgoing control points at the end
    // marker, the next node when the pair was made.
    EdgeCurve loaded(Masking::Top, QSize(1920, 1200));
    loaded.setControlPoints({QPoint(500, 300), QPoint(1000, 300)});
    EdgeCurve alone(Masking::Top, QSize(1920, 1200));
    alone.insertControlPoint(QPoint(500, 300), 0);
    QCOMPARE(loaded.tangents()[0], alone.tangents()[0]);
    QVERIFY(loaded.tangents()[0].y2 < 300); // towards (1919, 0), not towards (1000, 300)
}

void TestMaskGeometry::linearAndBezierHits()
{
    EdgeCurve top(Masking::Top, QSize(1920, 1200));
    top.insertControlPoint(QPoint(960, 100), 0);
    top.rebuild();
    QCOMPARE(top.samplePolygon(), QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(960, 100), QPointF(1919, 0)}));
    // Curves keep panel coordinates, while hitTest() takes a point in the mapped ones together
    // with the transform. Here (480, 50) is tested as (315, 109).
    const QTransform half = QTransform::fromTranslate(75, 84).scale(0.5, 0.5);
    int index = -1;
    QPointF foot;
    QVERIFY(top.hitTest(half.map(QPointF(480, 50)), half, index, foot));
    QCOMPARE(index, 0);
    QVERIFY(top.hitTest(half.map(QPointF(1440, 50)), half, index, foot));
    QCOMPARE(index, 1);

    EdgeCurve bezier(Masking::Top, QSize(1920, 1200));
    bezier.setLineType(Masking::Bezier);
    bezier.rebuild();
    // Without control points a Bezier edge is just the straight line between its markers.
    QCOMPARE(bezier.samplePolygon(), QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(1919, 0)}));
    QVERIFY(bezier.hitTest(QPointF(700, 2), QTransform(), index, foot));
    QCOMPARE(index, 0);
    bezier.insertControlPoint(QPoint(600, 200), 0);
    bezier.insertControlPoint(QPoint(1300, 200), 1);
    bezier.rebuild();
    QCOMPARE(bezier.bezierPieces().size(), 3);
    QVERIFY(bezier.hitTest(half.map(QPointF(950, 200)), half, index, foot));
    // The index is that of the Bezier piece, not of one of its many samples. Piece 1 joins the
    // points at 600 and 1300.
    QCOMPARE(index, 1);
    // The joined pieces run from the start marker to the end marker.
    QCOMPARE(bezier.samplePolygon().first(), QPointF(0, 0));
    QCOMPARE(bezier.samplePolygon().last(), QPointF(1919, 0));
    // An unknown line type draws nothing and never hits.
    bezier.setLineType(7);
    bezier.rebuild();
    QVERIFY(bezier.samplePolygon().isEmpty());
    QVERIFY(!bezier.hitTest(QPointF(0, 0), QTransform(), index, foot));
}

void TestMaskGeometry::markersPinAndClamp()
{
    EdgeCurve top(Masking::Top, QSize(1920, 1200));
    top.setStart(500, -20);
    // The start of a top edge is pinned to x = 0, so 500 is dropped; y may slide along the border
    // and is clamped from -20 to 0. Left edges swap the two axes.
    QCOMPARE(top.startPoint(), QPoint(0, 0));
    top.setEnd(3, 5000);
    QCOMPARE(top.endPoint(), QPoint(1919, 1199));
    EdgeCurve left(Masking::Left, QSize(1920, 1200));
    left.setStart(-7, 300);
    QCOMPARE(left.startPoint(), QPoint(0, 0));
    left.setEnd(2500, 0);
    QCOMPARE(left.endPoint(), QPoint(1919, 1199));

    // Along the border only; the dx of a top edge is ignored.
    EdgeCurve edge(Masking::Top, QSize(1920, 1200));
    QVERIFY(edge.moveStartBy(40, 1199));
    QCOMPARE(edge.startPoint(), QPoint(0, 1199));
    // Unlike setStart(), a relative move that would leave the panel is refused as a whole and
    // changes nothing.
    QVERIFY(!edge.moveStartBy(0, 1));
    QCOMPARE(edge.startPoint(), QPoint(0, 1199));

    // The fields are lowest x, highest x, lowest y, highest y. An axis on which the marker is
    // pinned has equal limits.
    QCOMPARE(top.startMoveRange(), (Masking::MarkerMoveRange{0, 0, 0, 1199}));
    QCOMPARE(left.endMoveRange(), (Masking::MarkerMoveRange{0, 1919, 1199, 1199}));
    QCOMPARE(left.pointMoveRange(), (Masking::MarkerMoveRange{0, 1919, 0, 1199}));
    // Defaults follow the panel: a 3840 x 2160 right edge lies on x = 3839.
    EdgeCurve right(Masking::Right, QSize(3840, 2160));
    QCOMPARE(right.startPoint(), QPoint(3839, 0));
    QCOMPARE(right.endPoint(), QPoint(3839, 2159));
}

void TestMaskGeometry::wholeEdgeMoves()
{
    EdgeCurve top(Masking::Top, QSize(1920, 1200));
    top.setStart(0, 20);
    // The x of 0 is ignored, as the end of a top edge is pinned to x = 1919.
    top.setEnd(0, 40);
    top.insertControlPoint(QPoint(900, 30), 0);
    const TangentPair before = top.tangents()[0];
    // Refused without clamping: the point would leave the panel.
    QVERIFY(!top.moveBy(9, -50, false));
    QCOMPARE(top.startPoint(), QPoint(0, 20));
    QCOMPARE(top.controlPoints()[0], QPoint(900, 30));
    // Clamped: the shift stops where the first node meets the border, the shape kept.
    QVERIFY(top.moveBy(9, -50, true));
    QCOMPARE(top.startPoint(), QPoint(0, 0));
    QCOMPARE(top.endPoint(), QPoint(1919, 20));
    QCOMPARE(top.controlPoints()[0], QPoint(900, 10));
    QCOMPARE(top.tangents()[0].y1, before.y1 - 20);
    QCOMPARE(top.tangents()[0].x1, before.x1);
    // A left edge moves along x only.
    EdgeCurve left(Masking::Left, QSize(1920, 1200));
    // The dy of 500 is dropped before the limits are checked; otherwise the end at 1199 would make
    // this move fail.
    QVERIFY(left.moveBy(30, 500, false));
    QCOMPARE(left.startPoint(), QPoint(30, 0));
    QCOMPARE(left.endPoint(), QPoint(30, 1199));
}

void TestMaskGeometry::controlPointLimit()
{
    EdgeCurve top(Masking::Top, QSize(1920, 1200));
    for (int i = 0; i < 31; ++i)
        QVERIFY(top.insertControlPoint(QPoint(60 * (i + 1), 50), i));
    QVERIFY(!top.canAddControlPoint());
    QVERIFY(!top.insertControlPoint(QPoint(1900, 50), 31));
    QCOMPARE(top.controlPointCount(), 31);
    // Index 40 is also far beyond the end of the list.
    QVERIFY(!top.insertControlPoint(QPoint(10, 10), 40));
    // The spline takes all 33 nodes.
    top.setLineType(Masking::Nature);
    top.rebuild();
    QCOMPARE(top.samplePolygon().first(), QPointF(0, 0));
    QCOMPARE(top.samplePolygon().last(), QPointF(1919, 0));
}

// A core application is enough here: colours, polygons and transforms need no GUI, unlike pixmaps.
QTEST_GUILESS_MAIN(TestMaskGeometry)
#include "tst_maskgeometry.moc"
