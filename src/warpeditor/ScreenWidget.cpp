/*
 * Draws a textured screen surface in a QOpenGLWidget and lays control nodes and grid lines over it
 * with QPainter. Geometry comes from the ScreenSurface, corrections from the MeshGrid; slots
 * change these or the view and mark what is stale, and the next paint rebuilds it. Each paint
 * computes viewport, matrices and node positions first, since the GL drawing, the overlay and the
 * mouse picking read them. Pictures are held as QImage until a paint uploads them, so they can be
 * set without a current GL context. If no OpenGL 2.1 functions are available, the overlay is still
 * drawn, on black.
 */
#include "warpeditor/ScreenWidget.h"

#include <QDebug>
#include <QImageReader>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions_2_1>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

#include "warp/ScreenSurface.h"
#include "warp/mesh/MeshGrid.h"
#include "warpeditor/EditorInput.h"

namespace {
// Gives a null image when the file can't be read or decoded; setTexture() accepts that.
QImage loadPicture(const QString &path)
{
    // Built-in pictures keep their historic suffix; the content decides.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// Rounds halves upwards on both sides of zero: 2.5 gives 3 and -2.5 gives -2, so the step between
// pixels stays even for positions left of or above the widget, which a drag can reach.
QPoint roundedPoint(const QPointF &p) { return QPoint(int(std::floor(p.x() + 0.5)), int(std::floor(p.y() + 0.5))); }
} // namespace

// The compatibility profile is required: the drawing below uses display lists, glBegin and the
// matrix stacks, which a core profile lacks. The depth buffer serves GL_DEPTH_TEST.
QSurfaceFormat ScreenWidget::surfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    return format;
}

ScreenWidget::ScreenWidget(ScreenSurface *surface, MeshGrid *grid, QWidget *parent)
    : QOpenGLWidget(parent), mSurface(surface), mGrid(grid)
{
    // Must be set before the widget creates its context, which happens when it is first shown.
    setFormat(surfaceFormat());
    mView.viewScale = ScreenView::defaultViewScale(mSurface->width(), mSurface->height());
    mSurface->rebuild(3, 3);
    setAutoFillBackground(false);
    // Stores the picture in memory only; there is no GL context yet, so the upload waits for the
    // first paint.
    setTexture(loadPicture(QStringLiteral(":Images/zurich.jpg")));
    connect(this, &ScreenWidget::sigGridNodeMoved, this, &ScreenWidget::syncGridNodeMoved);
}

ScreenWidget::~ScreenWidget()
{
    // GL names can be deleted only while their context is current. mGl is null if initializeGL()
    // failed, and then there is nothing to delete.
    if (mGl && context()) {
        makeCurrent();
        if (mDisplayList)
            mGl->glDeleteLists(mDisplayList, 1);
        if (mTextureId)
            mGl->glDeleteTextures(1, &mTextureId);
        doneCurrent();
    }
}

// ---- Pictures -------------------------------------------------------------------------

QString ScreenWidget::texturePath(int imageNo, const QRect &viewport)
{
    switch (imageNo) {
    case 1: return QStringLiteral(":Images/zurich.jpg");
    case 2: return QStringLiteral(":Images/Texture1.jpg");
    case 3: return QStringLiteral(":Images/Texture2.png");
    case 4:
        // Either side being too small selects the small picture: 1024 x 599 takes it, 800 x 600
        // takes the large one.
        return (viewport.width() < 800 || viewport.height() < 600) ? QStringLiteral(":Images/Texture3_m2.png")
                                                                   : QStringLiteral(":Images/CrossHatch_1920x1200x1.png");
    case 5: return QStringLiteral(":Images/BlackTexture.png");
    case 6: return QStringLiteral(":Images/Texture4.jpg");
    case 7: return QStringLiteral(":Images/Texture5.png");
    case 8: return QStringLiteral(":Images/Texture-circle.png");
    case 9: return QStringLiteral(":Images/Texture-circleline.png");
    // An empty path tells changeTextureImage() to keep the current picture.
    default: return QString();
    }
}

QImage ScreenWidget::textureBytes(const QImage &picture)
{
    // GL reads width x height x 4 bytes: every depth (1, 8, 16, 24 bits, a
    // user's file too) is converted first, so it never reads past the picture.
    if (picture.isNull())
        return QImage();
    // RGBA8888 fixes the byte order as R, G, B, A on every platform, which is what GL_RGBA with
    // GL_UNSIGNED_BYTE reads in uploadTexture().
    return picture.convertToFormat(QImage::Format_RGBA8888);
}

// Makes no GL call and requests no repaint: it converts the picture and sets the flag that
// paintGL() turns into an upload. Callers that want the picture shown at once call update()
// themselves.
void ScreenWidget::setTexture(const QImage &picture)
{
    mTextureImage = picture;
    if (!picture.isNull())
        qDebug().noquote() << "Img Dim = " << picture.width() << " x " << picture.height()
                           << ", bit planes = " << picture.depth();
    mUploaded = textureBytes(picture);
    mTextureDirty = true;
}

void ScreenWidget::changeTextureImage(int imageNo, const QString &path)
{
    qDebug().noquote() << "[ScreenWidget] changeTextureImage = " << path << ", imageNo = " << imageNo;
    // Number 0 goes back to the last user picture, -1 remembers a new path and loads it, and other
    // numbers name built-in pictures. With no user picture remembered, 0 changes nothing.
    if (imageNo == 0) {
        if (!mCustomImagePath.isEmpty())
            setTexture(loadPicture(mCustomImagePath));
        return;
    }
    if (imageNo == -1) {
        mCustomImagePath = path;
        setTexture(loadPicture(path));
        return;
    }
    // Number 4 depends on the viewport size, which is the one from the last paint; a later resize
    // does not choose again.
    const QString builtIn = texturePath(imageNo, mViewport);
    if (!builtIn.isEmpty())
        setTexture(loadPicture(builtIn));
}

void ScreenWidget::setScreenImage(int imageNo)
{
    qDebug().noquote() << "setScreenImage = " << imageNo;
    changeTextureImage(imageNo, QString());
    update();
}

void ScreenWidget::updateVideoTexture(QImage image)
{
    setTexture(image);
    update();
}

// ---- Geometry ---------------------------------------------------------------------------

void ScreenWidget::geometryChanged()
{
    // Two caches depend on the geometry: the projected grid lines, redone by drawOverlay(), and
    // the display list, redone by paintGL(). Node positions need no flag because each paint
    // projects them again.
    mProjectionDirty = true;
    mListDirty = true;
    update();
}

void ScreenWidget::setControlGrid(int rows, int cols)
{
    mRows = rows;
    mCols = cols;
    // The surface takes columns first, while this method takes rows first; keep the swap.
    mSurface->rebuild(cols, rows);
    geometryChanged();
}

void ScreenWidget::rebuildSurface()
{
    mSurface->rebuild(mCols, mRows);
    geometryChanged();
}

void ScreenWidget::updateViewDistance()
{
    mView.viewScale = ScreenView::defaultViewScale(mSurface->width(), mSurface->height());
}

void ScreenWidget::setScreenType(int screenType)
{
    mSurface->setScreenType(screenType);
    mSurface->buildLines();
    mSurface->rebuildNodes();
    geometryChanged();
}

void ScreenWidget::applyCorrection(int cols, int rows)
{
    // Brings the control grid up to date before the lines and nodes are rebuilt;
    // syncGridNodeMoved() keeps the same order.
    mSurface->updateControlGrid(cols, rows);
    mSurface->buildLines();
    mSurface->rebuildNodes();
    geometryChanged();
}

void ScreenWidget::handleCorrectionChanged(int cols, int rows)
{
    // A change that arrives while locked is dropped, not queued; checkLockScreen() catches up on
    // unlocking.
    if (!mLockScreen)
        applyCorrection(cols, rows);
}

void ScreenWidget::syncGridNodeMoved()
{
    if (mLockScreen)
        return;
    bool moved = false;
    // One non-zero component is enough, so the search stops at the first.
    for (const QVector2D &c : mGrid->corrections())
        if (c.x() != 0.0f || c.y() != 0.0f) {
            moved = true;
            break;
        }
    if (moved)
        mSurface->updateControlGrid(mCols, mRows);
    mSurface->buildLines();
    mSurface->rebuildNodes();
    geometryChanged();
}

void ScreenWidget::checkLockScreen(bool checked)
{
    mLockScreen = checked;
    mSurface->setLocked(checked);
    // Applies the corrections made while the screen was locked, using the stored grid size.
    if (!checked)
        applyCorrection(mCols, mRows);
}

void ScreenWidget::setScreenDepth(int depthPercent)
{
    // The selection can come from outside through syncGridNodeSelected(), so indexes that don't
    // fit the current control grid are skipped.
    for (int index : qAsConst(mSelectedNodes)) {
        if (index < 0 || index >= mSurface->controlVertices().size())
            continue;
        // Reads the whole vertex, changes z and writes it back, so position in the plane and
        // texture coordinates survive.
        SurfaceVertex v = mSurface->controlVertex(index);
        v.z = ScreenView::depthFromPercent(depthPercent);
        mSurface->setControlVertex(index, v);
    }
    mSurface->buildLines();
    mSurface->rebuildNodes();
    geometryChanged();
}

// ---- View ---------------------------------------------------------------------------------

void ScreenWidget::setXRotation(int angle)
{
    mView.xRot = ScreenView::angleFromSixteenths(angle);
    update();
}

void ScreenWidget::setYRotation(int angle)
{
    mView.yRot = ScreenView::angleFromSixteenths(angle);
    update();
}

void ScreenWidget::setZRotation(int angle)
{
    mView.zRot = ScreenView::angleFromSixteenths(angle);
    update();
}

void ScreenWidget::handleScreenReset()
{
    mView.reset();
    mSelectedNodes.clear();
    mProjectionDirty = true;
    update();
}

void ScreenWidget::checkDrawMaker(bool checked)
{
    mDrawMaker = checked;
    update();
}

int ScreenWidget::depthValueOf(int index) const
{
    const auto &vertices = mSurface->controlVertices();
    // An index outside the grid reports 0 instead of reading past the vertices.
    return (index >= 0 && index < vertices.size()) ? ScreenView::depthPercent(vertices[index].z) : 0;
}

void ScreenWidget::syncGridNodeSelected(QVector<int> selectedIndex)
{
    mSelectedNodes = selectedIndex;
    // Emits once per node, so a receiver showing a single value ends up with that of the last
    // node. An empty selection emits nothing.
    for (int index : qAsConst(mSelectedNodes))
        emit updateScreenDepthValue(depthValueOf(index));
    update();
}

void ScreenWidget::updateProjection()
{
    // Each step uses the one before: the fit gives the viewport, the viewport the projection, and
    // both matrices the node positions. The results stay in members for picking, buildGridLines()
    // and the overlay.
    mFit = ScreenView::fitViewport(width(), height(), mSurface->width(), mSurface->height());
    mViewport = mFit.viewport;
    mProjection = ScreenView::projectionMatrix(mViewport);
    mModelView = ScreenView::modelViewMatrix(mView.viewScale, mView.xRot, mView.yRot, mView.zRot);
    const auto &vertices = mSurface->controlVertices();
    mProjectedNodes.resize(vertices.size());
    for (int i = 0; i < vertices.size(); ++i)
        mProjectedNodes[i] = ScreenView::projectPoint(QVector3D(vertices[i].x, vertices[i].y, vertices[i].z),
                                                      mProjection, mModelView, mViewport, height());
}

void ScreenWidget::projectGridLines()
{
    // Costly enough to cache: drawOverlay() calls it only when mProjectionDirty is set, after the
    // matrices of that paint are ready.
    mProjectedLines.clear();
    for (const ScreenSurface::Line &line : mSurface->allLines()) {
        QVector<QPointF> points;
        points.reserve(line.size());
        for (const QVector3D &p : line)
            points.append(ScreenView::projectPoint(p, mProjection, mModelView, mViewport, height()));
        mProjectedLines.append(points);
    }
}

void ScreenWidget::buildGridLines()
{
    // Projects each node twice with the same matrices, once flat and once on the shaped surface,
    // so the two positions differ only by the shape. It uses the matrices of the last
    // updateProjection(), which must therefore have run.
    mFlatRows.clear();
    mSurfaceRows.clear();
    // Both bounds are inclusive: nodeRows() of 4 gives 5 rows of points.
    for (int k = 0; k <= mSurface->nodeRows(); ++k) {
        QVector<QPointF> flat, shaped;
        for (int j = 0; j <= mSurface->nodeCols(); ++j) {
            flat.append(ScreenView::projectPoint(mSurface->flatNode(j, k), mProjection, mModelView, mViewport, height()));
            shaped.append(
                ScreenView::projectPoint(mSurface->surfaceNode(j, k), mProjection, mModelView, mViewport, height()));
        }
        mFlatRows.append(flat);
        mSurfaceRows.append(shaped);
    }
    mOffsetRows = ScreenView::meshOffsets(mFlatRows, mSurfaceRows, mViewport);
    QVector<MeshGrid::Polyline> lines;
    lines.reserve(mOffsetRows.size());
    for (const auto &row : qAsConst(mOffsetRows)) {
        MeshGrid::Polyline line;
        line.reserve(row.size());
        for (const QPointF &p : row)
            line.append(QVector4D(float(p.x()), float(p.y()), 0.0f, 0.0f));
        lines.append(line);
    }
    // Hands the offsets, not the positions, to the grid: x and y carry the offset, z and w stay 0.
    mGrid->setLineVertices(lines);
}

// ---- Mouse -----------------------------------------------------------------------------------

void ScreenWidget::mousePressEvent(QMouseEvent *event)
{
    // Also the starting point for the first step of a drag, so it is set whether or not a node is
    // hit.
    mLastPos = roundedPoint(event->localPos());
    qDebug().noquote() << "Mouse Pressed: " << mLastPos;
    // Tests against the positions of the last paint, that is, the nodes the user sees. A negative
    // result means no node was hit.
    const int hit = ScreenView::pickNode(mProjectedNodes, mLastPos);
    if (hit >= 0) {
        qDebug().noquote() << "Selected: " << hit;
        const bool ctrl = EditorInput::liveModifiers() & Qt::ControlModifier;
        mSelectedNodes = ScreenView::selectAfterClick(mSelectedNodes, hit, ctrl);
        update();
        emit updateScreenDepthValue(depthValueOf(hit));
        return;
    }
    // A click beside the nodes clears the selection; the reset signal is sent only if there was
    // one to clear.
    if (!mSelectedNodes.isEmpty()) {
        mSelectedNodes.clear();
        update();
        emit resetScreenDepthValue();
    }
}

void ScreenWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = roundedPoint(event->localPos());
    const int dx = p.x() - mLastPos.x();
    const int dy = p.y() - mLastPos.y();
    if (mBrowseScreen) {
        int buttons = ScreenView::NoButton;
        if (event->buttons() & Qt::LeftButton)
            buttons |= ScreenView::LeftButton;
        if (event->buttons() & Qt::RightButton)
            buttons |= ScreenView::RightButton;
        if (mView.turn(dx, dy, width(), height(), buttons)) {
            mProjectionDirty = true;
            update();
        }
    } else if ((dx != 0 || dy != 0) && (event->buttons() & Qt::LeftButton)) {
        // Moves no node here: the selection and the pixel step go out as a signal, with arguments
        // that fit MeshWidget::slotMoveSelectedGridNode().
        emit sigMoveSelectedGridNode(mSelectedNodes, dx, dy);
    }
    // Updated on each move, so dx and dy are steps, not the distance from the press: from 100 to
    // 103 to 107 gives 3, then 4.
    mLastPos = p;
}

void ScreenWidget::wheelEvent(QWheelEvent *event)
{
    mView.viewScale = ScreenView::zoomed(mView.viewScale, event->angleDelta().y());
    // The model-view matrix contains the scale, so the cached overlay lines must be projected
    // again.
    mProjectionDirty = true;
    update();
}

// ---- GL -----------------------------------------------------------------------------------------

void ScreenWidget::initializeGL()
{
    // Qt calls this again if the widget gets a new context, so nothing from an earlier one may be
    // kept.
    mGl = nullptr;
    mGlReady = false;
    QOpenGLContext *ctx = context();
    if (!ctx)
        return;
    mGl = ctx->versionFunctions<QOpenGLFunctions_2_1>();
    if (!mGl || !mGl->initializeOpenGLFunctions()) {
        qWarning().noquote() << "[ScreenWidget] no compatibility-profile OpenGL; the preview shows the overlay only";
        mGl = nullptr;
        // A null mGl is the mark paintGL() and the destructor test to skip GL work.
        return;
    }
    mGl->glGenTextures(1, &mTextureId);
    mGl->glBindTexture(GL_TEXTURE_2D, mTextureId);
    mGl->glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    mGl->glShadeModel(GL_SMOOTH);
    mGl->glEnable(GL_DEPTH_TEST);
    mGl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    mGl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Needed for more than looks: the default minifying filter expects mipmaps, and with only
    // level 0 uploaded the texture would be incomplete and not be applied.
    mGl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    mGl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    mGl->glBindTexture(GL_TEXTURE_2D, 0);
    // Zero makes buildDisplayList() ask for a new list name, and the two flags refill texture and
    // list at the next paint.
    mDisplayList = 0;
    mTextureDirty = true;
    mListDirty = true;
}

void ScreenWidget::uploadTexture()
{
    mGl->glBindTexture(GL_TEXTURE_2D, mTextureId);
    // Rows of 4-byte pixels are multiples of 4 bytes long, so this alignment adds no padding. A
    // null picture uploads as 0 x 0 with no data.
    mGl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    mGl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, mUploaded.width(), mUploaded.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                      mUploaded.isNull() ? nullptr : mUploaded.constBits());
    mGl->glBindTexture(GL_TEXTURE_2D, 0);
    mTextureDirty = false;
}

void ScreenWidget::buildDisplayList()
{
    mGl->glShadeModel(GL_FLAT);
    // The name is created once; compiling into it again replaces the old contents.
    if (!mDisplayList)
        mDisplayList = mGl->glGenLists(1);
    mGl->glNewList(mDisplayList, GL_COMPILE);
    // White under GL_MODULATE leaves the picture's colours unchanged.
    mGl->glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    mGl->glLineWidth(1.0f);
    mGl->glEnable(GL_TEXTURE_2D);
    mGl->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // The list records the texture name, not its pixels, so a new picture uploaded under the same
    // name needs no new list.
    mGl->glBindTexture(GL_TEXTURE_2D, mTextureId);
    // Each run of four vertices forms one quad, so the order of drawVertices() matters.
    mGl->glBegin(GL_QUADS);
    for (const SurfaceVertex &v : mSurface->drawVertices()) {
        mGl->glTexCoord2f(v.u, v.v);
        mGl->glVertex3f(v.x, v.y, v.z);
    }
    mGl->glEnd();
    mGl->glDisable(GL_TEXTURE_2D);
    mGl->glEndList();
    mListDirty = false;
}

void ScreenWidget::renderSurface()
{
    const qreal dpr = devicePixelRatioF();
    const int vw = mViewport.width();
    const int vh = mViewport.height();
    if (vw <= 0 || vh <= 0)
        return;
    // GL counts rows from the bottom of the widget.
    const int bottom = height() - 1 - mViewport.bottom();
    // QRect::bottom() is top + height - 1: in a widget 600 high, a viewport at top 20 with height
    // 500 has bottom 519, so GL starts at row 600 - 1 - 519 = 80. The factor dpr turns widget
    // units into framebuffer pixels.
    mGl->glViewport(int(mViewport.left() * dpr), int(bottom * dpr), int(vw * dpr), int(vh * dpr));
    // QPainter draws in the same context afterwards, so state is saved here. Matrices are not part
    // of the attributes and need their own push and pop.
    mGl->glPushAttrib(GL_ALL_ATTRIB_BITS);
    mGl->glMatrixMode(GL_PROJECTION);
    mGl->glPushMatrix();
    mGl->glLoadMatrixf(mProjection.constData());
    mGl->glMatrixMode(GL_MODELVIEW);
    mGl->glPushMatrix();
    mGl->glLoadMatrixf(mModelView.constData());
    mGl->glEnable(GL_DEPTH_TEST);
    mGl->glEnable(GL_MULTISAMPLE);
    mGl->glEnable(GL_CULL_FACE);
    mGl->glCallList(mDisplayList);
    mGl->glMatrixMode(GL_PROJECTION);
    mGl->glPopMatrix();
    mGl->glMatrixMode(GL_MODELVIEW);
    mGl->glPopMatrix();
    mGl->glPopAttrib();
    mGl->glBindTexture(GL_TEXTURE_2D, 0);
    // The viewport was set before the attributes were pushed, so the pop does not restore it; the
    // full widget is set again by hand.
    mGl->glViewport(0, 0, int(width() * dpr), int(height() * dpr));
}

void ScreenWidget::paintGL()
{
    // Must come first: the surface, the overlay and later clicks use its results.
    updateProjection();
    mGlReady = false;
    if (mGl) {
        mGl->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        mGl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (mTextureDirty)
            uploadTexture();
        if (mListDirty)
            buildDisplayList();
        renderSurface();
        mGlReady = true;
    }
    // Opened after the GL drawing, so the overlay lies on top of the surface.
    QPainter painter(this);
    if (!mGl)
        painter.fillRect(rect(), Qt::black);
    drawOverlay(painter);
}

void ScreenWidget::drawOverlay(QPainter &painter)
{
    // Leaves mProjectionDirty set while the overlay is off, so the lines are projected afresh once
    // it is switched on.
    if (!mDrawMaker)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const auto &vertices = mSurface->controlVertices();
    for (int i = 0; i < mProjectedNodes.size(); ++i) {
        const bool selected = mSelectedNodes.contains(i);
        const double r = selected ? 15.0 : 10.0;
        // The radius divided by the square root of 2, for example 15 / 1.414214 = 10.606602, which
        // puts the ends of the cross on the circle.
        const double f = selected ? 10.606602 : 7.071068;
        // Nodes with a z of exactly 1 get the light pen; a node at any other depth is drawn red.
        const bool flat = i < vertices.size() && vertices[i].z == 1.0f;
        painter.setPen(QColor(flat ? QStringLiteral("#f6f5f5") : QStringLiteral("#F9020B")));
        painter.setBrush(selected ? QColor(234, 0, 63, 128) : QColor(0, 0, 0, 13));
        const QPointF c = mProjectedNodes[i];
        painter.drawEllipse(c, r, r);
        painter.drawLine(QPointF(c.x() + f, c.y() + f), QPointF(c.x() - f, c.y() - f));
        painter.drawLine(QPointF(c.x() + f, c.y() - f), QPointF(c.x() - f, c.y() + f));
    }
    if (mProjectionDirty) {
        mProjectionDirty = false;
        projectGridLines();
    }
    painter.setBrush(Qt::NoBrush);
    // Without surface lines the cell outlines are drawn from the control nodes instead. value()
    // gives (0, 0) for an index outside the list instead of reading past it.
    if (mProjectedLines.isEmpty()) {
        painter.setPen(QColor(QStringLiteral("#f6f5f5")));
        for (const auto &quad : mSurface->cellQuads()) {
            QPolygonF polygon;
            for (int index : *quad)
                polygon << mProjectedNodes.value(index);
            painter.drawPolygon(polygon, Qt::OddEvenFill);
        }
    } else {
        painter.setPen(QColor(QStringLiteral("#fe3eff")));
        for (const auto &line : qAsConst(mProjectedLines))
            painter.drawPolyline(line.constData(), line.size());
    }
}
