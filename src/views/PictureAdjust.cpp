#include "PictureAdjust.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

// The loops below are written without branches so that the compiler turns
// them into vector code (see the file's compile options).

namespace {

inline float maxf(float a, float b) { return a > b ? a : b; }
inline float minf(float a, float b) { return a < b ? a : b; }
inline int clampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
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

// Runs rows(first, last) over bands of rows, on several threads for large pictures.
template <typename F>
void forRowBands(int height, int width, F rows)
{
    const int cores = int(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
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

// Applies a per-channel table to every pixel.
void applyTable(const QImage &source, QImage *working, const uint8_t table[256])
{
    const QImage src = asArgb(source);
    const int w = src.width();
    forRowBands(src.height(), w, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const auto *in = reinterpret_cast<const uint32_t *>(src.constScanLine(y));
            auto *out = reinterpret_cast<uint32_t *>(working->scanLine(y));
            for (int x = 0; x < w; ++x) {
                const uint32_t p = in[x];
                out[x] = pack(table[(p >> 16) & 0xff], table[(p >> 8) & 0xff], table[p & 0xff]);
            }
        }
    });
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
    const QImage src = asArgb(source);
    const int w = src.width();
    forRowBands(src.height(), w, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const auto *in = reinterpret_cast<const uint32_t *>(src.constScanLine(y));
            auto *out = reinterpret_cast<uint32_t *>(working->scanLine(y));
            for (int x = 0; x < w; ++x) {
                const uint32_t p = in[x];
                const int r = clampByte(int((p >> 16) & 0xff) + offset);
                const int g = clampByte(int((p >> 8) & 0xff) + offset);
                const int b = clampByte(int(p & 0xff) + offset);
                out[x] = pack(uint32_t(r), uint32_t(g), uint32_t(b));
            }
        }
    });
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
    uint8_t table[256];
    for (int c = 0; c < 256; ++c) {
        const double scaled = ((c / 255.0 - 0.5) * k + 0.5) * 255.0;
        // Truncation toward zero, then the byte range.
        const double limited = std::min(255.0, std::max(-1.0, scaled));
        table[c] = uint8_t(clampByte(int(limited)));
    }
    applyTable(source, working, table);
}

void saturation(const QImage &source, QImage *working, int v)
{
    if (!usable(source, working))
        return;
    const float offset = float((v - 100) / 3);
    const QImage src = asArgb(source);
    const int w = src.width();
    forRowBands(src.height(), w, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const auto *in = reinterpret_cast<const uint32_t *>(src.constScanLine(y));
            auto *out = reinterpret_cast<uint32_t *>(working->scanLine(y));
            for (int x = 0; x < w; ++x) {
                const uint32_t p = in[x];
                const float r = float((p >> 16) & 0xff);
                const float g = float((p >> 8) & 0xff);
                const float b = float(p & 0xff);
                const float hi = maxf(r, maxf(g, b));
                const float lo = minf(r, minf(g, b));
                const float sum = hi + lo;
                const float l = sum * 0.5f;
                const float chroma = hi - lo;
                // 255 * (1 - |2L - 1|) on the 0..255 scale.
                const float room = minf(sum, 510.0f - sum);
                const float s = 255.0f * chroma / maxf(room, 1.0f);
                const float s2 = minf(255.0f, maxf(0.0f, s + offset));
                // With hue and lightness kept, every channel moves away from
                // (or towards) the lightness in proportion to the saturation.
                // A grey pixel (chroma 0) has all channels at the lightness.
                const float k = s2 / maxf(s, 1e-6f);
                const float r2 = minf(255.0f, maxf(0.0f, l + (r - l) * k + 0.5f));
                const float g2 = minf(255.0f, maxf(0.0f, l + (g - l) * k + 0.5f));
                const float b2 = minf(255.0f, maxf(0.0f, l + (b - l) * k + 0.5f));
                out[x] = pack(uint32_t(r2), uint32_t(g2), uint32_t(b2));
            }
        }
    });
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
    // Hue in sixths of the circle (0 to 6).
    const float turn = float(offset) / 60.0f;
    const float top = 359.0f / 60.0f;
    const QImage src = asArgb(source);
    const int w = src.width();
    forRowBands(src.height(), w, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const auto *in = reinterpret_cast<const uint32_t *>(src.constScanLine(y));
            auto *out = reinterpret_cast<uint32_t *>(working->scanLine(y));
            for (int x = 0; x < w; ++x) {
                const uint32_t p = in[x];
                const float r = float((p >> 16) & 0xff);
                const float g = float((p >> 8) & 0xff);
                const float b = float(p & 0xff);
                const float hi = maxf(r, maxf(g, b));
                const float lo = minf(r, minf(g, b));
                const float chroma = hi - lo;
                const float inv = 1.0f / maxf(chroma, 1.0f);
                float fromRed = (g - b) * inv;
                fromRed = fromRed < 0.0f ? fromRed + 6.0f : fromRed;
                const float fromGreen = 2.0f + (b - r) * inv;
                const float fromBlue = 4.0f + (r - g) * inv;
                float h = hi == r ? fromRed : (hi == g ? fromGreen : fromBlue);
                h = minf(top, maxf(0.0f, h + turn));
                // Each channel from the turned hue: hi - chroma * f(n + h),
                // f rising and falling over the circle (n 5 red, 3 green, 1 blue).
                float kr = 5.0f + h;
                kr = kr >= 6.0f ? kr - 6.0f : kr;
                float kg = 3.0f + h;
                kg = kg >= 6.0f ? kg - 6.0f : kg;
                float kb = 1.0f + h;
                kb = kb >= 6.0f ? kb - 6.0f : kb;
                const float fr = maxf(0.0f, minf(minf(kr, 4.0f - kr), 1.0f));
                const float fg = maxf(0.0f, minf(minf(kg, 4.0f - kg), 1.0f));
                const float fb = maxf(0.0f, minf(minf(kb, 4.0f - kb), 1.0f));
                out[x] = pack(uint32_t(hi - chroma * fr + 0.5f), uint32_t(hi - chroma * fg + 0.5f),
                              uint32_t(hi - chroma * fb + 0.5f));
            }
        }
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
    const int h = src.height();
    forRowBands(h - 1, w, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const auto *in = reinterpret_cast<const uint32_t *>(src.constScanLine(y));
            const auto *below = reinterpret_cast<const uint32_t *>(src.constScanLine(y + 1));
            auto *out = reinterpret_cast<uint32_t *>(working->scanLine(y));
            for (int x = 0; x + 1 < w; ++x) {
                const uint32_t p = in[x];
                const uint32_t right = in[x + 1];
                const uint32_t down = below[x];
                uint32_t result = 0xff000000u;
                for (int shift = 0; shift <= 16; shift += 8) {
                    const int c = int((p >> shift) & 0xff);
                    const int cr = int((right >> shift) & 0xff);
                    const int cd = int((down >> shift) & 0xff);
                    const int gradient = std::abs(c - cr) + std::abs(c - cd);
                    const int lit = clampByte(lift + gradient);
                    result |= uint32_t(gradient > threshold ? lit : c) << shift;
                }
                out[x] = result;
            }
        }
    });
}

} // namespace PictureAdjust
