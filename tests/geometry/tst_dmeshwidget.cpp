// The warp grid preview: blanking bands in whole grid cells (also for
// amounts outside the panel), the fit of the panel into the widget, the
// grid copied from a model and the picture it paints.
#include "warp/KeystoneWarpModel.h"
#include "warp/BasicWarpValues.h"
#include "warpeditor/DMeshWidget.h"

#include <QImage>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// German words of the geometry panel's warps and of the preview's own.
class GermanWarps : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        const QString key = QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source);
        static const QHash<QString, QString> words{
            {QStringLiteral("GeoWidget|Keystone"), QStringLiteral("Trapezkorrektur")},
            {QStringLiteral("GeoWidget|Corner Adjustment"), QStringLiteral("Eckenanpassung und Verzerrung")},
            {QStringLiteral("DMeshWidget|Not read"), QStringLiteral("Nicht gelesen")},
        };
        return words.value(key);
    }
};

} // namespace

class TstDMeshWidget : public QObject
{
    Q_OBJECT
private slots:
    void bands_data();
    void bands();
    void fit_data();
    void fit();
    void gridFollowsModelAndGeometry();
    void modelOfAnotherPanelIsNotDrawn();
    void newPanelIsDrawnWhole_data();
    void newPanelIsDrawnWhole();
    void paintsBandsInBlack();
    void leftPressSelects();
    void captionNamesProjectorAndWarp_data();
    void captionNamesProjectorAndWarp();
    void captionShowsWholeAbovePicture_data();
    void captionShowsWholeAbovePicture();
};

void TstDMeshWidget::bands_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<QList<int>>("amounts"); // top, bottom, left, right
    QTest::addColumn<QList<int>>("cells");   // top rows, bottom rows, left columns, right columns
    QTest::newRow("whole cells") << 1920 << 1200 << 16 << QList<int>{32, 64, 16, 48} << QList<int>{2, 4, 1, 3};
    QTest::newRow("less than a pitch") << 1920 << 1200 << 16 << QList<int>{15, 0, 1, 15} << QList<int>{0, 0, 0, 0};
    QTest::newRow("part cells count down") << 1920 << 1200 << 16 << QList<int>{47, 50, 31, 50} << QList<int>{2, 3, 1, 3};
    QTest::newRow("top 160") << 1920 << 1200 << 16 << QList<int>{160, 0, 0, 0} << QList<int>{10, 0, 0, 0};
    QTest::newRow("pitch 32") << 3840 << 2160 << 32 << QList<int>{64, 64, 96, 32} << QList<int>{2, 2, 3, 1};
    QTest::newRow("negative amounts draw nothing") << 1920 << 1200 << 16 << QList<int>{-600, -32, -16, -1}
                                                   << QList<int>{0, 0, 0, 0};
    QTest::newRow("beyond the panel covers it") << 1920 << 1200 << 16 << QList<int>{5000, 0, 0, 9000}
                                                << QList<int>{75, 0, 0, 120};
}

void TstDMeshWidget::bands()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pitch);
    QFETCH(QList<int>, amounts);
    QFETCH(QList<int>, cells);
    DMeshWidget w(nullptr);
    w.setPanelGeometry(width, height, pitch);
    w.setBlanking(amounts[0], amounts[1], amounts[2], amounts[3]);
    const DMeshWidget::Bands b = w.bands();
    QCOMPARE(b.topRow - 0, cells[0]);
    QCOMPARE(w.nodeRows() - b.bottomRow, cells[1]);
    QCOMPARE(b.leftCol, cells[2]);
    QCOMPARE(w.nodeCols() - b.rightCol, cells[3]);
    // Every index stays inside the grid.
    for (int i : {b.topRow, b.bottomRow})
        QVERIFY(i >= 0 && i <= w.nodeRows());
    for (int i : {b.leftCol, b.rightCol})
        QVERIFY(i >= 0 && i <= w.nodeCols());
}

void TstDMeshWidget::fit_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<int>("offsetX");
    QTest::addColumn<int>("offsetY");
    QTest::addColumn<double>("scale");
    // 1920 x 1200 into 1040 x 680: width-bound (960 / 1920 = 0.5).
    QTest::newRow("wide widget, height decides") << QSize(1200, 680) << 120 << 40 << 0.5;
    QTest::newRow("tall widget, width decides") << QSize(1040, 1000) << 40 << 200 << 0.5;
}

void TstDMeshWidget::fit()
{
    QFETCH(QSize, widget);
    QFETCH(int, offsetX);
    QFETCH(int, offsetY);
    QFETCH(double, scale);
    const DMeshWidget::Fit f = DMeshWidget::fit(widget.width(), widget.height(), 40, 40, 1920, 1200);
    QCOMPARE(f.offsetX, offsetX);
    QCOMPARE(f.offsetY, offsetY);
    QCOMPARE(double(f.scaleX), scale);
    QCOMPARE(double(f.scaleY), scale);
}

void TstDMeshWidget::gridFollowsModelAndGeometry()
{
    DMeshWidget w(nullptr);
    QCOMPARE(w.nodeCols(), 120);
    QCOMPARE(w.nodeRows(), 75);
    QCOMPARE(w.warpedNode(120, 75), QPointF(1920, 1200));

    BasicWarpValues values;
    values.mKeystoneH = 20;
    KeystoneWarpModel model(&values);
    model.setPanelGeometry(1920, 1200, 16);
    model.buildPreWarp(1.0f, 50.0f);
    w.setWarpModel(&model);
    int moved = 0;
    for (int c = 0; c <= 120; c += 10) {
        for (int r = 0; r <= 75; r += 5) {
            const QPointF n = model.warpNodes()[c][r];
            QCOMPARE(w.warpedNode(c, r), QPointF(float(n.x()), float(n.y())));
            moved += w.warpedNode(c, r) != w.baseNode(c, r) ? 1 : 0;
        }
    }
    QVERIFY(moved > 0);

    // A new geometry spans the new panel at once with the plain grid (the
    // warp was built for the old panel); the next model bends it again.
    w.setPanelGeometry(3840, 2160, 32);
    QCOMPARE(w.nodeRows(), 67);
    QCOMPARE(w.warpedNode(120, 67), QPointF(3840, 2160));
    QCOMPARE(w.warpedNode(60, 30), w.baseNode(60, 30));
    w.setWarpModel(nullptr);
    QCOMPARE(w.warpedNode(120, 67), QPointF(3840, 2160));
}

// A model built for another panel than the preview's (the shared model
// last set for another projector) is not drawn over this panel: its grid
// would cover a corner of it.
void TstDMeshWidget::modelOfAnotherPanelIsNotDrawn()
{
    DMeshWidget w(nullptr);
    w.setPanelGeometry(3840, 2160, 32);
    BasicWarpValues values;
    values.mKeystoneH = 20;
    KeystoneWarpModel model(&values);
    QVERIFY(model.setPanelGeometry(1920, 1080, 16));
    model.buildPreWarp(1.0f, 50.0f);
    w.setWarpModel(&model);
    for (int c = 0; c <= w.nodeCols(); c += 10)
        for (int r = 0; r <= w.nodeRows(); r += 5)
            QCOMPARE(w.warpedNode(c, r), w.baseNode(c, r));
}

// The picture of a preview whose projector turns out to have another panel
// (a 3840 x 2160 one after the 1920 x 1200 it was made with): the image
// fills the new panel's frame to its far corner, not the corner of the old
// panel's size.
void TstDMeshWidget::newPanelIsDrawnWhole_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("pitch");
    QTest::newRow("4K") << QSize(3840, 2160) << 32;
    QTest::newRow("1080p") << QSize(1920, 1080) << 16;
}

void TstDMeshWidget::newPanelIsDrawnWhole()
{
    QFETCH(QSize, panel);
    QFETCH(int, pitch);
    DMeshWidget w(nullptr);
    w.resize(1040, 680);
    w.setPanelGeometry(panel.width(), panel.height(), pitch);
    const QImage shot = w.grab().toImage();
    const DMeshWidget::Fit f = DMeshWidget::fit(w.width(), w.height(), 40, 40, panel.width(), panel.height());
    const auto at = [&](double x, double y) {
        return shot.pixelColor(f.offsetX + int(x * panel.width() * f.scaleX),
                               f.offsetY + int(y * panel.height() * f.scaleY));
    };
    const QColor image = at(0.1, 0.1);
    QVERIFY(image != shot.pixelColor(5, 5));
    for (const QPointF &p : {QPointF(0.9, 0.9), QPointF(0.9, 0.1), QPointF(0.1, 0.9), QPointF(0.6, 0.6)})
        QVERIFY2(at(p.x(), p.y()) == image, qPrintable(QStringLiteral("panel point %1,%2 not in the image")
                                                              .arg(p.x())
                                                              .arg(p.y())));
}

void TstDMeshWidget::paintsBandsInBlack()
{
    DMeshWidget w(nullptr);
    w.resize(1040, 680); // panel at (40, 40), half size
    w.setWarpModel(nullptr);
    w.setBlanking(160, 0, 0, 0);
    const QImage before = w.grab().toImage();
    // Around the panel: the theme's background (the base style's light grey
    // window, as the cells of the grid around it).
    QCOMPARE(before.pixelColor(10, 10), QColor(QStringLiteral("#E6E6E6")));
    w.update();
    const QImage shot = w.grab().toImage();
    // Inside the top band (rows 0..10 = 0..160 px = widget y 40..120): black.
    QCOMPARE(shot.pixelColor(500, 80), QColor(Qt::black));
    // Below it the image, which stands out from the background and the band,
    // in every theme.
    const QColor image = shot.pixelColor(500, 200);
    QVERIFY(image != QColor(QStringLiteral("#E6E6E6")) && image != QColor(Qt::black));
    QCOMPARE(before.pixelColor(500, 300), image);
    w.slotChangeTheme(1);
    const QImage light = w.grab().toImage();
    QCOMPARE(light.pixelColor(10, 10), QColor(QStringLiteral("#F2F2F2")));
    QVERIFY(light.pixelColor(500, 300) != QColor(QStringLiteral("#F2F2F2")));
    QVERIFY(light.pixelColor(500, 300) != QColor(Qt::black));
}

void TstDMeshWidget::leftPressSelects()
{
    DMeshWidget w(nullptr);
    w.mIp = QStringLiteral("127.0.0.5");
    QSignalSpy spy(&w, &DMeshWidget::sigWidgetSelected);
    QTest::mouseClick(&w, Qt::RightButton);
    QCOMPARE(spy.size(), 0);
    QTest::mouseClick(&w, Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toString(), QStringLiteral("127.0.0.5"));
}

// The caption of a preview in a grid: the projector and its warp in the
// geometry panel's words; a warp not read (a bare number, nothing) says so.
void TstDMeshWidget::captionNamesProjectorAndWarp_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");
    QTest::newRow("read value") << "127.0.0.2" << "0 [Keystone]" << "127.0.0.2  Trapezkorrektur";
    QTest::newRow("name") << "127.0.0.2" << "Keystone" << "127.0.0.2  Trapezkorrektur";
    QTest::newRow("standby: a number") << "127.0.0.5" << "0" << "127.0.0.5  Nicht gelesen";
    QTest::newRow("nothing read") << "127.0.0.6" << "" << "127.0.0.6  Nicht gelesen";
    QTest::newRow("a warp without words") << "127.0.0.7" << "3 [Wall Corner]" << "127.0.0.7  Wall Corner";
    QTest::newRow("single view: no caption") << "" << "0 [Keystone]" << "";
}

void TstDMeshWidget::captionNamesProjectorAndWarp()
{
    QFETCH(QString, ip);
    QFETCH(QString, value);
    QFETCH(QString, caption);
    GermanWarps german;
    QCoreApplication::installTranslator(&german);
    DMeshWidget w(nullptr);
    w.mIp = ip;
    w.mText = value;
    QCOMPARE(w.caption(), caption);
    QCoreApplication::removeTranslator(&german);
}

// However narrow the cell and long the words, the caption shows whole in
// the room above the picture (on two lines when it must).
void TstDMeshWidget::captionShowsWholeAbovePicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("value");
    QTest::newRow("wide cell") << QSize(640, 420) << "1 [Corner Adjustment]";
    QTest::newRow("narrow cell") << QSize(170, 200) << "1 [Corner Adjustment]";
    QTest::newRow("large font, narrow") << QSize(200, 180) << "0 [Keystone]";
}

void TstDMeshWidget::captionShowsWholeAbovePicture()
{
    QFETCH(QSize, size);
    QFETCH(QString, value);
    GermanWarps german;
    QCoreApplication::installTranslator(&german);
    DMeshWidget w(nullptr);
    QFont font = w.font();
    font.setPixelSize(QByteArray(QTest::currentDataTag()).startsWith("large") ? 22 : 14);
    w.setFont(font);
    w.mIp = QStringLiteral("127.0.0.2");
    w.mText = value;
    w.resize(size);
    const QRect room = w.captionRect();
    const QRect need = w.fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000),
                                                    Qt::AlignLeft | Qt::TextWordWrap, w.caption());
    QVERIFY2(need.width() <= room.width() && need.height() <= room.height() && w.rect().contains(room),
             qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height())));
    // The picture (its top edge: the first row with an unbroken line a
    // quarter of the widget long, which no letter draws) lies below the
    // caption, whose letters show in its room.
    const QImage shot = w.grab().toImage();
    const QRgb ground = shot.pixel(2, shot.height() - 2);
    int top = -1;
    for (int y = 0; y < shot.height() && top < 0; ++y)
        for (int x = 0, run = 0; x < shot.width() && top < 0; ++x) {
            run = shot.pixel(x, y) != ground ? run + 1 : 0;
            if (run >= shot.width() / 4)
                top = y;
        }
    QVERIFY2(top > room.bottom(), qPrintable(QStringLiteral("picture at %1, caption to %2").arg(top).arg(room.bottom())));
    bool ink = false;
    for (int y = room.top(); y <= room.bottom() && !ink; ++y)
        for (int x = room.left(); x <= room.right() && !ink; ++x)
            ink = shot.pixel(x, y) != ground;
    QVERIFY(ink);
    QCoreApplication::removeTranslator(&german);
}

QTEST_MAIN(TstDMeshWidget)
#include "tst_dmeshwidget.moc"
