// Command texts, reply parsing and control roles of the panels' command cycle.
#include "panelcycle/PanelCommands.h"

#include <QtTest>

using namespace PanelCommands;

// Checks the text helpers of the panels' command cycle without a projector: command lines built
// from keys and values, reply lines split back into key and value, and control names mapped to
// roles, partners and catalogue terms. Four of the tests are table-driven: a _data slot fills
// rows, and Qt Test runs the slot of the same name once for each row. The rows share no state, so
// they can be added or reordered freely.
class TstPanelCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds a table by the slot's name plus "_data", so the two must be renamed together.
    // pairs() has no table and runs once.
    void setAndActionTexts_data();
    void setAndActionTexts();
    void gainInThousandths_data();
    void gainInThousandths();
    void replies_data();
    void replies();
    void roles_data();
    void roles();
    void pairs();
};

void TstPanelCommands::setAndActionTexts_data()
{
    // The command is already built while the table is filled, so one table can cover the set,
    // action, read and status builders.
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("expected");
    QTest::newRow("set index") << setCommand(QStringLiteral("color.mode"), 2) << "op color.mode = 2";
    QTest::newRow("set negative") << setCommand(QStringLiteral("hsg.red.hue"), -12) << "op hsg.red.hue = -12";
    QTest::newRow("set text") << setCommand(QStringLiteral("pic.Gamma"), QStringLiteral("2.2")) << "op pic.Gamma = 2.2";
    QTest::newRow("set, key padded") << setCommand(QStringLiteral(" hsg.reset "), 0) << "op hsg.reset = 0";
    // A missing key or value must give empty text, not a partial line such as "op  = 5". QString
    // compares null and empty as equal, so either passes.
    QTest::newRow("no key, no set") << setCommand(QString(), 5) << "";
    QTest::newRow("blank key, no set") << setCommand(QStringLiteral("  "), 5) << "";
    QTest::newRow("no value, no set") << setCommand(QStringLiteral("color.mode"), QString()) << "";
    QTest::newRow("action") << actionCommand(QStringLiteral("hsg.reset")) << "op hsg.reset";
    QTest::newRow("no key, no action") << actionCommand(QString()) << "";
    QTest::newRow("read") << readCommand(QStringLiteral("color.max")) << "op color.max ?";
    QTest::newRow("no key, no read") << readCommand(QString()) << "";
    QTest::newRow("status") << statusCommand() << "op status ?";
}

void TstPanelCommands::setAndActionTexts()
{
    QFETCH(QString, built);
    QFETCH(QString, expected);
    QCOMPARE(built, expected);
}

void TstPanelCommands::gainInThousandths_data()
{
    QTest::addColumn<double>("units");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.64") << 0.64 << "640";
    QTest::newRow("0.875") << 0.875 << "875";
    QTest::newRow("1.999") << 1.999 << "1999";
    QTest::newRow("0.001") << 0.001 << "1";
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("1.5") << 1.5 << "1500";
    QTest::newRow("0.1 (binary fraction)") << 0.1 << "100";
    // Below one thousandth the fraction stays: 0.0005 * 1000 gives "0.5", not a rounded "1" or
    // "0".
    QTest::newRow("0.0005") << 0.0005 << "0.5";
}

void TstPanelCommands::gainInThousandths()
{
    QFETCH(double, units);
    QFETCH(QString, text);
    QCOMPARE(gainValueText(units), text);
}

void TstPanelCommands::replies_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("value reply") << "OP HSG.RED.HUE = 12\r\n" << true << "HSG.RED.HUE" << "12";
    QTest::newRow("carriage return ends the value") << "OP COLOR.MAX = 1\rjunk" << true << "COLOR.MAX" << "1";
    QTest::newRow("lower-case op") << "op color.mode = 3" << true << "color.mode" << "3";
    QTest::newRow("spaces simplified") << "OP   A.B   =   x  y " << true << "A.B" << "x y";
    // The value ends at the second equals sign, so "a = b" yields just "a".
    QTest::newRow("second equals sign") << "OP K = a = b" << true << "K" << "a";
    // hasValue and key are independent: a refusal still parses as a value, and its empty key is
    // what keeps it from being stored.
    QTest::newRow("no OP prefix stores nothing") << "nack K = 3" << true << "" << "3";
    QTest::newRow("ack with address") << "ack 10.20.30.40.geo.CustomWarp = 2" << true << "geo.CustomWarp" << "2";
    // An empty value still counts as one, because the equals sign decides hasValue. The four
    // address numbers and the blank after them are not part of the key "0".
    QTest::newRow("ack, blank after the address") << "ack 7.0.0.2. 0=" << true << "0" << "";
    QTest::newRow("ack without address") << "ack  color.mode = 1" << true << "color.mode" << "1";
    QTest::newRow("unknown command") << "Unknown Command" << false << "" << "";
    QTest::newRow("action answer") << "OP HSG.RESET" << false << "" << "";
}

void TstPanelCommands::replies()
{
    QFETCH(QString, line);
    QFETCH(bool, hasValue);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const Reply r = parseReply(line);
    QCOMPARE(r.hasValue, hasValue);
    QCOMPARE(r.key, key);
    QCOMPARE(r.value, value);
}

void TstPanelCommands::roles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    // Roles are stored as int, which Qt Test can hold and print without registering the enum.
    QTest::newRow("combo") << "comboboxColorMode" << int(Role::Value);
    QTest::newRow("slider") << "sliderHSG_RedHue" << int(Role::Value);
    QTest::newRow("spin box") << "spinboxMCGDRX" << int(Role::Value);
    QTest::newRow("gain") << "doublespinboxTCGD1RG" << int(Role::Gain);
    QTest::newRow("white gain") << "doublespinboxTCGD2WG" << int(Role::Gain);
    QTest::newRow("double spin box, no gain") << "doublespinboxOther" << int(Role::None);
    QTest::newRow("action button") << "pushbuttonHSG_Reset" << int(Role::Action);
    // The prefix match is case-sensitive: "pushbutton" makes an action, while "pushButton" has no
    // role here.
    QTest::newRow("own-slot button") << "pushButtonSendMCGD" << int(Role::None);
    QTest::newRow("capital combo") << "comboBoxIP" << int(Role::None);
    QTest::newRow("label") << "label_43" << int(Role::None);
}

void TstPanelCommands::roles()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    QCOMPARE(int(roleOf(name)), role);
}

void TstPanelCommands::pairs()
{
    // Pairing works both ways by swapping the prefix and keeping the rest; a name with neither
    // prefix gives an empty string.
    QCOMPARE(pairedName(QStringLiteral("sliderRedGain")), QStringLiteral("spinboxRedGain"));
    QCOMPARE(pairedName(QStringLiteral("spinboxHSG_WhiteBlueGain")), QStringLiteral("sliderHSG_WhiteBlueGain"));
    QCOMPARE(pairedName(QStringLiteral("comboboxColorMode")), QString());
    QCOMPARE(functionName(QStringLiteral("(Color Mode)")), QStringLiteral("Color Mode"));
    QCOMPARE(categoryOf(QStringLiteral("127.0.0.2:Picture")), QStringLiteral("Picture"));
    // Without an address and colon in front, the text comes back unchanged.
    QCOMPARE(categoryOf(QStringLiteral("Picture")), QStringLiteral("Picture"));
}

// Control names are plain strings here and no widget is created, so an application object without
// a GUI is enough.
QTEST_GUILESS_MAIN(TstPanelCommands)
#include "tst_panelcommands.moc"
