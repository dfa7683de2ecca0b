#pragma once

#include "common/ProgramDefaults.h"

// The TCP port to use for a projector: the port of its record when that lies
// in 23..7000 (a missing record counts as port 0), else the fallback.
inline int tcpPortByRule(int recordPort, int fallbackPort)
{
    return (recordPort >= Defaults::RecordPortMin && recordPort <= Defaults::RecordPortMax) ? recordPort
                                                                                             : fallbackPort;
}
