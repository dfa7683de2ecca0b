#pragma once

// The program's fixed defaults, each named once: the projectors' command
// ports and the rule for a recorded port, the discovery ports, the number of
// projectors a project holds and the panel a projector is taken to have
// until it tells its own.

#include <QSize>

namespace Defaults {

// The projectors' command server: the usual port, and the other one a
// projector may listen on (a telnet-style service).
constexpr int CommandPort = 7000;
constexpr int TelnetCommandPort = 23;

// A projector's recorded port is used when it lies in this range; any other
// (a missing record counts as port 0) gives way to the configured port
// (link/TcpPortRule.h).
constexpr int RecordPortMin = TelnetCommandPort;
constexpr int RecordPortMax = CommandPort;

// Discovery: the probe goes to the projectors' port, their replies come back
// to the program's.
constexpr int DiscoveryReplyPort = 35069;
constexpr int DiscoveryProbePort = 35070;

// The most projectors a project's list holds, and the most the program
// connects to or finds in one search.
constexpr int MaxProjectors = 99;

// The panel of a projector whose own is not known (yet).
constexpr int PanelWidth = 1920;
constexpr int PanelHeight = 1200;
constexpr QSize PanelSize(PanelWidth, PanelHeight);

} // namespace Defaults
