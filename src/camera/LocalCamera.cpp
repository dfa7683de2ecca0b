#include "camera/LocalCamera.h"

#include <QCameraInfo>
#include <QRegularExpression>

QList<CameraDevice> LocalCamera::systemDevices()
{
    QList<CameraDevice> devices;
    for (const QCameraInfo &info : QCameraInfo::availableCameras())
        devices.append({info.description(), info.deviceName()});
    return devices;
}

int LocalCamera::v4l2Index(const QString &device)
{
    static const QRegularExpression re(QStringLiteral("^/dev/video(\\d+)$"));
    const QRegularExpressionMatch m = re.match(device);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

bool LocalCamera::open(const QString &device)
{
    mCapture.release();
    const int index = v4l2Index(device);
    if (index >= 0)
        return mCapture.open(index, cv::CAP_V4L2);
    return mCapture.open(device.toStdString());
}

bool LocalCamera::set(int property, double value)
{
    if (!mCapture.isOpened())
        return false;
    return mCapture.set(property, value);
}

cv::Mat LocalCamera::read()
{
    cv::Mat frame;
    if (mCapture.isOpened())
        mCapture.read(frame);
    return frame;
}
