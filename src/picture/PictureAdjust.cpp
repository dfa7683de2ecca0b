#include "PictureAdjust.h"

#include <QColor>
#include <QPainter>

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

// The loops below are written without branches so that the compiler turns
// them into vector code (see the file's compile options).

// On x86-64 the row loops are also built for AVX2 and picked at run time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define BEAMDESK_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define BEAMDESK_VECTOR_CLONES
#endif

namespace {

inline int clampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
inline int imax(int a, int b) { return a > b ? a : b; }
inline int imin(int a, int b) { return a < b ? a : b; }

inline uint32_t pack(uint32_t r, uint32_t g, uint32_t b) { return 0xff000000u | (r << 16) | (g << 8) | b; }

// floor(n / 60) for 0 <= n < 74898 (2^21 / 60 rounded up; exact in that range).
inline int div60(int n) { return (n * 34953) >> 21; }

// floor(x / y) for 0 <= x < 2^27, 0 < y < 2^18: the float quotient is at most
// one off, the remainder puts it right.
inline int divFloor(int x, int y)
{
    int q = int(float(x) / float(y));
    const int rest = x - q * y;
    q -= rest < 0 ? 1 : 0;
    q += rest >= y ? 1 : 0;
    return q;
}

QImage asArgb(const QImage &image)
{
    if (image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool usable(const QImage &source, const QImage *working)
{
    return working && !source.isNull() && working->format() == QImage::Format_ARGB32
           && working->size() == source.size();
}

// Runs rows(first, last) over the rows 0 .. height - 1; large pictures in
// stripes, on this thread and the idle threads of Qt's pool. More stripes
// than cores keep the work balanced when other programs hold some of the
// cores. Helpers only join when a pool thread is free at once, and this
// thread works through the stripes itself, so that a busy pool never makes
// it wait for a helper to start.
template <typename F>
void forRowBands(int height, int width, F rows)
{
    if (height <= 0)
        return;
    if (qint64(width) * height < 250000) {
        rows(0, height);
        return;
    }
    const int stripes = std::min(16, height);
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int s = next++; s < stripes; s = next++)
            rows(int(qint64(height) * s / stripes), int(qint64(height) * (s + 1) / stripes));
    };
    QSemaphore finished;
    int helpers = 0;
    const int wanted = std::min(stripes, QThread::idealThreadCount()) - 1;
    for (int i = 0; i < wanted; ++i) {
        if (!QThreadPool::globalInstance()->tryStart([&] {
                work();
                finished.release();
            }))
            break;
        ++helpers;
    }
    work();
    finished.acquire(helpers);
}

// The working picture's pixels for writing from several threads. QImage
// copies share their pixels until one side writes, and every non-const
// access checks that; taking the pixels once here, before the threads start,
// gives the working picture its own (a copy handed out earlier keeps the old
// ones) and leaves the threads plain memory.
struct Target
{
    explicit Target(QImage *image) : bits(image->bits()), stride(image->bytesPerLine()) {}
    uint32_t *line(int y) const { return reinterpret_cast<uint32_t *>(bits + qsizetype(y) * stride); }
    uchar *bits;
    qsizetype stride;
};

// Runs row(in, out, width) over every row of src into working; the row
// functions take restrict pointers so that their loops vectorise.
template <typename Row>
void forEachRow(const QImage &src, QImage *working, Row row)
{
    const int w = src.width();
    const Target out(working);
    forRowBands(src.height(), w, [&src, out, w, &row](int first, int last) {
        for (int y = first; y < last; ++y)
            row(reinterpret_cast<const uint32_t *>(src.constScanLine(y)), out.line(y), w);
    });
}

BEAMDESK_VECTOR_CLONES
void brightnessRow(const uint32_t *__restrict in, uint32_t *__restrict out, int n, int offset)
{
    for (int x = 0; x < n; ++x) {
        const uint32_t p = in[x];
        const int r = clampByte(int((p >> 16) & 0xff) + offset);
        const int g = clampByte(int((p >> 8) & 0xff) + offset);
        const int b = clampByte(int(p & 0xff) + offset);
        out[x] = pack(uint32_t(r), uint32_t(g), uint32_t(b));
    }
}

// Saturation and hue are QColor's HSL round trip: the pixel's HSL values as
// QColor gives them (hue 0 to 359 or -1, saturation and lightness 0 to 255),
// one of them moved, and back to RGB through QColor. The rows below give the
// same bytes as QColor without calling it for every pixel:
// - saturation and lightness depend only on the largest and smallest channel
//   and come from a table QColor itself filled (HslTable);
// - the hue is 60 p / d degrees (d = max - min, p in 0 .. 6d from which
//   channel is largest and how far the others lie apart), which QColor rounds
//   to hundredths and then cuts to whole degrees: floor((12000 p + d) / 200d)
//   (no exact half of a hundredth ever falls on a whole degree, so the
//   floating-point rounding inside QColor cannot move it);
// - back to RGB, with lightness l and saturation s on the 0 .. 255 scale,
//   65025 t2 = l (255 + s) below the middle lightness, else 255 (l + s) - l s,
//   and 65025 t1 = 510 l - 65025 t2; the largest channel is t2, the smallest
//   t1 and the middle one t1 + (t2 - t1) k / 60, k the hue's distance in
//   degrees into its sixth of the circle. QColor rounds each to 16 bits and
//   then to 8 bits, which for w = 60 (65025 value) is floor((w + 7650) / 15300).
//   Where w + 7650 is a whole multiple of 15300 the exact value lies on a
//   rounding edge and QColor's floating-point arithmetic decides which way it
//   goes: such pixels (a few in a thousand) are marked and converted by QColor.

// Saturation << 8 | lightness, as QColor gives them, for every largest << 8 |
// smallest channel.
struct HslTable
{
    HslTable()
    {
        for (int hi = 0; hi < 256; ++hi) {
            for (int lo = 0; lo < 256; ++lo) {
                int h = 0, s = 0, l = 0;
                const int low = imin(hi, lo);
                QColor(hi, low, low).getHsl(&h, &s, &l);
                satLight[size_t(hi << 8 | lo)] = s << 8 | l;
            }
        }
    }
    int32_t satLight[65536];
};

const int32_t *hslTable()
{
    static const HslTable table;
    return table.satLight;
}

// floor((w + 7650) / 15300) for 0 <= w < 2^22; *onEdge is set when the
// division is exact. The float quotient lies within 2e-5 of the exact one,
// whose fractional part is a multiple of 1/15300 (6.5e-5): shifted by half
// a step it is floored right, and an exact quotient is told apart.
inline int channelLevel(int w, int *onEdge)
{
    const float e = float(w + 7650) * (1.0f / 15300.0f) + (0.5f / 15300.0f);
    const int level = int(e);
    *onEdge |= int(e - float(level) < 1.0f / 15300.0f);
    return level;
}

// For each sixth of the hue circle, which channel is the middle one (the
// ramp) and which the largest, as 2 red, 1 green, 0 blue, four bits a sixth.
// Even sixths ramp up (k = degrees into the sixth), odd ones down.
constexpr uint32_t kRampChannel = 1u << 0 | 2u << 4 | 0u << 8 | 1u << 12 | 2u << 16 | 0u << 20;
constexpr uint32_t kTopChannel = 2u << 0 | 1u << 4 | 1u << 8 | 0u << 12 | 0u << 16 | 2u << 20;

// Alpha 0 marks a pixel on a rounding edge, for QColor (see hslFixRow);
// returns how many were marked.
BEAMDESK_VECTOR_CLONES
int hslRow(const uint32_t *__restrict in, uint32_t *__restrict out, int n, int satOffset, int hueTurn,
           const int32_t *__restrict satLight)
{
    int marked = 0;
    for (int x = 0; x < n; ++x) {
        const uint32_t p = in[x];
        const int r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
        const int hi = imax(r, imax(g, b));
        const int lo = imin(r, imin(g, b));
        const int d = hi - lo;
        const int sl = satLight[hi << 8 | lo];
        const int l = sl & 0xff;
        const int s = imin(255, imax(0, (sl >> 8) + satOffset));
        int fromRed = g - b;
        fromRed = fromRed < 0 ? fromRed + 6 * d : fromRed;
        const int sixths = hi == r ? fromRed : (hi == g ? 2 * d + b - r : 4 * d + r - g);
        const int hue = imin(359, imax(0, divFloor(12000 * sixths + d, 200 * imax(d, 1)) + hueTurn));
        const int sixth = div60(hue);
        const int into = hue - 60 * sixth;
        const int k = (sixth & 1) ? 60 - into : into;
        const int t2 = l < 128 ? l * (255 + s) : 255 * (l + s) - l * s;
        const int t1 = 510 * l - t2;
        int onEdge = 0;
        const int top = channelLevel(60 * t2, &onEdge);
        const int bottom = channelLevel(60 * t1, &onEdge);
        const int middle = channelLevel(60 * t1 + (t2 - t1) * k, &onEdge);
        const uint32_t bits = uint32_t(4 * sixth);
        const uint32_t middleShift = 8 * ((kRampChannel >> bits) & 3);
        const uint32_t topShift = 8 * ((kTopChannel >> bits) & 3);
        const uint32_t colour = uint32_t(middle) << middleShift | uint32_t(top) << topShift
                                | uint32_t(bottom) << (24 - middleShift - topShift);
        // No hue, no saturation or no lightness: QColor gives the grey of the lightness.
        // (Selects between named values: written inside one expression, GCC
        // leaves the loop unvectorised.)
        const bool grey = (d == 0) | (s == 0) | (l == 0);
        const bool redo = onEdge & !grey;
        const uint32_t greyColour = uint32_t(l) * 0x010101u;
        out[x] = (grey ? greyColour : colour) | (redo ? 0u : 0xff000000u);
        marked += redo;
    }
    return marked;
}

// The pixels hslRow marked, through QColor.
void hslFixRow(const uint32_t *in, uint32_t *out, int n, int satOffset, int hueTurn)
{
    for (int x = 0; x < n; ++x) {
        if (out[x] >> 24)
            continue;
        QColor c(in[x] | 0xff000000u);
        int h = 0, s = 0, l = 0;
        c.getHsl(&h, &s, &l);
        c.setHsl(imin(359, imax(0, h + hueTurn)), imin(255, imax(0, s + satOffset)), l, 255);
        out[x] = c.rgb() | 0xff000000u;
    }
}

int sharpChannel(int c, int right, int down, int threshold, int lift)
{
    const int gradient = (c > right ? c - right : right - c) + (c > down ? c - down : down - c);
    return gradient > threshold ? clampByte(lift + gradient) : c;
}

BEAMDESK_VECTOR_CLONES
void sharpnessRow(const uint32_t *__restrict in, const uint32_t *__restrict below, uint32_t *__restrict out,
                  int n, int threshold, int lift)
{
    for (int x = 0; x + 1 < n; ++x) {
        const uint32_t p = in[x];
        const uint32_t right = in[x + 1];
        const uint32_t down = below[x];
        const int r = sharpChannel(int((p >> 16) & 0xff), int((right >> 16) & 0xff), int((down >> 16) & 0xff),
                                   threshold, lift);
        const int g = sharpChannel(int((p >> 8) & 0xff), int((right >> 8) & 0xff), int((down >> 8) & 0xff),
                                   threshold, lift);
        const int b = sharpChannel(int(p & 0xff), int(right & 0xff), int(down & 0xff), threshold, lift);
        out[x] = pack(uint32_t(r), uint32_t(g), uint32_t(b));
    }
}

// Two table look-ups per pixel: red (with the opaque alpha) from a table of
// 256, green and blue together from a table of 65536 (vector gathers with AVX2).
BEAMDESK_VECTOR_CLONES
void tableRow(const uint32_t *__restrict in, uint32_t *__restrict out, int n, const uint32_t *__restrict red,
              const uint32_t *__restrict greenBlue)
{
    for (int x = 0; x < n; ++x) {
        const uint32_t p = in[x];
        out[x] = red[(p >> 16) & 0xff] | greenBlue[p & 0xffff];
    }
}

} // namespace

namespace PictureAdjust {

QImage makeWorkingImage(const QImage &source)
{
    if (source.isNull())
        return QImage();
    return QImage(source.size(), QImage::Format_ARGB32);
}

void brightness(const QImage &source, QImage *working, int v)
{
    if (!usable(source, working))
        return;
    const int offset = (v - 100) / 2;
    forEachRow(asArgb(source), working,
               [offset](const uint32_t *in, uint32_t *out, int n) { brightnessRow(in, out, n, offset); });
}

double contrastFactor(int v)
{
    // Any step away from 100 changes the factor by a quarter at once: 101
    // gives 1.2525 and 99 gives 0.9975.
    if (v == 100)
        return 1.0;
    return (v > 100 ? 1.0 : 0.75) + 0.0025 * v;
}

void contrast(const QImage &source, QImage *working, int v)
{
    if (!usable(source, working))
        return;
    const double k = contrastFactor(v);
    uint32_t table[256];
    for (int c = 0; c < 256; ++c) {
        const double scaled = ((c / 255.0 - 0.5) * k + 0.5) * 255.0;
        // Truncation toward zero, then the byte range.
        const double limited = std::min(255.0, std::max(-1.0, scaled));
        table[c] = uint32_t(clampByte(int(limited)));
    }
    uint32_t red[256];
    for (int c = 0; c < 256; ++c)
        red[c] = 0xff000000u | (table[c] << 16);
    // Filling the green-blue table costs about as much as 65536 pixels.
    const bool small = qint64(source.width()) * source.height() < 65536;
    std::vector<uint32_t> greenBlue(small ? 256 : 65536);
    if (small) {
        for (int c = 0; c < 256; ++c)
            greenBlue[size_t(c)] = table[c];
    } else {
        for (int g = 0; g < 256; ++g)
            for (int b = 0; b < 256; ++b)
                greenBlue[size_t(g << 8 | b)] = table[g] << 8 | table[b];
    }
    const uint32_t *gb = greenBlue.data();
    forEachRow(asArgb(source), working, [&red, gb, small](const uint32_t *in, uint32_t *out, int n) {
        if (small) {
            for (int x = 0; x < n; ++x) {
                const uint32_t p = in[x];
                out[x] = red[(p >> 16) & 0xff] | gb[(p >> 8) & 0xff] << 8 | gb[p & 0xff];
            }
        } else {
            tableRow(in, out, n, red, gb);
        }
    });
}

void saturation(const QImage &source, QImage *working, int v)
{
    if (!usable(source, working))
        return;
    // Beyond 255 either way every pixel is already fully saturated or grey.
    const int offset = int(std::clamp<qint64>((qint64(v) - 100) / 3, -255, 255));
    const int32_t *table = hslTable();
    forEachRow(asArgb(source), working, [offset, table](const uint32_t *in, uint32_t *out, int n) {
        if (hslRow(in, out, n, offset, 0, table) > 0)
            hslFixRow(in, out, n, offset, 0);
    });
}

void hue(const QImage &source, QImage *working, int v)
{
    if (!usable(source, working))
        return;
    // A turn of a whole circle either way already holds every hue at an end.
    const int offset = int(std::clamp<qint64>((qint64(v) - 100) / 2, -360, 360));
    if (offset == 0) {
        QPainter painter(working);
        painter.drawImage(0, 0, source);
        return;
    }
    const int32_t *table = hslTable();
    forEachRow(asArgb(source), working, [offset, table](const uint32_t *in, uint32_t *out, int n) {
        if (hslRow(in, out, n, 0, offset, table) > 0)
            hslFixRow(in, out, n, 0, offset);
    });
}

void sharpness(const QImage &source, QImage *working, int v)
{
    if (!usable(source, working))
        return;
    const int threshold = 200 - 10 * v;
    const int lift = 3 * v;
    const QImage src = asArgb(source);
    const int w = src.width();
    const Target out(working);
    // The last row has no lower neighbour and is left as it was.
    forRowBands(src.height() - 1, w, [&src, out, w, threshold, lift](int first, int last) {
        for (int y = first; y < last; ++y)
            sharpnessRow(reinterpret_cast<const uint32_t *>(src.constScanLine(y)),
                         reinterpret_cast<const uint32_t *>(src.constScanLine(y + 1)), out.line(y), w, threshold,
                         lift);
    });
}

} // namespace PictureAdjust
