// Reply lines of projectors taken apart, and the transfer address an address
// query gives, without any connection.
#include "link/ProjectorReply.h"

#include <QtTest>

class TestProjectorReply : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void transferAddress_data();
    void transferAddress();
};

void TestProjectorReply::parse_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("leading");
    // "key|value|flags": flags r (refused), u (unknown command), n (no "=").
    QTest::addColumn<QString>("expected");

    QTest::newRow("op form") << "OP CUSTOM.WARP = 2\r\n" << "op " << "CUSTOM.WARP|2|";
    QTest::newRow("op form, inner blanks") << "OP  custom_warp   =   Memory  2 " << "op " << "custom_warp|Memory 2|";
    QTest::newRow("star form") << "ack NETWORK.MODE = 1" << "*" << "NETWORK.MODE|1|";
    // Only the prefixes that are answered with "ack" take it.
    QTest::newRow("ack to an op line") << "ack CUSTOM.WARP = 2" << "op " << "|2|";
    QTest::newRow("ampersand form") << "ack 127.0.0.2.GEO.CUSTOMWARP = 2" << "&127.0.0.2." << "GEO.CUSTOMWARP|2|";
    QTest::newRow("ampersand kept in the reply") << "ack &127.0.0.2.GEO.CUSTOMWARP = 2" << "&127.0.0.2." << "GEO.CUSTOMWARP|2|";
    // Another projector's address (127.0.0.20 starts like 127.0.0.2) names no key.
    QTest::newRow("ampersand, other address") << "ack 127.0.0.20.GEO.CUSTOMWARP = 2" << "&127.0.0.2." << "|2|";
    QTest::newRow("ampersand, key with blank") << "ack 7.0.0.2. 0=" << "&7.0.0.2." << "0||";
    QTest::newRow("op line of an ampersand model") << "OP INS.NETWORKIPADDRESS = 127.0.0.2" << "&127.0.0.2." << "INS.NETWORKIPADDRESS|127.0.0.2|";
    QTest::newRow("refused with key") << "nack CUSTOM.WARP = 0" << "op " << "CUSTOM.WARP|0|r";
    QTest::newRow("refused alone") << "nack" << "*" << "||rn";
    QTest::newRow("unknown command") << "Unknown Command: op foo ?" << "op " << "||un";
    QTest::newRow("not available") << "OP CUSTOM.WARP = NA" << "op " << "CUSTOM.WARP|NA|";
    QTest::newRow("action reply") << "OP CUSTOM.WARP.PLAY" << "op " << "CUSTOM.WARP.PLAY||n";
    QTest::newRow("second = ignored") << "OP A = b = c" << "op " << "A|b|";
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
    if (r.refused)
        flags += QLatin1Char('r');
    if (r.unknownCommand)
        flags += QLatin1Char('u');
    if (!r.hasValue)
        flags += QLatin1Char('n');
    QCOMPARE(QStringLiteral("%1|%2|%3").arg(r.key, r.value, flags), expected);
}

void TestProjectorReply::transferAddress_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("address") << "127.0.0.2" << "127.0.0.2";
    QTest::newRow("blanks around") << " 192.168.0.100 " << "192.168.0.100";
    QTest::newRow("not available") << "NA" << "";
    QTest::newRow("a mode value") << "1" << "";
    QTest::newRow("three parts") << "10.0.1" << "";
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

QTEST_GUILESS_MAIN(TestProjectorReply)
#include "tst_projectorreply.moc"
