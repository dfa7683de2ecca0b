#pragma once

// The TCP port to use for a projector: the port of its record when that lies
// in 23..7000 (a missing record counts as port 0), else the fallback.
inline int tcpPortByRule(int recordPort, int fallbackPort)
{
    return (recordPort >= 23 && recordPort <= 7000) ? recordPort : fallbackPort;
}
