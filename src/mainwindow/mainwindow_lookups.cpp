// Model, resolution and projector-map lookups of the main window: thin
// forwarders to the Lookups functions over the command catalogue.
#include "mainwindow/mainwindow.h"
#include "mainwindow/ProjectActionHost.h"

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
    const int code = mProjectHost->projectorStatusCode(ip);
    return Lookups::activeResolution(code, [this, ip] { return getEffectiveResolution(ip); });
}

void MainWindow::buildProjectorMap(ProjectorNetMap &map)
{
    map = Lookups::buildProjectorMap(mProjectHost->treeEntries());
}

QStringList MainWindow::refreshProjectorMap()
{
    ProjectorNetMap map;
    buildProjectorMap(map);
    mProjectHost->storeProjectorMap(map);
    const QList<QPair<QString, int>> probes = Lookups::probeList(map, mProjectHost->configuredTcpPort());
    return mProjectHost->probeAddresses(probes);
}

bool MainWindow::isGroupLayoutFull(const QString &group)
{
    return Lookups::isGroupLayoutFullFile(projectDir + QStringLiteral("/Projectors.csv"), group);
}

void MainWindow::slotDecideLayoutEditEnable()
{
    ProjectActionHost *h = mProjectHost;
    h->setLayoutEditEnabled(Lookups::layoutEditEnabled(h->statusTableVisible(), h->calibrationActive(),
                                                       h->currentGroup(), h->layoutEditEnabled()));
}

void MainWindow::slotNetworkOnlineStateChanged(bool isOnline)
{
    QLOG_DEBUG() << "999999 - " << (isOnline ? "true" : "false");
}
