/*
 * Checks the built-in caption table and its parser against each other. The table's text is split
 * into raw lines and also parsed into a map from object name to function text and a list of
 * readable pairs; the later tests only read these three. Row counts and block sizes are taken from
 * the raw lines, texts and membership from the parsed results. The numbers describe the table as
 * it stands, so a row added there changes the totals, a prefix count and a block size here. One
 * test parses a small text of its own to show the filters alone.
 */
#include "catalogue/captiontable.h"

#include <QtTest>

using namespace Catalogue;

// Qt Test calls initTestCase before the other slots and runs none of them if it fails, so they can
// rely on the members being filled.
class TestCaptionTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void counts();
    void prefixCounts_data();
    void prefixCounts();
    void blockSizes_data();
    void blockSizes();
    void mapEntries_data();
    void mapEntries();
    void readableMembership_data();
    void readableMembership();
    void closingRows();
    void filters();

private:
    QStringList mLines;
    // Holds one text per name, while the list below keeps the table's order and can hold a name
    // twice.
    WidgetFuncMap mMap;
    ReadableSettings mReadable;
};

void TestCaptionTable::initTestCase()
{
    const QString text = QString::fromLatin1(captionTableText());
    // The text ends in a line feed, which would leave an empty last piece; with empty parts
    // skipped, the number of lines is the number of rows.
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    mLines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    parseCaptionTable(text, &mMap, &mReadable);
}

void TestCaptionTable::counts()
{
    // The map is 12 short of the 584 rows because the closing row of each of the 12 blocks is kept
    // out of it.
    QCOMPARE(mLines.size(), 584);
    QCOMPARE(mMap.size(), 572);
    QCOMPARE(mReadable.size(), 498);
    QCOMPARE(mReadable.first(), qMakePair(QStringLiteral("Proj_Cate_Basic"), QStringLiteral("Basic")));
    QCOMPARE(mReadable.last(), qMakePair(QStringLiteral("Category_CustomLogo"), QStringLiteral("CustomLogo")));
    for (const QString &line : qAsConst(mLines))
        QVERIFY2(line.contains(QLatin1Char(',')), qPrintable(line));
}

// The counts add up to 560. With 12 opening and 12 closing rows, which match none of these
// prefixes, that makes the 584 rows of the table.
void TestCaptionTable::prefixCounts_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("count");
    QTest::newRow("slider") << "slider" << 131;
    QTest::newRow("spinbox") << "spinbox" << 165;
    QTest::newRow("doublespinbox") << "doublespinbox" << 18;
    QTest::newRow("combobox") << "combobox" << 75;
    QTest::newRow("lineedit") << "lineedit" << 4;
    QTest::newRow("pushbutton") << "pushbutton" << 49;
    QTest::newRow("toolbutton") << "toolbutton" << 2;
    QTest::newRow("checkBox") << "checkBox" << 10;
    QTest::newRow("checkBox_") << "checkBox_" << 2;
    QTest::newRow("label_") << "label_" << 5;
    QTest::newRow("timeedit") << "timeedit" << 5;
    QTest::newRow("dateedit") << "dateedit" << 1;
    QTest::newRow("text") << "text" << 44;
    QTest::newRow("_text") << "_text" << 12;
    QTest::newRow("private") << "private" << 37;
}

void TestCaptionTable::prefixCounts()
{
    QFETCH(QString, prefix);
    QFETCH(int, count);
    // Longest prefix wins: "checkBox_" rows are not "checkBox" rows.
    static const QStringList all = {"doublespinbox", "spinbox", "slider", "combobox", "lineedit", "pushbutton",
                                    "toolbutton", "checkBox_", "checkBox", "label_", "timeedit", "dateedit",
                                    "_text", "text", "private"};
    int found = 0;
    for (const QString &line : qAsConst(mLines)) {
        const QString name = line.section(QLatin1Char(','), 0, 0).trimmed();
        // The search stops at the first prefix that fits, so a row counts once at most.
        // "checkBox_DBFMode" stops at "checkBox_" and adds nothing to "checkBox", which is why the
        // longer one must stand first in the list.
        for (const QString &p : all) {
            if (name.startsWith(p)) {
                found += (p == prefix);
                break;
            }
        }
    }
    QCOMPARE(found, count);
}

// `rows` leaves out the opening and the closing row; the twelve sizes add up to 560. The closing
// name is given in full because it cannot be derived from the opening one: the Masking block
// closes with "Category_Geometry" and differs from Geometry only in its text.
void TestCaptionTable::blockSizes_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("closingText");
    QTest::addColumn<int>("rows");
    QTest::newRow("Basic") << "Proj_Cate_Basic" << "Category_Basic" << "Basic" << 22;
    QTest::newRow("Input") << "Proj_Cate_Input" << "Category_Input" << "Input" << 13;
    QTest::newRow("Picture") << "Proj_Cate_Picture" << "Category_Picture" << "Picture" << 141;
    QTest::newRow("Lens") << "Proj_Cate_Lens" << "Category_Lens" << "Lens" << 32;
    QTest::newRow("3D") << "Proj_Cate_3D" << "Category_3D" << "3D" << 7;
    QTest::newRow("Control") << "Proj_Cate_Control" << "Category_Control" << "Control" << 17;
    QTest::newRow("Installation") << "Proj_Cate_Installation" << "Category_Installatio" << "Installation" << 18;
    QTest::newRow("EdgeBlend") << "Proj_Cate_EdgeBlend" << "Category_EdgeBlend" << "EdgeBlend" << 120;
    QTest::newRow("Geometry") << "Proj_Cate_Geometry" << "Category_Geometry" << "Geometry" << 124;
    QTest::newRow("Masking") << "Proj_Cate_Masking" << "Category_Geometry" << "Masking" << 7;
    QTest::newRow("Service") << "Proj_Cate_Service" << "Category_Service" << "Service" << 52;
    QTest::newRow("CustomLogo") << "Proj_Cate_CustomLogo" << "Category_CustomLogo" << "CustomLogo" << 7;
}

void TestCaptionTable::blockSizes()
{
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    QFETCH(QString, closingText);
    QFETCH(int, rows);
    int start = -1;
    for (int i = 0; i < mLines.size(); ++i) {
        if (mLines.at(i).section(QLatin1Char(','), 0, 0).trimmed() == opening)
            start = i;
    }
    QVERIFY(start >= 0);
    // With the opening at index s, the 22 rows of Basic are s+1 to s+22 and its closing row is
    // s+23. Past the end value() gives an empty string, so a wrong size fails the comparison and
    // does not stop the program.
    const QString closeLine = mLines.value(start + rows + 1);
    QCOMPARE(closeLine.section(QLatin1Char(','), 0, 0).trimmed(), closing);
    // Takes everything after the first comma, further commas included, and reduces runs of blanks
    // and tabs to one blank.
    QCOMPARE(closeLine.section(QLatin1Char(','), 1).simplified(), closingText);
    // No closing row may come earlier. Together with the check above this fixes the block's length
    // exactly.
    for (int i = start + 1; i <= start + rows; ++i)
        QVERIFY2(!mLines.at(i).contains(QLatin1String("Category_")), qPrintable(mLines.at(i)));
}

// An empty text stands for two cases, a row whose text is empty and a name the map does not hold,
// as value() returns the same for both. That closing names are really absent is checked in
// closingRows().
void TestCaptionTable::mapEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("slider") << "sliderBrightness" << "(Brightness)";
    QTest::newRow("3D opening") << "Proj_Cate_3D" << "C3D";
    QTest::newRow("rename") << "pushbuttonRename" << "";
    QTest::newRow("closing absent") << "Category_Basic" << "";
    QTest::newRow("first power") << "pushbuttonPowerOn" << "(Power On)";
    QTest::newRow("info suffix") << "_textPixelClock_Info" << "(Pixel Clock MHz)";
    QTest::newRow("input balance") << "spinboxGreenOffset" << "(InputBalance G Offset)";
    QTest::newRow("HSG white") << "sliderHSG_WhiteBlueGain" << "(HSG White BlueGain)";
    QTest::newRow("HSG repeat") << "spinboxHSG_YellowHue_2" << "(HSG Yellow Hue)";
    QTest::newRow("MCGD") << "doublespinboxMCGDWG" << "(Color MCGD WG)";
    QTest::newRow("MCGD reset") << "pushbuttonResetMCGD" << "(Color MCGD Rest)";
    QTest::newRow("TCGD") << "spinboxTCGD2YY" << "(Color TCGD 2 YY)";
    QTest::newRow("TCGD reset") << "pushbuttonResetTCGD1" << "(Color TCGD 1 Rest)";
    QTest::newRow("lens") << "pushbuttonFocusFar3" << "(Lens FocusFar 3)";
    QTest::newRow("lens speed 1") << "pushbuttonZoomIn1" << "(Lens ZoomIn)";
    QTest::newRow("altitude") << "comboboxHighAltitude" << "(Altitude)";
    QTest::newRow("gain as black level") << "sliderEB_GainAll" << "(EdgeBlend BlackLevelAll)";
    QTest::newRow("spin first") << "spinboxUniformityLocationX" << "(Uniformity Location X)";
    QTest::newRow("corner") << "spinboxCornerBottomRightV" << "(Warp BottomRight CornerV)";
    QTest::newRow("pincushion") << "sliderPincusionKeystoneV" << "(Warp PinBarrelKeystoneV)";
    QTest::newRow("wall corner") << "sliderWallCornerLeftY" << "(Warp Wall Corner Left Y)";
    QTest::newRow("corner reverse") << "checkBoxCornerTopRightHRev" << "(Warp TopRight CornerH Reverse)";
    QTest::newRow("four corner reset") << "pushbuttonCornerReset" << "(4 Corner Reset)";
    QTest::newRow("fan") << "textFan30" << "(FAN30)";
    QTest::newRow("inlet") << "textInlet" << "(TI)";
    QTest::newRow("schedule") << "timeeditSchedule2OffTime" << "(Schedule2 Off Time)";
    QTest::newRow("EDID") << "comboboxEDID_HDBT" << "(EDID Mode HDBT)";
    QTest::newRow("last function") << "privateUSBMode" << "(USB Mode)";
    QTest::newRow("sensor reset") << "pushbuttonIRemoteSensorReset" << "(Remote Sensor Reset)";
}

void TestCaptionTable::mapEntries()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(mMap.value(name), text);
    // The function name is the text without its parentheses: "(Power On)" gives "Power On", while
    // "C3D" stays as it is. remove() changes the string it is called on, hence the copy.
    QCOMPARE(functionNameForObject(mMap, name), QString(text).remove('(').remove(')'));
}

// Names that begin with "pushbutton" or "private" are not readable. Their 49 and 37 rows are the
// 86 by which the list is shorter than the table.
void TestCaptionTable::readableMembership_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readable");
    QTest::newRow("tool button") << "toolbuttonPowerOn" << true;
    QTest::newRow("push button") << "pushbuttonPowerOn" << false;
    QTest::newRow("sensor reset") << "pushbuttonIRemoteSensorReset" << false;
    QTest::newRow("private") << "privateNetworkApply" << false;
    QTest::newRow("private DBF") << "privateDBFReceive" << false;
    QTest::newRow("check box") << "checkBox_DBFMode" << true;
    QTest::newRow("label") << "label_NodeColor" << true;
    QTest::newRow("time edit") << "timeeditClockTime" << true;
    QTest::newRow("text") << "textInlet" << true;
    QTest::newRow("_text") << "_textCurrentSignal" << true;
}

void TestCaptionTable::readableMembership()
{
    QFETCH(QString, name);
    QFETCH(bool, readable);
    bool found = false;
    for (const auto &pair : qAsConst(mReadable))
        found = found || pair.first == name;
    QCOMPARE(found, readable);
    // Being unreadable keeps a name out of the list only; the map must hold it either way.
    QVERIFY(mMap.contains(name));
}

void TestCaptionTable::closingRows()
{
    QStringList geometryTexts;
    for (const auto &pair : qAsConst(mReadable)) {
        if (pair.first == QLatin1String("Category_Geometry"))
            geometryTexts.append(pair.second);
    }
    // Two blocks close with the same name, so the list must keep both rows in table order; stored
    // by name, one text would replace the other.
    QCOMPARE(geometryTexts, (QStringList{"Geometry", "Masking"}));
    // Opening names such as "Proj_Cate_Basic" do not contain this text and stay in the map.
    for (auto it = mMap.cbegin(); it != mMap.cend(); ++it)
        QVERIFY(!it.key().contains(QLatin1String("Category_")));
}

void TestCaptionTable::filters()
{
    WidgetFuncMap map;
    ReadableSettings readable;
    // Four rows, each for one rule: a push button in other capitals, a closing name in lower case,
    // a row without a comma, and blanks around and inside the fields.
    parseCaptionTable(QStringLiteral("PushButtonX,  (A)\ncategory_x,\t(B)\nNoComma\nplain ,  two   words \n"), &map,
                      &readable);
    QCOMPARE(readable.size(), 3); // "PushButtonX" is left out whatever its capitals
    QVERIFY(map.contains(QStringLiteral("category_x"))); // the map's filter is case-sensitive
    QCOMPARE(map.value(QStringLiteral("NoComma")), QString());
    // value() gives an empty string for a missing name too, so only this shows that a row without
    // a comma is kept, with the whole line as its name.
    QVERIFY(map.contains(QStringLiteral("NoComma")));
    // The name loses its outer blanks, and the text also has its inner run of three reduced to
    // one.
    QCOMPARE(map.value(QStringLiteral("plain")), QStringLiteral("two words"));
}

// Makes no application object; the table and its parser work without one.
QTEST_APPLESS_MAIN(TestCaptionTable)
#include "tst_captiontable.moc"
