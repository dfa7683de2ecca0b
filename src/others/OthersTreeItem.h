#pragma once

#include <QList>
#include <QVariant>
#include <QVector>

// One row of the table of further settings (the root item holds the header
// texts): a value per column and the child rows.
class OthersTreeItem
{
public:
    explicit OthersTreeItem(const QVector<QVariant> &data, OthersTreeItem *parent = nullptr);
    ~OthersTreeItem();

    OthersTreeItem *child(int position) const;
    int childCount() const;
    int childNumber() const;
    int columnCount() const;
    QVariant data(int column) const;
    bool setData(int column, const QVariant &value);
    bool insertChildren(int position, int count, int columns);
    bool insertColumns(int position, int columns);
    bool removeChildren(int position, int count);
    bool removeColumns(int position, int columns);
    OthersTreeItem *parent() const { return parentItem; }

private:
    QList<OthersTreeItem *> childItems;
    QVector<QVariant> itemData;
    OthersTreeItem *parentItem;
};
