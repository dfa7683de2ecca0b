/*
 * Places a picture on a panel, moves and resizes it there, and derives from it the image that
 * shows where it masks. Position and size are kept in panel pixels; the geometry setters pass them
 * to layout, which maps them through two transforms to the scene rectangle used for hit tests,
 * frame and corners. Pixel results are built on demand: a change only marks the mutable caches
 * stale and raises the revision, and the next request rebuilds what it needs. A change of picture,
 * size or inversion must therefore go through pictureChanged or sourceChanged, or old pixels would
 * be served.
 */
#include "maskscene/MaskBitmapItem.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

#include <algorithm>
#include <cstdlib>

namespace BitmapGeometry {

bool panelContains(const QSize &panel, const QPoint &p)
{
    return p.x() >= 0 && p.y() >= 0 && p.x() < panel.width() && p.y() < panel.height();
}

QPoint moved(const QRect &g, const QRect &allowed, int dx, int dy)
{
    // QRect::right() is left + width - 1, hence the + 1 when clamping. With a 100 px panel right()
    // is 99; a 20 px picture asked to go to x = 90 gives 110 > 99 and lands on 99 - 20 + 1 = 80,
    // covering columns 80 to 99.
    int x = g.x() + dx;
    if (x + g.width() > allowed.right())
        x = allowed.right() - g.width() + 1;
    // Tested after the right border so that it has the last word: a 120 px picture on that panel
    // is first set to x = -20, then to 0.
    if (x < allowed.left())
        x = allowed.left();
    int y = g.y() + dy;
    if (y + g.height() > allowed.bottom())
        y = allowed.bottom() - g.height() + 1;
    if (y < allowed.top())
        y = allowed.top();
    return QPoint(x, y);
}

bool resized(QRect &g, const QSize &panel, int dx, int dy, int handle)
{
    int x = g.x(), y = g.y(), w = g.width(), h = g.height();
    // On equal magnitudes the vertical shift is taken. Dragging the top left corner by (-8, 3)
    // gives e = -8: the corner moves up and left by 8 and both sides grow by 8.
    const int e = std::abs(dx) > std::abs(dy) ? dx : dy;
    const int f = std::max(std::abs(dx), std::abs(dy));
    // A zero shift counts as negative. For the top right corner, (0, 5) gives f = 5, sx = -5, sy =
    // 5, so the width and the height both shrink by 5 and the top moves down by 5.
    const int sx = dx <= 0 ? -f : f;
    const int sy = dy <= 0 ? -f : f;
    auto on = [&panel](int px, int py) { return panelContains(panel, QPoint(px, py)); };
    switch (handle) {
    case TopLeft:
        if (!(w - e > 0 && h - e > 0 && on(x + e, y + e)))
            return false;
        x += e, y += e, w -= e, h -= e;
        break;
    case TopBar:
        if (!(h - dy > 0 && on(x, y + dy)))
            return false;
        y += dy, h -= dy;
        break;
    case TopRight:
        if (!(w + sx > 0 && h - sy > 0 && on(x, y + sy)))
            return false;
        w += sx, y += sy, h -= sy;
        break;
    case RightBar:
        // The last covered column is x + w - 1, so that is the pixel tested against the panel.
        // With x = 10, w = 20 and dx = 5 it is column 34, not 35.
        if (!(w + dx > 0 && on(x + w + dx - 1, y)))
            return false;
        w += dx;
        break;
    case BottomRight:
        if (!(w + e > 0 && h + e > 0 && on(x + w + e - 1, y + h + e - 1)))
            return false;
        w += e, h += e;
        break;
    case BottomBar:
        if (!(h + dy > 0 && on(x + w - 1, y + h + dy - 1)))
            return false;
        h += dy;
        break;
    case BottomLeft:
        if (!(w - sx > 0 && h + sy > 0 && on(x + sx, y + h + sy - 1)))
            return false;
        x += sx, w -= sx, h += sy;
        break;
    case LeftBar:
        if (!(w - dx > 0 && on(x + dx, y)))
            return false;
        x += dx, w -= dx;
        break;
    default: return false;
    }
    // g is written only here, so a refused drag leaves the caller's rectangle as it was.
    g = QRect(x, y, w, h);
    return true;
}

QRectF frameRect(const QRectF &r) { return r.adjusted(-10, -10, 10, 10); }

QVector<QRectF> handleRects(const QRectF &pictureRect)
{
    // Corners are 11 x 11 squares starting 5 px before each frame corner, and the bars fill the
    // gaps between them. A picture at (100, 100) sized 50 x 40 has its frame at (90, 90) sized 70
    // x 60; the top left square spans x 85 to 96, the top right one starts at 155, and the top bar
    // covers 96 to 155.
    const QRectF f = frameRect(pictureRect);
    const double l = f.x(), t = f.y(), r = f.x() + f.width(), b = f.y() + f.height();
    const QRectF tl(l - 5, t - 5, 11, 11), tr(r - 5, t - 5, 11, 11), bl(l - 5, b - 5, 11, 11),
        br(r - 5, b - 5, 11, 11);
    const QRectF top(tl.right(), t - 5, tr.left() - tl.right(), 11);
    const QRectF bottom(bl.right(), b - 5, br.left() - bl.right(), 11);
    const QRectF left(l - 5, tl.bottom(), 11, bl.top() - tl.bottom());
    const QRectF right(r - 5, tr.bottom(), 11, br.top() - tr.bottom());
    // The order must match the Handle values, since layout and handleAt use them as indexes into
    // this list.
    return {tl, top, tr, right, br, bottom, bl, left};
}

} // namespace BitmapGeometry

namespace {
bool closedContains(const QRectF &r, const QPointF &p)
{
    // All four borders count as inside, so neighbouring handles share their common edge; the order
    // of the test in handleAt decides which one gets it.
    return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}
} // namespace

MaskBitmapItem::MaskBitmapItem(const QSize &panel, bool invert, bool active, bool locked)
    : mPanel(panel), mAllowedRect(QPoint(0, 0), panel), mInvert(invert), mActive(active), mLocked(locked)
{
}

// A QGraphicsScene deletes the items it still holds, so this object must go, or removeItems be
// called, before the scene does; otherwise the pointers used here would dangle.
MaskBitmapItem::~MaskBitmapItem() { removeItems(); }

void MaskBitmapItem::init(QGraphicsScene *scene, int x, int y, bool invert)
{
    // Position and inversion are taken even when the items exist already or no scene is given;
    // only the creation below is skipped, so a second call adds no second frame.
    mPosition = QPoint(x, y);
    setInvert(invert);
    if (mItemsCreated || !scene)
        return;
    mScene = scene;
    mFrame = scene->addRect(QRectF(), QPen(QBrush(Qt::darkMagenta), 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    mFrame->setZValue(10000);
    mFrame->hide();
    for (int i = 0; i < 4; ++i) {
        auto *corner = scene->addRect(QRectF(), QPen(QColor(44, 59, 79), 1), QBrush(Qt::black));
        corner->setZValue(10000);
        corner->hide();
        mCorners.append(corner);
    }
    mItemsCreated = true;
    // A picture may have been loaded before there was a scene; its frame and corners then get
    // their rectangles now.
    if (mHasImage)
        layout();
}

void MaskBitmapItem::removeItems()
{
    if (!mItemsCreated)
        return;
    QVector<QGraphicsRectItem *> items = mCorners;
    items.prepend(mFrame);
    for (QGraphicsRectItem *item : items) {
        // Removing an item from its scene hands ownership back to the caller, which is why the
        // delete follows.
        if (item->scene())
            item->scene()->removeItem(item);
        delete item;
    }
    mFrame = nullptr;
    mCorners.clear();
    mItemsCreated = false;
}

void MaskBitmapItem::pictureChanged()
{
    // Covers what depends on the item's size. The shade at source size stays valid, so resizing
    // does not threshold the source again.
    mDisplayDirty = true;
    mShadeDisplayDirty = true;
    ++mRevision;
}

void MaskBitmapItem::sourceChanged()
{
    mShadeDirty = true;
    pictureChanged();
}

bool MaskBitmapItem::loadData(const QByteArray &bytes, int x, int y)
{
    QPixmap pixmap;
    if (!pixmap.loadFromData(bytes)) {
        mSource = QPixmap();
        // The failed load has emptied the source, so cached pictures and shades are dropped too.
        sourceChanged();
        return false;
    }
    mSource = pixmap;
    sourceChanged();
    showPixmap(x, y);
    return true;
}

bool MaskBitmapItem::setPixmap(const QPixmap &pixmap, int x, int y)
{
    mSource = pixmap;
    sourceChanged();
    showPixmap(x, y);
    return true;
}

bool MaskBitmapItem::loadImage(const QString &fileName)
{
    QPixmap pixmap;
    if (!pixmap.load(fileName)) {
        mSource = QPixmap();
        sourceChanged();
        return false;
    }
    mSource = pixmap;
    sourceChanged();
    // A 600 px wide picture on a 1000 px panel starts at x = 200; a 1200 px one would start at
    // -100 and is put at 0.
    showPixmap(std::max(0, (mPanel.width() - pixmap.width()) / 2), std::max(0, (mPanel.height() - pixmap.height()) / 2));
    return true;
}

void MaskBitmapItem::showPixmap(int x, int y)
{
    // Expects mSource to be set already. The size goes back to the picture's own, dropping an
    // earlier resize.
    mHasImage = true;
    mWidth = mSource.width();
    mHeight = mSource.height();
    mPosition = QPoint(x, y);
    pictureChanged();
    layout();
    refreshFrame();
}

void MaskBitmapItem::setGeometry(int x, int y, int w, int h)
{
    // Nothing is clamped here; callers pass a rectangle that already obeys the panel rules, as
    // resizeBy does.
    mPosition = QPoint(x, y);
    mWidth = w;
    mHeight = h;
    pictureChanged();
    layout();
}

void MaskBitmapItem::setPos(int x, int y)
{
    mPosition = QPoint(x, y);
    // A move changes where the picture masks but not its pixels, so the revision rises and the
    // caches stay.
    ++mRevision;
    layout();
}

void MaskBitmapItem::moveBy(int dx, int dy)
{
    const QPoint p = BitmapGeometry::moved(geometry(), mAllowedRect, dx, dy);
    setPos(p.x(), p.y());
}

bool MaskBitmapItem::resizeBy(int dx, int dy, int handle)
{
    QRect g = geometry();
    if (!BitmapGeometry::resized(g, mPanel, dx, dy, handle))
        return false;
    setGeometry(g.x(), g.y(), g.width(), g.height());
    return true;
}

void MaskBitmapItem::setTransforms(const QTransform &panelToScene, const QTransform &scale)
{
    mTransform = panelToScene;
    mScale = scale;
    ++mRevision;
    layout();
}

void MaskBitmapItem::setPanelSize(const QSize &panel)
{
    mPanel = panel;
    mAllowedRect = QRect(QPoint(0, 0), panel);
    // A move by zero runs the clamp alone and pulls the picture back inside the new panel; its
    // size is kept.
    if (mHasImage)
        moveBy(0, 0);
}

void MaskBitmapItem::layout()
{
    // Done before the early return so that sceneRect, and with it hit testing, works without scene
    // items. The integer overloads of QTransform round, which puts the picture on whole scene
    // pixels.
    const QRect r = mScale.mapRect(QRect(0, 0, mWidth, mHeight));
    mSceneSize = QSizeF(r.right() - r.left() + 1, r.bottom() - r.top() + 1);
    mScenePos = QPointF(mTransform.map(mPosition));
    if (!mItemsCreated || !mHasImage)
        return;
    const QRectF picture(mScenePos, mSceneSize);
    mFrame->setRect(BitmapGeometry::frameRect(picture));
    const QVector<QRectF> handles = BitmapGeometry::handleRects(picture);
    mCorners[0]->setRect(handles[BitmapGeometry::TopLeft]);
    mCorners[1]->setRect(handles[BitmapGeometry::TopRight]);
    mCorners[2]->setRect(handles[BitmapGeometry::BottomRight]);
    mCorners[3]->setRect(handles[BitmapGeometry::BottomLeft]);
}

void MaskBitmapItem::refreshFrame()
{
    if (!mItemsCreated)
        return;
    mFrame->setVisible(mFrameVisible);
    for (QGraphicsRectItem *corner : qAsConst(mCorners))
        corner->setVisible(mFrameVisible);
}

void MaskBitmapItem::setActive(bool on)
{
    mActive = on;
    // The selection outlives deactivation and locking, so the frame comes back once the item is
    // active and unlocked again.
    mFrameVisible = mHasImage && on && !mLocked && mSelected;
    refreshFrame();
}

void MaskBitmapItem::setLocked(bool on)
{
    mLocked = on;
    mFrameVisible = mHasImage && !on && mActive && mSelected;
    refreshFrame();
}

void MaskBitmapItem::setSelected(bool on)
{
    mSelected = on;
    mFrameVisible = on;
    refreshFrame();
}

void MaskBitmapItem::setInvert(bool on)
{
    if (on == mInvert)
        return;
    mInvert = on;
    // The source-size shade has the inversion built in, so it must be rebuilt as well as the
    // display picture.
    sourceChanged();
}

void MaskBitmapItem::setHandlesVisible(bool on)
{
    // Leaves mFrameVisible alone, so the next refreshFrame overrides this.
    for (QGraphicsRectItem *corner : qAsConst(mCorners))
        corner->setVisible(on);
}

bool MaskBitmapItem::handleAt(const QPointF &scenePoint, int &handle) const
{
    if (!mHasImage)
        return false;
    // Handles reach 5 px outside the frame and overlap it inside, so a point can satisfy both this
    // and bodyContains; the caller's order of tests decides between resizing and moving. On a miss
    // handle is not written.
    const QVector<QRectF> rects = BitmapGeometry::handleRects(sceneRect());
    for (int i = 0; i < rects.size(); ++i) {
        if (closedContains(rects[i], scenePoint)) {
            handle = i;
            return true;
        }
    }
    return false;
}

bool MaskBitmapItem::bodyContains(const QPointF &scenePoint) const
{
    return mHasImage && closedContains(BitmapGeometry::frameRect(sceneRect()), scenePoint);
}

QPixmap MaskBitmapItem::scaledPicture() const
{
    if (mSource.isNull() || mWidth <= 0 || mHeight <= 0)
        return QPixmap();
    if (mSource.size() == QSize(mWidth, mHeight))
        return mSource;
    // Scaling starts from the loaded picture each time, so repeated resizes do not add up their
    // blur.
    return mSource.scaled(mWidth, mHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

const QPixmap &MaskBitmapItem::displayPixmap() const
{
    if (mDisplayDirty) {
        // The returned reference is to the cache, whose content changes at the first call after a
        // picture change.
        mDisplayDirty = false;
        mDisplay = scaledPicture();
        if (mInvert && !mDisplay.isNull()) {
            QImage image = mDisplay.toImage();
            image.invertPixels();
            mDisplay = QPixmap::fromImage(image);
        }
    }
    return mDisplay;
}

QPixmap MaskBitmapItem::updateInvertedPixmap()
{
    const QPixmap &display = displayPixmap();
    if (display.isNull())
        return QPixmap();
    // Inverts what is shown, so with Invert on this yields the original colours.
    QImage image = display.toImage();
    image.invertPixels();
    return QPixmap::fromImage(image);
}

namespace {
// Opaque shade where the picture is dark (or light, with invert), clear elsewhere.
QImage thresholdShade(const QImage &picture, const QColor &shade, bool invert)
{
    // 32-bit pixels are needed to read rows as QRgb. Grey 127 is dark and 128 light; with invert,
    // grey 200 gives false != true and is masked. Alpha plays no part in the choice.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb masked = shade.rgb() | 0xff000000u;
    for (int y = 0; y < source.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        QRgb *o = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            o[x] = ((qGray(in[x]) < 128) != invert) ? masked : 0u;
    }
    return out;
}
} // namespace

const QImage &MaskBitmapItem::shadeImage(const QSize &size, const QColor &shade) const
{
    if (shade != mShadeColor) {
        mShadeColor = shade;
        mShadeDirty = mShadeDisplayDirty = true;
    }
    if (size == QSize(mWidth, mHeight)) {
        if (mShadeDisplayDirty) {
            mShadeDisplayDirty = false;
            // The display picture is already inverted where needed, so false is passed; passing
            // mInvert would undo it.
            mShadeDisplay = thresholdShade(displayPixmap().toImage(), shade, false);
        }
        return mShadeDisplay;
    }
    if (mShadeDirty) {
        mShadeDirty = false;
        // A new source shade makes its scaled copy stale even if the requested size is unchanged.
        mShadeScaledDirty = true;
        mShade = thresholdShade(mSource.toImage(), shade, mInvert);
    }
    // An empty size also gets the shade at source size. Only one scaled copy is kept, so
    // alternating between two sizes rescales at each call.
    if (size == mShade.size() || mShade.isNull() || size.isEmpty())
        return mShade;
    if (mShadeScaledDirty || mShadeScaled.size() != size) {
        mShadeScaledDirty = false;
        mShadeScaled = mShade.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return mShadeScaled;
}
