// The geometry run of the calibration panel, one projector at a time: the
// 3 x 3 judgement that learns the detection parameters, the verification
// grid, the collection of the three shifted grids, the merge into camera
// and projector maps, and, after the last projector, the tiled wall or the
// stacked picture with its warp files. The detection itself is the pure
// code of src/detection; this file shows the patterns, captures, retries,
// logs and keeps the results.
#include "calibration/CameraMainWidget.h"
#include "common/ProgramDefaults.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/ProjectorShutters.h"
#include "calibration/CalibrationWarp.h"
#include "camera/PictureFiles.h"
#include "detection/CircleFeatures.h"
#include "detection/FeatureMaps.h"
#include "detection/TestPatterns.h"
#include "detection/Tiling.h"

#include <QDebug>
#include <QDir>
#include <QPixmap>
#include <QTimer>

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {

// Replaces entry i of a per-projector list, or appends it when the list ends
// just before i.
template <typename T>
void storeAt(QList<T> &list, int i, const T &value)
{
    if (i >= 0 && i < list.size())
        list[i] = value;
    else if (i == list.size())
        list << value;
}

std::vector<std::vector<cv::Point2f>> toRows(const Detection::PointMap &map)
{
    std::vector<std::vector<cv::Point2f>> rows;
    for (const Detection::PointRow &row : map)
        rows.emplace_back(row.begin(), row.end());
    return rows;
}

QString number6(double v)
{
    return QString::number(v, 'g', 6);
}

} // namespace

void CameraMainWidget::connectGeometryChain()
{
    connect(this, &CameraMainWidget::SigJudgePosition, this, &CameraMainWidget::slot_judgePosition);
    connect(this, &CameraMainWidget::SigVerifyPosition, this, &CameraMainWidget::slot_VerifyPosition);
    connect(this, &CameraMainWidget::SigCollectFeature1, this, &CameraMainWidget::slot_CollectFeature1);
    connect(this, &CameraMainWidget::SigCollectFeature2, this, &CameraMainWidget::slot_CollectFeature2);
    connect(this, &CameraMainWidget::SigCollectFeature3, this, &CameraMainWidget::slot_CollectFeature3);
    connect(this, &CameraMainWidget::sig_BuildTiling, this, &CameraMainWidget::slot_BuildTiling);
    connect(this, &CameraMainWidget::sig_BuildStacking, this, &CameraMainWidget::slot_BuildStacking);
}

QString CameraMainWidget::judgeImagePath(const QString &name) const
{
    return runFolder() + QLatin1Char('/') + name + QLatin1Char('-') + QString::number(currentProjector)
           + QStringLiteral(".png");
}

void CameraMainWidget::setRunLabel(const QString &text)
{
    ui->label_run->setText(mCalibIPs.value(currentProjector) + QStringLiteral(" - ") + text);
}

// The detection page says which projector it is at; while that projector's
// verification runs, Verify is off and the line says why.
void CameraMainWidget::showFilterProjector(bool verifying)
{
    QString line;
    if (currentProjector >= 0 && currentProjector < mCalibIPs.size()) {
        line = tr("Projector %1 of %2: %3").arg(currentProjector + 1).arg(mCalibIPs.size()).arg(mCalibIPs.at(currentProjector));
        if (verifying)
            line += QLatin1Char('\n') + tr("Verifying, please wait.");
    }
    ui->label_FilterProjector->setText(line);
}

// ---- Judgement ------------------------------------------------------------------

void CameraMainWidget::on_pushButton_verifyTP_clicked()
{
    logStep(QStringLiteral("$S00002 - Start to Veifiy the parameters"));
    ui->pushButton_verifyTP->setEnabled(false);
    showFilterProjector(true);
    mDetectParams.clear();
    for (int i = 0; i < mDisplayGeometry.size() && i < mPatternWindows.size(); ++i) {
        const cv::Mat bgr = Detection::createTestPattern(Defaults::PanelWidth, Defaults::PanelHeight,
                                                         Detection::IdentificationGrid, i + 1);
        cv::Mat rgb;
        cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
        mPatternImage = QImage(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888).copy();
        QLabel *window = mPatternWindows.at(i);
        if (!window)
            continue;
        window->resize(Defaults::PanelWidth, Defaults::PanelHeight);
        window->setPixmap(QPixmap::fromImage(mPatternImage));
        window->repaint();
        window->update();
        showOnOutput(window, mDisplayGeometry.at(i));
    }
    mShowFeatureOverlay = false;
    mRetryCount = 0;
    ui->pushButton_Next->setEnabled(false);
    ui->pushButton_Back->setEnabled(false);
    mReplyReceived = true;
    mCalibrationRunning = true;
    // The judgement sees only the projector being calibrated: it starts
    // once every shutter is as the run told it.
    ++mChainRun;
    mShutters->whenSet([this, run = mChainRun] {
                      if (run == mChainRun)
                          chainAfter(mChainDelayMs, [this] { emit SigJudgePosition(); });
                  },
                  [this] {
                      mCalibrationRunning = false;
                      ui->pushButton_verifyTP->setEnabled(true);
                      ui->pushButton_Back->setEnabled(true);
                      showFilterProjector(false);
                  });
}

QString CameraMainWidget::parameterMessage() const
{
    const QStringList settings = mNetworkCamera ? QStringList{tr("ISO"), tr("Exposure"), tr("Focus")}
                                                : QStringList{tr("Brightness"), tr("Contrast"), tr("Shutter")};
    return (mNetworkCamera ? QStringLiteral("#S00016 - ") : QStringLiteral("#S00017 - "))
           + tr("Please check and modify those parameters") + QStringLiteral(":\n") + QStringLiteral("1.")
           + tr("Camera") + QStringLiteral(": \n") + QStringLiteral("  - ") + settings.at(0) + QStringLiteral(" \n")
           + QStringLiteral("  - ") + settings.at(1) + QStringLiteral(" \n") + QStringLiteral("  - ") + settings.at(2)
           + QStringLiteral("\n\n") + QStringLiteral("2.") + tr("Threshold value") + QStringLiteral(": \n")
           + QStringLiteral("  - ") + tr("Threshold value") + QStringLiteral("\n") + QStringLiteral("  - ")
           + tr("Radius Threshold") + QStringLiteral("\n") + QStringLiteral("  - ") + tr("Circle Margin");
}

void CameraMainWidget::returnToFilterPage(bool thresholdPreview)
{
    ui->stackedWidget_Calibration->setCurrentIndex(PageGeometryFilter);
    showThresholdPreview = thresholdPreview;
    mShowFeatureOverlay = true;
    showFilterProjector(false);
}

void CameraMainWidget::failJudgement(bool judge)
{
    ui->pushButton_Back->setEnabled(true);
    ui->pushButton_verifyTP->setEnabled(true);
    showFilterProjector(false);
    if (judge)
        logStep(QStringLiteral("$S00004 - can not catch the good parameters from 3x3 test pattern."));
    const QString code = mNetworkCamera ? QStringLiteral("#S00016 - ") : QStringLiteral("#S00017 - ");
    showMessage(tr("Warning"), withCheckLine(parameterMessage(), takeCheckLine(code)));
}

QString CameraMainWidget::withCheckLine(const QString &text, const QString &line)
{
    return line.isEmpty() ? text : text + QLatin1Char('\n') + line;
}

QString CameraMainWidget::takeCheckLine(const QString &code)
{
    const QString line = mCheckLine;
    mCheckLine.clear();
    if (!line.isEmpty())
        logStep(code + line);
    return line;
}

void CameraMainWidget::slot_judgePosition()
{
    if (!mCalibrationRunning) {
        returnToFilterPage(true);
        updateStepUi();
        return;
    }
    logStep(QStringLiteral("$S00003 - Judgem Position at ") + QString::number(mRetryCount) + QStringLiteral("."));
    if (mRetryCount <= 5) {
        logStep(QStringLiteral("$S00005 - Start to run the judgement."));
        chainAfter(mChainDelayMs, [this] { saveJudgeImages(); });
        return;
    }
    failJudgement(true);
}

void CameraMainWidget::slot_VerifyPosition()
{
    if (!mCalibrationRunning) {
        logStep(QStringLiteral("$S00012 - Cancel the verification motion."));
        returnToFilterPage(true);
        updateStepUi();
        return;
    }
    logStep(QStringLiteral("$S00011 - Verify the features at ") + QString::number(mRetryCount) + QStringLiteral("."));
    if (mRetryCount <= 5) {
        chainAfter(mChainDelayMs, [this] { verifyCapture(); });
        return;
    }
    failJudgement(false);
}

void CameraMainWidget::saveJudgeImages()
{
    const int t = int(ui->doubleSpinBox_Threshold->value());
    const cv::Mat frame = cameraFrame.clone();
    Detection::Judgement judged;
    try {
        if (!frame.empty()) {
            PictureFiles::write(frame, judgeImagePath(QStringLiteral("JudgeImage")));
            const cv::Mat mask = Detection::dotMask(frame, t);
            PictureFiles::write(mask, judgeImagePath(QStringLiteral("FilterImage")));
            judged = Detection::judgeIdentificationGrid(mask, frame, mRoiPoints, ui->doubleSpinBox_CM->value(),
                                                        ui->doubleSpinBox_radius->value(),
                                                        mCalibIPs.size() == mDisplayGeometry.size());
        }
    } catch (const cv::Exception &e) {
        qDebug() << "[CameraMainWidget] judgement:" << e.what();
        judged = Detection::Judgement();
    }
    logStep((judged.roiUsed ? QStringLiteral("$S00006 - Collect parameter with ROI, and detect ")
                            : QStringLiteral("$S00007 - Collect parameter without ROI, and detect "))
            + QString::number(judged.accepted) + QStringLiteral(" features."));
    if (!judged.ok) {
        ++mRetryCount;
        mCheckLine = frame.empty()
                         ? tr("3 x 3 check: %1: no camera picture.").arg(mCalibIPs.value(currentProjector))
                         : tr("3 x 3 check: %1: %2 dots in %3 full rows found; 9 dots in 3 rows expected.")
                               .arg(mCalibIPs.value(currentProjector))
                               .arg(judged.accepted)
                               .arg(judged.rows);
        logStep(QStringLiteral("#S00060 - Detected point is ") + QString::number(judged.rows) + QStringLiteral("."));
        chainAfter(mChainDelayMs, [this] { emit SigJudgePosition(); });
        return;
    }

    cv::Mat drawing = frame.clone();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            cv::circle(drawing, cv::Point(cvRound(judged.grid[r][c].x), cvRound(judged.grid[r][c].y)), 3,
                       cv::Scalar(0, 255, 0), -1);
    // The picture is for the user's eyes; the run goes on without it.
    PictureFiles::write(drawing, judgeImagePath(QStringLiteral("GetParam3x3")));
    mDetectParams = judged.params;
    logStep(QStringLiteral("$S00008 - Finish arrange judgement features."));
    logStep(QStringLiteral("$S00009 - Index - ") + QString::number(currentProjector)
            + QStringLiteral(" - Finish judgement processs."));
    logStep(QStringLiteral("$S00010 - Index - ") + QString::number(mOutputIndices.size())
            + QStringLiteral(" - Finish judgement processs."));
    if (mCalibIPs.size() == mDisplayGeometry.size())
        storeAt(mOutputIndices, currentProjector, judged.yellow);
    // The grid belongs to the projector being calibrated, also when it is
    // judged again after a failure.
    storeAt(mJudgeGrids, currentProjector, judged.grid);

    showTestPattern(Detection::VerificationGrid);
    mRetryCount = 0;
    chainAfter(mChainDelayMs, [this] { emit SigVerifyPosition(); });
}

// ---- Verification -----------------------------------------------------------------

void CameraMainWidget::verifyCapture()
{
    const int t = int(ui->doubleSpinBox_Threshold->value());
    const QString ip = mCalibIPs.value(currentProjector);
    Detection::VerificationCircles v;
    try {
        const cv::Mat frame = cameraFrame.clone();
        if (frame.empty())
            mCheckLine = tr("Verification check: %1: no camera picture.").arg(ip);
        if (!frame.empty())
            v = Detection::detectFeatureCircles(Detection::dotMask(frame, t), mDetectParams,
                                                ui->doubleSpinBox_radius->value(), mRoiPoints, frame);
        else if (mDetectParams.size() > 4)
            v.status = Detection::VerificationCircles::TooFewContours;
    } catch (const cv::Exception &) {
        v.status = Detection::VerificationCircles::TooFewContours;
    }
    switch (v.status) {
    case Detection::VerificationCircles::TooFewParams:
        mCheckLine = tr("Verification check: %1: the 3 x 3 judgement gave no detection parameters.").arg(ip);
        logStep(QStringLiteral("$S00013 - the parameter is only has ") + QString::number(mDetectParams.size())
                + QStringLiteral("."));
        ++mRetryCount;
        emit SigVerifyPosition();
        return;
    case Detection::VerificationCircles::TooFewContours:
        if (!cameraFrame.empty())
            mCheckLine = tr("Verification check: %1: %2 shapes found in the verification pattern; at least 30 "
                            "expected.")
                             .arg(ip)
                             .arg(v.contours);
        logStep(QStringLiteral("#S00060 - Detected Contours is not enough."));
        ++mRetryCount;
        emit SigVerifyPosition();
        return;
    case Detection::VerificationCircles::TooFewCircles:
        mCheckLine = tr("Verification check: %1: %2 dots found in the verification pattern; at least 90 expected.")
                         .arg(ip)
                         .arg(v.circles.size());
        logStep(QStringLiteral("#S00060 - Detected Temp Feature is not enough."));
        ++mRetryCount;
        emit SigVerifyPosition();
        return;
    case Detection::VerificationCircles::Ok:
        break;
    }
    logStep(QStringLiteral("$S00014 - Start to analysis maps."));
    logStep(QStringLiteral("$S00015 - Finish get the maps."));
    if (currentProjector < 0 || currentProjector >= mJudgeGrids.size()) {
        mCheckLine = tr("Verification check: %1: no 3 x 3 judgement to put the dots in order by.").arg(ip);
        ++mRetryCount;
        emit SigVerifyPosition();
        return;
    }
    Detection::PointMap temp;
    try {
        temp = Detection::analyseMaps(v.circles, mDetectParams, v.judgeIndex, mJudgeGrids.at(currentProjector));
    } catch (const cv::Exception &) {
        mCheckLine = tr("Verification check: %1: the %2 dots found could not be put in order.")
                         .arg(ip)
                         .arg(v.circles.size());
        ++mRetryCount;
        emit SigVerifyPosition();
        return;
    }
    logStep(QStringLiteral("$S00016 - Finish map arrangement."));
    logStep(QStringLiteral("$S00017 - Finish building vanish space."));
    logStep(QStringLiteral("$S00018 - Finish building filter the feature."));
    analyseVerification(temp);
}

void CameraMainWidget::analyseVerification(const Detection::PointMap &temp)
{
    ui->pushButton_Next->setEnabled(true);
    ui->pushButton_Back->setEnabled(true);
    ui->pushButton_verifyTP->setEnabled(true);
    showFilterProjector(false);
    mShowFeatureOverlay = true;
    if (QWidget *w = mHost ? mHost->mainWidget() : nullptr)
        w->raise();
    storeAt(mTempMaps, currentProjector, temp);
    storeAt(mFeatureMaps, currentProjector, toRows(temp));
    storeAt(mProjectorParams, currentProjector, mDetectParams);
    storeAt(mFilterSettings, currentProjector,
            QList<double>{ui->doubleSpinBox_CM->value(), ui->doubleSpinBox_Threshold->value(),
                          ui->doubleSpinBox_radius->value()});
}

// ---- Collection of the shifted grids ----------------------------------------------

void CameraMainWidget::slot_CollectFeature1()
{
    collectSlot(1);
}

void CameraMainWidget::slot_CollectFeature2()
{
    collectSlot(2);
}

void CameraMainWidget::slot_CollectFeature3()
{
    collectSlot(3);
}

// Stage 1, 2 or 3 collects pattern 2, 3 or 4; after six failed attempts the
// stage gives up with the camera error of its own.
void CameraMainWidget::collectSlot(int stage)
{
    if (!mCalibrationRunning) {
        ui->pushButton_Next->setEnabled(true);
        ui->pushButton_Back->setEnabled(true);
        ui->pushButton_Next->show();
        ui->pushButton_Back->show();
        returnToFilterPage(true);
        updateStepUi();
        return;
    }
    if (mRetryCount <= 5) {
        if (stage == 1)
            logStep(QStringLiteral("$S00019 - Start to collect the features."));
        chainAfter(mChainDelayMs, [this, stage] { collectCapture(stage + 1); });
        return;
    }
    failCollection(stage);
}

void CameraMainWidget::failCollection(int stage)
{
    if (stage == 3 && mLensTimer)
        mLensTimer->stop();
    if (QWidget *w = mHost ? mHost->mainWidget() : nullptr)
        w->raise();
    if (stage == 1)
        mDetectErrorCode = 1;
    else if (stage == 3)
        mDetectErrorCode = 2;
    ui->pushButton_Next->setEnabled(true);
    ui->pushButton_Back->setEnabled(true);
    ui->pushButton_Next->show();
    ui->pushButton_Back->show();
    returnToFilterPage(true);
    refuseNext(tr("Camera Error - CL%1").arg(stage),
               withCheckLine(QStringLiteral("#S00018 - ") + tr("Please change the threshold value and camera parameter."),
                             takeCheckLine(QStringLiteral("#S00018 - "))),
               true);
}

void CameraMainWidget::collectCapture(int n)
{
    auto retry = [this, n] {
        ++mRetryCount;
        if (n == 2)
            emit SigCollectFeature1();
        else if (n == 3)
            emit SigCollectFeature2();
        else
            emit SigCollectFeature3();
    };
    const int e = 30 * (n - 1);
    ui->CameraAsistProgressBar->setValue(qMax(0, e - 25));
    setRunLabel(tr("Collect the parameters"));
    const QString ip = mCalibIPs.value(currentProjector);
    if (currentProjector < 0 || currentProjector >= mProjectorParams.size() || currentProjector >= mJudgeGrids.size()
        || cameraFrame.empty()) {
        mCheckLine = cameraFrame.empty() ? tr("Pattern %1 check: %2: no camera picture.").arg(n).arg(ip)
                                         : tr("Pattern %1 check: %2: no 3 x 3 judgement to find its dots by.")
                                               .arg(n)
                                               .arg(ip);
        logStep(QStringLiteral("#S00021 - Detect feature is not enough."));
        retry();
        return;
    }
    const QList<double> params = mProjectorParams.at(currentProjector);
    Detection::PatternMap m;
    int found = 0;
    try {
        const int t = int(ui->doubleSpinBox_Threshold->value());
        const cv::Mat frame = cameraFrame.clone();
        logStep(QStringLiteral("$S00020 - Start to filter the feature at first time."));
        const Detection::CollectionCircles c =
            Detection::filterFeaturesFirst(Detection::dotMask(frame, t), frame, params, mRoiPoints);
        logStep(QStringLiteral("$S00020 - Detect Judge Point Coordinate is (") + number6(c.judgePoint.x)
                + QStringLiteral(", ") + number6(c.judgePoint.y) + QStringLiteral(")."));
        found = int(c.circles.size());
        if (c.circles.size() >= 90) {
            logStep(QStringLiteral("$S00021 - Start to filter the feature at second time."));
            setRunLabel(tr("Filter Features"));
        }
        m = Detection::filterFeaturesSecond(c.circles, params, c.judgePoint, n, mJudgeGrids.at(currentProjector));
    } catch (const cv::Exception &) {
        m.status = Detection::PatternMap::TooFewCircles;
    }
    switch (m.status) {
    case Detection::PatternMap::TooFewCircles:
        mCheckLine = tr("Pattern %1 check: %2: %3 dots found; at least 90 expected.").arg(n).arg(ip).arg(found);
        logStep(QStringLiteral("#S00021 - Detect feature is not enough."));
        retry();
        return;
    case Detection::PatternMap::NoJudgeDot:
        mCheckLine = tr("Pattern %1 check: %2: the yellow judge dot is not among the %3 dots found.")
                         .arg(n)
                         .arg(ip)
                         .arg(found);
        logStep(QStringLiteral("$S00022 - Check the target feature."));
        logStep(QStringLiteral("#S00021 - Can not clarify yellow target feature."));
        retry();
        return;
    case Detection::PatternMap::TooFewNodes:
        mCheckLine = tr("Pattern %1 check: %2: %3 of the %4 dots found fit the grid; at least 150 expected.")
                         .arg(n)
                         .arg(ip)
                         .arg(m.accepted)
                         .arg(found);
        logStep(QStringLiteral("$S00022 - Check the target feature."));
        logStep(QStringLiteral("$S00023 - Build the virtual map."));
        logStep(QStringLiteral("#S00021 - Didn't get enough feature points."));
        retry();
        return;
    case Detection::PatternMap::Ok:
        break;
    }
    logStep(QStringLiteral("$S00022 - Check the target feature."));
    logStep(QStringLiteral("$S00023 - Build the virtual map."));
    logStep(QStringLiteral("$S00024 - rearrange first true map."));
    mRetryCount = 0;
    ui->CameraAsistProgressBar->setValue(e);
    ui->label_run->setText(tr("%1 - Finish TP%2 Map").arg(mCalibIPs.value(currentProjector)).arg(n));
    logStep(QStringLiteral("$S00025 - finish TP") + QString::number(n) + QStringLiteral("map."));
    storePatternMap(n, m.map);
}

void CameraMainWidget::storePatternMap(int n, const Detection::PointMap &map)
{
    storeAt(mPatternMaps, qMin(n - 2, mPatternMaps.size()), map);
    if (n == 2) {
        showTestPattern(Detection::CollectionGridV);
        chainAfter(mChainDelayMs, [this] { emit SigCollectFeature2(); });
    } else if (n == 3) {
        ui->CameraAsistProgressBar->setValue(60);
        showTestPattern(Detection::CollectionGridHV);
        chainAfter(mChainDelayMs, [this] { emit SigCollectFeature3(); });
    } else {
        showTestPattern(Detection::VerificationGrid);
        qDebug() << "Test with it";
        buildMaps();
    }
}

// ---- Maps of one projector ---------------------------------------------------------

// Why the four patterns of the current projector were refused: which one
// stood apart from the others, and how far.
QString CameraMainWidget::disagreementText(const Detection::ProjectorMaps &maps) const
{
    const QString ip = mCalibIPs.value(currentProjector);
    QString text;
    if (maps.agreement.pattern > 0)
        text = tr("The dot patterns of %1 do not agree: pattern %2 lies %3 camera pixels away from the others.")
                   .arg(ip)
                   .arg(maps.agreement.pattern)
                   .arg(maps.agreement.distance, 0, 'f', 1);
    else
        text = tr("The dot patterns of %1 do not agree with each other.").arg(ip);
    return text + QLatin1Char('\n') + tr("Nothing was sent to the projectors. Keep the camera and the screen still, "
                                         "check the threshold value and verify again.");
}

void CameraMainWidget::buildMaps()
{
    logStep(QStringLiteral("$S00026 - Collect temp map."));
    logStep(QStringLiteral("$S00027 - Collect enforce map at first time."));
    logStep(QStringLiteral("$S00028 - Collect enforce map at second time."));
    logStep(QStringLiteral("$S00029 - build tranformation formular."));
    Detection::ProjectorMaps maps;
    if (mPatternMaps.size() >= 3 && currentProjector >= 0 && currentProjector < mTempMaps.size()) {
        maps = Detection::buildMaps(mTempMaps.at(currentProjector), mPatternMaps.at(0), mPatternMaps.at(1),
                                    mPatternMaps.at(2), Detection::projectorNodeGrid());
    }
    if (maps.status != Detection::ProjectorMaps::Ok) {
        if (QWidget *w = mHost ? mHost->mainWidget() : nullptr)
            w->raise();
        if (maps.status == Detection::ProjectorMaps::MissingCorners)
            mPatternMaps.clear();
        ui->pushButton_Next->setEnabled(true);
        ui->pushButton_Back->setEnabled(true);
        returnToFilterPage(true);
        ui->pushButton_Back->show();
        ui->pushButton_Next->show();
        const QString ip = mCalibIPs.value(currentProjector);
        const QString code = QStringLiteral("#S00018 - ");
        if (maps.status == Detection::ProjectorMaps::MissingCorners) {
            mCheckLine = tr("Merge check: %1: the dots around the corner cells of the merged grid are missing.").arg(ip);
            refuseNext(tr("Camera Error- MergeFeature"),
                       withCheckLine(code + tr("Please change the threshold value and camera parameter."),
                                     takeCheckLine(code)),
                       true);
        } else if (maps.status == Detection::ProjectorMaps::PatternsDisagree) {
            mCheckLine = maps.agreement.pattern > 0
                             ? tr("Merge check: %1: pattern %2 lies %3 camera pixels away from the others.")
                                   .arg(ip)
                                   .arg(maps.agreement.pattern)
                                   .arg(maps.agreement.distance, 0, 'f', 1)
                             : tr("Merge check: %1: the four patterns do not agree.").arg(ip);
            refuseNext(tr("Camera Error- MergeFeature"), withCheckLine(code + disagreementText(maps), takeCheckLine(code)),
                       true);
        } else {
            mCheckLine = tr("Merge check: %1: the maps could not be computed from the dots found.").arg(ip);
            refuseNext(tr("Merge Error"), withCheckLine(code + maps.error, takeCheckLine(code)), true);
        }
        return;
    }
    const Detection::PatternAgreement &agreement = maps.agreement;
    if (agreement.status == Detection::PatternAgreement::Corrected)
        logStep(QStringLiteral("$S00030 - Pattern %1 of %2 was numbered %3 rows and %4 columns off; moved back.")
                    .arg(agreement.pattern)
                    .arg(mCalibIPs.value(currentProjector))
                    .arg(agreement.rowShift)
                    .arg(agreement.columnShift));
    if (maps.strayNodes > 0)
        logStep(QStringLiteral("$S00030 - %1 dots off the surface of the others were left out.").arg(maps.strayNodes));
    logStep(QStringLiteral("$S00030 - Finish build whole map."));
    storeAt(mProjectorMaps, currentProjector, maps.projectorMap);
    storeAt(mCameraMaps, currentProjector, maps.cameraMap);
    ui->pushButton_Back->show();
    ui->pushButton_Next->show();

    if (currentProjector < mCalibIPs.size() - 1) {
        logStep(QStringLiteral("$S00031 - Switch next projector."));
        sendShutter(mCalibIPs.at(currentProjector), 1);
        ui->stackedWidget_Calibration->setCurrentIndex(PageGeometryFilter);
        ++currentProjector;
        updateStepUi();
        mShutters->later(scaled(500), [this] {
            if (currentProjector < mCalibIPs.size())
                sendShutter(mCalibIPs.at(currentProjector), 0);
        });
        return;
    }
    for (const QString &name : {QStringLiteral("CameraMaps"), QStringLiteral("ProjectorMaps")}) {
        const QStringList failed = Detection::writeMapsCsv(runFolder(), name, mCalibIPs,
                                                           name == QLatin1String("CameraMaps") ? mCameraMaps
                                                                                                : mProjectorMaps);
        for (const QString &file : failed)
            logStep(QStringLiteral("#S00029 - Can not write ") + file + QStringLiteral("."));
    }
    logStep(QStringLiteral("$S00032 - send out result of camera maps and projector maps."));
    const int method = ui->comboBox_Method->currentIndex();
    if (method == 1)
        emit sig_BuildTiling();
    else if (method == 3)
        emit sig_BuildStacking();
}

// ---- Target areas into the panels --------------------------------------------------

void CameraMainWidget::SetProMaps(int n, int w, int h)
{
    qDebug() << "[CameraMainWidget] SetProMaps: slicesheet = " << n << ", ScreenWidth = " << w
             << ", ScreenHeight = " << h;
    mReferenceNodes = Detection::referenceNodes(n, w, h);
}

bool CameraMainWidget::mapProjector(int i)
{
    if (mReferenceNodes.isEmpty())
        SetProMaps(9, Defaults::PanelWidth, Defaults::PanelHeight);
    if (i < 0 || i >= mCameraMaps.size() || i >= mProjectorMaps.size() || i >= mTargetGrids.size())
        return false;
    const Detection::AreaMapping m =
        Detection::mapAreaToProjector(mCameraMaps.at(i), mProjectorMaps.at(i), mTargetGrids.at(i), mReferenceNodes);
    mNodeCells << m.cells;
    if (softCalibration())
        mProjectorNodes << m.panelNodes;
    if (m.ok)
        mNodeOffsets << m.offsets;
    else
        mCheckLine = mappingCheckLine(i, m.mapped);
    return m.ok;
}

// How much of projector i's target area its detected dots cover; for a
// tiled wall whose blend is wider than where the projectors overlap, that
// too.
QString CameraMainWidget::mappingCheckLine(int i, int mapped) const
{
    const int nodes = mTargetGrids.value(i).size() * mTargetGrids.value(i).value(0).size();
    const QString line = tr("Mapping check: %1: %2 of %3 target nodes lie on its detected dots.")
                             .arg(mCalibIPs.value(i))
                             .arg(mapped)
                             .arg(nodes);
    if (ui->comboBox_Method->currentIndex() != 1)
        return line;
    const struct { const Detection::Overlap &overlap; int width; } ways[2] = {
        {mWallOverlaps.across, mLayoutCols > 1 ? mBlendingWidth : 0},
        {mWallOverlaps.down, mLayoutRows > 1 ? mBlendingHeight : 0}};
    for (const auto &way : ways) {
        if (way.overlap.valid() && way.width > std::floor(way.overlap.pixels))
            return tr("Mapping check: %1: %2 of %3 target nodes lie on its dots; the blend, %4 pixels, is wider than "
                      "the narrowest overlap, %5 pixels.")
                .arg(mCalibIPs.value(i))
                .arg(mapped)
                .arg(nodes)
                .arg(way.width)
                .arg(std::floor(way.overlap.pixels));
    }
    return line;
}

// The warp file of projector i from its node offsets. False when the tables
// could not be computed or the file not written: then there is nothing that
// may be uploaded.
bool CameraMainWidget::writeWarpFileFor(int i)
{
    const QString ip = mCalibIPs.value(i);
    if (i >= mNodeOffsets.size()) {
        mCheckLine = tr("Mapping check: %1: its target area was not mapped.").arg(ip);
        return false;
    }
    CalibrationWarp warp;
    mWarpWriteError.clear();
    if (!warp.computeWarpTables(9, 9, mNodeOffsets.at(i), mReferenceNodes)) {
        mCheckLine = tr("Warp table check: %1: the warp tables could not be computed from its nodes.").arg(ip);
        return false;
    }
    const QSize size = mHost ? mHost->activeResolution(ip) : Defaults::PanelSize;
    const int type = mHost ? mHost->dctType(ip, size.width(), size.height()) : 1;
    const int version = mHost ? mHost->dctVersion(ip) : 0;
    const QString base = CalibrationWarp::baseName(runFolder(), mMethodName, ip);
    qDebug().noquote() << "[CameraMainWidget] generateWarpFile, sIP = " << ip << ", DCT_Type = " << type
                       << ", DCT_Version = " << version << ", resolution = " << size << "\nfileName = " << base;
    if (!warp.generateWarpFile(base, type, version)) {
        logStep(QStringLiteral("#S00029 - open file for write fail: ") + base + QStringLiteral(".txt"));
        mWarpWriteError = base + QStringLiteral(".txt");
        mCheckLine = tr("Warp file check: %1: its warp file could not be written.").arg(ip);
        return false;
    }
    mWarpHeader = warp.headerLine();
    mDCT_Data = type == 1 ? warp.dctDataScaled() : warp.dctDataRaw();
    mCoordinateData = version == 1 ? warp.coordinateData(9) : QString();
    mDctType = type;
    mDctVersion = version;
    mWarpFiles << base + QStringLiteral(".txt");
    return true;
}

void CameraMainWidget::geometryWarning(const QString &code)
{
    QString text;
    if (!mWarpWriteError.isEmpty())
        text = code + tr("The warp file can not be written") + QStringLiteral(":\n")
               + QDir::toNativeSeparators(mWarpWriteError);
    else
        text = code + tr("Please check following item.") + QStringLiteral("\n1. ") + tr("Camera Setting")
               + QStringLiteral("\n2. ") + tr("Projectors") + QStringLiteral("\n3. ") + tr("Camera position")
               + QStringLiteral("\n4. ") + tr("Input of selection");
    mWarpWriteError.clear();
    showCheckBox(tr("Warning"), withCheckLine(text, takeCheckLine(code)), 300);
}

// ---- Tiled wall ----------------------------------------------------------------------

// Which projector's picture none of the layout's blending cells lies in.
QString CameraMainWidget::cellCheckLine(const Detection::BlendingArea &area) const
{
    QStringList matched;
    for (const QStringList &labels : area.labels)
        matched << labels.value(4);
    for (const QString &ip : mCalibIPs)
        if (!matched.contains(ip))
            return tr("Blending cell check: %1 lies in no cell of the %2 x %3 layout.")
                .arg(ip)
                .arg(mLayoutCols)
                .arg(mLayoutRows);
    return tr("Blending cell check: %1 of %2 projectors lie in a cell of the %3 x %4 layout.")
        .arg(area.labels.size())
        .arg(mCalibIPs.size())
        .arg(mLayoutCols)
        .arg(mLayoutRows);
}

void CameraMainWidget::slot_BuildTiling()
{
    mTargetGrids.clear();
    if (mCameraMaps.size() < 2)
        return;
    logStep(QStringLiteral("$S00031 - Build BoundingBox and blending edges."));
    const cv::Size frame = cameraFrame.empty() ? cv::Size(1920, 1080) : cameraFrame.size();
    const Detection::TilingLayout layout = Detection::tileWall(mCameraMaps, frame);
    logStep(QStringLiteral("$S00031 - Calculate minimal area of projection."));
    logStep(QStringLiteral("$S00032 - Try to define blending area."));
    mTileCells = layout.tileCells;
    const Detection::Quad &wall = layout.wallCorners;
    mTargetCorners = {{wall.tl, wall.tr}, {wall.bl, wall.br}};

    mNodeOffsets.clear();
    mWallOverlaps = Detection::measureOverlaps(layout, mCameraMaps, mProjectorMaps);
    if (mLayoutRows <= 1) {
        ui->Slider_BlendingV->setEnabled(false);
        ui->spinBox_BlendingV->setEnabled(false);
        ui->Slider_BlendingV->setMinimum(0);
        ui->spinBox_BlendingV->setMinimum(0);
        mBlendingHeight = 0;
    }
    if (mLayoutCols <= 1) {
        ui->Slider_BlendingH->setEnabled(false);
        ui->spinBox_BlendingH->setEnabled(false);
        ui->Slider_BlendingH->setMinimum(0);
        ui->spinBox_BlendingH->setMinimum(0);
        mBlendingWidth = 0;
    }
    auto backToDetection = [this](bool thresholdPreview) {
        ui->pushButton_Next->setEnabled(true);
        ui->pushButton_Back->setEnabled(true);
        ui->pushButton_Next->show();
        ui->pushButton_Back->show();
        returnToFilterPage(thresholdPreview);
        if (QWidget *w = mHost ? mHost->mainWidget() : nullptr)
            w->raise();
    };
    auto lastShutterOpen = [this] {
        for (int i = 0; i < mCalibIPs.size(); ++i)
            sendShutter(mCalibIPs.at(i), i == mCalibIPs.size() - 1 ? 0 : 1);
    };
    // A blend cannot be wider than the projectors overlap: the widths the
    // run started with follow the narrowest overlap the camera measured,
    // and an overlap too narrow for any blend stops the run here, saying so.
    const Detection::BlendFit fit =
        Detection::fitBlendWidths(mWallOverlaps, mLayoutRows, mLayoutCols, mBlendingWidth, mBlendingHeight);
    if (fit.status == Detection::BlendFit::TooNarrow) {
        const double side = fit.tooNarrowAcross ? double(Defaults::PanelWidth) : double(Defaults::PanelHeight);
        const QString first = mCalibIPs.value(fit.tooNarrow.first), second = mCalibIPs.value(fit.tooNarrow.second);
        if (std::floor(fit.tooNarrow.pixels) <= 0.0)
            mCheckLine = tr("Overlap check: %1 and %2 do not overlap (0 pixels, 0 %); a blend needs an overlap of at "
                            "least %3 pixels (%4 %).")
                             .arg(first, second)
                             .arg(fit.needed)
                             .arg(100.0 * fit.needed / side, 0, 'f', 1);
        else
            mCheckLine =
                tr("Overlap check: %1 and %2 overlap by %3 pixels (%4 %); a blend needs at least %5 pixels (%6 %).")
                    .arg(first, second)
                    .arg(std::floor(fit.tooNarrow.pixels))
                    .arg(100.0 * fit.tooNarrow.pixels / side, 0, 'f', 1)
                    .arg(fit.needed)
                    .arg(100.0 * fit.needed / side, 0, 'f', 1);
        mStepFailed = true;
        geometryWarning(softCalibration() ? QStringLiteral("#S00021 - ") : QStringLiteral("#S00022 - "));
        lastShutterOpen();
        backToDetection(!softCalibration());
        updateStepUi();
        emit sig_GeometryFinished(false);
        return;
    }
    const struct { bool narrowed; const Detection::Overlap &overlap; int before; int after; } followed[2] = {
        {fit.acrossNarrowed, mWallOverlaps.across, mBlendingWidth, fit.blendH},
        {fit.downNarrowed, mWallOverlaps.down, mBlendingHeight, fit.blendV}};
    for (const auto &f : followed)
        if (f.narrowed)
            logStep(QStringLiteral("$S00032 - %1 and %2 overlap by %3 pixels: the blend width follows it (%4 before).")
                        .arg(mCalibIPs.value(f.overlap.first), mCalibIPs.value(f.overlap.second))
                        .arg(f.after)
                        .arg(f.before));
    mBlendingWidth = fit.blendH;
    mBlendingHeight = fit.blendV;
    logStep(QStringLiteral("$S00032 - Compute Blending Area."));
    const Detection::BlendingArea area =
        Detection::computeBlendingArea(mLayoutRows, mLayoutCols, wall.tl, wall.bl, wall.tr, wall.br, mBlendingWidth,
                                       mBlendingHeight, mTileCells, mCalibIPs,
                                       mDisplayGeometry.size() == mCalibIPs.size());
    // The blend widths are kept per projector of the run: a split that
    // misses one leaves them as they were (the run goes back below).
    if (area.labels.size() == mCalibIPs.size())
        mBlendingAreas = area.labels;
    mTargetGrids = area.targetGrids;
    mCellPositions = area.cellPositions;
    mCellIndices = area.cellIndices;
    ui->Slider_BlendingH->setValue(mBlendingWidth);
    ui->spinBox_BlendingH->setValue(mBlendingWidth);
    ui->Slider_BlendingV->setValue(mBlendingHeight);
    ui->spinBox_BlendingV->setValue(mBlendingHeight);
    mNodeOffsets.clear();

    if (mTargetGrids.size() != mCalibIPs.size()) {
        mCheckLine = cellCheckLine(area);
        geometryWarning(QStringLiteral("#S00023 - "));
        backToDetection(true);
        emit sig_GeometryFinished(false);
        return;
    }
    logStep(QStringLiteral("$S00032 - Verify soft or hard calibration and search corresponding result."));
    if (softCalibration()) {
        mProjectorNodes.clear();
        for (int i = 0; i < mCalibIPs.size(); ++i) {
            if (mapProjector(i))
                continue;
            mStepFailed = true;
            geometryWarning(QStringLiteral("#S00021 - "));
            lastShutterOpen();
            backToDetection(false);
            updateStepUi();
            emit sig_GeometryFinished(false);
            return;
        }
        for (const QString &ip : qAsConst(mCalibIPs))
            sendShutter(ip, 0);
        logStep(QStringLiteral("$S00032 - Draw the output of test pattern."));
        ui->stackedWidget_Calibration->setCurrentIndex(PageResult);
        ui->pushButton_Next->setEnabled(true);
        ui->pushButton_Back->setEnabled(true);
        ui->pushButton_Next->show();
        ui->pushButton_Back->show();
        updateStepUi();
        mResultPreviewActive = true;
        drawProjectionPreview();
        emit sig_GeometryFinished(true);
        return;
    }
    mWarpFiles.clear();
    for (int i = 0; i < mCalibIPs.size(); ++i) {
        const bool mapped = mapProjector(i);
        if (mapped && writeWarpFileFor(i))
            continue;
        geometryWarning(QStringLiteral("#S00022 - "));
        backToDetection(true);
        lastShutterOpen();
        updateStepUi();
        emit sig_GeometryFinished(false);
        return;
    }
    finishHardRun(true, true);
}

// The end of a hard run: only files that were all written are uploaded.
void CameraMainWidget::finishHardRun(bool filesOk, bool tiling)
{
    if (!filesOk) {
        geometryWarning(tiling ? QStringLiteral("#S00022 - ") : QStringLiteral("#S00020 - "));
        ui->pushButton_Next->setEnabled(true);
        ui->pushButton_Back->setEnabled(true);
        ui->pushButton_Next->show();
        ui->pushButton_Back->show();
        returnToFilterPage(true);
        emit sig_GeometryFinished(false);
        return;
    }
    if (tiling) {
        for (const QString &ip : qAsConst(mCalibIPs))
            sendShutter(ip, 0);
        logStep(QStringLiteral("$S00032 - Draw the output of test pattern."));
        drawGridOverlay(Defaults::PanelWidth, Defaults::PanelHeight);
        after(mCalibIPs.size() / 2 * scaled(1000), [this] { emit sig_TilingResult(); });
    } else {
        logStep(QStringLiteral("$S00051 - Draw HDMI output."));
        drawGridOverlay(Defaults::PanelWidth, Defaults::PanelHeight);
        after(scaled(1500), [this] { startResultUpload(); });
    }
    emit sig_GeometryFinished(true);
}

void CameraMainWidget::on_pushButton_SetBlendingArea_clicked()
{
    if (ui->spinBox_BlendingV->value() == mBlendingHeight && ui->spinBox_BlendingH->value() == mBlendingWidth)
        return;
    if (mTargetCorners.size() < 2 || mTargetCorners.at(0).size() < 2 || mTargetCorners.at(1).size() < 2)
        return;
    ui->pushButton_SetBlendingArea->setEnabled(false);
    const int height = ui->spinBox_BlendingV->value();
    const int width = ui->spinBox_BlendingH->value();
    const Detection::BlendingArea area = Detection::computeBlendingArea(
        mLayoutRows, mLayoutCols, mTargetCorners[0][0], mTargetCorners[1][0], mTargetCorners[0][1],
        mTargetCorners[1][1], width, height, mTileCells, mCalibIPs, mDisplayGeometry.size() == mCalibIPs.size());
    // Widths that leave a projector without its part change nothing: the
    // result stays the one the projectors have.
    if (area.targetGrids.size() != mCalibIPs.size() || area.labels.size() != mCalibIPs.size()) {
        mCheckLine = cellCheckLine(area);
        geometryWarning(QStringLiteral("#S00023 - "));
        ui->pushButton_SetBlendingArea->setEnabled(true);
        return;
    }
    mBlendingHeight = height;
    mBlendingWidth = width;
    // The one list of blend widths: the previews, the files and the white
    // levels sent to the projectors all read it.
    mBlendingAreas = area.labels;
    mTargetGrids = area.targetGrids;
    mCellPositions = area.cellPositions;
    mCellIndices = area.cellIndices;
    mNodeOffsets.clear();
    if (softCalibration()) {
        mProjectorNodes.clear();
        for (int i = 0; i < mCalibIPs.size(); ++i) {
            if (mapProjector(i))
                continue;
            geometryWarning(QStringLiteral("#S00033 - "));
            ui->pushButton_Next->setEnabled(true);
            ui->pushButton_Back->setEnabled(true);
            return;
        }
        drawProjectionPreview();
        ui->stackedWidget_Calibration->setCurrentIndex(PageResult);
        ui->pushButton_Next->setEnabled(true);
        ui->pushButton_Back->setEnabled(true);
        mResultPreviewActive = true;
        ui->pushButton_SetBlendingArea->setEnabled(true);
        return;
    }
    mWarpFiles.clear();
    for (int i = 0; i < mCalibIPs.size(); ++i) {
        if (mapProjector(i) && writeWarpFileFor(i))
            continue;
        geometryWarning(QStringLiteral("#S00034 - "));
        ui->pushButton_Next->setEnabled(true);
        ui->pushButton_Back->setEnabled(true);
        return;
    }
    drawGridOverlay(Defaults::PanelWidth, Defaults::PanelHeight);
    after(mCalibIPs.size() / 2 * scaled(1000), [this] { emit sig_TilingResult(); });
    ui->pushButton_SetBlendingArea->setEnabled(true);
}

// ---- Stacked picture -------------------------------------------------------------------

void CameraMainWidget::slot_BuildStacking()
{
    logStep(QStringLiteral("$S00050 - Find the bounding box."));
    if (mCameraMaps.isEmpty() || mCalibIPs.isEmpty())
        return;
    const Detection::Quad q = Detection::stackingRectangle(mCameraMaps);
    mTargetCorners = {{q.tl, q.tr}, {q.bl, q.br}};
    mTargetGrids.clear();
    logStep(QStringLiteral("$S00051 - Slice the warp and search corresponding points."));
    for (int i = 0; i < mCalibIPs.size(); ++i)
        mTargetGrids << Detection::subdivideQuad(q.tl, q.tr, q.bl, q.br);
    mNodeOffsets.clear();

    auto backToDetection = [this] {
        ui->pushButton_Next->setEnabled(true);
        ui->pushButton_Back->setEnabled(true);
        ui->pushButton_Next->show();
        ui->pushButton_Back->show();
        returnToFilterPage(true);
    };
    if (!softCalibration()) {
        // Every projector needs its warp file before anything is uploaded:
        // without one (no grid, a failed mapping, a file that could not be
        // written) a missing or stale file would be sent.
        mWarpFiles.clear();
        bool filesOk = !mTargetGrids.isEmpty() && mTargetGrids.size() == mCalibIPs.size();
        if (!filesOk)
            mCheckLine = tr("Stacking check: no area that all %1 projectors cover.").arg(mCalibIPs.size());
        for (int i = 0; filesOk && i < mCalibIPs.size(); ++i) {
            if (!mapProjector(i)) {
                geometryWarning(QStringLiteral("#S00020 - "));
                backToDetection();
                emit sig_GeometryFinished(false);
                return;
            }
            filesOk = writeWarpFileFor(i);
        }
        finishHardRun(filesOk, false);
        return;
    }
    mProjectorNodes.clear();
    for (int i = 0; i < mCalibIPs.size(); ++i) {
        if (mapProjector(i))
            continue;
        geometryWarning(QStringLiteral("#S00019 - "));
        backToDetection();
        emit sig_GeometryFinished(false);
        return;
    }
    logStep(QStringLiteral("$S00051 - Draw HDMI output."));
    drawSoftStackingMeshes();
    ui->stackedWidget_Calibration->setCurrentIndex(PageResult);
    ui->pushButton_Next->show();
    ui->pushButton_Back->setEnabled(true);
    updateStepUi();
    mResultPreviewActive = true;
    emit sig_GeometryFinished(true);
}

void CameraMainWidget::drawSoftStackingMeshes()
{
    const cv::Scalar white(255, 255, 255);
    for (int p = 0; p < mProjectorNodes.size(); ++p) {
        const Detection::PointMap &grid = mProjectorNodes.at(p);
        cv::Mat picture = cv::Mat::zeros(Defaults::PanelHeight, Defaults::PanelWidth, CV_8UC3);
        auto node = [&grid](int r, int c) { return cv::Point(cvRound(grid[r][c].x), cvRound(grid[r][c].y)); };
        for (int r = 0; r < grid.size(); ++r) {
            for (int c = 0; c < grid[r].size(); ++c) {
                if (c + 1 < grid[r].size())
                    cv::line(picture, node(r, c), node(r, c + 1), white, 5, cv::LINE_8, 0);
                if (r + 1 < grid.size() && c < grid[r + 1].size())
                    cv::line(picture, node(r, c), node(r + 1, c), white, 5, cv::LINE_8, 0);
            }
        }
        if (!grid.isEmpty() && !grid.first().isEmpty()) {
            const int last = grid.size() - 1;
            const int lastColumn = grid.first().size() - 1;
            cv::circle(picture, node(0, 0), 10, white, -1, cv::LINE_8, 0);
            cv::circle(picture, node(0, grid[0].size() - 1), 10, white, -1, cv::LINE_8, 0);
            cv::circle(picture, node(last, 0), 10, white, -1, cv::LINE_8, 0);
            if (lastColumn < grid[last].size())
                cv::circle(picture, node(last, lastColumn), 10, white, -1, cv::LINE_8, 0);
        }
        cv::cvtColor(picture, picture, cv::COLOR_BGR2RGB);
        mPatternImage = QImage(picture.data, picture.cols, picture.rows, int(picture.step), QImage::Format_RGB888).copy();
        const int output = mOutputIndices.value(p, -1);
        if (output < 0 || output >= mPatternWindows.size() || !mPatternWindows.at(output))
            continue;
        QLabel *window = mPatternWindows.at(output);
        window->resize(Defaults::PanelWidth, Defaults::PanelHeight);
        window->setPixmap(QPixmap::fromImage(mPatternImage));
        window->update();
    }
}
