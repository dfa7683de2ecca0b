/*
 * Exercises the status table from three sides: the model's data and structure, the tree items that
 * hold its rows, and the pixels of its icons and light-hour bars. init() and cleanup() surround
 * every test function and every data row, so each starts with a new view, a new theme source and
 * an empty code table. Tests then call makeModel(), fill cells through setCell() and read back
 * through model roles, or render a cell with paintCell(). State codes come from mCodes through a
 * callback, so a test can set them after the model exists.
 */
#include <QtTest>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTableView>

#include "status/StatusBarDelegate.h"
#include "status/StatusColumns.h"
#include "status/StatusTreeItem.h"
#include "status/TableModelStatus.h"
#include "theme/Theme.h"
#include "../support/LookChecks.h"

#include <QApplication>

namespace {

// Stands in for the main window's theme signal.
class ThemeSource : public QObject
{
    Q_OBJECT
signals:
    // Handed to the model as its window; emitting it is how iconSizeFollowsTheme() switches the
    // model's theme.
    void sigChangeTheme(int theme);
};

enum class Tint { Transparent, Grey, Green, Orange, Red };

// Sorts a pixel into a coarse colour class, so the tests need no exact icon colours. The order
// matters: orange also has red as its strongest channel, so it must be tested before red. For
// example (255, 165, 0) is Orange, while (220, 40, 40) fails the g > 100 test and becomes Red.
Tint tintOf(QRgb p)
{
    if (qAlpha(p) < 128)
        return Tint::Transparent;
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    if (qAbs(r - g) < 20 && qAbs(g - b) < 20)
        return Tint::Grey;
    if (g > r && g > b)
        return Tint::Green;
    if (r > 200 && g > 100 && b < 100)
        return Tint::Orange;
    if (r > g && r > b)
        return Tint::Red;
    // Reached by colours that fit no class above, such as a strong blue; they count as grey.
    return Tint::Grey;
}

// Bounding box of the opaque pixels of the icon picture.
QRect opaqueBox(const QImage &img)
{
    // Starts as a null rectangle, which a union ignores, so the first opaque pixel sets the box. A
    // wholly transparent picture returns the null rectangle.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// Lets Tint travel through the QVariant-based test tables. The macro specialises a Qt template, so
// it must stand outside the unnamed namespace and ahead of the first addColumn<Tint> or QFETCH.
Q_DECLARE_METATYPE(Tint)

class TestStatusModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void linesBuildRows();
    void modelTesterSurvivesEdits();
    void stateWordAndIcon_data();
    void stateWordAndIcon();
    void iconSizeFollowsTheme_data();
    void iconSizeFollowsTheme();
    void otherRoles();
    void flagsFollowConnectedList();
    void headerData();
    void removingLastColumnRemovesRows();
    void treeItemRefusesOutOfRange();
    void hoursParse_data();
    void hoursParse();
    void delegateDrawsBars_data();
    void delegateDrawsBars();
    void lightHourCellsFollowTheRowSelection();

private:
    TableModelStatus *makeModel(const QStringList &ips);
    void setCell(int row, int column, const QString &text);
    QImage paintCell(int row, int column, int width = 300);

    // Parent of the model, so deleting the view deletes mModel as well.
    QTableView *mView = nullptr;
    ThemeSource *mWindow = nullptr;
    TableModelStatus *mModel = nullptr;
    // State code by IP address. Addresses not listed here get 6, the code that makes the model
    // fall back to column 4.
    QHash<QString, int> mCodes;
};

void TestStatusModel::init()
{
    // headerData() spies on headerDataChanged, and QSignalSpy can record its Qt::Orientation
    // argument only when that type is known to the meta-type system.
    qRegisterMetaType<Qt::Orientation>();
    mView = new QTableView;
    // The icon tests count pixels in pictures of this height; their middle row is 17.
    mView->verticalHeader()->setDefaultSectionSize(35);
    mWindow = new ThemeSource;
    mCodes.clear();
}

void TestStatusModel::cleanup()
{
    delete mView; // owns the model
    delete mWindow;
    mView = nullptr;
    mWindow = nullptr;
    mModel = nullptr;
}

// Builds the model for the given addresses and shows it in mView. The model skips its first line,
// so a dummy line goes in front; without it the first address would be lost.
TableModelStatus *TestStatusModel::makeModel(const QStringList &ips)
{
    QStringList lines{"\n"};
    lines << ips;
    mModel = new TableModelStatus(mWindow, StatusColumns::headerTexts(), lines, mView);
    // The lambda looks into mCodes at each call, not once at construction, so tests may insert
    // codes after this point.
    mModel->setStatusCodeProvider([this](const QString &ip) { return mCodes.value(ip, 6); });
    mView->setModel(mModel);
    return mModel;
}

void TestStatusModel::setCell(int row, int column, const QString &text)
{
    // On failure this returns from the helper only; the calling test goes on with the failure
    // recorded.
    QVERIFY(mModel->setData(mModel->index(row, column), text, Qt::EditRole));
}

void TestStatusModel::linesBuildRows()
{
    // The first address stands where a header line would and must not appear. The last line has 17
    // parts for 15 columns: o is the fifteenth and lands in column 14, while p and q are dropped.
    const QStringList lines{"10.0.0.99", "  10.0.0.1  ", "   ", "",
                            "10.0.0.2,, Hall  A ,  Model   X ",
                            "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q"};
    mModel = new TableModelStatus(mWindow, StatusColumns::headerTexts(), lines, mView);

    QCOMPARE(mModel->rowCount(), 3); // first line skipped, blank lines skipped
    QCOMPARE(mModel->columnCount(), 15);
    // Blanks around a field are trimmed, and runs of blanks within it shrink to one, as the two
    // texts of the next row show.
    QCOMPARE(mModel->index(0, 0).data(Qt::EditRole).toString(), QString("10.0.0.1"));
    // A column the line does not reach stays an invalid variant, not an empty string.
    QVERIFY(!mModel->index(0, 1).data(Qt::EditRole).isValid());
    // Empty fields are dropped, so the third field lands in column 1.
    QCOMPARE(mModel->index(1, 1).data(Qt::EditRole).toString(), QString("Hall A"));
    QCOMPARE(mModel->index(1, 2).data(Qt::EditRole).toString(), QString("Model X"));
    // Parts beyond the last column are ignored.
    QCOMPARE(mModel->index(2, 14).data(Qt::EditRole).toString(), QString("o"));
}

void TestStatusModel::modelTesterSurvivesEdits()
{
    makeModel({"10.0.0.1", "10.0.0.2", "10.0.0.3"});
    // Stays attached to the model during the edits below and reports inconsistent signals, indexes
    // or parents as test failures.
    QAbstractItemModelTester tester(mModel, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QVERIFY(mModel->insertRows(mModel->rowCount(), 2));
    setCell(3, 0, "10.0.0.4");
    setCell(3, 8, "1,234.5 h");
    QVERIFY(mModel->insertRows(0, 1));
    // A start beyond the end, a count of zero and a removal larger than the table are refused with
    // false.
    QVERIFY(!mModel->insertRows(99, 1));
    QVERIFY(!mModel->insertRows(0, 0));
    QVERIFY(mModel->removeRows(1, 2));
    QVERIFY(!mModel->removeRows(0, 99));
    // Inserting at 15 appends behind the last column. It is taken out again so that the index
    // checks below meet the normal 15 columns.
    QVERIFY(mModel->insertColumns(15, 1));
    QCOMPARE(mModel->columnCount(), 16);
    QVERIFY(mModel->removeColumns(15, 1));
    QVERIFY(!mModel->removeColumns(10, 10));
    QVERIFY(!mModel->index(0, 15).isValid());
    QVERIFY(!mModel->index(0, -1).isValid());
    QVERIFY(!mModel->index(mModel->rowCount(), 0).isValid());
    // Of the row edits, only the accepted ones count: 3 + 2 + 1 - 2 = 4.
    QCOMPARE(mModel->rowCount(), 4);
}

void TestStatusModel::stateWordAndIcon_data()
{
    QTest::addColumn<int>("code");        // state code from the command table
    QTest::addColumn<QString>("column4"); // raw state stored in the row
    QTest::addColumn<QString>("word");
    QTest::addColumn<Tint>("tint");

    QTest::newRow("standby") << 0 << "" << "Standby" << Tint::Orange;
    QTest::newRow("warm up") << 1 << "" << "Warm up" << Tint::Orange;
    QTest::newRow("imaging") << 2 << "" << "Imaging" << Tint::Green;
    QTest::newRow("cooling") << 3 << "" << "Cooling" << Tint::Orange;
    QTest::newRow("error") << 4 << "" << "Error" << Tint::Red;
    // A code from 0 to 4 wins over the stored raw state, so the 2 in column 4 does not turn this
    // into Imaging.
    QTest::newRow("code beats column 4") << 4 << "2" << "Error" << Tint::Red;
    QTest::newRow("fallback 2") << 6 << "2" << "Imaging" << Tint::Green;
    QTest::newRow("fallback -1") << 6 << "-1" << "Offline" << Tint::Grey;
    QTest::newRow("fallback empty") << 6 << "" << "Offline" << Tint::Grey;
    // Text that is not a number gives the same result as state 0, whereas an empty cell gives
    // Offline.
    QTest::newRow("fallback not a number") << 6 << "abc" << "Standby" << Tint::Orange;
    QTest::newRow("fallback 4") << 6 << "4" << "Error" << Tint::Red;
    QTest::newRow("fallback 7") << 6 << "7" << "Offline" << Tint::Grey;
}

void TestStatusModel::stateWordAndIcon()
{
    QFETCH(int, code);
    QFETCH(QString, column4);
    QFETCH(QString, word);
    QFETCH(Tint, tint);

    makeModel({"10.0.0.1"});
    mCodes.insert("10.0.0.1", code);
    // Without a raw state the cell stays unset. Its invalid variant reads as an empty text, so the
    // column 4 comparison below holds for these rows too.
    if (!column4.isEmpty())
        setCell(0, StatusColumns::StatusRaw, column4);

    QCOMPARE(mModel->index(0, 5).data(Qt::DisplayRole).toString(), word);
    // Column 4 shows the stored raw value, not the word.
    QCOMPARE(mModel->index(0, 4).data(Qt::DisplayRole).toString(), column4);
    // The word is worked out for display only; nothing is stored in column 5.
    QVERIFY(!mModel->index(0, 5).data(Qt::EditRole).isValid());

    // The raw state and the word columns carry the same icon.
    for (int column : {4, 5}) {
        const QIcon icon = qvariant_cast<QIcon>(mModel->index(0, column).data(Qt::DecorationRole));
        QVERIFY(!icon.isNull());
        const QImage normal = icon.pixmap(QSize(40, 35), QIcon::Normal).toImage();
        const QImage selected = icon.pixmap(QSize(40, 35), QIcon::Selected).toImage();
        QCOMPARE(normal.size(), QSize(40, 35));
        // Dark theme: a 14-pixel picture at x 25, centred in the 35-pixel row.
        QCOMPARE(tintOf(normal.pixel(32, 17)), tint);
        // The canvas is wider than the picture; what lies left of x 25 must stay see-through.
        QCOMPARE(tintOf(normal.pixel(5, 17)), Tint::Transparent);
        QCOMPARE(selected.pixel(32, 17), normal.pixel(32, 17)); // not tinted by selection
    }
    QVERIFY(!mModel->index(0, 3).data(Qt::DecorationRole).isValid());
}

void TestStatusModel::iconSizeFollowsTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("size");
    QTest::newRow("dark") << 0 << 14;
    QTest::newRow("light") << 1 << 14;
    QTest::newRow("base style") << 2 << 10;
}

void TestStatusModel::iconSizeFollowsTheme()
{
    QFETCH(int, theme);
    QFETCH(int, size);
    makeModel({"10.0.0.1"});
    mCodes.insert("10.0.0.1", 2);
    // The emitter and the model live in the same thread, so the theme has already changed when the
    // next line reads it.
    emit mWindow->sigChangeTheme(theme);
    QCOMPARE(mModel->theme(), theme);

    const QIcon icon = qvariant_cast<QIcon>(mModel->index(0, 5).data(Qt::DecorationRole));
    const QRect box = opaqueBox(icon.pixmap(QSize(40, 35)).toImage());
    // The picture must lie between x 25 and 25 + size - 1, so 25 to 38 at size 14 and 25 to 34 at
    // size 10.
    QVERIFY2(box.left() >= 25 && box.right() < 25 + size, qPrintable(QString::number(box.left())));
    // The visible shape may fall up to three pixels short of the nominal width, for instance
    // through transparent edges: 11 to 14 pixels pass at size 14.
    QVERIFY(box.width() >= size - 3 && box.width() <= size);
    // An even-sized picture cannot sit exactly in the middle of an odd height, hence the tolerance
    // of one pixel around row 17.
    QVERIFY(qAbs(box.center().y() - 17) <= 1);
    QVERIFY(mModel->greenIconPath().endsWith(theme == 0 ? "pj_status1_green_bb.png"
                                             : theme == 1 ? "pj_status1_green_wb.png"
                                                          : "pj_status_green.png"));
}

void TestStatusModel::otherRoles()
{
    makeModel({"10.0.0.1", "10.0.0.2"});
    setCell(1, 8, "1,234.5 h");
    setCell(1, 9, "1,234.5 h");

    // Column 8 shows the parsed number and keeps the stored text under EditRole. Column 9 shows
    // its text as stored, separator and unit included.
    QCOMPARE(mModel->index(1, 8).data(Qt::DisplayRole).toString(), QString("1234.5"));
    QCOMPARE(mModel->index(1, 8).data(Qt::EditRole).toString(), QString("1,234.5 h"));
    QCOMPARE(mModel->index(1, 9).data(Qt::DisplayRole).toString(), QString("1,234.5 h"));

    // As Qt alignment flags, 0x84 is AlignCenter and 0x86 adds AlignRight to it.
    QCOMPARE(mModel->index(0, 8).data(Qt::TextAlignmentRole).toInt(), 0x86);
    QCOMPARE(mModel->index(0, 0).data(Qt::TextAlignmentRole).toInt(), 0x84);
    QCOMPARE(mModel->index(0, 14).data(Qt::TextAlignmentRole).toInt(), 0x84);
    QVERIFY(!mModel->index(0, 0).data(Qt::ToolTipRole).isValid());

    // Column 0 of a selected row is bold; nothing else carries a font.
    mView->selectionModel()->select(mModel->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QVariant font = mModel->index(1, 0).data(Qt::FontRole);
    QVERIFY(font.isValid());
    QCOMPARE(qvariant_cast<QFont>(font).weight(), 75);
    QVERIFY(!mModel->index(0, 0).data(Qt::FontRole).isValid());
    QVERIFY(!mModel->index(1, 1).data(Qt::FontRole).isValid());

    QVERIFY(!mModel->data(QModelIndex(), Qt::DisplayRole).isValid());
}

void TestStatusModel::flagsFollowConnectedList()
{
    makeModel({"10.0.0.1", "10.0.0.2"});
    QCOMPARE(mModel->flags(QModelIndex()), Qt::NoItemFlags);
    // With no connected provider set, no row is editable.
    QVERIFY(!(mModel->flags(mModel->index(0, 3)) & Qt::ItemIsEditable));

    mModel->setConnectedProvider([](const QString &ip) { return ip == QLatin1String("10.0.0.2"); });
    // The provider is asked with the address of the row, so editing opens up row by row.
    QVERIFY(!(mModel->flags(mModel->index(0, 3)) & Qt::ItemIsEditable));
    QVERIFY(mModel->flags(mModel->index(1, 3)) & Qt::ItemIsEditable);
    QVERIFY(mModel->flags(mModel->index(1, 3)) & Qt::ItemIsSelectable);
    QVERIFY(mModel->flags(mModel->index(1, 3)) & Qt::ItemIsEnabled);

    QSignalSpy changed(mModel, &QAbstractItemModel::dataChanged);
    // Writing under any role but EditRole is meant to fail here: false is returned, the cell stays
    // unset and no signal goes out.
    QVERIFY(!mModel->setData(mModel->index(0, 1), "x", Qt::DisplayRole));
    QVERIFY(!mModel->index(0, 1).data(Qt::EditRole).isValid());
    QCOMPARE(changed.count(), 0);
    QVERIFY(mModel->setData(mModel->index(0, 1), "x", Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    // The same text again (a repeated reply) redraws nothing; another does.
    QVERIFY(mModel->setData(mModel->index(0, 1), "x", Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    QVERIFY(mModel->setData(mModel->index(0, 1), "y", Qt::EditRole));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(mModel->index(0, 1).data().toString(), QString("y"));
}

void TestStatusModel::headerData()
{
    // Without addresses there are no rows, but the header still answers for its 15 sections.
    makeModel({});
    QCOMPARE(mModel->headerData(0, Qt::Horizontal).toString(), QString("IP Address"));
    QCOMPARE(mModel->headerData(11, Qt::Horizontal).toString(), QString("LIFE"));
    QVERIFY(!mModel->headerData(0, Qt::Vertical).isValid());
    QVERIFY(!mModel->headerData(15, Qt::Horizontal).isValid());

    QSignalSpy spy(mModel, &QAbstractItemModel::headerDataChanged);
    // A header change needs the horizontal orientation, the edit role, which is the default
    // argument, and an existing section. Each refused call misses one of these and sends no
    // signal.
    QVERIFY(!mModel->setHeaderData(1, Qt::Vertical, "Nom"));
    QVERIFY(!mModel->setHeaderData(1, Qt::Horizontal, "Nom", Qt::DisplayRole));
    QVERIFY(!mModel->setHeaderData(15, Qt::Horizontal, "Nom"));
    QCOMPARE(spy.count(), 0);
    QVERIFY(mModel->setHeaderData(1, Qt::Horizontal, "Nom"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(mModel->headerData(1, Qt::Horizontal).toString(), QString("Nom"));
}

void TestStatusModel::removingLastColumnRemovesRows()
{
    makeModel({"10.0.0.1", "10.0.0.2"});
    QAbstractItemModelTester tester(mModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(mModel->removeColumns(1, 14));
    QCOMPARE(mModel->rowCount(), 2);
    // The rows survive as long as one column is left; removing that last one removes them too and
    // leaves the model empty.
    QVERIFY(mModel->removeColumns(0, 1));
    QCOMPARE(mModel->columnCount(), 0);
    QCOMPARE(mModel->rowCount(), 0);
}

void TestStatusModel::treeItemRefusesOutOfRange()
{
    StatusTreeItem root(QVector<QVariant>{"a", "b"});
    QVERIFY(!root.child(0));
    // The arguments are position, count and columns. Position 1 is refused because there are no
    // children yet.
    QVERIFY(!root.insertChildren(1, 1, 2));
    // A count of zero succeeds and adds nothing, unlike insertRows() on the model, which returns
    // false for it.
    QVERIFY(root.insertChildren(0, 0, 2));
    QVERIFY(root.insertChildren(0, 3, 2));
    QCOMPARE(root.childCount(), 3);
    QCOMPARE(root.child(2)->childNumber(), 2);
    // An item without a parent reports 0, the same number as a first child.
    QCOMPARE(root.childNumber(), 0);
    QVERIFY(!root.child(-1));
    QVERIFY(!root.child(3));
    QVERIFY(!root.data(2).isValid());
    QVERIFY(!root.setData(-1, "x"));
    QVERIFY(!root.removeChildren(2, 2));
    QVERIFY(!root.insertColumns(3, 1));
    // Two columns go in between a and b, so b moves from 1 to 3. The children get the same new
    // columns, keeping their width equal to the root's.
    QVERIFY(root.insertColumns(1, 2));
    QCOMPARE(root.columnCount(), 4);
    QCOMPARE(root.child(0)->columnCount(), 4);
    QCOMPARE(root.data(3).toString(), QString("b"));
    // Columns 3 and 4 are asked for but only 0 to 3 exist, so nothing is removed, not even the one
    // that does exist.
    QVERIFY(!root.removeColumns(3, 2));
    QVERIFY(root.removeColumns(0, 3));
    QCOMPARE(root.child(1)->columnCount(), 1);
    QVERIFY(root.removeChildren(0, 3));
    QCOMPARE(root.childCount(), 0);
}

void TestStatusModel::hoursParse_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");

    QTest::newRow("plain") << "12345" << "12345" << 12345.0;
    QTest::newRow("fraction kept") << "1234.5" << "1234.5" << 1234.5;
    QTest::newRow("thousands and unit") << "1,234.5 h" << "1234.5" << 1234.5;
    QTest::newRow("two separators") << "1,234,567 Hours" << "1234567" << 1234567.0;
    QTest::newRow("apostrophe separator") << "12'500H" << "12500" << 12500.0;
    QTest::newRow("unit glued") << "987h" << "987" << 987.0;
    QTest::newRow("leading blanks") << "  42 hrs" << "42" << 42.0;
    QTest::newRow("text before number") << "approx. 1500 h" << "1500" << 1500.0;
    QTest::newRow("negative") << "-12" << "-12" << -12.0;
    // A comma counts as a thousands separator only before a group of three digits. Here a single
    // digit follows, so the number ends at 12.
    QTest::newRow("comma not grouping") << "12,5" << "12" << 12.0;
    QTest::newRow("trailing dot") << "15." << "15" << 15.0;
    QTest::newRow("empty") << "" << "" << 0.0;
    // Without any digit the text is empty and the value 0, so the two functions together
    // distinguish "no reading" from a stored zero.
    QTest::newRow("no digits") << "N/A" << "" << 0.0;
}

void TestStatusModel::hoursParse()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(double, value);
    QCOMPARE(TableModelStatus::hoursNumberText(stored), shown);
    QCOMPARE(TableModelStatus::hoursNumber(stored), value);

    // The same text is then sent through the model, whose light-hour column must display what the
    // parser returned.
    makeModel({"10.0.0.1"});
    setCell(0, StatusColumns::LightHours1, stored);
    QCOMPARE(mModel->index(0, 8).data(Qt::DisplayRole).toString(), shown);
}

// Paints one cell straight into an image, without showing the view. The fill colour is known, so a
// pixel that still has it was not touched by the delegate.
QImage TestStatusModel::paintCell(int row, int column, int width)
{
    StatusBarDelegate delegate(mView);
    QImage image(width, 35, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor("#102030"));
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(mView);
    option.widget = mView;
    option.rect = QRect(0, 0, width, 35);
    delegate.paint(&painter, option, mModel->index(row, column));
    painter.end();
    return image;
}

void TestStatusModel::delegateDrawsBars_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("life");
    QTest::addColumn<QString>("sources");
    // Expected fill is hours times 100 over rated life: 1500.7 of 2000 gives about 75.
    QTest::addColumn<int>("filledPercent"); // -1: nothing painted

    QTest::newRow("half") << 8 << "1000" << "2000" << "1" << 50;
    QTest::newRow("fraction with unit") << 8 << "1,500.7 h" << "2000" << "" << 75;
    QTest::newRow("life with unit") << 8 << "1000" << "2,000 h" << "" << 50;
    // Missing hours count as 0 and still draw the empty groove, in contrast to a missing or zero
    // life, where there is nothing to divide by and the cell stays bare.
    QTest::newRow("empty hours") << 8 << "" << "2000" << "" << 0;
    QTest::newRow("no life") << 8 << "1000" << "" << "2" << -1;
    QTest::newRow("life zero") << 8 << "1000" << "0" << "2" << -1;
    QTest::newRow("negative hours") << 8 << "-5" << "2000" << "" << -1;
    // Column 9 needs a light source count of 2 before it draws a bar; column 8 draws even when the
    // count is empty.
    QTest::newRow("second source missing") << 9 << "1000" << "2000" << "1" << -1;
    QTest::newRow("second source") << 9 << "1000" << "2000" << "2" << 50;
    QTest::newRow("second source with unit") << 9 << "1,500 h" << "2000" << "2" << 75;
}

void TestStatusModel::delegateDrawsBars()
{
    QFETCH(int, column);
    QFETCH(QString, hours);
    QFETCH(QString, life);
    QFETCH(QString, sources);
    QFETCH(int, filledPercent);

    makeModel({"10.0.0.1"});
    setCell(0, column, hours);
    setCell(0, StatusColumns::Life, life);
    setCell(0, StatusColumns::LightSources, sources);

    const int width = 400;
    const QImage image = paintCell(0, column, width);
    const QRgb background = QColor("#102030").rgb();

    if (filledPercent < 0) {
        // Samples every seventh pixel along the middle row, where a value text or a bar would
        // leave marks.
        for (int x = 0; x < width; x += 7)
            QCOMPARE(image.pixel(x, 17), background);
        return;
    }

    // A slim bar along the foot of the cell (8 px in from its sides, 4 px
    // up from its bottom, 5 px high), the number above it: pixels well
    // inside the filled part share the chunk colour, pixels well beyond it
    // the groove colour. Probe the bar's middle row.
    const int y = 35 - 4 - 3;
    // Row 28 is the middle of the bar, which covers rows 26 to 30.
    const int left = 8;
    const int barWidth = width - 16;
    // At a cell width of 400 the bar is 384 wide, so this probe sits at x 382. That is beyond the
    // fullest bar in the table, 75 percent, and so shows bare groove.
    const QRgb groove = image.pixel(left + barWidth - 10, y);
    QVERIFY(groove != background);
    // Above the bar, away from the number, the cell is left as it was.
    QCOMPARE(image.pixel(left + 4, 6), background);
    if (filledPercent == 0) {
        QCOMPARE(image.pixel(left + barWidth / 10, y), groove);
        return;
    }
    // The probes keep 15 points away from the edge of the fill. At 50 percent they are at 35 and
    // 65 percent of the bar, x 142 and x 257.
    const int inside = left + barWidth * (filledPercent - 15) / 100;
    const int beyond = left + barWidth * (filledPercent + 15) / 100;
    QVERIFY(image.pixel(inside, y) != groove);
    QCOMPARE(image.pixel(beyond, y), groove);
    // A second probe near the left end must match the first, so the filled part has one colour
    // throughout.
    QCOMPARE(image.pixel(left + barWidth / 20, y), image.pixel(inside, y));
}

// In each theme, with its style sheet in force: a light-hour cell takes the
// row's selection as every other cell of the row does (it is no field of its
// own), and its hours stand out 4.5:1 from an unselected cell.
void TestStatusModel::lightHourCellsFollowTheRowSelection()
{
    makeModel({"10.0.0.1", "10.0.0.2"});
    for (int row = 0; row < 2; ++row) {
        setCell(row, StatusColumns::Name, QStringLiteral("Hall"));
        setCell(row, StatusColumns::LightHours1, QStringLiteral("1000"));
        setCell(row, StatusColumns::Life, QStringLiteral("2000"));
    }
    mView->setSelectionBehavior(QAbstractItemView::SelectRows);
    mView->horizontalHeader()->setDefaultSectionSize(120);
    // At 120 pixels a section, column 8 spans x 960 to 1079, well within this width, so both
    // compared cells are in the grabbed picture.
    mView->resize(1700, 200);
    for (int theme = 0; theme < 3; ++theme) {
        qApp->setStyleSheet(Theme::readStyleSheet(theme));
        auto *delegate = new StatusBarDelegate(mView);
        // The theme signal is not emitted here, so the delegate is told its theme directly.
        delegate->slotChangeTheme(theme);
        mView->setItemDelegate(delegate);
        mView->show();
        mView->selectRow(0);
        // The picture is taken only after the window is exposed, when layout and style sheet are
        // in effect.
        QVERIFY(QTest::qWaitForWindowExposed(mView));
        const QImage image = mView->viewport()->grab().toImage();
        // Row 0 is selected and row 1 is not, so the cell colours are compared in both states.
        for (int row = 0; row < 2; ++row) {
            const QRect hours = mView->visualRect(mModel->index(row, StatusColumns::LightHours1));
            const QRect name = mView->visualRect(mModel->index(row, StatusColumns::Name));
            // A corner of each cell, away from texts and the bar.
            const QColor cell = image.pixelColor(hours.topLeft() + QPoint(3, 3));
            const QColor rowColour = image.pixelColor(name.topLeft() + QPoint(3, 3));
            QVERIFY2(cell == rowColour, qPrintable(QStringLiteral("theme %1 row %2: %3 beside %4")
                                                       .arg(theme)
                                                       .arg(row)
                                                       .arg(cell.name(), rowColour.name())));
            // The selected row writes white in every cell (the style sheet's
            // selection); the hours of the others stand out from the cell.
            if (row == 0)
                continue;
            const QColor number = delegate->numberColour();
            const double ratio = LookChecks::contrast(number, cell);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("theme %1 row %2: %3 on %4 is %5:1")
                                                  .arg(theme)
                                                  .arg(row)
                                                  .arg(number.name(), cell.name())
                                                  .arg(ratio)));
        }
        // A view does not take ownership of its delegate. It is detached before deletion so the
        // view does not keep a dangling pointer into the next theme.
        mView->setItemDelegate(nullptr);
        delete delegate;
    }
    // The style sheet belongs to the whole application and would otherwise stay in force for
    // whatever runs afterwards.
    qApp->setStyleSheet(QString());
}

// Widgets and pixmaps need the application object this macro creates. The moc output is included
// after it because the Q_OBJECT classes are declared in a source file, not a header.
QTEST_MAIN(TestStatusModel)
#include "tst_statusmodel.moc"
