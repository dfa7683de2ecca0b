/*
 * Accepts a new project name only if nothing exists yet at its path. A taken path shows a message
 * and returns false; otherwise the result of creating the project folder is passed on.
 */
#include "project/DialogAddProject.h"

#include "project/Project.h"
#include "project/ProjectMessages.h"

#include <QFileInfo>

DialogAddProject::DialogAddProject(QWidget *parent)
    : ProjectNameDialog(QStringLiteral("DialogAddProject"), Existing::Refused, parent)
{
    setWindowTitle(tr("New Project"));
}

bool DialogAddProject::takeName(const QString &name, const QString &path)
{
    if (QFileInfo::exists(path)) {
        showProjectMessage(this, {tr("New Project Failed"), tr("Project already exist.") + QLatin1Char('\n') + path,
                                  QMessageBox::Ok, false});
        return false;
    }
    return Project::createProjectFolder(name);
}
