/*
 * Carries log lines from the calling threads to one file. write stamps a line and appends it to a
 * queue; on a separate thread a timer swaps the queue out and streams it to disk. start moves the
 * object itself to that thread, so its timer and queued calls run there. The mutex guards the
 * queue and the path; the file and stream have no lock and belong to the writer thread while it
 * runs. stop ends the thread, whose finish handler writes what is left and closes the file.
 */
#include "Logger.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

Logger::Logger() : QObject(nullptr) {}

// The thread must have ended before the members it works on are destroyed.
Logger::~Logger()
{
    qDebug() << "~Logger: " << this;
    stop();
}

QString Logger::tag() const
{
    return QString::number(quintptr(this) & 0xffff, 16).rightJustified(4, QLatin1Char('0'));
}

QString Logger::path() const
{
    QMutexLocker lock(&mMutex);
    return mPath;
}

QString Logger::stamp(int stampMode, const QDateTime &when)
{
    switch (stampMode) {
    case 1: return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case 2: return when.toString(QStringLiteral("HH:mm:ss.zzz"));
    default: return QString();
    }
}

QString Logger::rotatedName(const QString &path, const QTime &time)
{
    const QFileInfo info(path);
    // For "/var/my.logs/a.txt" (18 characters, 5 in the file name) this keeps the first 13, so the
    // dot in the folder is never taken for the one in the name.
    const QString folder = path.left(path.size() - info.fileName().size());
    QString name = info.fileName();
    const QString suffix = time.toString(QStringLiteral("_HHmmss"));
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0)
        name += suffix;
    else
        name.insert(dot, suffix);
    return folder + name;
}

void Logger::start(const QString &path, qint64 maxSize, int drainIntervalMs, int stampMode)
{
    if (mThread)
        return;
    {
        QMutexLocker lock(&mMutex);
        mPath = path;
    }
    // The writer reads these without the lock, so they are set before it starts.
    mMaxSize = maxSize;
    mDrainInterval = drainIntervalMs;
    mStampMode = stampMode;

    mThread = new QThread;
    moveToThread(mThread);
    // Both signals are emitted on the new thread, and direct connections run the handlers there. A
    // queued call after finished would have no event loop left to deliver it.
    connect(mThread, &QThread::started, this, &Logger::onThreadStarted, Qt::DirectConnection);
    connect(mThread, &QThread::finished, this, &Logger::onThreadFinished, Qt::DirectConnection);
    mThread->start(QThread::InheritPriority);
}

void Logger::onThreadStarted()
{
    openFile();
    mTimer = new QTimer(this);
    mTimer->setInterval(mDrainInterval);
    connect(mTimer, &QTimer::timeout, this, [this] { drainQueue(false); });
    mTimer->start();
}

void Logger::onThreadFinished()
{
    delete mTimer;
    mTimer = nullptr;
    drainQueue(true);
    closeFile();
}

void Logger::write(const QString &text)
{
    const QString s = stamp(mStampMode, QDateTime::currentDateTime());
    const QString line = mStampMode == 0 ? text : s + QLatin1Char(' ') + text;
    QMutexLocker lock(&mMutex);
    mQueue.append(line);
}

void Logger::drainQueue(bool forceFlush)
{
    QStringList lines;
    {
        QMutexLocker lock(&mMutex);
        if (mQueue.isEmpty() && !forceFlush)
            return;
        // The swap keeps the lock short: callers of write never wait for the disk.
        lines.swap(mQueue);
    }
    if (!mFile.isOpen() && !openFile())
        return;

    for (const QString &line : qAsConst(lines)) {
        mStream << line << '\n';
        mPending += line.size() + 1;
    }
    // Counted in characters: five lines of 99 make 500 and may stay buffered, a sixth makes 600
    // and flushes them all.
    if (forceFlush || mPending > 512) {
        mStream.flush();
        mFile.flush();
        mPending = 0;
    }
    if (mMaxSize > 0 && mFile.size() >= mMaxSize)
        rotate();
}

bool Logger::openFile()
{
    if (mFile.isOpen())
        return true;
    qDebug().noquote() << QStringLiteral("[Logger-%1] openFile").arg(tag());
    mFile.setFileName(path());
    if (!mFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    mStream.setCodec("UTF-8");
    mStream.setDevice(&mFile);
    mPending = 0;
    return true;
}

void Logger::closeFile()
{
    qDebug().noquote() << QStringLiteral("[Logger-%1] closeFile").arg(tag());
    if (mStream.device()) {
        mStream.flush();
        mStream.setDevice(nullptr);
    }
    if (mFile.isOpen())
        mFile.close();
}

void Logger::rotate()
{
    // The file is closed before it is renamed, since some platforms refuse to rename an open one.
    closeFile();
    const QString current = path();
    const QString rotated = rotatedName(current, QTime::currentTime());
    qDebug().noquote() << QStringLiteral("[Logger-%1] rotate:").arg(tag()) << "rotated =" << rotated;
    QFile::rename(current, rotated); // a failed rename keeps the file growing; retried next drain
    openFile();
}

bool Logger::changeLogPathHere(const QString &newPath)
{
    // What was written before the change belongs to the file it was written for.
    drainQueue(true);
    // openFile returns early while a file is open, so without this the new path would have no
    // effect.
    closeFile();
    {
        QMutexLocker lock(&mMutex);
        mPath = newPath;
    }
    return openFile();
}

bool Logger::changeLogPath(const QString &newPath)
{
    qDebug() << "[Logger] changeLogPath: " << newPath;
    // On the writer thread itself a blocking queued call would wait for itself forever.
    if (!mThread || QThread::currentThread() == mThread)
        return changeLogPathHere(newPath);
    // Serialised with the drain: the file belongs to the writer thread.
    bool ok = false;
    QMetaObject::invokeMethod(this, [&] { ok = changeLogPathHere(newPath); },
                              Qt::BlockingQueuedConnection);
    return ok;
}

void Logger::stop()
{
    if (!mThread)
        return;
    qDebug().noquote() << QStringLiteral("[Logger-%1] stop: ").arg(tag())
                       << ", current thread = " << QThread::currentThread();
    mThread->quit();
    // Returns once onThreadFinished has drained the queue and closed the file.
    mThread->wait();
    delete mThread;
    mThread = nullptr;
}
