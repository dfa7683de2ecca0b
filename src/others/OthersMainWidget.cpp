/*
 * Shows the selected projector's address and the settings of one page in a table, one column for
 * each setting. Both constructors store how to ask for the address before calling setup, because
 * initTable already uses it. slotSetTable builds a new model for each page, fills the address's
 * row and fits the columns again, while setModel swaps models and disposes of the old one.
 */
#include "others/OthersMainWidget.h"

#include "ui_OthersMainWidget.h"

#include "others/OthersDelegate.h"
#include "others/TableModelOthers.h"
#include "console/ConsoleHost.h"
#include "widgets/ColumnFit.h"
#include "widgets/WrappingHeader.h"

#include <QEvent>
#include <QHeaderView>
#include <QSortFilterProxyModel>

OthersMainWidget::OthersMainWidget(ConsoleHost *host, QWidget *parent) : QWidget(parent)
{
    // Without a host mSelectedIp stays empty, and the table starts with an empty address.
    if (host)
        mSelectedIp = host->cmdConsoleContext().selectedIp;
    setup();
}

OthersMainWidget::OthersMainWidget(std::function<QString()> selectedIp, QWidget *parent)
    : QWidget(parent), mSelectedIp(std::move(selectedIp))
{
    setup();
}

OthersMainWidget::~OthersMainWidget()
{
    delete ui;
}

void OthersMainWidget::setup()
{
    ui = new Ui::OthersMainWidget;
    ui->setupUi(this);
    initTable();
}

QTableView *OthersMainWidget::tableView() const
{
    return ui->tableView;
}

void OthersMainWidget::setModel(TableModelOthers *model)
{
    TableModelOthers *old = mModel;
    mModel = model;
    // The view moves to the new model before the old one is given up. The old one is a child of
    // the table view, so without deleteLater each page shown would leave a model behind until the
    // view goes.
    ui->tableView->setModel(model);
    // Nothing refers to the replaced model any more.
    if (old)
        old->deleteLater();
}

void OthersMainWidget::initTable()
{
    const QStringList headers{tr("IP Address")};
    const QString address = mSelectedIp ? mSelectedIp() : QString();
    setModel(new TableModelOthers(headers, address, ui->tableView));

    // Long captions (a page of many settings, a long language, a large
    // font) take two lines rather than push the last columns out of the
    // view: the header is 35 high, higher only while a caption wraps.
    QHeaderView *header = WrappingHeader::install(ui->tableView);
    header->setMinimumHeight(35);
    header->setHighlightSections(false);
    ui->tableView->verticalHeader()->hide();
    ui->tableView->verticalHeader()->setDefaultSectionSize(35);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->selectRow(0);

    mDelegate = new OthersDelegate(this);
    // The view does not take ownership of a delegate; as a child of this widget it lives as long
    // as the table needs it.
    ui->tableView->setItemDelegate(mDelegate);
    ui->tableView->setAlternatingRowColors(true);
    fitColumns();
}

void OthersMainWidget::slotSetTable(QStringList slHeader, QStringList slData)
{
    // Asked for anew on each page, so a selection changed since the last one is picked up.
    const QString address = mSelectedIp ? mSelectedIp() : QString();
    setModel(new TableModelOthers(slHeader, QStringList{QString(), address}, ui->tableView));

    const QModelIndex row = findRowIndex(0, address);
    if (row.isValid()) {
        // Column 0 holds the address, so value i goes to column i + 1. With four columns and five
        // values, the first three fill columns 1 to 3 and the rest are dropped; with fewer values
        // the remaining columns are left alone.
        for (int i = 0; i < slData.size() && i + 1 < mModel->columnCount(); ++i)
            mModel->setData(mModel->index(row.row(), i + 1), slData.at(i), Qt::EditRole);
    }

    fitColumns();
}

void OthersMainWidget::fitColumns()
{
    ColumnFit::Widths widths;
    // Depends on the column count, so this has to run again after each change of model: seven
    // columns share the width evenly, eight do not.
    widths.evenShare = mModel && mModel->columnCount() < 8;
    widths.stretch = ColumnFit::LastShown;
    ColumnFit::keepFitted(ui->tableView, widths);
}

QModelIndex OthersMainWidget::findRowIndex(int column, const QString &text)
{
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(ui->tableView->model());
    proxy.setFilterKeyColumn(column);
    proxy.setFilterCaseSensitivity(Qt::CaseSensitive);
    // A fixed-string filter also accepts cells that merely contain the text: "ab" lets "abc"
    // through. The loop therefore looks for an exact match, the last one winning; failing that,
    // the first filtered row stands. With no row at all the index is invalid, which the caller
    // tests.
    proxy.setFilterFixedString(text);
    QModelIndex result = proxy.mapToSource(proxy.index(0, 0));
    for (int r = 0; r < proxy.rowCount(); ++r) {
        const QModelIndex index = proxy.index(r, 0);
        if (index.data().toString() == text)
            result = proxy.mapToSource(index);
    }
    return result;
}

void OthersMainWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        // The first column is always the address; the others name the
        // panel's page and come again from it.
        if (mModel && mModel->columnCount() > 0)
            mModel->setHeaderData(0, Qt::Horizontal, tr("IP Address"), Qt::EditRole);
    }
    QWidget::changeEvent(event);
}
