#pragma once

#include <QString>
#include <QStringList>

// The steps the main window runs while it builds and wires its parts, in the
// order they ran ("MainWindow::connectStatusRelays", ...), so that the order
// can be checked.
namespace StepTrace {
void record(const QString &entry);
QStringList entries();
void clear();
} // namespace StepTrace
