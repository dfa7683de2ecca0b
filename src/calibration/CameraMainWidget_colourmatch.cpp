// The calibration panel's automatic colour match ("Auto" on the colour
// page): it feeds ColourMatch with measurements and acts on what it decides.
// Every measurement belongs to the request that asked for it and to the
// scene it was asked in: an answer to an older request, or one asked before
// the screens or a projector's settings last changed, is dropped; a request
// goes out only once every setting sent has been taken by its projector.

#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/ColourHostLookup.h"
#include "log/QsLog.h"

#include <QPointer>
#include <QTimer>

using namespace ColourMeasurement;

namespace {

QString padded(const QString &text)
{
    return QStringLiteral(" ") + text + QStringLiteral(" ");
}

// Takes at most four corners and ignores further ones. With fewer, the remaining points stay at
// (0, 0), the default of QPoint.
std::array<QPoint, 4> quadOf(const std::vector<cv::Point> &corners)
{
    std::array<QPoint, 4> quad;
    for (size_t i = 0; i < 4 && i < corners.size(); ++i)
        quad[i] = QPoint(corners[i].x, corners[i].y);
    return quad;
}

} // namespace

// Gathers what the match works from: the current table, each projector's region and centre, the
// picture's size and the limits for each setting. It relies on the region search having filled the
// quads and, for a network camera, the centres.
ColourMatch::Setup CameraMainWidget::colourMatchSetup() const
{
    ColourMatch::Setup s;
    s.path = mRemoteCamera ? CameraPath::Network : CameraPath::Local;
    s.table = mHsgValues;
    for (const std::vector<cv::Point> &q : mRegionQuads)
        s.quads << quadOf(q);
    if (mRemoteCamera) {
        // The camera measures around the centres its own regions gave, in
        // its own picture, with its window.
        for (const cv::Point &c : mRegionCentres)
            s.centres << QPoint(c.x, c.y);
        s.frame = mCameraFrameSize;
        s.windowHalfSide = 50;
    } else {
        // The local centres are computed from the quads just stored, so both lists have one entry
        // per region in the same order.
        for (const auto &quad : qAsConst(s.quads))
            s.centres << quadCentre(quad);
        // Without a picture the size keeps its default; an empty frame is not asked for one.
        if (!cameraFrame.empty())
            s.frame = cameraFrame.size();
        s.windowHalfSide = WindowHalfSide;
    }
    // Each setting the loop changes keeps to a window of its own range.
    const ColourHostLookup lookup(mHost);
    for (int p = 0; p < mCalibIPs.size(); ++p) {
        const QString ip = mCalibIPs.at(p);
        // Each step of the lookup falls back to an empty list or 0, so a projector missing from
        // the table gives a current value of 0 instead of an access out of range.
        const auto current = [&](int entry, int index) { return mHsgValues.value(p).value(entry).value(index); };
        ProjectorWindows w;
        static const char channels[] = {'r', 'g', 'b'};
        for (int c = 0; c < 3; ++c) {
            const auto range = ColourSettings::keyRange(lookup, ip, ColourSettings::HsgFunction::WhiteGain, channels[c]);
            // The window depends on the setting's range and on its present value, so it has to be
            // taken before the match changes anything. Slots 0, 1, 2 are red, green and blue, as
            // in the table's White entry.
            w.white[size_t(c)] = correctionWindow(range.min, range.max, current(White, c));
        }
        for (int step = Red; step <= Yellow; ++step) {
            const auto range = ColourSettings::keyRange(lookup, ip, ColourSettings::HsgFunction::Gain,
                                                        ColourSettings::colourLetter(step));
            // White has no slot in this array, so a colour's slot is its entry number less one.
            // Index 2 is the gain, after hue and saturation.
            w.gain[size_t(step - 1)] = correctionWindow(range.min, range.max, current(step, 2));
        }
        s.windows << w;
    }
    return s;
}

// Starts a match from a clean state: a new ColourMatch, no report, no counted failures, nothing
// pending. The timer starts only after White is shown, and its ticks do the rest.
void CameraMainWidget::on_pushButton_auto_clicked()
{
    ui->pushButton_auto->setEnabled(false);
    mColorShowPending = false;
    mColorStep = White;
    mColourMatch = std::make_unique<ColourMatch>(colourMatchSetup());
    mColourReport = ColourMatch::Report();
    mColourReportText.clear();
    mCameraNotes.clear();
    // Each run has its own number. An acknowledgement from an earlier run carries the old one and
    // is ignored; otherwise it would lower the count of settings this run waits for.
    ++mSettingsRun;
    mPendingSettings = 0;
    // 0 means that no answer is awaited. A reply still on its way from an earlier run then matches
    // nothing and is dropped.
    mMeasureRequest = 0;
    mUnansweredRequests = 0;
    mFaultyAnswers = 0;
    mTicksWithoutPicture = 0;
    showMatchColour(White);
    if (mColorTimer)
        mColorTimer->start(mColourIntervalMs);
    ui->stackedWidget_Calibration->setCurrentIndex(PageRunning);
    ui->CameraAsistProgressBar->setValue(0);
    ui->label_run->setText(stepLabel(White));
}

void CameraMainWidget::showMatchColour(int colour)
{
    if (colour == ColourMatch::Black)
        showSolidColor(0, 0, 0);
    else
        showStepColour(colour);
    // The tick compares this with the colour the match asks for. The new scene number makes a sum
    // asked under the last colour worthless, and the fresh picture does the same for the local
    // camera.
    mShownMatchColour = colour;
    ++mSceneVersion;
    requireFreshPicture();
}

void CameraMainWidget::showMatchProgress()
{
    if (!mColourMatch)
        return;
    switch (mColourMatch->phase()) {
    case ColourMatch::Phase::Loop:
        mColorStep = mColourMatch->step();
        // White keeps the label and the 0 set at the start. From Red on, the bar and the label
        // follow the step.
        if (mColorStep >= Red) {
            ui->CameraAsistProgressBar->setValue(stepProgress(mColorStep));
            ui->label_run->setText(stepLabel(mColorStep));
        }
        break;
    case ColourMatch::Phase::Check:
        mColorStep = Finished;
        ui->CameraAsistProgressBar->setValue(95);
        ui->label_run->setText(padded(tr("Checking the colours")));
        break;
    default:
        break;
    }
}

// One tick does one thing at most: it waits, ends the match, shows a colour or measures it.
// Showing and measuring are never done in the same tick, so the screens have time to change.
void CameraMainWidget::slot_SingleColorCorrection()
{
    // The match may have ended between two ticks. The timer is then stopped here instead of
    // running on without work.
    if (!mColourMatch) {
        if (mColorTimer)
            mColorTimer->stop();
        return;
    }
    // A measurement asked for, a setting or a shutter not yet taken: this
    // tick waits.
    if (mMeasureRequest != 0 || mPendingSettings > 0 || shuttersPending())
        return;
    // A negative colour means the match wants no further measurement, and the report follows.
    const int colour = mColourMatch->colour();
    if (colour < 0) {
        finishColourMeasurement();
        return;
    }
    showMatchProgress();
    if (colour != mShownMatchColour) {
        // This tick shows the colour; a later one measures it.
        showMatchColour(colour);
        return;
    }
    const QList<QPoint> points = mColourMatch->points();
    if (mRemoteCamera) {
        // The points and the scene are kept with the request: the points to check how many levels
        // come back, the scene to tell whether the answer still applies. Taking either at reply
        // time could judge an answer by a later state.
        mMeasurePoints = points;
        mMeasureScene = mSceneVersion;
        mMeasureRequest =
            sendTcpLine(mCameraIP, sumRequest(points), NetworkCamera::CommandPort, NetworkCamera::ReplyControl);
        return;
    }
    // A picture from before the scene changed would measure the last one:
    // this tick waits for a newer picture.
    if (!freshPictureForTick(mColourIntervalMs, false))
        return;
    takeColourMeasurement(measurePoints(cameraFrame, points));
}

// Three tests in turn: is it the awaited request, was it asked in the present scene, does it have
// the right form. Only an answer passing all three reaches the match.
void CameraMainWidget::takeSumReply(const QStringList &parts, quint64 request)
{
    if (!mColourMatch || mMeasureRequest == 0 || request != mMeasureRequest) {
        QLOG_INFO() << "[CameraMainWidget] sum answer" << request << "is not the one waited for (" << mMeasureRequest
                    << "): dropped";
        return;
    }
    // Cleared before the scene is compared, so that a dropped answer lets the next tick ask again.
    // An answer asked in scene 7 and arriving in scene 8 ends here without counting as a failure.
    mMeasureRequest = 0;
    mUnansweredRequests = 0;
    if (mMeasureScene != mSceneVersion) {
        QLOG_INFO() << "[CameraMainWidget] sum answer" << request << "was asked before the screens changed: dropped";
        return;
    }
    // One triple per point asked, levels within 0 to 255; anything else is
    // a failed measurement, not a clamped one.
    const auto levels = parseSum(parts, mMeasurePoints.size());
    if (!levels) {
        ++mRetryCount;
        // Counts faulty answers in a row, as a good one sets the count back to 0. Four are passed
        // over and asked for again; the fifth stops the match.
        if (++mFaultyAnswers >= 5)
            stopColourMatch(tr("The camera's measurements do not fit what was asked (a level beyond 255, or "
                               "another number of points).\nCheck the camera, then start again."));
        return;
    }
    mFaultyAnswers = 0;
    takeColourMeasurement(*levels);
}

void CameraMainWidget::onCameraUnanswered(int replyType, const QString &text, quint64 request)
{
    Q_UNUSED(replyType)
    stopEnded(request);
    // The region search has its own request number and is dealt with first. The test for 0 keeps
    // an unnumbered failure from matching the idle state.
    if (request != 0 && request == mRegionRequest)
        mRegionRequest = 0; // the next tick asks again
    if (request == 0 || request != mMeasureRequest)
        return;
    mMeasureRequest = 0;
    logStep(QStringLiteral("#S00072 - ") + tr("The camera did not answer: %1").arg(text.left(60)));
    // Two silences are passed over, and a later tick asks again; the third in a row stops the
    // match. An awaited answer in between, even a faulty one, starts the count anew in
    // takeSumReply.
    if (++mUnansweredRequests >= 3)
        stopColourMatch(tr("The camera does not answer its measurements.\nCheck the camera and its address, then "
                           "start again."));
}

// Both camera paths meet here: levels from a network answer and levels measured in the local
// picture are treated alike from this point.
void CameraMainWidget::takeColourMeasurement(const QVector<Levels> &levels)
{
    if (!mColourMatch)
        return;
    const ColourMatch::Result r = mColourMatch->take(levels);
    // The table is copied for each result, before the branches, so the panel holds the match's
    // values even when it fails. stopColourMatch then replaces them with the restored ones.
    mHsgValues = mColourMatch->table();
    switch (r.kind) {
    case ColourMatch::Result::Taken:
        sendColourChanges(r.changes);
        return;
    // Again and NotShown change no setting. The same colour is measured once more, but from a
    // newer picture, as the old one would only give the same answer.
    case ColourMatch::Result::Again:
        requireFreshPicture();
        return;
    case ColourMatch::Result::NotShown:
        QLOG_INFO() << "[CameraMainWidget] the picture does not show colour" << mColourMatch->colour() << "yet";
        requireFreshPicture();
        return;
    case ColourMatch::Result::Clipped:
        cameraClipped();
        return;
    case ColourMatch::Result::Failed:
        break;
    }
    // Reached only for Failed. The projector is named by its place in the group; a place outside
    // it gives an empty name rather than an error.
    const QString ip = mCalibIPs.value(mColourMatch->failedProjector());
    QString why;
    switch (mColourMatch->failure()) {
    case ColourMatch::Failure::NoLight:
        why = tr("The camera sees little light from %1 in white.\nCheck that its shutter is open and that it shows "
                 "its display output, then start again.")
                  .arg(ip);
        break;
    case ColourMatch::Failure::NoContrast:
        why = tr("The camera sees %1 hardly brighter in white than in black.\nDarken the room or raise the camera's "
                 "exposure, then start again.")
                  .arg(ip);
        break;
    default:
        why = tr("The camera never saw %1 show the colour asked for.\nCheck that each display output feeds its "
                 "projector, then start again.")
                  .arg(ip);
        break;
    }
    stopColourMatch(why);
}

// Serves the match's corrections as well as the putting back of values. The caller sets the run
// number and the pending count before the call, since the answers belong to the run current at
// this moment.
void CameraMainWidget::sendColourChanges(const QList<ColourMatch::Change> &changes)
{
    const ColourHostLookup lookup(mHost);
    bool sent = false;
    for (const ColourMatch::Change &c : changes) {
        const QString ip = mCalibIPs.value(c.projector);
        const auto function = c.whiteGain ? ColourSettings::HsgFunction::WhiteGain : ColourSettings::HsgFunction::Gain;
        const auto line = ColourSettings::hsgCommand(lookup.hsgKey(ip, function, c.letter), c.value);
        if (!mHost || ip.isEmpty() || !line)
            continue; // the model has no such setting: nothing to wait for
        // Counted before the command is sent. If the answer came back during the call itself, it
        // would otherwise find nothing to count down and leave the match waiting.
        ++mPendingSettings;
        sent = true;
        // The answer can arrive after the panel is gone; the guarded pointer is then null and the
        // answer is ignored. The run number is captured by copy to show later which run the
        // setting belonged to.
        QPointer<CameraMainWidget> self(this);
        const quint64 run = mSettingsRun;
        mHost->sendCommandAcknowledged(ip, *line, [self, run, ip](bool taken) {
            if (self)
                self->colourSettingTaken(run, ip, taken);
        });
    }
    // The scene changes when settings are sent and again when the last is taken. The first change
    // drops a measurement already under way, the second rules out pictures taken while the
    // projectors were still adjusting.
    if (sent) {
        ++mSceneVersion;
        requireFreshPicture();
    }
}

void CameraMainWidget::colourSettingTaken(quint64 run, const QString &ip, bool taken)
{
    // With no match running, a refusal can only be recorded, as there is nothing left to stop.
    // This stands before the run test so that a refusal from an ended run is logged too.
    if (!taken && !mColourMatch)
        logStep(QStringLiteral("#S00077 - ") + tr("%1 did not take a colour setting put back.").arg(ip));
    if (run != mSettingsRun)
        return; // a setting of a run that has ended
    if (mPendingSettings > 0)
        --mPendingSettings;
    // One refused setting ends the match, since the table would no longer describe that projector.
    // The count is lowered first, but stopColourMatch sets it anew for the settings it puts back.
    if (!taken && mColourMatch) {
        stopColourMatch(tr("%1 did not take a colour setting (refused, or no answer).\nCheck the projector, then "
                           "start again.")
                            .arg(ip));
        return;
    }
    // The next measurement is of a picture taken after the last setting.
    if (mPendingSettings == 0) {
        // Measuring waits for the last answer: with two settings sent the count goes 2, 1, 0, and
        // only at 0 does the scene change and a fresh picture become due.
        ++mSceneVersion;
        requireFreshPicture();
    }
}

void CameraMainWidget::cameraClipped()
{
    const QList<CameraLight> dimmer = dimmerCameraSettings();
    // Only a network camera is dimmed from here. With three steps in the list, step 1 moves on to
    // 2, while at 2 none is left and the match stops with the advice below.
    if (mRemoteCamera && mCameraLightStep + 1 < dimmer.size()) {
        // Less light into the camera, and everything measured again.
        const CameraLight light = dimmer.at(++mCameraLightStep);
        sendTcpLine(mCameraIP, QStringLiteral("iso=%1").arg(light.iso), NetworkCamera::CommandPort,
                    NetworkCamera::ReplyCamera);
        sendTcpLine(mCameraIP, QStringLiteral("exposure=%1").arg(light.exposureHz), NetworkCamera::CommandPort,
                    NetworkCamera::ReplyCamera);
        {
            // Shows the new light in the boxes without running their handlers, as the commands
            // have already gone out. A value the box does not list leaves its selection alone.
            const QSignalBlocker blockExposure(ui->comboBox_Exposure);
            const QSignalBlocker blockIso(ui->comboBox_ISO);
            const int e = ui->comboBox_Exposure->findText(QStringLiteral("%1 Hz").arg(light.exposureHz));
            const int i = ui->comboBox_ISO->findText(QString::number(light.iso));
            if (e >= 0)
                ui->comboBox_Exposure->setCurrentIndex(e);
            if (i >= 0)
                ui->comboBox_ISO->setCurrentIndex(i);
        }
        const QString note = tr("The camera clipped at 255: its light was lowered to %1 Hz, ISO %2.")
                                 .arg(light.exposureHz)
                                 .arg(light.iso);
        mCameraNotes << note;
        logStep(QStringLiteral("$S00073 - ") + note);
        // Levels taken in the old light cannot be compared with new ones, so the match begins
        // again. The table is read after restart, which may have changed it.
        sendColourChanges(mColourMatch->restart());
        mHsgValues = mColourMatch->table();
        // No colour asked for is -1, so the next tick that is free to act finds a difference and
        // shows the colour again.
        mShownMatchColour = -1; // shown again, then measured with the new light
        return;
    }
    stopColourMatch(mRemoteCamera ? tr("The camera clips at 255 even with its least light.\nDim the projectors or "
                                       "move the camera away, then start again.")
                                  : tr("The camera's picture is clipped at 255 in the projectors' regions.\nLower "
                                       "the camera's exposure, then start again."));
}

// Puts the values back without a message box and without changing the page;
// on_pushButton_CancelCalibration_clicked sets the page on its road. Without a running match only
// the timer is stopped.
void CameraMainWidget::cancelColourMatch()
{
    if (mColorTimer)
        mColorTimer->stop();
    // The match is moved out before anything is sent, so mColourMatch is already null when answers
    // arrive. A refused value is then logged by colourSettingTaken instead of stopping a match
    // that has ended.
    const std::unique_ptr<ColourMatch> match = std::move(mColourMatch);
    if (!match)
        return;
    // An unchecked result is not left behind: every value as it was.
    logStep(QStringLiteral("$S00076 - ") + tr("Colour matching cancelled: the colour settings were put back."));
    const QList<ColourMatch::Change> back = match->restoreAll();
    mHsgValues = match->table();
    // The new run number must come before sendColourChanges: answers to the cancelled match's
    // settings are then ignored, and those for the restored values are counted from 0.
    ++mSettingsRun;
    mPendingSettings = 0;
    mMeasureRequest = 0;
    sendColourChanges(back);
}

// The common end for each failure: values put back, the reason logged and shown, the colour page
// usable again. It also works without a match, in which case no values are put back.
void CameraMainWidget::stopColourMatch(const QString &reason)
{
    if (mColorTimer)
        mColorTimer->stop();
    QString why = reason;
    // Moving the match out makes the putting back happen once. A second failure in the same moment
    // finds no match and sends nothing again.
    if (const std::unique_ptr<ColourMatch> match = std::move(mColourMatch)) {
        // An unfinished match leaves every value as it found it.
        const QList<ColourMatch::Change> back = match->restoreAll();
        mHsgValues = match->table();
        ++mSettingsRun;
        mPendingSettings = 0;
        sendColourChanges(back);
        // The sentence is added only when something had been changed, so a failure at the first
        // measurement does not claim values were put back.
        if (!back.isEmpty())
            why += QStringLiteral("\n") + tr("The colour settings were put back as they were.");
    }
    mMeasureRequest = 0;
    // The log takes one line per entry, so the breaks become spaces in a copy; the box keeps them.
    logStep(QStringLiteral("#S00074 - ") + QString(why).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    ui->label_run->setText(padded(tr("Stopped")));
    ui->stackedWidget_Calibration->setCurrentIndex(PageColour);
    updateStepUi();
    ui->pushButton_auto->setEnabled(true);
    // The box opens once this step of the event loop is over.
    QPointer<CameraMainWidget> self(this);
    QTimer::singleShot(0, this, [self, why] {
        if (self)
            self->showMessage(self->tr("Colour Matching"), why);
    });
}

QString CameraMainWidget::colourMatchReport() const
{
    // The camera's notes follow the report's own lines, so each lowering of the light during the
    // run can be read next to the results it affected.
    QStringList lines = ColourMatch::reportLines(mColourReport, mCalibIPs);
    lines << mCameraNotes;
    return lines.join(QLatin1Char('\n'));
}

void CameraMainWidget::finishColourMeasurement()
{
    if (mColorTimer)
        mColorTimer->stop();
    if (mColourMatch) {
        // Report and table are taken before the match is destroyed, as both come from it. The
        // found values stay in force here, unlike after a stop or a cancel.
        mColourReport = mColourMatch->report();
        mHsgValues = mColourMatch->table();
        mColourMatch.reset();
    }
    mColorStep = Finished;
    mColourReportText = colourMatchReport();
    // Each line of the report becomes its own log entry with the same code.
    for (const QString &line : mColourReportText.split(QLatin1Char('\n')))
        logStep(QStringLiteral("$S00075 - ") + line);
    // The page shows the White entry, the chooser's first item: chooser,
    // screens and controls agree, so a control moved next changes what it shows.
    {
        const QSignalBlocker block(ui->comboBox_TestPattern);
        ui->comboBox_TestPattern->setCurrentIndex(0);
    }
    // The target may have been left empty or belong to no projector of the group; the controls are
    // then disabled, as they would have no values to show.
    const int k = mCalibIPs.indexOf(mTargetIP);
    if (mTargetIP.size() < 3 || k < 0) {
        setTargetControlsEnabled(false);
    } else {
        setTargetControlsEnabled(true);
        ui->frame_FinetuenTool->setEnabled(true);
        loadTargetControls(k, 0);
    }
    showTargetLabels(0);
    // The chooser was set silently, so its handler did not change the screens or the labels. Both
    // are brought to White here.
    showStepColour(0);
    ui->label_run->setText(padded(tr("Finish")));
    ui->CameraAsistProgressBar->setValue(100);
    ui->stackedWidget_Calibration->setCurrentIndex(PageColour);
    updateStepUi();
    ui->pushButton_auto->setEnabled(true);
    if (QWidget *w = mHost ? mHost->mainWidget() : nullptr)
        w->raise();
    // The report opens from the event loop after this tick has returned, so an open box does not
    // hold up the timer's slot. The text is read from the member at that moment.
    QPointer<CameraMainWidget> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->showMessage(self->tr("Colour Matching"), self->mColourReportText, true);
    });
}
