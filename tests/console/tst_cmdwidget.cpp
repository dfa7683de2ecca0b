// The command console dialog: catalogue file choice, buttons, table set-up,
// and sending through its own slots.
#include "ConsoleFixture.h"

#include "../catalogue/testsupport.h"
#include "console/CmdWidget.h"
#include "widgets/CTitlebar.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace ConsoleFixture;

// Drives the dialog as a user would, finding its child widgets by object name, so renaming a
// widget in the form breaks these tests. Every test gets a new plug-in folder, table and owner
// from init().
class TestCmdWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void frame();
    void catalogueChoice_data();
    void catalogueChoice();
    void tableSetUp();
    void pickAndSend();

private:
    std::unique_ptr<CmdWidget> open(const QString &pluginDir);
    static QStringList captions(CmdWidget *w);

    std::unique_ptr<PluginDir> plugin;
    std::unique_ptr<QStandardItemModel> table;
    Owner owner;
};

void TestCmdWidget::init()
{
    // Drops messages left from before this test, so that the log taken in catalogueChoice()
    // belongs to the dialog opened there.
    LogCapture::install().take();
    plugin.reset(new PluginDir);
    table.reset(commandTable(nullptr));
    owner = Owner();
}

void TestCmdWidget::cleanup()
{
    // The dialogs are local to the test functions and already destroyed here, so no view still
    // refers to the table.
    table.reset();
    plugin.reset();
}

// Brings the dialog up in working order: the context goes in at construction, the table before
// initCmdTab(), and the window is shown last. The caller owns the dialog, which must go before the
// table it points to.
std::unique_ptr<CmdWidget> TestCmdWidget::open(const QString &pluginDir)
{
    std::unique_ptr<CmdWidget> w(new CmdWidget(owner.context(pluginDir)));
    w->setCommandModel(table.get());
    w->initCmdTab();
    w->show();
    // QVERIFY cannot be used here, because on failure it returns without a value and this function
    // has to return the dialog. A warning is left in the log instead.
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("dialog not exposed");
    return w;
}

QStringList TestCmdWidget::captions(CmdWidget *w)
{
    QStringList r;
    for (QAbstractButton *b : w->findChild<QDialogButtonBox *>("buttonBox")->buttons())
        r << b->text();
    return r;
}

void TestCmdWidget::frame()
{
    // Built without open(), so these properties must come from the constructor alone, before any
    // table is set or the window is shown.
    CmdWidget w(owner.context(plugin->path()));
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(w.minimumSize(), QSize(800, 535));
    QCOMPARE(w.titleBar()->parentWidget(), w.findChild<QFrame *>("frameTitlebar"));
    QCOMPARE(w.findChild<QFrame *>("frameTitlebar")->maximumHeight(), 36);
    QCOMPARE(w.findChild<QPushButton *>("pushButton_SendCmd")->maximumWidth(), 96);
}

void TestCmdWidget::catalogueChoice_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mappedFile");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("picture");

    // A known category is shown by its (translated) name, without the
    // catalogue's blanks around it; others as written.
    const QStringList qz{"QZ-100", "Picture", "Basic", "Beamtools", "Feature", "IR controller", "\"Quoted\"",
                         "Spaced ", "   ", "Basic"};
    // Duplicates are dropped by the text as it stands in the file: the second "Picture" is gone,
    // but " Basic " and "Basic" differ and give two buttons with the same caption. The "~Hidden"
    // field and the empty one give none.
    QTest::newRow("model's own file") << "QZ-100" << "" << "QZ-100 Command" << qz << true;
    // The title takes its name from the mapped file, so model "QZ-100B" shows "QZ-100 Command".
    QTest::newRow("alias through the model map") << "QZ-100B" << "QZ-100.csv" << "QZ-100 Command" << qz << true;
    // Without a catalogue the name stays empty: the title is just " Command", and the model
    // button, with an empty caption, is the only button.
    QTest::newRow("unknown model") << "QQ-7" << "" << " Command" << QStringList{""} << false;
    QTest::newRow("no model yet") << "" << "" << " Command" << QStringList{""} << false;
    QTest::newRow("model name leaving the folder") << "../evil/QZ-100" << "" << " Command" << QStringList{""}
                                                   << false;
}

void TestCmdWidget::catalogueChoice()
{
    QFETCH(QString, model);
    QFETCH(QString, mappedFile);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    QFETCH(bool, picture);
    // A catalogue outside the plug-in folder that a crafted name would reach.
    QDir(plugin->path()).mkpath("evil");
    QFile::copy(plugin->path("QZ-100.csv"), plugin->path("evil/QZ-100.csv"));
    // The plug-in folder lies one level down, beside "evil", so "../evil/QZ-100" leads to a file
    // that really exists. Without that copy the row would pass simply because nothing was found.
    const QString pluginDir = plugin->path("pluginPJ");
    QDir(plugin->path()).mkpath("pluginPJ");
    QFile::copy(plugin->path("QZ-100.csv"), pluginDir + "/QZ-100.csv");
    QFile::copy(plugin->path("QZ-100.png"), pluginDir + "/QZ-100.png");
    owner.currentModel = model;
    // An empty column means no map entry at all, which is different from an entry with an empty
    // file name.
    if (!mappedFile.isEmpty())
        owner.modelMap.insert(model, mappedFile);

    auto w = open(pluginDir);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(captions(w.get()), buttons);
    QAbstractButton *modelButton = w->findChild<QDialogButtonBox *>("buttonBox")->buttons().first();
    // The model button is recognised by its accessible name, as its caption changes with the model
    // and may be empty.
    QCOMPARE(modelButton->accessibleName(), QStringLiteral("btnCmdModel"));
    QVERIFY(modelButton->isChecked());
    QCOMPARE(w->findChild<QStackedWidget *>("stackedWidgetCmd")->currentIndex(), 0);
    QLabel *label = w->findChild<QLabel *>("labelModelName");
    QCOMPARE(hasPicture(label), picture);
    // The message is expected in every row, including those where no catalogue is found.
    const QStringList log = LogCapture::install().take();
    QVERIFY(LogCapture::contains(log, "Got command CSV file:"));
}

void TestCmdWidget::tableSetUp()
{
    owner.currentModel = "QZ-100";
    auto w = open(plugin->path());
    // The table arrives without headers, so these texts show that the dialog set them on the
    // shared model itself.
    QCOMPARE(table->headerData(0, Qt::Horizontal).toString(), QStringLiteral("IP:Category"));
    QCOMPARE(table->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Value"));
    QTableView *view = w->findChild<QTableView *>("tableViewCmd");
    QList<bool> hidden;
    for (int c = 0; c < table->columnCount(); ++c)
        hidden << view->isColumnHidden(c);
    // Function name, command and value stay visible; the address with category, the access, the
    // limits and the label are hidden.
    QCOMPARE(hidden, (QList<bool>{true, false, false, false, true, true, true, true}));
    QVERIFY(view->verticalHeader()->isHidden());
    QCOMPARE(view->horizontalHeader()->height(), 27);
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    // All rows pass until a category is chosen.
    QCOMPARE(view->model()->rowCount(), table->rowCount());
}

void TestCmdWidget::pickAndSend()
{
    owner.currentModel = "QZ-100";
    // Both are needed to narrow the rows to one projector: the address alone has no effect until
    // discovery has had a reply.
    owner.selectedIp = "127.0.0.9";
    owner.discoveryReplies = 3;
    auto w = open(plugin->path());
    QAbstractButton *picture = nullptr;
    for (QAbstractButton *b : w->findChild<QDialogButtonBox *>("buttonBox")->buttons())
        if (b->text() == "Picture")
            picture = b;
    QVERIFY(picture);
    QTest::mouseClick(picture, Qt::LeftButton);
    QTableView *view = w->findChild<QTableView *>("tableViewCmd");
    QCOMPARE(view->model()->rowCount(), 2);
    // Column 1 is used because column 0 is hidden in the dialog and so has no area to click on.
    // The position is relative to the viewport, which is why the clicks go there and not to the
    // view.
    const QPoint at = view->visualRect(view->model()->index(1, 1)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(w->findChild<QLineEdit *>("lineEdit_OpName")->text(), QStringLiteral("(Gamma)"));
    // The access "=?" makes Gamma readable, so the double click composes a query. The exact list
    // also shows that the click and double click together sent it once.
    QCOMPARE(owner.sent, (QList<QPair<QString, QString>>{{"127.0.0.9", "op gamma ?"}}));

    // The user edits the line into a set command and presses Send.
    QLineEdit *cmd = w->findChild<QLineEdit *>("lineEdit_OpCmd");
    cmd->setText("op gamma = 2");
    QTest::mouseClick(w->findChild<QPushButton *>("pushButton_SendCmd"), Qt::LeftButton);
    // One entry comes from the double click and one from the button, so pressing Send did not
    // repeat the earlier query.
    QCOMPARE(owner.sent.size(), 2);
    QCOMPARE(owner.sent.last(), (QPair<QString, QString>{"127.0.0.9", "op gamma = 2"}));
}

QTEST_MAIN(TestCmdWidget)
#include "tst_cmdwidget.moc"
