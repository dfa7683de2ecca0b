/*
 * Lists the project files below the project root and lets the user open or delete the one clicked.
 * The path label is the shared state: a click writes the item's path into it, and projectPath, the
 * OK check and the deletion read it back. The OK and delete buttons start disabled and are
 * switched by the selection, so they show whether the label holds a clicked project. Deleting
 * refills the list and puts the dialog back into its unselected state.
 */
#include "DialogOpenProject.h"
#include "ui_DialogOpenProject.h"

#include "widgets/DialogTitlebar.h"

#include <QToolButton>

#include "Project.h"
#include "ProjectMessages.h"
#include "common/globals.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QSettings>

namespace {

// True when path is target itself or lies inside the folder target.
bool isSameOrInside(const QString &path, const QString &target)
{
    // An empty path matches nothing. The click handler relies on this when no project is open and
    // the current path is empty.
    if (path.isEmpty() || target.isEmpty())
        return false;
    const QString p = QFileInfo(path).absoluteFilePath();
    const QString t = QFileInfo(target).absoluteFilePath();
    // The added slash keeps siblings apart: for the target "/p/Demo", "/p/Demo/a.bdk" is inside
    // but "/p/Demo2/a.bdk" is not.
    return p == t || p.startsWith(t + QLatin1Char('/'));
}

} // namespace

DialogOpenProject::DialogOpenProject(QWidget *parent) : CDialog(parent), ui(new Ui::DialogOpenProject)
{
    ui->setupUi(this);
    m_titleBar = installDialogTitlebar(this, ui->frameTitlebar);
    connect(titlebarCloseButton(m_titleBar), &QToolButton::clicked, this,
            &DialogOpenProject::on_btnCloseWin_clicked);
    slotChangeTheme(0);
    ui->checkBox_Write->setChecked(true);
    // Nothing is selected yet, so both buttons wait for a click in the list.
    ui->toolButton_BitmapDel->setEnabled(false);
    ui->pushButtonOK->setEnabled(false);
}

DialogOpenProject::~DialogOpenProject()
{
    delete ui;
}

QString DialogOpenProject::projectPath() const
{
    return ui->label_Path->text();
}

bool DialogOpenProject::isWriteToProjectorChecked() const
{
    return ui->checkBox_Write->isChecked();
}

void DialogOpenProject::fillProjectList()
{
    const QString root = Project::projectRoot() + QLatin1Char('/');
    // Until a project is clicked the label holds the root folder, so projectPath() returns a
    // folder and not a project file.
    ui->label_Path->setText(QDir(root).absolutePath());
    ui->label_Path->setToolTip(root);
    // Items are appended to whatever the list holds; a caller that refills it has to clear it
    // first, or the entries appear twice.
    const QFileInfoList files = listFilesRecursive(root, true);
    for (const QFileInfo &file : files) {
        // The comparison is case-sensitive and looks at the last suffix: "a.bdk" is listed,
        // "a.BDK" and "a.bdk.bak" are not.
        if (file.suffix() != QLatin1String("bdk"))
            continue;
        auto *item = new QListWidgetItem(file.fileName(), ui->listWidget_Project);
        // The item shows just the file name, which can repeat in different folders, so the full
        // path travels with it for the click handler.
        item->setData(Qt::UserRole, file.absoluteFilePath());
        item->setToolTip(file.absoluteFilePath());
    }
}

void DialogOpenProject::loadWriteOption()
{
    QSettings settings(configIniPath(), QSettings::IniFormat);
    // Without a stored value the box ends up unchecked, unlike the checked state set in the
    // constructor.
    ui->checkBox_Write->setChecked(
        settings.value(QStringLiteral("Default/OpenProjectWithWrite"), false).toBool());
}

void DialogOpenProject::saveWriteOption()
{
    {
        QSettings settings(configIniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Default/OpenProjectWithWrite"), ui->checkBox_Write->isChecked());
        // sync() writes the file before it returns: nothing is left for the
        // event loop to do.
        settings.sync();
    }
}

void DialogOpenProject::slotChangeTheme(int theme)
{
    m_theme = theme;
    QString normal, hover, disabled;
    if (theme == 0) {
        normal = hover = QStringLiteral("scheduler_del1_bb");
        disabled = QStringLiteral("scheduler_del1_disabled_bb");
    } else if (theme == 1) {
        normal = hover = QStringLiteral("scheduler_del1_wb");
        disabled = QStringLiteral("scheduler_del1_disabled_wb");
    } else {
        normal = QStringLiteral("scheduler_del");
        hover = QStringLiteral("scheduler_del_hover");
        disabled = QStringLiteral("scheduler_del_disabled");
    }
    ui->toolButton_BitmapDel->setStyleSheet(
        QStringLiteral("QToolButton#toolButton_BitmapDel{    border:      0px;    min-width:  25px;    "
                       "min-height: 25px;    max-width:  25px;    max-height: 25px;}"
                       "QToolButton#toolButton_BitmapDel { image: url(:/images/%1.png); }"
                       "QToolButton#toolButton_BitmapDel:hover { image: url(:/images/%2.png); }"
                       "QToolButton#toolButton_BitmapDel:disabled { image: url(:/images/%3.png); }")
            .arg(normal, hover, disabled));
    ui->checkBox_Write->setAccessibleName(QStringLiteral("checkbox_switch"));
}

void DialogOpenProject::on_pushButtonOK_clicked()
{
    // The file can vanish between listing and opening, so it is checked again; on failure the
    // dialog stays open for another choice.
    if (QFileInfo::exists(ui->label_Path->text())) {
        accept();
        return;
    }
    showProjectMessage(this, {tr("Open Project"), tr("File not found."), QMessageBox::Ok, false});
}

void DialogOpenProject::on_pushButtonCancel_clicked()
{
    reject();
}

void DialogOpenProject::on_btnCloseWin_clicked()
{
    reject();
}

void DialogOpenProject::on_listWidget_Project_itemClicked(QListWidgetItem *item)
{
    // A click can also deselect an item, depending on the selection mode. Both buttons then go
    // off, while the label keeps the earlier path.
    const bool selected = !ui->listWidget_Project->selectedItems().isEmpty();
    ui->pushButtonOK->setEnabled(selected);
    if (selected && item) {
        const QString path = item->data(Qt::UserRole).toString();
        ui->label_Path->setText(path);
        ui->label_Path->setToolTip(path);
    }
    if (!selected) {
        ui->toolButton_BitmapDel->setEnabled(false);
        return;
    }
    // The open project cannot be deleted, neither by itself nor with a folder
    // that holds it.
    const QString path = QFileInfo(ui->label_Path->text()).absoluteFilePath();
    const QString current = projectFile.isEmpty() ? QString() : QFileInfo(projectFile).absoluteFilePath();
    const QString target = Project::deletionTarget(path);
    // With "/p/Demo/a.bdk" open and a deletion target of "/p/Demo", the last test blocks the
    // button even if another file in that folder was clicked. An empty target blocks it too.
    const bool deletable = !target.isEmpty() && path != current && !isSameOrInside(current, target);
    ui->toolButton_BitmapDel->setEnabled(deletable);
}

void DialogOpenProject::on_listWidget_Project_itemDoubleClicked(QListWidgetItem *)
{
    // Going through the button keeps its enabled state and the existence check in force for double
    // clicks.
    if (ui->pushButtonOK->isEnabled())
        ui->pushButtonOK->click();
}

void DialogOpenProject::on_toolButton_BitmapDel_clicked()
{
    const QString path = ui->label_Path->text();
    const int answer = showProjectMessage(
        this, {tr("Delete Project"),
               tr("Are you sure you want to delete this project ?") + QLatin1Char('\n') + path,
               QMessageBox::Ok | QMessageBox::Cancel, false});
    if (answer != QMessageBox::Ok)
        return;

    QString error;
    if (Project::deleteProject(path, &error)) {
        showProjectMessage(this, {tr("Delete Project"), QStringLiteral("\n") + tr("Success"), QMessageBox::Ok, true});
    } else {
        showProjectMessage(this, {tr("Delete Project"), tr("The project could not be deleted.") + QLatin1Char('\n') + error,
                                  QMessageBox::Ok, false});
    }
    // The list is rebuilt after a failure as well, so it shows what is on disk now. Refilling sets
    // the label back to the root folder, hence both buttons go off until the next click.
    ui->listWidget_Project->clear();
    fillProjectList();
    ui->pushButtonOK->setEnabled(false);
    ui->toolButton_BitmapDel->setEnabled(false);
}
