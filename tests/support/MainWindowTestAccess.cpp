/*
 * Reaches straight into the window passed in, reading or setting its members or calling its own
 * slots, and keeps no state between calls.
 */
#include "MainWindowTestAccess.h"

#include "common/JobQueue.h"
#include "mainwindow/mainwindow.h"
#include "ribbon/TaskSwitcher.h"
#include "geometry/BasicWarpPreviews.h"

void MainWindowTestAccess::statusPollTick(MainWindow &window)
{
    window.slotStatusPollTick();
}

void MainWindowTestAccess::setTaskState(MainWindow &window, int ribbonPage, int task)
{
    window.mTaskSwitcher->setCurrentRibbonPage(ribbonPage);
    window.mTaskSwitcher->setCurrentTask(task);
}

void MainWindowTestAccess::setGeometryViewMode(MainWindow &window, int mode)
{
    // Only the member changes here; no view is switched or rebuilt by this assignment.
    window.mCustomWarpViewMode = mode;
}

void MainWindowTestAccess::setGeometryLayoutStale(MainWindow &window, bool stale)
{
    window.mGeometryLayoutStale = stale;
}

void MainWindowTestAccess::splitDocksAsOnFirstStart(MainWindow &window, bool leftToo)
{
    window.applyFirstStartSplit(leftToo);
}

bool MainWindowTestAccess::shownOnce(const MainWindow &window)
{
    return window.mShownOnce;
}

bool MainWindowTestAccess::geometryJobsRunning(const MainWindow &window)
{
    // Waiting jobs count too, so a gap between two jobs does not read as finished. A null queue
    // gives false.
    return window.mGeometryJobs && (window.mGeometryJobs->busy() || window.mGeometryJobs->waiting() > 0);
}

int MainWindowTestAccess::geometryJobsLeft(const MainWindow &window)
{
    // One running job with two waiting gives 1 + 2 = 3; without a queue the result is 0.
    return window.mGeometryJobs ? (window.mGeometryJobs->busy() ? 1 : 0) + window.mGeometryJobs->waiting() : 0;
}

MainWindowTestAccess::WarpModels MainWindowTestAccess::warpModels(const MainWindow &window)
{
    // Made with the basic warp panel, as its child.
    const auto *previews = window.findChild<BasicWarpPreviews *>();
    // Without the previews object all three pointers are null, so callers must check before use.
    if (!previews)
        return {nullptr, nullptr, nullptr};
    // The order must match the fields of WarpModels, which are filled by position.
    return {previews->model(BasicWarpPreviews::Keystone), previews->model(BasicWarpPreviews::FourCorners),
            previews->model(BasicWarpPreviews::Arc)};
}


PanelContext MainWindowTestAccess::panelContext(const MainWindow &window)
{
    return window.mPanelContext;
}
