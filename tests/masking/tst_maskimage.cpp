// What a projector receives of a mask: the 1-bit image (odd-even fill with a
// 1-pixel pen, the four Active/Invert cases, the bitmap shade layer), the
// node lines with their 250-line cap, and the marker colours. The image is
// compared with a reference drawn by QPainter on RGB32; the exported BMP is
// read back by an independent reader.
#include "masking/MaskImage.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QSize kPanel(64, 48);

// The reference: white (shown) inside the outline and on its 1-pixel line,
// black elsewhere; inverted the other way round.
QImage reference(const QPolygon &outline, bool lineActive, bool lineInvert)
{
    QImage image(kPanel, QImage::Format_RGB32);
    if (!lineActive) {
        image.fill(lineInvert ? Qt::black : Qt::white);
        return image;
    }
    image.fill(lineInvert ? Qt::white : Qt::black);
    QPainter p(&image);
    const QColor inside = lineInvert ? Qt::black : Qt::white;
    p.setPen(QPen(inside, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(inside);
    p.drawPolygon(outline, Qt::OddEvenFill);
    return image;
}

// The pixels that differ between a 1-bit image and an RGB32 reference.
int differences(const QImage &mono, const QImage &ref)
{
    int n = 0;
    for (int y = 0; y < ref.height(); ++y)
        for (int x = 0; x < ref.width(); ++x)
            n += (mono.pixelIndex(x, y) == 1) != (qGray(ref.pixel(x, y)) >= 128);
    return n;
}

QPolygon curved()
{
    QPolygon p;
    for (int i = 0; i <= 16; ++i)
        p << QPoint(4 + i * 3, 6 + int(8 * std::sin(i * 0.4)));
    for (int i = 16; i >= 0; --i)
        p << QPoint(4 + i * 3, 40 - int(6 * std::cos(i * 0.3)));
    return p;
}

} // namespace

class tst_MaskImage : public QObject
{
    Q_OBJECT
private slots:
    void lineStageMatchesReference_data();
    void lineStageMatchesReference();
    void imageIsOneBitBlackAndWhite();
    void shadeLayerMasksWhereBitmapsAreBlack();
    void exportedBmpReadsBack();
    void nodeLines();
    void nodeCommandCapsAt250();
    void nodeColors();
};

void tst_MaskImage::lineStageMatchesReference_data()
{
    QTest::addColumn<QPolygon>("outline");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("invert");
    const QPolygon rect({QPoint(8, 6), QPoint(50, 6), QPoint(50, 40), QPoint(8, 40)});
    const QPolygon whole({QPoint(0, 0), QPoint(63, 0), QPoint(63, 47), QPoint(0, 47)});
    const QPolygon concave({QPoint(4, 4), QPoint(60, 4), QPoint(60, 44), QPoint(32, 20), QPoint(4, 44)});
    const QPolygon crossing({QPoint(4, 4), QPoint(60, 44), QPoint(60, 4), QPoint(4, 44)});
    const QPolygon star({QPoint(32, 2), QPoint(44, 44), QPoint(4, 16), QPoint(60, 16), QPoint(20, 44)});
    QTest::newRow("rectangle") << rect << true << false;
    QTest::newRow("rectangle inverted") << rect << true << true;
    QTest::newRow("line off") << rect << false << false;
    QTest::newRow("line off inverted") << rect << false << true;
    QTest::newRow("default, whole panel") << whole << true << false;
    QTest::newRow("curved") << curved() << true << false;
    QTest::newRow("concave") << concave << true << false;
    QTest::newRow("self-crossing") << crossing << true << false;
    QTest::newRow("star, odd-even hole") << star << true << false;
    QTest::newRow("star inverted") << star << true << true;
}

void tst_MaskImage::lineStageMatchesReference()
{
    QFETCH(QPolygon, outline);
    QFETCH(bool, active);
    QFETCH(bool, invert);
    const QImage image = MaskImage::render(kPanel, outline, active, invert);
    QCOMPARE(image.size(), kPanel);
    QCOMPARE(differences(image, reference(outline, active, invert)), 0);
}

void tst_MaskImage::imageIsOneBitBlackAndWhite()
{
    const QImage image = MaskImage::render(kPanel, QPolygon({QPoint(1, 1), QPoint(9, 1), QPoint(9, 9)}), true, false);
    QCOMPARE(image.format(), QImage::Format_Mono);
    QCOMPARE(image.colorTable(), (QVector<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    // The star's centre is crossed twice: odd-even leaves it masked.
    const QPolygon star({QPoint(32, 2), QPoint(44, 44), QPoint(4, 16), QPoint(60, 16), QPoint(20, 44)});
    const QImage s = MaskImage::render(kPanel, star, true, false);
    QCOMPARE(s.pixelIndex(32, 26), 0);
    QCOMPARE(s.pixelIndex(32, 8), 1);
    // A panel too large to allocate gives no image rather than a crash.
    QVERIFY(MaskImage::render(QSize(200000, 200000), star, true, false).isNull());
}

void tst_MaskImage::shadeLayerMasksWhereBitmapsAreBlack()
{
    // A 2 x 2 bitmap at (10, 20) black at its top-left pixel only: its shade
    // is opaque there and nowhere else.
    QImage shades(kPanel, QImage::Format_ARGB32_Premultiplied);
    shades.fill(Qt::transparent);
    shades.setPixel(10, 20, qRgb(0, 0, 0));
    const QImage image = MaskImage::render(kPanel, QPolygon(), false, false, &shades);
    QCOMPARE(image.pixelIndex(10, 20), 0);
    QCOMPARE(image.pixelIndex(11, 20), 1);
    QCOMPARE(image.pixelIndex(10, 21), 1);
    QCOMPARE(image.pixelIndex(11, 21), 1);
}

void tst_MaskImage::exportedBmpReadsBack()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mask.bmp"));
    const QPolygon rect({QPoint(2, 1), QPoint(9, 1), QPoint(9, 3), QPoint(2, 3)});
    const QImage image = MaskImage::render(QSize(13, 5), rect, true, false);
    QVERIFY(image.save(path, "BMP"));
    // Bits per pixel, size, then each row top first as 0 (black) and 1.
    const QString script = QStringLiteral(R"(
import struct, sys
d = open(sys.argv[1], 'rb').read()
assert d[:2] == b'BM'
off, = struct.unpack_from('<I', d, 10)
w, h, planes, bpp = struct.unpack_from('<iiHH', d, 18)
colors = [d[54 + 4 * i: 54 + 4 * i + 3] for i in range(2)]
print(bpp, w, h)
stride = ((w * bpp + 31) // 32) * 4
rows = []
for r in range(abs(h)):
    line = d[off + r * stride: off + (r + 1) * stride]
    bits = ''.join('1' if colors[(line[x // 8] >> (7 - x % 8)) & 1] == b'\xff\xff\xff' else '0' for x in range(w))
    rows.append(bits)
if h > 0:
    rows.reverse()
print('\n'.join(rows))
)");
    QProcess p;
    p.start(python, {QStringLiteral("-c"), script, path});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(p.readAllStandardOutput()),
             QStringLiteral("1 13 5\n"
                            "0000000000000\n"
                            "0011111111000\n"
                            "0011111111000\n"
                            "0011111111000\n"
                            "0000000000000\n"));
}

void tst_MaskImage::nodeLines()
{
    const QList<QPair<int, QPointF>> corners = {{0, QPointF(12.5, 3)},   {1, QPointF(-2.5, 4.49)},
                                                {2, QPointF(0, 1199)},   {3, QPointF(1919, 1199)},
                                                {4, QPointF(7, 7)}};
    // Without control points and bitmaps: one line per corner (16 numbers);
    // halves round up, a corner index outside 0..3 gives nothing.
    QCOMPARE(MaskImage::nodeLines(corners, {}, {}),
             (QStringList{"1,1,13,3", "1,2,-2,4", "1,3,0,1199", "1,4,1919,1199"}));
    const QList<MaskImage::EdgeNodes> edges = {{Masking::Left, {QPoint(5, 6)}},
                                               {Masking::Bottom, {QPoint(7, 8), QPoint(9, 10)}}};
    QCOMPARE(MaskImage::nodeLines({}, edges, {QRect(100, 100, 200, 50)}),
             (QStringList{"2,1,5,6", "2,4,7,8", "2,4,9,10", "3,5,100,100", "3,5,299,100", "3,5,299,149",
                          "3,5,100,149"}));
}

void tst_MaskImage::nodeCommandCapsAt250()
{
    QCOMPARE(MaskImage::nodeCommand(QStringLiteral("mask.grab"), {"1,1,0,0", "1,2,9,0"}),
             QStringLiteral("op mask.grab = 1,1,0,0,1,2,9,0"));
    QStringList lines;
    for (int i = 0; i < 260; ++i)
        lines << QStringLiteral("2,1,%1,0").arg(i);
    const QString command = MaskImage::nodeCommand(QStringLiteral("g"), lines);
    QVERIFY(command.endsWith(QLatin1String(",2,1,249,0")));
    QCOMPARE(command.count(QLatin1String("2,1,")), 250);
}

void tst_MaskImage::nodeColors()
{
    const int indexes[4] = {0, 1, 2, 11};
    const QList<NodeColorStruct> colors = MaskImage::nodeColors(indexes);
    QCOMPARE(colors.size(), 5);
    QCOMPARE(colors.at(0).index, 1);
    QCOMPARE(colors.at(0).line, QColor(255, 0, 0));
    // Half the value, alpha 100.
    QCOMPARE(colors.at(0).fill.toHsv().value(), 127);
    QCOMPARE(colors.at(0).fill.alpha(), 100);
    QCOMPARE(colors.at(3).index, 4);
    QCOMPARE(colors.at(3).line, QColor(255, 0, 128));
    QCOMPARE(colors.at(4).index, 5);
    QCOMPARE(colors.at(4).fill, QColor(Qt::black));
    QCOMPARE(colors.at(4).line, QColor(0x2C, 0x3B, 0x4F));
}

QTEST_MAIN(tst_MaskImage)
#include "tst_maskimage.moc"
