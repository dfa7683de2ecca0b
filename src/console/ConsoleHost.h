#pragma once

#include "console/CommandConsole.h"

// What the command console dialog and the table of further settings need of
// the window that opens them. The main window implements it.
class ConsoleHost
{
public:
    virtual ~ConsoleHost() = default;
    virtual Console::Context cmdConsoleContext() = 0;
};
