// Undo snapshots of the mask scene: what each kind of edit records, how it is
// applied back, and the snapshot that reverses it.

#include <algorithm>

#include <QDebug>

#include "masking/MaskingCommon.h"
#include "maskscene/MaskScene.h"
#include "maskscene/MaskSceneHost.h"

namespace {
// Relies on the enumerators from BitmapUp to BitmapToBottom being consecutive; a new kind placed
// between them would count as stacking too.
bool stackingKind(int kind) { return kind >= MaskMemento::BitmapUp && kind <= MaskMemento::BitmapToBottom; }

// The markers of a cross point's two edges that meet at its corner.
void meetingMarkers(const MaskCrossPoint *cp, QPoint &a, QPoint &b)
{
    // The end kind tells which ends meet: 0 is start and start, 1 is A's start with B's end, 2 is
    // A's end with B's start, and other values are end and end.
    const int kind = cp->endKind();
    a = (kind == 0 || kind == 1) ? cp->edgeA()->startPoint() : cp->edgeA()->endPoint();
    b = (kind == 0 || kind == 2) ? cp->edgeB()->startPoint() : cp->edgeB()->endPoint();
}

// Inverse of meetingMarkers, using the end kind stored in the snapshot. Both edge pointers must be
// set, which restoreFromMemento checks first.
void setMeetingMarkers(const MaskMemento *m)
{
    const QPoint a(m->pointAX, m->pointAY), b(m->pointBX, m->pointBY);
    if (m->endKind == 0 || m->endKind == 1)
        m->edgeA->setStartPoint(a);
    else
        m->edgeA->setEndPoint(a);
    if (m->endKind == 0 || m->endKind == 2)
        m->edgeB->setStartPoint(b);
    else
        m->edgeB->setEndPoint(b);
}

// Stable sort of point records by point index.
QList<MaskPointRecord> sortedRecords(QList<MaskPointRecord> records, bool ascending)
{
    // Ascending order is for inserting: points 1 and 3 go back as 1, then 3, and each lands on its
    // old index. Descending order is for removing: taking out 3 first leaves index 1 valid. The
    // edge is not compared, since sorting by index over all edges also puts the points of each
    // edge in the right order.
    std::stable_sort(records.begin(), records.end(), [ascending](const MaskPointRecord &a, const MaskPointRecord &b) {
        return ascending ? a.pointIndex < b.pointIndex : a.pointIndex > b.pointIndex;
    });
    return records;
}
} // namespace

// Records what restoreFromMemento needs to take back an edit of this kind. An invalid kind gives
// null before undo is enabled. The timing depends on the kind: those that store old geometry,
// points or pictures are taken before the edit, while BitmapAdded, BitmapUp and BitmapDown need
// the index the bitmap has after it.
MaskMemento *MaskScene::createMemento(int kind)
{
    if (!MaskMemento::validKind(kind))
        return nullptr;
    mHost->setUndoEnabled(true);
    auto *m = new MaskMemento;
    m->kind = kind;
    // The index is stored even if no bitmap is selected; the geometry is then left unset, and
    // restoring finds no bitmap at that index. The picture is kept just for deletions, because in
    // the other cases the item still exists.
    auto recordBitmap = [&](bool withPicture) {
        m->bitmapIndex = mSelectedBitmap;
        if (mSelectedBitmap >= 0 && mSelectedBitmap < mBitmaps.size()) {
            const MaskBitmapItem *b = mBitmaps[mSelectedBitmap];
            m->bitmapX = b->position().x();
            m->bitmapY = b->position().y();
            m->bitmapWidth = b->width();
            m->bitmapHeight = b->height();
            if (withPicture)
                m->pixmap = b->scaledPicture();
        }
    };
    switch (kind) {
    case MaskMemento::PointsMoved:
        // The loop below indexes controlPoints() without a check, so references to vanished points
        // must be gone first.
        pruneStaleSelection();
        for (const PointRef &ref : qAsConst(mPointSelection)) {
            const QPoint p = ref.edge->controlPoints()[ref.index];
            m->points << MaskPointRecord{mEdges.indexOf(ref.edge), ref.index, p.x(), p.y()};
        }
        break;
    case MaskMemento::TangentMoved:
        m->edge = mLastEdge;
        m->pointIndex = mLastPointIndex;
        // Without a valid last point the tangent values keep their defaults.
        if (mLastEdge && mLastPointIndex >= 0 && mLastPointIndex < mLastEdge->controlPointCount()) {
            const TangentPair t = mLastEdge->tangents()[mLastPointIndex];
            m->tangentX1 = t.x1, m->tangentY1 = t.y1, m->tangentX2 = t.x2, m->tangentY2 = t.y2;
        }
        break;
    case MaskMemento::EdgeMoved:
        m->edge = mLastEdge;
        m->edgeIndex = mEdges.indexOf(mLastEdge);
        if (mLastEdge) {
            m->startX = mLastEdge->startPoint().x(), m->startY = mLastEdge->startPoint().y();
            m->endX = mLastEdge->endPoint().x(), m->endY = mLastEdge->endPoint().y();
        }
        break;
    case MaskMemento::CrossPointMoved: {
        m->crossIndex = mSelectedCrossIndex;
        // value() gives null for an unknown index, and the snapshot then holds no edges, which
        // restoring skips.
        const MaskCrossPoint *cp = mCrossPoints.value(mSelectedCrossIndex);
        if (cp) {
            m->endKind = cp->endKind();
            m->edgeA = cp->edgeA();
            m->edgeB = cp->edgeB();
            QPoint a, b;
            meetingMarkers(cp, a, b);
            m->pointAX = a.x(), m->pointAY = a.y(), m->pointBX = b.x(), m->pointBY = b.y();
            // A drag may move the control point next to the corner instead of
            // a marker: both edges' points are kept as well.
            for (const MaskEdge *e : {cp->edgeA(), cp->edgeB()})
                for (int i = 0; i < e->controlPointCount(); ++i)
                    m->points << MaskPointRecord{mEdges.indexOf(const_cast<MaskEdge *>(e)), i,
                                                 e->controlPoints()[i].x(), e->controlPoints()[i].y()};
        }
        break;
    }
    case MaskMemento::BitmapMoved:
    case MaskMemento::BitmapResized:
    case MaskMemento::BitmapFitted: recordBitmap(false); break;
    case MaskMemento::BitmapAdded:
    case MaskMemento::BitmapUp:
    // The index after the move: undoing BitmapUp steps down from it and undoing BitmapDown steps
    // up.
    case MaskMemento::BitmapDown: m->bitmapIndex = mSelectedBitmap; break;
    case MaskMemento::BitmapDeleted: recordBitmap(true); break;
    case MaskMemento::BitmapToTop:
        m->bitmapIndex = mSelectedBitmap;
        // Where the bitmap is going to be, so this is taken before the move. For the second of
        // four bitmaps, bitmapIndex is 1 and targetIndex 3, and undo moves the one at 3 back to 1.
        m->targetIndex = mBitmaps.size() - 1;
        break;
    case MaskMemento::BitmapToBottom:
        m->bitmapIndex = mSelectedBitmap;
        m->targetIndex = 0;
        break;
    case MaskMemento::PointAdded: {
        MaskEdge *edge = nullptr;
        int index = 0;
        QPoint pos;
        // Without a context point the snapshot has no records, and undoing it removes nothing.
        if (mHost->getContextPoint(edge, index, pos)) {
            m->edge = edge;
            m->edgeIndex = mEdges.indexOf(edge);
            m->pointIndex = index;
            m->points << MaskPointRecord{m->edgeIndex, index, pos.x(), pos.y()};
        }
        break;
    }
    case MaskMemento::PointsDeleted: {
        pruneStaleSelection();
        QList<MaskPointRecord> records;
        for (const PointRef &ref : qAsConst(mPointSelection)) {
            const QPoint p = ref.edge->controlPoints()[ref.index];
            records << MaskPointRecord{mEdges.indexOf(ref.edge), ref.index, p.x(), p.y()};
        }
        // Ascending, because undo inserts the points again in this order.
        m->points = sortedRecords(records, true);
        break;
    }
    // Rotations and flips end up here. The kind alone is enough, as they are undone by turning the
    // mask back.
    default: break;
    }
    return m;
}

// Builds the snapshot that reverses applying m, so it has to be called before restoreFromMemento
// changes the state it reads. redo uses it as well, to refill the undo side. The caller owns the
// result, which can be null.
MaskMemento *MaskScene::createRedoMememto(const MaskMemento *m)
{
    if (!m || !MaskMemento::validKind(m->kind))
        return nullptr;
    // Starts as a full copy, so edges, indexes and end kind carry over and the cases replace just
    // what differs.
    auto *r = new MaskMemento(*m);
    auto bitmapAt = [this](int i) { return (i >= 0 && i < mBitmaps.size()) ? mBitmaps[i] : nullptr; };
    switch (m->kind) {
    case MaskMemento::PointsMoved:
        for (MaskPointRecord &rec : r->points) {
            const MaskEdge *e = mEdges.value(rec.edgeIndex);
            // A record whose edge or point no longer exists keeps the coordinates from m.
            if (e && rec.pointIndex >= 0 && rec.pointIndex < e->controlPointCount())
                rec.x = e->controlPoints()[rec.pointIndex].x(), rec.y = e->controlPoints()[rec.pointIndex].y();
        }
        break;
    case MaskMemento::TangentMoved:
        if (m->edge && m->pointIndex >= 0 && m->pointIndex < m->edge->controlPointCount()) {
            const TangentPair t = m->edge->tangents()[m->pointIndex];
            r->tangentX1 = t.x1, r->tangentY1 = t.y1, r->tangentX2 = t.x2, r->tangentY2 = t.y2;
        }
        break;
    case MaskMemento::EdgeMoved:
        if (m->edge) {
            r->startX = m->edge->startPoint().x(), r->startY = m->edge->startPoint().y();
            r->endX = m->edge->endPoint().x(), r->endY = m->edge->endPoint().y();
        }
        break;
    case MaskMemento::CrossPointMoved:
        // Reads the markers and points as they are now, after the drag; the list is rebuilt from
        // both edges instead of patched.
        if (const MaskCrossPoint *cp = mCrossPoints.value(m->crossIndex)) {
            QPoint a, b;
            meetingMarkers(cp, a, b);
            r->pointAX = a.x(), r->pointAY = a.y(), r->pointBX = b.x(), r->pointBY = b.y();
            r->points.clear();
            for (const MaskEdge *e : {cp->edgeA(), cp->edgeB()})
                for (int i = 0; i < e->controlPointCount(); ++i)
                    r->points << MaskPointRecord{mEdges.indexOf(const_cast<MaskEdge *>(e)), i,
                                                 e->controlPoints()[i].x(), e->controlPoints()[i].y()};
        }
        break;
    case MaskMemento::BitmapMoved:
    case MaskMemento::BitmapResized:
    case MaskMemento::BitmapFitted:
        if (const MaskBitmapItem *b = bitmapAt(m->bitmapIndex)) {
            r->bitmapX = b->position().x(), r->bitmapY = b->position().y();
            r->bitmapWidth = b->width(), r->bitmapHeight = b->height();
        } else {
            // Without a bitmap at that index there is no current geometry to return to, so there
            // is no reverse step.
            delete r;
            return nullptr;
        }
        break;
    case MaskMemento::BitmapAdded:
        // Undoing an addition deletes the bitmap, so its reverse is a deletion record carrying the
        // picture and position needed to bring it back.
        r->kind = MaskMemento::BitmapDeleted;
        if (const MaskBitmapItem *b = bitmapAt(m->bitmapIndex)) {
            r->bitmapX = b->position().x(), r->bitmapY = b->position().y();
            r->bitmapWidth = b->width(), r->bitmapHeight = b->height();
            r->pixmap = b->scaledPicture();
        }
        break;
    case MaskMemento::BitmapDeleted:
        r->kind = MaskMemento::BitmapAdded;
        // Taking the bitmap out again needs just its index.
        r->pixmap = QPixmap();
        break;
    case MaskMemento::BitmapUp:
        r->kind = MaskMemento::BitmapDown;
        // If the bitmap went up to index 2, undo brings it to 1. The reverse therefore starts at 1
        // with kind BitmapDown, whose restore steps up to 2 again.
        r->bitmapIndex = m->bitmapIndex - 1;
        break;
    case MaskMemento::BitmapDown:
        r->kind = MaskMemento::BitmapUp;
        r->bitmapIndex = m->bitmapIndex + 1;
        break;
    case MaskMemento::BitmapToTop:
    case MaskMemento::BitmapToBottom:
        r->kind = m->kind == MaskMemento::BitmapToTop ? MaskMemento::BitmapToBottom : MaskMemento::BitmapToTop;
        // Swapping the indexes reverses the move: with 1 and 3, undo takes the bitmap from 3 to 1,
        // and the reverse takes it from 1 to 3.
        r->bitmapIndex = m->targetIndex;
        r->targetIndex = m->bitmapIndex;
        break;
    case MaskMemento::PointAdded: {
        // One record per added point (a redo of a deletion adds several),
        // with its current position, in re-insertion order.
        r->kind = MaskMemento::PointsDeleted;
        QList<MaskPointRecord> records;
        for (const MaskPointRecord &rec : m->points) {
            const MaskEdge *e = mEdges.value(rec.edgeIndex);
            if (e && rec.pointIndex >= 0 && rec.pointIndex < e->controlPointCount()) {
                const QPoint p = e->controlPoints()[rec.pointIndex];
                records << MaskPointRecord{rec.edgeIndex, rec.pointIndex, p.x(), p.y()};
            }
        }
        r->points = sortedRecords(records, true);
        break;
    }
    case MaskMemento::PointsDeleted:
        r->kind = MaskMemento::PointAdded;
        // Descending, so that removing one point does not shift the indexes of those still to be
        // removed.
        r->points = sortedRecords(m->points, false);
        break;
    // The kind names the turn to be taken back: restoring RotatedLeft turns right, which repeats
    // the original rotation.
    case MaskMemento::RotatedRight: r->kind = MaskMemento::RotatedLeft; break;
    case MaskMemento::RotatedLeft: r->kind = MaskMemento::RotatedRight; break;
    // Flips need no change, since flipping twice gives the original and the plain copy already
    // reverses itself.
    default: break;
    }
    return r;
}

// Takes back the edit that m describes, so BitmapAdded removes a bitmap and BitmapDeleted adds
// one. undo and redo both go through here; for redo the snapshot is already the reverse. False
// means m was null or its bitmap step could not be applied. Missing edges or points are skipped
// and still count as success.
bool MaskScene::restoreFromMemento(const MaskMemento *m)
{
    if (!m)
        return false;
    auto bitmapAt = [this](int i) { return (i >= 0 && i < mBitmaps.size()) ? mBitmaps[i] : nullptr; };
    switch (m->kind) {
    case MaskMemento::PointsMoved:
        for (const MaskPointRecord &rec : m->points) {
            MaskEdge *e = mEdges.value(rec.edgeIndex);
            // A point that cannot be moved is passed over, and no position is announced for it.
            if (!e || !e->moveControlPoint(rec.pointIndex, QPoint(rec.x, rec.y)))
                continue;
            emit fineTunePosChanged(QPoint(rec.x, rec.y));
        }
        redrawMask();
        break;
    case MaskMemento::TangentMoved:
        // The snapshot holds a raw edge pointer, so it is looked up in the scene's own list before
        // use.
        if (m->edge && mEdges.contains(m->edge)) {
            m->edge->setTangent(m->pointIndex, m->tangentX1, m->tangentY1, m->tangentX2, m->tangentY2);
            updateCrossPoints();
            redrawMask();
        }
        break;
    case MaskMemento::EdgeMoved:
        if (m->edge && mEdges.contains(m->edge)) {
            // The edge is shifted by the distance between its current start and the recorded one:
            // from 120 back to 100 is a move by -20. The recorded end is not read.
            m->edge->moveBy(m->startX - m->edge->startPoint().x(), m->startY - m->edge->startPoint().y(), true);
            updateCrossPoints();
            redrawMask();
        }
        break;
    case MaskMemento::CrossPointMoved:
        if (m->edgeA && m->edgeB) {
            mSelectedCrossIndex = m->crossIndex;
            setMeetingMarkers(m);
            for (const MaskPointRecord &rec : m->points)
                if (MaskEdge *e = mEdges.value(rec.edgeIndex))
                    e->moveControlPoint(rec.pointIndex, QPoint(rec.x, rec.y));
            // Runs after both the markers and the control points are back, as the crossing follows
            // from the two edges.
            updateCrossPoints();
            redrawMask();
        }
        break;
    case MaskMemento::BitmapMoved:
        if (MaskBitmapItem *b = bitmapAt(m->bitmapIndex)) {
            b->setPos(m->bitmapX, m->bitmapY);
            redrawMask();
            emit bitmapPosChanged(b->position());
            break;
        }
        return false;
    case MaskMemento::BitmapResized:
        if (MaskBitmapItem *b = bitmapAt(m->bitmapIndex)) {
            b->setGeometry(m->bitmapX, m->bitmapY, m->bitmapWidth, m->bitmapHeight);
            redrawMask();
            emit bitmapPosChanged(b->position());
            emit bitmapSizeChanged(QSize(b->width(), b->height()));
            break;
        }
        return false;
    case MaskMemento::BitmapAdded:
        if (!bitmapAt(m->bitmapIndex))
            return false;
        deselectBitmaps();
        // removeSelectedBitmap works on the selection, so the recorded bitmap is made the selected
        // one. deleteSelectedBitmap would push a new snapshot in the middle of an undo.
        mSelectedBitmap = m->bitmapIndex;
        removeSelectedBitmap();
        redrawMask();
        break;
    case MaskMemento::BitmapDeleted:
        // Back at its place in the stack, so that the redo removes this one.
        if (!addBitmapFromPixmap(m->pixmap, m->bitmapX, m->bitmapY, m->bitmapIndex))
            return false;
        break;
    case MaskMemento::BitmapUp:
        // The bring methods act on the selected index and check it themselves; if the move is not
        // possible, they leave the stack as it is.
        mSelectedBitmap = m->bitmapIndex;
        bringToBottom();
        break;
    case MaskMemento::BitmapDown:
        mSelectedBitmap = m->bitmapIndex;
        bringToTop();
        break;
    case MaskMemento::BitmapToTop:
    case MaskMemento::BitmapToBottom: {
        // Both indexes are checked against the present list, which may have changed since the
        // snapshot. The two kinds share this code because the direction lies in the indexes.
        if (mBitmaps.size() < 2 || !bitmapAt(m->targetIndex) || m->bitmapIndex < 0
            || m->bitmapIndex >= mBitmaps.size())
            return false;
        MaskBitmapItem *b = mBitmaps.takeAt(m->targetIndex);
        deselectBitmaps();
        // bitmapIndex was below the old list size, so after takeAt it is at most the new size,
        // which insert accepts as an append.
        mBitmaps.insert(m->bitmapIndex, b);
        b->setSelected(true);
        mSelectedBitmap = m->bitmapIndex;
        restackBitmaps();
        selectBitmapForFineTune(b);
        redrawMask();
        break;
    }
    case MaskMemento::BitmapFitted:
        if (MaskBitmapItem *b = bitmapAt(m->bitmapIndex)) {
            b->setGeometry(m->bitmapX, m->bitmapY, m->bitmapWidth, m->bitmapHeight);
            redrawMask();
            MaskingCommon &s = settings();
            // bitmapFullSize and bitmapCenter also wrote their rectangle to the settings, so the
            // old one has to return there too.
            s.bitmapX = m->bitmapX, s.bitmapY = m->bitmapY, s.bitmapW = m->bitmapWidth, s.bitmapH = m->bitmapHeight;
            emit updateCommonByView();
            break;
        }
        return false;
    case MaskMemento::PointAdded:
        // Selected points are referred to by index, and removing points shifts the indexes.
        clearSelection();
        for (const MaskPointRecord &rec : m->points)
            removeControlPoint(mEdges.value(rec.edgeIndex), rec.pointIndex);
        redrawMask();
        break;
    case MaskMemento::PointsDeleted:
        // Relies on the records being in ascending order, as createMemento and createRedoMememto
        // leave them.
        insertControlPoints(m->points);
        redrawMask();
        break;
    case MaskMemento::RotatedRight: rotateLeft(); break;
    case MaskMemento::RotatedLeft: rotateRight(); break;
    case MaskMemento::FlippedHori: flipHori(); break;
    case MaskMemento::FlippedVert: flipVert(); break;
    default: break;
    }
    return true;
}

bool MaskScene::undo(EditHistory &history)
{
    MaskMemento *m = history.popUndo();
    if (!m)
        return false;
    // Must precede restoreFromMemento, because it captures the state that redo returns to.
    MaskMemento *reverse = createRedoMememto(m);
    const MaskMemento *newestRedo = history.peekRedo();
    // Undoing a stacking step while the newest redo step is of another sort starts a new redo
    // chain; the reverse is pushed after the clearing so that it survives.
    if (stackingKind(m->kind) && newestRedo && !stackingKind(newestRedo->kind))
        history.clearRedo();
    history.pushRedo(reverse);
    const bool ok = restoreFromMemento(m);
    // popUndo handed the snapshot over, so it is freed here once it has been applied.
    delete m;
    return ok;
}

bool MaskScene::redo(EditHistory &history)
{
    MaskMemento *m = history.popRedo();
    if (!m)
        return false;
    // Built from the state before the redo, so the next undo leads back to it.
    history.pushUndo(createRedoMememto(m));
    const bool ok = restoreFromMemento(m);
    // Read before m is deleted. On the redo side this kind is the reverse of an undone deletion,
    // so applying it has just removed the bitmap.
    const bool addedBitmap = m->kind == MaskMemento::BitmapAdded;
    delete m;
    // A step that did not apply, or a bitmap taken out again, ends the redo
    // chain: the steps after it were recorded against another stack.
    if (!ok || addedBitmap) {
        qDebug() << "Redo status: force terminate.";
        history.clearRedo();
    }
    return ok;
}
