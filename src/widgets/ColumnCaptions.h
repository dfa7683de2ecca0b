#pragma once

class QTableView;

// Table columns as wide as their header captions need in the font in force
// (initial widths are chosen for the normal font size).
namespace ColumnCaptions {

// Widens every shown column whose caption is wider than the column. Columns
// that stretch, and columns of width 0 (kept out of sight), are left alone.
void fit(QTableView *view);

// fit() now and again whenever the header's font or style changes or its
// captions are set anew (a language switch).
void keepFitted(QTableView *view);

} // namespace ColumnCaptions
