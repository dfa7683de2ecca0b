// The colour road's automatic colour match ("Auto" on the colour page): it
// feeds ColourMatch with measurements and acts on what it decides. Every
// measurement belongs to the request that asked for it and to the scene it
// was asked in: an answer to an older request, or one asked before the
// screens or a projector's settings last changed, is dropped; a request
// goes out only once every setting sent has been taken by its projector.
#include "calibration/ColourRoad.h"

#include "calibration/CalibrationHost.h"
#include "calibration/CalibrationRun.h"
#include "calibration/ColourHostLookup.h"
#include "calibration/ProjectorShutters.h"
#include "camera/NetworkCameraProtocol.h"
#include "log/QsLog.h"

#include <QPointer>
#include <QTimer>

using namespace ColourMeasurement;

namespace {

QString padded(const QString &text)
{
    return QStringLiteral(" ") + text + QStringLiteral(" ");
}

std::array<QPoint, 4> quadOf(const std::vector<cv::Point> &corners)
{
    std::array<QPoint, 4> quad;
    for (size_t i = 0; i < 4 && i < corners.size(); ++i)
        quad[i] = QPoint(corners[i].x, corners[i].y);
    return quad;
}

} // namespace

ColourMatch::Setup ColourRoad::matchSetup() const
{
    const bool remote = mRun.view()->remoteCamera();
    ColourMatch::Setup s;
    s.path = remote ? CameraPath::Network : CameraPath::Local;
    s.table = mHsgValues;
    for (const std::vector<cv::Point> &q : mRegionQuads)
        s.quads << quadOf(q);
    if (remote) {
        // The camera measures around the centres its own regions gave, in
        // its own picture, with its window.
        for (const cv::Point &c : mRegionCentres)
            s.centres << QPoint(c.x, c.y);
        s.frame = mRun.view()->cameraPictureSize();
        s.windowHalfSide = 50;
    } else {
        for (const auto &quad : qAsConst(s.quads))
            s.centres << quadCentre(quad);
        const cv::Mat picture = mRun.view()->cameraPicture();
        if (!picture.empty())
            s.frame = picture.size();
        s.windowHalfSide = WindowHalfSide;
    }
    // Each setting the loop changes keeps to a window of its own range.
    const ColourHostLookup lookup(mRun.catalogue());
    const QStringList &ips = mRun.setup().calibIPs;
    for (int p = 0; p < ips.size(); ++p) {
        const QString ip = ips.at(p);
        const auto current = [&](int entry, int index) { return mHsgValues.value(p).value(entry).value(index); };
        ProjectorWindows w;
        static const char channels[] = {'r', 'g', 'b'};
        for (int c = 0; c < 3; ++c) {
            const auto range = ColourSettings::keyRange(lookup, ip, ColourSettings::HsgFunction::WhiteGain, channels[c]);
            w.white[size_t(c)] = correctionWindow(range.min, range.max, current(White, c));
        }
        for (int step = Red; step <= Yellow; ++step) {
            const auto range = ColourSettings::keyRange(lookup, ip, ColourSettings::HsgFunction::Gain,
                                                        ColourSettings::colourLetter(step));
            w.gain[size_t(step - 1)] = correctionWindow(range.min, range.max, current(step, 2));
        }
        s.windows << w;
    }
    return s;
}

void ColourRoad::startMatch()
{
    mColourStep = White;
    mMatch = std::make_unique<ColourMatch>(matchSetup());
    mReport = ColourMatch::Report();
    mReportText.clear();
    mCameraNotes.clear();
    ++mSettingsRun;
    mPendingSettings = 0;
    mMeasureRequest = 0;
    mUnansweredRequests = 0;
    mFaultyAnswers = 0;
    mTicksWithoutPicture = 0;
    showMatchColour(White);
    mColourTimer->start(mColourIntervalMs);
    emit matchProgress(0, stepLabel(White));
}

void ColourRoad::showMatchColour(int colour)
{
    if (colour == ColourMatch::Black)
        showSolidColor(0, 0, 0);
    else
        showStepColour(colour);
    mShownMatchColour = colour;
    ++mSceneVersion;
    requireFreshPicture();
}

void ColourRoad::showMatchProgress()
{
    if (!mMatch)
        return;
    switch (mMatch->phase()) {
    case ColourMatch::Phase::Loop:
        mColourStep = mMatch->step();
        if (mColourStep >= Red)
            emit matchProgress(stepProgress(mColourStep), stepLabel(mColourStep));
        break;
    case ColourMatch::Phase::Check:
        mColourStep = Finished;
        emit matchProgress(95, padded(tr("Checking the colours")));
        break;
    default:
        break;
    }
}

void ColourRoad::correctionTick()
{
    if (!mMatch) {
        mColourTimer->stop();
        return;
    }
    // A measurement asked for, a setting or a shutter not yet taken: this
    // tick waits.
    if (mMeasureRequest != 0 || mPendingSettings > 0 || mRun.shutters().pending())
        return;
    const int colour = mMatch->colour();
    if (colour < 0) {
        finishMeasurement();
        return;
    }
    showMatchProgress();
    if (colour != mShownMatchColour) {
        // This tick shows the colour; a later one measures it.
        showMatchColour(colour);
        return;
    }
    const QList<QPoint> points = mMatch->points();
    if (mRun.view()->remoteCamera()) {
        mMeasurePoints = points;
        mMeasureScene = mSceneVersion;
        mMeasureRequest = mRun.view()->askCamera(sumRequest(points), NetworkCamera::ReplyControl);
        return;
    }
    // A picture from before the scene changed would measure the last one:
    // this tick waits for a newer picture.
    if (!freshPictureForTick(mColourIntervalMs, false))
        return;
    takeMeasurement(ColourMeasurement::measurePoints(mRun.view()->cameraPicture(), points));
}

void ColourRoad::takeSumReply(const QStringList &parts, quint64 request)
{
    if (!mMatch || mMeasureRequest == 0 || request != mMeasureRequest) {
        QLOG_INFO() << "[ColourRoad] sum answer" << request << "is not the one waited for (" << mMeasureRequest
                    << "): dropped";
        return;
    }
    mMeasureRequest = 0;
    mUnansweredRequests = 0;
    if (mMeasureScene != mSceneVersion) {
        QLOG_INFO() << "[ColourRoad] sum answer" << request << "was asked before the screens changed: dropped";
        return;
    }
    // One triple per point asked, levels within 0 to 255; anything else is
    // a failed measurement, not a clamped one.
    const auto levels = parseSum(parts, mMeasurePoints.size());
    if (!levels) {
        ++mRetryCount;
        if (++mFaultyAnswers >= 5)
            stopMatch(tr("The camera's measurements do not fit what was asked (a level beyond 255, or "
                         "another number of points).\nCheck the camera, then start again."));
        return;
    }
    mFaultyAnswers = 0;
    takeMeasurement(*levels);
}

void ColourRoad::cameraUnanswered(const QString &text, quint64 request)
{
    if (request != 0 && request == mRegionRequest)
        mRegionRequest = 0; // the next tick asks again
    if (request == 0 || request != mMeasureRequest)
        return;
    mMeasureRequest = 0;
    mRun.log(QStringLiteral("#S00072 - ") + tr("The camera did not answer: %1").arg(text.left(60)));
    if (++mUnansweredRequests >= 3)
        stopMatch(tr("The camera does not answer its measurements.\nCheck the camera and its address, then "
                     "start again."));
}

void ColourRoad::takeMeasurement(const QVector<Levels> &levels)
{
    if (!mMatch)
        return;
    const ColourMatch::Result r = mMatch->take(levels);
    mHsgValues = mMatch->table();
    switch (r.kind) {
    case ColourMatch::Result::Taken:
        sendColourChanges(r.changes);
        return;
    case ColourMatch::Result::Again:
        requireFreshPicture();
        return;
    case ColourMatch::Result::NotShown:
        QLOG_INFO() << "[ColourRoad] the picture does not show colour" << mMatch->colour() << "yet";
        requireFreshPicture();
        return;
    case ColourMatch::Result::Clipped:
        cameraClipped();
        return;
    case ColourMatch::Result::Failed:
        break;
    }
    const QString ip = mRun.setup().calibIPs.value(mMatch->failedProjector());
    QString why;
    switch (mMatch->failure()) {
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
    stopMatch(why);
}

void ColourRoad::sendColourChanges(const QList<ColourMatch::Change> &changes)
{
    CalibrationHost *host = mRun.host();
    const ColourHostLookup lookup(mRun.catalogue());
    bool sent = false;
    for (const ColourMatch::Change &c : changes) {
        const QString ip = mRun.setup().calibIPs.value(c.projector);
        const auto function = c.whiteGain ? ColourSettings::HsgFunction::WhiteGain : ColourSettings::HsgFunction::Gain;
        const auto line = ColourSettings::hsgCommand(lookup.hsgKey(ip, function, c.letter), c.value);
        if (!host || ip.isEmpty() || !line)
            continue; // the model has no such setting: nothing to wait for
        ++mPendingSettings;
        sent = true;
        QPointer<ColourRoad> self(this);
        const quint64 run = mSettingsRun;
        host->sendCommandAcknowledged(ip, *line, [self, run, ip](bool taken) {
            if (self)
                self->settingTaken(run, ip, taken);
        });
    }
    if (sent) {
        ++mSceneVersion;
        requireFreshPicture();
    }
}

void ColourRoad::settingTaken(quint64 run, const QString &ip, bool taken)
{
    if (!taken && !mMatch)
        mRun.log(QStringLiteral("#S00077 - ") + tr("%1 did not take a colour setting put back.").arg(ip));
    if (run != mSettingsRun)
        return; // a setting of a run that has ended
    if (mPendingSettings > 0)
        --mPendingSettings;
    if (!taken && mMatch) {
        stopMatch(tr("%1 did not take a colour setting (refused, or no answer).\nCheck the projector, then "
                     "start again.")
                      .arg(ip));
        return;
    }
    // The next measurement is of a picture taken after the last setting.
    if (mPendingSettings == 0) {
        ++mSceneVersion;
        requireFreshPicture();
    }
}

void ColourRoad::cameraClipped()
{
    const QList<CameraLight> dimmer = dimmerCameraSettings();
    const bool remote = mRun.view()->remoteCamera();
    if (remote && mCameraLightStep + 1 < dimmer.size()) {
        // Less light into the camera, and everything measured again.
        const CameraLight light = dimmer.at(++mCameraLightStep);
        mRun.view()->askCamera(QStringLiteral("iso=%1").arg(light.iso), NetworkCamera::ReplyCamera);
        mRun.view()->askCamera(QStringLiteral("exposure=%1").arg(light.exposureHz), NetworkCamera::ReplyCamera);
        emit cameraLightChanged(light.exposureHz, light.iso);
        const QString note =
            tr("The camera clipped at 255: its light was lowered to %1 Hz, ISO %2.").arg(light.exposureHz).arg(light.iso);
        mCameraNotes << note;
        mRun.log(QStringLiteral("$S00073 - ") + note);
        sendColourChanges(mMatch->restart());
        mHsgValues = mMatch->table();
        mShownMatchColour = -1; // shown again, then measured with the new light
        return;
    }
    stopMatch(remote ? tr("The camera clips at 255 even with its least light.\nDim the projectors or move the camera "
                          "away, then start again.")
                     : tr("The camera's picture is clipped at 255 in the projectors' regions.\nLower the camera's "
                          "exposure, then start again."));
}

void ColourRoad::cancelMatch()
{
    mColourTimer->stop();
    const std::unique_ptr<ColourMatch> match = std::move(mMatch);
    if (!match)
        return;
    // An unchecked result is not left behind: every value as it was.
    mRun.log(QStringLiteral("$S00076 - ") + tr("Colour matching cancelled: the colour settings were put back."));
    const QList<ColourMatch::Change> back = match->restoreAll();
    mHsgValues = match->table();
    ++mSettingsRun;
    mPendingSettings = 0;
    mMeasureRequest = 0;
    sendColourChanges(back);
}

void ColourRoad::stop()
{
    mRegionTimer->stop();
    cancelMatch();
}

void ColourRoad::stopMatch(const QString &reason)
{
    mColourTimer->stop();
    QString why = reason;
    if (const std::unique_ptr<ColourMatch> match = std::move(mMatch)) {
        // An unfinished match leaves every value as it found it.
        const QList<ColourMatch::Change> back = match->restoreAll();
        mHsgValues = match->table();
        ++mSettingsRun;
        mPendingSettings = 0;
        sendColourChanges(back);
        if (!back.isEmpty())
            why += QStringLiteral("\n") + tr("The colour settings were put back as they were.");
    }
    mMeasureRequest = 0;
    mRun.log(QStringLiteral("#S00074 - ") + QString(why).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    emit matchStopped();
    // The box opens once this step of the event loop is over.
    mRun.after(0, [this, why] { message(tr("Colour Matching"), why); });
}

QString ColourRoad::matchReport() const
{
    QStringList lines = ColourMatch::reportLines(mReport, mRun.setup().calibIPs);
    lines << mCameraNotes;
    return lines.join(QLatin1Char('\n'));
}

void ColourRoad::finishMeasurement()
{
    mColourTimer->stop();
    if (mMatch) {
        mReport = mMatch->report();
        mHsgValues = mMatch->table();
        mMatch.reset();
    }
    mColourStep = Finished;
    mReportText = matchReport();
    for (const QString &line : mReportText.split(QLatin1Char('\n')))
        mRun.log(QStringLiteral("$S00075 - ") + line);
    emit matchFinished();
    showStepColour(0);
    mRun.view()->raiseWindow();
    mRun.after(0, [this] { message(tr("Colour Matching"), mReportText, true); });
}
