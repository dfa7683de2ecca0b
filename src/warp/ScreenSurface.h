#pragma once

#include <QVector>
#include <QVector3D>

#include <array>
#include <vector>

#include "warp/mesh/MeshModel.h"
#include "warp/mesh/MeshTypes.h"

class MeshGrid;

// One vertex of the preview surface: position in view coordinates (x right,
// y up, z towards the viewer) and texture coordinates (u from the left panel
// edge, v from the top edge, both 0 ... 1).
struct SurfaceVertex
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
};

// Geometric model of one projection screen behind the 3-D preview.
//
// The panel (W x H pixels) spans x -1 ... 1 and y -1/a ... 1/a (a = W / H);
// the flat screen lies in the plane z = 1. A node grid of one node per pitch
// pixels covers it. The control grid of the MeshGrid (2 ... 33 rows and
// columns) sits on some of those nodes; its vertices are moved by the grid's
// offsets, a curve (polyline when flat, natural cubic spline when curved) runs
// through every control row and column, and every node of the surface is then
// placed from those curves. The surface reads the MeshGrid and never writes it.
//
// Node counts belong to each surface, so editors of different panels never see
// each other's counts.
class ScreenSurface
{
public:
    using Line = QVector<QVector3D>;
    using CellQuad = MeshModel::IndexQuad;
    using NodeQuad = std::array<SurfaceVertex, 4>;

    static constexpr int planeColumns = 256;
    static constexpr int planeRows = 160;
    static constexpr int maxNodeCols = planeColumns - 1;
    static constexpr int maxNodeRows = planeRows - 1;
    static constexpr int minGrid = 2;
    static constexpr int maxGrid = 33;

    ScreenSurface(int screenType, int width, int height, MeshGrid *grid);

    void setScreenType(int screenType) { mScreenType = screenType; }
    void setScreenDimension(int width, int height, int pitch);

    void rebuild(int cols, int rows);
    void updateControlGrid(int cols, int rows);
    void buildFlatLines();
    void buildCurveLines();
    // The line builder of the current type.
    void buildLines();
    void rebuildNodes();
    void buildCellQuads();

    SurfaceVertex &controlVertex(int index) { return mControlVertices[index]; }
    void setControlVertex(int index, const SurfaceVertex &vertex) { mControlVertices[index] = vertex; }

    int screenType() const { return mScreenType; }
    bool isCurved() const { return mScreenType == int(ScreenType::Curved); }
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    float aspect() const { return mAspect; }
    int nodeCols() const { return mNodeCols; }
    int nodeRows() const { return mNodeRows; }
    int gridCols() const { return mGridCols; }
    int gridRows() const { return mGridRows; }
    bool locked() const { return mLocked; }
    void setLocked(bool locked) { mLocked = locked; }

    double viewLeft() const { return mViewLeft; }
    double viewBottom() const { return mViewBottom; }
    double viewWidth() const { return mViewWidth; }
    double viewHeight() const { return mViewHeight; }

    const QVector<SurfaceVertex> &flatVertices() const { return mFlatVertices; }
    const QVector<SurfaceVertex> &controlVertices() const { return mControlVertices; }
    const QVector<SurfaceVertex> &drawVertices() const { return mDrawVertices; }
    const QVector<CellQuad> &cellQuads() const { return mCellQuads; }
    const QVector<NodeQuad> &nodeQuads() const { return mNodeQuads; }
    const QVector<Line> &allLines() const { return mAllLines; }
    const QVector<Line> &rowLines() const { return mRowLines; }
    const QVector<Line> &columnLines() const { return mColumnLines; }
    const QVector<int> &gridRowNodes() const { return mGridRowNodes; }
    const QVector<int> &gridColNodes() const { return mGridColNodes; }

    // Node (column j, row i) of the flat reference and of the shaped surface.
    QVector3D flatNode(int j, int i) const;
    QVector3D surfaceNode(int j, int i) const;

private:
    static int planeIndex(int j, int i) { return j * planeRows + i; }
    void updateViewBounds();
    void setNodeCounts(int cols, int rows);
    void resetFlatNodes();
    void mapGridRows();
    void mapGridColumns();
    void updateKnots();
    void buildLines(bool curved);
    Line sampleRow(int r, bool curved) const;
    Line sampleColumn(int c, bool curved) const;
    void fillCell(int c, int r);
    void buildNodeQuads();

    float &sx(int j, int i) { return mSurfaceX[size_t(planeIndex(j, i))]; }
    float &sy(int j, int i) { return mSurfaceY[size_t(planeIndex(j, i))]; }
    float &sz(int j, int i) { return mSurfaceZ[size_t(planeIndex(j, i))]; }

    std::vector<float> mFlatX, mFlatY, mFlatZ;
    std::vector<float> mSurfaceX, mSurfaceY, mSurfaceZ;
    int mScreenType = int(ScreenType::Flat);
    int mWidth = 0;
    int mHeight = 0;
    int mNodeCols = 1;
    int mNodeRows = 1;
    QVector<SurfaceVertex> mFlatVertices;
    QVector<SurfaceVertex> mControlVertices;
    QVector<SurfaceVertex> mDrawVertices;
    int mGridCols = 0;
    int mGridRows = 0;
    float mAspect = 1.0f;
    QVector<CellQuad> mCellQuads;
    double mViewLeft = -1.0;
    double mViewBottom = -1.0;
    double mViewWidth = 2.0;
    double mViewHeight = 2.0;
    QVector<NodeQuad> mNodeQuads;
    QVector<Line> mAllLines;
    bool mLocked = false;
    QVector<Line> mColumnLines;
    QVector<Line> mRowLines;
    QVector<float> mColumnKnots;
    QVector<float> mRowKnots;
    MeshGrid *mMeshGrid = nullptr;
    QVector<int> mGridRowNodes;
    QVector<int> mGridColNodes;
};
