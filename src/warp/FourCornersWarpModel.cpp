/*
 * Composes two layers, the shifted base picture and then a quad through the four offset panel
 * corners, and derives the result tables from the merged layer.
 */
#include "FourCornersWarpModel.h"

#include "BasicWarpValues.h"
#include "log/QsLog.h"

FourCornersWarpModel::FourCornersWarpModel(const BasicWarpValues *panel) : WarpModel(nullptr)
{
    _Panel = panel;
}

void FourCornersWarpModel::buildPreWarp(float, float)
{
    QLOG_DEBUG() << "[FourCornersWarpModel] buildPreWarp";
    prepareBuild();
    if (!_Panel)
        return;
    initWpLayerTable();
    buildBaseLayer(float(_Panel->mBaseShiftH), float(_Panel->mBaseShiftV));

    // Corners go row by row, top left, top right, bottom left, bottom right, and not around the
    // outline. With HW = 1920 and a top right offset of -20, p2.x is 1900.
    const QPointF p1(_Panel->mCornerTopLeftH, _Panel->mCornerTopLeftV);
    const QPointF p2(HW + _Panel->mCornerTopRightH, _Panel->mCornerTopRightV);
    const QPointF p3(_Panel->mCornerBottomLeftH, VW + _Panel->mCornerBottomLeftV);
    const QPointF p4(HW + _Panel->mCornerBottomRightH, VW + _Panel->mCornerBottomRightV);
    QLOG_DEBUG() << "FourCornersWarpModel::buildPreWarp.1";
    QLOG_DEBUG() << "P1 = " << p1 << ", P2 = " << p2 << ", P3 = " << p3 << ", P4 = " << p4;

    buildQuadTable({p1, p2, p3, p4});
    mergeWarpTable();
    updateMergedxyToWpLayer();

    updateMergedxyToDPxy();
    checkDPxyValid();
    calcIPLines();
}
