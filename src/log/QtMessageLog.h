#pragma once

#include <QString>

// Qt's own messages (qDebug, qInfo, qWarning, qCritical, qFatal) written into
// the program log (QsLogging) at the matching level: debug, info, warn, error
// and fatal, as records of the log's one format with the place they were
// raised at (formatLogLine). They reach the terminal only when the user asks
// for it, as Qt's environment variables say (QT_LOGGING_TO_CONSOLE or
// QT_FORCE_STDERR_LOGGING set to a number other than 0); a fatal message
// always does.
//
// Messages that come before the log has its destinations are held and
// written when logging starts. Messages may come from any thread; one raised
// while the log writes a line (a file warning, say) goes to Qt's own handling
// instead of back into the log.
class QtMessageLog
{
public:
    // Installs the handler; held messages that never reached a log (the
    // program ended before logging started) go to Qt's own handling when the
    // object goes: warnings and worse always, the others when asked.
    QtMessageLog();
    ~QtMessageLog();
    QtMessageLog(const QtMessageLog &) = delete;
    QtMessageLog &operator=(const QtMessageLog &) = delete;

    // The program log is ready: held messages are written, and every later
    // one as it comes.
    void startLogging();

    // Whether the environment asks for Qt's messages on the terminal.
    static bool terminalAsked();
    // The text a message goes into the log with: its category first unless
    // it is Qt's default one ("qt.network.ssl: ...").
    static QString logText(const char *category, const QString &message);
};
