// The command lists of the settings transfers, computed from the shipped
// catalogues and the built-in caption table.
#include "catalogue/captiontable.h"
#include "catalogue/commandcatalogue.h"
#include "project/SettingsCommands.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QtTest>

using namespace SettingsTransfer;

namespace {
// The loopback addresses serve as catalogue keys: initTestCase loads one model's block under each,
// and a test picks a model by passing its address. A is also the textual beginning of B and X.
const QString A = QStringLiteral("127.0.0.1");  // QT-4K750
const QString B = QStringLiteral("127.0.0.12"); // QL-1080
const QString X = QStringLiteral("127.0.0.13"); // QX-W9000
// The build must define BEAMDESK_SOURCE_DIR as a quoted string, because it is joined to the path
// by literal concatenation.
const QString PluginDir = QStringLiteral(BEAMDESK_SOURCE_DIR "/data/pluginPJ");

// Keeps the order of the queries, so a test can check positions as well as contents.
QStringList commandsOf(const QList<Query> &queries)
{
    QStringList out;
    for (const Query &q : queries)
        out << q.command;
    return out;
}
} // namespace

// Qt Test calls initTestCase first and then the other slots, running a test once for each row its
// _data slot adds. The catalogue and caption maps are filled once and shared by the tests, so a
// test that changes mCat has to put it back before it ends.
class TestSettingsCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void replies_data();
    void replies();
    void readListFollowsEachModel();
    void onlyAnsweredValuesAreStored();
    void writeList_data();
    void writeList();
    void writeMatchesNamesWithUnderscore();
    void backupFile();
    void restoreList();
    void restoreOfOtherFiles_data();
    void restoreOfOtherFiles();
    void backupFileChoice_data();
    void backupFileChoice();

private:
    // Handed to readConsoleFile as the parent. Members are destroyed in reverse order of
    // declaration, so standing before mCat lets it outlive the catalogue.
    QObject mParent;
    CommandCatalogue mCat;
    // Filled together with mReadable from the same caption table. Reading and backup need both
    // maps, while restoring needs only this one.
    Catalogue::WidgetFuncMap mMap;
    Catalogue::ReadableSettings mReadable;
};

void TestSettingsCommands::initTestCase()
{
    // A failed check here makes Qt Test skip the test functions, so they never run on a
    // half-loaded catalogue.
    QVERIFY(mCat.readConsoleFile(PluginDir + QStringLiteral("/default.csv"), &mParent));
    QVERIFY(mCat.loadBlock(A, QStringLiteral("QT-4K750"), PluginDir, {}));
    QVERIFY(mCat.loadBlock(B, QStringLiteral("QL-1080"), PluginDir, {}));
    QVERIFY(mCat.loadBlock(X, QStringLiteral("QX-W9000"), PluginDir, {}));
    Catalogue::parseCaptionTable(QString::fromLatin1(Catalogue::captionTableText()), &mMap, &mReadable);
}

void TestSettingsCommands::replies_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("isValue");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("value") << "OP BRIGHTNESS = 50\r\n" << true << "BRIGHTNESS" << "50";
    // The head "op" is matched in either case and a lone CR is enough as line end. The key is
    // returned as it was sent, without a change of case.
    QTest::newRow("lower case head") << "op contrast = 7\r" << true << "contrast" << "7";
    // Only the first "=" separates key and value, so the value "a=b=c" survives whole.
    QTest::newRow("value holding =") << "OP PROJECTOR.NAME = a=b=c\r\n" << true << "PROJECTOR.NAME" << "a=b=c";
    // An empty value is still an answer: isValue is true and only the text is empty.
    QTest::newRow("empty value") << "OP NAME = \r\n" << true << "NAME" << "";
    // The head decides, not the "=": this line has the shape of a value, yet it must give neither
    // key nor value.
    QTest::newRow("refused") << "nack BRIGHTNESS = 50\r\n" << false << "" << "";
    QTest::newRow("no equals") << "nack BRIGHTNESS\r\n" << false << "" << "";
}

void TestSettingsCommands::replies()
{
    QFETCH(QString, line);
    const Reply r = parseReply(line);
    QFETCH(bool, isValue);
    QCOMPARE(r.isValue, isValue);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(r.key, key);
    QCOMPARE(r.value, value);
}

void TestSettingsCommands::readListFollowsEachModel()
{
    const QList<Query> a = readQueries(mReadable, mMap, mCat, A);
    const QList<Query> b = readQueries(mReadable, mMap, mCat, B);
    // The exact count catches a setting that drops out of the read list or slips into it.
    QCOMPARE(a.size(), 308);
    QCOMPARE(b.size(), 308);
    for (const QList<Query> *list : {&a, &b}) {
        // Created anew for each list, because a function may occur in both lists but only once
        // within either.
        QSet<QString> functions;
        for (const Query &q : *list) {
            QVERIFY2(!functions.contains(q.function), qPrintable(q.function));
            functions.insert(q.function);
            // The key kept in the query is the very text sent to the projector, so an answer can
            // be matched to its query by that key.
            QCOMPARE(q.command, QStringLiteral("op %1 ?").arg(q.key));
        }
    }
    // Caption-table order; buttons (power) and block lines are not read.
    QCOMPARE(commandsOf(a).mid(0, 3), (QStringList{"op aspect.ratio ?", "op auto.source ?", "op shutter ?"}));
    QVERIFY(!commandsOf(a).contains("op power.on ?"));
    // Each projector is asked with the keys of its own model.
    const QStringList x = commandsOf(readQueries(mReadable, mMap, mCat, X));
    // The same number of settings is read from this model although its keys differ, as
    // "pic.Contrast" does from "contrast".
    QCOMPARE(x.size(), 308);
    QVERIFY(x.contains("op pic.Contrast ?"));
    QVERIFY(!x.contains("op contrast ?"));
    QVERIFY(commandsOf(a).contains("op contrast ?"));
}

void TestSettingsCommands::onlyAnsweredValuesAreStored()
{
    const QList<Query> queries = readQueries(mReadable, mMap, mCat, A);
    QMap<QString, QString> answered;
    // Answers are filed under the command key, while stored items carry the function name:
    // "3d.format" comes back below as "C3D_Format".
    answered.insert(QStringLiteral("3d.format"), QStringLiteral("2 [Frame Sequential]"));
    answered.insert(QStringLiteral("brightness"), QStringLiteral("12"));
    const QList<AdjustItem> items = itemsToStore(queries, answered, mCat, A);
    // Two of the 308 queries have an answer, so two items result; the others leave no empty
    // entries behind.
    QCOMPARE(items.size(), 2);
    // In caption-table order; category from the projector's catalogue.
    const AdjustItem *format = nullptr;
    const AdjustItem *brightness = nullptr;
    // The pointers refer into items, which is const and stays unchanged, so they remain valid to
    // the end of the test.
    for (const AdjustItem &i : items) {
        if (i.item == QLatin1String("C3D_Format"))
            format = &i;
        if (i.item == QLatin1String("Brightness"))
            brightness = &i;
    }
    // Returns from the test if either item is missing, which keeps the lines below from
    // dereferencing a null pointer.
    QVERIFY(format && brightness);
    QCOMPARE(format->category, QStringLiteral("3D"));
    // The label in brackets is stored with the value; it is cut off only when the value is written
    // back.
    QCOMPARE(format->value, QStringLiteral("2 [Frame Sequential]"));
    QCOMPARE(brightness->category, QStringLiteral("Picture"));
}

void TestSettingsCommands::writeList_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("command"); // "" = nothing sent
    // Tells the two reasons for sending nothing apart: a skipped item leaves both lists empty, a
    // refused one is also reported by name.
    QTest::addColumn<bool>("refused");
    QTest::newRow("list value") << "Aspect_Ratio" << "1 [16:9]" << "op aspect.ratio = 1" << false;
    // Surrounding blanks and all labels are cut, so " 12 [a] [b] " is sent as 12.
    QTest::newRow("two labels") << "Brightness" << " 12 [a] [b] " << "op brightness = 12" << false;
    QTest::newRow("NA") << "Brightness" << "NA" << "" << false;
    QTest::newRow("empty") << "Brightness" << "" << "" << false;
    // Nothing is left once the label is cut, so this counts as an empty value and not as a
    // refusal.
    QTest::newRow("label only") << "Brightness" << "[x]" << "" << false;
    QTest::newRow("read only") << "Model_Name" << "QT-4K750" << "" << false;
    QTest::newRow("unknown item") << "No_Such_Function" << "1" << "" << false;
    // Addressing stays with the projector: a new address taken in the middle of a transfer would
    // cut it off from the commands that follow.
    QTest::newRow("ip address") << "Network_IP_Address" << "10.0.0.9" << "" << false;
    QTest::newRow("subnet mask") << "Network_SubnetMask" << "255.0.0.0" << "" << false;
    QTest::newRow("gateway") << "Network_Gateway" << "10.0.0.1" << "" << false;
    QTest::newRow("dns") << "Network_DNS" << "10.0.0.1" << "" << false;
    QTest::newRow("dhcp") << "Network_DHCP" << "1 [On]" << "" << false;
    // Other network settings are written back like any other.
    QTest::newRow("network mode") << "Network_Mode" << "1 [Service]" << "op network.mode = 1" << false;
    QTest::newRow("network standby power") << "Network_StandbyPower" << "1 [Active]"
                                           << "op network.standbypower = 1" << false;
    QTest::newRow("input") << "Input_Select" << "2 [DisplayPort]" << "" << false;
    QTest::newRow("pip input") << "PIP_Input" << "1" << "" << false;
    QTest::newRow("test pattern") << "Test_Pattern" << "1 [Grid]" << "" << false;
    QTest::newRow("auto test pattern") << "Auto_Test_Pattern" << "1" << "" << false;
    // The read list does ask for the shutter, so a project can hold this value; it has to be held
    // back on writing.
    QTest::newRow("shutter") << "Shutter" << "1 [Closed]" << "" << false;
    QTest::newRow("align pattern") << "EdgeBlend_AlignPattern" << "1 [On]" << "" << false;
    // Actions are never replayed: a lens memory saved over with where the
    // lens is now, a lens moved, a projector switched or reset.
    QTest::newRow("lens memory save") << "Lens_MemorySave" << "1" << "" << false;
    QTest::newRow("lens memory load") << "Lens_MemoryLoad" << "1" << "" << false;
    QTest::newRow("lens memory clear") << "Lens_MemoryClear" << "1" << "" << false;
    QTest::newRow("lens centre") << "Lens_Center" << "1" << "" << false;
    QTest::newRow("lens nudge") << "Lens_Up" << "1" << "" << false;
    QTest::newRow("power off") << "Power_Off" << "1" << "" << false;
    QTest::newRow("factory reset") << "Factory_Reset" << "1" << "" << false;
    QTest::newRow("warp reset") << "Warp_Reset" << "1" << "" << false;
    // The clock read when the project was saved is past: never written.
    QTest::newRow("clock date") << "Clock_Date" << "2026-01-01" << "" << false;
    QTest::newRow("clock time") << "Clock_Time" << "08:00" << "" << false;
    // Settings beside them are.
    QTest::newRow("clock time zone") << "Clock_Time_Zone" << "2" << "op clock.time.zone = 2" << false;
    // A plain text value is sent as it stands. The name shares its beginning with the lens memory
    // actions above, yet it is a setting.
    QTest::newRow("lens memory name") << "Lens_Memory1" << "Hall" << "op lens.mem.1 = Hall" << false;
    QTest::newRow("schedule time") << "Schedule1_On_Time" << "07:30" << "op schedule1.on.time = 07:30" << false;
    // Sent unchecked, this value would become two commands, the second one switching DHCP. The
    // whole item is refused; it is not shortened to 5.
    QTest::newRow("CR LF inside") << "Brightness" << "5\r\nop network.dhcp = 1" << "" << true;
    // Refusal is not limited to line ends: a tab inside the value is enough.
    QTest::newRow("tab inside") << "Brightness" << "5\t6" << "" << true;
}

void TestSettingsCommands::writeList()
{
    QFETCH(QString, item);
    QFETCH(QString, value);
    QFETCH(QString, command);
    QFETCH(bool, refused);
    QStringList refusedItems;
    // The category "X" is made up, and the expected commands still come out: the item is found by
    // its function name alone.
    const QStringList out = writeCommands({{QStringLiteral("X"), item, value}}, mCat, A, &refusedItems);
    // An empty command column stands for an empty list, not for a list holding one empty string.
    QCOMPARE(out, command.isEmpty() ? QStringList() : QStringList{command});
    QCOMPARE(refusedItems, refused ? QStringList{item} : QStringList());
}

void TestSettingsCommands::writeMatchesNamesWithUnderscore()
{
    // A catalogue row whose function name holds "_".
    CommandTable *table = mCat.table();
    // An address no other test uses, so that removing its block at the end takes away nothing but
    // the row added here.
    const QString ip = QStringLiteral("127.0.0.77");
    auto addRow = [&](const QString &function, const QString &op) {
        table->appendRowTexts(
            {{ip + QStringLiteral(":Installation"), function, op, QStringLiteral(""), QStringLiteral("=?")}});
    };
    // The name mixes "_" and a blank. Turning each "_" of the stored "Edge_Mode_Level" into a
    // blank would give "Edge Mode Level", which matches no row, so the comparison has to allow for
    // both.
    addRow(QStringLiteral("Edge_Mode Level"), QStringLiteral("edge.mode.level"));
    const QStringList out =
        writeCommands({{QString(), QStringLiteral("Edge_Mode_Level"), QStringLiteral("3")}}, mCat, ip);
    QCOMPARE(out, QStringList{QStringLiteral("op edge.mode.level = 3")});
    mCat.removeBlock(ip);
}

void TestSettingsCommands::backupFile()
{
    QMap<QString, QString> answered;
    answered.insert(QStringLiteral("aspect.ratio"), QStringLiteral("1 [16:9]"));
    const QJsonObject o = backupObject(mReadable, mMap, mCat, A, answered);
    // QJsonObject returns its keys sorted, hence this order, with the plain strings IP and Tag
    // standing among the category objects.
    QStringList expected{"3D", "Basic", "Control", "CustomLogo", "EdgeBlend", "Geometry", "IP",
                         "Input", "Installation", "Lens", "Masking", "Picture", "Service", "Tag"};
    QCOMPARE(o.keys(), expected);
    QCOMPARE(o.value("IP").toString(), A);
    QCOMPARE(o.value("Tag").toString(), QStringLiteral("Backup"));
    const QJsonObject basic = o.value("Basic").toObject();
    // A backup files the value under the widget name, not the function name, and keeps its label.
    QCOMPARE(basic.value("comboboxAspectRatio_Info").toString(), QStringLiteral("1 [16:9]"));
    // Entries that were not answered, power pairs and the block opening are empty.
    for (const char *key : {"comboboxAutoSource_Info", "toolbuttonPowerOn", "Proj_Cate_Basic"}) {
        // Checked separately because value() on a missing key would also give an empty string, and
        // the comparison below would pass.
        QVERIFY2(basic.contains(QLatin1String(key)), key);
        QCOMPARE(basic.value(QLatin1String(key)).toString(), QString());
    }
    // The backup lists the addressing entries too; it is the restore that leaves them out.
    QVERIFY(o.value("Installation").toObject().contains("lineeditIpAddress"));
}

void TestSettingsCommands::restoreList()
{
    QJsonObject basic{{"comboboxAspectRatio_Info", "1 [16:9]"},
                      {"comboboxAutoSource_Info", "1 [On]"},
                      {"toolbuttonPowerOff", "1"},
                      {"toolbuttonPowerOn", "1"},
                      {"textModelName_Info", "QT-4K750"},
                      {"comboboxBlanking_Info", "NA"}};
    QJsonObject installation{{"lineeditIpAddress", "10.0.0.9"},
                             {"lineeditSubnetMask", "255.0.0.0"},
                             {"comboboxDHCP", "1 [On]"},
                             {"lineeditGateway", "10.0.0.1"},
                             {"lineeditDNS", "10.0.0.1"},
                             {"comboboxNetworkMode", "1 [Service]"},
                             {"comboboxStandbyPower", "0 [Eco]"}};
    // Two widgets stand for the same setting. The slider's value is refused, and the spin box
    // still supplies "op brightness = 8", so one bad entry does not block the other.
    QJsonObject picture{{"sliderBrightness", "7\r\nop network.dhcp = 1"}, {"spinboxBrightness", "8"}};
    // Actions a file may hold a value for are never replayed; the clock is
    // left alone, its time zone restored.
    QJsonObject lens{{"pushbuttonSave", "1"}, {"pushbuttonCenterLens", "1"}};
    QJsonObject service{{"dateeditClockDate", "2026-01-01"},
                        {"timeeditClockTime", "08:00"},
                        {"spinboxClockTimezone", "3"},
                        {"pushbuttonFactoryReset", "1"}};
    QJsonObject file{{"IP", A},           {"Tag", "Backup"}, {"Basic", basic}, {"Installation", installation},
                     {"Picture", picture}, {"Lens", lens},    {"Service", service}};
    const RestorePlan plan = restoreCommands(file, mMap, mCat, A);
    QVERIFY(plan.isBackup);
    QCOMPARE(plan.fileIp, A);
    // Addressing is never restored; the other network settings are.
    QCOMPARE(plan.commands, (QStringList{"op aspect.ratio = 1", "op auto.source = 1", "op network.mode = 1",
                                         "op network.standbypower = 0", "op brightness = 8",
                                         "op clock.time.zone = 3"}));
    // A restore reports the widget name from the file, whereas writeCommands reports the item
    // name.
    QCOMPARE(plan.refused, QStringList{"sliderBrightness"});
}

void TestSettingsCommands::restoreOfOtherFiles_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("isBackup");
    QTest::addColumn<QString>("fileIp");
    // A backup of another projector still yields commands; fileIp passes on its address so that
    // the caller can notice the difference.
    QTest::newRow("other address") << QByteArray(R"({"IP":"127.0.0.12","Tag":"Backup","Basic":{"comboboxAutoSource_Info":"0"}})")
                                   << true << "127.0.0.12";
    // Without the tag no commands are made, though the address is still reported.
    QTest::newRow("no tag") << QByteArray(R"({"IP":"127.0.0.1","Basic":{"comboboxAutoSource_Info":"0"}})") << false
                            << "127.0.0.1";
    // The tag is compared with regard to case, so "backup" does not count. A file without IP gives
    // an empty address.
    QTest::newRow("other tag") << QByteArray(R"({"Tag":"backup","Basic":{"comboboxAutoSource_Info":"0"}})") << false
                               << "";
}

void TestSettingsCommands::restoreOfOtherFiles()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, isBackup);
    QFETCH(QString, fileIp);
    const RestorePlan plan = restoreCommands(QJsonDocument::fromJson(json).object(), mMap, mCat, A);
    QCOMPARE(plan.isBackup, isBackup);
    QCOMPARE(plan.fileIp, fileIp);
    // The expected key comes from the catalogue of A, the target, even in the row whose file names
    // another address.
    QCOMPARE(plan.commands, isBackup ? QStringList{"op auto.source = 0"} : QStringList());
}

void TestSettingsCommands::backupFileChoice_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("index");
    const QStringList files{"127.0.0.12.json", "site_127.0.0.12.json", "127.0.0.1.json", "x127.0.0.1.json"};
    QTest::newRow("longer address listed first") << files << "127.0.0.1" << 2;
    QTest::newRow("own file") << files << "127.0.0.12" << 0;
    QTest::newRow("prefixed") << QStringList{"a.json", "site_127.0.0.1.json"} << "127.0.0.1" << 1;
    // An index of -1 means that no file fits; a near match is not offered in its place.
    QTest::newRow("only a longer address") << QStringList{"127.0.0.12.json"} << "127.0.0.1" << -1;
    // The name ends in "127.0.0.1.json", but a prefix counts only when "_" separates it from the
    // address, as in "site_127.0.0.1.json".
    QTest::newRow("name merely contains it") << QStringList{"x127.0.0.1.json"} << "127.0.0.1" << -1;
}

void TestSettingsCommands::backupFileChoice()
{
    QFETCH(QStringList, files);
    QFETCH(QString, ip);
    QFETCH(int, index);
    QCOMPARE(backupFileFor(files, ip), index);
}

// Runs on a core application without a GUI, so no widgets can be created in these tests.
QTEST_GUILESS_MAIN(TestSettingsCommands)
#include "tst_settingscommands.moc"
