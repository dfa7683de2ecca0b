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

// What only the main window does for the projector tree: the dialogs it
// opens above itself, its progress and the parts of it a list change
// reaches. What is known of the projectors (states, the connected list, the
// chosen group, forgetting an address) the tree asks of the registry, the
// status table's rows it edits through StatusRowsEditor, the settings it
// reads and writes are the program's.
class ProjectorTreeHost
{
public:
    virtual ~ProjectorTreeHost() = default;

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
