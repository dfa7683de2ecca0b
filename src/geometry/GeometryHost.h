#pragma once

#include "common/ProgramDefaults.h"

#include <QSize>
#include <QString>

#include <functional>

// What the geometry panels need of the main window beyond what every task
// panel works with (PanelContext: the registry's catalogue gives the
// projector's prefix, model, chip and panel size, and the registry the
// connected projectors): the geometry task's view mode and the warp upload.
// The main window implements it.
class GeometryHost
{
public:
    virtual ~GeometryHost() = default;

    // True while the geometry task shows the multi-projector view.
    virtual bool geoMultiView() = 0;
    // Whether the model of the latest discovery reply is of model family 1
    // (ModelFamily::classify): the basic warp panel of such a model reads its
    // values again after the active warp was read.
    virtual bool lastDiscoveredModelFamilyOne() = 0;
    // Writes the shown view's warp of a projector to it; `then` runs once
    // the write is over.
    virtual void uploadWarp(const QString &ip, const std::function<void()> &then) = 0;
};

// Where the basic warp panel's rebuild requests go when a warp value of its
// controls changed: the previews drawn from its values (BasicWarpPreviews),
// which rebuild the model and hand it to the views.
class BasicWarpPreviewSink
{
public:
    virtual ~BasicWarpPreviewSink() = default;

    virtual void buildKeystone(const QString &ip, float keyStoneScale, float opticalAxisValue) = 0;
    virtual void buildCorner(const QString &ip) = 0;
    virtual void buildRotation(const QString &ip) = 0;
    virtual void buildPinBarel(const QString &ip) = 0;
    virtual void buildArc(const QString &ip) = 0;
    // The four amounts travel in the order top, bottom, left, right.
    virtual void blankingChanged(const QString &ip, int top, int bottom, int left, int right) = 0;
    // The projector's panel size changed: models and previews follow it.
    virtual void setWarpPanel(const QString &ip) = 0;
};
