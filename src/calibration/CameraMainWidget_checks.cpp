// The calibration panel's checks before a run (layout, method, joined
// outputs, models, resolutions, warp memories) with the projectors' reset
// that follows them, and the wizard's other moves: Back, Cancel, Default
// and the opening of the pattern windows once a reset was answered.
#include "calibration/CameraMainWidget.h"
#include "calibration/ColourHostLookup.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/ProjectorShutters.h"
#include "camera/CameraCommands.h"
#include "detection/TestPatterns.h"
#include "widgets/CMsgBox.h"

#include <QCheckBox>
#include <QTimer>

using CalibrationRules::TimedStep;

// A refusal leaves the wizard usable and says why.
void CameraMainWidget::refuseStart(const QString &title, const QString &text)
{
    ui->frame_Steps->setEnabled(true);
    setWizardButtonsEnabled(true);
    showCheckBox(title, text);
}

// The small modal box of a check that did not pass.
void CameraMainWidget::showCheckBox(const QString &title, const QString &text, int width, bool titleButtons)
{
    Q_UNUSED(titleButtons) // a message box shows the close button alone either way
    mMsgBox = new CMsgBox(this);
    mMsgBox->setAttribute(Qt::WA_DeleteOnClose);
    mMsgBox->setUp(title, text, QDialogButtonBox::Ok, QSize(width, 140));
    mMsgBox->setModal(true);
    mMsgBox->exec();
}

void CameraMainWidget::checkBeforeCalibration()
{
    mRetryCount = 0;
    if (resetRefused(mCalibrationStarted))
        return;
    ui->frame_Steps->setEnabled(false);
    setWizardButtonsEnabled(false);

    const int method = ui->comboBox_Method->currentIndex();
    if (method == 2) {
        resetColourStart();
        return;
    }
    if (method != 1 && method != 3)
        return;
    mProjectorWindowIndex.clear();
    mBlendingWidth = 384;
    mBlendingHeight = 240;
    mFeatureMaps.clear();
    resetGeometryStart();
}

// Every reason the group cannot be reset for the chosen method, in the order
// they are told; true when one was told. It sends nothing to the projectors,
// so that Next can ask it before "All settings will be reset" and the reset
// again after.
bool CameraMainWidget::resetRefused(bool runStarting)
{
    if (mLayoutProjectorCount != mProjectorIPs.size()) {
        refuseStart(tr("Layout Error"), QStringLiteral("#S00050 - ") + tr("Please fill the layout") + QStringLiteral("."));
        return true;
    }
    if (mLayoutProjectorCount < 2) {
        refuseStart(tr("Projector Error"),
                    QStringLiteral("#S00037 - ") + tr("Need more one projector") + QStringLiteral("."));
        return true;
    }
    const int method = ui->comboBox_Method->currentIndex();
    if (method == 0) {
        refuseStart(tr("Method Error"),
                    QStringLiteral("#S00037 - ") + tr("Please select a method to do") + QStringLiteral("."));
        return true;
    }
    refreshDisplayList();
    checkSameModel();
    if (mModelType == CalibrationRules::MixedModels) {
        // The mixed-model box has been shown; the wizard stays usable.
        ui->frame_Steps->setEnabled(true);
        setWizardButtonsEnabled(true);
        return true;
    }
    // The colour reset needs a family that takes it: otherwise its replies
    // would find no handler and the wizard would stay locked.
    if (method == 2 && mModelType != CalibrationRules::OlderFamily && mModelType != CalibrationRules::SupportedFamily) {
        refuseStart(tr("Projector Error"),
                    QStringLiteral("#S00038 - ") + tr("Projectors do not support this function") + QStringLiteral("."));
        return true;
    }
    if (method != 1 && method != 3)
        return false;
    if (runStarting && mMosaicGridSize != 1) {
        refuseStart(tr("Projector Error"), QStringLiteral("#S00041 - ")
                                               + tr("Please Reset The Mosaic First, and Refresh the HDMI ouput")
                                               + QStringLiteral("."));
        return true;
    }
    if (mModelType != CalibrationRules::SupportedFamily) {
        refuseStart(tr("Projector Error"),
                    QStringLiteral("#S00038 - ") + tr("Projectors do not support this function") + QStringLiteral("."));
        return true;
    }
    const QSize first = mHost ? mHost->activeResolution(mProjectorIPs.first()) : QSize(100, 100);
    for (int i = 1; i < mProjectorIPs.size(); ++i) {
        const QSize other = mHost ? mHost->activeResolution(mProjectorIPs.at(i)) : QSize(100, 100);
        if (other != first) {
            refuseStart(tr("Projector Error"), QStringLiteral("#S00039 - Errors as following items.\n1. ")
                                                   + tr("Projectors resolution are different") + QStringLiteral(".\n")
                                                   + QStringLiteral("2. ") + tr("Projector power is off")
                                                   + QStringLiteral("."));
            return true;
        }
    }
    mProjectorPanelWidth = first.width();
    mProjectorPanelHeight = first.height();
    for (const QString &ip : qAsConst(mProjectorIPs)) {
        if (!mHost || !mHost->hasWarpMemory(ip)) {
            refuseStart(tr("Projector Error"),
                        QStringLiteral("#S00040 - ") + ip + QStringLiteral(" : ") + tr("Does not support Custom Warp"));
            return true;
        }
    }
    return false;
}

void CameraMainWidget::resetColourStart()
{
    mSendIndex = 0;
    if (mCameraCommands)
        mCameraCommands->setFunctionIndex(CameraCommands::ResetColor);
    edgeBlendAll(mProjectorIPs, 1);
    // The shutters the schedule opens are the run's step 0.
    beginColourReset();
    for (const TimedStep &t : CalibrationRules::colourResetSchedule(mCalibrationStarted, mStepDelayMs)) {
        after(t.delayMs, [this, step = t.step] {
            switch (step) {
            case CalibrationRules::ZeroLeft: zeroWhiteLevels(SideLeft); break;
            case CalibrationRules::ZeroRight: zeroWhiteLevels(SideRight); break;
            case CalibrationRules::ZeroTop: zeroWhiteLevels(SideTop); break;
            case CalibrationRules::ZeroBottom: zeroWhiteLevels(SideBottom); break;
            case CalibrationRules::OpenShutters: openShuttersByClient(); break;
            }
        });
    }
}

void CameraMainWidget::resetGeometryStart()
{
    const int method = ui->comboBox_Method->currentIndex();
    const int sub = ui->comboBox_Subfunction->currentIndex();
    auto startReset = [this] {
        // The reset works on the group's projectors, also when the Default
        // button starts it outside a run.
        mCalibIPs = mProjectorIPs;
        mSendIndex = 0;
        mResetStages.start(mCalibIPs.size());
        if (mCameraCommands)
            mCameraCommands->setFunctionIndex(CameraCommands::ResetGeometry);
        ui->frame_Mask->show();
    };
    if (method == 3 || (method == 1 && sub == 0)) {
        edgeBlendAll(mProjectorIPs, 0);
        startReset();
        for (const TimedStep &t : CalibrationRules::geometryResetSchedule(mStepDelayMs))
            after(t.delayMs, [this] { openShuttersByClient(); });
        return;
    }
    if (method == 1 && sub == 1) {
        startReset();
        for (const QString &ip : qAsConst(mProjectorIPs)) {
            sendEdgeBlend(ip, 0);
            if (mCameraCommands)
                mCameraCommands->sendShutter(ip, 0);
        }
        return;
    }
    if (method == 1 && sub == 2) {
        edgeBlendAll(mProjectorIPs, 0);
        ui->frame_Steps->setEnabled(true);
        setWizardButtonsEnabled(true);
        return;
    }
    // No reset follows: the wizard is not left locked.
    ui->frame_Steps->setEnabled(true);
    setWizardButtonsEnabled(true);
}

void CameraMainWidget::checkSameModel()
{
    if (mProjectorIPs.isEmpty())
        return;
    auto familyOf = [this](const QString &ip, int *delay) {
        const QString model = mHost ? mHost->modelName(ip) : QString();
        return CalibrationRules::modelFamily(model, mHost && mHost->isOlderFamily(ip), delay);
    };
    const int first = familyOf(mProjectorIPs.first(), &mStepDelayMs);
    for (int i = 1; i < mProjectorIPs.size(); ++i) {
        if (familyOf(mProjectorIPs.at(i), nullptr) != first) {
            mModelType = CalibrationRules::MixedModels;
            showCheckBox(tr("Warning"),
                         QStringLiteral("#S00036 - ") + tr("Please use the same model of projectors") + QStringLiteral("."));
            return;
        }
    }
    mModelType = first;
    ui->frame_LensControl->setEnabled(mModelType == CalibrationRules::SupportedFamily);
}

bool CameraMainWidget::readSelectedDisplays()
{
    mDisplayGeometry.clear();
    QTreeWidget *tree = ui->treeWidget_Display;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        mDisplayRowScratch.clear();
        auto *box = qobject_cast<QCheckBox *>(tree->itemWidget(item, 0));
        if (!box || !box->isChecked())
            continue;
        mDisplayRowScratch << QString(item->text(1)).remove(QStringLiteral("DISPLAY")).toInt() - 1;
        for (int c = 2; c <= 5; ++c)
            mDisplayRowScratch << item->text(c).toInt();
        mDisplayGeometry << mDisplayRowScratch;
    }
    return !CalibrationRules::hasRepeatedDisplay(mDisplayGeometry);
}

void CameraMainWidget::buildFeatureGrid(int width, int height)
{
    mFeatureGrid = CalibrationRules::buildFeatureGrid(width, height);
}

void CameraMainWidget::restoreDisplay()
{
    after(mRestoreDelayMs, [this] {
        if (mCameraCommands)
            mCameraCommands->setFunctionIndex(CameraCommands::FinishPlay);
        setWizardButtonsEnabled(true);
        ui->frame_Steps->setEnabled(true);
        refreshDisplayList();
    });
    if (!mCalibrationStarted || ui->stackedWidget_Calibration->currentIndex() != PageEnvironment)
        return;
    ui->frame_Mask->show();
    mProjectorWindowIndex.clear();
    mBlendingWidth = 384;
    mBlendingHeight = 240;
    closePatternWindows();
    // The start pattern: the blend guide of the method.
    showTestPattern(Detection::BlendGuidePattern);
    openPatternWindows();
    if (QWidget *w = mHost ? mHost->mainWidget() : nullptr)
        w->raise();
    ui->stackedWidget_Calibration->setCurrentIndex(PageControl);
    updateStepUi();
}

// ---- Back, Cancel, Default -------------------------------------------------

// The wizard is back on its first page: the run is over, and nothing of it
// goes on from there. A late reply of its reset or its transfers finds no
// run to open the pattern windows for (restoreDisplay), no step of its
// detection chain runs on, no capture waits for its shutters: the next run
// starts as the first one did, with its questions.
void CameraMainWidget::endRun()
{
    mCalibrationStarted = false;
    mCalibrationRunning = false;
    ++mChainRun;
    mShutters->dropWaiting();
}

void CameraMainWidget::on_pushButton_Back_clicked()
{
    const int page = ui->stackedWidget_Calibration->currentIndex();
    const int method = ui->comboBox_Method->currentIndex();
    switch (page) {
    case PageControl:
        setShutterAll(QStringLiteral("0"));
        if (method == 1)
            after(500, [this] { edgeBlendAll(mCalibIPs, 1); });
        else if (method == 3)
            after(500, [this] { edgeBlendAll(mCalibIPs, 0); });
        else if (method == 2)
            restoreWhiteLevelsFromFiles();
        endRun();
        ui->stackedWidget_Calibration->setCurrentIndex(PageEnvironment);
        updateStepUi();
        break;
    case PageSmartPhone:
        ui->stackedWidget_Calibration->setCurrentIndex(PageControl);
        updateStepUi();
        break;
    case PageGeometryFilter:
        if (currentProjector > 0 && currentProjector < mCalibIPs.size()) {
            sendShutter(mCalibIPs.at(currentProjector), 1);
            --currentProjector;
            ui->pushButton_verifyTP->setEnabled(true);
            showTestPattern(Detection::VerificationGrid);
            mShutters->later(500, [this] { showCurrentProjector(); });
        } else {
            mShowFeatureOverlay = false;
            showThresholdPreview = false;
            setShutterAll(QStringLiteral("0"));
            showTestPattern(Detection::BlendGuidePattern);
            ui->stackedWidget_Calibration->setCurrentIndex(PageControl);
            ui->pushButton_Next->setEnabled(true);
            ui->pushButton_verifyTP->setEnabled(true);
        }
        updateStepUi();
        break;
    case PageResult:
        ui->pushButton_Export->hide();
        if (mHost) {
            for (const QString &ip : qAsConst(mCalibIPs))
                mHost->sendCommand(ip, QStringLiteral("op warp.reset"));
        }
        after(500, [this] { gridOffAfterReset(); });
        ui->stackedWidget_Calibration->setCurrentIndex(PageGeometryFilter);
        ui->pushButton_Next->setText(QStringLiteral(" ") + tr("Next") + QStringLiteral(" "));
        showTestPattern(Detection::VerificationGrid);
        mShutters->later(900, [this] { showLastProjectorOnly(); });
        after(1400, [this] {
            edgeBlendAll(mCalibIPs, 0);
            updateStepUi();
        });
        break;
    case PageColour:
        mShowFeatureOverlay = true;
        mShowRegion = false;
        ui->pushButton_auto->hide();
        ui->stackedWidget_Calibration->setCurrentIndex(PageSmartPhone);
        showSolidColor(255, 255, 255);
        // The families that take the colour correction get their white
        // gains back at the middle of each one's range, in the table too.
        if (mModelType == CalibrationRules::OlderFamily || mModelType == CalibrationRules::SupportedFamily) {
            const ColourHostLookup lookup(mHost);
            for (int i = 0; i < mCalibIPs.size(); ++i) {
                const QList<int> mids = ColourSettings::startEntry(lookup, mCalibIPs.at(i)).value(0);
                if (i < mHsgValues.size() && !mHsgValues[i].isEmpty())
                    mHsgValues[i][0] = mids;
                auto gain = [this, i, mids](char colour, int index) {
                    if (i < mCalibIPs.size())
                        sendHsgWhiteGain(mCalibIPs.at(i), colour, mids.value(index));
                };
                after(0, [gain] { gain('r', 0); });
                after(350, [gain] { gain('b', 2); });
                after(700, [gain] { gain('g', 1); });
            }
        }
        ui->pushButton_Next->setText(QStringLiteral(" ") + tr("Next") + QStringLiteral(" "));
        updateStepUi();
        break;
    default:
        break;
    }
}

void CameraMainWidget::on_pushButton_CancelCalibration_clicked()
{
    // Odd method codes take the colour road.
    if (mMethod % 2 == 1) {
        ui->stackedWidget_Calibration->setCurrentIndex(PageColour);
        mReplyReceived = true;
        ui->pushButton_Next->show();
        ui->pushButton_Back->show();
        ui->pushButton_auto->setEnabled(true);
        mCalibrationRunning = false;
        cancelColourMatch();
    } else {
        mCalibrationRunning = false;
        ui->pushButton_Next->show();
        ui->pushButton_Back->show();
        ui->stackedWidget_Calibration->setCurrentIndex(PageGeometryFilter);
    }
    updateStepUi();
}

void CameraMainWidget::on_pushButton_defaultGeometry_clicked()
{
    mCalibrationStarted = false;
    checkBeforeCalibration();
}
