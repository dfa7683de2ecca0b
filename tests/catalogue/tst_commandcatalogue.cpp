/*
 * Checks CommandCatalogue against small catalogue files written to a temporary folder.
 * initTestCase() writes the shared files once; init() then builds a new catalogue before each test
 * run and loads four projectors, so a test may remove blocks or store values without disturbing
 * the next one. The tests cover loading and refusing files, lookups from function name to command
 * key, label lists, the rewriting of replies and the properties read from a block. Many cases turn
 * on a null text against an empty one, or on one address being the start of another.
 */
#include "catalogue/commandcatalogue.h"
#include "testsupport.h"

#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Fixes the column numbers the tests rely on: function name 1, command key 2, value 3, access 4,
// maximum 6, and labels from 7 on. As the first line of each file it is not loaded, so ModelA
// counts 27 rows and not 28.
const char kHeader[] = "Category,Function Name,OP Command,Value,Access,Minimum,Maximum,Labels\n";

// A K1 projector with most property rows.
const char kModelA[] =
    "Picture,Brightness,bri,50,=?,0,100\n"
    "Picture,Gamma,gam,0,=?,0,3,Off,,On\n"
    "Picture,Mode,mode,0,=?,0,2,Off,,On\n"
    "Control,Auto PowerOff,apo,0,=?,0,15,L0,L1,L2,L3,L4,L5,L6,L7,L8,L9,L10,L11,L12,L13,L14,L15\n"
    "Control,Beep,beep,,=,0,1,Off,On\n"
    "Control,Twice,dup,0,=?,0,1,X,Y\n"
    "Control,Twice Again,dup,0,=?,0,1,P,Q\n"
    "Control,Late List,late,0,=?,0,2,,,Third\n"
    "Control,CRLF List,crlf,0,=?,0,2,,\r\n"
    "Property,Model Name,model,ModelA,?,,\n"
    "Property,Model Family,,K1,,,\n"
    "Property,Leading,,*,,,\n"
    "Property,I Chip,,DDP4720,,,\n"
    "Property,DCT Version,,2[0x02],,,\n"
    "Property,TI ASIC,,7451,,,\n"
    "Status,Signal Format,sig,3840x2160@60Hz,?,,\n"
    "Picture,Smooth Picture,smooth,1[On],=?,0,1,Off,On\n"
    "Picture,ColorTemperature,ct,0,=?,0,2,Warm,Std,Cool\n"
    "Picture,Custom PowerLevel,cpl,100,=?,30,100\n"
    "Lens,Lens Up 3,lu3,,=,,\n"
    "Lens,Lens ZoomIn 3,lz3,,=,,\n"
    "Lens,Lens FocusNear 3,lf3,,=,,\n"
    "Geometry,Custom Warp,cw,0,=?,0,1,Off,On\n"
    "Picture,HSG Red Hue,hrh,0,=?,-99,99\n"
    "Picture,HSG Cyan Saturation,hcs,0,=?,-99,99\n"
    "Picture,HSG Yellow Gain,hyg,0,=?,0,200\n"
    "Picture,HSG White BlueGain,hwbg,0,=?,0,200\n";

// An MKII projector with other keys and fewer functions.
const char kModelB[] =
    "Picture,Brightness,bright.b,10,=?,-50,50\n"
    "Property,Model Family,,MKII,,,\n"
    "Property,Leading,,&,,,\n"
    "Property,I Chip,,DDP3021,,,\n"
    "Property,DCT Version,,abc,,,\n"
    "Status,Signal Format,,4096x2160,?,,\n"
    "Property,Smooth Picture,,1,,,\n"
    "Picture,ColorTemperature,,0,=?,0,1,A,B\n";

// Family written in small letters, and a 4096-wide signal with a command.
const char kModelC[] =
    "Property,Model Family,,mkii,,,\n"
    "Property,TI ASIC,,7451 ,,,\n"
    "Status,Signal Format,sig,4096x2160@24Hz,?,,\n"
    "Picture,Smooth Picture,smooth,x,=?,0,1,Off,On\n";

// The family text contains "MKII" but is not equal to it, so isModelFamilyMKII() must answer false
// for this model.
const char kModelD[] = "Property,Model Family,,MKII II,,,\n";

// Rows whose Maximum is far beyond any list: the largest int with an empty
// first label, two billion, and one beyond 32 bits.
const char kModelHostile[] =
    "Control,Int Max,imax,0,=?,0,2147483647,,Second\n"
    "Control,Two Billion,twob,0,=?,0,2000000000,A,B\n"
    "Control,Beyond,beyond,0,=?,0,99999999999,A\n"
    "Control,Fits,fits,0,=?,0,65535,A\n";

} // namespace

class TestCommandCatalogue : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase() once before the first test, and init() before each test
    // function and again before each of its data rows.
    void initTestCase();
    void init();
    void blocksAreIsolated();
    void loadingTwiceAddsOneBlock();
    void mappedFileIsUsed();
    void unknownOrUnsafeModelsAreRefused_data();
    void unknownOrUnsafeModelsAreRefused();
    void loadDoesNotYield();
    void malformedCatalogueIsLogged();
    void consoleFileRows();
    void cmdName2opByIP_data();
    void cmdName2opByIP();
    void cmdName2queryByIP_data();
    void cmdName2queryByIP();
    void cmdName2opCurrentIP();
    void itemLists_data();
    void itemLists();
    void convertCmdResultValue_data();
    void convertCmdResultValue();
    void leading_data();
    void leading();
    void modelProperties_data();
    void modelProperties();
    void dctType_data();
    void dctType();
    void hsgQueries();
    void modelNameFallsBackToDiscovery();
    void hugeRangesAreBounded_data();
    void hugeRangesAreBounded();

private:
    // Removed with its contents when the test object goes. Files written by a single test, such as
    // Broken.csv, stay for the tests after it.
    QTemporaryDir mDir;
    QString mPlugin;
    // Model name to catalogue file name, for models whose file is not simply named after them.
    QMap<QString, QString> mModelMap;
    // Replaced by each init(). The test object is its parent, so the last one is deleted together
    // with it.
    CommandCatalogue *mCat = nullptr;
};

void TestCommandCatalogue::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, which could not work without the
    // folder.
    QVERIFY(mDir.isValid());
    LogCapture::install();
    mPlugin = mDir.path() + QStringLiteral("/pluginPJ");
    writeFile(mPlugin + "/ModelA.csv", QByteArray(kHeader) + kModelA);
    writeFile(mPlugin + "/ModelB.csv", QByteArray(kHeader) + kModelB);
    writeFile(mPlugin + "/ModelC.csv", QByteArray(kHeader) + kModelC);
    writeFile(mPlugin + "/ModelD.csv", QByteArray(kHeader) + kModelD);
    writeFile(mPlugin + "/Hostile.csv", QByteArray(kHeader) + kModelHostile);
    writeFile(mPlugin + "/Shared.csv", QByteArray(kHeader) + "Picture,Brightness,shared.bri,1,=?,0,9\n");
    // This file really exists, so the "update tag copy" case can be refused only for its name and
    // not because nothing was found.
    writeFile(mPlugin + "/$update$ModelA.csv", QByteArray(kHeader) + "Picture,Brightness,pending,1,=?,0,9\n");
    // A catalogue outside the plug-in folder that a hostile model name aims at.
    writeFile(mDir.path() + "/secret.csv", QByteArray(kHeader) + "Picture,Brightness,leak,1,=?,0,9\n");
    // Three kinds of entry: a file present in the folder, a path that leads out of it, and a file
    // that was never written.
    mModelMap.insert(QStringLiteral("Alias"), QStringLiteral("Shared.csv"));
    mModelMap.insert(QStringLiteral("Evil"), QStringLiteral("../secret.csv"));
    mModelMap.insert(QStringLiteral("Gone"), QStringLiteral("Missing.csv"));
}

void TestCommandCatalogue::init()
{
    // Deleting a child takes it off its parent's list, so the test object will not delete it a
    // second time.
    delete mCat;
    mCat = new CommandCatalogue(this);
    // Nothing in this class writes this path, so no console rows stand before the blocks.
    mCat->readConsoleFile(mDir.path() + "/no-console.csv", mCat);
    QVERIFY(mCat->loadBlock("192.168.0.2", "ModelA", mPlugin, mModelMap));
    QVERIFY(mCat->loadBlock("192.168.0.20", "ModelB", mPlugin, mModelMap));
    QVERIFY(mCat->loadBlock("10.0.0.3", "ModelC", mPlugin, mModelMap));
    QVERIFY(mCat->loadBlock("10.0.0.4", "ModelD", mPlugin, mModelMap));
    // Discards what the loads above logged, so that a later take() returns the lines of the test
    // itself.
    LogCapture::install().take();
}

void TestCommandCatalogue::blocksAreIsolated()
{
    QCOMPARE(mCat->blockRowCount("192.168.0.2"), 27);
    QCOMPARE(mCat->blockRowCount("192.168.0.20"), 8);
    QCOMPARE(mCat->cmdName2opByIP("Brightness", "192.168.0.2"), QStringLiteral("bri"));
    QCOMPARE(mCat->cmdName2opByIP("Brightness", "192.168.0.20"), QStringLiteral("bright.b"));
    // The start of two loaded addresses is not an address with a block, so the answer is null.
    QVERIFY(mCat->cmdName2opByIP("Brightness", "192.168.0.").isNull());

    mCat->removeBlock("192.168.0.20");
    QVERIFY(!mCat->hasBlock("192.168.0.20"));
    QVERIFY(mCat->hasBlock("192.168.0.2"));
    QCOMPARE(mCat->blockRowCount("192.168.0.2"), 27);

    // Now the shorter address goes and the longer one is loaded again, this time with the other
    // model's file. The new block must bring neither the old key bright.b nor the shorter address
    // back.
    mCat->removeBlock("192.168.0.2");
    QVERIFY(!mCat->hasBlock("192.168.0.2"));
    QVERIFY(mCat->loadBlock("192.168.0.20", "ModelA", mPlugin, mModelMap));
    QCOMPARE(mCat->cmdName2opByIP("Brightness", "192.168.0.20"), QStringLiteral("bri"));
    QVERIFY(!mCat->hasBlock("192.168.0.2"));
    // A reloaded block goes to the end of the table.
    CommandTable *table = mCat->table();
    // The last line of ModelA is in the category Picture, while the last block loaded by init()
    // ends in Property, so this text can come only from the reloaded block.
    QCOMPARE(table->index(table->rowCount() - 1, 0).data().toString(), QStringLiteral("192.168.0.20:Picture"));
}

void TestCommandCatalogue::loadingTwiceAddsOneBlock()
{
    // The second load names another model on purpose: had it replaced the block, the count would
    // be ModelB's 8 rows and not 27.
    QVERIFY(!mCat->loadBlock("192.168.0.2", "ModelB", mPlugin, mModelMap));
    QCOMPARE(mCat->blockRowCount("192.168.0.2"), 27);
    QVERIFY(!mCat->loadBlock("192.168.0.9", "", mPlugin, mModelMap));
    QVERIFY(!mCat->hasBlock("192.168.0.9"));
}

void TestCommandCatalogue::mappedFileIsUsed()
{
    // There is no Alias.csv; the map leads to Shared.csv, the only file with the key shared.bri.
    QVERIFY(mCat->loadBlock("10.1.1.1", "Alias", mPlugin, mModelMap));
    QCOMPARE(mCat->cmdName2opByIP("Brightness", "10.1.1.1"), QStringLiteral("shared.bri"));
    QVERIFY(LogCapture::contains(LogCapture::install().take(), "Add CSV:"));
}

void TestCommandCatalogue::unknownOrUnsafeModelsAreRefused_data()
{
    QTest::addColumn<QString>("model");
    // The file secret.csv does exist one level above the plug-in folder, so joining folder and
    // model name without a check would find it.
    QTest::newRow("parent folder") << QStringLiteral("../secret");
    QTest::newRow("backslash") << QStringLiteral("..\\secret");
    QTest::newRow("slash") << QStringLiteral("sub/ModelA");
    QTest::newRow("absolute") << (mDir.path() + QStringLiteral("/secret"));
    QTest::newRow("dots") << QStringLiteral("..");
    // The model name itself is harmless here; the refusal has to come from checking the file name
    // that the map gives.
    QTest::newRow("map entry leaving the folder") << QStringLiteral("Evil");
    QTest::newRow("map entry without file") << QStringLiteral("Gone");
    QTest::newRow("unknown") << QStringLiteral("NoSuchModel");
    QTest::newRow("update tag copy") << QStringLiteral("$update$ModelA");
}

void TestCommandCatalogue::unknownOrUnsafeModelsAreRefused()
{
    QFETCH(QString, model);
    // A copy to compare with afterwards: a refused load must leave the model map as it was.
    const QMap<QString, QString> before = mModelMap;
    QVERIFY(!mCat->loadBlock("10.9.9.9", model, mPlugin, mModelMap));
    QVERIFY(!mCat->hasBlock("10.9.9.9"));
    QVERIFY(LogCapture::contains(LogCapture::install().take(), "Add CSV FAIL:"));
    QCOMPARE(mModelMap, before);
    // The file lookup alone must refuse as well, with an empty path, and not just the load built
    // on it.
    QVERIFY(CommandCatalogue::catalogueFileForModel(mPlugin, model, mModelMap).isEmpty());
}

void TestCommandCatalogue::loadDoesNotYield()
{
    // Anything queued before a load (a discovery answer, a removal) runs only
    // after the load: it never sees half a block.
    mCat->removeBlock("192.168.0.2");
    // Stays -1 until the queued lambda has run, which tells "not yet run" apart from a count of 0
    // rows.
    int seenRows = -1;
    QTimer::singleShot(0, this, [&] { seenRows = mCat->blockRowCount("192.168.0.2"); });
    QVERIFY(mCat->loadBlock("192.168.0.2", "ModelA", mPlugin, mModelMap));
    // Still -1 means that loadBlock() ran no event loop. QTRY_COMPARE then processes events until
    // the lambda has run, and it must find all 27 rows.
    QCOMPARE(seenRows, -1);
    QTRY_COMPARE(seenRows, 27);
}

void TestCommandCatalogue::malformedCatalogueIsLogged()
{
    QByteArray garbage(kHeader);
    garbage += "Picture,Brightness,bri,1,=?,0,9\n";
    garbage += "NoCommaHere\n";
    // The length 6 is needed because the text starts with a NUL, where a plain conversion from the
    // literal would end.
    garbage += QByteArray("\x00\xff\xfe,\x01\x02", 6) + "\n";
    garbage += "Picture,Contrast,con,1,=?,abc,\n";
    writeFile(mPlugin + "/Broken.csv", garbage);
    QVERIFY(mCat->loadBlock("10.2.2.2", "Broken", mPlugin, mModelMap));
    const QStringList log = LogCapture::install().take();
    QVERIFY2(LogCapture::contains(log, "line 3 has no function name"), qPrintable(log.join('\n')));
    QVERIFY(LogCapture::contains(log, "line 4 holds a NUL byte"));
    // Brightness and Contrast remain. A minimum that is no number does not cost a row its place.
    QCOMPARE(mCat->blockRowCount("10.2.2.2"), 2);
    QCOMPARE(mCat->cmdName2opByIP("Contrast", "10.2.2.2"), QStringLiteral("con"));
}

void TestCommandCatalogue::consoleFileRows()
{
    const QString path = mDir.path() + "/console.csv";
    // The '~' drops the first line, two rows follow, and the last one opens a quote that is never
    // closed. That row is lost and logged, which leaves two.
    writeFile(path, "~Category,Function Name,OP Command\nStatus,Model Name,model\nInput,\"A, B\",in\nOpen,\"x,y\n");
    CommandCatalogue cat;
    CommandTable *table = cat.readConsoleFile(path, &cat);
    QCOMPARE(table->headerData(0, Qt::Horizontal).toString(), QStringLiteral("IP:Category"));
    // The file has only three columns and its header line is dropped, so this title comes from the
    // table itself.
    QCOMPARE(table->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Value"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->index(1, 1).data().toString(), QStringLiteral("A, B"));
    QVERIFY(LogCapture::contains(LogCapture::install().take(), "quoted field not closed"));
    // Console rows belong to no projector.
    QVERIFY(cat.cmdName2opByIP("Model Name", "Status").isNull() == false);
    // Without a colon in column 0 the whole category stands where an address would, so the row
    // answers to "Status" but to no projector address.
    QVERIFY(cat.cmdName2opByIP("Model Name", "10.0.0.1").isNull());
}

void TestCommandCatalogue::cmdName2opByIP_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("expected");
    // Kept apart from the expected text because a null and an empty QString compare equal. Null
    // means that no row was found; empty means a row whose key cell is empty.
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<bool>("notFoundTrace");
    QTest::newRow("exact") << "Brightness" << "192.168.0.2" << "bri" << false << false;
    QTest::newRow("case ignored") << "bRIGHTNESS" << "192.168.0.2" << "bri" << false << false;
    QTest::newRow("parentheses") << "(Brightness)" << "192.168.0.2" << "bri" << false << false;
    QTest::newRow("other model") << "Brightness" << "192.168.0.20" << "bright.b" << false << false;
    QTest::newRow("prefix only") << "Bright" << "192.168.0.2" << "" << true << true;
    QTest::newRow("only other projector") << "Gamma" << "192.168.0.20" << "" << true << false;
    QTest::newRow("no block") << "Brightness" << "10.0.0.99" << "" << true << false;
    QTest::newRow("found empty key") << "Model Family" << "192.168.0.2" << "" << false << false;
    QTest::newRow("nowhere") << "Nothing" << "192.168.0.2" << "" << true << true;
}

void TestCommandCatalogue::cmdName2opByIP()
{
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(QString, expected);
    QFETCH(bool, isNull);
    QFETCH(bool, notFoundTrace);
    // Must be set before the lookup. Besides hiding the message, ignoreMessage() fails the test if
    // the message never comes.
    if (notFoundTrace)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("FuncName Not Found!"));
    const QString key = mCat->cmdName2opByIP(name, ip);
    QCOMPARE(key.isNull(), isNull);
    QCOMPARE(key, expected);
}

void TestCommandCatalogue::cmdName2queryByIP_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("isNull");
    QTest::newRow("known") << "Brightness" << "192.168.0.2" << "op bri ?" << false;
    QTest::newRow("other key") << "(Brightness)" << "192.168.0.20" << "op bright.b ?" << false;
    QTest::newRow("model name from catalogue") << "Model Name" << "192.168.0.2" << "op model ?" << false;
    // An address without a block still gets a query for its model name, but only for this exact
    // spelling: "model name" in small letters gives null in the next row.
    QTest::newRow("model name fallback") << "Model Name" << "10.0.0.99" << "op model ?" << false;
    QTest::newRow("fallback is exact") << "model name" << "10.0.0.99" << "" << true;
    QTest::newRow("missing") << "Gamma" << "10.0.0.99" << "" << true;
    // The row exists with an empty key, so the query is built around nothing and keeps two spaces;
    // it is not null.
    QTest::newRow("empty key") << "Model Family" << "192.168.0.2" << "op  ?" << false;
}

void TestCommandCatalogue::cmdName2queryByIP()
{
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(QString, expected);
    QFETCH(bool, isNull);
    const QString query = mCat->cmdName2queryByIP(name, ip);
    QCOMPARE(query.isNull(), isNull);
    QCOMPARE(query, expected);
}

void TestCommandCatalogue::cmdName2opCurrentIP()
{
    // Stands in for the selection in the user interface: the lookup asks this function for the
    // address instead of taking one as an argument.
    mCat->setSelectedIpSource([] { return QStringLiteral("192.168.0.20"); });
    QCOMPARE(mCat->cmdName2opCurrentIP("(Brightness)"), QStringLiteral("bright.b"));
    // This lookup wants the name in parentheses. A bare name gives the message and an empty text
    // that is not null, unlike a failed cmdName2opByIP().
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("!!! FuncName no \\( \\)"));
    const QString bare = mCat->cmdName2opCurrentIP("Brightness");
    QVERIFY(bare.isEmpty() && !bare.isNull());
}

void TestCommandCatalogue::itemLists_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("keyColumn");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("oneNull");
    // Maximum 3 asks for labels 0 to 3, four in all. The file has only "Off", "" and "On", so the
    // fourth is filled in as empty.
    QTest::newRow("labels with a gap") << "Gamma" << 1 << "192.168.0.2" << QStringList{"Off", "", "On", ""} << false;
    QTest::newRow("by key") << "ct" << 2 << "192.168.0.2" << QStringList{"Warm", "Std", "Cool"} << false;
    // A key known only in another block gives an empty list, whereas a key found nowhere gives a
    // list with one null text.
    QTest::newRow("other address only") << "Gamma" << 1 << "192.168.0.20" << QStringList{} << false;
    QTest::newRow("no such key") << "Nothing" << 1 << "192.168.0.2" << QStringList{QString()} << true;
    // Two rows share the key dup, and their labels follow one another in table order.
    QTest::newRow("every matching row") << "dup" << 2 << "192.168.0.2" << QStringList{"X", "Y", "P", "Q"} << false;
}

void TestCommandCatalogue::itemLists()
{
    QFETCH(QString, key);
    QFETCH(int, keyColumn);
    QFETCH(QString, ip);
    QFETCH(QStringList, expected);
    QFETCH(bool, oneNull);
    const QStringList labels = mCat->itemListByIP(key, keyColumn, ip);
    QCOMPARE(labels, expected);
    if (oneNull)
        QVERIFY(labels.first().isNull());
    // The address is captured by value because the catalogue keeps the function after this test
    // has returned, until the next init() deletes it.
    mCat->setTreeIpSource([ip] { return ip; });
    QCOMPARE(mCat->itemList(key, keyColumn), expected);
}

void TestCommandCatalogue::convertCmdResultValue_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("currentModel");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("function"); // whose Value column is checked
    // Mode has the labels "Off", "" and "On", so the reply 2 picks the third and becomes "2 [On]".
    QTest::newRow("label") << "192.168.0.2" << "mode" << "2" << "" << "2 [On]" << "Mode";
    QTest::newRow("key ignores case") << "192.168.0.2" << "MODE" << "0" << "" << "0 [Off]" << "Mode";
    QTest::newRow("empty label") << "192.168.0.2" << "mode" << "1" << "" << "1 []" << "Mode";
    QTest::newRow("NA") << "192.168.0.2" << "mode" << "NA" << "" << "NA" << "Mode";
    QTest::newRow("above maximum") << "192.168.0.2" << "mode" << "5" << "" << "5" << "Mode";
    QTest::newRow("negative") << "192.168.0.2" << "mode" << "-1" << "" << "-1" << "Mode";
    QTest::newRow("not a number") << "192.168.0.2" << "mode" << "abc" << "" << "abc" << "Mode";
    QTest::newRow("no list") << "192.168.0.2" << "bri" << "42" << "" << "42" << "Brightness";
    // Beep has the labels Off and On, but its access is "=" without "?", so the reply stays a bare
    // number.
    QTest::newRow("not readable") << "192.168.0.2" << "beep" << "1" << "" << "1" << "Beep";
    // The first two labels are empty and only the third has text, so the search for a list must
    // not give up at the first empty cell.
    QTest::newRow("list found after gap") << "192.168.0.2" << "late" << "2" << "" << "2 [Third]" << "Late List";
    // The carriage return at the line's end must not count as a label; with nothing but empty
    // labels there is no list and no brackets.
    QTest::newRow("empty labels only") << "192.168.0.2" << "crlf" << "1" << "" << "1" << "CRLF List";
    // For this model the reply is divided by five: 15 / 5 = 3, and label 3 is L3. With QT-4K750 in
    // the next row the same reply stays 15.
    QTest::newRow("fifths rule") << "192.168.0.2" << "apo" << "15" << "QL-1080" << "3 [L3]" << "Auto PowerOff";
    QTest::newRow("without family") << "192.168.0.2" << "apo" << "15" << "QT-4K750" << "15 [L15]" << "Auto PowerOff";
    QTest::newRow("fifths NA") << "192.168.0.2" << "apo" << "NA" << "QL-1080" << "NA" << "Auto PowerOff";
    // The label comes from the first row with the key, "Y" and not "Q", yet the result is also
    // stored in the second row, the one checked here.
    QTest::newRow("listed twice") << "192.168.0.2" << "dup" << "1" << "" << "1 [Y]" << "Twice Again";
}

void TestCommandCatalogue::convertCmdResultValue()
{
    QFETCH(QString, ip);
    QFETCH(QString, op);
    QFETCH(QString, value);
    QFETCH(QString, currentModel);
    QFETCH(QString, expected);
    QFETCH(QString, function);
    // The value is rewritten in place; the same text must then stand in the block's Value column.
    mCat->convertCmdResultValue(ip, op, value, currentModel);
    QCOMPARE(value, expected);
    QCOMPARE(mCat->valueByIP(ip, function), expected);
}

void TestCommandCatalogue::leading_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("expected");
    QTest::newRow("star") << "192.168.0.2" << "*";
    // An ampersand is completed with the address and a dot, while the star is used as it stands.
    // Without a Leading row the text is "op ".
    QTest::newRow("ampersand") << "192.168.0.20" << "&192.168.0.20.";
    QTest::newRow("no row") << "10.0.0.3" << "op ";
    QTest::newRow("no block") << "10.0.0.5" << "op ";
}

void TestCommandCatalogue::leading()
{
    QFETCH(QString, ip);
    QFETCH(QString, expected);
    QCOMPARE(mCat->cmdLeadingByIP(ip), expected);
}

void TestCommandCatalogue::modelProperties_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<bool>("k1");
    QTest::addColumn<bool>("mkii");
    QTest::addColumn<bool>("asic7451");
    QTest::addColumn<QString>("chip");
    QTest::addColumn<int>("dct");
    QTest::addColumn<QSize>("native");
    QTest::addColumn<int>("smooth");
    QTest::addColumn<QStringList>("colorTemps");
    // One flag for the three lens commands, the warp command and the power level key, since ModelA
    // is the only loaded model with any of them.
    QTest::addColumn<bool>("lens3");
    // Numbers are read from the front of the cell: "2[0x02]" gives version 2 and "1[On]" gives 1.
    QTest::newRow("K1") << "192.168.0.2" << true << false << true << "DDP4720" << 2 << QSize(3840, 2160) << 1
                        << QStringList{"Warm", "Std", "Cool"} << true;
    // ModelB has rows for signal, smooth picture and colour temperature, but without command keys.
    // They count as absent: the default 1920 x 1200, -1 and an empty list.
    QTest::newRow("MKII") << "192.168.0.20" << false << true << false << "DDP3021" << 0 << QSize(1920, 1200) << -1
                          << QStringList{} << false;
    // ModelC misses narrowly on each point: "mkii" in small letters, "7451 " with a trailing
    // space, a 4096-wide signal and "x" for a number.
    QTest::newRow("small letters") << "10.0.0.3" << false << false << false << "" << 0 << QSize(1920, 1200) << -1
                                   << QStringList{} << false;
    QTest::newRow("MKII II") << "10.0.0.4" << false << false << false << "" << 0 << QSize(1920, 1200) << -1
                             << QStringList{} << false;
    QTest::newRow("no block") << "10.0.0.5" << false << false << false << "" << 0 << QSize(1920, 1200) << -1
                              << QStringList{} << false;
}

void TestCommandCatalogue::modelProperties()
{
    QFETCH(QString, ip);
    QFETCH(bool, k1);
    QFETCH(bool, mkii);
    QFETCH(bool, asic7451);
    QFETCH(QString, chip);
    QFETCH(int, dct);
    QFETCH(QSize, native);
    QFETCH(int, smooth);
    QFETCH(QStringList, colorTemps);
    QFETCH(bool, lens3);
    QCOMPARE(mCat->isModelFamilyK1(ip), k1);
    QCOMPARE(mCat->isModelFamilyMKII(ip), mkii);
    QCOMPARE(mCat->isTiAsic7451(ip), asic7451);
    QCOMPARE(mCat->iChip(ip), chip);
    QCOMPARE(mCat->dctVersion(ip), dct);
    QCOMPARE(mCat->nativeResolution(ip), native);
    QCOMPARE(mCat->smoothPictureValue(ip), smooth);
    QCOMPARE(mCat->colorTemperatureList(ip), colorTemps);
    QCOMPARE(mCat->hasLensUp3Cmd(ip), lens3);
    QCOMPARE(mCat->hasLensZoomIn3Cmd(ip), lens3);
    QCOMPARE(mCat->hasLensFocusNear3Cmd(ip), lens3);
    QCOMPARE(mCat->hasCustomWarpCmd(ip), lens3);
    QCOMPARE(mCat->customPowerLevelOp(ip), QString(lens3 ? "cpl" : ""));
}

void TestCommandCatalogue::dctType_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("expected");
    // At 3840 x 2160 the chip does not matter, and the last row shows that not even a block is
    // needed.
    QTest::newRow("4K any chip") << "192.168.0.20" << 3840 << 2160 << 3;
    QTest::newRow("4K 2400") << "192.168.0.2" << 3840 << 2400 << 3;
    // ModelA's chip is DDP4720. The same size with ModelB's DDP3021 gives 1.
    QTest::newRow("1080 with 472 chip") << "192.168.0.2" << 1920 << 1080 << 4;
    QTest::newRow("1200 with 472 chip") << "192.168.0.2" << 1920 << 1200 << 4;
    QTest::newRow("1080 other chip") << "192.168.0.20" << 1920 << 1080 << 1;
    // The width alone does not make it type 3; at 1080 lines the answer is 1, even with ModelA's
    // chip.
    QTest::newRow("wide 1080") << "192.168.0.2" << 3840 << 1080 << 1;
    QTest::newRow("no block") << "10.0.0.5" << 3840 << 2160 << 3;
}

void TestCommandCatalogue::dctType()
{
    QFETCH(QString, ip);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, expected);
    QCOMPARE(mCat->dctType(ip, width, height), expected);
}

void TestCommandCatalogue::hsgQueries()
{
    const QString ip = QStringLiteral("192.168.0.2");
    // The letter selects the colour in the function name: 'r' leads to "HSG Red Hue" and its key
    // hrh.
    QCOMPARE(mCat->hsgHueOp(ip, 'r'), QStringLiteral("hrh"));
    QCOMPARE(mCat->hsgSaturationOp(ip, 'c'), QStringLiteral("hcs"));
    QCOMPARE(mCat->hsgGainOp(ip, 'y'), QStringLiteral("hyg"));
    QCOMPARE(mCat->hsgWhiteGainOp(ip, 'b'), QStringLiteral("hwbg"));
    // White has no cyan gain, 'x' is no colour, and ModelB has no HSG rows; none of the three
    // yields a key.
    QCOMPARE(mCat->hsgWhiteGainOp(ip, 'c'), QString());
    QCOMPARE(mCat->hsgHueOp(ip, 'x'), QString());
    QCOMPARE(mCat->hsgHueOp(QStringLiteral("192.168.0.20"), 'r'), QString());
}

void TestCommandCatalogue::modelNameFallsBackToDiscovery()
{
    mCat->setDiscoveredModelSource([](const QString &ip) {
        return ip == QLatin1String("10.0.0.5") ? QStringLiteral("Discovered") : QString();
    });
    // The function above gives nothing for this address, so the name must come from the loaded
    // block.
    QCOMPARE(mCat->modelNameByIP("192.168.0.2"), QStringLiteral("ModelA"));
    QCOMPARE(mCat->modelNameByIP("10.0.0.5"), QStringLiteral("Discovered"));
    QCOMPARE(mCat->modelNameByIP("10.0.0.6"), QString());
}

void TestCommandCatalogue::hugeRangesAreBounded_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("listSize"); // -1: no list, with a log line
    // The first label is empty and the maximum is the largest int. The reply 1 must find "Second"
    // without a walk through the whole range.
    QTest::newRow("int max, label found late") << "imax" << "1" << "1 [Second]" << -1;
    QTest::newRow("int max, top value") << "imax" << "2147483647" << "2147483647 []" << -1;
    // One above the maximum, so the reply is left alone; the row before, exactly at the maximum,
    // still gets its empty brackets.
    QTest::newRow("int max, beyond") << "imax" << "2147483648" << "2147483648" << -1;
    QTest::newRow("two billion") << "twob" << "1" << "1 [B]" << -1;
    QTest::newRow("two billion, far label") << "twob" << "1999999999" << "1999999999 []" << -1;
    // Both numbers exceed 32 bits, and the reply is one below the maximum. It counts as in range
    // only if the comparison is done in a wider type.
    QTest::newRow("beyond 32 bits") << "beyond" << "99999999998" << "99999999998 []" << -1;
    // The range 0 to 65535 has 65536 entries and is still built in full, with "A" first and empty
    // texts after it.
    QTest::newRow("largest list") << "fits" << "0" << "0 [A]" << 65536;
}

void TestCommandCatalogue::hugeRangesAreBounded()
{
    QFETCH(QString, op);
    QFETCH(QString, reply);
    QFETCH(QString, shown);
    QFETCH(int, listSize);
    QVERIFY(mCat->loadBlock("10.0.0.6", "Hostile", mPlugin, mModelMap));
    QString value = reply;
    mCat->convertCmdResultValue("10.0.0.6", op, value, QString());
    QCOMPARE(value, shown);
    // Empties the log after the load and the conversion, so that a "too large" line below must
    // come from itemListByIP().
    LogCapture::install().take();
    const QStringList list = mCat->itemListByIP(op, CommandCatalogue::ColOp, "10.0.0.6");
    const QStringList log = LogCapture::install().take();
    if (listSize < 0) {
        QVERIFY(list.isEmpty());
        QVERIFY2(LogCapture::contains(log, "too large"), qPrintable(log.join('\n')));
    } else {
        QCOMPARE(list.size(), listSize);
        QCOMPARE(list.first(), QStringLiteral("A"));
    }
}

// Creates a QCoreApplication without a GUI; loadDoesNotYield() needs its event loop for the queued
// timer.
QTEST_GUILESS_MAIN(TestCommandCatalogue)
#include "tst_commandcatalogue.moc"
