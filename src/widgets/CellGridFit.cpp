#include "CellGridFit.h"

#include "widgets/NextTurn.h"

#include <QEvent>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace CellGrid {

QSize fittedCellSize(const QSize &base, int columns, int available, int spacing, int minWidth)
{
    if (columns <= 0 || base.width() <= 0)
        return base;
    const int width = qMax(minWidth, (available - spacing * (columns - 1)) / columns);
    if (width >= base.width())
        return base;
    // The height follows by base's proportions, rounded down so that the
    // picture inside keeps its shape.
    return QSize(width, int(qint64(width) * base.height() / base.width()));
}

QSize fittedCellSize(const QSize &base, int columns, int rows, const QSize &available, const QSize &spacing,
                     int minWidth)
{
    const QSize byWidth = fittedCellSize(base, columns, available.width(), spacing.width(), minWidth);
    if (rows <= 0 || base.height() <= 0)
        return byWidth;
    const int height = (available.height() - spacing.height() * (rows - 1)) / rows;
    if (height >= byWidth.height())
        return byWidth;
    const int width = int(qint64(height) * base.width() / base.height());
    if (width < minWidth)
        return byWidth;
    return QSize(width, int(qint64(width) * base.height() / base.width()));
}

namespace {
// The extent of the grid's widgets along one direction.
int extent(const QGridLayout *grid, bool columns)
{
    int count = 0;
    for (int i = 0; grid && i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        count = qMax(count, columns ? column + columnSpan : row + rowSpan);
    }
    return count;
}
} // namespace

int columnCount(const QGridLayout *grid)
{
    return extent(grid, true);
}

int rowCount(const QGridLayout *grid)
{
    return extent(grid, false);
}

} // namespace CellGrid

CellGridFit::CellGridFit(QScrollArea *area, QGridLayout *grid, const QSize &base, int minWidth,
                         std::function<void(const QSize &)> apply, QObject *parent)
    : QObject(parent ? parent : area)
    , mArea(area)
    , mGrid(grid)
    , mBase(base)
    , mMinWidth(minWidth)
    , mApply(std::move(apply))
    , mFitLater(new NextTurn(this, [this] { fit(); }))
{
    connect(area, &QObject::destroyed, this, [this] { mArea = nullptr; });
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
}

void CellGridFit::fit()
{
    if (mUserSized || !mArea || !mArea->isVisible())
        return;
    const int bar = mArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mArea);
    const QMargins grid = mGrid->contentsMargins();
    QMargins around;
    QLayout *layout = mArea->widget() ? mArea->widget()->layout() : nullptr;
    if (layout)
        around = layout->contentsMargins();
    const QSize spacing(qMax(0, mGrid->horizontalSpacing()), qMax(0, mGrid->verticalSpacing()));
    const int rows = CellGrid::rowCount(mGrid);
    // What the contents hold above and below the rows of cells (margins,
    // anything laid out beside the grid): the contents' least height less
    // the grid's own (which counts only the cells shown).
    int overhead = grid.top() + grid.bottom() + around.top() + around.bottom();
    if (layout && layout != mGrid && rows > 0)
        overhead = qMax(overhead, layout->minimumSize().height() - mGrid->minimumSize().height() + grid.top()
                                      + grid.bottom());
    // The room of the view itself, the scroll bars given back: a bar that
    // shows now goes once the cells fit.
    const QScrollBar *vertical = mArea->verticalScrollBar();
    const QScrollBar *horizontal = mArea->horizontalScrollBar();
    const QSize view = mArea->viewport()->size()
                       + QSize(vertical->isVisible() ? vertical->width() : 0,
                               horizontal->isVisible() ? horizontal->height() : 0);
    const QSize available(view.width() - bar - grid.left() - grid.right() - around.left() - around.right(),
                          view.height() - overhead);
    const QSize fitted = CellGrid::fittedCellSize(mBase, CellGrid::columnCount(mGrid), CellGrid::rowCount(mGrid),
                                                  available, spacing, mMinWidth);
    if (fitted == mLast)
        return;
    mLast = fitted;
    mApply(fitted);
    // The grid is laid out anew in the room its widget has now: a layout
    // left with the width of the cells before keeps them apart by the
    // difference (and the right-hand ones past the view's edge).
    if (QWidget *contents = mArea->widget())
        if (QLayout *layout = contents->layout()) {
            layout->invalidate();
            layout->activate();
        }
}

bool CellGridFit::eventFilter(QObject *watched, QEvent *event)
{
    // The view's size changed (the window, a dock beside it, a font), or
    // the view came on screen: the cells are fitted to the new size at once,
    // so that no picture is drawn in cells of the old size, and again once
    // the view has finished its own handling of the change (new cell sizes
    // set while it lays its scroll bars out leave it with the bars of the
    // old sizes, over cells that now fit).
    const QEvent::Type type = event->type();
    if ((type == QEvent::Resize || type == QEvent::Show) && mArea
        && (watched == mArea || watched == mArea->viewport())) {
        if (type == QEvent::Resize && watched != mArea)
            fit();
        mFitLater->request();
    }
    return QObject::eventFilter(watched, event);
}
