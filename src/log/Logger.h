#pragma once

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QTextStream>

class QThread;
class QTimer;

// Writes text lines into one file from a thread of its own. Any thread queues
// a stamped line; the writer thread drains the queue on a timer, flushes in
// batches and moves the file aside when it reaches its size limit.
class Logger : public QObject
{
    Q_OBJECT
public:
    Logger();
    ~Logger() override;

    void start(const QString &path, qint64 maxSize = 10485760, int drainIntervalMs = 1000,
               int stampMode = 1);
    void write(const QString &text);
    bool changeLogPath(const QString &path);
    void stop();

    QString path() const;
    bool isRunning() const { return mThread != nullptr; }

    // The name a file is moved to when it is rotated at the given time: the
    // time "_HHmmss" goes into the file name before its first ".", never into
    // the folder part.
    static QString rotatedName(const QString &path, const QTime &time);
    // The stamp that opens a line queued at the given moment.
    static QString stamp(int stampMode, const QDateTime &when);

public slots:
    void drainQueue(bool forceFlush = false);

private:
    bool openFile();
    void closeFile();
    void rotate();
    void onThreadStarted();
    void onThreadFinished();
    bool changeLogPathHere(const QString &path);
    QString tag() const;

    QString mPath;
    qint64 mMaxSize = 10485760;
    int mDrainInterval = 1000;
    int mStampMode = 1;

    QStringList mQueue;
    mutable QMutex mMutex;

    QFile mFile;
    QTextStream mStream;
    qint64 mPending = 0;
    QThread *mThread = nullptr;
    QTimer *mTimer = nullptr;
};
