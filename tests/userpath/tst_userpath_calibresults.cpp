// Stored calibration results as the user applies them: a project whose data
// folder holds the wall's last Screen Alignment (each projector's warp file
// and blending file) and its last colour match; the ribbon's "Roruz Uviruv"
// on the wall, the method chosen from its list, and the Apply button. The
// projector simulator judges what arrives: the warp file it plays from slot 2,
// the edge blend and the white levels of each side, the colour gains. A
// damaged blending file is refused with the missing-result box instead.
#include "CalibrationPath.h"
#include "../support/TestHelpers.h"
#include "../support/CameraMainWidgetTestAccess.h"

#include "calibration/CalibrationWarp.h"
#include "calibration/CameraMainWidget.h"
#include "detection/AreaMapping.h"
#include "widgets/CMsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QStackedWidget>

using Access = CameraMainWidgetTestAccess;

using namespace UserPath;

namespace {

const QStringList kWall{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};

// The wall's folder of stored results ("2-3": the last parts of its addresses).
QString resultFolder()
{
    return dataDir + QStringLiteral("/RoruzUviruv/2-3");
}

QString withoutDots(QString ip)
{
    return ip.remove(QLatin1Char('.'));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A stored warp result of a projector: a grid moved a little, as a
// calibration leaves it; its bytes ("" when it could not be written).
QByteArray storeWarp(const QString &ip, float dx)
{
    CalibrationWarp warp;
    const std::vector<QPair<float, float>> offsets(81, qMakePair(dx, -0.01f));
    const QString base = resultFolder() + QStringLiteral("/ScreenAlignment") + withoutDots(ip);
    if (!warp.computeWarpTables(9, 9, offsets, Detection::referenceNodes(9, 1920, 1200))
        || !warp.generateWarpFile(base, 4, 0))
        return QByteArray();
    QFile f(base + QStringLiteral(".txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Rows of 9 x 9 points spread bilinearly over a quad (top left, top right,
// bottom right, bottom left).
Detection::PointMap gridOver(const QList<cv::Point2f> &q)
{
    Detection::PointMap grid;
    for (int r = 0; r < 9; ++r) {
        Detection::PointRow row;
        for (int c = 0; c < 9; ++c) {
            const float u = c / 8.f;
            const float v = r / 8.f;
            row << (q[0] * (1 - u) + q[1] * u) * (1 - v) + (q[3] * (1 - u) + q[2] * u) * v;
        }
        grid << row;
    }
    return grid;
}

bool storeBlending(const QString &ip, const QByteArray &widths)
{
    return writeFile(resultFolder() + QStringLiteral("/ScreenAlignment_Blending_") + withoutDots(ip)
                         + QStringLiteral(".txt"),
                     widths);
}

// The texts of every message box shown while it lives; each box is closed
// with its button (the transfer's progress window is left alone).
class BoxReader
{
public:
    BoxReader()
    {
        QObject::connect(&mTimer, &QTimer::timeout, &mTimer, [this] {
            auto *box = qobject_cast<CMsgBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            QString text;
            for (QLabel *l : box->findChildren<QLabel *>())
                if (l->isVisible() && !l->text().isEmpty())
                    text += l->text() + QLatin1Char('|');
            texts << text;
            if (QAbstractButton *ok = buttonByText(box, QStringLiteral("OK")))
                QTest::mouseClick(ok, Qt::LeftButton);
            else if (QAbstractButton *ok2 = buttonByText(box, QStringLiteral("Ok")))
                QTest::mouseClick(ok2, Qt::LeftButton);
            else
                box->close();
        });
        mTimer.start(50);
    }
    QStringList texts;

private:
    QTimer mTimer;
};

} // namespace

class tst_UserPathCalibResults : public QObject
{
    Q_OBJECT

    // A wall of two QW-5300, imaging, known to the window; the calibration
    // task open on it, on its first page.
    static CameraMainWidget *openOnWall(Session &s)
    {
        s.simTftp = true;
        s.simExtra = QStringList{QStringLiteral("--tftp-dir"), s.dir.filePath(QStringLiteral("sim"))};
        if (!s.start({QStringLiteral("127.0.0.2,model=QW-5300,state=2"),
                      QStringLiteral("127.0.0.3,model=QW-5300,state=2")})
            || !s.waitConnected(2))
            return nullptr;
        for (const QString &ip : kWall)
            if (!QTest::qWaitFor([&] { return s.w->catalogueLookup().getModelNameByIP(ip) == QLatin1String("QW-5300"); }, 20000)
                || !QTest::qWaitFor([&] { return s.w->getActiveResolution(ip) == QSize(1920, 1200); }, 20000))
                return nullptr;
        if (!s.clickTree(QStringLiteral("Wall"))
            || !s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")))
            return nullptr;
        auto *panel = s.w->findChild<CameraMainWidget *>();
        if (!panel || !QTest::qWaitFor([panel] { return panel->isVisible(); }, 5000))
            return nullptr;
        return panel;
    }

    // The wizard is the user's again: its first page, its frames enabled.
    static bool finished(CameraMainWidget *panel)
    {
        return panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"))->currentIndex()
                   == int(CameraMainWidget::PageEnvironment)
               && panel->findChild<QWidget *>(QStringLiteral("frame_environment"))->isEnabled()
               && panel->findChild<QWidget *>(QStringLiteral("frame_Steps"))->isEnabled();
    }

private slots:
    void storedResultsReachTheProjectors();
    void damagedBlendingFileIsRefused();
    void resultPageLooks();
};

void tst_UserPathCalibResults::storedResultsReachTheProjectors()
{
    Session s;
    CameraMainWidget *panel = openOnWall(s);
    QVERIFY(panel);
    QVERIFY(QDir().mkpath(resultFolder()));

    // The wall's stored results: the left projector blends to the right, the
    // right one to the left; the colour match of each projector.
    const QByteArray warps[2] = {storeWarp(kWall.at(0), 0.01f), storeWarp(kWall.at(1), -0.01f)};
    QVERIFY(!warps[0].isEmpty() && !warps[1].isEmpty());
    QVERIFY(storeBlending(kWall.at(0), "0,288,0,0"));
    QVERIFY(storeBlending(kWall.at(1), "288,0,0,0"));
    for (int k = 0; k < 2; ++k) {
        QStringList values;
        for (int i = 0; i < 24; ++i)
            values << QString::number(i < 3 ? 90 + 5 * k + i : 40 + k + i);
        QVERIFY(writeFile(resultFolder() + QStringLiteral("/Color") + withoutDots(kWall.at(k)) + QStringLiteral(".txt"),
                          values.join(QLatin1Char(',')).toLatin1()));
    }

    // Screen Alignment with warp and blending area, Apply.
    QVERIFY(chooseMethod(panel, QStringLiteral("Screen Alignment")));
    auto *sub = panel->findChild<QComboBox *>(QStringLiteral("comboBox_Subfunction"));
    QTRY_VERIFY(sub->isVisible());
    QCOMPARE(sub->currentText(), QStringLiteral("Warp + Blending Area"));
    QAbstractButton *apply = buttonByToolTip(panel, QStringLiteral("Apply Calibration Result"));
    QVERIFY(apply);
    BoxReader boxes;
    QTest::mouseClick(apply, Qt::LeftButton);
    QTRY_VERIFY(!panel->findChild<QWidget *>(QStringLiteral("frame_environment"))->isEnabled());

    // Each projector takes its own warp file and shows it from slot 2.
    for (int k = 0; k < 2; ++k) {
        const QString ip = kWall.at(k);
        const QString name = QStringLiteral("ScreenAlignment") + withoutDots(ip) + QStringLiteral(".txt");
        QTRY_VERIFY2_WITH_TIMEOUT(s.sim.lines().contains(QStringLiteral("warpmem %1:7000 play file=%2").arg(ip, name)),
                                  qPrintable(boxes.texts.join(QLatin1Char('\n'))), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(s.sim.lines().contains(QStringLiteral("warpmem %1:7000 applied slot=2 type=4").arg(ip)),
                                 30000);
        QCOMPARE(readAll(s.dir.filePath(QStringLiteral("sim/%1/%2").arg(ip, name))), warps[k]);
    }
    // Edge blend on, then the stored widths as the white levels of each side;
    // the wizard is the user's again on its first page.
    if (!QTest::qWaitFor([panel] { return finished(panel); }, 60000)) {
        listFaults(s.sim.lines().filter(QRegularExpression(QStringLiteral("edgeblend|shutter|warp.cust|rx"))));
        QFAIL(qPrintable(boxes.texts.join(QLatin1Char('\n'))));
    }
    const QStringList sides{"left", "right", "top", "bottom"};
    const QStringList widths[2] = {{"0", "288", "0", "0"}, {"288", "0", "0", "0"}};
    for (int k = 0; k < 2; ++k) {
        const QString ip = kWall.at(k);
        QCOMPARE(heldValue(s, ip, QStringLiteral("edgeblend")), QStringLiteral("1"));
        QStringList levels;
        for (const QString &side : sides)
            levels << heldValue(s, ip, QStringLiteral("edgeblend.whitelevel") + side);
        QCOMPARE(levels, widths[k]);
    }
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));

    // Image Matching, Apply: each projector's stored white gains.
    QVERIFY(chooseMethod(panel, QStringLiteral("Image Matching")));
    QTest::mouseClick(apply, Qt::LeftButton);
    QTRY_VERIFY(!panel->findChild<QWidget *>(QStringLiteral("frame_environment"))->isEnabled());
    QTRY_VERIFY2_WITH_TIMEOUT(finished(panel), qPrintable(boxes.texts.join(QLatin1Char('\n'))), 90000);
    for (int k = 0; k < 2; ++k) {
        const QString ip = kWall.at(k);
        QCOMPARE(heldValue(s, ip, QStringLiteral("hsg.white.redgain")), QString::number(90 + 5 * k));
        QCOMPARE(heldValue(s, ip, QStringLiteral("hsg.white.greengain")), QString::number(91 + 5 * k));
        QCOMPARE(heldValue(s, ip, QStringLiteral("hsg.white.bluegain")), QString::number(92 + 5 * k));
    }
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
}

// A blending file cut short counts as no result: the box says so with its
// code, nothing is sent, the page stays the user's.
void tst_UserPathCalibResults::damagedBlendingFileIsRefused()
{
    Session s;
    CameraMainWidget *panel = openOnWall(s);
    QVERIFY(panel);
    QVERIFY(QDir().mkpath(resultFolder()));
    for (int k = 0; k < 2; ++k)
        QVERIFY(!storeWarp(kWall.at(k), 0.01f).isEmpty());
    QVERIFY(storeBlending(kWall.at(0), "0,288,0,0"));
    QVERIFY(storeBlending(kWall.at(1), "288,0,"));

    QVERIFY(chooseMethod(panel, QStringLiteral("Screen Alignment")));
    QAbstractButton *apply = buttonByToolTip(panel, QStringLiteral("Apply Calibration Result"));
    QVERIFY(apply);
    BoxReader boxes;
    QTest::mouseClick(apply, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 10000);
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("#S00000 - You did not do any calibration before.")),
             qPrintable(boxes.texts.first()));
    QVERIFY(finished(panel));
    QVERIFY(apply->isEnabled());
    for (const QString &ip : kWall)
        for (const QString &line : s.received(ip))
            QVERIFY2(!line.startsWith(QLatin1String("op edgeblend")) && !line.startsWith(QLatin1String("op cust.wp")),
                     qPrintable(line));
}

// The result page as the user sees it after a run: the live camera picture
// with the wall's corners, the check pictures on the pattern windows (each
// projector's blend zone, then a corner chosen with its nodes), in every theme.
// The wizard is taken to the lens page by Next as the user does; the result of
// the run is put in place (how it came does not change the looks).
void tst_UserPathCalibResults::resultPageLooks()
{
    Session s;
    s.configLines << QStringLiteral("DisplayOutputs=1920x1200+0+0 1920x1200+1920+0");
    CameraMainWidget *panel = openOnWall(s);
    QVERIFY(panel);
    QTemporaryDir dir;
    const QString truthFile = dir.filePath(QStringLiteral("truth.json"));
    CameraSimProcess camera;
    QVERIFY(startWallCamera(camera, truthFile));
    QVERIFY(tickAllOutputs(panel, 2));
    QVERIFY(chooseNetworkCamera(panel, camera));
    QVERIFY(chooseMethod(panel, QStringLiteral("Screen Alignment")));
    auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));
    // The question before a run answered with Ok; a refusal fails the test
    // with its text instead of waiting in its box.
    {
        BoxAnswerer boxes;
        QVERIFY(modelsRead(s, kWall, QStringLiteral("QW-5300")));
        QTest::mouseClick(buttonByText(panel, QStringLiteral(" Next ")), Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(pages->currentIndex() == int(CameraMainWidget::PageControl) || !boxes.refusal.isEmpty(),
                                  qPrintable(boxes.questions), 30000);
        QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
    }
    QTRY_COMPARE(patternWindows().size(), 2);

    // The run's result: the camera saw each projector on its quad of the
    // camera simulator's wall; the target is the wall's outline.
    QFile f(truthFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonArray truth = QJsonDocument::fromJson(f.readAll()).object()[QStringLiteral("projectors")].toArray();
    QCOMPARE(truth.size(), 2);
    QList<cv::Point2f> quads[2];
    for (int k = 0; k < 2; ++k)
        for (const QJsonValue &corner : truth.at(k).toObject()[QStringLiteral("corners")].toArray())
            quads[k] << cv::Point2f(float(corner.toArray().at(0).toDouble()), float(corner.toArray().at(1).toDouble()));
    QCOMPARE(quads[0].size(), 4);
    const Detection::PointMap reference = Detection::referenceNodes(9, 1920, 1200);
    panel->run().geometry().outputIndices() = {0, 1};
    panel->run().setup().projectorPanelWidth = 1920;
    panel->run().setup().projectorPanelHeight = 1200;
    panel->run().geometry().referenceNodes() = reference;
    panel->run().geometry().cameraMaps() = {gridOver(quads[0]), gridOver(quads[1])};
    panel->run().geometry().projectorMaps() = {reference, reference};
    panel->run().geometry().projectedNodes() = {reference, reference};
    panel->run().geometry().targetCorners() = {{quads[0][0], quads[1][1]}, {quads[0][3], quads[1][2]}};
    panel->run().geometry().nodeOffsets() = {std::vector<QPair<float, float>>(81), std::vector<QPair<float, float>>(81)};
    panel->run().blendingAreas() = {{"0", "384", "0", "0"}, {"384", "0", "0", "0"}};
    panel->fineTune().ready = true;
    pages->setCurrentIndex(CameraMainWidget::PageResult);
    panel->updateStepUi();
    Access::enableResultFrames(*panel);

    // The blend zones on the pattern windows, as the check box shows them.
    auto *blending = panel->findChild<QCheckBox *>(QStringLiteral("checkBox_ShowBlendingArea"));
    QTRY_VERIFY(blending->isVisible());
    QTest::mouseClick(blending, Qt::LeftButton);
    QVERIFY(blending->isChecked());
    auto *view = panel->findChild<QLabel *>(QStringLiteral("label_CamView"));
    QTRY_VERIFY(view->isVisible() && !view->pixmap(Qt::ReturnByValue).isNull());
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    auto keep = [&](const QString &name) {
        const QList<QLabel *> windows = patternWindows();
        for (int i = 0; !shots.isEmpty() && i < windows.size(); ++i)
            windows.at(i)->pixmap(Qt::ReturnByValue).save(QStringLiteral("%1/%2-output%3.png").arg(shots, name).arg(i));
    };
    keep(QStringLiteral("calibration-result-preview"));
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("calibration-result")));
    // The strip under the camera view is as high as its rows: the arrows and
    // the blending box shown whole, no box with an empty stretch, at every
    // font size.
    auto *strip = panel->findChild<QWidget *>(QStringLiteral("frame_Calibration"));
    QStringList unfinished = cutOffAtEveryFontSize(
        s.w.get(), {panel->findChild<QWidget *>(QStringLiteral("pushbuttonDown_2")),
                    panel->findChild<QWidget *>(QStringLiteral("frame_Blending"))});
    unfinished += emptyStretchesAtEveryFontSize(s.w.get(), {strip});
    QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(QLatin1Char('\n'))));

    // A corner chosen from the list: the nodes of each projector on its window.
    auto *nodes = panel->findChild<QComboBox *>(QStringLiteral("comboBox_Node"));
    nodes->setFocus();
    QTest::keyClick(nodes, Qt::Key_Down);
    QCOMPARE(nodes->currentIndex(), 1);
    keep(QStringLiteral("calibration-result-corner"));
    // One projector's nodes (the adjust view): its list of 81 nodes, one chosen.
    auto *adjust = panel->findChild<QComboBox *>(QStringLiteral("comboBox_AdjustMode"));
    adjust->setFocus();
    QTest::keyClick(adjust, Qt::Key_Down);
    QCOMPARE(adjust->currentText(), kWall.at(0));
    QTRY_COMPARE(nodes->count(), 82);
    nodes->setFocus();
    for (int i = 0; i < 41; ++i)
        QTest::keyClick(nodes, Qt::Key_Down);
    keep(QStringLiteral("calibration-result-node"));
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("calibration-result-node")));
    // One output feeding the wall would show the grid of both.
    panel->run().geometry().drawGridOverlay(1920, 1200);
    keep(QStringLiteral("calibration-result-grid"));
}

QTEST_MAIN(tst_UserPathCalibResults)
#include "tst_userpath_calibresults.moc"
