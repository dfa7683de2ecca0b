// Same-projector guard, port rule, the reply pacer and the small helpers of
// the command link.
#include "link/CommandLinkSupport.h"
#include "link/ReplyPacer.h"
#include "link/SendGuard.h"
#include "link/TcpPortRule.h"

#include <QtTest>

// Checks how commands to a projector are spaced and how its replies are handed out, using plain
// objects without a network. SendGuard tells a caller either to send at once or that the call
// stays with the guard, which later runs the callable itself. ReplyPacer queues work per owner and
// address and runs it from the event loop. The remaining tests feed fixed texts and numbers to the
// port rule and the text helpers. Each test builds its own guard or pacer, so no queue carries
// over.
class TestLinkGuard : public QObject
{
    Q_OBJECT
private slots:
    void heldCallIsSentWithNewestPayload();
    void otherAddressesPassAndSameSettingIsNotRepeated();
    void heldSettingsOfOneAddressGoOutOneByOne();
    void callAfterGuardTimePasses();
    void laterCallWaitsBehindAHeldOne();
    void portRule_data();
    void portRule();
    void inputLabels_data();
    void inputLabels();
    void texts();
    void pacerSlicesInPostOrder();
    void pacerDropsGoneOwnersAndDroppedAddresses();
    void pacerRunNowTakesTheAddressEarlierPosts();
};

void TestLinkGuard::heldCallIsSentWithNewestPayload()
{
    // The guard time is 300 ms of real time here, so the calls below come well inside it unless
    // the machine stalls.
    SendGuard guard(nullptr, 300);
    QStringList sent;
    auto call = [&](const QString &value) {
        // The value is captured by copy because a held call runs after this lambda has returned,
        // while the list outlives the wait.
        auto send = [&sent, value] { sent << value; };
        // True means the caller sends now and the guard forgets the callable; false means the
        // guard has taken over and may run it later. Sending in both cases would put a value out
        // twice.
        if (guard.admit(QStringLiteral("A"), QStringLiteral("op brightness ="), value, send))
            send();
    };
    call(QStringLiteral("1"));
    call(QStringLiteral("2"));
    call(QStringLiteral("3"));
    QCOMPARE(sent, QStringList{QStringLiteral("1")});
    // Values 2 and 3 share one slot, so 3 took the place of 2 and a single call is held.
    QCOMPARE(guard.heldCount(QStringLiteral("A")), 1);
    QTRY_COMPARE_WITH_TIMEOUT(sent, (QStringList{QStringLiteral("1"), QStringLiteral("3")}), 10000);
    // A later call of the address goes out behind anything held before it:
    // the newest value was sent once, not again.
    call(QStringLiteral("4"));
    // Depending on how much time has passed since 3 went out, 4 is sent at once or held, so the
    // check waits instead of expecting either.
    QTRY_VERIFY_WITH_TIMEOUT(sent.contains(QStringLiteral("4")), 10000);
    QCOMPARE(sent, (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));
}

void TestLinkGuard::otherAddressesPassAndSameSettingIsNotRepeated()
{
    SendGuard guard(nullptr, 300);
    int later = 0;
    // Counts runs by the guard itself. The admitted calls are left to the caller, so this must
    // still be zero at the end.
    auto noop = [&later] { ++later; };
    QVERIFY(guard.admit(QStringLiteral("A"), QStringLiteral("s"), QStringLiteral("1"), noop));
    QVERIFY(guard.admit(QStringLiteral("B"), QStringLiteral("s"), QStringLiteral("1"), noop));
    // This second call to A passes within the guard time because a call to B came between them.
    QVERIFY(guard.admit(QStringLiteral("A"), QStringLiteral("s"), QStringLiteral("1"), noop));
    // The same command again right away: held back and, being what was just
    // sent, not sent a second time.
    QVERIFY(!guard.admit(QStringLiteral("A"), QStringLiteral("s"), QStringLiteral("1"), noop));
    // A held call of another value goes out behind it.
    bool other = false;
    QVERIFY(!guard.admit(QStringLiteral("A"), QStringLiteral("t"), QStringLiteral("2"), [&other] { other = true; }));
    // Held calls of one address go out in order, so once this one has run, the repeated command
    // before it has already been dealt with and the count below is final.
    QTRY_VERIFY_WITH_TIMEOUT(other, 10000);
    QCOMPARE(later, 0);
}

// A newer payload keeps the place of the one it replaces. After b=1 is sent, b=2 and c=7 are held;
// b=4 then replaces b=2 ahead of c=7, which gives b=1, b=4, c=7.
void TestLinkGuard::heldSettingsOfOneAddressGoOutOneByOne()
{
    SendGuard guard(nullptr, 200);
    QStringList sent;
    auto call = [&](const QString &slot, const QString &value) {
        auto send = [&sent, slot, value] { sent << slot + value; };
        if (guard.admit(QStringLiteral("A"), slot, value, send))
            send();
    };
    call(QStringLiteral("b="), QStringLiteral("1"));
    call(QStringLiteral("b="), QStringLiteral("2"));
    call(QStringLiteral("c="), QStringLiteral("7"));
    call(QStringLiteral("b="), QStringLiteral("4"));
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 3, 10000);
    QCOMPARE(sent, (QStringList{QStringLiteral("b=1"), QStringLiteral("b=4"), QStringLiteral("c=7")}));
}

void TestLinkGuard::callAfterGuardTimePasses()
{
    SendGuard guard(nullptr, 300);
    qint64 t = 0;
    // The guard reads its time from this variable, so the test can move past the guard time
    // without waiting.
    guard.setClock([&t] { return t; });
    auto noop = [] {};
    QVERIFY(guard.admit(QStringLiteral("A"), QStringLiteral("s"), QStringLiteral("1"), noop));
    // 450 ms after the first call is beyond the 300 ms guard time, and nothing is held for A, so
    // the next call passes with a new value.
    t = 450;
    QVERIFY(guard.admit(QStringLiteral("A"), QStringLiteral("s"), QStringLiteral("2"), noop));
}

// The guard's timer runs late (a busy machine): a call that comes after the
// guard time but before the held call went out must not overtake it, or a
// read would be answered with the value from before the write.
void TestLinkGuard::laterCallWaitsBehindAHeldOne()
{
    SendGuard guard(nullptr, 300);
    qint64 t = 0;
    guard.setClock([&t] { return t; });
    QStringList sent;
    auto call = [&](const QString &slot, const QString &value) {
        auto send = [&sent, slot, value] { sent << slot + value; };
        // The answer is handed back as well, so the test can check both the decision and the final
        // order.
        const bool now = guard.admit(QStringLiteral("A"), slot, value, send);
        if (now)
            send();
        return now;
    };
    QVERIFY(call(QStringLiteral("set="), QStringLiteral("1")));
    // 100 ms is inside the guard time, so set=5 is held.
    t = 100;
    QVERIFY(!call(QStringLiteral("set="), QStringLiteral("5")));
    t = 1000; // the held call's timer has not run yet
    // By the clock the guard time is long over, 1000 against 300, yet the read is refused because
    // set=5 is still held for A.
    QVERIFY(!call(QStringLiteral("read"), QStringLiteral("?")));
    // Another address is not kept waiting.
    QVERIFY(guard.admit(QStringLiteral("B"), QStringLiteral("read"), QStringLiteral("?"), [] {}));
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 3, 10000);
    // The read comes after set=5, so its answer would show the new value.
    QCOMPARE(sent, (QStringList{QStringLiteral("set=1"), QStringLiteral("set=5"), QStringLiteral("read?")}));
}

void TestLinkGuard::portRule_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("expected");
    QTest::newRow("no record") << 0 << 7000;
    // 22 and 23 mark the lower edge: 23 is kept, while 22 gives the default and is not raised to
    // 23.
    QTest::newRow("22") << 22 << 7000;
    QTest::newRow("23") << 23 << 23;
    QTest::newRow("5000") << 5000 << 5000;
    QTest::newRow("7000") << 7000 << 7000;
    // One above the highest accepted port also falls back to the default.
    QTest::newRow("7001") << 7001 << 7000;
    QTest::newRow("negative") << -1 << 7000;
}

void TestLinkGuard::portRule()
{
    QFETCH(int, record);
    QFETCH(int, expected);
    QCOMPARE(tcpPortByRule(record, 7000), expected);
}

void TestLinkGuard::inputLabels_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<int>("index");
    const QStringList labels{QStringLiteral("HDMI 1"), QStringLiteral("HDMI-2"), QStringLiteral("DisplayPort"), QStringLiteral("DVI")};
    // Case and blanks do not count in the comparison, so this finds "HDMI 1" at index 0.
    QTest::newRow("case and blanks") << labels << " hdmi1 " << 0;
    QTest::newRow("hyphen") << labels << "HDMI 2" << 1;
    // A lone "DisplayPort" label stands for the first such input, so a request with number 1 finds
    // it.
    QTest::newRow("displayport 1") << labels << "DisplayPort 1" << 2;
    // The label as a one-model group's input box offers it.
    QTest::newRow("plain displayport") << labels << "DisplayPort" << 2;
    // The unnumbered label must not answer for a second input; no match is -1.
    QTest::newRow("second displayport") << labels << "DisplayPort 2" << -1;
    const QStringList numbered{QStringLiteral("DisplayPort 1"), QStringLiteral("DisplayPort 2")};
    // The same equality the other way round: a request without a number means number 1.
    QTest::newRow("numbered displayport") << numbered << "DisplayPort" << 0;
    QTest::newRow("unknown") << labels << "SDI" << -1;
}

void TestLinkGuard::inputLabels()
{
    QFETCH(QStringList, labels);
    QFETCH(QString, requested);
    QFETCH(int, index);
    QCOMPARE(CommandLink::findInputLabel(labels, requested), index);
}

void TestLinkGuard::texts()
{
    QCOMPARE(CommandLink::timeoutTextAddress(QStringLiteral("999Timeout! TargetIP:127.0.0.2 Cmd:\"op status ?\"")),
             QStringLiteral("127.0.0.2"));
    // A batch text also starts with an address, but it is not a time-out text, so no address is
    // returned.
    QCOMPARE(CommandLink::timeoutTextAddress(QStringLiteral("127.0.0.2>>\r\nOP A = 1\r\n")), QString());
    QCOMPARE(CommandLink::batchTextAddress(QStringLiteral("127.0.0.7>\r\nOP PRERR.1 = x\r\n")), QStringLiteral("127.0.0.7"));
    // The result starts with a fixed column heading, then the text split into lines without line
    // ends; the blank line between the two records is left out.
    QCOMPARE(CommandLink::errorRecordLines(QStringLiteral("127.0.0.7"), QStringLiteral("127.0.0.7>\r\nOP PRERR.1 = a\r\n\r\nOP PRERR.2 = b\r\n")),
             (QStringList{QStringLiteral("\t     No: Code PwrOn RunTime TotalTime L1(HrPwrVol) L2(HrPwrVol) T(TiTc) FANs "),
                          QStringLiteral("127.0.0.7>"), QStringLiteral("OP PRERR.1 = a"), QStringLiteral("OP PRERR.2 = b")}));
}

void TestLinkGuard::pacerSlicesInPostOrder()
{
    // Slices of no time: one post per slice, the event loop in between.
    ReplyPacer pacer;
    pacer.sliceMs = 0;
    QObject a, b;
    QStringList ran;
    pacer.post(&a, QStringLiteral("A"), [&] {
        ran << QStringLiteral("A1");
        // Queued while A1 runs, so it can run only after the pacer has given control back to the
        // event loop. Its place before B1 proves that it did.
        QMetaObject::invokeMethod(&b, [&] { ran << QStringLiteral("loop"); }, Qt::QueuedConnection);
    });
    pacer.post(&b, QStringLiteral("B"), [&] { ran << QStringLiteral("B1"); });
    pacer.post(&a, QStringLiteral("A"), [&] { ran << QStringLiteral("A2"); });
    QVERIFY(ran.isEmpty()); // from the event loop, never inside the post
    // Counts the posts of one address; without an argument, as below, all addresses count.
    QCOMPARE(pacer.waiting(QStringLiteral("A")), 2);
    QTRY_COMPARE_WITH_TIMEOUT(ran.size(), 4, 10000);
    QCOMPARE(ran, (QStringList{QStringLiteral("A1"), QStringLiteral("loop"), QStringLiteral("B1"), QStringLiteral("A2")}));
    QCOMPARE(pacer.waiting(), 0);
}

void TestLinkGuard::pacerDropsGoneOwnersAndDroppedAddresses()
{
    ReplyPacer pacer;
    QObject a, c, d;
    // On the heap so that it can be deleted while its post still waits.
    auto *b = new QObject;
    QStringList ran;
    pacer.post(&a, QStringLiteral("A"), [&] { ran << QStringLiteral("a"); });
    pacer.post(b, QStringLiteral("B"), [&] { ran << QStringLiteral("b"); });
    pacer.post(&c, QStringLiteral("A"), [&] { ran << QStringLiteral("c"); });
    pacer.post(&a, QStringLiteral("A"), [&] { ran << QStringLiteral("a again"); });
    // The post of a deleted owner must be skipped, as its work may refer to the owner.
    delete b;
    QList<QObject *> dropped;
    // Removes both owners' posts for A without running them and reports the owners, so a caller
    // can tell them.
    pacer.dropAddress(QStringLiteral("A"), [&](QObject *owner) { dropped << owner; });
    QCOMPARE(dropped, (QList<QObject *>{&a, &c})); // each owner once
    // Posted last: had the post of the deleted owner survived, it would have run first and shown
    // up in the list.
    pacer.post(&d, QStringLiteral("D"), [&] { ran << QStringLiteral("d"); });
    QTRY_VERIFY_WITH_TIMEOUT(!ran.isEmpty(), 10000);
    QCOMPARE(ran, QStringList{QStringLiteral("d")});
}

void TestLinkGuard::pacerRunNowTakesTheAddressEarlierPosts()
{
    ReplyPacer pacer;
    QObject a1, a2, a3, b, other;
    QStringList ran;
    pacer.post(&a1, QStringLiteral("A"), [&] { ran << QStringLiteral("a1"); });
    pacer.post(&b, QStringLiteral("B"), [&] { ran << QStringLiteral("b"); });
    pacer.post(&a2, QStringLiteral("A"), [&] { ran << QStringLiteral("a2"); });
    pacer.post(&a3, QStringLiteral("A"), [&] { ran << QStringLiteral("a3"); });
    // An owner without a waiting post gets false, and nothing runs.
    QVERIFY(!pacer.runNow(&other));
    // Asking for a2 also runs a1, which was posted earlier for the same address. The post for B
    // and the later a3 keep waiting.
    QVERIFY(pacer.runNow(&a2));
    // The projector's replies before a2's, then a2's: at once, in order.
    QCOMPARE(ran, (QStringList{QStringLiteral("a1"), QStringLiteral("a2")}));
    QCOMPARE(pacer.waiting(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(ran.size(), 4, 10000);
    QCOMPARE(ran, (QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("b"), QStringLiteral("a3")}));
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestLinkGuard)
#include "tst_link_guard.moc"
