#pragma once

#include <QVector>

#include "common/ProgramDefaults.h"
#include "warp/mesh/MeshTypes.h"

// Places an n x n control grid (n = 2, 3, 5, 7, 9, 17 or 33) into the fixed
// 33 x 33 node table of the projector's warp file and fills every other node:
// a projective guess from the four corners, natural cubic splines along the
// control rows and columns, and a blend of the edge displacements inside each
// cell.
class WarpTableBuilder
{
public:
    static constexpr int tableSize = 33;

    WarpTableBuilder();

    // Points: n * n, row by row (point r * n + c is control row r, column c).
    // Returns 1 when the grid was taken, 0 when it was refused (type that does
    // not fit the panel, a size that is not one of the seven, or a point count
    // other than n * n); a refused grid leaves the even grid in the table.
    int buildFromGrid(float width, float height, const QVector<MeshPointF> &points, int n, int pitch, int type);

    // Node (column, row) of the table, panel pixels.
    MeshPointF node(int column, int row) const { return _nodes[column][row]; }
    // False when the last accepted grid stopped part-way (a spline or cell
    // that could not be built); the table then holds what was reached.
    bool lastBuildComplete() const { return _complete; }

    static const unsigned char _ctrlMask[7][33];

    int _pitch = 16;
    int _type = 4;
    int _width = Defaults::PanelWidth;
    int _height = Defaults::PanelHeight;
    int _gridCols = tableSize;
    int _gridRows = tableSize;
    int _ctrlCols = 0;
    int _ctrlRows = 0;
    MeshPointF _nodes[tableSize][tableSize]; // [column][row]
    int _gridCode = 0;
    float _colPos[tableSize] = {};
    float _rowPos[tableSize] = {};
    QVector<float> _sevenPos;

private:
    bool generate(int n);
    bool _complete = true;
};

// A 16-bit warp-table value in eighths of a pixel: 0 ... 0xBFFF are 0 ... 6143.875,
// 0xC000 ... 0xFFFF are -2048 ... -0.125.
float fixedToFloat8(unsigned short v);
