// The main window's discovery against simulated projectors on loopback, the
// status and click follow-ups of its replies, and the address-range search.
#include "SimProcess.h"
#include "common/ProgramDefaults.h"

#include "catalogue/commandcatalogue.h"
#include "common/globals.h"
#include "discovery/IPfinder.h"
#include "discovery/netLocalInfo.h"
#include "discovery/MyUdpRX.h"
#include "discovery/UdpReply.h"
#include "link/SendGuard.h"
#include "discovery/ProjectorDiscovery.h"
#include "link/ProjectorLink.h"
#include "mainwindow/MainWindowNetHost.h"
#include "mainwindow/mainwindow.h"
#include "status/StatusCheckCycle.h"
#include "MainWindowTestAccess.h"
#include "link/SendGuard.h"
#include "../support/WindowParts.h"
#include "widgets/CMsgBox.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUdpSocket>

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

// The window's own answers to discovery and the check cycle, with the
// projector tree, the common settings panel and the refreshes played by the
// test.
class FakeTreeHost : public MainWindowNetHost
{
public:
    using MainWindowNetHost::MainWindowNetHost;

    std::function<QList<QTreeWidgetItem *>(const QString &)> items;
    std::function<void(const QStringList &)> onFoundGroup;
    std::function<void(const QString &)> onCommonPanel;
    std::function<void(const QString &, bool, const QStringList &)> onRefresh;
    std::function<QMap<QString, int>()> ports;
    std::function<void(const QString &, const QString &, const QString &)> onTreeReply;

    QList<QTreeWidgetItem *> treeItemsByIP(const QString &ip) override { return items(ip); }
    QString treeModelByIP(const QString &ip) override
    {
        const auto r = items(ip);
        return r.isEmpty() ? QString() : r.first()->text(3);
    }
    bool treeHasProjector(const QString &ip) override { return !items(ip).isEmpty(); }
    void checkFoundGroup(const QStringList &ips) override { onFoundGroup(ips); }
    void refreshCommonPanel(const QString &ip) override { onCommonPanel(ip); }
    void refreshClicked(const QString &ip, bool forced, const QStringList &queries) override
    {
        onRefresh(ip, forced, queries);
    }
    void updateTreeItemFromReply(const QString &ip, const QString &key, const QString &value) override
    {
        if (onTreeReply)
            onTreeReply(ip, key, value);
    }
    QMap<QString, int> treeProjectorPorts() override
    {
        return ports ? ports() : MainWindowNetHost::treeProjectorPorts();
    }
};
} // namespace

class TestDiscoveryMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void discoversThreeSimulators();
    void repliesAreChecked_data();
    void repliesAreChecked();
    void burstOfNewProjectorsGetsTheirModels();
    void connectedLimit();
    void removeUdpPJ();
    void statusCheckMachine_data();
    void statusCheckMachine();
    void statusCheckNonStatusReply();
    void statusCheckAsksSerial();
    void clickTreeMachine();
    void clickRightAfterAStatusPoll();
    void rangeSearch();
    void rangeSearchCancel();
    void treeSavedSearchProbesTreeProjectors();

private:
    void hookTree();
    QTreeWidgetItem *addTreeItem(const QString &ip, const QString &model);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<FakeTreeHost> host;
    QTreeWidget *tree = nullptr;
    QList<Call> calls;
    QList<QStringList> foundGroups;
};

void TestDiscoveryMainWindow::initTestCase()
{
    // Never take a real interface: the probe must stay on loopback.
    netLocalInfo::setInterfaceSource([] { return QList<InterfaceRecord>(); });
    appDir = QStringLiteral(BEAMDESK_BIN_DIR);
}

void TestDiscoveryMainWindow::init()
{
    mDir.reset(new QTemporaryDir);
    QVERIFY(mDir->isValid());
    dataDir = mDir->path();
    logDir = mDir->path() + QStringLiteral("/Log");
    // The settings and the last project's name of this test alone: tests
    // running side by side must not share (or write to "/").
    configDir = mDir->path() + QStringLiteral("/config");
    QDir().mkpath(configDir);
    calls.clear();
    foundGroups.clear();
}

void TestDiscoveryMainWindow::cleanup()
{
    w.reset();
    host.reset();
    delete tree;
    tree = nullptr;
    mDir.reset();
}

QTreeWidgetItem *TestDiscoveryMainWindow::addTreeItem(const QString &ip, const QString &model)
{
    auto *item = new QTreeWidgetItem(tree);
    item->setText(0, QStringLiteral("PJ ") + ip);
    item->setText(1, ip);
    item->setText(3, model);
    return item;
}

void TestDiscoveryMainWindow::hookTree()
{
    tree = new QTreeWidget;
    tree->setColumnCount(6);
    host = std::make_unique<FakeTreeHost>(w.get());
    FakeTreeHost &h = *host;
    h.items = [this](const QString &ip) {
        QList<QTreeWidgetItem *> r;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (tree->topLevelItem(i)->text(1) == ip)
                r << tree->topLevelItem(i);
        }
        return r;
    };
    h.onFoundGroup = [this](const QStringList &ips) { foundGroups << ips; };
    h.onCommonPanel = [this](const QString &ip) { calls.append({QStringLiteral("panel"), ip, false, {}}); };
    h.onRefresh = [this](const QString &ip, bool forced, const QStringList &q) {
        calls.append({QStringLiteral("refresh"), ip, forced, q});
    };
    w->discovery()->setHost(host.get());
    w->statusCheck()->setHost(host.get());
    StatusCheckCycle::Timings &t = w->statusCheck()->timings;
    t.stepMs = 60;
    t.clickedMs = 240;
    t.unknownModelMs = 440;
    t.mapRefreshMs = 240;
    ProjectorDiscovery::Timings &d = w->discovery()->timings;
    d.receiverRestartMs = 30;
    d.followUpChecksMs = 100;
    d.clickAgainMs = 120;
}

void TestDiscoveryMainWindow::discoversThreeSimulators()
{
    const quint16 port = SimProcess::randomPort();
    SimProcess sim;
    QVERIFY(sim.startNoTftp({QStringLiteral("--port"), QString::number(port), QStringLiteral("--projector"),
                             QStringLiteral("127.0.0.2,model=QT-4K750"), QStringLiteral("--projector"),
                             QStringLiteral("127.0.0.3,model=QX-W9000,state=2"), QStringLiteral("--projector"),
                             QStringLiteral("127.0.0.4,model=QL-1080")}));
    w.reset(new MainWindow);
    w->settings().setTcpPort(port);
    hookTree();
    QTreeWidgetItem *known = addTreeItem(QStringLiteral("127.0.0.3"), QStringLiteral("QX-W9000"));
    QSignalSpy statusSpy(w->discovery(), &ProjectorDiscovery::sigGotReturnStatusValue);
    QSignalSpy askSpy(w->statusCheck(), &StatusCheckCycle::sigGetStatusCmd);

    // The probe goes out from the event loop right after construction.
    auto ours = [this] {
        int n = 0;
        for (const ProjectorNetInfo &i : qAsConst(w->discovery()->mapUdpPJ))
            n += i.ip.startsWith(QLatin1String("127.0.0.")) && i.ip.section('.', 3).toInt() <= 4;
        return n;
    };
    QVERIFY(waitUntil([&] { return ours() == 3; }, 30000));
    QCOMPARE(w->discovery()->lastProbeTarget, QStringLiteral("127.255.255.255"));
    // The simulator's report of the probe may reach us after its answers.
    QVERIFY(waitUntil([&] { return sim.lines().contains(QStringLiteral("udp-rx 127.0.0.1:35069 \"3f5a5a3f\"")); }, 15000));

    const QStringList models{"QT-4K750", "QX-W9000", "QL-1080"};
    for (int i = 0; i < 3; ++i) {
        const QString ip = QStringLiteral("127.0.0.%1").arg(i + 2);
        const QString mac = QStringLiteral("02:53:49:00:00:0%1").arg(i + 2);
        QVERIFY2(w->discovery()->mapUdpPJ.contains(mac), qPrintable(mac));
        QCOMPARE(w->discovery()->mapUdpPJ.value(mac).ip, ip);
        QCOMPARE(w->discovery()->mapUdpPJ.value(mac).model, models[i]);
        QVERIFY(w->discovery()->mapUdpPJ.value(mac).serial.endsWith(QStringLiteral("00%1").arg(i + 2)));
        QVERIFY(w->slConnectedIP.contains(ip));
        QVERIFY2(w->isIPInCMDTable(ip), qPrintable(ip));
        QVERIFY(w->commandCatalogue()->blockRowCount(ip) > 100);
    }
    // The known projector's tree item is marked; the others go to "Found".
    QCOMPARE(known->data(0, Qt::StatusTipRole).toString(), QStringLiteral("connected"));
    QCOMPARE(known->text(5), QStringLiteral("02:53:49:00:00:03"));
    QVERIFY(known->text(4).startsWith(QLatin1String("QXW9M")));
    QVERIFY(!foundGroups.isEmpty());
    QVERIFY(foundGroups.last().contains(QStringLiteral("127.0.0.2")));
    // The power item of the imaging projector reports status 2.
    bool imaging = false;
    for (const QList<QVariant> &s : qAsConst(statusSpy))
        imaging = imaging || (s.value(0).toString() == QLatin1String("127.0.0.3") && s.value(1).toString() == "2");
    QVERIFY(imaging);

    // "op status ?" only for the projectors whose model the tree did not know.
    QVERIFY(waitUntil(
        [&] { return !sim.receivedText("127.0.0.2").isEmpty() && !sim.receivedText("127.0.0.4").isEmpty(); }, 30000));
    QTest::qWait(500);
    QCOMPARE(sim.receivedText(QStringLiteral("127.0.0.2")), QStringList{QStringLiteral("\"op status ?\\r\\n\"")});
    QVERIFY(sim.receivedText(QStringLiteral("127.0.0.3")).isEmpty());
    QStringList asked;
    for (const QList<QVariant> &a : qAsConst(askSpy))
        asked << a.value(0).toString();
    QVERIFY(!asked.contains(QStringLiteral("127.0.0.3")));
    QVERIFY(waitUntil([&] { return w->statusCheck()->mCheckStatusState.value(QStringLiteral("127.0.0.2")) == 5; }, 30000));

    // Later probes change no record and leave no socket behind.
    const auto before = w->discovery()->mapUdpPJ;
    const int sockets = w->findChildren<QUdpSocket *>().size();
    for (int i = 0; i < 5; ++i)
        w->discovery()->slotStartUdpBroadcast();
    // Replies are taken in slices through the event loop: wait for them.
    QVERIFY(waitUntil([&] { return w->discovery()->mUdpReplyCount >= 6; }, 30000));
    QCOMPARE(w->discovery()->mapUdpPJ.size(), before.size());
    QCOMPARE(w->findChildren<QUdpSocket *>().size(), sockets);
}

void TestDiscoveryMainWindow::repliesAreChecked_data()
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

void TestDiscoveryMainWindow::repliesAreChecked()
{
    QFETCH(QString, payload);
    QFETCH(bool, recorded);
    QFETCH(QString, model);
    w.reset(new MainWindow);
    hookTree();
    // The window's receiver listens, and no search will restart it.
    QTRY_VERIFY_WITH_TIMEOUT(!w->discovery()->isSearching() && w->discovery()->mUdpRx && w->discovery()->mUdpRx->isBound(), 15000);
    QUdpSocket from;
    QVERIFY(from.bind(QHostAddress(QStringLiteral("127.0.0.5")), 0));
    const int before = w->discovery()->mUdpReplyCount;
    QVERIFY(w->discovery()->mUdpRx);
    const quint64 refusedBefore = w->discovery()->mUdpRx->refusedCount();
    from.writeDatagram(payload.toUtf8(), QHostAddress(QStringLiteral("127.0.0.1")), Defaults::DiscoveryReplyPort);
    // A datagram that cannot be a reply ends in the receiver; the others
    // reach the window's checks.
    QVERIFY(waitUntil([&] { return w->discovery()->mUdpReplyCount > before || w->discovery()->mUdpRx->refusedCount() > refusedBefore; }, 10000));
    QCOMPARE(w->discovery()->mUdpRx->refusedCount() > refusedBefore, !Discovery::isPlausibleReply(payload.toUtf8()));
    // The reply's checks ran in the same turn of the event loop as its count.
    bool found = false;
    for (auto it = w->discovery()->mapUdpPJ.cbegin(); it != w->discovery()->mapUdpPJ.cend(); ++it) {
        if (it.key() == QLatin1String("M5")) {
            found = true;
            QCOMPARE(it.value().model, model);
        }
    }
    QCOMPARE(found, recorded);
    QCOMPARE(w->slConnectedIP.contains(QStringLiteral("127.0.0.5")), recorded);
}

void TestDiscoveryMainWindow::burstOfNewProjectorsGetsTheirModels()
{
    // Projectors not in the tree answer at once, one of them twice with
    // another model: each one's line in "Found" ends with the model of its
    // newest reply.
    w.reset(new MainWindow);
    hookTree();
    QMap<QString, QString> shownModel;
    host->onTreeReply = [&](const QString &ip, const QString &key, const QString &value) {
        if (key == QLatin1String("OP MODEL"))
            shownModel[ip] = value;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!w->discovery()->isSearching() && w->discovery()->mUdpRx && w->discovery()->mUdpRx->isBound(), 15000);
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
    QTRY_VERIFY_WITH_TIMEOUT(w->discovery()->mapUdpPJ.contains(QStringLiteral("M5"))
                                 && w->discovery()->mapUdpPJ.contains(QStringLiteral("M6"))
                                 && w->discovery()->mapUdpPJ.contains(QStringLiteral("M7")),
                             15000);
    // The second answer of 127.0.0.6 names another model.
    senders.at(1)->writeDatagram("ip=127.0.0.6;model=QX-W9000;serial=S6;mac=M6",
                                 QHostAddress(QStringLiteral("127.0.0.1")), Defaults::DiscoveryReplyPort);
    QTRY_VERIFY_WITH_TIMEOUT(w->discovery()->mapUdpPJ.value(QStringLiteral("M6")).model == QLatin1String("QX-W9000"),
                             15000);
    const QMap<QString, QString> expected = {{QStringLiteral("127.0.0.5"), QStringLiteral("QT-4K750")},
                                             {QStringLiteral("127.0.0.6"), QStringLiteral("QX-W9000")},
                                             {QStringLiteral("127.0.0.7"), QStringLiteral("QX-W9000")}};
    QTRY_COMPARE_WITH_TIMEOUT(shownModel, expected, 15000);
}

void TestDiscoveryMainWindow::connectedLimit()
{
    // With 99 connected projectors a reply is recorded and its catalogue
    // loaded, but the connected list and the tree stay as they are.
    w.reset(new MainWindow);
    hookTree();
    QTreeWidgetItem *item = addTreeItem(QStringLiteral("127.0.0.5"), QString());
    for (int i = 0; i < 99; ++i)
        w->slConnectedIP << QStringLiteral("127.0.1.%1").arg(i + 1);
    QTRY_VERIFY_WITH_TIMEOUT(!w->discovery()->isSearching() && w->discovery()->mUdpRx && w->discovery()->mUdpRx->isBound(), 15000);
    QUdpSocket from;
    QVERIFY(from.bind(QHostAddress(QStringLiteral("127.0.0.5")), 0));
    from.writeDatagram("ip=127.0.0.5;model=QL-1080;serial=S;mac=M100;power=0", QHostAddress(QStringLiteral("127.0.0.1")),
                       Defaults::DiscoveryReplyPort);
    QVERIFY(waitUntil([&] { return w->discovery()->mapUdpPJ.contains(QStringLiteral("M100")); }, 30000));
    QCOMPARE(w->slConnectedIP.size(), 99);
    QVERIFY(!w->slConnectedIP.contains(QStringLiteral("127.0.0.5")));
    QVERIFY(item->text(3).isEmpty());
    QVERIFY(w->isIPInCMDTable(QStringLiteral("127.0.0.5")));
}

void TestDiscoveryMainWindow::removeUdpPJ()
{
    w.reset(new MainWindow);
    ProjectorNetInfo a;
    a.ip = QStringLiteral("127.0.0.7");
    w->discovery()->mapUdpPJ.insert(QStringLiteral("BB"), a);
    w->discovery()->mapUdpPJ.insert(QStringLiteral("AA"), a);
    w->discovery()->removeUdpPJ(QStringLiteral("127.0.0.7"));
    QCOMPARE(w->discovery()->mapUdpPJ.keys(), QStringList{QStringLiteral("BB")});
}

void TestDiscoveryMainWindow::statusCheckMachine_data()
{
    QTest::addColumn<int>("checkState");
    QTest::addColumn<int>("power");
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<QStringList>("expected"); // call order
    QTest::newRow("imaging, clicked projector") << 2 << 2 << true << QStringList{"panel", "refresh"};
    QTest::newRow("imaging, other projector") << 2 << 2 << false << QStringList{"refresh"};
    QTest::newRow("standby, forced check") << 1 << 0 << false << QStringList{"refresh"};
}

void TestDiscoveryMainWindow::statusCheckMachine()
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
    w.reset(new MainWindow);
    w->settings().setTcpPort(port);
    hookTree();
    if (clicked)
        w->statusCheck()->clickedIP = ip;
    QSignalSpy statusSpy(w->statusCheck(), &StatusCheckCycle::sigGotReturnStatusValue);
    w->statusCheck()->mCheckStatusState[ip] = checkState;
    w->commandLink()->sendMyTcpCmd(ip, QStringLiteral("op status ?"), port);
    QVERIFY(waitUntil([&] { return w->statusCheck()->mCheckStatusState.value(ip) == 5; }, 30000));
    QCOMPARE(statusSpy.count(), 1);
    QCOMPARE(statusSpy.first().value(1).toString(), QString::number(power));
    QStringList order;
    for (const Call &c : qAsConst(calls)) {
        order << c.what;
        QCOMPARE(c.ip, ip);
        if (c.what == QLatin1String("refresh"))
            QVERIFY(c.forced);
    }
    QCOMPARE(order, expected);
}

void TestDiscoveryMainWindow::statusCheckNonStatusReply()
{
    const QString ip = SimProcess::randomBase() + QStringLiteral("2");
    SimProcess sim;
    const quint16 port = SimProcess::randomPort();
    QVERIFY(sim.startNoTftp({QStringLiteral("--no-discovery"), QStringLiteral("--port"), QString::number(port),
                             QStringLiteral("--projector"), ip + QStringLiteral(",model=QX-W9000")}));
    w.reset(new MainWindow);
    hookTree();
    QSignalSpy statusSpy(w->statusCheck(), &StatusCheckCycle::sigGotReturnStatusValue);
    w->statusCheck()->mCheckStatusState[ip] = 2;
    w->commandLink()->sendMyTcpCmd(ip, QStringLiteral("op model ?"), port);
    QVERIFY(waitUntil([&] { return w->statusCheck()->mCheckStatusState.value(ip) == 5; }, 30000));
    // A model reply loads that model's catalogue for the address.
    QVERIFY(w->isIPInCMDTable(ip));
    QCOMPARE(statusSpy.count(), 0);
    QVERIFY(calls.isEmpty());
}

void TestDiscoveryMainWindow::statusCheckAsksSerial()
{
    const QString ip = SimProcess::randomBase() + QStringLiteral("2");
    SimProcess sim;
    const quint16 port = SimProcess::randomPort();
    QVERIFY(sim.startNoTftp({QStringLiteral("--no-discovery"), QStringLiteral("--port"), QString::number(port),
                             QStringLiteral("--projector"), ip}));
    w.reset(new MainWindow);
    hookTree();
    w->updateCMDTableIPcategory(ip, QStringLiteral("QT-4K750"));
    w->statusCheck()->mCheckStatusState[ip] = 4;
    w->commandLink()->sendMyTcpCmd(ip, QStringLiteral("op status ?"), port);
    QVERIFY(waitUntil([&] { return w->statusCheck()->mCheckStatusState.value(ip) == 5; }, 30000));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().queries, QStringList{w->catalogueLookup().cmdName2queryByIP(QStringLiteral("Serial Number"), ip)});
    QVERIFY(!calls.first().queries.first().isEmpty());
}

void TestDiscoveryMainWindow::clickTreeMachine()
{
    const QString base = SimProcess::randomBase();
    const QString ip = base + QStringLiteral("2");
    SimProcess sim;
    const quint16 port = SimProcess::randomPort();
    QVERIFY(sim.startNoTftp({QStringLiteral("--no-discovery"), QStringLiteral("--port"), QString::number(port),
                             QStringLiteral("--projector"), ip + QStringLiteral(",state=2")}));
    w.reset(new MainWindow);
    w->settings().setTcpPort(port);
    hookTree();
    addTreeItem(ip, QString());
    QList<QMap<QString, int>> mapProbes;
    host->ports = [&] {
        QMap<QString, int> m{{ip, port}};
        mapProbes << m;
        return m;
    };
    QSignalSpy statusSpy(w->statusCheck(), &StatusCheckCycle::sigGotReturnStatusValue);
    w->statusCheck()->clickedIP = ip;
    w->statusCheck()->mClickTreeState = 1;
    w->commandLink()->sendMyTcpCmd(ip, QStringLiteral("op status ?"), port);
    QVERIFY(waitUntil([&] { return w->statusCheck()->mClickTreeState == 0; }, 30000));
    QCOMPARE(statusSpy.count(), 1);
    QVERIFY(w->slConnectedIP.contains(ip));
    // Model unknown: the tree's projectors were probed again before the refresh.
    QCOMPARE(mapProbes.size(), 1);
    QStringList order;
    for (const Call &c : qAsConst(calls))
        order << c.what + (c.forced ? "+forced" : "");
    QCOMPARE(order, (QStringList{"panel", "refresh"}));
}

// A click that comes a moment after the status poll asked the same
// projector: the link drops the repeated question, and the click is answered
// by the poll's reply (the common settings are filled) instead of waiting
// for a reply that never comes.
void TestDiscoveryMainWindow::clickRightAfterAStatusPoll()
{
    const QString ip = SimProcess::randomBase() + QStringLiteral("2");
    SimProcess sim;
    const quint16 port = SimProcess::randomPort();
    QVERIFY(sim.startNoTftp({QStringLiteral("--no-discovery"), QStringLiteral("--port"), QString::number(port),
                             QStringLiteral("--projector"), ip + QStringLiteral(",state=2")}));
    w.reset(new MainWindow);
    w->settings().setTcpPort(port);
    hookTree();
    addTreeItem(ip, QString());
    // The link's guard time stands still: the click comes within it however
    // long the poll's reply takes.
    partNamed<SendGuard>(w.get(), QStringLiteral("commandGuard"))->setClock([] { return qint64(0); });
    QSignalSpy statusSpy(w->statusCheck(), &StatusCheckCycle::sigGotReturnStatusValue);
    w->statusCheck()->mCheckStatusState[ip] = 2;
    QVERIFY(w->commandLink()->sendMyTcpCmd(ip, QStringLiteral("op status ?"), port));
    QVERIFY(waitUntil([&] { return statusSpy.count() == 1; }, 30000));
    QCOMPARE(w->getProjectorStatusCode(ip), 2);
    QVERIFY(waitUntil([&] { return w->statusCheck()->mCheckStatusState.value(ip) == 5; }, 30000));
    calls.clear();

    w->statusCheck()->clickedIP = ip;
    MainWindowTestAccess::treeClickStatusQuery(*w, ip);
    QCOMPARE(w->statusCheck()->mClickTreeState, 0);
    QVERIFY(std::any_of(calls.begin(), calls.end(),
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

void TestDiscoveryMainWindow::rangeSearch()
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
    w.reset(new MainWindow);
    hookTree();
    w->settings().setTcpPort(port);
    // The program's own waits for an answer: a loaded machine may take a
    // few hundred milliseconds to let a listener answer.
    w->discovery()->ipFinder()->writeMs = 1000;
    w->discovery()->ipFinder()->readMs = 1000;
    w->slConnectedIP << QStringLiteral("127.0.0.99");
    QSignalSpy probeSpy(w->discovery()->ipFinder(), &IPfinder::sigFoundIP);
    QSignalSpy endSpy(w->discovery(), &ProjectorDiscovery::sigSearchFinished);
    QSignalSpy checkSpy(w->statusCheck(), &StatusCheckCycle::sigNewCheckStatus);
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    w->discovery()->slotSearchProjector(base + "1.250", base + "2.3");
    // The search runs on in the event loop; the window is not frozen.
    QVERIFY(w->discovery()->isSearching());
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
    QCOMPARE(probeSpy.at(3).value(2).toInt(), 3 * 100 / 9);
    const QStringList found{base + "1.250", base + "1.253"};
    QCOMPARE(endSpy.first().value(0).toStringList(), found);
    QCOMPARE(endSpy.first().value(1).toBool(), false);
    QCOMPARE(w->slConnectedIP, found); // the old list was forgotten
    QVERIFY(w->statusBar()->currentMessage().contains(QStringLiteral("Found target: 2")));
    QCOMPARE(foundGroups.last(), found);
    QVERIFY(checkSpy.wait(15000)); // the follow-up status check of all connected projectors
}

void TestDiscoveryMainWindow::rangeSearchCancel()
{
    const QString base = QStringLiteral("127.%1.").arg(10 + QRandomGenerator::global()->bounded(240));
    const quint16 port = SimProcess::randomPort();
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int j = 250; j <= 255; ++j) {
        listeners.emplace_back(new Listener(QString()));
        QVERIFY(listeners.back()->listen(QHostAddress(base + "1." + QString::number(j)), port));
    }
    w.reset(new MainWindow);
    hookTree();
    w->settings().setTcpPort(port);
    w->discovery()->ipFinder()->writeMs = 500;
    w->discovery()->ipFinder()->readMs = 500;
    QSignalSpy probeSpy(w->discovery()->ipFinder(), &IPfinder::sigFoundIP);
    QSignalSpy endSpy(w->discovery(), &ProjectorDiscovery::sigSearchFinished);
    w->discovery()->slotSearchProjector(base + "1.250", base + "2.3");
    auto *cancel = w->findChild<QToolButton *>(QStringLiteral("searchCancelButton"));
    QVERIFY(cancel);
    QVERIFY(!cancel->isHidden());
    QVERIFY(probeSpy.wait(30000));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(endSpy.wait(30000));
    QCOMPARE(endSpy.first().value(1).toBool(), true);
    QVERIFY(probeSpy.count() < 9);
    QVERIFY(cancel->isHidden());
    QVERIFY(w->statusBar()->currentMessage().contains(QStringLiteral("Found target: 0")));
    QVERIFY(!w->discovery()->isSearching());
}

void TestDiscoveryMainWindow::treeSavedSearchProbesTreeProjectors()
{
    // Empty addresses: the tree's projectors, each on its own port (a record
    // without port takes the main window's).
    const QString base = QStringLiteral("127.%1.%2.")
                             .arg(10 + QRandomGenerator::global()->bounded(240))
                             .arg(QRandomGenerator::global()->bounded(250));
    const quint16 p1 = SimProcess::randomPort();
    const quint16 p2 = quint16(p1 + 1);
    Listener a(QStringLiteral("OP STATUS = 3\r\n")), b(QStringLiteral("OP STATUS = 1\r\n"));
    QVERIFY(a.listen(QHostAddress(base + "9"), p1));
    QVERIFY(b.listen(QHostAddress(base + "7"), p2));
    w.reset(new MainWindow);
    hookTree();
    w->settings().setTcpPort(p2);
    host->ports = [&] {
        return QMap<QString, int>{{base + "9", p1}, {base + "7", 0}, {base + "8", p1}};
    };
    QSignalSpy probeSpy(w->discovery()->ipFinder(), &IPfinder::sigFoundIP);
    QSignalSpy endSpy(w->discovery(), &ProjectorDiscovery::sigSearchFinished);
    w->discovery()->slotTreeSavedSearch();
    auto *box = w->findChild<CMsgBox *>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(endSpy.wait(30000));
    QStringList order;
    for (const QList<QVariant> &p : qAsConst(probeSpy))
        order << p.value(0).toString();
    QCOMPARE(order, (QStringList{base + "7", base + "8", base + "9"}));
    QCOMPARE(endSpy.first().value(0).toStringList(), (QStringList{base + "7", base + "9"}));
    QVERIFY(waitUntil([&] { return w->findChild<CMsgBox *>() == nullptr; }, 30000));
}

QTEST_MAIN(TestDiscoveryMainWindow)
#include "tst_discovery_mainwindow.moc"
