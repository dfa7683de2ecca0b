#pragma once

#include "discovery/netLocalInfo.h"

#include <QDate>
#include <QDateTime>
#include <QObject>

class QTimer;
class ProgramSettings;
struct ScheduleItem;

// The scheduler clock. Every 20 seconds it announces the scheduled tasks due
// in the current minute (sigFireTask), archives old daily task logs at 16
// fixed minutes of the day (keeping them plain text as long as the settings'
// "KeepLog" says), and asks for a projector search when the number of local
// network addresses has changed. It keeps no schedules of its own: each
// tick reads them from the project file. The time comes from SchedulerClock,
// read once per tick, so that a long power loop inside a tick cannot push the
// later tasks of the same minute out of it. A task is due only while its
// minute lasts: a minute without a tick (the program not running, a suspend,
// a blocked event loop) misses its runs, and nothing is caught up later.
class SchedulerTimer2 : public QObject
{
    Q_OBJECT
public:
    static constexpr int TickMs = 20000;

    // Starts ticking at once: the first tick runs before the constructor
    // returns (nobody listens to sigFireTask yet then).
    explicit SchedulerTimer2(const ProgramSettings *settings, QObject *parent = nullptr);

    // The interface count the main window's projector search found.
    void setNetworkCount(int count);
    int networkCount() const { return mNetworkCount; }
    int keepLogDays() const { return mKeepLogDays; }

    // Whether a task of an enabled group is due at this local time.
    static bool isDue(const ScheduleItem &item, const QDateTime &nowLocal);
    static bool isTodayInWeekDays(const QString &content, const QDate &today);
    static bool isTodayInMonthDays(const QString &content, const QDate &today);
    // The "KeepLog" setting clamped to 7..30 days.
    static int keepLogDaysFor(int keepLog);
    // Zips the task logs of the folder older than keepLogDays and removes
    // them; removes archives older than 30 days. Other files stay untouched.
    static void archiveTaskLogs(const QString &folder, const QDate &today, int keepLogDays);
    static void delFile(const QString &path);

signals:
    void sigFireTask(int id);
    // The number of local network addresses changed: a projector search is
    // wanted (a search started from here hands its own count back through
    // setNetworkCount before this returns).
    void sigNetworkChanged();

public slots:
    void slotTimerTick();

private:
    void checkDueTasks(const QDateTime &nowLocal);
    void taskLogHousekeeping(const QDateTime &nowLocal);
    void checkNetworkCount();

    const ProgramSettings *mSettings;
    int mKeepLogDays = 7;
    netLocalInfo mLocalInfo;
    int mNetworkCount = -1;
    QTimer *mTimer = nullptr;
    bool mTicking = false;
};
