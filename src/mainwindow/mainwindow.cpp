#include "mainwindow.h"
#include "status/StatusCheckCycle.h"
#include "ui_mainwindow.h"
#include "widgets/HiddenLayouts.h"

#include "common/ProgramDefaults.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeWidget.h"
#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "log/QsLog.h"
#include "log/TaskLogger.h"
#include "ribbon/TabToolbar.h"
#include "ribbon/TaskSwitcher.h"
#include "maskscene/MaskMemento.h"
#include "mainwindow/MainWindowNetHost.h"
#include "registry/ProjectorRegistry.h"
#include "status/ProjectorStatusLink.h"
#include "mainwindow/MainWindowProjectHost.h"
#include "mainwindow/MainWindowTaskHost.h"
#include "mainwindow/MainWindowTransferHost.h"
#include "mainwindow/MainWindowTreeHost.h"
#include "status/TableModelStatus.h"
#include "scheduler/SchedulerTimer2.h"
#include "scheduler/SchedulerWidget2.h"
#include "customwarp/CustomWarpWidget.h"
#include "picture/PictureWidget.h"
#include "theme/Theme.h"
#include "theme/ThemeManager.h"
#include "widgets/FirstFrameGate.h"
#include "picture/PictureMainWidget.h"
#include "lens/LensMainWidget.h"
#include "mainwindow/MainWindowCustomWarpHost.h"
#include "maskwarp/MaskingAlignWarpWidget.h"
#include "colour/ColorMainWidget.h"
#include "warp/ArcWarpModel.h"
#include "warp/FourCornersWarpModel.h"
#include "warp/KeystoneWarpModel.h"
#include "warp/PinBarelWarpModel.h"
#include "warp/RotationWarpModel.h"
#include "warp/mesh/MeshTypes.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMenu>
#include <QPixmap>
#include <QSplashScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int AppBrand = 0;
constexpr int MinutesMs = 60000;
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : MainWindowBase(parent), ui(new Ui::MainWindow)
{
    // Members are built above; the interface table is read by the frame's
    // helpers on demand.
    qDebug() << "[MainWindow]   APP_BRAND = " << AppBrand << ", _iPortUdpRx = " << Defaults::DiscoveryReplyPort
             << ", _iPortUdpTx" << Defaults::DiscoveryProbePort;
    logLocalInterfaces();

    // The theme's and the font size's style sheets are in force before the
    // form is built: set on built widgets, each sheet would restyle all of
    // them once more.
    {
        const ProgramSettings::Appearance appearance =
            ProgramSettings::readAppearance(QSettings(ProgramSettings::settingsFileInUse(), QSettings::IniFormat));
        ThemeManager::applyApplicationStyleSheet(appearance.theme);
        ThemeManager::applyFontStyleSheet(this, Theme::fontFamilyForLanguage(appearance.language),
                                          appearance.fontSizeLevel);
    }
    ui->setupUi(this);

    mSettings.setStatusPollEnabled(true);
    mCustomWarpViewMode = 1;
    mSilentUpdateCheck = false;

    btnLanguage = new QToolButton(this);
    btnLanguage->setObjectName(QStringLiteral("btnLanguage"));
    btnFontSize = new QToolButton(this);
    btnFontSize->setObjectName(QStringLiteral("btnFontSize"));
    btnLanguage->hide();
    btnFontSize->hide();

    connectStatusRelays();
    initProjectActionsAndLogs();

    setBorderWidth(8);
    showSplashScreen();

    loadApplicationFonts();
    completeUpdatePluginFilesStep();
    buildModelRefStep();
    buildPhotoRefStep();

    LOG_INFO() << "Read INI";
    readIni();
    loadTranslators();
    // The same sheets as above unless the settings named another theme or
    // size meanwhile (then they restyle what is built).
    ThemeManager::applyApplicationStyleSheet(mSettings.theme());
    _sFontStyleSheet = ThemeManager::applyFontStyleSheet(this, mSettings.fontFamily(), mSettings.fontSizeLevel());
    setupTitleBar();
    retranslateRibbonLabels();
    wrapRefreshNetworkText();

    buildRibbon();
    setupDocks();

    initProject();

    LOG_INFO() << "Build IP Tree";
    initProjectorTree();

    // The list's projectors are probed; those that answer are connected
    // once the probe ends (the address box follows the connected list).
    showConnectedList(mRegistry->connectedIPs());
    refreshProjectorMapStep();

    LOG_INFO() << "Create Scheduler";
    createScheduler();
    connectScheduler();

    LOG_INFO() << "Create Status/Cmd Panel";
    listCmdCsvFilesStep();
    createStatusTableStep();
    loadCmdFileStep();
    loadTreeModelCataloguesStep();
    cmdStartPageReloadStep();
    ui->pushButton_DebugTCP->hide();
    ui->lineEdit_Port->hide();

    LOG_INFO() << "Start Status Polling...";
    mStatusPollTimer = new QTimer(this);
    mStatusPollTimer->setObjectName(QStringLiteral("statusPollTimer"));
    connect(mStatusPollTimer, &QTimer::timeout, this, &MainWindow::slotStatusPollTick);
    mStatusPollTimer->start(mSettings.statusPollMinutes() * MinutesMs);

    initWidgetFuncNameMapStep();
    connectStatusTableRow();
    createStatusColumnMenuStep();
    ui->lineEditErrCode->setInputMask(QStringLiteral("HHHH"));
    ui->lineEditErrCode->setPlaceholderText(QStringLiteral("0000"));

    LOG_INFO() << "Starting UDP RX...";
    startDiscoveryReceiver();
    qDebug() << "_sMulticastGroupIP: " << mSettings.multicastGroupIP();


    createMainViews();

    connectViewsAndPanels();
    connect(this, &MainWindow::sigChangeFontSizeLevel, this, &MainWindow::slotChangeFontSizeLevel);
    connect(this, &MainWindow::sigSaveFontSizeLevel, this, &MainWindow::slotSaveFontSizeLevel);
    connect(this, &MainWindow::sigChangeFont, this, &MainWindow::slotChangeFont);
    connect(this, &MainWindow::sigSetFontSizeIcon, this, &MainWindow::slotSetFontSizeIcon);

    switch (mSettings.fontSizeLevel()) {
    case 0: ui->actionFontSizeSmall->setChecked(true); break;
    case 1: ui->actionFontSizeNormal->setChecked(true); break;
    case 2: ui->actionFontSizeLarge->setChecked(true); break;
    default: break;
    }
    slotChangeFont();
    restoreDockState();
    FirstFrameGate::install(this);
    showNormal();
    settleLayoutsBeforeFirstFrame();
    ui->comboboxIP->hide();
    ui->groupBox_ErrorCode->hide();
    ui->widgetCMD->hide();
    mConstructed = true;
    if (mFirstProbeDone)
        startAfterFirstProbe();
}

// What follows the first probe of the list's projectors: the discovery
// broadcast at once, the status names and the selection a second later, the
// forced check after two, and the start-up sweep (five seconds and 300 ms
// per connected projector after the probe). On X it all waits until the
// display server has taken the window's first frame in: the answers fill the
// tree and the table, which ask the server where the pointer is, and a busy
// server would hold the event loop in each.
void MainWindow::startAfterFirstProbe()
{
    FirstFrameGate::afterFirstFrame(this, this, [this] {
        QTimer::singleShot(0, this, [this] { startUdpBroadcast(); });
        QTimer::singleShot(1000, this, [this] { refreshStatusNamesAndSelectTree(); });
        QTimer::singleShot(2000, this, [this] { mStatusCheck->requestCheck(true); });
        // Bound to the window, so that a window closed early never runs it.
        QTimer::singleShot(mRegistry->connectedIPs().size() * 300 + 5000, this, [this] { startupStatusSweep(); });
    });
}

void MainWindow::settleLayoutsBeforeFirstFrame()
{
    // Showing polished every widget (the style sheet's fonts and margins):
    // their layouts take that in before the first frame, so that it is drawn
    // once as it stays, not redrawn over most of the window right after
    // (while the display server may still be busy taking the first one in,
    // which holds the event loop). Each pass may post a request to the
    // layout above (a section to its scroll area, a panel to its dock).
    for (int pass = 0; pass < 8; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

MainWindow::~MainWindow()
{
    // The task switcher goes with the window's children, after its host.
    if (mTaskSwitcher)
        mTaskSwitcher->setHost(nullptr);
    delete ui;
    ui = nullptr;
    // The alignment view outlives this body (it goes with the window's
    // widgets): it keeps no pointer to the history.
    if (mMaskingAlignWarpWidget)
        mMaskingAlignWarpWidget->setEditHistory(nullptr);
    delete mMaskEditHistory;
    mMaskEditHistory = nullptr;
    TaskLogger::instance().stop();
    delete mSplash;
}

void MainWindow::showSplashScreen()
{
    const QPixmap pixmap(QStringLiteral(":/images/Splash2.png"));
    mSplash = new QSplashScreen(pixmap, Qt::WindowStaysOnTopHint);
    QTimer::singleShot(7500, mSplash, &QWidget::close);
    mSplash->show();
    mSplash->setStyleSheet(QStringLiteral("font: 14px 'HaldenSans';"));
    // Waits in place: the splash must be on the screen before the window's
    // long construction goes on, and only a turn of the event loop puts it
    // there (the splash's own message call runs that turn). It comes before
    // the window has made any timer or socket, so nothing of the half-built
    // window runs in it and nothing goes on the wire.
    mSplash->showMessage(tr("Start") + QStringLiteral("\n"), Qt::AlignBottom | Qt::AlignHCenter,
                         QColor(QStringLiteral("#999999")));
}

void MainWindow::createMainViews()
{
    // Every page is made inside the central stack: moving a built page into
    // it afterwards would restyle all of it once more.
    mOthersMainView = createOthersMainView();
    TaskLogger::instance().start();

    // Pages of the central stack; the others view is there from the start.
    // The picture, the lens and the edge blend view join before the masking
    // pages, the masking pages (with the warp alignment view) before the
    // geometry views, those before the colour view, the colour view before
    // the others view, the custom-logo view after it and the calibration
    // panel at the end when they are built.
    insertCentralPage(mOthersMainView);
    // The centre is as wide as the page it shows needs: a wide page not shown
    // does not push the docks past a narrow window's edge.
    sizeStackByCurrentPage(ui->stackedWidget);
}

void MainWindow::buildWarpViews()
{
    if (mGeoMultiMain || !ui)
        return;
    QStackedWidget *const stack = ui->stackedWidget;
    auto *basic = new BasicWarpSingleMain(mSettings.theme(), stack);
    MainWindowCustomWarpHost *warpHost = MainWindowCustomWarpHost::of(this);
    auto *multi = new GeoMultiMain(warpHost, warpHost->parts(), stack);
    auto *single = new CustomWarpSingleMain(warpHost, warpHost->parts(), stack);
    auto *second = new GeometryMain2(stack);
    mBasicWarpSingleMain = basic;
    mGeoMultiMain = multi;
    mCustomWarpSingleMain = single;
    mGeometryMain2 = second;
    for (QWidget *page : {static_cast<QWidget *>(multi), static_cast<QWidget *>(basic),
                          static_cast<QWidget *>(single), static_cast<QWidget *>(second)})
        insertCentralPage(page);
    // Built late, they take the theme and the selection in force.
    multi->slotChangeTheme(mSettings.theme());
    basic->slotChangeTheme(mSettings.theme());
    basic->preview()->slotChangeTheme(mSettings.theme());
    followActiveProjector(mRegistry, multi);
    followActiveProjector(mRegistry, single);
    followActiveProjector(mRegistry, basic);
    connectWarpViews();
}

GeoMultiMain *MainWindow::geoMultiMain()
{
    buildWarpViews();
    return mGeoMultiMain;
}

BasicWarpSingleMain *MainWindow::basicWarpSingleMain()
{
    buildWarpViews();
    return mBasicWarpSingleMain;
}

CustomWarpSingleMain *MainWindow::customWarpSingleMain()
{
    buildWarpViews();
    return mCustomWarpSingleMain;
}

MainWindow::PollTickAction MainWindow::pollTickAction(int ribbonTab, int currentTask,
                                                      bool enableStatusPoll)
{
    PollTickAction action;
    if (ribbonTab == TaskSwitcher::PageAdjust
        && (currentTask == TaskSwitcher::Geometry || currentTask == TaskSwitcher::Masking))
        return action;
    action.broadcast = enableStatusPoll;
    action.check = true;
    return action;
}

void MainWindow::slotStatusPollTick()
{
    const PollTickAction action = pollTickAction(mTabToolbar ? mTabToolbar->CurrentTab() : 0, currentTask(), mSettings.statusPollEnabled());
    if (action.broadcast)
        QTimer::singleShot(0, this, [this] { startUdpBroadcast(); });
    if (action.check)
        QTimer::singleShot(2000, this, [this] { mStatusCheck->requestCheck(false); });
}
