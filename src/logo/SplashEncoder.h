#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The display controller's run-length splash file: a 48-byte header ("Spld",
// width, height, body byte count, fixed fields) and a body of 4-byte records
// (runs of up to 255 equal pixels as count, blue, red, green; end of line;
// end of image; filler up to a multiple of four records).
namespace Splash {
constexpr int HeaderSize = 48;
constexpr char Magic[] = "Spld";

// The header holds the width and the height in 16 bits each; pictures are
// also limited to MaxPixels (64 MiB of pixels in memory).
constexpr int MaxSide = 65535;
constexpr qint64 MaxPixels = 4096 * 4096;
bool canEncode(const QSize &size);

// The whole file for a picture; a null picture gives the empty file
// (width 0, height 0, end of image and three fillers). A picture that
// canEncode refuses gives an empty array.
QByteArray encode(const QImage &image);

// Checks a splash file's header against its length: the magic, a body
// count that is a non-zero multiple of 16 and that matches the file. On
// success *totalLength is 48 + the body count.
bool checkFile(const QString &path, qint64 *totalLength, QString *error = nullptr);
} // namespace Splash

// Kept for the logo preparation's call order; nothing to set up here.
void initSplashEncoder();
// Reads the picture at the UTF-8 path and writes "~_logo_2.spld" into the
// shared data folder. A picture the encoder cannot take (unreadable, too
// large, or a bitmap with pixels missing from the file) writes no file.
// Reports nothing: the caller judges the file.
void encodeSplashImage(const QByteArray &utf8Path);
