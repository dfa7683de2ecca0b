#pragma once
// A main window for the scheduled task runner: records what it is asked to
// do, with the projector groups the test sets.

#include "scheduler/SchedulerHost.h"

#include <QMap>
#include <QStringList>

#include <functional>

class FakeSchedulerHost : public SchedulerHost
{
public:
    QMap<QString, QStringList> groups;
    QStringList log;
    QStringList calls; // "on:ip,ip", "off:ip"
    std::function<void()> duringPower;

    QStringList groupProjectors(const QString &group) const override { return groups.value(group); }
    void showLogLine(const QString &line) override { log << line; }
    void powerOn(const QStringList &ips) override { power(QStringLiteral("on:"), ips); }
    void powerOff(const QStringList &ips) override { power(QStringLiteral("off:"), ips); }

private:
    void power(const QString &what, const QStringList &ips)
    {
        calls << what + ips.join(QLatin1Char(','));
        if (duringPower)
            duringPower();
    }
};
