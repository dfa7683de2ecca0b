/*
 * Edits a group name and accepts only a changed name that passes the checks. setName gives both
 * the starting text and the value to compare with, and name() keeps that value until OK succeeds.
 */
#include "projectors/DialogRenameGroup.h"
#include "ui_DialogRenameGroup.h"

#include "projectors/ProjectorMessages.h"
#include "projectors/ProjectorNameRules.h"
#include "projectors/ProjectorTreeWidget.h"

DialogRenameGroup::DialogRenameGroup(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogRenameGroup)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    // With another kind of parent, or none, the cast gives null and the check stays empty; OK then
    // skips it unless setGroupExists supplies one.
    if (auto *tree = qobject_cast<ProjectorTreeWidget *>(parent))
        mGroupExists = [tree](const QString &name) { return tree->groupExistsInFile(name); };
}

DialogRenameGroup::~DialogRenameGroup()
{
    delete ui;
}

void DialogRenameGroup::setName(const QString &name)
{
    mName = name;
    ui->lineeditName->setText(name);
}

void DialogRenameGroup::on_pushButtonOK_clicked()
{
    const QString newName = ui->lineeditName->text().trimmed();
    // An unchanged name would be found as an existing group, so it ends like a cancel before the
    // checks run.
    if (newName == mName) {
        reject();
        return;
    }
    QString error = ProjectorNameRules::groupNameError(newName);
    if (error.isEmpty() && mGroupExists && mGroupExists(newName))
        error = tr("Group already exist.");
    if (!error.isEmpty()) {
        ProjectorMessages::notify(this, tr("Rename Failed"), error, QSize(400, 200));
        return;
    }
    mName = newName;
    accept();
}

void DialogRenameGroup::on_pushButtonCancel_clicked()
{
    reject();
}

void DialogRenameGroup::on_btnCloseWin_clicked()
{
    reject();
}
