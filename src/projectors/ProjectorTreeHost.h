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
// implements this interface.
class ProjectorTreeHost
{
public:
    virtual ~ProjectorTreeHost() = default;

    // State code of a projector (0 Standby, 1 Warm up, 2 Imaging, 3 Cooling,
    // 4 Error, 6 other), from the command table's "Projector Status" value.
    virtual int projectorStatusCode(const QString &ip) = 0;

    // Largest number of projectors the tree holds, "Found" included.
    virtual int maxProjectors() const = 0;

    // Projector selection.
    virtual QStringList connectedIPs() const = 0;
    virtual QString currentGroupName() const = 0;
    virtual QString localIP() const = 0;

    // Status table rows.
    virtual void appendStatusRow(const QString &ip) = 0;
    virtual void removeStatusRow(const QString &ip) = 0;
    virtual void setStatusCell(const QString &ip, int column, const QString &text) = 0;
    // A projector gone from the list: everything the program keeps for its
    // address is forgotten (a projector found there later starts afresh).
    virtual void forgetProjector(const QString &ip) = 0;
    // The list is read anew: the discovery record of an address it held goes.
    virtual void removeUdpProjector(const QString &ip) = 0;

    // A projector was added: refresh the list of connected projectors.
    virtual void refreshConnectedProjectors() = 0;
    // Sends one batch of commands to a projector.
    virtual void sendCommands(const QString &ip, const QStringList &commands, int port) = 0;
    // Forced refresh of every polled value of one projector.
    virtual void refreshProjector(const QString &ip) = 0;

    // Address-range search: runs the search dialog (false when cancelled),
    // opened on the range of the known projectors, and starts the search of
    // the chosen range.
    virtual bool runSearchDialog(const QString &localIP, const QStringList &known, QString *first, QString *last) = 0;
    virtual void searchProjectors(const QString &first, const QString &last) = 0;
    // Probe progress on the status bar and the start-up splash screen.
    virtual void showSearchProgress(int percent, bool somethingFound) = 0;

    // Status polling switch, cleared while a read dialog runs.
    virtual bool statusPollEnabled() const = 0;
    virtual void setStatusPollEnabled(bool on) = 0;

    // Settings transfer: run the read or write dialog modally for these
    // projectors (the read dialog is followed by the action monitor).
    virtual void runReadDialog(const QStringList &ips) = 0;
    virtual void runWriteDialog(const QStringList &ips) = 0;

    // Layout editor of one group, run modally on the given file.
    virtual LayoutEditorOutcome runLayoutEditor(const QString &projectorFile, const QString &group) = 0;
    // The edited group's grid becomes the current layout.
    virtual void addLayoutProjectors(const QString &group, int rows, int cols,
                                     const QList<LayoutCellInfo> &cells) = 0;
};
