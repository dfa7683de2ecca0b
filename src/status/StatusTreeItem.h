#pragma once

#include <QList>
#include <QVariant>
#include <QVector>

// One node of a table over a tree of rows (the status, schedule and further
// settings tables): the invisible root holds the header texts, its children
// are the rows. A node owns its children. Out-of-range positions and columns
// are refused (null, invalid value or false), never an error.
class StatusTreeItem
{
public:
    explicit StatusTreeItem(const QVector<QVariant> &values, StatusTreeItem *parent = nullptr);
    ~StatusTreeItem();

    StatusTreeItem(const StatusTreeItem &) = delete;
    StatusTreeItem &operator=(const StatusTreeItem &) = delete;

    StatusTreeItem *child(int position) const;
    int childCount() const;
    int childNumber() const;
    int columnCount() const;
    QVariant data(int column) const;
    bool setData(int column, const QVariant &value);
    bool insertChildren(int position, int count, int columns);
    bool removeChildren(int position, int count);
    bool insertColumns(int position, int columns);
    bool removeColumns(int position, int columns);
    StatusTreeItem *parent() const;

private:
    QList<StatusTreeItem *> mChildren;
    QVector<QVariant> mValues;
    StatusTreeItem *mParent;
};
