// The 3-D preview drawn by OpenGL (Mesa under Xvfb): the surface fills the
// fitted viewport and nothing outside it, pictures of every depth reach GL
// with the right colours, and the node markers sit where they are projected.

#include <QSurfaceFormat>
#include <QtTest>

#include "warp/ScreenSurface.h"
#include "warp/mesh/MeshGrid.h"
#include "warpeditor/ScreenWidget.h"

namespace {
struct Shown
{
    MeshGrid grid{3, 3};
    ScreenSurface surface{1, 1920, 1200, &grid};
    ScreenWidget widget{&surface, &grid};

    Shown()
    {
        widget.resize(850, 650);
        widget.show();
    }
    QImage frame(const QImage &picture)
    {
        widget.updateVideoTexture(picture);
        return widget.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    }
};

QImage solid(QImage::Format format, const QColor &colour)
{
    QImage img(64, 40, QImage::Format_RGB32);
    img.fill(colour);
    return img.convertToFormat(format);
}

int brightest(const QImage &img, const QPoint &around)
{
    int best = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor c = img.pixelColor(around + QPoint(dx, dy));
            best = std::max(best, std::min({c.red(), c.green(), c.blue()}));
        }
    return best;
}
} // namespace

class TestScreenWidgetGl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QSurfaceFormat::setDefaultFormat(ScreenWidget::surfaceFormat());
    }

    void surfaceInsideTheViewportOnly_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("24-bit red") << int(QImage::Format_RGB888) << QColor(255, 0, 0);
        QTest::newRow("32-bit blue") << int(QImage::Format_ARGB32) << QColor(0, 0, 255);
        QTest::newRow("16-bit green") << int(QImage::Format_RGB16) << QColor(0, 255, 0);
        QTest::newRow("8-bit grey") << int(QImage::Format_Grayscale8) << QColor(200, 200, 200);
    }

    void surfaceInsideTheViewportOnly()
    {
        QFETCH(int, format);
        QFETCH(QColor, colour);
        Shown s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.widget));
        const QImage img = s.frame(solid(QImage::Format(format), colour));
        QVERIFY2(s.widget.glReady(), "no compatibility-profile OpenGL context");
        QCOMPARE(s.widget.viewportRect(), QRect(QPoint(25, 75), QPoint(824, 574)));
        // Inside a cell, away from markers and lines: the picture's colour.
        const QColor inside = img.pixelColor(425 + 60, 325 + 40);
        QVERIFY2(std::abs(inside.red() - colour.red()) < 40 && std::abs(inside.green() - colour.green()) < 40
                     && std::abs(inside.blue() - colour.blue()) < 40,
                 qPrintable(QString("inside %1, expected %2").arg(inside.name(), colour.name())));
        // Outside the viewport (left margin and below it): black.
        for (const QPoint &p : {QPoint(5, 5), QPoint(10, 325), QPoint(425, 640)})
            QCOMPARE(img.pixelColor(p), QColor(Qt::black));
    }

    void markersWhereProjected()
    {
        Shown s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.widget));
        QImage black(64, 40, QImage::Format_RGB32);
        black.fill(Qt::black);
        const QImage img = s.frame(black);
        QVERIFY(s.widget.glReady());
        QCOMPARE(s.widget.projectedNodes().size(), 9);
        for (int k = 0; k < 9; ++k) {
            const QPointF c = s.widget.projectedNodes().at(k);
            // On the ring (radius 10) the marker's light pen; 14 pixels off
            // the centre, between ring and lines, the black picture.
            QVERIFY2(brightest(img, (c + QPointF(0, -10)).toPoint()) > 150, qPrintable(QString("ring of %1").arg(k)));
            QVERIFY2(brightest(img, (c + QPointF(14, 14)).toPoint()) < 60, qPrintable(QString("beside %1").arg(k)));
        }
    }
};

QTEST_MAIN(TestScreenWidgetGl)
#include "tst_screenwidget_gl.moc"
