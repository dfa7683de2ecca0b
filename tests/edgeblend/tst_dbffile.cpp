// The blend gain file byte for byte: headers, packing of small pictures,
// a round trip through the 10-bit picture, broken files, and agreement with
// an independent packer.
#include "edgeblend/DbfFile.h"
#include "edgeblend/EdgeBlendRules.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Pins the gain file's layout to literal bytes: a 32-character header, a body with eight bytes for
// six pixels, and a trailer of four hex digits. Ten-bit pictures from formulaPicture go through
// EdgeBlend::splitTenBitImage, which puts the high eight bits of the rows in the upper half of an
// image and the low two bits in the lower half; DbfFile::pack turns that into bytes and unpack
// must give the ten-bit picture back. Most broken files are one good file with a single thing
// changed, so that DbfFile::check has one reason to name.
class TstDbfFile : public QObject
{
    Q_OBJECT
private slots:
    void headers_data();
    void headers();
    void emptyPicture();
    void smallPictures();
    void roundTripIsByteIdentical();
    void brokenFiles_data();
    void brokenFiles();
    void independentPackerAgrees();
    void classFits();

private:
    // The 10-bit picture of a formula shared with the reference packer.
    static QImage formulaPicture(int width, int rows);
};

void TstDbfFile::headers_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QByteArray>("header");
    // The class is the character at index 4, the width takes 5 to 8 and the rows 9 to 12, both in
    // hex. The last two digits are the low byte of the sum of the first 30 characters: here 1570,
    // or 0x622, gives 22.
    QTest::newRow("1920 x 1200") << 1920 << 1200 << QByteArray("DBF01078004b00000000000000000022");
    QTest::newRow("1920 x 1080") << 1920 << 1080 << QByteArray("DBF010780043800000000000000000fb");
    QTest::newRow("3840 x 2160") << 3840 << 2160 << QByteArray("DBF000f0008700000000000000000021");
    // The checksum equals that of 2160 rows, because the digits of 0870 and 0960 both add up to
    // 15.
    QTest::newRow("3840 x 2400") << 3840 << 2400 << QByteArray("DBF000f0009600000000000000000021");
    QTest::newRow("0 x 0") << 0 << 0 << QByteArray("DBF010000000000000000000000000dd");
    // 65536 + 3840: class "1", the low 16 bits in the field.
    QTest::newRow("width past 65535") << 69376 << 1 << QByteArray("DBF010f0000010000000000000000014");
}

void TstDbfFile::headers()
{
    QFETCH(int, width);
    QFETCH(int, rows);
    QFETCH(QByteArray, header);
    char buffer[DbfFile::HeaderSize];
    DbfFile::makeDbfHeader(buffer, width, rows);
    QCOMPARE(QByteArray(buffer, DbfFile::HeaderSize), header);
}

void TstDbfFile::emptyPicture()
{
    // No pixels still make a whole file: the 0 x 0 header and a trailer of 0000, the sum of no
    // words.
    QCOMPARE(DbfFile::pack(QImage()), QByteArray("DBF010000000000000000000000000dd0000"));
}

void TstDbfFile::smallPictures()
{
    // 8 wide: one group per row, the last two pixels not stored. 5 high:
    // two panel rows, the last image row unused.
    QImage image(8, 5, QImage::Format_Grayscale8);
    image.fill(0);
    const uchar high[2][6] = {{1, 2, 3, 4, 5, 255}, {10, 20, 30, 40, 50, 60}};
    // Low bits go four pixels to a byte, the first pixel lowest: 0, 1, 2, 3 give 0 + 4 + 32 + 192
    // = 0xe4, and the remaining 1, 2 give 1 + 8 = 0x09.
    const uchar low[2][6] = {{0, 1, 2, 3, 1, 2}, {3, 3, 3, 3, 3, 3}};
    for (int r = 0; r < 2; ++r) {
        for (int x = 0; x < 6; ++x) {
            image.scanLine(r)[x] = high[r][x];
            image.scanLine(2 + r)[x] = low[r][x];
        }
        image.scanLine(r)[6] = 99; // beyond the last group
    }
    image.scanLine(4)[0] = 77;    // the odd row
    const QByteArray file = DbfFile::pack(image);
    QByteArray expected("DBF010008000200000000000000000e7");
    const QByteArray body = QByteArray::fromHex("01020304 05ff e4 09"
                                                "0a141e28 323c ff 0f");
    expected += body;
    // Words: 0x0201 0x0403 0xff05 0x09e4 0x140a 0x281e 0x3c32 0x0fff.
    const int sum = (0x0201 + 0x0403 + 0xff05 + 0x09e4 + 0x140a + 0x281e + 0x3c32 + 0x0fff) % 65536;
    // The words add up to 104262, and 65536 less is 38726, written as 9746. The padding matters
    // for sums below 0x1000, since the trailer has a fixed length.
    expected += QByteArray::number(sum, 16).rightJustified(4, '0');
    QCOMPARE(file, expected);
    QCOMPARE(file.size(), 36 + 16);
}

QImage TstDbfFile::formulaPicture(int width, int rows)
{
    QImage image(width, rows, QImage::Format_RGB30);
    for (int y = 0; y < rows; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Pixel (5, 7) gets 185 + 707 + 1 = 893, which splits into 223 and 1. The reference
            // script has to compute the same values, or independentPackerAgrees fails.
            const quint32 v = quint32((x * 37 + y * 101 + (x * y) % 17) % 1024);
            // The three colours are equal, so this picture cannot show red and blue being swapped.
            line[x] = 0xC0000000u | v | v << 10 | v << 20;
        }
    }
    return image;
}

void TstDbfFile::roundTripIsByteIdentical()
{
    const QImage picture = formulaPicture(1920, 1080);
    const QByteArray file = DbfFile::pack(EdgeBlend::splitTenBitImage(picture));
    // 1920 / 6 = 320 groups of 8 bytes make 2560 bytes a row; 1080 rows make 2764800, and header
    // and trailer add 36.
    QCOMPARE(file.size(), 2764836);
    const DbfFile::Check check = DbfFile::check(file);
    QVERIFY2(check.ok, qPrintable(check.reason));
    const QImage read = DbfFile::unpack(file);
    QCOMPARE(read.size(), QSize(1920, 1080));
    QCOMPARE(read.pixel(5, 7), picture.pixel(5, 7));
    QCOMPARE(read.convertToFormat(QImage::Format_RGB30), picture);
    // A header whose unused bytes hold something else still repacks to the same body.
    QByteArray odd = file;
    odd[20] = '7';
    // The 7 in place of a 0 moves the header checksum from fb to 02. With the old checksum unpack
    // would return a null image.
    DbfFile::putDbfChecksum(odd.data());
    const QByteArray again = DbfFile::pack(EdgeBlend::splitTenBitImage(DbfFile::unpack(odd)));
    QCOMPARE(again, file);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gain.dbf"));
    QVERIFY(DbfFile::writeDbfTransferFile(EdgeBlend::splitTenBitImage(read), path));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), file);
    QCOMPARE(DbfFile::readDbfImage(path), read);
}

void TstDbfFile::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray good = DbfFile::pack(EdgeBlend::splitTenBitImage(formulaPicture(1920, 1080)));
    QVERIFY(DbfFile::check(good).ok);
    auto changed = [&](int at, char c) {
        QByteArray b = good;
        b[at] = c;
        return b;
    };
    // Redoes the header checksum after an edit, so that the edited field is what check complains
    // about. The trailer needs no update, as it covers only the body.
    auto rechecked = [](QByteArray b) {
        DbfFile::putDbfChecksum(b.data());
        return b;
    };
    QTest::newRow("empty") << QByteArray() << "shorter than a header";
    QTest::newRow("no DBF") << changed(0, 'X') << "no DBF header";
    QTest::newRow("size field not hex") << rechecked(changed(6, 'g')) << "size fields unreadable";
    QTest::newRow("class 0 with 1920") << rechecked(changed(4, '0')) << "class 0 with 1920 x 1080 is no panel geometry";
    QTest::newRow("class 2") << rechecked(changed(4, '2')) << "class 2 with 1920 x 1080 is no panel geometry";
    QTest::newRow("short") << good.left(good.size() - 9) << "size 2764827, expected 2764836";
    QTest::newRow("longer") << good + QByteArray(1, '\0') << "size 2764837, expected 2764836";
    QTest::newRow("header checksum") << changed(20, '1') << "header checksum";
    // Index 1000 is 968 bytes into the body, an even offset and so the low byte of its word: the
    // sum moves by exactly 1.
    QTest::newRow("body byte") << changed(1000, char(good.at(1000) ^ 1)) << "body checksum";
    // Picks a digit that surely differs from the one there; a fixed digit could leave the file
    // intact.
    QTest::newRow("trailer") << changed(good.size() - 1, good.at(good.size() - 1) == '0' ? '1' : '0')
                             << "body checksum";
}

void TstDbfFile::brokenFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const DbfFile::Check check = DbfFile::check(bytes);
    QVERIFY(!check.ok);
    QCOMPARE(check.reason, reason);
    QVERIFY(DbfFile::unpack(bytes).isNull());
}

void TstDbfFile::independentPackerAgrees()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reference.dbf"));
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral(BEAMDESK_SOURCE_DIR "/tests/edgeblend/dbf_reference.py"),
                                             QStringLiteral("1920"), QStringLiteral("1200"), path});
    // False on a time-out and also when python3 could not be started, so the test needs it on the
    // path.
    QVERIFY(python.waitForFinished(120000));
    QCOMPARE(python.exitCode(), 0);
    QFile reference(path);
    QVERIFY(reference.open(QIODevice::ReadOnly));
    const QByteArray bytes = reference.readAll();
    QCOMPARE(DbfFile::pack(EdgeBlend::splitTenBitImage(formulaPicture(1920, 1200))), bytes);
    QCOMPARE(DbfFile::unpack(bytes), formulaPicture(1920, 1200));
}

void TstDbfFile::classFits()
{
    QVERIFY(DbfFile::classFits('1', QSize(1920, 1200)));
    QVERIFY(DbfFile::classFits('1', QSize(1920, 1080)));
    QVERIFY(DbfFile::classFits('0', QSize(3840, 2400)));
    QVERIFY(!DbfFile::classFits('0', QSize(1920, 1200)));
    // Class '1' alone is not enough: the size has to be a known panel as well.
    QVERIFY(!DbfFile::classFits('1', QSize(1280, 800)));
    QVERIFY(!DbfFile::classFits('2', QSize(1920, 1200)));
}

QTEST_GUILESS_MAIN(TstDbfFile)
#include "tst_dbffile.moc"
