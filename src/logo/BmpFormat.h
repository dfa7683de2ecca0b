#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

// The 14-byte file header of a Windows bitmap (little-endian on disk).
struct BmpFileHeader
{
    char identifier[2] = {0, 0};
    qint32 fileSize = 0;
    qint32 reserved = 0; // never taken from a file; always written as 0
    qint32 dataOffset = 0;

    QByteArray getIdentifier() const { return QByteArray(identifier, 2); }
    qint32 getFileSize() const { return fileSize; }
    qint32 getReserved() const { return reserved; }
    qint32 getDataOffset() const { return dataOffset; }
};

// The 40-byte information header of a Windows bitmap.
struct BmpInfoHeader
{
    quint32 headerSize = 0;
    qint32 width = 0;
    qint32 height = 0; // negative: rows stored top-down
    quint16 planes = 0;
    quint16 bitsPerPixel = 0;
    quint32 compression = 0; // 0 none, 3 bit fields
    quint32 imageSize = 0;
    qint32 xPixelsPerMetre = 0;
    qint32 yPixelsPerMetre = 0;
    quint32 coloursUsed = 0;
    quint32 importantColours = 0;
};

// Reads the headers and the stored pixel rows of an uncompressed bitmap.
//
// valid is set only for a file that starts with "BM", holds both headers
// whole, has sane dimensions and a data offset inside the file; uncompressed
// rows (1, 4, 8, 16, 24 or 32 bits, or bit fields) must lie inside the file
// whole. 24-bit and 16-bit rows are read (from the data offset, never
// guessed); other depths are valid with a stride of 0 and no pixel data: a
// caller that needs their pixels decodes the file through QImage.
class BmpFormat
{
public:
    static constexpr int FileHeaderSize = 14;
    static constexpr int InfoHeaderSize = 40;
    static constexpr int MaxDimension = 65535;

    explicit BmpFormat(const QString &path);

    bool valid = false;
    QString error; // why the file is not valid
    BmpFileHeader fileHeader;
    BmpInfoHeader infoHeader;
    QList<QColor> colorTable;
    int rowStride = 0;
    QByteArray pixelData;

    bool isValid() const { return valid; }
    // Number of stored rows, whatever the row order.
    int rows() const { return infoHeader.height < 0 ? -infoHeader.height : infoHeader.height; }
    bool topDown() const { return infoHeader.height < 0; }
    // The stored row stride for 24 and 16 bits per pixel; 0 for other depths.
    static int strideFor(int width, int bitsPerPixel);
    // Bytes of one uncompressed stored row of any bitmap depth (1, 4, 8, 16,
    // 24, 32); 0 for a depth a bitmap does not have.
    static qint64 storedRowBytes(int width, int bitsPerPixel);
    static BmpFileHeader parseFileHeader(const QByteArray &bytes);
    static BmpInfoHeader parseInfoHeader(const QByteArray &bytes);
};

// The width and height of the picture in an image file, from its header; an
// invalid size when there is none. (For a bitmap stored top-down the image
// reader gives a negative height.)
QSize pictureFileSize(const QString &path);

// The picture of an image file as QImage decodes it, or a null picture when
// it holds more than maxPixels (known from its header, before decoding), is
// a bitmap BmpFormat refuses, or is a run-length bitmap the decoder does not
// fill into a cleared picture: its decoder leaves the pixels a short or
// skipping run never reaches unwritten, holding whatever the memory held.
QImage decodePictureFile(const QString &path, qint64 maxPixels, QString *error = nullptr);

QByteArray fileHeaderBytes(const BmpFileHeader &header);
QByteArray infoHeaderBytes(const BmpInfoHeader &header);
// Four bytes per colour: blue, green, red, 0.
QByteArray colorTableBytes(const QList<QColor> &colours);
