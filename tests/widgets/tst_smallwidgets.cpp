#include "widgets/CToolBox.h"
#include "widgets/ElidedLabel.h"
#include "widgets/ColumnFit.h"
#include "widgets/TwoLineText.h"
#include "widgets/WrappingHeader.h"
#include "widgets/HiddenLayouts.h"
#include "widgets/MyTreeIP.h"
#include "widgets/ThemeColors.h"
#include "../support/TreeDrag.h"

#include "../support/LookChecks.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QMimeData>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

namespace {

// Projector tree fixture: two groups, "Hall" with projectors A, B, C and
// "Foyer" with D. Column 1 holds the projector's name, columns 6 and 7 its
// place in the layout grid.
struct TreeFixture
{
    MyTreeIP tree;
    QTreeWidgetItem *hall = nullptr;
    QTreeWidgetItem *foyer = nullptr;

    TreeFixture()
    {
        tree.setColumnCount(9);
        tree.resize(600, 400);
        hall = group(QStringLiteral("Hall"));
        foyer = group(QStringLiteral("Foyer"));
        projector(hall, QStringLiteral("A"), 0, 0);
        projector(hall, QStringLiteral("B"), 1, 0);
        projector(hall, QStringLiteral("C"), 0, 1);
        projector(foyer, QStringLiteral("D"), 0, 0);
        tree.expandAll();
        tree.show();
    }
    QTreeWidgetItem *group(const QString &name)
    {
        auto *item = new QTreeWidgetItem(&tree, QStringList{name});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsDropEnabled);
        return item;
    }
    void projector(QTreeWidgetItem *parent, const QString &name, int col, int row)
    {
        auto *item = new QTreeWidgetItem(parent);
        item->setText(1, name);
        item->setText(2, QStringLiteral("127.0.0.%1").arg(parent->childCount() + 2));
        item->setText(6, QString::number(col));
        item->setText(7, QString::number(row));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    }
    QTreeWidgetItem *find(const QString &name) const
    {
        const auto found = tree.findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 1);
        return found.value(0);
    }
    // "Hall: A B C | Foyer: D(0,0)" with each projector's name and grid place.
    QString describe() const
    {
        QStringList groups;
        for (int g = 0; g < tree.topLevelItemCount(); ++g) {
            QTreeWidgetItem *grp = tree.topLevelItem(g);
            QStringList lines;
            for (int i = 0; i < grp->childCount(); ++i) {
                QTreeWidgetItem *p = grp->child(i);
                lines << QStringLiteral("%1(%2,%3)").arg(p->text(1), p->text(6), p->text(7));
            }
            groups << grp->text(0) + QStringLiteral(": ") + lines.join(QLatin1Char(' '));
        }
        return groups.join(QStringLiteral(" | "));
    }
    // Drags `dragged` over the viewport point and drops it there, as Qt's
    // drag and drop would deliver it.
    void dragAndDrop(QTreeWidgetItem *dragged, const QPoint &pos)
    {
        tree.setCurrentItem(dragged);
        dropCurrentTreeLineAt(&tree, pos);
    }
};

} // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT
private slots:
    void treeDrop_data();
    void treeDrop();
    void treePressOnUnselectableLine();
    void toolBoxIconNames_data();
    void toolBoxIconNames();
    void toolBoxIconsDrawn();
    void toolBoxDisableRefreshesArrows();
    void toolBoxRemovesHidePages();
    void toolBoxFollowsAClosedSectionThatNarrows();
    void stackSizedByItsCurrentPage();
    void themeColors();
    void columnsFollowTheirCaptions();
    void columnsFollowTheirCells();
    void lastColumnStaysInView();
    void columnWidenedByHandStays();
    void shortCaptionsAtTheHeadersLeastWidth();
    void captionsCloselyPaddedBeforeShortened();
    void captionsTooLongForTheView_data();
    void captionsTooLongForTheView();
    void everyCellOfABurstFits();
    void columnNarrowsWhenItsWidestCellShrinks();
    void elidedLabelTipFollowsItsText();
    void captionsOnTwoLines_data();
    void captionsOnTwoLines();
    void shortenedCaptionLines_data();
    void shortenedCaptionLines();
};

void TestSmallWidgets::treeDrop_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target"); // projector name, group name, or "" for empty space
    QTest::addColumn<QString>("where");  // "on", "upper" or "lower" part of the target line
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QString>("result");

    const QString unchanged = QStringLiteral("Hall: A(0,0) B(1,0) C(0,1) | Foyer: D(0,0)");
    QTest::newRow("onto another group: appended, place cleared")
        << "A" << "Foyer" << "on" << true << "Hall: B(1,0) C(0,1) | Foyer: D(0,0) A(,)";
    QTest::newRow("onto its own group: appended, place kept")
        << "A" << "Hall" << "on" << true << "Hall: B(1,0) C(0,1) A(0,0) | Foyer: D(0,0)";
    QTest::newRow("below a projector of its group: place kept")
        << "A" << "B" << "lower" << true << "Hall: B(1,0) A(0,0) C(0,1) | Foyer: D(0,0)";
    QTest::newRow("above a projector of its group")
        << "C" << "A" << "upper" << true << "Hall: C(0,1) A(0,0) B(1,0) | Foyer: D(0,0)";
    QTest::newRow("below a projector of another group: place cleared")
        << "B" << "D" << "lower" << true << "Hall: A(0,0) C(0,1) | Foyer: D(0,0) B(,)";
    QTest::newRow("above a projector of another group")
        << "D" << "A" << "upper" << true << "Hall: D(,) A(0,0) B(1,0) C(0,1) | Foyer: ";
    QTest::newRow("empty space: nothing changes") << "A" << "" << "on" << false << unchanged;
}

void TestSmallWidgets::treeDrop()
{
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(QString, where);
    QFETCH(bool, dropped);
    QFETCH(QString, result);

    TreeFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.tree));
    QSignalSpy spy(&f.tree, &MyTreeIP::sigDropped);

    QPoint pos;
    if (target.isEmpty()) {
        pos = QPoint(50, f.tree.viewport()->height() - 5);
    } else {
        QTreeWidgetItem *t = f.find(target);
        if (!t)
            t = f.tree.findItems(target, Qt::MatchExactly, 0).value(0);
        QVERIFY(t);
        const QRect r = f.tree.visualItemRect(t);
        pos = where == QLatin1String("upper") ? QPoint(r.center().x(), r.top() + r.height() / 4 + 1)
              : where == QLatin1String("lower") ? QPoint(r.center().x(), r.bottom() - r.height() / 4)
                                                : r.center();
    }
    f.dragAndDrop(f.find(dragged), pos);
    QCOMPARE(f.describe(), result);
    QCOMPARE(spy.count(), dropped ? 1 : 0);
}

void TestSmallWidgets::treePressOnUnselectableLine()
{
    TreeFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.tree));
    QTreeWidgetItem *b = f.find(QStringLiteral("B"));
    f.tree.setCurrentItem(b);
    QTest::mouseClick(f.tree.viewport(), Qt::LeftButton, {}, f.tree.visualItemRect(f.foyer).center());
    QCOMPARE(f.tree.currentItem(), b);
    QVERIFY(!f.foyer->isSelected());

    QTreeWidgetItem *d = f.find(QStringLiteral("D"));
    QTest::mouseClick(f.tree.viewport(), Qt::LeftButton, {}, f.tree.visualItemRect(d).center());
    QCOMPARE(f.tree.currentItem(), d);
}

void TestSmallWidgets::toolBoxIconNames_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("size");
    // Page 3 current, page 2 disabled.
    QTest::newRow("dark") << 0
                          << QStringList{":/images/arrow-collapse_bb.png",
                                         ":/images/arrow-collapse_disabled_bb.png",
                                         ":/images/arrow-expand_bb.png",
                                         ":/images/arrow-collapse_bb.png"}
                          << 16;
    QTest::newRow("light") << 1
                           << QStringList{":/images/arrow-collapse_wb.png",
                                          ":/images/arrow-collapse_disabled_wb.png",
                                          ":/images/arrow-expand_wb.png",
                                          ":/images/arrow-collapse_wb.png"}
                           << 16;
    QTest::newRow("blue: disabled same as enabled") << 2
                                                    << QStringList{":/images/arrow-collapse-blue.png",
                                                                   ":/images/arrow-collapse-blue.png",
                                                                   ":/images/arrow-expand-blue.png",
                                                                   ":/images/arrow-collapse-blue.png"}
                                                    << 20;
}

void TestSmallWidgets::toolBoxIconNames()
{
    QFETCH(int, theme);
    QFETCH(QStringList, names);
    QFETCH(int, size);
    CToolBox box;
    for (int i = 0; i < 4; ++i)
        box.addItem(new QLabel(QString::number(i)), QStringLiteral("Page %1").arg(i + 1));
    box.setItemEnabled(1, false);
    box.setCurrentIndex(2);
    box.slotChangeTheme(theme);
    QStringList shown;
    for (int i = 0; i < box.count(); ++i) {
        shown << box.iconNameForPage(i);
        // Every named picture is compiled in.
        QVERIFY2(!QPixmap(box.iconNameForPage(i)).isNull(), qPrintable(box.iconNameForPage(i)));
    }
    QCOMPARE(shown, names);
    QCOMPARE(box.iconSize(), size);
}

// The page icons are the named pictures scaled to the icon size, and a page
// change moves the open arrow.
void TestSmallWidgets::toolBoxIconsDrawn()
{
    CToolBox box;
    box.addItem(new QLabel(QStringLiteral("one")), QStringLiteral("One"));
    box.addItem(new QLabel(QStringLiteral("two")), QStringLiteral("Two"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage expand = QPixmap(QStringLiteral(":/images/arrow-expand_bb.png"))
                              .scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              .toImage();
    auto iconImage = [&](int page) {
        return box.itemIcon(page).pixmap(16, 16).toImage().convertToFormat(expand.format());
    };
    QCOMPARE(iconImage(0), expand);
    QVERIFY(iconImage(1) != expand);
    box.setCurrentIndex(1);
    QCOMPARE(iconImage(1), expand);
    QVERIFY(iconImage(0) != expand);
}

void TestSmallWidgets::toolBoxDisableRefreshesArrows()
{
    QWidget panel;
    auto *box = new CToolBox(&panel);
    box->addItem(new QLabel(QStringLiteral("one")), QStringLiteral("One"));
    box->addItem(new QLabel(QStringLiteral("two")), QStringLiteral("Two"));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QImage collapseDisabled = QPixmap(QStringLiteral(":/images/arrow-collapse_disabled_bb.png"))
                                        .scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                        .toImage();
    panel.setEnabled(false);
    QCOMPARE(box->iconNameForPage(1), QStringLiteral(":/images/arrow-collapse_disabled_bb.png"));
    QCOMPARE(box->itemIcon(1).pixmap(16, 16).toImage().convertToFormat(collapseDisabled.format()),
             collapseDisabled);
}

void TestSmallWidgets::toolBoxRemovesHidePages()
{
    CToolBox box;
    box.addItem(new QLabel(QStringLiteral("one")), QStringLiteral("One"));
    auto *hidden = new QWidget;
    auto *hiddenChild = new QLabel(QStringLiteral("secret"), hidden);
    hiddenChild->setObjectName(QStringLiteral("label_pageHide_secret"));
    hidden->setObjectName(QStringLiteral("pageHide"));
    box.addItem(hidden, QStringLiteral("Hide"));
    box.addItem(new QLabel(QStringLiteral("three")), QStringLiteral("hide")); // case matters
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.itemText(0), QStringLiteral("One"));
    QCOMPARE(box.itemText(1), QStringLiteral("hide"));
    QVERIFY(hiddenChild->isHidden());
    QVERIFY(hidden->isHidden());
}

// A closed section whose row (in a layout inside its grid) became narrower
// while it was hidden no longer widens the box.
void TestSmallWidgets::toolBoxFollowsAClosedSectionThatNarrows()
{
    CToolBox box;
    box.addItem(new QLabel(QStringLiteral("one")), QStringLiteral("One"));
    auto *section = new QWidget;
    auto *grid = new QGridLayout(section);
    auto *row = new QHBoxLayout;
    auto *wide = new QLabel(QString(60, QLatin1Char('W')));
    row->addWidget(wide);
    grid->addLayout(row, 0, 0);
    box.addItem(section, QStringLiteral("Two"));
    box.setCurrentIndex(1);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int wideMinimum = box.minimumWidth();
    QVERIFY(wideMinimum > wide->fontMetrics().horizontalAdvance(wide->text()));
    box.setCurrentIndex(0);
    QTRY_VERIFY(!section->isVisible());
    wide->setText(QStringLiteral("W"));
    QTRY_VERIFY2(box.minimumWidth() < wideMinimum / 2, qPrintable(QString::number(box.minimumWidth())));
}

// A stack held to its current page's width: a wide page not shown does not
// widen it; shown, it does.
void TestSmallWidgets::stackSizedByItsCurrentPage()
{
    QStackedWidget stack;
    auto *narrow = new QLabel(QStringLiteral("n"));
    auto *wide = new QLabel(QString(60, QLatin1Char('W')));
    stack.addWidget(narrow);
    stack.addWidget(wide);
    sizeStackByCurrentPage(&stack);
    const int wideWidth = wide->minimumSizeHint().width();
    QVERIFY(stack.minimumSizeHint().width() < wideWidth);
    stack.setCurrentWidget(wide);
    QCOMPARE(stack.minimumSizeHint().width(), wideWidth);
    // A page added later is held to the same rule.
    auto *later = new QLabel(QString(90, QLatin1Char('W')));
    stack.addWidget(later);
    QTRY_COMPARE(stack.minimumSizeHint().width(), wideWidth);
    stack.setCurrentWidget(narrow);
    QVERIFY(stack.minimumSizeHint().width() < wideWidth);
}

void TestSmallWidgets::themeColors()
{
    // The dark colours are in force until the first switch.
    QCOMPARE(ThemeColors::index(), 0);
    QCOMPARE(ThemeColors::background(), QColor(QStringLiteral("#222222")));
    struct Switch
    {
        int theme;
        const char *background, *text;
    };
    const Switch switches[] = {
        {1, "#F2F2F2", "#222222"},
        {1, "#F2F2F2", "#222222"}, // again to the theme in force: its colours stay
        {2, "#E6E6E6", "#000000"}, // the base style is light: dark text on its grey
        {0, "#222222", "#FFFFFF"},
    };
    for (const Switch &to : switches) {
        ThemeColors::apply(to.theme);
        QCOMPARE(ThemeColors::index(), to.theme);
        QCOMPARE(ThemeColors::background(), QColor(QLatin1String(to.background)));
        QCOMPARE(ThemeColors::background(to.theme), ThemeColors::background());
        QCOMPARE(ThemeColors::text(), QColor(QLatin1String(to.text)));
        // Disabled text is greyed, yet still read (3:1 on the background).
        const double disabled = LookChecks::contrast(ThemeColors::disabledText(), ThemeColors::background());
        QVERIFY2(disabled >= 3.0 && disabled < LookChecks::contrast(ThemeColors::text(), ThemeColors::background()),
                 qPrintable(QString::number(disabled)));
    }
}

namespace {

// A shown table of one caption per column, kept fitted with the columns'
// own widths, the last column stretching.
struct FittedTable
{
    QStandardItemModel model;
    QTableView view;

    bool show(const QStringList &captions, const QVector<int> &preferred, int rows, int width)
    {
        model.setRowCount(rows);
        model.setColumnCount(captions.size());
        model.setHorizontalHeaderLabels(captions);
        view.setModel(&model);
        view.resize(width, 200);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return false;
        ColumnFit::Widths widths;
        widths.preferred = preferred;
        widths.stretch = ColumnFit::LastShown;
        ColumnFit::keepFitted(&view, widths);
        return true;
    }
};

} // namespace

// Columns grow to their captions, also when a larger font or a longer
// caption (another language) comes later; a column kept out of sight at
// width 0 is left alone.
void TestSmallWidgets::columnsFollowTheirCaptions()
{
    QStandardItemModel model(1, 4);
    model.setHorizontalHeaderLabels({QStringLiteral("Light Hours 1"), QStringLiteral("Hidden"),
                                     QStringLiteral("Freq. / Every"), QStringLiteral("Stretch")});
    QTableView view;
    view.setModel(&model);
    QHeaderView *header = view.horizontalHeader();
    view.resize(800, 200);
    view.setColumnWidth(0, 20);
    header->setMinimumSectionSize(0);
    view.setColumnWidth(1, 0);
    view.setColumnWidth(2, 20);
    view.show();
    ColumnFit::Widths widths;
    widths.preferred = {20, 0, 20};
    widths.stretch = ColumnFit::LastShown;
    ColumnFit::keepFitted(&view, widths);
    const auto fits = [header](int column) { return header->sectionSize(column) >= header->sectionSizeHint(column); };
    QVERIFY(fits(0) && fits(2));
    QCOMPARE(header->sectionSize(1), 0);

    const int before = header->sectionSize(0);
    QFont large = view.font();
    large.setPointSize(large.pointSize() * 2);
    view.setFont(large);
    header->setFont(large);
    QTRY_VERIFY(header->sectionSize(0) > before && fits(0) && fits(2));
    QCOMPARE(header->sectionSize(1), 0);

    model.setHeaderData(2, Qt::Horizontal, QStringLiteral("Fréquence / Tous les"));
    QTRY_VERIFY(fits(2));
}

// A cell text wider than its column (a long serial number, a larger font)
// widens the column.
void TestSmallWidgets::columnsFollowTheirCells()
{
    QStandardItemModel model(1, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("SN"), QStringLiteral("Stretch")});
    QTableView view;
    view.setModel(&model);
    view.resize(800, 200);
    view.show();
    ColumnFit::Widths widths;
    widths.preferred = {60};
    widths.stretch = ColumnFit::LastShown;
    ColumnFit::keepFitted(&view, widths);
    model.setData(model.index(0, 0), QStringLiteral("QT750K1000123456789"));
    const auto roomy = [&view] { return view.columnWidth(0) >= static_cast<QAbstractItemView &>(view).sizeHintForColumn(0); };
    QTRY_VERIFY(roomy());
    QVERIFY(view.columnWidth(0) > 60);
    QFont large = view.font();
    large.setPointSize(large.pointSize() * 2);
    view.setFont(large);
    view.horizontalHeader()->setFont(large);
    QTRY_VERIFY(roomy());
}

// The last column of a table narrower than its columns' own widths keeps
// its caption whole and in view: the others give up what they have beyond
// their captions. Only a table too narrow even for the captions scrolls
// sideways; widened again, the columns take their own widths back and the
// last one stretches over the rest.
void TestSmallWidgets::lastColumnStaysInView()
{
    FittedTable table;
    QVERIFY(table.show({QStringLiteral("Model"), QStringLiteral("Serial"), QStringLiteral("Signalformat des Eingangs")},
                       {140, 140, 120}, 1, 1200));
    QTableView &view = table.view;
    QHeaderView *header = view.horizontalHeader();
    const auto whole = [header] {
        for (int c = 0; c < header->count(); ++c)
            if (header->sectionSize(c) < header->sectionSizeHint(c))
                return false;
        return true;
    };
    QTRY_COMPARE(header->length(), header->viewport()->width());
    QCOMPARE(header->sectionSize(0), 140);

    const int needs = header->sectionSizeHint(0) + header->sectionSizeHint(1) + header->sectionSizeHint(2);
    QVERIFY2(needs + 20 < 140 + 140 + header->sectionSizeHint(2), qPrintable(QString::number(needs)));
    view.resize(view.width() - view.viewport()->width() + needs + 10, 200);
    QTRY_VERIFY(header->length() <= view.viewport()->width());
    QVERIFY(whole());
    QTRY_VERIFY(!view.horizontalScrollBar()->isVisible());
    QVERIFY(header->sectionSize(0) < 140);

    view.resize(120, 200);
    QTRY_VERIFY(view.horizontalScrollBar()->isVisible());
    QVERIFY(whole());

    view.resize(1200, 200);
    QTRY_COMPARE(header->length(), header->viewport()->width());
    QCOMPARE(header->sectionSize(0), 140);
    QCOMPARE(header->sectionSize(1), 140);
}

// A column the user drags wider keeps the width given, across the refits
// that the view's width and new cells bring; the last column takes what it
// leaves. A column of fixed size keeps that mode.
void TestSmallWidgets::columnWidenedByHandStays()
{
    FittedTable table;
    QVERIFY(table.show({QStringLiteral("Name"), QStringLiteral("Status"), QStringLiteral("Signal")}, {120, 100, 120}, 2,
                       800));
    QTableView &view = table.view;
    QStandardItemModel &model = table.model;
    QHeaderView *header = view.horizontalHeader();
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    QTRY_COMPARE(header->length(), header->viewport()->width());
    QCOMPARE(header->sectionSize(0), 120);
    QCOMPARE(header->sectionResizeMode(1), QHeaderView::Fixed);

    // The handle between the first two columns, dragged 90 px to the right.
    QWidget *port = header->viewport();
    const QPoint handle(header->sectionViewportPosition(0) + header->sectionSize(0) - 1, header->height() / 2);
    QTest::mousePress(port, Qt::LeftButton, {}, handle);
    for (int dx = 10; dx <= 90; dx += 10) {
        QMouseEvent move(QEvent::MouseMove, handle + QPoint(dx, 0), port->mapToGlobal(handle + QPoint(dx, 0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
    }
    QTest::mouseRelease(port, Qt::LeftButton, {}, handle + QPoint(90, 0));
    QTRY_COMPARE(header->sectionSize(0), 210);
    QTRY_COMPARE(header->length(), header->viewport()->width());

    model.setData(model.index(1, 2), QStringLiteral("1920x1080 / 60 Hz"));
    view.resize(700, 200);
    QTRY_COMPARE(header->length(), header->viewport()->width());
    QCOMPARE(header->sectionSize(0), 210);
    QCOMPARE(header->sectionResizeMode(1), QHeaderView::Fixed);
}

// Captions narrower than the least width the header gives a section (two
// ideographs, a digit) in a header whose captions may wrap: the columns the
// header widens to that width are counted so, and the last one still ends
// at the view's edge.
void TestSmallWidgets::shortCaptionsAtTheHeadersLeastWidth()
{
    FittedTable table;
    WrappingHeader::install(&table.view)->setMinimumSectionSize(90);
    QVERIFY(table.show({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("Last")}, {}, 1,
                       600));
    QHeaderView *header = table.view.horizontalHeader();
    QTRY_COMPARE(header->length(), header->viewport()->width());
    for (int c = 0; c < header->count(); ++c)
        QVERIFY(header->sectionSize(c) >= 90);
    QTRY_VERIFY(!table.view.horizontalScrollBar()->isVisible());
}

// A page of long words (a Finnish settings page at a large font) in a
// view too narrow for its captions as the style pads them but wide enough
// for them closely padded: every caption shows whole, none is shortened
// nor has a tool tip, and the table still fits the view.
void TestSmallWidgets::captionsCloselyPaddedBeforeShortened()
{
    const QStringList captions{"IP-osoite", "Projisointitila", "Automaattinen lähde", "Automaattinen virrankatkaisu",
                               "Automaattinen käynnistys", "Valkokankaan muoto", "Liipaisin", "Kaukosäätimen anturi"};
    FittedTable table;
    WrappingHeader *header = WrappingHeader::install(&table.view);
    QVERIFY(table.show(captions, {}, 1, 1600));
    QTableView &view = table.view;
    QTRY_COMPARE(header->length(), view.viewport()->width());
    int padded = 0;
    int tight = 0;
    for (int c = 0; c < captions.size(); ++c) {
        padded += header->sectionSizeHint(c);
        tight += header->tightSectionSize(c);
    }
    QVERIFY2(tight < padded, qPrintable(QStringLiteral("%1 / %2").arg(tight).arg(padded)));
    const int width = (tight + padded) / 2;
    view.resize(view.width() - view.viewport()->width() + width, 200);
    QTRY_COMPARE(view.viewport()->width(), width);
    QTRY_COMPARE(header->length(), width);
    QTRY_VERIFY(!view.horizontalScrollBar()->isVisible());
    bool closer = false;
    for (int c = 0; c < captions.size(); ++c) {
        QVERIFY2(!header->isShortened(c), qPrintable(captions.at(c)));
        QVERIFY2(!LookChecks::shortenedWithToolTip(header, c, captions.at(c)), qPrintable(captions.at(c)));
        QCOMPARE(header->shortenedCaption(c).join(QString()).contains(QChar(0x2026)), false);
        closer = closer || header->sectionSize(c) < header->sectionSizeHint(c);
    }
    QVERIFY(closer);
}

void TestSmallWidgets::captionsTooLongForTheView_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("lacking"); // px the view lacks for the captions on two lines, closely padded

    QTest::newRow("one long word") << QStringList{"IP", "Projisointitila", "Tila"}
                                   << QStringList{"127.0.0.2", "Etu", "Pois"} << 30;
    QTest::newRow("a page of long words")
        << QStringList{"IP-osoite",
                       "Projisointitila",
                       "Automaattinen lähde",
                       "Automaattinen virrankatkaisu",
                       "Automaattinen käynnistys",
                       "Valkokankaan muoto",
                       "Liipaisin",
                       "Kaukosäätimen anturi"}
        << QStringList{"127.0.0.2", "Etu", "Pois", "Pois", "Pois", "16:10", "Pois", "Etu"} << 48;
    QTest::newRow("a wide cell keeps its column") << QStringList{"Sarjanumero", "Projisointitila"}
                                                  << QStringList{"QT750K1000123456789012345678", "Etu"} << 30;
}

// Captions of long words in a view too narrow for them even on two lines
// closely padded: the columns still fit the view (no sideways scroll bar,
// the last column in sight), no cell is cut, and a caption is shortened
// only where it must: the columns needing the most give up, each shortened
// caption fits its column with an ellipsis and shows whole as its tool
// tip. Widened again, every caption is whole.
void TestSmallWidgets::captionsTooLongForTheView()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, cells);
    QFETCH(int, lacking);
    FittedTable table;
    WrappingHeader *header = WrappingHeader::install(&table.view);
    QVERIFY(table.show(captions, {}, 1, 1600));
    QTableView &view = table.view;
    for (int c = 0; c < cells.size(); ++c)
        table.model.setData(table.model.index(0, c), cells.at(c));
    const auto cellNeed = [&view](int c) { return static_cast<QAbstractItemView &>(view).sizeHintForColumn(c); };
    QTRY_COMPARE(header->length(), view.viewport()->width());
    int needs = 0;
    for (int c = 0; c < captions.size(); ++c)
        needs += qMax(header->tightSectionSize(c), cellNeed(c));
    QVERIFY2(needs - lacking < view.viewport()->width(), qPrintable(QString::number(needs)));

    view.resize(view.width() - view.viewport()->width() + needs - lacking, 200);
    QTRY_COMPARE(view.viewport()->width(), needs - lacking);
    QTRY_COMPARE(header->length(), view.viewport()->width());
    QTRY_VERIFY(!view.horizontalScrollBar()->isVisible());
    const QFontMetrics metrics = header->fontMetrics();
    int shortened = 0;
    int leastShortenedNeed = INT_MAX;
    int mostWholeNeed = 0;
    for (int c = 0; c < captions.size(); ++c) {
        const QString &caption = captions.at(c);
        QVERIFY2(header->sectionSize(c) >= cellNeed(c), qPrintable(caption));
        const bool tip = LookChecks::shortenedWithToolTip(header, c, caption);
        if (header->sectionSize(c) >= header->tightSectionSize(c)) {
            QVERIFY2(!tip, qPrintable(caption));
            mostWholeNeed = qMax(mostWholeNeed, header->tightSectionSize(c));
            continue;
        }
        ++shortened;
        leastShortenedNeed = qMin(leastShortenedNeed, header->tightSectionSize(c));
        QVERIFY2(tip, qPrintable(caption));
        const QStringList lines = header->shortenedCaption(c);
        const int room = header->sectionSize(c) - 2 * WrappingHeader::TightPadding;
        QVERIFY2(lines.join(QString()).contains(QChar(0x2026)), qPrintable(lines.join(QLatin1Char('|'))));
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
    }
    QVERIFY(shortened > 0);
    QVERIFY2(leastShortenedNeed >= mostWholeNeed,
             qPrintable(QStringLiteral("%1 < %2").arg(leastShortenedNeed).arg(mostWholeNeed)));

    view.resize(1600, 200);
    QTRY_COMPARE(header->length(), view.viewport()->width());
    QTRY_VERIFY(!QToolTip::isVisible());
    for (int c = 0; c < captions.size(); ++c) {
        QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c), qPrintable(captions.at(c)));
        QVERIFY2(!LookChecks::shortenedWithToolTip(header, c, captions.at(c)), qPrintable(captions.at(c)));
    }
}

// Many cells changed in one turn of the event loop, rows far below what the
// table shows among them, and a row added with them: every one of them fits
// its column once the refit ran.
void TestSmallWidgets::everyCellOfABurstFits()
{
    QStandardItemModel model(60, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("Address"), QStringLiteral("SN"), QStringLiteral("Input")});
    QTableView view;
    view.setModel(&model);
    view.resize(320, 160);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    ColumnFit::Widths widths;
    widths.stretch = ColumnFit::LastShown;
    ColumnFit::keepFitted(&view, widths);
    QCoreApplication::processEvents();

    const QList<QPair<int, int>> cells = {{0, 0}, {30, 1}, {59, 0}, {45, 1}, {59, 2}, {60, 1}};
    model.setData(model.index(0, 0), QStringLiteral("192.168.100.200"));
    model.setData(model.index(30, 1), QStringLiteral("QT750K1000123"));
    model.setData(model.index(59, 0), QStringLiteral("10.0.0.1 (backup address of the wall)"));
    model.setData(model.index(45, 1), QStringLiteral("QT750K1000123456789012"));
    model.setData(model.index(59, 2), QStringLiteral("HDMI 2 / DisplayPort 1 (loop-through of the blend)"));
    model.appendRow({new QStandardItem, new QStandardItem(QStringLiteral("SERIAL-OF-A-ROW-ADDED-LAST-0001")),
                     new QStandardItem});
    const auto fits = [&] {
        for (const auto &cell : cells) {
            const int need = view.sizeHintForIndex(model.index(cell.first, cell.second)).width();
            if (view.columnWidth(cell.second) < need)
                return false;
        }
        return true;
    };
    QTRY_VERIFY(fits());
}

// A cell that made its column wide is shortened again (a reply replaced by
// the next): the column goes back to the width the other cells need.
void TestSmallWidgets::columnNarrowsWhenItsWidestCellShrinks()
{
    FittedTable table;
    QVERIFY(table.show({QStringLiteral("SN"), QStringLiteral("Stretch")}, {0, 0}, 40, 600));
    QStandardItemModel &model = table.model;
    for (int row = 0; row < 40; ++row)
        model.setData(model.index(row, 0), QStringLiteral("K%1").arg(row));
    model.setData(model.index(5, 0), QStringLiteral("QT750K10001"));
    QTableView &view = table.view;
    const auto fitted = [&] {
        for (int row = 0; row < model.rowCount(); ++row)
            if (view.columnWidth(0) < view.sizeHintForIndex(model.index(row, 0)).width())
                return false;
        return true;
    };
    QTRY_VERIFY(fitted());
    QCoreApplication::processEvents();
    const int before = view.columnWidth(0);
    model.setData(model.index(30, 0), QStringLiteral("QT750K1000123456789012345"));
    QTRY_VERIFY(view.columnWidth(0) > before);
    QTRY_VERIFY(fitted());
    model.setData(model.index(30, 0), QStringLiteral("K30"));
    QTRY_COMPARE(view.columnWidth(0), before);
}

// A shortened label's tool tip holds its whole text as long as it is
// shortened, follows a new text, goes when the text fits again, and never
// replaces a tool tip of the caller's own.
void TestSmallWidgets::elidedLabelTipFollowsItsText()
{
    QWidget holder;
    auto *label = new ElidedLabel(&holder);
    label->setElideMode(Qt::ElideRight);
    const QString longName = QStringLiteral("127.0.0.6 (Lower Centre of the second row)");
    const QString otherName = QStringLiteral("127.0.0.7 (Lower Right of the second row)");
    label->setText(longName);
    label->resize(QFontMetrics(label->font()).horizontalAdvance(longName) / 2, 30);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    QVERIFY(label->shownText().startsWith(QStringLiteral("127.0.0.6")));
    QVERIFY(label->shownText().endsWith(QChar(0x2026)));
    QCOMPARE(label->toolTip(), longName);
    // Through the label and through a QLabel pointer (followed when drawn).
    label->setText(otherName);
    QCOMPARE(label->toolTip(), otherName);
    static_cast<QLabel *>(label)->setText(longName);
    QTRY_COMPARE(label->toolTip(), longName);
    label->setText(QStringLiteral("Left"));
    QVERIFY(label->toolTip().isEmpty());
    // Wide enough again: no tool tip left over.
    label->setText(longName);
    label->resize(QFontMetrics(label->font()).horizontalAdvance(longName) + 10, 30);
    QCOMPARE(label->shownText(), longName);
    QVERIFY(label->toolTip().isEmpty());
    // A tool tip of the caller's own stays, shortened or not.
    label->setToolTip(QStringLiteral("/projects/hall"));
    label->resize(40, 30);
    label->setText(otherName);
    QCOMPARE(label->toolTip(), QStringLiteral("/projects/hall"));
}

void TestSmallWidgets::captionsOnTwoLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");      // broken at a blank
    QTest::addColumn<QStringList>("narrow"); // the lines of its narrowest two-line form
    QTest::newRow("two words") << QStringLiteral("Refresh status") << QStringLiteral("Refresh\nstatus")
                               << QStringList{"Refresh", "status"};
    QTest::newRow("one word") << QStringLiteral("Aktualisieren") << QStringLiteral("Aktualisieren")
                              << QStringList{"Aktualisieren"};
    QTest::newRow("three words, the short one goes with the first")
        << QStringLiteral("Refresh all projectors") << QStringLiteral("Refresh all\nprojectors")
        << QStringList{"Refresh all", "projectors"};
    QTest::newRow("three words, the short one goes with the last")
        << QStringLiteral("Projectors refresh all") << QStringLiteral("Projectors\nrefresh all")
        << QStringList{"Projectors", "refresh all"};
    QTest::newRow("broken before") << QStringLiteral("Refresh all\nprojectors")
                                   << QStringLiteral("Refresh all\nprojectors") << QStringList{"Refresh all", "projectors"};
    QTest::newRow("broken at every blank before")
        << QStringLiteral("Refresh\nall\nprojectors") << QStringLiteral("Refresh all\nprojectors")
        << QStringList{"Refresh all", "projectors"};
    QTest::newRow("hyphen: drawn wrapped after it") << QStringLiteral("IP-Adresse") << QStringLiteral("IP-Adresse")
                                                    << QStringList{"IP-", "Adresse"};
}

// A caption of several words takes two lines, broken where the longer one
// comes out shortest, however many words it has; broken again, it stays so.
// Drawn wrapped (a column header), it needs the width of its narrowest
// two-line form.
void TestSmallWidgets::captionsOnTwoLines()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QStringList, narrow);
    QFont font;
    font.setPixelSize(17);
    const QFontMetrics metrics(font);
    const QString split = TwoLineText::split(text, metrics);
    QCOMPARE(split, shown);
    QCOMPARE(TwoLineText::split(split, metrics), split);
    int widest = 0;
    for (const QString &line : narrow)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    QCOMPARE(TwoLineText::width(metrics, QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))), widest);
}

void TestSmallWidgets::shortenedCaptionLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("room");           // a text as wide as the room
    QTest::addColumn<QStringList>("whole");      // the lines before they are shortened
    QTest::addColumn<QList<bool>>("shortened"); // by line
    QTest::newRow("one long word") << QStringLiteral("Projisointitila") << QStringLiteral("Projisoint")
                                   << QStringList{"Projisointitila"} << QList<bool>{true};
    QTest::newRow("two long words") << QStringLiteral("Automaattinen virrankatkaisu") << QStringLiteral("Automaatti")
                                    << QStringList{"Automaattinen", "virrankatkaisu"} << QList<bool>{true, true};
    QTest::newRow("only the longer word")
        << QStringLiteral("Automaattinen lähde") << QStringLiteral("Automaatti") << QStringList{"Automaattinen", "lähde"}
        << QList<bool>{true, false};
    QTest::newRow("broken before") << QStringLiteral("Kaukosäätimen\nanturi") << QStringLiteral("Kaukosää")
                                   << QStringList{"Kaukosäätimen", "anturi"} << QList<bool>{true, false};
    QTest::newRow("fits on two lines") << QStringLiteral("Valkokankaan muoto") << QStringLiteral("Valkokankaan")
                                       << QStringList{"Valkokankaan", "muoto"} << QList<bool>{false, false};
}

// A caption drawn in a room narrower than its two-line width: broken where
// it breaks in a wider room, each line too wide for the room shortened with
// an ellipsis, every line within the room.
void TestSmallWidgets::shortenedCaptionLines()
{
    QFETCH(QString, text);
    QFETCH(QString, room);
    QFETCH(QStringList, whole);
    QFETCH(QList<bool>, shortened);
    QFont font;
    font.setPixelSize(17);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(room);
    const QStringList lines = TwoLineText::shortened(metrics, text, width);
    QCOMPARE(lines.size(), whole.size());
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(metrics.horizontalAdvance(lines.at(i)) <= width, qPrintable(lines.at(i)));
        if (!shortened.at(i)) {
            QCOMPARE(lines.at(i), whole.at(i));
            continue;
        }
        QVERIFY2(lines.at(i).endsWith(QChar(0x2026)), qPrintable(lines.at(i)));
        QVERIFY2(lines.at(i).size() > 1 && whole.at(i).startsWith(lines.at(i).chopped(1)), qPrintable(lines.at(i)));
    }
}

QTEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
