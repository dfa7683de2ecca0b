#include "camera/PictureFiles.h"

#include <QImage>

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

} // namespace PictureFiles
