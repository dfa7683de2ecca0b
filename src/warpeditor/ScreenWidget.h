#pragma once

#include <QImage>
#include <QMatrix4x4>
#include <QOpenGLWidget>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QVector>

#include "warp/ScreenView.h"

class MeshGrid;
class QOpenGLFunctions_2_1;
class ScreenSurface;

// 3-D preview of one projector's screen: the ScreenSurface drawn as a
// textured surface by a perspective camera, with the control nodes, the grid
// lines and the control cells drawn over it. Nodes can be picked and dragged
// (the drag is handed to the mesh editor), the view turned and zoomed, the
// picture changed and the depth of selected nodes set.
//
// It draws with fixed-function OpenGL in a compatibility-profile context. All
// GL work happens while the widget paints; slots only mark what must be
// rebuilt, so the widget also works where no GL context can be made.
class ScreenWidget : public QOpenGLWidget
{
    Q_OBJECT
public:
    ScreenWidget(ScreenSurface *surface, MeshGrid *grid, QWidget *parent = nullptr);
    ~ScreenWidget() override;

    // The compatibility-profile format the widget asks for.
    static QSurfaceFormat surfaceFormat();
    // Resource path of picture number imageNo for a viewport of that size;
    // empty for numbers without a built-in picture (0, -1 and unknown).
    static QString texturePath(int imageNo, const QRect &viewport);
    // A picture as the bytes handed to GL: RGBA, 8 bits per channel.
    static QImage textureBytes(const QImage &picture);

    QSize sizeHint() const override { return QSize(800, 600); }
    QSize minimumSizeHint() const override { return QSize(50, 50); }

    void setControlGrid(int rows, int cols);
    void rebuildSurface();
    void updateViewDistance();
    void buildGridLines();
    void changeTextureImage(int imageNo, const QString &path);

    const ScreenView &view() const { return mView; }
    float viewScale() const { return mView.viewScale; }
    const QVector<int> &selectedNodes() const { return mSelectedNodes; }
    const QVector<QPointF> &projectedNodes() const { return mProjectedNodes; }
    const QRect &viewportRect() const { return mViewport; }
    const QImage &textureImage() const { return mTextureImage; }
    const QImage &uploadedTexture() const { return mUploaded; }
    bool drawMaker() const { return mDrawMaker; }
    bool browseScreen() const { return mBrowseScreen; }
    bool lockScreen() const { return mLockScreen; }
    int gridColumns() const { return mCols; }
    int gridRows() const { return mRows; }
    // Whether the last paint drew the surface with GL.
    bool glReady() const { return mGlReady; }
    // Lays out and projects the nodes as a paint would, without GL.
    void updateProjection();

signals:
    void updateScreenDepthValue(int value);
    void resetScreenDepthValue();
    void toggleFullScreen();
    void sigRebuildSpline();
    void sigGridNodeMoved();
    void sigMoveSelectedGridNode(QVector<int> selectedCornersIndex, int dx, int dy);

public slots:
    void setXRotation(int angle);
    void setYRotation(int angle);
    void setZRotation(int angle);
    void setScreenType(int screenType);
    void setScreenImage(int imageNo);
    void setScreenDepth(int depthPercent);
    void resetScreenDepth() { setScreenDepth(0); }
    void handleScreenReset();
    void checkDrawMaker(bool checked);
    void checkLockScreen(bool checked);
    void handleCorrectionChanged(int cols, int rows);
    void syncGridNodeSelected(QVector<int> selectedIndex);
    void syncGridNodeMoved();
    void checkBrowseScreen(bool checked) { mBrowseScreen = checked; }
    void updateVideoTexture(QImage image);

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override { QOpenGLWidget::keyPressEvent(event); }

private:
    void applyCorrection(int cols, int rows);
    void geometryChanged();
    void setTexture(const QImage &picture);
    void buildDisplayList();
    void uploadTexture();
    void renderSurface();
    void projectGridLines();
    void drawOverlay(QPainter &painter);
    int depthValueOf(int index) const;

    QOpenGLFunctions_2_1 *mGl = nullptr;
    unsigned int mDisplayList = 0;
    ScreenView mView;
    QPoint mLastPos;
    QRect mViewport = QRect(QPoint(0, 0), QPoint(-1, -1));
    int mCols = 3;
    int mRows = 3;
    ScreenView::Fit mFit;
    ScreenSurface *mSurface = nullptr;
    unsigned int mTextureId = 0;
    QImage mTextureImage;
    QImage mUploaded;
    QVector<QPointF> mProjectedNodes;
    QVector<int> mSelectedNodes;
    bool mDrawMaker = true;
    bool mBrowseScreen = false;
    bool mLockScreen = false;
    bool mProjectionDirty = false;
    QVector<QVector<QPointF>> mProjectedLines;
    QMatrix4x4 mModelView;
    QMatrix4x4 mProjection;
    MeshGrid *mGrid = nullptr;
    QString mCustomImagePath;
    QVector<QVector<QPointF>> mFlatRows;
    QVector<QVector<QPointF>> mSurfaceRows;
    QVector<QVector<QPointF>> mOffsetRows;
    bool mListDirty = true;
    bool mTextureDirty = true;
    bool mGlReady = false;
};
