// The calibration task as the user reaches it: the ribbon's "Roruz Uviruv"
// button, the projector group, the display outputs, and the network camera
// (the camera simulator, looking at the simulated projectors' screen).
#include "CalibrationPath.h"

#include "calibration/CameraMainWidget.h"
#include "settings/CommonSettingsWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace UserPath;

class tst_UserPathCalibration : public QObject
{
    Q_OBJECT

    // Mean brightness of a column band of the view's picture.
    static double meanOf(const QImage &image, double from, double to)
    {
        double sum = 0;
        int n = 0;
        for (int y = image.height() / 4; y < image.height() * 3 / 4; y += 4)
            for (int x = int(image.width() * from); x < int(image.width() * to); x += 4) {
                sum += qGray(image.pixel(x, y));
                ++n;
            }
        return n ? sum / n : 0;
    }

    // Where a camera-frame column (as a share of its width) lands in the
    // view's picture, for a view label of `label`: the frame keeps its
    // proportions inside the label, centred.
    static double viewX(double frameX, QSize label)
    {
        const double W = label.width() > 0 ? label.width() : 960;
        const double H = label.height() > 0 ? label.height() : 540;
        const double fitW = std::trunc(1920.0 * H / 1080.0);
        const double fitH = std::trunc(W * 1080.0 / 1920.0);
        if (W - fitW < H - fitH)
            return frameX;
        const double x0 = std::max(0.0, std::trunc(W * 0.5 - std::trunc(fitW / 2)));
        return (x0 + frameX * fitW) / W;
    }

private slots:
    void groupOutputsAndNetworkCamera();
};

void tst_UserPathCalibration::groupOutputsAndNetworkCamera()
{
    Session s;
    // Two outputs feed the projectors (a virtual X server reports one screen).
    s.configLines << QStringLiteral("DisplayOutputs=1920x1200+0+0 1920x1200+1920+0");
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QT-4K750,state=2"),
                     QStringLiteral("127.0.0.3,model=QT-4K750,state=2")}));
    QVERIFY(s.waitConnected(2));

    // The camera looks at the two projectors of the wall, white pictures,
    // their shutters read from the projector simulator.
    QTemporaryDir dir;
    const QString truthFile = dir.filePath(QStringLiteral("truth.json"));
    CameraSimProcess camera;
    QVERIFY(startWallCamera(camera, truthFile));

    // The left projector is blanked from its common settings.
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    auto *common = s.w->findChild<CommonSettingsWidget *>();
    QTRY_VERIFY(common->isVisible());
    auto *blanking = common->findChild<QComboBox *>(QStringLiteral("comboboxBlanking_Info"));
    QTRY_VERIFY_WITH_TIMEOUT(blanking->isEnabled() && blanking->currentText() == QStringLiteral("Open"), 15000);
    // A choice within the window's send guard after the read is held and
    // goes out when the guard time is up.
    blanking->setFocus();
    QTest::keyClick(blanking, Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(s.sim.lines().contains(QStringLiteral("set 127.0.0.2:7000 shutter = 1")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(camera.said(QStringLiteral("projector 127.0.0.2 shutter=1")), 10000);

    // The wall's group, then the calibration task.
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")));
    auto *panel = s.w->findChild<CameraMainWidget *>();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    QCOMPARE(panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"))->currentIndex(), 0);

    // The panel, built on this first entry, stands on the layout's group;
    // opening the list reads it again.
    auto *groups = panel->findChild<QComboBox *>(QStringLiteral("comboBox_ProjectorGroup"));
    QCOMPARE(groups->currentText(), QStringLiteral("Wall"));
    QCOMPARE(groups->itemText(0), QStringLiteral("None"));
    QTest::mouseClick(groups, Qt::LeftButton);
    groups->hidePopup();
    QTRY_COMPARE(groups->currentText(), QStringLiteral("Wall"));

    // Both outputs are listed and ticked.
    auto *outputs = panel->findChild<QTreeWidget *>(QStringLiteral("treeWidget_Display"));
    QCOMPARE(outputs->topLevelItemCount(), 2);
    QCOMPARE(outputs->topLevelItem(1)->text(2), QStringLiteral("1920"));
    QVERIFY(tickAllOutputs(panel, 2));

    // The network camera, chosen at the end of the camera list, with the
    // simulator's address typed into the dialog; the status icon turns
    // green at the connection check.
    QVERIFY(chooseNetworkCamera(panel, camera));
    QTRY_VERIFY_WITH_TIMEOUT(camera.said(QStringLiteral("cmd 127.0.0.1 \"Connect\"")), 10000);
    QVERIFY(panel->isCameraRunning());

    // The live picture: the blanked left projector is dark, the right one lit.
    auto *view = panel->findChild<QLabel *>(QStringLiteral("label_CamView"));
    QTRY_VERIFY_WITH_TIMEOUT(!view->pixmap(Qt::ReturnByValue).isNull(), 10000);
    QFile f(truthFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonArray truth = QJsonDocument::fromJson(f.readAll()).object()["projectors"].toArray();
    QCOMPARE(truth.size(), 2);
    const double leftX = truth.at(0).toObject()["corners"].toArray().at(0).toArray().at(0).toDouble() / 1920;
    const double rightX = truth.at(1).toObject()["corners"].toArray().at(1).toArray().at(0).toDouble() / 1920;
    // Each new frame is looked at until one shows the blanking (the camera
    // may still deliver frames taken before it).
    double left = -1;
    double right = -1;
    auto shows = [&] {
        const QImage picture = view->pixmap(Qt::ReturnByValue).toImage();
        const QSize label = view->size();
        left = meanOf(picture, viewX(leftX + 0.02, label), viewX(leftX + 0.12, label));
        right = meanOf(picture, viewX(rightX - 0.12, label), viewX(rightX - 0.02, label));
        return right > left + 80;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(shows(), qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)), 15000);
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("calibration")));

    // Closing the window stops the camera. The simulator renders its frames on
    // the thread that reads commands, so on a loaded machine the stop is heard
    // only after the frame in hand: the ceiling leaves room for that.
    s.w->close();
    QTRY_VERIFY_WITH_TIMEOUT(camera.said(QStringLiteral("stream off")), 60000);
}

QTEST_MAIN(tst_UserPathCalibration)
#include "tst_userpath_calibration.moc"
