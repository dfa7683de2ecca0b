// The calibration's camera link against the camera simulator on loopback:
// pictures arrive after "Connect", a stop (before the connection check too)
// tells the camera and releases the picture socket, a "Connect" right after
// a "stop" waits for it, the connection check belongs to the latest
// "Connect", and pictures of a network camera no longer chosen are dropped.
#include "../support/CameraSimProcess.h"
#include "camera/CameraCommandLink.h"
#include "camera/CameraConnection.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

class tst_CameraConnection : public QObject
{
    Q_OBJECT

private slots:
    void lostAndRegained();
    void checkOfTheLatestConnect();
    void stoppedBeforeItsCheck();
    void noPicturesOfACameraNotChosen_data();
    void noPicturesOfACameraNotChosen();
    void aSlowReceiverGetsTheNewestPicture();
};

void tst_CameraConnection::lostAndRegained()
{
    CameraSimProcess sim;
    QVERIFY(sim.start(CameraSimProcess::randomAddress(), {"--count", "1", "--source", "white", "--poll", "0", "--fps", "4"}));
    CameraConnection camera;
    camera.setCheckDelay(3000);
    QSignalSpy started(&camera, &CameraConnection::streamStarted);
    QSignalSpy pictures(&camera, &CameraConnection::pictureReceived);
    QSignalSpy checked(&camera, &CameraConnection::checked);

    camera.connectTo(sim.address, true);
    QVERIFY(camera.isRemote() && !camera.isNetwork());
    QVERIFY(camera.pictureSocket() && camera.pictureSocket()->state() == QAbstractSocket::BoundState);
    QTRY_VERIFY_WITH_TIMEOUT(camera.isConnected(), 10000);
    QCOMPARE(started.size(), 1);
    QVERIFY(pictures.last().at(0).toByteArray().startsWith("\xFF\xD8")); // a whole JPEG
    QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 10000);
    QCOMPARE(checked.at(0).at(0).toBool(), true);
    QVERIFY(camera.isNetwork());

    // Stopped and connected again at once: the camera takes its lines in the
    // order they reach it, so the "Connect" goes once the "stop" has ended.
    QStringList order;
    CameraCommandLink *link = camera.link();
    connect(link, &CameraCommandLink::written, this, [&order](int, const QString &text) { order << "written " + text; });
    connect(link, &CameraCommandLink::answered, this, [&order](int, const QString &, quint64) { order << "ended"; });
    connect(link, &CameraCommandLink::unanswered, this, [&order](int, const QString &, quint64) { order << "ended"; });
    QCOMPARE(camera.stop(), CameraConnection::Stopped::Network);
    QVERIFY(!camera.pictureSocket());
    QVERIFY(!camera.isConnected() && !camera.isNetwork() && !camera.isRemote());
    camera.connectTo(sim.address, false);
    QVERIFY(camera.connectPending());
    QTRY_VERIFY_WITH_TIMEOUT(order.contains(QStringLiteral("written Connect")), 10000);
    QCOMPARE(order.mid(0, 3), (QStringList{"written stop", "ended", "written Connect"}));
    QTRY_VERIFY(sim.said(QStringLiteral("stream off")));

    // The pictures come again; the check passes again.
    QTRY_VERIFY_WITH_TIMEOUT(camera.isConnected(), 10000);
    QCOMPARE(started.size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 2, 10000);
    QCOMPARE(checked.at(1).at(0).toBool(), true);
    QCOMPARE(sim.lines().filter(QStringLiteral("stream ")).last().left(9), QStringLiteral("stream on"));
    QCOMPARE(camera.stop(), CameraConnection::Stopped::Network);
    QTRY_COMPARE(link->openConnections(), 0);
}

// A camera that sends no pictures fails its check; a "Connect" that a newer
// one replaced is not checked at all (its check would find no pictures yet
// and give up the camera that is just connecting).
void tst_CameraConnection::checkOfTheLatestConnect()
{
    CameraSimProcess sim;
    QVERIFY(sim.start(CameraSimProcess::randomAddress(), {"--count", "1", "--source", "white", "--poll", "0", "--fps", "4"}));
    CameraConnection camera;
    QSignalSpy checked(&camera, &CameraConnection::checked);
    camera.setCheckDelay(0); // due at once: before any picture could come
    camera.connectTo(CameraSimProcess::randomAddress(), false); // no one there
    camera.setCheckDelay(3000);
    camera.connectTo(sim.address, false);
    QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 10000);
    QCOMPARE(checked.at(0).at(0).toBool(), true);
    QVERIFY(camera.isNetwork());
    QCOMPARE(camera.stop(), CameraConnection::Stopped::Network);

    // No one at the address: the check gives the network camera up; the
    // picture socket stays bound for the next attempt.
    camera.setCheckDelay(200);
    camera.connectTo(CameraSimProcess::randomAddress(), true);
    QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 2, 10000);
    QCOMPARE(checked.at(1).at(0).toBool(), false);
    QVERIFY(!camera.isNetwork() && !camera.isRemote() && !camera.isConnected());
    QVERIFY(camera.pictureSocket() && camera.pictureSocket()->state() == QAbstractSocket::BoundState);
    QCOMPARE(camera.stop(), CameraConnection::Stopped::Nothing);
}

// Pictures arrive, the check is not due yet, and the camera is stopped (the
// task left, another camera chosen): the network camera is told to stop and
// its picture socket released, as after its check.
void tst_CameraConnection::stoppedBeforeItsCheck()
{
    CameraSimProcess sim;
    QVERIFY(sim.start(CameraSimProcess::randomAddress(), {"--count", "1", "--source", "white", "--poll", "0", "--fps", "4"}));
    CameraConnection camera;
    camera.setCheckDelay(60000);
    camera.connectTo(sim.address, true);
    QTRY_VERIFY_WITH_TIMEOUT(camera.isConnected(), 10000);
    QVERIFY(!camera.isNetwork());
    QCOMPARE(camera.stop(), CameraConnection::Stopped::Network);
    QVERIFY(!camera.pictureSocket() && !camera.isConnected() && !camera.isRemote());
    QTRY_VERIFY_WITH_TIMEOUT(sim.said(QStringLiteral("stream off")), 10000);
    QTRY_COMPARE(camera.link()->openConnections(), 0);
}

// "Connect" went to the network camera, and before its first picture came
// the user chose a local camera, or the connection check gave the network
// camera up: the pictures it streams from then on reach no one (the view
// would show them over the local camera's, or a camera the window says is
// not connected).
void tst_CameraConnection::noPicturesOfACameraNotChosen_data()
{
    QTest::addColumn<bool>("localChosen");
    QTest::newRow("a local camera chosen") << true;
    QTest::newRow("its check failed") << false;
}

void tst_CameraConnection::noPicturesOfACameraNotChosen()
{
    QFETCH(bool, localChosen);
    CameraSimProcess sim;
    QVERIFY(sim.start(CameraSimProcess::randomAddress(), {"--count", "1", "--source", "white", "--poll", "0", "--fps", "8"}));
    CameraConnection camera;
    QSignalSpy started(&camera, &CameraConnection::streamStarted);
    QSignalSpy pictures(&camera, &CameraConnection::pictureReceived);
    QSignalSpy checked(&camera, &CameraConnection::checked);
    if (localChosen) {
        camera.setCheckDelay(60000);
        camera.connectTo(sim.address, false);
        // As the calibration panel starts a local camera.
        camera.chooseLocal();
        camera.setConnected(true);
        QVERIFY(!camera.isNetwork());
    } else {
        camera.setCheckDelay(0); // due before the camera even has the "Connect"
        camera.connectTo(sim.address, false);
        QTRY_COMPARE(checked.size(), 1);
        QCOMPARE(checked.at(0).at(0).toBool(), false);
    }
    // The camera got its "Connect" all the same and streams: three whole
    // pictures sent, and all that reached the picture socket read.
    QTRY_VERIFY_WITH_TIMEOUT(sim.lines().filter(QStringLiteral("frame ")).size() >= 3, 20000);
    QTRY_VERIFY(!camera.pictureSocket() || !camera.pictureSocket()->hasPendingDatagrams());
    QCOMPARE(pictures.size(), 0);
    QCOMPARE(started.size(), 0);
    QCOMPARE(camera.isConnected(), localChosen);
    QVERIFY(!camera.isNetwork());
    QCOMPARE(checked.size(), localChosen ? 0 : 1);
}

// A receiver slower than the camera (the window of a busy machine) is
// handed the newest picture whenever it is free again: the pictures it had
// no time for are dropped, not queued up behind it. Once the camera falls
// silent no backlog of old pictures follows.
void tst_CameraConnection::aSlowReceiverGetsTheNewestPicture()
{
    CameraSimProcess sim;
    QVERIFY(sim.start(CameraSimProcess::randomAddress(), {"--count", "1", "--source", "white", "--poll", "0", "--fps", "20"}));
    CameraConnection camera;
    camera.setCheckDelay(60000);
    // The receiver takes 400 ms a picture while the camera sends 20 a
    // second; once the camera has sent 40 more, it is ended (at the
    // receiver's next picture).
    int handled = 0;
    int handledAtSilence = -1;
    int sentBefore = -1;
    const auto sent = [&sim] { return sim.lines().filter(QStringLiteral("frame ")).size(); };
    connect(&camera, &CameraConnection::pictureReceived, this, [&] {
        ++handled;
        if (handledAtSilence < 0 && sentBefore >= 0 && sent() >= sentBefore + 40) {
            sim.stop();
            handledAtSilence = handled;
        }
        QThread::msleep(400); // the receiver's work on the picture
    });
    camera.connectTo(sim.address, true);
    QTRY_VERIFY_WITH_TIMEOUT(camera.isConnected(), 20000);
    sentBefore = sent();
    QTRY_VERIFY_WITH_TIMEOUT(handledAtSilence >= 0, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!camera.pictureSocket()->hasPendingDatagrams(), 60000);
    QVERIFY2(handled - handledAtSilence <= 2,
             qPrintable(QStringLiteral("%1 pictures handled after the camera fell silent, %2 before")
                            .arg(handled - handledAtSilence)
                            .arg(handledAtSilence)));
}

QTEST_GUILESS_MAIN(tst_CameraConnection)
#include "tst_cameraconnection.moc"
