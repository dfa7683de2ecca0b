#pragma once

#include <QByteArray>
#include <QString>

#include <opencv2/core.hpp>

// Pictures in files and datagrams, through Qt's image readers and writers
// (the calibration keeps OpenCV's codecs and their libraries out of the
// program).
namespace PictureFiles {

// A compressed picture (JPEG, PNG, ...) as an 8-bit BGR picture; empty when
// the bytes are no picture Qt can read.
cv::Mat decode(const QByteArray &bytes);

// Writes an 8-bit BGR (CV_8UC3) or grey (CV_8UC1) picture in the format its
// suffix names; false when the picture has another type or cannot be written.
bool write(const cv::Mat &picture, const QString &path);

} // namespace PictureFiles
