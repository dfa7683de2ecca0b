// Wiring of the custom warp panel, the geometry page, the picture panel and
// the three geometry views to each other and to the main window. The order
// of the connections is the order in which receivers of one signal run: the
// panel takes a chosen editor's projector before the tree selects it, and the
// window's active-warp handler chooses the page before the multi view acts.
// The geometry views are built on first use (buildWarpViews(), which wires
// them), before the geometry page and its warp panels (geoWidget()): what
// the views tell the custom warp panel reaches it once it is built, and the
// panels' own signals are wired when they are built.
#include "mainwindow/mainwindow.h"

#include "mainwindow/BuiltPart.h"

#include "customwarp/CustomWarpWidget.h"
#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "picture/PictureWidget.h"
#include "registry/ProjectorRegistry.h"
#include "warpeditor/DMeshWidget.h"

void MainWindow::connectWarpViews()
{
    traceStep("connectWarpViews");
    GeoMultiMain *multi = mGeoMultiMain;
    CustomWarpSingleMain *single = mCustomWarpSingleMain;

    // From the window: the theme, the selection and a newly opened project.
    connect(this, &MainWindow::sigChangeTheme, mBasicWarpSingleMain, &BasicWarpSingleMain::slotChangeTheme);
    connect(this, &MainWindow::sigChangeTheme, mBasicWarpSingleMain->preview(), &DMeshWidget::slotChangeTheme);
    connect(this, &MainWindow::sigChangeTheme, single, &CustomWarpSingleMain::slotChangeTheme);
    connect(this, &MainWindow::sigOpenProject_clicked, multi, &GeoMultiMain::slotOpenProject_clicked);
    connect(this, &MainWindow::sigOpenProject_clicked, single, &CustomWarpSingleMain::slotOpenProject_clicked);

    // Warp parameters.
    connect(multi, &GeoMultiMain::sigSetWarpParm, this, &MainWindow::slotSetWarpParm);
    connect(multi, &GeoMultiMain::sigSetDefWarpParm, this, &MainWindow::slotSetDefWarpParm);
    connect(single, &CustomWarpSingleMain::sigSetWarpParm, this, &MainWindow::slotSetWarpParm);
    connect(single, &CustomWarpSingleMain::sigSetDefWarpParm, this, &MainWindow::slotSetDefWarpParm);

    // View mode.
    connect(multi, &GeoMultiMain::sigChangeViewMode, this, &MainWindow::slotCustomWarpSingle);
    connect(mBasicWarpSingleMain, &BasicWarpSingleMain::sigChangeViewMode, this, &MainWindow::slotCustomWarpMulti);
    connect(single, &CustomWarpSingleMain::sigChangeViewMode, this, &MainWindow::slotCustomWarpMulti);

    // Each view to the panel and the window.
    for (CustomWarpView *view : {static_cast<CustomWarpView *>(multi), static_cast<CustomWarpView *>(single)}) {
        connectToBuiltPart(view, &CustomWarpView::sigCustWarpItemSelected, this, &MainWindow::mCustomWarpWidget,
                           &CustomWarpWidget::slotIP_Selected);
        connectToBuiltPart(view, &CustomWarpView::sigEnableWarpControls, this, &MainWindow::mCustomWarpWidget,
                           &CustomWarpWidget::slotEnableWarpControls);
        connectToBuiltPart(view, &CustomWarpView::sigCusomWarpMainRefreshed, this, &MainWindow::mCustomWarpWidget,
                           &CustomWarpWidget::slotCusomWarpMainRefreshed);
        connect(view, &CustomWarpView::sigCustWarpItemSelected, this, &MainWindow::slotSelectProjectorTreeItem);
        connect(view, &CustomWarpView::sigFullScreen, this, &MainWindow::slotDoFullScreen);
        connect(view, &CustomWarpView::sigCustomWarp_ReadGropu_clicked, this, &MainWindow::slotDownloadWarps);
        connect(view, &CustomWarpView::sigCustomWarp_WriteGropu_clicked, this, &MainWindow::slotUploadWarps);
    }

    // The editors' grid size and modes reach the panel through either view.
    for (CustomWarpView *view : {static_cast<CustomWarpView *>(multi), static_cast<CustomWarpView *>(single)}) {
        connectToBuiltPart(view, &CustomWarpView::sigSetGridSizeControl, this, &MainWindow::mCustomWarpWidget,
                           &CustomWarpWidget::slotSetGridSizeControl);
        connectToBuiltPart(view, &CustomWarpView::sigSetScreenTypeControl, this, &MainWindow::mCustomWarpWidget,
                           &CustomWarpWidget::slotSetScreenTypeControl);
        connectToBuiltPart(view, &CustomWarpView::sigSetSymmetricByControl, this, &MainWindow::mCustomWarpWidget,
                           &CustomWarpWidget::slotSetSymmetricByControl);
        connectToBuiltPart(view, &CustomWarpView::sigSetSnapModeControl, this, &MainWindow::mCustomWarpWidget,
                           &CustomWarpWidget::slotSetSnapModeControl);
        connectToBuiltPart(view, &CustomWarpView::sigSetSpreadModeControl, this, &MainWindow::mCustomWarpWidget,
                           &CustomWarpWidget::slotSetSpreadModeControl);
    }
}

void MainWindow::connectWarpWidgets()
{
    traceStep("connectWarpWidgets");
    CustomWarpWidget *panel = mCustomWarpWidget;
    GeoMultiMain *multi = mGeoMultiMain;
    CustomWarpSingleMain *single = mCustomWarpSingleMain;

    // Editing requests of the panel: the multi view first, the custom single
    // view second.
    for (CustomWarpView *view : {static_cast<CustomWarpView *>(multi), static_cast<CustomWarpView *>(single)}) {
        connect(panel, &CustomWarpWidget::sigWarpSlotChanged, view, &CustomWarpView::slotWarpSlotChanged);
        connect(panel, &CustomWarpWidget::sigResetWarp, view, &CustomWarpView::slotResetWarp);
        connect(panel, &CustomWarpWidget::sigPlayWarpFile, view, &CustomWarpView::slotPlayWarpFile);
        connect(panel, &CustomWarpWidget::sigUploadWarpFile, view, &CustomWarpView::slotUploadWarpFile);
        connect(panel, &CustomWarpWidget::sigDeleteWarpFile, view, &CustomWarpView::slotDeleteWarpFile);
        connect(panel, &CustomWarpWidget::sigGridX_valueChanged, view, &CustomWarpView::slotGridX_valueChanged);
        connect(panel, &CustomWarpWidget::sigGridY_valueChanged, view, &CustomWarpView::slotGridY_valueChanged);
        connect(panel, &CustomWarpWidget::sigScreenType_currentIndexChanged, view,
                &CustomWarpView::slotScreenType_currentIndexChanged);
        connect(panel, &CustomWarpWidget::sigSymmetric_currentIndexChanged, view,
                &CustomWarpView::slotSymmetric_currentIndexChanged);
        connect(panel, &CustomWarpWidget::sigSnapMode_currentIndexChanged, view,
                &CustomWarpView::slotSnapMode_currentIndexChanged);
        connect(panel, &CustomWarpWidget::sigSpreadMode_currentIndexChanged, view,
                &CustomWarpView::slotSpreadMode_currentIndexChanged);
        connect(panel, &CustomWarpWidget::sigResetMesh, view, &CustomWarpView::slotResetMesh);
        connect(panel, &CustomWarpWidget::sigNodeColor, view, &CustomWarpView::slotNodeColor);
        connect(panel, &CustomWarpWidget::sigNodeBorder, view, &CustomWarpView::slotNodeBorder);
        connect(panel, &CustomWarpWidget::sigSelectedNode, view, &CustomWarpView::slotSelectedNode);
        connect(panel, &CustomWarpWidget::sigSelectedBorder, view, &CustomWarpView::slotSelectedBorder);
        connect(panel, &CustomWarpWidget::sigLineColor, view, &CustomWarpView::slotLineColor);
        connect(panel, &CustomWarpWidget::sigUpdateMesh, view, &CustomWarpView::slotUpdateMesh);
        connect(panel, &CustomWarpWidget::sigOpenProject1, view, &CustomWarpView::slotOpenProject1);
        connect(panel, &CustomWarpWidget::sigSaveProject, view, &CustomWarpView::slotSaveProject);
        connect(panel, &CustomWarpWidget::sigSaveProjectAs, view, &CustomWarpView::slotSaveProjectAs);
        connect(panel, &CustomWarpWidget::sigDistanceChanged, view, &CustomWarpView::slotDistanceChanged);
        connect(panel, &CustomWarpWidget::sigDistance2Changed, view, &CustomWarpView::slotDistance2Changed);
        connect(panel, &CustomWarpWidget::sigDistance3Changed, view, &CustomWarpView::slotDistance3Changed);
        connect(panel, &CustomWarpWidget::sigWarpParamChanged, view, &CustomWarpView::slotWarpParamChanged);
    }
    // The panel's read-back goes to the selected projector, whatever memory it names.
    connect(
        panel, &CustomWarpWidget::sigDownloadWarpProject, panel,
        [this](CustomWarp::WarpSlot) { slotDownloadWarp(mRegistry->activeIP()); }, Qt::DirectConnection);
    connect(panel, &CustomWarpWidget::sigCustomWarp_ReadGropu_clicked, this, &MainWindow::slotDownloadWarps);
    connect(panel, &CustomWarpWidget::sigCustomWarp_WriteGropu_clicked, this, &MainWindow::slotUploadWarps);
    // Smooth picture (the picture panel's own request is wired when the
    // panel is built, see pictureWidget()).
    connect(panel, &CustomWarpWidget::sigRefreshSpWithCmd, this, &MainWindow::slotRefreshSpWithCmd);
    // Before the panel changes its warp memory: offer to write unwritten warps.
    connect(panel, &CustomWarpWidget::sigVerifyWriteWarps, this, [this] { askSaveBeforeLeaving(); });

    // The active-warp answer: the window chooses the page, then the multi view acts.
    connect(mGeoWidget, &GeoWidget::sigGetSetActiveWarpCompleted, this,
            [this](QString ip, QString activeWarp) { onActiveWarpCompleted(ip, activeWarp); });
    connect(mGeoWidget, &GeoWidget::sigGetSetActiveWarpCompleted, multi, &GeoMultiMain::slotGetSetActiveWarpCompleted);
}
