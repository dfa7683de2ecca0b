#pragma once

#include <QString>
#include <QStringList>

// What the scheduler clock and the task runner ask of the main window.
class SchedulerHost
{
public:
    virtual ~SchedulerHost() = default;

    // The "KeepLog" setting: days a daily task log stays plain text.
    virtual int keepLogSetting() const = 0;
    // The projector search, run when the local network addresses change.
    virtual void searchProjectors() = 0;

    // Addresses of the projectors connected now.
    virtual QStringList connectedProjectors() const = 0;
    // Addresses of the projectors of a group of the projector tree.
    virtual QStringList groupProjectors(const QString &group) const = 0;
    // A line of the console log.
    virtual void showLogLine(const QString &line) = 0;
    // Powers the projectors on or off; returns once the commands are sent.
    virtual void powerOn(const QStringList &ips) = 0;
    virtual void powerOff(const QStringList &ips) = 0;
};
