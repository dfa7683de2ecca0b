// BRIDGE: the warp file of one projector, until the geometry run lands.
#include "calibration/CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/CalibrationWarp.h"

// Computes the warp tables of projector i from its node offsets and the reference nodes, writes
// them to its warp file and appends that file's path to mWarpFiles on success.
bool CameraMainWidget::writeWarpFileFor(int i)
{
    const QString ip = mCalibIPs.value(i);
    if (i >= mNodeOffsets.size())
        return false;
    CalibrationWarp warp;
    mWarpWriteError.clear();
    if (!warp.computeWarpTables(9, 9, mNodeOffsets.at(i), mReferenceNodes))
        return false;
    const int type = mHost && mHost->iChip(ip).contains(QLatin1String("472")) ? 4 : 1;
    const QString base = CalibrationWarp::baseName(
        (mHost ? mHost->dataRoot() : QString()) + QStringLiteral("/RoruzUviruv/") + mGroupTag, mMethodName, ip);
    if (!warp.generateWarpFile(base, type, 0)) {
        // A failed write records its path here; a failed computation returns with mWarpWriteError
        // empty.
        mWarpWriteError = base + QStringLiteral(".txt");
        return false;
    }
    mDctType = type;
    mWarpFiles << base + QStringLiteral(".txt");
    return true;
}
