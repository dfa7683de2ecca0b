/*
 * Gives a window its one scheduler host, made by the first of() call and found again by object
 * name, and answers group lookups from the window's projector tree.
 */
#include "MainWindowSchedulerHost.h"

#include "mainwindow/mainwindow.h"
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
    // The window becomes the QObject parent and deletes the host with itself.
    return new MainWindowSchedulerHost(window);
}

QStringList MainWindowSchedulerHost::groupProjectors(const QString &group) const
{
    // A tree not built yet gives an empty list.
    return mWindow->projectorTree() ? mWindow->projectorTree()->getGroupIPs(group) : QStringList();
}
