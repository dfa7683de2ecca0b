#pragma once

#include "widgets/CDialog.h"

class CTitlebar;

namespace Ui {
class DialogAddProject;
}

// Asks for the name of a new project and creates its folder; the caller reads
// the project file path through projectPath() after exec().
class DialogAddProject : public CDialog
{
    Q_OBJECT
public:
    explicit DialogAddProject(QWidget *parent = nullptr);
    ~DialogAddProject() override;

    QString projectPath() const;

    // The title bar's close button; connected by hand, since the bar is
    // built after the form's slots are connected by name.
    void on_btnCloseWin_clicked();

public slots:
    void on_lineeditName_textChanged(const QString &arg1);
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

private:
    Ui::DialogAddProject *ui;
    CTitlebar *m_titleBar = nullptr;
};
