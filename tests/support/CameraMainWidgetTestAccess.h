#pragma once

#include "calibration/CameraMainWidget.h"

// The inner parts of the calibration panel that its tests reach: the state a
// test prepares or checks around one step of the wizard, and the steps it
// runs on their own. Each is named here, and nothing else of the panel's
// inside is open to a test. Test-only: nothing of the program includes it.
class CameraMainWidgetTestAccess
{
public:
    // Wizard buttons, run as their clicks run them.
    static void next(CameraMainWidget &w) { w.on_pushButton_Next_clicked(); }
    static void back(CameraMainWidget &w) { w.on_pushButton_Back_clicked(); }
    static void cancelCalibration(CameraMainWidget &w) { w.on_pushButton_CancelCalibration_clicked(); }
    static void defaultGeometry(CameraMainWidget &w) { w.on_pushButton_defaultGeometry_clicked(); }

    // Steps of the panel's runs on their own.
    static void getParameter(CameraMainWidget &w) { w.slot_GetParameter(); }
    static void readControlTcpData(CameraMainWidget &w, const QString &answer, quint64 request = 0)
    {
        w.readControlTcpData(answer, request);
    }
    static void beginColourReset(CameraMainWidget &w) { w.beginColourReset(); }
    static void judgePosition(CameraMainWidget &w) { w.slot_judgePosition(); }
    static void saveJudgeImages(CameraMainWidget &w) { w.saveJudgeImages(); }
    static void buildMaps(CameraMainWidget &w) { w.buildMaps(); }
    static void buildStacking(CameraMainWidget &w) { w.slot_BuildStacking(); }
    static void startFinishSequence(CameraMainWidget &w) { w.startFinishSequence(); }
    static void finishRestoreRun(CameraMainWidget &w) { w.finishRestoreRun(); }
    static void createRunObjects(CameraMainWidget &w) { w.createRunObjects(); }
    static void enableResultFrames(CameraMainWidget &w) { w.enableResultFrames(); }
    static QString whiteLevelLine(const CameraMainWidget &w, CameraMainWidget::Side side, const QString &ip,
                                  const QString &width, QString *why)
    {
        return w.whiteLevelLine(side, ip, width, why);
    }
    static QString unsendableWhiteLevel(const CameraMainWidget &w, const QList<QStringList> &widths)
    {
        return w.unsendableWhiteLevel(widths);
    }
    // How many connections a signal of the panel has.
    static int receivers(const CameraMainWidget &w, const char *signal) { return w.receivers(signal); }

    // The panel's state that its public readers do not show or a test
    // prepares, by the part of the panel that holds it.

    // Frame and owned objects
    static auto &msgBox(CameraMainWidget &w) { return w.mMsgBox; }
    static auto &method(CameraMainWidget &w) { return w.mMethod; }
    static auto &methodName(CameraMainWidget &w) { return w.mMethodName; }
    static auto &patternWindows(CameraMainWidget &w) { return w.mPatternWindows; }
    static auto &patternImage(CameraMainWidget &w) { return w.mPatternImage; }

    // Projector group and selection
    static auto &projectorIPs(CameraMainWidget &w) { return w.mProjectorIPs; }
    static auto &calibIPs(CameraMainWidget &w) { return w.mCalibIPs; }
    static auto &layoutProjectorCount(CameraMainWidget &w) { return w.mLayoutProjectorCount; }
    static auto &layoutRows(CameraMainWidget &w) { return w.mLayoutRows; }
    static auto &layoutCols(CameraMainWidget &w) { return w.mLayoutCols; }
    static auto &groupTag(CameraMainWidget &w) { return w.mGroupTag; }
    static auto &targetIP(CameraMainWidget &w) { return w.mTargetIP; }
    static auto &targetIndex(CameraMainWidget &w) { return w.mTargetIndex; }

    // Display outputs
    static auto &displayGeometry(CameraMainWidget &w) { return w.mDisplayGeometry; }
    static auto &mosaicAvailable(CameraMainWidget &w) { return w.mMosaicAvailable; }
    static auto &mosaicSpanning(CameraMainWidget &w) { return w.mMosaicSpanning; }
    static auto &mosaicGridSize(CameraMainWidget &w) { return w.mMosaicGridSize; }
    static auto &mosaicDisplayCount(CameraMainWidget &w) { return w.mMosaicDisplayCount; }

    // Camera
    static auto &displayFrame(CameraMainWidget &w) { return w.displayFrame; }
    static auto &cameraFrame(CameraMainWidget &w) { return w.cameraFrame; }
    static auto &cameraConnected(CameraMainWidget &w) { return w.mCameraConnected; }
    static auto &networkCamera(CameraMainWidget &w) { return w.mNetworkCamera; }
    static auto &remoteCamera(CameraMainWidget &w) { return w.mRemoteCamera; }
    static auto &cameraIP(CameraMainWidget &w) { return w.mCameraIP; }
    static auto &udpSocket(CameraMainWidget &w) { return w.mUdpSocket; }
    static auto &lensPressCount(CameraMainWidget &w) { return w.mLensPressCount; }

    // Region of interest
    static auto &roiPolygon(CameraMainWidget &w) { return w.mRoiPolygon; }
    static auto &roiPoints(CameraMainWidget &w) { return w.mRoiPoints; }

    // Detection and mapping (overlays of the live view)
    static auto &regionQuads(CameraMainWidget &w) { return w.mRegionQuads; }
    static auto &regionCentres(CameraMainWidget &w) { return w.mRegionCentres; }
    static auto &regionIndex(CameraMainWidget &w) { return w.regionIndex; }
    static auto &retryCount(CameraMainWidget &w) { return w.mRetryCount; }
    static auto &currentProjector(CameraMainWidget &w) { return w.currentProjector; }
    static auto &collectStage(CameraMainWidget &w) { return w.mCollectStage; }
    static auto &calibrationRunning(CameraMainWidget &w) { return w.mCalibrationRunning; }

    // Results, preview and fine-tuning
    static auto &projectorWindowIndex(CameraMainWidget &w) { return w.mProjectorWindowIndex; }
    static auto &projectorNodes(CameraMainWidget &w) { return w.mProjectorNodes; }
    static auto &targetCorners(CameraMainWidget &w) { return w.mTargetCorners; }
    static auto &blendingAreas(CameraMainWidget &w) { return w.mBlendingAreas; }
    static auto &colorResults(CameraMainWidget &w) { return w.mColorResults; }
    static auto &projectorPanelWidth(CameraMainWidget &w) { return w.mProjectorPanelWidth; }
    static auto &projectorPanelHeight(CameraMainWidget &w) { return w.mProjectorPanelHeight; }
    static auto &blendingWidth(CameraMainWidget &w) { return w.mBlendingWidth; }
    static auto &selectedCornerX(CameraMainWidget &w) { return w.mSelectedCornerX; }
    static auto &selectedCornerY(CameraMainWidget &w) { return w.mSelectedCornerY; }
    static auto &singleXindex(CameraMainWidget &w) { return w.mSingleXindex; }
    static auto &singleYindex(CameraMainWidget &w) { return w.mSingleYindex; }
    static auto &cornerDragging(CameraMainWidget &w) { return w.mCornerDragging; }
    static auto &pointSelected(CameraMainWidget &w) { return w.mPointSelected; }
    static auto &fineTuneReady(CameraMainWidget &w) { return w.mFineTuneReady; }
    static auto &sendIndex(CameraMainWidget &w) { return w.mSendIndex; }
    static auto &writeAfterPlay(CameraMainWidget &w) { return w.mWriteAfterPlay; }
    static auto &calibrationStarted(CameraMainWidget &w) { return w.mCalibrationStarted; }
    static auto &stepDelayMs(CameraMainWidget &w) { return w.mStepDelayMs; }

    // Projector commands
    static auto &modelType(CameraMainWidget &w) { return w.mModelType; }
    static auto &finishStages(CameraMainWidget &w) { return w.mFinishStages; }

    // Colour calibration
    static auto &colorStep(CameraMainWidget &w) { return w.mColorStep; }
    static auto &hsgValues(CameraMainWidget &w) { return w.mHsgValues; }
    static auto &detectedFeatures(CameraMainWidget &w) { return w.mDetectedFeatures; }
    static auto &judgeList(CameraMainWidget &w) { return w.mJudgeList; }
    static auto &colourMatch(CameraMainWidget &w) { return w.mColourMatch; }
    static auto &colourReport(CameraMainWidget &w) { return w.mColourReport; }
    static int shownMatchColour(const CameraMainWidget &w) { return w.mShownMatchColour; }
    static auto &sceneVersion(CameraMainWidget &w) { return w.mSceneVersion; }
    static auto &measureRequest(CameraMainWidget &w) { return w.mMeasureRequest; }
    static auto &measureScene(CameraMainWidget &w) { return w.mMeasureScene; }
    static auto &measurePoints(CameraMainWidget &w) { return w.mMeasurePoints; }

    // Timers (created on the first entry)
    static auto &regionTimer(CameraMainWidget &w) { return w.mRegionTimer; }
    static auto &lensTimer(CameraMainWidget &w) { return w.mLensTimer; }
    static auto &colorTimer(CameraMainWidget &w) { return w.mColorTimer; }

    // Geometry run (CameraMainWidget_geometry.cpp)
    static auto &judgeGrids(CameraMainWidget &w) { return w.mJudgeGrids; }
    static auto &outputIndices(CameraMainWidget &w) { return w.mOutputIndices; }
    static auto &filterSettings(CameraMainWidget &w) { return w.mFilterSettings; }
    static auto &tempMaps(CameraMainWidget &w) { return w.mTempMaps; }
    static auto &patternMaps(CameraMainWidget &w) { return w.mPatternMaps; }
    static auto &cameraMaps(CameraMainWidget &w) { return w.mCameraMaps; }
    static auto &projectorMaps(CameraMainWidget &w) { return w.mProjectorMaps; }
    static auto &tileCells(CameraMainWidget &w) { return w.mTileCells; }
    static auto &nodeOffsets(CameraMainWidget &w) { return w.mNodeOffsets; }
    static auto &referenceNodes(CameraMainWidget &w) { return w.mReferenceNodes; }

    // Set-up
    static auto &askSaveFileName(CameraMainWidget &w) { return w.mAskSaveFileName; }
};
