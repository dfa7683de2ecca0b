#pragma once

class CatalogueLookup;
class CommandSender;
class ConsoleSink;
class ProjectorRegistry;
class StatusLine;

// What the calibration and its command client work with: handed to them
// when built, owned by the program (none is null). The projectors' keys,
// ranges and models (the registry's catalogue in the program), the command
// sender (the configured port; one line to a projector), the console log
// ("$S..." steps, "#S..." errors, the connections' lines), the status line,
// and the registry (the group the layout view shows).
struct CalibrationParts
{
    const CatalogueLookup *catalogue = nullptr;
    CommandSender *sender = nullptr;
    ConsoleSink *console = nullptr;
    StatusLine *statusLine = nullptr;
    const ProjectorRegistry *registry = nullptr;
};
