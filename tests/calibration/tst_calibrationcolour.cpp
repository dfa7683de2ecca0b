// The calibration panel's colour road: the network camera's analysis
// replies, the screen-region search, the colour page's controls, the
// measurement loop on a camera picture, and the colour apply and reset runs
// against the projector simulator with its refusals and silences.

#include <QtTest>

#include "ColourTestSupport.h"
#include "calibration/CameraMainWidget.h"
#include "camera/CameraCommands.h"
#include "camera/PictureFiles.h"
#include "catalogue/cataloguecsv.h"
#include "widgets/CMsgBox.h"

#include "../support/SimProcess.h"
#include "../support/CameraMainWidgetTestAccess.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include <opencv2/imgproc.hpp>

using Access = CameraMainWidgetTestAccess;

using namespace ColourTest;

namespace {

// A BGR camera picture, dark, with bright rectangles.
cv::Mat picture(const QList<QPair<cv::Rect, cv::Scalar>> &patches)
{
    cv::Mat m(1080, 1920, CV_8UC3, cv::Scalar(8, 8, 8));
    for (const auto &p : patches)
        cv::rectangle(m, p.first, p.second, cv::FILLED);
    return m;
}

} // namespace

class tst_CalibrationColour : public QObject
{
    Q_OBJECT

    // A panel on a group of `ips`, run objects built, model family 1.
    std::unique_ptr<CameraMainWidget> panel(const QStringList &ips)
    {
        mHost.root = mData.path();
        mHost.playModels(ips);
        auto p = std::make_unique<CameraMainWidget>(&mHost, mHost.parts());
        p->initRoruzUviruv();
        p->run().transfers().setRestoreDelay(50);
        p->run().setup().projectorIPs = ips;
        p->run().setup().calibIPs = ips;
        p->run().setup().groupTag = QStringLiteral("wall");
        p->run().setup().method = 3;
        p->run().setup().methodName = QStringLiteral("Color");
        p->run().setup().modelType = 1;
        CameraCommands::Timing t;
        t.commandTimeoutMs = 700;
        p->cameraCommands()->setTiming(t);
        return p;
    }

    // Lines the simulator took from one address, without their line ends.
    QStringList linesTo(const QString &ip)
    {
        QStringList lines;
        for (const QByteArray &b : mSim.received(ip))
            lines << QString::fromLatin1(b).trimmed();
        return lines;
    }
    // The value the simulator holds for a key (its last accepted set).
    QString held(const QString &ip, const QString &key) { return heldBy(mSim, ip, key); }
    bool startSim(int count, const QStringList &extra = {})
    {
        if (!mSim.start(count,
                        QStringList{QStringLiteral("--model"), mHost.modelShown, QStringLiteral("--plugin-dir"),
                                    QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), QStringLiteral("--no-tftp"),
                                    QStringLiteral("--state"), QStringLiteral("2")}
                            + extra,
                        SimProcess::randomPort()))
            return false;
        mHost.port = mSim.port;
        return true;
    }
    QString key(const QString &function) { return mHost.keyOf(function); }
    // A panel on two projectors ready for "Auto": the middle of every gain,
    // a screen region each (left and right), the second one selected.
    std::unique_ptr<CameraMainWidget> measuringPanel(const QStringList &ips)
    {
        auto p = panel(ips);
        p->run().colour().hsgValues().clear();
        for (int i = 0; i < 2; ++i)
            p->run().colour().hsgValues() << ColourMeasurement::HsgTable::value_type{{100, 100, 100}, {50, 50, 50}, {50, 50, 50},
                                                                             {50, 50, 50},    {50, 50, 50}, {50, 50, 50},
                                                                             {50, 50, 50},    {100, 100, 100}};
        p->run().colour().regionQuads() = {{{700, 300}, {300, 300}, {300, 700}, {700, 700}},
                                   {{1600, 300}, {1200, 300}, {1200, 700}, {1600, 700}}};
        p->run().setup().targetIP = ips.at(1);
        return p;
    }

    // What the camera sees of the measuring panel's two regions: each filled
    // with the colour the pattern windows show (or `shown`), its red scaled by
    // the projector's red white gain and by its own red error.
    static cv::Mat wallPicture(const CameraMainWidget &p, const QList<double> &redError, int shown = -1)
    {
        static const int colours[8][3] = {{255, 255, 255}, {255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                                          {0, 255, 255},   {255, 0, 255}, {255, 255, 0}, {0, 0, 0}};
        const int c = shown >= 0 ? shown : std::max(0, p.run().colour().shownMatchColour());
        QList<QPair<cv::Rect, cv::Scalar>> patches;
        const cv::Rect regions[2] = {cv::Rect(300, 300, 400, 400), cv::Rect(1200, 300, 400, 400)};
        for (int k = 0; k < 2; ++k) {
            const double gain = p.run().colour().hsgValues()[k][0][0] / 100.0 * redError.value(k, 1.0);
            const double level[3] = {8 + 142.0 * colours[c][0] / 255 * gain, 8 + 142.0 * colours[c][1] / 255,
                                     8 + 142.0 * colours[c][2] / 255};
            patches << qMakePair(regions[k], cv::Scalar(level[2], level[1], std::min(level[0], 245.0)));
        }
        return picture(patches);
    }

    CatalogueHost mHost;
    SimProcess mSim;
    QTemporaryDir mData;

private slots:
    void init();
    void analysisReplies_data();
    void analysisReplies();
    void sumAnswersBelongToTheirRequest();
    void pointsReply();
    void regionSearch();
    void regionSearchGivesUpOnNoise();
    void colourPageControls();
    void targetColourLoadsRangesBeforeValues();
    void measurementLoopOnTheCameraPicture();
    void measurementWaitsForAPictureOfTheColour();
    void runStopsWhenNoPicturesCome_data();
    void runStopsWhenNoPicturesCome();
    void applyRunSendsTheStoredResults();
    void applyRunFailures_data();
    void applyRunFailures();
    void resetRunFamilies_data();
    void resetRunFamilies();
    void nextOnTheColourPageStoresTheResults();
};

void tst_CalibrationColour::init()
{
    mSim.stop();
    mHost = CatalogueHost();
}

// What a reply of the network camera changes in the panel.
void tst_CalibrationColour::analysisReplies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("retries");
    QTest::addColumn<int>("regions");
    QTest::addColumn<QString>("sent");   // the line sent to a projector, "" for none
    QTest::addColumn<int>("colourStep");
    QTest::newRow("region") << "region=100,100,300,100,300,250,100,250\r" << 0 << 0 << 1 << "" << 0;
    QTest::newRow("region of three numbers") << "region=100,100,300" << 0 << 1 << 0 << "" << 0;
    QTest::newRow("sum without a measurement asked") << "sum=1000000,1000000,1000000,1200000,1000000,1000000" << 0
                                                     << 0 << 0 << "" << 0;
    QTest::newRow("foreign keyword") << "Sum=1,2,3" << 0 << 1 << 0 << "" << 0;
    QTest::newRow("no equals sign") << "hello" << 0 << 0 << 0 << "" << 0;
}

void tst_CalibrationColour::analysisReplies()
{
    QFETCH(QString, reply);
    QFETCH(int, step);
    QFETCH(int, retries);
    QFETCH(int, regions);
    QFETCH(QString, sent);
    QFETCH(int, colourStep);
    auto p = panel({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")});
    p->run().colour().hsgValues().clear();
    QList<QList<int>> entry{{95, 100, 100}};
    for (int c = 0; c < 7; ++c)
        entry << QList<int>{50, 50, 90};
    p->run().colour().hsgValues() << entry;
    entry[0][0] = 90;
    p->run().colour().hsgValues() << entry;
    p->run().colour().colourStep() = step;
    p->run().colour().retryCount() = 0;
    p->run().colour().cameraAnswer(reply);

    QCOMPARE(p->run().colour().retryCount(), retries);
    QCOMPARE(p->run().colour().regionQuads().size(), regions);
    QCOMPARE(p->run().colour().regionIndex(), regions);
    if (regions) {
        QCOMPARE(p->run().colour().regionCentres().first(), cv::Point(200, 175));
        const std::vector<cv::Point> quad{{300, 100}, {100, 100}, {100, 250}, {300, 250}};
        QCOMPARE(p->run().colour().regionQuads().first(), quad);
    }
    QCOMPARE(mHost.sent, sent.isEmpty() ? QStringList() : QStringList{sent});
    QCOMPARE(p->run().colour().colourStep(), colourStep);
    if (!sent.isEmpty()) // the value sent is the value stored
        QCOMPARE(QString::number(p->run().colour().hsgValues()[1][step][step == 0 ? 0 : 2]), sent.section(QLatin1Char(' '), -1));
}

// The camera's "sum=" answers: taken only as the answer to the measurement
// the match waits for, asked in the scene as it still is; an older
// request's answer, one asked before the screens changed, or one of the
// wrong length changes nothing.
void tst_CalibrationColour::sumAnswersBelongToTheirRequest()
{
    auto p = measuringPanel({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")});
    p->cameraConnection().setRemote(true);
    p->run().colour().regionCentres() = {cv::Point(500, 500), cv::Point(1400, 500)};
    p->run().colour().setIntervals(600000, 600000); // no tick: the requests are the test's
    child<QPushButton>(p.get(), "pushButton_auto")->click();
    const auto phase = [&p] { return p->run().colour().match()->phase(); };
    const auto ask = [&p](quint64 request) {
        p->run().colour().measureRequest() = request;
        p->run().colour().measurePoints() = p->run().colour().match()->points();
        p->run().colour().measureScene() = p->run().colour().sceneVersion();
    };
    const auto white = [&p](int count) {
        QStringList triples;
        for (int i = 0; i < count; ++i)
            triples << QStringLiteral("1500000,1500000,1500000");
        return QStringLiteral("sum=") + triples.join(',');
    };
    const int points = p->run().colour().match()->points().size();
    QVERIFY(points > 2); // the centres and the fall-off's points
    ask(7);
    p->run().colour().cameraAnswer(white(points), 6); // a late answer to the request before
    QCOMPARE(p->run().colour().measureRequest(), quint64(7));
    p->run().colour().cameraAnswer(white(points), 7); // the first white
    QCOMPARE(p->run().colour().measureRequest(), quint64(0));
    QCOMPARE(phase(), ColourMatch::Phase::WhiteReference);
    ask(8);
    ++p->run().colour().sceneVersion(); // the screens changed while it was on its way
    p->run().colour().cameraAnswer(white(points), 8);
    QCOMPARE(p->run().colour().measureRequest(), quint64(0));
    QCOMPARE(phase(), ColourMatch::Phase::WhiteReference);
    ask(9);
    p->run().colour().retryCount() = 0;
    p->run().colour().cameraAnswer(white(points - 1), 9);
    QCOMPARE(p->run().colour().retryCount(), 1);
    QCOMPARE(phase(), ColourMatch::Phase::WhiteReference);
    ask(10);
    p->run().colour().cameraAnswer(white(points), 10); // the second white alike
    QCOMPARE(phase(), ColourMatch::Phase::DarkReference);
    QVERIFY(mHost.sent.isEmpty());
}

// The camera's 3 x 3 circles: a good capture counts and is stored at the
// capture's index; a reply of the wrong length counts as a failure.
void tst_CalibrationColour::pointsReply()
{
    auto p = panel({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")});
    QStringList nine;
    for (int r = 0; r < 3; ++r)
        for (int c = 2; c >= 0; --c) // each row from the right
            nine << QString::number(100 + 50 * c) << QString::number(100 + 40 * r) << QStringLiteral("100");
    p->run().geometry().setCurrentProjector(1);
    p->run().colour().detectedFeatures() = {{}, {}};
    p->run().colour().retryCount() = 2;
    p->run().colour().collectStage() = 0;
    p->run().colour().cameraAnswer(QStringLiteral("points=") + nine.join(','));
    QCOMPARE(p->run().colour().collectStage(), 1);
    QCOMPARE(p->run().colour().retryCount(), 0);
    QCOMPARE(p->run().colour().judgeList().size(), 6);
    QCOMPARE(p->run().colour().detectedFeatures().at(1).size(), 3);
    QCOMPARE(p->run().colour().detectedFeatures().at(1).first(), (QList<QPointF>{{100, 100}, {150, 100}, {200, 100}}));
    QVERIFY(p->run().colour().detectedFeatures().at(0).isEmpty());
    const QList<double> judged = p->run().colour().judgeList();
    p->run().colour().cameraAnswer(QStringLiteral("points=") + nine.mid(1).join(','));
    QCOMPARE(p->run().colour().retryCount(), 1);
    QCOMPARE(p->run().colour().collectStage(), 1);
    QCOMPARE(p->run().colour().judgeList(), judged);
}

// Two projectors, one after the other: the search finds each one's square,
// switches the shutters, and ends on the colour page.
void tst_CalibrationColour::regionSearch()
{
    const QStringList ips{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    auto p = panel(ips);
    p->run().colour().setIntervals(60000, 60000); // the ticks are run by the test
    // The camera's pictures: two after each change of the scene (the one on
    // its way when the scene changed may show the old one).
    const auto camera = [&p](const cv::Mat &m) {
        p->takeCameraPicture(m);
        p->takeCameraPicture(m);
    };
    camera(picture({}));
    p->run().colour().startRegionSearch();
    QCOMPARE(mHost.sent, (QStringList{"127.0.0.2 op bas.Shutter = 0", "127.0.0.3 op bas.Shutter = 1"}));
    mHost.sent.clear();
    // A tick before a picture of the new scene looks at nothing.
    p->run().colour().detectRegion();
    QCOMPARE(p->run().colour().retryCount(), 0);

    // A 30 x 30 square is too small; a 40 x 40 one is found.
    camera(picture({{cv::Rect(500, 400, 30, 30), cv::Scalar::all(250)}}));
    p->run().colour().detectRegion();
    QCOMPARE(p->run().colour().regionIndex(), 0);
    QCOMPARE(p->run().colour().retryCount(), 1);
    QVERIFY(mHost.console.lines.contains(QStringLiteral("#S00071 - Can not detect the square.")));
    camera(picture({{cv::Rect(500, 400, 40, 40), cv::Scalar::all(250)}}));
    p->run().colour().detectRegion();
    QCOMPARE(p->run().colour().regionIndex(), 1);
    QCOMPARE(p->run().colour().regionQuads().first(),
             (std::vector<cv::Point>{{539, 400}, {500, 400}, {500, 439}, {539, 439}}));
    QCOMPARE(p->run().colour().regionCentres().first(), cv::Point(519, 419));
    // The mask of the search is kept in the group's folder.
    PictureFiles::waitForWrites();
    QVERIFY(QFile::exists(mData.filePath(QStringLiteral("RoruzUviruv/wall/Data-0-Square.png"))));

    // The next tick switches to the second projector.
    p->run().colour().detectRegion();
    QCOMPARE(mHost.sent, (QStringList{"127.0.0.2 op bas.Shutter = 1", "127.0.0.3 op bas.Shutter = 0"}));
    QCOMPARE(p->run().colour().retryCount(), 0);
    mHost.sent.clear();
    // The last picture still shows the first projector's square: it is not
    // taken for the second one's.
    p->run().colour().detectRegion();
    QCOMPARE(p->run().colour().regionIndex(), 1);
    QCOMPARE(p->run().colour().retryCount(), 0);
    camera(picture({{cv::Rect(1200, 400, 200, 150), cv::Scalar::all(250)}}));
    p->run().colour().detectRegion();
    QCOMPARE(p->run().colour().regionIndex(), 2);
    QCOMPARE(p->run().colour().regionCentres().last(), cv::Point(1299, 474));
    p->run().colour().detectRegion(); // the shutters again
    mHost.sent.clear();

    // All found: the colour page, every shutter open.
    p->run().setup().targetIP = ips.at(1);
    p->run().colour().hsgValues().clear();
    p->run().colour().hsgValues() << QList<QList<int>>{} << QList<QList<int>>{{120, 110, 130}};
    p->run().colour().detectRegion();
    auto *stack = child<QStackedWidget>(p.get(), "stackedWidget_Calibration");
    QCOMPARE(stack->currentIndex(), int(CameraMainWidget::PageColour));
    QCOMPARE(child<QPushButton>(p.get(), "pushButton_Next")->text(), QStringLiteral(" Finish "));
    QVERIFY(child<QPushButton>(p.get(), "pushButton_auto")->isEnabled());
    QCOMPARE(mHost.sent, (QStringList{"127.0.0.2 op bas.Shutter = 0", "127.0.0.3 op bas.Shutter = 0"}));
    QCOMPARE(child<QSpinBox>(p.get(), "spinboxHSG_TargetC")->value(), 130);
    QVERIFY(child<QSpinBox>(p.get(), "spinboxHSG_TargetC")->isEnabled());
}

void tst_CalibrationColour::regionSearchGivesUpOnNoise()
{
    auto p = panel({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")});
    p->run().colour().setIntervals(60000, 60000);
    p->run().colour().startRegionSearch();
    p->takeCameraPicture(picture({})); // nothing bright
    p->takeCameraPicture(picture({}));
    for (int i = 0; i < 6; ++i)
        p->run().colour().detectRegion();
    QCOMPARE(p->run().colour().retryCount(), 6);
    QString text;
    takeBoxText(&text);
    p->run().colour().detectRegion();
    QTRY_COMPARE(text, QStringLiteral("#S00005 - Please adjust threshold to make environment lux noise lower or turn the "
                                  "light off"));
    QCOMPARE(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(),
             int(CameraMainWidget::PageSmartPhone));
    QVERIFY(child<QPushButton>(p.get(), "pushButton_Next")->isEnabled());
}

// The page's controls act on the selected projector: each target control
// stores its value and sends it on the colour page only; a function the
// model lacks sends nothing; the light power and the reset.
void tst_CalibrationColour::colourPageControls()
{
    const QStringList ips{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    auto p = panel(ips);
    p->run().colour().hsgValues().clear();
    for (int i = 0; i < 2; ++i) {
        QList<QList<int>> entry{{100, 100, 100}};
        for (int c = 0; c < 6; ++c)
            entry << QList<int>{50, 50, 50};
        entry << QList<int>{100, 100, 100};
        p->run().colour().hsgValues() << entry;
    }
    auto *stack = child<QStackedWidget>(p.get(), "stackedWidget_Calibration");
    auto *pattern = child<QComboBox>(p.get(), "comboBox_TestPattern");
    auto *spinB = child<QSpinBox>(p.get(), "spinboxHSG_TargetB");
    auto *sliderB = child<QSlider>(p.get(), "sliderHSG_TargetB");
    stack->setCurrentIndex(CameraMainWidget::PageColour);
    p->slot_SetSelectedIP(ips.at(1));
    pattern->setCurrentIndex(5); // Magenta
    QCOMPARE(child<QLabel>(p.get(), "label_HSGB")->text(), QStringLiteral("Sat : "));
    mHost.sent.clear();

    // The slider sends when released, not while it moves.
    sliderB->setSliderDown(true);
    sliderB->setValue(37);
    QCOMPARE(spinB->value(), 37);
    QVERIFY(mHost.sent.isEmpty());
    sliderB->setSliderDown(false);
    QCOMPARE(mHost.sent, QStringList{"127.0.0.3 op pic.HSGMagentaSaturation = 37"});
    QCOMPARE(p->run().colour().hsgValues()[1][5][1], 37);
    QCOMPARE(p->run().colour().hsgValues()[0][5][1], 50);

    // On another page the value is stored only.
    mHost.sent.clear();
    stack->setCurrentIndex(CameraMainWidget::PageControl);
    pattern->setCurrentIndex(0);
    child<QSpinBox>(p.get(), "spinboxHSG_TargetC")->setValue(120);
    QVERIFY(mHost.sent.isEmpty());
    QCOMPARE(p->run().colour().hsgValues()[1][0][2], 120);

    // A model without the function: stored, nothing sent (no "op  = 37").
    stack->setCurrentIndex(CameraMainWidget::PageColour);
    mHost.missing << QStringLiteral("127.0.0.3|HSG White GreenGain");
    mHost.playModels({QStringLiteral("127.0.0.3")});
    spinB->setValue(77);
    QVERIFY(mHost.sent.isEmpty());
    QCOMPARE(p->run().colour().hsgValues()[1][0][1], 77);

    // The light power: the custom light of family 1, the laser power else;
    // stored on every page.
    auto *power = child<QSpinBox>(p.get(), "spinBox_LightPower");
    power->setMaximum(100);
    power->setValue(80);
    p->run().setup().modelType = 2;
    power->setValue(81);
    QCOMPARE(mHost.sent, (QStringList{"127.0.0.3 op custom.light = 80", "127.0.0.3 op laser.power = 81"}));
    stack->setCurrentIndex(CameraMainWidget::PageControl);
    power->setValue(82);
    QCOMPARE(mHost.sent.size(), 2);
    QCOMPARE(p->run().colour().hsgValues()[1][7][0], 82);

    // The colour temperature goes to the selected projector of the run only.
    stack->setCurrentIndex(CameraMainWidget::PageColour);
    mHost.sent.clear();
    child<QComboBox>(p.get(), "comboBox_TargetColorModel")->setCurrentIndex(2);
    QCOMPARE(mHost.sent, QStringList{"127.0.0.3 op pic.ColorTemperature = 2"});
    p->run().setup().targetIP = QStringLiteral("127.0.0.9");
    child<QComboBox>(p.get(), "comboBox_TargetColorModel")->setCurrentIndex(1);
    QCOMPARE(mHost.sent.size(), 1);
    p->slot_SetSelectedIP(ips.at(1));

    // The reset: White to the mid of the white gains (0..200: 100), a colour
    // to the mid of the red hue range (0..100: 50); sent in this order, on
    // any page.
    mHost.sent.clear();
    mHost.missing.clear();
    mHost.playModels({QStringLiteral("127.0.0.3")});
    stack->setCurrentIndex(CameraMainWidget::PageControl);
    pattern->setCurrentIndex(0);
    child<QPushButton>(p.get(), "pushButton_HSGReset")->click();
    QCOMPARE(p->run().colour().hsgValues()[1][0], (QList<int>{100, 100, 100}));
    pattern->setCurrentIndex(4);
    p->run().colour().hsgValues()[1][4] = {10, 20, 30};
    child<QPushButton>(p.get(), "pushButton_HSGReset")->click();
    QCOMPARE(p->run().colour().hsgValues()[1][4], (QList<int>{50, 50, 50}));
    QCOMPARE(mHost.sent, (QStringList{"127.0.0.3 op pic.HSGWhiteRedGain = 100", "127.0.0.3 op pic.HSGWhiteGreenGain = 100",
                                      "127.0.0.3 op pic.HSGWhiteBlueGain = 100", "127.0.0.3 op pic.HSGCyanGain = 50",
                                      "127.0.0.3 op pic.HSGCyanHue = 50", "127.0.0.3 op pic.HSGCyanSaturation = 50"}));
}

// Choosing a target colour shows its stored values in the colour's range;
// a value outside the old range is neither clamped into the table nor sent.
void tst_CalibrationColour::targetColourLoadsRangesBeforeValues()
{
    const QStringList ips{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    auto p = panel(ips);
    QList<QList<int>> entry{{150, 160, 170}};
    for (int c = 0; c < 6; ++c)
        entry << QList<int>{50, 60, 70};
    entry << QList<int>{100, 0, 0};
    p->run().colour().hsgValues() = {entry, entry};
    auto *stack = child<QStackedWidget>(p.get(), "stackedWidget_Calibration");
    stack->setCurrentIndex(CameraMainWidget::PageColour);
    p->slot_SetSelectedIP(ips.at(0));
    auto *pattern = child<QComboBox>(p.get(), "comboBox_TestPattern");
    auto *spinA = child<QSpinBox>(p.get(), "spinboxHSG_TargetA");
    pattern->setCurrentIndex(2);
    QCOMPARE(spinA->maximum(), 100);
    mHost.sent.clear();
    pattern->setCurrentIndex(0);
    QCOMPARE(spinA->maximum(), 200);
    QCOMPARE(spinA->value(), 150);
    QCOMPARE(child<QSlider>(p.get(), "sliderHSG_TargetC")->value(), 170);
    pattern->setCurrentIndex(3);
    QCOMPARE(spinA->value(), 50);
    QCOMPARE(p->run().colour().hsgValues()[0][0], (QList<int>{150, 160, 170}));
    QCOMPARE(p->run().colour().hsgValues()[0][3], (QList<int>{50, 60, 70}));
    QVERIFY(mHost.sent.isEmpty());
}

// "Auto" on the panel's own camera picture: the white of projector 1 is too
// red; its red white gain goes down step by step until the two agree, then
// every colour is shown in turn and the run ends on the colour page.
void tst_CalibrationColour::measurementLoopOnTheCameraPicture()
{
    const QStringList ips{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    auto p = measuringPanel(ips);
    // The camera sees each region in the colour the screens show; each
    // projector's red follows its red white gain, projector 0's is weaker.
    const auto look = [&p] { p->takeCameraPicture(wallPicture(*p, {0.9, 1.0})); };
    look();
    QStringList labels;
    auto *label = child<QLabel>(p.get(), "label_run");
    p->run().colour().setIntervals(20, 60000);
    const auto note = [&] {
        if (labels.isEmpty() || labels.last() != label->text())
            labels << label->text();
    };
    // Right after each step of the panel's measuring timer (the screens and
    // the gains change only there): the camera sees them before the next
    // measurement, and the step's label is noted, however late the timer runs.
    connect(p->run().colour().colourTimer(), &QTimer::timeout, p.get(), [&] {
        look();
        look();
        note();
    });
    QString report;
    takeBoxTexts(&report);
    child<QPushButton>(p.get(), "pushButton_auto")->click();
    note();
    QVERIFY(!child<QPushButton>(p.get(), "pushButton_auto")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(),
                              int(CameraMainWidget::PageColour), 20000);
    // Projector 1's red white gain came down to where it measures like
    // projector 0 (90 %: 9 below), by steps of 3 while the spread is wide.
    QVERIFY2(qAbs(p->run().colour().hsgValues()[1][0][0] - 90) <= 1, qPrintable(QString::number(p->run().colour().hsgValues()[1][0][0])));
    QCOMPARE(p->run().colour().hsgValues()[0][0][0], 100);
    QCOMPARE(mHost.sent.first(), QStringLiteral("127.0.0.3 op pic.HSGWhiteRedGain = 97"));
    for (const QString &line : mHost.sent)
        QVERIFY2(line.startsWith(QStringLiteral("127.0.0.3 op pic.HSGWhiteRedGain = ")), qPrintable(line));
    QCOMPARE(labels, (QStringList{" HSG White Calibration ", " HSG Red Calibration ", " HSG Green Calibration ",
                                  " HSG Blue Calibration ", " HSG Cyan Calibration ", " HSG Magenta Calibration ",
                                  " HSG Yellow Calibration ", " Checking the colours ", " Finish "}));
    QCOMPARE(child<QProgressBar>(p.get(), "CameraAsistProgressBar")->value(), 100);
    QVERIFY(child<QPushButton>(p.get(), "pushButton_auto")->isEnabled());
    QCOMPARE(child<QSpinBox>(p.get(), "spinboxHSG_TargetA")->value(), p->run().colour().hsgValues()[1][0][0]);
    // The user is told how close the projectors now are: white from 10 %
    // apart (in red) to about nothing, the camera's fall-off measured (the
    // regions are even).
    QTRY_VERIFY_WITH_TIMEOUT(!report.isEmpty(), 10000);
    const ColourMatch::Figure white = p->run().colour().report().colours[0];
    QVERIFY2(white.before > 9 && white.before < 11 && white.after < 1.5,
             qPrintable(QStringLiteral("%1 -> %2").arg(white.before).arg(white.after)));
    QVERIFY(white.changed && !white.restored && !white.limited);
    QVERIFY2(report.contains(QStringLiteral("White: %1 % \u2192 %2 %").arg(white.before, 0, 'f', 1).arg(white.after, 0, 'f', 1)),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("fall-off toward its picture's edges was measured")), qPrintable(report));
    QVERIFY(p->run().colour().report().falloff.measured);
    QVERIFY(p->run().colour().report().falloff.k < 0.02);
}

// A picture taken before a colour was shown, or before the projector took
// a setting the match sent, would measure what the screen showed then: each
// measurement waits for the setting's answer and then for two new pictures
// (the first may have been on its way); a picture still showing the colour
// before (a late output) is not taken for the new one.
void tst_CalibrationColour::measurementWaitsForAPictureOfTheColour()
{
    const QStringList ips{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    auto p = measuringPanel(ips);
    p->run().colour().setIntervals(60000, 60000); // the ticks are run by the test
    mHost.holdAnswers = true;
    const auto camera = [&p](const cv::Mat &m) {
        p->takeCameraPicture(m);
        p->takeCameraPicture(m);
    };
    const auto tick = [&p] { p->run().colour().correctionTick(); };
    const auto phase = [&p] { return p->run().colour().match()->phase(); };
    // What the camera saw before "Auto": a projector far too red.
    const cv::Mat before = wallPicture(*p, {1.0, 1.6});
    p->takeCameraPicture(before);
    child<QPushButton>(p.get(), "pushButton_auto")->click();
    p->takeCameraPicture(before); // on its way when white was shown
    tick();
    // White, measured twice alike on pictures of the scene as it is now.
    camera(wallPicture(*p, {1.0, 1.0}));
    tick();
    tick(); // no new picture: nothing measured
    QCOMPARE(phase(), ColourMatch::Phase::WhiteReference);
    camera(wallPicture(*p, {1.0, 1.0}));
    tick();
    QCOMPARE(phase(), ColourMatch::Phase::DarkReference);
    // Black is shown on the next tick; a picture still white is not it.
    tick();
    QCOMPARE(p->run().colour().shownMatchColour(), int(ColourMatch::Black));
    camera(wallPicture(*p, {1.0, 1.0}, ColourMeasurement::White));
    tick();
    QCOMPARE(phase(), ColourMatch::Phase::DarkReference);
    camera(wallPicture(*p, {1.0, 1.0}));
    tick();
    QCOMPARE(phase(), ColourMatch::Phase::Loop);
    // White again; projector 1 too red: its red white gain goes out.
    tick();
    camera(wallPicture(*p, {1.0, 1.1}));
    tick();
    QCOMPARE(mHost.sent, QStringList{QStringLiteral("127.0.0.3 op pic.HSGWhiteRedGain = 97")});
    QCOMPARE(mHost.heldAnswers.size(), 1);
    // Not yet taken: whatever the camera shows, nothing is measured.
    camera(wallPicture(*p, {1.0, 1.1}));
    tick();
    tick();
    QCOMPARE(mHost.sent.size(), 1);
    // Taken: the next measurement waits for pictures after it.
    mHost.heldAnswers.takeFirst()();
    tick();
    QCOMPARE(mHost.sent.size(), 1);
    camera(wallPicture(*p, {1.0, 1.08}));
    tick();
    QCOMPARE(mHost.sent.size(), 2);
    QCOMPARE(mHost.sent.last(), QStringLiteral("127.0.0.3 op pic.HSGWhiteRedGain = 94"));
    mHost.heldAnswers.takeFirst()();
    // A refused setting stops the match; every value goes back.
    mHost.refusing << ips.at(1);
    camera(wallPicture(*p, {1.0, 1.1}));
    tick();
    QCOMPARE(mHost.sent.size(), 3);
    QString told;
    takeBoxTexts(&told);
    mHost.holdAnswers = false;
    mHost.heldAnswers.takeFirst()();
    QVERIFY(!p->run().colour().match());
    QCOMPARE(mHost.sent.last(), QStringLiteral("127.0.0.3 op pic.HSGWhiteRedGain = 100"));
    QCOMPARE(p->run().colour().hsgValues()[1][0][0], 100);
    QTRY_VERIFY(told.contains(QStringLiteral("127.0.0.3 did not take a colour setting")));
    QVERIFY2(told.contains(QStringLiteral("The colour settings were put back as they were.")), qPrintable(told));
    QCOMPARE(child<QLabel>(p.get(), "label_run")->text(), QStringLiteral(" Stopped "));
    QVERIFY(child<QPushButton>(p.get(), "pushButton_auto")->isEnabled());
}

// The camera stream stopped: a run that waits for a new picture does not
// wait for ever; after the picture wait it stops, says why, and leaves the
// wizard usable.
void tst_CalibrationColour::runStopsWhenNoPicturesCome_data()
{
    QTest::addColumn<bool>("regionSearch");
    QTest::addColumn<int>("page"); // where the wizard is left
    QTest::newRow("colour run") << false << int(CameraMainWidget::PageColour);
    QTest::newRow("region search") << true << int(CameraMainWidget::PageSmartPhone);
}

void tst_CalibrationColour::runStopsWhenNoPicturesCome()
{
    QFETCH(bool, regionSearch);
    QFETCH(int, page);
    const QStringList ips{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    auto p = measuringPanel(ips);
    p->run().colour().setIntervals(1000, 1000); // the ticks are run by the test
    p->run().colour().setPictureWaitMs(4000);
    p->takeCameraPicture(picture({}));
    if (regionSearch) {
        p->run().colour().startRegionSearch();
        p->run().colour().regionQuads().clear();
    } else {
        child<QPushButton>(p.get(), "pushButton_auto")->click();
    }
    const auto tick = [&] {
        if (regionSearch)
            p->run().colour().detectRegion();
        else
            p->run().colour().correctionTick();
    };
    // Three seconds of ticks: still waiting, no message.
    for (int i = 0; i < 3; ++i)
        tick();
    QVERIFY(!QApplication::activeModalWidget());
    QString shown;
    whenModal([&shown](QWidget *m) {
        for (QLabel *label : m->findChildren<QLabel *>())
            shown += label->text();
        static_cast<QDialog *>(m)->accept();
    });
    tick();
    QTRY_VERIFY2(shown.contains(QStringLiteral("No pictures arrive from the camera.")), qPrintable(shown));
    QVERIFY(!p->run().colour().colourTimer() || !p->run().colour().colourTimer()->isActive());
    QVERIFY(!p->run().colour().regionTimer() || !p->run().colour().regionTimer()->isActive());
    QCOMPARE(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(), page);
    if (regionSearch)
        QVERIFY(child<QPushButton>(p.get(), "pushButton_Next")->isEnabled());
    else
        QVERIFY(child<QPushButton>(p.get(), "pushButton_auto")->isEnabled());
}

// The stored results of three projectors go out step by step: each step to
// every projector, the next when all have answered; the simulator then holds
// every value.
void tst_CalibrationColour::applyRunSendsTheStoredResults()
{
    QVERIFY(startSim(3));
    const QStringList ips = mSim.addresses;
    auto p = panel(ips);
    p->run().setup().calibrationStarted = false;
    for (int k = 0; k < 3; ++k) {
        QStringList values;
        for (int i = 0; i < 24; ++i)
            values << QString::number(i < 3 ? 90 + k : i == 21 ? 60 + k : 40 + k + i);
        p->run().colour().colorResults() << values;
    }
    p->run().colour().startApply();
    // The end: the wizard usable again.
    QTRY_COMPARE_WITH_TIMEOUT(p->cameraCommands()->functionIndex(), int(CameraCommands::FinishPlay), 30000);
    QCOMPARE(p->run().colour().sendIndex(), 72);
    for (int k = 0; k < 3; ++k) {
        const QStringList lines = linesTo(ips.at(k));
        QCOMPARE(lines.size(), 24);
        QCOMPARE(lines.first(), QStringLiteral("op bas.Shutter = 0"));
        QCOMPARE(lines.at(1), QStringLiteral("op pic.HSGWhiteRedGain = %1").arg(90 + k));
        QCOMPARE(lines.at(22), QStringLiteral("op ins.LightPower = 3"));
        QCOMPARE(lines.last(), QStringLiteral("op custom.light = %1").arg(60 + k));
        QCOMPARE(held(ips.at(k), QStringLiteral("pic.HSGYellowGain")), QString::number(40 + k + 20));
        QCOMPARE(held(ips.at(k), QStringLiteral("pic.HSGRedHue")), QString::number(40 + k + 3));
    }
    // Step by step: nobody gets step n + 1 before everybody answered step n.
    int firstSecond = INT_MAX, lastFirst = 0;
    const QStringList all = mSim.lines();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).contains(QStringLiteral("pic.HSGWhiteRedGain = ")) && all.at(i).startsWith(QStringLiteral("rx ")))
            firstSecond = qMin(firstSecond, i);
        if (all.at(i).contains(QStringLiteral("\"op bas.Shutter = 0")))
            lastFirst = i;
    }
    QVERIFY(lastFirst < firstSecond);
}

// A projector that refuses or lacks a step is skipped for it, "NA" and
// silence are tried again a few times; the run always ends, and the
// projectors that did not take a setting are named.
void tst_CalibrationColour::applyRunFailures_data()
{
    QTest::addColumn<QStringList>("simArgs");
    QTest::addColumn<QString>("missing"); // function without a key on the second projector
    QTest::addColumn<int>("sentToSecond"); // lines of red saturation the second projector got
    QTest::addColumn<bool>("named");
    QTest::newRow("missing key") << QStringList() << "HSG Red Saturation" << 0 << false;
    QTest::newRow("Unknown Command") << QStringList{"--calib-fault", "pic.HSGRedSaturation=unknown"} << "" << 1 << true;
    QTest::newRow("nack") << QStringList{"--calib-fault", "pic.HSGRedSaturation=nack"} << "" << 1 << true;
    QTest::newRow("NA") << QStringList{"--calib-fault", "pic.HSGRedSaturation=na"} << "" << 4 << true;
    // A connection repeats its line once before it gives up.
    QTest::newRow("silence") << QStringList{"--silent-key", "pic.HSGRedSaturation"} << "" << 8 << true;
}

void tst_CalibrationColour::applyRunFailures()
{
    QFETCH(QStringList, simArgs);
    QFETCH(QString, missing);
    QFETCH(int, sentToSecond);
    QFETCH(bool, named);
    // The fault is the second projector's alone: it runs in a simulator of
    // its own.
    QVERIFY(startSim(1));
    SimProcess faulty;
    QVERIFY(faulty.start(1,
                         QStringList{QStringLiteral("--model"), model(), QStringLiteral("--plugin-dir"),
                                     QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), QStringLiteral("--no-tftp"),
                                     QStringLiteral("--state"), QStringLiteral("2")}
                             + simArgs,
                         mSim.port));
    const QStringList ips{mSim.addresses.first(), faulty.addresses.first()};
    if (!missing.isEmpty())
        mHost.missing << ips.at(1) + QLatin1Char('|') + missing;
    auto p = panel(ips);
    for (int k = 0; k < 2; ++k) {
        QStringList values;
        for (int i = 0; i < 24; ++i)
            values << QString::number(30 + i);
        p->run().colour().colorResults() << values;
    }
    QString text;
    if (named)
        takeBoxText(&text);
    p->run().colour().startApply();
    QTRY_COMPARE_WITH_TIMEOUT(p->cameraCommands()->functionIndex(), int(CameraCommands::FinishPlay), 40000);
    if (named)
        QTRY_COMPARE_WITH_TIMEOUT(text,
                                  QStringLiteral("#S00004 - These projectors did not take every colour setting:\n")
                                      + ips.at(1),
                                  10000);
    QVERIFY(mHost.console.lines.filter(QStringLiteral("#S00004")).size() == (named ? 1 : 0));
    // The step after the failed one still reached both, with its own value.
    int redSaturation = 0;
    for (const QByteArray &line : faulty.received(ips.at(1)))
        redSaturation += line.contains("pic.HSGRedSaturation") ? 1 : 0;
    QCOMPARE(redSaturation, sentToSecond);
    QCOMPARE(held(ips.at(0), QStringLiteral("pic.HSGRedGain")), QStringLiteral("35"));
    QVERIFY(faulty.lines().contains(QStringLiteral("set %1:%2 pic.HSGRedGain = 35").arg(ips.at(1)).arg(mSim.port)));
    for (const SimProcess *s : {&mSim, &faulty}) {
        const QString ip = s == &mSim ? ips.at(0) : ips.at(1);
        QCOMPARE(const_cast<SimProcess *>(s)->received(ip).last().trimmed(), QByteArray("op custom.light = 51"));
    }
}

// The colour reset of family 1 sets every value to its neutral mid and
// prepares the colour page; family 2 has the projector reset itself.
void tst_CalibrationColour::resetRunFamilies_data()
{
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<int>("family");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<QList<int>>>("start"); // the table entry each projector starts with
    QStringList one{"op bas.Shutter = 0", "op pic.HSGWhiteRedGain = 100", "op pic.HSGWhiteBlueGain = 100",
                    "op pic.HSGWhiteGreenGain = 100"};
    for (const char *colour : {"Red", "Green", "Blue", "Cyan", "Magenta", "Yellow"})
        for (const char *part : {"Hue", "Saturation", "Gain"})
            one << QStringLiteral("op pic.HSG%1%2 = 50").arg(QLatin1String(colour), QLatin1String(part));
    // This model lists no native colour temperature: that step is skipped.
    one << "op ins.LightPower = 3" << "op ins.CustomPowerLevel = 100";
    // Every setting of this model at the middle of its own range: white
    // gains 0..200, hue, saturation and gain 0..100.
    QList<QList<int>> mids{{100, 100, 100}};
    for (int c = 0; c < 6; ++c)
        mids << QList<int>{50, 50, 50};
    mids << QList<int>{100, 100, 100};
    QTest::newRow("family 1") << model() << 1 << one << mids;
    QTest::newRow("family 2") << model() << 2
                              << QStringList{"op bas.Shutter = 0", "op hsg.reset", "op ins.LightPower = 3",
                                             "op ins.CustomPowerLevel = 100"}
                              << mids;
    // Hue and saturation -99..99, gains 0..200: each to its own middle,
    // never the hue's middle for all three.
    QStringList wide{"op shutter = 0", "op hsg.white.redgain = 100", "op hsg.white.bluegain = 100",
                     "op hsg.white.greengain = 100"};
    QList<QList<int>> wideMids{{100, 100, 100}};
    for (const char *colour : {"red", "green", "blue", "cyan", "magenta", "yellow"}) {
        wide << QStringLiteral("op hsg.%1.hue = 0").arg(QLatin1String(colour))
             << QStringLiteral("op hsg.%1.saturation = 0").arg(QLatin1String(colour))
             << QStringLiteral("op hsg.%1.gain = 100").arg(QLatin1String(colour));
        wideMids << QList<int>{0, 0, 100};
    }
    wide << "op colortemperature = 4" << "op light.power = 3" << "op custom.powerlevel = 100";
    wideMids << QList<int>{100, 100, 100};
    QTest::newRow("family 1, QT-4K750") << QStringLiteral("QT-4K750") << 1 << wide << wideMids;
}

void tst_CalibrationColour::resetRunFamilies()
{
    QFETCH(QString, modelName);
    QFETCH(int, family);
    QFETCH(QStringList, expected);
    QFETCH(QList<QList<int>>, start);
    mHost.useModel(modelName);
    QVERIFY(startSim(2));
    const QStringList ips = mSim.addresses;
    auto p = panel(ips);
    p->run().setup().modelType = family;
    p->run().setup().calibrationStarted = true;
    p->run().setup().displayGeometry = {{0, 0, 0, 1920, 1200}, {1, 1920, 0, 1920, 1200}};
    // Twice: the table holds one entry per projector of the last run.
    for (int run = 0; run < 2; ++run) {
        p->cameraCommands()->setFunctionIndex(CameraCommands::ResetColor);
        child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageEnvironment);
        p->run().colour().beginReset();
        for (const QString &ip : ips)
            p->cameraCommands()->sendShutter(ip, 0);
        QTRY_COMPARE_WITH_TIMEOUT(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(),
                                  int(CameraMainWidget::PageControl), 30000);
    }
    for (const QString &ip : ips)
        QCOMPARE(linesTo(ip), expected + expected);
    QCOMPARE(p->cameraCommands()->functionIndex(), int(CameraCommands::FinishPlay));
    QCOMPARE(p->run().colour().hsgValues().size(), 2);
    QCOMPARE(p->run().colour().hsgValues().first(), start);
    QCOMPARE(p->run().colour().hsgValues().last(), start);
    QCOMPARE(child<QSpinBox>(p.get(), "spinboxHSG_TargetA")->maximum(), 200);
    QCOMPARE(child<QSpinBox>(p.get(), "spinboxHSG_TargetA")->value(), 100);
    QCOMPARE(child<QSpinBox>(p.get(), "spinBox_LightPower")->minimum(), modelName == model() ? 20 : 30);
    QCOMPARE(child<QSlider>(p.get(), "Slider_LightPower")->value(), 100);
    QCOMPARE(!child<QWidget>(p.get(), "frame_ColorTemperature")->isHidden(), family == 1);
    auto *temperatures = child<QComboBox>(p.get(), "comboBox_TargetColorModel");
    QCOMPARE(temperatures->itemText(0), modelName == model() ? QStringLiteral("5400K") : QStringLiteral("Warm"));
    QCOMPARE(Access::patternWindows(*p).size(), 2);
    QVERIFY(mHost.console.lines.filter(QStringLiteral("#S00004")).isEmpty());
    // Red chosen on the colour page: each control in its own setting's
    // range, showing its value.
    p->run().setup().targetIP = ips.at(0);
    p->run().setup().targetIndex = 0;
    child<QComboBox>(p.get(), "comboBox_TestPattern")->setCurrentIndex(1);
    auto *hue = child<QSpinBox>(p.get(), "spinboxHSG_TargetA");
    auto *gain = child<QSpinBox>(p.get(), "spinboxHSG_TargetC");
    const bool wide = modelName != model();
    QCOMPARE(hue->minimum(), wide ? -99 : 0);
    QCOMPARE(hue->maximum(), wide ? 99 : 100);
    QCOMPARE(gain->maximum(), wide ? 200 : 100);
    QCOMPARE(hue->value(), start[1][0]);
    QCOMPARE(gain->value(), start[1][2]);
}

// Next on the colour page writes each projector's 24 values and stores the
// colour items in the project.
void tst_CalibrationColour::nextOnTheColourPageStoresTheResults()
{
    const QStringList ips{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    auto p = panel(ips);
    p->run().colour().hsgValues().clear();
    for (int k = 0; k < 2; ++k) {
        ColourMeasurement::HsgTable::value_type entry;
        for (int c = 0; c < 8; ++c)
            entry << QList<int>{c * 10 + k, c * 10 + 1, c * 10 + 2};
        p->run().colour().hsgValues() << entry;
    }
    // Blending files of both projectors: their white levels are sent again
    // (a line end after the last width is not part of it).
    QDir().mkpath(mData.filePath(QStringLiteral("RoruzUviruv/wall")));
    for (const QString &ip : ips) {
        QFile f(mData.filePath(QStringLiteral("RoruzUviruv/wall/ScreenAlignment_Blending_") + QString(ip).remove('.')
                               + QStringLiteral(".txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("11,22,33,44\r\n");
    }
    p->run().setup().stepDelayMs = 0;
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageColour);
    Access::next(*p);
    QFile result(mData.filePath(QStringLiteral("RoruzUviruv/wall/Color127003.txt")));
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(result.readAll(), QByteArray("1,1,2,11,11,12,21,21,22,31,31,32,41,41,42,51,51,52,61,61,62,71,71,72"));
    QCOMPARE(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(),
             int(CameraMainWidget::PageEnvironment));
    QTRY_COMPARE_WITH_TIMEOUT(mHost.sent.filter(QStringLiteral("127.0.0.3 ")).size(), 4, 10000);
    QCOMPARE(mHost.sent.filter(QStringLiteral("127.0.0.3 ")).last(), QStringLiteral("127.0.0.3 op edg.EdgeBlendWhiteLevelBottom = 44"));
}

QTEST_MAIN(tst_CalibrationColour)
#include "tst_calibrationcolour.moc"
