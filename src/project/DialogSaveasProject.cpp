/*
 * Takes the name for "Save as" and prepares the place for it. An existing project is overwritten
 * only after the user confirms; then the folder is made sure of, and another project's file and
 * projector list are replaced. For a new name only the folder is created here, not the project
 * file.
 */
#include "project/DialogSaveasProject.h"

#include "common/globals.h"
#include "project/Project.h"
#include "project/ProjectMessages.h"

#include <QFileInfo>

DialogSaveasProject::DialogSaveasProject(QWidget *parent)
    : ProjectNameDialog(QStringLiteral("DialogSaveasProject"), Existing::MayBeChosen, parent)
{
    setWindowTitle(tr("Save as"));
}

bool DialogSaveasProject::takeName(const QString &name, const QString &path)
{
    const bool exists = QFileInfo::exists(path);
    if (exists) {
        const int answer = showProjectMessage(
            this, {tr("Overwrite") + QLatin1Char('?'),
                   tr("Project already exist.") + QLatin1Char('\n') + tr("Do you want to overwrite it?"),
                   QMessageBox::Ok | QMessageBox::Cancel, false});
        if (answer != QMessageBox::Ok)
            return false;
    }
    if (!Project::createProjectFolder(name))
        return false;
    if (exists) {
        // Saving the current project onto itself keeps its content; any other
        // project is replaced by the one being saved.
        const QString current = QFileInfo(projectFile).canonicalFilePath();
        // canonicalFilePath() is empty for a file that does not exist, so the first test keeps a
        // missing current file from counting as the same project.
        const bool isCurrent = !current.isEmpty() && current == QFileInfo(path).canonicalFilePath();
        if (!isCurrent && !Project::replaceProject(path, projectDir + QStringLiteral("/Projectors.csv"))) {
            showProjectMessage(this, {tr("Save as"),
                                      tr("The project could not be overwritten.") + QLatin1Char('\n')
                                          + Project::lastError(),
                                      QMessageBox::Ok, false});
            return false;
        }
    }
    return true;
}
