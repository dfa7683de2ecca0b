#pragma once

#include "panelcycle/PanelHost.h"

#include <QString>
#include <QStringList>
#include <QTime>

// What the custom warp panel needs of the main window beyond
// the task panels' lookups: the projector's query line, command prefix and
// chip text, the main window's own command senders and status bar, and the
// current theme. The defaults let the panel run on its own (tests).
class CustomWarpPanelHost : public PanelHost
{
public:
    // "op <key> ?" for a function name without brackets; null when the
    // projector's catalogue has no such function.
    virtual QString cmdName2queryByIP(const QString &function, const QString &ip)
    { Q_UNUSED(function); Q_UNUSED(ip); return QString(); }
    // Command prefix of the projector: "op ", "*" or "&" + address + ".".
    virtual QString leadingByIP(const QString &ip) { Q_UNUSED(ip); return QStringLiteral("op "); }
    // The catalogue's "I Chip" text of the projector.
    virtual QString iChipByIP(const QString &ip) { Q_UNUSED(ip); return QString(); }
    virtual bool hasConnectedProjector() const { return !connectedIPs().isEmpty(); }
    virtual int themeIndex() const { return 0; }
    // The main window's senders (their replies go to the main window).
    virtual void sendMainTcpCmd(const QString &ip, const QString &cmd, int port)
    { Q_UNUSED(ip); Q_UNUSED(cmd); Q_UNUSED(port); }
    virtual void sendMainTcpCmds(const QTime &start, const QString &ip, const QStringList &cmds, int port)
    { Q_UNUSED(start); Q_UNUSED(ip); Q_UNUSED(cmds); Q_UNUSED(port); }
    virtual void showStatusBar(const QString &text, const QStringList &items) { Q_UNUSED(text); Q_UNUSED(items); }
};
