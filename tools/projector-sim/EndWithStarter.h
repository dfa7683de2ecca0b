#pragma once
// A simulator started by a test ends with that test: however the test
// program ends (a sanitizer or an abort halting it, a time-out killing it),
// the kernel sends the simulator SIGTERM, so that no simulator is left
// running with its addresses and ports taken.
//
// The starter asks for it by putting its own process id into
// BEAMDESK_SIM_STARTER_PID. A starter already gone before the request was
// made (the window between the start and this call) shows as another
// parent: the simulator ends at once then.

#include <QByteArray>
#include <QtGlobal>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

inline void endWithStarter()
{
    const QByteArray starter = qgetenv("BEAMDESK_SIM_STARTER_PID");
    if (starter.isEmpty())
        return;
    bool ok = false;
    const qint64 pid = starter.toLongLong(&ok);
    if (!ok || pid <= 0)
        return;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (qint64(::getppid()) != pid)
        ::_exit(1);
}
