#pragma once

#include <QPointF>
#include <QVector>

class EdgeMainItem;

// The values the edge-blend panel sets on a preview (blend and start widths,
// black levels per side and corner, gains, level mode, align pattern), as the
// page and its multi view take them: each is handed on, with the same
// arguments, to the previews relayTargets() names, in that order. The preview
// item itself applies them (EdgeMainItem's slots of the same names).
class EdgeBlendRelay
{
public:
    void slotBlendTop(int top, bool check);
    void slotBlendRight(int right, bool check);
    void slotBlendBottom(int bottom, bool check);
    void slotBlendLeft(int left, bool check);
    void slotStartTop(int top, bool check);
    void slotStartRight(int right, bool check);
    void slotStartBottom(int bottom, bool check);
    void slotStartLeft(int left, bool check);
    void slotLevelTop(int top);
    void slotLevelRight(int right);
    void slotLevelBottom(int bottom);
    void slotLevelLeft(int left);
    void slotLevelTopLeft(QPointF topLeft);
    void slotLevelTopRight(QPointF topRight);
    void slotLevelBottomLeft(QPointF bottomLeft);
    void slotLevelBottomRight(QPointF bottomRight);
    void slotGainRed(int red);
    void slotGainGreen(int green);
    void slotGainBlue(int blue);
    void slotLevelMode_changed(int levelMode);
    void slotAlignPattern_changed(bool enabled);

protected:
    ~EdgeBlendRelay() = default;
    // The previews that take the values now (none is skipped; no null entry).
    virtual QVector<EdgeMainItem *> relayTargets() const = 0;

private:
    template <typename... Params, typename... Args>
    void relay(void (EdgeMainItem::*slot)(Params...), Args... args);
};
