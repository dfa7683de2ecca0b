#pragma once

#include "common/ProgramDefaults.h"

#include <QSize>
#include <QString>
#include <QStringList>

class PanelHost;
class QWidget;

// What the edge-blend panel, page, grid and items need of the main window
// beyond the task panels' lookups (panelHost()): the projector's model,
// panel size and layout kind, the current group and the theme. The panel
// talks to its page directly (EdgeBlendPair.h).
class EdgeBlendHost
{
public:
    virtual ~EdgeBlendHost() = default;

    virtual PanelHost *panelHost() = 0;

    virtual bool hasConnectedProjector() const = 0;
    virtual QString modelNameByIP(const QString &ip) = 0;
    // The projector's effective panel size (1920 x 1200 when unknown).
    virtual QSize effectiveResolution(const QString &ip) = 0;
    // The catalogue's "TI ASIC" is "7451".
    virtual bool isTiAsic7451(const QString &ip) = 0;
    // Command prefix of the projector ("op ", "*", "&ADDRESS.").
    virtual QString cmdLeadingByIP(const QString &ip) = 0;
    // The addresses of the current tree group, in tree order, and its name.
    virtual QStringList currentGroupIPs() const = 0;
    virtual QString currentGroup() const = 0;
    virtual int themeIndex() const = 0;
    // Parent of the dialogs the page and its items open.
    virtual QWidget *dialogParent() = 0;
};
