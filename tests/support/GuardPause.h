#pragma once
// The same-projector guard of a command sender (SendGuard, and the panels'
// command cycle with the same guard time) holds back a command that follows
// the previous one for the same projector within the guard time, and sends
// it once that time is up. A test whose next change must go out at once, not
// held, lets the guard time run out first: a pause for a timer the program
// keeps, not a guess at how long something takes. Any wait is at least as
// long as asked, however busy the machine, so the guard has always let go.

#include "link/SendGuard.h"

#include <QTest>

inline void passSendGuard()
{
    QTest::qWait(SendGuard::DefaultGuardMs + 50);
}
