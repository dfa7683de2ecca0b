#pragma once

#include <Qt>

class QDockWidget;
class QMainWindow;
class QScrollArea;
class QStackedWidget;
class QWidget;

// Qt brings a layout's cached sizes up to date only while its widget is
// shown: a hidden page whose rows changed (a font, a style, a row hidden)
// keeps reporting the sizes it had when last shown. These helpers keep such
// pages from widening what holds them.

// Marks every layout under `root` and the size of every shown child out of
// date, so that the next size query measures `root` as it is now. Only for a
// widget that is not visible (a visible one is kept up to date by Qt).
void refreshHiddenLayouts(QWidget *root);

// The stack's width (and, with Qt::Vertical, its height) follows its
// current page: the other pages' sizes are ignored (their size policy is
// Ignored in those directions while they are not current), so that a wide or
// tall page that is not shown does not widen or heighten the dock or panel
// that holds the stack.
void sizeStackByCurrentPage(QStackedWidget *stack, Qt::Orientations directions = Qt::Horizontal);

// Marks the sizes of every widget and layout under `root`, shown or not, out
// of date (after a font or style change, which Qt passes on to the cached
// sizes of shown widgets only as far as each one reports it).
void refreshAllLayouts(QWidget *root);

// The scroll area is as high as what it holds, and follows it when its rows
// change (a font, a style, a row shown or hidden): its height is set anew
// whenever the contents lay out anew. It never scrolls up and down.
void sizeScrollAreaByContents(QScrollArea *area);

// A row of controls (a view's tool bar) that keeps every control at its
// least width: in less room than the row needs, the area scrolls it
// sideways instead of squeezing the controls over one another. The area is
// as high as the row, and the scroll bar when it shows.
void scrollStripSideways(QScrollArea *area);

// The dock that holds `w` where it is docked in a main window, that window
// put in `window`; nullptr (and no window) for a floating dock or a widget
// no dock holds.
QDockWidget *dockedIn(QWidget *w, QMainWindow **window);

// A dock that shows `area` grows taller, as far as the docks above and
// below it in its column can give up room, and wider, as far as the window's
// centre can, whenever what the area holds needs more than it shows (a
// wall's tiles, a larger font, a dock beside it that took room, the window
// made smaller and larger again): nothing it holds scrolls while the window
// has the room. It never shrinks by itself.
void growDockWithContents(QScrollArea *area);

// The column of docks in `area` of `window` made no wider than its widest
// shown dock needs, once the window has taken in what was just shown or
// hidden: a wide dock that went (a task panel) leaves no empty band beside
// the others, the window's centre takes the room.
void narrowDockColumn(QMainWindow *window, Qt::DockWidgetArea area);

// A dock no taller than the widget it shows needs (the least height of its
// rows, spacers left out): the
// docks above and below it in its column take the rest, rather than the
// dock keeping an empty band while another one scrolls. Followed whenever
// the widget lays out anew (a font, a style, a language, another page).
void holdDockToContentsHeight(QDockWidget *dock);
