/*
 * Answers the calls made to the calibration page by tracing them with their argument; no camera is
 * opened. The one piece of state is a running flag, which reports what setCameraRunning() last
 * stored until slot_StopCamera() clears it.
 */
#pragma once

// Stand-in for the calibration page, until it exists.

#include "mainwindow/placeholders/stubtrace.h"

class CameraMainWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    using PlaceholderWidget::PlaceholderWidget;
    bool isCameraRunning() const { return mCameraRunning; }
    void setCameraRunning(bool running) { mCameraRunning = running; }
    void closePatternWindows() { trace("closePatternWindows"); }
public slots:
    void slot_SetProjectorIP(QString Groupname) { trace("slot_SetProjectorIP", Groupname); }
    void slot_SetSelectedIP(QString TargetIP) { trace("slot_SetSelectedIP", TargetIP); }
    void slot_StopCamera()
    {
        trace("slot_StopCamera");
        mCameraRunning = false;
    }
signals:
    void sig_ChangeGroup(QString Groupname);
    void SwitchLayoutEditState(bool Status);

protected:
    // False until setCameraRunning(true), as nothing in this class starts a camera.
    bool mCameraRunning = false;
};
