// The calibration panel's results: where each projector's warp file goes,
// the upload runs that play the results on the projectors and write them
// into their warp slot 2, the files and project entries written when the
// result page is left, Apply (the stored results of the group sent again)
// and Export.
#include "calibration/CameraMainWidget.h"
#include "common/ProgramDefaults.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/CalibrationResults.h"
#include "camera/CameraCommands.h"
#include "detection/AreaMapping.h"
#include "log/QsLog.h"
#include "widgets/CMsgBox.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {

const char *const kNotCalibrated = QT_TRANSLATE_NOOP("CameraMainWidget", "You did not do any calibration before");

} // namespace

// ---- Send data -------------------------------------------------------------

QStringList CameraMainWidget::GetSendData(const QString &address)
{
    const QString ip = mProjectorIPs.value(mSendIndex);
    const CalibrationResults::SendData d = CalibrationResults::sendData(
        ip, address, mHost ? mHost->iChip(ip) : QString(), runFolder(), mMethodName,
        mHost ? mHost->localBroadcast() : QString());
    QLOG_DEBUG() << "[CameraMainWidget] GetSendData: SendIndex = " << mSendIndex << ", IP0 = " << d.ip
                 << ", service_IP0 = " << d.serviceIp << ", path = " << d.file;
    if (!d.ok) {
        mSendDataError = d.error;
        logStep(QStringLiteral("#S00044 - ") + d.error);
        return {};
    }
    mSendDataError.clear();
    return d.triple();
}

// Arms the command client for the projector at mSendIndex with the file of
// `address`. A projector no transfer can reach ends the run instead.
bool CameraMainWidget::armTransfer(const QString &address)
{
    const QStringList t = GetSendData(address);
    if (t.size() != 3) {
        refuseTransfer(mSendDataError);
        return false;
    }
    mCameraCommands->setIP(t.at(0));
    mCameraCommands->setTftpHost(t.at(1));
    mCameraCommands->setWarpFile(t.at(2));
    return true;
}

// The address a step of the run serves: the calibration order on the result
// page, the group's order elsewhere.
QString CameraMainWidget::stepAddress(int index) const
{
    const bool resultPage = ui->stackedWidget_Calibration->currentIndex() == PageResult;
    return (resultPage ? mCalibIPs : mProjectorIPs).value(index);
}

void CameraMainWidget::enableResultFrames()
{
    ui->frame_CalibrationResultControl->setEnabled(true);
    ui->frame_Steps->setEnabled(true);
}

// A run that gives up: the controls that start a run come back.
void CameraMainWidget::endUploadRun(bool showErrors)
{
    if (ui->stackedWidget_Calibration->currentIndex() == PageResult) {
        mWriteAfterPlay = false;
        ui->frame_CalibrationResultControl->setEnabled(true);
    } else {
        setWizardButtonsEnabled(true);
    }
    ui->frame_Steps->setEnabled(true);
    if (showErrors)
        showNetworkErrors();
}

void CameraMainWidget::refuseTransfer(const QString &reason)
{
    endUploadRun(false);
    cameraWarning(tr("Calibration Errors"),
                  QStringLiteral("#S00044 - ") + tr("No warp file can be sent") + QStringLiteral(": ") + reason
                      + QStringLiteral("."),
                  QSize(287, 140), true);
}

// ---- Upload runs ---------------------------------------------------------

// The start of a play run from the first projector: the controls that start
// a run are off until it ends, and its failures count from zero (a run that
// gave up left its count behind).
bool CameraMainWidget::beginUploadRun()
{
    mWriteAfterPlay = false;
    mRetryCount = 0;
    ui->frame_CalibrationResultControl->setEnabled(false);
    ui->frame_Steps->setEnabled(false);
    mSendIndex = 0;
    return armTransfer(mCalibIPs.value(0));
}

void CameraMainWidget::slot_SendTilingResult()
{
    if (!beginUploadRun())
        return;
    mCameraCommands->setFunctionIndex(CameraCommands::FinishPlay);
    emit sig_UploadWarpFile(2);
}

void CameraMainWidget::startResultUpload()
{
    if (!beginUploadRun())
        return;
    emit sig_UploadWarpFile(2);
}

// Plays (FinishPlay) or writes (FinishWrite) the result of the projector at
// mSendIndex, again after a failure.
void CameraMainWidget::transferCurrentStep(int function)
{
    if (!armTransfer(stepAddress(mSendIndex)))
        return;
    mCameraCommands->setFunctionIndex(function);
    if (function == CameraCommands::FinishWrite)
        emit sig_WriteWarpFile(2);
    else
        emit sig_UploadWarpFile(2);
}

void CameraMainWidget::slot_GetPlayFinish(bool status)
{
    QLOG_DEBUG() << "[CameraMainWidget] slot_GetPlayFinish: errors = " << mRetryCount
                 << ", status = " << (status ? "true" : "false");
    if (mRetryCount > 5) {
        endUploadRun(true);
        return;
    }
    const int page = ui->stackedWidget_Calibration->currentIndex();
    const int n = page == PageEnvironment ? mProjectorIPs.size() : mCalibIPs.size();
    if (!status) {
        ++mRetryCount;
        after(500, [this] { transferCurrentStep(CameraCommands::FinishPlay); });
        return;
    }
    mRetryCount = 0;
    if (mSendIndex < n - 1) {
        after(mStepDelayMs + 500, [this] {
            ++mSendIndex;
            transferCurrentStep(CameraCommands::FinishPlay);
        });
        return;
    }

    const int method = ui->comboBox_Method->currentIndex();
    switch (page) {
    case PageResult:
        if (mWriteAfterPlay) {
            after(mStepDelayMs + 2000, [this] {
                mSendIndex = 0;
                transferCurrentStep(CameraCommands::FinishWrite);
            });
        } else if (method == 1) {
            const int d = mStepDelayMs;
            restoreWhiteLevels(SideLeft);
            after(d + 800, [this] { restoreWhiteLevels(SideRight); });
            after(2 * d + 1600, [this] { restoreWhiteLevels(SideTop); });
            after(3 * d + 2400, [this] {
                restoreWhiteLevels(SideBottom);
                enableResultFrames();
            });
        } else {
            // The moved result is on the projectors: the page is the user's
            // again.
            enableResultFrames();
        }
        break;
    case PageRunning: {
        mFineTuneReady = true;
        if (QWidget *w = mHost ? mHost->mainWidget() : nullptr)
            w->raise();
        ui->CameraAsistProgressBar->setValue(100);
        ui->label_run->setText(tr(" Finish "));
        ui->stackedWidget_Calibration->setCurrentIndex(PageResult);
        enableResultFrames();
        ui->pushButton_Next->setEnabled(true);
        ui->pushButton_Back->setEnabled(true);
        const int v = ui->checkBox_ShowBlendingArea->isChecked() ? 1 : 0;
        for (const QString &ip : qAsConst(mProjectorIPs))
            sendEdgeBlend(ip, v);
        updateStepUi();
        break;
    }
    case PageEnvironment:
        if (method == 1) {
            startFinishSequence();
        } else if (method == 3) {
            restoreDisplay();
            for (const QString &ip : qAsConst(mProjectorIPs))
                sendEdgeBlend(ip, 0);
        }
        break;
    default:
        QLOG_DEBUG() << "Test: " << mSendIndex;
        break;
    }
}

void CameraMainWidget::slot_GetWriteFinish(bool status)
{
    QLOG_DEBUG() << "[CameraMainWidget] slot_GetWriteFinish: errors = " << mRetryCount
                 << ", status = " << (status ? "true" : "false");
    if (mRetryCount > 2) {
        endUploadRun(true);
        return;
    }
    const int page = ui->stackedWidget_Calibration->currentIndex();
    const int n = page == PageEnvironment ? mProjectorIPs.size() : mCalibIPs.size();
    if (!status) {
        after(mStepDelayMs + 2000, [this] {
            ++mRetryCount;
            transferCurrentStep(CameraCommands::FinishWrite);
        });
        return;
    }
    mRetryCount = 0;
    if (mSendIndex < n - 1) {
        ++mSendIndex;
        after(mStepDelayMs + 2000, [this] { transferCurrentStep(CameraCommands::FinishWrite); });
        return;
    }

    const int method = ui->comboBox_Method->currentIndex();
    if (method == 1) {
        startFinishSequence();
    } else if (method == 3) {
        for (const QString &ip : qAsConst(mProjectorIPs))
            sendEdgeBlend(ip, 0);
        enableResultFrames();
        endRun();
        ui->stackedWidget_Calibration->setCurrentIndex(PageEnvironment);
        refreshDisplayList();
        updateStepUi();
    }
}

void CameraMainWidget::slot_GetNetworkErrors(int index)
{
    Q_UNUSED(index);
    showNetworkErrors();
    if (ui->stackedWidget_Calibration->currentIndex() == PageEnvironment)
        restoreDisplay();
}

// ---- Files and project entries of a result ---------------------------------

void CameraMainWidget::writeBlendingFiles()
{
    const QString folder = runFolder();
    if (mReferenceNodes.isEmpty())
        mReferenceNodes = Detection::referenceNodes(9, Defaults::PanelWidth, Defaults::PanelHeight);
    mWarpFiles.clear();
    for (int i = 0; i < mCalibIPs.size(); ++i) {
        const QString ip = mCalibIPs.at(i);
        if (!writeWarpFileFor(i))
            logStep(QStringLiteral("#S00045 - ") + tr("The result files of %1 could not be written").arg(ip));
        if (!CalibrationResults::recordProjector(ip, mDctType))
            logStep(QStringLiteral("#S00045 - ") + tr("The project did not take the result of %1").arg(ip));
    }
    if (ui->comboBox_Method->currentIndex() != 1)
        return;
    for (int i = 0; i < mBlendingAreas.size() && i < mCalibIPs.size(); ++i) {
        const QString ip = mCalibIPs.at(i);
        if (!CalibrationResults::recordAlignment(ip, mBlendingAreas.at(i),
                                                 CalibrationResults::blendingFile(folder, mMethodName, ip)))
            logStep(QStringLiteral("#S00045 - ") + tr("The blending result of %1 could not be stored").arg(ip));
    }
}

// ---- Export ---------------------------------------------------------------

void CameraMainWidget::on_pushButton_Export_clicked()
{
    if (mMethod % 2 == 1) {
        for (int p = 0; p < mCalibIPs.size() && p < mHsgValues.size(); ++p)
            Project::saveAdjustSettings(mCalibIPs.at(p), CalibrationResults::pictureItems(mHsgValues.at(p)));
        return;
    }
    const QString start = mHost ? mHost->projectFolder() : QString();
    const QString chosen = mAskSaveFileName ? mAskSaveFileName(this, tr("Save Mesh file"), start, tr("xml"))
                                            : QFileDialog::getSaveFileName(this, tr("Save Mesh file"), start, tr("xml"));
    // A cancelled dialog exports nothing.
    if (chosen.isEmpty())
        return;
    const QString folder = runFolder();
    QStringList sources;
    for (const QString &ip : qAsConst(mCalibIPs))
        sources << CalibrationResults::meshFile(folder, mMethodName, ip);
    const CalibrationResults::ExportResult r = CalibrationResults::exportMeshes(chosen, mCalibIPs, sources);
    QLOG_DEBUG() << (r.ok ? "success" : "failed");
    if (r.ok)
        return;
    cameraWarning(tr("Export Errors"),
                  QStringLiteral("#S00045 - ") + tr("The mesh of %1 was not exported").arg(r.failedIp)
                      + QStringLiteral(": ") + r.reason + QStringLiteral("."),
                  QSize(400, 200), true);
}

// ---- Apply ---------------------------------------------------------------

void CameraMainWidget::applyMissingResult(const QString &code, const QString &sentence)
{
    ui->frame_environment->setEnabled(true);
    ui->frame_Steps->setEnabled(true);
    cameraWarning(tr("Calibration Errors"), code + sentence, QSize(287, 140), true);
}

void CameraMainWidget::on_pushButton_ApplyCalib_clicked()
{
    mRetryCount = 0;
    if (mProjectorIPs.size() < 2) {
        cameraWarning(tr("Projector Errors"), QStringLiteral("#S00042 - ") + tr("Projector status is off."),
                      QSize(287, 140), true);
        return;
    }
    const int method = ui->comboBox_Method->currentIndex();
    if (method == 0)
        return;
    checkSameModel();
    createRunObjects();
    const QString folder = runFolder();

    if (method == 2) {
        // Every projector's colour result must be whole: 24 values.
        mColorResults.clear();
        for (const QString &ip : qAsConst(mProjectorIPs)) {
            const CalibrationResults::StoredValues v =
                CalibrationResults::readColourFile(CalibrationResults::resultFile(folder, mMethodName, ip));
            if (v.ok)
                mColorResults << v.values;
        }
        if (mColorResults.size() != mProjectorIPs.size()) {
            applyMissingResult(QStringLiteral("#S00043 - "), tr(kNotCalibrated) + QStringLiteral("."));
            return;
        }
        mCalibrationStarted = false;
        ui->frame_environment->setEnabled(false);
        ui->frame_Steps->setEnabled(false);
        mSendIndex = 0;
        mCameraCommands->setFunctionIndex(CameraCommands::ApplyColorCalibration);
        for (const QString &ip : qAsConst(mProjectorIPs))
            sendEdgeBlend(ip, 1);
        // The colour run's first step opens the shutters; every stored value
        // follows step by step.
        after(mStepDelayMs + 1700, [this] { startColourApply(); });
        return;
    }
    if (mModelType != CalibrationRules::SupportedFamily)
        return;

    if (method == 1) {
        // The four blend widths of every projector: a damaged file counts as
        // a missing one. The finish sends them to the calibration list.
        mCalibIPs = mProjectorIPs;
        mBlendingAreas.clear();
        for (const QString &ip : qAsConst(mProjectorIPs)) {
            const CalibrationResults::StoredValues v =
                CalibrationResults::readBlendingFile(CalibrationResults::blendingFile(folder, mMethodName, ip));
            if (v.ok)
                mBlendingAreas << v.values;
        }
        const QString layoutFile = layoutCommandFile();
        const CalibrationResults::ApplyDecision decision = CalibrationResults::screenAlignmentApply(
            ui->comboBox_Subfunction->currentIndex(), mMosaicAvailable,
            !layoutFile.isEmpty() && QFileInfo::exists(layoutFile), mBlendingAreas.size() == mProjectorIPs.size());
        switch (decision.action) {
        case CalibrationResults::ApplyAction::WarpUpload:
            for (const QString &ip : qAsConst(mProjectorIPs))
                sendEdgeBlend(ip, 1);
            mCalibrationStarted = false;
            ui->frame_environment->setEnabled(false);
            ui->frame_Steps->setEnabled(false);
            mSendIndex = 0;
            if (!armTransfer(mProjectorIPs.value(0)))
                return;
            mCameraCommands->setFunctionIndex(CameraCommands::FinishPlay);
            after(mStepDelayMs + 1700, [this] { emit sig_UploadWarpFile(2); });
            break;
        case CalibrationResults::ApplyAction::BlendingOnly:
            mCalibrationStarted = false;
            ui->frame_environment->setEnabled(false);
            ui->frame_Steps->setEnabled(false);
            mSendIndex = 0;
            for (const QString &ip : qAsConst(mProjectorIPs))
                sendEdgeBlend(ip, 1);
            startFinishSequence();
            break;
        case CalibrationResults::ApplyAction::MissingResult:
            applyMissingResult(decision.code, tr(kNotCalibrated) + QStringLiteral("."));
            break;
        case CalibrationResults::ApplyAction::Nothing:
            break;
        }
        return;
    }

    if (method == 3) {
        mSendIndex = 0;
        const QStringList t = GetSendData(mProjectorIPs.value(0));
        if (t.size() != 3 || !QFileInfo::exists(t.at(2))) {
            if (t.size() != 3)
                applyMissingResult(QStringLiteral("#S00044 - "), tr("No warp file can be sent") + QStringLiteral(": ")
                                                                     + mSendDataError + QStringLiteral("."));
            else
                applyMissingResult(QStringLiteral("#S00003 - "), tr("You did not do any calibration before."));
            return;
        }
        mCameraCommands->setIP(t.at(0));
        mCameraCommands->setTftpHost(t.at(1));
        mCameraCommands->setWarpFile(t.at(2));
        for (const QString &ip : qAsConst(mProjectorIPs))
            sendEdgeBlend(ip, 0);
        // Like every other run started here, this one holds the page until it
        // ends: a second Apply would share the run's projector index.
        mCalibrationStarted = false;
        ui->frame_environment->setEnabled(false);
        ui->frame_Steps->setEnabled(false);
        mCameraCommands->setFunctionIndex(CameraCommands::FinishPlay);
        after(mStepDelayMs + 1700, [this] { emit sig_UploadWarpFile(2); });
    }
}
