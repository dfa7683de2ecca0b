#pragma once

#include "calibration/CalibrationRun.h"
#include "calibration/CameraMainWidget.h"
#include "calibration/ColourRoad.h"
#include "calibration/GeometryRun.h"
#include "calibration/ProjectorShutters.h"
#include "calibration/RunTransfers.h"

// The calibration panel's own parts that its tests reach: its wizard
// buttons' slots, its boxes and pattern windows, and the pictures its camera
// view shows. The run the panel presents (its setup with the
// chosen projector, geometry and colour roads, transfers), the camera link,
// the lens repeat and the fine-tuning state the tests reach directly through
// the panel's own accessors. Each is named here, and nothing else of the
// panel's inside is open to a test.
// Test-only: nothing of the program includes it.
class CameraMainWidgetTestAccess
{
public:
    // Wizard buttons, run as their clicks run them.
    static void next(CameraMainWidget &w) { w.on_pushButton_Next_clicked(); }
    static void back(CameraMainWidget &w) { w.on_pushButton_Back_clicked(); }
    static void cancelCalibration(CameraMainWidget &w) { w.on_pushButton_CancelCalibration_clicked(); }
    static void defaultGeometry(CameraMainWidget &w) { w.on_pushButton_defaultGeometry_clicked(); }
    static void getParameter(CameraMainWidget &w) { w.slot_GetParameter(); }
    static void createRunObjects(CameraMainWidget &w) { w.createRunObjects(); }
    static void enableResultFrames(CameraMainWidget &w) { w.enableResultFrames(true); }
    // How many connections a signal of the panel has.
    static int receivers(const CameraMainWidget &w, const char *signal) { return w.receivers(signal); }
    static void showNetworkErrors(CameraMainWidget &w) { w.showNetworkErrors(); }
    static void cameraWarning(CameraMainWidget &w, const QString &title, const QString &text, QSize size)
    {
        w.cameraWarning(title, text, size);
    }

    // Boxes and pattern windows
    static auto &msgBox(CameraMainWidget &w) { return w.mMsgBox; }
    static auto &patternWindows(CameraMainWidget &w) { return w.mPatternWindows; }
    static auto &patternImage(CameraMainWidget &w) { return w.mPatternImage; }

    // The camera's pictures
    static auto &displayFrame(CameraMainWidget &w) { return w.displayFrame; }
    static auto &cameraFrame(CameraMainWidget &w) { return w.cameraFrame; }
    static void takeCameraPicture(CameraMainWidget &w, const cv::Mat &picture) { w.takeCameraPicture(picture); }
    // The timer whose ticks grab the local camera's pictures.
    static QTimer *frameTimer(CameraMainWidget &w) { return w.mFrameTimer; }
};
