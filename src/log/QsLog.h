#pragma once

#include "QsLogDest.h"
#include "QsLogLevel.h"

#include <QDebug>
#include <QMutex>
#include <QString>
#include <QVector>

#include <memory>

namespace QsLogging {

// The process-wide program log. Every record is formatted and written on the
// calling thread under one mutex, to every destination in the order added.
class Logger
{
public:
    static Logger &instance();

    void addDestination(DestinationPtr destination);
    void setLoggingLevel(Level newLevel) { mLevel = newLevel; }
    Level loggingLevel() const { return mLevel; }

    // Writes a finished line to every destination; to all but the terminal
    // when `toTerminal` is false.
    void write(const QString &message, Level level, bool toTerminal = true);
    // Whether the calling thread is inside write (a message it raises there
    // cannot be written to the log).
    static bool writingOnThisThread();

    // One record under construction; writes its line when destroyed.
    class Helper
    {
    public:
        explicit Helper(Level logLevel) : level(logLevel), qtDebug(new QDebug(&buffer)) {}
        ~Helper();
        QDebug &stream() { return *qtDebug; }

    private:
        Level level;
        QString buffer;
        std::unique_ptr<QDebug> qtDebug;
    };

private:
    Logger();
    Logger(const Logger &) = delete;
    Logger &operator=(const Logger &) = delete;

    QMutex mMutex;
    Level mLevel = InfoLevel;
    QVector<DestinationPtr> mDestinations;
};

// Formats a finished record text into a log line: level word, time, text.
QString formatLogLine(Level level, const QString &text);

} // namespace QsLogging

// A filtered statement evaluates none of its operands.
#define QLOG_AT_LEVEL(lvl) \
    if (QsLogging::Logger::instance().loggingLevel() > (lvl)) {} \
    else QsLogging::Logger::Helper(lvl).stream()

// Every statement of the program opens its record with the source file and
// line, whatever its level.
#define QLOG_LOCATED(lvl) QLOG_AT_LEVEL(lvl) << __FILE__ << "@" << __LINE__

#define QLOG_TRACE() QLOG_LOCATED(QsLogging::TraceLevel)
#define QLOG_DEBUG() QLOG_LOCATED(QsLogging::DebugLevel)
#define QLOG_INFO() QLOG_LOCATED(QsLogging::InfoLevel)
#define QLOG_WARN() QLOG_LOCATED(QsLogging::WarnLevel)
#define QLOG_ERROR() QLOG_LOCATED(QsLogging::ErrorLevel)
#define QLOG_FATAL() QLOG_LOCATED(QsLogging::FatalLevel)

#define LOG_INFO() QLOG_INFO()
#define LOG_ERROR() QLOG_ERROR()
