// Construction steps served by the subsystems that are in place: command
// catalogue, command link, theme colours and the log console.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/StepTrace.h"
#include "others/OthersMainWidget.h"
#include "ribbon/TaskSwitcher.h"
#include "discovery/IPfinder.h"
#include "discovery/ProjectorDiscovery.h"
#include "geometry/GeoMultiMain.h"
#include "log/QsLog.h"
#include "registry/ProjectorRegistry.h"
#include "widgets/ConsoleWidget.h"
#include "widgets/ThemeColors.h"

#include <QDockWidget>
#include <QTimer>

// Wraps the window's construction steps: nearly every method records its name under "MainWindow::"
// in StepTrace and then does the work or passes it on, so the trace shows the order in which steps
// began. The order matters, because the steps share members. The registry made in
// connectStatusRelays is used by the console, its sources and the clearing of records, the
// settings have to be read before the command file and the port are taken from them, and the
// discovery steps need mDiscovery to exist.
void MainWindow::traceStep(const char *name)
{
    StepTrace::record(QStringLiteral("MainWindow::") + QLatin1String(name));
}

void MainWindow::logLocalInterfaces()
{
    traceStep("logLocalInterfaces");
    for (const ProgramSettings::LocalInterface &entry : ProgramSettings::usableLocalInterfaces()) {
        LOG_INFO() << QStringLiteral("Found Local Network: %1, ReadableName = %2, IP = @%3, MAC = [%4]")
                          .arg(entry.name, entry.readableName, entry.address, entry.mac);
    }
}

void MainWindow::connectStatusRelays()
{
    traceStep("connectStatusRelays");
    // Owned by the window as its child. It comes first because createConsole and
    // clearDiscoveryRecords use the pointer without a test.
    mRegistry = new ProjectorRegistry(this);
    wireCatalogueSources();
    createProjectorServices();
}

void MainWindow::completeUpdatePluginFilesStep()
{
    traceStep("completeUpdatePluginFiles");
    completeUpdatePluginFiles();
}

void MainWindow::buildModelRefStep()
{
    traceStep("buildModelRef");
    buildModelRef();
}

void MainWindow::buildPhotoRefStep()
{
    traceStep("buildPhotoRef");
    buildPhotoRef();
}

void MainWindow::applyThemeColorsStep(int theme)
{
    // Recorded at every call, so each readIni adds an entry to the trace.
    traceStep("applyThemeColors");
    ThemeColors::apply(theme);
}

void MainWindow::listCmdCsvFilesStep()
{
    traceStep("listCmdCsvFiles");
    // Kept for showActiveInConsole too, which logs the list when it meets an unknown model.
    _slAvailablePJ = listCmdCsvFiles();
}

void MainWindow::loadCmdFileStep()
{
    traceStep("loadCmdFile");
    // An empty setting keeps the name mCmdFile already has. The choice has to be made before
    // loading, and cmdStartPageReloadStep reads the same member later.
    if (!mSettings.cmdFile().isEmpty())
        mCmdFile = mSettings.cmdFile();
    loadCmdFile();
}

void MainWindow::initWidgetFuncNameMapStep()
{
    traceStep("initWidgetFuncNameMap");
    initWidgetFuncNameMap();
}

QWidget *MainWindow::createConsole(QDockWidget *dock)
{
    traceStep("createConsole");
    auto *console = new ConsoleWidget(this, dock);
    // The map is passed by address, so the registry has to live as long as the console may read
    // it.
    console->setFunctionNameMap(&mRegistry->captions());
    return console;
}

void MainWindow::cmdStartPageReloadStep()
{
    traceStep("CmdStartPageReload");
    // Cuts at the first dot: "abc.csv" gives "abc", and "a.b.csv" gives just "a". A name without a
    // dot is used whole.
    CmdStartPageReload(mCmdFile.section(QLatin1Char('.'), 0, 0));
}

QWidget *MainWindow::createOthersMainView()
{
    traceStep("createOthersMainView");
    auto *view = new OthersMainWidget(this, ui->stackedWidget);
    view->setObjectName(QStringLiteral("othersMainView"));
    return view;
}

// Where the command console takes its projector from.
void MainWindow::wireConsoleSources()
{
    // Functions rather than values: each is evaluated when the console asks, so it gets the
    // projector that is active then.
    cmdConsoleSources.selectedIp = [this] { return mRegistry->activeIP(); };
    cmdConsoleSources.statusRowIp = [this] { return statusRowIP(); };
    cmdConsoleSources.discoveryReplies = [this] { return mRegistry->discoveryReplies(); };
}

void MainWindow::startDiscoveryReceiver()
{
    traceStep("startDiscoveryReceiver");
    // The port is set first, so that the receiver is made with the configured one in place.
    mDiscovery->ipFinder()->port = mSettings.tcpPort();
    mDiscovery->newUdpReceiver();
}

void MainWindow::startUdpBroadcast()
{
    // Recorded under the name of the slot it starts, not its own, so look for that name in the
    // trace.
    traceStep("slotStartUdpBroadcast");
    mDiscovery->slotStartUdpBroadcast();
}

void MainWindow::deleteDiscoveryReceiver()
{
    traceStep("deleteDiscoveryReceiver");
    mDiscovery->deleteUdpReceiver();
}

void MainWindow::clearDiscoveryRecords()
{
    traceStep("clearDiscoveryRecords");
    mRegistry->clearDiscoveryRecords();
}
