// Resolution while showing, projector-map and layout lookups of the main
// window over the Lookups functions.
#include "mainwindow/mainwindow.h"

#include "common/globals.h"
#include "log/QsLog.h"
#include "lookups/ProjectorLookups.h"

QSize MainWindow::getActiveResolution(const QString &ip)
{
    const int code = mProjectHooks.projectorStatusCode ? mProjectHooks.projectorStatusCode(ip) : -1;
    return Lookups::activeResolution(code, [this, ip] { return catalogueLookup().getEffectiveResolution(ip); });
}

void MainWindow::buildProjectorMap(ProjectorNetMap &map)
{
    map = Lookups::buildProjectorMap(mProjectHooks.treeEntries ? mProjectHooks.treeEntries()
                                                               : QList<QPair<QString, int>>());
}

QStringList MainWindow::refreshProjectorMap()
{
    ProjectorNetMap map;
    buildProjectorMap(map);
    if (mProjectHooks.storeProjectorMap)
        mProjectHooks.storeProjectorMap(map);
    const int _iTcpPort = mProjectHooks.configuredTcpPort ? mProjectHooks.configuredTcpPort() : 7000;
    const QList<QPair<QString, int>> probes = Lookups::probeList(map, _iTcpPort);
    return mProjectHooks.probeAddresses ? mProjectHooks.probeAddresses(probes) : QStringList();
}

bool MainWindow::isGroupLayoutFull(const QString &group)
{
    return Lookups::isGroupLayoutFullFile(projectDir + QStringLiteral("/Projectors.csv"), group);
}

void MainWindow::slotDecideLayoutEditEnable()
{
    if (!mProjectHooks.setLayoutEditEnabled)
        return;
    const bool current = mProjectHooks.layoutEditEnabled ? mProjectHooks.layoutEditEnabled() : false;
    mProjectHooks.setLayoutEditEnabled(Lookups::layoutEditEnabled(
        mProjectHooks.statusTableVisible && mProjectHooks.statusTableVisible(),
        mProjectHooks.calibrationActive && mProjectHooks.calibrationActive(),
        mProjectHooks.currentGroup ? mProjectHooks.currentGroup() : QString(), current));
}

