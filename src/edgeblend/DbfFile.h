#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The blend gain file ("DBF") that projector and PC exchange: a 32-byte
// ASCII header ("DBF0", resolution class, width and rows in hexadecimal, a
// checksum of itself), a body of 8-byte groups of six 10-bit pixels per
// panel row, and a 4-digit hexadecimal trailer: the body's sum of 16-bit
// little-endian words. Free of widgets.
namespace DbfFile {

constexpr int HeaderSize = 32;
constexpr int TrailerSize = 4;

// Fills the 32-byte header for an image `width` wide with `rows` panel rows:
// all "0", "DBF0", then the size fields and the checksum.
void makeDbfHeader(char *header, int width, int rows);
// Writes the class byte and the width and row fields (each modulo 65536),
// then the checksum.
void putDbfSizeFields(char *header, int width, int rows);
// Writes bytes 30-31: the sum of bytes 0-29 modulo 256 as two hex digits.
void putDbfChecksum(char *header);

// The bytes of the file packed from a double-height transfer image (high
// 8 bits of each panel row above, low 2 bits below; any format, read as
// grey): ⌊W / 6⌋ groups per row, an odd last image row unused.
QByteArray pack(const QImage &doubleHeight);
// Writes pack(image) to path in one step (the old file stays whole when the
// write fails); false on failure.
bool writeDbfTransferFile(const QImage &doubleHeight, const QString &path);

// What a file is. ok only for one of the four panel geometries (class "1"
// with 1920 x 1080 or 1200, class "0" with 3840 x 2160 or 2400), the exact
// size those give, and both checksums right; otherwise reason says why.
struct Check
{
    bool ok = false;
    QString reason;
    char resolutionClass = 0;
    int width = 0;
    int rows = 0;
};
Check check(const QByteArray &bytes);
// 36 + rows x ⌊width / 6⌋ x 8.
qint64 expectedSize(int width, int rows);

// The 10-bit picture (RGB30, each pixel's value in all three channels) of
// a file that passes check(); a null image for any other.
QImage unpack(const QByteArray &bytes);
QImage readDbfImage(const QString &path, Check *result = nullptr);

// Whether a file of a resolution class fits a projector of that panel size
// (class "0": 3840 x 2160 or 2400; class "1": 1920 x 1200 or 1080).
bool classFits(char resolutionClass, const QSize &panel);

} // namespace DbfFile
