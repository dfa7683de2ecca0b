// The window frame: title bar in the menu bar, window title, the five docks
// and their saved layout, the status bar, first show and the close sequence.

#include "mainwindow.h"
#include "widgets/ConsoleWidget.h"
#include "ui_mainwindow.h"
#include "widgets/StatusBarLine.h"

#include "common/globals.h"
#include "geometry/BasicWarpSingleMain.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "log/QsLog.h"
#include "project/Project.h"
#include "masking/MaskLayoutWidget.h"
#include "masking/MaskSingleWidget.h"
#include "masking/MaskingState.h"
#include "masking/masking_parts.h"
#include "ribbon/TaskSwitcher.h"
#include "picture/PictureWidget.h"
#include "others/OthersWidget.h"
#include "colour/ColorWidget.h"
#include "settings/CommonSettingsWidget.h"
#include "widgets/HiddenLayouts.h"
#include "widgets/FirstFrameGate.h"
#include "widgets/OperatorScreen.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <memory>

namespace {
const QString GroupDock = QStringLiteral("Dock");
} // namespace

void MainWindow::setupTitleBar()
{
    QMenuBar *bar = ui->menubar;

    auto *left = new QWidget(bar);
    auto *leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    mLabelLogo = new QLabel(left);
    mLabelLogo->setObjectName(QStringLiteral("label_Logo"));
    mLabelWindowTitle = new QLabel(left);
    mLabelWindowTitle->setObjectName(QStringLiteral("main_label_WindowTitle"));
    mLabelWindowTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mLabelWindowTitle->setStyleSheet(QStringLiteral("QLabel#main_label_WindowTitle { font: bold; }"));
    mLabelProjectFile = new QLabel(left);
    mLabelProjectFile->setObjectName(QStringLiteral("label_ProjectFile"));
    mLabelProjectFile->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mLabelProjectFile->setFixedWidth(500);
    mLabelProjectFile->setAlignment(Qt::AlignCenter);
    leftLayout->addWidget(mLabelLogo);
    leftLayout->addWidget(mLabelWindowTitle);
    leftLayout->addWidget(mLabelProjectFile);
    leftLayout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
    bar->setCornerWidget(left, Qt::TopLeftCorner);

    setTitleBar(bar);
    addIgnoredWidget(mLabelLogo);
    addIgnoredWidget(mLabelWindowTitle);
    addIgnoredWidget(mLabelProjectFile);

    auto *right = new QWidget(bar);
    auto *rightLayout = new QHBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    btnMinWin = new QToolButton(right);
    btnMinWin->setObjectName(QStringLiteral("btnMinWin"));
    btnMinWin->setToolTip(tr("Minimize"));
    btnMaxWin = new QToolButton(right);
    btnMaxWin->setObjectName(QStringLiteral("btnMaxWin"));
    btnMaxWin->setCheckable(true);
    btnMaxWin->setToolTip(tr("Maximize"));
    btnCloseWin = new QToolButton(right);
    btnCloseWin->setObjectName(QStringLiteral("btnCloseWin"));
    btnCloseWin->setToolTip(tr("Close"));
    // Plain glyphs until the style sheet gives the buttons their images.
    btnMinWin->setText(QStringLiteral("\u2013"));
    btnMaxWin->setText(QStringLiteral("\u25a1"));
    btnCloseWin->setText(QStringLiteral("\u2715"));
    rightLayout->addWidget(btnMinWin);
    rightLayout->addWidget(btnMaxWin);
    rightLayout->addWidget(btnCloseWin);
    bar->setCornerWidget(right, Qt::TopRightCorner);
    bar->setNativeMenuBar(false);

    connect(btnMinWin, &QToolButton::clicked, this, [this] { showMinimized(); });
    connect(btnCloseWin, &QToolButton::clicked, this, [this] { close(); });
    connect(btnMaxWin, &QToolButton::clicked, this, [this] {
        if (isMaximized())
            showNormal();
        else
            showMaximized();
    });

    updateWindowTitle();
}

void MainWindow::updateWindowTitle()
{
    // A project with changes its file could not take is marked.
    const bool unsaved = !projectFile.isEmpty() && Project::hasUnsavedChanges(projectFile);
    setWindowModified(unsaved);
    if (mLabelProjectFile) {
        const QString name = projectFile.isEmpty() ? tr("Untitled") : QFileInfo(projectFile).fileName();
        mLabelProjectFile->setText(unsaved ? tr("%1 (unsaved changes)").arg(name) : name);
    }
    if (mLabelWindowTitle)
        mLabelWindowTitle->setText(QStringLiteral("Beamdesk"));
    setWindowTitle(tr("Corvane Beamdesk"));
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    MainWindowBase::resizeEvent(event);
    // The first maximised size is the one the user sees first: the split
    // follows it, however late the maximise comes after the build.
    if (mFirstStartSplitPending && isMaximized()) {
        mFirstStartSplitPending = false;
        applyFirstStartSplit();
    }
    if (mShownOnce && btnMaxWin)
        btnMaxWin->setChecked(isMaximized());
    if (mShownOnce && mLabelProjectFile) {
        mLabelProjectFile->setFixedWidth(qMax(0, width() - 550));
        // The menu bar sizes its corner widgets only when it is laid out itself.
        if (QWidget *corner = ui->menubar->cornerWidget(Qt::TopLeftCorner))
            corner->adjustSize();
    }
}

void MainWindow::showEvent(QShowEvent *event)
{
    MainWindowBase::showEvent(event);
    if (mShownOnce)
        return;
    mShownOnce = true;
    slotLoaded();
}

void MainWindow::slotLoaded()
{
    // On the operator's screen: where display outputs named in the settings
    // share a screen with it, the part they leave (the window maximises
    // there too, never over an output).
    if (OperatorScreen::areaIsPartOfScreen()) {
        const QRect area = OperatorScreen::area();
        setMaximumSize(area.size());
        setGeometry(area);
    } else if (QScreen *screen = this->screen()) {
        setGeometry(screen->availableGeometry());
    }
    // Setting the state asks the display server: not while it takes the
    // first frame in.
    QTimer::singleShot(300, this, [this] { FirstFrameGate::afterFirstFrame(this, this, [this] { showMaximized(); }); });
    if (btnMaxWin) {
        btnMaxWin->setCheckable(true);
        btnMaxWin->setChecked(isMaximized());
    }
    ui->actionMonitor->trigger();
    if (mRibbonArea)
        mRibbonArea->blockSignals(false);
    if (mSettings.otaOnStartup()) {
        QTimer::singleShot(6000, this, [this] {
            mSilentUpdateCheck = true;
            ui->actionOTA_2->trigger();
        });
        QTimer::singleShot(15000, this, [this] { mSilentUpdateCheck = false; });
    }
}

QDockWidget *MainWindow::makeDock(const QString &title, const QString &objectName)
{
    auto *dock = new QDockWidget(title, this);
    dock->setObjectName(objectName);
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    return dock;
}

void MainWindow::setupDocks()
{
    mDockProjectorList = makeDock(tr("Projector List"), QStringLiteral("Projector_List"));
    mDockProjectorList->setMinimumWidth(280);
    mDockProjectorList->setWidget(createProjectorTree(mDockProjectorList));
    addDockWidget(Qt::LeftDockWidgetArea, mDockProjectorList);

    mDockLayout = makeDock(tr("Layout"), QStringLiteral("Layout"));
    mDockLayout->setMinimumWidth(240);
    mDockLayout->setWidget(createLayoutView(mDockLayout));
    addDockWidget(Qt::LeftDockWidgetArea, mDockLayout);

    mDockCommonSettings = makeDock(tr("Common Settings"), QStringLiteral("CommonSettings"));
    mDockCommonSettings->setAllowedAreas(Qt::RightDockWidgetArea);
    mDockCommonSettings->setMinimumSize(300, 100);
    mDockCommonSettings->setFeatures(QDockWidget::NoDockWidgetFeatures);
    mDockCommonSettings->setTitleBarWidget(new QWidget(mDockCommonSettings));
    mCommonSettingsStack = new QStackedWidget(mDockCommonSettings);
    mCommonSettingsStack->setObjectName(QStringLiteral("stackedWidgetCommonSettings"));
    mCommonSettingsWidget = new CommonSettingsWidget(mPanelContext, mCommonSettingsStack);
    mCommonSettingsStack->addWidget(mCommonSettingsWidget);
    // The group settings panel joins behind it when a group is first
    // selected (groupSettingsWidget()).
    // The dock is as tall as the panel it shows needs, never taller: its
    // rows show whole and the task dock below takes all the rest, after a
    // theme, font or language change as after a start.
    mCommonSettingsStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    sizeStackByCurrentPage(mCommonSettingsStack, Qt::Horizontal | Qt::Vertical);
    mDockCommonSettings->setWidget(mCommonSettingsStack);
    // The dock itself no taller either: no empty band under the panel while
    // the task dock below scrolls.
    holdDockToContentsHeight(mDockCommonSettings);
    connectPowerButton();
    addDockWidget(Qt::RightDockWidgetArea, mDockCommonSettings);

    mDockSettings = makeDock(tr("Settings"), QStringLiteral("Settings"));
    mDockSettings->setMinimumSize(300, 100);
    mDockSettings->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    mSettingsStack = new QStackedWidget(mDockSettings);
    mSettingsStack->setObjectName(QStringLiteral("stackedWidgetSettings"));
    // Every task panel is built on first use, inside this stack (moving a
    // styled widget to another parent restyles all of it again), in its
    // place (insertSettingsPanel()).
    // The dock is as wide as the task shown needs, not as the widest task.
    sizeStackByCurrentPage(mSettingsStack);
    mDockSettings->setWidget(mSettingsStack);
    addDockWidget(Qt::RightDockWidgetArea, mDockSettings);

    mDockConsole = makeDock(tr("Console"), QStringLiteral("Console"));
    mConsole = static_cast<ConsoleWidget *>(createConsole(mDockConsole));
    mDockConsole->setWidget(mConsole);
    addDockWidget(Qt::RightDockWidgetArea, mDockConsole);
    mDockConsole->hide();

    for (QDockWidget *dock : {mDockProjectorList, mDockLayout, mDockCommonSettings, mDockSettings, mDockConsole})
        dock->setContextMenuPolicy(Qt::PreventContextMenu);
    setDockButtonTips();
}

void MainWindow::saveDockState()
{
    QSettings settings(configIniPath(), QSettings::IniFormat);
    settings.beginGroup(GroupDock);
    settings.setValue(objectName() + QStringLiteral(".geometry"), saveGeometry());
    settings.setValue(objectName() + QStringLiteral(".windowState"), saveState(0));
    settings.setValue(objectName() + QStringLiteral(".isMaximized"), isMaximized());
    settings.endGroup();
    settings.sync();
}

void MainWindow::restoreDockState()
{
    QSettings settings(configIniPath(), QSettings::IniFormat);
    settings.beginGroup(GroupDock);
    const QByteArray geometry = settings.value(objectName() + QStringLiteral(".geometry")).toByteArray();
    const QByteArray state = settings.value(objectName() + QStringLiteral(".windowState")).toByteArray();
    settings.endGroup();

    if (geometry.isEmpty()) {
        applyFirstStartSplit();
        mFirstStartSplitPending = true;
        mFirstStartRightSplitPending = true;
        connect(mDockSettings, &QDockWidget::visibilityChanged, this, [this](bool visible) {
            if (visible && mFirstStartRightSplitPending && !mFirstStartSplitPending && isMaximized())
                applyFirstStartSplit(false);
        });
    } else {
        restoreGeometry(geometry);
    }
    if (!state.isEmpty())
        restoreState(state, 0);
}

void MainWindow::applyFirstStartSplit(bool leftToo)
{
    const int h = height();
    // The right column alone when the task dock first shows: the left one
    // has been split already, and its layout dock may have grown since for
    // a wall's tiles.
    if (leftToo)
        resizeDocks({mDockProjectorList, mDockLayout}, {int(h * 0.75), int(h * 0.25)}, Qt::Vertical);
    resizeDocks({mDockCommonSettings, mDockSettings}, {int(h * 0.25), int(h * 0.75)}, Qt::Vertical);
    if (isMaximized() && !mFirstStartSplitPending && mDockSettings->isVisible())
        mFirstStartRightSplitPending = false;
}

void MainWindow::displayStatusMessage(QString s)
{
    mStatusLine->displayStatusMessage(s);
}

void MainWindow::on_actionOpen_Config_Location_triggered()
{
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    const QString path = locations.isEmpty() ? configDir : locations.first();
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    qDebug() << path;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A calibration run under way is not dropped unasked.
    if (calibrationHoldsClose()) {
        event->ignore();
        return;
    }
    // Changes the project's file could not take are not dropped unasked.
    if (!confirmUnsavedProject()) {
        event->ignore();
        return;
    }
    deleteDiscoveryReceiver();
    clearDiscoveryRecords();
    leaveCalibration();
    if (currentRibbonPage() == TaskSwitcher::PageAdjust) {
        if (currentTask() == TaskSwitcher::Geometry)
            askSaveBeforeLeaving();
        else if (currentTask() == TaskSwitcher::Masking)
            askSaveMasksBeforeLeaving();
    }
    // The masks the user chose to write go out one projector after the
    // other: the window closes once the last has ended (its summary said).
    if (mMaskLayoutWidget && mMaskLayoutWidget->groupTransferRunning()) {
        event->ignore();
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(mMaskLayoutWidget, &MaskPage::groupTransferEnded, this, [this, once] {
            disconnect(*once);
            close();
        });
        return;
    }
    // Leaving full screen shows every dock and maximises the window, so the
    // layout saved next always has all five docks.
    slotDoFullScreen(false);
    saveDockState();

    {
        ProgramSettings::StatusColumns columns;
        columns.model = ui->actionStatus_Model->isChecked();
        columns.serial = ui->actionStatus_Serial->isChecked();
        columns.light1 = ui->actionStatus_Light1->isChecked();
        columns.light2 = ui->actionStatus_Light2->isChecked();
        columns.filter = ui->actionStatus_Filter->isChecked();
        columns.input = ui->actionStatus_Input->isChecked();
        columns.signal = ui->actionStatus_Signal->isChecked();
        // Written to the file before this returns (the settings are synced).
        ProgramSettings::saveStatusColumns(columns);
    }
    MainWindowBase::closeEvent(event);
}

