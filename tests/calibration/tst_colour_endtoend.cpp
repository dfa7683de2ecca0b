// Colour matching end to end: simulated projectors with their own colour
// errors, the network camera simulator looking at them, and the calibration
// panel between. The panel resets the projectors' colours, finds each
// projector's screen region, runs "Auto" (the camera computing the sums
// itself, or the panel measuring the streamed pictures) and writes the
// results. The pattern windows' pictures reach the camera simulator as
// files (the display outputs that feed the projectors), on time or late.

#include <QtTest>

#include "ColourTestSupport.h"
#include "calibration/CameraMainWidget.h"
#include "camera/CameraCommandLink.h"
#include "camera/CameraCommands.h"
#include "catalogue/cataloguecsv.h"
#include "common/globals.h"
#include "link/MyTcpSocket.h"
#include "project/Project.h"

#include "../support/CameraSimProcess.h"
#include "../support/ColourTruth.h"
#include "../support/PatternOutputs.h"
#include "../support/SimProcess.h"
#include "../support/CameraMainWidgetTestAccess.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTcpSocket>

using Access = CameraMainWidgetTestAccess;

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

    // A wall of simulated projectors in front of the camera simulator.
    struct Wall
    {
        bool fastCompute = true;
        QStringList projectorFields; // per projector: ",brightness=...,colour=...,gains=..."
        QStringList cameraArgs;      // further camera arguments
        int outputDelayMs = 0;       // the display outputs this late
        int intervalMs = 1500;
    };

    // Runs the colour road on the wall up to the end of "Auto": reset,
    // region search, the match, its report answered (mReport).
    void runToFinish(const Wall &w)
    {
        const int count = w.projectorFields.size();
        QVERIFY(mProjectors.start(count,
                                  {"--model", model(), "--plugin-dir", BEAMDESK_BIN_DIR "/pluginPJ", "--no-tftp",
                                   "--state", "2"},
                                  SimProcess::randomPort()));
        mIps = mProjectors.addresses;
        const QString port = QString::number(mProjectors.port);
        QStringList args;
        for (int i = 0; i < count; ++i)
            args << "--projector"
                 << mIps.at(i) + ":" + port + ",model=" + model() + ",source=watch:"
                        + mDir.filePath(QStringLiteral("out%1.png").arg(i)) + w.projectorFields.at(i);
        args << "--colour-model" << "--poll" << "100" << "--fps" << "5" << "--plugin-dir" << BEAMDESK_BIN_DIR "/pluginPJ"
             << w.cameraArgs;
        QVERIFY(mCamera.start(CameraSimProcess::randomAddress(), args));

        mHost.forward = true;
        mHost.port = mProjectors.port;
        mHost.root = mDir.path();
        projectFile = mDir.filePath(QStringLiteral("wall.bdp"));
        QVERIFY(Project::createProjectFile(projectFile));
        CameraMainWidget::setCameraDeviceSource([] { return QList<CameraDevice>{}; });
        mHost.playModels(mProjectors.addresses);
        mPanel = std::make_unique<CameraMainWidget>(&mHost, mHost.parts());
        CameraMainWidget &p = *mPanel;
        p.show();
        p.initRoruzUviruv();
        // The camera simulator, starved on a busy machine, can take longer
        // than a camera's answer wait to write its (late) answers: the panel
        // waits for them as long as that takes.
        CameraCommandLink::Timing patient = p.cameraLink()->timing();
        patient.answerWaitMs = 30000;
        p.cameraLink()->setTiming(patient);
        auto *stack = child<QStackedWidget>(&p, "stackedWidget_Calibration");
        stack->setCurrentIndex(CameraMainWidget::PageControl);
        answerAddress(mCamera.address, w.fastCompute);
        child<QComboBox>(&p, "comboBox_Cam")->setCurrentIndex(1); // the network camera
        QTRY_VERIFY_WITH_TIMEOUT(p.isCameraRunning(), 15000);
        QCOMPARE(p.cameraConnection().isRemote(), w.fastCompute);

        // The display outputs: each pattern window's picture is what its
        // projector shows.
        QStringList files;
        for (int i = 0; i < count; ++i)
            files << mDir.filePath(QStringLiteral("out%1.png").arg(i));
        mOutputs = std::make_unique<PatternOutputs>(
            [&p] {
                QList<QLabel *> shown;
                for (const QPointer<QLabel> &window : Access::patternWindows(p))
                    if (window)
                        shown << window.data();
                return shown;
            },
            files, w.outputDelayMs);

        // The group and the colour reset (family 1), as the wizard starts it.
        p.run().setup().projectorIPs = mIps;
        p.run().setup().calibIPs = mIps;
        p.run().setup().groupTag = QStringLiteral("wall");
        p.run().setup().method = 3;
        p.run().setup().methodName = QStringLiteral("Color");
        p.run().setup().modelType = 1;
        p.run().setup().calibrationStarted = true;
        p.run().setup().displayGeometry.clear();
        for (int i = 0; i < count; ++i)
            p.run().setup().displayGeometry << QList<int>{i, 1920 * i, 0, 1920, 1200};
        p.run().setup().targetIP = mIps.at(1);
        p.run().setup().targetIndex = 1;
        stack->setCurrentIndex(CameraMainWidget::PageEnvironment);
        p.cameraCommands()->setFunctionIndex(CameraCommands::ResetColor);
        p.run().colour().beginReset();
        for (const QString &ip : qAsConst(mIps))
            p.cameraCommands()->sendShutter(ip, 0);
        QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), int(CameraMainWidget::PageControl), 30000);
        QCOMPARE(Access::patternWindows(p).size(), count);
        mStart = p.run().colour().hsgValues();

        // The region search: one projector at a time.
        p.run().colour().setIntervals(w.intervalMs, w.intervalMs);
        child<QSpinBox>(&p, "spinBox_Threshold")->setValue(100);
        stack->setCurrentIndex(CameraMainWidget::PageSmartPhone);
        p.run().colour().startRegionSearch();
        QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), int(CameraMainWidget::PageColour), 120000);
        QCOMPARE(p.run().colour().regionQuads().size(), count);
        for (int i = 1; i < count; ++i)
            QVERIFY2(p.run().colour().regionCentres().at(i - 1).x < p.run().colour().regionCentres().at(i).x, "the regions in projector order");
        QCOMPARE(mCamera.said(QStringLiteral("cmd 127.0.0.1 \"getregion=100,255\"")), w.fastCompute);

        // "Auto": to its end, where the user is told how close the
        // projectors now are.
        takeBoxTexts(&mReport);
        child<QPushButton>(&p, "pushButton_auto")->click();
        QCOMPARE(stack->currentIndex(), int(CameraMainWidget::PageRunning));
        QTRY_VERIFY_WITH_TIMEOUT(!mReport.isEmpty(), 600000);
        // A match that stopped says why in its box.
        QVERIFY2(child<QLabel>(&p, "label_run")->text() == QStringLiteral(" Finish "), qPrintable(mReport));
        QCOMPARE(stack->currentIndex(), int(CameraMainWidget::PageColour));
    }

    // The value the projector simulator holds for a key (its last accepted set).
    QString held(const QString &ip, const QString &key) { return heldBy(mProjectors, ip, key); }

    QTemporaryDir mDir;
    SimProcess mProjectors;
    CameraSimProcess mCamera;
    CatalogueHost mHost;
    std::unique_ptr<CameraMainWidget> mPanel;
    std::unique_ptr<PatternOutputs> mOutputs;
    QStringList mIps;
    ColourMeasurement::HsgTable mStart;
    QString mReport;

private slots:
    void cleanup();
    void autoMatchesTheColours_data();
    void autoMatchesTheColours();
    void lateAnswersAndOutputs();
    void aClippingCameraTakesInLessLight();
    void faultySumsChangeNothing_data();
    void faultySumsChangeNothing();
};

void tst_ColourEndToEnd::cleanup()
{
    if (mPanel)
        mPanel->slot_StopCamera();
    mOutputs.reset();
    mPanel.reset();
    mProjectors.stop();
    mCamera.stop();
    mHost = CatalogueHost();
    mReport.clear();
}

void tst_ColourEndToEnd::autoMatchesTheColours_data()
{
    QTest::addColumn<bool>("fastCompute");
    QTest::newRow("the camera computes") << true;
    QTest::newRow("the panel measures the pictures") << false;
}

void tst_ColourEndToEnd::autoMatchesTheColours()
{
    QFETCH(bool, fastCompute);
    // Projector 1 is too little red and too blue; its red is weak and its
    // magenta strong. The camera keeps its light evenly.
    Wall w;
    w.fastCompute = fastCompute;
    w.projectorFields = QStringList{",brightness=0.7", ",brightness=0.7,colour=0.975:1:1.02,gains=0.97:1:1:1:1.03:1"};
    w.cameraArgs = QStringList{"--vignetting", "0"};
    runToFinish(w);
    if (QTest::currentTestFailed())
        return;
    CameraMainWidget &p = *mPanel;
    const QStringList &ips = mIps;
    CameraSimProcess &camera = mCamera;
    // After the loop the camera was asked at the centres only.
    QCOMPARE(camera.said(QStringLiteral("cmd 127.0.0.1 \"getsum=%1,%2,%3,%4\"")
                             .arg(p.run().colour().regionCentres().at(0).x)
                             .arg(p.run().colour().regionCentres().at(0).y)
                             .arg(p.run().colour().regionCentres().at(1).x)
                             .arg(p.run().colour().regionCentres().at(1).y)),
             fastCompute);

    // Each colour as the camera sees it now: the projectors agree within the
    // thresholds of the correction (a little more for the pictures'
    // compression on the panel's own measurement).
    const QList<QPoint> centres{{p.run().colour().regionCentres().at(0).x, p.run().colour().regionCentres().at(0).y},
                                {p.run().colour().regionCentres().at(1).x, p.run().colour().regionCentres().at(1).y}};
    const double slack = fastCompute ? 0.2 : 0.8;
    struct Check { const char *name; int r, g, b; QList<int> channels; double threshold; };
    const Check checks[] = {{"white", 255, 255, 255, {0, 1, 2}, 1.5}, {"red", 255, 0, 0, {0}, 1.5},
                            {"green", 0, 255, 0, {1}, 1.5},          {"blue", 0, 0, 255, {2}, 1.5},
                            {"cyan", 0, 255, 255, {1, 2}, 3.0},       {"magenta", 255, 0, 255, {0, 2}, 3.0},
                            {"yellow", 255, 255, 0, {0, 1}, 3.0}};
    for (const Check &c : checks) {
        p.run().colour().showSolidColor(c.r, c.g, c.b);
        // Both outputs hold the new picture (the camera renders each answer
        // from the files as they are then).
        QTRY_VERIFY_WITH_TIMEOUT(mOutputs->current(), 10000);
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
    // The corrections went where the errors are: each brighter one came
    // down within its setting's window (gains of this model 0..100: from
    // 50 down to 42).
    QVERIFY(p.run().colour().hsgValues().at(0).at(0).at(0) < 100); // projector 0's red white gain lowered
    QVERIFY(p.run().colour().hsgValues().at(1).at(0).at(2) < 100); // projector 1's blue white gain lowered
    QVERIFY(p.run().colour().hsgValues().at(0).at(1).at(2) < 50);  // projector 0's red gain lowered
    QVERIFY(p.run().colour().hsgValues().at(1).at(5).at(2) < 50);  // projector 1's magenta gain lowered
    QVERIFY(p.run().colour().hsgValues().at(0).at(1).at(2) >= 42);
    // What the user was told: white closer than before, nothing put back.
    const ColourMatch::Figure white = p.run().colour().report().colours[0];
    QVERIFY2(white.after < white.before, qPrintable(mReport));
    QVERIFY2(mReport.contains(QStringLiteral("How far apart the projectors are")), qPrintable(mReport));
    QVERIFY2(!mReport.contains(QStringLiteral("put back")), qPrintable(mReport));

    // The simulator holds the table's values.
    const char *const colours[] = {"Red", "Green", "Blue", "Cyan", "Magenta", "Yellow"};
    for (int k = 0; k < 2; ++k) {
        const char *const channels[] = {"Red", "Green", "Blue"};
        for (int v = 0; v < 3; ++v)
            QCOMPARE(held(ips.at(k), QStringLiteral("pic.HSGWhite%1Gain").arg(QLatin1String(channels[v]))),
                     QString::number(p.run().colour().hsgValues().at(k).at(0).at(v)));
        for (int c = 0; c < 6; ++c)
            QCOMPARE(held(ips.at(k), QStringLiteral("pic.HSG%1Gain").arg(QLatin1String(colours[c]))),
                     QString::number(p.run().colour().hsgValues().at(k).at(c + 1).at(2)));
    }

    // Fine-tuning by hand: the selected projector's green white gain.
    auto *pattern = child<QComboBox>(&p, "comboBox_TestPattern");
    QCOMPARE(pattern->currentIndex(), 0);
    child<QSpinBox>(&p, "spinboxHSG_TargetB")->setValue(96);
    QTRY_COMPARE_WITH_TIMEOUT(held(ips.at(1), QStringLiteral("pic.HSGWhiteGreenGain")), QStringLiteral("96"), 10000);

    // Next: the results of each projector in its file and in the project.
    mOutputs->stop();
    QCOMPARE(child<QStackedWidget>(&p, "stackedWidget_Calibration")->currentIndex(), int(CameraMainWidget::PageColour));
    Access::next(p);
    for (int k = 0; k < 2; ++k) {
        QFile f(mDir.filePath(QStringLiteral("RoruzUviruv/wall/Color") + QString(ips.at(k)).remove('.')
                              + QStringLiteral(".txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList values = QString::fromLatin1(f.readAll()).split(',');
        QCOMPARE(values.size(), 24);
        QCOMPARE(values.at(5), QString::number(p.run().colour().hsgValues().at(k).at(1).at(2)));
        const QMap<QString, AdjustItem> stored =
            Project::loadAdjustSettings(ips.at(k), {QStringLiteral("HSG_White_GreenGain"), QStringLiteral("HSG_Magenta_Gain")});
        QCOMPARE(stored.value(QStringLiteral("HSG_White_GreenGain")).value, values.at(1));
        QCOMPARE(stored.value(QStringLiteral("HSG_Magenta_Gain")).value, values.at(17));
        QCOMPARE(stored.value(QStringLiteral("HSG_Magenta_Gain")).category, QStringLiteral("Picture"));
    }
    QCOMPARE(child<QStackedWidget>(&p, "stackedWidget_Calibration")->currentIndex(),
             int(CameraMainWidget::PageEnvironment));
}

// Three projectors whose colours the gains can bring together, a camera
// that loses 30 % of the light in its corners, with noise and room light,
// answering every command 1.2 s late, and display outputs 1.2 s late: every
// answer belongs to its request and every measurement to its colour, so the
// match ends as it would on time. What counts is the truth: the colours the
// projectors show, compared in CIEDE2000.
void tst_ColourEndToEnd::lateAnswersAndOutputs()
{
    Wall w;
    w.projectorFields = QStringList{",brightness=0.7,colour=1:0.98:1.02,gains=1:0.98:1:1.02:1:0.98",
                         ",brightness=0.7,colour=0.97:1:1,gains=0.97:1:1.02:1:1:1",
                         ",brightness=0.7,colour=1:1.02:0.98,gains=1:1:0.98:1:0.97:1"};
    w.cameraArgs = QStringList{"--vignetting", "0.3", "--noise", "4", "--ambient", "40", "--split-answers", "1200"};
    w.outputDelayMs = 1200;
    w.intervalMs = 700; // every answer and every new picture at least a tick late
    runToFinish(w);
    if (QTest::currentTestFailed())
        return;
    CameraMainWidget &p = *mPanel;
    // The truth, from the camera simulator's light model and the values the
    // projector simulator holds.
    const double colourErrors[3][3] = {{1, 0.98, 1.02}, {0.97, 1, 1}, {1, 1.02, 0.98}};
    const double gainErrors[3][6] = {{1, 0.98, 1, 1.02, 1, 0.98}, {0.97, 1, 1.02, 1, 1, 1}, {1, 1, 0.98, 1, 0.97, 1}};
    const ColourTruth::ModelRanges ranges{{0, 200}, {0, 100}};
    const auto lightOf = [&](int k, const ColourMeasurement::HsgTable &table, const int rgb[3]) {
        CameraSim::ProjectorSetup s;
        s.brightness = 0.7;
        for (size_t c = 0; c < 3; ++c)
            s.colourError[c] = colourErrors[k][c];
        for (size_t c = 0; c < 6; ++c)
            s.colourGainError[c] = gainErrors[k][c];
        std::array<int, 3> white{};
        std::array<int, 6> gains{};
        for (size_t c = 0; c < 3; ++c)
            white[c] = table[k][0][int(c)];
        for (size_t c = 0; c < 6; ++c)
            gains[c] = table[k][int(c) + 1][2];
        return ColourTruth::light(s, ColourTruth::stateOf(white, gains, ranges), rgb[0], rgb[1], rgb[2]);
    };
    // The table is what the projectors hold.
    const char *const channels[] = {"Red", "Green", "Blue"};
    for (int k = 0; k < 3; ++k)
        for (int v = 0; v < 3; ++v)
            QCOMPARE(held(mIps.at(k), QStringLiteral("pic.HSGWhite%1Gain").arg(QLatin1String(channels[v]))),
                     QString::number(p.run().colour().hsgValues().at(k).at(0).at(v)));
    const int colours[5][3] = {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {128, 128, 128}};
    for (const auto &c : colours) {
        double before = 0;
        double after = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j) {
                before = std::max(before, ColourTruth::deltaE2000(lightOf(i, mStart, c), lightOf(j, mStart, c)));
                after = std::max(after,
                                 ColourTruth::deltaE2000(lightOf(i, p.run().colour().hsgValues(), c), lightOf(j, p.run().colour().hsgValues(), c)));
            }
        const QString what = QStringLiteral("(%1,%2,%3): %4 -> %5").arg(c[0]).arg(c[1]).arg(c[2]).arg(before).arg(after);
        QVERIFY2(after <= 2.0, qPrintable(what + QLatin1Char('\n') + mReport));
        QVERIFY2(after <= before + 0.05, qPrintable(what + QLatin1Char('\n') + mReport));
    }
    // The camera's fall-off was told apart, and said so.
    QVERIFY(p.run().colour().report().falloff.measured);
    QVERIFY2(std::fabs(p.run().colour().report().falloff.k - 0.3) < 0.08, qPrintable(QString::number(p.run().colour().report().falloff.k)));
    QVERIFY2(mReport.contains(QStringLiteral("was measured and taken out")), qPrintable(mReport));
}

// Projectors at full light in a lit room: the camera's white reaches 255.
// No clipped level is used: the camera's ISO comes down, everything is
// measured again, and the box says so.
void tst_ColourEndToEnd::aClippingCameraTakesInLessLight()
{
    Wall w;
    w.projectorFields = QStringList{",brightness=1.0", ",brightness=1.0,colour=0.97:1:1"};
    w.cameraArgs = QStringList{"--vignetting", "0", "--ambient", "40"};
    w.intervalMs = 500;
    runToFinish(w);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(mCamera.said(QStringLiteral("set iso=80")));
    QVERIFY2(mReport.contains(QStringLiteral("The camera clipped at 255: its light was lowered to 60 Hz, ISO 80.")),
             qPrintable(mReport));
    // Matched on the measurements in the lower light: projector 0's red came down.
    QVERIFY(mPanel->run().colour().hsgValues().at(0).at(0).at(0) < 100);
    QCOMPARE(child<QComboBox>(mPanel.get(), "comboBox_ISO")->currentText(), QStringLiteral("80"));
}

// Sums for more or fewer points than asked, or beyond 255, are failed
// measurements: counted, no colour value changes, and five in a row stop the
// match with a word why.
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
    CameraMainWidget p(&host, host.parts());
    p.show();
    p.initRoruzUviruv();
    child<QStackedWidget>(&p, "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageControl);
    answerAddress(camera.address, true);
    child<QComboBox>(&p, "comboBox_Cam")->setCurrentIndex(1);
    QTRY_VERIFY_WITH_TIMEOUT(p.isCameraRunning(), 15000);
    p.run().setup().calibIPs = QStringList{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    p.run().colour().regionCentres() = {cv::Point(700, 540), cv::Point(1200, 540)};
    p.run().colour().hsgValues().clear();
    for (int k = 0; k < 2; ++k)
        p.run().colour().hsgValues() << QList<QList<int>>{{100, 100, 100}, {50, 50, 50}, {50, 50, 50}, {50, 50, 50},
                                                  {50, 50, 50},    {50, 50, 50}, {50, 50, 50}, {100, 100, 100}};
    const auto before = p.run().colour().hsgValues();
    p.run().colour().retryCount() = 0;
    p.run().colour().setIntervals(300, 300);
    QString told;
    takeBoxTexts(&told);
    child<QPushButton>(&p, "pushButton_auto")->click();
    // Five in a row: the match stops and says why.
    QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 30000);
    QVERIFY2(told.contains(QStringLiteral("The camera's measurements do not fit what was asked")), qPrintable(told));
    QCOMPARE(p.run().colour().retryCount(), 5);
    QVERIFY(!p.run().colour().colourTimer()->isActive());
    QCOMPARE(p.run().colour().colourStep(), 0);
    QCOMPARE(p.run().colour().hsgValues(), before);
    p.slot_StopCamera();
}

QTEST_MAIN(tst_ColourEndToEnd)
#include "tst_colour_endtoend.moc"
