#pragma once

// The calibration's result for one projector as the projector loads it: the
// 9 x 9 node offsets become a control grid in panel pixels, the warp core
// spreads it over the 33 x 33 node table and computes the 129 x 78 warp
// tables, and the warp file (header, table block, node block) and the
// SurfaceMesh description beside it are written. Pure logic, no widget.

#include "common/ProgramDefaults.h"
#include "warp/mesh/WarpGridRecord.h"
#include "warp/mesh/WarpTableBuilder.h"

#include <QPair>
#include <QPointF>
#include <QString>
#include <QVector>

#include <opencv2/core/types.hpp>

#include <vector>

class CalibrationWarp
{
public:
    static constexpr int panelWidth = Defaults::PanelWidth;
    static constexpr int panelHeight = Defaults::PanelHeight;
    static constexpr int pitch = 16;

    // offsets: cols x rows nodes, row-major, as (node - reference) / panel
    // size; reference: rows of the nominal nodes in panel pixels.
    bool computeWarpTables(int cols, int rows, const std::vector<QPair<float, float>> &offsets,
                           const QList<QList<cv::Point2f>> &reference);

    // The texts of the warp file for the projector's DCT type and version.
    QString headerLine() const;           // with its line break
    QString dctDataScaled() const;        // DCT type 1
    QString dctDataRaw() const;           // every other type
    QString coordinateData(int gridSize) const;
    QString warpFileText() const;         // LF line breaks

    // base + ".txt" (CR LF) then base + ".xml"; false when the warp file could
    // not be written (the XML is then not written either).
    bool generateWarpFile(const QString &base, int dctType, int dctVersion);
    // The version 1.0 SurfaceMesh description of a rows x cols grid of zero
    // offsets (the calibration leaves the mesh grid as it is), CR LF.
    static QByteArray surfaceMeshXml(int rows, int cols, const QString &screenType = QStringLiteral("curve"));
    static bool writeSurfaceMeshXml(const QString &base, int rows = 3, int cols = 3);

    // The base name of a projector's result files in a run folder.
    static QString baseName(const QString &runFolder, const QString &methodName, const QString &address);
    static QString encodeWarpValue16(int value);
    static QString encodeWarpValue32(quint32 value);

    const QVector<QVector<QPointF>> &controlGrid() const { return mControlGrid; }
    const QVector<QVector<int>> &nodeFlags() const { return mNodeFlags; }
    const QVector<QVector<QPointF>> &nodeTable() const { return mNodeTable; }
    const WarpGridRecord &warpGridRecord() const { return mRecord; }
    WarpGridRecord &warpGridRecord() { return mRecord; }
    int calcError() const { return mCalcError; }
    int dctType() const { return mDctType; }
    int dctVersion() const { return mDctVersion; }
    void setDct(int type, int version)
    {
        mDctType = type;
        mDctVersion = version;
    }

private:
    void buildNodeFlags(int n);
    void buildNodeTable();
    void updateWarpTable();

    int mGridRows = 9;
    int mDctType = 1;
    int mDctVersion = 0;
    int mCalcError = 0;
    QVector<QVector<QPointF>> mControlGrid;
    QVector<QVector<int>> mNodeFlags;
    QVector<QVector<QPointF>> mNodeTable;
    WarpTableBuilder mBuilder;
    WarpGridRecord mRecord;
};
