/*
 * Builds a tree of rows in which each node holds one QVariant per column, owns its child nodes and
 * keeps a plain pointer to its parent. Edits check their range first and return false with nothing
 * changed when it does not fit. Column edits then go on down the subtree, so that the rows below
 * follow the row they start from.
 */
#include "SchedulerTreeItem.h"

SchedulerTreeItem::SchedulerTreeItem(const QVector<QVariant> &data, SchedulerTreeItem *parent)
    : mItemData(data), mParentItem(parent)
{
}

SchedulerTreeItem::~SchedulerTreeItem()
{
    qDeleteAll(mChildItems);
}

SchedulerTreeItem *SchedulerTreeItem::child(int row) const
{
    return row >= 0 && row < mChildItems.size() ? mChildItems.at(row) : nullptr;
}

int SchedulerTreeItem::childCount() const
{
    return mChildItems.size();
}

int SchedulerTreeItem::columnCount() const
{
    return mItemData.size();
}

QVariant SchedulerTreeItem::data(int column) const
{
    return column >= 0 && column < mItemData.size() ? mItemData.at(column) : QVariant();
}

bool SchedulerTreeItem::setData(int column, const QVariant &value)
{
    if (column < 0 || column >= mItemData.size())
        return false;
    mItemData[column] = value;
    return true;
}

int SchedulerTreeItem::childNumber() const
{
    // The root has no parent to be counted in, so it reports 0.
    if (!mParentItem)
        return 0;
    return mParentItem->mChildItems.indexOf(const_cast<SchedulerTreeItem *>(this));
}

SchedulerTreeItem *SchedulerTreeItem::parentItem() const
{
    return mParentItem;
}

bool SchedulerTreeItem::insertChildren(int position, int count, int columns)
{
    if (position < 0 || position > mChildItems.size())
        return false;
    // Inserting at the same position each time is enough because the new rows are all blank; a
    // position equal to the child count appends.
    for (int i = 0; i < count; ++i)
        mChildItems.insert(position, new SchedulerTreeItem(QVector<QVariant>(qMax(0, columns)), this));
    return true;
}

bool SchedulerTreeItem::removeChildren(int position, int count)
{
    if (position < 0 || position + count > mChildItems.size())
        return false;
    // takeAt takes the child out of the list before it is deleted, since the destructor does not
    // tell the parent. Later children move up, so the position stays the same: position 1, count 2
    // of four rows leaves the old rows 0 and 3.
    for (int i = 0; i < count; ++i)
        delete mChildItems.takeAt(position);
    return true;
}

bool SchedulerTreeItem::insertColumns(int position, int columns)
{
    if (position < 0 || position > mItemData.size())
        return false;
    for (int i = 0; i < columns; ++i)
        mItemData.insert(position, QVariant());
    for (SchedulerTreeItem *child : qAsConst(mChildItems))
        child->insertColumns(position, columns);
    return true;
}

bool SchedulerTreeItem::removeColumns(int position, int columns)
{
    if (position < 0 || position + columns > mItemData.size())
        return false;
    for (int i = 0; i < columns; ++i)
        mItemData.remove(position);
    for (SchedulerTreeItem *child : qAsConst(mChildItems))
        child->removeColumns(position, columns);
    return true;
}
