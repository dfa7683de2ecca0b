// Benchmark (not a test): one drag step on a 33 x 33 grid of a 3840 x 2160
// panel -- control points moved, node table rebuilt, scene refreshed, the view
// rendered offscreen at 1280 x 800 -- against one offscreen render of the same
// unchanged view, both measured here. Prints both times and their ratio.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cstdio>

#include "../support/PlayedModels.h"
#include "../support/WarpHostStandIns.h"
#include "customwarp/CustomWarpHost.h"
#include "customwarp/CustomWarpItem.h"
#include "warpeditor/MeshScene.h"

namespace {
// A projector with a 3840 x 2160 panel, read through the program's lookup.
class UhdHost : public CustomWarpHostStandIn
{
public:
    UhdHost() { catalogueLookup = CatalogueLookup(&catalogue, nullptr, QString()); }
    void playPanel(const QString &ip) { models.play(catalogue, ip, PlayedModels::panel(3840, 2160)); }

    CommandCatalogue catalogue;
    PlayedModels models;
};

double medianMs(QVector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return ns[ns.size() / 2] / 1e6;
}
} // namespace

class BenchMeshDrag : public QObject
{
    Q_OBJECT
private slots:
    void dragStep()
    {
        UhdHost host;
        host.playPanel(QStringLiteral("127.0.0.2"));
        CustomWarpItem item(&host, host.parts());
        item.setProjectorIP(QStringLiteral("127.0.0.2"));
        item.setGridSize(33, 33);
        item.slotGenIdentityWarp();
        MeshScene *scene = item.meshScene();
        scene->setSceneRect(0, 0, 1280, 800);
        // Drag a block of 5 x 5 nodes in the middle.
        QVector<int> block;
        for (int r = 14; r < 19; ++r)
            for (int c = 14; c < 19; ++c)
                block << r * 33 + c;

        QImage target(1280, 800, QImage::Format_ARGB32_Premultiplied);
        auto render = [&]() {
            QPainter p(&target);
            scene->render(&p, QRectF(0, 0, 1280, 800), QRectF(0, 0, 1280, 800));
        };
        const int rounds = 40;
        QVector<qint64> reference, drag;
        QElapsedTimer t;
        for (int i = 0; i < 3; ++i)
            render(); // warm caches
        for (int i = 0; i < rounds; ++i) {
            t.start();
            render();
            reference << t.nsecsElapsed();

            t.start();
            auto &points = item.controlPoints();
            const QPointF step(i % 2 ? -2.0 : 2.0, 1.0);
            for (int k : block)
                points[k / 33][k % 33] += step;
            item.buildDCTNodes();
            scene->refreshLayersIfActive();
            render();
            drag << t.nsecsElapsed();
        }
        const double ref = medianMs(reference);
        const double step = medianMs(drag);
        std::printf("render of the unchanged view: %.2f ms\n", ref);
        std::printf("drag step (move, node table, refresh, render): %.2f ms\n", step);
        std::printf("ratio drag step / render: %.2f (goal <= 3, step <= 16 ms)\n", step / ref);
    }
};

QTEST_MAIN(BenchMeshDrag)
#include "bench_meshdrag.moc"
