/*
 * Turns log statements into formatted lines and hands them to the registered destinations. A
 * Helper collects the text of one statement through its QDebug stream; its destructor formats the
 * buffer and calls Logger::write. That method holds one mutex over the destination list and the
 * writing, so lines from several threads do not mix.
 */
#include "QsLog.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>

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
    // A message raised by a destination below would come back to this mutex, which is not
    // recursive, and deadlock. The flag lets a message handler notice that. It is kept per thread,
    // so other threads simply wait for the lock.
    tWriting = true;
    for (const DestinationPtr &d : qAsConst(mDestinations)) {
        if (toTerminal || !d->isTerminal())
            d->write(message, level);
    }
    tWriting = false;
}

QString formatLogLine(Level level, const char *file, int line, const QString &text)
{
    const bool placed = file && *file;
    const QString head = QLatin1String(levelWord(level)) + QLatin1Char(' ')
                         + QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz")) + QLatin1Char(' ')
                         + (placed ? QString::fromUtf8(file) : QStringLiteral("Qt")) + QStringLiteral(" @ ")
                         + QString::number(placed ? line : 0) + QLatin1Char(' ');
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return head + text;
    // One record per line of the text; lines with nothing but blanks (the
    // end of a text that closes with a line break) make none.
    QStringList records;
    // "\r\n" stands first in the pattern so that it splits once, not twice: "a\r\nb\n" gives "a",
    // "b" and an empty part, hence two records.
    for (const QString &part : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        if (!part.trimmed().isEmpty())
            records << head + part;
    }
    // A text of line breaks alone still leaves one record, the bare head.
    return records.isEmpty() ? head : records.join(QLatin1Char('\n'));
}

Logger::Helper::~Helper()
{
    qtDebug.reset(); // flushes the stream into the buffer
    Logger::instance().write(formatLogLine(level, sourceFile, sourceLine, buffer), level);
}

} // namespace QsLogging
