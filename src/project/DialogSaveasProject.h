#pragma once

#include "widgets/CDialog.h"

class CTitlebar;

namespace Ui {
class DialogSaveasProject;
}

// Asks for the name under which the current project is saved and creates its
// folder. Confirming "Overwrite" for an existing project replaces that
// project's file with a fresh one and its projector list with the current
// project's, so nothing of the old project mixes into the new one.
class DialogSaveasProject : public CDialog
{
    Q_OBJECT
public:
    explicit DialogSaveasProject(QWidget *parent = nullptr);
    ~DialogSaveasProject() override;

    QString projectPath() const;

    // The title bar's close button; connected by hand, since the bar is
    // built after the form's slots are connected by name.
    void on_btnCloseWin_clicked();

public slots:
    void on_lineeditName_textChanged(const QString &arg1);
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

private:
    Ui::DialogSaveasProject *ui;
    CTitlebar *m_titleBar = nullptr;
};
