#pragma once

class CatalogueLookup;
class CommandSender;
class ConsoleSink;
class ProgramSettings;
class ProjectorRegistry;
class StatusLine;

// What a custom warp editor, and each view that holds editors, works with:
// handed to it when built, owned by the program (none is null). The
// projectors' catalogue (the registry's in the program), the command sender
// (the port each projector is reached on), the console log, the status line,
// the program settings (the theme in force) and the registry (the connected
// projectors and the group whose layout the views show; an editor alone
// does not ask it, and may be given none).
struct CustomWarpParts
{
    const CatalogueLookup *catalogue = nullptr;
    const CommandSender *sender = nullptr;
    ConsoleSink *console = nullptr;
    StatusLine *statusLine = nullptr;
    const ProgramSettings *settings = nullptr;
    const ProjectorRegistry *registry = nullptr;
};
