// Mouse, keys and selection of the mask scene: hit tests and their priority,
// drags with their undo snapshots, the rubber band, hover feedback, numeric
// fine tune and the control-point operations.

#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>

#include "masking/MaskUtils.h"
#include "masking/MaskingCommon.h"
#include "maskscene/CustomGraphicsToolButton.h"
#include "maskscene/MaskScene.h"
#include "maskscene/MaskSceneHost.h"

// Reverses edgePressCode(): the quotient by edgeCodesPerSide is the side and the remainder is the
// part. Returns false for PressNone-like codes, warp, bitmap, tangent and cross-point codes, and
// then leaves side and part untouched, so callers must test the result before they read either.
// mouseMoveEvent() uses the side directly as an index into mEdges.
bool MaskScene::decodeEdgePress(int code, int &side, EdgePart &part)
{
    // The outer bounds run from the first part of Left to the last part of Bottom, so codes
    // outside the edge block are refused before any division.
    if (code < edgePressCode(Masking::Left, PartStart) || code > edgePressCode(Masking::Bottom, PartStrokeDrag))
        return false;
    // Inside the block there may still be remainders that belong to no part, so the remainder gets
    // its own range test before it is cast to EdgePart.
    const int p = code % edgeCodesPerSide;
    if (p < PartStart || p > PartStrokeDrag)
        return false;
    side = code / edgeCodesPerSide;
    part = EdgePart(p);
    return true;
}

// ---- point selection bookkeeping ------------------------------------------------

void MaskScene::pruneStaleSelection()
{
    // Runs from the back because removeAt() shifts the later entries down. Removing entry 2 of
    // five moves entries 3 and 4, which have been checked by then.
    for (int k = mPointSelection.size() - 1; k >= 0; --k) {
        const PointRef &ref = mPointSelection[k];
        // An index means something only for the point list it was taken from. A different
        // pointsVersion() marks the list as changed since then, so the reference is dropped even
        // if its index is still in range.
        if (!ref.edge || ref.edge->pointsVersion() != ref.version || ref.index < 0
            || ref.index >= ref.edge->controlPointCount())
            mPointSelection.removeAt(k);
    }
}

// Declares the stored indices valid for the edges' present point lists. Call it only when the
// indices are known to be right, as at the end of insertControlPoints(); after any other change it
// would revive references that now name a different point.
void MaskScene::restampPointSelection()
{
    for (PointRef &ref : mPointSelection)
        ref.version = ref.edge ? ref.edge->pointsVersion() : 0;
    // With the versions just renewed, this can only drop entries without an edge or with an index
    // out of range.
    pruneStaleSelection();
}

// The scene's list and the multi-selection marks inside the edges describe the same selection, so
// both are emptied together.
void MaskScene::clearPointSelection()
{
    mPointSelection.clear();
    clearAllMultiSelections();
}

// Applies the test of pruneStaleSelection() to a copy, which lets a const caller get valid
// references while the stale ones stay in the member list until the next prune.
QList<MaskScene::PointRef> MaskScene::pointSelection() const
{
    QList<PointRef> live;
    for (const PointRef &ref : mPointSelection)
        if (ref.edge && ref.edge->pointsVersion() == ref.version && ref.index >= 0
            && ref.index < ref.edge->controlPointCount())
            live << ref;
    return live;
}

// Turns a distance in the scene into whole panel pixels. At a scale of 0.5 a shift of 3 gives 6;
// at a scale of 4 a shift of 1 gives 0.25 and so rounds to 0. The scale must not be zero.
int MaskScene::pointsDelta(double sceneShift, double scale) const { return qRound(sceneShift / scale); }


// Has to run before the change it guards, since the snapshot must hold the old state. Nothing is
// pushed when createMemento() returns null; otherwise the host owns the object from here on.
void MaskScene::pushSnapshot(int kind)
{
    if (MaskMemento *m = createMemento(kind))
        mHost->pushUndo(m);
}

// Combines the view's per-side lock with the edge's own lock and enabled state. A disabled edge
// counts as locked, so the hit tests here pass over it just as they do over a locked one.
bool MaskScene::sideLocked(const MaskEdge *edge) const
{
    return settings().edgeLocked[edge->side()] || edge->isLocked() || !edge->isEnabled();
}

// ---- hit tests ------------------------------------------------------------------

int MaskScene::crossPointIndexAt(const QPointF &p) const
{
    // The lowest index wins where handles overlap. A cross point depends on two edges, so a lock
    // on either one is enough to keep it from being grabbed.
    for (int i = 0; i < mCrossPoints.size(); ++i) {
        const MaskCrossPoint *cp = mCrossPoints[i];
        if (sideLocked(cp->edgeA()) || sideLocked(cp->edgeB()))
            continue;
        const QRectF r = cp->sceneRect();
        if (p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom())
            return i;
    }
    return -1;
}

// Writes out only on a hit; after false the caller's pointer still has its former value.
bool MaskScene::crossPointAt(const QPointF &scenePos, MaskCrossPoint *&out) const
{
    const int i = crossPointIndexAt(scenePos);
    if (i < 0)
        return false;
    out = mCrossPoints[i];
    return true;
}

bool MaskScene::markerAt(const QPointF &p, MaskEdge *&edge, bool &isStart) const
{
    // Topmost first: the edges' markers stack in creation order (top, bottom,
    // left, right), each end marker above its start marker.
    const MaskEdge *order[4] = {&mRightEdge, &mLeftEdge, &mBottomEdge, &mTopEdge};
    for (const MaskEdge *e : order) {
        if (sideLocked(e))
            continue;
        // The end marker is tried first, in keeping with the stacking order above: where both
        // markers of an edge overlap, the press takes the end marker.
        for (const bool start : {false, true}) {
            // The marker position is kept in panel pixels and has to be mapped to the scene before
            // it is compared with p. The square is centred on it and includes its borders: with a
            // handle size of 10 and a centre at x 100, it reaches from 95 to 105.
            const QPointF c = QPointF(mPanelToScene.map(start ? e->startPoint() : e->endPoint()));
            const double half = MaskEdge::handleSize / 2.0;
            if (p.x() >= c.x() - half && p.x() <= c.x() + half && p.y() >= c.y() - half && p.y() <= c.y() + half) {
                edge = const_cast<MaskEdge *>(e);
                isStart = start;
                return true;
            }
        }
    }
    return false;
}

// Accepts a null button, so callers can ask about a warp button that was not created. A hidden
// button takes no hits.
bool MaskScene::buttonAt(const QPointF &p, CustomGraphicsToolButton *button) const
{
    return button && button->isVisible() && button->sceneBoundingRect().contains(p);
}

// Searches from the last bitmap to the first. On a hit it also stores the handle number in
// mBitmapHandle, which resizeBitmap() reads during the drag; this is why the method is not const.
bool MaskScene::bitmapHandleAt(const QPointF &p, int &index)
{
    if (mBitmapLocked || !mBitmapActive)
        return false;
    for (int i = mBitmaps.size() - 1; i >= 0; --i) {
        int handle = 0;
        if (mBitmaps[i]->handleAt(p, handle)) {
            mBitmapHandle = handle;
            index = i;
            return true;
        }
    }
    return false;
}

// Returns the index of the last bitmap in the list whose body holds p, or -1. A locked or inactive
// bitmap layer gives -1 everywhere, so presses there fall through to the rubber band.
int MaskScene::bitmapBodyAt(const QPointF &p) const
{
    if (mBitmapLocked || !mBitmapActive)
        return -1;
    for (int i = mBitmaps.size() - 1; i >= 0; --i)
        if (mBitmaps[i]->bodyContains(p))
            return i;
    return -1;
}

// The first unlocked edge in mEdges order that reports a hit wins. Use edge and index only after
// true.
bool MaskScene::controlPointAt(const QPointF &scenePos, MaskEdge *&edge, int &index) const
{
    for (MaskEdge *e : mEdges) {
        if (sideLocked(e))
            continue;
        if (e->controlPointAt(scenePos, &index)) {
            edge = e;
            return true;
        }
    }
    return false;
}

// On a hit, index names the control point and which tells its tangent handles apart. leftPress()
// stores both, because the drag addresses the handle through them.
bool MaskScene::tangentHandleAt(const QPointF &p, MaskEdge *&edge, int &index, int &which) const
{
    for (MaskEdge *e : mEdges) {
        if (sideLocked(e))
            continue;
        if (e->tangentHandleAt(p, index, which)) {
            edge = e;
            return true;
        }
    }
    return false;
}

// Besides the edge it hands back the segment and the point on the stroke found by hitTest(), so
// that a caller can place something there; the press and hover code needs only the edge.
bool MaskScene::edgeAt(const QPointF &scenePos, MaskEdge *&edge, int &segment, QPointF &onStroke) const
{
    for (MaskEdge *e : mEdges) {
        if (sideLocked(e))
            continue;
        if (e->hitTest(scenePos, segment, onStroke)) {
            edge = e;
            return true;
        }
    }
    return false;
}

// ---- selection ------------------------------------------------------------------

void MaskScene::selectStartMarker(MaskEdge *edge)
{
    edge->setStartSelected(true);
    mSelectedEdge = edge;
    mSelectionKind = SelectStart;
    emit fineTuneSelect(edge->startPoint(), edge->startMoveRange());
}

void MaskScene::selectEndMarker(MaskEdge *edge)
{
    edge->setEndSelected(true);
    mSelectedEdge = edge;
    mSelectionKind = SelectEnd;
    emit fineTuneSelect(edge->endPoint(), edge->endMoveRange());
}

// An index out of range leaves the former selection as it was. Only the single framed point is set
// here; membership in mPointSelection is up to the caller, and dragPoints() moves that list rather
// than this point.
void MaskScene::selectControlPoint(MaskEdge *edge, int index)
{
    if (index < 0 || index >= edge->controlPointCount())
        return;
    edge->setControlPointSelected(true, index);
    mSelectedEdge = mLastEdge = edge;
    mSelectedPointIndex = index;
    mSelectionKind = SelectPoint;
    emit fineTuneSelect(edge->controlPoints()[index], edge->pointMoveRange());
}

// Sets mEdgeFineTune as well, because clearSelection() looks at the edges' stroke and fine-tune
// marks only while that flag is set. No position is signalled for a whole stroke.
void MaskScene::selectEdge(MaskEdge *edge)
{
    edge->setSelected(true);
    mSelectedEdge = mLastEdge = edge;
    mSelectionKind = SelectEdge;
    mEdgeFineTune = true;
    edge->setFineTuneSelected(true);
}

void MaskScene::selectCrossPoint(MaskCrossPoint *cp)
{
    cp->setSelected(true);
    cp->setFineTuneSelected(true);
    mSelectionKind = SelectCross;
    mSelectedCrossPoint = cp;
    // indexOf() gives -1 for a cross point that is not in the list, and dragCrossPoint() ignores
    // that index.
    mSelectedCrossIndex = mCrossPoints.indexOf(cp);
    mCrossFineTune = true;
    // The range is inclusive, hence the minus one: a panel 800 wide allows x from 0 to 799.
    emit fineTuneSelect(cp->roundedCrossing(),
                          Masking::MarkerMoveRange{0, mPanelRect.width() - 1, 0, mPanelRect.height() - 1});
}

// Sends the complete geometry, not just a position. resizeBitmap() calls it again after each step
// so that the listeners follow the new size.
void MaskScene::selectBitmapForFineTune(const MaskBitmapItem *bitmap)
{
    mSelectionKind = SelectBitmap;
    emit fineTuneBitmapSelect(bitmap->geometry());
}

// Does not deselect the other bitmaps; the mouse handlers call deselectBitmaps() first. The
// selection index is set before the signals go out, so a slot that reads the scene's state finds
// the new bitmap.
void MaskScene::selectBitmap(int index)
{
    if (index < 0 || index >= mBitmaps.size())
        return;
    MaskBitmapItem *bitmap = mBitmaps[index];
    bitmap->setSelected(true);
    mSelectedBitmap = index;
    selectBitmapForFineTune(bitmap);
    emit bitmapSelected();
    emit bitmapPosChanged(bitmap->position());
    emit bitmapSizeChanged(QSize(bitmap->width(), bitmap->height()));
}

// Leaves mSelectionKind alone. If it still says SelectBitmap, the index of -1 is what stops the
// numeric setters and moveSelection() from touching a bitmap.
void MaskScene::deselectBitmaps()
{
    mSelectedBitmap = -1;
    for (MaskBitmapItem *bitmap : qAsConst(mBitmaps))
        bitmap->setSelected(false);
    emit bitmapDeSelected();
}

void MaskScene::deselectEdges()
{
    for (MaskEdge *e : qAsConst(mEdges))
        e->setSelected(false);
}

void MaskScene::deselectCrossPoints()
{
    for (MaskCrossPoint *cp : qAsConst(mCrossPoints)) {
        cp->setSelected(false);
        cp->setFineTuneSelected(false);
    }
    mCrossFineTune = false;
}

void MaskScene::clearAllMultiSelections()
{
    for (MaskEdge *e : qAsConst(mEdges))
        e->clearMultiSelection();
}

// Drops the marks inside the edges and the selection kind. mPointSelection, mSelectedBitmap,
// mSelectedEdge and mLastEdge keep their values, which leftPress() relies on when a Ctrl press
// extends a group of points.
void MaskScene::clearSelection()
{
    bool changed = false;
    for (MaskEdge *e : qAsConst(mEdges)) {
        if (e->hasSelection()) {
            e->clearSelection();
            changed = true;
        }
    }
    // A stroke highlighted merely by hovering does not set mEdgeFineTune, so its highlight is left
    // for hover() to remove.
    if (mEdgeFineTune) {
        for (MaskEdge *e : qAsConst(mEdges)) {
            if (e->isSelected() || e->isFineTuneSelected()) {
                e->setSelected(false);
                e->setFineTuneSelected(false);
                changed = true;
            }
        }
        mEdgeFineTune = false;
    }
    if (changed)
        mHost->updateView();
    // Resetting the kind is what disables the remembered mSelectedEdge: the key and numeric
    // handlers choose their target by kind. The signal is sent even if nothing was selected.
    mSelectionKind = SelectNone;
    emit fineTuneDeSelect();
}

void MaskScene::clearSelectionUnless(bool keep)
{
    if (!keep)
        clearSelection();
}

// Redraws only if a highlight was really on, as leftPress() calls this for nearly every press.
void MaskScene::clearCrossHighlights()
{
    bool any = false;
    for (bool &h : mCrossHighlight) {
        any = any || h;
        h = false;
    }
    if (any)
        redrawMask();
}

// Tangent handles belong to a framed control point. Once an edge has no framed point, its handles
// would stay on screen with nothing to refer to.
void MaskScene::hideOrphanTangents()
{
    bool any = false;
    for (MaskEdge *e : qAsConst(mEdges)) {
        if (!e->hasPointFrame() && e->tangentHandlesShown()) {
            e->setBezierHandlesVisible(false);
            any = true;
        }
    }
    if (any) {
        mHost->updateView();
        redrawMask();
    }
}

// Ends the current gesture without taking back what it has already moved. With the press code
// reset, further mouse moves only hover until the next press.
void MaskScene::escapeEdit()
{
    // Runs before clearSelection(), so it judges each edge by the frames it still has at this
    // moment.
    hideOrphanTangents();
    clearSelection();
    if (mRubberBandActive) {
        mRubberBandActive = false;
        redrawMask();
    }
    mPressCode = PressNone;
    mHost->setViewCursor(Qt::ArrowCursor);
}

// Starts each mode with no point selected, both in the edges and in the scene's list, whichever
// way the switch goes.
void MaskScene::setEditPoints(bool on)
{
    mEditPoints = on;
    for (MaskEdge *e : qAsConst(mEdges)) {
        e->setEditPoints(on);
        e->clearMultiSelection();
        e->clearSelection();
        e->setBezierHandlesVisible(false);
    }
    mPointSelection.clear();
    redrawMask();
}

// ---- mouse ------------------------------------------------------------------------

void MaskScene::triggerMouseEvent(QMouseEvent *event)
{
    QEvent::Type type;
    switch (event->type()) {
    case QEvent::MouseButtonPress: type = QEvent::GraphicsSceneMousePress; break;
    case QEvent::MouseButtonRelease: type = QEvent::GraphicsSceneMouseRelease; break;
    case QEvent::MouseMove: type = QEvent::GraphicsSceneMouseMove; break;
    default: return;
    }
    QGraphicsSceneMouseEvent sceneEvent(type);
    const QPointF p(qRound(event->localPos().x()), qRound(event->localPos().y()));
    sceneEvent.setScenePos(p);
    sceneEvent.setPos(p);
    sceneEvent.setButton(event->button());
    sceneEvent.setButtons(event->buttons());
    sceneEvent.setModifiers(event->modifiers());
    switch (type) {
    case QEvent::GraphicsSceneMousePress: mousePressEvent(&sceneEvent); break;
    case QEvent::GraphicsSceneMouseRelease: mouseReleaseEvent(&sceneEvent); break;
    default: mouseMoveEvent(&sceneEvent); break;
    }
}

void MaskScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF p = event->scenePos();
    if (event->button() == Qt::LeftButton) {
        leftPress(p, event->modifiers() & Qt::ControlModifier);
    } else if (event->button() == Qt::RightButton) {
        deselectBitmaps();
        const int i = bitmapBodyAt(p);
        if (i >= 0) {
            selectBitmap(i);
            mPressCode = PressBitmapHandle;
        } else {
            mPressCode = PressNone;
        }
    }
    // Set after the press is handled; the first move event measures its shift from this point.
    mLastScenePos = p;
    event->accept();
}

// Works in stages: warp buttons, then markers and cross points, then bitmap and point handles, and
// only then strokes, bitmap bodies and the rubber band. An earlier stage sets grab and so shuts
// out the later ones. The outcome is left in mPressCode, which mouseMoveEvent() and
// mouseReleaseEvent() act on.
void MaskScene::leftPress(const QPointF &p, bool ctrl)
{
    // What the press took hold of before strokes and bitmap bodies are tried.
    enum class Grab { Nothing, WarpButton, Marker, CrossPoint, BitmapHandle, Tangent, ControlPoint };
    Grab grab = Grab::Nothing;
    // The group test further down compares stored indices with the hit one, so references to
    // outdated point lists must go first.
    pruneStaleSelection();

    if (buttonAt(p, mViewWarpButton)) {
        mPressCode = PressViewWarp;
        if (mViewWarp) {
            mViewWarp = false;
            mViewWarpButton->setState(1);
            // Align Warp works only while View Warp is on, so switching View Warp off also resets
            // the align flag and its button and tells the host at once, not on release.
            mAlignWarp = false;
            mAlignWarpButton->setState(0);
            mHost->changeAlignWarp(false);
        } else {
            mViewWarp = true;
            mViewWarpButton->setState(4);
        }
        grab = Grab::WarpButton;
    } else if (buttonAt(p, mAlignWarpButton) && mViewWarp) {
        mPressCode = PressAlignWarp;
        if (mAlignWarp) {
            mAlignWarp = false;
            mAlignWarpButton->setState(1);
        } else {
            mAlignWarp = true;
            mAlignWarpButton->setState(4);
        }
        grab = Grab::WarpButton;
    } else {
        // Keeps mPointSelection, so the later stages can still tell whether the pressed point
        // already belonged to the group.
        clearSelection();
        deselectBitmaps();
        deselectEdges();
        MaskEdge *edge = nullptr;
        bool isStart = true;
        int crossIndex = -1;
        if (markerAt(p, edge, isStart)) {
            if (isStart)
                selectStartMarker(edge);
            else
                selectEndMarker(edge);
            mPressCode = edgePressCode(edge->side(), isStart ? PartStart : PartEnd);
            grab = Grab::Marker;
        } else if ((crossIndex = crossPointIndexAt(p)) >= 0) {
            mSelectedCrossIndex = crossIndex;
            selectCrossPoint(mCrossPoints[crossIndex]);
            // At most one cross point is highlighted; the redraw is skipped if it is the right one
            // already.
            if (!mCrossHighlight[crossIndex]) {
                for (int k = 0; k < 4; ++k)
                    mCrossHighlight[k] = k == crossIndex;
                redrawMask();
            }
            mPressCode = PressCrossPoint;
            grab = Grab::CrossPoint;
        }
    }

    if (grab != Grab::CrossPoint) {
        clearCrossHighlights();
        if (grab == Grab::Nothing) {
            int index = -1;
            MaskEdge *edge = nullptr;
            int which = 0;
            if (bitmapHandleAt(p, index)) {
                selectBitmap(index);
                mPressCode = PressBitmapHandle;
                grab = Grab::BitmapHandle;
            } else if (mEditPoints && tangentHandleAt(p, edge, index, which)) {
                mPressCode = PressTangent;
                mLastEdge = edge;
                mLastPointIndex = index;
                mTangentHandle = which;
                selectControlPoint(edge, index);
                edge->setBezierHandlesVisible(true);
                mHost->setViewCursor(Qt::CrossCursor);
                grab = Grab::Tangent;
            } else if (mEditPoints && controlPointAt(p, edge, index)) {
                mLastEdge = edge;
                mLastPointIndex = index;
                mPressCode = edgePressCode(edge->side(), PartPoint);
                for (MaskEdge *other : qAsConst(mEdges))
                    if (other != edge)
                        other->setBezierHandlesVisible(false);
                mHost->setViewCursor(Qt::CrossCursor);
                // Looks up the pressed point in the group. Ctrl on a member takes it out; a plain
                // press on a member keeps the group, so that all of it can be dragged; a plain
                // press on another point starts a new group, and Ctrl adds to the old one.
                int found = -1;
                for (int k = 0; k < mPointSelection.size(); ++k)
                    if (mPointSelection[k].edge == edge && mPointSelection[k].index == index)
                        found = k;
                if (found >= 0) {
                    if (ctrl) {
                        mPointSelection.removeAt(found);
                        edge->setPointMultiSelected(false, index);
                    } else {
                        selectControlPoint(edge, index);
                    }
                } else {
                    if (!ctrl) {
                        clearSelection();
                        clearPointSelection();
                    }
                    // Stored with the current version, otherwise the next prune would discard the
                    // entry.
                    mPointSelection.append(PointRef{edge, index, edge->pointsVersion()});
                    edge->setPointMultiSelected(true, index);
                    selectControlPoint(edge, index);
                }
                grab = Grab::ControlPoint;
            }
        }
    }

    if (grab != Grab::Tangent && grab != Grab::ControlPoint)
        hideOrphanTangents();
    if (grab == Grab::CrossPoint) {
        clearPointSelection();
    } else if (!(ctrl || (grab == Grab::ControlPoint && !mPointSelection.isEmpty()))) {
        clearSelection();
        clearPointSelection();
    }

    if (grab == Grab::Nothing) {
        MaskEdge *edge = nullptr;
        int segment = 0;
        QPointF foot;
        int body = -1;
        if (edgeAt(p, edge, segment, foot)) {
            mLastEdge = edge;
            mPressCode = edgePressCode(edge->side(), PartStroke);
            // Only highlights the stroke. selectEdge() is not called, so the selection kind stays
            // SelectNone, and the drag finds its edge through the side in the press code.
            edge->setSelected(true);
            mHost->setViewCursor(Qt::ClosedHandCursor);
        } else if ((body = bitmapBodyAt(p)) >= 0) {
            selectBitmap(body);
            mPressCode = PressBitmapBody;
        } else {
            mPressCode = PressNone;
            // Holding Ctrl starts no band, because a band replaces the point selection when it is
            // released, while Ctrl is meant to keep it.
            if (!mRubberBandActive && !ctrl) {
                mRubberBandActive = true;
                const QPoint q(qRound(p.x()), qRound(p.y()));
                // Both corners start at the press point; moves shift only the second one, so the
                // rectangle may become inverted until it is normalized.
                mRubberBand = QRect(q, q);
                redrawMask();
            }
        }
    }
}

// Dispatches on the press code. For gestures with separate Press and Drag codes, the first move
// switches to the Drag code and takes the snapshot before anything is changed. One drag therefore
// makes one undo step, and a click without movement makes none.
void MaskScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF p = event->scenePos();
    // The shift is counted from the previous event, not from the press, so mLastScenePos must be
    // renewed at the end of each move.
    const QPointF shift = p - mLastScenePos;
    const int pdx = pointsDelta(shift.x(), mFit.scaleX);
    const int pdy = pointsDelta(shift.y(), mFit.scaleY);
    const int code = mPressCode;
    int side = 0;
    EdgePart part = PartStart;
    const bool edgeCode = decodeEdgePress(code, side, part);

    if (code == PressTangent || code == DragTangent) {
        // mLastEdge, mLastPointIndex and mTangentHandle were fixed by the press, so the same
        // handle stays in hand even if the pointer passes over another one.
        if (code == PressTangent) {
            mPressCode = DragTangent;
            pushSnapshot(MaskMemento::TangentMoved);
        }
        if (mLastEdge) {
            mLastEdge->moveTangentHandleBy(mLastPointIndex, mTangentHandle, pdx, pdy);
            redrawMask();
        }
    } else if (edgeCode && part == PartStart) {
        MaskEdge *e = mEdges[side];
        // The position is announced only if the marker accepted the move, and it is read back from
        // the edge instead of being computed from the shift.
        if (e->moveStartBy(pdx, pdy)) {
            emit fineTunePosChanged(e->startPoint());
            redrawMask();
        }
    } else if (edgeCode && part == PartEnd) {
        MaskEdge *e = mEdges[side];
        if (e->moveEndBy(pdx, pdy)) {
            emit fineTunePosChanged(e->endPoint());
            redrawMask();
        }
    } else if (edgeCode && (part == PartPoint || part == PartPointDrag)) {
        if (part == PartPoint) {
            mPressCode = edgePressCode(side, PartPointDrag);
            pushSnapshot(MaskMemento::PointsMoved);
        }
        dragPoints(pdx, pdy);
    } else if (edgeCode && (part == PartStroke || part == PartStrokeDrag)) {
        if (part == PartStroke) {
            mPressCode = edgePressCode(side, PartStrokeDrag);
            mLastEdge = mEdges[side];
            pushSnapshot(MaskMemento::EdgeMoved);
        }
        dragEdge(mEdges[side], pdx, pdy);
    } else if (code == PressBitmapBody || code == DragBitmapBody) {
        if (code == PressBitmapBody) {
            pushSnapshot(MaskMemento::BitmapMoved);
            mPressCode = DragBitmapBody;
        }
        dragBitmap(pdx, pdy);
    } else if (code == PressBitmapHandle || code == DragBitmapHandle) {
        if (code == PressBitmapHandle) {
            pushSnapshot(MaskMemento::BitmapResized);
            mPressCode = DragBitmapHandle;
        }
        resizeBitmap(pdx, pdy);
    } else if (code == PressCrossPoint || code == DragCrossPoint) {
        if (code == PressCrossPoint) {
            mPressCode = DragCrossPoint;
            pushSnapshot(MaskMemento::CrossPointMoved);
        }
        dragCrossPoint(pdx, pdy);
    } else if (mRubberBandActive) {
        mRubberBand.setBottomRight(QPoint(qRound(p.x()), qRound(p.y())));
        redrawMask();
    } else {
        hover(p);
    }
    mLastScenePos = p;
    event->accept();
}

// Moves each selected point by itself. If mPanelRect spans x 0 to 799, a step of 15 takes a point
// from 700 to 715, while one at 790 would reach 805 and so stays put; the distances within the
// group can change at the border.
void MaskScene::dragPoints(int pdx, int pdy)
{
    // The loop indexes controlPoints() without a check of its own and depends on this prune.
    pruneStaleSelection();
    bool moved = false;
    for (const PointRef &ref : qAsConst(mPointSelection)) {
        const QPoint target = ref.edge->controlPoints()[ref.index] + QPoint(pdx, pdy);
        if (!mPanelRect.contains(target))
            continue;
        ref.edge->moveControlPoint(ref.index, target);
        // Sent for each moved point, so the listeners end up with the last one in the list.
        // moveSelection() sends the framed point's position afterwards to put that right.
        emit fineTunePosChanged(target);
        moved = true;
    }
    if (moved)
        redrawMask();
    emit updateNodeToProjector();
}

void MaskScene::dragEdge(MaskEdge *edge, int pdx, int pdy)
{
    // moveSelection() passes mSelectedEdge, which may be null.
    if (!edge)
        return;
    edge->moveBy(pdx, pdy, true);
    redrawMask();
    emit updateNodeToProjector();
}

void MaskScene::dragCrossPoint(int pdx, int pdy)
{
    // The index can be -1 or outlive a change of the list, so it is checked at each step.
    if (mSelectedCrossIndex < 0 || mSelectedCrossIndex >= mCrossPoints.size())
        return;
    MaskCrossPoint *cp = mCrossPoints[mSelectedCrossIndex];
    cp->moveBy(pdx, pdy);
    emit fineTunePosChanged(cp->roundedCrossing());
    redrawMask();
    emit updateNodeToProjector();
}

void MaskScene::dragBitmap(int pdx, int pdy)
{
    if (mSelectedBitmap < 0 || mSelectedBitmap >= mBitmaps.size())
        return;
    MaskBitmapItem *bitmap = mBitmaps[mSelectedBitmap];
    bitmap->moveBy(pdx, pdy);
    redrawMask();
    emit updateNodeToProjector();
    emit bitmapPosChanged(bitmap->position());
}

void MaskScene::resizeBitmap(int pdx, int pdy)
{
    if (mSelectedBitmap < 0 || mSelectedBitmap >= mBitmaps.size())
        return;
    MaskBitmapItem *bitmap = mBitmaps[mSelectedBitmap];
    // mBitmapHandle decides which side or corner follows the mouse; it comes from the hit test at
    // the press.
    bitmap->resizeBy(pdx, pdy, mBitmapHandle);
    // Also sets the kind to SelectBitmap again, which a plain press on a handle had cleared, so
    // the numeric setters work on this bitmap after a resize.
    selectBitmapForFineTune(bitmap);
    redrawMask();
    emit updateNodeToProjector();
    emit bitmapSizeChanged(QSize(bitmap->width(), bitmap->height()));
}

// Handles are numbered around the frame, corners even and sides odd. Opposite ones differ by 4 and
// share a cursor: 1 and 5 both resize vertically.
Qt::CursorShape MaskScene::handleCursor(int handle)
{
    switch (handle) {
    case 0:
    case 4: return Qt::SizeFDiagCursor;
    case 1:
    case 5: return Qt::SizeVerCursor;
    case 2:
    case 6: return Qt::SizeBDiagCursor;
    case 3:
    case 7: return Qt::SizeHorCursor;
    default: return Qt::CrossCursor;
    }
}

// Runs for moves without an active gesture. Updates the warp buttons, chooses the cursor and keeps
// stroke highlights in step with the pointer. The order of the tests follows leftPress() for
// markers, cross points, tangents and points, so the cross cursor shows where a press would take
// hold of one.
void MaskScene::hover(const QPointF &p)
{
    if (mViewWarpButton) {
        // States 4 and 1 are set by a press and are left alone here; otherwise a small movement
        // between press and release would overwrite them. The other states switch between 3 over
        // the button and 0 elsewhere.
        const int vw = mViewWarpButton->state();
        if (vw != 4 && vw != 1)
            mViewWarpButton->setState(buttonAt(p, mViewWarpButton) ? 3 : 0);
        const int aw = mAlignWarpButton->state();
        if (aw != 4 && aw != 1) {
            if (!buttonAt(p, mAlignWarpButton))
                mAlignWarpButton->setState(0);
            else if (mViewWarpButton->state() == 4)
                mAlignWarpButton->setState(3);
        }
    }
    MaskEdge *edge = nullptr;
    bool isStart = false;
    int index = 0;
    int which = 0;
    bool pointer = false;
    if (markerAt(p, edge, isStart) || crossPointIndexAt(p) >= 0)
        pointer = true;
    else if (mEditPoints && (tangentHandleAt(p, edge, index, which) || controlPointAt(p, edge, index)))
        pointer = true;
    if (pointer) {
        mHost->setViewCursor(Qt::CrossCursor);
    } else {
        int segment = 0;
        QPointF foot;
        MaskEdge *stroked = nullptr;
        const bool strokeHit = edgeAt(p, stroked, segment, foot);
        if (strokeHit && !stroked->isSelected()) {
            stroked->setSelected(true);
            redrawMask();
        }
        // The bitmap cursor: a resize arrow over the selected bitmap's
        // handles, the cross over a body, the arrow elsewhere.
        Qt::CursorShape cursor = Qt::ArrowCursor;
        if (!mBitmapLocked && mBitmapActive) {
            for (int i = mBitmaps.size() - 1; i >= 0; --i) {
                int handle = 0;
                if (mBitmaps[i]->handleAt(p, handle)) {
                    // Only the selected bitmap offers resize arrows. On a handle of another bitmap
                    // the search moves on to the next one in the list, without testing this one's
                    // body.
                    if (i != mSelectedBitmap)
                        continue;
                    mBitmapHandle = handle;
                    cursor = handleCursor(handle);
                    break;
                }
                if (mBitmaps[i]->bodyContains(p)) {
                    cursor = Qt::CrossCursor;
                    break;
                }
            }
        }
        mHost->setViewCursor(cursor);
        // Returning here keeps the highlight just given to the stroke; the loop below would remove
        // it at once.
        if (strokeHit)
            return;
    }
    // The edge being dragged keeps its highlight.
    int dragged = -1;
    EdgePart part = PartStart;
    if (!decodeEdgePress(mPressCode, dragged, part) || part != PartStrokeDrag)
        dragged = -1;
    bool changed = false;
    for (MaskEdge *e : {static_cast<MaskEdge *>(&mTopEdge), static_cast<MaskEdge *>(&mLeftEdge),
                        static_cast<MaskEdge *>(&mRightEdge), static_cast<MaskEdge *>(&mBottomEdge)}) {
        // Fine-tune selected strokes keep their mark, as that comes from a selection and not from
        // hovering; clearSelection() removes it.
        if (e->isSelected() && !e->isFineTuneSelected() && int(e->side()) != dragged) {
            e->setSelected(false);
            changed = true;
        }
    }
    if (changed)
        redrawMask();
}

// Finishes the gesture: settles the warp buttons, resets press code and cursor, evaluates the
// rubber band and has the mask stored, whichever button was released.
void MaskScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF p = event->scenePos();
    // Must come before mPressCode is reset below, since it asks whether the press had taken hold
    // of something.
    if (event->button() == Qt::LeftButton && mPressCode != PressNone && maskingCommon().maskPreviewOn)
        emit previewImage();
    if (mPressCode == PressViewWarp) {
        if (buttonAt(p, mViewWarpButton)) {
            if (mViewWarpButton->state() != 4)
                mViewWarpButton->setState(3);
            // The press has already flipped mViewWarp; the host learns of it only if the release
            // is on the button too.
            mHost->setViewWarp(mViewWarp);
        } else if (mViewWarpButton->state() == 1) {
            mViewWarpButton->setState(2);
        }
    } else if (mPressCode == PressAlignWarp) {
        if (buttonAt(p, mAlignWarpButton)) {
            if (mAlignWarpButton->state() != 4)
                mAlignWarpButton->setState(3);
            mHost->changeAlignWarp(mAlignWarp);
            // The flag and button go back to their resting state once the host has been told, so
            // the next press switches align on again and reports true.
            mAlignWarp = false;
            mAlignWarpButton->setState(0);
        } else if (mAlignWarpButton->state() == 1) {
            mAlignWarpButton->setState(2);
        }
    }
    mPressCode = PressNone;
    mHost->setViewCursor(Qt::ArrowCursor);
    if (mRubberBandActive) {
        if (mEditPoints)
            selectPointsInRubberBand();
        mRubberBandActive = false;
        redrawMask();
    }
    mHost->saveMaskToProject();
    event->accept();
}

// Replaces the point selection with the points whose handle centres lie in the band. Handles that
// are merely touched do not count.
void MaskScene::selectPointsInRubberBand()
{
    mPointSelection.clear();
    // A band drawn upwards or to the left has its corners the wrong way round, and contains()
    // needs them in order.
    const QRect band = mRubberBand.normalized();
    for (MaskEdge *e : qAsConst(mEdges)) {
        if (sideLocked(e))
            continue;
        e->clearMultiSelection();
        for (int i = 0; i < e->controlPointCount(); ++i) {
            const QRectF r = e->handleRect(i);
            // The centre is rounded because the band is in whole pixels: a handle at x 10 with
            // width 7 has its centre at 13.5, which becomes 14.
            const QPoint centre(qRound(r.x() + r.width() / 2), qRound(r.y() + r.height() / 2));
            if (band.contains(centre)) {
                e->setPointMultiSelected(true, i);
                // Called for each hit, so the last point found becomes the one that fine tuning
                // refers to, while the list keeps the whole group.
                selectControlPoint(e, i);
                mPointSelection.append(PointRef{e, i, e->pointsVersion()});
            }
        }
    }
}

// ---- keys and numeric fine tune -----------------------------------------------------

void MaskScene::moveSelection(int dx, int dy, bool autoRepeat)
{
    const int pdx = pointsDelta(dx, mFit.scaleX);
    const int pdy = pointsDelta(dy, mFit.scaleY);
    switch (mSelectionKind) {
    case SelectStart:
        if (mSelectedEdge) {
            const QPoint s = mSelectedEdge->startPoint() + QPoint(dx, dy);
            mSelectedEdge->setStart(s.x(), s.y());
            emit fineTunePosChanged(mSelectedEdge->startPoint());
        }
        break;
    case SelectEnd:
        if (mSelectedEdge) {
            const QPoint e = mSelectedEdge->endPoint() + QPoint(dx, dy);
            mSelectedEdge->setEnd(e.x(), e.y());
            emit fineTunePosChanged(mSelectedEdge->endPoint());
        }
        break;
    case SelectPoint:
        if (!autoRepeat)
            pushSnapshot(MaskMemento::PointsMoved);
        dragPoints(pdx, pdy);
        if (mSelectedEdge && mSelectedPointIndex >= 0 && mSelectedPointIndex < mSelectedEdge->controlPointCount())
            emit fineTunePosChanged(mSelectedEdge->controlPoints()[mSelectedPointIndex]);
        break;
    case SelectEdge:
        if (!autoRepeat)
            pushSnapshot(MaskMemento::EdgeMoved);
        dragEdge(mSelectedEdge, pdx, pdy);
        break;
    case SelectCross:
        if (mSelectedCrossPoint) {
            if (!autoRepeat)
                pushSnapshot(MaskMemento::CrossPointMoved);
            // Looks the index up afresh from the pointer, because the stored one may have been
            // changed by a later press or a changed list.
            mSelectedCrossIndex = mCrossPoints.indexOf(mSelectedCrossPoint);
            dragCrossPoint(pdx, pdy);
        }
        break;
    default:
        // Decided by mSelectedBitmap and not by the kind: a plain press on a bitmap handle leaves
        // the kind at SelectNone although the bitmap is still selected, and the keys should move
        // it all the same.
        if (mSelectedBitmap >= 0) {
            if (!autoRepeat)
                pushSnapshot(MaskMemento::BitmapMoved);
            dragBitmap(pdx, pdy);
        }
        break;
    }
    redrawMask();
}

// Puts the selected item at an absolute x and keeps its y. A whole stroke has no single x, so
// SelectEdge falls to the default and nothing is moved.
void MaskScene::setSelectionX(int x)
{
    switch (mSelectionKind) {
    case SelectStart:
        if (mSelectedEdge)
            mSelectedEdge->setStart(x, mSelectedEdge->startPoint().y());
        break;
    case SelectEnd:
        if (mSelectedEdge)
            mSelectedEdge->setEnd(x, mSelectedEdge->endPoint().y());
        break;
    case SelectPoint:
        if (mSelectedEdge && mSelectedPointIndex >= 0 && mSelectedPointIndex < mSelectedEdge->controlPointCount())
            mSelectedEdge->moveControlPoint(mSelectedPointIndex,
                                            QPoint(x, mSelectedEdge->controlPoints()[mSelectedPointIndex].y()));
        break;
    case SelectCross:
        if (mSelectedCrossPoint) {
            // Cross points and bitmaps offer only relative moves, so the target is turned into a
            // distance. With the crossing at 100.4 and x at 120, the difference of 19.6 becomes a
            // move of 20.
            mSelectedCrossPoint->moveBy(qRound(x - mSelectedCrossPoint->crossing().x()), 0);
            emit fineTunePosChanged(mSelectedCrossPoint->roundedCrossing());
        }
        break;
    case SelectBitmap:
        if (mSelectedBitmap >= 0 && mSelectedBitmap < mBitmaps.size()) {
            pushSnapshot(MaskMemento::BitmapMoved);
            // A bitmap at x 50 that is to go to 80 is moved by 30.
            mBitmaps[mSelectedBitmap]->moveBy(x - mBitmaps[mSelectedBitmap]->position().x(), 0);
        }
        break;
    default: break;
    }
    redrawMask();
}

// The counterpart of setSelectionX(): y is set and x is kept, with the same checks and the same
// conversion to relative moves for cross points and bitmaps.
void MaskScene::setSelectionY(int y)
{
    switch (mSelectionKind) {
    case SelectStart:
        if (mSelectedEdge)
            mSelectedEdge->setStart(mSelectedEdge->startPoint().x(), y);
        break;
    case SelectEnd:
        if (mSelectedEdge)
            mSelectedEdge->setEnd(mSelectedEdge->endPoint().x(), y);
        break;
    case SelectPoint:
        if (mSelectedEdge && mSelectedPointIndex >= 0 && mSelectedPointIndex < mSelectedEdge->controlPointCount())
            mSelectedEdge->moveControlPoint(mSelectedPointIndex,
                                            QPoint(mSelectedEdge->controlPoints()[mSelectedPointIndex].x(), y));
        break;
    case SelectCross:
        if (mSelectedCrossPoint) {
            mSelectedCrossPoint->moveBy(0, qRound(y - mSelectedCrossPoint->crossing().y()));
            emit fineTunePosChanged(mSelectedCrossPoint->roundedCrossing());
        }
        break;
    case SelectBitmap:
        if (mSelectedBitmap >= 0 && mSelectedBitmap < mBitmaps.size()) {
            pushSnapshot(MaskMemento::BitmapMoved);
            mBitmaps[mSelectedBitmap]->moveBy(0, y - mBitmaps[mSelectedBitmap]->position().y());
        }
        break;
    default: break;
    }
    redrawMask();
}

// ---- control points ---------------------------------------------------------------

bool MaskScene::addControlPoint(MaskEdge *edge, int index, const QPointF &scenePos)
{
    if (!edge)
        return false;
    QPoint p = sceneToPanel(scenePos);
    // Clamped before the insertion, so a click just outside the panel yields a point on its
    // border.
    clampToPanel(p, panelSize());
    // If the edge refuses the point, the selection is left as it was.
    if (!edge->insertControlPoint(p, index))
        return false;
    mLastEdge = edge;
    mLastPointIndex = index;
    clearSelection();
    // The version is read after the insertion, as an earlier one would make the new reference
    // stale at the next prune.
    mPointSelection = {PointRef{edge, index, edge->pointsVersion()}};
    redrawMask();
    return true;
}

// Inserts the records in the given order, and each pointIndex is taken as final. Records of one
// edge should therefore come with rising indices: after inserting at 3, a later insertion at 1
// would push the first point to 4, while its reference still says 3.
void MaskScene::insertControlPoints(const QList<MaskPointRecord> &records)
{
    clearSelection();
    mPointSelection.clear();
    for (const MaskPointRecord &r : records) {
        // value() gives null for an edgeIndex outside the list, so such a record is skipped.
        MaskEdge *edge = mEdges.value(r.edgeIndex);
        if (!edge)
            continue;
        QPoint p(r.x, r.y);
        clampToPanel(p, panelSize());
        if (!edge->insertControlPoint(p, r.pointIndex))
            continue;
        mLastEdge = edge;
        mLastPointIndex = r.pointIndex;
        // The version 0 is a placeholder. Further records may change the same edge again, so all
        // references are stamped together after the loop.
        mPointSelection.append(PointRef{edge, r.pointIndex, 0});
    }
    restampPointSelection();
}

// Takes a point out of the selection and then out of its edge. It does not call redrawMask()
// itself, so a caller that needs the mask redrawn has to do so.
void MaskScene::removeControlPoint(MaskEdge *edge, int index)
{
    if (!edge)
        return;
    // Done before the removal, because afterwards this index may belong to the following point.
    for (int k = mPointSelection.size() - 1; k >= 0; --k)
        if (mPointSelection[k].edge == edge && mPointSelection[k].index == index)
            mPointSelection.removeAt(k);
    edge->clearMultiSelection();
    edge->removeControlPoint(index);
    // Other references to this edge carry the version from before the removal; those that no
    // longer match are dropped.
    pruneStaleSelection();
}

void MaskScene::deleteSelectedControlPoints()
{
    pruneStaleSelection();
    // Collects positions rather than indices, and all of them before the first removal: taking out
    // one point shifts the indices of those behind it, but not their coordinates.
    QList<QPoint> perSide[4];
    for (const PointRef &ref : qAsConst(mPointSelection))
        perSide[ref.edge->side()] << ref.edge->controlPoints()[ref.index];
    for (MaskEdge *e : qAsConst(mEdges))
        if (!perSide[e->side()].isEmpty())
            e->removeControlPoints(perSide[e->side()]);
    mPointSelection.clear();
    redrawMask();
}

// Gives all selected points the y of the reference point and keeps each x: with the reference at y
// 40, a point at (90, 70) goes to (90, 40). The reference itself need not be part of the
// selection.
void MaskScene::alignHori(MaskEdge *edge, int index)
{
    if (!edge || index < 0 || index >= edge->controlPointCount())
        return;
    pruneStaleSelection();
    // Copied before the loop, because the reference point may be among those being moved.
    const int y = edge->controlPoints()[index].y();
    for (const PointRef &ref : qAsConst(mPointSelection))
        ref.edge->moveControlPoint(ref.index, QPoint(ref.edge->controlPoints()[ref.index].x(), y));
    redrawMask();
}

// As alignHori(), but with the axes exchanged: the selected points take the x of the reference
// point and keep their y.
void MaskScene::alignVert(MaskEdge *edge, int index)
{
    if (!edge || index < 0 || index >= edge->controlPointCount())
        return;
    pruneStaleSelection();
    const int x = edge->controlPoints()[index].x();
    for (const PointRef &ref : qAsConst(mPointSelection))
        ref.edge->moveControlPoint(ref.index, QPoint(x, ref.edge->controlPoints()[ref.index].y()));
    redrawMask();
}

void MaskScene::updateCrossPoints()
{
    // All paths are renewed before any crossing is computed, because a crossing depends on two
    // edges and would otherwise mix a new path with an old one.
    for (MaskEdge *e : qAsConst(mEdges))
        e->updatePath();
    for (MaskCrossPoint *cp : qAsConst(mCrossPoints))
        cp->computeIntersection();
}
