#include "CellGridFit.h"

#include <QEvent>
#include <QGridLayout>
#include <QScrollArea>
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

int columnCount(const QGridLayout *grid)
{
    int columns = 0;
    for (int i = 0; grid && i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        columns = qMax(columns, column + columnSpan);
    }
    return columns;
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
{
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
    if (QWidget *contents = mArea->widget())
        if (QLayout *layout = contents->layout())
            around = layout->contentsMargins();
    const int available =
        mArea->contentsRect().width() - bar - grid.left() - grid.right() - around.left() - around.right();
    const int spacing = qMax(0, mGrid->horizontalSpacing());
    const QSize fitted =
        CellGrid::fittedCellSize(mBase, CellGrid::columnCount(mGrid), available, spacing, mMinWidth);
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
    // The view's width changed (the window, a dock beside it, a font), or
    // the view came on screen.
    if (mArea && (watched == mArea->viewport() || watched == mArea)
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fit();
    return QObject::eventFilter(watched, event);
}
