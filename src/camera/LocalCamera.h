#pragma once

#include <QList>
#include <QString>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <functional>

// A capture device the calibration can use: its name as the user reads it
// and the device it opens.
struct CameraDevice
{
    QString description;
    QString device; // "/dev/videoN", or a video or picture-sequence file
};

// The local capture device of the calibration, over OpenCV's VideoCapture.
// A device "/dev/videoN" opens index N through the V4L2 back end; any other
// text names a video or picture-sequence file ("frame_%03d.png"), opened
// through OpenCV's default back ends (tests and demonstrations).
class LocalCamera
{
public:
    // The capture devices of this machine, in Qt Multimedia's order.
    static QList<CameraDevice> systemDevices();

    // V4L2 index of "/dev/videoN"; -1 for any other text.
    static int v4l2Index(const QString &device);

    // Opens the device; OpenCV errors propagate as cv::Exception.
    bool open(const QString &device);
    bool isOpened() const { return mCapture.isOpened(); }
    void release() { mCapture.release(); }

    // Device properties (cv::CAP_PROP_*); a property set on a closed device
    // does nothing.
    double get(int property) const { return mCapture.get(property); }
    bool set(int property, double value);

    // The next frame; empty when none came.
    cv::Mat read();

private:
    mutable cv::VideoCapture mCapture;
};
