/*
 * Keeps one row of cell values together with the rows below it, and links each node to its parent
 * so that a tree can be walked both ways. Structural changes start at the node they are called on.
 * Row changes touch only its own children, while column changes run down through the whole
 * subtree, so a call on the root keeps titles and rows equally wide.
 */
#include "status/StatusTreeItem.h"

StatusTreeItem::StatusTreeItem(const QVector<QVariant> &values, StatusTreeItem *parent)
    : mValues(values), mParent(parent)
{
}

StatusTreeItem::~StatusTreeItem()
{
    qDeleteAll(mChildren);
}

StatusTreeItem *StatusTreeItem::child(int position) const
{
    if (position < 0 || position >= mChildren.size())
        return nullptr;
    return mChildren.at(position);
}

int StatusTreeItem::childCount() const
{
    return mChildren.size();
}

int StatusTreeItem::childNumber() const
{
    if (!mParent)
        return 0;
    // The position is searched for among the siblings, so the cost grows with the row count; the
    // cast is needed because the list holds non-const pointers.
    return mParent->mChildren.indexOf(const_cast<StatusTreeItem *>(this));
}

int StatusTreeItem::columnCount() const
{
    return mValues.size();
}

QVariant StatusTreeItem::data(int column) const
{
    if (column < 0 || column >= mValues.size())
        return QVariant();
    return mValues.at(column);
}

bool StatusTreeItem::setData(int column, const QVariant &value)
{
    if (column < 0 || column >= mValues.size())
        return false;
    mValues[column] = value;
    return true;
}

bool StatusTreeItem::insertChildren(int position, int count, int columns)
{
    if (position < 0 || position > mChildren.size())
        return false;
    for (int i = 0; i < count; ++i) {
        QVector<QVariant> values(qMax(columns, 0));
        // Each new node goes in at the same position and pushes the earlier ones back; as all are
        // blank, their order does not matter. A negative column count gives a row without cells.
        mChildren.insert(position, new StatusTreeItem(values, this));
    }
    return true;
}

bool StatusTreeItem::removeChildren(int position, int count)
{
    if (position < 0 || count < 0 || position + count > mChildren.size())
        return false;
    // The later children move up after each take, so the position stays fixed: position 1, count 2
    // on A B C D deletes B, then C.
    for (int i = 0; i < count; ++i)
        delete mChildren.takeAt(position);
    return true;
}

bool StatusTreeItem::insertColumns(int position, int columns)
{
    if (position < 0 || position > mValues.size())
        return false;
    for (int i = 0; i < columns; ++i)
        mValues.insert(position, QVariant());
    // A row too short for the position refuses the change for itself, and that result is not
    // passed up.
    for (StatusTreeItem *child : qAsConst(mChildren))
        child->insertColumns(position, columns);
    return true;
}

bool StatusTreeItem::removeColumns(int position, int columns)
{
    if (position < 0 || columns < 0 || position + columns > mValues.size())
        return false;
    mValues.remove(position, columns);
    for (StatusTreeItem *child : qAsConst(mChildren))
        child->removeColumns(position, columns);
    return true;
}

StatusTreeItem *StatusTreeItem::parent() const
{
    return mParent;
}
