// The command link on its own, with the projector registry and the status
// check cycle wired as the program wires them, against the projector
// simulator on loopback: senders and their guard, power, shutter and input
// commands, and batch-end handling. No window: what the link asks of the
// program around it is recorded.
#include "SimProcess.h"
#include "../support/GuardPause.h"
#include "../support/NetHostStandIns.h"

#include "consolelog/ConsoleLog.h"
#include "catalogue/commandcatalogue.h"
#include "link/ProjectorLink.h"
#include "link/MyTcpSocket.h"
#include "link/ProjectorLinkHost.h"
#include "link/ReplyPacer.h"
#include "link/SendGuard.h"
#include "registry/ProjectorRegistry.h"
#include "status/ProjectorStatusLink.h"
#include "status/StatusCheckCycle.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
QList<QByteArray> matching(const QList<QByteArray> &lines, const QByteArray &prefix)
{
    QList<QByteArray> r;
    for (const QByteArray &l : lines)
        if (l.startsWith(prefix))
            r << l;
    return r;
}

// What the link asks of the program around it: its console lines and tasks
// (a console log of its own), its log files, and the answers a test gives.
class RecordingHost : public NetHostStandIn
{
public:
    ConsoleLog console;
    QStringList lines;
    QList<QPair<QString, QStringList>> logFiles;
    std::function<bool(const QString &, const QString &)> onConfirm;
    std::function<bool(const QString &)> onGroupSchedule;
    std::function<QStringList(const QString &)> onGroupIPs;
    QStringList notices; // "title|text" of every box shown

    RecordingHost() { settings.setTcpPort(7000); }

    bool displayLogMessage(const QString &line) override
    {
        lines << line;
        return console.displayLogMessage(line);
    }
    void saveLogFile(const QString &name, const QStringList &fileLines) override { logFiles.append({name, fileLines}); }
    QTime addTask(const QTime &start) override { return console.addTask(start); }
    bool taskOpen(const QTime &start) const override { return console.taskOpen(start); }
    bool confirm(const QString &title, const QString &text) override
    {
        return onConfirm ? onConfirm(title, text) : false;
    }
    bool groupHasEnabledSchedule(const QString &group) override
    {
        return onGroupSchedule ? onGroupSchedule(group) : false;
    }
    QStringList groupIPs(const QString &group) override { return onGroupIPs ? onGroupIPs(group) : QStringList(); }
    void notify(const QString &title, const QString &text) override { notices << title + QLatin1Char('|') + text; }
};

// Simulator arguments for projectors of a catalogued model.
QStringList cataloguedModel()
{
    return {QStringLiteral("--model"), QStringLiteral("QT-4K750"), QStringLiteral("--plugin-dir"),
            QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ")};
}
} // namespace

class TestProjectorLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void portRuleOnTheWire_data();
    void portRuleOnTheWire();
    void fastSeriesEndsWithNewestValue();
    void separateGuardsAndOtherAddresses();
    void statusTimeoutFollowUp();
    void powerList_data();
    void powerList();
    void setPowerSequenceWithStatusChecks();
    void scheduledGroupAsksBeforePower();
    void checkAllPrintsCollectedEnds();
    void batchesThatNeverRunEndTheirTasks();
    void errorRecordNamedAfterBatchProjector();
    void shutterAndInput();
    void uncataloguedProjectorGetsNothing();
    void groupInputNamesWhoHasNoSuchInput();
    void checkAllEndedByTimeout();
    void groupPower();
    void manyProjectorsAnsweringTogether();
    void replyBeforeTheProjectorCloses();
    void deletedProjectorsWaitingRepliesDropped();

private:
    // A simulator of `count` projectors on the link's port, the link handing
    // on one reply per slice of the event loop.
    bool startOneReplyPerSlice(SimProcess &sim, int count, const QStringList &args)
    {
        if (!sim.start(count, args))
            return false;
        host->settings.setTcpPort(sim.port);
        link->replyPacer()->sliceMs = 0;
        return true;
    }
    // The registry, the link and the cycle, wired as the program wires them.
    std::unique_ptr<ProjectorRegistry> registry;
    std::unique_ptr<RecordingHost> host;
    NetHostStandIn cycleHost; // the cycle's window: nothing listed, nothing shown
    ProjectorLink *link = nullptr;
    std::unique_ptr<ProjectorStatusLink> statusLink;
    StatusCheckCycle *cycle = nullptr;
    QStringList replies;
};

namespace {
// Whether the console shows a connection that failed ("(0/1)999Timeout! ..."):
// its error code right after the command count, not a "999" anywhere (a
// task's time stamp ends in .999 one time in a thousand).
bool failureShown(const QStringList &lines)
{
    static const QRegularExpression failed(QStringLiteral("\\(\\d+/\\d+\\)9\\d\\d"));
    return lines.join(QLatin1Char('\n')).contains(failed);
}
} // namespace

void TestProjectorLink::init()
{
    registry = std::make_unique<ProjectorRegistry>();
    registry->setPluginFolder(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"));
    registry->commandCatalogue()->readConsoleFile(QString(), registry.get());
    host = std::make_unique<RecordingHost>();
    link = new ProjectorLink(registry.get(), host.get(), &host->settings, host.get(), host.get(), registry.get());
    statusLink = std::make_unique<ProjectorStatusLink>(link, nullptr);
    cycle = new StatusCheckCycle(registry.get(), &cycleHost, statusLink.get(), &cycleHost.settings, &cycleHost,
                                 &cycleHost, registry.get());
    connect(link, &ProjectorLink::sigCmdResult, cycle, &StatusCheckCycle::slotCmdResult);
    connect(link, &ProjectorLink::sigStatusTimedOut, cycle, &StatusCheckCycle::slotStatusTimedOut);
    connect(cycle, &StatusCheckCycle::sigGetStatusCmd, link, &ProjectorLink::slotGetStatusCmd);
    connect(link, &ProjectorLink::sigNewCheckStatus, cycle, &StatusCheckCycle::sigNewCheckStatus);
    connect(link, &ProjectorLink::sigNewCheckStatusByIP, cycle, &StatusCheckCycle::sigNewCheckStatusByIP);
    replies.clear();
    connect(link, &ProjectorLink::sigCmdResult, this, [this](const QString &, const QString &r) { replies << r; });
}

void TestProjectorLink::cleanup()
{
    statusLink.reset();
    registry.reset(); // the link and the cycle with it
    host.reset();
}

void TestProjectorLink::portRuleOnTheWire_data()
{
    QTest::addColumn<int>("record");      // -1: no record; 0: the simulator's port
    QTest::addColumn<bool>("viaFallback");
    QTest::newRow("record in 23..7000") << 0 << false;
    QTest::newRow("record 7001") << 7001 << true;
    QTest::newRow("record 22") << 22 << true;
    QTest::newRow("no record") << -1 << true;
}

void TestProjectorLink::portRuleOnTheWire()
{
    QFETCH(int, record);
    QFETCH(bool, viaFallback);
    SimProcess sim;
    const quint16 port = quint16(6000 + QRandomGenerator::global()->bounded(900));
    QVERIFY(sim.start(1, {}, port));
    const QString ip = sim.addresses.first();
    if (record >= 0) {
        ProjectorNetMap listed;
        listed[ip].ip = ip;
        listed[ip].port = record == 0 ? port : record;
        registry->setListedPorts(listed);
    }
    host->settings.setTcpPort(viaFallback ? port : 1);
    QCOMPARE(link->getTcpPortByIP(ip), int(port));
    link->sendMyTcpCmd(ip, QStringLiteral("op status ?"), host->settings.tcpPort());
    QVERIFY(waitUntil([&] { return !replies.isEmpty(); }, 5000));
    QCOMPARE(sim.received(ip), QList<QByteArray>{"op status ?\r\n"});
    QCOMPARE(replies, QStringList{QStringLiteral("OP STATUS = 0\r\n")});
}

void TestProjectorLink::fastSeriesEndsWithNewestValue()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {}));
    const QString ip = sim.addresses.first();
    host->settings.setTcpPort(sim.port);
    for (int v = 1; v <= 10; ++v) {
        link->sendMyTcpCmd(ip, QStringLiteral("op brightness = %1").arg(v * 5), host->settings.tcpPort());
        QTest::qWait(30); // a fast series, within the guard time: the pace, not a wait for anything
    }
    QVERIFY(waitUntil([&] { return sim.received(ip).contains("op brightness = 50\r\n"); }, 5000));
    // The read goes out behind anything still held: after it, the newest
    // value was the last one set.
    replies.clear();
    link->sendMyTcpCmd(ip, QStringLiteral("op brightness ?"), host->settings.tcpPort());
    QVERIFY(waitUntil([&] { return !replies.isEmpty(); }, 5000));
    const QList<QByteArray> sets = matching(sim.received(ip), "op brightness =");
    QCOMPARE(sets.first(), QByteArray("op brightness = 5\r\n"));
    QCOMPARE(sets.last(), QByteArray("op brightness = 50\r\n"));
    QCOMPARE(replies, QStringList{QStringLiteral("OP BRIGHTNESS = 50\r\n")});
}

void TestProjectorLink::separateGuardsAndOtherAddresses()
{
    SimProcess sim;
    QVERIFY(sim.start(2, {}));
    const QString a = sim.addresses[0];
    const QString b = sim.addresses[1];
    host->settings.setTcpPort(sim.port);
    link->sendMyTcpCmd(a, QStringLiteral("op contrast = 3"), host->settings.tcpPort());
    link->sendMyTcpCmds(QTime::currentTime(), a, {QStringLiteral("op model ?")}, host->settings.tcpPort());
    link->sendMyTcpCmd(b, QStringLiteral("op contrast = 4"), host->settings.tcpPort());
    link->sendMyTcpCmd(QString(), QStringLiteral("op contrast = 9"), host->settings.tcpPort()); // changes nothing
    link->sendMyTcpCmd(a, QStringLiteral("op brightness ?"), host->settings.tcpPort());         // A after B: sent
    QVERIFY(waitUntil([&] { return replies.size() == 4; }, 5000));
    const QList<QByteArray> rxA = sim.received(a);
    QCOMPARE(rxA.size(), 3);
    QVERIFY(rxA.contains("op contrast = 3\r\n"));
    QVERIFY(rxA.contains("op model ?\r\n"));
    QVERIFY(rxA.contains("op brightness ?\r\n"));
    QCOMPARE(sim.received(b), QList<QByteArray>{"op contrast = 4\r\n"});
}

void TestProjectorLink::statusTimeoutFollowUp()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {QStringLiteral("--silent")}));
    const QString ip = sim.addresses.first();
    host->settings.setTcpPort(sim.port);
    cycle->setClickedIP(ip);
    QSignalSpy silent(cycle, &StatusCheckCycle::sigClickedSilent);
    QSignalSpy status(registry.get(), &ProjectorRegistry::stateChanged);
    cycle->askStatus(ip, StatusCheckCycle::CheckState::Single);
    QVERIFY(waitUntil([&] { return cycle->checkState(ip) == StatusCheckCycle::CheckState::Ended; }, 10000));
    QCOMPARE(sim.received(ip), (QList<QByteArray>{"op status ?\r\n", "op status ?\r\n", "op status?\r\n", "op status?\r\n"}));
    QCOMPARE(status.size(), 1);
    QCOMPARE(status[0], (QVariantList{ip, QStringLiteral("-1")}));
    QCOMPARE(silent.size(), 1);
    const QString timeoutLine = QStringLiteral("(0/1)999Timeout! TargetIP:%1 Cmd:\"op status ?\"").arg(ip);
    QVERIFY(host->lines.contains(timeoutLine));
}

void TestProjectorLink::powerList_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("firstState");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("turning");
    QTest::newRow("on") << true << 0 << QByteArray("op power.on\r\n") << "Turning On:";
    QTest::newRow("off") << false << 2 << QByteArray("op power.off\r\n") << "Turning Off:";
}

void TestProjectorLink::powerList()
{
    QFETCH(bool, on);
    QFETCH(int, firstState);
    QFETCH(QByteArray, command);
    QFETCH(QString, turning);
    // A answers normally, B is in error, C does not exist.
    SimProcess sim;
    bool started = false;
    QString base;
    for (int i = 0; i < 5 && !started; ++i) {
        base = SimProcess::randomBase();
        started = sim.startProjectors({base + QStringLiteral("2:7000,state=%1").arg(firstState),
                                       base + QStringLiteral("3:7000,state=4")}, {});
    }
    QVERIFY(started);
    const QString a = base + QStringLiteral("2"), b = base + QStringLiteral("3"), c = base + QStringLiteral("4");
    host->settings.setTcpPort(7000);
    // The states are asked only while a projector is connected.
    registry->setConnected({a});
    link->powerSchedule.onAll = {100, 200};
    link->powerSchedule.offAll = {100, 200, 300};
    QSignalSpy checks(cycle, &StatusCheckCycle::sigNewCheckStatus);
    if (on)
        link->powerOnProjectors({a, b, c});
    else
        link->powerOffProjectors({a, b, c});
    QStringList expected{turning + a, QStringLiteral("Error:") + b, QStringLiteral("No Answer@") + c, turning + c};
    const auto shown = [this] {
        QStringList out;
        for (const QString &l : qAsConst(host->lines))
            if (l.startsWith(QLatin1String("Turning")) || l.startsWith(QLatin1String("Error:"))
                || l.startsWith(QLatin1String("No Answer@")))
                out << l;
        return out;
    };
    QTRY_COMPARE_WITH_TIMEOUT(shown(), expected, 15000);
    QVERIFY(waitUntil([&] { return sim.received(a).size() == 2; }, 5000));
    QCOMPARE(sim.received(a), (QList<QByteArray>{"op status ?\r\n", command}));
    QCOMPARE(sim.received(b), QList<QByteArray>{"op status ?\r\n"});
    QVERIFY(waitUntil([&] { return checks.size() == (on ? 2 : 3); }, 10000));
    QCOMPARE(checks.first().value(0).toBool(), true);
}

void TestProjectorLink::setPowerSequenceWithStatusChecks()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {QStringLiteral("--warm-up"), QStringLiteral("400"), QStringLiteral("--cool-down"), QStringLiteral("400")}));
    const QString ip = sim.addresses.first();
    host->settings.setTcpPort(sim.port);
    registry->addConnected(ip);
    link->powerSchedule.onByIP = {350, 1200};
    link->powerSchedule.offByIP = {350, 1200};
    // The single status check runs for every power command, forced.
    QList<bool> forced;
    connect(link, &ProjectorLink::sigNewCheckStatusByIP, this,
            [&forced](bool force, const QString &) { forced << force; });

    link->slotSetPower(ip, true);
    QVERIFY(waitUntil([&] { return replies.contains(QStringLiteral("OP STATUS = 2\r\n")); }, 6000));
    QCOMPARE(sim.received(ip).first(), QByteArray("op power.on\r\n"));
    QCOMPARE(matching(sim.received(ip), "op status ?").size(), 2);
    // A check at each time of the schedule, each forced.
    QVERIFY(waitUntil([&] { return forced.size() == 2; }, 10000));
    QVERIFY(!forced.contains(false));

    replies.clear();
    link->slotSetPower(ip, false);
    QVERIFY(waitUntil([&] { return replies.contains(QStringLiteral("OP STATUS = 0\r\n")); }, 6000));
    QVERIFY(sim.received(ip).contains("op power.off\r\n"));
    QCOMPARE(sim.states(ip), (QList<int>{1, 2, 3, 0}));
}

void TestProjectorLink::scheduledGroupAsksBeforePower()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {}));
    const QString ip = sim.addresses.first();
    host->settings.setTcpPort(sim.port);
    registry->select(QString(), QStringLiteral("Hall"));
    QStringList groupsAsked;
    host->onGroupSchedule = [&groupsAsked](const QString &g) { groupsAsked << g; return true; };
    QStringList questions;
    bool answer = false;
    host->onConfirm = [&](const QString &title, const QString &text) {
        questions << title + QLatin1Char('|') + text;
        return answer;
    };
    link->slotSetPower(ip, true);
    // A line sent through the same sender afterwards is the first to arrive.
    link->sendMyTcpCmd(ip, QStringLiteral("op brightness ?"), host->settings.tcpPort());
    QVERIFY(waitUntil([&] { return !sim.received(ip).isEmpty(); }, 15000));
    QCOMPARE(sim.received(ip), QList<QByteArray>{"op brightness ?\r\n"});
    QCOMPARE(groupsAsked, QStringList{QStringLiteral("Hall")});
    QCOMPARE(questions.size(), 1);
    QVERIFY(questions[0].startsWith(QLatin1String("Power On|Scheduling is on.\r\nAre you sure you want to turn on this projector ?\n")));
    answer = true;
    link->slotSetPower(ip, false);
    QVERIFY(waitUntil([&] { return sim.received(ip).contains("op power.off\r\n"); }, 15000));
}

void TestProjectorLink::checkAllPrintsCollectedEnds()
{
    SimProcess sim;
    QVERIFY(sim.start(2, cataloguedModel()));
    host->settings.setTcpPort(sim.port);
    registry->setConnected(sim.addresses);
    for (const QString &ip : sim.addresses)
        registry->assumeModel(ip, QStringLiteral("QT-4K750"));
    // Every projector's batch gets a task of its own.
    QList<QTime> tasksWhenStarted;
    bool started = false;
    link->sendMyTcpCmdsByNameAllIP(QTime::currentTime(),
                                {QStringLiteral("Model Name"), QStringLiteral("Projector Status"), QStringLiteral("No Such Function")},
                                [&] {
                                    started = true;
                                    tasksWhenStarted = host->console.listTasks();
                                });
    QVERIFY(link->checkAllRunning());
    QVERIFY(waitUntil([&] { return started; }, 3000));
    QCOMPARE(tasksWhenStarted.size(), 2);
    QVERIFY(tasksWhenStarted[0] != tasksWhenStarted[1]);
    QVERIFY(waitUntil([&] { return !link->checkAllRunning(); }, 5000));
    for (const QString &ip : sim.addresses)
        QCOMPARE(sim.received(ip), (QList<QByteArray>{"op model ?\r\n", "op status ?\r\n"}));
    QStringList summary;
    for (const QString &l : qAsConst(host->lines))
        if (l.startsWith(QLatin1String("<<<<<< ")))
            summary << l;
    QCOMPARE(summary.size(), 2);
    QVERIFY(summary[0].contains(QLatin1String(">\r\nOP MODEL = QT-4K750\r\nOP STATUS = 0\r\n")));
    QVERIFY(waitUntil([&] { return host->console.listTasks().isEmpty(); }, 3000));
}

void TestProjectorLink::batchesThatNeverRunEndTheirTasks()
{
    // Batches to one projector in quick succession: the same batch again is
    // dropped by the guard, a held one replaced by a newer one of the same
    // setting. Each batch's console task ends all the same.
    SimProcess sim;
    QVERIFY(sim.start(1, {}));
    const QString ip = sim.addresses.first();
    host->settings.setTcpPort(sim.port);
    registry->setConnected(sim.addresses);
    qint64 clock = 1000;
    link->findChild<SendGuard *>(QStringLiteral("batchGuard"))->setClock([&clock] { return clock; });
    ConsoleLog *console = &host->console;
    const auto task = [console] {
        return QTime::fromString(console->beginTask(QStringLiteral("--- Batch ---")).section(QLatin1Char('@'), 1),
                                 QStringLiteral("hh:mm:ss.zzz"));
    };
    link->sendMyTcpCmds(task(), ip, {QStringLiteral("op brightness = 5")}, host->settings.tcpPort()); // sent
    link->sendMyTcpCmds(task(), ip, {QStringLiteral("op brightness = 5")}, host->settings.tcpPort()); // the same: dropped
    QCOMPARE(console->listTasks().size(), 1);
    clock += 10;
    link->sendMyTcpCmds(task(), ip, {QStringLiteral("op brightness = 6")}, host->settings.tcpPort()); // held
    clock += 10;
    link->sendMyTcpCmds(task(), ip, {QStringLiteral("op brightness = 7")}, host->settings.tcpPort()); // replaces it
    QCOMPARE(console->listTasks().size(), 2);
    QVERIFY(waitUntil([&] { return console->listTasks().isEmpty(); }, 15000));
    QVERIFY(waitUntil([&] { return sim.received(ip).contains("op brightness = 7\r\n"); }, 15000));
    QCOMPARE(matching(sim.received(ip), "op brightness"),
             (QList<QByteArray>{"op brightness = 5\r\n", "op brightness = 7\r\n"}));
}

void TestProjectorLink::errorRecordNamedAfterBatchProjector()
{
    SimProcess sim;
    QVERIFY(sim.start(2, {}));
    const QString ip = sim.addresses[1];
    host->settings.setTcpPort(sim.port);
    cycle->setClickedIP(sim.addresses[0]); // another projector is the selected one
    link->sendMyTcpCmds(QTime::currentTime(), ip, {QStringLiteral("op prerr.1 ?"), QStringLiteral("op prerr.2 ?")}, host->settings.tcpPort());
    QVERIFY(waitUntil([&] { return !host->logFiles.isEmpty(); }, 5000));
    QCOMPARE(host->logFiles.size(), 1);
    QCOMPARE(host->logFiles[0].first, ip + QStringLiteral("_PRERRLOG.txt"));
    QCOMPARE((host->logFiles[0].second.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1(),
             QByteArray("\t     No: Code PwrOn RunTime TotalTime L1(HrPwrVol) L2(HrPwrVol) T(TiTc) FANs \r\n")
                 + ip.toLatin1()
                 + ">\r\nOP PRERR.1 = 1: E021 1 120 1234 100/200/12 0/0/0 45/38 1200\r\n"
                   "OP PRERR.2 = 2: E000 0 0 0 0/0/0 0/0/0 0/0 0\r\n");
}

void TestProjectorLink::shutterAndInput()
{
    SimProcess sim;
    QVERIFY(sim.start(1, cataloguedModel()));
    const QString ip = sim.addresses.first();
    host->settings.setTcpPort(sim.port);
    registry->assumeModel(ip, QStringLiteral("QT-4K750"));
    link->sendShutterToIPs({ip, ip}, 1); // the same address twice: sent once
    // The catalogue's labels: HDMI 1, HDMI 2, DisplayPort, ... A later
    // command of the address goes out after a second copy would have.
    link->sendInputSelect(ip, QStringLiteral("DisplayPort 1"));
    QVERIFY(waitUntil([&] { return sim.received(ip).contains("op input.select = 2\r\n"); }, 15000));
    QCOMPARE(sim.received(ip), (QList<QByteArray>{"op shutter = 1\r\n", "op input.select = 2\r\n"}));
    link->sendInputSelect(ip, QStringLiteral("SDI")); // no such label: nothing sent
    link->sendInputSelect(ip, QStringLiteral("HDMI 1"));
    QVERIFY(waitUntil([&] { return sim.received(ip).size() >= 3; }, 15000));
    QCOMPARE(sim.received(ip),
             (QList<QByteArray>{"op shutter = 1\r\n", "op input.select = 2\r\n", "op input.select = 0\r\n"}));
}

void TestProjectorLink::uncataloguedProjectorGetsNothing()
{
    // A projector whose model has no catalogue: the link has no key to send.
    SimProcess sim;
    QVERIFY(sim.start(1, {}));
    const QString ip = sim.addresses.first();
    host->settings.setTcpPort(sim.port);
    registry->setConnected(sim.addresses);
    registry->assumeModel(ip, QStringLiteral("SIM-K1"));
    link->sendShutter(ip, 1);
    link->sendInputSelect(ip, QStringLiteral("HDMI 1"));
    link->sendMyTcpCmdsByNameAllIP(QTime::currentTime(), {QStringLiteral("Model Name"), QStringLiteral("Projector Status")});
    // Its check-all task was registered, but no batch was made for it.
    QTRY_COMPARE_WITH_TIMEOUT(host->console.listTasks().size(), 1, 15000);
    // A line sent through the same sender afterwards is the first to arrive.
    link->sendMyTcpCmd(ip, QStringLiteral("op brightness ?"), sim.port);
    QVERIFY(waitUntil([&] { return !sim.received(ip).isEmpty(); }, 15000));
    QCOMPARE(sim.received(ip), QList<QByteArray>{"op brightness ?\r\n"});
}

// The group's input goes to every projector that has it; those that have
// not are named once, in one box.
void TestProjectorLink::groupInputNamesWhoHasNoSuchInput()
{
    SimProcess sim;
    QVERIFY(sim.start(3, cataloguedModel()));
    host->settings.setTcpPort(sim.port);
    const QStringList ips = sim.addresses;
    registry->setConnected(ips);
    registry->assumeModel(ips[0], QStringLiteral("QT-4K750"));
    registry->assumeModel(ips[1], QStringLiteral("SIM-K1")); // no catalogue: no input command
    registry->assumeModel(ips[2], QStringLiteral("QT-4K750"));
    registry->select(QString(), QStringLiteral("Wall"));
    host->onGroupIPs = [ips](const QString &) { return ips; };

    // The catalogue's own label, as a one-model group's list offers it.
    link->setInputOfSelectedIPs(QStringLiteral("DisplayPort"));
    for (const QString &ip : {ips[0], ips[2]})
        QVERIFY2(waitUntil([&] { return sim.received(ip).contains("op input.select = 2\r\n"); }, 15000),
                 qPrintable(ip));
    QVERIFY(waitUntil([&] { return !host->notices.isEmpty(); }, 5000));
    QCOMPARE(host->notices, QStringList{QStringLiteral("Input|Group : Wall\n\nThese projectors have no input "
                                                       "\"DisplayPort\" and were not switched:\n")
                                        + ips[1]});
    QVERIFY(sim.received(ips[1]).isEmpty());

    // A group whose projectors all have it: nothing to say.
    host->notices.clear();
    host->onGroupIPs = [ips](const QString &) { return QStringList{ips[0], ips[2]}; };
    link->setInputOfSelectedIPs(QStringLiteral("HDMI 2"));
    for (const QString &ip : {ips[0], ips[2]})
        QVERIFY(waitUntil([&] { return sim.received(ip).contains("op input.select = 1\r\n"); }, 15000));
    QVERIFY(host->notices.isEmpty());
}

void TestProjectorLink::checkAllEndedByTimeout()
{
    registry->setConnected({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.4")});
    // A check-all request of nothing: its batches are empty, so none goes out.
    link->sendMyTcpCmdsByNameAllIP(QTime::currentTime(), {});
    QVERIFY(link->checkAllRunning());
    link->slotMySocketEnding(2, 2, 0, QStringLiteral("127.0.0.2>\r\nOP A = 1\r\nOP B = 2\r\n"));
    QVERIFY(host->lines.isEmpty()); // fewer ends than projectors: nothing yet
    const QString timeout = QStringLiteral("999Timeout! TargetIP:127.0.0.3 Cmd:\"op b ?\"");
    link->slotMySocketEnding(1, 2, 999, timeout);
    QCOMPARE(host->lines, (QStringList{QString(), QStringLiteral("127.0.0.2>\r\nOP A = 1\r\nOP B = 2\r\n"),
                                       QStringLiteral("(1/2)") + timeout}));
    QVERIFY(!link->checkAllRunning());
    link->slotMySocketEnding(2, 2, 0, QStringLiteral("127.0.0.4>\r\nOP A = 1\r\nOP B = 2\r\n"));
    QCOMPARE(host->lines.size(), 3); // the request is over
}

void TestProjectorLink::groupPower()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {}));
    const QString ip = sim.addresses.first();
    host->settings.setTcpPort(sim.port);
    link->powerSchedule.onAll = {50};
    link->powerSchedule.offAll = {50};
    QStringList questions;
    bool answer = true;
    host->onConfirm = [&](const QString &title, const QString &text) {
        questions << title + QLatin1Char('|') + text;
        return answer;
    };
    registry->setConnected({ip});
    registry->select(QString(), QStringLiteral("Wall")); // the group is the selection
    QStringList askedGroups;
    host->onGroupIPs = [&askedGroups, ip](const QString &g) { askedGroups << g; return QStringList{ip}; };

    link->powerOnCurrentGroup();
    QCOMPARE(questions.value(0), QStringLiteral("Power On|Group : Wall\n\nDo you want to switch on all projectors of "
                                                "this group ?\nPlease wait for status update if you click [Ok]."));
    QVERIFY(host->lines.first().startsWith(QLatin1String("--- Group Power On ---")));
    QCOMPARE(askedGroups, QStringList{QStringLiteral("Wall")});
    QVERIFY(waitUntil([&] { return sim.received(ip).size() == 2; }, 15000));
    QCOMPARE(sim.received(ip), (QList<QByteArray>{"op status ?\r\n", "op power.on\r\n"}));

    answer = false;
    passSendGuard();
    link->powerOffGroup(QStringLiteral("Hall"));
    QVERIFY(questions.value(1).startsWith(QLatin1String("Power Off|Group : Hall\n\n")));
    QCOMPARE(askedGroups, QStringList{QStringLiteral("Wall")}); // cancelled before the group was read
    answer = true;
    link->powerOffGroup(QStringLiteral("Hall"));
    QCOMPARE(askedGroups, (QStringList{QStringLiteral("Wall"), QStringLiteral("Hall")}));
    QVERIFY(waitUntil([&] { return sim.received(ip).contains("op power.off\r\n"); }, 15000));
}

// A wall's replies arriving together are handled a few at a time: each
// projector's commands go out in the order of its batch, a command sent while
// a reply is handled goes out after the command that reply answered, and each
// projector's replies are handled in the order they came.
void TestProjectorLink::manyProjectorsAnsweringTogether()
{
    constexpr int kCount = 24;
    SimProcess sim;
    // Every projector answers late by the same time: their replies meet.
    QVERIFY(sim.start(kCount, {QStringLiteral("--delay"), QStringLiteral("150")}));
    host->settings.setTcpPort(sim.port);
    const QStringList batch{QStringLiteral("op brightness ?"), QStringLiteral("op contrast ?"),
                            QStringLiteral("op model ?"), QStringLiteral("op status ?")};
    const QByteArray followUp("op brightness = 9\r\n");
    QHash<QString, QStringList> handled;
    int total = 0;
    connect(link, &ProjectorLink::sigCmdResult, this, [&](const QString &ip, const QString &reply) {
        const QString key = MyTcpSocket::replyKey(reply);
        handled[ip] << key;
        ++total;
        if (key == QLatin1String("CONTRAST"))
            link->sendMyTcpCmd(ip, QStringLiteral("op brightness = 9"), host->settings.tcpPort());
    });
    for (const QString &ip : sim.addresses)
        link->sendMyTcpCmds(QTime::currentTime(), ip, batch, host->settings.tcpPort());
    QVERIFY(waitUntil([&] { return total == kCount * (batch.size() + 1); }, 60000));

    QList<QByteArray> lines;
    for (const QString &c : batch)
        lines << (c + QStringLiteral("\r\n")).toLatin1();
    for (const QString &ip : sim.addresses) {
        QList<QByteArray> rx = sim.received(ip);
        const int at = rx.indexOf(followUp);
        QVERIFY2(at > rx.indexOf(lines.at(1)), qPrintable(ip));
        rx.removeAt(at);
        QCOMPARE(rx, lines);
        QStringList keys = handled.value(ip);
        const int followUpReply = keys.lastIndexOf(QStringLiteral("BRIGHTNESS"));
        QVERIFY2(followUpReply > keys.indexOf(QStringLiteral("CONTRAST")), qPrintable(ip));
        keys.removeAt(followUpReply);
        QCOMPARE(keys, (QStringList{QStringLiteral("BRIGHTNESS"), QStringLiteral("CONTRAST"), QStringLiteral("MODEL"),
                                    QStringLiteral("STATUS")}));
    }
    QVERIFY2(!failureShown(host->lines), qPrintable(host->lines.join(QLatin1Char('\n'))));
}

// A projector that closes right after its answer has answered: the reply is
// handled, not taken for a time-out.
void TestProjectorLink::replyBeforeTheProjectorCloses()
{
    constexpr int kCount = 12;
    SimProcess sim;
    // One reply per slice: most closes come in before their replies' turn.
    QVERIFY(startOneReplyPerSlice(sim, kCount, {QStringLiteral("--close-after"), QStringLiteral("1")}));
    QSignalSpy timedOut(link, &ProjectorLink::sigStatusTimedOut);
    QStringList from;
    connect(link, &ProjectorLink::sigCmdResult, this, [&](const QString &ip, const QString &) { from << ip; });
    for (const QString &ip : sim.addresses)
        link->sendMyTcpCmds(QTime::currentTime(), ip, {QStringLiteral("op status ?")}, host->settings.tcpPort());
    QVERIFY(waitUntil([&] { return from.size() == kCount; }, 10000));
    from.sort();
    QStringList expected = sim.addresses;
    expected.sort();
    QCOMPARE(from, expected);
    QCOMPARE(timedOut.size(), 0);
    QVERIFY2(!failureShown(host->lines), qPrintable(host->lines.join(QLatin1Char('\n'))));
}

// A projector deleted from the list while its answers wait to be handled:
// they are not handled, nothing more goes to it, and its batch ends.
void TestProjectorLink::deletedProjectorsWaitingRepliesDropped()
{
    constexpr int kCount = 8;
    SimProcess sim;
    // One reply per slice: the others wait while one is handled.
    QVERIFY(startOneReplyPerSlice(sim, kCount, {QStringLiteral("--delay"), QStringLiteral("100")}));
    const QStringList batch{QStringLiteral("op model ?"), QStringLiteral("op status ?")};
    QString deleted;
    int handledBefore = -1; // the deleted projector's replies handled before
    QHash<QString, int> handled;
    connect(link, &ProjectorLink::sigCmdResult, this, [&](const QString &ip, const QString &) {
        ++handled[ip];
        if (!deleted.isEmpty())
            return;
        for (const QString &other : sim.addresses) {
            if (other != ip && link->replyPacer()->waiting(other) > 0) {
                deleted = other;
                handledBefore = handled.value(other);
                registry->forget(other);
                return;
            }
        }
    });
    for (const QString &ip : sim.addresses)
        link->sendMyTcpCmds(QTime::currentTime(), ip, batch, host->settings.tcpPort());
    const auto ended = [&] {
        int n = 0;
        for (const QString &l : qAsConst(host->lines))
            n += l.startsWith(QLatin1String("--- <END> ---")) ? 1 : 0;
        return n;
    };
    // Every batch ends, the deleted projector's too (not by a time-out).
    QVERIFY(waitUntil([&] { return ended() == kCount; }, 20000));
    QVERIFY(!deleted.isEmpty());
    QCOMPARE(handled.value(deleted), handledBefore);
    for (const QString &ip : sim.addresses)
        if (ip != deleted)
            QCOMPARE(handled.value(ip), batch.size());
    // The command whose answer was dropped was its last.
    QList<QByteArray> sent;
    for (int i = 0; i <= handledBefore; ++i)
        sent << (batch.at(i) + QStringLiteral("\r\n")).toLatin1();
    QCOMPARE(sim.received(deleted), sent);
    QCOMPARE(link->replyPacer()->waiting(deleted), 0);
    QVERIFY2(!failureShown(host->lines), qPrintable(host->lines.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestProjectorLink)
#include "tst_projectorlink.moc"
