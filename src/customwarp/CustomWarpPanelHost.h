#pragma once

#include "panelcycle/PanelHost.h"

#include <QString>
#include <QStringList>
#include <QTime>

// What the custom warp panel needs of the main window beyond the task
// panels' host (the projector's query line, command prefix and chip text
// come from its catalogue lookup): the main window's own command senders and
// status bar, and the current theme.
class CustomWarpPanelHost : public PanelHost
{
public:
    virtual bool hasConnectedProjector() const = 0;
    virtual int themeIndex() const = 0;
    // The main window's senders (their replies go to the main window).
    virtual void sendMyTcpCmd(const QString &ip, const QString &cmd, int port) = 0;
    virtual void sendMyTcpCmds(const QTime &start, const QString &ip, const QStringList &cmds, int port) = 0;
    virtual void showStatusBar(const QString &text, const QStringList &items) = 0;
};
