#include "console/CmdConsolePage.h"

#include "ui_CmdConsolePage.h"

#include <QEvent>

CmdConsolePage::CmdConsolePage(QWidget *parent) : QWidget(parent), ui(new Ui::CmdConsolePage)
{
    ui->setupUi(this);
}

CmdConsolePage::~CmdConsolePage()
{
    delete ui;
}

CommandConsole::Widgets CmdConsolePage::widgets() const
{
    CommandConsole::Widgets w;
    w.buttonBox = ui->buttonBox;
    w.stackedWidgetCmd = ui->stackedWidgetCmd;
    w.labelModelName = ui->labelModelName;
    w.tableViewCmd = ui->tableViewCmd;
    w.lineEdit_OpName = ui->lineEdit_OpName;
    w.lineEdit_OpCmd = ui->lineEdit_OpCmd;
    w.pushButton_SendCmd = ui->pushButton_SendCmd;
    return w;
}

void CmdConsolePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
    {
        ui->pushButton_SendCmd->setText(tr("Send"));
        ui->pushButton_OpenCmdWidget->setText(tr("Command Console..."));
    }
    QWidget::changeEvent(event);
}
