#include "others/TableModelOthers.h"

#include "others/OthersTreeItem.h"

TableModelOthers::TableModelOthers(const QStringList &headers, const QString &data, QObject *parent)
    : QAbstractItemModel(parent)
{
    build(headers, data.split(QLatin1Char('\n')));
}

TableModelOthers::TableModelOthers(const QStringList &headers, const QStringList &lines, QObject *parent)
    : QAbstractItemModel(parent)
{
    build(headers, lines);
}

TableModelOthers::~TableModelOthers()
{
    delete rootItem;
}

void TableModelOthers::build(const QStringList &headers, const QStringList &lines)
{
    QVector<QVariant> rootData;
    for (const QString &header : headers)
        rootData << header;
    rootItem = new OthersTreeItem(rootData);
    setupModelData(lines, rootItem);
}

void TableModelOthers::setupModelData(const QStringList &lines, OthersTreeItem *parent)
{
    if (lines.size() < 2)
        return;
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(QLatin1Char(','), Qt::SkipEmptyParts);
        const int row = parent->childCount();
        parent->insertChildren(row, 1, rootItem->columnCount());
        OthersTreeItem *item = parent->child(row);
        for (int column = 0; column < parts.size() && column < item->columnCount(); ++column)
            item->setData(column, parts.at(column).simplified());
    }
}

OthersTreeItem *TableModelOthers::getItem(const QModelIndex &index) const
{
    if (index.isValid()) {
        if (auto *item = static_cast<OthersTreeItem *>(index.internalPointer()))
            return item;
    }
    return rootItem;
}

QModelIndex TableModelOthers::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    // Out-of-range positions give no index (the model contract).
    if (row < 0 || column < 0 || column >= rootItem->columnCount())
        return QModelIndex();
    OthersTreeItem *child = getItem(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TableModelOthers::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    OthersTreeItem *parentItem = getItem(index)->parent();
    if (!parentItem || parentItem == rootItem)
        return QModelIndex();
    return createIndex(parentItem->childNumber(), 0, parentItem);
}

int TableModelOthers::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return getItem(parent)->childCount();
}

int TableModelOthers::columnCount(const QModelIndex &) const
{
    return rootItem->columnCount();
}

QVariant TableModelOthers::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return index.column() == 8 ? 134 : 132;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    return getItem(index)->data(index.column());
}

bool TableModelOthers::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    const bool ok = getItem(index)->setData(index.column(), value);
    if (ok)
        emit dataChanged(index, index, {});
    return ok;
}

QVariant TableModelOthers::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return rootItem->data(section);
    return QVariant();
}

bool TableModelOthers::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (role != Qt::EditRole || orientation != Qt::Horizontal)
        return false;
    const bool ok = rootItem->setData(section, value);
    if (ok)
        emit headerDataChanged(orientation, section, section);
    return ok;
}

bool TableModelOthers::insertRows(int position, int rows, const QModelIndex &parent)
{
    OthersTreeItem *parentItem = getItem(parent);
    if (position < 0 || position > parentItem->childCount() || rows < 1)
        return false;
    beginInsertRows(parent, position, position + rows - 1);
    const bool ok = parentItem->insertChildren(position, rows, rootItem->columnCount());
    endInsertRows();
    return ok;
}

bool TableModelOthers::insertColumns(int position, int columns, const QModelIndex &parent)
{
    if (position < 0 || position > rootItem->columnCount() || columns < 1)
        return false;
    beginInsertColumns(parent, position, position + columns - 1);
    const bool ok = rootItem->insertColumns(position, columns);
    endInsertColumns();
    return ok;
}

bool TableModelOthers::removeRows(int position, int rows, const QModelIndex &parent)
{
    OthersTreeItem *parentItem = getItem(parent);
    if (position < 0 || rows < 1 || position + rows > parentItem->childCount())
        return false;
    beginRemoveRows(parent, position, position + rows - 1);
    const bool ok = parentItem->removeChildren(position, rows);
    endRemoveRows();
    return ok;
}

bool TableModelOthers::removeColumns(int position, int columns, const QModelIndex &parent)
{
    if (position < 0 || columns < 1 || position + columns > rootItem->columnCount())
        return false;
    beginRemoveColumns(parent, position, position + columns - 1);
    const bool ok = rootItem->removeColumns(position, columns);
    endRemoveColumns();
    if (rootItem->columnCount() == 0 && rootItem->childCount() > 0)
        removeRows(0, rowCount());
    return ok;
}

Qt::ItemFlags TableModelOthers::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const QString address = this->index(index.row(), 0, index.parent()).data().toString();
    if (mConnectedIPs.contains(address))
        return QAbstractItemModel::flags(index) | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    return Qt::NoItemFlags;
}

void TableModelOthers::slotUpdateConnectedIP(QStringList slIP)
{
    mConnectedIPs = slIP;
}
