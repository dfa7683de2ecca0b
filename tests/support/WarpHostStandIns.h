#pragma once
// Hosts of the warp editors, the custom-warp views and the geometry panels
// for tests that run them without the main window, with the parts the
// editors and views are built with (parts()). Every answer is spelled out:
// the first theme, the command port, no catalogue (the lookup's neutral
// answers: the plain "op " prefix, no chip, the default panel size with the
// raw tables of a UHD panel), no projector connected, no group; lines for
// the console and the status line are kept (RecordingConsole). A test
// derives from one and answers what it plays.

#include "../support/RecordingConsole.h"
#include "../support/RecordingSender.h"

#include "catalogue/CatalogueLookup.h"
#include "customwarp/CustomWarpHost.h"
#include "customwarp/CustomWarpParts.h"
#include "geometry/CustomWarpViewHost.h"
#include "geometry/GeometryHost.h"
#include "registry/ProjectorRegistry.h"
#include "settings/ProgramSettings.h"

#include <QSize>
#include <QString>
#include <QStringList>

// The CustomWarpHost answers, on CustomWarpHost or an interface built on it,
// and the parts an editor or a view is built with.
template <class Base>
class CustomWarpHostStandInOf : public Base
{
public:
    QObject *themeNotifier() override { return nullptr; }
    QWidget *dialogParent() override { return nullptr; }

    // The catalogue the editors read: catalogueLookup unless a test answers
    // another.
    virtual const CatalogueLookup &lookup() const { return catalogueLookup; }
    CustomWarpParts parts()
    {
        CustomWarpParts parts;
        parts.catalogue = &lookup();
        parts.sender = &sender;
        parts.console = &console;
        parts.statusLine = &statusLine;
        parts.settings = &settings;
        parts.registry = &registry;
        return parts;
    }

    // None until a test hands one over.
    CatalogueLookup catalogueLookup;
    RecordingSender sender;
    RecordingConsole console;
    RecordingStatusLine statusLine;
    ProgramSettings settings;
    ProjectorRegistry registry;
};

using CustomWarpHostStandIn = CustomWarpHostStandInOf<CustomWarpHost>;

// The views' further questions: no
// geometry page or basic warp panel, no warp grid over the masks.
class CustomWarpViewHostStandIn : public CustomWarpHostStandInOf<CustomWarpViewHost>
{
public:
    GeoWidget *geometryPage() override { return nullptr; }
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
