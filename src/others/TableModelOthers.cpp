/*
 * Splits text data into lines, turns them into table rows once at construction, and then answers
 * the view's cell and flag queries from the tree items. Editing is decided row by row through the
 * provider, which is asked again on each flags query.
 */
#include "others/TableModelOthers.h"

#include "status/StatusTreeItem.h"

TableModelOthers::TableModelOthers(const QStringList &headers, const QString &data, QObject *parent)
    : TableModelOthers(headers, data.split(QLatin1Char('\n')), parent)
{
}

TableModelOthers::TableModelOthers(const QStringList &headers, const QStringList &lines, QObject *parent)
    : TreeTableModel(headers, parent)
{
    appendRows(lines);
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

Qt::ItemFlags TableModelOthers::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Column 0 of the same row is read, so every cell follows its row's projector.
    const QString address = this->index(index.row(), 0, index.parent()).data().toString();
    if (mConnected && mConnected(address))
        return QAbstractItemModel::flags(index) | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    return Qt::NoItemFlags;
}
