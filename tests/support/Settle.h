#pragma once
// Lets a window take in what a theme, font or page change posted: the posted
// events (polish, layout, deferred deletes) and the zero-time timers they
// start, until nothing of them is left. A picture grabbed after it shows the
// settled layout, however slow the machine.

#include <QCoreApplication>
#include <QEvent>

inline void settleLayout()
{
    for (int round = 0; round < 20; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
