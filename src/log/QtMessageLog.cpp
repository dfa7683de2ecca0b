#include "log/QtMessageLog.h"

#include "log/QsLog.h"

#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

struct Held
{
    QtMsgType type;
    QString category;
    QString line;
    QsLogging::Level level;
};

// At most this many messages wait for the log; later ones before it starts
// are dropped.
constexpr int kHeldLimit = 2000;

struct Routing
{
    QMutex mutex;
    std::atomic<QtMessageHandler> previous{nullptr};
    bool started = false;
    bool toTerminal = false;
    QVector<Held> held;
};

Routing &routing()
{
    static Routing r;
    return r;
}

QsLogging::Level levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return QsLogging::DebugLevel;
    case QtInfoMsg: return QsLogging::InfoLevel;
    case QtWarningMsg: return QsLogging::WarnLevel;
    case QtCriticalMsg: return QsLogging::ErrorLevel;
    case QtFatalMsg: return QsLogging::FatalLevel;
    }
    return QsLogging::DebugLevel;
}

// Qt's own handling (the handler that was in force before ours).
void passOn(QtMessageHandler previous, QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (previous) {
        previous(type, context, message);
    } else {
        const QByteArray text = message.toLocal8Bit();
        std::fprintf(stderr, "%s\n", text.constData());
        std::fflush(stderr);
    }
}

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Routing &r = routing();
    // A message raised while the log writes a line cannot go into the log.
    if (QsLogging::Logger::writingOnThisThread()) {
        passOn(r.previous, type, context, message);
        return;
    }
    const QsLogging::Level level = levelOf(type);
    // The place of the message: the program is built with the message
    // context in every build type; Qt's own libraries give none.
    const QString line = QsLogging::formatLogLine(level, context.file, context.line,
                                                  QtMessageLog::logText(context.category, message));
    bool write = false;
    bool toTerminal = false;
    {
        QMutexLocker lock(&r.mutex);
        if (r.started) {
            write = true;
            toTerminal = r.toTerminal;
        } else if (r.held.size() < kHeldLimit) {
            r.held.append({type, QString::fromLatin1(context.category ? context.category : "default"), line, level});
        }
    }
    if (write && QsLogging::Logger::instance().loggingLevel() <= level)
        QsLogging::Logger::instance().write(line, level, toTerminal);
    // The program ends after a fatal message: it is said on the terminal too.
    if (type == QtFatalMsg && !toTerminal)
        passOn(r.previous, type, context, message);
}

} // namespace

bool QtMessageLog::terminalAsked()
{
    for (const char *name : {"QT_LOGGING_TO_CONSOLE", "QT_FORCE_STDERR_LOGGING"}) {
        bool ok = false;
        const int value = qEnvironmentVariableIntValue(name, &ok);
        if (ok && value != 0)
            return true;
    }
    return false;
}

QString QtMessageLog::logText(const char *category, const QString &message)
{
    if (!category || !*category || std::strcmp(category, "default") == 0)
        return message;
    return QLatin1String(category) + QStringLiteral(": ") + message;
}

QtMessageLog::QtMessageLog()
{
    Routing &r = routing();
    QMutexLocker lock(&r.mutex);
    r.started = false;
    r.held.clear();
    r.toTerminal = terminalAsked();
    r.previous = qInstallMessageHandler(handler);
}

QtMessageLog::~QtMessageLog()
{
    Routing &r = routing();
    QVector<Held> held;
    {
        QMutexLocker lock(&r.mutex);
        qInstallMessageHandler(r.previous);
        held.swap(r.held);
        r.started = false;
    }
    for (const Held &h : qAsConst(held)) {
        if (h.type == QtDebugMsg || h.type == QtInfoMsg) {
            if (!r.toTerminal)
                continue;
        }
        const QByteArray category = h.category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        // The held line carries its level and time; Qt's handling gets the text.
        passOn(r.previous, h.type, context, h.line);
    }
}

void QtMessageLog::startLogging()
{
    Routing &r = routing();
    QVector<Held> held;
    bool toTerminal = false;
    {
        QMutexLocker lock(&r.mutex);
        held.swap(r.held);
        r.started = true;
        toTerminal = r.toTerminal;
    }
    QsLogging::Logger &log = QsLogging::Logger::instance();
    for (const Held &h : qAsConst(held)) {
        if (log.loggingLevel() <= h.level)
            log.write(h.line, h.level, toTerminal);
    }
}
