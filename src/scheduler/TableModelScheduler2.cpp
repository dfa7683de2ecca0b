/*
 * Fills the schedule table from the store and turns the stored codes into words only when the view
 * asks for them. loadRows() puts raw values into the tree nodes through setData(), and data()
 * gives them back raw for editing or translated for display. The group name and locale have to be
 * set before loadRows(), which reads both.
 */
#include "TableModelScheduler2.h"

#include "ScheduleStore.h"
#include "ScheduleTime.h"
#include "SchedulerTreeItem.h"

#include <QCoreApplication>

namespace {

// QT_TRANSLATE_NOOP only marks a text for the translation tools; the lookup happens here at each
// call, so the words follow the language installed at that moment.
QString dialogText(const char *text)
{
    return QCoreApplication::translate("DialogAddSchedule", text);
}

} // namespace

QString scheduleTaskText(int task)
{
    switch (task) {
    case 0:
        return dialogText(QT_TRANSLATE_NOOP("DialogAddSchedule", "Power On"));
    case 1:
        return dialogText(QT_TRANSLATE_NOOP("DialogAddSchedule", "Power Off"));
    default:
        return QString();
    }
}

QString scheduleFreqText(int freq)
{
    switch (freq) {
    case 0:
        return dialogText(QT_TRANSLATE_NOOP("DialogAddSchedule", "Once"));
    case 1:
        return dialogText(QT_TRANSLATE_NOOP("DialogAddSchedule", "Daily"));
    case 2:
        return dialogText(QT_TRANSLATE_NOOP("DialogAddSchedule", "Weekly"));
    case 3:
        return dialogText(QT_TRANSLATE_NOOP("DialogAddSchedule", "Monthly"));
    default:
        return QString();
    }
}

// Only weekly (2) and monthly (3) tasks have a day list to show. A weekly "1;3" grows to
// "Mon.;Wed.;" and loses its last separator at the end. A piece outside 1 to 7 adds an empty word
// but keeps its separator, so "1;9" gives "Mon.;".
QString scheduleContentText(int freq, const QString &content)
{
    if (freq == 3)
        return content;
    if (freq != 2)
        return QString();
    static const char *const days[] = {
        QT_TRANSLATE_NOOP("DialogAddSchedule", "Mon."), QT_TRANSLATE_NOOP("DialogAddSchedule", "Tue."),
        QT_TRANSLATE_NOOP("DialogAddSchedule", "Wed."), QT_TRANSLATE_NOOP("DialogAddSchedule", "Thu."),
        QT_TRANSLATE_NOOP("DialogAddSchedule", "Fri."), QT_TRANSLATE_NOOP("DialogAddSchedule", "Sat."),
        QT_TRANSLATE_NOOP("DialogAddSchedule", "Sun.")};
    QString text;
    for (const QString &piece : content.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString word;
        for (int d = 1; d <= 7; ++d) {
            if (piece == QString::number(d))
                word = dialogText(days[d - 1]);
        }
        text += word + QLatin1Char(';');
    }
    if (!text.isEmpty())
        text.chop(1);
    return text;
}

TableModelScheduler2::TableModelScheduler2(const QStringList &headers, const QString &data, QObject *parent)
    : TreeTableModel(headers, parent)
{
    Q_UNUSED(data);
}

void TableModelScheduler2::setGroupName(const QString &name)
{
    mGroupName = name;
}

void TableModelScheduler2::setLocale(const QLocale &locale)
{
    mLocale = locale;
}

// Expects a model without task rows: item i becomes row i, and a second call would insert the
// tasks again above the old ones. Each row is inserted before its cells are set, because index()
// finds no node for a row that does not exist yet.
void TableModelScheduler2::loadRows()
{
    const QList<ScheduleItem> items = listGroupSchedules(mGroupName);
    for (int i = 0; i < items.size(); ++i) {
        const ScheduleItem &item = items.at(i);
        insertRows(i, 1);
        auto cell = [this, i](int column) { return index(i, column); };
        setData(cell(0), item.Id);
        setData(cell(1), item.Enable);
        setData(cell(2), item.Task);
        setData(cell(4), item.Freq);
        // A time that is missing stays invalid through toLocalTime(), and its cells then get an
        // empty text.
        const QDateTime start = item.StartDateTime.toLocalTime();
        const QDateTime lastRun = item.LastRunTime.toLocalTime();
        setData(cell(3), start.isValid() ? ScheduleTime::timeText(mLocale, start.time()) : QString());
        setData(cell(5), start.isValid() ? start.toString(QStringLiteral("yyyy/MM/dd")) : QString());
        setData(cell(6), item.Content);
        setData(cell(7), lastRun.isValid() ? ScheduleTime::dateTimeText(mLocale, lastRun) : QString());
    }
}

// Only column 0 can have rows below it. The extra row that rowCount() adds has no node behind it,
// so child() returns null and its index is invalid; code walking the rows must expect that.
QModelIndex TableModelScheduler2::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    SchedulerTreeItem *child = getItem(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

int TableModelScheduler2::rowCount(const QModelIndex &parent) const
{
    // One empty row after the tasks.
    return getItem(parent)->childCount() + 1;
}

QVariant TableModelScheduler2::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const SchedulerTreeItem *item = getItem(index);
    const QVariant value = item->data(index.column());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 2:
            return scheduleTaskText(value.toInt());
        case 4:
            return scheduleFreqText(value.toInt());
        case 6:
            // The meaning of the day list depends on the frequency in column 4 of the same row, so
            // the two cells are read together.
            return scheduleContentText(item->data(4).toInt(), value.toString());
        default:
            return value;
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::EditRole:
        return value;
    default:
        return QVariant();
    }
}

bool TableModelScheduler2::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return false;
    if (!getItem(index)->setData(index.column(), value))
        return false;
    // The empty role list tells the views that every role of the cell may have changed, the
    // displayed words included.
    emit dataChanged(index, index, {});
    return true;
}

// A negative position inserts at the top.
bool TableModelScheduler2::insertRows(int position, int rows, const QModelIndex &parent)
{
    return TreeTableModel::insertRows(qMax(0, position), rows, parent);
}

Qt::ItemFlags TableModelScheduler2::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Calls QAbstractItemModel directly, past TreeTableModel, which makes the cells selectable and
    // enabled but not editable in place.
    return QAbstractItemModel::flags(index);
}
