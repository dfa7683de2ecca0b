/*
 * Places items in wrapping rows. The row breaking is done in arrange() alone: setGeometry() runs
 * it to position the items and heightForWidth() only to measure, so the height reported matches
 * the rows laid out. Items whose isEmpty() is true, such as those of hidden widgets, take neither
 * room nor a gap.
 */
#include "widgets/FlowLayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int spacing) : QLayout(parent)
{
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items, and takeAt() returns null once the list is empty, which ends the
    // loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    mItems.append(item);
}

int FlowLayout::count() const
{
    return mItems.size();
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // An index out of range gives null, which callers walking a layout take as the end.
    return mItems.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < mItems.size() ? mItems.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The height passed is 0 because arrange() reads only the width and position.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // As narrow as its widest item; the rows then stack up.
    QSize size;
    for (const QLayoutItem *item : mItems)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize().expandedTo(item->sizeHint()));
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // All in one row.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem *item : mItems) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width();
        height = qMax(height, item->sizeHint().height());
        ++shown;
    }
    const QMargins m = contentsMargins();
    // Gaps lie only between shown items: three items 50 wide with spacing 6 need 150 + 12 = 162,
    // plus margins.
    return QSize(width + qMax(0, shown - 1) * spacing() + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing();
    int y = area.y();
    int i = 0;
    const int n = mItems.size();
    while (i < n) {
        // One row: as many items as fit (at least one).
        QList<QLayoutItem *> row;
        int rowWidth = 0;
        int rowHeight = 0;
        for (; i < n; ++i) {
            QLayoutItem *item = mItems.at(i);
            if (item->isEmpty())
                continue;
            const QSize hint = item->sizeHint();
            // With a width of 100, a gap of 6 and items 40 wide, the row grows to 40, then 86; a
            // third would make 132 and starts the next row.
            const int next = row.isEmpty() ? hint.width() : rowWidth + gap + hint.width();
            // The first item is taken even when it is too wide. Otherwise the row would stay empty
            // and the items after it would never be placed.
            if (!row.isEmpty() && next > area.width())
                break;
            row << item;
            rowWidth = next;
            rowHeight = qMax(rowHeight, hint.height());
        }
        // Only empty items were left, so no row height or gap is added.
        if (row.isEmpty())
            break;
        if (apply) {
            int x = area.x() + (mCentred ? qMax(0, (area.width() - rowWidth) / 2) : 0);
            for (QLayoutItem *item : qAsConst(row)) {
                const QSize hint = item->sizeHint();
                // Lower items are centred in the row: 20 high in a row of 30 sits 5 down.
                item->setGeometry(QRect(QPoint(x, y + (rowHeight - hint.height()) / 2), hint));
                x += hint.width() + gap;
            }
        }
        y += rowHeight + gap;
    }
    const QMargins m = contentsMargins();
    // Each row added a gap after it, so the last one is taken off: two rows of 20 with gap 6 move
    // y by 52 and give 46, plus margins.
    return y - area.y() - (y > area.y() ? gap : 0) + m.top() + m.bottom();
}
