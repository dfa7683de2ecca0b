/*
 * Moves pictures between compressed bytes, OpenCV matrices and image files by laying a view of one
 * library's type over the other's pixels; BGR888 has the channel order of CV_8UC3, so nothing is
 * reordered. write() works on the caller's thread, while writeLater() queues the same call on a
 * one-thread pool that waitForWrites() drains.
 */
#include "camera/PictureFiles.h"

#include <QImage>
#include <QRunnable>
#include <QThreadPool>

namespace PictureFiles {

cv::Mat decode(const QByteArray &bytes)
{
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes))
        return cv::Mat();
    image = image.convertToFormat(QImage::Format_BGR888);
    if (image.isNull())
        return cv::Mat();
    const cv::Mat view(image.height(), image.width(), CV_8UC3, const_cast<uchar *>(image.constBits()),
                       size_t(image.bytesPerLine()));
    // The view only borrows the pixels of the local image, which are freed on return, so the
    // result must be a deep copy.
    return view.clone();
}

bool write(const cv::Mat &picture, const QString &path)
{
    if (picture.empty() || picture.depth() != CV_8U)
        return false;
    QImage::Format format;
    if (picture.channels() == 3)
        format = QImage::Format_BGR888;
    else if (picture.channels() == 1)
        format = QImage::Format_Grayscale8;
    else
        return false;
    const QImage view(picture.data, picture.cols, picture.rows, int(picture.step), format);
    return view.save(path);
}

namespace {

// One writer thread: the pictures are written in the order handed over. At
// the program's end the pictures still queued are written before it exits.
QThreadPool &writer()
{
    static QThreadPool pool;
    static const bool single = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(single)
    return pool;
}

} // namespace

void writeLater(const cv::Mat &picture, const QString &path)
{
    // Copying a cv::Mat shares its pixels; without the clone, a caller reusing its frame would
    // change the picture still waiting in the queue.
    const cv::Mat copy = picture.clone();
    writer().start(QRunnable::create([copy, path] { write(copy, path); }));
}

void waitForWrites()
{
    writer().waitForDone();
}

} // namespace PictureFiles
