/*
 * Gives the custom-warp views access to the window through one host per window, which of() creates
 * on first use. The answers are read from the window at each call, so a change there shows at the
 * next question.
 */
#include "MainWindowCustomWarpHost.h"
#include "registry/ProjectorRegistry.h"

#include "mainwindow/mainwindow.h"
#include "consolelog/ConsoleLog.h"
#include "link/ProjectorLink.h"
#include "widgets/StatusBarLine.h"

MainWindowCustomWarpHost::MainWindowCustomWarpHost(MainWindow *window) : QObject(window), mWindow(window)
{
    // Must stay the same as the name of() searches for, or the existing host is not found.
    setObjectName(QStringLiteral("customWarpHost"));
}

MainWindowCustomWarpHost *MainWindowCustomWarpHost::of(MainWindow *window)
{
    if (auto *host = window->findChild<MainWindowCustomWarpHost *>(QStringLiteral("customWarpHost"),
                                                                   Qt::FindDirectChildrenOnly))
        return host;
    return new MainWindowCustomWarpHost(window);
}

// Returned by value from the window's panel context, so createProjectorServices() must have filled
// that context first.
CustomWarpParts MainWindowCustomWarpHost::parts() const { return mWindow->mPanelContext; }

QObject *MainWindowCustomWarpHost::themeNotifier() { return mWindow; }
QWidget *MainWindowCustomWarpHost::dialogParent() { return mWindow; }
GeoWidget *MainWindowCustomWarpHost::geometryPage() { return mWindow->geoWidget(); }
bool MainWindowCustomWarpHost::maskWarpOverlay() { return mWindow->mMaskWarpOverlay; }
BasicWarpWidget *MainWindowCustomWarpHost::basicWarpPanel() { return mWindow->basicWarpWidget(); }
