#include "status/StatusTable.h"

#include "status/StatusBarDelegate.h"
#include "status/StatusColumns.h"
#include "status/TableModelStatus.h"
#include "widgets/ColumnFit.h"
#include "widgets/WrappingHeader.h"

#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>
#include <QTimer>

namespace StatusTable {

namespace {

const char *const kScrollPending = "beamdeskScrollToCurrentPending";

// Brings the current row into view once the event loop is back, once for
// all rows appended in the meantime: every scroll asks the window system
// where the pointer is, and a discovery batch appends many rows in one pass.
void scrollToCurrentOnce(QTableView *view)
{
    if (view->property(kScrollPending).toBool())
        return;
    view->setProperty(kScrollPending, true);
    QTimer::singleShot(0, view, [guard = QPointer<QTableView>(view)] {
        if (!guard)
            return;
        guard->setProperty(kScrollPending, false);
        const QModelIndex current = guard->currentIndex();
        if (current.isValid() && guard->hasAutoScroll() && guard->isVisible())
            guard->scrollTo(current);
    });
}

// Selects the appended row; a visible view scrolls to it once per pass.
void selectAppendedRow(QTableView *view, int row)
{
    if (!view->isVisible() || !view->hasAutoScroll()) {
        // A hidden view scrolls to its current row when it is shown.
        selectOnlyRow(view, row);
        return;
    }
    view->setAutoScroll(false);
    selectOnlyRow(view, row);
    view->setAutoScroll(true);
    scrollToCurrentOnce(view);
}

} // namespace

Parts setup(QTableView *view, QObject *mainWindow, const QStringList &headers,
            const QStringList &addresses)
{
    Parts parts;
    // The model skips its first line.
    QStringList lines{QStringLiteral("\n")};
    lines << addresses;
    parts.model = new TableModelStatus(mainWindow, headers, lines, view);
    view->setModel(parts.model);

    // Long captions (a long language, the largest font) take two lines
    // rather than push the last columns out of the view: the header is 35
    // high, higher only while a caption wraps.
    QHeaderView *header = WrappingHeader::install(view);
    header->setMinimumHeight(35);
    for (int column : StatusColumns::fixedSizeColumns())
        header->setSectionResizeMode(column, QHeaderView::Fixed);
    header->setHighlightSections(false);
    // A width of 0 leaves a column present but invisible.
    header->setMinimumSectionSize(0);

    view->verticalHeader()->setVisible(false);
    view->verticalHeader()->setDefaultSectionSize(35);

    for (int column : StatusColumns::initiallyHiddenColumns())
        view->hideColumn(column);

    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    selectOnlyRow(view, 0);

    parts.delegate = new StatusBarDelegate(view);
    view->setItemDelegate(parts.delegate);
    view->setAlternatingRowColors(true);
    view->setIconSize(QSize(50, 35));

    const QVector<int> widths = StatusColumns::initialWidths();
    for (int column = 0; column < parts.model->columnCount() && column < widths.size(); ++column)
        view->setColumnWidth(column, widths.at(column));
    // The widths above where the view has the room, the last column taking
    // the rest. Narrower (a long language, a large font), the columns give
    // up what they have beyond their captions and cells, so that the last
    // one stays in view; a serial number or a model name longer than its
    // column widens it instead of being cut.
    ColumnFit::Widths fitted;
    fitted.preferred = widths;
    fitted.stretch = ColumnFit::LastShown;
    ColumnFit::keepFitted(view, fitted);
    return parts;
}

QModelIndex findIndex(const QTableView *view, int column, const QString &text)
{
    const QAbstractItemModel *model = view ? view->model() : nullptr;
    if (!model)
        return QModelIndex();
    if (column == 0) {
        // The address column itself: the last row that holds it.
        for (int row = model->rowCount() - 1; row >= 0; --row) {
            const QModelIndex first = model->index(row, 0);
            if (first.data(Qt::DisplayRole).toString() == text)
                return first;
        }
        return QModelIndex();
    }
    QModelIndex found;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!model->index(row, column).data(Qt::DisplayRole).toString().contains(text))
            continue;
        const QModelIndex first = model->index(row, 0);
        if (first.data(Qt::DisplayRole).toString() == text)
            found = first; // the last equal row wins
    }
    return found;
}

bool appendRow(QTableView *view, const QString &ip)
{
    QAbstractItemModel *model = view ? view->model() : nullptr;
    if (!model)
        return false;
    const int row = model->rowCount();
    if (!model->insertRows(row, 1))
        return false;
    model->setData(model->index(row, 0), ip, Qt::EditRole);
    selectAppendedRow(view, row);
    return true;
}

void selectOnlyRow(QTableView *view, int row)
{
    QItemSelectionModel *selection = view ? view->selectionModel() : nullptr;
    if (!selection || row < 0 || row >= view->model()->rowCount())
        return;
    selection->setCurrentIndex(view->model()->index(row, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ensureRow(QTableView *view, const QString &ip)
{
    if (!findIndex(view, 0, ip).isValid())
        appendRow(view, ip);
}

void removeRow(QTableView *view, const QString &ip)
{
    const QModelIndex index = findIndex(view, 0, ip);
    if (index.isValid())
        view->model()->removeRows(index.row(), 1);
}

void setCell(QTableView *view, const QString &ip, int column, const QString &text)
{
    const QModelIndex index = findIndex(view, 0, ip);
    if (!index.isValid())
        return;
    QAbstractItemModel *model = view->model();
    if (column < 0 || column >= model->columnCount())
        return;
    model->setData(model->index(index.row(), column), QVariant(text), Qt::EditRole);
}

QStringList tableIPs(QTableView *view, const QStringList &connected)
{
    QStringList ips;
    const QAbstractItemModel *model = view ? view->model() : nullptr;
    if (!model)
        return ips;
    for (int row = 0; row < model->rowCount(); ++row)
        ips << model->index(row, 0).data(Qt::DisplayRole).toString();
    for (const QString &ip : connected) {
        if (ips.contains(ip))
            continue;
        if (appendRow(view, ip))
            ips << ip;
    }
    return ips;
}

void refreshNames(QTableView *view, const std::function<QString(const QString &)> &nameOf)
{
    QAbstractItemModel *model = view ? view->model() : nullptr;
    if (!model)
        return;
    if (StatusColumns::Name >= model->columnCount())
        return;
    // An address's name goes to its last row, as setCell() writes it: the
    // rows are found once, not searched again for each row.
    const int rows = model->rowCount();
    QHash<QString, int> lastRow;
    QStringList ips;
    lastRow.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        ips << model->index(row, StatusColumns::IpAddress).data(Qt::DisplayRole).toString();
        lastRow.insert(ips.last(), row);
    }
    for (int row = 0; row < rows; ++row) {
        const QString &ip = ips.at(row);
        QString name = nameOf ? nameOf(ip) : QString();
        if (name.isEmpty())
            name = model->index(row, StatusColumns::ModelName).data(Qt::DisplayRole).toString();
        model->setData(model->index(lastRow.value(ip), StatusColumns::Name), QVariant(name), Qt::EditRole);
    }
}

void applyColumnAction(QTableView *view, const QString &actionObjectName, bool checked)
{
    const int column = StatusColumns::columnForActionName(actionObjectName);
    if (column < 0 || !view)
        return;
    view->setColumnHidden(column, !checked);
}

} // namespace StatusTable
