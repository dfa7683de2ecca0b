// Same-projector guard, port rule and the small helpers of the command link.
#include "link/CommandLinkSupport.h"
#include "link/SendGuard.h"
#include "link/TcpPortRule.h"

#include <QtTest>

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
};

void TestLinkGuard::heldCallIsSentWithNewestPayload()
{
    SendGuard guard(nullptr, 300);
    QStringList sent;
    auto call = [&](const QString &value) {
        auto send = [&sent, value] { sent << value; };
        if (guard.admit(QStringLiteral("A"), QStringLiteral("op brightness ="), value, send))
            send();
    };
    call(QStringLiteral("1"));
    call(QStringLiteral("2"));
    call(QStringLiteral("3"));
    QCOMPARE(sent, QStringList{QStringLiteral("1")});
    QCOMPARE(guard.heldCount(QStringLiteral("A")), 1);
    QTRY_COMPARE_WITH_TIMEOUT(sent, (QStringList{QStringLiteral("1"), QStringLiteral("3")}), 10000);
    // A later call of the address goes out behind anything held before it:
    // the newest value was sent once, not again.
    call(QStringLiteral("4"));
    QTRY_VERIFY_WITH_TIMEOUT(sent.contains(QStringLiteral("4")), 10000);
    QCOMPARE(sent, (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));
}

void TestLinkGuard::otherAddressesPassAndSameSettingIsNotRepeated()
{
    SendGuard guard(nullptr, 300);
    int later = 0;
    auto noop = [&later] { ++later; };
    QVERIFY(guard.admit(QStringLiteral("A"), QStringLiteral("s"), QStringLiteral("1"), noop));
    QVERIFY(guard.admit(QStringLiteral("B"), QStringLiteral("s"), QStringLiteral("1"), noop));
    QVERIFY(guard.admit(QStringLiteral("A"), QStringLiteral("s"), QStringLiteral("1"), noop));
    // The same command again right away: held back and, being what was just
    // sent, not sent a second time.
    QVERIFY(!guard.admit(QStringLiteral("A"), QStringLiteral("s"), QStringLiteral("1"), noop));
    // A held call of another value goes out behind it.
    bool other = false;
    QVERIFY(!guard.admit(QStringLiteral("A"), QStringLiteral("t"), QStringLiteral("2"), [&other] { other = true; }));
    QTRY_VERIFY_WITH_TIMEOUT(other, 10000);
    QCOMPARE(later, 0);
}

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
    guard.setClock([&t] { return t; });
    auto noop = [] {};
    QVERIFY(guard.admit(QStringLiteral("A"), QStringLiteral("s"), QStringLiteral("1"), noop));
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
        const bool now = guard.admit(QStringLiteral("A"), slot, value, send);
        if (now)
            send();
        return now;
    };
    QVERIFY(call(QStringLiteral("set="), QStringLiteral("1")));
    t = 100;
    QVERIFY(!call(QStringLiteral("set="), QStringLiteral("5")));
    t = 1000; // the held call's timer has not run yet
    QVERIFY(!call(QStringLiteral("read"), QStringLiteral("?")));
    // Another address is not kept waiting.
    QVERIFY(guard.admit(QStringLiteral("B"), QStringLiteral("read"), QStringLiteral("?"), [] {}));
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 3, 10000);
    QCOMPARE(sent, (QStringList{QStringLiteral("set=1"), QStringLiteral("set=5"), QStringLiteral("read?")}));
}

void TestLinkGuard::portRule_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("expected");
    QTest::newRow("no record") << 0 << 7000;
    QTest::newRow("22") << 22 << 7000;
    QTest::newRow("23") << 23 << 23;
    QTest::newRow("5000") << 5000 << 5000;
    QTest::newRow("7000") << 7000 << 7000;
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
    QTest::newRow("case and blanks") << labels << " hdmi1 " << 0;
    QTest::newRow("hyphen") << labels << "HDMI 2" << 1;
    QTest::newRow("displayport 1") << labels << "DisplayPort 1" << 2;
    QTest::newRow("plain displayport") << labels << "DisplayPort" << -1;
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
    QCOMPARE(CommandLink::timeoutTextAddress(QStringLiteral("127.0.0.2>>\r\nOP A = 1\r\n")), QString());
    QCOMPARE(CommandLink::batchTextAddress(QStringLiteral("127.0.0.7>\r\nOP PRERR.1 = x\r\n")), QStringLiteral("127.0.0.7"));
    QCOMPARE(CommandLink::errorRecordLines(QStringLiteral("127.0.0.7"), QStringLiteral("127.0.0.7>\r\nOP PRERR.1 = a\r\n\r\nOP PRERR.2 = b\r\n")),
             (QStringList{QStringLiteral("\t     No: Code PwrOn RunTime TotalTime L1(HrPwrVol) L2(HrPwrVol) T(TiTc) FANs "),
                          QStringLiteral("127.0.0.7>"), QStringLiteral("OP PRERR.1 = a"), QStringLiteral("OP PRERR.2 = b")}));
}

QTEST_MAIN(TestLinkGuard)
#include "tst_link_guard.moc"
