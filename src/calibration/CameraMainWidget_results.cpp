// The results as the panel presents them: the controls the transfers hold
// while they run, the result page once a hard run's result was played, the
// first page at the end of a run, Apply (the stored results of the group
// sent again) and Export. The transfers themselves are RunTransfers.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/CalibrationResults.h"
#include "calibration/ColourRoad.h"
#include "calibration/RunTransfers.h"
#include "common/globals.h"
#include "log/QsLog.h"
#include "project/Project.h"

#include <QFileDialog>
#include <QFileInfo>

void CameraMainWidget::enableResultFrames(bool enabled)
{
    ui->frame_CalibrationResultControl->setEnabled(enabled);
    ui->frame_Steps->setEnabled(enabled);
}

void CameraMainWidget::enableEnvironment(bool enabled)
{
    ui->frame_environment->setEnabled(enabled);
    ui->frame_Steps->setEnabled(enabled);
}

// A hard run's result was played on the projectors: the result page.
void CameraMainWidget::showResultPage()
{
    mFineTune.ready = true;
    ui->CameraAsistProgressBar->setValue(100);
    ui->label_run->setText(tr(" Finish "));
    ui->stackedWidget_Calibration->setCurrentIndex(PageResult);
    enableResultFrames(true);
    ui->pushButton_Next->setEnabled(true);
    ui->pushButton_Back->setEnabled(true);
    updateStepUi();
}

void CameraMainWidget::showFirstPage(bool refreshDisplays)
{
    ui->stackedWidget_Calibration->setCurrentIndex(PageEnvironment);
    if (refreshDisplays)
        refreshDisplayList();
    updateStepUi();
}

// ---- Export ---------------------------------------------------------------

void CameraMainWidget::on_pushButton_Export_clicked()
{
    const RunSetup &setup = mRun->setup();
    if (setup.method % 2 == 1) {
        const ColourMeasurement::HsgTable &values = mRun->colour().hsgValues();
        for (int p = 0; p < setup.calibIPs.size() && p < values.size(); ++p)
            Project::saveAdjustSettings(setup.calibIPs.at(p), CalibrationResults::pictureItems(values.at(p)));
        return;
    }
    // The export starts in the current project's folder.
    const QString start = projectFile.isEmpty() ? QString() : QFileInfo(projectFile).absolutePath();
    const QString chosen = mAskSaveFileName ? mAskSaveFileName(this, tr("Save Mesh file"), start, tr("xml"))
                                            : QFileDialog::getSaveFileName(this, tr("Save Mesh file"), start, tr("xml"));
    // A cancelled dialog exports nothing.
    if (chosen.isEmpty())
        return;
    const QString folder = mRun->runFolder();
    QStringList sources;
    for (const QString &ip : qAsConst(setup.calibIPs))
        sources << CalibrationResults::meshFile(folder, setup.methodName, ip);
    const CalibrationResults::ExportResult r = CalibrationResults::exportMeshes(chosen, setup.calibIPs, sources);
    QLOG_DEBUG() << (r.ok ? "success" : "failed");
    if (r.ok)
        return;
    cameraWarning(tr("Export Errors"),
                  QStringLiteral("#S00045 - ") + tr("The mesh of %1 was not exported").arg(r.failedIp)
                      + QStringLiteral(": ") + r.reason + QStringLiteral("."),
                  QSize(400, 200));
}

// ---- Apply ---------------------------------------------------------------

void CameraMainWidget::on_pushButton_ApplyCalib_clicked()
{
    mRun->transfers().apply();
}
