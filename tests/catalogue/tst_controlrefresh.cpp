/*
 * Checks how ControlRefresh fills sliders, spin boxes, line edits and combo boxes from a
 * projector's catalogue rows or from a value given by a project. initTestCase() writes kFixture to
 * a temporary folder and loads it into mCat under kIp; the test functions then read that one block
 * and build their own widgets, so they don't depend on each other's order. Where a widget gets a
 * starting state first, the test can tell a value set by the refresh from one left alone. A
 * control whose value can't be used is expected to end up disabled.
 */
#include "catalogue/commandcatalogue.h"
#include "catalogue/controlrefresh.h"
#include "testsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const char kIp[] = "192.168.0.20";
// Rows are shaped for particular cases: Contrast has limits but no numeric value, Sharpness a
// value but no limits, the gateway no value at all. An empty label, as in "Off,,On", leaves a gap:
// On keeps the number 2 although it is the second entry shown. Changing a row changes the results
// expected below.
const char kFixture[] =
    "Category,Function Name,OP Command,Value,Access,Minimum,Maximum,Labels\n"
    "Picture,Brightness,bri,50,=?,0,100\n"
    "Picture,Contrast,con,abc,=?,-10,10\n"
    "Picture,Sharpness,shp,7,=?,,\n"
    "Picture,Mode,mode,2 [On],=?,0,2,Off,,On\n"
    "Picture,Mode Plain,modep,1,=?,0,2,Off,,On\n"
    "Picture,Pair,pair,0,=?,0,2,A,,B\n"
    "Picture,Aspect,asp,1 [16:9],=?,0,1,4:3,16:09\n"
    "Picture,Test Pattern,tp,2 [White],=?,0,2,Off,Grid,White\n"
    "Network,Network IP Address,ipaddr,192.168.0.100,=?,,\n"
    "Network,Network Gateway,gw,,=?,,\n";
} // namespace

class TestControlRefresh : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void slider_data();
    void slider();
    void spinBox_data();
    void spinBox();
    void lineEdit();
    void comboByOp_data();
    void comboByOp();
    void comboFromProject();
    void comboForProjector();
    void lensMemoryBoxIsLeftAlone();
    void disabledLabels();

private:
    QTemporaryDir mDir;
    // Filled once in initTestCase() and shared by the test functions, which only pass it on to the
    // refresh calls.
    CommandCatalogue mCat;
};

void TestControlRefresh::initTestCase()
{
    QVERIFY(mDir.isValid());
    writeFile(mDir.path() + "/Fixture.csv", kFixture);
    // No test writes none.csv, so this path has no file behind it; the tests rely on the block
    // loaded next.
    mCat.readConsoleFile(mDir.path() + "/none.csv", &mCat);
    // The model map is empty, so "Fixture" has to be found by its own file name in the folder. The
    // CSV must be written before this call.
    QVERIFY(mCat.loadBlock(kIp, "Fixture", mDir.path(), {}));
    // The three sources name the same projector, so a lookup that asks for a current address gets
    // the fixture's.
    mCat.setSelectedIpSource([] { return QString(kIp); });
    mCat.setStatusRowIpSource([] { return QString(kIp); });
    mCat.setTreeIpSource([] { return QString(kIp); });
}

void TestControlRefresh::slider_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("projectValue"); // null: value from the table
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("enabled");
    // The slider starts at range -99..99, value -5.
    QTest::newRow("full row") << "Brightness" << QString() << 0 << 100 << 50 << true;
    QTest::newRow("parentheses") << "(Brightness)" << QString() << 0 << 100 << 50 << true;
    // Limits apply even when the value is unusable: "abc" is no number, yet the range becomes
    // -10..10. The old -5 lies inside it and stays, and the slider is disabled.
    QTest::newRow("value not a number") << "Contrast" << QString() << -10 << 10 << -5 << false;
    // With both limit cells empty the old range stays, and 7 fits into -99..99.
    QTest::newRow("value without limits") << "Sharpness" << QString() << -99 << 99 << 7 << true;
    QTest::newRow("no row") << "Nothing" << QString() << -99 << 99 << -5 << false;
    QTest::newRow("empty name") << "" << QString() << -99 << 99 << -5 << false;
    // Nothing is left once the parentheses are taken off, so this must behave like the empty name.
    QTest::newRow("only parentheses") << "()" << QString() << -99 << 99 << -5 << false;
    // The project's 80 wins over the table's 50, while the limits still come from the table.
    QTest::newRow("from project") << "Brightness" << "80" << 0 << 100 << 80 << true;
    QTest::newRow("project value not a number") << "Brightness" << "x" << 0 << 100 << 0 << false; // clamped by the new range
}

void TestControlRefresh::slider()
{
    QFETCH(QString, function);
    QFETCH(QString, projectValue);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, enabled);
    QSlider slider;
    slider.setRange(-99, 99);
    slider.setValue(-5);
    slider.setTickInterval(5);
    // A null string selects the table path. The test is isNull(), not isEmpty(), so a row could
    // still hand an empty project value to sliderFromProject().
    if (projectValue.isNull())
        ControlRefresh::sliderByName(mCat, kIp, &slider, function);
    else
        ControlRefresh::sliderFromProject(mCat, kIp, &slider, function, projectValue);
    QCOMPARE(slider.minimum(), minimum);
    QCOMPARE(slider.maximum(), maximum);
    QCOMPARE(slider.value(), value);
    QCOMPARE(slider.isEnabled(), enabled);
    // The tick interval doubles as a trace of success: it becomes 1 when a value was applied and
    // keeps the 5 set above when the slider was disabled.
    QCOMPARE(slider.tickInterval(), enabled ? 1 : 5);
}

void TestControlRefresh::spinBox_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("by key") << "bri" << 0 << 100 << 50 << true;
    QTest::newRow("key ignores case") << "BRI" << 0 << 100 << 50 << true;
    // As with the slider, the limits are taken and the value is not: 3 lies within -10..10 and
    // survives.
    QTest::newRow("bad value") << "con" << -10 << 10 << 3 << false;
    QTest::newRow("empty key") << "" << -99 << 99 << 3 << false;
}

void TestControlRefresh::spinBox()
{
    QFETCH(QString, op);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, enabled);
    QSpinBox spin;
    spin.setRange(-99, 99);
    spin.setValue(3);
    ControlRefresh::spinBoxByOp(mCat, kIp, &spin, op);
    QCOMPARE(spin.minimum(), minimum);
    QCOMPARE(spin.maximum(), maximum);
    QCOMPARE(spin.value(), value);
    QCOMPARE(spin.isEnabled(), enabled);
    // A new spin box has keyboard tracking on. A successful refresh turns it off, so valueChanged
    // doesn't fire for each typed digit; a failed one leaves it on.
    QCOMPARE(spin.keyboardTracking(), !enabled);

    // The project variant looks up by function name instead of key, with the parentheses allowed.
    // 12 must replace the table's 50.
    QSpinBox byName;
    ControlRefresh::spinBoxFromProject(mCat, kIp, &byName, "(Brightness)", "12");
    QCOMPARE(byName.value(), 12);
    QVERIFY(byName.isEnabled());
}

void TestControlRefresh::lineEdit()
{
    QLineEdit edit(QStringLiteral("old"));
    ControlRefresh::lineEditByOp(mCat, kIp, &edit, "ipaddr");
    QCOMPARE(edit.text(), QStringLiteral("192.168.0.100"));
    QVERIFY(edit.isEnabled());

    // The gateway row exists but its value is empty: the old text stays and the field is disabled.
    QLineEdit empty(QStringLiteral("old"));
    ControlRefresh::lineEditByOp(mCat, kIp, &empty, "gw");
    QCOMPARE(empty.text(), QStringLiteral("old"));
    QVERIFY(!empty.isEnabled());

    // No block is loaded for this address. The first call left edit enabled, so this also shows
    // that a refresh can take that state back.
    ControlRefresh::lineEditByOp(mCat, "10.0.0.1", &edit, "ipaddr");
    QVERIFY(!edit.isEnabled());
}

void TestControlRefresh::comboByOp_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("value with label") << "mode" << QStringList{"Off", "On"} << QStringList{"0", "2"} << "On" << true;
    // The stored value is 1, but the entries carry only 0 and 2. The number is not used as a list
    // position here: the box stays on its first entry and is disabled. comboFromProject() expects
    // the opposite for a project value.
    QTest::newRow("value without datum") << "modep" << QStringList{"Off", "On"} << QStringList{"0", "2"} << "Off"
                                         << false;
    QTest::newRow("no row") << "none" << QStringList{} << QStringList{} << "" << false;
    QTest::newRow("empty key") << "" << QStringList{} << QStringList{} << "" << false;
}

void TestControlRefresh::comboByOp()
{
    QFETCH(QString, op);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, data);
    QFETCH(QString, current);
    QFETCH(bool, enabled);
    QComboBox box;
    // Old entries must go even when there is no row to replace them with, as the last two data
    // rows check.
    box.addItems({"stale 1", "stale 2"});
    ControlRefresh::comboBoxByOp(mCat, "PictureWidget", &box, op, kIp, {});
    QStringList shownTexts, shownData;
    for (int i = 0; i < box.count(); ++i) {
        shownTexts << box.itemText(i);
        shownData << box.itemData(i).toString();
    }
    QCOMPARE(shownTexts, texts);
    QCOMPARE(shownData, data);
    QCOMPARE(box.currentText(), current);
    QCOMPARE(box.isEnabled(), enabled);
}

void TestControlRefresh::comboFromProject()
{
    QComboBox box;
    // Pair has the data 0 and 2, so 1 matches no datum and is taken as index 1, which is B.
    ControlRefresh::comboBoxFromProject(mCat, kIp, "PictureWidget", &box, "(Pair)", "1");
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.currentText(), QStringLiteral("B")); // no datum 1: the number is the index
    QVERIFY(box.isEnabled());

    // The number before the bracket decides: 2 is B's datum. Taken as an index it would be out of
    // range, since the box has two entries.
    ControlRefresh::comboBoxFromProject(mCat, kIp, "PictureWidget", &box, "Pair", "2 [B]");
    QCOMPARE(box.currentText(), QStringLiteral("B"));
    QVERIFY(box.isEnabled());

    // The box was enabled by the calls before, so this shows that text without a number disables
    // it again.
    ControlRefresh::comboBoxFromProject(mCat, kIp, "PictureWidget", &box, "Pair", "x");
    QVERIFY(!box.isEnabled());
}

void TestControlRefresh::comboForProjector()
{
    QComboBox box;
    ControlRefresh::comboBoxForProjector(mCat, kIp, "PictureWidget", &box, "asp");
    // The label cell reads "16:09" but the entry's data must be "16:9", the form used in the value
    // "1 [16:9]". Here an entry carries text as its data, not its number as in comboByOp().
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.currentIndex(), 1);
    QCOMPARE(box.itemData(1).toString(), QStringLiteral("16:9"));
    QVERIFY(box.isEnabled());

    QComboBox pattern;
    pattern.setObjectName(QStringLiteral("comboboxTestPattern"));
    // Kept only to compare addresses: this box, known by its object name and widget, is expected
    // to receive a model of its own in place of the one it was created with.
    QAbstractItemModel *before = pattern.model();
    ControlRefresh::comboBoxForProjector(mCat, kIp, "LensWidget", &pattern, "tp");
    QVERIFY(pattern.model() != before);
    QCOMPARE(pattern.count(), 3);
    QCOMPARE(pattern.currentText(), QStringLiteral("White"));
    QVERIFY(pattern.isEnabled());
}

// The box is picked out by its object name. All three combo box entry points must return without
// touching it: "mode" would otherwise replace M1 and M2 with Off and On. Index 1 is set first so
// that a reset to 0 would be noticed.
void TestControlRefresh::lensMemoryBoxIsLeftAlone()
{
    QComboBox box;
    box.setObjectName(QStringLiteral("comboboxLensMem"));
    box.addItems({"M1", "M2"});
    box.setCurrentIndex(1);
    ControlRefresh::comboBoxByOp(mCat, "LensWidget", &box, "mode", kIp, {});
    ControlRefresh::comboBoxFromProject(mCat, kIp, "LensWidget", &box, "Mode", "0");
    ControlRefresh::comboBoxForProjector(mCat, kIp, "LensWidget", &box, "mode");
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.currentIndex(), 1);
    QVERIFY(box.isEnabled());
}

void TestControlRefresh::disabledLabels()
{
    QComboBox box;
    ControlRefresh::comboBoxByOp(mCat, "PictureWidget", &box, "mode", kIp, {"Off"});
    // A combo box uses a QStandardItemModel by default, which gives access to the flags of single
    // entries. The cast fails if the refresh installs another kind of model.
    auto *model = qobject_cast<QStandardItemModel *>(box.model());
    QVERIFY(model);
    const QStandardItem *off = model->item(0);
    QVERIFY(!(off->flags() & Qt::ItemIsEnabled));
    QVERIFY(!(off->flags() & Qt::ItemIsSelectable));
    QCOMPARE(off->foreground().color(), QColor(Qt::gray));
    QVERIFY(model->item(1)->flags() & Qt::ItemIsEnabled);
    // The value 2 still selects On: disabling one label must not shift the entries or the
    // selection.
    QCOMPARE(box.currentText(), QStringLiteral("On"));
}

QTEST_MAIN(TestControlRefresh)
#include "tst_controlrefresh.moc"
