/*
 * Reads and changes the schedule groups and tasks kept as XML in the project file. Nothing is
 * cached: the functions that take no document load the file on each call, and the changing ones
 * edit that tree and write it back whole. Tasks are Schedule elements found by Id anywhere below
 * the root, and groups are found by name. Several groups may share a name: reading and adding use
 * the first one, while switching, renaming and deleting act on all of them. Times pass through as
 * UTC text in one fixed pattern, so callers convert to and from local time.
 */
#include "ScheduleStore.h"

#include "common/globals.h"
#include "project/Project.h"

#include <QDomDocument>
#include <QRegularExpression>

#include <algorithm>
#include <climits>

namespace {

// These are the names in the project file, so changing one makes existing files unreadable for
// that value. "Enable" has two uses: an attribute on a group and a child element on a task.
const QString kGroup = QStringLiteral("Group");
const QString kSchedule = QStringLiteral("Schedule");
const QString kGroupName = QStringLiteral("GroupName");
const QString kEnable = QStringLiteral("Enable");
const QString kId = QStringLiteral("Id");
const QString kTask = QStringLiteral("Task");
const QString kFreq = QStringLiteral("Freq");
const QString kContent = QStringLiteral("Content");
const QString kStart = QStringLiteral("StartDateTime");
const QString kLastRun = QStringLiteral("LastRunTime");

bool readFile(QDomDocument &doc)
{
    return Project::readDocument(currentProjectFilePath(), doc);
}

bool writeFile(const QDomDocument &doc)
{
    return Project::writeDocument(currentProjectFilePath(), doc);
}

// Elements of that name below the root, in document order; a copy, so that
// the document may change while the list is walked.
QList<QDomElement> descendants(const QDomElement &root, const QString &tag)
{
    QList<QDomElement> out;
    const QDomNodeList list = root.elementsByTagName(tag);
    out.reserve(list.size());
    for (int i = 0; i < list.size(); ++i)
        out.append(list.item(i).toElement());
    return out;
}

// The comparison is exact, including case. The result is in document order, which is what makes
// first() a stable choice for the callers.
QList<QDomElement> groupsNamed(const QDomDocument &doc, const QString &name)
{
    QList<QDomElement> out;
    for (const QDomElement &g : descendants(doc.documentElement(), kGroup)) {
        if (g.attribute(kGroupName) == name)
            out.append(g);
    }
    return out;
}

// A missing or non-numeric Id reads as 0, because toInt() returns 0 on failure.
int idOf(const QDomElement &schedule)
{
    return schedule.attribute(kId).toInt();
}

// Returns a list because a file can hold the same Id more than once; updateSchedule() and
// deleteSchedule() then treat all the matches.
QList<QDomElement> schedulesWithId(const QDomDocument &doc, int id)
{
    QList<QDomElement> out;
    for (const QDomElement &s : descendants(doc.documentElement(), kSchedule)) {
        if (idOf(s) == id)
            out.append(s);
    }
    return out;
}

// Truth values: "0" and "false" (any case) are false, any other non-empty
// text true.
bool truth(const QString &text)
{
    return !text.isEmpty() && text != QLatin1String("0") && text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

// A group's switch: an absent or empty "Enable" attribute is on.
bool groupFlag(const QDomElement &group)
{
    const QString enable = group.attribute(kEnable);
    return enable.isEmpty() || truth(enable);
}

// Writes what truth() reads back: "1" for on, "0" for off.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Looks at the first child only. An empty element has none and gives a null string, which the
// callers read as false, 0 or no date.
QString firstChildText(const QDomElement &e)
{
    const QDomNode first = e.firstChild();
    return first.isNull() ? QString() : first.nodeValue();
}

// The element's text becomes `text`: its first text node takes it, or a new
// one is put first when it has none.
void setText(QDomElement &e, const QString &text)
{
    QDomNode first = e.firstChild();
    if (!first.isNull() && (first.isText() || first.isCDATASection())) {
        first.setNodeValue(text);
        return;
    }
    const QDomText node = e.ownerDocument().createTextNode(text);
    if (first.isNull())
        e.appendChild(node);
    else
        e.insertBefore(node, first);
}

QDomElement textElement(QDomDocument &doc, const QString &tag, const QString &text)
{
    QDomElement e = doc.createElement(tag);
    e.appendChild(doc.createTextNode(text));
    return e;
}

// No time zone conversion happens here, so the value must already be in UTC. An invalid date
// becomes an empty string.
QString formatted(const QDateTime &dt)
{
    return dt.toString(scheduleDateTimePattern());
}

// 1 + the largest Id of the file (never below 1). Past the largest int, the
// smallest positive Id not in use.
int nextId(const QDomDocument &doc)
{
    // With Ids 1, 2 and 5 the result is 6, so the gap at 3 is not filled. An empty file gives 1.
    QList<int> used;
    int largest = 0;
    for (const QDomElement &s : descendants(doc.documentElement(), kSchedule)) {
        const int id = idOf(s);
        used.append(id);
        largest = qMax(largest, id);
    }
    if (largest < INT_MAX)
        return largest + 1;
    int id = 1;
    // Sorting lets one pass find the first gap. With 1, 2, 4 and INT_MAX, id climbs to 3 and the
    // loop stops at 4, returning 3. Duplicates and values below 1 are smaller than id and match
    // neither branch.
    std::sort(used.begin(), used.end());
    for (int u : used) {
        if (u == id)
            ++id;
        else if (u > id)
            break;
    }
    return id;
}

// Whether `inner` lies below `outer`.
bool contains(const QDomElement &outer, const QDomElement &inner)
{
    // Starts at the parent, so an element does not contain itself. Comparing QDomNode objects
    // tests whether they refer to the same node, not whether their content is equal.
    for (QDomNode n = inner.parentNode(); !n.isNull(); n = n.parentNode()) {
        if (n == outer)
            return true;
    }
    return false;
}

} // namespace

// Shared by writing and parsing: the expression in parseScheduleDateTime() has to accept exactly
// what this pattern produces, or stored times would read back as invalid.
QString scheduleDateTimePattern()
{
    return QStringLiteral("yyyy/MM/dd HH:mm:ss");
}

QDateTime parseScheduleDateTime(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4})/(\\d{2})/(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})$"));
    // The expression checks only the shape, with all leading zeros; QDate and QTime then check the
    // values. "2023/02/30 10:00:00" has the right shape but no such date, so it gives an invalid
    // result.
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return QDateTime();
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    // Marked as UTC so that toLocalTime() in the callers shifts it; as local time it would be
    // shown unshifted.
    return QDateTime(date, time, Qt::UTC);
}

QString currentProjectFilePath()
{
    return projectFile;
}

// One entry per element, so two groups of the same name appear twice. An unreadable file gives an
// empty list, the same as a file without groups.
QList<ScheduleGroup> listScheduleGroups()
{
    QList<ScheduleGroup> out;
    QDomDocument doc;
    if (!readFile(doc))
        return out;
    for (const QDomElement &g : descendants(doc.documentElement(), kGroup)) {
        ScheduleGroup group;
        group.notFound = false;
        group.GroupName = g.attribute(kGroupName);
        group.Enable = groupFlag(g);
        out.append(group);
    }
    return out;
}

QList<ScheduleItem> listGroupSchedules(const QString &groupName)
{
    QList<ScheduleItem> out;
    QDomDocument doc;
    if (!readFile(doc))
        return out;
    const QList<QDomElement> groups = groupsNamed(doc, groupName);
    if (groups.isEmpty())
        return out;
    // Each task is looked up again by its Id across the document, so this relies on Ids being
    // unique in the whole file and not only within the group.
    for (const QDomElement &s : descendants(groups.first(), kSchedule))
        out.append(readSchedule(doc, idOf(s)));
    return out;
}

ScheduleGroupState readScheduleGroupState(const QString &groupName)
{
    ScheduleGroupState state;
    state.GroupName = groupName;
    QDomDocument doc;
    if (!readFile(doc))
        return state;
    // The first group of the name: the one whose tasks the table lists and
    // the clock runs.
    const QList<QDomElement> groups = groupsNamed(doc, groupName);
    if (groups.isEmpty())
        return state;
    state.groupEnabled = groupFlag(groups.first());
    const QList<QDomElement> schedules = descendants(groups.first(), kSchedule);
    state.noSchedules = schedules.isEmpty();
    // One enabled task settles the answer, so the search stops there. The inner loop also covers a
    // task with more than one "Enable" element, and a task with none does not change the result.
    for (const QDomElement &s : schedules) {
        for (QDomElement c = s.firstChildElement(kEnable); !c.isNull(); c = c.nextSiblingElement(kEnable)) {
            state.anyScheduleEnabled = truth(firstChildText(c));
            if (state.anyScheduleEnabled)
                return state;
        }
    }
    return state;
}

bool readScheduleGroupEnabled(const QString &groupName)
{
    return readScheduleGroupState(groupName).groupEnabled;
}

// Without a match the item is returned with its default Id, which is how callers see that nothing
// was found. Child elements that are absent leave their fields at the defaults, and unknown ones
// are skipped.
ScheduleItem readSchedule(const QDomDocument &doc, int id)
{
    ScheduleItem item;
    const QList<QDomElement> found = schedulesWithId(doc, id);
    if (found.isEmpty())
        return item;
    item.Id = id;
    for (QDomElement c = found.first().firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const QString name = c.tagName();
        const QString value = firstChildText(c);
        if (name == kEnable)
            item.Enable = truth(value);
        else if (name == kTask)
            item.Task = value.toInt();
        else if (name == kFreq)
            item.Freq = value.toInt();
        else if (name == kStart)
            item.StartDateTime = parseScheduleDateTime(value);
        else if (name == kLastRun)
            item.LastRunTime = parseScheduleDateTime(value);
        else if (name == kContent)
            item.Content = value;
    }
    return item;
}

// The group is the task's direct parent element. notFound is cleared only when a task with this Id
// exists, so it must be checked before the name is used.
ScheduleGroup readGroupOfSchedule(const QDomDocument &doc, int id)
{
    ScheduleGroup group;
    group.GroupName.clear();
    for (const QDomElement &s : schedulesWithId(doc, id)) {
        const QDomElement parent = s.parentNode().toElement();
        group.notFound = false;
        group.GroupName = parent.attribute(kGroupName);
        group.Enable = groupFlag(parent);
    }
    return group;
}

bool addSchedule(const QString &groupName, const ScheduleItem &item)
{
    QDomDocument doc;
    if (!readFile(doc))
        return false;
    QDomElement root = doc.documentElement();
    const QList<QDomElement> groups = groupsNamed(doc, groupName);
    QDomElement group;
    // The first task of a name creates its group. No "Enable" attribute is written, and
    // groupFlag() reads that as on.
    if (groups.isEmpty()) {
        group = doc.createElement(kGroup);
        group.setAttribute(kGroupName, groupName);
        root.appendChild(group);
    } else {
        group = groups.first();
    }
    QDomElement schedule = doc.createElement(kSchedule);
    // The new element is not in the tree yet, so nextId() does not see it. The number has to come
    // from the same loaded document that is written below.
    schedule.setAttribute(kId, QString::number(nextId(doc)));
    // No last run element is written for a new task; updateSchedule() adds it once there is a time
    // to store.
    schedule.appendChild(textElement(doc, kEnable, flag(item.Enable)));
    schedule.appendChild(textElement(doc, kTask, QString::number(item.Task)));
    schedule.appendChild(textElement(doc, kFreq, QString::number(item.Freq)));
    schedule.appendChild(textElement(doc, kContent, item.Content));
    schedule.appendChild(textElement(doc, kStart, formatted(item.StartDateTime)));
    group.appendChild(schedule);
    return writeFile(doc);
}

bool updateSchedule(int id, const ScheduleItem &item)
{
    QDomDocument doc;
    if (!readFile(doc))
        return false;
    // The loop variable is a copy, but QDom handles share the node behind them, so editing the
    // copy changes the document. The loops in the functions below rely on this too.
    for (QDomElement s : schedulesWithId(doc, id)) {
        // Only elements the task already has are given new text, in place, so their order and any
        // unknown elements survive.
        for (QDomElement c = s.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            const QString name = c.tagName();
            if (name == kEnable)
                setText(c, flag(item.Enable));
            else if (name == kTask)
                setText(c, QString::number(item.Task));
            else if (name == kFreq)
                setText(c, QString::number(item.Freq));
            else if (name == kStart)
                setText(c, formatted(item.StartDateTime));
            else if (name == kContent)
                setText(c, item.Content);
        }
        // A null time means "leave it as stored", which lets the edit dialog save without knowing
        // the last run. This element is added when absent, since addSchedule() does not create it.
        if (!item.LastRunTime.isNull()) {
            QDomElement last = s.firstChildElement(kLastRun);
            if (last.isNull())
                s.appendChild(textElement(doc, kLastRun, formatted(item.LastRunTime)));
            else
                setText(last, formatted(item.LastRunTime));
        }
    }
    return writeFile(doc);
}

// The group stays even when its last task goes, and so keeps its switch for later tasks. The
// result reports the write, so an Id without a task also returns true when the file is written.
bool deleteSchedule(int id)
{
    QDomDocument doc;
    if (!readFile(doc))
        return false;
    for (QDomElement s : schedulesWithId(doc, id))
        s.parentNode().removeChild(s);
    return writeFile(doc);
}

// If the new name is free, the groups only change their name. Otherwise their tasks move to the
// end of the first group of that name: renaming A with tasks 1 and 2 to B with task 3 leaves B
// with 3, 1, 2. B's own switch then applies, and A's is dropped with its element.
bool renameScheduleGroup(const QString &oldName, const QString &newName)
{
    QDomDocument doc;
    if (!readFile(doc))
        return false;
    if (oldName != newName) {
        const QList<QDomElement> renamed = groupsNamed(doc, oldName);
        const QList<QDomElement> existing = groupsNamed(doc, newName);
        if (existing.isEmpty()) {
            for (QDomElement g : renamed)
                g.setAttribute(kGroupName, newName);
        } else {
            // One group of that name already holds tasks: they join it, so that
            // the name keeps a single element whose tasks run and show.
            QDomElement target = existing.first();
            for (QDomElement g : renamed) {
                // Here the target lies inside the group being renamed. Removing that group would
                // take the target and its tasks along, so it only gets the new name.
                if (contains(g, target)) {
                    g.setAttribute(kGroupName, newName);
                    continue;
                }
                // appendChild() takes a node out of its old place, so the walk needs the copied
                // list from descendants(); a live node list would change underneath it.
                for (QDomElement s : descendants(g, kSchedule))
                    target.appendChild(s); // moves it
                g.parentNode().removeChild(g);
            }
        }
    }
    return writeFile(doc);
}

bool setScheduleGroupEnabled(const ScheduleGroup &group)
{
    QDomDocument doc;
    if (!readFile(doc))
        return false;
    const QList<QDomElement> groups = groupsNamed(doc, group.GroupName);
    // All groups of the name are set, so the first one, which readScheduleGroupState() reads,
    // cannot differ from the rest.
    for (QDomElement g : groups)
        g.setAttribute(kEnable, flag(group.Enable));
    // Off before the group's first task: the choice is kept for the tasks to
    // come (on is what a group without an element reads as anyway).
    if (groups.isEmpty() && !group.Enable && !group.GroupName.isEmpty()) {
        QDomElement g = doc.createElement(kGroup);
        g.setAttribute(kGroupName, group.GroupName);
        g.setAttribute(kEnable, flag(false));
        doc.documentElement().appendChild(g);
    }
    return writeFile(doc);
}

// Tasks are children of the group element and go with it. A name that no group has changes
// nothing, and the file is still written.
bool deleteScheduleGroup(const QString &groupName)
{
    QDomDocument doc;
    if (!readFile(doc))
        return false;
    for (QDomElement g : groupsNamed(doc, groupName))
        g.parentNode().removeChild(g);
    return writeFile(doc);
}
