#pragma once

#include "common/ProgramDefaults.h"

#include <QList>
#include <QString>
#include <QStringList>

// One cell of a group's layout grid as the layout editor hands it back.
struct LayoutCellInfo
{
    QString ip;      // empty for a free cell
    QString name;
    int row = 0;
    int col = 0;
};

// What the layout editor reports after it closed.
struct LayoutEditorOutcome
{
    int rows = 1;
    int cols = 1;
    bool saved = false;            // the editor wrote the projector list file
    QList<LayoutCellInfo> cells;   // row-major, free cells included
};

// The services the projector tree needs from the main window. The main window
// implements this interface; every function has a harmless default so that
// the tree also works on its own (tests, early start-up).
class ProjectorTreeHost
{
public:
    virtual ~ProjectorTreeHost() = default;

    // State code of a projector (0 Standby, 1 Warm up, 2 Imaging, 3 Cooling,
    // 4 Error, 6 other), from the command table's "Projector Status" value.
    virtual int projectorStatusCode(const QString &ip) { Q_UNUSED(ip); return 6; }

    // Largest number of projectors the tree holds, "Found" included.
    virtual int maxProjectors() const { return Defaults::MaxProjectors; }

    // Projector selection.
    virtual QStringList connectedIPs() const { return QStringList(); }
    virtual QString currentGroupName() const { return QString(); }
    virtual QString localIP() const { return QString(); }

    // Status table rows.
    virtual void appendStatusRow(const QString &ip) { Q_UNUSED(ip); }
    virtual void removeStatusRow(const QString &ip) { Q_UNUSED(ip); }
    virtual void setStatusCell(const QString &ip, int column, const QString &text)
    { Q_UNUSED(ip); Q_UNUSED(column); Q_UNUSED(text); }
    // A projector gone from the list: everything the program keeps for its
    // address is forgotten (a projector found there later starts afresh).
    virtual void forgetProjector(const QString &ip) { Q_UNUSED(ip); }
    // The list is read anew: the discovery record of an address it held goes.
    virtual void removeUdpProjector(const QString &ip) { Q_UNUSED(ip); }

    // A projector was added: refresh the list of connected projectors.
    virtual void refreshConnectedProjectors() {}
    // Sends one batch of commands to a projector.
    virtual void sendCommands(const QString &ip, const QStringList &commands, int port)
    { Q_UNUSED(ip); Q_UNUSED(commands); Q_UNUSED(port); }
    // Forced refresh of every polled value of one projector.
    virtual void refreshProjector(const QString &ip) { Q_UNUSED(ip); }

    // Address-range search: runs the search dialog (false when cancelled),
    // opened on the range of the known projectors, and starts the search of
    // the chosen range.
    virtual bool runSearchDialog(const QString &localIP, const QStringList &known, QString *first, QString *last)
    { Q_UNUSED(localIP); Q_UNUSED(known); Q_UNUSED(first); Q_UNUSED(last); return false; }
    virtual void searchProjectors(const QString &first, const QString &last)
    { Q_UNUSED(first); Q_UNUSED(last); }
    // Probe progress on the status bar and the start-up splash screen.
    virtual void showSearchProgress(int percent, bool somethingFound)
    { Q_UNUSED(percent); Q_UNUSED(somethingFound); }

    // Status polling switch, cleared while a read dialog runs.
    virtual bool statusPollEnabled() const { return false; }
    virtual void setStatusPollEnabled(bool on) { Q_UNUSED(on); }

    // Settings transfer: run the read or write dialog modally for these
    // projectors (the read dialog is followed by the action monitor).
    virtual void runReadDialog(const QStringList &ips) { Q_UNUSED(ips); }
    virtual void runWriteDialog(const QStringList &ips) { Q_UNUSED(ips); }

    // Layout editor of one group, run modally on the given file.
    virtual LayoutEditorOutcome runLayoutEditor(const QString &projectorFile, const QString &group)
    { Q_UNUSED(projectorFile); Q_UNUSED(group); return LayoutEditorOutcome(); }
    // The edited group's grid becomes the current layout.
    virtual void addLayoutProjectors(const QString &group, int rows, int cols,
                                     const QList<LayoutCellInfo> &cells)
    { Q_UNUSED(group); Q_UNUSED(rows); Q_UNUSED(cols); Q_UNUSED(cells); }
};
