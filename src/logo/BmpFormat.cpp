/*
 * Checks bitmap files before they are decoded, decodes pictures up to a pixel limit, and builds
 * the header and colour table bytes of a bitmap. The BmpFormat constructor goes from the signature
 * through the headers and dimensions to the extent of the pixel data; it stops at the first
 * failure with a reason in error, and sets valid only at its end. decodePictureFile puts files
 * that begin with "BM" through these checks before Qt's decoder reads them, while other files go
 * to QImageReader directly. Header fields are little-endian in both directions.
 */
#include "logo/BmpFormat.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace {
// Gathers the value byte by byte, so neither alignment nor the byte order of the machine matters:
// 36 10 00 00 (hex) reads as 0x1036 = 4150.
template <typename T>
T readLe(const QByteArray &bytes, int offset)
{
    // Missing bytes of a short header count as 0.
    uchar buffer[sizeof(T)] = {};
    for (int i = 0; i < int(sizeof(T)) && offset + i < bytes.size(); ++i)
        buffer[i] = uchar(bytes.at(offset + i));
    return qFromLittleEndian<T>(buffer);
}

template <typename T>
void appendLe(QByteArray &out, T value)
{
    uchar buffer[sizeof(T)];
    qToLittleEndian<T>(value, buffer);
    out.append(reinterpret_cast<const char *>(buffer), int(sizeof(T)));
}
} // namespace

int BmpFormat::strideFor(int width, int bitsPerPixel)
{
    if (width <= 0 || (bitsPerPixel != 24 && bitsPerPixel != 16))
        return 0;
    // Rows are padded to whole groups of 4 bytes. Width 5 at 24 bits: (120 + 31) / 32 = 4, times 4
    // = 16 bytes, 15 of pixels and 1 of padding. The product is taken in 64 bits because a large
    // width would overflow an int.
    return int((qint64(width) * bitsPerPixel + 31) / 32 * 4);
}

// The same padding for every depth listed here: width 33 at 1 bit gives (33 + 31) / 32 * 4 = 8
// bytes. A result of 0 means the depth or width is not usable, and the constructor refuses the
// file on it.
qint64 BmpFormat::storedRowBytes(int width, int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1: case 4: case 8: case 16: case 24: case 32:
        return width <= 0 ? 0 : (qint64(width) * bitsPerPixel + 31) / 32 * 4;
    default:
        return 0;
    }
}

BmpFileHeader BmpFormat::parseFileHeader(const QByteArray &bytes)
{
    BmpFileHeader h;
    h.identifier[0] = bytes.size() > 0 ? bytes.at(0) : 0;
    h.identifier[1] = bytes.size() > 1 ? bytes.at(1) : 0;
    h.fileSize = readLe<qint32>(bytes, 2);
    // The four reserved bytes at offset 6 are not read.
    h.reserved = 0;
    h.dataOffset = readLe<qint32>(bytes, 10);
    return h;
}

// Offsets count from the start of the information header, so the bytes passed in must begin after
// the file header.
BmpInfoHeader BmpFormat::parseInfoHeader(const QByteArray &bytes)
{
    BmpInfoHeader h;
    h.headerSize = readLe<quint32>(bytes, 0);
    h.width = readLe<qint32>(bytes, 4);
    h.height = readLe<qint32>(bytes, 8);
    h.planes = readLe<quint16>(bytes, 12);
    h.bitsPerPixel = readLe<quint16>(bytes, 14);
    h.compression = readLe<quint32>(bytes, 16);
    h.imageSize = readLe<quint32>(bytes, 20);
    h.xPixelsPerMetre = readLe<qint32>(bytes, 24);
    h.yPixelsPerMetre = readLe<qint32>(bytes, 28);
    h.coloursUsed = readLe<quint32>(bytes, 32);
    h.importantColours = readLe<quint32>(bytes, 36);
    return h;
}

BmpFormat::BmpFormat(const QString &path)
{
    qDebug() << "[BmpFormat::BmpFormat()]  file.fileName = " << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("Logo", "cannot open the file");
        return;
    }
    const qint64 fileSize = file.size();
    const QByteArray head = file.read(FileHeaderSize);
    // The signature is tested before the full lengths: a file holding just "BM" is reported as cut
    // short, any other short file as not a bitmap.
    if (head.size() < 2 || head.at(0) != 'B' || head.at(1) != 'M') {
        error = QCoreApplication::translate("Logo", "not a bitmap");
        return;
    }
    const QByteArray info = file.read(InfoHeaderSize);
    if (head.size() < FileHeaderSize || info.size() < InfoHeaderSize) {
        error = QCoreApplication::translate("Logo", "header cut short");
        return;
    }
    fileHeader = parseFileHeader(head);
    infoHeader = parseInfoHeader(info);
    // Shorter headers lay out their fields differently. Longer ones begin with the same fields and
    // are accepted.
    if (infoHeader.headerSize < quint32(InfoHeaderSize)) {
        error = QCoreApplication::translate("Logo", "unsupported information header");
        return;
    }
    // A height of INT_MIN has no absolute value; the bound below refuses it.
    if (infoHeader.width <= 0 || infoHeader.width > MaxDimension || infoHeader.height == 0
        || infoHeader.height < -MaxDimension || infoHeader.height > MaxDimension) {
        error = QCoreApplication::translate("Logo", "bad dimensions");
        return;
    }

    // Uncompressed rows (bit fields too) have a known size, which must lie
    // inside the file: a decoder would otherwise hand out memory the file
    // never filled. Compressed rows are left to the decoder.
    const quint16 bpp = infoHeader.bitsPerPixel;
    const bool uncompressed =
        infoHeader.compression == 0 || (infoHeader.compression == 3 && (bpp == 16 || bpp == 32));
    const qint64 offset = fileHeader.dataOffset;
    // The offset is signed, so a stored value above 2^31 - 1 arrives negative and fails the lower
    // bound.
    if (offset < FileHeaderSize + InfoHeaderSize || offset > fileSize) {
        error = QCoreApplication::translate("Logo", "pixel data outside the file");
        return;
    }
    if (uncompressed) {
        const qint64 rowBytes = storedRowBytes(infoHeader.width, bpp);
        if (rowBytes == 0) {
            error = QCoreApplication::translate("Logo", "unsupported depth of %1 bits").arg(bpp);
            return;
        }
        // Width 100 at 24 bits takes 300 bytes a row; with 50 rows and an offset of 54 the file
        // needs at least 15054 bytes. Extra bytes at the end are accepted.
        if (rowBytes * rows() > fileSize - offset) {
            error = QCoreApplication::translate("Logo", "pixel data outside the file");
            return;
        }
    }

    const bool rowsWeRead = (bpp == 24 && infoHeader.compression == 0)
                            || (bpp == 16 && (infoHeader.compression == 0 || infoHeader.compression == 3));
    // Other depths and compressed files can still be valid, but they keep a stride of 0 and no
    // pixelData.
    rowStride = rowsWeRead ? strideFor(infoHeader.width, bpp) : 0;
    if (rowStride > 0) {
        const qint64 dataSize = qint64(rowStride) * rows();
        // A colour table, masks or a longer header may lie between the headers and the pixels, so
        // reading cannot simply go on from here.
        if (!file.seek(offset)) {
            error = QCoreApplication::translate("Logo", "cannot read the pixel data");
            rowStride = 0;
            return;
        }
        pixelData = file.read(dataSize);
        // A short read drops the partial rows and the stride, so a failed object offers no pixels.
        if (pixelData.size() != dataSize) {
            error = QCoreApplication::translate("Logo", "cannot read the pixel data");
            pixelData.clear();
            rowStride = 0;
            return;
        }
    }
    valid = true;
}

namespace {
// Goes by content, not by file extension. A file that cannot be opened counts as no bitmap.
bool startsAsBitmap(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.peek(2) == "BM";
}
} // namespace

// An invalid QSize means the picture cannot be read. For a bitmap the size comes from the checked
// header, with rows() in place of the stored height, which may be negative.
QSize pictureFileSize(const QString &path)
{
    if (!startsAsBitmap(path))
        return QImageReader(path).size();
    const BmpFormat bmp(path);
    return bmp.isValid() ? QSize(bmp.infoHeader.width, bmp.rows()) : QSize();
}

// Returns a null image on refusal, with the reason in error when the caller passed one. The size
// is checked before memory for the pixels is taken.
QImage decodePictureFile(const QString &path, qint64 maxPixels, QString *error)
{
    auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return QImage();
    };
    const bool bitmap = startsAsBitmap(path);
    const BmpFormat bmp(bitmap ? path : QString());
    if (bitmap && !bmp.isValid())
        return refuse(bmp.error);
    const QSize size = bitmap ? QSize(bmp.infoHeader.width, bmp.rows()) : QImageReader(path).size();
    if (!size.isValid())
        return refuse(QCoreApplication::translate("Logo", "cannot read the picture"));
    // Multiplied in 64 bits: 50000 x 50000 is 2,500,000,000, more than a 32-bit int holds.
    if (qint64(size.width()) * size.height() > maxPixels)
        return refuse(QCoreApplication::translate("Logo", "the picture is too large"));
    QImageReader reader(path);
    const quint32 compression = bmp.infoHeader.compression;
    if (!bitmap || (compression != 1 && compression != 2))
        return reader.read();
    // Run-length rows go into a cleared picture of the decoder's own format,
    // which it then fills instead of a new one.
    QImage picture(size, QImage::Format_Indexed8);
    if (picture.isNull())
        return refuse(QCoreApplication::translate("Logo", "the picture is too large"));
    picture.setColorCount(256);
    // Run-length data may skip pixels, which would otherwise keep whatever the memory held.
    picture.fill(0);
    const uchar *cleared = picture.constBits();
    // A different address means the decoder put its own memory in place of the cleared picture, so
    // skipped pixels would be undefined; such a result is refused.
    if (!reader.read(&picture) || picture.constBits() != cleared)
        return refuse(QCoreApplication::translate("Logo", "cannot read the picture"));
    return picture;
}

// Gives 2 + 4 + 4 + 4 = 14 bytes. The reserved field is written as 0 whatever the header holds.
QByteArray fileHeaderBytes(const BmpFileHeader &header)
{
    QByteArray out;
    out.append(header.identifier, 2);
    appendLe<qint32>(out, header.fileSize);
    appendLe<qint32>(out, 0);
    appendLe<qint32>(out, header.dataOffset);
    return out;
}

// Writes 40 bytes in the order parseInfoHeader reads them; the two must change together.
QByteArray infoHeaderBytes(const BmpInfoHeader &h)
{
    QByteArray out;
    appendLe<quint32>(out, h.headerSize);
    appendLe<qint32>(out, h.width);
    appendLe<qint32>(out, h.height);
    appendLe<quint16>(out, h.planes);
    appendLe<quint16>(out, h.bitsPerPixel);
    appendLe<quint32>(out, h.compression);
    appendLe<quint32>(out, h.imageSize);
    appendLe<qint32>(out, h.xPixelsPerMetre);
    appendLe<qint32>(out, h.yPixelsPerMetre);
    appendLe<quint32>(out, h.coloursUsed);
    appendLe<quint32>(out, h.importantColours);
    return out;
}

// Four bytes a colour, in the order blue, green, red, zero: red 255, green 128, blue 0 becomes 00
// 80 FF 00 (hex).
QByteArray colorTableBytes(const QList<QColor> &colours)
{
    QByteArray out;
    for (const QColor &c : colours) {
        out.append(char(c.blue()));
        out.append(char(c.green()));
        out.append(char(c.red()));
        out.append('\0');
    }
    return out;
}
