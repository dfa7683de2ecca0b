#pragma once

#include "common/ProgramDefaults.h"

#include <QSize>
#include <QString>
#include <QStringList>

struct PanelContext;
class QWidget;

// What the edge-blend panel, page, grid and items need of the main window
// beyond what the task panels work with (panelContext()): the current group and the
// theme. The panel talks to its page directly (EdgeBlendPair.h).
class EdgeBlendHost
{
public:
    virtual ~EdgeBlendHost() = default;

    // What the task panels work with: the registry (the catalogue by
    // address: the model, the effective panel size, 1920 x 1200 when unknown,
    // the "TI ASIC" and the command prefix, "op ", "*", "&ADDRESS."; the
    // connected projectors and their states), the sender and the console.
    virtual const PanelContext &panelContext() const = 0;

    // The addresses of the current tree group, in tree order, and its name.
    virtual QStringList currentGroupIPs() const = 0;
    virtual QString currentGroup() const = 0;
    virtual int themeIndex() const = 0;
    // Parent of the dialogs the page and its items open.
    virtual QWidget *dialogParent() = 0;
};
