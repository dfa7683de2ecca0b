/*
 * Keeps an edge's curve and the scene items that draw it in step. Edits go to mCurve first, then
 * markers and handles are placed again from what it holds, mapped through mTransform. The stroke
 * and the fill are not part of that: they keep their old shape until updatePath and updateFillArea
 * run. Flags such as mEnabled, mLocked and mTangentHandlesShown are only stored by the setters,
 * and the refresh methods turn them into item visibility. Until init has made the items, calls
 * change geometry and flags alone.
 */
#include "maskscene/MaskEdge.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include "masking/MaskUtils.h"
#include "maskscene/PathStroke.h"

namespace {
QPen edgePen(const QColor &color, int width)
{
    // Square caps run half the pen width past an open end; bevel joins cut corners short, so sharp
    // bends grow no long spikes.
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void deleteItem(QGraphicsItem *item)
{
    if (!item)
        return;
    // removeItem hands ownership back to the caller, which is why the delete has to follow.
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
}
} // namespace

MaskEdge::MaskEdge(Masking::EdgeType side, const QSize &panel) : mCurve(side, panel)
{
    // No items exist yet, so this only fills in the colour members.
    setColor(0);
}

MaskEdge::~MaskEdge()
{
    // The other items belong to the scene and go with it; the strokes are the edge's.
    if (mItemsCreated) {
        deleteItem(mStroke);
        deleteItem(mBezierStroke);
    }
}

QPen MaskEdge::outlinePen(const QColor &color) { return edgePen(scaleColorValue(color, 0.8f), 1); }

QBrush MaskEdge::halfValueBrush(const QColor &color) { return QBrush(scaleColorValue(color, 0.5f)); }

QRectF MaskEdge::markerRect(const QPointF &p)
{
    // Centres the square on p: with handleSize 16, the point (100, 50) gives a rectangle from (92,
    // 42) to (108, 58).
    return QRectF(p.x() - handleSize / 2, p.y() - handleSize / 2, handleSize, handleSize);
}

// Mapping a QPoint rounds to whole scene pixels before the result becomes a QPointF: at scale 0.5,
// (101, 50) lands on (51, 25), not (50.5, 25).
QPointF MaskEdge::mapped(const QPoint &p) const { return QPointF(mTransform.map(p)); }

void MaskEdge::init(QGraphicsScene *scene, const QPoint &start, const QPoint &end, int colorIndex,
                    Masking::EdgeType side)
{
    Q_ASSERT(side == mCurve.side());
    Q_UNUSED(side);
    // The items are made once; a second call changes neither the markers nor the scene.
    if (mItemsCreated || !scene)
        return;
    mScene = scene;
    mCurve.setDefaultMarkers(start, end);
    mCurve.setStartPoint(start);
    mCurve.setEndPoint(end);

    // With equal z values Qt stacks items in the order they were added, so the fill comes first to
    // lie beneath the rest. It stays hidden until updateFillArea has a path for it.
    mFillArea = scene->addPath(QPainterPath(), QPen(Qt::NoPen), QBrush(Qt::black));
    mFillArea->hide();
    // The size is a placeholder; applySelectionLook sets the real rectangle from the selected
    // item.
    mSelectionFrame = scene->addRect(0, 0, 8, 8, QPen(Qt::NoPen));
    mSelectionFrame->hide();
    mPointFrame = scene->addRect(0, 0, 8, 8, QPen(Qt::NoPen));
    mPointFrame->hide();
    mTangentHandle1 = scene->addRect(0, 0, 4, 4, QPen(Qt::NoPen));
    mTangentHandle2 = scene->addRect(0, 0, 4, 4, QPen(Qt::NoPen));
    mTangentLine1 = scene->addLine(QLineF());
    mTangentLine2 = scene->addLine(QLineF());
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(mTangentHandle1), static_cast<QGraphicsItem *>(mTangentHandle2),
                                static_cast<QGraphicsItem *>(mTangentLine1), static_cast<QGraphicsItem *>(mTangentLine2)})
        item->hide();
    mStartMarker = scene->addRect(markerRect(mapped(start)), QPen(Qt::NoPen));
    mEndMarker = scene->addRect(markerRect(mapped(end)), QPen(Qt::NoPen));
    mStartMarker->hide();
    mEndMarker->hide();
    mStroke = new PathStroke();
    scene->addItem(mStroke);
    mBezierStroke = new MPathStroke();
    scene->addItem(mBezierStroke);
    mBezierStroke->hide();
    // Must be set before the calls below, which would otherwise return without touching the items.
    // syncPointItems then also makes handles for points inserted before init.
    mItemsCreated = true;
    setColor(colorIndex);
    syncPointItems();
    refreshVisibility();
}

void MaskEdge::setPanelSize(const QSize &panel)
{
    mCurve.setPanelSize(panel);
    syncPointItems();
    updateMarkerItems();
    // Places the handles a second time, but also brings the selection frame and the tangent
    // handles to the new positions.
    updateHandleItems();
}

void MaskEdge::setTransform(const QTransform &transform)
{
    mTransform = transform;
    // The Bezier stroke is given its pieces in panel pixels and the transform separately, while
    // the path of mStroke is mapped when updatePath builds it.
    if (mBezierStroke)
        mBezierStroke->setPanelTransform(transform);
}

// ---- markers ----------------------------------------------------------------

void MaskEdge::placeMarker(QGraphicsRectItem *marker, const QPoint &p)
{
    // The marker is null before init; the curve has the new point all the same.
    if (marker)
        marker->setRect(markerRect(mapped(p)));
}

void MaskEdge::setStartPoint(const QPoint &p)
{
    mCurve.setStartPoint(p);
    placeMarker(mStartMarker, p);
    // The frame copies its rectangle from the marker item, so the marker has to be placed first.
    refreshSelectionFrame();
}

void MaskEdge::setEndPoint(const QPoint &p)
{
    mCurve.setEndPoint(p);
    placeMarker(mEndMarker, p);
    refreshSelectionFrame();
}

void MaskEdge::updateMarkerItems()
{
    placeMarker(mStartMarker, mCurve.startPoint());
    placeMarker(mEndMarker, mCurve.endPoint());
    refreshSelectionFrame();
}

void MaskEdge::setStartSelected(bool on)
{
    mStartSelected = on;
    // One frame item serves both markers, so their flags must not be set together.
    if (on)
        mEndSelected = false;
    mFrameShown = on;
    // Undoes the dimmed brush that applySelectionLook gave the marker.
    if (!on && mStartMarker)
        mStartMarker->setBrush(QBrush(mColor));
    refreshSelectionFrame();
}

void MaskEdge::setEndSelected(bool on)
{
    mEndSelected = on;
    if (on)
        mStartSelected = false;
    mFrameShown = on;
    if (!on && mEndMarker)
        mEndMarker->setBrush(QBrush(mColor));
    refreshSelectionFrame();
}

bool MaskEdge::moveStartBy(int dx, int dy)
{
    if (!mCurve.moveStartBy(dx, dy))
        return false;
    // Places the items from the points the curve now holds instead of adding dx and dy here, so
    // the side's marker rules show in the scene as well.
    updateMarkerItems();
    return true;
}

bool MaskEdge::moveEndBy(int dx, int dy)
{
    if (!mCurve.moveEndBy(dx, dy))
        return false;
    updateMarkerItems();
    return true;
}

bool MaskEdge::moveBy(int dx, int dy, bool clamp)
{
    if (!mCurve.moveBy(dx, dy, clamp))
        return false;
    updateMarkerItems();
    // Moving the whole edge shifts the control points too, so their handles need placing along
    // with the markers.
    updateHandleItems();
    return true;
}

void MaskEdge::setStart(int x, int y)
{
    mCurve.setStart(x, y);
    updateMarkerItems();
}

void MaskEdge::setEnd(int x, int y)
{
    mCurve.setEnd(x, y);
    updateMarkerItems();
}

// ---- whole edge ---------------------------------------------------------------

void MaskEdge::applyStrokePens()
{
    const QPen pen = edgePen(mColor, mSelected ? 2 : 1);
    if (mStroke)
        mStroke->setPen(pen);
    if (mBezierStroke)
        mBezierStroke->setPen(pen);
    const QPen thin = edgePen(mColor, 1);
    // init creates both lines together, so testing the first covers the second.
    if (mTangentLine1) {
        mTangentLine1->setPen(thin);
        mTangentLine2->setPen(thin);
    }
}

void MaskEdge::setSelected(bool on)
{
    // Before init the flag is merely kept; setColor, called from init, applies the pens with it.
    mSelected = on;
    applyStrokePens();
}

void MaskEdge::setColor(int colorIndex)
{
    mColorIndex = colorIndex;
    mColor = maskEdgeColor(colorIndex);
    mHandleColor = scaleColorValue(mColor, 0.5f);
    // Alpha 100 of 255 leaves the fill about 39 percent opaque, so what lies under a handle stays
    // visible.
    mHandleColor.setAlpha(100);
    if (!mItemsCreated)
        return;
    for (QGraphicsRectItem *marker : {mStartMarker, mEndMarker}) {
        marker->setPen(outlinePen(mColor));
        marker->setBrush(QBrush(mColor));
    }
    applyStrokePens();
    const QBrush half = halfValueBrush(mColor);
    mTangentHandle1->setBrush(half);
    mTangentHandle2->setBrush(half);
    restyleHandles();
    // Comes last because the loop above gave both markers the full colour; a selected one has to
    // be dimmed again.
    refreshSelectionFrame();
}

void MaskEdge::setFillBrush(const QBrush &brush)
{
    // A brush passed before init is not stored; the fill starts out black.
    if (mFillArea)
        mFillArea->setBrush(brush);
}

void MaskEdge::setEnabled(bool on)
{
    mEnabled = on;
    refreshVisibility();
}

void MaskEdge::setLocked(bool on)
{
    mLocked = on;
    refreshVisibility();
}

void MaskEdge::setEditPoints(bool on)
{
    mEditPoints = on;
    refreshVisibility();
}

void MaskEdge::refreshVisibility()
{
    if (!mItemsCreated)
        return;
    const bool live = mEnabled && !mLocked;
    const bool handles = live && mEditPoints;
    // Locking hides the strokes, handles and frames but keeps the masked area. Enabling the edge
    // does not bring the fill back by itself; updateFillArea shows it.
    if (!mEnabled)
        mFillArea->hide();
    mStroke->setVisible(live && lineType() != Masking::Bezier);
    mBezierStroke->setVisible(live && lineType() == Masking::Bezier);
    for (int i = 0; i < mHandles.size(); ++i) {
        mHandles[i]->setVisible(handles);
        mMultiFrames[i]->setVisible(handles && mMultiSelected.value(i));
    }
    // The markers are not drawn after a refresh, yet their rectangles are still needed: the
    // selection frame takes its position from them.
    mStartMarker->hide();
    mEndMarker->hide();
    mSelectionFrame->setVisible(live && mFrameShown);
    refreshTangentItems();
}

// ---- shape --------------------------------------------------------------------

void MaskEdge::setLineType(int type)
{
    // Only swaps which stroke is visible. The one now shown holds its earlier path until
    // updatePath runs.
    mCurve.setLineType(type);
    refreshVisibility();
}

void MaskEdge::updatePath()
{
    // Runs even without items, so the sample polygon is rebuilt for callers that need geometry
    // only.
    mCurve.rebuild();
    if (!mItemsCreated)
        return;
    const bool live = mEnabled && !mLocked;
    switch (lineType()) {
    case Masking::Linear:
    case Masking::Nature:
        // Fewer than two samples make no line; the previous path and visibility then stay.
        if (mCurve.samplePolygon().size() >= 2) {
            mStroke->setPath(mCurve.strokePath(mTransform));
            mStroke->setVisible(live);
            mBezierStroke->hide();
        }
        break;
    case Masking::Bezier:
        // Passed again here because a transform set before init never reached the stroke.
        mBezierStroke->setPanelTransform(mTransform);
        mBezierStroke->setPolygons(mCurve.bezierPieces());
        mBezierStroke->setVisible(live);
        mStroke->hide();
        break;
    default: break;
    }
}

void MaskEdge::updateFillArea(const QPoint &cornerA, const QPoint &cornerB)
{
    mCurve.rebuild();
    if (!mFillArea)
        return;
    const QPainterPath path = mCurve.fillPath(cornerA, cornerB, mTransform);
    // An empty path leaves the last fill in place.
    if (path.isEmpty())
        return;
    mFillArea->setPath(path);
    mFillArea->show();
}

bool MaskEdge::hitTest(const QPointF &scenePoint, int &index, QPointF &foot) const
{
    return mCurve.hitTest(scenePoint, mTransform, index, foot);
}

// ---- control points -------------------------------------------------------------

QRectF MaskEdge::handleRect(int index) const
{
    if (index < 0 || index >= controlPointCount())
        return QRectF();
    return markerRect(mapped(controlPoints()[index]));
}

// Restores the rule that mHandles, mMultiFrames and mMultiSelected have one entry per control
// point. Handles are not tied to a particular point: they are added and removed at the end of the
// list, then all are placed again. Inserting at index 1 among three points appends a fourth
// handle, and handles 1 to 3 move to their new points.
void MaskEdge::syncPointItems()
{
    const int n = controlPointCount();
    // Adds or drops flags at the end only, so a caller that inserts or removes in the middle must
    // shift the flags beforehand or they end up on the wrong points.
    mMultiSelected.resize(n);
    if (!mItemsCreated)
        return;
    while (mHandles.size() > n) {
        deleteItem(mHandles.takeLast());
        deleteItem(mMultiFrames.takeLast());
    }
    while (mHandles.size() < n) {
        // The frame is added before its handle so that the handle is drawn on top of it.
        auto *frame = mScene->addRect(QRectF(), QPen(Qt::NoPen));
        auto *handle = mScene->addRect(QRectF(), outlinePen(mColor), QBrush(mHandleColor));
        mMultiFrames.append(frame);
        mHandles.append(handle);
    }
    for (int i = 0; i < n; ++i)
        placePointItems(i);
    restyleHandles();
    refreshVisibility();
}

void MaskEdge::placePointItems(int index)
{
    if (!mItemsCreated || index < 0 || index >= mHandles.size())
        return;
    const QRectF r = handleRect(index);
    mHandles[index]->setRect(r);
    // Three pixels more on each side turn the 16 pixel handle into a 22 pixel frame.
    mMultiFrames[index]->setRect(r.adjusted(-3, -3, 3, 3));
}

void MaskEdge::restyleHandles()
{
    if (!mItemsCreated)
        return;
    QColor frameColor = mColor;
    frameColor.setAlpha(120);
    QColor selectedColor = scaleColorValue(mColor, 0.5f);
    selectedColor.setAlpha(100);
    for (int i = 0; i < mHandles.size(); ++i) {
        const bool marked = i == mSelectedPoint || mMultiSelected.value(i);
        mHandles[i]->setPen(outlinePen(mColor));
        mHandles[i]->setBrush(marked ? QBrush(selectedColor) : QBrush(mHandleColor));
        // Every frame gets the colour; refreshVisibility picks the ones that are seen.
        mMultiFrames[i]->setBrush(QBrush(frameColor));
    }
}

void MaskEdge::applySelectionLook(QGraphicsRectItem *target, int margin)
{
    if (!target || !mSelectionFrame)
        return;
    QColor frameColor = mColor;
    frameColor.setAlpha(120);
    // The rectangle can be copied as it is because both items are positioned through setRect.
    // Moving either with setPos would break the match.
    mSelectionFrame->setRect(target->rect().adjusted(-margin, -margin, margin, margin));
    mSelectionFrame->setBrush(QBrush(frameColor));
    QColor look = scaleColorValue(mColor, 0.5f);
    look.setAlpha(100);
    target->setBrush(QBrush(look));
}

void MaskEdge::refreshSelectionFrame()
{
    if (!mItemsCreated)
        return;
    // Markers take precedence over a control point, so mSelectedPoint may stay set while a marker
    // holds the frame. With nothing selected the frame keeps its old rectangle.
    if (mStartSelected)
        applySelectionLook(mStartMarker, 3);
    else if (mEndSelected)
        applySelectionLook(mEndMarker, 3);
    else if (mSelectedPoint >= 0 && mSelectedPoint < mHandles.size())
        applySelectionLook(mHandles[mSelectedPoint], 2);
    mSelectionFrame->setVisible(mFrameShown && mEnabled && !mLocked);
}

bool MaskEdge::insertControlPoint(const QPoint &p, int index)
{
    if (!mCurve.insertControlPoint(p, index))
        return false;
    // Shifts the flags together with the points: flags (no, yes) become (no, no, yes) after an
    // insert at 1.
    mMultiSelected.insert(index, false);
    // The point that was at index moves up as well, hence >=: with point 2 selected, an insert at
    // 2 makes it 3.
    if (mSelectedPoint >= index)
        ++mSelectedPoint;
    if (mLastMultiSelected >= index)
        ++mLastMultiSelected;
    syncPointItems();
    updateTangentHandles(index);
    return true;
}

void MaskEdge::setControlPoints(const QList<QPoint> &points, const QList<TangentPair> *tangents)
{
    mCurve.setControlPoints(points, tangents);
    // The old indices mean nothing for the new points, so both kinds of selection are dropped.
    mMultiSelected.fill(false);
    mSelectedPoint = -1;
    mLastMultiSelected = -1;
    syncPointItems();
    if (controlPointCount() > 0)
        updateTangentHandles(controlPointCount() - 1);
}

bool MaskEdge::moveControlPoint(int index, const QPoint &p)
{
    if (!mCurve.moveControlPoint(index, p))
        return false;
    placePointItems(index);
    // The frame reads the handle item's rectangle, so placePointItems has to come first. The
    // tangent handles follow only for the selected or last multi-selected point.
    if (index == mSelectedPoint) {
        refreshSelectionFrame();
        updateTangentHandles(index);
    }
    if (index == mLastMultiSelected)
        updateTangentHandles(index);
    return true;
}

void MaskEdge::removeControlPoint(int index)
{
    if (index < 0 || index >= controlPointCount())
        return;
    // Hidden first, since the index they belong to may not survive the removal.
    setBezierHandlesVisible(false);
    mCurve.removeControlPoint(index);
    mMultiSelected.remove(index);
    // Keeps the selection on the same point: with 3 selected, removing 1 gives 2, and removing 3
    // itself gives -1.
    if (mSelectedPoint == index)
        mSelectedPoint = -1;
    else if (mSelectedPoint > index)
        --mSelectedPoint;
    if (mLastMultiSelected == index)
        mLastMultiSelected = -1;
    else if (mLastMultiSelected > index)
        --mLastMultiSelected;
    // The frame stays only if it still has a point or a marker to surround. This must be settled
    // before syncPointItems, which refreshes visibility.
    if (!mFrameShown || mSelectedPoint < 0)
        mFrameShown = mStartSelected || mEndSelected;
    syncPointItems();
    // Falls back to the first point; the tangent handles stay hidden until setBezierHandlesVisible
    // turns them on again.
    mTangentIndex = controlPointCount() > 0 ? 0 : -1;
    if (mTangentIndex >= 0)
        updateTangentHandles(0);
}

void MaskEdge::removeControlPoints(const QList<QPoint> &points)
{
    setBezierHandlesVisible(false);
    const QList<int> removed = mCurve.removeControlPoints(points);
    // Each removal shifts the flags behind it, so this relies on the order of the returned
    // indices. Descending order works; taking 1 and then 3 would drop the flag that began at 4.
    for (int i : removed)
        mMultiSelected.remove(i);
    mSelectedPoint = -1;
    mLastMultiSelected = -1;
    mTangentIndex = controlPointCount() > 0 ? 0 : -1;
    mFrameShown = mStartSelected || mEndSelected;
    syncPointItems();
    refreshSelectionFrame();
}

void MaskEdge::clearControlPoints()
{
    setBezierHandlesVisible(false);
    mCurve.clearControlPoints();
    mMultiSelected.clear();
    mSelectedPoint = -1;
    mLastMultiSelected = -1;
    mTangentIndex = -1;
    mFrameShown = mStartSelected || mEndSelected;
    syncPointItems();
    refreshSelectionFrame();
}

void MaskEdge::reset()
{
    // Colour, enabled, locked and edit-points state are not touched by a reset. The handles are
    // brought in line with the curve by syncPointItems further down.
    mCurve.reset();
    if (mFrameShown)
        clearSelection();
    if (mSelected || mFineTuneSelected) {
        setSelected(false);
        mFineTuneSelected = false;
    }
    mMultiSelected.clear();
    mSelectedPoint = -1;
    mLastMultiSelected = -1;
    mTangentIndex = -1;
    mTangentHandlesShown = false;
    syncPointItems();
    updateMarkerItems();
    refreshTangentItems();
}

bool MaskEdge::controlPointAt(const QPointF &scenePoint, int *index) const
{
    for (int i = 0; i < controlPointCount(); ++i) {
        // The rectangle is computed from the curve rather than read from an item, so hidden
        // handles are found too. Where handles overlap, the lowest index wins.
        const QRectF r = handleRect(i);
        if (scenePoint.x() >= r.left() && scenePoint.x() <= r.right() && scenePoint.y() >= r.top()
            && scenePoint.y() <= r.bottom()) {
            if (index)
                *index = i;
            return true;
        }
    }
    return false;
}

bool MaskEdge::tangentHandleAt(const QPointF &scenePoint, int &pointIndex, int &which) const
{
    if (!mTangentHandlesShown || lineType() != Masking::Bezier)
        return false;
    // Half of 10 is 5, so a control centred at x 100 is hit from 95 to 105, both included.
    const double half = tangentHandleSize / 2.0;
    auto inside = [&](const QPointF &c) {
        return scenePoint.x() >= c.x() - half && scenePoint.x() <= c.x() + half && scenePoint.y() >= c.y() - half
               && scenePoint.y() <= c.y() + half;
    };
    const QList<TangentPair> &pairs = tangents();
    // Searches the pairs of all points, the in side before the out side, so pointIndex can differ
    // from tangentPointIndex().
    for (int i = 0; i < pairs.size(); ++i) {
        if (inside(mapped(QPoint(pairs[i].x1, pairs[i].y1)))) {
            pointIndex = i;
            which = 0;
            return true;
        }
        if (inside(mapped(QPoint(pairs[i].x2, pairs[i].y2)))) {
            pointIndex = i;
            which = 1;
            return true;
        }
    }
    return false;
}

void MaskEdge::setControlPointSelected(bool on, int index)
{
    if (on) {
        // The index matters only when selecting; deselecting ignores it.
        if (index < 0 || index >= controlPointCount())
            return;
        mSelectedPoint = index;
        mStartSelected = mEndSelected = false;
        mFrameShown = true;
        // Repaints every handle, so the look of the selected one has to be applied afterwards.
        restyleHandles();
        refreshSelectionFrame();
        if (lineType() == Masking::Bezier) {
            updateTangentHandles(index);
            setBezierHandlesVisible(true);
        }
    } else {
        mSelectedPoint = -1;
        mFrameShown = mStartSelected || mEndSelected;
        restyleHandles();
        refreshSelectionFrame();
        setBezierHandlesVisible(false);
    }
}

void MaskEdge::setPointMultiSelected(bool on, int index)
{
    if (index < 0 || index >= controlPointCount())
        return;
    mMultiSelected[index] = on;
    if (on) {
        mLastMultiSelected = index;
        if (lineType() == Masking::Bezier) {
            updateTangentHandles(index);
            // If a point is also singly selected, this call moves the tangent handles back to it,
            // so the single selection wins over index.
            setBezierHandlesVisible(true);
        }
    } else {
        if (mLastMultiSelected == index)
            mLastMultiSelected = -1;
        setBezierHandlesVisible(false);
    }
    restyleHandles();
    refreshVisibility();
}

void MaskEdge::clearSelection()
{
    // Leaves the multi-selection alone; clearMultiSelection handles that.
    mStartSelected = false;
    mEndSelected = false;
    mSelectedPoint = -1;
    mFrameShown = false;
    if (mItemsCreated) {
        mStartMarker->setBrush(QBrush(mColor));
        mEndMarker->setBrush(QBrush(mColor));
    }
    restyleHandles();
    refreshSelectionFrame();
}

void MaskEdge::clearMultiSelection()
{
    mMultiSelected.fill(false);
    mLastMultiSelected = -1;
    restyleHandles();
    refreshVisibility();
}

void MaskEdge::updateHandleItems()
{
    for (int i = 0; i < controlPointCount(); ++i)
        placePointItems(i);
    refreshSelectionFrame();
    // Picks the point for the tangent handles: the selected one, else the last multi-selected,
    // else the one they were on. updateTangentHandles records the choice in mTangentIndex.
    if (mSelectedPoint >= 0)
        updateTangentHandles(mSelectedPoint);
    else if (mLastMultiSelected >= 0)
        updateTangentHandles(mLastMultiSelected);
    else if (mTangentIndex >= 0)
        updateTangentHandles(mTangentIndex);
}

// ---- tangents ---------------------------------------------------------------------

void MaskEdge::setTangent(int index, int x1, int y1, int x2, int y2)
{
    mCurve.setTangent(index, TangentPair{x1, y1, x2, y2});
    updateTangentHandles(index);
}

void MaskEdge::moveTangentHandleBy(int index, int which, int dx, int dy)
{
    mCurve.moveTangentHandleBy(index, which, dx, dy);
    updateTangentHandles(index);
}

void MaskEdge::moveTangentPairBy(int index, int dx, int dy)
{
    mCurve.moveTangentPairBy(index, dx, dy);
    updateTangentHandles(index);
}

void MaskEdge::updateTangentHandles(int index)
{
    if (index < 0 || index >= controlPointCount())
        return;
    // Recorded before the item check so that tangentPointIndex() is right without a scene.
    mTangentIndex = index;
    if (!mItemsCreated)
        return;
    const TangentPair t = tangents()[index];
    const QPointF centre = handleRect(index).center();
    // Tangent ends are absolute panel positions, not offsets from the control point, so they are
    // mapped the same way.
    const QPointF in = mapped(QPoint(t.x1, t.y1));
    const QPointF out = mapped(QPoint(t.x2, t.y2));
    const double half = tangentHandleSize / 2.0;
    mTangentHandle1->setRect(in.x() - half, in.y() - half, tangentHandleSize, tangentHandleSize);
    mTangentHandle2->setRect(out.x() - half, out.y() - half, tangentHandleSize, tangentHandleSize);
    mTangentLine1->setLine(QLineF(in, centre));
    mTangentLine2->setLine(QLineF(out, centre));
}

void MaskEdge::setBezierHandlesVisible(bool on)
{
    // Stores a wish rather than the outcome: on a locked or non-Bezier edge the handles stay
    // hidden, and appear once refreshTangentItems finds its conditions met.
    mTangentHandlesShown = on;
    if (on && mSelectedPoint >= 0)
        updateTangentHandles(mSelectedPoint);
    refreshTangentItems();
}

void MaskEdge::refreshTangentItems()
{
    if (!mItemsCreated)
        return;
    // mTangentIndex can outlive its point, for example when setControlPoints passes an empty list,
    // hence the range test.
    const bool show = mTangentHandlesShown && controlPointCount() > 0 && mTangentIndex >= 0
                      && mTangentIndex < controlPointCount() && mEnabled && !mLocked
                      && lineType() == Masking::Bezier;
    mTangentHandle1->setVisible(show);
    mTangentHandle2->setVisible(show);
    mTangentLine1->setVisible(show);
    mTangentLine2->setVisible(show);
}
