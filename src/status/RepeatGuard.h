#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>

// Ignores a call aimed at the same key (a projector address) less than
// `windowMs` after the previous call. Every call, ignored or not, restarts
// the window; a call for another key is always accepted. Time comes from a
// monotonic clock, so changes of the wall clock and midnight do not matter.
class RepeatGuard
{
public:
    using Clock = std::function<qint64()>; // milliseconds, monotonic

    explicit RepeatGuard(qint64 windowMs = 300, Clock clock = Clock());
    RepeatGuard(const RepeatGuard &) = delete;
    RepeatGuard &operator=(const RepeatGuard &) = delete;

    // True when the call for `key` is to be handled.
    bool accept(const QString &key);

private:
    qint64 mWindowMs;
    Clock mClock;
    QElapsedTimer mTimer;
    bool mHasLast = false;
    qint64 mLastTime = 0;
    QString mLastKey;
};
