/*
 * Sends backup files back to projectors, one chosen file per row. The rows' combo boxes are filled
 * from the JSON files of the source folder and refilled when that folder changes. Before a run,
 * confirmRun() loads the file of each checked row and asks once about all files made for another
 * address. commandsFor() then loads the row's file again and returns its commands together with
 * what was wrong with it.
 */
#include "project/DialogRestore.h"
#include "ui_DialogRestore.h"

#include "catalogue/commandcatalogue.h"
#include "project/JsonFile.h"
#include "project/TransferHost.h"
#include "registry/ProjectorRegistry.h"
#include "widgets/CMsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>

DialogRestore::DialogRestore(const TransferParts &parts, QWidget *parent)
    : SettingsFileDialog(parts, parent), ui(new Ui::DialogRestore)
{
    ui->setupUi(this);
    setupForm(formOf(ui, ui->pushButton_Restore), tr("Target"), tr("Source"));
    mRow.startText = tr("--- Restore Settings. ---");
    refreshSourceFiles();
}

DialogRestore::~DialogRestore()
{
    delete ui;
}

QWidget *DialogRestore::makeMiddleCell(const QString &, QWidget *parent)
{
    return new QComboBox(parent);
}

QComboBox *DialogRestore::sourceBox(const Row &row) const
{
    // The cast is unchecked: it holds as long as the middle cell is the combo box that
    // makeMiddleCell() creates.
    return static_cast<QComboBox *>(row.middle);
}

QList<QFileInfo> DialogRestore::listFiles(const QString &folder, bool recurse)
{
    QList<QFileInfo> out;
    QDir dir(folder);
    if (!dir.exists())
        return out;
    out = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    if (recurse) {
        // Leaving out "." and ".." keeps the recursion from entering the same folder again;
        // leaving out links keeps a link to a parent folder from doing the same.
        for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                      QDir::Unsorted))
            out += listFiles(sub.absoluteFilePath(), true);
    }
    return out;
}

void DialogRestore::refreshSourceFiles()
{
    QStringList names;
    for (const QFileInfo &info : listFiles(ui->lineEdit_Folder->text(), false)) {
        // The comparison is case-sensitive and looks at the text after the last dot: "a.b.json" is
        // listed, "a.JSON" is not.
        if (info.suffix() == QLatin1String("json"))
            names.append(info.fileName());
    }
    names.sort(); // the same order on every file system
    for (const Row &row : qAsConst(mRows)) {
        QComboBox *box = sourceBox(row);
        box->clear();
        box->addItems(names);
        // The result is an index into names, and the box holds the same names in the same order,
        // so it serves as the box index too. A negative result falls back to the first file, or to
        // no selection when the folder has none.
        const int own = SettingsTransfer::backupFileFor(names, row.ip);
        box->setCurrentIndex(own >= 0 ? own : (names.isEmpty() ? -1 : 0));
    }
}

void DialogRestore::on_toolButtonFolder_clicked()
{
    // Refilling resets every row's choice, so it is done only when the folder text really changed.
    const QString before = ui->lineEdit_Folder->text();
    chooseFolder(tr("Restore"));
    if (ui->lineEdit_Folder->text() != before)
        refreshSourceFiles();
}

void DialogRestore::on_pushButton_Cancel_clicked()
{
    reject();
}

void DialogRestore::on_pushButton_Restore_clicked()
{
    startRun();
}

SettingsTransfer::RestorePlan DialogRestore::buildRestoreCommandList(const QString &fileName, const QString &ip) const
{
    SettingsTransfer::RestorePlan plan;
    const CommandCatalogue *catalogue = mParts.registry->commandCatalogue();
    // The plan returned here is a default one; commandsFor() words the problem for an empty file
    // name itself.
    if (fileName.isEmpty() || !catalogue)
        return plan;
    const QJsonObject object = JsonFile().load(ui->lineEdit_Folder->text() + QLatin1Char('/') + fileName);
    return SettingsTransfer::restoreCommands(object, mParts.registry->captions(), *catalogue, ip);
}

bool DialogRestore::confirmRun()
{
    QStringList others;
    for (const Row &row : qAsConst(mRows)) {
        if (!row.check->isChecked())
            continue;
        const QString file = sourceBox(row)->currentText();
        const SettingsTransfer::RestorePlan plan = buildRestoreCommandList(file, row.ip);
        // A file that is no backup is not asked about here; commandsFor() reports it for its row.
        if (plan.isBackup && plan.fileIp != row.ip)
            others << tr("%1: %2 (made for %3)")
                          .arg(row.ip, file, plan.fileIp.isEmpty() ? tr("no address") : plan.fileIp);
    }
    if (others.isEmpty())
        return true;
    CMsgBox box(this);
    box.setObjectName(QStringLiteral("restoreOtherAddressBox"));
    box.setUp(tr("Restore"),
              tr("These backup files were made for another projector:") + QStringLiteral("\n\n")
                  + others.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + tr("Do you want to restore them anyway?"),
              QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QSize());
    box.setCenterButtons(true);
    return box.exec() == QDialogButtonBox::Ok;
}

QStringList DialogRestore::commandsFor(const Row &row, QString *problem)
{
    const QString file = sourceBox(row)->currentText();
    const SettingsTransfer::RestorePlan plan = buildRestoreCommandList(file, row.ip);
    QStringList problems;
    if (file.isEmpty())
        problems << tr("no backup file chosen");
    else if (!plan.isBackup)
        problems << tr("%1 is not a backup file").arg(file);
    // Refused values do not stop the row: the remaining commands are still returned, and the
    // refused names are added to the problem text.
    if (!plan.refused.isEmpty())
        problems << tr("values with control characters refused: %1").arg(plan.refused.join(QStringLiteral(", ")));
    *problem = problems.join(QStringLiteral(", "));
    return plan.commands;
}

QString DialogRestore::rowDone(const Row &, const TransferRowResult &)
{
    return QString();
}

QString DialogRestore::failureHeading() const
{
    return tr("Some projectors were not restored in full:");
}
