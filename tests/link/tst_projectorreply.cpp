// Reply lines of projectors taken apart, and the transfer address an address
// query gives, without any connection.
#include "link/ProjectorReply.h"

#include <QtTest>

// Qt Test pairs each slot with the "_data" slot of the same name and runs it once per row. A
// QFETCH must repeat a column's name and type exactly, because a mismatch shows only at run time.
class TestProjectorReply : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void transferAddress_data();
    void transferAddress();
    void check_data();
    void check();
    void awaitedKey_data();
    void awaitedKey();
};

void TestProjectorReply::parse_data()
{
    // The leading text is the prefix of the command that was sent. Its last character belongs to
    // it: the blank in "op " and the dot that closes an address.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("leading");
    // "key|value|flags": flags r (refused), u (unknown command), n (no "=").
    QTest::addColumn<QString>("expected");

    // The line end is cut from the value, and the key keeps the case it arrived in.
    QTest::newRow("op form") << "OP CUSTOM.WARP = 2\r\n" << "op " << "CUSTOM.WARP|2|";
    // Runs of blanks inside a value shrink to one, so "Memory  2 " gives "Memory 2".
    QTest::newRow("op form, inner blanks") << "OP  custom_warp   =   Memory  2 " << "op " << "custom_warp|Memory 2|";
    QTest::newRow("star form") << "ack NETWORK.MODE = 1" << "*" << "NETWORK.MODE|1|";
    // Only the prefixes that are answered with "ack" take it.
    QTest::newRow("ack to an op line") << "ack CUSTOM.WARP = 2" << "op " << "|2|";
    // The projector answers without the "&" of the command, so the address has to be recognised
    // both with and without it.
    QTest::newRow("ampersand form") << "ack 127.0.0.2.GEO.CUSTOMWARP = 2" << "&127.0.0.2." << "GEO.CUSTOMWARP|2|";
    QTest::newRow("ampersand kept in the reply") << "ack &127.0.0.2.GEO.CUSTOMWARP = 2" << "&127.0.0.2." << "GEO.CUSTOMWARP|2|";
    // Another projector's address (127.0.0.20 starts like 127.0.0.2) names no key.
    QTest::newRow("ampersand, other address") << "ack 127.0.0.20.GEO.CUSTOMWARP = 2" << "&127.0.0.2." << "|2|";
    // An "=" with nothing behind it still counts as having a value, so the value is empty and the
    // n flag is absent.
    QTest::newRow("ampersand, key with blank") << "ack 7.0.0.2. 0=" << "&7.0.0.2." << "0||";
    // An "OP" line is read the same way even when commands go out with an address prefix.
    QTest::newRow("op line of an ampersand model") << "OP INS.NETWORKIPADDRESS = 127.0.0.2" << "&127.0.0.2." << "INS.NETWORKIPADDRESS|127.0.0.2|";
    QTest::newRow("refused with key") << "nack CUSTOM.WARP = 0" << "op " << "CUSTOM.WARP|0|r";
    // A bare "nack" names no key and has no "=", so both key and value stay empty.
    QTest::newRow("refused alone") << "nack" << "*" << "||rn";
    // An unknown command has its own flag and does not set refused as well. Callers of parse()
    // have to look at both.
    QTest::newRow("unknown command") << "Unknown Command: op foo ?" << "op " << "||un";
    // "NA" is an ordinary value at this stage, with no flag set. Counting it as a failure is left
    // to check().
    QTest::newRow("not available") << "OP CUSTOM.WARP = NA" << "op " << "CUSTOM.WARP|NA|";
    QTest::newRow("action reply") << "OP CUSTOM.WARP.PLAY" << "op " << "CUSTOM.WARP.PLAY||n";
    QTest::newRow("second = ignored") << "OP A = b = c" << "op " << "A|b|";
    // Without a known prefix the key stays empty, yet the text after "=" is still read. An empty
    // key is therefore what marks a foreign line, not an empty value.
    QTest::newRow("garbage") << "hello = 3" << "op " << "|3|";
    QTest::newRow("empty") << "" << "op " << "||n";
}

void TestProjectorReply::parse()
{
    QFETCH(QString, reply);
    QFETCH(QString, leading);
    QFETCH(QString, expected);
    const ProjectorReply r = ProjectorReplies::parse(reply, leading);
    QString flags;
    // Flags are appended in the fixed order r, u, n, and the expected strings must use that order:
    // "rn", not "nr".
    if (r.refused)
        flags += QLatin1Char('r');
    if (r.unknownCommand)
        flags += QLatin1Char('u');
    if (!r.hasValue)
        flags += QLatin1Char('n');
    // One arg() call with three strings fills all places in a single pass, so a "%1" inside a
    // reply would not be replaced again.
    QCOMPARE(QStringLiteral("%1|%2|%3").arg(r.key, r.value, flags), expected);
}

// Text that gives no usable address yields an empty string, which is the only sign of failure the
// caller gets.
void TestProjectorReply::transferAddress_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("address") << "127.0.0.2" << "127.0.0.2";
    QTest::newRow("blanks around") << " 192.168.0.100 " << "192.168.0.100";
    QTest::newRow("not available") << "NA" << "";
    QTest::newRow("a mode value") << "1" << "";
    QTest::newRow("three parts") << "10.0.1" << "";
    // Well formed, but it names no host that a transfer could connect to.
    QTest::newRow("any address") << "0.0.0.0" << "";
    QTest::newRow("part too large") << "192.168.0.300" << "";
    QTest::newRow("IPv6") << "::1" << "";
    QTest::newRow("empty") << "" << "";
}

void TestProjectorReply::transferAddress()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(ProjectorReplies::transferAddress(value), expected);
}

// Each reply weighed against the command it should answer: a refusing
// projector never passes for a successful one, and an answer to another
// command is never taken for this one.
void TestProjectorReply::check_data()
{
    // The two results are independent: a reply may fail without matching, or match and still fail.
    // All four combinations occur in the rows.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("awaited");
    QTest::addColumn<QString>("leading");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<bool>("failed");
    const QString op = QStringLiteral("op ");
    // Keys are compared without regard to case: the reply has CUST.WP.WRITE, the command
    // cust.wp.write.
    QTest::newRow("set accepted") << "OP CUST.WP.WRITE = 2" << "cust.wp.write" << op << true << false;
    // A "." split would read "wp" as the value of this line.
    QTest::newRow("set refused NA") << "OP cust.wp.write = NA" << "cust.wp.write" << op << true << true;
    // An action is answered by its key alone, so a missing "=" is no failure.
    QTest::newRow("action accepted") << "OP WARP.RESET" << "warp.reset" << op << true << false;
    QTest::newRow("action with blanks") << "  OP   CUST.WP.PLAY  " << "cust.wp.play" << op << true << false;
    QTest::newRow("nack with key") << "nack CUST.WP.SEND = 2" << "cust.wp.send" << op << true << true;
    // A refusal without a key cannot be told apart by command, so it counts as the answer to the
    // awaited one.
    QTest::newRow("bare nack") << "nack" << "warp.reset" << op << true << true;
    QTest::newRow("unknown command") << "Unknown Command" << "hsg.reset" << op << true << true;
    QTest::newRow("unknown command text") << "Unknown Command: x" << "hsg.reset" << op << true << true;
    QTest::newRow("other key") << "OP ACTIVE.WARP = 6" << "warp.cust" << op << false << false;
    // The failure is reported even though the line answers another command. A caller that looks
    // only at failed would blame the wrong command.
    QTest::newRow("other key NA") << "OP ACTIVE.WARP = NA" << "warp.cust" << op << false << true;
    QTest::newRow("nack of other key") << "nack SHUTTER = 1" << "warp.cust" << op << false << true;
    QTest::newRow("value with dots") << "OP A.B.C = NA" << "a.b.c" << op << true << true;
    QTest::newRow("no key") << "garbage" << "warp.reset" << op << false << false;
    // An empty awaited key accepts a reply with whatever key it has.
    QTest::newRow("any key awaited") << "OP SHUTTER = 0" << "" << op << true << false;
    QTest::newRow("ack to address") << "ack 127.0.0.2.WARP.GRID = 0" << "warp.grid" << "&127.0.0.2." << true << false;
    QTest::newRow("ack to address NA") << "ack 127.0.0.2.WARP.GRID = NA" << "warp.grid" << "&127.0.0.2." << true
                                       << true;
    QTest::newRow("ack to other address") << "ack 127.0.0.3.WARP.GRID = 0" << "warp.grid" << "&127.0.0.2." << false
                                          << false;
    QTest::newRow("star ack") << "ack WARP.GRID = 0" << "warp.grid" << "*" << true << false;
    // After an "op " command the "ack" form yields no key, so the line matches nothing although
    // its text names the awaited key.
    QTest::newRow("ack after op") << "ack WARP.GRID = 0" << "warp.grid" << op << false << false;
}

void TestProjectorReply::check()
{
    QFETCH(QString, reply);
    QFETCH(QString, awaited);
    QFETCH(QString, leading);
    QFETCH(bool, matches);
    QFETCH(bool, failed);
    const ReplyCheck c = ProjectorReplies::check(reply, awaited, leading);
    QCOMPARE(c.matches, matches);
    QCOMPARE(c.failed, failed);
    // accepted() has to agree with the other two results in every row, so it needs no column of
    // its own.
    QCOMPARE(c.accepted(), matches && !failed);
}

// The awaited key is the command without its prefix and without the " = value" or " ?" behind it.
// This is the text check() takes as its awaited argument.
void TestProjectorReply::awaitedKey_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("leading");
    QTest::addColumn<QString>("key");
    QTest::newRow("set") << "op cust.wp.send = 2" << "op " << "cust.wp.send";
    QTest::newRow("action") << "op warp.reset" << "op " << "warp.reset";
    QTest::newRow("read") << "op shutter ?" << "op " << "shutter";
    // The step number is part of the key, since only a blank followed by "=" or "?" ends it in
    // these rows.
    QTest::newRow("lens step") << "op lens.up.2" << "op " << "lens.up.2";
    QTest::newRow("star") << "*warp.grid = 0" << "*" << "warp.grid";
    // The address has dots too, so the prefix must be removed as a whole: cutting at the first dot
    // would leave "0.0.2.warp.grid".
    QTest::newRow("address") << "&127.0.0.2.warp.grid = 0" << "&127.0.0.2." << "warp.grid";
}

void TestProjectorReply::awaitedKey()
{
    QFETCH(QString, command);
    QFETCH(QString, leading);
    QFETCH(QString, key);
    QCOMPARE(ProjectorReplies::awaitedKey(command, leading), key);
}

QTEST_GUILESS_MAIN(TestProjectorReply)
#include "tst_projectorreply.moc"
