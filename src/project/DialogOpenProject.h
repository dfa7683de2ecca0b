#pragma once

#include "widgets/CDialog.h"

class QListWidgetItem;

class CTitlebar;

namespace Ui {
class DialogOpenProject;
}

// Lists the projects below the project root, lets the user choose one to open
// (with or without writing its settings to the projectors) or delete one.
class DialogOpenProject : public CDialog
{
    Q_OBJECT
public:
    explicit DialogOpenProject(QWidget *parent = nullptr);
    ~DialogOpenProject() override;

    QString projectPath() const;
    bool isWriteToProjectorChecked() const;
    void fillProjectList();

    void loadWriteOption();
    void saveWriteOption();

    // The title bar's close button; connected by hand, since the bar is
    // built after the form's slots are connected by name.
    void on_btnCloseWin_clicked();

public slots:
    void slotChangeTheme(int theme);
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();
    void on_listWidget_Project_itemClicked(QListWidgetItem *item);
    void on_listWidget_Project_itemDoubleClicked(QListWidgetItem *item);
    void on_toolButton_BitmapDel_clicked();

private:
    Ui::DialogOpenProject *ui;
    CTitlebar *m_titleBar = nullptr;
    int m_theme = 0;
};
