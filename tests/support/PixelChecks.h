#pragma once
// What is drawn, read from a picture of it: the colour a part is mostly
// painted with, how far marks (an icon, a switch's track, a text) stand out
// from the ground they lie on, and where two pictures of one place differ.
// The pictures are grabs of the program's own windows; nothing here compares
// glyphs or antialiasing to the pixel: colours are counted in bins, marks
// are taken at the strength most of them reach, and pictures are compared
// in blocks.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QVector>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <functional>

namespace PixelChecks {

// Relative luminance of an opaque colour (sRGB) and the contrast of two.
inline double channelLight(double c)
{
    return c <= 0.04045 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
}
inline double luminance(QRgb c)
{
    return 0.2126 * channelLight(qRed(c) / 255.0) + 0.7152 * channelLight(qGreen(c) / 255.0)
           + 0.0722 * channelLight(qBlue(c) / 255.0);
}
inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A grab as the checks read it: 32-bit, opaque.
inline QImage readable(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

// Calls `visit` with every pixel of `image` inside `area`.
template <typename Visit>
inline void forEachPixel(const QImage &image, const QRegion &area, Visit visit)
{
    for (const QRect &r : area.intersected(image.rect())) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                visit(line[x] | 0xff000000u);
        }
    }
}

// The colour most of a part is painted with: colours are counted in bins
// of 8 levels per channel, the fullest bin wins and its mean colour is
// returned with its share of the part's pixels.
struct Dominant
{
    QRgb colour = 0;
    double share = 0;
    int pixels = 0;
};
// The most common colour of `area` among those `counts` accepts (every
// colour when none is given).
inline Dominant dominantColour(const QImage &image, const QRegion &area,
                               const std::function<bool(QRgb)> &counts = {})
{
    struct Bin
    {
        int count = 0;
        qint64 r = 0, g = 0, b = 0;
    };
    // One table for every call, emptied again of the bins it filled.
    static thread_local QVector<Bin> bins(1 << 15);
    QVector<int> filled;
    int all = 0;
    forEachPixel(image, area, [&](QRgb c) {
        const int key = (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3);
        Bin &bin = bins[key];
        if (bin.count++ == 0)
            filled << key;
        bin.r += qRed(c);
        bin.g += qGreen(c);
        bin.b += qBlue(c);
        ++all;
    });
    Dominant d;
    d.pixels = all;
    int best = -1;
    for (int key : qAsConst(filled)) {
        const Bin &b = bins.at(key);
        if (best >= 0 && b.count <= bins.at(best).count)
            continue;
        if (counts && !counts(qRgb(int(b.r / b.count), int(b.g / b.count), int(b.b / b.count))))
            continue;
        best = key;
    }
    if (best >= 0) {
        const Bin &b = bins.at(best);
        d.colour = qRgb(int(b.r / b.count), int(b.g / b.count), int(b.b / b.count));
        d.share = double(b.count) / all;
    }
    for (int key : qAsConst(filled))
        bins[key] = Bin();
    return d;
}

// How far the marks inside `area` stand out from `ground`: every pixel
// that differs visibly from the ground (1.15:1) is a mark's pixel; the
// contrast returned is the one a quarter of them reach, so that the soft
// edges antialiasing draws around every stroke do not count against a
// clear mark, and a stray dot does not lift a faint one.
struct Marks
{
    QRgb ground = 0;
    QRgb strongest = 0; // a mark's pixel at the returned contrast
    double contrast = 1;
    int pixels = 0;
};
inline Marks marksOn(const QImage &image, const QRegion &area, QRgb ground)
{
    Marks m;
    m.ground = ground;
    QVector<QPair<double, QRgb>> marks;
    forEachPixel(image, area, [&](QRgb c) {
        const double r = contrast(c, ground);
        if (r >= 1.15)
            marks.append({r, c});
    });
    m.pixels = marks.size();
    if (marks.isEmpty())
        return m;
    const int at = marks.size() / 4;
    std::nth_element(marks.begin(), marks.begin() + at, marks.end(),
                     [](const QPair<double, QRgb> &a, const QPair<double, QRgb> &b) { return a.first > b.first; });
    m.contrast = marks.at(at).first;
    m.strongest = marks.at(at).second;
    return m;
}

// The same on the ground the area is mostly painted with (an icon on its
// button's face).
inline Marks marksOnOwnGround(const QImage &image, const QRegion &area)
{
    return marksOn(image, area, dominantColour(image, area).colour);
}

// Whether `colour` stands on the far side of a theme whose ground is
// `themeGround`: dark in a light theme or light in a dark one, at least
// `minimum` apart.
inline bool offTheme(QRgb colour, QRgb themeGround, double minimum = 4.5)
{
    const bool lightTheme = luminance(themeGround) > 0.4;
    const bool darker = luminance(colour) < luminance(themeGround);
    return lightTheme == darker && contrast(colour, themeGround) >= minimum;
}

// Where the pixels of `colour`'s bin lie in `area`: their bounds and how
// much of the bounds they fill (a block fills nearly all of it, the
// strokes of an icon or a frame's border little).
struct Spread
{
    QRect bounds;
    int pixels = 0;
    double fill() const { return bounds.isEmpty() ? 0 : double(pixels) / (bounds.width() * bounds.height()); }
};
inline Spread spreadOf(const QImage &image, const QRegion &area, QRgb colour)
{
    const auto bin = [](QRgb c) { return (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3); };
    const int wanted = bin(colour);
    Spread s;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const QRect &r : area.intersected(image.rect())) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) {
                if (bin(line[x]) != wanted)
                    continue;
                ++s.pixels;
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    if (s.pixels > 0)
        s.bounds = QRect(QPoint(left, top), QPoint(right, bottom));
    return s;
}

// Where two pictures of one place differ: in blocks of `block` px, a block
// differing when at least `minPixels` of its pixels differ by more than 40
// in a channel; blocks that touch `ignore` (what rightly changes: live
// texts, a caret) are left out.
struct Difference
{
    QSize firstSize;
    QSize secondSize;
    QVector<QRect> blocks;
    QVector<int> differing; // pixels that differ, per block
    QRect bounds;
    bool sizeDiffers() const { return firstSize != secondSize; }
    bool differs() const { return sizeDiffers() || !clusters().isEmpty(); }
    // The places where at least `minPixels` pixels differ: the differing
    // blocks in groups of touching ones, largest first. (A picture drawn a
    // pixel larger or smaller, a status dot scaled from a height taken a
    // moment earlier, differs in fewer.)
    QVector<QRect> clusters(int minPixels = 64) const
    {
        QVector<QPair<QRect, int>> groups;
        QVector<bool> taken(blocks.size(), false);
        for (int i = 0; i < blocks.size(); ++i) {
            if (taken.at(i))
                continue;
            taken[i] = true;
            QVector<int> open{i};
            QRect bound = blocks.at(i);
            int pixels = differing.at(i);
            while (!open.isEmpty()) {
                const QRect near = blocks.at(open.takeLast()).adjusted(-1, -1, 1, 1);
                for (int j = 0; j < blocks.size(); ++j)
                    if (!taken.at(j) && near.intersects(blocks.at(j))) {
                        taken[j] = true;
                        open << j;
                        bound |= blocks.at(j);
                        pixels += differing.at(j);
                    }
            }
            if (pixels >= minPixels)
                groups.append({bound, pixels});
        }
        std::sort(groups.begin(), groups.end(), [](const QPair<QRect, int> &a, const QPair<QRect, int> &b) {
            return a.first.width() * a.first.height() > b.first.width() * b.first.height();
        });
        QVector<QRect> out;
        for (const auto &g : qAsConst(groups))
            out << g.first;
        return out;
    }
};
inline Difference compare(const QImage &firstIn, const QImage &secondIn, const QRegion &ignore = QRegion(),
                          int block = 16, int minPixels = 6)
{
    Difference d;
    d.firstSize = firstIn.size();
    d.secondSize = secondIn.size();
    if (d.sizeDiffers())
        return d;
    const QImage first = readable(firstIn);
    const QImage second = readable(secondIn);
    for (int by = 0; by < first.height(); by += block) {
        for (int bx = 0; bx < first.width(); bx += block) {
            const QRect r = QRect(bx, by, block, block).intersected(first.rect());
            if (ignore.intersects(r))
                continue;
            int differing = 0;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const auto *a = reinterpret_cast<const QRgb *>(first.constScanLine(y));
                const auto *b = reinterpret_cast<const QRgb *>(second.constScanLine(y));
                for (int x = r.left(); x <= r.right(); ++x)
                    if (qAbs(qRed(a[x]) - qRed(b[x])) > 40 || qAbs(qGreen(a[x]) - qGreen(b[x])) > 40
                        || qAbs(qBlue(a[x]) - qBlue(b[x])) > 40)
                        ++differing;
            }
            if (differing >= minPixels) {
                d.blocks << r;
                d.differing << differing;
                d.bounds |= r;
            }
        }
    }
    return d;
}

// The second picture with its differing blocks outlined (and the ignored
// parts hatched), for a look by eye.
inline QImage marked(const QImage &second, const Difference &d, const QRegion &ignore = QRegion())
{
    QImage out = readable(second).copy();
    QPainter p(&out);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(QColor(255, 0, 255, 90), Qt::BDiagPattern));
    for (const QRect &r : ignore)
        p.drawRect(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::red, 2));
    for (const QRect &r : d.clusters())
        p.drawRect(r.adjusted(1, 1, -1, -1));
    return out;
}

} // namespace PixelChecks
