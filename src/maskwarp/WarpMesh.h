#pragma once

// The projector's custom warp drawn as a grey grid over a mask editor, and the
// mapping of panel points through that warp. WarpMesh owns the mesh model of
// the warp (pitch 16, one node every 16 panel pixels), keeps the identity and
// warped node positions in fixed node planes, fits the panel into the view and
// draws every 5th node row, every 12th node column and the control-grid
// curves as strokes under a WarpGraphicsItemLayer.
//
// The node counts (width / 16, height / 16) and the identity planes follow
// every panel size change; the planes hold up to 255 x 159 node intervals
// (4080 x 2544 pixels).

#include <QGraphicsItem>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QVector>
#include <QVector4D>

#include <memory>
#include <vector>

#include "common/ProgramDefaults.h"
#include "warp/PanelFit.h"

class MeshGrid;
class MeshModel;
class PathStroke;

// Parent of the overlay's strokes; paints nothing.
class WarpGraphicsItemLayer : public QGraphicsItem
{
public:
    WarpGraphicsItemLayer() = default;
    QRectF boundingRect() const override { return QRectF(0, 0, 0, 0); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};

class WarpMesh
{
public:
    static constexpr int pitch = 16;
    static constexpr int planeColumns = 256;
    static constexpr int planeRows = 160;
    static constexpr int rowStep = 5;
    static constexpr int columnStep = 12;
    static constexpr int marginX = 75;
    static constexpr int marginY = 50;

    // Strokes go under the layer (not owned); the panel starts at the given size.
    explicit WarpMesh(QGraphicsItem *layer, const QSize &panel = Defaults::PanelSize);
    ~WarpMesh();
    WarpMesh(const WarpMesh &) = delete;
    WarpMesh &operator=(const WarpMesh &) = delete;

    // Builds the grid, the model and the strokes for a panel of that size;
    // the warped planes start as the identity.
    void create(int width, int height, int screenType);
    void setFullScreen(bool on);
    void setScreenType(int type);
    // A new panel size: model, node counts, identity planes and strokes follow.
    void setScreenDimension(const QSize &size);
    void setWarpParm(int screenType, int width, int height, int gridColumns, int gridRows,
                     const QList<QVector4D> &corrections);
    // The default warp: no corrections on the current grid and panel.
    void resetWarpParm();
    // Recomputes the warped planes from the model; draws nothing.
    void build();
    // Redraws the strokes from the warped planes and the model's curves.
    void redraw();
    // Fits the panel into the rectangle's size (ignored when too small) and redraws.
    void setViewRect(const QRectF &rect);
    // Warped position of a panel point (bilinear within its node cell; points
    // outside the panel use the nearest border cell).
    QPointF mapPoint(const QPointF &panelPoint) const;

    QSize panelSize() const { return mPanel; }
    int nodeColumns() const { return mNodeColumns; }
    int nodeRows() const { return mNodeRows; }
    int screenType() const { return mScreenType; }
    int gridColumns() const { return mGridColumns; }
    int gridRows() const { return mGridRows; }
    const PanelFit &fit() const { return mFit; }
    QRectF viewRect() const { return mViewRect; }
    QPointF identityNode(int column, int row) const;
    QPointF warpedNode(int column, int row) const;
    const QVector<PathStroke *> &rowStrokes() const { return mRowStrokes; }
    const QVector<PathStroke *> &columnStrokes() const { return mColumnStrokes; }
    const QVector<PathStroke *> &curveStrokes() const { return mCurveStrokes; }
    MeshModel *model() const { return mModel.get(); }

private:
    static int planeIndex(int column, int row) { return column * planeRows + row; }
    void applyPanelSize(int width, int height);
    void fillIdentityPlanes();
    void createStrokes();
    void deleteStrokes(QVector<PathStroke *> &strokes);
    PathStroke *newStroke(bool curve);
    void redrawGrid();
    void redrawCurves();

    QGraphicsItem *mLayer = nullptr;
    QSize mPanel;
    std::unique_ptr<MeshGrid> mGrid;
    std::unique_ptr<MeshModel> mModel;
    PanelFit mFit;
    QTransform mPanelToView;
    int mMarginX = marginX;
    int mMarginY = marginY;
    int mNodeColumns = 0;
    int mNodeRows = 0;
    std::vector<float> mIdentityX;
    std::vector<float> mIdentityY;
    std::vector<float> mWarpedX;
    std::vector<float> mWarpedY;
    QVector<PathStroke *> mRowStrokes;
    QVector<PathStroke *> mColumnStrokes;
    QVector<PathStroke *> mCurveStrokes;
    QRectF mViewRect;
    int mScreenType = 1;
    int mGridColumns = 3;
    int mGridRows = 3;
};
