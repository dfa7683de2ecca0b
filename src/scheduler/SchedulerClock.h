#pragma once

#include <QDateTime>

#include <functional>

// The scheduler's one clock: the current time in UTC. The due check, the task
// runner's last-run stamp, the task-log housekeeping and the schedule
// dialog's default start all read it, so that tests can set the time once
// for all of them.
namespace SchedulerClock {

QDateTime nowUtc();
// Replaces the system clock; an empty function brings it back.
void setSource(std::function<QDateTime()> source);

} // namespace SchedulerClock
