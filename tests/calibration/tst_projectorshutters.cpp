// The shutters of a calibration's projectors: one command on its way per
// projector (two on connections of their own could reach it in either
// order), and leaving a run opens every shutter it closed while nothing it
// held back goes out any more.
#include "../support/CalibrationTestHost.h"
#include "calibration/ProjectorShutters.h"

#include <QtTest>

#include <functional>

namespace {

// A host whose projectors (127.0.0.2 to .6, each playing a model with a
// shutter) answer when the test says: every line sent waits with its answer
// in `waiting`.
class HeldAnswersHost : public CalibrationTestHost
{
public:
    HeldAnswersHost()
    {
        for (int i = 2; i <= 6; ++i)
            QVERIFY(play(QStringLiteral("127.0.0.%1").arg(i), {QStringLiteral("Basic,Shutter,shutter,0,=?,0,1,Open,Closed")}));
    }
    void sendCommandAcknowledged(const QString &ip, const QString &line, std::function<void(bool)> done) override
    {
        sent << ip + QLatin1Char(' ') + line;
        waiting << Waiting{ip, std::move(done)};
    }
    // Answers the oldest line still waiting for `ip`.
    bool answer(const QString &ip, bool taken = true)
    {
        for (int i = 0; i < waiting.size(); ++i) {
            if (waiting.at(i).ip != ip)
                continue;
            const Waiting w = waiting.takeAt(i);
            w.done(taken);
            return true;
        }
        return false;
    }
    struct Waiting
    {
        QString ip;
        std::function<void(bool)> done;
    };
    QStringList sent;
    QList<Waiting> waiting;
};

} // namespace

class tst_ProjectorShutters : public QObject
{
    Q_OBJECT
private slots:
    void oneCommandOnItsWayPerProjector();
    void leavingOpensWhatTheRunClosed();
};

void tst_ProjectorShutters::oneCommandOnItsWayPerProjector()
{
    HeldAnswersHost host;
    ProjectorShutters shutters(&host, host.catalogue());
    bool stepRan = false;
    shutters.send(QStringLiteral("127.0.0.2"), 1);
    shutters.send(QStringLiteral("127.0.0.3"), 1);
    // The first projector told again before it answered: the new state
    // waits for that answer; the other projector is not held up.
    shutters.send(QStringLiteral("127.0.0.2"), 0);
    shutters.whenSet([&stepRan] { stepRan = true; }, {});
    QCOMPARE(host.sent, (QStringList{"127.0.0.2 op shutter = 1", "127.0.0.3 op shutter = 1"}));
    QVERIFY(host.answer(QStringLiteral("127.0.0.2")));
    QCOMPARE(host.sent.last(), QStringLiteral("127.0.0.2 op shutter = 0"));
    QVERIFY(shutters.pending());
    QVERIFY(host.answer(QStringLiteral("127.0.0.3")));
    // The answer to the older state settles nothing.
    QVERIFY(!stepRan);
    QVERIFY(host.answer(QStringLiteral("127.0.0.2")));
    QVERIFY(stepRan);
    QVERIFY(!shutters.pending());
    QCOMPARE(host.sent.size(), 3);
}

void tst_ProjectorShutters::leavingOpensWhatTheRunClosed()
{
    HeldAnswersHost host;
    ProjectorShutters shutters(&host, host.catalogue());
    const QStringList ips{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"};
    for (int i = 0; i < 4; ++i)
        shutters.send(ips.at(i), i % 2 == 0 ? 1 : 0);
    for (int i = 0; i < 4; ++i)
        host.answer(ips.at(i), i != 3); // 127.0.0.5 refused to open
    // The last projector has not answered yet, and a shutter command is
    // held back for later.
    shutters.send(ips.at(4), 1);
    shutters.later(0, [&] { shutters.send(ips.at(1), 1); });
    host.sent.clear();

    // Every projector told to close (or that did not open) is told to open;
    // the one still answering gets it after its answer.
    QCOMPARE(shutters.reopenAfterLeaving(), 4);
    QCOMPARE(host.sent, (QStringList{"127.0.0.2 op shutter = 0", "127.0.0.4 op shutter = 0", "127.0.0.5 op shutter = 0"}));
    QVERIFY(host.answer(ips.at(4)));
    QCOMPARE(host.sent.last(), QStringLiteral("127.0.0.6 op shutter = 0"));
    // The held-back command's turn comes and goes without it.
    bool turnPassed = false;
    QTimer::singleShot(0, [&turnPassed] { turnPassed = true; });
    QTRY_VERIFY(turnPassed);
    QCOMPARE(host.sent.size(), 4);
    for (const QString &ip : {ips.at(0), ips.at(2), ips.at(3), ips.at(4)})
        QVERIFY(host.answer(ip));
    QVERIFY(!shutters.pending());
}

QTEST_GUILESS_MAIN(tst_ProjectorShutters)
#include "tst_projectorshutters.moc"
