#pragma once

class CatalogueLookup;
class CommandSender;
class ConsoleSink;
class ProgramSettings;
class ProjectorRegistry;
class StatusLine;

// What a task panel, a view, a custom warp editor or the calibration works
// with, handed to it when it is built: the projector registry (the
// catalogue of each projector, its state, the connected projectors, the
// group and the selection), the command sender (ports, the commands it sends
// itself and a state query), the console log, the window's status line and
// the program's settings. The pointers are not owned; the program's objects
// outlive every part that holds them (tests hand stand-ins of their own).
struct PanelContext
{
    ProjectorRegistry *registry = nullptr;
    CommandSender *sender = nullptr;
    ConsoleSink *console = nullptr;
    StatusLine *statusLine = nullptr;
    const ProgramSettings *settings = nullptr;
    // The catalogue the custom warp editors and the calibration look
    // projectors up in: the registry's in the program (a test may hand one
    // of its own).
    const CatalogueLookup *catalogue = nullptr;
};
