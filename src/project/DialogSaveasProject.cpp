#include "DialogSaveasProject.h"
#include "ui_DialogSaveasProject.h"

#include "widgets/DialogTitlebar.h"

#include <QToolButton>

#include "Project.h"
#include "ProjectMessages.h"
#include "ProjectNameField.h"
#include "common/globals.h"

#include <QFileInfo>

DialogSaveasProject::DialogSaveasProject(QWidget *parent)
    : CDialog(parent), ui(new Ui::DialogSaveasProject)
{
    ui->setupUi(this);
    m_titleBar = installDialogTitlebar(this, ui->frameTitlebar);
    connect(titlebarCloseButton(m_titleBar), &QToolButton::clicked, this,
            &DialogSaveasProject::on_btnCloseWin_clicked);
    ProjectNameField::setup(ui->lineeditName);
    on_lineeditName_textChanged(QString());
    ui->lineeditName->setFocus();
}

DialogSaveasProject::~DialogSaveasProject()
{
    delete ui;
}

QString DialogSaveasProject::projectPath() const
{
    return ui->label_Path->text();
}

void DialogSaveasProject::on_lineeditName_textChanged(const QString &arg1)
{
    ProjectNameField::update(arg1, ui->label_Path, ui->label_Name_Tip, ui->pushButtonOK);
}

void DialogSaveasProject::on_pushButtonOK_clicked()
{
    const QString name = ui->lineeditName->text();
    if (!Project::isValidProjectName(name))
        return;
    const QString path = ui->label_Path->text();
    const bool exists = QFileInfo::exists(path);
    if (exists) {
        const int answer = showProjectMessage(
            this, {tr("Overwrite") + QLatin1Char('?'),
                   tr("Project already exist.") + QLatin1Char('\n') + tr("Do you want to overwrite it?"),
                   QMessageBox::Ok | QMessageBox::Cancel, false});
        if (answer != QMessageBox::Ok)
            return;
    }
    if (!Project::createProjectFolder(name))
        return;
    if (exists) {
        // Saving the current project onto itself keeps its content; any other
        // project is replaced by the one being saved.
        const QString current = QFileInfo(projectFile).canonicalFilePath();
        const bool isCurrent = !current.isEmpty() && current == QFileInfo(path).canonicalFilePath();
        if (!isCurrent && !Project::replaceProject(path, projectDir + QStringLiteral("/Projectors.csv"))) {
            showProjectMessage(this, {tr("Save as"),
                                      tr("The project could not be overwritten.") + QLatin1Char('\n')
                                          + Project::lastError(),
                                      QMessageBox::Ok, false});
            return;
        }
    }
    accept();
}

void DialogSaveasProject::on_pushButtonCancel_clicked()
{
    reject();
}

void DialogSaveasProject::on_btnCloseWin_clicked()
{
    reject();
}
