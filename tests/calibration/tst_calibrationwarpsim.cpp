// A calibration result carried to the simulated projectors and seen by the
// simulated camera: each projector's warp toward its target area is
// uploaded by the panel's run, the projector simulator decodes it and shows
// it in custom slot 2, and the camera simulator, rendering through it, sees
// the projector's picture corners on the target corners.

#include <QtTest>

#include "../support/CalibrationTestHost.h"
#include "SimRenderer.h"
#include "SimWarpCheck.h"
#include "calibration/CalibrationResults.h"
#include "calibration/CalibrationWarp.h"
#include "calibration/CameraMainWidget.h"
#include "camera/CameraCommands.h"
#include "detection/AreaMapping.h"

#include "../support/SimProcess.h"
#include "../support/CameraMainWidgetTestAccess.h"

#include <QComboBox>
#include <QDir>
#include <QStackedWidget>

#include <opencv2/imgproc.hpp>

using Access = CameraMainWidgetTestAccess;

namespace {

// Carries a warp through the whole chain and measures where the picture ends up, in table values
// and in rendered light. The test starts two simulated projectors, computes a warp for each from a
// known camera homography, uploads the files through the panel and waits until the simulator
// reports them applied. It then decodes the stored file and renders through it. Two coordinate
// systems meet here: panel pixels and camera pixels, joined by each projector's homography. This
// helper maps a point through such a matrix, with the division by the third component that
// perspective needs.
cv::Point2d apply(const cv::Matx33d &h, cv::Point2d p)
{
    const cv::Vec3d v = h * cv::Vec3d(p.x, p.y, 1.0);
    return {v[0] / v[2], v[1] / v[2]};
}

} // namespace

class tst_CalibrationWarpSim : public QObject
{
    Q_OBJECT
private slots:
    void uploadedWarpsPutThePicturesOnTheTargets();
};

void tst_CalibrationWarpSim::uploadedWarpsPutThePicturesOnTheTargets()
{
    // Both folders are declared before the simulator process object, so they are destroyed after
    // it.
    QTemporaryDir tftp;
    QTemporaryDir data;
    SimProcess sim;
    // The simulator and the panel must use the same port; the value is handed to the panel's
    // camera commands further down.
    const quint16 tftpPort = SimProcess::randomPort();
    QVERIFY(sim.start(2,
                      {QStringLiteral("--model"), QStringLiteral("QX-W9000"), QStringLiteral("--plugin-dir"),
                       QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), QStringLiteral("--tftp-port"),
                       QString::number(tftpPort), QStringLiteral("--tftp-dir"), tftp.path()},
                      SimProcess::randomPort()));

    // The camera's view of the wall; no blur, noise or vignetting, so that
    // the picture shows exactly where the light falls.
    CameraSim::Scene scene = CameraSim::Scene::sideBySide(2, sim.addresses.first(), sim.port);
    scene.camera.blurSigma = 0;
    scene.camera.noiseSigma = 0;
    scene.camera.vignetting = 0;
    // The check at the end takes the centre of all light in the image, so any even glow would pull
    // it away from the square. The black level is set to zero for the same reason.
    scene.camera.ambient = 0;
    for (CameraSim::ProjectorSetup &p : scene.projectors)
        p.blackLevel = 0;

    // Each projector's target: a quadrilateral inside its light, tilted
    // against it. Its maps: the panel's nodes as the camera sees them.
    SimCalibrationHost host;
    host.port = sim.port;
    host.root = data.path();
    host.playModels(sim.addresses);
    CameraMainWidget panel(&host, host.parts());
    panel.initRoruzUviruv();
    // Both address lists name the same two projectors, in the order that the index i follows in
    // the rest of the test.
    panel.run().setup().projectorIPs = panel.run().setup().calibIPs = sim.addresses;
    panel.run().setup().groupTag = QStringLiteral("wall");
    panel.run().setup().stepDelayMs = 0;
    // The method is picked before the first file is written, because methodName is part of the
    // file names used for writing here and for reading back later.
    panel.findChild<QComboBox *>(QStringLiteral("comboBox_Method"))->setCurrentIndex(3);
    panel.cameraCommands()->setTftpPort(tftpPort);
    // The folder follows from the data root and the group tag, so the tag has to be set first.
    const QString folder = CalibrationResults::groupFolder(data.path(), panel.run().setup().groupTag);
    QVERIFY(QDir().mkpath(folder));
    const Detection::PointMap reference = Detection::referenceNodes(9, 1920, 1200);
    // The targets are kept in camera pixels for the comparisons after the upload.
    QList<std::array<cv::Point2d, 4>> targets;
    for (int i = 0; i < 2; ++i) {
        const cv::Matx33d &h = scene.projectors.at(i).homography;
        // Corners run top left, top right, bottom left, bottom right; the list of picture corners
        // below relies on the same order. Each is a panel point seen by the camera and then moved
        // a few camera pixels, so the target is not just a rectangle of the panel.
        const std::array<cv::Point2d, 4> t = {apply(h, {160, 140}) + cv::Point2d(6, -3),
                                              apply(h, {1750, 100}) + cv::Point2d(-4, 5),
                                              apply(h, {140, 1080}) + cv::Point2d(3, 2),
                                              apply(h, {1780, 1110}) + cv::Point2d(-5, -6)};
        targets << t;
        // For every panel node this holds the place where the camera sees it, row by row in the
        // order of the reference nodes, so the two maps pair up by index.
        Detection::PointMap cameraMap;
        for (const Detection::PointRow &row : reference) {
            Detection::PointRow cameraRow;
            for (const cv::Point2f &node : row)
                cameraRow << cv::Point2f(apply(h, {node.x, node.y}));
            cameraMap << cameraRow;
        }
        // The four corners become a grid of 9 x 9 target nodes, still in camera pixels.
        const Detection::PointMap target = Detection::subdivideQuad(cv::Point2f(t[0]), cv::Point2f(t[1]),
                                                                    cv::Point2f(t[2]), cv::Point2f(t[3]));
        // The camera map and its reference tell how camera pixels relate to panel pixels; with
        // them the target nodes are turned into offsets from the plain node positions.
        const Detection::AreaMapping m = Detection::mapAreaToProjector(cameraMap, reference, target, reference);
        QVERIFY(m.ok);
        CalibrationWarp warp;
        QVERIFY(warp.computeWarpTables(9, 9, m.offsets, reference));
        // The files must lie in the group folder before the upload starts. Type 4 with version 0
        // writes the table without the node block.
        QVERIFY(warp.generateWarpFile(CalibrationWarp::baseName(folder, panel.run().setup().methodName, sim.addresses.at(i)), 4, 0));
    }

    // The run of the result page plays both results.
    panel.findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"))
        ->setCurrentIndex(CameraMainWidget::PageResult);
    panel.run().transfers().startResultUpload();
    // Reads the simulator's output lines afresh on each call, so it can be polled until the report
    // for this address appears.
    auto applied = [&sim](const QString &ip) {
        for (const QString &l : sim.lines())
            if (l.startsWith(QStringLiteral("warpmem ") + ip) && l.contains(QLatin1String("applied slot=2")))
                return true;
        return false;
    };
    // Waiting runs the event loop, which the upload needs to make progress. Both projectors must
    // have applied their file before anything is read back.
    QTRY_VERIFY_WITH_TIMEOUT(applied(sim.addresses.at(0)) && applied(sim.addresses.at(1)), 60000);

    // The table is decoded for the same model the simulator was started with.
    const SimWarpPanel model = simWarpPanel(QStringLiteral("QX-W9000"), QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"));
    CameraSim::SceneRenderer renderer(scene);
    for (int i = 0; i < 2; ++i) {
        const QString ip = sim.addresses.at(i);
        QFile shown(tftp.path() + QLatin1Char('/') + ip + QStringLiteral("/active-warp.txt"));
        QVERIFY(shown.open(QIODevice::ReadOnly));
        const QByteArray bytes = shown.readAll();
        QFile sent(CalibrationResults::resultFile(folder, panel.run().setup().methodName, ip));
        QVERIFY(sent.open(QIODevice::ReadOnly));
        // What the projector shows must equal the written result byte for byte, so the
        // measurements below apply to the file the panel sent.
        QCOMPARE(bytes, sent.readAll());

        // The projector's picture corners land on the target corners.
        SimWarpTable table;
        // From here on the test works with the decoded table and no longer with the offsets that
        // produced it.
        QVERIFY(decodeWarpText(bytes, model, &table));
        // The inverse homography leads from camera pixels back to panel pixels, where the warp
        // table is defined.
        const cv::Matx33d back = scene.projectors.at(i).homography.inv();
        const cv::Point2d corners[4] = {{0, 0}, {1920, 0}, {0, 1200}, {1920, 1200}};
        for (int k = 0; k < 4; ++k) {
            const cv::Point2d onPanel = apply(back, targets.at(i)[size_t(k)]);
            float sx = 0;
            float sy = 0;
            // The table answers which picture point is shown at a given panel pixel. At the panel
            // position of the first target corner that must be (0, 0), at the last (1920, 1200),
            // each within half a pixel.
            QVERIFY(table.source(float(onPanel.x), float(onPanel.y), &sx, &sy));
            QVERIFY2(std::hypot(sx - corners[k].x, sy - corners[k].y) < 0.5,
                     qPrintable(QStringLiteral("projector %1 corner %2 shows (%3, %4)").arg(i).arg(k).arg(sx).arg(sy)));
        }

        // Rendered: the centre of the picture falls on the target's centre node.
        std::vector<CameraSim::ProjectorState> states(2);
        // The other projector's shutter is closed, so all light in the image comes from the one
        // under test.
        states[size_t(1 - i)].shutterClosed = true;
        CameraSim::warpMaps(table.x, table.y, table.columns, table.rows, table.pitch, cv::Size(1920, 1200),
                            &states[size_t(i)].warpX, &states[size_t(i)].warpY);
        cv::Mat picture(1200, 1920, CV_8UC3, cv::Scalar(0, 0, 0));
        // A white square of 80 pixels around the picture centre (960, 600), on black, gives a spot
        // whose centre of light can be measured.
        cv::rectangle(picture, cv::Rect(960 - 40, 600 - 40, 80, 80), cv::Scalar(255, 255, 255), cv::FILLED);
        std::vector<cv::Mat> pictures(2);
        // The other projector's entry stays an empty image.
        pictures[size_t(i)] = picture;
        cv::Mat grey;
        cv::cvtColor(renderer.render(pictures, states, 0), grey, cv::COLOR_BGR2GRAY);
        const cv::Moments m = cv::moments(grey);
        // With no light at all the division below would be by zero, so a black image fails here
        // first.
        QVERIFY(m.m00 > 0);
        const Detection::PointMap target = Detection::subdivideQuad(
            cv::Point2f(targets.at(i)[0]), cv::Point2f(targets.at(i)[1]), cv::Point2f(targets.at(i)[2]),
            cv::Point2f(targets.at(i)[3]));
        // First moments divided by the total light give the centre of brightness in camera pixels.
        const cv::Point2d centre(m.m10 / m.m00, m.m01 / m.m00);
        // Index 4 is the middle of the nodes 0 to 8 in both directions.
        const cv::Point2d expected(target[4][4]);
        QVERIFY2(std::hypot(centre.x - expected.x, centre.y - expected.y) < 1.0,
                 qPrintable(QStringLiteral("projector %1 centre (%2, %3), target (%4, %5)")
                                .arg(i).arg(centre.x).arg(centre.y).arg(expected.x).arg(expected.y)));
    }
}

// The panel is a widget, so this test needs the full application and not the core one.
QTEST_MAIN(tst_CalibrationWarpSim)
#include "tst_calibrationwarpsim.moc"
