// How the read and write dialogs show a row's end on its bar, in each theme
// with its style sheet in force.
#include "../support/LookChecks.h"

#include "project/TransferRow.h"
#include "project/TransferTable.h"
#include "theme/Theme.h"

#include <QApplication>
#include <QGridLayout>
#include <QProgressBar>
#include <QtTest>

class TestTransferTable : public QObject
{
    Q_OBJECT
private slots:
    void failedRowIsNotDrawnAsFinished();
};

// A failed row fills its bar in a colour of its own, not in that of a
// finished row, and its failure text stands out from that fill.
void TestTransferTable::failedRowIsNotDrawnAsFinished()
{
    for (int theme = 0; theme < 3; ++theme) {
        qApp->setStyleSheet(Theme::readStyleSheet(theme));
        QWidget table;
        auto *grid = new QGridLayout(&table);
        QProgressBar *done = TransferTable::addProgressCell(grid, 0, 0, &table);
        QProgressBar *failed = TransferTable::addProgressCell(grid, 1, 0, &table);
        TransferRowResult ok;
        ok.ip = QStringLiteral("127.0.0.2");
        ok.total = ok.answered = 4;
        TransferRowResult bad;
        bad.ip = QStringLiteral("127.0.0.3");
        bad.total = 4;
        bad.failed = QStringList{QStringLiteral("op a ?"), QStringLiteral("op b ?")};
        TransferTable::showResult(done, ok);
        TransferTable::showResult(failed, bad);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QCOMPARE(failed->text(), QStringLiteral("Failed: 2 of 4"));
        // Flat fills at the left end of the bars, away from the centred text.
        const QColor doneFill = done->grab().toImage().pixelColor(8, done->height() / 2);
        const QColor failedFill = failed->grab().toImage().pixelColor(8, failed->height() / 2);
        QVERIFY2(doneFill != failedFill, qPrintable(QStringLiteral("theme %1: both %2").arg(theme).arg(doneFill.name())));
        const QColor text = failed->palette().color(QPalette::Active, QPalette::Text);
        const double ratio = LookChecks::contrast(text, failedFill);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("theme %1: %2 on %3 is %4:1")
                                              .arg(theme)
                                              .arg(text.name(), failedFill.name())
                                              .arg(ratio)));
    }
    qApp->setStyleSheet(QString());
}

QTEST_MAIN(TestTransferTable)
#include "tst_transfertable.moc"
