#pragma once
// "Image Matching" as the user takes it, on a wall of simulated projectors
// in front of the camera simulator with its colour model: the ribbon's
// "Roruz Uviruv", the group, its display outputs, the network camera, the
// method, Next through the reset, the camera page and the region search,
// then "Auto" to its end and the box that tells how close the projectors
// now are. The pattern windows' pictures reach the camera simulator as files
// (the display outputs that feed the projectors), on time or late. The
// truth afterwards: the colours the projectors show by the camera
// simulator's own light model and the settings they hold, in CIEDE2000.
#include "CalibrationPath.h"
#include "camera/CameraCommandLink.h"

#include "../support/ColourTruth.h"
#include "../support/PatternOutputs.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>

namespace UserPath {

struct WallProjector
{
    double brightness = 0.7;
    std::array<double, 3> colour{{1, 1, 1}};          // white balance error (r, g, b)
    std::array<double, 6> gains{{1, 1, 1, 1, 1, 1}};  // gain errors of r, g, b, c, m, y
};

struct ColourWall
{
    QString name;
    QList<WallProjector> projectors;
    QStringList cameraArgs;     // further camera simulator arguments
    bool computeOnCamera = true; // "Fast Compute"
    int outputDelayMs = 0;      // the display outputs this late
    int intervalMs = 900;       // of the measurement and the region search
};

// The colour settings a projector holds: white gains (r, g, b) and the
// gains of r, g, b, c, m, y.
struct HeldColours
{
    std::array<int, 3> white{};
    std::array<int, 6> gains{};
};

struct ColourRoadResult
{
    QString report;                 // what the box at the end of "Auto" said
    QList<HeldColours> before;      // after the reset, before "Auto"
    QList<HeldColours> after;       // at the end
    CameraMainWidget *panel = nullptr;
};

inline QString wallAddress(int i)
{
    return QStringLiteral("127.0.0.%1").arg(2 + i);
}

// The projector list of a wall of `count` projectors side by side.
inline QByteArray wallList(int count)
{
    QByteArray list = "Group, Select, IP, Name, Col, Row, Port, Model\nWall,1,,," + QByteArray::number(count) + ",1\n";
    for (int i = 0; i < count; ++i)
        list += " ,1," + wallAddress(i).toLatin1() + ",P" + QByteArray::number(i + 1) + "," + QByteArray::number(i)
                + ",0,7000,\n";
    return list;
}

inline HeldColours heldColours(Session &s, const QString &ip)
{
    HeldColours h;
    const char *const channels[] = {"Red", "Green", "Blue"};
    for (size_t c = 0; c < 3; ++c)
        h.white[c] = heldValue(s, ip, QStringLiteral("pic.HSGWhite%1Gain").arg(QLatin1String(channels[c]))).toInt();
    const char *const colours[] = {"Red", "Green", "Blue", "Cyan", "Magenta", "Yellow"};
    for (size_t c = 0; c < 6; ++c)
        h.gains[c] = heldValue(s, ip, QStringLiteral("pic.HSG%1Gain").arg(QLatin1String(colours[c]))).toInt();
    return h;
}

// The light a wall projector shows for (r, g, b) with the colours it holds
// (QX-W9000: white gains 0..200, colour gains 0..100).
inline std::array<double, 3> wallLight(const WallProjector &p, const HeldColours &h, int r, int g, int b)
{
    CameraSim::ProjectorSetup setup;
    setup.brightness = p.brightness;
    setup.colourError = p.colour;
    setup.colourGainError = p.gains;
    const ColourTruth::ModelRanges ranges{{0, 200}, {0, 100}};
    return ColourTruth::light(setup, ColourTruth::stateOf(h.white, h.gains, ranges), r, g, b);
}

// The line of the box at the end of "Auto" that speaks of colour `name`
// ("White", "Red", ...); "" when none does.
inline QString reportLine(const QString &report, const QString &name)
{
    for (const QString &l : report.split(QLatin1Char('\n')))
        if (l.startsWith(name + QStringLiteral(": ")))
            return l;
    return QString();
}

// A report line that says a difference is left must say what holds it:
// the matching window of a setting, and two of the wall's projectors at its
// ends. The faulty lines ("" when none).
inline QString unexplainedLimits(const QString &report, int count)
{
    QStringList faults;
    for (const QString &l : report.split(QLatin1Char('\n'))) {
        if (!l.contains(QLatin1String("cannot close")))
            continue;
        int named = 0;
        for (int i = 0; i < count; ++i)
            named += l.contains(wallAddress(i) + QStringLiteral(" at ")) ? 1 : 0;
        if (!l.contains(QLatin1String("matching window")) || named != 2 || l.contains(QLatin1String("range")))
            faults << l;
    }
    return faults.join(QLatin1Char('\n'));
}

// The CIEDE2000 between projectors i and j showing (r, g, b).
inline double wallDelta(const ColourWall &w, const QList<HeldColours> &held, int i, int j, int r, int g, int b)
{
    return ColourTruth::deltaE2000(wallLight(w.projectors.at(i), held.at(i), r, g, b),
                                   wallLight(w.projectors.at(j), held.at(j), r, g, b));
}

// Starts the session on the wall's projectors (QX-W9000) and its camera.
inline bool startColourWall(Session &s, CameraSimProcess &camera, const ColourWall &w)
{
    const int count = w.projectors.size();
    QStringList outputs;
    QStringList projectors;
    for (int i = 0; i < count; ++i) {
        outputs << QStringLiteral("1920x1200+%1+0").arg(1920 * i);
        projectors << wallAddress(i) + QStringLiteral(",model=QX-W9000,state=2");
    }
    s.configLines << QStringLiteral("DisplayOutputs=") + outputs.join(QLatin1Char(' '));
    if (!s.start(projectors, wallList(count)) || !s.waitConnected(count))
        return false;
    QStringList args;
    for (int i = 0; i < count; ++i) {
        const WallProjector &p = w.projectors.at(i);
        args << QStringLiteral("--projector")
             << QStringLiteral("%1,model=QX-W9000,brightness=%2,colour=%3:%4:%5,gains=%6:%7:%8:%9:%10:%11,source=watch:%12")
                    .arg(wallAddress(i))
                    .arg(p.brightness)
                    .arg(p.colour[0]).arg(p.colour[1]).arg(p.colour[2])
                    .arg(p.gains[0]).arg(p.gains[1]).arg(p.gains[2]).arg(p.gains[3]).arg(p.gains[4]).arg(p.gains[5])
                    .arg(s.dir.filePath(QStringLiteral("out%1.png").arg(i)));
    }
    args << QStringLiteral("--colour-model") << QStringLiteral("--poll") << QStringLiteral("150")
         << QStringLiteral("--fps") << QStringLiteral("4") << QStringLiteral("--plugin-dir")
         << QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ") << w.cameraArgs;
    return camera.start(CameraSimProcess::randomAddress(), args);
}

// The colour road through the window up to the box at the end of "Auto";
// false (with `why`) when a step did not come. The outputs keep running.
inline bool runColourRoad(Session &s, CameraSimProcess &camera, const ColourWall &w, ColourRoadResult *out,
                          std::unique_ptr<PatternOutputs> *outputs, QString *why)
{
    const int count = w.projectors.size();
    const auto fail = [why](const QString &text) {
        *why = text;
        return false;
    };
    if (!s.clickTree(QStringLiteral("Wall")) || !s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")))
        return fail(QStringLiteral("no calibration task"));
    auto *panel = s.w->findChild<CameraMainWidget *>();
    if (!panel || !QTest::qWaitFor([panel] { return panel->isVisible(); }, 5000))
        return fail(QStringLiteral("no calibration panel"));
    out->panel = panel;
    panel->run().transfers().setRestoreDelay(300);
    panel->run().colour().setIntervals(w.intervalMs, w.intervalMs);
    // The camera simulator, starved on a busy machine, can take longer than
    // a camera's answer wait to analyse a frame and write its answer (in two
    // parts, late): the panel waits for it as long as that takes.
    CameraCommandLink::Timing patient = panel->cameraLink()->timing();
    patient.answerWaitMs = 30000;
    panel->cameraLink()->setTiming(patient);
    auto *stack = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));
    QStringList files;
    for (int i = 0; i < count; ++i)
        files << s.dir.filePath(QStringLiteral("out%1.png").arg(i));
    *outputs = std::make_unique<PatternOutputs>(patternWindows, files, w.outputDelayMs);

    if (!tickAllOutputs(panel, count))
        return fail(QStringLiteral("outputs not ticked"));
    if (!chooseNetworkCamera(panel, camera, w.computeOnCamera)
        || !QTest::qWaitFor([panel] { return panel->isCameraRunning(); }, 15000))
        return fail(QStringLiteral("no camera"));
    auto *method = panel->findChild<QComboBox *>(QStringLiteral("comboBox_Method"));
    method->setFocus();
    while (method->currentText() != QStringLiteral("Image Matching") && method->currentIndex() < method->count() - 1)
        QTest::keyClick(method, Qt::Key_Down);
    whenDialogOpensMatching([](QWidget *m) { return buttonByText(m, QStringLiteral("Ok")) != nullptr; },
                            [](QWidget *d) { QTest::mouseClick(buttonByText(d, QStringLiteral("Ok")), Qt::LeftButton); });
    QTest::mouseClick(buttonByText(panel, QStringLiteral(" Next ")), Qt::LeftButton);
    if (!QTest::qWaitFor([stack] { return stack->currentIndex() == int(CameraMainWidget::PageControl); }, 90000))
        return fail(QStringLiteral("the reset did not end on page 1"));
    if (!QTest::qWaitFor([panel] {
            QAbstractButton *next = buttonByText(panel, QStringLiteral(" Next "));
            return next && next->isEnabled();
        }, 10000))
        return fail(QStringLiteral("Next not enabled"));
    QTest::mouseClick(buttonByText(panel, QStringLiteral(" Next ")), Qt::LeftButton);
    if (!QTest::qWaitFor([stack] { return stack->currentIndex() == int(CameraMainWidget::PageSmartPhone); }, 10000))
        return fail(QStringLiteral("no camera page"));
    panel->findChild<QSpinBox *>(QStringLiteral("spinBox_Threshold"))->setValue(100);
    QTest::mouseClick(buttonByText(panel, QStringLiteral(" Next ")), Qt::LeftButton);
    if (!QTest::qWaitFor([stack] { return stack->currentIndex() == int(CameraMainWidget::PageColour); }, 180000))
        return fail(QStringLiteral("the region search did not end"));

    for (int i = 0; i < count; ++i)
        out->before << heldColours(s, wallAddress(i));
    QString report;
    whenDialogOpensMatching(
        [](QWidget *m) {
            for (QLabel *l : m->findChildren<QLabel *>())
                if (l->text().contains(QLatin1String("How far apart")) || l->text().contains(QLatin1String("Colour Matching")))
                    return true;
            return false;
        },
        [&report](QWidget *m) {
            QStringList texts;
            for (QLabel *l : m->findChildren<QLabel *>())
                if (!l->text().isEmpty())
                    texts << l->text();
            report = texts.join(QLatin1Char('\n'));
            QTest::mouseClick(buttonByText(m, QStringLiteral("Ok")), Qt::LeftButton);
        },
        1200000);
    QTest::mouseClick(buttonByText(panel, QStringLiteral("Auto")), Qt::LeftButton);
    // The end: the box, or (a program that shows none) " Finish " for a while.
    auto *label = panel->findChild<QLabel *>(QStringLiteral("label_run"));
    QElapsedTimer finished;
    const bool ended = QTest::qWaitFor(
        [&] {
            if (label->text() != QLatin1String(" Finish "))
                finished.invalidate();
            else if (!finished.isValid())
                finished.start();
            return !report.isEmpty() || (finished.isValid() && finished.elapsed() > 5000);
        },
        1200000);
    if (!ended)
        return fail(QStringLiteral("\"Auto\" did not end: ") + label->text());
    out->report = report.isEmpty() ? QStringLiteral("(no box)") : report;
    // The projectors hold what the panel's table holds (their simulator's
    // lines may come a moment later).
    const auto agree = [&] {
        const ColourMeasurement::HsgTable &table = panel->run().colour().hsgValues();
        for (int i = 0; i < count; ++i) {
            const HeldColours h = heldColours(s, wallAddress(i));
            for (int c = 0; c < 3; ++c)
                if (h.white[size_t(c)] != table.value(i).value(0).value(c))
                    return false;
            for (int c = 0; c < 6; ++c)
                if (h.gains[size_t(c)] != table.value(i).value(c + 1).value(2))
                    return false;
        }
        return true;
    };
    if (!QTest::qWaitFor(agree, 15000))
        return fail(QStringLiteral("the projectors do not hold the panel's values"));
    for (int i = 0; i < count; ++i)
        out->after << heldColours(s, wallAddress(i));
    return true;
}

} // namespace UserPath
