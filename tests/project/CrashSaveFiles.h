#pragma once

// The four files the kill test saves, each in one of two versions: the
// project file, the projector list, a JSON record and the blend images'
// "User Mappings" record. Both the saving child
// and the checking test build them here, so that they agree on the bytes.

#include "common/globals.h"
#include "edgeblend/UserMappingRecord.h"
#include "project/JsonFile.h"
#include "project/Project.h"
#include "projectors/ProjectorListFile.h"
#include "scheduler/ScheduleStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QString>

namespace crashsave {

inline QString projectPath(const QString &dir) { return dir + QStringLiteral("/Kill/Kill.bdk"); }
inline QString listPath(const QString &dir) { return dir + QStringLiteral("/Projectors.csv"); }
inline QString jsonPath(const QString &dir) { return dir + QStringLiteral("/record.json"); }
inline QString mappingPath(const QString &dir) { return dir + QStringLiteral("/UserMapping.json"); }
// The bias picture a version's record holds (large, so that a write takes a while).
inline QByteArray biasBytes(int version) { return QByteArray(400000, char('a' + version)); }
inline const char *kIp = "192.168.7.7";

// Version text of a version number (0 or 1).
inline QString versionText(int version) { return version == 0 ? QStringLiteral("old") : QStringLiteral("new"); }

// The schedule group of the project file, and the day list of a version.
inline QString scheduleGroup() { return QStringLiteral("Kill"); }
inline QString scheduleDays(int version) { return version == 0 ? QStringLiteral("1;3;5") : QStringLiteral("2;4;6"); }

// Saves all three files in the version given; false when one save failed.
inline bool saveAll(const QString &dir, int version)
{
    const QString v = versionText(version);
    // The project: enough settings that a write takes a while.
    projectFile = projectPath(dir);
    QDir().mkpath(dir + QStringLiteral("/Kill"));
    if (!Project::createProjectFile(projectFile))
        return false;
    QList<AdjustItem> items;
    for (int i = 0; i < 400; ++i)
        items.append({QStringLiteral("Picture"), QStringLiteral("Item%1").arg(i), v + QString::number(i)});
    if (!Project::saveAdjustSettings(QString::fromLatin1(kIp), items))
        return false;
    // The schedules in the same file: a group of tasks made once, then one
    // task's days and last run set to the version.
    if (listGroupSchedules(scheduleGroup()).isEmpty()) {
        ScheduleItem task;
        task.Enable = true;
        task.Freq = 2;
        task.StartDateTime = QDateTime(QDate(2024, 5, 1), QTime(5, 30), Qt::UTC);
        for (int i = 0; i < 20; ++i) {
            if (!addSchedule(scheduleGroup(), task))
                return false;
        }
    }
    ScheduleItem stamped = listGroupSchedules(scheduleGroup()).value(0);
    stamped.Content = scheduleDays(version);
    stamped.LastRunTime = QDateTime(QDate(2024, 5, 6 + version), QTime(5, 30), Qt::UTC);
    if (!updateSchedule(stamped.Id, stamped))
        return false;

    // The projector list: 99 projectors in three groups.
    QList<ProjectorListGroup> groups;
    for (int g = 0; g < 3; ++g) {
        ProjectorListGroup group{QStringLiteral("Hall%1").arg(g), QStringLiteral("11"), QStringLiteral("3"), {}};
        for (int p = 0; p < 33; ++p) {
            ProjectorListRow row;
            row.ip = QStringLiteral("10.0.%1.%2").arg(g).arg(p + 1);
            row.name = v + QStringLiteral("-%1-%2").arg(g).arg(p);
            row.col = QString::number(p % 11);
            row.row = QString::number(p / 11);
            row.port = QStringLiteral("7000");
            row.model = QStringLiteral("QT-4K750");
            group.projectors.append(row);
        }
        groups.append(group);
    }
    if (!ProjectorListFile::writeBytes(listPath(dir), ProjectorListFile::serialize(groups)))
        return false;

    // The JSON record: a long array.
    JsonFile json;
    json.insert(QStringLiteral("version"), v);
    QJsonObject points;
    QJsonArray values;
    for (int i = 0; i < 4000; ++i)
        values.append(version * 100000 + i);
    points.insert(QStringLiteral("values"), values);
    json.insert(QStringLiteral("points"), points);
    if (!json.save(jsonPath(dir)))
        return false;

    // The User Mappings record: the version's bias picture of one projector.
    const QString bias = dir + QStringLiteral("/bias.bin");
    QFile biasFile(bias);
    if (!biasFile.open(QIODevice::WriteOnly) || biasFile.write(biasBytes(version)) != biasBytes(version).size())
        return false;
    biasFile.close();
    UserMappingRecord(mappingPath(dir), projectFile).saveBlendBiasXferFile(QString::fromLatin1(kIp), bias);
    return true;
}

} // namespace crashsave
