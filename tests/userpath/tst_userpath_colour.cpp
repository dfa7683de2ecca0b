// Colour matching as the user reaches it: the ribbon's "Roruz Uviruv", the
// wall's group, its two display outputs, the network camera with "Fast
// Compute", "Image Matching", then Next through the reset, the camera page
// and the region search to the colour page, "Auto", a hand correction of the
// selected projector, and Finish. The projector simulator holds the colour
// settings; the camera simulator sees them (the pattern windows' pictures
// reach it as files, the display outputs that feed the projectors).
#include "ColourPath.h"

#include "calibration/CameraMainWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace UserPath;

class tst_UserPathColour : public QObject
{
    Q_OBJECT

private slots:
    void imageMatchingFromTheRibbon();
    void lateAnswersLateOutputsAndTheCamerasFallOff();
};

void tst_UserPathColour::imageMatchingFromTheRibbon()
{
    Session s;
    // A box no step answers fails the test with its text.
    // (The report box stays open while its looks are taken.)
    const UnansweredBoxes unanswered(120000);
    s.configLines << QStringLiteral("DisplayOutputs=1920x1200+0+0 1920x1200+1920+0");
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QX-W9000,state=2"),
                     QStringLiteral("127.0.0.3,model=QX-W9000,state=2")}));
    QVERIFY(s.waitConnected(2));

    // The camera: projector 127.0.0.3 is too little red and too blue.
    const QString out0 = s.dir.filePath(QStringLiteral("out0.png"));
    const QString out1 = s.dir.filePath(QStringLiteral("out1.png"));
    CameraSimProcess camera;
    QVERIFY(camera.start(CameraSimProcess::randomAddress(),
                         {"--projector", "127.0.0.2,model=QX-W9000,brightness=0.7,source=watch:" + out0, "--projector",
                          "127.0.0.3,model=QX-W9000,brightness=0.7,colour=0.975:1:1.02,source=watch:" + out1,
                          "--colour-model", "--poll", "150", "--vignetting", "0", "--fps", "4", "--plugin-dir",
                          BEAMDESK_BIN_DIR "/pluginPJ"}));

    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")));
    auto *panel = s.w->findChild<CameraMainWidget *>();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    panel->run().transfers().setRestoreDelay(300);
    panel->run().colour().setIntervals(900, 900);
    auto *stack = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));

    // The display outputs: what each pattern window shows is what its
    // projector gets.
    PatternOutputs outputs(patternWindows, {out0, out1}, 0);

    // Both outputs ticked; the network camera computing itself ("Fast
    // Compute").
    QVERIFY(tickAllOutputs(panel, 2));
    QVERIFY(chooseNetworkCamera(panel, camera, true));
    QTRY_VERIFY_WITH_TIMEOUT(panel->isCameraRunning(), 15000);

    // "Image Matching", then Next: the confirmation, the colour reset, page 1.
    auto *method = panel->findChild<QComboBox *>(QStringLiteral("comboBox_Method"));
    method->setFocus();
    while (method->currentText() != QStringLiteral("Image Matching") && method->currentIndex() < method->count() - 1)
        QTest::keyClick(method, Qt::Key_Down);
    QCOMPARE(method->currentText(), QStringLiteral("Image Matching"));
    QString asked;
    whenDialogOpensMatching([](QWidget *m) { return buttonByText(m, QStringLiteral("Ok")) != nullptr; },
                            [&asked](QWidget *d) {
                                for (QLabel *l : d->findChildren<QLabel *>())
                                    asked += l->text() + QLatin1Char(' ');
                                QTest::mouseClick(buttonByText(d, QStringLiteral("Ok")), Qt::LeftButton);
                            });
    QTest::mouseClick(buttonByText(panel, QStringLiteral(" Next ")), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(stack->currentIndex() == int(CameraMainWidget::PageControl),
                              qPrintable(QStringLiteral("asked: ") + asked), 60000);
    QVERIFY(asked.contains(QStringLiteral("Are you sure you want to do the calibration")));
    QCOMPARE(heldValue(s, QStringLiteral("127.0.0.3"), QStringLiteral("pic.HSGRedGain")), QStringLiteral("50"));
    QCOMPARE(heldValue(s, QStringLiteral("127.0.0.3"), QStringLiteral("pic.HSGWhiteBlueGain")), QStringLiteral("100"));

    // Next: the camera page; Next: the region search, one projector at a time.
    QTRY_VERIFY_WITH_TIMEOUT(buttonByText(panel, QStringLiteral(" Next ")) && buttonByText(panel, QStringLiteral(" Next "))->isEnabled(), 10000);
    QTest::mouseClick(buttonByText(panel, QStringLiteral(" Next ")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), int(CameraMainWidget::PageSmartPhone), 10000);
    panel->findChild<QSpinBox *>(QStringLiteral("spinBox_Threshold"))->setValue(100);
    QTest::mouseClick(buttonByText(panel, QStringLiteral(" Next ")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), int(CameraMainWidget::PageColour), 60000);
    QVERIFY(camera.said(QStringLiteral("cmd 127.0.0.1 \"getregion=100,255\"")));

    // The selected projector's colour page; "Auto". At its end a box tells
    // how close the projectors now are.
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.3")));
    QString report;
    QStringList reportLooks;
    whenDialogOpensMatching([](QWidget *m) { return buttonByText(m, QStringLiteral("Ok")) != nullptr; },
                            [&](QWidget *m) {
                                for (QLabel *l : m->findChildren<QLabel *>())
                                    report += l->text() + QLatin1Char('\n');
                                // The box in every theme and font size: every line whole.
                                QPointer<QAbstractButton> ok = buttonByText(m, QStringLiteral("Ok"));
                                reportLooks = lookInEveryTheme(s.w.get(), QStringLiteral("colour-report"), m);
                                if (ok)
                                    QTest::mouseClick(ok, Qt::LeftButton);
                                else
                                    m->close();
                            },
                            300000);
    QTest::mouseClick(buttonByText(panel, QStringLiteral("Auto")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), int(CameraMainWidget::PageRunning), 5000);
    QTRY_VERIFY2_WITH_TIMEOUT(
        panel->findChild<QLabel *>(QStringLiteral("label_run"))->text() == QStringLiteral(" Finish ") || !unanswered.none(),
        qPrintable(panel->findChild<QLabel *>(QStringLiteral("label_run"))->text()), 300000);
    QTRY_VERIFY_WITH_TIMEOUT(!report.isEmpty(), 10000);
    QVERIFY2(unanswered.none(), qPrintable(unanswered.texts()));
    QVERIFY2(report.contains(QStringLiteral("How far apart the projectors are (camera, before and after):")),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("White: ")), qPrintable(report));
    QVERIFY2(unexplainedLimits(report, 2).isEmpty(), qPrintable(report));
    QVERIFY2(reportLooks.isEmpty(), qPrintable(reportLooks.join(QLatin1Char('\n'))));
    QCOMPARE(stack->currentIndex(), int(CameraMainWidget::PageColour));
    // 127.0.0.2's red white gain came down to meet 127.0.0.3's weaker red.
    QVERIFY(heldValue(s, QStringLiteral("127.0.0.2"), QStringLiteral("pic.HSGWhiteRedGain")).toInt() < 100);
    QVERIFY(heldValue(s, QStringLiteral("127.0.0.3"), QStringLiteral("pic.HSGWhiteBlueGain")).toInt() < 100);
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("colour")));
    // The strip under the camera view: its boxes whole, none with an empty
    // stretch, at every font size.
    QStringList strip = cutOffAtEveryFontSize(s.w.get(), {panel->findChild<QWidget *>(QStringLiteral("frame_FinetuenTool")),
                                                          panel->findChild<QWidget *>(QStringLiteral("frame_FinetuneFunction"))});
    strip += emptyStretchesAtEveryFontSize(s.w.get(), {panel->findChild<QWidget *>(QStringLiteral("frame_Calibration"))});
    QVERIFY2(strip.isEmpty(), qPrintable(strip.join(QLatin1Char('\n'))));
    // The common settings show the clicked projector's values.
    QComboBox *input = nullptr;
    for (QComboBox *box : s.w->findChildren<QComboBox *>(QStringLiteral("comboboxInput")))
        input = box->isVisible() ? box : input;
    QVERIFY(input);
    QTRY_VERIFY_WITH_TIMEOUT(!input->currentText().isEmpty(), 15000);

    // By hand: green's gain of the selected projector, typed in.
    auto *pattern = panel->findChild<QComboBox *>(QStringLiteral("comboBox_TestPattern"));
    pattern->setFocus();
    QTest::keyClick(pattern, Qt::Key_Down);
    QTest::keyClick(pattern, Qt::Key_Down);
    QCOMPARE(pattern->currentText(), QStringLiteral("Green"));
    auto *gain = panel->findChild<QSpinBox *>(QStringLiteral("spinboxHSG_TargetC"));
    QTRY_VERIFY(gain->isEnabled());
    gain->setFocus();
    gain->selectAll();
    QTest::keyClicks(gain, QStringLiteral("57"));
    QTRY_COMPARE_WITH_TIMEOUT(heldValue(s, QStringLiteral("127.0.0.3"), QStringLiteral("pic.HSGGreenGain")),
                              QStringLiteral("57"), 10000);

    // Finish: each projector's results in its file, the wizard back on page 0.
    QTest::mouseClick(buttonByText(panel, QStringLiteral(" Finish ")), Qt::LeftButton);
    QTRY_COMPARE(stack->currentIndex(), int(CameraMainWidget::PageEnvironment));
    outputs.stop();
    QStringList files = QDir(panel->run().runFolder()).entryList({QStringLiteral("Color*.txt")});
    files.sort();
    QCOMPARE(files, (QStringList{"Color127002.txt", "Color127003.txt"}));
    QFile result(panel->run().runFolder() + QStringLiteral("/Color127003.txt"));
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(result.readAll()).split(',').value(8), QStringLiteral("57"));
    QVERIFY2(unanswered.none(), qPrintable(unanswered.texts()));
}

// Three projectors whose white balance is off by 3 to 7 % and whose colour
// gains by up to 10 %, a camera that loses 30 % of the light in its corners,
// with noise and room light, answering every command 1.5 s late, and the
// display outputs 1.5 s late. By the truth (the colours the projectors show)
// no colour ends further apart than it began, every pair ends within
// CIEDE2000 2 unless the box said that a setting's matching window cannot
// close the rest of that colour (and which), and the box says that the
// camera's fall-off was measured and taken out.
void tst_UserPathColour::lateAnswersLateOutputsAndTheCamerasFallOff()
{
    Session s;
    const UnansweredBoxes unanswered(60000);
    ColourWall w;
    w.projectors = {WallProjector{0.7, {1.0, 0.96, 1.03}, {1.0, 0.93, 1.0, 1.05, 1.0, 0.95}},
                    WallProjector{0.7, {0.95, 1.0, 1.0}, {0.94, 1.0, 1.06, 1.0, 1.0, 1.0}},
                    WallProjector{0.7, {1.0, 1.03, 0.96}, {1.0, 1.0, 0.92, 1.0, 0.95, 1.1}}};
    w.cameraArgs = QStringList{"--vignetting", "0.3", "--noise", "4", "--ambient", "40", "--split-answers", "1500"};
    w.outputDelayMs = 1500;
    CameraSimProcess camera;
    QVERIFY(startColourWall(s, camera, w));
    ColourRoadResult r;
    std::unique_ptr<PatternOutputs> outputs;
    QString why;
    QVERIFY2(runColourRoad(s, camera, w, &r, &outputs, &why), qPrintable(why + QLatin1Char('\n') + unanswered.texts()));
    QVERIFY2(unanswered.none(), qPrintable(unanswered.texts()));
    QVERIFY2(r.report.contains(QStringLiteral("was measured and taken out")), qPrintable(r.report));
    QVERIFY2(unexplainedLimits(r.report, 3).isEmpty(), qPrintable(r.report));
    struct Colour
    {
        const char *line; // the report's line that speaks of it
        int r, g, b;
    };
    const Colour colours[] = {{"White", 255, 255, 255}, {"Red", 255, 0, 0}, {"Green", 0, 255, 0},
                              {"Blue", 0, 0, 255},      {"White", 128, 128, 128}};
    for (const Colour &c : colours) {
        const bool toldLimited = reportLine(r.report, QLatin1String(c.line)).contains(QStringLiteral("cannot close"));
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j) {
                const double before = wallDelta(w, r.before, i, j, c.r, c.g, c.b);
                const double after = wallDelta(w, r.after, i, j, c.r, c.g, c.b);
                const QString what = QStringLiteral("(%1,%2,%3) %4-%5: %6 -> %7\n%8")
                                         .arg(c.r).arg(c.g).arg(c.b).arg(i).arg(j).arg(before).arg(after).arg(r.report);
                QVERIFY2(after <= before + 0.05, qPrintable(what));
                QVERIFY2(after <= 2.0 || toldLimited, qPrintable(what));
            }
    }
    outputs->stop();
}

QTEST_MAIN(tst_UserPathColour)
#include "tst_userpath_colour.moc"
