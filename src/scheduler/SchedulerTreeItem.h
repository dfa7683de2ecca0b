#pragma once

#include <QList>
#include <QVariant>
#include <QVector>

// One row of the schedule table (or its root, which holds the column titles):
// a value per column and the rows below it, which it owns.
class SchedulerTreeItem
{
public:
    explicit SchedulerTreeItem(const QVector<QVariant> &data, SchedulerTreeItem *parent = nullptr);
    ~SchedulerTreeItem();
    SchedulerTreeItem(const SchedulerTreeItem &) = delete;
    SchedulerTreeItem &operator=(const SchedulerTreeItem &) = delete;

    SchedulerTreeItem *child(int row) const;
    int childCount() const;
    int columnCount() const;
    QVariant data(int column) const;
    bool setData(int column, const QVariant &value);
    int childNumber() const;
    SchedulerTreeItem *parentItem() const;
    bool insertChildren(int position, int count, int columns);
    bool removeChildren(int position, int count);
    bool insertColumns(int position, int columns);
    bool removeColumns(int position, int columns);

private:
    QList<SchedulerTreeItem *> mChildItems;
    QVector<QVariant> mItemData;
    SchedulerTreeItem *mParentItem;
};
