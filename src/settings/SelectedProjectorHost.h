#pragma once

#include "common/ProgramDefaults.h"

#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

class CatalogueLookup;
class QComboBox;
class QSignalMapper;
class QWidget;

// What the small panels that work on the main window's selected projector
// (test pattern, input) need of the window: its senders, whose replies the
// window handles itself, the projectors' catalogue, and its console, status
// bar and status check.
class SelectedProjectorHost
{
public:
    virtual ~SelectedProjectorHost() = default;

    // The projectors' catalogue (as the projector registry answers it): the
    // caption table's function of a control ("(Test Pattern)"), a function's
    // key for a projector, a combo box's items and value.
    virtual const CatalogueLookup &lookup() const = 0;

    virtual QString selectedIP() const = 0;
    virtual bool hasConnectedProjector() const = 0;
    // The configured command port ("TcpPort", 7000 when missing).
    virtual int configuredTcpPort() const = 0;

    virtual void sendMyTcpCmd(const QString &ip, const QString &cmd, int port) = 0;
    virtual void sendMyTcpCmds(const QTime &start, const QString &ip, const QStringList &cmds, int port) = 0;

    // The projector's state code, asked over a connection of its own; `done`
    // gets it from the event loop (-1 without an answer, -2 while no
    // projector is connected).
    virtual void queryStatus(const QString &ip, int port, std::function<void(int)> done) = 0;
    virtual void refreshStatus() = 0;

    virtual void displayLogMessage(const QString &line) = 0;
    virtual void showStatusBar(const QString &name, const QStringList &items) = 0;
};

// The steps the panels on the selected projector share.
namespace SelectedPanel {

// Hooks every combo box (currentIndexChanged) and every button of the given
// classes (clicked) below root to the mapper, each mapped to itself. Labels
// named "_..." are hidden when asked.
void hookControls(QWidget *root, QSignalMapper *mapper, const QStringList &buttonClasses, bool hideUnderscoreLabels);
// "op KEY ?" for each control below root whose name starts with one of the
// prefixes and whose function has a key for the selected projector.
QStringList readCommands(QWidget *root, SelectedProjectorHost *host, const QStringList &prefixes);
// Writes the console line (with the time), then, when a projector is
// selected, starts the status-bar batch and hands the reads to the sender.
void sendReads(SelectedProjectorHost *host, const QString &consoleLine, const QString &batchName,
               const QStringList &commands);
// Sends a combo box's index for its function when a projector is connected
// and the function has a key.
void sendChoice(SelectedProjectorHost *host, QComboBox *box);
// Refreshes every combo box below root from the selected projector's
// catalogue and calls after(box) for each.
void refreshComboBoxes(QWidget *root, SelectedProjectorHost *host, const char *context,
                       const std::function<void(QComboBox *)> &after);

} // namespace SelectedPanel
