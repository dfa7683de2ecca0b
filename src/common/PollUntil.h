#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

// A bounded wait that leaves the event loop to the program instead of turning
// it in place: `done` is checked every `intervalMs` milliseconds (the first
// check one interval after the call), at most `checks` times; then `then`
// runs with whether `done` held and how many checks were made. Nothing more
// runs once `context` is gone.
inline void pollUntil(QObject *context, int intervalMs, int checks, std::function<bool()> done,
                      std::function<void(bool held, int checksMade)> then)
{
    auto *timer = new QTimer(context);
    timer->setInterval(intervalMs);
    auto made = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, made, checks, done, then] {
        ++*made;
        const bool held = done();
        if (!held && *made < checks)
            return;
        timer->stop();
        timer->deleteLater();
        then(held, *made);
    });
    timer->start();
}
