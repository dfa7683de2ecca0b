// Benchmark (not a test): one drag step on a 3840 x 2160 mask -- a control
// point, a whole edge, a bitmap -- with two bitmaps, in an offscreen view of
// 1600 x 900 (and a bitmap resize step for comparison): the mouse move reaches the scene, the mask is redrawn and the
// view repaints. Reference, measured in the same run: clearing a 3840 x 2160
// 8-bit image and filling the same mask outline with cv::fillPoly. Prints
// both and their ratio (goal: at most 36).

#include <QElapsedTimer>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "MaskSceneTestSupport.h"

namespace {
double medianMs(QVector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return ns[ns.size() / 2] / 1e6;
}
} // namespace

class BenchMaskDrag : public QObject
{
    Q_OBJECT
private slots:
    void dragStep();
};

void BenchMaskDrag::dragStep()
{
    const QSize panel(3840, 2160);
    SceneFixture f(panel, QSize(1600, 900));
    MaskScene *scene = f.scene;
    RecordingHost &host = f.host;
    scene->setTheme(0);
    scene->setEditPoints(true);
    const int lineTypes[4] = {Masking::Bezier, Masking::Nature, Masking::Linear, Masking::Nature};
    for (int side = 0; side < 4; ++side) {
        host.settings.edgeLineType[side] = lineTypes[side];
        scene->updateLineType(Masking::EdgeType(side));
    }
    MaskEdge *top = scene->edge(Masking::Top);
    MaskEdge *bottom = scene->edge(Masking::Bottom);
    for (int i = 0; i < 5; ++i)
        scene->addControlPoint(top, i, f.at(600 + 650 * i, 150 + 60 * (i % 2)));
    for (int i = 0; i < 3; ++i)
        scene->addControlPoint(scene->edge(Masking::Left), i, f.at(120 + 80 * (i % 2), 500 + 550 * i));
    for (int i = 0; i < 3; ++i)
        scene->addControlPoint(bottom, i, f.at(900 + 1000 * i, 1950 + 50 * (i % 2)));
    scene->addBitmapFromPixmap(testPicture(800, 600), 700, 800);
    scene->addBitmapFromPixmap(testPicture(1200, 500), 2200, 1000);
    scene->deselectBitmaps();
    scene->clearSelection();
    QApplication::processEvents();

    MaskOutline outline;
    scene->buildOutline(outline);
    std::vector<cv::Point> points;
    for (const QPoint &p : outline.polygon())
        points.emplace_back(p.x(), p.y());
    const std::vector<std::vector<cv::Point>> polys{points};
    cv::Mat image(panel.height(), panel.width(), CV_8UC1);

    QWidget *viewport = f.view.viewport();
    const int rounds = 60;
    QVector<qint64> reference;
    QElapsedTimer t;
    for (int i = 0; i < 5 + rounds; ++i) {
        t.start();
        image.setTo(0);
        cv::fillPoly(image, polys, cv::Scalar(255));
        if (i >= 5)
            reference << t.nsecsElapsed();
    }
    const double ref = medianMs(reference);
    std::printf("reference: clear and cv::fillPoly of the %d-point outline, 3840 x 2160: %.3f ms\n",
                int(points.size()), ref);

    const struct
    {
        const char *name;
        QPointF grab;
    } drags[] = {
        {"control point", f.at(600 + 650 * 2, 150)},
        {"edge", f.at(2400, 1975)},
        {"bitmap", f.at(1000, 1100)},
        {"bitmap resize", scene->bitmaps()[1]->sceneRect().bottomRight() + QPointF(10, 10)},
    };
    for (const auto &d : drags) {
        f.press(d.grab);
        const int code = scene->pressCode();
        QVector<qint64> steps;
        for (int i = 0; i < 5 + rounds; ++i) {
            const QPointF to = d.grab + QPointF(i % 2 ? -3 : 3, i % 2 ? 2 : -2);
            t.start();
            f.move(to);
            viewport->repaint();
            if (i >= 5)
                steps << t.nsecsElapsed();
        }
        f.release(d.grab);
        const double step = medianMs(steps);
        std::printf("drag step, %s (press code %d): %.2f ms, ratio %.1f (goal <= 36)\n", d.name, code, step,
                    step / ref);
    }
}

QTEST_MAIN(BenchMaskDrag)
#include "bench_maskdrag.moc"
