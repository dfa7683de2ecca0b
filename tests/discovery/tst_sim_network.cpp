// The simulator's network settings: checked writes, the apply that moves a
// projector to another loopback address, and discovery finding it there.
#include "SimProcess.h"

#include "discovery/UdpReply.h"

#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>

namespace {
// Sends the lines over one connection and returns one reply per line.
QStringList exchange(const QString &ip, quint16 port, const QStringList &lines)
{
    // Lines go out one at a time, the next only after the previous reply has ended or 10 seconds
    // have passed. That keeps reply i paired with line i; after a time-out its entry holds
    // whatever had arrived, possibly nothing.
    QTcpSocket s;
    s.connectToHost(ip, port);
    // The single placeholder entry makes a caller's comparison fail with a readable text.
    if (!s.waitForConnected(10000))
        return {QStringLiteral("<no connection>")};
    QStringList replies;
    for (const QString &line : lines) {
        s.write((line + QStringLiteral("\r\n")).toLatin1());
        QByteArray got;
        waitUntil([&] {
            got += s.readAll();
            return got.endsWith("\r\n");
        }, 10000);
        replies << QString::fromLatin1(got.trimmed());
    }
    return replies;
}

bool accepts(const QString &ip, quint16 port)
{
    // True once a TCP connection is made within a second; the socket closes again on return.
    // Callers poll this both for an address coming up and for one going away.
    QTcpSocket s;
    s.connectToHost(ip, port);
    return s.waitForConnected(1000);
}

// The addresses that answer a discovery probe sent to the loopback broadcast,
// once `count` have answered (or the time is up). A datagram may be lost, as
// on any network: the probe goes again every second until the answers are
// in, and an address is counted once.
QStringList discovered(quint16 probePort, int count)
{
    QUdpSocket prober;
    // An empty list differs from what the callers expect, so a failed bind shows up as a failed
    // comparison.
    if (!prober.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0))
        return {};
    QStringList found;
    QElapsedTimer sinceProbe;
    waitUntil([&] {
        // The timer is invalid until first started, so the first probe goes out on the first pass
        // and later ones at least a second apart.
        if (!sinceProbe.isValid() || sinceProbe.elapsed() >= 1000) {
            prober.writeDatagram(QByteArray("?ZZ?"), QHostAddress(QStringLiteral("127.255.255.255")), probePort);
            sinceProbe.start();
        }
        while (prober.hasPendingDatagrams()) {
            const QNetworkDatagram d = prober.receiveDatagram();
            const UdpReply r = Discovery::parseUdpReply(QStringLiteral("UDP:") + QString::fromUtf8(d.data()));
            // Repeated probes can bring several answers from one projector, hence the check for an
            // address already in the list.
            if (Discovery::acceptUdpReply(r, d.senderAddress()) && !found.contains(r.ip))
                found << r.ip;
        }
        return found.size() >= count;
    }, 15000);
    return found;
}
} // namespace

// Each data row starts a simulator with a single projector at a random loopback address. One test
// sends one settings command and checks the reply. The other writes DHCP and address settings,
// applies them, and then checks over TCP and by discovery where the projector answers.
class TestSimNetwork : public QObject
{
    Q_OBJECT
private slots:
    void writesAreChecked_data();
    void writesAreChecked();
    void applyMovesTheProjector_data();
    void applyMovesTheProjector();
};

void TestSimNetwork::writesAreChecked_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reply");
    // %1 stands for the projector's start address, which is random and filled in by
    // writesAreChecked.
    QTest::newRow("own address at start") << "op network.ip.address ?" << "OP NETWORK.IP.ADDRESS = %1";
    QTest::newRow("address") << "op network.ip.address = 127.0.10.9" << "OP NETWORK.IP.ADDRESS = 127.0.10.9";
    QTest::newRow("leading zeros normalised") << "op network.gateway = 127.000.000.001"
                                              << "OP NETWORK.GATEWAY = 127.0.0.1";
    // A refused write answers nack with the value still in force, here the start address.
    QTest::newRow("octet above 255") << "op network.ip.address = 999.1.1.1" << "nack NETWORK.IP.ADDRESS = %1";
    QTest::newRow("missing octets") << "op network.ip.address = 127.1.." << "nack NETWORK.IP.ADDRESS = %1";
    QTest::newRow("mask") << "op network.subnetmask = 255.255.240.0" << "OP NETWORK.SUBNETMASK = 255.255.240.0";
    QTest::newRow("mask with a hole") << "op network.subnetmask = 255.0.255.0" << "nack NETWORK.SUBNETMASK = 255.0.0.0";
    QTest::newRow("dns") << "op network.dns = 127.0.0.53" << "OP NETWORK.DNS = 127.0.0.53";
}

void TestSimNetwork::writesAreChecked()
{
    QFETCH(QString, command);
    QFETCH(QString, reply);
    const QString ip = SimProcess::randomBase() + QStringLiteral("2");
    const quint16 port = SimProcess::randomPort();
    SimProcess sim;
    QVERIFY(sim.startNoTftp({QStringLiteral("--no-discovery"), QStringLiteral("--port"), QString::number(port),
                             QStringLiteral("--projector"), ip + QStringLiteral(",model=QT-4K750")}));
    QCOMPARE(exchange(ip, port, {command}), QStringList{QString(reply).replace(QLatin1String("%1"), ip)});
}

void TestSimNetwork::applyMovesTheProjector_data()
{
    QTest::addColumn<QString>("newAddress"); // BASE: the test's address block
    QTest::addColumn<QString>("dhcp");
    QTest::addColumn<QString>("applyReply");
    QTest::addColumn<bool>("moves");
    QTest::newRow("static address") << "BASE9" << "0" << "OP NETWORK.APPLY = 1" << true;
    // The apply is still acknowledged with OP, yet with DHCP on the written address is not taken.
    QTest::newRow("dhcp keeps the address") << "BASE9" << "1" << "OP NETWORK.APPLY = 1" << false;
    QTest::newRow("same address") << "BASE2" << "0" << "OP NETWORK.APPLY = 1" << false;
    // The refusal is expected from the apply, not from the address write before it.
    QTest::newRow("never leaves loopback") << "192.168.0.50" << "0" << "nack NETWORK.APPLY = 1" << false;
}

void TestSimNetwork::applyMovesTheProjector()
{
    QFETCH(QString, newAddress);
    QFETCH(QString, dhcp);
    QFETCH(QString, applyReply);
    QFETCH(bool, moves);
    const QString base = SimProcess::randomBase();
    const QString ip = base + QStringLiteral("2");
    const QString target = QString(newAddress).replace(QLatin1String("BASE"), base);
    const quint16 port = SimProcess::randomPort();
    const quint16 probePort = SimProcess::randomPort();
    SimProcess sim;
    QVERIFY(sim.startNoTftp({QStringLiteral("--port"), QString::number(port), QStringLiteral("--discovery-port"),
                             QString::number(probePort), QStringLiteral("--discovery-reply-port"),
                             QStringLiteral("0"), QStringLiteral("--projector"),
                             ip + QStringLiteral(",model=QT-4K750,state=2")}));
    // Shows that discovery works at the start address before anything changes, so the last check
    // can be put down to the apply.
    QCOMPARE(discovered(probePort, 1), QStringList{ip});

    // Both settings have to be written before the apply that acts on them. Only the third reply is
    // compared; if the connection failed, value(2) yields an empty string and the comparison
    // fails.
    const QStringList replies = exchange(ip, port,
                                         {QStringLiteral("op network.dhcp = ") + dhcp,
                                          QStringLiteral("op network.ip.address = ") + target,
                                          QStringLiteral("op network.apply = 1")});
    QCOMPARE(replies.value(2), applyReply);
    const QString now = moves ? target : ip;
    QVERIFY(waitUntil([&] { return accepts(now, port); }, 15000));
    if (moves) {
        // A move also means leaving: the old address has to stop accepting connections, not just
        // the new one start.
        QVERIFY(waitUntil([&] { return !accepts(ip, port); }, 15000));
        // The first arg() fills both %1 markers with the new address, the second puts the port in
        // %2. Mask, gateway and dns are values this test never writes.
        const QString applied = QStringLiteral("network %1:%2 applied address=%1 mask=255.0.0.0 gateway=127.0.0.1 "
                                               "dns=127.0.0.1 dhcp=0")
                                    .arg(target)
                                    .arg(port);
        QVERIFY(waitUntil([&] { return sim.lines().contains(applied); }, 15000));
    }
    // It answers at its address now, with its settings as they are, and
    // discovery finds it there.
    QCOMPARE(exchange(now, port, {QStringLiteral("op network.ip.address ?"), QStringLiteral("op status ?")}),
             (QStringList{QStringLiteral("OP NETWORK.IP.ADDRESS = ") + now, QStringLiteral("OP STATUS = 2")}));
    QCOMPARE(discovered(probePort, 1), QStringList{now});
}

QTEST_MAIN(TestSimNetwork)
#include "tst_sim_network.moc"
