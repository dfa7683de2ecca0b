#pragma once

#include "customwarp/CustomWarpParts.h"
#include "geometry/CustomWarpViewHost.h"

#include <QObject>

class MainWindow;

// What only the main window answers for the custom-warp views and their
// editors: its theme changes, the parent of their dialogs, the geometry page
// and the panels of the geometry task. One object per window (a child of
// it), found with of(); parts() are the program's own the views are built
// with.
class MainWindowCustomWarpHost : public QObject, public CustomWarpViewHost
{
    Q_OBJECT
public:
    static MainWindowCustomWarpHost *of(MainWindow *window);

    // The registry with its catalogue, the command link, the console log, the
    // status line and the settings of the window.
    CustomWarpParts parts() const;

    QObject *themeNotifier() override;
    QWidget *dialogParent() override;
    GeoWidget *geometryPage() override;
    bool maskWarpOverlay() override;
    BasicWarpWidget *basicWarpPanel() override;

private:
    explicit MainWindowCustomWarpHost(MainWindow *window);
    MainWindow *mWindow;
};
