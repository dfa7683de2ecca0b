/*
 * Draws a control mesh of nodes and curves in a widget and lets the user select nodes or whole
 * lines and move, align, space or reset them. The model supplies node positions and curves, the
 * grid holds the corrections that edits change, and the selection is kept as lists of node, row
 * and column indexes, where node k = row * columns + column. An edit changes the corrections,
 * syncCorrection writes them back as fractions of the screen size, and rebuildSurface must follow
 * before the repaint. Painting refreshes the panel fit and the node size, and hit tests and moves
 * then use those values, so they match what was last drawn.
 */
#include "warpeditor/MeshWidget.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

#include "warp/mesh/MeshEditRules.h"
#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/MeshModel.h"
#include "warpeditor/EditorInput.h"
#include "widgets/ThemeColors.h"

// One value for the whole class, so the spacing of arrow presses is not kept per widget.
int MeshWidget::sLastArrowMs = 0;

namespace {
// Half the square root of two. Multiplied by the node size it gives half the side of the drawn
// square: size 10 gives 7.07, a box about 14.1 pixels wide.
constexpr double kHalfDiagonal = 0.7071067811865475;

// Halves go up for negative values too: -2.5 becomes -2, where std::round would give -3. Rounding
// therefore behaves the same on both sides of zero when a drag leaves the widget.
QPointF roundedPos(const QPointF &p) { return QPointF(std::floor(p.x() + 0.5), std::floor(p.y() + 0.5)); }

QPen makePen(const QColor &color, qreal width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(color), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// Everything but Left, Right and Up counts as Down, so the key must already be known to be an
// arrow; keyPressEvent checks that before it navigates.
MeshEdit::Step stepOfKey(int key)
{
    switch (key) {
    case Qt::Key_Left: return MeshEdit::Step::Left;
    case Qt::Key_Right: return MeshEdit::Step::Right;
    case Qt::Key_Up: return MeshEdit::Step::Up;
    default: return MeshEdit::Step::Down;
    }
}

QColor themeLineColor(int theme)
{
    if (theme == 0)
        return QColor(204, 204, 204);
    // The light theme and the light base style: dark lines.
    return QColor(34, 34, 34);
}
} // namespace

// Both pointers must be valid here, because the grid is built at once. The signals this emits
// reach nobody, as no one can have connected to the widget yet.
MeshWidget::MeshWidget(MeshModel *model, MeshGrid *grid, int tag, QWidget *parent)
    : QWidget(parent), mGrid(grid), mTag(tag), mModel(model)
{
    setAutoFillBackground(false);
    rebuildGridNodes();
}

MeshWidget::~MeshWidget() = default;

QColor MeshWidget::backgroundColor(int theme)
{
    return ThemeColors::background(theme);
}

// Scales first, then shifts: with scale 0.5 and offset 25, panel x 100 lands on widget x 75.
// paintEvent does the same in two steps, so a change here must be made there too or presses will
// miss the drawn nodes.
QPointF MeshWidget::toWidget(const QPointF &panel) const
{
    return QPointF(panel.x() * mFit.scaleX + mFit.offsetX, panel.y() * mFit.scaleY + mFit.offsetY);
}

// Position of row r in the model's list of all curves. The list starts with the first row, last
// row, first column and last column, then the inner rows, then the inner columns. With 4 rows,
// inner rows 1 and 2 are entries 4 and 5.
int MeshWidget::rowCurveListIndex(int r, int rows)
{
    if (r == 0)
        return 0;
    if (r == rows - 1)
        return 1;
    return r + 3;
}

// Inner columns follow the inner rows, so the row count shifts them: with 4 rows, column 1 is
// entry 1 + 4 + 1 = 6.
int MeshWidget::columnCurveListIndex(int c, int columns, int rows)
{
    if (c == 0)
        return 2;
    if (c == columns - 1)
        return 3;
    return c + rows + 1;
}

// ---- Layout and painting -------------------------------------------------

void MeshWidget::updateLayout()
{
    const QSize panel(mModel->screenWidth(), mModel->screenHeight());
    // Without a result from fitPanel the previous fit stays in force.
    if (const std::optional<PanelFit> fit = fitPanel(size(), panel, 25, 25, FitArithmetic::Double))
        mFit = *fit;
}

double MeshWidget::currentNodeSize() const
{
    // More than 16 lines either way counts as dense. A mesh of 17 columns gets size 7 in an 800 x
    // 600 widget, but 5 once the widget is 799 wide.
    const bool dense = mCols > 16 || mRows > 16;
    if (width() >= 800 && height() >= 600)
        return dense ? 7.0 : 10.0;
    if (dense)
        return 5.0;
    if (mCols > 4 || mRows > 4)
        return 7.0;
    return 10.0;
}

void MeshWidget::paintEvent(QPaintEvent *)
{
    // Fitting on each paint makes a resize handler unnecessary.
    updateLayout();
    const QColor background = backgroundColor(mTheme);
    {
        // This painter lives in its own block because it must end before the second one starts: a
        // widget can have one active painter at a time. It also keeps the background, frame and
        // band free of antialiasing.
        QPainter p(this);
        p.setPen(Qt::NoPen);
        p.setBrush(background);
        p.drawRect(rect());
        p.setPen(makePen(QColor(26, 169, 185), 1));
        p.setBrush(background);
        p.drawRect(mFit.offsetX, mFit.offsetY, int(mModel->screenWidth() * mFit.scaleX), int(mModel->screenHeight() * mFit.scaleY));
        // The band is stored in widget pixels, so it has to be drawn before the shift by the panel
        // offset.
        if (mRubberBand) {
            p.setPen(makePen(QColor(QStringLiteral("#fe3eff")), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(mBandStart, mLastPos));
        }
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    // From here on the offset comes from the painter; the points below are therefore scaled but
    // not shifted.
    p.translate(mFit.offsetX, mFit.offsetY);
    mNodeSize = currentNodeSize();
    const double h = kHalfDiagonal * mNodeSize;
    const int count = mModel->regularNodes().size();
    for (int i = 0; i < count; ++i) {
        const QVector3D n = mModel->nodePosition(i);
        const QPointF c(n.x() * mFit.scaleX, n.y() * mFit.scaleY);
        const bool selected = mSelectedGrids.contains(i);
        p.setPen(makePen(selected ? mSelectedBorderColor : mNodeBorderColor, 1));
        p.setBrush(selected ? mSelectedNodeColor : mNodeColor);
        const QRectF box(c.x() - h, c.y() - h, 2 * h, 2 * h);
        p.drawRect(box);
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
    }
    // One row and one column at most are highlighted, each the highest index selected: rows 1 and
    // 3 give row 3. The value -1 stands for none and can never equal a curve index.
    int markedRow = -1, markedColumn = -1;
    for (int r : mSelectedHLines)
        markedRow = std::max(markedRow, r);
    for (int c : mSelectedVLines)
        markedColumn = std::max(markedColumn, c);
    const int markedRowIndex = markedRow >= 0 ? rowCurveListIndex(markedRow, mRows) : -1;
    const int markedColumnIndex = markedColumn >= 0 ? columnCurveListIndex(markedColumn, mCols, mRows) : -1;
    QColor highlight = mSelectedNodeColor;
    // 191 of 255 is about three quarters opaque.
    highlight.setAlpha(191);
    p.setBrush(Qt::NoBrush);
    const auto &curves = mModel->allCurves();
    for (int k = 0; k < curves.size(); ++k) {
        const bool marked = k == markedRowIndex || k == markedColumnIndex;
        p.setPen(marked ? makePen(highlight, 2) : makePen(mLineColor, 1));
        QPolygonF line;
        line.reserve(curves[k].size());
        for (const QVector3D &pt : curves[k])
            line << QPointF(pt.x() * mFit.scaleX, pt.y() * mFit.scaleY);
        p.drawPolyline(line);
    }
}

// ---- Selection -------------------------------------------------------------

bool MeshWidget::hitsPoint(const QPointF &widgetPos, const QPointF &press) const
{
    // The reach is the full node size on each side, limits included, so at size 10 a press up to
    // 10 pixels away counts although the drawn box ends at 7.07.
    return std::abs(press.x() - widgetPos.x()) <= mNodeSize && std::abs(press.y() - widgetPos.y()) <= mNodeSize;
}

void MeshWidget::selectRowNodes(int row) { MeshEdit::selectRowNodes(mSelectedGrids, row, mCols); }

void MeshWidget::selectColumnNodes(int column) { MeshEdit::selectColumnNodes(mSelectedGrids, column, mCols, mRows); }

void MeshWidget::mousePressEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    // Set before anything else, since the hit tests and the band start below read it.
    mLastPos = roundedPos(event->localPos());
    qDebug().noquote() << "[MeshWidget] Mouse Pressed: " << mLastPos;
    const bool ctrl = EditorInput::applicationModifiers() & Qt::ControlModifier;

    const int count = mModel->regularNodes().size();
    int hit = -1;
    // The search stops at the first match, so where nodes overlap the lowest index wins. Nodes are
    // tried before lines because the lines run through them.
    for (int i = 0; i < count && hit < 0; ++i) {
        const QVector3D n = mModel->nodePosition(i);
        if (hitsPoint(toWidget(QPointF(n.x(), n.y())), mLastPos))
            hit = i;
    }
    if (hit >= 0) {
        qDebug().noquote() << "Selected Grid: " << hit;
        if (ctrl) {
            if (!mSelectedGrids.contains(hit)) {
                mSelectedGrids.append(hit);
            } else {
                // A line that has lost a node no longer counts as selected as a whole, so its row
                // and column marks go too. With 3 columns, node 5 clears row 1 and column 2.
                mSelectedGrids.removeAll(hit);
                mSelectedHLines.removeAll(hit / mCols);
                mSelectedVLines.removeAll(hit % mCols);
            }
        } else {
            // A press on a member of a group of two or more keeps the group, so that it can be
            // dragged; a press on an outside node replaces it.
            if (mSelectedGrids.size() < 2) {
                mSelectedGrids = {hit};
            } else if (!mSelectedGrids.contains(hit)) {
                mSelectedHLines.clear();
                mSelectedVLines.clear();
                mSelectedGrids = {hit};
            }
            // Mode 1 adds the rest of the node's column, mode 2 the rest of its row. In a 3 x 3
            // grid, node 4 brings in 1 and 7, or 3 and 5. The pressed node is skipped because it
            // is already in the list.
            if (mSelectionBy == 1) {
                for (int r = 0; r < mRows; ++r)
                    if (r * mCols + hit % mCols != hit)
                        mSelectedGrids.append(r * mCols + hit % mCols);
            } else if (mSelectionBy == 2) {
                for (int c = 0; c < mCols; ++c)
                    if ((hit / mCols) * mCols + c != hit)
                        mSelectedGrids.append((hit / mCols) * mCols + c);
            }
        }
        update();
        emit gridNodeSelected(mSelectedGrids);
        QWidget::mousePressEvent(event);
        return;
    }

    // Tests the points of each curve, not the segments between them, and returns the lowest line
    // index that matches, or -1.
    auto firstLineHit = [&](const QList<MeshModel::Curve> &lines) {
        for (int l = 0; l < lines.size(); ++l)
            for (const QVector3D &pt : lines[l])
                if (hitsPoint(toWidget(QPointF(pt.x(), pt.y())), mLastPos))
                    return l;
        return -1;
    };
    const int rowHit = firstLineHit(mModel->rowCurves());
    if (rowHit >= 0)
        qDebug().noquote() << "Selected H line: " << rowHit;
    const int columnHit = firstLineHit(mModel->columnCurves());
    if (columnHit >= 0)
        qDebug().noquote() << "Selected V line: " << columnHit;

    if (rowHit >= 0 || columnHit >= 0) {
        // Where a row and a column both match, the row is taken and the column is ignored.
        QVector<int> &lines = rowHit >= 0 ? mSelectedHLines : mSelectedVLines;
        const int line = rowHit >= 0 ? rowHit : columnHit;
        if (ctrl) {
            if (lines.contains(line))
                lines.removeAll(line);
            else
                lines.append(line);
        } else {
            // Pressing a selected line again leaves the selection alone, so the line can be
            // dragged. No selection signal is sent, as nothing has changed.
            if (lines.contains(line)) {
                update();
                return;
            }
            mSelectedGrids.clear();
            mSelectedHLines.clear();
            mSelectedVLines.clear();
            (rowHit >= 0 ? mSelectedHLines : mSelectedVLines).append(line);
        }
        if (!mSelectedHLines.isEmpty() || !mSelectedVLines.isEmpty()) {
            for (int r : qAsConst(mSelectedHLines))
                selectRowNodes(r);
            for (int c : qAsConst(mSelectedVLines))
                selectColumnNodes(c);
            qDebug().noquote() << "Selected Grids = " << mSelectedGrids.size();
            update();
            emit gridNodeSelected(mSelectedGrids);
            QWidget::mousePressEvent(event);
            return;
        }
        // Reached when Ctrl has just removed the last marked line; the press then acts like one on
        // empty space.
        dismissAfterLines();
        QWidget::mousePressEvent(event);
        return;
    }

    mSelectedHLines.clear();
    mSelectedVLines.clear();
    dismissAfterLines();
    QWidget::mousePressEvent(event);
}

// Second half of a press on nothing: drop the node selection, start a band.
void MeshWidget::dismissAfterLines()
{
    if (!mSelectedGrids.isEmpty()) {
        qDebug().noquote() << "[MeshWidget] dismiss all";
        mSelectedGrids.clear();
        update();
        emit gridNodeSelected(mSelectedGrids);
    }
    mRubberBand = true;
    // Relies on the press handler having stored the new position already.
    mBandStart = mLastPos;
}

void MeshWidget::mouseReleaseEvent(QMouseEvent *event)
{
    qDebug().noquote() << "[MeshWidget] mouseReleaseEvent,  last = " << mLastPos << "current = " << event->localPos();
    mLastPos = roundedPos(event->localPos());
    // A release ends one of three things: a band, a move or a plain click. The band comes first
    // and returns, so it never reports a finished move.
    if (mRubberBand) {
        mRubberBand = false;
        mNodeMoved = false;
        mSelectedGrids.clear();
        const double left = std::min(mBandStart.x(), mLastPos.x());
        const double right = std::max(mBandStart.x(), mLastPos.x());
        const double top = std::min(mBandStart.y(), mLastPos.y());
        const double bottom = std::max(mBandStart.y(), mLastPos.y());
        const int count = mModel->regularNodes().size();
        for (int i = 0; i < count; ++i) {
            const QVector3D n = mModel->nodePosition(i);
            const QPointF w = toWidget(QPointF(n.x(), n.y()));
            // The whole square around the node must lie inside the band: a node at x 100 with size
            // 10 needs a band from 90 or less to 110 or more.
            if (w.x() - mNodeSize >= left && w.x() + mNodeSize <= right && w.y() - mNodeSize >= top
                && w.y() + mNodeSize <= bottom)
                mSelectedGrids.append(i);
        }
        update();
        // An empty result is not announced; the press that began the band has already reported any
        // selection it dropped.
        if (!mSelectedGrids.isEmpty())
            emit gridNodeSelected(mSelectedGrids);
        emit sigGrapPoint();
        emit sigSendCoordinate(mLastPos);
        return;
    }
    if (mNodeMoved) {
        // Clearing the flag makes the next move save a fresh snapshot.
        mNodeMoved = false;
        emit gridNodeReleased();
        return;
    }
    emit sigGrapPoint();
    emit sigSendCoordinate(mLastPos);
}

// The event stays accepted, so the wheel does not scroll a parent.
void MeshWidget::wheelEvent(QWheelEvent *) { update(); }

void MeshWidget::setSelectionBy(int selectionBy)
{
    mSelectionBy = selectionBy;
    mSelectedGrids.clear();
    update();
}

void MeshWidget::selectNode(int index)
{
    // The index is taken as given and must be valid for the current grid. Unlike a mouse press,
    // this sends no gridNodeSelected.
    mSelectedGrids.clear();
    mSelectedHLines.clear();
    mSelectedVLines.clear();
    mSelectedGrids.append(index);
    update();
}

void MeshWidget::navigateSelection(int key)
{
    // Works on copies, which are taken over when navigate reports success; otherwise the
    // selection, the display and the listeners are left alone.
    MeshEdit::Selection selection{mSelectedGrids, mSelectedHLines, mSelectedVLines};
    if (!MeshEdit::navigate(selection, stepOfKey(key), mCols, mRows))
        return;
    mSelectedGrids = selection.nodes;
    mSelectedHLines = selection.rows;
    mSelectedVLines = selection.columns;
    update();
    emit sigGrapPoint();
}

// ---- Moving ----------------------------------------------------------------

void MeshWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = roundedPos(event->localPos());
    int dx = int(p.x() - mLastPos.x());
    int dy = int(p.y() - mLastPos.y());
    // Snapping removes one axis before the Shift lock looks at the step.
    if (mSnapMode == SnapHorizontal)
        dy = 0;
    else if (mSnapMode == SnapVertical)
        dx = 0;
    const Qt::KeyboardModifiers mods = EditorInput::applicationModifiers();
    const bool shift = mods & Qt::ShiftModifier;
    // Ctrl is used to add and remove selections, so a drag with it held moves nothing.
    if (!(mods & Qt::ControlModifier)) {
        if (shift) {
            // The first step with Shift held fixes the axis until Shift is let go. Any sideways
            // part makes it horizontal, so a step of (3, 2) locks to x and loses its 2.
            if (!mAxisLockSet) {
                mAxisLockSet = true;
                mAxisLockX = dx != 0;
            }
            if (mAxisLockX)
                dy = 0;
            else
                dx = 0;
        }
        if (dx != 0 || dy != 0) {
            // A band drag also comes through here, but the press that started it emptied the node
            // selection, so moveSelectedNodes returns at once.
            if (event->buttons() & Qt::LeftButton) {
                moveSelectedNodes(dx, dy);
                mModel->rebuildSurface();
                update();
            } else if (event->buttons() & Qt::RightButton) {
                update();
            }
        }
    }
    if (!shift)
        mAxisLockSet = false;
    // Updated even when nothing moved; otherwise letting go of Ctrl in mid-drag would make the
    // nodes jump by the whole distance covered meanwhile.
    mLastPos = p;
    if (mRubberBand)
        update();
}

// Takes widget pixels, not panel pixels. It does not rebuild the surface, so the caller has to do
// that afterwards for the curves to follow.
void MeshWidget::moveSelectedNodes(double dx, double dy)
{
    if (mSelectedGrids.isEmpty())
        return;
    emit windowModified();
    const QVector2D d = MeshEdit::moveDelta(dx, dy, mFit.scaleX, mFit.scaleY, mModel->screenWidth(), mModel->screenHeight());
    // The snapshot is saved before the first change of a gesture and not again until a release
    // clears the flag, so a long drag can be undone as one step.
    if (!mNodeMoved) {
        mNodeMoved = true;
        mGrid->saveSnapshot();
    }
    MeshEdit::MoveModes modes;
    modes.columns = mModel->controlColumns();
    modes.rows = mModel->controlRows();
    modes.symmetricBy = mSymmetricBy;
    modes.spreadMode = mSpreadMode;
    modes.selectionBy = mSelectionBy;
    MeshEdit::moveSelectedNodes(mGrid->corrections(), mSelectedGrids, d.x(), d.y(), modes);
    syncCorrection();
    emit gridNodeMoved();
}

void MeshWidget::slotMoveSelectedGridNode(QVector<int> selectedGridIndex, int dx, int dy)
{
    if (selectedGridIndex.isEmpty())
        return;
    // The caller's list becomes the widget's selection and stays so after the move.
    mSelectedGrids = selectedGridIndex;
    moveSelectedNodes(dx, dy);
    mModel->rebuildSurface();
    update();
}

void MeshWidget::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const EditorInput::ArrowPress arrow = EditorInput::readArrowPress(key, event->modifiers(), sLastArrowMs);
    if (arrow.arrow) {
        if (arrow.navigate) {
            navigateSelection(key);
            return;
        }
        const double distance = arrow.pick(mDistance1, mDistance2, mDistance3);
        // A negative distance means the press moves nothing. Rejected presses return before
        // mKeyDistance changes.
        if (distance < 0.0 || arrow.soonAfterLast())
            return;
        mKeyDistance = distance;
        keyboardMove(key);
        return;
    }
    // Lets the next drag step choose its axis anew, even if no mouse move came between letting go
    // of Shift and pressing it again.
    if (key == Qt::Key_Shift)
        mAxisLockSet = false;
}

void MeshWidget::keyboardMove(int key)
{
    const double d = mKeyDistance;
    double px = 0.0, py = 0.0;
    if (key == Qt::Key_Left)
        px = -d;
    else if (key == Qt::Key_Right)
        px = d;
    else if (key == Qt::Key_Up)
        py = -d;
    else if (key == Qt::Key_Down)
        py = d;
    // The key distance is in panel pixels while moveSelectedNodes expects widget pixels: a
    // distance of 10 at scale 0.5 is passed as 5.
    const double dx = px * mFit.scaleX;
    const double dy = py * mFit.scaleY;
    moveSelectedNodes(dx, dy);
    mModel->rebuildSurface();
    update();
    // The stored position travels with the nodes, so the coordinate sent, and later line
    // operations, refer to the new place.
    mLastPos += QPointF(dx, dy);
    emit sigSendCoordinate(mLastPos);
}

void MeshWidget::keyReleaseEvent(QKeyEvent *event)
{
    // A key release closes the keyboard move, as a mouse release closes a drag.
    if (mNodeMoved) {
        emit gridNodeKbMoved();
        mNodeMoved = false;
    }
    QWidget::keyReleaseEvent(event);
}

// ---- Grid state --------------------------------------------------------------

void MeshWidget::setGridSize(int rows, int columns)
{
    // The sizes must be in place before the rebuild, which reads them. The rebuild also drops the
    // selection, whose indexes depend on the column count: node 4 is row 1, column 1 with 3
    // columns, but row 0, column 4 with 5.
    mCols = columns;
    mRows = rows;
    rebuildGridNodes();
    update();
}

// Stores each node's distance from its regular place as a fraction of the screen: a node at x
// 979.2 whose regular x is 960 on a 1920 wide screen gets 0.01. A width or height of zero gives 0
// instead of a division by zero.
void MeshWidget::syncCorrection()
{
    const double W = mModel->screenWidth();
    const double H = mModel->screenHeight();
    const QVector<QVector3D> &regular = mModel->regularNodes();
    MeshGrid::Corrections synced(regular.size());
    for (int i = 0; i < regular.size(); ++i) {
        const QVector3D p = mModel->nodePosition(i);
        const QVector3D q = regular[i];
        synced[i] = QVector2D(W > 0 ? float((double(p.x()) - q.x()) / W) : 0.0f,
                              H > 0 ? float((double(p.y()) - q.y()) / H) : 0.0f);
    }
    mGrid->setNodes(synced);
    emit handleCorrectionChanged(mCols, mRows);
}

void MeshWidget::rebuildGridNodes()
{
    qDebug().noquote() << "rebuildGridNodes";
    // The model is resized first because the grid's resize is handed the model. The corrections
    // are synced next, and the surface comes last so that it is built from the final nodes.
    mModel->setGridSize(mCols, mRows);
    mGrid->resize(mCols, mRows, *mModel);
    syncCorrection();
    mModel->rebuildSurface();
    mSelectedGrids.clear();
    mSelectedHLines.clear();
    mSelectedVLines.clear();
    emit gridNodeSelected(mSelectedGrids);
    qDebug().noquote() << "rebuildGridNodes - end";
}

void MeshWidget::refreshMesh()
{
    // rebuildGridNodes empties the three lists, so they are copied first and put back at the end.
    // The indexes still fit because the grid size does not change here.
    const QVector<int> nodes = mSelectedGrids;
    const QVector<int> rows = mSelectedHLines;
    const QVector<int> columns = mSelectedVLines;
    rebuildGridNodes();
    mModel->rebuildSurface();
    update();
    mSelectedGrids = nodes;
    mSelectedHLines = rows;
    mSelectedVLines = columns;
}

void MeshWidget::resetMesh()
{
    // The resets come before rebuildGridNodes, which would otherwise rebuild from the old state.
    mGrid->resetNodes();
    mGrid->resetTransform();
    mGrid->resetSyncedNodes();
    emit gridNodeMoved();
    rebuildGridNodes();
    update();
}

void MeshWidget::setScreenType(int screenType)
{
    // Any value other than 1 means flat.
    mModel->setScreenType(screenType == 1 ? ScreenType::Curved : ScreenType::Flat);
    mModel->rebuildSurface();
    update();
}

void MeshWidget::slotChangeTheme(int theme)
{
    mTheme = theme;
    // Overwrites both colours, so one set earlier does not outlast a theme change.
    mNodeBorderColor = themeLineColor(theme);
    mLineColor = themeLineColor(theme);
}

// ---- Line operations ---------------------------------------------------------

int MeshWidget::latticeCount(bool columns) const
{
    // This is the index of the last lattice line, not the number of lines.
    return columns ? mModel->latticeLastColumn() : mModel->latticeLastRow();
}

// Lattice place of the last stored mouse position, which line operations act on; the selection
// plays no part. Mouse moves, releases and keyboard moves all change that position.
float MeshWidget::pressLattice(bool columns) const
{
    if (columns)
        return MeshEdit::latticePosition(int(mLastPos.x()), mFit.offsetX, mFit.scaleX, latticeCount(true), mModel->screenWidth());
    return MeshEdit::latticePosition(int(mLastPos.y()), mFit.offsetY, mFit.scaleY, latticeCount(false), mModel->screenHeight());
}

namespace {
QString stepsText(const QVector<float> &steps)
{
    QStringList parts;
    for (float s : steps)
        parts << QString::number(s);
    return parts.join(QStringLiteral(", "));
}
} // namespace

bool MeshWidget::delVLine()
{
    QVector<float> remaining;
    if (!MeshEdit::canDeleteLine(mModel->columnPositions(), pressLattice(true), latticeCount(true), &remaining))
        return false;
    qDebug().noquote() << "[MeshWidget] delVLine: colSteps = " << stepsText(remaining);
    return true;
}

bool MeshWidget::delHLine()
{
    QVector<float> remaining;
    if (!MeshEdit::canDeleteLine(mModel->rowPositions(), pressLattice(false), latticeCount(false), &remaining))
        return false;
    qDebug().noquote() << "[MeshWidget] delHLine: rowSteps = " << stepsText(remaining);
    return true;
}

bool MeshWidget::addVLine()
{
    QVector<float> added;
    if (!MeshEdit::canAddLine(mModel->columnPositions(), pressLattice(true), latticeCount(true), &added))
        return false;
    qDebug().noquote() << "[MeshWidget] addVLine: colSteps = " << stepsText(added);
    return true;
}

bool MeshWidget::addHLine()
{
    QVector<float> added;
    if (!MeshEdit::canAddLine(mModel->rowPositions(), pressLattice(false), latticeCount(false), &added))
        return false;
    qDebug().noquote() << "[MeshWidget] addHLine: rowSteps = " << stepsText(added);
    return true;
}

void MeshWidget::copyWarpLine()
{
    qDebug().noquote() << "[MeshWidget] copyWarpLine, size = " << mSelectedGrids.size();
    // Node indexes are kept, not their corrections, so a later paste works with what those nodes
    // hold at that time. An empty selection leaves the earlier copy in place.
    if (!mSelectedGrids.isEmpty())
        mCopiedGrids = mSelectedGrids;
}

void MeshWidget::pasteWarpLine()
{
    qDebug().noquote() << "[MeshWidget] copyWarpLine, s_size = " << mSelectedGrids.size()
                       << ", t_size = " << mCopiedGrids.size();
    // Source and target must have equally many nodes: 3 copied nodes cannot go onto 4. The test
    // comes before the snapshot, so a refused paste adds no undo step.
    if (mSelectedGrids.isEmpty() || mSelectedGrids.size() != mCopiedGrids.size())
        return;
    mGrid->saveSnapshot();
    MeshEdit::pasteLine(mGrid->corrections(), mSelectedGrids, mCopiedGrids);
    mModel->rebuildSurface();
    update();
}

// ---- Grid operations -----------------------------------------------------------

void MeshWidget::gridOperationTail()
{
    // Common end of the grid operations. Syncing comes before the signal so that directly
    // connected listeners find the new corrections; the rebuild then clears the selection, so each
    // operation ends with nothing selected.
    syncCorrection();
    emit gridNodeMoved();
    rebuildGridNodes();
    update();
}

void MeshWidget::resetSelectedGrids()
{
    qDebug().noquote() << "[MeshWidget] resetSelectedGrids";
    if (mSelectedGrids.isEmpty())
        return;
    MeshEdit::resetNodes(mGrid->corrections(), mSelectedGrids);
    gridOperationTail();
}

void MeshWidget::alignSelectedGrids()
{
    qDebug().noquote() << "alignSelectedGrids";
    // A single node has nothing to be aligned with.
    if (mSelectedGrids.size() < 2)
        return;
    MeshEdit::alignNodes(mGrid->corrections(), mSelectedGrids, mCols);
    gridOperationTail();
}

void MeshWidget::makeColumnGridSymmetry()
{
    if (mSelectedGrids.isEmpty())
        return;
    MeshEdit::makeColumnSymmetry(mGrid->corrections(), mSelectedGrids, mCols, mRows);
    gridOperationTail();
}

void MeshWidget::makeRowGridSymmetry()
{
    if (mSelectedGrids.isEmpty())
        return;
    MeshEdit::makeRowSymmetry(mGrid->corrections(), mSelectedGrids, mCols, mRows);
    gridOperationTail();
}

void MeshWidget::makeColGridEvenly()
{
    if (mSelectedGrids.isEmpty())
        return;
    // Even spacing is about positions on the panel, while the corrections are offsets from the
    // regular mesh, so both the current and the regular position are supplied. Height is the
    // matching size because the nodes of a column follow one another vertically.
    const auto current = [this](int r, int c) { return mModel->nodePositionAt(r, c).toPointF(); };
    const auto regular = [this](int r, int c) { return mModel->regularNode(r, c).toPointF(); };
    MeshEdit::spaceColumnsEvenly(mGrid->corrections(), mSelectedGrids, mCols, mRows, current, regular,
                                 mModel->screenHeight());
    gridOperationTail();
}

void MeshWidget::makeRowGridEvenly()
{
    if (mSelectedGrids.isEmpty())
        return;
    // Same scheme as for columns, with the screen width because the nodes of a row follow one
    // another horizontally.
    const auto current = [this](int r, int c) { return mModel->nodePositionAt(r, c).toPointF(); };
    const auto regular = [this](int r, int c) { return mModel->regularNode(r, c).toPointF(); };
    MeshEdit::spaceRowsEvenly(mGrid->corrections(), mSelectedGrids, mCols, mRows, current, regular,
                              mModel->screenWidth());
    gridOperationTail();
}
