#pragma once

#include "calibration/ColourMatch.h"
#include "calibration/ColourMeasurement.h"
#include "calibration/ColourRun.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <opencv2/core.hpp>

#include <memory>
#include <vector>

class CalibrationRun;
class QTimer;

// The colour road of a calibration run (method Image Matching), without
// widgets: the search for each projector's screen region, the automatic
// colour match ("Auto") with its measurements through the camera, the
// colour-value table the colour page edits, the result files at the end,
// and the reply-driven colour apply and colour reset runs. The decisions
// themselves (reply parsing, statistics, the correction step, the runs'
// steps and progress) are ColourMeasurement, ColourMatch, ColourSettings
// and ColourRun; this class feeds them and acts on the result. The panel
// starts its steps and presents what the signals say.
class ColourRoad : public QObject
{
    Q_OBJECT
public:
    explicit ColourRoad(CalibrationRun &run);
    ~ColourRoad() override;

    // ---- The screen-region search (Next on page 2) ----
    void startRegionSearch();
    void detectRegion();   // one tick of the search
    void findSquares(const cv::Mat &mask);
    QList<std::vector<cv::Point>> &regionQuads() { return mRegionQuads; }
    QList<cv::Point> &regionCentres() { return mRegionCentres; }
    int &regionIndex() { return mRegionIndex; }
    QTimer *regionTimer() const { return mRegionTimer; }

    // ---- The automatic colour match ("Auto") ----
    void startMatch();
    void correctionTick(); // one tick of the match
    // Cancel: the match ends, every value back as it was, without a box.
    void cancelMatch();
    // The run is left: the region search and the match end (the match's
    // values back as they were), without a box.
    void stop();
    QTimer *colourTimer() const { return mColourTimer; }
    std::unique_ptr<ColourMatch> &match() { return mMatch; }
    ColourMatch::Report &report() { return mReport; }
    int shownMatchColour() const { return mShownMatchColour; }
    quint64 &sceneVersion() { return mSceneVersion; }
    quint64 &measureRequest() { return mMeasureRequest; }
    quint64 &measureScene() { return mMeasureScene; }
    QList<QPoint> &measurePoints() { return mMeasurePoints; }
    // What the screens or a projector show changed: measurements wait for
    // pictures taken from now on.
    void sceneChanged();
    // Intervals of the colour measurement and the region search (1500 ms),
    // and how long a run waits for a new camera picture before it stops (6 s).
    void setIntervals(int measureMs, int regionMs);
    void setPictureWaitMs(int ms) { mPictureWaitMs = ms; }

    // ---- The network camera's analyses ----
    // An analysis answer to request `request` (0: an answer taken as the
    // one waited for, as tests hand it in), and a request left unanswered.
    void cameraAnswer(const QString &answer, quint64 request = 0);
    void cameraUnanswered(const QString &text, quint64 request);
    // The 3 x 3 features the camera found (one entry per capture).
    QList<QList<QList<QPointF>>> &detectedFeatures() { return mDetectedFeatures; }
    QList<double> &judgeList() { return mJudgeList; }
    int &collectStage() { return mCollectStage; }
    int &retryCount() { return mRetryCount; }

    // ---- The colour table and the colour page ----
    // Per projector eight entries of three values: seven colours and the
    // light power.
    ColourMeasurement::HsgTable &hsgValues() { return mHsgValues; }
    int &colourStep() { return mColourStep; }
    // The stored colour results of the group (Apply).
    QList<QStringList> &colorResults() { return mColorResults; }
    // The commands the colour apply or reset run sent so far.
    int sendIndex() const { return mSendIndex; }
    // One solid colour on every pattern window, each placed on its output.
    void showSolidColor(int r, int g, int b);
    void showStepColour(int step);
    static QString stepLabel(int step);
    static int stepProgress(int step);
    // The colour results written and stored in the project (Finish on page 6).
    void finish();
    // One HSG value to a projector; nothing when its model has no key for it.
    void sendHsgHue(const QString &ip, char colour, int value);
    void sendHsgSaturation(const QString &ip, char colour, int value);
    void sendHsgGain(const QString &ip, char colour, int value);
    void sendHsgWhiteGain(const QString &ip, char colour, int value);

    // ---- Colour apply and reset runs ----
    void startReset();
    void beginReset();
    void startApply();
    void resetReply(bool status, const QString &ip, const QStringList &result);
    void applyReply(bool status, const QString &ip, const QStringList &result);
    // The end of the colour reset: every projector's table entry where the
    // reset left it.
    void resetDone(const QString &address);

    // A projector's shutter failed: a match or a region search that runs
    // stops. True when the match told it in its own box.
    bool stopForShutter(const QString &why);

signals:
    // The region search stopped (its box told why, or a shutter): page 2.
    void regionSearchStopped();
    // Every projector's region was found: the colour page.
    void regionsFound();
    // The match's progress on the running page.
    void matchProgress(int value, const QString &label);
    // The camera's light lowered (exposure in Hz, ISO) for the match.
    void cameraLightChanged(int exposureHz, int iso);
    // The match stopped (told in a box) or finished (its report in a box):
    // the colour page.
    void matchStopped();
    void matchFinished();
    // A colour apply ended (restoreDisplay), a colour reset ended (the
    // colour page prepared for `address`, page 1).
    void restoreWanted();
    void resetEnded(const QString &address);

private:
    void requireFreshPicture();
    bool freshPictureForTick(int intervalMs, bool regionSearch);
    void stopForMissingPictures(bool regionSearch);
    void takeRegionReply(const QStringList &parts, quint64 request);
    void applyPointsReply(const QStringList &parts);
    void finishRegionCheck();
    ColourMatch::Setup matchSetup() const;
    void showMatchColour(int colour);
    void showMatchProgress();
    void takeSumReply(const QStringList &parts, quint64 request);
    void takeMeasurement(const QVector<ColourMeasurement::Levels> &levels);
    void sendColourChanges(const QList<ColourMatch::Change> &changes);
    void settingTaken(quint64 run, const QString &ip, bool taken);
    void cameraClipped();
    void stopMatch(const QString &why);
    void finishMeasurement();
    QString matchReport() const;
    void message(const QString &title, const QString &text, bool listing = false);
    void runReply(int kind, bool status, const QString &ip, const QStringList &result);
    void runAction(int kind, ColourRun::Action action, const QString &lastAddress);
    bool sendStep(int kind, int step, int projector);
    void endRun(int kind, const QString &lastAddress);

    CalibrationRun &mRun;
    QTimer *mRegionTimer;
    QTimer *mColourTimer;
    int mRetryCount = 0;
    int mColourStep = 0;
    int mCollectStage = 0;
    ColourMeasurement::HsgTable mHsgValues;
    QList<QStringList> mColorResults;
    QList<std::vector<cv::Point>> mRegionQuads;
    QList<cv::Point> mRegionCentres;
    int mRegionIndex = 0;
    bool mSquareFound = false;
    quint64 mRegionRequest = 0;         // the "getregion=" waited for (0: none)
    quint64 mRegionScene = 0;
    QList<QList<QList<QPointF>>> mDetectedFeatures; // per capture, rows of 3 x 3 feature points
    QList<double> mJudgeList;
    int mColourIntervalMs = 1500;
    int mRegionIntervalMs = 1500;
    int mPictureWaitMs = 6000;
    int mTicksWithoutPicture = 0;
    // The automatic match: one camera request at a time, tied to the scene
    // (what the screens and the projectors show) it was sent in.
    std::unique_ptr<ColourMatch> mMatch;
    ColourMatch::Report mReport;        // of the last match that ended
    QString mReportText;                // what the user was told about it
    int mShownMatchColour = -1;         // the colour the pattern windows show for the match
    quint64 mSceneVersion = 0;          // grows with every change of what the camera sees
    quint64 mMeasureRequest = 0;        // the camera request a measurement waits for (0: none)
    quint64 mMeasureScene = 0;          // the scene it was sent in
    QList<QPoint> mMeasurePoints;       // its points
    int mUnansweredRequests = 0;        // camera requests in a row that got no answer
    int mFaultyAnswers = 0;             // measurements in a row that did not fit the request
    int mPendingSettings = 0;           // colour settings sent and not yet answered
    quint64 mSettingsRun = 0;           // answers to settings of an ended run do nothing
    int mCameraLightStep = -1;          // step of dimmerCameraSettings in force (-1: none)
    QStringList mCameraNotes;           // what was done about the camera during the match
    // The colour apply or reset in progress.
    std::unique_ptr<ColourRun> mColourRun;
    int mColourRunKind = 0;             // CameraCommands::ApplyColorCalibration or ResetColor
    QList<QPair<int, int>> mColourUnsent; // (projector, step) that had nothing to send
    int mSendIndex = 0;
};
