#pragma once
// The projector tree's groups for the scheduled task runner: the groups the
// test sets.

#include "scheduler/SchedulerHost.h"

#include <QMap>
#include <QStringList>

class FakeSchedulerHost : public SchedulerHost
{
public:
    QMap<QString, QStringList> groups;

    QStringList groupProjectors(const QString &group) const override { return groups.value(group); }
};
