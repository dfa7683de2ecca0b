#pragma once

#include <QMap>
#include <QVector>

class QTableView;

// The columns of a table share the width of its view. Each shown column
// has a width it prefers (the form's) and a width it needs: its caption,
// the texts of its cells and any least width given (pictures a delegate
// draws). Where the view has the room every column takes what it prefers
// and one column stretches over the rest; where it has not (a long
// language, a larger font, a narrower window), the columns give up what
// they have beyond their needs, each in proportion to that, so that the
// table shows whole without a sideways scroll bar. Only when even the
// needs are wider than the view does the table scroll sideways.
namespace ColumnFit {

struct Widths
{
    QVector<int> preferred;   // by column; a missing or 0 entry: the need alone
    int stretch = -1;         // the column that takes what the others leave
    QMap<int, int> least;     // by column: a width below which it is not used
};

// The widths now.
void fit(QTableView *view, const Widths &widths);

// fit() now and whenever the view's width, its font, its style, its
// captions or its rows change (after each change has been taken in).
void keepFitted(QTableView *view, const Widths &widths);

// Asks a table kept fitted for a fit once the events now waiting are taken
// in (its model was replaced).
void refit(QTableView *view);

} // namespace ColumnFit
