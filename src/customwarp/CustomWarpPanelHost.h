#pragma once

#include "panelcycle/PanelHost.h"

#include <QString>
#include <QStringList>
#include <QTime>

// What the custom warp panel needs of the main window beyond
// the task panels' lookups: the projector's query line, command prefix and
// chip text, the main window's own command senders and status bar, and the
// current theme.
class CustomWarpPanelHost : public PanelHost
{
public:
    // "op <key> ?" for a function name without brackets; null when the
    // projector's catalogue has no such function.
    virtual QString cmdName2queryByIP(const QString &function, const QString &ip) = 0;
    // Command prefix of the projector: "op ", "*" or "&" + address + ".".
    virtual QString leadingByIP(const QString &ip) = 0;
    // The catalogue's "I Chip" text of the projector.
    virtual QString iChipByIP(const QString &ip) = 0;
    virtual bool hasConnectedProjector() const = 0;
    virtual int themeIndex() const = 0;
    // The main window's senders (their replies go to the main window).
    virtual void sendMainTcpCmd(const QString &ip, const QString &cmd, int port) = 0;
    virtual void sendMainTcpCmds(const QTime &start, const QString &ip, const QStringList &cmds, int port) = 0;
    virtual void showStatusBar(const QString &text, const QStringList &items) = 0;
};
