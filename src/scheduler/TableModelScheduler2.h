#pragma once

#include "scheduler/SchedulerTreeItem.h"
#include "status/TreeTableModel.h"

#include <QLocale>

// The words the schedule table shows for the stored codes, in the schedule
// dialog's translation context, so that table and dialog agree.
QString scheduleTaskText(int task);              // "Power On", "Power Off"
QString scheduleFreqText(int freq);              // "Once", "Daily", "Weekly", "Monthly"
QString scheduleContentText(int freq, const QString &content); // weekly "1;3" -> "Mon.;Wed."

// The scheduled tasks of one projector group, one row per task (plus one
// empty row after them), read once from the schedule store by loadRows().
// Columns: 0 Id (hidden), 1 Enable, 2 task, 3 local start time, 4 frequency,
// 5 local start date, 6 day list, 7 local last run, 8 edit/delete buttons.
// Times are written as the locale given writes them (QLocale() until set).
class TableModelScheduler2 : public TreeTableModel
{
public:
    TableModelScheduler2(const QStringList &headers, const QString &data, QObject *parent = nullptr);

    void setGroupName(const QString &name);
    QString groupName() const { return mGroupName; }
    // The language the times are written in (see ScheduleTime), before loadRows().
    void setLocale(const QLocale &locale);
    void loadRows();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool insertRows(int position, int rows, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QString mGroupName;
    QLocale mLocale;
};
