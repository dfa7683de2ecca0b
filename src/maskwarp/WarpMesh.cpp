/*
 * Carries a panel's warp from the mesh model to strokes in a view and to a point mapping. A panel
 * size fixes the node counts and fills the identity planes, build() copies the model's surface
 * into the warped planes, and the redraw methods and mapPoint() read those planes. create() has to
 * come first, since without a model the warp setters have nothing to compute from. Changing the
 * type, size or corrections rebuilds the planes but leaves the drawn paths as they were until
 * redraw() or setViewRect() runs.
 */
#include "maskwarp/WarpMesh.h"

#include <QDebug>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "maskscene/PathStroke.h"
#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/MeshModel.h"

namespace {
constexpr int initialCurveStrokes = 38;

QPen strokePen(const QColor &color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace

WarpMesh::WarpMesh(QGraphicsItem *layer, const QSize &panel) : mLayer(layer), mPanel(panel)
{
    // The planes are allocated once at full capacity, so a panel size change never reallocates
    // them; only the part up to the current node counts is filled.
    const size_t n = size_t(planeColumns) * planeRows;
    mIdentityX.assign(n, 0.0f);
    mIdentityY.assign(n, 0.0f);
    mWarpedX.assign(n, 0.0f);
    mWarpedY.assign(n, 0.0f);
}

// A parent item deletes its children, so strokes under a layer must not be deleted here: the layer
// may already be gone and the pointers with it. Without a layer nothing else here owns them, so
// they are deleted.
WarpMesh::~WarpMesh()
{
    // Strokes under a layer go with the layer.
    if (!mLayer) {
        deleteStrokes(mRowStrokes);
        deleteStrokes(mColumnStrokes);
        deleteStrokes(mCurveStrokes);
    }
}

void WarpMesh::create(int width, int height, int screenType)
{
    mGrid = std::make_unique<MeshGrid>(mGridColumns, mGridRows);
    // The model keeps working on the grid passed as a raw pointer, so the grid is made first and
    // has to live as long as the model.
    mModel = std::make_unique<MeshModel>(static_cast<ScreenType>(screenType), width, height, mGrid.get());
    mScreenType = screenType;
    applyPanelSize(width, height);
    std::copy(mIdentityX.begin(), mIdentityX.end(), mWarpedX.begin());
    std::copy(mIdentityY.begin(), mIdentityY.end(), mWarpedY.begin());
}

// Derives everything that depends on the panel size but leaves the warped planes alone, so callers
// follow it with build() or, in create(), a copy of the identity. An empty or negative size is
// ignored and the previous panel stays.
void WarpMesh::applyPanelSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    if (mModel)
        mModel->setScreenDimension(width, height, pitch, 0, 0);
    mPanel = QSize(width, height);
    // At least one interval keeps the later divisions valid, and the upper limit keeps the last
    // node inside the planes. A 1920 x 1080 panel gives 120 columns and 67 rows, the remaining 8
    // pixels being dropped.
    const int columns = std::clamp(width / pitch, 1, planeColumns - 1);
    const int rows = std::clamp(height / pitch, 1, planeRows - 1);
    // Compared before the counts are overwritten. Going from 1920 to 1925 pixels wide keeps 120
    // columns, so the existing strokes can stay.
    const bool countsChanged = columns != mNodeColumns || rows != mNodeRows;
    mNodeColumns = columns;
    mNodeRows = rows;
    fillIdentityPlanes();
    if (countsChanged || mRowStrokes.isEmpty())
        createStrokes();
}

void WarpMesh::fillIdentityPlanes()
{
    // The nodes of the model's lattice: one every width / columns (16) pixels,
    // so that the last node row of a 1080-high panel lies at 1072, as in the
    // warped surface the model builds.
    const int stepX = mPanel.width() / mNodeColumns;
    const int stepY = mPanel.height() / mNodeRows;
    // Both loops include the end, because n intervals have n + 1 nodes.
    for (int j = 0; j <= mNodeColumns; ++j) {
        for (int i = 0; i <= mNodeRows; ++i) {
            mIdentityX[planeIndex(j, i)] = float(j * stepX);
            mIdentityY[planeIndex(j, i)] = float(i * stepY);
        }
    }
}

PathStroke *WarpMesh::newStroke(bool curve)
{
    auto *stroke = new PathStroke();
    stroke->setPen(curve ? strokePen(QColor(122, 122, 122), 2) : strokePen(QColor(90, 90, 90), 1));
    stroke->setPos(0, 0);
    if (mLayer)
        stroke->setParentItem(mLayer);
    return stroke;
}

void WarpMesh::deleteStrokes(QVector<PathStroke *> &strokes)
{
    qDeleteAll(strokes);
    strokes.clear();
}

// Row and column strokes are replaced, with paths set only by the next redrawGrid(). With 67 node
// rows there are 67 / 5 + 1 = 14 row strokes, for rows 0 to 65. Curve strokes don't depend on the
// node counts, so they are kept and only topped up.
void WarpMesh::createStrokes()
{
    deleteStrokes(mRowStrokes);
    deleteStrokes(mColumnStrokes);
    for (int i = 0; i <= mNodeRows / rowStep; ++i)
        mRowStrokes.append(newStroke(false));
    for (int k = 0; k <= mNodeColumns / columnStep; ++k)
        mColumnStrokes.append(newStroke(false));
    while (mCurveStrokes.size() < initialCurveStrokes)
        mCurveStrokes.append(newStroke(true));
}

// The margins enter the fit only in setViewRect(), so the switch shows after the next call of it.
void WarpMesh::setFullScreen(bool on)
{
    mMarginX = on ? 0 : marginX;
    mMarginY = on ? 0 : marginY;
}

void WarpMesh::setScreenType(int type)
{
    qDebug().noquote() << "[WarpMesh] setScreenType = " << type;
    mScreenType = type;
    if (mModel)
        mModel->setScreenType(static_cast<ScreenType>(type));
    build();
}

void WarpMesh::setScreenDimension(const QSize &size)
{
    qDebug().noquote() << "[WarpMesh] setScreenDimension = " << size;
    applyPanelSize(size.width(), size.height());
    build();
}

void WarpMesh::setWarpParm(int screenType, int width, int height, int gridColumns, int gridRows,
                           const QList<QVector4D> &corrections)
{
    qDebug().noquote() << "[WarpMesh] setWarpParm: screen type = " << screenType << ", dim = " << width << "x"
                       << height << ", mGridSizeH = " << gridColumns << ", mGridSizeV = " << gridRows;
    if (!mModel || gridColumns < 2 || gridRows < 2)
        return;
    mScreenType = screenType;
    mGridColumns = gridColumns;
    mGridRows = gridRows;
    mModel->setScreenType(static_cast<ScreenType>(screenType));
    applyPanelSize(width, height);
    // The corrections must be in the grid before build(), which derives the surface from it. The
    // row count goes first here, unlike in the model's and grid's size calls.
    mGrid->setFromCorrectionList(gridRows, gridColumns, corrections);
    build();
}

void WarpMesh::resetWarpParm()
{
    setWarpParm(mScreenType, mPanel.width(), mPanel.height(), mGridColumns, mGridRows, QList<QVector4D>());
}

void WarpMesh::build()
{
    if (!mModel)
        return;
    qDebug().noquote() << "[WarpMesh] build, mGridSizeH = " << mGridColumns << ", mGridSizeV = " << mGridRows;
    // The order matters: model and grid take the same control-grid size before the surface is
    // rebuilt, and the planes are read only after that.
    mModel->setGridSize(mGridColumns, mGridRows);
    mGrid->resize(mGridColumns, mGridRows, *mModel);
    mModel->rebuildSurface();
    // These are last indices, not counts, cut so that a panel with more nodes than the model's
    // lattice doesn't read past it.
    const int lastColumn = std::min(mNodeColumns, MeshModel::latticeColumns - 1);
    const int lastRow = std::min(mNodeRows, MeshModel::latticeRows - 1);
    for (int j = 0; j <= lastColumn; ++j) {
        for (int i = 0; i <= lastRow; ++i) {
            mWarpedX[planeIndex(j, i)] = mModel->plane(2, j, i);
            mWarpedY[planeIndex(j, i)] = mModel->plane(3, j, i);
        }
    }
}

void WarpMesh::setViewRect(const QRectF &rect)
{
    mViewRect = rect;
    // If no fit is possible, the previous fit and transform stay in use for the redraw.
    if (const std::optional<PanelFit> fit = fitPanel(rect.size(), mPanel, mMarginX, mMarginY)) {
        mFit = *fit;
        mPanelToView = mFit.panelToScene();
    }
    redraw();
}

void WarpMesh::redraw()
{
    redrawGrid();
    redrawCurves();
}

// Each line passes through all nodes along its length, so the bends between the sparsely drawn
// lines still show. Row r uses stroke r / rowStep, for example row 10 stroke 2, and the size
// checks also end the loops when no strokes exist yet.
void WarpMesh::redrawGrid()
{
    for (int r = 0; r <= mNodeRows; r += rowStep) {
        const int k = r / rowStep;
        if (k >= mRowStrokes.size())
            break;
        QPainterPath path(mPanelToView.map(warpedNode(0, r)));
        for (int c = 1; c <= mNodeColumns; ++c)
            path.lineTo(mPanelToView.map(warpedNode(c, r)));
        mRowStrokes[k]->setPath(path);
    }
    for (int c = 0; c <= mNodeColumns; c += columnStep) {
        const int k = c / columnStep;
        if (k >= mColumnStrokes.size())
            break;
        QPainterPath path(mPanelToView.map(warpedNode(c, 0)));
        for (int r = 1; r <= mNodeRows; ++r)
            path.lineTo(mPanelToView.map(warpedNode(c, r)));
        mColumnStrokes[k]->setPath(path);
    }
}

// The stroke list grows to the number of curves and never shrinks; strokes without a curve are
// hidden, which without a model means all of them.
void WarpMesh::redrawCurves()
{
    const QList<MeshModel::Curve> curves = mModel ? mModel->allCurves() : QList<MeshModel::Curve>();
    while (mCurveStrokes.size() < curves.size())
        mCurveStrokes.append(newStroke(true));
    for (int k = 0; k < mCurveStrokes.size(); ++k) {
        if (k >= curves.size() || curves[k].isEmpty()) {
            mCurveStrokes[k]->hide();
            continue;
        }
        const MeshModel::Curve &curve = curves[k];
        QPainterPath path(mPanelToView.map(QPointF(curve[0].x(), curve[0].y())));
        for (int i = 1; i < curve.size(); ++i)
            path.lineTo(mPanelToView.map(QPointF(curve[i].x(), curve[i].y())));
        mCurveStrokes[k]->setPath(path);
        mCurveStrokes[k]->show();
    }
}

// The check is against the plane capacity, not the current node counts, so a node beyond the
// counts gives whatever the plane holds there.
QPointF WarpMesh::identityNode(int column, int row) const
{
    if (column < 0 || row < 0 || column >= planeColumns || row >= planeRows)
        return QPointF();
    return QPointF(mIdentityX[planeIndex(column, row)], mIdentityY[planeIndex(column, row)]);
}

QPointF WarpMesh::warpedNode(int column, int row) const
{
    if (column < 0 || row < 0 || column >= planeColumns || row >= planeRows)
        return QPointF();
    return QPointF(mWarpedX[planeIndex(column, row)], mWarpedY[planeIndex(column, row)]);
}

QPointF WarpMesh::mapPoint(const QPointF &panelPoint) const
{
    // Without nodes, as before create(), the point comes back unwarped.
    if (mNodeColumns <= 0 || mNodeRows <= 0)
        return panelPoint;
    const float x = float(panelPoint.x());
    const float y = float(panelPoint.y());
    // The cell size from the identity planes; points past the last node
    // (the last pixels of a 1080-high panel) and off the panel use the
    // border cells.
    const double cellW = mIdentityX[planeIndex(1, 0)] - mIdentityX[planeIndex(0, 0)];
    const double cellH = mIdentityY[planeIndex(0, 1)] - mIdentityY[planeIndex(0, 0)];
    if (cellW <= 0.0 || cellH <= 0.0)
        return panelPoint;
    // The cell index stops one short of the node count because the cell's far corner, j + 1 or i +
    // 1, is read too.
    const int j = std::clamp(int(panelPoint.x() / cellW), 0, mNodeColumns - 1);
    const int i = std::clamp(int(panelPoint.y() / cellH), 0, mNodeRows - 1);
    const float x0 = mIdentityX[planeIndex(j, i)];
    const float x1 = mIdentityX[planeIndex(j + 1, i)];
    const float y0 = mIdentityY[planeIndex(j, i)];
    const float y1 = mIdentityY[planeIndex(j, i + 1)];
    // The weights aren't limited to 0..1, so a point outside its cell is extrapolated. On a
    // 1080-high panel y = 1079 falls in cell 66, from 1056 to 1072, and weighs the top by -7/16
    // and the bottom by 23/16.
    auto lerp = [](float a, float b, float t0, float t1, float t) {
        return t1 != t0 ? ((t1 - t) * a + (t - t0) * b) / (t1 - t0) : a;
    };
    auto at = [this](const std::vector<float> &plane, int c, int r) { return plane[planeIndex(c, r)]; };
    float out[2];
    const std::vector<float> *planes[2] = {&mWarpedX, &mWarpedY};
    for (int k = 0; k < 2; ++k) {
        const std::vector<float> &p = *planes[k];
        const float top = lerp(at(p, j, i), at(p, j + 1, i), x0, x1, x);
        const float bottom = lerp(at(p, j, i + 1), at(p, j + 1, i + 1), x0, x1, x);
        out[k] = lerp(top, bottom, y0, y1, y);
    }
    return QPointF(double(out[0]), double(out[1]));
}
