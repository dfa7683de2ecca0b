/*
 * Stores the corrections of a control grid, with a depth for each node, a second set of synced
 * corrections and a stack of snapshots for going back. Nodes are kept row by row, so node (row,
 * column) is at row * columns + column. Corrections come in and go out as lists, and a change of
 * grid size resamples them from the model's curves. A new grid size drops the old snapshots,
 * because their node count no longer fits.
 */
#include "warp/mesh/MeshGrid.h"

#include "warp/mesh/MeshModel.h"

namespace {
// Zero for an empty or negative size, so the vectors are never asked for a negative length.
int nodeCount(int columns, int rows) { return (columns > 0 && rows > 0) ? columns * rows : 0; }
} // namespace

MeshGrid::MeshGrid(int columns, int rows) : mColumns(columns), mRows(rows)
{
    const int n = nodeCount(columns, rows);
    mCorrections = Corrections(n);
    mSyncedCorrections = Corrections(n);
    mDepths = QVector<float>(n, 0.0f);
    mSnapshots.append(mCorrections);
}

// Leaves no snapshot behind, so restoreSnapshot returns false until one is added;
// setFromCorrectionList and resize add one themselves.
void MeshGrid::resetAll()
{
    const int n = nodeCount(mColumns, mRows);
    mCorrections = Corrections(n);
    mSyncedCorrections = Corrections(n);
    mDepths = QVector<float>(n, 0.0f);
    mSnapshots.clear();
}

// Each entry holds row, column, x and y. The first entry for a node wins, a node without one keeps
// a zero correction, and entries outside the grid are ignored. The size is set before resetAll,
// which uses it for the lengths.
void MeshGrid::setFromCorrectionList(int rows, int columns, const CorrectionList &list)
{
    mRows = rows;
    mColumns = columns;
    resetAll();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            for (const QVector4D &e : list) {
                if (e.x() == float(r) && e.y() == float(c)) {
                    mCorrections[r * columns + c] = QVector2D(e.z(), e.w());
                    break;
                }
            }
        }
    }
    mSnapshots.clear();
    mSnapshots.append(mCorrections);
}

void MeshGrid::toCorrectionList(CorrectionList &list) const
{
    list.clear();
    for (int r = 0; r < mRows; ++r) {
        for (int c = 0; c < mColumns; ++c) {
            const int k = r * mColumns + c;
            const QVector2D v = k < mCorrections.size() ? mCorrections[k] : QVector2D();
            list.append(QVector4D(float(r), float(c), v.x(), v.y()));
        }
    }
}

QVector3D MeshGrid::nodeAt(int row, int column) const
{
    const int k = row * mColumns + column;
    // The column needs its own test: a column equal to mColumns would otherwise give the index of
    // the next row's first node.
    if (row < 0 || column < 0 || row >= mRows || column >= mColumns || k >= mCorrections.size())
        return QVector3D();
    const float depth = k < mDepths.size() ? mDepths[k] : 0.0f;
    return QVector3D(mCorrections[k].x(), mCorrections[k].y(), depth);
}

QVector2D MeshGrid::offsetAt(int row, int column) const { return nodeAt(row, column).toVector2D(); }

void MeshGrid::resize(int columns, int rows, const MeshModel &model)
{
    const int oldColumns = mColumns;
    const int oldRows = mRows;
    mColumns = columns;
    mRows = rows;
    if (columns != oldColumns || rows != oldRows) {
        // Must run before the snapshot is taken, so that the new first snapshot holds the
        // resampled corrections.
        resample(oldColumns, oldRows, model);
        mSnapshots.clear();
        mSnapshots.append(mCorrections);
    }
    if (mCorrections.isEmpty())
        resetAll();
}

// Keeps the shape of the surface when just one direction changes: the new nodes are read off the
// curves of the lines whose count stayed the same. With a new row count, each column curve is read
// at the new row positions.
void MeshGrid::resample(int oldColumns, int oldRows, const MeshModel &model)
{
    if (mCorrections.isEmpty())
        return;
    mCorrections.clear();
    mDepths.clear();
    // With both counts changed neither set of old curves matches the new lines, so the grid starts
    // again from zero.
    if (mRows != oldRows && mColumns != oldColumns) {
        resetAll();
        return;
    }
    const float w = float(model.screenWidth());
    const float h = float(model.screenHeight());
    const float halfWidth = float(model.halfWidth());
    const float stepX = model.latticeStepX();
    const float stepY = model.latticeStepY();
    const QVector<float> &colPos = model.columnPositions();
    const QVector<float> &rowPos = model.rowPositions();
    const QList<MeshModel::Curve> &oldCurves = mRows != oldRows ? model.columnCurves() : model.rowCurves();
    // Across the curve the offset is taken from the node's regular position
    // (not from its lattice line), so that a node on an unchanged line keeps
    // its correction. A curve the model never built (no surface yet) leaves the node unmoved.
    auto curvePoint = [&](int curve, int k, QVector3D &p) {
        if (curve < 0 || curve >= oldCurves.size() || k < 0 || k >= oldCurves[curve].size())
            return false;
        p = oldCurves[curve][k];
        return true;
    };
    for (int r = 0; r < mRows; ++r) {
        for (int c = 0; c < mColumns; ++c) {
            QVector2D corr;
            float depth = 0.0f;
            QVector3D p;
            bool found = false;
            if (mRows != oldRows) {
                // The whole lattice position is the index into the curve. At k = 32 with stepY 10,
                // a point at y = 332 on a panel 1000 high gives (332 - 320) / 1000 = 0.012.
                const int k = r < rowPos.size() ? int(rowPos[r]) : 0;
                const float cp = c < colPos.size() ? colPos[c] : 0.0f;
                found = curvePoint(c, k, p);
                if (found)
                    corr = QVector2D((p.x() - cp * stepX) / w, (p.y() - float(k) * stepY) / h);
            } else {
                const int k = c < colPos.size() ? int(colPos[c]) : 0;
                const float rp = r < rowPos.size() ? rowPos[r] : 0.0f;
                found = curvePoint(r, k, p);
                if (found)
                    corr = QVector2D((p.x() - float(k) * stepX) / w, (p.y() - rp * stepY) / h);
            }
            // Depth is stored as a fraction of the half width; a node without a curve point keeps
            // depth 0.
            if (found && halfWidth != 0.0f)
                depth = p.z() / halfWidth;
            mCorrections.append(corr);
            mDepths.append(depth);
        }
    }
}

void MeshGrid::saveSnapshot()
{
    if (mSnapshots.size() > maxSnapshots - 1)
        mSnapshots.removeLast();
    mSnapshots.append(mCorrections);
}

bool MeshGrid::restoreSnapshot()
{
    if (mSnapshots.isEmpty())
        return false;
    // Takes the snapshot off the stack, so each can be restored once. Depths and synced
    // corrections are not part of it.
    mCorrections = mSnapshots.takeLast();
    return true;
}

// Clears the corrections alone; unlike resetAll it keeps depths, synced corrections and snapshots.
void MeshGrid::resetNodes() { mCorrections = Corrections(nodeCount(mColumns, mRows)); }

void MeshGrid::resetSyncedNodes() { mSyncedCorrections = Corrections(nodeCount(mColumns, mRows)); }
