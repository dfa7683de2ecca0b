#pragma once

#include <QDialog>

namespace Ui {
class DialogAddProject;
}

// Asks for the name of a new project and creates its folder; the caller reads
// the project file path through projectPath() after exec().
// TODO(frameless): derive from CDialog and place a CTitlebar into frameTitlebar.
class DialogAddProject : public QDialog
{
    Q_OBJECT
public:
    explicit DialogAddProject(QWidget *parent = nullptr);
    ~DialogAddProject() override;

    QString projectPath() const;

public slots:
    void on_lineeditName_textChanged(const QString &arg1);
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();
    void on_btnCloseWin_clicked();

private:
    Ui::DialogAddProject *ui;
};
