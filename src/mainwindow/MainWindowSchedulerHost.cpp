#include "MainWindowSchedulerHost.h"

#include "mainwindow/mainwindow.h"
#include "link/ProjectorLink.h"
#include "projectors/ProjectorTreeWidget.h"

MainWindowSchedulerHost::MainWindowSchedulerHost(MainWindow *window) : QObject(window), mWindow(window)
{
    setObjectName(QStringLiteral("schedulerHost"));
}

MainWindowSchedulerHost *MainWindowSchedulerHost::of(MainWindow *window)
{
    if (auto *host =
            window->findChild<MainWindowSchedulerHost *>(QStringLiteral("schedulerHost"), Qt::FindDirectChildrenOnly))
        return host;
    return new MainWindowSchedulerHost(window);
}

QStringList MainWindowSchedulerHost::groupProjectors(const QString &group) const
{
    return mWindow->projectorTree() ? mWindow->projectorTree()->getGroupIPs(group) : QStringList();
}

void MainWindowSchedulerHost::showLogLine(const QString &line)
{
    mWindow->displayLogMessage(line);
}

void MainWindowSchedulerHost::powerOn(const QStringList &ips)
{
    mWindow->commandLink()->powerOnProjectors(ips);
}

void MainWindowSchedulerHost::powerOff(const QStringList &ips)
{
    mWindow->commandLink()->powerOffProjectors(ips);
}
