/*
 * Turns a chosen picture into an RGB565 bitmap for the network upload or a splash file for the USB
 * write. Both routes build a work file first and touch the final file only after the work file has
 * passed its checks. The size functions decode nothing, which lets the network route refuse a
 * large picture early. The work and final paths are fixed names from LogoFiles, so two
 * preparations must not run at the same time.
 */
#include "logo/LogoPreparation.h"

#include "logo/BmpFormat.h"
#include "logo/LogoFiles.h"
#include "logo/SplashEncoder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <limits>

namespace {
// A 16-bit bit-field bitmap is sent as it is.
bool copiedAsItIs(const BmpFormat &source)
{
    return source.infoHeader.bitsPerPixel == 16 && source.infoHeader.compression == 3;
}

// Returns false in every case, so that a caller can set the message and leave in one statement; a
// null error pointer just drops the message.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

void removeFile(const QString &path)
{
    if (QFile::exists(path)) {
        // QFile::copy carries the permissions of its source over, so a work file copied from a
        // read-only picture is read-only too, and Windows does not delete such a file until it is
        // made writable.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        QFile::remove(path);
    }
}
} // namespace

qint64 LogoPreparation::rgb565FileSize(int width, int height)
{
    // The 16 bytes are the four bit-field masks, which makes 14 + 40 + 16 = 70 bytes before the
    // rows. For 3840 x 2160 the stride is 7680, so the file has 7680 * 2160 + 70 = 16588870 bytes.
    // The product is taken in 64 bits because the largest dimensions exceed 32.
    return BmpFormat::FileHeaderSize + BmpFormat::InfoHeaderSize + 16
           + qint64(BmpFormat::strideFor(width, 16)) * height;
}

qint64 LogoPreparation::rgb565FileSize(const BmpFormat &source)
{
    return rgb565FileSize(source.infoHeader.width, source.rows());
}

qint64 LogoPreparation::networkLogoSize(const QString &path)
{
    const BmpFormat src(path);
    if (!src.isValid())
        return -1;
    return copiedAsItIs(src) ? QFileInfo(path).size() : rgb565FileSize(src);
}

qint64 LogoPreparation::rgb565Limit(const QSize &native)
{
    // An unknown resolution falls back to the fixed limit. With 1920 x 1080 the bitmap is 4147270
    // bytes, below Rgb565Limit (5242880), so the fixed limit holds there too; 3840 x 2160 raises
    // it to 16588870.
    if (!native.isValid() || native.isEmpty())
        return Rgb565Limit;
    return qMax(Rgb565Limit, rgb565FileSize(native.width(), native.height()));
}

bool LogoPreparation::convertToBmp565(const BmpFormat &src, const QString &sourcePath, const QString &outPath,
                                      QString *error)
{
    if (!src.isValid())
        return fail(error, src.error.isEmpty() ? QCoreApplication::translate("Logo", "not a bitmap") : src.error);
    // The headers hold the size in 32 bits.
    if (rgb565FileSize(src) > std::numeric_limits<qint32>::max())
        return fail(error, QCoreApplication::translate("Logo", "the picture is too large"));
    qDebug() << "[MainWindow::CovertToBMP565()]" << "  getIdentifier = " << src.fileHeader.getIdentifier()
             << ", getFileSize = " << src.fileHeader.getFileSize() << ", getReserved = "
             << src.fileHeader.getReserved() << ", getDataOffset = " << src.fileHeader.getDataOffset();

    const int width = src.infoHeader.width;
    const int rows = src.rows();
    const int outStride = BmpFormat::strideFor(width, 16);
    const bool fromFileRows = src.infoHeader.bitsPerPixel == 24 && src.rowStride > 0;

    QImage decoded;
    if (!fromFileRows) {
        // The decoder may produce at most the pixel count the header announced, and the result
        // must match width and rows exactly, because the loop below indexes the decoded lines by
        // the header's numbers.
        decoded = decodePictureFile(sourcePath, qint64(width) * rows);
        if (decoded.isNull() || decoded.width() != width || decoded.height() != rows)
            return fail(error, QCoreApplication::translate("Logo", "cannot decode the picture"));
        decoded = decoded.convertToFormat(QImage::Format_RGB888);
    }

    // Starting from the source's headers keeps the width, the resolution and the sign of the
    // height, so the rows can be written in the order they were stored.
    BmpFileHeader fh = src.fileHeader;
    BmpInfoHeader ih = src.infoHeader;
    ih.headerSize = BmpFormat::InfoHeaderSize;
    ih.bitsPerPixel = 16;
    ih.compression = 3;
    ih.imageSize = quint32(qint64(outStride) * rows);
    if (!fromFileRows) {
        // A palette count of the source means nothing for bit-field rows.
        ih.coloursUsed = 0;
        ih.importantColours = 0;
    }
    if (ih.planes == 0)
        ih.planes = 1;
    fh.dataOffset = BmpFormat::FileHeaderSize + BmpFormat::InfoHeaderSize + 16;
    fh.fileSize = qint32(fh.dataOffset + qint64(ih.imageSize));
    QList<QColor> masks = src.colorTable;
    // colorTableBytes writes blue, green, red, 0, so each colour here spells a little-endian mask:
    // "#00F800" becomes 00 F8 00 00, which is 0xF800 for red; (0, 7, 224) becomes E0 07 00 00,
    // which is 0x07E0 for green; (0, 0, 31) is 0x001F for blue.
    masks << QColor(QStringLiteral("#00F800")) << QColor(0, 7, 224) << QColor(0, 0, 31) << QColor(Qt::black);

    QByteArray out;
    out.reserve(fh.fileSize);
    out += fileHeaderBytes(fh);
    out += infoHeaderBytes(ih);
    out += colorTableBytes(masks);
    QByteArray row(outStride, 0);
    for (int r = 0; r < rows; ++r) {
        // Pixels fill only 2 * width bytes; the padding after them stays 0. A width of 5 uses 10
        // bytes of a 12-byte row.
        row.fill(0);
        uchar *o = reinterpret_cast<uchar *>(row.data());
        if (fromFileRows) {
            const uchar *in = reinterpret_cast<const uchar *>(src.pixelData.constData()) + qint64(r) * src.rowStride;
            for (int x = 0; x < width; ++x) {
                const quint16 v = rgb565(in[3 * x], in[3 * x + 1], in[3 * x + 2]);
                o[2 * x] = uchar(v & 0xFF);
                o[2 * x + 1] = uchar(v >> 8);
            }
        } else {
            // Stored row r is picture line r for top-down files, else counted from the bottom.
            const int line = src.topDown() ? r : rows - 1 - r;
            const uchar *in = decoded.constScanLine(line);
            for (int x = 0; x < width; ++x) {
                // Format_RGB888 holds red first, while the 24-bit rows of a bitmap hold blue
                // first, hence the reversed indexes. Pure red (FF 00 00) gives 0xF800 and is
                // stored as 00 F8.
                const quint16 v = rgb565(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
                o[2 * x] = uchar(v & 0xFF);
                o[2 * x + 1] = uchar(v >> 8);
            }
        }
        out += row;
    }

    // QSaveFile replaces outPath only in commit(), so a failed write leaves no partial file there.
    QSaveFile file(outPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        return fail(error, QCoreApplication::translate("Logo", "cannot write %1").arg(outPath));
    return true;
}

LogoPreparation::Result LogoPreparation::prepareNetworkLogo(const QString &path, QString *error, qint64 limit)
{
    // The logo made before stays what a write sends until a new one is made.
    removeFile(LogoFiles::bmp565Work());
    const BmpFormat src(path);
    if (!src.isValid()) {
        fail(error, src.error);
        return Result::NotBitmap;
    }
    // The size is known from the headers: a picture too large is refused
    // before anything is decoded or written.
    const bool asItIs = copiedAsItIs(src);
    if ((asItIs ? QFileInfo(path).size() : rgb565FileSize(src)) > limit) {
        fail(error, QCoreApplication::translate("Logo", "the converted logo is too large"));
        return Result::TooLarge;
    }
    const bool made = asItIs ? QFile::copy(path, LogoFiles::bmp565Work())
                             : convertToBmp565(src, path, LogoFiles::bmp565Work(), error);
    if (!made) {
        // convertToBmp565 has already set its own message; QFile::copy sets none.
        if (asItIs)
            fail(error, QCoreApplication::translate("Logo", "cannot copy the picture"));
        removeFile(LogoFiles::bmp565Work());
        return Result::Failed;
    }
    if (QFileInfo(LogoFiles::bmp565Work()).size() > limit) {
        fail(error, QCoreApplication::translate("Logo", "the converted logo is too large"));
        removeFile(LogoFiles::bmp565Work());
        return Result::TooLarge;
    }
    // QFile::copy does not overwrite an existing file, so the old logo has to go first.
    removeFile(LogoFiles::bmp565());
    if (!QFile::copy(LogoFiles::bmp565Work(), LogoFiles::bmp565())) {
        fail(error, QCoreApplication::translate("Logo", "cannot write the logo file"));
        return Result::Failed;
    }
    return Result::Ok;
}

LogoPreparation::Result LogoPreparation::compressLogoToSplash(const QString &path, QString *error)
{
    // The splash made before is the pair a write sends ("~_logo_.spld" with
    // the encoder's "~_logo_2.spld" beside it): it stays as it was until a
    // new one is whole, so that a refused picture never leaves the view's
    // logo without its file.
    const auto refuse = [error](const QString &why) {
        // Undoes what the encoder left: its input and output are removed, then "~_logo_2.spld" is
        // made again from the kept "~_logo_.spld", so the pair matches. Without an earlier splash
        // neither file remains.
        removeFile(LogoFiles::splashInput());
        removeFile(LogoFiles::splash2());
        if (QFile::exists(LogoFiles::splash()))
            QFile::copy(LogoFiles::splash(), LogoFiles::splash2());
        fail(error, why);
        return Result::Failed;
    };
    removeFile(LogoFiles::splashInput());
    if (!QFile::copy(path, LogoFiles::splashInput()))
        return refuse(QCoreApplication::translate("Logo", "cannot read the picture"));
    initSplashEncoder();
    encodeSplashImage(LogoFiles::splashInput().toUtf8());
    qint64 length = 0;
    // QFileInfo gives a missing file the size 0, so an encoder that produced nothing fails the
    // size test before checkFile runs.
    if (QFileInfo(LogoFiles::splash2()).size() < MinSplashSize || !Splash::checkFile(LogoFiles::splash2(), &length))
        return refuse(QCoreApplication::translate("Logo", "load bmp error"));
    // Replaced in one step: written beside it, then renamed over it.
    QFile made(LogoFiles::splash2());
    QSaveFile splash(LogoFiles::splash());
    // The byte count written must equal the length checkFile reported, so a short read is refused
    // before commit() replaces the old splash.
    if (!made.open(QIODevice::ReadOnly) || !splash.open(QIODevice::WriteOnly)
        || splash.write(made.readAll()) != length || !splash.commit())
        return refuse(QCoreApplication::translate("Logo", "cannot write the logo file"));
    return Result::Ok;
}
