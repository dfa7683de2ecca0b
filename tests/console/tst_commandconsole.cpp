// The command console on its page: filter buttons, category filter, start
// page, and what a double click or Send hands to the sender.
#include "ConsoleFixture.h"

#include "console/CmdConsolePage.h"
#include "console/CommandConsole.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace ConsoleFixture;

// Tests the console without the dialog around it, on a bare page that supplies the widgets. A test
// sets the owner's variables, calls makeConsole(), builds one set of buttons and then clicks;
// results are read from the widgets and from owner.sent. MainPage and Dialog differ in where they
// take the address from, how they find the start picture and which build function fits them, so
// several tests run both kinds.
class TestCommandConsole : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void consoleFileButtons();
    void noCatalogueRowNumbers();
    void projectorButtons();
    void unreadableCatalogue_data();
    void unreadableCatalogue();
    void categoryFilter_data();
    void categoryFilter();
    void featureHidesLifeRowsOnlyThere();
    void modelButtonShowsStartPageAndAllRows();
    void doubleClick_data();
    void doubleClick();
    void doubleClickWithoutPrecedingClick();
    void send_data();
    void send();
    void startPage_data();
    void startPage();
    void everyCategoryShowsWhole();

private:
    void makeConsole(CommandConsole::Kind kind);
    QAbstractButton *button(const QString &text) const;
    QStringList captions() const;
    QStringList visibleColumn(int column) const;
    void doubleClickRow(int row);

    std::unique_ptr<PluginDir> plugin;
    std::unique_ptr<CmdConsolePage> page;
    std::unique_ptr<QStandardItemModel> table;
    Owner owner;
    // Owned by the page, which is its parent; the pointer is valid from makeConsole() until
    // cleanup().
    CommandConsole *console = nullptr;
};

void TestCommandConsole::init()
{
    plugin.reset(new PluginDir);
    QVERIFY(plugin->dir.isValid());
    owner = Owner();
    table.reset(commandTable(nullptr));
    page.reset(new CmdConsolePage);
    page->resize(800, 500);
    page->show();
    // The window must really be on screen, because the tests rely on mouse positions, isVisible()
    // and the final layout.
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
}

// The page goes first and takes the console and the view with it, while the table they refer to
// still exists. The pointer is cleared because the console was deleted with its parent.
void TestCommandConsole::cleanup()
{
    page.reset();
    table.reset();
    plugin.reset();
    console = nullptr;
}

// Context and table are in place before the widgets are connected, so no signal reaches a console
// that is half set up. The buttons are not built here: each test chooses the build call that it
// needs.
void TestCommandConsole::makeConsole(CommandConsole::Kind kind)
{
    console = new CommandConsole(kind, page->widgets(), page.get());
    console->setContext(owner.context(plugin->path()));
    console->setCommandModel(table.get());
    console->connectWidgets();
}

// Returns the first button with this caption, or null when there is none. The result goes straight
// into mouseClick() in most tests, so the caption must exist in the catalogue that was built.
QAbstractButton *TestCommandConsole::button(const QString &text) const
{
    for (QAbstractButton *b : page->widgets().buttonBox->buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Joins caption and accessible name, as in "A|btnCmdCategory", so one list comparison checks the
// text, kind and order of the buttons.
QStringList TestCommandConsole::captions() const
{
    QStringList r;
    for (QAbstractButton *b : page->widgets().buttonBox->buttons())
        r << b->text() + "|" + b->accessibleName();
    return r;
}

// Texts of one column of the rows the user can see.
QStringList TestCommandConsole::visibleColumn(int column) const
{
    QStringList r;
    QTableView *view = page->widgets().tableViewCmd;
    // Rows can vanish in two ways: the proxy filters them out, or the view hides them, as it does
    // with the life rows under Feature. Counting the model's rows alone would miss the second.
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (!view->isRowHidden(row))
            r << view->model()->index(row, column).data().toString();
    return r;
}

// The row number counts the filtered rows, not those of the table. A plain click comes first, so
// that the console has seen the row clicked; doubleClickWithoutPrecedingClick() covers the case
// without it.
void TestCommandConsole::doubleClickRow(int row)
{
    QTableView *view = page->widgets().tableViewCmd;
    const QPoint at = view->visualRect(view->model()->index(row, 1)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// The main window's form leaves the table's row header on: a category shows
// rows from deep inside the catalogue, whose numbers mean nothing.
void TestCommandConsole::noCatalogueRowNumbers()
{
    // Switched on by hand to give the console something to turn off; a header that was hidden from
    // the start would prove nothing.
    page->widgets().tableViewCmd->verticalHeader()->show();
    owner.photoMap.insert("console", "console.png");
    makeConsole(CommandConsole::Kind::MainPage);
    console->buildConsoleFileButtons(plugin->path("QZ-100.csv"));
    QTest::mouseClick(button("Picture"), Qt::LeftButton);
    // isVisible() is also false for a widget on a page of the stack that is not showing, so the
    // table's page must be in front before the header is checked.
    QCOMPARE(page->widgets().stackedWidgetCmd->currentIndex(), 1);
    QVERIFY(!page->widgets().tableViewCmd->verticalHeader()->isVisible());
}

void TestCommandConsole::consoleFileButtons()
{
    // The map's key is the file name without its ending: "console.csv" looks up "console".
    owner.photoMap.insert("console", "console.png");
    makeConsole(CommandConsole::Kind::MainPage);
    console->buildConsoleFileButtons(plugin->path("console.csv"));

    // The first line of the file is skipped, "A" appears once although two rows have it, and "~A"
    // is left out. "Beamtools" stays here but is dropped from the projector's buttons.
    QCOMPARE(captions(), (QStringList{"console|btnCmdModel", "A|btnCmdCategory", "B|btnCmdCategory",
                                      "Beamtools|btnCmdCategory"}));
    QAbstractButton *model = button("console");
    QVERIFY(model->isCheckable());
    QVERIFY(model->isChecked());
    QCOMPARE(model->property("csv").toString(), QStringLiteral("console"));
    QVERIFY(button("A")->isCheckable());
    QVERIFY(!button("A")->isChecked());
    QCOMPARE(button("A")->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    QCOMPARE(button("A")->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // Start page shown, no button clicked, every row passes the filter.
    QVERIFY(hasPicture(page->widgets().labelModelName));
    // The model button is checked but was not clicked: the category is still empty. Building a
    // projector's buttons behaves differently and does set it.
    QCOMPARE(console->category(), QString());
    QCOMPARE(page->widgets().tableViewCmd->model(), console->filterModel());
    QCOMPARE(console->filterModel()->rowCount(), table->rowCount());
}

void TestCommandConsole::projectorButtons()
{
    // The picture is filed under the catalogue's name, not the model's, so model "QZ-100B" finds
    // it through "QZ-100.csv".
    owner.photoMap.insert("QZ-100", "QZ-Series.png");
    makeConsole(CommandConsole::Kind::MainPage);
    // Another set of buttons is built first and the table's page brought forward, so the test can
    // see the old buttons replaced and the start page return.
    console->buildConsoleFileButtons(plugin->path("console.csv"));
    QSortFilterProxyModel *proxy = console->filterModel();
    page->widgets().stackedWidgetCmd->setCurrentIndex(1);

    console->buildProjectorButtons("QZ-100.csv", "QZ-100B");
    // Categories are trimmed before they are compared, so " Basic " and "Basic" share one button
    // and "Spaced " loses its blank. "Beamtools", "~Hidden", the empty field and the one of blanks
    // give no button.
    QCOMPARE(captions(),
             (QStringList{"QZ-100B|btnCmdModel", "Picture|btnCmdCategory", "Basic|btnCmdCategory",
                          "Feature|btnCmdCategory", "IR controller|btnCmdCategory", "\"Quoted\"|btnCmdCategory",
                          "Spaced|btnCmdCategory"}));
    QAbstractButton *model = button("QZ-100B");
    // The property keeps the catalogue's name while the caption shows the model, because the start
    // page is looked up by the property.
    QCOMPARE(model->property("csv").toString(), QStringLiteral("QZ-100"));
    QCOMPARE(model->toolTip(), QStringLiteral("QZ-100.csv"));
    QCOMPARE(model->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    // The model button was clicked: checked, handled, start page of its file.
    QVERIFY(model->isChecked());
    // A click on the model button stores its caption as the category, although it does not filter
    // by it.
    QCOMPARE(console->category(), QStringLiteral("QZ-100B"));
    QCOMPARE(page->widgets().stackedWidgetCmd->currentIndex(), 0);
    QVERIFY(hasPicture(page->widgets().labelModelName));
    // The proxy is kept.
    QCOMPARE(console->filterModel(), proxy);
}

void TestCommandConsole::unreadableCatalogue_data()
{
    QTest::addColumn<QString>("csvName");
    QTest::newRow("missing file") << "QQ-1.csv";
    QTest::newRow("name leaving the folder") << "../QZ-100.csv";
    QTest::newRow("empty name") << "";
}

void TestCommandConsole::unreadableCatalogue()
{
    QFETCH(QString, csvName);
    makeConsole(CommandConsole::Kind::MainPage);
    // Gives the page working buttons beforehand, so the check below also shows that they are
    // removed when the new catalogue cannot be read.
    console->buildConsoleFileButtons(plugin->path("console.csv"));
    console->buildProjectorButtons(csvName, "QQ-1");
    QCOMPARE(captions(), QStringList{"QQ-1|btnCmdModel"});
    // The fallback name "Alien" takes the place of the catalogue's name; having no picture, it
    // appears on the start page in capitals.
    QCOMPARE(button("QQ-1")->property("csv").toString(), QStringLiteral("Alien"));
    QCOMPARE(page->widgets().labelModelName->text(), QStringLiteral("ALIEN"));
}

void TestCommandConsole::categoryFilter_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<int>("replies");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("statusRow");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("rows"); // column 0 of the rows shown

    // What the plain caption "Picture" matches: it may stand anywhere in the column, so rows with
    // and without an address pass.
    const QStringList allPicture{"Picture", "127.0.0.9:Picture", "127.0.0.9:Picture Setup", "127.0.0.7:Picture"};
    const QStringList nine{"127.0.0.9:Picture", "127.0.0.9:Picture Setup"};
    // Both addresses are set and still have no effect, because there is neither a discovery reply
    // nor a connection.
    QTest::newRow("page: nothing found yet: caption alone") << false << 0 << false << "127.0.0.9" << "127.0.0.7"
                                                            << allPicture;
    QTest::newRow("page: discovery answered: status row address") << false << 1 << false << "127.0.0.9"
                                                                  << "127.0.0.7" << nine;
    QTest::newRow("page: connected projector counts too") << false << 0 << true << "127.0.0.9" << "" << nine;
    // With an empty address the filter is ":Picture", which drops the first table row, as it has
    // no colon, and keeps the rows of both projectors.
    QTest::newRow("page: no status row: colon and caption")
        << false << 2 << false << "" << "" << QStringList{"127.0.0.9:Picture", "127.0.0.9:Picture Setup",
                                                           "127.0.0.7:Picture"};
    // The dialog counts discovery replies alone, so a connected projector still leaves the filter
    // at the bare caption.
    QTest::newRow("dialog: connection alone does not count") << true << 0 << true << "127.0.0.9" << "127.0.0.9"
                                                             << allPicture;
    QTest::newRow("dialog: selected projector address") << true << 1 << false << "127.0.0.9" << "127.0.0.7"
                                                        << QStringList{"127.0.0.7:Picture"};
}

void TestCommandConsole::categoryFilter()
{
    QFETCH(bool, dialog);
    QFETCH(int, replies);
    QFETCH(bool, connected);
    QFETCH(QString, statusRow);
    QFETCH(QString, selected);
    QFETCH(QStringList, rows);
    owner.discoveryReplies = replies;
    owner.anyConnected = connected;
    owner.statusRowIp = statusRow;
    owner.selectedIp = selected;
    makeConsole(dialog ? CommandConsole::Kind::Dialog : CommandConsole::Kind::MainPage);
    // The dialog and the page have separate build functions; both accept a full path here.
    if (dialog)
        console->buildDialogButtons(plugin->path("QZ-100.csv"));
    else
        console->buildConsoleFileButtons(plugin->path("QZ-100.csv"));

    QTest::mouseClick(button("Picture"), Qt::LeftButton);
    QCOMPARE(page->widgets().stackedWidgetCmd->currentIndex(), 1);
    QCOMPARE(visibleColumn(0), rows);
    QVERIFY(page->widgets().tableViewCmd->isEnabled());
    // value(0) gives an invalid index when nothing is selected, and its row is -1, so a missing
    // selection fails the comparison instead of crashing.
    QCOMPARE(page->widgets().tableViewCmd->selectionModel()->selectedRows().value(0).row(), 0);
    // Exactly one button is checked.
    int checked = 0;
    // Counting catches a previous button that stayed checked, which a look at "Picture" alone
    // would miss.
    for (QAbstractButton *b : page->widgets().buttonBox->buttons())
        checked += b->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
    QVERIFY(button("Picture")->isChecked());
}

void TestCommandConsole::featureHidesLifeRowsOnlyThere()
{
    owner.discoveryReplies = 1;
    owner.statusRowIp = "127.0.0.9";
    makeConsole(CommandConsole::Kind::MainPage);
    console->buildProjectorButtons("QZ-100.csv", "QZ-100");

    QTest::mouseClick(button("Feature"), Qt::LeftButton);
    QTableView *view = page->widgets().tableViewCmd;
    QVERIFY(!view->isEnabled());
    // Under the filter the rows are Light Source Life, Edge Mode, Filter Life and Eco Mode; rows 0
    // and 2 are hidden in the view and rows 1 and 3 stay.
    QCOMPARE(visibleColumn(1), (QStringList{"Edge Mode", "Eco Mode"}));

    // Another category afterwards shows all of its rows, enabled.
    QTest::mouseClick(button("Basic"), Qt::LeftButton);
    QVERIFY(view->isEnabled());
    // Hidden rows are remembered by number in the view. If row 0 stayed hidden after Feature,
    // "Power On" would be missing here and "Brightness" below.
    QCOMPARE(visibleColumn(1), (QStringList{"Power On", "Auto Power Off"}));
    QTest::mouseClick(button("Picture"), Qt::LeftButton);
    QCOMPARE(visibleColumn(1), (QStringList{"Brightness", "Gamma"}));
}

void TestCommandConsole::modelButtonShowsStartPageAndAllRows()
{
    makeConsole(CommandConsole::Kind::MainPage);
    console->buildConsoleFileButtons(plugin->path("console.csv"));
    QTest::mouseClick(button("A"), Qt::LeftButton);
    // Nothing has been discovered, so the filter is the bare "A". It matches no row, which also
    // shows that case counts: "Basic" contains a small "a".
    QCOMPARE(console->filterModel()->rowCount(), 0);
    // Overwrites the label, so the text checked later can come only from the click on the model
    // button.
    page->widgets().labelModelName->setText("other");

    QTest::mouseClick(button("console"), Qt::LeftButton);
    QCOMPARE(page->widgets().stackedWidgetCmd->currentIndex(), 0);
    QCOMPARE(console->filterModel()->rowCount(), table->rowCount());
    // The start page of the name in the "csv" property (no picture mapped).
    QCOMPARE(page->widgets().labelModelName->text(), QStringLiteral("CONSOLE"));
    QVERIFY(button("console")->isChecked());
    QVERIFY(!button("A")->isChecked());
}

void TestCommandConsole::doubleClick_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("sendEnabled");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("command");

    // The access column decides the form: "=?" contains a question mark and gives "op brightness
    // ?", while "=" or an empty field gives the command without one.
    QTest::newRow("readable row: query") << false << "Picture" << 0 << true << "(Brightness)" << "op brightness ?";
    QTest::newRow("settable-only row") << false << "Basic" << 0 << true << "(Power On)" << "op power.on";
    QTest::newRow("row without access") << false << "Basic" << 1 << true << "(Auto Power Off)"
                                        << "op auto.poweroff";
    // Remote-control keys are sent as they stand, without "op", and the name line is emptied.
    QTest::newRow("IR controller: raw key") << false << "IR controller" << 0 << true << "" << "KEY_MENU";
    // A disabled Send button also stops the double click from sending, but both lines are still
    // filled and the signal still comes.
    QTest::newRow("Send disabled: lines only") << false << "Picture" << 0 << false << "(Brightness)"
                                               << "op brightness ?";
    QTest::newRow("dialog: readable row") << true << "Picture" << 1 << true << "(Gamma)" << "op gamma ?";
    QTest::newRow("dialog: IR controller") << true << "IR controller" << 0 << true << "" << "KEY_MENU";
}

void TestCommandConsole::doubleClick()
{
    QFETCH(bool, dialog);
    QFETCH(QString, category);
    QFETCH(int, row);
    QFETCH(bool, sendEnabled);
    QFETCH(QString, name);
    QFETCH(QString, command);
    owner.discoveryReplies = 1;
    owner.statusRowIp = "127.0.0.9";
    // The page filters by the status row address and the dialog by the selected one, and both
    // kinds send to the selected one. With the same address in both, the row numbers hold for
    // either kind.
    owner.selectedIp = "127.0.0.9";
    makeConsole(dialog ? CommandConsole::Kind::Dialog : CommandConsole::Kind::MainPage);
    if (dialog)
        console->buildDialogButtons(plugin->path("QZ-100.csv"));
    else
        console->buildProjectorButtons("QZ-100.csv", "QZ-100");
    // Set after the console and its buttons are built, so nothing in that set-up can change the
    // state under test.
    page->widgets().pushButton_SendCmd->setEnabled(sendEnabled);
    // Left-over text, so that an empty name in the IR controller rows means the line was really
    // cleared.
    page->widgets().lineEdit_OpName->setText("stale");
    QSignalSpy composed(console, &CommandConsole::commandComposed);

    QTest::mouseClick(button(category), Qt::LeftButton);
    doubleClickRow(row);

    QCOMPARE(page->widgets().lineEdit_OpName->text(), name);
    QCOMPARE(page->widgets().lineEdit_OpCmd->text(), command);
    // The helper sends a click and a double click, yet one command may be composed: a second
    // signal would mean the single click composes too.
    QCOMPARE(composed.count(), 1);
    QCOMPARE(composed.at(0).at(0).toString(), command);
    using Sent = QList<QPair<QString, QString>>;
    QCOMPARE(owner.sent, (sendEnabled ? Sent{{"127.0.0.9", command}} : Sent{}));
}

void TestCommandConsole::doubleClickWithoutPrecedingClick()
{
    owner.selectedIp = "127.0.0.9";
    makeConsole(CommandConsole::Kind::MainPage);
    console->buildConsoleFileButtons(plugin->path("console.csv"));
    QTest::mouseClick(button("A"), Qt::LeftButton);
    // No row record yet: the double-clicked row is taken.
    console->rowDoubleClicked(console->filterModel()->index(0, 0));
    // The proxy has no rows here, so index(0, 0) is invalid; the console must ignore it and
    // neither crash nor send.
    QVERIFY(owner.sent.isEmpty()); // the filter "A" shows no rows: nothing to take
    QTest::mouseClick(button("console"), Qt::LeftButton);
    // The model button lifted the filter, so proxy row 3 is table row 3, "Power On" of 127.0.0.9.
    // Its access is "=", hence "op power.on" without a question mark.
    console->rowDoubleClicked(console->filterModel()->index(3, 0));
    QCOMPARE(page->widgets().lineEdit_OpCmd->text(), QStringLiteral("op power.on"));
    QCOMPARE(owner.sent.size(), 1);
}

void TestCommandConsole::send_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("typed");
    QTest::newRow("typed set command") << "127.0.0.9" << "op brightness = 7";
    // Blanks at both ends and the capital letter must survive, so the typed line may not be
    // trimmed or changed to lower case before sending.
    QTest::newRow("sent exactly as typed") << "127.0.0.9" << "  op Contrast ?  ";
    QTest::newRow("raw key") << "127.0.0.7" << "KEY_MENU";
    // The console passes the empty address on and does not hold the command back; what to do with
    // it is left to the callback.
    QTest::newRow("no projector selected: the sender decides") << "" << "op power.on";
}

void TestCommandConsole::send()
{
    QFETCH(QString, selected);
    QFETCH(QString, typed);
    owner.selectedIp = selected;
    makeConsole(CommandConsole::Kind::MainPage);
    console->buildConsoleFileButtons(plugin->path("console.csv"));
    // The command line and Send lie on the second page of the stack, which must be showing to take
    // real key presses and clicks.
    page->widgets().stackedWidgetCmd->setCurrentIndex(1);
    QLineEdit *edit = page->widgets().lineEdit_OpCmd;
    edit->clear();
    QTest::keyClicks(edit, typed);
    QTest::mouseClick(page->widgets().pushButton_SendCmd, Qt::LeftButton);
    QCOMPARE(owner.sent, (QList<QPair<QString, QString>>{{selected, typed}}));
}

void TestCommandConsole::startPage_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mapped");
    QTest::addColumn<bool>("picture");

    QTest::newRow("page: mapped picture") << false << "QZ-100" << "QZ-Series.png" << true;
    // An empty column means the map has no entry. QZ-100.png does exist, so this row shows that
    // the page does not fall back to a picture named after the model.
    QTest::newRow("page: no entry in the map") << false << "QZ-100" << "" << false;
    QTest::newRow("page: mapped file missing") << false << "QZ-100" << "none.png" << false;
    QTest::newRow("page: mapped name leaving the folder") << false << "QZ-100" << "../QZ-100.png" << false;
    QTest::newRow("dialog: picture named after the name") << true << "QZ-100" << "" << true;
    // There is no "QZ-200.png", and the map's entry would lead to an existing picture, so a
    // picture here would mean the dialog had used the map.
    QTest::newRow("dialog: map not used") << true << "QZ-200" << "QZ-Series.png" << false;
    // The capitals apply to the label's text alone; the file looked for is "console.png", which
    // matters where file names are case-sensitive.
    QTest::newRow("dialog: name not upper-cased for the file") << true << "console" << "" << true;
}

void TestCommandConsole::startPage()
{
    QFETCH(bool, dialog);
    QFETCH(QString, name);
    QFETCH(QString, mapped);
    QFETCH(bool, picture);
    // The map is keyed by the same name that is passed to showStartPage().
    if (!mapped.isEmpty())
        owner.photoMap.insert(name, mapped);
    makeConsole(dialog ? CommandConsole::Kind::Dialog : CommandConsole::Kind::MainPage);
    console->showStartPage(name);
    QLabel *label = page->widgets().labelModelName;
    const bool shown = hasPicture(label);
    QCOMPARE(shown, picture);
    // Without a picture the label must say something, so it shows the name in capitals, "QZ-100"
    // or "QZ-200" in these rows.
    if (!picture)
        QCOMPARE(label->text(), name.toUpper());
}

// A catalogue of many categories with long captions: the filter buttons
// take as many rows as the page's width needs, each caption whole, in the
// catalogue's order and without a sideways scroll bar, also after the page
// narrows and after a larger font.
void TestCommandConsole::everyCategoryShowsWhole()
{
    QByteArray csv = "Category,Function Name,OP Command\r\n";
    const QStringList categories{"Basic",        "Input",        "Picture",      "Lens",         "3D",
                                 "Control",      "Installation", "EdgeBlend",    "Geometry",     "Masking",
                                 "Service",      "CustomLogo",   "Property",     "Status",       "Edge Blending Extras",
                                 "Long Category Name Number One", "Long Category Name Number Two"};
    // One row per category is enough, as the buttons depend on the first field; the names are
    // distinct, so none are merged.
    for (const QString &c : categories)
        csv += c.toUtf8() + ",F " + c.toUtf8() + ",k\r\n";
    write(plugin->path("MANY.csv"), csv);
    makeConsole(CommandConsole::Kind::MainPage);
    console->buildProjectorButtons("MANY.csv", "MANY-1");
    // The list is fetched once and reused after the page changes size and font, so the buttons
    // must be moved and not built anew.
    const QList<QAbstractButton *> buttons = page->widgets().buttonBox->buttons();
    // 17 categories and the model button make 18.
    QCOMPARE(buttons.size(), categories.size() + 1);
    // Returns the first fault found, or an empty string when all is well, so a failed test names
    // the button concerned.
    const auto shownWhole = [&]() -> QString {
        QRect last;
        for (QAbstractButton *b : buttons) {
            // Positions are converted to the page's coordinates, so they can be compared with one
            // another and with the page's edges whatever container holds the buttons.
            const QRect r(b->mapTo(page.get(), QPoint(0, 0)), b->size());
            // The visible region is smaller than the button when a parent clips it, which its size
            // and position alone would not show.
            if (!b->isVisible() || b->visibleRegion() != QRegion(b->rect()) || !page->rect().contains(r))
                return b->text() + QStringLiteral(" not shown whole");
            if (b->width() < b->sizeHint().width())
                return b->text() + QStringLiteral(" narrower than its caption");
            // Reading order: right of the one before in its row, or below it.
            if (!last.isNull() && !(r.top() == last.top() && r.left() > last.right()) && !(r.top() > last.bottom()))
                return b->text() + QStringLiteral(" out of order");
            last = r;
        }
        // The table may scroll sideways by itself, so bars inside it are left out; vertical bars
        // are allowed.
        for (QScrollBar *bar : page->findChildren<QScrollBar *>())
            if (bar->orientation() == Qt::Horizontal && bar->isVisible()
                && !page->widgets().tableViewCmd->isAncestorOf(bar))
                return QStringLiteral("a sideways scroll bar");
        return QString();
    };
    QString fault;
    // Layout changes arrive through the event loop, so the check is repeated until it passes or
    // times out. The last fault is kept for the message.
    QTRY_VERIFY2((fault = shownWhole()).isEmpty(), qPrintable(fault));
    page->resize(500, 500);
    QTRY_VERIFY2((fault = shownWhole()).isEmpty(), qPrintable(fault));
    // The page hands its font down to its children, which makes the captions wider while the page
    // keeps its reduced width.
    QFont big = page->font();
    big.setPixelSize(20);
    page->setFont(big);
    QTRY_VERIFY2((fault = shownWhole()).isEmpty(), qPrintable(fault));
    // The buttons still filter.
    QTest::mouseClick(button("Installation"), Qt::LeftButton);
    // After the rearrangement a click must still reach the right button, here one from the middle
    // of the list.
    QCOMPARE(console->category(), QStringLiteral("Installation"));
}

QTEST_MAIN(TestCommandConsole)
#include "tst_commandconsole.moc"
