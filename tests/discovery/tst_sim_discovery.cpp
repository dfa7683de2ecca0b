// The simulator's discovery responder and its catalogue files, on ports of
// the test's own (the protocol's fixed ports are not needed here).
#include "SimProcess.h"

#include "discovery/UdpReply.h"

#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>

// Each data row starts its own simulator process on random loopback addresses and ports, so no row
// sees state left by another. One test sends a discovery datagram over UDP and checks exactly
// which projectors answer and what they report; the other sends one command over TCP and compares
// the reply line. The slots ending in _data supply the rows that the slot of the same base name
// fetches.
class TestSimDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void answersProbe_data();
    void answersProbe();
    void answersFromCatalogueFile_data();
    void answersFromCatalogueFile();
};

void TestSimDiscovery::answersProbe_data()
{
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("responder");
    QTest::addColumn<QStringList>("expected"); // address suffixes that answer
    // The suffixes must stand in ascending order, because they are compared with the sorted keys
    // of a QMap.
    QTest::newRow("broadcast") << true << QByteArray("?ZZ?") << true << QStringList{"2", "3", "4"};
    QTest::newRow("to one address") << false << QByteArray("?ZZ?") << true << QStringList{"3"};
    QTest::newRow("other bytes") << true << QByteArray("?ZZ!") << true << QStringList();
    // The probe has to match in full: one trailing newline is enough to get no answer.
    QTest::newRow("longer datagram") << true << QByteArray("?ZZ?\n") << true << QStringList();
    QTest::newRow("responder off") << true << QByteArray("?ZZ?") << false << QStringList();
}

void TestSimDiscovery::answersProbe()
{
    QFETCH(bool, broadcast);
    QFETCH(QByteArray, payload);
    QFETCH(bool, responder);
    QFETCH(QStringList, expected);
    const QString base = SimProcess::randomBase();
    const quint16 probePort = SimProcess::randomPort();
    // The three projectors share the base and differ only in the last octet, 2, 3 and 4, which are
    // the suffixes the rows expect.
    QStringList args{QStringLiteral("--port"), QString::number(SimProcess::randomPort()),
                     QStringLiteral("--discovery-port"), QString::number(probePort),
                     QStringLiteral("--discovery-reply-port"), QStringLiteral("0"),
                     QStringLiteral("--projector"), base + QStringLiteral("2,model=QT-4K750"),
                     QStringLiteral("--projector"), base + QStringLiteral("3,model=QX-W9000,state=2"),
                     QStringLiteral("--projector"), base + QStringLiteral("4,model=SIM-K1")};
    if (!responder)
        args << QStringLiteral("--no-discovery");
    SimProcess sim;
    QVERIFY(sim.startNoTftp(args));
    QUdpSocket prober;
    QVERIFY(prober.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    const QHostAddress to(broadcast ? QStringLiteral("127.255.255.255") : base + QStringLiteral("3"));
    QCOMPARE(prober.writeDatagram(payload, to, probePort), qint64(payload.size()));
    QMap<QString, UdpReply> replies;
    // Drains whatever has arrived and may be called repeatedly. A failed check returns from the
    // lambda only: the test is marked as failed and that reply is not stored.
    const auto take = [&] {
        while (prober.hasPendingDatagrams()) {
            const QNetworkDatagram d = prober.receiveDatagram();
            const UdpReply r = Discovery::parseUdpReply(QStringLiteral("UDP:") + QString::fromUtf8(d.data()));
            QVERIFY2(Discovery::acceptUdpReply(r, d.senderAddress()), d.data().constData());
            // Keyed by the last octet, so 127.x.y.3 is stored under "3" and a repeated answer
            // replaces the earlier one instead of adding an entry.
            replies.insert(r.ip.section(QLatin1Char('.'), 3), r);
        }
    };
    if (!expected.isEmpty()) {
        // Every expected answer, however late it comes.
        QVERIFY(waitUntil([&] { take(); return replies.size() >= expected.size(); }, 15000));
    } else {
        // No answer may come: a while to show that none does.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 800) {
            take();
            QTest::qWait(20); // polling step; the simulator answers a probe at once if at all
        }
    }
    // Picks up answers that came in after the wait ended, so that a projector that should have
    // kept silent shows up in the comparison.
    take();
    QCOMPARE(replies.keys(), expected);
    // Projector 3 was started with state=2 and must report power 1; projector 2, started without a
    // state, must report 0.
    if (replies.contains(QStringLiteral("3"))) {
        const UdpReply r = replies.value(QStringLiteral("3"));
        QCOMPARE(r.model, QStringLiteral("QX-W9000"));
        QCOMPARE(r.power, QStringLiteral("1"));
        QCOMPARE(r.version, QStringLiteral("1.0.4"));
        QCOMPARE(r.serial, QStringLiteral("QXW9M2000456003"));
        QVERIFY(!r.mac.isEmpty());
    }
    if (replies.contains(QStringLiteral("2")))
        QCOMPARE(replies.value(QStringLiteral("2")).power, QStringLiteral("0"));
    // The simulator's own report of the probe may come after its answer.
    if (!expected.isEmpty())
        QVERIFY(waitUntil(
            [&] { return sim.lines().contains(QStringLiteral("udp-rx 127.0.0.1:%1 \"3f5a5a3f\"").arg(prober.localPort())); },
            15000));
}

void TestSimDiscovery::answersFromCatalogueFile_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reply");
    QTest::newRow("file key") << "QT-4K750" << "op picturemode ?" << "OP PICTUREMODE = 0";
    QTest::newRow("file range") << "QT-4K750" << "op brightness = -20" << "OP BRIGHTNESS = -20";
    // The refused value is not echoed: the nack carries 0, while the accepted -20 in the row above
    // comes back as written.
    QTest::newRow("file range refused") << "QT-4K750" << "op brightness = 80" << "nack BRIGHTNESS = 0";
    QTest::newRow("no file: the model played") << "QT-4K750B" << "op model ?" << "OP MODEL = QT-4K750B";
    QTest::newRow("model key from file") << "QX-W9000" << "op model ?" << "OP MODEL = QX-W9000";
    QTest::newRow("other file, other keys") << "QX-W9000" << "op bas.AspectRatio ?" << "OP BAS.ASPECTRATIO = 0";
    QTest::newRow("no file: built-in table") << "SIM-K1" << "op picturemode ?" << "nack PICTUREMODE";
    QTest::newRow("no file: built-in value") << "SIM-K1" << "op brightness ?" << "OP BRIGHTNESS = 50";
}

void TestSimDiscovery::answersFromCatalogueFile()
{
    QFETCH(QString, model);
    QFETCH(QString, command);
    QFETCH(QString, reply);
    const QString ip = SimProcess::randomBase() + QStringLiteral("2");
    const quint16 port = SimProcess::randomPort();
    SimProcess sim;
    QVERIFY(sim.startNoTftp({QStringLiteral("--no-discovery"), QStringLiteral("--port"), QString::number(port),
                             QStringLiteral("--projector"), ip + QStringLiteral(",model=") + model}));
    QTcpSocket s;
    s.connectToHost(ip, port);
    QVERIFY(s.waitForConnected(10000));
    s.write((command + QStringLiteral("\r\n")).toLatin1());
    QByteArray got;
    // TCP may deliver the reply in pieces, so they are gathered until the line end arrives.
    QVERIFY(waitUntil([&] {
        got += s.readAll();
        return got.endsWith("\r\n");
    }, 10000));
    QCOMPARE(QString::fromLatin1(got.trimmed()), reply);
}

QTEST_MAIN(TestSimDiscovery)
#include "tst_sim_discovery.moc"
