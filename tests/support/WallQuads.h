#pragma once
// Pictures of projectors as a camera sees them: the four corners (top left,
// top right, bottom right, bottom left) of each panel in a 1920 x 1080
// camera picture, for walls of tiled pictures, turned, keystoned.

#include <QString>
#include <QStringList>

#include <opencv2/core/types.hpp>

#include <array>
#include <cmath>

namespace WallQuads {

using Quad = std::array<cv::Point2d, 4>;

// "x:y:x:y:x:y:x:y", the camera simulator's quad= field.
inline QString text(const Quad &q)
{
    QStringList numbers;
    for (const cv::Point2d &p : q)
        numbers << QString::number(p.x, 'f', 1) << QString::number(p.y, 'f', 1);
    return numbers.join(QLatin1Char(':'));
}

// The corners of a picture `w` x `h` centred on `centre`, turned by
// `degrees` about its centre. topInset pulls the top corners in by that
// share of the width (vertical keystone); leftShrink pulls the left corners
// together by that share of the height, rightShrink the right ones
// (horizontal keystone).
inline Quad picture(cv::Point2d centre, double w, double h, double degrees = 0.0, double topInset = 0.0,
                    double leftShrink = 0.0, double rightShrink = 0.0)
{
    Quad q = {cv::Point2d(-w / 2 + topInset * w, -h / 2 + leftShrink * h),
              cv::Point2d(w / 2 - topInset * w, -h / 2 + rightShrink * h), cv::Point2d(w / 2, h / 2 - rightShrink * h),
              cv::Point2d(-w / 2, h / 2 - leftShrink * h)};
    const double a = degrees * M_PI / 180.0;
    for (cv::Point2d &p : q)
        p = centre + cv::Point2d(p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a));
    return q;
}

// A tiled wall of rows x columns pictures overlapping by `overlap` of a
// picture, `width` camera pixels wide in the middle of the camera picture,
// turned as a whole by `degrees` about the picture's middle; each picture
// keystoned by `topInset` (see picture()). Row by row.
inline QList<Quad> tiled(int rows, int columns, double overlap, double width, double degrees = 0.0,
                         double topInset = 0.0)
{
    const double w = width / (columns - overlap * (columns - 1));
    const double h = w * 1200.0 / 1920.0;
    const double wallH = h * (rows - overlap * (rows - 1));
    const cv::Point2d middle(960, 540);
    const double a = degrees * M_PI / 180.0;
    QList<Quad> quads;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const cv::Point2d own(-width / 2 + w / 2 + c * w * (1 - overlap), -wallH / 2 + h / 2 + r * h * (1 - overlap));
            const cv::Point2d centre =
                middle + cv::Point2d(own.x * std::cos(a) - own.y * std::sin(a), own.x * std::sin(a) + own.y * std::cos(a));
            quads << picture(centre, w, h, degrees, topInset);
        }
    }
    return quads;
}

inline QStringList texts(const QList<Quad> &quads)
{
    QStringList list;
    for (const Quad &q : quads)
        list << text(q);
    return list;
}

} // namespace WallQuads
