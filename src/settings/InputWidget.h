#pragma once

#include "panelcycle/PanelContext.h"

#include <QSignalMapper>
#include <QWidget>

namespace Ui {
class InputWidget;
}


// Chooses the signal input of the registry's active projector. Reads and
// writes go through the command sender; the program handles the replies. The input list can be used only while the projector is warming
// up or imaging; its state is asked anew with each refresh, and the list
// takes no input until the answer is in.
class InputWidget : public QWidget
{
    Q_OBJECT
public:
    explicit InputWidget(const PanelContext &context, QWidget *parent = nullptr);
    ~InputWidget() override;

    // Hooks the controls up (once per panel), then reads.
    void reconnectControls();
    void requestNewData();
    // Fills the combo boxes from the catalogue, then follows the projector state.
    void updateGUI();

signals:
    // A choice was sent: the projectors' status is due for a refresh.
    void sigRefreshStatus();

public slots:
    void slotUpdateLampPixmap(QString sIP);
    void slotCntrlPnl_InputChanged(QWidget *widget);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::InputWidget *ui;
    PanelContext mContext;
    QSignalMapper mMapper;
    bool mControlsConnected = false;
    int mStateQuestion = 0; // the latest state question; older answers are dropped
};
