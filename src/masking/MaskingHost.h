#pragma once

// What the masking panel, pages and views ask of the main window: what the
// task panels work with (the registry's catalogue, with the panel the masks of
// a projector are drawn for, and the connected projectors; the sender, console
// and status line), the window that owns their dialogs, the theme, the panel
// of the mask being edited and the group shown.

#include "common/ProgramDefaults.h"

#include <QSize>
#include <QString>
#include <QStringList>

struct PanelContext;
class QWidget;

class MaskingHost
{
public:
    virtual ~MaskingHost() = default;

    virtual const PanelContext &panelContext() const = 0;
    // Parent of message boxes and the transfer progress dialogs.
    virtual QWidget *dialogParent() = 0;

    virtual int themeIndex() const = 0;
    // The panel of the mask the masking panel edits (its view's own size).
    virtual QSize editedMaskPanel() = 0;
    // The projector group the grid page lays out ("Found": the discovered ones).
    virtual QString currentGroup() const = 0;
    // The single-view page is the masking page in front (else the grid page).
    virtual bool singleMaskViewActive() const = 0;
    // Whether the mask shown for the projector was drawn with no memory
    // chosen, so that nothing keeps it.
    virtual bool hasUnkeptMask(const QString &ip) = 0;
    // That mask becomes the mask of the projector's memory `slot` in the project.
    virtual void keepMask(const QString &ip, int slot) = 0;
};
