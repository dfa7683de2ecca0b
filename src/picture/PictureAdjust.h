#pragma once

#include <QImage>

// The picture adjustments of the picture simulation, as pure functions.
//
// Each rule reads the unchanged source picture and writes a working picture
// of the same size in QImage::Format_ARGB32, every written pixel opaque. The
// source alpha is ignored. Values are the picture panel's control values;
// 100 is neutral for brightness, contrast, saturation and hue.
namespace PictureAdjust {

// A working picture for source: same size, Format_ARGB32, contents undefined.
QImage makeWorkingImage(const QImage &source);

// Every rule below expects working to have the size of source and the format
// Format_ARGB32 (as made by makeWorkingImage) and does nothing otherwise.

// Adds (v - 100) / 2 (integer division) to red, green and blue, clamped.
void brightness(const QImage &source, QImage *working, int v);

// Scales each channel about the middle grey by k = 1 + 0.0025 * (v - 100)
// (0 gives 0.75, 100 gives 1.0, 200 gives 1.25): c' = ((c / 255 - 0.5) * k
// + 0.5) * 255 in double precision, truncated toward zero, clamped.
double contrastFactor(int v);
void contrast(const QImage &source, QImage *working, int v);

// Adds (v - 100) / 3 to the HSL saturation (0 to 255 scale, clamped), hue
// and lightness kept, each channel rounded to a whole level (halves up).
// Grey pixels stay grey.
void saturation(const QImage &source, QImage *working, int v);

// Turns the HSL hue by (v - 100) / 2 degrees, saturation and lightness kept;
// a turned hue below 0 is held at 0 and one above 359 at 359; each channel
// rounded to a whole level (halves up). With a turn of 0 (v from 99 to 101)
// the source is drawn over the working picture.
void hue(const QImage &source, QImage *working, int v);

// Lights up edges: for each pixel with a right and a lower neighbour, and
// each channel, the gradient g = |c - right| + |c - lower|; when g exceeds
// 200 - 10 * v the channel becomes 3 * v + g (at most 255), else it keeps the
// source value. The last column and the last row are left as they were.
void sharpness(const QImage &source, QImage *working, int v);

} // namespace PictureAdjust
