/*
 * Converts blend images to and from a DBF byte stream: a text header, a body in which six 10-bit
 * pixels share eight bytes, and a hexadecimal body checksum at the end. Packing takes an image of
 * double height, the upper half holding each pixel's high eight bits and the lower half its low
 * two. Reading goes the other way and gives a single-height 30-bit grey image. Every unpacking
 * first passes the validation of geometry, length and both checksums, and the pixel loop relies on
 * that for its bounds.
 */
#include "DbfFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cctype>
#include <cstring>

namespace DbfFile {

namespace {
// Lower case matters: the checksum comparisons lower the file's digits before matching them
// against these.
const char kHex[] = "0123456789abcdef";

// Fills from the last digit backwards, zero-padded and without a terminating NUL; higher digits
// are dropped. 1920 in four digits gives "0780".
void putHex(char *at, quint32 value, int digits)
{
    for (int i = digits - 1; i >= 0; --i) {
        at[i] = kHex[value & 0xF];
        value >>= 4;
    }
}

// The caller must ensure that the digits lie inside bytes. On failure *value stays untouched.
bool readHex(const QByteArray &bytes, int at, int digits, int *value)
{
    bool ok = false;
    const int v = QString::fromLatin1(bytes.mid(at, digits)).toInt(&ok, 16);
    // toInt accepts a sign and blanks; the fields hold hex digits only.
    for (int i = 0; i < digits; ++i)
        ok = ok && isxdigit(static_cast<unsigned char>(bytes.at(at + i)));
    if (ok)
        *value = v;
    return ok;
}

Check failed(const QString &reason)
{
    Check c;
    c.reason = reason;
    return c;
}

// Adds the body as little-endian 16-bit words, so bytes 01 02 count as 0x0201. The 32-bit sum may
// wrap on a large body, which leaves the low 16 bits correct.
quint16 bodySum(const char *body, qint64 length)
{
    quint32 sum = 0;
    for (qint64 i = 0; i + 1 < length; i += 2)
        sum += quint8(body[i]) | (quint32(quint8(body[i + 1])) << 8);
    return quint16(sum & 0xFFFF);
}
} // namespace

void makeDbfHeader(char *header, int width, int rows)
{
    std::memset(header, '0', HeaderSize);
    std::memcpy(header, "DBF0", 4);
    putDbfSizeFields(header, width, rows);
}

// Any width but 3840 gets class '1', even one that check() will refuse. The checksum covers these
// fields, so it is renewed last.
void putDbfSizeFields(char *header, int width, int rows)
{
    header[4] = width == 3840 ? '0' : '1';
    putHex(header + 5, quint32(width) & 0xFFFF, 4);
    putHex(header + 9, quint32(rows) & 0xFFFF, 4);
    putDbfChecksum(header);
}

// Sums the 30 bytes before the checksum itself, modulo 256. A fresh 1920 x 1080 header sums to
// 1531, stored as "fb".
void putDbfChecksum(char *header)
{
    quint32 sum = 0;
    for (int i = 0; i < 30; ++i)
        sum += quint8(header[i]);
    putHex(header + 30, sum & 0xFF, 2);
}

// Each row takes eight bytes per six pixels: 1920 pixels make 320 groups, or 2560 bytes. Columns
// beyond a multiple of six are not counted.
qint64 expectedSize(int width, int rows)
{
    return HeaderSize + qint64(rows) * (width / 6) * 8 + TrailerSize;
}

// A null image yields just a header and trailer with zero sizes, which check() refuses.
QByteArray pack(const QImage &doubleHeight)
{
    const int width = doubleHeight.width();
    const int rows = doubleHeight.height() / 2;
    const int groups = width >= 6 ? width / 6 : 0;
    QByteArray out(int(expectedSize(width, rows)), '0');
    makeDbfHeader(out.data(), width, rows);
    const QImage grey = doubleHeight.isNull() ? QImage() : doubleHeight.convertToFormat(QImage::Format_Grayscale8);
    char *body = out.data() + HeaderSize;
    for (int r = 0; r < rows; ++r) {
        const uchar *top = grey.constScanLine(r);
        const uchar *bottom = grey.constScanLine(rows + r);
        for (int g = 0; g < groups; ++g) {
            const int x = 6 * g;
            char *group = body + (qint64(r) * groups + g) * 8;
            for (int j = 0; j < 6; ++j)
                group[j] = char(top[x + j]);
            // The low bits are not masked, so lower-half pixels must be 0 to 3; a larger value
            // would spill into its neighbours' bits.
            group[6] = char(bottom[x] | bottom[x + 1] << 2 | bottom[x + 2] << 4 | bottom[x + 3] << 6);
            group[7] = char(bottom[x + 4] | bottom[x + 5] << 2);
        }
    }
    const qint64 bodyLength = qint64(rows) * groups * 8;
    putHex(out.data() + HeaderSize + bodyLength, bodySum(body, bodyLength), 4);
    return out;
}

bool writeDbfTransferFile(const QImage &doubleHeight, const QString &path)
{
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier file
    // intact and shows up as false here.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(pack(doubleHeight));
    return file.commit();
}

Check check(const QByteArray &bytes)
{
    // Must come first: the fixed header offsets read below depend on this length.
    if (bytes.size() < HeaderSize + TrailerSize)
        return failed(QCoreApplication::translate("DbfFile", "shorter than a header"));
    if (!bytes.startsWith("DBF"))
        return failed(QStringLiteral("no DBF header"));
    Check c;
    c.resolutionClass = bytes.at(4);
    if (!readHex(bytes, 5, 4, &c.width) || !readHex(bytes, 9, 4, &c.rows))
        return failed(QCoreApplication::translate("DbfFile", "size fields unreadable"));
    // Both accepted widths divide by six, so the groups cover whole rows.
    const bool fits = (c.resolutionClass == '1' && c.width == 1920 && (c.rows == 1080 || c.rows == 1200))
                      || (c.resolutionClass == '0' && c.width == 3840 && (c.rows == 2160 || c.rows == 2400));
    if (!fits)
        return failed(QCoreApplication::translate("DbfFile", "class %1 with %2 x %3 is no panel geometry")
                          .arg(QLatin1Char(c.resolutionClass))
                          .arg(c.width)
                          .arg(c.rows));
    if (bytes.size() != expectedSize(c.width, c.rows))
        return failed(QStringLiteral("size %1, expected %2").arg(bytes.size()).arg(expectedSize(c.width, c.rows)));
    // The checksum is recomputed on a copy and compared with the stored digits, in either letter
    // case.
    char header[HeaderSize];
    std::memcpy(header, bytes.constData(), HeaderSize);
    putDbfChecksum(header);
    if (QByteArray(header + 30, 2) != bytes.mid(30, 2).toLower())
        return failed(QCoreApplication::translate("DbfFile", "header checksum"));
    const qint64 bodyLength = bytes.size() - HeaderSize - TrailerSize;
    char trailer[TrailerSize];
    putHex(trailer, bodySum(bytes.constData() + HeaderSize, bodyLength), 4);
    if (QByteArray(trailer, TrailerSize) != bytes.right(TrailerSize).toLower())
        return failed(QCoreApplication::translate("DbfFile", "body checksum"));
    c.ok = true;
    return c;
}

QImage unpack(const QByteArray &bytes)
{
    const Check c = check(bytes);
    if (!c.ok)
        return QImage();
    QImage image(c.width, c.rows, QImage::Format_RGB30);
    if (image.isNull())
        return QImage();
    const int groups = c.width / 6;
    const auto *body = reinterpret_cast<const uchar *>(bytes.constData() + HeaderSize);
    for (int r = 0; r < c.rows; ++r) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(r));
        for (int g = 0; g < groups; ++g) {
            const uchar *group = body + (qint64(r) * groups + g) * 8;
            const int x = 6 * g;
            quint32 v[6];
            // Rebuilds ten bits from the high byte and its two low bits: 200 and 3 give 803.
            // Pixels 0 to 3 take theirs from byte 6, pixels 4 and 5 from byte 7.
            for (int j = 0; j < 4; ++j)
                v[j] = quint32(group[j]) * 4 + ((group[6] >> (2 * j)) & 3);
            v[4] = quint32(group[4]) * 4 + (group[7] & 3);
            v[5] = quint32(group[5]) * 4 + ((group[7] >> 2) & 3);
            // The same value goes into red, green and blue, with the two alpha bits set to opaque.
            for (int j = 0; j < 6; ++j)
                line[x + j] = 0xC0000000u | v[j] | v[j] << 10 | v[j] << 20;
        }
    }
    return image;
}

// result may be null. When given, it carries the reason whenever the file cannot be opened or
// fails validation.
QImage readDbfImage(const QString &path, Check *result)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (result)
            *result = failed(QCoreApplication::translate("DbfFile", "cannot be opened"));
        return QImage();
    }
    // The largest panel's file is about 12 MB; a larger file is no blend file.
    if (file.size() > expectedSize(3840, 2400)) {
        if (result)
            *result = failed(QCoreApplication::translate("DbfFile", "larger than any blend file"));
        return QImage();
    }
    const QByteArray bytes = file.readAll();
    if (result)
        *result = check(bytes);
    return unpack(bytes);
}

// Compares the class with the panel only, not the file's row count: class '1' fits both 1080 and
// 1200 rows. An unknown class fits nothing.
bool classFits(char resolutionClass, const QSize &panel)
{
    if (resolutionClass == '0')
        return panel.width() == 3840 && (panel.height() == 2160 || panel.height() == 2400);
    if (resolutionClass == '1')
        return panel.width() == 1920 && (panel.height() == 1200 || panel.height() == 1080);
    return false;
}

} // namespace DbfFile
