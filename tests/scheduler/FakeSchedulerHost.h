#pragma once
// A main window for the scheduler: records what it is asked to do, with the
// connected projectors and the projector groups the test sets.

#include "scheduler/SchedulerHost.h"

#include <QMap>
#include <QStringList>

#include <functional>

class FakeSchedulerHost : public SchedulerHost
{
public:
    int keepLog = 7;
    QStringList connected;
    QMap<QString, QStringList> groups;
    QStringList log;
    QStringList calls; // "on:ip,ip", "off:ip", "search"
    std::function<void()> duringPower;

    int keepLogSetting() const override { return keepLog; }
    void searchProjectors() override { calls << QStringLiteral("search"); }
    QStringList connectedProjectors() const override { return connected; }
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
