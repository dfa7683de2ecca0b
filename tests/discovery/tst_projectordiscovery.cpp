// Discovery on its own, with the registry, the command link and the status
// check cycle wired as the program wires them, against simulated projectors
// on loopback: the replies and what they record, the status and click
// follow-ups, and the address-range search. No window: the projector list,
// the status table and the status bar are played by the test.
#include "SimProcess.h"
#include "../support/LoopbackWiredInterface.h"
#include "../support/NetHostStandIns.h"
#include "common/ProgramDefaults.h"

#include "catalogue/commandcatalogue.h"
#include "discovery/DiscoveryHost.h"
#include "discovery/IPfinder.h"
#include "discovery/MyUdpRX.h"
#include "discovery/ProjectorDiscovery.h"
#include "discovery/UdpReply.h"
#include "discovery/netLocalInfo.h"
#include "link/ProjectorLink.h"
#include "link/ProjectorLinkHost.h"
#include "link/SendGuard.h"
#include "registry/ProjectorRegistry.h"
#include "status/ProjectorStatusLink.h"
#include "status/StatusCheckCycle.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
struct Call
{
    QString what;
    QString ip;
    bool forced = false;
    QStringList queries;
};

// The projector list, the status table, the settings and the status bar as
// discovery, the link and the cycle ask them: the list's lines (address ->
// model), its saved projectors' ports, and what was asked of the rest.
class FakeWindow : public NetHostStandIn
{
public:
    QMap<QString, QString> lines;
    QMap<QString, int> ports;
    mutable int portsAsked = 0;
    QList<Call> calls;
    QStringList bar;

    FakeWindow() { settings.setLocalIP(QStringLiteral("127.0.0.1")); }

    QMap<QString, int> listedPorts() const override
    {
        ++portsAsked;
        return ports;
    }
    bool listShowsAddress(const QString &ip) const override { return lines.contains(ip); }
    QString listedModel(const QString &ip) const override { return lines.value(ip); }
    QStringList listedIPs() const override { return lines.keys(); }
    void refreshClicked(const QString &ip, bool forced, const QStringList &queries) override
    {
        calls.append({QStringLiteral("refresh"), ip, forced, queries});
    }
    void beginSearchProgress() override { bar << QStringLiteral("begin"); }
    void endSearchProgress(const QString &message) override { bar << message; }
    void showSearchNotice() override { bar << QStringLiteral("notice"); }
};

// The registry with discovery, the link and the cycle, wired as the
// program wires them.
struct Services
{
    FakeWindow window;
    ProjectorRegistry registry;
    ProjectorLink *link = nullptr;
    ProjectorDiscovery *discovery = nullptr;
    std::unique_ptr<ProjectorStatusLink> statusLink;
    StatusCheckCycle *cycle = nullptr;

    Services()
    {
        registry.setPluginFolder(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"));
        registry.commandCatalogue()->readConsoleFile(QString(), &registry);
        link = new ProjectorLink(&registry, &window, &window.settings, &window, &window, &registry);
        discovery = new ProjectorDiscovery(&registry, &window, &window.settings, &window, &registry);
        statusLink = std::make_unique<ProjectorStatusLink>(link, discovery->ipFinder());
        cycle = new StatusCheckCycle(&registry, &window, statusLink.get(), &window.settings, &window, &window,
                                     &registry);
        QObject::connect(link, &ProjectorLink::sigCmdResult, cycle, &StatusCheckCycle::slotCmdResult);
        QObject::connect(link, &ProjectorLink::sigStatusTimedOut, cycle, &StatusCheckCycle::slotStatusTimedOut);
        QObject::connect(cycle, &StatusCheckCycle::sigGetStatusCmd, link, &ProjectorLink::slotGetStatusCmd);
        QObject::connect(discovery, &ProjectorDiscovery::sigNewCheckStatus, cycle, &StatusCheckCycle::sigNewCheckStatus);
        QObject::connect(discovery, &ProjectorDiscovery::sigAskStatus, cycle,
                         [this](const QString &ip) { cycle->askStatus(ip, StatusCheckCycle::CheckState::Asked); });
        QObject::connect(cycle, &StatusCheckCycle::sigClickedImaging, cycle,
                         [this](const QString &ip) { window.calls.append({QStringLiteral("panel"), ip, false, {}}); });
        StatusCheckCycle::Timings &t = cycle->timings;
        t.stepMs = 60;
        t.clickedMs = 240;
        t.unknownModelMs = 440;
        t.mapRefreshMs = 240;
        ProjectorDiscovery::Timings &d = discovery->timings;
        d.receiverRestartMs = 30;
        d.followUpChecksMs = 100;
        d.clickAgainMs = 120;
    }
    ~Services() { statusLink.reset(); }

    // The receiver listens, as the program's start makes it.
    bool listen()
    {
        discovery->newUdpReceiver();
        return discovery->isListening();
    }
};

bool ended(StatusCheckCycle *cycle, const QString &ip)
{
    return cycle->checkState(ip) == StatusCheckCycle::CheckState::Ended;
}

// One simulated projector at a random loopback address ending in .2 (the
// attributes after its address, e.g. ",state=2"), answering on a random
// port, without discovery.
struct OneProjector
{
    QString base = SimProcess::randomBase();
    QString ip = base + QStringLiteral("2");
    quint16 port = SimProcess::randomPort();
    SimProcess sim;

    bool start(const QString &attributes = QString())
    {
        return sim.startNoTftp({QStringLiteral("--no-discovery"), QStringLiteral("--port"), QString::number(port),
                                QStringLiteral("--projector"), ip + attributes});
    }
};
} // namespace

class TestProjectorDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void discoversThreeSimulators();
    void repliesAreChecked_data();
    void repliesAreChecked();
    void burstOfNewProjectorsGetsTheirModels();
    void connectedLimit();
    void statusCheckMachine_data();
    void statusCheckMachine();
    void statusCheckNonStatusReply();
    void statusCheckAsksSerial();
    void clickTreeMachine();
    void clickRightAfterAStatusPoll();
    void rangeSearch();
    void configuredAddressServesTheNextChoiceOnce_data();
    void configuredAddressServesTheNextChoiceOnce();
    void treeSavedSearchProbesTreeProjectors();
};

void TestProjectorDiscovery::initTestCase()
{
    // Never take a real interface: the probe must stay on loopback.
    netLocalInfo::setInterfaceSource([] { return QList<InterfaceRecord>(); });
}

void TestProjectorDiscovery::discoversThreeSimulators()
{
    const quint16 port = SimProcess::randomPort();
    SimProcess sim;
    QVERIFY(sim.startNoTftp({QStringLiteral("--port"), QString::number(port), QStringLiteral("--projector"),
                             QStringLiteral("127.0.0.2,model=QT-4K750"), QStringLiteral("--projector"),
                             QStringLiteral("127.0.0.3,model=QX-W9000,state=2"), QStringLiteral("--projector"),
                             QStringLiteral("127.0.0.4,model=QL-1080")}));
    Services s;
    s.window.settings.setTcpPort(port);
    // The list knows one of them, with its model.
    s.window.lines.insert(QStringLiteral("127.0.0.3"), QStringLiteral("QX-W9000"));
    QSignalSpy statusSpy(&s.registry, &ProjectorRegistry::stateChanged);
    QSignalSpy askSpy(s.cycle, &StatusCheckCycle::sigGetStatusCmd);
    QSignalSpy foundGroups(s.discovery, &ProjectorDiscovery::sigFoundGroup);
    QVERIFY(s.listen());
    s.discovery->slotStartUdpBroadcast();

    auto ours = [&s] {
        int n = 0;
        for (int i = 2; i <= 4; ++i)
            n += !s.registry.discovered(QStringLiteral("127.0.0.%1").arg(i)).ip.isEmpty();
        return n;
    };
    QVERIFY(waitUntil([&] { return ours() == 3; }, 30000));
    QCOMPARE(s.discovery->lastProbeTarget(), QStringLiteral("127.255.255.255"));
    // The simulator's report of the probe may reach us after its answers.
    QVERIFY(waitUntil([&] { return sim.lines().contains(QStringLiteral("udp-rx 127.0.0.1:35069 \"3f5a5a3f\"")); }, 15000));

    const QStringList models{"QT-4K750", "QX-W9000", "QL-1080"};
    for (int i = 0; i < 3; ++i) {
        const QString ip = QStringLiteral("127.0.0.%1").arg(i + 2);
        const ProjectorNetInfo record = s.registry.discovered(ip);
        QCOMPARE(record.model, models[i]);
        QVERIFY(record.serial.endsWith(QStringLiteral("00%1").arg(i + 2)));
        QCOMPARE(s.registry.discoveredMac(ip), QStringLiteral("02:53:49:00:00:0%1").arg(i + 2));
        QVERIFY(s.registry.isConnected(ip));
        QVERIFY2(s.registry.hasCatalogue(ip), qPrintable(ip));
        QCOMPARE(s.registry.catalogueModel(ip), models[i]);
        QVERIFY(s.registry.commandCatalogue()->blockRowCount(ip) > 100);
    }
    // The listed projector is answered in its line; the others go to "Found".
    QVERIFY(!foundGroups.isEmpty());
    const QStringList lastFound = foundGroups.last().value(0).toStringList();
    QVERIFY(lastFound.contains(QStringLiteral("127.0.0.2")));
    // The power item of the imaging projector reports status 2.
    bool imaging = false;
    for (const QList<QVariant> &st : qAsConst(statusSpy))
        imaging = imaging || (st.value(0).toString() == QLatin1String("127.0.0.3") && st.value(1).toString() == "2");
    QVERIFY(imaging);

    // "op status ?" only for the projectors whose model the list did not know.
    QVERIFY(waitUntil(
        [&] { return !sim.receivedText("127.0.0.2").isEmpty() && !sim.receivedText("127.0.0.4").isEmpty(); }, 30000));
    QVERIFY(waitUntil([&] { return ended(s.cycle, QStringLiteral("127.0.0.2")); }, 30000));
    QCOMPARE(sim.receivedText(QStringLiteral("127.0.0.2")), QStringList{QStringLiteral("\"op status ?\\r\\n\"")});
    QVERIFY(sim.receivedText(QStringLiteral("127.0.0.3")).isEmpty());
    QStringList asked;
    for (const QList<QVariant> &a : qAsConst(askSpy))
        asked << a.value(0).toString();
    QVERIFY(!asked.contains(QStringLiteral("127.0.0.3")));

    // Later probes change no record and leave no socket behind.
    const int records = s.registry.discoveredCount();
    const int sockets = s.discovery->findChildren<QUdpSocket *>().size();
    const int replies = s.registry.discoveryReplies();
    for (int i = 0; i < 5; ++i)
        s.discovery->slotStartUdpBroadcast();
    // Replies are taken in slices through the event loop: wait for them.
    QVERIFY(waitUntil([&] { return s.registry.discoveryReplies() >= replies + 3; }, 30000));
    QCOMPARE(s.registry.discoveredCount(), records);
    QCOMPARE(s.discovery->findChildren<QUdpSocket *>().size(), sockets);
}

void TestProjectorDiscovery::repliesAreChecked_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QString>("model");
    QTest::newRow("own address") << "ip=127.0.0.5;model=QT-4K750;serial=S1;mac=M5" << true << "QT-4K750";
    QTest::newRow("relayed for another address") << "ip=127.0.0.9;model=QT-4K750;mac=M5" << false << "";
    QTest::newRow("empty address") << "ip=;model=QT-4K750;mac=M5" << false << "";
    QTest::newRow("no mac") << "ip=127.0.0.5;model=QT-4K750" << false << "";
    QTest::newRow("model with a path") << "ip=127.0.0.5;model=../../etc;mac=M5" << false << "";
    QTest::newRow("commas and line ends stripped") << "ip=127.0.0.5;model=QT-4K,750\r\n;mac=M5" << true << "QT-4K750";
    QTest::newRow("not a reply") << "GET / HTTP/1.0\r\n" << false << "";
}

void TestProjectorDiscovery::repliesAreChecked()
{
    QFETCH(QString, payload);
    QFETCH(bool, recorded);
    QFETCH(QString, model);
    Services s;
    QVERIFY(s.listen());
    QUdpSocket from;
    QVERIFY(from.bind(QHostAddress(QStringLiteral("127.0.0.5")), 0));
    const int before = s.registry.discoveryReplies();
    const quint64 refusedBefore = s.discovery->receiver()->refusedCount();
    from.writeDatagram(payload.toUtf8(), QHostAddress(QStringLiteral("127.0.0.1")), Defaults::DiscoveryReplyPort);
    // A datagram that cannot be a reply ends in the receiver; the others
    // reach discovery's checks.
    QVERIFY(waitUntil([&] {
        return s.registry.discoveryReplies() > before || s.discovery->receiver()->refusedCount() > refusedBefore;
    }, 10000));
    QCOMPARE(s.discovery->receiver()->refusedCount() > refusedBefore, !Discovery::isPlausibleReply(payload.toUtf8()));
    // The reply's checks ran in the same turn of the event loop as its count.
    const ProjectorNetInfo record = s.registry.discovered(QStringLiteral("127.0.0.5"));
    QCOMPARE(!record.ip.isEmpty(), recorded);
    QCOMPARE(record.model, model);
    QVERIFY(s.registry.discovered(QStringLiteral("127.0.0.9")).ip.isEmpty());
    QCOMPARE(s.registry.isConnected(QStringLiteral("127.0.0.5")), recorded);
}

void TestProjectorDiscovery::burstOfNewProjectorsGetsTheirModels()
{
    // Projectors not in the list answer at once, one of them twice with
    // another model: each one's line in "Found" ends with the model of its
    // newest reply.
    Services s;
    QVERIFY(s.listen());
    QMap<QString, QString> shownModel;
    connect(s.discovery, &ProjectorDiscovery::sigFoundModel, this,
            [&shownModel](const QString &ip, const QString &model) { shownModel[ip] = model; });
    const QList<QPair<QString, QByteArray>> replies = {
        {QStringLiteral("127.0.0.5"), "ip=127.0.0.5;model=QT-4K750;serial=S5;mac=M5"},
        {QStringLiteral("127.0.0.6"), "ip=127.0.0.6;model=QL-1080;serial=S6;mac=M6"},
        {QStringLiteral("127.0.0.7"), "ip=127.0.0.7;model=QX-W9000;serial=S7;mac=M7"},
    };
    std::vector<std::unique_ptr<QUdpSocket>> senders;
    for (const auto &r : replies) {
        senders.push_back(std::make_unique<QUdpSocket>());
        QVERIFY(senders.back()->bind(QHostAddress(r.first), 0));
        senders.back()->writeDatagram(r.second, QHostAddress(QStringLiteral("127.0.0.1")), Defaults::DiscoveryReplyPort);
    }
    QTRY_COMPARE_WITH_TIMEOUT(s.registry.discoveredCount(), 3, 15000);
    // The second answer of 127.0.0.6 names another model: its catalogue follows.
    senders.at(1)->writeDatagram("ip=127.0.0.6;model=QX-W9000;serial=S6;mac=M6",
                                 QHostAddress(QStringLiteral("127.0.0.1")), Defaults::DiscoveryReplyPort);
    QTRY_COMPARE_WITH_TIMEOUT(s.registry.discovered(QStringLiteral("127.0.0.6")).model, QStringLiteral("QX-W9000"),
                              15000);
    QCOMPARE(s.registry.catalogueModel(QStringLiteral("127.0.0.6")), QStringLiteral("QX-W9000"));
    const QMap<QString, QString> expected = {{QStringLiteral("127.0.0.5"), QStringLiteral("QT-4K750")},
                                             {QStringLiteral("127.0.0.6"), QStringLiteral("QX-W9000")},
                                             {QStringLiteral("127.0.0.7"), QStringLiteral("QX-W9000")}};
    QTRY_COMPARE_WITH_TIMEOUT(shownModel, expected, 15000);
}

void TestProjectorDiscovery::connectedLimit()
{
    // With 99 connected projectors a reply is recorded and its catalogue
    // loaded, but the connected list and the list's lines stay as they are:
    // a projector of no saved group does not join "Found".
    Services s;
    QStringList full;
    for (int i = 0; i < 99; ++i)
        full << QStringLiteral("127.0.1.%1").arg(i + 1);
    s.registry.setConnected(full);
    QSignalSpy foundGroups(s.discovery, &ProjectorDiscovery::sigFoundGroup);
    QVERIFY(s.listen());
    QUdpSocket from;
    QVERIFY(from.bind(QHostAddress(QStringLiteral("127.0.0.5")), 0));
    from.writeDatagram("ip=127.0.0.5;model=QL-1080;serial=S;mac=M100;power=0", QHostAddress(QStringLiteral("127.0.0.1")),
                       Defaults::DiscoveryReplyPort);
    QVERIFY(waitUntil([&] { return !s.registry.discovered(QStringLiteral("127.0.0.5")).ip.isEmpty(); }, 30000));
    QCOMPARE(s.registry.connectedIPs().size(), 99);
    QVERIFY(!s.registry.isConnected(QStringLiteral("127.0.0.5")));
    QCOMPARE(foundGroups.size(), 0);
    QVERIFY(s.registry.hasCatalogue(QStringLiteral("127.0.0.5")));
}

void TestProjectorDiscovery::statusCheckMachine_data()
{
    using State = StatusCheckCycle::CheckState;
    QTest::addColumn<int>("checkState");
    QTest::addColumn<int>("power");
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<QStringList>("expected"); // call order
    QTest::newRow("imaging, clicked projector") << int(State::Asked) << 2 << true << QStringList{"panel", "refresh"};
    QTest::newRow("imaging, other projector") << int(State::Asked) << 2 << false << QStringList{"refresh"};
    QTest::newRow("standby, forced check") << int(State::Single) << 0 << false << QStringList{"refresh"};
}

void TestProjectorDiscovery::statusCheckMachine()
{
    QFETCH(int, checkState);
    QFETCH(int, power);
    QFETCH(bool, clicked);
    QFETCH(QStringList, expected);
    const QString ip = SimProcess::randomBase() + QStringLiteral("2");
    SimProcess sim;
    QVERIFY(sim.startNoTftp({QStringLiteral("--no-discovery"), QStringLiteral("--port"),
                             QString::number(SimProcess::randomPort()), QStringLiteral("--projector"),
                             ip + QStringLiteral(",state=%1").arg(power)}));
    const quint16 port = sim.lines().first().section(':', -1).toUShort();
    Services s;
    s.window.settings.setTcpPort(port);
    if (clicked)
        s.cycle->setClickedIP(ip);
    QSignalSpy statusSpy(&s.registry, &ProjectorRegistry::stateChanged);
    s.cycle->setCheckState(ip, StatusCheckCycle::CheckState(checkState));
    s.link->sendMyTcpCmd(ip, QStringLiteral("op status ?"), port);
    QVERIFY(waitUntil([&] { return ended(s.cycle, ip); }, 30000));
    QCOMPARE(statusSpy.count(), 1);
    QCOMPARE(statusSpy.first().value(1).toString(), QString::number(power));
    QStringList order;
    for (const Call &c : qAsConst(s.window.calls)) {
        order << c.what;
        QCOMPARE(c.ip, ip);
        if (c.what == QLatin1String("refresh"))
            QVERIFY(c.forced);
    }
    QCOMPARE(order, expected);
}

void TestProjectorDiscovery::statusCheckNonStatusReply()
{
    OneProjector one;
    QVERIFY(one.start(QStringLiteral(",model=QX-W9000")));
    const QString ip = one.ip;
    const quint16 port = one.port;
    Services s;
    QSignalSpy statusSpy(&s.registry, &ProjectorRegistry::stateChanged);
    s.cycle->setCheckState(ip, StatusCheckCycle::CheckState::Asked);
    s.link->sendMyTcpCmd(ip, QStringLiteral("op model ?"), port);
    QVERIFY(waitUntil([&] { return ended(s.cycle, ip); }, 30000));
    // A model reply loads that model's catalogue for the address.
    QCOMPARE(s.registry.catalogueModel(ip), QStringLiteral("QX-W9000"));
    QCOMPARE(statusSpy.count(), 0);
    QVERIFY(s.window.calls.isEmpty());
}

void TestProjectorDiscovery::statusCheckAsksSerial()
{
    OneProjector one;
    QVERIFY(one.start());
    const QString ip = one.ip;
    const quint16 port = one.port;
    Services s;
    s.registry.assumeModel(ip, QStringLiteral("QT-4K750"));
    s.cycle->setCheckState(ip, StatusCheckCycle::CheckState::AwaitSerial);
    s.link->sendMyTcpCmd(ip, QStringLiteral("op status ?"), port);
    QVERIFY(waitUntil([&] { return ended(s.cycle, ip); }, 30000));
    QCOMPARE(s.window.calls.size(), 1);
    QCOMPARE(s.window.calls.first().queries,
             QStringList{s.registry.catalogue().cmdName2queryByIP(QStringLiteral("Serial Number"), ip)});
    QVERIFY(!s.window.calls.first().queries.first().isEmpty());
}

void TestProjectorDiscovery::clickTreeMachine()
{
    OneProjector one;
    QVERIFY(one.start(QStringLiteral(",state=2")));
    const QString base = one.base;
    const QString ip = one.ip;
    const quint16 port = one.port;
    Services s;
    s.window.settings.setTcpPort(port);
    s.window.lines.insert(ip, QString());
    s.window.ports.insert(ip, port);
    QSignalSpy statusSpy(&s.registry, &ProjectorRegistry::stateChanged);
    QSignalSpy probed(s.discovery->ipFinder(), &IPfinder::sigRunFinished);
    s.cycle->setClickedIP(ip);
    bool queryEnded = false;
    s.cycle->clickStatusQuery(ip, [&queryEnded] { queryEnded = true; });
    QVERIFY(waitUntil([&] { return queryEnded; }, 30000));
    QVERIFY(s.cycle->clickState() == StatusCheckCycle::ClickState::Idle);
    QVERIFY(s.registry.isConnected(ip));
    // Model unknown: the list's projectors were probed again before the refresh.
    QCOMPARE(s.window.portsAsked, 1);
    QVERIFY(waitUntil([&] { return probed.count() == 1; }, 30000));
    // The click's reply and the probe's answer, each told once.
    QCOMPARE(statusSpy.count(), 2);
    for (const QList<QVariant> &st : qAsConst(statusSpy))
        QCOMPARE(st.value(1).toString(), QStringLiteral("2"));
    QStringList order;
    for (const Call &c : qAsConst(s.window.calls))
        order << c.what + (c.forced ? "+forced" : "");
    QCOMPARE(order, (QStringList{"panel", "refresh"}));
}

// A click that comes a moment after the status poll asked the same
// projector: the link drops the repeated question, and the click is answered
// by the poll's reply (the common settings are filled) instead of waiting
// for a reply that never comes.
void TestProjectorDiscovery::clickRightAfterAStatusPoll()
{
    OneProjector one;
    QVERIFY(one.start(QStringLiteral(",state=2")));
    const QString ip = one.ip;
    const quint16 port = one.port;
    Services s;
    s.window.settings.setTcpPort(port);
    s.window.lines.insert(ip, QString());
    // The link's guard time stands still: the click comes within it however
    // long the poll's reply takes.
    s.link->findChild<SendGuard *>(QStringLiteral("commandGuard"))->setClock([] { return qint64(0); });
    QSignalSpy statusSpy(&s.registry, &ProjectorRegistry::stateChanged);
    s.cycle->setCheckState(ip, StatusCheckCycle::CheckState::Asked);
    QVERIFY(s.link->sendMyTcpCmd(ip, QStringLiteral("op status ?"), port));
    QVERIFY(waitUntil([&] { return statusSpy.count() == 1; }, 30000));
    QCOMPARE(s.registry.statusCode(ip), 2);
    QVERIFY(waitUntil([&] { return ended(s.cycle, ip); }, 30000));
    s.window.calls.clear();

    s.cycle->setClickedIP(ip);
    bool queryEnded = false;
    s.cycle->clickStatusQuery(ip, [&queryEnded] { queryEnded = true; });
    QVERIFY(waitUntil([&] { return queryEnded; }, 30000));
    QVERIFY(s.cycle->clickState() == StatusCheckCycle::ClickState::Idle);
    QVERIFY(std::any_of(s.window.calls.begin(), s.window.calls.end(),
                        [&](const Call &c) { return c.what == QLatin1String("panel") && c.ip == ip; }));
}

namespace {
// A TCP listener that answers every connection with a fixed text (or not at all).
class Listener : public QTcpServer
{
public:
    Listener(const QString &answer) : mAnswer(answer)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    s->readAll();
                    if (!mAnswer.isEmpty())
                        s->write(mAnswer.toLatin1());
                });
            }
        });
    }
    QString mAnswer;
};
} // namespace

void TestProjectorDiscovery::configuredAddressServesTheNextChoiceOnce_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("first");  // the search asked to take the configured address
    QTest::addColumn<QString>("second"); // the next search, not asked
    QTest::newRow("configured") << "127.0.0.88" << "127.0.0.88" << "127.0.0.77";
    QTest::newRow("none configured") << "" << "127.0.0.77" << "127.0.0.77";
}

// The search chooses its local interface a little after it starts: asked to
// take the configured address, it does so at that choice, and the next
// search chooses from the interfaces again. The interface offered is on
// loopback, so the probe stays on this machine.
void TestProjectorDiscovery::configuredAddressServesTheNextChoiceOnce()
{
    QFETCH(QString, configured);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Afterwards no interface again, as for the other cases.
    const LoopbackWiredInterface wired([] { return QList<InterfaceRecord>(); });

    Services s;
    s.window.settings.setConfiguredLocalIP(configured);
    QSignalSpy chosen(s.discovery, &ProjectorDiscovery::sigLocalAddressChosen);
    QSignalSpy ended(s.discovery, &ProjectorDiscovery::sigSearchFinished);
    s.discovery->setUseConfiguredLocalIP(true);
    s.discovery->slotSearchProjector(QString(), QString());
    QVERIFY(chosen.wait(30000));
    QCOMPARE(chosen.first().value(0).toString(), first);
    QCOMPARE(s.window.settings.localIP(), first);
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 30000);

    s.discovery->slotSearchProjector(QString(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(chosen.size(), 2, 30000);
    QCOMPARE(chosen.at(1).value(0).toString(), second);
    QCOMPARE(s.window.settings.localIP(), second);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 30000);
}

void TestProjectorDiscovery::rangeSearch()
{
    const QString base = QStringLiteral("127.%1.").arg(10 + QRandomGenerator::global()->bounded(240));
    const quint16 port = SimProcess::randomPort();
    std::vector<std::unique_ptr<Listener>> listeners;
    auto listen = [&](const QString &ip, const QString &answer) {
        listeners.emplace_back(new Listener(answer));
        return listeners.back()->listen(QHostAddress(ip), port);
    };
    QVERIFY(listen(base + "1.250", "OP STATUS = 2\r\n"));
    QVERIFY(listen(base + "1.253", "OP STATUS = 0\r\n"));
    QVERIFY(listen(base + "2.2", "Server=yes\r\n"));   // a service, not a projector
    QVERIFY(listen(base + "2.3", QString()));          // accepts, never answers
    Services s;
    s.window.settings.setTcpPort(port);
    // The program's own waits for an answer: a loaded machine may take a
    // few hundred milliseconds to let a listener answer.
    s.discovery->ipFinder()->writeMs = 1000;
    s.discovery->ipFinder()->readMs = 1000;
    s.registry.setConnected({QStringLiteral("127.0.0.99")});
    QSignalSpy probeSpy(s.discovery->ipFinder(), &IPfinder::sigFoundIP);
    QSignalSpy endSpy(s.discovery, &ProjectorDiscovery::sigSearchFinished);
    QSignalSpy checkSpy(s.cycle, &StatusCheckCycle::sigNewCheckStatus);
    QSignalSpy starting(s.discovery, &ProjectorDiscovery::sigSearchStarting);
    QSignalSpy foundGroups(s.discovery, &ProjectorDiscovery::sigFoundGroup);
    QSignalSpy reached(s.discovery, &ProjectorDiscovery::sigProjectorReached);
    // The connected list is told complete (each connected projector gets its
    // status row) at the search's end, before the found group, and after the
    // listed projectors were probed, before the status check of all.
    QStringList events;
    QList<QStringList> connectedWhenComplete;
    QObject watch;
    connect(s.discovery, &ProjectorDiscovery::sigConnectedListComplete, &watch, [&] {
        events << QStringLiteral("complete");
        connectedWhenComplete << s.registry.connectedIPs();
    });
    connect(s.discovery, &ProjectorDiscovery::sigFoundGroup, &watch, [&] { events << QStringLiteral("found group"); });
    connect(s.discovery, &ProjectorDiscovery::sigNewCheckStatus, &watch, [&] { events << QStringLiteral("check"); });
    // One of them the program has heard from before.
    s.registry.reportValue(base + "1.253", QStringLiteral("OP SER.NO"), QStringLiteral("S253"));
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    s.discovery->slotSearchProjector(base + "1.250", base + "2.3");
    // The search runs on in the event loop; nothing waits in it.
    QVERIFY(s.discovery->isSearching());
    QCOMPARE(starting.size(), 1);
    QCOMPARE(starting.first().value(0).toStringList(), QStringList{QStringLiteral("127.0.0.99")});
    QVERIFY(endSpy.wait(30000));
    QVERIFY(ticks > 5);
    QStringList order;
    QMap<QString, int> status;
    for (const QList<QVariant> &p : qAsConst(probeSpy)) {
        order << p.value(0).toString();
        status.insert(p.value(0).toString(), p.value(1).toInt());
    }
    QStringList expected;
    for (int j = 250; j <= 255; ++j)
        expected << base + "1." + QString::number(j);
    for (int j = 1; j <= 3; ++j)
        expected << base + "2." + QString::number(j);
    QCOMPARE(order, expected);
    QCOMPARE(status.value(base + "1.250"), 2);
    QCOMPARE(status.value(base + "1.253"), 0);
    QCOMPARE(status.value(base + "2.2"), -1);
    QCOMPARE(status.value(base + "2.3"), -1);
    // The registry takes each answer as the projector's state: every view
    // shows it from there. No answer tells no state.
    QCOMPARE(s.registry.statusCode(base + "1.250"), 2);
    QCOMPARE(s.registry.statusCode(base + "1.253"), 0);
    QCOMPARE(s.registry.lastStatus(base + "2.3"), QString());
    QCOMPARE(probeSpy.at(3).value(2).toInt(), 3 * 100 / 9);
    const QStringList found{base + "1.250", base + "1.253"};
    QCOMPARE(endSpy.first().value(0).toStringList(), found);
    QCOMPARE(endSpy.first().value(1).toBool(), false);
    QCOMPARE(s.registry.connectedIPs(), found); // the old list was forgotten
    QCOMPARE(s.window.bar.first(), QStringLiteral("begin"));
    QVERIFY(s.window.bar.last().contains(QStringLiteral("Found target: 2")));
    QCOMPARE(foundGroups.last().value(0).toStringList(), found);
    QVERIFY(checkSpy.wait(15000)); // the follow-up status check of all connected projectors
    QCOMPARE(events, (QStringList{"complete", "found group", "complete", "check"}));
    QCOMPARE(connectedWhenComplete, (QList<QStringList>{found, found}));
    // The one the program knew nothing of is asked its polled values.
    QCOMPARE(reached.size(), 1);
    QCOMPARE(reached.first().value(0).toString(), base + "1.250");
    // Its model was not in then (no discovery reply yet): only its model
    // could be asked. Once its model is reported it is asked again, now with
    // that model's queries (its serial among them); a model of another
    // address or a later one asks nothing more.
    QVERIFY(s.cycle->pollingExtQueries(base + "1.250").filter(QStringLiteral("serial")).isEmpty());
    s.registry.reportModel(base + "1.253", QStringLiteral("QL-1080"));
    QCOMPARE(reached.size(), 1);
    s.registry.reportModel(base + "1.250", QStringLiteral("QL-1080"));
    QCOMPARE(reached.size(), 2);
    QCOMPARE(reached.last().value(0).toString(), base + "1.250");
    QCOMPARE(s.cycle->pollingExtQueries(base + "1.250").filter(QStringLiteral("serial")),
             QStringList{QStringLiteral("op serial ?")});
    s.registry.reportModel(base + "1.250", QStringLiteral("QT-4K750"));
    QCOMPARE(reached.size(), 2);
}

void TestProjectorDiscovery::treeSavedSearchProbesTreeProjectors()
{
    // Empty addresses: the list's projectors, each on its own port (a record
    // without port takes the configured one).
    const QString base = QStringLiteral("127.%1.%2.")
                             .arg(10 + QRandomGenerator::global()->bounded(240))
                             .arg(QRandomGenerator::global()->bounded(250));
    const quint16 p1 = SimProcess::randomPort();
    const quint16 p2 = quint16(p1 + 1);
    Listener a(QStringLiteral("OP STATUS = 3\r\n")), b(QStringLiteral("OP STATUS = 1\r\n"));
    QVERIFY(a.listen(QHostAddress(base + "9"), p1));
    QVERIFY(b.listen(QHostAddress(base + "7"), p2));
    Services s;
    s.window.settings.setTcpPort(p2);
    s.window.ports = {{base + "9", p1}, {base + "7", 0}, {base + "8", p1}};
    QSignalSpy probeSpy(s.discovery->ipFinder(), &IPfinder::sigFoundIP);
    QSignalSpy endSpy(s.discovery, &ProjectorDiscovery::sigSearchFinished);
    s.discovery->slotTreeSavedSearch();
    QCOMPARE(s.window.bar.value(0), QStringLiteral("notice"));
    QVERIFY(endSpy.wait(30000));
    QStringList order;
    for (const QList<QVariant> &p : qAsConst(probeSpy))
        order << p.value(0).toString();
    QCOMPARE(order, (QStringList{base + "7", base + "8", base + "9"}));
    QCOMPARE(endSpy.first().value(0).toStringList(), (QStringList{base + "7", base + "9"}));
}

QTEST_MAIN(TestProjectorDiscovery)
#include "tst_projectordiscovery.moc"
