// Bitmap masks as a list (add, change, copy and paste, delete, stacking,
// full size, centre, width and height) and the whole-mask operations (quarter
// turns, flips, resets) of the mask scene.

#include <QGraphicsRectItem>

#include <algorithm>

#include "masking/MaskingCommon.h"
#include "maskscene/MaskScene.h"
#include "maskscene/MaskSceneHost.h"
#include "maskscene/MaskTransforms.h"

// ---- adding ---------------------------------------------------------------------

void MaskScene::restackBitmaps() { mOverlayDirty = true; }

// Shared last step of importing, adding and pasting. The list takes over the item here:
// removeSelectedBitmap and removeAllBitmaps delete what it holds. The signals come last, when the
// list and the selected index already agree.
void MaskScene::attachBitmap(MaskBitmapItem *bitmap, int index)
{
    deselectBitmaps();
    bitmap->setTransforms(mPanelToScene, mScale);
    bitmap->setSelected(true);
    // An index outside the list means on top: with three bitmaps, -1 and 7 both become 3, while 1
    // puts the new one between the first two.
    if (index < 0 || index > mBitmaps.size())
        index = mBitmaps.size();
    mBitmaps.insert(index, bitmap);
    mSelectedBitmap = index;
    selectBitmapForFineTune(bitmap);
    restackBitmaps();
    emit bitmapPosChanged(bitmap->position());
    emit bitmapSizeChanged(QSize(bitmap->width(), bitmap->height()));
}

// An item whose picture fails to load is deleted before attachBitmap sees it, so the list and the
// selection stay as they were. No snapshot is pushed here; one of kind BitmapAdded has to follow
// the call, because it records the index of the bitmap just selected.
bool MaskScene::importBitmap(const QString &fileName)
{
    auto *bitmap = new MaskBitmapItem(panelSize(), mBitmapInvert, mBitmapActive, mBitmapLocked);
    bitmap->init(this, 100, 100, mBitmapInvert);
    if (!bitmap->loadImage(fileName)) {
        delete bitmap;
        return false;
    }
    attachBitmap(bitmap, -1);
    redrawMask();
    return true;
}

// Works like importBitmap, but from bytes in memory and at the caller's position.
bool MaskScene::addBitmapFromData(const QByteArray &bytes, int x, int y)
{
    auto *bitmap = new MaskBitmapItem(panelSize(), mBitmapInvert, mBitmapActive, mBitmapLocked);
    bitmap->init(this, x, y, mBitmapInvert);
    if (!bitmap->loadData(bytes, x, y)) {
        delete bitmap;
        return false;
    }
    attachBitmap(bitmap, -1);
    redrawMask();
    return true;
}

// The index lets the undo of a deletion put the bitmap back at its old place in the stack. A null
// pixmap is turned down before an item is created.
bool MaskScene::addBitmapFromPixmap(const QPixmap &pixmap, int x, int y, int index)
{
    if (pixmap.isNull())
        return false;
    auto *bitmap = new MaskBitmapItem(panelSize(), mBitmapInvert, mBitmapActive, mBitmapLocked);
    bitmap->init(this, x, y, mBitmapInvert);
    bitmap->setPixmap(pixmap, x, y);
    attachBitmap(bitmap, index);
    redrawMask();
    return true;
}

void MaskScene::changePicture(const QString &fileName)
{
    if (!hasSelectedBitmap())
        return;
    // Loaded into a local pixmap first, so a file that cannot be read leaves the current picture
    // alone.
    QPixmap picture;
    if (!picture.load(fileName))
        return;
    MaskBitmapItem *bitmap = mBitmaps[mSelectedBitmap];
    // Read before setPixmap and put back after it, so the new picture fills the old rectangle: a
    // 640x480 picture replacing one of 200x100 at (10, 20) is shown as 200x100 at (10, 20).
    const QRect g = bitmap->geometry();
    bitmap->setPixmap(picture, g.x(), g.y());
    bitmap->setGeometry(g.x(), g.y(), g.width(), g.height());
    bitmap->setSelected(true);
    selectBitmapForFineTune(bitmap);
    redrawMask();
}

// ---- clipboard and removal ----------------------------------------------------------

void MaskScene::copySelectedBitmap()
{
    if (!hasSelectedBitmap())
        return;
    mClipboard = mBitmaps[mSelectedBitmap]->scaledPicture();
    // A copy that yields no picture also invalidates what was copied earlier, so a later paste
    // does nothing.
    mClipboardValid = !mClipboard.isNull();
}

void MaskScene::pasteBitmap(int sceneX, int sceneY, int index)
{
    if (!mClipboardValid)
        return;
    // The caller passes scene coordinates, while bitmap positions are kept in panel coordinates.
    const QPoint p = mSceneToPanel.map(QPoint(sceneX, sceneY));
    const int w = mClipboard.width(), h = mClipboard.height();
    const int W = mPanelRect.width(), H = mPanelRect.height();
    // Kept on the panel on every side.
    const int x = std::max(0, p.x() + w < W ? p.x() : W - w);
    // With H = 1080 and h = 300, a p.y of 900 would end at 1200 and becomes 780, and a p.y of -20
    // becomes 0. A picture taller than the panel starts at 0 and reaches past the bottom. The line
    // for x works the same way.
    const int y = std::max(0, p.y() + h < H ? p.y() : H - h);
    auto *bitmap = new MaskBitmapItem(panelSize(), mBitmapInvert, mBitmapActive, mBitmapLocked);
    bitmap->init(this, 0, 0, mBitmapInvert);
    bitmap->setPixmap(mClipboard, x, y);
    attachBitmap(bitmap, index);
    redrawMask();
}

// Bare removal without snapshot or redraw, shared by deleteSelectedBitmap and the undo of an added
// bitmap. The callers redraw.
void MaskScene::removeSelectedBitmap()
{
    if (!hasSelectedBitmap())
        return;
    MaskBitmapItem *bitmap = mBitmaps.takeAt(mSelectedBitmap);
    delete bitmap;
    mSelectedBitmap = -1;
    restackBitmaps();
    // What showed the bitmap (the panel's fields and tools, the view's
    // bitmap actions) hears that nothing is selected any more.
    const bool fineTuned = mSelectionKind == SelectBitmap;
    // The kind is reset before either signal goes out, so a slot that asks the scene no longer
    // finds a bitmap selected. If the fine-tune selection was something else, it is kept and
    // fineTuneDeSelect is not sent.
    if (fineTuned)
        mSelectionKind = SelectNone;
    emit bitmapDeSelected();
    if (fineTuned)
        emit fineTuneDeSelect();
}

void MaskScene::deleteSelectedBitmap()
{
    if (!hasSelectedBitmap())
        return;
    // Has to come before the removal: a BitmapDeleted snapshot copies position, size and picture
    // from the live item, which removeSelectedBitmap deletes.
    pushSnapshot(MaskMemento::BitmapDeleted);
    removeSelectedBitmap();
    redrawMask();
}

// Neither redraws nor emits the deselect signals, which is left to the caller. The list is cleared
// straight after qDeleteAll because its pointers dangle from then on.
void MaskScene::removeAllBitmaps()
{
    qDeleteAll(mBitmaps);
    mBitmaps.clear();
    mSelectedBitmap = -1;
    restackBitmaps();
}

// ---- stacking ---------------------------------------------------------------------

bool MaskScene::hasSelectedBitmap() const
{
    // Guards the uses of mSelectedBitmap as a list index in these methods; -1 stands for no
    // selection.
    return !mBitmaps.isEmpty() && mSelectedBitmap >= 0 && mSelectedBitmap < mBitmaps.size();
}

// List order is stacking order, with the last entry on top. Of three bitmaps, the one at index 2
// cannot go up and the one at index 0 cannot go down.
bool MaskScene::canBringToTop() const { return mBitmaps.size() > 1 && hasSelectedBitmap() && mSelectedBitmap < mBitmaps.size() - 1; }

bool MaskScene::canBringToBottom() const { return mBitmaps.size() > 1 && hasSelectedBitmap() && mSelectedBitmap > 0; }

// Moves the bitmap up by one place, not to the very top. With B selected in A, B, C, taking it out
// leaves A, C, and inserting at 1 + 1 gives A, C, B.
bool MaskScene::bringToTop()
{
    if (!canBringToTop())
        return false;
    const int from = mSelectedBitmap;
    MaskBitmapItem *bitmap = mBitmaps.takeAt(from);
    // Runs while the bitmap is out of the list, so the bitmap is marked as selected and its index
    // set again afterwards.
    deselectBitmaps();
    mBitmaps.insert(from + 1, bitmap);
    bitmap->setSelected(true);
    mSelectedBitmap = from + 1;
    restackBitmaps();
    selectBitmapForFineTune(bitmap);
    redrawMask();
    return true;
}

bool MaskScene::bringToTopMost()
{
    if (!canBringToTop())
        return false;
    MaskBitmapItem *bitmap = mBitmaps.takeAt(mSelectedBitmap);
    deselectBitmaps();
    mBitmaps.append(bitmap);
    bitmap->setSelected(true);
    // After the append the list has its full length again, so the last index is the moved
    // bitmap's.
    mSelectedBitmap = mBitmaps.size() - 1;
    restackBitmaps();
    selectBitmapForFineTune(bitmap);
    redrawMask();
    return true;
}

// Counterpart of bringToTop, one place down. canBringToBottom has made sure that from is at least
// 1, so from - 1 stays a valid index.
bool MaskScene::bringToBottom()
{
    if (!canBringToBottom())
        return false;
    const int from = mSelectedBitmap;
    MaskBitmapItem *bitmap = mBitmaps.takeAt(from);
    deselectBitmaps();
    mBitmaps.insert(from - 1, bitmap);
    bitmap->setSelected(true);
    mSelectedBitmap = from - 1;
    restackBitmaps();
    selectBitmapForFineTune(bitmap);
    redrawMask();
    return true;
}

bool MaskScene::bringToBottomMost()
{
    if (!canBringToBottom())
        return false;
    MaskBitmapItem *bitmap = mBitmaps.takeAt(mSelectedBitmap);
    deselectBitmaps();
    mBitmaps.prepend(bitmap);
    bitmap->setSelected(true);
    mSelectedBitmap = 0;
    restackBitmaps();
    selectBitmapForFineTune(bitmap);
    redrawMask();
    return true;
}

// ---- geometry of the selected bitmap ----------------------------------------------------

void MaskScene::bitmapFullSize()
{
    if (!hasSelectedBitmap())
        return;
    // Taken before the geometry changes, since the snapshot stores the rectangle that undo puts
    // back.
    pushSnapshot(MaskMemento::BitmapFitted);
    MaskingCommon &s = settings();
    // The settings get the same rectangle as the item, and before updateCommonByView, so that a
    // slot reading them finds the new values.
    s.bitmapX = 0;
    s.bitmapY = 0;
    s.bitmapW = mPanelRect.width();
    s.bitmapH = mPanelRect.height();
    mBitmaps[mSelectedBitmap]->setGeometry(0, 0, s.bitmapW, s.bitmapH);
    emit updateCommonByView();
    redrawMask();
}

void MaskScene::bitmapCenter()
{
    if (!hasSelectedBitmap())
        return;
    pushSnapshot(MaskMemento::BitmapFitted);
    MaskBitmapItem *bitmap = mBitmaps[mSelectedBitmap];
    MaskingCommon &s = settings();
    s.bitmapW = bitmap->width();
    s.bitmapH = bitmap->height();
    // A bitmap 400 wide on a panel 1920 wide gets x = 760. One wider than the panel gets a
    // negative x and overhangs on both sides.
    s.bitmapX = (mPanelRect.width() - s.bitmapW) / 2;
    s.bitmapY = (mPanelRect.height() - s.bitmapH) / 2;
    bitmap->setGeometry(s.bitmapX, s.bitmapY, s.bitmapW, s.bitmapH);
    emit updateCommonByView();
    redrawMask();
}

void MaskScene::setBitmapWidth(int w)
{
    // A selected list entry is not enough: the bitmap must also be the current fine-tune
    // selection, otherwise the value is ignored.
    if (mSelectionKind != SelectBitmap || !hasSelectedBitmap())
        return;
    pushSnapshot(MaskMemento::BitmapResized);
    MaskBitmapItem *bitmap = mBitmaps[mSelectedBitmap];
    // resizeBy takes a difference, not a size: going from 400 to 250 passes -150.
    bitmap->resizeBy(w - bitmap->width(), 0, BitmapGeometry::RightBar);
    redrawMask();
}

void MaskScene::setBitmapHeight(int h)
{
    if (mSelectionKind != SelectBitmap || !hasSelectedBitmap())
        return;
    pushSnapshot(MaskMemento::BitmapResized);
    MaskBitmapItem *bitmap = mBitmaps[mSelectedBitmap];
    bitmap->resizeBy(0, h - bitmap->height(), BitmapGeometry::BottomBar);
    redrawMask();
}

// ---- whole mask ---------------------------------------------------------------------

void MaskScene::turn(int how)
{
    // Selected points are held as edge and index, and the indexes lose their meaning when the
    // control points are rebuilt below.
    clearSelection();
    // The edges are copied into plain values indexed by side, so turnMask works on the copies and
    // just the sides it reports are written back. This needs one edge for each of the four sides,
    // stored in mEdges at the index of its side.
    EdgeContent contents[4];
    bool editable[4];
    for (const MaskEdge *e : qAsConst(mEdges)) {
        EdgeContent &c = contents[e->side()];
        c.start = e->startPoint();
        c.end = e->endPoint();
        c.lineType = e->lineType();
        c.points = e->controlPoints();
        c.tangents = e->tangents();
        editable[e->side()] = e->isEnabled() && !e->isLocked();
    }
    const QList<int> changed = turnMask(contents, editable, panelSize(), static_cast<MaskTurn>(how));
    MaskingCommon &s = settings();
    for (int side : changed) {
        MaskEdge *e = mEdges[side];
        const EdgeContent &c = contents[side];
        e->setStart(c.start.x(), c.start.y());
        e->setEnd(c.end.x(), c.end.y());
        // The order matters: the old points go first, then the new ones are inserted, and the
        // tangents follow because they are set by point index.
        e->clearControlPoints();
        e->setLineType(c.lineType);
        s.edgeLineType[side] = c.lineType;
        for (int i = 0; i < c.points.size(); ++i)
            e->insertControlPoint(c.points[i], i);
        // Bounded by both counts, so a tangent without a matching control point on the edge is
        // skipped.
        for (int i = 0; i < c.tangents.size() && i < e->controlPointCount(); ++i)
            e->setTangent(i, c.tangents[i].x1, c.tangents[i].y1, c.tangents[i].x2, c.tangents[i].y2);
    }
    pruneStaleSelection();
    // Cross points depend on two edges each, so they are updated once all the changed sides are in
    // place.
    updateCrossPoints();
    redrawMask();
    emit updateCommonByView();
}

// These four push no snapshot themselves, which lets restoreFromMemento call them to take a turn
// back. Just the edges are turned; bitmaps stay where they are.
void MaskScene::rotateRight() { turn(int(MaskTurn::RotateRight)); }
void MaskScene::rotateLeft() { turn(int(MaskTurn::RotateLeft)); }
void MaskScene::flipHori() { turn(int(MaskTurn::FlipHori)); }
void MaskScene::flipVert() { turn(int(MaskTurn::FlipVert)); }

void MaskScene::resetLine(Masking::EdgeType side)
{
    if (MaskEdge *e = edge(side))
        e->reset();
    // The reset may have removed points that are still listed as selected.
    pruneStaleSelection();
    redrawMask();
}

void MaskScene::resetMasking()
{
    // Selections are dropped before the edges and bitmaps they refer to are reset or deleted.
    clearSelection();
    deselectCrossPoints();
    deselectEdges();
    for (MaskEdge *e : qAsConst(mEdges))
        e->reset();
    deselectBitmaps();
    removeAllBitmaps();
    clearPointSelection();
    redrawMask();
}
