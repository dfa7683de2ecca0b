/*
 * Forwards camera calls to a source object made by the capture plug-in. The first call that needs
 * the plug-in loads it through plugin(), and open() creates the source once and reuses it for
 * later devices. Without a source, reading gives an empty frame and setting a property fails.
 */
#include "camera/LocalCamera.h"

#include "log/QsLog.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QRegularExpression>

#include <dlfcn.h>

namespace {

// Set by plugin() alone, so pluginLoaded() can answer without causing a load.
bool gPluginLoaded = false;

// The folder of the program or library that holds this code: the capture
// plug-in is built and installed beside it.
QString ownFolder()
{
    Dl_info info;
    // dladdr names the binary that contains the given function, which may be a library rather than
    // the program.
    if (dladdr(reinterpret_cast<void *>(&LocalCamera::v4l2Index), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QString();
}

} // namespace

CapturePlugin *LocalCamera::plugin()
{
    // A static initialiser runs once, so a failed load is remembered too and not tried again. The
    // loader's end of scope does not unload the library.
    static CapturePlugin *const loaded = [] () -> CapturePlugin * {
        QPluginLoader loader(QDir(ownFolder()).filePath(QStringLiteral("libbeamdesk_capture.so")));
        // Loaded once for the life of the process: its objects live as long.
        QObject *instance = loader.instance();
        CapturePlugin *p = qobject_cast<CapturePlugin *>(instance);
        if (!p) {
            QLOG_WARN() << "The camera capture cannot be loaded:" << loader.errorString();
        }
        gPluginLoaded = p != nullptr;
        return p;
    }();
    return loaded;
}

bool LocalCamera::pluginLoaded()
{
    return gPluginLoaded;
}

LocalCamera::LocalCamera() = default;
LocalCamera::~LocalCamera() = default;

QList<CameraDevice> LocalCamera::systemDevices()
{
    CapturePlugin *p = plugin();
    return p ? p->systemDevices() : QList<CameraDevice>();
}

// The whole text must match: "/dev/video2" gives 2, while "/dev/video" and "/dev/video2x" give -1
// and are opened as files.
int LocalCamera::v4l2Index(const QString &device)
{
    static const QRegularExpression re(QStringLiteral("^/dev/video(\\d+)$"));
    const QRegularExpressionMatch m = re.match(device);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

bool LocalCamera::open(const QString &device)
{
    // The old device is let go before the new one is opened, so it stays closed even if the
    // opening fails.
    release();
    if (!mSource) {
        CapturePlugin *p = plugin();
        if (!p)
            return false;
        mSource.reset(p->newSource());
    }
    const int index = v4l2Index(device);
    if (index >= 0)
        return mSource->openV4l2(index);
    return mSource->openFile(device.toStdString());
}

bool LocalCamera::isOpened() const
{
    return mSource && mSource->isOpened();
}

void LocalCamera::release()
{
    if (mSource)
        mSource->release();
}

double LocalCamera::get(int property) const
{
    return mSource ? mSource->get(property) : 0.0;
}

bool LocalCamera::set(int property, double value)
{
    if (!isOpened())
        return false;
    return mSource->set(property, value);
}

cv::Mat LocalCamera::read()
{
    cv::Mat frame;
    if (isOpened())
        mSource->read(frame);
    return frame;
}
