// The status check cycle's two state machines without a window: what a reply
// or a time-out does in each state, in order, with the host's calls recorded.
#include "status/StatusCheckCycle.h"
#include "status/StatusCheckHost.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

const QString kIp = QStringLiteral("127.0.0.7");

// Records what the cycle asks of the window, one line per call.
class RecordingHost : public StatusCheckHost
{
public:
    QStringList calls;
    QStringList connected;
    bool treeHas = true;
    QString model = QStringLiteral("QT-4K750");

    QStringList connectedIPs() const override { return connected; }
    void addConnectedIP(const QString &ip) override
    {
        connected << ip;
        calls << QStringLiteral("connect ") + ip;
    }
    bool sendMyTcpCmd(const QString &ip, const QString &cmd) override
    {
        calls << QStringLiteral("send %1 %2").arg(ip, cmd);
        return true;
    }
    void refreshClicked(const QString &ip, bool forced, const QStringList &queries) override
    {
        calls << QStringLiteral("refresh %1%2%3")
                     .arg(ip, forced ? QStringLiteral(" forced") : QString(),
                          queries.isEmpty() ? QString() : QLatin1Char(' ') + queries.join(QLatin1Char(',')));
    }
    void refreshCommonPanel(const QString &ip) override { calls << QStringLiteral("panel ") + ip; }
    void setSignalControlsEnabled(bool on) override { calls << QStringLiteral("controls %1").arg(on); }
    bool treeHasProjector(const QString &) override { return treeHas; }
    QString modelNameByIP(const QString &) override { return model; }
    QMap<QString, int> treeProjectorPorts() override
    {
        calls << QStringLiteral("ports");
        return {{kIp, 7000}, {QStringLiteral("127.0.0.8"), 7000}};
    }
    QStringList probeAddresses(const QMap<QString, int> &ports) override
    {
        calls << QStringLiteral("probe");
        return ports.keys();
    }
    QString cmdName2queryByIP(const QString &function, const QString &) override
    {
        return function == QLatin1String("Serial Number") ? QStringLiteral("op ser.no ?") : QString();
    }
    void updateCMDTableIPcategory(const QString &, const QString &model) override
    {
        calls << QStringLiteral("catalogue ") + model;
    }
};

} // namespace

class tst_StatusCheckCycle : public QObject
{
    Q_OBJECT
private slots:
    void checkMachine_data();
    void checkMachine();
    void clickMachine_data();
    void clickMachine();
    void clickQueryDroppedByTheGuardIsAnsweredByTheKnownState();
    void refreshStatusKeepsAnEndedCheck_data();
    void refreshStatusKeepsAnEndedCheck();

private:
    // Waits until every follow-up the cycle started has run: a timer started
    // after them and due well after the longest of them has fired.
    static void settle()
    {
        bool past = false;
        QTimer::singleShot(400, Qt::PreciseTimer, [&past] { past = true; });
        QTRY_VERIFY_WITH_TIMEOUT(past, 30000);
    }
    // Hands the cycle a reply of kIp (empty: its query timed out), lets every
    // follow-up run and returns the (address, state) pairs it reported.
    static QList<QPair<QString, QString>> deliver(StatusCheckCycle &cycle, const QString &reply)
    {
        QSignalSpy states(&cycle, &StatusCheckCycle::sigGotReturnStatusValue);
        if (reply.isEmpty())
            cycle.slotStatusTimedOut(kIp);
        else
            cycle.slotCmdResult(kIp, reply);
        settle();
        QList<QPair<QString, QString>> out;
        for (const QList<QVariant> &s : qAsConst(states))
            out.append({s.value(0).toString(), s.value(1).toString()});
        return out;
    }
    static void shorten(StatusCheckCycle &cycle)
    {
        cycle.timings.stepMs = 5;
        cycle.timings.clickedMs = 20;
        cycle.timings.unknownModelMs = 40;
        cycle.timings.mapRefreshMs = 10;
        cycle.timings.followUpMs = 5;
    }
};

// Rows: the check state of the address, whether it is the clicked projector,
// a reply line (empty: the query timed out), and then the host's calls in
// order, the states reported and the check state at the end.
void tst_StatusCheckCycle::checkMachine_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<int>("endState");

    const QString forced = QStringLiteral("refresh 127.0.0.7 forced");
    QTest::newRow("asked, imaging, the clicked projector")
        << 2 << true << "OP STATUS = 2\r\n" << QStringList{"panel 127.0.0.7", forced} << QStringList{"2"} << 5;
    QTest::newRow("asked, imaging, another projector")
        << 2 << false << "OP STATUS = 2\r\n" << QStringList{forced} << QStringList{"2"} << 5;
    QTest::newRow("single check, standby") << 1 << true << "OP STATUS = 0\r\n" << QStringList{forced}
                                            << QStringList{"0"} << 5;
    QTest::newRow("the power key is a state too")
        << 2 << false << "ack SYSTEM.POWER = 3\r\n" << QStringList{forced} << QStringList{"3"} << 5;
    QTest::newRow("asked, a reply that is no state")
        << 2 << false << "OP MODEL = QL-1080\r\n" << QStringList{"catalogue QL-1080"} << QStringList() << 5;
    QTest::newRow("asked, an action's reply") << 2 << false << "OP POWER.ON\r\n" << QStringList() << QStringList() << 5;
    QTest::newRow("start-up sweep asks the serial number")
        << 4 << false << "OP STATUS = 0\r\n" << QStringList{"refresh 127.0.0.7 forced op ser.no ?"} << QStringList()
        << 5;
    QTest::newRow("refresh under way") << 3 << false << "OP STATUS = 2\r\n" << QStringList() << QStringList() << 3;
    QTest::newRow("ended") << 5 << false << "OP STATUS = 2\r\n" << QStringList() << QStringList() << 5;
    QTest::newRow("not asked") << 0 << false << "OP STATUS = 2\r\n" << QStringList() << QStringList() << 0;
    QTest::newRow("single check timed out: asked again")
        << 1 << true << "" << QStringList{"controls 0", "send 127.0.0.7 op status?"} << QStringList() << 2;
    QTest::newRow("single check of another projector timed out")
        << 1 << false << "" << QStringList{"send 127.0.0.7 op status?"} << QStringList() << 2;
    QTest::newRow("asked again and timed out: unknown") << 2 << true << "" << QStringList() << QStringList{"-1"} << 5;
    QTest::newRow("refresh under way timed out") << 3 << true << "" << QStringList() << QStringList() << 3;
}

void tst_StatusCheckCycle::checkMachine()
{
    QFETCH(int, state);
    QFETCH(bool, clicked);
    QFETCH(QString, reply);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, reported);
    QFETCH(int, endState);

    RecordingHost host;
    StatusCheckCycle cycle(&host);
    shorten(cycle);
    cycle.clickedIP = clicked ? kIp : QStringLiteral("127.0.0.9");
    cycle.mCheckStatusState[kIp] = state;
    const QList<QPair<QString, QString>> states = deliver(cycle, reply);
    QCOMPARE(host.calls, calls);
    QStringList seen;
    for (const auto &s : states) {
        QCOMPARE(s.first, kIp);
        seen << s.second;
    }
    QCOMPARE(seen, reported);
    QCOMPARE(cycle.mCheckStatusState.value(kIp), endState);
    // The click machine was idle and stays so.
    QCOMPARE(cycle.mClickTreeState, 0);
}

// Rows: the click state, whether the reply comes from the clicked projector,
// whether its model is known, a reply line (empty: a time-out), then the
// host's calls in order, the states reported and the click state at the end.
void tst_StatusCheckCycle::clickMachine_data()
{
    QTest::addColumn<int>("clickState");
    QTest::addColumn<bool>("fromClicked");
    QTest::addColumn<bool>("modelKnown");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<int>("endState");

    QTest::newRow("imaging: connected, panel read, refreshed")
        << 1 << true << true << "OP STATUS = 2\r\n"
        << QStringList{"connect 127.0.0.7", "panel 127.0.0.7", "refresh 127.0.0.7"} << QStringList{"2"} << 0;
    QTest::newRow("imaging, model unknown: the tree probed first")
        << 1 << true << false << "OP STATUS = 2\r\n"
        << QStringList{"connect 127.0.0.7", "panel 127.0.0.7", "ports", "probe", "connect 127.0.0.8",
                       "refresh 127.0.0.7"}
        << QStringList{"2"} << 0;
    QTest::newRow("standby: a forced refresh") << 2 << true << true << "OP STATUS = 0\r\n"
                                               << QStringList{"refresh 127.0.0.7 forced"} << QStringList{"0"} << 0;
    QTest::newRow("a reply that is no state") << 1 << true << true << "OP MODEL = QT-4K750\r\n"
                                              << QStringList{"catalogue QT-4K750"} << QStringList() << 0;
    QTest::newRow("another projector's reply") << 1 << false << true << "OP STATUS = 2\r\n" << QStringList()
                                               << QStringList() << 1;
    QTest::newRow("timed out: asked again") << 1 << true << true << ""
                                            << QStringList{"controls 0", "send 127.0.0.7 op status?"} << QStringList()
                                            << 2;
    QTest::newRow("timed out again: unknown") << 2 << true << true << "" << QStringList() << QStringList{"-1"} << 0;
}

void tst_StatusCheckCycle::clickMachine()
{
    QFETCH(int, clickState);
    QFETCH(bool, fromClicked);
    QFETCH(bool, modelKnown);
    QFETCH(QString, reply);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, reported);
    QFETCH(int, endState);

    RecordingHost host;
    if (!modelKnown)
        host.model.clear();
    StatusCheckCycle cycle(&host);
    shorten(cycle);
    cycle.clickedIP = fromClicked ? kIp : QStringLiteral("127.0.0.9");
    cycle.mClickTreeState = clickState;
    const QList<QPair<QString, QString>> states = deliver(cycle, reply);
    QCOMPARE(host.calls, calls);
    QStringList seen;
    for (const auto &s : states)
        seen << s.second;
    QCOMPARE(seen, reported);
    QCOMPARE(cycle.mClickTreeState, endState);
    // No check was under way: none is made.
    QCOMPARE(cycle.mCheckStatusState.value(kIp), 0);
}

// A click right after a poll asked the same projector: the link drops the
// repeated question, and the state kept answers the click at once.
void tst_StatusCheckCycle::clickQueryDroppedByTheGuardIsAnsweredByTheKnownState()
{
    class DroppingHost : public RecordingHost
    {
    public:
        bool sendMyTcpCmd(const QString &ip, const QString &cmd) override
        {
            RecordingHost::sendMyTcpCmd(ip, cmd);
            return false;
        }
        int projectorStatusCode(const QString &) override { return 2; }
    } host;
    StatusCheckCycle cycle(&host);
    shorten(cycle);
    cycle.clickedIP = kIp;
    QSignalSpy states(&cycle, &StatusCheckCycle::sigGotReturnStatusValue);
    QVERIFY(cycle.clickStatusQuery(kIp));
    QCOMPARE(cycle.mClickTreeState, 0);
    QCOMPARE(states.size(), 1);
    QCOMPARE(states.first().value(1).toString(), QStringLiteral("2"));
    QCOMPARE(host.calls.first(), QStringLiteral("send 127.0.0.7 op status ?"));
    QVERIFY(host.calls.contains(QStringLiteral("panel 127.0.0.7")));
}

void tst_StatusCheckCycle::refreshStatusKeepsAnEndedCheck_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("after");
    QTest::newRow("no check yet") << -1 << 3;
    QTest::newRow("asked") << 2 << 3;
    QTest::newRow("ended") << 5 << 5;
}

void tst_StatusCheckCycle::refreshStatusKeepsAnEndedCheck()
{
    QFETCH(int, state);
    QFETCH(int, after);
    class QueryHost : public RecordingHost
    {
    public:
        QString cmdName2queryByIP(const QString &function, const QString &) override
        {
            return function == QLatin1String("Projector Status") ? QStringLiteral("op status ?") : QString();
        }
        QStringList pollingAllCmds(const QString &) override { return {QStringLiteral("op model ?")}; }
    } host;
    StatusCheckCycle cycle(&host);
    if (state >= 0)
        cycle.mCheckStatusState[kIp] = state;
    cycle.refreshAddressStatus(kIp);
    QCOMPARE(cycle.mCheckStatusState.value(kIp), after);
    // The power state first, then the polled values.
    QCOMPARE(host.calls, QStringList{"refresh 127.0.0.7 forced op status ?,op model ?"});
}

QTEST_MAIN(tst_StatusCheckCycle)
#include "tst_statuscheckcycle.moc"
