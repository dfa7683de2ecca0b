#pragma once

#include "console/CommandConsole.h"

#include <QWidget>

namespace Ui {
class CmdConsolePage;
}

// The main window's command console page as a widget of its own: the filter
// buttons ("buttonBox"), the stacked start page ("pagePanel" with
// "labelModelName") and command page ("pageCommander" with "tableViewCmd",
// "lineEdit_OpName", "lineEdit_OpCmd", "pushButton_SendCmd"). It holds no
// logic; CommandConsole runs it.
class CmdConsolePage : public QWidget
{
    Q_OBJECT
public:
    explicit CmdConsolePage(QWidget *parent = nullptr);
    ~CmdConsolePage() override;

    CommandConsole::Widgets widgets() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::CmdConsolePage *ui;
};
