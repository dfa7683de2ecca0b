/*
 * Both functions share one replaceable time source, built on first use, and convert its answer to
 * UTC.
 */
#include "SchedulerClock.h"

namespace {

std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> s;
    return s;
}

} // namespace

QDateTime SchedulerClock::nowUtc()
{
    if (source())
        return source()().toUTC();
    return QDateTime::currentDateTimeUtc();
}

void SchedulerClock::setSource(std::function<QDateTime()> s)
{
    source() = std::move(s);
}
