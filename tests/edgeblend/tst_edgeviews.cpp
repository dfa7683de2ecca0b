// The edge-blend page, its multi view and its preview items, offscreen:
// what the preview shows for each mode, how it follows widths, levels and
// panel sizes, the grid from "Projectors.csv", frames per theme, the restore
// from the project, zoom, and the forms.
#include "EdgeFixture.h"

#include "edgeblend/EdgeBlendPair.h"
#include "edgeblend/EdgeMainItem.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeMultiMain.h"
#include "edgeblend/EdgeWidget.h"
#include "projectors/ProjectorStatusCode.h"
#include "widgets/CToolBox.h"
#include "widgets/ElidedLabel.h"

#include <QComboBox>
#include <QFile>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QtTest>

using namespace EdgeBlend;

class TstEdgeViews : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void newItemIsAllBlack();
    void bandsFollowWidthsAndStarts();
    void viewModes_data();
    void viewModes();
    void statesNamedBesideTheTitle();
    void levelModes();
    void panelSize();
    void biasPictureOnlyInUserMapping();
    void gridFromProjectorList();
    void gridFromTreeRows();
    void framesPerTheme();
    void restoreFromProject();
    void zoomBounds();
    void cellsHoldTheirContents_data();
    void cellsHoldTheirContents();
    void pageRelaysAndViewSwitch();
    void panelValuesReachThePreviews();
    void panelSizeReachesItsProjectorsPreview();
    void previewsKeepTheirProjectorsLook();
    void forms();

private:
    void writeProjectorList(const QByteArray &bytes);

    EdgeProject project;
    std::unique_ptr<EdgeTestHost> host;
};

void TstEdgeViews::init()
{
    project = EdgeProject();
    QVERIFY(project.create());
    host.reset(new EdgeTestHost);
}

void TstEdgeViews::writeProjectorList(const QByteArray &bytes)
{
    QFile f(projectDir + QStringLiteral("/Projectors.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void TstEdgeViews::newItemIsAllBlack()
{
    EdgeMainItem item(host.get());
    QCOMPARE(item.panelSize(), QSize(1920, 1200));
    QCOMPARE(item.levelArea()->rect(), QRectF(0, 0, 1920, 1200));
    QCOMPARE(item.levelArea()->brush().color(), QColor(0, 0, 0));
    // Above the bands, below the guides.
    const QList<QGraphicsItem *> order = item.scene()->items(Qt::AscendingOrder);
    QVERIFY(order.indexOf(item.levelArea()) > order.indexOf(item.startBandItem(Left)));
    QVERIFY(order.indexOf(item.levelArea()) < order.indexOf(item.startGuideItem(Top)));
    QVERIFY(!item.levelPolygonItem()->isVisible());
    QVERIFY(!item.pictureItem()->isVisible());
    QVERIFY(!item.blendGuideItem(Top)->isEnabled());
}

void TstEdgeViews::bandsFollowWidthsAndStarts()
{
    EdgeMainItem item(host.get());
    item.slotBlendTop(100, false);
    QCOMPARE(item.geometry().blend[Top], 0);
    item.slotStartTop(20, true);
    item.slotBlendTop(100, true);
    QCOMPARE(item.blendBandItem(Top)->rect(), QRectF(0, 20, 1920, 100));
    QCOMPARE(item.blendGuideItem(Top)->line().y1(), 120.0);
    item.slotStartRight(30, true);
    item.slotBlendRight(100, true);
    QCOMPARE(item.blendBandItem(Right)->rect(), QRectF(1790, 0, 100, 1200));
    QCOMPARE(item.blendGuideItem(Right)->line().x1(), 1790.0);
    QCOMPARE(item.startBandItem(Right)->rect(), QRectF(1890, 0, 30, 1200));
    // The level area sits inside the blend bands, moved by the levels.
    item.slotLevelTop(5);
    item.slotGainGreen(40);
    QCOMPARE(item.levelArea()->rect(), QRectF(0, 105, 1920 - 100, 1200 - 105));
    QCOMPARE(item.levelArea()->brush().color(), QColor(0, 40, 0));
}

void TstEdgeViews::viewModes_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("ebMode");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("guides");
    QTest::addColumn<bool>("bands");
    QTest::addColumn<QColor>("wholePanel"); // invalid: the level area is not the whole panel
    // Blend off: the panel as it shows unblended (the white panel under a
    // clear level area), dark when the projector shows nothing.
    QTest::newRow("blend off, disabled") << false << 0 << 1 << false << false << QColor(0, 0, 0);
    QTest::newRow("blend off, enabled") << true << 0 << 1 << false << false << QColor(Qt::transparent);
    QTest::newRow("blend on, disabled") << false << 1 << 1 << false << false << QColor(0, 0, 0);
    QTest::newRow("blend on, enabled") << true << 1 << 1 << true << true << QColor();
    QTest::newRow("user mapping") << true << 2 << 1 << false << true << QColor(60, 60, 60);
    QTest::newRow("user-mapping page") << true << 1 << 5 << false << true << QColor(60, 60, 60);
}

void TstEdgeViews::viewModes()
{
    QFETCH(bool, enabled);
    QFETCH(int, ebMode);
    QFETCH(int, page);
    QFETCH(bool, guides);
    QFETCH(bool, bands);
    QFETCH(QColor, wholePanel);
    EdgeMainItem item(host.get());
    item.slotBlendLeft(200, true);
    item.setStatus(enabled ? 2 : 0);
    item.setViewEnabled(enabled, ebMode, 0, page);
    QCOMPARE(item.blendGuideItem(Left)->isVisible(), guides);
    QCOMPARE(item.startGuideItem(Bottom)->isVisible(), guides);
    QCOMPARE(item.blendBandItem(Left)->isVisible(), bands);
    QVERIFY(!item.levelPolygonItem()->isVisible());
    if (wholePanel.isValid()) {
        QCOMPARE(item.levelArea()->rect(), QRectF(0, 0, 1920, 1200));
        QCOMPARE(item.levelArea()->brush().color(), wholePanel);
    } else {
        QCOMPARE(item.levelArea()->rect(), QRectF(200, 0, 1720, 1200));
    }
}

void TstEdgeViews::statesNamedBesideTheTitle()
{
    host->theme = 2;
    EdgeMainItem item(host.get());
    item.setProjectorIP(QStringLiteral("10.8.0.1"));
    item.setProjectorName(QStringLiteral("Left"));
    auto *title = item.findChild<QLabel *>(QStringLiteral("label_IP"));
    auto *state = item.findChild<QLabel *>(QStringLiteral("label_State"));
    QVERIFY(title && state);
    QVERIFY(!title->isHidden() && !title->parentWidget()->isHidden());
    QCOMPARE(title->text(), QStringLiteral("10.8.0.1 (Left)"));
    // Nothing read: covered, not a panel of default values.
    QCOMPARE(state->text(), QStringLiteral("Not read"));
    QVERIFY(item.unknownCover()->isVisible());
    // Its state alone (the status poll) says it shows nothing, still covered.
    item.setStatus(0);
    QCOMPARE(state->text(), QStringLiteral("Not imaging"));
    QVERIFY(item.unknownCover()->isVisible());
    // Read: imaging with the blend off shows the white panel.
    item.slotUIServable_checked(2, 0, 0, 1);
    QVERIFY(!item.unknownCover()->isVisible());
    QCOMPARE(state->text(), QStringLiteral("Edge blend off"));
    QCOMPARE(item.levelArea()->brush().color(), QColor(Qt::transparent));
    item.slotUIServable_checked(2, 1, 0, 1);
    QVERIFY(state->text().isEmpty());
    // Another projector: nothing of it read yet.
    item.setProjectorIP(QStringLiteral("10.8.0.2"));
    QCOMPARE(state->text(), QStringLiteral("Not read"));
    QVERIFY(item.unknownCover()->isVisible());
    // The base style is light: so is the preview's ground.
    QCOMPARE(item.findChild<QGraphicsView *>()->backgroundBrush().color(), QColor(QStringLiteral("#E6E6E6")));
}

void TstEdgeViews::levelModes()
{
    EdgeMainItem item(host.get());
    item.slotLevelMode_changed(1);
    QVERIFY(item.levelPolygonItem()->isVisible());
    QCOMPARE(item.levelArea()->brush().color().alpha(), 0);
    // In corner mode a side level changes only the stored value.
    item.slotLevelTop(30);
    QCOMPARE(item.geometry().level[Top], 30);
    QCOMPARE(item.levelArea()->rect(), QRectF(0, 0, 1920, 1200));
    item.slotLevelTopRight(QPointF(100, 50));
    QCOMPARE(item.levelPolygonItem()->polygon().at(1), QPointF(1820, 50));
    QCOMPARE(item.levelPolygonItem()->brush().color().alpha(), 0); // no gain: see-through
    item.slotGainRed(10);
    QCOMPARE(item.levelPolygonItem()->brush().color(), QColor(10, 0, 0));
    QCOMPARE(item.levelPolygonItem()->pen().color(), QColor(Qt::yellow));
    item.slotAlignPattern_changed(false);
    QCOMPARE(item.levelPolygonItem()->pen().style(), Qt::NoPen);
    QVERIFY(!item.blendGuideItem(Top)->isVisible());
    // Back to side mode: the polygon goes; the area stays until rebuilt.
    item.slotLevelMode_changed(0);
    QVERIFY(!item.levelPolygonItem()->isVisible());
    QCOMPARE(item.levelArea()->brush().color().alpha(), 0);
    item.slotLevelLeft(4);
    QCOMPARE(item.levelArea()->rect(), QRectF(4, 30, 1916, 1170));
}

void TstEdgeViews::panelSize()
{
    EdgeMainItem item(host.get());
    item.slotBlendTop(150, true);
    item.setPanelSize(1920, 1200);
    QCOMPARE(item.geometry().blend[Top], 150);
    item.slotStartRight(40, true);
    item.setPanelSize(3840, 2160);
    QCOMPARE(item.geometry().blend[Top], 0);
    QCOMPARE(item.scene()->sceneRect(), QRectF(0, 0, 3840, 2160));
    QCOMPARE(item.blendGuideItem(Bottom)->line().y1(), 2160.0);
    // The right start stays at the new right edge.
    QCOMPARE(item.startBandItem(Right)->rect(), QRectF(3800, 0, 40, 2160));
    QCOMPARE(item.levelArea()->rect(), QRectF(0, 0, 3840, 2160));
}

void TstEdgeViews::biasPictureOnlyInUserMapping()
{
    EdgeMainItem item(host.get());
    QPixmap picture(16, 10);
    picture.fill(Qt::red);
    item.slotEdgeBlendEnable_changed(true, 2, 1, 1, 1);
    item.showBlendBiasPicture(picture);
    QVERIFY(!item.pictureItem()->isVisible());
    QCOMPARE(item.pictureItem()->pixmap().size(), QSize(1920, 1200));
    item.slotEdgeBlendEnable_changed(true, 2, 2, 1, 1);
    item.showBlendBiasPicture(picture);
    QVERIFY(item.pictureItem()->isVisible());
    item.showBlendGainPicture(QPixmap());
    QVERIFY(!item.pictureItem()->isVisible());
}

void TstEdgeViews::gridFromProjectorList()
{
    host->group = QStringLiteral("Wall");
    writeProjectorList("Group, Select, IP, Name, Col, Row, Port, Model\n"
                       "Other,1,,,1,1\n"
                       " ,1,10.0.0.9,Elsewhere,0,0,7000,\n"
                       "Wall,1,,,3,2\n"
                       " ,1,10.0.0.1,A,0,0,7000,\n"
                       " ,1,10.0.0.2,B,2,1,7000,\n"
                       " ,1,10.0.0.3,C,1,0,7000,\n"
                       " ,1,10.0.0.4,Unplaced,-1,-1,7000,\n"
                       " ,1,10.0.0.5,Short,0,1\n");
    EdgeMultiMain view(host.get());
    view.loadLayout();
    QStringList ips;
    for (EdgeMainItem *item : view.items())
        ips << item->ip();
    QCOMPARE(ips, (QStringList{"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5"}));
    QCOMPARE(view.columnCount(), 3);
    QCOMPARE(view.rowCount(), 2);
    const auto itemAt = [&](int row, int column) { return qobject_cast<EdgeMainItem *>(view.cellWidget(row, column)); };
    QCOMPARE(itemAt(0, 0)->title(), QStringLiteral("10.0.0.1 (A)"));
    QCOMPARE(itemAt(1, 2)->ip(), QStringLiteral("10.0.0.2"));
    QCOMPARE(itemAt(0, 1)->ip(), QStringLiteral("10.0.0.3"));
    QCOMPARE(itemAt(1, 0)->ip(), QStringLiteral("10.0.0.5"));
    // The unplaced projector is listed, without a cell; two cells are empty.
    QCOMPARE(view.getItemByIP(QStringLiteral("10.0.0.4"))->gridRow(), -1);
    for (const QPoint &cell : {QPoint(1, 1), QPoint(2, 0)}) {
        auto *empty = qobject_cast<QLabel *>(view.cellWidget(cell.y(), cell.x()));
        QVERIFY(empty);
        QCOMPARE(empty->styleSheet(), QStringLiteral("border: 1px solid #4c545f;"));
        QCOMPARE(empty->size(), view.itemSize());
    }
    // A missing file leaves the last grid's cells, all empty.
    view.clearProjectors();
    QFile::remove(projectDir + QStringLiteral("/Projectors.csv"));
    view.loadLayout();
    QVERIFY(view.items().isEmpty());
    QVERIFY(qobject_cast<QLabel *>(view.cellWidget(1, 2)));
}

void TstEdgeViews::gridFromTreeRows()
{
    EdgeMultiMain view(host.get());
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < 3; ++i)
        rows << new QTreeWidgetItem(QStringList{QString(), QStringLiteral("10.1.0.%1").arg(i), QStringLiteral("P%1").arg(i)});
    view.createProjectorItems(rows);
    QCOMPARE(view.getItemByIP(QStringLiteral("10.1.0.0"))->gridColumn(), 0);
    QCOMPARE(view.getItemByIP(QStringLiteral("10.1.0.1"))->gridColumn(), 1);
    QCOMPARE(view.getItemByIP(QStringLiteral("10.1.0.2"))->gridRow(), 1);
    QCOMPARE(view.getItemByIP(QStringLiteral("10.1.0.2"))->projectorName(), QStringLiteral("P2"));
    qDeleteAll(rows);
}

void TstEdgeViews::framesPerTheme()
{
    host->theme = 2;
    EdgeMultiMain view(host.get());
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < 2; ++i)
        rows << new QTreeWidgetItem(QStringList{QString(), QStringLiteral("10.2.0.%1").arg(i), QString()});
    view.createProjectorItems(rows);
    qDeleteAll(rows);
    EdgeMainItem *a = view.items().at(0);
    EdgeMainItem *b = view.items().at(1);
    view.selectProjector(QStringLiteral("10.2.0.1"));
    QCOMPARE(view.selectedItem(), b);
    QCOMPARE(b->frameColour(), QStringLiteral("#3FB1FF"));
    QCOMPARE(a->frameColour(), QStringLiteral("#4c545f"));
    view.slotChangeTheme(0);
    QCOMPARE(b->frameColour(), QStringLiteral("#F8991D"));
    QCOMPARE(a->frameColour(), QStringLiteral("#4c545f"));
    const QString sheet = b->findChild<QFrame *>(QStringLiteral("frameBorder"))->styleSheet();
    QVERIFY2(sheet.contains(QLatin1String("border: 1px solid #F8991D")) && sheet.contains(QLatin1String("rgb(34, 34, 34)")),
             qPrintable(sheet));
    // A relay reaches the selected item only; with none selected, nothing.
    view.slotBlendTop(120, true);
    QCOMPARE(b->geometry().blend[Top], 120);
    QCOMPARE(a->geometry().blend[Top], 0);
    view.selectProjector(QStringLiteral("10.9.9.9"));
    QVERIFY(!view.selectedItem());
    QCOMPARE(b->frameColour(), QStringLiteral("#4c545f"));
    view.slotBlendTop(200, true);
    QCOMPARE(b->geometry().blend[Top], 120);
    // By address; an empty address means the selected item (none now).
    b->slotGainRed(50);
    view.slotEdgeBlendEnable_changed(QStringLiteral("10.2.0.0"), true, 2, 0, 0, 0);
    QCOMPARE(a->levelArea()->brush().color(), QColor(Qt::transparent));
    QCOMPARE(a->stateText(), QStringLiteral("Edge blend off"));
    view.slotEdgeBlendEnable_changed(QString(), true, 2, 0, 0, 0);
    QCOMPARE(b->levelArea()->brush().color(), QColor(50, 0, 0));
}

void TstEdgeViews::restoreFromProject()
{
    const QString ip = QStringLiteral("10.3.0.1");
    QVERIFY(Project::saveAdjustSettings(ip, {{"EdgeBlend", "EdgeBlend_WhiteLevelLeft", "150"},
                                             {"EdgeBlend", "EdgeBlend_BlackLevelTop", "7"},
                                             {"EdgeBlend", "EdgeBlend_BlackLevelRed", "20"},
                                             {"EdgeBlend", "EdgeBlend_BlackLevelTopRightX", "11"},
                                             {"EdgeBlend", "EdgeBlend_BlackLevelTopRightY", "12"},
                                             {"EdgeBlend", "EdgeBlend_AlignPattern", "0 [Off]"}}));
    EdgeMultiMain view(host.get());
    QTreeWidgetItem row(QStringList{QString(), ip, QString()});
    QTreeWidgetItem other(QStringList{QString(), QStringLiteral("10.3.0.2"), QString()});
    view.createProjectorItems({&row, &other});
    view.items().at(1)->slotBlendTop(300, true);
    view.updateGUI_FromProject();
    const EdgePreviewGeometry &g = view.items().at(0)->geometry();
    QCOMPARE(g.blend[Left], 150);
    QCOMPARE(g.level[Top], 7);
    QCOMPARE(g.gainRed, 20);
    QCOMPARE(g.cornerTopRight, QPointF(11, 12));
    QVERIFY(!view.items().at(0)->alignPattern());
    // Nothing stored: widths, levels and gains become 0, the switches stay.
    QCOMPARE(view.items().at(1)->geometry().blend[Top], 0);
    QVERIFY(view.items().at(1)->alignPattern());
}

void TstEdgeViews::zoomBounds()
{
    EdgeMultiMain view(host.get());
    QTreeWidgetItem row(QStringList{QString(), QStringLiteral("10.4.0.1"), QString()});
    view.createProjectorItems({&row});
    const auto wheel = [&](int angle, Qt::KeyboardModifiers mods) {
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, angle), Qt::NoButton, mods, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(&view, &e);
    };
    wheel(120, Qt::NoModifier);
    QCOMPARE(view.itemSize(), QSize(640, 420));
    for (int i = 0; i < 20; ++i)
        wheel(120, Qt::ControlModifier);
    QCOMPARE(view.itemSize(), QSize(1280, 840));
    QCOMPARE(view.items().first()->size(), QSize(1280, 840));
    for (int i = 0; i < 40; ++i)
        wheel(-120, Qt::ControlModifier);
    // The least zoom: 320 wide, and never lower than the item's title and
    // preview need.
    const QSize least = view.items().first()->minimumSizeHint();
    QCOMPARE(view.itemSize(), QSize(320, 210).expandedTo(least));
    QCOMPARE(view.items().first()->size(), view.itemSize());
    // Over the grid itself the scroll area does not scroll, the items zoom.
    QWheelEvent over(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.findChild<QScrollArea *>()->viewport(), &over);
    QCOMPARE(view.itemSize(), QSize(384, 252).expandedTo(least));
}

void TstEdgeViews::cellsHoldTheirContents_data()
{
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("fontLater");
    // A three-column wall in a wide view, in a dock of a third of a screen,
    // and in one narrower than three cells' contents; the font set before
    // the view shows, or while it shows.
    QTest::newRow("wide") << 1500 << 0 << false;
    QTest::newRow("dock, large font") << 1000 << 16 << false;
    QTest::newRow("dock, font enlarged while shown") << 1000 << 16 << true;
    QTest::newRow("narrow, larger font") << 560 << 20 << false;
}

void TstEdgeViews::cellsHoldTheirContents()
{
    QFETCH(int, viewWidth);
    QFETCH(int, pointSize);
    QFETCH(bool, fontLater);
    host->group = QStringLiteral("Wall");
    writeProjectorList("Group, Select, IP, Name, Col, Row, Port, Model\n"
                       "Wall,1,,,3,2\n"
                       " ,1,10.0.6.1,Left,0,0,7000,\n"
                       " ,1,10.0.6.2,Centre of the upper row,1,0,7000,\n"
                       " ,1,10.0.6.3,Right,2,0,7000,\n"
                       " ,1,10.0.6.4,Lower Left,0,1,7000,\n"
                       " ,1,10.0.6.5,Lower Centre,1,1,7000,\n");
    EdgeMultiMain view(host.get());
    view.loadLayout();
    // Read, imaging, its blend off: each cell names that beside its title.
    for (EdgeMainItem *item : view.items())
        view.slotEdgeBlendEnable_changed(item->ip(), false, 2, 0, 0, 0);
    QFont large = view.font();
    if (pointSize > 0)
        large.setPointSize(pointSize);
    if (!fontLater)
        view.setFont(large);
    view.resize(viewWidth, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    if (fontLater)
        view.setFont(large);

    // Every cell holds what its item needs, every text whole or shortened
    // with the whole in its tool tip.
    QStringList faults;
    const auto cellFaults = [&] {
        faults.clear();
        QList<QWidget *> cells;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                if (QWidget *cell = view.cellWidget(row, column))
                    cells << cell;
        if (cells.size() != 6)
            faults << QStringLiteral("%1 cells").arg(cells.size());
        for (QWidget *cell : qAsConst(cells)) {
            if (cell->size() != cells.first()->size())
                faults << QStringLiteral("%1 is %2x%3, another cell %4x%5")
                              .arg(cell->objectName())
                              .arg(cell->width())
                              .arg(cell->height())
                              .arg(cells.first()->width())
                              .arg(cells.first()->height());
            const QSize need = qobject_cast<EdgeMainItem *>(cell) ? cell->minimumSizeHint() : QSize();
            if (cell->width() < need.width() || cell->height() < need.height())
                faults << QStringLiteral("%1 is %2x%3, needs %4x%5")
                              .arg(cell->objectName())
                              .arg(cell->width())
                              .arg(cell->height())
                              .arg(need.width())
                              .arg(need.height());
            for (QLabel *label : cell->findChildren<QLabel *>()) {
                if (!label->isVisible() || label->text().isEmpty())
                    continue;
                const QFontMetrics fm(label->font());
                const int room = label->contentsRect().width();
                const auto *elided = qobject_cast<ElidedLabel *>(label);
                const QString shown = elided ? elided->shownText() : label->text();
                if (fm.horizontalAdvance(shown) > room)
                    faults << QStringLiteral("%1 \"%2\" cut: %3 px in %4")
                                  .arg(label->objectName(), shown)
                                  .arg(fm.horizontalAdvance(shown))
                                  .arg(room);
                if (shown != label->text() && label->toolTip() != label->text())
                    faults << QStringLiteral("%1 shows \"%2\", tool tip \"%3\"")
                                  .arg(label->objectName(), shown, label->toolTip());
                // A cell's state is never shortened: beside a long name it
                // takes a line of its own.
                if (label->objectName() == QLatin1String("label_State") && shown != label->text())
                    faults << QStringLiteral("%1's state shows \"%2\"").arg(cell->objectName(), shown);
                if (label->height() < fm.height())
                    faults << QStringLiteral("%1 is %2 px high, its text %3 px")
                                  .arg(label->objectName())
                                  .arg(label->height())
                                  .arg(fm.height());
            }
        }
        return faults.isEmpty();
    };
    QTRY_VERIFY2(cellFaults(), qPrintable(faults.join(QStringLiteral("; "))));
    // The states are there to be read: whole where the cell has the room.
    auto *state = view.items().first()->findChild<QLabel *>(QStringLiteral("label_State"));
    QCOMPARE(state->text(), QStringLiteral("Edge blend off"));
    // Three cells that do not fit side by side are scrolled to, not squeezed.
    auto *area = view.findChild<QScrollArea *>();
    const int cellWidth = view.itemSize().width();
    if (3 * cellWidth > area->viewport()->width())
        QTRY_VERIFY(area->horizontalScrollBar()->maximum() > 0);
}

void TstEdgeViews::pageRelaysAndViewSwitch()
{
    EdgeMainWidget page(host.get());
    QCOMPARE(page.singleItem()->size(), QSize(507, 340));
    QCOMPARE(page.singleItem()->objectName(), QStringLiteral("InSingleView"));
    auto *stack = page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QCOMPARE(stack->currentIndex(), 0);
    QTreeWidgetItem row(QStringList{QString(), QStringLiteral("10.5.0.1"), QString()});
    page.createProjectorItems({&row});
    // Without a selected item in the multi view only the single item follows.
    page.slotGainBlue(9);
    QCOMPARE(page.singleItem()->geometry().gainBlue, 9);
    QCOMPARE(page.multiView()->items().first()->geometry().gainBlue, 0);
    page.selectProjector(QStringLiteral("10.5.0.1"));
    page.slotLevelBottomLeft(QPointF(3, 4));
    QCOMPARE(page.multiView()->items().first()->geometry().cornerBottomLeft, QPointF(3, 4));
    QCOMPARE(page.singleItem()->geometry().cornerBottomLeft, QPointF(3, 4));
    page.slotChangeDimensions(QStringLiteral("10.5.0.1"), QSize(3840, 2160));
    QCOMPARE(page.singleItem()->panelSize(), QSize(3840, 2160));
    QCOMPARE(page.multiView()->items().first()->panelSize(), QSize(3840, 2160));
    // A click on the preview selects the item's projector.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy picked(&page, &EdgeMainWidget::sigEdgeItemSelected);
    QWidget *preview = page.multiView()->items().first()->findChild<QGraphicsView *>()->viewport();
    QTest::mouseClick(preview, Qt::LeftButton);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.first().at(0).toString(), QStringLiteral("10.5.0.1"));
    QTest::mouseClick(preview, Qt::RightButton);
    QCOMPARE(picked.size(), 1);
    page.hide();

    QSignalSpy switched(&page, &EdgeMainWidget::sigViewMode_clicked);
    page.findChild<QPushButton *>(QStringLiteral("pushButton_Multi"))->click();
    QCOMPARE(switched.size(), 0);
    page.resize(1920, 1000);
    page.findChild<QPushButton *>(QStringLiteral("pushButton_Single"))->click();
    QCOMPARE(page.viewMode(), 0);
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(page.singleItem()->size(), QSize(1727, 899));
}

// Through the connections the program makes between the panel and the page,
// every width, start, level, corner level and gain the panel sets reaches
// the single preview.
void TstEdgeViews::panelValuesReachThePreviews()
{
    EdgeWidget panel(host.get());
    EdgeMainWidget page(host.get());
    connectPanelAndPage(&panel, &page);
    emit panel.sigStartTop(10, true);
    emit panel.sigStartRight(11, true);
    emit panel.sigStartBottom(12, true);
    emit panel.sigStartLeft(13, true);
    emit panel.sigBlendTop(100, true);
    emit panel.sigBlendRight(101, true);
    emit panel.sigBlendBottom(102, true);
    emit panel.sigBlendLeft(103, true);
    emit panel.sigLevelTop(1);
    emit panel.sigLevelRight(2);
    emit panel.sigLevelBottom(3);
    emit panel.sigLevelLeft(4);
    emit panel.sigLevelTopLeft(QPointF(1, 2));
    emit panel.sigLevelTopRight(QPointF(3, 4));
    emit panel.sigLevelBottomLeft(QPointF(5, 6));
    emit panel.sigLevelBottomRight(QPointF(7, 8));
    emit panel.sigGainRed(7);
    emit panel.sigGainGreen(8);
    emit panel.sigGainBlue(9);
    const EdgePreviewGeometry &g = page.singleItem()->geometry();
    const auto sides = [](const int (&values)[4]) {
        return QVector<int>{values[Top], values[Right], values[Bottom], values[Left]};
    };
    QCOMPARE(sides(g.start), (QVector<int>{10, 11, 12, 13}));
    QCOMPARE(sides(g.blend), (QVector<int>{100, 101, 102, 103}));
    QCOMPARE(sides(g.level), (QVector<int>{1, 2, 3, 4}));
    QCOMPARE((QVector<QPointF>{g.cornerTopLeft, g.cornerTopRight, g.cornerBottomLeft, g.cornerBottomRight}),
             (QVector<QPointF>{QPointF(1, 2), QPointF(3, 4), QPointF(5, 6), QPointF(7, 8)}));
    QCOMPARE(g.gainColour(), QColor(7, 8, 9));
}

// A panel size belongs to one projector: it reaches that projector's preview
// whichever is selected (the selection may follow a moment later), and a
// preview built anew by a rebuild of the grid starts at it.
void TstEdgeViews::panelSizeReachesItsProjectorsPreview()
{
    EdgeMainWidget page(host.get());
    QTreeWidgetItem left(QStringList{QString(), QStringLiteral("10.5.0.1"), QString()});
    QTreeWidgetItem right(QStringList{QString(), QStringLiteral("10.5.0.2"), QString()});
    page.createProjectorItems({&left, &right});
    page.selectProjector(QStringLiteral("10.5.0.1"));
    page.slotChangeDimensions(QStringLiteral("10.5.0.2"), QSize(3840, 2160));
    QCOMPARE(page.multiView()->getItemByIP(QStringLiteral("10.5.0.2"))->panelSize(), QSize(3840, 2160));
    QCOMPARE(page.multiView()->getItemByIP(QStringLiteral("10.5.0.1"))->panelSize(), QSize(1920, 1200));

    page.clearProjectors();
    page.createProjectorItems({&left, &right});
    page.selectProjector(QStringLiteral("10.5.0.2"));
    EdgeMainItem *rebuilt = page.multiView()->selectedItem();
    QVERIFY(rebuilt);
    QCOMPARE(rebuilt->ip(), QStringLiteral("10.5.0.2"));
    QCOMPARE(rebuilt->panelSize(), QSize(3840, 2160));
    QCOMPARE(page.multiView()->getItemByIP(QStringLiteral("10.5.0.1"))->panelSize(), QSize(1920, 1200));
}

namespace {
// A window that knows each projector's state (as a status check reported it
// to the registry) and, from its catalogue, its panel size before it is
// selected.
class SizedHost : public EdgeTestHost
{
public:
    void setState(const QString &ip, int state) { registry.reportState(ip, QString::number(state)); }
};
} // namespace

// A preview shows its projector as the project keeps it, however and
// whenever it is built or told a panel size: a 3840 x 2160 projector not
// selected yet has its panel's shape (not the default 16:10), a rebuilt
// grid shows the stored blend widths at once, and a new panel size (a
// standby and back, a resolution read anew) does not leave a blended
// projector's preview plain. A blended projector in standby shows nothing:
// its preview is dark, not a ramp it does not project.
void TstEdgeViews::previewsKeepTheirProjectorsLook()
{
    SizedHost sized;
    const QString wide = QStringLiteral("10.6.0.1");
    const QString plain = QStringLiteral("10.6.0.2");
    const QString resting = QStringLiteral("10.6.0.3");
    QVERIFY(sized.catalogue.loadBlock(wide, QStringLiteral("QT-4K750"), shippedPlugins(), {}));
    for (const QString &ip : {wide, plain})
        sized.setState(ip, StateImaging);
    sized.setState(resting, StateStandby);
    for (const QString &ip : {wide, resting})
        QVERIFY(Project::saveAdjustSettings(
            ip, {{"EdgeBlend", "EdgeBlend_WhiteLevelLeft", "400"}, {"EdgeBlend", "EdgeBlend", "1"}}));
    EdgeMainWidget page(&sized);
    QTreeWidgetItem left(QStringList{QString(), wide, QString()});
    QTreeWidgetItem right(QStringList{QString(), plain, QString()});
    QTreeWidgetItem third(QStringList{QString(), resting, QString()});
    page.createProjectorItems({&left, &right, &third});
    page.selectProjector(plain);
    EdgeMainItem *item = page.multiView()->getItemByIP(wide);
    QCOMPARE(item->panelSize(), QSize(3840, 2160));
    QCOMPARE(item->geometry().blend[Left], 400);
    QVERIFY(item->blendBandItem(Left)->isVisible());
    EdgeMainItem *standby = page.multiView()->getItemByIP(resting);
    QCOMPARE(standby->geometry().blend[Left], 400);
    QVERIFY(!standby->blendBandItem(Left)->isVisible());
    QCOMPARE(standby->levelArea()->brush().color(), QColor(Qt::black));

    // Powered on and off again as the status polls find it: the preview
    // follows, the ramp back while it images, dark while it does not.
    for (int state : {int(StateImaging), int(StateStandby), int(StateImaging)}) {
        sized.setState(resting, state);
        page.multiView()->refreshStatus(resting, QStringLiteral("Projector Status"), QString());
        QCOMPARE(standby->blendBandItem(Left)->isVisible(), state == StateImaging);
        if (state != StateImaging)
            QCOMPARE(standby->levelArea()->brush().color(), QColor(Qt::black));
    }

    // Told another size and back: the stored width again each time.
    for (const QSize &size : {QSize(1920, 1200), QSize(3840, 2160)}) {
        page.slotChangeDimensions(wide, size);
        item = page.multiView()->getItemByIP(wide);
        QCOMPARE(item->panelSize(), size);
        QCOMPARE(item->geometry().blend[Left], 400);
    }
}

void TstEdgeViews::forms()
{
    EdgeMainItem item(host.get());
    auto *grid = item.findChild<QGridLayout *>(QStringLiteral("gridLayout_2"));
    QCOMPARE(grid->rowCount(), 9);
    for (int c = 0; c < 3; ++c)
        QVERIFY(!grid->itemAtPosition(0, c));
    QCOMPARE(grid->itemAtPosition(5, 1)->widget()->objectName(), QStringLiteral("graphicsView"));
    for (const char *name : {"sliderEB_WhiteTop", "spinboxEB_WhiteLeft", "comboboxEdgeBlend", "toolButton_EB_WhiteLeftInc"})
        QVERIFY2(item.findChild<QWidget *>(QLatin1String(name))->isHidden(), name);
    // The title row names the projector.
    QVERIFY(!item.findChild<QFrame *>(QStringLiteral("frameTitle"))->isHidden());

    // The panel: its pages in order, and the controls other parts find by name.
    EdgeWidget panel(host.get());
    CToolBox *box = panel.toolBox();
    QStringList pages;
    for (int i = 0; i < box->count(); ++i)
        pages << box->widget(i)->objectName();
    QCOMPARE(pages, (QStringList{"pageHide", "pageBlackLevel", "pageBlendStart", "pageUniformity", "pageUserMapping",
                                 "pageOthers"}));
    QCOMPARE(box->currentIndex(), 0);
    const struct {
        const char *name;
        const char *cls;
    } controls[] = {{"comboboxEdgeBlendSelect", "QComboBox"},   {"sliderEB_WhiteHori", "QSlider"},
                    {"spinboxEB_WhiteVert", "QSpinBox"},        {"sliderEB_BlackBottomRightY", "QSlider"},
                    {"toolButton_EB_GainAllInc", "QToolButton"}, {"pushbuttonEdgeBlendResetForK1", "QPushButton"},
                    {"checkBox_DBFMode", "QCheckBox"},          {"toolButton_DBFBiasSaveFileAs", "QToolButton"},
                    {"comboboxColorTemp_2", "QComboBox"},       {"pushButton_GroupRead", "QPushButton"}};
    for (const auto &c : controls) {
        QWidget *w = panel.findChild<QWidget *>(QLatin1String(c.name));
        QVERIFY2(w, c.name);
        QCOMPARE(QLatin1String(w->metaObject()->className()), QLatin1String(c.cls));
    }
    QCOMPARE(panel.findChild<QComboBox *>(QStringLiteral("comboboxEdgeBlendSelect"))->itemText(8),
             QStringLiteral("Bottom-Right"));
    QCOMPARE(panel.findChild<QWidget *>(QStringLiteral("checkBox_AlignPattern"))->accessibleName(),
             QStringLiteral("checkbox_switch"));
    // Every picture the button skins name exists, in each theme.
    const QRegularExpression url(QStringLiteral("url\\((:/images/[^)]+)\\)"));
    for (int theme : {0, 1, 2}) {
        panel.slotChangeTheme(theme);
        for (QToolButton *b : panel.findChildren<QToolButton *>()) {
            auto it = url.globalMatch(b->styleSheet());
            while (it.hasNext()) {
                const QString picture = it.next().captured(1);
                QVERIFY2(QFile::exists(picture), qPrintable(b->objectName() + QLatin1Char(' ') + picture));
            }
        }
    }
    // The transfer buttons show the way the file goes, as their tool tips
    // say: "Upload" an arrow up out of the tray, "Download" an arrow down
    // into it. Told by the widest row above the tray: the arrow's head.
    const auto headHigh = [](const QString &picture) {
        const QImage image = QImage(picture).convertToFormat(QImage::Format_ARGB32);
        int widest = 0;
        int widestRow = -1;
        for (int y = 0; y < image.height() / 2; ++y) {
            int opaque = 0;
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128;
            if (opaque > widest) {
                widest = opaque;
                widestRow = y;
            }
        }
        return widestRow >= 0 && widestRow < image.height() / 3;
    };
    for (int theme : {0, 1, 2}) {
        panel.slotChangeTheme(theme);
        for (const char *name : {"toolButton_DBFGainUploadToProjector", "toolButton_DBFGainDownloadFromProjector"}) {
            QToolButton *b = panel.findChild<QToolButton *>(QLatin1String(name));
            const QString picture = url.match(b->styleSheet()).captured(1);
            const bool upload = b->toolTip().contains(QLatin1String("Upload"));
            QVERIFY2(upload || b->toolTip().contains(QLatin1String("Download")), qPrintable(b->toolTip()));
            QVERIFY2(headHigh(picture) == upload, qPrintable(QStringLiteral("theme %1: %2 shows %3")
                                                                 .arg(theme)
                                                                 .arg(b->toolTip(), picture)));
        }
    }
    QVERIFY(!panel.findChild<QToolButton *>(QStringLiteral("toolButton_TopLock"))->icon().isNull());
    // The gain frames of the user-mapping page are shown, the bias ones hidden.
    QVERIFY(!panel.findChild<QWidget *>(QStringLiteral("frame_DBFBlendGain_2"))->isHidden());
    QVERIFY(panel.findChild<QWidget *>(QStringLiteral("frame_DBFBlendBias"))->isHidden());
}

QTEST_MAIN(TstEdgeViews)
#include "tst_edgeviews.moc"
