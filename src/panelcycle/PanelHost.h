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
// it.
class PanelHost
{
public:
    virtual ~PanelHost() = default;

    // Caption-table entry of an object name ("(Color Mode)"); empty when the
    // name has none. hasCaptionTable is false until the table is built.
    virtual QString functionOfObject(const QString &objectName) const = 0;
    virtual bool hasCaptionTable() const = 0;

    // Catalogue lookups for one projector address.
    virtual QString cmdName2opByIP(const QString &function, const QString &ip) = 0;
    virtual bool cmdNameNotFoundByIP(const QString &objectName, const QString &ip) = 0;
    virtual QString getCMDitemByColumnKeyByIP(const QString &ip, int column, const QString &key, int keyColumn) = 0;
    virtual void convertCmdResultValue(const QString &ip, const QString &key, QString &value) = 0;
    virtual bool isModelFamilyK1(const QString &ip) = 0;
    virtual bool isModelFamilyMKII(const QString &ip) = 0;

    // Control refreshes from the catalogue (range, items and value).
    virtual void updateComboBox(const char *context, QComboBox *box, const QString &key, const QString &ip,
                                const QStringList &disabledLabels) = 0;
    virtual void updateSlider(const QString &ip, QSlider *slider, const QString &key) = 0;
    virtual void updateSpinBox(const QString &ip, QSpinBox *spin, const QString &key) = 0;
    // The same with the value taken from the project.
    virtual void updateComboBoxFromProject(const QString &ip, const char *context, QComboBox *box,
                                           const QString &function, const QString &value) = 0;
    virtual void updateSliderFromProject(const QString &ip, QSlider *slider, const QString &function,
                                         const QString &value) = 0;
    virtual void updateSpinBoxFromProject(const QString &ip, QSpinBox *spin, const QString &function,
                                          const QString &value) = 0;

    // Projector link and state.
    virtual int tcpPortByIP(const QString &ip) = 0;
    // The projector's state code (see ProjectorStatusCode.h: 0 Standby to
    // 4 Error, StateOther while none is known).
    virtual int projectorStatusCode(const QString &ip) = 0;
    virtual QStringList connectedIPs() const = 0;

    // Console log, daily task log and status bar.
    virtual void displayLogMessage(const QString &line) = 0;
    virtual void logFile(const QString &tag) = 0;
    virtual void displayStatusMessage(const QString &text) = 0;
};
