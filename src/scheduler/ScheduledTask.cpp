#include "ScheduledTask.h"

#include "ScheduleStore.h"
#include "SchedulerClock.h"
#include "SchedulerHost.h"
#include "consolelog/ConsoleSink.h"
#include "link/CommandSender.h"
#include "project/Project.h"
#include "registry/ProjectorRegistry.h"

#include <QCoreApplication>
#include <QDomDocument>

bool runScheduledTask(const SchedulerHost &groups, const ProjectorRegistry &registry, CommandSender &sender,
                      ConsoleSink &console, int id)
{
    if (registry.connectedIPs().isEmpty())
        return false;
    QDomDocument doc;
    if (!Project::readDocument(currentProjectFilePath(), doc))
        return false;
    const QString group = readGroupOfSchedule(doc, id).GroupName;
    const QStringList ips = groups.groupProjectors(group);
    const ScheduleItem item = readSchedule(doc, id);
    if (item.Task == 0 || item.Task == 1) {
        const bool on = item.Task == 0;
        const QString action = on ? QCoreApplication::translate("MainWindow", "Power On")
                                  : QCoreApplication::translate("MainWindow", "Power Off");
        console.displayLogMessage(
            QCoreApplication::translate("MainWindow", "--- Scheduling %1 %2 ---").arg(group, action)
            + SchedulerClock::nowUtc().toLocalTime().toString(QStringLiteral("HH:mm:ss")));
        if (on)
            sender.powerOnProjectors(ips);
        else
            sender.powerOffProjectors(ips);
    }
    // The power loop turns the event loop, and the user may have edited the
    // task meanwhile: the stamp goes onto the task as it is now, so that it
    // carries no values read before the loop.
    QDomDocument now;
    ScheduleItem stamped = Project::readDocument(currentProjectFilePath(), now) ? readSchedule(now, id) : item;
    stamped.LastRunTime = SchedulerClock::nowUtc();
    updateSchedule(id, stamped);
    return true;
}
