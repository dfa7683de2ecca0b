#include "MainWindowCustomWarpHost.h"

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
QString MainWindowCustomWarpHost::getCmdLeadingByIP(const QString &ip)
{
    return mWindow->catalogueLookup().getCmdLeadingByIP(ip);
}
int MainWindowCustomWarpHost::getTcpPortByIP(const QString &ip) { return mWindow->commandLink()->getTcpPortByIP(ip); }
QString MainWindowCustomWarpHost::getIChip(const QString &ip) { return mWindow->catalogueLookup().getIChip(ip); }
QSize MainWindowCustomWarpHost::getEffectiveResolution(const QString &ip)
{
    return mWindow->catalogueLookup().getEffectiveResolution(ip);
}
int MainWindowCustomWarpHost::getDctType(const QString &ip, int width, int height)
{
    return mWindow->catalogueLookup().getDctType(ip, width, height);
}
int MainWindowCustomWarpHost::getDctVersion(const QString &ip) { return mWindow->catalogueLookup().getDctVersion(ip); }
QString MainWindowCustomWarpHost::getCMDitemByColumnKeyByIP(const QString &ip, int column, const QString &key,
                                                            int keyColumn)
{
    return mWindow->catalogueLookup().getCMDitemByColumnKeyByIP(ip, column, key, keyColumn);
}
void MainWindowCustomWarpHost::displayLogMessage(const QString &text) { mWindow->displayLogMessage(text); }
QString MainWindowCustomWarpHost::functionOfObject(const QString &objectName) const
{
    return mWindow->objectName2FuncName.value(objectName);
}
QString MainWindowCustomWarpHost::cmdName2opByIP(const QString &function, const QString &ip)
{
    return mWindow->catalogueLookup().cmdName2opByIP(function, ip);
}
int MainWindowCustomWarpHost::getSmoothPictureValue(const QString &ip)
{
    return mWindow->catalogueLookup().getSmoothPictureValue(ip);
}
QString MainWindowCustomWarpHost::getModelNameByIP(const QString &ip)
{
    return mWindow->catalogueLookup().getModelNameByIP(ip);
}
void MainWindowCustomWarpHost::displayStatusMessage(const QString &text) { mWindow->displayStatusMessage(text); }
QWidget *MainWindowCustomWarpHost::dialogParent() { return mWindow; }

bool MainWindowCustomWarpHost::hasFunction(const QString &ip, const QString &objectName)
{
    return !mWindow->catalogueLookup().cmdNameNotFoundByIP(objectName, ip);
}

QString MainWindowCustomWarpHost::catalogueValue(const QString &ip, const QString &function)
{
    return mWindow->catalogueLookup().getCMDitemByColumnKeyByIP(ip, 3, function, 1);
}

GeoWidget *MainWindowCustomWarpHost::geometryPage() { return mWindow->geoWidget(); }
QString MainWindowCustomWarpHost::cmdName2queryByIP(const QString &function, const QString &ip)
{
    return mWindow->catalogueLookup().cmdName2queryByIP(function, ip);
}
QString MainWindowCustomWarpHost::getCmdValueByObjectName(const QString &ip, const QString &objectName)
{
    return mWindow->catalogueLookup().getCmdValueByObjectName(ip, objectName);
}
QStringList MainWindowCustomWarpHost::connectedIPs() { return mWindow->slConnectedIP; }
QString MainWindowCustomWarpHost::currentGroup() { return mWindow->_currGroup; }
bool MainWindowCustomWarpHost::maskWarpOverlay() { return mWindow->mMaskWarpOverlay; }
BasicWarpWidget *MainWindowCustomWarpHost::basicWarpPanel() { return mWindow->basicWarpWidget(); }
