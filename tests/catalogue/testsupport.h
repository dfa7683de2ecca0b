/*
 * Gives tests a process-wide log destination in memory, whose lines are fetched and cleared in one
 * step, and a helper that writes a file along with its missing folders.
 */
#pragma once

#include "log/QsLog.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSharedPointer>
#include <QStringList>

// Collects program-log lines so that tests can look for a record.
class LogCapture : public QsLogging::Destination
{
public:
    static LogCapture &install()
    {
        // Made on first use and never deleted: the logger's pointer gets an empty deleter, so
        // references handed out here stay valid.
        static LogCapture *capture = [] {
            auto *c = new LogCapture;
            QsLogging::Logger::instance().setLoggingLevel(QsLogging::TraceLevel);
            QsLogging::Logger::instance().addDestination(QsLogging::DestinationPtr(c, [](LogCapture *) {}));
            return c;
        }();
        return *capture;
    }
    void write(const QString &message, QsLogging::Level) override
    {
        QMutexLocker lock(&mMutex);
        mLines.append(message);
    }
    QStringList take()
    {
        QMutexLocker lock(&mMutex);
        // Swapping under the lock means no line is lost or returned twice.
        QStringList lines;
        lines.swap(mLines);
        return lines;
    }
    static bool contains(const QStringList &lines, const QString &text)
    {
        for (const QString &line : lines) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

private:
    QMutex mMutex;
    QStringList mLines;
};

inline void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
}
