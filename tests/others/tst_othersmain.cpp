// The table of further settings: its model under the model tester, the row
// built for the selected projector and the column widths rule.
#include "others/OthersMainWidget.h"
#include "others/TableModelOthers.h"
#include "widgets/WrappingHeader.h"
#include "../support/LookChecks.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <QScrollBar>

// Checks TableModelOthers on its own first, from raw text or a string list to rows, flags and
// edits, then through OthersMainWidget. The widget takes a header and a value list in slotSetTable
// and asks a callback for the selected address, which goes into column 0 ahead of the values.
// Slots ending in _data supply the cases for the slot named without that ending. Each test builds
// its own model or widget, so no state passes between them. The width tests show the widget and
// wait until it is exposed before they read the viewport, because they compare real laid-out
// sizes.
class TestOthersMain : public QObject
{
    Q_OBJECT
private slots:
    void modelUnderTester();
    void modelData_data();
    void modelData();
    void editsAndFlags();
    void structureChanges();
    void startsWithHeaderOnly();
    void pageTable_data();
    void pageTable();
    void columnWidths_data();
    void columnWidths();
    void secondPageChangeLeavesOneRow();
    void longCaptionsTakeTwoLines();
};

void TestOthersMain::modelUnderTester()
{
    TableModelOthers model({"IP Address", "Name", "Value"}, QStringLiteral("head\n127.0.0.2, a ,b\n\n127.0.0.3,c"));
    // The tester must exist before the first change: it follows the model's signals and reports a
    // broken begin/end pair or a stale count as a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setConnectedProvider([](const QString &ip) { return ip == QLatin1String("127.0.0.2"); });
    // The text gives two rows, so this makes four, and the new ones sit between the two addresses.
    QVERIFY(model.insertRows(1, 2));
    QVERIFY(model.setData(model.index(1, 0), "127.0.0.4"));
    QVERIFY(model.insertColumns(1, 1));
    QVERIFY(model.setHeaderData(1, Qt::Horizontal, "Extra"));
    QVERIFY(model.removeRows(0, 1));
    QVERIFY(model.removeColumns(0, 2));
    // Three rows were never taken out by removeRows, yet the count must be 0 once the last column
    // is gone.
    QVERIFY(model.removeColumns(0, model.columnCount()));
    QCOMPARE(model.rowCount(), 0);
}

void TestOthersMain::modelData_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QList<QStringList>>("rows");
    // Outer spaces go and inner runs shrink to one space, so "  Full   HD " is stored as "Full
    // HD".
    QTest::newRow("first line skipped, parts simplified")
        << "ignored,line\n 127.0.0.2 ,  Full   HD ,x" << QList<QStringList>{{"127.0.0.2", "Full HD", "x"}};
    // The empty part is removed before columns are assigned: b moves up to column 1, c to column
    // 2, and d finds no column left.
    QTest::newRow("empty parts dropped, extra parts lost")
        << "h\na,,b,c,d" << QList<QStringList>{{"a", "b", "c"}};
    // A row with too few parts still has all its cells; the missing ones read as an empty string.
    QTest::newRow("blank lines give no row") << "h\n   \n\na" << QList<QStringList>{{"a", "", ""}};
    // The first line is skipped even when it looks like an address, so callers must put something
    // ahead of the data.
    QTest::newRow("a single line gives no row") << "127.0.0.2" << QList<QStringList>{};
}

void TestOthersMain::modelData()
{
    QFETCH(QString, data);
    QFETCH(QList<QStringList>, rows);
    TableModelOthers model({"IP Address", "A", "B"}, data);
    // The count is compared first because a failed QCOMPARE leaves the test, so the loop below
    // does not index rows that are absent.
    QCOMPARE(model.rowCount(), rows.size());
    QCOMPARE(model.columnCount(), 3);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c)
            QCOMPARE(model.index(r, c).data().toString(), rows[r][c]);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("A"));
    QVERIFY(!model.headerData(1, Qt::Vertical).isValid());
}

void TestOthersMain::editsAndFlags()
{
    QStringList headers{"IP Address"};
    // Nine further captions after the address make ten columns, 0 to 9, enough to reach column 8,
    // whose alignment differs from that of its neighbours.
    for (int i = 1; i < 10; ++i)
        headers << QString("F%1").arg(i);
    TableModelOthers model(headers, QStringList{"", "127.0.0.2", "127.0.0.3"});
    QCOMPARE(model.index(0, 8).data(Qt::TextAlignmentRole).toInt(), 134);
    QCOMPARE(model.index(0, 7).data(Qt::TextAlignmentRole).toInt(), 132);
    QCOMPARE(model.index(0, 0).data(Qt::TextAlignmentRole).toInt(), 132);
    QVERIFY(!model.index(0, 1).data(Qt::ToolTipRole).isValid());

    // Nothing connected: no flags at all.
    QCOMPARE(model.flags(model.index(0, 1)), Qt::NoItemFlags);
    model.setConnectedProvider([](const QString &ip) { return ip == QLatin1String("127.0.0.3"); });
    // Flags follow the provider's answer for the address of the row: row 0 stays without flags
    // while row 1 becomes editable and selectable.
    QCOMPARE(model.flags(model.index(0, 1)), Qt::NoItemFlags);
    QVERIFY(model.flags(model.index(1, 1)) & Qt::ItemIsEditable);
    QVERIFY(model.flags(model.index(1, 1)) & Qt::ItemIsSelectable);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(model.index(0, 1), "x", Qt::DisplayRole));
    // Row 0 has no flags, yet the edit succeeds: flags restrict what a view offers, not what code
    // may set. The signal count of 1 also shows that the refused DisplayRole call announced
    // nothing.
    QVERIFY(model.setData(model.index(0, 1), "x", Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.index(0, 1).data(Qt::EditRole).toString(), QStringLiteral("x"));
    QVERIFY(!model.index(0, 10).isValid());
}

void TestOthersMain::structureChanges()
{
    TableModelOthers model({"IP Address", "A"}, QStringList{"", "x"});
    // The model has one row and two columns. Inserting is allowed up to the count itself, so row 2
    // and column 3 are refused, and a removal that runs past the end is refused whole instead of
    // being cut to fit.
    QVERIFY(!model.insertRows(-1, 1));
    QVERIFY(!model.insertRows(2, 1));
    QVERIFY(!model.removeRows(0, 2));
    QVERIFY(!model.insertColumns(3, 1));
    QVERIFY(!model.removeColumns(1, 2));
    QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
    QVERIFY(!model.setHeaderData(0, Qt::Vertical, "no"));
    QVERIFY(model.setHeaderData(1, Qt::Horizontal, "B"));
    QCOMPARE(header.count(), 1);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("B"));
}

void TestOthersMain::startsWithHeaderOnly()
{
    OthersMainWidget w([] { return QStringLiteral("127.0.0.2"); });
    QCOMPARE(w.objectName(), QStringLiteral("OthersMainWidget"));
    QCOMPARE(w.tableModel()->columnCount(), 1);
    QCOMPARE(w.tableModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("IP Address"));
    // The callback already returns an address, but no row appears until slotSetTable is called.
    QCOMPARE(w.tableModel()->rowCount(), 0);
    QVERIFY(w.tableView()->verticalHeader()->isHidden());
    QCOMPARE(w.tableView()->horizontalHeader()->height(), 35);
}

void TestOthersMain::pageTable_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QStringList>("row"); // empty: no row

    // The header is one entry longer than the values because its first caption belongs to the
    // address: "Off" lands under "DHCP" in column 1.
    QTest::newRow("network page") << "127.0.0.2" << QStringList{"IP Address", "DHCP", "Mask", "Gateway"}
                                  << QStringList{"Off", "255.255.255.0", "192.168.0.1"}
                                  << QStringList{"127.0.0.2", "Off", "255.255.255.0", "192.168.0.1"};
    QTest::newRow("page word only") << "127.0.0.2" << QStringList{"IP Address", "CommandTable"} << QStringList{}
                                    << QStringList{"127.0.0.2", ""};
    QTest::newRow("short value list") << "127.0.0.2" << QStringList{"IP Address", "A", "B"} << QStringList{"1"}
                                      << QStringList{"127.0.0.2", "1", ""};
    QTest::newRow("long value list") << "127.0.0.2" << QStringList{"IP Address", "A"} << QStringList{"1", "2", "3"}
                                     << QStringList{"127.0.0.2", "1"};
    // An empty address suppresses the row, but the captions are still replaced.
    QTest::newRow("no selected projector") << "" << QStringList{"IP Address", "A"} << QStringList{"1"}
                                           << QStringList{};
}

void TestOthersMain::pageTable()
{
    QFETCH(QString, selected);
    QFETCH(QStringList, header);
    QFETCH(QStringList, data);
    QFETCH(QStringList, row);
    // The lambda captures by reference and outlives no local it reads, as the widget is destroyed
    // before the fetched values.
    OthersMainWidget w([&] { return selected; });
    w.slotSetTable(header, data);
    TableModelOthers *m = w.tableModel();
    QCOMPARE(w.tableView()->model(), m);
    QCOMPARE(m->columnCount(), header.size());
    for (int c = 0; c < header.size(); ++c)
        QCOMPARE(m->headerData(c, Qt::Horizontal).toString(), header[c]);
    QCOMPARE(m->rowCount(), row.isEmpty() ? 0 : 1);
    for (int c = 0; c < row.size(); ++c)
        QCOMPARE(m->index(0, c).data().toString(), row[c]);
    QVERIFY(!w.findRowIndex(0, "127.0.0.99").isValid());
}

void TestOthersMain::columnWidths_data()
{
    QTest::addColumn<int>("fields");
    QTest::addColumn<bool>("toContents");
    QTest::newRow("5 fields: 6 equal columns") << 5 << false;
    QTest::newRow("6 fields: 7 equal columns") << 6 << false;
    // The rule changes between seven and eight columns, so the cases stand on both sides of that
    // step; the address column counts too.
    QTest::newRow("7 fields: 8 columns sized to contents") << 7 << true;
    QTest::newRow("9 fields: 10 columns sized to contents") << 9 << true;
}

void TestOthersMain::columnWidths()
{
    QFETCH(int, fields);
    QFETCH(bool, toContents);
    OthersMainWidget w([] { return QStringLiteral("127.0.0.2"); });
    w.resize(869, 547);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QStringList header{"IP Address"}, data;
    for (int i = 1; i <= fields; ++i) {
        header << QString("Field %1").arg(i);
        // The second value lands in column 2, because column 0 holds the address.
        data << (i == 2 ? QStringLiteral("a much longer value text than the others") : QStringLiteral("v"));
    }
    w.slotSetTable(header, data);
    const int n = fields + 1;
    QTableView *view = w.tableView();
    const int room = view->viewport()->width();
    if (toContents) {
        // Column 2 holds the long value and is sized to it.
        QVERIFY(view->columnWidth(2) > view->columnWidth(3));
        QVERIFY(view->columnWidth(3) >= view->horizontalHeader()->sectionSizeHint(3));
        // A short column must stay below an equal share, which shows that the width was not simply
        // divided.
        QVERIFY(view->columnWidth(3) < room / n);
    } else {
        // The long value shows whole; the columns fill the view, none
        // behind its edge.
        for (int c = 0; c < n; ++c) {
            // A column needs the wider of its caption and its cell, so neither is cut.
            const int need = qMax(view->horizontalHeader()->sectionSizeHint(c),
                                  view->sizeHintForIndex(view->model()->index(0, c)).width());
            QVERIFY2(view->columnWidth(c) >= need, qPrintable(QString::number(c)));
        }
        QCOMPARE(view->horizontalHeader()->length(), room);
        // The scroll bar may be hidden only after pending layout events, hence the retry.
        QTRY_VERIFY(!view->horizontalScrollBar()->isVisible());
        // Short values only: equal shares, the last section stretching over
        // what the rounding leaves.
        for (QString &value : data)
            value = QStringLiteral("v");
        w.slotSetTable(header, data);
        // The last column is left out because it takes the remainder: a room of 860 with 6 columns
        // gives 143 each, and 860 - 5 * 143 = 145 for the last.
        for (int c = 0; c < n - 1; ++c)
            QCOMPARE(view->columnWidth(c), room / n);
        QCOMPARE(view->horizontalHeader()->length(), room);
    }
}

void TestOthersMain::secondPageChangeLeavesOneRow()
{
    QString selected = "127.0.0.2";
    OthersMainWidget w([&] { return selected; });
    w.slotSetTable({"IP Address", "A"}, {"1"});
    // The widget asks the callback again on each page change, so changing this variable is enough
    // to select another projector. The new row must replace the old one, not join it.
    selected = "127.0.0.3";
    w.slotSetTable({"IP Address", "B", "C"}, {"2", "3"});
    QCOMPARE(w.tableModel()->rowCount(), 1);
    QCOMPARE(w.tableModel()->index(0, 0).data().toString(), QStringLiteral("127.0.0.3"));
    QCOMPARE(w.tableModel()->index(0, 2).data().toString(), QStringLiteral("3"));
}

// A page of many settings with long captions (German, the largest font) in
// a view too narrow for them on one line but wide enough on two: they take
// two lines, the header grows to show both, and the table shows whole with
// no sideways scroll bar. Wide enough for one line, the header is 35 high
// again.
void TestOthersMain::longCaptionsTakeTwoLines()
{
    OthersMainWidget w([] { return QStringLiteral("127.0.0.2"); });
    QFont font = w.font();
    // A pixel size keeps the font height independent of the screen's resolution.
    font.setPixelSize(18);
    w.setFont(font);
    w.resize(1600, 400);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QStringList header{"IP-Adresse",         "Projektionsmodus", "Autom. Quellensuche", "Autom. Ausschalten",
                             "Autom. Einschalten", "Leinwandformat",   "Trigger",             "Fernbedienungssensor"};
    w.slotSetTable(header, {"Vorne", "Aus", "Aus", "Aus", "16:10", "Aus", "Vorne"});
    QTableView *view = w.tableView();
    auto *wrapping = qobject_cast<WrappingHeader *>(view->horizontalHeader());
    QVERIFY(wrapping);
    QTRY_COMPARE(wrapping->length(), view->viewport()->width());
    QCOMPARE(wrapping->height(), 35);

    const auto cells = [view](int c) { return view->sizeHintForIndex(view->model()->index(0, c)).width(); };
    int oneLine = 0;
    int twoLines = 0;
    // Both sums take the wider of caption and cell per column; they differ only in whether the
    // caption stays on one line or may wrap.
    for (int c = 0; c < header.size(); ++c) {
        oneLine += qMax(wrapping->oneLineSectionSize(c), cells(c));
        twoLines += qMax(wrapping->sectionSizeHint(c), cells(c));
    }
    // The next width lies midway between the sums, so a gap over 100 keeps it at least 50 away
    // from either limit.
    QVERIFY2(oneLine - twoLines > 100, qPrintable(QStringLiteral("%1 / %2").arg(oneLine).arg(twoLines)));
    // Window width minus viewport width is what surrounds the viewport; adding the wanted width
    // gives the viewport exactly that. Sums of 1300 and 1000 would give 1150.
    w.resize(w.width() - view->viewport()->width() + (oneLine + twoLines) / 2, 400);
    QTRY_VERIFY(wrapping->length() <= view->viewport()->width());
    QTRY_VERIFY(!view->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(wrapping->height() >= 2 * wrapping->fontMetrics().lineSpacing() + 4);
    for (int c = 0; c < header.size(); ++c)
        QVERIFY2(wrapping->sectionSize(c) >= qMax(wrapping->sectionSizeHint(c), cells(c)), qPrintable(header.at(c)));

    // Narrower still than the captions need on two lines: the table keeps
    // to its view, the longest captions shortened and whole in their tool
    // tips, no cell cut.
    w.resize(w.width() - view->viewport()->width() + twoLines - 60, 400);
    // Confirms that the window really became this narrow before the layout is judged.
    QTRY_COMPARE(view->viewport()->width(), twoLines - 60);
    QTRY_COMPARE(wrapping->length(), view->viewport()->width());
    QTRY_VERIFY(!view->horizontalScrollBar()->isVisible());
    int shortened = 0;
    for (int c = 0; c < header.size(); ++c) {
        QVERIFY2(wrapping->sectionSize(c) >= cells(c), qPrintable(header.at(c)));
        // A section below its two-line hint cannot show its whole caption, so the tool tip has to
        // carry it.
        if (wrapping->sectionSize(c) < wrapping->sectionSizeHint(c)) {
            ++shortened;
            QVERIFY2(LookChecks::shortenedWithToolTip(wrapping, c, header.at(c)), qPrintable(header.at(c)));
        }
    }
    // The view is 60 short of the sum of needs and no cell may be cut, so some caption must give
    // way; a count of 0 would mean the tool tip check never ran.
    QVERIFY(shortened > 0);

    // Going back to the first width shows that the header also shrinks again and does not keep its
    // two-line height.
    w.resize(1600, 400);
    QTRY_COMPARE(wrapping->height(), 35);
    QCOMPARE(wrapping->length(), view->viewport()->width());
}

QTEST_MAIN(TestOthersMain)
#include "tst_othersmain.moc"
