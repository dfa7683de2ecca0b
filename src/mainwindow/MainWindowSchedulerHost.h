#pragma once

#include "scheduler/SchedulerHost.h"

#include <QObject>

class MainWindow;

// The projector tree's groups as the scheduled task runner asks them,
// answered by the window (the tree may not be built yet). One object per
// window (a child of it), found with of().
class MainWindowSchedulerHost : public QObject, public SchedulerHost
{
    Q_OBJECT
public:
    static MainWindowSchedulerHost *of(MainWindow *window);

    QStringList groupProjectors(const QString &group) const override;

private:
    explicit MainWindowSchedulerHost(MainWindow *window);
    MainWindow *mWindow;
};
