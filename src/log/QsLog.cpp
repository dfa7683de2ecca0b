#include "QsLog.h"

#include <QDateTime>
#include <QMutexLocker>

namespace QsLogging {

const char *levelWord(Level level)
{
    switch (level) {
    case TraceLevel: return "TRACE";
    case DebugLevel: return "DEBUG";
    case InfoLevel: return "INFO ";
    case WarnLevel: return "WARN ";
    case ErrorLevel: return "ERROR";
    case FatalLevel: return "FATAL";
    case OffLevel: break;
    }
    return "";
}

Logger &Logger::instance()
{
    static Logger logger; // thread-safe initialisation
    return logger;
}

Logger::Logger()
{
    mDestinations.reserve(2);
}

void Logger::addDestination(DestinationPtr destination)
{
    Q_ASSERT(destination);
    QMutexLocker lock(&mMutex);
    mDestinations.push_back(destination);
}

namespace {
thread_local bool tWriting = false;
} // namespace

bool Logger::writingOnThisThread()
{
    return tWriting;
}

void Logger::write(const QString &message, Level level, bool toTerminal)
{
    QMutexLocker lock(&mMutex);
    tWriting = true;
    for (const DestinationPtr &d : qAsConst(mDestinations)) {
        if (toTerminal || !d->isTerminal())
            d->write(message, level);
    }
    tWriting = false;
}

QString formatLogLine(Level level, const QString &text)
{
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(levelWord(level)),
             QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz")), text);
}

Logger::Helper::~Helper()
{
    qtDebug.reset(); // flushes the stream into the buffer
    Logger::instance().write(formatLogLine(level, buffer), level);
}

} // namespace QsLogging
