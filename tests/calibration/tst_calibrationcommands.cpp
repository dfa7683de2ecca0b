// The calibration panel's projector commands against the projector
// simulator: the checks before a run with their refusals, the Default
// button's reset of the group's warps, the reply stages with failures, the
// lens page, the wizard's Back and Cancel, and the finish of a Screen
// Alignment run with its display layout.

#include <QtTest>

#include "../support/CalibrationTestHost.h"
#include "../support/Settle.h"
#include "FakeLayoutTool.h"
#include "calibration/CameraMainWidget.h"
#include "camera/CameraCommands.h"
#include "catalogue/cataloguecsv.h"
#include "theme/Theme.h"
#include "widgets/CMsgBox.h"

#include "../support/SimProcess.h"
#include "../support/CameraMainWidgetTestAccess.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

using Access = CameraMainWidgetTestAccess;

namespace {

// The simulator's host with the command table of its model and panels of
// other sizes.
class CommandsHost : public SimCalibrationHost
{
public:
    CommandsHost() { catalogueModel = QStringLiteral("QT-4K750"); }
    QSize activeResolution(const QString &ip) const override { return sizes.value(ip, QSize(1920, 1200)); }

    QHash<QString, QSize> sizes;
};

} // namespace

class tst_CalibrationCommands : public QObject
{
    Q_OBJECT

    QStringList linesTo(const QString &ip)
    {
        QStringList lines;
        for (const QByteArray &b : mSim.received(ip))
            lines << QString::fromLatin1(b).trimmed();
        return lines;
    }

    bool startSim(int count, const QStringList &extra = {})
    {
        return mSim.start(count,
                          QStringList{QStringLiteral("--model"), QStringLiteral("QT-4K750"), QStringLiteral("--plugin-dir"),
                                      QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), QStringLiteral("--no-tftp")}
                              + extra,
                          SimProcess::randomPort());
    }

    // A panel on the simulated group (first entry done, layout of `count`).
    std::unique_ptr<CameraMainWidget> panel()
    {
        mHost.port = mSim.port;
        mHost.root = mData.path();
        mHost.tool = QStringLiteral("/nonexistent/layout-tool");
        mHost.playModels(mSim.addresses);
        auto p = std::make_unique<CameraMainWidget>(&mHost, mHost.parts());
        p->run().transfers().setDisplayToolTimeout(5000);
        p->initRoruzUviruv();
        p->run().transfers().setRestoreDelay(100);
        p->run().setup().projectorIPs = mSim.addresses;
        p->run().setup().layoutProjectorCount = mSim.addresses.size();
        p->run().setup().layoutRows = 1;
        p->run().setup().layoutCols = mSim.addresses.size();
        p->run().setup().groupTag = QStringLiteral("2-3");
        CameraCommands::Timing t;
        t.commandTimeoutMs = 800;
        p->cameraCommands()->setTiming(t);
        return p;
    }

    SimProcess mSim;
    CommandsHost mHost;
    QTemporaryDir mData;

private slots:
    void init();
    void refusals_data();
    void refusals();
    void defaultResetsTheGroupsWarps();
    void resetGivesUpAfterSixFailures();
    void lensClickAndHold();
    void lensNeedsACalibratedTarget();
    void backPerPage();
    void backOnTheColourRoadRestoresTheBlendWidths();
    void backFromTheColourPageResetsTheWhiteGains_data();
    void backFromTheColourPageResetsTheWhiteGains();
    void cancelPerRoad();
    void finishSendsWhiteLevelsAndStoresTheLayout();
    void everyModelTakesTheWidestBlend_data();
    void everyModelTakesTheWidestBlend();
    void finishRefusesAWidthTheProjectorCannotTake();
    void restoreRunChecksTheStoredLayout();
    void pictures();
};

void tst_CalibrationCommands::init()
{
    mSim.stop();
    mHost = CommandsHost();
}

// Each refusal shows its box and leaves the wizard usable.
void tst_CalibrationCommands::refusals_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("text");
    QTest::newRow("layout not filled") << 1 << "layout3" << "#S00050 - Please fill the layout.";
    QTest::newRow("one projector") << 1 << "single" << "#S00037 - Need more one projector.";
    QTest::newRow("no method") << 0 << "" << "#S00037 - Please select a method to do.";
    QTest::newRow("mixed models") << 1 << "mixed" << "#S00036 - Please use the same model of projectors.";
    QTest::newRow("joined outputs") << 1 << "mosaic" << "#S00041 - Please Reset The Mosaic First, and Refresh the HDMI ouput.";
    QTest::newRow("other family") << 3 << "other" << "#S00038 - Projectors do not support this function.";
    QTest::newRow("colour, other family") << 2 << "other" << "#S00038 - Projectors do not support this function.";
    QTest::newRow("resolutions differ") << 1 << "standby"
                                        << "#S00039 - Errors as following items.\n1. Projectors resolution are "
                                           "different.\n2. Projector power is off.";
    QTest::newRow("no warp memory") << 1 << "nowarp" << "#S00040 - %2 : Does not support Custom Warp";
}

void tst_CalibrationCommands::refusals()
{
    QFETCH(int, method);
    QFETCH(QString, setup);
    QFETCH(QString, text);
    QVERIFY(startSim(2));
    auto p = panel();
    child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(method);
    const QString second = mSim.addresses.at(1);
    if (setup == QLatin1String("layout3"))
        p->run().setup().layoutProjectorCount = 3;
    if (setup == QLatin1String("single")) {
        p->run().setup().projectorIPs = mSim.addresses.mid(0, 1);
        p->run().setup().layoutProjectorCount = 1;
    }
    if (setup == QLatin1String("mixed"))
        mHost.models.insert(second, QStringLiteral("QL-1080"));
    if (setup == QLatin1String("other"))
        mHost.model = QStringLiteral("QL-1080");
    if (setup == QLatin1String("standby"))
        mHost.sizes.insert(second, QSize(100, 100));
    if (setup == QLatin1String("nowarp"))
        mHost.noWarpMemory << second;
    mHost.playModels(mSim.addresses);
    if (setup == QLatin1String("mosaic")) {
        QTemporaryDir tools;
        mHost.tool = FakeLayoutTool::write(tools, QStringLiteral("tool.sh"), FakeLayoutTool::twoGrids());
        p->run().setup().calibrationStarted = true;
        QString got;
        takeBoxText(&got);
        p->checkBeforeCalibration();
        QTRY_COMPARE(got, text);
    } else {
        QString got;
        takeBoxText(&got);
        Access::defaultGeometry(*p);
        QTRY_COMPARE(got, QString(text).replace(QStringLiteral("%2"), second));
    }
    QVERIFY(child<QWidget>(p.get(), "frame_Steps")->isEnabled());
    QVERIFY(child<QPushButton>(p.get(), "pushButton_defaultGeometry")->isEnabled());
    QVERIFY(child<QComboBox>(p.get(), "comboBox_Method")->isEnabled());
    // Nothing reached the projectors but the edge blend of a colour reset,
    // which the refusal comes before.
    // The refusal comes before anything is sent, in the same call: a turn of
    // the event loop lets a wrongly started send reach its socket.
    QTest::qWait(0);
    QCOMPARE(linesTo(mSim.addresses.first()), QStringList());
}

// The Default button: shutters open after d + 1700 ms, then the four stages
// of the warp reset, each after every projector answered the one before;
// the wizard is usable again and stays on its first page.
void tst_CalibrationCommands::defaultResetsTheGroupsWarps()
{
    QVERIFY(startSim(2));
    auto p = panel();
    child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(1);
    child<QComboBox>(p.get(), "comboBox_Subfunction")->setCurrentIndex(0);
    QElapsedTimer clock;
    clock.start();
    Access::defaultGeometry(*p);
    QCOMPARE(p->run().setup().stepDelayMs, 0); // the supported family's fragment
    QVERIFY(!child<QPushButton>(p.get(), "pushButton_defaultGeometry")->isEnabled());
    const QStringList expected{"op edgeblend = 0",       "op shutter = 0",       "op warp.cust = 0",
                               "op active.warp = 6", "op warp.grid = 0", "op warp.reset"};
    for (const QString &ip : mSim.addresses)
        QTRY_COMPARE_WITH_TIMEOUT(linesTo(ip).size(), expected.size(), 20000);
    QVERIFY(clock.elapsed() >= 1700);
    for (const QString &ip : mSim.addresses) {
        QStringList got = linesTo(ip);
        QCOMPARE(got, expected);
    }
    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(p.get(), "pushButton_defaultGeometry")->isEnabled(), 10000);
    QVERIFY(child<QWidget>(p.get(), "frame_Steps")->isEnabled());
    QCOMPARE(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(), int(CameraMainWidget::PageEnvironment));
    QVERIFY(Access::patternWindows(*p).isEmpty());
    for (const QString &ip : mSim.addresses)
        QVERIFY(mSim.lines().contains(QStringLiteral("calib %1:%2 warp.reset").arg(ip).arg(mSim.port)));
}

void tst_CalibrationCommands::resetGivesUpAfterSixFailures()
{
    QVERIFY(startSim(2, {QStringLiteral("--calib-fault"), QStringLiteral("warp.grid=nack")}));
    auto p = panel();
    child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(1);
    child<QComboBox>(p.get(), "comboBox_Subfunction")->setCurrentIndex(1); // "Warp": shutters at once
    QString box;
    takeBoxText(&box);
    Access::defaultGeometry(*p);
    QTRY_VERIFY_WITH_TIMEOUT(box.startsWith(QLatin1String("#S00004 - ")), 30000);
    QVERIFY(child<QPushButton>(p.get(), "pushButton_defaultGeometry")->isEnabled());
    QVERIFY(child<QWidget>(p.get(), "frame_Steps")->isEnabled());
    // Every failed warp.grid was sent again to the projector that refused
    // it; the warp.reset stage never came.
    int grids = 0;
    for (const QString &ip : mSim.addresses) {
        const QStringList lines = linesTo(ip);
        grids += lines.count(QStringLiteral("op warp.grid = 0"));
        QVERIFY(!lines.contains(QStringLiteral("op warp.reset")));
    }
    QCOMPARE(grids, 2 + 6);
}

void tst_CalibrationCommands::lensClickAndHold()
{
    QVERIFY(startSim(1));
    auto p = panel();
    const QString ip = mSim.addresses.first();
    p->run().setup().calibIPs = mSim.addresses;
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageControl);
    p->slot_SetSelectedIP(ip);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));

    // A short click with step "1" sends the plain command once.
    QTest::mouseClick(child<QPushButton>(p.get(), "pushbuttonZoomIn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(linesTo(ip), QStringList{"op zoom.in"}, 10000);

    // A hold with step "2": the timer sends every 500 ms, Qt's own repeats
    // send nothing, the release sends once more.
    child<QComboBox>(p.get(), "comboBox_LensStep")->setCurrentIndex(1);
    // The clock starts before the press: the repeat timer starts inside it.
    QElapsedTimer held;
    held.start();
    QTest::mousePress(child<QPushButton>(p.get(), "pushbuttonUp"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(linesTo(ip).count(QStringLiteral("op lens.up.2")), 2, 10000);
    const qint64 atSecond = held.elapsed();
    QTest::mouseRelease(child<QPushButton>(p.get(), "pushbuttonUp"), Qt::LeftButton);
    QVERIFY2(atSecond >= 1000, qPrintable(QString::number(atSecond)));
    QTRY_COMPARE_WITH_TIMEOUT(linesTo(ip).count(QStringLiteral("op lens.up.2")), 3, 10000);
    // The repeats in between (Qt repeats every 100 ms) added nothing.
    QVERIFY(linesTo(ip).count(QStringLiteral("op lens.up.2")) <= 3 + int(held.elapsed() - atSecond) / 500);
    QVERIFY(!p->lensRepeat().isHeld());
    QVERIFY(!p->lensRepeat().isRepeating());
}

void tst_CalibrationCommands::lensNeedsACalibratedTarget()
{
    QVERIFY(startSim(2));
    auto p = panel();
    p->run().setup().calibIPs = mSim.addresses.mid(0, 1);
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageControl);
    p->slot_SetSelectedIP(mSim.addresses.at(1)); // not calibrated: not taken
    QTest::mouseClick(child<QPushButton>(p.get(), "pushbuttonFocusFar"), Qt::LeftButton);
    p->slot_SetSelectedIP(mSim.addresses.at(0));
    QTest::mouseClick(child<QPushButton>(p.get(), "pushbuttonFocusNear"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(linesTo(mSim.addresses.at(0)), QStringList{"op focus.near"}, 10000);
    QCOMPARE(linesTo(mSim.addresses.at(1)), QStringList());
}

void tst_CalibrationCommands::backPerPage()
{
    QVERIFY(startSim(2));
    auto p = panel();
    const QString a = mSim.addresses.at(0), b = mSim.addresses.at(1);
    p->run().setup().calibIPs = mSim.addresses;
    child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(3); // Stacking

    // Page 1: every shutter opens, 500 ms later the edge blend goes off.
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageControl);
    Access::back(*p);
    QCOMPARE(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(), int(CameraMainWidget::PageEnvironment));
    QTRY_COMPARE_WITH_TIMEOUT(linesTo(a), (QStringList{"op shutter = 0", "op edgeblend = 0"}), 10000);

    // Page 3 on the second projector: its shutter closes, the first opens.
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageGeometryFilter);
    p->run().geometry().setCurrentProjector(1);
    Access::back(*p);
    QCOMPARE(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(), int(CameraMainWidget::PageGeometryFilter));
    QCOMPARE(p->run().geometry().currentProjector(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(linesTo(b).last(), QStringLiteral("op shutter = 1"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(linesTo(a).last(), QStringLiteral("op shutter = 0"), 10000);

    // Page 3 on the first projector: back to page 1.
    Access::back(*p);
    QCOMPARE(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(), int(CameraMainWidget::PageControl));

    QTRY_COMPARE_WITH_TIMEOUT(linesTo(a).size(), 4, 10000); // every shutter opened again
    QTRY_COMPARE_WITH_TIMEOUT(linesTo(b).size(), 4, 10000);

    // Page 5: the results are dropped on the projectors.
    const int before = linesTo(a).size();
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageResult);
    Access::back(*p);
    QCOMPARE(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(), int(CameraMainWidget::PageGeometryFilter));
    QTRY_COMPARE_WITH_TIMEOUT(linesTo(a).mid(before),
                              (QStringList{"op warp.reset", "op warp.grid = 0", "op shutter = 1", "op edgeblend = 0"}),
                              10000);
    QTRY_COMPARE_WITH_TIMEOUT(linesTo(b).mid(linesTo(b).size() - 4),
                              (QStringList{"op warp.reset", "op warp.grid = 0", "op shutter = 0", "op edgeblend = 0"}),
                              10000);

    // Page 6 goes to page 2, the pattern windows white again; page 2 to page 1.
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageColour);
    Access::patternImage(*p) = QImage();
    p->run().setup().displayGeometry = {{0, 0, 0, 1920, 1200}};
    Access::back(*p);
    QCOMPARE(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(), int(CameraMainWidget::PageSmartPhone));
    QCOMPARE(Access::patternImage(*p).size(), QSize(1920, 1200));
    QCOMPARE(Access::patternImage(*p).pixelColor(960, 600), QColor(Qt::white));
    Access::back(*p);
    QCOMPARE(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(), int(CameraMainWidget::PageControl));
}

// Back from page 1 of Image Matching puts back the blend widths the group's
// last Screen Alignment left in its files, only when every projector has a
// sound one.
void tst_CalibrationCommands::backOnTheColourRoadRestoresTheBlendWidths()
{
    QVERIFY(startSim(2));
    auto p = panel();
    const QString a = mSim.addresses.at(0), b = mSim.addresses.at(1);
    p->run().setup().calibIPs = mSim.addresses;
    p->run().setup().stepDelayMs = 0;
    child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(2);
    const QString folder = mData.path() + QStringLiteral("/RoruzUviruv/2-3/");
    QVERIFY(QDir().mkpath(folder));
    auto write = [&](const QString &ip, const QByteArray &text) {
        QFile f(folder + QStringLiteral("ScreenAlignment_Blending_") + QString(ip).remove('.') + QStringLiteral(".txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    auto back = [&] {
        child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageControl);
        Access::back(*p);
        QCOMPARE(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(),
                 int(CameraMainWidget::PageEnvironment));
    };
    auto sentTo = [&](const QString &ip) {
        QStringList lines;
        for (const QString &l : qAsConst(mHost.sent))
            if (l.startsWith(ip + QLatin1Char(' ')))
                lines << l.mid(ip.size() + 1);
        return lines;
    };

    // The second projector's file lacks a width: only the shutters open.
    write(a, "0,120,0,0");
    write(b, "130,0,0");
    back();
    write(b, "130,0,0,40");
    QElapsedTimer clock;
    clock.start();
    back();
    // The last width of the run: every earlier step has run by then, also
    // any of the first Back.
    QTRY_VERIFY_WITH_TIMEOUT(sentTo(b).contains(QStringLiteral("op edgeblend.whitelevelbottom = 40")), 15000);
    QVERIFY(clock.elapsed() >= 2700);
    const QStringList toA{"op shutter = 0", "op shutter = 0", "op edgeblend.whitelevelleft = 0",
                          "op edgeblend.whitelevelright = 120", "op edgeblend.whiteleveltop = 0",
                          "op edgeblend.whitelevelbottom = 0"};
    const QStringList toB{"op shutter = 0", "op shutter = 0", "op edgeblend.whitelevelleft = 130",
                          "op edgeblend.whitelevelright = 0", "op edgeblend.whiteleveltop = 0",
                          "op edgeblend.whitelevelbottom = 40"};
    QCOMPARE(sentTo(a), toA);
    QCOMPARE(sentTo(b), toB);
    // And so they reached the projectors.
    QTRY_COMPARE_WITH_TIMEOUT(linesTo(b).size(), toB.size(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(linesTo(a).size(), toA.size(), 10000);
    QStringList gotA = linesTo(a), gotB = linesTo(b);
    gotA.sort();
    gotB.sort();
    QStringList wantA = toA, wantB = toB;
    wantA.sort();
    wantB.sort();
    QCOMPARE(gotA, wantA);
    QCOMPARE(gotB, wantB);
}

// Back from the colour page puts the white gains of the families that take
// the colour correction back to the middle of the red gain's range (0..200
// in the catalogue: 100), red, blue, then green.
void tst_CalibrationCommands::backFromTheColourPageResetsTheWhiteGains_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("sent");
    QTest::newRow("supported") << int(CalibrationRules::SupportedFamily) << true;
    QTest::newRow("older") << int(CalibrationRules::OlderFamily) << true;
    QTest::newRow("other") << int(CalibrationRules::OtherModels) << false;
}

void tst_CalibrationCommands::backFromTheColourPageResetsTheWhiteGains()
{
    QFETCH(int, family);
    QFETCH(bool, sent);
    QVERIFY(startSim(1));
    auto p = panel();
    const QString a = mSim.addresses.at(0);
    p->run().setup().calibIPs = mSim.addresses;
    p->run().setup().modelType = family;
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageColour);
    QElapsedTimer clock;
    clock.start();
    Access::back(*p);
    if (sent) {
        QTRY_COMPARE_WITH_TIMEOUT(linesTo(a).size(), 3, 10000);
        QVERIFY(clock.elapsed() >= 700);
        QCOMPARE(mHost.sent, (QStringList{a + " op hsg.white.redgain = 100", a + " op hsg.white.bluegain = 100",
                                          a + " op hsg.white.greengain = 100"}));
    } else {
        // Back from the result page ends 1400 ms later with the edge blend:
        // the gains, had they been due, would have gone before it.
        child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageResult);
        Access::back(*p);
        QTRY_VERIFY_WITH_TIMEOUT(mHost.sent.contains(a + QStringLiteral(" op edgeblend = 0")), 10000);
        QVERIFY2(mHost.sent.filter(QStringLiteral("hsg.")).isEmpty(), qPrintable(mHost.sent.join('|')));
    }
}

void tst_CalibrationCommands::cancelPerRoad()
{
    QVERIFY(startSim(1));
    auto p = panel();
    child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(2); // colour road
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageRunning);
    p->run().colour().colourTimer()->start(1000);
    Access::cancelCalibration(*p);
    QCOMPARE(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(), int(CameraMainWidget::PageColour));
    QVERIFY(!p->run().colour().colourTimer()->isActive());
    QVERIFY(!p->run().geometry().running());

    child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(1); // geometry road
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageRunning);
    p->run().geometry().setRunning(true);
    Access::cancelCalibration(*p);
    QCOMPARE(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(), int(CameraMainWidget::PageGeometryFilter));
    QVERIFY(!p->run().geometry().running());
}

// Every shipped model, at its own panel, takes the white levels of the
// widest blends the wizard offers on each side.
void tst_CalibrationCommands::everyModelTakesTheWidestBlend_data()
{
    QTest::addColumn<QString>("model");
    const QDir plugins(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"));
    const QStringList files = plugins.entryList({QStringLiteral("*.csv")});
    QVERIFY(files.size() >= 4);
    for (const QString &f : files)
        if (f != QLatin1String("default.csv"))
            QTest::newRow(qPrintable(f)) << QFileInfo(f).completeBaseName();
}

void tst_CalibrationCommands::everyModelTakesTheWidestBlend()
{
    QFETCH(QString, model);
    Catalogue::CsvRows rows;
    QVERIFY(Catalogue::readCatalogueFile(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ/") + model + QStringLiteral(".csv"),
                                         &rows));
    QSize native;
    for (const QStringList &row : rows) {
        if (row.value(1) == QLatin1String("Native Resolution Width"))
            native.setWidth(row.value(3).toInt());
        if (row.value(1) == QLatin1String("Native Resolution Height"))
            native.setHeight(row.value(3).toInt());
    }
    QVERIFY(native.isValid());
    mHost.catalogueModel = model;
    const QString ip = QStringLiteral("127.0.0.2");
    mHost.sizes.insert(ip, native);
    auto widget = panel();
    mHost.playModels({ip});
    widget->run().setup().calibIPs = QStringList{ip};
    const QString across = QString::number(child<QSpinBox>(widget.get(), "spinBox_BlendingH")->maximum());
    const QString down = QString::number(child<QSpinBox>(widget.get(), "spinBox_BlendingV")->maximum());
    QCOMPARE(widget->run().unsendableWhiteLevel(QList<QStringList>{{across, across, down, down, ip}}), QString());
    for (int side = 0; side < 4; ++side) {
        QString why;
        const QString line = widget->run().whiteLevelLine(CalibrationRun::Side(side), ip, side < 2 ? across : down, &why);
        QVERIFY2(line.startsWith(QLatin1String("op ")), qPrintable(why));
    }
}

// A blend width beyond what a projector's catalogue takes stops the finish
// with a box before anything is written or sent; so does an Apply of stored
// widths.
void tst_CalibrationCommands::finishRefusesAWidthTheProjectorCannotTake()
{
    QVERIFY(startSim(2));
    mHost.catalogueModel = QStringLiteral("QW-5300");
    auto p = panel();
    const QString a = mSim.addresses.at(0), b = mSim.addresses.at(1);
    child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(1);
    p->run().setup().calibIPs = mSim.addresses;
    p->run().blendingAreas() = {{"0", "700", "0", "0", a}, {"700", "0", "0", "0", b}};
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageResult);
    // The run folder as it was: no file written or removed.
    auto files = [&p] {
        QStringList list;
        for (const QFileInfo &f : QDir(p->run().runFolder()).entryInfoList(QDir::Files))
            list << f.fileName() + QLatin1Char(' ') + QString::number(f.lastModified().toMSecsSinceEpoch());
        return list;
    };
    const QStringList before = files();
    QString got;
    takeBoxText(&got);
    Access::next(*p);
    QTRY_VERIFY2(got.startsWith(QStringLiteral("#S00046 - ") + a) && got.contains(QLatin1String("0 to 672"))
                 && got.contains(QLatin1String("700")),
             qPrintable(got));
    QCOMPARE(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(),
             int(CameraMainWidget::PageResult));
    QVERIFY(child<QWidget>(p.get(), "frame_Steps")->isEnabled());
    // The refusal comes before the upload is armed: nothing is left to go
    // out later, and what is due at once has gone by now.
    QVERIFY(!p->run().transfers().writeAfterPlay());
    QCoreApplication::processEvents();
    QVERIFY2(mHost.sent.isEmpty(), qPrintable(mHost.sent.join(QLatin1Char('|'))));
    QCOMPARE(files(), before);

    got.clear();
    takeBoxText(&got);
    p->run().transfers().startFinishSequence();
    QTRY_VERIFY2(got.startsWith(QStringLiteral("#S00046 - ")), qPrintable(got));
    QCOMPARE(p->cameraCommands()->functionIndex(), int(CameraCommands::NoFunction));
    QCoreApplication::processEvents();
    QVERIFY(mHost.sent.isEmpty());
    QVERIFY(linesTo(a).isEmpty() && linesTo(b).isEmpty());
}

void tst_CalibrationCommands::finishSendsWhiteLevelsAndStoresTheLayout()
{
    QVERIFY(startSim(2));
    auto p = panel();
    const QString a = mSim.addresses.at(0), b = mSim.addresses.at(1);
    child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(1);
    p->run().setup().calibIPs = mSim.addresses;
    p->run().blendingAreas() = {{"0", "120", "0", "0", a}, {"130", "0", "0", "0", b}};
    p->run().setup().displayGeometry = {{0, 0, 0, 1920, 1200}, {1, 1920, 0, 1920, 1200}};
    p->run().geometry().projectorWindowIndex() = {1, 0};
    child<QSpinBox>(p.get(), "spinBox_BlendingH")->setValue(384);
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageResult);
    p->run().setup().stepDelayMs = 0;
    // The wizard's start: the route, the count, the shutters.
    p->cameraCommands()->setFunctionIndex(CameraCommands::FinishCalibration);
    p->run().transfers().finishStages().start(2);
    for (const QString &ip : mSim.addresses)
        p->cameraCommands()->sendShutter(ip, 0);

    QTRY_COMPARE_WITH_TIMEOUT(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(),
                              int(CameraMainWidget::PageEnvironment), 30000);
    QCOMPARE(linesTo(a), (QStringList{"op shutter = 0", "op edgeblend.whitelevelleft = 0",
                                      "op edgeblend.whitelevelright = 120", "op edgeblend.whiteleveltop = 0",
                                      "op edgeblend.whitelevelbottom = 0"}));
    QCOMPARE(linesTo(b).value(1), QStringLiteral("op edgeblend.whitelevelleft = 130"));
    QCOMPARE(p->cameraCommands()->functionIndex(), int(CameraCommands::NoFunction));
    QVERIFY(child<QWidget>(p.get(), "frame_Steps")->isEnabled());
    // The layout of the projectors, in layout order with the outputs that
    // feed them, is kept in the group's command file.
    QFile file(mData.filePath(QStringLiteral("RoruzUviruv/2-3/2-3.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("/nonexistent/layout-tool set rows=1 cols=2 out=0,1 out=0,0 res=1920,1200 overlap=384,0"));
}

void tst_CalibrationCommands::restoreRunChecksTheStoredLayout()
{
    QVERIFY(startSim(2));
    QTemporaryDir tools;
    const QString record = tools.filePath(QStringLiteral("args.txt"));
    // A tool with one joined-free grid that records every call's arguments.
    const QString tool = tools.filePath(QStringLiteral("tool.sh"));
    {
        QFile f(tool);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho \"$@\" >> '" + record.toUtf8()
                + "'\ncase \"$1\" in\n  listconfigcmd) printf '%s' 'configureMosaic.exe set rows=1 cols=1 width=1,920 "
                  "height=1,200 rate=60 out=0,0 nextgrid rows=1 cols=1 width=1,920 height=1,200 rate=60 out=0,1 ' ;;\n"
                  "  query) printf '%s' 'grid position x=\"0\" y=\"0\" /> grid position x=\"1920\" y=\"0\" />' ;;\n"
                  "esac\nexit 0\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    auto p = panel();
    mHost.tool = tool;
    child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(1);
    p->refreshDisplayList();
    QVERIFY(p->run().setup().mosaicAvailable);
    QCOMPARE(p->run().setup().mosaicGridSize, 1);
    const QString dir = mData.filePath(QStringLiteral("RoruzUviruv/2-3"));
    QVERIFY(QDir().mkpath(dir));
    const QString line = tool + QStringLiteral(" set rows=1 cols=2 out=0,0 out=0,1 res=1920,1200 overlap=384,0");

    for (const QString &stored : {line + QStringLiteral(" ; touch /tmp/x"), line}) {
        QFile f(dir + QStringLiteral("/2-3.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(stored.toUtf8());
        f.close();
        QFile::remove(record);
        bool answered = false;
        whenModal([&answered](QWidget *m) {
            static_cast<QDialog *>(m)->accept();
            answered = true;
        });
        p->run().transfers().finishRestoreRun();
        QTRY_VERIFY(answered);
        QFile r(record);
        QVERIFY(r.open(QIODevice::ReadOnly));
        const QStringList calls = QString::fromUtf8(r.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QString layout = QStringLiteral("set rows=1 cols=2 out=0,0 out=0,1 res=1920,1200 overlap=384,0");
        // The tampered line is never run; the layout line is, as arguments.
        QCOMPARE(calls.contains(layout), stored == line);
        QVERIFY(!calls.join(QLatin1Char(' ')).contains(QLatin1String("touch")));
    }
}

// Pictures of the lens page, a refusal box and the warp transfer dialog in
// the three themes, for a look by eye, when BEAMDESK_SCREENSHOT_DIR names a
// folder.
void tst_CalibrationCommands::pictures()
{
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    if (shots.isEmpty())
        QSKIP("no picture folder");
    QVERIFY(startSim(2));
    auto p = panel();
    p->resize(1500, 1000);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));
    for (int theme = 0; theme < 3; ++theme) {
        qApp->setStyleSheet(Theme::readStyleSheet(theme));
        p->slotChangeTheme(theme);
        child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(1);
        child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageControl);
        p->updateStepUi();
        p->run().checkSameModel(); // the supported family: the lens frame is usable
        settleLayout();
        QVERIFY(p->grab().save(QStringLiteral("%1/calibcommands-lens-theme%2.png").arg(shots).arg(theme)));

        child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageEnvironment);
        p->updateStepUi();
        mHost.models.insert(mSim.addresses.at(1), QStringLiteral("QL-1080"));
        mHost.playModels(mSim.addresses);
        // The refusal box opens without a wait of its own: the click returns
        // before it shows.
        bool saved = false;
        bool answered = false;
        whenModal([&](QWidget *m) {
            settleLayout();
            saved = m->grab().save(QStringLiteral("%1/calibcommands-refusal-theme%2.png").arg(shots).arg(theme));
            static_cast<QDialog *>(m)->accept();
            answered = true;
        });
        Access::defaultGeometry(*p);
        QTRY_VERIFY_WITH_TIMEOUT(answered, 30000);
        QVERIFY(saved);
        mHost.models.clear();
        mHost.playModels(mSim.addresses);

        QProgressDialog *transfer = p->cameraCommands()->transferDialog();
        transfer->setValue(40);
        transfer->show();
        QVERIFY(QTest::qWaitForWindowExposed(transfer));
        settleLayout();
        QVERIFY(transfer->grab().save(QStringLiteral("%1/calibcommands-transfer-theme%2.png").arg(shots).arg(theme)));
        transfer->hide();
    }
    qApp->setStyleSheet(QString());
}

QTEST_MAIN(tst_CalibrationCommands)
#include "tst_calibrationcommands.moc"
