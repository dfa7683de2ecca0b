#pragma once

#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <functional>

class QTableView;
class StatusBarDelegate;
class TableModelStatus;

// Set-up and row operations of the status table view. Rows are found by the
// projector address in column 0; operations on a row that does not exist do
// nothing.
namespace StatusTable {

struct Parts
{
    TableModelStatus *model = nullptr;
    StatusBarDelegate *delegate = nullptr;
};

// Builds the model (one row per address, in order) and the delegate as
// children of the view and applies the view settings: centred header texts,
// the last shown column stretched over the rest of the view, header height
// 35 (two lines high while a long caption wraps), columns 4 and 5 fixed, no section highlighting, vertical header hidden
// with 35-pixel rows, columns 6, 11 and 12 hidden, whole-row selection with
// row 0 selected, alternating row colours, icon size 50 x 35, the initial
// column widths where the view has the room for them (ColumnFit).
Parts setup(QTableView *view, QObject *mainWindow, const QStringList &headers,
            const QStringList &addresses);

// Index (column 0) of the last row whose `column` contains `text` and whose
// column 0 equals `text` (case-sensitive); invalid when none or when the
// view has no model.
QModelIndex findIndex(const QTableView *view, int column, const QString &text);

// Appends a row holding the address and selects it. False when the row could
// not be inserted.
bool appendRow(QTableView *view, const QString &ip);
// Makes the row the current one and the only one selected, whatever keys
// are held (a selection made from the program is not extended by a Shift
// the user holds for the projector list).
void selectOnlyRow(QTableView *view, int row);
// Appends a row for the address unless it has one.
void ensureRow(QTableView *view, const QString &ip);
// Removes the address's row.
void removeRow(QTableView *view, const QString &ip);
// Writes a text into a column of the address's row (EditRole); a column
// outside the model changes nothing.
void setCell(QTableView *view, const QString &ip, int column, const QString &text);
// Addresses of all rows, after appending a row for every connected address
// that has none (in the order of `connected`).
QStringList tableIPs(QTableView *view, const QStringList &connected);
// Rewrites column 1 of every row: the name `nameOf` gives for the address,
// or the row's model name when that is empty.
void refreshNames(QTableView *view, const std::function<QString(const QString &ip)> &nameOf);
// Shows or hides the column of a column-menu action (by its object name);
// a name naming no column changes nothing.
void applyColumnAction(QTableView *view, const QString &actionObjectName, bool checked);

} // namespace StatusTable
