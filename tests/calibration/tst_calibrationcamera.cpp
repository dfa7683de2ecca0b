// The calibration panel's camera: a local capture device (here a picture
// sequence behind the same adapter), refused and unusable devices, and the
// network camera played by the camera simulator on loopback.
#include "../support/CameraSimProcess.h"
#include "../support/CalibrationTestHost.h"
#include "../support/CameraMainWidgetTestAccess.h"

#include "calibration/CameraMainWidget.h"
#include "camera/CameraCommandLink.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>

using Access = CameraMainWidgetTestAccess;

class tst_CalibrationCamera : public QObject
{
    Q_OBJECT

    template <typename T = QWidget>
    static T *child(QWidget *panel, const char *name)
    {
        return panel->findChild<T *>(QLatin1String(name));
    }
    static bool green(CameraMainWidget &p)
    {
        return child(&p, "label_CamStatus")->property("statusIcon").toString().contains(QLatin1String("green"));
    }
    static void setPage(CameraMainWidget &p, int index)
    {
        child<QStackedWidget>(&p, "stackedWidget_Calibration")->setCurrentIndex(index);
        p.updateStepUi();
    }
    // The next modal window: its title and text go to *seen, then it closes.
    static void closeNextBox(QStringList *seen)
    {
        auto *timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, timer, [=] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m || !m->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            auto *text = m->findChild<QLabel *>(QStringLiteral("label_Text"));
            *seen << m->windowTitle() << (text ? text->text() : QString());
            m->close();
        });
        timer->start(30);
    }
    // Answers the camera address dialog with `address`.
    static void answerAddress(const QString &address, bool accept = true)
    {
        auto *timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, timer, [=] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m || !m->isVisible() || !m->findChild<QSpinBox *>(QStringLiteral("spinBox_IP1")))
                return;
            timer->stop();
            timer->deleteLater();
            const QStringList parts = address.split('.');
            int i = 0;
            for (const char *name : {"spinBox_IP1", "spinBox_IP2", "spinBox_IPThird", "spinBox"})
                m->findChild<QSpinBox *>(QLatin1String(name))->setValue(parts.at(i++).toInt());
            QTest::mouseClick(m->findChild<QPushButton *>(accept ? QStringLiteral("pushButtonOK")
                                                                 : QStringLiteral("pushButtonCancel")),
                              Qt::LeftButton);
        });
        timer->start(30);
    }
    static QString sequence(const QTemporaryDir &dir, const QString &name, cv::Size size, int frames)
    {
        for (int i = 0; i < frames; ++i)
            cv::imwrite(dir.filePath(QStringLiteral("%1_%2.png").arg(name).arg(i, 2, 10, QLatin1Char('0'))).toStdString(),
                        cv::Mat(size, CV_8UC3, cv::Scalar(20 * i, 200, 40)));
        return dir.filePath(name + QStringLiteral("_%02d.png"));
    }

    CalibrationTestHost mHost;

private slots:
    void cleanup() { CameraMainWidget::setCameraDeviceSource(nullptr); }
    void localCameraShowsItsFrames();
    void refusedAndUnusableDevices();
    void networkCameraAgainstTheSimulator();
    void networkCameraThatNeverAnswers();
    void localCameraLeavesTheNetworkCameraAlone();
};

void tst_CalibrationCamera::localCameraShowsItsFrames()
{
    QTemporaryDir dir;
    const QString frames = sequence(dir, QStringLiteral("cam"), cv::Size(1920, 1080), 8);
    CameraMainWidget::setCameraDeviceSource([frames] { return QList<CameraDevice>{{"Wall Camera", frames}}; });
    CameraMainWidget p(&mHost, mHost.parts());
    p.show();
    p.initRoruzUviruv();
    setPage(p, 1);
    auto *cameras = child<QComboBox>(&p, "comboBox_Cam");
    QCOMPARE(cameras->itemText(1), QStringLiteral("Wall Camera"));
    child(&p, "pushButton_Next")->setEnabled(false);
    cameras->setCurrentIndex(1);
    QVERIFY(green(p));
    QVERIFY(p.isCameraRunning());
    QVERIFY(child(&p, "pushButton_Next")->isEnabled());
    QVERIFY(child(&p, "frame_DCam")->isHidden() && child(&p, "frame_FilterSmart")->isHidden());
    QVERIFY(!child(&p, "frame_GeometryCamera")->isHidden());
    // The frames arrive in the view.
    QTRY_VERIFY_WITH_TIMEOUT(!Access::cameraFrame(p).empty(), 10000);
    QCOMPARE(Access::cameraFrame(p).size(), cv::Size(1920, 1080));
    QCOMPARE(Access::cameraFrame(p).at<cv::Vec3b>(500, 500)[1], uchar(200));
    QVERIFY(!child<QLabel>(&p, "label_CamView")->pixmap(Qt::ReturnByValue).isNull());
    // Past the last frame the grabs come back empty: skipped, the picture stays.
    // A tick of the frame timer reads two pictures: six more ticks read
    // past the eight of the sequence, however slowly they come.
    {
        QSignalSpy ticks(Access::frameTimer(p), &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 6, 30000);
    }
    QVERIFY(!Access::cameraFrame(p).empty());

    // Stop: grey, the view's background.
    p.slot_StopCamera();
    QVERIFY(!green(p) && !p.isCameraRunning());
    QCOMPARE(child<QLabel>(&p, "label_CamView")->pixmap(Qt::ReturnByValue).size(), QSize(960, 540));
    // "None" starts and stops nothing.
    cameras->setCurrentIndex(0);
    QVERIFY(!p.isCameraRunning());
    cameras->setCurrentIndex(1);
    QVERIFY(p.isCameraRunning());
    cameras->setCurrentIndex(0);
    QVERIFY(p.isCameraRunning());
    p.slot_StopCamera();
}

void tst_CalibrationCamera::refusedAndUnusableDevices()
{
    QTemporaryDir dir;
    const QString small = sequence(dir, QStringLiteral("small"), cv::Size(640, 480), 2);
    const QString missing = dir.filePath(QStringLiteral("none_%02d.png"));
    CameraMainWidget::setCameraDeviceSource([small, missing] {
        return QList<CameraDevice>{{"OBS Virtual Camera", "/dev/video9"}, {"Small Camera", small},
                                   {"Gone Camera", missing}, {"obs lower case", missing}};
    });
    CameraMainWidget p(&mHost, mHost.parts());
    p.show();
    p.initRoruzUviruv();
    auto *cameras = child<QComboBox>(&p, "comboBox_Cam");
    QCOMPARE(cameras->itemText(5), QStringLiteral("Orbicam"));

    // A virtual camera is refused.
    QStringList seen;
    closeNextBox(&seen);
    cameras->setCurrentIndex(1);
    QTRY_COMPARE(seen, (QStringList{"Warning", "#S00036 - Please change the camera."}));
    QCOMPARE(mHost.console.lines.last(), QStringLiteral("#S00071 - Can not connect to virtual camera."));
    QVERIFY(!p.isCameraRunning());

    // A device without 1920 x 1080 is held without a word: nothing runs.
    seen.clear();
    cameras->setCurrentIndex(2);
    // A box would be opened by the selection change itself; a bounded look
    // that none comes and no grab starts.
    QTest::qWait(200);
    QVERIFY(seen.isEmpty());
    QVERIFY(!p.isCameraRunning() && !green(p));
    QVERIFY(Access::cameraFrame(p).empty());

    // A device that does not open, whatever the letter case of its name.
    for (int index : {3, 4}) {
        seen.clear();
        closeNextBox(&seen);
        cameras->setCurrentIndex(index);
        QTRY_COMPARE(seen, (QStringList{"Camera Error - St2", "#S00007 - Please set a usable camera"}));
        QVERIFY(!p.isCameraRunning());
    }
}

void tst_CalibrationCamera::networkCameraAgainstTheSimulator()
{
    QTemporaryDir dir;
    const QString truthFile = dir.filePath(QStringLiteral("truth.json"));
    CameraSimProcess sim;
    QVERIFY(sim.start(CameraSimProcess::randomAddress(),
                      {"--count", "1", "--source", "white", "--poll", "0", "--fps", "4", "--truth", truthFile}));
    CameraMainWidget::setCameraDeviceSource([] { return QList<CameraDevice>{}; });
    CameraMainWidget p(&mHost, mHost.parts());
    p.show();
    p.initRoruzUviruv();
    setPage(p, 1);
    auto *cameras = child<QComboBox>(&p, "comboBox_Cam");
    answerAddress(sim.address);
    cameras->setCurrentIndex(1); // "Orbicam"
    QCOMPARE(p.cameraConnection().address(), sim.address);
    // Pictures arrive before the connection check, which then turns the icon green.
    QTRY_VERIFY_WITH_TIMEOUT(p.isCameraRunning(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(green(p), 10000);
    QVERIFY(!child(&p, "frame_DCam")->isHidden() && !child(&p, "frame_FilterSmart")->isHidden());
    QVERIFY(child(&p, "frame_GeometryCamera")->isHidden());
    QTRY_VERIFY(sim.said(QStringLiteral("cmd 127.0.0.1 \"Connect\"")));

    // The camera sees the simulated projector where the truth puts it.
    QFile f(truthFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonArray corners =
        QJsonDocument::fromJson(f.readAll()).object()["projectors"].toArray().at(0).toObject()["corners"].toArray();
    double cx = 0, cy = 0;
    for (const QJsonValue &c : corners) {
        cx += c.toArray().at(0).toDouble() / 4;
        cy += c.toArray().at(1).toDouble() / 4;
    }
    const cv::Mat frame = Access::cameraFrame(p).clone();
    QCOMPARE(frame.size(), cv::Size(1920, 1080));
    const cv::Vec3b inside = frame.at<cv::Vec3b>(int(cy), int(cx));
    const cv::Vec3b outside = frame.at<cv::Vec3b>(20, 20);
    QVERIFY2(inside[0] > 150 && inside[1] > 150 && inside[2] > 150, "the projector's white is seen");
    QVERIFY2(outside[0] < 60 && outside[1] < 60 && outside[2] < 60, "the room stays dark");
    QVERIFY(!child<QLabel>(&p, "label_CamView")->pixmap(Qt::ReturnByValue).isNull());

    // The setting boxes send their values only on their own page.
    setPage(p, 3);
    const auto select = [&p](const char *box, const QString &item) {
        auto *b = child<QComboBox>(&p, box);
        b->setCurrentIndex(b->findText(item));
    };
    select("comboBox_GeoFocus", QStringLiteral("20 cm"));
    QTRY_VERIFY_WITH_TIMEOUT(sim.said(QStringLiteral("cmd 127.0.0.1 \"focus=20 \"")), 10000);
    select("comboBox_ISO", QStringLiteral("40"));
    select("comboBox_DISO", QStringLiteral("200"));
    QTRY_VERIFY_WITH_TIMEOUT(sim.said(QStringLiteral("set iso=200")), 10000);
    QVERIFY(!sim.said(QStringLiteral("set iso=40")));

    // The camera's own parameters select the boxes (and, on this page, are
    // sent back).
    Access::getParameter(p);
    QTRY_COMPARE_WITH_TIMEOUT(child<QComboBox>(&p, "comboBox_DExposure")->currentText(), QStringLiteral("60 Hz"), 10000);
    QCOMPARE(child<QComboBox>(&p, "comboBox_Exposure")->currentText(), QStringLiteral("60 Hz"));
    QTRY_COMPARE(child<QComboBox>(&p, "comboBox_DISO")->currentText(), QStringLiteral("200"));
    QCOMPARE(child<QComboBox>(&p, "comboBox_ISO")->currentText(), QStringLiteral("200"));
    QTRY_VERIFY_WITH_TIMEOUT(sim.said(QStringLiteral("set exposure=60")), 10000);
    // The item a box shows, chosen from its list, is sent too (no change
    // is reported for it); a new item is sent once.
    auto *exposure = child<QComboBox>(&p, "comboBox_DExposure");
    QCOMPARE(exposure->currentText(), QStringLiteral("60 Hz"));
    // Chosen as with the keys in the open list: the row, then Return.
    const auto choose = [](QComboBox *box, int row) {
        box->showPopup();
        QAbstractItemView *list = box->view();
        QTRY_VERIFY(list->isVisible());
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
    };
    const int shownAgain = int(sim.lines().filter(QStringLiteral("set exposure=60")).size());
    choose(exposure, exposure->currentIndex());
    QTRY_COMPARE_WITH_TIMEOUT(int(sim.lines().filter(QStringLiteral("set exposure=60")).size()), shownAgain + 1, 10000);
    choose(exposure, 1);
    QTRY_VERIFY_WITH_TIMEOUT(sim.said(QStringLiteral("set exposure=250")), 10000);
    QTRY_COMPARE(p.cameraLink()->openConnections(), 0);
    int sent250 = 0;
    for (const QString &line : sim.lines())
        sent250 += line.contains(QLatin1String("\"exposure=250\""));
    QCOMPARE(sent250, 1);

    // The task left and entered again at once: the "Connect" waits until
    // the camera has taken the "stop" before it (each goes on a connection
    // of its own, and a "stop" taken last would end the new stream); the
    // pictures come again.
    QStringList order;
    const auto note = [&order](const char *what) {
        return [&order, what](int, const QString &text, quint64) { order << QLatin1String(what) + text; };
    };
    QMetaObject::Connection notes[] = {
        connect(p.cameraLink(), &CameraCommandLink::written, this, note("written ")),
        connect(p.cameraLink(), &CameraCommandLink::answered, this, note("ended ")),
        connect(p.cameraLink(), &CameraCommandLink::unanswered, this, note("ended "))};
    p.leave();
    QVERIFY(!p.isCameraRunning());
    p.prepareToShow();
    QTRY_VERIFY_WITH_TIMEOUT(order.contains(QStringLiteral("written Connect")), 10000);
    for (const auto &c : notes)
        disconnect(c);
    QVERIFY2(order.indexOf(QStringLiteral("ended stop")) >= 0
                 && order.indexOf(QStringLiteral("ended stop")) < order.indexOf(QStringLiteral("written Connect")),
             qPrintable(order.join(QLatin1Char('|'))));
    QTRY_VERIFY_WITH_TIMEOUT(p.isCameraRunning() && green(p), 10000);
    p.requireFreshPicture();
    QTRY_VERIFY_WITH_TIMEOUT(p.hasFreshPicture(), 10000);
    QCOMPARE(sim.lines().filter(QStringLiteral("stream ")).last().left(9), QStringLiteral("stream on"));

    // Stop: "stop" goes out, the picture socket is released, the picture stays.
    p.slot_StopCamera();
    QTRY_VERIFY_WITH_TIMEOUT(sim.said(QStringLiteral("stream off")), 10000);
    QVERIFY(!p.cameraConnection().pictureSocket());
    QVERIFY(!green(p) && !p.isCameraRunning());
    QVERIFY(!child<QLabel>(&p, "label_CamView")->pixmap(Qt::ReturnByValue).isNull());
    QTRY_COMPARE(p.cameraLink()->openConnections(), 0);
}

void tst_CalibrationCamera::networkCameraThatNeverAnswers()
{
    CameraMainWidget::setCameraDeviceSource([] { return QList<CameraDevice>{}; });
    CameraMainWidget p(&mHost, mHost.parts());
    p.setConnectionCheckDelay(300);
    p.show();
    p.initRoruzUviruv();
    auto *cameras = child<QComboBox>(&p, "comboBox_Cam");
    // A rejected address starts nothing and keeps the address.
    const QString before = p.cameraConnection().address();
    answerAddress(QStringLiteral("127.0.0.9"), false);
    cameras->setCurrentIndex(1);
    QCOMPARE(p.cameraConnection().address(), before);
    QVERIFY(!p.cameraConnection().pictureSocket());

    QStringList seen;
    cameras->setCurrentIndex(0);
    answerAddress(CameraSimProcess::randomAddress());
    closeNextBox(&seen);
    cameras->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(seen, (QStringList{"Connection Errors", "#S00035 - Please check the connection"}), 10000);
    QVERIFY(!green(p) && !p.cameraConnection().isNetwork());
    // The picture socket stays bound for the next attempt.
    QUdpSocket *const socket = p.cameraConnection().pictureSocket();
    QVERIFY(socket && socket->state() == QAbstractSocket::BoundState);
    seen.clear();
    cameras->setCurrentIndex(0);
    answerAddress(CameraSimProcess::randomAddress());
    closeNextBox(&seen);
    cameras->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 10000);
    QCOMPARE(p.cameraConnection().pictureSocket(), socket);
}

// The network camera tried first, then a local camera chosen: the network
// camera's address is no one's to talk to any more. The colour road's
// presets and the parameter question stay at home.
void tst_CalibrationCamera::localCameraLeavesTheNetworkCameraAlone()
{
    QTemporaryDir dir;
    const QString frames = sequence(dir, QStringLiteral("cam"), cv::Size(1920, 1080), 60);
    CameraSimProcess sim;
    QVERIFY(sim.start(CameraSimProcess::randomAddress(), {"--count", "1", "--source", "white", "--poll", "0"}));
    CameraMainWidget::setCameraDeviceSource([frames] { return QList<CameraDevice>{{"Wall Camera", frames}}; });
    CameraMainWidget p(&mHost, mHost.parts());
    p.setConnectionCheckDelay(300);
    p.show();
    p.initRoruzUviruv();
    auto *cameras = child<QComboBox>(&p, "comboBox_Cam");
    answerAddress(sim.address);
    cameras->setCurrentIndex(2); // "Orbicam"
    QTRY_VERIFY_WITH_TIMEOUT(green(p) && p.cameraConnection().isNetwork(), 10000);
    cameras->setCurrentIndex(1); // the local camera
    QTRY_VERIFY_WITH_TIMEOUT(sim.said(QStringLiteral("stream off")), 10000);
    QVERIFY(p.isCameraRunning() && !p.cameraConnection().isNetwork());
    QTRY_COMPARE(p.cameraLink()->openConnections(), 0);
    const int heard = sim.lines().size();
    QSignalSpy written(p.cameraLink(), &CameraCommandLink::written);

    // Image Matching: Next on the lens page goes to the camera page. (A line
    // to the camera would hold a connection open from the moment it is sent.)
    child<QComboBox>(&p, "comboBox_Method")->setCurrentIndex(2);
    p.run().setChainDelay(200);
    setPage(p, 1);
    child<QPushButton>(&p, "pushButton_Next")->click();
    QCOMPARE(p.cameraLink()->openConnections(), 0);
    QTRY_COMPARE(child<QStackedWidget>(&p, "stackedWidget_Calibration")->currentIndex(),
                 int(CameraMainWidget::PageSmartPhone));
    Access::getParameter(p);
    QCOMPARE(p.cameraLink()->openConnections(), 0);
    // Its setting boxes, hidden with a local camera, send nothing either.
    child<QComboBox>(&p, "comboBox_CFocus")->setCurrentIndex(3);
    QCOMPARE(p.cameraLink()->openConnections(), 0);
    QCOMPARE(written.size(), 0);
    QCOMPARE(sim.lines().mid(heard), QStringList());
    p.slot_StopCamera();
}

QTEST_MAIN(tst_CalibrationCamera)
#include "tst_calibrationcamera.moc"
