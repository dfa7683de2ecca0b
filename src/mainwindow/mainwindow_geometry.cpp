// Geometry task: model rebuilds for the previews, panel geometry, view mode,
// the multi view's layout build and the routing of warp transfers.
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "link/ProjectorLink.h"
#include "ui_mainwindow.h"

#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "geometry/WarpSlotSequence.h"
#include "geometry/WarpViewRules.h"
#include "common/JobQueue.h"
#include "common/PollUntil.h"
#include "mainwindow/BuiltPart.h"
#include "mainwindow/MainWindowGeometryHost.h"
#include "project/Project.h"
#include "projectors/ProjectorTreeWidget.h"
#include "ribbon/TaskSwitcher.h"
#include "status/StatusExport.h"
#include "warpeditor/DMeshWidget.h"

#include <QAction>
#include <QDebug>
#include <QEventLoop>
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

bool MainWindowGeometryHost::geoMultiView() { return mWindow->mCustomWarpViewMode != 0; }
bool MainWindowGeometryHost::lastDiscoveredModelFamilyOne()
{
    return ModelFamily::classify(mWindow->registry()->lastModel()) == 1;
}
void MainWindowGeometryHost::uploadWarp(const QString &ip, const std::function<void()> &then)
{
    mWindow->writeWarp(ip, then);
}

// ---------------------------------------------------------------- wiring

void MainWindow::connectGeometryPanels()
{
    // The panels are built on first use (geoWidget()) and take the latest
    // selection and the theme then.
    connectToBuiltPart(this, &MainWindow::sigChangeTheme, &MainWindow::mBasicWarpWidget,
                       &BasicWarpWidget::slotChangeTheme);
    // The views are wired when they are built (connectWarpViews), the view
    // modes and the active-warp answer with the custom warp panel
    // (connectWarpWidgets).
}

// ---------------------------------------------------------------- multi view layout

JobQueue *MainWindow::geometryJobs()
{
    if (!mGeometryJobs)
        mGeometryJobs = new JobQueue(this);
    return mGeometryJobs;
}

void MainWindow::runGeometryJob(const QString &name, const std::function<void(const std::function<void()> &done)> &job)
{
    QPointer<MainWindow> self(this);
    const auto showBusy = [self] {
        if (!self || !self->mGeoWidget)
            return;
        self->mGeoWidget->setBusy(self->mGeometryJobsOpen > 0);
    };
    const bool queued = geometryJobs()->run(name, [self, job, showBusy](const JobQueue::Done &done) {
        auto over = std::make_shared<bool>(false);
        job([self, done, showBusy, over] {
            if (*over)
                return;
            *over = true;
            if (self)
                --self->mGeometryJobsOpen;
            showBusy();
            done();
        });
    });
    if (!queued)
        return;
    ++mGeometryJobsOpen;
    showBusy();
}

void MainWindow::slotBuildGeometryLayout(bool doDownload)
{
    if (mCustomWarpViewMode == 0)
        return;
    // The build goes on from the projectors' answers; one asked for
    // meanwhile (or during a warp transfer) follows it. It is queued at once,
    // so that the page counts as busy from now on, and starts from the event
    // loop, once what asked for it (a task switch, a click in the tree) has
    // finished: nothing run during its waits sees that half done.
    QPointer<MainWindow> self(this);
    runGeometryJob(QStringLiteral("layout %1").arg(doDownload), [self, doDownload](const JobQueue::Done &done) {
        QTimer::singleShot(0, self, [self, doDownload, done] {
            if (!self || !self->geometryLayoutGoesOn(done))
                return;
            // The group's cells show at once; the reads then bring each
            // one's warp.
            self->fillGeometryGrid();
            self->readGeometryActiveWarps(self->getCurrentGroupIPs(), 0, doDownload, done);
        });
    });
}

bool MainWindow::geometryLayoutGoesOn(const std::function<void()> &done)
{
    if (mCustomWarpViewMode != 0)
        return true;
    // The single view was chosen meanwhile: the multi view's build ends
    // here, before it points the basic warp panel at the other projectors
    // of the group, and is made again when the multi view is next chosen.
    mGeometryLayoutStale = true;
    done();
    return false;
}

void MainWindow::readGeometryActiveWarps(const QStringList &ips, int index, bool doDownload,
                                         const std::function<void()> &done)
{
    if (!geometryLayoutGoesOn(done))
        return;
    for (int i = index; i < ips.size(); ++i) {
        const QString ip = ips.at(i);
        if (!mRegistry->isConnected(ip))
            continue;
        // Not while the user chooses a warp on the page or their choice is
        // on its way: the read goes on once the projector has answered it.
        if (geoWidget()->userChoiceUnderway()) {
            pollUntil(this, 100, 300, [this] { return !geoWidget()->userChoiceUnderway(); },
                      [this, ips, i, doDownload, done](bool, int) { readGeometryActiveWarps(ips, i, doDownload, done); });
            return;
        }
        geoWidget()->refreshActiveWarp(ip);
        // The next projector is asked once the page's request is over (at
        // most 20 x 300 ms).
        pollUntil(this, 300, 20, [this] { return geoWidget()->cmdMode() == GeoWidget::CmdModeNone; },
                  [this, ips, i, doDownload, done](bool, int) {
                      readGeometryActiveWarps(ips, i + 1, doDownload, done);
                  });
        return;
    }
    fillGeometryLayout(doDownload, done);
}

void MainWindow::fillGeometryGrid()
{
    geoMultiMain()->clearProjectors();
    if (mRegistry->currentGroup() == QLatin1String("Found")) {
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
    geoMultiMain()->selectProjector(mRegistry->selectedIP());
}

void MainWindow::fillGeometryLayout(bool doDownload, const std::function<void()> &done)
{
    QPointer<MainWindow> self(this);
    geoMultiMain()->downloadWarps(doDownload, [self, done] {
        if (!self || !self->geometryLayoutGoesOn(done))
            return;
        self->afterWarpEditsStored([self, done] {
            if (!self || !self->geometryLayoutGoesOn(done))
                return;
            self->geoMultiMain()->loadingFromProject = true;
            self->geoMultiMain()->loadSlotsFromProject();
            self->geoMultiMain()->loadingFromProject = false;
            self->finishGeometryLayout(done);
        });
    });
}

void MainWindow::afterWarpEditsStored(const std::function<void()> &then)
{
    CustomWarpView::whenEditsStored(this, {mCustomWarpSingleMain, mGeoMultiMain}, then);
}

void MainWindow::finishGeometryLayout(const std::function<void()> &done)
{
    // The previews of the basic warps: the panel is pointed at each
    // projector in turn, as long as the multi view is the one chosen.
    QPointer<MainWindow> self(this);
    const auto multiChosen = [self] { return self && self->mCustomWarpViewMode != 0; };
    geoMultiMain()->initBasicWarps(
        [self, done] {
            if (!self)
                return;
            // The page and the panel show the projector selected now, in
            // either view (the single view chosen during the reads finds the
            // panel back on it, with its own warp's groups).
            const QString ip = self->mRegistry->selectedIP();
            GeoWidget *const geo = self->geoWidget();
            geo->setProjectorIP(ip);
            geo->updateGUI();
            // Address, leading, port and panel size of the panel change together.
            BasicWarpWidget *const basic = self->basicWarpWidget();
            basic->slotIP_Selected(ip);
            basic->setActiveWarp(geo->activeWarp());
            if (self->mRegistry->isConnected(ip))
                basic->updateGUI();
            if (!self->geometryLayoutGoesOn(done))
                return;
            self->geoMultiMain()->selectProjector(ip);
            done();
        },
        multiChosen);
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
    // The single view shows the selected projector's panel from the start,
    // before the read below brings its warp.
    const QSize size = catalogueLookup().getEffectiveResolution(mRegistry->selectedIP());
    if (basicWarpWidget() && size.isValid())
        basicWarpSingleMain()->setPanelSize(size.width(), size.height(),
                                            WarpViewRules::previewPitch(size.width(), size.height()));
    // The panel may be on another projector of the group (the multi view
    // reading their basic warps, which ends with this choice): what the
    // single view reads and shows is the selected one's.
    if (!mRegistry->selectedIP().isEmpty() && basicWarpWidget())
        basicWarpWidget()->slotIP_Selected(mRegistry->selectedIP());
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
        // An edit of the single view may still be on its way to the project.
        QPointer<MainWindow> self(this);
        afterWarpEditsStored([self] {
            if (self && self->mCustomWarpViewMode == 1)
                self->geoMultiMain()->loadSlotsFromProject();
        });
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
    // The single view shows the selected projector only: answers of the
    // others (a multi view's reading of its group, still under way when the
    // user went back to the single view) leave it as it is.
    if (!mRegistry->selectedIP().isEmpty() && ip != mRegistry->selectedIP())
        return;
    if (activeWarp.contains(QLatin1String("Custom"))) {
        ui->stackedWidget->setCurrentWidget(customWarpSingleMain());
        // A read or write of the view under way keeps its editors and their
        // warps: the editor is bound, asked for and reloaded once it is over
        // (the answer comes, for one, while a memory pick writes the group).
        QPointer<CustomWarpSingleMain> view(customWarpSingleMain());
        QPointer<MainWindow> self(this);
        view->sequence()->whenIdle([self, view, ip] {
            if (!self || !view)
                return;
            view->setProjectorIP(ip);
            view->startWarpSlotQuery();
            // The projector's transfer address is known once the query step
            // is back at 0 (at most 20 x 300 ms); then the stored warp is loaded.
            pollUntil(self.data(), 300, 20, [view] { return !view || view->queryStep() == 0; }, [self, view](bool, int) {
                if (!view)
                    return;
                // A read or write started meanwhile (a memory pick that
                // writes the group) keeps its editors until it is over too.
                // An edit of either view may still be on its way to the
                // project: the reload waits for it.
                view->sequence()->whenIdle([self, view] {
                    if (self && view)
                        self->afterWarpEditsStored([view] {
                            if (view)
                                view->reloadFromProject();
                        });
                });
            });
        });
        return;
    }
    if (activeWarp == QLatin1String("Offline") && !(mBasicWarpSingleMain && mBasicWarpSingleMain->isVisible())
        && !(mCustomWarpSingleMain && mCustomWarpSingleMain->isVisible()))
        ui->stackedWidget->setCurrentWidget(basicWarpSingleMain());
}

// ---------------------------------------------------------------- warp transfers

// Each transfer runs as a job of its own (geometryJobs), on the view shown
// when its turn comes; with no geometry view shown there is nothing to do.
void MainWindow::runWarpTransfer(const std::function<void(CustomWarpView *, const std::function<void()> &)> &transfer,
                                 const std::function<void()> &then)
{
    QPointer<MainWindow> self(this);
    runGeometryJob(QString(), [self, transfer, then](const JobQueue::Done &done) {
        const auto end = [done, then] {
            done();
            if (then)
                then();
        };
        CustomWarpView *view = nullptr;
        if (self && self->mGeoMultiMain && self->mGeoMultiMain->isVisible())
            view = self->mGeoMultiMain;
        else if (self && self->mCustomWarpSingleMain && self->mCustomWarpSingleMain->isVisible())
            view = self->mCustomWarpSingleMain;
        if (view)
            transfer(view, end);
        else
            end();
    });
}

void MainWindow::slotDownloadWarps()
{
    runWarpTransfer([](CustomWarpView *view, const std::function<void()> &end) {
        // The multi view reads its basic-warp previews after the custom warps.
        QPointer<GeoMultiMain> multi(qobject_cast<GeoMultiMain *>(view));
        if (!multi) {
            view->downloadWarps(true, end);
            return;
        }
        multi->downloadWarps(true, [multi, end] {
            if (multi)
                multi->initBasicWarps(end);
            else
                end();
        });
    });
}

void MainWindow::slotUploadWarps()
{
    runWarpTransfer([](CustomWarpView *view, const std::function<void()> &end) { view->uploadWarps(end); });
}

void MainWindow::uploadWarpsBeforeLeaving()
{
    // Waits in place for the write: every caller (leaving the task, closing
    // the window, another warp memory picked in the panel) goes on only once
    // the warps are written, so that nothing it does next reaches a
    // projector in the middle of a write; each of them would otherwise have
    // to be cut in two. The loop ends with the write or with the window.
    // Nothing it or its callers touch goes away meanwhile: the geometry
    // views, the panel and the task switcher are made once and live as long
    // as the window, and the write holds the window and the editors through
    // QPointer. A group write shows its window-modal progress, so the user
    // cannot start another leave while this one waits.
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    auto over = std::make_shared<bool>(false);
    QPointer<MainWindow> self(this);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    runGeometryJob(QString(), [self, over, waiting](const JobQueue::Done &done) {
        const auto end = [over, waiting, done] {
            *over = true;
            if (waiting)
                waiting->quit();
            done();
        };
        if (!self) {
            end();
            return;
        }
        // Only the projectors whose warps have changes not written, each
        // into its own memory: the others of the group hear nothing.
        const QStringList edited = self->geoWidget()->unwrittenIPs();
        // The single view comes up only once the projector's active warp
        // has been read back after entering the task, so it may not be
        // shown yet: its editors hold the changes all the same.
        if (self->mCustomWarpViewMode != 0)
            self->geoMultiMain()->uploadWarpsOf(edited, end);
        else
            self->customWarpSingleMain()->uploadWarpsOf(edited, end);
    });
    if (!*over)
        loop.exec();
}

void MainWindow::slotDownloadWarp(QString ip)
{
    runWarpTransfer([ip](CustomWarpView *view, const std::function<void()> &end) { view->downloadWarp(ip, end); });
}

void MainWindow::slotUploadWarp(QString ip)
{
    writeWarp(ip, {});
}

void MainWindow::writeWarp(const QString &ip, const std::function<void()> &then)
{
    runWarpTransfer([ip](CustomWarpView *view, const std::function<void()> &end) { view->uploadWarp(ip, end); }, then);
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
