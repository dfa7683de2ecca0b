#pragma once

#include <QSignalMapper>
#include <QWidget>

namespace Ui {
class InputWidget;
}

class SelectedProjectorHost;

// Chooses the signal input of the main window's selected projector. Reads
// and writes go through the window's senders; the window handles the
// replies. The input list can be used only while the projector is warming
// up or imaging; its state is asked anew with each refresh, and the list
// takes no input until the answer is in.
class InputWidget : public QWidget
{
    Q_OBJECT
public:
    explicit InputWidget(SelectedProjectorHost *host, QWidget *parent = nullptr);
    ~InputWidget() override;

    // Hooks the controls up (once per panel), then reads.
    void reconnectControls();
    void requestNewData();
    // Fills the combo boxes from the catalogue, then follows the projector state.
    void updateGUI();

public slots:
    void slotUpdateLampPixmap(QString sIP);
    void slotCntrlPnl_InputChanged(QWidget *widget);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::InputWidget *ui;
    SelectedProjectorHost *mHost;
    QSignalMapper mMapper;
    bool mControlsConnected = false;
    int mStateQuestion = 0; // the latest state question; older answers are dropped
};
