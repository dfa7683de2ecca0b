// The status line on a window's status bar: a search's caption, progress and
// Cancel button come and go with the search, a batch's progress goes once
// its last step is done, and an error report keeps the bar's error colour.
#include "widgets/StatusBarLine.h"

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

// Qt Test calls init() and cleanup() around each test function, and around each data row, so no
// test sees what an earlier one left on the status line.
class TestStatusBarLine : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchShowsItsControlsUntilItEnds();
    void batchProgressGoesAfterItsLastStep();
    void reportColour_data();
    void reportColour();

private:
    // Looks a widget up by type and object name together among the window's descendants. The
    // result is null when none has both, so the object names belong to what these tests depend on.
    template <class T>
    T *part(const char *name)
    {
        return mWindow->findChild<T *>(QLatin1String(name));
    }
    QMainWindow *mWindow = nullptr;
    // cleanup() deletes only the window; init() sets this pointer anew before the next test uses
    // it.
    StatusBarLine *mLine = nullptr;
};

void TestStatusBarLine::init()
{
    mWindow = new QMainWindow;
    mLine = new StatusBarLine(mWindow->statusBar(), QStringLiteral("V 1.2"));
    mWindow->show();
    // isVisible() is true only when the parents are shown as well, so the window has to be up
    // before a test can check its parts.
    QVERIFY(QTest::qWaitForWindowExposed(mWindow));
}

void TestStatusBarLine::cleanup()
{
    delete mWindow;
    mWindow = nullptr;
}

void TestStatusBarLine::searchShowsItsControlsUntilItEnds()
{
    auto *caption = part<QLabel>("batchLabel");
    auto *progress = part<QProgressBar>("statusProgressBar");
    QVERIFY(caption && progress);
    QCOMPARE(part<QLabel>("versionLabel")->text(), QStringLiteral("V 1.2"));
    QVERIFY(!caption->isVisible() && !progress->isVisible());

    // A spy records only what is emitted after it is made, so both must exist before the search
    // begins.
    QSignalSpy shown(mLine, &StatusBarLine::searchShown);
    QSignalSpy cancelled(mLine, &StatusBarLine::searchCancelled);
    mLine->beginSearchProgress();
    // Looked up only once the search has begun, while the caption and the bar are expected to
    // exist before it.
    auto *cancel = part<QToolButton>("searchCancelButton");
    QVERIFY(cancel);
    QVERIFY(caption->isVisible() && progress->isVisible() && cancel->isVisible());
    QCOMPARE(caption->text().trimmed(), QStringLiteral("Searching targets"));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).at(0).toBool(), true);

    mLine->setSearchProgress(40);
    QCOMPARE(progress->value(), 40);
    mLine->advanceShownProgress(55);
    QCOMPARE(progress->value(), 55);
    cancel->click();
    QCOMPARE(cancelled.size(), 1);

    mLine->endSearchProgress(QStringLiteral("3 projectors found"));
    QVERIFY(!caption->isVisible() && !progress->isVisible() && !cancel->isVisible());
    QCOMPARE(mWindow->statusBar()->currentMessage(), QStringLiteral("3 projectors found"));
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1).at(0).toBool(), false);
    // A find after the search leaves the hidden bar alone.
    mLine->advanceShownProgress(90);
    // 55 is the last value set while the bar was visible; the 90 must not have reached it.
    QCOMPARE(progress->value(), 55);
}

void TestStatusBarLine::batchProgressGoesAfterItsLastStep()
{
    auto *caption = part<QLabel>("batchLabel");
    auto *progress = part<QProgressBar>("statusProgressBar");
    mLine->beginSearchProgress(); // the bar shows while a batch runs
    // Two names give a maximum of 2, so the first step leaves the bar up and the second one ends
    // the batch.
    mLine->showStatusBar(QStringLiteral("Update Info."), {QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(caption->text(), QStringLiteral("Update Info."));
    QCOMPARE(progress->maximum(), 2);
    mLine->statusProgressStep();
    QVERIFY(progress->isVisible());
    mLine->statusProgressStep();
    QVERIFY(!caption->isVisible() && !progress->isVisible());
    // Steps past the end change nothing shown.
    mLine->statusProgressStep();
    QVERIFY(!progress->isVisible());
}

void TestStatusBarLine::reportColour_data()
{
    // The column names and types must match the QFETCH calls in reportColour(), and each row fills
    // them in this order.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("error") << "Err: 127.0.0.2 refused" << "QStatusBar{color:#259959}";
    QTest::newRow("report") << "127.0.0.2 connected" << "QStatusBar{color:#424344}";
}

void TestStatusBarLine::reportColour()
{
    QFETCH(QString, text);
    QFETCH(QString, sheet);
    mLine->displayStatusMessage(text);
    QCOMPARE(mWindow->statusBar()->currentMessage(), text);
    QCOMPARE(mWindow->statusBar()->styleSheet(), sheet);
}

// Widgets need a QApplication, which this macro's main() creates. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestStatusBarLine)
#include "tst_statusbarline.moc"
