/*
 * Draws a projector mask in the alignment view as the projector's warp would move it, and applies
 * the user's edits to its edges and crossings. Geometry passes through two stages: the warp mesh
 * maps panel pixels to warped panel positions, then the panel fit scales and shifts these into the
 * scene. initItems must run first, and updateViewRect must find a fit before refreshItems does
 * anything. redrawMask rebuilds the picture, handles and highlight paths, while refreshItems only
 * places and shows existing items. Edits go the other way, from a scene displacement to whole
 * panel pixels on the edges, and the widget's signals announce them.
 */
#include "maskwarp/WarpScene.h"

#include "masking/MaskUtils.h"
#include "masking/MaskingCommon.h"
#include "maskscene/CustomGraphicsToolButton.h"
#include "maskscene/MaskCrossPoint.h"
#include "maskscene/MaskEdge.h"
#include "maskscene/MaskMemento.h"
#include "maskscene/MaskOutline.h"
#include "maskscene/MaskStyles.h"
#include "maskscene/PathStroke.h"
#include "maskwarp/MaskingAlignWarpWidget.h"
#include "maskwarp/WarpMesh.h"
#include "maskwarp/WarpRaster.h"

#include <QCoreApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QIcon>
#include <QPainterPath>

#include <cmath>

namespace {
// qRound as the edits need it: halves towards plus infinity.
int roundUp(double v) { return int(std::floor(v + 0.5)); }

// Gives themeIcon a list whose four entries are one name, so the picture is the same for each of
// them. Theme 0 takes bb, 1 takes wb and any other value takes plain.
QStringList sameNames(const QString &bb, const QString &wb, const QString &plain, int theme)
{
    const QString name = theme == 0 ? bb : theme == 1 ? wb : plain;
    return {name, name, name, name};
}

QBrush themeBackground(int theme)
{
    // Any theme other than 0 and 1 falls through to the slate grey at the end.
    if (theme == 0)
        return QBrush(QColor(34, 34, 34));
    if (theme == 1)
        return QBrush(Qt::white);
    return QBrush(QColor(50, 53, 58));
}

QColor crossBase() { return QColor(86, 153, 214); }
} // namespace

WarpScene::WarpScene(MaskingAlignWarpWidget *view) : QGraphicsScene(view), mView(view)
{
    // The default fit stands until updateViewRect finds a real one; mReady tells the two apart.
    mFit = PanelFit();
}

WarpScene::~WarpScene()
{
    // The mesh was built on mWarpLayer, which is a scene item. It goes here, while the layer still
    // exists, because the base class destructor deletes the items afterwards.
    delete mWarpMesh;
    mWarpMesh = nullptr;
}

void WarpScene::initItems()
{
    // A second call would add every item again and lose the pointers to the first set.
    if (mItemsCreated)
        return;
    if (mView && mView->view())
        mView->view()->setMouseTracking(true);
    const QRectF start(10, 10, 200, 200);
    mPanelItem = addRect(start, MaskStyle::noPen(),
                         maskingCommon().lineInvert ? MaskStyle::panelBrush() : MaskStyle::shadeBrush());
    // The button is handed to the scene, which then owns it. Z value 20001 puts it above the
    // selection band at 20000, so a band drawn across the corner does not cover it.
    auto makeButton = [&](const QString &path, const QString &tip) {
        const QPixmap picture = QIcon(path).pixmap(QSize(20, 20), QIcon::Normal, QIcon::Off);
        auto *button = new CustomGraphicsToolButton(new QPixmap(picture));
        addItem(button);
        button->setZValue(20001);
        button->setToolTip(tip);
        return button;
    };
    const QString fullTip = QCoreApplication::translate("WarpScene", "Fullscreen");
    mFullScreenButton = makeButton(QStringLiteral(":/images/fullsize.png"), fullTip);
    mLeaveFullScreenButton = makeButton(QStringLiteral(":/images/fullsiz_falsee.png"), fullTip);
    mViewWarpButton = makeButton(QStringLiteral(":/images/12.png"), QCoreApplication::translate("WarpScene", "View Warp"));
    mAlignWarpButton = makeButton(QStringLiteral(":/images/7.png"), QCoreApplication::translate("WarpScene", "Align Warp"));

    mOutlineItem = addPolygon(QPolygonF(), MaskStyle::noPen(), MaskStyle::blackBrush());
    mOutlineItem->hide();
    mMaskImageItem = addPixmap(QPixmap());
    mWarpLayer = new WarpGraphicsItemLayer();
    addItem(mWarpLayer);
    // The layer must be in existence before the mesh, which takes it in its constructor. Until
    // this point the methods that need a mesh, such as setWarpParm, return without storing
    // anything.
    mWarpMesh = new WarpMesh(mWarpLayer, mPanel);
    mWarpMesh->create(mPanel.width(), mPanel.height(), 0);

    const QColor base = crossBase();
    QColor fill = scaleColorValue(base, 0.5f);
    fill.setAlpha(150);
    for (QGraphicsEllipseItem *&item : mCrossItems) {
        item = addEllipse(QRectF(0, 0, 24, 24),
                          QPen(QBrush(scaleColorValue(base, 0.99f)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
                          QBrush(fill));
        // The stacking order is highlight strokes at 1, crossings at 2 and control point handles
        // at 3, so that a handle lying on a line or a crossing stays visible.
        item->setZValue(2);
        item->hide();
    }
    for (PathStroke *&stroke : mHighlightStrokes) {
        stroke = new PathStroke();
        addItem(stroke);
        stroke->setZValue(1);
        stroke->hide();
    }
    mBandItem = addRect(start, QPen(QBrush(QColor(QStringLiteral("#3fff5a"))), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin),
                        Qt::NoBrush);
    mBandItem->setZValue(20000);
    mBandItem->hide();

    resetToolButtons();
    updateIcons();
    // With a direct connection the fit is recomputed inside the call that changes the scene
    // rectangle, so code following that call already sees the new mFit.
    connect(this, &QGraphicsScene::sceneRectChanged, this, &WarpScene::updateViewRect, Qt::DirectConnection);
    // Set last, because redrawMask, refreshItems and clearMask take it as proof that every item
    // pointer above is filled.
    mItemsCreated = true;
}

void WarpScene::updateIcons()
{
    // One pointer stands for all four buttons, since initItems creates them together. A theme set
    // earlier is kept in mTheme and applied when initItems calls this.
    if (!mFullScreenButton)
        return;
    mFullScreenButton->setIcon(CustomGraphicsToolButton::themeIcon(sameNames(QStringLiteral("fullsize1_bb"), QStringLiteral("fullsize1_wb"),
                                                   QStringLiteral("fullsize"), mTheme)));
    mLeaveFullScreenButton->setIcon(CustomGraphicsToolButton::themeIcon(sameNames(QStringLiteral("fullsize1_false_bb"),
                                                        QStringLiteral("fullsize1_false_wb"),
                                                        QStringLiteral("fullsiz_falsee"), mTheme)));
    mViewWarpButton->setIcon(CustomGraphicsToolButton::themeIcon(
        CustomGraphicsToolButton::stateIconNames(QStringLiteral("masking_view"), mTheme)));
    mAlignWarpButton->setIcon(CustomGraphicsToolButton::themeIcon(
        CustomGraphicsToolButton::stateIconNames(QStringLiteral("masking_refresh"), mTheme)));
    for (CustomGraphicsToolButton *b : {mFullScreenButton, mLeaveFullScreenButton, mViewWarpButton, mAlignWarpButton})
        b->setTheme(mTheme);
}

void WarpScene::setTheme(int theme)
{
    mTheme = theme;
    setBackgroundBrush(themeBackground(theme));
    updateIcons();
}

// Takes a new set of edges without owning them: only the handles drawn for the old ones are
// deleted. Selections are dropped too, because they hold pointers and indexes into the old set.
// The new handles appear with the next redrawMask.
void WarpScene::setMaskEdges(const QList<MaskEdge *> &edges)
{
    if (mEdges == edges)
        return;
    // The per-side arrays, such as mPoints and mHighlightStrokes, have four entries and are
    // indexed by position in mEdges, so a longer list must be cut.
    mEdges = edges.mid(0, 4);
    mMultiSelection.clear();
    mSelectedEdge = nullptr;
    mSelectionKind = SelectNone;
    mHitEdgeIndex = -1;
    for (int i = 0; i < 4; ++i) {
        clearPerPointItems(i);
        mEdgeHighlighted[i] = false;
        if (mHighlightStrokes[i])
            mHighlightStrokes[i]->hide();
    }
}

void WarpScene::setCrossPoints(const QList<MaskCrossPoint *> &points)
{
    // Set before the comparison, so that handing over an unchanged list still lets refreshItems
    // treat the crossings as set.
    mCrossPointsSet = true;
    if (mCrossPoints == points)
        return;
    mCrossPoints = points.mid(0, 4);
    mSelectedCross = nullptr;
    mHitCrossIndex = -1;
}

void WarpScene::clearMask()
{
    mPressState = PressNone;
    mBandActive = false;
    // Cleared here as well, since setMaskEdges returns early when the edge list is already empty.
    mMultiSelection.clear();
    setMaskEdges({});
    setCrossPoints({});
    // This has to follow setCrossPoints, which has just turned the flag on.
    mCrossPointsSet = false;
    mMaskImageValid = false;
    if (!mItemsCreated)
        return;
    for (int i = 0; i < 4; ++i) {
        mCrossSelected[i] = false;
        mCrossItems[i]->hide();
    }
    mOutlineItem->hide();
    mMaskImageItem->hide();
    mBandItem->hide();
}

// An empty or unchanged size is ignored. The mesh learns the new size before the refit, because
// updateViewRect may redraw the mask through it. Before the first fit the size is only stored.
void WarpScene::setPanelSize(const QSize &panel)
{
    if (panel.isEmpty() || panel == mPanel)
        return;
    mPanel = panel;
    if (mWarpMesh)
        mWarpMesh->setScreenDimension(panel);
    if (mReady)
        updateViewRect(sceneRect());
}

// Hands the warp to the mesh and then redraws, since every warped position held in mPoints and in
// the paths is stale once the mesh changes. mWarpSet also makes later view changes redraw the
// whole mask. Passing false drops the selection marks of the points.
void WarpScene::setWarpParm(int screenType, int width, int height, int gridColumns, int gridRows,
                            const QList<QVector4D> &corrections)
{
    if (!mWarpMesh)
        return;
    mWarpMesh->setWarpParm(screenType, width, height, gridColumns, gridRows, corrections);
    mWarpSet = true;
    redrawMask(false);
}

void WarpScene::setDefWarpParm()
{
    if (!mWarpMesh)
        return;
    mWarpMesh->resetWarpParm();
    mWarpSet = true;
    redrawMask(false);
}

// Recomputes the fit for a scene rectangle and brings everything that depends on it up to date.
// mFit is stored before any drawing, because sceneOf, redrawMask and refreshItems all read it.
void WarpScene::updateViewRect(const QRectF &rect)
{
    if (rect.x() < 0 || rect.x() + rect.width() < 0)
        return;
    // A view too small for the margins keeps its last fit.
    const std::optional<PanelFit> fit = fitPanel(rect.size(), mPanel, mMarginH, mMarginV);
    if (!fit)
        return;
    mReady = true;
    mFit = *fit;
    if (mWarpMesh)
        mWarpMesh->setViewRect(rect);
    const QTransform t = mFit.panelToScene();
    if (mPanelItem) {
        const QPointF a = t.map(QPointF(0, 0));
        // The corner is the last pixel, not the size: a panel 1920 wide ends at x = 1919.
        const QPointF b = t.map(QPointF(mPanel.width() - 1, mPanel.height() - 1));
        mPanelItem->setRect(QRectF(a, b));
    }
    // redrawMask finishes with refreshItems itself, so the plain refresh is needed only while no
    // warp has been set.
    if (mWarpSet)
        redrawMask(false);
    refreshItems();
}

// Fullscreen takes away the margins that fitPanel keeps around the panel and leaves only the
// button that ends it. The scene rectangle itself does not change here, so no signal would trigger
// the refit, and it is called directly.
void WarpScene::setFullScreen(bool on)
{
    mMarginH = on ? 0 : 75;
    mMarginV = on ? 0 : 50;
    if (mLeaveFullScreenButton) {
        mLeaveFullScreenButton->setVisible(on);
        mFullScreenButton->setVisible(!on);
        mViewWarpButton->setVisible(!on);
        mAlignWarpButton->setVisible(!on);
    }
    if (mWarpMesh)
        mWarpMesh->setFullScreen(on);
    if (mReady)
        updateViewRect(sceneRect());
}

// Puts the buttons back as they are outside fullscreen and ends any press in progress. initItems
// relies on it to hide the leave button, since new graphics items start out visible.
void WarpScene::resetToolButtons()
{
    if (!mViewWarpButton)
        return;
    mViewWarpButton->setState(4);
    mAlignWarpButton->setState(4);
    mFullScreenButton->setState(0);
    mLeaveFullScreenButton->setState(0);
    mLeaveFullScreenButton->hide();
    mPressState = PressNone;
}

// The warp works in panel coordinates, so it comes before the fit; the other way round the mesh
// would be given scaled and shifted positions. Without a mesh the point is only fitted.
QPointF WarpScene::sceneOf(const QPointF &panelPoint) const
{
    const QPointF warped = mWarpMesh ? mWarpMesh->mapPoint(panelPoint) : panelPoint;
    return mFit.panelToScene().map(warped);
}

// Turns a scene displacement into whole panel pixels by undoing the scale only; the offset cancels
// out in a difference and the warp is not inverted. At a scale of 2, a displacement of (5, -5)
// gives 2.5 and -2.5, which round to 3 and -2. A scale that is not positive counts as 1, which
// avoids a division by zero.
QPoint WarpScene::panelDisplacement(const QPointF &d) const
{
    const double sx = mFit.scaleX > 0 ? mFit.scaleX : 1.0;
    const double sy = mFit.scaleY > 0 ? mFit.scaleY : 1.0;
    return QPoint(roundUp(d.x() / sx), roundUp(d.y() / sy));
}

// Returns a copy, or an empty outline when there is no view or the view has none, so callers need
// no null check.
MaskOutline WarpScene::currentOutline() const
{
    const MaskOutline *outline = mView ? mView->maskOutline() : nullptr;
    return outline ? *outline : MaskOutline();
}

// The mode is a static of the widget, so it is the same for every scene.
bool WarpScene::editPointsMode() const { return MaskingAlignWarpWidget::editPointsMode(); }

// The bounds check shared by the point lookups; null means that there is no such point. The
// pointer leads into the list in mPoints and must not be kept across a redraw or the removal of a
// point.
const WarpScene::PointRecord *WarpScene::pointRecord(int edge, int point) const
{
    if (edge < 0 || edge >= 4 || point < 0 || point >= mPoints[edge].size())
        return nullptr;
    return &mPoints[edge].at(point);
}

QGraphicsRectItem *WarpScene::handleItem(int edge, int point) const
{
    const PointRecord *r = pointRecord(edge, point);
    return r ? r->handle : nullptr;
}

bool WarpScene::isPointSelected(int edge, int point) const
{
    const PointRecord *r = pointRecord(edge, point);
    return r && r->selected;
}

QList<QPointF> WarpScene::warpedPoints(int edge) const
{
    QList<QPointF> out;
    if (edge >= 0 && edge < 4)
        for (const PointRecord &r : mPoints[edge])
            out << r.warped;
    return out;
}

// The indexes come in control point order, the form WarpRaster::insertIndexAt takes. A point that
// redrawMask found no outline for is -1.
QList<int> WarpScene::pointOutlineIndex(int edge) const
{
    QList<int> out;
    if (edge >= 0 && edge < 4)
        for (const PointRecord &r : mPoints[edge])
            out << r.outlineIndex;
    return out;
}

// Records hold plain pointers, so the items are deleted here before the list is emptied. Deleting
// an item also takes it out of the scene. Pointers obtained earlier from handleItem are invalid
// afterwards.
void WarpScene::clearPerPointItems(int edge)
{
    for (const PointRecord &r : qAsConst(mPoints[edge])) {
        delete r.handle;
        delete r.frame;
    }
    mPoints[edge].clear();
}

// The mask as the projector's warp moves it, at the fit's resolution: each
// pixel of the fitted panel samples the mask at its panel position and lands
// where the warp puts that position (a 2 x 2 spot, so that a stretching warp
// leaves no gaps). It is only shown, never sent.
QImage WarpScene::warpedMaskImage(const QImage &maskIn, const WarpMesh &mesh, const PanelFit &fit)
{
    const QSize panel = maskIn.size();
    // Rounding up keeps a partly covered last column: a panel 5 wide at scale 0.5 gives 3 columns,
    // not 2. The lower bound of 1 keeps the image valid for a tiny or empty fit.
    const int fw = std::max(1, int(std::ceil(panel.width() * fit.scaleX)));
    const int fh = std::max(1, int(std::ceil(panel.height() * fit.scaleY)));
    QImage out(fw, fh, QImage::Format_RGB32);
    out.fill(Qt::black);
    if (panel.isEmpty() || fit.scaleX <= 0 || fit.scaleY <= 0)
        return out;
    const bool mono = maskIn.format() == QImage::Format_Mono || maskIn.format() == QImage::Format_MonoLSB;
    // One-bit masks are read in place; other formats become 32 bits per pixel, so that the loop
    // below has only two ways of reading a pixel.
    const QImage mask = mono ? maskIn : maskIn.convertToFormat(QImage::Format_RGB32);
    const bool lsb = mask.format() == QImage::Format_MonoLSB;
    QRgb black = 0;
    int blackIndex = 0;
    if (mono && mask.colorCount() >= 2) {
        black = 0xff000000;
        // A one-bit image may store black as 0 or as 1, so the colour table decides. Without two
        // table entries, 0 counts as black.
        blackIndex = (mask.color(0) & 0xffffff) == 0 ? 0 : 1;
    }
    Q_UNUSED(black);
    const QRgb purple = qRgb(81, 42, 82);
    // The source column for each target column is the same in every row, so it is worked out once.
    // Sampling is at the pixel centre: at scale 0.5, column 0 reads int(0.5 / 0.5) = 1. For a
    // panel 5 wide, column 2 would read int(2.5 / 0.5) = 5, which the minimum cuts to 4.
    std::vector<int> sourceX(fw);
    for (int u = 0; u < fw; ++u)
        sourceX[u] = std::min(panel.width() - 1, int((u + 0.5) / fit.scaleX));
    for (int v = 0; v < fh; ++v) {
        const int y = std::min(panel.height() - 1, int((v + 0.5) / fit.scaleY));
        const uchar *line = mask.constScanLine(y);
        for (int u = 0; u < fw; ++u) {
            const int x = sourceX[u];
            bool lit;
            if (mono) {
                // Format_Mono keeps the leftmost pixel in the highest bit, Format_MonoLSB in the
                // lowest. Pixel 10 is in byte 1, at bit 5 in the first and bit 2 in the second.
                const int bit = lsb ? (line[x >> 3] >> (x & 7)) & 1 : (line[x >> 3] >> (7 - (x & 7))) & 1;
                lit = bit != blackIndex;
            } else {
                lit = (reinterpret_cast<const QRgb *>(line)[x] & 0xffffff) != 0;
            }
            // The image starts out black, so only lit pixels pay for a trip through the mesh.
            if (!lit)
                continue;
            const QPointF w = mesh.mapPoint(QPointF(x, y));
            const int tx = roundUp(w.x() * fit.scaleX);
            const int ty = roundUp(w.y() * fit.scaleY);
            for (int oy = 0; oy < 2; ++oy) {
                const int py = ty + oy;
                // The warp may push a spot partly or wholly outside the image, so each of its
                // pixels is checked on its own before the write.
                if (py < 0 || py >= fh)
                    continue;
                QRgb *row = reinterpret_cast<QRgb *>(out.scanLine(py));
                for (int ox = 0; ox < 2; ++ox) {
                    const int px = tx + ox;
                    if (px >= 0 && px < fw)
                        row[px] = purple;
                }
            }
        }
    }
    return out;
}

// Rebuilds all that depends on the warp: first the mask as a picture or a filled outline, then the
// handles, the crossings, and the highlight path of each side with the outline index of each
// control point. With keep, points that were marked as selected are marked again.
void WarpScene::redrawMask(bool keep)
{
    if (!mItemsCreated || !mWarpMesh)
        return;
    mMaskImageItem->hide();
    mOutlineItem->hide();
    const QTransform toScene = mFit.panelToScene();
    const QSharedPointer<QImage> image = mView ? mView->maskImage() : QSharedPointer<QImage>();
    if (mMaskImageValid && image && !image->isNull()) {
        mMaskImageItem->setPixmap(QPixmap::fromImage(warpedMaskImage(*image, *mWarpMesh, mFit)));
        // warpedMaskImage has already applied the scale, so the item needs no transform, only the
        // position of the panel's origin.
        mMaskImageItem->setTransform(QTransform());
        mMaskImageItem->setTransformationMode(Qt::SmoothTransformation);
        mMaskImageItem->setPos(toScene.map(QPointF(0, 0)));
        mMaskImageItem->show();
    } else {
        const MaskOutline outline = currentOutline();
        const QPolygon &poly = outline.polygon();
        if (poly.size() < 2)
            return;
        QPolygonF scenePoly;
        // Every pixel of the outline is mapped, not just its corners, because the warp can bend a
        // straight side. Pixels outside the panel are left out of the shape.
        for (const WarpRaster::IndexedLine &line : WarpRaster::polylineToLines(poly, 0, poly.size() - 1)) {
            for (const QPoint &r : WarpRaster::rasterizeLine(line.from.x(), line.from.y(), line.to.x(), line.to.y())) {
                if (r.x() >= 0 && r.y() >= 0 && r.x() < mPanel.width() && r.y() < mPanel.height())
                    scenePoly << sceneOf(r);
            }
        }
        mOutlineItem->setPolygon(scenePoly);
        mOutlineItem->show();
    }

    for (int i = 0; i < mEdges.size(); ++i) {
        MaskEdge *edge = mEdges.at(i);
        // The marks must be read before clearPerPointItems discards the records. They are matched
        // by index, and a point beyond the old count comes out unselected.
        QList<bool> wasSelected;
        for (const PointRecord &r : qAsConst(mPoints[i]))
            wasSelected << r.selected;
        clearPerPointItems(i);
        const QPen pen = MaskEdge::outlinePen(edge->color());
        const QBrush brush(edge->handleColor());
        const QList<QPoint> &points = edge->controlPoints();
        for (const QPoint &p : points) {
            PointRecord record;
            // Kept in panel units, before the fit, so that refreshItems can place the handle for a
            // new view size without asking the mesh again.
            record.warped = mWarpMesh->mapPoint(p);
            const QPointF s = toScene.map(record.warped);
            const QRectF r(s.x() - 8, s.y() - 8, 16, 16);
            record.handle = addRect(r, pen, brush);
            record.handle->setZValue(3);
            record.frame = addRect(r, pen, brush);
            record.frame->setZValue(3);
            record.frame->hide();
            mPoints[i] << record;
        }
        // Done once the records are in mPoints, because setPointSelected looks them up there and
        // ignores an index it cannot find.
        for (int j = 0; j < points.size(); ++j)
            setPointSelected(i, j, keep && wasSelected.value(j, false));
    }
    for (int i = 0; i < mCrossPoints.size() && i < 4; ++i) {
        placeCrossPointItem(i);
        mCrossItems[i]->setBrush(mCrossPoints.at(i)->fillBrush());
        mCrossItems[i]->setPen(mCrossPoints.at(i)->outlinePen());
    }

    // The outline of each side, warped: its highlight path and where along
    // it each control point lies.
    const MaskOutline outline = currentOutline();
    for (int i = 0; i < mEdges.size(); ++i) {
        const std::pair<int, int> range = outline.sideRange(mEdges.at(i)->side());
        QPainterPath path;
        bool started = false;
        // Collected in outline order while the path is drawn, so the search below reuses the
        // mapped pixels instead of mapping them again for each control point.
        QVector<QPair<QPointF, int>> warpedRaster; // warped raster point, line end index
        for (const WarpRaster::IndexedLine &line : WarpRaster::polylineToLines(outline.polygon(), range.first, range.second)) {
            for (const QPoint &r : WarpRaster::rasterizeLine(line.from.x(), line.from.y(), line.to.x(), line.to.y())) {
                const QPointF w = mWarpMesh->mapPoint(r);
                warpedRaster.append({w, line.endIndex});
                const QPointF s = toScene.map(w);
                if (!started) {
                    path.moveTo(s);
                    started = true;
                } else {
                    path.lineTo(s);
                }
            }
        }
        mHighlightStrokes[i]->setPath(path);
        for (PointRecord &point : mPoints[i]) {
            const QPointF &w = point.warped;
            point.outlineIndex = -1;
            for (const auto &r : qAsConst(warpedRaster)) {
                // The first pixel within 4 panel units wins, and its line's end index becomes the
                // point's. An offset of (3, 2) is 3.6 away and matches; (3, 3) is 4.24 away and
                // does not. A point near the line from outline point 5 to 6 thus gets 6, and one
                // near no line keeps -1. Measuring before the fit makes the result independent of
                // the view size.
                if (std::hypot(r.first.x() - w.x(), r.first.y() - w.y()) <= 4.0) {
                    point.outlineIndex = r.second;
                    break;
                }
            }
        }
    }
    refreshItems();
}

// Has the crossing computed afresh and centres its circle there; 12 is half of the 24 wide ellipse
// made in initItems. If the edges have no crossing, or the index is out of range, the circle stays
// where it was.
void WarpScene::placeCrossPointItem(int index)
{
    MaskCrossPoint *cross = mCrossPoints.value(index);
    if (!cross || index >= 4 || !cross->computeIntersection())
        return;
    mCrossItems[index]->setPos(sceneOf(cross->crossing()) - QPointF(12, 12));
}

// Brings positions, pens and visibility up to date from the stored warped points, without
// rebuilding any item. It is therefore the call to use when only the fit, a selection or the edit
// mode has changed.
void WarpScene::refreshItems()
{
    if (!mReady || !mItemsCreated)
        return;
    setBackgroundBrush(themeBackground(mTheme));
    mWarpMesh->redraw();
    if (mWarpSet) {
        if (!mMaskImageValid)
            mOutlineItem->setBrush(MaskStyle::disabledBrush());
    }
    const MaskingCommon &common = maskingCommon();
    const bool handlesShown = editPointsMode() && common.lineActive;
    if (mCrossPointsSet) {
        for (int i = 0; i < mCrossPoints.size() && i < 4; ++i) {
            MaskCrossPoint *cross = mCrossPoints.at(i);
            MaskEdge *a = cross->edgeA();
            MaskEdge *b = cross->edgeB();
            // Both edges must be enabled for a crossing to be placed at all. A locked edge still
            // lets it be placed but hides it, as it could not be dragged without moving that edge.
            if (a && b && a->isEnabled() && b->isEnabled()) {
                placeCrossPointItem(i);
                mCrossItems[i]->setBrush(cross->fillBrush());
                QPen pen = cross->outlinePen();
                if (mCrossSelected[i])
                    pen.setWidth(2);
                mCrossItems[i]->setPen(pen);
                mCrossItems[i]->setVisible(handlesShown && !a->isLocked() && !b->isLocked());
            } else {
                mCrossItems[i]->hide();
            }
        }
    }
    const QTransform toScene = mFit.panelToScene();
    for (int i = 0; i < mEdges.size(); ++i) {
        for (const PointRecord &point : qAsConst(mPoints[i])) {
            const QPointF s = toScene.map(point.warped);
            point.handle->setRect(QRectF(s.x() - 8, s.y() - 8, 16, 16));
            point.handle->setVisible(handlesShown);
        }
    }
    const QRectF r = sceneRect();
    // The two fullscreen buttons share one place because setFullScreen shows just one of them at a
    // time.
    mFullScreenButton->setPos(r.width() - 40, r.height() - 40);
    mLeaveFullScreenButton->setPos(r.width() - 40, r.height() - 40);
    mViewWarpButton->setPos(r.width() - 70, r.height() - 40);
    mAlignWarpButton->setPos(r.width() - 100, r.height() - 40);
    if (mBandActive) {
        // Both corner pixels belong to the band, as they do in the QRect used by
        // selectPointsInBand: from (10, 10) to (20, 15) it is 11 by 6.
        mBandItem->setRect(QRectF(mBandStart.x(), mBandStart.y(), mBandEnd.x() - mBandStart.x() + 1,
                                  mBandEnd.y() - mBandStart.y() + 1));
        mBandItem->show();
    } else {
        mBandItem->hide();
    }
}

// ---- selection ---------------------------------------------------------------------------

void WarpScene::selectControlPoint(int edge, int point)
{
    // An index outside the list gives null here, which covers a bad edge number. The point
    // selected last is the one setSelectionX and setSelectionY move, even when a band has selected
    // several.
    MaskEdge *e = mEdges.value(edge);
    if (!e || point < 0 || point >= e->controlPointCount())
        return;
    e->setControlPointSelected(true, point);
    mSelectedEdge = e;
    mSelectedPointIndex = point;
    mSelectionKind = SelectPoint;
    emit mView->sigFineTuneSelect(e->controlPoints().at(point), e->pointMoveRange());
}

void WarpScene::selectCrossPoint(MaskCrossPoint *cross)
{
    if (!cross)
        return;
    cross->setSelected(true);
    // The kind decides which remembered selection counts, so the edge and point from an earlier
    // selection can stay in place without being used.
    mSelectionKind = SelectCross;
    mSelectedCross = cross;
    emit mView->sigFineTuneSelect(QPoint(roundUp(cross->crossing().x()), roundUp(cross->crossing().y())),
                                  cross->moveRange());
}

// Clears the selection held by the edges and announces it only if there was one. mMultiSelection,
// the marks on the handles and the selected crossings are separate and have their own clearing.
void WarpScene::clearSelection()
{
    bool any = false;
    for (MaskEdge *e : qAsConst(mEdges)) {
        if (e->hasSelection()) {
            e->clearSelection();
            any = true;
        }
    }
    if (any) {
        emit mView->sigFineTuneDeSelect();
        mView->update();
    }
    mSelectionKind = SelectNone;
}

// Changes only the record's flag and the look of its handle and frame; neither the edge's own
// selection nor mMultiSelection is touched, so callers keep these in step.
void WarpScene::setPointSelected(int edge, int point, bool on)
{
    if (edge >= mEdges.size() || !pointRecord(edge, point))
        return;
    PointRecord &record = mPoints[edge][point];
    record.selected = on;
    QGraphicsRectItem *handle = record.handle;
    QGraphicsRectItem *frame = record.frame;
    const QColor color = mEdges.at(edge)->color();
    if (on) {
        QColor half = MaskEdge::halfValueBrush(color).color();
        half.setAlpha(100);
        handle->setBrush(half);
        QColor fill = color;
        fill.setAlpha(120);
        // Taken from the handle, which must already be in place: a 16 by 16 handle gets a 22 by 22
        // frame around the same centre.
        frame->setRect(handle->rect().adjusted(-3, -3, 3, 3));
        frame->setBrush(fill);
        frame->show();
    } else {
        frame->setBrush(QBrush(mEdges.at(edge)->handleColor()));
        handle->setBrush(QBrush(mEdges.at(edge)->handleColor()));
        frame->hide();
    }
}

void WarpScene::clearPointSelections()
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < mPoints[i].size(); ++j)
            setPointSelected(i, j, false);
}

void WarpScene::clearCrossSelection()
{
    bool any = false;
    for (bool &s : mCrossSelected) {
        any = any || s;
        s = false;
    }
    // The wide pen of a selected crossing goes back to normal only in refreshItems, which is
    // skipped when nothing changed.
    if (any)
        refreshItems();
}

void WarpScene::setEdgeHighlighted(int edge, bool on)
{
    if (edge < 0 || edge >= 4 || edge >= mEdges.size())
        return;
    mEdgeHighlighted[edge] = on;
    mHighlightStrokes[edge]->setPen(QPen(QBrush(mEdges.at(edge)->color()), on ? 2 : 1, Qt::SolidLine, Qt::SquareCap,
                                         Qt::BevelJoin));
    mHighlightStrokes[edge]->setVisible(on);
}

void WarpScene::selectPointsInBand()
{
    if (!editPointsMode())
        return;
    mMultiSelection.clear();
    // Normalized, so that a drag up or to the left selects as well. The band and the handle
    // rectangles are both in scene coordinates and can be compared directly.
    const QRect band = QRect(mBandStart, mBandEnd).normalized();
    for (int i = 0; i < mEdges.size(); ++i) {
        MaskEdge *e = mEdges.at(i);
        // A locked edge is passed over whole: its points are not added, and its existing marks are
        // left alone.
        if (e->isLocked())
            continue;
        e->clearMultiSelection();
        for (int j = 0; j < mPoints[i].size(); ++j) {
            const QRectF r = mPoints[i].at(j).handle->rect();
            const QPoint centre(roundUp(r.x() + r.width() / 2), roundUp(r.y() + r.height() / 2));
            const bool inside = band.contains(centre);
            if (inside) {
                selectControlPoint(i, j);
                mMultiSelection.append({i, j});
            }
            setPointSelected(i, j, inside);
        }
    }
}

// ---- edits ---------------------------------------------------------------------------------

void WarpScene::moveControlPointBy(int edge, int point, const QPointF &sceneDelta)
{
    MaskEdge *e = mEdges.value(edge);
    if (!e || point < 0 || point >= e->controlPointCount())
        return;
    QPoint p = e->controlPoints().at(point) + panelDisplacement(sceneDelta);
    // The point is limited to the panel before the edge sees it, so a long drag stops at the
    // border. The projector is not notified here; moveSelectedPointsBy does so once for the whole
    // group.
    clampToPanel(p, mPanel);
    e->moveControlPoint(point, p);
    e->updatePath();
    emit mView->sigRefreshMaskControls();
}

void WarpScene::moveSelectedPointsBy(const QPointF &sceneDelta)
{
    // Moving a point emits a signal, and a slot could change mMultiSelection; the copy keeps the
    // loop on the selection as it was at the start.
    const QList<QPair<int, int>> selection = mMultiSelection;
    for (const auto &pair : selection)
        moveControlPointBy(pair.first, pair.second, sceneDelta);
    if (selection.isEmpty())
        return;
    const MaskEdge *e = mEdges.value(selection.last().first);
    if (e && selection.last().second < e->controlPointCount())
        emit mView->sigFineTunePosChanged(e->controlPoints().at(selection.last().second));
    emit mView->sigUpdateNodeToProjector();
}

void WarpScene::moveEdgeBy(int edge, const QPointF &sceneDelta)
{
    MaskEdge *e = mEdges.value(edge);
    if (!e)
        return;
    const QPoint d = panelDisplacement(sceneDelta);
    e->moveBy(d.x(), d.y(), true);
    e->updatePath();
    // The crossings depend on the edge's geometry, so they follow once the edge has moved.
    updateCrossPoints();
    emit mView->sigRefreshMaskControls();
    emit mView->sigUpdateNodeToProjector();
}

void WarpScene::moveCrossPointBy(MaskCrossPoint *cross, const QPointF &sceneDelta)
{
    if (!cross)
        return;
    const QPoint d = panelDisplacement(sceneDelta);
    cross->moveBy(d.x(), d.y());
    // Read after the move, so that the reported position is the one the crossing really has. It
    // can be fractional and is rounded for the signal.
    emit mView->sigFineTunePosChanged(QPoint(roundUp(cross->crossing().x()), roundUp(cross->crossing().y())));
    emit mView->sigRefreshMaskControls();
    emit mView->sigUpdateNodeToProjector();
}

void WarpScene::addControlPoint(int edge, int index, double x, double y)
{
    MaskEdge *e = mEdges.value(edge);
    if (!e)
        return;
    QPoint p(roundUp(x), roundUp(y));
    clampToPanel(p, mPanel);
    // An index past the end appends: 7 on an edge with 3 points becomes 3. The new point has no
    // handle until redrawMask rebuilds them.
    e->insertControlPoint(p, qBound(0, index, e->controlPointCount()));
    e->updatePath();
    updateCrossPoints();
    mHitEdgeIndex = edge;
    // Inserting shifts the points behind it, so a remembered point index might now name a
    // neighbour.
    clearSelection();
}

void WarpScene::deleteSelectedControlPoints()
{
    // The points are gathered by position before any is removed, because removal shifts the
    // indexes: once point 1 is gone, the old point 3 is at 2.
    QList<QPoint> byEdge[4];
    for (const auto &pair : qAsConst(mMultiSelection)) {
        const MaskEdge *e = mEdges.value(pair.first);
        if (e && pair.first < 4 && pair.second < e->controlPointCount())
            byEdge[pair.first] << e->controlPoints().at(pair.second);
    }
    for (int i = 0; i < 4 && i < mEdges.size(); ++i) {
        if (!byEdge[i].isEmpty())
            mEdges.at(i)->removeControlPoints(byEdge[i]);
    }
    mMultiSelection.clear();
}

void WarpScene::removeControlPoint(int edge, int point)
{
    MaskEdge *e = mEdges.value(edge);
    if (!e || point < 0 || point >= e->controlPointCount())
        return;
    mMultiSelection.removeOne({edge, point});
    // The handle record leaves together with the point, so that index j in mPoints still means
    // control point j of the edge without a full redraw.
    if (point < mPoints[edge].size()) {
        const PointRecord gone = mPoints[edge].takeAt(point);
        delete gone.handle;
        delete gone.frame;
    }
    e->clearMultiSelection();
    e->removeControlPoint(point);
    updateCrossPoints();
}

void WarpScene::reinsertControlPoints(const QList<MaskPointRecord> &entries)
{
    clearSelection();
    mMultiSelection.clear();
    // Each insertion counts on the earlier ones, so the entries of an edge should come in rising
    // index order. If B (1) and D (3) were taken from A B C D E, adding B and then D to A C E
    // restores the order; D first would land after E. The edge paths are not recomputed here;
    // updateEdgePaths does that.
    for (const MaskPointRecord &r : entries) {
        MaskEdge *e = mEdges.value(r.edgeIndex);
        if (!e)
            continue;
        QPoint p(r.x, r.y);
        clampToPanel(p, mPanel);
        e->insertControlPoint(p, qBound(0, r.pointIndex, e->controlPointCount()));
        mHitEdgeIndex = r.edgeIndex;
        mMultiSelection.append({r.edgeIndex, r.pointIndex});
    }
}

// Gives every point of the multiple selection the y of the reference point and leaves its x alone.
// The reference may be part of the selection, as its move then changes nothing.
void WarpScene::alignHori(int edge, int point)
{
    const MaskEdge *ref = mEdges.value(edge);
    if (ref && point >= 0 && point < ref->controlPointCount()) {
        const int y0 = ref->controlPoints().at(point).y();
        for (const auto &pair : qAsConst(mMultiSelection)) {
            MaskEdge *e = mEdges.value(pair.first);
            if (!e || pair.second >= e->controlPointCount())
                continue;
            e->moveControlPoint(pair.second, QPoint(e->controlPoints().at(pair.second).x(), y0));
            e->updatePath();
        }
    }
    updateCrossPoints();
    emit mView->sigRefreshMaskControls();
}

// The counterpart of alignHori: the reference's x is applied and each y is kept.
void WarpScene::alignVert(int edge, int point)
{
    const MaskEdge *ref = mEdges.value(edge);
    if (ref && point >= 0 && point < ref->controlPointCount()) {
        const int x0 = ref->controlPoints().at(point).x();
        for (const auto &pair : qAsConst(mMultiSelection)) {
            MaskEdge *e = mEdges.value(pair.first);
            if (!e || pair.second >= e->controlPointCount())
                continue;
            e->moveControlPoint(pair.second, QPoint(x0, e->controlPoints().at(pair.second).y()));
            e->updatePath();
        }
    }
    updateCrossPoints();
    emit mView->sigRefreshMaskControls();
}

void WarpScene::setSelectionX(int x)
{
    // The edge pointer is looked up in mEdges before it is used, so one left over from a replaced
    // set is never followed.
    if (mSelectionKind == SelectPoint && mSelectedEdge && mEdges.contains(mSelectedEdge)
        && mSelectedPointIndex >= 0 && mSelectedPointIndex < mSelectedEdge->controlPointCount()) {
        const QPoint p = mSelectedEdge->controlPoints().at(mSelectedPointIndex);
        mSelectedEdge->moveControlPoint(mSelectedPointIndex, QPoint(x, p.y()));
        mSelectedEdge->updatePath();
        updateCrossPoints();
        emit mView->sigRefreshMaskControls();
    } else if (mSelectionKind == SelectCross && mSelectedCross) {
        mSelectedCross->updatePosition();
        // moveBy takes a displacement, so the target is turned into one: from a crossing at 100.4
        // to x = 105 is 4.6, rounded to 5.
        mSelectedCross->moveBy(roundUp(x - mSelectedCross->crossing().x()), 0);
        emit mView->sigFineTunePosChanged(
            QPoint(roundUp(mSelectedCross->crossing().x()), roundUp(mSelectedCross->crossing().y())));
        emit mView->sigRefreshMaskControls();
    }
    refreshItems();
}

void WarpScene::setSelectionY(int y)
{
    if (mSelectionKind == SelectPoint && mSelectedEdge && mEdges.contains(mSelectedEdge)
        && mSelectedPointIndex >= 0 && mSelectedPointIndex < mSelectedEdge->controlPointCount()) {
        const QPoint p = mSelectedEdge->controlPoints().at(mSelectedPointIndex);
        mSelectedEdge->moveControlPoint(mSelectedPointIndex, QPoint(p.x(), y));
        mSelectedEdge->updatePath();
        updateCrossPoints();
        emit mView->sigRefreshMaskControls();
    } else if (mSelectionKind == SelectCross && mSelectedCross) {
        // The same conversion as for x, with halves going up: from 200.5 to 198 is -2.5, which
        // becomes -2.
        mSelectedCross->moveBy(0, roundUp(y - mSelectedCross->crossing().y()));
        emit mView->sigFineTunePosChanged(
            QPoint(roundUp(mSelectedCross->crossing().x()), roundUp(mSelectedCross->crossing().y())));
        emit mView->sigRefreshMaskControls();
    }
    refreshItems();
}

// Switching in either direction starts with nothing selected, and the Bezier handles are hidden
// even when editing is turned on. The control point handles change visibility only at the next
// refreshItems.
void WarpScene::setEditPoints(bool on)
{
    mMultiSelection.clear();
    clearPointSelections();
    for (MaskEdge *e : qAsConst(mEdges)) {
        e->setEditPoints(on);
        e->clearSelection();
        e->setBezierHandlesVisible(false);
    }
}

void WarpScene::updateEdgePaths()
{
    for (MaskEdge *e : qAsConst(mEdges))
        e->updatePath();
}

// Recomputes the crossings after an edge has changed. The circles on screen do not move until
// placeCrossPointItem runs, through refreshItems or redrawMask.
void WarpScene::updateCrossPoints()
{
    for (MaskCrossPoint *c : qAsConst(mCrossPoints))
        c->computeIntersection();
}
