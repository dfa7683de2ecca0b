#pragma once
// Task-panel hosts for tests that run panels without the main window. Every
// answer is spelled out: no catalogue (the lookup's neutral answers), the
// command port, no state known, no projector connected; lines for the console and
// the status bar are dropped. A test derives from one and answers what it
// plays.

#include "catalogue/CatalogueLookup.h"
#include "common/ProgramDefaults.h"
#include "customwarp/CustomWarpPanelHost.h"
#include "panelcycle/PanelHost.h"
#include "projectors/ProjectorStatusCode.h"

#include <QString>
#include <QStringList>
#include <QTime>

// The PanelHost answers, on PanelHost or an interface built on it.
template <class Base>
class PanelHostStandInOf : public Base
{
public:
    const CatalogueLookup &lookup() const override { return catalogueLookup; }
    int tcpPortByIP(const QString &) override { return Defaults::CommandPort; }
    int projectorStatusCode(const QString &) override { return StateOther; }
    QStringList connectedIPs() const override { return QStringList(); }
    void displayLogMessage(const QString &) override {}
    void logFile(const QString &) override {}
    void displayStatusMessage(const QString &) override {}

    // The catalogue the panels read; none until a test hands one over.
    CatalogueLookup catalogueLookup;
};

using PanelHostStandIn = PanelHostStandInOf<PanelHost>;

// The custom warp panel's further questions: connected when a projector is, the first theme; the
// window's senders and status bar take nothing.
class CustomWarpPanelHostStandIn : public PanelHostStandInOf<CustomWarpPanelHost>
{
public:
    bool hasConnectedProjector() const override { return !connectedIPs().isEmpty(); }
    int themeIndex() const override { return 0; }
    void sendMyTcpCmd(const QString &, const QString &, int) override {}
    void sendMyTcpCmds(const QTime &, const QString &, const QStringList &, int) override {}
    void showStatusBar(const QString &, const QStringList &) override {}
};
