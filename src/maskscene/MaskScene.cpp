#include "maskscene/MaskScene.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QIcon>
#include <QPainter>

#include "masking/MaskUtils.h"
#include "masking/MaskingCommon.h"
#include "maskscene/CustomGraphicsToolButton.h"
#include "maskscene/MaskSceneHost.h"
#include "maskscene/MaskStyles.h"
#include "maskwarp/WarpMesh.h"

MaskScene::MaskScene(MaskSceneHost *host, QObject *parent, const QSize &panel)
    : QGraphicsScene(parent), mHost(host), mPanelRect(QPoint(0, 0), panel), mTopEdge(Masking::Top, panel),
      mLeftEdge(Masking::Left, panel), mRightEdge(Masking::Right, panel), mBottomEdge(Masking::Bottom, panel)
{
    const MaskingCommon &common = maskingCommon();
    mBitmapActive = common.bitmapActive;
    mBitmapInvert = common.bitmapInvert;
    mBitmapLocked = common.bitmapLocked;
    mEdges = {&mLeftEdge, &mTopEdge, &mRightEdge, &mBottomEdge};
    updateTransforms();
}

MaskScene::~MaskScene()
{
    delete mWarpMesh;
    mWarpMesh = nullptr;
    for (MaskBitmapItem *bitmap : qAsConst(mBitmaps))
        bitmap->removeItems();
    qDeleteAll(mBitmaps);
    mBitmaps.clear();
}

MaskingCommon &MaskScene::settings() const { return mHost->maskSettings(); }

QPoint MaskScene::corner(int which) const
{
    const int r = mPanelRect.right(), b = mPanelRect.bottom();
    switch (which) {
    case 1: return QPoint(r, 0);
    case 2: return QPoint(0, b);
    case 3: return QPoint(r, b);
    default: return QPoint(0, 0);
    }
}

void MaskScene::sideCorners(Masking::EdgeType side, QPoint &a, QPoint &b) const
{
    switch (side) {
    case Masking::Left: a = corner(0), b = corner(2); break;
    case Masking::Top: a = corner(0), b = corner(1); break;
    case Masking::Right: a = corner(1), b = corner(3); break;
    case Masking::Bottom: a = corner(2), b = corner(3); break;
    }
}

void MaskScene::initItems()
{
    if (mItemsCreated)
        return;
    const MaskingCommon &s = settings();
    const QRectF start(10, 10, 200, 200);
    mBackgroundItem = addRect(start, MaskStyle::noPen(), backgroundThemeBrush());
    mPanelItem = addRect(start, MaskStyle::noPen(), s.lineInvert ? MaskStyle::shadeBrush() : MaskStyle::panelBrush(mTheme));
    mRubberBandItem = addRect(start, MaskStyle::rubberBandPen(), Qt::NoBrush);
    mRubberBandItem->setZValue(20000);
    mRubberBandItem->hide();
    mBitmapOverlay = addPixmap(QPixmap());
    mBitmapOverlay->hide();

    auto initEdge = [&](MaskEdge &edge, Masking::EdgeType side) {
        QPoint a, b;
        sideCorners(side, a, b);
        edge.init(this, a, b, s.edgeColor[side], side);
        edge.setLineType(s.edgeLineType[side]);
        edge.setFillBrush(s.lineInvert ? MaskStyle::panelBrush(mTheme) : MaskStyle::shadeBrush());
    };
    initEdge(mTopEdge, Masking::Top);
    initEdge(mBottomEdge, Masking::Bottom);
    initEdge(mLeftEdge, Masking::Left);
    initEdge(mRightEdge, Masking::Right);

    mCrossPoints.clear();
    mCrossTL.init(this, &mTopEdge, &mLeftEdge, 0, 0, s.edgeColor[Masking::Top], s.edgeColor[Masking::Left]);
    mCrossTR.init(this, &mRightEdge, &mTopEdge, 1, 1, s.edgeColor[Masking::Right], s.edgeColor[Masking::Top]);
    mCrossBL.init(this, &mBottomEdge, &mLeftEdge, 1, 2, s.edgeColor[Masking::Bottom], s.edgeColor[Masking::Left]);
    mCrossBR.init(this, &mRightEdge, &mBottomEdge, 3, 3, s.edgeColor[Masking::Right], s.edgeColor[Masking::Bottom]);
    mCrossPoints = {&mCrossTL, &mCrossTR, &mCrossBL, &mCrossBR};
    for (MaskCrossPoint *cp : qAsConst(mCrossPoints)) {
        cp->setAllowedRect(mPanelRect);
        cp->mark()->setZValue(1);
    }

    auto makeButton = [&](const QString &path, const QString &tip) {
        const QPixmap picture = QIcon(path).pixmap(QSize(20, 20), QIcon::Normal, QIcon::Off);
        auto *button = new CustomGraphicsToolButton(new QPixmap(picture));
        addItem(button);
        button->setZValue(20001);
        button->setToolTip(tip);
        return button;
    };
    mViewWarpButton = makeButton(QStringLiteral(":/images/12.png"), QCoreApplication::translate("QGraphicsScene", "View Warp"));
    mAlignWarpButton = makeButton(QStringLiteral(":/images/7.png"), QCoreApplication::translate("QGraphicsScene", "Align Warp"));
    updateViewWarpIcon();
    updateAlignWarpIcon();

    mWarpLayer = new WarpGraphicsItemLayer();
    addItem(mWarpLayer);
    mWarpMesh = new WarpMesh(mWarpLayer, panelSize());
    mWarpMesh->create(mPanelRect.width(), mPanelRect.height(), 0);
    mWarpLayer->hide();

    mPanelItem->setParentItem(mBackgroundItem);
    mWarpLayer->setParentItem(mBackgroundItem);
    for (MaskEdge *edge : {static_cast<MaskEdge *>(&mTopEdge), static_cast<MaskEdge *>(&mBottomEdge),
                           static_cast<MaskEdge *>(&mLeftEdge), static_cast<MaskEdge *>(&mRightEdge)})
        edge->fillArea()->setParentItem(mPanelItem);
    mBitmapOverlay->setParentItem(mPanelItem);
    // The overlay lies above the fill areas' siblings order would put it below.
    mBitmapOverlay->setZValue(1);
    mPanelItem->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);

    connect(this, &QGraphicsScene::sceneRectChanged, this, &MaskScene::onSceneRectChanged);
    trackMouseOnViews();
    mItemsCreated = true;
    updateTransforms();
}

// ---- panel and fit --------------------------------------------------------------

void MaskScene::updateTransforms()
{
    mPanelToScene = mFit.panelToScene();
    mSceneToPanel = mFit.sceneToPanel();
    mScale = mFit.scaleOnly();
    for (MaskEdge *edge : qAsConst(mEdges))
        edge->setTransform(mPanelToScene);
    for (MaskCrossPoint *cp : qAsConst(mCrossPoints))
        cp->setTransform(mPanelToScene);
    for (MaskBitmapItem *bitmap : qAsConst(mBitmaps))
        bitmap->setTransforms(mPanelToScene, mScale);
    mOverlayDirty = true;
}

void MaskScene::onSceneRectChanged(const QRectF &r)
{
    if (r.x() >= 0 && r.x() + r.width() >= 0 && r.width() > 0 && r.height() > 0) {
        mReady = true;
        mWarpMesh->setViewRect(r);
        applyViewRect(r);
    }
}

void MaskScene::updateViewRect(const QRectF &r)
{
    if (!(r.x() >= 0 && r.x() + r.width() >= 0))
        return;
    mReady = true;
    if (mWarpMesh)
        mWarpMesh->setViewRect(r);
    applyViewRect(r);
}

void MaskScene::trackMouseOnViews()
{
    // Hover feedback needs moves without a button, which a view only passes
    // on with mouse tracking; none of the items asks for hover events.
    for (QGraphicsView *view : views())
        view->viewport()->setMouseTracking(true);
}

void MaskScene::applyViewRect(const QRectF &r)
{
    mViewRect = r;
    trackMouseOnViews();
    if (mBackgroundItem)
        mBackgroundItem->setRect(r);
    // A view with no room inside the margins keeps the last fit.
    if (const std::optional<PanelFit> fit = fitPanel(r.size(), panelSize(), mMarginX, mMarginY)) {
        mFit = *fit;
        updateTransforms();
    }
    if (mPanelItem)
        mPanelItem->setRect(QRectF(mFit.offsetX, mFit.offsetY, mFit.scaleX * (mPanelRect.width() - 1),
                                   mFit.scaleY * (mPanelRect.height() - 1)));
    for (MaskEdge *edge : qAsConst(mEdges)) {
        edge->updateMarkerItems();
        edge->updateHandleItems();
    }
    redrawMask();
}

void MaskScene::setPanelSize(const QSize &size)
{
    if (size == panelSize() || size.width() <= 0 || size.height() <= 0)
        return;
    clearSelection();
    deselectBitmaps();
    clearPointSelection();
    mPanelRect = QRect(QPoint(0, 0), size);
    for (MaskEdge *edge : qAsConst(mEdges))
        edge->setPanelSize(size);
    for (MaskCrossPoint *cp : qAsConst(mCrossPoints))
        cp->setAllowedRect(mPanelRect);
    for (MaskBitmapItem *bitmap : qAsConst(mBitmaps))
        bitmap->setPanelSize(size);
    if (mWarpMesh)
        mWarpMesh->setScreenDimension(size);
    mOverlayDirty = true;
    if (mReady)
        updateViewRect(mViewRect);
    else
        updateTransforms();
}

void MaskScene::setFullScreen(bool on)
{
    mFullScreen = on;
    mMarginX = on ? 0 : defaultMarginX;
    mMarginY = on ? 0 : defaultMarginY;
    if (mViewWarpButton) {
        mViewWarpButton->setVisible(!on);
        mAlignWarpButton->setVisible(!on);
    }
    if (mWarpMesh)
        mWarpMesh->setFullScreen(on);
}

// ---- theme and switches ---------------------------------------------------------

QBrush MaskScene::backgroundThemeBrush() const
{
    return QBrush(ThemeColors::background(mTheme));
}

void MaskScene::applyBackground()
{
    setBackgroundBrush(backgroundThemeBrush());
    if (mBackgroundItem)
        mBackgroundItem->setBrush(backgroundThemeBrush());
}

void MaskScene::setTheme(int theme)
{
    mTheme = theme;
    applyBackground();
    applyPanelBrushes();
    updateViewWarpIcon();
    updateAlignWarpIcon();
}

// The unmasked panel (black while the line mask is inverted, a grey while
// the panel takes no mask) and the edges' fill areas (the other way round).
void MaskScene::applyPanelBrushes()
{
    const bool invert = settings().lineInvert;
    if (mPanelItem)
        mPanelItem->setBrush(!mEnabled ? MaskStyle::disabledBrush(mTheme)
                             : invert  ? MaskStyle::shadeBrush()
                                       : MaskStyle::panelBrush(mTheme));
    for (MaskEdge *e : qAsConst(mEdges))
        e->setFillBrush(invert ? MaskStyle::panelBrush(mTheme) : MaskStyle::shadeBrush());
}


void MaskScene::updateViewWarpIcon()
{
    if (!mViewWarpButton)
        return;
    mViewWarpButton->setIcon(CustomGraphicsToolButton::themeIcon(CustomGraphicsToolButton::stateIconNames(QStringLiteral("masking_view"), mTheme)));
    mViewWarpButton->setTheme(mTheme);
}

void MaskScene::updateAlignWarpIcon()
{
    if (!mAlignWarpButton)
        return;
    mAlignWarpButton->setIcon(CustomGraphicsToolButton::themeIcon(CustomGraphicsToolButton::stateIconNames(QStringLiteral("masking_refresh"), mTheme)));
    mAlignWarpButton->setTheme(mTheme);
}

void MaskScene::setEnabled(bool on)
{
    mEnabled = on;
    if (on) {
        invertOnChange();
        if (mViewWarpButton) {
            mViewWarpButton->setState(0);
            mAlignWarpButton->setState(0);
        }
    } else {
        if (mPanelItem)
            mPanelItem->setBrush(MaskStyle::disabledBrush(mTheme));
        if (mViewWarpButton) {
            mViewWarpButton->setState(5);
            mAlignWarpButton->setState(0);
        }
        redrawMask();
    }
}

void MaskScene::updateEdgeColor(Masking::EdgeType side)
{
    MaskEdge *e = edge(side);
    if (!e)
        return;
    const MaskingCommon &s = settings();
    e->setColor(s.edgeColor[side]);
    for (MaskCrossPoint *cp : qAsConst(mCrossPoints)) {
        if (cp->edgeA() == e || cp->edgeB() == e)
            cp->setColors(s.edgeColor[cp->edgeA()->side()], s.edgeColor[cp->edgeB()->side()]);
    }
    redrawMask();
}

void MaskScene::updateEdgeLocked(Masking::EdgeType side)
{
    if (MaskEdge *e = edge(side)) {
        if (e->hasSelection())
            e->clearSelection();
        e->setLocked(settings().edgeLocked[side]);
        if (e->isLocked()) {
            e->clearMultiSelection();
            pruneStaleSelection();
        }
    }
    emit redrawSceneObjects();
    redrawMask();
}

void MaskScene::setEdgeEnabled(Masking::EdgeType side, bool on)
{
    for (MaskEdge *e : qAsConst(mEdges)) {
        if (e->side() != side)
            continue;
        e->setEnabled(on);
        if (!on) {
            e->clearMultiSelection();
            e->clearSelection();
            pruneStaleSelection();
        }
    }
    redrawMask();
}

void MaskScene::updateActiveOn()
{
    const bool active = settings().lineActive;
    for (MaskEdge *e : qAsConst(mEdges))
        e->setEnabled(active && settings().edgeEnabled[e->side()]);
    if (!active) {
        for (MaskCrossPoint *cp : qAsConst(mCrossPoints))
            if (cp->mark())
                cp->mark()->hide();
        clearSelection();
        clearPointSelection();
    }
    redrawMask();
}

void MaskScene::invertOnChange()
{
    const bool invert = settings().lineInvert;
    qDebug().noquote() << "MaskScene::invertOnChange = " << (invert ? "true" : "false");
    applyPanelBrushes();
    for (MaskBitmapItem *bitmap : qAsConst(mBitmaps))
        bitmap->setLineInvert(invert);
    redrawMask();
}

void MaskScene::updateLineType(Masking::EdgeType side)
{
    MaskEdge *e = edge(side);
    if (!e)
        return;
    e->setLineType(settings().edgeLineType[side]);
    if (e->lineType() == Masking::Bezier && e->controlPointCount() > 0 && e->selectedPoint() >= 0)
        e->setBezierHandlesVisible(true);
    else if (e->lineType() != Masking::Bezier)
        e->setBezierHandlesVisible(false);
    redrawMask();
}

void MaskScene::setBitmapActive(bool on)
{
    mBitmapActive = on;
    deselectBitmaps();
    for (MaskBitmapItem *bitmap : qAsConst(mBitmaps))
        bitmap->setActive(on);
    mOverlayDirty = true;
    redrawMask();
}

void MaskScene::setBitmapInvert(bool on)
{
    mBitmapInvert = on;
    for (MaskBitmapItem *bitmap : qAsConst(mBitmaps))
        bitmap->setInvert(on);
    mOverlayDirty = true;
    redrawMask();
}

void MaskScene::setBitmapLocked(bool on)
{
    mBitmapLocked = on;
    for (MaskBitmapItem *bitmap : qAsConst(mBitmaps))
        bitmap->setLocked(on);
    redrawMask();
}

// ---- warp overlay -----------------------------------------------------------------

void MaskScene::setViewWarp(bool on)
{
    mViewWarp = on;
    if (mWarpLayer)
        mWarpLayer->setVisible(on);
    if (on) {
        if (mWarpMesh) {
            mWarpMesh->build();
            mWarpMesh->redraw();
        }
    } else if (mViewWarpButton) {
        mViewWarpButton->setState(0);
        mAlignWarpButton->setState(0);
    }
    redrawMask();
}

void MaskScene::setWarpParm(int screenType, int width, int height, int gridColumns, int gridRows,
                            const QList<QVector4D> &corrections)
{
    if (!mWarpMesh)
        return;
    mWarpMesh->setWarpParm(screenType, width, height, gridColumns, gridRows, corrections);
    // The overlay is drawn over this scene's panel, whatever size the warp reports.
    if (QSize(width, height) != panelSize())
        mWarpMesh->setScreenDimension(panelSize());
    if (mReady)
        mWarpMesh->setViewRect(mViewRect);
}

void MaskScene::setDefWarpParm()
{
    if (!mWarpMesh)
        return;
    mWarpMesh->resetWarpParm();
    if (mReady)
        mWarpMesh->setViewRect(mViewRect);
}

// ---- outline and redraw -------------------------------------------------------------

void MaskScene::buildOutline(MaskOutline &out)
{
    updateCrossPoints();
    OutlineSide sides[4];
    for (const MaskEdge *e : mEdges) {
        OutlineSide &side = sides[e->side()];
        side.enabled = e->isEnabled();
        side.start = e->startPoint();
        side.end = e->endPoint();
        side.samples = e->samplePolygon();
    }
    OutlineCrossing crossings[4];
    for (int i = 0; i < mCrossPoints.size() && i < 4; ++i) {
        crossings[i].point = mCrossPoints[i]->crossing();
        crossings[i].a = mCrossPoints[i]->sampleSegmentA();
        crossings[i].b = mCrossPoints[i]->sampleSegmentB();
    }
    out = buildMaskOutline(sides, crossings, panelSize());
}

void MaskScene::redrawMask()
{
    if (!mReady || !mItemsCreated)
        return;
    applyBackground();
    const MaskingCommon &s = settings();
    if (s.lineActive) {
        for (MaskEdge *e : qAsConst(mEdges)) {
            if (!s.edgeEnabled[e->side()])
                continue;
            QPoint a, b;
            sideCorners(e->side(), a, b);
            e->updateFillArea(a, b);
            e->updatePath();
        }
    }
    if (mViewWarp && mWarpLayer->isVisible())
        mWarpMesh->redraw();
    for (int i = 0; i < mCrossPoints.size(); ++i) {
        MaskCrossPoint *cp = mCrossPoints[i];
        QGraphicsEllipseItem *mark = cp->mark();
        const bool usable = cp->edgeA()->isEnabled() && cp->edgeB()->isEnabled() && !cp->edgeA()->isLocked()
                            && !cp->edgeB()->isLocked();
        if (!usable) {
            mark->hide();
            continue;
        }
        if (cp->computeIntersection())
            mark->setPos(mPanelToScene.map(cp->crossing()) - QPointF(MaskCrossPoint::markSize / 2,
                                                                     MaskCrossPoint::markSize / 2));
        mark->setBrush(cp->fillBrush());
        QPen pen = cp->outlinePen();
        if (mCrossHighlight[i])
            pen.setWidth(2);
        mark->setPen(pen);
        mark->setVisible(mEditPoints && s.lineActive);
    }
    redrawBitmapOverlay();
    const QRectF r = sceneRect();
    if (mViewWarpButton) {
        mViewWarpButton->setPos(r.width() - 40, r.height() - 40);
        mAlignWarpButton->setPos(r.width() - 70, r.height() - 40);
    }
    if (mRubberBandActive) {
        const QRect &b = mRubberBand;
        mRubberBandItem->setRect(QRectF(b.left(), b.top(), b.right() - b.left() + 1, b.bottom() - b.top() + 1));
        mRubberBandItem->show();
    } else {
        mRubberBandItem->hide();
    }
}

void MaskScene::drawBitmapShades(QPainter &painter, const QTransform &panelToTarget) const
{
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor shade = MaskStyle::shadeColor();
    for (const MaskBitmapItem *bitmap : mBitmaps) {
        if (!bitmap->hasImage() || bitmap->sourcePixmap().isNull())
            continue;
        const QRect target = panelToTarget.mapRect(bitmap->geometry());
        if (target.isEmpty())
            continue;
        painter.drawImage(target.topLeft(), bitmap->shadeImage(target.size(), shade));
    }
    painter.restore();
}

void MaskScene::redrawBitmapOverlay()
{
    if (!mBitmapActive || mBitmaps.isEmpty()) {
        mBitmapOverlay->hide();
        return;
    }
    QVector<quint32> revisions;
    revisions.reserve(mBitmaps.size() * 2);
    for (const MaskBitmapItem *bitmap : qAsConst(mBitmaps))
        revisions << quint32(quintptr(bitmap)) << bitmap->revision();
    if (mOverlayDirty || revisions != mOverlayRevisions || mOverlayTransform != mScale) {
        // Composed at view resolution, only when a bitmap or the fit changed.
        const QRect area = mScale.mapRect(QRect(QPoint(0, 0), panelSize()));
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawBitmapShades(painter, mScale);
        painter.end();
        mBitmapOverlay->setPixmap(QPixmap::fromImage(image));
        mOverlayRevisions = revisions;
        mOverlayTransform = mScale;
        mOverlayDirty = false;
    }
    mBitmapOverlay->setPos(mPanelToScene.map(QPointF(0, 0)));
    mBitmapOverlay->show();
}
