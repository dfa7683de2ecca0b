#pragma once

// The operator's screen: the part of the display that no display output
// named by the setting "DisplayOutputs" takes. The outputs feed projectors
// (the calibration's pattern windows sit on them); the program's own windows
// belong beside them, where the operator works. On a display that shows a
// single screen spanning everything (a virtual X server) that part is a
// rectangle of that screen; with separate monitors it is the monitor no
// output takes. The main window maximises there and every dialog opens
// there.

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

namespace OperatorScreen {

// Output rectangles from a setting: geometries "WIDTHxHEIGHT+X+Y" separated
// by blanks or commas ("1920x1200+0+0 1920x1200+1920+0"); none when the
// text is empty or not of that form, or a size is not positive.
std::optional<QList<QRect>> parseOutputs(const QString &text);

// The largest rectangle of `screen` that overlaps none of `outputs` (of
// two as large, the one further left, then further up): the whole screen
// when no output overlaps it, an empty rectangle when they cover it.
QRect freeArea(const QRect &screen, const QList<QRect> &outputs);

// The operator's area among `screens` (each screen's available geometry,
// the primary screen first): the largest free area of a screen, the
// primary's when it is as large as any. Empty when no output is named or
// the outputs cover every screen.
QRect chooseArea(const QList<QRect> &screens, const QList<QRect> &outputs);

// `window` placed in `area`: no larger than the area, moved in as far as
// needed when it lies partly outside, centred in it when wholly outside.
QRect placeInside(const QRect &window, const QRect &area);

// The outputs the settings name; the program reads them once at its start.
// Naming outputs also keeps every dialog that opens on the operator's area
// (a watch on the application's windows, in force from then on).
void setOutputs(const QList<QRect> &outputs);
QList<QRect> outputs();

// The operator's area on the screens as they are now; empty when no output
// is named or the outputs cover every screen (then windows go where the
// platform puts them).
QRect area();

// True when the area is a part of its screen: the platform's own
// maximising would reach over an output.
bool areaIsPartOfScreen();

// Moves a top-level window into the operator's area (nothing when there is
// none); its frame counts.
void keepOnArea(QWidget *window);

} // namespace OperatorScreen
