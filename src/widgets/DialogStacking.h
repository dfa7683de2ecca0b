#pragma once

// The order of a window's dialogs. A window manager keeps a dialog above the
// window it belongs to; without one (an X server alone, as on a machine
// reached over ssh) nothing does: a window raised after its dialog opened
// covers it, and two boxes opened one after the other lie on each other.
// So a window is not raised over a dialog of its own, and a box that follows
// another waits until that one is answered.

#include <QPointer>
#include <QWidget>

#include <functional>

class QDialog;

// The dialog of `window` (or of one of its dialogs) that is shown; the
// modal one when `modalOnly`. None when there is none.
QDialog *openDialogOf(QWidget *window, bool modalOnly = false);
inline bool hasOpenDialog(QWidget *window) { return openDialogOf(window) != nullptr; }

// Runs `step` once no modal dialog of `window` is shown: at once when none
// is, else when the last of them is closed (each box answered in turn, none
// opened over another). Nothing runs when `context` is gone by then. While
// it waits, a child of `context` named kDialogWaitName stands for it.
void afterOpenDialogs(QWidget *window, QObject *context, std::function<void()> step);
constexpr const char *kDialogWaitName = "waitingForDialog";
