#include "project/DialogWriteProjector.h"
#include "ui_DialogWriteProjector.h"

#include "catalogue/commandcatalogue.h"
#include "project/Project.h"
#include "project/TransferHost.h"

DialogWriteProjector::DialogWriteProjector(SettingsTransferHost *host, QWidget *parent)
    : SettingsRunDialog(host, parent), ui(new Ui::DialogWriteProjector)
{
    ui->setupUi(this);
    setupForm(formOf(ui, 186));
    ui->lineEdit_Folder->setText(host->projectFilePath());
    transferRow()->startText = tr("--- Restore Settings. ---");
    connect(this, &DialogWriteProjector::sigDoRestore, this, &DialogWriteProjector::slotRestore,
            Qt::DirectConnection);
}

DialogWriteProjector::~DialogWriteProjector()
{
    delete ui;
}

void DialogWriteProjector::slotRestore(int row)
{
    runRow(row);
}

QStringList DialogWriteProjector::buildRestoreCommands(const QString &ip, QString *problem)
{
    const QList<AdjustItem> items = Project::loadAllAdjustSettings(ui->lineEdit_Folder->text(), ip);
    const QString error = Project::lastError();
    QStringList problems;
    if (!error.isEmpty())
        problems << tr("the project could not be read (%1)").arg(error);
    QStringList refused;
    QStringList commands;
    if (const CommandCatalogue *catalogue = mHost->catalogue())
        commands = SettingsTransfer::writeCommands(items, *catalogue, ip, &refused);
    if (!refused.isEmpty())
        problems << tr("values with control characters refused: %1").arg(refused.join(QStringLiteral(", ")));
    if (problem)
        *problem = problems.join(QStringLiteral(", "));
    return commands;
}

QStringList DialogWriteProjector::commandsFor(const QString &ip, QString *problem)
{
    return buildRestoreCommands(ip, problem);
}

QString DialogWriteProjector::rowDone(const TransferRowResult &)
{
    return QString();
}

QString DialogWriteProjector::failureHeading() const
{
    return tr("Some settings could not be written to the projectors:");
}
