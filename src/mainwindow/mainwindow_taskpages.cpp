// What showing each task does: its central view and task panel made current
// (each built on first use) and their controls reconnected, handed to the
// task switcher's host.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "colour/ColorMainWidget.h"
#include "colour/ColorWidget.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeWidget.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "lens/LensMainWidget.h"
#include "lens/LensWidget.h"
#include "mainwindow/MainWindowTaskHost.h"
#include "masking/MaskingWidget.h"
#include "others/OthersWidget.h"
#include "picture/PictureMainWidget.h"
#include "picture/PictureWidget.h"
#include "ribbon/TaskSwitcher.h"
#include "widgets/CToolBox.h"

#include <QStackedWidget>

// The central view and the task panel become current, each where its stack
// holds it (none: that stack stays as it is).
void MainWindow::presentTask(QWidget *central, QWidget *panel)
{
    if (central && ui->stackedWidget->indexOf(central) >= 0)
        ui->stackedWidget->setCurrentWidget(central);
    if (panel && mSettingsStack && mSettingsStack->indexOf(panel) >= 0)
        mSettingsStack->setCurrentWidget(panel);
}

QHash<int, std::function<void()>> MainWindow::taskPages()
{
    MainWindowTaskHost::TaskPages pages;
    pages.insert(TaskSwitcher::Picture, [this] {
        QWidget *central = pictureMainWidget();
        QWidget *panel = pictureWidget();
        if (mPictureWidget)
            mPictureWidget->reconnectControls();
        presentTask(central, panel);
    });
    pages.insert(TaskSwitcher::Lens, [this] {
        QWidget *central = lensMainWidget();
        QWidget *panel = lensWidget();
        if (mLensMainWidget)
            mLensMainWidget->reconnectControls();
        if (mLensWidget)
            mLensWidget->reconnectControls();
        presentTask(central, panel);
    });
    pages.insert(TaskSwitcher::EdgeBlend, [this] {
        QWidget *central = edgeMainWidget();
        QWidget *panel = edgeWidget();
        showEdgeBlendTask();
        presentTask(central, panel);
    });
    pages.insert(TaskSwitcher::Geometry, [this] {
        QWidget *panel = geoWidget();
        QWidget *central = nullptr;
        if (mCustomWarpViewMode != 0) {
            central = geoMultiMain();
            // A project opened while the view was hidden left its grid to be built.
            if (mGeometryLayoutStale || geoMultiMain()->layoutPending()) {
                mGeometryLayoutStale = false;
                // The build is queued now and starts once the task switch
                // has finished, so that nothing run during its waits sees
                // the switch half done.
                slotBuildGeometryLayout(false);
            } else {
                // The panel reads the projector it shows: another one may
                // have been chosen while the task was away.
                mGeoWidget->refresh();
            }
        } else if (mGeoWidget) {
            mGeoWidget->refresh();
        }
        presentTask(central, panel);
    });
    pages.insert(TaskSwitcher::Masking, [this] {
        // The view first: it builds the masking parts, the panel with them.
        QWidget *central = currentMaskingView();
        presentTask(central, mMaskingWidget);
        showMaskingTask();
    });
    pages.insert(TaskSwitcher::Color, [this] {
        QWidget *central = colorMainWidget();
        QWidget *panel = colorWidget();
        if (mColorMainWidget)
            mColorMainWidget->reconnectControls();
        if (mColorWidget)
            mColorWidget->reconnectControls();
        presentTask(central, panel);
    });
    pages.insert(TaskSwitcher::Others, [this] {
        // The others table first; the panel's current page then picks the
        // view it belongs to (slotOthersPageChanged).
        QWidget *central = mOthersMainView;
        QWidget *panel = othersWidget();
        presentTask(central, panel);
        if (!mOthersWidget)
            return;
        mOthersWidget->reconnectControls();
        // A panel not on screen yet hands on its page all the same, so that
        // the central view is the one of its current page.
        if (!mOthersWidget->isVisible())
            mOthersWidget->on_toolBox_currentChanged(mOthersWidget->toolBox()->currentIndex());
    });
    return pages;
}
