/*
 * Turns a picture into a run-length splash file and checks such files before use.
 * encodeSplashImage tests the size, decodes the picture and hands it to Splash::encode, which
 * writes a 48-byte header, appends the records and last of all fills in the body length. checkFile
 * tests that same length field against the file size, so a change to the layout in one must be
 * matched in the other.
 */
#include "logo/SplashEncoder.h"

#include "common/globals.h"
#include "logo/BmpFormat.h"
#include "logo/LogoFiles.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

namespace {
void appendRecord(QByteArray &out, int &records, uchar b0, uchar b1, uchar b2, uchar b3)
{
    const char r[4] = {char(b0), char(b1), char(b2), char(b3)};
    out.append(r, 4);
    ++records;
}

// The count must be 1 to 255: a first byte of 0 is what encode writes for its control records,
// 0,0,0,0 at the end of a line and 0,1,0,0 at the end of the image.
void appendRun(QByteArray &out, int &records, int count, QRgb c)
{
    appendRecord(out, records, uchar(count), uchar(qBlue(c)), uchar(qRed(c)), uchar(qGreen(c)));
}
} // namespace

bool Splash::canEncode(const QSize &size)
{
    // The product is taken in 64 bits because 65535 x 65535 = 4294836225 does not fit an int. A
    // size of 0 x 0 passes, which lets encode build the empty file.
    return size.width() >= 0 && size.height() >= 0 && size.width() <= MaxSide && size.height() <= MaxSide
           && qint64(size.width()) * size.height() <= MaxPixels;
}

QByteArray Splash::encode(const QImage &source)
{
    if (!canEncode(source.size()))
        return QByteArray();
    // A fixed 32-bit format is needed because the loop below reads each scan line as an array of
    // QRgb.
    QImage image;
    if (!source.isNull())
        image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.isNull() ? 0 : image.width();
    const int h = image.isNull() ? 0 : image.height();

    QByteArray out;
    out.reserve(HeaderSize + 4096);
    out.append(Magic, 4);
    uchar field[4];
    qToLittleEndian<quint16>(quint16(w), field);
    out.append(reinterpret_cast<char *>(field), 2);
    qToLittleEndian<quint16>(quint16(h), field);
    out.append(reinterpret_cast<char *>(field), 2);
    // Holds the place of the body length at offset 8; the real value is known only after the last
    // record.
    qToLittleEndian<quint32>(0xDEADBEEFu, field);
    out.append(reinterpret_cast<char *>(field), 4);
    out.append(QByteArray(8, char(0xFF)));
    out.append(QByteArray(4, 0));
    out.append(QByteArray(3, 1));
    out.append(QByteArray(21, 0));

    int records = 0;
    QRgb current = h > 0 && w > 0 ? image.pixel(0, 0) : 0xFF000000u;
    int n = 0;
    bool lineStart = false;
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            // A row of 300 equal pixels gives runs of 255 and 45. The first pixel of a later row
            // also closes the open run, even in the same colour, so no run crosses a line end.
            if (p != current || n > 254 || lineStart) {
                appendRun(out, records, n, current);
                current = p;
                if (lineStart)
                    appendRecord(out, records, 0, 0, 0, 0);
                n = 1;
            } else {
                ++n;
            }
            lineStart = false;
        }
        lineStart = true;
    }
    // The loop ends a row only when the next one begins, so the last row's run and line end are
    // written here.
    if (h > 0) {
        if (n > 0)
            appendRun(out, records, n, current);
        appendRecord(out, records, 0, 0, 0, 0);
    }
    appendRecord(out, records, 0, 1, 0, 0);
    // Keeps the body a multiple of 16 bytes, as checkFile demands. A 2 x 1 picture of one colour
    // has a run, a line end and an image end, so one filler makes 4 records.
    while (records % 4 != 0)
        appendRecord(out, records, 0, 0, 0, 0);

    qToLittleEndian<quint32>(quint32(4 * records), field);
    out.replace(8, 4, reinterpret_cast<char *>(field), 4);
    return out;
}

bool Splash::checkFile(const QString &path, qint64 *totalLength, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("splash file not found"));
    const QByteArray head = f.read(HeaderSize);
    if (head.size() < HeaderSize || !head.startsWith(Magic))
        return fail(QStringLiteral("not a splash file"));
    const quint32 body = qFromLittleEndian<quint32>(head.constData() + 8);
    if (body == 0 || body % 16 != 0 || qint64(body) != f.size() - HeaderSize)
        return fail(QStringLiteral("splash file length does not match its header"));
    if (totalLength)
        *totalLength = HeaderSize + qint64(body);
    return true;
}

void initSplashEncoder() {}

void encodeSplashImage(const QByteArray &utf8Path)
{
    const QString path = QString::fromUtf8(utf8Path);
    // What cannot be encoded is refused from its header, before the picture
    // is decoded; so is a picture that cannot be read whole (a bitmap whose
    // rows are not all in the file). Nothing is written then, and no earlier
    // file is left behind.
    QFile::remove(LogoFiles::splash2());
    if (!Splash::canEncode(pictureFileSize(path)))
        return;
    const QImage image = decodePictureFile(path, Splash::MaxPixels);
    if (image.isNull())
        return;
    const QByteArray bytes = Splash::encode(image);
    if (bytes.isEmpty())
        return;
    QFile out(LogoFiles::splash2());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    out.write(bytes);
}
