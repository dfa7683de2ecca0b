// The schedule store on any project file: its readers, and a round of edits
// (add, update, rename, switch off, delete a task, delete the group). Each
// edit either leaves the file byte for byte as it was, or writes a file that
// reads back well-formed with the edit in it.
#include "../FuzzSupport.h"

#include "common/globals.h"
#include "project/Project.h"
#include "scheduler/ScheduleStore.h"

#include <QDomDocument>
#include <QSet>

#include <functional>

namespace {

QSet<int> scheduleIds(const QString &path)
{
    QSet<int> ids;
    QDomDocument doc;
    if (!Project::readDocument(path, doc))
        return ids;
    const QDomNodeList list = doc.documentElement().elementsByTagName(QStringLiteral("Schedule"));
    for (int i = 0; i < list.size(); ++i)
        ids.insert(list.item(i).toElement().attribute(QStringLiteral("Id")).toInt());
    return ids;
}

ScheduleItem taskOf(const QString &path, int id)
{
    QDomDocument doc;
    FUZZ_CHECK(Project::readDocument(path, doc));
    return readSchedule(doc, id);
}

// Runs an edit; false when it was refused, which must leave the file as it was.
bool edit(const QString &path, const std::function<bool()> &operation)
{
    const QByteArray before = fuzz::readFile(path);
    if (!operation()) {
        FUZZ_CHECK(fuzz::readFile(path) == before);
        return false;
    }
    FUZZ_CHECK(Project::checkDocument(fuzz::readFile(path)));
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString path = fuzz::scratchDir() + QStringLiteral("/fuzz.bdk");
    projectFile = path;
    dataDir = fuzz::scratchDir();
    FUZZ_CHECK(fuzz::writeFile(path, bytes));

    // The readers, over everything the file lists.
    QString existing;
    for (const ScheduleGroup &group : listScheduleGroups()) {
        FUZZ_CHECK(!group.notFound);
        readScheduleGroupState(group.GroupName);
        for (const ScheduleItem &item : listGroupSchedules(group.GroupName))
            FUZZ_CHECK(!item.StartDateTime.isValid() || item.StartDateTime.timeSpec() == Qt::UTC);
        if (existing.isEmpty())
            existing = group.GroupName;
    }
    QDomDocument doc;
    if (Project::readDocument(path, doc)) {
        for (int id : scheduleIds(path)) {
            FUZZ_CHECK(readSchedule(doc, id).Id == id);
            FUZZ_CHECK(!readGroupOfSchedule(doc, id).notFound);
        }
    }

    const QString name = QStringLiteral("Fuzz hall");
    ScheduleItem task;
    task.Enable = true;
    task.Task = 1;
    task.Freq = 2;
    task.Content = QStringLiteral("7;3");
    task.StartDateTime = QDateTime(QDate(2024, 5, 1), QTime(0, 30), Qt::UTC);

    const QSet<int> before = scheduleIds(path);
    if (!edit(path, [&] { return addSchedule(name, task); }))
        return 0;
    FUZZ_CHECK(Project::checkDocument(bytes));
    // The new task carries an Id no other task has, and reads back whole.
    QSet<int> added = scheduleIds(path);
    added.subtract(before);
    FUZZ_CHECK(added.size() == 1);
    const int id = *added.begin();
    FUZZ_CHECK(id > 0);
    ScheduleItem back = taskOf(path, id);
    FUZZ_CHECK(back.Enable && back.Task == 1 && back.Freq == 2 && back.Content == task.Content);
    FUZZ_CHECK(back.StartDateTime == task.StartDateTime && back.LastRunTime.isNull());

    task.LastRunTime = QDateTime(QDate(2024, 5, 6), QTime(0, 30, 2), Qt::UTC);
    task.Content = QStringLiteral("1;16;31");
    if (!edit(path, [&] { return updateSchedule(id, task); }))
        return 0;
    back = taskOf(path, id);
    FUZZ_CHECK(back.LastRunTime == task.LastRunTime && back.Content == task.Content);

    // Onto the first group of the file (maybe this one), or a new name.
    const QString target = existing.isEmpty() || existing == name ? QStringLiteral("Fuzz stage") : existing;
    if (!edit(path, [&] { return renameScheduleGroup(name, target); }))
        return 0;
    QDomDocument renamed;
    FUZZ_CHECK(Project::readDocument(path, renamed));
    FUZZ_CHECK(readGroupOfSchedule(renamed, id).GroupName == target);
    FUZZ_CHECK(readSchedule(renamed, id).LastRunTime == task.LastRunTime);

    if (!edit(path, [&] { return setScheduleGroupEnabled({false, target, false}); }))
        return 0;
    FUZZ_CHECK(!readScheduleGroupEnabled(target));

    if (!edit(path, [&] { return deleteSchedule(id); }))
        return 0;
    FUZZ_CHECK(!scheduleIds(path).contains(id));

    if (!edit(path, [&] { return deleteScheduleGroup(target); }))
        return 0;
    for (const ScheduleGroup &group : listScheduleGroups())
        FUZZ_CHECK(group.GroupName != target);
    return 0;
}
