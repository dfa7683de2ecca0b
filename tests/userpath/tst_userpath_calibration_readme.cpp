// The camera calibration exactly as the README has a newcomer try it: a
// virtual X display 5760 x 1200 wide, the README's settings file named as
// the program's argument (its display outputs right of the operator's
// screen), two QW-5300 simulators and the camera simulator with the
// README's options (its own wall: the pictures overlap by 15 %, less than
// the blend the wizard starts with). The window stays as the program puts
// it, maximised. One program start runs every method the wizard offers for
// the 2 x 1 wall, from the ribbon to the result and Finish: tiling with
// blending area, tiling alone, stacking. All the while the window stays
// maximised on the operator's screen, every dialog opens there, no pattern
// window covers the wizard, and each projector takes its warp files as
// such.
#include "CalibrationRun.h"

#include <QDialog>
#include <QScreen>
#include <QSpinBox>

using namespace UserPath;

namespace {

// The README's settings file, written before the program starts.
QString &readmeSettingsFile()
{
    static QString path;
    return path;
}

const QRect kOperatorsScreen(0, 0, 1920, 1200);

// Looks, while it lives, where the program's windows are: the main window
// maximised on the operator's screen, every dialog within it, no pattern
// window over the main window. Each fault once.
class PlacementWatch
{
public:
    explicit PlacementWatch(QWidget *main) : mMain(main)
    {
        QObject::connect(&mTimer, &QTimer::timeout, &mTimer, [this] { look(); });
        mTimer.start(50);
    }
    QStringList faults;
    QStringList dialogs;   // the titles of the dialogs seen
    int patternWindows = 0; // the most shown at once

private:
    void fault(const QString &text)
    {
        if (!faults.contains(text))
            faults << text;
    }
    static QString rect(const QRect &r)
    {
        return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    }
    void look()
    {
        if (!mMain->isMaximized() || mMain->frameGeometry() != kOperatorsScreen)
            fault(QStringLiteral("main window %1%2").arg(rect(mMain->frameGeometry()),
                                                          mMain->isMaximized() ? QString() : QStringLiteral(" not maximised")));
        int patterns = 0;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top == mMain || !top->isVisible())
                continue;
            if (qobject_cast<QDialog *>(top)) {
                const QString title = top->windowTitle().isEmpty() ? QString::fromLatin1(top->metaObject()->className())
                                                                   : top->windowTitle();
                if (!dialogs.contains(title))
                    dialogs << title;
                if (!kOperatorsScreen.contains(top->frameGeometry()))
                    fault(QStringLiteral("dialog \"%1\" at %2").arg(title, rect(top->frameGeometry())));
            } else if (top->objectName() == QLatin1String("patternWindow")) {
                ++patterns;
                if (top->frameGeometry().intersects(mMain->frameGeometry()))
                    fault(QStringLiteral("pattern window at %1 over the main window").arg(rect(top->frameGeometry())));
            }
        }
        patternWindows = std::max(patternWindows, patterns);
    }
    QWidget *mMain;
    QTimer mTimer;
};

// With BEAMDESK_SCREENSHOT_DIR set: the whole display as a user sees it
// (the operator's screen and the outputs), for a look by eye.
void shootDisplay(const QString &name)
{
    const QString dir = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("%1/%2.png").arg(dir, name));
}

} // namespace

class tst_UserPathCalibrationReadme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(qgetenv("QT_QPA_PLATFORM") == "xcb", "no virtual display"); }
    void everyMethodOnTheReadmesWall();
};

void tst_UserPathCalibrationReadme::everyMethodOnTheReadmesWall()
{
    QCOMPARE(QCoreApplication::arguments().value(1), readmeSettingsFile());
    Session s;
    s.simTftp = true;
    WallSetup wall; // the two projectors of the README, a 2 x 1 layout
    wall.quads = QStringList{QString(), QString()};
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QW-5300,state=2"), QStringLiteral("127.0.0.3,model=QW-5300,state=2")},
                    wall.projectorList()));
    QVERIFY(s.waitConnected(2));
    QVERIFY(modelsRead(s, wall.addresses(), QLatin1String(kCalibrationModel)));
    // As the program puts it: maximised on the operator's screen, left of
    // the outputs.
    QTRY_VERIFY_WITH_TIMEOUT(s.w->isMaximized() && s.w->frameGeometry() == kOperatorsScreen, 10000);

    CameraSimProcess camera;
    QVERIFY2(camera.start(QStringLiteral("127.0.0.50"),
                          {QStringLiteral("--plugin-dir"), QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"),
                           QStringLiteral("--source"), QStringLiteral("x11"), QStringLiteral("--projector"),
                           QStringLiteral("127.0.0.2,model=QW-5300,output=1920x1200+1920+0"), QStringLiteral("--projector"),
                           QStringLiteral("127.0.0.3,model=QW-5300,output=1920x1200+3840+0")}),
             qPrintable(camera.failure()));
    PlacementWatch watch(s.w.get());
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")));
    auto *panel = s.w->findChild<CameraMainWidget *>();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    QVERIFY(tickAllOutputs(panel, 2));
    QVERIFY(chooseNetworkCamera(panel, camera));
    auto *width = panel->findChild<QSpinBox *>(QStringLiteral("spinBox_BlendingH"));
    QVERIFY(width);

    BoxAnswerer boxes;
    const struct
    {
        const char *method;
        const char *function;
    } runs[] = {{"Screen Alignment", "Warp + Blending Area"}, {"Screen Alignment", "Warp"}, {"Stacking", ""}};
    for (const auto &run : runs) {
        wall.method = QLatin1String(run.method);
        wall.function = QLatin1String(run.function);
        const QString name = wall.method + (wall.function.isEmpty() ? QString() : QStringLiteral(", ") + wall.function);
        qInfo("%s", qPrintable(name));
        // The end of a run stops the camera: the user chooses it again.
        auto *status = panel->findChild<QLabel *>(QStringLiteral("label_CamStatus"));
        if (!status->property("statusIcon").toString().contains(QLatin1String("green")))
            QVERIFY(chooseNetworkCamera(panel, camera));
        runWizard(s, panel, boxes, wall, false);
        if (QTest::currentTestFailed()) {
            qWarning("%s: %s", qPrintable(name), qPrintable(s.consoleText().right(3000)));
            return;
        }
        const QString shot = QStringLiteral("readme-") + QString(name).remove(QLatin1Char(' ')).remove(QLatin1Char(','));
        shootDisplay(shot + QStringLiteral("-result"));
        // Fine Tune: every projector of the run shows its result.
        QTRY_VERIFY2_WITH_TIMEOUT(darkProjectors(s, camera, wall.addresses()).isEmpty(),
                                  qPrintable(name + QStringLiteral(": ")
                                             + darkProjectors(s, camera, wall.addresses())),
                                  20000);
        const QString blend = QString::number(width->value());
        if (wall.method == QLatin1String("Screen Alignment")) {
            // The pictures overlap by less than the 384 pixels the blend
            // starts with: the blend follows the overlap.
            QVERIFY2(width->value() >= 192 && width->value() < 384, qPrintable(blend));
            QCOMPARE(panel->run().blendingAreas().value(0).value(1), blend);
        }
        finishToFirstPage(panel, boxes);
        if (QTest::currentTestFailed())
            return;
        // The blend widths went to the projectors as their white levels.
        if (wall.function == QLatin1String("Warp + Blending Area")) {
            QTRY_COMPARE(heldValue(s, wall.address(0), QStringLiteral("edgeblend.whitelevelright")), blend);
            QTRY_COMPARE(heldValue(s, wall.address(1), QStringLiteral("edgeblend.whitelevelleft")), blend);
        }
        QVERIFY2(darkProjectors(s, camera, wall.addresses()).isEmpty(),
                 qPrintable(name + QStringLiteral(": ")
                            + darkProjectors(s, camera, wall.addresses())));
        shootDisplay(shot + QStringLiteral("-finished"));
        QVERIFY2(watch.faults.isEmpty(), qPrintable(name + QStringLiteral(": ") + watch.faults.join(QLatin1String("; "))));
    }

    // Both outputs showed their patterns; the questions and the camera's
    // address dialog opened on the operator's screen.
    QCOMPARE(watch.patternWindows, 2);
    QVERIFY2(watch.dialogs.size() >= 2, qPrintable(watch.dialogs.join(QLatin1String(", "))));
    // Each projector took the tiling's and the stacking's warp files as its
    // warp memory's, judged them good, and reported none as a logo.
    for (const QString &ip : wall.addresses()) {
        const QString file = QString(ip).remove(QLatin1Char('.')) + QStringLiteral(".txt");
        for (const QString &method : {QStringLiteral("ScreenAlignment"), QStringLiteral("Stacking")}) {
            const QString received = QStringLiteral("warpmem %1:7000 received file=%2%3 ok ").arg(ip, method, file);
            QTRY_VERIFY2_WITH_TIMEOUT(
                [&] {
                    const QStringList lines = s.sim.lines();
                    return std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(received); });
                }(),
                qPrintable(received), 30000);
        }
    }
    for (const QString &l : s.sim.lines())
        QVERIFY2(!l.startsWith(QLatin1String("logo ")) || !l.contains(QLatin1String(" bad ")), qPrintable(l));
}

int main(int argc, char *argv[])
{
    // The operator's screen and two outputs, as the README's virtual display.
    if (!startXvfb(3 * 1920)) {
        fprintf(stderr, "no virtual X display\n");
        return 1;
    }
    QTemporaryDir settings;
    readmeSettingsFile() = settings.filePath(QStringLiteral("calibration.ini"));
    {
        QFile ini(readmeSettingsFile());
        if (!ini.open(QIODevice::WriteOnly)
            || ini.write("[Default]\nDisplayOutputs=1920x1200+1920+0 1920x1200+3840+0\n") < 0)
            return 1;
    }
    // The settings file is the program's argument; the test's own
    // arguments go to the test runner.
    QByteArray program(argv[0]);
    QByteArray file = readmeSettingsFile().toLocal8Bit();
    char *programArgs[] = {program.data(), file.data(), nullptr};
    int programArgc = 2;
    int rc = 0;
    {
        QApplication app(programArgc, programArgs);
        tst_UserPathCalibrationReadme t;
        rc = QTest::qExec(&t, argc, argv);
    }
    stopXvfb();
    return rc;
}

#include "tst_userpath_calibration_readme.moc"
