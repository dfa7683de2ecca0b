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

    bool geoMultiView() override;
    bool lastDiscoveredModelFamilyOne() override;
    void uploadWarp(const QString &ip, const std::function<void()> &then) override;

private:
    explicit MainWindowGeometryHost(MainWindow *window);
    MainWindow *mWindow;
};
