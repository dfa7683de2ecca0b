#pragma once

#include <QObject>
#include <QSize>

#include <functional>

class NextTurn;
class QGridLayout;
class QScrollArea;

namespace CellGrid {

// The cells of a grid `columns` wide laid side by side in `available`
// pixels with `spacing` between them: `base` when they fit, else as wide as
// fits (never below minWidth) with base's proportions. `base` for no column.
QSize fittedCellSize(const QSize &base, int columns, int available, int spacing, int minWidth);

// The same, and `rows` of them one above the other in `availableHeight`
// with `rowSpacing` between: smaller still, with base's proportions, when
// that lets every row show whole at no less than minWidth; else as wide as
// the width allows (the grid then scrolls up and down).
QSize fittedCellSize(const QSize &base, int columns, int rows, const QSize &available, const QSize &spacing,
                     int minWidth);

// The number of columns and of rows the grid's widgets take.
int columnCount(const QGridLayout *grid);
int rowCount(const QGridLayout *grid);

} // namespace CellGrid

// Keeps the equal cells of a grid of projectors (one preview, editor or
// mask view per cell) in a scroll area as large as the view allows: at their
// base size when the grid's columns fit its width side by side and its rows
// its height, else as small as they must be, with the base's proportions and
// never below a floor (below it the rows scroll up and down; the columns
// always fit side by side). The width counted is the view's less a vertical
// scroll bar (whether one shows or not, so that the fit never depends on it)
// and the margins of the grid and of the layout around it; the height the
// view's less those margins. The cells are fitted again whenever the view's
// size changes and when fit() is called (the grid rebuilt); a view not shown
// has no size yet and is fitted when it shows. A size the user chose
// (Ctrl+wheel, setUserSized) is kept. Once the area is destroyed the fit
// does nothing.
class CellGridFit : public QObject
{
    Q_OBJECT
public:
    CellGridFit(QScrollArea *area, QGridLayout *grid, const QSize &base, int minWidth,
                std::function<void(const QSize &)> apply, QObject *parent = nullptr);

    void fit();
    void setUserSized(bool userSized) { mUserSized = userSized; }
    bool userSized() const { return mUserSized; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Null from the moment the area signals `destroyed`: its view and
    // contents, destroyed after that, still send the filter their events.
    QScrollArea *mArea;
    QGridLayout *mGrid;
    QSize mBase;
    int mMinWidth;
    std::function<void(const QSize &)> mApply;
    QSize mLast;
    bool mUserSized = false;
    NextTurn *mFitLater;
};
