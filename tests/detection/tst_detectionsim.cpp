// The detection on the camera simulator's frames, compared with the scene's
// ground truth: flat walls of one, two and four projectors, a strong
// keystone, a curved screen, noise and blur, and a region of interest.
#include "SimPipeline.h"
#include "../support/WallQuads.h"
#include "detection/AreaMapping.h"
#include "detection/CameraCoverage.h"
#include "detection/Tiling.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <opencv2/imgproc.hpp>

using namespace Detection;

namespace {

// Projectors in rows x cols with 15 % overlap; keystone pulls each top edge
// in by that share of the width (the camera looks slightly up).
CameraSim::Scene wall(int rows, int cols, double keystone = 0.01)
{
    CameraSim::Scene scene;
    const double overlap = 0.15;
    const double wallW = 1920 * (cols - overlap * (cols - 1));
    const double wallH = 1200 * (rows - overlap * (rows - 1));
    const double scale = std::min(1600.0 / wallW, 860.0 / wallH);
    const double x0 = (1920 - wallW * scale) / 2.0;
    const double y0 = (1080 - wallH * scale) / 2.0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            CameraSim::ProjectorSetup p;
            p.address = QStringLiteral("127.0.0.%1").arg(2 + r * cols + c);
            const double left = x0 + c * 1920 * (1 - overlap) * scale;
            const double top = y0 + r * 1200 * (1 - overlap) * scale;
            const double w = 1920 * scale, h = 1200 * scale;
            const double inset = keystone * w;
            const cv::Point2d quad[4] = {{left + inset, top}, {left + w - inset, top}, {left + w, top + h},
                                         {left, top + h}};
            p.homography = CameraSim::Scene::homographyFromQuad(p.panel, quad);
            scene.projectors << p;
        }
    }
    return scene;
}

CameraSim::Scene keystone()
{
    CameraSim::Scene scene;
    CameraSim::ProjectorSetup p;
    // The camera looks up from below and slightly from the side: a strong
    // trapezoid with a small tilt.
    const cv::Point2d quad[4] = {{430, 140}, {1490, 130}, {1700, 985}, {210, 990}};
    p.homography = CameraSim::Scene::homographyFromQuad(p.panel, quad);
    scene.projectors << p;
    return scene;
}

// A tiled wall as the detection sees it: every projector's camera and
// projector maps (each detected with only its own shutter open) and the
// tiles of the wall.
struct DetectedWall
{
    QList<PointMap> cameraMaps;
    QList<PointMap> projectorMaps;
    QStringList addresses;
    TilingLayout layout;
};

void detectWall(const CameraSim::Scene &scene, DetectedWall *wall)
{
    const CameraSim::SceneRenderer renderer(scene);
    for (int p = 0; p < scene.projectors.size(); ++p) {
        const SimPipelineResult res = runSimPipeline(renderer, p, 110);
        QVERIFY2(res.failedStep.isEmpty(), qPrintable(res.failedStep));
        wall->cameraMaps << res.maps.cameraMap;
        wall->projectorMaps << res.maps.projectorMap;
        wall->addresses << scene.projectors[p].address;
    }
    wall->layout = tileWall(wall->cameraMaps, cv::Size(1920, 1080));
    QVERIFY(wall->layout.ok);
}

} // namespace

class TestDetectionSim : public QObject
{
    Q_OBJECT

private slots:
    void flatAndKeystone_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<bool>("keystoned");
        QTest::addColumn<double>("noise");
        QTest::addColumn<double>("blur");
        QTest::newRow("single") << 1 << 1 << false << 2.0 << 1.2;
        QTest::newRow("1 x 2") << 1 << 2 << false << 2.0 << 1.2;
        QTest::newRow("2 x 2") << 2 << 2 << false << 2.0 << 1.2;
        QTest::newRow("keystone") << 1 << 1 << true << 2.0 << 1.2;
        QTest::newRow("noisy and blurred") << 1 << 1 << false << 6.0 << 2.5;
    }
    void flatAndKeystone()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(bool, keystoned);
        QFETCH(double, noise);
        QFETCH(double, blur);
        CameraSim::Scene scene = keystoned ? keystone() : wall(rows, cols);
        scene.camera.noiseSigma = noise;
        scene.camera.blurSigma = blur;
        const CameraSim::SceneRenderer renderer(scene);
        QList<PointMap> cameraMaps;
        for (int p = 0; p < scene.projectors.size(); ++p) {
            const SimPipelineResult res = runSimPipeline(renderer, p, 110);
            QVERIFY2(res.failedStep.isEmpty(), qPrintable(QStringLiteral("projector %1: %2").arg(p).arg(res.failedStep)));
            QCOMPARE(res.judgement.yellow, p); // output p shows p + 1 yellow dots
            const double corners = cornerRms(scene, p, res.maps);
            const double nodes = nodeRms(scene, p, res.maps);
            qInfo("%s projector %d: corner RMS %.3f px, node RMS %.3f px", QTest::currentDataTag(), p, corners, nodes);
            QVERIFY2(corners < 0.5, qPrintable(QString::number(corners)));
            cameraMaps << res.maps.cameraMap;

            // Each node of a target grid inside the footprint maps back
            // through the true homography onto its panel node.
            const Quad area = stackingRectangle({res.maps.cameraMap});
            const PointMap target = subdivideQuad(area.tl, area.tr, area.bl, area.br);
            const AreaMapping m = mapAreaToProjector(res.maps.cameraMap, res.maps.projectorMap, target,
                                                     referenceNodes(9, 1920, 1200));
            QVERIFY(m.ok);
            double sum = 0.0;
            for (int r = 0; r < 9; ++r) {
                for (int c = 0; c < 9; ++c) {
                    const cv::Point2d back = scene.cameraPoint(p, cv::Point2d(m.panelNodes[r][c]));
                    sum += std::pow(cv::norm(back - cv::Point2d(target[r][c])), 2);
                }
            }
            const double backRms = std::sqrt(sum / 81);
            qInfo("%s projector %d: target nodes mapped back, RMS %.3f px", QTest::currentDataTag(), p, backRms);
            QVERIFY2(backRms < 0.5, qPrintable(QString::number(backRms)));
        }
        if (cameraMaps.size() > 1) {
            // The stacking rectangle lies inside every projector's true footprint.
            const Quad area = stackingRectangle(cameraMaps);
            const QJsonArray truth = scene.truth()[QStringLiteral("projectors")].toArray();
            for (int p = 0; p < scene.projectors.size(); ++p) {
                QPolygonF footprint;
                for (const QJsonValue &v : truth[p].toObject()[QStringLiteral("corners")].toArray())
                    footprint << QPointF(v.toArray()[0].toDouble(), v.toArray()[1].toDouble());
                for (const cv::Point2f &q : {area.tl, area.tr, area.bl, area.br})
                    QVERIFY(footprint.containsPoint(QPointF(q.x, q.y), Qt::OddEvenFill));
            }
        }
    }

    // A projector whose picture reaches past the camera's frame: its
    // verification dots tell how far (as the truth puts its panel's corners)
    // and how much of it the camera does not see; one inside tells nothing.
    void partlyOutsideThePicture_data()
    {
        QTest::addColumn<QPolygonF>("quad"); // the panel's corners TL TR BR BL in the camera
        QTest::addColumn<int>("sides");
        QTest::newRow("inside, near the edge")
            << QPolygonF({{860, 300}, {1915, 310}, {1915, 905}, {860, 900}}) << 0;
        QTest::newRow("120 px past the right edge")
            << QPolygonF({{985, 250}, {2040, 262}, {2040, 850}, {985, 840}}) << int(CameraCoverage::Right);
        QTest::newRow("past the top and the left edge")
            << QPolygonF({{-60, -90}, {990, -80}, {1000, 560}, {-50, 580}})
            << int(CameraCoverage::Left | CameraCoverage::Top);
        QTest::newRow("keystoned, past the bottom")
            << QPolygonF({{500, 420}, {1420, 430}, {1600, 1160}, {330, 1150}}) << int(CameraCoverage::Bottom);
    }
    void partlyOutsideThePicture()
    {
        QFETCH(QPolygonF, quad);
        QFETCH(int, sides);
        CameraSim::Scene scene;
        CameraSim::ProjectorSetup p;
        cv::Point2d corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = cv::Point2d(quad.at(i).x(), quad.at(i).y());
        p.homography = CameraSim::Scene::homographyFromQuad(p.panel, corners);
        scene.projectors << p;
        const CameraSim::SceneRenderer renderer(scene);
        const SimPipelineResult res = runSimPipeline(renderer, 0, 110);
        QVERIFY2(!res.verification.isEmpty(), qPrintable(res.failedStep));
        const cv::Size frame = scene.camera.frame;
        const CameraCoverage seen = cameraCoverage(res.verification, frame, cv::Size(1920, 1200), 8.0);
        QVERIFY(seen.known);
        // The truth: how far the corners lie past the frame, and the share
        // of the panel's area outside it.
        double past = 0.0;
        for (const QPointF &c : quad)
            past = std::max({past, -c.x(), -c.y(), c.x() - frame.width, c.y() - frame.height});
        const QPolygonF picture(QRectF(0, 0, frame.width, frame.height));
        auto area = [](const QPolygonF &poly) {
            double a = 0.0;
            for (int i = 0; i < poly.size(); ++i)
                a += poly.at(i).x() * poly.at((i + 1) % poly.size()).y() - poly.at((i + 1) % poly.size()).x() * poly.at(i).y();
            return std::abs(a) / 2.0;
        };
        const double share = 1.0 - area(quad.intersected(picture)) / area(quad);
        qInfo("%s: %.1f px past the frame (truth %.1f), %.3f outside (truth %.3f)", QTest::currentDataTag(),
              seen.pixels, past, seen.share, share);
        QVERIFY2(std::abs(seen.pixels - past) < 3.0, qPrintable(QString::number(seen.pixels)));
        QVERIFY2(std::abs(seen.share - share) < 0.01, qPrintable(QString::number(seen.share)));
        QCOMPARE(seen.sides, sides);
        QCOMPARE(seen.outside(8.0), sides != 0);
    }

    void tiling_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QList<QStringList>>("labels");
        const QString a = QStringLiteral("127.0.0.2"), b = QStringLiteral("127.0.0.3"), c = QStringLiteral("127.0.0.4"),
                      d = QStringLiteral("127.0.0.5");
        QTest::newRow("1 x 2") << 1 << 2
                               << QList<QStringList>{{"0", "288", "0", "0", a}, {"288", "0", "0", "0", b}};
        QTest::newRow("2 x 2") << 2 << 2
                               << QList<QStringList>{{"0", "288", "0", "180", a}, {"288", "0", "0", "180", b},
                                                     {"0", "288", "180", "0", c}, {"288", "0", "180", "0", d}};
    }
    void tiling()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QList<QStringList>, labels);
        // Rectangular pictures: tiles of equal size fit them.
        const CameraSim::Scene scene = wall(rows, cols, 0.0);
        DetectedWall detected;
        detectWall(scene, &detected);
        if (QTest::currentTestFailed())
            return;
        const QList<PointMap> &cameraMaps = detected.cameraMaps;
        const QList<PointMap> &projectorMaps = detected.projectorMaps;
        const TilingLayout &layout = detected.layout;
        const Quad &w = layout.wallCorners;
        // The walls overlap by 15 %: blend widths of 288 and 180 panel pixels.
        const BlendingArea area = computeBlendingArea(rows, cols, w.tl, w.bl, w.tr, w.br, cols > 1 ? 288 : 0,
                                                      rows > 1 ? 180 : 0, layout.tileCells, detected.addresses, true);
        QCOMPARE(area.labels, labels);
        QCOMPARE(area.targetGrids.size(), scene.projectors.size());
        const QJsonArray truth = scene.truth()[QStringLiteral("projectors")].toArray();
        for (int p = 0; p < scene.projectors.size(); ++p) {
            QCOMPARE(area.cellIndices[p], p);
            // The target area lies inside the projector's true footprint and
            // every node maps back through the truth onto itself.
            QPolygonF footprint;
            for (const QJsonValue &v : truth[p].toObject()[QStringLiteral("corners")].toArray())
                footprint << QPointF(v.toArray()[0].toDouble(), v.toArray()[1].toDouble());
            const PointMap &grid = area.targetGrids[p];
            for (const PointRow &row : grid)
                for (const cv::Point2f &q : row)
                    QVERIFY2(footprint.containsPoint(QPointF(q.x, q.y), Qt::OddEvenFill),
                             qPrintable(QStringLiteral("projector %1 node (%2, %3) wall %4,%5 %6,%7").arg(p).arg(q.x).arg(q.y).arg(w.tl.x).arg(w.tl.y).arg(w.br.x).arg(w.br.y)));
            const AreaMapping m = mapAreaToProjector(cameraMaps[p], projectorMaps[p], grid, referenceNodes(9, 1920, 1200));
            QVERIFY(m.ok);
            for (int r = 0; r < 9; ++r)
                for (int c = 0; c < 9; ++c)
                    QVERIFY(cv::norm(scene.cameraPoint(p, cv::Point2d(m.panelNodes[r][c])) - cv::Point2d(grid[r][c])) < 1.0);
        }
        if (cols == 2) {
            // Two tiles across: the overlap is centred on the top edge.
            const float width = w.tr.x - w.tl.x;
            QVERIFY(qAbs(area.targetGrids[1][0][0].x - (w.tl.x + width * 0.85f / 1.85f)) < 0.5f);
            QVERIFY(qAbs(area.targetGrids[0][0][8].x - (w.tl.x + width / 1.85f)) < 0.5f);
        }
    }

    // Walls the camera simulator plays, narrower and wider overlaps than
    // the blend the wizard starts with (384 x 240, a fifth of the panel),
    // long walls and a 2 x 2 wall, each picture slightly keystoned: the
    // narrowest overlap is measured where the truth has it; a blend wider
    // than that follows it down, and every projector's target area then
    // lies on its own panel; an overlap narrower than the smallest blend
    // is found and named, not left to fail in the mapping. Pictures whose
    // edges only touch, or with a gap between them, are named as
    // neighbours that overlap by nothing.
    void overlaps_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<double>("overlap");
        QTest::addColumn<bool>("narrowed"); // the blend follows the overlap
        QTest::addColumn<bool>("tooNarrow");
        QTest::newRow("1 x 2, 5 %") << 1 << 2 << 0.05 << false << true;
        QTest::newRow("1 x 2, 12 %") << 1 << 2 << 0.12 << true << false;
        QTest::newRow("1 x 2, 15 %") << 1 << 2 << 0.15 << true << false;
        QTest::newRow("1 x 2, 25 %") << 1 << 2 << 0.25 << false << false;
        QTest::newRow("1 x 2, 40 %") << 1 << 2 << 0.40 << false << false;
        QTest::newRow("1 x 3, 15 %") << 1 << 3 << 0.15 << true << false;
        QTest::newRow("2 x 2, 15 %") << 2 << 2 << 0.15 << true << false;
        QTest::newRow("1 x 3, touching") << 1 << 3 << 0.0 << false << true;
        QTest::newRow("1 x 2, apart") << 1 << 2 << -0.03 << false << true;
        QTest::newRow("2 x 2, touching") << 2 << 2 << 0.0 << false << true;
    }
    void overlaps()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(double, overlap);
        QFETCH(bool, narrowed);
        QFETCH(bool, tooNarrow);
        CameraSim::Scene scene;
        const double width = cols == 3 ? 1700.0 : (rows > 1 ? 1250.0 : 1550.0);
        for (const WallQuads::Quad &q : WallQuads::tiled(rows, cols, overlap, width, 0.0, 0.006)) {
            CameraSim::ProjectorSetup p;
            p.address = QStringLiteral("127.0.0.%1").arg(2 + scene.projectors.size());
            p.homography = CameraSim::Scene::homographyFromQuad(p.panel, q.data());
            scene.projectors << p;
        }
        DetectedWall detected;
        detectWall(scene, &detected);
        if (QTest::currentTestFailed())
            return;
        const TilingLayout &layout = detected.layout;
        const WallOverlaps measured = measureOverlaps(layout, detected.cameraMaps, detected.projectorMaps);

        // The truth: each neighbour's facing panel edge, over the rows (or
        // columns) of dots, carried onto the other's panel.
        auto onto = [&scene](int from, int to, cv::Point2d panel) {
            const cv::Point2d c = scene.cameraPoint(from, panel);
            const cv::Vec3d v = scene.projectors[to].homography.inv() * cv::Vec3d(c.x, c.y, 1.0);
            return cv::Point2d(v[0] / v[2], v[1] / v[2]);
        };
        auto truthOverlap = [&](int p, int q, bool across) {
            double narrowest = 1e9;
            for (double t = 30.0; t <= (across ? 1170.0 : 1890.0); t += 10.0) {
                if (across)
                    narrowest = std::min({narrowest, onto(p, q, {1920.0, t}).x, 1920.0 - onto(q, p, {0.0, t}).x});
                else
                    narrowest = std::min({narrowest, onto(p, q, {t, 1200.0}).y, 1200.0 - onto(q, p, {t, 0.0}).y});
            }
            return narrowest;
        };
        for (const bool across : {true, false}) {
            const Overlap &o = across ? measured.across : measured.down;
            if (!(across ? cols > 1 : rows > 1)) {
                QVERIFY(!o.valid());
                continue;
            }
            QVERIFY(o.valid());
            if (overlap <= 0.0) {
                // Neighbours in the wall, overlapping by nothing (a gap
                // where the keystone draws the tops in).
                QVERIFY2(o.pixels < 1.0, qPrintable(QString::number(o.pixels)));
                QCOMPARE(o.second - o.first, across ? 1 : cols);
                continue;
            }
            const double truth = truthOverlap(o.first, o.second, across);
            qInfo("%s, %s: narrowest overlap %.1f panel px, truth %.1f (projectors %d and %d)", QTest::currentDataTag(),
                  across ? "across" : "down", o.pixels, truth, o.first, o.second);
            QVERIFY2(std::abs(o.pixels - truth) < 3.0, qPrintable(QStringLiteral("%1 against %2").arg(o.pixels).arg(truth)));
        }

        const BlendFit fit = fitBlendWidths(measured, rows, cols, cols > 1 ? 384 : 0, rows > 1 ? 240 : 0);
        QCOMPARE(fit.status == BlendFit::TooNarrow, tooNarrow);
        if (tooNarrow) {
            QCOMPARE(fit.needed, SmallestBlendWidth);
            QVERIFY(fit.tooNarrow.pixels < SmallestBlendWidth && (fit.tooNarrow.pixels > 0.0 || overlap <= 0.0));
            return;
        }
        QCOMPARE(fit.status == BlendFit::Narrowed, narrowed);
        QVERIFY(fit.blendH <= 384 && fit.blendV <= 240);
        if (narrowed)
            QCOMPARE(fit.blendH, int(std::floor(measured.across.pixels)));
        const Quad &w = layout.wallCorners;
        const BlendingArea area = computeBlendingArea(rows, cols, w.tl, w.bl, w.tr, w.br, fit.blendH, fit.blendV,
                                                      layout.tileCells, detected.addresses, true);
        QCOMPARE(area.targetGrids.size(), scene.projectors.size());
        for (int p = 0; p < scene.projectors.size(); ++p) {
            const AreaMapping m =
                mapAreaToProjector(detected.cameraMaps[p], detected.projectorMaps[p], area.targetGrids[p],
                                   referenceNodes(9, 1920, 1200));
            QVERIFY2(m.ok, qPrintable(QStringLiteral("projector %1: %2 of 81 nodes").arg(p).arg(m.mapped)));
            // Two tiles across and down: on the panel (within a pixel and a
            // half of the dots' fit). Longer walls share the common area's
            // margins among more tiles: their outer tiles reach a few pixels
            // past the panel into the blend, which the neighbour shows.
            if (cols > 2 || rows > 2)
                continue;
            for (const PointRow &row : m.panelNodes)
                for (const cv::Point2f &q : row)
                    QVERIFY2(q.x > -1.5f && q.y > -1.5f && q.x < 1921.5f && q.y < 1201.5f,
                             qPrintable(QStringLiteral("projector %1 at (%2, %3)").arg(p).arg(q.x).arg(q.y)));
        }
    }

    // Walls the camera does not see level: turned pictures, keystone
    // either way, a curved screen, a noisy camera. Every dot of the maps
    // lies where the truth puts it, well within a pixel.
    void turnedKeystonedCurved_data()
    {
        QTest::addColumn<QString>("quad");
        QTest::addColumn<double>("curve");
        QTest::addColumn<bool>("noisy");
        using namespace WallQuads;
        const cv::Point2d middle(960, 540);
        QTest::newRow("turned 2 degrees") << text(picture(middle, 1100, 690, 2.0)) << 0.0 << false;
        QTest::newRow("turned 5 degrees") << text(picture(middle, 1100, 690, 5.0)) << 0.0 << false;
        QTest::newRow("turned -5 degrees, small") << text(picture(middle, 640, 400, -5.0)) << 0.0 << false;
        QTest::newRow("horizontal keystone") << text(picture(middle, 1100, 690, 0.0, 0.0, 0.08)) << 0.0 << false;
        QTest::newRow("vertical keystone") << text(picture(middle, 1100, 690, 0.0, 0.08)) << 0.0 << false;
        QTest::newRow("shifted and keystoned") << QStringLiteral("530:250:1580:200:1610:950:505:905") << 0.0 << false;
        QTest::newRow("sag 30") << text(picture(middle, 1400, 800)) << 30.0 << false;
        QTest::newRow("sag 60") << text(picture(middle, 1400, 800)) << 60.0 << false;
        QTest::newRow("noisy camera") << text(picture(middle, 1100, 690)) << 0.0 << true;
    }
    void turnedKeystonedCurved()
    {
        QFETCH(QString, quad);
        QFETCH(double, curve);
        QFETCH(bool, noisy);
        CameraSim::Scene scene;
        CameraSim::ProjectorSetup p;
        const QStringList n = quad.split(QLatin1Char(':'));
        const cv::Point2d corners[4] = {{n[0].toDouble(), n[1].toDouble()}, {n[2].toDouble(), n[3].toDouble()},
                                        {n[4].toDouble(), n[5].toDouble()}, {n[6].toDouble(), n[7].toDouble()}};
        p.homography = CameraSim::Scene::homographyFromQuad(p.panel, corners);
        p.curve = curve;
        scene.projectors << p;
        if (noisy) {
            scene.camera.noiseSigma = 6.0;
            scene.camera.blurSigma = 2.5;
            scene.camera.vignetting = 0.5;
            scene.camera.ambient = 40.0;
        }
        const CameraSim::SceneRenderer renderer(scene);
        const SimPipelineResult res = runSimPipeline(renderer, 0, 110);
        QVERIFY2(res.failedStep.isEmpty(), qPrintable(res.failedStep));
        const double nodes = nodeRms(scene, 0, res.maps);
        qInfo("%s: node RMS %.3f px", QTest::currentDataTag(), nodes);
        QVERIFY2(nodes < 0.25, qPrintable(QString::number(nodes)));
    }

    void curvedScreen()
    {
        // A curved screen has no single homography: every detected node is
        // compared with where the truth puts it.
        CameraSim::Scene scene = wall(1, 1);
        scene.projectors[0].curve = 25.0;
        const CameraSim::SceneRenderer renderer(scene);
        const SimPipelineResult res = runSimPipeline(renderer, 0, 110);
        QVERIFY2(res.failedStep.isEmpty(), qPrintable(res.failedStep));
        const double nodes = nodeRms(scene, 0, res.maps);
        qInfo("curved: node RMS %.3f px", nodes);
        QVERIFY2(nodes < 0.5, qPrintable(QString::number(nodes)));
    }

    void regionOfInterest()
    {
        // A bright lamp outside the region of interest does not disturb the
        // judgement or the maps.
        CameraSim::Scene scene = wall(1, 1);
        const CameraSim::SceneRenderer renderer(scene);
        const QJsonArray c = scene.truth()[QStringLiteral("projectors")].toArray()[0].toObject()[QStringLiteral("corners")].toArray();
        std::vector<cv::Point> roi;
        for (const QJsonValue &v : c)
            roi.emplace_back(int(v.toArray()[0].toDouble()), int(v.toArray()[1].toDouble()));
        roi[0] += cv::Point(-20, -20);
        roi[1] += cv::Point(20, -20);
        roi[2] += cv::Point(20, 20);
        roi[3] += cv::Point(-20, 20);
        // Three lamps in a row above the picture: without the region the
        // judgement sees four rows.
        const auto lamps = [](cv::Mat &frame) {
            for (int k = 0; k < 3; ++k)
                cv::circle(frame, cv::Point(800 + 120 * k, 40), 24, cv::Scalar(255, 255, 255), -1);
        };
        const SimPipelineResult without = runSimPipeline(renderer, 0, 110, {}, 2.0, 3.0, lamps);
        QVERIFY(without.failedStep.startsWith(QStringLiteral("judgement")));
        const SimPipelineResult res = runSimPipeline(renderer, 0, 110, roi, 2.0, 3.0, lamps);
        QVERIFY2(res.failedStep.isEmpty(), qPrintable(res.failedStep));
        QVERIFY(res.judgement.roiUsed);
        QVERIFY(cornerRms(scene, 0, res.maps) < 0.5);
    }
};

QTEST_GUILESS_MAIN(TestDetectionSim)
#include "tst_detectionsim.moc"
