/*
 * Carries a calibration from the first test pattern to a finished wall or stack. A projector
 * passes a judgement, a verification and three collection stages; then its maps are built and the
 * next one takes over, and after the last the tiling or stacking begins. Waiting steps are bound
 * to a chain number, so raising it silences them. Results sit in lists indexed by projector and
 * filled in order. The mapping then yields either nodes drawn on output windows or warp files,
 * depending on whether each projector has an output of its own.
 */
#include "calibration/GeometryRun.h"

#include "calibration/CalibrationHost.h"
#include "calibration/CalibrationRun.h"
#include "calibration/CalibrationWarp.h"
#include "calibration/ColourSettings.h"
#include "catalogue/CatalogueLookup.h"
#include "calibration/ProjectorShutters.h"
#include "camera/CameraFrameView.h"
#include "camera/PictureFiles.h"
#include "common/ProgramDefaults.h"
#include "detection/CameraCoverage.h"
#include "detection/CircleFeatures.h"
#include "detection/TestPatterns.h"
#include "log/QsLog.h"

#include <QDir>
#include <QTimer>

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {

// Replaces entry i of a per-projector list, or appends it when the list ends
// just before i.
template <typename T>
void storeAt(QList<T> &list, int i, const T &value)
{
    // With two entries, index 1 replaces, index 2 appends, and index 3 or a negative one is
    // dropped without a word. Projectors therefore have to be stored in order, starting with 0.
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

// Six significant digits, not six decimals: 1234.5678 becomes 1234.57.
QString number6(double v)
{
    return QString::number(v, 'g', 6);
}

const QSize PanelSize(Defaults::PanelWidth, Defaults::PanelHeight);

} // namespace

// The run is also the QObject parent, so this object is deleted with the run at the latest.
GeometryRun::GeometryRun(CalibrationRun &run) : QObject(&run), mRun(run) {}

GeometryRun::~GeometryRun() = default;

bool GeometryRun::softCalibration() const
{
    // The judgement adds one output index per projector, and only when there are as many displays
    // as projectors. The answer is therefore settled only after the last projector has been
    // judged: with three to calibrate and two judged it is still false. In a run with warp files
    // the list stays empty.
    return mOutputIndices.size() == mRun.setup().calibIPs.size();
}

void GeometryRun::resetBlendWidths()
{
    // Both are a fifth of a 1920 x 1200 panel. buildTiling() narrows them to the measured overlap
    // and sets one to 0 for a layout of a single row or column, so a new layout must not start
    // from what the last one left.
    mBlendingWidth = 384;
    mBlendingHeight = 240;
}

void GeometryRun::chainAfter(int ms, std::function<void()> step)
{
    // The step remembers the chain number of the moment it was scheduled and runs only while that
    // is still the current one. verify(), collect() and stop() raise the number, so a step left
    // over from before still fires but does nothing.
    mRun.after(ms, [this, chain = mChain, step = std::move(step)] {
        if (chain == mChain)
            step();
    });
}

// The camera's pictures reach the program some time after they are taken (a
// network camera renders, encodes and sends each one; a loaded machine takes
// longer over that): a picture judged a fixed time after a pattern was shown
// may still show the pattern before. The capture waits for pictures taken in
// after the change as well. A camera that has stopped sending leaves the
// step to judge the last picture (and to say what it found) after a while.
void GeometryRun::captureAfter(int ms, std::function<void()> capture)
{
    // Asked for before the delay, right after the pattern has changed, so that a picture arriving
    // during the delay can count. Asking at the end of it would add the wait for one more picture.
    mRun.view()->requireFreshPicture();
    chainAfter(ms, [this, capture = std::move(capture)] {
        // The deadline starts only when the delay is over, so the longest wait is about `ms` plus
        // FreshPictureWaitMs.
        captureWhenFresh(capture, QDeadlineTimer(FreshPictureWaitMs));
    });
}

void GeometryRun::captureWhenFresh(std::function<void()> capture, QDeadlineTimer giveUp)
{
    if (mRun.view()->hasFreshPicture() || giveUp.hasExpired()) {
        capture();
        return;
    }
    // Looks again every 20 ms with the same deadline, so polling does not push the end further
    // away. Going through chainAfter() lets a stopped run end the polling as well.
    chainAfter(20, [this, capture = std::move(capture), giveUp] { captureWhenFresh(capture, giveUp); });
}

QString GeometryRun::judgeImagePath(const QString &name) const
{
    return mRun.runFolder() + QLatin1Char('/') + name + QLatin1Char('-') + QString::number(mCurrent)
           + QStringLiteral(".png");
}

QString GeometryRun::runLabelFor(const QString &text) const
{
    return mRun.setup().calibIPs.value(mCurrent) + QStringLiteral(" - ") + text;
}

void GeometryRun::showTestPattern(int kind, int n)
{
    const RunSetup &s = mRun.setup();
    // The blend guide shows the white-level limits the catalogues allow.
    Detection::BlendGuide guide;
    guide.methodCode = s.method;
    if (kind == Detection::BlendGuidePattern) {
        const CatalogueLookup &catalogue = mRun.catalogue();
        // Two lookups: the function's command key first, then the entry in that key's maximum
        // column. A projector whose catalogue has no key for the function gives an empty string
        // without a second lookup.
        guide = Detection::readBlendGuide(s.method, s.calibIPs, [&catalogue](const QString &ip, const QString &function) {
            const QString key = catalogue.cmdName2opByIP(function, ip);
            return key.isEmpty() ? QString() : catalogue.getCMDitemByColumnKeyByIP(ip, ColourSettings::MaxColumn, key, 2);
        });
    }
    const cv::Mat bgr = Detection::createTestPattern(Defaults::PanelWidth, Defaults::PanelHeight, kind, n, guide);
    mRun.view()->showPattern(-1, CameraFrameView::toImage(bgr), PanelSize);
}

// A picture on one pattern window; nothing without that window.
void GeometryRun::showOnWindow(int window, const cv::Mat &bgr, int width, int height)
{
    // Callers pass -1 for a projector without an output, and may pass an empty picture where none
    // could be drawn. Both end here, so the callers need no check of their own.
    if (!bgr.empty() && window >= 0 && window < mRun.view()->patternWindowCount())
        mRun.view()->showPattern(window, CameraFrameView::toImage(bgr), QSize(width, height));
}

// ---- Steps the wizard starts --------------------------------------------------------

void GeometryRun::begin()
{
    // These lists have to be emptied together with the index going back to 0. storeAt() replaces
    // entries that exist, so left-over ones would stand in for projectors not yet measured, and
    // left-over output indices would make softCalibration() true too early.
    mJudgeGrids.clear();
    mOutputIndices.clear();
    mTempMaps.clear();
    mPatternMaps.clear();
    mCameraMaps.clear();
    mProjectorMaps.clear();
    mFeatureMaps.clear();
    mProjectorParams.clear();
    mFilterSettings.clear();
    mCurrent = 0;
}

void GeometryRun::verify()
{
    mRun.log(QStringLiteral("$S00002 - Start to Veifiy the parameters"));
    // The judgement fills these again. Emptied here, they cannot carry the dots' parameters of the
    // projector before into this one's verification.
    mDetectParams.clear();
    const RunSetup &s = mRun.setup();
    // Output i shows the grid with i + 1 yellow dots: the judgement counts
    // them to find the output that feeds the projector.
    for (int i = 0; i < s.displayGeometry.size() && i < mRun.view()->patternWindowCount(); ++i) {
        const cv::Mat bgr = Detection::createTestPattern(Defaults::PanelWidth, Defaults::PanelHeight,
                                                         Detection::IdentificationGrid, i + 1);
        mRun.view()->showPatternOnOutput(i, CameraFrameView::toImage(bgr), s.displayGeometry.at(i), PanelSize);
    }
    mRetryCount = 0;
    mRunning = true;
    // The judgement sees only the projector being calibrated: it starts
    // once every shutter is as the run told it.
    ++mChain;
    mRun.shutters().whenSet(
        [this, chain = mChain] {
            // The shutters may answer after stop() or another verify(). The chain number captured
            // above tells such a late answer apart, so two judgement chains do not run side by
            // side.
            if (chain == mChain)
                chainAfter(mRun.chainDelayMs(), [this] { judgePosition(); });
        },
        [this] {
            mRunning = false;
            emit verificationStopped();
        });
}

void GeometryRun::collect()
{
    // Puts up the pattern that stage 1 photographs before the shutters are waited for. The
    // patterns of stages 2 and 3 follow from storePatternMap(), each once the stage before it has
    // been stored.
    showTestPattern(Detection::CollectionGridH);
    mRetryCount = 0;
    mTargetGrids.clear();
    mFeatureGrid = CalibrationRules::buildFeatureGrid(Defaults::PanelWidth, Defaults::PanelHeight);
    mRunning = true;
    emit progress(0);
    emit runLabel(runLabelFor(tr("Collect the calibration parameters")));
    ++mChain;
    mRun.shutters().whenSet(
        [this, chain = mChain] {
            if (chain == mChain)
                chainAfter(mRun.chainDelayMs(), [this] { collectSlot(1); });
        },
        [this] {
            mRunning = false;
            emit collectionStopped(true, false);
        });
}

// Leaves the chain number alone, so the step already waiting still runs. The next judgePosition(),
// verifyPosition() or collectSlot() then finds mRunning false and reports the cancellation with a
// signal, which stop() does not bring about.
void GeometryRun::cancel()
{
    mRunning = false;
}

void GeometryRun::stop()
{
    mRunning = false;
    // Raising the number makes the waiting chain steps do nothing, so after stop() none of them
    // reports a cancellation.
    ++mChain;
}

void GeometryRun::previousProjector()
{
    const QStringList &ips = mRun.setup().calibIPs;
    // The first projector has none before it, and an index past the list has no shutter to send
    // to.
    if (mCurrent <= 0 || mCurrent >= ips.size())
        return;
    // 1 shuts the projector being left and 0 opens the one returned to, the values
    // lastShutterOpen() and allShuttersOpen() send.
    mRun.shutters().send(ips.at(mCurrent), 1);
    --mCurrent;
    showTestPattern(Detection::VerificationGrid);
    // The index is read when the callback runs, not when it is scheduled, and checked again
    // because the index or the list may have changed in these 500 ms.
    mRun.shutters().later(500, [this] {
        const QStringList &calib = mRun.setup().calibIPs;
        if (mCurrent >= 0 && mCurrent < calib.size())
            mRun.shutters().send(calib.at(mCurrent), 0);
    });
}

// ---- Judgement ------------------------------------------------------------------

QString GeometryRun::parameterMessage() const
{
    const bool network = mRun.view()->networkCamera();
    const QStringList settings = network ? QStringList{tr("ISO"), tr("Exposure"), tr("Focus")}
                                         : QStringList{tr("Brightness"), tr("Contrast"), tr("Shutter")};
    return (network ? QStringLiteral("#S00016 - ") : QStringLiteral("#S00017 - "))
           + tr("Please check and modify those parameters") + QStringLiteral(":\n") + QStringLiteral("1.")
           + tr("Camera") + QStringLiteral(": \n") + QStringLiteral("  - ") + settings.at(0) + QStringLiteral(" \n")
           + QStringLiteral("  - ") + settings.at(1) + QStringLiteral(" \n") + QStringLiteral("  - ") + settings.at(2)
           + QStringLiteral("\n\n") + QStringLiteral("2.") + tr("Threshold value") + QStringLiteral(": \n")
           + QStringLiteral("  - ") + tr("Threshold value") + QStringLiteral("\n") + QStringLiteral("  - ")
           + tr("Radius Threshold") + QStringLiteral("\n") + QStringLiteral("  - ") + tr("Circle Margin");
}

// The end of both the judgement and the verification once their attempts are used up; `judge` only
// adds the log line of the 3 x 3 pattern.
void GeometryRun::failJudgement(bool judge)
{
    emit verificationStopped();
    if (judge)
        mRun.log(QStringLiteral("$S00004 - can not catch the good parameters from 3x3 test pattern."));
    // Chosen by the same test as in parameterMessage(), so that the log line and the box carry the
    // same code. A change to one has to be made in the other.
    const QString code = mRun.view()->networkCamera() ? QStringLiteral("#S00016 - ") : QStringLiteral("#S00017 - ");
    CalibrationView::Box box;
    box.title = tr("Warning");
    box.text = withCheckLine(parameterMessage(), takeCheckLine(code));
    box.message = true;
    mRun.view()->tell(box);
}

QString GeometryRun::withCheckLine(const QString &text, const QString &line)
{
    return line.isEmpty() ? text : text + QLatin1Char('\n') + line;
}

// The line of the check that failed last (what was found against what was
// expected, and on which projector), logged under `code` and cleared; a
// failure without one logs its code and the first line of its box.
QString GeometryRun::takeCheckLine(const QString &code)
{
    const QString line = mCheckLine;
    // Cleared as it is taken, so a later failure that sets no line of its own does not show this
    // one again.
    mCheckLine.clear();
    if (!line.isEmpty())
        mRun.log(code + line);
    return line;
}

void GeometryRun::judgePosition()
{
    if (!mRunning) {
        emit chainCancelled();
        return;
    }
    mRun.log(QStringLiteral("$S00003 - Judgem Position at ") + QString::number(mRetryCount) + QStringLiteral("."));
    // The count holds the failures so far: 0 to 5 let six attempts through, and the entry with 6
    // gives up. Cancelling is checked before the count, so a cancelled run shows no failure box.
    if (mRetryCount <= 5) {
        mRun.log(QStringLiteral("$S00005 - Start to run the judgement."));
        captureAfter(mRun.chainDelayMs(), [this] { saveJudgeImages(); });
        return;
    }
    failJudgement(true);
}

void GeometryRun::verifyPosition()
{
    if (!mRunning) {
        mRun.log(QStringLiteral("$S00012 - Cancel the verification motion."));
        emit chainCancelled();
        return;
    }
    mRun.log(QStringLiteral("$S00011 - Verify the features at ") + QString::number(mRetryCount) + QStringLiteral("."));
    if (mRetryCount <= 5) {
        // Both the first attempt and each repeat come through here, so each is judged on a picture
        // asked for after the attempt began or, once the wait has run out, on the last one there
        // is.
        captureAfter(mRun.chainDelayMs(), [this] { verifyCapture(); });
        return;
    }
    failJudgement(false);
}

void GeometryRun::saveJudgeImages()
{
    const RunSetup &s = mRun.setup();
    const CalibrationView::Form form = mRun.view()->form();
    const int t = int(form.threshold);
    // A copy of its own: the view can take in new camera pictures while this one is judged, drawn
    // on and handed to the delayed file writers.
    const cv::Mat frame = mRun.view()->cameraPicture().clone();
    Detection::Judgement judged;
    try {
        if (!frame.empty()) {
            // The pictures are for the user's eyes: written beside the run.
            PictureFiles::writeLater(frame, judgeImagePath(QStringLiteral("JudgeImage")));
            const cv::Mat mask = Detection::dotMask(frame, t);
            PictureFiles::writeLater(mask, judgeImagePath(QStringLiteral("FilterImage")));
            judged = Detection::judgeIdentificationGrid(mask, frame, s.roiPoints, form.circleMargin, form.radius,
                                                        s.calibIPs.size() == s.displayGeometry.size());
        }
    } catch (const cv::Exception &e) {
        QLOG_DEBUG() << "[GeometryRun] judgement:" << e.what();
        // Puts an OpenCV error on the same path as a missing picture, where the detection did not
        // run either.
        judged = Detection::Judgement();
    }
    mRun.log((judged.roiUsed ? QStringLiteral("$S00006 - Collect parameter with ROI, and detect ")
                             : QStringLiteral("$S00007 - Collect parameter without ROI, and detect "))
             + QString::number(judged.accepted) + QStringLiteral(" features."));
    if (!judged.ok) {
        ++mRetryCount;
        // Replaced at each failed attempt, so when the attempts run out the box tells what the
        // last picture showed. The missing picture has a text of its own, since counts of dots
        // would mislead there.
        mCheckLine = frame.empty() ? tr("3 x 3 check: %1: no camera picture.").arg(s.calibIPs.value(mCurrent))
                                   : tr("3 x 3 check: %1: %2 dots in %3 full rows found; 9 dots in 3 rows expected.")
                                         .arg(s.calibIPs.value(mCurrent))
                                         .arg(judged.accepted)
                                         .arg(judged.rows);
        mRun.log(QStringLiteral("#S00060 - Detected point is ") + QString::number(judged.rows) + QStringLiteral("."));
        // Returns through judgePosition(), where cancelling and the number of attempts are
        // checked, rather than taking another picture directly.
        chainAfter(mRun.chainDelayMs(), [this] { judgePosition(); });
        return;
    }

    cv::Mat drawing = frame.clone();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            cv::circle(drawing, cv::Point(cvRound(judged.grid[r][c].x), cvRound(judged.grid[r][c].y)), 3,
                       cv::Scalar(0, 255, 0), -1);
    // The picture is for the user's eyes; the run goes on without it.
    PictureFiles::writeLater(drawing, judgeImagePath(QStringLiteral("GetParam3x3")));
    // Taken over only from a judgement that succeeded. verifyCapture() finds the dots with them,
    // and analyseVerification() stores them for the collection stages.
    mDetectParams = judged.params;
    mRun.log(QStringLiteral("$S00008 - Finish arrange judgement features."));
    mRun.log(QStringLiteral("$S00009 - Index - ") + QString::number(mCurrent)
             + QStringLiteral(" - Finish judgement processs."));
    mRun.log(QStringLiteral("$S00010 - Index - ") + QString::number(mOutputIndices.size())
             + QStringLiteral(" - Finish judgement processs."));
    // With fewer or more displays than projectors no output index is stored. softCalibration()
    // then stays false, and that is what later leads to warp files instead of pictures on output
    // windows.
    if (s.calibIPs.size() == s.displayGeometry.size())
        storeAt(mOutputIndices, mCurrent, judged.yellow);
    // The grid belongs to the projector being calibrated, also when it is
    // judged again after a failure.
    storeAt(mJudgeGrids, mCurrent, judged.grid);

    showTestPattern(Detection::VerificationGrid);
    // The verification gets six attempts of its own, however many the judgement needed.
    mRetryCount = 0;
    chainAfter(mRun.chainDelayMs(), [this] { verifyPosition(); });
}

// ---- Verification -----------------------------------------------------------------

void GeometryRun::verifyCapture()
{
    const CalibrationView::Form form = mRun.view()->form();
    const int t = int(form.threshold);
    const QString ip = mRun.setup().calibIPs.value(mCurrent);
    const cv::Mat frame = mRun.view()->cameraPicture().clone();
    Detection::VerificationCircles v;
    try {
        if (frame.empty())
            mCheckLine = tr("Verification check: %1: no camera picture.").arg(ip);
        if (!frame.empty())
            v = Detection::detectFeatureCircles(Detection::dotMask(frame, t), mDetectParams, form.radius,
                                                mRun.setup().roiPoints, frame);
        else if (mDetectParams.size() > 4)
            v.status = Detection::VerificationCircles::TooFewContours;
    } catch (const cv::Exception &) {
        // An OpenCV error counts as too few shapes, so it costs one attempt and does not end the
        // run.
        v.status = Detection::VerificationCircles::TooFewContours;
    }
    switch (v.status) {
    case Detection::VerificationCircles::TooFewParams:
        mCheckLine = tr("Verification check: %1: the 3 x 3 judgement gave no detection parameters.").arg(ip);
        mRun.log(QStringLiteral("$S00013 - the parameter is only has ") + QString::number(mDetectParams.size())
                 + QStringLiteral("."));
        // No delay is needed before the repeat, here or in the cases below: verifyPosition()
        // schedules its capture through captureAfter(), which waits and asks for a newer picture.
        ++mRetryCount;
        verifyPosition();
        return;
    case Detection::VerificationCircles::TooFewContours:
        if (!frame.empty())
            mCheckLine = tr("Verification check: %1: %2 shapes found in the verification pattern; at least 30 "
                            "expected.")
                             .arg(ip)
                             .arg(v.contours);
        mRun.log(QStringLiteral("#S00060 - Detected Contours is not enough."));
        ++mRetryCount;
        verifyPosition();
        return;
    case Detection::VerificationCircles::TooFewCircles:
        mCheckLine = tr("Verification check: %1: %2 dots found in the verification pattern; at least 90 expected.")
                         .arg(ip)
                         .arg(v.circles.size());
        mRun.log(QStringLiteral("#S00060 - Detected Temp Feature is not enough."));
        ++mRetryCount;
        verifyPosition();
        return;
    case Detection::VerificationCircles::Ok:
        break;
    }
    mRun.log(QStringLiteral("$S00014 - Start to analysis maps."));
    mRun.log(QStringLiteral("$S00015 - Finish get the maps."));
    // The 3 x 3 grid of the same projector gives the dots their order, and at() below must not be
    // reached without one. A missing grid uses up an attempt like any other failure.
    if (mCurrent < 0 || mCurrent >= mJudgeGrids.size()) {
        mCheckLine = tr("Verification check: %1: no 3 x 3 judgement to put the dots in order by.").arg(ip);
        ++mRetryCount;
        verifyPosition();
        return;
    }
    Detection::PointMap temp;
    try {
        temp = Detection::analyseMaps(v.circles, mDetectParams, v.judgeIndex, mJudgeGrids.at(mCurrent));
    } catch (const cv::Exception &) {
        mCheckLine = tr("Verification check: %1: the %2 dots found could not be put in order.")
                         .arg(ip)
                         .arg(v.circles.size());
        ++mRetryCount;
        verifyPosition();
        return;
    }
    mRun.log(QStringLiteral("$S00016 - Finish map arrangement."));
    mRun.log(QStringLiteral("$S00017 - Finish building vanish space."));
    mRun.log(QStringLiteral("$S00018 - Finish building filter the feature."));
    analyseVerification(temp, frame.size());
}

void GeometryRun::analyseVerification(const Detection::PointMap &temp, cv::Size frame)
{
    const CalibrationView::Form form = mRun.view()->form();
    // The four lists take the same index, so entry i of each belongs to projector i, and verifying
    // a projector again replaces its entries. collectCapture() later reads the parameters, and
    // buildMaps() takes the ordered dots as one of its patterns.
    storeAt(mTempMaps, mCurrent, temp);
    storeAt(mFeatureMaps, mCurrent, toRows(temp));
    storeAt(mProjectorParams, mCurrent, mDetectParams);
    storeAt(mFilterSettings, mCurrent, QList<double>{form.circleMargin, form.threshold, form.radius});
    mRun.view()->raiseWindow();
    // Sent before the coverage is looked at, so a projector the camera sees only in part still
    // counts as verified and the warning does not hold up the run.
    emit verified();
    warnPartlySeen(temp, frame);
}

// A projector whose picture reaches past the camera's picture is measured
// only where the camera sees it: the user hears which one and how much, and
// may move the camera or the lens and verify again, or go on.
void GeometryRun::warnPartlySeen(const Detection::PointMap &temp, cv::Size frame)
{
    // Less than this past the frame is within what the dots tell.
    const double tolerance = 8.0;
    const Detection::CameraCoverage seen =
        Detection::cameraCoverage(temp, frame, cv::Size(Defaults::PanelWidth, Defaults::PanelHeight), tolerance);
    if (!seen.outside(tolerance))
        return;
    const QString ip = mRun.setup().calibIPs.value(mCurrent);
    QString what;
    switch (seen.farthest) {
    case Detection::CameraCoverage::Left:
        what = tr("%1 is partly outside the camera's picture: its picture reaches about %2 camera pixels past the "
                  "left edge (%3 % of it is not seen).");
        break;
    case Detection::CameraCoverage::Top:
        what = tr("%1 is partly outside the camera's picture: its picture reaches about %2 camera pixels past the "
                  "top edge (%3 % of it is not seen).");
        break;
    case Detection::CameraCoverage::Right:
        what = tr("%1 is partly outside the camera's picture: its picture reaches about %2 camera pixels past the "
                  "right edge (%3 % of it is not seen).");
        break;
    case Detection::CameraCoverage::Bottom:
        what = tr("%1 is partly outside the camera's picture: its picture reaches about %2 camera pixels past the "
                  "bottom edge (%3 % of it is not seen).");
        break;
    }
    // The share is shown as at least 1 %: a share of 0.002 would round to 0 % and contradict the
    // sentence it stands in.
    what = what.arg(ip).arg(qRound(seen.pixels)).arg(std::max(1, qRound(100.0 * seen.share)));
    const QString code = QStringLiteral("#S00079 - ");
    mRun.log(code + what);
    CalibrationView::Box box;
    box.title = tr("Warning");
    box.text = code + what + QLatin1Char('\n')
               + tr("The part the camera does not see is not measured. Turn the camera or move the lens until the "
                    "camera sees the whole picture and verify again, or go on with Next.");
    box.message = true;
    box.listing = true;
    mRun.view()->tell(box);
}

// ---- Collection of the shifted grids ----------------------------------------------

// Stage 1, 2 or 3 collects pattern 2, 3 or 4; after six failed attempts the
// stage gives up with the camera error of its own.
void GeometryRun::collectSlot(int stage)
{
    // Checked at the start of each stage and of each repeat, so a cancelled collection ends here
    // before it asks for another picture.
    if (!mRunning) {
        emit collectionStopped(true, true);
        return;
    }
    if (mRetryCount <= 5) {
        if (stage == 1)
            mRun.log(QStringLiteral("$S00019 - Start to collect the features."));
        // A stage photographs the pattern numbered one higher; the verification grid counts as
        // pattern 1.
        captureAfter(mRun.chainDelayMs(), [this, stage] { collectCapture(stage + 1); });
        return;
    }
    failCollection(stage);
}

void GeometryRun::failCollection(int stage)
{
    mRun.view()->raiseWindow();
    emit collectionStopped(true, false);
    // The stage number goes into the title, so a failure at pattern 3 reads CL2. The sentence is
    // the same for the three stages, and the check line below it tells what was found.
    failBox(tr("Camera Error - CL%1").arg(stage),
            withCheckLine(QStringLiteral("#S00018 - ") + tr("Please change the threshold value and camera parameter."),
                          takeCheckLine(QStringLiteral("#S00018 - "))));
}

void GeometryRun::failBox(const QString &title, const QString &text)
{
    CalibrationView::Box box;
    box.title = title;
    box.text = text;
    mRun.view()->tell(box);
}

void GeometryRun::collectCapture(int n)
{
    // `n` is the pattern, 2 to 4, and n - 1 its stage. Repeating through collectSlot() brings
    // cancelling and the limit of six attempts into play again.
    auto retry = [this, n] {
        ++mRetryCount;
        collectSlot(n - 1);
    };
    const QStringList &ips = mRun.setup().calibIPs;
    // The stages end at 30, 60 and 90. For pattern 3 the bar stands at 60 - 25 = 35 while the
    // picture is judged and moves to 60 once the map is accepted.
    const int e = 30 * (n - 1);
    emit progress(qMax(0, e - 25));
    emit runLabel(runLabelFor(tr("Collect the parameters")));
    const QString ip = ips.value(mCurrent);
    const cv::Mat frame = mRun.view()->cameraPicture().clone();
    // Covers the at() calls below: both lists need an entry for the current projector, which only
    // a finished judgement and verification leave behind.
    if (mCurrent < 0 || mCurrent >= mProjectorParams.size() || mCurrent >= mJudgeGrids.size() || frame.empty()) {
        mCheckLine = frame.empty() ? tr("Pattern %1 check: %2: no camera picture.").arg(n).arg(ip)
                                   : tr("Pattern %1 check: %2: no 3 x 3 judgement to find its dots by.").arg(n).arg(ip);
        mRun.log(QStringLiteral("#S00021 - Detect feature is not enough."));
        retry();
        return;
    }
    const QList<double> params = mProjectorParams.at(mCurrent);
    Detection::PatternMap m;
    // Declared outside the try block, so the check line can still give the number of dots when the
    // second filter throws.
    int found = 0;
    try {
        const int t = int(mRun.view()->form().threshold);
        mRun.log(QStringLiteral("$S00020 - Start to filter the feature at first time."));
        const Detection::CollectionCircles c =
            Detection::filterFeaturesFirst(Detection::dotMask(frame, t), frame, params, mRun.setup().roiPoints);
        mRun.log(QStringLiteral("$S00020 - Detect Judge Point Coordinate is (") + number6(c.judgePoint.x)
                 + QStringLiteral(", ") + number6(c.judgePoint.y) + QStringLiteral(")."));
        found = int(c.circles.size());
        // The 90 only decides whether the second filter is announced. The filter runs in either
        // case, and its status decides what happens next.
        if (c.circles.size() >= 90) {
            mRun.log(QStringLiteral("$S00021 - Start to filter the feature at second time."));
            emit runLabel(runLabelFor(tr("Filter Features")));
        }
        m = Detection::filterFeaturesSecond(c.circles, params, c.judgePoint, n, mJudgeGrids.at(mCurrent));
    } catch (const cv::Exception &) {
        m.status = Detection::PatternMap::TooFewCircles;
    }
    switch (m.status) {
    case Detection::PatternMap::TooFewCircles:
        mCheckLine = tr("Pattern %1 check: %2: %3 dots found; at least 90 expected.").arg(n).arg(ip).arg(found);
        mRun.log(QStringLiteral("#S00021 - Detect feature is not enough."));
        retry();
        return;
    case Detection::PatternMap::NoJudgeDot:
        mCheckLine =
            tr("Pattern %1 check: %2: the yellow judge dot is not among the %3 dots found.").arg(n).arg(ip).arg(found);
        mRun.log(QStringLiteral("$S00022 - Check the target feature."));
        mRun.log(QStringLiteral("#S00021 - Can not clarify yellow target feature."));
        retry();
        return;
    case Detection::PatternMap::TooFewNodes:
        mCheckLine = tr("Pattern %1 check: %2: %3 of the %4 dots found fit the grid; at least 150 expected.")
                         .arg(n)
                         .arg(ip)
                         .arg(m.accepted)
                         .arg(found);
        mRun.log(QStringLiteral("$S00022 - Check the target feature."));
        mRun.log(QStringLiteral("$S00023 - Build the virtual map."));
        mRun.log(QStringLiteral("#S00021 - Didn't get enough feature points."));
        retry();
        return;
    case Detection::PatternMap::Ok:
        break;
    }
    mRun.log(QStringLiteral("$S00022 - Check the target feature."));
    mRun.log(QStringLiteral("$S00023 - Build the virtual map."));
    mRun.log(QStringLiteral("$S00024 - rearrange first true map."));
    // The next stage starts with six attempts of its own; without this it would inherit the
    // failures of the stage before.
    mRetryCount = 0;
    emit progress(e);
    emit runLabel(tr("%1 - Finish TP%2 Map").arg(ip).arg(n));
    mRun.log(QStringLiteral("$S00025 - finish TP") + QString::number(n) + QStringLiteral("map."));
    storePatternMap(n, m.map);
}

void GeometryRun::storePatternMap(int n, const Detection::PointMap &map)
{
    // Pattern 2 goes to entry 0, 3 to entry 1 and 4 to entry 2. The list holds one projector's
    // maps, so the next projector overwrites them. Limiting the index to the list's size turns one
    // past the end into an append.
    storeAt(mPatternMaps, qMin(n - 2, mPatternMaps.size()), map);
    if (n == 2) {
        // The next pattern goes up first and the stage follows after the chain delay;
        // captureAfter() then waits again before the picture is judged.
        showTestPattern(Detection::CollectionGridV);
        chainAfter(mRun.chainDelayMs(), [this] { collectSlot(2); });
    } else if (n == 3) {
        emit progress(60);
        showTestPattern(Detection::CollectionGridHV);
        chainAfter(mRun.chainDelayMs(), [this] { collectSlot(3); });
    } else {
        showTestPattern(Detection::VerificationGrid);
        buildMaps();
    }
}

// ---- Maps of one projector ---------------------------------------------------------

// Why the four patterns of the current projector were refused: which one
// stood apart from the others, and how far.
QString GeometryRun::disagreementText(const Detection::ProjectorMaps &maps) const
{
    const QString ip = mRun.setup().calibIPs.value(mCurrent);
    QString text;
    // With 0 no single pattern could be singled out, so the text gives neither a pattern nor a
    // distance.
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

void GeometryRun::buildMaps()
{
    const QStringList &ips = mRun.setup().calibIPs;
    mRun.log(QStringLiteral("$S00026 - Collect temp map."));
    mRun.log(QStringLiteral("$S00027 - Collect enforce map at first time."));
    mRun.log(QStringLiteral("$S00028 - Collect enforce map at second time."));
    mRun.log(QStringLiteral("$S00029 - build tranformation formular."));
    Detection::ProjectorMaps maps;
    // at() needs these checks: three pattern maps, and a verification map for the current
    // projector.
    if (mPatternMaps.size() >= 3 && mCurrent >= 0 && mCurrent < mTempMaps.size()) {
        // The first of the four maps is the verification grid, kept per projector. The other three
        // are patterns 2, 3 and 4, kept for the current projector only, so this has to run before
        // the next one is collected.
        maps = Detection::buildMaps(mTempMaps.at(mCurrent), mPatternMaps.at(0), mPatternMaps.at(1), mPatternMaps.at(2),
                                    Detection::projectorNodeGrid());
    }
    if (maps.status != Detection::ProjectorMaps::Ok) {
        mRun.view()->raiseWindow();
        if (maps.status == Detection::ProjectorMaps::MissingCorners)
            mPatternMaps.clear();
        emit collectionStopped(true, false);
        const QString ip = ips.value(mCurrent);
        const QString code = QStringLiteral("#S00018 - ");
        if (maps.status == Detection::ProjectorMaps::MissingCorners) {
            mCheckLine = tr("Merge check: %1: the dots around the corner cells of the merged grid are missing.").arg(ip);
            failBox(tr("Camera Error- MergeFeature"),
                    withCheckLine(code + tr("Please change the threshold value and camera parameter."),
                                  takeCheckLine(code)));
        } else if (maps.status == Detection::ProjectorMaps::PatternsDisagree) {
            mCheckLine = maps.agreement.pattern > 0
                             ? tr("Merge check: %1: pattern %2 lies %3 camera pixels away from the others.")
                                   .arg(ip)
                                   .arg(maps.agreement.pattern)
                                   .arg(maps.agreement.distance, 0, 'f', 1)
                             : tr("Merge check: %1: the four patterns do not agree.").arg(ip);
            failBox(tr("Camera Error- MergeFeature"), withCheckLine(code + disagreementText(maps), takeCheckLine(code)));
        } else {
            mCheckLine = tr("Merge check: %1: the maps could not be computed from the dots found.").arg(ip);
            failBox(tr("Merge Error"), withCheckLine(code + maps.error, takeCheckLine(code)));
        }
        return;
    }
    const Detection::PatternAgreement &agreement = maps.agreement;
    if (agreement.status == Detection::PatternAgreement::Corrected)
        mRun.log(QStringLiteral("$S00030 - Pattern %1 of %2 was numbered %3 rows and %4 columns off; moved back.")
                     .arg(agreement.pattern)
                     .arg(ips.value(mCurrent))
                     .arg(agreement.rowShift)
                     .arg(agreement.columnShift));
    if (maps.strayNodes > 0)
        mRun.log(QStringLiteral("$S00030 - %1 dots off the surface of the others were left out.").arg(maps.strayNodes));
    mRun.log(QStringLiteral("$S00030 - Finish build whole map."));
    // Stored only once the status is Ok, so a projector that was refused adds nothing to the two
    // lists. The tiling and the stacking judge by the length of mCameraMaps whether there is
    // enough to work with.
    storeAt(mProjectorMaps, mCurrent, maps.projectorMap);
    storeAt(mCameraMaps, mCurrent, maps.cameraMap);
    emit mapsBuilt();

    if (mCurrent < ips.size() - 1) {
        mRun.log(QStringLiteral("$S00031 - Switch next projector."));
        mRun.shutters().send(ips.at(mCurrent), 1);
        // Moved on after the old projector's shutter was told to shut and before
        // projectorCollected() is sent, so whoever receives the signal already finds the next
        // projector as the current one. The delayed callback reads the new index too and opens
        // that projector.
        ++mCurrent;
        emit projectorCollected();
        mRun.shutters().later(mRun.scaled(500), [this] {
            const QStringList &calib = mRun.setup().calibIPs;
            if (mCurrent < calib.size())
                mRun.shutters().send(calib.at(mCurrent), 0);
        });
        // No chain step is scheduled for the next projector here; its measurement begins with
        // another call of verify().
        return;
    }
    // Written once, after the last projector. A file that fails is only logged and the run goes
    // on, because the mapping below works from the lists in memory and not from these files.
    for (const QString &name : {QStringLiteral("CameraMaps"), QStringLiteral("ProjectorMaps")}) {
        const QStringList failed = Detection::writeMapsCsv(mRun.runFolder(), name, ips,
                                                           name == QLatin1String("CameraMaps") ? mCameraMaps
                                                                                                : mProjectorMaps);
        for (const QString &file : failed)
            mRun.log(QStringLiteral("#S00029 - Can not write ") + file + QStringLiteral("."));
    }
    mRun.log(QStringLiteral("$S00032 - send out result of camera maps and projector maps."));
    const int method = mRun.setup().methodIndex();
    // Index 1 is the tiled wall and 3 the stacked picture; with any other index the run ends here
    // with its maps and no target area.
    if (method == 1)
        buildTiling();
    else if (method == 3)
        buildStacking();
}

// ---- Target areas into the panels --------------------------------------------------

void GeometryRun::setProMaps(int n, int w, int h)
{
    QLOG_DEBUG() << "[GeometryRun] SetProMaps: slicesheet = " << n << ", ScreenWidth = " << w
                 << ", ScreenHeight = " << h;
    mReferenceNodes = Detection::referenceNodes(n, w, h);
}

// Appends its results instead of storing them at `i`. Callers clear the offsets, and the nodes in
// a soft run, then call it for 0, 1, 2 and so on and stop at the first false. Only in that order
// does entry i belong to projector i.
bool GeometryRun::mapProjector(int i)
{
    // One grid for the whole run, built at first use: the mapping measures the offsets against it
    // and writeWarpFileFor() computes its tables from it. Its 9 nodes a side match the 9 x 9 asked
    // for there.
    if (mReferenceNodes.isEmpty())
        setProMaps(9, Defaults::PanelWidth, Defaults::PanelHeight);
    if (i < 0 || i >= mCameraMaps.size() || i >= mProjectorMaps.size() || i >= mTargetGrids.size())
        return false;
    const Detection::AreaMapping m =
        Detection::mapAreaToProjector(mCameraMaps.at(i), mProjectorMaps.at(i), mTargetGrids.at(i), mReferenceNodes);
    mNodeCells << m.cells;
    if (softCalibration())
        mProjectorNodes << m.panelNodes;
    // Offsets are kept only for a complete mapping, so writeWarpFileFor() finds no entry for a
    // projector that failed. The check line tells how many nodes were reached.
    if (m.ok)
        mNodeOffsets << m.offsets;
    else
        mCheckLine = mappingCheckLine(i, m.mapped);
    return m.ok;
}

// How much of projector i's target area its detected dots cover; for a
// tiled wall whose blend is wider than where the projectors overlap, that
// too.
QString GeometryRun::mappingCheckLine(int i, int mapped) const
{
    const RunSetup &s = mRun.setup();
    // Rows times the length of the first row, 81 for a 9 x 9 grid. value() makes a missing grid
    // count as 0 nodes instead of reading past the list.
    const int nodes = mTargetGrids.value(i).size() * mTargetGrids.value(i).value(0).size();
    const QString line =
        tr("Mapping check: %1: %2 of %3 target nodes lie on its detected dots.").arg(s.calibIPs.value(i)).arg(mapped).arg(nodes);
    if (s.methodIndex() != 1)
        return line;
    // A layout of one column has no neighbours side by side, and one of one row none above each
    // other. The width is then 0, which cannot exceed an overlap, so that direction is not named
    // as the cause.
    const struct { const Detection::Overlap &overlap; int width; } ways[2] = {
        {mWallOverlaps.across, s.layoutCols > 1 ? mBlendingWidth : 0},
        {mWallOverlaps.down, s.layoutRows > 1 ? mBlendingHeight : 0}};
    for (const auto &way : ways) {
        // Compared in whole pixels: an overlap of 99.7 counts as 99, so a blend of 100 is reported
        // as too wide and one of 99 is not.
        if (way.overlap.valid() && way.width > std::floor(way.overlap.pixels))
            return tr("Mapping check: %1: %2 of %3 target nodes lie on its dots; the blend, %4 pixels, is wider than "
                      "the narrowest overlap, %5 pixels.")
                .arg(s.calibIPs.value(i))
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
bool GeometryRun::writeWarpFileFor(int i)
{
    CalibrationHost *host = mRun.host();
    const QString ip = mRun.setup().calibIPs.value(i);
    // The offsets are missing when the projector's mapping failed or has not been run.
    if (i >= mNodeOffsets.size()) {
        mCheckLine = tr("Mapping check: %1: its target area was not mapped.").arg(ip);
        return false;
    }
    CalibrationWarp warp;
    // geometryWarning() chooses its text by whether this is set. A name left from an earlier file
    // would turn a failure of the tables into a report about writing.
    mWarpWriteError.clear();
    if (!warp.computeWarpTables(9, 9, mNodeOffsets.at(i), mReferenceNodes)) {
        mCheckLine = tr("Warp table check: %1: the warp tables could not be computed from its nodes.").arg(ip);
        return false;
    }
    // Without a host to ask, the default panel size stands in. The size matters because the
    // catalogue gives the warp engine for a certain resolution.
    const QSize size = host ? host->activeResolution(ip) : Defaults::PanelSize;
    // The warp engine the projector's catalogue gives for that panel.
    const int type = mRun.catalogue().getDctType(ip, size.width(), size.height());
    const int version = mRun.catalogue().getDctVersion(ip);
    const QString base = CalibrationWarp::baseName(mRun.runFolder(), mRun.setup().methodName, ip);
    QLOG_DEBUG() << "[GeometryRun] generateWarpFile, sIP = " << ip << ", DCT_Type = " << type
                 << ", DCT_Version = " << version << ", resolution = " << size << "\nfileName = " << base;
    if (!warp.generateWarpFile(base, type, version)) {
        mRun.log(QStringLiteral("#S00029 - open file for write fail: ") + base + QStringLiteral(".txt"));
        // Set only when the writing itself failed; geometryWarning() and the corner correction
        // show it to the user.
        mWarpWriteError = base + QStringLiteral(".txt");
        mCheckLine = tr("Warp file check: %1: its warp file could not be written.").arg(ip);
        return false;
    }
    mDctType = type;
    // Added only after the file was written, so the list names no file that failed. Callers clear
    // it before they start a new set.
    mWarpFiles << base + QStringLiteral(".txt");
    return true;
}

void GeometryRun::geometryWarning(const QString &code)
{
    QString text;
    // A file that could not be written is named by itself, since checking the camera or the
    // projectors would not help there. Other failures get the general list.
    if (!mWarpWriteError.isEmpty())
        text = code + tr("The warp file can not be written") + QStringLiteral(":\n")
               + QDir::toNativeSeparators(mWarpWriteError);
    else
        text = code + tr("Please check following item.") + QStringLiteral("\n1. ") + tr("Camera Setting")
               + QStringLiteral("\n2. ") + tr("Projectors") + QStringLiteral("\n3. ") + tr("Camera position")
               + QStringLiteral("\n4. ") + tr("Input of selection");
    // Cleared once told, so the next warning does not report the same file again.
    mWarpWriteError.clear();
    CalibrationView::Box box;
    box.title = tr("Warning");
    box.text = withCheckLine(text, takeCheckLine(code));
    box.size = QSize(300, 140);
    mRun.view()->tell(box);
}

// ---- Tiled wall ----------------------------------------------------------------------

// Which projector's picture none of the layout's blending cells lies in.
QString GeometryRun::cellCheckLine(const Detection::BlendingArea &area) const
{
    const RunSetup &s = mRun.setup();
    // Entry 4 of a label row is compared with the projectors' addresses, and the first one not
    // found is named. The count at the end covers the case where each address turns up and the
    // split is refused all the same.
    QStringList matched;
    for (const QStringList &labels : area.labels)
        matched << labels.value(4);
    for (const QString &ip : s.calibIPs)
        if (!matched.contains(ip))
            return tr("Blending cell check: %1 lies in no cell of the %2 x %3 layout.")
                .arg(ip)
                .arg(s.layoutCols)
                .arg(s.layoutRows);
    return tr("Blending cell check: %1 of %2 projectors lie in a cell of the %3 x %4 layout.")
        .arg(area.labels.size())
        .arg(s.calibIPs.size())
        .arg(s.layoutCols)
        .arg(s.layoutRows);
}

void GeometryRun::lastShutterOpen()
{
    // Used where a tiled run fails. With three projectors the shutters are sent 1, 1 and 0, so
    // only the last one, which was measured just before, stays open.
    const QStringList &ips = mRun.setup().calibIPs;
    for (int i = 0; i < ips.size(); ++i)
        mRun.shutters().send(ips.at(i), i == ips.size() - 1 ? 0 : 1);
}

void GeometryRun::allShuttersOpen()
{
    for (const QString &ip : mRun.setup().calibIPs)
        mRun.shutters().send(ip, 0);
}

void GeometryRun::buildTiling()
{
    const RunSetup &s = mRun.setup();
    const QStringList &ips = s.calibIPs;
    mTargetGrids.clear();
    // Counts projectors with finished maps, not those listed for calibration, as the layout is
    // worked out from the maps.
    if (mCameraMaps.size() < 2) {
        // Nothing to tile: said, not left silent.
        mCheckLine = tr("Tiling check: %1 of %2 projectors have maps; a wall needs two.").arg(mCameraMaps.size()).arg(ips.size());
        geometryWarning(QStringLiteral("#S00022 - "));
        emit collectionStopped(true, true);
        emit finished(false);
        return;
    }
    mRun.log(QStringLiteral("$S00031 - Build BoundingBox and blending edges."));
    const cv::Mat frame = mRun.view()->cameraPicture();
    // The layout needs the size of the camera picture; without a picture 1920 x 1080 is assumed.
    const Detection::TilingLayout layout =
        Detection::tileWall(mCameraMaps, frame.empty() ? cv::Size(1920, 1080) : frame.size());
    mRun.log(QStringLiteral("$S00031 - Calculate minimal area of projection."));
    mRun.log(QStringLiteral("$S00032 - Try to define blending area."));
    mTileCells = layout.tileCells;
    const Detection::Quad &wall = layout.wallCorners;
    // Top row first, left before right. The corner corrections and applyBlendWidths() rely on this
    // order when they index [row][column].
    mTargetCorners = {{wall.tl, wall.tr}, {wall.bl, wall.br}};

    mNodeOffsets.clear();
    mWallOverlaps = Detection::measureOverlaps(layout, mCameraMaps, mProjectorMaps);
    // A single row has no neighbour above or below to blend with: a layout of one row and three
    // columns keeps its blend width and gets height 0. This has to come before the fit, which
    // takes both values as its start.
    if (s.layoutRows <= 1)
        mBlendingHeight = 0;
    if (s.layoutCols <= 1)
        mBlendingWidth = 0;
    emit blendDirectionsFixed(s.layoutCols <= 1, s.layoutRows <= 1);
    // A blend cannot be wider than the projectors overlap: the widths the
    // run started with follow the narrowest overlap the camera measured,
    // and an overlap too narrow for any blend stops the run here, saying so.
    const Detection::BlendFit fit =
        Detection::fitBlendWidths(mWallOverlaps, s.layoutRows, s.layoutCols, mBlendingWidth, mBlendingHeight);
    if (fit.status == Detection::BlendFit::TooNarrow) {
        // The percentages refer to the panel side the blend runs along, the width for neighbours
        // side by side and the height for those above each other. A need of 96 pixels across a
        // 1920 wide panel reads 5.0 %.
        const double side = fit.tooNarrowAcross ? double(Defaults::PanelWidth) : double(Defaults::PanelHeight);
        const QString first = ips.value(fit.tooNarrow.first), second = ips.value(fit.tooNarrow.second);
        // Less than one whole pixel is told as no overlap at all, so the user does not read of an
        // overlap of 0 pixels that is merely too narrow.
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
        geometryWarning(softCalibration() ? QStringLiteral("#S00021 - ") : QStringLiteral("#S00022 - "));
        lastShutterOpen();
        mRun.view()->raiseWindow();
        emit collectionStopped(!softCalibration(), true);
        emit finished(false);
        return;
    }
    // The old widths are copied here, before the fitted ones replace them below, so that the log
    // can give both.
    const struct { bool narrowed; const Detection::Overlap &overlap; int before; int after; } followed[2] = {
        {fit.acrossNarrowed, mWallOverlaps.across, mBlendingWidth, fit.blendH},
        {fit.downNarrowed, mWallOverlaps.down, mBlendingHeight, fit.blendV}};
    for (const auto &f : followed)
        if (f.narrowed)
            mRun.log(QStringLiteral("$S00032 - %1 and %2 overlap by %3 pixels: the blend width follows it (%4 before).")
                         .arg(ips.value(f.overlap.first), ips.value(f.overlap.second))
                         .arg(f.after)
                         .arg(f.before));
    // The fitted values become the widths of the run: the split below uses them, and so does a
    // later move of a corner.
    mBlendingWidth = fit.blendH;
    mBlendingHeight = fit.blendV;
    mRun.log(QStringLiteral("$S00032 - Compute Blending Area."));
    const Detection::BlendingArea area =
        Detection::computeBlendingArea(s.layoutRows, s.layoutCols, wall.tl, wall.bl, wall.tr, wall.br, mBlendingWidth,
                                       mBlendingHeight, mTileCells, ips, s.displayGeometry.size() == ips.size());
    // The blend widths are kept per projector of the run: a split that
    // misses one leaves them as they were (the run goes back below).
    if (area.labels.size() == ips.size())
        mRun.blendingAreas() = area.labels;
    mTargetGrids = area.targetGrids;
    mCellPositions = area.cellPositions;
    mCellIndices = area.cellIndices;
    emit blendWidthsShown(mBlendingWidth, mBlendingHeight);
    mNodeOffsets.clear();

    // mapProjector() takes the grid at the projector's index, so there has to be one for each;
    // with a part missing, the grids would belong to the wrong projectors.
    if (mTargetGrids.size() != ips.size()) {
        mCheckLine = cellCheckLine(area);
        geometryWarning(QStringLiteral("#S00023 - "));
        mRun.view()->raiseWindow();
        emit collectionStopped(true, false);
        emit finished(false);
        return;
    }
    mRun.log(QStringLiteral("$S00032 - Verify soft or hard calibration and search corresponding result."));
    // A soft run keeps panel nodes and draws the result on its output windows. The other kind has
    // to write a warp file for each projector, and its result signal follows only after the last
    // of them.
    if (softCalibration()) {
        mProjectorNodes.clear();
        for (int i = 0; i < ips.size(); ++i) {
            if (mapProjector(i))
                continue;
            geometryWarning(QStringLiteral("#S00021 - "));
            lastShutterOpen();
            mRun.view()->raiseWindow();
            emit collectionStopped(false, true);
            emit finished(false);
            return;
        }
        // The shutters open only after the last projector has mapped. A failure in the loop leaves
        // just one open.
        allShuttersOpen();
        mRun.log(QStringLiteral("$S00032 - Draw the output of test pattern."));
        emit resultShown(true);
        drawProjectionPreview();
        emit finished(true);
        return;
    }
    mWarpFiles.clear();
    for (int i = 0; i < ips.size(); ++i) {
        const bool mapped = mapProjector(i);
        // The file is tried only for a projector that mapped. Either failure has already left its
        // check line, which geometryWarning() adds to the box.
        if (mapped && writeWarpFileFor(i))
            continue;
        geometryWarning(QStringLiteral("#S00022 - "));
        mRun.view()->raiseWindow();
        lastShutterOpen();
        emit collectionStopped(true, true);
        emit finished(false);
        return;
    }
    finishHardRun(true, true);
}

// The end of a hard run: only files that were all written are uploaded.
void GeometryRun::finishHardRun(bool filesOk, bool tiling)
{
    const QStringList &ips = mRun.setup().calibIPs;
    if (!filesOk) {
        // The code tells the two kinds of run apart. Among the callers only the stacking passes
        // false for the files; the tiling gives its own warning before it gets here.
        geometryWarning(tiling ? QStringLiteral("#S00022 - ") : QStringLiteral("#S00020 - "));
        emit collectionStopped(true, false);
        emit finished(false);
        return;
    }
    // The result shows on every projector of the run, stacked as tiled.
    allShuttersOpen();
    if (tiling) {
        mRun.log(QStringLiteral("$S00032 - Draw the output of test pattern."));
        drawGridOverlay(Defaults::PanelWidth, Defaults::PanelHeight);
        // The wait grows with the number of projectors, in whole pairs: five give two scaled
        // seconds, two or three give one. It goes through mRun.after(), so a change of the chain
        // number does not drop it.
        mRun.after(ips.size() / 2 * mRun.scaled(1000), [this] { emit tilingResultReady(); });
    } else {
        mRun.log(QStringLiteral("$S00051 - Draw HDMI output."));
        drawGridOverlay(Defaults::PanelWidth, Defaults::PanelHeight);
        mRun.after(mRun.scaled(1500), [this] { emit stackingResultReady(); });
    }
    // Sent at once, ahead of the delayed result signal, so finished(true) does not yet mean that
    // the result signal has gone out.
    emit finished(true);
}

// Unchanged means that widths, labels and grids are still the ones from before, even if a warning
// was shown. Refused comes after the new ones were taken over and a projector then failed, so a
// caller must not treat the two alike.
GeometryRun::BlendOutcome GeometryRun::applyBlendWidths(int width, int height)
{
    const RunSetup &s = mRun.setup();
    const QStringList &ips = s.calibIPs;
    if (height == mBlendingHeight && width == mBlendingWidth)
        return BlendOutcome::Unchanged;
    if (mTargetCorners.size() < 2 || mTargetCorners.at(0).size() < 2 || mTargetCorners.at(1).size() < 2)
        return BlendOutcome::Unchanged;
    // The corners go in by side, left top and left bottom, then right top and right bottom, while
    // mTargetCorners is indexed by row. Keep the indices in this order or the area is split from
    // swapped corners.
    const Detection::BlendingArea area = Detection::computeBlendingArea(
        s.layoutRows, s.layoutCols, mTargetCorners[0][0], mTargetCorners[1][0], mTargetCorners[0][1],
        mTargetCorners[1][1], width, height, mTileCells, ips, s.displayGeometry.size() == ips.size());
    // Widths that leave a projector without its part change nothing: the
    // result stays the one the projectors have.
    if (area.targetGrids.size() != ips.size() || area.labels.size() != ips.size()) {
        mCheckLine = cellCheckLine(area);
        geometryWarning(QStringLiteral("#S00023 - "));
        return BlendOutcome::Unchanged;
    }
    mBlendingHeight = height;
    mBlendingWidth = width;
    // The one list of blend widths: the previews, the files and the white
    // levels sent to the projectors all read it.
    mRun.blendingAreas() = area.labels;
    mTargetGrids = area.targetGrids;
    mCellPositions = area.cellPositions;
    mCellIndices = area.cellIndices;
    // mapProjector() appends, so without this the old offsets would stay in front and the new ones
    // land at the wrong index.
    mNodeOffsets.clear();
    if (softCalibration()) {
        mProjectorNodes.clear();
        for (int i = 0; i < ips.size(); ++i) {
            if (mapProjector(i))
                continue;
            geometryWarning(QStringLiteral("#S00033 - "));
            return BlendOutcome::Refused;
        }
        drawProjectionPreview();
        return BlendOutcome::Shown;
    }
    mWarpFiles.clear();
    for (int i = 0; i < ips.size(); ++i) {
        // A projector that fails ends the loop, so no result signal is scheduled for a set of
        // files that is not complete.
        if (mapProjector(i) && writeWarpFileFor(i))
            continue;
        geometryWarning(QStringLiteral("#S00034 - "));
        return BlendOutcome::Refused;
    }
    // Drawn only once the last file is written; the result signal then follows after the same wait
    // as at the end of a first run.
    drawGridOverlay(Defaults::PanelWidth, Defaults::PanelHeight);
    mRun.after(ips.size() / 2 * mRun.scaled(1000), [this] { emit tilingResultReady(); });
    return BlendOutcome::Uploading;
}

// ---- Stacked picture -------------------------------------------------------------------

void GeometryRun::buildStacking()
{
    const QStringList &ips = mRun.setup().calibIPs;
    mRun.log(QStringLiteral("$S00050 - Find the bounding box."));
    if (mCameraMaps.isEmpty() || ips.isEmpty()) {
        // Nothing to stack: said, not left silent.
        mCheckLine = tr("Stacking check: %1 of %2 projectors have maps.").arg(mCameraMaps.size()).arg(ips.size());
        geometryWarning(QStringLiteral("#S00020 - "));
        emit collectionStopped(true, false);
        emit finished(false);
        return;
    }
    const Detection::Quad q = Detection::stackingRectangle(mCameraMaps);
    mTargetCorners = {{q.tl, q.tr}, {q.bl, q.br}};
    mTargetGrids.clear();
    mRun.log(QStringLiteral("$S00051 - Slice the warp and search corresponding points."));
    // Stacked projectors show the same picture, so each gets an equal copy of the one rectangle.
    // On a tiled wall each gets a part of its own.
    for (int i = 0; i < ips.size(); ++i)
        mTargetGrids << Detection::subdivideQuad(q.tl, q.tr, q.bl, q.br);
    mNodeOffsets.clear();

    if (!softCalibration()) {
        // Every projector needs its warp file before anything is uploaded:
        // without one (no grid, a failed mapping, a file that could not be
        // written) a missing or stale file would be sent.
        mWarpFiles.clear();
        bool filesOk = !mTargetGrids.isEmpty() && mTargetGrids.size() == ips.size();
        if (!filesOk)
            mCheckLine = tr("Stacking check: no area that all %1 projectors cover.").arg(ips.size());
        // A file that cannot be written ends the loop through its condition, and finishHardRun()
        // gives the warning. A failed mapping warns here and returns, so in both cases the user
        // sees a single box.
        for (int i = 0; filesOk && i < ips.size(); ++i) {
            if (!mapProjector(i)) {
                geometryWarning(QStringLiteral("#S00020 - "));
                emit collectionStopped(true, false);
                emit finished(false);
                return;
            }
            filesOk = writeWarpFileFor(i);
        }
        finishHardRun(filesOk, false);
        return;
    }
    // Cleared for the same reason as the offsets above: the nodes are appended projector by
    // projector, and entry p is drawn on the output of projector p.
    mProjectorNodes.clear();
    for (int i = 0; i < ips.size(); ++i) {
        if (mapProjector(i))
            continue;
        geometryWarning(QStringLiteral("#S00019 - "));
        emit collectionStopped(true, false);
        emit finished(false);
        return;
    }
    mRun.log(QStringLiteral("$S00051 - Draw HDMI output."));
    drawSoftStackingMeshes();
    allShuttersOpen();
    emit resultShown(false);
    emit finished(true);
}

void GeometryRun::drawSoftStackingMeshes()
{
    const cv::Scalar white(255, 255, 255);
    for (int p = 0; p < mProjectorNodes.size(); ++p) {
        const Detection::PointMap &grid = mProjectorNodes.at(p);
        cv::Mat picture = cv::Mat::zeros(Defaults::PanelHeight, Defaults::PanelWidth, CV_8UC3);
        // Node positions are fractions of a pixel, and OpenCV draws lines and circles at whole
        // ones.
        auto node = [&grid](int r, int c) { return cv::Point(cvRound(grid[r][c].x), cvRound(grid[r][c].y)); };
        for (int r = 0; r < grid.size(); ++r) {
            for (int c = 0; c < grid[r].size(); ++c) {
                // Each node draws the line to its right and the one below, so an edge is drawn
                // once: a 9 x 9 grid gives 72 across and 72 down. The test on the next row's
                // length allows for rows of unequal length.
                if (c + 1 < grid[r].size())
                    cv::line(picture, node(r, c), node(r, c + 1), white, 5, cv::LINE_8, 0);
                if (r + 1 < grid.size() && c < grid[r + 1].size())
                    cv::line(picture, node(r, c), node(r + 1, c), white, 5, cv::LINE_8, 0);
            }
        }
        // An empty grid leaves the picture black, since first() and node(0, 0) need an entry to
        // read.
        if (!grid.isEmpty() && !grid.first().isEmpty()) {
            const int last = grid.size() - 1;
            const int lastColumn = grid.first().size() - 1;
            cv::circle(picture, node(0, 0), 10, white, -1, cv::LINE_8, 0);
            cv::circle(picture, node(0, grid[0].size() - 1), 10, white, -1, cv::LINE_8, 0);
            cv::circle(picture, node(last, 0), 10, white, -1, cv::LINE_8, 0);
            // The column is taken from the first row, so a shorter last row goes without the
            // fourth dot instead of being read past its end.
            if (lastColumn < grid[last].size())
                cv::circle(picture, node(last, lastColumn), 10, white, -1, cv::LINE_8, 0);
        }
        showOnWindow(mOutputIndices.value(p, -1), picture, Defaults::PanelWidth, Defaults::PanelHeight);
    }
}
