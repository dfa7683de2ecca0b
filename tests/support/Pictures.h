#pragma once
// Compares pictures the way a user sees them. Drawing an icon goes through a
// premultiplied pixmap (and maybe a smooth scaling or a blend) whose rounding
// depends on the processor's SIMD path: a semi-transparent pixel may come out
// a level or two apart on another machine. Pictures are therefore compared
// premultiplied, channel by channel, within a small tolerance that only such
// rounding stays inside; another picture, another theme's icon or a blank
// one differs far beyond it (tests show that with a wrong picture).

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QtTest>

#include <cstdlib>

// Levels (of 255) a channel may differ by through rounding alone.
constexpr int kPictureRounding = 2;

// What an icon shows at `size` (normal mode, the given state).
inline QImage iconPicture(const QIcon &icon, const QSize &size = QSize(64, 64), QIcon::State state = QIcon::Off)
{
    return icon.pixmap(size, QIcon::Normal, state).toImage();
}

// The picture of a file or resource, scaled smoothly to `size` when given.
inline QImage filePicture(const QString &path, const QSize &size = QSize())
{
    const QImage image(path);
    if (image.isNull() || !size.isValid() || image.size() == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Empty when the pictures have one size and every channel of every
// premultiplied pixel lies within `tolerance`; otherwise what differs first.
inline QString pictureDifference(const QImage &got, const QImage &want, int tolerance = kPictureRounding)
{
    if (got.isNull() || want.isNull())
        return QStringLiteral("a picture is empty (got %1, expected %2)")
            .arg(got.isNull() ? QStringLiteral("none") : QStringLiteral("one"),
                 want.isNull() ? QStringLiteral("none") : QStringLiteral("one"));
    if (got.size() != want.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(got.width())
            .arg(got.height())
            .arg(want.width())
            .arg(want.height());
    const QImage a = got.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = want.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < a.height(); ++y) {
        const auto *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = ra[x];
            const QRgb q = rb[x];
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
                || std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > tolerance)
                return QStringLiteral("pixel (%1,%2) is #%3 (premultiplied), expected #%4")
                    .arg(x)
                    .arg(y)
                    .arg(p, 8, 16, QLatin1Char('0'))
                    .arg(q, 8, 16, QLatin1Char('0'));
        }
    }
    return QString();
}

inline bool samePicture(const QImage &got, const QImage &want, int tolerance = kPictureRounding)
{
    return pictureDifference(got, want, tolerance).isEmpty();
}

// Fails the test with the first differing pixel when the pictures differ.
#define COMPARE_PICTURE(got, want)                                                                                     \
    do {                                                                                                               \
        const QString pictureDiff_ = pictureDifference((got), (want));                                                 \
        QVERIFY2(pictureDiff_.isEmpty(), qPrintable(pictureDiff_));                                                    \
    } while (false)
