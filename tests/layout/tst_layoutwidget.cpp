// The layout view: tiles placed from a projector list file, the "Found"
// group, state colours in the three themes, selection and clicks.
#include "layout/LayoutPreviewIconWidget.h"
#include "layout/LayoutWidget.h"
#include "widgets/ThemeColors.h"
#include "../support/LookChecks.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>

// Drives LayoutWidget and LayoutPreviewIconWidget through their public calls and checks the
// resulting grid cells, texts, style sheets and signals. Before each test, init() rewrites the
// list file and empties the state map. Tests that read the file set the file and the group
// provider first and then call loadLayout(), while the "Found" tests hand tree items straight to
// buildTiles(), which may finish over several event loop passes. Tiles are looked up by object
// name: the IP for a projector, the class name for a free cell. Placement is the cell in which a
// data row expects an IP.
struct Placement
{
    QString ip;
    int row;
    int col;
};
// QFETCH and addColumn carry values through QVariant, and QList<Placement> is usable there only
// when its element type is declared. The macro has to stand at global scope, outside the anonymous
// namespace.
Q_DECLARE_METATYPE(Placement)

namespace {

// Col comes before Row. Hall is 3 columns by 2 rows with tiles at column 0, row 0 and column 2,
// row 1, which leaves 6 - 2 = 4 free cells; Far in column 4 lies outside that size and fills none
// of them. Bad has an unreadable size and CRLF line ends. The counts in placement_data() follow
// from these lines, so change both together.
const QByteArray kFixture =
    "Group, Select, IP, Name, Col, Row, Port, Model\n"
    "Hall,1,,,3,2\n"
    " ,1,10.0.0.1,Left,0,0,7000,\n"
    " ,1,10.0.0.2,Right,2,1,7000,\n"
    " ,1,10.0.0.3,Spare,,,7000,\n"
    " ,1,10.0.0.4,Far,4,0,7000,\n"
    " ,1,10.0.0.5,Odd,x,0,7000,\n"
    " ,1,10.0.0.6,Below,-1,0,7000,\n"
    "\n"
    "Lobby,1,,,\n"
    " ,1,10.0.1.1,Solo,,,7000,\n"
    "Bad,1,,,x,y\r\n"
    " ,1,10.0.2.1,A,1,0,7000,\r\n"
    "Empty,1,,,1,1\n";

// Takes the value after the first "property:" in the sheet, up to the next ";" or "}". For
// "background" in "{ background: rgb(20, 160, 40); }" that is "rgb(20, 160, 40)", which the second
// pattern turns into QColor(20, 160, 40). Other forms, such as "#000000", go to QColor's own
// parser. A missing property gives an invalid colour.
QColor styleColor(const QString &styleSheet, const QString &property)
{
    const QRegularExpression re(QStringLiteral("%1:\\s*([^;}]+)").arg(property));
    const QRegularExpressionMatch m = re.match(styleSheet);
    if (!m.hasMatch())
        return QColor();
    const QString value = m.captured(1).trimmed();
    // Style sheets also write "rgb(r, g, b)", which QColor does not parse.
    const QRegularExpression rgb(QStringLiteral("rgb\\((\\d+),\\s*(\\d+),\\s*(\\d+)\\)"));
    const QRegularExpressionMatch c = rgb.match(value);
    if (c.hasMatch())
        return QColor(c.captured(1).toInt(), c.captured(2).toInt(), c.captured(3).toInt());
    return QColor(value);
}

// Relative luminance as WCAG defines it: each 0..255 channel is scaled to 0..1, made linear, then
// weighted. Black gives 0 and white gives 1, because the three weights add up to 1.
double luminance(const QColor &c)
{
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The lighter colour goes on top whatever the argument order, so the result is at least 1. Black
// against white gives (1 + 0.05) / (0 + 0.05) = 21.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

class TestLayoutWidget : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again for each data row, so no row sees a
    // file or a state left by another.
    void init();

    void placement_data();
    void placement();
    void missingFileShowsOneFreeCell();
    void rebuildStartsAfresh();
    void foundGroup_data();
    void foundGroup();
    void foundGroupOfAWall();
    void shownViewShowsEachTileAsBuilt();

    void stateColours_data();
    void stateColours();
    void readableInEveryTheme_data();
    void readableInEveryTheme();
    void refreshStatusRecoloursOnlyThatTile();
    void resetAndThemeChange();
    void selectionAndClicks();
    void editButton();

private:
    void writeFixture(const QByteArray &bytes);
    // The items become children of found, which deletes them; the returned list only points to
    // them. found must therefore outlive every use of the list.
    static QList<QTreeWidgetItem *> foundItems(QTreeWidgetItem *found, int count);
    // A failed check in here ends this helper only, not the calling test, though the test still
    // counts as failed.
    void compareFoundTiles(LayoutWidget &view, int count);
    QGridLayout *grid(LayoutWidget &view) { return view.findChild<QGridLayout *>(QStringLiteral("gridLayout_Prev")); }

    // One directory serves the whole run and is removed with the test object; the file inside it
    // is overwritten for each test.
    QTemporaryDir mDir;
    QString mFile;
    // State code by IP, read live by the status provider in refreshStatusRecoloursOnlyThatTile().
    // Changing the map alone does not touch a tile.
    QMap<QString, int> mStates;
};

void TestLayoutWidget::init()
{
    QVERIFY(mDir.isValid());
    mFile = mDir.filePath(QStringLiteral("Projectors.csv"));
    writeFixture(kFixture);
    mStates.clear();
}

void TestLayoutWidget::writeFixture(const QByteArray &bytes)
{
    // Truncating drops the previous content, and the destructor closes the file, so the bytes are
    // on disk before a view reads them.
    QFile f(mFile);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void TestLayoutWidget::placement_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QList<Placement>>("tiles");
    QTest::addColumn<int>("placeholders");
    QTest::addColumn<QString>("sizeText");

    // The label gives columns after V and rows after H, so Hall's "3,2" reads "V:3     H:2". The
    // size stays 3 although Far sits in column 4.
    QTest::newRow("placed, unplaced, outside the size")
        << "Hall"
        << QList<Placement>{{"10.0.0.1", 0, 0}, {"10.0.0.2", 1, 2}, {"10.0.0.4", 0, 4}} << 4
        << "V:3     H:2";
    QTest::newRow("five fields: 1 x 1") << "Lobby" << QList<Placement>{} << 1 << "V:1     H:1";
    // With no readable size, the one tile at column 1, row 0 sets the extent: 2 columns by 1 row,
    // which leaves column 0 as the single free cell.
    QTest::newRow("unreadable size: extent of the tiles")
        << "Bad" << QList<Placement>{{"10.0.2.1", 0, 1}} << 1 << "V:2     H:1";
    QTest::newRow("no projectors") << "Empty" << QList<Placement>{} << 1 << "V:1     H:1";
    QTest::newRow("group not in the file") << "Nowhere" << QList<Placement>{} << 1 << "V:1     H:1";
    // Group names are matched with case, so "hall" ends like a group that is not in the file: one
    // free cell and a 1 x 1 size.
    QTest::newRow("case differs") << "hall" << QList<Placement>{} << 1 << "V:1     H:1";
}

void TestLayoutWidget::placement()
{
    QFETCH(QString, group);
    QFETCH(QList<Placement>, tiles);
    QFETCH(int, placeholders);
    QFETCH(QString, sizeText);

    LayoutWidget view;
    view.setProjectorFile(mFile);
    view.setCurrentGroupProvider([group]() { return group; });
    // Only one IP gets a size. The invalid QSize() for the others lets the Hall checks below see
    // the fallback text "1920 x 1200".
    view.setResolutionProvider([](const QString &ip) {
        return ip == QLatin1String("10.0.0.1") ? QSize(3840, 2160) : QSize();
    });
    // The spy has to be connected before loadLayout(), since the signal is expected during that
    // call.
    QSignalSpy groupSpy(&view, &LayoutWidget::sigChangeIPGroup);
    view.loadLayout();

    QCOMPARE(groupSpy.count(), 1);
    QCOMPARE(groupSpy.at(0).at(0).toString(), group);
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("label_HV"))->text(), sizeText);

    int free = 0;
    int shown = 0;
    for (LayoutPreviewIconWidget *tile : view.tiles()) {
        // A free cell keeps the class name as its object name and has no IP, whereas a projector's
        // tile is named after its IP. The findChild() calls below rely on that.
        if (tile->objectName() == QLatin1String("LayoutPreviewIconWidget")) {
            ++free;
            QVERIFY(tile->ip().isEmpty());
            continue;
        }
        ++shown;
    }
    QCOMPARE(free, placeholders);
    // Comparing the count as well as each expected tile catches extra tiles, which the lookup by
    // IP alone would not notice.
    QCOMPARE(shown, tiles.size());

    for (const Placement &p : tiles) {
        auto *tile = view.findChild<LayoutPreviewIconWidget *>(p.ip);
        QVERIFY2(tile, qPrintable(p.ip));
        // getItemPosition() leaves these untouched for an index of -1, so a tile that exists but
        // is not in the grid fails on row -1 instead of passing as cell 0, 0.
        int row = -1, col = -1, rs = 0, cs = 0;
        grid(view)->getItemPosition(grid(view)->indexOf(tile), &row, &col, &rs, &cs);
        QCOMPARE(row, p.row);
        QCOMPARE(col, p.col);
    }
    if (group == QLatin1String("Hall")) {
        auto *left = view.findChild<LayoutPreviewIconWidget *>(QStringLiteral("10.0.0.1"));
        QCOMPARE(left->text(), QStringLiteral("10.0.0.1\nLeft\n3840 x 2160"));
        QCOMPARE(left->toolTip(), left->text());
        auto *right = view.findChild<LayoutPreviewIconWidget *>(QStringLiteral("10.0.0.2"));
        QCOMPARE(right->resolution(), QStringLiteral("1920 x 1200"));
        // Unplaced, unreadable and negative cells give no tile.
        QVERIFY(!view.findChild<LayoutPreviewIconWidget *>(QStringLiteral("10.0.0.3")));
        QVERIFY(!view.findChild<LayoutPreviewIconWidget *>(QStringLiteral("10.0.0.5")));
        QVERIFY(!view.findChild<LayoutPreviewIconWidget *>(QStringLiteral("10.0.0.6")));
    }
}

void TestLayoutWidget::missingFileShowsOneFreeCell()
{
    LayoutWidget view;
    // Nothing in these tests writes none.csv, so the group name is valid but there is no list to
    // find it in. The result is the same as for an unknown group.
    view.setProjectorFile(mDir.filePath(QStringLiteral("none.csv")));
    view.setCurrentGroupProvider([]() { return QStringLiteral("Hall"); });
    view.loadLayout();
    QCOMPARE(view.tiles().size(), 1);
    QCOMPARE(view.tiles().first()->objectName(), QStringLiteral("LayoutPreviewIconWidget"));
}

void TestLayoutWidget::rebuildStartsAfresh()
{
    QString group = QStringLiteral("Hall");
    LayoutWidget view;
    view.setProjectorFile(mFile);
    // Captured by reference, so assigning group below changes what the view is told at its next
    // load.
    view.setCurrentGroupProvider([&group]() { return group; });
    view.loadLayout();
    // Far in column 4 makes five grid columns although Hall's size is 3. That gives the following
    // load something to shrink from.
    QCOMPARE(view.gridColumnCount(), 5);

    // The next group's grid is not widened by the previous one.
    group = QStringLiteral("Lobby");
    view.slotOpenProject_clicked();
    QCOMPARE(view.tiles().size(), 1);
    QCOMPARE(view.gridColumnCount(), 1);
    QCOMPARE(view.gridRowCount(), 1);

    view.clearTiles();
    QVERIFY(view.tiles().isEmpty());
}

void TestLayoutWidget::foundGroup_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("sizeText");
    // Found tiles fill two columns, so V is the smaller of count and 2, and H is count / 2 rounded
    // up: 5 tiles give V:2 and H:3.
    QTest::newRow("one") << 1 << "V:1     H:1";
    QTest::newRow("two") << 2 << "V:2     H:1";
    QTest::newRow("three") << 3 << "V:2     H:2";
    QTest::newRow("five") << 5 << "V:2     H:3";
}

void TestLayoutWidget::foundGroup()
{
    QFETCH(int, count);
    QFETCH(QString, sizeText);

    // Declared before the view and so destroyed after it: the items stay alive as long as the view
    // does.
    QTreeWidgetItem found;
    const QList<QTreeWidgetItem *> items = foundItems(&found, count);
    LayoutWidget view;
    QSignalSpy groupSpy(&view, &LayoutWidget::sigChangeIPGroup);
    view.buildTiles(items);

    // The size shows at once; the tiles may come over several passes of
    // the event loop (a busy machine ends a slice after one tile).
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("label_HV"))->text(), sizeText);
    QTRY_COMPARE(view.tiles().size(), count); // no placeholders
    // Building from items does not announce a group, unlike loadLayout(), which emits the signal
    // once.
    QCOMPARE(groupSpy.count(), 0);
    compareFoundTiles(view, count);
}

QList<QTreeWidgetItem *> TestLayoutWidget::foundItems(QTreeWidgetItem *found, int count)
{
    QList<QTreeWidgetItem *> items;
    for (int i = 0; i < count; ++i) {
        auto *item = new QTreeWidgetItem(found);
        item->setText(1, QStringLiteral("127.0.0.%1").arg(i + 2));
        item->setText(2, QStringLiteral("P%1").arg(i));
        items << item;
    }
    return items;
}

// Two tiles a row, in the items' order.
void TestLayoutWidget::compareFoundTiles(LayoutWidget &view, int count)
{
    for (int i = 0; i < count; ++i) {
        auto *tile = view.findChild<LayoutPreviewIconWidget *>(QStringLiteral("127.0.0.%1").arg(i + 2));
        QVERIFY(tile);
        QCOMPARE(tile->name(), QStringLiteral("P%1").arg(i));
        int row = -1, col = -1, rs = 0, cs = 0;
        grid(view)->getItemPosition(grid(view)->indexOf(tile), &row, &col, &rs, &cs);
        QCOMPARE(row, i / 2);
        QCOMPARE(col, i % 2);
    }
}

void TestLayoutWidget::foundGroupOfAWall()
{
    // 99 found projectors: the view answers while the tiles arrive, every
    // tile lands in its place, and a clear stops the tiles still to come.
    QTreeWidgetItem found;
    const QList<QTreeWidgetItem *> items = foundItems(&found, 99);
    LayoutWidget view;
    view.buildTiles(items);
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("label_HV"))->text(), QStringLiteral("V:2     H:50"));
    // No event loop pass has run since buildTiles(), so a full count here would mean that the call
    // built the whole wall at once and blocked the view.
    QVERIFY(view.tiles().size() < 99);
    QTRY_COMPARE(view.tiles().size(), 99);
    compareFoundTiles(view, 99);

    view.clearTiles();
    view.buildTiles(items);
    // Taken before any event is processed, so this is what the call itself built. The last check
    // needs it between 0 and 99: only then was the build really cut off halfway and the clear had
    // something to stop.
    const int first = view.tiles().size();
    view.clearTiles();
    // The short build reuses the first three items. Tiles still arriving from the cleared build
    // would push the count above 3.
    view.buildTiles(items.mid(0, 3));
    QTRY_COMPARE(view.tiles().size(), 3);
    // A pass posted now runs after every slice the cleared build had
    // posted: none of them added a tile.
    bool passed = false;
    QTimer::singleShot(0, &view, [&passed] { passed = true; });
    QTRY_VERIFY(passed);
    QCOMPARE(view.tiles().size(), 3);
    QVERIFY(first > 0 && first < 99);
}

void TestLayoutWidget::shownViewShowsEachTileAsBuilt()
{
    // In a shown view every tile is shown within the pass that built it,
    // not by a later one; the finished wall is the same as a hidden view's.
    QTreeWidgetItem found;
    const QList<QTreeWidgetItem *> items = foundItems(&found, 99);
    LayoutWidget view;
    view.resize(400, 600);
    view.show();
    // isVisible() is false for a child while its window is hidden, so the view must be on screen
    // before the first tile is judged.
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // True for an empty list as well, which is why the test first makes sure that buildTiles() has
    // left some tiles.
    auto allShown = [&view] {
        for (LayoutPreviewIconWidget *tile : view.tiles())
            if (!tile->isVisible())
                return false;
        return true;
    };
    bool shownAsBuilt = true;
    int passes = 0;
    view.buildTiles(items);
    QVERIFY(!view.tiles().isEmpty());
    QVERIFY(allShown());
    // The loop is stepped by hand, because QTRY_COMPARE would look only at the end result and miss
    // a tile that was hidden between two passes. The limit on passes turns a build that never
    // finishes into a failed count instead of a hang.
    while (view.tiles().size() < 99 && passes < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Once false it stays false, so one late tile in one pass is enough to fail the test.
        shownAsBuilt = shownAsBuilt && allShown();
        ++passes;
    }
    QCOMPARE(view.tiles().size(), 99);
    QVERIFY(shownAsBuilt);
    compareFoundTiles(view, 99);
}

void TestLayoutWidget::stateColours_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("label");

    // Code 2 is green, 4 red, and 0, 1 and 3 share one amber. The other codes here, 5, 6 and -1,
    // are grey, and only the grey depends on the theme: 204 in theme 0, 200 in themes 1 and 2.
    QTest::newRow("imaging dark") << 2 << 0 << "rgb(20, 160, 40)" << "#000000";
    QTest::newRow("imaging light") << 2 << 1 << "rgb(20, 160, 40)" << "#000000";
    QTest::newRow("imaging base") << 2 << 2 << "rgb(20, 160, 40)" << "#000000";
    QTest::newRow("error dark") << 4 << 0 << "rgb(255, 40, 0)" << "#000000";
    QTest::newRow("error base") << 4 << 2 << "rgb(255, 40, 0)" << "#000000";
    QTest::newRow("standby") << 0 << 0 << "rgb(255, 170, 0)" << "rgb(34, 34, 34)";
    QTest::newRow("warm up light") << 1 << 1 << "rgb(255, 170, 0)" << "rgb(34, 34, 34)";
    QTest::newRow("cooling base") << 3 << 2 << "rgb(255, 170, 0)" << "rgb(34, 34, 34)";
    QTest::newRow("offline base") << 6 << 2 << "rgb(200, 200, 200)" << "rgb(34, 34, 34)";
    QTest::newRow("offline dark") << 6 << 0 << "rgb(204, 204, 204)" << "rgb(34, 34, 34)";
    QTest::newRow("offline light") << 6 << 1 << "rgb(200, 200, 200)" << "rgb(34, 34, 34)";
    QTest::newRow("code 5") << 5 << 0 << "rgb(204, 204, 204)" << "rgb(34, 34, 34)";
    QTest::newRow("negative code") << -1 << 1 << "rgb(200, 200, 200)" << "rgb(34, 34, 34)";
    // A theme number outside 0..2 must still give the state its colour.
    QTest::newRow("theme above 2") << 2 << 7 << "rgb(20, 160, 40)" << "#000000";
}

void TestLayoutWidget::stateColours()
{
    QFETCH(int, code);
    QFETCH(int, theme);
    QFETCH(QString, frame);
    QFETCH(QString, label);

    LayoutPreviewIconWidget tile;
    tile.slotChangeTheme(theme);
    tile.setStatus(code);
    // The whole sheet is compared, spaces included, so any change to the format in the widget has
    // to be repeated here. One arg() call fills both %1 places.
    QCOMPARE(tile.findChild<QFrame *>(QStringLiteral("frame_Border"))->styleSheet(),
             QStringLiteral("QFrame#frame_Border {    background: %1;    border: 0px solid %1;}").arg(frame));
    QCOMPARE(tile.findChild<QLabel *>(QStringLiteral("label_IP"))->styleSheet(),
             QStringLiteral("QLabel#label_IP { color: %1; font: 13px; }").arg(label));
    // The tile's text stands out from its state colour (WCAG AA).
    const double ratio = LookChecks::contrast(LookChecks::cssColour(label), LookChecks::cssColour(frame));
    // The two-argument arg() fills %1 and %2 in one go and leaves %3 for the ratio, so the message
    // ends like "7.1:1".
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(label, frame).arg(ratio)));
}

void TestLayoutWidget::readableInEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("dark") << 0;
    QTest::newRow("light") << 1;
    QTest::newRow("base") << 2;
}

// The tile text must stand out from what it is drawn on: the state colour,
// or the view's background once the tile shows the neutral look.
void TestLayoutWidget::readableInEveryTheme()
{
    QFETCH(int, theme);
    // This sets the colours that ThemeColors::background() returns, while slotChangeTheme() sets
    // the tile's own theme. The neutral check below compares one with the other, so both need the
    // same number.
    ThemeColors::apply(theme);

    LayoutPreviewIconWidget tile;
    tile.slotChangeTheme(theme);
    auto *frame = tile.findChild<QFrame *>(QStringLiteral("frame_Border"));
    auto *label = tile.findChild<QLabel *>(QStringLiteral("label_IP"));
    for (int code : {0, 1, 2, 3, 4, 6}) {
        tile.setStatus(code);
        // An invalid QColor reports 0 for red, green and blue and would be measured as black.
        // Without these two checks a missing colour could pass the contrast test unnoticed.
        QVERIFY(styleColor(frame->styleSheet(), QStringLiteral("background")).isValid());
        QVERIFY(styleColor(label->styleSheet(), QStringLiteral("color")).isValid());
        const double ratio = contrast(styleColor(frame->styleSheet(), QStringLiteral("background")),
                                      styleColor(label->styleSheet(), QStringLiteral("color")));
        // The limit for state colours is 3.0 here, lower than the 4.5 for the neutral look below,
        // where the text lies on the view's background.
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("state %1: %2").arg(code).arg(ratio)));
    }
    tile.resetStyle();
    const double neutral = contrast(ThemeColors::background(), styleColor(label->styleSheet(), QStringLiteral("color")));
    QVERIFY2(neutral >= 4.5, qPrintable(QString::number(neutral)));
    // The theme colours live outside the tile, so they are put back to theme 0 for the tests that
    // follow.
    ThemeColors::apply(0);
}

void TestLayoutWidget::refreshStatusRecoloursOnlyThatTile()
{
    LayoutWidget view;
    view.setProjectorFile(mFile);
    view.setCurrentGroupProvider([]() { return QStringLiteral("Hall"); });
    // An IP that is not in the map counts as 6, so both tiles start with that status after
    // loadLayout().
    view.setStatusProvider([this](const QString &ip) { return mStates.value(ip, 6); });
    view.loadLayout();
    auto *left = view.findChild<LayoutPreviewIconWidget *>(QStringLiteral("10.0.0.1"));
    auto *right = view.findChild<LayoutPreviewIconWidget *>(QStringLiteral("10.0.0.2"));
    QCOMPARE(left->status(), 6);

    mStates.insert(QStringLiteral("10.0.0.1"), 2);
    // The second projector's state changes too but is not announced. Its tile must stay at 6
    // below, which shows that a refresh touches only the IP it names.
    mStates.insert(QStringLiteral("10.0.0.2"), 4);
    // The provider would already answer 2, yet the tile keeps 6: a property other than "Projector
    // Status" does not trigger an update.
    view.refreshStatus(QStringLiteral("10.0.0.1"), QStringLiteral("Error Desc"), QStringLiteral("0000"));
    QCOMPARE(left->status(), 6);
    view.refreshStatus(QStringLiteral("10.0.0.1"), QStringLiteral("Projector Status"), QStringLiteral("2 [Imaging]"));
    QCOMPARE(left->status(), 2);
    QCOMPARE(right->status(), 6);
    // No tile has this IP; the call only has to return without harm.
    view.refreshStatus(QStringLiteral("10.9.9.9"), QStringLiteral("Projector Status"), QStringLiteral("2"));
}

void TestLayoutWidget::resetAndThemeChange()
{
    LayoutWidget view;
    view.setProjectorFile(mFile);
    view.setCurrentGroupProvider([]() { return QStringLiteral("Hall"); });
    view.setStatusProvider([](const QString &) { return 2; });
    view.loadLayout();
    auto *left = view.findChild<LayoutPreviewIconWidget *>(QStringLiteral("10.0.0.1"));
    auto *border = left->findChild<QFrame *>(QStringLiteral("frame_Border"));
    view.selectTile(QStringLiteral("10.0.0.1"));

    // The reset changes the look only. Status and selection survive it, so the theme change below
    // can bring the state colour and the selection frame back without a new status or selectTile()
    // call.
    view.resetTileStyles();
    QCOMPARE(border->styleSheet(), QStringLiteral("QFrame#frame_Border { border: 1px solid #828282; }"));
    QVERIFY(left->isSelected()); // kept, only not shown
    QCOMPARE(left->status(), 2);

    view.slotChangeTheme(1);
    QCOMPARE(left->theme(), 1);
    QVERIFY(border->styleSheet().contains(QLatin1String("rgb(20, 160, 40)")));
    QCOMPARE(left->findChild<QFrame *>(QStringLiteral("frame_SelectedBorder"))->styleSheet(),
             QStringLiteral("#frame_SelectedBorder { border: 1px solid rgb(34, 34, 34); }"));
    // Placeholders follow nothing but the neutral look.
    for (LayoutPreviewIconWidget *tile : view.tiles())
        if (tile->ip().isEmpty())
            QCOMPARE(tile->theme(), 0);
}

void TestLayoutWidget::selectionAndClicks()
{
    LayoutWidget view;
    view.setProjectorFile(mFile);
    view.setCurrentGroupProvider([]() { return QStringLiteral("Hall"); });
    view.loadLayout();
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    view.selectTile(QStringLiteral("10.0.0.2"));
    // Checks every tile and not just the chosen one, so a second selected tile or a selected free
    // cell fails too.
    for (LayoutPreviewIconWidget *tile : view.tiles())
        QCOMPARE(tile->isSelected(), tile->objectName() == QLatin1String("10.0.0.2"));
    // Selecting an IP without a tile clears the previous selection instead of keeping it.
    view.selectTile(QStringLiteral("10.9.9.9"));
    for (LayoutPreviewIconWidget *tile : view.tiles())
        QVERIFY(!tile->isSelected());

    QSignalSpy clicks(&view, &LayoutWidget::sigLayPrevIconClicked);
    auto *left = view.findChild<LayoutPreviewIconWidget *>(QStringLiteral("10.0.0.1"));
    QTest::mousePress(left, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The button goes up 290 pixels to the right of and 190 below the press. It still counts as
    // one click, and the signal carries the tile's IP.
    QTest::mouseRelease(left, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toString(), QStringLiteral("10.0.0.1"));
    // A release without a press on the tile is no click.
    QTest::mouseRelease(left, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);

    // A placeholder is connected to nothing.
    for (LayoutPreviewIconWidget *tile : view.tiles()) {
        if (tile->ip().isEmpty()) {
            // One free cell is enough, and Hall has four. The click count must stay at 1.
            QTest::mouseClick(tile, Qt::LeftButton);
            break;
        }
    }
    QCOMPARE(clicks.count(), 1);

    // A click that rebuilds the view (the main window selects the projector
    // and may reload the group) must not pull the tile from under itself.
    connect(&view, &LayoutWidget::sigLayPrevIconClicked, &view, &LayoutWidget::slotOpenProject_clicked);
    left = view.findChild<LayoutPreviewIconWidget *>(QStringLiteral("10.0.0.1"));
    QTest::mouseClick(left, Qt::LeftButton);
    QCOMPARE(clicks.count(), 2);
    // Looked up again on purpose: the click has rebuilt the tiles, so left may no longer point to
    // a living widget.
    QVERIFY(view.findChild<LayoutPreviewIconWidget *>(QStringLiteral("10.0.0.1")));
}

void TestLayoutWidget::editButton()
{
    LayoutWidget view;
    auto *edit = view.findChild<QToolButton *>(QStringLiteral("toolButton_Edit"));
    QSignalSpy spy(&view, &LayoutWidget::sigLayoutEditClicked);
    edit->click();
    QCOMPARE(spy.count(), 1);
    // Icon and size are checked on the disabled button as well, so switching editing off must
    // neither drop the picture nor resize it.
    view.setEditEnabled(false);
    QVERIFY(!edit->isEnabled());
    QCOMPARE(edit->iconSize(), QSize(22, 22));
    QVERIFY(!edit->icon().isNull());
    // The base style takes a picture of the same size: the row keeps its
    // height whatever the theme.
    view.slotChangeTheme(2);
    QCOMPARE(edit->iconSize(), QSize(22, 22));
    QVERIFY(!edit->icon().isNull());
    view.setGroupName(QStringLiteral("Hall"));
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("label_GroupName"))->text(), QStringLiteral("Hall"));
}

// Supplies main() with an application object and runs the private slots in the order of their
// declaration. The moc include after it is needed because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(TestLayoutWidget)
#include "tst_layoutwidget.moc"
