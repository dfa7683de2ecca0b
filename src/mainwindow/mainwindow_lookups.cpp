// Model, resolution and projector-map lookups of the main window: thin
// forwarders to the Lookups functions over the command catalogue.
#include "mainwindow/mainwindow.h"

#include "common/ProgramDefaults.h"
#include "common/globals.h"
#include "log/QsLog.h"
#include "lookups/ProjectorLookups.h"

namespace {
const int ValueColumn = 3;
const int FunctionColumn = 1;
} // namespace

QString MainWindow::getCmdValueTextByIP(const QString &ip, const QString &name)
{
    return getCMDitemByColumnKeyByIP(ip, ValueColumn, name, FunctionColumn);
}

int MainWindow::getCmdIntValueByIP(const QString &ip, const QString &name, int defaultValue)
{
    return Lookups::intValue(getCmdValueTextByIP(ip, name), defaultValue);
}

QSize MainWindow::getModelNativeResolution(const QString &ip)
{
    return Lookups::modelNativeResolution(getCmdValueTextByIP(ip, QStringLiteral("Native Resolution Width")),
                                          getCmdValueTextByIP(ip, QStringLiteral("Native Resolution Height")));
}

QSize MainWindow::getEffectiveResolution(const QString &ip)
{
    Lookups::EffectiveResolutionSources sources;
    sources.smoothPicture = [this, ip] { return getSmoothPictureValue(ip); };
    sources.signalResolution = [this, ip] { return getNativeResolution(ip); };
    sources.modelName = [this, ip] { return getModelNameByIP(ip); };
    return Lookups::effectiveResolution(getCmdValueTextByIP(ip, QStringLiteral("Native Resolution Width")),
                                        getCmdValueTextByIP(ip, QStringLiteral("Native Resolution Height")),
                                        sources);
}

QSize MainWindow::getActiveResolution(const QString &ip)
{
    const int code = mProjectHooks.projectorStatusCode ? mProjectHooks.projectorStatusCode(ip) : -1;
    return Lookups::activeResolution(code, [this, ip] { return getEffectiveResolution(ip); });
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
    const int tcpPort = mProjectHooks.configuredTcpPort ? mProjectHooks.configuredTcpPort() : Defaults::CommandPort;
    const QList<QPair<QString, int>> probes = Lookups::probeList(map, tcpPort);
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

void MainWindow::slotNetworkOnlineStateChanged(bool isOnline)
{
    QLOG_DEBUG() << "999999 - " << (isOnline ? "true" : "false");
}
