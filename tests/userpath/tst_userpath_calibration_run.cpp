// Whole geometry calibrations as the user runs them: the ribbon's "Roruz
// Uviruv" button, the group, the display outputs, the network camera, the
// method, then Next and Verify page by page to the result, and Finish back
// to the wizard's first page. The program runs on a virtual X display of its
// own, where the camera simulator looks at the pattern windows; the
// projectors are simulated (they judge the warp files they receive). The
// results are compared with the camera simulator's truth: where two
// projectors put the same content point in the camera picture.
#include "CalibrationRun.h"
#include "camera/PictureFiles.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

using namespace UserPath;

class tst_UserPathCalibrationRun : public QObject
{
    Q_OBJECT

    // The projector simulator's verdicts on the warp files `ip` received in
    // its warp memory ("warpmem IP:PORT received file=NAME ok ..." or "...
    // bad file=NAME reason=...").
    static QStringList warpVerdicts(Session &s, const QString &ip)
    {
        QStringList verdicts;
        for (const QString &l : s.sim.lines())
            if (l.startsWith(QStringLiteral("warpmem %1:").arg(ip))
                && (l.contains(QLatin1String(" received file=")) || l.contains(QLatin1String(" bad file="))))
                verdicts << l;
        return verdicts;
    }
    // Every projector of the wall judged the warp files it received good,
    // and each named the projector's own file.
    static void expectWarpsReceived(Session &s, const WallSetup &wall, const QString &fileStart)
    {
        for (const QString &ip : wall.addresses()) {
            QTRY_VERIFY_WITH_TIMEOUT(!warpVerdicts(s, ip).isEmpty(), 30000);
            const QString own = QStringLiteral(" received file=") + fileStart + QString(ip).remove(QLatin1Char('.'));
            for (const QString &v : warpVerdicts(s, ip))
                QVERIFY2(v.contains(own) && v.contains(QLatin1String(" ok")), qPrintable(v));
        }
    }
    static void expectFigures(const CameraMainWidget *panel, const QString &truthFile, const char *what)
    {
        Truth truth;
        QVERIFY(truth.read(truthFile));
        const RunFigures f = measureRun(panel, truth);
        QVERIFY2(f.error.isEmpty(), qPrintable(f.error));
        qInfo("%s: between projectors RMS %.3f camera px, worst %.3f over %d points; content against its place "
              "RMS %.3f; dots against the truth RMS %.3f",
              what, f.rms, f.worst, f.samples, f.targetRms, f.dotRms);
        QVERIFY2(f.rms < 0.25 && f.worst < 0.6, qPrintable(QStringLiteral("RMS %1, worst %2").arg(f.rms).arg(f.worst)));
    }

private slots:
    void initTestCase() { QVERIFY2(qgetenv("QT_QPA_PLATFORM") == "xcb", "no virtual display"); }
    void softTiledWall();
    void hardStack();
    void hardTiledWallOnTheOperatorsScreen();
    void shutterNotSetStopsTheStep_data();
    void shutterNotSetStopsTheStep();
    void projectorPartlyOutsideThePictureIsTold();
    void cleanupTestCase() { stopXvfb(); }
};

// Screen Alignment on two projectors, each on its own output, their pictures
// overlapping by a quarter, the wall turned by 3 degrees in the camera
// picture: the result page, the same content shown by both projectors at
// one camera point, and Finish sends each projector its warp and its blend
// widths as white levels it takes, back to the first page without a box.
void tst_UserPathCalibrationRun::softTiledWall()
{
    Session s;
    QTemporaryDir dir;
    const QString truthFile = dir.filePath(QStringLiteral("truth.json"));
    WallSetup wall;
    wall.quads = WallQuads::texts(WallQuads::tiled(1, 2, 0.25, 1550, 3.0, 0.006));
    CameraSimProcess camera;
    CameraMainWidget *panel = openWall(s, camera, wall, truthFile);
    QVERIFY(panel);
    BoxAnswerer boxes;
    runWizard(s, panel, boxes, wall, true);
    if (QTest::currentTestFailed())
        return;
    auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));
    QCOMPARE(pages->currentIndex(), int(CameraMainWidget::PageResult));
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("calibration-result")));
    QCOMPARE(panel->run().geometry().outputIndices(), (QList<int>{0, 1}));
    expectFigures(panel, truthFile, "wizard, soft tiling turned 3 degrees");
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY2_WITH_TIMEOUT(darkProjectors(s, camera, wall.addresses()).isEmpty(),
                              qPrintable(darkProjectors(s, camera, wall.addresses())), 20000);

    // Closing the window at Fine Tune asks first; "No" keeps the run.
    const QString asked = answerLeaving(QStringLiteral("No"), [&s] { s.w->close(); });
    QVERIFY2(asked.contains(QLatin1String("Please make sure leaving Roruz Uviruv.")), qPrintable(asked));
    QVERIFY(s.w->isVisible());
    QCOMPARE(pages->currentIndex(), int(CameraMainWidget::PageResult));

    // Finish: the maps written, each projector gets its warp and the blend
    // widths of its sides, the wizard is usable again on its first page.
    const QList<QStringList> labels = panel->run().blendingAreas();
    finishToFirstPage(panel, boxes);
    if (QTest::currentTestFailed())
        return;
    expectWarpsReceived(s, wall, QStringLiteral("ScreenAlignment"));
    QCOMPARE(QDir(panel->run().runFolder()).entryList({QStringLiteral("CurrentMaps_*.csv")}).size(), 2);
    QCOMPARE(labels.size(), 2);
    const QStringList sides{QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("top"),
                            QStringLiteral("bottom")};
    for (const QStringList &l : labels)
        for (int side = 0; side < 4; ++side)
            QCOMPARE(heldValue(s, l.at(4), QStringLiteral("edgeblend.whitelevel") + sides.at(side)), l.at(side));
}

// Stacking on two projectors fed by one output, one picture shifted by a
// tenth and keystoned against the other: a warp file and its XML per
// projector, both pictures at one camera point over the whole target, both
// files played and written, back to the first page without a box.
void tst_UserPathCalibrationRun::hardStack()
{
    Session s;
    QTemporaryDir dir;
    const QString truthFile = dir.filePath(QStringLiteral("truth.json"));
    WallSetup wall;
    wall.method = QStringLiteral("Stacking");
    wall.ownOutputs = false;
    wall.quads = QStringList{QStringLiteral("420:180:1480:190:1500:880:400:868"),
                             QStringLiteral("530:250:1580:200:1610:950:505:905")};
    CameraSimProcess camera;
    CameraMainWidget *panel = openWall(s, camera, wall, truthFile);
    QVERIFY(panel);
    BoxAnswerer boxes;
    runWizard(s, panel, boxes, wall, false);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(panel->run().geometry().warpFiles().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString file = panel->run().geometry().warpFiles().at(i);
        QVERIFY2(file.contains(QString(wall.address(i)).remove(QLatin1Char('.'))), qPrintable(file));
        QVERIFY(QFile::exists(QString(file).replace(QStringLiteral(".txt"), QStringLiteral(".xml"))));
    }
    expectFigures(panel, truthFile, "wizard, hard stacking of different pictures");
    if (QTest::currentTestFailed())
        return;
    // Every projector shows the stacked result, not only the last one
    // collected.
    QTRY_VERIFY2_WITH_TIMEOUT(darkProjectors(s, camera, wall.addresses()).isEmpty(),
                              qPrintable(darkProjectors(s, camera, wall.addresses())), 20000);
    // The upload follows on its own: each projector judges what it received.
    expectWarpsReceived(s, wall, QStringLiteral("Stacking"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("calibration-stacked")));
    finishToFirstPage(panel, boxes);
    QVERIFY2(darkProjectors(s, camera, wall.addresses()).isEmpty(),
             qPrintable(darkProjectors(s, camera, wall.addresses())));
}

// Screen Alignment on two projectors fed by one output that is also the
// operator's own screen: the pattern window opens over the main window and
// stays above it, so that the camera judges the pattern. On the result page
// a narrower blend makes new warp files, and the projectors take the new
// widths as their white levels.
void tst_UserPathCalibrationRun::hardTiledWallOnTheOperatorsScreen()
{
    Session s;
    QTemporaryDir dir;
    const QString truthFile = dir.filePath(QStringLiteral("truth.json"));
    WallSetup wall;
    wall.ownOutputs = false;
    wall.onOperatorsScreen = true;
    wall.quads = QStringList{QStringLiteral("178:259:1066:262:1072:821:172:818"),
                             QStringLiteral("853:261:1741:259:1747:819:847:822")};
    CameraSimProcess camera;
    CameraMainWidget *panel = openWall(s, camera, wall, truthFile);
    QVERIFY(panel);
    QVERIFY(s.w->geometry().intersects(QRect(0, 0, 1920, 1200)));
    BoxAnswerer boxes;
    runWizard(s, panel, boxes, wall, false);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(panel->run().geometry().warpFiles().size(), 2);
    expectWarpsReceived(s, wall, QStringLiteral("ScreenAlignment"));
    if (QTest::currentTestFailed())
        return;
    auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));
    QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), int(CameraMainWidget::PageResult), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(panel->findChild<QWidget *>(QStringLiteral("frame_CalibrationResultControl"))->isEnabled(),
                             30000);

    // A blend of 200 instead of 384, set with the button beside the widths.
    auto *width = panel->findChild<QSpinBox *>(QStringLiteral("spinBox_BlendingH"));
    QCOMPARE(width->value(), 384);
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("200"));
    QCOMPARE(width->value(), 200);
    auto *blending = panel->findChild<QWidget *>(QStringLiteral("frame_Blending"));
    const QList<QPushButton *> set = blending->findChildren<QPushButton *>();
    QCOMPARE(set.size(), 1);
    QTest::mouseClick(set.first(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(heldValue(s, wall.address(0), QStringLiteral("edgeblend.whitelevelright")) == QLatin1String("200")
                                 || !boxes.refusal.isEmpty(),
                             60000);
    QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
    QTRY_COMPARE_WITH_TIMEOUT(heldValue(s, wall.address(1), QStringLiteral("edgeblend.whitelevelleft")),
                              QStringLiteral("200"), 30000);
    QCOMPARE(heldValue(s, wall.address(0), QStringLiteral("edgeblend.whitelevelleft")), QStringLiteral("0"));
    // Each projector gets its left side, then its right: the right of the
    // second is sent after the left that was waited for above.
    QTRY_COMPARE_WITH_TIMEOUT(heldValue(s, wall.address(1), QStringLiteral("edgeblend.whitelevelright")),
                              QStringLiteral("0"), 30000);

    // Closing at Fine Tune asks first; "Yes" closes the window (every
    // projector is lit: nothing to wait for).
    const QString asked = answerLeaving(QStringLiteral("Yes"), [&s] { s.w->close(); });
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->isVisible(), 20000);
    QVERIFY2(asked.contains(QLatin1String("Please make sure leaving Roruz Uviruv.")), qPrintable(asked));
    QVERIFY2(darkProjectors(s, camera, wall.addresses()).isEmpty(),
             qPrintable(darkProjectors(s, camera, wall.addresses())));
}

void tst_UserPathCalibrationRun::shutterNotSetStopsTheStep_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("refused") << QStringLiteral("nack");
    QTest::newRow("unanswered") << QStringLiteral("silent");
}

// The second projector of a tiled wall does not close its shutter: it
// refuses the command, or never answers it (as a starved projector that
// times out). The first projector's judgement must not start with both
// lit: the wizard names the projector and its shutter (not the camera
// settings), captures nothing, and offers Verify again.
void tst_UserPathCalibrationRun::shutterNotSetStopsTheStep()
{
    QFETCH(QString, mode);
    Session s;
    QTemporaryDir dir;
    WallSetup wall;
    wall.quads = WallQuads::texts(WallQuads::tiled(1, 2, 0.25, 1550, 0.0, 0.006));
    wall.simOptions = QStringList{QString(), QStringLiteral(",refuse=shutter=1:") + mode};
    CameraSimProcess camera;
    CameraMainWidget *panel = openWall(s, camera, wall, dir.filePath(QStringLiteral("truth.json")));
    QVERIFY(panel);
    BoxAnswerer boxes;
    startGeometryRun(s, panel, boxes, wall);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(
        s.sim.lines().contains(QStringLiteral("refused 127.0.0.3:7000 shutter = 1 ") + mode), 30000);

    // Verify, unless the wizard has told already.
    auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));
    QAbstractButton *verify = buttonByText(panel, QStringLiteral("Verify"));
    QVERIFY(verify);
    QTRY_VERIFY_WITH_TIMEOUT(verify->isEnabled() || !boxes.refusal.isEmpty(), 30000);
    if (boxes.refusal.isEmpty())
        QTest::mouseClick(verify, Qt::LeftButton);
    QAbstractButton *next = buttonByText(panel, QStringLiteral(" Next "));
    QVERIFY(next);
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.refusal.isEmpty() || next->isEnabled(), 90000);
    QVERIFY2(boxes.refusal.contains(QLatin1String("127.0.0.3 did not close its shutter")), qPrintable(boxes.refusal));
    QVERIFY2(!boxes.refusal.contains(QLatin1String("#S00016")), qPrintable(boxes.refusal));
    PictureFiles::waitForWrites(); // a picture of a judgement would be written by now
    QVERIFY2(!QFile::exists(panel->run().runFolder() + QStringLiteral("/JudgeImage-0.png")), "a picture was judged");
    QTRY_VERIFY(verify->isEnabled());
    QCOMPARE(pages->currentIndex(), int(CameraMainWidget::PageGeometryFilter));
    QVERIFY(!next->isEnabled());
}

// The second projector's picture reaches 120 camera pixels past the right
// edge of the camera's picture: the first verifies without a word, the
// second's verification names it and how much is outside, and the user
// may still go on (or turn the camera and verify again). Verify pressed the
// moment the page shows (the shutters and the camera still being set) says
// that it verifies until it has.
void tst_UserPathCalibrationRun::projectorPartlyOutsideThePictureIsTold()
{
    Session s;
    QTemporaryDir dir;
    WallSetup wall;
    wall.quads = QStringList{QStringLiteral("150:250:1100:262:1100:850:150:840"),
                             QStringLiteral("985:250:2040:262:2040:850:985:840")};
    CameraSimProcess camera;
    CameraMainWidget *panel = openWall(s, camera, wall, dir.filePath(QStringLiteral("truth.json")));
    QVERIFY(panel);
    BoxAnswerer boxes;
    // The warning in every look: its lines fit.
    QStringList looks;
    boxes.beforeClosing = [&](QWidget *box) {
        if (looks.isEmpty())
            looks << QStringLiteral("looked") << lookInEveryTheme(s.w.get(), QStringLiteral("calibration-partly-seen"), box);
    };
    startGeometryRun(s, panel, boxes, wall);
    if (QTest::currentTestFailed())
        return;
    auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));
    QAbstractButton *verify = buttonByText(panel, QStringLiteral("Verify"));
    QVERIFY(verify);
    for (int i = 0; i < 2; ++i) {
        QTRY_VERIFY_WITH_TIMEOUT(pages->currentIndex() == int(CameraMainWidget::PageGeometryFilter)
                                     && shownLabel(panel, "label_FilterProjector").contains(wall.address(i))
                                     && verify->isEnabled(),
                                 60000);
        QAbstractButton *next = buttonByText(panel, i == 0 ? QStringLiteral(" Next ") : QStringLiteral(" Start to calibrate "));
        QVERIFY(next);
        QTest::mouseClick(verify, Qt::LeftButton);
        QVERIFY(!verify->isEnabled() && !next->isEnabled());
        QVERIFY2(shownLabel(panel, "label_FilterProjector").contains(QLatin1String("Verifying, please wait.")),
                 qPrintable(shownLabel(panel, "label_FilterProjector")));
        QTRY_VERIFY_WITH_TIMEOUT(next->isEnabled() || !boxes.refusal.isEmpty(), 90000);
        if (i == 0) {
            QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
            QTest::mouseClick(next, Qt::LeftButton);
            continue;
        }
        // Told, and verified: Next goes on with what the camera sees.
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.refusal.isEmpty(), 10000);
        QVERIFY2(boxes.refusal.contains(QLatin1String("#S00079 - 127.0.0.3 is partly outside the camera's picture")),
                 qPrintable(boxes.refusal));
        const QRegularExpression past(QStringLiteral("about (\\d+) camera pixels past the right edge \\((\\d+) % of it"));
        const QRegularExpressionMatch m = past.match(boxes.refusal);
        QVERIFY2(m.hasMatch(), qPrintable(boxes.refusal));
        QVERIFY2(std::abs(m.captured(1).toInt() - 120) <= 5, qPrintable(boxes.refusal));
        QVERIFY2(m.captured(2).toInt() >= 9 && m.captured(2).toInt() <= 13, qPrintable(boxes.refusal));
        QVERIFY(!boxes.refusal.contains(QLatin1String("127.0.0.2")));
        QTRY_VERIFY(next->isEnabled());
        QVERIFY2(looks.size() == 1, qPrintable(listFaults(looks.mid(1))));
        QVERIFY(s.consoleText().contains(QLatin1String("#S00079 - 127.0.0.3 is partly outside")));
    }

    // The first projector is dark while the second is verified. Leaving the
    // task asks; "Yes" ends the run: the wizard is on its first page and
    // both projectors are lit.
    QTRY_VERIFY(!darkProjectors(s, camera, wall.addresses()).isEmpty());
    const QString asked = answerLeaving(QStringLiteral("Yes"), [&s] {
        QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Monitor")));
    });
    QVERIFY2(asked.contains(QLatin1String("Please make sure leaving Roruz Uviruv.")), qPrintable(asked));
    QTRY_VERIFY(!panel->isVisible());
    QCOMPARE(pages->currentIndex(), int(CameraMainWidget::PageEnvironment));
    QTRY_VERIFY2_WITH_TIMEOUT(darkProjectors(s, camera, wall.addresses()).isEmpty(),
                              qPrintable(darkProjectors(s, camera, wall.addresses())), 20000);
    QVERIFY(s.consoleText().contains(QLatin1String("$S00090 - The run was left before its end")));
}

int main(int argc, char *argv[])
{
    // The operator's screen and two outputs.
    if (!startXvfb(3 * 1920)) {
        fprintf(stderr, "no virtual X display\n");
        return 1;
    }
    int rc = 0;
    {
        QApplication app(argc, argv);
        tst_UserPathCalibrationRun t;
        rc = QTest::qExec(&t, argc, argv);
    }
    stopXvfb();
    return rc;
}

#include "tst_userpath_calibration_run.moc"
