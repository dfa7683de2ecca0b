/*
 * Maps Qt's index-based model calls onto a tree of StatusTreeItem nodes under one root, which the
 * model owns. An index carries a pointer to its row's node, so lookups go straight to the node,
 * while an invalid index means the root. The root's width counts as the column count everywhere,
 * hence column changes start there. Changes made through the model interface are announced to
 * views, but the initial filling from text lines is not.
 */
#include "status/TreeTableModel.h"

#include "status/StatusTreeItem.h"

TreeTableModel::TreeTableModel(const QStringList &headers, QObject *parent) : QAbstractItemModel(parent)
{
    QVector<QVariant> titles;
    titles.reserve(headers.size());
    for (const QString &header : headers)
        titles << header;
    mRootItem = new StatusTreeItem(titles);
}

TreeTableModel::~TreeTableModel()
{
    // Deleting the root deletes its children in turn, so the rows need no separate cleanup.
    delete mRootItem;
}

StatusTreeItem *TreeTableModel::getItem(const QModelIndex &index) const
{
    if (index.isValid()) {
        if (auto *item = static_cast<StatusTreeItem *>(index.internalPointer()))
            return item;
    }
    return mRootItem;
}

// Rows go in without begin and end notifications, so this belongs in construction, before a view
// is attached. An empty part is dropped and shifts the rest left: "A,,B" fills columns 0 and 1. A
// part holding a space is kept, so "A, ,B" leaves column 1 blank and puts B in column 2.
void TreeTableModel::appendRows(const QStringList &lines)
{
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(QLatin1Char(','), Qt::SkipEmptyParts);
        const int row = mRootItem->childCount();
        if (!mRootItem->insertChildren(row, 1, mRootItem->columnCount()))
            continue;
        StatusTreeItem *item = mRootItem->child(row);
        for (int column = 0; column < parts.size() && column < item->columnCount(); ++column)
            item->setData(column, parts.at(column).simplified());
    }
}

QModelIndex TreeTableModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only column 0 of a row can have children, the usual Qt convention; rowCount keeps the same
    // rule.
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    if (column < 0 || column >= columnCount(parent))
        return QModelIndex();
    StatusTreeItem *childItem = getItem(parent)->child(row);
    if (!childItem)
        return QModelIndex();
    // All columns of a row share one node pointer; the column is held in the index alone.
    return createIndex(row, column, childItem);
}

int TreeTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return getItem(parent)->childCount();
}

bool TreeTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    if (!getItem(index)->setData(index.column(), value))
        return false;
    // The empty role list tells views that any role may have changed, which matters where colours,
    // words or icons are derived from a cell.
    emit dataChanged(index, index, {});
    return true;
}

QModelIndex TreeTableModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    StatusTreeItem *parentItem = getItem(index)->parent();
    // A top-level row answers with an invalid parent, because the root is never given an index of
    // its own.
    if (!parentItem || parentItem == mRootItem)
        return QModelIndex();
    return createIndex(parentItem->childNumber(), 0, parentItem);
}

int TreeTableModel::columnCount(const QModelIndex &) const
{
    return mRootItem->columnCount();
}

QVariant TreeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return mRootItem->data(section);
    return QVariant();
}

bool TreeTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (role != Qt::EditRole || orientation != Qt::Horizontal)
        return false;
    if (!mRootItem->setData(section, value))
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool TreeTableModel::insertRows(int position, int rows, const QModelIndex &parent)
{
    StatusTreeItem *parentItem = getItem(parent);
    // Bad ranges are refused before beginInsertRows, since views must not be told of a change that
    // does not happen.
    if (rows <= 0 || position < 0 || position > parentItem->childCount())
        return false;
    // Qt expects the last row inclusively: 3 rows at position 2 are announced as 2 to 4.
    beginInsertRows(parent, position, position + rows - 1);
    const bool ok = parentItem->insertChildren(position, rows, mRootItem->columnCount());
    endInsertRows();
    return ok;
}

bool TreeTableModel::removeRows(int position, int rows, const QModelIndex &parent)
{
    StatusTreeItem *parentItem = getItem(parent);
    if (rows <= 0 || position < 0 || position + rows > parentItem->childCount())
        return false;
    // Views must hear of the removal while the nodes still exist, because their indexes point at
    // them; the deletion comes after this call.
    beginRemoveRows(parent, position, position + rows - 1);
    const bool ok = parentItem->removeChildren(position, rows);
    endRemoveRows();
    return ok;
}

bool TreeTableModel::insertColumns(int position, int columns, const QModelIndex &parent)
{
    if (columns <= 0 || position < 0 || position > mRootItem->columnCount())
        return false;
    beginInsertColumns(parent, position, position + columns - 1);
    // The root passes the change down to every row, so titles and cells are widened in one step.
    const bool ok = mRootItem->insertColumns(position, columns);
    endInsertColumns();
    return ok;
}

bool TreeTableModel::removeColumns(int position, int columns, const QModelIndex &parent)
{
    if (columns <= 0 || position < 0 || position + columns > mRootItem->columnCount())
        return false;
    beginRemoveColumns(parent, position, position + columns - 1);
    const bool ok = mRootItem->removeColumns(position, columns);
    endRemoveColumns();
    // Rows without columns could not be reached by any index. They go after endRemoveColumns so
    // that the two notifications do not nest.
    if (mRootItem->columnCount() == 0 && mRootItem->childCount() > 0)
        removeRows(0, mRootItem->childCount());
    return ok;
}
