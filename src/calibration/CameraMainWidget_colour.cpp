// The calibration panel's colour road: the search for each projector's
// screen region, the colour measurement and its correction loop, the colour
// page's controls, and the reply-driven colour apply and colour reset runs.
// The decisions themselves (reply parsing, statistics, the correction step,
// the run's steps and its progress) are widget-free code in ColourMeasurement,
// ColourSettings and ColourRun; this file feeds them and acts on the result.

#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/CalibrationResults.h"
#include "calibration/ColourHostLookup.h"
#include "calibration/ColourRun.h"
#include "calibration/ColourSettings.h"
#include "camera/CameraCommands.h"
#include "common/ProgramDefaults.h"
#include "camera/PictureFiles.h"
#include "detection/TestPatterns.h"
#include "log/QsLog.h"
#include "project/Project.h"
#include "widgets/CMsgBox.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

#include <memory>

#include <opencv2/imgproc.hpp>

using namespace ColourMeasurement;
using ColourSettings::HsgFunction;

namespace {

struct StepColour
{
    int r, g, b;
    const char *label;
    int progress;
};

// Colours of the colour steps (White to Yellow) with the running page's
// label and progress while each is measured.
const StepColour kStepColours[] = {
    {255, 255, 255, QT_TRANSLATE_NOOP("CameraMainWidget", "HSG White Calibration"), 0},
    {255, 0, 0, QT_TRANSLATE_NOOP("CameraMainWidget", "HSG Red Calibration"), 40},
    {0, 255, 0, QT_TRANSLATE_NOOP("CameraMainWidget", "HSG Green Calibration"), 50},
    {0, 0, 255, QT_TRANSLATE_NOOP("CameraMainWidget", "HSG Blue Calibration"), 60},
    {0, 255, 255, QT_TRANSLATE_NOOP("CameraMainWidget", "HSG Cyan Calibration"), 70},
    {255, 0, 255, QT_TRANSLATE_NOOP("CameraMainWidget", "HSG Magenta Calibration"), 80},
    {255, 255, 0, QT_TRANSLATE_NOOP("CameraMainWidget", "HSG Yellow Calibration"), 90},
};

QString padded(const QString &text)
{
    return QStringLiteral(" ") + text + QStringLiteral(" ");
}

// An apply or reset step's reply: taken, to be sent again ("NA", no answer
// in time, no connection), or refused.
ColourRun::Outcome outcomeOf(bool status, const QStringList &result)
{
    if (status)
        return ColourRun::Outcome::Done;
    const QString last = result.value(result.size() - 1).trimmed();
    if (last == QLatin1String("NA"))
        return ColourRun::Outcome::Retry;
    if (result.size() == 1
        && (last == CameraCommands::errorText(CameraCommands::CommandTimeout)
            || last == CameraCommands::errorText(CameraCommands::Others)))
        return ColourRun::Outcome::Retry;
    return ColourRun::Outcome::Refused;
}

} // namespace

// ---- Catalogue helpers ------------------------------------------------------

int CameraMainWidget::getHsgMax(const QString &ip, char colour, int kind) const
{
    return ColourSettings::getHsgMax(ColourHostLookup(mHost), ip, colour, kind);
}

int CameraMainWidget::getHsgMid(const QString &ip, char colour, int kind) const
{
    return ColourSettings::getHsgMid(ColourHostLookup(mHost), ip, colour, kind);
}

int CameraMainWidget::getHsgWhiteGainMax(const QString &ip, char colour) const
{
    return ColourSettings::getHsgWhiteGainMax(ColourHostLookup(mHost), ip, colour);
}

int CameraMainWidget::getHsgWhiteGainMid(const QString &ip, char colour) const
{
    return ColourSettings::getHsgWhiteGainMid(ColourHostLookup(mHost), ip, colour);
}

int CameraMainWidget::getCustomPowerLevelMax(const QString &ip) const
{
    return ColourSettings::getCustomPowerLevelMax(ColourHostLookup(mHost), ip);
}

QPair<int, int> CameraMainWidget::getCustomPowerLevelRange(const QString &ip) const
{
    return ColourSettings::getCustomPowerLevelRange(ColourHostLookup(mHost), ip);
}

int CameraMainWidget::findNativeIndex(const QStringList &list)
{
    return ColourSettings::findNativeIndex(list);
}

// ---- HSG value senders ------------------------------------------------------

namespace {

void sendHsg(CalibrationHost *host, const QString &ip, HsgFunction function, char colour, int value)
{
    if (!host)
        return;
    if (const auto line = ColourSettings::hsgCommand(ColourHostLookup(host).hsgKey(ip, function, colour), value))
        host->sendCommand(ip, *line);
}

} // namespace

void CameraMainWidget::sendHsgHue(const QString &ip, char colour, int value)
{
    sendHsg(mHost, ip, HsgFunction::Hue, colour, value);
}

void CameraMainWidget::sendHsgSaturation(const QString &ip, char colour, int value)
{
    sendHsg(mHost, ip, HsgFunction::Saturation, colour, value);
}

void CameraMainWidget::sendHsgGain(const QString &ip, char colour, int value)
{
    sendHsg(mHost, ip, HsgFunction::Gain, colour, value);
}

void CameraMainWidget::sendHsgWhiteGain(const QString &ip, char colour, int value)
{
    sendHsg(mHost, ip, HsgFunction::WhiteGain, colour, value);
}

// ---- The colour page's controls --------------------------------------------

QString CameraMainWidget::setHsgTarget(int control, int value)
{
    const int t = ui->comboBox_TestPattern->currentIndex();
    const auto target = ColourSettings::targetFunction(t, control);
    if (!target)
        return QString();
    if (mTargetIndex >= 0 && mTargetIndex < mHsgValues.size() && t < mHsgValues[mTargetIndex].size()
        && control < mHsgValues[mTargetIndex][t].size())
        mHsgValues[mTargetIndex][t][control] = value;
    const QString key = ColourHostLookup(mHost).hsgKey(mTargetIP, target->function, target->letter);
    return ColourSettings::hsgCommand(key, value).value_or(QString());
}

void CameraMainWidget::sendTarget(int control, int value)
{
    const QString line = setHsgTarget(control, value);
    if (line.isEmpty() || !mHost || !mReplyReceived
        || ui->stackedWidget_Calibration->currentIndex() != PageColour)
        return;
    // The window's sender holds back a change that follows the previous one
    // to this projector too closely and sends the newest when it may.
    mHost->sendCommand(mTargetIP, line);
}

void CameraMainWidget::on_sliderHSG_TargetA_sliderReleased() { sendTarget(0, ui->sliderHSG_TargetA->value()); }
void CameraMainWidget::on_sliderHSG_TargetB_sliderReleased() { sendTarget(1, ui->sliderHSG_TargetB->value()); }
void CameraMainWidget::on_sliderHSG_TargetC_sliderReleased() { sendTarget(2, ui->sliderHSG_TargetC->value()); }
void CameraMainWidget::on_spinboxHSG_TargetA_valueChanged(int value) { sendTarget(0, value); }
void CameraMainWidget::on_spinboxHSG_TargetB_valueChanged(int arg1) { sendTarget(1, arg1); }
void CameraMainWidget::on_spinboxHSG_TargetC_valueChanged(int arg1) { sendTarget(2, arg1); }

void CameraMainWidget::on_comboBox_TargetColorModel_currentIndexChanged(int index)
{
    if (!mHost || index < 0 || ui->stackedWidget_Calibration->currentIndex() != PageColour)
        return;
    for (const QString &ip : qAsConst(mCalibIPs)) {
        if (ip != mTargetIP)
            continue;
        if (const auto line = ColourSettings::hsgCommand(mHost->commandKey(QStringLiteral("ColorTemperature"), ip), index))
            mHost->sendCommand(ip, *line);
    }
}

void CameraMainWidget::sendLightPower(int value)
{
    if (mHost && !mTargetIP.isEmpty() && ui->stackedWidget_Calibration->currentIndex() == PageColour)
        mHost->sendCommand(mTargetIP, ColourSettings::lightPowerCommand(mModelType, QString::number(value)));
    const int entry = ui->comboBox_TestPattern->count();
    if (mTargetIndex >= 0 && mTargetIndex < mHsgValues.size() && entry < mHsgValues[mTargetIndex].size()
        && !mHsgValues[mTargetIndex][entry].isEmpty())
        mHsgValues[mTargetIndex][entry][0] = value;
}

void CameraMainWidget::on_spinBox_LightPower_valueChanged(int arg1) { sendLightPower(arg1); }
void CameraMainWidget::on_Slider_LightPower_sliderReleased() { sendLightPower(ui->Slider_LightPower->value()); }

void CameraMainWidget::on_pushButton_HSGReset_clicked()
{
    const int t = ui->comboBox_TestPattern->currentIndex();
    if (t < 0 || t > 6)
        return;
    mReplyReceived = false;
    // Each of the three settings back at the middle of its own range.
    const ColourHostLookup lookup(mHost);
    QList<int> mids;
    for (int control = 0; control < 3; ++control)
        mids << ColourSettings::targetRange(lookup, mTargetIP, t, control).mid();
    if (mTargetIndex >= 0 && mTargetIndex < mHsgValues.size() && t < mHsgValues[mTargetIndex].size())
        mHsgValues[mTargetIndex][t] = mids;
    // All three go out now in this order; the window's sender spaces
    // commands to one projector and keeps each setting's newest value.
    if (t == 0) {
        sendHsgWhiteGain(mTargetIP, 'r', mids[0]);
        sendHsgWhiteGain(mTargetIP, 'g', mids[1]);
        sendHsgWhiteGain(mTargetIP, 'b', mids[2]);
    } else {
        const char c = ColourSettings::colourLetter(t);
        sendHsgGain(mTargetIP, c, mids[2]);
        sendHsgHue(mTargetIP, c, mids[0]);
        sendHsgSaturation(mTargetIP, c, mids[1]);
    }
    mReplyReceived = true;
}

void CameraMainWidget::setTargetControlsEnabled(bool enabled)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->spinboxHSG_TargetA), static_cast<QWidget *>(ui->spinboxHSG_TargetB),
                       static_cast<QWidget *>(ui->spinboxHSG_TargetC), static_cast<QWidget *>(ui->sliderHSG_TargetA),
                       static_cast<QWidget *>(ui->sliderHSG_TargetB), static_cast<QWidget *>(ui->sliderHSG_TargetC)})
        w->setEnabled(enabled);
}

void CameraMainWidget::loadTargetControls(int k, int t)
{
    if (k < 0 || k >= mCalibIPs.size())
        return;
    const QString ip = mCalibIPs.at(k);
    const QList<int> values = mHsgValues.value(k).value(t);
    QSpinBox *spins[] = {ui->spinboxHSG_TargetA, ui->spinboxHSG_TargetB, ui->spinboxHSG_TargetC};
    QSlider *sliders[] = {ui->sliderHSG_TargetA, ui->sliderHSG_TargetB, ui->sliderHSG_TargetC};
    // Ranges first, then values, every control silent: a value clamped by an
    // old range never reaches the table or a projector. Each control shows
    // the range of the setting it stands for (a hue may reach below 0).
    const ColourHostLookup lookup(mHost);
    std::vector<std::unique_ptr<QSignalBlocker>> blocks;
    for (int i = 0; i < 3; ++i) {
        blocks.push_back(std::make_unique<QSignalBlocker>(spins[i]));
        blocks.push_back(std::make_unique<QSignalBlocker>(sliders[i]));
        ColourSettings::KeyRange range = ColourSettings::targetRange(lookup, ip, t, i);
        if (range.max <= range.min) // the model has no such setting
            range = ColourSettings::KeyRange{0, t == 0 ? getHsgWhiteGainMax(ip, 'r') : getHsgMax(ip, 'r', 0)};
        spins[i]->setRange(range.min, range.max);
        sliders[i]->setRange(range.min, range.max);
    }
    for (int i = 0; i < 3 && i < values.size(); ++i) {
        spins[i]->setValue(values.at(i));
        sliders[i]->setValue(values.at(i));
    }
}

void CameraMainWidget::showTargetColourControls(int k)
{
    loadTargetControls(k, ui->comboBox_TestPattern->currentIndex());
    for (QWidget *w : {static_cast<QWidget *>(ui->frame_FinetuenTool), static_cast<QWidget *>(ui->frame_ColorTemperature),
                       static_cast<QWidget *>(ui->spinBox_LightPower), static_cast<QWidget *>(ui->Slider_LightPower)})
        w->setEnabled(true);
    setTargetControlsEnabled(true);
    const QList<int> power = mHsgValues.value(k).value(ui->comboBox_TestPattern->count());
    if (!power.isEmpty()) {
        const QSignalBlocker blockSlider(ui->Slider_LightPower);
        const QSignalBlocker blockSpin(ui->spinBox_LightPower);
        ui->Slider_LightPower->setValue(power.first());
        ui->spinBox_LightPower->setValue(power.first());
    }
}

void CameraMainWidget::showTargetLabels(int target)
{
    // White has the three channel gains; a colour its hue, saturation and gain.
    const bool white = target == 0;
    ui->label_HSGA->setText((white ? tr("Red Gain") : tr("Hue")) + QStringLiteral(" : "));
    ui->label_HSGB->setText((white ? tr("Green Gain") : tr("Sat")) + QStringLiteral(" : "));
    ui->label_HSGC->setText((white ? tr("Blue Gain") : tr("Gain")) + QStringLiteral(" : "));
}

void CameraMainWidget::on_comboBox_TestPattern_currentIndexChanged(int index)
{
    mReplyReceived = false;
    showStepColour(index);
    showTargetLabels(index);
    for (int k = 0; k < mCalibIPs.size(); ++k)
        if (mCalibIPs.at(k) == mTargetIP)
            loadTargetControls(k, index);
    mReplyReceived = true;
    if (QWidget *w = mHost ? mHost->mainWidget() : nullptr)
        w->raise();
}

// ---- Solid colours ----------------------------------------------------------

void CameraMainWidget::showSolidColor(int r, int g, int b)
{
    for (int n = 0; n < mDisplayGeometry.size(); ++n) {
        const QList<int> &output = mDisplayGeometry.at(n);
        QImage image(qMax(1, output.value(3)), qMax(1, output.value(4)), QImage::Format_RGB888);
        image.fill(QColor(r, g, b));
        mPatternImage = image;
        if (n >= mPatternWindows.size() || !mPatternWindows.at(n))
            continue;
        QLabel *window = mPatternWindows.at(n);
        window->clear();
        window->setPixmap(QPixmap::fromImage(mPatternImage));
        window->repaint();
        window->update();
        showOnOutput(window, output);
    }
}

QString CameraMainWidget::stepLabel(int step)
{
    return step >= 0 && step <= 6 ? padded(tr(kStepColours[step].label)) : QString();
}

int CameraMainWidget::stepProgress(int step)
{
    return step >= 0 && step <= 6 ? kStepColours[step].progress : 0;
}

void CameraMainWidget::showStepColour(int step)
{
    if (step < 0 || step > 6)
        return;
    showSolidColor(kStepColours[step].r, kStepColours[step].g, kStepColours[step].b);
}

// ---- The colour measurement and its correction loop ------------------------

void CameraMainWidget::setColourIntervals(int measureMs, int regionMs)
{
    mColourIntervalMs = measureMs;
    mRegionIntervalMs = regionMs;
}

bool CameraMainWidget::freshPictureForTick(int intervalMs, bool regionSearch)
{
    if (hasFreshPicture())
        return true;
    ++mTicksWithoutPicture;
    if (mTicksWithoutPicture >= 3 && qint64(mTicksWithoutPicture) * qMax(1, intervalMs) >= mPictureWaitMs)
        stopForMissingPictures(regionSearch);
    return false;
}

void CameraMainWidget::stopForMissingPictures(bool regionSearch)
{
    if (mColorTimer)
        mColorTimer->stop();
    if (mRegionTimer)
        mRegionTimer->stop();
    mTicksWithoutPicture = 0;
    logStep(QStringLiteral("No pictures from the camera: the run stopped."));
    showThresholdPreview = false;
    const QString why = tr("No pictures arrive from the camera.\nCheck that the camera is on and sends its "
                           "pictures, then start again.");
    if (!regionSearch) {
        stopColourMatch(why);
        return;
    }
    // Back where the search was started from.
    ui->stackedWidget_Calibration->setCurrentIndex(PageSmartPhone);
    updateStepUi();
    ui->pushButton_Next->setEnabled(true);
    ui->pushButton_Back->setEnabled(true);
    showMessage(tr("Camera"), why);
}

// ---- Analysis replies of the network camera --------------------------------

void CameraMainWidget::readControlTcpData(const QString &answer, quint64 request)
{
    mReplyReceived = true;
    const ControlReply reply = parseControlReply(answer);
    switch (reply.kind) {
    case ControlReply::NoKey:
        return;
    case ControlReply::Region:
        takeRegionReply(reply.parts, request);
        return;
    case ControlReply::Sum:
        takeSumReply(reply.parts, request);
        return;
    case ControlReply::Points: {
        bool refused = false;
        applyPointsReply(reply.parts, &refused);
        return;
    }
    case ControlReply::Foreign:
        ++mRetryCount;
        return;
    }
}

void CameraMainWidget::takeRegionReply(const QStringList &parts, quint64 request)
{
    // Only the answer to the request waited for, asked with the shutters as
    // they are now: a late answer belongs to the projector searched before.
    if (request != mRegionRequest || mRegionScene != mSceneVersion) {
        QLOG_INFO() << "[CameraMainWidget] region answer" << request << "is not the one waited for ("
                    << mRegionRequest << "): dropped";
        if (request == mRegionRequest)
            mRegionRequest = 0;
        return;
    }
    mRegionRequest = 0;
    const auto region = parseRegion(parts);
    if (!region) {
        ++mRetryCount;
        return;
    }
    // A region where an earlier projector's lies is that projector still
    // lit (its shutter late), not the next one's.
    for (const std::vector<cv::Point> &earlier : qAsConst(mRegionQuads)) {
        if (earlier.size() == 4
            && cv::pointPolygonTest(earlier, cv::Point2f(float(region->centre.x()), float(region->centre.y())), false)
                   >= 0) {
            ++mRetryCount;
            logStep(QStringLiteral("#S00071 - ") + tr("The camera still sees the region of the projector before."));
            return;
        }
    }
    ++regionIndex;
    mSquareFound = true;
    std::vector<cv::Point> quad;
    for (const QPoint &p : region->quad)
        quad.emplace_back(p.x(), p.y());
    mRegionQuads << quad;
    mRegionCentres << cv::Point(region->centre.x(), region->centre.y());
}

void CameraMainWidget::applyPointsReply(const QStringList &parts, bool *refused)
{
    PointsInput input;
    input.roi = mRoiPolygon;
    input.roiPointCount = int(mRoiPoints.size());
    input.circleMargin = ui->doubleSpinBox_CM->value();
    input.radiusSetting = ui->doubleSpinBox_radius->value();
    const PointsResult result = parsePoints(parts, input);
    *refused = result.refused;
    if (result.refused) {
        ++mRetryCount;
        return;
    }
    mJudgeList = result.judge;
    if (!result.judge.isEmpty()) {
        if (currentProjector >= 0 && currentProjector < mDetectedFeatures.size())
            mDetectedFeatures[currentProjector] = result.rows;
        else
            mDetectedFeatures << result.rows;
    }
    const QList<QList<QPointF>> stored = mDetectedFeatures.value(currentProjector);
    if (mJudgeList.size() >= 4 && mJudgeList.size() <= 7 && stored.size() == 3 && stored.first().size() == 3) {
        ++mCollectStage;
        mRetryCount = 0;
    }
    mReplyReceived = true;
}

// ---- The screen-region search -----------------------------------------------

void CameraMainWidget::startRegionDetection()
{
    mRetryCount = 0;
    regionIndex = 0;
    mSquareFound = false;
    mShowRegion = false;
    mShowFeatureOverlay = false;
    for (const QString &ip : qAsConst(mCalibIPs))
        sendShutter(ip, ip == mCalibIPs.first() ? 0 : 1);
    mColorStep = White;
    mRegionQuads.clear();
    mRegionCentres.clear();
    mRegionRequest = 0;
    ++mSceneVersion;
    showSolidColor(255, 255, 255);
    requireFreshPicture();
    ui->pushButton_Next->setEnabled(false);
    ui->pushButton_Back->setEnabled(false);
    after(mRegionIntervalMs, [this] {
        if (mRegionTimer)
            mRegionTimer->start(mRegionIntervalMs);
    });
}

void CameraMainWidget::slot_DetectRegion()
{
    if (mRetryCount > 5) {
        if (mRegionTimer)
            mRegionTimer->stop();
        updateStepUi();
        ui->pushButton_Next->setEnabled(true);
        ui->pushButton_Back->setEnabled(true);
        ui->stackedWidget_Calibration->setCurrentIndex(PageSmartPhone);
        showThresholdPreview = false;
        mMsgBox = new CMsgBox(this);
        mMsgBox->setAttribute(Qt::WA_DeleteOnClose);
        mMsgBox->setUp(tr("Noise Error"),
                       QStringLiteral("#S00005 - ")
                           + tr("Please adjust threshold to make environment lux noise lower or turn the light off"),
                       QDialogButtonBox::Ok, QSize(287, 60));
        mMsgBox->setModal(true);
        mMsgBox->exec();
        if (QWidget *w = mHost ? mHost->mainWidget() : nullptr)
            w->raise();
        return;
    }
    // The search looks only once every shutter is as it was told.
    if (shuttersPending())
        return;
    if (regionIndex >= mCalibIPs.size()) {
        finishRegionCheck();
        return;
    }
    if (mSquareFound) {
        if (regionIndex == 0) {
            sendShutter(mCalibIPs.first(), 0);
        } else {
            sendShutter(mCalibIPs.at(regionIndex - 1), 1);
            sendShutter(mCalibIPs.at(regionIndex), 0);
            mRetryCount = 0;
        }
        mSquareFound = false;
        mReplyReceived = true;
        ++mSceneVersion;
        requireFreshPicture();
        return;
    }
    if (mRemoteCamera) {
        // One question at a time: a tick while it is out waits for it.
        if (mRegionRequest == 0) {
            mRegionScene = mSceneVersion;
            mRegionRequest = sendTcpLine(mCameraIP, regionRequest(ui->spinBox_Threshold->value()),
                                         NetworkCamera::CommandPort, NetworkCamera::ReplyControl);
        }
        return;
    }
    // The search looks at a picture taken after the shutters moved.
    if (!freshPictureForTick(mRegionIntervalMs, true))
        return;
    const cv::Mat mask = thresholdMask(cameraFrame.clone(), ui->spinBox_Threshold->value());
    // The mask of the last search is kept in the run's folder for a look.
    const QString folder = runFolder();
    if (!mask.empty() && !folder.isEmpty() && QDir().mkpath(folder))
        PictureFiles::write(mask, squareMaskPath(folder, regionIndex));
    findSquares(mask.clone());
}

void CameraMainWidget::findSquares(const cv::Mat &mask)
{
    const SquareSearch search = ColourMeasurement::findSquares(mask);
    if (!search.found) {
        ++mRetryCount;
        logStep(QStringLiteral("#S00071 - Can not detect the square."));
        return;
    }
    std::array<QPoint, 4> found;
    for (size_t i = 0; i < 4; ++i)
        found[i] = QPoint(search.corners[i].x, search.corners[i].y);
    const QPoint foundCentre = quadCentre(found);
    for (const std::vector<cv::Point> &earlier : qAsConst(mRegionQuads)) {
        if (earlier.size() == 4
            && cv::pointPolygonTest(earlier, cv::Point2f(float(foundCentre.x()), float(foundCentre.y())), false) >= 0) {
            ++mRetryCount;
            logStep(QStringLiteral("#S00071 - ") + tr("The camera still sees the region of the projector before."));
            return;
        }
    }
    ++regionIndex;
    mSquareFound = true;
    mRegionQuads << std::vector<cv::Point>(search.corners.begin(), search.corners.end());
    std::array<QPoint, 4> quad;
    for (size_t i = 0; i < 4; ++i)
        quad[i] = QPoint(search.corners[i].x, search.corners[i].y);
    const QPoint centre = quadCentre(quad);
    mRegionCentres << cv::Point(centre.x(), centre.y());
}

void CameraMainWidget::finishRegionCheck()
{
    if (mRegionTimer)
        mRegionTimer->stop();
    ui->spinBox_LightPower->setEnabled(false);
    ui->Slider_LightPower->setEnabled(false);
    const int k = mCalibIPs.indexOf(mTargetIP);
    if (mTargetIP.size() > 2 && k >= 0) {
        {
            const QSignalBlocker block(ui->comboBox_TestPattern);
            ui->comboBox_TestPattern->setCurrentIndex(0);
        }
        loadTargetControls(k, 0);
        setTargetControlsEnabled(true);
        ui->frame_FinetuenTool->setEnabled(true);
        ui->spinBox_LightPower->setEnabled(true);
        ui->Slider_LightPower->setEnabled(true);
    } else {
        setTargetControlsEnabled(false);
    }
    ui->pushButton_auto->show();
    ui->pushButton_auto->setEnabled(true);
    showSolidColor(255, 255, 255);
    ui->pushButton_Next->setText(padded(tr("Finish")));
    ui->pushButton_Next->setEnabled(true);
    ui->pushButton_Back->setEnabled(true);
    mShowRegion = true;
    setShutterAll(QStringLiteral("0"));
    mColorShowPending = false;
    mColorStep = White;
    ui->stackedWidget_Calibration->setCurrentIndex(PageColour);
    updateStepUi();
    if (QWidget *w = mHost ? mHost->mainWidget() : nullptr)
        w->raise();
}

// ---- The end of the colour road ---------------------------------------------

void CameraMainWidget::finishColourRoad()
{
    endRun();
    ui->stackedWidget_Calibration->setCurrentIndex(PageEnvironment);
    const QString folder = runFolder();
    QDir().mkpath(folder);
    for (int p = 0; p < mCalibIPs.size(); ++p) {
        const QString ip = mCalibIPs.at(p);
        const QList<QList<int>> entry = mHsgValues.value(p);
        QStringList values;
        for (const QList<int> &colour : entry)
            for (int v : colour)
                values << QString::number(v);
        QSaveFile file(CalibrationResults::resultFile(folder, mMethodName, ip));
        if (!folder.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
            file.write(values.join(QLatin1Char(',')).toLatin1());
            if (!file.commit())
                logStep(QStringLiteral("#S00404 - ") + tr("Cannot write the colour result of %1").arg(ip));
        }
        Project::saveAdjustSettings(ip, CalibrationResults::pictureItems(entry));
    }

    // White levels back from the blending files, only when every projector has one.
    restoreWhiteLevelsFromFiles();
    updateStepUi();
}

// ---- Colour apply and colour reset runs ------------------------------------

void CameraMainWidget::startColourApply()
{
    if (!mCameraCommands)
        return;
    mSendIndex = 0;
    mCameraCommands->setFunctionIndex(CameraCommands::ApplyColorCalibration);
    mColourRunKind = CameraCommands::ApplyColorCalibration;
    mColourUnsent.clear();
    mColourRun = std::make_unique<ColourRun>(mProjectorIPs.size(), ColourSettings::ApplyLastStep);
    runColourAction(mColourRunKind, mColourRun->start(), QString());
}

void CameraMainWidget::beginColourReset()
{
    mSendIndex = 0;
    mColourRunKind = CameraCommands::ResetColor;
    mColourUnsent.clear();
    const int last = ColourSettings::resetLastStep(mModelType);
    mColourRun.reset();
    if (last < 0)
        return; // no colour reset for this family: its replies change nothing
    mColourRun = std::make_unique<ColourRun>(mProjectorIPs.size(), last);
    mColourRun->start(); // step 0, the shutters, goes out on the reset's schedule
}

void CameraMainWidget::slot_ApplyColorCalibrationResult(bool status, QString ResponseIP, QStringList Result)
{
    colourRunReply(CameraCommands::ApplyColorCalibration, status, ResponseIP, Result);
}

void CameraMainWidget::slot_ResetColor(bool status, QString ResponseIP, QStringList Result)
{
    colourRunReply(CameraCommands::ResetColor, status, ResponseIP, Result);
}

void CameraMainWidget::colourRunReply(int kind, bool status, const QString &ip, const QStringList &result)
{
    if (!mColourRun || mColourRunKind != kind)
        return;
    int projector = -1;
    for (int i = 0; i < mProjectorIPs.size() && projector < 0; ++i)
        if (mProjectorIPs.at(i) == ip && mColourRun->awaiting(i))
            projector = i;
    if (projector < 0)
        return;
    const ColourRun::Outcome outcome = outcomeOf(status, result);
    if (outcome == ColourRun::Outcome::Done)
        ++mSendIndex;
    else
        QLOG_DEBUG() << "[CameraMainWidget] colour step" << mColourRun->step() << ip << result;
    runColourAction(kind, mColourRun->reply(projector, outcome), ip);
}

void CameraMainWidget::runColourAction(int kind, ColourRun::Action action, const QString &lastAddress)
{
    // A step goes to every projector; a projector to which nothing can be
    // sent is skipped at once, which may end the step (and the next).
    while (mColourRun
           && (action.kind == ColourRun::Action::SendStep || action.kind == ColourRun::Action::Resend)) {
        QList<int> unsent;
        for (int p : action.projectors)
            if (!sendColourStep(kind, action.step, p))
                unsent << p;
        action = ColourRun::Action();
        for (int p : unsent) {
            mColourUnsent << qMakePair(p, mColourRun->step());
            const ColourRun::Action next = mColourRun->reply(p, ColourRun::Outcome::Refused);
            if (next.kind != ColourRun::Action::Wait)
                action = next;
        }
    }
    if (action.kind == ColourRun::Action::Finished)
        endColourRun(kind, lastAddress);
}

bool CameraMainWidget::sendColourStep(int kind, int step, int projector)
{
    if (!mCameraCommands || projector < 0 || projector >= mProjectorIPs.size())
        return false;
    const QString ip = mProjectorIPs.at(projector);
    const int port = mHost ? mHost->commandPort() : Defaults::CommandPort;
    const ColourHostLookup lookup(mHost);
    ColourSettings::RunStep s;
    if (kind == CameraCommands::ApplyColorCalibration) {
        s = ColourSettings::applyStep(step, mColorResults.value(projector));
    } else {
        const auto reset = ColourSettings::resetStep(step, mModelType, ColourSettings::startEntry(lookup, ip));
        if (!reset)
            return false;
        s = *reset;
    }
    const auto optionAt = [this, &ip](const QString &function, const QStringList &words) {
        const QString key = mHost ? mHost->commandKey(function, ip) : QString();
        return key.isEmpty() ? -1 : CameraCommands::firstOptionWith(mHost->commandOptions(key, ip), words);
    };
    switch (s.kind) {
    case ColourSettings::RunStep::Shutter:
        mCameraCommands->sendShutter(ip, 0);
        return true;
    case ColourSettings::RunStep::Hsg: {
        const auto line = ColourSettings::hsgCommand(lookup.hsgKey(ip, s.function, s.letter), s.value);
        if (!line || s.value.isEmpty())
            return false;
        return mCameraCommands->sendMyTcpCmd(ip, *line, port);
    }
    case ColourSettings::RunStep::LightPowerCommand:
        if (s.value.isEmpty())
            return false;
        return mCameraCommands->sendMyTcpCmd(ip, ColourSettings::lightPowerCommand(mModelType, s.value), port);
    case ColourSettings::RunStep::HsgReset:
        return mCameraCommands->sendMyTcpCmd(ip, QStringLiteral("op hsg.reset"), port);
    case ColourSettings::RunStep::ColorTemperatureNative:
        if (optionAt(QStringLiteral("ColorTemperature"), {QStringLiteral("Normal"), QStringLiteral("Native")}) < 0)
            return false;
        mCameraCommands->sendColorTemperatureNative(ip);
        return true;
    case ColourSettings::RunStep::LightPowerCustom:
        if (optionAt(QStringLiteral("Light Power"), {QStringLiteral("Custom")}) < 0)
            return false;
        mCameraCommands->setLightPowerCustom(ip);
        return true;
    case ColourSettings::RunStep::CustomPowerLevelMax:
        if (lookup.customPowerLevelKey(ip).isEmpty())
            return false;
        mCameraCommands->sendCustomPowerLevel(ip, getCustomPowerLevelMax(ip));
        return true;
    }
    return false;
}

void CameraMainWidget::endColourRun(int kind, const QString &lastAddress)
{
    // Settings a projector's model lacks were skipped on purpose; refusals
    // and silence are reported.
    QStringList failed;
    if (mColourRun) {
        for (const ColourRun::Miss &m : mColourRun->misses()) {
            if (mColourUnsent.contains(qMakePair(m.projector, m.step)))
                continue;
            const QString ip = mProjectorIPs.value(m.projector);
            logStep(QStringLiteral("#S00004 - %1 : %2 %3").arg(ip, tr("colour step"), QString::number(m.step))
                    + QStringLiteral(" ") + (m.refused ? tr("refused") : tr("not answered")));
            if (!failed.contains(ip))
                failed << ip;
        }
    }
    mColourRun.reset();
    if (kind == CameraCommands::ApplyColorCalibration)
        restoreDisplay();
    else
        resetColorHelper(lastAddress);
    if (!failed.isEmpty())
        showMessage(tr("Network Connection Errors"),
                    QStringLiteral("#S00004 - ") + tr("These projectors did not take every colour setting")
                        + QStringLiteral(":\n") + failed.join(QLatin1Char('\n')));
}

void CameraMainWidget::resetColorHelper(const QString &address)
{
    if (mCameraCommands)
        mCameraCommands->setFunctionIndex(CameraCommands::FinishPlay);
    setWizardButtonsEnabled(true);
    ui->frame_Steps->setEnabled(true);
    refreshDisplayList();
    if (!mCalibrationStarted)
        return;
    if (mModelType == CalibrationRules::OlderFamily || mModelType == CalibrationRules::SupportedFamily) {
        ui->frame_ColorTemperature->setVisible(mModelType == CalibrationRules::OlderFamily);
        const QPair<int, int> power = getCustomPowerLevelRange(address);
        {
            const QSignalBlocker block(ui->Slider_LightPower);
            ui->Slider_LightPower->setMaximum(power.second);
            ui->Slider_LightPower->setMinimum(power.first);
            ui->Slider_LightPower->setValue(power.second);
        }
        {
            const QSignalBlocker block(ui->spinBox_LightPower);
            ui->spinBox_LightPower->setMaximum(power.second);
            ui->spinBox_LightPower->setMinimum(power.first);
            ui->spinBox_LightPower->setValue(power.second);
        }
        // Each projector's table entry: every setting where the reset left
        // it, at the middle of its own range.
        const ColourHostLookup lookup(mHost);
        mHsgValues.clear();
        for (const QString &ip : qAsConst(mCalibIPs))
            mHsgValues << ColourSettings::startEntry(lookup, ip);
        QSpinBox *spins[] = {ui->spinboxHSG_TargetA, ui->spinboxHSG_TargetB, ui->spinboxHSG_TargetC};
        QSlider *sliders[] = {ui->sliderHSG_TargetA, ui->sliderHSG_TargetB, ui->sliderHSG_TargetC};
        for (int i = 0; i < 3; ++i) {
            const ColourSettings::KeyRange range = ColourSettings::targetRange(lookup, address, 0, i);
            const QSignalBlocker blockSpin(spins[i]);
            const QSignalBlocker blockSlider(sliders[i]);
            spins[i]->setMaximum(range.max);
            spins[i]->setValue(range.mid());
            sliders[i]->setMaximum(range.max);
            sliders[i]->setValue(range.mid());
        }
        const QStringList temperatures =
            mHost ? mHost->commandOptions(mHost->commandKey(QStringLiteral("ColorTemperature"), address), address)
                  : QStringList();
        const QSignalBlocker block(ui->comboBox_TargetColorModel);
        ui->comboBox_TargetColorModel->clear();
        ui->comboBox_TargetColorModel->addItems(temperatures);
        ui->comboBox_TargetColorModel->setCurrentIndex(findNativeIndex(temperatures));
    }
    ui->frame_Mask->hide();
    closePatternWindows();
    const cv::Mat pattern = Detection::createTestPattern(Defaults::PanelWidth, Defaults::PanelHeight, 5, 0);
    cv::Mat rgb;
    cv::cvtColor(pattern, rgb, cv::COLOR_BGR2RGB);
    mPatternImage = QImage(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888).copy();
    openPatternWindows();
    if (QWidget *w = mHost ? mHost->mainWidget() : nullptr)
        w->raise();
    ui->stackedWidget_Calibration->setCurrentIndex(PageControl);
    updateStepUi();
}
