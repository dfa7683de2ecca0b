// The calibration panel's checks before a run (their refusal boxes) with the
// projectors' reset that follows them, the display outputs ticked, and the
// wizard's other moves: Back, Cancel, Default and the opening of the
// pattern windows once a reset was answered.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/ColourHostLookup.h"
#include "calibration/ColourRoad.h"
#include "calibration/GeometryRun.h"
#include "calibration/ProjectorShutters.h"
#include "calibration/RunTransfers.h"
#include "camera/CameraCommands.h"
#include "detection/TestPatterns.h"

#include <QCheckBox>

// A refusal leaves the wizard usable and says why.
void CameraMainWidget::refuseStart(const QString &title, const QString &text)
{
    ui->frame_Steps->setEnabled(true);
    setWizardButtonsEnabled(true);
    showCheckBox(title, text);
}

// Runs in a fixed order: retry count to 0, then the refusal test, then the lock, then the reset.
// resetRefusal gets the display list's refresh as a callback, so the test can have the list read
// anew. On a refusal nothing is sent to a projector from here, and both branches leave the wizard
// enabled.
void CameraMainWidget::checkBeforeCalibration()
{
    mRun->geometry().setRetryCount(0);
    const auto refusal = mRun->resetRefusal(mRun->setup().calibrationStarted, [this] { refreshDisplayList(); });
    if (refusal) {
        if (refusal->mixedModels) {
            // The mixed-model box has been shown; the wizard stays usable.
            ui->frame_Steps->setEnabled(true);
            setWizardButtonsEnabled(true);
        } else {
            refuseStart(refusal->title, refusal->text);
        }
        return;
    }
    // The lock comes before startReset. Set after it, it could undo the enabling that belongs to
    // the reset and leave the operator with dead buttons.
    ui->frame_Steps->setEnabled(false);
    setWizardButtonsEnabled(false);
    // The reset's replies enable the wizard again; without a reset (the
    // function "Blending Area") it is enabled now.
    if (!mRun->startReset(ui->comboBox_Subfunction->currentIndex())) {
        ui->frame_Steps->setEnabled(true);
        setWizardButtonsEnabled(true);
    }
}

// Rebuilds the setup's display list from the ticked rows, each as five numbers: the display's
// index, then columns 2 to 5. The result is false when a display is repeated, but the list stays
// filled in that case too, so the caller has to heed the result.
bool CameraMainWidget::readSelectedDisplays()
{
    QList<QList<int>> &displays = mRun->setup().displayGeometry;
    displays.clear();
    QTreeWidget *tree = ui->treeWidget_Display;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        mDisplayRowScratch.clear();
        auto *box = qobject_cast<QCheckBox *>(tree->itemWidget(item, 0));
        // A row without a check box in column 0 counts as not ticked.
        if (!box || !box->isChecked())
            continue;
        // Display names count from 1 and the stored index from 0: "DISPLAY2" loses its word, gives
        // 2 and is stored as 1. A text without a number gives 0 and so -1.
        mDisplayRowScratch << QString(item->text(1)).remove(QStringLiteral("DISPLAY")).toInt() - 1;
        for (int c = 2; c <= 5; ++c)
            mDisplayRowScratch << item->text(c).toInt();
        displays << mDisplayRowScratch;
    }
    return !CalibrationRules::hasRepeatedDisplay(displays);
}

// Works in two parts. The delayed one finishes the play function and enables the wizard; the
// immediate one moves on to the control page. The delayed part is queued first, so the early
// return below does not keep the wizard locked.
void CameraMainWidget::restoreDisplay()
{
    mRun->after(mRun->transfers().restoreDelayMs(), [this] {
        if (CameraCommands *commands = mRun->commands())
            commands->setFunctionIndex(CameraCommands::FinishPlay);
        setWizardButtonsEnabled(true);
        ui->frame_Steps->setEnabled(true);
        refreshDisplayList();
    });
    // The page moves on only in a started run that still stands on the environment page. Without
    // this test a reset ending later would throw an operator back from a page further on.
    if (!mRun->setup().calibrationStarted || ui->stackedWidget_Calibration->currentIndex() != PageEnvironment)
        return;
    ui->frame_Mask->show();
    // The window index and blend widths of the last layout are dropped before the pattern windows
    // are closed and opened again, so the new windows do not start from old values.
    mRun->geometry().projectorWindowIndex().clear();
    mRun->geometry().resetBlendWidths();
    closePatternWindows();
    // The start pattern: the blend guide of the method.
    mRun->geometry().showTestPattern(Detection::BlendGuidePattern);
    openPatternWindows(mPatternImage);
    raiseWindow();
    ui->stackedWidget_Calibration->setCurrentIndex(PageControl);
    updateStepUi();
}

// ---- Back, Cancel, Default -------------------------------------------------

void CameraMainWidget::on_pushButton_Back_clicked()
{
    // One step back, by page. Each case undoes on the projectors what its page needed and then
    // sets the page to return to; a page without a case ignores the button.
    RunSetup &setup = mRun->setup();
    GeometryRun &geometry = mRun->geometry();
    const int page = ui->stackedWidget_Calibration->currentIndex();
    const int method = ui->comboBox_Method->currentIndex();
    switch (page) {
    case PageControl:
        mRun->setShutterAll(0);
        // The undoing depends on the method chosen: index 1 sets edge blending to 1, index 3 sets
        // it to 0, both half a second after the shutter command, and index 2 restores the white
        // levels from files. Another index needs nothing.
        if (method == 1)
            mRun->after(500, [this] { mRun->edgeBlendAll(mRun->setup().calibIPs, 1); });
        else if (method == 3)
            mRun->after(500, [this] { mRun->edgeBlendAll(mRun->setup().calibIPs, 0); });
        else if (method == 2)
            mRun->restoreWhiteLevelsFromFiles();
        // Back on the first page: the run is over, and the next one starts
        // as the first did, with its questions.
        mRun->endRun();
        ui->stackedWidget_Calibration->setCurrentIndex(PageEnvironment);
        updateStepUi();
        break;
    case PageSmartPhone:
        ui->stackedWidget_Calibration->setCurrentIndex(PageControl);
        updateStepUi();
        break;
    case PageGeometryFilter:
        // With three projectors, an index of 1 or 2 goes to the previous projector and stays on
        // this page. Index 0, or 3 once past the last, leaves for the control page with the
        // preview and overlay off.
        if (geometry.currentProjector() > 0 && geometry.currentProjector() < setup.calibIPs.size()) {
            geometry.previousProjector();
            ui->pushButton_verifyTP->setEnabled(true);
        } else {
            mShowFeatureOverlay = false;
            showThresholdPreview = false;
            mRun->setShutterAll(0);
            geometry.showTestPattern(Detection::BlendGuidePattern);
            ui->stackedWidget_Calibration->setCurrentIndex(PageControl);
            ui->pushButton_Next->setEnabled(true);
            ui->pushButton_verifyTP->setEnabled(true);
        }
        updateStepUi();
        break;
    case PageResult:
        ui->pushButton_Export->hide();
        // The way back is a timeline: the warp reset at once, the grid off at 500 ms, the shutters
        // at 900 ms and the edge blending at 1400 ms. Shortening one delay can make its commands
        // overtake the step before.
        for (const QString &ip : qAsConst(setup.calibIPs))
            mRun->send(ip, QStringLiteral("op warp.reset"));
        mRun->after(500, [this] {
            for (const QString &ip : qAsConst(mRun->setup().calibIPs))
                mRun->send(ip, QStringLiteral("op warp.grid = 0"));
            mFineTune.ready = false;
            mRun->geometry().choice().cornerRow = mRun->geometry().choice().cornerColumn = 99;
            showThresholdPreview = true;
            mShowFeatureOverlay = true;
        });
        ui->stackedWidget_Calibration->setCurrentIndex(PageGeometryFilter);
        ui->pushButton_Next->setText(QStringLiteral(" ") + tr("Next") + QStringLiteral(" "));
        geometry.showTestPattern(Detection::VerificationGrid);
        mRun->shutters().later(900, [this] {
            const QStringList &ips = mRun->setup().calibIPs;
            if (ips.isEmpty())
                return;
            // The last projector gets 0 and the others 1: three projectors get 1, 1, 0. The list
            // is read when the timer fires, not when Back was pressed.
            for (const QString &ip : ips)
                mRun->shutters().send(ip, ip == ips.last() ? 0 : 1);
        });
        mRun->after(1400, [this] {
            mRun->edgeBlendAll(mRun->setup().calibIPs, 0);
            updateStepUi();
        });
        break;
    case PageColour: {
        mShowFeatureOverlay = true;
        mShowRegion = false;
        ui->pushButton_auto->hide();
        ui->stackedWidget_Calibration->setCurrentIndex(PageSmartPhone);
        // This case has its own braces because C++ does not let the jump to a later label pass
        // over the initialisation of this reference.
        ColourRoad &colour = mRun->colour();
        colour.showSolidColor(255, 255, 255);
        // The families that take the colour correction get their white
        // gains back at the middle of each one's range, in the table too.
        if (setup.modelType == CalibrationRules::OlderFamily || setup.modelType == CalibrationRules::SupportedFamily) {
            const ColourHostLookup lookup(mRun->catalogue());
            for (int i = 0; i < setup.calibIPs.size(); ++i) {
                const QList<int> mids = ColourSettings::startEntry(lookup, setup.calibIPs.at(i)).value(0);
                if (i < colour.hsgValues().size() && !colour.hsgValues()[i].isEmpty())
                    colour.hsgValues()[i][0] = mids;
                // The index and the values are captured by copy, since the timers fire after the
                // loop has moved on. The index is tested again because the projector list may be
                // shorter by then.
                auto gain = [this, i, mids](char c, int index) {
                    if (i < mRun->setup().calibIPs.size())
                        mRun->colour().sendHsgWhiteGain(mRun->setup().calibIPs.at(i), c, mids.value(index));
                };
                // Red, blue and green follow each other 350 ms apart, while the values are stored
                // as red, green, blue: hence the indexes 0, 2, 1. The projectors run side by side,
                // as the delay does not depend on i.
                mRun->after(0, [gain] { gain('r', 0); });
                mRun->after(350, [gain] { gain('b', 2); });
                mRun->after(700, [gain] { gain('g', 1); });
            }
        }
        ui->pushButton_Next->setText(QStringLiteral(" ") + tr("Next") + QStringLiteral(" "));
        updateStepUi();
        break;
    }
    default:
        break;
    }
}

void CameraMainWidget::on_pushButton_CancelCalibration_clicked()
{
    // Odd method codes take the colour road.
    if (mRun->setup().method % 2 == 1) {
        ui->stackedWidget_Calibration->setCurrentIndex(PageColour);
        mReplyReceived = true;
        ui->pushButton_Next->show();
        ui->pushButton_Back->show();
        ui->pushButton_auto->setEnabled(true);
        // Geometry work is cancelled on both roads, the colour match only on this one. Codes 1 and
        // 3 come here and return to the colour page; 0 and 2 return to the geometry filter.
        mRun->geometry().cancel();
        mRun->colour().cancelMatch();
    } else {
        mRun->geometry().cancel();
        ui->pushButton_Next->show();
        ui->pushButton_Back->show();
        ui->stackedWidget_Calibration->setCurrentIndex(PageGeometryFilter);
    }
    updateStepUi();
}

void CameraMainWidget::on_pushButton_defaultGeometry_clicked()
{
    // Cleared before the checks, which receive this flag. While it stays false, restoreDisplay and
    // resetColorHelper return before they change the page, so the defaults are restored without
    // starting a run.
    mRun->setup().calibrationStarted = false;
    checkBeforeCalibration();
}
