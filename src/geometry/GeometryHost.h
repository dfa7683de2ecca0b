#pragma once

#include "common/ProgramDefaults.h"

#include <QSize>
#include <QString>

#include <functional>

// What the geometry panels need of the main window beyond the task panels'
// PanelHost: projector facts (leading, model, chip, panel size), the
// geometry task's view mode, the warp upload, and the rebuild requests the
// panel's control links send when a warp value changed. The main window
// implements it; every function has a harmless default so that the panels
// also work on their own (tests).
class GeometryHost
{
public:
    virtual ~GeometryHost() = default;

    // Command prefix of a projector: "op ", "*" or "&ADDRESS.".
    virtual QString cmdLeadingByIP(const QString &ip) { Q_UNUSED(ip); return QStringLiteral("op "); }
    virtual QString modelNameByIP(const QString &ip) { Q_UNUSED(ip); return QString(); }
    virtual QString iChip(const QString &ip) { Q_UNUSED(ip); return QString(); }
    // Panel resolution the projector shows its picture in.
    virtual QSize effectiveResolution(const QString &ip) { Q_UNUSED(ip); return Defaults::PanelSize; }
    virtual bool hasConnectedProjector() { return true; }
    // True while the geometry task shows the multi-projector view.
    virtual bool geoMultiView() { return true; }
    // Whether the model of the latest discovery reply is one the program knows.
    virtual bool lastDiscoveredModelKnown() { return true; }
    // Custom-warp memory slot the project keeps for a projector (0: none).
    virtual int customWarpSlot(const QString &ip) { Q_UNUSED(ip); return 0; }
    // Writes the shown view's warp of a projector to it; `then` runs once
    // the write is over.
    virtual void uploadWarp(const QString &ip, const std::function<void()> &then)
    {
        Q_UNUSED(ip);
        if (then)
            then();
    }

    // Rebuild requests of the basic warp panel (the main window rebuilds the
    // model and hands it to the previews).
    virtual void buildKeystone(const QString &ip, float keyStoneScale, float opticalAxisValue)
    { Q_UNUSED(ip); Q_UNUSED(keyStoneScale); Q_UNUSED(opticalAxisValue); }
    virtual void buildCorner(const QString &ip) { Q_UNUSED(ip); }
    virtual void buildRotation(const QString &ip) { Q_UNUSED(ip); }
    virtual void buildPinBarel(const QString &ip) { Q_UNUSED(ip); }
    virtual void buildArc(const QString &ip) { Q_UNUSED(ip); }
    // The four amounts travel in the order top, bottom, left, right.
    virtual void blankingChanged(const QString &ip, int top, int bottom, int left, int right)
    { Q_UNUSED(ip); Q_UNUSED(top); Q_UNUSED(bottom); Q_UNUSED(left); Q_UNUSED(right); }
    // The projector's panel size changed: models and previews follow it.
    virtual void setWarpPanel(const QString &ip) { Q_UNUSED(ip); }
};
