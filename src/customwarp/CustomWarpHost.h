#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

class CatalogueLookup;

// What a custom warp editor needs of the main window: the theme, the
// projectors' catalogue and port, the console and status line, and the
// parent of its dialogs. The main window implements it (the viewer tool has
// one of its own).
class CustomWarpHost
{
public:
    virtual ~CustomWarpHost() = default;

    virtual int currentTheme() const = 0;
    // Object that emits sigChangeTheme(int) when the theme changes; null for none.
    virtual QObject *themeNotifier() = 0;

    // The catalogue as the projector registry answers it, by address: the
    // command prefix, chip, panel size (effective and as its table gives
    // it), DCT type and version, smooth picture, model, the keys and values
    // of functions and the caption table's function of a widget key.
    virtual const CatalogueLookup &lookup() const = 0;
    virtual int getTcpPortByIP(const QString &ip) = 0;
    virtual void displayLogMessage(const QString &text) = 0;
    virtual void displayStatusMessage(const QString &text) = 0;
    // Parent of the editor's transfer progress dialog (the main window).
    virtual QWidget *dialogParent() = 0;
};
