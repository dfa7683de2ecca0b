#pragma once

// The scheduled power tasks of projector groups, kept in the current project
// file beside the data of the other parts of the program:
//
//   <Group GroupName="Hall A" Enable="0">
//       <Schedule Id="3">
//           <Enable>1</Enable>
//           <Task>0</Task>                 0 power on, 1 power off
//           <Freq>2</Freq>                 0 once, 1 daily, 2 weekly, 3 monthly
//           <Content>7;3</Content>         weekdays 1..7 or month days 1..31
//           <StartDateTime>2024/05/01 00:30:00</StartDateTime>   UTC
//           <LastRunTime>2024/05/08 00:30:01</LastRunTime>       UTC, once run
//       </Schedule>
//   </Group>
//
// Free functions without state: each call reads the whole file and the
// editing ones write it back through the project's own crash-safe writer.
// Nothing is cached, so every reader sees the file as the last writer left
// it. Ids are unique over the whole file. A group's "Enable" attribute is
// its on/off switch: absent until the panel's switch writes it; absent or
// empty means on. Where a hand-edited file holds two groups of one name, the
// first one counts: its flag and its tasks.

#include <QDateTime>
#include <QList>
#include <QString>

class QDomDocument;

struct ScheduleItem
{
    int Id = -1;
    bool Enable = false;
    int Task = 0;
    int Freq = 0;
    QDateTime StartDateTime; // UTC
    QString Content;         // the day list as stored
    QDateTime LastRunTime;   // UTC; null when the task never ran
};

struct ScheduleGroup
{
    bool notFound = true;
    QString GroupName;
    bool Enable = true;
};

struct ScheduleGroupState
{
    bool noSchedules = true;
    QString GroupName;
    bool anyScheduleEnabled = false;
    // The group's own switch, as the clock reads it.
    bool groupEnabled = true;

    // Scheduling is on for the group: the clock runs one of its tasks when it
    // falls due (the switch is on and a task is enabled).
    bool schedulingOn() const { return groupEnabled && anyScheduleEnabled; }
};

// The pattern of every stored date-time.
QString scheduleDateTimePattern();
// Stored text -> UTC date-time; null when the text does not match the pattern.
QDateTime parseScheduleDateTime(const QString &text);

// The current project file (the path the main window set last).
QString currentProjectFilePath();

QList<ScheduleGroup> listScheduleGroups();
QList<ScheduleItem> listGroupSchedules(const QString &groupName);
ScheduleGroupState readScheduleGroupState(const QString &groupName);
// The "Enable" attribute of the first group of that name; true when the group
// has no element or the attribute is absent or empty.
bool readScheduleGroupEnabled(const QString &groupName);

// On a document the caller has read.
ScheduleItem readSchedule(const QDomDocument &doc, int id);
ScheduleGroup readGroupOfSchedule(const QDomDocument &doc, int id);

// The editing operations: true when the file was written (whether or not an
// element matched), false when it could not be read, parsed or written; the
// file is then left as it was.
bool addSchedule(const QString &groupName, const ScheduleItem &item);
bool updateSchedule(int id, const ScheduleItem &item);
bool deleteSchedule(int id);
// Renaming onto the name of another schedule group moves the tasks into that
// group, whose "Enable" stays.
bool renameScheduleGroup(const QString &oldName, const QString &newName);
// Switching a named group off that has no element yet creates its element
// (empty, with the flag), so that the tasks added later stay off.
bool setScheduleGroupEnabled(const ScheduleGroup &group);
bool deleteScheduleGroup(const QString &groupName);
