// The calibration wizard's step forward: what Next does on each page, the
// start of a run with its refusals and its question.
#include "calibration/CameraMainWidget.h"
#include "common/ProgramDefaults.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/ColourRoad.h"
#include "calibration/GeometryRun.h"
#include "calibration/ProjectorShutters.h"
#include "calibration/RunTransfers.h"
#include "detection/TestPatterns.h"

#include <QDir>

using namespace NetworkCamera;

// The run folders hold every file of the run: without them nothing the run
// writes could be kept, so a folder that cannot be made stops the start.
bool CameraMainWidget::ensureRunFolders()
{
    const QString root = mHost ? mHost->dataRoot() : QString();
    const QString base = root + QStringLiteral("/RoruzUviruv");
    for (const QString &folder : {base, mRun->runFolder()}) {
        if (!root.isEmpty() && !folder.isEmpty() && (QDir(folder).exists() || QDir().mkpath(folder)))
            continue;
        logStep(QStringLiteral("#S00029 - Can not create the folder ") + folder + QStringLiteral("."));
        showCheckBox(tr("Folder Error"), QStringLiteral("#S00029 - ") + tr("The calibration folder can not be created")
                                             + QStringLiteral(":\n") + QDir::toNativeSeparators(folder));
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
    RunSetup &setup = mRun->setup();
    setup.roiPolygon.clear();
    setup.roiPoints.clear();
    const bool layoutFull = !setup.projectorIPs.isEmpty() && setup.layoutProjectorCount == setup.projectorIPs.size();
    const bool displaysOk = readSelectedDisplays();
    if (!layoutFull) {
        logStep(QStringLiteral("#S00024 - Layout empty."));
        showCheckBox(tr("Layout Error"),
                     QStringLiteral("#S00024 - ") + tr("Please fill all layout with projector") + QStringLiteral("."));
        return;
    }
    if (setup.displayGeometry.isEmpty() || !displaysOk) {
        logStep(QStringLiteral("#S00025 - Layout empty or diffrent resolution."));
        showCheckBox(tr("Display Error"), QStringLiteral("#S00025 - ") + tr("Please select Display Device Correctly")
                                              + QStringLiteral("\n1. ") + tr("More than 1 output")
                                              + QStringLiteral("\n2. ") + tr("Not the same display output"));
        return;
    }
    if (setup.method == 0) {
        showCheckBox(tr("Function Error"),
                     QStringLiteral("#S00026 - ") + tr("Please select a function to do") + QStringLiteral("."));
        return;
    }
    if (!mCamera->isConnected()) {
        showCheckBox(tr("Camera Error"),
                     QStringLiteral("#S00027 - ") + tr("Please select an available camera") + QStringLiteral("."));
        return;
    }
    if (setup.projectorIPs.size() < 2) {
        showCheckBox(tr("Projector Error"), QStringLiteral("#S00028 - ")
                                                + tr("Please set more than 1 projector in the layout")
                                                + QStringLiteral("."));
        return;
    }

    // Every refusal comes before the question: "All settings will be reset"
    // is asked only of a run that can start.
    if (!mRun->checkSameModel() || setup.modelType > CalibrationRules::SupportedFamily) {
        showCheckBox(tr("Projector Error"),
                     QStringLiteral("#S00030 - ") + tr("Projectors do not support this function."));
        return;
    }
    if (ui->comboBox_Method->currentIndex() == 1 && setup.mosaicGridSize > 1) {
        ui->frame_Steps->setEnabled(true);
        setWizardButtonsEnabled(true);
        showCheckBox(tr("Mosaic Error"),
                     QStringLiteral("#S00031a - ")
                         + tr("Please reset the Mosaic, you can press the default button beside the function combobox")
                         + QStringLiteral("."));
        return;
    }
    // The checks of the reset itself (model family of the method, mosaic,
    // panel sizes, warp memories) are told before the question too.
    if (const auto refusal = mRun->resetRefusal(true, [this] { refreshDisplayList(); })) {
        if (refusal->mixedModels) {
            ui->frame_Steps->setEnabled(true);
            setWizardButtonsEnabled(true);
        } else {
            refuseStart(refusal->title, refusal->text);
        }
        return;
    }
    // The run starts once the question is answered with Ok.
    ask(tr("Auto Calibration"),
        tr("Are you sure you want to do the calibration") + QStringLiteral("? \n") + tr("All settings will be reset."),
        QSize(300, 140), [this] { startRun(); });
}

void CameraMainWidget::startRun()
{
    RunSetup &setup = mRun->setup();
    setup.calibIPs = setup.projectorIPs;
    // The shutters of an earlier run tell nothing about this one.
    mRun->shutters().clear();
    if (!ensureRunFolders())
        return;

    {
        const QSignalBlocker block(ui->comboBox_AdjustMode);
        ui->comboBox_AdjustMode->clear();
        ui->comboBox_AdjustMode->addItem(tr("All"));
        ui->comboBox_AdjustMode->addItems(setup.calibIPs);
        ui->comboBox_AdjustMode->setCurrentIndex(0);
    }
    if (ui->comboBox_Method->currentIndex() == 1) {
        ui->frame_Blending->show();
        const QSignalBlocker block(ui->comboBox_Node);
        ui->comboBox_Node->clear();
        ui->comboBox_Node->addItems({tr("None"), tr("Left Top"), tr("Right Top"), tr("Left Bottom"), tr("Right Bottom")});
    }

    mReplyReceived = true;
    setup.calibrationStarted = true;
    // A new run: the nominal warp nodes and the user's blend widths.
    mRun->geometry().setProMaps(9, Defaults::PanelWidth, Defaults::PanelHeight);
    mRun->geometry().resetBlendWidths();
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
    mRun->geometry().setRetryCount(0);
    mRun->colour().retryCount() = 0;

    if (mRun->setup().method == 3) {
        mCamera->command(QStringLiteral("exposure=60"), ReplyCamera);
        if (mCamera->isNetwork()) {
            mRun->after(mRun->scaled(400), [this, select] {
                mCamera->command(QStringLiteral("iso=100"), ReplyCamera);
                select(ui->comboBox_ISO, QStringLiteral("100"));
            });
        }
        mRun->after(mRun->scaled(800), [this] {
            ui->stackedWidget_Calibration->setCurrentIndex(PageSmartPhone);
            updateStepUi();
        });
        return;
    }

    GeometryRun &geometry = mRun->geometry();
    geometry.begin();
    showThresholdPreview = false;
    geometry.showTestPattern(Detection::VerificationGrid);
    mReplyReceived = true;

    const QStringList &ips = mRun->setup().calibIPs;
    if (!ips.isEmpty()) {
        mRun->shutters().send(ips.first(), 0);
        for (int i = 1; i < ips.size(); ++i)
            mRun->shutters().send(ips.at(i), 1);
    }
    if (mCamera->isNetwork()) {
        mRun->after(mRun->scaled(500), [this, select] {
            mCamera->command(QStringLiteral("iso=200"), ReplyCamera);
            select(ui->comboBox_DISO, QStringLiteral("200"));
        });
        mRun->after(mRun->scaled(1200), [this] { mCamera->command(QStringLiteral("exposure=60"), ReplyCamera); });
    }
    ui->stackedWidget_Calibration->setCurrentIndex(PageGeometryFilter);
    updateStepUi();
}

void CameraMainWidget::nextOnSmartPhone()
{
    mShowRegion = false;
    mShowFeatureOverlay = false;
    ui->pushButton_Next->setEnabled(false);
    ui->pushButton_Back->setEnabled(false);
    mRun->colour().startRegionSearch();
}

void CameraMainWidget::nextOnGeometryFilter()
{
    // The last projector's collection is asked for once more.
    if (mRun->geometry().currentProjector() == mRun->setup().calibIPs.size() - 1) {
        ask(tr("Warning"), tr("Please make sure the settings are well for calibration") + QStringLiteral("."),
            QSize(287, 140), [this] {
                ui->stackedWidget_Calibration->setCurrentIndex(PageRunning);
                updateStepUi();
                startCollection();
            });
        return;
    }
    ui->stackedWidget_Calibration->setCurrentIndex(PageRunning);
    startCollection();
}

void CameraMainWidget::startCollection()
{
    showThresholdPreview = false;
    ui->pushButton_Next->setEnabled(false);
    ui->pushButton_Back->setEnabled(true);
    ui->pushButton_Back->hide();
    ui->pushButton_Next->hide();
    mRun->geometry().collect();
}

void CameraMainWidget::nextOnResult()
{
    // The blend widths go out as white levels at the end: one a projector
    // cannot take stops the finish here, before any file is written.
    if (ui->comboBox_Method->currentIndex() == 1) {
        const QString why = mRun->unsendableWhiteLevel(mRun->blendingAreas());
        if (!why.isEmpty()) {
            mRun->refuseWhiteLevel(why);
            return;
        }
    }
    mRun->transfers().commitResults();
}

void CameraMainWidget::nextOnColour()
{
    ui->stackedWidget_Calibration->setCurrentIndex(PageEnvironment);
    mRun->endRun();
    mRun->colour().finish();
    updateStepUi();
}
