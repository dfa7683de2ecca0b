/*
 * Reads settings from projectors and stores the answers in the current project. For one address
 * the query list is built from the registry's readable settings and the command catalogue,
 * remembered, and handed on as plain command texts. When a row is done, the remembered queries
 * turn the answered values into items, which are saved in the project file. So the commands of an
 * address must be collected before its result can be stored.
 */
#include "project/DialogReadProjector.h"
#include "ui_DialogReadProjector.h"

#include "catalogue/commandcatalogue.h"
#include "common/globals.h"
#include "project/Project.h"
#include "project/TransferHost.h"
#include "registry/ProjectorRegistry.h"

DialogReadProjector::DialogReadProjector(const TransferParts &parts, QWidget *parent)
    : SettingsRunDialog(parts, parent), ui(new Ui::DialogReadProjector)
{
    ui->setupUi(this);
    setupForm(formOf(ui, 210));
    ui->lineEdit_Folder->setText(projectFile);
    transferRow()->startText = tr("--- Backup Settings. ---");
    connect(this, &DialogReadProjector::sigDoBackup, this, &DialogReadProjector::slotBackup, Qt::DirectConnection);
}

DialogReadProjector::~DialogReadProjector()
{
    delete ui;
}

void DialogReadProjector::slotBackup(int row)
{
    runRow(row);
}

QStringList DialogReadProjector::collectReadableCommands(const QString &ip)
{
    const CommandCatalogue *catalogue = mParts.registry->commandCatalogue();
    QList<SettingsTransfer::Query> queries;
    if (catalogue)
        queries = SettingsTransfer::readQueries(mParts.registry->readableSettings(), mParts.registry->captions(), *catalogue, ip);
    // rowDone() needs these queries to match answers to settings. An empty list is stored too, so
    // nothing stays from an earlier run of the same address.
    mQueries.insert(ip, queries);
    QStringList out;
    for (const auto &q : queries)
        out.append(q.command);
    return out;
}

QStringList DialogReadProjector::commandsFor(const QString &ip, QString *problem)
{
    const QStringList commands = collectReadableCommands(ip);
    if (commands.isEmpty())
        *problem = tr("no readable settings known for this projector");
    return commands;
}

QString DialogReadProjector::rowDone(const TransferRowResult &result)
{
    const CommandCatalogue *catalogue = mParts.registry->commandCatalogue();
    if (!catalogue)
        return QString();
    // value() gives an empty list for an address whose commands were not collected.
    const QList<AdjustItem> items =
        SettingsTransfer::itemsToStore(mQueries.value(result.ip), result.values, *catalogue, result.ip);
    // Nothing to store is no problem for the row, so the project file is not touched.
    if (items.isEmpty())
        return QString();
    if (!Project::saveAdjustSettings(result.ip, items))
        return tr("not saved in the project (%1)").arg(Project::lastError());
    return QString();
}

QString DialogReadProjector::failureHeading() const
{
    return tr("Some settings could not be read into the project:");
}
