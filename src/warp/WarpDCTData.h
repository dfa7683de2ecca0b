#pragma once

#include <QPointF>
#include <QVector>

class WarpModel;
class MeshModel;

// The node point table a warp file is written with: 128 columns by 78 rows of
// panel positions, stored row by row, filled from a basic warp model's result
// table, from a mesh model's warp table or as an identity grid. A node the
// fill rule leaves out is (0, 0). Every fill replaces the whole table.
class WarpDCTData
{
public:
    WarpDCTData() = default;

    void makeIdentity16(int width, int height);
    void makeIdentity(int width, int height);
    void makeIdentity_PS24();
    void makeFromWarpModel(const WarpModel *model);
    void makeFromMeshModel(const MeshModel *mesh);
    void makeData_PS32(const WarpModel *model, int width, int height);
    void makeData_PS32(const MeshModel *mesh, int width, int height);
    void makeData_PS24(const MeshModel *mesh);

    int columns() const { return _xpoints; }
    int rows() const { return _ypoints; }
    const QVector<QPointF> &points() const { return _points; }
    // Point at column j, row i.
    QPointF at(int j, int i) const { return _points.at(i * _xpoints + j); }

private:
    void fillIdentity(int rx, int ry, int pitch);
    template <typename Read>
    void fillFrom(int lastColumn, int lastRow, Read read);

    int _xpoints = 128;
    int _ypoints = 78;
    QVector<QPointF> _points;
};
