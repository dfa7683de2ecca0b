#pragma once

class CommandSender;
class ConsoleSink;
class ProgramSettings;
class ProjectorRegistry;
class StatusLine;

// What a task panel or view works with, handed to it when it is built: the
// projector registry (the catalogue of each projector, its state, the
// connected projectors and the selection), the command sender (ports, the
// commands it sends itself and a state query), the console log, the window's
// status line and the program's settings. The pointers are not owned; the
// program's objects outlive every panel (tests hand stand-ins of their own).
struct PanelContext
{
    ProjectorRegistry *registry = nullptr;
    CommandSender *sender = nullptr;
    ConsoleSink *console = nullptr;
    StatusLine *statusLine = nullptr;
    const ProgramSettings *settings = nullptr;
};
