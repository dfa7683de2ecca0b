/*
 * Fills the flat node point list from a WarpModel, a MeshModel or an even grid. The model-based
 * fills work out the last covered column and row for a cell size of 16, 24 or 32 pixels, then give
 * fillFrom a small reader for the source table. A null source leads to an identity grid instead,
 * so the list gets its full size either way. No state passes from one fill to the next.
 */
#include "warp/WarpDCTData.h"

#include "common/ProgramDefaults.h"
#include "warp/WarpModel.h"
#include "warp/mesh/MeshModel.h"

#include <QDebug>

#include <cmath>

namespace {

// a / b rounded up, for a >= 0.
int ceilDiv(int a, int b)
{
    return a / b + (a % b != 0 ? 1 : 0);
}

// Rounds to the nearest multiple of 32, halves upward: 2160 / 32 + 0.5 is 68, giving 2176, while
// 1080 gives 34.25, cut to 34 and so 1088.
int roundTo32(int v)
{
    return int(std::trunc(v / 32.0 + 0.5)) * 32;
}

} // namespace

template <typename Read>
void WarpDCTData::fillFrom(int lastColumn, int lastRow, Read read)
{
    _points.clear();
    _points.reserve(_xpoints * _ypoints);
    for (int i = 0; i < _ypoints; ++i) {
        for (int j = 0; j < _xpoints; ++j) {
            // Both limits are inclusive, since n cells have n + 1 nodes. Testing first keeps read
            // away from nodes outside them.
            if (j > lastColumn || i > lastRow)
                _points.append(QPointF(0.0, 0.0));
            else
                _points.append(read(j, i));
        }
    }
}

void WarpDCTData::makeIdentity16(int width, int height)
{
    _points.clear();
    _points.reserve(_xpoints * _ypoints);
    for (int i = 0; i < _ypoints; ++i) {
        for (int j = 0; j < _xpoints; ++j) {
            // Each coordinate is cut on its own: at 1920 x 1080 node (121, 10) becomes (0, 160),
            // whereas fillFrom and fillIdentity zero the whole point.
            const double x = 16 * j <= width ? 16.0 * j : 0.0;
            const double y = 16 * i <= height ? 16.0 * i : 0.0;
            _points.append(QPointF(x, y));
        }
    }
}

void WarpDCTData::makeIdentity(int width, int height)
{
    // Rounding turns 3840 x 2160 into 3840 x 2176, exactly 120 by 68 cells of 32, so the points
    // fall on multiples of 32.
    const int rx = roundTo32(width);
    const int ry = roundTo32(height);
    qDebug().nospace() << "makeIdentity: RESOLUTION_X = " << rx << ", RESOLUTION_Y = " << ry;
    fillIdentity(rx, ry, 32);
}

void WarpDCTData::makeIdentity_PS24()
{
    qDebug().nospace() << "makeIdentity_PS24: RESOLUTION_X = " << 2712 << ", RESOLUTION_Y = " << 1536;
    fillIdentity(2712, 1536, 24);
}

// An even grid over rx x ry: 120 steps across, 68 down; nodes beyond the
// resolution at the given pitch are (0, 0).
void WarpDCTData::fillIdentity(int rx, int ry, int pitch)
{
    _points.clear();
    _points.reserve(_xpoints * _ypoints);
    for (int i = 0; i < _ypoints; ++i) {
        for (int j = 0; j < _xpoints; ++j) {
            // The pitch only decides which nodes are kept: for 2712 x 1536 at pitch 24 the last
            // ones are column 113 and row 64.
            if (pitch * i > ry || pitch * j > rx)
                _points.append(QPointF(0.0, 0.0));
            else
                _points.append(QPointF(double(rx) * j / 120.0, double(ry) * i / 68.0));
        }
    }
}

void WarpDCTData::makeFromWarpModel(const WarpModel *model)
{
    if (!model) {
        makeIdentity16(Defaults::PanelWidth, Defaults::PanelHeight);
        return;
    }
    // The cell size is fixed at 16 and the model's own pitch is not consulted, so these limits
    // suit a model built at pitch 16.
    fillFrom(ceilDiv(model->panelWidth(), 16), ceilDiv(model->panelHeight(), 16), [model](int j, int i) {
        return QPointF(double(model->dpx()[j][i]), double(model->dpy()[j][i]));
    });
}

void WarpDCTData::makeFromMeshModel(const MeshModel *mesh)
{
    if (!mesh) {
        makeIdentity16(Defaults::PanelWidth, Defaults::PanelHeight);
        return;
    }
    fillFrom(ceilDiv(mesh->screenWidth(), 16), ceilDiv(mesh->screenHeight(), 16), [mesh](int j, int i) {
        return QPointF(double(mesh->tableX(j, i)), double(mesh->tableY(j, i)));
    });
}

// width and height matter only for a null model; otherwise the limits come from the model's panel.
void WarpDCTData::makeData_PS32(const WarpModel *model, int width, int height)
{
    if (!model) {
        makeIdentity(width, height);
        return;
    }
    const int phwnz = ceilDiv(model->panelWidth(), 32);
    const int pvwnz = ceilDiv(model->panelHeight(), 32);
    qDebug().nospace() << "makeData_PS32: PHWNZ= " << phwnz << ", PVWNZ= " << pvwnz;
    fillFrom(phwnz, pvwnz, [model](int j, int i) {
        return QPointF(double(model->dpx()[j][i]), double(model->dpy()[j][i]));
    });
}

void WarpDCTData::makeData_PS32(const MeshModel *mesh, int width, int height)
{
    if (!mesh) {
        makeIdentity(width, height);
        return;
    }
    const int phwnz = ceilDiv(mesh->screenWidth(), 32);
    const int pvwnz = ceilDiv(mesh->screenHeight(), 32);
    qDebug().nospace() << "[WarpDCTData] makeData_PS32: PHWNZ= " << phwnz << ", PVWNZ= " << pvwnz;
    qDebug().nospace() << "PM_PHW = " << mesh->screenWidth() << ",PM_PVW = " << mesh->screenHeight();
    fillFrom(phwnz, pvwnz, [mesh](int j, int i) {
        return QPointF(double(mesh->tableX(j, i)), double(mesh->tableY(j, i)));
    });
}

// Without a mesh the grid has a fixed size, so no size is passed in.
void WarpDCTData::makeData_PS24(const MeshModel *mesh)
{
    if (!mesh) {
        makeIdentity_PS24();
        return;
    }
    const int phwnz = ceilDiv(mesh->screenWidth(), 24);
    const int pvwnz = ceilDiv(mesh->screenHeight(), 24);
    qDebug().nospace() << "[WarpDCTData] makeData_PS24: PHWNZ= " << phwnz << ", PVWNZ= " << pvwnz;
    qDebug().nospace() << "PM_PHW = " << mesh->screenWidth() << ",PM_PVW = " << mesh->screenHeight();
    qDebug().nospace() << "_xpoints = " << _xpoints << ", _ypoints = " << _ypoints;
    fillFrom(phwnz, pvwnz, [mesh](int j, int i) {
        return QPointF(double(mesh->tableX(j, i)), double(mesh->tableY(j, i)));
    });
}
