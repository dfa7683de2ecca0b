// The status table in the main window: set-up, column menu, row operations,
// row click, error-code box, the refreshes it starts and the export (the
// status check cycle is StatusCheckCycle).

#include "mainwindow.h"
#include "status/ErrorCodeDecoder.h"
#include "ui_mainwindow.h"

#include "catalogue/commandcatalogue.h"
#include "consolelog/ConsoleLog.h"
#include "discovery/ProjectorDiscovery.h"
#include "edgeblend/EdgeMainWidget.h"
#include "layout/LayoutWidget.h"
#include "link/ProjectorLink.h"
#include "log/QsLog.h"
#include "projectors/ProjectorTreeWidget.h"
#include "registry/ProjectorRegistry.h"
#include "status/StatusBarDelegate.h"
#include "status/StatusCheckCycle.h"
#include "status/StatusColumns.h"
#include "status/StatusExport.h"
#include "status/StatusRows.h"
#include "status/StatusTable.h"
#include "status/TableModelStatus.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTime>
#include <QTimer>

using namespace StatusColumns;

// ------------------------------------------------------------------ set-up

QString MainWindow::statusRowIP() const
{
    // Empty as long as there is no rows object, so the console's sources can ask for the row's
    // address at any time.
    return mStatusRows ? mStatusRows->currentIP() : QString();
}

// Returns early until the table has its model. The header and the button keep the text they were
// given and need it set anew; the cells need no more than a repaint.
void MainWindow::retranslateStatusHeader()
{
    if (!mStatusRows || !mStatusRows->model())
        return;
    mStatusRows->retranslateHeaders();
    if (mExportStatusButton)
        mExportStatusButton->setText(tr("Export"));
    // The state words, inputs and error descriptions are translated as they
    // are drawn.
    if (ui && ui->tableViewStatus)
        ui->tableViewStatus->viewport()->update();
}

// Can be called again: the button and the action are made once, guarded by their pointers, while
// the rows are set up each time with the addresses the tree holds at that moment. Without a tree
// the table starts from an empty list.
void MainWindow::createStatusTable()
{
    const QStringList addresses = mProjectorTree ? mProjectorTree->getAllIPs() : QStringList();
    mStatusRows->setUp(this, addresses);
    // Makes the view emit customContextMenuRequested instead of handling the right click itself;
    // without it the column menu would not open.
    ui->tableViewStatus->setContextMenuPolicy(Qt::CustomContextMenu);

    // The export button below the table.
    if (!mExportStatusButton && ui->tableViewStatus->parentWidget()) {
        mExportStatusButton = new QPushButton(tr("Export"), ui->tableViewStatus->parentWidget());
        mExportStatusButton->setObjectName(QStringLiteral("pushButtonExportStatus"));
        // Without a layout the button still belongs to the parent widget, but nothing places it.
        if (QLayout *layout = ui->tableViewStatus->parentWidget()->layout())
            layout->addWidget(mExportStatusButton);
        // Connected by hand: the form is already set up when the button is made, and Qt's
        // connection by name joins only objects that exist when it runs.
        connect(mExportStatusButton, &QPushButton::clicked, this, &MainWindow::on_pushButtonExportStatus_clicked);
    }
    // "Refresh" / "Refresh All Status": triggered by slotRefreshStatus.
    if (!mActionRefreshStatus) {
        mActionRefreshStatus = new QAction(tr("Refresh"), this);
        mActionRefreshStatus->setObjectName(QStringLiteral("actionRefreshStatus"));
        mActionRefreshStatus->setToolTip(tr("Refresh All Status"));
        connect(mActionRefreshStatus, &QAction::triggered, this, &MainWindow::on_actionRefreshStatus_triggered);
    }
}

void MainWindow::createStatusTableStep()
{
    traceStep("createStatusTable");
    createStatusTable();
}

// Works in two passes. The first puts the actions into the menu and connects them, the second sets
// their check marks, so that those changes already reach slotStatusColumnVisible_toggled and show
// or hide the columns.
void MainWindow::createStatusColumnMenu()
{
    mStatusColumnMenu = new QMenu(this);
    // The column settings as readIni found them.
    const ProgramSettings::StatusColumns columns = mSettings.statusColumns();
    // The keys have to match the settingKey of the optional columns, since the lookup below goes
    // by that text.
    const QMap<QString, bool> settings = {{QStringLiteral("Status_Model"), columns.model},
                                          {QStringLiteral("Status_Serial"), columns.serial},
                                          {QStringLiteral("Status_Light1"), columns.light1},
                                          {QStringLiteral("Status_Light2"), columns.light2},
                                          {QStringLiteral("Status_Filter"), columns.filter},
                                          {QStringLiteral("Status_Input"), columns.input},
                                          {QStringLiteral("Status_Signal"), columns.signal}};
    QList<QPair<QAction *, bool>> initial;
    for (const OptionalColumn &c : optionalColumns()) {
        if (!c.inMenu)
            continue;
        // Looked up by object name among the window's children; a column whose action is not found
        // gets neither a menu entry nor a starting state.
        QAction *action = findChild<QAction *>(QLatin1String(c.actionName));
        if (!action)
            continue;
        mStatusColumnMenu->addAction(action);
        connect(action, &QAction::toggled, this, &MainWindow::slotStatusColumnVisible_toggled);
        // A key that is not in the map counts as true, so a new optional column starts checked
        // until it gets a setting of its own.
        initial.append({action, settings.value(QLatin1String(c.settingKey), true)});
    }
    // An action emits toggled only when its state changes. One that is checked and set to false
    // hides its column through the slot; one already in the wanted state sends nothing, so its
    // column stays as the table set-up left it.
    for (const auto &entry : initial)
        entry.first->setChecked(entry.second);
}

void MainWindow::createStatusColumnMenuStep()
{
    traceStep("createStatusColumnMenu");
    createStatusColumnMenu();
}

void MainWindow::on_tableViewStatus_customContextMenuRequested(const QPoint &pos)
{
    // Item views report the position in the coordinates of their viewport. Mapped through the
    // table itself, the menu would open too high by the height of the header.
    if (mStatusColumnMenu)
        mStatusColumnMenu->popup(ui->tableViewStatus->viewport()->mapToGlobal(pos));
}

void MainWindow::slotStatusColumnVisible_toggled(bool visible)
{
    Q_UNUSED(visible);
    // One slot serves all the column actions: the sender tells which one changed, and its object
    // name picks the column. Called other than by a signal, it finds no sender and does nothing.
    auto *action = qobject_cast<QAction *>(sender());
    if (action)
        StatusTable::applyColumnAction(ui->tableViewStatus, action->objectName(), action->isChecked());
}

void MainWindow::connectStatusTableRow()
{
    traceStep("connectStatusTableRow");
    // The selection model exists only once the view has a model, so this step comes after
    // createStatusTable. Setting another model gives the view a new selection model, and this
    // connection would not carry over to it.
    if (QItemSelectionModel *selection = ui->tableViewStatus->selectionModel())
        connect(selection, &QItemSelectionModel::currentRowChanged, this, &MainWindow::onCurrentStatusRowChanged);
}

void MainWindow::connectStatusColumns()
{
    traceStep("connectStatusColumns");
    connect(this, &MainWindow::sigRefreshStatusColByIPs, this, &MainWindow::slotRefreshStatusColByIPs);
}

void MainWindow::connectLayoutEditDecision()
{
    traceStep("connectLayoutEditDecision");
    connect(this, &MainWindow::sigDecideLayoutEditEnable, this, &MainWindow::slotDecideLayoutEditEnable);
}

void MainWindow::connectStatusDelegateTheme()
{
    traceStep("connectStatusDelegateTheme");
    // Passes on later theme changes only; the theme already in force is not handed to the delegate
    // here.
    if (StatusBarDelegate *delegate = mStatusRows->delegate())
        connect(this, &MainWindow::sigChangeTheme, delegate, &StatusBarDelegate::slotChangeTheme);
}

// --------------------------------------------------------- refresh queries

QStringList MainWindow::getRefreshQueryCmds(const QString &ip)
{
    QStringList out;
    // The lookups are appended as they come, without the test for an empty query that
    // slotRefreshStatusColByIPs makes; refreshBatch receives the list as it stands.
    for (const QString &name : refreshQueryFunctions())
        out << catalogueLookup().cmdName2queryByIP(name, ip);
    return out;
}

// ------------------------------------------------------ clicks and error box

// A row click chooses the row's projector as a click on its line in the
// list does (the list's line is clicked): the selection is one, and the
// table shows it as the list does (StatusTableFeed).
void MainWindow::on_tableViewStatus_clicked(const QModelIndex &index)
{
    if (!index.isValid() || !ui->tableViewStatus->model())
        return;
    // The address is read from the clicked row's own address column, so a click on any cell of the
    // row will do.
    clickTreeItemByIP(ui->tableViewStatus->model()->index(index.row(), IpAddress).data().toString());
}

// The console and the error-code box follow the projector the panels act
// on: its model's command pages, its error code.
void MainWindow::showActiveInConsole(const QString &ip)
{
    // A projector without a row in the table leaves the console and the error box as they were.
    const QModelIndex index = mStatusRows->rowOf(ip);
    if (!index.isValid())
        return;
    QAbstractItemModel *model = ui->tableViewStatus->model();
    const QString modelName = model->index(index.row(), ModelName).data().toString();
    // Tested before the registry is touched: an empty or unknown model name is logged, and the
    // last model and the command pages stay those of the projector before.
    if (modelName.isEmpty() || !mRegistry->modelFiles().contains(modelName)) {
        LOG_ERROR() << "Unknown model name:" << modelName << "in available PJ" << _slAvailablePJ;
        return;
    }
    mRegistry->setLastModel(modelName);
    updateCmdCategoryButtons(mRegistry->modelFiles().value(modelName));
    const QString code = model->index(index.row(), ErrorCode).data().toString();
    // Setting a different text runs on_lineEditErrCode_textChanged, which renews the description.
    // An empty code leaves the box alone.
    if (!code.isEmpty())
        ui->lineEditErrCode->setText(code);
    mRegistry->assumeModel(ip, modelName);
}

void MainWindow::onCurrentStatusRowChanged(const QModelIndex &curIndex, const QModelIndex &prevIndex)
{
    // Only traces the move. A current row changed by the arrow keys chooses no projector here;
    // that takes a click. The row is -1 when there was no row before.
    qDebug() << "Previous row:" << prevIndex.row() << "New row:" << curIndex.row();
}

void MainWindow::on_lineEditErrCode_textChanged(const QString &text)
{
    qDebug() << "Error Code:" << text;
    // Runs for typed text as well as for codes set by showActiveInConsole, so the description and
    // its style follow either way.
    const ErrorBoxDisplay shown = errorBoxDisplay(text);
    ui->labelErrCodeText->setText(shown.text);
    ui->labelErrCodeText->setStyleSheet(shown.styleSheet);
}

// ----------------------------------------------------------------- refresh

void MainWindow::slotRefreshClicked(QString sIP, bool force, QStringList slCmd)
{
    qDebug() << "[MainWindow] slotRefreshClicked: sIP = " << sIP << ", slCmd = " << slCmd;
    // The force flag lifts only this test for a visible table; the projector has to be connected
    // in either case.
    if (!force && !ui->tableViewStatus->isVisible())
        return;
    if (!mRegistry->isConnected(sIP))
        return;
    // The model's own queries are looked up only when the caller names no commands.
    const QStringList batch = refreshBatch(slCmd, slCmd.isEmpty() ? getRefreshQueryCmds(sIP) : QStringList());
    // The batch's end line carries the same stamp as this start line.
    const QString startLine = mConsoleLog->beginTask(QStringLiteral("--- Update Status Info. ---"));
    // Takes what follows the first "@" of the start line: "@10:15:30.250" gives 10:15:30.250.
    // Further text after the time, or another "@" in the line, would make the time invalid.
    const QTime stamp = QTime::fromString(startLine.section(QLatin1Char('@'), 1), QStringLiteral("hh:mm:ss.zzz"));
    // Shown before the batch is sent, so that the start line stands above the replies.
    displayLogMessage(startLine);
    mCommandLink->sendMyTcpCmds(stamp, sIP, batch, mSettings.tcpPort(), false);
}

void MainWindow::slotRefreshStatus()
{
    // Goes through the action, so that a call from code and a click take the same path. Before
    // createStatusTable has made the action, nothing happens.
    if (mActionRefreshStatus)
        mActionRefreshStatus->trigger();
}

void MainWindow::on_actionRefreshStatus_triggered()
{
    // What a refresh means depends on the view: with the command table visible, only the queries
    // listed there go to the projector of the current status row; otherwise the full status check
    // runs.
    if (ui->tableViewCmd->isVisible()) {
        QStringList batch;
        if (QAbstractItemModel *model = ui->tableViewCmd->model()) {
            for (int row = 0; row < model->rowCount(); ++row) {
                // Column 4 tells whether a command can be asked for, column 2 holds its name: a
                // row with "focus" and a "?" in column 4 becomes "op focus ?".
                if (model->index(row, 4).data().toString().contains(QLatin1Char('?')))
                    batch << QStringLiteral("op ") + model->index(row, 2).data().toString() + QStringLiteral(" ?");
            }
        }
        // Nothing to ask ends the refresh here; it does not fall back to the full status check.
        if (batch.isEmpty() || mRegistry->connectedIPs().isEmpty())
            return;
        const QString ip = statusRowIP();
        if (!mRegistry->isConnected(ip))
            return;
        const QString category = mCmdConsole ? mCmdConsole->category() : QString();
        // The text to translate is put together at run time: the category "Lens" looks up "---
        // Check Info.(Lens) ---" as a whole, so each category needs its own entry in the
        // translation. Without one the English text is shown.
        displayLogMessage(QCoreApplication::translate("MainWindow",
                                                      ("--- Check Info.(" + category + ") ---").toUtf8().constData())
                          + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
        mCommandLink->sendMyTcpCmds(QTime::currentTime(), ip, batch, mSettings.tcpPort(), true);
        return;
    }
    mStatusCheck->slotCheckStatus(true);
    refreshActiveTaskSoon();
}

void MainWindow::slotRefreshStatusColByIPs(QStringList slIP)
{
    for (const QString &ip : slIP) {
        // Each address gets a batch of this one query, worded for its model; an address for which
        // the catalogue gives none is passed over.
        const QString query = catalogueLookup().cmdName2queryByIP(QStringLiteral("Projector Status"), ip);
        if (query.isEmpty())
            continue;
        mCommandLink->sendMyTcpCmds(QTime::currentTime(), ip, {query}, mSettings.tcpPort(), false);
    }
}

// ------------------------------------------------------------ state replies

void MainWindow::startupStatusSweep()
{
    traceStep("startupStatusSweep");
    mStatusCheck->startupStatusSweep();
}

QStringList MainWindow::statusExportLines() const
{
    // No rows or no model gives an empty list, not even the header line.
    const TableModelStatus *model = mStatusRows ? mStatusRows->model() : nullptr;
    if (!model)
        return {};
    return StatusExport::buildLines(*model, StatusColumns::exportHeaderTexts());
}

void MainWindow::on_pushButtonExportStatus_clicked()
{
    // An empty list is handed on as well; whether there is anything to save is not tested here.
    saveLogFile(QStringLiteral("status.csv"), statusExportLines());
}
