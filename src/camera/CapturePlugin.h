#pragma once

#include <QList>
#include <QString>
#include <QtPlugin>

#include <opencv2/core.hpp>

#include <string>

// A capture device the calibration can use: its name as the user reads it
// and the device it opens.
struct CameraDevice
{
    QString description;
    QString device; // "/dev/videoN", or a video or picture-sequence file
};

// One opened (or closed) capture source of the capture plug-in.
class CaptureSource
{
public:
    virtual ~CaptureSource() = default;
    // Opens V4L2 device N, or a video or picture-sequence file through the
    // default back ends; OpenCV errors propagate as cv::Exception.
    virtual bool openV4l2(int index) = 0;
    virtual bool openFile(const std::string &path) = 0;
    virtual bool isOpened() const = 0;
    virtual void release() = 0;
    virtual double get(int property) const = 0;
    virtual bool set(int property, double value) = 0;
    // The next frame into `frame`; false when none came.
    virtual bool read(cv::Mat &frame) = 0;
};

// The capture plug-in ("beamdesk_capture"): the machine's capture devices
// and the sources that grab from them. It carries the video back ends
// (OpenCV videoio, Qt Multimedia), which a start of the program does not
// need, so the program loads it only when a camera is first listed or opened.
class CapturePlugin
{
public:
    virtual ~CapturePlugin() = default;
    // The capture devices of this machine, in the system's order.
    virtual QList<CameraDevice> systemDevices() const = 0;
    // A new, closed source; the caller owns it.
    virtual CaptureSource *newSource() const = 0;
};

#define CapturePlugin_iid "org.beamdesk.CapturePlugin/1.0"
Q_DECLARE_INTERFACE(CapturePlugin, CapturePlugin_iid)
