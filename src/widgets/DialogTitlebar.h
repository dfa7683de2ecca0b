#pragma once

class CDialog;
class CTitlebar;
class QFrame;
class QToolButton;

// Gives a frameless dialog its title bar: a CTitlebar owned by the dialog,
// watching it (so the bar follows its window title), laid out without
// margins in the form's title frame, with only the close button shown. The
// dialog becomes frameless and stays on top.
CTitlebar *installDialogTitlebar(CDialog *dialog, QFrame *titleFrame);

// The same title bar for a dialog that keeps its own window flags and sets
// the bar's buttons itself.
CTitlebar *attachDialogTitlebar(CDialog *dialog, QFrame *titleFrame);

// The close button of a title bar, for connecting a dialog's own slot.
QToolButton *titlebarCloseButton(CTitlebar *titleBar);
