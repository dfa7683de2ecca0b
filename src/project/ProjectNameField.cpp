/*
 * Checks a project name while it is typed and shows the path it leads to. The validator keeps
 * forbidden characters out of the field, while update() decides from the whole name whether OK is
 * enabled; both ask Project::isValidProjectName(), so they agree on when a name is complete.
 */
#include "ProjectNameField.h"

#include "Project.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QValidator::State ProjectNameValidator::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return Intermediate;
    static const QString forbidden = QStringLiteral(" \\/:*?\"<>|");
    for (const QChar c : qAsConst(input)) {
        // Invalid makes the line edit turn the keystroke down: a blank typed after "ab" leaves
        // "ab".
        if (forbidden.contains(c) || c.unicode() == 0)
            return Invalid;
    }
    return Project::isValidProjectName(input) ? Acceptable : Intermediate;
}

namespace ProjectNameField {

void setup(QLineEdit *lineEdit)
{
    lineEdit->setMaxLength(40);
    lineEdit->setValidator(new ProjectNameValidator(lineEdit));
}

bool update(const QString &name, QLabel *path, QLabel *tip, QPushButton *ok)
{
    const bool usable = Project::isValidProjectName(name);
    const QString filePath =
        usable ? Project::projectFilePathFor(name) : Project::projectRoot() + QLatin1Char('/');
    path->setText(filePath);
    path->setToolTip(filePath);
    ok->setEnabled(usable);
    if (!usable)
        return false;
    const bool exists = QFileInfo::exists(filePath);
    if (exists) {
        tip->setText(QCoreApplication::translate("ProjectNameField", "Project already exist."));
        tip->setToolTip(tip->text());
    } else {
        tip->clear();
    }
    return exists;
}

} // namespace ProjectNameField
