#pragma once

#include "project/ProjectNameDialog.h"

// Asks for the name under which the current project is saved and creates its
// folder. Confirming "Overwrite" for an existing project replaces that
// project's file with a fresh one and its projector list with the current
// project's, so nothing of the old project mixes into the new one.
class DialogSaveasProject : public ProjectNameDialog
{
    Q_OBJECT
public:
    explicit DialogSaveasProject(QWidget *parent = nullptr);

protected:
    bool takeName(const QString &name, const QString &path) override;
};
