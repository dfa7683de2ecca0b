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

// Chooses who answers the project actions. A host passed in is not owned here, so its owner must
// keep it alive while it is set; null brings back the window's own.
void MainWindow::setProjectHost(ProjectActionHost *host)
{
    // Made at the first call, even when another host is given, and then kept, so a later null has
    // something to fall back on.
    if (!mOwnProjectHost)
        mOwnProjectHost = std::make_unique<MainWindowProjectHost>(this);
    mProjectHost = host ? host : mOwnProjectHost.get();
}

// ---------------------------------------------------------------- settings


void MainWindowProjectHost::setStatusPollMinutes(int minutes)
{
    // Stored first and read back below, so the timer runs on the value the settings hold and not
    // on the raw argument.
    mWindow->settings().setStatusPollMinutes(minutes);
    // The timer counts milliseconds: 5 minutes become 5 × 60000 = 300000. Starting a running timer
    // begins its interval anew. Without a timer only the setting changes.
    if (mWindow->mStatusPollTimer)
        mWindow->mStatusPollTimer->start(mWindow->settings().statusPollMinutes() * 60000);
}

void MainWindowProjectHost::readIni() { mWindow->readIni(); }

// --------------------------------------------------------------- discovery

void MainWindowProjectHost::searchNetwork(bool configuredAddress)
{
    // Held until the search chooses its local interface (a little later),
    // also over a search that is running already.
    if (configuredAddress)
        mWindow->mDiscovery->setUseConfiguredLocalIP(true);
    // The search starts in both cases. A false argument leaves the flag as it is and does not
    // clear an earlier request.
    mWindow->mDiscovery->slotSearchProjector(QString(), QString());
}

// ------------------------------------------------------------------- frame

void MainWindowProjectHost::retranslateRibbonLabels() { mWindow->retranslateRibbonLabels(); }

// ---------------------------------------------------------- projector tree

void MainWindowProjectHost::readAllProjectors()
{
    // Without a tree there is nothing to read into, and the request is dropped silently.
    if (mWindow->mProjectorTree)
        mWindow->mProjectorTree->slotReadAllProjectors();
}

void MainWindowProjectHost::writeAllProjectors()
{
    if (mWindow->mProjectorTree)
        mWindow->mProjectorTree->slotWriteAllProjectors();
}

// Reduces the tree's entries to address and port, in the order the tree gives them. A list and not
// a map, so an address entered twice appears twice.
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

void MainWindowProjectHost::probeAddresses(const QList<QPair<QString, int>> &probes,
                                           std::function<void(const QStringList &)> done)
{
    // Keyed by address: of two probes for the same address, the later one's port wins, so ports
    // 1000 and then 2000 leave one probe at 2000. The order of the probes is lost as well.
    QMap<QString, int> ports;
    for (const auto &p : probes)
        ports.insert(p.first, p.second);
    mWindow->mDiscovery->ipFinder()->find(ports, mWindow, std::move(done));
}

// ------------------------------------------------------------------ status

void MainWindowProjectHost::refreshAddressStatus(const QString &ip) { mWindow->mStatusCheck->refreshAddressStatus(ip); }
bool MainWindowProjectHost::statusTableVisible() const
{
    // isVisible() is also false while a parent of the table is hidden, so this is about being on
    // show, not just switched on.
    return mWindow->ui && mWindow->ui->tableViewStatus->isVisible();
}

// ----------------------------------------------------------------- updates

bool MainWindowProjectHost::startUpdater()
{
    // True says that the update was asked for; it tells nothing about how it ends.
    mWindow->startApplicationUpdate();
    return true;
}


// ------------------------------------------------------------- layout edit

bool MainWindowProjectHost::calibrationActive() const { return mWindow->mTaskSwitcher && mWindow->mTaskSwitcher->calibrationActive(); }

bool MainWindowProjectHost::layoutEditEnabled() const
{
    LayoutWidget *layout = mWindow->mLayoutWidget;
    // Found by object name at any depth below the layout widget. Renaming the button there would
    // make this answer false without an error.
    QWidget *edit = layout ? layout->findChild<QWidget *>(QStringLiteral("toolButton_Edit")) : nullptr;
    return edit && edit->isEnabled();
}

void MainWindowProjectHost::setLayoutEditEnabled(bool on)
{
    // Goes through the layout widget and not the button, unlike the question above; without a
    // layout the call does nothing.
    if (mWindow->mLayoutWidget)
        mWindow->mLayoutWidget->setEditEnabled(on);
}
