/*
 * Draws a projector's warp mesh and lets the user reshape it with mouse and keys. The points live
 * with the owner: an edit changes its control points and has it rebuild its 33 x 33 nodes, then a
 * refresh maps the tables from panel pixels to scene units through mToScene and places items made
 * beforehand. Selection is kept as node numbers (row * grid size + column) beside lists of
 * selected rows and columns, and undo keeps whole copies of the control points. Drawing waits
 * until initGraphicsScene has made the items and a scene rectangle has arrived; buildWarpLayer
 * supplies the strokes for the lines.
 */
#include "warpeditor/MeshScene.h"

#include <QDebug>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

#include "customwarp/CustomWarpData.h"
#include "warp/mesh/MeshEditRules.h"
#include "widgets/ThemeColors.h"
#include "warp/mesh/MeshTypes.h"
#include "warpeditor/EditorInput.h"

// One stamp for every scene: an arrow press in one editor counts as the previous press for the
// next.
int MeshScene::sLastArrowMs = 0;

namespace {
QPen strokePen(const QColor &color)
{
    return QPen(QBrush(color), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The HexRgb name carries no alpha, so a half-transparent white (255, 255, 255, 128) comes back as
// #ffffff, fully opaque.
QColor opaque(const QColor &c) { return QColor(c.name(QColor::HexRgb)); }

QColor themeColor(int theme)
{
    if (theme == 0)
        return QColor(204, 204, 204);
    // The light theme and the light base style: dark lines.
    return QColor(34, 34, 34);
}

bool isZeroPoint(const QPointF &p) { return p.x() == 0.0 && p.y() == 0.0; }
} // namespace

// ---- Items ---------------------------------------------------------------------

MeshPathStroke::MeshPathStroke(QGraphicsItem *parent)
    : QGraphicsItem(parent), mPen(QBrush(QColor(0x5A, 0x5A, 0x5A)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
{
}

void MeshPathStroke::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(mPen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(mPath);
}

void MeshPathStroke::setPath(const QPainterPath &path)
{
    // Qt requires this before an item's bounds change; otherwise the scene keeps looking for the
    // item at its old place and leaves traces of it.
    prepareGeometryChange();
    mPath = path;
    update();
}

// ---- Scene -----------------------------------------------------------------------

MeshScene::MeshScene(MeshSceneOwner *owner) : QGraphicsScene(nullptr), mOwner(owner) {}

MeshScene::~MeshScene()
{
    // removeItem hands the layer back to the caller, so it must be deleted here. The pooled
    // rectangles stay in the scene, and QGraphicsScene deletes them.
    if (mLayer) {
        removeItem(mLayer);
        delete mLayer; // its strokes go with it
        mLayer = nullptr;
    }
}

int MeshScene::gridSize() const { return mCols; }

// Makes the backdrop and the pools of hidden items that the draw methods later only move, colour
// and show. Call it once, since a second call would append to the pools and connect the signal
// again. The view should already be attached, or mouse tracking is not switched on.
void MeshScene::initGraphicsScene()
{
    qDebug().noquote() << "initGraphicsScene";
    if (!views().isEmpty()) {
        views().first()->setMouseTracking(true);
        views().first()->viewport()->setMouseTracking(true);
    }
    mBackdrop = addRect(QRectF(10, 10, 200, 200), Qt::NoPen, QBrush(QColor(0x32, 0x35, 0x3A)));
    // A child of the backdrop, so it is painted above it and is deleted with it.
    mPanelRect = new QGraphicsRectItem(QRectF(10, 10, 200, 200), mBackdrop);
    mPanelRect->setPen(Qt::NoPen);
    mPanelRect->setBrush(QColor(0x4C, 0x54, 0x5F));
    mMeshDots.reserve(dotPoolSize);
    for (int i = 0; i < dotPoolSize; ++i) {
        QGraphicsRectItem *dot = addRect(QRectF(0, 0, 2, 2), Qt::NoPen, QBrush(QColor(255, 255, 0)));
        dot->setVisible(false);
        mMeshDots.append(dot);
    }
    mNodeItems.reserve(nodePoolSize);
    for (int i = 0; i < nodePoolSize; ++i) {
        QGraphicsRectItem *node = addRect(QRectF(0, 0, 20, 20), strokePen(mNodeBorderColor), QBrush(mNodeColor));
        node->setVisible(false);
        mNodeItems.append(node);
    }
    mDctMarks.reserve(nodePoolSize);
    for (int i = 0; i < nodePoolSize; ++i) {
        QGraphicsRectItem *mark = addRect(QRectF(0, 0, 10, 10), Qt::NoPen, QBrush(QColor(255, 255, 0, 100)));
        mark->setVisible(false);
        mDctMarks.append(mark);
    }
    connect(this, &QGraphicsScene::sceneRectChanged, this, &MeshScene::onSceneRectChanged, Qt::DirectConnection);
    mInitialised = true;
}

// Takes over a new scene rectangle: the backdrop fills it, the panel is fitted again and the
// layers follow. mActive is set here, so this is what first lets refreshLayersIfActive draw.
void MeshScene::onSceneRectChanged(const QRectF &rect)
{
    // A rectangle that starts left of zero is ignored and the last accepted one stays in force,
    // with its fit.
    if (rect.x() < 0 || rect.x() + rect.width() < 0)
        return;
    mSceneRect = rect;
    mActive = true;
    if (mBackdrop)
        mBackdrop->setRect(rect);
    fitInto(rect);
    if (mInitialised)
        refreshLayers();
}

void MeshScene::fitInto(const QRectF &rect)
{
    const QSize panel = mOwner->panelSize().toSize();
    // When the panel cannot be fitted inside the margins, mFit keeps its last value, so the
    // mapping stays usable while the view is too small.
    if (const std::optional<PanelFit> fit = fitPanel(rect.size(), panel, 60, 40, FitArithmetic::Double))
        mFit = *fit;
    rebuildTransform();
}

void MeshScene::fitView() { fitInto(mSceneRect); }

void MeshScene::rebuildTransform()
{
    mToScene = mFit.panelToScene();
}

void MeshScene::resetToCenter() { rebuildTransform(); }

void MeshScene::setGridSize(int rows, int cols)
{
    // Snapshots hold points of one grid size; restoring one into another size
    // would leave nodes the scene indexes past the end of the table.
    if (rows != mRows || cols != mCols)
        clearHistory();
    mRows = rows;
    mCols = cols;
    rebuildGridNodes();
}

void MeshScene::clearHistory()
{
    mUndoStack.clear();
    mRedoStack.clear();
}

// Drops the selection only; points and items stay as they are. Node numbers depend on the grid
// size: 7 is row 1, column 2 of a 5 x 5 grid but row 2, column 1 of a 3 x 3 one. The lists are
// emptied before the signal, so that listeners get the empty selection.
void MeshScene::rebuildGridNodes()
{
    qDebug().noquote() << "rebuildGridNodes";
    mSelectedGrids.clear();
    mSelectedHLines.clear();
    mSelectedVLines.clear();
    emit sigNodeSelected(mSelectedGrids);
    qDebug().noquote() << "rebuildGridNodes - end";
}

// Replaces the layer that carries the line strokes: one green stroke per warp row, one yellow per
// warp column, and the control lines. All start hidden and without a path, so a refresh must
// follow before anything shows.
void MeshScene::buildWarpLayer(int rows, int cols)
{
    qDebug().noquote() << "[MeshScene] buildWarpLayer, rows = " << rows << ", cols = " << cols;
    mWarpRows = std::max(0, rows);
    mWarpCols = std::max(0, cols);
    if (mLayer) {
        removeItem(mLayer);
        delete mLayer;
    }
    // The strokes were children of the deleted layer, so these lists now hold dead pointers and
    // must be emptied before anything draws.
    mWarpRowLines.clear();
    mWarpColumnLines.clear();
    mControlRowLines.clear();
    mControlColumnLines.clear();
    mLayer = new MeshGraphicsItemLayer;
    addItem(mLayer);
    auto make = [this](const QColor &color) {
        auto *stroke = new MeshPathStroke(mLayer);
        stroke->setPen(strokePen(color));
        stroke->setVisible(false);
        return stroke;
    };
    for (int i = 0; i < mWarpRows; ++i)
        mWarpRowLines.append(make(Qt::green));
    for (int i = 0; i < mWarpCols; ++i)
        mWarpColumnLines.append(make(Qt::yellow));
    // 33 strokes each way are enough for the largest grid, 33 x 33; drawControlLines hides those
    // that a smaller grid does not use.
    for (int i = 0; i < 33; ++i)
        mControlRowLines.append(make(mLineColor));
    for (int i = 0; i < 33; ++i)
        mControlColumnLines.append(make(mLineColor));
    rebuildTransform();
}

void MeshScene::applyBackdropBrushes()
{
    // The light theme and the light base style draw dark lines and node
    // outlines (themeColor): the backdrop is the theme's own ground, light
    // there, dark in the dark theme.
    const QColor normal = ThemeColors::background(mTheme);
    // The error colour takes precedence over the theme, so a theme change during an error keeps
    // the dark red, and clearing the error brings back the current theme's ground.
    const QBrush brush(mWarpError ? QColor(Qt::darkRed) : normal);
    if (mBackdrop)
        mBackdrop->setBrush(brush);
    if (mPanelRect)
        mPanelRect->setBrush(brush);
}

void MeshScene::setWarpError(bool error)
{
    mWarpError = error;
    applyBackdropBrushes();
}

void MeshScene::slotChangeTheme(int theme)
{
    mTheme = theme;
    const QColor c = themeColor(theme);
    // A border or line colour set through its setter outlives theme changes; until then both
    // follow the theme.
    if (!mNodeBorderUserSet)
        mNodeBorderColor = c;
    if (!mLineColorUserSet)
        mLineColor = c;
    if (mPanelRect)
        mPanelRect->setPen(strokePen(QColor(26, 169, 185)));
    applyBackdropBrushes();
    refreshLayersIfActive();
}

void MeshScene::setNodeColor(const QColor &c)
{
    mNodeColor = opaque(c);
    refreshLayersIfActive();
}

void MeshScene::setNodeBorderColor(const QColor &c)
{
    mNodeBorderColor = opaque(c);
    mNodeBorderUserSet = true;
    refreshLayersIfActive();
}

void MeshScene::setSelectedNodeColor(const QColor &c)
{
    mSelectedNodeColor = opaque(c);
    refreshLayersIfActive();
}

void MeshScene::setSelectedBorderColor(const QColor &c)
{
    mSelectedBorderColor = opaque(c);
    refreshLayersIfActive();
}

void MeshScene::setLineColor(const QColor &c)
{
    mLineColor = opaque(c);
    mLineColorUserSet = true;
    refreshLayersIfActive();
}

// ---- Drawing -----------------------------------------------------------------------

void MeshScene::refreshLayersIfActive()
{
    // Setters may be called before the scene is set up. They then just store their value, and the
    // first refresh picks it up.
    if (mActive && mInitialised)
        refreshLayers();
}

int MeshScene::dctIndexOfLine(int i, int n) const
{
    // Seven lines do not divide 32 evenly: the whole step would be 32 / 6 = 5 and the last line
    // would end on 30, short of the edge. Their positions are therefore read from a list.
    if (mCols == 7 && mSevenNodeSteps.size() >= 7 && i < 7)
        return int(mSevenNodeSteps[i]);
    if (n < 2)
        return 0;
    return i * (32 / (n - 1));
}

// Picks the owner's table to draw from. The useDCT33x33Algo switch selects the warp table over the
// DCT data, and invertDCT the inverse of either. Dots also use the warp table during a drag,
// whatever the switch says. The result refers to the owner's own table and is not a copy.
const MeshSceneOwner::Table &MeshScene::chosenTable(bool forDots) const
{
    const bool dct = CustomWarpData::useDCT33x33Algo || (forDots && mDragging);
    if (dct)
        return CustomWarpData::invertDCT ? mOwner->invWarpTable() : mOwner->warpTable();
    return CustomWarpData::invertDCT ? mOwner->invDctData() : mOwner->dctData();
}

// Brings every item into line with the owner's tables and the current mapping. It ends by
// reporting the selection even if that has not changed, so a slot on sigNodeSelected must not
// cause another refresh, or the two would call each other without end.
void MeshScene::refreshLayers()
{
    setBackgroundBrush(QColor(0x32, 0x35, 0x3A));
    const QSizeF panel = mOwner->panelSize();
    if (mPanelRect)
        mPanelRect->setRect(mToScene.mapRect(QRectF(0, 0, panel.width(), panel.height())));
    drawWarpLines();
    drawControlLines();
    drawMeshDots();
    drawControlNodes();
    drawDctMarks();
    emit sigNodeSelected(mSelectedGrids);
}

void MeshScene::drawWarpLines()
{
    if (!mLayer)
        return;
    if (!CustomWarpData::drawMeshLines) {
        for (auto *s : qAsConst(mWarpRowLines))
            s->setVisible(false);
        for (auto *s : qAsConst(mWarpColumnLines))
            s->setVisible(false);
        return;
    }
    const MeshSceneOwner::Table table = chosenTable(false);
    if (table.isEmpty())
        return;
    // Bounded by the strokes as well as the table: the table may have grown since buildWarpLayer
    // made one stroke per line.
    const int R = std::min(table.size(), mWarpRows);
    const int C = std::min(table.first().size(), mWarpCols);
    for (int r = 0; r < R; ++r) {
        QPainterPath path;
        for (int c = 0; c < C && c < table[r].size(); ++c) {
            const QPointF p = table[r][c];
            // Past the middle, a point at exactly (0, 0) counts as the end of the row's data and
            // the line stops there. In the first half it is drawn, because the panel's top left
            // corner lies at (0, 0). With 120 columns the test starts at column 61.
            if (c >= C / 2 + 1 && isZeroPoint(p))
                break;
            const QPointF s = mToScene.map(p);
            if (c == 0)
                path.moveTo(s);
            else
                path.lineTo(s);
        }
        mWarpRowLines[r]->setPath(path);
        mWarpRowLines[r]->setVisible(true);
    }
    for (int c = 0; c < C; ++c) {
        QPainterPath path;
        for (int r = 0; r < R; ++r) {
            const QPointF p = table[r].value(c);
            // The same end-of-data rule as for the rows, counted down the column.
            if (r >= mWarpRows / 2 + 1 && isZeroPoint(p))
                break;
            const QPointF s = mToScene.map(p);
            if (r == 0)
                path.moveTo(s);
            else
                path.lineTo(s);
        }
        mWarpColumnLines[c]->setPath(path);
        mWarpColumnLines[c]->setVisible(true);
    }
}

// Draws the control lines through the dense node table instead of straight from control point to
// control point, so they show the curve between the points. The pen is set on each pass, which is
// how a new line colour reaches strokes that already exist.
void MeshScene::drawControlLines()
{
    if (!mLayer)
        return;
    const MeshSceneOwner::Table &points = mOwner->controlPoints();
    const MeshSceneOwner::Table &dct = mOwner->dctNodes();
    const int nr = points.size();
    const int nc = nr > 0 ? points.first().size() : 0;
    // All 33 node rows must be there, since a line may lie on index 32 and the column loop below
    // reads every row.
    const bool usable = CustomWarpData::drawControlLines && nr >= 2 && nc >= 2 && dct.size() >= 33;
    const QPen pen = strokePen(mLineColor);
    for (int i = 0; i < mControlRowLines.size(); ++i) {
        MeshPathStroke *stroke = mControlRowLines[i];
        const int d = i < nr ? dctIndexOfLine(i, nr) : -1;
        if (!usable || d < 0 || d > 32) {
            stroke->setVisible(false); // also the lines a smaller grid no longer has
            continue;
        }
        QPainterPath path;
        for (int c = 0; c < 33 && c < dct[d].size(); ++c) {
            const QPointF s = mToScene.map(dct[d][c]);
            if (c == 0)
                path.moveTo(s);
            else
                path.lineTo(s);
        }
        stroke->setPath(path);
        stroke->setPen(pen);
        stroke->setVisible(true);
    }
    for (int j = 0; j < mControlColumnLines.size(); ++j) {
        MeshPathStroke *stroke = mControlColumnLines[j];
        const int d = j < nc ? dctIndexOfLine(j, nc) : -1;
        if (!usable || d < 0 || d > 32) {
            stroke->setVisible(false);
            continue;
        }
        QPainterPath path;
        for (int r = 0; r < 33; ++r) {
            const QPointF s = mToScene.map(dct[r].value(d));
            if (r == 0)
                path.moveTo(s);
            else
                path.lineTo(s);
        }
        stroke->setPath(path);
        stroke->setPen(pen);
        stroke->setVisible(true);
    }
}

void MeshScene::drawMeshDots()
{
    // Dots are the alternative to the mesh lines: with the lines switched on they stay hidden,
    // even if dots are switched on too.
    if (!CustomWarpData::drawMeshDots || CustomWarpData::drawMeshLines) {
        for (auto *d : qAsConst(mMeshDots))
            d->setVisible(false);
        return;
    }
    const MeshSceneOwner::Table table = chosenTable(true);
    if (table.isEmpty())
        return;
    for (auto *d : qAsConst(mMeshDots))
        d->setVisible(false);
    const int R = std::min(table.size(), mWarpRows);
    const int C = std::min(table.first().size(), mWarpCols);
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C && c < table[r].size(); ++c) {
            // Dots are handed out row by row, and drawing stops when the pool is used up. Since
            // all were hidden first, none is left over from a larger table.
            const int k = r * C + c;
            if (k >= mMeshDots.size())
                return;
            mMeshDots[k]->setPos(mToScene.map(table[r][c]));
            mMeshDots[k]->setVisible(true);
        }
}

void MeshScene::drawControlNodes()
{
    for (auto *n : qAsConst(mNodeItems))
        n->setVisible(false);
    const MeshSceneOwner::Table &points = mOwner->controlPoints();
    if (!CustomWarpData::drawControlGrids || points.isEmpty())
        return;
    const int n = points.size();
    const QPen pen = strokePen(mNodeBorderColor);
    const QPen selectedPen = strokePen(mSelectedBorderColor);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < points[r].size(); ++c) {
            // The same number the selection lists hold. It uses the row count as the row length,
            // so the grid must be square.
            const int k = r * n + c;
            if (k >= mNodeItems.size())
                return;
            QGraphicsRectItem *item = mNodeItems[k];
            // The item's own rectangle runs from 0 to 20, so half of that is taken off to centre
            // it on the point. mousePressEvent tests the same 20 x 20 square; change both
            // together.
            item->setPos(mToScene.map(points[r][c]) - QPointF(10, 10));
            const bool selected = mSelectedGrids.contains(k);
            item->setPen(selected ? selectedPen : pen);
            item->setBrush(selected ? mSelectedNodeColor : mNodeColor);
            item->setVisible(true);
        }
}

void MeshScene::drawDctMarks()
{
    for (auto *m : qAsConst(mDctMarks))
        m->setVisible(false);
    const MeshSceneOwner::Table &dct = mOwner->dctNodes();
    if (!CustomWarpData::draw33x33Grids || dct.size() < 32)
        return;
    for (int r = 0; r < 33 && r < dct.size(); ++r)
        for (int c = 0; c < 33 && c < dct[r].size(); ++c) {
            // Marks are numbered with a fixed row length of 33, so a full table needs 1089 of them
            // in the pool.
            mDctMarks[33 * r + c]->setPos(mToScene.map(dct[r][c]) - QPointF(5, 5));
            mDctMarks[33 * r + c]->setVisible(true);
        }
}

// ---- Selection ------------------------------------------------------------------------

void MeshScene::selectRowNodes(int row) { MeshEdit::selectRowNodes(mSelectedGrids, row, gridSize()); }

void MeshScene::selectColumnNodes(int column)
{
    MeshEdit::selectColumnNodes(mSelectedGrids, column, gridSize(), gridSize());
}

// Makes one node the whole selection. The index is not checked here; moveSelected skips numbers
// that lie outside the table.
void MeshScene::selectNode(int index)
{
    mSelectedGrids.clear();
    mSelectedHLines.clear();
    mSelectedVLines.clear();
    mSelectedGrids.append(index);
    refreshLayersIfActive();
}

void MeshScene::selectAllNodes()
{
    mSelectedGrids.clear();
    mSelectedHLines.clear();
    mSelectedVLines.clear();
    const int n = gridSize();
    for (int k = 0; k < n * n; ++k)
        mSelectedGrids.append(k);
    refreshLayersIfActive();
}

// Switches between all nodes and a single one. Going to all, the last node of the present
// selection is remembered, and the next call returns to it: with node 4 selected, two calls end at
// node 4 again.
void MeshScene::toggleSelectAll()
{
    const int n = gridSize();
    if (mSelectedGrids.size() != n * n) {
        if (!mSelectedGrids.isEmpty())
            mLastSingleNode = mSelectedGrids.last();
        selectAllNodes();
    } else {
        selectNode(mLastSingleNode);
    }
}

// ---- Undo and redo --------------------------------------------------------------------

void MeshScene::pushUndo(const Snapshot &snapshot)
{
    if (mUndoStack.size() >= maxUndo)
        mUndoStack.removeLast();
    mUndoStack.append(snapshot);
}

// Puts the newest entry of a stack back into the owner. The caller must first have stored the
// present points on the other stack, because they are overwritten here. The dense nodes have to be
// rebuilt before the refresh, as the control lines are drawn from them.
void MeshScene::restore(QVector<Snapshot> &from)
{
    const Snapshot entry = from.takeLast();
    mOwner->controlPoints() = entry;
    mOwner->buildDCTNodes();
    refreshLayersIfActive();
    emit sigNodeReleased();
}

void MeshScene::undo()
{
    if (mUndoStack.isEmpty())
        return;
    mRedoStack.append(mOwner->controlPoints());
    restore(mUndoStack);
}

void MeshScene::redo()
{
    if (mRedoStack.isEmpty())
        return;
    pushUndo(mOwner->controlPoints());
    restore(mRedoStack);
}

// ---- Mouse ---------------------------------------------------------------------------

void MeshScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    event->accept();
    const bool ctrl = EditorInput::liveModifiers() & Qt::ControlModifier;
    const QPointF pos = event->scenePos();
    MeshSceneOwner::Table &points = mOwner->controlPoints();
    const int n = gridSize();

    // Nodes are tested row by row and the first hit ends the search, so of two overlapping nodes
    // the one with the lower number is taken.
    int k = 0;
    for (int r = 0; r < points.size(); ++r)
        for (int c = 0; c < points[r].size(); ++c, ++k) {
            const QPointF s = mToScene.map(points[r][c]);
            if (!QRectF(s.x() - 10, s.y() - 10, 20, 20).contains(pos))
                continue;
            qDebug().noquote() << "Selected: row = " << r << ", col = " << c;
            const int hit = r * n + c;
            if (ctrl) {
                if (mSelectedGrids.contains(hit)) {
                    mSelectedGrids.removeAll(hit);
                    // A row or column with one node taken out no longer counts as selected, or the
                    // next line press would select all its nodes again.
                    mSelectedHLines.removeAll(r);
                    mSelectedVLines.removeAll(c);
                } else {
                    mSelectedGrids.append(hit);
                }
            } else if (mSelectedGrids.size() <= 1) {
                mSelectedGrids = {hit};
            } else if (!mSelectedGrids.contains(hit)) {
                // Only a press outside a group of several nodes replaces it. A press on one of its
                // members keeps the group, so that it can be dragged as a whole.
                mSelectedHLines.clear();
                mSelectedVLines.clear();
                mSelectedGrids = {hit};
            }
            emit sigNodeSelected(mSelectedGrids);
            mDragging = true;
            // Copied before the first move, since moveSelected changes the owner's points in
            // place.
            mPressSnapshot = mOwner->controlPoints();
            refreshLayersIfActive();
            mLastPos = pos;
            return;
        }

    // Lines: the control lines through the node table. The press position is
    // tested (the pointer position a tracking view last reported).
    const MeshSceneOwner::Table &dct = mOwner->dctNodes();
    // Tests the press against single table nodes, not the segments between them, in scene units: a
    // node hits when it is within mHitTolerance both across and down.
    auto hitsDense = [&](const QPointF &p) {
        return std::abs(pos.x() - (mFit.scaleX * p.x() + mFit.offsetX)) <= mHitTolerance
            && std::abs(pos.y() - (mFit.scaleY * p.y() + mFit.offsetY)) <= mHitTolerance;
    };
    int rowHit = -1, columnHit = -1;
    if (dct.size() >= 33 && n >= 2) {
        for (int r = 0; r < n && rowHit < 0; ++r) {
            const int d = dctIndexOfLine(r, n);
            for (int i = 0; i < 33 && d <= 32 && i < dct[d].size(); ++i)
                if (hitsDense(dct[d][i])) {
                    rowHit = r;
                    break;
                }
        }
        for (int c = 0; c < n && columnHit < 0; ++c) {
            const int d = dctIndexOfLine(c, n);
            for (int i = 0; i < 33 && d <= 32; ++i)
                if (hitsDense(dct[i].value(d))) {
                    columnHit = c;
                    break;
                }
        }
    }
    if (rowHit >= 0)
        qDebug().noquote() << "Selected H line: " << rowHit;
    if (columnHit >= 0)
        qDebug().noquote() << "Selected V line: " << columnHit;

    bool dismiss = rowHit < 0 && columnHit < 0;
    if (!dismiss) {
        // Where a row and a column are both hit, as at a crossing, the row is taken.
        QVector<int> &lines = rowHit >= 0 ? mSelectedHLines : mSelectedVLines;
        const int line = rowHit >= 0 ? rowHit : columnHit;
        if (ctrl) {
            if (lines.contains(line))
                lines.removeAll(line);
            else
                lines.append(line);
        } else {
            mDragging = true;
            // A press on a line that is already selected keeps the whole selection and just starts
            // the drag, so several lines can be moved together.
            if (lines.contains(line)) {
                mPressSnapshot = mOwner->controlPoints();
                mLastPos = pos;
                return;
            }
            mSelectedGrids.clear();
            mSelectedHLines.clear();
            mSelectedVLines.clear();
            (rowHit >= 0 ? mSelectedHLines : mSelectedVLines).append(line);
        }
        // The line lists say which lines are selected, but moves and drawing work on nodes, so the
        // nodes of each selected line are added to the node selection.
        for (int r : qAsConst(mSelectedHLines))
            selectRowNodes(r);
        for (int c : qAsConst(mSelectedVLines))
            selectColumnNodes(c);
        if (!mSelectedHLines.isEmpty() || !mSelectedVLines.isEmpty()) {
            qDebug().noquote() << "Selected Grids = " << mSelectedGrids.size();
            if (mDragging)
                mPressSnapshot = mOwner->controlPoints();
            refreshLayersIfActive();
            mLastPos = pos;
            return;
        }
        // Reached when Ctrl has just removed the last selected line: the press then ends like one
        // on empty ground, and the nodes are cleared too.
        dismiss = true;
    }
    mSelectedHLines.clear();
    mSelectedVLines.clear();
    if (!mSelectedGrids.isEmpty()) {
        qDebug().noquote() << "[MeshScene] dismiss all";
        mSelectedGrids.clear();
    }
    mDragging = false;
    refreshLayersIfActive();
    mLastPos = pos;
}

// Turns pointer movement into a move of the selected nodes, step by step from the last position.
// Snap mode limits the direction first, then Ctrl holds the nodes still and Shift keeps them to
// one axis.
void MeshScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF P = event->scenePos();
    if (!mDragging) {
        mLastPos = P;
        return;
    }
    // Points are stored in panel pixels, so the distance is divided by the scale: 10 scene units
    // at a scale of 0.5 are 20 panel pixels. A scale of zero gives no movement.
    double dx = mFit.scaleX != 0.0 ? (P.x() - mLastPos.x()) / mFit.scaleX : 0.0;
    double dy = mFit.scaleY != 0.0 ? (P.y() - mLastPos.y()) / mFit.scaleY : 0.0;
    if (mSnapMode == SnapHorizontal)
        dy = 0;
    else if (mSnapMode == SnapVertical)
        dx = 0;
    const Qt::KeyboardModifiers mods = EditorInput::liveModifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    bool move = true;
    if (ctrl) {
        move = false;
    } else if (shift) {
        // The first step with Shift held picks the axis, and later steps keep to it until Shift is
        // let go. A first step with any sideways part locks to horizontal: (1, 5) moves the nodes
        // by (1, 0).
        if (!mAxisLockSet) {
            mAxisLockSet = true;
            mAxisLockX = dx != 0.0;
        }
        if (mAxisLockX) {
            dy = 0;
            move = dx != 0.0;
        } else {
            dx = 0;
            move = dy != 0.0;
        }
    } else {
        move = dx != 0.0 || dy != 0.0;
    }
    // mDragging is also set by a keyboard move, so the button has to be checked; otherwise moving
    // the pointer with no button down would drag the nodes.
    if (move && (event->buttons() & Qt::LeftButton)) {
        moveSelected(QPointF(dx, dy));
        refreshLayersIfActive();
    }
    if (!shift)
        mAxisLockSet = false;
    // Updated even when nothing was moved, so that the nodes do not jump by the skipped distance
    // once Ctrl is released.
    mLastPos = P;
}

void MeshScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    if (mDragging) {
        // The dots follow the warp table, so it is rebuilt from the new points, and the strokes
        // with it, as its size sets their number. This comes before mDragging is cleared, because
        // chosenTable gives the dots the warp table only during a drag.
        if (CustomWarpData::drawMeshDots) {
            mOwner->buildWarpTable();
            buildWarpLayer(mOwner->warpTableRows(), mOwner->warpTableColumns());
        }
        refreshLayersIfActive();
        // The points from before the drag, so one undo takes back the whole drag and not just its
        // last step.
        pushUndo(mPressSnapshot);
        emit sigNodeReleased();
        mDragging = false;
        return;
    }
    if (!mSelectedGrids.isEmpty()) {
        qDebug().noquote() << "[MeshScene] dismiss all";
        mSelectedGrids.clear();
    }
    emit sigGrapPoint();
}

// ---- Keys ----------------------------------------------------------------------------

void MeshScene::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Called for every key, but only an arrow press renews the stamp. A refused press renews it
    // too: with presses at 1000, 1300 and 1700 ms, the last two come 300 and 400 ms after the one
    // before and both move nothing.
    const EditorInput::ArrowPress arrow = EditorInput::readArrowPress(key, mods, sLastArrowMs);
    if (arrow.arrow) {
        // Handled before the checks below, so moving the selection with Shift is not held back by
        // the half-second limit or by the play state.
        if (arrow.navigate) {
            navigate(key);
            return;
        }
        const double step = arrow.pick(mDistance1, mDistance2, mDistance3);
        // A negative step means the modifiers stand for none of the three distances; a plain arrow
        // press therefore moves nothing.
        if (step < 0.0 || mOwner->playWarpState() != 0 || arrow.soonAfterLast())
            return;
        mKeyDistance = step;
        keyboardMove(key);
        return;
    }
    if (key == Qt::Key_Shift) {
        mAxisLockSet = false;
        return;
    }
    if (mods == Qt::ControlModifier) {
        if (key == Qt::Key_Z && !mUndoStack.isEmpty())
            undo();
        else if (key == Qt::Key_Y && !mRedoStack.isEmpty())
            redo();
        else if (key == Qt::Key_A)
            toggleSelectAll();
    }
}

void MeshScene::keyboardMove(int key)
{
    if (mSelectedGrids.isEmpty())
        return;
    const double s = mKeyDistance;
    QPointF d;
    if (key == Qt::Key_Left)
        d = QPointF(-s, 0);
    else if (key == Qt::Key_Right)
        d = QPointF(s, 0);
    else if (key == Qt::Key_Up)
        d = QPointF(0, -s);
    else
        d = QPointF(0, s);
    emit windowModified();
    // mDragging stays set until a key is released, so all moves made before then share one undo
    // entry. It is pushed before the points change.
    if (!mDragging) {
        mDragging = true;
        pushUndo(mOwner->controlPoints());
    }
    moveSelected(d);
    refreshLayersIfActive();
}

// Moves the selected nodes by d, in panel pixels, or by as much of d as the range allows. The
// result is false when no part of the move was possible and the points are back where they were.
bool MeshScene::moveSelected(const QPointF &d)
{
    MeshSceneOwner::Table &points = mOwner->controlPoints();
    const MeshSceneOwner::Table before = points;
    const int n = gridSize();
    auto moveBy = [&](double share) {
        // Each try starts again from the untouched copy; otherwise the shares of successive tries
        // would add up. The dense nodes are rebuilt every time because the range test looks at
        // them, not at the control points.
        points = before;
        for (int k : qAsConst(mSelectedGrids)) {
            const int r = k / n, c = k % n;
            if (r < points.size() && c < points[r].size())
                points[r][c] += d * share;
        }
        mOwner->buildDCTNodes();
        return !CustomWarpData::firstNodeOutside(mOwner->dctNodes()).found;
    };
    // A warp already beyond the range (from elsewhere) may be moved freely,
    // so that the user can bring it back.
    const bool inside = !CustomWarpData::firstNodeOutside(mOwner->dctNodes()).found;
    if (moveBy(1.0) || !inside)
        return true;
    // The largest part of the move that keeps every node within the range.
    double lo = 0.0, hi = 1.0;
    // Halves the interval twelve times, to within 1/4096 of the move. If 0.3 of it fits, 0.5
    // fails, 0.25 passes and 0.375 fails, closing in from both sides; lo is always a share that
    // passed, or zero.
    for (int i = 0; i < 12; ++i) {
        const double mid = (lo + hi) / 2.0;
        (moveBy(mid) ? lo : hi) = mid;
    }
    // The last try may have been one that failed, so the best share is applied once more. With lo
    // at zero this puts the old points back.
    moveBy(lo);
    return lo > 0.0;
}

void MeshScene::keyReleaseEvent(QKeyEvent *event)
{
    if (mDragging) {
        // Ends the keyboard move, so that the next one pushes an undo entry of its own.
        mDragging = false;
        emit sigNodeKbMoved();
    }
    QGraphicsScene::keyReleaseEvent(event);
}

void MeshScene::navigate(int key)
{
    const MeshEdit::Step step = key == Qt::Key_Left    ? MeshEdit::Step::Left
                                : key == Qt::Key_Right ? MeshEdit::Step::Right
                                : key == Qt::Key_Up    ? MeshEdit::Step::Up
                                                       : MeshEdit::Step::Down;
    // The step is worked out on a copy and taken over only when navigate reports success;
    // otherwise the selection stays as it was and no signal is sent.
    MeshEdit::Selection selection{mSelectedGrids, mSelectedHLines, mSelectedVLines};
    if (!MeshEdit::navigate(selection, step, gridSize(), gridSize()))
        return;
    mSelectedGrids = selection.nodes;
    mSelectedHLines = selection.rows;
    mSelectedVLines = selection.columns;
    refreshLayersIfActive();
    emit sigGrapPoint();
}
