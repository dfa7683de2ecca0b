// The projector state code and the rules for names and addresses.
#include "projectors/ProjectorEntry.h"
#include "projectors/ProjectorNameRules.h"
#include "projectors/ProjectorStatusCode.h"

#include <QtTest>

// Table-driven checks of free functions and of one default-made struct. No state is shared between
// the slots, so their order does not matter.
class TestProjectorRules : public QObject
{
    Q_OBJECT
private slots:
    void stateCode_data();
    void stateCode();
    void groupName_data();
    void groupName();
    void projectorName_data();
    void projectorName();
    void address_data();
    void address();
    void defaultEntry();
};

// The word in brackets decides the code, not the number in front of it. Whatever has no known word
// in a closed pair of brackets yields 6.
void TestProjectorRules::stateCode_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("code");
    QTest::newRow("nothing stored") << "" << 6;
    QTest::newRow("bare number") << "2" << 6;
    QTest::newRow("standby") << "0 [Standby]" << 0;
    QTest::newRow("reset is standby") << "0 [Reset]" << 0;
    QTest::newRow("warm up") << "1 [Warm up]" << 1;
    // The warm-up words are matched in any case, whereas the rows below show that "cooling",
    // "standby" and "imaging" in lower case are unknown and give 6.
    QTest::newRow("warm up any case") << "1 [wARM Up]" << 1;
    QTest::newRow("warmup without blank") << "1 [WarmUp]" << 1;
    QTest::newRow("power up") << "1 [Power Up]" << 1;
    QTest::newRow("warming") << "1 [Warming]" << 1;
    QTest::newRow("imaging") << "2 [Imaging]" << 2;
    QTest::newRow("active is imaging") << "2 [Active]" << 2;
    QTest::newRow("blanks trimmed") << "2 [  Imaging ]" << 2;
    QTest::newRow("cooling") << "3 [Cooling]" << 3;
    QTest::newRow("error") << "4 [Error]" << 4;
    QTest::newRow("warning") << "4 [Warning]" << 4;
    QTest::newRow("failure") << "4 [Failure]" << 4;
    QTest::newRow("cooling lower case") << "3 [cooling]" << 6;
    QTest::newRow("standby lower case") << "0 [standby]" << 6;
    QTest::newRow("imaging lower case") << "2 [imaging]" << 6;
    QTest::newRow("unknown word") << "5 [Eco]" << 6;
    QTest::newRow("empty brackets") << "2 []" << 6;
    QTest::newRow("open bracket only") << "2 [Imaging" << 6;
    // The first closing bracket stands before the opening one, so no word can be cut out between
    // them and the result is 6, although "[Imaging]" follows.
    QTest::newRow("close before open") << "] 2 [Imaging]" << 6;
    QTest::newRow("first word counts") << "4 [Warning] [Standby]" << 4;
    // The labels of the shipped catalogue files.
    QTest::newRow("catalogue warming up") << "1 [Warming Up]" << 1;
    // "Power On" means imaging (2), while "Power Up" above means warming up (1). The whole word
    // has to be compared, not just its beginning.
    QTest::newRow("catalogue power on") << "2 [Power On]" << 2;
    QTest::newRow("catalogue cooling down") << "3 [Cooling Down]" << 3;
    QTest::newRow("catalogue power on lower case") << "2 [power on]" << 6;
    QTest::newRow("offline") << "Offline" << 6;
}

void TestProjectorRules::stateCode()
{
    QFETCH(QString, value);
    QFETCH(int, code);
    QCOMPARE(projectorStatusCodeFromValue(value), code);
}

// Group names are stricter than projector names: they may not be empty or blank, and "Found" is
// reserved in any case and with blanks around it. "Found2" passes because only the whole name is
// reserved.
void TestProjectorRules::groupName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "Hall" << true;
    QTest::newRow("with blank") << "Main Hall" << true;
    QTest::newRow("unicode") << QString::fromUtf8("Bühne 2") << true;
    QTest::newRow("found-ish but longer") << "Found2" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks only") << "   " << false;
    QTest::newRow("Found") << "Found" << false;
    QTest::newRow("found lower") << "found" << false;
    QTest::newRow("FOUND upper") << "FOUND" << false;
    QTest::newRow("found with blanks") << " Found " << false;
    // The comma separates the fields of the list file and a line feed ends a row, so a name
    // holding either could not be read back as one field.
    QTest::newRow("comma") << "Hall,1" << false;
    QTest::newRow("line feed") << "Hall\nB" << false;
    QTest::newRow("carriage return") << "Hall\rB" << false;
    // Joined from parts because a string literal converted to QString would stop at the NUL and
    // test plain "Hall" instead.
    QTest::newRow("NUL") << QString("Hall") + QChar(0) + "B" << false;
    QTest::newRow("tab") << "Hall\tB" << false;
    QTest::newRow("C1 control") << QString("Hall") + QChar(0x85) << false;
}

// The function returns an error text, and an empty one means the name is accepted. Only that
// distinction is checked here, not the wording.
void TestProjectorRules::groupName()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    const QString error = ProjectorNameRules::groupNameError(name);
    QCOMPARE(error.isEmpty(), accepted);
}

// A projector may have no name or be called "Found", but the comma and the control characters are
// refused as for groups.
void TestProjectorRules::projectorName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "Left" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("Found is fine for a projector") << "Found" << true;
    QTest::newRow("comma") << "Left,Top" << false;
    QTest::newRow("line feed") << "Left\n" << false;
    QTest::newRow("carriage return") << "\rLeft" << false;
    QTest::newRow("NUL") << QString("Le") + QChar(0) + "ft" << false;
    QTest::newRow("escape") << "Left\x1b[2J" << false;
    QTest::newRow("delete") << "Left\x7f" << false;
    // U+00A0 comes right after the C1 control range, which ends at U+009F, so it must still be
    // accepted.
    QTest::newRow("no-break space is fine") << QString("Left") + QChar(0xA0) + "Top" << true;
}

void TestProjectorRules::projectorName()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(ProjectorNameRules::projectorNameError(name).isEmpty(), accepted);
}

// The error column holds the exact message, and the canonical column counts only where that
// message is empty.
void TestProjectorRules::address_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("canonical");
    QTest::newRow("plain") << "192.168.0.21" << "" << "192.168.0.21";
    // Leading zeros are padding and the parts are read as decimal: "021" becomes 21, not the octal
    // 17.
    QTest::newRow("masked leading zeros") << "192.168.000.021" << "" << "192.168.0.21";
    QTest::newRow("masked blanks") << "192.168.0  .21 " << "" << "192.168.0.21";
    QTest::newRow("three parts") << "192.168.1" << "Invalid IP Address." << "";
    QTest::newRow("empty parts") << "..." << "Invalid IP Address." << "";
    QTest::newRow("part above 255") << "192.168.0.256" << "Invalid IP Address." << "";
    QTest::newRow("letters") << "192.168.a.1" << "Invalid IP Address." << "";
    QTest::newRow("five parts") << "1.2.3.4.5" << "Invalid IP Address." << "";
    QTest::newRow("taken") << "10.0.0.5" << "IP already exist." << "";
    QTest::newRow("taken in masked form") << "10.000.000.005" << "IP already exist." << "";
}

void TestProjectorRules::address()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(QString, canonical);
    QString out;
    QCOMPARE(ProjectorNameRules::addressError(text, {"10.0.0.5"}, &out), error);
    // What the output parameter holds after an error is not fixed by this test, so callers should
    // use it only when the returned text is empty.
    if (error.isEmpty())
        QCOMPARE(out, canonical);
}

// The list reader's tests expect these same values for rows with missing fields. Column -1 is what
// marks a projector as not placed; row 0 alone says nothing.
void TestProjectorRules::defaultEntry()
{
    ProjectorEntry entry;
    QVERIFY(entry.group.isEmpty() && entry.ip.isEmpty() && entry.name.isEmpty() && entry.model.isEmpty());
    QCOMPARE(entry.col, -1);
    QCOMPARE(entry.row, 0);
    QCOMPARE(entry.port, 7000);
}

QTEST_GUILESS_MAIN(TestProjectorRules)
#include "tst_projectorrules.moc"
