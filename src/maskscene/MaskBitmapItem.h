#pragma once

// One bitmap mask of the mask scene: a picture placed on the panel at a
// position and size of its own, whose black pixels mask the projector image
// (white ones with Invert). The item keeps the picture as loaded and a copy
// scaled to its size, its geometry in panel pixels and the scene items through
// which the user selects, moves and resizes it: a dashed frame 10 px outside
// the picture and four corner squares. The picture itself is drawn by the
// scene's bitmap overlay, composed from every bitmap's shade image.
//
// The geometry rules (BitmapGeometry) are pure functions; the item works
// without a scene (geometry and pictures only) until init is called.

#include "common/ProgramDefaults.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <QVector>

class QGraphicsRectItem;
class QGraphicsScene;

namespace BitmapGeometry {

// Resize handles, in hit-test order.
enum Handle { TopLeft = 0, TopBar = 1, TopRight = 2, RightBar = 3, BottomRight = 4, BottomBar = 5, BottomLeft = 6,
              LeftBar = 7 };

// Whether a panel point lies on the panel (0..W-1, 0..H-1).
bool panelContains(const QSize &panel, const QPoint &p);
// Position after a move by (dx, dy), kept inside allowed (the left and top
// borders win for a picture larger than the panel).
QPoint moved(const QRect &geometry, const QRect &allowed, int dx, int dy);
// Geometry after dragging a handle by (dx, dy); false (geometry unchanged) when
// the size would reach zero or the moved side would leave the panel. Corners 0
// and 4 move both sides by the larger shift with its sign, corners 2 and 6 each
// side by the larger magnitude with the sign of its own axis.
bool resized(QRect &geometry, const QSize &panel, int dx, int dy, int handle);
// The frame (picture plus 10 px) and the eight handle rectangles around a
// picture's scene rectangle, in Handle order.
QRectF frameRect(const QRectF &pictureRect);
QVector<QRectF> handleRects(const QRectF &pictureRect);

} // namespace BitmapGeometry

class MaskBitmapItem
{
public:
    explicit MaskBitmapItem(const QSize &panel = Defaults::PanelSize, bool invert = false, bool active = true,
                            bool locked = false);
    ~MaskBitmapItem();
    MaskBitmapItem(const MaskBitmapItem &) = delete;
    MaskBitmapItem &operator=(const MaskBitmapItem &) = delete;

    // Creates the frame and handle items in the scene at panel (x, y).
    void init(QGraphicsScene *scene, int x, int y, bool invert);
    bool itemsCreated() const { return mItemsCreated; }
    // Takes the items out of the scene and deletes them.
    void removeItems();

    // Loads the picture (format from the data) and shows it at (x, y); false
    // for undecodable bytes (then the old picture and geometry stay, but the
    // source picture is null).
    bool loadData(const QByteArray &bytes, int x, int y);
    bool setPixmap(const QPixmap &pixmap, int x, int y);
    // Loads a file and centres the picture on the panel (top-left at 0 when it
    // is larger than the panel).
    bool loadImage(const QString &fileName);
    void showPixmap(int x, int y);

    void setGeometry(int x, int y, int w, int h);
    void setPos(int x, int y);
    void moveBy(int dx, int dy);
    // Resize by a handle (BitmapGeometry::resized); false when refused.
    bool resizeBy(int dx, int dy, int handle);
    void setTransforms(const QTransform &panelToScene, const QTransform &scale);
    void setPanelSize(const QSize &panel);

    void setActive(bool on);
    void setLocked(bool on);
    void setSelected(bool on);
    void setInvert(bool on);
    void setLineInvert(bool on) { mLineInvert = on; }
    void setHandlesVisible(bool on);

    // The handle under a scene point, first in Handle order.
    bool handleAt(const QPointF &scenePoint, int &handle) const;
    // Whether the frame (picture plus 10 px) holds the scene point.
    bool bodyContains(const QPointF &scenePoint) const;

    QPoint position() const { return mPosition; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    QRect geometry() const { return QRect(mPosition, QSize(mWidth, mHeight)); }
    QRectF sceneRect() const { return QRectF(mScenePos, mSceneSize); }
    QRect allowedRect() const { return mAllowedRect; }
    bool hasImage() const { return mHasImage; }
    bool isSelected() const { return mSelected; }
    bool isActive() const { return mActive; }
    bool isLocked() const { return mLocked; }
    bool invert() const { return mInvert; }
    bool frameVisible() const { return mFrameVisible; }

    // The picture as loaded.
    const QPixmap &sourcePixmap() const { return mSource; }
    // The picture at the item's size, inverted with Invert.
    const QPixmap &displayPixmap() const;
    // displayPixmap with black and white swapped.
    QPixmap updateInvertedPixmap();
    // The picture scaled to the item's size (not inverted): the clipboard copy.
    QPixmap scaledPicture() const;

    // Where the bitmap masks, drawn at the given size: opaque in the shade
    // colour where the shown picture is dark (light with Invert), transparent
    // elsewhere. At the item's own size it is the shown picture thresholded
    // (exact, for the panel-size mask); at any other size it is scaled
    // smoothly from the source picture (for the view). Cached until the
    // picture, Invert, the size or the colour changes.
    const QImage &shadeImage(const QSize &size, const QColor &shade) const;
    // Changes whenever what the bitmap masks or where may have changed.
    quint32 revision() const { return mRevision; }

private:
    void layout();
    void refreshFrame();
    void pictureChanged();
    void sourceChanged();

    QSize mPanel;
    QRect mAllowedRect;
    QGraphicsScene *mScene = nullptr;
    QGraphicsRectItem *mFrame = nullptr;
    QVector<QGraphicsRectItem *> mCorners;
    QPoint mPosition;
    int mWidth = 0;
    int mHeight = 0;
    QPointF mScenePos;
    QSizeF mSceneSize;
    QTransform mTransform;
    QTransform mScale;
    QPixmap mSource;
    mutable QPixmap mDisplay;
    mutable bool mDisplayDirty = true;
    mutable QImage mShade;        // at the source size
    mutable QImage mShadeScaled;  // at mShadeScaled.size()
    mutable QImage mShadeDisplay; // at the item's size, from the shown picture
    mutable bool mShadeDisplayDirty = true;
    mutable QColor mShadeColor;
    mutable bool mShadeDirty = true;
    mutable bool mShadeScaledDirty = true;
    bool mLineInvert = false;
    bool mInvert = false;
    bool mActive = true;
    bool mHasImage = false;
    bool mLocked = false;
    bool mSelected = false;
    bool mItemsCreated = false;
    bool mFrameVisible = false;
    quint32 mRevision = 0;
};
