// Whole geometry calibrations as the user runs them: the ribbon's "Roruz
// Uviruv" button, the group, the display outputs, the network camera, the
// method, then Next and Verify page by page to the result, and the result
// sent to the projectors. The program runs on a virtual X display of its
// own: the operator's screen on the left, the outputs that feed the
// projectors beside it, where the camera simulator looks at the pattern
// windows. The projectors are simulated (they judge the warp files they
// receive); the results are compared with the camera simulator's truth.
#include "CalibrationPath.h"

#include "calibration/CameraMainWidget.h"
#include "detection/DetectionTypes.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStackedWidget>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace UserPath;

namespace {

const char *const kModel = "QW-5300";
const QStringList kWall{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};

pid_t gXvfb = 0;

// Starts a virtual X display: the operator's screen (0..1919) and two
// outputs of 1920 x 1200 beside it. False when none starts.
bool startXvfb()
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    gXvfb = fork();
    if (gXvfb == 0) {
        // The display ends with the test, also when the test is killed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "5760x1200x24", "-nolisten", "tcp",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buf[32] = {};
    ssize_t n = 0;
    size_t got = 0;
    while (got < sizeof(buf) - 1 && (n = read(fds[0], buf + got, sizeof(buf) - 1 - got)) > 0) {
        got += size_t(n);
        if (memchr(buf, '\n', got))
            break;
    }
    close(fds[0]);
    if (got == 0)
        return false;
    qputenv("DISPLAY", QByteArray(":") + QByteArray::number(atoi(buf)));
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

void stopXvfb()
{
    if (gXvfb > 0) {
        kill(gXvfb, SIGTERM);
        waitpid(gXvfb, nullptr, 0);
        gXvfb = 0;
    }
}

// The camera simulator's true homography (panel to camera) of projector `i`.
cv::Matx33d truthOf(const QString &truthFile, int i)
{
    QFile f(truthFile);
    cv::Matx33d m = cv::Matx33d::zeros();
    if (!f.open(QIODevice::ReadOnly))
        return m;
    const QJsonArray projectors = QJsonDocument::fromJson(f.readAll()).object()[QStringLiteral("projectors")].toArray();
    const QJsonArray h = projectors.at(i).toObject()[QStringLiteral("homography")].toArray();
    for (int k = 0; k < 9 && k < h.size(); ++k)
        m.val[k] = h.at(k).toDouble();
    return m;
}

// RMS camera distance between the target nodes and the nodes' panel
// positions taken through the truth; a node off the panel is named in
// `outside`.
double targetRms(const cv::Matx33d &h, const Detection::PointMap &target, const Detection::PointMap &nodes,
                 QString *outside)
{
    double sum = 0;
    int n = 0;
    for (int r = 0; r < target.size(); ++r) {
        for (int c = 0; c < target[r].size(); ++c) {
            const cv::Point2f q = nodes.value(r).value(c);
            if (q.x < -1 || q.y < -1 || q.x > 1921 || q.y > 1201)
                *outside += QStringLiteral("(%1,%2) ").arg(r).arg(c);
            const cv::Vec3d v = h * cv::Vec3d(q.x, q.y, 1);
            sum += std::pow(v[0] / v[2] - target[r][c].x, 2) + std::pow(v[1] / v[2] - target[r][c].y, 2);
            ++n;
        }
    }
    return n ? std::sqrt(sum / n) : 1e9;
}

} // namespace

class tst_UserPathCalibrationRun : public QObject
{
    Q_OBJECT

    // The wall of two QW-5300, imaging, fed by `outputs` (display rectangles
    // right of the operator's screen); the window on the operator's screen,
    // the calibration task open on the wall with the outputs ticked and the
    // network camera connected.
    CameraMainWidget *openTask(Session &s, CameraSimProcess &camera, const QStringList &outputs,
                               const QStringList &quads, const QString &truthFile)
    {
        s.simTftp = true;
        s.configLines << QStringLiteral("DisplayOutputs=") + outputs.join(QLatin1Char(' '));
        if (!s.start({QStringLiteral("127.0.0.2,model=%1,state=2").arg(QLatin1String(kModel)),
                      QStringLiteral("127.0.0.3,model=%1,state=2").arg(QLatin1String(kModel))})
            || !s.waitConnected(2) || !modelsRead(s, kWall, QLatin1String(kModel)))
            return nullptr;
        keepLookSize(s.w.get());
        s.w->move(0, 0);
        QStringList args;
        for (int i = 0; i < 2; ++i)
            args << QStringLiteral("--projector")
                 << QStringLiteral("%1,model=%2,output=%3,quad=%4")
                        .arg(kWall.at(i), QLatin1String(kModel), outputs.value(i, outputs.first()), quads.at(i));
        // Pictures of a size a system's default socket buffer holds whole
        // (the window asks for more, which a system may refuse).
        args << QStringLiteral("--source") << QStringLiteral("x11") << QStringLiteral("--quality") << QStringLiteral("60")
             << QStringLiteral("--fps") << QStringLiteral("8")
             << QStringLiteral("--poll") << QStringLiteral("150") << QStringLiteral("--plugin-dir")
             << QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ") << QStringLiteral("--truth") << truthFile;
        if (!camera.start(CameraSimProcess::randomAddress(), args))
            return nullptr;
        if (!s.clickTree(QStringLiteral("Wall")) || !s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")))
            return nullptr;
        auto *panel = s.w->findChild<CameraMainWidget *>();
        if (!panel || !QTest::qWaitFor([panel] { return panel->isVisible(); }, 10000)
            || !tickAllOutputs(panel, outputs.size()) || !chooseNetworkCamera(panel, camera))
            return nullptr;
        return panel;
    }

    // From page 0 to the end of the last projector's collection, through
    // the buttons' texts; the pages' looks taken on the way when `looks`.
    void runWizard(Session &s, CameraMainWidget *panel, BoxAnswerer &boxes, const QString &method, bool looks)
    {
        auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));
        auto *methods = panel->findChild<QComboBox *>(QStringLiteral("comboBox_Method"));
        methods->setFocus();
        while (methods->currentText() != method && methods->currentIndex() < methods->count() - 1)
            QTest::keyClick(methods, Qt::Key_Down);
        QCOMPARE(methods->currentText(), method);

        // Next: the question before a run, the wall reset, the lens page.
        // (The checks read the projectors' panels as the window knows them
        // then: a status query left unanswered on a loaded machine makes
        // them unknown until the next.)
        QVERIFY(modelsRead(s, kWall, QLatin1String(kModel)));
        QTest::mouseClick(buttonByText(panel, QStringLiteral(" Next ")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(pages->currentIndex() == int(CameraMainWidget::PageControl) || !boxes.refusal.isEmpty(),
                                 40000);
        QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
        QVERIFY2(boxes.questions.contains(QLatin1String("Are you sure you want to do the calibration")),
                 qPrintable(boxes.questions));
        QTRY_VERIFY_WITH_TIMEOUT(buttonByText(panel, QStringLiteral(" Next ")) && buttonByText(panel, QStringLiteral(" Next "))->isEnabled()
                                     && panel->findChild<QWidget *>(QStringLiteral("frame_Steps"))->isEnabled(),
                                 20000);
        QTest::mouseClick(buttonByText(panel, QStringLiteral(" Next ")), Qt::LeftButton);
        QTRY_COMPARE(pages->currentIndex(), int(CameraMainWidget::PageGeometryFilter));

        // Each projector: Verify, then Next (the last one's is "Start to
        // calibrate", asked once more), the collection on the running page.
        for (int i = 0; i < 2; ++i) {
            const QString next = i == 1 ? QStringLiteral(" Start to calibrate ") : QStringLiteral(" Next ");
            QTRY_VERIFY_WITH_TIMEOUT((pages->currentIndex() == int(CameraMainWidget::PageGeometryFilter)
                                      && buttonByText(panel, next) && buttonByText(panel, QStringLiteral("Verify"))
                                      && buttonByText(panel, QStringLiteral("Verify"))->isEnabled())
                                         || !boxes.refusal.isEmpty(),
                                     60000);
            QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
            if (looks && i == 0)
                QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("calibration-filter")));
            QTest::mouseClick(buttonByText(panel, QStringLiteral("Verify")), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(buttonByText(panel, next)->isEnabled() || !boxes.refusal.isEmpty(), 60000);
            QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
            QTest::mouseClick(buttonByText(panel, next), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(pages->currentIndex() == int(CameraMainWidget::PageRunning) || !boxes.refusal.isEmpty(),
                                     10000);
            QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
            if (looks && i == 0)
                QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("calibration-running")));
        }
        QVERIFY2(boxes.questions.contains(QLatin1String("Please make sure the settings are well for calibration")),
                 qPrintable(boxes.questions));
    }

    // The projector simulator's verdicts on the warp files `ip` received in
    // its warp memory ("warpmem IP:PORT received file=NAME ok ..." or "...
    // bad file=NAME reason=...").
    static QStringList warpVerdicts(Session &s, const QString &ip)
    {
        QStringList verdicts;
        for (const QString &l : s.sim.lines())
            if (l.startsWith(QStringLiteral("warpmem %1:").arg(ip))
                && (l.contains(QLatin1String(" received file=")) || l.contains(QLatin1String(" bad file="))))
                verdicts << l;
        return verdicts;
    }
    // Waits until every projector of the wall judged a warp file it
    // received; every verdict must be good and name the projector's own file.
    static void expectWarpsReceived(Session &s, BoxAnswerer &boxes, const QString &fileStart)
    {
        for (const QString &ip : kWall) {
            QTRY_VERIFY_WITH_TIMEOUT(!warpVerdicts(s, ip).isEmpty() || !boxes.refusal.isEmpty(), 30000);
            QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
            const QString own = QStringLiteral(" received file=") + fileStart + QString(ip).remove(QLatin1Char('.'));
            for (const QString &v : warpVerdicts(s, ip))
                QVERIFY2(v.contains(own) && v.contains(QLatin1String(" ok")), qPrintable(v));
        }
    }

private slots:
    void initTestCase();
    void softTiledWall();
    void hardStack();
    void cleanupTestCase() { stopXvfb(); }
};

void tst_UserPathCalibrationRun::initTestCase()
{
    QVERIFY2(qgetenv("QT_QPA_PLATFORM") == "xcb", "no virtual display");
}

// Screen Alignment on two projectors, each on its own output, their pictures
// overlapping by a quarter: the result page, every target node back on
// itself through the truth, and Finish sends each projector its warp.
void tst_UserPathCalibrationRun::softTiledWall()
{
    Session s;
    QTemporaryDir dir;
    const QString truthFile = dir.filePath(QStringLiteral("truth.json"));
    CameraSimProcess camera;
    CameraMainWidget *panel =
        openTask(s, camera, {QStringLiteral("1920x1200+1920+0"), QStringLiteral("1920x1200+3840+0")},
                 {QStringLiteral("178:259:1066:262:1072:821:172:818"), QStringLiteral("853:261:1741:259:1747:819:847:822")},
                 truthFile);
    QVERIFY(panel);
    QSignalSpy finished(panel, &CameraMainWidget::sig_GeometryFinished);
    BoxAnswerer boxes;
    runWizard(s, panel, boxes, QStringLiteral("Screen Alignment"), true);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1 || !boxes.refusal.isEmpty(), 90000);
    QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
    QCOMPARE(finished.first().first().toBool(), true);
    auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));
    QCOMPARE(pages->currentIndex(), int(CameraMainWidget::PageResult));
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("calibration-result")));

    // Each projector on its own output; its nodes on its panel, taken
    // through the truth onto the target nodes.
    QCOMPARE(panel->outputIndices(), (QList<int>{0, 1}));
    for (int i = 0; i < 2; ++i) {
        QString outside;
        const double rms = targetRms(truthOf(truthFile, i), panel->targetGrids().at(i), panel->projectedNodes().at(i),
                                     &outside);
        qInfo("wizard, soft tiling, projector %d: target nodes through the truth, RMS %.3f camera px", i, rms);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        QVERIFY2(rms < 0.5, qPrintable(QString::number(rms)));
    }

    // Finish: the maps written, each projector gets its warp, the wizard is
    // usable again.
    QTest::mouseClick(buttonByText(panel, QStringLiteral(" Finish ")), Qt::LeftButton);
    expectWarpsReceived(s, boxes, QStringLiteral("ScreenAlignment"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QDir(panel->runFolder()).entryList({QStringLiteral("CurrentMaps_*.csv")}).size(), 2);
}

// Stacking on two projectors fed by one output: a warp file and its XML per
// projector, the nodes through the truth on the common target, and both
// files sent to their projectors.
void tst_UserPathCalibrationRun::hardStack()
{
    Session s;
    QTemporaryDir dir;
    const QString truthFile = dir.filePath(QStringLiteral("truth.json"));
    CameraSimProcess camera;
    CameraMainWidget *panel =
        openTask(s, camera, {QStringLiteral("1920x1200+1920+0")},
                 {QStringLiteral("420:180:1480:190:1500:880:400:868"), QStringLiteral("440:175:1500:183:1485:890:425:874")},
                 truthFile);
    QVERIFY(panel);
    QSignalSpy finished(panel, &CameraMainWidget::sig_GeometryFinished);
    BoxAnswerer boxes;
    runWizard(s, panel, boxes, QStringLiteral("Stacking"), false);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 1 || !boxes.refusal.isEmpty(), 90000);
    QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(panel->warpFiles().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString file = panel->warpFiles().at(i);
        QVERIFY2(file.contains(QString(kWall.at(i)).remove(QLatin1Char('.'))), qPrintable(file));
        QVERIFY(QFile::exists(QString(file).replace(QStringLiteral(".txt"), QStringLiteral(".xml"))));
        Detection::PointMap nodes;
        for (int r = 0; r < 9; ++r) {
            Detection::PointRow row;
            for (int c = 0; c < 9; ++c) {
                const auto o = panel->nodeOffsets().at(i).at(size_t(r * 9 + c));
                row << cv::Point2f(panel->referenceNodes()[r][c].x + o.first * 1920.f,
                                   panel->referenceNodes()[r][c].y + o.second * 1200.f);
            }
            nodes << row;
        }
        QString outside;
        const double rms = targetRms(truthOf(truthFile, i), panel->targetGrids().at(i), nodes, &outside);
        qInfo("wizard, hard stacking, projector %d: target nodes through the truth, RMS %.3f camera px", i, rms);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        QVERIFY2(rms < 0.5, qPrintable(QString::number(rms)));
    }
    // The upload follows on its own: each projector judges what it received.
    expectWarpsReceived(s, boxes, QStringLiteral("Stacking"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("calibration-stacked")));
}

int main(int argc, char *argv[])
{
    if (!startXvfb()) {
        fprintf(stderr, "no virtual X display\n");
        return 1;
    }
    int rc = 0;
    {
        QApplication app(argc, argv);
        tst_UserPathCalibrationRun t;
        rc = QTest::qExec(&t, argc, argv);
    }
    stopXvfb();
    return rc;
}

#include "tst_userpath_calibration_run.moc"
