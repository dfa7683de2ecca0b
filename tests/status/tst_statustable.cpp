/*
 * Exercises the StatusTable functions on a real QTableView, from setting the view up to the
 * header's layout with long captions. Each test starts from the same three rows, built by init()
 * and dropped by cleanup(), so a test may change the table freely. The tests act through
 * StatusTable with an address or an action name, then read the result back from the model, the
 * view or its header. Layout checks first show the view and wait, since the columns get their
 * final sizes only as events are processed.
 */
#include <QtTest>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "status/StatusBarDelegate.h"
#include "status/StatusColumns.h"
#include "status/StatusTable.h"
#include "status/TableModelStatus.h"
#include "widgets/WrappingHeader.h"

// Qt Test calls the private slots by name: init() and cleanup() surround every test and every data
// row, and a slot ending in _data supplies the rows of the test it is named after. Renaming one of
// a pair without the other separates the test from its data.
class TestStatusTable : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void setupAppliesViewSettings();
    void findIndexMatchesWholeAddress();
    void rowOperations();
    void tableIPsAddsConnectedRows();
    void refreshNamesFallsBackToModel();
    void columnActionsShowAndHide_data();
    void columnActionsShowAndHide();
    void longCaptionsFitTheView_data();
    void longCaptionsFitTheView();

private:
    QStringList columnTexts(int column) const;
    QTableView *mView = nullptr;
    // Usable only between init() and cleanup(): the model in it is a child of mView and goes with
    // it.
    StatusTable::Parts mParts;
};

void TestStatusTable::init()
{
    mView = new QTableView;
    mParts = StatusTable::setup(mView, nullptr, StatusColumns::headerTexts(),
                                {"127.0.0.22", "127.0.0.2", "127.0.0.3"});
}

// Deleting the view also deletes the model, its child, so the model must not be deleted
// separately.
void TestStatusTable::cleanup()
{
    delete mView;
    mView = nullptr;
}

// Reads the display text from the model, not the view, so hidden columns can be read too; a cell
// without data gives an empty string.
QStringList TestStatusTable::columnTexts(int column) const
{
    QStringList texts;
    for (int row = 0; row < mParts.model->rowCount(); ++row)
        texts << mParts.model->index(row, column).data().toString();
    return texts;
}

void TestStatusTable::setupAppliesViewSettings()
{
    // The casts give both sides one pointer type, which QCOMPARE needs.
    QCOMPARE(mView->model(), static_cast<QAbstractItemModel *>(mParts.model));
    QCOMPARE(mParts.model->parent(), static_cast<QObject *>(mView));
    QCOMPARE(mView->itemDelegate(), static_cast<QAbstractItemDelegate *>(mParts.delegate));
    QCOMPARE(columnTexts(0), (QStringList{"127.0.0.22", "127.0.0.2", "127.0.0.3"}));

    for (int column : {6, 11, 12})
        QVERIFY(mView->isColumnHidden(column));
    QVERIFY(!mView->isColumnHidden(5));
    // In a view with the room, the initial widths (widened where the caption
    // in the font in force needs more on one line), the last column
    // stretched over the rest.
    mView->resize(1600, 400);
    mView->show();
    QVERIFY(QTest::qWaitForWindowExposed(mView));
    QHeaderView *header = mView->horizontalHeader();
    QTRY_COMPARE(header->length(), header->viewport()->width());
    auto *wrapping = qobject_cast<WrappingHeader *>(header);
    QVERIFY(wrapping);
    // The wider of the two wins: column 0 is 120 wide when its caption needs 90 on one line, but
    // 150 when the caption needs 150.
    for (const auto &[column, width] : {std::pair{0, 120}, std::pair{1, 180}, std::pair{5, 135}, std::pair{8, 120}})
        QCOMPARE(mView->columnWidth(column), qMax(width, wrapping->oneLineSectionSize(column)));
    QVERIFY(mView->columnWidth(StatusColumns::Signal) > 120);
    for (int column : {4, 9, 10, 13}) {
        QCOMPARE(mView->columnWidth(column), 0); // present but invisible
        QVERIFY(!mView->isColumnHidden(column));
    }
    // Fixed keeps the user from dragging a column, which would otherwise open the zero-width
    // column 4.
    QCOMPARE(header->sectionResizeMode(4), QHeaderView::Fixed);
    QCOMPARE(header->sectionResizeMode(5), QHeaderView::Fixed);
    QCOMPARE(mView->horizontalHeader()->height(), 35);
    QVERIFY(mView->verticalHeader()->isHidden());
    QCOMPARE(mView->rowHeight(1), 35);
    QCOMPARE(mView->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(mView->selectionModel()->isRowSelected(0, QModelIndex()));
    QVERIFY(mView->alternatingRowColors());
    QCOMPARE(mView->iconSize(), QSize(50, 35));
}

void TestStatusTable::findIndexMatchesWholeAddress()
{
    QCOMPARE(StatusTable::findIndex(mView, 0, "127.0.0.2").row(), 1);
    QCOMPARE(StatusTable::findIndex(mView, 0, "127.0.0.22").row(), 0);
    QVERIFY(!StatusTable::findIndex(mView, 0, "127.0.0").isValid());
    QVERIFY(!StatusTable::findIndex(mView, 0, "127.0.0.4").isValid());
    QCOMPARE(StatusTable::findIndex(mView, 0, "127.0.0.2").column(), 0);

    // The same address twice: the last row wins.
    QVERIFY(StatusTable::appendRow(mView, "127.0.0.2"));
    QCOMPARE(StatusTable::findIndex(mView, 0, "127.0.0.2").row(), 3);

    // A view that has no model gives an invalid index.
    QTableView empty;
    QVERIFY(!StatusTable::findIndex(&empty, 0, "127.0.0.2").isValid());
}

void TestStatusTable::rowOperations()
{
    // Created before the first change, the tester follows the model's signals through every
    // insertion and removal below and reports a breach of the model rules as a failure of this
    // test.
    QAbstractItemModelTester tester(mParts.model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QVERIFY(StatusTable::appendRow(mView, "127.0.0.4"));
    QCOMPARE(mView->currentIndex().row(), 3);
    QVERIFY(mView->selectionModel()->isRowSelected(3, QModelIndex()));

    // The first address already has row 3 and gets no second one; the other is appended as row 4.
    StatusTable::ensureRow(mView, "127.0.0.4");
    StatusTable::ensureRow(mView, "127.0.0.5");
    QCOMPARE(columnTexts(0),
             (QStringList{"127.0.0.22", "127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}));

    StatusTable::setCell(mView, "127.0.0.3", 2, "RQ3310M");
    StatusTable::setCell(mView, "127.0.0.3", 15, "ignored");
    StatusTable::setCell(mView, "127.0.0.9", 2, "ignored");
    QCOMPARE(columnTexts(2), (QStringList{"", "", "RQ3310M", "", ""}));

    StatusTable::removeRow(mView, "127.0.0.2");
    StatusTable::removeRow(mView, "127.0.0.9");
    QCOMPARE(columnTexts(0), (QStringList{"127.0.0.22", "127.0.0.3", "127.0.0.4", "127.0.0.5"}));
}

void TestStatusTable::tableIPsAddsConnectedRows()
{
    const QStringList ips = StatusTable::tableIPs(mView, {"127.0.0.3", "127.0.0.7", "127.0.0.8"});
    QCOMPARE(ips, (QStringList{"127.0.0.22", "127.0.0.2", "127.0.0.3", "127.0.0.7", "127.0.0.8"}));
    QCOMPARE(columnTexts(0), ips);
}

void TestStatusTable::refreshNamesFallsBackToModel()
{
    StatusTable::setCell(mView, "127.0.0.2", 2, "RM1100");
    StatusTable::setCell(mView, "127.0.0.3", 1, "old name");
    // The function gives a name only for .22. Row .2 then falls back to its model, RM1100, and row
    // .3, with neither, loses its old name and ends up empty.
    StatusTable::refreshNames(mView, [](const QString &ip) {
        return ip == "127.0.0.22" ? QString("Left") : QString();
    });
    QCOMPARE(columnTexts(1), (QStringList{"Left", "RM1100", ""}));
}

// Only columns shown after setup belong here. The test leaves its column shown, so a row for 6, 11
// or 12 would fail the last check, which expects those three hidden.
void TestStatusTable::columnActionsShowAndHide_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("column");
    QTest::newRow("model") << "actionStatus_Model" << 2;
    QTest::newRow("serial") << "actionStatus_Serial" << 3;
    QTest::newRow("light 1") << "actionStatus_Light1" << 8;
    QTest::newRow("signal") << "actionStatus_Signal" << 14;
}

void TestStatusTable::columnActionsShowAndHide()
{
    QFETCH(QString, action);
    QFETCH(int, column);
    StatusTable::applyColumnAction(mView, action, false);
    QVERIFY(mView->isColumnHidden(column));
    StatusTable::applyColumnAction(mView, action, true);
    QVERIFY(!mView->isColumnHidden(column));

    // An action naming no column leaves every column as it was.
    StatusTable::applyColumnAction(mView, "actionRefreshStatus", false);
    for (int c = 0; c < StatusColumns::Count; ++c)
        QCOMPARE(mView->isColumnHidden(c), c == 6 || c == 11 || c == 12);
}

void TestStatusTable::longCaptionsFitTheView_data()
{
    QTest::addColumn<QStringList>("captions");
    // Starts from the standard captions and replaces those given by column, so a column not named
    // keeps its standard text. The keys must be valid column numbers, as they index the list
    // directly.
    const auto captions = [](const QMap<int, QString> &texts) {
        QStringList all = StatusColumns::headerTexts();
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            all[it.key()] = it.value();
        return all;
    };
    QTest::newRow("German") << captions({{StatusColumns::IpAddress, QStringLiteral("IP-Adresse")},
                                         {StatusColumns::ModelName, QStringLiteral("Modellname")},
                                         {StatusColumns::SerialNumber, QStringLiteral("Seriennummer")},
                                         {StatusColumns::ErrorDesc, QStringLiteral("Fehler")},
                                         {StatusColumns::LightHours1, QStringLiteral("Lichtquellenstunden 1")},
                                         {StatusColumns::LightHours2, QStringLiteral("Lichtquellenstunden 2")},
                                         {StatusColumns::FilterHours, QStringLiteral("Filterstunden")},
                                         {StatusColumns::Input, QStringLiteral("Eingang")}});
    QTest::newRow("French") << captions({{StatusColumns::IpAddress, QStringLiteral("Adresse IP")},
                                         {StatusColumns::Name, QStringLiteral("Nom")},
                                         {StatusColumns::ModelName, QStringLiteral("Nom du modèle")},
                                         {StatusColumns::SerialNumber, QStringLiteral("Numéro de série")},
                                         {StatusColumns::StatusWord, QStringLiteral("État")},
                                         {StatusColumns::ErrorDesc, QStringLiteral("Erreur")},
                                         {StatusColumns::LightHours1, QStringLiteral("Heures source lumineuse 1")},
                                         {StatusColumns::LightHours2, QStringLiteral("Heures source lumineuse 2")},
                                         {StatusColumns::FilterHours, QStringLiteral("Heures du filtre")},
                                         {StatusColumns::Input, QStringLiteral("Entrée")}});
}

// Long captions at the largest font, in a view narrower than the initial
// widths and than the captions on one line, but wide enough for every
// caption on two lines and every cell: the columns give up what they have
// beyond their texts, the long captions take two lines in a header high
// enough for both, and the table shows whole, the last column in view and
// no sideways scroll bar. Hiding a column gives its room to the others.
void TestStatusTable::longCaptionsFitTheView()
{
    QFETCH(QStringList, captions);
    // A view of its own, so that the fonts are set before setup() runs; the table from init() is
    // not used.
    QTableView view;
    QFont font = view.font();
    font.setPixelSize(17);
    view.setFont(font);
    font.setPixelSize(18);
    view.horizontalHeader()->setFont(font);
    const StatusTable::Parts parts = StatusTable::setup(&view, nullptr, captions, {"127.0.0.2", "127.0.0.3"});
    StatusTable::setCell(&view, "127.0.0.2", StatusColumns::SerialNumber, QStringLiteral("QT4K750-000123456"));
    StatusTable::setCell(&view, "127.0.0.3", StatusColumns::ModelName, QStringLiteral("QX-W9000"));
    StatusTable::setCell(&view, "127.0.0.3", StatusColumns::LightHours1, QStringLiteral("12345 h"));

    QHeaderView *header = view.horizontalHeader();
    // QTableView makes sizeHintForColumn() protected, while it is public in QAbstractItemView. The
    // call is virtual, so the table's own version still runs.
    auto *items = static_cast<QAbstractItemView *>(&view);
    const auto need = [&](int column) { return qMax(header->sectionSizeHint(column), items->sizeHintForColumn(column)); };
    // Hidden and zero-width columns are passed over, as they show no text that could be cut.
    const auto shownWhole = [&] {
        for (int c = 0; c < header->count(); ++c)
            if (!header->isSectionHidden(c) && header->sectionSize(c) > 0 && header->sectionSize(c) < need(c))
                return false;
        return true;
    };
    int needs = 0;
    int initial = 0;
    const QVector<int> widths = StatusColumns::initialWidths();
    // Sums the least room and the initial room of the visible columns. A column of initial width
    // 120 that needs 90 adds 90 and 120; one that needs 150 adds 150 to both.
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c) || widths.value(c) == 0)
            continue;
        needs += need(c);
        initial += qMax(widths.value(c), need(c));
    }
    // The room: every text's, not every column's own width.
    QVERIFY2(needs + 40 < initial, qPrintable(QStringLiteral("%1 / %2").arg(needs).arg(initial)));
    // The difference between view and viewport is added so that the viewport itself gets needs +
    // 20. With needs at 1000 it is 1020 wide, while the initial widths take more than 1040 and
    // cannot all fit.
    view.resize(needs + 20 + view.width() - view.viewport()->width(), 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY2(header->length() <= view.viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(header->length()).arg(view.viewport()->width())));
    QTRY_VERIFY(!view.horizontalScrollBar()->isVisible());
    QVERIFY(shownWhole());
    QVERIFY(view.viewport()->rect().contains(view.visualRect(parts.model->index(0, StatusColumns::Signal))));
    auto *wrapping = qobject_cast<WrappingHeader *>(header);
    QVERIFY(wrapping);
    // At least one visible caption must be narrower than its one-line size; otherwise the test
    // could pass without any caption wrapping.
    bool wraps = false;
    for (int c = 0; c < header->count(); ++c)
        wraps = wraps || (!header->isSectionHidden(c) && header->sectionSize(c) > 0
                          && header->sectionSize(c) < wrapping->oneLineSectionSize(c));
    QVERIFY(wraps);
    QTRY_VERIFY(header->height() >= 2 * header->fontMetrics().lineSpacing() + 4);

    // A column hidden from the column menu: the others take its room back.
    const int name = view.columnWidth(StatusColumns::Name);
    // The width of Name is taken before the action, as the growth is measured against it. The
    // header must then fill the viewport exactly, so the freed room is neither left empty nor
    // exceeded.
    StatusTable::applyColumnAction(&view, QStringLiteral("actionStatus_Serial"), false);
    QTRY_VERIFY(view.columnWidth(StatusColumns::Name) > name);
    QCOMPARE(header->length(), view.viewport()->width());
    QVERIFY(shownWhole());
}

// Supplies main() with an application object, which the widgets need. The class is declared in a
// .cpp file, so its moc file is included after it.
QTEST_MAIN(TestStatusTable)
#include "tst_statustable.moc"
