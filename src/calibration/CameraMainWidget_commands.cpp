// The calibration panel's lens page: the lens buttons of the projector
// chosen, one step per click and repeated while a button is held.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"

#include <QAbstractButton>

using CalibrationRules::LensButton;

// ---- Lens page -----------------------------------------------------------

void CameraMainWidget::lensPressed(LensButton button)
{
    // Only stores the command; nothing is sent on the press itself. The text is built from the
    // button and the step box's index and caption at this moment.
    mLensRepeat->setCommand(CalibrationRules::lensCommand(button, ui->comboBox_LensStep->currentIndex(),
                                                          ui->comboBox_LensStep->currentText()));
}

void CameraMainWidget::lensClicked(LensButton button)
{
    // Qt emits released before clicked, so the command is built again here with the step now
    // chosen, and clickSends() then decides whether this click still sends it.
    lensPressed(button);
    if (mLensRepeat->clickSends())
        sendLensCommand();
}

void CameraMainWidget::sendLensCommand()
{
    // Runs for a click and for each repeat signal of mLensRepeat, so the target is read afresh
    // every time and a repeat follows a change of target.
    const QString command = mLensRepeat->command();
    const RunSetup &setup = mRun->setup();
    if (setup.targetIP.isEmpty() || command.isEmpty())
        return;
    // The target must be one of the projectors being calibrated; otherwise nothing goes out.
    for (const QString &ip : qAsConst(setup.calibIPs)) {
        if (ip == setup.targetIP)
            mRun->send(setup.targetIP, command);
    }
}

void CameraMainWidget::slotPushButtonPressed()
{
    auto *button = qobject_cast<QAbstractButton *>(sender());
    // Holding starts only for a button that is really down; a sender that is no button gives null
    // and is ignored. The step index sets the repeat interval.
    if (button && button->isDown())
        mLensRepeat->hold(CalibrationRules::lensRepeatMs(ui->comboBox_LensStep->currentIndex()));
}

void CameraMainWidget::slotPushButtonReleased()
{
    auto *button = qobject_cast<QAbstractButton *>(sender());
    // Qt's auto-repeat emits released while the button stays down, whereas a real release clears
    // the down state first.
    if (button && button->isDown())
        return; // a release of the auto-repeat
    // Also reached when the mouse is let go outside the button, where no click follows.
    mLensRepeat->release();
}

void CameraMainWidget::on_pushbuttonUp_pressed() { lensPressed(CalibrationRules::LensUp); }
void CameraMainWidget::on_pushbuttonDown_pressed() { lensPressed(CalibrationRules::LensDown); }
void CameraMainWidget::on_pushbuttonLeft_pressed() { lensPressed(CalibrationRules::LensLeft); }
void CameraMainWidget::on_pushbuttonRight_pressed() { lensPressed(CalibrationRules::LensRight); }
void CameraMainWidget::on_pushbuttonZoomIn_pressed() { lensPressed(CalibrationRules::ZoomIn); }
void CameraMainWidget::on_pushbuttonZoomOut_pressed() { lensPressed(CalibrationRules::ZoomOut); }
void CameraMainWidget::on_pushbuttonFocusNear_pressed() { lensPressed(CalibrationRules::FocusNear); }
void CameraMainWidget::on_pushbuttonFocusFar_pressed() { lensPressed(CalibrationRules::FocusFar); }
void CameraMainWidget::on_pushbuttonUp_clicked() { lensClicked(CalibrationRules::LensUp); }
void CameraMainWidget::on_pushbuttonDown_clicked() { lensClicked(CalibrationRules::LensDown); }
void CameraMainWidget::on_pushbuttonLeft_clicked() { lensClicked(CalibrationRules::LensLeft); }
void CameraMainWidget::on_pushbuttonRight_clicked() { lensClicked(CalibrationRules::LensRight); }
void CameraMainWidget::on_pushbuttonZoomIn_clicked() { lensClicked(CalibrationRules::ZoomIn); }
void CameraMainWidget::on_pushbuttonZoomOut_clicked() { lensClicked(CalibrationRules::ZoomOut); }
void CameraMainWidget::on_pushbuttonFocusNear_clicked() { lensClicked(CalibrationRules::FocusNear); }
void CameraMainWidget::on_pushbuttonFocusFar_clicked() { lensClicked(CalibrationRules::FocusFar); }
