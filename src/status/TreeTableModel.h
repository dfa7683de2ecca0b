#pragma once

#include <QAbstractItemModel>
#include <QStringList>

class StatusTreeItem;

// A table over a tree of StatusTreeItem nodes: the invisible root holds the
// column titles (the horizontal header), its children are the rows. Gives the
// editable-model operations the tables share (indexes, parent, header, cell
// edits, inserting and removing rows and columns) and the rows read from
// lines of text; the tables add their own cells, flags and checks.
class TreeTableModel : public QAbstractItemModel
{
public:
    TreeTableModel(const QStringList &headers, QObject *parent);
    ~TreeTableModel() override;

    // Rows of the root; an index past a row or column is invalid.
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    using QObject::parent;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // A cell's value, edit role only; announced as changed.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Horizontal titles, edit role only.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    // Rows of as many columns as there are titles; a position outside the
    // rows or a count below 1 is refused.
    bool insertRows(int position, int rows, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int position, int rows, const QModelIndex &parent = QModelIndex()) override;
    // Columns of the titles and of every row; taking the last one away takes
    // the rows too.
    bool insertColumns(int position, int columns, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int position, int columns, const QModelIndex &parent = QModelIndex()) override;

protected:
    // The node of an index; the root for an invalid one.
    StatusTreeItem *getItem(const QModelIndex &index) const;
    // One row for each line after the first (which is skipped): its
    // comma-separated parts, simplified, fill the columns from the left
    // (empty parts dropped, parts beyond the last column lost); blank lines
    // give no row.
    void appendRows(const QStringList &lines);

    StatusTreeItem *mRootItem;
};
