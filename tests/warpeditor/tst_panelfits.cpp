// Where each editor puts the panel in its view, to the last bit: the mesh
// scene, the mesh editor, the basic warp preview and the 3-D preview share
// one fit with the mask editors, each with its own margins and arithmetic.
// The expected values were recorded from each editor's own fit before they
// shared one; rows marked "last bit" are sizes where the two arithmetics of
// the shared fit give scales one unit apart in their last bit.

#include <QtTest>

#include "EditorTestSupport.h"
#include "warp/PanelFit.h"
#include "warp/ScreenView.h"
#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/MeshModel.h"
#include "warpeditor/DMeshWidget.h"
#include "warpeditor/MeshScene.h"
#include "warpeditor/MeshWidget.h"

namespace {
struct Mapping
{
    double scaleX;
    double scaleY;
    int offsetX;
    int offsetY;
};

QString text(const Mapping &m)
{
    return QString::asprintf("%a %a (%d, %d)", m.scaleX, m.scaleY, m.offsetX, m.offsetY);
}
} // namespace
Q_DECLARE_METATYPE(Mapping)

class TstPanelFits : public QObject
{
    Q_OBJECT
private slots:
    void editorsKeepTheirMapping_data();
    void editorsKeepTheirMapping();
    void noRoomKeepsOrClearsTheFit();
};

void TstPanelFits::editorsKeepTheirMapping_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<Mapping>("expected");
    const QSize wuxga(1920, 1200), fullHd(1920, 1080), uhd(3840, 2160);
    // The shared fit itself: the mask editors' extended precision and the
    // warp editors' double (margins 75 x 50, 60 x 40 and 25 x 25).
    QTest::newRow("extended 1000x700") << "extended 75 50" << QSize(1000, 700) << wuxga
                                       << Mapping{0x1.c555555555555p-2, 0x1.c555555555555p-2, 75, 84};
    QTest::newRow("extended, last bit") << "extended 60 40" << QSize(385, 242) << wuxga
                                        << Mapping{0x1.147ae147ae148p-3, 0x1.147ae147ae148p-3, 62, 40};
    QTest::newRow("double, last bit") << "double 60 40" << QSize(385, 242) << wuxga
                                      << Mapping{0x1.147ae147ae147p-3, 0x1.147ae147ae148p-3, 62, 40};
    QTest::newRow("extended, last bit 16:9") << "extended 25 25" << QSize(422, 242) << fullHd
                                             << Mapping{0x1.6c16c16c16c17p-3, 0x1.6c16c16c16c17p-3, 40, 25};
    QTest::newRow("double, last bit 16:9") << "double 25 25" << QSize(422, 242) << fullHd
                                           << Mapping{0x1.6c16c16c16c16p-3, 0x1.6c16c16c16c17p-3, 40, 25};
    // The mesh scene: 60 pixels each side, 40 above and below.
    QTest::newRow("scene 1000x700") << "scene" << QSize(1000, 700) << wuxga
                                    << Mapping{0x1.d555555555555p-2, 0x1.d555555555555p-2, 60, 75};
    QTest::newRow("scene, last bit") << "scene" << QSize(385, 242) << wuxga
                                     << Mapping{0x1.147ae147ae147p-3, 0x1.147ae147ae148p-3, 62, 40};
    QTest::newRow("scene, last bit wider") << "scene" << QSize(459, 242) << wuxga
                                           << Mapping{0x1.147ae147ae147p-3, 0x1.147ae147ae148p-3, 99, 40};
    QTest::newRow("scene tall") << "scene" << QSize(500, 900) << wuxga
                                << Mapping{0x1.9555555555555p-3, 0x1.9555555555555p-3, 60, 331};
    QTest::newRow("scene wide") << "scene" << QSize(1201, 613) << wuxga
                                << Mapping{0x1.c6d3a06d3a06dp-2, 0x1.c6d3a06d3a06dp-2, 174, 40};
    // The mesh editor: 25 pixels all round.
    QTest::newRow("mesh scale 1") << "mesh" << QSize(1970, 1250) << wuxga << Mapping{1.0, 1.0, 25, 25};
    QTest::newRow("mesh, last bit x") << "mesh" << QSize(274, 173) << wuxga
                                      << Mapping{0x1.a3d70a3d70a3ep-4, 0x1.a3d70a3d70a3dp-4, 38, 25};
    QTest::newRow("mesh, last bit y") << "mesh" << QSize(311, 196) << wuxga
                                      << Mapping{0x1.f258bf258bf25p-4, 0x1.f258bf258bf26p-4, 38, 25};
    QTest::newRow("mesh tall") << "mesh" << QSize(400, 900) << wuxga
                               << Mapping{0x1.7555555555555p-3, 0x1.7555555555555p-3, 25, 340};
    QTest::newRow("mesh wide") << "mesh" << QSize(1333, 777) << wuxga
                               << Mapping{0x1.362fc962fc963p-1, 0x1.362fc962fc963p-1, 84, 25};
    // The 3-D preview: 25 pixels all round.
    QTest::newRow("3-D 850x650") << "3-D" << QSize(850, 650) << wuxga
                                 << Mapping{0x1.aaaaaaaaaaaabp-2, 0x1.aaaaaaaaaaaabp-2, 25, 75};
    QTest::newRow("3-D, last bit") << "3-D" << QSize(385, 219) << fullHd
                                   << Mapping{0x1.40795ceb2407ap-3, 0x1.40795ceb24079p-3, 42, 25};
    QTest::newRow("3-D, last bit 4K") << "3-D" << QSize(422, 242) << uhd
                                      << Mapping{0x1.6c16c16c16c16p-4, 0x1.6c16c16c16c17p-4, 40, 25};
    // The basic warp preview: 40 pixels all round, single-precision scales.
    QTest::newRow("preview wide") << "preview" << QSize(1200, 680) << wuxga << Mapping{0.5, 0.5, 120, 40};
    QTest::newRow("preview tall") << "preview" << QSize(1040, 1000) << wuxga << Mapping{0.5, 0.5, 40, 200};
    QTest::newRow("preview small") << "preview" << QSize(333, 217) << wuxga
                                   << Mapping{double(0x1.d3a06ep-4f), double(0x1.d3a06ep-4f), 56, 40};
    QTest::newRow("preview cell") << "preview" << QSize(641, 419) << wuxga
                                  << Mapping{double(0x1.2147aep-2f), double(0x1.2147aep-2f), 49, 40};
    QTest::newRow("preview tiny") << "preview" << QSize(90, 90) << wuxga
                                  << Mapping{double(0x1.555556p-8f), double(0x1.555556p-8f), 40, 41};
}

void TstPanelFits::editorsKeepTheirMapping()
{
    QFETCH(QString, editor);
    QFETCH(QSize, view);
    QFETCH(QSize, panel);
    QFETCH(Mapping, expected);
    Mapping got{0, 0, -1, -1};
    if (editor.startsWith(QLatin1String("extended")) || editor.startsWith(QLatin1String("double"))) {
        const QStringList parts = editor.split(QLatin1Char(' '));
        const std::optional<PanelFit> fit =
            fitPanel(view, panel, parts.at(1).toInt(), parts.at(2).toInt(),
                     parts.at(0) == QLatin1String("double") ? FitArithmetic::Double : FitArithmetic::Extended);
        QVERIFY(fit);
        got = {fit->scaleX, fit->scaleY, fit->offsetX, fit->offsetY};
    } else if (editor == QLatin1String("scene")) {
        SceneOwner owner;
        MeshScene scene(&owner);
        scene.initGraphicsScene();
        scene.setGridSize(3, 3);
        scene.buildWarpLayer(78, 129);
        scene.setSceneRect(0, 0, view.width(), view.height());
        got = {scene.scaleX(), scene.scaleY(), scene.offsetX(), scene.offsetY()};
        // The scene draws with the same mapping.
        QCOMPARE(scene.mapPanel(QPointF(1920, 1200)),
                 QPointF(1920 * got.scaleX + got.offsetX, 1200 * got.scaleY + got.offsetY));
    } else if (editor == QLatin1String("mesh")) {
        MeshGrid grid(3, 3);
        MeshModel model(ScreenType::Flat, panel.width(), panel.height(), &grid);
        model.setScreenDimension(panel.width(), panel.height(), 16, 0, 0);
        MeshWidget widget(&model, &grid, 0);
        widget.resize(view);
        widget.grab(); // the layout is made when it paints
        got = {widget.scaleX(), widget.scaleY(), widget.offsetX(), widget.offsetY()};
        QCOMPARE(widget.toWidget(QPointF(100, 100)),
                 QPointF(100 * got.scaleX + got.offsetX, 100 * got.scaleY + got.offsetY));
    } else if (editor == QLatin1String("3-D")) {
        const ScreenView::Fit fit = ScreenView::fitViewport(view.width(), view.height(), panel.width(), panel.height());
        got = {fit.scaleX, fit.scaleY, fit.offsetX, fit.offsetY};
    } else {
        const DMeshWidget::Fit fit = DMeshWidget::fit(view.width(), view.height(), 40, 40, panel.width(), panel.height());
        got = {fit.scaleX, fit.scaleY, fit.offsetX, fit.offsetY};
    }
    QVERIFY2(got.scaleX == expected.scaleX && got.scaleY == expected.scaleY && got.offsetX == expected.offsetX
                 && got.offsetY == expected.offsetY,
             qPrintable(text(got) + QStringLiteral(" instead of ") + text(expected)));
}

// A view no larger than its margins: the mesh scene and the mesh editor
// keep the fit they had, the previews show no picture.
void TstPanelFits::noRoomKeepsOrClearsTheFit()
{
    SceneOwner owner;
    MeshScene scene(&owner);
    scene.initGraphicsScene();
    scene.setGridSize(3, 3);
    scene.buildWarpLayer(78, 129);
    scene.setSceneRect(0, 0, 1000, 700);
    const double sceneScale = scene.scaleX();
    scene.setSceneRect(0, 0, 120, 500);
    QCOMPARE(scene.scaleX(), sceneScale);
    QCOMPARE(scene.offsetY(), 75);

    MeshGrid grid(3, 3);
    MeshModel model(ScreenType::Flat, 1920, 1200, &grid);
    model.setScreenDimension(1920, 1200, 16, 0, 0);
    MeshWidget widget(&model, &grid, 0);
    widget.resize(1970, 1250);
    widget.grab();
    widget.resize(50, 400);
    widget.grab();
    QCOMPARE(widget.scaleX(), 1.0);
    QCOMPARE(widget.offsetX(), 25);

    const DMeshWidget::Fit preview = DMeshWidget::fit(60, 500, 40, 40, 1920, 1200);
    QCOMPARE(preview.scaleX, 0.0f);
    QCOMPARE(preview.scaleY, 0.0f);
    // Nothing but the background is painted.
    DMeshWidget tiny;
    tiny.resize(60, 500);
    const QImage shot = tiny.grab().toImage();
    const QRgb background = shot.pixel(0, 0);
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 3)
            QCOMPARE(shot.pixel(x, y), background);

    QVERIFY(!ScreenView::fitViewport(50, 400, 1920, 1200).viewport.isValid());
}

QTEST_MAIN(TstPanelFits)
#include "tst_panelfits.moc"
