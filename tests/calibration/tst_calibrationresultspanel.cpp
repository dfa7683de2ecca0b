// The calibration panel's results against the projector simulator: the
// upload runs (play and write, retries, giving up, the end of a run on each
// page), the file service address of other warp chips, Apply with stored
// results, Export, the files written when the result page is left, the
// pictures on the pattern windows and the hand corrections with buttons,
// keys and mouse.

#include <QtTest>

#include "../support/CalibrationTestHost.h"
#include "../support/Settle.h"
#include "calibration/CalibrationResults.h"
#include "calibration/CalibrationWarp.h"
#include "calibration/ResultDrawing.h"
#include "calibration/CameraMainWidget.h"
#include "camera/CameraCommands.h"
#include "common/globals.h"
#include "detection/AreaMapping.h"
#include "project/Project.h"
#include "theme/Theme.h"
#include "widgets/CMsgBox.h"

#include "../support/SimProcess.h"
#include "../support/CameraMainWidgetTestAccess.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <opencv2/imgproc.hpp>

using Access = CameraMainWidgetTestAccess;

namespace {

// The warp text of a projector: a calibration result of a flat grid.
QByteArray writeResult(const QString &base, int dctType)
{
    CalibrationWarp warp;
    const std::vector<QPair<float, float>> offsets(81, qMakePair(0.01f, -0.02f));
    if (!warp.computeWarpTables(9, 9, offsets, Detection::referenceNodes(9, 1920, 1200))
        || !warp.generateWarpFile(base, dctType, 0))
        return QByteArray();
    QFile f(base + QStringLiteral(".txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keeps the text of the next message box of the calibration ("#S..."),
// which it then closes; other modal windows (a transfer's progress) are
// left alone. It watches while it lives, at most `limitMs`.
class BoxWatch
{
public:
    explicit BoxWatch(int limitMs = 15000)
    {
        mClock.start();
        QObject::connect(&mTimer, &QTimer::timeout, [this, limitMs] {
            QWidget *m = QApplication::activeModalWidget();
            if (m && m->isVisible()) {
                for (QLabel *label : m->findChildren<QLabel *>()) {
                    if (!label->text().startsWith(QLatin1String("#S")))
                        continue;
                    text = label->text();
                    mTimer.stop();
                    static_cast<QDialog *>(m)->accept();
                    return;
                }
            }
            if (mClock.elapsed() > limitMs)
                mTimer.stop();
        });
        mTimer.start(30);
    }
    QString text;

private:
    QTimer mTimer;
    QElapsedTimer mClock;
};

} // namespace

class tst_CalibrationResultsPanel : public QObject
{
    Q_OBJECT

    QStringList linesTo(const QString &ip)
    {
        QStringList lines;
        for (const QByteArray &b : mSim.received(ip))
            lines << QString::fromLatin1(b).trimmed();
        return lines;
    }
    int count(const QString &ip, const QString &line) { return int(linesTo(ip).count(line)); }
    bool printed(const QString &text)
    {
        for (const QString &l : mSim.lines())
            if (l.contains(text))
                return true;
        return false;
    }

    bool startSim(int count, const QStringList &extra = {})
    {
        mTftpPort = SimProcess::randomPort();
        return mSim.start(count,
                          QStringList{QStringLiteral("--model"), mHost.catalogueModel, QStringLiteral("--plugin-dir"),
                                      QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), QStringLiteral("--tftp-port"),
                                      QString::number(mTftpPort), QStringLiteral("--tftp-dir"), mTftp.path()}
                              + extra,
                          SimProcess::randomPort());
    }

    // A panel on the simulated group with its results in the group folder.
    std::unique_ptr<CameraMainWidget> panel(const QStringList &ips, int method = 3)
    {
        mHost.port = mSim.port;
        mHost.root = mData.path();
        mHost.playModels(ips);
        auto p = std::make_unique<CameraMainWidget>(&mHost, mHost.parts());
        p->run().transfers().setDisplayToolTimeout(5000);
        p->initRoruzUviruv();
        p->run().transfers().setRestoreDelay(100);
        p->run().setup().projectorIPs = ips;
        p->run().setup().calibIPs = ips;
        p->run().setup().layoutProjectorCount = ips.size();
        p->run().setup().layoutRows = 1;
        p->run().setup().layoutCols = ips.size();
        p->run().setup().groupTag = QStringLiteral("group");
        p->run().setup().stepDelayMs = 0;
        child<QComboBox>(p.get(), "comboBox_Method")->setCurrentIndex(method);
        CameraCommands::Timing t;
        t.commandTimeoutMs = 2000;
        p->cameraCommands()->setTiming(t);
        p->cameraCommands()->setTftpPort(mTftpPort);
        QDir().mkpath(groupFolder());
        return p;
    }
    QString groupFolder() const { return mData.path() + QStringLiteral("/RoruzUviruv/group"); }
    QString resultBase(CameraMainWidget *p, const QString &ip) const
    {
        return groupFolder() + QLatin1Char('/') + p->run().setup().methodName + CalibrationResults::addressWithoutDots(ip);
    }
    // The bytes the simulator filed for a projector under the name of its
    // result file.
    QByteArray filed(CameraMainWidget *p, const QString &ip)
    {
        QFile f(mTftp.path() + QLatin1Char('/') + ip + QLatin1Char('/')
                + QFileInfo(resultBase(p, ip)).fileName() + QStringLiteral(".txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void softResult(CameraMainWidget *p, struct SoftResult *r, int method);

    // Two projectors that refuse every transfer, their results on the
    // result page, and a play run that gave up with the network box;
    // `plays` the run's play results. Null when it did not come to that.
    std::unique_ptr<CameraMainWidget> runThatGaveUp(int *plays)
    {
        if (!startSim(2, {QStringLiteral("--tftp-fault"), QStringLiteral("error")}))
            return nullptr;
        auto p = panel(mSim.addresses, 3);
        for (const QString &ip : mSim.addresses)
            if (writeResult(resultBase(p.get(), ip), 4).isEmpty())
                return nullptr;
        child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageResult);
        BoxWatch box(90000);
        QSignalSpy played(p->cameraCommands(), &CameraCommands::sigFinishPlay);
        p->run().transfers().startResultUpload();
        if (!QTest::qWaitFor([&box] { return box.text.startsWith(QLatin1String("#S00004 - ")); }, 90000))
            return nullptr;
        *plays = played.size();
        return p;
    }

    SimProcess mSim;
    SimCalibrationHost mHost;
    QTemporaryDir mData;
    QTemporaryDir mTftp;
    quint16 mTftpPort = 0;

private slots:
    void init();
    void calibrationRunEndsOnTheResultPage();
    void resultPageSendsWhiteLevelsInTurn();
    void resultPageWritesAfterPlay_data();
    void resultPageWritesAfterPlay();
    void playGivesUpAfterSixRetries();
    void eachRunCountsItsOwnFailures();
    void newBlendingAreaReachesTheProjectors();
    void otherChipsTakeFilesOnTheNextAddress();
    void broadcastAddressIsRefused();
    void applyStartsOnlyWithWholeResults_data();
    void applyStartsOnlyWithWholeResults();
    void colourApplySendsTheStoredValues();
    void blendingApplySendsTheWhiteLevels();
    void stackingApplyHoldsThePage();
    void exportCopiesOrSaysWhichFailed();
    void leavingTheResultPageRecordsTheResult();
    void previewOnEachProjectorsWindow();
    void nodeModeMovesOneNode();
    void cornerMoveOutOfReachIsUndone();
    void mouseAndKeysOnTheCameraView();
    void pictures();
};

void tst_CalibrationResultsPanel::init()
{
    mSim.stop();
    mHost = SimCalibrationHost();
}

// The run a calibration starts (page 4) plays every projector's file, then
// shows the result page with the edge blend as the check box says.
void tst_CalibrationResultsPanel::calibrationRunEndsOnTheResultPage()
{
    QVERIFY(startSim(2));
    auto p = panel(mSim.addresses, 3);
    QByteArray sent[2];
    for (int i = 0; i < 2; ++i)
        QVERIFY(!(sent[i] = writeResult(resultBase(p.get(), mSim.addresses.at(i)), 4)).isEmpty());
    auto *pages = child<QStackedWidget>(p.get(), "stackedWidget_Calibration");
    pages->setCurrentIndex(CameraMainWidget::PageRunning);
    child<QCheckBox>(p.get(), "checkBox_ShowBlendingArea")->setChecked(true);
    QSignalSpy plays(p->cameraCommands(), &CameraCommands::sigFinishPlay);
    p->run().transfers().sendTilingResult();
    QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), int(CameraMainWidget::PageResult), 30000);
    QCOMPARE(plays.size(), 2);
    QVERIFY(p->fineTune().ready);
    QVERIFY(child<QWidget>(p.get(), "frame_Steps")->isEnabled());
    QVERIFY(child<QWidget>(p.get(), "frame_CalibrationResultControl")->isEnabled());
    for (int i = 0; i < 2; ++i) {
        const QString ip = mSim.addresses.at(i);
        QCOMPARE(filed(p.get(), ip), sent[i]);
        QCOMPARE(count(ip, QStringLiteral("op cust.wp.play")), 1);
        const QString blend = mHost.catalogue().cmdName2opByIP(QStringLiteral("EdgeBlend"), ip);
        QTRY_COMPARE(count(ip, QStringLiteral("op %1 = 1").arg(blend)), 1);
    }
}

// On the result page without a write, the white levels of Screen Alignment
// reach every projector side by side: left, right, top, bottom.
void tst_CalibrationResultsPanel::resultPageSendsWhiteLevelsInTurn()
{
    QVERIFY(startSim(2));
    auto p = panel(mSim.addresses, 1);
    for (const QString &ip : mSim.addresses)
        QVERIFY(!writeResult(resultBase(p.get(), ip), 4).isEmpty());
    p->run().blendingAreas() = {{"0", "384", "0", "0"}, {"384", "0", "0", "240"}};
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageResult);
    p->run().transfers().startResultUpload();
    QVERIFY(!child<QWidget>(p.get(), "frame_Steps")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(p.get(), "frame_Steps")->isEnabled(), 30000);
    const QStringList functions{"EdgeBlend WhiteLevelLeft", "EdgeBlend WhiteLevelRight", "EdgeBlend WhiteLevelTop",
                                "EdgeBlend WhiteLevelBottom"};
    // The simulator's report of the last line can come after the panel has
    // its answer: the lines are read until they are all in.
    for (int i = 0; i < 2; ++i) {
        const QString ip = mSim.addresses.at(i);
        const auto levels = [&] {
            QStringList found;
            for (const QString &line : linesTo(ip))
                for (int s = 0; s < 4; ++s)
                    if (line.startsWith(QStringLiteral("op %1 = ").arg(mHost.catalogue().cmdName2opByIP(functions.at(s), ip))))
                        found << QString::number(s) + QLatin1Char(':') + line.section(QLatin1Char('='), 1).trimmed();
            return found;
        };
        QTRY_COMPARE_WITH_TIMEOUT(levels(), QStringList({"0:" + p->run().blendingAreas().at(i).at(0),
                                                         "1:" + p->run().blendingAreas().at(i).at(1),
                                                         "2:" + p->run().blendingAreas().at(i).at(2),
                                                         "3:" + p->run().blendingAreas().at(i).at(3)}),
                                  10000);
    }
}

void tst_CalibrationResultsPanel::resultPageWritesAfterPlay_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("stacking") << 3;
    QTest::newRow("screen alignment") << 1;
}

// Leaving the result page plays the results, then writes them into slot 2
// and ends on page 0: Stacking with edge blend off, Screen Alignment through
// the finish's shutters and white levels.
void tst_CalibrationResultsPanel::resultPageWritesAfterPlay()
{
    QFETCH(int, method);
    QVERIFY(startSim(2));
    auto p = panel(mSim.addresses, method);
    for (const QString &ip : mSim.addresses)
        QVERIFY(!writeResult(resultBase(p.get(), ip), 4).isEmpty());
    p->run().blendingAreas() = {{"0", "288", "0", "0"}, {"288", "0", "0", "0"}};
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageResult);
    QSignalSpy writes(p->cameraCommands(), &CameraCommands::sigFinishWrite);
    p->run().transfers().startResultUpload();
    p->run().transfers().setWriteAfterPlay(true);
    QTRY_COMPARE_WITH_TIMEOUT(writes.size(), 2, 60000);
    for (const QString &ip : mSim.addresses) {
        QVERIFY(printed(QStringLiteral("written slot=2")));
        QCOMPARE(count(ip, QStringLiteral("op cust.wp.write = 2")), 1);
    }
    QTRY_COMPARE_WITH_TIMEOUT(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(),
                              int(CameraMainWidget::PageEnvironment), 30000);
    QVERIFY(child<QWidget>(p.get(), "frame_Steps")->isEnabled());
    const QString ip = mSim.addresses.first();
    if (method == 3) {
        const QString blend = mHost.catalogue().cmdName2opByIP(QStringLiteral("EdgeBlend"), ip);
        QTRY_COMPARE(count(ip, QStringLiteral("op %1 = 0").arg(blend)), 1);
        return;
    }
    const QString right = mHost.catalogue().cmdName2opByIP(QStringLiteral("EdgeBlend WhiteLevelRight"), ip);
    QCOMPARE(count(ip, QStringLiteral("op %1 = 288").arg(right)), 1);
}

// A projector that refuses every transfer: the first play and six retries,
// then the network box; the run's controls come back.
void tst_CalibrationResultsPanel::playGivesUpAfterSixRetries()
{
    int plays = 0;
    auto p = runThatGaveUp(&plays);
    QVERIFY(p);
    QCOMPARE(plays, 7);
    QVERIFY(child<QWidget>(p.get(), "frame_Steps")->isEnabled());
    QVERIFY(child<QWidget>(p.get(), "frame_CalibrationResultControl")->isEnabled());
    // Only the first projector was tried.
    QCOMPARE(count(mSim.addresses.at(1), QStringLiteral("op cust.wp.send = 2")), 0);
}

// A run after one that gave up starts counting its failures anew: the
// projectors, back on the network, get their files.
void tst_CalibrationResultsPanel::eachRunCountsItsOwnFailures()
{
    int failedPlays = 0;
    auto p = runThatGaveUp(&failedPlays);
    QVERIFY(p);

    // The same projectors, reachable again (a simulator without the fault,
    // on ports of its own).
    const QStringList addresses = mSim.addresses;
    mSim.stop();
    mTftpPort = SimProcess::randomPort();
    const quint16 port = SimProcess::randomPort();
    QVERIFY(mSim.startProjectors({addresses.at(0), addresses.at(1)},
                                 {QStringLiteral("--model"), mHost.catalogueModel, QStringLiteral("--plugin-dir"),
                                  QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), QStringLiteral("--port"),
                                  QString::number(port), QStringLiteral("--tftp-port"), QString::number(mTftpPort),
                                  QStringLiteral("--tftp-dir"), mTftp.path()}));
    mHost.port = port;
    p->cameraCommands()->setTftpPort(mTftpPort);

    BoxWatch box(60000);
    QSignalSpy plays(p->cameraCommands(), &CameraCommands::sigFinishPlay);
    p->run().transfers().startResultUpload();
    QTRY_VERIFY_WITH_TIMEOUT(plays.size() == 2 || !box.text.isEmpty(), 60000);
    QVERIFY2(box.text.isEmpty(), qPrintable(box.text));
    for (const QVariantList &play : plays)
        QVERIFY(play.first().toBool());
    for (const QString &ip : addresses)
        QCOMPARE(count(ip, QStringLiteral("op cust.wp.play")), 1);
    QTRY_VERIFY(child<QWidget>(p.get(), "frame_Steps")->isEnabled());
}

// Another warp chip takes its file on the next address; the simulator keeps
// it under the projector's own.
void tst_CalibrationResultsPanel::otherChipsTakeFilesOnTheNextAddress()
{
    const QString base = SimProcess::randomBase();
    const QStringList ips{base + QStringLiteral("2"), base + QStringLiteral("4")};
    mTftpPort = SimProcess::randomPort();
    QVERIFY(mSim.startProjectors({ips.at(0), ips.at(1)},
                                 {QStringLiteral("--model"), QStringLiteral("QL-1080"), QStringLiteral("--plugin-dir"),
                                  QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), QStringLiteral("--port"),
                                  QString::number(SimProcess::randomPort()), QStringLiteral("--tftp-port"),
                                  QString::number(mTftpPort), QStringLiteral("--tftp-dir"), mTftp.path(),
                                  QStringLiteral("--tftp-next-address")}));
    mSim.port = mSim.lines().first().section(QLatin1Char(':'), 1, 1).section(QLatin1Char(' '), 0, 0).toUShort();
    mHost.catalogueModel = QStringLiteral("QL-1080");
    mHost.chip = QStringLiteral("DDP3021");
    auto p = panel(ips, 3);
    QByteArray sent[2];
    for (int i = 0; i < 2; ++i)
        QVERIFY(!(sent[i] = writeResult(resultBase(p.get(), ips.at(i)), 1)).isEmpty());
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageRunning);
    QCOMPARE(p->run().transfers().sendData(ips.at(0)).value(1), base + QStringLiteral("3"));
    BoxWatch box(60000);
    p->run().transfers().sendTilingResult();
    QTRY_COMPARE_WITH_TIMEOUT(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(),
                              int(CameraMainWidget::PageResult), 30000);
    QVERIFY2(box.text.isEmpty(), qPrintable(box.text));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(filed(p.get(), ips.at(i)), sent[i]);
}

// No transfer goes to a broadcast address: the run ends with a box that
// names the projector.
void tst_CalibrationResultsPanel::broadcastAddressIsRefused()
{
    mHost.chip = QStringLiteral("DDP4422");
    mHost.broadcast = QStringLiteral("10.1.2.255");
    auto p = panel({QStringLiteral("10.1.2.254"), QStringLiteral("10.1.2.11")}, 3);
    QVERIFY(!writeResult(resultBase(p.get(), QStringLiteral("10.1.2.254")), 1).isEmpty());
    BoxWatch box;
    QSignalSpy uploads(&p.get()->run().transfers(), &RunTransfers::uploadWarpFile);
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageResult);
    p->run().transfers().startResultUpload();
    QTRY_VERIFY(!box.text.isEmpty());
    QVERIFY2(box.text.startsWith(QLatin1String("#S00044 - ")) && box.text.contains(QLatin1String("10.1.2.254")),
             qPrintable(box.text));
    QCOMPARE(uploads.size(), 0);
    QVERIFY(child<QWidget>(p.get(), "frame_Steps")->isEnabled());
    QVERIFY(mHost.console.lines.join(QLatin1Char('\n')).contains(QLatin1String("#S00044")));
}

void tst_CalibrationResultsPanel::applyStartsOnlyWithWholeResults_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("subfunction");
    QTest::addColumn<QString>("blending");  // content of the blending files ("-": none)
    QTest::addColumn<bool>("warpFiles");
    QTest::addColumn<QString>("box");       // "": the upload starts

    QTest::newRow("warp, no blending files") << 1 << 1 << "-" << true << "";
    QTest::newRow("warp and blending") << 1 << 0 << "0,384,0,240" << true << "";
    QTest::newRow("warp and blending, a damaged file") << 1 << 0 << "0,384," << true << "#S00000 - ";
    QTest::newRow("blending only, empty files") << 1 << 2 << "" << true << "#S00002 - ";
    QTest::newRow("stacking without a result") << 3 << 0 << "-" << false
                                               << "#S00003 - You did not do any calibration before.";
    QTest::newRow("colour without a result") << 2 << 0 << "-" << false
                                             << "#S00043 - You did not do any calibration before.";
}

void tst_CalibrationResultsPanel::applyStartsOnlyWithWholeResults()
{
    QFETCH(int, method);
    QFETCH(int, subfunction);
    QFETCH(QString, blending);
    QFETCH(bool, warpFiles);
    QFETCH(QString, box);
    QVERIFY(startSim(2));
    auto p = panel(mSim.addresses, method);
    child<QComboBox>(p.get(), "comboBox_Subfunction")->setCurrentIndex(subfunction);
    for (const QString &ip : mSim.addresses) {
        if (warpFiles)
            QVERIFY(!writeResult(resultBase(p.get(), ip), 4).isEmpty());
        if (blending != QLatin1String("-")) {
            QFile f(CalibrationResults::blendingFile(groupFolder(), p->run().setup().methodName, ip));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(blending.toLatin1());
        }
    }
    BoxWatch shown;
    QSignalSpy uploads(&p.get()->run().transfers(), &RunTransfers::uploadWarpFile);
    child<QPushButton>(p.get(), "pushButton_ApplyCalib")->click();
    if (box.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(uploads.size(), 1, 10000);
        QVERIFY(!child<QWidget>(p.get(), "frame_environment")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(printed(QStringLiteral("play file=") + QFileInfo(resultBase(p.get(), mSim.addresses.first())).fileName()), 20000);
        return;
    }
    QTRY_VERIFY(!shown.text.isEmpty());
    QVERIFY2(shown.text.startsWith(box), qPrintable(shown.text));
    QCOMPARE(uploads.size(), 0);
    QVERIFY(child<QWidget>(p.get(), "frame_environment")->isEnabled());
    QVERIFY(child<QWidget>(p.get(), "frame_Steps")->isEnabled());
}

// Apply with Image Matching sends each projector's stored colour values and
// leaves the wizard usable at the end.
void tst_CalibrationResultsPanel::colourApplySendsTheStoredValues()
{
    QVERIFY(startSim(2));
    auto p = panel(mSim.addresses, 2);
    for (int k = 0; k < mSim.addresses.size(); ++k) {
        QStringList values;
        for (int i = 0; i < 24; ++i)
            values << QString::number(i < 3 ? 90 + k : 40 + k + i);
        QFile f(CalibrationResults::resultFile(groupFolder(), p->run().setup().methodName, mSim.addresses.at(k)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(values.join(QLatin1Char(',')).toLatin1());
    }
    child<QPushButton>(p.get(), "pushButton_ApplyCalib")->click();
    QVERIFY(!child<QWidget>(p.get(), "frame_environment")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(p.get(), "frame_environment")->isEnabled(), 60000);
    for (int k = 0; k < mSim.addresses.size(); ++k) {
        const QString ip = mSim.addresses.at(k);
        QCOMPARE(count(ip, QStringLiteral("op pic.HSGWhiteRedGain = %1").arg(90 + k)), 1);
        QCOMPARE(count(ip, QStringLiteral("op pic.HSGWhiteBlueGain = %1").arg(90 + k)), 1);
    }
}

// Apply with Screen Alignment's "Blending Area": edge blend on, then each
// projector's stored widths as its white levels side by side, and the page is
// the user's again (the finish counts the replies of its own stages).
void tst_CalibrationResultsPanel::blendingApplySendsTheWhiteLevels()
{
    QVERIFY(startSim(2));
    auto p = panel(mSim.addresses, 1);
    child<QComboBox>(p.get(), "comboBox_Subfunction")->setCurrentIndex(2);
    const QStringList widths[2] = {{"0", "288", "0", "120"}, {"288", "0", "0", "120"}};
    for (int k = 0; k < 2; ++k) {
        QFile f(CalibrationResults::blendingFile(groupFolder(), p->run().setup().methodName, mSim.addresses.at(k)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(widths[k].join(QLatin1Char(',')).toLatin1());
    }
    QSignalSpy uploads(&p.get()->run().transfers(), &RunTransfers::uploadWarpFile);
    child<QPushButton>(p.get(), "pushButton_ApplyCalib")->click();
    QVERIFY(!child<QWidget>(p.get(), "frame_environment")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(p.get(), "frame_environment")->isEnabled(), 30000);
    QVERIFY(child<QWidget>(p.get(), "frame_Steps")->isEnabled());
    QCOMPARE(uploads.size(), 0);
    const QStringList functions{"EdgeBlend WhiteLevelLeft", "EdgeBlend WhiteLevelRight", "EdgeBlend WhiteLevelTop",
                                "EdgeBlend WhiteLevelBottom"};
    for (int k = 0; k < 2; ++k) {
        const QString ip = mSim.addresses.at(k);
        QCOMPARE(count(ip, QStringLiteral("op %1 = 1").arg(mHost.catalogue().cmdName2opByIP(QStringLiteral("EdgeBlend"), ip))), 1);
        QStringList levels;
        for (const QString &line : linesTo(ip))
            for (int s = 0; s < 4; ++s)
                if (line.startsWith(QStringLiteral("op %1 = ").arg(mHost.catalogue().cmdName2opByIP(functions.at(s), ip))))
                    levels << line.section(QLatin1Char('='), 1).trimmed();
        QCOMPARE(levels, widths[k]);
    }
}

// Apply with Stacking holds the page until its run ends, so a second press
// cannot start a run on the same projector index.
void tst_CalibrationResultsPanel::stackingApplyHoldsThePage()
{
    QVERIFY(startSim(2));
    auto p = panel(mSim.addresses, 3);
    for (const QString &ip : mSim.addresses)
        QVERIFY(!writeResult(resultBase(p.get(), ip), 4).isEmpty());
    p->run().setup().calibrationStarted = true;
    QSignalSpy uploads(&p.get()->run().transfers(), &RunTransfers::uploadWarpFile);
    child<QPushButton>(p.get(), "pushButton_ApplyCalib")->click();
    QVERIFY(!child<QWidget>(p.get(), "frame_environment")->isEnabled());
    QVERIFY(!child<QWidget>(p.get(), "frame_Steps")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(uploads.size(), 2, 30000);
    // The run ends on page 0: the wizard is usable again and did not move on.
    QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(p.get(), "frame_environment")->isEnabled(), 30000);
    QCOMPARE(child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->currentIndex(),
             int(CameraMainWidget::PageEnvironment));
    for (const QString &ip : mSim.addresses)
        QCOMPARE(count(ip, QStringLiteral("op cust.wp.play")), 1);
}

void tst_CalibrationResultsPanel::exportCopiesOrSaysWhichFailed()
{
    auto p = panel({QStringLiteral("192.168.0.11"), QStringLiteral("192.168.0.12")}, 3);
    for (const QString &ip : p->run().setup().calibIPs)
        QVERIFY(!writeResult(resultBase(p.get(), ip), 4).isEmpty());
    QTemporaryDir out;
    QString answer;
    QString asked;
    p->setExportFileQuestion([&](QWidget *, const QString &caption, const QString &, const QString &) {
        asked = caption;
        return answer;
    });
    // Cancelled: nothing anywhere.
    child<QPushButton>(p.get(), "pushButton_Export")->click();
    QCOMPARE(asked, QStringLiteral("Save Mesh file"));
    QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("-192.168.0.11.xml")));

    answer = out.filePath(QStringLiteral("mesh.xml"));
    child<QPushButton>(p.get(), "pushButton_Export")->click();
    QFile a(resultBase(p.get(), QStringLiteral("192.168.0.11")) + QStringLiteral(".xml"));
    QVERIFY(a.open(QIODevice::ReadOnly));
    QFile b(out.filePath(QStringLiteral("mesh.xml-192.168.0.11.xml")));
    QVERIFY(b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), a.readAll());
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("mesh.xml-192.168.0.12.xml"))));

    // The second mesh is gone: the box names its projector.
    QFile::remove(resultBase(p.get(), QStringLiteral("192.168.0.12")) + QStringLiteral(".xml"));
    BoxWatch box;
    answer = out.filePath(QStringLiteral("second.xml"));
    child<QPushButton>(p.get(), "pushButton_Export")->click();
    QTRY_VERIFY(!box.text.isEmpty());
    QVERIFY2(box.text.contains(QLatin1String("192.168.0.12")) && !box.text.contains(QLatin1String("192.168.0.11")),
             qPrintable(box.text));
    QVERIFY(QFile::exists(out.filePath(QStringLiteral("second.xml-192.168.0.11.xml"))));
}

// Leaving the result page writes each projector's files again and records
// the result in the project.
void tst_CalibrationResultsPanel::leavingTheResultPageRecordsTheResult()
{
    auto p = panel({QStringLiteral("192.168.0.11"), QStringLiteral("192.168.0.12")}, 1);
    const QString saved = projectFile;
    projectFile = mData.filePath(QStringLiteral("p.bdk"));
    QVERIFY(Project::createProjectFile(projectFile));
    p->run().geometry().referenceNodes() = Detection::referenceNodes(9, 1920, 1200);
    p->run().geometry().nodeOffsets() = {std::vector<QPair<float, float>>(81, qMakePair(0.f, 0.f)),
                               std::vector<QPair<float, float>>(81, qMakePair(0.01f, 0.f))};
    p->run().blendingAreas() = {{"0", "384", "0", "240"}, {"384", "0", "0", "240"}};
    p->run().transfers().writeBlendingFiles();
    const QString file = projectFile;
    projectFile = saved;
    QFile blend(CalibrationResults::blendingFile(groupFolder(), QStringLiteral("ScreenAlignment"),
                                                 QStringLiteral("192.168.0.11")));
    QVERIFY(blend.open(QIODevice::ReadOnly));
    QCOMPARE(blend.readAll(), QByteArray("0,384,0,240"));
    for (const QString &ip : p->run().setup().calibIPs) {
        QVERIFY(QFile::exists(resultBase(p.get(), ip) + QStringLiteral(".txt")));
        QVERIFY(QFile::exists(resultBase(p.get(), ip) + QStringLiteral(".xml")));
    }
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
               {QStringLiteral("--xpath"),
                QStringLiteral("concat(//CustomWarp[@ip='192.168.0.12']/CurrSlot/@slot, ',', "
                               "count(//SurfaceMesh[@slot='2']), ',', "
                               "//Adjust[@ip='192.168.0.12']/Alignment/EdgeBlend_WhiteLevelLeft)"),
                file});
    QVERIFY(lint.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(lint.readAllStandardOutput()).trimmed(), QStringLiteral("2,2,384"));
}

// A soft result of two stacked projectors on the result page: two pattern
// windows (projector 0 on window 1), camera grids over different parts of
// the picture, the target box inside both.
struct SoftResult
{
    QList<QLabel *> windows;
    ~SoftResult() { qDeleteAll(windows); }
};

namespace {

Detection::PointMap cameraGrid(float x0, float y0, float x1, float y1)
{
    Detection::PointMap grid;
    for (int r = 0; r < 9; ++r) {
        Detection::PointRow row;
        for (int c = 0; c < 9; ++c)
            row << cv::Point2f(x0 + (x1 - x0) * c / 8, y0 + (y1 - y0) * r / 8);
        grid << row;
    }
    return grid;
}

QRgb pixelOf(QLabel *window, int x, int y)
{
    const QPixmap shown = window->pixmap(Qt::ReturnByValue);
    return shown.isNull() ? 0 : shown.toImage().pixel(x, y);
}

} // namespace

void tst_CalibrationResultsPanel::softResult(CameraMainWidget *p, SoftResult *r, int method)
{
    for (int i = 0; i < 2; ++i)
        r->windows << new QLabel;
    for (QLabel *window : qAsConst(r->windows))
        Access::patternWindows(*p) << window;
    p->run().geometry().outputIndices() = {1, 0};
    p->run().setup().displayGeometry = {{0, 0, 0, 1920, 1200}, {1, 1920, 0, 1920, 1200}};
    p->run().setup().projectorPanelWidth = 1920;
    p->run().setup().projectorPanelHeight = 1200;
    p->run().geometry().referenceNodes() = Detection::referenceNodes(9, 1920, 1200);
    p->run().geometry().cameraMaps() = {cameraGrid(100, 100, 1700, 1000), cameraGrid(300, 150, 1800, 950)};
    p->run().geometry().projectorMaps() = {p->run().geometry().referenceNodes(), p->run().geometry().referenceNodes()};
    p->run().geometry().targetCorners() = {{cv::Point2f(400, 300), cv::Point2f(1400, 300)}, {cv::Point2f(400, 800), cv::Point2f(1690, 800)}};
    p->run().geometry().projectedNodes() = {p->run().geometry().referenceNodes(), p->run().geometry().referenceNodes()};
    p->run().geometry().nodeOffsets() = {std::vector<QPair<float, float>>(81), std::vector<QPair<float, float>>(81)};
    p->run().blendingAreas() = {{"0", "384", "0", "0"}, {"384", "0", "0", "0"}};
    child<QComboBox>(p, "comboBox_Method")->setCurrentIndex(method);
    auto *adjust = child<QComboBox>(p, "comboBox_AdjustMode");
    const QSignalBlocker block(adjust);
    adjust->clear();
    adjust->addItem(QStringLiteral("All"));
    adjust->addItems(p->run().setup().calibIPs);
    child<QStackedWidget>(p, "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageResult);
    p->fineTune().ready = true;
}

// A hard Screen Alignment on the result page (one output feeds both
// projectors): new blend widths set there make new warp files, which are
// played, and the white levels that follow are the new widths.
void tst_CalibrationResultsPanel::newBlendingAreaReachesTheProjectors()
{
    QVERIFY(startSim(2));
    // The model's warp chip (DDP4720) takes raw tables of type 4 at 1920 x 1200.
    auto p = panel(mSim.addresses, 1);
    p->run().setup().displayGeometry = {{0, 1920, 0, 1920, 1200}};
    p->run().setup().projectorPanelWidth = 1920;
    p->run().setup().projectorPanelHeight = 1200;
    p->run().geometry().referenceNodes() = Detection::referenceNodes(9, 1920, 1200);
    // Side by side in the camera picture, overlapping; the wall inside both.
    p->run().geometry().cameraMaps() = {cameraGrid(100, 100, 1100, 1000), cameraGrid(800, 120, 1800, 980)};
    p->run().geometry().projectorMaps() = {p->run().geometry().referenceNodes(), p->run().geometry().referenceNodes()};
    p->run().geometry().tileCells() = {Detection::Quad{{100, 100}, {1100, 100}, {100, 1000}, {1100, 1000}},
                             Detection::Quad{{800, 120}, {1800, 120}, {800, 980}, {1800, 980}}};
    p->run().geometry().targetCorners() = {{cv::Point2f(200, 200), cv::Point2f(1700, 200)}, {cv::Point2f(200, 900), cv::Point2f(1700, 900)}};
    // What the run left: its widths, sent when it ended.
    p->run().blendingAreas() = {{"0", "384", "0", "0", mSim.addresses.at(0)}, {"384", "0", "0", "0", mSim.addresses.at(1)}};
    child<QStackedWidget>(p.get(), "stackedWidget_Calibration")->setCurrentIndex(CameraMainWidget::PageResult);
    p->run().setChainDelay(200);

    auto *width = child<QSpinBox>(p.get(), "spinBox_BlendingH");
    width->setValue(p->run().geometry().blendingWidth()); // as the run shows it
    QCOMPARE(width->value(), 384);
    width->setValue(200);
    BoxWatch box(60000);
    child<QPushButton>(p.get(), "pushButton_SetBlendingArea")->click();
    QCOMPARE(p->run().geometry().warpFiles().size(), 2);
    QCOMPARE(p->run().blendingAreas().at(0).mid(0, 4), (QStringList{"0", "200", "0", "0"}));
    QTRY_VERIFY_WITH_TIMEOUT((child<QWidget>(p.get(), "frame_Steps")->isEnabled()
                              && child<QWidget>(p.get(), "frame_CalibrationResultControl")->isEnabled())
                                 || !box.text.isEmpty(),
                             60000);
    QVERIFY2(box.text.isEmpty(), qPrintable(box.text));
    const QString right = mHost.catalogue().cmdName2opByIP(QStringLiteral("EdgeBlend WhiteLevelRight"), mSim.addresses.at(0));
    const QString left = mHost.catalogue().cmdName2opByIP(QStringLiteral("EdgeBlend WhiteLevelLeft"), mSim.addresses.at(1));
    QTRY_COMPARE(count(mSim.addresses.at(0), QStringLiteral("op %1 = 200").arg(right)), 1);
    QTRY_COMPARE(count(mSim.addresses.at(1), QStringLiteral("op %1 = 200").arg(left)), 1);
    for (const QString &ip : mSim.addresses) {
        QCOMPARE(count(ip, QStringLiteral("op cust.wp.play")), 1);
        for (const QString &line : linesTo(ip))
            QVERIFY2(!line.endsWith(QLatin1String(" = 384")), qPrintable(line));
    }
    QCOMPARE(filed(p.get(), mSim.addresses.at(0)), readAll(p->run().geometry().warpFiles().at(0)));
}

// Each projector's check picture goes to its own window: projector 0 red,
// projector 1 green, each with its blend zone.
void tst_CalibrationResultsPanel::previewOnEachProjectorsWindow()
{
    SoftResult r; // outlives the panel, which closes its windows
    auto p = panel({QStringLiteral("192.168.0.11"), QStringLiteral("192.168.0.12")}, 1);
    softResult(p.get(), &r, 1);
    child<QComboBox>(p.get(), "comboBox_FineTuneTSP")->setCurrentIndex(1);
    QCOMPARE(QColor(pixelOf(r.windows.at(1), 600, 400)), QColor(Qt::red));
    QCOMPARE(QColor(pixelOf(r.windows.at(1), 1800, 75)), QColor(Qt::blue));
    QCOMPARE(QColor(pixelOf(r.windows.at(0), 600, 400)), QColor(Qt::green));
    QCOMPARE(QColor(pixelOf(r.windows.at(0), 100, 75)), QColor(Qt::blue));
    QCOMPARE(r.windows.at(0)->size(), QSize(1920, 1200));
    // Blend lines of the default pattern follow the check box.
    child<QComboBox>(p.get(), "comboBox_FineTuneTSP")->setCurrentIndex(0);
    QCOMPARE(QColor(pixelOf(r.windows.at(1), 1536, 400)), QColor(Qt::black));
    child<QCheckBox>(p.get(), "checkBox_ShowBlendingArea")->click();
    QCOMPARE(QColor(pixelOf(r.windows.at(1), 1536, 400)), QColor(Qt::green));
}

// A projector chosen: its 81 nodes are listed, one is chosen and moved by
// the arrows within the panel, its offset follows.
void tst_CalibrationResultsPanel::nodeModeMovesOneNode()
{
    SoftResult r; // outlives the panel, which closes its windows
    auto p = panel({QStringLiteral("192.168.0.11"), QStringLiteral("192.168.0.12")}, 3);
    softResult(p.get(), &r, 3);
    child<QComboBox>(p.get(), "comboBox_AdjustMode")->setCurrentIndex(1);
    auto *nodes = child<QComboBox>(p.get(), "comboBox_Node");
    QCOMPARE(nodes->count(), 82);
    // Before a node is chosen the arrows do nothing.
    child<QPushButton>(p.get(), "pushbuttonRight_2")->click();
    QCOMPARE(p->run().geometry().projectedNodes().at(0).at(3).at(5), cv::Point2f(1200, 450));
    nodes->setCurrentIndex(33);
    QCOMPARE(p->run().geometry().choice().nodeRow, 3);
    QCOMPARE(p->run().geometry().choice().nodeColumn, 5);
    QCOMPARE(QColor(pixelOf(r.windows.at(1), 1212, 450)), QColor(Qt::yellow));
    child<QSpinBox>(p.get(), "spinBox_step")->setValue(10);
    child<QPushButton>(p.get(), "pushbuttonRight_2")->click();
    QCOMPARE(p->run().geometry().projectedNodes().at(0).at(3).at(5), cv::Point2f(1210, 450));
    QCOMPARE(p->run().geometry().nodeOffsets().at(0).at(32).first, 10.f / 1920.f);
    QCOMPARE(QColor(pixelOf(r.windows.at(1), 1222, 450)), QColor(Qt::yellow));
    // The first node cannot leave the panel.
    nodes->setCurrentIndex(1);
    child<QPushButton>(p.get(), "pushbuttonUp_2")->click();
    QCOMPARE(p->run().geometry().projectedNodes().at(0).at(0).at(0), cv::Point2f(0, 0));
    QCOMPARE(p->run().geometry().projectedNodes().at(1).at(3).at(5), cv::Point2f(1200, 450));
}

// A corner moved where one projector cannot reach: the warning, and the
// corner and every grid as before; a reachable move maps both again.
void tst_CalibrationResultsPanel::cornerMoveOutOfReachIsUndone()
{
    SoftResult r; // outlives the panel, which closes its windows
    auto p = panel({QStringLiteral("192.168.0.11"), QStringLiteral("192.168.0.12")}, 3);
    softResult(p.get(), &r, 3);
    auto *nodes = child<QComboBox>(p.get(), "comboBox_Node");
    nodes->setCurrentIndex(4); // Right Bottom
    QCOMPARE(p->run().geometry().choice().cornerRow, 1);
    QCOMPARE(p->run().geometry().choice().cornerColumn, 1);
    child<QSpinBox>(p.get(), "spinBox_step")->setValue(20);
    child<QPushButton>(p.get(), "pushbuttonLeft_2")->click();
    QCOMPARE(p->run().geometry().wallCorners().at(1).at(1), cv::Point2f(1670, 800));
    const auto before = p->run().geometry().projectedNodes();
    QVERIFY(before.at(0).at(8).at(8) != p->run().geometry().referenceNodes().at(8).at(8));
    BoxWatch box;
    child<QPushButton>(p.get(), "pushbuttonRight_2")->click(); // 1690 is in reach
    child<QPushButton>(p.get(), "pushbuttonRight_2")->click(); // 1710 is not for projector 0
    QTRY_VERIFY(!box.text.isEmpty());
    QCOMPARE(box.text, QStringLiteral("#S00015 - Unable to reach target location"));
    QCOMPARE(p->run().geometry().wallCorners().at(1).at(1), cv::Point2f(1690, 800));
    QCOMPARE(p->run().geometry().projectedNodes().size(), 2);
    QVERIFY(ResultDrawing::isNodeGrid(p->run().geometry().projectedNodes().at(1)));
    QCOMPARE(int(p->run().geometry().nodeOffsets().at(1).size()), 81);
}

// On a label of 800 x 600 the picture is 800 x 450, centred: a press on a
// corner drawn at the label's centre chooses it, a drag moves it; Ctrl and
// Alt move the chosen corner by tenths of the step, Shift chooses another.
void tst_CalibrationResultsPanel::mouseAndKeysOnTheCameraView()
{
    SoftResult r; // outlives the panel, which closes its windows
    auto p = panel({QStringLiteral("192.168.0.11"), QStringLiteral("192.168.0.12")}, 3);
    softResult(p.get(), &r, 3);
    p->run().geometry().targetCorners()[0][0] = cv::Point2f(960, 540);
    p->run().geometry().targetCorners()[0][1] = cv::Point2f(1400, 300);
    Access::cameraFrame(*p) = cv::Mat(1080, 1920, CV_8UC3, cv::Scalar(0, 0, 0));
    auto *view = child<QLabel>(p.get(), "label_CamView");
    view->setMinimumSize(800, 600);
    view->setMaximumSize(800, 600);
    view->resize(800, 600);
    auto *nodes = child<QComboBox>(p.get(), "comboBox_Node");
    // 16 picture pixels beside the corner: nothing chosen.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(400 + 7, 300));
    QCOMPARE(p->run().geometry().choice().cornerRow, 99);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(400 + 7, 300));
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(400, 300));
    QCOMPARE(p->run().geometry().choice().cornerRow, 0);
    QCOMPARE(p->run().geometry().choice().cornerColumn, 0);
    QCOMPARE(nodes->currentIndex(), 1);
    QTest::mouseMove(view, QPoint(390, 290));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(390, 290));
    QCOMPARE(p->run().geometry().wallCorners().at(0).at(0), cv::Point2f(936, 516));
    QVERIFY(!p->fineTune().cornerDragging);

    child<QSpinBox>(p.get(), "spinBox_step")->setValue(10);
    QTest::keyPress(view, Qt::Key_Control);
    QTest::keyPress(view, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(p->run().geometry().wallCorners().at(0).at(0), cv::Point2f(946, 516));
    QTest::keyPress(view, Qt::Key_Alt, Qt::ControlModifier);
    QTest::keyPress(view, Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(std::abs(p->run().geometry().wallCorners().at(0).at(0).x - 947.f) < 1e-3f);
    QTest::keyRelease(view, Qt::Key_Alt, Qt::ControlModifier);
    QTest::keyPress(view, Qt::Key_Right, Qt::ControlModifier);
    QVERIFY(std::abs(p->run().geometry().wallCorners().at(0).at(0).x - 957.f) < 1e-3f);
    QTest::keyRelease(view, Qt::Key_Control);
    // Shift and the arrows choose the corner below, then keep it.
    QTest::keyPress(view, Qt::Key_Shift);
    QTest::keyPress(view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyPress(view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyPress(view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyRelease(view, Qt::Key_Shift);
    QCOMPARE(p->run().geometry().choice().cornerRow, 1);
    QCOMPARE(p->run().geometry().choice().cornerColumn, 1);
    QCOMPARE(nodes->currentText(), QStringLiteral("Right Bottom"));
    QVERIFY(std::abs(p->run().geometry().wallCorners().at(0).at(0).x - 957.f) < 1e-3f);
}

// The result page as the user sees it in each theme, with the camera view's
// corners, and the three check pictures of a projector; only when
// BEAMDESK_SCREENSHOT_DIR names a folder.
void tst_CalibrationResultsPanel::pictures()
{
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    if (shots.isEmpty())
        QSKIP("no picture folder");
    SoftResult r;
    auto p = panel({QStringLiteral("192.168.0.11"), QStringLiteral("192.168.0.12")}, 1);
    softResult(p.get(), &r, 1);
    p->resize(1500, 1000);
    p->show();
    p->updateStepUi();
    p->fineTune().pointSelected = true;
    p->run().geometry().choice().cornerColumn = 1;
    p->run().geometry().choice().cornerRow = 0;
    p->run().geometry().targetCorners() = {{cv::Point2f(400, 250), cv::Point2f(1500, 270)}, {cv::Point2f(420, 850), cv::Point2f(1480, 830)}};
    for (int theme = 0; theme < 3; ++theme) {
        qApp->setStyleSheet(Theme::readStyleSheet(theme));
        p->slotChangeTheme(theme);
        Access::displayFrame(*p) = cv::Mat(1080, 1920, CV_8UC3, cv::Scalar(60, 60, 60));
        cv::rectangle(Access::displayFrame(*p), cv::Rect(380, 230, 1140, 640), cv::Scalar(220, 220, 220), cv::FILLED);
        p->processFrame();
        settleLayout();
        QVERIFY(p->grab().save(QStringLiteral("%1/calibration-result-theme%2.png").arg(shots).arg(theme)));
    }
    qApp->setStyleSheet(QString());
    const char *const kinds[] = {"default", "geometry", "purecolour"};
    child<QCheckBox>(p.get(), "checkBox_ShowBlendingArea")->setChecked(true);
    for (int k = 0; k < 3; ++k) {
        child<QComboBox>(p.get(), "comboBox_FineTuneTSP")->setCurrentIndex(k);
        p->run().geometry().drawProjectionPreview();
        QVERIFY(r.windows.at(1)->pixmap(Qt::ReturnByValue).save(QStringLiteral("%1/calibration-preview-%2.png").arg(shots, QLatin1String(kinds[k]))));
    }
    child<QComboBox>(p.get(), "comboBox_AdjustMode")->setCurrentIndex(1);
    child<QComboBox>(p.get(), "comboBox_Node")->setCurrentIndex(41);
    QVERIFY(r.windows.at(1)->pixmap(Qt::ReturnByValue).save(QStringLiteral("%1/calibration-adjust-node.png").arg(shots)));
    QVERIFY(p->grab().save(QStringLiteral("%1/calibration-result-nodemode.png").arg(shots)));
}

QTEST_MAIN(tst_CalibrationResultsPanel)
#include "tst_calibrationresultspanel.moc"
