/*
 * Turns the shifted base layer by the panel's rotation value and derives the result tables from
 * it.
 */
#include "RotationWarpModel.h"

#include "BasicWarpValues.h"
#include "log/QsLog.h"

RotationWarpModel::RotationWarpModel(const BasicWarpValues *panel) : WarpModel(nullptr)
{
    _Panel = panel;
}

void RotationWarpModel::buildPreWarp(float, float)
{
    QLOG_DEBUG() << "[RotationWarpModel] buildPreWarp : " << (_Panel ? _Panel->mRotation : 0);
    prepareBuild();
    if (!_Panel)
        return;
    initWpLayerTable();
    buildBaseLayer(float(_Panel->mBaseShiftH), float(_Panel->mBaseShiftV));
    // A rotation of 15 gives -1.5 at scale 1 and -15 at scale 10.
    applyRotation(-_Panel->mRotation * _Panel->mRotationScale / 10.0f);
    updateMergedxyToDPxy();
    checkDPxyValid();
    calcIPLines();
}
