// The calibration panel's lens page: the lens buttons of the projector
// chosen, one step per click and repeated while a button is held.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"

#include <QTimer>

using CalibrationRules::LensButton;

// ---- Lens page -----------------------------------------------------------

void CameraMainWidget::lensPressed(LensButton button)
{
    mLensCommand = CalibrationRules::lensCommand(button, ui->comboBox_LensStep->currentIndex(),
                                                 ui->comboBox_LensStep->currentText());
}

void CameraMainWidget::lensClicked(LensButton button)
{
    lensPressed(button);
    // The click that ends a hold comes after its release (count 0); the
    // auto-repeat clicks during a hold find the count at 2.
    if (mLensPressCount <= 1)
        sendLensCommand();
}

void CameraMainWidget::sendLensCommand()
{
    if (!mHost || mTargetIP.isEmpty() || mLensCommand.isEmpty())
        return;
    for (const QString &ip : qAsConst(mRun->setup().calibIPs)) {
        if (ip == mTargetIP)
            mHost->sendCommand(mTargetIP, mLensCommand);
    }
}

void CameraMainWidget::slotPushButtonPressed()
{
    auto *button = qobject_cast<QAbstractButton *>(sender());
    if (!button || !button->isDown() || mLensPressCount != 0)
        return;
    const int ms = CalibrationRules::lensRepeatMs(ui->comboBox_LensStep->currentIndex());
    if (ms > 0 && mLensTimer) {
        mLensTimer->stop();
        mLensTimer->start(ms);
    }
    mLensPressCount += 2;
}

void CameraMainWidget::slotPushButtonReleased()
{
    auto *button = qobject_cast<QAbstractButton *>(sender());
    if (button && button->isDown())
        return; // a release of the auto-repeat
    if (mLensTimer)
        mLensTimer->stop();
    mLensPressCount = 0;
}

void CameraMainWidget::slot_LensClick()
{
    sendLensCommand();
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
