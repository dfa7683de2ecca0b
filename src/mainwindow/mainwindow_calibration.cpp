// The calibration task of the main window: its panel, built on first use in
// its place at the end of the central stack, and the wiring that reaches it.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "calibration/CameraMainWidget.h"
#include "layout/LayoutWidget.h"
#include "mainwindow/MainWindowCalibrationHost.h"

#include <QStackedWidget>

CameraMainWidget *MainWindow::cameraMainWidget()
{
    if (!mCameraMainWidget && ui) {
        auto *panel = new CameraMainWidget(MainWindowCalibrationHost::of(this), ui->stackedWidget);
        mCameraMainWidget = panel;
        insertCentralPage(panel);
        panel->slotChangeTheme(_iTheme);
        connect(panel, &CameraMainWidget::sig_ChangeGroup, this, &MainWindow::slotClickGroupTreeItem);
        if (mLayoutWidget)
            connect(panel, &CameraMainWidget::SwitchLayoutEditState, mLayoutWidget, &LayoutWidget::setEditEnabled);
    }
    return mCameraMainWidget;
}

void MainWindow::enterCalibration()
{
    CameraMainWidget *panel = cameraMainWidget();
    if (!panel)
        return;
    panel->initRoruzUviruv();
    // A panel built on this entry missed the layout's group changes: it
    // reads the groups now and stands on the layout's one.
    panel->refreshProjectorGroups();
    ui->stackedWidget->setCurrentWidget(panel);
    panel->refreshDisplayList();
}

void MainWindow::leaveCalibration()
{
    if (!mCameraMainWidget)
        return;
    mCameraMainWidget->closePatternWindows();
    if (mCameraMainWidget->isCameraRunning())
        mCameraMainWidget->slot_StopCamera();
}
