#pragma once

#include "common/ProgramDefaults.h"

#include <QString>
#include <QStringList>

class CatalogueLookup;

// What a task panel and its command cycle need of the main window: the
// projectors' catalogue (as the projector registry answers it), the
// projector's port and state, the connected projectors and the console. The
// main window implements it.
class PanelHost
{
public:
    virtual ~PanelHost() = default;

    // The catalogue by projector address: the caption table's function of a
    // control, command keys and values, reply conversion, model family and
    // the controls' refresh (range, items and value) from the catalogue or
    // from a value the project holds.
    virtual const CatalogueLookup &lookup() const = 0;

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
