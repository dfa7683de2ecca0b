// What the task switcher asks of the main window, answered by the window.
#include "mainwindow/MainWindowTaskHost.h"
#include "mainwindow/ProjectActionHost.h"
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "colour/ColorMainWidget.h"
#include "colour/ColorWidget.h"
#include "common/PollUntil.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeWidget.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "lens/LensMainWidget.h"
#include "lens/LensWidget.h"
#include "masking/MaskingWidget.h"
#include "others/OthersWidget.h"
#include "picture/PictureMainWidget.h"
#include "picture/PictureWidget.h"
#include "projectors/ProjectorTreeWidget.h"
#include "ribbon/TaskSwitcher.h"
#include "widgets/CMsgBox.h"
#include "widgets/CToolBox.h"
#include "widgets/ControlInUse.h"
#include "widgets/HiddenLayouts.h"

#include <QDockWidget>
#include <QMessageBox>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

// Asks a Yes/No question and translates the box's QDialogButtonBox answer into the QMessageBox
// value handed back as an int.
int MainWindowTaskHost::ask(const QString &title, const QString &text)
{
    const int answer = CMsgBox::ask(mWindow, title, text, QDialogButtonBox::Yes | QDialogButtonBox::No, QSize());
    if (answer == QDialogButtonBox::Yes)
        return int(QMessageBox::Yes);
    if (answer == QDialogButtonBox::No)
        return int(QMessageBox::No);
    // Neither button was the answer: 0 equals QMessageBox::NoButton, so a caller can tell this
    // from a No.
    return 0;
}

void MainWindowTaskHost::showMonitor() { mWindow->ui->stackedWidget->setCurrentWidget(mWindow->ui->pageProjListView); }
void MainWindowTaskHost::enterCalibration() { mWindow->enterCalibration(); }
void MainWindowTaskHost::leaveCalibration() { mWindow->leaveCalibration(); }
void MainWindowTaskHost::showTask(int task)
{
    // value() gives an empty function for a task without an entry, and calling an empty
    // std::function throws, so it is tested first.
    const std::function<void()> show = mPages.value(task);
    if (show)
        show();
}

// Only Geometry and Masking can report unsent changes. Their panels may not exist yet; a null
// pointer then means there is nothing to write.
bool MainWindowTaskHost::needsWrite(int task) const
{
    if (task == TaskSwitcher::Geometry)
        return mWindow->mGeoWidget && mWindow->mGeoWidget->needWrite();
    if (task == TaskSwitcher::Masking)
        return mWindow->mMaskingWidget && mWindow->mMaskingWidget->needWrite();
    return false;
}

// Handles the same two tasks as needsWrite() and ignores the others; a task added to one of these
// methods needs its branch in the other.
void MainWindowTaskHost::upload(int task)
{
    if (task == TaskSwitcher::Geometry)
        mWindow->uploadWarpsBeforeLeaving();
    else if (task == TaskSwitcher::Masking)
        mWindow->uploadMasksBeforeLeaving();
}

// With no tree yet the request is dropped, not stored, so it has to be made again once the tree
// exists.
void MainWindowTaskHost::setTreeSelectable(bool on)
{
    if (mWindow->mProjectorTree)
        mWindow->mProjectorTree->setItemsSelectable(on);
}

void MainWindowTaskHost::setTreeDragEnabled(bool on)
{
    if (mWindow->mProjectorTree)
        mWindow->mProjectorTree->setDragEnabled(on);
}

void MainWindowTaskHost::setLayoutEditEnabled(bool on) { mWindow->mProjectHost->setLayoutEditEnabled(on); }
void MainWindowTaskHost::decideLayoutEditEnable() { emit mWindow->sigDecideLayoutEditEnable(); }

// Does nothing without a dock. The translation source stored on the dock comes from the window's
// current task, not from the title passed in, so the current task must already be the one being
// shown when this runs.
void MainWindowTaskHost::showSettingsDock(const QString &title)
{
    QDockWidget *dock = mWindow->mDockSettings;
    if (!dock)
        return;
    dock->show();
    dock->raise();
    dock->setWindowTitle(title);
    // The title a language switch translates again.
    dock->setProperty(TaskSwitcher::DockTitleSourceProperty,
                      TaskSwitcher::dockTitleSource(mWindow->currentTask()).toUtf8());
}

void MainWindowTaskHost::hideSettingsDock()
{
    if (!mWindow->mDockSettings)
        return;
    mWindow->mDockSettings->hide();
    // A wide task panel's width goes with it: the common settings beside
    // the monitor keep the width they need, the status table the rest.
    narrowDockColumn(mWindow, mWindow->dockWidgetArea(mWindow->mDockSettings));
}

// The address is ignored: what is read again depends on the task and on which of its panels are
// visible. Masking has no case, so nothing is read for it here.
void MainWindowTaskHost::refreshTask(int task, const QString &)
{
    MainWindow *w = mWindow;
    // Only the panels on screen read again, and none while the user works
    // one of its controls (then once they have let go).
    const auto reconnectShown = [](auto *panel) {
        if (panel && panel->isVisible()) {
            // The refresh may run later, when the panel is already deleted. The raw pointer is
            // kept because QWidget has no reconnectControls(), and it is used only while the guard
            // is not null.
            QPointer<QWidget> guard(panel);
            refreshWhenLetGo(panel, [guard, panel] {
                if (guard)
                    panel->reconnectControls();
            });
        }
    };
    switch (task) {
    case TaskSwitcher::Picture:
        reconnectShown(w->mPictureWidget);
        break;
    case TaskSwitcher::Lens:
        reconnectShown(w->mLensMainWidget);
        reconnectShown(w->mLensWidget);
        break;
    case TaskSwitcher::Color:
        reconnectShown(w->mColorMainWidget);
        // Visibility is tested here and again by reconnectShown after the 300 ms, so a panel
        // hidden meanwhile is not read. With the window as the timer's context, the call is
        // dropped if the window goes first.
        if (w->mColorWidget && w->mColorWidget->isVisible())
            QTimer::singleShot(300, w, [w, reconnectShown] { reconnectShown(w->mColorWidget); });
        break;
    case TaskSwitcher::Others:
        reconnectShown(w->mOthersWidget);
        break;
    case TaskSwitcher::EdgeBlend:
        reconnectShown(w->mEdgeWidget);
        break;
    case TaskSwitcher::Geometry:
        if (w->mGeoWidget && w->mGeoWidget->isVisible()) {
            // Once the user has let go of the selector and the projector
            // has answered the warp they chose: read earlier, the page
            // would show the warp it had before.
            QPointer<GeoWidget> geo(w->mGeoWidget);
            refreshWhenLetGo(geo, [geo] {
                if (!geo)
                    return;
                if (!geo->userChoiceUnderway()) {
                    geo->refresh();
                    return;
                }
                // The condition also holds once the panel is gone, which ends the polling. The
                // final callback ignores its two arguments, so the page is read again however the
                // wait ended, provided the panel still exists.
                pollUntil(geo, 100, 300, [geo] { return !geo || !geo->userChoiceUnderway(); },
                          [geo](bool, int) {
                              if (geo)
                                  geo->refresh();
                          });
            });
        }
        break;
    default:
        break;
    }
}

