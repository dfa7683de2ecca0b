// Benchmark (not a test): the detection of one 1920 x 1080 camera frame of
// a collection pattern (threshold, contours, circles and the filtering into
// a partial map) against cv::SimpleBlobDetector::detect with its default
// parameters on the same frame, measured in the same run; then the corner
// RMS of the recovered maps per simulated case.
#include "SimPipeline.h"
#include "../support/BenchTiming.h"

#include <QtTest>

#include <opencv2/features2d.hpp>

using namespace Detection;

class BenchDetection : public QObject
{
    Q_OBJECT

private slots:
    void detectionAgainstBlobDetector()
    {
        const CameraSim::SceneRenderer renderer(CameraSim::Scene::sideBySide(1, QStringLiteral("127.0.0.2"), 7000));
        const SimPipelineResult judged = runSimPipeline(renderer, 0, 110);
        QVERIFY2(judged.failedStep.isEmpty(), qPrintable(judged.failedStep));
        const cv::Mat frame = simFrame(renderer, 0, CollectionGridH, 7);
        QCOMPARE(frame.cols, 1920);
        QCOMPARE(frame.rows, 1080);
        const QList<double> params = judged.judgement.params;
        const PointMap grid = judged.judgement.grid;
        auto ours = [&] {
            const CollectionCircles c = filterFeaturesFirst(dotMask(frame, 110), frame, params, {});
            return filterFeaturesSecond(c.circles, params, c.judgePoint, 2, grid).accepted;
        };
        cv::Ptr<cv::SimpleBlobDetector> blobs = cv::SimpleBlobDetector::create();
        std::vector<cv::KeyPoint> keys;
        int accepted = 0;
        const double oursMs = medianMs(15, [&] { accepted = ours(); });
        const double blobMs = medianMs(15, [&] { blobs->detect(frame, keys); });
        qInfo("detection %.2f ms (%d nodes), SimpleBlobDetector %.2f ms (%d blobs): ratio %.3f (target <= 1)",
              oursMs, accepted, blobMs, int(keys.size()), oursMs / blobMs);
    }

    void cornerRmsPerCase()
    {
        struct Case { const char *name; int count; double curve; double noise; double blur; };
        const Case cases[] = {{"single", 1, 0, 2.0, 1.2}, {"side by side", 2, 0, 2.0, 1.2},
                              {"noisy", 1, 0, 6.0, 2.5}, {"curved", 1, 25.0, 2.0, 1.2}};
        for (const Case &c : cases) {
            CameraSim::Scene scene = CameraSim::Scene::sideBySide(c.count, QStringLiteral("127.0.0.2"), 7000);
            scene.camera.noiseSigma = c.noise;
            scene.camera.blurSigma = c.blur;
            for (auto &p : scene.projectors)
                p.curve = c.curve;
            const CameraSim::SceneRenderer renderer(scene);
            for (int p = 0; p < c.count; ++p) {
                const SimPipelineResult r = runSimPipeline(renderer, p, 110);
                if (!r.failedStep.isEmpty()) {
                    qInfo("%s projector %d: failed at %s", c.name, p, qPrintable(r.failedStep));
                    continue;
                }
                qInfo("%s projector %d: corner RMS %.3f px, node RMS %.3f px", c.name, p, cornerRms(scene, p, r.maps),
                      nodeRms(scene, p, r.maps));
            }
        }
    }
};

QTEST_GUILESS_MAIN(BenchDetection)
#include "bench_detection.moc"
