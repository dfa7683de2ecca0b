/*
 * Stacks a keystone tilt and then a rotation on the shifted base layer, and derives the result
 * tables once both are in.
 */
#include "KeystoneWarpModel.h"

#include "BasicWarpValues.h"
#include "log/QsLog.h"

KeystoneWarpModel::KeystoneWarpModel(const BasicWarpValues *panel) : WarpModel(nullptr)
{
    _Panel = panel;
}

void KeystoneWarpModel::buildPreWarp(float keyStoneScale, float opticalAxisValue)
{
    QLOG_DEBUG() << "[KeystoneWarpModel] buildModel -> HW = " << HW << ", VW = " << VW
                 << ", scale = " << keyStoneScale << ", opticalAxisValue = " << opticalAxisValue;
    prepareBuild();
    QLOG_DEBUG() << "PHWNZ = " << PHWNZ << ", PVWNZ = " << PVWNZ;
    if (!_Panel)
        return;
    initWpLayerTable();
    buildBaseLayer(float(_Panel->mBaseShiftH), float(_Panel->mBaseShiftV));
    // With scale 1, a keystone value of 125 becomes 12.5. The cast truncates the optical axis, so
    // 50.9 is passed on as 50.
    applyKeystoneTilt(_Panel->mKeystoneH * keyStoneScale / 10.0f, _Panel->mKeystoneV * keyStoneScale / 10.0f,
                      static_cast<int>(opticalAxisValue), _Panel->mThrowRatio / 10.0f);
    applyRotation(-_Panel->mKeystoneRotation / 10.0f);
    updateMergedxyToDPxy();
    checkDPxyValid();
    calcIPLines();
}
