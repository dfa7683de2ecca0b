// Geometry task: model rebuilds for the previews, panel geometry, view mode,
// the multi view's layout build and the routing of warp transfers.
#include "mainwindow/mainwindow.h"
#include "link/ProjectorLink.h"
#include "ui_mainwindow.h"

#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "geometry/WarpViewRules.h"
#include "mainwindow/BuiltPart.h"
#include "mainwindow/MainWindowGeometryHost.h"
#include "project/Project.h"
#include "projectors/ProjectorTreeWidget.h"
#include "ribbon/TaskSwitcher.h"
#include "warp/ArcWarpModel.h"
#include "warp/FourCornersWarpModel.h"
#include "warp/KeystoneWarpModel.h"
#include "warp/PinBarelWarpModel.h"
#include "warp/RotationWarpModel.h"
#include "warpeditor/DMeshWidget.h"

#include <QAction>
#include <QDebug>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidgetItem>

// ---------------------------------------------------------------- host

MainWindowGeometryHost::MainWindowGeometryHost(MainWindow *window) : QObject(window), mWindow(window)
{
    setObjectName(QStringLiteral("geometryHost"));
}

MainWindowGeometryHost *MainWindowGeometryHost::of(MainWindow *window)
{
    if (auto *host = window->findChild<MainWindowGeometryHost *>(QStringLiteral("geometryHost"),
                                                                 Qt::FindDirectChildrenOnly))
        return host;
    return new MainWindowGeometryHost(window);
}

QString MainWindowGeometryHost::cmdLeadingByIP(const QString &ip)
{
    return mWindow->catalogueLookup().getCmdLeadingByIP(ip);
}
QString MainWindowGeometryHost::modelNameByIP(const QString &ip)
{
    return mWindow->catalogueLookup().getModelNameByIP(ip);
}
QString MainWindowGeometryHost::iChip(const QString &ip) { return mWindow->catalogueLookup().getIChip(ip); }
QSize MainWindowGeometryHost::effectiveResolution(const QString &ip)
{
    return mWindow->catalogueLookup().getEffectiveResolution(ip);
}
bool MainWindowGeometryHost::hasConnectedProjector() { return mWindow->hasConnectedProjector(); }
bool MainWindowGeometryHost::geoMultiView() { return mWindow->mCustomWarpViewMode != 0; }
int MainWindowGeometryHost::customWarpSlot(const QString &ip) { return Project::loadCustomWarpSlot(ip); }
void MainWindowGeometryHost::uploadWarp(const QString &ip) { mWindow->slotUploadWarp(ip); }
void MainWindowGeometryHost::buildKeystone(const QString &ip, float keyStoneScale, float opticalAxisValue)
{
    mWindow->slotBuildKeystone(ip, keyStoneScale, opticalAxisValue);
}
void MainWindowGeometryHost::buildCorner(const QString &ip) { mWindow->slotBuildCorner(ip); }
void MainWindowGeometryHost::buildRotation(const QString &ip) { mWindow->slotBuildRotation(ip); }
void MainWindowGeometryHost::buildPinBarel(const QString &ip) { mWindow->slotBuildPinBarel(ip); }
void MainWindowGeometryHost::buildArc(const QString &ip) { mWindow->slotBuildArc(ip); }
void MainWindowGeometryHost::blankingChanged(const QString &ip, int top, int bottom, int left, int right)
{
    // The slot's parameters are named top, right, bottom, left; the amounts
    // travel in the order top, bottom, left, right.
    mWindow->slotBlankingChanged(ip, top, bottom, left, right);
}
void MainWindowGeometryHost::setWarpPanel(const QString &ip) { mWindow->slotSetWarpPanel(ip); }

GeometryHost *MainWindow::geometryHost()
{
    return MainWindowGeometryHost::of(this);
}

// ---------------------------------------------------------------- wiring

void MainWindow::connectGeometryPanels()
{
    // The panels are built on first use (geoWidget()) and take the latest
    // selection and the theme then.
    connectToBuiltPart(this, &MainWindow::sigTreeItemIPSelected, &MainWindow::mBasicWarpWidget,
                       &BasicWarpWidget::slotIP_Selected);
    connectToBuiltPart(this, &MainWindow::sigTreeItemIPSelected, &MainWindow::mGeoWidget, &GeoWidget::slotIP_Selected);
    connectToBuiltPart(this, &MainWindow::sigChangeTheme, &MainWindow::mBasicWarpWidget,
                       &BasicWarpWidget::slotChangeTheme);
    // The views are wired when they are built (connectWarpViews), the view
    // modes and the active-warp answer with the custom warp panel
    // (connectWarpWidgets).
}

// ---------------------------------------------------------------- model rebuilds

int MainWindow::warpPitchFor(int width, int height)
{
    return WarpViewRules::previewPitch(width, height);
}

namespace {
// In the single view mode a rebuilt basic warp brings the basic single view
// up, unless the projector's active warp is the custom (or free) warp: then
// the rebuild comes from a late read of the hidden basic page, and the
// custom warp's editor stays.
int rebuildViewMode(int viewMode, const GeoWidget *geo)
{
    if (viewMode != 0 || !geo)
        return viewMode;
    const QString active = geo->activeWarp();
    return active.contains(QLatin1String("Custom")) || active.contains(QLatin1String("Free")) ? -1 : 0;
}

// A rebuilt model goes to the basic single view (brought up in the single
// view mode) and then to the multi view.
template <typename Model>
void showRebuilt(int viewMode, QStackedWidget *stack, BasicWarpSingleMain *single,
                 GeoMultiMain *multi, const QString &ip, Model *model, float keyStoneScale, float opticalAxisValue,
                 void (BasicWarpSingleMain::*singleSlot)(QString, WarpModel *),
                 void (GeoMultiMain::*multiSlot)(QString, WarpModel *))
{
    model->buildPreWarp(keyStoneScale, opticalAxisValue);
    if (viewMode == 0)
        stack->setCurrentWidget(single);
    (single->*singleSlot)(ip, model);
    (multi->*multiSlot)(ip, model);
}
} // namespace

// The basic warp models read the basic warp panel's values: a rebuild
// builds the panel (and the models with it) first.
void MainWindow::slotBuildKeystone(QString ip, float keyStoneScale, float opticalAxisValue)
{
    if (!basicWarpWidget())
        return;
    showRebuilt(rebuildViewMode(mCustomWarpViewMode, mGeoWidget), ui->stackedWidget, basicWarpSingleMain(), geoMultiMain(), ip,
                mKeystoneWarpModel.get(), keyStoneScale, opticalAxisValue, &BasicWarpSingleMain::slotBuildKeystone,
                &GeoMultiMain::slotBuildKeystone);
}

void MainWindow::slotBuildCorner(QString ip)
{
    if (!basicWarpWidget())
        return;
    showRebuilt(rebuildViewMode(mCustomWarpViewMode, mGeoWidget), ui->stackedWidget, basicWarpSingleMain(), geoMultiMain(), ip,
                mFourCornersWarpModel.get(), 1.0f, 50.0f, &BasicWarpSingleMain::slotBuildCorner,
                &GeoMultiMain::slotBuildCorner);
}

void MainWindow::slotBuildRotation(QString ip)
{
    if (!basicWarpWidget())
        return;
    showRebuilt(rebuildViewMode(mCustomWarpViewMode, mGeoWidget), ui->stackedWidget, basicWarpSingleMain(), geoMultiMain(), ip,
                mRotationWarpModel.get(), 1.0f, 50.0f, &BasicWarpSingleMain::slotBuildRotation,
                &GeoMultiMain::slotBuildRotation);
}

void MainWindow::slotBuildPinBarel(QString ip)
{
    if (!basicWarpWidget())
        return;
    showRebuilt(rebuildViewMode(mCustomWarpViewMode, mGeoWidget), ui->stackedWidget, basicWarpSingleMain(), geoMultiMain(), ip,
                mPinBarelWarpModel.get(), 1.0f, 50.0f, &BasicWarpSingleMain::slotBuildPinBarel,
                &GeoMultiMain::slotBuildPinBarel);
}

void MainWindow::slotBuildArc(QString ip)
{
    if (!basicWarpWidget())
        return;
    showRebuilt(rebuildViewMode(mCustomWarpViewMode, mGeoWidget), ui->stackedWidget, basicWarpSingleMain(), geoMultiMain(), ip,
                mArcWarpModel.get(), 1.0f, 50.0f, &BasicWarpSingleMain::slotBuildArc, &GeoMultiMain::slotBuildArc);
}

void MainWindow::slotBlankingChanged(QString ip, int top, int right, int bottom, int left)
{
    basicWarpSingleMain()->slotBlankingChanged(ip, top, right, bottom, left);
    geoMultiMain()->slotBlankingChanged(ip, top, right, bottom, left);
}

void MainWindow::slotSetWarpPanel(QString ip)
{
    if (!basicWarpWidget())
        return;
    const QSize size = catalogueLookup().getEffectiveResolution(ip);
    const int pitch = warpPitchFor(size.width(), size.height());
    basicWarpSingleMain()->setPanelSize(size.width(), size.height(), pitch);
    geoMultiMain()->setPanelSize(ip, size.width(), size.height(), pitch);
    for (WarpModel *model : std::initializer_list<WarpModel *>{mKeystoneWarpModel.get(), mFourCornersWarpModel.get(),
                                                               mRotationWarpModel.get(), mPinBarelWarpModel.get(),
                                                               mArcWarpModel.get()})
        model->setPanelGeometry(size.width(), size.height(), pitch);
}

// ---------------------------------------------------------------- multi view layout

void MainWindow::slotBuildGeometryLayout(bool doDownload)
{
    if (mCustomWarpViewMode == 0)
        return;
    // The waits below turn the event loop; a second build (or a transfer)
    // started inside one would pull the view from under it.
    if (mGeometryBusy) {
        qDebug() << "[MainWindow] slotBuildGeometryLayout refused: a layout build or warp transfer is running";
        return;
    }
    mGeometryBusy = true;
    QPointer<MainWindow> self(this);
    int delay = 0;
    for (const QString &ip : getCurrentGroupIPs()) {
        if (!slConnectedIP.contains(ip))
            continue;
        geoWidget()->refreshActiveWarp(ip);
        for (int i = 0; i < 20; ++i) {
            delayMs(300);
            if (!self)
                return;
            delay += 300;
            if (geoWidget()->cmdMode() == GeoWidget::CmdModeNone)
                break;
        }
    }
    geoMultiMain()->clearProjectors();
    if (_currGroup == QLatin1String("Found")) {
        QList<QTreeWidgetItem *> children;
        const QList<QTreeWidgetItem *> found =
            mProjectorTree ? mProjectorTree->findItems(QStringLiteral("Found"), Qt::MatchFixedString, 0)
                           : QList<QTreeWidgetItem *>();
        if (!found.isEmpty()) {
            for (int i = 0; i < found.first()->childCount(); ++i)
                children << found.first()->child(i);
        }
        if (!children.isEmpty())
            geoMultiMain()->createProjectorItems(children);
    } else {
        geoMultiMain()->loadLayout();
    }
    geoMultiMain()->downloadWarps(doDownload);
    geoMultiMain()->loadingFromProject = true;
    geoMultiMain()->loadSlotsFromProject();
    geoMultiMain()->loadingFromProject = false;
    mGeometryBusy = false;
    QTimer::singleShot(delay, this, [this] { buildGeometryLayoutDeferred(); });
}

void MainWindow::buildGeometryLayoutDeferred()
{
    geoMultiMain()->initBasicWarps();
    const QString ip = mSelectedIP;
    GeoWidget *const geo = geoWidget();
    geo->setProjectorIP(ip);
    geo->updateGUI();
    // Address, leading, port and panel size of the panel change together.
    BasicWarpWidget *const basic = basicWarpWidget();
    basic->slotIP_Selected(ip);
    basic->setActiveWarp(geo->activeWarp());
    if (slConnectedIP.contains(ip))
        basic->updateGUI();
    geoMultiMain()->selectProjector(ip);
}

void MainWindow::slotRefreshSp()
{
    slotBuildGeometryLayout(false);
}

void MainWindow::slotRefreshSpWithCmd()
{
    mCommandLink->sendMyTcpCmdsByNameAllIP(QTime::currentTime(), {QStringLiteral("Smooth Picture")});
    const int n = mProjectorTree ? mProjectorTree->getAllIPs().size() : 0;
    QTimer::singleShot(1000 + 300 * n, this, [this] { slotBuildGeometryLayout(false); });
}

// ---------------------------------------------------------------- view mode

void MainWindow::slotCustomWarpSingle()
{
    mCustomWarpViewMode = 0;
    geoWidget()->refresh();
}

void MainWindow::slotCustomWarpMulti()
{
    mCustomWarpViewMode = 1;
    ui->stackedWidget->setCurrentWidget(geoMultiMain());
    geoMultiMain()->slotViewModeChanged();
    if (mGeometryLayoutStale || geoMultiMain()->layoutPending()) {
        slotBuildGeometryLayout(false);
        mGeometryLayoutStale = false;
    } else {
        geoMultiMain()->loadSlotsFromProject();
    }
}

void MainWindow::onActiveWarpCompleted(const QString &ip, const QString &activeWarp)
{
    if (mCustomWarpViewMode == 1)
        return;
    // An answer that comes back after the task was left (for the projector
    // list, another task or the calibration) brings no geometry view up over
    // what is shown; entering the task again reads the active warp again.
    if (mTaskSwitcher && mTaskSwitcher->shownTask() != TaskSwitcher::Geometry)
        return;
    if (activeWarp.contains(QLatin1String("Custom"))) {
        ui->stackedWidget->setCurrentWidget(customWarpSingleMain());
        customWarpSingleMain()->setProjectorIP(ip);
        customWarpSingleMain()->startWarpSlotQuery();
        // The projector's transfer address is known once the query step is
        // back at 0 (at most 20 x 300 ms).
        QPointer<MainWindow> self(this);
        for (int i = 0; i < 20; ++i) {
            delayMs(300);
            if (!self)
                return;
            if (customWarpSingleMain()->queryStep() == 0)
                break;
        }
        customWarpSingleMain()->slotOpenProject_clicked();
        customWarpSingleMain()->loadingFromProject = true;
        customWarpSingleMain()->loadSlotFromProject();
        customWarpSingleMain()->loadingFromProject = false;
    }
    if (activeWarp == QLatin1String("Offline") && !(mBasicWarpSingleMain && mBasicWarpSingleMain->isVisible())
        && !(mCustomWarpSingleMain && mCustomWarpSingleMain->isVisible()))
        ui->stackedWidget->setCurrentWidget(basicWarpSingleMain());
}

// ---------------------------------------------------------------- warp transfers

namespace {
// Marks a transfer as running for its whole scope.
struct BusyScope
{
    explicit BusyScope(bool &flag) : mFlag(flag) { mFlag = true; }
    ~BusyScope() { mFlag = false; }
    bool &mFlag;
};
} // namespace

void MainWindow::slotDownloadWarps()
{
    if (mGeometryBusy) {
        qDebug() << "[MainWindow] slotDownloadWarps refused: a layout build or warp transfer is running";
        return;
    }
    BusyScope busy(mGeometryBusy);
    if (mGeoMultiMain && mGeoMultiMain->isVisible()) {
        mGeoMultiMain->downloadWarps(true);
        mGeoMultiMain->initBasicWarps();
    }
    if (mCustomWarpSingleMain && mCustomWarpSingleMain->isVisible())
        mCustomWarpSingleMain->downloadWarps(true);
}

void MainWindow::slotUploadWarps()
{
    if (mGeometryBusy) {
        qDebug() << "[MainWindow] slotUploadWarps refused: a layout build or warp transfer is running";
        return;
    }
    BusyScope busy(mGeometryBusy);
    if (mGeoMultiMain && mGeoMultiMain->isVisible())
        mGeoMultiMain->uploadWarps();
    if (mCustomWarpSingleMain && mCustomWarpSingleMain->isVisible())
        mCustomWarpSingleMain->uploadWarps();
}

void MainWindow::uploadWarpsBeforeLeaving()
{
    if (mGeometryBusy) {
        qDebug() << "[MainWindow] uploadWarpsBeforeLeaving refused: a layout build or warp transfer is running";
        return;
    }
    BusyScope busy(mGeometryBusy);
    // The single view comes up only once the projector's active warp has
    // been read back after entering the task, so it may not be shown yet:
    // its editors hold the changes all the same.
    if (mCustomWarpViewMode != 0)
        geoMultiMain()->uploadWarps();
    else
        customWarpSingleMain()->uploadWarps();
}

void MainWindow::slotDownloadWarp(QString ip)
{
    if (mGeometryBusy) {
        qDebug() << "[MainWindow] slotDownloadWarp refused: a layout build or warp transfer is running";
        return;
    }
    BusyScope busy(mGeometryBusy);
    if (mGeoMultiMain && mGeoMultiMain->isVisible())
        mGeoMultiMain->downloadWarp(ip);
    if (mCustomWarpSingleMain && mCustomWarpSingleMain->isVisible())
        mCustomWarpSingleMain->downloadWarp(ip);
}

void MainWindow::slotUploadWarp(QString ip)
{
    if (mGeometryBusy) {
        qDebug() << "[MainWindow] slotUploadWarp refused: a layout build or warp transfer is running";
        return;
    }
    BusyScope busy(mGeometryBusy);
    if (mGeoMultiMain && mGeoMultiMain->isVisible())
        mGeoMultiMain->uploadWarp(ip);
    if (mCustomWarpSingleMain && mCustomWarpSingleMain->isVisible())
        mCustomWarpSingleMain->uploadWarp(ip);
}

void MainWindow::slotRestoreWarp(QString ip)
{
    if (!catalogueLookup().hasCustomWarpCmd(ip))
        return;
    QTreeWidgetItem *item = mProjectorTree ? mProjectorTree->findProjectorItem(ip) : nullptr;
    if (!item) {
        qDebug() << "[MainWindow] slotRestoreWarp: no projector item for" << ip << "- nothing restored";
        return;
    }
    mProjectorTree->selectItem(item, 0);
    if (QAction *geometry = ribbonAction(QStringLiteral("actionGeometry2")))
        geometry->trigger();
    slotUploadWarp(ip);
}
