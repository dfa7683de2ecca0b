/*
 * Keeps one Logger pointed at the file of the current day. Each write compares today's date with
 * that of the file in use, switches files when they differ, and then queues its lines. The Logger
 * exists between start and stop; outside them write does nothing.
 */
#include "TaskLogger.h"

#include "Logger.h"
#include "common/globals.h"

#include <QDebug>
#include <QThread>

TaskLogger &TaskLogger::instance()
{
    static TaskLogger taskLogger;
    return taskLogger;
}

TaskLogger::TaskLogger() : mToday([] { return QDate::currentDate(); }) {}

TaskLogger::~TaskLogger()
{
    qDebug() << "~TaskLogger: current thread = " << QThread::currentThread();
    mLogger.reset();
}

QString TaskLogger::fileNameForDate(const QDate &date)
{
    return date.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".tasklog.txt");
}

QString TaskLogger::pathForDate(const QDate &date) const
{
    return logDir + QLatin1Char('/') + fileNameForDate(date);
}

QString TaskLogger::currentPath() const
{
    return mLogger ? mLogger->path() : QString();
}

void TaskLogger::setTodayProvider(std::function<QDate()> today)
{
    // An empty function brings back the system calendar, so mToday can be called without a check.
    mToday = today ? std::move(today) : [] { return QDate::currentDate(); };
}

void TaskLogger::start()
{
    if (mLogger)
        return;
    mDate = mToday();
    mLogger = std::make_unique<Logger>();
    // Stamp mode 2 gives the time without a date, which the file name already holds.
    mLogger->start(pathForDate(mDate), MaxFileSize, DrainIntervalMs, 2);
}

void TaskLogger::stop()
{
    mLogger.reset(); // the logger writes out its queue and closes the file
}

// Needs a started logger, which write makes sure of.
void TaskLogger::checkDay()
{
    const QDate today = mToday();
    if (today != mDate) {
        mDate = today;
        // Lines already queued are written to the old file before the switch, so they stay with
        // their own day.
        mLogger->changeLogPath(pathForDate(mDate));
    }
}

void TaskLogger::write(const QStringList &lines)
{
    if (!mLogger)
        return;
    checkDay();
    for (const QString &line : lines)
        mLogger->write(line);
}
