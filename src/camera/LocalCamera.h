#pragma once

#include "camera/CapturePlugin.h"

#include <QList>
#include <QString>

#include <opencv2/core.hpp>

#include <memory>

// The local capture device of the calibration, over OpenCV's VideoCapture
// in the capture plug-in, which is loaded on the first call that needs it.
// A device "/dev/videoN" opens index N through the V4L2 back end; any other
// text names a video or picture-sequence file ("frame_%03d.png"), opened
// through OpenCV's default back ends (tests and demonstrations).
// Without the plug-in the list is empty and nothing opens; the reason is
// logged.
class LocalCamera
{
public:
    LocalCamera();
    ~LocalCamera();
    LocalCamera(const LocalCamera &) = delete;
    LocalCamera &operator=(const LocalCamera &) = delete;

    // The capture devices of this machine, in Qt Multimedia's order.
    static QList<CameraDevice> systemDevices();

    // V4L2 index of "/dev/videoN"; -1 for any other text.
    static int v4l2Index(const QString &device);

    // Opens the device; OpenCV errors propagate as cv::Exception.
    bool open(const QString &device);
    bool isOpened() const;
    void release();

    // Device properties (cv::CAP_PROP_* of opencv2/videoio.hpp); a property
    // set on a closed device does nothing, one read from it is 0.
    double get(int property) const;
    bool set(int property, double value);

    // The next frame; empty when none came.
    cv::Mat read();

    // The capture plug-in, loaded on the first call; null (and the reason
    // logged once) when it cannot be loaded.
    static CapturePlugin *plugin();
    // Whether the plug-in has been loaded in this process.
    static bool pluginLoaded();

private:
    std::unique_ptr<CaptureSource> mSource;
};
