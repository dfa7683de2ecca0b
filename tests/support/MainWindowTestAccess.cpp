#include "MainWindowTestAccess.h"

#include "common/JobQueue.h"
#include "mainwindow/mainwindow.h"
#include "ribbon/TaskSwitcher.h"
#include "warp/ArcWarpModel.h"
#include "warp/FourCornersWarpModel.h"
#include "warp/KeystoneWarpModel.h"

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
    return window.mGeometryJobs && (window.mGeometryJobs->busy() || window.mGeometryJobs->waiting() > 0);
}

int MainWindowTestAccess::geometryJobsLeft(const MainWindow &window)
{
    return window.mGeometryJobs ? (window.mGeometryJobs->busy() ? 1 : 0) + window.mGeometryJobs->waiting() : 0;
}

MainWindowTestAccess::WarpModels MainWindowTestAccess::warpModels(const MainWindow &window)
{
    return {window.mKeystoneWarpModel.get(), window.mFourCornersWarpModel.get(), window.mArcWarpModel.get()};
}

