#pragma once
// Hosts of the warp editors, the custom-warp views and the geometry panels
// for tests that run them without the main window. Every answer is spelled
// out: the first theme, the command port, no catalogue (the lookup's neutral
// answers: the plain "op " prefix, no chip, the default panel size with the
// raw tables of a UHD panel), no projector connected; lines for the console
// and the status bar are dropped. A test derives from one and answers what
// it plays.

#include "catalogue/CatalogueLookup.h"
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
    const CatalogueLookup &lookup() const override { return catalogueLookup; }
    int getTcpPortByIP(const QString &) override { return Defaults::CommandPort; }
    void displayLogMessage(const QString &) override {}
    void displayStatusMessage(const QString &) override {}
    QWidget *dialogParent() override { return nullptr; }

    // The catalogue the editors read; none until a test hands one over.
    CatalogueLookup catalogueLookup;
};

using CustomWarpHostStandIn = CustomWarpHostStandInOf<CustomWarpHost>;

// The views' further questions: no
// geometry page or basic warp panel, no projector connected, no group, no
// warp grid over the masks.
class CustomWarpViewHostStandIn : public CustomWarpHostStandInOf<CustomWarpViewHost>
{
public:
    GeoWidget *geometryPage() override { return nullptr; }
    QStringList connectedIPs() override { return QStringList(); }
    QString currentGroup() override { return QString(); }
    bool maskWarpOverlay() override { return false; }
    BasicWarpWidget *basicWarpPanel() override { return nullptr; }
};

// The geometry panels' questions: the multi view, a model of family 1; an
// upload is over at once.
class GeometryHostStandIn : public GeometryHost
{
public:
    bool geoMultiView() override { return true; }
    bool lastDiscoveredModelFamilyOne() override { return true; }
    void uploadWarp(const QString &, const std::function<void()> &then) override
    {
        if (then)
            then();
    }
};
