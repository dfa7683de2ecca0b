#pragma once

#include "common/ProgramDefaults.h"

#include <QString>
#include <QStringList>

// What the projector command link needs of the window besides the
// projector registry, the settings, the console and the status line: the
// groups of the projector list and their schedules, the export of a
// projector's error record, and the questions a person answers. The main
// window implements it.
class ProjectorLinkHost
{
public:
    virtual ~ProjectorLinkHost() = default;

    // A projector's error record exported as a file of the user's data
    // folder (and said so on the status line, or in a box when it fails).
    virtual void saveLogFile(const QString &name, const QStringList &lines) = 0;

    // A notice with an OK button, shown without waiting for it.
    virtual void notify(const QString &title, const QString &text) = 0;
    // Ok/Cancel question; true for Ok.
    virtual bool confirm(const QString &title, const QString &text) = 0;
    // True when the group has schedules and at least one of them is enabled.
    virtual bool groupHasEnabledSchedule(const QString &group) = 0;
    // The addresses of a group of the projector list.
    virtual QStringList groupIPs(const QString &group) = 0;
};
