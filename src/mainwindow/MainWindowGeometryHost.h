#pragma once

#include "geometry/GeometryHost.h"

#include <QObject>

class MainWindow;

// What the geometry panels ask of the main window, answered by the window.
// One object per window (a child of it), found with of().
class MainWindowGeometryHost : public QObject, public GeometryHost
{
    Q_OBJECT
public:
    static MainWindowGeometryHost *of(MainWindow *window);

    bool hasConnectedProjector() override;
    bool geoMultiView() override;
    bool lastDiscoveredModelFamilyOne() override;
    int customWarpSlot(const QString &ip) override;
    void uploadWarp(const QString &ip, const std::function<void()> &then) override;
    void buildKeystone(const QString &ip, float keyStoneScale, float opticalAxisValue) override;
    void buildCorner(const QString &ip) override;
    void buildRotation(const QString &ip) override;
    void buildPinBarel(const QString &ip) override;
    void buildArc(const QString &ip) override;
    void blankingChanged(const QString &ip, int top, int bottom, int left, int right) override;
    void setWarpPanel(const QString &ip) override;

private:
    explicit MainWindowGeometryHost(MainWindow *window);
    MainWindow *mWindow;
};
