// The calibration wizard's geometry run through the panel: the refusals of
// Next on the first page, a run folder that cannot be made, the judgement
// kept for the projector being judged, and whole runs (a soft tiled wall and
// a hard stack) against the projector simulator, with a camera that renders
// what the pattern windows show through the camera simulator's scene. The
// results are compared with the scene's ground truth.

#include <QtTest>

#include "../support/CalibrationTestHost.h"
#include "SimWarpCheck.h"
#include "calibration/CameraMainWidget.h"
#include "camera/CameraCommands.h"
#include "camera/PictureFiles.h"
#include "detection/FeatureMaps.h"
#include "detection/TestPatterns.h"
#include "widgets/CMsgBox.h"

#include "../support/SimProcess.h"
#include "../support/WallQuads.h"
#include "../support/CameraMainWidgetTestAccess.h"
#include "SimRenderer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <sys/stat.h>

#include <condition_variable>
#include <mutex>
#include <thread>

using Access = CameraMainWidgetTestAccess;

namespace {

// The camera: renders the scene from what the pattern windows show and the
// shutters the simulator was told, and delivers a picture on every tick, as
// a camera's stream does. With a latency, each picture reaches the panel
// that long after it was taken, one at a time (as the network camera's,
// which takes the next once it has sent one).
class SceneCamera : public QObject
{
public:
    SceneCamera(CameraSim::Scene scene, SimProcess *sim, std::function<QList<QLabel *>()> windows,
                std::function<void(const cv::Mat &)> deliver)
        : mRenderer(std::move(scene)), mSim(sim), mWindows(std::move(windows)), mDeliver(std::move(deliver))
    {
        mTimer.setInterval(15);
        QObject::connect(&mTimer, &QTimer::timeout, this, [this] { tick(); });
        mTimer.start();
    }
    // Every projector shows output `outputs[i]` (one output may feed several).
    QList<int> outputs;
    int latencyMs = 0;

private:
    void tick()
    {
        if (mTaking)
            return;
        const cv::Mat picture = take();
        if (latencyMs <= 0) {
            mDeliver(picture);
            return;
        }
        mTaking = true;
        QTimer::singleShot(latencyMs, this, [this, picture] {
            mTaking = false;
            mDeliver(picture);
        });
    }

    cv::Mat take()
    {
        const QList<QLabel *> windows = mWindows();
        QString key;
        QList<QPixmap> shown;
        std::vector<CameraSim::ProjectorState> states;
        static const QRegularExpression shutter(QStringLiteral("shutter = (\\d)"),
                                                QRegularExpression::CaseInsensitiveOption);
        for (int i = 0; i < mRenderer.scene().projectors.size(); ++i) {
            const int out = outputs.value(i, i);
            QLabel *w = out < windows.size() ? windows.at(out) : nullptr;
            const QPixmap pm = w ? w->pixmap(Qt::ReturnByValue) : QPixmap();
            bool closed = false;
            for (const QByteArray &line : mSim->received(mRenderer.scene().projectors.at(i).address)) {
                const auto m = shutter.match(QString::fromLatin1(line));
                if (m.hasMatch())
                    closed = m.captured(1) == QLatin1String("1");
            }
            key += QString::number(pm.cacheKey()) + (closed ? QStringLiteral("c;") : QStringLiteral("o;"));
            shown << pm;
            states.push_back({closed});
        }
        // The scene as it was: the same picture again.
        if (key == mKey && !mPicture.empty())
            return mPicture;
        std::vector<cv::Mat> pictures;
        for (const QPixmap &pm : qAsConst(shown)) {
            cv::Mat bgr;
            if (!pm.isNull()) {
                const QImage img = pm.toImage().convertToFormat(QImage::Format_RGB888);
                const cv::Mat rgb(img.height(), img.width(), CV_8UC3, const_cast<uchar *>(img.constBits()),
                                  size_t(img.bytesPerLine()));
                cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
            }
            pictures.push_back(bgr);
        }
        mKey = key;
        mPicture = mRenderer.render(pictures, states, mFrame++);
        return mPicture;
    }

    CameraSim::SceneRenderer mRenderer;
    SimProcess *mSim;
    std::function<QList<QLabel *>()> mWindows;
    std::function<void(const cv::Mat &)> mDeliver;
    QTimer mTimer;
    QString mKey;
    cv::Mat mPicture;
    bool mTaking = false;
    quint64 mFrame = 0;
};

} // namespace

class tst_CalibrationGeometry : public QObject
{
    Q_OBJECT

    static QString boxText(QWidget *m)
    {
        QString text;
        for (QLabel *label : m->findChildren<QLabel *>())
            if (label->text().contains(QLatin1String(" - ")) || label->text().contains(QLatin1String("?")))
                text = label->text();
        return text;
    }
    // Presses a button of the next box and keeps its text.
    static void answerBox(QDialogButtonBox::StandardButton button, QString *text = nullptr)
    {
        whenModal([button, text](QWidget *m) {
            if (text)
                *text = boxText(m);
            auto *box = m->findChild<QDialogButtonBox *>();
            QAbstractButton *b = box ? box->button(button) : nullptr;
            if (b)
                QTest::mouseClick(b, Qt::LeftButton);
            else
                static_cast<QDialog *>(m)->reject();
        }, {}, 60000);
    }

    bool startSim(int count)
    {
        return mSim.start(count,
                          QStringList{QStringLiteral("--model"), QStringLiteral("QT-4K750"), QStringLiteral("--plugin-dir"),
                                      QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), QStringLiteral("--no-tftp")},
                          SimProcess::randomPort());
    }

    // A panel on a group of the given addresses (1 row), on page 0, with
    // `outputs` display outputs ticked and a camera that delivers pictures.
    std::unique_ptr<CameraMainWidget> panel(const QStringList &addresses, int outputs)
    {
        mHost.port = mSim.port;
        mHost.root = mDataDir->path();
        QStringList rects;
        for (int i = 0; i < outputs; ++i)
            rects << QStringLiteral("1920x1200+%1+0").arg(1920 * i);
        mHost.outputs = rects.join(QLatin1Char(' '));
        mHost.playModels(addresses);
        auto p = std::make_unique<CameraMainWidget>(&mHost, mHost.parts());
        p->run().transfers().setDisplayToolTimeout(3000);
        p->initRoruzUviruv();
        p->run().transfers().setRestoreDelay(100);
        p->run().setChainDelay(400);
        p->run().setup().projectorIPs = addresses;
        p->run().setup().layoutProjectorCount = addresses.size();
        p->run().setup().layoutRows = 1;
        p->run().setup().layoutCols = addresses.size();
        p->run().setup().groupTag = QStringLiteral("2-3");
        p->cameraConnection().setConnected(true);
        CameraCommands::Timing t;
        t.commandTimeoutMs = 3000;
        p->cameraCommands()->setTiming(t);
        tick(p.get(), outputs);
        return p;
    }
    static void tick(CameraMainWidget *p, int count)
    {
        auto *tree = child<QTreeWidget>(p, "treeWidget_Display");
        for (int i = 0; i < tree->topLevelItemCount() && i < count; ++i) {
            auto *box = qobject_cast<QCheckBox *>(tree->itemWidget(tree->topLevelItem(i), 0));
            if (box)
                box->setChecked(true);
        }
    }
    static int page(CameraMainWidget *p) { return child<QStackedWidget>(p, "stackedWidget_Calibration")->currentIndex(); }
    static void click(CameraMainWidget *p, const char *name)
    {
        auto *b = child<QPushButton>(p, name);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Camera-map and projector-map of a projector seen through `h` exactly.
    static void truthMaps(const cv::Matx33d &h, Detection::PointMap *camera, Detection::PointMap *panel)
    {
        camera->clear();
        panel->clear();
        for (int i = -1; i <= 25; ++i) {
            Detection::PointRow c, q;
            for (int j = -1; j <= 41; ++j) {
                const cv::Point2f p(30.f + 46.5f * j, 30.f + 47.5f * i);
                const cv::Vec3d v = h * cv::Vec3d(p.x, p.y, 1.0);
                q << p;
                c << cv::Point2f(float(v[0] / v[2]), float(v[1] / v[2]));
            }
            *camera << c;
            *panel << q;
        }
    }

    // RMS camera distance between the target nodes and the nodes' panel
    // positions taken through the truth; every panel position must lie on
    // the panel.
    static double targetRms(const CameraSim::Scene &scene, int projector, const Detection::PointMap &target,
                            const Detection::PointMap &panelNodes, QString *outside)
    {
        double sum = 0;
        int n = 0;
        for (int r = 0; r < target.size(); ++r) {
            for (int c = 0; c < target[r].size(); ++c) {
                const cv::Point2f q = panelNodes.value(r).value(c);
                if (q.x < -1 || q.y < -1 || q.x > 1921 || q.y > 1201)
                    *outside += QStringLiteral("(%1,%2) ").arg(r).arg(c);
                const cv::Point2d cam = scene.cameraPoint(projector, cv::Point2d(q));
                sum += std::pow(cv::norm(cam - cv::Point2d(target[r][c])), 2);
                ++n;
            }
        }
        return n ? std::sqrt(sum / n) : 1e9;
    }

    // Drives the wizard from page 0 to the end of the last projector's
    // collection.
    void runWizard(CameraMainWidget *p, int method)
    {
        child<QComboBox>(p, "comboBox_Method")->setCurrentIndex(method);
        child<QComboBox>(p, "comboBox_Subfunction")->setCurrentIndex(0);
        answerBox(QDialogButtonBox::Ok);
        click(p, "pushButton_Next");
        QTRY_COMPARE_WITH_TIMEOUT(page(p), 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(p, "pushButton_Next")->isEnabled()
                                     && child<QWidget>(p, "frame_Steps")->isEnabled(),
                                 10000);
        click(p, "pushButton_Next");
        QCOMPARE(page(p), 3);
        for (int i = 0; i < p->run().setup().calibIPs.size(); ++i) {
            QTRY_COMPARE_WITH_TIMEOUT(p->run().geometry().currentProjector(), i, 20000);
            QTRY_COMPARE(page(p), 3);
            QTRY_VERIFY(child<QPushButton>(p, "pushButton_verifyTP")->isEnabled());
            click(p, "pushButton_verifyTP");
            QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(p, "pushButton_Next")->isEnabled(), 60000);
            QCOMPARE(p->run().geometry().judgeGrids().size(), i + 1);
            const bool last = i == p->run().setup().calibIPs.size() - 1;
            if (last)
                answerBox(QDialogButtonBox::Ok);
            click(p, "pushButton_Next");
            QTRY_COMPARE(page(p), 4);
            if (!last)
                QTRY_VERIFY_WITH_TIMEOUT(p->run().geometry().currentProjector() == i + 1, 60000);
        }
    }

    // The wizard on `scene` (method index `method`, projector i on output
    // outputs[i], its own when not given) to the end of its geometry run:
    // the texts of the boxes it showed, and whether the run succeeded.
    bool runOnScene(CameraMainWidget *p, const CameraSim::Scene &scene, int method, QStringList *boxes,
                    const QList<int> &outputs = {}, int cameraLatencyMs = 0)
    {
        SceneCamera camera(
            scene, &mSim,
            [p] { return QList<QLabel *>(Access::patternWindows(*p).begin(), Access::patternWindows(*p).end()); },
            [p](const cv::Mat &f) { Access::takeCameraPicture(*p, f); });
        camera.outputs = outputs;
        camera.latencyMs = cameraLatencyMs;
        QSignalSpy finished(&p->run().geometry(), &GeometryRun::finished);
        runWizard(p, method);
        if (QTest::currentTestFailed())
            return false;
        closeEveryBox(p, boxes);
        // A failure shows its box and ends the run; the box stays open over
        // the page the run went back to until it is closed.
        if (!QTest::qWaitFor([&finished] { return finished.size() == 1; }, 60000)) {
            qWarning("the run did not end: %s", qPrintable(boxes->join('|')));
            return false;
        }
        // The boxes still open when the run ended are its own too.
        while (QWidget *m = QApplication::activeModalWidget()) {
            if (!m->isVisible())
                break;
            *boxes << boxText(m);
            static_cast<QDialog *>(m)->reject();
        }
        return finished.first().first().toBool();
    }

    // Closes every box that opens while `owner` lives, keeping its text.
    static void closeEveryBox(QObject *owner, QStringList *texts)
    {
        auto *timer = new QTimer(owner);
        connect(timer, &QTimer::timeout, timer, [texts] {
            QWidget *m = QApplication::activeModalWidget();
            if (m && m->isVisible()) {
                *texts << boxText(m);
                static_cast<QDialog *>(m)->reject();
            }
        });
        timer->start(50);
    }

    SimProcess mSim;
    SimCalibrationHost mHost;
    std::unique_ptr<QTemporaryDir> mDataDir;

    void prepareSecondJudgement(CameraMainWidget &p);

private slots:
    void init();
    void nextRefusals_data();
    void nextRefusals();
    void runFolderThatCannotBeMade_data();
    void runFolderThatCannotBeMade();
    void parameterWarningAfterAClosedBox();
    void judgementStaysWithItsProjector();
    void judgementPicturesDoNotHoldTheWindow();
    void patternsThatDisagreeAreRefused();
    void softTiledWall_data();
    void softTiledWall();
    void tiledWallOverlaps_data();
    void tiledWallOverlaps();
    void hardStack();
    void hardStackWithoutWarpFiles();
    void runEndedOnTheFirstPage();
    void failureDuringAQuestion();
    void cancelledCollectionStaysCancelled();
};

void tst_CalibrationGeometry::init()
{
    mSim.stop();
    mHost = SimCalibrationHost();
    mHost.catalogueModel = QStringLiteral("QT-4K750");
    mDataDir = std::make_unique<QTemporaryDir>();
}

// Next on page 0 refuses a run it cannot do and stays on page 0.
void tst_CalibrationGeometry::nextRefusals_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("text");
    QTest::newRow("layout not filled") << "layout3" << "#S00024 - Please fill all layout with projector.";
    QTest::newRow("no output")
        << "nooutput" << "#S00025 - Please select Display Device Correctly\n1. More than 1 output\n2. Not the same display output";
    QTest::newRow("same output twice")
        << "sameoutput" << "#S00025 - Please select Display Device Correctly\n1. More than 1 output\n2. Not the same display output";
    QTest::newRow("no function") << "nomethod" << "#S00026 - Please select a function to do.";
    QTest::newRow("no camera") << "nocamera" << "#S00027 - Please select an available camera.";
    QTest::newRow("one projector") << "single" << "#S00028 - Please set more than 1 projector in the layout.";
    QTest::newRow("mixed models") << "mixed" << "#S00030 - Projectors do not support this function.";
    QTest::newRow("joined outputs")
        << "mosaic" << "#S00031a - Please reset the Mosaic, you can press the default button beside the function combobox.";
}

void tst_CalibrationGeometry::nextRefusals()
{
    QFETCH(QString, setup);
    QFETCH(QString, text);
    const QStringList addresses{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    auto p = panel(addresses, setup == QLatin1String("nooutput") ? 0 : 2);
    child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(setup == QLatin1String("nomethod") ? 0 : 1);
    if (setup == QLatin1String("layout3"))
        p->run().setup().layoutProjectorCount = 3;
    if (setup == QLatin1String("sameoutput"))
        child<QTreeWidget>(p.get(), "treeWidget_Display")->topLevelItem(1)->setText(1, QStringLiteral("DISPLAY1"));
    if (setup == QLatin1String("nocamera"))
        p->cameraConnection().setConnected(false);
    if (setup == QLatin1String("single")) {
        p->run().setup().projectorIPs = addresses.mid(0, 1);
        p->run().setup().layoutProjectorCount = 1;
    }
    if (setup == QLatin1String("mixed")) {
        mHost.models.insert(addresses.at(1), QStringLiteral("QL-1080"));
        mHost.playModels({addresses.at(1)});
    } else if (setup == QLatin1String("mosaic"))
        p->run().setup().mosaicGridSize = 2;
    // Every refusal comes before the question "All settings will be reset":
    // the first box is the refusal (for mixed models the mixed-model box,
    // then the refusal).
    QString got;
    QString first;
    if (setup == QLatin1String("mixed")) {
        whenModal([&](QWidget *m) {
            first = boxText(m);
            static_cast<QDialog *>(m)->accept();
            answerBox(QDialogButtonBox::Ok, &got);
        });
    } else {
        answerBox(QDialogButtonBox::Ok, &got);
    }
    Access::next(*p);
    QTRY_COMPARE(got, text);
    if (setup == QLatin1String("mixed"))
        QCOMPARE(first, QStringLiteral("#S00036 - Please use the same model of projectors."));
    QCOMPARE(page(p.get()), 0);
    QVERIFY(!p->run().setup().calibrationStarted);
    const bool logged = text.startsWith(QLatin1String("#S00024")) || text.startsWith(QLatin1String("#S00025"));
    QCOMPARE(mHost.console.lines.contains(text.startsWith(QLatin1String("#S00024"))
                                    ? QStringLiteral("#S00024 - Layout empty.")
                                    : QStringLiteral("#S00025 - Layout empty or diffrent resolution.")),
             logged);
}

void tst_CalibrationGeometry::runFolderThatCannotBeMade_data()
{
    QTest::addColumn<bool>("noDataFolder");
    // The data folder is a file: nothing can be made beneath it.
    QTest::newRow("a file as data folder") << false;
    // Without a data folder the run folder would land at the file system's root.
    QTest::newRow("no data folder") << true;
}

// A run folder that cannot be made stops the start with a message.
void tst_CalibrationGeometry::runFolderThatCannotBeMade()
{
    QFETCH(bool, noDataFolder);
    auto p = panel({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}, 2);
    QFile blocker(mDataDir->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    mHost.root = noDataFolder ? QString() : blocker.fileName();
    child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(3);
    answerBox(QDialogButtonBox::Ok);
    QString got;
    QTimer::singleShot(0, [&] { QTimer::singleShot(300, [&] { answerBox(QDialogButtonBox::Ok, &got); }); });
    Access::next(*p);
    QTRY_VERIFY(got.startsWith(QLatin1String("#S00029 - The calibration folder can not be created")));
    QVERIFY(got.contains(QLatin1String("RoruzUviruv")));
    QVERIFY(!p->run().setup().calibrationStarted);
    QVERIFY(p->run().runFolder().isEmpty() == noDataFolder);
    QCOMPARE(page(p.get()), 0);
    QCOMPARE(mHost.sent, QStringList());
}

// A box closed earlier (it deletes itself) leaves the panel able to show
// the next one: the camera-parameter warning after a refused start.
void tst_CalibrationGeometry::parameterWarningAfterAClosedBox()
{
    auto p = panel({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}, 2);
    QString refusal;
    answerBox(QDialogButtonBox::Ok, &refusal);
    Access::next(*p);
    QTRY_VERIFY2(refusal.startsWith(QLatin1String("#S00026")), qPrintable(refusal));
    // The judgement gave up after its retries.
    p->run().geometry().setRunning(true);
    p->run().geometry().setRetryCount(6);
    QString warning;
    answerBox(QDialogButtonBox::Ok, &warning);
    p->run().geometry().judgePosition();
    QTRY_VERIFY2(warning.startsWith(QLatin1String("#S00017 - Please check and modify those parameters")),
             qPrintable(warning));
    QVERIFY(child<QPushButton>(p.get(), "pushButton_verifyTP")->isEnabled());
}

// Judging the same projector again replaces its grid; it is never added
// as another projector's.
// The second of two projectors, judged before as were the first, shows its
// 3 x 3 grid in the camera's picture.
void tst_CalibrationGeometry::prepareSecondJudgement(CameraMainWidget &p)
{
    p.run().setup().calibIPs = p.run().setup().projectorIPs;
    QVERIFY(p.readSelectedDisplays());
    QVERIFY(QDir().mkpath(p.run().runFolder()));
    CameraSim::Scene scene = CameraSim::Scene::sideBySide(2, QStringLiteral("127.0.0.2"), 7000);
    CameraSim::SceneRenderer renderer(scene);
    const cv::Mat grid = Detection::createTestPattern(1920, 1200, Detection::IdentificationGrid, 2);
    Access::cameraFrame(p) = renderer.render({cv::Mat(), grid}, {{true}, {false}}, 0);
    p.run().geometry().setCurrentProjector(1);
    p.run().geometry().judgeGrids() = {Detection::PointMap{{{1, 1}}}, Detection::PointMap{{{2, 2}}}}; // earlier judgements
    p.run().geometry().outputIndices() = {0, 5};
    p.run().geometry().filterSettings() = {{2, 110, 3}}; // one projector fully collected
}

void tst_CalibrationGeometry::judgementStaysWithItsProjector()
{
    auto p = panel({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}, 2);
    prepareSecondJudgement(*p);
    if (QTest::currentTestFailed())
        return;
    p->run().geometry().saveJudgeImages();
    QCOMPARE(p->run().geometry().judgeGrids().size(), 2);
    QCOMPARE(p->run().geometry().judgeGrids().at(0).first().first(), cv::Point2f(1, 1));
    QCOMPARE(p->run().geometry().judgeGrids().at(1).size(), 3);
    QCOMPARE(p->run().geometry().outputIndices(), (QList<int>{0, 1}));
    PictureFiles::waitForWrites();
    QVERIFY(QFile::exists(p->run().runFolder() + QStringLiteral("/GetParam3x3-1.png")));
    QVERIFY(QFile::exists(p->run().runFolder() + QStringLiteral("/JudgeImage-1.png")));
}

// The judgement's pictures are kept for a look; writing them (a full-size
// PNG takes a second or more on a busy machine) never holds the window. The
// first of them goes to a pipe that nobody reads until the judgement has
// returned: written on the window's thread, the judgement would wait for
// that reader.
void tst_CalibrationGeometry::judgementPicturesDoNotHoldTheWindow()
{
    auto p = panel({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}, 2);
    prepareSecondJudgement(*p);
    if (QTest::currentTestFailed())
        return;
    const QString pipe = p->run().runFolder() + QStringLiteral("/JudgeImage-1.png");
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    std::mutex lock;
    std::condition_variable changed;
    bool returned = false;
    bool readBeforeReturn = false;
    QByteArray written;
    std::thread reader([&] {
        {
            // Without an answer the reader gives in after a while, so that a
            // judgement that waits for it fails instead of hanging.
            std::unique_lock<std::mutex> held(lock);
            readBeforeReturn = !changed.wait_for(held, std::chrono::seconds(60), [&] { return returned; });
        }
        QFile file(pipe);
        if (file.open(QIODevice::ReadOnly))
            written = file.readAll();
    });
    p->run().geometry().saveJudgeImages();
    {
        std::lock_guard<std::mutex> held(lock);
        returned = true;
    }
    changed.notify_all();
    reader.join();
    QVERIFY2(!readBeforeReturn, "the judgement waited for its picture to be written");
    QCOMPARE(p->run().geometry().judgeGrids().at(1).size(), 3);
    PictureFiles::waitForWrites();
    QVERIFY(written.startsWith("\x89PNG"));
    QVERIFY(QFile::exists(p->run().runFolder() + QStringLiteral("/GetParam3x3-1.png")));
}

// The four dot patterns of a projector that tell different stories (the
// second lies half its step beside where the others put it) are refused
// with a box that names the pattern: the wizard goes back to the filter
// page, no map is kept and nothing goes to the projectors.
void tst_CalibrationGeometry::patternsThatDisagreeAreRefused()
{
    auto p = panel({QStringLiteral("127.0.0.2")}, 1);
    p->run().setup().calibIPs = p->run().setup().projectorIPs;
    p->run().geometry().setCurrentProjector(0);
    // The four partial maps of a slightly turned, shrunk panel: merged node
    // (r, c) is node (r / 2, c / 2) of pattern (r % 2) * 2 + c % 2.
    const Detection::PointMap nodes = Detection::projectorNodeGrid();
    QList<Detection::PointMap> maps;
    for (int k = 0; k < 4; ++k) {
        maps << Detection::PointMap();
        for (int r = k / 2; r < nodes.size(); r += 2) {
            Detection::PointRow row;
            for (int c = k % 2; c < nodes.at(r).size(); c += 2) {
                const cv::Point2f n = nodes.at(r).at(c);
                row << cv::Point2f(200.f + 0.6f * n.x - 0.02f * n.y, 150.f + 0.02f * n.x + 0.6f * n.y);
            }
            maps.last() << row;
        }
    }
    const cv::Point2f half = (maps[1][0][1] - maps[1][0][0]) * 0.5f;
    for (Detection::PointRow &row : maps[1])
        for (cv::Point2f &pt : row)
            pt += half;
    p->run().geometry().tempMaps() = {maps.at(0)};
    p->run().geometry().patternMaps() = {maps.at(1), maps.at(2), maps.at(3)};
    QString refusal;
    answerBox(QDialogButtonBox::Ok, &refusal);
    p->run().geometry().buildMaps();
    QTRY_VERIFY2(refusal.startsWith(QLatin1String("#S00018 - The dot patterns of 127.0.0.2 do not agree: pattern 2 lies")),
             qPrintable(refusal));
    QCOMPARE(page(p.get()), int(CameraMainWidget::PageGeometryFilter));
    QVERIFY(p->run().geometry().cameraMaps().isEmpty() && p->run().geometry().projectorMaps().isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(mHost.sent, QStringList());
}

// A 1 x 2 wall, each projector on its own output: the wizard ends on the
// result page; every target node lies on its projector's panel and maps back
// onto itself through the truth. So also with a camera whose pictures arrive
// late: each pattern is judged on a picture taken while it was shown.
void tst_CalibrationGeometry::softTiledWall_data()
{
    QTest::addColumn<int>("cameraLatencyMs");
    QTest::newRow("camera at once") << 0;
    // Each picture arrives well after the run's pause between showing a
    // pattern and judging it.
    QTest::newRow("camera a second late") << 1000;
}

void tst_CalibrationGeometry::softTiledWall()
{
    QFETCH(int, cameraLatencyMs);
    QVERIFY(startSim(2));
    auto p = panel(mSim.addresses, 2);
    // The pictures overlap by a quarter: room for the default blend width
    // (a fifth of the panel).
    CameraSim::Scene scene = CameraSim::Scene::sideBySide(2, mSim.addresses.first(), mSim.port);
    const cv::Point2d q0[4] = {{178, 259}, {1066, 262}, {1072, 821}, {172, 818}};
    const cv::Point2d q1[4] = {{853, 261}, {1741, 259}, {1747, 819}, {847, 822}};
    scene.projectors[0].homography = CameraSim::Scene::homographyFromQuad(QSize(1920, 1200), q0);
    scene.projectors[1].homography = CameraSim::Scene::homographyFromQuad(QSize(1920, 1200), q1);
    QStringList boxes;
    const bool ok = runOnScene(p.get(), scene, 1, &boxes, {}, cameraLatencyMs);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|') + mHost.console.lines.mid(mHost.console.lines.size() - 30).join('\n')));
    QVERIFY(ok);
    QCOMPARE(page(p.get()), 5);
    QCOMPARE(p->run().geometry().outputIndices(), (QList<int>{0, 1}));
    QCOMPARE(p->run().blendingAreas().size(), 2);
    QCOMPARE(p->run().blendingAreas().at(0), (QStringList{"0", "384", "0", "0", mSim.addresses.at(0)}));
    QCOMPARE(p->run().blendingAreas().at(1), (QStringList{"384", "0", "0", "0", mSim.addresses.at(1)}));
    for (int i = 0; i < 2; ++i) {
        QString outside;
        const double rms = targetRms(scene, i, p->run().geometry().targetGrids().at(i), p->run().geometry().projectedNodes().at(i), &outside);
        qInfo("soft tiling, projector %d: target nodes mapped back, RMS %.3f camera px", i, rms);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        QVERIFY2(rms < 0.5, qPrintable(QString::number(rms)));
        const QString csv = p->run().runFolder() + QStringLiteral("/ProjectorMaps_") + QString(mSim.addresses.at(i)).remove('.')
                            + QStringLiteral(".csv");
        QFile f(csv);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(csv));
        QVERIFY(f.readLine().startsWith("-16.5,-17.5,30,-17.5,76.5,-17.5,"));
    }
}

// Walls whose pictures overlap less than the blend the wizard starts with
// (a fifth of the panel), as the camera simulator's own wall (15 %): the
// blend follows the narrowest overlap the camera measured, the log says so,
// and the run ends on the result page with every target node on its
// projector's panel. An overlap narrower than the smallest blend (a tenth)
// stops the run with the tiling's box, which keeps its text and names the
// overlap found and the one needed; the program log has the same line.
void tst_CalibrationGeometry::tiledWallOverlaps_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<double>("overlap");
    QTest::addColumn<bool>("stops");
    QTest::newRow("1 x 2, 15 %") << 1 << 2 << 0.15 << false;
    QTest::newRow("1 x 2, 5 %") << 1 << 2 << 0.05 << true;
    QTest::newRow("2 x 2, 15 %") << 2 << 2 << 0.15 << false;
    QTest::newRow("1 x 3, touching") << 1 << 3 << 0.0 << true;
}

void tst_CalibrationGeometry::tiledWallOverlaps()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(double, overlap);
    QFETCH(bool, stops);
    const int count = rows * cols;
    QVERIFY(startSim(count));
    auto p = panel(mSim.addresses, count);
    p->run().setup().layoutRows = rows;
    p->run().setup().layoutCols = cols;
    CameraSim::Scene scene = CameraSim::Scene::sideBySide(count, mSim.addresses.first(), mSim.port);
    const QList<WallQuads::Quad> quads = WallQuads::tiled(rows, cols, overlap, rows > 1 ? 1250.0 : 1550.0, 0.0, 0.006);
    for (int i = 0; i < count; ++i)
        scene.projectors[i].homography = CameraSim::Scene::homographyFromQuad(QSize(1920, 1200), quads.at(i).data());
    QStringList boxes;
    const bool ok = runOnScene(p.get(), scene, 1, &boxes);
    if (QTest::currentTestFailed())
        return;
    if (stops) {
        QVERIFY(!ok);
        QCOMPARE(boxes.size(), 1);
        const QString box = boxes.first();
        QVERIFY2(box.startsWith(QLatin1String("#S00021 - Please check following item.")), qPrintable(box));
        // Pictures that only touch are named as such (the pair with the
        // wider gap between them).
        const int first = overlap > 0.0 || box.contains(mSim.addresses.at(0) + QStringLiteral(" and ")) ? 0 : 1;
        const QString line = QStringLiteral("Overlap check: %1 and %2 ").arg(mSim.addresses.at(first), mSim.addresses.at(first + 1))
                             + (overlap > 0.0 ? QStringLiteral("overlap by ") : QStringLiteral("do not overlap (0 pixels, 0 %)"));
        QVERIFY2(box.contains(QLatin1Char('\n') + line), qPrintable(box));
        QVERIFY2(box.endsWith(overlap > 0.0 ? QLatin1String("; a blend needs at least 192 pixels (10.0 %).")
                                            : QLatin1String("; a blend needs an overlap of at least 192 pixels (10.0 %).")),
                 qPrintable(box));
        const QString logged = QStringLiteral("#S00021 - ") + box.mid(box.indexOf(line));
        QVERIFY2(mHost.console.lines.contains(logged), qPrintable(mHost.console.lines.mid(mHost.console.lines.size() - 10).join('\n')));
        QCOMPARE(page(p.get()), 3);
        QVERIFY(p->run().geometry().nodeOffsets().isEmpty());
        return;
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|') + mHost.console.lines.mid(mHost.console.lines.size() - 30).join('\n')));
    QVERIFY(ok);
    QCOMPARE(page(p.get()), 5);
    // Narrower than 288 (the pictures' tops are drawn in by the keystone),
    // and no narrower than a blend can be.
    const int width = child<QSpinBox>(p.get(), "spinBox_BlendingH")->value();
    QVERIFY2(width < 288 && width >= 192, qPrintable(QString::number(width)));
    QVERIFY2(std::any_of(mHost.console.lines.begin(), mHost.console.lines.end(),
                         [width](const QString &l) {
                             return l.endsWith(QStringLiteral("overlap by %1 pixels: the blend width follows it (384 before).")
                                                   .arg(width));
                         }),
             qPrintable(mHost.console.lines.join('\n')));
    if (rows > 1) {
        const int height = child<QSpinBox>(p.get(), "spinBox_BlendingV")->value();
        QVERIFY2(height <= 180 && height >= 120, qPrintable(QString::number(height)));
    }
    QCOMPARE(p->run().blendingAreas().size(), count);
    QCOMPARE(p->run().blendingAreas().at(0).at(1), QString::number(width));
    for (int i = 0; i < count; ++i) {
        QString outside;
        const double rms = targetRms(scene, i, p->run().geometry().targetGrids().at(i), p->run().geometry().projectedNodes().at(i), &outside);
        QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("projector %1: %2").arg(i).arg(outside)));
        QVERIFY2(rms < 0.5, qPrintable(QString::number(rms)));
    }
}

// Two stacked projectors fed by one output: the warp files of both are
// written, judged good by the simulator's warp check, and their nodes put
// the common rectangle where the truth has it.
void tst_CalibrationGeometry::hardStack()
{
    QVERIFY(startSim(2));
    auto p = panel(mSim.addresses, 1);
    CameraSim::Scene scene = CameraSim::Scene::sideBySide(2, mSim.addresses.first(), mSim.port);
    const cv::Point2d q0[4] = {{420, 180}, {1480, 190}, {1500, 880}, {400, 868}};
    const cv::Point2d q1[4] = {{440, 175}, {1500, 183}, {1485, 890}, {425, 874}};
    scene.projectors[0].homography = CameraSim::Scene::homographyFromQuad(QSize(1920, 1200), q0);
    scene.projectors[1].homography = CameraSim::Scene::homographyFromQuad(QSize(1920, 1200), q1);
    QStringList boxes;
    const bool ok = runOnScene(p.get(), scene, 3, &boxes, {0, 0});
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|') + mHost.console.lines.mid(mHost.console.lines.size() - 30).join('\n')));
    QVERIFY(ok);
    QVERIFY(p->run().geometry().outputIndices().isEmpty());
    QCOMPARE(p->run().geometry().warpFiles().size(), 2);
    QVERIFY(mHost.console.lines.contains(QStringLiteral("$S00051 - Draw HDMI output.")));
    for (int i = 0; i < 2; ++i) {
        QFile f(p->run().geometry().warpFiles().at(i));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The name the projector's warp slot 2 receives it under.
        const QString verdict = checkWarpText(f.readAll(), QStringLiteral("tmpwarp2.txt"));
        QVERIFY2(verdict.startsWith(QLatin1String("ok")), qPrintable(verdict));
        QVERIFY(QFile::exists(QString(p->run().geometry().warpFiles().at(i)).replace(QStringLiteral(".txt"), QStringLiteral(".xml"))));
        // The nodes' panel positions, from the offsets, through the truth.
        Detection::PointMap nodes;
        for (int r = 0; r < 9; ++r) {
            Detection::PointRow row;
            for (int c = 0; c < 9; ++c) {
                const auto o = p->run().geometry().nodeOffsets().at(i).at(size_t(r * 9 + c));
                row << cv::Point2f(p->run().geometry().referenceNodes()[r][c].x + o.first * 1920.f,
                                   p->run().geometry().referenceNodes()[r][c].y + o.second * 1200.f);
            }
            nodes << row;
        }
        QString outside;
        const double rms = targetRms(scene, i, p->run().geometry().targetGrids().at(i), nodes, &outside);
        qInfo("hard stacking, projector %d: target nodes mapped back, RMS %.3f camera px", i, rms);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        QVERIFY2(rms < 0.5, qPrintable(QString::number(rms)));
    }
}

// A hard stack whose warp files cannot be written warns and uploads nothing.
void tst_CalibrationGeometry::hardStackWithoutWarpFiles()
{
    auto p = panel({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}, 1);
    p->run().setup().calibIPs = p->run().setup().projectorIPs;
    child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(3);
    const cv::Point2d q0[4] = {{420, 180}, {1480, 190}, {1500, 880}, {400, 868}};
    const cv::Point2d q1[4] = {{440, 175}, {1500, 183}, {1485, 890}, {425, 874}};
    for (const auto *q : {q0, q1}) {
        Detection::PointMap cam, pan;
        truthMaps(CameraSim::Scene::homographyFromQuad(QSize(1920, 1200), q), &cam, &pan);
        p->run().geometry().cameraMaps() << cam;
        p->run().geometry().projectorMaps() << pan;
    }
    // Where the run folder belongs there is a file.
    QVERIFY(QDir().mkpath(mDataDir->filePath(QStringLiteral("RoruzUviruv"))));
    QFile blocker(p->run().runFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSignalSpy finished(&p.get()->run().geometry(), &GeometryRun::finished);
    QSignalSpy upload(&p.get()->run().transfers(), &RunTransfers::uploadWarpFile);
    QSignalSpy write(&p.get()->run().transfers(), &RunTransfers::writeWarpFile);
    QString got;
    answerBox(QDialogButtonBox::Ok, &got);
    p->run().geometry().buildStacking();
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), false);
    QTRY_VERIFY2(got.startsWith(QLatin1String("#S00020 - The warp file can not be written")), qPrintable(got));
    QCOMPARE(page(p.get()), 3);
    // The upload is only ever scheduled after this line.
    QVERIFY(!mHost.console.lines.contains(QStringLiteral("$S00051 - Draw HDMI output.")));
    QVERIFY(upload.isEmpty() && write.isEmpty());
    QVERIFY(p->run().geometry().warpFiles().isEmpty());
}

// A run the user took back to the first page is over: a late answer of
// its projectors' commands (here an error of the command client) says so
// in its box but starts nothing (no pattern windows, the page stays), and
// the next Next asks its question again, as on the first run.
void tst_CalibrationGeometry::runEndedOnTheFirstPage()
{
    QVERIFY(startSim(2));
    auto p = panel(mSim.addresses, 2);
    child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(1);
    QString question;
    answerBox(QDialogButtonBox::Ok, &question);
    click(p.get(), "pushButton_Next");
    QTRY_COMPARE_WITH_TIMEOUT(page(p.get()), 1, 30000);
    QVERIFY2(question.contains(QLatin1String("All settings will be reset")), qPrintable(question));
    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(p.get(), "pushButton_Back")->isEnabled()
                                 && child<QWidget>(p.get(), "frame_Steps")->isEnabled(),
                             10000);
    click(p.get(), "pushButton_Back");
    QCOMPARE(page(p.get()), 0);
    QTRY_VERIFY(Access::patternWindows(*p).isEmpty());

    QString error;
    answerBox(QDialogButtonBox::Ok, &error);
    // The error is told in its box; once it is answered, a run started by
    // it would be on page 1.
    emit p->cameraCommands()->sigError(CameraCommands::CommandTimeout);
    QTRY_VERIFY2(error.startsWith(QLatin1String("#S00004 - ")), qPrintable(error));
    QCOMPARE(page(p.get()), 0);
    QVERIFY(Access::patternWindows(*p).isEmpty());

    question.clear();
    answerBox(QDialogButtonBox::Cancel, &question);
    click(p.get(), "pushButton_Next");
    QTRY_VERIFY(question.contains(QLatin1String("All settings will be reset")));
    QCOMPARE(page(p.get()), 0);
}

// A failure told while a question of the wizard is open (a projector's
// shutter, in its own box) leaves the question as it was: its text, its
// buttons and the user's answer. Cancel to "Start to calibrate" starts no
// collection.
void tst_CalibrationGeometry::failureDuringAQuestion()
{
    auto p = panel({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}, 2);
    p->run().setup().calibIPs = p->run().setup().projectorIPs;
    p->run().geometry().setCurrentProjector(1);
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageGeometryFilter);
    p->updateStepUi();
    // Every text of a box, its buttons' too.
    const auto texts = [](QWidget *m) {
        QStringList all;
        for (QLabel *label : m->findChildren<QLabel *>())
            all << label->text();
        for (QAbstractButton *button : m->findChildren<QAbstractButton *>())
            if (button->isVisible())
                all << button->text();
        return all.join(QLatin1Char('|'));
    };
    QString question;
    QString failure;
    QString questionAfter;
    whenModal([&](QWidget *m) {
        question = texts(m);
        // The failure's own box opens over the question and is closed.
        whenModal(
            [&](QWidget *f) {
                failure = boxText(f);
                static_cast<QDialog *>(f)->accept();
            },
            [m](QWidget *f) { return f != m; });
        QTimer::singleShot(0, p.get(), [&] { p->showMessage(QStringLiteral("Projector Error"), QStringLiteral("#S00078 - a failure")); });
        QTimer::singleShot(300, m, [&, m] {
            questionAfter = texts(m);
            auto *box = m->findChild<QDialogButtonBox *>();
            QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        });
    });
    Access::next(*p);
    QTRY_VERIFY(!questionAfter.isEmpty());
    QVERIFY2(question.contains(QLatin1String("Please make sure the settings are well for calibration"))
                 && question.contains(QLatin1String("Cancel")),
             qPrintable(question));
    QCOMPARE(questionAfter, question);
    QCOMPARE(failure, QStringLiteral("#S00078 - a failure"));
    QCOMPARE(page(p.get()), int(CameraMainWidget::PageGeometryFilter));
}

// A collection cancelled on the running page and Verify pressed at once on
// the detection page: the step the collection had scheduled does not run on
// in the verification (nothing is collected), and Verify is off with the
// reason shown while it runs.
void tst_CalibrationGeometry::cancelledCollectionStaysCancelled()
{
    auto p = panel({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}, 2);
    p->run().setup().calibIPs = p->run().setup().projectorIPs;
    p->run().geometry().setCurrentProjector(0);
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageGeometryFilter);
    p->updateStepUi();
    Access::next(*p);
    QCOMPARE(page(p.get()), int(CameraMainWidget::PageRunning));
    QVERIFY(child<QLabel>(p.get(), "label_run")->text().startsWith(QLatin1String("127.0.0.2 - ")));
    click(p.get(), "pushButton_CancelCalibration");
    QCOMPARE(page(p.get()), int(CameraMainWidget::PageGeometryFilter));
    auto *verify = child<QPushButton>(p.get(), "pushButton_verifyTP");
    QVERIFY(verify->isEnabled());
    mHost.console.lines.clear();
    click(p.get(), "pushButton_verifyTP");
    QVERIFY(!verify->isEnabled());
    QCOMPARE(child<QLabel>(p.get(), "label_FilterProjector")->text(),
             QStringLiteral("Projector 1 of 2: 127.0.0.2\nVerifying, please wait."));
    // The judgement's first attempt comes a chain step after Verify, so
    // after the step the collection had scheduled before it.
    QTRY_VERIFY_WITH_TIMEOUT(mHost.console.lines.contains(QStringLiteral("$S00003 - Judgem Position at 0.")), 10000);
    QVERIFY2(!mHost.console.lines.join('\n').contains(QLatin1String("$S00019")), qPrintable(mHost.console.lines.join('\n')));
    QCOMPARE(page(p.get()), int(CameraMainWidget::PageGeometryFilter));
}

QTEST_MAIN(tst_CalibrationGeometry)
#include "tst_calibrationgeometry.moc"
