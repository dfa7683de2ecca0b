// The logo files byte for byte: bitmaps read and written, the RGB565
// conversion, the splash encoder, and the preparations that produce the
// files a projector takes.
#include "common/globals.h"
#include "logo/BmpFormat.h"
#include "logo/LogoFiles.h"
#include "logo/LogoPreparation.h"
#include "logo/SplashEncoder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstdlib>
#include <cstring>

namespace {
QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian<quint32>(v, reinterpret_cast<uchar *>(b.data()));
    return b;
}
QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian<quint16>(v, reinterpret_cast<uchar *>(b.data()));
    return b;
}

// A bitmap built by hand: headers, `gap` bytes between the headers and the
// rows (a colour table or a larger header), the rows as given.
QByteArray bitmap(int width, int height, int bpp, const QByteArray &rows, int gap = 0, quint32 compression = 0,
                  qint32 fileSizeField = -1)
{
    QByteArray b("BM");
    const int offset = 54 + gap;
    b += le32(quint32(fileSizeField >= 0 ? fileSizeField : offset + rows.size()));
    b += le32(0x12345678); // reserved bytes that are not zero
    b += le32(quint32(offset));
    b += le32(40) + le32(quint32(width)) + le32(quint32(height)) + le16(1) + le16(quint16(bpp)) + le32(compression)
         + le32(quint32(rows.size())) + le32(2835) + le32(2835) + le32(0) + le32(0);
    b += QByteArray(gap, char(0xEE));
    b += rows;
    return b;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray record(int a, int b, int c, int d)
{
    QByteArray r;
    r.append(char(a)).append(char(b)).append(char(c)).append(char(d));
    return r;
}

QByteArray splashHeader(int w, int h, int bodyBytes)
{
    QByteArray b("Spld");
    b += le16(quint16(w)) + le16(quint16(h)) + le32(quint32(bodyBytes));
    b += QByteArray(8, char(0xFF)) + QByteArray(4, 0) + QByteArray(3, 1) + QByteArray(21, 0);
    return b;
}

QImage solid(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}
} // namespace

class TestLogoFormats : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(mDir.isValid());
        dataDir = mDir.path();
    }

    void readsBitmaps_data();
    void readsBitmaps();
    void refusesWhatCannotBeRead_data();
    void refusesWhatCannotBeRead();
    void serialisers();
    void rgb565ExactBytes();
    void rgb565OtherDepthsThroughImage_data();
    void rgb565OtherDepthsThroughImage();
    void networkPreparation();
    void networkPreparationRemovesStaleFiles();
    void networkPreparationRefusesFromTheHeaders();
    void networkLimitTakesTheProjectorsOwnSize_data();
    void networkLimitTakesTheProjectorsOwnSize();
    void splashExactBytes_data();
    void splashExactBytes();
    void splashEncoderWritesTheDataFile();
    void splashPreparation();
    void splashRefusesWhatItCannotEncode();
    void runLengthPicturesHoldOnlyWhatTheFileGives_data();
    void runLengthPicturesHoldOnlyWhatTheFileGives();

private:
    QTemporaryDir mDir;
};

void TestLogoFormats::readsBitmaps_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("stride");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QByteArray>("pixels");

    const QByteArray rows24 = QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\0\0\0", 12)
                              + QByteArray("\x11\x12\x13\x14\x15\x16\x17\x18\x19\0\0\0", 12);
    QTest::newRow("24-bit, 3 wide: stride 12") << bitmap(3, 2, 24, rows24) << 12 << 2 << rows24;
    QTest::newRow("top-down rows: |height|") << bitmap(3, -2, 24, rows24) << 12 << 2 << rows24;
    QTest::newRow("pixels after a colour table: read from the data offset")
        << bitmap(3, 2, 24, rows24, 16) << 12 << 2 << rows24;
    QTest::newRow("16-bit, 3 wide: stride 8") << bitmap(3, 1, 16, QByteArray(8, 'x'), 16, 3) << 8 << 1
                                             << QByteArray(8, 'x');
    QTest::newRow("1920 wide: stride 5760") << bitmap(1920, 1, 24, QByteArray(5760, 'p')) << 5760 << 1
                                           << QByteArray(5760, 'p');
    QTest::newRow("8-bit: valid, no rows") << bitmap(4, 1, 8, QByteArray(4, 0), 1024) << 0 << 1 << QByteArray();
    QTest::newRow("32-bit: valid, no rows") << bitmap(2, 1, 32, QByteArray(8, 0)) << 0 << 1 << QByteArray();
}

void TestLogoFormats::readsBitmaps()
{
    QFETCH(QByteArray, file);
    QFETCH(int, stride);
    QFETCH(int, rows);
    QFETCH(QByteArray, pixels);
    const BmpFormat bmp(writeFile(mDir, QStringLiteral("in.bmp"), file));
    QVERIFY2(bmp.isValid(), qPrintable(bmp.error));
    QCOMPARE(bmp.rowStride, stride);
    QCOMPARE(bmp.rows(), rows);
    QCOMPARE(bmp.pixelData, pixels);
    QCOMPARE(bmp.fileHeader.getReserved(), 0);
    QVERIFY(bmp.colorTable.isEmpty());
}

void TestLogoFormats::refusesWhatCannotBeRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("not a bitmap") << QByteArray("PNG and more bytes than a header holds....................");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("headers cut short") << bitmap(3, 2, 24, QByteArray(24, 0)).left(40);
    QTest::newRow("rows cut short") << bitmap(3, 2, 24, QByteArray(24, 0)).left(54 + 20);
    QTest::newRow("data offset past the end") << [] {
        QByteArray b = bitmap(3, 2, 24, QByteArray(24, 0));
        b.replace(10, 4, le32(5000));
        return b;
    }();
    QTest::newRow("zero width") << bitmap(0, 2, 24, QByteArray(24, 0));
    QTest::newRow("zero height") << bitmap(3, 0, 24, QByteArray(24, 0));
    QTest::newRow("height INT_MIN") << bitmap(3, INT_MIN, 24, QByteArray(24, 0));
    QTest::newRow("huge width") << bitmap(100000, 1, 24, QByteArray(24, 0));
    // Rows of every uncompressed depth must lie in the file: a decoder would
    // otherwise hand out memory the file never filled.
    QTest::newRow("32-bit, 1920 x 1200 in 70 bytes") << bitmap(1920, 1200, 32, QByteArray(16, 0));
    QTest::newRow("32-bit bit fields cut short") << bitmap(4, 4, 32, QByteArray(60, 0), 12, 3);
    QTest::newRow("8-bit rows cut short") << bitmap(8, 8, 8, QByteArray(60, 0), 1024);
    QTest::newRow("1-bit, 65535 x 65535 in 55 bytes") << bitmap(65535, 65535, 1, QByteArray(1, 0));
    QTest::newRow("depth 7") << bitmap(4, 1, 7, QByteArray(64, 0));
    QTest::newRow("data offset inside the headers") << [] {
        QByteArray b = bitmap(2, 1, 32, QByteArray(8, 0));
        b.replace(10, 4, le32(20));
        return b;
    }();
}

void TestLogoFormats::refusesWhatCannotBeRead()
{
    QFETCH(QByteArray, file);
    const BmpFormat bmp(writeFile(mDir, QStringLiteral("bad.bmp"), file));
    QVERIFY(!bmp.isValid());
    QVERIFY(bmp.pixelData.isEmpty());
    QVERIFY(!BmpFormat(mDir.filePath(QStringLiteral("missing.bmp"))).isValid());
}

void TestLogoFormats::serialisers()
{
    BmpFileHeader fh = BmpFormat::parseFileHeader(bitmap(3, 2, 24, QByteArray(24, 0)));
    fh.reserved = 77;
    QCOMPARE(fileHeaderBytes(fh), QByteArray("BM") + le32(78) + le32(0) + le32(54));
    const QByteArray info = bitmap(3, -2, 24, QByteArray(24, 0)).mid(14, 40);
    QCOMPARE(infoHeaderBytes(BmpFormat::parseInfoHeader(info)), info);
    QCOMPARE(colorTableBytes({}), QByteArray());
    QCOMPARE(colorTableBytes({QColor(QStringLiteral("#00F800")), QColor(0, 7, 224), QColor(0, 0, 31), QColor(Qt::black)}),
             QByteArray("\x00\xF8\x00\x00\xE0\x07\x00\x00\x1F\x00\x00\x00\x00\x00\x00\x00", 16));
}

void TestLogoFormats::rgb565ExactBytes()
{
    // 3 x 2, bottom-up, with a colour table in front of the rows. Row 0:
    // (b FF, g 80, r 40), white, black; row 1: pure blue, green, red.
    const QByteArray rows = QByteArray("\xFF\x80\x40\xFF\xFF\xFF\x00\x00\x00\0\0\0", 12)
                            + QByteArray("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\0\0\0", 12);
    const QString in = writeFile(mDir, QStringLiteral("small.bmp"), bitmap(3, 2, 24, rows, 8));
    const QString out = mDir.filePath(QStringLiteral("small565.bmp"));
    QVERIFY(LogoPreparation::convertToBmp565(BmpFormat(in), in, out));

    QByteArray expected("BM");
    expected += le32(70 + 16) + le32(0) + le32(70);
    expected += le32(40) + le32(3) + le32(2) + le16(1) + le16(16) + le32(3) + le32(16) + le32(2835) + le32(2835)
                + le32(0) + le32(0);
    expected += QByteArray("\x00\xF8\x00\x00\xE0\x07\x00\x00\x1F\x00\x00\x00\x00\x00\x00\x00", 16);
    expected += QByteArray("\x1F\x44\xFF\xFF\x00\x00\x00\x00", 8);
    expected += QByteArray("\x1F\x00\xE0\x07\x00\xF8\x00\x00", 8);
    QCOMPARE(readFile(out), expected);

    // 1365 wide: 2730 pixel bytes and 2 of padding; 1366 wide: no padding.
    for (int w : {1365, 1366}) {
        const int stride24 = BmpFormat::strideFor(w, 24);
        const QString p = writeFile(mDir, QStringLiteral("w.bmp"), bitmap(w, 1, 24, QByteArray(stride24, char(0xFF))));
        QVERIFY(LogoPreparation::convertToBmp565(BmpFormat(p), p, out));
        const QByteArray o = readFile(out);
        QCOMPARE(o.size(), 70 + 2732);
        QCOMPARE(o.mid(70, 2 * w), QByteArray(2 * w, char(0xFF)));
        QCOMPARE(o.mid(70 + 2 * w), QByteArray(2732 - 2 * w, 0));
    }
}

void TestLogoFormats::rgb565OtherDepthsThroughImage_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("topDown");
    // 2 x 2, top line red, bottom line blue: a converter that writes black,
    // or turns the rows over, shows here.
    const QByteArray blue32("\xFF\x00\x00\xFF\xFF\x00\x00\xFF", 8), red32("\x00\x00\xFF\xFF\x00\x00\xFF\xFF", 8);
    QTest::newRow("32-bit") << bitmap(2, 2, 32, blue32 + red32) << false;
    QTest::newRow("32-bit stored top-down") << bitmap(2, -2, 32, red32 + blue32) << true;
    QImage img(2, 2, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 0, 0));
    img.setPixel(1, 0, qRgb(255, 0, 0));
    img.setPixel(0, 1, qRgb(0, 0, 255));
    img.setPixel(1, 1, qRgb(0, 0, 255));
    QByteArray indexed;
    QBuffer buffer(&indexed);
    buffer.open(QIODevice::WriteOnly);
    img.convertToFormat(QImage::Format_Indexed8).save(&buffer, "BMP");
    QTest::newRow("8-bit palette") << indexed << false;
}

void TestLogoFormats::rgb565OtherDepthsThroughImage()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, topDown);
    const QString in = writeFile(mDir, QStringLiteral("depth.bmp"), file);
    const BmpFormat src(in);
    QVERIFY(src.isValid());
    QVERIFY(src.infoHeader.bitsPerPixel != 24);
    const QString out = mDir.filePath(QStringLiteral("depth565.bmp"));
    QVERIFY(LogoPreparation::convertToBmp565(src, in, out));
    const QByteArray o = readFile(out);
    QCOMPARE(o.size(), 70 + 8);
    QCOMPARE(qint32(qFromLittleEndian<quint32>(o.constData() + 22)), topDown ? -2 : 2);
    const QByteArray red("\x00\xF8\x00\xF8", 4), blue("\x1F\x00\x1F\x00", 4);
    // Stored first: the bottom line for bottom-up files, the top line otherwise.
    QCOMPARE(o.mid(70, 4), topDown ? red : blue);
    QCOMPARE(o.mid(74, 4), topDown ? blue : red);
    // The result reads back as the same picture.
    const QImage back(out);
    QCOMPARE(back.pixel(0, 0), qRgb(0xF8, 0, 0));
    QCOMPARE(back.pixel(1, 1), qRgb(0, 0, 0xF8));
}

void TestLogoFormats::networkPreparation()
{
    using LogoPreparation::Result;
    // 1920 x 1200 in 24 bits: 4,608,070 bytes of RGB565.
    const QString big = writeFile(mDir, QStringLiteral("wuxga.bmp"),
                                  bitmap(1920, 1200, 24, QByteArray(5760 * 1200, char(0x80))));
    QCOMPARE(LogoPreparation::prepareNetworkLogo(big), Result::Ok);
    const QByteArray out = readFile(LogoFiles::bmp565());
    QCOMPARE(out.size(), 4608070);
    QCOMPARE(out.mid(54, 16), QByteArray("\x00\xF8\x00\x00\xE0\x07\x00\x00\x1F\x00\x00\x00\x00\x00\x00\x00", 16));

    // A bit-field 16-bit bitmap goes out byte for byte.
    const QByteArray native = readFile(LogoFiles::bmp565());
    const QString copy = writeFile(mDir, QStringLiteral("native565.bmp"), native.left(70 + 3840 * 2));
    QByteArray small = native.left(70 + 3840 * 2);
    small.replace(2, 4, le32(70 + 3840 * 2));
    small.replace(22, 4, le32(2));
    writeFile(mDir, QStringLiteral("native565.bmp"), small);
    QCOMPARE(LogoPreparation::prepareNetworkLogo(copy), Result::Ok);
    QCOMPARE(readFile(LogoFiles::bmp565()), small);

    // 2780 x 1528 makes 8,495,750 bytes: refused, the logo made before kept.
    const QString huge = writeFile(mDir, QStringLiteral("huge.bmp"),
                                   bitmap(2780, 1528, 24, QByteArray(BmpFormat::strideFor(2780, 24) * 1528, 1)));
    QCOMPARE(LogoPreparation::prepareNetworkLogo(huge), Result::TooLarge);
    QCOMPARE(readFile(LogoFiles::bmp565()), small);
}

void TestLogoFormats::networkPreparationRemovesStaleFiles()
{
    using LogoPreparation::Result;
    const QString good = writeFile(mDir, QStringLiteral("g.bmp"), bitmap(3, 2, 24, QByteArray(24, 9)));
    QCOMPARE(LogoPreparation::prepareNetworkLogo(good), Result::Ok);
    QVERIFY(QFile::exists(LogoFiles::bmp565()));
    const QString notBmp = writeFile(mDir, QStringLiteral("n.bmp"), QByteArray("GIF89a not a bitmap at all"));
    QCOMPARE(LogoPreparation::prepareNetworkLogo(notBmp), Result::NotBitmap);
    // The logo made before is kept for the write; no work file is left.
    QCOMPARE(QFileInfo(LogoFiles::bmp565()).size(), qint64(70 + 8 * 2));
    QVERIFY(!QFile::exists(LogoFiles::bmp565Work()));
}

void TestLogoFormats::networkPreparationRefusesFromTheHeaders()
{
    using LogoPreparation::Result;
    // 66 bytes of run-length 8-bit pixels claiming 4000 x 4000: the RGB565
    // file would hold 32 MB. Refused from the headers, before the picture is
    // decoded; no converted file is left behind, the logo made before is
    // kept.
    const QString good = writeFile(mDir, QStringLiteral("g.bmp"), bitmap(3, 2, 24, QByteArray(24, 9)));
    QCOMPARE(LogoPreparation::prepareNetworkLogo(good), Result::Ok);
    const QByteArray made = readFile(LogoFiles::bmp565());
    QByteArray rle = bitmap(4000, 4000, 8, QByteArray("\x00\x01\x00\x00", 4) + QByteArray(4, 0), 0, 1);
    const QString path = writeFile(mDir, QStringLiteral("rle.bmp"), rle);
    QString why;
    QCOMPARE(LogoPreparation::prepareNetworkLogo(path, &why), Result::TooLarge);
    QVERIFY(!QFile::exists(LogoFiles::bmp565Work()));
    QCOMPARE(readFile(LogoFiles::bmp565()), made);
    // 1280 columns: 2047 rows make 5,240,390 bytes and are taken, 2048 rows
    // make 5,242,950 bytes, past the 5 MiB limit.
    const int wide = 1280;
    const int fits = int((LogoPreparation::Rgb565Limit - 70) / (wide * 2));
    QCOMPARE(LogoPreparation::rgb565FileSize(BmpFormat(writeFile(
                 mDir, QStringLiteral("f.bmp"), bitmap(wide, fits, 24, QByteArray(wide * 3 * fits, 1))))),
             qint64(70) + qint64(wide) * 2 * fits);
    QCOMPARE(LogoPreparation::prepareNetworkLogo(mDir.filePath(QStringLiteral("f.bmp"))), Result::Ok);
    const QString over = writeFile(mDir, QStringLiteral("o.bmp"),
                                   bitmap(wide, fits + 1, 24, QByteArray(wide * 3 * (fits + 1), 1)));
    QCOMPARE(LogoPreparation::prepareNetworkLogo(over), Result::TooLarge);
    QVERIFY(!QFile::exists(LogoFiles::bmp565Work()));
}

// The converted logo's limit is 5 MiB, or the RGB565 bitmap of the
// projector's native resolution where that is larger: a 4K projector takes
// a logo of its own 3840 x 2160 (16,588,870 bytes converted), also from a
// small 1-bit file, and refuses a larger one.
void TestLogoFormats::networkLimitTakesTheProjectorsOwnSize_data()
{
    QTest::addColumn<QSize>("native");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("taken");
    const qint64 uhd = 70 + qint64(3840) * 2 * 2160;
    QTest::newRow("4K, its own size") << QSize(3840, 2160) << QSize(3840, 2160) << uhd << true;
    QTest::newRow("4K, one row more") << QSize(3840, 2160) << QSize(3840, 2161) << uhd << false;
    QTest::newRow("WUXGA, a 4K picture") << QSize(1920, 1200) << QSize(3840, 2160) << LogoPreparation::Rgb565Limit
                                          << false;
    QTest::newRow("WUXGA, its own size") << QSize(1920, 1200) << QSize(1920, 1200) << LogoPreparation::Rgb565Limit
                                          << true;
    QTest::newRow("unknown resolution") << QSize() << QSize(3840, 2160) << LogoPreparation::Rgb565Limit << false;
}

void TestLogoFormats::networkLimitTakesTheProjectorsOwnSize()
{
    QFETCH(QSize, native);
    QFETCH(QSize, picture);
    QFETCH(qint64, limit);
    QFETCH(bool, taken);
    QCOMPARE(LogoPreparation::rgb565Limit(native), limit);
    QImage mono(picture, QImage::Format_Mono);
    mono.fill(1);
    const QString path = mDir.filePath(QStringLiteral("mono.bmp"));
    QVERIFY(mono.save(path, "BMP"));
    QVERIFY(QFileInfo(path).size() < 1200 * 1024);
    const qint64 converted = 70 + qint64(picture.width()) * 2 * picture.height();
    QCOMPARE(LogoPreparation::networkLogoSize(path), converted);
    const qint64 before = QFileInfo(LogoFiles::bmp565()).size();
    const LogoPreparation::Result result = LogoPreparation::prepareNetworkLogo(path, nullptr, limit);
    QCOMPARE(result, taken ? LogoPreparation::Result::Ok : LogoPreparation::Result::TooLarge);
    // A refused picture leaves the logo made before as it was.
    QCOMPARE(QFileInfo(LogoFiles::bmp565()).size(), taken ? converted : before);
}

void TestLogoFormats::splashExactBytes_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QByteArray>("file");

    const QRgb c = qRgba(0x30, 0x20, 0x10, 0xFF); // red 30, green 20, blue 10
    {
        const QByteArray body = record(2, 0x10, 0x30, 0x20) + record(0, 0, 0, 0) + record(2, 0x10, 0x30, 0x20)
                                + record(0, 0, 0, 0) + record(0, 1, 0, 0) + record(0, 0, 0, 0) + record(0, 0, 0, 0)
                                + record(0, 0, 0, 0);
        QTest::newRow("2x2 of one colour") << solid(2, 2, c) << splashHeader(2, 2, 32) + body;
    }
    {
        const QByteArray body =
            record(255, 0x10, 0x30, 0x20) + record(45, 0x10, 0x30, 0x20) + record(0, 0, 0, 0) + record(0, 1, 0, 0);
        QTest::newRow("300x1: runs of 255 and 45, no filler") << solid(300, 1, c) << splashHeader(300, 1, 16) + body;
    }
    {
        // Two lines of one colour each: the second line's run starts anew.
        QImage img = solid(3, 2, qRgb(1, 2, 3));
        img.setPixel(2, 0, qRgb(9, 8, 7));
        const QByteArray body = record(2, 3, 1, 2) + record(1, 7, 9, 8) + record(0, 0, 0, 0) + record(3, 3, 1, 2)
                                + record(0, 0, 0, 0) + record(0, 1, 0, 0) + record(0, 0, 0, 0) + record(0, 0, 0, 0);
        QTest::newRow("colour change within a line") << img << splashHeader(3, 2, 32) + body;
    }
    {
        QImage img(2, 1, QImage::Format_ARGB32);
        img.setPixel(0, 0, qRgba(5, 6, 7, 255));
        img.setPixel(1, 0, qRgba(5, 6, 7, 128));
        const QByteArray body = record(1, 7, 5, 6) + record(1, 7, 5, 6) + record(0, 0, 0, 0) + record(0, 1, 0, 0);
        QTest::newRow("alpha alone parts runs") << img << splashHeader(2, 1, 16) + body;
    }
    {
        const QByteArray body = record(0, 1, 0, 0) + record(0, 0, 0, 0) + record(0, 0, 0, 0) + record(0, 0, 0, 0);
        QTest::newRow("unreadable picture: 64 bytes") << QImage() << splashHeader(0, 0, 16) + body;
    }
}

void TestLogoFormats::splashExactBytes()
{
    QFETCH(QImage, image);
    QFETCH(QByteArray, file);
    QCOMPARE(Splash::encode(image), file);
    if (!image.isNull()) {
        const QString p = writeFile(mDir, QStringLiteral("e.spld"), file);
        qint64 total = 0;
        QVERIFY(Splash::checkFile(p, &total));
        QCOMPARE(total, qint64(file.size()));
    }
}

void TestLogoFormats::splashEncoderWritesTheDataFile()
{
    const QString small = mDir.filePath(QStringLiteral("s\xC3\xA4.png"));
    QVERIFY(solid(2, 2, qRgb(0x30, 0x20, 0x10)).save(QString::fromUtf8(small.toUtf8())));
    initSplashEncoder();
    encodeSplashImage(small.toUtf8());
    QCOMPARE(readFile(LogoFiles::splash2()).size(), 80);
    // A second run replaces the first file.
    QVERIFY(solid(3, 1, qRgb(1, 2, 3)).save(QString::fromUtf8(small.toUtf8())));
    encodeSplashImage(small.toUtf8());
    QCOMPARE(readFile(LogoFiles::splash2()).mid(4, 4), le16(3) + le16(1));
}

void TestLogoFormats::splashPreparation()
{
    using LogoPreparation::Result;
    // A striped picture gives a file well above the 3072-byte minimum.
    QImage img(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            img.setPixel(x, y, qRgb(x * 4, y * 4, (x ^ y) & 0xFF));
    const QString pic = mDir.filePath(QStringLiteral("logo.bmp"));
    QVERIFY(img.save(pic));
    QCOMPARE(LogoPreparation::compressLogoToSplash(pic), Result::Ok);
    QCOMPARE(readFile(LogoFiles::splash()), readFile(LogoFiles::splash2()));
    QCOMPARE(readFile(LogoFiles::splash()), Splash::encode(QImage(pic)));

    const QByteArray first = readFile(LogoFiles::splash());

    // A picture refused (one that cannot be read, a plain one-colour picture
    // that encodes into a tiny file, a missing file) leaves the splash made
    // before as it was, both files of it: a write still sends the logo the
    // view shows. No work file stays behind.
    const QString broken = writeFile(mDir, QStringLiteral("broken.bmp"), QByteArray("BM broken"));
    const QString plain = mDir.filePath(QStringLiteral("plain.bmp"));
    QVERIFY(solid(8, 8, qRgb(1, 1, 1)).save(plain));
    for (const QString &refused : {broken, plain, mDir.filePath(QStringLiteral("missing.bmp"))}) {
        QString why;
        QCOMPARE(LogoPreparation::compressLogoToSplash(refused, &why), Result::Failed);
        QVERIFY2(!why.isEmpty(), qPrintable(refused));
        QVERIFY2(readFile(LogoFiles::splash()) == first, qPrintable(refused));
        QVERIFY2(readFile(LogoFiles::splash2()) == first, qPrintable(refused));
        QVERIFY2(!QFile::exists(LogoFiles::splashInput()), qPrintable(refused));
    }

    // With no splash made before, a refused picture leaves none.
    QVERIFY(QFile::remove(LogoFiles::splash()));
    QVERIFY(QFile::remove(LogoFiles::splash2()));
    QCOMPARE(LogoPreparation::compressLogoToSplash(broken), Result::Failed);
    QVERIFY(!QFile::exists(LogoFiles::splash()));
    QVERIFY(!QFile::exists(LogoFiles::splash2()));
}

void TestLogoFormats::splashRefusesWhatItCannotEncode()
{
    // The header holds 16 bits per side: a side past 65535 is refused, not
    // cut to its low bits.
    QVERIFY(Splash::encode(solid(1, 70000, qRgb(0, 0, 0))).isEmpty());
    QVERIFY(Splash::encode(solid(65536, 1, qRgb(0, 0, 0))).isEmpty());
    QCOMPARE(Splash::encode(solid(65535, 1, qRgb(0, 0, 0))).mid(4, 4), le16(65535) + le16(1));

    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const QString tall = mDir.filePath(QStringLiteral("tall.png"));
    QVERIFY(solid(1, 70000, qRgb(9, 9, 9)).save(tall));
    const QList<Case> cases{
        {"tall.png", readFile(tall)},
        // 56 bytes of run-length pixels claiming 5000 x 5000: 100 MB once decoded.
        {"runs.bmp", bitmap(5000, 5000, 8, QByteArray("\x00\x01", 2), 0, 1)},
        // 70 bytes claiming 1920 x 1200 in 32 bits: the rows are not in the file.
        {"short.bmp", bitmap(1920, 1200, 32, QByteArray(16, char(0x55)))},
    };
    for (const Case &c : cases) {
        const QString path = writeFile(mDir, QLatin1String(c.name), c.bytes);
        // An earlier file must not stay behind to be taken for this one.
        QVERIFY(QFile::copy(tall, LogoFiles::splash2()));
        encodeSplashImage(path.toUtf8());
        QVERIFY2(!QFile::exists(LogoFiles::splash2()), c.name);
        const bool hadSplash = QFile::exists(LogoFiles::splash());
        const QByteArray before = readFile(LogoFiles::splash());
        QCOMPARE(LogoPreparation::compressLogoToSplash(path), LogoPreparation::Result::Failed);
        QVERIFY2(QFile::exists(LogoFiles::splash()) == hadSplash, c.name);
        QVERIFY2(readFile(LogoFiles::splash()) == before, c.name);
    }
}

void TestLogoFormats::runLengthPicturesHoldOnlyWhatTheFileGives_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QByteArray>("runs");
    // Four white pixels at the start of the bottom line, then the end of
    // the picture: every other pixel is left to the decoder.
    QTest::newRow("8-bit runs") << 8 << QByteArray("\x04\x01\x00\x01", 4);
    QTest::newRow("4-bit runs") << 4 << QByteArray("\x04\x11\x00\x01", 4);
    // A run, then the file simply ends.
    QTest::newRow("8-bit runs cut short") << 8 << QByteArray("\x04\x01", 2);
}

// The decoder of run-length bitmaps leaves the pixels no run reaches as the
// memory was: the logo made of such a file must hold colour 0 there, not
// whatever an earlier allocation left behind.
void TestLogoFormats::runLengthPicturesHoldOnlyWhatTheFileGives()
{
    QFETCH(int, bits);
    QFETCH(QByteArray, runs);
    const int side = 64;
    QByteArray palette = QByteArray("\x00\x00\x00\x00\xff\xff\xff\x00", 8) + QByteArray(4 * ((1 << bits) - 2), 0);
    const QString path = writeFile(mDir, QStringLiteral("runs.bmp"),
                                   bitmap(side, side, bits, palette + runs, 0, bits == 8 ? 1 : 2)
                                       .replace(10, 4, le32(54 + quint32(palette.size()))));
    QImage expected(side, side, QImage::Format_RGB32);
    expected.fill(Qt::black);
    for (int x = 0; x < 4; ++x)
        expected.setPixel(x, side - 1, qRgb(255, 255, 255));
    // Memory of the picture's size, full of a pattern, freed just before.
    auto dirtyTheHeap = [] {
        for (int size : {side * side, side * side * 4, side * side * 3}) {
            void *junk = std::malloc(size_t(size) + 64);
            std::memset(junk, 0xAB, size_t(size) + 64);
            std::free(junk);
        }
    };

    dirtyTheHeap();
    encodeSplashImage(path.toUtf8());
    QCOMPARE(readFile(LogoFiles::splash2()), Splash::encode(expected));

    dirtyTheHeap();
    QCOMPARE(LogoPreparation::prepareNetworkLogo(path), LogoPreparation::Result::Ok);
    // White in RGB565 reads back as (248, 252, 248).
    const QImage made(LogoFiles::bmp565());
    QCOMPARE(made.size(), expected.size());
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (made.pixel(x, y) != (expected.pixel(x, y) & 0xfff8fcf8u))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(made.pixel(x, y), 0, 16)));
}

QTEST_MAIN(TestLogoFormats)
#include "tst_logo_formats.moc"
