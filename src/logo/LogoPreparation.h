#pragma once

#include <QSize>
#include <QString>

class BmpFormat;

// Turning a chosen picture into the file a projector takes: a 16-bit RGB565
// bitmap for the network upload, a splash file for the USB write. A picture
// refused leaves the logo made before as it was, so that a write sends the
// logo the view still shows, and leaves no half-made file behind.
namespace LogoPreparation {

constexpr qint64 UsbFileLimit = 7 * 1024 * 1024;
constexpr qint64 UncompressedFileLimit = 10 * 1024 * 1024;
constexpr qint64 Rgb565Limit = 5 * 1024 * 1024;
constexpr qint64 MinSplashSize = 3072;

enum class Result { Ok, NotBitmap, TooLarge, Failed };

// Writes the RGB565 bitmap of a source into outPath: headers with a 40-byte
// information header, the four bit-field masks, the rows in the source's
// order padded to 4 bytes. 24-bit rows are taken from the file; any other
// depth is decoded through QImage.
bool convertToBmp565(const BmpFormat &source, const QString &sourcePath, const QString &outPath,
                     QString *error = nullptr);

// The size of the RGB565 bitmap convertToBmp565 makes of a source.
qint64 rgb565FileSize(const BmpFormat &source);
// The size of an RGB565 bitmap of width x height pixels.
qint64 rgb565FileSize(int width, int height);
// The size the network preparation makes of the bitmap at `path`: the
// file's own for a 16-bit bit-field source (copied unchanged), else the
// converted one; -1 when it is not a bitmap.
qint64 networkLogoSize(const QString &path);

// The largest RGB565 bitmap taken for a projector whose native resolution
// is `native`: Rgb565Limit, or the bitmap of the native resolution where
// that is larger, so that a projector's own size is always taken (a
// 3840 x 2160 logo makes about 16 MB).
qint64 rgb565Limit(const QSize &native);

// "$TMP_BMP565.bmp" from the chosen bitmap (a 16-bit bit-field source is
// copied unchanged). TooLarge when the result would exceed `limit`, known
// from the headers before anything is decoded or written. A picture refused
// or that cannot be read leaves no work file behind and keeps the
// "$TMP_BMP565.bmp" made before: the logo still shown is still the one a
// write sends.
Result prepareNetworkLogo(const QString &path, QString *error = nullptr, qint64 limit = Rgb565Limit);

// "~_logo_.spld" from the chosen picture, through "~dtemp_b.bmp" and the
// encoder's "~_logo_2.spld". Failed when the picture cannot be read or the
// splash file is not whole; the splash made before is then kept, both files
// as they were, and no work file is left behind.
Result compressLogoToSplash(const QString &path, QString *error = nullptr);

// The RGB565 value of one 8-bit blue, green, red triple.
inline quint16 rgb565(quint8 b, quint8 g, quint8 r)
{
    return quint16((b >> 3) + ((g << 3) & 0x7E0) + ((r & 0xF8) << 8));
}
} // namespace LogoPreparation
