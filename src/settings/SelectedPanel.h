#pragma once

#include "panelcycle/PanelContext.h"

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QSignalMapper;
class QWidget;

// The steps the small panels on the selected projector (test pattern, input)
// share: they read and write the registry's active projector through the
// command sender, whose replies the program handles itself, and fill their
// combo boxes from its catalogue.
namespace SelectedPanel {

// Hooks every combo box (currentIndexChanged) and every button of the given
// classes (clicked) below root to the mapper, each mapped to itself. Labels
// named "_..." are hidden when asked.
void hookControls(QWidget *root, QSignalMapper *mapper, const QStringList &buttonClasses, bool hideUnderscoreLabels);
// "op KEY ?" for each control below root whose name starts with one of the
// prefixes and whose function has a key for the selected projector.
QStringList readCommands(QWidget *root, const PanelContext &context, const QStringList &prefixes);
// Writes the console line (with the time), then, when a projector is
// selected, starts the status-bar batch and hands the reads to the sender.
void sendReads(const PanelContext &context, const QString &consoleLine, const QString &batchName,
               const QStringList &commands);
// Sends a combo box's index for its function when a projector is connected
// and the function has a key.
void sendChoice(const PanelContext &context, QComboBox *box);
// Refreshes every combo box below root from the selected projector's
// catalogue and calls after(box) for each.
void refreshComboBoxes(QWidget *root, const PanelContext &panel, const char *context,
                       const std::function<void(QComboBox *)> &after);

} // namespace SelectedPanel
