// The scheduler clock and the running of due tasks, on a fake clock: which
// task is due in which minute, one run per minute however many ticks, the
// later tasks of a minute after a long power loop, the console line, the
// power calls and the last-run stamp, and the archiving of old task logs.
// Runs with TZ set to Central European time (see CMakeLists.txt).
#include "FakeSchedulerHost.h"
#include "ScheduleFixtures.h"
#include "../support/RecordingConsole.h"
#include "../support/RecordingSender.h"

#include "discovery/netLocalInfo.h"
#include "project/Project.h"
#include "registry/ProjectorRegistry.h"
#include "scheduler/ScheduleStore.h"
#include "scheduler/ScheduledTask.h"
#include "scheduler/SchedulerClock.h"
#include "scheduler/ScheduleTime.h"
#include "scheduler/SchedulerTimer2.h"
#include "settings/ProgramSettings.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace ScheduleFixtures;

namespace {

// Takes the text as UTC, so each time literal below is UTC and tests convert with toLocalTime()
// where local time matters.
QDateTime utc(const QString &text)
{
    return parseScheduleDateTime(text);
}

// Builds the task in memory, which lets isDue() be tried without a project file. Task, the power
// action, keeps its default because being due does not depend on it in these rows.
ScheduleItem dueItem(int freq, const QString &content, const QString &start, const QString &lastRun, bool enable)
{
    ScheduleItem i;
    i.Id = 1;
    i.Enable = enable;
    i.Freq = freq;
    i.Content = content;
    i.StartDateTime = utc(start);
    // A null QDateTime stands for a task that has never run.
    i.LastRunTime = lastRun.isEmpty() ? QDateTime() : utc(lastRun);
    return i;
}

// A null `enable` leaves the attribute out altogether, while "0" or "1" writes it; the two differ
// because a group without the attribute is a case of its own. `tasks` goes in as raw XML, and the
// three-argument arg() fills the places in one pass, so a "%1" inside the tasks would stay as it
// is.
QString group(const QString &name, const QString &tasks, const QString &enable = QString())
{
    const QString attr = enable.isNull() ? QString() : QStringLiteral(" Enable=\"%1\"").arg(enable);
    return QStringLiteral("<Group GroupName=\"%1\"%2>%3</Group>").arg(name, attr, tasks);
}

// True only if the file opened and write() took the whole array; write() gives -1 on error, which
// never equals a size. The destructor closes the file before the caller goes on.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class tst_SchedulerClock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dueCheck_data();
    void dueCheck();
    void localStartsInUtc_data();
    void localStartsInUtc();
    void oneRunPerMinuteWhateverTheTicks();
    void longPowerLoopKeepsTheMinutesOtherTasks();
    void runningATask_data();
    void runningATask();
    void editDuringThePowerLoopIsKept();
    void taskLogArchives_data();
    void taskLogArchives();
    void housekeepingRunsAtItsMinutes();
    void networkChangeStartsOneSearch();

private:
    // One directory serves the whole run; init() points the paths into it again before each test.
    QTemporaryDir mDir;
    // The fake clock's time in UTC. The source set in init() reads it at each call, so assigning
    // it moves the time for the code under test at once.
    QDateTime mNow;
};

// Qt Test runs this before each test function and before each data row, so no row starts with the
// time or paths of the one before. A failed check here skips the test itself, as the expected
// values hold only in the Central European zone.
void tst_SchedulerClock::init()
{
    QVERIFY(mDir.isValid());
    // Local time here is Central European time.
    QCOMPARE(QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC).toLocalTime().time(), QTime(14, 0));
    mNow = utc("2024/05/06 03:00:00");
    // The lambda holds `this`, so cleanup() takes it out again after each test.
    SchedulerClock::setSource([this] { return mNow; });
    projectFile = mDir.filePath(QStringLiteral("p.bdk"));
    logDir = mDir.filePath(QStringLiteral("Log"));
    QDir().mkpath(logDir);
    // No interfaces by default, so the network count does not depend on the machine that runs the
    // tests.
    netLocalInfo::setInterfaceSource([] { return QList<InterfaceRecord>(); });
}

void tst_SchedulerClock::cleanup()
{
    SchedulerClock::setSource({});
    netLocalInfo::setInterfaceSource({});
    // Takes the logs and archives of this row away; init() makes the folder anew.
    // taskLogArchives() compares the whole folder listing, so a file left over from an earlier row
    // would fail it.
    QDir(logDir).removeRecursively();
}

void tst_SchedulerClock::dueCheck_data()
{
    // All times in UTC; local time is UTC+1, in summer UTC+2.
    QTest::addColumn<int>("freq");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("lastRun");
    QTest::addColumn<QString>("now");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("due");
    // Monday 6 May 2024, 07:30 local = 05:30 UTC.
    const QString start = "2024/05/01 05:30:00";
    // The last run was 23 hours, 59 minutes and 57 seconds ago, and the task is still due: what
    // counts is the minute of the day, not a full day gone by.
    QTest::newRow("daily, first second of its minute") << 1 << "" << start << "2024/05/05 05:30:03" << "2024/05/06 05:30:00" << true << true;
    QTest::newRow("daily, last second of its minute") << 1 << "" << start << "" << "2024/05/06 05:30:59" << true << true;
    QTest::newRow("a minute without a tick is missed") << 1 << "" << start << "" << "2024/05/06 05:31:00" << true << false;
    QTest::newRow("before its minute") << 1 << "" << start << "" << "2024/05/06 05:29:59" << true << false;
    // The last run at 05:30:02 and the tick at 05:30:41 share a minute, which is enough to hold
    // the task back.
    QTest::newRow("run already in this minute") << 1 << "" << start << "2024/05/06 05:30:02" << "2024/05/06 05:30:41" << true << false;
    QTest::newRow("disabled task") << 1 << "" << start << "" << "2024/05/06 05:30:10" << false << false;
    QTest::newRow("unknown frequency runs daily") << 7 << "" << start << "" << "2024/05/06 05:30:10" << true << true;
    QTest::newRow("once, on its day") << 0 << "" << "2024/05/06 05:30:00" << "" << "2024/05/06 05:30:10" << true << true;
    // A single run belongs to its start date: the same time of day on 6 May does not make up for 5
    // May.
    QTest::newRow("once, a day later") << 0 << "" << "2024/05/05 05:30:00" << "" << "2024/05/06 05:30:10" << true << false;
    QTest::newRow("start date in the future") << 1 << "" << "2024/05/07 05:30:00" << "" << "2024/05/06 05:30:10" << true << false;
    QTest::newRow("start later today counts from today") << 1 << "" << "2024/05/06 05:30:00" << "" << "2024/05/06 05:30:10" << true << true;
    QTest::newRow("weekly, Monday listed") << 2 << "1;3;5" << start << "" << "2024/05/06 05:30:10" << true << true;
    QTest::newRow("weekly, Tuesday not listed") << 2 << "1;3;5" << start << "" << "2024/05/07 05:30:10" << true << false;
    // 5 May 2024 is a Sunday. Days are numbered as QDate::dayOfWeek() does, Monday 1 to Sunday 7,
    // and the order in the list does not matter.
    QTest::newRow("weekly, Sunday is 7") << 2 << "7;3" << start << "" << "2024/05/05 05:30:10" << true << true;
    // Entries are matched as text, so "01" differs from "1" although both read as the number 1.
    QTest::newRow("weekly, a leading zero never matches") << 2 << "01" << start << "" << "2024/05/06 05:30:10" << true << false;
    QTest::newRow("weekly, empty day list") << 2 << ";;" << start << "" << "2024/05/06 05:30:10" << true << false;
    QTest::newRow("monthly, the 6th") << 3 << "1;6;31" << start << "" << "2024/05/06 05:30:10" << true << true;
    QTest::newRow("monthly, the 31st of a long month") << 3 << "31" << start << "" << "2024/05/31 05:30:10" << true << true;
    // The last day of a shorter month does not stand in for the 31st.
    QTest::newRow("monthly, no 31st in April") << 3 << "31" << start << "" << "2024/04/30 05:30:10" << true << false;
    QTest::newRow("monthly, 06 is not the 6th") << 3 << "06" << start << "" << "2024/05/06 05:30:10" << true << false;
    QTest::newRow("unreadable start never runs") << 1 << "" << "" << "" << "2024/05/06 05:30:10" << true << false;
    // Set in summer at 07:30 local: in winter it keeps 07:30 local (06:30 UTC).
    QTest::newRow("winter keeps the local time, 07:30") << 1 << "" << start << "" << "2024/12/02 06:30:20" << true << true;
    // In December local time is UTC+1, so 05:30 UTC is 06:30 local, an hour before the 07:30 the
    // start stands for in May.
    QTest::newRow("winter keeps the local time, not 06:30") << 1 << "" << start << "" << "2024/12/02 05:30:20" << true << false;
    // 27 October 2024: 02:30 local comes twice, at 00:30 and at 01:30 UTC.
    QTest::newRow("clock turned back, first 02:30") << 1 << "" << "2024/10/01 00:30:00" << "2024/10/26 00:30:01" << "2024/10/27 00:30:05" << true << true;
    // The last run and this tick are an hour apart in UTC, but both are 02:30:05 local on the same
    // date. Only a comparison in local time sees that the task has run already.
    QTest::newRow("clock turned back, no second run at 02:30") << 1 << "" << "2024/10/01 00:30:00" << "2024/10/27 00:30:05" << "2024/10/27 01:30:05" << true << false;
}

void tst_SchedulerClock::dueCheck()
{
    QFETCH(int, freq);
    QFETCH(QString, content);
    QFETCH(QString, start);
    QFETCH(QString, lastRun);
    QFETCH(QString, now);
    QFETCH(bool, enabled);
    QFETCH(bool, due);
    // The item carries UTC times while the second argument is local time; the day and minute are
    // judged in local time.
    QCOMPARE(SchedulerTimer2::isDue(dueItem(freq, content, start, lastRun, enabled), utc(now).toLocalTime()), due);
}

void tst_SchedulerClock::localStartsInUtc_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("utc"); // empty: the local time does not exist
    // The gap opens at 01:00 UTC. 01:59 local is still UTC+1 and gives 00:59 UTC, 03:00 local is
    // UTC+2 and gives 01:00 UTC, so the two neighbours of the gap are one minute apart.
    const QDate spring(2024, 3, 31); // 02:00 local becomes 03:00
    QTest::newRow("winter") << QDate(2024, 1, 15) << QTime(7, 30) << "2024/01/15 06:30:00";
    QTest::newRow("summer") << QDate(2024, 7, 1) << QTime(7, 30) << "2024/07/01 05:30:00";
    QTest::newRow("the minute before the gap") << spring << QTime(1, 59) << "2024/03/31 00:59:00";
    QTest::newRow("the gap's first minute") << spring << QTime(2, 0) << "";
    QTest::newRow("inside the gap") << spring << QTime(2, 30) << "";
    QTest::newRow("the gap's last minute") << spring << QTime(2, 59) << "";
    QTest::newRow("after the gap") << spring << QTime(3, 0) << "2024/03/31 01:00:00";
    // Turned back: 02:30 comes twice, and either is a time that exists.
    QTest::newRow("the hour that comes twice") << QDate(2024, 10, 27) << QTime(2, 30) << "either";
}

void tst_SchedulerClock::localStartsInUtc()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    // This local hides the helper function utc() within the method.
    QFETCH(QString, utc);
    const QDateTime start = ScheduleTime::localToUtc(date, time);
    // Which of the two UTC times comes back is left open; it must only lead back to 02:30 local.
    if (utc == QLatin1String("either")) {
        QVERIFY(start.isValid());
        QCOMPARE(start.toLocalTime().time(), time);
        return;
    }
    // An invalid result is turned into the empty text that the data rows use for a local time that
    // does not exist.
    QCOMPARE(start.isValid() ? start.toString(scheduleDateTimePattern()) : QString(), utc);
    // The text above carries no zone, so a local time with the same digits would pass it; the time
    // spec is checked as well.
    if (start.isValid())
        QCOMPARE(start.timeSpec(), Qt::UTC);
}

// The receiver stamps each task it gets, as the main window does: three
// ticks in a minute run a task once; a disabled group runs nothing, as the
// panel's switch of the group shows it.
void tst_SchedulerClock::oneRunPerMinuteWhateverTheTicks()
{
    // The arguments of task() are the id, its switch, the power action, the frequency, the days,
    // the start and, if given, the last run. Tasks 1 and 4 alone have both their own switch and
    // their group's on; task 4 runs weekly on day 1, and 6 May 2024 is a Monday.
    QVERIFY(useProject(projectFile, projectBytes(group("A", task(1, "1", 0, 1, "", "2024/05/01 05:30:00")
                                                                + task(2, "0", 0, 1, "", "2024/05/01 05:30:00"))
                                                  + group("B", task(3, "1", 1, 1, "", "2024/05/01 05:30:00"), "0")
                                                  + group("C", task(4, "1", 1, 2, "1", "2024/05/01 05:30:00"))
                                                  // Two groups of one name (a file edited by hand):
                                                  // the first one's switch is off, so neither runs.
                                                  + group("D", task(5, "1", 1, 1, "", "2024/05/01 05:30:00"), "0")
                                                  + group("D", task(6, "1", 1, 1, "", "2024/05/01 05:30:00")))));
    // Built while the fake time is 03:00 UTC, 05:00 local, when none of the tasks is due.
    SchedulerTimer2 clock(nullptr);
    QList<int> fired;
    connect(&clock, &SchedulerTimer2::sigFireTask, this, [&](int id) {
        fired << id;
        ScheduleItem stamp;
        QDomDocument doc;
        QVERIFY(Project::readDocument(projectFile, doc));
        stamp = readSchedule(doc, id);
        // The stamp goes into the project file before the signal returns. isDue() turns down a
        // task whose last run lies in the current minute, so the ticks at 05:30:25 and 05:30:45
        // find tasks 1 and 4 done.
        stamp.LastRunTime = SchedulerClock::nowUtc();
        QVERIFY(updateSchedule(id, stamp));
    });
    // One tick before the minute, three inside it and one after it.
    for (const char *at : {"2024/05/06 05:29:55", "2024/05/06 05:30:05", "2024/05/06 05:30:25",
                           "2024/05/06 05:30:45", "2024/05/06 05:31:05"}) {
        mNow = utc(at);
        clock.slotTimerTick();
    }
    QCOMPARE(fired, (QList<int>{1, 4}));
    // The next day's minute runs them again.
    mNow = utc("2024/05/07 05:30:01");
    clock.slotTimerTick();
    // 7 May is a Tuesday, so the daily task 1 runs again and task 4, listed for Monday, does not.
    QCOMPARE(fired, (QList<int>{1, 4, 1}));
}

// A power loop that outlasts its minute (its receiver moves the clock on and
// the timer's expiry comes within it): the tick goes on with the minute it
// started in, and the expiry starts no second tick.
void tst_SchedulerClock::longPowerLoopKeepsTheMinutesOtherTasks()
{
    QVERIFY(useProject(projectFile, projectBytes(group("A", task(1, "1", 0, 1, "", "2024/05/01 05:30:00"))
                                                  + group("B", task(2, "1", 1, 1, "", "2024/05/01 05:30:00")))));
    SchedulerTimer2 clock(nullptr);
    QList<int> fired;
    connect(&clock, &SchedulerTimer2::sigFireTask, this, [&](int id) {
        fired << id;
        // From 05:30:50 the first task moves the time to 05:33:20 and the second to 05:35:50. A
        // tick that asked the clock again for each task would find task 2 past its minute and
        // leave it out.
        mNow = mNow.addSecs(150);
        // Calls the slot from within its own signal, as a timer expiry does when the receiver runs
        // an event loop. If this started a second pass, `fired` would not be just 1 and 2.
        clock.slotTimerTick();
    });
    mNow = utc("2024/05/06 05:30:50");
    clock.slotTimerTick();
    QCOMPARE(fired, (QList<int>{1, 2}));
}

void tst_SchedulerClock::runningATask_data()
{
    QTest::addColumn<int>("taskCode");
    QTest::addColumn<QStringList>("connected");
    QTest::addColumn<QString>("groupName");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("ran");
    const QStringList two{"127.0.0.2", "127.0.0.3"};
    // The console line has no space before the time and shows it local: 05:30:02 UTC is 07:30:02
    // in May.
    QTest::newRow("power on") << 0 << two << "Hall A" << QStringList{"--- Scheduling Hall A Power On ---07:30:02"}
                              << QStringList{"on:127.0.0.2,127.0.0.3"} << true;
    QTest::newRow("power off") << 1 << two << "Hall A" << QStringList{"--- Scheduling Hall A Power Off ---07:30:02"}
                               << QStringList{"off:127.0.0.2,127.0.0.3"} << true;
    // Prints and sends nothing, yet counts as run and therefore gets its stamp.
    QTest::newRow("unknown task code") << 2 << two << "Hall A" << QStringList() << QStringList() << true;
    // The host knows no group "Lobby", so the address list is empty; the line is still printed and
    // the power call still made, as "on:".
    QTest::newRow("group without projectors") << 0 << two << "Lobby" << QStringList{"--- Scheduling Lobby Power On ---07:30:02"}
                                              << QStringList{"on:"} << true;
    // Without a connected projector the run is refused before the console line, and the result is
    // false.
    QTest::newRow("nothing connected") << 0 << QStringList() << "Hall A" << QStringList() << QStringList() << false;
}

void tst_SchedulerClock::runningATask()
{
    QFETCH(int, taskCode);
    QFETCH(QStringList, connected);
    QFETCH(QString, groupName);
    QFETCH(QStringList, log);
    QFETCH(QStringList, calls);
    QFETCH(bool, ran);
    const QByteArray before = projectBytes(group(groupName, task(7, "1", taskCode, 2, "1", "2024/05/01 05:30:00")));
    QVERIFY(useProject(projectFile, before));
    FakeSchedulerHost host;
    ProjectorRegistry registry;
    RecordingSender sender;
    RecordingConsole console;
    registry.setConnected(connected);
    // Known to the host in each row, so a row picks a group with or without projectors by its name
    // alone.
    host.groups.insert("Hall A", {"127.0.0.2", "127.0.0.3"});
    mNow = utc("2024/05/06 05:30:02");

    QCOMPARE(runScheduledTask(host, registry, sender, console, 7), ran);
    QCOMPARE(console.lines, log);
    QCOMPARE(sender.sent, calls);
    // A refused run must leave the file as it was, byte for byte, without a last-run stamp.
    if (!ran) {
        QCOMPARE(readAll(projectFile), before);
        return;
    }
    // The expected project differs from the first one by the last-run time alone, stored in UTC
    // although the console shows local time.
    QCOMPARE(body(readAll(projectFile)),
             body(projectBytes(group(groupName, task(7, "1", taskCode, 2, "1", "2024/05/01 05:30:00",
                                                     "2024/05/06 05:30:02")))));
}

// The user saves an edit of the task while its power loop runs: the stamp
// keeps the edit.
void tst_SchedulerClock::editDuringThePowerLoopIsKept()
{
    QVERIFY(useProject(projectFile, projectBytes(group("A", task(1, "1", 0, 2, "1", "2024/05/01 05:30:00")))));
    FakeSchedulerHost host;
    ProjectorRegistry registry;
    RecordingSender sender;
    RecordingConsole console;
    registry.setConnected({"127.0.0.2"});
    host.groups.insert("A", {"127.0.0.2"});
    // Runs while the power call is under way. The edit changes each field the user can set and
    // leaves LastRunTime null; the id is given to updateSchedule() apart from the item.
    sender.duringPower = [] {
        ScheduleItem edit;
        edit.Enable = false;
        edit.Task = 1;
        edit.Freq = 3;
        edit.Content = "16";
        edit.StartDateTime = utc("2024/06/01 18:00:00");
        updateSchedule(1, edit);
    };
    mNow = utc("2024/05/06 05:30:02");
    QVERIFY(runScheduledTask(host, registry, sender, console, 1));
    // Both changes are there: the edited fields and the stamp of 05:30:02. Writing back a copy of
    // the task read before the power call would bring back the enabled weekly Power On task.
    QCOMPARE(body(readAll(projectFile)),
             body(projectBytes(group("A", task(1, "0", 1, 3, "16", "2024/06/01 18:00:00", "2024/05/06 05:30:02")))));
}

void tst_SchedulerClock::taskLogArchives_data()
{
    QTest::addColumn<int>("keepLog");
    QTest::addColumn<QString>("today");
    QTest::addColumn<QStringList>("logs");
    QTest::addColumn<QStringList>("archives");
    QTest::addColumn<QStringList>("after");
    // A setting below 7 days keeps 7; on 9 January the log of the 1st goes.
    QTest::newRow("KeepLog 3 keeps 7 days") << 3 << "2024-01-09"
                                            << QStringList{"20240101.tasklog.txt", "20240102.tasklog.txt"} << QStringList()
                                            << QStringList{"20240101.tasklog.txt.zip", "20240102.tasklog.txt"};
    // The limit is capped at 30: on 1 February the log of 1 January is 31 days old and goes, the
    // one of 2 January is exactly 30 and stays.
    QTest::newRow("KeepLog 90 keeps 30 days") << 90 << "2024-02-01"
                                              << QStringList{"20240101.tasklog.txt", "20240102.tasklog.txt"} << QStringList()
                                              << QStringList{"20240101.tasklog.txt.zip", "20240102.tasklog.txt"};
    // Between 7 and 30 the setting is used as it is: 13 days old is past 12 and goes, 12 days old
    // stays.
    QTest::newRow("KeepLog 12 is taken") << 12 << "2024-01-14"
                                         << QStringList{"20240101.tasklog.txt", "20240102.tasklog.txt"} << QStringList()
                                         << QStringList{"20240101.tasklog.txt.zip", "20240102.tasklog.txt"};
    // Archives have a limit of their own, whatever KeepLog says: with 7 set, the one 30 days old
    // stays and the one 31 days old is deleted.
    QTest::newRow("archives go after 30 days") << 7 << "2024-02-01" << QStringList()
                                               << QStringList{"20240101.tasklog.txt.zip", "20240102.tasklog.txt.zip"}
                                               << QStringList{"20240102.tasklog.txt.zip"};
}

void tst_SchedulerClock::taskLogArchives()
{
    QFETCH(int, keepLog);
    QFETCH(QString, today);
    QFETCH(QStringList, logs);
    QFETCH(QStringList, archives);
    QFETCH(QStringList, after);
    const QDir dir(logDir);
    QMap<QString, QByteArray> content;
    for (const QString &name : logs) {
        // The name inside the text shows a mix-up between archives, and the two kinds of line end
        // show a conversion of the bytes.
        content[name] = "07:30:02.120 op power.on 127.0.0.2\r\n" + name.toLatin1() + "\n";
        QVERIFY(writeFile(dir.filePath(name), content[name]));
    }
    for (const QString &name : archives)
        QVERIFY(writeFile(dir.filePath(name), "PK"));
    // Never touched: other files, names without a date, folders, links.
    const QStringList others{"LOG.log", "notes.tasklog.txt", ".20230101.tasklog.old"};
    for (const QString &name : others)
        QVERIFY(writeFile(dir.filePath(name), "keep"));
    // A folder and a link whose names look like very old logs: their names would let them go, so
    // it is their type that keeps them.
    QVERIFY(dir.mkdir("20230101.tasklog.txt"));
    QVERIFY(QFile::link(dir.filePath("LOG.log"), dir.filePath("20230102.tasklog.txt")));

    // The date is passed in, so age is counted from the date in the file name; the files
    // themselves were all written a moment ago.
    SchedulerTimer2::archiveTaskLogs(logDir, QDate::fromString(today, Qt::ISODate),
                                     SchedulerTimer2::keepLogDaysFor(keepLog));

    // The folder and the link are expected under their old names, next to whatever the row leaves.
    QStringList expected = after + others + QStringList{"20230101.tasklog.txt", "20230102.tasklog.txt"};
    expected.sort();
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name), expected);
    for (const QString &name : others)
        QCOMPARE(readAll(dir.filePath(name)), QByteArray("keep"));
    // Each new archive holds its log byte for byte.
    for (const QString &name : logs) {
        // A log that is still within its days has no archive to open.
        if (!after.contains(name + ".zip"))
            continue;
        QProcess unzip;
        // With -p, unzip writes the bare content to standard output, without names or messages, so
        // it can be compared as it comes. The tool must be installed where the tests run.
        unzip.start("unzip", {"-p", dir.filePath(name + ".zip")});
        QVERIFY(unzip.waitForFinished(30000));
        QCOMPARE(unzip.exitCode(), 0);
        QCOMPARE(unzip.readAllStandardOutput(), content[name]);
    }
}

// Through the tick: only at minutes 00, 17, 34 and 51 of the hours 0, 6, 12, 18.
void tst_SchedulerClock::housekeepingRunsAtItsMinutes()
{
    QVERIFY(useProject(projectFile, projectBytes(QString())));
    const QString log = QDir(logDir).filePath("20240101.tasklog.txt");
    QVERIFY(writeFile(log, "x"));
    ProgramSettings settings;
    // Three days is below the least allowed, so the clock works with 7. On 20 January the log is
    // 19 days old, and only the minute decides whether it goes.
    settings.setKeepLogDays(3);
    // The fake time is 03:00 UTC here, 05:00 local. Hour 5 is no housekeeping hour, so building
    // the clock does not touch the log.
    SchedulerTimer2 clock(&settings);
    // The first time has the right hour and the wrong minute, the second neither, the third the
    // right minute and the wrong hour.
    for (const char *at : {"2024/01/20 05:18:00", "2024/01/20 06:16:00", "2024/01/20 07:17:00"}) {
        mNow = utc(at); // local 06:18, 07:16, 08:17
        clock.slotTimerTick();
        QVERIFY2(QFile::exists(log), at);
    }
    mNow = utc("2024/01/20 05:17:30"); // local 06:17
    clock.slotTimerTick();
    QVERIFY(!QFile::exists(log));
    QVERIFY(QFile::exists(log + ".zip"));
    // The clock reports the limit it works with, not the 3 that was set.
    QCOMPARE(clock.keepLogDays(), 7);
}

void tst_SchedulerClock::networkChangeStartsOneSearch()
{
    QList<InterfaceRecord> interfaces;
    InterfaceRecord eth;
    eth.name = "eth0";
    eth.hardwareAddress = "52:54:00:12:34:56";
    eth.type = QNetworkInterface::Ethernet;
    eth.addresses = QStringList{"192.168.5.10"};
    eth.broadcasts = QStringList{"192.168.5.255"};
    interfaces << eth;
    // The list is held by reference, so the interface added later is seen at the next tick without
    // a new source. The source has to be in place before the clock is built, as that already takes
    // the first count.
    netLocalInfo::setInterfaceSource([&interfaces] { return interfaces; });
    QVERIFY(useProject(projectFile, projectBytes(QString())));
    ProgramSettings settings;
    SchedulerTimer2 clock(&settings); // the first tick only records the count
    QSignalSpy searches(&clock, &SchedulerTimer2::sigNetworkChanged);
    QCOMPARE(clock.networkCount(), 1);
    clock.slotTimerTick();
    QCOMPARE(searches.count(), 0);

    // A copy of the first record with its own name, hardware address and network, so that it
    // counts as a second network.
    InterfaceRecord wifi = eth;
    wifi.name = "wlan0";
    wifi.hardwareAddress = "52:54:00:12:34:57";
    wifi.addresses = QStringList{"10.1.1.10"};
    wifi.broadcasts = QStringList{"10.1.1.255"};
    interfaces << wifi;
    // The first tick sees the count go from 1 to 2 and signals; the second finds the 2 already
    // recorded and stays quiet.
    clock.slotTimerTick();
    clock.slotTimerTick();
    QCOMPARE(searches.count(), 1);
    QCOMPARE(clock.networkCount(), 2);
    // The window's search reports its own count.
    clock.setNetworkCount(5);
    QCOMPARE(clock.networkCount(), 5);
}

// A core application is enough here, as no widget is shown. The .moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_SchedulerClock)
#include "tst_schedulerclock.moc"
