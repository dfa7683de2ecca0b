#pragma once

#include <QString>
#include <QStringList>

// Where the task runner finds the projectors of a schedule's group: the
// projector tree's groups (the window answers it). The connected projectors
// it asks the registry, the power commands go to the command sender and its
// line to the console log.
class SchedulerHost
{
public:
    virtual ~SchedulerHost() = default;

    // Addresses of the projectors of a group of the projector tree.
    virtual QStringList groupProjectors(const QString &group) const = 0;
};
