#pragma once
// The masking parts' host for tests that run them without the main window.
// Every answer is spelled out: what the panels work with, of its own (an
// empty registry, recorders for what is sent and logged),
// no dialog parent, the first theme, the default panel size for every
// projector and for the edited mask, no group, the grid
// page in front, no mask left unkept. A test derives from it and answers
// what it plays.

#include "PanelContextStandIn.h"

#include "common/ProgramDefaults.h"
#include "masking/MaskingHost.h"

class MaskingHostStandIn : public MaskingHost
{
public:
    const PanelContext &panelContext() const override { return panel.context(); }
    QWidget *dialogParent() override { return nullptr; }
    int themeIndex() const override { return 0; }
    QSize editedMaskPanel() override { return Defaults::PanelSize; }
    QString currentGroup() const override { return QString(); }
    bool singleMaskViewActive() const override { return false; }
    bool hasUnkeptMask(const QString &) override { return false; }
    void keepMask(const QString &, int) override {}

    PanelContextStandIn panel;
};
