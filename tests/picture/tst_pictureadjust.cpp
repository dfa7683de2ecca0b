// The picture simulation's pixel rules on small pictures with known results,
// the image adjustment view that applies them, and the picture simulation
// view around it.
#include "../support/PanelContextStandIn.h"
#include "catalogue/captiontable.h"
#include "picture/ImgProcWidget.h"
#include "picture/PictureAdjust.h"
#include "picture/PictureMainWidget.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QWheelEvent>
#include <QtTest>

#include <climits>
#include <cmath>
#include <thread>
#include <vector>

namespace {

// Pixel i lands in column i % width and row i / width, so the number of pixels must be a multiple
// of the width: nine pixels at width 3 make a 3 x 3 picture.
QImage solid(const QVector<QRgb> &pixels, int width)
{
    QImage image(width, pixels.size() / width, QImage::Format_ARGB32);
    for (int i = 0; i < pixels.size(); ++i)
        image.setPixel(i % width, i / width, pixels.at(i));
    return image;
}

// Runs a rule on a picture of one pixel and returns the result with its alpha. The working picture
// starts black, so the result does not depend on leftover memory. Unsuitable for sharpness, which
// leaves the last column and row unwritten.
QRgb applyOne(void (*rule)(const QImage &, QImage *, int), QRgb pixel, int v)
{
    const QImage source = solid({pixel}, 1);
    QImage working = PictureAdjust::makeWorkingImage(source);
    working.fill(Qt::black);
    rule(source, &working, v);
    return working.pixel(0, 0);
}

// A spread of colours: every corner of the RGB cube, greys, and in-between shades.
QVector<QRgb> colourSpread()
{
    // Steps of 51 give the six levels 0, 51 .. 255, so 6 * 6 * 6 = 216 colours; the eight added
    // below make 224. Callers lay them out 7 wide, which must keep dividing the count.
    QVector<QRgb> list;
    for (int r = 0; r <= 255; r += 51)
        for (int g = 0; g <= 255; g += 51)
            for (int b = 0; b <= 255; b += 51)
                list << qRgb(r, g, b);
    list << qRgb(224, 172, 138) << qRgb(30, 90, 30) << qRgb(250, 200, 150) << qRgb(12, 200, 240)
         << qRgb(128, 128, 128) << qRgb(64, 32, 16) << qRgb(200, 10, 90) << qRgb(5, 5, 250);
    // 224 colours: 32 rows of 7.
    return list;
}

// A picture large enough for the rules' fast path: every green-blue pair
// appears at least four times, with changing red and a changing (ignored) alpha.
QImage largeTestPicture()
{
    // 300000 pixels: blue is the low byte of i and green the next, so a pair returns after 65536
    // pixels, four full times. Within one round red follows from blue alone; the added 85 per
    // round gives the same pair another red each time.
    QImage image(600, 500, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int i = y * image.width() + x;
            line[x] = qRgba((i * 7 + i / 65536 * 85) & 255, (i >> 8) & 255, i & 255, (i * 13) & 255);
        }
    }
    return image;
}

// Every 24-bit colour once: red in rows of 16, green and blue along a row.
QImage everyColour()
{
    // 4096 * 4096 = 2^24 pixels. The pixel number y << 12 | x is the colour itself: y = 17, x = 5
    // gives 0x011005, red 1, green 16, blue 5. At four bytes each the picture takes 64 MiB.
    QImage image(4096, 4096, QImage::Format_RGB32);
    for (int y = 0; y < 4096; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < 4096; ++x)
            line[x] = 0xff000000u | uint32_t(y << 12 | x);
    }
    return image;
}

// QColor's own HSL round trip of one pixel, the saturation moved by
// satOffset or the hue turned by hueTurn (held to 0 .. 359).
QRgb throughQColor(QRgb pixel, int satOffset, int hueTurn)
{
    QColor c(pixel);
    int h = 0, s = 0, l = 0;
    // The whole numbers lose a little of the colour, and the rules must reproduce exactly that
    // loss, so no finer values are used here.
    c.getHsl(&h, &s, &l);
    // A turn lifts the hue -1 of a grey to 0 and more; without one it stays.
    c.setHsl(hueTurn != 0 ? qBound(0, h + hueTurn, 359) : h, qBound(0, s + satOffset, 255), l, 255);
    return c.rgb();
}

// The first pixel (row by row) where got differs from QColor's round trip,
// or an empty text; the rows are checked on several threads.
QString firstDifference(const QImage &source, const QImage &got, int satOffset, int hueTurn)
{
    // At least two threads, even where Qt reports one, and at most 16. Thread t checks rows t, t +
    // threads, t + 2 * threads and so on, so no row is checked twice.
    const int threads = qBound(2, QThread::idealThreadCount(), 16);
    // One text per thread, sized before the threads start and not resized after, so each thread
    // writes its own element and no lock is needed.
    std::vector<QString> found(static_cast<size_t>(threads), QString());
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            // A thread stops at its own first difference; the others go on with their rows.
            for (int y = t; y < source.height() && found[size_t(t)].isEmpty(); y += threads) {
                // constScanLine never detaches the picture, so the threads can read the shared
                // pixels at the same time.
                const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
                const auto *out = reinterpret_cast<const QRgb *>(got.constScanLine(y));
                for (int x = 0; x < source.width(); ++x) {
                    const QRgb expected = throughQColor(in[x], satOffset, hueTurn);
                    if (out[x] != expected) {
                        found[size_t(t)] = QStringLiteral("%1 -> %2, QColor gives %3")
                                               .arg(QColor(in[x]).name(), QColor(out[x]).name(), QColor(expected).name());
                        break;
                    }
                }
            }
        });
    }
    // The texts may be read only after all threads have ended.
    for (std::thread &w : workers)
        w.join();
    // Read in thread order: with four threads, a difference in row 4 (thread 0) is returned before
    // one in row 1 (thread 1).
    for (const QString &f : found)
        if (!f.isEmpty())
            return f;
    return QString();
}

// The window as the view sees it: the connected projectors and a caption
// table read once the test says so (as the registry fills its own).
class Host : public PanelContextStandIn
{
public:
    // Kept apart from construction so that a test can also see the view while the captions are
    // still empty. The settings that the parser fills as well are not used here.
    void readCaptionTable()
    {
        Catalogue::ReadableSettings readable;
        Catalogue::parseCaptionTable(QString::fromLatin1(Catalogue::captionTableText()), &registry.captions(),
                                     &readable);
    }
};

} // namespace

// Qt Test calls the private slots in the order declared and runs a test once per row of the
// function with the same name plus _data. Pixel rules come first, then the adjustment view, then
// the simulation view.
class TstPictureAdjust : public QObject
{
    Q_OBJECT
private slots:
    void brightness_data();
    void brightness();
    void contrastFactor_data();
    void contrastFactor();
    void contrastPixels_data();
    void contrastPixels();
    void saturationKnown_data();
    void saturationKnown();
    void saturationKeepsHueAndLightness();
    void hueKnown_data();
    void hueKnown();
    void hueNeutralCopiesTheSource();
    void sharpnessEdgesAndBorders();
    void rulesIgnoreAWrongWorkingPicture();
    void largePicturesMatchSinglePixels_data();
    void largePicturesMatchSinglePixels();
    void largePictureSharpnessMatchesSmallOnes();
    void rulesLeaveACopyOfTheWorkingPictureAlone();
    void hslRulesEqualQColorForEveryColour_data();
    void hslRulesEqualQColorForEveryColour();

    void viewLoadCopiesTheSourceOpaque();
    void viewShowsOnlyTheLastAdjustment();
    void viewKeepsAspectRatioFromTheTopLeft();
    void viewUnreadablePathStaysBlank();

    void simulationViewForm();
    void simulationOpenButton_data();
    void simulationOpenButton();
    void simulationSelectionAndLanguage();
};

void TstPictureAdjust::brightness_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<QRgb>("in");
    QTest::addColumn<QRgb>("out");
    // The rows follow an offset of (v - 100) / 2 in whole numbers, cut towards zero, so 99 and 101
    // give 0 just as 100 does.
    QTest::newRow("99 neutral") << 99 << qRgb(10, 128, 250) << qRgb(10, 128, 250);
    QTest::newRow("100 neutral") << 100 << qRgb(10, 128, 250) << qRgb(10, 128, 250);
    QTest::newRow("101 neutral") << 101 << qRgb(10, 128, 250) << qRgb(10, 128, 250);
    // 98 gives -2 / 2 = -1, and 97 gives -3 / 2, cut to -1 as well.
    QTest::newRow("98 one darker") << 98 << qRgb(10, 128, 250) << qRgb(9, 127, 249);
    QTest::newRow("97 one darker") << 97 << qRgb(10, 128, 250) << qRgb(9, 127, 249);
    QTest::newRow("150 +25, clamped") << 150 << qRgb(10, 128, 240) << qRgb(35, 153, 255);
    // 205 + 50 reaches 255 exactly, the highest sum that needs no clamping.
    QTest::newRow("200 +50") << 200 << qRgb(0, 100, 205) << qRgb(50, 150, 255);
    QTest::newRow("0 -50, clamped") << 0 << qRgb(10, 128, 250) << qRgb(0, 78, 200);
    // The source alpha is ignored; the result is opaque.
    QTest::newRow("translucent source") << 100 << qRgba(10, 20, 30, 40) << qRgb(10, 20, 30);
}

void TstPictureAdjust::brightness()
{
    QFETCH(int, v);
    QFETCH(QRgb, in);
    QFETCH(QRgb, out);
    // QRgb includes the alpha, so the comparison also demands an opaque result.
    QCOMPARE(applyOne(PictureAdjust::brightness, in, v), out);
}

void TstPictureAdjust::contrastFactor_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<double>("k");
    // Up to 100 the values fit 0.75 + v / 400, above it 1 + v / 400: 99 gives 0.9975 and 101 gives
    // 1.2525.
    QTest::newRow("0") << 0 << 0.75;
    QTest::newRow("99") << 99 << 0.9975;
    QTest::newRow("100") << 100 << 1.0;
    // One step above 100 already gives a quarter more contrast.
    QTest::newRow("101") << 101 << 1.2525;
    QTest::newRow("120") << 120 << 1.3;
    QTest::newRow("200") << 200 << 1.5;
}

void TstPictureAdjust::contrastFactor()
{
    QFETCH(int, v);
    QFETCH(double, k);
    // The factor is a fraction in binary floating point, so a tiny rounding difference is allowed.
    QVERIFY(qAbs(PictureAdjust::contrastFactor(v) - k) < 1e-12);
}

void TstPictureAdjust::contrastPixels_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    // k 1.5: ((c / 255 - 0.5) * 1.5 + 0.5) * 255, truncated, clamped.
    QTest::newRow("200: 0 goes below 0") << 200 << 0 << 0;
    // The formula shortens to c * k - 127.5 * (k - 1): 50 * 1.5 - 63.75 = 11.25, cut to 11.
    QTest::newRow("200: 50 -> 11.25") << 200 << 50 << 11;
    QTest::newRow("200: 128 -> 128.25") << 200 << 128 << 128;
    QTest::newRow("200: 200 -> 236.25") << 200 << 200 << 236;
    QTest::newRow("200: 255 goes above 255") << 200 << 255 << 255;
    // k 1.3 and 1.2525: the factor jumps at the first step above 100.
    QTest::newRow("120: 200 -> 221.75") << 120 << 200 << 221;
    // 200 * 1.2525 - 127.5 * 0.2525 = 218.3. The step from 100 to 101 thus moves this grey by 18
    // levels.
    QTest::newRow("101: 200 -> 218.3") << 101 << 200 << 218;
    QTest::newRow("100: 200 unchanged") << 100 << 200 << 200;
    // Cutting instead of rounding costs a level even though the factor is almost 1.
    QTest::newRow("99: 200 -> 199.86") << 99 << 200 << 199;
    // k 0.75: towards the middle grey.
    QTest::newRow("0: 0 -> 31.9") << 0 << 0 << 31;
    // 255 * 0.75 + 31.875 = 223.125: with k below 1 the term 127.5 * (1 - k) is added, so black
    // rises and white falls.
    QTest::newRow("0: 255 -> 223.1") << 0 << 255 << 223;
    QTest::newRow("0: 100 -> 106.9") << 0 << 100 << 106;
}

void TstPictureAdjust::contrastPixels()
{
    QFETCH(int, v);
    QFETCH(int, in);
    QFETCH(int, out);
    // A grey input puts the same number through all three channels, so one expected value checks
    // each of them.
    QCOMPARE(applyOne(PictureAdjust::contrast, qRgb(in, in, in), v), qRgb(out, out, out));
}

void TstPictureAdjust::saturationKnown_data()
{
    // The offset is (v - 100) / 3 cut towards zero: 200 gives +33, 0 gives -33, 97 gives -1 and
    // 130 gives +10.
    QTest::addColumn<int>("v");
    QTest::addColumn<QRgb>("in");
    QTest::addColumn<QRgb>("out");
    // QColor's round trip is not lossless: pure red has lightness 128 and
    // comes back as (255, 1, 1) even when the saturation stays.
    QTest::newRow("red, 100") << 100 << qRgb(255, 0, 0) << qRgb(255, 1, 1);
    QTest::newRow("red, 200: already full") << 200 << qRgb(255, 0, 0) << qRgb(255, 1, 1);
    // Starts from 254, not 255, so the lightness is exactly 127. Saturation 255 - 33 = 222 gives
    // 127 + 110.6 and 127 - 110.6, rounded to 238 and 16.
    QTest::newRow("red, 0: offset -33") << 0 << qRgb(254, 0, 0) << qRgb(238, 16, 16);
    // (150, 100, 100): saturation 51, +33.
    QTest::newRow("dull red, 200") << 200 << qRgb(150, 100, 100) << qRgb(166, 84, 84);
    QTest::newRow("dull red, 100") << 100 << qRgb(150, 100, 100) << qRgb(150, 100, 100);
    // Saturation 50 instead of 51 moves the channels by less than a whole level, so the colour
    // comes back unchanged.
    QTest::newRow("dull red, 97: offset -1") << 97 << qRgb(150, 100, 100) << qRgb(150, 100, 100);
    // 51 - 33 = 18: around the lightness 125 the channels lie 250 * 18 / 255 / 2 = 8.8 apart from
    // it, giving 134 and 116.
    QTest::newRow("dull red, 0") << 0 << qRgb(150, 100, 100) << qRgb(134, 116, 116);
    // A grey has no hue to strengthen, so a higher saturation must not tint it.
    QTest::newRow("grey stays grey, 200") << 200 << qRgb(90, 90, 90) << qRgb(90, 90, 90);
    QTest::newRow("black, 200") << 200 << qRgb(0, 0, 0) << qRgb(0, 0, 0);
    QTest::newRow("white, 0") << 0 << qRgb(255, 255, 255) << qRgb(255, 255, 255);
    // Saturation held at 255 above and at 0 below, however far the value goes.
    QTest::newRow("dull red, 1000: full") << 1000 << qRgb(150, 100, 100) << qRgb(250, 0, 0);
    // Full saturation at lightness 125 spreads the channels as far as they go, from 0 to 250.
    QTest::newRow("dull red, far above: full") << INT_MAX << qRgb(150, 100, 100) << qRgb(250, 0, 0);
    // INT_MIN - 100 does not fit an int, so the row also covers values whose offset needs wider
    // arithmetic. Saturation 0 leaves the lightness 125 in all channels.
    QTest::newRow("dull red, far below: grey") << INT_MIN << qRgb(150, 100, 100) << qRgb(125, 125, 125);
    QTest::newRow("grey, far above: still grey") << INT_MAX << qRgb(90, 90, 90) << qRgb(90, 90, 90);
    QTest::newRow("near black, already full") << 200 << qRgb(2, 0, 0) << qRgb(2, 0, 0);
    QTest::newRow("near white, 0: white") << 0 << qRgb(255, 254, 254) << qRgb(255, 255, 255);
    QTest::newRow("130") << 130 << qRgb(1, 15, 57) << qRgb(0, 14, 58);
}

void TstPictureAdjust::saturationKnown()
{
    QFETCH(int, v);
    QFETCH(QRgb, in);
    QFETCH(QRgb, out);
    // The message gives both colours by name, which is easier to read than two packed numbers.
    const QRgb got = applyOne(PictureAdjust::saturation, in, v);
    QVERIFY2(got == out, qPrintable(QColor(got).name() + QStringLiteral(" expected ") + QColor(out).name()));
}

void TstPictureAdjust::saturationKeepsHueAndLightness()
{
    // Against Qt's own HSL conversion: hue and lightness stay, the saturation
    // moves by the offset (within rounding to whole levels).
    for (const int v : {0, 40, 97, 130, 200}) {
        // The same whole-number division as in the rule: 97 gives -1 and 40 gives -20.
        const int offset = (v - 100) / 3;
        for (const QRgb in : colourSpread()) {
            const QColor src(in);
            const QColor dst(applyOne(PictureAdjust::saturation, in, v));
            const QString what = QStringLiteral("v %1 %2 -> %3").arg(v).arg(src.name(), dst.name());
            QVERIFY2(qAbs(dst.lightness() - src.lightness()) <= 1, qPrintable(what));
            // Greys must stay grey whatever the offset. They have no hue to compare, so the
            // remaining checks are skipped.
            if (src.hslSaturation() == 0) {
                QVERIFY2(dst.hslSaturation() == 0, qPrintable(what));
                continue;
            }
            // Saturation 240 with offset +33 is expected at 255, not at 273.
            const int expected = qBound(0, src.hslSaturation() + offset, 255);
            // Near black or white a saturation is hardly held by whole levels.
            if (src.lightness() < 20 || src.lightness() > 235)
                continue;
            // The channels are whole levels, so the saturation read back from them can be a few
            // steps off the one asked for.
            QVERIFY2(qAbs(dst.hslSaturation() - expected) <= 6, qPrintable(what));
            // The hue is compared only for clearly coloured results, because in a weak colour one
            // level turns it by many degrees. Hues lie on a circle: 359 and 0 are one degree
            // apart, so a difference of 358 or more also counts as close.
            if (expected > 40 && (qMax(qMax(dst.red(), dst.green()), dst.blue())
                                  - qMin(qMin(dst.red(), dst.green()), dst.blue())) > 30)
                QVERIFY2(qAbs(dst.hslHue() - src.hslHue()) <= 2 || qAbs(dst.hslHue() - src.hslHue()) >= 358,
                         qPrintable(what));
        }
    }
}

void TstPictureAdjust::hueKnown_data()
{
    // The turn is (v - 100) / 2 degrees, cut towards zero, and the turned hue is held to 0 .. 359.
    QTest::addColumn<int>("v");
    QTest::addColumn<QRgb>("in");
    QTest::addColumn<QRgb>("out");
    // Pure red has lightness 128 in QColor, so its turned colours keep a
    // channel at 1.
    QTest::newRow("red +60: yellow") << 220 << qRgb(255, 0, 0) << qRgb(255, 255, 1);
    // Values below 0 are allowed: (-20 - 100) / 2 = -60 takes green from 120 to 60.
    QTest::newRow("green -60: yellow") << -20 << qRgb(0, 255, 0) << qRgb(255, 255, 1);
    // 240 + 100 = 340, still inside the range, so nothing is held back.
    QTest::newRow("blue +100: 340") << 300 << qRgb(0, 0, 255) << qRgb(255, 1, 86);
    QTest::newRow("red -25: held at 0") << 50 << qRgb(255, 0, 0) << qRgb(255, 1, 1);
    // 350 degrees + 50 is held at 359, not wrapped round to orange.
    QTest::newRow("350 +50: held at 359") << 200 << qRgb(255, 0, 43) << qRgb(255, 1, 5);
    QTest::newRow("cyan +30 keeps lightness") << 160 << qRgb(0, 255, 255) << qRgb(1, 128, 255);
    QTest::newRow("grey unchanged") << 160 << qRgb(77, 77, 77) << qRgb(77, 77, 77);
    // 102 is the smallest value above 100 that turns at all. One degree is about 254 / 60 = 4.2
    // levels, which lifts green from 1 to 5.
    QTest::newRow("102: one degree") << 102 << qRgb(255, 0, 0) << qRgb(255, 5, 1);
    // The ends: held at 0 and 359, never wrapped round.
    QTest::newRow("magenta 300 +70: held at 359") << 240 << qRgb(255, 0, 255) << qRgb(255, 1, 5);
    QTest::newRow("magenta 300 +1") << 102 << qRgb(255, 0, 255) << qRgb(255, 1, 251);
    // The turn lands on 0 exactly; the next row would reach -1 and must give the same red, not the
    // 359 of a full circle.
    QTest::newRow("yellow -60: red") << -20 << qRgb(255, 255, 0) << qRgb(255, 1, 1);
    QTest::newRow("yellow -61: held at 0") << -22 << qRgb(255, 255, 0) << qRgb(255, 1, 1);
    // (818 - 100) / 2 = 359, and 240 + 359 is far past the end, so the hue stops at 359.
    QTest::newRow("blue +359: held at 359") << 818 << qRgb(0, 0, 255) << qRgb(255, 1, 5);
    QTest::newRow("far above: held at 359") << INT_MAX << qRgb(0, 255, 0) << qRgb(255, 1, 5);
    // As with the saturation, INT_MIN - 100 lies outside the range of int.
    QTest::newRow("far below: held at 0") << INT_MIN << qRgb(0, 0, 255) << qRgb(255, 1, 1);
    QTest::newRow("359 -1") << 98 << qRgb(255, 0, 1) << qRgb(255, 1, 9);
    // Pixels without a hue keep their colour.
    QTest::newRow("white unchanged") << 300 << qRgb(255, 255, 255) << qRgb(255, 255, 255);
    QTest::newRow("black unchanged") << -20 << qRgb(0, 0, 0) << qRgb(0, 0, 0);
    QTest::newRow("grey, far above: unchanged") << INT_MAX << qRgb(128, 128, 128) << qRgb(128, 128, 128);
    // Nearly grey: the hue moves, the channels by a level at most.
    QTest::newRow("one level apart +30") << 160 << qRgb(101, 100, 100) << qRgb(101, 101, 101);
    QTest::newRow("dark red +30") << 160 << qRgb(2, 0, 0) << qRgb(2, 1, 0);
    QTest::newRow("220 -30") << 40 << qRgb(0, 1, 3) << qRgb(0, 3, 4);
    // One degree at this dark blue is 30 / 60 = half a level, too little to change a channel.
    QTest::newRow("blue -1") << 98 << qRgb(0, 0, 30) << qRgb(0, 0, 30);
}

void TstPictureAdjust::hueKnown()
{
    QFETCH(int, v);
    QFETCH(QRgb, in);
    QFETCH(QRgb, out);
    const QRgb got = applyOne(PictureAdjust::hue, in, v);
    QVERIFY2(got == out, qPrintable(QColor(got).name() + QStringLiteral(" expected ") + QColor(out).name()));
}

void TstPictureAdjust::hueNeutralCopiesTheSource()
{
    QVector<QRgb> pixels = colourSpread();
    const QImage source = solid(pixels, 7);
    // All three values give a turn of 0. The rule must then copy the pixels and skip the HSL round
    // trip, which would turn pure red into (255, 1, 1).
    for (const int v : {99, 100, 101}) {
        QImage working = PictureAdjust::makeWorkingImage(source);
        // A fill of another colour shows that the rule really writes the picture instead of
        // returning early.
        working.fill(Qt::magenta);
        PictureAdjust::hue(source, &working, v);
        QCOMPARE(working, source);
    }
    // Against Qt's conversion, a turn moves the hue and nothing else.
    for (const QRgb in : pixels) {
        const QColor src(in);
        const QColor dst(applyOne(PictureAdjust::hue, in, 140));
        // Pale, very dark and very light colours are left out: rounding to whole levels shifts
        // their hue by more than the limits below.
        if (src.hslSaturation() < 60 || src.lightness() < 30 || src.lightness() > 225)
            continue;
        // (140 - 100) / 2 = 20 degrees, held at 359 for hues above 339.
        const int expected = qMin(359, src.hslHue() + 20);
        const QString what = src.name() + QStringLiteral(" -> ") + dst.name();
        QVERIFY2(qAbs(dst.hslHue() - expected) <= 2, qPrintable(what));
        QVERIFY2(qAbs(dst.lightness() - src.lightness()) <= 1, qPrintable(what));
        QVERIFY2(qAbs(dst.hslSaturation() - src.hslSaturation()) <= 3, qPrintable(what));
    }
}

void TstPictureAdjust::sharpnessEdgesAndBorders()
{
    // 3 x 3: a bright pixel in the middle of a dark picture.
    const QRgb d = qRgb(20, 20, 20);
    // Index 4 of the nine is the middle, (1, 1). Its three channels differ from the surroundings
    // by 200, 0 and 100, so each one meets the threshold differently.
    const QImage source = solid({d, d, d, d, qRgb(220, 20, 120), d, d, d, d}, 3);
    QImage working = PictureAdjust::makeWorkingImage(source);
    const QRgb marker = qRgb(1, 2, 3);
    // The marker occurs nowhere in the source, so a pixel that still holds it was not written.
    working.fill(marker);
    PictureAdjust::sharpness(source, &working, 5); // threshold 150, lift 15
    // Above the middle: gradient to the lower neighbour 200 in red (> 150):
    // 15 + 200; green 0; blue 100 (not above 150): kept.
    QCOMPARE(working.pixel(1, 0), qRgb(215, 20, 20));
    // The middle: red gradient 200 + 200 = 400 -> 255; blue 100 + 100 = 200 -> 215.
    QCOMPARE(working.pixel(1, 1), qRgb(255, 20, 215));
    // The right and lower neighbours are dark, so both gradients are 0. The bright pixel lies
    // diagonally and does not count.
    QCOMPARE(working.pixel(0, 0), d);
    // The last column and row keep what the working picture held.
    for (int i = 0; i < 3; ++i) {
        // A pixel there lacks a right or a lower neighbour, so it has no gradient and is not
        // written.
        QCOMPARE(working.pixel(2, i), marker);
        QCOMPARE(working.pixel(i, 2), marker);
    }
    // At 0 only gradients above 200 count: a flat picture stays as it is.
    const QImage flat = solid({d, d, d, d, d, d}, 3);
    QImage flatOut = PictureAdjust::makeWorkingImage(flat);
    flatOut.fill(marker);
    PictureAdjust::sharpness(flat, &flatOut, 0);
    // In a 3 x 2 picture just (0, 0) and (1, 0) have both neighbours; the next line but one checks
    // that the last column keeps the marker.
    QCOMPARE(flatOut.pixel(0, 0), d);
    QCOMPARE(flatOut.pixel(1, 0), d);
    QCOMPARE(flatOut.pixel(2, 0), marker);
}

void TstPictureAdjust::rulesIgnoreAWrongWorkingPicture()
{
    const QImage source = solid({qRgb(1, 2, 3), qRgb(4, 5, 6)}, 2);
    QImage small(1, 1, QImage::Format_ARGB32);
    small.fill(Qt::red);
    QImage none;
    for (auto rule : {PictureAdjust::brightness, PictureAdjust::contrast, PictureAdjust::saturation,
                      PictureAdjust::hue, PictureAdjust::sharpness}) {
        // Four unusable calls: a working picture of another size, a null one, a null source with
        // it, and no picture at all. The rules must return without writing.
        rule(source, &small, 150);
        rule(source, &none, 150);
        rule(QImage(), &none, 150);
        rule(source, nullptr, 150);
    }
    // Still red, so none of the five rules wrote into the picture of the wrong size.
    QCOMPARE(small.pixel(0, 0), qRgb(255, 0, 0));
}

void TstPictureAdjust::largePicturesMatchSinglePixels_data()
{
    // The number is an index into the rules array of the test: 0 brightness, 1 contrast, 2
    // saturation, 3 hue. Keep the two in step. Sharpness has its own test because it needs
    // neighbouring pixels.
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("v");
    QTest::newRow("brightness 143") << 0 << 143;
    QTest::newRow("brightness 20") << 0 << 20;
    QTest::newRow("contrast 37") << 1 << 37;
    QTest::newRow("contrast 163") << 1 << 163;
    // Factor 1.0: here too the large picture must agree with the single pixel.
    QTest::newRow("contrast 100") << 1 << 100;
    QTest::newRow("saturation 0") << 2 << 0;
    QTest::newRow("saturation 180") << 2 << 180;
    QTest::newRow("hue 217") << 3 << 217;
    QTest::newRow("hue 3") << 3 << 3;
}

void TstPictureAdjust::largePicturesMatchSinglePixels()
{
    // A large picture takes other paths (tables, stripes on several threads)
    // than a single pixel; the results must be the same, every pixel written.
    QFETCH(int, rule);
    QFETCH(int, v);
    using Rule = void (*)(const QImage &, QImage *, int);
    const Rule rules[] = {PictureAdjust::brightness, PictureAdjust::contrast, PictureAdjust::saturation,
                          PictureAdjust::hue};
    const QImage source = largeTestPicture();
    QImage working = PictureAdjust::makeWorkingImage(source);
    // Alpha 0 marks a pixel as not written, since the rules write opaque pixels.
    working.fill(Qt::transparent);
    rules[rule](source, &working, v);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb got = working.pixel(x, y);
            if (qAlpha(got) != 255)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) not written").arg(x).arg(y)));
            // The alpha check covers the whole picture, but the comparison takes every fifth
            // pixel, as each one builds two pictures. Five is odd, so the sample still meets all
            // 256 blue levels.
            if ((y * source.width() + x) % 5 != 0)
                continue;
            const QRgb in = source.pixel(x, y);
            const QRgb expected = applyOne(rules[rule], in, v);
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) %3: %4, one pixel alone %5")
                                     .arg(x)
                                     .arg(y)
                                     .arg(QColor(in).name(), QColor(got).name(), QColor(expected).name())));
        }
    }
}

void TstPictureAdjust::largePictureSharpnessMatchesSmallOnes()
{
    const QImage source = largeTestPicture();
    const int w = source.width();
    const int h = source.height();
    QImage working = PictureAdjust::makeWorkingImage(source);
    // Transparent black serves two checks: inner pixels must become opaque, and the last column
    // and row must keep it.
    working.fill(Qt::transparent);
    PictureAdjust::sharpness(source, &working, 12);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb got = working.pixel(x, y);
            const QString where = QStringLiteral("(%1, %2)").arg(x).arg(y);
            // The border must stay untouched in a large picture too, including where the work is
            // split up.
            if (x == w - 1 || y == h - 1) {
                if (got != qRgba(0, 0, 0, 0))
                    QFAIL(qPrintable(where + QStringLiteral(" written")));
                continue;
            }
            if (qAlpha(got) != 255)
                QFAIL(qPrintable(where + QStringLiteral(" not written")));
            if ((y * w + x) % 5 != 0)
                continue;
            // The same pixel with its right and lower neighbours as a 2 x 2 picture.
            const QImage small = source.copy(x, y, 2, 2);
            QImage smallOut = PictureAdjust::makeWorkingImage(small);
            // In a 2 x 2 picture (0, 0) is the one pixel with both neighbours, and so the one
            // result to compare.
            PictureAdjust::sharpness(small, &smallOut, 12);
            if (got != smallOut.pixel(0, 0))
                QFAIL(qPrintable(where));
        }
    }
}

void TstPictureAdjust::rulesLeaveACopyOfTheWorkingPictureAlone()
{
    // The view hands out copies of its working picture (QImage shares the
    // pixels until one side writes); a rule must write only its own.
    const QImage source = largeTestPicture();
    for (auto rule : {PictureAdjust::brightness, PictureAdjust::contrast, PictureAdjust::saturation,
                      PictureAdjust::hue, PictureAdjust::sharpness}) {
        QImage working = PictureAdjust::makeWorkingImage(source);
        working.fill(Qt::transparent);
        // Shares the pixels with the working picture. A rule that writes without detaching first
        // would change this copy too.
        const QImage copy = working;
        rule(source, &working, 150);
        QCOMPARE(copy.pixel(0, 0), qRgba(0, 0, 0, 0));
        QCOMPARE(copy.pixel(300, 250), qRgba(0, 0, 0, 0));
        // Different addresses show that the rule gave the working picture pixels of its own.
        QVERIFY(copy.constBits() != working.constBits());
        // Walks down a diagonal, one pixel per row. The last row is left out and the column is
        // taken modulo width - 1, because sharpness writes neither the last row nor the last
        // column.
        for (int y = 0; y < source.height() - 1; ++y)
            if (qAlpha(working.pixel(y % (source.width() - 1), y)) != 255 || qAlpha(copy.pixel(y, y)) != 0)
                QFAIL(qPrintable(QStringLiteral("row %1").arg(y)));
    }
}

void TstPictureAdjust::hslRulesEqualQColorForEveryColour_data()
{
    QTest::addColumn<bool>("isHue");
    QTest::addColumn<int>("v");
    // INT_MIN and 1000 lie far outside the normal range and must end at saturation 0 and 255. 100
    // stays in: the saturation rule makes the round trip even with offset 0.
    for (const int v : {INT_MIN, 0, 97, 100, 130, 200, 1000})
        QTest::newRow(qPrintable(QStringLiteral("saturation %1").arg(v))) << false << v;
    // 99 to 101 are left out, because there the hue rule copies the source and would differ from
    // the round trip. -700 and 820 turn by 360 degrees or more and must be held at the ends.
    for (const int v : {-700, 40, 98, 102, 217, 820})
        QTest::newRow(qPrintable(QStringLiteral("hue %1").arg(v))) << true << v;
}

void TstPictureAdjust::hslRulesEqualQColorForEveryColour()
{
    // Every 24-bit colour goes through the rule and through QColor's own
    // HSL round trip, and the two must agree to the bit.
    QFETCH(bool, isHue);
    QFETCH(int, v);
    // Static, so the 64 MiB picture is built once and shared by all rows; it is const, so no row
    // can alter it for the next.
    static const QImage source = everyColour();
    QImage working = PictureAdjust::makeWorkingImage(source);
    // Widened first, since INT_MIN - 100 overflows an int. Bounding to 255 either way changes
    // nothing, because the saturation itself runs from 0 to 255.
    const int satOffset = isHue ? 0 : int(qBound<qint64>(-255, (qint64(v) - 100) / 3, 255));
    // A turn of 360 already carries each hue past the end of its range, so a larger one gives the
    // same held result.
    const int hueTurn = isHue ? int(qBound<qint64>(-360, (qint64(v) - 100) / 2, 360)) : 0;
    (isHue ? PictureAdjust::hue : PictureAdjust::saturation)(source, &working, v);
    const QString difference = firstDifference(source, working, satOffset, hueTurn);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TstPictureAdjust::viewLoadCopiesTheSourceOpaque()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.png"));
    QVector<QRgb> pixels = colourSpread();
    // One translucent pixel; PNG keeps its alpha, so the view has to make it opaque while loading.
    pixels[3] = qRgba(200, 100, 50, 60);
    QVERIFY(solid(pixels, 7).save(path));
    ImgProcWidget view;
    QCOMPARE(view.objectName(), QStringLiteral("ImgProcWidget"));
    QCOMPARE(view.minimumSize(), QSize(40, 40));
    // Must leave the view usable: the load that follows still has to show the picture unadjusted.
    view.slotSetCon(150); // before any picture: nothing to do
    view.loadImage(path);
    const QImage &w = view.workingImage();
    QCOMPARE(w.format(), QImage::Format_ARGB32);
    QCOMPARE(w.size(), QSize(7, pixels.size() / 7));
    // The expected pixel is the saved colour with the alpha forced to 255.
    for (int i = 0; i < pixels.size(); ++i)
        QCOMPARE(w.pixel(i % 7, i / 7), pixels.at(i) | 0xff000000u);
}

void TstPictureAdjust::viewShowsOnlyTheLastAdjustment()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.png"));
    const QImage source = solid(colourSpread(), 7);
    QVERIFY(source.save(path));
    ImgProcWidget view;
    view.loadImage(path);
    view.slotSetBri(150);
    // Each adjustment starts from the loaded source, not from the working picture, so the
    // brightness set before must leave no trace.
    view.slotSetCon(120);
    QImage expected = PictureAdjust::makeWorkingImage(source);
    PictureAdjust::contrast(source, &expected, 120);
    QCOMPARE(view.workingImage(), expected);
    // A new load shows the picture unadjusted again.
    view.loadImage(path);
    // Equal to the source again, so the contrast is not carried over to the newly loaded picture.
    QCOMPARE(view.workingImage(), source);
}

void TstPictureAdjust::viewKeepsAspectRatioFromTheTopLeft()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    QImage wide(1920, 1080, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    QVERIFY(wide.save(path));
    ImgProcWidget view;
    view.resize(400, 400);
    view.loadImage(path);
    // The width limits the size: 400 * 1080 / 1920 = 225 rows, placed at the top left and not
    // centred.
    QCOMPARE(view.pictureRect(), QRect(0, 0, 400, 225));
    view.setKeepAspectRatio(false);
    // Without the fixed ratio the picture is stretched over the whole view.
    QCOMPARE(view.pictureRect(), QRect(0, 0, 400, 400));
    view.setKeepAspectRatio(true);
    const QImage shot = view.grab().toImage();
    // Row 100 lies inside the 225 rows of the picture; row 300, checked next, lies below them and
    // must show something else.
    QCOMPARE(QColor(shot.pixel(200, 100)), QColor(Qt::darkCyan));
    QVERIFY(QColor(shot.pixel(200, 300)) != QColor(Qt::darkCyan));
}

void TstPictureAdjust::viewUnreadablePathStaysBlank()
{
    ImgProcWidget view;
    view.loadImage(QStringLiteral("/nonexistent/none.png"));
    QVERIFY(view.workingImage().isNull());
    // With no picture loaded, each of the five slots has to do nothing; none may create a working
    // picture.
    view.slotSetBri(120);
    view.slotSetCon(120);
    view.slotSetSat(120);
    view.slotSetHue(120);
    view.slotSetSha(5);
    QVERIFY(view.workingImage().isNull());
    QVERIFY(view.pictureRect().isNull());
    view.grab(); // paints nothing, and does not fail
}

void TstPictureAdjust::simulationViewForm()
{
    Host host;
    PictureMainWidget view(host.context());
    QCOMPARE(view.objectName(), QStringLiteral("PictureMainWidget"));
    QCOMPARE(view.size(), QSize(526, 367));
    auto *open = view.findChild<QPushButton *>(QStringLiteral("pushButton_Open"));
    // isHidden tests the button's own hidden flag. isVisible would be false in any case, because
    // the view is never shown.
    QVERIFY(open && open->isHidden());
    QCOMPARE(open->width(), 96);
    // The sample picture, unadjusted.
    const QImage sample(QStringLiteral(":/images/Picture_sim.jpg"));
    QVERIFY(!sample.isNull());
    // The constructor has already loaded the sample, so no call to loadImage is needed here.
    QCOMPARE(view.imageView()->workingImage(), sample.convertToFormat(QImage::Format_ARGB32));
    QVERIFY(view.imageView()->keepAspectRatio());
    // Contrast after brightness: only the contrast shows.
    view.slotSetBri(160);
    // The simulation view passes both values on to its image view, where the later one replaces
    // the earlier.
    view.slotSetCon(130);
    QImage expected = PictureAdjust::makeWorkingImage(sample);
    PictureAdjust::contrast(sample, &expected, 130);
    QCOMPARE(view.imageView()->workingImage(), expected);
    // Wheel events end at the view.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // A new event counts as accepted, so it is cleared first; otherwise the check below would pass
    // without the view doing anything.
    wheel.ignore();
    QApplication::sendEvent(&view, &wheel);
    QVERIFY(wheel.isAccepted());
}

void TstPictureAdjust::simulationOpenButton_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("enabled");
    // Status 2 is the one value in the table that enables the button; the others, -1 included,
    // disable it.
    QTest::newRow("imaging") << 2 << true;
    for (const int s : {0, 1, 3, 4, 6, -1})
        QTest::newRow(qPrintable(QString::number(s))) << s << false;
}

void TstPictureAdjust::simulationOpenButton()
{
    QFETCH(int, status);
    QFETCH(bool, enabled);
    Host host;
    PictureMainWidget view(host.context());
    auto *open = view.findChild<QPushButton *>(QStringLiteral("pushButton_Open"));
    // Brings the button into the opposite state first, so the result comes from the status under
    // test and not from the button's initial state.
    view.slotUIServable_checked(enabled ? 0 : 2);
    view.slotUIServable_checked(status);
    QCOMPARE(open->isEnabled(), enabled);
}

void TstPictureAdjust::simulationSelectionAndLanguage()
{
    Host host;
    // One connected address; the .9 used below is unknown to the registry.
    host.registry.setConnected({QStringLiteral("127.0.0.2")});
    PictureMainWidget view(host.context());
    auto *open = view.findChild<QPushButton *>(QStringLiteral("pushButton_Open"));
    view.slotUIServable_checked(2);
    view.slotIP_Selected(QStringLiteral("127.0.0.2"));
    // Selecting a connected projector leaves the button as the status set it.
    QVERIFY(open->isEnabled());
    view.slotIP_Selected(QStringLiteral("127.0.0.9"));
    // An address that is not connected disables the button.
    QVERIFY(!open->isEnabled());
    view.slotIP_Selected(QStringLiteral("127.0.0.2"));
    // Going back to the connected projector does not enable it again. The selection alone never
    // does that; it takes a new status.
    QVERIFY(!open->isEnabled());

    // Before the caption table exists a language change does nothing.
    view.setWindowTitle(QStringLiteral("x"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the title can be checked on the next line without an event
    // loop.
    QApplication::sendEvent(&view, &change);
    QCOMPARE(view.windowTitle(), QStringLiteral("x"));
    host.readCaptionTable();
    // The same event now finds captions, and both the title and the button text are replaced.
    QApplication::sendEvent(&view, &change);
    QCOMPARE(view.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(open->text(), QStringLiteral("Open"));
}

QTEST_MAIN(TstPictureAdjust)
#include "tst_pictureadjust.moc"
