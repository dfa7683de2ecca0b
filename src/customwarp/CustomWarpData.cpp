/*
 * Lays out the control points of a custom warp and keeps what depends on them in step: the panel
 * size in pitch cells, the index of the control nodes in the 33 x 33 node table and the flags that
 * mark those nodes. A change of grid runs as one chain of panel, control points, node index, node
 * table and warp table, and ends in a CustomWarpSceneUpdate that tells the owner what to redraw.
 * runTestGrid can keep the shape held in the node table, while slotResetGridPosition and
 * slotGenIdentityWarp return to a flat grid. The view switches and mPrjResolution are static, so
 * editors share them.
 */
#include "customwarp/CustomWarpData.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

#include "common/ProgramDefaults.h"
#include "common/globals.h"

bool CustomWarpData::drawControlGrids = true;
bool CustomWarpData::drawControlLines = true;
bool CustomWarpData::invertDCT = true;
bool CustomWarpData::useDCT33x33Algo = false;
bool CustomWarpData::draw33x33Grids = false;
bool CustomWarpData::drawMeshDots = false;
bool CustomWarpData::drawMeshLines = false;
QSizeF CustomWarpData::mPrjResolution = QSizeF(Defaults::PanelSize);

// 32 does not divide by 6, so a 7 x 7 grid has no even step: the whole-number step would be 5 and
// end at 30. Mixing steps of 5 and 6 makes the last position land on 32, the edge of the table.
const int CustomWarpData::sevenPositions[7] = {0, 5, 11, 16, 21, 26, 32};

CustomWarpData::CustomWarpData()
    : mWorkX(size_t(workColumns) * workRows, 0.0f), mWorkY(size_t(workColumns) * workRows, 0.0f),
      mOutX(size_t(outColumns) * outRows, 0.0f), mOutY(size_t(outColumns) * outRows, 0.0f),
      mOutInvalid(size_t(outColumns) * outRows, 0)
{
}

int CustomWarpData::pitchOfDctType(int type)
{
    if (type == 3 || type == 5)
        return 32;
    if (type == 2)
        return 24;
    return 16;
}

int CustomWarpData::builderTypeOfPitch(int pitch)
{
    if (pitch == 16)
        return 4;
    if (pitch == 32)
        return 5;
    return 2;
}

namespace {
QString dataFile(const QString &name) { return dataDir + QLatin1Char('/') + name; }
} // namespace

QString CustomWarpData::tempWarpTextPath(int slot) { return dataFile(QStringLiteral("tmpwarp%1.txt").arg(slot)); }
QString CustomWarpData::tempWarpXmlPath(int slot) { return dataFile(QStringLiteral("tmpwarp%1.xml").arg(slot)); }
QString CustomWarpData::receivedProjectPath(int slot) { return dataFile(QStringLiteral("DPF%1.xml").arg(slot)); }
QString CustomWarpData::receivedWarpPath(int slot) { return dataFile(QStringLiteral("CWF%1.txt").arg(slot)); }
QString CustomWarpData::nodeCommandPath() { return dataFile(QStringLiteral("cmdwarpnode.txt")); }

bool CustomWarpData::holdsWarp() const
{
    const int n = mControlPoints.size();
    if (n < 2)
        return false;
    for (const QVector<QPointF> &row : mControlPoints)
        if (row.size() != n)
            return false;
    return true;
}

void CustomWarpData::setPanelFromResolution(double width, double height)
{
    PM_PHW = int(width);
    PM_PVW = int(height);
    // A pitch of zero or less cannot be divided by, so 16 stands in. Rounding up keeps a partly
    // filled cell: 1080 lines at pitch 16 are 67.5 cells and give PM_YMAX = 68.
    const double pitch = mPixelPitch > 0 ? mPixelPitch : 16;
    PM_XMAX = int(std::ceil(double(PM_PHW) / pitch));
    PM_YMAX = int(std::ceil(double(PM_PVW) / pitch));
}

QVector<QVector<QPointF>> CustomWarpData::sampleDctNodes(int n) const
{
    QVector<QVector<QPointF>> points;
    // Without 33 node rows there is no shape to sample, and the even grid is used instead.
    if (mDctNodes.size() < 33)
        return buildEvenControlPoints(n);
    if (mMeshColumns == 7) {
        for (int i = 0; i < 7; ++i) {
            QVector<QPointF> row;
            for (int j = 0; j < 7; ++j)
                row.append(mDctNodes[sevenPositions[i]].value(sevenPositions[j]));
            points.append(row);
        }
        return points;
    }
    // n = 5 gives step 8 and the nodes 0, 8, 16, 24 and 32. n must not exceed 33, because the step
    // would become 0 and the loops would not end.
    const int step = n > 1 ? 32 / (n - 1) : 32;
    for (int i = 0; i <= 32; i += step) {
        QVector<QPointF> row;
        for (int j = 0; j <= 32; j += step)
            row.append(mDctNodes[i].value(j));
        points.append(row);
    }
    return points;
}

QVector<QVector<QPointF>> CustomWarpData::buildEvenControlPoints(int n) const
{
    return evenControlPoints(n, PM_PHW, PM_PVW);
}

QVector<QVector<QPointF>> CustomWarpData::evenControlPoints(int n, int width, int height)
{
    QVector<QVector<QPointF>> points;
    // The steps are whole pixels, so the last row or column can stop short of the edge: 1080 lines
    // with n = 17 give a step of 67 and a last row at 1072.
    const int sx = n > 1 ? width / (n - 1) : 0;
    const int sy = n > 1 ? height / (n - 1) : 0;
    for (int i = 0; i < n; ++i) {
        QVector<QPointF> row;
        for (int j = 0; j < n; ++j)
            row.append(QPointF(j * sx, i * sy));
        points.append(row);
    }
    return points;
}

void CustomWarpData::rebuildControlNodeIndex(int n)
{
    // The row lengths are read from mControlPoints, so the new points must be in place before the
    // index is rebuilt.
    mControlNodeIndex.clear();
    const int rows = mControlPoints.size();
    const int step = n > 1 ? 32 / (n - 1) : 32;
    for (int i = 0; i < rows; ++i) {
        QVector<QPair<int, int>> row;
        for (int j = 0; j < mControlPoints[i].size(); ++j) {
            if (mMeshColumns == 7 && i < 7 && j < 7)
                row.append(qMakePair(sevenPositions[i], sevenPositions[j]));
            else
                row.append(qMakePair(i * step, j * step));
        }
        mControlNodeIndex.append(row);
    }
}

CustomWarpSceneUpdate CustomWarpData::layerUpdate(bool warpError) const
{
    CustomWarpSceneUpdate u;
    u.warpError = warpError;
    u.rebuildWarpLayer = true;
    u.layerRows = warpTableRows();
    u.layerColumns = warpTableColumns();
    u.fitView = true;
    return u;
}

CustomWarpSceneUpdate CustomWarpData::runTestGrid(int n)
{
    setPanelFromResolution(mResolution.width(), mResolution.height());
    mPrjResolution = QSizeF(mResolution);
    // A non-zero warpGridMode samples the new grid from the existing node table, so an edited
    // shape survives a change of size; zero asks for the even grid. The mode takes the value n
    // only after the tables are built.
    mControlPoints = warpGridMode != 0 ? sampleDctNodes(n) : buildEvenControlPoints(n);
    rebuildControlNodeIndex(n);
    buildDCTNodes();
    const int err = buildWarpTable();
    warpGridMode = n;
    return layerUpdate(err != 0);
}

CustomWarpSceneUpdate CustomWarpData::slotResetGridPosition()
{
    const int n = warpGridMode;
    // Zero makes runTestGrid lay out the even grid instead of sampling the edited nodes, which is
    // why the size is saved in n first. Size 3 goes through the default branch.
    warpGridMode = 0;
    switch (n) {
    case 2:
    case 5:
    case 7:
    case 9:
    case 17:
    case 33: return runTestGrid(n);
    default: return runTestGrid(3);
    }
}

QSize CustomWarpData::identityPanel() const
{
    // The editor's own panel: the class-wide size belongs to whichever editor
    // was bound last. Before binding the class-wide size stands in.
    const QSizeF panel = mResolution.isValid() ? QSizeF(mResolution) : mPrjResolution;
    return QSize(int(panel.width()), int(panel.height()));
}

QVector<QVector<QPointF>> CustomWarpData::identityControlPoints(int n) const
{
    const QSizeF panel = mResolution.isValid() ? QSizeF(mResolution) : mPrjResolution;
    if (n != 7) {
        const QSize whole = identityPanel();
        return evenControlPoints(n, whole.width(), whole.height());
    }
    QVector<QVector<QPointF>> points;
    for (int i = 0; i < 7; ++i) {
        QVector<QPointF> row;
        // Positions follow the 32 intervals of the node table: on a panel 1920 pixels wide, column
        // 1 stands at 1920 / 32 * 5 = 300, where an even step would put it at 320.
        for (int j = 0; j < 7; ++j)
            row.append(QPointF(panel.width() / 32.0 * sevenPositions[j], panel.height() / 32.0 * sevenPositions[i]));
        points.append(row);
    }
    return points;
}

CustomWarpSceneUpdate CustomWarpData::slotGenIdentityWarp()
{
    const QSize panel = identityPanel();
    setPanelFromResolution(panel.width(), panel.height());
    const int n = mMeshColumns;
    mControlPoints = identityControlPoints(n);
    rebuildControlNodeIndex(n);
    qDebug().noquote() << "[CustomWarpItem] ActiveNodesIndex: ";
    for (int r = 0; r < mControlNodeIndex.size(); ++r) {
        QString line = QStringLiteral("row = %1: ").arg(r);
        for (const auto &p : mControlNodeIndex[r])
            line += QStringLiteral("(%1, %2) ").arg(p.first).arg(p.second);
        qDebug().noquote() << "[CustomWarpItem]" << line;
    }
    slotRefreshNodeState();
    mDctNodes.clear();
    buildDCTNodes();
    const int err = buildWarpTable();
    // The switch is class-wide. From here on slotExportMeshDots takes the tables computed from the
    // nodes, not those of the last imported text.
    useDCT33x33Algo = true;
    return layerUpdate(err != 0);
}

void CustomWarpData::slotRefreshNodeState()
{
    mNodeState = QVector<QVector<bool>>(33, QVector<bool>(33, false));
    auto inSeven = [](int v) {
        for (int p : sevenPositions)
            if (p == v)
                return true;
        return false;
    };
    // Nine columns give a step of 4, which flags rows and columns 0, 4, 8 up to 32. The lower
    // limit of 1 keeps the remainders below from dividing by zero for grids over 33.
    const int step = mMeshColumns > 1 ? std::max(1, 32 / (mMeshColumns - 1)) : 32;
    for (int r = 0; r < 33; ++r)
        for (int c = 0; c < 33; ++c)
            mNodeState[r][c] = mMeshColumns == 7 ? (inSeven(r) && inSeven(c)) : (r % step == 0 && c % step == 0);
}

bool CustomWarpData::pointsAllZero(const QVector<QPointF> &points)
{
    // Coordinates are rounded first, so values from -0.5 up to but not including 0.5 count as
    // zero. An empty list counts as all zero.
    for (const QPointF &p : points)
        if (std::floor(p.x() + 0.5) != 0.0 || std::floor(p.y() + 0.5) != 0.0)
            return false;
    return true;
}
