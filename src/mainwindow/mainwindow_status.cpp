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
#include "status/RepeatGuard.h"
#include "status/StatusBarDelegate.h"
#include "status/StatusCheckCycle.h"
#include "status/StatusColumns.h"
#include "status/StatusExport.h"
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

void MainWindow::fillStatusHeaders()
{
    mStatusHeaders = StatusColumns::headerTexts();
}

QString MainWindow::statusRowIP() const
{
    if (!ui || !ui->tableViewStatus->model())
        return QString();
    const QModelIndex current = ui->tableViewStatus->currentIndex();
    return current.isValid() ? ui->tableViewStatus->model()->index(current.row(), 0).data().toString() : QString();
}

void MainWindow::retranslateStatusHeader()
{
    fillStatusHeaders();
    if (!mTableModelStatus)
        return;
    for (int i = 0; i < mStatusHeaders.size(); ++i)
        mTableModelStatus->setHeaderData(i, Qt::Horizontal, mStatusHeaders.at(i), Qt::EditRole);
    if (mExportStatusButton)
        mExportStatusButton->setText(tr("Export"));
    // The state words, inputs and error descriptions are translated as they
    // are drawn.
    if (ui && ui->tableViewStatus)
        ui->tableViewStatus->viewport()->update();
}

void MainWindow::createStatusTable()
{
    fillStatusHeaders();
    const QStringList addresses = mProjectorTree ? mProjectorTree->getAllIPs() : QStringList();
    const StatusTable::Parts parts = StatusTable::setup(ui->tableViewStatus, this, mStatusHeaders, addresses);
    mTableModelStatus = parts.model;
    mStatusBarDelegate = parts.delegate;
    ProjectorRegistry *registry = mRegistry;
    mTableModelStatus->setStatusCodeProvider([registry](const QString &ip) { return registry->statusCode(ip); });
    connect(mDiscovery, &ProjectorDiscovery::sigUpdateConnectedIP, mTableModelStatus,
            &TableModelStatus::slotUpdateConnectedIP);
    ui->tableViewStatus->setContextMenuPolicy(Qt::CustomContextMenu);
    if (!mStatusRowGuard)
        mStatusRowGuard = std::make_unique<RepeatGuard>(300);

    // The export button below the table.
    if (!mExportStatusButton && ui->tableViewStatus->parentWidget()) {
        mExportStatusButton = new QPushButton(tr("Export"), ui->tableViewStatus->parentWidget());
        mExportStatusButton->setObjectName(QStringLiteral("pushButtonExportStatus"));
        if (QLayout *layout = ui->tableViewStatus->parentWidget()->layout())
            layout->addWidget(mExportStatusButton);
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

void MainWindow::createStatusColumnMenu()
{
    mStatusColumnMenu = new QMenu(this);
    // The column settings as readIni found them.
    const ProgramSettings::StatusColumns columns = mSettings.statusColumns();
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
        QAction *action = findChild<QAction *>(QLatin1String(c.actionName));
        if (!action)
            continue;
        mStatusColumnMenu->addAction(action);
        connect(action, &QAction::toggled, this, &MainWindow::slotStatusColumnVisible_toggled);
        initial.append({action, settings.value(QLatin1String(c.settingKey), true)});
    }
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
    if (mStatusColumnMenu)
        mStatusColumnMenu->popup(ui->tableViewStatus->viewport()->mapToGlobal(pos));
}

void MainWindow::slotStatusColumnVisible_toggled(bool visible)
{
    Q_UNUSED(visible);
    auto *action = qobject_cast<QAction *>(sender());
    if (action)
        StatusTable::applyColumnAction(ui->tableViewStatus, action->objectName(), action->isChecked());
}

void MainWindow::connectStatusTableRow()
{
    traceStep("connectStatusTableRow");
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
    if (mStatusBarDelegate)
        connect(this, &MainWindow::sigChangeTheme, mStatusBarDelegate, &StatusBarDelegate::slotChangeTheme);
}

// ----------------------------------------------------------- row operations

QModelIndex MainWindow::findStatusIndex(int column, const QString &text) const
{
    return StatusTable::findIndex(ui->tableViewStatus, column, text);
}

void MainWindow::appendStatusRow(const QString &ip)
{
    StatusTable::appendRow(ui->tableViewStatus, ip);
}

void MainWindow::ensureStatusRow(const QString &ip)
{
    StatusTable::ensureRow(ui->tableViewStatus, ip);
}

void MainWindow::removeStatusRow(const QString &ip)
{
    StatusTable::removeRow(ui->tableViewStatus, ip);
}

void MainWindow::setStatusCell(const QString &ip, int column, const QString &text)
{
    StatusTable::setCell(ui->tableViewStatus, ip, column, text);
}

QStringList MainWindow::getStatusTableIPs()
{
    return StatusTable::tableIPs(ui->tableViewStatus, mRegistry->connectedIPs());
}

void MainWindow::refreshStatusNames()
{
    const QHash<QString, QString> names = mProjectorTree ? mProjectorTree->namesByIP() : QHash<QString, QString>();
    StatusTable::refreshNames(ui->tableViewStatus, [&names](const QString &ip) { return names.value(ip); });
}

void MainWindow::selectStatusRowByIP(const QString &ip)
{
    if (!mRegistry->isConnected(ip))
        return;
    const QModelIndex index = findStatusIndex(0, ip);
    if (!index.isValid())
        return;
    ui->tableViewStatus->scrollTo(index);
    StatusTable::selectOnlyRow(ui->tableViewStatus, index.row());
    on_tableViewStatus_clicked(index);
}

QStringList MainWindow::getRefreshQueryCmds(const QString &ip)
{
    QStringList out;
    for (const QString &name : refreshQueryFunctions())
        out << catalogueLookup().cmdName2queryByIP(name, ip);
    return out;
}

QStringList MainWindow::getPollingAllCmds(const QString &ip)
{
    return mStatusCheck->pollingAllQueries(ip);
}

QStringList MainWindow::getPollingCmdsExt(const QString &ip)
{
    return mStatusCheck->pollingExtQueries(ip);
}

// ------------------------------------------------------ clicks and error box

void MainWindow::on_tableViewStatus_clicked(const QModelIndex &index)
{
    if (!index.isValid() || !ui->tableViewStatus->model())
        return;
    QAbstractItemModel *model = ui->tableViewStatus->model();
    const QString ip = model->index(index.row(), IpAddress).data().toString();
    if (mStatusRowGuard && !mStatusRowGuard->accept(ip))
        return;
    if (!mRegistry->isConnected(ip)) {
        qDebug() << "IP Not Connected!" << ip << mRegistry->connectedIPs();
        if (!mSelectFromTree)
            clickTreeItemByIP(ip);
        return;
    }
    const QString modelName = model->index(index.row(), ModelName).data().toString();
    qDebug() << "ip = " << ip << ", sModel = " << modelName << ", _slAvailablePJ = " << _slAvailablePJ;
    if (modelName.isNull() || !mRegistry->modelFiles().contains(modelName)) {
        qDebug() << "Unknown model name:" << modelName << _slAvailablePJ;
        LOG_ERROR() << "Unknown model name:" << modelName << "in available PJ" << _slAvailablePJ;
        return;
    }
    if (mSelectFromTree) {
        setCurrentTreeItemByIP(ip);
    } else {
        mClickFromStatusTable = true;
        clickTreeItemByIP(ip);
    }
    mRegistry->setLastModel(modelName);
    updateCmdCategoryButtons(mRegistry->modelFiles().value(modelName));
    if (!modelName.isEmpty()) {
        const QString code = model->index(index.row(), ErrorCode).data().toString();
        if (!code.isEmpty())
            ui->lineEditErrCode->setText(code);
        mRegistry->assumeModel(ip, modelName);
    }
}

void MainWindow::on_tableViewStatus_doubleClicked(const QModelIndex &index)
{
    Q_UNUSED(index);
}

void MainWindow::onCurrentStatusRowChanged(const QModelIndex &curIndex, const QModelIndex &prevIndex)
{
    qDebug() << "Previous row:" << prevIndex.row() << "New row:" << curIndex.row();
}

void MainWindow::on_lineEditErrCode_textChanged(const QString &text)
{
    qDebug() << "Error Code:" << text;
    const ErrorBoxDisplay shown = errorBoxDisplay(text);
    ui->labelErrCodeText->setText(shown.text);
    ui->labelErrCodeText->setStyleSheet(shown.styleSheet);
}

// ----------------------------------------------------------------- refresh

void MainWindow::slotRefreshClicked(QString sIP, bool force, QStringList slCmd)
{
    qDebug() << "[MainWindow] slotRefreshClicked: sIP = " << sIP << ", slCmd = " << slCmd;
    if (!force && !ui->tableViewStatus->isVisible())
        return;
    const QStringList connected = mProjectorTree ? mProjectorTree->getConnectedIPs() : mRegistry->connectedIPs();
    if (!connected.contains(sIP))
        return;
    const QStringList batch = refreshBatch(slCmd, slCmd.isEmpty() ? getRefreshQueryCmds(sIP) : QStringList());
    // The batch's end line carries the same stamp as this start line.
    const QString startLine = mConsoleLog->beginTask(QStringLiteral("--- Update Status Info. ---"));
    const QTime stamp = QTime::fromString(startLine.section(QLatin1Char('@'), 1), QStringLiteral("hh:mm:ss.zzz"));
    displayLogMessage(startLine);
    mCommandLink->sendMyTcpCmds(stamp, sIP, batch, mSettings.tcpPort(), false);
}

void MainWindow::slotRefreshStatus()
{
    if (mActionRefreshStatus)
        mActionRefreshStatus->trigger();
}

void MainWindow::on_actionRefreshStatus_triggered()
{
    if (ui->tableViewCmd->isVisible()) {
        QStringList batch;
        if (QAbstractItemModel *model = ui->tableViewCmd->model()) {
            for (int row = 0; row < model->rowCount(); ++row) {
                if (model->index(row, 4).data().toString().contains(QLatin1Char('?')))
                    batch << QStringLiteral("op ") + model->index(row, 2).data().toString() + QStringLiteral(" ?");
            }
        }
        if (batch.isEmpty() || mRegistry->connectedIPs().isEmpty())
            return;
        const QString ip = statusRowIP();
        if (!mRegistry->isConnected(ip))
            return;
        const QString category = mCmdConsole ? mCmdConsole->category() : QString();
        displayLogMessage(QCoreApplication::translate("MainWindow",
                                                      ("--- Check Info.(" + category + ") ---").toUtf8().constData())
                          + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
        mCommandLink->sendMyTcpCmds(QTime::currentTime(), ip, batch, mSettings.tcpPort(), true);
        return;
    }
    mStatusCheck->slotCheckStatus(true);
    mCommandLink->refreshTaskPanel(getSelectedIP());
}

void MainWindow::slotRefreshStatusColByIPs(QStringList slIP)
{
    for (const QString &ip : slIP) {
        const QString query = catalogueLookup().cmdName2queryByIP(QStringLiteral("Projector Status"), ip);
        if (query.isEmpty())
            continue;
        mCommandLink->sendMyTcpCmds(QTime::currentTime(), ip, {query}, mSettings.tcpPort(), false);
    }
}

// ------------------------------------------------------------ state replies

// A state the registry has taken in: the status table, the list and the
// layout show it.
void MainWindow::slotGotReturnStatusValue(QString ip, QString status)
{
    setStatusCell(ip, StatusRaw, status);
    if (mLayoutWidget)
        mLayoutWidget->refreshStatus(ip, QStringLiteral("Projector Status"), status);
    if (mProjectorTree)
        mProjectorTree->refreshStatus(ip, QStringLiteral("Projector Status"), status);
    if (mLayoutWidget)
        mLayoutWidget->update();
    if (mProjectorTree)
        mProjectorTree->update();
    ui->tableViewStatus->viewport()->update();
    if (ip == mStatusCheck->clickedIP())
        updateCommonSettingsByStatus();
}

void MainWindow::startupStatusSweep()
{
    traceStep("startupStatusSweep");
    mStatusCheck->startupStatusSweep();
}

void MainWindow::updateStatusTableItemData(const QString &ip, const QString &key, const QString &value)
{
    const QString op = key.mid(3);
    const QStringList names = catalogueLookup().cmdOp2NameList(op);
    if (names.isEmpty())
        return;
    const QModelIndex index = findStatusIndex(0, ip);
    if (!index.isValid())
        return;
    QString current = names.first();
    for (const QString &name : names) {
        const int column = columnForFunction(name);
        if (column < 0)
            continue;
        current = name;
        QString shown = value;
        if (name.contains(QLatin1String("Projector Status"))) {
            const QString old = ui->tableViewStatus->model()->index(index.row(), column).data().toString();
            if (old != value)
                qDebug() << "Status changed:" << ip << old << value;
        } else if (name.contains(QLatin1String("Active Source"))) {
            const QString stored = catalogueLookup().getCMDitemByColumnKeyByIP(ip, 3, op, 2);
            const int open = stored.indexOf(QLatin1Char('['));
            const int close = stored.indexOf(QLatin1Char(']'));
            if (open >= 0 && close > open)
                shown = stored.mid(open + 1, close - open - 1);
        }
        // Stored as the catalogue names it; the table shows it translated.
        setStatusCell(ip, column, shown);
        break;
    }
    if (current.contains(QLatin1String("Error Code"))) {
        const QString code = ui->tableViewStatus->model()->index(index.row(), ErrorCode).data().toString();
        // Stored untranslated; the table shows it in the language in force.
        const QString desc = errorDescriptionForTable(decodeErrorCode(code));
        setStatusCell(ip, ErrorDesc, desc);
        if (mLayoutWidget)
            mLayoutWidget->refreshStatus(ip, QStringLiteral("Error Desc"), desc);
    }
    if (current.contains(QLatin1String("Model Name"))) {
        const CatalogueLookup &catalogue = catalogueLookup();
        setStatusCell(ip, Life, catalogue.getCMDitemByColumnKeyByIP(ip, 3, QStringLiteral("Light Source Life"), 1));
        const QString sources = catalogue.getCMDitemByColumnKeyByIP(ip, 3, QStringLiteral("Light Source"), 1);
        setStatusCell(ip, LightSources, QString::number(sources.toInt()));
    }
    ui->tableViewStatus->viewport()->update();
    if (mEdgeMainWidget)
        mEdgeMainWidget->refreshStatus(ip, current, value);
    if (current.contains(QLatin1String("Projector Status"))) {
        if (mLayoutWidget)
            mLayoutWidget->refreshStatus(ip, current, value);
        if (mProjectorTree)
            mProjectorTree->refreshStatus(ip, current, value);
    }
}

QStringList MainWindow::statusExportLines() const
{
    if (!mTableModelStatus)
        return {};
    return StatusExport::buildLines(*mTableModelStatus, StatusColumns::exportHeaderTexts());
}

void MainWindow::on_pushButtonExportStatus_clicked()
{
    saveLogFile(QStringLiteral("status.csv"), statusExportLines());
}

int MainWindow::isModelFamilyMatch(const QString &model)
{
    return ModelFamily::classify(model);
}
