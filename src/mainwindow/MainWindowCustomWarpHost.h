#pragma once

#include "geometry/CustomWarpViewHost.h"

#include <QObject>

class MainWindow;

// What the custom-warp views and their editors ask of the main window,
// answered by the window: theme, the registry's catalogue, the log, the
// status bar and the geometry page. One object per window (a child of it),
// found with of().
class MainWindowCustomWarpHost : public QObject, public CustomWarpViewHost
{
    Q_OBJECT
public:
    static MainWindowCustomWarpHost *of(MainWindow *window);

    int currentTheme() const override;
    QObject *themeNotifier() override;
    const CatalogueLookup &lookup() const override;
    int getTcpPortByIP(const QString &ip) override;
    void displayLogMessage(const QString &text) override;
    void displayStatusMessage(const QString &text) override;
    QWidget *dialogParent() override;

    GeoWidget *geometryPage() override;
    QStringList connectedIPs() override;
    QString currentGroup() override;
    bool maskWarpOverlay() override;
    BasicWarpWidget *basicWarpPanel() override;

private:
    explicit MainWindowCustomWarpHost(MainWindow *window);
    MainWindow *mWindow;
};
