// Construction steps served by the subsystems that are in place: command
// catalogue, command link, theme colours and the log console.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/StepTrace.h"
#include "others/OthersMainWidget.h"
#include "ribbon/TaskSwitcher.h"
#include "discovery/IPfinder.h"
#include "geometry/GeoMultiMain.h"
#include "discovery/MyUdpRX.h"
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
    for (const ProgramSettings::LocalInterface &entry : ProgramSettings::usableLocalInterfaces()) {
        LOG_INFO() << QStringLiteral("Found Local Network: %1, ReadableName = %2, IP = @%3, MAC = [%4]")
                          .arg(entry.name, entry.readableName, entry.address, entry.mac);
    }
}

void MainWindow::connectStatusRelays()
{
    traceStep("connectStatusRelays");
    initCommandLink();
    connect(this, &MainWindow::sigNewCheckStatus, this, &MainWindow::slotNewCheckStatus);
    connect(this, &MainWindow::sigNewCheckStatusByIP, this, &MainWindow::slotNewCheckStatusByIP);
    connect(this, &MainWindow::sigGotReturnStatusValue, this, &MainWindow::slotGotReturnStatusValue);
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
    console->setFunctionNameMap(&objectName2FuncName);
    return console;
}

// The project actions reach the frame's settings and state through hooks;
// these are the ones the window can already serve.
void MainWindow::wireProjectHooks()
{
    ProjectActionHooks &h = mProjectHooks;
    h.statusPollEnabled = [this] { return mSettings.statusPollEnabled(); };
    h.setStatusPollEnabled = [this](bool on) { mSettings.setStatusPollEnabled(on); };
    h.statusPollMinutes = [this] { return mSettings.statusPollMinutes(); };
    h.setStatusPollMinutes = [this](int minutes) {
        mSettings.setStatusPollMinutes(minutes);
        if (mStatusPollTimer)
            mStatusPollTimer->start(mSettings.statusPollMinutes() * 60000);
    };
    h.readIni = [this] { readIni(); };
    h.configuredLocalIp = [this] { return mSettings.configuredLocalIP(); };
    h.configuredTcpPort = [this] { return mSettings.tcpPort(); };
    h.retranslateRibbonLabels = [this] { retranslateRibbonLabels(); };
    h.setTakeConfiguredLocalIp = [this](bool on) { mUseIniLocalIP = on; };
    h.searchProjector = [this](const QString &ip1, const QString &ip2) { slotSearchProjector(ip1, ip2); };
    h.calibrationActive = [this] { return mTaskSwitcher && mTaskSwitcher->calibrationActive(); };
    h.updateWindowTitle = [this] { updateWindowTitle(); };
    h.connectedIPs = [this] { return slConnectedIP; };
    h.theme = [this] { return mSettings.theme(); };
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
    cmdConsoleSources.discoveryReplies = [this] { return mUdpReplyCount; };
}

void MainWindow::startDiscoveryReceiver()
{
    traceStep("startDiscoveryReceiver");
    if (!mIpFinder)
        mIpFinder = new IPfinder(this);
    mIpFinder->port = mSettings.tcpPort();
    newUdpReceiver();
}

void MainWindow::startUdpBroadcast()
{
    traceStep("slotStartUdpBroadcast");
    slotStartUdpBroadcast();
}

void MainWindow::deleteDiscoveryReceiver()
{
    traceStep("deleteDiscoveryReceiver");
    delete mUdpRx;
    mUdpRx = nullptr;
}

void MainWindow::clearDiscoveryRecords()
{
    traceStep("clearDiscoveryRecords");
    mapUdpPJ.clear();
}
