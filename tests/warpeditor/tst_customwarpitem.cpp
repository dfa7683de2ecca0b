// The custom warp editor item: binding to a projector through the host's
// catalogue answers, screen dimension and table resolution, grid size and
// line slots, undo/redo timers, control-panel reports, menu, keys, themes,
// and a drag through its graphics view.

#include <QContextMenuEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include "EditorTestSupport.h"
#include "../support/Pictures.h"
#include "../support/PlayedModels.h"
#include "../support/WarpHostStandIns.h"
#include "customwarp/CustomWarpHost.h"
#include "customwarp/CustomWarpItem.h"
#include <QAction>
#include <QFrame>
#include <QLabel>
#include "warp/ScreenSurface.h"
#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/MeshModel.h"
#include "warpeditor/MeshWidget.h"
#include "warpeditor/ScreenWidget.h"

// Stands in for whatever announces theme changes. The item receives it as a plain QObject, so the
// signal's name and its int argument are what the two sides have to agree on.
class ThemeSource : public QObject
{
    Q_OBJECT
signals:
    void sigChangeTheme(int theme);
};

namespace {
// The editors' projector 127.0.0.2 plays a model made of the catalogue rows
// a test names (none: the lookup's neutral answers), read through the
// program's lookup.
class FakeHost : public CustomWarpHostStandIn
{
public:
    // The lookup keeps a pointer to this host's own catalogue, so rows played later are found
    // without setting it again. Theme 2 is stored before an item exists, which lets the
    // construction test see that the item takes its first theme from the settings.
    FakeHost()
    {
        catalogueLookup = CatalogueLookup(&catalogue, nullptr, QString());
        settings.setTheme(2);
    }
    ThemeSource notifier;

    // Hands out a member of the host, so the host has to outlive the item; the tests declare it
    // first for that reason.
    QObject *themeNotifier() override { return &notifier; }

    // QVERIFY returns from this helper alone: when playing fails, the failure is recorded but the
    // calling test runs on.
    void play(const QStringList &rows) { QVERIFY(models.play(catalogue, QStringLiteral("127.0.0.2"), rows)); }
    // A panel, with the chip when one is named.
    void play(const QSize &panel, const QString &iChip)
    {
        // Without a chip name the row is left out altogether, rather than played with an empty
        // value, so the lookup finds no chip at all.
        QStringList rows = PlayedModels::panel(panel.width(), panel.height());
        if (!iChip.isEmpty())
            rows << PlayedModels::property(QStringLiteral("I Chip"), iChip);
        play(rows);
    }

    CommandCatalogue catalogue;
    PlayedModels models;
};

// Searches all descendants for a child of this type and object name. A missing one aborts the
// whole run, which is why callers use the result without a null check.
template <class T> T *child(QObject *item, const char *name)
{
    T *found = item->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Uses each action's own visible flag and skips separators, so the list is what a user would read
// from top to bottom.
QStringList visibleMenuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *a : menu->actions())
        if (a->isVisible() && !a->isSeparator())
            texts << a->text();
    return texts;
}
} // namespace

// Each test builds its own host and item, so bindings, grids and undo stacks do not carry over
// from one to the next.
class TestCustomWarpItem : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        FakeHost host;
        CustomWarpItem item(&host, host.parts());
        QCOMPARE(item.objectName(), QStringLiteral("CustomWarpItem"));
        QCOMPARE(item.theme(), 2);
        QCOMPARE(item.data().mMeshColumns, 3);
        // A maximum height of 0 folds the mesh widget away without removing it: other tests still
        // send it presses and select nodes in it.
        QCOMPARE(item.meshWidget()->maximumHeight(), 0);
        QCOMPARE(child<QGraphicsView>(&item, "graphicsView")->minimumHeight(), 300);
        QCOMPARE(child<QGraphicsView>(&item, "graphicsView")->scene(), static_cast<QGraphicsScene *>(item.meshScene()));
        QVERIFY(item.meshScene()->isInitialised());
        // isHidden rather than !isVisible, because the item is never shown here and no child of it
        // would count as visible. isHidden is true just for a child that was hidden explicitly.
        QVERIFY(child<QFrame>(&item, "frameTitle")->isHidden());
        QCOMPARE(item.focusPolicy(), Qt::StrongFocus);
        QCOMPARE(item.contextMenuPolicy(), Qt::CustomContextMenu);
        // With no projector bound, the table resolution starts at 1920 x 1200.
        QCOMPARE(item.data().mResolution, QSize(1920, 1200));
    }

    void binding_data()
    {
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<QString>("iChip");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<int>("dctType");
        // The model's mode is listed apart from the item's own pitch and type because the two may
        // differ, as in the first row, where the item has type 1 and the model type 0.
        QTest::addColumn<QVector<int>>("modelMode"); // pitch, flag, type
        QTest::newRow("1920x1080") << QSize(1920, 1080) << "" << QSize(1920, 1080) << 16 << 1 << QVector<int>{16, 0, 0};
        // "DMD 472" here and "x472" in the next row both lead to type 4, so the chip is recognised
        // by a part of its name and not by one full spelling.
        QTest::newRow("1920x1080 472") << QSize(1920, 1080) << "DMD 472" << QSize(1920, 1080) << 16 << 4
                                       << QVector<int>{16, 1, 4};
        QTest::newRow("1920x1200 472") << QSize(1920, 1200) << "x472" << QSize(1920, 1200) << 16 << 4
                                       << QVector<int>{16, 1, 4};
        QTest::newRow("3840x2160") << QSize(3840, 2160) << "" << QSize(3840, 2160) << 32 << 3 << QVector<int>{32, 1, 3};
        QTest::newRow("3840x2400") << QSize(3840, 2400) << "" << QSize(3840, 2400) << 32 << 3 << QVector<int>{32, 1, 3};
        // The item takes pitch 24 for this panel while the mesh model stays at 16, 0, 0.
        QTest::newRow("2712x1528") << QSize(2712, 1528) << "" << QSize(2712, 1528) << 24 << 1 << QVector<int>{16, 0, 0};
        // A size with no mode of its own falls back to a 1920 x 1200 screen at pitch 16.
        QTest::newRow("unsupported 1280x800") << QSize(1280, 800) << "" << QSize(1920, 1200) << 16 << 1
                                              << QVector<int>{16, 0, 0};
    }

    void binding()
    {
        QFETCH(QSize, resolution);
        QFETCH(QString, iChip);
        QFETCH(QSize, screen);
        QFETCH(int, pitch);
        QFETCH(int, dctType);
        QFETCH(QVector<int>, modelMode);
        FakeHost host;
        // Played before the address is set, since setting it is what makes the item read the panel
        // and chip.
        host.play(resolution, iChip);
        CustomWarpItem item(&host, host.parts());
        item.setProjectorIP(QStringLiteral("127.0.0.2"));
        item.setProjectorName(QStringLiteral("Hall"));
        QCOMPARE(QSize(item.data().mScreenWidth, item.data().mScreenHeight), screen);
        QCOMPARE(item.data().mPixelPitch, pitch);
        QCOMPARE(item.data().mDCT_Type, dctType);
        QCOMPARE(item.meshModel()->pitch(), modelMode[0]);
        QCOMPARE(item.meshModel()->dctFlag(), modelMode[1]);
        QCOMPARE(item.meshModel()->dctType(), modelMode[2]);
        // A static member, shared by all items in the process, so it may still hold the previous
        // row's value until this binding writes it. It keeps the size as played, even where the
        // screen falls back: 1280 x 800 stays 1280 x 800.
        QCOMPARE(CustomWarpData::mPrjResolution, QSizeF(resolution));
        // Node columns are the screen width divided by the pitch: 1920 / 16 = 120, 2712 / 24 =
        // 113, 3840 / 32 = 120.
        QCOMPARE(item.screenSurface()->nodeCols(), screen.width() / pitch);
        QCOMPARE(child<QLabel>(&item, "label_IP")->text(), QStringLiteral("127.0.0.2 (Hall)"));
    }

    void screenDimension()
    {
        FakeHost host;
        CustomWarpItem item(&host, host.parts());
        QSignalSpy dimension(&item, &CustomWarpItem::screenDimensionChange);
        QSignalSpy modified(&item, &CustomWarpItem::windowModified);
        QSignalSpy changed(&item, &CustomWarpItem::sigWarpParamChanged);
        // Neither index 5 nor the size 1280 x 800 names a supported screen. Both calls must leave
        // the item as it was and stay silent, hence the one sum of all three signal counts.
        item.ChgScreenDimension(5);
        item.setScreenDimension(1280, 800);
        QCOMPARE(dimension.count() + modified.count() + changed.count(), 0);
        QCOMPARE(item.data().mScreenWidth, 1920);
        // Index 3 stands for 3840 x 2160. One accepted change sets the size and the pitch, resizes
        // the surface and sends each of the three signals once.
        item.ChgScreenDimension(3);
        QCOMPARE(QSize(item.data().mScreenWidth, item.data().mScreenHeight), QSize(3840, 2160));
        QCOMPARE(item.data().mPixelPitch, 32);
        // Integer division: 2160 / 32 is 67.5 and the surface has 67 rows, a partial last row not
        // being counted.
        QCOMPARE(item.screenSurface()->nodeRows(), 2160 / 32);
        // QCOMPARE needs both sides to have the same type, hence the f, and compares floats with a
        // relative tolerance.
        QCOMPARE(item.screenWidget()->viewScale(), 4.69102f);
        QCOMPARE(dimension.count(), 1);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(changed.count(), 1);
    }

    void nativeResolution_data()
    {
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<int>("xmax");
        QTest::addColumn<int>("ymax");
        // With empty catalogue values the pitch found at binding decides: pitch 16 gives 1920 x
        // 1200 although the panel was bound as 1920 x 1080.
        QTest::newRow("pitch 16") << QSize(1920, 1080) << "" << "" << QSize(1920, 1200) << 120 << 75;
        QTest::newRow("pitch 24") << QSize(2712, 1528) << "" << "" << QSize(2712, 1528) << 113 << 64;
        // Two readable numbers win over the size at binding, so the height goes from 2160 to 2400.
        QTest::newRow("pitch 32 catalogue") << QSize(3840, 2160) << "3840" << "2400" << QSize(3840, 2400) << 120 << 75;
        // "NA" is no number, so the default for pitch 32 applies, 3840 x 2160, and not the height
        // of 2400 the panel was bound with.
        QTest::newRow("pitch 32 no number") << QSize(3840, 2400) << "3840" << "NA" << QSize(3840, 2160) << 120 << 68;
    }

    void nativeResolution()
    {
        QFETCH(QSize, resolution);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QSize, expected);
        QFETCH(int, xmax);
        QFETCH(int, ymax);
        FakeHost host;
        host.play(resolution, QString());
        CustomWarpItem item(&host, host.parts());
        item.setProjectorIP(QStringLiteral("127.0.0.2"));
        // The catalogue's table of the bound projector says otherwise now.
        host.play(PlayedModels::panel(width, height));
        // The address is not set again, so the item keeps the pitch from its binding while the
        // catalogue already gives new values.
        item.updateNativeResolution();
        QCOMPARE(item.data().mResolution, expected);
        QCOMPARE(QSize(item.data().PM_PHW, item.data().PM_PVW), expected);
        QCOMPARE(item.data().PM_XMAX, xmax);
        // Parts of a cell count here, unlike in the surface's rows: 2160 / 32 = 67.5 expects 68
        // and 1528 / 24 = 63.67 expects 64, while 1200 / 16 is exactly 75.
        QCOMPARE(item.data().PM_YMAX, ymax);
    }

    void nodeStates_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QVector<int>>("positions");
        // The spacing is uneven, with gaps of 5, 6, 5, 5, 5 and 6. Rounding i * 32 / 6 does not
        // reproduce it: for i = 5 that is 26.67, which would give 27 instead of 26.
        QTest::newRow("7") << 7 << QVector<int>{0, 5, 11, 16, 21, 26, 32};
        QTest::newRow("5") << 5 << QVector<int>{0, 8, 16, 24, 32};
        // Steps of a whole 10, since 32 / 3 has a remainder, so the last line lies at 30 and not
        // on the edge at 32.
        QTest::newRow("4") << 4 << QVector<int>{0, 10, 20, 30};
    }

    void nodeStates()
    {
        QFETCH(int, n);
        QFETCH(QVector<int>, positions);
        FakeHost host;
        CustomWarpItem item(&host, host.parts());
        item.setGridSize(n, n);
        // Setting rows and columns together also updates the grid mode, which setting the columns
        // alone does not do.
        QCOMPARE(item.data().warpGridMode, n);
        int marked = 0;
        for (int r = 0; r < 33; ++r)
            for (int c = 0; c < 33; ++c) {
                // A cell is a node when its row and its column are both on the list, so unmarked
                // cells are checked as well.
                const bool expected = positions.contains(r) && positions.contains(c);
                QCOMPARE(item.data().mNodeState[r][c], expected);
                marked += expected;
            }
        // Counts the expected marks, which guards the test data: a repeated position, or one
        // outside 0 to 32, would give fewer than n * n.
        QCOMPARE(marked, n * n);
    }

    void gridSizeSlots()
    {
        FakeHost host;
        CustomWarpItem item(&host, host.parts());
        QSignalSpy changed(&item, &CustomWarpItem::sigWarpParamChanged);
        QSignalSpy control(&item, &CustomWarpItem::sigSetGridSizeControl);
        // The grid already has 3 columns, so the call must not announce a change.
        item.setMeshColumns(3);
        QCOMPARE(changed.count(), 0);
        item.setMeshColumns(5);
        // One call has to reach the mesh widget, the scene and the screen widget; if one of them
        // kept 3 columns, the views would show different grids.
        QCOMPARE(item.meshWidget()->columns(), 5);
        QCOMPARE(item.meshScene()->columns(), 5);
        QCOMPARE(item.screenWidget()->gridColumns(), 5);
        // The mode stays at 3, because this slot changes the columns only.
        QCOMPARE(item.data().warpGridMode, 3);
        QCOMPARE(changed.count(), 1);
        // The plain slot does not report back to the control panel; the variant with the command,
        // called next, does.
        QCOMPARE(control.count(), 0);

        item.setGridSizeAndCommand(5, 5);
        QCOMPARE(control.count(), 1);
        QCOMPARE(control.last(), (QList<QVariant>{5, 5}));
    }

    void lineSlots()
    {
        FakeHost host;
        CustomWarpItem item(&host, host.parts());
        QSignalSpy control(&item, &CustomWarpItem::sigSetGridSizeControl);
        // Starts at -1, a count no grid has, so a report that never came cannot pass for one that
        // did.
        int columnsAtReport = -1;
        // The lambda runs during the emit and so catches the column count the item has at that
        // very moment.
        connect(&item, &CustomWarpItem::sigSetGridSizeControl, this,
                [&]() { columnsAtReport = item.data().mMeshColumns; });
        // The hidden widget keeps its unpainted layout (offset 40, scale 1):
        // a press at (520, 340) is panel (480, 300), between the lines around it.
        QTest::mousePress(item.meshWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(520, 340));
        QTest::mouseRelease(item.meshWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(520, 340));
        control.clear(); // the press reached the item too, which reported to the panel
        item.slotAddVLine();
        QCOMPARE(item.data().mMeshColumns, 4);
        QCOMPARE(control.count(), 1);
        // Rows come first, then columns, and the column count is already the new one.
        QCOMPARE(control.last(), (QList<QVariant>{3, 4}));
        QCOMPARE(columnsAtReport, 3); // reported before the grid changed
        item.slotAddHLine();
        QCOMPARE(item.data().mMeshRows, 4);
        QCOMPARE(control.count(), 1); // rows are not reported
        // A press on the border: nothing to delete, nothing changes.
        QTest::mousePress(item.meshWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(45, 1300));
        QTest::mouseRelease(item.meshWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(45, 1300));
        // Created after the presses, so whatever they cause is not counted and the zero below
        // concerns the delete alone.
        QSignalSpy changed(&item, &CustomWarpItem::sigWarpParamChanged);
        item.slotDelVLine();
        QCOMPARE(item.data().mMeshColumns, 4);
        QCOMPARE(changed.count(), 0);
    }

    void undoRedoAndResetPlayLater_data()
    {
        QTest::addColumn<QString>("iChip");
        QTest::newRow("other engine") << "";
        QTest::newRow("472 engine") << "DMD 472";
    }

    void undoRedoAndResetPlayLater()
    {
        QFETCH(QString, iChip);
        FakeHost host;
        // Same panel for both rows, so the chip is the one thing that differs between them.
        host.play(Defaults::PanelSize, iChip);
        CustomWarpItem item(&host, host.parts());
        item.setProjectorIP(QStringLiteral("127.0.0.2"));
        QSignalSpy play(&item, &CustomWarpItem::sigPlayWarpFile);
        QSignalSpy changed(&item, &CustomWarpItem::sigWarpParamChanged);
        item.doUndoMesh();
        item.doRedoMesh();
        item.doResetMesh();
        QCOMPARE(play.count(), 0); // not at once: after the projector's pause
        // Runs the event loop until the three delayed plays have arrived. They are counted
        // separately, so a later call must not cancel or swallow the play of an earlier one.
        QTRY_COMPARE(play.count(), 3);
        QCOMPARE(changed.count(), 3);
        // A destroyed item's timer never fires.
        auto *gone = new CustomWarpItem(&host, host.parts());
        QSignalSpy gonePlay(gone, &CustomWarpItem::sigPlayWarpFile);
        gone->doUndoMesh();
        delete gone;
        // A live item's play started after it comes after the deleted item's
        // timer would have fired (the same pause): by then it has not.
        CustomWarpItem later(&host, host.parts());
        QSignalSpy laterPlay(&later, &CustomWarpItem::sigPlayWarpFile);
        later.doUndoMesh();
        QTRY_COMPARE(laterPlay.count(), 1);
    }

    void controlPanelReport()
    {
        FakeHost host;
        CustomWarpItem item(&host, host.parts());
        // Three different values, 2, 1 and 4, so that a report sending one setting in the place of
        // another shows up in the list.
        item.ChgSymmetricBy(2);
        item.ChgSnapMode(1);
        item.ChgSpreadMode(4);
        QCOMPARE(item.meshScene()->snapMode(), 1);
        QCOMPARE(item.meshWidget()->spreadMode(), 4);
        // All six signals append to this one list, which checks their order as well as their
        // values.
        QStringList order;
        // The signal is overloaded, so the version with the address has to be picked by its
        // argument type.
        connect(&item, qOverload<QString>(&CustomWarpItem::sigCustWarpItemSelected), this,
                [&](const QString &ip) { order << "selected " + ip; });
        connect(&item, &CustomWarpItem::sigSetGridSizeControl, this, [&](int r, int c) { order << QString("grid %1x%2").arg(r).arg(c); });
        connect(&item, &CustomWarpItem::sigSetScreenTypeControl, this, [&](ScreenType t) { order << QString("type %1").arg(int(t)); });
        connect(&item, &CustomWarpItem::sigSetSymmetricByControl, this, [&](int v) { order << QString("symmetric %1").arg(v); });
        connect(&item, &CustomWarpItem::sigSetSnapModeControl, this, [&](int v) { order << QString("snap %1").arg(v); });
        connect(&item, &CustomWarpItem::sigSetSpreadModeControl, this, [&](int v) { order << QString("spread %1").arg(v); });
        item.resize(495, 376);
        // A right press selects nothing and reports nothing; it belongs to the context menu.
        QTest::mousePress(&item, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(order.isEmpty());
        QTest::mousePress(&item, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // The selection comes first and the settings follow. No projector was bound, so the
        // address is the item's default, and the grid and screen type are its starting values.
        QCOMPARE(order, (QStringList{"selected 192.168.0.100", "grid 3x3", "type 1", "symmetric 2", "snap 1", "spread 4"}));
    }

    void contextMenu_data()
    {
        QTest::addColumn<QVector<int>>("selected");
        QTest::addColumn<bool>("align");
        QTest::addColumn<bool>("copy");
        QTest::newRow("none") << QVector<int>{} << false << false;
        // Two nodes are enough for copy, reset and symmetry. Aligning needs three, as the next row
        // shows.
        QTest::newRow("two") << QVector<int>{0, 1} << false << true;
        QTest::newRow("three") << QVector<int>{0, 1, 2} << true << true;
    }

    void contextMenu()
    {
        QFETCH(QVector<int>, selected);
        QFETCH(bool, align);
        QFETCH(bool, copy);
        FakeHost host;
        CustomWarpItem item(&host, host.parts());
        item.resize(495, 376);
        item.show();
        // A move by (0, 0) is used for its side effect: it selects the nodes and leaves them in
        // place.
        if (!selected.isEmpty())
            item.meshWidget()->slotMoveSelectedGridNode(selected, 0, 0);
        // Under the custom menu policy Qt turns this event into a signal carrying the position, so
        // the menu opens through the item's own handler.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(30, 30));
        QCoreApplication::sendEvent(&item, &event);
        QMenu *menu = item.contextMenu();
        QTRY_VERIFY(menu->isVisible());
        // The other actions are looked up below as children of the item and judged by their
        // enabled state, since they do not appear in this menu.
        QCOMPARE(visibleMenuTexts(menu), (QStringList{"Undo", "Redo"}));
                QCOMPARE(child<QAction>(&item, "actionAlignGrids")->isEnabled(), align);
        QCOMPARE(child<QAction>(&item, "actionCopy")->isEnabled(), copy);
        QCOMPARE(child<QAction>(&item, "actionResetGrids")->isEnabled(), copy);
        QCOMPARE(child<QAction>(&item, "actionRowSymmetry")->isEnabled(), copy);
        QVERIFY(!child<QAction>(&item, "actionRedo")->isEnabled());
        QVERIFY(!child<QAction>(&item, "actionPaste")->isEnabled());
        // The expected value is read from the mesh grid, because whether a snapshot exists depends
        // on the selecting move made above.
        QCOMPARE(child<QAction>(&item, "actionUndo")->isEnabled(), item.meshGrid()->snapshotCount() > 0);
        // An open popup grabs the mouse and keyboard, which would disturb the tests after this
        // one.
        menu->close();
    }

    void keys()
    {
        int now = 90000000;
        // Reads the variable through a pointer, so adding to now moves the editors' clock.
        // Declared before the item, it stays in force until the item is gone.
        ClockScope clock(&now);
        FakeHost host;
        CustomWarpItem item(&host, host.parts());
        item.resize(600, 420);
        item.slotGenIdentityWarp();
        MeshScene *scene = item.meshScene();
        // Nodes are numbered by row, row * 3 + column, so 4 is the middle of the 3 x 3 grid.
        scene->selectNode(4);
        scene->undo(); // nothing to undo yet
        QKeyEvent down = keyPress(Qt::Key_Right, Qt::ControlModifier);
        // Sent straight to the scene, to put one entry on its undo stack before the item's own
        // shortcuts are tried.
        QCoreApplication::sendEvent(scene, &down);
        QKeyEvent up = keyRelease(Qt::Key_Right, Qt::ControlModifier);
        QCoreApplication::sendEvent(scene, &up);
        // A press and its release make one undo step. The earlier undo on an empty stack must have
        // left nothing behind.
        QCOMPARE(scene->undoStack().size(), 1);

        auto send = [&](int key, Qt::KeyboardModifiers mods) {
            QKeyEvent e = keyPress(key, mods);
            QCoreApplication::sendEvent(&item, &e);
            return e.isAccepted();
        };
        send(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // not exactly Ctrl
        QCOMPARE(scene->undoStack().size(), 1);
        // The entry moves from the undo stack to the redo stack, and Ctrl+Y moves it back, so the
        // sum of both stays 1.
        send(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(scene->undoStack().size(), 0);
        QCOMPARE(scene->redoStack().size(), 1);
        send(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(scene->redoStack().size(), 0);
        send(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(scene->selectedGrids().size(), 9);

        // With nodes selected in the mesh widget, keys reach it too.
        item.meshWidget()->selectNode(4);
        // Moves the clock on, so this press is not judged together with the one before it.
        now += 1000;
        send(Qt::Key_Right, Qt::ControlModifier);
        // Corrections are kept as fractions of the panel width, so one pixel is 1 / 1920.
        // Multiplying back must give 1, with a tolerance for float rounding.
        QVERIFY(std::abs(item.meshGrid()->corrections().at(4).x() * 1920.0f - 1.0f) < 1e-3f);
        QSignalSpy kbMoved(&item, &CustomWarpItem::sigPlayWarpFile);
        QKeyEvent release = keyRelease(Qt::Key_Right, Qt::ControlModifier);
        QCoreApplication::sendEvent(&item, &release);
        // The play belongs to the key release, so holding a key down does not ask for one at each
        // step. The spy was created after the press.
        QCOMPARE(kbMoved.count(), 1);
        // Without a selection in the widget, nothing is forwarded.
        item.meshWidget()->setSelectionBy(0);
        now += 1000;
        send(Qt::Key_Right, Qt::ControlModifier);
        // Still one pixel: had this press been forwarded as well, the correction would have moved
        // on from there.
        QVERIFY(std::abs(item.meshGrid()->corrections().at(4).x() * 1920.0f - 1.0f) < 1e-3f);
    }

    void themeIcons_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("dark") << 0 << "_1_bb";
        QTest::newRow("light") << 1 << "_1_wb";
        QTest::newRow("base") << 2 << "";
    }

    void themeIcons()
    {
        QFETCH(int, theme);
        QFETCH(QString, suffix);
        FakeHost host;
        CustomWarpItem item(&host, host.parts());
        // The emit runs the item's handler directly, so the new theme can be checked on the next
        // line without an event loop.
        emit host.notifier.sigChangeTheme(theme);
        QCOMPARE(item.theme(), theme);
        QCOMPARE(CustomWarpItem::themeIconPath("AlignGrids", theme), ":/images/AlignGrids" + suffix + ".png");
                // The symmetry pictures are named crosswise: the row action shows SymmetryColumn
                // and the column action SymmetryRow. The evenly actions follow their own axis, H
                // for rows and V for columns.
                const struct
        {
            QAction *action;
            QString image;
        } expected[] = {{child<QAction>(&item, "actionAlignGrids"), "AlignGrids"},      {child<QAction>(&item, "actionResetGrids"), "ResetSelected"},
                        {child<QAction>(&item, "actionRowSymmetry"), "SymmetryColumn"}, {child<QAction>(&item, "actionColumnSymmetry"), "SymmetryRow"},
                        {child<QAction>(&item, "actionRowEvenly"), "Spread-evenH"},     {child<QAction>(&item, "actionColumnEvenly"), "Spread-evenV"}};
        for (const auto &e : expected) {
            const QImage want(":/images/" + e.image + suffix + ".png");
            // A picture missing from the resources loads as a null image, and comparing with that
            // would say nothing about the icon.
            QVERIFY2(!want.isNull(), qPrintable(e.image));
            // The icon is drawn at the picture's own size, so no scaling blurs the comparison.
            COMPARE_PICTURE(iconPicture(e.action->icon(), want.size()), want);
            // Another theme's picture would not pass for this one.
            for (const QString &other : {QStringLiteral("_1_bb"), QStringLiteral("_1_wb"), QString()})
                if (other != suffix)
                    QVERIFY2(!samePicture(iconPicture(e.action->icon(), want.size()),
                                          QImage(":/images/" + e.image + other + ".png")),
                             qPrintable(e.image + other));
        }
    }

    void dragThroughTheView()
    {
        FakeHost host;
        CustomWarpItem item(&host, host.parts());
        item.resize(800, 560);
        item.show();
        // The view gets its final geometry when the window is shown, and positions worked out
        // before that would miss the node.
        QVERIFY(QTest::qWaitForWindowExposed(&item));
        item.slotGenIdentityWarp();
        QGraphicsView *view = child<QGraphicsView>(&item, "graphicsView");
        // The scene has to be active before its mapping from panel to scene coordinates is used.
        QTRY_VERIFY(item.meshScene()->isActive());
        MeshScene *scene = item.meshScene();
        const QPointF node = scene->mapPanel(item.data().mControlPoints[1][1]);
        // Rounds to whole view pixels, so the press may land slightly off the node. That does not
        // affect the result, since the node moves by the distance dragged and does not jump to the
        // pointer.
        const QPoint at = view->mapFromScene(node);
        QSignalSpy play(&item, &CustomWarpItem::sigPlayWarpFile);
        QSignalSpy changed(&item, &CustomWarpItem::sigWarpParamChanged);
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Row 1, column 1 of a 3 x 3 grid is index 1 * 3 + 1 = 4. The press alone must already
        // select it.
        QCOMPARE(scene->selectedGrids(), QVector<int>{4});
        // Built by hand so that it carries the held left button: a move event has no button of its
        // own as its cause, and without the button state it would be a hover instead of a drag.
        QMouseEvent move(QEvent::MouseMove, at + QPoint(20, 10), view->viewport()->mapToGlobal(at + QPoint(20, 10)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at + QPoint(20, 10));
        const QPointF moved = scene->mapPanel(item.data().mControlPoints[1][1]) - node;
        // The view shows the scene unscaled, so 20 x 10 view pixels are 20 x 10 scene units. The
        // tolerance covers the way through panel coordinates and back.
        QVERIFY2(std::abs(moved.x() - 20) < 1e-6 && std::abs(moved.y() - 10) < 1e-6,
                 qPrintable(QString("(%1, %2)").arg(moved.x()).arg(moved.y())));
        // The whole gesture of press, move and release counts as one edit: one play, one change
        // and one undo step.
        QCOMPARE(play.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(scene->undoStack().size(), 1);
    }
};

QTEST_MAIN(TestCustomWarpItem)
#include "tst_customwarpitem.moc"
