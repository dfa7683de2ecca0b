/*
 * Owns the form of the console page, hands its widgets to CommandConsole and retranslates the send
 * button.
 */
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
    return CommandConsole::Widgets::fromForm(ui);
}

void CmdConsolePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
    {
        // The category buttons are not set here: CommandConsole's event filter renews their
        // captions.
        ui->pushButton_SendCmd->setText(tr("Send"));
    }
    QWidget::changeEvent(event);
}
