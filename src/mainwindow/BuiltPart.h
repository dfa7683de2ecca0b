#pragma once

// Connections to parts the main window builds on first use: the call reaches
// the part once it is built, and nothing before. The part reads the state it
// needs (the latest selection, the theme) when it is built.

#include <QObject>

class MainWindow;

template <typename Sender, typename Signal, typename Part, typename Owner, typename... Args>
void connectToBuiltPart(Sender *sender, Signal signal, MainWindow *window, Part *MainWindow::*part,
                        void (Owner::*slot)(Args...))
{
    QObject::connect(sender, signal, window, [window, part, slot](Args... values) {
        if (Part *built = window->*part)
            (built->*slot)(values...);
    });
}

// A signal of the window itself.
template <typename Signal, typename Part, typename Owner, typename... Args>
void connectToBuiltPart(MainWindow *window, Signal signal, Part *MainWindow::*part, void (Owner::*slot)(Args...))
{
    connectToBuiltPart(window, signal, window, part, slot);
}
