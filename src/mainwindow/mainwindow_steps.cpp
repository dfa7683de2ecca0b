// Construction steps served by the subsystems that are in place: command
// catalogue, command link, theme colours and the log console.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/StepTrace.h"
#include "others/OthersMainWidget.h"
#include "discovery/IPfinder.h"
#include "discovery/ProjectorDiscovery.h"
#include "geometry/GeoMultiMain.h"
#include "log/QsLog.h"
#include "widgets/ConsoleWidget.h"
#include "widgets/ThemeColors.h"

#include <QDockWidget>
#include <QTimer>

void MainWindow::traceStep(const char *name)
{
    StepTrace::record(QStringLiteral("MainWindow::") + QLatin1String(name));
}

void MainWindow::logLocalInterfaces()
{
    traceStep("logLocalInterfaces");
    for (const LocalInterface &entry : usableLocalInterfaces()) {
        LOG_INFO() << QStringLiteral("Found Local Network: %1, ReadableName = %2, IP = @%3, MAC = [%4]")
                          .arg(entry.name, entry.readableName, entry.address, entry.mac);
    }
}

void MainWindow::connectStatusRelays()
{
    traceStep("connectStatusRelays");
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
    traceStep("applyThemeColors");
    applyThemeColors(theme);
}

void MainWindow::listCmdCsvFilesStep()
{
    traceStep("listCmdCsvFiles");
    _slAvailablePJ = listCmdCsvFiles();
}

void MainWindow::loadCmdFileStep()
{
    traceStep("loadCmdFile");
    if (!_sCmdFile.isEmpty())
        mCmdFile = _sCmdFile;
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
    console->setFunctionNameMap(&objectName2FuncName);
    return console;
}

// The project actions reach the frame's settings and state through hooks;
// these are the ones the window can already serve.
void MainWindow::wireProjectHooks()
{
    ProjectActionHooks &h = mProjectHooks;
    h.statusPollEnabled = [this] { return _bEnableStatusPoll; };
    h.setStatusPollEnabled = [this](bool on) { _bEnableStatusPoll = on; };
    h.statusPollMinutes = [this] { return _iStatusPoll; };
    h.setStatusPollMinutes = [this](int minutes) {
        _iStatusPoll = qBound(1, minutes, 60);
        if (mStatusPollTimer)
            mStatusPollTimer->start(_iStatusPoll * 60000);
    };
    h.readIni = [this] { readIni(); };
    h.configuredLocalIp = [this] { return _INI_LocalIP; };
    h.configuredTcpPort = [this] { return _iTcpPort; };
    h.retranslateRibbonLabels = [this] { retranslateRibbonLabels(); };
    h.setTakeConfiguredLocalIp = [this](bool on) { mDiscovery->mUseIniLocalIP = on; };
    h.searchProjector = [this](const QString &ip1, const QString &ip2) { mDiscovery->slotSearchProjector(ip1, ip2); };
    h.calibrationActive = [this] { return mRoruzUviruvActive; };
    h.updateWindowTitle = [this] { updateWindowTitle(); };
    h.connectedIPs = [this] { return slConnectedIP; };
    h.theme = [this] { return _iTheme; };
    h.saveWarpsToProject = [this] {
        if (mGeoMultiMain)
            mGeoMultiMain->saveWarpsToProject();
    };
    h.projectorStatusCode = [this](const QString &ip) { return getProjectorStatusCode(ip); };
    h.statusTableVisible = [this] { return ui && ui->tableViewStatus->isVisible(); };
    wireUpdateHooks();
}

void MainWindow::cmdStartPageReloadStep()
{
    traceStep("CmdStartPageReload");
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
    cmdConsoleSources.selectedIp = [this] { return getSelectedIP(); };
    cmdConsoleSources.statusRowIp = [this] { return statusRowIP(); };
    cmdConsoleSources.discoveryReplies = [this] { return mDiscovery->mUdpReplyCount; };
}

void MainWindow::startDiscoveryReceiver()
{
    traceStep("startDiscoveryReceiver");
    mDiscovery->ipFinder()->port = _iTcpPort;
    mDiscovery->newUdpReceiver();
}

void MainWindow::startUdpBroadcast()
{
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
    mDiscovery->mapUdpPJ.clear();
}
