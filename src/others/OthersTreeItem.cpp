/*
 * Keeps a tree of table rows, each item owning its children through raw pointers and holding one
 * value per column. Positions out of range are answered with null, an empty QVariant or false and
 * change nothing. Column changes run down the subtree from the item they are called on, so they
 * start at the root to keep all rows equally wide.
 */
#include "others/OthersTreeItem.h"

OthersTreeItem::OthersTreeItem(const QVector<QVariant> &data, OthersTreeItem *parent)
    : itemData(data), parentItem(parent)
{
}

OthersTreeItem::~OthersTreeItem()
{
    qDeleteAll(childItems);
}

OthersTreeItem *OthersTreeItem::child(int position) const
{
    return (position >= 0 && position < childItems.size()) ? childItems.at(position) : nullptr;
}

int OthersTreeItem::childCount() const
{
    return childItems.size();
}

int OthersTreeItem::childNumber() const
{
    // A linear search among the siblings; the list holds non-const pointers, hence the cast. An
    // item without a parent answers 0.
    return parentItem ? parentItem->childItems.indexOf(const_cast<OthersTreeItem *>(this)) : 0;
}

int OthersTreeItem::columnCount() const
{
    return itemData.size();
}

QVariant OthersTreeItem::data(int column) const
{
    return (column >= 0 && column < itemData.size()) ? itemData.at(column) : QVariant();
}

bool OthersTreeItem::setData(int column, const QVariant &value)
{
    if (column < 0 || column >= itemData.size())
        return false;
    itemData[column] = value;
    return true;
}

bool OthersTreeItem::insertChildren(int position, int count, int columns)
{
    if (position < 0 || position > childItems.size() || count < 0)
        return false;
    // Each blank item goes in at the same position and pushes the earlier ones down.
    for (int row = 0; row < count; ++row)
        childItems.insert(position, new OthersTreeItem(QVector<QVariant>(columns), this));
    return true;
}

bool OthersTreeItem::insertColumns(int position, int columns)
{
    if (position < 0 || position > itemData.size() || columns < 0)
        return false;
    for (int column = 0; column < columns; ++column)
        itemData.insert(position, QVariant());
    // A child with fewer columns than position refuses and stays as it is; its answer is not
    // looked at.
    for (OthersTreeItem *child : qAsConst(childItems))
        child->insertColumns(position, columns);
    return true;
}

bool OthersTreeItem::removeChildren(int position, int count)
{
    if (position < 0 || count < 0 || position + count > childItems.size())
        return false;
    // Taking an item out moves the next one into its place: position 1 and count 2 delete the old
    // items 1 and 2.
    for (int row = 0; row < count; ++row)
        delete childItems.takeAt(position);
    return true;
}

bool OthersTreeItem::removeColumns(int position, int columns)
{
    if (position < 0 || columns < 0 || position + columns > itemData.size())
        return false;
    for (int column = 0; column < columns; ++column)
        itemData.remove(position);
    for (OthersTreeItem *child : qAsConst(childItems))
        child->removeColumns(position, columns);
    return true;
}
