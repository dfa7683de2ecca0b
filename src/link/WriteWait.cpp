/*
 * Times a wait with a repeating timer, reporting a percentage on each tick until the ticks or the
 * target time run out.
 */
#include "WriteWait.h"

#include <cmath>

WriteWait::WriteWait(QObject *parent) : QObject(parent)
{
    connect(&mTimer, &QTimer::timeout, this, &WriteWait::onTick);
}

int WriteWait::loops(qint64 fileSize, double divisor)
{
    if (divisor <= 0)
        return 2;
    // Size 1000 with divisor 10 gives 100 / 5 + 2 = 22 loops.
    return int(std::ceil(double(qMax<qint64>(0, fileSize)) / divisor / 5.0)) + 2;
}

int WriteWait::progress(qint64 elapsedMs, int tickMs, int loops)
{
    if (loops <= 0 || tickMs <= 0)
        return 50;
    // Single precision, halves away from zero.
    const float factor = 48.0f / float(loops);
    // 500 ms at tick 100 and 10 loops: 5 * 4.8 = 24, so 74.
    return 50 + int(std::lround(float(elapsedMs) / float(tickMs) * factor));
}

void WriteWait::start(int loops)
{
    mLoops = qMax(1, loops);
    mLeft = mLoops;
    mStopwatch.start();
    mTimer.start(mPoll > 0 ? mPoll : mTick);
}

void WriteWait::stop()
{
    mTimer.stop();
}

void WriteWait::onTick()
{
    const qint64 ms = elapsed();
    // Late ticks could pass 98, hence the cap.
    const int percent = qMin(98, progress(ms, mTick, mLoops));
    if (--mLeft <= 0 || ms >= targetMs()) {
        mTimer.stop();
        emit ticked(percent, ms);
        emit finished();
        return;
    }
    emit ticked(percent, ms);
}
