// Resolution while showing, projector-map and layout lookups of the main
// window over the Lookups functions.
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "mainwindow/ProjectActionHost.h"

#include "common/ProgramDefaults.h"
#include "common/globals.h"
#include "log/QsLog.h"
#include "lookups/ProjectorLookups.h"

// Answers the window's questions about projectors and layouts by collecting live state from the
// registry, settings, project host and project directory and passing it to the Lookups functions,
// which hold the rules.
QSize MainWindow::getActiveResolution(const QString &ip)
{
    const int code = mRegistry->statusCode(ip);
    return Lookups::activeResolution(code, [this, ip] { return catalogueLookup().getEffectiveResolution(ip); });
}

void MainWindow::buildProjectorMap(ProjectorNetMap &map)
{
    map = Lookups::buildProjectorMap(mProjectHost->treeEntries());
}

// The registry gets the freshly built map before any probe is started. The configured TCP port
// goes into the probe list, and the callback is moved on to the host together with the probes.
void MainWindow::refreshProjectorMap(std::function<void(const QStringList &)> done)
{
    ProjectorNetMap map;
    buildProjectorMap(map);
    mRegistry->setListedPorts(map);
    const QList<QPair<QString, int>> probes = Lookups::probeList(map, mSettings.tcpPort());
    mProjectHost->probeAddresses(probes, std::move(done));
}

bool MainWindow::isGroupLayoutFull(const QString &group)
{
    return Lookups::isGroupLayoutFullFile(projectDir + QStringLiteral("/Projectors.csv"), group);
}

void MainWindow::slotDecideLayoutEditEnable()
{
    // The present enabled state is itself one of the inputs, next to table visibility, calibration
    // and group.
    ProjectActionHost *h = mProjectHost;
    h->setLayoutEditEnabled(Lookups::layoutEditEnabled(h->statusTableVisible(), h->calibrationActive(),
                                                       mRegistry->currentGroup(), h->layoutEditEnabled()));
}

