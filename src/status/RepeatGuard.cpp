/*
 * Drops quick repeats for one key by comparing each call with the previous one, using a timer of
 * its own when no clock is given.
 */
#include "status/RepeatGuard.h"

RepeatGuard::RepeatGuard(qint64 windowMs, Clock clock) : mWindowMs(windowMs), mClock(std::move(clock))
{
    if (!mClock) {
        mTimer.start();
        mClock = [this] { return mTimer.elapsed(); };
    }
}

bool RepeatGuard::accept(const QString &key)
{
    const qint64 now = mClock();
    // mHasLast lets the very first call through, even with an empty key. With a window of 300, a
    // repeat after 299 ms is ignored and one after 300 ms is accepted.
    const bool repeated = mHasLast && key == mLastKey && now - mLastTime < mWindowMs;
    mHasLast = true;
    mLastTime = now;
    if (repeated)
        return false;
    mLastKey = key;
    return true;
}
