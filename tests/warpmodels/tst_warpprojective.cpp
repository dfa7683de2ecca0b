// Projective layers of the warp models: the corner-quad table against an
// independent homography, its outside values, and the keystone tilt layer.

#include "WarpProbe.h"

#include "warp/WarpModel.h"

#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <vector>

using Probe = WarpProbe<WarpModel>;
using Quad = QList<QPointF>;
// Corners are listed top-left, top-right, bottom-left, bottom-right, not around the outline.
Q_DECLARE_METATYPE(Quad)

namespace {

// Source position (panel pixels) shown at output (x, y) when the panel is
// mapped projectively onto the quad: the inverse homography of the unit
// square onto the quad, scaled to the panel.
QPointF inverseThroughHomography(const Quad &q, int w, int h, double x, double y)
{
    // The corners stand in the order of a Quad, because getPerspectiveTransform pairs points by
    // index; another order would mirror or twist the expected picture.
    const std::vector<cv::Point2f> square{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    std::vector<cv::Point2f> quad;
    for (const QPointF &p : q)
        quad.emplace_back(float(p.x()), float(p.y()));
    // H runs from picture to output and a warp table needs the other way, hence the inverse below.
    // The result is a fraction of the picture: 0.5 across a 1920 pixel panel gives 960.
    const cv::Mat H = cv::getPerspectiveTransform(square, quad);
    const std::vector<cv::Point2d> in{{x, y}};
    std::vector<cv::Point2d> out;
    cv::perspectiveTransform(in, out, H.inv());
    return QPointF(out[0].x * w, out[0].y * h);
}

bool strictlyInside(const Quad &q, double x, double y)
{
    // The polygon test walks the outline, so the corners go in as 0, 1, 3, 2. In list order two
    // edges would cross and part of the quad would count as outside.
    const std::vector<cv::Point2f> poly{{float(q[0].x()), float(q[0].y())},
                                        {float(q[1].x()), float(q[1].y())},
                                        {float(q[3].x()), float(q[3].y())},
                                        {float(q[2].x()), float(q[2].y())}};
    // The result is a signed distance, positive inside. Asking for more than half a pixel leaves
    // out nodes on an edge: node (0, 0) of the unmoved panel has distance 0 and is skipped.
    return cv::pointPolygonTest(poly, cv::Point2f(float(x), float(y)), true) > 0.5;
}

QPointF node(const WarpModel &m, int x, int y)
{
    // x and y are panel pixels at multiples of the pitch, and the tables are indexed by column
    // first. At pitch 16 node (1936, 400) is entry [121][25].
    const int p = m.pitch();
    return QPointF(m.dpx()[x / p][y / p], m.dpy()[x / p][y / p]);
}

} // namespace

class TestWarpProjective : public QObject
{
    Q_OBJECT

private slots:
    void quadTableMatchesHomography_data();
    void quadTableMatchesHomography();
    void quadTableOutsideValues_data();
    void quadTableOutsideValues();
    void degenerateQuadStaysFinite_data();
    void degenerateQuadStaysFinite();
    void rotationsUndoEachOther();
    void tiltWorkedExample();
    void tiltPanelQuads_data();
    void tiltPanelQuads();
    void tiltReanchorsAtLowerNearCorner();
    void tiltFitStaysInsideOutline();
};

void TestWarpProjective::quadTableMatchesHomography_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<Quad>("quad");
    QTest::newRow("panel") << 1920 << 1200 << 16 << Quad{{0, 0}, {1920, 0}, {0, 1200}, {1920, 1200}};
    QTest::newRow("top-left 96,48") << 1920 << 1200 << 16 << Quad{{96, 48}, {1920, 0}, {0, 1200}, {1920, 1200}};
    QTest::newRow("keystone") << 1920 << 1200 << 16 << Quad{{0, 0}, {1682, 135}, {0, 1200}, {1682, 1065}};
    QTest::newRow("all moved") << 1920 << 1080 << 16 << Quad{{40, -30}, {1870, 25}, {-60, 1050}, {1990, 1110}};
    QTest::newRow("pitch 32") << 3840 << 2160 << 32 << Quad{{100, 60}, {3700, -40}, {-80, 2100}, {3900, 2200}};
}

void TestWarpProjective::quadTableMatchesHomography()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, pitch);
    QFETCH(Quad, quad);
    Probe m;
    QVERIFY(m.setPanelGeometry(w, h, pitch));
    m.buildQuadTable(quad);
    int checked = 0;
    // The added pitch lets the loops reach the last node at or past the far edge: x gets to 1920,
    // and for a height of 1080 y gets to 1088.
    for (int y = 0; y < h + pitch; y += pitch) {
        for (int x = 0; x < w + pitch; x += pitch) {
            if (!strictlyInside(quad, x, y))
                continue;
            const QPointF expected = inverseThroughHomography(quad, w, h, x, y);
            QVERIFY2(near(node(m, x, y), expected, 1e-3),
                     qPrintable(QStringLiteral("node (%1, %2): %3 vs %4").arg(x).arg(y).arg(str(node(m, x, y)), str(expected))));
            ++checked;
        }
    }
    // Guards against a loop that skips everything. The unmoved panel has 119 by 74 inner nodes,
    // 8806 in all, so the bound is far from tight.
    QVERIFY(checked > 1000);
}

void TestWarpProjective::quadTableOutsideValues_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<Quad>("quad");
    // node x, node y, expected x, expected y; NAN: the projective value.
    QTest::addColumn<QVector<QVector<double>>>("nodes");
    // P marks a coordinate to be taken from the homography. It is set for each axis apart, since a
    // node may be outside in x and still projective in y, as (0, 80) in the second row.
    const double P = NAN;
    // The fixed values scale with the pitch: 129 pitches in x and 77 in y on the far side, so 2064
    // and 1232 at pitch 16. A node past the panel takes both, so (1936, 400) does not keep its y
    // of 400.
    QTest::newRow("panel@16") << 1920 << 1200 << 16 << Quad{{0, 0}, {1920, 0}, {0, 1200}, {1920, 1200}}
                              << QVector<QVector<double>>{{0, 0, 0, 0},
                                                          {1920, 1200, 1920, 1200},
                                                          {1936, 400, 2064, 1232},
                                                          {800, 1216, 2064, 1232},
                                                          {2032, 1232, 2064, 1232}};
    QTest::newRow("top-left 96,48") << 1920 << 1200 << 16 << Quad{{96, 48}, {1920, 0}, {0, 1200}, {1920, 1200}}
                                    << QVector<QVector<double>>{{96, 48, 0, 0}, {0, 80, -1024, P}, {48, 80, P, P}};
    // Here each axis gets its own outside value, and the near side is -64 pitches, or -2048. Node
    // (256, 256) lies 44 pixels outside the corner at 300 and still keeps its projective value,
    // about (-52, -61), from 44 * 3840 / 3240 and 44 * 2160 / 1560.
    QTest::newRow("shrunk@32") << 3840 << 2160 << 32
                               << Quad{{300, 300}, {3540, 300}, {300, 1860}, {3540, 1860}}
                               << QVector<QVector<double>>{{0, 0, -2048, -2048},
                                                           {1920, 0, P, -2048},
                                                           {3808, 0, 4128, -2048},
                                                           {0, 1088, -2048, P},
                                                           {3808, 1088, 4128, P},
                                                           {0, 2144, -2048, 2464},
                                                           {1920, 2144, P, 2464},
                                                           {3808, 2144, 4128, 2464},
                                                           {256, 256, P, P}};
}

void TestWarpProjective::quadTableOutsideValues()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, pitch);
    QFETCH(Quad, quad);
    QFETCH(QVector<QVector<double>>, nodes);
    Probe m;
    QVERIFY(m.setPanelGeometry(w, h, pitch));
    m.buildQuadTable(quad);
    for (const auto &n : nodes) {
        const QPointF got = node(m, int(n[0]), int(n[1]));
        const QPointF projective = inverseThroughHomography(quad, w, h, n[0], n[1]);
        const QPointF expected(std::isnan(n[2]) ? projective.x() : n[2], std::isnan(n[3]) ? projective.y() : n[3]);
        QVERIFY2(near(got, expected, 1e-3),
                 qPrintable(QStringLiteral("node (%1, %2): %3 vs %4").arg(n[0]).arg(n[1]).arg(str(got), str(expected))));
    }
}

void TestWarpProjective::degenerateQuadStaysFinite_data()
{
    QTest::addColumn<Quad>("quad");
    QTest::newRow("one point") << Quad{{500, 500}, {500, 500}, {500, 500}, {500, 500}};
    QTest::newRow("collinear") << Quad{{0, 0}, {960, 600}, {1920, 1200}, {480, 300}};
    QTest::newRow("top edge collapsed") << Quad{{960, 0}, {960, 0}, {0, 1200}, {1920, 1200}};
    QTest::newRow("bow tie") << Quad{{0, 0}, {1920, 1200}, {0, 1200}, {1920, 0}};
    QTest::newRow("not a number") << Quad{{NAN, 0}, {1920, 0}, {0, 1200}, {1920, INFINITY}};
    QTest::newRow("three corners") << Quad{{0, 0}, {1920, 0}, {0, 1200}};
}

void TestWarpProjective::degenerateQuadStaysFinite()
{
    QFETCH(Quad, quad);
    Probe m;
    m.initWpLayerTable();
    // The quad table is followed through the merge and the later stages, because a value that is
    // not finite may first show up there.
    m.buildQuadTable(quad);
    m.mergeWarpTable();
    m.updateMergedxyToWpLayer();
    m.updateMergedxyToDPxy();
    m.checkDPxyValid();
    m.calcIPLines();
    QString where;
    QVERIFY2(allFinite(m, &where), qPrintable(where));
}

void TestWarpProjective::rotationsUndoEachOther()
{
    // Each case is a point x, y, z followed by two angles in degrees. The depth 1152 is 0.6 *
    // 1920, as in the tilt tests.
    const double cases[][5] = {{100, -50, 1152, 10, 0}, {-960, 600, 1152, -10, -30}, {960, -600, 2000, 35, 12},
                               {0, 0, 500, 0, 90}};
    for (const auto &c : cases) {
        double x, y, z, bx, by, bz;
        WarpModel::rotateXthenY(c[0], c[1], c[2], c[3], c[4], x, y, z);
        // A rotation keeps lengths.
        QVERIFY(std::abs(std::sqrt(x * x + y * y + z * z) - std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2])) < 1e-9);
        // Undoing a pair of turns needs the opposite order as well as opposite angles. With both
        // angles nonzero, turning only the signs would miss the point.
        WarpModel::rotateYthenX(x, y, z, -c[3], -c[4], bx, by, bz);
        QVERIFY(std::abs(bx - c[0]) < 1e-9 && std::abs(by - c[1]) < 1e-9 && std::abs(bz - c[2]) < 1e-9);
    }
}

void TestWarpProjective::tiltWorkedExample()
{
    Probe m;
    m.initWpLayerTable();
    m.applyKeystoneTilt(10.0f, 0.0f, 50, 0.6f);
    // Corners are relative to the panel's centre with y upwards. For the second one, x = 960 cos
    // 10 + 1152 sin 10 = 1145.5 at a depth of 1152 cos 10 - 960 sin 10 = 967.8, and scaling by
    // 1152 / 967.8 gives (1363.5, 714.2).
    const Quad tilted{{-659.9, 531.2}, {1363.5, 714.2}, {-659.9, -531.2}, {1363.5, -714.2}};
    QCOMPARE(m.tiltedCorners().size(), 4);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(near(m.tiltedCorners()[i], tilted[i], 0.05), qPrintable(str(m.tiltedCorners()[i])));
    QCOMPARE(m.fitStart(), 1);
    QCOMPARE(m.fitAlign(), 1);
    // The picture is as tall as the shorter, left edge: 2 * 531.2 = 1062.4, and 1062.4 * 1920 /
    // 1200 is about 1699.85.
    QVERIFY2(std::abs(m.fitRect().width() - 1699.85) < 0.05, qPrintable(QString::number(m.fitRect().width())));
    QCOMPARE(m.preWarpCorners(), (Quad{{-960, 600}, {722, 465}, {-960, -600}, {722, -465}}));
    // The same corners counted from the panel's top-left with y downwards: x + 960 and 600 - y, so
    // (722, 465) becomes (1682, 135).
    QCOMPARE(m.panelQuad(), (Quad{{0, 0}, {1682, 135}, {0, 1200}, {1682, 1065}}));
    // The layer maps the quad onto the whole picture: its corners show the
    // picture's corners.
    QVERIFY(near(QPointF(m.wpLayerX()[0][0], m.wpLayerY()[0][0]), QPointF(0, 0), 1e-3));
    // Row 75 at pitch 16 is y = 1200. Only the left corners fall on nodes; the right ones at x =
    // 1682 lie between columns 105 and 106.
    QVERIFY(near(QPointF(m.wpLayerX()[0][75], m.wpLayerY()[0][75]), QPointF(0, 1200), 1e-3));
}

void TestWarpProjective::tiltPanelQuads_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<float>("hAngle");
    QTest::addColumn<float>("vAngle");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("align");
    QTest::addColumn<Quad>("quad");
    const Quad panel{{0, 0}, {1920, 0}, {0, 1200}, {1920, 1200}};
    QTest::newRow("v 15") << 1920 << 1200 << 0.0f << 15.0f << 50 << 3
                          << Quad{{204, 160}, {1716, 160}, {0, 1200}, {1920, 1200}};
    QTest::newRow("v -15") << 1920 << 1200 << 0.0f << -15.0f << 50 << 1
                           << Quad{{0, 0}, {1920, 0}, {204, 1040}, {1716, 1040}};
    QTest::newRow("none, axis 50") << 1920 << 1200 << 0.0f << 0.0f << 50 << 1 << panel;
    QTest::newRow("none, axis 30") << 1920 << 1200 << 0.0f << 0.0f << 30 << 1 << panel;
    QTest::newRow("none, axis 105") << 1920 << 1200 << 0.0f << 0.0f << 105 << 1 << panel;
    QTest::newRow("none, 3840x2160") << 3840 << 2160 << 0.0f << 0.0f << 50 << 1
                                     << Quad{{0, 0}, {3840, 0}, {0, 2160}, {3840, 2160}};
}

void TestWarpProjective::tiltPanelQuads()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(float, hAngle);
    QFETCH(float, vAngle);
    QFETCH(int, axis);
    QFETCH(int, align);
    QFETCH(Quad, quad);
    Probe m;
    QVERIFY(m.setPanelGeometry(w, h, w > 2000 ? 32 : 16));
    m.initWpLayerTable();
    m.applyKeystoneTilt(hAngle, vAngle, axis, 0.6f);
    QCOMPARE(m.fitAlign(), align);
    QCOMPARE(m.panelQuad(), quad);
    if (hAngle == 0 && vAngle == 0) {
        // The layer is the identity.
        for (int c = 0; c <= m.copyCols(); ++c)
            for (int r = 0; r <= m.copyRows(); ++r)
                QVERIFY(near(QPointF(m.wpLayerX()[c][r], m.wpLayerY()[c][r]), QPointF(c, r) * m.pitch(), 1e-3));
    }
}

void TestWarpProjective::tiltReanchorsAtLowerNearCorner()
{
    Probe m;
    // The steps run one at a time, each working on what the last left in m, so the fitted
    // rectangle can be looked at before buildTiltQuad() goes on from it.
    m.makeScreenCorners(50, 0.6f);
    m.projectTiltedCorners(-10.0f, -30.0f);
    m.fitAspectRect(-10.0f, -30.0f);
    const QPointF tl = m.tiltedCorners()[0];
    const QPointF tr = m.tiltedCorners()[1];
    QCOMPARE(m.fitStart(), 2);
    QVERIFY(tr.y() > tl.y());
    // Anchored at the top-left corner's height on the right edge, reaching
    // across to that corner.
    QCOMPARE(m.fitRect().y(), tl.y());
    // The rectangle's x is its anchor on the right edge, so here the width is measured leftwards,
    // from that x to the top-left corner.
    QVERIFY(std::abs(m.fitRect().width() - std::abs(tl.x() - m.fitRect().x())) < 1e-9);
    const QPointF br = m.tiltedCorners()[3];
    // Finds where the right edge crosses the height of the top-left corner, by linear
    // interpolation: with tl.y() equal to tr.y() the fraction is 0 and the result is tr.x().
    const double rightX = tr.x() + (tl.y() - tr.y()) * (br.x() - tr.x()) / (br.y() - tr.y());
    QVERIFY(std::abs(m.fitRect().x() - rightX) < 1e-6);
    QCOMPARE(m.fitCorners()[0], QPointF(tl.x(), tl.y()));
    // The back-projection then shrinks it to the panel's width.
    m.buildTiltQuad(-10.0f, -30.0f, 0.6f);
    QCOMPARE(m.panelQuad().size(), 4);
    QVERIFY(m.panelQuad()[1].x() - m.panelQuad()[0].x() <= 1920);
}

void TestWarpProjective::tiltFitStaysInsideOutline()
{
    // Over the keystone ranges of the panel the fitted picture lies inside
    // the tilted outline, keeps the panel's aspect, and its pre-warp quad
    // stays on the panel.
    for (float hA = -30.0f; hA <= 30.0f; hA += 7.5f) {
        // A step of 7.5 is exact in a float, so the sum lands on 0 and on 30 and both ends are
        // tried: 9 values for each angle, 81 pairs.
        for (float vA = -30.0f; vA <= 30.0f; vA += 7.5f) {
            Probe m;
            m.initWpLayerTable();
            m.applyKeystoneTilt(hA, vA, 50, 0.6f);
            const QString at = QStringLiteral("h %1 v %2").arg(hA).arg(vA);
            const Quad &t = m.tiltedCorners();
            std::vector<cv::Point2f> outline{{float(t[0].x()), float(t[0].y())},
                                             {float(t[1].x()), float(t[1].y())},
                                             {float(t[3].x()), float(t[3].y())},
                                             {float(t[2].x()), float(t[2].y())}};
            QVERIFY2(m.fitRect().width() > 0, qPrintable(at));
            QVERIFY2(std::abs(m.fitRect().height() / m.fitRect().width() - 1200.0 / 1920.0) < 1e-9, qPrintable(at));
            // Fitted corners may lie right on the outline, as the left ones do in the worked
            // example, so their distance can come out slightly below 0; half a pixel is allowed.
            for (const QPointF &c : m.fitCorners())
                QVERIFY2(cv::pointPolygonTest(outline, cv::Point2f(float(c.x()), float(c.y())), true) > -0.5,
                         qPrintable(at + " corner " + str(c)));
            for (const QPointF &c : m.panelQuad())
                QVERIFY2(c.x() >= -1 && c.x() <= 1921 && c.y() >= -1 && c.y() <= 1201, qPrintable(at + " quad " + str(c)));
        }
    }
}

QTEST_GUILESS_MAIN(TestWarpProjective)
#include "tst_warpprojective.moc"
