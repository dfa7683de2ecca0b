#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QVector>
#include <QVector3D>

#include <vector>

#include "warp/mesh/MeshTypes.h"

class MeshGrid;

// A new list of four node indices (a, b, c, d), in that order.
QSharedPointer<QVector<int>> makeIndexQuad(int a, int b, int c, int d);
// The cells of a control grid, cell columns outer and cell rows inner; each
// cell lists its corners top-left, top-right, bottom-right, bottom-left.
QVector<QSharedPointer<QVector<int>>> controlCellQuads(int columns, int rows);

// Turns a MeshGrid into a dense warped surface: for every node of a regular
// lattice (one node every pitch pixels) the panel position where it is shown.
// Between control nodes the surface follows straight lines (flat screen) or
// natural cubic curves (curved screen). The model also keeps the regular
// control-node positions, the row and column curves the mesh editor draws, and
// the inverse warp table computed from the surface.
class MeshModel : public QObject
{
public:
    static constexpr int latticeColumns = 256; // storage of the node planes
    static constexpr int latticeRows = 160;
    static constexpr int tableColumns = 136;   // storage of the warp tables
    static constexpr int tableRows = 80;

    using Curve = QVector<QVector3D>;
    using IndexQuad = QSharedPointer<QVector<int>>;

    MeshModel(ScreenType screenType, int width, int height, MeshGrid *grid);
    ~MeshModel() override;

    void setScreenDimension(int width, int height, int pitch, int dctFlag, int dctType);
    void setScreenType(ScreenType type) { mScreenType = static_cast<int>(type); }
    void setGridSize(int columns, int rows);
    void rebuildSurface();

    // Displayed position of control node k (row-major), correction offsets
    // rounded to whole pixels; z is the homogeneous divisor.
    QVector3D nodePosition(int index) const;
    // The same without rounding.
    QVector3D nodePositionAt(int row, int column) const;
    QVector3D regularNode(int row, int column) const;
    const QVector<QVector3D> &regularNodes() const { return mRegularNodes; }
    const QVector<IndexQuad> &cellQuads() const { return mCellQuads; }

    void fillRegularPlanes();
    // Inverts the surface into the X and Y tables (source position in panel
    // pixels for every pitch-spaced output position).
    void updateWarpTable();

    // Plane 0 regular x, 1 regular y, 2/3/4 surface X/Y/Z, indexed [column][row].
    float plane(int index, int column, int row) const { return mPlanes[index][planeIndex(column, row)]; }
    float tableX(int column, int row) const { return mTableX[column * tableRows + row]; }
    float tableY(int column, int row) const { return mTableY[column * tableRows + row]; }

    int screenWidth() const { return mWidth; }
    int screenHeight() const { return mHeight; }
    int halfWidth() const { return mHalfWidth; }
    int pitch() const { return mPitch; }
    int latticeLastColumn() const { return mNx; }
    int latticeLastRow() const { return mNy; }
    float latticeStepX() const { return mStepX; }
    float latticeStepY() const { return mStepY; }
    int controlColumns() const { return mColumns; }
    int controlRows() const { return mRows; }
    int screenTypeValue() const { return mScreenType; }
    int dctFlag() const { return mDctFlag; }
    int dctType() const { return mDctType; }
    void setDctType(int type) { mDctType = type; }

    const QVector<float> &columnPositions() const { return mColumnPositions; }
    const QVector<float> &rowPositions() const { return mRowPositions; }
    const QVector<float> &columnPositions33() const { return mColumnPositions33; }
    const QVector<float> &rowPositions33() const { return mRowPositions33; }
    const QVector<int> &columnKnots() const { return mColumnKnots; }
    const QVector<int> &rowKnots() const { return mRowKnots; }
    const QList<Curve> &rowCurves() const { return mRowCurves; }
    const QList<Curve> &columnCurves() const { return mColumnCurves; }
    const QList<Curve> &allCurves() const { return mAllCurves; }

private:
    static int planeIndex(int column, int row) { return column * latticeRows + row; }
    float &at(int plane, int column, int row) { return mPlanes[plane][planeIndex(column, row)]; }
    void updatePositions33();
    void computeKnots();
    // One curve through the control nodes of a row (alongRow) or a column.
    Curve buildCurve(int line, bool alongRow) const;
    Curve buildCurvedLine(int line, bool alongRow) const;
    Curve buildFlatLine(int line, bool alongRow) const;
    void fillCell(int cellColumn, int cellRow);

    std::vector<float> mPlanes[5];
    int mLatticeWidth = 0;
    int mLatticeHeight = 0;
    int mNx = 0;
    int mNy = 0;
    std::vector<float> mTableX;
    std::vector<float> mTableY;
    QVector<QVector3D> mRegularNodes;
    MeshGrid *mGrid = nullptr;
    QVector<IndexQuad> mCellQuads;
    int mWidth = 0;
    int mHeight = 0;
    int mHalfWidth = 0;
    int mColumns = 0;
    int mRows = 0;
    int mScreenType = 0;
    QList<Curve> mAllCurves;
    QVector<int> mColumnKnots;
    QVector<int> mRowKnots;
    Curve mTopCurve, mBottomCurve, mLeftCurve, mRightCurve;
    QVector<float> mColumnPositions33;
    QVector<float> mRowPositions33;
    QVector<float> mColumnPositions;
    QVector<float> mRowPositions;
    float mStepX = 0.0f;
    float mStepY = 0.0f;
    QList<Curve> mColumnCurves;
    QList<Curve> mRowCurves;
    int mPitch = 16;
    int mDctFlag = 0;
    int mDctType = 0;
};
