#include <QtTest>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "status/StatusBarDelegate.h"
#include "status/StatusColumns.h"
#include "status/StatusTable.h"
#include "status/TableModelStatus.h"

class TestStatusTable : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void setupAppliesViewSettings();
    void findIndexMatchesWholeAddress();
    void rowOperations();
    void appendedBatchEndsOnLastRowInView_data();
    void appendedBatchEndsOnLastRowInView();
    void tableIPsAddsConnectedRows();
    void refreshNamesFallsBackToModel();
    void columnActionsShowAndHide_data();
    void columnActionsShowAndHide();

private:
    QStringList columnTexts(int column) const;
    QTableView *mView = nullptr;
    StatusTable::Parts mParts;
};

void TestStatusTable::init()
{
    mView = new QTableView;
    mParts = StatusTable::setup(mView, nullptr, StatusColumns::headerTexts(),
                                {"127.0.0.22", "127.0.0.2", "127.0.0.3"});
}

void TestStatusTable::cleanup()
{
    delete mView;
    mView = nullptr;
}

QStringList TestStatusTable::columnTexts(int column) const
{
    QStringList texts;
    for (int row = 0; row < mParts.model->rowCount(); ++row)
        texts << mParts.model->index(row, column).data().toString();
    return texts;
}

void TestStatusTable::setupAppliesViewSettings()
{
    QCOMPARE(mView->model(), static_cast<QAbstractItemModel *>(mParts.model));
    QCOMPARE(mParts.model->parent(), static_cast<QObject *>(mView));
    QCOMPARE(mView->itemDelegate(), static_cast<QAbstractItemDelegate *>(mParts.delegate));
    QCOMPARE(columnTexts(0), (QStringList{"127.0.0.22", "127.0.0.2", "127.0.0.3"}));

    for (int column : {6, 11, 12})
        QVERIFY(mView->isColumnHidden(column));
    QVERIFY(!mView->isColumnHidden(5));
    // The initial widths, widened where the caption in the font in force
    // needs more.
    for (const auto &[column, width] : {std::pair{0, 120}, std::pair{5, 135}, std::pair{8, 120}}) {
        const int caption = mView->horizontalHeader()->sectionSizeHint(column);
        QCOMPARE(mView->columnWidth(column), qMax(width, caption));
    }
    QCOMPARE(mView->columnWidth(4), 0); // present but invisible
    QVERIFY(!mView->isColumnHidden(4));
    QCOMPARE(mView->horizontalHeader()->sectionResizeMode(4), QHeaderView::Fixed);
    QCOMPARE(mView->horizontalHeader()->sectionResizeMode(5), QHeaderView::Fixed);
    QVERIFY(mView->horizontalHeader()->stretchLastSection());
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

    QTableView empty;
    QVERIFY(!StatusTable::findIndex(&empty, 0, "127.0.0.2").isValid());
}

void TestStatusTable::rowOperations()
{
    QAbstractItemModelTester tester(mParts.model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QVERIFY(StatusTable::appendRow(mView, "127.0.0.4"));
    QCOMPARE(mView->currentIndex().row(), 3);
    QVERIFY(mView->selectionModel()->isRowSelected(3, QModelIndex()));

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

void TestStatusTable::appendedBatchEndsOnLastRowInView_data()
{
    QTest::addColumn<bool>("shownWhileAppending");
    QTest::newRow("shown") << true;
    QTest::newRow("shown after the batch") << false;
}

void TestStatusTable::appendedBatchEndsOnLastRowInView()
{
    QFETCH(bool, shownWhileAppending);
    mView->resize(400, 200);
    if (shownWhileAppending) {
        mView->show();
        QVERIFY(QTest::qWaitForWindowExposed(mView));
    }
    QSignalSpy scrolled(mView->verticalScrollBar(), &QScrollBar::valueChanged);

    // A discovery batch: many rows appended in one pass of the event loop.
    for (int host = 10; host < 50; ++host)
        QVERIFY(StatusTable::appendRow(mView, QStringLiteral("127.0.1.%1").arg(host)));

    const int last = mParts.model->rowCount() - 1;
    QCOMPARE(mView->currentIndex().row(), last);
    QCOMPARE(mView->currentIndex().data().toString(), QStringLiteral("127.0.1.49"));
    QCOMPARE(mView->selectionModel()->selectedRows().size(), 1);
    QVERIFY(mView->selectionModel()->isRowSelected(last, QModelIndex()));

    if (!shownWhileAppending) {
        mView->show();
        QVERIFY(QTest::qWaitForWindowExposed(mView));
    }
    QTRY_VERIFY(mView->viewport()->rect().contains(mView->visualRect(mView->currentIndex())));
    // One scroll for the whole batch, not one per row.
    if (shownWhileAppending)
        QCOMPARE(scrolled.count(), 1);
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
    StatusTable::refreshNames(mView, [](const QString &ip) {
        return ip == "127.0.0.22" ? QString("Left") : QString();
    });
    QCOMPARE(columnTexts(1), (QStringList{"Left", "RM1100", ""}));
}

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

QTEST_MAIN(TestStatusTable)
#include "tst_statustable.moc"
