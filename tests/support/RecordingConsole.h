#pragma once
// The console log and the status line for tests that run a part without the
// main window: each keeps the lines it is handed, in order, and shows nothing.

#include "consolelog/ConsoleSink.h"
#include "widgets/StatusLine.h"

#include <QStringList>

class RecordingConsole : public ConsoleSink
{
public:
    QStringList lines;

    bool displayLogMessage(const QString &line) override
    {
        lines << line;
        return true;
    }
    void writeTaskLog(const QString &) override {}
    void clearTaskLogLines() override {}
    QTime addTask(const QTime &start) override { return start; }
    bool taskOpen(const QTime &) const override { return false; }
};

// Every report and message, as handed in; a batch's and a search's progress
// are not kept.
class RecordingStatusLine : public StatusLine
{
public:
    QStringList messages;

    void displayStatusMessage(const QString &text) override { messages << text; }
    void showStatusBarMessage(const QString &text, int) override { messages << text; }
    void showStatusBar(const QString &, const QStringList &) override {}
    void statusProgressStep() override {}
    void hideBatchProgress() override {}
    void beginSearchProgress() override {}
    void setSearchProgress(int) override {}
    void endSearchProgress(const QString &message) override { messages << message; }
};
