#pragma once
// Task-panel hosts for tests that run panels without the main window. Every
// answer is spelled out: no caption table, an empty catalogue, the command
// port, no state known, no projector connected; lines for the console and
// the status bar are dropped. A test derives from one and answers what it
// plays.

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
    QString functionOfObject(const QString &) const override { return QString(); }
    bool hasCaptionTable() const override { return false; }
    QString cmdName2opByIP(const QString &, const QString &) override { return QString(); }
    bool cmdNameNotFoundByIP(const QString &, const QString &) override { return true; }
    QString getCMDitemByColumnKeyByIP(const QString &, int, const QString &, int) override { return QString(); }
    void convertCmdResultValue(const QString &, const QString &, QString &) override {}
    bool isModelFamilyK1(const QString &) override { return false; }
    bool isModelFamilyMKII(const QString &) override { return false; }
    void updateComboBox(const char *, QComboBox *, const QString &, const QString &, const QStringList &) override {}
    void updateSlider(const QString &, QSlider *, const QString &) override {}
    void updateSpinBox(const QString &, QSpinBox *, const QString &) override {}
    void updateComboBoxFromProject(const QString &, const char *, QComboBox *, const QString &,
                                   const QString &) override
    {
    }
    void updateSliderFromProject(const QString &, QSlider *, const QString &, const QString &) override {}
    void updateSpinBoxFromProject(const QString &, QSpinBox *, const QString &, const QString &) override {}
    int tcpPortByIP(const QString &) override { return Defaults::CommandPort; }
    int projectorStatusCode(const QString &) override { return StateOther; }
    QStringList connectedIPs() const override { return QStringList(); }
    void displayLogMessage(const QString &) override {}
    void logFile(const QString &) override {}
    void displayStatusMessage(const QString &) override {}
};

using PanelHostStandIn = PanelHostStandInOf<PanelHost>;

// The custom warp panel's further questions: no query line, the plain "op "
// prefix, no chip, connected when a projector is, the first theme; the
// window's senders and status bar take nothing.
class CustomWarpPanelHostStandIn : public PanelHostStandInOf<CustomWarpPanelHost>
{
public:
    QString cmdName2queryByIP(const QString &, const QString &) override { return QString(); }
    QString leadingByIP(const QString &) override { return QStringLiteral("op "); }
    QString iChipByIP(const QString &) override { return QString(); }
    bool hasConnectedProjector() const override { return !connectedIPs().isEmpty(); }
    int themeIndex() const override { return 0; }
    void sendMainTcpCmd(const QString &, const QString &, int) override {}
    void sendMainTcpCmds(const QTime &, const QString &, const QStringList &, int) override {}
    void showStatusBar(const QString &, const QStringList &) override {}
};
