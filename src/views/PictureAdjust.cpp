#include "PictureAdjust.h"

#include <QPainter>

#include <opencv2/core/utility.hpp>

#include <algorithm>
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
// stripes on OpenCV's thread pool. More stripes than cores keep the work
// balanced when other programs hold some of the cores.
template <typename F>
void forRowBands(int height, int width, F rows)
{
    if (height <= 0)
        return;
    if (qint64(width) * height < 250000) {
        rows(0, height);
        return;
    }
    cv::parallel_for_(cv::Range(0, height), [&rows](const cv::Range &r) { rows(r.start, r.end); },
                      std::min(16, height));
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

// Saturation in exact integer arithmetic. With d = max - min, sum = max +
// min, lightness l = sum / 2 and room = min(sum, 510 - sum), the 0..255 HSL
// saturation is s = 255 d / room. Hue and lightness kept, every channel moves
// away from (or towards) l by k = s' / s, s' = s + offset held to 0..255:
// k = N / D with D = 255 d and N = D + offset * room held to 0..255 * room.
// The new channel l + (c - l) k, rounded half up, is
// floor((sum D + (2c - sum) N + D) / 2D). A grey pixel (d 0) has every
// channel at l; D is taken as 1 there so the formula gives c back.
BEAMDESK_VECTOR_CLONES
void saturationRow(const uint32_t *__restrict in, uint32_t *__restrict out, int n, int offset)
{
    for (int x = 0; x < n; ++x) {
        const uint32_t p = in[x];
        const int r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
        const int hi = imax(r, imax(g, b));
        const int lo = imin(r, imin(g, b));
        const int sum = hi + lo;
        const int room = imin(sum, 510 - sum);
        const int D = imax(255 * (hi - lo), 1);
        const int N = imin(255 * room, imax(0, D + offset * room));
        const int base = sum * D + D;
        const int twoD = 2 * D;
        out[x] = pack(uint32_t(divFloor(base + (2 * r - sum) * N, twoD)),
                      uint32_t(divFloor(base + (2 * g - sum) * N, twoD)),
                      uint32_t(divFloor(base + (2 * b - sum) * N, twoD)));
    }
}

// How far below the maximum a channel lies for a hue q, in sixtieths of a
// level: the hue in degrees times d (0 .. 359 d), the channel's own phase
// n (5 red, 3 green, 1 blue) in sixths of the circle. The distance rises and
// falls with the hue over the circle: 0, ramp up to 60 d, flat, ramp down.
inline int belowTop(int q, int d, int n)
{
    int k = q + n * 60 * d;
    k = k >= 360 * d ? k - 360 * d : k;
    return imax(0, imin(imin(k, 240 * d - k), 60 * d));
}

// Hue turned in exact integer arithmetic. The hue of a pixel with d = max -
// min > 0 is 60 p / d degrees, p in 0 .. 6d from which channel is the
// largest and how far the others are apart; the turn adds turn * d to 60 p.
// Maximum and minimum stay (saturation and lightness kept), each channel is
// max - belowTop / 60, rounded half up. A grey pixel (d 0) stays as it is.
BEAMDESK_VECTOR_CLONES
void hueRow(const uint32_t *__restrict in, uint32_t *__restrict out, int n, int turn)
{
    for (int x = 0; x < n; ++x) {
        const uint32_t p = in[x];
        const int r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
        const int hi = imax(r, imax(g, b));
        const int d = hi - imin(r, imin(g, b));
        int fromRed = g - b;
        fromRed = fromRed < 0 ? fromRed + 6 * d : fromRed;
        const int sixths = hi == r ? fromRed : (hi == g ? 2 * d + b - r : 4 * d + r - g);
        const int q = imin(359 * d, imax(0, 60 * sixths + turn * d));
        out[x] = pack(uint32_t(hi - div60(belowTop(q, d, 5) + 29)), uint32_t(hi - div60(belowTop(q, d, 3) + 29)),
                      uint32_t(hi - div60(belowTop(q, d, 1) + 29)));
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
    return 1.0 + 0.0025 * (v - 100);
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
    forEachRow(asArgb(source), working,
               [offset](const uint32_t *in, uint32_t *out, int n) { saturationRow(in, out, n, offset); });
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
    forEachRow(asArgb(source), working,
               [offset](const uint32_t *in, uint32_t *out, int n) { hueRow(in, out, n, offset); });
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
