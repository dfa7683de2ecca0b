// The settings' rules that need no window: the settings file named on the
// command line and the choice of the local address.
#include "settings/ProgramSettings.h"

#include <QtTest>

// Qt Test keeps each table cell in a QVariant, so the type has to be declared to the meta-type
// system; with that, QList of it works as a column too.
Q_DECLARE_METATYPE(ProgramSettings::LocalInterface)

class TestProgramSettings : public QObject
{
    Q_OBJECT

private slots:
    void commandLineArguments_data();
    void commandLineArguments();
    void localInterfaceChoice_data();
    void localInterfaceChoice();
};

void TestProgramSettings::commandLineArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("program only") << QStringList{"beamdesk"} << QString();
    QTest::newRow("one file") << QStringList{"beamdesk", "/x/my.ini"} << QStringLiteral("/x/my.ini");
    // Two files name no clear choice, so the result is empty, just as when no file is given.
    QTest::newRow("two files") << QStringList{"beamdesk", "/x/a.ini", "/x/b.ini"} << QString();
}

void TestProgramSettings::commandLineArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QCOMPARE(ProgramSettings::iniFileFromArgumentList(arguments), expected);
}

void TestProgramSettings::localInterfaceChoice_data()
{
    using LI = ProgramSettings::LocalInterface;
    QTest::addColumn<QList<ProgramSettings::LocalInterface>>("interfaces");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none: configured address")
        << QList<LI>{} << QStringLiteral("10.1.1.1");
    QTest::newRow("one, even wireless")
        << QList<LI>{{"192.168.5.5", "wlan0", "Wireless", true}} << QStringLiteral("192.168.5.5");
    QTest::newRow("two wired: later in text order")
        << QList<LI>{{"192.168.1.20", "eth1", "eth1", false}, {"10.0.0.5", "eth0", "eth0", false}}
        << QStringLiteral("192.168.1.20");
    QTest::newRow("wired and Wi-Fi")
        << QList<LI>{{"10.0.0.5", "eth0", "eth0", false}, {"192.168.1.20", "x", "Wi-Fi 2", false}}
        << QStringLiteral("10.0.0.5");
    // "WIRELESS" in capitals counts as well, again without the flag.
    QTest::newRow("two wireless: previous kept")
        << QList<LI>{{"10.0.0.5", "wlp1", "wlp1", true}, {"192.168.1.20", "WIRELESS", "w", false}}
        << QStringLiteral("127.0.0.1");
}

void TestProgramSettings::localInterfaceChoice()
{
    QFETCH(QList<ProgramSettings::LocalInterface>, interfaces);
    QFETCH(QString, expected);
    // The second argument is the configured address, the third the previous one.
    QCOMPARE(ProgramSettings::chooseLocalIP(interfaces, QStringLiteral("10.1.1.1"), QStringLiteral("127.0.0.1")),
             expected);
}

QTEST_GUILESS_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
