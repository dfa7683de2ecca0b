// Projector commands and transfers of the custom warp editor. The editing
// code calls these slots at the points where the projector must follow an
// edit; until the command and transfer sequences are in place they do nothing.

#include "customwarp/CustomWarpItem.h"

void CustomWarpItem::slotGrapPoint() {}
void CustomWarpItem::slotPlayWarpFile() {}
void CustomWarpItem::setWarpGridCmd(int gridCode) { Q_UNUSED(gridCode); }
void CustomWarpItem::slotChangeWarpCmd(int slot, QString sObjName) { Q_UNUSED(slot); Q_UNUSED(sObjName); }
void CustomWarpItem::slotResetWarpCmd() {}
void CustomWarpItem::slotWriteWarpCmd(int slot) { Q_UNUSED(slot); }
void CustomWarpItem::slotClearWarpCmd(int slot) { Q_UNUSED(slot); }
void CustomWarpItem::slotSendWarpCmd(int slot) { Q_UNUSED(slot); }
void CustomWarpItem::slotRecvWarpCmd(int slot) { Q_UNUSED(slot); }
void CustomWarpItem::slotPlayWarpCmd() {}
void CustomWarpItem::slotSendLongCmd(int flag) { Q_UNUSED(flag); }
void CustomWarpItem::slotExeLongCmd() {}
