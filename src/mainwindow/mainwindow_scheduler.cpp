// The scheduler in the main window: the panel beside the status table, the
// clock, the running of due tasks, and the tree's group edits carried over to
// the schedules.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "consolelog/ConsoleLog.h"
#include "discovery/ProjectorDiscovery.h"
#include "link/ProjectorLink.h"
#include "mainwindow/MainWindowSchedulerHost.h"
#include "registry/ProjectorRegistry.h"
#include "scheduler/ScheduleStore.h"
#include "scheduler/ScheduledTask.h"
#include "scheduler/SchedulerTimer2.h"
#include "scheduler/SchedulerWidget2.h"

#include <QLocale>
#include <QVBoxLayout>

void MainWindow::createScheduler()
{
    traceStep("createScheduler");
    // Made in its frame: a built panel moved there would be restyled once more.
    auto *layout = new QVBoxLayout(ui->frame_Scheduling2);
    layout->setContentsMargins(0, 0, 0, 0);
    mSchedulerWidget = new SchedulerWidget2(ui->frame_Scheduling2);
    // Its times are written in the program's language, not the system's.
    mSchedulerWidget->setLocale(QLocale(mSettings.language()));
    mSchedulerWidget->initTable();
    layout->addWidget(mSchedulerWidget);
    ui->splitter->setStretchFactor(0, 2);
    ui->splitter->setStretchFactor(1, 1);
    mSchedulerTimer = std::make_unique<SchedulerTimer2>(&mSettings);
    connect(mSchedulerTimer.get(), &SchedulerTimer2::sigNetworkChanged, this, [this] {
        if (mDiscovery)
            mDiscovery->slotSearchProjector(QString(), QString());
    });
}

void MainWindow::slotFireTask(int id)
{
    if (runScheduledTask(*MainWindowSchedulerHost::of(this), *mRegistry, *mCommandLink, *mConsoleLog, id))
        emit sigSchedulerFired();
}

// The panel follows: a group shown under its old name would take the next
// "Add Job" into a schedule group no projector group carries any more, and a
// deleted group's rows would stay on screen.
void MainWindow::slotEditGroupName(QString oldName, QString newName)
{
    renameScheduleGroup(oldName, newName);
    if (!mSchedulerWidget)
        return;
    if (mSchedulerWidget->currentGroup() == oldName)
        mSchedulerWidget->setCurrentGroup(newName);
    else
        mSchedulerWidget->slotScheduleTableDataChanged();
}

void MainWindow::slotDeleteGroup(QString groupName)
{
    deleteScheduleGroup(groupName);
    if (mSchedulerWidget)
        mSchedulerWidget->slotScheduleTableDataChanged();
}
