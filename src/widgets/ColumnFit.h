#pragma once

#include <QMap>
#include <QVector>

class QTableView;

// The columns of a table share the width of its view. Each shown column
// has a width it prefers (the form's, or an equal share of the view) and a
// width it needs: its caption, the texts of its cells (every row's, not
// only the rows in sight) and any least width given (pictures a delegate
// draws). Where the view has the room every column takes what it prefers
// and one column stretches over the rest; where it has not (a long
// language, a larger font, a narrower window), the columns give up what
// they have beyond their needs, each in proportion to that, so that the
// table shows whole without a sideways scroll bar. Where even the needs
// are wider than the view, a table whose header wraps its captions
// (WrappingHeader) narrows the columns whose captions need the most below
// them: first as far as their captions show whole more closely padded,
// then further, the captions shortened with an ellipsis and whole in their
// tool tips, never below what their cells need; only then, and for any
// other header, does the table scroll sideways.
//
// A column at width 0 is kept out of sight and left so. A column of fixed
// size keeps that mode (the user cannot drag it), its width is fitted as
// any other's. A column the user widened or narrowed by hand keeps the
// width given until the table gets another model; the others share what it
// leaves.
namespace ColumnFit {

// The stretching column is the last one shown, whichever that is.
constexpr int LastShown = -2;

struct Widths
{
    QVector<int> preferred;   // by column; a missing or 0 entry: the need alone
    int stretch = -1;         // the column that takes what the others leave (or LastShown)
    QMap<int, int> least;     // by column: a width below which it is not used
    bool evenShare = false;   // a column with no preferred width prefers an equal share of the view
    QMap<int, int> chosen;    // by column: a width given by hand, kept as it is
};

// The widths now (a table not on screen is left as it is).
void fit(QTableView *view, const Widths &widths);

// fit() now and whenever the view's width, its font, its style, its
// captions, its rows or its shown columns change (after each change has
// been taken in). Called again for a table kept fitted, it takes `widths`
// in place of the earlier ones and fits now.
void keepFitted(QTableView *view, const Widths &widths);

// Asks a table kept fitted for a fit once the events now waiting are taken
// in (its model was replaced).
void refit(QTableView *view);

} // namespace ColumnFit
