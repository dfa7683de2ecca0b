#include "DialogAddProject.h"
#include "ui_DialogAddProject.h"

#include "widgets/DialogTitlebar.h"

#include <QToolButton>

#include "Project.h"
#include "ProjectMessages.h"
#include "ProjectNameField.h"

#include <QFileInfo>

DialogAddProject::DialogAddProject(QWidget *parent) : CDialog(parent), ui(new Ui::DialogAddProject)
{
    ui->setupUi(this);
    m_titleBar = installDialogTitlebar(this, ui->frameTitlebar);
    connect(titlebarCloseButton(m_titleBar), &QToolButton::clicked, this,
            &DialogAddProject::on_btnCloseWin_clicked);
    ProjectNameField::setup(ui->lineeditName);
    on_lineeditName_textChanged(QString());
    ui->lineeditName->setFocus();
}

DialogAddProject::~DialogAddProject()
{
    delete ui;
}

QString DialogAddProject::projectPath() const
{
    return ui->label_Path->text();
}

void DialogAddProject::on_lineeditName_textChanged(const QString &arg1)
{
    const bool exists =
        ProjectNameField::update(arg1, ui->label_Path, ui->label_Name_Tip, ui->pushButtonOK);
    if (exists)
        ui->pushButtonOK->setEnabled(false);
}

void DialogAddProject::on_pushButtonOK_clicked()
{
    const QString name = ui->lineeditName->text();
    if (!Project::isValidProjectName(name))
        return;
    const QString path = ui->label_Path->text();
    if (QFileInfo::exists(path)) {
        showProjectMessage(this, {tr("New Project Failed"), tr("Project already exist.") + QLatin1Char('\n') + path,
                                  QMessageBox::Ok, false});
        return;
    }
    if (Project::createProjectFolder(name))
        accept();
}

void DialogAddProject::on_pushButtonCancel_clicked()
{
    reject();
}

void DialogAddProject::on_btnCloseWin_clicked()
{
    reject();
}
