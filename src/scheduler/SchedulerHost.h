#pragma once

#include <QString>
#include <QStringList>

// What the task runner asks of the main window (the connected projectors
// it asks the registry).
class SchedulerHost
{
public:
    virtual ~SchedulerHost() = default;

    // Addresses of the projectors of a group of the projector tree.
    virtual QStringList groupProjectors(const QString &group) const = 0;
    // A line of the console log.
    virtual void showLogLine(const QString &line) = 0;
    // Powers the projectors on or off; returns once the commands are sent.
    virtual void powerOn(const QStringList &ips) = 0;
    virtual void powerOff(const QStringList &ips) = 0;
};
