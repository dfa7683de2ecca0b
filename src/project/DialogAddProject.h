#pragma once

#include "project/ProjectNameDialog.h"

// Asks for the name of a new project and creates its folder; the caller reads
// the project file path through projectPath() after exec(). An existing
// project's name is refused.
class DialogAddProject : public ProjectNameDialog
{
    Q_OBJECT
public:
    explicit DialogAddProject(QWidget *parent = nullptr);

protected:
    bool takeName(const QString &name, const QString &path) override;
};
