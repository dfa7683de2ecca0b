#include "MainWindowCustomWarpHost.h"
#include "registry/ProjectorRegistry.h"

#include "mainwindow/mainwindow.h"
#include "link/ProjectorLink.h"

MainWindowCustomWarpHost::MainWindowCustomWarpHost(MainWindow *window) : QObject(window), mWindow(window)
{
    setObjectName(QStringLiteral("customWarpHost"));
}

MainWindowCustomWarpHost *MainWindowCustomWarpHost::of(MainWindow *window)
{
    if (auto *host = window->findChild<MainWindowCustomWarpHost *>(QStringLiteral("customWarpHost"),
                                                                   Qt::FindDirectChildrenOnly))
        return host;
    return new MainWindowCustomWarpHost(window);
}

int MainWindowCustomWarpHost::currentTheme() const { return mWindow->settings().theme(); }
QObject *MainWindowCustomWarpHost::themeNotifier() { return mWindow; }
const CatalogueLookup &MainWindowCustomWarpHost::lookup() const { return mWindow->registry()->catalogue(); }
int MainWindowCustomWarpHost::getTcpPortByIP(const QString &ip) { return mWindow->commandLink()->getTcpPortByIP(ip); }
void MainWindowCustomWarpHost::displayLogMessage(const QString &text) { mWindow->displayLogMessage(text); }
void MainWindowCustomWarpHost::displayStatusMessage(const QString &text) { mWindow->displayStatusMessage(text); }
QWidget *MainWindowCustomWarpHost::dialogParent() { return mWindow; }
GeoWidget *MainWindowCustomWarpHost::geometryPage() { return mWindow->geoWidget(); }
QStringList MainWindowCustomWarpHost::connectedIPs() { return mWindow->registry()->connectedIPs(); }
QString MainWindowCustomWarpHost::currentGroup() { return mWindow->registry()->currentGroup(); }
bool MainWindowCustomWarpHost::maskWarpOverlay() { return mWindow->mMaskWarpOverlay; }
BasicWarpWidget *MainWindowCustomWarpHost::basicWarpPanel() { return mWindow->basicWarpWidget(); }
