// The geometry views on screen without projectors: the grid a layout or the
// discovered projectors give, which widget a cell shows, selection frames,
// keyboard and wheel, the warp parameters for the masking views, and the
// single view's hidden group grid.
#include "WarpViewFixture.h"
#include "../support/WarpHostStandIns.h"

#include "geometry/BasicWarpWidget.h"
#include "geometry/GeometryHost.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/WarpViewRules.h"
#include "warpeditor/DMeshWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QToolTip>

namespace {
const QByteArray kTwoGroups = "Group, Select, IP, Name, Col, Row, Port, Model\n"
                              "Hall,1,,,3,1\n"
                              " ,1,10.0.0.1,Hall A,0,0,7000,\n"
                              "Stage,1,,,2,2\n"
                              " ,1,10.0.0.7,Top right,1,0,7000,\n"
                              " ,1,10.0.0.8,no cell,x,1,7000,\n"
                              "Empty,1,,,2,1\n";

void writeList(const QByteArray &bytes)
{
    QFile f(projectDir + QStringLiteral("/Projectors.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// What each grid cell holds, "row,column:what" with what "editor IP",
// "preview IP" (the widget shown) or "empty".
QStringList cells(QWidget *view)
{
    auto *grid = view->findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            QStringList here;
            for (int i = 0; i < grid->count(); ++i) {
                int row, column, rs, cs;
                grid->getItemPosition(i, &row, &column, &rs, &cs);
                if (row != r || column != c)
                    continue;
                QWidget *w = grid->itemAt(i)->widget();
                if (auto *e = qobject_cast<CustomWarpItem *>(w)) {
                    if (!e->isHidden())
                        here << QStringLiteral("editor ") + e->data().mProjIP;
                } else if (auto *p = qobject_cast<DMeshWidget *>(w)) {
                    if (!p->isHidden())
                        here << QStringLiteral("preview ") + p->mIp;
                } else if (qobject_cast<QLabel *>(w)) {
                    here << QStringLiteral("empty");
                }
            }
            if (!here.isEmpty())
                out << QStringLiteral("%1,%2:%3").arg(r).arg(c).arg(here.join(QLatin1Char('+')));
        }
    }
    return out;
}
// The geometry panel's context: the views' catalogue host's, with a sender
// that records the projectors the panel is pointed at, in order (it asks
// each one's port).
struct PointingHost : RecordingSender
{
    explicit PointingHost(CataloguePanelHost *catalogueHost) : cat(catalogueHost), context(catalogueHost->context())
    {
        context.sender = this;
    }
    int getTcpPortByIP(const QString &ip) const override
    {
        if (ips.isEmpty() || ips.last() != ip)
            ips << ip;
        return cat->tcpPortByIP(ip);
    }

    CataloguePanelHost *cat;
    PanelContext context;
    mutable QStringList ips;
};
} // namespace

class TestGeometryViews : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gridOfTheSelectedGroup();
    void layoutTipAndCountsKept();
    void discoveredProjectorsTwoPerRow();
    void cellShowsEditorOrPreview_data();
    void cellShowsEditorOrPreview();
    void activeWarpAnswerSwapsTheCell();
    void selectionFramesPerTheme_data();
    void selectionFramesPerTheme();
    void neighbourWithCtrlShiftArrows();
    void wheelZoomsOnlyWithCtrl();
    void keyboardHelpFollowsTheSteps();
    void warpParamsForTheMaskingViews();
    void previewPitchFollowsThePanel();
    void basicWarpWalkSurvivesARebuild();
    void basicWarpWalkEndsWhenNoLongerWanted();
    void singleViewKeepsAHiddenGroupGrid();
    void rebindEditorTakesTheNewProjectorsAddress();

private:
    std::unique_ptr<WarpViewFixture> f;
    std::unique_ptr<GeoMultiMain> view;

    GeoMultiMain *shownView()
    {
        view = std::make_unique<GeoMultiMain>(&f->host, f->host.parts());
        view->resize(1400, 900);
        view->show();
        return view.get();
    }
};

void TestGeometryViews::init()
{
    f = std::make_unique<WarpViewFixture>();
    QVERIFY(f->setUp());
}

void TestGeometryViews::cleanup()
{
    view.reset();
    f.reset();
}

void TestGeometryViews::gridOfTheSelectedGroup()
{
    writeList(kTwoGroups);
    f->host.showGroup(QStringLiteral("Stage"));
    GeoMultiMain *v = shownView();
    v->loadLayout();
    // Only the second group's placed projector, at its cell; the other
    // cells of its 2 x 2 grid are empty ones.
    QCOMPARE(cells(v), (QStringList{"0,0:empty", "0,1:preview 10.0.0.7", "1,0:empty", "1,1:empty"}));
    QCOMPARE(v->editors().size(), 1);
    QCOMPARE(v->gridColumns(), 2);
    QCOMPARE(v->gridRows(), 2);
    QVERIFY(v->findChild<QLabel *>(QStringLiteral("label_LayoutTip"))->isHidden());
    auto *empty = v->findChild<QLabel *>(QStringLiteral("emptyCell"));
    QCOMPARE(empty->styleSheet(), QStringLiteral("border: 1px solid #4c545f;"));
    QCOMPARE(empty->size(), QSize(640, 420));
}

void TestGeometryViews::layoutTipAndCountsKept()
{
    writeList(kTwoGroups);
    GeoMultiMain *v = shownView();
    f->host.showGroup(QStringLiteral("Hall"));
    v->loadLayout();
    QCOMPARE(v->gridColumns(), 3);
    // A group without projector rows: only empty cells, and the tip asks
    // for a layout.
    f->host.showGroup(QStringLiteral("Empty"));
    v->clearProjectors();
    v->loadLayout();
    QCOMPARE(cells(v), (QStringList{"0,0:empty", "0,1:empty"}));
    QVERIFY(v->findChild<QLabel *>(QStringLiteral("label_LayoutTip"))->isVisible());
    // A group the file does not name keeps the size of the earlier build.
    f->host.showGroup(QStringLiteral("Lobby"));
    v->clearProjectors();
    v->loadLayout();
    QCOMPARE(v->gridColumns(), 2);
    QCOMPARE(v->gridRows(), 1);
    QCOMPARE(cells(v), (QStringList{"0,0:empty", "0,1:empty"}));
    // A missing file: the same.
    QFile::remove(projectDir + QStringLiteral("/Projectors.csv"));
    v->clearProjectors();
    v->loadLayout();
    QCOMPARE(cells(v).size(), 2);
}

void TestGeometryViews::discoveredProjectorsTwoPerRow()
{
    GeoMultiMain *v = shownView();
    TreeRows rows({QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.3")});
    v->createProjectorItems(rows.items);
    QCOMPARE(cells(v), (QStringList{"0,0:preview 10.0.0.1", "0,1:preview 10.0.0.2", "1,0:preview 10.0.0.3"}));
    // The counts are the last cell's column and row; no empty cell is added.
    QCOMPARE(v->gridColumns(), 0);
    QCOMPARE(v->gridRows(), 1);
    QVERIFY(v->findChild<QLabel *>(QStringLiteral("emptyCell")) == nullptr);
    QVERIFY(v->findChild<QLabel *>(QStringLiteral("label_LayoutTip"))->isHidden());
    // Editors name their projector.
    QVERIFY(v->editors().first()->findChild<QWidget *>(QStringLiteral("frameTitle"))->isVisibleTo(v->editors().first()));
}

void TestGeometryViews::cellShowsEditorOrPreview_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("custom warp") << "5 [Custom Warp]" << "editor";
    QTest::newRow("any letter case") << "5 [CUSTOM WARP]" << "editor";
    QTest::newRow("keystone") << "0 [Keystone]" << "preview";
    QTest::newRow("nothing stored") << "" << "preview";
}

void TestGeometryViews::cellShowsEditorOrPreview()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    f->host.playActiveWarp(QStringLiteral("10.0.0.1"), stored);
    GeoMultiMain *v = shownView();
    TreeRows rows({QStringLiteral("10.0.0.1")});
    v->createProjectorItems(rows.items);
    QCOMPARE(cells(v), QStringList{QStringLiteral("0,0:%1 10.0.0.1").arg(shown)});
    // The preview knows the active warp it stands for.
    QCOMPARE(v->previews().first()->mText, stored);
}

void TestGeometryViews::activeWarpAnswerSwapsTheCell()
{
    GeoMultiMain *v = shownView();
    TreeRows rows({QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")});
    v->createProjectorItems(rows.items);
    v->slotGetSetActiveWarpCompleted(QStringLiteral("10.0.0.2"), QStringLiteral("Custom Warp"));
    QCOMPARE(cells(v), (QStringList{"0,0:preview 10.0.0.1", "0,1:editor 10.0.0.2"}));
    v->slotGetSetActiveWarpCompleted(QStringLiteral("10.0.0.2"), QStringLiteral("Arc"));
    QCOMPARE(cells(v), (QStringList{"0,0:preview 10.0.0.1", "0,1:preview 10.0.0.2"}));
    QCOMPARE(v->previews().at(1)->mText, QStringLiteral("Arc"));
    // A warp chosen while the view is hidden (in a single view) is the one
    // the view shows when it comes back.
    v->hide();
    v->slotGetSetActiveWarpCompleted(QStringLiteral("10.0.0.2"), QStringLiteral("Custom Warp"));
    v->show();
    QCOMPARE(cells(v), (QStringList{"0,0:preview 10.0.0.1", "0,1:editor 10.0.0.2"}));
    v->hide();
    v->slotGetSetActiveWarpCompleted(QStringLiteral("10.0.0.2"), QStringLiteral("Keystone"));
    v->show();
    QCOMPARE(cells(v), (QStringList{"0,0:preview 10.0.0.1", "0,1:preview 10.0.0.2"}));
    QCOMPARE(v->previews().at(1)->mText, QStringLiteral("Keystone"));
}

void TestGeometryViews::selectionFramesPerTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("colour");
    QTest::newRow("dark") << 0 << "#F8991D";
    QTest::newRow("light") << 1 << "#F8991D";
    QTest::newRow("base") << 2 << "#3FB1FF";
}

void TestGeometryViews::selectionFramesPerTheme()
{
    QFETCH(int, theme);
    QFETCH(QString, colour);
    f->host.settings.setTheme(theme);
    f->host.playActiveWarp(QStringLiteral("10.0.0.2"), QStringLiteral("5 [Custom Warp]"));
    GeoMultiMain *v = shownView();
    TreeRows rows({QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")});
    v->createProjectorItems(rows.items);
    const QString chosen = QStringLiteral("#frameBorder { border: 1px solid %1; }").arg(colour);
    const QString plain = QStringLiteral("#frameBorder { border: 1px solid #4c545f; }");
    v->selectProjector(QStringLiteral("10.0.0.2"));
    QCOMPARE(v->currentEditor(), v->editors().at(1).data());
    QCOMPARE(v->currentPreview(), v->previews().at(1).data());
    QCOMPARE(v->editors().at(1)->styleSheet(), chosen);
    QCOMPARE(v->previews().at(1)->styleSheet(), chosen);
    QCOMPARE(v->editors().at(0)->styleSheet(), plain);
    QCOMPARE(v->previews().at(0)->styleSheet(), plain);
    // The frame is drawn by the editor's own frame.
    QVERIFY(v->editors().at(1)->findChild<QFrame *>(QStringLiteral("frameBorder")));

    // Another theme re-colours the selection.
    const int other = theme == 2 ? 0 : 2;
    emit f->host.notifier.sigChangeTheme(other);
    v->slotChangeTheme(other);
    QCOMPARE(v->editors().at(1)->styleSheet(),
             QStringLiteral("#frameBorder { border: 1px solid %1; }").arg(WarpViewRules::selectionColour(other)));

    // An address in no cell: no selection, every frame plain.
    v->selectProjector(QStringLiteral("10.9.9.9"));
    QVERIFY(!v->currentEditor());
    QVERIFY(!v->currentPreview());
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(v->editors().at(i)->styleSheet(), plain);
        QCOMPARE(v->previews().at(i)->styleSheet(), plain);
    }
}

void TestGeometryViews::neighbourWithCtrlShiftArrows()
{
    GeoMultiMain *v = shownView();
    QSignalSpy chosen(v, &GeoMultiMain::sigCustWarpItemSelected);
    TreeRows three({QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.3")});
    v->createProjectorItems(three.items);
    v->selectProjector(QStringLiteral("10.0.0.1"));
    const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Three found projectors leave the column count at 0: nothing to the right.
    QTest::keyRelease(v, Qt::Key_Right, ctrlShift);
    QCOMPARE(chosen.count(), 0);
    QTest::keyRelease(v, Qt::Key_Down, ctrlShift);
    QCOMPARE(chosen.takeFirst().first().toString(), QStringLiteral("10.0.0.3"));
    QTest::keyRelease(v, Qt::Key_Up, ctrlShift);
    QCOMPARE(chosen.count(), 0);
    // Without both modifiers the arrows choose nothing.
    QTest::keyRelease(v, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(chosen.count(), 0);

    v->clearProjectors();
    TreeRows four({QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.3"),
                   QStringLiteral("10.0.0.4")});
    v->createProjectorItems(four.items);
    v->selectProjector(QStringLiteral("10.0.0.1"));
    QTest::keyRelease(v, Qt::Key_Right, ctrlShift);
    QCOMPARE(chosen.takeFirst().first().toString(), QStringLiteral("10.0.0.2"));
    // The choice comes back from the tree as a selection.
    v->selectProjector(QStringLiteral("10.0.0.4"));
    QTest::keyRelease(v, Qt::Key_Left, ctrlShift);
    QCOMPARE(chosen.takeFirst().first().toString(), QStringLiteral("10.0.0.3"));
}

void TestGeometryViews::wheelZoomsOnlyWithCtrl()
{
    GeoMultiMain *v = shownView();
    TreeRows rows({QStringLiteral("10.0.0.1")});
    v->createProjectorItems(rows.items);
    QWidget *viewport = v->findChild<QScrollArea *>(QStringLiteral("scrollArea"))->viewport();
    auto wheel = [viewport](int angle, Qt::KeyboardModifiers modifiers) {
        QWheelEvent e(QPointF(10, 10), viewport->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
        return QApplication::sendEvent(viewport, &e);
    };
    QVERIFY(wheel(120, Qt::ControlModifier));
    QCOMPARE(v->cellSize(), QSize(704, 462));
    QCOMPARE(v->editors().first()->size(), QSize(704, 462));
    QCOMPARE(v->previews().first()->size(), QSize(704, 462));
    // Ctrl with Shift scrolls as usual.
    wheel(120, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(v->cellSize(), QSize(704, 462));
    for (int i = 0; i < 20; ++i)
        wheel(-120, Qt::ControlModifier);
    QCOMPARE(v->cellSize(), QSize(320, 210));
}

void TestGeometryViews::keyboardHelpFollowsTheSteps()
{
    GeoMultiMain *v = shownView();
    auto *help = v->findChild<QToolButton *>(QStringLiteral("toolButton_Hit"));
    v->slotDistance2Changed(5);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), help->mapToGlobal(QPoint(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(help, &move);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().startsWith(QStringLiteral("Custom Warp Keyboard Shortcuts :")));
    QVERIFY(QToolTip::text().contains(QStringLiteral("Move node or line 5 pixels.")));
    QToolTip::hideText();
}

void TestGeometryViews::warpParamsForTheMaskingViews()
{
    GeoMultiMain *v = shownView();
    QSignalSpy params(v, &GeoMultiMain::sigSetWarpParm);
    QSignalSpy defaults(v, &GeoMultiMain::sigSetDefWarpParm);
    // No editor at all: the default warp.
    v->emitWarpParams(QStringLiteral("10.0.0.1"));
    QCOMPARE(defaults.count(), 1);

    TreeRows rows({QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")});
    v->createProjectorItems(rows.items);
    v->selectProjector(QStringLiteral("10.0.0.2"));
    v->emitWarpParams(QStringLiteral("10.0.0.1"));
    QCOMPARE(params.count(), 1);
    QCOMPARE(params.at(0).at(0).toString(), QStringLiteral("10.0.0.1"));
    QCOMPARE(params.at(0).at(3).toSize(), QSize(3, 3));
    // An address without an editor: the current editor's warp, with its address.
    v->emitWarpParams(QStringLiteral("10.9.9.9"));
    QCOMPARE(params.at(1).at(0).toString(), QStringLiteral("10.0.0.2"));

    // An editor's change goes on only while the masking page shows the grid.
    emit v->editors().at(1)->sigWarpParamChanged();
    QCOMPARE(params.count(), 2);
    f->host.overlay = true;
    emit v->editors().at(1)->sigWarpParamChanged();
    QCOMPARE(params.count(), 3);
    QCOMPARE(params.at(2).at(0).toString(), QStringLiteral("10.0.0.2"));
}

void TestGeometryViews::previewPitchFollowsThePanel()
{
    f->host.playPanel(QStringLiteral("10.0.0.1"), QSize(3840, 2160));
    f->host.playPanel(QStringLiteral("10.0.0.2"), QSize(3840, 1080));
    GeoMultiMain *v = shownView();
    TreeRows rows({QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")});
    v->createProjectorItems(rows.items);
    QCOMPARE(v->previews().at(0)->pitch(), 32);
    QCOMPARE(v->previews().at(0)->panelWidth(), 3840);
    QCOMPARE(v->previews().at(1)->pitch(), 16);
    // A panel size is a projector's: its preview takes it, whichever cell is
    // selected meanwhile.
    v->selectProjector(QStringLiteral("10.0.0.1"));
    v->setPanelSize(QStringLiteral("10.0.0.2"), 1920, 1200, 16);
    QCOMPARE(v->previews().at(1)->panelWidth(), 1920);
    QCOMPARE(v->previews().at(0)->panelWidth(), 3840);
}

void TestGeometryViews::basicWarpWalkSurvivesARebuild()
{
    PointingHost pointing(&f->host.cat);
    GeometryHostStandIn geometry;
    BasicWarpWidget panel(pointing.context, &geometry);
    f->host.panel = &panel;
    for (const char *ip : {"10.0.0.1", "10.0.0.2", "10.0.0.3"}) {
        f->host.connectProjector(QLatin1String(ip));
        f->host.playActiveWarp(QLatin1String(ip), QStringLiteral("0 [Keystone]"));
    }
    f->host.playActiveWarp(QStringLiteral("10.0.0.2"), QStringLiteral("5 [Custom Warp]"));
    GeoMultiMain *v = shownView();
    TreeRows rows({QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.3")});
    v->createProjectorItems(rows.items);
    panel.slotIP_Selected(QStringLiteral("10.0.0.9"));
    pointing.ips.clear();

    bool over = false;
    v->initBasicWarps([&over] { over = true; });
    // The walk waits for the first projector's read; meanwhile the grid is
    // built anew.
    QCOMPARE(panel.selectedIP(), QStringLiteral("10.0.0.1"));
    TreeRows other({QStringLiteral("10.0.0.3")});
    v->clearProjectors();
    v->createProjectorItems(other.items);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY_WITH_TIMEOUT(over, 30000);
    // The removed previews are passed over; the custom-warp projector is
    // never read; the panel goes back to its projector.
    QCOMPARE(pointing.ips, (QStringList{QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.9")}));
    QCOMPARE(panel.selectedIP(), QStringLiteral("10.0.0.9"));
}

// The walk over the projectors' basic warps is no longer wanted (the user
// chose the single view) once the panel is at the second projector: the
// third is not read, and the panel is back on its own projector showing
// that one's warp group, not the group of the last projector read.
void TestGeometryViews::basicWarpWalkEndsWhenNoLongerWanted()
{
    PointingHost pointing(&f->host.cat);
    GeometryHostStandIn geometry;
    BasicWarpWidget panel(pointing.context, &geometry);
    f->host.panel = &panel;
    for (const char *ip : {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.9"}) {
        f->host.connectProjector(QLatin1String(ip));
        f->host.playActiveWarp(QLatin1String(ip), QStringLiteral("2 [Rotation]"));
    }
    GeoMultiMain *v = shownView();
    TreeRows rows({QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.3")});
    v->createProjectorItems(rows.items);
    panel.slotIP_Selected(QStringLiteral("10.0.0.9"));
    panel.setActiveWarp(QStringLiteral("Keystone"));
    pointing.ips.clear();

    bool over = false;
    v->initBasicWarps([&over] { over = true; },
                      [&panel] { return panel.selectedIP() != QLatin1String("10.0.0.2"); });
    QTRY_VERIFY_WITH_TIMEOUT(over, 30000);
    QCOMPARE(pointing.ips, (QStringList{QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2"),
                                        QStringLiteral("10.0.0.9")}));
    QCOMPARE(panel.selectedIP(), QStringLiteral("10.0.0.9"));
    QCOMPARE(panel.activeWarp(), QStringLiteral("Keystone"));
    QVERIFY(!panel.findChild<QGroupBox *>(QStringLiteral("groupBox_Keystone"))->isHidden());
    QVERIFY(panel.findChild<QGroupBox *>(QStringLiteral("groupBox_Rotation"))->isHidden());
}

void TestGeometryViews::singleViewKeepsAHiddenGroupGrid()
{
    writeList(kTwoGroups);
    f->host.showGroup(QStringLiteral("Stage"));
    CustomWarpSingleMain single(&f->host, f->host.parts());
    single.show();
    single.setProjectorIP(QStringLiteral("10.0.0.7"));
    CustomWarpItem *own = single.currentEditor();
    // Unused views build their grid when it is first needed.
    QCOMPARE(single.findEditor(QString()), own);
    single.slotOpenProject_clicked();
    QCOMPARE(single.editors().size(), 1);
    QVERIFY(single.findChild<QScrollArea *>(QStringLiteral("scrollArea"))->isHidden());
    CustomWarpItem *grid = single.editors().first();
    QVERIFY(grid != own);
    QCOMPARE(grid->data().mGridColumn, 1);
    // The shown editor answers for its own projector, the grid for the
    // others; an address in neither has no editor.
    QCOMPARE(single.findEditor(QStringLiteral("10.0.0.7")), own);
    QCOMPARE(single.findEditor(QString()), own);
    QCOMPARE(single.findEditor(QStringLiteral("10.0.0.1")), nullptr);
    single.setProjectorIP(QStringLiteral("10.0.0.1"));
    QCOMPARE(single.findEditor(QStringLiteral("10.0.0.7")), grid);
    // The shown editor sits outside the grid: Ctrl+Shift+arrows find nothing.
    QSignalSpy chosen(&single, &CustomWarpSingleMain::sigCustWarpItemSelected);
    QTest::keyRelease(&single, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(chosen.count(), 0);
}

void TestGeometryViews::rebindEditorTakesTheNewProjectorsAddress()
{
    // The single view's editor, moved to another projector, never sends its
    // files to the file service the projector before it named.
    CustomWarpSingleMain single(&f->host, f->host.parts());
    single.setProjectorIP(QStringLiteral("10.0.0.7"));
    CustomWarpItem *editor = single.currentEditor();
    QCOMPARE(editor->data().mTransferIP, QStringLiteral("10.0.0.7"));
    editor->setTransferIP(QStringLiteral("10.0.5.7"));
    single.slotIP_Selected(QStringLiteral("10.0.0.7"));
    QCOMPARE(editor->data().mTransferIP, QStringLiteral("10.0.5.7"));
    single.slotIP_Selected(QStringLiteral("10.0.0.1"));
    QCOMPARE(editor->data().mTransferIP, QStringLiteral("10.0.0.1"));
}

QTEST_MAIN(TestGeometryViews)
#include "tst_geometryviews.moc"
