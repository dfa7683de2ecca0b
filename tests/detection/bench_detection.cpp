// Benchmark (not a test): the detection of one 1920 x 1080 camera frame of
// a collection pattern (threshold, contours, circles and the filtering into
// a partial map) against cv::SimpleBlobDetector::detect with its default
// parameters on the same frame, measured in the same run; then the corner
// RMS of the recovered maps per simulated case; then the calibration's
// picture steps that run on the window's thread, each on one full-size
// camera picture, against decoding that picture from its JPEG (which the
// window does for every picture the camera sends).
#include "SimPipeline.h"
#include "../support/BenchTiming.h"
#include "calibration/ColourMeasurement.h"
#include "camera/PictureFiles.h"

#include <QtTest>

#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>

using namespace Detection;

// Three independent measurements, each rendering its own scenes. Checks cover only the
// preparation, such as a judged scene or a frame size; times, ratios and RMS values are printed
// and cannot make the run fail.
class BenchDetection : public QObject
{
    Q_OBJECT

private slots:
    void detectionAgainstBlobDetector()
    {
        const CameraSim::SceneRenderer renderer(CameraSim::Scene::sideBySide(1, QStringLiteral("127.0.0.2"), 7000));
        // A full run supplies the params and the grid that the filters need. Its threshold of 110
        // is the one used for the timed masks too.
        const SimPipelineResult judged = runSimPipeline(renderer, 0, 110);
        QVERIFY2(judged.failedStep.isEmpty(), qPrintable(judged.failedStep));
        const cv::Mat frame = simFrame(renderer, 0, CollectionGridH, 7);
        // The comparison is meant for this frame size, so a change in the simulated camera stops
        // the benchmark here.
        QCOMPARE(frame.cols, 1920);
        QCOMPARE(frame.rows, 1080);
        const QList<double> params = judged.judgement.params;
        const PointMap grid = judged.judgement.grid;
        // Covers the mask and both filters but not the rendering. Returning the accepted count
        // puts the result to use and lets the report show that nodes were really found.
        auto ours = [&] {
            const CollectionCircles c = filterFeaturesFirst(dotMask(frame, 110), frame, params, {});
            return filterFeaturesSecond(c.circles, params, c.judgePoint, 2, grid).accepted;
        };
        // Created once outside the timed part, so only detect itself is measured.
        cv::Ptr<cv::SimpleBlobDetector> blobs = cv::SimpleBlobDetector::create();
        std::vector<cv::KeyPoint> keys;
        int accepted = 0;
        // accepted and keys are overwritten by every run, so the counts printed below come from
        // the last one.
        const double oursMs = medianMs(15, [&] { accepted = ours(); });
        const double blobMs = medianMs(15, [&] { blobs->detect(frame, keys); });
        // The ratio is our time over the blob detector's: 8 ms against 10 ms prints 0.800 and
        // meets the target.
        qInfo("detection %.2f ms (%d nodes), SimpleBlobDetector %.2f ms (%d blobs): ratio %.3f (target <= 1)",
              oursMs, accepted, blobMs, int(keys.size()), oursMs / blobMs);
    }

    void cornerRmsPerCase()
    {
        struct Case { const char *name; int count; double curve; double noise; double blur; };
        // Each case changes one aspect of the single one: a second projector, more noise together
        // with more blur, or a curved surface.
        const Case cases[] = {{"single", 1, 0, 2.0, 1.2}, {"side by side", 2, 0, 2.0, 1.2},
                              {"noisy", 1, 0, 6.0, 2.5}, {"curved", 1, 25.0, 2.0, 1.2}};
        for (const Case &c : cases) {
            CameraSim::Scene scene = CameraSim::Scene::sideBySide(c.count, QStringLiteral("127.0.0.2"), 7000);
            // The scene gets its noise, blur and curve before the renderer is built from it. The
            // same scene later supplies the truth for the RMS values, so both must describe the
            // same set-up.
            scene.camera.noiseSigma = c.noise;
            scene.camera.blurSigma = c.blur;
            for (auto &p : scene.projectors)
                p.curve = c.curve;
            const CameraSim::SceneRenderer renderer(scene);
            // Each projector gets a pipeline run of its own, since a run opens only one shutter.
            for (int p = 0; p < c.count; ++p) {
                const SimPipelineResult r = runSimPipeline(renderer, p, 110);
                // A failed case is printed and skipped, because its maps cannot be scored; the
                // remaining projectors and cases are still measured.
                if (!r.failedStep.isEmpty()) {
                    qInfo("%s projector %d: failed at %s", c.name, p, qPrintable(r.failedStep));
                    continue;
                }
                // The corner value rests on a plane fit extended to the panel's edge, the node
                // value on the nodes themselves. On the curved case the two can therefore differ
                // for reasons other than detection.
                qInfo("%s projector %d: corner RMS %.3f px, node RMS %.3f px", c.name, p, cornerRms(scene, p, r.maps),
                      nodeRms(scene, p, r.maps));
            }
        }
    }

    // All frames, params and maps are prepared first, so the timed steps contain no rendering.
    void pictureStepsOnTheWindowThread()
    {
        const CameraSim::SceneRenderer renderer(CameraSim::Scene::sideBySide(2, QStringLiteral("127.0.0.2"), 7000));
        const SimPipelineResult judged = runSimPipeline(renderer, 0, 110);
        QVERIFY2(judged.failedStep.isEmpty(), qPrintable(judged.failedStep));
        const QList<double> params = judged.judgement.params;
        const PointMap grid = judged.judgement.grid;
        const cv::Mat judgeFrame = simFrame(renderer, 0, IdentificationGrid, 0);
        const cv::Mat verifyFrame = simFrame(renderer, 0, VerificationGrid, 1);
        const cv::Mat collectFrame = simFrame(renderer, 0, CollectionGridH, 2);
        // One entry for each of the two projectors: a white picture for the first and an empty one
        // for the second.
        std::vector<cv::Mat> white{CameraSim::SceneRenderer::builtInPicture(QStringLiteral("white"), QSize(1920, 1200)),
                                   cv::Mat()};
        const cv::Mat regionFrame = renderer.render(white, {}, 3);
        PointMap patterns[3];
        // Rebuilds the three collection maps, because the pipeline's result holds the verification
        // map and the merged maps but not these.
        for (int n = 2; n <= 4; ++n) {
            const cv::Mat frame = simFrame(renderer, 0, n, quint64(n));
            const CollectionCircles c = filterFeaturesFirst(dotMask(frame, 110), frame, params, {});
            patterns[n - 2] = filterFeaturesSecond(c.circles, params, c.judgePoint, n, grid).map;
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        std::vector<uchar> jpeg;
        // Encoded in memory, so the reference below measures decoding without any file access.
        QVERIFY(cv::imencode(".jpg", collectFrame, jpeg, {cv::IMWRITE_JPEG_QUALITY, 85}));
        const QByteArray bytes(reinterpret_cast<const char *>(jpeg.data()), int(jpeg.size()));
        // The yardstick for the whole table: every step's time is divided by this one.
        const double reference = medianMs(15, [&] { PictureFiles::decode(bytes); });

        // Each step as the calibration runs it on a picture it has taken in.
        struct Step
        {
            const char *name;
            std::function<void()> run;
        };
        const Step steps[] = {
            {"3 x 3 judgement with its three pictures written",
             [&] {
                 // Three PNG files are written within the timed step. The next step runs the same
                 // judgement without them, so the difference between the two is the cost of
                 // writing, including the clone of the last picture.
                 PictureFiles::write(judgeFrame, dir.filePath(QStringLiteral("JudgeImage-0.png")));
                 const cv::Mat mask = dotMask(judgeFrame, 110);
                 PictureFiles::write(mask, dir.filePath(QStringLiteral("FilterImage-0.png")));
                 judgeIdentificationGrid(mask, judgeFrame, {}, 2.0, 3.0, true);
                 PictureFiles::write(judgeFrame.clone(), dir.filePath(QStringLiteral("GetParam3x3-0.png")));
             }},
            {"3 x 3 judgement alone",
             [&] { judgeIdentificationGrid(dotMask(judgeFrame, 110), judgeFrame, {}, 2.0, 3.0, true); }},
            {"verification circles and their map",
             [&] {
                 // Mask, circles and map are timed together, since the map needs both the circles
                 // and the judge index found here.
                 const VerificationCircles v = detectFeatureCircles(dotMask(verifyFrame, 110), params, 3.0, {},
                                                                    verifyFrame);
                 analyseMaps(v.circles, params, v.judgeIndex, grid);
             }},
            {"one collection pattern",
             [&] {
                 const CollectionCircles c = filterFeaturesFirst(dotMask(collectFrame, 110), collectFrame, params, {});
                 filterFeaturesSecond(c.circles, params, c.judgePoint, 2, grid);
             }},
            {"merge of the four maps",
             [&] {
                 // Takes the verification map from the first run and the three maps rebuilt above,
                 // so the merge is timed alone.
                 buildMaps(judged.verification, patterns[0], patterns[1], patterns[2], projectorNodeGrid());
             }},
            {"region search tick with its mask written",
             [&] {
                 // The time includes the mask, its PNG file and the copy handed to the search.
                 const cv::Mat mask = ColourMeasurement::thresholdMask(regionFrame, 100);
                 PictureFiles::write(mask, dir.filePath(QStringLiteral("Data-0-Square.png")));
                 ColourMeasurement::findSquares(mask.clone());
             }},
            {"colour measurement at two points",
             [&] { ColourMeasurement::measurePoints(regionFrame, {QPoint(700, 540), QPoint(1200, 540)}); }},
        };
        qInfo("reference: one %d-byte camera picture decoded, %.1f ms", int(bytes.size()), reference);
        for (const Step &step : steps) {
            // Each step is timed with 7 runs against 15 for the reference. A step of 30 ms with a
            // reference of 10 ms prints a ratio of 3.00.
            const double ms = medianMs(7, step.run);
            qInfo("%-50s %7.1f ms  ratio %6.2f", step.name, ms, ms / reference);
        }
    }
};

// The guiless main creates no GUI application; the pictures are handled as cv::Mat, so no display
// is needed.
QTEST_GUILESS_MAIN(BenchDetection)
#include "bench_detection.moc"
