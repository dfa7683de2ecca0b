// The mesh editor widget driven as a user drives it: mouse presses, drags
// and keys at known widget positions, with a layout of scale 1 (a 1920 x 1200
// panel in a 1970 x 1250 widget: offsets 25, 25).

#include <QSignalSpy>
#include <QtTest>

#include "EditorTestSupport.h"
#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/MeshModel.h"
#include "warpeditor/MeshWidget.h"

namespace {
// The editor adds 50 to each of these, which is the 25-pixel margin on both sides. At scale 1 a
// drag of 30 widget pixels is therefore a move of 30 panel pixels, and the expected values below
// rely on that.
constexpr int W = 1920;
constexpr int H = 1200;

struct Editor
{
    // Order matters here: the model is given the grid's address and the widget is given both, so
    // the grid is built first and destroyed last.
    MeshGrid grid{3, 3};
    MeshModel model{ScreenType::Flat, W, H, &grid};
    MeshWidget widget{&model, &grid, 0};

    Editor(int rows = 3, int columns = 3)
    {
        model.setScreenDimension(W, H, 16, 0, 0);
        widget.resize(W + 50, H + 50);
        // Goes through the widget, which passes the size on to the model and the grid. It has to
        // come before the paint below, which makes the layout that toWidget needs.
        widget.setGridSize(rows, columns);
        widget.grab(); // one paint: the layout of every position below
    }

    // Reads the node's position in the model at the time of the call, so after a drag it gives the
    // new place. A test that needs the old place must keep the point it got before.
    QPoint nodePos(int k) const
    {
        const QVector3D p = model.nodePosition(k);
        return widget.toWidget(QPointF(p.x(), p.y())).toPoint();
    }
    // A point on row curve r halfway between two nodes (no node there).
    QPoint rowLinePos(int r) const
    {
        const auto &curve = model.rowCurves().at(r);
        // Takes the sample a quarter of the way through the list. With three evenly spaced columns
        // that is halfway between the first two nodes, well outside the 10-pixel hit box of
        // either.
        const QVector3D p = curve.at(curve.size() / 4);
        return widget.toWidget(QPointF(p.x(), p.y())).toPoint();
    }
    QPoint columnLinePos(int c) const
    {
        const auto &curve = model.columnCurves().at(c);
        const QVector3D p = curve.at(curve.size() / 4);
        return widget.toWidget(QPointF(p.x(), p.y())).toPoint();
    }
    // Leaves the button down, so that a test can look at the widget in the middle of a drag and
    // must send the release itself. The event carries no modifier; Ctrl and Shift for the mouse
    // come from mMods while a ModifierScope is alive.
    void press(const QPoint &pos) { QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, pos); }
    void click(const QPoint &pos)
    {
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, pos);
    }
    // Built by hand because QTest::mouseMove takes no button argument, and one drag row needs a
    // move that reports the right button after a left press.
    void moveTo(const QPoint &pos, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QMouseEvent e(QEvent::MouseMove, pos, Qt::NoButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &e);
    }
    void key(int key, Qt::KeyboardModifiers mods)
    {
        QKeyEvent p = keyPress(key, mods);
        widget.forwardKeyPress(&p);
    }
    // Corrections are stored as fractions of the panel, x of its width and y of its height. A
    // stored x of 0.015625 is 0.015625 * 1920 = 30 pixels.
    QPointF correctionPx(int k) const
    {
        const QVector2D c = grid.corrections().at(k);
        return QPointF(double(c.x()) * W, double(c.y()) * H);
    }
};

using Clicks = QVector<QPair<int, bool>>; // node, Ctrl held
// Corrections are single-precision fractions, so scaling them back to pixels seldom gives an exact
// number. A thousandth of a pixel absorbs that and still tells apart the 0.1-pixel key steps.
bool near(const QPointF &a, const QPointF &b) { return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3; }
} // namespace

// The macro has to stand outside any namespace, and its argument cannot hold a comma, so both
// column types get an alias first.
Q_DECLARE_METATYPE(Clicks)
using NodeMoves = QMap<int, QPointF>; // node -> move in panel pixels
Q_DECLARE_METATYPE(NodeMoves)

class TestMeshWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a Ctrl left set by one
    // row cannot change the clicks of the next.
    void init() { mMods = Qt::NoModifier; }

    void nodeClicks_data()
    {
        QTest::addColumn<Clicks>("clicks");
        QTest::addColumn<QVector<int>>("expected");
        QTest::newRow("one click") << Clicks{{5, false}} << QVector<int>{5};
        QTest::newRow("second click replaces a single node") << Clicks{{5, false}, {6, false}} << QVector<int>{6};
        QTest::newRow("ctrl adds") << Clicks{{5, false}, {6, true}} << QVector<int>{5, 6};
        // A plain click replaces a single selected node, but on a member of a larger selection it
        // leaves all of it selected: 4, then Ctrl+5, then plain 5 still gives 4 and 5.
        QTest::newRow("click inside a group keeps it") << Clicks{{4, false}, {5, true}, {5, false}} << QVector<int>{4, 5};
        QTest::newRow("click outside a group selects one") << Clicks{{4, false}, {5, true}, {6, false}}
                                                           << QVector<int>{6};
        QTest::newRow("ctrl toggles off") << Clicks{{4, false}, {5, true}, {4, true}} << QVector<int>{5};
    }

    void nodeClicks()
    {
        QFETCH(Clicks, clicks);
        QFETCH(QVector<int>, expected);
        ModifierScope scope(&mMods);
        Editor e(3, 4);
        // Connected after the editor is built, because setting the grid size emits this signal too
        // and would spoil the count.
        QSignalSpy selected(&e.widget, &MeshWidget::gridNodeSelected);
        for (const auto &c : clicks) {
            mMods = c.second ? Qt::ControlModifier : Qt::NoModifier;
            e.click(e.nodePos(c.first));
        }
        QCOMPARE(e.widget.selectedGrids(), expected);
        // One signal per click, even for the click inside a group that leaves the selection as it
        // was.
        QCOMPARE(selected.count(), clicks.size());
        QCOMPARE(selected.last().at(0).value<QVector<int>>(), expected);
    }

    void hitToleranceIsTheNodeSize()
    {
        Editor e(3, 3);
        QCOMPARE(e.widget.nodeSize(), 10.0);
        const QPoint n = e.nodePos(4);
        // The hit area is a square and its edge counts. This point is about 14 pixels from the
        // node in a straight line, but only 10 along each axis, so it still hits.
        e.click(n + QPoint(10, -10));
        QCOMPARE(e.widget.selectedGrids(), QVector<int>{4});
        e.click(n + QPoint(11, 11)); // off the node and off both of its lines
        QVERIFY(e.widget.selectedGrids().isEmpty());
        QVERIFY(e.widget.selectedHLines().isEmpty());
    }

    void lineSelection()
    {
        // Without this scope, setting mMods further down would not reach the widget, and each
        // Ctrl+click would act as a plain one.
        ModifierScope scope(&mMods);
        Editor e(3, 4);
        QSignalSpy selected(&e.widget, &MeshWidget::gridNodeSelected);
        e.click(e.rowLinePos(1));
        QCOMPARE(e.widget.selectedHLines(), QVector<int>{1});
        QCOMPARE(e.widget.selectedGrids(), (QVector<int>{4, 5, 6, 7}));
        QCOMPARE(selected.count(), 1);

        // Pressing the selected line again: no signal, nothing changes.
        e.click(e.rowLinePos(1));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(e.widget.selectedGrids(), (QVector<int>{4, 5, 6, 7}));

        // Ctrl+click on a node of the line drops the node and the line only.
        mMods = Qt::ControlModifier;
        e.click(e.nodePos(5));
        QCOMPARE(e.widget.selectedHLines(), QVector<int>{});
        QCOMPARE(e.widget.selectedGrids(), (QVector<int>{4, 6, 7}));

        // A column joins with Ctrl; its nodes move to the end of the list.
        e.click(e.columnLinePos(2));
        QCOMPARE(e.widget.selectedVLines(), QVector<int>{2});
        // Column 2 holds nodes 2, 6 and 10. Node 6 was already selected through the row, so it
        // leaves its old place and is listed once: 4, 6, 7 becomes 4, 7, 2, 6, 10.
        QCOMPARE(e.widget.selectedGrids(), (QVector<int>{4, 7, 2, 6, 10}));

        // Ctrl+click on the only selected line: the band starts, nodes dropped.
        e.click(e.columnLinePos(2));
        QVERIFY(e.widget.selectedVLines().isEmpty());
        // Nodes 4 and 7 go as well, although they are not on column 2: starting the band empties
        // the whole selection, not just the line's nodes.
        QVERIFY(e.widget.selectedGrids().isEmpty());
    }

    void rubberBand_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::newRow("down right") << false;
        QTest::newRow("up left") << true;
    }

    void rubberBand()
    {
        QFETCH(bool, reversed);
        Editor e(3, 3);
        QSignalSpy grab(&e.widget, &MeshWidget::sigGrapPoint);
        QSignalSpy coordinate(&e.widget, &MeshWidget::sigSendCoordinate);
        // A box around nodes 0, 1, 3, 4 (whole hit boxes inside), node 2 half in.
        QPoint a = e.nodePos(0) - QPoint(12, 12);
        // The 12 pixels put both corners 2 pixels outside the 10-pixel hit boxes. Either corner
        // can then start a band instead of grabbing a node, and the boxes of nodes 0 and 4 lie
        // wholly inside.
        QPoint b = e.nodePos(4) + QPoint(12, 12);
        // Dragged up and left, the rectangle from press to release has a negative width and
        // height; it must select the same nodes.
        if (reversed)
            std::swap(a, b);
        e.press(a);
        QVERIFY(e.widget.rubberBandActive());
        e.moveTo(b);
        QTest::mouseRelease(&e.widget, Qt::LeftButton, Qt::NoModifier, b);
        QCOMPARE(e.widget.selectedGrids(), (QVector<int>{0, 1, 3, 4}));
        QCOMPARE(grab.count(), 1);
        QCOMPARE(coordinate.count(), 1);

        // A band that catches nothing still asks for the grab point.
        e.press(QPoint(2, 2));
        // The band ends at 8, short of the hit box of node 0, which starts at 25 - 10 = 15. No
        // move is sent, so the release position alone has to close the band.
        QTest::mouseRelease(&e.widget, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        QVERIFY(e.widget.selectedGrids().isEmpty());
        QCOMPARE(grab.count(), 2);
    }

    void shiftNavigation_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected"); // -1: nothing happens
        QTest::newRow("up") << 5 << int(Qt::Key_Up) << 1;
        // Nodes are numbered row by row, so with 4 columns a step down adds 4 and a step up takes
        // 4 away.
        QTest::newRow("down") << 5 << int(Qt::Key_Down) << 9;
        QTest::newRow("left") << 5 << int(Qt::Key_Left) << 4;
        QTest::newRow("right") << 5 << int(Qt::Key_Right) << 6;
        // Node 4 is the first of its row. Taking 1 from the index would give node 3, the end of
        // the row above, so this row checks that the selection does not wrap.
        QTest::newRow("left border") << 4 << int(Qt::Key_Left) << -1;
        QTest::newRow("bottom border") << 9 << int(Qt::Key_Down) << -1;
    }

    void shiftNavigation()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, expected);
        Editor e(3, 4);
        e.widget.selectNode(start);
        // Connected after selectNode, so that only the key press is counted.
        QSignalSpy grab(&e.widget, &MeshWidget::sigGrapPoint);
        e.key(key, Qt::ShiftModifier);
        QCOMPARE(e.widget.selectedGrids(), QVector<int>{expected < 0 ? start : expected});
        QCOMPARE(grab.count(), expected < 0 ? 0 : 1);
    }

    void shiftNavigationOfLines()
    {
        ModifierScope scope(&mMods);
        Editor e(3, 4);
        e.click(e.rowLinePos(0));
        mMods = Qt::ControlModifier;
        e.click(e.rowLinePos(2));
        QCOMPARE(e.widget.selectedHLines(), (QVector<int>{0, 2}));
        // The step is taken from row 2, giving row 1; from row 0 there would be nowhere to go. The
        // new row replaces both selected rows.
        e.key(Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(e.widget.selectedHLines(), QVector<int>{1});
        QCOMPARE(e.widget.selectedGrids(), (QVector<int>{4, 5, 6, 7}));
    }

    void drags_data()
    {
        QTest::addColumn<int>("snap");
        QTest::addColumn<int>("mods");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QPoint>("firstStep");
        QTest::addColumn<QPoint>("secondStep");
        QTest::addColumn<QPointF>("expected"); // node 4 in panel pixels
        // The steps add up: 30 + 5 = 35 and -20 + 5 = -15, where a negative y is a move up. The
        // two snap rows keep one of these sums and hold the other axis at 0.
        QTest::newRow("free") << 0 << 0 << int(Qt::LeftButton) << QPoint(30, -20) << QPoint(5, 5) << QPointF(35, -15);
        QTest::newRow("snap horizontal") << 1 << 0 << int(Qt::LeftButton) << QPoint(30, -20) << QPoint(5, 5)
                                         << QPointF(35, 0);
        QTest::newRow("snap vertical") << 2 << 0 << int(Qt::LeftButton) << QPoint(30, -20) << QPoint(5, 5)
                                       << QPointF(0, -15);
        QTest::newRow("ctrl moves nothing") << 0 << int(Qt::ControlModifier) << int(Qt::LeftButton) << QPoint(30, -20)
                                            << QPoint(5, 5) << QPointF(0, 0);
        // The first step is purely vertical, so the drag stays vertical: the 20 to the right in
        // the second step is dropped and y becomes 12 + 5 = 17.
        QTest::newRow("shift locks the first axis") << 0 << int(Qt::ShiftModifier) << int(Qt::LeftButton)
                                                    << QPoint(0, 12) << QPoint(20, 5) << QPointF(0, 17);
        QTest::newRow("right button only repaints") << 0 << 0 << int(Qt::RightButton) << QPoint(30, -20)
                                                    << QPoint(5, 5) << QPointF(0, 0);
    }

    void drags()
    {
        QFETCH(int, snap);
        QFETCH(int, mods);
        QFETCH(int, buttons);
        QFETCH(QPoint, firstStep);
        QFETCH(QPoint, secondStep);
        QFETCH(QPointF, expected);
        Editor e(3, 3);
        e.widget.setSnapMode(snap);
        const QPoint start = e.nodePos(4);
        ModifierScope scope(&mMods);
        e.click(start);
        QSignalSpy released(&e.widget, &MeshWidget::gridNodeReleased);
        // Read after the selecting click, so that the difference at the end comes from the drag
        // alone.
        const int snapshots = e.grid.snapshotCount();
        QTest::mousePress(&e.widget, Qt::LeftButton, Qt::NoModifier, start);
        // Set only after the press. Ctrl held during the press would toggle the node off, and the
        // row would then test a drag with nothing selected.
        mMods = Qt::KeyboardModifiers(mods);
        e.moveTo(start + firstStep, Qt::MouseButtons(buttons));
        e.moveTo(start + firstStep + secondStep, Qt::MouseButtons(buttons));
        QTest::mouseRelease(&e.widget, Qt::LeftButton, Qt::NoModifier, start + firstStep + secondStep);
        QVERIFY2(near(e.correctionPx(4), expected),
                 qPrintable(QString("moved (%1, %2)").arg(e.correctionPx(4).x()).arg(e.correctionPx(4).y())));
        const bool moved = expected != QPointF(0, 0);
        // A drag that moved nothing emits no release signal and leaves no undo entry.
        QCOMPARE(released.count(), moved ? 1 : 0);
        QCOMPARE(e.grid.snapshotCount(), snapshots + (moved ? 1 : 0));
        // The synced corrections follow the displayed (whole-pixel) node.
        QVERIFY(std::abs(double(e.grid.syncedCorrections().at(4).x()) * W - std::round(expected.x())) < 1e-3);
    }

    void arrowKeysWaitHalfASecond()
    {
        int now = 90000000; // past any time of day an earlier press left behind
        // The scope holds the address of now, so adding to the variable in the loop is enough to
        // move the widget's clock.
        ClockScope clock(&now);
        Editor e(3, 3);
        e.widget.selectNode(4);
        QSignalSpy kbMoved(&e.widget, &MeshWidget::gridNodeKbMoved);
        const int snapshots = e.grid.snapshotCount();
        struct Step
        {
            int advance;
            int key;
            Qt::KeyboardModifiers mods;
            // The correction expected after this step, summed from the start and not the step's
            // own move.
            QPointF total;
        };
        // A refused press restarts the wait: the 499 step comes 799 after the last press that
        // moved the node and is still too soon. Exactly 500 is enough. Ctrl moves by 1 pixel, Alt
        // by 10 and both together by 0.1, so the last step gives 2 - 0.1 = 1.9.
        const Step steps[] = {
            {1000, Qt::Key_Right, Qt::ControlModifier, {1, 0}},
            {300, Qt::Key_Right, Qt::ControlModifier, {1, 0}},  // too soon
            {499, Qt::Key_Right, Qt::ControlModifier, {1, 0}},  // still too soon
            {500, Qt::Key_Right, Qt::ControlModifier, {2, 0}},
            {600, Qt::Key_Right, Qt::NoModifier, {2, 0}},       // no modifier: nothing
            {600, Qt::Key_Down, Qt::AltModifier, {2, 10}},
            {600, Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier, {1.9, 10}},
        };
        for (const Step &s : steps) {
            now += s.advance;
            e.key(s.key, s.mods);
            QVERIFY2(near(e.correctionPx(4), s.total),
                     qPrintable(QString("at %1: (%2, %3)").arg(now).arg(e.correctionPx(4).x()).arg(e.correctionPx(4).y())));
        }
        // The release closes the key move. Four of the seven presses moved the node, yet they give
        // one signal and one undo entry.
        QKeyEvent release = keyRelease(Qt::Key_Left);
        e.widget.forwardKeyRelease(&release);
        QCOMPARE(kbMoved.count(), 1);
        QCOMPARE(e.grid.snapshotCount(), snapshots + 1); // one undo entry for the whole key move
    }

    // The widget hands its modes to the move rules: a mirror or the spread
    // companions follow a drag.
    void companionsFollowADrag_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("symmetric");
        QTest::addColumn<int>("spread");
        QTest::addColumn<int>("node");
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<NodeMoves>("moves");
        QTest::newRow("horizontal mirror") << 3 << 1 << 0 << 3 << QPoint(8, -4)
                                           << NodeMoves{{3, {8, -4}}, {5, {-8, -4}}};
        // Node 7 is node 1 mirrored across the middle row, so it keeps the sideways move and
        // reverses the up and down one. The row above does the opposite across the middle column.
        QTest::newRow("vertical mirror") << 3 << 2 << 0 << 1 << QPoint(5, 6)
                                         << NodeMoves{{1, {5, 6}}, {7, {5, -6}}};
        // Node 13 is column 3 of row 2. The move fades evenly towards the left border: 12 at
        // column 3, 8 at column 2, 4 at column 1 and 0 at column 0, so node 10 is not in the map.
        QTest::newRow("spread left") << 5 << 0 << 2 << 13 << QPoint(12, 0)
                                     << NodeMoves{{13, {12, 0}}, {12, {8, 0}}, {11, {4, 0}}};
    }

    void companionsFollowADrag()
    {
        QFETCH(int, rows);
        QFETCH(int, symmetric);
        QFETCH(int, spread);
        QFETCH(int, node);
        QFETCH(QPoint, drag);
        QFETCH(NodeMoves, moves);
        Editor e(rows, rows);
        e.widget.setSymmetricBy(symmetric);
        e.widget.setSpreadMode(spread);
        const QPoint start = e.nodePos(node);
        e.click(start);
        QTest::mousePress(&e.widget, Qt::LeftButton, Qt::NoModifier, start);
        e.moveTo(start + drag);
        QTest::mouseRelease(&e.widget, Qt::LeftButton, Qt::NoModifier, start + drag);
        // Checks the whole grid, not only the listed nodes: value() gives (0, 0) for a node
        // missing from the map, so a companion that moved unexpectedly fails the row.
        for (int k = 0; k < rows * rows; ++k)
            QVERIFY2(near(e.correctionPx(k), moves.value(k)),
                     qPrintable(QString("node %1 moved (%2, %3)").arg(k).arg(e.correctionPx(k).x()).arg(e.correctionPx(k).y())));
    }

    void previewMovesTheNodes()
    {
        Editor e(3, 3);
        QSignalSpy moved(&e.widget, &MeshWidget::gridNodeMoved);
        // An empty list emits nothing; the longer list below emits once for the call, not once per
        // node.
        e.widget.slotMoveSelectedGridNode({}, 10, 0);
        QCOMPARE(moved.count(), 0);
        e.widget.slotMoveSelectedGridNode({4, 0}, 10, -4);
        QVERIFY(near(e.correctionPx(4), QPointF(10, -4)));
        QVERIFY(near(e.correctionPx(0), QPointF(10, -4)));
        QCOMPARE(moved.count(), 1);
    }

    void lineDecisions_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("panelX");
        QTest::addColumn<bool>("canDelete");
        QTest::addColumn<bool>("canAdd");
        // Three columns put lines at 0, 960 and 1920. Only the inner one may be deleted; a press
        // at a border line still allows adding.
        QTest::newRow("inner line at 960") << 3 << 960 << true << false;
        QTest::newRow("between lines at 480") << 3 << 480 << false << true;
        QTest::newRow("left border") << 3 << 10 << false << true;
        QTest::newRow("right border") << 3 << 1910 << false << true;
        QTest::newRow("two columns") << 2 << 960 << false << true;
        // 33 columns stand 1920 / 32 = 60 pixels apart, so 975 is 15 pixels to the right of the
        // line at 960, and that line can still be deleted.
        QTest::newRow("33 columns: no 34th") << 33 << 975 << true << false;
    }

    void lineDecisions()
    {
        QFETCH(int, columns);
        QFETCH(int, panelX);
        QFETCH(bool, canDelete);
        QFETCH(bool, canAdd);
        Editor e(3, columns);
        // A press below the panel's lower edge: only x decides.
        e.click(QPoint(25 + panelX, 25 + H + 20));
        // Both answers refer to the x of the last press. That press was at y 1245, inside the
        // widget but 20 pixels below the last row, so it hit no node.
        QCOMPARE(e.widget.delVLine(), canDelete);
        QCOMPARE(e.widget.addVLine(), canAdd);
        QCOMPARE(e.widget.columns(), columns); // the widget changes no count
    }

    void copyAndPasteALine()
    {
        ModifierScope scope(&mMods);
        Editor e(3, 3);
        // Gives the row a correction that can be recognised after the paste; the row is clicked
        // afterwards at its moved curve.
        e.widget.slotMoveSelectedGridNode({1}, 12, 30);
        e.click(e.rowLinePos(0));
        e.widget.copyWarpLine();
        QCOMPARE(e.widget.copiedGrids(), (QVector<int>{0, 1, 2}));
        e.widget.selectNode(7);
        const int snapshots = e.grid.snapshotCount();
        // Source and target must have the same number of nodes, otherwise no correction changes
        // and no undo entry is made.
        e.widget.pasteWarpLine(); // 1 selected, 3 kept: nothing
        QCOMPARE(e.grid.snapshotCount(), snapshots);
        e.click(e.rowLinePos(2));
        e.widget.pasteWarpLine();
        QCOMPARE(e.grid.snapshotCount(), snapshots + 1);
        // Nodes are paired in order, 0 to 6, 1 to 7 and 2 to 8, so node 7 receives the correction
        // of node 1 and node 6 the zero of node 0.
        QVERIFY(near(e.correctionPx(7), QPointF(12, 30)));
        QVERIFY(near(e.correctionPx(6), QPointF(0, 0)));
    }

    void gridOperationsEmptyTheSelection()
    {
        ModifierScope scope(&mMods);
        Editor e(3, 4);
        e.widget.slotMoveSelectedGridNode({5}, 40, 24);
        mMods = Qt::NoModifier;
        e.click(e.nodePos(5));
        mMods = Qt::ControlModifier;
        e.click(e.nodePos(1));
        e.click(e.nodePos(9));
        // The list keeps the order of the clicks and is not sorted by index.
        QCOMPARE(e.widget.selectedGrids(), (QVector<int>{5, 1, 9}));
        QSignalSpy moved(&e.widget, &MeshWidget::gridNodeMoved);
        QSignalSpy corrections(&e.widget, &MeshWidget::handleCorrectionChanged);
        QSignalSpy selected(&e.widget, &MeshWidget::gridNodeSelected);
        // Nodes 1, 5 and 9 form column 1, so they are aligned sideways: 1 and 9 take the 40 of
        // node 5 and keep their own height, which is why its 24 does not appear in them.
        e.widget.alignSelectedGrids();
        QVERIFY(near(e.correctionPx(1), QPointF(40, 0)));
        QVERIFY(near(e.correctionPx(9), QPointF(40, 0)));
        QCOMPARE(moved.count(), 1);
        QVERIFY(corrections.count() >= 1);
        QCOMPARE(selected.last().at(0).value<QVector<int>>(), QVector<int>{});
        QVERIFY(e.widget.selectedGrids().isEmpty());

        // An operation whose need is not met emits nothing.
        e.widget.selectNode(3);
        moved.clear();
        // A single selected node has nothing to be aligned with.
        e.widget.alignSelectedGrids();
        QCOMPARE(moved.count(), 0);
    }

    void evenSpacingWithAGapKeepsTheOrder()
    {
        ModifierScope scope(&mMods);
        Editor e(5, 3);
        e.widget.slotMoveSelectedGridNode({13}, 0, 100); // row 4 of column 1 down by 100
        for (int row : {0, 2, 4}) {
            mMods = row == 0 ? Qt::NoModifier : Qt::ControlModifier;
            // Rows 0, 2 and 4 give nodes 1, 7 and 13. Rows 1 and 3 stay unselected, and they are
            // the ones the moved nodes could overtake.
            e.click(e.nodePos(row * 3 + 1));
        }
        e.widget.makeColGridEvenly();
        // Below any position in the panel, so that row 0 at y 0 passes the strict comparison.
        double previous = -1;
        for (int row = 0; row < 5; ++row) {
            const double y = e.model.nodePositionAt(row, 1).y();
            QVERIFY2(y > previous, qPrintable(QString("row %1 at %2 not below %3").arg(row).arg(y).arg(previous)));
            previous = y;
        }
        // The distance is divided over the four gaps of all five rows, not the two gaps between
        // selected ones, so row 2 belongs two steps down. One pixel of difference is allowed.
        const double step = (e.model.nodePositionAt(4, 1).y() - e.model.nodePositionAt(0, 1).y()) / 4;
        QVERIFY(std::abs(e.model.nodePositionAt(2, 1).y() - (e.model.nodePositionAt(0, 1).y() + 2 * step)) <= 1.0);
    }

    void gridSizeAndTheme()
    {
        Editor e(3, 3);
        QSignalSpy selected(&e.widget, &MeshWidget::gridNodeSelected);
        e.widget.setGridSize(3, 5);
        QCOMPARE(e.widget.columns(), 5);
        QCOMPARE(e.widget.rows(), 3);
        QCOMPARE(e.model.controlColumns(), 5);
        QCOMPARE(e.grid.columns(), 5);
        // Changing the size empties the selection and says so once, even though nothing was
        // selected.
        QCOMPARE(selected.count(), 1);
        QVERIFY(selected.last().at(0).value<QVector<int>>().isEmpty());

        const struct
        {
            int theme;
            QColor line;
            QColor background;
        } themes[] = {{0, QColor(204, 204, 204), QColor(34, 34, 34)},
                      {1, QColor(34, 34, 34), QColor("#F2F2F2")},
                      {2, QColor(34, 34, 34), QColor("#E6E6E6")}};
        for (const auto &t : themes) {
            e.widget.slotChangeTheme(t.theme);
            QCOMPARE(e.widget.lineColor(), t.line);
            QCOMPARE(e.widget.nodeBorderColor(), t.line);
            const QImage shot = e.widget.grab().toImage();
            // Pixel (3, 3) lies in the 25-pixel margin, outside the panel and the hit box of node
            // 0, so it shows the plain background.
            QCOMPARE(QColor(shot.pixel(3, 3)), t.background);
        }
    }

    void highlightedLinePositions()
    {
        // Border lines come first in the list: the first and last rows at 0 and 1, the last column
        // at 3. Inner rows follow from 4, then inner columns. Three rows have one inner row, at 4,
        // so column 1 of 4 is at 5.
        QCOMPARE(MeshWidget::rowCurveListIndex(2, 3), 1);
        QCOMPARE(MeshWidget::rowCurveListIndex(0, 3), 0);
        QCOMPARE(MeshWidget::rowCurveListIndex(1, 3), 4);
        QCOMPARE(MeshWidget::columnCurveListIndex(1, 4, 3), 5);
        QCOMPARE(MeshWidget::columnCurveListIndex(3, 4, 3), 3);
    }

private:
    // A member and not a local, so that init can reset it; a ModifierScope is given its address,
    // so a change during a test takes effect at once.
    Qt::KeyboardModifiers mMods = Qt::NoModifier;
};

QTEST_MAIN(TestMeshWidget)
#include "tst_meshwidget.moc"
