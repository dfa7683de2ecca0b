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

// Writes a copy of the picture as write() does, on a thread of its own, in
// the order the pictures were handed over (of two for one path the later is
// left). For pictures kept for a look, which no step waits for: a full-size
// PNG holds the window for a second or more on a busy machine.
void writeLater(const cv::Mat &picture, const QString &path);
// Returns once every picture handed to writeLater before is written.
void waitForWrites();

} // namespace PictureFiles
