#pragma once

#include "detection/AreaMapping.h"
#include "detection/FeatureMaps.h"
#include "detection/Tiling.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <opencv2/core.hpp>

#include <functional>
#include <vector>

class CalibrationRun;
class QImage;

// The geometry road of a calibration run (methods Screen Alignment and
// Stacking), one projector at a time: the 3 x 3 judgement that learns the
// detection parameters, the verification grid, the collection of the three
// shifted grids, the merge into camera and projector maps; after the last
// projector the tiled wall or the stacked picture with the target areas,
// their mapping into the panels and the warp files; the pictures of the
// result on the pattern windows and the hand corrections of its corners and
// nodes. The detection itself is the pure code of src/detection; this class
// shows the patterns, captures, retries, logs and keeps the results. It
// holds no widget: the panel starts its steps and presents what the signals
// say; boxes, pattern windows and camera pictures go through the run's
// CalibrationView.
class GeometryRun : public QObject
{
    Q_OBJECT
public:
    explicit GeometryRun(CalibrationRun &run);
    ~GeometryRun() override;

    // ---- Steps the wizard starts ----
    // The run's projectors from the first one: every earlier result of the
    // road forgotten (Next on the lens page).
    void begin();
    // Verify on the detection page: the judgement and the verification of
    // the current projector, once every shutter is set.
    void verify();
    // Next on the detection page: the collection of the current projector's
    // patterns, once every shutter is set.
    void collect();
    // Cancel on the running page: the chain stops at its next step.
    void cancel();
    // Back on the detection page from a later projector: the one before.
    void previousProjector();
    // The chain of steps in progress ends (the run is over): none of its
    // steps runs on.
    void stop();
    // The blend widths asked for on the result page: the result computed
    // again (and its warp files written, or its preview drawn).
    enum class BlendOutcome { Unchanged, Refused, Shown, Uploading };
    BlendOutcome applyBlendWidths(int width, int height);

    // ---- Steps of the chain (also run on their own by tests) ----
    void judgePosition();
    void verifyPosition();
    void saveJudgeImages();
    void buildMaps();
    void buildTiling();
    void buildStacking();

    // ---- Pictures on the pattern windows ----
    // Test pattern `kind` (n yellow dots for the identification grid) on
    // every pattern window.
    void showTestPattern(int kind, int n = 0);
    // The result on each projector's window: its grid, target cells and
    // blending zones (the corner chosen marked when all are adjusted).
    void drawProjectionPreview();
    void drawGridOverlay(int width, int height);
    // The adjust picture of the projector chosen on the result page.
    void drawAdjustView();
    void drawNodeOverlay();
    void drawSoftStackingMeshes();

    // ---- Hand corrections on the result page ----
    // The corner of the target area and the node of a projector chosen
    // (99 and 999: none).
    struct Choice
    {
        int cornerRow = 99;
        int cornerColumn = 99;
        int nodeRow = 999;
        int nodeColumn = 999;
    };
    Choice &choice() { return mChoice; }
    // The chosen node of projector p moved by a step (a
    // FineTuning::Direction); false when none is chosen.
    bool nudgeNode(int p, int direction, double step);
    // The chosen corner of the target area moved from (oldX, oldY): by a
    // button or an arrow key, by dragging it, or by letting it go. The
    // projectors are mapped again; one that cannot reach its part puts the
    // corner back (Refused, told in a box); Failed: nothing to map, or a
    // warp file not written.
    enum CornerMove { CornerButton, CornerDrag, CornerRelease };
    enum class Remap { Done, Refused, Failed };
    Remap recomputeCorner(CornerMove move, double oldX, double oldY);
    QList<QList<cv::Point2f>> &targetCorners() { return mTargetCorners; }

    // ---- State and results ----
    int currentProjector() const { return mCurrent; }
    void setCurrentProjector(int index) { mCurrent = index; }
    bool running() const { return mRunning; }
    void setRunning(bool running) { mRunning = running; }
    int retryCount() const { return mRetryCount; }
    void setRetryCount(int count) { mRetryCount = count; }
    // The nominal 9 x 9 warp nodes (n x n for w x h panels).
    void setProMaps(int n, int w, int h);
    // Per projector of the run: 27 x 43 camera points, and the panel points
    // of the same nodes.
    QList<Detection::PointMap> &cameraMaps() { return mCameraMaps; }
    QList<Detection::PointMap> &projectorMaps() { return mProjectorMaps; }
    // The common target area [[TL, TR], [BL, BR]] in camera pixels.
    const QList<QList<cv::Point2f>> &wallCorners() const { return mTargetCorners; }
    // Per matched projector the 9 x 9 target nodes in camera pixels.
    QList<Detection::PointMap> &targetGrids() { return mTargetGrids; }
    // Per mapped projector its 81 node offsets ((panel - reference) / panel size).
    QList<std::vector<QPair<float, float>>> &nodeOffsets() { return mNodeOffsets; }
    // The 9 x 9 reference nodes on the panel the offsets start from.
    Detection::PointMap &referenceNodes() { return mReferenceNodes; }
    // Soft calibration: per projector the 9 x 9 nodes' panel positions.
    QList<QList<QList<cv::Point2f>>> &projectedNodes() { return mProjectorNodes; }
    // Per projector the display output that feeds it (soft calibration only).
    QList<int> &outputIndices() { return mOutputIndices; }
    // Per projector the pattern window that shows it (the layout tool's map).
    QList<int> &projectorWindowIndex() { return mProjectorWindowIndex; }
    // The warp files the last hard run wrote, one per projector.
    const QStringList &warpFiles() const { return mWarpFiles; }
    void clearWarpFiles() { mWarpFiles.clear(); }
    // Per projector its judged 3 x 3 grid, the verification grid's map,
    // the maps of patterns 2, 3 and 4 of the current projector, the filter
    // settings it was verified with, its tile cell.
    QList<Detection::PointMap> &judgeGrids() { return mJudgeGrids; }
    QList<Detection::PointMap> &tempMaps() { return mTempMaps; }
    QList<Detection::PointMap> &patternMaps() { return mPatternMaps; }
    QList<QList<double>> &filterSettings() { return mFilterSettings; }
    QList<Detection::Quad> &tileCells() { return mTileCells; }
    // The detected dots of the current projector (rows of points), for the
    // camera view's overlay.
    QList<std::vector<std::vector<cv::Point2f>>> &featureMaps() { return mFeatureMaps; }
    // The blend widths the run works with (panel pixels of 1920 x 1200).
    int blendingWidth() const { return mBlendingWidth; }
    int blendingHeight() const { return mBlendingHeight; }
    void resetBlendWidths();
    // The projector i's target area mapped into its panel; its warp file.
    bool mapProjector(int i);
    bool writeWarpFileFor(int i);
    // The DCT type of the last warp file written.
    int dctType() const { return mDctType; }
    // The warp file that could not be written last ("" when none).
    QString warpWriteError() const { return mWarpWriteError; }
    // Whether each projector has a display output of its own.
    bool softCalibration() const;

signals:
    // The verification of the current projector: verified (its map kept),
    // or stopped (failed, with a box, or a shutter not set).
    void verified();
    void verificationStopped();
    // A step of the chain found the run cancelled: the detection page again.
    void chainCancelled();
    // The collection of the current projector stopped (cancelled, a
    // failure told in a box, a shutter not set): the detection page again,
    // with the threshold preview or not, its look refreshed or not.
    void collectionStopped(bool thresholdPreview, bool refreshLook);
    // The current projector's maps were built: the step bar's Back and
    // Next are shown again (the next projector's page or the result enables
    // them).
    void mapsBuilt();
    // The current projector was collected; the next one is current.
    void projectorCollected();
    // The result is on the result page (soft calibration, or stacking);
    // Back shown with it or not.
    void resultShown(bool backShown);
    // The progress of a collection: the bar, and the running page's line.
    void progress(int value);
    void runLabel(const QString &text);
    // The blend widths the run works with, and the directions a one-row or
    // one-column layout has no blend in.
    void blendWidthsShown(int width, int height);
    void blendDirectionsFixed(bool across, bool down);
    // A hard run's files are written: the upload of the tiling result
    // (sig_TilingResult) or of the stacking result follows.
    void tilingResultReady();
    void stackingResultReady();
    // A moved corner changed the warp files of a hard run: they are played
    // on the projectors again (the stacking's upload).
    void resultUploadWanted();
    // A geometry run ended: true with its results on page 5 (soft) or its
    // warp files written and the upload started (hard).
    void finished(bool ok);

private:
    void chainAfter(int ms, std::function<void()> step);
    // A step that judges the camera's picture of what was just shown (a
    // pattern, a shutter): it runs `ms` later, once the camera has
    // delivered pictures taken after the change.
    void captureAfter(int ms, std::function<void()> capture);
    void captureWhenFresh(std::function<void()> capture, QDeadlineTimer giveUp);
    static constexpr int FreshPictureWaitMs = 30000;
    QString judgeImagePath(const QString &name) const;
    QString runLabelFor(const QString &text) const;
    QString parameterMessage() const;
    void failJudgement(bool judge);
    void verifyCapture();
    void analyseVerification(const Detection::PointMap &temp, cv::Size frame);
    void warnPartlySeen(const Detection::PointMap &temp, cv::Size frame);
    void collectSlot(int stage);
    void failCollection(int stage);
    void collectCapture(int n);
    void storePatternMap(int n, const Detection::PointMap &map);
    QString disagreementText(const Detection::ProjectorMaps &maps) const;
    void finishHardRun(bool filesOk, bool tiling);
    void lastShutterOpen();
    // The result is shown: every projector of the run lit again.
    void allShuttersOpen();
    QString mappingCheckLine(int i, int mapped) const;
    QString cellCheckLine(const Detection::BlendingArea &area) const;
    // The failure box of a geometry step: its code's text and the line of
    // the check that failed, which the program log gets too.
    void geometryWarning(const QString &code);
    QString takeCheckLine(const QString &code);
    static QString withCheckLine(const QString &text, const QString &line);
    void failBox(const QString &title, const QString &text);
    void showOnWindow(int window, const cv::Mat &bgr, int width, int height);
    void keepAt(int i);

    CalibrationRun &mRun;
    int mCurrent = 0;
    int mRetryCount = 0;
    bool mRunning = true;
    quint64 mChain = 0; // the chain of steps in progress (chainAfter)
    QList<double> mDetectParams;                 // the current projector's six judgement parameters
    QList<Detection::PointMap> mJudgeGrids;
    QList<int> mOutputIndices;
    QList<QList<double>> mProjectorParams;       // per projector its judgement parameters
    QList<QList<double>> mFilterSettings;        // per projector: circle margin, threshold, radius
    QList<Detection::PointMap> mTempMaps;
    QList<Detection::PointMap> mPatternMaps;
    QList<std::vector<std::vector<cv::Point2f>>> mFeatureMaps;
    QList<Detection::PointMap> mCameraMaps;
    QList<Detection::PointMap> mProjectorMaps;
    QList<QList<QPointF>> mFeatureGrid;          // the expected feature grid of the collection
    QList<Detection::Quad> mTileCells;
    QList<QList<cv::Point2f>> mTargetCorners;
    QList<Detection::PointMap> mTargetGrids;
    QList<QPoint> mCellPositions;                // per matched projector its cell (column, row)
    QList<int> mCellIndices;
    QList<std::vector<QPair<float, float>>> mNodeOffsets;
    QList<QList<QList<int>>> mNodeCells;
    Detection::PointMap mReferenceNodes;
    QList<QList<QList<cv::Point2f>>> mProjectorNodes;
    QList<int> mProjectorWindowIndex;
    QStringList mWarpFiles;
    QString mWarpWriteError;
    QString mCheckLine;                          // the check that failed last (takeCheckLine())
    Detection::WallOverlaps mWallOverlaps;       // the last tiled wall's narrowest overlaps
    int mBlendingWidth = 384;
    int mBlendingHeight = 240;
    int mDctType = 0;
    Choice mChoice;
};
