// What the command link asks of the main window that only a window can
// answer: a question in the program's message box.
#include "../support/ShippedCatalogues.h"

#include "common/globals.h"
#include "link/ProjectorLink.h"
#include "link/ProjectorLinkHost.h"
#include "mainwindow/mainwindow.h"
#include "widgets/CMsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Opens a real main window and checks the question it shows when the command link asks for a
// confirmation. Every data row gets a fresh window and a temporary directory, to which the global
// paths point before the window is built. The question blocks its caller, so a timer started
// beforehand reads the box and presses a button from inside that call. The recorded values are
// compared after the call has returned.
class TestLinkWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void confirmAsksInMessageBox_data();
    void confirmAsksInMessageBox();

private:
    // Declared before the window, so it is destroyed after it even without cleanup().
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<MainWindow> w;
};

void TestLinkWindow::init()
{
    mDir.reset(new QTemporaryDir);
    QVERIFY(mDir->isValid());
    // These paths are globals of the program and must be set before the window is constructed
    // below.
    dataDir = mDir->path();
    logDir = mDir->path() + QStringLiteral("/Log");
    appDir = mDir->path();
    // The settings and the last project's name of this test alone: tests
    // running side by side must not share (or write to "/").
    configDir = mDir->path() + QStringLiteral("/config");
    QDir().mkpath(configDir);
    QVERIFY(copyShippedCatalogues(appDir + QStringLiteral("/pluginPJ")));
    QDir().mkpath(logDir);
    w.reset(new MainWindow);
}

void TestLinkWindow::cleanup()
{
    // The window goes first, while its directory still exists.
    w.reset();
    mDir.reset();
}

void TestLinkWindow::confirmAsksInMessageBox_data()
{
    QTest::addColumn<QString>("press"); // empty: the title bar's close button
    QTest::addColumn<bool>("answer");
    QTest::newRow("ok") << "Ok" << true;
    QTest::newRow("cancel") << "Cancel" << false;
    // No button text stands for closing the box by its title bar, which must count as a refusal.
    QTest::newRow("closed") << "" << false;
}

void TestLinkWindow::confirmAsksInMessageBox()
{
    QFETCH(QString, press);
    QFETCH(bool, answer);
    QString title, text;
    QStringList buttons;
    QSize size;
    bool minMaxHidden = false;
    // Compared as an address only, since the box may be gone by then.
    QObject *parent = nullptr;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&]() {
        auto *box = qobject_cast<CMsgBox *>(QApplication::activeModalWidget());
        // The poll may tick before the box is up, so it tries again on the next tick.
        if (!box || !box->isVisible())
            return;
        // Stopped before the click, so that one box is answered once.
        poll.stop();
        // Everything is read before the click, because the click ends the box.
        parent = box->parent();
        title = box->findChild<QLabel *>(QStringLiteral("label_WindowTitle"))->text();
        text = box->findChild<QLabel *>(QStringLiteral("label_Text"))->text();
        size = box->size();
        minMaxHidden = box->findChild<QToolButton *>(QStringLiteral("btnMinWin"))->isHidden()
                       && box->findChild<QToolButton *>(QStringLiteral("btnMaxWin"))->isHidden();
        const auto all = box->findChild<QDialogButtonBox *>()->buttons();
        for (QAbstractButton *b : all)
            buttons << b->text();
        // The button order depends on the platform's dialog layout, so it is sorted before
        // comparing.
        buttons.sort();
        if (press.isEmpty()) {
            box->findChild<QToolButton *>(QStringLiteral("btnCloseWin"))->click();
            return;
        }
        for (QAbstractButton *b : all)
            if (b->text() == press)
                b->click();
    });
    poll.start();
    // The window's own answer, as the link asks it.
    const bool result = w->commandLink()->host()->confirm(QStringLiteral("Power On"), QStringLiteral("Sure?"));
    QCOMPARE(result, answer);
    QCOMPARE(parent, static_cast<QObject *>(w.get()));
    QCOMPARE(title, QStringLiteral("Power On"));
    QCOMPARE(text, QStringLiteral("Sure?"));
    QCOMPARE(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Ok")}));
    QCOMPARE(size, QSize(540, 200));
    QVERIFY(minMaxHidden);
}

QTEST_MAIN(TestLinkWindow)
#include "tst_link_mainwindow.moc"
