// The camera's command channel against the camera simulator on loopback:
// one connection per line, each answer read to its line end from its own
// connection, every connection released.
#include "../support/CameraSimProcess.h"
#include "camera/CameraCommandLink.h"
#include "camera/NetworkCameraProtocol.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace NetworkCamera;

class tst_CameraLink : public QObject
{
    Q_OBJECT

    static QList<QPair<int, QString>> answers(const QSignalSpy &spy)
    {
        QList<QPair<int, QString>> list;
        for (const QList<QVariant> &args : spy)
            list << qMakePair(args.at(0).toInt(), args.at(1).toString());
        std::sort(list.begin(), list.end());
        return list;
    }

private slots:
    void answersOfTheCamera();
    void answerInPiecesIsWhole();
    void answerCutOffByTheWaitIsNone();
    void silentCameraIsReleased();
    void noCameraAtAll();
    void everyAnswerNamesItsRequest();
};

void tst_CameraLink::answersOfTheCamera()
{
    CameraSimProcess sim;
    QVERIFY(sim.start(CameraSimProcess::randomAddress(),
                      {"--exposure", "60", "--iso", "200", "--poll", "0", "--source", "black"}));
    CameraCommandLink link;
    QSignalSpy answered(&link, &CameraCommandLink::answered);
    QSignalSpy written(&link, &CameraCommandLink::written);
    // Two lines at once: each answer comes back with its own reply type.
    link.send(sim.address, QStringLiteral("getparam"), CommandPort, ReplyCommandList);
    link.send(sim.address, QStringLiteral("Connect"), CommandPort, ReplyCamera);
    QCOMPARE(link.openConnections(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 2, 10000);
    QCOMPARE(answers(answered), (QList<QPair<int, QString>>{{ReplyCamera, "Connect"}, {ReplyCommandList, "wbrgb=60,200,5"}}));
    QCOMPARE(written.count(), 2);
    QTRY_COMPARE(link.openConnections(), 0);
    QTRY_VERIFY(sim.lines().contains(QStringLiteral("cmd 127.0.0.1 \"getparam\"")));

    // Settings are taken without an answer; the connection is released when
    // the camera closes it.
    link.send(sim.address, exposureCommand(QStringLiteral("125 Hz")), CommandPort, ReplyCamera);
    QTRY_VERIFY_WITH_TIMEOUT(sim.said(QStringLiteral("set exposure=125")), 10000);
    QTRY_COMPARE(link.openConnections(), 0);
    link.send(sim.address, QStringLiteral("getparam"), CommandPort, ReplyCamera);
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 3, 10000);
    QCOMPARE(answered.last().at(1).toString(), QStringLiteral("wbrgb=125,200,5"));
}

void tst_CameraLink::answerInPiecesIsWhole()
{
    CameraSimProcess sim;
    QVERIFY(sim.start(CameraSimProcess::randomAddress(), {"--split-answers", "200", "--poll", "0", "--source", "black"}));
    CameraCommandLink link;
    QSignalSpy answered(&link, &CameraCommandLink::answered);
    link.send(sim.address, QStringLiteral("Connect"), CommandPort, ReplyCamera);
    link.send(sim.address, QStringLiteral("getparam"), CommandPort, ReplyCamera);
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 2, 10000);
    QCOMPARE(answers(answered), (QList<QPair<int, QString>>{{ReplyCamera, "Connect"}, {ReplyCamera, "wbrgb=60,100,5"}}));
    QCOMPARE(link.openConnections(), 0);
}

// A camera still writing its answer when the answer wait ends: the piece
// that came is not an answer (a "sum=" cut short reads as fewer points than
// asked), and the rest, coming later, is not one either.
void tst_CameraLink::answerCutOffByTheWaitIsNone()
{
    QTcpServer camera;
    QVERIFY(camera.listen(QHostAddress::LocalHost));
    QPointer<QTcpSocket> peer;
    QByteArray heard;
    connect(&camera, &QTcpServer::newConnection, this, [&] {
        peer = camera.nextPendingConnection();
        connect(peer, &QTcpSocket::readyRead, this, [&] {
            heard += peer->readAll();
            if (heard.endsWith("\r\n"))
                peer->write("sum=1200000,1100000,1000000,1200"); // and the rest only later
        });
    });
    CameraCommandLink link;
    CameraCommandLink::Timing timing;
    timing.answerWaitMs = 1000;
    link.setTiming(timing);
    QSignalSpy answered(&link, &CameraCommandLink::answered);
    QSignalSpy unanswered(&link, &CameraCommandLink::unanswered);
    const quint64 request = link.send(QStringLiteral("127.0.0.1"), QStringLiteral("getsum=10,10,30,30"),
                                      camera.serverPort(), ReplyControl);
    QTRY_COMPARE_WITH_TIMEOUT(link.openConnections(), 0, 10000);
    QVERIFY2(answered.isEmpty(), qPrintable(answered.value(0).value(1).toString()));
    QCOMPARE(unanswered.count(), 1);
    QCOMPARE(unanswered.first().at(2).toULongLong(), request);
    QCOMPARE(heard, QByteArray("getsum=10,10,30,30\r\n"));
    // The rest of the answer, after the link gave up on it.
    QVERIFY(peer);
    peer->write("000,1100000,1000000\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(!peer || peer->state() != QAbstractSocket::ConnectedState, 10000);
    QCoreApplication::processEvents();
    QCOMPARE(answered.count(), 0);
    QCOMPARE(unanswered.count(), 1);
}

void tst_CameraLink::silentCameraIsReleased()
{
    CameraSimProcess sim;
    QVERIFY(sim.start(CameraSimProcess::randomAddress(), {"--silent", "--poll", "0", "--source", "black"}));
    CameraCommandLink link;
    CameraCommandLink::Timing timing;
    timing.answerWaitMs = 400;
    link.setTiming(timing);
    QSignalSpy answered(&link, &CameraCommandLink::answered);
    QSignalSpy written(&link, &CameraCommandLink::written);
    link.send(sim.address, QStringLiteral("Connect"), CommandPort, ReplyCamera);
    QTRY_COMPARE_WITH_TIMEOUT(written.count(), 1, 10000);
    QTRY_VERIFY(sim.said(QStringLiteral("cmd 127.0.0.1 \"Connect\"")));
    QTRY_COMPARE_WITH_TIMEOUT(link.openConnections(), 0, 10000);
    QCOMPARE(answered.count(), 0);
}

void tst_CameraLink::noCameraAtAll()
{
    CameraCommandLink link;
    QSignalSpy answered(&link, &CameraCommandLink::answered);
    QSignalSpy missed(&link, &CameraCommandLink::notConnected);
    link.send(CameraSimProcess::randomAddress(), QStringLiteral("Connect"), CommandPort, ReplyCamera);
    QTRY_COMPARE_WITH_TIMEOUT(missed.count(), 1, 5000);
    QCOMPARE(missed.at(0).at(1).toString(), QStringLiteral("Connect"));
    QCOMPARE(link.openConnections(), 0);
    QCOMPARE(answered.count(), 0);
}

// Answers that come late and out of order each carry the number of the
// request they answer; a request that gets none ends unanswered, once.
void tst_CameraLink::everyAnswerNamesItsRequest()
{
    CameraSimProcess sim;
    QVERIFY(sim.start(CameraSimProcess::randomAddress(), {"--split-answers", "600", "--poll", "0", "--source", "black"}));
    CameraCommandLink link;
    QSignalSpy answered(&link, &CameraCommandLink::answered);
    QSignalSpy unanswered(&link, &CameraCommandLink::unanswered);
    const quint64 first = link.send(sim.address, QStringLiteral("getparam"), CommandPort, ReplyControl);
    const quint64 second = link.send(sim.address, QStringLiteral("Connect"), CommandPort, ReplyControl);
    QVERIFY(first != 0 && second > first);
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 2, 10000);
    QHash<quint64, QString> byRequest;
    for (const QList<QVariant> &args : answered)
        byRequest.insert(args.at(2).toULongLong(), args.at(1).toString());
    QCOMPARE(byRequest.value(first), QStringLiteral("wbrgb=60,100,5"));
    QCOMPARE(byRequest.value(second), QStringLiteral("Connect"));
    // "stop" is answered by a closed connection without a word.
    const quint64 third = link.send(sim.address, QStringLiteral("stop"), CommandPort, ReplyControl);
    QTRY_COMPARE_WITH_TIMEOUT(unanswered.count(), 1, 10000);
    QCOMPARE(unanswered.first().at(2).toULongLong(), third);
    QCOMPARE(unanswered.first().at(1).toString(), QStringLiteral("stop"));
    // Nobody there at all.
    const quint64 fourth = link.send(CameraSimProcess::randomAddress(), QStringLiteral("getsum=1,1"), CommandPort, ReplyControl);
    QTRY_COMPARE_WITH_TIMEOUT(unanswered.count(), 2, 5000);
    QCOMPARE(unanswered.last().at(2).toULongLong(), fourth);
    QCOMPARE(answered.count(), 2);
}

QTEST_GUILESS_MAIN(tst_CameraLink)
#include "tst_cameralink.moc"
