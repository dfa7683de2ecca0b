#pragma once

#include <QString>
#include <QTime>

// Where the command link, the status check cycle and the task panels put
// what they did: the console's lines, the daily task log, and the console
// tasks of command batches. The program's ConsoleLog is the one; each part
// is handed it when built.
class ConsoleSink
{
public:
    virtual ~ConsoleSink() = default;

    // One console line; true when it was shown.
    virtual bool displayLogMessage(const QString &line) = 0;
    // The task log's lines gathered so far written to the daily task log
    // (`tag` names the cause in the debug log), and dropped unwritten.
    virtual void writeTaskLog(const QString &tag) = 0;
    virtual void clearTaskLogLines() = 0;
    // A console task for a batch (a stamp of its own when `start` is taken),
    // and whether the task of a stamp is still open.
    virtual QTime addTask(const QTime &start) = 0;
    virtual bool taskOpen(const QTime &start) const = 0;
};
