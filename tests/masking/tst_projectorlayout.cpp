// The layout record of a projector group: first-match lookups, vacancy that
// only ever turns on, and copies that own their cells.
#include "masking/ProjectorLayout.h"

#include <QtTest>

// Qt Test runs each private slot as a test, except that vacancy_data() only supplies the rows for
// vacancy(), to which it is tied by its name.
class tst_ProjectorLayout : public QObject
{
    Q_OBJECT
private slots:
    void newRecordHoldsNothing();
    void lookupsTakeTheFirstCell();
    void vacancy_data();
    void vacancy();
    void clearKeepsTheGroupAndCopiesAreApart();
};

void tst_ProjectorLayout::newRecordHoldsNothing()
{
    ProjectorLayout l;
    QCOMPARE(l.mGroup, QString());
    // Both counts are -1 until they are set, which keeps an unset layout apart from one with zero
    // rows.
    QCOMPARE(l.mRows, -1);
    QCOMPARE(l.mCols, -1);
    QVERIFY(!l.cellAt(0, 0));
    QVERIFY(!l.hasCellAt(0, 0));
    // Starts as true so that the check below proves the lookup itself writes false.
    bool found = true;
    // A position without a cell reads as vacant; only the found flag tells it from a cell that was
    // marked.
    QVERIFY(l.isVacantAt(0, 0, found));
    QVERIFY(!found);
    l.setVacantAt(0, 0); // nothing to mark
    QVERIFY(l.mLayoutProjs.isEmpty());
}

void tst_ProjectorLayout::lookupsTakeTheFirstCell()
{
    ProjectorLayout l;
    l.addCell(QStringLiteral("10.0.0.1"), QStringLiteral("A"), 0, 1);
    l.addCell(QStringLiteral("10.0.0.2"), QStringLiteral("B"), 0, 1);
    l.addCell(QStringLiteral("10.0.0.3"), QStringLiteral("C"), 7, 9); // outside any counts
    QCOMPARE(l.cellAt(0, 1)->mIP, QStringLiteral("10.0.0.1"));
    QVERIFY(l.hasCellAt(7, 9));
    QVERIFY(!l.hasCellAt(1, 0));
    l.setVacantAt(0, 1);
    bool found = false;
    QVERIFY(l.isVacantAt(0, 1, found));
    QVERIFY(found);
    // The second cell at the same position stays usable.
    QVERIFY(!l.mLayoutProjs.at(1).mVacant);
    // A cell added with its flag keeps it.
    LayoutProj vacant;
    vacant.mVacant = true;
    // The column is left at its default, and the lookup at (2, 0) relies on that being 0.
    vacant.mRow = 2;
    l.addCell(vacant);
    QVERIFY(l.isVacantAt(2, 0, found) && found);
}

void tst_ProjectorLayout::vacancy_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("vacant");
    QTest::newRow("address and name") << "10.0.0.1" << "Left" << true;
    QTest::newRow("other name") << "10.0.0.1" << "Right" << false;
    QTest::newRow("letter case") << "10.0.0.1" << "left" << false;
    QTest::newRow("other address") << "10.0.0.2" << "Left" << false;
}

void tst_ProjectorLayout::vacancy()
{
    QFETCH(QString, ip);
    QFETCH(QString, name);
    QFETCH(bool, vacant);
    ProjectorLayout l;
    l.addCell(QStringLiteral("10.0.0.1"), QStringLiteral("Left"), 0, 0);
    l.setVacant(ip, name);
    bool found = false;
    QCOMPARE(l.isVacantAt(0, 0, found), vacant);
    // The cell exists in each row, so found must be true even where nothing was marked.
    QVERIFY(found);
}

void tst_ProjectorLayout::clearKeepsTheGroupAndCopiesAreApart()
{
    ProjectorLayout l;
    l.mGroup = QStringLiteral("Wall");
    l.mRows = 1;
    l.mCols = 2;
    l.addCell(QStringLiteral("10.0.0.1"), QStringLiteral("Left"), 0, 0);
    ProjectorLayout copy;
    // Assigns to an existing record, so this goes through operator= and not the copy constructor.
    copy = l;
    copy.setVacantAt(0, 0);
    bool found = false;
    QVERIFY(!l.isVacantAt(0, 0, found));
    QCOMPARE(copy.mGroup, QStringLiteral("Wall"));
    QCOMPARE(copy.mCols, 2);
    l.clear();
    QCOMPARE(l.mGroup, QStringLiteral("Wall"));
    QCOMPARE(l.mRows, -1);
    QCOMPARE(l.mCols, -1);
    QVERIFY(l.mLayoutProjs.isEmpty());
    // Clearing the source must leave the copy's single cell in place.
    QCOMPARE(copy.mLayoutProjs.size(), 1);
}

QTEST_GUILESS_MAIN(tst_ProjectorLayout)
#include "tst_projectorlayout.moc"
