#include "SchedulerTimer2.h"

#include "ScheduleStore.h"
#include "SchedulerClock.h"
#include "settings/ProgramSettings.h"
#include "common/globals.h"

#include <JlCompress.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

namespace {

const QString kMinuteOfDay = QStringLiteral("HH:mm");
const QString kMinute = QStringLiteral("yyyy/MM/dd HH:mm");
const QLatin1String kTaskLog(".tasklog.txt");
const QLatin1String kZip(".zip");
constexpr int kArchiveKeepDays = 30;

// Whether the ";"-separated day list holds the day's number as exact text.
bool listHolds(const QString &content, int day)
{
    const QStringList days = content.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return !days.isEmpty() && days.contains(QString::number(day));
}

} // namespace

SchedulerTimer2::SchedulerTimer2(const ProgramSettings *settings, QObject *parent)
    : QObject(parent), mSettings(settings)
{
    mTimer = new QTimer(this);
    mTimer->setObjectName(QStringLiteral("schedulerTick"));
    connect(mTimer, &QTimer::timeout, this, &SchedulerTimer2::slotTimerTick);
    mTimer->start(TickMs);
    slotTimerTick();
}

void SchedulerTimer2::setNetworkCount(int count)
{
    if (mNetworkCount != count)
        mNetworkCount = count;
}

void SchedulerTimer2::slotTimerTick()
{
    // A task being run processes events; a timer expiry among them must not
    // start a second tick inside this one.
    if (mTicking)
        return;
    mTicking = true;
    const QDateTime nowLocal = SchedulerClock::nowUtc().toLocalTime();
    checkDueTasks(nowLocal);
    taskLogHousekeeping(nowLocal);
    checkNetworkCount();
    mTicking = false;
}

bool SchedulerTimer2::isDue(const ScheduleItem &item, const QDateTime &nowLocal)
{
    if (!item.Enable)
        return false;
    const QDateTime start = item.StartDateTime.toLocalTime();
    const QDate today = nowLocal.date();
    if (!start.isValid() || start.date() > today)
        return false;
    if (nowLocal.toString(kMinuteOfDay) != start.toString(kMinuteOfDay))
        return false;
    switch (item.Freq) {
    case 0:
        if (start.date() != today)
            return false;
        break;
    case 2:
        if (!isTodayInWeekDays(item.Content, today))
            return false;
        break;
    case 3:
        if (!isTodayInMonthDays(item.Content, today))
            return false;
        break;
    default:
        break;
    }
    // Run already in this minute.
    const QString lastRun = item.LastRunTime.isValid() ? item.LastRunTime.toLocalTime().toString(kMinute) : QString();
    return nowLocal.toString(kMinute) != lastRun;
}

bool SchedulerTimer2::isTodayInWeekDays(const QString &content, const QDate &today)
{
    return listHolds(content, today.dayOfWeek());
}

bool SchedulerTimer2::isTodayInMonthDays(const QString &content, const QDate &today)
{
    return listHolds(content, today.day());
}

void SchedulerTimer2::checkDueTasks(const QDateTime &nowLocal)
{
    // A name's first group rules it (its flag and its tasks, as the panel
    // shows them): a second group of the same name runs nothing of its own.
    QSet<QString> seen;
    for (const ScheduleGroup &group : listScheduleGroups()) {
        const bool first = !seen.contains(group.GroupName);
        seen.insert(group.GroupName);
        if (!first || !group.Enable)
            continue;
        for (const ScheduleItem &item : listGroupSchedules(group.GroupName)) {
            if (isDue(item, nowLocal))
                emit sigFireTask(item.Id);
        }
    }
}

int SchedulerTimer2::keepLogDaysFor(int keepLog)
{
    return qBound(7, keepLog, 30);
}

void SchedulerTimer2::taskLogHousekeeping(const QDateTime &nowLocal)
{
    const QTime time = nowLocal.time();
    if (time.hour() % 6 != 0 || time.minute() % 17 != 0)
        return;
    mKeepLogDays = keepLogDaysFor(mSettings ? mSettings->keepLogDays() : 7);
    archiveTaskLogs(logDir, nowLocal.date(), mKeepLogDays);
}

void SchedulerTimer2::archiveTaskLogs(const QString &folder, const QDate &today, int keepLogDays)
{
    if (folder.isEmpty())
        return;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (!name.contains(kTaskLog))
            continue;
        // A name that does not begin with a date is not a log of ours.
        const QDate date = QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd"));
        if (!date.isValid())
            continue;
        const bool archive = name.contains(kZip);
        const QDate limit = today.addDays(-(archive ? kArchiveKeepDays : keepLogDays));
        if (date >= limit)
            continue;
        const QString path = entry.absoluteFilePath();
        if (!archive) {
            // A log whose archive could not be written stays as it is.
            if (!JlCompress::compressFile(path + kZip, path) || !QFileInfo::exists(path + kZip)) {
                qDebug().noquote() << "[SchedulerTimer2] compressFile Fail :" << path;
                continue;
            }
        }
        delFile(path);
    }
}

void SchedulerTimer2::delFile(const QString &path)
{
    QFile file(path);
    // The owner may write it (a read-only log would otherwise stay).
    if (file.exists())
        file.setPermissions(file.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!file.exists())
        return;
    if (!file.remove())
        qDebug().noquote() << "[SchedulerTimer2] delFile Fail : " + file.errorString();
}

void SchedulerTimer2::checkNetworkCount()
{
    mLocalInfo.refresh();
    const int count = mLocalInfo.interfaceTable.size();
    if (mNetworkCount < 0) {
        mNetworkCount = count;
        return;
    }
    if (count == mNetworkCount)
        return;
    // The search hands the window's own count back through setNetworkCount;
    // when nothing does, the count seen here is kept, so that one change
    // starts one search.
    const int before = mNetworkCount;
    emit sigNetworkChanged();
    if (mNetworkCount == before)
        mNetworkCount = count;
    qDebug().noquote() << "[slotTimerTick] Network Count is changed to " + QString::number(mNetworkCount);
}
