#pragma once

#include <QObject>
#include <QWidget>

// What a custom warp editor needs of the window that holds it: the object
// that tells theme changes and the parent of its dialogs. The catalogue, the
// ports, the console, the status line and the theme in force it is handed
// itself (CustomWarpParts). The main window implements it (the viewer tool
// has one of its own).
class CustomWarpHost
{
public:
    virtual ~CustomWarpHost() = default;

    // Object that emits sigChangeTheme(int) when the theme changes; null for none.
    virtual QObject *themeNotifier() = 0;
    // Parent of the editor's transfer progress dialog (the main window).
    virtual QWidget *dialogParent() = 0;
};
