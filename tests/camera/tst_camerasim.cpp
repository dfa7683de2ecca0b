// The camera simulator's renderer: the truth it reports is where the light
// lands, and the camera's settings act on the picture as they should.
#include "CameraServer.h"
#include "SimRenderer.h"

#include <opencv2/imgproc.hpp>

#include <QColor>
#include <QJsonArray>
#include <QtConcurrent>
#include <QtTest>

#include <sys/resource.h>

#include <thread>

using namespace CameraSim;

class tst_CameraSim : public QObject
{
    Q_OBJECT

    // A camera without blur, noise or vignetting: the light is exact.
    static Scene cleanScene(int count)
    {
        Scene s = Scene::sideBySide(count, QStringLiteral("127.0.0.2"), 7000);
        s.camera.blurSigma = 0;
        s.camera.noiseSigma = 0;
        s.camera.vignetting = 0;
        s.camera.ambient = 10;
        return s;
    }
    static int grey(const cv::Mat &frame, cv::Point2d p)
    {
        const cv::Vec3b v = frame.at<cv::Vec3b>(cvRound(p.y), cvRound(p.x));
        return (v[0] + v[1] + v[2]) / 3;
    }

private slots:
    void truthMarksWhereTheLightFalls();
    void closedShutterPutsNoLight();
    void curvedScreenBendsThePicture();
    void settingsScaleAndMixTheLight();
    void noiseIsSeeded();
    void colourSettingsScaleTheirLight_data();
    void colourSettingsScaleTheirLight();
    void analysisAnswers();
    void framesInARowTakeNoFreshMemory();
};

void tst_CameraSim::truthMarksWhereTheLightFalls()
{
    const Scene scene = cleanScene(2);
    SceneRenderer r(scene);
    const cv::Mat white = SceneRenderer::builtInPicture(QStringLiteral("white"), QSize(1920, 1200));
    const cv::Mat frame = r.render({white, cv::Mat()}, {}, 0);
    QCOMPARE(frame.size(), cv::Size(1920, 1080));
    // Inside projector 0's panel: its white at 0.85 plus its black level
    // and the room light.
    const int lit = int(10 + 255 * (0.85 + 0.02));
    QVERIFY(std::abs(grey(frame, scene.cameraPoint(0, {200, 600})) - lit) <= 1);
    // Projector 1 shows black: black level and room light only.
    QVERIFY(std::abs(grey(frame, scene.cameraPoint(1, {1700, 600})) - int(10 + 255 * 0.02)) <= 1);
    // Outside every panel: the room.
    QVERIFY(std::abs(grey(frame, {20, 20}) - 10) <= 1);
    // The truth's corners are the panel corners' camera points.
    const QJsonArray corners = scene.truth().value("projectors").toArray().at(0).toObject().value("corners").toArray();
    QCOMPARE(corners.size(), 4);
    const cv::Point2d br = scene.cameraPoint(0, {1920, 1200});
    QCOMPARE(corners.at(2).toArray().at(0).toDouble(), br.x);
    QCOMPARE(corners.at(2).toArray().at(1).toDouble(), br.y);
    // A point just inside that corner is lit, just outside it is not.
    QVERIFY(grey(frame, scene.cameraPoint(0, {1910, 1190})) > 200);
    QVERIFY(grey(frame, scene.cameraPoint(0, {1930, 1210})) < 40 || scene.cameraPoint(0, {1930, 1210}).y >= 1079);
}

void tst_CameraSim::closedShutterPutsNoLight()
{
    const Scene scene = cleanScene(2);
    SceneRenderer r(scene);
    const cv::Mat white = SceneRenderer::builtInPicture(QStringLiteral("white"), QSize(1920, 1200));
    ProjectorState closed;
    closed.shutterClosed = true;
    const cv::Mat frame = r.render({white, white}, {closed, ProjectorState()}, 0);
    QVERIFY(std::abs(grey(frame, scene.cameraPoint(0, {200, 600})) - 10) <= 1);
    QVERIFY(grey(frame, scene.cameraPoint(1, {1700, 600})) > 200);
}

void tst_CameraSim::curvedScreenBendsThePicture()
{
    Scene scene = cleanScene(1);
    scene.projectors[0].curve = 40;
    SceneRenderer r(scene);
    const cv::Mat grid = SceneRenderer::builtInPicture(QStringLiteral("grid"), QSize(1920, 1200));
    const cv::Mat frame = r.render({grid}, {}, 0);
    // Grid lines (white on black) land where the truth says, also near the
    // sides where the curve moves them most.
    for (const cv::Point2d panel : {cv::Point2d(120, 240), cv::Point2d(1800, 240), cv::Point2d(960, 1080)})
        QVERIFY2(grey(frame, scene.cameraPoint(0, panel)) > 150, qPrintable(QString::number(panel.x)));
    const cv::Vec3d flat = scene.projectors[0].homography * cv::Vec3d(1800, 240, 1);
    QVERIFY(scene.cameraPoint(0, {1800, 240}).y > flat[1] / flat[2] + 10);
}

void tst_CameraSim::settingsScaleAndMixTheLight()
{
    Scene scene = cleanScene(1);
    scene.camera.ambient = 0;
    scene.projectors[0].blackLevel = 0;
    scene.projectors[0].brightness = 0.4;
    const cv::Mat white = SceneRenderer::builtInPicture(QStringLiteral("white"), QSize(1920, 1200));
    const cv::Point2d middle = scene.cameraPoint(0, {960, 600});
    SceneRenderer r(scene);
    const int base = grey(r.render({white}, {}, 0), middle);
    QVERIFY(std::abs(base - 102) <= 1);
    // ISO 200 doubles the light; 120 Hz halves it again.
    r.setIso(200);
    QVERIFY(std::abs(grey(r.render({white}, {}, 0), middle) - 204) <= 1);
    r.setExposure(120);
    QVERIFY(std::abs(grey(r.render({white}, {}, 0), middle) - 102) <= 1);
    // The colour matrix works on R, G, B: a matrix that keeps only red.
    scene.camera.colourMatrix = cv::Matx33d(1, 0, 0, 0, 0, 0, 0, 0, 0);
    const cv::Vec3b v = SceneRenderer(scene).render({white}, {}, 0).at<cv::Vec3b>(cvRound(middle.y), cvRound(middle.x));
    QVERIFY(std::abs(int(v[2]) - 102) <= 1);
    QCOMPARE(int(v[0]), 0);
    QCOMPARE(int(v[1]), 0);
}

void tst_CameraSim::noiseIsSeeded()
{
    Scene scene = Scene::sideBySide(1, QStringLiteral("127.0.0.2"), 7000);
    const cv::Mat grey = SceneRenderer::builtInPicture(QStringLiteral("black"), QSize(1920, 1200)) + cv::Scalar::all(128);
    const SceneRenderer a(scene);
    const SceneRenderer b(scene);
    QCOMPARE(cv::norm(a.render({grey}, {}, 7), b.render({grey}, {}, 7), cv::NORM_INF), 0.0);
    QVERIFY(cv::norm(a.render({grey}, {}, 7), a.render({grey}, {}, 8), cv::NORM_INF) > 0.0);
    scene.camera.seed = 2;
    QVERIFY(cv::norm(a.render({grey}, {}, 7), SceneRenderer(scene).render({grey}, {}, 7), cv::NORM_INF) > 0.0);
}

// A projector's white gains scale every pixel's channels; a colour's gain
// scales the pixels that show that colour only; its colour error likewise.
void tst_CameraSim::colourSettingsScaleTheirLight_data()
{
    QTest::addColumn<QColor>("shown");
    QTest::addColumn<double>("red");   // expected light of the red channel, share of the neutral one
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");
    // White gains (1.1, 1, 0.9), red gain 1.2, cyan gain 0.8, red error 0.95.
    QTest::newRow("white") << QColor(255, 255, 255) << 1.1 * 0.95 << 1.0 << 0.9;
    QTest::newRow("red") << QColor(255, 0, 0) << 1.1 * 0.95 * 1.2 << 0.0 << 0.0;
    QTest::newRow("cyan") << QColor(0, 255, 255) << 0.0 << 0.8 << 0.9 * 0.8;
    QTest::newRow("yellow (no gain set)") << QColor(255, 255, 0) << 1.1 * 0.95 << 1.0 << 0.0;
}

void tst_CameraSim::colourSettingsScaleTheirLight()
{
    QFETCH(QColor, shown);
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);
    Scene scene = cleanScene(1);
    scene.camera.ambient = 0;
    scene.projectors[0].blackLevel = 0;
    scene.projectors[0].brightness = 0.5;
    scene.projectors[0].colourError = {{0.95, 1.0, 1.0}};
    ProjectorState state;
    state.whiteGain = {{1.1, 1.0, 0.9}};
    state.colourGain = {{1.2, 1.0, 1.0, 0.8, 1.0, 1.0}};
    const cv::Mat picture(1200, 1920, CV_8UC3, cv::Scalar(shown.blue(), shown.green(), shown.red()));
    const cv::Point2d middle = scene.cameraPoint(0, {960, 600});
    const cv::Vec3b v = SceneRenderer(scene).render({picture}, {state}, 0).at<cv::Vec3b>(cvRound(middle.y), cvRound(middle.x));
    QVERIFY2(std::abs(v[2] - 127.5 * red) <= 1, qPrintable(QString::number(v[2])));
    QVERIFY2(std::abs(v[1] - 127.5 * green) <= 1, qPrintable(QString::number(v[1])));
    QVERIFY2(std::abs(v[0] - 127.5 * blue) <= 1, qPrintable(QString::number(v[0])));
}

// The camera's own analyses of a frame: the lit region's corners, the sums
// around points (and the faulty sums on request), the bright spots.
void tst_CameraSim::analysisAnswers()
{
    Scene scene = cleanScene(1);
    const cv::Mat white = SceneRenderer::builtInPicture(QStringLiteral("white"), QSize(1920, 1200));
    const cv::Mat frame = SceneRenderer(scene).render({white}, {}, 0);
    const QStringList region = CameraServer::regionAnswer(frame, 100).section('=', 1).split(',');
    QCOMPARE(region.size(), 8);
    QList<cv::Point2d> corners{scene.cameraPoint(0, {0, 0}), scene.cameraPoint(0, {1920, 0}),
                               scene.cameraPoint(0, {1920, 1200}), scene.cameraPoint(0, {0, 1200})};
    for (int i = 0; i < 8; i += 2) {
        const cv::Point2d c(region.at(i).toDouble(), region.at(i + 1).toDouble());
        const bool near = std::any_of(corners.begin(), corners.end(),
                                      [&c](const cv::Point2d &t) { return cv::norm(t - c) <= 4; });
        QVERIFY2(near, qPrintable(region.join(',')));
    }
    QCOMPARE(CameraServer::regionAnswer(cv::Mat(1080, 1920, CV_8UC3, cv::Scalar::all(20)), 100), QStringLiteral("region="));

    const cv::Point2d middle = scene.cameraPoint(0, {960, 600});
    const QList<QPoint> points{QPoint(int(middle.x), int(middle.y)), QPoint(60, 60)};
    const QStringList sums = CameraServer::sumAnswer(frame, points).section('=', 1).split(',');
    QCOMPARE(sums.size(), 6);
    const int lit = int(10 + 255 * (0.85 + 0.02));
    QVERIFY(std::abs(sums.at(0).toDouble() / 10000 - lit) <= 1);
    QVERIFY(std::abs(sums.at(5).toDouble() / 10000 - 10) <= 1);
    QCOMPARE(CameraServer::sumAnswer(frame, points, QStringLiteral("extra")).split(',').size(), 9);
    QCOMPARE(CameraServer::sumAnswer(frame, points, QStringLiteral("short")).split(',').size(), 3);
    QVERIFY(CameraServer::sumAnswer(frame, points, QStringLiteral("range")).startsWith(QStringLiteral("sum=2600000,")));

    // Nine spots in three rows, found row by row from the top, each row from the left.
    cv::Mat dots(1080, 1920, CV_8UC3, cv::Scalar::all(0));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            cv::circle(dots, cv::Point(600 + 300 * c + 10 * r, 300 + 200 * r - 5 * c), 20, cv::Scalar::all(200), cv::FILLED);
    const QStringList spots = CameraServer::pointsAnswer(dots, 100).section('=', 1).split(',');
    QCOMPARE(spots.size(), 27);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const int k = (r * 3 + c) * 3;
            QVERIFY(std::abs(spots.at(k).toDouble() - (600 + 300 * c + 10 * r)) < 1);
            QVERIFY(std::abs(spots.at(k + 1).toDouble() - (300 + 200 * r - 5 * c)) < 1);
            QVERIFY(std::abs(spots.at(k + 2).toDouble() - 200) < 1);
        }
    }
}

QTEST_GUILESS_MAIN(tst_CameraSim)
#include "tst_camerasim.moc"

// The simulator renders its stream on a worker thread, frame after frame.
// Each frame is made in working pictures kept from the frame before: memory
// taken anew for every frame (about 100 MB, every page faulted in and
// cleared) made a frame take most of a second on a busy machine, and a
// starved camera stopped the colour match. Kept pictures leave nothing of
// one frame in the next: every frame equals the one a fresh renderer makes.
void tst_CameraSim::framesInARowTakeNoFreshMemory()
{
    Scene scene = Scene::sideBySide(2, QStringLiteral("127.0.0.2"), 7000);
    scene.projectors[1].colourError = {{0.97, 1.0, 1.02}};
    scene.projectors[1].colourGainError = {{0.97, 1.0, 1.0, 1.0, 1.03, 1.0}};
    const SceneRenderer renderer(scene);
    ProjectorState gains;
    gains.whiteGain = {{1.02, 1.0, 0.98}};
    gains.colourGain = {{1.1, 1.0, 1.0, 0.9, 1.0, 1.0}};
    ProjectorState closed;
    closed.shutterClosed = true;
    // Pictures of the size the test outputs have, scaled to the panels.
    const cv::Mat red(300, 480, CV_8UC3, cv::Scalar(0, 0, 255));
    const cv::Mat magenta(300, 480, CV_8UC3, cv::Scalar(255, 0, 255));
    const cv::Mat grid = SceneRenderer::builtInPicture(QStringLiteral("grid"), QSize(1920, 1200));
    struct Frame
    {
        std::vector<cv::Mat> pictures;
        std::vector<ProjectorState> states;
    };
    const QList<Frame> frames{{{red, magenta}, {gains, gains}},
                              {{grid, red}, {ProjectorState(), closed}},
                              {{magenta, cv::Mat()}, {gains, ProjectorState()}},
                              {{red, grid}, {closed, gains}}};

    const auto faults = [] {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return qint64(usage.ru_minflt);
    };
    struct Stream
    {
        QList<cv::Mat> frames;
        qint64 faults = 0;
    };
    const Stream stream = QtConcurrent::run([&] {
        Stream s;
        renderer.render(frames.first().pictures, frames.first().states, 0); // the working pictures are made
        const qint64 before = faults();
        for (int round = 0; round < 2; ++round)
            for (int k = 0; k < frames.size(); ++k)
                s.frames << renderer.render(frames.at(k).pictures, frames.at(k).states, quint64(k));
        s.faults = faults() - before;
        return s;
    }).result();

    // Less than one float picture of the camera's frame (the size of the
    // light on the sensor) in new pages per frame.
    const qint64 lightPages = qint64(scene.camera.frame.area()) * 3 * qint64(sizeof(float)) / 4096;
    QVERIFY2(stream.faults < lightPages * stream.frames.size(),
             qPrintable(QStringLiteral("%1 pages faulted in for %2 frames").arg(stream.faults).arg(stream.frames.size())));
    // Each frame again, alone on a thread of its own.
    for (int n = 0; n < stream.frames.size(); ++n) {
        const Frame &f = frames.at(n % frames.size());
        cv::Mat fresh;
        std::thread alone([&] { fresh = renderer.render(f.pictures, f.states, quint64(n % frames.size())); });
        alone.join();
        QVERIFY2(cv::norm(stream.frames.at(n), fresh, cv::NORM_INF) == 0.0, qPrintable(QString::number(n)));
    }
}
