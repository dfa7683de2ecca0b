// The panels' command cycle against the projector simulator: batches, reply
// counting, the same-projector guard, stale reads and the wait box.
#include "CataloguePanelHost.h"
#include "../support/GuardPause.h"
#include "PanelSim.h"

#include "link/SendGuard.h"
#include "panelcycle/PanelCommandCycle.h"
#include "widgets/CMsgBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(PanelBatch)

class TstPanelCycle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void batchCompletesAtItsLastReplyAndStoresValues();
    void twoBatchesOfOnePanelCountApart();
    void guardSendsTheNewestHeldBatchOncePerSlot();
    void guardKeepsDifferentSettings();
    void heldAttemptDoesNotMoveTheGuardWindow();
    void laterBatchOfASettingWaitsForTheEarlierOne();
    void settingGoesOnWhenTheEarlierBatchFails();
    void stopCutsTheEarlierBatchShort();
    void readOfANewSequenceIsNoRepeat();
    void readAfterAnotherSettingIsNoRepeat();
    void staleReadIsDropped();
    void emptyBatchSendsNothing();
    void waitBoxClosesWhenTheProjectorIsSilent();
    void waitBoxCanBeCancelled();

private:
    // The simulator again, misbehaving as asked, with a fresh catalogue.
    void restartSimulator(const QStringList &extra);
    PanelBatch batch(int kind, const QStringList &commands) const;
    PanelCommandCycle *makeCycle(const QString &panelClass, int watchdogMs = 8000, int guardMs = 300);
    // The guard of the cycle made last, on a clock of the test's own.
    void useClock(qint64 *clock);

    SimProcess sim;
    QString ip;
    std::unique_ptr<CataloguePanelHost> host;
    std::unique_ptr<QWidget> panel;
    PanelCommandCycle::Settings lastSettings;
};

void TstPanelCycle::initTestCase()
{
    qRegisterMetaType<PanelBatch>();
}

void TstPanelCycle::init()
{
    QVERIFY(startImagingProjector(sim));
    ip = sim.addresses.first();
    host.reset(new CataloguePanelHost);
    QVERIFY(host->addProjector(ip, QStringLiteral("QT-4K750"), sim.port));
    panel.reset(new QWidget);
}

void TstPanelCycle::cleanup()
{
    panel.reset();
    host.reset();
    sim.stop();
}

void TstPanelCycle::restartSimulator(const QStringList &extra)
{
    sim.stop();
    QVERIFY(startImagingProjector(sim, extra));
    ip = sim.addresses.first();
    host.reset(new CataloguePanelHost);
    QVERIFY(host->addProjector(ip, QStringLiteral("QT-4K750"), sim.port));
}

PanelBatch TstPanelCycle::batch(int kind, const QStringList &commands) const
{
    PanelBatch b;
    b.kind = kind;
    b.ip = ip;
    b.port = sim.port;
    b.commands = commands;
    return b;
}

PanelCommandCycle *TstPanelCycle::makeCycle(const QString &panelClass, int watchdogMs, int guardMs)
{
    PanelCommandCycle::Settings s;
    // Each test its own guard: panels of one class share theirs.
    s.panelClass = panelClass + QString::number(QRandomGenerator::global()->generate());
    s.watchdogMs = [watchdogMs](const QString &) { return watchdogMs; };
    s.guardMs = guardMs;
    lastSettings = s;
    return new PanelCommandCycle(host->context(), panel.get(), s);
}

void TstPanelCycle::useClock(qint64 *clock)
{
    PanelCommandCycle::guardFor(lastSettings.panelClass, lastSettings.guardMs)->setClock([clock] { return *clock; });
}

void TstPanelCycle::batchCompletesAtItsLastReplyAndStoresValues()
{
    PanelCommandCycle *cycle = makeCycle(QStringLiteral("Cycle"));
    QSignalSpy done(cycle, &PanelCommandCycle::batchCompleted);
    // A value, a refused key ("nack ..."), another value: three replies.
    QCOMPARE(cycle->send(batch(CmdProcReadAll, {"op hsg.red.gain ?", "op no.such.key ?", "op color.max ?"}),
                         QStringLiteral("read")),
             PanelCommandCycle::Sent);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
    const PanelBatch b = done.at(0).at(0).value<PanelBatch>();
    QCOMPARE(b.kind, int(CmdProcReadAll));
    QCOMPARE(b.replies, 3);
    QCOMPARE(host->value(ip, QStringLiteral("HSG Red Gain")), QStringLiteral("100"));
    QCOMPARE(host->value(ip, QStringLiteral("Color Max")), QStringLiteral("0 [Off]"));
    QCOMPARE(host->replies.size(), 2);
}

void TstPanelCycle::twoBatchesOfOnePanelCountApart()
{
    // Answers come late, and no guard time holds the second batch back: both
    // are open at once (no answer can come before the event loop turns).
    restartSimulator({QStringLiteral("--delay"), QStringLiteral("150")});
    PanelCommandCycle *cycle = makeCycle(QStringLiteral("Cycle"), 8000, 0);
    QSignalSpy done(cycle, &PanelCommandCycle::batchCompleted);
    QCOMPARE(cycle->send(batch(CmdProcReadAll, {"op hsg.red.hue ?", "op hsg.red.gain ?", "op hsg.red.saturation ?"}),
                         QStringLiteral("read")),
             PanelCommandCycle::Sent);
    QCOMPARE(cycle->openBatchCount(), 1);
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.red.hue = 7"}), QStringLiteral("ctl:hsg.red.hue")),
             PanelCommandCycle::Sent);
    QCOMPARE(cycle->openBatchCount(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 5000);
    QMap<int, int> repliesByKind;
    for (const QList<QVariant> &args : done)
        repliesByKind[args.at(0).value<PanelBatch>().kind] = args.at(0).value<PanelBatch>().replies;
    QCOMPARE(repliesByKind.value(CmdProcReadAll), 3);
    QCOMPARE(repliesByKind.value(CmdProcControl), 1);
    QCOMPARE(valuesSet(sim, ip, QStringLiteral("hsg.red.hue")), QStringList{"7"});
}

void TstPanelCycle::guardSendsTheNewestHeldBatchOncePerSlot()
{
    PanelCommandCycle *cycle = makeCycle(QStringLiteral("Cycle"));
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.red.hue = 1"}), QStringLiteral("hue")),
             PanelCommandCycle::Sent);
    for (int v = 2; v <= 6; ++v)
        QCOMPARE(cycle->send(batch(CmdProcControl, {QStringLiteral("op hsg.red.hue = %1").arg(v)}),
                             QStringLiteral("hue")),
                 PanelCommandCycle::Held);
    QTRY_COMPARE_WITH_TIMEOUT(valuesSet(sim, ip, QStringLiteral("hsg.red.hue")), (QStringList{"1", "6"}), 10000);
    // A later batch goes out after everything held before it.
    QVERIFY(sendMarker(sim, cycle, ip));
    QCOMPARE(commandsReceived(sim, ip), (QStringList{"op hsg.red.hue = 1", "op hsg.red.hue = 6", kPanelMarker}));
}

void TstPanelCycle::guardKeepsDifferentSettings()
{
    PanelCommandCycle *cycle = makeCycle(QStringLiteral("Cycle"));
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.red.hue = 3"}), QStringLiteral("hue")),
             PanelCommandCycle::Sent);
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.red.gain = 120"}), QStringLiteral("gain")),
             PanelCommandCycle::Held);
    QCOMPARE(cycle->send(batch(CmdProcReadAll, {"op color.max ?"}), QStringLiteral("read")),
             PanelCommandCycle::Held);
    // Each held setting goes out, one guard window after the other.
    QTRY_COMPARE_WITH_TIMEOUT(commandsReceived(sim, ip).size(), 3, 10000);
    QCOMPARE(commandsReceived(sim, ip),
             (QStringList{"op hsg.red.hue = 3", "op hsg.red.gain = 120", "op color.max ?"}));
}

void TstPanelCycle::heldAttemptDoesNotMoveTheGuardWindow()
{
    PanelCommandCycle *cycle = makeCycle(QStringLiteral("Cycle"));
    qint64 clock = 1000;
    useClock(&clock);
    QSignalSpy done(cycle, &PanelCommandCycle::batchCompleted);
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.red.hue = 1"}), QStringLiteral("hue")),
             PanelCommandCycle::Sent);
    // Answered (the next batch of the setting would wait for that), while
    // the guard's clock stands still.
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
    clock += 200;
    // Equal to what went out: nothing newer to send, and it moves nothing.
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.red.hue = 1"}), QStringLiteral("hue")),
             PanelCommandCycle::Held);
    clock += 140;
    // 340 ms after the last send, 140 ms after the held attempt: goes out.
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.red.hue = 2"}), QStringLiteral("hue")),
             PanelCommandCycle::Sent);
    QTRY_COMPARE_WITH_TIMEOUT(valuesSet(sim, ip, QStringLiteral("hsg.red.hue")), (QStringList{"1", "2"}), 10000);
}

void TstPanelCycle::laterBatchOfASettingWaitsForTheEarlierOne()
{
    // Answers come late and no guard time holds anything back: only the
    // order of the setting's batches keeps the second line of the first
    // batch ahead of the next batch.
    restartSimulator({QStringLiteral("--delay"), QStringLiteral("300")});
    PanelCommandCycle *cycle = makeCycle(QStringLiteral("Cycle"), 8000, 0);
    QSignalSpy done(cycle, &PanelCommandCycle::batchCompleted);
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.red.hue = 1", "op hsg.red.gain = 11"}), QStringLiteral("red")),
             PanelCommandCycle::Sent);
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.red.hue = 2"}), QStringLiteral("red")), PanelCommandCycle::Held);
    // A newer batch of the setting replaces the one waiting.
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.red.hue = 3", "op hsg.red.gain = 33"}), QStringLiteral("red")),
             PanelCommandCycle::Held);
    QCOMPARE(cycle->heldCount(ip), 1);
    QVERIFY(cycle->hasPendingControl(ip));
    // Another setting does not wait.
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.green.hue = 5"}), QStringLiteral("green")),
             PanelCommandCycle::Sent);
    QCOMPARE(cycle->openBatchCount(), 2);
    // The waiting batch is on its way before the end of the one it waited
    // for is reported: at no end is there "nothing open" with work left.
    int atFirstEnd = -1;
    connect(cycle, &PanelCommandCycle::batchCompleted, this, [&atFirstEnd, cycle](const PanelBatch &b) {
        if (b.commands.first() == QLatin1String("op hsg.red.hue = 1"))
            atFirstEnd = cycle->openBatchCount();
    });
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 3, 10000);
    QVERIFY(atFirstEnd >= 1);
    QCOMPARE(cycle->heldCount(ip), 0);
    QVERIFY(!cycle->hasPendingControl(ip));
    const QStringList red = commandsReceived(sim, ip).filter(QStringLiteral("hsg.red."));
    QCOMPARE(red, (QStringList{"op hsg.red.hue = 1", "op hsg.red.gain = 11", "op hsg.red.hue = 3",
                               "op hsg.red.gain = 33"}));
    QCOMPARE(valuesSet(sim, ip, QStringLiteral("hsg.red.hue")), (QStringList{"1", "3"}));
}

void TstPanelCycle::settingGoesOnWhenTheEarlierBatchFails()
{
    // The projector never answers the gain: its batch fails after one resend,
    // and the batch of the same setting waiting behind it goes out then.
    restartSimulator({QStringLiteral("--silent-key"), QStringLiteral("hsg.red.gain")});
    PanelCommandCycle *cycle = makeCycle(QStringLiteral("Cycle"), 400, 0);
    QSignalSpy done(cycle, &PanelCommandCycle::batchCompleted);
    QSignalSpy failed(cycle, &PanelCommandCycle::batchFailed);
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.red.gain = 11"}), QStringLiteral("red")),
             PanelCommandCycle::Sent);
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.red.hue = 2"}), QStringLiteral("red")), PanelCommandCycle::Held);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(commandsReceived(sim, ip),
             (QStringList{"op hsg.red.gain = 11", "op hsg.red.gain = 11", "op hsg.red.hue = 2"}));
}

void TstPanelCycle::stopCutsTheEarlierBatchShort()
{
    // A stop comes while the first line of a batch of its setting waits for
    // its answer: the rest of that batch never goes out, the stop follows
    // the answer.
    restartSimulator({QStringLiteral("--delay"), QStringLiteral("300")});
    PanelCommandCycle *cycle = makeCycle(QStringLiteral("Cycle"), 8000, 0);
    QSignalSpy done(cycle, &PanelCommandCycle::batchCompleted);
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.red.hue = 1", "op hsg.red.gain = 11", "op hsg.red.hue = 2"}),
                         QStringLiteral("red")),
             PanelCommandCycle::Sent);
    PanelBatch stop = batch(CmdProcControl, {"op hsg.red.hue = 0"});
    stop.stopsEarlier = true;
    QCOMPARE(cycle->send(stop, QStringLiteral("red")), PanelCommandCycle::Held);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
    QCOMPARE(done.at(0).at(0).value<PanelBatch>().commands, QStringList{"op hsg.red.hue = 1"});
    QVERIFY(sendMarker(sim, cycle, ip));
    QCOMPARE(commandsReceived(sim, ip), (QStringList{"op hsg.red.hue = 1", "op hsg.red.hue = 0", kPanelMarker}));
}

void TstPanelCycle::readOfANewSequenceIsNoRepeat()
{
    // A status check that comes within the guard time of the last one, in a
    // new read sequence, asks again: it is held, never dropped as a repeat,
    // and its answer comes back.
    PanelCommandCycle *cycle = makeCycle(QStringLiteral("Cycle"), 8000, 50);
    qint64 clock = 1000;
    useClock(&clock);
    QSignalSpy done(cycle, &PanelCommandCycle::batchCompleted);
    cycle->newSequence();
    QCOMPARE(cycle->send(batch(CmdProcStatus, {"op status ?"}), QStringLiteral("status")), PanelCommandCycle::Sent);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
    clock += 10;
    cycle->newSequence();
    QCOMPARE(cycle->send(batch(CmdProcStatus, {"op status ?"}), QStringLiteral("status")), PanelCommandCycle::Held);
    QCOMPARE(cycle->heldCount(ip), 1);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 5000);
    QCOMPARE(commandsReceived(sim, ip), (QStringList{"op status ?", "op status ?"}));
    // Within one sequence the same read again is still a repeat.
    clock += 10;
    QCOMPARE(cycle->send(batch(CmdProcStatus, {"op status ?"}), QStringLiteral("status")), PanelCommandCycle::Held);
    QCOMPARE(cycle->heldCount(ip), 0);
}

void TstPanelCycle::readAfterAnotherSettingIsNoRepeat()
{
    // A page reads a setting, the user changes it, and the page reads it
    // again within the guard time of the change, in the same sequence: the
    // read asks after the change and goes out (equal to the first read, it
    // is still no repeat of the call sent last).
    PanelCommandCycle *cycle = makeCycle(QStringLiteral("Cycle"));
    qint64 clock = 1000;
    useClock(&clock);
    QSignalSpy done(cycle, &PanelCommandCycle::batchCompleted);
    QCOMPARE(cycle->send(batch(CmdProcReadAll, {"op hsg.red.hue ?"}), QStringLiteral("read")), PanelCommandCycle::Sent);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
    clock += 1000;
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.red.hue = 4"}), QStringLiteral("hue")), PanelCommandCycle::Sent);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 5000);
    clock += 10;
    QCOMPARE(cycle->send(batch(CmdProcReadAll, {"op hsg.red.hue ?"}), QStringLiteral("read")), PanelCommandCycle::Held);
    QCOMPARE(cycle->heldCount(ip), 1);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 3, 5000);
    QCOMPARE(commandsReceived(sim, ip), (QStringList{"op hsg.red.hue ?", "op hsg.red.hue = 4", "op hsg.red.hue ?"}));
    QVERIFY2(host->replies.last().endsWith(QLatin1String("=4")), qPrintable(host->replies.last()));
}

void TstPanelCycle::staleReadIsDropped()
{
    restartSimulator({QStringLiteral("--delay"), QStringLiteral("200")});
    PanelCommandCycle *cycle = makeCycle(QStringLiteral("Cycle"));
    QSignalSpy done(cycle, &PanelCommandCycle::batchCompleted);
    QSignalSpy failed(cycle, &PanelCommandCycle::batchFailed);
    cycle->newSequence();
    QCOMPARE(cycle->send(batch(CmdProcReadAll, {"op hsg.red.gain ?"}), QStringLiteral("read")),
             PanelCommandCycle::Sent);
    // A new read sequence starts before the answer is in.
    cycle->newSequence();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 5000);
    QCOMPARE(done.count(), 0);
    QVERIFY(host->replies.isEmpty());
    // A control batch is never stale.
    passSendGuard();
    QCOMPARE(cycle->send(batch(CmdProcControl, {"op hsg.red.gain = 90"}), QStringLiteral("gain")),
             PanelCommandCycle::Sent);
    cycle->newSequence();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
}

void TstPanelCycle::emptyBatchSendsNothing()
{
    PanelCommandCycle *cycle = makeCycle(QStringLiteral("Cycle"));
    QCOMPARE(cycle->send(batch(CmdProcControl, {}), QStringLiteral("x")), PanelCommandCycle::Nothing);
    QCOMPARE(cycle->send(batch(CmdProcControl, {QString()}), QStringLiteral("x")), PanelCommandCycle::Nothing);
    PanelBatch noAddress = batch(CmdProcControl, {"op hsg.red.hue = 1"});
    noAddress.ip.clear();
    QCOMPARE(cycle->send(noAddress, QStringLiteral("x")), PanelCommandCycle::Nothing);
    // A batch would be sent at once: a bounded look that nothing arrives.
    QTest::qWait(200);
    QVERIFY(commandsReceived(sim, ip).isEmpty());
}

void TstPanelCycle::waitBoxClosesWhenTheProjectorIsSilent()
{
    restartSimulator({QStringLiteral("--silent")});
    PanelCommandCycle *cycle = makeCycle(QStringLiteral("Cycle"), 300);
    QSignalSpy failed(cycle, &PanelCommandCycle::batchFailed);
    QTimer::singleShot(0, cycle, [&] { cycle->send(batch(CmdProcReadAll, {"op color.max ?"}), QStringLiteral("r")); });
    QElapsedTimer t;
    t.start();
    cycle->showWaitBox(QStringLiteral("Running"), QStringLiteral("Please wait"));
    // The batch's time-out (one resend) ended it, and with it the box.
    QVERIFY(t.elapsed() < 5000);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(1).toInt(), 999);
    QVERIFY(!cycle->waitBoxVisible());
}

void TstPanelCycle::waitBoxCanBeCancelled()
{
    restartSimulator({QStringLiteral("--silent")});
    PanelCommandCycle *cycle = makeCycle(QStringLiteral("Cycle"), 30000);
    QSignalSpy abandoned(cycle, &PanelCommandCycle::waitAbandoned);
    QTimer::singleShot(0, cycle, [&] { cycle->send(batch(CmdProcReadAll, {"op color.max ?"}), QStringLiteral("r")); });
    QTimer::singleShot(300, cycle, [cycle] {
        auto *box = cycle->waitBox()->findChild<QDialogButtonBox *>();
        QVERIFY(box);
        QPushButton *cancel = box->button(QDialogButtonBox::Cancel);
        QVERIFY(cancel && cancel->isVisible());
        cancel->click();
    });
    QElapsedTimer t;
    t.start();
    cycle->showWaitBox(QStringLiteral("Running"), QStringLiteral("Please wait"));
    QVERIFY(t.elapsed() < 5000);
    QCOMPARE(abandoned.count(), 1);
}

QTEST_MAIN(TstPanelCycle)
#include "tst_panelcycle.moc"
