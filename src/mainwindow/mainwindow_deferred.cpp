// Panels and views that are not on screen when the window opens and cost
// much to build: they are built on first use (the task switch that shows
// them, or an accessor that something else reaches them through), so that
// the window shows sooner and nothing holds up the event loop while
// discovery's replies come in. A part built later takes the same place in
// its stack, the theme in force and the projector selection the registry
// holds, and follows the registry's selection from then on, as if it had
// been built with the window.
#include "mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "link/ProjectorLink.h"
#include "ui_mainwindow.h"

#include "calibration/CalibrationPanel.h"
#include "customwarp/CustomWarpWidget.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeWidget.h"
#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpPreviews.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "mainwindow/MainWindowGeometryHost.h"
#include "masking/MaskLayoutWidget.h"
#include "masking/MaskSingleWidget.h"
#include "masking/MaskingWidget.h"
#include "maskwarp/MaskingAlignWarpWidget.h"
#include "colour/ColorWidget.h"
#include "lens/LensWidget.h"
#include "others/OthersWidget.h"
#include "picture/PictureWidget.h"
#include "update/CustomLogoMainWidget.h"
#include "colour/ColorMainWidget.h"
#include "lens/LensMainWidget.h"
#include "picture/PictureMainWidget.h"
#include "widgets/HiddenLayouts.h"

#include <QStackedWidget>

namespace {

// Puts `page` into `stack` right before `before` (at the end when `before`
// is not in it), the place it had when every page was built at once.
void insertBefore(QStackedWidget *stack, QWidget *page, QWidget *before)
{
    const int at = before ? stack->indexOf(before) : -1;
    stack->insertWidget(at, page);
}

} // namespace

// A view built later takes the place in the central stack it had when every
// page was built at once: before the first built page that comes after it
// (the form's own pages come before them all).
void MainWindow::insertCentralPage(QWidget *page)
{
    const QList<QWidget *> order = {mPictureMainWidget,    mLensMainWidget,       mEdgeMainWidget,
                                    mMaskLayoutWidget,     mMaskingAlignWarpWidget, mMaskSingleWidget,
                                    mGeoMultiMain,         mBasicWarpSingleMain,  mCustomWarpSingleMain,
                                    mGeometryMain2,        mColorMainWidget,      mOthersMainView,
                                    mCustomLogoMainWidget, mCalibrationPanel ? mCalibrationPanel->widget() : nullptr};
    QStackedWidget *const stack = ui->stackedWidget;
    int at = -1;
    const int own = order.indexOf(page);
    for (int i = own + 1; own >= 0 && i < order.size(); ++i) {
        const int index = order.at(i) ? stack->indexOf(order.at(i)) : -1;
        if (index >= 0) {
            at = index;
            break;
        }
    }
    stack->insertWidget(at, page);
}

// A task panel built later takes the place in the settings stack it had when
// every panel was built at once: behind the ones that come before it.
void MainWindow::insertSettingsPanel(QWidget *panel)
{
    const QList<QWidget *> order = {mPictureWidget, mLensWidget,    mEdgeWidget,  mGeoWidget,
                                    mMaskingWidget, mColorWidget, mOthersWidget};
    int at = 0;
    for (QWidget *built : order) {
        if (built == panel)
            break;
        const int index = built ? mSettingsStack->indexOf(built) : -1;
        if (index >= 0)
            at = index + 1;
    }
    mSettingsStack->insertWidget(at, panel);
}

// The panel drives its view: building the panel builds the view first.
PictureWidget *MainWindow::pictureWidget()
{
    if (!mPictureWidget && mSettingsStack && pictureMainWidget()) {
        auto *panel = new PictureWidget(mPanelContext, mSettingsStack);
        mSettingsStack->insertWidget(0, panel);
        mPictureWidget = panel;
        panel->slotChangeTheme(mSettings.theme());
        followActiveProjector(mRegistry, panel);
        followChosenLine(mRegistry, panel);
        connectPicturePair();
        connect(panel, &PictureWidget::sigRefreshSP, this, &MainWindow::slotRefreshSp);
    }
    return mPictureWidget;
}

PictureMainWidget *MainWindow::pictureMainWidget()
{
    if (!mPictureMainWidget && ui) {
        auto *view = new PictureMainWidget(mPanelContext, ui->stackedWidget);
        mPictureMainWidget = view;
        insertCentralPage(view);
        followActiveProjector(mRegistry, view);
    }
    return mPictureMainWidget;
}

ColorWidget *MainWindow::colorWidget()
{
    if (!mColorWidget && mSettingsStack) {
        auto *panel = new ColorWidget(mPanelContext, mSettingsStack);
        insertBefore(mSettingsStack, panel, mOthersWidget);
        mColorWidget = panel;
        panel->slotChangeTheme(mSettings.theme());
        followActiveProjector(mRegistry, panel);
        followChosenLine(mRegistry, panel);
        connectColourPair();
    }
    return mColorWidget;
}

ColorMainWidget *MainWindow::colorMainWidget()
{
    if (!mColorMainWidget && ui) {
        auto *view = new ColorMainWidget(mPanelContext, ui->stackedWidget);
        view->setForwarder([this](QWidget *w) { slotColorMainChanged(w); });
        mColorMainWidget = view;
        insertCentralPage(view);
        view->slotChangeTheme(mSettings.theme());
        followActiveProjector(mRegistry, view);
        connectColourPair();
    }
    return mColorMainWidget;
}

OthersWidget *MainWindow::othersWidget()
{
    if (!mOthersWidget && mSettingsStack) {
        auto *panel = new OthersWidget(mPanelContext, mSettingsStack);
        mSettingsStack->addWidget(panel);
        mOthersWidget = panel;
        panel->slotChangeTheme(mSettings.theme());
        followActiveProjector(mRegistry, panel);
        connectOthersMainView();
        createLogoWork();
        connect(panel, &OthersWidget::sigCustomLogo_selected, this, [this](QString path) {
            if (CustomLogoMainWidget *view = customLogoMainWidget())
                view->slotCustomLogo_selected(path);
        });
        connect(panel, &OthersWidget::sigUIServable_checked, this, [this](int status) {
            mLogoServable = status;
            if (mCustomLogoMainWidget)
                mCustomLogoMainWidget->slotUIServable_checked(status);
        });
    }
    return mOthersWidget;
}

// Its buttons reach the others panel, which does the logo work.
CustomLogoMainWidget *MainWindow::customLogoMainWidget()
{
    if (!mCustomLogoMainWidget && ui) {
        auto *view = new CustomLogoMainWidget(mPanelContext, ui->stackedWidget);
        mCustomLogoMainWidget = view;
        insertCentralPage(view);
        followActiveProjector(mRegistry, view);
        if (mLogoServable)
            view->slotUIServable_checked(*mLogoServable);
        connect(view, &CustomLogoMainWidget::sigOpenLogo_clicked, this, [this] {
            if (OthersWidget *panel = othersWidget())
                panel->slotMainOpenLogo_clicked();
        });
        connect(view, &CustomLogoMainWidget::sigWriteLogo_clicked, this, [this] {
            if (OthersWidget *panel = othersWidget())
                panel->slotMainWriteLogo_clicked();
        });
        connect(view, &CustomLogoMainWidget::sigClearLogo_clicked, this, [this] {
            if (OthersWidget *panel = othersWidget())
                panel->slotMainClearLogo_clicked();
        });
    }
    return mCustomLogoMainWidget;
}

LensMainWidget *MainWindow::lensMainWidget()
{
    if (!mLensMainWidget && ui) {
        auto *view = new LensMainWidget(mPanelContext, mSettings.theme(), ui->stackedWidget);
        view->setForwarder([this](QWidget *w) { slotLensMainChanged(w); });
        view->setSender([this](const QString &ip, const QString &cmd) { mCommandLink->sendMyTcpCmd(ip, cmd, mSettings.tcpPort()); });
        mLensMainWidget = view;
        insertCentralPage(view);
        view->slotChangeTheme(mSettings.theme());
        followActiveProjector(mRegistry, view);
    }
    return mLensMainWidget;
}

LensWidget *MainWindow::lensWidget()
{
    if (!mLensWidget && mSettingsStack) {
        auto *panel = new LensWidget(mPanelContext, mSettingsStack);
        mLensWidget = panel;
        insertSettingsPanel(panel);
        panel->slotChangeTheme(mSettings.theme());
        followActiveProjector(mRegistry, panel);
        connect(panel, &LensWidget::sigTriggerMainUpdateGUI, this, [this] {
            if (LensMainWidget *view = lensMainWidget())
                view->slotTriggerMainUpdateGUI();
        });
        connect(panel, &LensWidget::sigUIServable_checked, this, [this](int status) {
            if (LensMainWidget *view = lensMainWidget())
                view->slotUIServable_checked(status);
        });
    }
    return mLensWidget;
}

// The geometry panel with its two warp panels (pages of its selector, made
// there directly) and the basic warp models, which read the basic warp
// panel's values.
GeoWidget *MainWindow::geoWidget()
{
    if (mGeoWidget || !mSettingsStack)
        return mGeoWidget;
    // The views first: the panels are wired to them.
    buildWarpViews();
    GeometryHost *const geometry = MainWindowGeometryHost::of(this);
    auto *geo = new GeoWidget(mPanelContext, geometry, mSettingsStack);
    mGeoWidget = geo;
    // A build or transfer asked for before the panel was made holds it too.
    geo->setBusy(mGeometryJobsOpen > 0);
    insertSettingsPanel(geo);
    auto *basic = new BasicWarpWidget(mPanelContext, geometry, geo->warpPageParent());
    auto *custom = new CustomWarpWidget(mPanelContext, geo->warpPageParent());
    mBasicWarpWidget = basic;
    mCustomWarpWidget = custom;
    geo->addWarpPage(basic, QStringLiteral("BasicWarp"));
    geo->addWarpPage(custom, QStringLiteral("CustomWarp"));
    if (auto *warpPages = qobject_cast<QStackedWidget *>(geo->warpPageParent()))
        sizeStackByCurrentPage(warpPages);
    basic->setPreviews(
        new BasicWarpPreviews(basic, {geo, mBasicWarpSingleMain, mGeoMultiMain, ui->stackedWidget}, mRegistry, geometry));

    basic->slotChangeTheme(mSettings.theme());
    custom->slotChangeTheme(mSettings.theme());
    followActiveProjector(mRegistry, basic);
    followActiveProjector(mRegistry, geo);
    if (!mRegistry->selectedIP().isEmpty()) {
        basic->slotSelectedIP_Changed(mRegistry->selectedIP());
        custom->slotSelectedIP_Changed(mRegistry->selectedIP());
    }
    followChosenLine(mRegistry, basic);
    followChosenLine(mRegistry, custom);
    connectWarpWidgets();
    return mGeoWidget;
}

BasicWarpWidget *MainWindow::basicWarpWidget()
{
    return geoWidget() ? mBasicWarpWidget : nullptr;
}

CustomWarpWidget *MainWindow::customWarpWidget()
{
    return geoWidget() ? mCustomWarpWidget : nullptr;
}

void MainWindow::connectPicturePair()
{
    if (!mPictureWidget || !mPictureMainWidget)
        return;
    connect(mPictureWidget, &PictureWidget::sigBriChanged, mPictureMainWidget, &PictureMainWidget::slotSetBri);
    connect(mPictureWidget, &PictureWidget::sigConChanged, mPictureMainWidget, &PictureMainWidget::slotSetCon);
    connect(mPictureWidget, &PictureWidget::sigSatChanged, mPictureMainWidget, &PictureMainWidget::slotSetSat);
    connect(mPictureWidget, &PictureWidget::sigHueChanged, mPictureMainWidget, &PictureMainWidget::slotSetHue);
    connect(mPictureWidget, &PictureWidget::sigShaChanged, mPictureMainWidget, &PictureMainWidget::slotSetSha);
    connect(mPictureWidget, &PictureWidget::sigUIServable_checked, mPictureMainWidget,
            &PictureMainWidget::slotUIServable_checked);
}

// The panel drives its view; connected once both exist.
void MainWindow::connectColourPair()
{
    if (!mColorWidget || !mColorMainWidget)
        return;
    connect(mColorWidget, &ColorWidget::sigTriggerMainUpdateGUI, mColorMainWidget,
            &ColorMainWidget::slotTriggerMainUpdateGUI);
    connect(mColorWidget, &ColorWidget::sigUIServable_checked, mColorMainWidget,
            &ColorMainWidget::slotUIServable_checked);
}
