// Network settings as a projector takes them: which texts are addresses and
// masks, and the normal form they are sent in.
#include "common/NetworkAddress.h"

#include <QtTest>

// Each check is a pair of slots: the _data slot lists texts with the expected result, and its
// partner calls the function once per row.
class TstNetworkAddress : public QObject
{
    Q_OBJECT
private slots:
    void address_data();
    void address();
    void mask_data();
    void mask();
};

void TstNetworkAddress::address_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normal"); // empty: refused
    QTest::newRow("plain") << "192.168.0.100" << "192.168.0.100";
    QTest::newRow("loopback") << "127.0.0.9" << "127.0.0.9";
    // Octets are read as decimal and written without padding, so "009" becomes 9. Up to three
    // digits are accepted; "0001" below is refused although its value is 1.
    QTest::newRow("leading zeros") << "127.000.000.009" << "127.0.0.9";
    QTest::newRow("blanks around") << " 10.0.0.1 " << "10.0.0.1";
    QTest::newRow("all zero") << "0.0.0.0" << "0.0.0.0";
    QTest::newRow("all 255") << "255.255.255.255" << "255.255.255.255";
    QTest::newRow("octet 256") << "192.168.0.256" << "";
    QTest::newRow("octet 999") << "999.1.1.1" << "";
    QTest::newRow("empty octets") << "999.1.." << "";
    QTest::newRow("masked field left half empty") << "127.1.." << "";
    QTest::newRow("three octets") << "10.0.1" << "";
    QTest::newRow("five octets") << "10.0.0.1.5" << "";
    QTest::newRow("four digits") << "10.0.0.0001" << "";
    QTest::newRow("sign") << "10.0.-1.1" << "";
    QTest::newRow("plus sign") << "10.0.+1.1" << "";
    QTest::newRow("blank inside") << "10.0. 1.1" << "";
    QTest::newRow("letters") << "10.0.a.1" << "";
    // A valid address followed by a line break and more text is refused as a whole. Accepting its
    // first line would hide the rest from the caller.
    QTest::newRow("command text") << "1.1.1.1\nop factory.reset" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("dots only") << "..." << "";
}

void TstNetworkAddress::address()
{
    QFETCH(QString, text);
    QFETCH(QString, normal);
    // Refusal is reported as an empty string, so one comparison covers both accepted and refused
    // texts.
    QCOMPARE(NetworkAddress::normalAddress(text), normal);
}

void TstNetworkAddress::mask_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("/24") << "255.255.255.0" << true;
    QTest::newRow("/8") << "255.0.0.0" << true;
    // 240 is 11110000 in binary, so the mask has 8 + 8 + 4 = 20 leading ones followed by zeros.
    QTest::newRow("/20") << "255.255.240.0" << true;
    QTest::newRow("/1") << "128.0.0.0" << true;
    QTest::newRow("/32") << "255.255.255.255" << true;
    QTest::newRow("/0") << "0.0.0.0" << true;
    QTest::newRow("hole in the middle") << "255.0.255.0" << false;
    QTest::newRow("zeros first") << "0.255.255.255" << false;
    QTest::newRow("stray low bit") << "255.255.255.1" << false;
    // 250 is 11111010 in binary: a one follows a zero inside the octet, which breaks the run.
    QTest::newRow("non-contiguous octet") << "255.255.250.0" << false;
    // The mask check also refuses what is not an address at all, so callers need no separate
    // address check first.
    QTest::newRow("not an address") << "255.255.256.0" << false;
    QTest::newRow("incomplete") << "255.255.." << false;
}

void TstNetworkAddress::mask()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(NetworkAddress::isContiguousMask(text), valid);
}

// No application object is created, since both functions work on plain text and need no event
// loop.
QTEST_APPLESS_MAIN(TstNetworkAddress)
#include "tst_networkaddress.moc"
