#pragma once

#include <QList>
#include <QMatrix4x4>
#include <QVector>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

class MeshModel;

// Editable state of one projector's mesh warp: per control node a correction
// (fractions of the panel width and height), the corrections the mesh editor
// last synced from its displayed nodes, a depth, one 4 x 4 transform for all
// nodes, up to 12 undo snapshots and the polylines of the screen preview.
// Geometry (regular positions, surface, warp table) lives in MeshModel.
class MeshGrid
{
public:
    // Entry of a correction list: x = row, y = column, z/w = correction.
    using CorrectionList = QList<QVector4D>;
    using Corrections = QVector<QVector2D>;
    using Polyline = QVector<QVector4D>;

    static constexpr int maxSnapshots = 12;

    MeshGrid(int columns, int rows);

    int columns() const { return mColumns; }
    int rows() const { return mRows; }

    void resetAll();
    void setFromCorrectionList(int rows, int columns, const CorrectionList &list);
    void toCorrectionList(CorrectionList &list) const;

    // (x correction, y correction, depth) of a node.
    QVector3D nodeAt(int row, int column) const;
    // The correction of a node alone.
    QVector2D offsetAt(int row, int column) const;

    // Stores the new counts; when either changes, the corrections and depths
    // are resampled from the model's previous curves. The model must already
    // have been given the new grid size and still hold the old curves.
    void resize(int columns, int rows, const MeshModel &model);

    void saveSnapshot();
    bool restoreSnapshot();
    int snapshotCount() const { return mSnapshots.size(); }

    void setCorrections(const Corrections &corrections) { mCorrections = corrections; }
    void resetNodes();
    void resetSyncedNodes();
    void setNodes(const Corrections &corrections) { mSyncedCorrections = corrections; }
    void resetTransform() { mTransform.setToIdentity(); }
    void setLineVertices(const QVector<Polyline> &lines) { mLineVertices = lines; }

    const Corrections &corrections() const { return mCorrections; }
    Corrections &corrections() { return mCorrections; }
    const Corrections &syncedCorrections() const { return mSyncedCorrections; }
    const QVector<float> &depths() const { return mDepths; }
    const QVector<Polyline> &lineVertices() const { return mLineVertices; }
    const QMatrix4x4 &transform() const { return mTransform; }
    void setTransform(const QMatrix4x4 &transform) { mTransform = transform; }

private:
    void resample(int oldColumns, int oldRows, const MeshModel &model);

    Corrections mCorrections;
    Corrections mSyncedCorrections;
    QVector<float> mDepths;
    int mColumns = 0;
    int mRows = 0;
    QVector<Corrections> mSnapshots;
    QVector<Polyline> mLineVertices;
    QMatrix4x4 mTransform;
};
