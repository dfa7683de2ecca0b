// The mesh editing scene over real editor tables (CustomWarpData): what it
// shows, how presses, drags and keys edit the control points, undo and redo.

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QtTest>

#include "EditorTestSupport.h"
#include "customwarp/CustomWarpData.h"
#include "warpeditor/MeshScene.h"

namespace {

// Default view switches, restored around each test.
void resetSwitches()
{
    // These switches are static, so a scene in one test sees what an earlier test left in them.
    CustomWarpData::drawControlGrids = true;
    CustomWarpData::drawControlLines = true;
    CustomWarpData::invertDCT = true;
    CustomWarpData::useDCT33x33Algo = false;
    CustomWarpData::draw33x33Grids = false;
    CustomWarpData::drawMeshDots = false;
    CustomWarpData::drawMeshLines = false;
}

// A scene over an n x n editor table, fitted into a view. The members are built in the order
// declared and destroyed in reverse, so the owner that the scene points to outlives the scene.
struct Fixture
{
    SceneOwner owner;
    MeshScene scene{&owner};
    QGraphicsView view;

    // The order matters: initGraphicsScene() has to come before setSceneRect(), because a scene
    // rect set on an uninitialised scene is ignored and the scale stays 1.0.
    explicit Fixture(int n = 3) : owner(n)
    {
        for (int p : CustomWarpData::sevenPositions)
            scene.mSevenNodeSteps.append(float(p));
        view.setScene(&scene);
        scene.initGraphicsScene();
        scene.setGridSize(n, n);
        scene.buildWarpLayer(78, 129);
        // 1000 x 700: the panel is fitted to 880 x 550 at (60, 75).
        scene.setSceneRect(0, 0, 1000, 700);
    }

    // k counts the nodes row by row: with 3 columns, node 5 is row 1, column 2. The position is
    // read from the owner's table at each call, so after a drag it gives the new place.
    QPointF nodeScenePos(int k) const
    {
        const int n = scene.columns();
        return scene.mapPanel(owner.data.mControlPoints[k / n][k % n]);
    }
    QPointF panel(int k) const
    {
        const int n = scene.columns();
        return owner.data.mControlPoints[k / n][k % n];
    }
    // Sends the event straight to the scene, past the view, and returns once it is handled, so the
    // result can be checked on the next line. As in Qt's own events, a move names no button of its
    // own and only reports those held; the event carries no modifiers.
    void mouse(QEvent::Type type, const QPointF &pos, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QGraphicsSceneMouseEvent e(type);
        e.setScenePos(pos);
        e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        e.setButtons(buttons);
        QCoreApplication::sendEvent(&scene, &e);
    }
    void press(const QPointF &p) { mouse(QEvent::GraphicsSceneMousePress, p); }
    void moveTo(const QPointF &p) { mouse(QEvent::GraphicsSceneMouseMove, p); }
    void release(const QPointF &p) { mouse(QEvent::GraphicsSceneMouseRelease, p, Qt::NoButton); }
    // The distance is in scene units, not panel pixels: 11 units across are 11 / (880 / 1920) = 24
    // pixels. The start is taken once, before the press, because nodeScenePos() changes as soon as
    // the node moves.
    void drag(int node, const QPointF &by)
    {
        const QPointF start = nodeScenePos(node);
        press(start);
        moveTo(start + by);
        release(start + by);
    }
    // Sends the press only. A test that needs the end of a key move has to send the release
    // itself.
    void key(int key, Qt::KeyboardModifiers mods)
    {
        QKeyEvent e = keyPress(key, mods);
        QCoreApplication::sendEvent(&scene, &e);
    }
    // Counts what is on screen rather than the length of the list, since the lists can also hold
    // hidden items.
    int visibleCount(const QVector<QGraphicsRectItem *> &items) const
    {
        return int(std::count_if(items.begin(), items.end(), [](QGraphicsRectItem *i) { return i->isVisible(); }));
    }
    template <class T> int visibleStrokes(const QVector<T *> &items) const
    {
        return int(std::count_if(items.begin(), items.end(), [](T *i) { return i->isVisible(); }));
    }
};

// The tolerance applies to x and y separately, in the units of the points passed in.
bool samePoint(const QPointF &a, const QPointF &b, double tol = 1e-6)
{
    return std::abs(a.x() - b.x()) <= tol && std::abs(a.y() - b.y()) <= tol;
}
} // namespace

// Each test builds its own scene, so what they share is the static switches and mMods. As mouse()
// sets no modifiers, tests that need Ctrl or Shift on a mouse action hand the address of mMods to
// a ModifierScope and then assign to mMods.
class TestMeshScene : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row. A failed check returns from
    // its test at once, so a reset at the end of the test body would be skipped.
    void init()
    {
        resetSwitches();
        mMods = Qt::NoModifier;
    }
    void cleanup() { resetSwitches(); }

    void sceneRectBeforeInitialisationDoesNothing()
    {
        SceneOwner owner(3);
        MeshScene scene(&owner);
        // Without initGraphicsScene() the rect has no effect: a fitted 1920 x 1200 panel would
        // give a scale of about 0.458, not 1.0.
        scene.setSceneRect(0, 0, 1000, 700);
        QVERIFY(!scene.isActive());
        QCOMPARE(scene.scaleX(), 1.0);
        scene.setWarpError(true); // no items yet: nothing to tint, no crash
        // The flag is kept even though there is nothing to paint yet.
        QVERIFY(scene.warpError());
    }

    void fitsTheEditorsOwnPanel()
    {
        // This resolution is static and shared by the editors. The scales expected below divide by
        // 1920 and 1200, so the scene must take the panel from its own owner.
        CustomWarpData::mPrjResolution = QSizeF(3840, 2160); // another editor bound last
        Fixture f;
        QVERIFY(f.scene.isActive());
        // Both scales are 0.4583, so the panel keeps its shape. It is centred: (1000 - 880) / 2 =
        // 60 and (700 - 550) / 2 = 75.
        QCOMPARE(f.scene.scaleX(), 880.0 / 1920.0);
        QCOMPARE(f.scene.scaleY(), 550.0 / 1200.0);
        QCOMPARE(f.scene.offsetX(), 60);
        QCOMPARE(f.scene.offsetY(), 75);
        QCOMPARE(f.scene.panelRect()->rect(), QRectF(60, 75, 880, 550));
        // resetSwitches() does not cover this value, so the test puts it back itself.
        CustomWarpData::mPrjResolution = QSizeF(1920, 1200);
    }

    void defaultDisplay()
    {
        Fixture f;
        QCOMPARE(f.visibleCount(f.scene.nodeItems()), 9);
        QCOMPARE(f.visibleCount(f.scene.meshDots()), 0);
        QCOMPARE(f.visibleCount(f.scene.dctMarks()), 0);
        QCOMPARE(f.visibleStrokes(f.scene.controlRowLines()), 3);
        QCOMPARE(f.visibleStrokes(f.scene.controlColumnLines()), 3);
        QCOMPARE(f.visibleStrokes(f.scene.warpRowLines()), 0);
        // Node 4 (the centre) is a 20 x 20 square centred on its mapped point.
        const QGraphicsRectItem *node = f.scene.nodeItems().at(4);
        // The centre node is (960, 600) on the panel: 60 + 960 * 880 / 1920 = 500 and 75 + 600 *
        // 550 / 1200 = 350.
        QVERIFY(samePoint(node->mapToScene(node->rect().center()), QPointF(500, 350)));
    }

    void controlLinesFollowTheNodeTable_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QVector<int>>("rows");
        // The 33 node rows leave 32 steps for 6 gaps, so the gaps are 5 or 6 rows wide. The sixth
        // line is at 26, where rounding 5 * 32 / 6 = 26.67 would give 27.
        QTest::newRow("7 x 7") << 7 << QVector<int>{0, 5, 11, 16, 21, 26, 32};
        QTest::newRow("9 x 9") << 9 << QVector<int>{0, 4, 8, 12, 16, 20, 24, 28, 32};
        QTest::newRow("2 x 2") << 2 << QVector<int>{0, 32};
    }

    void controlLinesFollowTheNodeTable()
    {
        QFETCH(int, n);
        QFETCH(QVector<int>, rows);
        Fixture f(n);
        QCOMPARE(f.visibleStrokes(f.scene.controlRowLines()), n);
        for (int i = 0; i < n; ++i) {
            const QPainterPath &path = f.scene.controlRowLines().at(i)->path();
            // One path element per column of the node table, so a line follows the table between
            // the control points too. Column 7 is compared below because no control point of the
            // three grids lies on it.
            QCOMPARE(path.elementCount(), 33);
            const QPointF expected = f.scene.mapPanel(f.owner.data.mDctNodes[rows[i]][7]);
            QVERIFY2(samePoint(QPointF(path.elementAt(7).x, path.elementAt(7).y), expected),
                     qPrintable(QString("row line %1").arg(i)));
        }
        // A grid that shrinks leaves no line of the larger one on screen.
        f.owner.setGrid(3);
        // The owner's table changes first, then the scene is told the new size and redraws from
        // that table.
        f.scene.setGridSize(3, 3);
        f.scene.refreshLayersIfActive();
        QCOMPARE(f.visibleStrokes(f.scene.controlRowLines()), 3);
    }

    void warpLinesEndAtZeroPointsPastTheMiddle()
    {
        Fixture f;
        CustomWarpData::drawMeshLines = true;
        CustomWarpData::useDCT33x33Algo = true;
        CustomWarpData::invertDCT = false;
        // Replaces the 78 x 129 layer of the fixture by 2 rows of 8 points, the size of the table
        // below.
        f.scene.buildWarpLayer(2, 8);
        // Row 0: a (0, 0) point in the first half is drawn; row 1 ends at its
        // first (0, 0) point from index 8 / 2 + 1 = 5 on.
        f.owner.warp = {{{10, 10}, {0, 0}, {30, 10}, {40, 10}, {50, 10}, {60, 10}, {70, 10}, {80, 10}},
                        {{10, 20}, {20, 20}, {30, 20}, {40, 20}, {50, 20}, {0, 0}, {0, 0}, {0, 0}}};
        f.scene.refreshLayersIfActive();
        // The (0, 0) at index 1 comes before index 5, so it does not end the line and all 8 points
        // are drawn.
        QCOMPARE(f.scene.warpRowLines().at(0)->path().elementCount(), 8);
        // The first (0, 0) is at index 5, which leaves the points 0 to 4.
        QCOMPARE(f.scene.warpRowLines().at(1)->path().elementCount(), 5);
        QVERIFY(f.scene.warpRowLines().at(1)->isVisible());

        // Dots and lines both on: the lines win, the dots stay hidden.
        CustomWarpData::drawMeshDots = true;
        f.scene.refreshLayersIfActive();
        QCOMPARE(f.visibleCount(f.scene.meshDots()), 0);
        CustomWarpData::drawMeshLines = false;
        f.scene.refreshLayersIfActive();
        // All 2 x 8 dots show, those at (0, 0) included: the rule that ends a line does not hide
        // dots.
        QCOMPARE(f.visibleCount(f.scene.meshDots()), 16);
    }

    void dctMarks()
    {
        Fixture f;
        CustomWarpData::draw33x33Grids = true;
        // The switch is a plain static value, so the layers are refreshed after it is set.
        f.scene.refreshLayersIfActive();
        QCOMPARE(f.visibleCount(f.scene.dctMarks()), 33 * 33);
    }

    void coloursAndTheme()
    {
        Fixture f;
        f.scene.setLineColor(QColor(10, 20, 30, 40));
        // The alpha of 40 is dropped. QColor compares alpha as well, so this holds only for an
        // opaque line colour.
        QCOMPARE(f.scene.lineColor(), QColor(10, 20, 30));
        f.scene.slotChangeTheme(1);
        QCOMPARE(f.scene.lineColor(), QColor(10, 20, 30));        // set by hand: stays
        QCOMPARE(f.scene.nodeBorderColor(), QColor(34, 34, 34));  // follows the theme
        // Dark lines of the light theme on a light backdrop.
        QCOMPARE(f.scene.backdrop()->brush().color(), QColor(0xF2, 0xF2, 0xF2));
        f.scene.setWarpError(true);
        QCOMPARE(f.scene.backdrop()->brush().color(), QColor(Qt::darkRed));
        QCOMPARE(f.scene.panelRect()->brush().color(), QColor(Qt::darkRed));
        // Clearing the error brings back the colour of the current theme, here the light one.
        f.scene.setWarpError(false);
        QCOMPARE(f.scene.panelRect()->brush().color(), QColor(0xF2, 0xF2, 0xF2));
        f.scene.slotChangeTheme(0);
        QCOMPARE(f.scene.panelRect()->brush().color(), QColor(0x22, 0x22, 0x22));
        QCOMPARE(f.scene.lineColor(), QColor(10, 20, 30));
    }

    void pressesSelect()
    {
        ModifierScope scope(&mMods);
        Fixture f;
        f.scene.selectAllNodes();
        // A press without modifiers on a node that is already selected must not reduce the
        // selection, or a group could not be dragged by one of its nodes.
        f.press(f.nodeScenePos(4));
        // Inside a selection of nine, the press keeps the group for a drag.
        QCOMPARE(f.scene.selectedGrids().size(), 9);
        f.release(f.nodeScenePos(4));
        // Two selected, press on another: only that one.
        f.scene.selectNode(0);
        mMods = Qt::ControlModifier;
        // With Ctrl, node 1 joins node 0 instead of replacing it.
        f.press(f.nodeScenePos(1));
        f.release(f.nodeScenePos(1));
        mMods = Qt::NoModifier;
        // Node 8 is outside the selection of 0 and 1, so a plain press replaces that selection.
        f.press(f.nodeScenePos(8));
        QCOMPARE(f.scene.selectedGrids(), QVector<int>{8});
        f.release(f.nodeScenePos(8));
    }

    void ctrlClickOnANodeOfASelectedRow()
    {
        ModifierScope scope(&mMods);
        Fixture f;
        // A press on row line 1 halfway between nodes 3 and 4.
        const QPointF onRow = (f.nodeScenePos(3) + f.nodeScenePos(4)) / 2;
        f.press(onRow);
        f.release(onRow);
        QCOMPARE(f.scene.selectedHLines(), QVector<int>{1});
        // The release after a line press (a drag that moved nothing) makes an undo entry.
        QCOMPARE(f.scene.undoStack().size(), 1);
        f.press(onRow); // pressing the selected line again keeps the selection
        QCOMPARE(f.scene.selectedGrids(), (QVector<int>{3, 4, 5}));
        // 22 scene units down are 22 / (550 / 1200) = 48 panel pixels, so the row goes from y =
        // 600 to 648.
        f.moveTo(onRow + QPointF(0, 22)); // and drags the whole row
        f.release(onRow + QPointF(0, 22));
        for (int k : {3, 4, 5})
            QVERIFY(std::abs(f.panel(k).y() - (600.0 + 22.0 / f.scene.scaleY())) < 1e-6);
        // Ctrl+click on node 4: the node and the row line leave, 3 and 5 stay.
        mMods = Qt::ControlModifier;
        // A selected line stands for all of its nodes. Once node 4 is taken out, row 1 is no
        // longer complete and can't stay selected as a line.
        f.press(f.nodeScenePos(4));
        QCOMPARE(f.scene.selectedHLines(), QVector<int>{});
        QCOMPARE(f.scene.selectedGrids(), (QVector<int>{3, 5}));
        f.release(f.nodeScenePos(4));
        // Ctrl+click on the only selected line: dismissed, nothing selected.
        f.scene.selectNode(0);
        // The middle between two nodes lies outside their 20 x 20 squares, so the press hits the
        // line and not a node. Ctrl is still held from above for both presses.
        const QPointF onColumn = (f.nodeScenePos(1) + f.nodeScenePos(4)) / 2;
        f.press(onColumn);
        QCOMPARE(f.scene.selectedVLines(), QVector<int>{1});
        f.press(onColumn);
        QVERIFY(f.scene.selectedVLines().isEmpty());
        QVERIFY(f.scene.selectedGrids().isEmpty());
        // The press that dismisses the line must not start a drag, even though no release has been
        // sent.
        QVERIFY(!f.scene.isDragging());
    }

    // The second move is added to the first, and "expected" is the whole way from the press. In
    // the shift row the pointer ends at (14, 9): the first move chose the x axis, so y is dropped
    // although the second step is mostly vertical.
    void drags_data()
    {
        QTest::addColumn<int>("snap");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<QPointF>("expected"); // scene units moved
        QTest::newRow("free") << 0 << 0 << QPointF(11, -5.5) << QPointF(0, 0) << QPointF(11, -5.5);
        QTest::newRow("snap vertical") << 2 << 0 << QPointF(11, -5.5) << QPointF(0, 0) << QPointF(0, -5.5);
        QTest::newRow("snap horizontal") << 1 << 0 << QPointF(11, -5.5) << QPointF(0, 0) << QPointF(11, 0);
        QTest::newRow("ctrl") << 0 << int(Qt::ControlModifier) << QPointF(11, -5.5) << QPointF(0, 0) << QPointF(0, 0);
        QTest::newRow("shift keeps the first axis") << 0 << int(Qt::ShiftModifier) << QPointF(11, 0) << QPointF(3, 9)
                                                    << QPointF(14, 0);
    }

    void drags()
    {
        QFETCH(int, snap);
        QFETCH(int, mods);
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        QFETCH(QPointF, expected);
        ModifierScope scope(&mMods);
        Fixture f;
        f.scene.setSnapMode(snap);
        f.scene.selectNode(0);
        mMods = Qt::ControlModifier;
        f.press(f.nodeScenePos(2));
        f.release(f.nodeScenePos(2));
        f.press(f.nodeScenePos(4));
        f.release(f.nodeScenePos(4));
        // Ctrl is released before the drag starts, because a Ctrl+press on the selected node 4
        // would take it out of the selection.
        mMods = Qt::NoModifier;
        const QPointF before0 = f.nodeScenePos(0), before2 = f.nodeScenePos(2), before4 = f.nodeScenePos(4);
        QSignalSpy released(&f.scene, &MeshScene::sigNodeReleased);
        f.press(before4);
        // Set after the press, so that the modifier acts on the moves alone.
        mMods = Qt::KeyboardModifiers(mods);
        f.moveTo(before4 + first);
        f.moveTo(before4 + first + second);
        f.release(before4 + first + second);
        for (auto pair : {qMakePair(0, before0), qMakePair(2, before2), qMakePair(4, before4)})
            QVERIFY2(samePoint(f.nodeScenePos(pair.first) - pair.second, expected, 1e-9),
                     qPrintable(QString("node %1").arg(pair.first)));
        // One signal per drag, however many moves it had, and also when Ctrl kept the nodes in
        // place.
        QCOMPARE(released.count(), 1);
        // The node table follows the control points.
        QVERIFY(samePoint(f.scene.mapPanel(f.owner.data.mDctNodes[16][16]), f.nodeScenePos(4), 1e-3));
    }

    // A node dragged or keyed beyond the coordinates a projector holds
    // stops at their end; a warp already beyond them moves freely back.
    void movesStopAtTheProjectorsRange()
    {
        Fixture f;
        // Looks at the whole node table, not only at the control point that was moved.
        auto inside = [&f] { return !CustomWarpData::firstNodeOutside(f.owner.data.mDctNodes).found; };
        f.scene.selectNode(5); // right end of the middle row
        // Scene units per panel pixel. Taking the difference of two mapped points cancels the
        // offset of the panel.
        const double scale = (f.scene.mapPanel(QPointF(1920, 0)).x() - f.scene.mapPanel(QPointF(0, 0)).x()) / 1920;
        // Aims at x = 1920 + 9000 = 10920, far past the end of the range.
        f.drag(5, QPointF(9000 * scale, 0));
        QVERIFY(inside());
        QVERIFY2(f.panel(5).x() > 6000 && f.panel(5).x() <= 6143.875, qPrintable(QString::number(f.panel(5).x())));
        QCOMPARE(f.panel(5).y(), 600.0);
        // At the end, a key press further out changes nothing.
        int now = 90000000;
        // The scope is given the address of now, so adding to now moves the time on. The steps of
        // 1000 are long enough not to be dropped as auto-repeat, which arrowKeys() checks with
        // 300.
        ClockScope clock(&now);
        for (int i = 0; i < 3; ++i) {
            now += 1000;
            f.key(Qt::Key_Right, Qt::AltModifier);
            QVERIFY(inside());
        }
        f.key(Qt::Key_Up, Qt::AltModifier);
        QVERIFY(inside());

        // A warp beyond the range (made elsewhere) can be brought back.
        f.owner.data.mControlPoints[1][2] = QPointF(7000, 600);
        // The control point was written directly, past the scene, so the node table has to be
        // rebuilt before inside() can see it.
        f.owner.data.buildDCTNodes();
        QVERIFY(!inside());
        // Node 5 is pulled from x = 7000 back to 4000. The limit must not hold it at the range end
        // or refuse the move because it starts outside.
        f.drag(5, QPointF(-3000 * scale, 0));
        QVERIFY2(std::abs(f.panel(5).x() - 4000) < 1e-3, qPrintable(QString::number(f.panel(5).x())));
        QVERIFY(inside());
    }

    void thirteenDragsThenUndo()
    {
        Fixture f;
        QVector<MeshScene::Snapshot> before;
        f.scene.selectNode(4);
        for (int i = 0; i < 13; ++i) {
            before.append(f.owner.data.mControlPoints);
            f.drag(4, QPointF(3, 0));
        }
        // The history holds 12 entries. When it is full, a new edit replaces the newest entry
        // rather than pushing out the oldest, so the state before the first drag can still be
        // reached.
        QCOMPARE(f.scene.undoStack().size(), 12);
        QSignalSpy released(&f.scene, &MeshScene::sigNodeReleased);
        // States before drag 13, then 11, 10, ... 1 (12 is gone).
        QVector<int> order{12};
        for (int i = 10; i >= 0; --i)
            order.append(i);
        for (int i : order) {
            f.key(Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(f.owner.data.mControlPoints == before[i], qPrintable(QString("state before drag %1").arg(i + 1)));
        }
        QCOMPARE(released.count(), 12);
        QVERIFY(f.scene.undoStack().isEmpty());
        f.key(Qt::Key_Z, Qt::ControlModifier); // nothing left
        QCOMPARE(released.count(), 12);
        QCOMPARE(f.scene.selectedGrids(), QVector<int>{4}); // undo keeps the selection

        // Redo after a new edit still offers the undone states.
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(f.owner.data.mControlPoints == before[1]);
        f.drag(4, QPointF(0, 5));
        // The new drag did not clear the redo states. Redo puts back a whole table, so the 5 units
        // down of that drag are gone as well.
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(f.owner.data.mControlPoints == before[2]);
    }

    void gridSizeChangeDropsTheHistory()
    {
        Fixture f;
        f.scene.selectNode(4);
        f.drag(4, QPointF(5, 0));
        f.scene.undo();
        QCOMPARE(f.scene.redoStack().size(), 1);
        // Now both stacks hold an entry, as a new edit leaves the redo stack alone, and the size
        // change has to empty both.
        f.drag(4, QPointF(5, 0));
        QCOMPARE(f.scene.undoStack().size(), 1);
        f.owner.setGrid(5);
        f.scene.setGridSize(5, 5);
        QVERIFY(f.scene.undoStack().isEmpty());
        QVERIFY(f.scene.redoStack().isEmpty());
        // An old 3 x 3 state put back here would no longer fit the 5 x 5 grid, so the table must
        // keep its 5 rows.
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.owner.data.mControlPoints.size(), 5);
        // The same size again keeps the history.
        f.scene.selectNode(12);
        f.drag(12, QPointF(5, 0));
        f.scene.setGridSize(5, 5);
        QCOMPARE(f.scene.undoStack().size(), 1);
    }

    void arrowKeys()
    {
        int now = 90000000;
        ClockScope clock(&now);
        Fixture f;
        QSignalSpy kbMoved(&f.scene, &MeshScene::sigNodeKbMoved);
        QSignalSpy modified(&f.scene, &MeshScene::windowModified);
        f.key(Qt::Key_Right, Qt::ControlModifier); // nothing selected: nothing moves
        QCOMPARE(modified.count(), 0);
        f.scene.selectNode(4);
        const QPointF start = f.panel(4);
        // Each step adds "advance" to the clock, sends one key and compares the total move since
        // the start, in panel pixels. Ctrl+Alt moves by 0.1, Alt by 10 and Ctrl by 1: 0.1 - 1
        // gives the -0.9. A key 300 after the last one, a key while playState is 3 and a key with
        // Shift move nothing.
        const struct
        {
            int advance;
            int key;
            Qt::KeyboardModifiers mods;
            int playState;
            QPointF total;
        } steps[] = {
            {1000, Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier, 0, {0.1, 0}},
            {300, Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier, 0, {0.1, 0}}, // auto-repeat
            {600, Qt::Key_Down, Qt::AltModifier, 0, {0.1, 10}},
            {600, Qt::Key_Left, Qt::ControlModifier, 0, {-0.9, 10}},
            {600, Qt::Key_Left, Qt::ControlModifier, 3, {-0.9, 10}}, // projector busy
            {600, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier, 0, {-0.9, 10}},
        };
        for (const auto &s : steps) {
            now += s.advance;
            f.owner.playState = s.playState;
            f.key(s.key, s.mods);
            QVERIFY(samePoint(f.panel(4) - start, s.total, 1e-9));
        }
        QCOMPARE(f.scene.undoStack().size(), 1); // one entry for the whole key move
        QKeyEvent release = keyRelease(Qt::Key_Left);
        QCoreApplication::sendEvent(&f.scene, &release);
        // The signal comes with the key release, once for the whole series and not for each step.
        QCOMPARE(kbMoved.count(), 1);
        f.scene.undo();
        QCOMPARE(f.panel(4), start);
    }

    // Nodes are numbered row by row, so up and down change the number by 3. An expected -1 means
    // the selection stays: right of node 5 is the border, not node 6 at the start of the next row.
    void shiftNavigation_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("up") << 4 << int(Qt::Key_Up) << 1;
        QTest::newRow("down") << 4 << int(Qt::Key_Down) << 7;
        QTest::newRow("left") << 4 << int(Qt::Key_Left) << 3;
        QTest::newRow("right") << 4 << int(Qt::Key_Right) << 5;
        QTest::newRow("right border") << 5 << int(Qt::Key_Right) << -1;
        QTest::newRow("top border") << 1 << int(Qt::Key_Up) << -1;
    }

    void shiftNavigation()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, expected);
        Fixture f;
        f.scene.selectNode(start);
        QSignalSpy grab(&f.scene, &MeshScene::sigGrapPoint);
        f.key(key, Qt::ShiftModifier);
        QCOMPARE(f.scene.selectedGrids(), QVector<int>{expected < 0 ? start : expected});
        // The grab point is asked for only when the selection really moved.
        QCOMPARE(grab.count(), expected < 0 ? 0 : 1);
    }

    void releaseWithoutDragAsksForTheGrabPoint()
    {
        Fixture f;
        QSignalSpy grab(&f.scene, &MeshScene::sigGrapPoint);
        QSignalSpy released(&f.scene, &MeshScene::sigNodeReleased);
        // The panel starts at (60, 75), so this press hits neither a node nor a line. Its release
        // must therefore not count as the end of a drag.
        f.press(QPointF(5, 5)); // outside the panel: nothing hit
        f.release(QPointF(5, 5));
        QCOMPARE(grab.count(), 1);
        QCOMPARE(released.count(), 0);
    }

    void toggleSelectAll()
    {
        Fixture f;
        f.scene.selectNode(5);
        f.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.scene.selectedGrids().size(), 9);
        // The second Ctrl+A brings back the selection from before the first one instead of
        // clearing it.
        f.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.scene.selectedGrids(), QVector<int>{5});
    }

private:
    Qt::KeyboardModifiers mMods = Qt::NoModifier;
};

// The fixture's QGraphicsView is a widget and needs a QApplication, which this macro creates when
// the test is built with Qt Widgets.
QTEST_MAIN(TestMeshScene)
#include "tst_meshscene.moc"
