#pragma once

#include "console/CommandConsole.h"

#include <QDialog>

class CTitlebar;
class QAbstractButton;
class QModelIndex;
class QAbstractItemModel;

namespace Ui {
class CmdWidget;
}

// The command console dialog: a modal, frameless window in which the user
// browses the command table by category of the chosen projector's catalogue
// and sends single commands to the selected projector. An opener builds a new
// one with the main window as parent, hands it the command table, calls
// initCmdTab() and runs exec().
class CmdWidget : public QDialog
{
    Q_OBJECT
public:
    // A parent that is a ConsoleHost (the main window) supplies the selected
    // projector, the current model, the catalogue maps and the sender.
    explicit CmdWidget(QWidget *parent = nullptr);
    // For a parent that is not the main window: the services given directly.
    CmdWidget(const Console::Context &context, QWidget *parent = nullptr);
    ~CmdWidget() override;

    void setCommandModel(QAbstractItemModel *model);
    void initCmdTab();
    void CmdStartPageReload(const QString &sPanel);

    CommandConsole *console() const { return mConsole; }
    CTitlebar *titleBar() const { return m_titleBar; }

public slots:
    void on_buttonBox_clicked(QAbstractButton *button);
    void on_tableViewCmd_clicked(const QModelIndex &index);
    void on_tableViewCmd_doubleClicked(const QModelIndex &index);
    void on_pushButton_SendCmd_clicked();

private:
    void setup(const Console::Context &context);
    void initTitleBar();
    void initCmdTableView(const QString &path);
    void initFilterButtons(const QString &path);

    Ui::CmdWidget *ui = nullptr;
    CTitlebar *m_titleBar = nullptr;
    QAbstractItemModel *mCmdModel = nullptr;
    CommandConsole *mConsole = nullptr;
};
