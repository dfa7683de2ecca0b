// The command link, the status check cycle and discovery in the main
// window: built with the window and wired to each other, and what they ask
// of the window (MainWindowNetHost).
#include "mainwindow/MainWindowNetHost.h"
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "catalogue/commandcatalogue.h"
#include "common/EventWait.h"
#include "consolelog/ConsoleLog.h"
#include "discovery/IPfinder.h"
#include "discovery/ProjectorDiscovery.h"
#include "layout/LayoutWidget.h"
#include "link/ProjectorLink.h"
#include "projectors/ProjectorEntry.h"
#include "projectors/ProjectorTreeWidget.h"
#include "ribbon/TaskSwitcher.h"
#include "scheduler/ScheduleStore.h"
#include "scheduler/SchedulerTimer2.h"
#include "settings/CommonSettingsWidget.h"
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
    mCommandLink = new ProjectorLink(mNetHost.get(), this);
    mStatusCheck = new StatusCheckCycle(mNetHost.get(), this);
    mDiscovery = new ProjectorDiscovery(mNetHost.get(), this);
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
    // The states they learn reach the status table and the views.
    connect(mStatusCheck, &StatusCheckCycle::sigGotReturnStatusValue, this, &MainWindow::slotGotReturnStatusValue);
    connect(mDiscovery, &ProjectorDiscovery::sigGotReturnStatusValue, this, &MainWindow::slotGotReturnStatusValue);
}

void MainWindow::delayMs(int ms)
{
    waitWithEvents(ms);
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

// ------------------------------------------------------------------ shared

int MainWindowNetHost::tcpPort() const { return mWindow->settings().tcpPort(); }
QStringList MainWindowNetHost::connectedIPs() const { return mWindow->slConnectedIP; }
void MainWindowNetHost::addConnectedIP(const QString &ip) { mWindow->slConnectedIP.append(ip); }
QString MainWindowNetHost::localIP() const { return mWindow->settings().localIP(); }
void MainWindowNetHost::displayLogMessage(const QString &line) { mWindow->displayLogMessage(line); }
void MainWindowNetHost::displayStatusMessage(const QString &text) { mWindow->displayStatusMessage(text); }
int MainWindowNetHost::projectorStatusCode(const QString &ip) { return mWindow->getProjectorStatusCode(ip); }

QString MainWindowNetHost::treeModelByIP(const QString &ip)
{
    return mWindow->mProjectorTree ? mWindow->mProjectorTree->getModelByIP(ip) : QString();
}

void MainWindowNetHost::updateTreeItemFromReply(const QString &ip, const QString &key, const QString &value)
{
    mWindow->updateTreeItemFromReply(ip, key, value);
}

QMap<QString, int> MainWindowNetHost::treeProjectorPorts()
{
    QMap<QString, int> ports;
    if (!mWindow->mProjectorTree)
        return ports;
    QList<ProjectorEntry> entries;
    mWindow->mProjectorTree->getEntries(entries);
    for (const ProjectorEntry &e : entries)
        ports.insert(e.ip, e.port);
    return ports;
}

void MainWindowNetHost::updateCMDTableIPcategory(const QString &ip, const QString &model)
{
    mWindow->updateCMDTableIPcategory(ip, model);
}

void MainWindowNetHost::convertCmdResultValue(const QString &ip, const QString &key, QString &value)
{
    mWindow->catalogueLookup().convertCmdResultValue(ip, key, value);
}

void MainWindowNetHost::setStatusCell(const QString &ip, int column, const QString &text)
{
    mWindow->setStatusCell(ip, column, text);
}

void MainWindowNetHost::updateStatusTableItemData(const QString &ip, const QString &key, const QString &value)
{
    mWindow->updateStatusTableItemData(ip, key, value);
}

void MainWindowNetHost::updateTileResolution(const QString &ip)
{
    if (mWindow->mLayoutWidget)
        mWindow->mLayoutWidget->updateTileResolution(ip);
}

// ------------------------------------------------------------ command link

QString MainWindowNetHost::cmdName2opByIP(const QString &function, const QString &ip)
{
    // The projector's own catalogue decides: a function it does not list is
    // not sent to that projector.
    return mWindow->catalogueLookup().cmdName2opByIP(function, ip);
}

QStringList MainWindowNetHost::valueLabelsByIP(const QString &key, const QString &ip)
{
    return mWindow->catalogueLookup().getCmdItemListByIP(key, 2, ip);
}

void MainWindowNetHost::logFile(const QString &tag) { mWindow->slotLogFile(tag); }

void MainWindowNetHost::saveLogFile(const QString &name, const QStringList &lines)
{
    mWindow->saveLogFile(name, lines);
}

QTime MainWindowNetHost::addConsoleTask(const QTime &start) { return mWindow->mConsoleLog->addTask(start); }

bool MainWindowNetHost::consoleTaskOpen(const QTime &start) const
{
    return mWindow->mConsoleLog && mWindow->mConsoleLog->listTasks().contains(start);
}

void MainWindowNetHost::showStatusBarMessage(const QString &text, int timeoutMs)
{
    mWindow->statusBar()->showMessage(text, timeoutMs);
}

void MainWindowNetHost::showStatusBar(const QString &name, const QStringList &items)
{
    mWindow->showStatusBar(name, items);
}

void MainWindowNetHost::hideBatchProgress()
{
    if (mWindow->mBatchLabel)
        mWindow->mBatchLabel->hide();
    if (mWindow->mStatusProgressBar)
        mWindow->mStatusProgressBar->hide();
}

bool MainWindowNetHost::confirm(const QString &title, const QString &text)
{
    return CMsgBox::ask(mWindow, title, text, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, 540)
           == QDialogButtonBox::Ok;
}

void MainWindowNetHost::notify(const QString &title, const QString &text)
{
    CMsgBox::ask(mWindow, title, text, QDialogButtonBox::Ok, 540);
}

bool MainWindowNetHost::groupHasEnabledSchedule(const QString &group)
{
    // The manual power command warns when the clock may undo it: the rule
    // the panel's switch shows (its group's flag) and an enabled task.
    return readScheduleGroupState(group).schedulingOn();
}

QStringList MainWindowNetHost::currentGroupIPs() { return mWindow->getCurrentGroupIPs(); }

QStringList MainWindowNetHost::groupIPs(const QString &group)
{
    return mWindow->mProjectorTree ? mWindow->mProjectorTree->getGroupIPs(group) : QStringList();
}

QString MainWindowNetHost::currentTreeItemText()
{
    QTreeWidgetItem *item = mWindow->mProjectorTree ? mWindow->mProjectorTree->currentItem() : nullptr;
    return item ? item->text(0) : QString();
}

int MainWindowNetHost::queryStatusBlocking(const QString &ip, int port)
{
    return mWindow->mStatusCheck->queryStatusBlocking(ip, port);
}

void MainWindowNetHost::refreshTaskPanel(const QString &ip)
{
    // The link has checked that the projector is connected.
    if (!mWindow->mTaskSwitcher)
        return;
    mWindow->mTaskSwitcher->refreshTaskPanel(ip, QStringList{ip});
}

// ------------------------------------------------------- status check cycle

bool MainWindowNetHost::statusPollEnabled() const { return mWindow->settings().statusPollEnabled(); }

QStringList MainWindowNetHost::treeIPs() const
{
    return mWindow->mProjectorTree ? mWindow->mProjectorTree->getAllIPs() : QStringList();
}

bool MainWindowNetHost::hasConnectedProjector() const { return mWindow->hasConnectedProjector(); }
int MainWindowNetHost::udpReplyCount() const { return mWindow->mDiscovery->mUdpReplyCount; }

bool MainWindowNetHost::sendMyTcpCmd(const QString &ip, const QString &cmd)
{
    return mWindow->mCommandLink->sendMyTcpCmd(ip, cmd, mWindow->settings().tcpPort());
}

QStringList MainWindowNetHost::sendTcpCmdSync(const QString &ip, int port, const QString &request)
{
    return mWindow->mCommandLink->sendTcpCmdSync(ip, port, request);
}

void MainWindowNetHost::checkAll(const QTime &start, const QStringList &functions, std::function<void()> started)
{
    mWindow->mCommandLink->sendMyTcpCmdsByNameAllIP(start, functions, std::move(started));
}

int MainWindowNetHost::tcpPortByIP(const QString &ip) { return mWindow->mCommandLink->getTcpPortByIP(ip); }

void MainWindowNetHost::refreshClicked(const QString &ip, bool forced, const QStringList &queries)
{
    mWindow->slotRefreshClicked(ip, forced, queries);
}

bool MainWindowNetHost::isIPInCMDTable(const QString &ip) { return mWindow->isIPInCMDTable(ip); }

QString MainWindowNetHost::cmdName2queryByIP(const QString &function, const QString &ip)
{
    return mWindow->catalogueLookup().cmdName2queryByIP(function, ip);
}

QStringList MainWindowNetHost::pollingCmdsExt(const QString &ip) { return mWindow->getPollingCmdsExt(ip); }
QStringList MainWindowNetHost::pollingAllCmds(const QString &ip) { return mWindow->getPollingAllCmds(ip); }
QString MainWindowNetHost::modelNameByIP(const QString &ip) { return mWindow->catalogueLookup().getModelNameByIP(ip); }

void MainWindowNetHost::refreshViewStatus(const QString &ip, const QString &value)
{
    if (mWindow->mLayoutWidget)
        mWindow->mLayoutWidget->refreshStatus(ip, QStringLiteral("Projector Status"), value);
    if (mWindow->mProjectorTree)
        mWindow->mProjectorTree->refreshStatus(ip, QStringLiteral("Projector Status"), value);
}

bool MainWindowNetHost::treeHasProjector(const QString &ip)
{
    return mWindow->mProjectorTree && mWindow->mProjectorTree->findProjectorItem(ip) != nullptr;
}

bool MainWindowNetHost::proberBusy() { return mWindow->mDiscovery->ipFinder()->isRunning(); }

QStringList MainWindowNetHost::probeAddresses(const QMap<QString, int> &ports)
{
    return mWindow->mDiscovery->ipFinder()->findIPs(ports);
}

void MainWindowNetHost::clearTaskLogLines()
{
    if (mWindow->mConsoleLog)
        mWindow->mConsoleLog->clearTaskLogLines();
}

void MainWindowNetHost::statusProgressStep() { mWindow->statusProgressStep(); }

void MainWindowNetHost::refreshCommonPanel(const QString &ip)
{
    // The clicked projector is imaging: read its values, then refill.
    if (!mWindow->mCommonSettingsWidget || ip != mWindow->mStatusCheck->clickedIP)
        return;
    // Not while the user works one of its controls: once they have let go.
    QPointer<CommonSettingsWidget> panel(mWindow->mCommonSettingsWidget);
    refreshWhenLetGo(panel, [panel] {
        if (!panel)
            return;
        panel->reconnectControls();
        fillWhenRead(panel, 20);
    });
}

void MainWindowNetHost::fillWhenRead(QPointer<CommonSettingsWidget> panel, int looksLeft)
{
    // The panel fills from the catalogue once its read has been answered,
    // looked at every 300 ms, 20 times at most; it may go meanwhile.
    if (!panel)
        return;
    if (panel->isBusy() && looksLeft > 0) {
        QTimer::singleShot(300, panel, [panel, looksLeft] { fillWhenRead(panel, looksLeft - 1); });
        return;
    }
    panel->updateGUI();
}

void MainWindowNetHost::setSignalControlsEnabled(bool on)
{
    // A status check that timed out for the clicked projector.
    if (mWindow->mCommonSettingsWidget)
        mWindow->mCommonSettingsWidget->setSignalControlsEnabled(on);
}

// ---------------------------------------------------------------- discovery

QString MainWindowNetHost::configuredLocalIP() const { return mWindow->settings().configuredLocalIP(); }
void MainWindowNetHost::setLocalIP(const QString &ip) { mWindow->settings().setLocalIP(ip); }
void MainWindowNetHost::clearConnectedIPs() { mWindow->slConnectedIP.clear(); }

void MainWindowNetHost::setAddressList(const QStringList &ips)
{
    mWindow->ui->comboboxIP->clear();
    mWindow->ui->comboboxIP->addItems(ips);
}

void MainWindowNetHost::setAddressControlsEnabled(bool on)
{
    mWindow->ui->comboboxIP->setEnabled(on);
    mWindow->ui->pushButton_SendCmd->setEnabled(on);
}

QList<QTreeWidgetItem *> MainWindowNetHost::treeItemsByIP(const QString &ip)
{
    return mWindow->mProjectorTree ? mWindow->mProjectorTree->findItemsRecursive(ip) : QList<QTreeWidgetItem *>();
}

void MainWindowNetHost::checkFoundGroup(const QStringList &ips)
{
    if (mWindow->mProjectorTree)
        mWindow->mProjectorTree->checkFoundGroup(ips);
}

void MainWindowNetHost::cleanUpFoundGroup(const QStringList &ips)
{
    if (mWindow->mProjectorTree)
        mWindow->mProjectorTree->cleanUpFoundGroup(ips);
}

void MainWindowNetHost::clearIPtreeConnection()
{
    if (mWindow->mProjectorTree)
        mWindow->mProjectorTree->clearIPtreeConnection();
}

void MainWindowNetHost::setTreeEnabled(bool on)
{
    if (mWindow->mProjectorTree)
        mWindow->mProjectorTree->setEnabled(on);
}

void MainWindowNetHost::clickTreeItem() { mWindow->slotClickTreeItem(); }
void MainWindowNetHost::checkManualProjectors() { mWindow->checkManualProjectors(); }
void MainWindowNetHost::forgetPreviousGroup() { mWindow->_prevGroup.clear(); }
void MainWindowNetHost::ensureStatusRow(const QString &ip) { mWindow->ensureStatusRow(ip); }
void MainWindowNetHost::ensureStatusRows() { mWindow->getStatusTableIPs(); }

QString MainWindowNetHost::blockModel(const QString &ip)
{
    return mWindow->mCatalogue ? mWindow->mCatalogue->blockModel(ip) : QString();
}

void MainWindowNetHost::removeCMDTableIP(const QString &ip) { mWindow->removeCMDTableIP(ip); }
void MainWindowNetHost::setCurrentModel(const QString &model) { mWindow->mCurrentModel = model; }
void MainWindowNetHost::requestStatus(const QString &ip) { mWindow->mStatusCheck->askStatus(ip, 2); }

void MainWindowNetHost::resetViewConnectionMarks()
{
    if (mWindow->mLayoutWidget)
        mWindow->mLayoutWidget->resetTileStyles();
}

void MainWindowNetHost::repaintViews()
{
    if (mWindow->mLayoutWidget)
        mWindow->mLayoutWidget->update();
    if (mWindow->mProjectorTree)
        mWindow->mProjectorTree->update();
    mWindow->ui->tableViewStatus->viewport()->update();
}

void MainWindowNetHost::retranslateRibbonLabels() { mWindow->retranslateRibbonLabels(); }

void MainWindowNetHost::setNetworkCount(int count)
{
    if (mWindow->mSchedulerTimer)
        mWindow->mSchedulerTimer->setNetworkCount(count);
}

void MainWindowNetHost::beginSearchProgress()
{
    mWindow->setStatusProgressVisible(true);
    mWindow->mBatchLabel->setText(MainWindow::tr("Searching targets       "));
    mWindow->mStatusProgressBar->setRange(0, 100);
    mWindow->mStatusProgressBar->setValue(0);
}

void MainWindowNetHost::setSearchProgress(int percent) { mWindow->mStatusProgressBar->setValue(percent); }

void MainWindowNetHost::endSearchProgress(const QString &message)
{
    mWindow->setStatusProgressVisible(false);
    mWindow->statusBar()->showMessage(message);
}

void MainWindowNetHost::showSearchNotice()
{
    CMsgBox::showNotice(mWindow, MainWindow::tr("Save"), MainWindow::tr("Please wait") + QStringLiteral("\n"), 3500,
                        true);
}
