// The command link, the status check cycle and discovery in the main
// window: built with the window, wired to the registry, to each other and to
// what the window shows, and what they ask of the window (MainWindowNetHost).
#include "mainwindow/MainWindowNetHost.h"
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "consolelog/ConsoleLog.h"
#include "discovery/IPfinder.h"
#include "discovery/ProjectorDiscovery.h"
#include "layout/LayoutWidget.h"
#include "link/ProjectorLink.h"
#include "projectors/ProjectorEntry.h"
#include "projectors/ProjectorTreeWidget.h"
#include "registry/ProjectorRegistry.h"
#include "ribbon/TaskSwitcher.h"
#include "scheduler/ScheduleStore.h"
#include "scheduler/SchedulerTimer2.h"
#include "settings/CommonSettingsWidget.h"
#include "status/ProjectorStatusLink.h"
#include "status/StatusCheckCycle.h"
#include "widgets/CMsgBox.h"
#include "widgets/ControlInUse.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItem>

// ------------------------------------------------------- the window's side

void MainWindow::createProjectorServices()
{
    mNetHost = std::make_unique<MainWindowNetHost>(this);
    mCommandLink = new ProjectorLink(mRegistry, mNetHost.get(), this);
    mDiscovery = new ProjectorDiscovery(mRegistry, mNetHost.get(), this);
    mStatusLink = std::make_unique<ProjectorStatusLink>(mCommandLink, mDiscovery->ipFinder());
    mStatusCheck = new StatusCheckCycle(mRegistry, mNetHost.get(), mStatusLink.get(), this);
    // The link's replies and time-outs drive the check cycle's machines; its
    // state questions go out over the link.
    connect(mCommandLink, &ProjectorLink::sigCmdResult, mStatusCheck, &StatusCheckCycle::slotCmdResult);
    connect(mCommandLink, &ProjectorLink::sigStatusTimedOut, mStatusCheck, &StatusCheckCycle::slotStatusTimedOut);
    connect(mStatusCheck, &StatusCheckCycle::sigGetStatusCmd, mCommandLink, &ProjectorLink::slotGetStatusCmd);
    // Power commands and the end of a search ask for status checks.
    connect(mCommandLink, &ProjectorLink::sigNewCheckStatus, mStatusCheck, &StatusCheckCycle::sigNewCheckStatus);
    connect(mCommandLink, &ProjectorLink::sigNewCheckStatusByIP, mStatusCheck,
            &StatusCheckCycle::sigNewCheckStatusByIP);
    connect(mDiscovery, &ProjectorDiscovery::sigNewCheckStatus, mStatusCheck, &StatusCheckCycle::sigNewCheckStatus);
    connect(mDiscovery, &ProjectorDiscovery::sigAskStatus, mStatusCheck,
            [this](const QString &ip) { mStatusCheck->askStatus(ip, StatusCheckCycle::CheckState::Asked); });
    connect(mStatusCheck, &StatusCheckCycle::sigClickedImaging, this, &MainWindow::refreshCommonPanel);
    connect(mStatusCheck, &StatusCheckCycle::sigClickedSilent, this, [this] {
        if (mCommonSettingsWidget)
            mCommonSettingsWidget->setSignalControlsEnabled(false);
    });
    followRegistry();
    connectDiscoveryToViews();
}

void MainWindow::connectDiscoveryToViews()
{
    ProjectorDiscovery *d = mDiscovery;
    connect(d, &ProjectorDiscovery::sigNewAddress, this, [this](const QString &ip, const QString &model) {
        ensureStatusRow(ip);
        setStatusCell(ip, 1, model);
    });
    connect(d, &ProjectorDiscovery::sigFoundGroup, this, [this](const QStringList &ips) {
        if (mProjectorTree)
            mProjectorTree->checkFoundGroup(ips);
    });
    connect(d, &ProjectorDiscovery::sigFoundModel, this, [this](const QString &ip, const QString &model) {
        if (mProjectorTree)
            mProjectorTree->setModelByIP(ip, model);
    });
    connect(d, &ProjectorDiscovery::sigSearchStarting, this, [this](const QStringList &before) {
        // The next click builds the layout and the group views anew.
        mShownGroup.clear();
        if (mProjectorTree) {
            mProjectorTree->cleanUpFoundGroup(before);
            mProjectorTree->clearIPtreeConnection();
        }
        if (mLayoutWidget)
            mLayoutWidget->resetTileStyles();
    });
    connect(d, &ProjectorDiscovery::sigLocalAddressChosen, this, [this](const QString &, int interfaces) {
        retranslateRibbonLabels();
        if (mSchedulerTimer)
            mSchedulerTimer->setNetworkCount(interfaces);
    });
    connect(d, &ProjectorDiscovery::sigProjectorReached, this,
            [this](const QString &ip) { slotRefreshClicked(ip, true, getPollingCmdsExt(ip)); });
    connect(d, &ProjectorDiscovery::sigSearchSettled, this, &MainWindow::slotClickTreeItem);
    connect(d, &ProjectorDiscovery::sigSearchFinished, this, [this] {
        if (mLayoutWidget)
            mLayoutWidget->update();
        if (mProjectorTree)
            mProjectorTree->update();
        ui->tableViewStatus->viewport()->update();
    });
}

// The address box lists the connected projectors; with none, it and the
// send button are off. The projector chosen stays chosen while connected.
void MainWindow::showConnectedList(const QStringList &ips)
{
    const bool blocked = ui->comboboxIP->blockSignals(true);
    ui->comboboxIP->clear();
    ui->comboboxIP->addItems(ips);
    ui->comboboxIP->blockSignals(blocked);
    selectComboEntry(mRegistry->activeIP());
    ui->comboboxIP->setEnabled(!ips.isEmpty());
    ui->pushButton_SendCmd->setEnabled(!ips.isEmpty());
}

// The clicked projector is imaging: its common settings are read again and
// shown once the panel has its answers (at most 20 × 300 ms later).
void MainWindow::refreshCommonPanel(const QString &ip)
{
    // The clicked projector is imaging: read its values, then refill.
    if (!mCommonSettingsWidget || ip != mStatusCheck->clickedIP())
        return;
    // Not while the user works one of its controls: once they have let go.
    QPointer<CommonSettingsWidget> panel(mCommonSettingsWidget);
    refreshWhenLetGo(panel, [panel] {
        if (!panel)
            return;
        panel->reconnectControls();
        auto shown = std::make_shared<std::function<void(int)>>();
        *shown = [panel, weak = std::weak_ptr<std::function<void(int)>>(shown)](int left) {
            if (!panel)
                return;
            if (left > 0 && panel->isBusy()) {
                if (auto again = weak.lock())
                    QTimer::singleShot(300, panel, [again, left] { (*again)(left - 1); });
                return;
            }
            panel->updateGUI();
        };
        // The first look comes from the event loop, as the panel's answers do.
        QTimer::singleShot(0, panel, [shown] { (*shown)(20); });
    });
}

void MainWindow::statusProgressStep()
{
    mStatusProgressBar->setValue(mBatchValue);
    ++mBatchValue;
    if (mBatchValue > mBatchTotal) {
        mBatchLabel->hide();
        mStatusProgressBar->hide();
        if (mBatchTotal > 0)
            emit sigEndStatusBar();
        mBatchTotal = 0;
    }
}

void MainWindow::hideBatchProgress()
{
    if (mBatchLabel)
        mBatchLabel->hide();
    if (mStatusProgressBar)
        mStatusProgressBar->hide();
}

void MainWindow::beginSearchProgress()
{
    // The list is not edited while a search fills it.
    if (mProjectorTree)
        mProjectorTree->setEnabled(false);
    setStatusProgressVisible(true);
    mBatchLabel->setText(tr("Searching targets       "));
    mStatusProgressBar->setRange(0, 100);
    mStatusProgressBar->setValue(0);
}

void MainWindow::setSearchProgress(int percent)
{
    mStatusProgressBar->setValue(percent);
}

void MainWindow::endSearchProgress(const QString &message)
{
    setStatusProgressVisible(false);
    statusBar()->showMessage(message);
    if (mProjectorTree)
        mProjectorTree->setEnabled(true);
}

void MainWindow::setStatusProgressVisible(bool on)
{
    if (!searchCancelButton) {
        searchCancelButton = new QToolButton(this);
        searchCancelButton->setObjectName(QStringLiteral("searchCancelButton"));
        searchCancelButton->setText(tr("Cancel"));
        statusBar()->addPermanentWidget(searchCancelButton);
        connect(searchCancelButton, &QToolButton::clicked, mDiscovery, &ProjectorDiscovery::cancelSearch);
    }
    mBatchLabel->setVisible(on);
    mStatusProgressBar->setVisible(on);
    searchCancelButton->setVisible(on);
}

// ---------------------------------------------------------------- settings

int MainWindowNetHost::tcpPort() const { return mWindow->settings().tcpPort(); }
QString MainWindowNetHost::localIP() const { return mWindow->settings().localIP(); }
QString MainWindowNetHost::configuredLocalIP() const { return mWindow->settings().configuredLocalIP(); }
void MainWindowNetHost::setLocalIP(const QString &ip) { mWindow->settings().setLocalIP(ip); }
bool MainWindowNetHost::statusPollEnabled() const { return mWindow->settings().statusPollEnabled(); }

// ------------------------------------------------------------ the list

QStringList MainWindowNetHost::listedIPs() const
{
    const ProjectorTreeWidget *tree = mWindow->projectorTree();
    return tree ? tree->getAllIPs() : QStringList();
}

bool MainWindowNetHost::listShowsAddress(const QString &ip) const
{
    const ProjectorTreeWidget *tree = mWindow->projectorTree();
    return tree && !tree->findItemsRecursive(ip).isEmpty();
}

QMap<QString, int> MainWindowNetHost::listedPorts() const
{
    QMap<QString, int> ports;
    const ProjectorTreeWidget *tree = mWindow->projectorTree();
    if (!tree)
        return ports;
    QList<ProjectorEntry> entries;
    tree->getEntries(entries);
    for (const ProjectorEntry &e : entries)
        ports.insert(e.ip, e.port);
    return ports;
}

QString MainWindowNetHost::listedModel(const QString &ip) const
{
    const ProjectorTreeWidget *tree = mWindow->projectorTree();
    return tree ? tree->getModelByIP(ip) : QString();
}

QStringList MainWindowNetHost::groupIPs(const QString &group)
{
    const ProjectorTreeWidget *tree = mWindow->projectorTree();
    return tree ? tree->getGroupIPs(group) : QStringList();
}

bool MainWindowNetHost::groupHasEnabledSchedule(const QString &group)
{
    // The manual power command warns when the clock may undo it: the rule
    // the panel's switch shows (its group's flag) and an enabled task.
    return readScheduleGroupState(group).schedulingOn();
}

// ------------------------------------------------------ the status table

void MainWindowNetHost::ensureStatusRows() { mWindow->getStatusTableIPs(); }

void MainWindowNetHost::refreshClicked(const QString &ip, bool forced, const QStringList &queries)
{
    mWindow->slotRefreshClicked(ip, forced, queries);
}

// ------------------------------------------------------ console and logs

void MainWindowNetHost::displayLogMessage(const QString &line) { mWindow->displayLogMessage(line); }
void MainWindowNetHost::logFile(const QString &tag) { mWindow->slotLogFile(tag); }

void MainWindowNetHost::saveLogFile(const QString &name, const QStringList &lines)
{
    mWindow->saveLogFile(name, lines);
}

QTime MainWindowNetHost::addConsoleTask(const QTime &start) { return mWindow->consoleLog()->addTask(start); }

bool MainWindowNetHost::consoleTaskOpen(const QTime &start) const
{
    const ConsoleLog *console = mWindow->consoleLog();
    return console && console->listTasks().contains(start);
}

void MainWindowNetHost::clearTaskLogLines()
{
    if (ConsoleLog *console = mWindow->consoleLog())
        console->clearTaskLogLines();
}

// ---------------------------------------------------- status bar and boxes

void MainWindowNetHost::displayStatusMessage(const QString &text) { mWindow->displayStatusMessage(text); }

void MainWindowNetHost::showStatusBarMessage(const QString &text, int timeoutMs)
{
    mWindow->statusBar()->showMessage(text, timeoutMs);
}

void MainWindowNetHost::showStatusBar(const QString &name, const QStringList &items)
{
    mWindow->showStatusBar(name, items);
}

void MainWindowNetHost::hideBatchProgress() { mWindow->hideBatchProgress(); }
void MainWindowNetHost::statusProgressStep() { mWindow->statusProgressStep(); }
void MainWindowNetHost::beginSearchProgress() { mWindow->beginSearchProgress(); }
void MainWindowNetHost::setSearchProgress(int percent) { mWindow->setSearchProgress(percent); }
void MainWindowNetHost::endSearchProgress(const QString &message) { mWindow->endSearchProgress(message); }

void MainWindowNetHost::showSearchNotice()
{
    CMsgBox::showNotice(mWindow, MainWindow::tr("Save"), MainWindow::tr("Please wait") + QStringLiteral("\n"), 3500,
                        true);
}

bool MainWindowNetHost::confirm(const QString &title, const QString &text)
{
    return CMsgBox::ask(mWindow, title, text, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, 540)
           == QDialogButtonBox::Ok;
}

void MainWindowNetHost::notify(const QString &title, const QString &text)
{
    // Open, not run: it reports the end of a run, and the status checks
    // that follow the run go on meanwhile.
    auto *box = new CMsgBox(mWindow);
    box->setObjectName(QStringLiteral("linkNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setUp(title, text, QDialogButtonBox::Ok, QSize(540, 200));
    box->open();
}
