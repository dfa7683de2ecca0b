#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// The wait while a projector writes a file it received into its memory: a
// number of ticks (5 s each) that grows with the file, and the progress shown
// meanwhile, from 50 towards 98. It ends on its last tick, or when the
// elapsed time reaches ticks x tick; whoever hears the projector's answer
// first stops it.
class WriteWait : public QObject
{
    Q_OBJECT
public:
    explicit WriteWait(QObject *parent = nullptr);

    // ⌈size / divisor / 5⌉ + 2.
    static int loops(qint64 fileSize, double divisor);
    // 50 + the nearest integer to elapsed / tick x 48 / loops.
    static int progress(qint64 elapsedMs, int tickMs, int loops);

    void setTick(int ms) { mTick = ms; }
    int tick() const { return mTick; }
    // How often the ticks really come (the tick length unless set; tests
    // with their own clock make them come faster).
    void setPollInterval(int ms) { mPoll = ms; }
    // The clock the wait reads (milliseconds since start); tests give their own.
    void setClock(std::function<qint64()> elapsedMs) { mClock = std::move(elapsedMs); }

    void start(int loops);
    void stop();
    bool isRunning() const { return mTimer.isActive(); }
    int loopsLeft() const { return mLeft; }
    qint64 targetMs() const { return qint64(mLoops) * mTick; }

signals:
    // Every tick but the last: the progress to show (at most 98).
    void ticked(int percent, qint64 elapsedMs);
    // The wait ran out.
    void finished();

private:
    void onTick();
    qint64 elapsed() const { return mClock ? mClock() : mStopwatch.elapsed(); }

    QTimer mTimer;
    QElapsedTimer mStopwatch;
    std::function<qint64()> mClock;
    int mTick = 5000;
    int mPoll = 0;
    int mLoops = 0;
    int mLeft = 0;
};
