// How close "Image Matching" brings walls of simulated projectors, through
// the real window: per setup, per colour (white, red, green, blue and 50 %
// grey) and per pair of projectors the CIEDE2000 between the colours they
// show, by the simulators' truth, before the match and after it. The goal:
// at most 2 wherever the gains' matching windows allow it, never worse,
// and where a difference is left the box says so. Prints the figures, the
// goal per line and the box; asserts nothing.
#include "ColourPath.h"

#include <cstdio>

using namespace UserPath;

class bench_ColourMatch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with walls() by the _data suffix: it runs first, and walls() then
    // runs once for each row it adds. Rename both together.
    void walls_data();
    void walls();
};

// Lets a ColourWall travel in a QVariant, which is how addColumn and QFETCH pass it. It has to
// stand at global scope and before walls_data() first uses the type.
Q_DECLARE_METATYPE(ColourWall)

void bench_ColourMatch::walls_data()
{
    QTest::addColumn<ColourWall>("wall");
    // Per projector: the brightness, three white balance factors and six gain factors, where 1.0
    // leaves a value as it is. 0.93 is thus a gain 7 % low, 1.1 one 10 % high.
    const QList<WallProjector> errors{WallProjector{0.7, {1.0, 0.96, 1.03}, {1.0, 0.93, 1.0, 1.05, 1.0, 0.95}},
                                      WallProjector{0.7, {0.95, 1.0, 1.0}, {0.94, 1.0, 1.06, 1.0, 1.0, 1.0}},
                                      WallProjector{0.7, {1.0, 1.03, 0.96}, {1.0, 1.0, 0.92, 1.0, 0.95, 1.1}}};
    const QStringList camera{"--vignetting", "0.3", "--noise", "4", "--ambient", "40"};
    // The first three rows share this one object. Each row stores a copy, so later changes leave
    // earlier rows alone, but whatever one row sets stays set for the next unless it is put back.
    ColourWall w;
    w.name = QStringLiteral("white balance 3-7 %, gains up to 10 %, fall-off 0.3, noise 4, room light 40");
    w.projectors = errors;
    w.cameraArgs = camera;
    QTest::newRow("errors, the camera computes") << w;
    w.name += QStringLiteral(", answers and outputs 2 s late");
    w.cameraArgs = camera + QStringList{"--split-answers", "2000"};
    w.outputDelayMs = 2000;
    QTest::newRow("errors, late") << w;
    w.name = QStringLiteral("white balance 3-7 %, gains up to 10 %, fall-off 0.3, noise 4, room light 40, "
                            "the panel measures the pictures");
    // Takes back the late answers and the output delay of the row before, so that this row differs
    // from the first only in who computes.
    w.cameraArgs = camera;
    w.outputDelayMs = 0;
    w.computeOnCamera = false;
    QTest::newRow("errors, the panel measures") << w;
    ColourWall same;
    same.name = QStringLiteral("three identical projectors, the camera's default fall-off 0.25");
    same.projectors = {WallProjector(), WallProjector(), WallProjector()};
    QTest::newRow("identical") << same;
    ColourWall bright;
    bright.name = QStringLiteral("brightness 0.6, 0.8 and 1.0, white balance a few % off, room light 40");
    bright.projectors = {WallProjector{0.6, {1.0, 0.97, 1.02}, {1, 1, 1, 1, 1, 1}},
                         WallProjector{0.8, {0.98, 1.0, 1.0}, {1, 1, 1, 1, 1, 1}},
                         WallProjector{1.0, {1.0, 1.02, 0.97}, {1, 1, 1, 1, 1, 1}}};
    bright.cameraArgs = QStringList{"--ambient", "40"};
    QTest::newRow("brightness") << bright;
    ColourWall mixing;
    mixing.name = QStringLiteral("two projectors a few % apart, a sensor that mixes its colours, fall-off 0.4, noise 4");
    mixing.projectors = {WallProjector{0.7, {1.0, 1.0, 1.0}, {1, 1, 1, 1, 1, 1}},
                         WallProjector{0.7, {0.975, 1.0, 1.02}, {0.97, 1.0, 1.0, 1.0, 1.03, 1.0}}};
    // Taken in threes the nine factors add up to 1 (0.05 + 0.9 + 0.05).
    mixing.cameraArgs = QStringList{"--colour-matrix", "0.9:0.1:0:0.05:0.9:0.05:0:0.1:0.9", "--vignetting", "0.4",
                                    "--noise", "4"};
    QTest::newRow("sensor mixing") << mixing;
    ColourWall ideal;
    ideal.name = QStringLiteral("two projectors a few % apart, an ideal camera");
    // The same projectors as in the mixing row, so that a difference between the two rows' figures
    // comes from the camera alone.
    ideal.projectors = mixing.projectors;
    ideal.cameraArgs = QStringList{"--vignetting", "0", "--noise", "0"};
    QTest::newRow("ideal camera") << ideal;
}

void bench_ColourMatch::walls()
{
    QFETCH(ColourWall, wall);
    Session s;
    const UnansweredBoxes unanswered(60000);
    CameraSimProcess camera;
    QVERIFY(startColourWall(s, camera, wall));
    ColourRoadResult r;
    // Handed over by runColourRoad() and owned here. Declared after the session and the camera, it
    // is destroyed before them.
    std::unique_ptr<PatternOutputs> outputs;
    QString why;
    const bool ran = runColourRoad(s, camera, wall, &r, &outputs, &why);
    std::printf("\n== %s\n", qPrintable(wall.name));
    if (!ran) {
        std::printf("   the colour road did not end: %s %s\n", qPrintable(why), qPrintable(unanswered.texts()));
        // Leaves the function, so the figures below are never worked out from a road that did not
        // end.
        QFAIL(qPrintable(why));
    }
    struct Colour
    {
        const char *name;
        const char *line; // the box's line that speaks of it
        int r, g, b;
    };
    const Colour colours[] = {{"white", "White", 255, 255, 255},
                              {"red", "Red", 255, 0, 0},
                              {"green", "Green", 0, 255, 0},
                              {"blue", "Blue", 0, 0, 255},
                              {"grey 50 %", "White", 128, 128, 128}};
    std::printf("   %-10s %-5s %7s %7s  %s\n", "colour", "pair", "before", "after", "goal");
    int met = 0;
    int told = 0;
    int missed = 0;
    for (const Colour &c : colours) {
        // Looked up once per colour, so it holds for every pair of that colour. Grey reads the
        // line for white and shares its verdict.
        const bool toldLimited = reportLine(r.report, QLatin1String(c.line)).contains(QStringLiteral("cannot close"));
        for (int i = 0; i < wall.projectors.size(); ++i)
            for (int j = i + 1; j < wall.projectors.size(); ++j) {
                const double before = wallDelta(wall, r.before, i, j, c.r, c.g, c.b);
                const double after = wallDelta(wall, r.after, i, j, c.r, c.g, c.b);
                const char *goal = "met";
                // Tested first: a pair that got worse is missed even below 2 or when the box told
                // of a limit. From 0.40 to 0.44 is within the 0.05 margin and met; from 0.40 to
                // 0.50 is not.
                if (after > before + 0.05) {
                    goal = "NOT MET: worse than before";
                    ++missed;
                } else if (after > 2.0 && toldLimited) {
                    goal = "left apart, the box says a matching window cannot close it";
                    ++told;
                } else if (after > 2.0) {
                    goal = "NOT MET: above 2 and not told";
                    ++missed;
                } else {
                    ++met;
                }
                std::printf("   %-10s %d-%d   %7.2f %7.2f  %s\n", c.name, i + 1, j + 1, before, after, goal);
            }
    }
    // The three counts add up to five colours times the pairs: 15 for three projectors, 5 for two.
    std::printf("   pairs: %d met, %d left apart and told, %d not met\n", met, told, missed);
    std::printf("   the box:\n");
    for (const QString &l : r.report.split(QLatin1Char('\n')))
        std::printf("     %s\n", qPrintable(l));
    std::fflush(stdout);
    outputs->stop();
}

// The exit code reflects rows that failed to start or finish; a missed goal shows only in the
// printout.
QTEST_MAIN(bench_ColourMatch)
#include "bench_colourmatch.moc"
