// The geometry road as the panel presents it: Verify, the detection page
// that names the projector it is at, the pages a collection returns to, the
// result page, and the blend widths of a tiled wall. The road itself is
// GeometryRun.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/GeometryRun.h"

#include <QTimer>

// The detection page says which projector it is at; while that projector's
// verification runs, Verify is off and the line says why.
void CameraMainWidget::showFilterProjector(bool verifying)
{
    const QStringList &ips = mRun->setup().calibIPs;
    const int current = mRun->geometry().currentProjector();
    QString line;
    if (current >= 0 && current < ips.size()) {
        line = tr("Projector %1 of %2: %3").arg(current + 1).arg(ips.size()).arg(ips.at(current));
        if (verifying)
            line += QLatin1Char('\n') + tr("Verifying, please wait.");
    }
    ui->label_FilterProjector->setText(line);
}

void CameraMainWidget::on_pushButton_verifyTP_clicked()
{
    ui->pushButton_verifyTP->setEnabled(false);
    mShowFeatureOverlay = false;
    ui->pushButton_Next->setEnabled(false);
    ui->pushButton_Back->setEnabled(false);
    mReplyReceived = true;
    mRun->geometry().verify();
    showFilterProjector(mRun->geometry().running());
}

// The verification ended without a map (it failed, or a shutter was not
// set): Verify again, or Back.
void CameraMainWidget::verificationStopped()
{
    ui->pushButton_verifyTP->setEnabled(true);
    ui->pushButton_Back->setEnabled(true);
    showFilterProjector(false);
}

void CameraMainWidget::returnToFilterPage(bool thresholdPreview)
{
    ui->stackedWidget_Calibration->setCurrentIndex(PageGeometryFilter);
    showThresholdPreview = thresholdPreview;
    mShowFeatureOverlay = true;
    showFilterProjector(false);
}

void CameraMainWidget::collectionStopped(bool thresholdPreview, bool refreshLook)
{
    mLensRepeat->stopRepeating();
    ui->pushButton_Next->setEnabled(true);
    ui->pushButton_Back->setEnabled(true);
    ui->pushButton_Next->show();
    ui->pushButton_Back->show();
    returnToFilterPage(thresholdPreview);
    if (refreshLook)
        updateStepUi();
}

void CameraMainWidget::projectorCollected()
{
    ui->stackedWidget_Calibration->setCurrentIndex(PageGeometryFilter);
    updateStepUi();
}

void CameraMainWidget::resultShown(bool backShown)
{
    ui->stackedWidget_Calibration->setCurrentIndex(PageResult);
    ui->pushButton_Next->setEnabled(true);
    ui->pushButton_Back->setEnabled(true);
    ui->pushButton_Next->show();
    if (backShown)
        ui->pushButton_Back->show();
    updateStepUi();
}

void CameraMainWidget::showBlendWidths(int width, int height)
{
    ui->Slider_BlendingH->setValue(width);
    ui->spinBox_BlendingH->setValue(width);
    ui->Slider_BlendingV->setValue(height);
    ui->spinBox_BlendingV->setValue(height);
}

// A wall of one row (column) has no blend down (across).
void CameraMainWidget::fixBlendDirections(bool across, bool down)
{
    if (down) {
        ui->Slider_BlendingV->setEnabled(false);
        ui->spinBox_BlendingV->setEnabled(false);
        ui->Slider_BlendingV->setMinimum(0);
        ui->spinBox_BlendingV->setMinimum(0);
    }
    if (across) {
        ui->Slider_BlendingH->setEnabled(false);
        ui->spinBox_BlendingH->setEnabled(false);
        ui->Slider_BlendingH->setMinimum(0);
        ui->spinBox_BlendingH->setMinimum(0);
    }
}

void CameraMainWidget::on_pushButton_SetBlendingArea_clicked()
{
    ui->pushButton_SetBlendingArea->setEnabled(false);
    switch (mRun->geometry().applyBlendWidths(ui->spinBox_BlendingH->value(), ui->spinBox_BlendingV->value())) {
    case GeometryRun::BlendOutcome::Unchanged:
        break;
    case GeometryRun::BlendOutcome::Refused:
        ui->pushButton_Next->setEnabled(true);
        ui->pushButton_Back->setEnabled(true);
        return;
    case GeometryRun::BlendOutcome::Shown:
        ui->stackedWidget_Calibration->setCurrentIndex(PageResult);
        ui->pushButton_Next->setEnabled(true);
        ui->pushButton_Back->setEnabled(true);
        break;
    case GeometryRun::BlendOutcome::Uploading:
        break;
    }
    ui->pushButton_SetBlendingArea->setEnabled(true);
}
