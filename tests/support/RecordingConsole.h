#pragma once
// The console log and the status line for tests that run a part without the
// main window: each keeps what it is handed, in order, and shows nothing.

#include "consolelog/ConsoleSink.h"
#include "widgets/StatusLine.h"

#include <QStringList>

// Console lines and the task-log tags written.
class RecordingConsole : public ConsoleSink
{
public:
    QStringList lines;
    QStringList taskLogs;

    bool displayLogMessage(const QString &line) override
    {
        lines << line;
        return true;
    }
    void writeTaskLog(const QString &tag) override { taskLogs << tag; }
    void clearTaskLogLines() override {}
    QTime addTask(const QTime &start) override { return start; }
    bool taskOpen(const QTime &) const override { return false; }
};

// Every report and message (a search's result among them), and the
// captions of the batches shown; the progress itself is not kept.
class RecordingStatusLine : public StatusLine
{
public:
    QStringList messages;
    QStringList bars;

    void displayStatusMessage(const QString &text) override { messages << text; }
    void showStatusBarMessage(const QString &text, int) override { messages << text; }
    void showStatusBar(const QString &name, const QStringList &) override { bars << name; }
    void statusProgressStep() override {}
    void hideBatchProgress() override {}
    void beginSearchProgress() override {}
    void setSearchProgress(int) override {}
    void endSearchProgress(const QString &message) override { messages << message; }
};
