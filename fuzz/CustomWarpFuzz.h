#pragma once

// Shared pieces of the custom warp harnesses: an editor's file side on its
// own (its data, a host that records what the editor reports, the file
// operations), a picture of the editor's state to compare before and after,
// the files the program itself writes (as starting points the fuzzer edits)
// and the edit script that turns the input into changes of such a file.

#include "FuzzSupport.h"

#include "common/globals.h"
#include "customwarp/CustomWarpFiles.h"
#include "warp/WarpText.h"
#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/MeshModel.h"

#include <QSettings>
#include <QSize>

#include <cmath>
#include <map>
#include <memory>

namespace fuzz {

class WarpHost : public CustomWarpFileHost
{
public:
    explicit WarpHost(CustomWarpData &d) : data(d) {}
    int warpSlot() const override { return slot; }
    void setGridSizeAndCommand(int rows, int columns) override
    {
        // As the editor item: the grid, its node flags and the grid mode.
        FUZZ_CHECK(rows >= 2 && rows <= 33 && columns >= 2 && columns <= 33);
        data.mMeshRows = rows;
        data.mMeshColumns = columns;
        data.warpGridMode = rows;
        data.slotRefreshNodeState();
        ++gridCommands;
    }
    void updateNativeResolution() override
    {
        const int p = data.mPixelPitch;
        data.mResolution = p == 24 ? QSize(2712, 1528) : p == 32 ? QSize(3840, 2160) : QSize(1920, 1200);
        data.PM_PHW = data.mResolution.width();
        data.PM_PVW = data.mResolution.height();
        data.PM_XMAX = int(std::ceil(double(data.PM_PHW) / p));
        data.PM_YMAX = int(std::ceil(double(data.PM_PVW) / p));
    }
    void applySceneUpdate(const CustomWarpSceneUpdate &) override {}
    void refreshMesh() override {}
    void currentFileChanged(const QString &) override {}
    void warpParamChanged() override {}
    void reportWarpError(const QString &text) override { errors << text; }
    void showMessage(Box, const QString &, const QString &text) override { errors << text; }
    void confirmSaved(const QString &, const QString &) override {}
    QString askOpenFileName(const QString &, const QString &, const QString &) override { return QString(); }
    QString askSaveFileName(const QString &, const QString &, const QString &) override { return QString(); }

    CustomWarpData &data;
    int slot = 1;
    int gridCommands = 0;
    QStringList errors;
};

// One editor bound to a projector of a warp type (1, 2, 3 or 4), with a
// warped n x n grid, its mesh grid and model (for the version 1.0 reader).
struct Editor
{
    Editor(int type, int grid)
        : host(data), meshGrid(grid, grid), model(ScreenType::Flat, 1920, 1200, &meshGrid),
          files(data, host, &meshGrid, &model, settings())
    {
        data = prototype(type, grid);
        model.setScreenDimension(data.mResolution.width(), data.mResolution.height(), data.mPixelPitch, 0, 0);
        model.setGridSize(grid, grid);
    }

    // The editor's data, computed once per type and grid (the tables take
    // most of a run's time).
    static const CustomWarpData &prototype(int type, int grid)
    {
        static std::map<std::pair<int, int>, std::unique_ptr<CustomWarpData>> made;
        std::unique_ptr<CustomWarpData> &d = made[{type, grid}];
        if (!d) {
            d = std::make_unique<CustomWarpData>();
            d->mProjIP = QStringLiteral("10.0.0.1");
            d->mDCT_Type = type;
            d->mDctVersion = 1;
            d->mPixelPitch = CustomWarpData::pitchOfDctType(type);
            d->mDataFormat = CustomWarpData::isWideDataFormat(type) ? 1 : 0;
            d->mResolution = type == 3 ? QSize(3840, 2160) : type == 2 ? QSize(2712, 1528) : QSize(1920, 1200);
            d->mMeshColumns = d->mMeshRows = grid;
            d->slotGenIdentityWarp();
            d->mControlPoints[grid / 2][grid / 2] += QPointF(23.5, -17.25);
            d->buildDCTNodes();
            d->buildWarpTable();
        }
        return *d;
    }

    static QSettings *settings()
    {
        static QSettings s(scratchDir() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
        return &s;
    }

    CustomWarpData data;
    WarpHost host;
    MeshGrid meshGrid;
    MeshModel model;
    CustomWarpFiles files;
};

// What an editor holds: compared before and after a refused file.
struct State
{
    QVector<QVector<QPointF>> controlPoints, dctNodes, dctData;
    std::vector<std::vector<int>> xTable, yTable;
    QString head, data, coordinate, currentFile;
    int type = 0, pitch = 0, format = 0, rows = 0, columns = 0, gridMode = 0;
    QSize resolution;
    int phw = 0, pvw = 0, xmax = 0, ymax = 0;

    static State of(const Editor &e)
    {
        State s;
        const CustomWarpData &d = e.data;
        s.controlPoints = d.mControlPoints;
        s.dctNodes = d.mDctNodes;
        s.dctData = e.files.mDCTData;
        s.xTable = const_cast<CustomWarpData &>(d).gridRecord().xTable;
        s.yTable = const_cast<CustomWarpData &>(d).gridRecord().yTable;
        s.head = e.files.mDctHeadText;
        s.data = e.files.mDctDataText;
        s.coordinate = e.files.mCoordinateText;
        s.currentFile = e.files.mCurrentFile;
        s.type = d.mDCT_Type;
        s.pitch = d.mPixelPitch;
        s.format = d.mDataFormat;
        s.rows = d.mMeshRows;
        s.columns = d.mMeshColumns;
        s.gridMode = d.warpGridMode;
        s.resolution = d.mResolution;
        s.phw = d.PM_PHW;
        s.pvw = d.PM_PVW;
        s.xmax = d.PM_XMAX;
        s.ymax = d.PM_YMAX;
        return s;
    }

    // Points compared bit for bit: NaN equals NaN.
    static bool same(const QVector<QVector<QPointF>> &a, const QVector<QVector<QPointF>> &b)
    {
        if (a.size() != b.size())
            return false;
        for (int r = 0; r < a.size(); ++r) {
            if (a[r].size() != b[r].size())
                return false;
            for (int c = 0; c < a[r].size(); ++c) {
                const QPointF p = a[r][c], q = b[r][c];
                auto eq = [](double u, double v) { return u == v || (std::isnan(u) && std::isnan(v)); };
                if (!eq(p.x(), q.x()) || !eq(p.y(), q.y()))
                    return false;
            }
        }
        return true;
    }

    bool operator==(const State &o) const
    {
        return same(controlPoints, o.controlPoints) && same(dctNodes, o.dctNodes) && same(dctData, o.dctData)
               && xTable == o.xTable && yTable == o.yTable && head == o.head && data == o.data
               && coordinate == o.coordinate && currentFile == o.currentFile && type == o.type && pitch == o.pitch
               && format == o.format && rows == o.rows && columns == o.columns && gridMode == o.gridMode
               && resolution == o.resolution && phw == o.phw && pvw == o.pvw && xmax == o.xmax && ymax == o.ymax;
    }
};

// A warp text the program writes: its variant chosen by `kind` (default
// variant with and without nodes, type 2, type 3, type 4 on a 7 x 7 grid).
inline QByteArray writtenWarpText(int kind, int *type)
{
    static QByteArray cache[5];
    static int types[5] = {1, 1, 2, 3, 4};
    kind = ((kind % 5) + 5) % 5;
    *type = types[kind];
    if (cache[kind].isEmpty()) {
        Editor e(types[kind], kind == 4 ? 7 : kind == 3 ? 5 : 3);
        e.data.mDctVersion = kind == 1 ? 0 : 1;
        e.data.mMeshColumns = e.data.mMeshRows = e.data.mControlPoints.size();
        const QString path = scratchDir() + QStringLiteral("/base%1.txt").arg(kind);
        FUZZ_CHECK(e.files.onAutoGenerateWarpFile(path, '1'));
        cache[kind] = readFile(path);
    }
    return cache[kind];
}

// Applies the edit script in `script` to `base`: a list of operations, each
// an operation byte (low two bits: 0 overwrite, 1 insert, 2 remove, 3 put a
// line break), a 3-byte offset (taken modulo the size) and for 0 and 1 a
// length byte followed by that many bytes; 2 takes a length byte alone.
inline QByteArray edited(QByteArray base, const QByteArray &script)
{
    int at = 0;
    auto byte = [&](int &v) {
        if (at >= script.size())
            return false;
        v = quint8(script[at++]);
        return true;
    };
    while (at < script.size()) {
        int op = 0, a = 0, b = 0, c = 0, len = 0;
        if (!byte(op) || !byte(a) || !byte(b) || !byte(c))
            break;
        const int size = base.size();
        const int offset = size > 0 ? ((a << 16) | (b << 8) | c) % (size + 1) : 0;
        switch (op & 3) {
        case 0:
        case 1: {
            if (!byte(len))
                return base;
            const QByteArray bytes = script.mid(at, len);
            at += len;
            if ((op & 3) == 0)
                base.replace(offset, bytes.size(), bytes);
            else
                base.insert(offset, bytes);
            break;
        }
        case 2:
            if (!byte(len))
                return base;
            base.remove(offset, len);
            break;
        default:
            base.insert(offset, "\r\n");
            break;
        }
    }
    return base;
}

} // namespace fuzz
