/*
 * Turns a typed name into a project path on each edit and hands both to the derived dialog on OK.
 * A text change goes through ProjectNameField::update(), which fills the path label; OK and
 * projectPath() read the path back from that label, so it must hold the path of the current text.
 */
#include "project/ProjectNameDialog.h"
#include "ui_ProjectNameDialog.h"

#include "project/Project.h"
#include "project/ProjectNameField.h"
#include "widgets/DialogTitlebar.h"

#include <QToolButton>

ProjectNameDialog::ProjectNameDialog(const QString &objectName, Existing existing, QWidget *parent)
    : CDialog(parent), ui(new Ui::ProjectNameDialog), mExisting(existing)
{
    // Set before setupUi(), which gives the dialog its form name only when it has none yet.
    setObjectName(objectName);
    ui->setupUi(this);
    m_titleBar = installDialogTitlebar(this, ui->frameTitlebar);
    connect(titlebarCloseButton(m_titleBar), &QToolButton::clicked, this,
            &ProjectNameDialog::on_btnCloseWin_clicked);
    ProjectNameField::setup(ui->lineeditName);
    on_lineeditName_textChanged(QString());
    ui->lineeditName->setFocus();
}

ProjectNameDialog::~ProjectNameDialog()
{
    delete ui;
}

QString ProjectNameDialog::projectPath() const
{
    return ui->label_Path->text();
}

void ProjectNameDialog::on_lineeditName_textChanged(const QString &arg1)
{
    const bool exists = ProjectNameField::update(arg1, ui->label_Path, ui->label_Name_Tip, ui->pushButtonOK);
    // Must follow update(), which enables OK for a usable name whether or not the project exists.
    if (exists && mExisting == Existing::Refused)
        ui->pushButtonOK->setEnabled(false);
}

void ProjectNameDialog::on_pushButtonOK_clicked()
{
    const QString name = ui->lineeditName->text();
    if (!Project::isValidProjectName(name))
        return;
    if (takeName(name, ui->label_Path->text()))
        accept();
}

void ProjectNameDialog::on_pushButtonCancel_clicked()
{
    reject();
}

void ProjectNameDialog::on_btnCloseWin_clicked()
{
    reject();
}
