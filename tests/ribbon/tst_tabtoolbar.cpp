/*
 * Puts the ribbon toolbar through its public calls: pages and groups go in, and what the bar
 * reports back is compared in content and order. Each slot builds its own bar, so no widget state
 * passes from one case to the next. Where a signal matters, the place at which the spy is
 * connected decides what counts: before the pages to catch noise from setup, after them to see
 * only the switch. Cases that click with the mouse or measure a laid-out height first show the
 * window and wait until it is exposed.
 */
#include "ribbon/TabToolbar.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QtTest>

// QtTest runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot of the same name without the ending.
class TstTabToolbar : public QObject
{
    Q_OBJECT
private slots:
    void pagesAndGroupsKeepTheirOrder();
    void actionButtonsTriggerTheirAction();
    void actionWithMenuPopsUpInTheGivenMode();
    void cornerItemsInOrder();
    void currentTabChangesPageAndSignalsOnce();
    void clickOnTabSignals();
    void pageTextAndEnabled();
    void styleParams_data();
    void styleParams();
    void unknownStyleChangesNothing();
    void sitsInTheMainWindowAsToolBar();
};

void TstTabToolbar::pagesAndGroupsKeepTheirOrder()
{
    QWidget host;
    // The bar is on the stack and has a parent, so host must be declared first: the bar then dies
    // first and host does not delete it a second time.
    tt::TabToolbar bar(&host, 97, 3);
    // A QTabBar moves its current index from -1 to 0 when it gets its first tab, so the spy has to
    // be in place before any page is added.
    QSignalSpy spy(&bar, &tt::TabToolbar::sigCurrentTabChanged);
    tt::Page *a = bar.AddPage(QStringLiteral("Management"));
    tt::Page *b = bar.AddPage(QStringLiteral("Adjust"));
    QCOMPARE(spy.count(), 0); // adding the first page is no page change
    QCOMPARE(bar.PageCount(), 2);
    QCOMPARE(bar.PageText(0), QStringLiteral("Management"));
    QCOMPARE(bar.PageText(1), QStringLiteral("Adjust"));
    QCOMPARE(bar.PageAt(1), b);
    QCOMPARE(bar.CurrentTab(), 0);

    tt::Group *g1 = a->AddGroup(QStringLiteral("Management"));
    tt::Group *g2 = a->AddGroup(QStringLiteral("Calibration"));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(a->Groups(), (QList<tt::Group *>{g1, g2}));
    QCOMPARE(g2->Name(), QStringLiteral("Calibration"));
    QVERIFY(g2->NameLabel()->property("TTGroupName").toBool());
    QVERIFY(g1->minimumHeight() >= 97);

    auto *first = new QLabel;
    first->setProperty("TTInternal_First", true);
    g1->AddWidget(first);
    // Destroyed before the bar. A QAction takes itself off its widgets when it dies, so the button
    // keeps no dangling pointer.
    QAction act(QStringLiteral("New"));
    QToolButton *btn = g1->AddAction(QToolButton::DelayedPopup, &act);
    QCOMPARE(g1->Items(), (QList<QWidget *>{first, btn}));
    // Adding the label also reparents it, which is why it is created without a parent and never
    // deleted here.
    QCOMPARE(first->parentWidget(), g1);
    QVERIFY(bar.TabBar()->property("TTTab").toBool());
}

void TstTabToolbar::actionButtonsTriggerTheirAction()
{
    tt::TabToolbar bar(nullptr, 97, 3);
    tt::Group *g = bar.AddPage(QStringLiteral("P"))->AddGroup(QStringLiteral("G"));
    QAction act(QIcon(), QStringLiteral("Open"));
    act.setObjectName(QStringLiteral("actionOpen"));
    // The spy listens to the action, not the button, so the click has to travel through to the
    // action to be counted.
    QSignalSpy triggered(&act, &QAction::triggered);
    QToolButton *btn = g->AddAction(QToolButton::DelayedPopup, &act);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(btn->property("TTInternal").toBool());
    QCOMPARE(btn->text(), QStringLiteral("Open"));
    QCOMPARE(btn->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QTest::mouseClick(btn, Qt::LeftButton);
    QCOMPARE(triggered.count(), 1);
    // The button follows the action's state.
    act.setEnabled(false);
    QVERIFY(!btn->isEnabled());
    // The action must be checkable before its checked state means anything, so this comes ahead of
    // setChecked.
    act.setCheckable(true);
    act.setEnabled(true);
    act.setChecked(true);
    QVERIFY(btn->isChecked());
}

void TstTabToolbar::actionWithMenuPopsUpInTheGivenMode()
{
    tt::TabToolbar bar;
    tt::Group *g = bar.AddPage(QStringLiteral("P"))->AddGroup(QStringLiteral("G"));
    QAction act(QStringLiteral("Font"));
    QMenu menu;
    menu.addAction(QStringLiteral("Small"));
    QToolButton *btn = g->AddAction(QToolButton::InstantPopup, &act, &menu);
    QCOMPARE(btn->menu(), &menu);
    QCOMPARE(btn->popupMode(), QToolButton::InstantPopup);
}

void TstTabToolbar::cornerItemsInOrder()
{
    tt::TabToolbar bar;
    bar.AddPage(QStringLiteral("P"));
    QAction network(QStringLiteral("Local IP Interface : 127.0.0.1"));
    QAction theme(QStringLiteral(""));
    auto *language = new QToolButton;
    bar.AddCornerAction(&network);
    bar.AddCornerWidget(language);
    bar.AddCornerAction(&theme);
    // Action, widget and action were added in turn, so a bar that kept actions and widgets in
    // separate runs would fail here.
    const QList<QWidget *> items = bar.CornerWidgets();
    QCOMPARE(items.size(), 3);
    // A corner action is represented by a tool button and recognised by its default action, while
    // a corner widget comes back as itself.
    QCOMPARE(qobject_cast<QToolButton *>(items.at(0))->defaultAction(), &network);
    QCOMPARE(items.at(1), language);
    QCOMPARE(qobject_cast<QToolButton *>(items.at(2))->defaultAction(), &theme);
    QVERIFY(bar.isAncestorOf(language));
}

void TstTabToolbar::currentTabChangesPageAndSignalsOnce()
{
    tt::TabToolbar bar;
    for (const char *name : {"A", "B", "C"})
        bar.AddPage(QString::fromLatin1(name));
    QSignalSpy spy(&bar, &tt::TabToolbar::sigCurrentTabChanged);
    bar.SetCurrentTab(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QCOMPARE(bar.CurrentTab(), 2);
    QVERIFY(bar.PageAt(2)->isVisibleTo(&bar) || !bar.isVisible());
    // The bar is never shown in this case, so the stack's current widget tells which page is up
    // without relying on visibility.
    auto *stack = bar.findChild<QStackedWidget *>();
    QCOMPARE(stack->currentWidget(), bar.PageAt(2));

    bar.SetCurrentTab(2); // no change, no signal
    // With three pages the valid indexes are 0 to 2, so 7 and -1 must both leave page 2 current.
    bar.SetCurrentTab(7); // out of range
    bar.SetCurrentTab(-1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(bar.CurrentTab(), 2);

    // Blocked signals: the page still changes, nobody hears of it.
    {
        const QSignalBlocker block(&bar);
        bar.SetCurrentTab(0);
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(bar.CurrentTab(), 0);
    QCOMPARE(stack->currentWidget(), bar.PageAt(0));
}

void TstTabToolbar::clickOnTabSignals()
{
    tt::TabToolbar bar;
    bar.AddPage(QStringLiteral("Management"));
    bar.AddPage(QStringLiteral("Adjust"));
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy spy(&bar, &tt::TabToolbar::sigCurrentTabChanged);
    QTabBar *tabs = bar.TabBar();
    // tabRect gives a rectangle in the tab bar's own coordinates, which is what mouseClick expects
    // for its target widget.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
}

void TstTabToolbar::pageTextAndEnabled()
{
    tt::TabToolbar bar;
    bar.AddPage(QStringLiteral("Management"));
    bar.AddPage(QStringLiteral("Adjust"));
    bar.SetPageText(1, QStringLiteral("Anpassen"));
    bar.SetPageText(5, QStringLiteral("ignored"));
    QCOMPARE(bar.PageText(1), QStringLiteral("Anpassen"));
    bar.SetPageEnabled(1, false);
    QVERIFY(!bar.IsPageEnabled(1));
    // Disabling must reach the page widget as well as the flag that the bar reports.
    QVERIFY(!bar.PageAt(1)->isEnabled());
    bar.SetPageEnabled(1, true);
    QVERIFY(bar.IsPageEnabled(1));
}

void TstTabToolbar::styleParams_data()
{
    QTest::addColumn<QColor>("pane");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QStringList>("expected");
    // An invalid colour and a zero radius count as not set, so they must add nothing to the style
    // sheet.
    QTest::newRow("all zero") << QColor() << 0 << QStringList();
    QTest::newRow("pane colour") << QColor(Qt::red) << 0 << QStringList{QStringLiteral("#ff0000")};
    QTest::newRow("radius") << QColor() << 3 << QStringList{QStringLiteral("radius:3px")};
}

void TstTabToolbar::styleParams()
{
    QFETCH(QColor, pane);
    QFETCH(int, radius);
    QFETCH(QStringList, expected);
    // The row's tag makes the name unique, as in "Style_radius", so one row never registers over
    // another.
    const QString name = QStringLiteral("Style_") + QString::fromLatin1(QTest::currentDataTag());
    // The values are captured by copy, so the factory stays usable after this slot has returned.
    tt::RegisterStyle(name, [pane, radius] {
        auto *p = new tt::StyleParams;
        p->PaneColor = pane;
        p->BorderRadius = radius;
        return p;
    });
    QVERIFY(tt::IsStyleRegistered(name));
    tt::TabToolbar bar;
    bar.AddPage(QStringLiteral("P"));
    bar.SetStyle(name);
    QCOMPARE(bar.GetStyle(), name);
    // With nothing expected the loop below would check nothing, so the empty sheet is tested on
    // its own.
    if (expected.isEmpty())
        QVERIFY(bar.styleSheet().isEmpty());
    for (const QString &part : expected)
        QVERIFY2(bar.styleSheet().contains(part), qPrintable(bar.styleSheet()));
}

void TstTabToolbar::unknownStyleChangesNothing()
{
    tt::TabToolbar bar;
    bar.SetStyle(QStringLiteral("NoSuchStyle"));
    // A name that was never registered must not be reported as the current style.
    QVERIFY(bar.GetStyle().isEmpty());
    QVERIFY(!tt::CreateStyle(QStringLiteral("NoSuchStyle")));
}

void TstTabToolbar::sitsInTheMainWindowAsToolBar()
{
    QMainWindow window;
    // The window owns the bar through the parent, so it is not deleted here.
    auto *bar = new tt::TabToolbar(&window, 97, 3);
    window.addToolBar(Qt::TopToolBarArea, bar);
    bar->AddPage(QStringLiteral("Management"))->AddGroup(QStringLiteral("Management"));
    window.resize(800, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.toolBarArea(bar), Qt::TopToolBarArea);
    QVERIFY(bar->height() >= 97);
}

// The moc output is included below because a Q_OBJECT class defined in a .cpp file needs it in the
// same translation unit.
QTEST_MAIN(TstTabToolbar)
#include "tst_tabtoolbar.moc"
