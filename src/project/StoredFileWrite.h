#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// A file the project keeps for a projector (its custom warp, its mask), sent
// back to the projector from what the project holds. The part of the program
// that owns the file makes the writer; the dialog that writes a project's
// settings to projectors runs it after each projector's settings and reports
// how it ended.
class StoredFileWrite : public QObject
{
    Q_OBJECT
public:
    enum Outcome { Written, NothingStored, Failed };

    explicit StoredFileWrite(QObject *parent = nullptr) : QObject(parent) {}

    // Starts the write of what the current project keeps for the projector;
    // finished() follows (also at once, when the project keeps nothing).
    virtual void start(const QString &ip) = 0;
    // Gives up a write in progress: finished() does not follow.
    virtual void cancel() = 0;

signals:
    // `step` names what was written or was to be written ("custom warp in
    // memory 1"); `why` says why it failed.
    void finished(int outcome, const QString &step, const QString &why);

protected:
    // Ends the write: what it holds goes, finished() follows.
    virtual void end(int outcome, const QString &why) = 0;
    // A start or a cancel: an end asked for before it (endLater) is dropped.
    void newRun() { ++mRun; }
    // Ends the write from the event loop, so that the caller of start()
    // hears of it after start() has returned.
    void endLater(int outcome, const QString &why = QString())
    {
        const int run = mRun;
        QTimer::singleShot(0, this, [this, run, outcome, why] {
            if (run == mRun)
                end(outcome, why);
        });
    }

private:
    int mRun = 0;
};
