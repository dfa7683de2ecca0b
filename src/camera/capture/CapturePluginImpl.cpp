// The capture plug-in: OpenCV's VideoCapture for the frames, Qt Multimedia
// for the list of devices. Only this library links them.
#include "camera/CapturePlugin.h"

#include <QCameraInfo>
#include <QObject>

#include <opencv2/videoio.hpp>

namespace {

// Forwards each CaptureSource call to one cv::VideoCapture, so a caller needs no OpenCV video
// library of its own. The bool results are OpenCV's own, passed on unchanged.
class VideoCaptureSource : public CaptureSource
{
public:
    // Names the V4L2 backend, so the index counts V4L2 devices; openFile() leaves the choice of
    // backend to OpenCV.
    bool openV4l2(int index) override { return mCapture.open(index, cv::CAP_V4L2); }
    bool openFile(const std::string &path) override { return mCapture.open(path); }
    bool isOpened() const override { return mCapture.isOpened(); }
    void release() override { mCapture.release(); }
    double get(int property) const override { return mCapture.get(property); }
    bool set(int property, double value) override { return mCapture.set(property, value); }
    bool read(cv::Mat &frame) override { return mCapture.read(frame); }

private:
    mutable cv::VideoCapture mCapture;
};

} // namespace

class VideoCapturePlugin : public QObject, public CapturePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CapturePlugin_iid)
    Q_INTERFACES(CapturePlugin)

public:
    QList<CameraDevice> systemDevices() const override
    {
        QList<CameraDevice> devices;
        // Asked again on each call; the plug-in keeps no list that could go stale.
        for (const QCameraInfo &info : QCameraInfo::availableCameras())
            devices.append({info.description(), info.deviceName()});
        return devices;
    }
    // The caller owns the new source: it has no parent and the plug-in keeps no pointer to it.
    CaptureSource *newSource() const override { return new VideoCaptureSource; }
};

#include "CapturePluginImpl.moc"
