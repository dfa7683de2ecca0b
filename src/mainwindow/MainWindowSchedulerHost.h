#pragma once

#include "scheduler/SchedulerHost.h"

#include <QObject>

class MainWindow;

// What the scheduled task runner asks of the main window,
// answered by the window. One object per window (a child of it), found with of().
class MainWindowSchedulerHost : public QObject, public SchedulerHost
{
    Q_OBJECT
public:
    static MainWindowSchedulerHost *of(MainWindow *window);

    QStringList groupProjectors(const QString &group) const override;
    void showLogLine(const QString &line) override;
    void powerOn(const QStringList &ips) override;
    void powerOff(const QStringList &ips) override;

private:
    explicit MainWindowSchedulerHost(MainWindow *window);
    MainWindow *mWindow;
};
