// Discovery rules that need no network: the reply parser and its acceptance
// rule, the local-interface table and choice, the probe target and the
// address range of a search; and the receiver's first look at datagrams, on
// loopback.
#include "discovery/MyUdpRX.h"
#include "discovery/UdpReply.h"
#include "discovery/netLocalInfo.h"
#include "discovery/ProjectorDiscovery.h"

#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

// Most checks run from tables: each _data method fills named rows, and the method of the same name
// fetches one row's columns and compares the result with the expectation written in that row.
// Interface records are made up by iface(), so the outcome does not depend on the machine's
// adapters. Only receiverHandsOnRepliesOnly opens sockets and needs the event loop. Lists of
// InterfaceRecord are passed as a column of rows, which requires their type to be known to Qt's
// meta-type system, hence the declaration here.
Q_DECLARE_METATYPE(QList<InterfaceRecord>)

class TestDiscoveryRules : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void accept_data();
    void accept();
    void fileSafeText();
    void plausibleReply_data();
    void plausibleReply();
    void receiverHandsOnRepliesOnly();
    void interfaceTable_data();
    void interfaceTable();
    void broadcastAddress_data();
    void broadcastAddress();
    void addressRange_data();
    void addressRange();
};

// Each text starts with the "UDP:" that MyUdpRX puts in front of a datagram. Each expected list
// has six entries in the order parse() gathers them, with "" for an item that was not found.
void TestDiscoveryRules::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected"); // ip, model, serial, mac, version, power
    const QString full = QStringLiteral("UDP:ip=192.168.0.20;model=RW640N;serial=A1;mac=00:11:22:33:44:55;version=1.2");
    // A model of exactly RW640N is read as RW640; the next row shows that the lower-case spelling
    // is left as it came.
    QTest::newRow("all items, RW640N renamed") << full
        << QStringList{"192.168.0.20", "RW640", "A1", "00:11:22:33:44:55", "1.2", ""};
    QTest::newRow("RW640N only when exact") << "UDP:ip=1.2.3.4;model=rw640n;mac=m"
        << QStringList{"1.2.3.4", "rw640n", "", "m", "", ""};
    // A value is the text between the first and the second "=", with blanks trimmed: " X " becomes
    // "X" and "serial=A=B" gives "A".
    QTest::newRow("blanks trimmed, second = ends") << "UDP:ip=1.2.3.4;model= X ;serial=A=B;mac=m"
        << QStringList{"1.2.3.4", "X", "A", "m", "", ""};
    // Trimming covers values, not keys: "model =X" does not contain "model=", so the model stays
    // empty.
    QTest::newRow("blank before = is no key") << "UDP:ip=1.2.3.4;model =X;mac=m"
        << QStringList{"1.2.3.4", "", "", "m", "", ""};
    QTest::newRow("missing items stay empty") << "UDP:ip=1.2.3.4"
        << QStringList{"1.2.3.4", "", "", "", "", ""};
    QTest::newRow("later item wins") << "UDP:ip=1.1.1.1;ip=2.2.2.2;mac=a;mac=b"
        << QStringList{"2.2.2.2", "", "", "b", "", ""};
    QTest::newRow("extra items ignored") << "UDP:ip=1.2.3.4;colour=red;foo;mac=m;;"
        << QStringList{"1.2.3.4", "", "", "m", "", ""};
    QTest::newRow("power item on") << "UDP:ip=1.2.3.4;mac=m;power=1"
        << QStringList{"1.2.3.4", "", "", "m", "", "1"};
    QTest::newRow("power item off") << "UDP:ip=1.2.3.4;mac=m;PWR:xx0"
        << QStringList{"1.2.3.4", "", "", "m", "", "0"};
    // The first item is "UDP:power=1" with the prefix still on it. An address is found behind the
    // prefix, as the other rows show, but a power item is not, so power stays "".
    QTest::newRow("power item first is behind the prefix") << "UDP:power=1;ip=1.2.3.4"
        << QStringList{"1.2.3.4", "", "", "", "", ""};
    QTest::newRow("first key found decides") << "UDP:x;model=ip=9"
        << QStringList{"ip", "", "", "", "", ""}; // "ip=" is looked for first; the value ends at the 2nd "="
    QTest::newRow("garbage") << "UDP:\x01\x02 hello world" << QStringList{"", "", "", "", "", ""};
    QTest::newRow("empty") << "UDP:" << QStringList{"", "", "", "", "", ""};
}

void TestDiscoveryRules::parse()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    const UdpReply r = Discovery::parseUdpReply(text);
    // One list compares all six fields at once. The order must match the rows of parse_data().
    QStringList got{r.ip, r.model, r.serial, r.mac, r.version, r.power};
    QCOMPARE(got, expected);
}

// The sender is the address the datagram came from. A reply passes when it names that same address
// in plain dotted IPv4 form and has a mac that is not empty; the model does not matter.
void TestDiscoveryRules::accept_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("own address") << "UDP:ip=127.0.0.3;model=QT-4K750;mac=AA" << "127.0.0.3" << true;
    QTest::newRow("no model still accepted") << "UDP:ip=127.0.0.3;mac=AA" << "127.0.0.3" << true;
    QTest::newRow("foreign address") << "UDP:ip=127.0.0.9;mac=AA" << "127.0.0.3" << false;
    QTest::newRow("empty address") << "UDP:ip=;mac=AA" << "127.0.0.3" << false;
    QTest::newRow("no address") << "UDP:mac=AA" << "127.0.0.3" << false;
    QTest::newRow("short form address") << "UDP:ip=2130706435;mac=AA" << "127.0.0.3" << false;
    QTest::newRow("leading zeros") << "UDP:ip=127.0.0.03;mac=AA" << "127.0.0.3" << false;
    // Sender and reply agree here, so it is the IPv6 form itself that is refused.
    QTest::newRow("IPv6") << "UDP:ip=::1;mac=AA" << "::1" << false;
    QTest::newRow("no mac") << "UDP:ip=127.0.0.3;model=X" << "127.0.0.3" << false;
    // The single blank is trimmed by the parser, which leaves an empty mac.
    QTest::newRow("empty mac") << "UDP:ip=127.0.0.3;mac= " << "127.0.0.3" << false;
    QTest::newRow("garbage") << "UDP:HTTP/1.1 200 OK" << "127.0.0.3" << false;
}

void TestDiscoveryRules::accept()
{
    QFETCH(QString, text);
    QFETCH(QString, sender);
    QFETCH(bool, accepted);
    QCOMPARE(Discovery::acceptUdpReply(Discovery::parseUdpReply(text), QHostAddress(sender)), accepted);
}

void TestDiscoveryRules::fileSafeText()
{
    // Comma, carriage return and line feed are dropped, not replaced: ten characters go in and
    // seven come out.
    QCOMPARE(Discovery::fileSafeText(QStringLiteral("QT,4K\r\n750")), QStringLiteral("QT4K750"));
    QVERIFY(Discovery::isPlainModelName(QStringLiteral("QT-4K750")));
    // Path separators of both kinds make a name unfit, while the hyphen in the row above is
    // allowed.
    QVERIFY(!Discovery::isPlainModelName(QStringLiteral("../x")));
    QVERIFY(!Discovery::isPlainModelName(QStringLiteral("a/b")));
    QVERIFY(!Discovery::isPlainModelName(QStringLiteral("a\\b")));
}

// Makes a record that passes for a usable wired adapter: Ethernet type and a hardware address that
// is not all zeros. The up and loopback flags keep the record's defaults, so a row that needs them
// otherwise sets them afterwards.
static InterfaceRecord iface(const QString &name, const QString &human, const QStringList &addresses,
                             QNetworkInterface::InterfaceType type = QNetworkInterface::Ethernet,
                             const QString &mac = QStringLiteral("52:54:00:12:34:56"))
{
    InterfaceRecord r;
    r.name = name;
    r.humanReadableName = human;
    r.hardwareAddress = mac;
    r.type = type;
    r.addresses = addresses;
    // One broadcast entry for each address keeps the two lists the same length; an empty entry
    // means no broadcast is known.
    for (int i = 0; i < addresses.size(); ++i)
        r.broadcasts << QString();
    return r;
}

void TestDiscoveryRules::interfaceTable_data()
{
    QTest::addColumn<QList<InterfaceRecord>>("interfaces");
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QString>("chosen"); // current "10.9.9.9", configured "127.0.0.1"
    InterfaceRecord down = iface("eth1", "eth1", {"10.0.0.5"});
    down.up = false;
    InterfaceRecord lo = iface("lo", "lo", {"127.0.0.1"}, QNetworkInterface::Loopback, "00:00:00:00:00:00");
    lo.loopback = true;
    QTest::newRow("nothing usable: configured") << QList<InterfaceRecord>{lo, down} << QStringList() << "127.0.0.1";
    // The "vm" at the start of a name is not enough to leave an adapter out: vm-bridge stays and
    // is chosen.
    QTest::newRow("VM adapter left out, vm-bridge kept")
        << QList<InterfaceRecord>{iface("vmnet8", "VMware Network Adapter VMnet8", {"192.168.80.1"}),
                                  iface("vm-bridge", "vm-bridge", {"10.1.1.1"})}
        << QStringList{"10.1.1.1"} << "10.1.1.1";
    // docker0, virbr0 and veth12 have Ethernet type and a normal hardware address here, so their
    // names alone exclude them. tap0 also has the Virtual type.
    QTest::newRow("virtual types and names left out")
        << QList<InterfaceRecord>{iface("docker0", "docker0", {"172.17.0.1"}), iface("virbr0", "virbr0", {"192.168.122.1"}),
                                  iface("veth12", "veth12", {"10.2.2.2"}),
                                  iface("tap0", "tap0", {"10.3.3.3"}, QNetworkInterface::Virtual),
                                  iface("eth0", "eth0", {"192.168.1.5"})}
        << QStringList{"192.168.1.5"} << "192.168.1.5";
    QTest::newRow("zero hardware address left out")
        << QList<InterfaceRecord>{iface("tun0", "tun0", {"10.8.0.2"}, QNetworkInterface::Ethernet, "00:00:00:00:00:00")}
        << QStringList() << "127.0.0.1";
    QTest::newRow("two IPv4 addresses, IPv6 left out")
        << QList<InterfaceRecord>{iface("eth0", "eth0", {"192.168.1.5", "fe80::1", "192.168.2.5"})}
        << QStringList{"192.168.1.5", "192.168.2.5"} << "192.168.2.5";
    QTest::newRow("last wired in text order")
        << QList<InterfaceRecord>{iface("eth1", "eth1", {"192.168.10.3"}), iface("eth0", "eth0", {"192.168.0.7"})}
        << QStringList{"192.168.0.7", "192.168.10.3"} << "192.168.10.3";
    QTest::newRow("wired beats Wi-Fi name")
        << QList<InterfaceRecord>{iface("eth0", "eth0", {"10.0.0.2"}), iface("x", "Wi-Fi", {"10.0.0.9"})}
        << QStringList{"10.0.0.2", "10.0.0.9"} << "10.0.0.2";
    // wlp2s0 is known as wireless by its name despite the Ethernet type, x9 by its type despite
    // the neutral name.
    QTest::newRow("wired beats wlan type and name")
        << QList<InterfaceRecord>{iface("wlp2s0", "wlp2s0", {"10.0.0.9"}), iface("enp3s0", "enp3s0", {"10.0.0.2"}),
                                  iface("x9", "x9", {"10.0.0.8"}, QNetworkInterface::Wifi)}
        << QStringList{"10.0.0.2", "10.0.0.8", "10.0.0.9"} << "10.0.0.2";
    QTest::newRow("wireless alone is taken")
        << QList<InterfaceRecord>{iface("wlan0", "WIRELESS lan", {"10.0.0.9"})} << QStringList{"10.0.0.9"} << "10.0.0.9";
    // With two wireless entries and no wired one nothing decides between them, so the current
    // address stays, even though the table does not hold it.
    QTest::newRow("only wireless: current kept")
        << QList<InterfaceRecord>{iface("wlan0", "wlan0", {"10.0.0.9"}), iface("wlan1", "wlan1", {"10.0.1.9"})}
        << QStringList{"10.0.0.9", "10.0.1.9"} << "10.9.9.9";
}

void TestDiscoveryRules::interfaceTable()
{
    QFETCH(QList<InterfaceRecord>, interfaces);
    QFETCH(QStringList, table);
    QFETCH(QString, chosen);
    const auto t = netLocalInfo::buildTable(interfaces);
    QCOMPARE(t.keys(), table);
    QCOMPARE(netLocalInfo::chooseLocalIP(t, QStringLiteral("10.9.9.9"), QStringLiteral("127.0.0.1")), chosen);
}

void TestDiscoveryRules::broadcastAddress_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("expected");
    QTest::newRow("loopback default") << "127.0.0.1" << "" << "127.255.255.255";
    QTest::newRow("interface's own broadcast") << "10.0.5.77" << "10.0.255.255" << "10.0.255.255";
    QTest::newRow("no broadcast known: last part 255") << "10.0.5.77" << "" << "10.0.5.255";
}

void TestDiscoveryRules::broadcastAddress()
{
    QFETCH(QString, local);
    QFETCH(QString, own);
    QFETCH(QString, expected);
    QMap<QString, LocalInterfaceInfo> table;
    LocalInterfaceInfo info;
    // An empty text stands for an interface whose broadcast address is not known.
    info.broadcast = own;
    table.insert(local, info);
    QCOMPARE(netLocalInfo::broadcastAddressFor(local, table), expected);
}

void TestDiscoveryRules::addressRange_data()
{
    QTest::addColumn<QString>("ip1");
    QTest::addColumn<QString>("ip2");
    QTest::addColumn<QStringList>("expected");
    // The fourth part runs from 250 to 255, then starts again at 1 in the next third part: 6 + 3 =
    // 9 addresses. 255 is included and 0 is skipped.
    QTest::newRow("across a third part")
        << "192.168.1.250" << "192.168.2.3"
        << QStringList{"192.168.1.250", "192.168.1.251", "192.168.1.252", "192.168.1.253", "192.168.1.254",
                       "192.168.1.255", "192.168.2.1", "192.168.2.2", "192.168.2.3"};
    QTest::newRow("fourth part 0") << "10.1.5.0" << "10.1.5.0" << QStringList();
    QTest::newRow("end before start") << "10.1.6.1" << "10.1.5.9" << QStringList();
    // The 11.2 of the end address is ignored; only its third and fourth parts bound the range.
    QTest::newRow("first two parts of ip1 only") << "10.1.5.7" << "11.2.5.8" << QStringList{"10.1.5.7", "10.1.5.8"};
    QTest::newRow("incomplete address") << "10.1.5" << "10.1.5.8" << QStringList();
}

void TestDiscoveryRules::addressRange()
{
    QFETCH(QString, ip1);
    QFETCH(QString, ip2);
    QFETCH(QStringList, expected);
    QCOMPARE(ProjectorDiscovery::addressRange(ip1, ip2), expected);
}

// These are raw datagrams, before the receiver adds "UDP:".
void TestDiscoveryRules::plausibleReply_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("plausible");
    const QByteArray reply = "ip=127.0.0.2;model=QT-4K750;serial=QT750K1000123002;mac=02:53:49:00:00:02;version=1.0.4;power=0";
    QTest::newRow("simulator reply") << reply << true;
    // Padding with ";" adds only empty items, so this row and the next differ in nothing but
    // length: exactly MaxReplyBytes passes, one byte more does not.
    QTest::newRow("largest reply") << reply + QByteArray(Discovery::MaxReplyBytes - reply.size(), ';') << true;
    QTest::newRow("one byte too long") << reply + QByteArray(Discovery::MaxReplyBytes - reply.size() + 1, ';') << false;
    // Only the part before the first NUL counts, for the length as well: 60000 bytes behind it do
    // no harm.
    QTest::newRow("long tail after NUL") << reply + QByteArray(1, '\0') + QByteArray(60000, 'x') << true;
    // The length is given because QByteArray would otherwise stop at the NUL and the row would
    // test just "x".
    QTest::newRow("items only after NUL") << QByteArray("x\0ip=1.2.3.4;mac=m", 19) << false;
    QTest::newRow("no mac") << QByteArray("ip=127.0.0.2;model=X") << false;
    QTest::newRow("no ip") << QByteArray("model=X;mac=m") << false;
    // The program's own probe, should it be heard back, is not taken for a reply.
    QTest::newRow("probe") << Discovery::probePayload() << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("huge") << QByteArray(65000, 'a') + "ip=1.2.3.4;mac=m" << false;
}

void TestDiscoveryRules::plausibleReply()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, plausible);
    QCOMPARE(Discovery::isPlausibleReply(datagram), plausible);
}

void TestDiscoveryRules::receiverHandsOnRepliesOnly()
{
    QUdpSocket probe;
    // Port 0 lets the system pick a free port; the socket is closed again so that the receiver can
    // bind it.
    QVERIFY(probe.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const quint16 port = probe.localPort();
    probe.close();
    MyUdpRX rx(port);
    QVERIFY(rx.isBound());
    QSignalSpy spy(&rx, &MyUdpRX::sigSendUDPdata);
    QUdpSocket peer;
    const QHostAddress to(QHostAddress::LocalHost);
    peer.writeDatagram(QByteArray(60000, 'x'), to, port);
    // This one carries both ip and mac, so it is the 2000 bytes in front of them that get it
    // refused.
    peer.writeDatagram(QByteArray(2000, ';') + "ip=127.0.0.1;mac=m", to, port);
    peer.writeDatagram("model=X;serial=1", to, port);
    // 26 characters of reply, the NUL and 4 more bytes make 31. This is the one datagram to be
    // handed on.
    peer.writeDatagram(QByteArray("ip=127.0.0.1;model=X;mac=m\0junk", 31), to, port);
    // qWaitFor runs the event loop, without which the receiver would not read its socket.
    QVERIFY(QTest::qWaitFor([&] { return spy.count() >= 1 && rx.refusedCount() >= 3; }, 30000));
    // All four datagrams are accounted for (one taken, three refused): nothing
    // more can come, no pause needed before the exact counts.
    QCOMPARE(spy.count(), 1);
    // The text handed on has the "UDP:" prefix and ends before the NUL.
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("UDP:ip=127.0.0.1;model=X;mac=m"));
    QCOMPARE(rx.refusedCount(), quint64(3));
}

QTEST_GUILESS_MAIN(TestDiscoveryRules)
#include "tst_discovery_rules.moc"
