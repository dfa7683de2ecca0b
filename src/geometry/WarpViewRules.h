#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

// Rules of the custom-warp and multi-projector geometry views that need no
// widget: the active warp of a catalogue value, preview pitch, keyboard help,
// zoom steps, neighbour search in the grid and the themed pictures.
namespace WarpViewRules {

// The active warp named in an "Active Warp" value such as "5 [Custom Warp]":
// the text between the first "[" and the first "]" when "[" comes first;
// empty otherwise.
QString activeWarpOfValue(const QString &value);
// A custom (mesh) warp is active: the name contains "Custom", in any case.
bool isCustomWarp(const QString &activeWarp);

// Grid pitch of a basic-warp preview: 32 for 3840 x 2160 and 3840 x 2400
// panels, 16 for every other.
int previewPitch(int width, int height);

// The keyboard help shown over the help button, with the three node move
// steps (Ctrl, Alt, Ctrl+Alt with an arrow key) in pixels.
QString keyboardHelp(double distance1, double distance2, double distance3);

// Cells grow by 64 x 42 per wheel turn away from the user while narrower
// than 1280 and shrink by as much per turn towards the user while wider
// than 320; a zero angle changes nothing.
QSize zoomedCell(const QSize &cell, int angleDelta);

// Directions of the neighbour search.
enum Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

// The first cell from (row, column) in a direction that holds an editor:
// Up tries rows row-1 down to 0, Down rows row+1 up to and including `rows`,
// Left columns column-1 down to 0, Right columns column+1 up to and including
// `columns`, staying in the same column or row. (-1, -1) when none; the
// result is (column, row) as x, y.
QPoint findNeighbour(const std::function<bool(int row, int column)> &hasEditor, int row, int column,
                     int direction, int rows, int columns);

// Themed pictures (":/images/<name>.png"): 0 dark, 1 light, any other the base theme.
QString hitIcon(int theme);
QString fullscreenIcon(int theme, bool fullscreenOn);
// Style sheet of a group read (read true) or write button.
QString groupButtonStyle(int theme, bool read);
// Frame colour of the selected cell.
QString selectionColour(int theme);
// Frame style of a cell's "frameBorder" in a colour.
QString frameStyle(const QString &colour);
// Colour of unselected frames and empty cells.
inline QString plainFrameColour() { return QStringLiteral("#4c545f"); }

} // namespace WarpViewRules
