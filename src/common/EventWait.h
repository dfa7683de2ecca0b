#pragma once

#include <QEventLoop>
#include <QTimer>

// Lets the event loop run for `ms` milliseconds and returns then: a
// synchronous pause for code that must wait in place, which takes in
// replies, timers and repaints meanwhile and sleeps between them instead of
// spinning a core. A precise timer on the monotonic clock, so the pause lasts
// its full time across a clock change. Returns early only when the
// application quits.
inline void waitWithEvents(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
