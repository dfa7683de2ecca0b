#pragma once

#include "common/ProgramDefaults.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QSlider;
class QSpinBox;

// What a task panel and its command cycle need of the main window: catalogue
// lookups and control refreshes for one projector, the projector's port and
// state, the connected projectors and the console. The main window implements
// it; every function has a harmless default so that panels also work on their
// own (tests, early start-up).
class PanelHost
{
public:
    virtual ~PanelHost() = default;

    // Caption-table entry of an object name ("(Color Mode)"); empty when the
    // name has none. hasCaptionTable is false until the table is built.
    virtual QString functionOfObject(const QString &objectName) const { Q_UNUSED(objectName); return QString(); }
    virtual bool hasCaptionTable() const { return false; }

    // Catalogue lookups for one projector address.
    virtual QString cmdName2opByIP(const QString &function, const QString &ip)
    { Q_UNUSED(function); Q_UNUSED(ip); return QString(); }
    virtual bool cmdNameNotFoundByIP(const QString &objectName, const QString &ip)
    { Q_UNUSED(objectName); Q_UNUSED(ip); return true; }
    virtual QString getCMDitemByColumnKeyByIP(const QString &ip, int column, const QString &key, int keyColumn)
    { Q_UNUSED(ip); Q_UNUSED(column); Q_UNUSED(key); Q_UNUSED(keyColumn); return QString(); }
    virtual void convertCmdResultValue(const QString &ip, const QString &key, QString &value)
    { Q_UNUSED(ip); Q_UNUSED(key); Q_UNUSED(value); }
    virtual bool isModelFamilyK1(const QString &ip) { Q_UNUSED(ip); return false; }
    virtual bool isModelFamilyMKII(const QString &ip) { Q_UNUSED(ip); return false; }

    // Control refreshes from the catalogue (range, items and value).
    virtual void updateComboBox(const char *context, QComboBox *box, const QString &key, const QString &ip,
                                const QStringList &disabledLabels)
    { Q_UNUSED(context); Q_UNUSED(box); Q_UNUSED(key); Q_UNUSED(ip); Q_UNUSED(disabledLabels); }
    virtual void updateSlider(const QString &ip, QSlider *slider, const QString &key)
    { Q_UNUSED(ip); Q_UNUSED(slider); Q_UNUSED(key); }
    virtual void updateSpinBox(const QString &ip, QSpinBox *spin, const QString &key)
    { Q_UNUSED(ip); Q_UNUSED(spin); Q_UNUSED(key); }
    // The same with the value taken from the project.
    virtual void updateComboBoxFromProject(const QString &ip, const char *context, QComboBox *box,
                                           const QString &function, const QString &value)
    { Q_UNUSED(ip); Q_UNUSED(context); Q_UNUSED(box); Q_UNUSED(function); Q_UNUSED(value); }
    virtual void updateSliderFromProject(const QString &ip, QSlider *slider, const QString &function,
                                         const QString &value)
    { Q_UNUSED(ip); Q_UNUSED(slider); Q_UNUSED(function); Q_UNUSED(value); }
    virtual void updateSpinBoxFromProject(const QString &ip, QSpinBox *spin, const QString &function,
                                          const QString &value)
    { Q_UNUSED(ip); Q_UNUSED(spin); Q_UNUSED(function); Q_UNUSED(value); }

    // Projector link and state.
    virtual int tcpPortByIP(const QString &ip) { Q_UNUSED(ip); return Defaults::CommandPort; }
    virtual int projectorStatusCode(const QString &ip) { Q_UNUSED(ip); return 6; }
    virtual QStringList connectedIPs() const { return QStringList(); }

    // Console log, daily task log and status bar.
    virtual void displayLogMessage(const QString &line) { Q_UNUSED(line); }
    virtual void logFile(const QString &tag) { Q_UNUSED(tag); }
    virtual void displayStatusMessage(const QString &text) { Q_UNUSED(text); }
};
