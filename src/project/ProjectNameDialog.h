#pragma once

#include "widgets/CDialog.h"

class CTitlebar;

namespace Ui {
class ProjectNameDialog;
}

// The dialog that asks for a project's name and creates its folder, shared by
// the new-project and save-as dialogs: the name field with its rules, the
// path it stands for and the tip beside OK. What an existing project means,
// and what OK does with the name, is the dialog's own.
class ProjectNameDialog : public CDialog
{
    Q_OBJECT
public:
    ~ProjectNameDialog() override;

    // The project file the typed name stands for (the bare project root
    // while the name is refused).
    QString projectPath() const;

    // The title bar's close button; connected by hand, since the bar is
    // built after the form's slots are connected by name.
    void on_btnCloseWin_clicked();

public slots:
    void on_lineeditName_textChanged(const QString &arg1);
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

protected:
    // An existing project either refuses the name (OK stays disabled) or
    // may be chosen (and overwritten).
    enum class Existing { Refused, MayBeChosen };

    ProjectNameDialog(const QString &objectName, Existing existing, QWidget *parent);

    // Works on a valid name whose project file is `path`; true closes the
    // dialog as accepted, false leaves it open.
    virtual bool takeName(const QString &name, const QString &path) = 0;

private:
    Ui::ProjectNameDialog *ui;
    CTitlebar *m_titleBar = nullptr;
    Existing mExisting;
};
