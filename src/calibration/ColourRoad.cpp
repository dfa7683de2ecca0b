/*
 * Finds each projector's region in the camera picture, shows the solid test colours, saves the
 * colour values and drives the runs that apply or reset them. The region search is a timer loop:
 * one projector is lit at a time, its region is taken from the network camera's reply or from a
 * local mask, and the next tick moves the light on. A scene version and a request number tie an
 * answer to the shutters it was asked for. The apply and reset runs advance on replies: runReply
 * passes each one to ColourRun, and runAction sends what that asks for. Region lists and value
 * table follow calibIPs, the runs projectorIPs.
 */
#include "calibration/ColourRoad.h"

#include "calibration/CalibrationHost.h"
#include "calibration/CalibrationResults.h"
#include "calibration/CalibrationRun.h"
#include "calibration/ColourHostLookup.h"
#include "calibration/ColourSettings.h"
#include "calibration/GeometryRun.h"
#include "calibration/ProjectorShutters.h"
#include "camera/CameraCommands.h"
#include "camera/NetworkCameraProtocol.h"
#include "camera/PictureFiles.h"
#include "common/ProgramDefaults.h"
#include "link/CommandSender.h"
#include "log/QsLog.h"
#include "project/Project.h"

#include <QColor>
#include <QDir>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

#include <opencv2/imgproc.hpp>

using namespace ColourMeasurement;
using ColourSettings::HsgFunction;

namespace {

// The rows are indexed by the step number, so they must stay in the order of ColorStep from White
// (0) to Yellow (6). Finished (7) has no row, which is why the step functions check for 0 to 6
// before they index.
struct StepColour
{
    int r, g, b;
    const char *label;
    int progress;
};

// Colours of the colour steps (White to Yellow) with the running page's
// label and progress while each is measured.
const StepColour kStepColours[] = {
    {255, 255, 255, QT_TRANSLATE_NOOP("ColourRoad", "HSG White Calibration"), 0},
    {255, 0, 0, QT_TRANSLATE_NOOP("ColourRoad", "HSG Red Calibration"), 40},
    {0, 255, 0, QT_TRANSLATE_NOOP("ColourRoad", "HSG Green Calibration"), 50},
    {0, 0, 255, QT_TRANSLATE_NOOP("ColourRoad", "HSG Blue Calibration"), 60},
    {0, 255, 255, QT_TRANSLATE_NOOP("ColourRoad", "HSG Cyan Calibration"), 70},
    {255, 0, 255, QT_TRANSLATE_NOOP("ColourRoad", "HSG Magenta Calibration"), 80},
    {255, 255, 0, QT_TRANSLATE_NOOP("ColourRoad", "HSG Yellow Calibration"), 90},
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
    // For an empty list value(-1) yields an empty string, so a failure that carries no text ends
    // as Refused and is not sent again.
    const QString last = result.value(result.size() - 1).trimmed();
    if (last == QLatin1String("NA"))
        return ColourRun::Outcome::Retry;
    // Only a list holding nothing but the error text counts as no answer or no connection. The
    // same text at the end of a longer reply is taken as a refusal.
    if (result.size() == 1
        && (last == CameraCommands::errorText(CameraCommands::CommandTimeout)
            || last == CameraCommands::errorText(CameraCommands::Others)))
        return ColourRun::Outcome::Retry;
    return ColourRun::Outcome::Refused;
}

// Common to the four senders below. When no command line can be made for the key and value,
// nothing is sent and the caller is not told.
void sendHsg(CalibrationRun &run, const QString &ip, HsgFunction function, char colour, int value)
{
    if (const auto line = ColourSettings::hsgCommand(ColourHostLookup(run.catalogue()).hsgKey(ip, function, colour), value))
        run.send(ip, *line);
}

} // namespace

ColourRoad::ColourRoad(CalibrationRun &run)
    : QObject(&run), mRun(run), mRegionTimer(new QTimer(this)), mColourTimer(new QTimer(this))
{
    connect(mColourTimer, &QTimer::timeout, this, &ColourRoad::correctionTick);
    connect(mRegionTimer, &QTimer::timeout, this, &ColourRoad::detectRegion);
    // Once all shutters are set the scene counts as new, so a picture or region answer from while
    // they were still moving is not used.
    connect(&mRun.shutters(), &ProjectorShutters::allSet, this, &ColourRoad::sceneChanged);
}

ColourRoad::~ColourRoad() = default;

void ColourRoad::message(const QString &title, const QString &text, bool listing)
{
    CalibrationView::Box box;
    box.title = title;
    box.text = text;
    box.message = true;
    box.listing = listing;
    mRun.view()->tell(box);
}

// ---- HSG value senders ------------------------------------------------------

void ColourRoad::sendHsgHue(const QString &ip, char colour, int value)
{
    sendHsg(mRun, ip, HsgFunction::Hue, colour, value);
}

void ColourRoad::sendHsgSaturation(const QString &ip, char colour, int value)
{
    sendHsg(mRun, ip, HsgFunction::Saturation, colour, value);
}

void ColourRoad::sendHsgGain(const QString &ip, char colour, int value)
{
    sendHsg(mRun, ip, HsgFunction::Gain, colour, value);
}

void ColourRoad::sendHsgWhiteGain(const QString &ip, char colour, int value)
{
    sendHsg(mRun, ip, HsgFunction::WhiteGain, colour, value);
}

// ---- Solid colours ----------------------------------------------------------

void ColourRoad::showSolidColor(int r, int g, int b)
{
    // Entries 3 and 4 of an output give the picture's width and height. value() reads a missing
    // entry as 0, and qMax lifts that to 1, because a QImage without width or height would be a
    // null image.
    const QList<QList<int>> &outputs = mRun.setup().displayGeometry;
    for (int n = 0; n < outputs.size(); ++n) {
        const QList<int> &output = outputs.at(n);
        QImage image(qMax(1, output.value(3)), qMax(1, output.value(4)), QImage::Format_RGB888);
        image.fill(QColor(r, g, b));
        mRun.view()->showPatternOnOutput(n, image, output, QSize());
    }
}

// The table only marks its texts for translation in the context "ColourRoad"; tr() looks them up
// at each call, so the language loaded by then applies. A step outside 0 to 6 gives an empty
// label.
QString ColourRoad::stepLabel(int step)
{
    return step >= 0 && step <= 6 ? padded(tr(kStepColours[step].label)) : QString();
}

int ColourRoad::stepProgress(int step)
{
    return step >= 0 && step <= 6 ? kStepColours[step].progress : 0;
}

void ColourRoad::showStepColour(int step)
{
    if (step < 0 || step > 6)
        return;
    showSolidColor(kStepColours[step].r, kStepColours[step].g, kStepColours[step].b);
}

// ---- Pictures for a measurement ---------------------------------------------

void ColourRoad::sceneChanged()
{
    // takeRegionReply compares this count with the one noted when the camera was asked. Raising it
    // makes an answer still on its way count as outdated.
    ++mSceneVersion;
    requireFreshPicture();
}

void ColourRoad::requireFreshPicture()
{
    // The wait for a picture starts over with every new demand, so ticks spent on an earlier scene
    // do not bring the run closer to stopping.
    mTicksWithoutPicture = 0;
    mRun.view()->requireFreshPicture();
}

// A region timer already running keeps its old interval, while the picture wait in detectRegion
// reckons with the new one at once.
void ColourRoad::setIntervals(int measureMs, int regionMs)
{
    mColourIntervalMs = measureMs;
    mRegionIntervalMs = regionMs;
}

// A tick of the colour run or the region search (`intervalMs` apart): true
// when a fresh picture is there to measure. When none has come for the
// picture wait (and at least three ticks), the run stops and tells the user
// that no pictures arrive from the camera.
bool ColourRoad::freshPictureForTick(int intervalMs, bool regionSearch)
{
    if (mRun.view()->hasFreshPicture())
        return true;
    // Example with ticks 2000 ms apart: for a wait of 5000 ms the third tick stops the run (3 *
    // 2000 = 6000). For a wait of 3000 ms the second tick would already be past it, but three
    // ticks are still needed. The product is formed in 64 bits so that long intervals cannot
    // overflow it, and an interval of 0 counts as 1 ms.
    ++mTicksWithoutPicture;
    if (mTicksWithoutPicture >= 3 && qint64(mTicksWithoutPicture) * qMax(1, intervalMs) >= mPictureWaitMs)
        stopForMissingPictures(regionSearch);
    return false;
}

void ColourRoad::stopForMissingPictures(bool regionSearch)
{
    // Both timers stop before anyone is told, so no further tick can measure or report the same
    // thing again, whichever of the two was running.
    mColourTimer->stop();
    mRegionTimer->stop();
    mTicksWithoutPicture = 0;
    mRun.log(QStringLiteral("No pictures from the camera: the run stopped."));
    const QString why = tr("No pictures arrive from the camera.\nCheck that the camera is on and sends its "
                           "pictures, then start again.");
    if (!regionSearch) {
        stopMatch(why);
        return;
    }
    // Back where the search was started from.
    emit regionSearchStopped();
    message(tr("Camera"), why);
}

// Returns true only when a colour match was running and was stopped with the reason. A region
// search is stopped too, but the result is then false and the reason is not shown here, so the
// caller must not read false as "nothing was running".
bool ColourRoad::stopForShutter(const QString &why)
{
    if (mMatch) {
        stopMatch(why);
        return true;
    }
    if (mRegionTimer->isActive()) {
        // Back where the region search was started from.
        mRegionTimer->stop();
        emit regionSearchStopped();
    }
    return false;
}

// ---- Analysis replies of the network camera --------------------------------

void ColourRoad::cameraAnswer(const QString &answer, quint64 request)
{
    // Failed replies share mRetryCount, which detectRegion checks on its next tick. Text without
    // "=" is no reply at all and leaves the count alone.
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
    case ControlReply::Points:
        applyPointsReply(reply.parts);
        return;
    case ControlReply::Foreign:
        ++mRetryCount;
        return;
    }
}

void ColourRoad::takeRegionReply(const QStringList &parts, quint64 request)
{
    // Only the answer to the request waited for, asked with the shutters as
    // they are now: a late answer belongs to the projector searched before.
    if (request != mRegionRequest || mRegionScene != mSceneVersion) {
        QLOG_INFO() << "[ColourRoad] region answer" << request << "is not the one waited for (" << mRegionRequest
                    << "): dropped";
        // The awaited answer has come, only for a scene that is gone: freeing the number lets the
        // next tick ask again. A foreign number must leave it alone, since the real answer is
        // still due.
        if (request == mRegionRequest)
            mRegionRequest = 0;
        return;
    }
    // Cleared before the reply is judged, so that a refused one also lets the next tick ask again.
    // Otherwise the search would wait for an answer it already had.
    mRegionRequest = 0;
    const auto region = parseRegion(parts);
    if (!region) {
        ++mRetryCount;
        return;
    }
    // A region where an earlier projector's lies is that projector still
    // lit (its shutter late), not the next one's.
    for (const std::vector<cv::Point> &earlier : qAsConst(mRegionQuads)) {
        // Without distance measuring, pointPolygonTest gives 1 inside, 0 on the edge and -1
        // outside. A centre exactly on an earlier region's edge therefore also counts as that
        // region.
        if (earlier.size() == 4
            && cv::pointPolygonTest(earlier, cv::Point2f(float(region->centre.x()), float(region->centre.y())), false)
                   >= 0) {
            ++mRetryCount;
            mRun.log(QStringLiteral("#S00071 - ") + tr("The camera still sees the region of the projector before."));
            return;
        }
    }
    // From here the index names the next projector, and mSquareFound tells the following tick to
    // switch the shutters. Quad and centre are added together, one pair for each projector found,
    // so both lists keep the order of calibIPs.
    ++mRegionIndex;
    mSquareFound = true;
    std::vector<cv::Point> quad;
    for (const QPoint &p : region->quad)
        quad.emplace_back(p.x(), p.y());
    mRegionQuads << quad;
    mRegionCentres << cv::Point(region->centre.x(), region->centre.y());
}

void ColourRoad::applyPointsReply(const QStringList &parts)
{
    const RunSetup &s = mRun.setup();
    const CalibrationView::Form form = mRun.view()->form();
    PointsInput input;
    input.roi = s.roiPolygon;
    input.roiPointCount = int(s.roiPoints.size());
    input.circleMargin = form.circleMargin;
    input.radiusSetting = form.radius;
    const PointsResult result = parsePoints(parts, input);
    if (result.refused) {
        ++mRetryCount;
        return;
    }
    const int current = mRun.geometry().currentProjector();
    // An empty judgement is stored as well: it replaces the last one, so the size check below
    // cannot pass on old values.
    mJudgeList = result.judge;
    if (!result.judge.isEmpty()) {
        // A projector that already has an entry gets it replaced; otherwise the rows go to the
        // end. With two entries stored, projector 2 lands at index 2 and is found again below.
        // Projector 5 would also land at index 2, value(5) then gives an empty list, and the stage
        // does not advance.
        if (current >= 0 && current < mDetectedFeatures.size())
            mDetectedFeatures[current] = result.rows;
        else
            mDetectedFeatures << result.rows;
    }
    const QList<QList<QPointF>> stored = mDetectedFeatures.value(current);
    // The stage moves on only with a full judgement (six values, inside the 4 to 7 allowed) and
    // three rows of points, the first of them complete. Only then are earlier failures forgiven.
    if (mJudgeList.size() >= 4 && mJudgeList.size() <= 7 && stored.size() == 3 && stored.first().size() == 3) {
        ++mCollectStage;
        mRetryCount = 0;
    }
}

// ---- The screen-region search -----------------------------------------------

void ColourRoad::startRegionSearch()
{
    const QStringList &ips = mRun.setup().calibIPs;
    mRetryCount = 0;
    mRegionIndex = 0;
    mSquareFound = false;
    // 0 opens a shutter and 1 closes it: the search starts with the first projector alone in the
    // light.
    for (const QString &ip : ips)
        mRun.shutters().send(ip, ip == ips.first() ? 0 : 1);
    mColourStep = White;
    mRegionQuads.clear();
    mRegionCentres.clear();
    // Forgetting the old request lets the first tick ask anew, and a late answer to an earlier
    // search then fails the number check.
    mRegionRequest = 0;
    ++mSceneVersion;
    showSolidColor(255, 255, 255);
    requireFreshPicture();
    // The timer's own first timeout comes on top of this delay, so the first look is two intervals
    // away: 2000 ms for an interval of 1000 ms.
    mRun.after(mRegionIntervalMs, [this] { mRegionTimer->start(mRegionIntervalMs); });
}

// One tick does one thing: give up, wait for shutters, finish, move the light on, or look. With
// two projectors, the first region found raises the index to 1; the next tick closes projector 0
// and opens projector 1; the second region raises it to 2, and the tick after that finishes.
void ColourRoad::detectRegion()
{
    const QStringList &ips = mRun.setup().calibIPs;
    // Six failures end the search, reported on the tick after the sixth. The count starts again at
    // 0 when the light moves to the next projector, so each has its own tries.
    if (mRetryCount > 5) {
        mRegionTimer->stop();
        emit regionSearchStopped();
        CalibrationView::Box box;
        box.title = tr("Noise Error");
        box.text = QStringLiteral("#S00005 - ")
                   + tr("Please adjust threshold to make environment lux noise lower or turn the light off");
        box.size = QSize(287, 60);
        mRun.view()->tell(box);
        mRun.view()->raiseWindow();
        return;
    }
    // The search looks only once every shutter is as it was told.
    if (mRun.shutters().pending())
        return;
    // Must come before the shutter switch: after the last region the index equals the number of
    // projectors, and ips.at() with it would be out of range.
    if (mRegionIndex >= ips.size()) {
        finishRegionCheck();
        return;
    }
    if (mSquareFound) {
        if (mRegionIndex == 0) {
            mRun.shutters().send(ips.first(), 0);
        } else {
            mRun.shutters().send(ips.at(mRegionIndex - 1), 1);
            mRun.shutters().send(ips.at(mRegionIndex), 0);
            mRetryCount = 0;
        }
        // The switch takes up this whole tick. The new scene version rejects an answer asked for
        // before it, and the demand for a fresh picture rules out one showing the projector
        // before.
        mSquareFound = false;
        ++mSceneVersion;
        requireFreshPicture();
        return;
    }
    const int threshold = mRun.view()->form().regionThreshold;
    if (mRun.view()->remoteCamera()) {
        // One question at a time: a tick while it is out waits for it.
        if (mRegionRequest == 0) {
            // The scene is noted along with the request, because the shutters may change before
            // the answer comes. If askCamera returns 0, the next tick simply asks again.
            mRegionScene = mSceneVersion;
            mRegionRequest = mRun.view()->askCamera(regionRequest(threshold), NetworkCamera::ReplyControl);
        }
        return;
    }
    // The search looks at a picture taken after the shutters moved.
    if (!freshPictureForTick(mRegionIntervalMs, true))
        return;
    const cv::Mat mask = thresholdMask(mRun.view()->cameraPicture().clone(), threshold);
    // The mask of the last search is kept in the run's folder for a look.
    const QString folder = mRun.runFolder();
    if (!mask.empty() && !folder.isEmpty() && QDir().mkpath(folder))
        PictureFiles::writeLater(mask, squareMaskPath(folder, mRegionIndex));
    // Copies of a cv::Mat share their pixels. The clone gives the search its own, apart from the
    // mask handed over for writing.
    findSquares(mask.clone());
}

// The local camera's counterpart of takeRegionReply, with the same refusals and the same
// bookkeeping, so detectRegion goes on alike for either camera.
void ColourRoad::findSquares(const cv::Mat &mask)
{
    // The namespace must be written out, since inside the class the plain name means this method.
    const SquareSearch search = ColourMeasurement::findSquares(mask);
    if (!search.found) {
        ++mRetryCount;
        mRun.log(QStringLiteral("#S00071 - Can not detect the square."));
        return;
    }
    std::array<QPoint, 4> found;
    for (size_t i = 0; i < 4; ++i)
        found[i] = QPoint(search.corners[i].x, search.corners[i].y);
    // Corners (900,100), (100,100), (100,701) and (900,701) sum to 2000 and 1602, which gives the
    // centre (500,400): the half pixel is cut off.
    const QPoint foundCentre = quadCentre(found);
    for (const std::vector<cv::Point> &earlier : qAsConst(mRegionQuads)) {
        if (earlier.size() == 4
            && cv::pointPolygonTest(earlier, cv::Point2f(float(foundCentre.x()), float(foundCentre.y())), false) >= 0) {
            ++mRetryCount;
            mRun.log(QStringLiteral("#S00071 - ") + tr("The camera still sees the region of the projector before."));
            return;
        }
    }
    ++mRegionIndex;
    mSquareFound = true;
    mRegionQuads << std::vector<cv::Point>(search.corners.begin(), search.corners.end());
    mRegionCentres << cv::Point(foundCentre.x(), foundCentre.y());
}

// Leaves all shutters open on white, the state the White step measures. The timer stops first, so
// no tick runs into the finished search, and regionsFound goes out only when shutters and step are
// set.
void ColourRoad::finishRegionCheck()
{
    mRegionTimer->stop();
    showSolidColor(255, 255, 255);
    mRun.setShutterAll(0);
    mColourStep = White;
    emit regionsFound();
    mRun.view()->raiseWindow();
}

// ---- The end of the colour road ---------------------------------------------

void ColourRoad::finish()
{
    const RunSetup &s = mRun.setup();
    const QString folder = mRun.runFolder();
    QDir().mkpath(folder);
    for (int p = 0; p < s.calibIPs.size(); ++p) {
        const QString ip = s.calibIPs.at(p);
        // Value table and calibIPs share their order. A projector without an entry gives an empty
        // list here, hence an empty result rather than another projector's values.
        const QList<QList<int>> entry = mHsgValues.value(p);
        QStringList values;
        // The entries are written one after another, so eight entries of three values become 24
        // numbers separated by commas. A reader must know this order, as the line carries no
        // names.
        for (const QList<int> &colour : entry)
            for (int v : colour)
                values << QString::number(v);
        // QSaveFile writes beside the target and replaces it only on commit, so a failed write
        // leaves an earlier result whole.
        QSaveFile file(CalibrationResults::resultFile(folder, s.methodName, ip));
        if (!folder.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
            file.write(values.join(QLatin1Char(',')).toLatin1());
            if (!file.commit())
                mRun.log(QStringLiteral("#S00404 - ") + tr("Cannot write the colour result of %1").arg(ip));
        }
        // Saved whether or not the result file could be written, and also when the run has no
        // folder.
        Project::saveAdjustSettings(ip, CalibrationResults::pictureItems(entry));
    }
    // White levels back from the blending files, only when every projector has one.
    mRun.restoreWhiteLevelsFromFiles();
}

// ---- Colour apply and colour reset runs ------------------------------------

void ColourRoad::startReset()
{
    const RunSetup &s = mRun.setup();
    mSendIndex = 0;
    if (CameraCommands *commands = mRun.commands())
        commands->setFunctionIndex(CameraCommands::ResetColor);
    mRun.edgeBlendAll(s.projectorIPs, 1);
    // The shutters the schedule opens are the run's step 0.
    beginReset();
    // The run has been set up by now, so replies to the shutters opened here find it; without a
    // run, runReply would drop them. Each step is copied into its lambda because the loop's
    // variable is gone when the delay ends.
    for (const CalibrationRules::TimedStep &t : CalibrationRules::colourResetSchedule(s.calibrationStarted, s.stepDelayMs)) {
        mRun.after(t.delayMs, [this, step = t.step] {
            switch (step) {
            case CalibrationRules::ZeroLeft: mRun.zeroWhiteLevels(CalibrationRun::SideLeft); break;
            case CalibrationRules::ZeroRight: mRun.zeroWhiteLevels(CalibrationRun::SideRight); break;
            case CalibrationRules::ZeroTop: mRun.zeroWhiteLevels(CalibrationRun::SideTop); break;
            case CalibrationRules::ZeroBottom: mRun.zeroWhiteLevels(CalibrationRun::SideBottom); break;
            case CalibrationRules::OpenShutters: mRun.openShuttersByClient(); break;
            }
        });
    }
}

void ColourRoad::startApply()
{
    CameraCommands *commands = mRun.commands();
    if (!commands)
        return;
    mSendIndex = 0;
    commands->setFunctionIndex(CameraCommands::ApplyColorCalibration);
    mColourRunKind = CameraCommands::ApplyColorCalibration;
    mColourUnsent.clear();
    // The run counts every projector of projectorIPs, not just those of calibIPs, and its indexes
    // are used for that list throughout.
    mColourRun = std::make_unique<ColourRun>(mRun.setup().projectorIPs.size(), ColourSettings::ApplyLastStep);
    runAction(mColourRunKind, mColourRun->start(), QString());
}

void ColourRoad::beginReset()
{
    mSendIndex = 0;
    mColourRunKind = CameraCommands::ResetColor;
    mColourUnsent.clear();
    const int last = ColourSettings::resetLastStep(mRun.setup().modelType);
    // An earlier run goes first, even when the family has no reset, so its late replies cannot
    // move anything.
    mColourRun.reset();
    if (last < 0)
        return; // no colour reset for this family: its replies change nothing
    mColourRun = std::make_unique<ColourRun>(mRun.setup().projectorIPs.size(), last);
    mColourRun->start(); // step 0, the shutters, goes out on the reset's schedule
}

void ColourRoad::applyReply(bool status, const QString &ip, const QStringList &result)
{
    runReply(CameraCommands::ApplyColorCalibration, status, ip, result);
}

void ColourRoad::resetReply(bool status, const QString &ip, const QStringList &result)
{
    runReply(CameraCommands::ResetColor, status, ip, result);
}

// Replies carry only an address, so the first entry with that address still awaiting an answer
// takes it. With addresses A, B, A and entry 0 already answered, a further reply from A goes to
// entry 2. A reply of the other kind of run, or one nobody awaits, is dropped.
void ColourRoad::runReply(int kind, bool status, const QString &ip, const QStringList &result)
{
    if (!mColourRun || mColourRunKind != kind)
        return;
    const QStringList &ips = mRun.setup().projectorIPs;
    int projector = -1;
    for (int i = 0; i < ips.size() && projector < 0; ++i)
        if (ips.at(i) == ip && mColourRun->awaiting(i))
            projector = i;
    if (projector < 0)
        return;
    const ColourRun::Outcome outcome = outcomeOf(status, result);
    // Counts only the steps a projector took; retries and refusals leave it as it is.
    if (outcome == ColourRun::Outcome::Done)
        ++mSendIndex;
    else
        QLOG_DEBUG() << "[ColourRoad] colour step" << mColourRun->step() << ip << result;
    runAction(kind, mColourRun->reply(projector, outcome), ip);
}

void ColourRoad::runAction(int kind, ColourRun::Action action, const QString &lastAddress)
{
    // A step goes to every projector; a projector to which nothing can be
    // sent is skipped at once, which may end the step (and the next).
    while (mColourRun && (action.kind == ColourRun::Action::SendStep || action.kind == ColourRun::Action::Resend)) {
        QList<int> unsent;
        for (int p : action.projectors)
            if (!sendStep(kind, action.step, p))
                unsent << p;
        // Cleared after sending, so only a refusal reported below can start another round. When
        // everything went out, the loop ends and the replies carry the run on.
        action = ColourRun::Action();
        for (int p : unsent) {
            // The pair is noted before reply(), which may move the run to its next step and would
            // change step(). endRun uses the pairs to leave these skips out of its report.
            mColourUnsent << qMakePair(p, mColourRun->step());
            const ColourRun::Action next = mColourRun->reply(p, ColourRun::Outcome::Refused);
            if (next.kind != ColourRun::Action::Wait)
                action = next;
        }
    }
    if (action.kind == ColourRun::Action::Finished)
        endRun(kind, lastAddress);
}

// True means a command was handed over and a reply can be waited for. False means nothing was
// sent; runAction then counts the step as refused at once, since waiting for an answer would be in
// vain.
bool ColourRoad::sendStep(int kind, int step, int projector)
{
    CameraCommands *commands = mRun.commands();
    const QStringList &ips = mRun.setup().projectorIPs;
    if (!commands || projector < 0 || projector >= ips.size())
        return false;
    const int modelType = mRun.setup().modelType;
    const QString ip = ips.at(projector);
    const int port = mRun.parts().sender->configuredPort();
    const ColourHostLookup lookup(mRun.catalogue());
    ColourSettings::RunStep s;
    if (kind == CameraCommands::ApplyColorCalibration) {
        s = ColourSettings::applyStep(step, mColorResults.value(projector));
    } else {
        const auto reset = ColourSettings::resetStep(step, modelType, ColourSettings::startEntry(lookup, ip));
        if (!reset)
            return false;
        s = *reset;
    }
    const CatalogueLookup &catalogue = mRun.catalogue();
    // Negative when the catalogue has no such function for this projector or none of its options
    // fits. The cases below then skip the setting.
    const auto optionAt = [&catalogue, &ip](const QString &function, const QStringList &words) {
        const QString key = catalogue.cmdName2opByIP(function, ip);
        return key.isEmpty() ? -1 : CameraCommands::firstOptionWith(catalogue.getCmdItemListByIP(key, 2, ip), words);
    };
    switch (s.kind) {
    case ColourSettings::RunStep::Shutter:
        commands->sendShutter(ip, 0);
        return true;
    case ColourSettings::RunStep::Hsg: {
        const auto line = ColourSettings::hsgCommand(lookup.hsgKey(ip, s.function, s.letter), s.value);
        if (!line || s.value.isEmpty())
            return false;
        return commands->sendMyTcpCmd(ip, *line, port);
    }
    case ColourSettings::RunStep::LightPowerCommand:
        if (s.value.isEmpty())
            return false;
        return commands->sendMyTcpCmd(ip, ColourSettings::lightPowerCommand(modelType, s.value), port);
    case ColourSettings::RunStep::HsgReset:
        return commands->sendMyTcpCmd(ip, QStringLiteral("op hsg.reset"), port);
    case ColourSettings::RunStep::ColorTemperatureNative:
        if (optionAt(QStringLiteral("ColorTemperature"), {QStringLiteral("Normal"), QStringLiteral("Native")}) < 0)
            return false;
        commands->sendColorTemperatureNative(ip);
        return true;
    case ColourSettings::RunStep::LightPowerCustom:
        if (optionAt(QStringLiteral("Light Power"), {QStringLiteral("Custom")}) < 0)
            return false;
        commands->setLightPowerCustom(ip);
        return true;
    case ColourSettings::RunStep::CustomPowerLevelMax:
        if (lookup.customPowerLevelKey(ip).isEmpty())
            return false;
        commands->sendCustomPowerLevel(ip, ColourSettings::getCustomPowerLevelMax(lookup, ip));
        return true;
    }
    // Reached only by a kind without a case above: nothing was sent for it.
    return false;
}

void ColourRoad::endRun(int kind, const QString &lastAddress)
{
    // Settings a projector's model lacks were skipped on purpose; refusals
    // and silence are reported.
    QStringList failed;
    if (mColourRun) {
        for (const ColourRun::Miss &m : mColourRun->misses()) {
            // ColourRun lists a skipped step as a refusal like any other; the noted pairs tell the
            // two apart.
            if (mColourUnsent.contains(qMakePair(m.projector, m.step)))
                continue;
            const QString ip = mRun.setup().projectorIPs.value(m.projector);
            mRun.log(QStringLiteral("#S00004 - %1 : %2 %3").arg(ip, tr("colour step"), QString::number(m.step))
                     + QStringLiteral(" ") + (m.refused ? tr("refused") : tr("not answered")));
            // The log gets a line for every missed step, the message names each address once.
            if (!failed.contains(ip))
                failed << ip;
        }
    }
    // The misses have been read, so the run can go. It goes before the signals below, so a reply
    // that comes while they are handled finds no run.
    mColourRun.reset();
    if (kind == CameraCommands::ApplyColorCalibration) {
        emit restoreWanted();
    } else {
        if (CameraCommands *commands = mRun.commands())
            commands->setFunctionIndex(CameraCommands::FinishPlay);
        emit mRun.wizardEnabled(true);
        resetDone(lastAddress);
    }
    // Told last, after the restore or the end of the reset has been passed on, so a refusal does
    // not keep either from happening.
    if (!failed.isEmpty())
        message(tr("Network Connection Errors"), QStringLiteral("#S00004 - ")
                                                     + tr("These projectors did not take every colour setting")
                                                     + QStringLiteral(":\n") + failed.join(QLatin1Char('\n')));
}

void ColourRoad::resetDone(const QString &address)
{
    const RunSetup &s = mRun.setup();
    if (s.calibrationStarted
        && (s.modelType == CalibrationRules::OlderFamily || s.modelType == CalibrationRules::SupportedFamily)) {
        // Each projector's table entry: every setting where the reset left
        // it, at the middle of its own range.
        const ColourHostLookup lookup(mRun.catalogue());
        // Rebuilt from empty in the order of calibIPs, which finish() relies on. Without the
        // clearing, a second reset would append its entries behind the old ones, and the old ones
        // would be read.
        mHsgValues.clear();
        for (const QString &ip : s.calibIPs)
            mHsgValues << ColourSettings::startEntry(lookup, ip);
    }
    // Sent in every case, also when the table was left as it was.
    emit resetEnded(address);
}
