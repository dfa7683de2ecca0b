/*
 * Hands each value slot to one template, which calls the preview slot of the same name on the
 * targets named at that moment. Nothing is stored here: a preview that is no target during the
 * call does not get the value later from this code, so whoever changes the targets has to bring
 * the new ones up to date. The control widths and starts carry a check flag that passes through
 * untouched.
 */
#include "EdgeBlendRelay.h"

#include "EdgeMainItem.h"

// Params comes from the slot's signature and Args from the values given, so the two are deduced
// apart and converted at the call. The slot must not be overloaded, or its address could not be
// deduced.
template <typename... Params, typename... Args>
void EdgeBlendRelay::relay(void (EdgeMainItem::*slot)(Params...), Args... args)
{
    // The list is fetched once per value and lives until the loop ends. The arguments are passed
    // as they are, not moved, because the next preview needs them too; an empty list makes the
    // call do nothing.
    for (EdgeMainItem *item : relayTargets())
        (item->*slot)(args...);
}

void EdgeBlendRelay::slotBlendTop(int top, bool check) { relay(&EdgeMainItem::slotBlendTop, top, check); }
void EdgeBlendRelay::slotBlendRight(int right, bool check) { relay(&EdgeMainItem::slotBlendRight, right, check); }
void EdgeBlendRelay::slotBlendBottom(int bottom, bool check) { relay(&EdgeMainItem::slotBlendBottom, bottom, check); }
void EdgeBlendRelay::slotBlendLeft(int left, bool check) { relay(&EdgeMainItem::slotBlendLeft, left, check); }
void EdgeBlendRelay::slotStartTop(int top, bool check) { relay(&EdgeMainItem::slotStartTop, top, check); }
void EdgeBlendRelay::slotStartRight(int right, bool check) { relay(&EdgeMainItem::slotStartRight, right, check); }
void EdgeBlendRelay::slotStartBottom(int bottom, bool check) { relay(&EdgeMainItem::slotStartBottom, bottom, check); }
void EdgeBlendRelay::slotStartLeft(int left, bool check) { relay(&EdgeMainItem::slotStartLeft, left, check); }
void EdgeBlendRelay::slotLevelTop(int top) { relay(&EdgeMainItem::slotLevelTop, top); }
void EdgeBlendRelay::slotLevelRight(int right) { relay(&EdgeMainItem::slotLevelRight, right); }
void EdgeBlendRelay::slotLevelBottom(int bottom) { relay(&EdgeMainItem::slotLevelBottom, bottom); }
void EdgeBlendRelay::slotLevelLeft(int left) { relay(&EdgeMainItem::slotLevelLeft, left); }
void EdgeBlendRelay::slotLevelTopLeft(QPointF topLeft) { relay(&EdgeMainItem::slotLevelTopLeft, topLeft); }
void EdgeBlendRelay::slotLevelTopRight(QPointF topRight) { relay(&EdgeMainItem::slotLevelTopRight, topRight); }
void EdgeBlendRelay::slotLevelBottomLeft(QPointF bottomLeft) { relay(&EdgeMainItem::slotLevelBottomLeft, bottomLeft); }
void EdgeBlendRelay::slotLevelBottomRight(QPointF bottomRight)
{
    relay(&EdgeMainItem::slotLevelBottomRight, bottomRight);
}
void EdgeBlendRelay::slotGainRed(int red) { relay(&EdgeMainItem::slotGainRed, red); }
void EdgeBlendRelay::slotGainGreen(int green) { relay(&EdgeMainItem::slotGainGreen, green); }
void EdgeBlendRelay::slotGainBlue(int blue) { relay(&EdgeMainItem::slotGainBlue, blue); }
void EdgeBlendRelay::slotLevelMode_changed(int levelMode) { relay(&EdgeMainItem::slotLevelMode_changed, levelMode); }
void EdgeBlendRelay::slotAlignPattern_changed(bool enabled) { relay(&EdgeMainItem::slotAlignPattern_changed, enabled); }
