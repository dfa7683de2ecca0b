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

    // One record under construction, made at a place of the source; writes
    // its line when destroyed.
    class Helper
    {
    public:
        Helper(Level logLevel, const char *file, int line)
            : level(logLevel), sourceFile(file), sourceLine(line), qtDebug(new QDebug(&buffer))
        {
        }
        ~Helper();
        QDebug &stream() { return *qtDebug; }

    private:
        Level level;
        const char *sourceFile;
        int sourceLine;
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

// Formats a finished record into the log's one record format: level word,
// time, the source place as "file @ line", text. A text of several lines
// becomes one record per line, each with the same head, so that every line
// of the log is a record. A record without a source file (Qt's own
// libraries are built without their messages' places) names "Qt @ 0".
QString formatLogLine(Level level, const char *file, int line, const QString &text);

} // namespace QsLogging

// A filtered statement evaluates none of its operands. Every record
// carries the source file and line of its statement, whatever its level.
#define QLOG_LOCATED(lvl) \
    if (QsLogging::Logger::instance().loggingLevel() > (lvl)) {} \
    else QsLogging::Logger::Helper(lvl, __FILE__, __LINE__).stream()

#define QLOG_TRACE() QLOG_LOCATED(QsLogging::TraceLevel)
#define QLOG_DEBUG() QLOG_LOCATED(QsLogging::DebugLevel)
#define QLOG_INFO() QLOG_LOCATED(QsLogging::InfoLevel)
#define QLOG_WARN() QLOG_LOCATED(QsLogging::WarnLevel)
#define QLOG_ERROR() QLOG_LOCATED(QsLogging::ErrorLevel)
#define QLOG_FATAL() QLOG_LOCATED(QsLogging::FatalLevel)

#define LOG_INFO() QLOG_INFO()
#define LOG_ERROR() QLOG_ERROR()
