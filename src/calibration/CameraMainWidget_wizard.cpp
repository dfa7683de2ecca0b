// The calibration wizard's step forward: what Next does on each page, the
// start of a run with its refusals, and the test patterns and solid colours
// put on the full-screen pattern windows.
#include "calibration/CameraMainWidget.h"
#include "common/ProgramDefaults.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/ProjectorShutters.h"
#include "calibration/CalibrationResults.h"
#include "calibration/ColourSettings.h"
#include "camera/CameraCommands.h"
#include "detection/FeatureMaps.h"
#include "detection/TestPatterns.h"
#include "project/Project.h"
#include "widgets/CMsgBox.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTimer>

#include <opencv2/imgproc.hpp>

using namespace NetworkCamera;

QString CameraMainWidget::runFolder() const
{
    return CalibrationResults::groupFolder(mHost ? mHost->dataRoot() : QString(), mGroupTag);
}

void CameraMainWidget::showTestPattern(int kind, int n)
{
    // The blend guide shows the white-level limits the catalogues allow.
    Detection::BlendGuide guide;
    guide.methodCode = mMethod;
    if (kind == Detection::BlendGuidePattern) {
        guide = Detection::readBlendGuide(mMethod, mCalibIPs, [this](const QString &ip, const QString &function) {
            const QString key = mHost ? mHost->commandKey(function, ip) : QString();
            return key.isEmpty() ? QString() : mHost->commandItem(ip, ColourSettings::MaxColumn, key);
        });
    }
    const cv::Mat bgr = Detection::createTestPattern(Defaults::PanelWidth, Defaults::PanelHeight, kind, n, guide);
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    mPatternImage = QImage(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888).copy();
    showPatternImage();
}

void CameraMainWidget::showPatternImage()
{
    const QPixmap pixmap = QPixmap::fromImage(mPatternImage);
    for (QLabel *window : qAsConst(mPatternWindows)) {
        if (!window)
            continue;
        window->resize(Defaults::PanelWidth, Defaults::PanelHeight);
        window->setPixmap(pixmap);
        window->update();
    }
}

void CameraMainWidget::refuseNext(const QString &title, const QString &text, bool hideTitleButtons)
{
    showCheckBox(title, text, 287, !hideTitleButtons);
}

// The run folders hold every file of the run: without them nothing the run
// writes could be kept, so a folder that cannot be made stops the start.
bool CameraMainWidget::ensureRunFolders()
{
    const QString root = mHost ? mHost->dataRoot() : QString();
    const QString base = root + QStringLiteral("/RoruzUviruv");
    for (const QString &folder : {base, runFolder()}) {
        if (!root.isEmpty() && !folder.isEmpty() && (QDir(folder).exists() || QDir().mkpath(folder)))
            continue;
        logStep(QStringLiteral("#S00029 - Can not create the folder ") + folder + QStringLiteral("."));
        refuseNext(tr("Folder Error"),
                   QStringLiteral("#S00029 - ") + tr("The calibration folder can not be created") + QStringLiteral(":\n")
                       + QDir::toNativeSeparators(folder),
                   true);
        return false;
    }
    return true;
}

void CameraMainWidget::on_pushButton_Next_clicked()
{
    switch (ui->stackedWidget_Calibration->currentIndex()) {
    case PageEnvironment: nextOnEnvironment(); break;
    case PageControl: nextOnControl(); break;
    case PageSmartPhone: nextOnSmartPhone(); break;
    case PageGeometryFilter: nextOnGeometryFilter(); break;
    case PageResult: nextOnResult(); break;
    case PageColour: nextOnColour(); break;
    default: break;
    }
}

void CameraMainWidget::nextOnEnvironment()
{
    mRoiPolygon.clear();
    mRoiPoints.clear();
    const bool layoutFull = !mProjectorIPs.isEmpty() && mLayoutProjectorCount == mProjectorIPs.size();
    const bool displaysOk = readSelectedDisplays();
    if (!layoutFull) {
        logStep(QStringLiteral("#S00024 - Layout empty."));
        refuseNext(tr("Layout Error"),
                   QStringLiteral("#S00024 - ") + tr("Please fill all layout with projector") + QStringLiteral("."), true);
        return;
    }
    if (mDisplayGeometry.isEmpty() || !displaysOk) {
        logStep(QStringLiteral("#S00025 - Layout empty or diffrent resolution."));
        refuseNext(tr("Display Error"),
                   QStringLiteral("#S00025 - ") + tr("Please select Display Device Correctly") + QStringLiteral("\n1. ")
                       + tr("More than 1 output") + QStringLiteral("\n2. ")
                       + tr("Not the same display output"),
                   true);
        return;
    }
    if (mMethod == 0) {
        refuseNext(tr("Function Error"),
                   QStringLiteral("#S00026 - ") + tr("Please select a function to do") + QStringLiteral("."), true);
        return;
    }
    if (!mCameraConnected) {
        refuseNext(tr("Camera Error"),
                   QStringLiteral("#S00027 - ") + tr("Please select an available camera") + QStringLiteral("."), true);
        return;
    }
    if (mProjectorIPs.size() < 2) {
        refuseNext(tr("Projector Error"),
                   QStringLiteral("#S00028 - ") + tr("Please set more than 1 projector in the layout")
                       + QStringLiteral("."),
                   false);
        return;
    }

    // Every refusal comes before the question: "All settings will be reset"
    // is asked only of a run that can start.
    const bool alignment = ui->comboBox_Method->currentIndex() == 1;
    checkSameModel();
    if (mModelType > CalibrationRules::SupportedFamily) {
        refuseNext(tr("Projector Error"),
                   QStringLiteral("#S00030 - ") + tr("Projectors do not support this function."), false);
        return;
    }
    if (alignment && mMosaicGridSize > 1) {
        ui->frame_Steps->setEnabled(true);
        setWizardButtonsEnabled(true);
        refuseNext(tr("Mosaic Error"),
                   QStringLiteral("#S00031a - ")
                       + tr("Please reset the Mosaic, you can press the default button beside the function combobox")
                       + QStringLiteral("."),
                   false);
        return;
    }
    // The checks of the reset itself (model family of the method, mosaic,
    // panel sizes, warp memories) are told before the question too.
    if (resetRefused(true))
        return;

    mMsgBox = new CMsgBox(this);
    mMsgBox->setAttribute(Qt::WA_DeleteOnClose);
    mMsgBox->setUp(tr("Auto Calibration"),
                   tr("Are you sure you want to do the calibration") + QStringLiteral("? \n") + tr("All settings will be reset."),
                   QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QSize(300, 140));
    mMsgBox->setModal(true);
    if (mMsgBox->exec() != QDialogButtonBox::Ok)
        return;

    mCalibIPs = mProjectorIPs;
    // The shutters of an earlier run tell nothing about this one.
    mShutters->clear();
    if (!ensureRunFolders())
        return;

    {
        const QSignalBlocker block(ui->comboBox_AdjustMode);
        ui->comboBox_AdjustMode->clear();
        ui->comboBox_AdjustMode->addItem(tr("All"));
        ui->comboBox_AdjustMode->addItems(mCalibIPs);
        ui->comboBox_AdjustMode->setCurrentIndex(0);
    }
    if (alignment) {
        ui->frame_Blending->show();
        const QSignalBlocker block(ui->comboBox_Node);
        ui->comboBox_Node->clear();
        ui->comboBox_Node->addItems({tr("None"), tr("Left Top"), tr("Right Top"), tr("Left Bottom"), tr("Right Bottom")});
    }

    mReplyReceived = true;
    mCalibrationStarted = true;
    // A new run: the nominal warp nodes and the user's blend widths.
    SetProMaps(9, Defaults::PanelWidth, Defaults::PanelHeight);
    mBlendingWidth = 384;
    mBlendingHeight = 240;
    checkBeforeCalibration();
}

void CameraMainWidget::nextOnControl()
{
    // The camera's presets: 60 Hz, and the ISO of the road. The boxes show
    // them (on this page their change sends nothing).
    const auto select = [](QComboBox *box, const QString &item) { box->setCurrentIndex(box->findText(item)); };
    select(ui->comboBox_Exposure, QStringLiteral("60 Hz"));
    select(ui->comboBox_DExposure, QStringLiteral("60 Hz"));
    mShowFeatureOverlay = true;
    mRetryCount = 0;

    if (mMethod == 3) {
        mSquareFound = false;
        sendCameraCommand(QStringLiteral("exposure=60"), ReplyCamera);
        if (mNetworkCamera) {
            after(scaled(400), [this, select] {
                sendCameraCommand(QStringLiteral("iso=100"), ReplyCamera);
                select(ui->comboBox_ISO, QStringLiteral("100"));
            });
        }
        after(scaled(800), [this] {
            ui->stackedWidget_Calibration->setCurrentIndex(PageSmartPhone);
            updateStepUi();
        });
        return;
    }

    mJudgeGrids.clear();
    mOutputIndices.clear();
    mTempMaps.clear();
    mPatternMaps.clear();
    mCameraMaps.clear();
    mProjectorMaps.clear();
    mFeatureMaps.clear();
    mProjectorParams.clear();
    mFilterSettings.clear();
    showThresholdPreview = false;
    currentProjector = 0;

    showTestPattern(Detection::VerificationGrid);
    mReplyReceived = true;
    mMapsFlag = true;

    if (!mCalibIPs.isEmpty()) {
        sendShutter(mCalibIPs.first(), 0);
        for (int i = 1; i < mCalibIPs.size(); ++i)
            sendShutter(mCalibIPs.at(i), 1);
    }
    if (mNetworkCamera) {
        after(scaled(500), [this, select] {
            sendCameraCommand(QStringLiteral("iso=200"), ReplyCamera);
            select(ui->comboBox_DISO, QStringLiteral("200"));
        });
        after(scaled(1200), [this] { sendCameraCommand(QStringLiteral("exposure=60"), ReplyCamera); });
    }
    ui->stackedWidget_Calibration->setCurrentIndex(PageGeometryFilter);
    updateStepUi();
}

void CameraMainWidget::nextOnSmartPhone()
{
    startRegionDetection();
}

void CameraMainWidget::nextOnGeometryFilter()
{
    if (currentProjector == mCalibIPs.size() - 1) {
        mMsgBox = new CMsgBox(this);
        mMsgBox->setAttribute(Qt::WA_DeleteOnClose);
        mMsgBox->setUp(tr("Warning"), tr("Please make sure the settings are well for calibration") + QStringLiteral("."),
                       QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QSize(287, 140));
        mMsgBox->setModal(true);
        if (mMsgBox->exec() != QDialogButtonBox::Ok)
            return;
        ui->stackedWidget_Calibration->setCurrentIndex(PageRunning);
        updateStepUi();
    } else {
        ui->stackedWidget_Calibration->setCurrentIndex(PageRunning);
    }
    showTestPattern(Detection::CollectionGridH);
    mRetryCount = 0;
    mTargetGrids.clear();
    buildFeatureGrid(Defaults::PanelWidth, Defaults::PanelHeight);
    mCalibrationRunning = true;
    showThresholdPreview = false;
    ui->pushButton_Next->setEnabled(false);
    ui->pushButton_Back->setEnabled(true);
    ui->CameraAsistProgressBar->setValue(0);
    setRunLabel(tr("Collect the calibration parameters"));
    ui->pushButton_Back->hide();
    ui->pushButton_Next->hide();
    ++mChainRun;
    mShutters->whenSet([this, run = mChainRun] {
                      if (run == mChainRun)
                          chainAfter(mChainDelayMs, [this] { emit SigCollectFeature1(); });
                  },
                  [this] {
                      mCalibrationRunning = false;
                      ui->pushButton_Next->setEnabled(true);
                      ui->pushButton_Back->setEnabled(true);
                      ui->pushButton_Next->show();
                      ui->pushButton_Back->show();
                      returnToFilterPage(true);
                  });
}

void CameraMainWidget::nextOnResult()
{
    // The blend widths go out as white levels at the end: one a projector
    // cannot take stops the finish here, before any file is written.
    if (ui->comboBox_Method->currentIndex() == 1) {
        const QString why = unsendableWhiteLevel(mBlendingAreas);
        if (!why.isEmpty()) {
            refuseWhiteLevel(why);
            return;
        }
    }
    mWriteAfterPlay = true;
    ui->frame_CalibrationResultControl->setEnabled(false);
    ui->frame_Steps->setEnabled(false);
    mRetryCount = 0;
    if (mCameraCommands)
        mCameraCommands->setFunctionIndex(0);
    const QStringList failed =
        Detection::writeMapsCsv(runFolder(), QStringLiteral("CurrentMaps"), mCalibIPs, mProjectorNodes);
    for (const QString &file : failed)
        logStep(QStringLiteral("#S00029 - Can not write ") + file + QStringLiteral("."));
    for (const QString &ip : qAsConst(mCalibIPs))
        sendEdgeBlend(ip, 1);
    for (const QString &ip : qAsConst(mCalibIPs)) {
        QFile::remove(CalibrationResults::resultFile(runFolder(), mMethodName, ip));
        QFile::remove(CalibrationResults::meshFile(runFolder(), mMethodName, ip));
    }
    after(scaled(1000), [this] { writeBlendingFiles(); });
    after(scaled(2000), [this] {
        slot_StopCamera();
        mSendIndex = 0;
        if (mCalibIPs.isEmpty() || !mCameraCommands)
            return;
        // A projector no file can be sent to ends the run (armTransfer).
        if (mDisplayGeometry.size() == mCalibIPs.size()) {
            if (armTransfer(mCalibIPs.first()))
                emit sig_UploadWarpFile(2);
        } else {
            mCameraCommands->setFunctionIndex(1);
            if (armTransfer(mCalibIPs.at(mSendIndex)))
                emit sig_WriteWarpFile(2);
        }
    });
}

void CameraMainWidget::nextOnColour()
{
    finishColourRoad();
}
