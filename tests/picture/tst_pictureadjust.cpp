// The picture simulation's pixel rules on small pictures with known results,
// the image adjustment view that applies them, and the picture simulation
// view around it.
#include "panelcycle/PanelHost.h"
#include "views/ImgProcWidget.h"
#include "views/PictureAdjust.h"
#include "views/PictureMainWidget.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

namespace {

QImage solid(const QVector<QRgb> &pixels, int width)
{
    QImage image(width, pixels.size() / width, QImage::Format_ARGB32);
    for (int i = 0; i < pixels.size(); ++i)
        image.setPixel(i % width, i / width, pixels.at(i));
    return image;
}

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

class Host : public PanelHost
{
public:
    QStringList connected;
    bool table = false;
    QStringList connectedIPs() const override { return connected; }
    bool hasCaptionTable() const override { return table; }
};

} // namespace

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
    void contrastHasNoJump();
    void saturationKnown_data();
    void saturationKnown();
    void saturationKeepsHueAndLightness();
    void hueKnown_data();
    void hueKnown();
    void hueNeutralCopiesTheSource();
    void sharpnessEdgesAndBorders();
    void rulesIgnoreAWrongWorkingPicture();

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
    QTest::newRow("99 neutral") << 99 << qRgb(10, 128, 250) << qRgb(10, 128, 250);
    QTest::newRow("100 neutral") << 100 << qRgb(10, 128, 250) << qRgb(10, 128, 250);
    QTest::newRow("101 neutral") << 101 << qRgb(10, 128, 250) << qRgb(10, 128, 250);
    QTest::newRow("98 one darker") << 98 << qRgb(10, 128, 250) << qRgb(9, 127, 249);
    QTest::newRow("97 one darker") << 97 << qRgb(10, 128, 250) << qRgb(9, 127, 249);
    QTest::newRow("150 +25, clamped") << 150 << qRgb(10, 128, 240) << qRgb(35, 153, 255);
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
    QCOMPARE(applyOne(PictureAdjust::brightness, in, v), out);
}

void TstPictureAdjust::contrastFactor_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<double>("k");
    QTest::newRow("0") << 0 << 0.75;
    QTest::newRow("99") << 99 << 0.9975;
    QTest::newRow("100") << 100 << 1.0;
    QTest::newRow("101") << 101 << 1.0025;
    QTest::newRow("120") << 120 << 1.05;
    QTest::newRow("200") << 200 << 1.25;
}

void TstPictureAdjust::contrastFactor()
{
    QFETCH(int, v);
    QFETCH(double, k);
    QVERIFY(qAbs(PictureAdjust::contrastFactor(v) - k) < 1e-12);
}

void TstPictureAdjust::contrastPixels_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    // k 1.25: ((c / 255 - 0.5) * 1.25 + 0.5) * 255, truncated, clamped.
    QTest::newRow("200: 0 goes below 0") << 200 << 0 << 0;
    QTest::newRow("200: 50 -> 30.6") << 200 << 50 << 30;
    QTest::newRow("200: 128 -> 128.1") << 200 << 128 << 128;
    QTest::newRow("200: 200 -> 218.1") << 200 << 200 << 218;
    QTest::newRow("200: 255 goes above 255") << 200 << 255 << 255;
    // k 0.75: towards the middle grey.
    QTest::newRow("0: 0 -> 31.9") << 0 << 0 << 31;
    QTest::newRow("0: 255 -> 223.1") << 0 << 255 << 223;
    QTest::newRow("0: 100 -> 106.9") << 0 << 100 << 106;
}

void TstPictureAdjust::contrastPixels()
{
    QFETCH(int, v);
    QFETCH(int, in);
    QFETCH(int, out);
    QCOMPARE(applyOne(PictureAdjust::contrast, qRgb(in, in, in), v), qRgb(out, out, out));
}

void TstPictureAdjust::contrastHasNoJump()
{
    // One step of the control changes no channel by more than one level.
    for (int v = 0; v < 200; ++v) {
        for (int c = 0; c < 256; c += 5) {
            const int a = qRed(applyOne(PictureAdjust::contrast, qRgb(c, c, c), v));
            const int b = qRed(applyOne(PictureAdjust::contrast, qRgb(c, c, c), v + 1));
            QVERIFY2(qAbs(a - b) <= 1, qPrintable(QStringLiteral("v %1 c %2: %3 -> %4").arg(v).arg(c).arg(a).arg(b)));
        }
    }
}

void TstPictureAdjust::saturationKnown_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<QRgb>("in");
    QTest::addColumn<QRgb>("out");
    // Red: lightness 127, saturation 255; 0 gives offset -33, so every
    // channel moves 222/255 of the way from the lightness.
    QTest::newRow("red, 0") << 0 << qRgb(254, 0, 0) << qRgb(238, 16, 16);
    QTest::newRow("red, 200: already full") << 200 << qRgb(255, 0, 0) << qRgb(255, 0, 0);
    // (150, 100, 100): lightness 125, saturation 255 * 50 / 250 = 51; +33 -> 84.
    QTest::newRow("dull red, 200") << 200 << qRgb(150, 100, 100) << qRgb(166, 84, 84);
    QTest::newRow("dull red, 100") << 100 << qRgb(150, 100, 100) << qRgb(150, 100, 100);
    QTest::newRow("dull red, 97: offset -1") << 97 << qRgb(150, 100, 100) << qRgb(150, 100, 100);
    QTest::newRow("dull red, 0: grey") << 0 << qRgb(150, 100, 100) << qRgb(134, 116, 116);
    QTest::newRow("grey stays grey, 200") << 200 << qRgb(90, 90, 90) << qRgb(90, 90, 90);
    QTest::newRow("black, 200") << 200 << qRgb(0, 0, 0) << qRgb(0, 0, 0);
    QTest::newRow("white, 0") << 0 << qRgb(255, 255, 255) << qRgb(255, 255, 255);
}

void TstPictureAdjust::saturationKnown()
{
    QFETCH(int, v);
    QFETCH(QRgb, in);
    QFETCH(QRgb, out);
    const QRgb got = applyOne(PictureAdjust::saturation, in, v);
    QVERIFY2(got == out, qPrintable(QColor(got).name() + QStringLiteral(" expected ") + QColor(out).name()));
}

void TstPictureAdjust::saturationKeepsHueAndLightness()
{
    // Against Qt's own HSL conversion: hue and lightness stay, the saturation
    // moves by the offset (within rounding to whole levels).
    for (const int v : {0, 40, 97, 130, 200}) {
        const int offset = (v - 100) / 3;
        for (const QRgb in : colourSpread()) {
            const QColor src(in);
            const QColor dst(applyOne(PictureAdjust::saturation, in, v));
            const QString what = QStringLiteral("v %1 %2 -> %3").arg(v).arg(src.name(), dst.name());
            QVERIFY2(qAbs(dst.lightness() - src.lightness()) <= 1, qPrintable(what));
            if (src.hslSaturation() == 0) {
                QVERIFY2(dst.hslSaturation() == 0, qPrintable(what));
                continue;
            }
            const int expected = qBound(0, src.hslSaturation() + offset, 255);
            // Near black or white a saturation is hardly held by whole levels.
            if (src.lightness() < 20 || src.lightness() > 235)
                continue;
            QVERIFY2(qAbs(dst.hslSaturation() - expected) <= 6, qPrintable(what));
            if (expected > 40 && (qMax(qMax(dst.red(), dst.green()), dst.blue())
                                  - qMin(qMin(dst.red(), dst.green()), dst.blue())) > 30)
                QVERIFY2(qAbs(dst.hslHue() - src.hslHue()) <= 2 || qAbs(dst.hslHue() - src.hslHue()) >= 358,
                         qPrintable(what));
        }
    }
}

void TstPictureAdjust::hueKnown_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<QRgb>("in");
    QTest::addColumn<QRgb>("out");
    QTest::newRow("red +60: yellow") << 220 << qRgb(255, 0, 0) << qRgb(255, 255, 0);
    QTest::newRow("green -60: yellow") << -20 << qRgb(0, 255, 0) << qRgb(255, 255, 0);
    QTest::newRow("blue +100: 340") << 300 << qRgb(0, 0, 255) << qRgb(255, 0, 85);
    QTest::newRow("red -25: held at 0") << 50 << qRgb(255, 0, 0) << qRgb(255, 0, 0);
    // 350 degrees + 50 is held at 359, not wrapped round to orange.
    QTest::newRow("350 +50: held at 359") << 200 << qRgb(255, 0, 43) << qRgb(255, 0, 4);
    QTest::newRow("cyan +30 keeps lightness") << 160 << qRgb(0, 255, 255) << qRgb(0, 128, 255);
    QTest::newRow("grey unchanged") << 160 << qRgb(77, 77, 77) << qRgb(77, 77, 77);
    QTest::newRow("102: one degree") << 102 << qRgb(255, 0, 0) << qRgb(255, 4, 0);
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
    for (const int v : {99, 100, 101}) {
        QImage working = PictureAdjust::makeWorkingImage(source);
        working.fill(Qt::magenta);
        PictureAdjust::hue(source, &working, v);
        QCOMPARE(working, source);
    }
    // Against Qt's conversion, a turn moves the hue and nothing else.
    for (const QRgb in : pixels) {
        const QColor src(in);
        const QColor dst(applyOne(PictureAdjust::hue, in, 140));
        if (src.hslSaturation() < 60 || src.lightness() < 30 || src.lightness() > 225)
            continue;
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
    const QImage source = solid({d, d, d, d, qRgb(220, 20, 120), d, d, d, d}, 3);
    QImage working = PictureAdjust::makeWorkingImage(source);
    const QRgb marker = qRgb(1, 2, 3);
    working.fill(marker);
    PictureAdjust::sharpness(source, &working, 5); // threshold 150, lift 15
    // Above the middle: gradient to the lower neighbour 200 in red (> 150):
    // 15 + 200; green 0; blue 100 (not above 150): kept.
    QCOMPARE(working.pixel(1, 0), qRgb(215, 20, 20));
    // The middle: red gradient 200 + 200 = 400 -> 255; blue 100 + 100 = 200 -> 215.
    QCOMPARE(working.pixel(1, 1), qRgb(255, 20, 215));
    QCOMPARE(working.pixel(0, 0), d);
    // The last column and row keep what the working picture held.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(working.pixel(2, i), marker);
        QCOMPARE(working.pixel(i, 2), marker);
    }
    // At 0 only gradients above 200 count: a flat picture stays as it is.
    const QImage flat = solid({d, d, d, d, d, d}, 3);
    QImage flatOut = PictureAdjust::makeWorkingImage(flat);
    flatOut.fill(marker);
    PictureAdjust::sharpness(flat, &flatOut, 0);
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
        rule(source, &small, 150);
        rule(source, &none, 150);
        rule(QImage(), &none, 150);
        rule(source, nullptr, 150);
    }
    QCOMPARE(small.pixel(0, 0), qRgb(255, 0, 0));
}

void TstPictureAdjust::viewLoadCopiesTheSourceOpaque()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.png"));
    QVector<QRgb> pixels = colourSpread();
    pixels[3] = qRgba(200, 100, 50, 60);
    QVERIFY(solid(pixels, 7).save(path));
    ImgProcWidget view;
    QCOMPARE(view.objectName(), QStringLiteral("ImgProcWidget"));
    QCOMPARE(view.minimumSize(), QSize(40, 40));
    view.slotSetCon(150); // before any picture: nothing to do
    view.loadImage(path);
    const QImage &w = view.workingImage();
    QCOMPARE(w.format(), QImage::Format_ARGB32);
    QCOMPARE(w.size(), QSize(7, pixels.size() / 7));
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
    view.slotSetCon(120);
    QImage expected = PictureAdjust::makeWorkingImage(source);
    PictureAdjust::contrast(source, &expected, 120);
    QCOMPARE(view.workingImage(), expected);
    // A new load shows the picture unadjusted again.
    view.loadImage(path);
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
    QCOMPARE(view.pictureRect(), QRect(0, 0, 400, 225));
    view.setKeepAspectRatio(false);
    QCOMPARE(view.pictureRect(), QRect(0, 0, 400, 400));
    view.setKeepAspectRatio(true);
    const QImage shot = view.grab().toImage();
    QCOMPARE(QColor(shot.pixel(200, 100)), QColor(Qt::darkCyan));
    QVERIFY(QColor(shot.pixel(200, 300)) != QColor(Qt::darkCyan));
}

void TstPictureAdjust::viewUnreadablePathStaysBlank()
{
    ImgProcWidget view;
    view.loadImage(QStringLiteral("/nonexistent/none.png"));
    QVERIFY(view.workingImage().isNull());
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
    PictureMainWidget view(&host);
    QCOMPARE(view.objectName(), QStringLiteral("PictureMainWidget"));
    QCOMPARE(view.size(), QSize(526, 367));
    auto *open = view.findChild<QPushButton *>(QStringLiteral("pushButton_Open"));
    QVERIFY(open && open->isHidden());
    QCOMPARE(open->width(), 96);
    // The sample picture, unadjusted.
    const QImage sample(QStringLiteral(":/images/Picture_sim.jpg"));
    QVERIFY(!sample.isNull());
    QCOMPARE(view.imageView()->workingImage(), sample.convertToFormat(QImage::Format_ARGB32));
    QVERIFY(view.imageView()->keepAspectRatio());
    // Contrast after brightness: only the contrast shows.
    view.slotSetBri(160);
    view.slotSetCon(130);
    QImage expected = PictureAdjust::makeWorkingImage(sample);
    PictureAdjust::contrast(sample, &expected, 130);
    QCOMPARE(view.imageView()->workingImage(), expected);
    // Wheel events end at the view.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    wheel.ignore();
    QApplication::sendEvent(&view, &wheel);
    QVERIFY(wheel.isAccepted());
}

void TstPictureAdjust::simulationOpenButton_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("imaging") << 2 << true;
    for (const int s : {0, 1, 3, 4, 6, -1})
        QTest::newRow(qPrintable(QString::number(s))) << s << false;
}

void TstPictureAdjust::simulationOpenButton()
{
    QFETCH(int, status);
    QFETCH(bool, enabled);
    Host host;
    PictureMainWidget view(&host);
    auto *open = view.findChild<QPushButton *>(QStringLiteral("pushButton_Open"));
    view.slotUIServable_checked(enabled ? 0 : 2);
    view.slotUIServable_checked(status);
    QCOMPARE(open->isEnabled(), enabled);
}

void TstPictureAdjust::simulationSelectionAndLanguage()
{
    Host host;
    host.connected = QStringList{QStringLiteral("127.0.0.2")};
    PictureMainWidget view(&host);
    auto *open = view.findChild<QPushButton *>(QStringLiteral("pushButton_Open"));
    view.slotUIServable_checked(2);
    view.slotIP_Selected(QStringLiteral("127.0.0.2"));
    QVERIFY(open->isEnabled());
    view.slotIP_Selected(QStringLiteral("127.0.0.9"));
    QVERIFY(!open->isEnabled());
    view.slotIP_Selected(QStringLiteral("127.0.0.2"));
    QVERIFY(!open->isEnabled());

    // Before the caption table exists a language change does nothing.
    view.setWindowTitle(QStringLiteral("x"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&view, &change);
    QCOMPARE(view.windowTitle(), QStringLiteral("x"));
    host.table = true;
    QApplication::sendEvent(&view, &change);
    QCOMPARE(view.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(open->text(), QStringLiteral("Open"));
}

QTEST_MAIN(TstPictureAdjust)
#include "tst_pictureadjust.moc"
