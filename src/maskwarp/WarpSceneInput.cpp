/*
 * Turns mouse input on the warped mask into selections and edits, and takes and applies the
 * snapshots behind undo and redo. Scene events and forwarded widget events both end in press, move
 * and release, which share mPressState and the last position. A press picks its target by the hit
 * tests, the first move turns that press into a drag and pushes a snapshot, and the release
 * returns to PressNone. The hit tests map panel points forward into the scene, so they need no
 * inverse of the warp. Snapshots name edges, points and cross points by index and must be taken
 * before the change they record.
 */
#include "maskwarp/WarpScene.h"

#include "masking/MaskingCommon.h"
#include "maskscene/CustomGraphicsToolButton.h"
#include "maskscene/MaskCrossPoint.h"
#include "maskscene/MaskEdge.h"
#include "maskscene/MaskMemento.h"
#include "maskscene/MaskOutline.h"
#include "maskwarp/MaskingAlignWarpWidget.h"
#include "maskwarp/WarpMesh.h"
#include "maskwarp/WarpRaster.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>

#include <cmath>

namespace {
int roundUp(double v) { return int(std::floor(v + 0.5)); }

// The box is square and its borders count as inside. half is half a side, so 12 accepts a distance
// of 12 along each axis from the centre.
bool inBox(const QPointF &centre, const QPointF &p, double half)
{
    return p.x() >= centre.x() - half && p.x() <= centre.x() + half && p.y() >= centre.y() - half
           && p.y() <= centre.y() + half;
}

// Reads the application's keyboard state, not an event's, so press() needs no modifier argument
// and works alike for both of its callers.
bool ctrlHeld() { return QApplication::keyboardModifiers() & Qt::ControlModifier; }

// The marker points a cross point joins, by its join kind.
void joinPoints(const MaskCrossPoint *cross, QPoint *p1, QPoint *p2)
{
    // Kind 0 joins both start points, 1 the start of a with the end of b, 2 the end of a with the
    // start of b, and any other value both end points. Both edges must be set. restoreFromMememto
    // writes the points back by the same mapping, so the two have to change together.
    const int kind = cross->endKind();
    const MaskEdge *a = cross->edgeA();
    const MaskEdge *b = cross->edgeB();
    *p1 = (kind == 0 || kind == 1) ? a->startPoint() : a->endPoint();
    *p2 = (kind == 0 || kind == 2) ? b->startPoint() : b->endPoint();
}
} // namespace

// ---- hit tests ---------------------------------------------------------------------------

bool WarpScene::crossPointAt(const QPointF &scenePos, int *index) const
{
    // The first match in list order wins where boxes overlap. On a miss index is left untouched,
    // and it may be null when the caller wants only the yes or no.
    for (int i = 0; i < mCrossPoints.size(); ++i) {
        const MaskCrossPoint *c = mCrossPoints.at(i);
        const MaskEdge *a = c->edgeA();
        const MaskEdge *b = c->edgeB();
        // A cross point moves both of its edges, so one missing, disabled or locked edge is enough
        // to make it impossible to grab.
        if (!a || !b || !a->isEnabled() || !b->isEnabled() || a->isLocked() || b->isLocked())
            continue;
        if (inBox(sceneOf(c->crossing()), scenePos, 12)) {
            if (index)
                *index = i;
            return true;
        }
    }
    return false;
}

// The boxes are measured in scene units around the warped positions, so the grab area keeps its
// size whatever the fit scale. Where boxes overlap, the lowest edge index wins, then the lowest
// point index. Either output may be null, and both stay unset on a miss.
bool WarpScene::controlPointAt(const QPointF &scenePos, int *edge, int *point) const
{
    for (int i = 0; i < mEdges.size(); ++i) {
        const QList<QPoint> &points = mEdges.at(i)->controlPoints();
        for (int j = 0; j < points.size(); ++j) {
            if (inBox(sceneOf(points.at(j)), scenePos, 12)) {
                if (edge)
                    *edge = i;
                if (point)
                    *point = j;
                return true;
            }
        }
    }
    return false;
}

// Finds the edge under a scene position by walking the panel pixels of its outline and warping
// each one. The search stops at the first pixel close enough, which need not be the nearest. Each
// of the three outputs may be null.
bool WarpScene::edgeAt(const QPointF &scenePos, int *edge, int *insertIndex, QPointF *panelPos) const
{
    const MaskOutline outline = currentOutline();
    for (int i = 0; i < mEdges.size(); ++i) {
        const std::pair<int, int> range = outline.sideRange(mEdges.at(i)->side());
        for (const WarpRaster::IndexedLine &line : WarpRaster::polylineToLines(outline.polygon(), range.first, range.second)) {
            // A straight panel line can be curved once warped, so testing the distance to its two
            // warped ends would miss the middle. Each pixel of the line is mapped by itself
            // instead.
            for (const QPoint &r : WarpRaster::rasterizeLine(line.from.x(), line.from.y(), line.to.x(), line.to.y())) {
                const QPointF s = sceneOf(r);
                // The tolerance is 4 scene units, not panel pixels: with the pixel drawn at (100,
                // 100), a click at (102, 103) is about 3.6 away and hits, while (103, 103) is
                // about 4.2 away and misses.
                if (std::hypot(s.x() - scenePos.x(), s.y() - scenePos.y()) <= 4.0) {
                    if (edge)
                        *edge = i;
                    // The end of the line that was hit is the outline place handed on, from which
                    // the index for a new control point on this edge follows.
                    if (insertIndex)
                        *insertIndex = insertIndexAt(i, line.endIndex);
                    // This is the pixel before the warp, so a point added here can be stored in
                    // the mask as it is.
                    if (panelPos)
                        *panelPos = QPointF(r);
                    return true;
                }
            }
        }
    }
    return false;
}

// Translates a place on the warped outline into an index among the edge's control points, from the
// places of the existing points and the edge's side. An edge index outside the list gives 0.
int WarpScene::insertIndexAt(int edge, int outlineIndex) const
{
    const MaskEdge *e = mEdges.value(edge);
    if (!e)
        return 0;
    // A point off the warped outline has no place along it and is not counted.
    QList<int> along;
    for (int index : pointOutlineIndex(edge)) {
        if (index >= 0)
            along << index;
    }
    return WarpRaster::insertIndexAt(e->side(), along, outlineIndex);
}

bool WarpScene::buttonUnder(CustomGraphicsToolButton *button, const QPointF &pos) const
{
    // items() returns everything at the position, not just the topmost item, so a button still
    // counts when something is drawn over it. A button that was never created counts as not hit.
    return button && button->isVisible() && items(pos).contains(button);
}

// ---- mouse ---------------------------------------------------------------------------------

void WarpScene::mousePressEvent(QGraphicsSceneMouseEvent *event) { press(event->scenePos(), event->button()); }
void WarpScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event) { move(event->scenePos()); }
void WarpScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event) { release(event->scenePos(), event->button()); }

// Feeds a widget's mouse event into the same handlers as the scene's own events. The local
// position is rounded and taken as a scene position with no view mapping, so the caller's
// coordinates must already agree with the scene's. Event types other than press, release and move
// are ignored.
void WarpScene::triggerMouseEvent(QMouseEvent *event)
{
    const QPointF pos(roundUp(event->localPos().x()), roundUp(event->localPos().y()));
    switch (event->type()) {
    case QEvent::MouseButtonPress: press(pos, event->button()); break;
    case QEvent::MouseButtonRelease: release(pos, event->button()); break;
    case QEvent::MouseMove: move(pos); break;
    default: break;
    }
}

// Looks for a target in a fixed order: tool buttons, cross points, control points (in edit points
// mode), edges, and last the empty area, where a selection band starts. The first hit decides
// mPressState, which move() and release() then act on.
void WarpScene::press(const QPointF &pos, Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        // Sampled once, so the whole press is handled with one answer even if the key changes
        // meanwhile.
        const bool ctrl = ctrlHeld();
        int toolPress = PressNone;
        if (buttonUnder(mFullScreenButton, pos)) {
            toolPress = PressFullScreen;
            mFullScreenButton->setState(1);
        } else if (buttonUnder(mLeaveFullScreenButton, pos)) {
            toolPress = PressLeaveFullScreen;
            mLeaveFullScreenButton->setState(1);
        } else if (buttonUnder(mViewWarpButton, pos)) {
            toolPress = PressViewWarp;
        } else if (buttonUnder(mAlignWarpButton, pos)) {
            toolPress = PressAlignWarp;
        }
        // A tool button takes the press away from the mask beneath it. Ctrl keeps the selected
        // control points, but the cross point selection goes in either case.
        if (toolPress != PressNone) {
            mPressState = toolPress;
            clearCrossSelection();
            if (!ctrl) {
                clearSelection();
                mMultiSelection.clear();
                clearPointSelections();
            }
        } else {
            clearSelection();
            int cross = -1, edge = -1, point = -1, insert = 0;
            QPointF panelPos;
            if (crossPointAt(pos, &cross)) {
                mHitCrossIndex = cross;
                selectCrossPoint(mCrossPoints.at(cross));
                // mCrossSelected has four entries, hence the bound. The loop marks this cross
                // point and unmarks the other three, so at most one is marked.
                if (cross < 4 && !mCrossSelected[cross]) {
                    for (int k = 0; k < 4; ++k)
                        mCrossSelected[k] = k == cross;
                    refreshItems();
                }
                mPressState = PressCross;
                // Cross points and control points are not selected together: taking a cross point
                // empties the list of pairs and the points' marks, with or without Ctrl.
                mMultiSelection.clear();
                clearPointSelections();
            } else {
                clearCrossSelection();
                if (editPointsMode() && controlPointAt(pos, &edge, &point)) {
                    mHitEdgeIndex = edge;
                    if (!isPointSelected(edge, point)) {
                        setPointSelected(edge, point, true);
                        refreshItems();
                    }
                    mPressState = PressPoint;
                    mView->setViewCursor(Qt::CrossCursor);
                    const QPair<int, int> pair(edge, point);
                    // With points 1 and 2 of edge 0 selected, a plain press on point 2 removes
                    // neither pair here, so a drag can move the group. Ctrl on point 2 takes it
                    // out of the list. A plain press on point 0 of edge 1 leaves that one alone
                    // selected, and with Ctrl it joins the other two.
                    if (mMultiSelection.contains(pair)) {
                        if (ctrl) {
                            mMultiSelection.removeOne(pair);
                            setPointSelected(edge, point, false);
                        } else {
                            selectControlPoint(edge, point);
                        }
                    } else {
                        if (!ctrl) {
                            clearSelection();
                            mMultiSelection.clear();
                            clearPointSelections();
                        }
                        // The list and the point's own mark are set together. The snapshots read
                        // the list, while isPointSelected answers for the mark, so the two must
                        // not drift apart.
                        mMultiSelection.append(pair);
                        selectControlPoint(edge, point);
                        setPointSelected(edge, point, true);
                    }
                } else {
                    if (!ctrl) {
                        clearSelection();
                        mMultiSelection.clear();
                        clearPointSelections();
                    }
                    // Edges are tried after the points because control points belong to the edge:
                    // the other way round, a press on a point would often grab its whole edge.
                    if (edgeAt(pos, &edge, &insert, &panelPos)) {
                        mHitEdgeIndex = edge;
                        setEdgeHighlighted(edge, true);
                        refreshItems();
                        mPressState = PressEdge;
                        mView->setViewCursor(Qt::ClosedHandCursor);
                    } else {
                        mPressState = PressNone;
                        // A band has no press state of its own. mPressState stays PressNone and
                        // mBandActive alone tells move() and release() about it. Both corners
                        // start at the press position.
                        if (!mBandActive && !ctrl) {
                            mBandActive = true;
                            mBandStart = mBandEnd = QPoint(roundUp(pos.x()), roundUp(pos.y()));
                            refreshItems();
                        }
                    }
                }
            }
        }
    }
    // The first move() measures its displacement from here, so this has to be set whatever was
    // hit.
    mLastScenePos = pos;
}

// Works by steps, not by distance from the press: pressed at (100, 50) and moved to (103, 50) and
// then (105, 52), the target is shifted by (3, 0) and then by (2, 2).
void WarpScene::move(const QPointF &pos)
{
    const QPointF d = pos - mLastScenePos;
    switch (mPressState) {
    case PressCross:
        // The first move after a press changes the state, snapshots the unmoved positions and
        // falls through to apply its own displacement. Later moves enter at the drag case, so a
        // whole drag is one undo step and a click without movement adds none. The edge and point
        // cases follow the same pattern.
        mPressState = DragCross;
        mView->pushUndo(createUndoMemento(MaskMemento::CrossPointMoved));
        Q_FALLTHROUGH();
    case DragCross:
        moveCrossPointBy(mCrossPoints.value(mHitCrossIndex), d);
        break;
    case PressEdge:
        mPressState = DragEdge;
        mView->pushUndo(createUndoMemento(MaskMemento::EdgeMoved));
        Q_FALLTHROUGH();
    case DragEdge:
        moveEdgeBy(mHitEdgeIndex, d);
        break;
    case PressPoint:
        mPressState = DragPoints;
        mView->pushUndo(createUndoMemento(MaskMemento::PointsMoved));
        Q_FALLTHROUGH();
    case DragPoints:
        moveSelectedPointsBy(d);
        break;
    case PressFullScreen:
    case PressLeaveFullScreen: {
        CustomGraphicsToolButton *b = mPressState == PressFullScreen ? mFullScreenButton : mLeaveFullScreenButton;
        // Sliding off the button cancels the press. With the state back at PressNone the later
        // release does nothing to full screen, even if the pointer returns to the button first.
        if (b->state() == 1 && !buttonUnder(b, pos)) {
            b->setState(0);
            mPressState = PressNone;
        }
        break;
    }
    // Reached with nothing pressed, and also while the view warp or align warp button is held.
    default:
        if (mBandActive) {
            mBandEnd = QPoint(roundUp(pos.x()), roundUp(pos.y()));
            refreshItems();
        } else {
            hover(pos);
        }
        break;
    }
    mLastScenePos = pos;
}

void WarpScene::hover(const QPointF &pos)
{
    for (CustomGraphicsToolButton *b : {mFullScreenButton, mLeaveFullScreenButton}) {
        // State 1 is set by press() and must survive the pointer passing over, so hovering changes
        // just the buttons in another state.
        if (b && b->state() != 1)
            b->setState(buttonUnder(b, pos) ? 3 : 0);
    }
    bool overPoint = false;
    if (crossPointAt(pos, nullptr)) {
        mView->setViewCursor(Qt::CrossCursor);
        overPoint = true;
    } else {
        for (MaskCrossPoint *c : qAsConst(mCrossPoints)) {
            if (c->isSelected()) {
                c->setSelected(false);
                refreshItems();
            }
        }
        if (editPointsMode() && controlPointAt(pos, nullptr, nullptr)) {
            mView->setViewCursor(Qt::CrossCursor);
            overPoint = true;
        } else {
            int edge = -1;
            if (edgeAt(pos, &edge, nullptr, nullptr)) {
                mHitEdgeIndex = edge;
                // The highlight is set and the items refreshed on entering the edge, not on each
                // move along it.
                if (!isEdgeHighlighted(edge)) {
                    setEdgeHighlighted(edge, true);
                    refreshItems();
                }
                mView->setViewCursor(Qt::ArrowCursor);
                // Returns before the cleanup below, which would take the highlight off the edge
                // that was just found.
                return;
            }
            mView->setViewCursor(Qt::ArrowCursor);
        }
    }
    Q_UNUSED(overPoint);
    // Reached when the pointer is over a cross point, a control point or nothing, where the edge
    // last hit loses its highlight. An index of -1 means no edge was hit yet.
    if (mHitEdgeIndex != -1 && isEdgeHighlighted(mHitEdgeIndex)) {
        setEdgeHighlighted(mHitEdgeIndex, false);
        refreshItems();
    }
}

void WarpScene::release(const QPointF &pos, Qt::MouseButton button)
{
    // The range test covers the cross, edge and point states, 5 to 10, and so depends on their
    // numbering in PressState: a new state between them would be included. It has to run before
    // the state is reset below.
    if (button == Qt::LeftButton && mPressState >= PressCross && mPressState <= DragPoints
        && maskingCommon().maskPreviewOn)
        emit mView->sigPreviewImage(true);
    switch (mPressState) {
    case PressFullScreen:
        if (buttonUnder(mFullScreenButton, pos)) {
            mFullScreenButton->setState(2);
            mView->setFullScreen(true);
        }
        break;
    case PressLeaveFullScreen:
        if (buttonUnder(mLeaveFullScreenButton, pos)) {
            mLeaveFullScreenButton->setState(2);
            mView->setFullScreen(false);
        }
        break;
    case PressViewWarp:
        mViewWarpButton->setState(0);
        mView->changeViewWarp(false);
        break;
    case PressAlignWarp:
        if (buttonUnder(mAlignWarpButton, pos)) {
            mAlignWarpButton->setState(0);
            mView->changeAlignWarp(false);
        }
        break;
    default: break;
    }
    mPressState = PressNone;
    mView->setViewCursor(Qt::ArrowCursor);
    // Tested apart from the switch because a band runs under PressNone. The points are collected
    // while the band is still active, and the refresh follows once it is off.
    if (mBandActive) {
        selectPointsInBand();
        mBandActive = false;
        refreshItems();
    }
}

// Steps the current selection by a scene displacement, through the same functions as a drag. At a
// fit scale of 0.5, a step of 1 is therefore 2 panel pixels. Auto-repeated steps push no snapshot,
// so a run of them is undone together with the first step. With nothing selected, only the refresh
// happens.
void WarpScene::moveSelection(int dx, int dy, bool autoRepeat)
{
    if (mSelectionKind == SelectCross) {
        if (!autoRepeat)
            mView->pushUndo(createUndoMemento(MaskMemento::CrossPointMoved));
        moveCrossPointBy(mSelectedCross, QPointF(dx, dy));
    } else if (mSelectionKind == SelectPoint) {
        if (!autoRepeat)
            mView->pushUndo(createUndoMemento(MaskMemento::PointsMoved));
        moveSelectedPointsBy(QPointF(dx, dy));
    }
    refreshItems();
}

// ---- snapshots -----------------------------------------------------------------------------

MaskMemento *WarpScene::createUndoMemento(int kind)
{
    auto *m = new MaskMemento;
    m->kind = kind;
    switch (kind) {
    case MaskMemento::PointsMoved:
        for (const auto &pair : qAsConst(mMultiSelection)) {
            const MaskEdge *e = mEdges.value(pair.first);
            // A pair may name an edge or point that is no longer there. It is skipped, so the
            // snapshot can hold fewer entries than the selection.
            if (!e || pair.second >= e->controlPointCount())
                continue;
            const QPoint p = e->controlPoints().at(pair.second);
            m->points << MaskPointRecord{pair.first, pair.second, p.x(), p.y()};
            qDebug() << "==> (MoveControlPoint) Edge Type = " << e->side() << ", Nth = " << pair.second << ", pos = " << p;
        }
        break;
    case MaskMemento::EdgeMoved: {
        MaskEdge *e = mEdges.value(mHitEdgeIndex);
        if (!e)
            break;
        m->edgeIndex = mHitEdgeIndex;
        m->startX = e->startPoint().x();
        m->startY = e->startPoint().y();
        m->endX = e->endPoint().x();
        m->endY = e->endPoint().y();
        qDebug() << "==> Edge Type = " << e->side() << ", Marker start = " << e->startPoint() << ", Marker End = " << e->endPoint();
        break;
    }
    case MaskMemento::CrossPointMoved: {
        const MaskCrossPoint *c = mCrossPoints.value(mHitCrossIndex);
        // A step from moveSelection() acts on the selected cross point, which need not be the one
        // last pressed, so the selection takes precedence over mHitCrossIndex.
        if (mSelectionKind == SelectCross && mSelectedCross)
            c = mSelectedCross;
        if (!c)
            break;
        // The list holds non-const pointers and indexOf takes one of those, hence the cast; the
        // cross point is not changed.
        m->crossIndex = mCrossPoints.indexOf(const_cast<MaskCrossPoint *>(c));
        m->endKind = c->endKind();
        QPoint p1, p2;
        joinPoints(c, &p1, &p2);
        m->pointAX = p1.x();
        m->pointAY = p1.y();
        m->pointBX = p2.x();
        m->pointBY = p2.y();
        qDebug() << "==> (MoveCrossPoint) Nth Cp Selected = " << m->crossIndex << ", type = " << m->endKind << ", P1 = " << p1
                 << ", P2 = " << p2;
        break;
    }
    case MaskMemento::PointAdded: {
        int edge = -1, point = -1;
        QPoint pos;
        // The place of an added point comes from the view's context point, not from the selection.
        mView->getContextPoint(&edge, &point, &pos);
        m->edgeIndex = edge;
        m->pointIndex = point;
        m->points << MaskPointRecord{edge, point, pos.x(), pos.y()};
        qDebug() << "==> (AddControlPoint) Edge Type = " << edge << ", Nth = " << point;
        break;
    }
    case MaskMemento::PointsDeleted:
        for (const auto &pair : qAsConst(mMultiSelection)) {
            const MaskEdge *e = mEdges.value(pair.first);
            if (!e || pair.second >= e->controlPointCount())
                continue;
            const QPoint p = e->controlPoints().at(pair.second);
            const MaskPointRecord r{pair.first, pair.second, p.x(), p.y()};
            // Inserts in ascending point index, whatever the order of selection: 5, 2, 3 is stored
            // as 2, 3, 5. Put back from the front, each point then finds its lower neighbours in
            // place and gets its old index. Edges may be mixed, since the order matters only
            // within one edge.
            int at = 0;
            while (at < m->points.size() && m->points.at(at).pointIndex <= r.pointIndex)
                ++at;
            m->points.insert(at, r);
            qDebug() << "==> (DelMultiControlPoints) Edge Type = " << e->side() << ", Nth = " << pair.second << ", pos = " << p;
        }
        break;
    default:
        delete m;
        return nullptr;
    }
    mView->setUndoEnabled(true);
    return m;
}

// Builds the counterpart of m from the mask as it stands, so it must be called before m is
// applied. Moves keep their kind and take the present positions, while an added point becomes a
// deletion and deletions become additions. Null or an unknown kind gives null.
MaskMemento *WarpScene::createRedoMememto(const MaskMemento *m)
{
    if (!m)
        return nullptr;
    qDebug() << "MaskScene: createRedoMememto: type = " << m->kind;
    auto *r = new MaskMemento;
    switch (m->kind) {
    case MaskMemento::PointsMoved:
        r->kind = m->kind;
        for (const MaskPointRecord &p : m->points) {
            const MaskEdge *e = mEdges.value(p.edgeIndex);
            if (!e || p.pointIndex >= e->controlPointCount())
                continue;
            const QPoint now = e->controlPoints().at(p.pointIndex);
            r->points << MaskPointRecord{p.edgeIndex, p.pointIndex, now.x(), now.y()};
        }
        break;
    case MaskMemento::EdgeMoved:
        r->kind = m->kind;
        r->edgeIndex = m->edgeIndex;
        if (const MaskEdge *e = mEdges.value(m->edgeIndex)) {
            r->startX = e->startPoint().x();
            r->startY = e->startPoint().y();
            r->endX = e->endPoint().x();
            r->endY = e->endPoint().y();
        }
        break;
    case MaskMemento::CrossPointMoved: {
        r->kind = m->kind;
        r->crossIndex = m->crossIndex;
        r->endKind = m->endKind;
        // The cross point is looked up by its place in the list. If that place is empty, the
        // record keeps its index but gets no positions from here.
        const MaskCrossPoint *c = mCrossPoints.value(m->crossIndex);
        if (c) {
            QPoint p1, p2;
            joinPoints(c, &p1, &p2);
            r->pointAX = p1.x();
            r->pointAY = p1.y();
            r->pointBX = p2.x();
            r->pointBY = p2.y();
        }
        break;
    }
    case MaskMemento::PointAdded: {
        r->kind = MaskMemento::PointsDeleted;
        const MaskEdge *e = mEdges.value(m->edgeIndex);
        if (e && m->pointIndex >= 0 && m->pointIndex < e->controlPointCount()) {
            const QPoint now = e->controlPoints().at(m->pointIndex);
            r->points << MaskPointRecord{m->edgeIndex, m->pointIndex, now.x(), now.y()};
        }
        break;
    }
    case MaskMemento::PointsDeleted:
        r->kind = MaskMemento::PointAdded;
        for (const MaskPointRecord &p : m->points) {
            // Descending this time: deletions stored as 2, 3, 5 become 5, 3, 2, the order the
            // removal in restoreFromMememto relies on.
            int at = 0;
            while (at < r->points.size() && r->points.at(at).pointIndex >= p.pointIndex)
                ++at;
            r->points.insert(at, p);
        }
        if (!r->points.isEmpty()) {
            r->edgeIndex = r->points.first().edgeIndex;
            r->pointIndex = r->points.first().pointIndex;
        }
        break;
    default:
        delete r;
        return nullptr;
    }
    return r;
}

// Applies a snapshot by undoing what its kind names: PointAdded removes points, PointsDeleted puts
// them back, and the moves write old positions. Entries that no longer match the mask are checked
// for and skipped in the move cases. m is neither changed nor freed.
void WarpScene::restoreFromMememto(const MaskMemento *m)
{
    qDebug() << "restoreFromMememto: ";
    if (!m)
        return;
    switch (m->kind) {
    case MaskMemento::PointsMoved:
        for (const MaskPointRecord &p : m->points) {
            MaskEdge *e = mEdges.value(p.edgeIndex);
            if (!e || p.pointIndex < 0 || p.pointIndex >= e->controlPointCount())
                continue;
            e->moveControlPoint(p.pointIndex, QPoint(p.x, p.y));
            e->updatePath();
            emit mView->sigFineTunePosChanged(e->controlPoints().at(p.pointIndex));
        }
        emit mView->sigRefreshMaskControls();
        return;
    case MaskMemento::EdgeMoved: {
        MaskEdge *e = mEdges.value(m->edgeIndex);
        if (e) {
            // The edge is shifted by the difference between the recorded and the present start:
            // recorded (10, 20) and now (14, 25) give a move by (-4, -5). The recorded end point
            // is not used here.
            e->moveBy(m->startX - e->startPoint().x(), m->startY - e->startPoint().y(), false);
            e->updatePath();
        }
        break;
    }
    case MaskMemento::CrossPointMoved: {
        // The edges by the cross point's place in the list: a snapshot holds
        // no pointer, so one taken of another mask finds nothing to change.
        const MaskCrossPoint *c = mCrossPoints.value(m->crossIndex);
        MaskEdge *a = c ? c->edgeA() : nullptr;
        MaskEdge *b = c ? c->edgeB() : nullptr;
        // Both edges are checked before either is written, so the pair is restored together or not
        // at all.
        if (a && b && mEdges.contains(a) && mEdges.contains(b)) {
            // Makes this the cross point that a later snapshot uses when none is selected.
            mHitCrossIndex = m->crossIndex;
            const QPoint p1(m->pointAX, m->pointAY), p2(m->pointBX, m->pointBY);
            if (m->endKind == 0 || m->endKind == 1)
                a->setStartPoint(p1);
            else
                a->setEndPoint(p1);
            if (m->endKind == 0 || m->endKind == 2)
                b->setStartPoint(p2);
            else
                b->setEndPoint(p2);
            a->updatePath();
            b->updatePath();
        }
        break;
    }
    case MaskMemento::PointAdded:
        clearSelection();
        // The entries come highest index first, so that removing one keeps
        // the indexes of the others.
        for (const MaskPointRecord &p : m->points) {
            removeControlPoint(p.edgeIndex, p.pointIndex);
            if (MaskEdge *e = mEdges.value(p.edgeIndex))
                e->updatePath();
        }
        break;
    case MaskMemento::PointsDeleted:
        // The points go back first, as the paths and cross points are worked out from them.
        // redrawMask comes after, because the number of points has changed and the per-point
        // records must be rebuilt.
        reinsertControlPoints(m->points);
        updateEdgePaths();
        updateCrossPoints();
        redrawMask(true);
        emit mView->sigRefreshAlignToWarp();
        return;
    default:
        return;
    }
    // Shared end for a moved edge, a moved cross point and removed points; the other two kinds
    // have returned after their own refresh.
    updateCrossPoints();
    // Of the kinds that get here, this one alone changes the number of points and so needs the
    // records rebuilt.
    if (m->kind == MaskMemento::PointAdded)
        redrawMask(false);
    emit mView->sigRefreshMaskControls();
}
