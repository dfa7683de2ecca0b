/*
 * Builds a list of settings queries for a projector row and saves the answers as the JSON file
 * named in that row's middle label. commandsFor supplies the queries, rowDone takes the result and
 * saves it through writeBackupFile, and afterRun ends the run. The label made in makeMiddleCell is
 * where the file name is kept, and mFilesWritten carries the outcome of the rows to afterRun.
 */
#include "project/DialogBackup.h"
#include "ui_DialogBackup.h"

#include "catalogue/commandcatalogue.h"
#include "common/DesktopUrl.h"
#include "project/JsonFile.h"
#include "project/SettingsCommands.h"
#include "project/TransferHost.h"
#include "registry/ProjectorRegistry.h"

#include <QLabel>
#include <QTimer>
#include <QUrl>

DialogBackup::DialogBackup(const TransferParts &parts, QWidget *parent)
    : SettingsFileDialog(parts, parent), ui(new Ui::DialogBackup)
{
    ui->setupUi(this);
    setupForm(formOf(ui, ui->pushButton_Backup), tr("Projector"), tr("Filename"));
    mRow.startText = tr("--- Backup Settings. ---");
}

DialogBackup::~DialogBackup()
{
    delete ui;
}

QWidget *DialogBackup::makeMiddleCell(const QString &ip, QWidget *parent)
{
    QLabel *label = new QLabel(ip + QStringLiteral(".json"), parent);
    label->setStyleSheet(QStringLiteral("border: 1px solid #828282;"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

void DialogBackup::on_lineEdit_Prefix_textChanged(const QString &text)
{
    // Both values go into one arg() call, so a "%2" typed into the prefix stays literal text. The
    // cast relies on makeMiddleCell having made a QLabel.
    for (const Row &row : qAsConst(mRows))
        static_cast<QLabel *>(row.middle)->setText(QStringLiteral("%1_%2.json").arg(text, row.ip));
}

void DialogBackup::on_toolButtonFolder_clicked()
{
    chooseFolder(tr("Backup"));
}

void DialogBackup::on_pushButton_Cancel_clicked()
{
    reject();
}

void DialogBackup::on_pushButton_Backup_clicked()
{
    // Reset before the run starts, because rowDone counts up from here and a count left from an
    // earlier run would open the folder although nothing new was written.
    mFilesWritten = 0;
    startRun();
}

QStringList DialogBackup::buildQueryList(const QString &ip) const
{
    const CommandCatalogue *catalogue = mParts.registry->commandCatalogue();
    if (!catalogue)
        return QStringList();
    return SettingsTransfer::backupQueries(mParts.registry->readableSettings(), mParts.registry->captions(), *catalogue, ip);
}

QStringList DialogBackup::commandsFor(const Row &row, QString *problem)
{
    const QStringList queries = buildQueryList(row.ip);
    if (queries.isEmpty())
        *problem = tr("no settings known for this projector, no file written");
    return queries;
}

QString DialogBackup::rowDone(const Row &row, const TransferRowResult &result)
{
    // A total of 0 adds no second message here, writes no file and leaves the count alone.
    if (result.total == 0)
        return QString();
    if (!result.ok())
        return tr("no file written");
    QString error;
    if (!writeBackupFile(row, result, &error))
        return error;
    ++mFilesWritten;
    return QString();
}

bool DialogBackup::writeBackupFile(const Row &row, const TransferRowResult &result, QString *error)
{
    const CommandCatalogue *catalogue = mParts.registry->commandCatalogue();
    if (!catalogue)
        return false;
    const QString name = static_cast<QLabel *>(row.middle)->text();
    // The prefix is free text, and a separator in it would move the file to another folder: "a/b"
    // would give "a/b_ADDRESS.json".
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        *error = tr("file name %1 is not usable").arg(name);
        return false;
    }
    const QString path = ui->lineEdit_Folder->text() + QLatin1Char('/') + name;
    const JsonFile file(SettingsTransfer::backupObject(mParts.registry->readableSettings(), mParts.registry->captions(),
                                                       *catalogue, row.ip, result.values));
    if (!file.save(path)) {
        *error = tr("file %1 could not be written").arg(path);
        return false;
    }
    return true;
}

void DialogBackup::afterRun(const std::function<void()> &done)
{
    if (mFilesWritten == 0) {
        done();
        return;
    }
    // The folder with the new files opens a moment after the last row, then
    // the run ends. A dialog closed meanwhile opens nothing.
    const QString folder = ui->lineEdit_Folder->text();
    // The folder is captured by value, so editing the line edit during the 300 ms has no effect.
    // With this as context, destroying the dialog cancels the timer and done as well.
    QTimer::singleShot(300, this, [folder, done] {
        openDesktopUrl(QUrl::fromLocalFile(folder));
        done();
    });
}

QString DialogBackup::failureHeading() const
{
    return tr("Some projectors were not backed up:");
}
