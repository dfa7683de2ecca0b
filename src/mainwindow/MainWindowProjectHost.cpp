// What the project actions ask of the main window, answered by the window.
#include "mainwindow/MainWindowProjectHost.h"
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "discovery/IPfinder.h"
#include "discovery/ProjectorDiscovery.h"
#include "layout/LayoutWidget.h"
#include "link/ProjectorLink.h"
#include "projectors/ProjectorEntry.h"
#include "projectors/ProjectorTreeWidget.h"
#include "ribbon/TaskSwitcher.h"
#include "status/StatusCheckCycle.h"

#include <QTimer>

void MainWindow::setProjectHost(ProjectActionHost *host)
{
    if (!mOwnProjectHost)
        mOwnProjectHost = std::make_unique<MainWindowProjectHost>(this);
    mProjectHost = host ? host : mOwnProjectHost.get();
}

// ---------------------------------------------------------------- settings

bool MainWindowProjectHost::statusPollEnabled() const { return mWindow->settings().statusPollEnabled(); }
void MainWindowProjectHost::setStatusPollEnabled(bool on) { mWindow->settings().setStatusPollEnabled(on); }
int MainWindowProjectHost::statusPollMinutes() const { return mWindow->settings().statusPollMinutes(); }

void MainWindowProjectHost::setStatusPollMinutes(int minutes)
{
    mWindow->settings().setStatusPollMinutes(minutes);
    if (mWindow->mStatusPollTimer)
        mWindow->mStatusPollTimer->start(mWindow->settings().statusPollMinutes() * 60000);
}

void MainWindowProjectHost::readIni() { mWindow->readIni(); }
QString MainWindowProjectHost::configuredLocalIp() const { return mWindow->settings().configuredLocalIP(); }
int MainWindowProjectHost::configuredTcpPort() const { return mWindow->settings().tcpPort(); }

// --------------------------------------------------------------- discovery

void MainWindowProjectHost::setTakeConfiguredLocalIp(bool on) { mWindow->mDiscovery->mUseIniLocalIP = on; }

void MainWindowProjectHost::searchProjector(const QString &ip1, const QString &ip2)
{
    mWindow->mDiscovery->slotSearchProjector(ip1, ip2);
}

// ------------------------------------------------------------------- frame

void MainWindowProjectHost::retranslateRibbonLabels() { mWindow->retranslateRibbonLabels(); }
void MainWindowProjectHost::updateWindowTitle() { mWindow->updateWindowTitle(); }
int MainWindowProjectHost::theme() const { return mWindow->settings().theme(); }
QStringList MainWindowProjectHost::connectedIPs() const { return mWindow->slConnectedIP; }

// ---------------------------------------------------------- projector tree

void MainWindowProjectHost::readAllProjectors()
{
    if (mWindow->mProjectorTree)
        mWindow->mProjectorTree->slotReadAllProjectors();
}

void MainWindowProjectHost::writeAllProjectors()
{
    if (mWindow->mProjectorTree)
        mWindow->mProjectorTree->slotWriteAllProjectors();
}

QList<QPair<QString, int>> MainWindowProjectHost::treeEntries() const
{
    QList<QPair<QString, int>> out;
    if (!mWindow->mProjectorTree)
        return out;
    QList<ProjectorEntry> entries;
    mWindow->mProjectorTree->getEntries(entries);
    for (const ProjectorEntry &e : entries)
        out.append({e.ip, e.port});
    return out;
}

void MainWindowProjectHost::storeProjectorMap(const ProjectorNetMap &map) { mWindow->mCommandLink->mapPJNet = map; }

QStringList MainWindowProjectHost::probeAddresses(const QList<QPair<QString, int>> &probes)
{
    if (probes.isEmpty())
        return QStringList();
    QMap<QString, int> ports;
    for (const auto &p : probes)
        ports.insert(p.first, p.second);
    return mWindow->mDiscovery->ipFinder()->findIPs(ports);
}

// ------------------------------------------------------------------ status

int MainWindowProjectHost::projectorStatusCode(const QString &ip) const { return mWindow->getProjectorStatusCode(ip); }
void MainWindowProjectHost::refreshAddressStatus(const QString &ip) { mWindow->mStatusCheck->refreshAddressStatus(ip); }
bool MainWindowProjectHost::statusTableVisible() const
{
    return mWindow->ui && mWindow->ui->tableViewStatus->isVisible();
}

// ----------------------------------------------------------------- updates

bool MainWindowProjectHost::startUpdater()
{
    mWindow->startApplicationUpdate();
    return true;
}


// ------------------------------------------------------------- layout edit

bool MainWindowProjectHost::calibrationActive() const { return mWindow->mTaskSwitcher && mWindow->mTaskSwitcher->calibrationActive(); }
QString MainWindowProjectHost::currentGroup() const { return mWindow->_currGroup; }

bool MainWindowProjectHost::layoutEditEnabled() const
{
    LayoutWidget *layout = mWindow->mLayoutWidget;
    QWidget *edit = layout ? layout->findChild<QWidget *>(QStringLiteral("toolButton_Edit")) : nullptr;
    return edit && edit->isEnabled();
}

void MainWindowProjectHost::setLayoutEditEnabled(bool on)
{
    if (mWindow->mLayoutWidget)
        mWindow->mLayoutWidget->setEditEnabled(on);
}
