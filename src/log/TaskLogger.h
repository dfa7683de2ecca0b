#pragma once

#include <QDate>
#include <QStringList>

#include <functional>
#include <memory>

class Logger;

// The daily task log: one file per calendar day in the log folder
// ("yyyyMMdd.tasklog.txt"), each line stamped "HH:mm:ss.zzz".
class TaskLogger
{
public:
    static constexpr qint64 MaxFileSize = 4194304;
    static constexpr int DrainIntervalMs = 500;

    static TaskLogger &instance();
    ~TaskLogger();

    void start();
    void stop();
    void write(const QStringList &lines);
    void checkDay();

    bool isStarted() const { return bool(mLogger); }
    QString currentPath() const;
    static QString fileNameForDate(const QDate &date);

    // The calendar source that names the files; replaceable so that a day
    // change can be shown without waiting for midnight.
    void setTodayProvider(std::function<QDate()> today);

private:
    TaskLogger();
    QString pathForDate(const QDate &date) const;

    std::unique_ptr<Logger> mLogger;
    QDate mDate;
    std::function<QDate()> mToday;
};
