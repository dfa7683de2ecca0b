// The main window's command senders, power, shutter and input commands and
// batch-end handling, against the projector simulator on loopback.
#include "SimProcess.h"
#include "../support/ShippedCatalogues.h"

#include "common/globals.h"
#include "consolelog/ConsoleLog.h"
#include "link/SendGuard.h"
#include "link/ProjectorLink.h"
#include "mainwindow/MainWindowNetHost.h"
#include "mainwindow/mainwindow.h"
#include "status/StatusCheckCycle.h"
#include "../support/WindowParts.h"
#include "link/SendGuard.h"
#include "widgets/CMsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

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

// The window's own answers to the link and the check cycle, with the
// questions a test watches or answers itself.
class WatchedHost : public MainWindowNetHost
{
public:
    using MainWindowNetHost::MainWindowNetHost;

    std::function<bool(const QString &, const QString &)> onConfirm;
    std::function<bool(const QString &)> onGroupSchedule;
    std::function<QStringList()> onCurrentGroupIPs;
    std::function<QStringList(const QString &)> onGroupIPs;
    std::function<QString()> onCurrentTreeItemText;
    std::function<void(bool)> onSignalControls;
    std::function<void(const QString &)> onRefreshTaskPanel;

    bool confirm(const QString &title, const QString &text) override
    {
        return onConfirm ? onConfirm(title, text) : MainWindowNetHost::confirm(title, text);
    }
    bool groupHasEnabledSchedule(const QString &group) override
    {
        return onGroupSchedule ? onGroupSchedule(group) : MainWindowNetHost::groupHasEnabledSchedule(group);
    }
    QStringList currentGroupIPs() override
    {
        return onCurrentGroupIPs ? onCurrentGroupIPs() : MainWindowNetHost::currentGroupIPs();
    }
    QStringList groupIPs(const QString &group) override
    {
        return onGroupIPs ? onGroupIPs(group) : MainWindowNetHost::groupIPs(group);
    }
    QString currentTreeItemText() override
    {
        return onCurrentTreeItemText ? onCurrentTreeItemText() : MainWindowNetHost::currentTreeItemText();
    }
    void setSignalControlsEnabled(bool on) override
    {
        if (onSignalControls)
            onSignalControls(on);
        else
            MainWindowNetHost::setSignalControlsEnabled(on);
    }
    void refreshTaskPanel(const QString &ip) override
    {
        if (onRefreshTaskPanel)
            onRefreshTaskPanel(ip);
        else
            MainWindowNetHost::refreshTaskPanel(ip);
    }
};

// Simulator arguments for projectors of a catalogued model.
QStringList cataloguedModel()
{
    return {QStringLiteral("--model"), QStringLiteral("QT-4K750"), QStringLiteral("--plugin-dir"),
            QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ")};
}
} // namespace

class TestLinkMainWindow : public QObject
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
    void checkAllEndedByTimeout();
    void groupPower();
    void confirmAsksInMessageBox_data();
    void confirmAsksInMessageBox();

private:
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<WatchedHost> host;
    ProjectorLink *link = nullptr;
    StatusCheckCycle *cycle = nullptr;
    QStringList replies;
};

void TestLinkMainWindow::init()
{
    mDir.reset(new QTemporaryDir);
    QVERIFY(mDir->isValid());
    dataDir = mDir->path();
    logDir = mDir->path() + QStringLiteral("/Log");
    appDir = mDir->path();
    // The settings and the last project's name of this test alone: tests
    // running side by side must not share (or write to "/").
    configDir = mDir->path() + QStringLiteral("/config");
    QDir().mkpath(configDir);
    QVERIFY(copyShippedCatalogues(appDir + QStringLiteral("/pluginPJ")));
    QDir().mkpath(logDir);
    w.reset(new MainWindow);
    // The blocking status query asks only while a projector is connected.
    partNamed<QPushButton>(w.get(), QStringLiteral("pushButton_SendCmd"))->setEnabled(true);
    replies.clear();
    link = w->commandLink();
    cycle = w->statusCheck();
    host = std::make_unique<WatchedHost>(w.get());
    link->setHost(host.get());
    cycle->setHost(host.get());
    connect(link, &ProjectorLink::sigCmdResult, this, [this](const QString &, const QString &r) { replies << r; });
}

void TestLinkMainWindow::cleanup()
{
    w.reset();
    host.reset();
    mDir.reset();
}

void TestLinkMainWindow::portRuleOnTheWire_data()
{
    QTest::addColumn<int>("record");      // -1: no record; 0: the simulator's port
    QTest::addColumn<bool>("viaFallback");
    QTest::newRow("record in 23..7000") << 0 << false;
    QTest::newRow("record 7001") << 7001 << true;
    QTest::newRow("record 22") << 22 << true;
    QTest::newRow("no record") << -1 << true;
}

void TestLinkMainWindow::portRuleOnTheWire()
{
    QFETCH(int, record);
    QFETCH(bool, viaFallback);
    SimProcess sim;
    const quint16 port = quint16(6000 + QRandomGenerator::global()->bounded(900));
    QVERIFY(sim.start(1, {}, port));
    const QString ip = sim.addresses.first();
    if (record >= 0)
        link->mapPJNet[ip].port = record == 0 ? port : record;
    w->settings().setTcpPort(viaFallback ? port : 1);
    QCOMPARE(link->getTcpPortByIP(ip), int(port));
    link->sendMyTcpCmd(ip, QStringLiteral("op status ?"), w->settings().tcpPort());
    QVERIFY(waitUntil([&] { return !replies.isEmpty(); }, 5000));
    QCOMPARE(sim.received(ip), QList<QByteArray>{"op status ?\r\n"});
    QCOMPARE(replies, QStringList{QStringLiteral("OP STATUS = 0\r\n")});
}

void TestLinkMainWindow::fastSeriesEndsWithNewestValue()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {}));
    const QString ip = sim.addresses.first();
    w->settings().setTcpPort(sim.port);
    for (int v = 1; v <= 10; ++v) {
        link->sendMyTcpCmd(ip, QStringLiteral("op brightness = %1").arg(v * 5), w->settings().tcpPort());
        QTest::qWait(30);
    }
    QVERIFY(waitUntil([&] { return sim.received(ip).contains("op brightness = 50\r\n"); }, 5000));
    // The read goes out behind anything still held: after it, the newest
    // value was the last one set.
    replies.clear();
    link->sendMyTcpCmd(ip, QStringLiteral("op brightness ?"), w->settings().tcpPort());
    QVERIFY(waitUntil([&] { return !replies.isEmpty(); }, 5000));
    const QList<QByteArray> sets = matching(sim.received(ip), "op brightness =");
    QCOMPARE(sets.first(), QByteArray("op brightness = 5\r\n"));
    QCOMPARE(sets.last(), QByteArray("op brightness = 50\r\n"));
    QCOMPARE(replies, QStringList{QStringLiteral("OP BRIGHTNESS = 50\r\n")});
}

void TestLinkMainWindow::separateGuardsAndOtherAddresses()
{
    SimProcess sim;
    QVERIFY(sim.start(2, {}));
    const QString a = sim.addresses[0];
    const QString b = sim.addresses[1];
    w->settings().setTcpPort(sim.port);
    link->sendMyTcpCmd(a, QStringLiteral("op contrast = 3"), w->settings().tcpPort());
    link->sendMyTcpCmds(QTime::currentTime(), a, {QStringLiteral("op model ?")}, w->settings().tcpPort());
    link->sendMyTcpCmd(b, QStringLiteral("op contrast = 4"), w->settings().tcpPort());
    link->sendMyTcpCmd(QString(), QStringLiteral("op contrast = 9"), w->settings().tcpPort()); // changes nothing
    link->sendMyTcpCmd(a, QStringLiteral("op brightness ?"), w->settings().tcpPort());         // A after B: sent
    QVERIFY(waitUntil([&] { return replies.size() == 4; }, 5000));
    const QList<QByteArray> rxA = sim.received(a);
    QCOMPARE(rxA.size(), 3);
    QVERIFY(rxA.contains("op contrast = 3\r\n"));
    QVERIFY(rxA.contains("op model ?\r\n"));
    QVERIFY(rxA.contains("op brightness ?\r\n"));
    QCOMPARE(sim.received(b), QList<QByteArray>{"op contrast = 4\r\n"});
}

void TestLinkMainWindow::statusTimeoutFollowUp()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {QStringLiteral("--silent")}));
    const QString ip = sim.addresses.first();
    w->settings().setTcpPort(sim.port);
    cycle->clickedIP = ip;
    QList<bool> enabled;
    host->onSignalControls = [&enabled](bool on) { enabled << on; };
    QSignalSpy status(cycle, &StatusCheckCycle::sigGotReturnStatusValue);
    cycle->mCheckStatusState[ip] = 1;
    emit cycle->sigGetStatusCmd(ip);
    QVERIFY(waitUntil([&] { return cycle->mCheckStatusState.value(ip) == 5; }, 10000));
    QCOMPARE(sim.received(ip), (QList<QByteArray>{"op status ?\r\n", "op status ?\r\n", "op status?\r\n", "op status?\r\n"}));
    QCOMPARE(status.size(), 1);
    QCOMPARE(status[0], (QVariantList{ip, QStringLiteral("-1")}));
    QCOMPARE(enabled, QList<bool>{false});
    const QString timeoutLine = QStringLiteral("(0/1)999Timeout! TargetIP:%1 Cmd:\"op status ?\"").arg(ip);
    QVERIFY(w->consoleLines.contains(timeoutLine));
}

void TestLinkMainWindow::powerList_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("firstState");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("turning");
    QTest::newRow("on") << true << 0 << QByteArray("op power.on\r\n") << "Turning On:";
    QTest::newRow("off") << false << 2 << QByteArray("op power.off\r\n") << "Turning Off:";
}

void TestLinkMainWindow::powerList()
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
    w->settings().setTcpPort(7000);
    link->powerSchedule.onAll = {100, 200};
    link->powerSchedule.offAll = {100, 200, 300};
    QSignalSpy checks(cycle, &StatusCheckCycle::sigNewCheckStatus);
    if (on)
        link->powerOnProjectors({a, b, c});
    else
        link->powerOffProjectors({a, b, c});
    QStringList expected{turning + a, QStringLiteral("Error:") + b, QStringLiteral("No Answer@") + c, turning + c};
    QStringList shown;
    for (const QString &l : qAsConst(w->consoleLines))
        if (l.startsWith(QLatin1String("Turning")) || l.startsWith(QLatin1String("Error:")) || l.startsWith(QLatin1String("No Answer@")))
            shown << l;
    QCOMPARE(shown, expected);
    QVERIFY(waitUntil([&] { return sim.received(a).size() == 2; }, 5000));
    QCOMPARE(sim.received(a), (QList<QByteArray>{"op status ?\r\n", command}));
    QCOMPARE(sim.received(b), QList<QByteArray>{"op status ?\r\n"});
    QVERIFY(waitUntil([&] { return checks.size() == (on ? 2 : 3); }, 10000));
    QCOMPARE(checks.first().value(0).toBool(), true);
}

void TestLinkMainWindow::setPowerSequenceWithStatusChecks()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {QStringLiteral("--warm-up"), QStringLiteral("400"), QStringLiteral("--cool-down"), QStringLiteral("400")}));
    const QString ip = sim.addresses.first();
    w->settings().setTcpPort(sim.port);
    w->slConnectedIP << ip;
    link->powerSchedule.onByIP = {350, 1200};
    link->powerSchedule.offByIP = {350, 1200};
    link->powerSchedule.onRefreshAfterMs = 100;
    link->powerSchedule.offRefreshAfterMs = 100;
    // The single status check runs for every power command, forced.
    QList<bool> forced;
    connect(cycle, &StatusCheckCycle::sigNewCheckStatusByIP, w.get(),
            [&forced](bool force, const QString &) { forced << force; });
    QStringList refreshed;
    host->onRefreshTaskPanel = [&refreshed](const QString &addr) { refreshed << addr; };

    link->slotSetPower(ip, true);
    QVERIFY(waitUntil([&] { return replies.contains(QStringLiteral("OP STATUS = 2\r\n")); }, 6000));
    QCOMPARE(sim.received(ip).first(), QByteArray("op power.on\r\n"));
    QCOMPARE(matching(sim.received(ip), "op status ?").size(), 2);
    QVERIFY(waitUntil([&] { return refreshed.size() == 2; }, 10000));
    QCOMPARE(refreshed, (QStringList{ip, ip}));
    QVERIFY(!forced.isEmpty() && !forced.contains(false));

    replies.clear();
    link->slotSetPower(ip, false);
    QVERIFY(waitUntil([&] { return replies.contains(QStringLiteral("OP STATUS = 0\r\n")); }, 6000));
    QVERIFY(sim.received(ip).contains("op power.off\r\n"));
    QCOMPARE(sim.states(ip), (QList<int>{1, 2, 3, 0}));
}

void TestLinkMainWindow::scheduledGroupAsksBeforePower()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {}));
    const QString ip = sim.addresses.first();
    w->settings().setTcpPort(sim.port);
    link->currentGroupName = QStringLiteral("Hall");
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
    link->sendMyTcpCmd(ip, QStringLiteral("op brightness ?"), w->settings().tcpPort());
    QVERIFY(waitUntil([&] { return !sim.received(ip).isEmpty(); }, 15000));
    QCOMPARE(sim.received(ip), QList<QByteArray>{"op brightness ?\r\n"});
    QCOMPARE(groupsAsked, QStringList{QStringLiteral("Hall")});
    QCOMPARE(questions.size(), 1);
    QVERIFY(questions[0].startsWith(QLatin1String("Power On|Scheduling is on.\r\nAre you sure you want to turn on this projector ?\n")));
    answer = true;
    link->slotSetPower(ip, false);
    QVERIFY(waitUntil([&] { return sim.received(ip).contains("op power.off\r\n"); }, 3000));
}

void TestLinkMainWindow::checkAllPrintsCollectedEnds()
{
    SimProcess sim;
    QVERIFY(sim.start(2, cataloguedModel()));
    w->settings().setTcpPort(sim.port);
    w->slConnectedIP = sim.addresses;
    for (const QString &ip : sim.addresses)
        w->updateCMDTableIPcategory(ip, QStringLiteral("QT-4K750"));
    // Every projector's batch gets a task of its own.
    QList<QTime> tasksWhenStarted;
    bool started = false;
    link->sendMyTcpCmdsByNameAllIP(QTime::currentTime(),
                                {QStringLiteral("Model Name"), QStringLiteral("Projector Status"), QStringLiteral("No Such Function")},
                                [&] {
                                    started = true;
                                    tasksWhenStarted = w->consoleLog()->listTasks();
                                });
    QVERIFY(link->mCheckAllRunning);
    QVERIFY(waitUntil([&] { return started; }, 3000));
    QCOMPARE(tasksWhenStarted.size(), 2);
    QVERIFY(tasksWhenStarted[0] != tasksWhenStarted[1]);
    QVERIFY(waitUntil([&] { return !link->mCheckAllRunning; }, 5000));
    for (const QString &ip : sim.addresses)
        QCOMPARE(sim.received(ip), (QList<QByteArray>{"op model ?\r\n", "op status ?\r\n"}));
    QStringList summary;
    for (const QString &l : qAsConst(w->consoleLines))
        if (l.startsWith(QLatin1String("<<<<<< ")))
            summary << l;
    QCOMPARE(summary.size(), 2);
    QVERIFY(summary[0].contains(QLatin1String(">\r\nOP MODEL = QT-4K750\r\nOP STATUS = 0\r\n")));
    QVERIFY(waitUntil([&] { return w->consoleLog()->listTasks().isEmpty(); }, 3000));
}

void TestLinkMainWindow::batchesThatNeverRunEndTheirTasks()
{
    // Batches to one projector in quick succession: the same batch again is
    // dropped by the guard, a held one replaced by a newer one of the same
    // setting. Each batch's console task ends all the same.
    SimProcess sim;
    QVERIFY(sim.start(1, {}));
    const QString ip = sim.addresses.first();
    w->settings().setTcpPort(sim.port);
    w->slConnectedIP = sim.addresses;
    qint64 clock = 1000;
    partNamed<SendGuard>(w.get(), QStringLiteral("batchGuard"))->setClock([&clock] { return clock; });
    ConsoleLog *console = w->consoleLog();
    const auto task = [console] {
        return QTime::fromString(console->beginTask(QStringLiteral("--- Batch ---")).section(QLatin1Char('@'), 1),
                                 QStringLiteral("hh:mm:ss.zzz"));
    };
    link->sendMyTcpCmds(task(), ip, {QStringLiteral("op brightness = 5")}, w->settings().tcpPort()); // sent
    link->sendMyTcpCmds(task(), ip, {QStringLiteral("op brightness = 5")}, w->settings().tcpPort()); // the same: dropped
    QCOMPARE(console->listTasks().size(), 1);
    clock += 10;
    link->sendMyTcpCmds(task(), ip, {QStringLiteral("op brightness = 6")}, w->settings().tcpPort()); // held
    clock += 10;
    link->sendMyTcpCmds(task(), ip, {QStringLiteral("op brightness = 7")}, w->settings().tcpPort()); // replaces it
    QCOMPARE(console->listTasks().size(), 2);
    QVERIFY(waitUntil([&] { return console->listTasks().isEmpty(); }, 15000));
    QVERIFY(waitUntil([&] { return sim.received(ip).contains("op brightness = 7\r\n"); }, 15000));
    QCOMPARE(matching(sim.received(ip), "op brightness"),
             (QList<QByteArray>{"op brightness = 5\r\n", "op brightness = 7\r\n"}));
}

void TestLinkMainWindow::errorRecordNamedAfterBatchProjector()
{
    SimProcess sim;
    QVERIFY(sim.start(2, {}));
    const QString ip = sim.addresses[1];
    w->settings().setTcpPort(sim.port);
    cycle->clickedIP = sim.addresses[0]; // another projector is the selected one
    link->sendMyTcpCmds(QTime::currentTime(), ip, {QStringLiteral("op prerr.1 ?"), QStringLiteral("op prerr.2 ?")}, w->settings().tcpPort());
    QDir dir(dataDir);
    QVERIFY(waitUntil([&] { return !dir.entryList({QStringLiteral("*_PRERRLOG.txt")}).isEmpty(); }, 5000));
    const QStringList files = dir.entryList({QStringLiteral("*_PRERRLOG.txt")});
    QCOMPARE(files.size(), 1);
    QVERIFY2(files[0].endsWith(QLatin1Char('_') + ip + QStringLiteral("_PRERRLOG.txt")), qPrintable(files[0]));
    QFile f(dir.filePath(files[0]));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(),
             QByteArray("\t     No: Code PwrOn RunTime TotalTime L1(HrPwrVol) L2(HrPwrVol) T(TiTc) FANs \r\n")
                 + ip.toLatin1()
                 + ">\r\nOP PRERR.1 = 1: E021 1 120 1234 100/200/12 0/0/0 45/38 1200\r\n"
                   "OP PRERR.2 = 2: E000 0 0 0 0/0/0 0/0/0 0/0 0\r\n");
}

void TestLinkMainWindow::shutterAndInput()
{
    SimProcess sim;
    QVERIFY(sim.start(1, cataloguedModel()));
    const QString ip = sim.addresses.first();
    w->settings().setTcpPort(sim.port);
    w->updateCMDTableIPcategory(ip, QStringLiteral("QT-4K750"));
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

void TestLinkMainWindow::uncataloguedProjectorGetsNothing()
{
    // A projector whose model has no catalogue: the link has no key to send.
    SimProcess sim;
    QVERIFY(sim.start(1, {}));
    const QString ip = sim.addresses.first();
    w->settings().setTcpPort(sim.port);
    w->slConnectedIP = sim.addresses;
    w->updateCMDTableIPcategory(ip, QStringLiteral("SIM-K1"));
    link->sendShutter(ip, 1);
    link->sendInputSelect(ip, QStringLiteral("HDMI 1"));
    link->sendMyTcpCmdsByNameAllIP(QTime::currentTime(), {QStringLiteral("Model Name"), QStringLiteral("Projector Status")});
    // Its check-all task was registered, but no batch was made for it.
    QTRY_COMPARE_WITH_TIMEOUT(w->consoleLog()->listTasks().size(), 1, 15000);
    // A line sent through the same sender afterwards is the first to arrive.
    link->sendMyTcpCmd(ip, QStringLiteral("op brightness ?"), sim.port);
    QVERIFY(waitUntil([&] { return !sim.received(ip).isEmpty(); }, 15000));
    QCOMPARE(sim.received(ip), QList<QByteArray>{"op brightness ?\r\n"});
}

void TestLinkMainWindow::checkAllEndedByTimeout()
{
    w->slConnectedIP = QStringList{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.4")};
    link->mCheckAllRunning = true;
    link->slotMySocketEnding(2, 2, 0, QStringLiteral("127.0.0.2>\r\nOP A = 1\r\nOP B = 2\r\n"));
    QVERIFY(w->consoleLines.isEmpty()); // fewer ends than projectors: nothing yet
    const QString timeout = QStringLiteral("999Timeout! TargetIP:127.0.0.3 Cmd:\"op b ?\"");
    link->slotMySocketEnding(1, 2, 999, timeout);
    QCOMPARE(w->consoleLines, (QStringList{QString(), QStringLiteral("127.0.0.2>\r\nOP A = 1\r\nOP B = 2\r\n"),
                                           QStringLiteral("(1/2)") + timeout}));
    QVERIFY(!link->mCheckAllRunning);
    link->slotMySocketEnding(2, 2, 0, QStringLiteral("127.0.0.4>\r\nOP A = 1\r\nOP B = 2\r\n"));
    QCOMPARE(w->consoleLines.size(), 3); // the request is over
}

void TestLinkMainWindow::groupPower()
{
    SimProcess sim;
    QVERIFY(sim.start(1, {}));
    const QString ip = sim.addresses.first();
    w->settings().setTcpPort(sim.port);
    link->powerSchedule.onAll = {50};
    link->powerSchedule.offAll = {50};
    QStringList questions;
    bool answer = true;
    host->onConfirm = [&](const QString &title, const QString &text) {
        questions << title + QLatin1Char('|') + text;
        return answer;
    };
    host->onCurrentTreeItemText = [] { return QString(); }; // a projector row is current
    host->onCurrentGroupIPs = [ip] { return QStringList{ip}; };
    QStringList askedGroups;
    host->onGroupIPs = [&askedGroups, ip](const QString &g) { askedGroups << g; return QStringList{ip}; };

    link->powerOnCurrentGroup();
    QCOMPARE(questions.value(0), QStringLiteral("Power On|Group : \n\nDo you want to switch on all projectors of this group ?"
                                                "\nPlease wait for status update if you click [Ok]."));
    QVERIFY(w->consoleLines.first().startsWith(QLatin1String("--- Group Power On ---")));
    QVERIFY(waitUntil([&] { return sim.received(ip).size() == 2; }, 15000));
    QCOMPARE(sim.received(ip), (QList<QByteArray>{"op status ?\r\n", "op power.on\r\n"}));

    answer = false;
    QTest::qWait(400);
    link->powerOffGroup(QStringLiteral("Hall"));
    QVERIFY(questions.value(1).startsWith(QLatin1String("Power Off|Group : Hall\n\n")));
    QVERIFY(askedGroups.isEmpty()); // cancelled before the group was read
    answer = true;
    link->powerOffGroup(QStringLiteral("Hall"));
    QCOMPARE(askedGroups, QStringList{QStringLiteral("Hall")});
    QVERIFY(waitUntil([&] { return sim.received(ip).contains("op power.off\r\n"); }, 3000));
}

void TestLinkMainWindow::confirmAsksInMessageBox_data()
{
    QTest::addColumn<QString>("press"); // empty: the title bar's close button
    QTest::addColumn<bool>("answer");
    QTest::newRow("ok") << "Ok" << true;
    QTest::newRow("cancel") << "Cancel" << false;
    QTest::newRow("closed") << "" << false;
}

void TestLinkMainWindow::confirmAsksInMessageBox()
{
    QFETCH(QString, press);
    QFETCH(bool, answer);
    QString title, text;
    QStringList buttons;
    QSize size;
    bool minMaxHidden = false;
    QObject *parent = nullptr;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&]() {
        auto *box = qobject_cast<CMsgBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        parent = box->parent();
        title = box->findChild<QLabel *>(QStringLiteral("label_WindowTitle"))->text();
        text = box->findChild<QLabel *>(QStringLiteral("label_Text"))->text();
        size = box->size();
        minMaxHidden = box->findChild<QToolButton *>(QStringLiteral("btnMinWin"))->isHidden()
                       && box->findChild<QToolButton *>(QStringLiteral("btnMaxWin"))->isHidden();
        const auto all = box->findChild<QDialogButtonBox *>()->buttons();
        for (QAbstractButton *b : all)
            buttons << b->text();
        buttons.sort();
        if (press.isEmpty()) {
            box->findChild<QToolButton *>(QStringLiteral("btnCloseWin"))->click();
            return;
        }
        for (QAbstractButton *b : all)
            if (b->text() == press)
                b->click();
    });
    poll.start();
    // The window's own answer, as the link asks it.
    const bool result = link->host()->confirm(QStringLiteral("Power On"), QStringLiteral("Sure?"));
    QCOMPARE(result, answer);
    QCOMPARE(parent, static_cast<QObject *>(w.get()));
    QCOMPARE(title, QStringLiteral("Power On"));
    QCOMPARE(text, QStringLiteral("Sure?"));
    QCOMPARE(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Ok")}));
    QCOMPARE(size, QSize(540, 200));
    QVERIFY(minMaxHidden);
}

QTEST_MAIN(TestLinkMainWindow)
#include "tst_link_mainwindow.moc"
