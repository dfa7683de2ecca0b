#pragma once

#include "common/ProgramDefaults.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QWidget>

// What a custom warp editor needs of the main window: the theme and catalogue
// lookups for its projector. The main window implements it (the viewer tool
// has one of its own).
class CustomWarpHost
{
public:
    virtual ~CustomWarpHost() = default;

    virtual int currentTheme() const = 0;
    // Object that emits sigChangeTheme(int) when the theme changes; null for none.
    virtual QObject *themeNotifier() = 0;

    virtual QString getCmdLeadingByIP(const QString &ip) = 0;
    virtual int getTcpPortByIP(const QString &ip) = 0;
    virtual QString getIChip(const QString &ip) = 0;
    virtual QSize getEffectiveResolution(const QString &ip) = 0;
    virtual int getDctType(const QString &ip, int width, int height) = 0;
    virtual int getDctVersion(const QString &ip) = 0;
    virtual QString getCMDitemByColumnKeyByIP(const QString &ip, int column, const QString &key, int keyColumn) = 0;
    virtual void displayLogMessage(const QString &text) = 0;
    // Catalogue names for the projector commands: the function (in brackets)
    // of a widget key, and the OP key of a function name without brackets.
    virtual QString functionOfObject(const QString &objectName) const = 0;
    virtual QString cmdName2opByIP(const QString &function, const QString &ip) = 0;
    virtual int getSmoothPictureValue(const QString &ip) = 0;
    virtual QString getModelNameByIP(const QString &ip) = 0;
    virtual void displayStatusMessage(const QString &text) = 0;
    // Parent of the editor's transfer progress dialog (the main window).
    virtual QWidget *dialogParent() = 0;
};
