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
#include "status/StatusRows.h"
#include "widgets/CMsgBox.h"
#include "widgets/ControlInUse.h"
#include "widgets/StatusBarLine.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

// ------------------------------------------------------- the window's side

void MainWindow::createProjectorServices()
{
    // The console log and the status line come first: the three and the
    // task panels write to them directly.
    mConsoleLog = new ConsoleLog(this);
    mStatusLine = new StatusBarLine(ui->statusbar, QStringLiteral("V ") + QCoreApplication::applicationVersion());
    ui->statusbar->hide();
    // The status table's rows: the projector list and discovery change them
    // from their start (the table's model is made later; until then a row
    // change does nothing).
    mStatusRows = new StatusRows(mRegistry, ui->tableViewStatus);
    mNetHost = std::make_unique<MainWindowNetHost>(this);
    mCommandLink = new ProjectorLink(mRegistry, mNetHost.get(), &mSettings, mConsoleLog, mStatusLine, this);
    mDiscovery = new ProjectorDiscovery(mRegistry, mNetHost.get(), &mSettings, mStatusLine, this);
    mStatusLink = std::make_unique<ProjectorStatusLink>(mCommandLink, mDiscovery->ipFinder());
    mStatusCheck = new StatusCheckCycle(mRegistry, mNetHost.get(), mStatusLink.get(), &mSettings, mConsoleLog,
                                        mStatusLine, this);
    mPanelContext.registry = mRegistry;
    mPanelContext.sender = mCommandLink;
    mPanelContext.console = mConsoleLog;
    mPanelContext.statusLine = mStatusLine;
    mPanelContext.settings = &mSettings;
    mPanelContext.catalogue = &mRegistry->catalogue();
    // The list takes no edits while a search fills it.
    connect(mStatusLine, &StatusBarLine::searchShown, this, [this](bool on) {
        if (mProjectorTree)
            mProjectorTree->setEnabled(!on);
    });
    connect(mStatusLine, &StatusBarLine::searchCancelled, mDiscovery, &ProjectorDiscovery::cancelSearch);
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
    connect(d, &ProjectorDiscovery::sigNewAddress, mStatusRows, &StatusRows::showFound);
    connect(d, &ProjectorDiscovery::sigConnectedListComplete, mStatusRows, &StatusRows::addConnectedRows);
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
            [this](const QString &ip) { slotRefreshClicked(ip, true, mStatusCheck->pollingExtQueries(ip)); });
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

// ------------------------------------------------ a projector's refresh

void MainWindowNetHost::refreshClicked(const QString &ip, bool forced, const QStringList &queries)
{
    mWindow->slotRefreshClicked(ip, forced, queries);
}

// ---------------------------------------------------------- files and boxes

void MainWindowNetHost::saveLogFile(const QString &name, const QStringList &lines)
{
    mWindow->saveLogFile(name, lines);
}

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
