#pragma once

#include "consolelog/ConsoleSink.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

// The running record shown in the console: filters each line, picks its
// colour, keeps it for the daily task log and copies lines marked "#" into the
// day's error log and lines marked "$" into the day's system log. The console
// widget itself listens to lineShown().
class ConsoleLog : public QObject, public ConsoleSink
{
    Q_OBJECT
public:
    static constexpr int MaxLogFiles = 100;

    explicit ConsoleLog(QObject *parent = nullptr);

    // Where the questions of the filter are answered. Without a connected
    // source every line counts as recorded; without a theme source theme 0.
    void setConnectedSource(std::function<bool()> source) { mConnected = std::move(source); }
    void setThemeSource(std::function<int()> source) { mTheme = std::move(source); }
    // The clock that dates records (replaceable for tests); local time by default.
    void setClock(std::function<QDateTime()> clock) { mClock = std::move(clock); }
    // The user data folder holding the log folders; the global dataDir when empty.
    void setDataDir(const QString &dir) { mDataDir = dir; }
    QString dataDirectory() const;

    // Records one line. True when it was shown.
    bool displayLogMessage(const QString &s) override;
    // The last lines handed in, shown or not (at most 5,000), for the batch
    // bookkeeping; tests read them.
    const QStringList &recentLines() const { return mRecentLines; }
    void clearRecentLines() { mRecentLines.clear(); }

    // Registers a command task that starts now: its stamp (made unique among
    // the running ones) goes into the task list, and the returned line is
    // startLine + "@" + the stamp as "hh:mm:ss.zzz", ready to be logged.
    QString beginTask(const QString &startLine);
    // Registers a command task that started at `start`: the stamp, made unique
    // by as many milliseconds as tasks are running, goes into the task list.
    QTime addTask(const QTime &start) override;
    bool taskOpen(const QTime &start) const override { return mListTasks.contains(start); }

    const QList<QTime> &listTasks() const { return mListTasks; }
    const QStringList &taskLogLines() const { return mTaskLogLines; }
    // The buffered lines, leaving the buffer empty.
    QStringList takeTaskLogLines();
    void clearTaskLogLines() override { mTaskLogLines.clear(); }
    // The buffered lines handed to the daily task log, leaving the buffer empty.
    void writeTaskLog(const QString &tag) override;

    // --- pure helpers ---
    // Console colour of a line: magenta for a sent command (">"), dark
    // magenta in the light theme, else the theme's text colour.
    static QColor lineColour(const QString &s, int theme);
    static QString errorLogPath(const QString &dataDir, const QDate &date);
    static QString systemLogPath(const QString &dataDir, const QDate &date);
    // Appends "[yyyy-MM-dd-hh-mm-ss]" + line + "\n" to the day's file of the
    // folder (folder = "/errorlog/" or "/SystemLog/"), first making room so
    // that the folder keeps at most MaxLogFiles "*.txt" files with this one.
    static bool writeRecord(const QString &dataDir, const QString &folder, const QString &suffix,
                            const QString &line, const QDateTime &now);
    // Deletes the oldest "*.txt" files (name order) other than keepName until
    // at most `limit` remain once keepName exists.
    static void pruneFolder(const QString &dir, const QString &keepName, int limit);

    // dataDir + "/" + "yyMMdd_hhmmss" + "_" + name
    static QString exportPath(const QString &dataDir, const QString &name, const QDateTime &now);
    // Writes each line followed by CR LF, replacing the file. False on failure.
    static bool writeLines(const QString &path, const QStringList &lines);

signals:
    void lineShown(const QString &text, const QColor &colour);

private:
    QDateTime now() const { return mClock ? mClock() : QDateTime::currentDateTime(); }

    QStringList mRecentLines;
    QList<QTime> mListTasks;
    QStringList mTaskLogLines;
    std::function<bool()> mConnected;
    std::function<int()> mTheme;
    std::function<QDateTime()> mClock;
    QString mDataDir;
};
