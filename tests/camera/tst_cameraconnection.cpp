// The calibration's camera link against the camera simulator on loopback:
// pictures arrive after "Connect", a stop (before the connection check too)
// tells the camera and releases the picture socket, a "Connect" right after
// a "stop" waits for it, and the connection check belongs to the latest
// "Connect".
#include "../support/CameraSimProcess.h"
#include "camera/CameraCommandLink.h"
#include "camera/CameraConnection.h"

#include <QSignalSpy>
#include <QtTest>

class tst_CameraConnection : public QObject
{
    Q_OBJECT

private slots:
    void lostAndRegained();
    void checkOfTheLatestConnect();
    void stoppedBeforeItsCheck();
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

QTEST_GUILESS_MAIN(tst_CameraConnection)
#include "tst_cameraconnection.moc"
