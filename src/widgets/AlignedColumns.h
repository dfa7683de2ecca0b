#pragma once

#include <QList>

class QGridLayout;
class QWidget;

// Grids shown one above the other in `owner` (a form and the pages of a
// stack below it) whose first columns hold captions: their first columns
// are made as wide as the widest caption among them, so that the controls
// beside the captions start at one line. Kept so whenever a font, a style
// or a language gives the captions other widths; room to spare goes to the
// controls' columns (the last column stretches, unless a grid says
// otherwise). The grids must start at the same left edge.
namespace AlignedColumns {

void alignFirstColumns(QWidget *owner, const QList<QGridLayout *> &grids);

} // namespace AlignedColumns
