// Undo snapshots and the edit history: the stacks' rules, and a round trip
// (edit, undo, redo, undo) of every kind of edit through the scene.

#include <QTemporaryDir>
#include <QtTest>

#include "MaskSceneTestSupport.h"

namespace {
// The whole mask as text: edges (markers, line type, points, tangents) and
// bitmaps (geometry and the colour of their white half).
QString maskState(const MaskScene *scene, bool exact = true)
{
    // Comparing text makes a failed check print both states. With exact off, the points and
    // tangents are left out and only their number remains.
    QStringList out;
    for (const MaskEdge *e : scene->edges()) {
        QString s = QStringLiteral("%1:%2,%3-%4,%5 t%6 n%7").arg(e->side()).arg(e->startPoint().x())
                        .arg(e->startPoint().y()).arg(e->endPoint().x()).arg(e->endPoint().y()).arg(e->lineType())
                        .arg(e->controlPointCount());
        if (exact) {
            for (int i = 0; i < e->controlPointCount(); ++i) {
                const QPoint p = e->controlPoints()[i];
                const TangentPair t = e->tangents()[i];
                s += QStringLiteral(" (%1,%2|%3,%4,%5,%6)").arg(p.x()).arg(p.y()).arg(t.x1).arg(t.y1).arg(t.x2).arg(t.y2);
            }
        }
        out << s;
    }
    for (const MaskBitmapItem *b : scene->bitmaps()) {
        const QImage picture = b->scaledPicture().toImage();
        // The top right pixel tells the pictures apart by colour, and the list order shows the
        // stacking, so a swapped pair changes the text.
        out << QStringLiteral("bitmap %1,%2 %3x%4 %5").arg(b->position().x()).arg(b->position().y()).arg(b->width())
                   .arg(b->height()).arg(picture.pixelColor(picture.width() - 1, 0).name());
    }
    return out.join('\n');
}

// Selects the edit in roundTrip(). The numbers follow the row labels there and are never passed to
// createMemento(), which has its own kinds; the last value is a second variant of the crossing
// drag.
enum Edit {
    MovePoints = 1,
    MoveTangent,
    MoveEdge,
    MoveCrossMarkers,
    MoveBitmap,
    ResizeBitmap,
    AddBitmap,
    DeleteBitmap,
    BitmapUp,
    BitmapDown,
    BitmapTopMost,
    BitmapBottomMost,
    CentreBitmap,
    AddPoint,
    DeletePoints,
    RotateRight,
    RotateLeft,
    FlipHori,
    FlipVert,
    MoveCrossPoint // the crossing next to a control point
};
} // namespace

// Checks EditHistory on its own and then together with the scene. An edit leaves one snapshot on
// the undo stack; undo() restores it and leaves a counterpart for redo(), and the reverse. Some
// scene calls push their snapshot themselves, while for others the test has to push it, before or
// after the edit depending on the kind. Each test starts from its own fixture or history.
class TestMaskHistory : public QObject
{
    Q_OBJECT
private slots:
    void stacksKeepTwentyOne();
    void roundTrip_data();
    void roundTrip();
    void stackingSnapshots();
    void deletedPointsOrder();
    void staleBitmapSnapshot();
    void redoEndsAtARemovedBitmap();
};

void TestMaskHistory::stacksKeepTwentyOne()
{
    EditHistory history;
    // Popping an empty stack gives null, which also ends the loop further down.
    QVERIFY(history.popUndo() == nullptr);
    QList<MaskMemento *> pushed;
    for (int i = 0; i < 22; ++i) {
        auto *m = new MaskMemento;
        m->kind = MaskMemento::PointsMoved;
        m->pointIndex = i;
        pushed << m;
        history.pushUndo(m);
    }
    // A null snapshot is ignored, so a failed createMemento() can be pushed without a check.
    history.pushUndo(nullptr);
    // 22 were pushed, numbered 0 to 21; the stack holds 21 and lets go of the oldest, number 0.
    QCOMPARE(history.undoCount(), 21);
    MaskMemento *newest = history.popUndo();
    QCOMPARE(newest->pointIndex, 21);
    // A popped snapshot belongs to the caller, while a pushed one belongs to the history.
    delete newest;
    // The second pushed is now the oldest.
    MaskMemento *m = nullptr;
    int last = -1;
    while ((m = history.popUndo())) {
        last = m->pointIndex;
        delete m;
    }
    QCOMPARE(last, 1);
    history.pushRedo(new MaskMemento);
    QVERIFY(history.canRedo());
    history.pushUndo(new MaskMemento);
    QCOMPARE(history.redoCount(), 1); // a new edit leaves the redo stack alone
    history.clear();
    QVERIFY(!history.canUndo() && !history.canRedo());
}

void TestMaskHistory::roundTrip_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("exact");
    QTest::newRow("1 points moved") << int(MovePoints) << true;
    QTest::newRow("2 tangent moved") << int(MoveTangent) << true;
    QTest::newRow("3 edge moved") << int(MoveEdge) << true;
    QTest::newRow("4 cross point moved") << int(MoveCrossMarkers) << true;
    QTest::newRow("4 cross point beside a control point") << int(MoveCrossPoint) << true;
    QTest::newRow("5 bitmap moved") << int(MoveBitmap) << true;
    QTest::newRow("6 bitmap resized") << int(ResizeBitmap) << true;
    QTest::newRow("7 bitmap added") << int(AddBitmap) << true;
    QTest::newRow("8 bitmap deleted") << int(DeleteBitmap) << true;
    QTest::newRow("9 one step up") << int(BitmapUp) << true;
    QTest::newRow("10 one step down") << int(BitmapDown) << true;
    QTest::newRow("11 to the top") << int(BitmapTopMost) << true;
    QTest::newRow("12 to the bottom") << int(BitmapBottomMost) << true;
    QTest::newRow("13 centred") << int(CentreBitmap) << true;
    QTest::newRow("14 point added") << int(AddPoint) << true;
    QTest::newRow("15 points deleted") << int(DeletePoints) << true;
    QTest::newRow("16 rotated right") << int(RotateRight) << false;
    QTest::newRow("17 rotated left") << int(RotateLeft) << false;
    QTest::newRow("18 flipped left-right") << int(FlipHori) << true;
    QTest::newRow("19 flipped top-bottom") << int(FlipVert) << true;
}

void TestMaskHistory::roundTrip()
{
    QFETCH(int, edit);
    QFETCH(bool, exact);
    QTemporaryDir dir;
    SceneFixture f;
    MaskScene *scene = f.scene;
    RecordingHost &host = f.host;
    scene->setEditPoints(true);
    MaskEdge *top = scene->edge(Masking::Top);
    MaskEdge *left = scene->edge(Masking::Left);
    // The line type comes from the host's settings; the edge only takes it over in the update call
    // that follows.
    host.settings.edgeLineType[Masking::Top] = Masking::Bezier;
    scene->updateTopLineType();
    QVERIFY(scene->addControlPoint(top, 0, f.at(600, 150)));
    QVERIFY(scene->addControlPoint(left, 0, f.at(200, 600)));
    // Three pictures with different sizes and colours, so that maskState() can tell them apart.
    // They get the indices 0 to 2 in this order, the last one on top.
    QVERIFY(scene->addBitmapFromPixmap(testPicture(100, 50, Qt::red), 300, 300));
    QVERIFY(scene->addBitmapFromPixmap(testPicture(120, 60, Qt::green), 700, 700));
    QVERIFY(scene->addBitmapFromPixmap(testPicture(140, 70, Qt::blue), 1300, 800));
    // The added bitmap is still selected, and the edits below start from a state with nothing
    // selected.
    scene->deselectBitmaps();
    scene->clearSelection();
    // Whatever the setup recorded must go, as the check after the switch expects exactly one undo
    // step.
    host.history.clear();
    // For the edits that do not record themselves. Where the call stands matters: a snapshot of
    // old data has to be taken before the edit.
    auto record = [&](int kind) { host.pushUndo(scene->createMemento(kind)); };

    const QString before = maskState(scene, exact);
    switch (edit) {
    case MovePoints:
        f.click(f.at(600, 150));
        // The second click adds the left edge's point to the selection, so the drag moves points
        // on two edges and must still be a single undo step.
        f.click(f.at(200, 600), Qt::ControlModifier);
        f.drag(f.at(600, 150), f.at(600, 150) + QPointF(20, 30));
        break;
    case MoveTangent: {
        // The click selects the point, whose tangent end is then dragged away from it.
        f.click(f.at(600, 150));
        const TangentPair t = top->tangents()[0];
        f.drag(f.at(t.x1, t.y1), f.at(t.x1, t.y1) + QPointF(-15, 25));
        break;
    }
    // (1500, 50) is close to the line from the point (600, 150) to the end marker (1919, 0), which
    // passes y = 47.6 there, and is far from any point, so the edge itself is grabbed.
    case MoveEdge: f.drag(f.at(1500, 50), f.at(1500, 50) + QPointF(0, 40)); break;
    // The handle is grabbed slightly inside the bottom right corner, where the right and bottom
    // edges meet.
    case MoveCrossMarkers: f.drag(f.at(1919, 1199) + QPointF(-10, -10), f.at(1919, 1199) + QPointF(-40, -30)); break;
    case MoveCrossPoint: {
        // The top edge crosses the left one between its two control points, so
        // the drag moves the point next to the corner rather than a marker.
        host.settings.edgeLineType[Masking::Top] = Masking::Linear;
        scene->updateTopLineType();
        top->setStart(0, 300);
        // The new point goes in at index 0 and moves the one at (600, 150) to index 1. The left
        // edge runs from (0, 0) to (200, 600), so the two cross near (65, 195).
        QVERIFY(scene->addControlPoint(top, 0, f.at(2, 200)));
        scene->clearSelection();
        // The crossings have to be computed anew before crossPoints() is read below.
        scene->redrawMask();
        host.history.clear();
        // This case needs its own starting state, because the shared one was taken before the edge
        // was changed. It also does its own undo check and returns.
        const QString moved = maskState(scene);
        const QPointF cross = scene->crossPoints()[0]->sceneRect().center();
        f.drag(cross, cross + QPointF(10, -8));
        QCOMPARE(top->startPoint(), QPoint(0, 300));
        QVERIFY(top->controlPoints()[0] != QPoint(2, 200));
        QVERIFY(scene->undo(host.history));
        QCOMPARE(maskState(scene), moved);
        return;
    }
    // (760, 730) is the middle of the green bitmap: 700 + 120 / 2 and 700 + 60 / 2.
    case MoveBitmap: f.drag(f.at(760, 730), f.at(760, 730) + QPointF(40, -20)); break;
    case ResizeBitmap:
        scene->selectBitmap(1);
        // The handle lies just outside the bottom right corner. The drag of (30, 15) matches the
        // bitmap's 2:1 proportions.
        f.drag(scene->bitmaps()[1]->sceneRect().bottomRight() + QPointF(10, 10),
               scene->bitmaps()[1]->sceneRect().bottomRight() + QPointF(40, 25));
        break;
    case AddBitmap: {
        const QString file = dir.filePath(QStringLiteral("added.png"));
        QVERIFY(testPicture(80, 40, Qt::yellow).save(file));
        QVERIFY(scene->importBitmap(file));
        // Recorded after the import, since the snapshot describes the bitmap that has just been
        // added.
        record(MaskMemento::BitmapAdded);
        break;
    }
    case DeleteBitmap:
        scene->selectBitmap(0);
        // This call records its own undo step, as does bitmapCenter() below;
        // removeSelectedBitmap() in the later tests does not.
        scene->deleteSelectedBitmap();
        break;
    case BitmapUp:
        scene->selectBitmap(1);
        QVERIFY(scene->bringToTop());
        // The one step moves are recorded afterwards, so the snapshot holds the index the bitmap
        // has moved to.
        record(MaskMemento::BitmapUp);
        break;
    case BitmapDown:
        scene->selectBitmap(1);
        QVERIFY(scene->bringToBottom());
        record(MaskMemento::BitmapDown);
        break;
    case BitmapTopMost:
        scene->selectBitmap(0);
        // Recorded beforehand, unlike a single step: once the bitmap is on top, its old index
        // could no longer be read from the stack.
        record(MaskMemento::BitmapToTop);
        QVERIFY(scene->bringToTopMost());
        break;
    case BitmapBottomMost:
        scene->selectBitmap(2);
        record(MaskMemento::BitmapToBottom);
        QVERIFY(scene->bringToBottomMost());
        break;
    case CentreBitmap:
        scene->selectBitmap(1);
        scene->bitmapCenter();
        break;
    case AddPoint:
        // The host's context fields describe the place of the new point and must agree with the
        // call below: same edge, index 1, position (1200, 100).
        host.contextEdge = top;
        host.contextIndex = 1;
        host.contextPos = QPoint(1200, 100);
        QVERIFY(scene->addControlPoint(top, 1, f.at(1200, 100)));
        record(MaskMemento::PointAdded);
        break;
    case DeletePoints:
        f.click(f.at(600, 150));
        f.click(f.at(200, 600), Qt::ControlModifier);
        // Must come before the deletion, which takes away the selected points that the snapshot
        // copies.
        record(MaskMemento::PointsDeleted);
        scene->deleteSelectedControlPoints();
        break;
    case RotateRight:
        // Rotations and flips change the whole mask, so their snapshots are taken first as well.
        record(MaskMemento::RotatedRight);
        scene->rotateRight();
        break;
    case RotateLeft:
        record(MaskMemento::RotatedLeft);
        scene->rotateLeft();
        break;
    case FlipHori:
        record(MaskMemento::FlippedHori);
        scene->flipHori();
        break;
    case FlipVert:
        record(MaskMemento::FlippedVert);
        scene->flipVert();
        break;
    }
    const QString after = maskState(scene, exact);
    // An edit that missed its target would change nothing, and the round trip would then pass
    // without testing anything.
    QVERIFY2(after != before, qPrintable(after));
    QCOMPARE(host.history.undoCount(), 1);
    QVERIFY(scene->undo(host.history));
    QCOMPARE(maskState(scene, exact), before);
    QVERIFY(scene->redo(host.history));
    QCOMPARE(maskState(scene, exact), after);
    // The second undo shows that redo() put a usable step back on the undo stack.
    QVERIFY(scene->undo(host.history));
    QCOMPARE(maskState(scene, exact), before);
}

void TestMaskHistory::stackingSnapshots()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    EditHistory &history = f.host.history;
    // The widths 50, 60 and 70 serve as names for the bitmaps in the checks below.
    for (int i = 0; i < 3; ++i)
        QVERIFY(scene->addBitmapFromPixmap(testPicture(50 + 10 * i, 20), 100 * i, 100));
    // A redo step of another kind is dropped by the undo of a stacking move.
    scene->setEditPoints(true);
    QVERIFY(scene->addControlPoint(scene->edge(Masking::Top), 0, f.at(600, 150)));
    f.drag(f.at(600, 150), f.at(600, 150) + QPointF(0, 20));
    QVERIFY(scene->undo(history));
    QCOMPARE(history.redoCount(), 1);

    // "Bring to top" of index 1: undo takes it back to 1, its redo is kind 10 at index 1.
    scene->selectBitmap(1);
    QVERIFY(scene->bringToTop());
    f.host.pushUndo(scene->createMemento(MaskMemento::BitmapUp));
    QVERIFY(scene->undo(history));
    QCOMPARE(scene->bitmaps()[1]->width(), 60);
    // Still 1 and not 2: the redo step of the point drag has made way for the stacking step.
    QCOMPARE(history.redoCount(), 1);
    QCOMPARE(history.peekRedo()->kind, int(MaskMemento::BitmapDown));
    QCOMPARE(history.peekRedo()->bitmapIndex, 1);
    QVERIFY(scene->redo(history));
    // The order is now 50, 70, 60, so index 0 is still the bitmap of width 50 for the next part.
    QCOMPARE(scene->bitmaps()[2]->width(), 60);

    // "Bring to top most" from index 0 of 3; undo brings it back, redo is kind 12 (2 -> 0).
    scene->selectBitmap(0);
    f.host.pushUndo(scene->createMemento(MaskMemento::BitmapToTop));
    QVERIFY(scene->bringToTopMost());
    QCOMPARE(scene->bitmaps()[2]->width(), 50);
    QVERIFY(scene->undo(history));
    QCOMPARE(scene->bitmaps()[0]->width(), 50);
    // The redo step is described as the opposite move, seen from the state before the undo: the
    // bitmap lay at index 2 and goes back to 0. Peeking leaves the step on the stack.
    QCOMPARE(history.peekRedo()->kind, int(MaskMemento::BitmapToBottom));
    QCOMPARE(history.peekRedo()->bitmapIndex, 2);
    QCOMPARE(history.peekRedo()->targetIndex, 0);
}

void TestMaskHistory::deletedPointsOrder()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    scene->setEditPoints(true);
    MaskEdge *top = scene->edge(Masking::Top);
    for (int i = 0; i < 4; ++i)
        QVERIFY(scene->addControlPoint(top, i, f.at(300 + 300 * i, 100)));
    // Clicked in falling order on purpose: the snapshot must sort by index and not keep the order
    // of selection.
    f.click(f.at(1200, 100));                       // index 3
    f.click(f.at(600, 100), Qt::ControlModifier);   // index 1
    MaskMemento *m = scene->createMemento(MaskMemento::PointsDeleted);
    QCOMPARE(m->points.size(), 2);
    // Rising order suits putting points back: with two points left, index 1 is filled first and
    // only then does index 3 fit at the end of the list.
    QCOMPARE(m->points[0].pointIndex, 1);
    QCOMPARE(m->points[1].pointIndex, 3);
    MaskMemento *redo = scene->createRedoMememto(m);
    QCOMPARE(redo->kind, int(MaskMemento::PointAdded));
    // Falling order suits taking points out: removing index 3 first leaves index 1 where it is.
    QCOMPARE(redo->points[0].pointIndex, 3);
    QCOMPARE(redo->points[1].pointIndex, 1);
    // This snapshot was never pushed, so the test frees it, whereas m goes to the history in the
    // next line.
    delete redo;
    f.host.pushUndo(m);
    scene->deleteSelectedControlPoints();
    QCOMPARE(top->controlPoints(), QList<QPoint>({QPoint(300, 100), QPoint(900, 100)}));
    QVERIFY(scene->undo(f.host.history));
    QCOMPARE(top->controlPoints(),
             QList<QPoint>({QPoint(300, 100), QPoint(600, 100), QPoint(900, 100), QPoint(1200, 100)}));
}

void TestMaskHistory::staleBitmapSnapshot()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    QVERIFY(scene->addBitmapFromPixmap(testPicture(50, 20), 10, 10));
    // No selection call is needed, since a newly added bitmap is the selected one.
    MaskMemento *m = scene->createMemento(MaskMemento::BitmapMoved);
    scene->removeSelectedBitmap();
    // The snapshot refers to a bitmap that is gone. Neither a counterpart nor a restore is
    // possible, and both report that by their result.
    QVERIFY(scene->createRedoMememto(m) == nullptr);
    QVERIFY(!scene->restoreFromMemento(m));
    QVERIFY(!scene->restoreFromMemento(nullptr));
    // 20 is not a known kind, so no snapshot is made.
    QVERIFY(scene->createMemento(20) == nullptr);
    // A failed restore does not take over the snapshot, so it is freed here.
    delete m;
}

// The scene's redo is the one every caller takes (the view's Redo action and
// Ctrl+Y, the demo): taking a bitmap out again, or a step that no longer
// applies, drops the steps recorded after it.
void TestMaskHistory::redoEndsAtARemovedBitmap()
{
    SceneFixture f;
    MaskScene *scene = f.scene;
    EditHistory &history = f.host.history;
    QVERIFY(scene->addBitmapFromPixmap(testPicture(50, 20), 100, 100));
    scene->selectBitmap(0);
    f.host.pushUndo(scene->createMemento(MaskMemento::BitmapDeleted));
    scene->removeSelectedBitmap();
    // The rotation is the later edit, so it is undone first and ends up below the deletion on the
    // redo stack.
    f.host.pushUndo(scene->createMemento(MaskMemento::RotatedRight));
    scene->rotateRight();
    QVERIFY(scene->undo(history));
    QVERIFY(scene->undo(history));
    QCOMPARE(scene->bitmaps().size(), 1);
    QCOMPARE(history.redoCount(), 2);
    QVERIFY(scene->redo(history));
    // This redo removes the bitmap again. The rotation recorded after it is dropped, so the count
    // falls from 2 to 0.
    QVERIFY(scene->bitmaps().isEmpty());
    QVERIFY(!history.canRedo());

    // A redo step that finds nothing to apply to ends the chain as well.
    QVERIFY(scene->addBitmapFromPixmap(testPicture(50, 20), 100, 100));
    // Both snapshots are made while the bitmap still exists; removing it is what makes the first
    // one stale.
    auto *stale = scene->createMemento(MaskMemento::BitmapMoved);
    auto *later = scene->createMemento(MaskMemento::RotatedRight);
    scene->removeSelectedBitmap();
    history.pushRedo(later);
    // Pushed last, so it is the next one redo() takes, with the still usable rotation waiting
    // below it.
    history.pushRedo(stale);
    QVERIFY(!scene->redo(history));
    QVERIFY(!history.canRedo());
}

// Pixmaps and simulated mouse input need a full application object, not just a core one.
QTEST_MAIN(TestMaskHistory)
#include "tst_maskhistory.moc"
