// How the widget kit fits panels and grids to the room they get: a dock
// follows the panel it shows (wider for a wide one, narrower again for a
// narrow one), a tool box's sections keep their choices and sliders usable,
// a scrolled section shows whole rows, an open section takes the rows a dock
// below it has to spare, the cells of a grid of projectors fit their
// view's width, margins included, and none of these fits acts on a scroll
// area that is being destroyed.
#include "widgets/CToolBox.h"
#include "widgets/CellGridFit.h"
#include "widgets/HiddenLayouts.h"

#include <QComboBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A panel of one tool-box section holding a label `width` px wide.
QWidget *panelOfWidth(int width)
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *box = new CToolBox;
    auto *label = new QLabel;
    label->setMinimumWidth(width);
    box->addItem(label, QStringLiteral("Section"));
    layout->addWidget(box);
    return panel;
}

// A section of `rows` rows, each a caption beside a spin box; the captions
// go to `captions`.
QWidget *sectionOfRows(int rows, QList<QLabel *> &captions)
{
    auto *section = new QWidget;
    auto *grid = new QGridLayout(section);
    for (int i = 0; i < rows; ++i) {
        auto *caption = new QLabel(QStringLiteral("Row %1").arg(i + 1));
        grid->addWidget(caption, i, 0);
        grid->addWidget(new QSpinBox, i, 1);
        captions << caption;
    }
    return section;
}

// A window whose right column holds a task dock (a tool box: a section of
// eight rows, and another section) above a console dock.
struct TaskAndConsole
{
    QMainWindow window;
    QDockWidget *task = new QDockWidget(QStringLiteral("Task"), &window);
    CToolBox *box = new CToolBox;
    QDockWidget *console = new QDockWidget(QStringLiteral("Console"), &window);
    QList<QLabel *> captions;

    TaskAndConsole()
    {
        window.setCentralWidget(new QLabel(QStringLiteral("centre")));
        box->addItem(sectionOfRows(8, captions), QStringLiteral("Rows"));
        box->addItem(new QLabel(QStringLiteral("Other")), QStringLiteral("Other"));
        task->setWidget(box);
        window.addDockWidget(Qt::RightDockWidgetArea, task);
        console->setWidget(new QPlainTextEdit);
        window.addDockWidget(Qt::RightDockWidgetArea, console);
    }
    // The scroll area of the rows' section.
    QScrollArea *area() const
    {
        for (QScrollArea *a : box->findChildren<QScrollArea *>())
            if (a->widget() == captions.first()->parentWidget())
                return a;
        return nullptr;
    }
};

// The first caption that the view's bottom edge (or, with `topToo`, its
// top edge) cuts, as "Row N shows h of its H px"; empty when none.
QString cutCaption(const QList<QLabel *> &captions, bool topToo)
{
    for (QLabel *c : captions) {
        const QRect shown = c->visibleRegion().boundingRect();
        if (shown.isEmpty() || shown == c->rect() || (!topToo && shown.top() > 0))
            continue;
        return QStringLiteral("%1 shows %2 of its %3 px").arg(c->text()).arg(shown.height()).arg(c->height());
    }
    return QString();
}

// A widget of a scroll area's contents that, while the area is destroyed
// (the contents go with its view), sends the contents a layout request and
// the area a resize, as the events a dying area still passes on; what the
// fits did in answer is left in `heightChanged` and `cellsFitted`.
class LastWords : public QWidget
{
public:
    LastWords(QScrollArea *area, QWidget *contents, const int *fits)
        : mArea(area), mContents(contents), mFits(fits)
    {
    }
    ~LastWords() override
    {
        const int height = mArea->maximumHeight();
        const int fits = *mFits;
        QEvent layout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(mContents, &layout);
        QResizeEvent resize(QSize(100, 100), mArea->size());
        QCoreApplication::sendEvent(mArea, &resize);
        heightChanged = mArea->maximumHeight() != height;
        cellsFitted = *mFits != fits;
    }

    static bool heightChanged;
    static bool cellsFitted;

private:
    QWidget *mArea;
    QWidget *mContents;
    const int *mFits;
};
bool LastWords::heightChanged = false;
bool LastWords::cellsFitted = false;

} // namespace

class TestPanelFit : public QObject
{
    Q_OBJECT
private slots:
    void dockFollowsThePanelItShows();
    void sectionsKeepTheirControlsUsable();
    void scrolledSectionShowsWholeRows();
    void sectionTakesTheRowsADockBelowSpares();
    void aSplitDraggedByHandStays();
    void fittedCells_data();
    void fittedCells();
    void gridFitsItsViewWithItsMargins();
    void fitsLeaveADyingAreaAlone_data();
    void fitsLeaveADyingAreaAlone();
};

// A dock holds a stack of panels, sized by its current one (as the task
// dock does): a wide panel widens it; a narrow one shown after it narrows
// it again, so that the window's centre gets its room back.
void TestPanelFit::dockFollowsThePanelItShows()
{
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("centre")));
    auto *dock = new QDockWidget(QStringLiteral("Settings"), &window);
    dock->setMinimumWidth(200);
    auto *stack = new QStackedWidget(dock);
    sizeStackByCurrentPage(stack);
    QWidget *narrow = panelOfWidth(150);
    QWidget *wide = panelOfWidth(600);
    stack->addWidget(narrow);
    stack->addWidget(wide);
    dock->setWidget(stack);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    window.resize(1400, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(dock->width() <= 260);

    stack->setCurrentWidget(wide);
    QTRY_VERIFY2(dock->width() >= 600, qPrintable(QString::number(dock->width())));
    stack->setCurrentWidget(narrow);
    QTRY_VERIFY2(dock->width() <= 260, qPrintable(QString::number(dock->width())));
}

// A section's choices show every entry whole, its sliders stay long
// enough to use, however narrow the form made them.
void TestPanelFit::sectionsKeepTheirControlsUsable()
{
    CToolBox box;
    auto *section = new QWidget;
    auto *layout = new QVBoxLayout(section);
    auto *choice = new QComboBox;
    choice->addItems({QStringLiteral("Off"), QStringLiteral("Presentation with a long name")});
    choice->setFixedWidth(60);
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setMaximumWidth(40);
    layout->addWidget(choice);
    layout->addWidget(slider);
    box.addItem(section, QStringLiteral("Section"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int longest = choice->fontMetrics().horizontalAdvance(QStringLiteral("Presentation with a long name"));
    QTRY_VERIFY2(choice->width() > longest, qPrintable(QStringLiteral("%1 <= %2").arg(choice->width()).arg(longest)));
    QTRY_VERIFY2(slider->width() >= 100, qPrintable(QString::number(slider->width())));
}

// A section taller than its tool box scrolls: its view ends on a whole row
// however high the box (every height over one row's pitch), and each step
// down or up leaves no row cut by the view's edges; the last row can be
// reached and shows whole.
void TestPanelFit::scrolledSectionShowsWholeRows()
{
    CToolBox box;
    QList<QLabel *> captions;
    box.addItem(sectionOfRows(30, captions), QStringLiteral("Rows"));
    box.addItem(new QLabel(QStringLiteral("Other")), QStringLiteral("Other"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTRY_VERIFY(captions.at(1)->y() > captions.at(0)->y());
    const int pitch = captions.at(1)->y() - captions.at(0)->y();
    QScrollArea *area = nullptr;
    for (QScrollArea *a : box.findChildren<QScrollArea *>())
        if (a->widget() == captions.first()->parentWidget())
            area = a;
    QVERIFY(area);
    QScrollBar *bar = area->verticalScrollBar();
    QString cut;
    for (int height = 300; height < 300 + pitch; height += 3) {
        bar->setValue(0);
        box.resize(300, height);
        QTRY_VERIFY2((cut = cutCaption(captions, true)).isEmpty() && bar->maximum() > 0,
                     qPrintable(QStringLiteral("%1 px high: %2").arg(height).arg(cut)));
    }
    for (const auto action : {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderPageStepAdd}) {
        bar->setValue(0);
        int steps = 0;
        while (bar->value() < bar->maximum() && ++steps < 200) {
            const int was = bar->value();
            bar->triggerAction(action);
            QVERIFY2(bar->value() > was, "a step down did not move");
            QTRY_VERIFY2((cut = cutCaption(captions, true)).isEmpty(),
                         qPrintable(QStringLiteral("at %1 of %2: %3").arg(bar->value()).arg(bar->maximum()).arg(cut)));
        }
        QTRY_COMPARE(captions.last()->visibleRegion(), QRegion(captions.last()->rect()));
    }
    while (bar->value() > 0) {
        const int was = bar->value();
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QVERIFY2(bar->value() < was, "a step up did not move");
        QTRY_VERIFY2((cut = cutCaption(captions, true)).isEmpty(),
                     qPrintable(QStringLiteral("at %1 of %2: %3").arg(bar->value()).arg(bar->maximum()).arg(cut)));
    }
}

// A window's right column holds a task dock whose section needs 60 px more
// than the dock has and, below it, a console dock left well above its own
// least height: the task dock takes the rows it needs from the console, and
// the section shows whole without a scroll bar; the console keeps its
// least height.
void TestPanelFit::sectionTakesTheRowsADockBelowSpares()
{
    TaskAndConsole w;
    QMainWindow &window = w.window;
    QDockWidget *task = w.task;
    CToolBox *box = w.box;
    QDockWidget *console = w.console;
    const QList<QLabel *> &captions = w.captions;
    console->hide();
    window.resize(1000, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScrollArea *area = w.area();
    QVERIFY(area);
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());

    // The console shown, then split so that the section is 60 px short.
    console->show();
    QTRY_VERIFY(console->isVisible() && console->height() > 0);
    const int need = area->widget()->minimumSizeHint().height();
    const int column = task->height() + console->height();
    const int before = task->height();
    const int taskHeight = before - area->height() + need - 60;
    QVERIFY(taskHeight < before - 100);
    window.resizeDocks({task, console}, {taskHeight, column - taskHeight}, Qt::Vertical);
    // (The window lays the docks out anew when it takes in the new split.)
    QTRY_VERIFY(task->height() < before - 100);
    const auto scrolls = [&] {
        return area->verticalScrollBar()->isVisible()
               ? QStringLiteral("the section scrolls: it needs %1 px, its view shows %2 px, the console is %3 px high")
                     .arg(need).arg(area->viewport()->height()).arg(console->height())
               : QString();
    };
    QTRY_VERIFY2(scrolls().isEmpty(), qPrintable(scrolls()));
    QVERIFY(console->height() >= console->minimumSizeHint().height());
    QTRY_COMPARE(captions.last()->visibleRegion(), QRegion(captions.last()->rect()));
}

// The user drags the line between the task dock and the console up, the
// section left short: the console keeps the room given to it, also after the
// section scrolls, until another section opens.
void TestPanelFit::aSplitDraggedByHandStays()
{
    TaskAndConsole w;
    QMainWindow &window = w.window;
    QDockWidget *task = w.task;
    CToolBox *box = w.box;
    QDockWidget *console = w.console;
    const QList<QLabel *> &captions = w.captions;
    window.resize(1000, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScrollArea *area = w.area();
    QVERIFY(area);
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());

    // Drag the line between the docks up until the section is 60 px short.
    const int need = area->widget()->minimumSizeHint().height();
    const int shorter = area->height() - need + 60;
    const QRect t = task->geometry();
    const QPoint line(t.center().x(), (t.bottom() + console->geometry().top()) / 2 + 1);
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, line);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window.windowHandle(), line - QPoint(0, shorter * step / 4));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, line - QPoint(0, shorter));
    QTRY_VERIFY2(area->verticalScrollBar()->isVisible(), qPrintable(QString::number(task->height())));
    const int dragged = console->height();

    // What the box does next (its fit, a scroll of the section) happens in
    // the turns of the event loop that follow.
    const auto turns = [] {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    };
    turns();
    QCOMPARE(console->height(), dragged);
    area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    turns();
    QCOMPARE(console->height(), dragged);

    // Another section opened and the first again: the section takes its room.
    box->setCurrentIndex(1);
    box->setCurrentIndex(0);
    QTRY_VERIFY2(!area->verticalScrollBar()->isVisible(), qPrintable(QString::number(console->height())));
}

void TestPanelFit::fittedCells_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("cell");
    // Two 640 px cells and a 6 px gap need 1286 px; two 420 px rows 846 px.
    QTest::newRow("room to spare") << 2 << 2 << QSize(1400, 900) << QSize(640, 420);
    QTest::newRow("just fits") << 2 << 2 << QSize(1286, 846) << QSize(640, 420);
    QTest::newRow("one pixel short") << 2 << 1 << QSize(1285, 900) << QSize(639, 419);
    QTest::newRow("narrow view") << 2 << 1 << QSize(1006, 900) << QSize(500, 328);
    QTest::newRow("no narrower than the least") << 4 << 1 << QSize(600, 900) << QSize(320, 210);
    QTest::newRow("no column") << 0 << 0 << QSize(100, 100) << QSize(640, 420);
    // The rows decide: 397 px each in 800 px.
    QTest::newRow("rows a pixel too tall") << 2 << 2 << QSize(1400, 845) << QSize(638, 418);
    QTest::newRow("low view") << 2 << 2 << QSize(1400, 800) << QSize(604, 396);
    // Rows that would go below the least width scroll instead.
    QTest::newRow("too many rows") << 2 << 4 << QSize(1400, 800) << QSize(640, 420);
}

void TestPanelFit::fittedCells()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QSize, available);
    QFETCH(QSize, cell);
    const QSize fitted = CellGrid::fittedCellSize(QSize(640, 420), columns, rows, available, QSize(6, 6), 320);
    QCOMPARE(fitted, cell);
    // Side by side and one above the other they fit (unless held at the
    // least width, or scrolling rows at their width).
    if (columns > 0 && fitted.width() > 320)
        QVERIFY(columns * fitted.width() + (columns - 1) * 6 <= available.width());
    if (rows > 0 && rows * 420 + (rows - 1) * 6 > available.height() && fitted.height() * rows < available.height())
        QVERIFY(rows * fitted.height() + (rows - 1) * 6 <= available.height());
}

// Two columns and two rows of fixed cells in a scroll area whose grid has
// margins of its own: once shown, after the view narrows and after it gets
// lower, every cell shows whole and no scroll bar shows.
void TestPanelFit::gridFitsItsViewWithItsMargins()
{
    QScrollArea area;
    area.setWidgetResizable(true);
    auto *contents = new QWidget;
    auto *outer = new QVBoxLayout(contents);
    outer->setContentsMargins(5, 5, 5, 5);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setSpacing(12);
    outer->addLayout(grid);
    area.setWidget(contents);
    QList<QLabel *> cells;
    for (int i = 0; i < 4; ++i) {
        auto *cell = new QLabel(QString::number(i));
        cell->setFixedSize(640, 420);
        grid->addWidget(cell, i / 2, i % 2);
        cells << cell;
    }
    new CellGridFit(&area, grid, QSize(640, 420), 320, [&cells](const QSize &size) {
        for (QLabel *cell : qAsConst(cells))
            cell->setFixedSize(size);
    });
    const auto fits = [&] {
        for (QLabel *cell : qAsConst(cells))
            if (cell->geometry().right() >= contents->width() || cell->visibleRegion() != QRegion(cell->rect()))
                return false;
        return !area.horizontalScrollBar()->isVisible() && !area.verticalScrollBar()->isVisible();
    };
    area.resize(1200, 700);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QTRY_VERIFY2(fits(), qPrintable(QStringLiteral("cells %1 px wide in %2 px").arg(cells.first()->width()).arg(contents->width())));
    QVERIFY(cells.first()->width() < 640);
    area.resize(900, 700);
    QTRY_VERIFY2(fits(), qPrintable(QStringLiteral("cells %1 px wide in %2 px").arg(cells.first()->width()).arg(contents->width())));
    area.resize(900, 560);
    QTRY_VERIFY2(fits(), qPrintable(QStringLiteral("cells %1 px high in %2 px").arg(cells.first()->height()).arg(area.viewport()->height())));
}

void TestPanelFit::fitsLeaveADyingAreaAlone_data()
{
    QTest::addColumn<int>("fit");
    QTest::newRow("area as high as its contents") << 0;
    QTest::newRow("dock grows with its contents") << 1;
    QTest::newRow("grid cells fit the view") << 2;
}

// A scroll area in a dock, its contents watched by one of the fits, is
// destroyed while shown: the fit takes no part in what the area still
// sends on its way out (it no longer is a scroll area), and a fit that
// outlives the area does nothing after it.
void TestPanelFit::fitsLeaveADyingAreaAlone()
{
    QFETCH(int, fit);
    int fits = 0;
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("centre")));
    auto *dock = new QDockWidget(QStringLiteral("Settings"), &window);
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    auto *contents = new QWidget;
    auto *grid = new QGridLayout(contents);
    grid->addWidget(new QLabel(QStringLiteral("cell")), 0, 0);
    grid->addWidget(new LastWords(area, contents, &fits), 0, 1);
    area->setWidget(contents);
    dock->setWidget(area);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    if (fit == 0)
        sizeScrollAreaByContents(area);
    else if (fit == 1)
        growDockWithContents(area);
    else
        new CellGridFit(area, grid, QSize(200, 100), 50, [&fits](const QSize &) { ++fits; }, &window);
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (fit == 2)
        QTRY_VERIFY(fits > 0);
    fits = 0;
    LastWords::heightChanged = LastWords::cellsFitted = false;
    delete area;
    QVERIFY(!LastWords::heightChanged);
    QVERIFY(!LastWords::cellsFitted);
    // What the fits asked for the next turn finds the area gone.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(fits, 0);
}

QTEST_MAIN(TestPanelFit)
#include "tst_panelfit.moc"
