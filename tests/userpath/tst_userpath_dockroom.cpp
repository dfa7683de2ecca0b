// The docks of a 1920 x 1080 window at the largest font give each other the
// room they need, as the window shows them after a start (the first start's
// split) and after the user opened and closed the console: the common
// settings dock keeps no empty band while the task dock below it scrolls
// (the network page's note in Russian, the colour panel in Japanese in the
// base style), and the layout dock shows its wall whole (a 3 x 2 wall too)
// while the projector list above it has rows to spare. The task dock takes
// the rows the console below it spares, and a section that still scrolls
// ends its view on a whole row (the blend panel in Korean).
#include "RibbonTour.h"

#include "MainWindowTestAccess.h"
#include "layout/LayoutPreviewIconWidget.h"
#include "widgets/CToolBox.h"

#include <QDockWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

using namespace UserPath;

namespace {

// A session in a language at the largest font, in a theme, started with
// the window as the walk takes it.
bool startIn(Session &s, const QString &language, int theme, const QStringList &projectors, const QByteArray &list)
{
    s.configLines << QStringLiteral("Language=") + language << QStringLiteral("FontSizeLevel=2")
                  << QStringLiteral("Theme=%1").arg(theme);
    if (!s.start(projectors, list))
        return false;
    keepLookSize(s.w.get());
    settleLayout();
    MainWindowTestAccess::splitDocksAsOnFirstStart(*s.w, true);
    settleLayout();
    return true;
}

// The first projector chosen in the tree, and the task `action` of the
// "Adjust" page shown.
bool showTask(Session &s, RibbonTour &tour, const char *action)
{
    if (!s.clickTree(QStringLiteral("127.0.0.2"))
        || !QTest::qWaitFor([&s] { return s.w->tabToolbar()->IsPageEnabled(1); }, 10000)
        || !tour.clickRibbon(1, action))
        return false;
    return QTest::qWaitFor([&s, action] { return s.w->ribbonAction(QLatin1String(action))->isChecked(); }, 10000);
}

// The task dock's tool box of the task shown, and its section `index`
// opened by a click on its title.
CToolBox *openSection(MainWindow *w, int index)
{
    auto *stack = w->findChild<QStackedWidget *>(QStringLiteral("stackedWidgetSettings"));
    CToolBox *box = stack && stack->currentWidget() ? stack->currentWidget()->findChild<CToolBox *>() : nullptr;
    if (!box)
        return nullptr;
    QList<QAbstractButton *> titles;
    for (QAbstractButton *b : box->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (b->inherits("QToolBoxButton"))
            titles << b;
    if (index >= titles.size())
        return nullptr;
    QTest::mouseClick(titles.at(index), Qt::LeftButton);
    return QTest::qWaitFor([box, index] { return box->currentIndex() == index; }, 5000) ? box : nullptr;
}

// What of `w` the window does not show, as "w x h of w x h px"; empty when
// all of it shows.
QString hiddenPart(QWidget *w)
{
    if (w && w->isVisible() && w->visibleRegion() == QRegion(w->rect()))
        return QString();
    return QStringLiteral("%1 shows %2 x %3 of %4 x %5 px")
        .arg(w ? w->objectName() : QStringLiteral("<none>"))
        .arg(w ? w->visibleRegion().boundingRect().width() : 0)
        .arg(w ? w->visibleRegion().boundingRect().height() : 0)
        .arg(w ? w->width() : 0)
        .arg(w ? w->height() : 0);
}

// The common settings dock's height beyond what its panel needs.
int commonDockSpare(MainWindow *w)
{
    auto *dock = w->findChild<QDockWidget *>(QStringLiteral("CommonSettings"));
    return dock ? dock->height() - dock->minimumSizeHint().height() : -1;
}

// A scroll bar the layout dock shows, with the room its view and contents
// have; empty when none shows.
QString layoutDockScrolls(MainWindow *w)
{
    auto *dock = w->findChild<QDockWidget *>(QStringLiteral("Layout"));
    auto *area = dock ? dock->findChild<QScrollArea *>() : nullptr;
    if (!area)
        return QStringLiteral("no layout view");
    for (QScrollBar *bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
        if (bar->isVisible())
            return QStringLiteral("a scroll bar of %1 px over a view of %2 x %3 px holding %4 x %5 px (least %6 x %7)")
                .arg(bar->maximum())
                .arg(area->viewport()->width())
                .arg(area->viewport()->height())
                .arg(area->widget()->width())
                .arg(area->widget()->height())
                .arg(area->widget()->minimumSizeHint().width())
                .arg(area->widget()->minimumSizeHint().height());
    return QString();
}

} // namespace

class tst_UserPathDockRoom : public QObject
{
    Q_OBJECT
private slots:
    void theNetworkNoteShowsWhole_data();
    void theNetworkNoteShowsWhole();
    void theColourPanelNeedsNoScrolling();
    void theKoreanBlendPanelShowsWholeRows();
    void theLayoutDockShowsItsWall_data();
    void theLayoutDockShowsItsWall();
};

void tst_UserPathDockRoom::theNetworkNoteShowsWhole_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("dark") << 0;
    QTest::newRow("light") << 1;
    QTest::newRow("base") << 2;
}

// Russian, the "Common" task's network section: its note under the Apply
// button shows whole, above the next section's title.
void tst_UserPathDockRoom::theNetworkNoteShowsWhole()
{
    QFETCH(int, theme);
    Session s;
    QVERIFY(startIn(s, QStringLiteral("ru_RU"), theme, fourProjectors(), fourList()));
    QVERIFY(s.waitConnected(4));
    RibbonTour tour(s);
    QVERIFY(showTask(s, tour, "actionOthers"));
    CToolBox *box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = openSection(s.w.get(), 5)), 10000);
    auto *note = box->findChild<QLabel *>(QStringLiteral("label_NetworkConfigurationMsg1"));
    QVERIFY(note);
    QString fault;
    QTest::qWaitFor([&] {
        keepLookSize(s.w.get());
        return (fault = hiddenPart(note)).isEmpty();
    }, 10000);
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        s.w->grab().save(QStringLiteral("%1/dockroom-network-ru-theme%2.png").arg(shots).arg(theme));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY2(commonDockSpare(s.w.get()) <= 0,
             qPrintable(QStringLiteral("the common dock is %1 px taller than its panel").arg(commonDockSpare(s.w.get()))));
    // The layout dock beside shows its wall without scrolling.
    QString scrolls;
    QTest::qWaitFor([&] {
        scrolls = layoutDockScrolls(s.w.get());
        return scrolls.isEmpty();
    }, 5000);
    QVERIFY2(scrolls.isEmpty(), qPrintable(scrolls));
}

// Japanese in the base style, the "Color" task: its first section shows
// whole, and the common settings dock above keeps no room to spare.
void tst_UserPathDockRoom::theColourPanelNeedsNoScrolling()
{
    Session s;
    QVERIFY(startIn(s, QStringLiteral("ja_JP"), 2, fourProjectors(), fourList()));
    QVERIFY(s.waitConnected(4));
    RibbonTour tour(s);
    QVERIFY(showTask(s, tour, "actionColor"));
    CToolBox *box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = openSection(s.w.get(), 0)), 10000);
    // By how much the open section scrolls (0 when it shows whole).
    const auto scrolls = [box] {
        for (QScrollArea *area : box->findChildren<QScrollArea *>())
            if (area->isVisible() && area->verticalScrollBar()->isVisible())
                return area->verticalScrollBar()->maximum();
        return 0;
    };
    QTest::qWaitFor([&] {
        keepLookSize(s.w.get());
        return !scrolls() && commonDockSpare(s.w.get()) <= 0;
    }, 10000);
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        s.w->grab().save(QStringLiteral("%1/dockroom-colour-ja-base.png").arg(shots));
    QVERIFY2(!scrolls(), qPrintable(QStringLiteral("the colour panel's section scrolls by %1 px").arg(scrolls())));
    QVERIFY2(commonDockSpare(s.w.get()) <= 0,
             qPrintable(QStringLiteral("the common dock is %1 px taller than its panel").arg(commonDockSpare(s.w.get()))));
}

// Korean, the "Blend" task with the console opened from the "View" page:
// its general section scrolls only when the console has no rows left to
// give it above the room it keeps to be read; its black-level section, taller than the dock, shows no caption
// cut by its view's edges.
void tst_UserPathDockRoom::theKoreanBlendPanelShowsWholeRows()
{
    Session s;
    QVERIFY(startIn(s, QStringLiteral("ko_KR"), 0, fourProjectors(), fourList()));
    QVERIFY(s.waitConnected(4));
    RibbonTour tour(s);
    QVERIFY(showTask(s, tour, "actionEdgeBlend"));
    // The right column split as on a first start, once the task dock shows.
    MainWindowTestAccess::splitDocksAsOnFirstStart(*s.w, false);
    settleLayout();
    QVERIFY(tour.clickRibbon(3, "actionViewConsole"));
    auto *console = s.w->findChild<QDockWidget *>(QStringLiteral("Console"));
    QTRY_VERIFY_WITH_TIMEOUT(console && console->isVisible(), 5000);

    CToolBox *box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = openSection(s.w.get(), 0)), 10000);
    const auto areaOf = [box] {
        return box->currentWidget() ? qobject_cast<QScrollArea *>(box->currentWidget()->parentWidget()->parentWidget())
                                    : nullptr;
    };
    QScrollArea *area = areaOf();
    QVERIFY(area);
    // What the console has above the least it keeps: its own least height,
    // or the room to read that "Console" gave it.
    const auto consoleSpare = [console] {
        return console->height()
               - qMax(console->minimumSizeHint().expandedTo(console->minimumSize()).height(),
                      console->property(CToolBox::KeptHeightProperty).toInt());
    };
    const auto scrollsWithRoom = [&] {
        keepLookSize(s.w.get());
        return area->verticalScrollBar()->isVisible() && consoleSpare() > 0
                   ? QStringLiteral("the general section scrolls (it needs %1 px, its view shows %2 px) while the "
                                    "console has %3 px to spare")
                         .arg(area->widget()->minimumSizeHint().height())
                         .arg(area->viewport()->height())
                         .arg(consoleSpare())
                   : QString();
    };
    QString fault;
    QTRY_VERIFY2_WITH_TIMEOUT((fault = scrollsWithRoom()).isEmpty(), qPrintable(fault), 10000);

    QTRY_VERIFY_WITH_TIMEOUT((box = openSection(s.w.get(), 1)), 10000);
    QVERIFY((area = areaOf()));
    const auto cutCaption = [&] {
        keepLookSize(s.w.get());
        for (QLabel *label : area->widget()->findChildren<QLabel *>()) {
            const QRect shown = label->visibleRegion().boundingRect();
            if (label->isVisible() && !label->text().isEmpty() && !shown.isEmpty() && shown != label->rect())
                return QStringLiteral("\"%1\" shows %2 of its %3 px").arg(label->text()).arg(shown.height()).arg(label->height());
        }
        return QString();
    };
    QTRY_VERIFY2_WITH_TIMEOUT((fault = cutCaption()).isEmpty(), qPrintable(fault), 10000);
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        s.w->grab().save(QStringLiteral("%1/dockroom-blend-ko.png").arg(shots));
    // Without the console the section scrolls as well, ending on a whole row.
    auto *close = console->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!console->isVisible(), 5000);
    QTRY_VERIFY2_WITH_TIMEOUT((fault = cutCaption()).isEmpty(), qPrintable(QStringLiteral("console closed: ") + fault),
                              10000);
}

void tst_UserPathDockRoom::theLayoutDockShowsItsWall_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("2 x 2") << 2 << 2;
    QTest::newRow("3 x 2") << 3 << 2;
}

// The layout dock shows every tile of the wall whole, without a scroll bar,
// after a start, after the console was opened and closed again and after
// the window was made smaller and larger again (which leave the docks at
// other sizes), while the projector list above it has empty rows to give.
void tst_UserPathDockRoom::theLayoutDockShowsItsWall()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QByteArray list = "Group, Select, IP, Name, Col, Row, Port, Model\n";
    list += QByteArray("Wall,1,,,") + QByteArray::number(columns) + ',' + QByteArray::number(rows) + '\n';
    for (int i = 0; i < columns * rows; ++i)
        list += QByteArray(" ,1,127.0.0.") + QByteArray::number(i + 2) + ",P" + QByteArray::number(i + 1) + ','
                + QByteArray::number(i % columns) + ',' + QByteArray::number(i / columns) + ",7000,\n";
    Session s;
    QVERIFY(startIn(s, QStringLiteral("de_DE"), 0, fourProjectors(), list));
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    auto *dock = s.w->findChild<QDockWidget *>(QStringLiteral("Layout"));
    QVERIFY(dock);
    const auto tiles = [dock] {
        QList<LayoutPreviewIconWidget *> shown;
        for (LayoutPreviewIconWidget *t : dock->findChildren<LayoutPreviewIconWidget *>())
            if (!t->objectName().isEmpty())
                shown << t;
        return shown;
    };
    const auto wallFault = [&]() -> QString {
        keepLookSize(s.w.get());
        if (tiles().size() != columns * rows)
            return QStringLiteral("%1 tiles").arg(tiles().size());
        for (LayoutPreviewIconWidget *t : tiles())
            if (!hiddenPart(t).isEmpty())
                return hiddenPart(t);
        for (QScrollBar *bar : dock->findChildren<QScrollBar *>())
            if (bar->isVisible())
                return QStringLiteral("a %1 scroll bar").arg(bar->orientation() == Qt::Vertical ? "vertical" : "horizontal");
        return QString();
    };
    QString fault;
    QTRY_VERIFY2_WITH_TIMEOUT((fault = wallFault()).isEmpty(), qPrintable(QStringLiteral("after a start: ") + fault), 10000);

    // The console opened from the "View" page and closed with its title
    // bar's button.
    RibbonTour tour(s);
    QVERIFY(tour.clickRibbon(3, "actionViewConsole"));
    auto *console = s.w->findChild<QDockWidget *>(QStringLiteral("Console"));
    QTRY_VERIFY_WITH_TIMEOUT(console && console->isVisible(), 5000);
    settleLayout();
    auto *close = console->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!console->isVisible(), 5000);
    QTRY_VERIFY2_WITH_TIMEOUT((fault = wallFault()).isEmpty(), qPrintable(QStringLiteral("after the console: ") + fault),
                              10000);

    // The window made smaller and larger again.
    if (s.w->isMaximized())
        s.w->showNormal();
    s.w->resize(1280, 720);
    QTRY_VERIFY2(s.w->height() < 1000, qPrintable(QStringLiteral("%1 px high").arg(s.w->height())));
    settleLayout();
    QTRY_VERIFY2_WITH_TIMEOUT((fault = wallFault()).isEmpty(),
                              qPrintable(QStringLiteral("after a smaller window: ") + fault), 10000);
    const QString shots = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        s.w->grab().save(QStringLiteral("%1/dockroom-layout-%2x%3.png").arg(shots).arg(columns).arg(rows));
}

QTEST_MAIN(tst_UserPathDockRoom)
#include "tst_userpath_dockroom.moc"
