// End to end: a command picked or typed in the console reaches the projector
// simulator over the main window's sender, and its reply appears in the
// console log.
#include "SimProcess.h"
#include "../support/GuardPause.h"

#include "common/globals.h"
#include "console/CmdWidget.h"
#include "console/CommandConsole.h"
#include "consolelog/ConsoleLog.h"
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "others/OthersWidget.h"
#include "catalogue/commandtable.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

// Qt Test calls init() before and cleanup() after each test, so every test gets its own window,
// simulator and data folder. The two tests that send look at both ends: sim.received() for the
// exact bytes that arrived, and consoleShows() for the reply in the window's log.
class TestConsoleE2E : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startPageAtStart();
    void pickTypeAndRead();
    void dialogSendsThroughTheMainWindow();

private:
    void startSimulator();
    bool consoleShows(const QString &text) const;
    static QAbstractButton *buttonOf(QDialogButtonBox *box, const QString &text);
    static int rowOf(QTableView *view, const QString &function);
    static void doubleClickRow(QTableView *view, int row);

    // Declared before the window, because members are destroyed in reverse order: the folder must
    // outlive the window whose paths point into it.
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<MainWindow> w;
    SimProcess sim;
    QString ip;
};

void TestConsoleE2E::init()
{
    mDir.reset(new QTemporaryDir);
    QVERIFY(mDir->isValid());
    // These globals are set before the MainWindow is constructed, so that its constructor already
    // finds this test's folders.
    appDir = QStringLiteral(BEAMDESK_BIN_DIR);
    dataDir = mDir->path();
    logDir = mDir->path() + QStringLiteral("/Log");
    QDir().mkpath(logDir);
    // The settings and the last project's name of this test alone: tests
    // running side by side must not share (or write to "/").
    configDir = mDir->path() + QStringLiteral("/config");
    QDir().mkpath(configDir);
    w.reset(new MainWindow);
    // The command page, as the others panel's "CommandTable" page shows it.
    if (auto *page = w->findChild<QWidget *>(QStringLiteral("widgetCMD")))
        page->show();
    startSimulator();
    QVERIFY(!ip.isEmpty());
    // The simulator's port is random, so the window has to be told it before any command is sent.
    w->settings().setTcpPort(sim.port);
    w->registry()->setConnected({ip});
    // A connected projector enables sending, as discovery does.
    if (auto *send = w->findChild<QPushButton *>(QStringLiteral("pushButton_SendCmd")))
        send->setEnabled(true);
    // Fixed answers take the place of a selected table row and of discovery: both addresses are
    // the simulator's. The lambdas capture this and read ip at the time of the call, so the test
    // object must outlive the window.
    w->cmdConsoleSources.selectedIp = [this] { return ip; };
    w->cmdConsoleSources.statusRowIp = [this] { return ip; };
    w->cmdConsoleSources.discoveryReplies = [] { return 1; };
    // The projector answered discovery as a QT-4K750: its catalogue block.
    w->registry()->setLastModel(QStringLiteral("QT-4K750"));
    // Reads back the model set just above, so the order of the two calls matters. The check after
    // it makes a missing catalogue fail here and not later as a puzzling button or row.
    w->registry()->assumeModel(ip, w->registry()->lastModel());
    QVERIFY(w->registry()->hasCatalogue(ip));
}

void TestConsoleE2E::cleanup()
{
    // The window goes first, while the simulator and the folder it uses still exist; the folder
    // goes last, and QTemporaryDir deletes it with its contents.
    w.reset();
    sim.stop();
    mDir.reset();
}

// QVERIFY leaves a function with a plain return, so this helper has to be void and hands the
// address back through ip.
void TestConsoleE2E::startSimulator()
{
    // bounded(900) gives 0 to 899, so the port lies between 6000 and 6899. A random choice makes a
    // clash between tests running side by side less likely.
    const quint16 port = quint16(6000 + QRandomGenerator::global()->bounded(900));
    QVERIFY(sim.start(1, {}, port));
    ip = sim.addresses.first();
}

// Matches a case-sensitive part of a line, so text around it does not matter. A short text also
// finds longer values: "= 5" would match "= 50".
bool TestConsoleE2E::consoleShows(const QString &text) const
{
    for (const QString &line : w->consoleLog()->recentLines())
        if (line.contains(text))
            return true;
    return false;
}

// The caption must match exactly; the result is null when no button has it.
QAbstractButton *TestConsoleE2E::buttonOf(QDialogButtonBox *box, const QString &text)
{
    for (QAbstractButton *b : box->buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Column 1 holds the function name. The row number is valid only for the table's present content,
// so look it up again after a category click; -1 means not found.
int TestConsoleE2E::rowOf(QTableView *view, const QString &function)
{
    for (int r = 0; r < view->model()->rowCount(); ++r)
        if (view->model()->index(r, 1).data().toString() == function)
            return r;
    return -1;
}

void TestConsoleE2E::doubleClickRow(QTableView *view, int row)
{
    // Scrolls first because visualRect() is relative to the viewport: a row scrolled out of sight
    // would give a point outside it, and the click would miss.
    view->scrollTo(view->model()->index(row, 1));
    const QPoint at = view->visualRect(view->model()->index(row, 1)).center();
    // The single click is needed: an item view emits doubleClicked only if the same item was
    // pressed before, and otherwise treats the double click as a plain press. Both go to the
    // viewport, which is the widget that receives the table's mouse events.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

void TestConsoleE2E::startPageAtStart()
{
    // Built from the console's command file: its buttons, no click, start page.
    const CommandConsole::Widgets ui = CommandConsole::Widgets::find(w.get());
    // The widget pointers are used unchecked below, so the test stops here if one was not found.
    QVERIFY(ui.isComplete());
    QStringList captions;
    for (QAbstractButton *b : ui.buttonBox->buttons())
        captions << b->text();
    QCOMPARE(captions, (QStringList{"default", "Power", "Status", "Input", "Picture", "Shutter", "Test"}));
    QVERIFY(ui.buttonBox->buttons().first()->isChecked());
    QCOMPARE(ui.stackedWidgetCmd->currentIndex(), 0);
    QVERIFY(!ui.labelModelName->pixmap(Qt::ReturnByValue).isNull());
    // While no category is chosen, the table has as many rows as the window's whole command model.
    QCOMPARE(ui.tableViewCmd->model()->rowCount(), w->mCmdModel->rowCount());
    QVERIFY(w->cmdConsole()->category().isEmpty());
}

void TestConsoleE2E::pickTypeAndRead()
{
    // The clicks are aimed at positions taken from the table's layout, so the window has to be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const CommandConsole::Widgets ui = CommandConsole::Widgets::find(w.get());
    QVERIFY(ui.isComplete());
    QSignalSpy picked(w.get(), &MainWindow::sigTableViewCmd_doubleClicked);

    // The status table's click: the projector's catalogue gives the buttons.
    w->updateCmdCategoryButtons(w->registry()->modelFiles().value(w->registry()->lastModel()));
    // value(0) gives null for an empty list, which the next line reports; first() must not be
    // called on an empty list.
    QAbstractButton *model = ui.buttonBox->buttons().value(0);
    QVERIFY(model);
    QCOMPARE(model->text(), QStringLiteral("QT-4K750"));
    QVERIFY(model->isChecked());
    QVERIFY(!ui.labelModelName->pixmap(Qt::ReturnByValue).isNull());

    // Category Picture of this projector; double-click Brightness.
    QAbstractButton *picture = buttonOf(ui.buttonBox, QStringLiteral("Picture"));
    QVERIFY(picture);
    QTest::mouseClick(picture, Qt::LeftButton);
    const int row = rowOf(ui.tableViewCmd, QStringLiteral("Brightness"));
    QVERIFY(row >= 0);
    QVERIFY(ui.tableViewCmd->model()->index(row, 0).data().toString().startsWith(ip + QStringLiteral(":Picture")));
    doubleClickRow(ui.tableViewCmd, row);
    // Brightness can be read, so the double click composes a query. The same text has to be in the
    // edit field and in the signal's first argument.
    QCOMPARE(ui.lineEdit_OpName->text(), QStringLiteral("(Brightness)"));
    QCOMPARE(ui.lineEdit_OpCmd->text(), QStringLiteral("op brightness ?"));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("op brightness ?"));
    const bool shown50 = waitUntil([&] { return consoleShows(QStringLiteral("<<<OP BRIGHTNESS = 50")); }, 8000);
    QVERIFY(shown50);
    // Compared only after the reply has shown, when the command must have arrived. Comparing the
    // whole list also proves that the click and double click together sent one command, and that
    // "\r\n" was added on the way.
    QCOMPARE(sim.received(ip), QList<QByteArray>{"op brightness ?\r\n"});

    // A typed command, sent as typed; the projector's answer shows it took.
    passSendGuard(); // past the sender's same-projector guard
    // keyClicks() types into the text already there, so the query from the double click has to be
    // removed first.
    ui.lineEdit_OpCmd->clear();
    QTest::keyClicks(ui.lineEdit_OpCmd, QStringLiteral("op brightness = 7"));
    QTest::mouseClick(ui.pushButton_SendCmd, Qt::LeftButton);
    QVERIFY(waitUntil([&] { return consoleShows(QStringLiteral("<<<OP BRIGHTNESS = 7")); }, 8000));
    // The simulator's list still holds the earlier query, so only its last entry is compared.
    QCOMPARE(sim.received(ip).last(), QByteArray("op brightness = 7\r\n"));
}

void TestConsoleE2E::dialogSendsThroughTheMainWindow()
{
    QString title;
    QStringList buttons;
    bool ran = false;
    // Has to be queued before the button is clicked: click() returns only when the modal dialog
    // closes, and this lambda runs inside the dialog's own event loop. The captured locals stay
    // alive during that time.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<CmdWidget *>(QApplication::activeModalWidget());
        if (!dialog) {
            // Without the expected dialog, closing whatever did open lets click() return, and the
            // check of ran then fails instead of the test hanging.
            QApplication::closeAllWindows();
            return;
        }
        ran = true;
        title = dialog->windowTitle();
        auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        QTest::mouseClick(buttonOf(box, QStringLiteral("Picture")), Qt::LeftButton);
        auto *view = dialog->findChild<QTableView *>(QStringLiteral("tableViewCmd"));
        doubleClickRow(view, rowOf(view, QStringLiteral("Contrast")));
        // Ends the dialog's event loop, so the reply is awaited below with the dialog already
        // closed.
        dialog->reject();
    });
    // The others panel's "Advanced" button opens it.
    auto *open = w->othersWidget()->findChild<QPushButton *>(QStringLiteral("pushButton_AdvCmd"));
    QVERIFY(open);
    open->click();
    QVERIFY(ran);
    QCOMPARE(title, QStringLiteral("QT-4K750 Command"));
    QCOMPARE(buttons.value(0), QStringLiteral("QT-4K750"));
    QVERIFY(buttons.contains(QStringLiteral("Picture")));
    QVERIFY(waitUntil([&] { return consoleShows(QStringLiteral("<<<OP CONTRAST = 50")); }, 8000));
    // The simulator was started for this test alone, so the whole list is just the one query.
    QCOMPARE(sim.received(ip), QList<QByteArray>{"op contrast ?\r\n"});
}

QTEST_MAIN(TestConsoleE2E)
#include "tst_console_e2e.moc"
