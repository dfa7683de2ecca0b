#pragma once

#include <QSet>

class QTableView;

// Table columns as wide as their header captions (and, when asked, their
// cells' texts) need in the font in force (initial widths are chosen for the
// normal font size).
namespace ColumnCaptions {

// What a column makes room for.
enum class Room { Captions, CaptionsAndCells };

// Widens every shown column whose caption (or, with CaptionsAndCells, the
// text of a shown cell) is wider than the column. Columns that stretch, and
// columns of width 0 (kept out of sight), are left alone, except a stretched
// last column left narrower than its text: it takes the width it needs (the
// table scrolls sideways) until the other columns leave it room again.
void fit(QTableView *view, Room room = Room::Captions);

// Widens the shown columns among `columns` (every column when empty) that
// are narrower than the text of a cell in `rows`; the other cells were
// fitted before. The stretched last column is judged as fit() does when it
// is among them.
void fitCells(QTableView *view, const QSet<int> &rows, const QSet<int> &columns);

// fit() now and again whenever the header's font or style changes or its
// captions are set anew (a language switch); with CaptionsAndCells also when
// cells change or rows come (then only those cells are measured).
void keepFitted(QTableView *view, Room room = Room::Captions);

} // namespace ColumnCaptions
