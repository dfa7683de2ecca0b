// The projector tree and the layout view in their docks, the selection of a
// projector or group, and what discovery and probes add to the connected list.

#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "widgets/StatusBarLine.h"

#include "calibration/CalibrationPanel.h"
#include "discovery/IPfinder.h"
#include "discovery/ProjectorDiscovery.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeMainItem.h"
#include "edgeblend/EdgeMultiMain.h"
#include "edgeblend/EdgeWidget.h"
#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "layout/LayoutEditor.h"
#include "layout/LayoutWidget.h"
#include "link/TcpPortRule.h"
#include "link/ProjectorLink.h"
#include "log/QsLog.h"
#include "masking/MaskLayoutWidget.h"
#include "mainwindow/MainWindowTreeHost.h"
#include "project/Project.h"
#include "registry/ProjectorRegistry.h"
#include "projectors/DialogSearchProjector.h"
#include "projectors/ProjectorStatusCode.h"
#include "projectors/ProjectorTreeWidget.h"
#include "ribbon/TabToolbar.h"
#include "ribbon/TaskSwitcher.h"
#include "scheduler/SchedulerTimer2.h"
#include "scheduler/SchedulerWidget2.h"
#include "status/StatusCheckCycle.h"
#include "status/StatusRows.h"
#include "customwarp/CustomWarpWidget.h"
#include "panelcycle/PanelCommandCycle.h"
#include "picture/PictureWidget.h"
#include "settings/CommonSettingsWidget.h"
#include "settings/GroupSettingsWidget.h"

#include "common/globals.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QHostAddress>
#include <QPointer>
#include <QSplashScreen>
#include <QStackedWidget>
#include <QTime>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {
const QString kFound = QStringLiteral("Found");
constexpr int ColGroup = 0;
constexpr int ColAddress = 1;
constexpr int ColName = 2;
constexpr int ColSerial = 4;
} // namespace

// ------------------------------------------------------------------ host

void MainWindowTreeHost::refreshConnectedProjectors() { mWindow->slotUpdateKem1Status(); }
void MainWindowTreeHost::sendCommands(const QString &ip, const QStringList &commands, int port)
{
    mWindow->mCommandLink->sendMyTcpCmds(QTime::currentTime(), ip, commands, port, false);
}
void MainWindowTreeHost::refreshProjector(const QString &ip)
{
    mWindow->slotRefreshClicked(ip, true, mWindow->mStatusCheck->pollingAllQueries(ip));
}
bool MainWindowTreeHost::runSearchDialog(const QString &localIP, const QStringList &known, QString *first,
                                         QString *last)
{
    return DialogSearchProjector::run(mWindow, localIP, known, first, last);
}
void MainWindowTreeHost::searchProjectors(const QString &first, const QString &last)
{
    mWindow->mDiscovery->slotSearchProjector(first, last);
}
void MainWindowTreeHost::showSearchProgress(int percent, bool somethingFound)
{
    mWindow->mStatusLine->advanceShownProgress(percent);
    // The start-up splash follows the first probe while it is on screen
    // (showing a message repaints it at once).
    QSplashScreen *splash = mWindow->mSplash;
    if (splash && splash->isVisible()) {
        splash->showMessage(MainWindow::tr("Searching") + QStringLiteral(" : %1%\n").arg(percent),
                            Qt::AlignBottom | Qt::AlignHCenter,
                            QColor(somethingFound ? QStringLiteral("#14A028") : QStringLiteral("#999999")));
    }
}
LayoutEditorOutcome MainWindowTreeHost::runLayoutEditor(const QString &projectorFile, const QString &group)
{
    return LayoutEditor::run(mWindow, projectorFile, group);
}
void MainWindowTreeHost::addLayoutProjectors(const QString &group, int rows, int cols,
                                             const QList<LayoutCellInfo> &cells)
{
    mWindow->addLayoutProjectors(group, rows, cols, cells);
}

// ------------------------------------------------------- construction steps

QWidget *MainWindow::createProjectorTree(QDockWidget *dock)
{
    traceStep("createProjectorTree");
    if (!mTreeHost)
        mTreeHost = std::make_unique<MainWindowTreeHost>(this);
    mProjectorTree = new ProjectorTreeWidget(mTreeHost.get(), mRegistry, mStatusRows, &mSettings, dock);
    mProjectorTree->setObjectName(QStringLiteral("projectorTree"));
    return mProjectorTree;
}

QWidget *MainWindow::createLayoutView(QDockWidget *dock)
{
    traceStep("createLayoutView");
    mLayoutWidget = new LayoutWidget(dock);
    mLayoutWidget->setObjectName(QStringLiteral("layoutView"));
    mLayoutWidget->follow(mRegistry);
    mLayoutWidget->setThemeProvider([this] { return mSettings.theme(); });
    return mLayoutWidget;
}

void MainWindow::initProject()
{
    traceStep("initProject");
    if (!mSettings.lastProject().isEmpty() && QFileInfo(mSettings.lastProject()).isFile()) {
        if (openProjectFile(mSettings.lastProject()))
            return;
    }
    const QString name = QStringLiteral("Untitled");
    if (!Project::createProjectFolder(name)) {
        LOG_ERROR() << "No current project:" << Project::lastError();
        return;
    }
    createProject(dataDir + QStringLiteral("/Project/%1/%1.bdk").arg(name));
}

void MainWindow::initProjectorTree()
{
    traceStep("initProjectorTree");
    IPfinder *finder = mDiscovery->ipFinder();
    if (mProjectorTree) {
        if (!projectDir.isEmpty())
            mProjectorTree->loadProjectorFile();
        connect(finder, &IPfinder::sigFoundIP, mProjectorTree, &ProjectorTreeWidget::slotFoundIP);
        connect(finder, &IPfinder::sigFindCompleted, mProjectorTree, &ProjectorTreeWidget::slotFindCompleted);
    }
    finder->port = mSettings.tcpPort();
}

void MainWindow::refreshProjectorMapStep()
{
    traceStep("refreshProjectorMap");
    refreshProjectorMap([this](const QStringList &found) {
        for (const QString &ip : found)
            mRegistry->addConnected(ip);
        LOG_INFO() << "Found IP:" << mRegistry->connectedIPs();
        mFirstProbeDone = true;
        if (mConstructed)
            startAfterFirstProbe();
    });
}

void MainWindow::loadTreeModelCataloguesStep()
{
    traceStep("loadTreeModelCatalogues");
    if (!mProjectorTree)
        return;
    for (const QString &ip : mProjectorTree->getAllIPs()) {
        const QString model = mProjectorTree->getModelByIP(ip);
        if (!model.isEmpty())
            mRegistry->assumeModel(ip, model);
    }
}

void MainWindow::refreshStatusNamesAndSelectTree()
{
    traceStep("refreshStatusNamesAndSelectTree");
    mStatusRows->showNames(mProjectorTree ? mProjectorTree->namesByIP() : QHash<QString, QString>());
    slotClickTreeItem();
}

void MainWindow::triggerEditLayout()
{
    traceStep("triggerEditLayout");
    if (mProjectorTree)
        mProjectorTree->triggerEditLayout();
}

// Fills the layout view with the current group's tiles.
void MainWindow::rebuildLayoutTiles()
{
    if (!mLayoutWidget || !mProjectorTree)
        return;
    mLayoutWidget->clearTiles();
    if (mRegistry->currentGroup() == kFound) {
        const QList<QTreeWidgetItem *> found = mProjectorTree->findItems(kFound, Qt::MatchFixedString, 0);
        QList<QTreeWidgetItem *> children;
        for (int i = 0; !found.isEmpty() && i < found.first()->childCount(); ++i)
            children << found.first()->child(i);
        // An empty "Found" shows no tiles and no size of another group.
        mLayoutWidget->buildTiles(children);
    } else {
        mLayoutWidget->loadLayout();
    }
}

void MainWindow::connectProjectorTreeAndLayout()
{
    traceStep("connectProjectorTreeAndLayout");
    if (!mProjectorTree || !mLayoutWidget)
        return;
    connect(mProjectorTree, &ProjectorTreeWidget::sigItemClicked, this, &MainWindow::slotTreeItemClicked);
    connect(mProjectorTree, &ProjectorTreeWidget::sigTreeSaved, mDiscovery, &ProjectorDiscovery::slotTreeSavedSearch);
    connect(mProjectorTree, &ProjectorTreeWidget::sigLayoutRenew, this, [this] {
        rebuildLayoutTiles();
        // A projector dropped into or out of a group, added or deleted.
        rebuildEdgeLayoutIfShown();
    });
    connect(mProjectorTree, &ProjectorTreeWidget::sigLayoutSaved, this, [this] {
        mLayoutWidget->clearTiles();
        mLayoutWidget->loadLayout();
        mGeometryLayoutStale = true;
        rebuildEdgeLayoutIfShown();
        mProjectorTree->checkFoundGroup(mRegistry->connectedIPs());
        mDiscovery->slotStartUdpBroadcast();
        // The replies of the broadcast come in first; then the list's
        // projectors are probed and the selection is shown again.
        QTimer::singleShot(300, this, [this] {
            updateConnectedByProbe([this] {
                if (!mProjectorTree)
                    return;
                slotClickTreeItemBySelectedIP();
                emit sigRefreshStatusColByIPs(mProjectorTree->getCurrentGroupIPs());
                slotUpdateMaskLayout();
            });
        });
    });
    connect(mLayoutWidget, &LayoutWidget::sigLayoutEditClicked, this, &MainWindow::slotLayout);
    connect(mLayoutWidget, &LayoutWidget::sigLayPrevIconClicked, this, &MainWindow::slotLayPrevIconClicked);
}

void MainWindow::connectLayoutAndCamera()
{
    traceStep("connectLayoutAndCamera");
    if (!mLayoutWidget)
        return;
    // The calibration panel is built on first use (its own signals are
    // connected then, see calibrationPanel()); the layout's group reaches
    // it once it exists.
    connect(mLayoutWidget, &LayoutWidget::sigChangeIPGroup, this, [this](QString group) {
        if (mCalibrationPanel)
            mCalibrationPanel->setProjectorGroup(group);
    });
}

void MainWindow::connectOpenProjectTreeAndLayout()
{
    traceStep("connectOpenProjectTreeAndLayout");
    if (mProjectorTree)
        connect(this, &MainWindow::sigOpenProject_clicked, mProjectorTree,
                &ProjectorTreeWidget::slotOpenProject_clicked);
    if (mLayoutWidget)
        connect(this, &MainWindow::sigOpenProject_clicked, mLayoutWidget, &LayoutWidget::slotOpenProject_clicked);
    if (mProjectorTree)
        connect(this, &MainWindow::sigChangeTheme, mProjectorTree, &ProjectorTreeWidget::slotChangeTheme);
    if (mLayoutWidget)
        connect(this, &MainWindow::sigChangeTheme, mLayoutWidget, &LayoutWidget::slotChangeTheme);
}

// Group and projector edits of the tree reach the scheduler first, then the
// masking layout view.
void MainWindow::connectProjectorTreeEdits()
{
    traceStep("connectProjectorTreeEdits");
    if (!mProjectorTree)
        return;
    ProjectorTreeWidget *tree = mProjectorTree;
    connect(tree, &ProjectorTreeWidget::sigGroupNameChanged, this, &MainWindow::slotEditGroupName);
    connect(tree, &ProjectorTreeWidget::sigGroupDeleted, this, &MainWindow::slotDeleteGroup);
    // The masking grid is built on first use: before that it has no views.
    // What the project keeps for the projector goes with it (a projector
    // found later at the address is a new one), and the geometry views are
    // built anew without it.
    connect(tree, &ProjectorTreeWidget::sigProjectorDeleted, this, [this](QString ip, QString name) {
        if (mMaskLayoutWidget)
            mMaskLayoutWidget->removeProjector(name, ip);
        endAlignmentIfViewGone();
        Project::forgetProjector(ip);
        mGeometryLayoutStale = true;
        if (mGeoWidget)
            mGeoWidget->setNeedWrite(ip, false);
    });
    connect(tree, &ProjectorTreeWidget::sigProjectorIPRenamed, this, [this](QString oldIP, QString newIP) {
        if (mMaskLayoutWidget)
            mMaskLayoutWidget->changeProjectorIP(oldIP, newIP);
    });
    connect(tree, &ProjectorTreeWidget::sigProjectorRenamed, this, [this](QString ip, QString name) {
        if (mMaskLayoutWidget)
            mMaskLayoutWidget->renameProjector(ip, name);
        // Every view that names the projector shows its new name.
        if (mLayoutWidget)
            mLayoutWidget->renameTile(ip, name);
        if (mGeoMultiMain)
            mGeoMultiMain->renameProjector(ip, name);
        if (mCustomWarpSingleMain)
            mCustomWarpSingleMain->renameProjector(ip, name);
        if (mEdgeMainWidget && mEdgeMainWidget->multiView())
            mEdgeMainWidget->multiView()->renameProjector(ip, name);
    });
    // The group is still in the tree when the signal comes.
    connect(tree, &ProjectorTreeWidget::sigGroupDeleted, this, [this, tree](QString group) {
        if (!mMaskLayoutWidget)
            return;
        QList<ProjectorEntry> entries;
        tree->getGroupEntries(group, entries);
        QStringList names;
        QStringList ips;
        for (const ProjectorEntry &e : entries) {
            names << e.name;
            ips << e.ip;
        }
        mMaskLayoutWidget->removeProjectors(names, ips);
        endAlignmentIfViewGone();
    });
    // What the project keeps for the group's projectors goes with them
    // (built or not, the masking grid would set a projector found later at
    // one of the addresses to them, a group write would send it their warps).
    connect(tree, &ProjectorTreeWidget::sigGroupDeleted, this, [this, tree](QString group) {
        QList<ProjectorEntry> entries;
        tree->getGroupEntries(group, entries);
        for (const ProjectorEntry &e : entries)
            Project::forgetProjector(e.ip);
        mGeometryLayoutStale = true;
    });
}

// ------------------------------------------------------------- accessors

QStringList MainWindow::getCurrentGroupIPs() const
{
    return mProjectorTree ? mProjectorTree->getCurrentGroupIPs() : QStringList();
}

// Makes the combo box entry of this address current, found by its text;
// an address without an entry clears the selection.
void MainWindow::selectComboEntry(const QString &ip)
{
    ui->comboboxIP->setCurrentIndex(ip.isEmpty() ? -1 : ui->comboboxIP->findText(ip, Qt::MatchExactly));
}

// ---------------------------------------------------------- connected list

void MainWindow::slotUpdateKem1Status()
{
    updateConnectedByProbe({});
}

void MainWindow::updateConnectedByProbe(std::function<void()> then)
{
    if (!mProjectorTree)
        return;
    IPfinder *finder = mDiscovery->ipFinder();
    if (finder->isRunning()) {
        // A search holds the prober: keep the list rather than empty it.
        LOG_INFO() << "Connected list kept: a search is running";
        if (then)
            then();
        return;
    }
    const QStringList all = mProjectorTree->getAllIPs();
    // A listed projector whose status row names a model has that model's
    // catalogue.
    for (const auto &row : mStatusRows->shownModels()) {
        if (all.contains(row.first) && mRegistry->modelFiles().contains(row.second))
            mRegistry->assumeModel(row.first, row.second);
    }
    // Each address in list order, on the prober's port; the list follows
    // the prober's reports.
    auto apply = [this, then](const QStringList &found) {
        mRegistry->setConnected(found);
        LOG_INFO() << "Found IP:" << mRegistry->connectedIPs();
        if (then)
            then();
    };
    if (all.isEmpty())
        apply({});
    else
        finder->find(all, this, apply);
}

// ------------------------------------------------------------- tree click

void MainWindow::slotTreeItemClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column);
    if (!item || !mProjectorTree)
        return;
    ++mTreeClicks;
    const QString a = item->text(ColAddress);
    const QString g = item->text(ColGroup);
    const bool isProjector = !a.isEmpty() && g != kFound;
    const bool isGroup = (a.isEmpty() && !g.isEmpty()) || g == kFound;
    QString group = mRegistry->currentGroup();
    if (isProjector)
        group = item->parent() ? item->parent()->text(ColGroup) : QString();
    else if (isGroup)
        group = g;

    // One selection, the registry's: the highlighted line, every view and
    // the target of every edit show it from here on.
    mRegistry->select(a, group);
    if (isProjector) {
        // The clicked projector's replies answer the click; it gets the
        // longer wait before its refresh.
        mStatusCheck->setClickedIP(a);
        showProjectorChosen(a);
    } else if (isGroup) {
        showGroupChosen(g);
    }
    showSelectionInViews(a, isProjector);
}

// A projector line chosen: the projector the panels act on (the registry's
// active one: the address box, the status row, the panels and views follow
// it), the docks, the common settings panel and the ribbon.
void MainWindow::showProjectorChosen(const QString &a)
{
    // An unconnected projector is acted on once its click's query connects it.
    const QString active = mRegistry->isConnected(a) ? a : QString();
    // The same projector again: its task panel reads it again all the same.
    if (!active.isEmpty() && active == mRegistry->activeIP())
        refreshActiveTaskSoon();
    mRegistry->setActiveIP(active);
    // A task page with a panel is open: its panel comes forward.
    bool taskShown = false;
    for (int task : {TaskSwitcher::Picture, TaskSwitcher::Lens, TaskSwitcher::EdgeBlend, TaskSwitcher::Geometry,
                     TaskSwitcher::Masking, TaskSwitcher::Color}) {
        const QAction *action = mTaskSwitcher ? mTaskSwitcher->actionOfTask(task) : nullptr;
        taskShown = taskShown || (action && action->isChecked());
    }
    if (taskShown && !isFullScreen() && mDockSettings) {
        mDockSettings->show();
        mDockSettings->raise();
    }
    if (mSettingsStack)
        mSettingsStack->setEnabled(mRegistry->isConnected(a));
    if (mDockCommonSettings)
        mDockCommonSettings->setWindowTitle(tr("Common Settings"));
    if (mCommonSettingsStack && mCommonSettingsWidget) {
        mCommonSettingsStack->setCurrentWidget(mCommonSettingsWidget);
        mCommonSettingsWidget->slotIP_Selected(a);
    }
    mProjectorTree->setDelGroupEnabled(false);
    mProjectorTree->setDelProjEnabled(true);
    if (mTabToolbar)
        mTabToolbar->SetPageEnabled(TaskSwitcher::PageAdjust, true);
    mProjectorTree->setAdjustUsable(true);
}

// A group line chosen ("Found" too): no projector is the selected one.
void MainWindow::showGroupChosen(const QString &g)
{
    mRegistry->setActiveIP(QString());
    if (mDockSettings)
        mDockSettings->hide();
    if (mDockCommonSettings)
        mDockCommonSettings->setWindowTitle(tr("Common Settings"));
    if (GroupSettingsWidget *panel = groupSettingsWidget()) {
        mCommonSettingsStack->setCurrentWidget(panel);
        panel->slotGroup_Selected(g);
    }
    mProjectorTree->setDelProjEnabled(false);
    mProjectorTree->setDelGroupEnabled(g != kFound);
    if (mTabToolbar)
        mTabToolbar->SetPageEnabled(TaskSwitcher::PageAdjust, false);
    mProjectorTree->setAdjustUsable(false);
}

// The views that show the selection: the task buttons, the layout tiles,
// the multi-projector views, the panels and the scheduler's group; the
// click's status query goes out among them.
void MainWindow::showSelectionInViews(const QString &a, bool isProjector)
{
    const QString group = mRegistry->currentGroup();
    updateTaskButtons(a);
    const bool groupChanged = mShownGroup != group;
    mShownGroup = group;
    if (groupChanged)
        rebuildLayoutTiles();
    if (mLayoutWidget)
        mLayoutWidget->selectTile(a);
    // The multi geometry view frames the clicked projector's cell (the view
    // builds its grid only when used, so this costs nothing before).
    if (isProjector && mGeoMultiMain)
        mGeoMultiMain->selectProjector(a);
    // The click's status query goes out here, as it always has; the panels
    // and the multi views then follow the selection at once instead of
    // after the query's end, and that end is taken up when it comes.
    if (!a.isEmpty() && !a.contains(QLatin1String("temporary"))) {
        const bool wasConnected = mRegistry->isConnected(a);
        mStatusCheck->clickStatusQuery(a, [this, a, wasConnected] { takeUpClickQuery(a, wasConnected); });
    }
    if (groupChanged) {
        if (mSchedulerWidget)
            mSchedulerWidget->setCurrentGroup(group);
        mGeometryLayoutStale = true;
        // The multi geometry view on screen shows the new group at once (its
        // build starts from the event loop, as after a task switch).
        if (mGeoMultiMain && mGeoMultiMain->isVisible() && mCustomWarpViewMode == 1) {
            mGeometryLayoutStale = false;
            slotBuildGeometryLayout(false);
        }
        if (mLayoutWidget)
            mLayoutWidget->setGroupName(group);
        rebuildEdgeLayoutIfShown();
    }
    // The multi edge-blend view marks the clicked projector, whose values
    // the panel then sends and shows.
    if (isProjector && mEdgeMainWidget)
        mEdgeMainWidget->selectProjector(a);
    // The masking grid follows the group and the projector (once it exists).
    slotBuildMaskLayout(a);
    emit sigDecideLayoutEditEnable();
}

// What the window itself shows of the registry's projectors: the address
// box lists the connected ones and marks the active one; the console and
// the error-code box follow the active one's model; the current task's panel
// reads the active projector when it becomes active, when its model changes
// and when its state does (a power command's warm-up, an Error that ends).
void MainWindow::followRegistry()
{
    connect(mRegistry, &ProjectorRegistry::connectedChanged, this, &MainWindow::showConnectedList);
    // What the panels had under way for a deleted projector goes with it, and
    // for one replaced by another model (asked with the old model's keys).
    connect(mRegistry, &ProjectorRegistry::projectorForgotten, this, &PanelCommandCycle::forgetProjector);
    connect(mRegistry, &ProjectorRegistry::modelChanged, this, [this](const QString &ip) {
        PanelCommandCycle::forgetProjector(ip);
        if (ip == mRegistry->activeIP())
            refreshActiveTaskSoon();
    });
    connect(mRegistry, &ProjectorRegistry::activeChanged, this, [this](const QString &ip) {
        selectComboEntry(ip);
        showActiveInConsole(ip);
        mActiveState = mRegistry->statusCode(ip);
        refreshActiveTaskSoon();
    });
    connect(mRegistry, &ProjectorRegistry::stateChanged, this, [this](const QString &ip) {
        // The common settings panel is on and off with the clicked projector's state.
        if (mCommonSettingsWidget && ip == mStatusCheck->clickedIP())
            mCommonSettingsWidget->updateEnabledByStatus();
        if (ip != mRegistry->activeIP())
            return;
        const int state = mRegistry->statusCode(ip);
        if (state == mActiveState)
            return;
        mActiveState = state;
        refreshActiveTaskSoon();
    });
}

void MainWindow::refreshActiveTaskSoon()
{
    // From the event loop: every panel follows the active projector first
    // (those built later hear of it after the window).
    QTimer::singleShot(0, this, [this] {
        const QString ip = mRegistry->activeIP();
        if (!ip.isEmpty() && mTaskSwitcher)
            mTaskSwitcher->refreshTaskPanel(ip, mRegistry->connectedIPs());
    });
}

// The end of a click's status query: a projector the click found
// unconnected that answered it is the selected one now, if it still is.
void MainWindow::takeUpClickQuery(const QString &ip, bool wasConnected)
{
    if (mStatusCheck->clickState() != StatusCheckCycle::ClickState::Idle)
        return;
    if (wasConnected || !mRegistry->isConnected(ip) || mRegistry->selectedIP() != ip)
        return;
    mRegistry->setActiveIP(ip);
}

void MainWindow::slotClickTreeItem()
{
    if (!mProjectorTree)
        return;
    if (QTreeWidgetItem *item = mProjectorTree->currentItem()) {
        const QString ip = item->text(ColAddress);
        const QString group = item->text(ColGroup);
        const quint64 clicks = mTreeClicks;
        // Found again by its texts when the time comes: the tree may have
        // been reloaded in between. A line clicked meanwhile is the newer
        // choice and stays.
        QTimer::singleShot(300, this, [this, ip, group, clicks] {
            if (mTreeClicks != clicks)
                return;
            QTreeWidgetItem *again = nullptr;
            if (!ip.isEmpty() && ip != QLatin1String("(temporary)"))
                again = mProjectorTree->findProjectorItem(ip);
            if (!again)
                again = mProjectorTree->findGroupItem(group);
            if (again)
                mProjectorTree->selectItem(again, 1);
        });
    } else if (mProjectorTree->topLevelItemCount() > 0) {
        mProjectorTree->selectItem(mProjectorTree->topLevelItem(0), 0);
    }
}

void MainWindow::slotClickTreeItemBySelectedIP()
{
    if (!mProjectorTree)
        return;
    if (QTreeWidgetItem *item = mProjectorTree->findProjectorItem(mRegistry->selectedIP()))
        mProjectorTree->selectItem(item, 1);
    else if (QTreeWidgetItem *group = mProjectorTree->findGroupItem(mRegistry->currentGroup()))
        mProjectorTree->selectItem(group, 1);
    else if (mProjectorTree->topLevelItemCount() > 0)
        mProjectorTree->selectItem(mProjectorTree->topLevelItem(0), 0);
}

bool MainWindow::slotClickGroupTreeItem(QString name)
{
    QTreeWidgetItem *group = mProjectorTree ? mProjectorTree->findGroupItem(name) : nullptr;
    if (!group)
        return false;
    mProjectorTree->selectItem(group, 0);
    return true;
}

void MainWindow::slotLayPrevIconClicked(QString sIP)
{
    if (!sIP.isEmpty())
        clickTreeItemByIP(sIP);
}

void MainWindow::clickTreeItemByIP(const QString &ip)
{
    if (!mProjectorTree)
        return;
    const QList<QTreeWidgetItem *> items = mProjectorTree->findItems(ip, Qt::MatchExactly | Qt::MatchRecursive,
                                                                     ColAddress);
    if (items.isEmpty())
        return;
    mProjectorTree->setCurrentItem(items.first());
    mProjectorTree->selectItem(items.first(), 1);
}

void MainWindow::slotSelectProjectorTreeItem(QString sIP)
{
    if (!mProjectorTree)
        return;
    if (mProjectorTree->findItems(sIP, Qt::MatchExactly | Qt::MatchRecursive, ColAddress).isEmpty())
        return;
    // A projector chosen in a view on screen, or while a multi-projector view
    // is on screen, is chosen everywhere: its line is clicked, as the user
    // would. Otherwise (a view being built off screen) it chooses nothing.
    const auto *view = qobject_cast<const QWidget *>(sender());
    const bool multiShown = (mEdgeMainWidget && mEdgeMainWidget->isVisible())
                            || (mGeoMultiMain && mGeoMultiMain->isVisible())
                            || (mMaskLayoutWidget && mMaskLayoutWidget->isVisible());
    if (!multiShown && !(view && view->isVisible()))
        return;
    if (mRegistry->selectedIP() != sIP)
        clickTreeItemByIP(sIP);
}

void MainWindow::addLayoutProjectors(const QString &name, int rows, int cols, const QList<LayoutCellInfo> &cells)
{
    mCurrentLayout.clear();
    mCurrentLayout.mGroup = name;
    mCurrentLayout.mRows = rows;
    mCurrentLayout.mCols = cols;
    for (const LayoutCellInfo &cell : cells) {
        qDebug() << "Add layoutPrj: IP = " << cell.ip << ", PrjName = " << cell.name << ", Row = " << cell.row
                 << ", Col = " << cell.col;
        mCurrentLayout.addCell(cell.ip, cell.name, cell.row, cell.col);
    }
}
