#pragma once
// The masking parts' host for tests that run them without the main window.
// Every answer is spelled out: a panel host of its own that answers nothing,
// no dialog parent, the first theme, the default panel size for every
// projector and for the edited mask, no group, the grid
// page in front, no mask left unkept. A test derives from it and answers
// what it plays.

#include "PanelHostStandIn.h"

#include "common/ProgramDefaults.h"
#include "masking/MaskingHost.h"

class MaskingHostStandIn : public MaskingHost
{
public:
    PanelHost *panelHost() override { return &panel; }
    QWidget *dialogParent() override { return nullptr; }
    int themeIndex() const override { return 0; }
    QSize editedMaskPanel() override { return Defaults::PanelSize; }
    QString currentGroup() const override { return QString(); }
    bool singleMaskViewActive() const override { return false; }
    bool hasUnkeptMask(const QString &) override { return false; }
    void keepMask(const QString &, int) override {}

    PanelHostStandIn panel;
};
