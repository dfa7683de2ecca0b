#pragma once

#include "common/ProgramDefaults.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QWidget>

// What a custom warp editor needs of the main window: the theme and catalogue
// lookups for its projector.
// The main window implements it; every function has a default so that an
// editor also works on its own (tests, the viewer tool).
class CustomWarpHost
{
public:
    virtual ~CustomWarpHost() = default;

    virtual int currentTheme() const { return 0; }
    // Object that emits sigChangeTheme(int) when the theme changes; none by default.
    virtual QObject *themeNotifier() { return nullptr; }

    virtual QString getCmdLeadingByIP(const QString &ip) { Q_UNUSED(ip); return QStringLiteral("op "); }
    virtual int getTcpPortByIP(const QString &ip) { Q_UNUSED(ip); return Defaults::CommandPort; }
    virtual QString getIChip(const QString &ip) { Q_UNUSED(ip); return QString(); }
    virtual QSize getEffectiveResolution(const QString &ip) { Q_UNUSED(ip); return Defaults::PanelSize; }
    virtual int getDctType(const QString &ip, int width, int height)
    {
        Q_UNUSED(ip);
        return (width == 3840 && (height == 2160 || height == 2400)) ? 3 : 1;
    }
    virtual int getDctVersion(const QString &ip) { Q_UNUSED(ip); return 0; }
    virtual QString getCMDitemByColumnKeyByIP(const QString &ip, int column, const QString &key, int keyColumn)
    {
        Q_UNUSED(ip); Q_UNUSED(column); Q_UNUSED(key); Q_UNUSED(keyColumn);
        return QString();
    }
    virtual void displayLogMessage(const QString &text) { Q_UNUSED(text); }
    // Catalogue names for the projector commands: the function (in brackets)
    // of a widget key, and the OP key of a function name without brackets.
    virtual QString functionOfObject(const QString &objectName) const { Q_UNUSED(objectName); return QString(); }
    virtual QString cmdName2opByIP(const QString &function, const QString &ip)
    { Q_UNUSED(function); Q_UNUSED(ip); return QString(); }
    virtual int getSmoothPictureValue(const QString &ip) { Q_UNUSED(ip); return -1; }
    virtual QString getModelNameByIP(const QString &ip) { Q_UNUSED(ip); return QString(); }
    virtual void displayStatusMessage(const QString &text) { Q_UNUSED(text); }
    // Parent of the editor's transfer progress dialog (the main window).
    virtual QWidget *dialogParent() { return nullptr; }
};
