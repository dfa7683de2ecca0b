#include "PictureAdjust.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <thread>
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

inline float maxf(float a, float b) { return a > b ? a : b; }
inline float minf(float a, float b) { return a < b ? a : b; }
inline int clampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
// A pixel's channels as floats, with the largest and the smallest.
struct Channels
{
    explicit Channels(uint32_t p)
        : r(float((p >> 16) & 0xff)), g(float((p >> 8) & 0xff)), b(float(p & 0xff)), hi(maxf(r, maxf(g, b))),
          lo(minf(r, minf(g, b)))
    {
    }
    float r, g, b, hi, lo;
};

inline uint32_t pack(uint32_t r, uint32_t g, uint32_t b) { return 0xff000000u | (r << 16) | (g << 8) | b; }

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

// Runs rows(first, last) over bands of rows; with heavy work per pixel, on
// several threads for large pictures (for light work starting threads costs
// more than it saves).
template <typename F>
void forRowBands(int height, int width, bool heavy, F rows)
{
    const int cores = heavy ? int(std::max(1u, std::min(4u, std::thread::hardware_concurrency()))) : 1;
    const int bands = qint64(width) * height >= 250000 ? std::min(cores, height) : 1;
    if (bands <= 1) {
        rows(0, height);
        return;
    }
    std::vector<std::thread> threads;
    threads.reserve(size_t(bands - 1));
    const int step = (height + bands - 1) / bands;
    for (int first = step; first < height; first += step)
        threads.emplace_back([=] { rows(first, std::min(height, first + step)); });
    rows(0, std::min(height, step));
    for (std::thread &t : threads)
        t.join();
}

// Runs row(in, out, width) over every row of src into working; the row
// functions take restrict pointers so that their loops vectorise.
template <typename Row>
void forEachRow(const QImage &src, QImage *working, bool heavy, Row row)
{
    const int w = src.width();
    forRowBands(src.height(), w, heavy, [&src, working, w, row](int first, int last) {
        for (int y = first; y < last; ++y)
            row(reinterpret_cast<const uint32_t *>(src.constScanLine(y)),
                reinterpret_cast<uint32_t *>(working->scanLine(y)), w);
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

BEAMDESK_VECTOR_CLONES
void saturationRow(const uint32_t *__restrict in, uint32_t *__restrict out, int n, float offset)
{
    for (int x = 0; x < n; ++x) {
        const Channels c(in[x]);
        const float r = c.r, g = c.g, b = c.b, hi = c.hi, lo = c.lo;
        const float sum = hi + lo;
        const float l = sum * 0.5f;
        const float chroma = hi - lo;
        // Saturation s = 255 * chroma / room, room = 255 * (1 - |2L - 1|) on
        // the 0..255 scale. With hue and lightness kept, every channel moves
        // away from (or towards) the lightness by k = s' / s, where s' is s
        // plus the offset, held to 0..255: k = 1 + offset * q, held to 0..255 * q,
        // with q = room / (255 * chroma). A grey pixel (chroma 0) has all
        // channels at the lightness, so its k does not matter.
        const float room = minf(sum, 510.0f - sum);
        const float q = room / maxf(255.0f * chroma, 1.0f);
        const float k = minf(255.0f * q, maxf(0.0f, 1.0f + offset * q));
        const float r2 = minf(255.0f, maxf(0.0f, l + (r - l) * k + 0.5f));
        const float g2 = minf(255.0f, maxf(0.0f, l + (g - l) * k + 0.5f));
        const float b2 = minf(255.0f, maxf(0.0f, l + (b - l) * k + 0.5f));
        out[x] = pack(uint32_t(int(r2)), uint32_t(int(g2)), uint32_t(int(b2)));
    }
}

BEAMDESK_VECTOR_CLONES
void hueRow(const uint32_t *__restrict in, uint32_t *__restrict out, int n, float turn)
{
    // Hue in sixths of the circle (0 to 6).
    const float top = 359.0f / 60.0f;
    for (int x = 0; x < n; ++x) {
        const Channels c(in[x]);
        const float r = c.r, g = c.g, b = c.b, hi = c.hi, lo = c.lo;
        const float chroma = hi - lo;
        const float inv = 1.0f / maxf(chroma, 1.0f);
        float fromRed = (g - b) * inv;
        fromRed = fromRed < 0.0f ? fromRed + 6.0f : fromRed;
        const float fromGreen = 2.0f + (b - r) * inv;
        const float fromBlue = 4.0f + (r - g) * inv;
        float h = hi == r ? fromRed : (hi == g ? fromGreen : fromBlue);
        h = minf(top, maxf(0.0f, h + turn));
        // Each channel from the turned hue: hi - chroma * f(n + h), f rising
        // and falling over the circle (n 5 red, 3 green, 1 blue).
        float kr = 5.0f + h;
        kr = kr >= 6.0f ? kr - 6.0f : kr;
        float kg = 3.0f + h;
        kg = kg >= 6.0f ? kg - 6.0f : kg;
        float kb = 1.0f + h;
        kb = kb >= 6.0f ? kb - 6.0f : kb;
        const float fr = maxf(0.0f, minf(minf(kr, 4.0f - kr), 1.0f));
        const float fg = maxf(0.0f, minf(minf(kg, 4.0f - kg), 1.0f));
        const float fb = maxf(0.0f, minf(minf(kb, 4.0f - kb), 1.0f));
        out[x] = pack(uint32_t(int(hi - chroma * fr + 0.5f)), uint32_t(int(hi - chroma * fg + 0.5f)),
                      uint32_t(int(hi - chroma * fb + 0.5f)));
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

// Looks every channel up in a table of 256 entries (vector gathers with AVX2).
BEAMDESK_VECTOR_CLONES
void tableRow(const uint32_t *__restrict in, uint32_t *__restrict out, int n, const uint32_t *__restrict table)
{
    for (int x = 0; x < n; ++x) {
        const uint32_t p = in[x];
        out[x] = 0xff000000u | (table[(p >> 16) & 0xff] << 16) | (table[(p >> 8) & 0xff] << 8) | table[p & 0xff];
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
    forEachRow(asArgb(source), working, false,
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
    forEachRow(asArgb(source), working, false,
               [&table](const uint32_t *in, uint32_t *out, int n) { tableRow(in, out, n, table); });
}

void saturation(const QImage &source, QImage *working, int v)
{
    if (!usable(source, working))
        return;
    const float offset = float((v - 100) / 3);
    forEachRow(asArgb(source), working, true,
               [offset](const uint32_t *in, uint32_t *out, int n) { saturationRow(in, out, n, offset); });
}

void hue(const QImage &source, QImage *working, int v)
{
    if (!usable(source, working))
        return;
    const int offset = (v - 100) / 2;
    if (offset == 0) {
        QPainter painter(working);
        painter.drawImage(0, 0, source);
        return;
    }
    const float turn = float(offset) / 60.0f;
    forEachRow(asArgb(source), working, true,
               [turn](const uint32_t *in, uint32_t *out, int n) { hueRow(in, out, n, turn); });
}

void sharpness(const QImage &source, QImage *working, int v)
{
    if (!usable(source, working))
        return;
    const int threshold = 200 - 10 * v;
    const int lift = 3 * v;
    const QImage src = asArgb(source);
    const int w = src.width();
    // The last row has no lower neighbour and is left as it was.
    forRowBands(src.height() - 1, w, false, [&src, working, w, threshold, lift](int first, int last) {
        for (int y = first; y < last; ++y)
            sharpnessRow(reinterpret_cast<const uint32_t *>(src.constScanLine(y)),
                         reinterpret_cast<const uint32_t *>(src.constScanLine(y + 1)),
                         reinterpret_cast<uint32_t *>(working->scanLine(y)), w, threshold, lift);
    });
}

} // namespace PictureAdjust
