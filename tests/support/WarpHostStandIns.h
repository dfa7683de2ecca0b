#pragma once
// Hosts of the warp editors, the custom-warp views and the geometry panels
// for tests that run them without the main window. Every answer is spelled
// out: the first theme, the plain "op " prefix, the command port, no chip,
// the default panel size (with the raw tables of a UHD panel, as its
// catalogue gives them), an empty catalogue, no projector connected; lines
// for the console and the status bar are dropped. A test derives from one
// and answers what it plays.

#include "common/ProgramDefaults.h"
#include "customwarp/CustomWarpHost.h"
#include "geometry/CustomWarpViewHost.h"
#include "geometry/GeometryHost.h"

#include <QSize>
#include <QString>
#include <QStringList>

// The CustomWarpHost answers, on CustomWarpHost or an interface built on it.
template <class Base>
class CustomWarpHostStandInOf : public Base
{
public:
    int currentTheme() const override { return 0; }
    QObject *themeNotifier() override { return nullptr; }
    QString getCmdLeadingByIP(const QString &) override { return QStringLiteral("op "); }
    int getTcpPortByIP(const QString &) override { return Defaults::CommandPort; }
    QString getIChip(const QString &) override { return QString(); }
    QSize getEffectiveResolution(const QString &) override { return Defaults::PanelSize; }
    int getDctType(const QString &, int width, int height) override
    {
        return (width == 3840 && (height == 2160 || height == 2400)) ? 3 : 1;
    }
    int getDctVersion(const QString &) override { return 0; }
    QString getCMDitemByColumnKeyByIP(const QString &, int, const QString &, int) override { return QString(); }
    void displayLogMessage(const QString &) override {}
    QString functionOfObject(const QString &) const override { return QString(); }
    QString cmdName2opByIP(const QString &, const QString &) override { return QString(); }
    int getSmoothPictureValue(const QString &) override { return -1; }
    QString getModelNameByIP(const QString &) override { return QString(); }
    void displayStatusMessage(const QString &) override {}
    QWidget *dialogParent() override { return nullptr; }
};

using CustomWarpHostStandIn = CustomWarpHostStandInOf<CustomWarpHost>;

// The views' further questions: no catalogue function or value, no
// geometry page or basic warp panel, no projector connected, no group, no
// warp grid over the masks.
class CustomWarpViewHostStandIn : public CustomWarpHostStandInOf<CustomWarpViewHost>
{
public:
    bool hasFunction(const QString &, const QString &) override { return false; }
    QString catalogueValue(const QString &, const QString &) override { return QString(); }
    GeoWidget *geometryPage() override { return nullptr; }
    QString cmdName2queryByIP(const QString &, const QString &) override { return QString(); }
    QString getCmdValueByObjectName(const QString &, const QString &) override { return QString(); }
    QStringList connectedIPs() override { return QStringList(); }
    QString currentGroup() override { return QString(); }
    bool maskWarpOverlay() override { return false; }
    BasicWarpWidget *basicWarpPanel() override { return nullptr; }
};

// The geometry panels' questions: the plain "op " prefix, no model or chip,
// the default panel size, a projector connected, the multi view, a model of
// family 1, no warp slot kept; an upload is over at once and the rebuild
// requests are dropped.
class GeometryHostStandIn : public GeometryHost
{
public:
    QString cmdLeadingByIP(const QString &) override { return QStringLiteral("op "); }
    QString modelNameByIP(const QString &) override { return QString(); }
    QString iChip(const QString &) override { return QString(); }
    QSize effectiveResolution(const QString &) override { return Defaults::PanelSize; }
    bool hasConnectedProjector() override { return true; }
    bool geoMultiView() override { return true; }
    bool lastDiscoveredModelFamilyOne() override { return true; }
    int customWarpSlot(const QString &) override { return 0; }
    void uploadWarp(const QString &, const std::function<void()> &then) override
    {
        if (then)
            then();
    }
    void buildKeystone(const QString &, float, float) override {}
    void buildCorner(const QString &) override {}
    void buildRotation(const QString &) override {}
    void buildPinBarel(const QString &) override {}
    void buildArc(const QString &) override {}
    void blankingChanged(const QString &, int, int, int, int) override {}
    void setWarpPanel(const QString &) override {}
};
