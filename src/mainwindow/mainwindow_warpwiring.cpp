// Wiring of the custom warp panel, the geometry page, the picture panel and
// the three geometry views to each other and to the main window. The order
// of the connections is the order in which receivers of one signal run: the
// panel takes a chosen editor's projector before the tree selects it, and the
// window's active-warp handler chooses the page before the multi view acts.
#include "mainwindow/mainwindow.h"

#include "customwarp/CustomWarpWidget.h"
#include "geometry/BasicWarpSingleMain.h"
#include "geometry/GeoWidget.h"
#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "task/PictureWidget.h"

void MainWindow::connectWarpWidgets()
{
    traceStep("connectWarpWidgets");
    CustomWarpWidget *panel = mCustomWarpWidget;
    GeoMultiMain *multi = mGeoMultiMain;
    CustomWarpSingleMain *single = mCustomWarpSingleMain;

    // View mode.
    connect(multi, &GeoMultiMain::sigChangeViewMode, this, &MainWindow::slotCustomWarpSingle);
    connect(mBasicWarpSingleMain, &BasicWarpSingleMain::sigChangeViewMode, this, &MainWindow::slotCustomWarpMulti);
    connect(single, &CustomWarpSingleMain::sigChangeViewMode, this, &MainWindow::slotCustomWarpMulti);

    // Editing requests of the panel: the multi view first.
    connect(panel, &CustomWarpWidget::sigWarpSlotChanged, multi, &GeoMultiMain::slotWarpSlotChanged);
    connect(panel, &CustomWarpWidget::sigResetWarp, multi, &GeoMultiMain::slotResetWarp);
    connect(panel, &CustomWarpWidget::sigPlayWarpFile, multi, &GeoMultiMain::slotPlayWarpFile);
    connect(panel, &CustomWarpWidget::sigUploadWarpFile, multi, &GeoMultiMain::slotUploadWarpFile);
    // The panel's read-back goes to the selected projector, whatever memory it names.
    connect(
        panel, &CustomWarpWidget::sigDownloadWarpProject, panel,
        [this](CustomWarp::WarpSlot) { slotDownloadWarp(getSelectedIP()); }, Qt::DirectConnection);
    connect(panel, &CustomWarpWidget::sigDeleteWarpFile, multi, &GeoMultiMain::slotDeleteWarpFile);
    connect(panel, &CustomWarpWidget::sigGridX_valueChanged, multi, &GeoMultiMain::slotGridX_valueChanged);
    connect(panel, &CustomWarpWidget::sigGridY_valueChanged, multi, &GeoMultiMain::slotGridY_valueChanged);
    connect(panel, &CustomWarpWidget::sigScreenType_currentIndexChanged, multi,
            &GeoMultiMain::slotScreenType_currentIndexChanged);
    connect(panel, &CustomWarpWidget::sigSymmetric_currentIndexChanged, multi,
            &GeoMultiMain::slotSymmetric_currentIndexChanged);
    connect(panel, &CustomWarpWidget::sigSnapMode_currentIndexChanged, multi,
            &GeoMultiMain::slotSnapMode_currentIndexChanged);
    connect(panel, &CustomWarpWidget::sigSpreadMode_currentIndexChanged, multi,
            &GeoMultiMain::slotSpreadMode_currentIndexChanged);
    connect(panel, &CustomWarpWidget::sigResetMesh, multi, &GeoMultiMain::slotResetMesh);
    connect(panel, &CustomWarpWidget::sigNodeColor, multi, &GeoMultiMain::slotNodeColor);
    connect(panel, &CustomWarpWidget::sigNodeBorder, multi, &GeoMultiMain::slotNodeBorder);
    connect(panel, &CustomWarpWidget::sigSelectedNode, multi, &GeoMultiMain::slotSelectedNode);
    connect(panel, &CustomWarpWidget::sigSelectedBorder, multi, &GeoMultiMain::slotSelectedBorder);
    connect(panel, &CustomWarpWidget::sigLineColor, multi, &GeoMultiMain::slotLineColor);
    connect(panel, &CustomWarpWidget::sigUpdateMesh, multi, &GeoMultiMain::slotUpdateMesh);
    connect(panel, &CustomWarpWidget::sigOpenProject1, multi, &GeoMultiMain::slotOpenProject1);
    connect(panel, &CustomWarpWidget::sigSaveProject, multi, &GeoMultiMain::slotSaveProject);
    connect(panel, &CustomWarpWidget::sigSaveProjectAs, multi, &GeoMultiMain::slotSaveProjectAs);
    connect(panel, &CustomWarpWidget::sigDistanceChanged, multi, &GeoMultiMain::slotDistanceChanged);
    connect(panel, &CustomWarpWidget::sigDistance2Changed, multi, &GeoMultiMain::slotDistance2Changed);
    connect(panel, &CustomWarpWidget::sigDistance3Changed, multi, &GeoMultiMain::slotDistance3Changed);
    connect(panel, &CustomWarpWidget::sigCustomWarp_ReadGropu_clicked, this, &MainWindow::slotDownloadWarps);
    connect(panel, &CustomWarpWidget::sigCustomWarp_WriteGropu_clicked, this, &MainWindow::slotUploadWarps);

    // The multi view to the panel and the window.
    connect(multi, &GeoMultiMain::sigCustWarpItemSelected, panel, &CustomWarpWidget::slotIP_Selected);
    connect(multi, &GeoMultiMain::sigEnableWarpControls, panel, &CustomWarpWidget::slotEnableWarpControls);
    connect(multi, &GeoMultiMain::sigCusomWarpMainRefreshed, panel, &CustomWarpWidget::slotCusomWarpMainRefreshed);
    connect(multi, &GeoMultiMain::sigCustWarpItemSelected, this, &MainWindow::slotSelectProjectorTreeItem);
    connect(multi, &GeoMultiMain::sigFullScreen, this, &MainWindow::slotDoFullScreen);
    connect(multi, &GeoMultiMain::sigCustomWarp_ReadGropu_clicked, this, &MainWindow::slotDownloadWarps);
    connect(multi, &GeoMultiMain::sigCustomWarp_WriteGropu_clicked, this, &MainWindow::slotUploadWarps);

    // Smooth picture (the picture panel's own request is wired when the
    // panel is built, see pictureWidget()).
    connect(panel, &CustomWarpWidget::sigRefreshSpWithCmd, this, &MainWindow::slotRefreshSpWithCmd);

    // Editing requests of the panel: the custom single view second.
    connect(panel, &CustomWarpWidget::sigWarpSlotChanged, single, &CustomWarpSingleMain::slotWarpSlotChanged);
    connect(panel, &CustomWarpWidget::sigResetWarp, single, &CustomWarpSingleMain::slotResetWarp);
    connect(panel, &CustomWarpWidget::sigPlayWarpFile, single, &CustomWarpSingleMain::slotPlayWarpFile);
    connect(panel, &CustomWarpWidget::sigUploadWarpFile, single, &CustomWarpSingleMain::slotUploadWarpFile);
    connect(panel, &CustomWarpWidget::sigDeleteWarpFile, single, &CustomWarpSingleMain::slotDeleteWarpFile);
    connect(panel, &CustomWarpWidget::sigGridX_valueChanged, single, &CustomWarpSingleMain::slotGridX_valueChanged);
    connect(panel, &CustomWarpWidget::sigGridY_valueChanged, single, &CustomWarpSingleMain::slotGridY_valueChanged);
    connect(panel, &CustomWarpWidget::sigScreenType_currentIndexChanged, single,
            &CustomWarpSingleMain::slotScreenType_currentIndexChanged);
    connect(panel, &CustomWarpWidget::sigSymmetric_currentIndexChanged, single,
            &CustomWarpSingleMain::slotSymmetric_currentIndexChanged);
    connect(panel, &CustomWarpWidget::sigSnapMode_currentIndexChanged, single,
            &CustomWarpSingleMain::slotSnapMode_currentIndexChanged);
    connect(panel, &CustomWarpWidget::sigSpreadMode_currentIndexChanged, single,
            &CustomWarpSingleMain::slotSpreadMode_currentIndexChanged);
    connect(panel, &CustomWarpWidget::sigResetMesh, single, &CustomWarpSingleMain::slotResetMesh);
    connect(panel, &CustomWarpWidget::sigNodeColor, single, &CustomWarpSingleMain::slotNodeColor);
    connect(panel, &CustomWarpWidget::sigNodeBorder, single, &CustomWarpSingleMain::slotNodeBorder);
    connect(panel, &CustomWarpWidget::sigSelectedNode, single, &CustomWarpSingleMain::slotSelectedNode);
    connect(panel, &CustomWarpWidget::sigSelectedBorder, single, &CustomWarpSingleMain::slotSelectedBorder);
    connect(panel, &CustomWarpWidget::sigLineColor, single, &CustomWarpSingleMain::slotLineColor);
    connect(panel, &CustomWarpWidget::sigUpdateMesh, single, &CustomWarpSingleMain::slotUpdateMesh);
    connect(panel, &CustomWarpWidget::sigOpenProject1, single, &CustomWarpSingleMain::slotOpenProject1);
    connect(panel, &CustomWarpWidget::sigSaveProject, single, &CustomWarpSingleMain::slotSaveProject);
    connect(panel, &CustomWarpWidget::sigSaveProjectAs, single, &CustomWarpSingleMain::slotSaveProjectAs);
    connect(panel, &CustomWarpWidget::sigDistanceChanged, single, &CustomWarpSingleMain::slotDistanceChanged);
    connect(panel, &CustomWarpWidget::sigDistance2Changed, single, &CustomWarpSingleMain::slotDistance2Changed);
    connect(panel, &CustomWarpWidget::sigDistance3Changed, single, &CustomWarpSingleMain::slotDistance3Changed);

    // The custom single view to the panel and the window.
    connect(single, &CustomWarpSingleMain::sigCustWarpItemSelected, panel, &CustomWarpWidget::slotIP_Selected);
    connect(single, &CustomWarpSingleMain::sigEnableWarpControls, panel, &CustomWarpWidget::slotEnableWarpControls);
    connect(single, &CustomWarpSingleMain::sigCusomWarpMainRefreshed, panel,
            &CustomWarpWidget::slotCusomWarpMainRefreshed);
    connect(single, &CustomWarpSingleMain::sigCustWarpItemSelected, this, &MainWindow::slotSelectProjectorTreeItem);
    connect(single, &CustomWarpSingleMain::sigFullScreen, this, &MainWindow::slotDoFullScreen);
    connect(single, &CustomWarpSingleMain::sigCustomWarp_ReadGropu_clicked, this, &MainWindow::slotDownloadWarps);
    connect(single, &CustomWarpSingleMain::sigCustomWarp_WriteGropu_clicked, this, &MainWindow::slotUploadWarps);

    // The editors' grid size and modes reach the panel through either view.
    for (CustomWarpView *view : {static_cast<CustomWarpView *>(multi), static_cast<CustomWarpView *>(single)}) {
        connect(view, &CustomWarpView::sigSetGridSizeControl, panel, &CustomWarpWidget::slotSetGridSizeControl);
        connect(view, &CustomWarpView::sigSetScreenTypeControl, panel, &CustomWarpWidget::slotSetScreenTypeControl);
        connect(view, &CustomWarpView::sigSetSymmetricByControl, panel, &CustomWarpWidget::slotSetSymmetricByControl);
        connect(view, &CustomWarpView::sigSetSnapModeControl, panel, &CustomWarpWidget::slotSetSnapModeControl);
        connect(view, &CustomWarpView::sigSetSpreadModeControl, panel, &CustomWarpWidget::slotSetSpreadModeControl);
    }

    // Before the panel changes its warp memory: offer to write unwritten warps.
    connect(panel, &CustomWarpWidget::sigVerifyWriteWarps, this, [this] { askSaveBeforeLeaving(); });

    // The active-warp answer: the window chooses the page, then the multi view acts.
    connect(mGeoWidget, &GeoWidget::sigGetSetActiveWarpCompleted, this,
            [this](QString ip, QString activeWarp) { onActiveWarpCompleted(ip, activeWarp); });
    connect(mGeoWidget, &GeoWidget::sigGetSetActiveWarpCompleted, multi, &GeoMultiMain::slotGetSetActiveWarpCompleted);
}
