// Colour matching end to end: two simulated projectors with their own
// colour errors, the network camera simulator looking at them, and the
// calibration panel between. The panel resets the projectors' colours,
// finds each projector's screen region, runs "Auto" (the camera computing
// the sums itself, or the panel measuring the streamed pictures) and writes
// the results. The pattern windows' pictures reach the camera simulator as
// files (the display outputs that feed the projectors).

#include <QtTest>

#include "ColourTestSupport.h"
#include "calibration/CameraMainWidget.h"
#include "camera/CameraCommands.h"
#include "catalogue/cataloguecsv.h"
#include "common/globals.h"
#include "link/MyTcpSocket.h"
#include "project/Project.h"

#include "../support/CameraSimProcess.h"
#include "../support/SimProcess.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTcpSocket>

using namespace ColourTest;

namespace {

// Mean levels (R, G, B) of the camera's 100 x 100 window around a point, as
// the camera simulator computes them for a fresh frame.
QList<std::array<double, 3>> cameraLevels(const QString &camera, const QList<QPoint> &points)
{
    QStringList numbers;
    for (const QPoint &p : points)
        numbers << QString::number(p.x()) << QString::number(p.y());
    QTcpSocket socket;
    socket.connectToHost(camera, 9191);
    if (!socket.waitForConnected(5000))
        return {};
    socket.write("getsum=" + numbers.join(',').toLatin1() + "\r\n");
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitForReadyRead(10000))
        answer += socket.readAll();
    const QStringList values = QString::fromLatin1(answer).trimmed().section('=', 1).split(',');
    QList<std::array<double, 3>> levels;
    for (int i = 0; i + 2 < values.size(); i += 3)
        levels.append({values.at(i).toDouble() / 10000, values.at(i + 1).toDouble() / 10000,
                       values.at(i + 2).toDouble() / 10000});
    return levels;
}

} // namespace

class tst_ColourEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void autoMatchesTheColours_data();
    void autoMatchesTheColours();
    void faultySumsChangeNothing_data();
    void faultySumsChangeNothing();
};

void tst_ColourEndToEnd::autoMatchesTheColours_data()
{
    QTest::addColumn<bool>("fastCompute");
    QTest::newRow("the camera computes") << true;
    QTest::newRow("the panel measures the pictures") << false;
}

void tst_ColourEndToEnd::autoMatchesTheColours()
{
    QFETCH(bool, fastCompute);
    QTemporaryDir dir;
    SimProcess projectors;
    QVERIFY(projectors.start(2,
                             {"--model", model(), "--plugin-dir", BEAMDESK_BIN_DIR "/pluginPJ", "--no-tftp", "--state", "2"},
                             SimProcess::randomPort()));
    const QStringList ips = projectors.addresses;
    // Projector 1 is too little red and too blue; its red is weak and its
    // magenta strong.
    const QString port = QString::number(projectors.port);
    CameraSimProcess camera;
    QVERIFY(camera.start(CameraSimProcess::randomAddress(),
                         {"--projector", ips.at(0) + ":" + port + ",model=" + model() + ",brightness=0.7,source=watch:"
                                             + dir.filePath("out0.png"),
                          "--projector", ips.at(1) + ":" + port + ",model=" + model() + ",brightness=0.7,source=watch:"
                                             + dir.filePath("out1.png") + ",colour=0.975:1:1.02,gains=0.97:1:1:1:1.03:1",
                          "--colour-model", "--poll", "100", "--vignetting", "0", "--fps", "5", "--plugin-dir",
                          BEAMDESK_BIN_DIR "/pluginPJ"}));

    CatalogueHost host;
    host.forward = true;
    host.port = projectors.port;
    host.root = dir.path();
    projectFile = dir.filePath(QStringLiteral("wall.bdp"));
    QVERIFY(Project::createProjectFile(projectFile));
    CameraMainWidget::setCameraDeviceSource([] { return QList<CameraDevice>{}; });
    CameraMainWidget p(&host);
    p.show();
    p.initRoruzUviruv();
    auto *stack = child<QStackedWidget>(&p, "stackedWidget_Calibration");
    stack->setCurrentIndex(CameraMainWidget::PageControl);
    answerAddress(camera.address, fastCompute);
    child<QComboBox>(&p, "comboBox_Cam")->setCurrentIndex(1); // the network camera
    QTRY_VERIFY_WITH_TIMEOUT(p.isCameraRunning(), 15000);
    QCOMPARE(p.mRemoteCamera, fastCompute);

    // The display outputs: each pattern window's picture is what its
    // projector shows.
    QTimer outputs;
    qint64 shown[2] = {0, 0};
    connect(&outputs, &QTimer::timeout, this, [&] {
        for (int n = 0; n < 2 && n < p.mPatternWindows.size(); ++n) {
            const QPixmap pixmap = p.mPatternWindows.at(n)->pixmap(Qt::ReturnByValue);
            if (pixmap.isNull() || pixmap.cacheKey() == shown[n])
                continue;
            shown[n] = pixmap.cacheKey();
            const QString file = dir.filePath(QStringLiteral("out%1.png").arg(n));
            pixmap.scaled(480, 300).save(file + QStringLiteral(".new.png"));
            QFile::remove(file);
            QFile::rename(file + QStringLiteral(".new.png"), file);
        }
    });
    outputs.start(20);

    // The group and the colour reset (family 1), as the wizard starts it.
    p.mProjectorIPs = ips;
    p.mCalibIPs = ips;
    p.mGroupTag = QStringLiteral("wall");
    p.mMethod = 3;
    p.mMethodName = QStringLiteral("Color");
    p.mModelType = 1;
    p.mCalibrationStarted = true;
    p.mDisplayGeometry = {{0, 0, 0, 1920, 1200}, {1, 1920, 0, 1920, 1200}};
    p.mTargetIP = ips.at(1);
    p.mTargetIndex = 1;
    stack->setCurrentIndex(CameraMainWidget::PageEnvironment);
    p.cameraCommands()->setFunctionIndex(CameraCommands::ResetColor);
    p.beginColourReset();
    for (const QString &ip : ips)
        p.cameraCommands()->sendShutter(ip, 0);
    QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), int(CameraMainWidget::PageControl), 30000);
    QCOMPARE(p.mPatternWindows.size(), 2);

    // The region search: one projector at a time.
    // The usual interval: a new colour reaches the camera's pictures well
    // within it, also on a loaded machine.
    p.setColourIntervals(1500, 1500);
    child<QSpinBox>(&p, "spinBox_Threshold")->setValue(100);
    stack->setCurrentIndex(CameraMainWidget::PageSmartPhone);
    p.startRegionDetection();
    QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), int(CameraMainWidget::PageColour), 60000);
    QCOMPARE(p.mRegionQuads.size(), 2);
    QVERIFY2(p.mRegionCentres.at(0).x < p.mRegionCentres.at(1).x, "the regions in projector order");
    QCOMPARE(camera.said(QStringLiteral("cmd 127.0.0.1 \"getregion=100,255\"")), fastCompute);

    // "Auto": the colours converge.
    child<QPushButton>(&p, "pushButton_auto")->click();
    QCOMPARE(stack->currentIndex(), int(CameraMainWidget::PageRunning));
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(&p, "label_run")->text(), QStringLiteral(" Finish "), 300000);
    QCOMPARE(stack->currentIndex(), int(CameraMainWidget::PageColour));
    QCOMPARE(camera.said(QStringLiteral("cmd 127.0.0.1 \"getsum=%1,%2,%3,%4\"")
                             .arg(p.mRegionCentres.at(0).x)
                             .arg(p.mRegionCentres.at(0).y)
                             .arg(p.mRegionCentres.at(1).x)
                             .arg(p.mRegionCentres.at(1).y)),
             fastCompute);

    // Each colour as the camera sees it now: the projectors agree within the
    // thresholds of the correction (a little more for the pictures'
    // compression on the panel's own measurement).
    const QList<QPoint> centres{{p.mRegionCentres.at(0).x, p.mRegionCentres.at(0).y},
                                {p.mRegionCentres.at(1).x, p.mRegionCentres.at(1).y}};
    const double slack = fastCompute ? 0.2 : 0.8;
    struct Check { const char *name; int r, g, b; QList<int> channels; double threshold; };
    const Check checks[] = {{"white", 255, 255, 255, {0, 1, 2}, 1.5}, {"red", 255, 0, 0, {0}, 1.5},
                            {"green", 0, 255, 0, {1}, 1.5},          {"blue", 0, 0, 255, {2}, 1.5},
                            {"cyan", 0, 255, 255, {1, 2}, 3.0},       {"magenta", 255, 0, 255, {0, 2}, 3.0},
                            {"yellow", 255, 255, 0, {0, 1}, 3.0}};
    for (const Check &c : checks) {
        p.showSolidColor(c.r, c.g, c.b);
        // Both outputs hold the new picture (the camera renders each answer
        // from the files as they are then).
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (int n = 0; n < 2; ++n)
                    if (p.mPatternWindows.at(n)->pixmap(Qt::ReturnByValue).cacheKey() != shown[n])
                        return false;
                return true;
            }(),
            10000);
        const auto levels = cameraLevels(camera.address, centres);
        QCOMPARE(levels.size(), 2);
        const auto quantity = [&](int k) {
            double sum = 0;
            for (int ch : c.channels)
                sum += levels.at(k)[size_t(ch)];
            return sum;
        };
        if (c.channels.size() == 3) {
            for (int ch = 0; ch < 3; ++ch)
                QVERIFY2(qAbs(levels.at(0)[size_t(ch)] - levels.at(1)[size_t(ch)]) <= c.threshold + slack,
                         qPrintable(QStringLiteral("%1 channel %2: %3 and %4").arg(c.name).arg(ch)
                                        .arg(levels.at(0)[size_t(ch)]).arg(levels.at(1)[size_t(ch)])));
        } else {
            QVERIFY2(qAbs(quantity(0) - quantity(1)) <= c.threshold + slack,
                     qPrintable(QStringLiteral("%1: %2 and %3").arg(c.name).arg(quantity(0)).arg(quantity(1))));
        }
    }
    // The corrections went where the errors are.
    QVERIFY(p.hsgValues().at(0).at(0).at(0) < 100); // projector 0's red white gain lowered
    QVERIFY(p.hsgValues().at(1).at(0).at(2) < 100); // projector 1's blue white gain lowered
    QVERIFY(p.hsgValues().at(1).at(1).at(2) > 50);  // projector 1's red gain raised
    QVERIFY(p.hsgValues().at(0).at(5).at(2) > 50);  // projector 0's magenta gain raised

    // The simulator holds the table's values.
    const auto held = [&projectors](const QString &ip, const QString &key) {
        QString value;
        const QString head = QStringLiteral("set %1:%2 %3 = ").arg(ip).arg(projectors.port).arg(key);
        for (const QString &l : projectors.lines())
            if (l.startsWith(head))
                value = l.mid(head.size());
        return value;
    };
    const char *const colours[] = {"Red", "Green", "Blue", "Cyan", "Magenta", "Yellow"};
    for (int k = 0; k < 2; ++k) {
        const char *const channels[] = {"Red", "Green", "Blue"};
        for (int v = 0; v < 3; ++v)
            QCOMPARE(held(ips.at(k), QStringLiteral("pic.HSGWhite%1Gain").arg(QLatin1String(channels[v]))),
                     QString::number(p.hsgValues().at(k).at(0).at(v)));
        for (int c = 0; c < 6; ++c)
            QCOMPARE(held(ips.at(k), QStringLiteral("pic.HSG%1Gain").arg(QLatin1String(colours[c]))),
                     QString::number(p.hsgValues().at(k).at(c + 1).at(2)));
    }

    // Fine-tuning by hand: the selected projector's green white gain.
    auto *pattern = child<QComboBox>(&p, "comboBox_TestPattern");
    QCOMPARE(pattern->currentIndex(), 0);
    child<QSpinBox>(&p, "spinboxHSG_TargetB")->setValue(96);
    QTRY_COMPARE_WITH_TIMEOUT(held(ips.at(1), QStringLiteral("pic.HSGWhiteGreenGain")), QStringLiteral("96"), 10000);

    // Next: the results of each projector in its file and in the project.
    outputs.stop();
    p.finishColourRoad();
    for (int k = 0; k < 2; ++k) {
        QFile f(dir.filePath(QStringLiteral("RoruzUviruv/wall/Color") + QString(ips.at(k)).remove('.')
                             + QStringLiteral(".txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList values = QString::fromLatin1(f.readAll()).split(',');
        QCOMPARE(values.size(), 24);
        QCOMPARE(values.at(5), QString::number(p.hsgValues().at(k).at(1).at(2)));
        const QMap<QString, AdjustItem> stored =
            Project::loadAdjustSettings(ips.at(k), {QStringLiteral("HSG_White_GreenGain"), QStringLiteral("HSG_Magenta_Gain")});
        QCOMPARE(stored.value(QStringLiteral("HSG_White_GreenGain")).value, values.at(1));
        QCOMPARE(stored.value(QStringLiteral("HSG_Magenta_Gain")).value, values.at(17));
        QCOMPARE(stored.value(QStringLiteral("HSG_Magenta_Gain")).category, QStringLiteral("Picture"));
    }
    QCOMPARE(stack->currentIndex(), int(CameraMainWidget::PageEnvironment));
    p.slot_StopCamera();
}

// Sums for more or fewer regions than projectors, or beyond 255, are failed
// measurements: counted, and no colour value changes.
void tst_ColourEndToEnd::faultySumsChangeNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("a triple too many") << "extra";
    QTest::newRow("a triple too few") << "short";
    QTest::newRow("a level beyond 255") << "range";
}

void tst_ColourEndToEnd::faultySumsChangeNothing()
{
    QFETCH(QString, fault);
    CameraSimProcess camera;
    QVERIFY(camera.start(CameraSimProcess::randomAddress(),
                         {"--count", "2", "--source", "white", "--poll", "0", "--fps", "2", "--sum-fault", fault}));
    CatalogueHost host;
    CameraMainWidget::setCameraDeviceSource([] { return QList<CameraDevice>{}; });
    CameraMainWidget p(&host);
    p.show();
    p.initRoruzUviruv();
    child<QStackedWidget>(&p, "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageControl);
    answerAddress(camera.address, true);
    child<QComboBox>(&p, "comboBox_Cam")->setCurrentIndex(1);
    QTRY_VERIFY_WITH_TIMEOUT(p.isCameraRunning(), 15000);
    p.mCalibIPs = QStringList{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    p.mRegionCentres = {cv::Point(700, 540), cv::Point(1200, 540)};
    p.mHsgValues.clear();
    for (int k = 0; k < 2; ++k)
        p.mHsgValues << QList<QList<int>>{{100, 100, 100}, {50, 50, 50}, {50, 50, 50}, {50, 50, 50},
                                          {50, 50, 50},    {50, 50, 50}, {50, 50, 50}, {100, 100, 100}};
    const auto before = p.mHsgValues;
    p.mRetryCount = 0;
    p.setColourIntervals(300, 300);
    child<QPushButton>(&p, "pushButton_auto")->click();
    QTRY_VERIFY_WITH_TIMEOUT(p.mRetryCount >= 3, 20000);
    p.mColorTimer->stop();
    QCOMPARE(p.mColorStep, 0);
    QCOMPARE(p.mHsgValues, before);
    p.slot_StopCamera();
}

QTEST_MAIN(tst_ColourEndToEnd)
#include "tst_colour_endtoend.moc"
