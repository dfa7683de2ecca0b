// Signal wiring of the main window: every connection the constructor makes,
// in the order in which they are made. Receivers of one signal are called in
// that order, and the window relies on it.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/BuiltPart.h"
#include "registry/ProjectorRegistry.h"

#include "calibration/CalibrationPanel.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeWidget.h"
#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "log/QsLog.h"
#include "scheduler/ScheduleStore.h"
#include "scheduler/SchedulerTimer2.h"
#include "scheduler/SchedulerWidget2.h"
#include "customwarp/CustomWarpWidget.h"
#include "picture/PictureWidget.h"
#include "others/OthersWidget.h"
#include "update/CustomLogoMainWidget.h"
#include "picture/PictureMainWidget.h"
#include "lens/LensMainWidget.h"
#include "lens/LensWidget.h"
#include "settings/CommonSettingsWidget.h"
#include "colour/ColorWidget.h"
#include "colour/ColorMainWidget.h"
#include "widgets/CMsgBox.h"

#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

void MainWindow::connectScheduler()
{
    connect(mSchedulerTimer.get(), &SchedulerTimer2::sigFireTask, this, &MainWindow::slotFireTask);
    connect(this, &MainWindow::sigSchedulerFired, mSchedulerWidget,
            &SchedulerWidget2::slotScheduleTableDataChanged);
    connect(this, &MainWindow::sigProjectLoaded, mSchedulerWidget,
            &SchedulerWidget2::slotScheduleTableDataChanged);
}

void MainWindow::connectViewsAndPanels()
{
    connectProjectorTreeAndLayout();

    // Others and custom logo (the picture panel drives its view once both
    // are built, see connectPicturePair()).
    // The others panel is built on first use (its own wiring and the logo
    // work then, see othersWidget()); what reaches it from here builds it.
    connectToBuiltPart(this, &MainWindow::sigChangeTheme, &MainWindow::mOthersWidget, &OthersWidget::slotChangeTheme);
    connect(this, &MainWindow::sigTableViewCmd_doubleClicked, this, [this](QString line) {
        if (OthersWidget *panel = othersWidget())
            panel->slotTableViewCmd_doubleClicked(line);
    });

    // The edge-blend panel and page are built on first use and wired then
    // (mainwindow_edgeblend.cpp).
    // The geometry panel and its two warp panels are built on first use and
    // wired then (geoWidget()), the geometry views too (buildWarpViews()).
    connectGeometryPanels();

    // The masking panel and pages are built on first use and wired then
    // (mainwindow_masking.cpp); the panel's address follows every selection.

    // Projector tree, second part: group and projector edits reach the
    // scheduler before the masking layout.
    connectProjectorTreeEdits();

    // Camera and layout.
    connectLayoutAndCamera();
    connect(mRegistry, &ProjectorRegistry::selectionChanged, this, [this](const QString &ip) {
        if (mCalibrationPanel)
            mCalibrationPanel->setSelectedProjector(ip);
    });

    // Status columns and project reload.
    connectStatusColumns();
    connectOpenProjectTreeAndLayout();

    // Selection: each panel and view follows the registry's selection itself
    // (those built on first use from when they are built, see
    // mainwindow_deferred.cpp).
    followActiveProjector(mRegistry, mCommonSettingsWidget);
    connectToBuiltPart(this, &MainWindow::sigChangeTheme, &MainWindow::mLensWidget, &LensWidget::slotChangeTheme);
    connectToBuiltPart(this, &MainWindow::sigChangeTheme, &MainWindow::mLensMainWidget,
                       &LensMainWidget::slotChangeTheme);
    // A colour panel built later takes the theme in force when it is built.
    connectToBuiltPart(this, &MainWindow::sigChangeTheme, &MainWindow::mColorWidget, &ColorWidget::slotChangeTheme);
    connectToBuiltPart(this, &MainWindow::sigChangeTheme, &MainWindow::mCustomWarpWidget,
                       &CustomWarpWidget::slotChangeTheme);
    connectToBuiltPart(this, &MainWindow::sigChangeTheme, &MainWindow::mPictureWidget, &PictureWidget::slotChangeTheme);
    connectLayoutEditDecision();

    // Themes and languages.
    connect(this, &MainWindow::sigSaveTheme, this, &MainWindow::slotSaveTheme);
    connect(this, &MainWindow::sigChangeTheme, this, &MainWindow::slotChangeTheme);
    connectStatusDelegateTheme();
    connect(this, &MainWindow::sigChangeTheme, mSchedulerWidget, &SchedulerWidget2::slotChangeTheme);
    connectToBuiltPart(this, &MainWindow::sigChangeTheme, &MainWindow::mColorMainWidget,
                       &ColorMainWidget::slotChangeTheme);
    connect(this, &MainWindow::sigChangeTheme, this, [this](int theme) {
        if (mCalibrationPanel)
            mCalibrationPanel->setTheme(theme);
    });
    connect(this, &MainWindow::sigChangeLanguage, this, &MainWindow::slotChangeLanguage);
    connect(this, &MainWindow::sigSaveLanguage, this, &MainWindow::slotSaveLanguage);
    connect(this, &MainWindow::sigLanguageChanged, this, &MainWindow::slotLanguageChanged);
}

// A short notice that closes by itself after 3.5 s; it blocks input to the
// application while it is shown.
void MainWindow::showWaitBox(const QString &title, const QString &text)
{
    CMsgBox::showNotice(this, title, text, 3500, true);
}

void MainWindow::slotDoFullScreen(bool enabled)
{
    const QList<QDockWidget *> docks = {mDockProjectorList, mDockLayout, mDockCommonSettings, mDockSettings,
                                        mDockConsole};
    if (enabled) {
        if (isFullScreen())
            return;
        ui->menubar->hide();
        setBorderWidth(0);
        if (mRibbonArea)
            mRibbonArea->hide();
        for (QDockWidget *dock : docks)
            dock->hide();
        MainWindowBase::showFullScreen();
        repaint();
    } else {
        ui->menubar->show();
        setBorderWidth(2);
        if (mRibbonArea)
            mRibbonArea->show();
        for (QDockWidget *dock : docks)
            dock->show();
        showMaximized();
    }
}

void MainWindow::slotLayout()
{
    triggerEditLayout();
}

void MainWindow::slotLensMainChanged(QWidget *wgt)
{
    if (LensWidget *panel = lensWidget())
        panel->slotLensMainChanged(wgt);
}

void MainWindow::slotColorMainChanged(QWidget *wgt)
{
    if (ColorWidget *panel = colorWidget())
        panel->slotColorMainChanged(wgt);
}
