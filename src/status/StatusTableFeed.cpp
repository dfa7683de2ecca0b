/*
 * Copies what the registry learns of each projector into its table row. Registry signals update
 * single cells or the selection, while a change in the address column makes fillRow replay
 * everything already known. Both paths meet in showValue, which finds the column through the
 * catalogue's names and also refreshes the cells derived from that value.
 */
#include "status/StatusTableFeed.h"

#include "registry/ProjectorRegistry.h"
#include "status/ErrorCodeDecoder.h"
#include "status/StatusColumns.h"
#include "status/StatusTable.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QTableView>

using namespace StatusColumns;

StatusTableFeed::StatusTableFeed(ProjectorRegistry *registry, QTableView *view)
    : QObject(view), mRegistry(registry), mView(view)
{
    setObjectName(QStringLiteral("statusTableFeed"));
    connect(registry, &ProjectorRegistry::valueReported, this, &StatusTableFeed::showValue);
    connect(registry, &ProjectorRegistry::stateChanged, this, &StatusTableFeed::showState);
    connect(registry, &ProjectorRegistry::selectionChanged, this, &StatusTableFeed::showSelection);
    // A row gets its address right after it is added: it is filled then.
    if (QAbstractItemModel *model = view->model()) {
        // The view must have its model by now, since this connection is made only here.
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    // Only changes that touch the address column pass. The cells fillRow writes
                    // lie in other columns, and without this test each of those writes would start
                    // another fill.
                    if (topLeft.column() > IpAddress || bottomRight.column() < IpAddress)
                        return;
                    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                        fillRow(cell(row, IpAddress));
                });
    }
}

QString StatusTableFeed::cell(int row, int column) const
{
    const QAbstractItemModel *model = mView ? mView->model() : nullptr;
    // The edit role gives the stored text, which may differ from the translated text on display.
    return model ? model->index(row, column).data(Qt::EditRole).toString() : QString();
}

void StatusTableFeed::setCell(const QString &ip, int column, const QString &text)
{
    StatusTable::setCell(mView, ip, column, text);
}

void StatusTableFeed::fillRow(const QString &ip)
{
    if (ip.isEmpty() || !mView)
        return;
    const QString state = mRegistry->lastStatus(ip);
    if (!state.isEmpty())
        setCell(ip, StatusRaw, state);
    // Replayed through showValue, so a row added late gets the same derived cells as one that was
    // there when the values came.
    const QList<QPair<QString, QString>> values = mRegistry->reportedValues(ip);
    for (const auto &v : values)
        showValue(ip, v.first, v.second);
}

void StatusTableFeed::showState(const QString &ip, const QString &status)
{
    if (!mView)
        return;
    setCell(ip, StatusRaw, status);
    // The model also asks the registry directly for status code and connection, so the whole view
    // is repainted, not just the written cell.
    mView->viewport()->update();
}

void StatusTableFeed::showSelection(const QString &ip)
{
    if (!mView)
        return;
    const QModelIndex index = ip.isEmpty() ? QModelIndex() : StatusTable::findIndex(mView, IpAddress, ip);
    // An empty address and one without a row both clear the selection.
    if (!index.isValid()) {
        mView->clearSelection();
        return;
    }
    mView->scrollTo(index);
    StatusTable::selectOnlyRow(mView, index.row());
}

void StatusTableFeed::showValue(const QString &ip, const QString &key, const QString &value)
{
    // The rest of the key after the three characters of "OP " is the operation: "op status" gives
    // "status".
    if (!mView || !key.startsWith(QLatin1String("OP "), Qt::CaseInsensitive))
        return;
    const CatalogueLookup &catalogue = mRegistry->catalogue();
    const QString op = key.mid(3);
    const QStringList names = catalogue.cmdOp2NameList(op);
    if (names.isEmpty())
        return;
    const QModelIndex index = StatusTable::findIndex(mView, IpAddress, ip);
    if (!index.isValid())
        return;
    // Stays the first name when none has a column, so the checks after the loop still have a name
    // to test.
    QString current = names.first();
    for (const QString &name : names) {
        // The first name with a column takes the value and ends the loop. If the first of three
        // names has none and the second has column 4, the third is not looked at.
        const int column = columnForFunction(name);
        if (column < 0)
            continue;
        current = name;
        QString shown = value;
        if (name.contains(QLatin1String("Projector Status"))) {
            // Read before setCell below overwrites it, so that only a real change is logged.
            const QString old = cell(index.row(), column);
            if (old != value)
                qDebug() << "Status changed:" << ip << old << value;
        } else if (name.contains(QLatin1String("Active Source"))) {
            const QString stored = catalogue.getCMDitemByColumnKeyByIP(ip, 3, op, 2);
            const int open = stored.indexOf(QLatin1Char('['));
            const int close = stored.indexOf(QLatin1Char(']'));
            // Takes the text between the brackets: in "2 [HDMI 1]" they are at 2 and 9, so six
            // characters from 3 give "HDMI 1". Without a proper pair the reported value is shown.
            if (open >= 0 && close > open)
                shown = stored.mid(open + 1, close - open - 1);
        }
        // Stored as the catalogue names it; the table shows it translated.
        setCell(ip, column, shown);
        break;
    }
    // Has to follow the loop, because the description is decoded from the code cell as stored in
    // the row, not from the value passed in.
    if (current.contains(QLatin1String("Error Code"))) {
        // Stored untranslated; the table shows it in the language in force.
        setCell(ip, ErrorDesc, errorDescriptionForTable(ErrorCodeDecoder::decode(cell(index.row(), ErrorCode))));
    }
    // A reported model name also refreshes the rated life and the light source count, which are
    // read from the catalogue for this address.
    if (current.contains(QLatin1String("Model Name"))) {
        setCell(ip, Life, catalogue.getCMDitemByColumnKeyByIP(ip, 3, QStringLiteral("Light Source Life"), 1));
        const QString sources = catalogue.getCMDitemByColumnKeyByIP(ip, 3, QStringLiteral("Light Source"), 1);
        // toInt() gives 0 for an empty or non-numeric text, so the cell then holds "0" instead of
        // staying blank.
        setCell(ip, LightSources, QString::number(sources.toInt()));
    }
    mView->viewport()->update();
}
