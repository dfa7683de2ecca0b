#include "TableModelScheduler2.h"

#include "ScheduleStore.h"
#include "SchedulerTreeItem.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString dialogText(const char *text)
{
    return QCoreApplication::translate("DialogAddSchedule", text);
}

// Local time in the system locale's words ("AP" is its AM/PM marker).
QString localText(const QDateTime &utc, const QString &format)
{
    return utc.isValid() ? QLocale::system().toString(utc.toLocalTime(), format) : QString();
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
    : QAbstractItemModel(parent)
{
    Q_UNUSED(data);
    QVector<QVariant> rootData;
    for (const QString &header : headers)
        rootData << header;
    mRootItem = new SchedulerTreeItem(rootData);
}

TableModelScheduler2::~TableModelScheduler2()
{
    delete mRootItem;
}

void TableModelScheduler2::setGroupName(const QString &name)
{
    mGroupName = name;
}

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
        setData(cell(3), localText(item.StartDateTime, QStringLiteral("AP hh:mm")));
        setData(cell(5), localText(item.StartDateTime, QStringLiteral("yyyy/MM/dd")));
        setData(cell(6), item.Content);
        setData(cell(7), localText(item.LastRunTime, QStringLiteral("yyyy/MM/dd AP hh:mm:ss")));
    }
}

SchedulerTreeItem *TableModelScheduler2::itemOf(const QModelIndex &index) const
{
    if (index.isValid()) {
        if (auto *item = static_cast<SchedulerTreeItem *>(index.internalPointer()))
            return item;
    }
    return mRootItem;
}

QModelIndex TableModelScheduler2::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    SchedulerTreeItem *child = itemOf(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TableModelScheduler2::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    SchedulerTreeItem *parentItem = itemOf(index)->parent();
    if (!parentItem || parentItem == mRootItem)
        return QModelIndex();
    return createIndex(parentItem->childNumber(), 0, parentItem);
}

int TableModelScheduler2::rowCount(const QModelIndex &parent) const
{
    // One empty row after the tasks.
    return itemOf(parent)->childCount() + 1;
}

int TableModelScheduler2::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent);
    return mRootItem->columnCount();
}

QVariant TableModelScheduler2::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const SchedulerTreeItem *item = itemOf(index);
    const QVariant value = item->data(index.column());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 2:
            return scheduleTaskText(value.toInt());
        case 4:
            return scheduleFreqText(value.toInt());
        case 6:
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
    if (!itemOf(index)->setData(index.column(), value))
        return false;
    emit dataChanged(index, index, {});
    return true;
}

QVariant TableModelScheduler2::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return mRootItem->data(section);
    return QVariant();
}

bool TableModelScheduler2::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (role != Qt::EditRole || orientation != Qt::Horizontal)
        return false;
    if (!mRootItem->setData(section, value))
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool TableModelScheduler2::insertRows(int position, int rows, const QModelIndex &parent)
{
    position = qMax(0, position);
    SchedulerTreeItem *parentItem = itemOf(parent);
    if (rows <= 0 || position > parentItem->childCount())
        return false;
    beginInsertRows(parent, position, position + rows - 1);
    const bool ok = parentItem->insertChildren(position, rows, mRootItem->columnCount());
    endInsertRows();
    return ok;
}

bool TableModelScheduler2::removeRows(int position, int rows, const QModelIndex &parent)
{
    SchedulerTreeItem *parentItem = itemOf(parent);
    if (rows <= 0 || position < 0 || position + rows > parentItem->childCount())
        return false;
    beginRemoveRows(parent, position, position + rows - 1);
    const bool ok = parentItem->removeChildren(position, rows);
    endRemoveRows();
    return ok;
}

bool TableModelScheduler2::insertColumns(int position, int columns, const QModelIndex &parent)
{
    if (columns <= 0 || position < 0 || position > mRootItem->columnCount())
        return false;
    beginInsertColumns(parent, position, position + columns - 1);
    const bool ok = mRootItem->insertColumns(position, columns);
    endInsertColumns();
    return ok;
}

bool TableModelScheduler2::removeColumns(int position, int columns, const QModelIndex &parent)
{
    if (columns <= 0 || position < 0 || position + columns > mRootItem->columnCount())
        return false;
    beginRemoveColumns(parent, position, position + columns - 1);
    const bool ok = mRootItem->removeColumns(position, columns);
    endRemoveColumns();
    if (ok && mRootItem->columnCount() == 0)
        removeRows(0, mRootItem->childCount(), parent);
    return ok;
}

Qt::ItemFlags TableModelScheduler2::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractItemModel::flags(index);
}
