// Benchmark (not a test of the normal runs): whole geometry calibrations
// through the real window against the projector and camera simulators, one
// wall after another: tiled walls of 2, 3 and 2 x 2 projectors, stacked
// projectors with clearly different pictures (hard and soft), a wall turned
// by 5 degrees, horizontal and vertical keystone, a curved screen and a
// noisy camera. Each run goes from the ribbon to the result and through
// Finish back to the wizard's first page. Printed per wall: where two
// projectors put the same content point in the camera picture, compared
// through the camera simulator's truth (RMS and worst over the overlaps, or
// over the whole picture when stacked), against the goal of 0.25 and 0.6
// camera pixels; and how far each projector's content and the detected
// dots lie from the truth.
#include "CalibrationRun.h"

#include <cstdio>

using namespace UserPath;

namespace {

QList<WallSetup> walls()
{
    QList<WallSetup> list;
    WallSetup w;
    w.name = QStringLiteral("tiling 1 x 2");
    w.quads = WallQuads::texts(WallQuads::tiled(1, 2, 0.25, 1570, 0.0, 0.006));
    list << w;

    w = WallSetup();
    w.name = QStringLiteral("tiling 1 x 3");
    w.columns = 3;
    w.quads = WallQuads::texts(WallQuads::tiled(1, 3, 0.2, 1800));
    list << w;

    w = WallSetup();
    w.name = QStringLiteral("tiling 2 x 2");
    w.rows = 2;
    w.quads = WallQuads::texts(WallQuads::tiled(2, 2, 0.2, 1500));
    list << w;

    // One projector shifted by a tenth of the picture and keystoned.
    const QStringList stacked{QStringLiteral("420:180:1480:190:1500:880:400:868"),
                              QStringLiteral("530:250:1580:200:1610:950:505:905")};
    w = WallSetup();
    w.name = QStringLiteral("stacking, different pictures, hard");
    w.method = QStringLiteral("Stacking");
    w.ownOutputs = false;
    w.quads = stacked;
    list << w;

    w.name = QStringLiteral("stacking, different pictures, soft");
    w.ownOutputs = true;
    list << w;

    w = WallSetup();
    w.name = QStringLiteral("tiling 1 x 2, turned 5 degrees");
    w.quads = WallQuads::texts(WallQuads::tiled(1, 2, 0.25, 1500, 5.0));
    list << w;

    // Top edges sloping by some 3 degrees, the other way for each.
    w = WallSetup();
    w.name = QStringLiteral("stacking, horizontal keystone, hard");
    w.method = QStringLiteral("Stacking");
    w.ownOutputs = false;
    w.quads = QStringList{WallQuads::text(WallQuads::picture(cv::Point2d(960, 540), 1100, 690, 0.0, 0.0, 0.08, 0.0)),
                          WallQuads::text(WallQuads::picture(cv::Point2d(975, 530), 1060, 680, 0.0, 0.0, 0.0, 0.08))};
    list << w;

    w = WallSetup();
    // The tops a tenth narrower than the bottoms; the pictures overlap by a
    // third, so that the default blend still fits at the top.
    w.name = QStringLiteral("tiling 1 x 2, vertical keystone");
    w.quads = WallQuads::texts(WallQuads::tiled(1, 2, 0.35, 1500, 0.0, 0.05));
    list << w;

    w = WallSetup();
    w.name = QStringLiteral("tiling 1 x 2, curved screen, sag 60");
    w.quads = WallQuads::texts(WallQuads::tiled(1, 2, 0.25, 1570));
    w.curve = 60.0;
    list << w;

    w = WallSetup();
    w.name = QStringLiteral("tiling 1 x 2, noisy camera");
    w.quads = WallQuads::texts(WallQuads::tiled(1, 2, 0.25, 1570));
    w.camera = QStringList{QStringLiteral("--noise"), QStringLiteral("6"), QStringLiteral("--blur"),
                           QStringLiteral("2.5"), QStringLiteral("--vignetting"), QStringLiteral("0.5"),
                           QStringLiteral("--ambient"), QStringLiteral("40")};
    list << w;
    return list;
}

} // namespace

class BenchCalibrationWalls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(qgetenv("QT_QPA_PLATFORM") == "xcb", "no virtual display"); }

    void wall_data()
    {
        QTest::addColumn<int>("index");
        const QList<WallSetup> list = walls();
        const QString only = qEnvironmentVariable("BENCH_WALL");
        for (int i = 0; i < list.size(); ++i)
            if (only.isEmpty() || list.at(i).name.contains(only))
                QTest::newRow(qPrintable(list.at(i).name)) << i;
    }
    void wall()
    {
        QFETCH(int, index);
        const WallSetup setup = walls().at(index);
        Session s;
        QTemporaryDir dir;
        const QString truthFile = dir.filePath(QStringLiteral("truth.json"));
        CameraSimProcess camera;
        QElapsedTimer clock;
        clock.start();
        CameraMainWidget *panel = openWall(s, camera, setup, truthFile);
        QVERIFY(panel);
        BoxAnswerer boxes;
        runWizard(s, panel, boxes, setup, false);
        const bool reached = !QTest::currentTestFailed();
        RunFigures f;
        Truth truth;
        if (reached) {
            QVERIFY(truth.read(truthFile));
            f = measureRun(panel, truth);
        }
        if (reached)
            finishToFirstPage(panel, boxes);
        const bool ended = reached && !QTest::currentTestFailed();
        const QByteArray nameText = setup.name.toUtf8();
        const char *name = nameText.constData();
        // On standard output: the program's own lines may have used up the
        // test's messages by now.
        if (!reached) {
            std::printf("%s: no result (%s)\n", name, qPrintable(boxes.refusal));
        } else if (!f.error.isEmpty()) {
            std::printf("%s: no figures (%s)\n", name, qPrintable(f.error));
        } else {
            std::printf("%s: between projectors RMS %.3f px (goal 0.25, ratio %.2f), worst %.3f px (goal 0.6, ratio %.2f), "
                  "%d points; content against its place RMS %.3f px; dots against the truth RMS %.3f px; "
                  "%s; %.0f s\n",
                  name, f.rms, f.rms / 0.25, f.worst, f.worst / 0.6, f.samples, f.targetRms, f.dotRms,
                  ended ? "ended on the first page without a box" : qPrintable(QStringLiteral("did not end: ") + boxes.refusal),
                  clock.elapsed() / 1000.0);
        }
        std::fflush(stdout);
    }

    void cleanupTestCase() { stopXvfb(); }
};

int main(int argc, char *argv[])
{
    // The operator's screen and four outputs.
    if (!startXvfb(5 * 1920)) {
        fprintf(stderr, "no virtual X display\n");
        return 1;
    }
    int rc = 0;
    {
        QApplication app(argc, argv);
        BenchCalibrationWalls b;
        rc = QTest::qExec(&b, argc, argv);
    }
    stopXvfb();
    return rc;
}

#include "bench_calibration_walls.moc"
