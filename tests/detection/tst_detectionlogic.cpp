// Pure logic of the pattern detection on synthetic input: the test
// patterns' pixels, the judgement and filter thresholds, the geometry
// routines and the map CSV bytes.
#include "detection/AreaMapping.h"
#include "detection/CircleFeatures.h"
#include "detection/FeatureMaps.h"
#include "detection/TestPatterns.h"
#include "detection/Tiling.h"

#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

using namespace Detection;

namespace {

bool isColour(const cv::Mat &img, int x, int y, cv::Vec3b bgr)
{
    return img.at<cv::Vec3b>(y, x) == bgr;
}
const cv::Vec3b White(255, 255, 255);
const cv::Vec3b Yellow(0, 255, 255);
const cv::Vec3b Black(0, 0, 0);

// Dot centres of a pattern: the centroids of its connected dots.
std::vector<cv::Point> dotCentres(const cv::Mat &img)
{
    cv::Mat grey;
    cv::cvtColor(img, grey, cv::COLOR_BGR2GRAY);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(grey > 0, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    std::vector<cv::Point> centres;
    for (const auto &c : contours) {
        const cv::Rect b = cv::boundingRect(c);
        centres.emplace_back(b.x + b.width / 2, b.y + b.height / 2);
    }
    return centres;
}

// A camera the tests make up: where a panel point lands in its picture.
// The panel's middle goes to (960, 540), scaled, turned by `degrees`, the
// screen sagging by `sag` at the picture's left and right edges.
struct MadeUpCamera
{
    double scale = 0.55;
    double degrees = 0.0;
    double sag = 0.0;
    cv::Matx33d keystone = cv::Matx33d::eye(); // applied to the panel point first
    cv::Point2f operator()(cv::Point2f panel) const
    {
        const cv::Vec3d k = keystone * cv::Vec3d(panel.x, panel.y, 1.0);
        const double px = k[0] / k[2] - 960.0, py = k[1] / k[2] - 600.0;
        const double a = degrees * M_PI / 180.0;
        double x = 960.0 + scale * (px * std::cos(a) - py * std::sin(a));
        double y = 540.0 + scale * (px * std::sin(a) + py * std::cos(a));
        const double u = (x - 960.0) / 960.0;
        y += sag * u * u;
        return cv::Point2f(float(x), float(y));
    }
};

// The judged identification grid as the judgement lists it: the bottom row
// first, each row by x.
PointMap judgedGrid(const MadeUpCamera &camera)
{
    PointMap g;
    for (int r = 1; r >= -1; --r) {
        PointRow row;
        for (int c = -1; c <= 1; ++c)
            row << camera(cv::Point2f(960.f + 93.f * c, 600.f + 95.f * r));
        std::sort(row.begin(), row.end(), [](const cv::Point2f &a, const cv::Point2f &b) { return a.x < b.x; });
        g << row;
    }
    return g;
}

QList<double> madeUpParams(const MadeUpCamera &camera)
{
    const cv::Point2f centre = camera(cv::Point2f(960.f, 600.f));
    // The radius threshold of a dot of radius 30 on the panel (Radius
    // Threshold 3): seven tenths of its radius in the picture.
    return {centre.x, centre.y, 20.0, 20.0, 0.7 * 30.0 * camera.scale, 0.0};
}

// The true partial map of pattern `kind` (1 to 4) through the camera.
PointMap truePartialMap(int kind, const MadeUpCamera &camera)
{
    const PointMap nodes = projectorNodeGrid();
    const PartialMapShape shape = partialMapShape(kind);
    const int r0 = (kind == 3 || kind == 4) ? 1 : 0;
    const int c0 = (kind == 2 || kind == 4) ? 1 : 0;
    PointMap m;
    for (int r = 0; r < shape.rows; ++r) {
        PointRow row;
        for (int c = 0; c < shape.columns; ++c)
            row << camera(nodes[r0 + 2 * r][c0 + 2 * c]);
        m << row;
    }
    return m;
}

// The same map with every node holding the dot `rows` and `columns`
// further on (a pattern numbered from the wrong dot).
PointMap misnumbered(const PointMap &map, int rows, int columns)
{
    PointMap m = map;
    for (int r = 0; r < m.size(); ++r)
        for (int c = 0; c < m[r].size(); ++c)
            m[r][c] = (r + rows >= 0 && r + rows < m.size() && c + columns >= 0 && c + columns < m[r].size())
                          ? map[r + rows][c + columns]
                          : cv::Point2f(0.f, 0.f);
    return m;
}

// Dots of a given sub-pixel centre, their light a disc's share of each
// pixel (4 x 4 samples) on a dim ground, blurred as by a lens.
cv::Mat dotsFrame(const std::vector<cv::Point2f> &centres, float radius)
{
    cv::Mat light(240, 480, CV_32F, cv::Scalar(20.f));
    for (const cv::Point2f &c : centres) {
        for (int y = int(c.y - radius - 2); y <= int(c.y + radius + 2); ++y) {
            for (int x = int(c.x - radius - 2); x <= int(c.x + radius + 2); ++x) {
                int inside = 0;
                for (int i = 0; i < 4; ++i)
                    for (int j = 0; j < 4; ++j)
                        inside += std::hypot(x - 0.375f + 0.25f * j - c.x, y - 0.375f + 0.25f * i - c.y) <= radius;
                light.at<float>(y, x) += 200.f * inside / 16.f;
            }
        }
    }
    cv::GaussianBlur(light, light, cv::Size(0, 0), 1.5);
    cv::Mat grey, frame;
    light.convertTo(grey, CV_8U);
    cv::cvtColor(grey, frame, cv::COLOR_GRAY2BGR);
    return frame;
}

} // namespace

class TestDetectionLogic : public QObject
{
    Q_OBJECT

private slots:
    void largeGrids_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("dots");
        QTest::addColumn<int>("judgeX");
        QTest::addColumn<int>("judgeY");
        QTest::newRow("verification") << 1 << 273 << 960 << 600;
        QTest::newRow("pattern 2") << 2 << 260 << 914 << 600;
        QTest::newRow("pattern 3") << 3 << 252 << 960 << 553;
        QTest::newRow("pattern 4") << 4 << 240 << 914 << 553;
    }
    void largeGrids()
    {
        QFETCH(int, kind);
        QFETCH(int, dots);
        QFETCH(int, judgeX);
        QFETCH(int, judgeY);
        const cv::Mat img = createTestPattern(1920, 1200, kind, 0);
        QCOMPARE(img.type(), CV_8UC3);
        QCOMPARE(int(dotCentres(img).size()), dots);
        // The judge dot is yellow, its neighbours white.
        QVERIFY(isColour(img, judgeX, judgeY, Yellow));
        QVERIFY(isColour(img, judgeX + 93, judgeY, White));
        // The pattern's nodes are the merged grid's nodes of its parity.
        const PointMap nodes = projectorNodeGrid();
        const int rowParity = (kind == 3 || kind == 4) ? 1 : 0;
        const int colParity = (kind == 2 || kind == 4) ? 1 : 0;
        for (int r = rowParity; r < 25; r += 2)
            for (int c = colParity; c < 41; c += 2)
                QVERIFY(img.at<cv::Vec3b>(int(nodes[r][c].y), int(nodes[r][c].x)) != Black);
        if (kind == 1) {
            QVERIFY(isColour(img, 30, 30, White));
            QVERIFY(isColour(img, 1890, 1170, White));
        }
        if (kind == 2 || kind == 4) // no column at the centre
            QVERIFY(isColour(img, 960, judgeY, Black));
        if (kind == 3 || kind == 4) // no row at the centre
            QVERIFY(isColour(img, judgeX, 600, Black));
    }

    void identificationGridYellowCount_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("yellow");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("four") << 4 << 4;
        QTest::newRow("all") << 9 << 9;
        QTest::newRow("more than nine") << 12 << 9;
    }
    void identificationGridYellowCount()
    {
        QFETCH(int, n);
        QFETCH(int, yellow);
        const cv::Mat img = createTestPattern(1920, 1200, IdentificationGrid, n);
        int count = 0;
        for (int i = 0; i < 9; ++i) {
            const int x = 960 + 93 * (i % 3 - 1);
            const int y = 600 + 95 * (i / 3 - 1);
            const bool isYellow = isColour(img, x, y, Yellow);
            QVERIFY(isYellow || isColour(img, x, y, White));
            QCOMPARE(isYellow, i < n);
            count += isYellow;
        }
        QCOMPARE(count, yellow);
        QCOMPARE(int(dotCentres(img).size()), 9);
    }

    void otherKinds()
    {
        const cv::Mat white = createTestPattern(1920, 1200, WhiteField, 3);
        QCOMPARE(cv::countNonZero(white.reshape(1) != 255), 0);
        for (int kind : {7, -1, 16})
            QCOMPARE(cv::countNonZero(createTestPattern(1920, 1200, kind, 0).reshape(1)), 0);
    }

    void blendGuide()
    {
        BlendGuide colour;
        colour.methodCode = MethodColour;
        const cv::Mat grid = createTestPattern(1920, 1200, BlendGuidePattern, 0, colour);
        QVERIFY(isColour(grid, 95, 500, White));
        QVERIFY(isColour(grid, 1919, 500, White));
        QVERIFY(isColour(grid, 500, 59, White));
        QVERIFY(isColour(grid, 500, 60, Black));
        QVERIFY(isColour(grid, 960, 500, Black)); // no red centre line

        BlendGuide stacking;
        stacking.methodCode = MethodStacking;
        const cv::Mat small = createTestPattern(1280, 800, BlendGuidePattern, 0, stacking);
        QVERIFY(isColour(small, 960, 600, cv::Vec3b(0, 0, 255)));

        BlendGuide align;
        align.methodCode = MethodScreenAlignment;
        align.top = 100;
        align.left = 200;
        align.right = 0; // no limit read: the line falls outside
        align.bottom = 150;
        const cv::Mat a = createTestPattern(1920, 1200, BlendGuidePattern, 0, align);
        const cv::Vec3b red(0, 0, 255), green(0, 255, 0);
        QVERIFY(isColour(a, 960, 300, red));
        QVERIFY(isColour(a, 959, 300, red));
        QVERIFY(isColour(a, 300, 599, red));
        QVERIFY(isColour(a, 300, 99, green));
        QVERIFY(isColour(a, 199, 300, green));
        QVERIFY(isColour(a, 300, 1050, green));
        QVERIFY(isColour(a, 1918, 300, Black));
    }

    // The guide's limits come from the projectors' catalogues: per side the
    // smallest maximum of the white level; none read counts as 0.
    void blendGuideLimits_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QList<int>>("limits"); // top, left, right, bottom
        QTest::newRow("one projector") << QStringList{"a"} << QList<int>{300, 280, 260, 240};
        QTest::newRow("the smallest of two") << QStringList{"a", "b"} << QList<int>{150, 280, 260, 0};
        QTest::newRow("the order does not matter") << QStringList{"b", "a"} << QList<int>{150, 280, 260, 0};
        QTest::newRow("a model without the functions") << QStringList{"a", "c"} << QList<int>{0, 0, 0, 0};
        QTest::newRow("no projector") << QStringList{} << QList<int>{0, 0, 0, 0};
    }
    void blendGuideLimits()
    {
        QFETCH(QStringList, addresses);
        QFETCH(QList<int>, limits);
        // "a": every side; "b": a smaller top, no number for the bottom;
        // "c": none of the functions.
        const QHash<QString, QHash<QString, QString>> catalogue{
            {"a", {{"EdgeBlend WhiteLevelTop", "300"}, {"EdgeBlend WhiteLevelLeft", " 280"},
                   {"EdgeBlend WhiteLevelRight", "260"}, {"EdgeBlend WhiteLevelBottom", "240"}}},
            {"b", {{"EdgeBlend WhiteLevelTop", "150"}, {"EdgeBlend WhiteLevelLeft", "600"},
                   {"EdgeBlend WhiteLevelRight", "600"}, {"EdgeBlend WhiteLevelBottom", "NA"}}},
            {"c", {}}};
        QStringList asked;
        const BlendGuide guide = readBlendGuide(MethodScreenAlignment, addresses,
                                                [&](const QString &ip, const QString &function) {
                                                    asked << ip;
                                                    return catalogue.value(ip).value(function);
                                                });
        QCOMPARE(guide.methodCode, int(MethodScreenAlignment));
        QCOMPARE((QList<int>{guide.top, guide.left, guide.right, guide.bottom}), limits);
        // Every projector is asked for every side.
        QCOMPARE(asked.size(), 4 * addresses.size());

        // Drawn: the green limits where the catalogue puts them.
        if (addresses == QStringList{"a"}) {
            const cv::Mat a = createTestPattern(1920, 1200, BlendGuidePattern, 0, guide);
            const cv::Vec3b green(0, 255, 0);
            QVERIFY(isColour(a, 500, 299, green));
            QVERIFY(isColour(a, 279, 500, green));
            QVERIFY(isColour(a, 1920 - 260, 500, green));
            QVERIFY(isColour(a, 500, 1200 - 240, green));
        }
    }

    // A frame of dots drawn at known centres and radii.
    void judgement_data()
    {
        QTest::addColumn<int>("dots");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("rows");
        QTest::newRow("nine") << 9 << true << 3;
        QTest::newRow("ten: the tenth is dropped") << 10 << true << 3;
        QTest::newRow("eight") << 8 << false << 2;
    }
    void judgement()
    {
        QFETCH(int, dots);
        QFETCH(bool, ok);
        QFETCH(int, rows);
        cv::Mat frame = cv::Mat::zeros(600, 800, CV_8UC3);
        // The tenth dot lies above the grid: its contour comes last.
        for (int i = 0; i < dots; ++i) {
            const cv::Point c = i < 9 ? cv::Point(200 + 100 * (i % 3), 150 + 100 * (i / 3)) : cv::Point(650, 40);
            cv::circle(frame, c, 20, i == 0 ? cv::Scalar(0, 255, 255) : cv::Scalar(255, 255, 255), -1);
        }
        const cv::Mat mask = dotMask(frame, 200);
        const Judgement j = judgeIdentificationGrid(mask, frame, {}, 2.0, 3.0, true);
        QCOMPARE(j.ok, ok);
        QCOMPARE(j.rows, rows);
        if (!ok)
            return;
        // The grid's rows are bottom first, as the contours come.
        QCOMPARE(j.grid[1][1].x, 300.f);
        QVERIFY(qAbs(j.grid[0][0].y - 350.f) < 0.6f);
        QCOMPARE(j.params.size(), 6);
        QVERIFY(qAbs(j.params[ToleranceX] - 8.0 * 400 / 40) < 1.0);
        // Every accepted circle adds its radius, the dropped tenth too.
        QVERIFY(qAbs(j.params[RadiusThreshold] - 7.0 * 20 * dots / 90) < 0.5);
        QCOMPARE(j.yellow, 0);
    }

    void judgementRegionLowersThreshold()
    {
        // Small dots outside the region of interest still count in the
        // threshold's divisor: they pull it down.
        cv::Mat frame = cv::Mat::zeros(600, 800, CV_8UC3);
        for (int i = 0; i < 9; ++i)
            cv::circle(frame, cv::Point(200 + 100 * (i % 3), 100 + 100 * (i / 3)), 20, cv::Scalar(255, 255, 255), -1);
        for (int i = 0; i < 5; ++i)
            cv::circle(frame, cv::Point(700, 60 + 100 * i), 8, cv::Scalar(255, 255, 255), -1);
        const std::vector<cv::Point> roi = {{100, 20}, {450, 20}, {450, 400}, {100, 400}};
        const Judgement j = judgeIdentificationGrid(dotMask(frame, 200), frame, roi, 2.0, 3.0, false);
        QVERIFY(j.roiUsed);
        QVERIFY(j.ok);
        QCOMPARE(j.accepted, 9);
        QCOMPARE(j.yellow, -1);
    }

    void verificationCounts_data()
    {
        QTest::addColumn<int>("dots");
        QTest::addColumn<int>("status");
        QTest::newRow("29 contours") << 29 << int(VerificationCircles::TooFewContours);
        QTest::newRow("89 circles") << 89 << int(VerificationCircles::TooFewCircles);
        QTest::newRow("90 circles") << 90 << int(VerificationCircles::Ok);
    }
    void verificationCounts()
    {
        QFETCH(int, dots);
        QFETCH(int, status);
        cv::Mat frame = cv::Mat::zeros(1100, 1100, CV_8UC3);
        for (int i = 0; i < dots; ++i)
            cv::circle(frame, cv::Point(50 + 100 * (i % 10), 50 + 100 * (i / 10)), 20, cv::Scalar(255, 255, 255), -1);
        const QList<double> params = {450, 450, 10, 10, 14, 0};
        const VerificationCircles v = detectFeatureCircles(dotMask(frame, 200), params, 3.0, {});
        QCOMPARE(int(v.status), status);
        if (v.status == VerificationCircles::Ok)
            QCOMPARE(v.circles[size_t(v.judgeIndex)], cv::Point2f(450, 450));
        QCOMPARE(int(detectFeatureCircles(dotMask(frame, 200), {1, 2, 3, 4}, 3.0, {}).status),
                 int(VerificationCircles::TooFewParams));
    }

    void ringIsNoCircle()
    {
        // A ring's centre is dark: the probes reject it.
        cv::Mat frame = cv::Mat::zeros(200, 200, CV_8UC3);
        cv::circle(frame, cv::Point(100, 100), 40, cv::Scalar(255, 255, 255), 6);
        const CollectionCircles c = filterFeaturesFirst(dotMask(frame, 200), frame, {0, 0, 0, 0, 10, 0}, {});
        QVERIFY(c.circles.empty());
        QCOMPARE(c.judgePoint, cv::Point2f(0, 0));
    }

    void geometryExamples()
    {
        const PointMap g = subdivideQuad({0, 0}, {800, 0}, {0, 400}, {800, 400});
        QCOMPARE(g.size(), 9);
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j)
                QCOMPARE(g[i][j], cv::Point2f(100.f * j, 50.f * i));
        QCOMPARE(lineIntersection({0, 50}, {800, 50}, {100, 0}, {100, 400}), cv::Point2f(100, 50));
        const cv::Point2f parallel = lineIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1});
        QVERIFY(!std::isfinite(parallel.x) || !std::isfinite(parallel.y));
        // A trapezoid: inner nodes are the crossings of the joining lines.
        const PointMap t = subdivideQuad({100, 0}, {700, 0}, {0, 400}, {800, 400});
        QCOMPARE(t[4][4], cv::Point2f(400, 200));
        QCOMPARE(t[4][0], cv::Point2f(50, 200));
    }

    void blendingLabelsDefaultWidths()
    {
        // Two tiles side by side, the tile cells overlapping in the middle.
        const QList<Quad> tiles = {Quad{{0, 0}, {1100, 0}, {0, 600}, {1100, 600}},
                                   Quad{{700, 0}, {1800, 0}, {700, 600}, {1800, 600}}};
        const BlendingArea a = computeBlendingArea(1, 2, {0, 0}, {0, 600}, {1800, 0}, {1800, 600}, 384, 0, tiles,
                                                   {QStringLiteral("A"), QStringLiteral("B")}, false);
        QCOMPARE(a.labels, (QList<QStringList>{{"0", "384", "0", "0", "A"}, {"384", "0", "0", "0", "B"}}));
        QCOMPARE(a.cellPositions, (QList<QPoint>{QPoint(0, 0), QPoint(1, 0)}));
        QVERIFY(a.cellIndices.isEmpty());
        // The start of tile 1 and the end of tile 0 lie symmetrically about the middle.
        QVERIFY(qAbs(a.targetGrids[1][0][0].x - 1800 * 0.8f / 1.8f) < 0.01f);
        QVERIFY(qAbs(a.targetGrids[0][0][8].x - 1800 / 1.8f) < 0.01f);
        // A projector whose tile holds no cell marker gets no entry.
        const BlendingArea b = computeBlendingArea(1, 2, {0, 0}, {0, 600}, {1800, 0}, {1800, 600}, 384, 0,
                                                   {tiles[0], Quad{{3000, 0}, {3100, 0}, {3000, 10}, {3100, 10}}},
                                                   {QStringLiteral("A"), QStringLiteral("B")}, true);
        QCOMPARE(b.targetGrids.size(), 1);
        QCOMPARE(b.cellIndices, QList<int>{0});
    }

    void pointOnEdge()
    {
        const QPointF a(0, 0), b(0, 10), c(10, 10), d(10, 0);
        QVERIFY(pointOnQuadEdge(a, b, c, d, {0, 5}));
        QVERIFY(pointOnQuadEdge(a, b, c, d, {10, 10}));
        QVERIFY(!pointOnQuadEdge(a, b, c, d, {5, 5}));
        QVERIFY(!pointOnQuadEdge(a, b, c, d, {0, 10.5}));
    }

    void referenceGrid()
    {
        const PointMap ref = referenceNodes(9, 1920, 1200);
        QCOMPARE(ref[8][8], cv::Point2f(1920, 1200));
        QCOMPARE(ref[1][2], cv::Point2f(480, 150));
    }

    // A camera map that is the panel map scaled by a half and shifted: every
    // target node maps back exactly, nodes on shared edges go to the first cell.
    void mappingAffine()
    {
        PointMap cam, proj;
        for (int r = 0; r < 5; ++r) {
            PointRow cr, pr;
            for (int c = 0; c < 5; ++c) {
                pr << cv::Point2f(480.f * c, 300.f * r);
                cr << cv::Point2f(100 + 240.f * c, 50 + 150.f * r);
            }
            cam << cr;
            proj << pr;
        }
        const PointMap target = subdivideQuad({100, 50}, {1060, 50}, {100, 650}, {1060, 650});
        const AreaMapping m = mapAreaToProjector(cam, proj, target, referenceNodes(9, 1920, 1200));
        QVERIFY(m.ok);
        QCOMPARE(int(m.offsets.size()), 81);
        for (const auto &o : m.offsets) {
            QVERIFY(qAbs(o.first) < 1e-4);
            QVERIFY(qAbs(o.second) < 1e-4);
        }
        // Node (0, 0) lies on the edge of cell (1, 0).
        QCOMPARE(m.cells[0].mid(0, 4), QList<int>({0, 1, 0, 1}));
        // One node outside the camera map fails the projector.
        PointMap outside = target;
        outside[4][4] = cv::Point2f(2000, 2000);
        const AreaMapping f = mapAreaToProjector(cam, proj, outside, referenceNodes(9, 1920, 1200));
        QVERIFY(!f.ok);
        QVERIFY(f.offsets.empty());
    }

    void stackingBounds()
    {
        PointMap a, b;
        for (int r = 0; r < 5; ++r) {
            PointRow ra, rb;
            for (int c = 0; c < 5; ++c) {
                ra << cv::Point2f(10.f * c + 0.25f * r, 10.f * r);
                rb << cv::Point2f(10.f * c + 3, 10.f * r + 2.5f);
            }
            a << ra;
            b << rb;
        }
        const Quad q = stackingRectangle({a, b});
        QCOMPARE(q.tl, cv::Point2f(13, 12.5f));
        QCOMPARE(q.br, cv::Point2f(30, 30));
    }

    void mapCsvBytes()
    {
        const PointMap nodes = projectorNodeGrid();
        PointMap ring = {{cv::Point2f(-16.5f, -17.5f), cv::Point2f(30, -17.5f), cv::Point2f(76.5f, -17.5f)},
                         {cv::Point2f(1234.5678f, 0), cv::Point2f(-0.25f, 1e-7f)},
                         {}};
        QCOMPARE(mapCsv(ring), QByteArray("-16.5,-17.5,30,-17.5,76.5,-17.5,\n1234.57,0,-0.25,1e-07,\n\n"));
        QCOMPARE(nodes[0][1], cv::Point2f(77, 30));
        QCOMPARE(nodes[13][21], cv::Point2f(1006, 647));

        QTemporaryDir dir;
        const QStringList failed = writeMapsCsv(dir.path(), QStringLiteral("CameraMaps"),
                                                {QStringLiteral("10.0.0.21"), QStringLiteral("host")}, {ring, {}});
        QVERIFY(failed.isEmpty());
        QFile f(dir.filePath(QStringLiteral("CameraMaps_100021.csv")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), mapCsv(ring));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("CameraMaps_host.csv"))));
        QCOMPARE(writeMapsCsv(dir.filePath(QStringLiteral("missing")), QStringLiteral("X"), {QStringLiteral("1.2")}, {ring})
                     .size(),
                 1);
    }

    // The partial maps follow the grid's own rows and columns: a turned,
    // keystoned or curved grid fills its nodes with the right dots, a dot
    // missing beside the judge dot does not move the dots beyond it, and a
    // stray circle beside the grid is not taken.
    void partialMapsFollowTheGrid_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("sag");
        QTest::addColumn<bool>("keystoned");
        QTest::addColumn<bool>("gap");
        QTest::addColumn<bool>("stray");
        QTest::newRow("level") << 0.0 << 0.0 << false << false << false;
        QTest::newRow("turned 5 degrees") << 5.0 << 0.0 << false << false << false;
        QTest::newRow("turned -12 degrees") << -12.0 << 0.0 << false << false << false;
        QTest::newRow("keystoned") << 0.0 << 0.0 << true << false << false;
        QTest::newRow("sag 60") << 0.0 << 60.0 << false << false << false;
        QTest::newRow("dot missing beside the judge dot") << 0.0 << 0.0 << false << true << false;
        QTest::newRow("stray circle") << 3.0 << 0.0 << false << false << true;
    }
    void partialMapsFollowTheGrid()
    {
        QFETCH(double, degrees);
        QFETCH(double, sag);
        QFETCH(bool, keystoned);
        QFETCH(bool, gap);
        QFETCH(bool, stray);
        MadeUpCamera camera;
        camera.degrees = degrees;
        camera.sag = sag;
        if (keystoned) {
            // The top edge pulled in by a tenth of the width, the left edge shorter.
            const cv::Point2f src[4] = {{0, 0}, {1920, 0}, {1920, 1200}, {0, 1200}};
            const cv::Point2f dst[4] = {{192, 60}, {1728, 0}, {1920, 1200}, {0, 1140}};
            cv::Mat h;
            cv::getPerspectiveTransform(src, dst).convertTo(h, CV_64F);
            for (int i = 0; i < 9; ++i)
                camera.keystone.val[i] = h.at<double>(i / 3, i % 3);
            // Its middle back in the middle.
            const cv::Vec3d m = camera.keystone * cv::Vec3d(960, 600, 1);
            camera.keystone = cv::Matx33d(1, 0, 960 - m[0] / m[2], 0, 1, 600 - m[1] / m[2], 0, 0, 1) * camera.keystone;
        }
        const PointMap grid = judgedGrid(camera);
        const QList<double> params = madeUpParams(camera);
        for (int kind = 1; kind <= 4; ++kind) {
            const PartialMapShape shape = partialMapShape(kind);
            const PointMap truth = truePartialMap(kind, camera);
            std::vector<cv::Point2f> circles;
            for (int r = 0; r < shape.rows; ++r)
                for (int c = 0; c < shape.columns; ++c)
                    if (!(gap && r == shape.judgeRow && c == shape.judgeColumn + 2))
                        circles.push_back(truth[r][c]);
            if (stray)
                circles.push_back(truth[2][3] + (truth[2][4] - truth[2][3]) * 0.45f);
            // The circles in the order the contour search lists them: by the
            // row of their top pixel, then from left to right.
            std::sort(circles.begin(), circles.end(), [](const cv::Point2f &a, const cv::Point2f &b) {
                return std::make_pair(int(a.y), a.x) < std::make_pair(int(b.y), b.x);
            });
            const cv::Point2f judge = truth[shape.judgeRow][shape.judgeColumn];
            const int judgeIndex = int(std::find(circles.begin(), circles.end(), judge) - circles.begin());
            PointMap map;
            if (kind == 1) {
                map = analyseMaps(circles, params, judgeIndex, grid);
            } else {
                const PatternMap m = filterFeaturesSecond(circles, params, judge, kind, grid);
                QCOMPARE(int(m.status), int(PatternMap::Ok));
                map = m.map;
            }
            QCOMPARE(map.size(), shape.rows);
            int filled = 0;
            for (int r = 0; r < shape.rows; ++r) {
                for (int c = 0; c < shape.columns; ++c) {
                    if (isEmptyNode(map[r][c]))
                        continue;
                    ++filled;
                    QVERIFY2(map[r][c] == truth[r][c],
                             qPrintable(QStringLiteral("pattern %1 node (%2, %3)").arg(kind).arg(r).arg(c)));
                }
            }
            // All but the dots that lack three neighbours on one side.
            QVERIFY2(filled >= int(circles.size()) - 6, qPrintable(QStringLiteral("pattern %1: %2 of %3")
                                                                      .arg(kind).arg(filled).arg(circles.size())));
        }
    }

    // The four patterns are checked against each other before they are
    // merged: a pattern numbered a whole row or column off is moved back,
    // one that lies anywhere else is refused, a single stray dot is left
    // out, and a node without a dot follows the found dots around it.
    void mergeChecksThePatterns_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("rowShift");
        QTest::addColumn<int>("columnShift");
        QTest::newRow("agree") << "" << int(PatternAgreement::Agree) << 0 << 0 << 0;
        QTest::newRow("verification grid a row off") << "temp row" << int(PatternAgreement::Corrected) << 1 << 1 << 0;
        QTest::newRow("pattern 3 a column off") << "3 column" << int(PatternAgreement::Corrected) << 3 << 0 << -1;
        QTest::newRow("pattern 2 half a step off") << "2 half" << int(PatternAgreement::Disagree) << 2 << 0 << 0;
        QTest::newRow("two patterns off") << "two" << int(PatternAgreement::Disagree) << 0 << 0 << 0;
        QTest::newRow("a stray dot") << "stray" << int(PatternAgreement::Agree) << 0 << 0 << 0;
        QTest::newRow("curved, a dot missing at the edge") << "curved" << int(PatternAgreement::Agree) << 0 << 0 << 0;
    }
    void mergeChecksThePatterns()
    {
        QFETCH(QString, fault);
        QFETCH(int, status);
        QFETCH(int, pattern);
        QFETCH(int, rowShift);
        QFETCH(int, columnShift);
        MadeUpCamera camera;
        camera.degrees = 2.0;
        if (fault == QLatin1String("curved"))
            camera.sag = 60.0;
        QList<PointMap> maps;
        for (int kind = 1; kind <= 4; ++kind)
            maps << truePartialMap(kind, camera);
        const QList<PointMap> truth = maps;
        if (fault == QLatin1String("temp row"))
            maps[0] = misnumbered(maps[0], 1, 0);
        if (fault == QLatin1String("3 column"))
            maps[2] = misnumbered(maps[2], 0, -1);
        if (fault == QLatin1String("2 half") || fault == QLatin1String("two")) {
            const cv::Point2f half = (maps[1][0][1] - maps[1][0][0]) * 0.5f;
            for (PointRow &row : maps[1])
                for (cv::Point2f &p : row)
                    p += half;
        }
        if (fault == QLatin1String("two"))
            maps[2] = misnumbered(maps[2], 1, 0);
        if (fault == QLatin1String("stray"))
            maps[3][4][7] += cv::Point2f(4.f, -3.f);
        if (fault == QLatin1String("curved"))
            maps[0][6][0] = cv::Point2f(0.f, 0.f); // merged node (12, 0), where the screen sags most

        const ProjectorMaps merged = buildMaps(maps[0], maps[1], maps[2], maps[3], projectorNodeGrid());
        QCOMPARE(int(merged.agreement.status), status);
        QCOMPARE(merged.agreement.pattern, pattern);
        QCOMPARE(merged.agreement.rowShift, rowShift);
        QCOMPARE(merged.agreement.columnShift, columnShift);
        if (status == int(PatternAgreement::Disagree)) {
            // Nothing that could reach a projector.
            QCOMPARE(int(merged.status), int(ProjectorMaps::PatternsDisagree));
            QVERIFY(merged.cameraMap.isEmpty() && merged.projectorMap.isEmpty());
            return;
        }
        QCOMPARE(int(merged.status), int(ProjectorMaps::Ok));
        QCOMPARE(merged.strayNodes, fault == QLatin1String("stray") ? 1 : 0);
        // Every dot node where the truth puts it: found ones exactly, the
        // ones without a dot within a third of a pixel.
        const PointMap nodes = projectorNodeGrid();
        double worst = 0.0;
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 41; ++c)
                worst = std::max(worst, cv::norm(merged.cameraMap[r + 1][c + 1] - camera(nodes[r][c])));
        QVERIFY2(worst < 0.35, qPrintable(QString::number(worst)));
    }

    // A dot's centre to a small fraction of a pixel, wherever it lies
    // between pixels: the light of the blob weighed, not the circle around
    // its thresholded pixels.
    void dotCentresToAFractionOfAPixel()
    {
        std::vector<cv::Point2f> centres;
        for (int k = 0; k < 12; ++k)
            centres.emplace_back(40.f + 36.f * k + 0.09f * k, 60.f + 0.13f * k + 60.f * (k % 2));
        const cv::Mat frame = dotsFrame(centres, 13.3f);
        const CollectionCircles found = filterFeaturesFirst(dotMask(frame, 110), frame, {0, 0, 0, 0, 5.0, 0}, {});
        QCOMPARE(found.circles.size(), centres.size());
        double worst = 0.0;
        for (const cv::Point2f &c : found.circles) {
            double nearest = 1e9;
            for (const cv::Point2f &t : centres)
                nearest = std::min(nearest, cv::norm(c - t));
            worst = std::max(worst, nearest);
        }
        QVERIFY2(worst < 0.03, qPrintable(QString::number(worst)));
    }

    void mergeNeedsCornerCells()
    {
        // Complete partial maps placed by a scaling homography merge; one
        // corner-cell node missing makes the merge fail.
        const PointMap nodes = projectorNodeGrid();
        auto partial = [&](int kind) {
            const PartialMapShape s = partialMapShape(kind);
            const int r0 = (kind == 3 || kind == 4) ? 1 : 0;
            const int c0 = (kind == 2 || kind == 4) ? 1 : 0;
            PointMap m;
            for (int r = 0; r < s.rows; ++r) {
                PointRow row;
                for (int c = 0; c < s.columns; ++c)
                    row << nodes[r0 + 2 * r][c0 + 2 * c] * 0.5f + cv::Point2f(100, 80);
                m << row;
            }
            return m;
        };
        PointMap temp = partial(1);
        ProjectorMaps maps = buildMaps(temp, partial(2), partial(3), partial(4), nodes);
        QCOMPARE(int(maps.status), int(ProjectorMaps::Ok));
        QCOMPARE(maps.cameraMap.size(), 27);
        QCOMPARE(maps.cameraMap[0].size(), 43);
        QCOMPARE(maps.projectorMap[0][0], cv::Point2f(-16.5f, -17.5f));
        QCOMPARE(maps.projectorMap[26][42], cv::Point2f(1936.5f, 1217.5f));
        // The ring is extrapolated through the corner cells, whose panel
        // positions are the nodes' half-pixel places: within half a pixel.
        QVERIFY(cv::norm(maps.cameraMap[0][0] - cv::Point2f(-16.5f * 0.5f + 100, -17.5f * 0.5f + 80)) < 0.5);
        temp[3][5] = cv::Point2f(0, 0); // merged node (6, 10): a corner-cell node
        temp[1][1] = cv::Point2f(0, 0); // an ordinary node: filled by the homography
        maps = buildMaps(temp, partial(2), partial(3), partial(4), nodes);
        QCOMPARE(int(maps.status), int(ProjectorMaps::MissingCorners));
        temp[3][5] = partial(1)[3][5];
        maps = buildMaps(temp, partial(2), partial(3), partial(4), nodes);
        QCOMPARE(int(maps.status), int(ProjectorMaps::Ok));
        QVERIFY(cv::norm(maps.cameraMap[3][3] - (nodes[2][2] * 0.5f + cv::Point2f(100, 80))) < 0.5);
    }
};

QTEST_APPLESS_MAIN(TestDetectionLogic)
#include "tst_detectionlogic.moc"
