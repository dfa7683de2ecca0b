// The status check cycle's two state machines without a window: what a reply
// or a time-out does in each state, in order, with what it asks of the
// window and the link recorded and what it tells the registry.
#include "catalogue/commandcatalogue.h"
#include "registry/ProjectorRegistry.h"
#include "status/StatusCheckCycle.h"
#include "status/StatusCheckHost.h"
#include "../support/NetHostStandIns.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QString kIp = QStringLiteral("127.0.0.7");

// Records what the cycle asks of the window and the link, one line per call.
class Recorder : public NetHostStandIn, public StatusCheckLinkStandIn
{
public:
    QStringList calls;
    QStringList listed{kIp};

    // The window's side.
    void refreshClicked(const QString &ip, bool forced, const QStringList &queries) override
    {
        calls << QStringLiteral("refresh %1%2%3")
                     .arg(ip, forced ? QStringLiteral(" forced") : QString(),
                          queries.isEmpty() ? QString() : QLatin1Char(' ') + queries.join(QLatin1Char(',')));
    }
    QStringList listedIPs() const override { return listed; }
    QMap<QString, int> listedPorts() const override
    {
        const_cast<Recorder *>(this)->calls << QStringLiteral("ports");
        return {{kIp, 7000}, {QStringLiteral("127.0.0.8"), 7000}};
    }

    // The link's side.
    bool sendStatusQuery(const QString &ip, const QString &cmd) override
    {
        calls << QStringLiteral("send %1 %2").arg(ip, cmd);
        return true;
    }
    void probe(const QMap<QString, int> &ports, QObject *context,
               std::function<void(const QStringList &)> done) override
    {
        calls << QStringLiteral("probe");
        const QStringList found = ports.keys();
        QTimer::singleShot(0, context, [done, found] { done(found); });
    }
};

// A cycle on a registry of its own, with what the registry and the cycle
// tell recorded in the same list.
struct Bench
{
    Recorder rec;
    ProjectorRegistry registry;
    StatusCheckCycle cycle{&registry, &rec, &rec, &rec.settings, &rec, &rec};

    // modelKnown: the projector's catalogue (the shipped one of its model).
    explicit Bench(bool modelKnown = true)
    {
        registry.setPluginFolder(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"));
        registry.commandCatalogue()->readConsoleFile(QString(), &registry);
        if (modelKnown)
            registry.assumeModel(kIp, QStringLiteral("QT-4K750"));
        QObject::connect(&registry, &ProjectorRegistry::connectedChanged, [this](const QStringList &ips) {
            rec.calls << QStringLiteral("connect ") + ips.last();
        });
        QObject::connect(&registry, &ProjectorRegistry::modelChanged,
                         [this](const QString &, const QString &model) { rec.calls << QStringLiteral("model ") + model; });
        QObject::connect(&cycle, &StatusCheckCycle::sigClickedImaging,
                         [this](const QString &ip) { rec.calls << QStringLiteral("panel ") + ip; });
        QObject::connect(&cycle, &StatusCheckCycle::sigClickedSilent, [this] { rec.calls << QStringLiteral("controls 0"); });
        cycle.timings.stepMs = 5;
        cycle.timings.clickedMs = 20;
        cycle.timings.unknownModelMs = 40;
        cycle.timings.mapRefreshMs = 10;
        cycle.timings.followUpMs = 5;
    }
};

} // namespace

Q_DECLARE_METATYPE(StatusCheckCycle::CheckState)
Q_DECLARE_METATYPE(StatusCheckCycle::ClickState)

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
    void wallOfRepliesRefreshesEachOnceInOrder();
    void serialNumberFromEitherReplyForm_data();
    void serialNumberFromEitherReplyForm();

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
    // follow-up run and returns the (address, state) pairs it reported to
    // the registry.
    static QList<QPair<QString, QString>> deliver(StatusCheckCycle &cycle, const QString &reply)
    {
        QSignalSpy states(cycle.registry(), &ProjectorRegistry::stateChanged);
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
};

// Rows: the check state of the address, whether it is the clicked projector,
// a reply line (empty: the query timed out), and then the host's calls in
// order, the states reported and the check state at the end.
void tst_StatusCheckCycle::checkMachine_data()
{
    using State = StatusCheckCycle::CheckState;
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<State>("endState");

    const QString forced = QStringLiteral("refresh 127.0.0.7 forced");
    QTest::newRow("asked, imaging, the clicked projector")
        << State::Asked << true << "OP STATUS = 2\r\n" << QStringList{"panel 127.0.0.7", forced} << QStringList{"2"}
        << State::Ended;
    QTest::newRow("asked, imaging, another projector")
        << State::Asked << false << "OP STATUS = 2\r\n" << QStringList{forced} << QStringList{"2"} << State::Ended;
    QTest::newRow("single check, standby") << State::Single << true << "OP STATUS = 0\r\n" << QStringList{forced}
                                            << QStringList{"0"} << State::Ended;
    QTest::newRow("the power key is a state too")
        << State::Asked << false << "ack SYSTEM.POWER = 3\r\n" << QStringList{forced} << QStringList{"3"}
        << State::Ended;
    QTest::newRow("asked, a reply of another model: its catalogue follows")
        << State::Asked << false << "OP MODEL = QL-1080\r\n" << QStringList{"model QL-1080"} << QStringList()
        << State::Ended;
    QTest::newRow("asked, a reply of its own model") << State::Asked << false << "OP MODEL = QT-4K750\r\n"
                                                     << QStringList() << QStringList() << State::Ended;
    QTest::newRow("asked, an action's reply") << State::Asked << false << "OP POWER.ON\r\n" << QStringList()
                                              << QStringList() << State::Ended;
    QTest::newRow("start-up sweep asks the serial number")
        << State::AwaitSerial << false << "OP STATUS = 0\r\n" << QStringList{"refresh 127.0.0.7 forced op serial ?"}
        << QStringList() << State::Ended;
    QTest::newRow("refresh under way") << State::Refreshing << false << "OP STATUS = 2\r\n" << QStringList()
                                       << QStringList() << State::Refreshing;
    QTest::newRow("ended") << State::Ended << false << "OP STATUS = 2\r\n" << QStringList() << QStringList()
                           << State::Ended;
    QTest::newRow("not asked") << State::Idle << false << "OP STATUS = 2\r\n" << QStringList() << QStringList()
                               << State::Idle;
    QTest::newRow("single check timed out: asked again")
        << State::Single << true << "" << QStringList{"controls 0", "send 127.0.0.7 op status?"} << QStringList()
        << State::Asked;
    QTest::newRow("single check of another projector timed out")
        << State::Single << false << "" << QStringList{"send 127.0.0.7 op status?"} << QStringList() << State::Asked;
    QTest::newRow("asked again and timed out: unknown")
        << State::Asked << true << "" << QStringList() << QStringList{"-1"} << State::Ended;
    QTest::newRow("refresh under way timed out")
        << State::Refreshing << true << "" << QStringList() << QStringList() << State::Refreshing;
}

void tst_StatusCheckCycle::checkMachine()
{
    using State = StatusCheckCycle::CheckState;
    QFETCH(State, state);
    QFETCH(bool, clicked);
    QFETCH(QString, reply);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, reported);
    QFETCH(State, endState);

    Bench b;
    StatusCheckCycle &cycle = b.cycle;
    cycle.setClickedIP(clicked ? kIp : QStringLiteral("127.0.0.9"));
    cycle.setCheckState(kIp, state);
    const QList<QPair<QString, QString>> states = deliver(cycle, reply);
    QCOMPARE(b.rec.calls, calls);
    QStringList seen;
    for (const auto &s : states) {
        QCOMPARE(s.first, kIp);
        seen << s.second;
    }
    QCOMPARE(seen, reported);
    QCOMPARE(cycle.checkState(kIp), endState);
    // The click machine was idle and stays so.
    QCOMPARE(cycle.clickState(), StatusCheckCycle::ClickState::Idle);
}

// Rows: the click state, whether the reply comes from the clicked projector,
// whether its model is known, a reply line (empty: a time-out), then the
// host's calls in order, the states reported and the click state at the end.
void tst_StatusCheckCycle::clickMachine_data()
{
    using Click = StatusCheckCycle::ClickState;
    QTest::addColumn<Click>("clickState");
    QTest::addColumn<bool>("fromClicked");
    QTest::addColumn<bool>("modelKnown");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<Click>("endState");
    QTest::addColumn<bool>("listed"); // the projector is one of the list's

    QTest::newRow("imaging: connected, panel read, refreshed")
        << Click::Asked << true << true << "OP STATUS = 2\r\n"
        << QStringList{"connect 127.0.0.7", "panel 127.0.0.7", "refresh 127.0.0.7"} << QStringList{"2"}
        << Click::Idle << true;
    QTest::newRow("imaging, model unknown: the list probed first")
        << Click::Asked << true << false << "OP STATUS = 2\r\n"
        << QStringList{"connect 127.0.0.7", "panel 127.0.0.7", "ports", "probe", "connect 127.0.0.8",
                       "refresh 127.0.0.7"}
        << QStringList{"2"} << Click::Idle << true;
    QTest::newRow("standby: a forced refresh") << Click::AskedAgain << true << true << "OP STATUS = 0\r\n"
                                               << QStringList{"refresh 127.0.0.7 forced"} << QStringList{"0"}
                                               << Click::Idle << true;
    QTest::newRow("a reply that is no state") << Click::Asked << true << true << "OP MODEL = QT-4K750\r\n"
                                              << QStringList() << QStringList() << Click::Idle << true;
    QTest::newRow("another projector's reply") << Click::Asked << false << true << "OP STATUS = 2\r\n"
                                               << QStringList() << QStringList() << Click::Asked << true;
    QTest::newRow("timed out: asked again") << Click::Asked << true << true << ""
                                            << QStringList{"controls 0", "send 127.0.0.7 op status?"} << QStringList()
                                            << Click::AskedAgain << true;
    QTest::newRow("imaging, not in the list: not connected")
        << Click::Asked << true << true << "OP STATUS = 2\r\n" << QStringList{"panel 127.0.0.7", "refresh 127.0.0.7"}
        << QStringList{"2"} << Click::Idle << false;
    QTest::newRow("timed out again: unknown") << Click::AskedAgain << true << true << "" << QStringList()
                                              << QStringList{"-1"} << Click::Idle << true;
}

void tst_StatusCheckCycle::clickMachine()
{
    using Click = StatusCheckCycle::ClickState;
    QFETCH(Click, clickState);
    QFETCH(bool, fromClicked);
    QFETCH(bool, modelKnown);
    QFETCH(QString, reply);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, reported);
    QFETCH(Click, endState);
    QFETCH(bool, listed);

    Bench b(modelKnown);
    if (!listed)
        b.rec.listed.clear();
    StatusCheckCycle &cycle = b.cycle;
    cycle.setClickedIP(fromClicked ? kIp : QStringLiteral("127.0.0.9"));
    // The click's query, as a click asks it (the send recorded is not part
    // of what the reply does).
    bool ended = false;
    cycle.clickStatusQuery(kIp, [&ended] { ended = true; });
    if (clickState == Click::AskedAgain)
        cycle.slotStatusTimedOut(kIp);
    settle();
    b.rec.calls.clear();
    const QList<QPair<QString, QString>> states = deliver(cycle, reply);
    QCOMPARE(b.rec.calls, calls);
    QStringList seen;
    for (const auto &s : states)
        seen << s.second;
    QCOMPARE(seen, reported);
    QVERIFY(cycle.clickState() == endState);
    // The click goes on once its query has ended, not before.
    QCOMPARE(ended, endState == Click::Idle);
    // No check was under way: none is made.
    QVERIFY(cycle.checkState(kIp) == StatusCheckCycle::CheckState::Idle);
}

// A click right after a poll asked the same projector: the link drops the
// repeated question, and the state kept answers the click at once.
void tst_StatusCheckCycle::clickQueryDroppedByTheGuardIsAnsweredByTheKnownState()
{
    class Dropping : public Recorder
    {
    public:
        bool sendStatusQuery(const QString &ip, const QString &cmd) override
        {
            Recorder::sendStatusQuery(ip, cmd);
            return false;
        }
    } rec;
    ProjectorRegistry registry;
    registry.setLastStatus(kIp, QStringLiteral("2"));
    StatusCheckCycle cycle(&registry, &rec, &rec, &rec.settings, &rec, &rec);
    cycle.timings.stepMs = 5;
    cycle.timings.clickedMs = 20;
    cycle.timings.unknownModelMs = 40;
    cycle.timings.mapRefreshMs = 10;
    connect(&cycle, &StatusCheckCycle::sigClickedImaging, [&rec](const QString &ip) { rec.calls << "panel " + ip; });
    cycle.setClickedIP(kIp);
    QSignalSpy states(&registry, &ProjectorRegistry::stateChanged);
    bool ended = false;
    cycle.clickStatusQuery(kIp, [&ended] { ended = true; });
    QCOMPARE(states.size(), 1);
    QCOMPARE(states.first().value(1).toString(), QStringLiteral("2"));
    QTRY_VERIFY(ended);
    QVERIFY(cycle.clickState() == StatusCheckCycle::ClickState::Idle);
    QCOMPARE(rec.calls.first(), QStringLiteral("send 127.0.0.7 op status ?"));
    QVERIFY(rec.calls.contains(QStringLiteral("panel 127.0.0.7")));
}

void tst_StatusCheckCycle::refreshStatusKeepsAnEndedCheck_data()
{
    using State = StatusCheckCycle::CheckState;
    QTest::addColumn<State>("state");
    QTest::addColumn<State>("after");
    QTest::newRow("no check yet") << State::Idle << State::Refreshing;
    QTest::newRow("asked") << State::Asked << State::Refreshing;
    QTest::newRow("ended") << State::Ended << State::Ended;
}

void tst_StatusCheckCycle::refreshStatusKeepsAnEndedCheck()
{
    using State = StatusCheckCycle::CheckState;
    QFETCH(State, state);
    QFETCH(State, after);
    Bench b;
    b.cycle.setCheckState(kIp, state);
    b.cycle.refreshAddressStatus(kIp);
    QVERIFY(b.cycle.checkState(kIp) == after);
    // The power state first, then the polled values.
    QCOMPARE(b.rec.calls.size(), 1);
    const QString call = b.rec.calls.first();
    QVERIFY2(call.startsWith(QStringLiteral("refresh 127.0.0.7 forced op status ?,")), qPrintable(call));
    QVERIFY2(call.contains(QStringLiteral(",op model ?")), qPrintable(call));
}

// A wall's state replies handled together: every projector's refresh
// follows once, in the order of the replies.
void tst_StatusCheckCycle::wallOfRepliesRefreshesEachOnceInOrder()
{
    Bench b;
    StatusCheckCycle &cycle = b.cycle;
    QStringList ips;
    for (int i = 10; i < 50; ++i)
        ips << QStringLiteral("127.0.0.%1").arg(i);
    for (const QString &ip : qAsConst(ips))
        cycle.setCheckState(ip, StatusCheckCycle::CheckState::Asked);
    // Every second one is imaging (none is the clicked one): all are
    // refreshed after the same step.
    for (int i = 0; i < ips.size(); ++i)
        cycle.slotCmdResult(ips.at(i), i % 2 ? QStringLiteral("OP STATUS = 2\r\n") : QStringLiteral("OP STATUS = 0\r\n"));
    settle();
    QStringList refreshed;
    for (const QString &call : qAsConst(b.rec.calls))
        if (call.startsWith(QLatin1String("refresh ")))
            refreshed << call;
    QStringList expected;
    for (const QString &ip : qAsConst(ips))
        expected << QStringLiteral("refresh %1 forced").arg(ip);
    QCOMPARE(refreshed, expected);
    for (const QString &ip : qAsConst(ips))
        QCOMPARE(cycle.checkState(ip), StatusCheckCycle::CheckState::Ended);
}

// A projector tells its serial number in the reply to the query its
// catalogue names ("op serial ?": "OP SERIAL = ..."), or as "OP SER.NO"
// (the discovery reply's item, the query of a projector without a
// catalogue): the registry holds the newest of either, for every view.
void tst_StatusCheckCycle::serialNumberFromEitherReplyForm_data()
{
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<QString>("serial");
    QTest::newRow("catalogue query") << QStringList{"OP SERIAL = QT750K1000123007\r\n"} << "QT750K1000123007";
    QTest::newRow("other form") << QStringList{"OP SER.NO = SIM4711\r\n"} << "SIM4711";
    QTest::newRow("any case, spaces") << QStringList{"op  serial=  qt-1 \r\n"} << "qt-1";
    QTest::newRow("newest of either") << QStringList{"OP SER.NO = A1\r\n", "OP SERIAL = B2\r\n"} << "B2";
    QTest::newRow("no number keeps the known")
        << QStringList{"OP SERIAL = A1\r\n", "OP SERIAL = \r\n", "OP SERIAL\r\n"} << "A1";
    QTest::newRow("other keys") << QStringList{"OP MODEL = QT-4K750\r\n", "OP SERIAL.PORT = 1\r\n",
                                               "OP SW.VERSION = 1.0\r\n"}
                                << "";
}

void tst_StatusCheckCycle::serialNumberFromEitherReplyForm()
{
    QFETCH(QStringList, replies);
    QFETCH(QString, serial);
    Bench b;
    for (const QString &reply : qAsConst(replies))
        b.cycle.slotCmdResult(kIp, reply);
    QCOMPARE(b.registry.serialNumber(kIp), serial);
    // Another projector's replies are its own.
    QCOMPARE(b.registry.serialNumber(QStringLiteral("127.0.0.8")), QString());
}

QTEST_MAIN(tst_StatusCheckCycle)
#include "tst_statuscheckcycle.moc"
