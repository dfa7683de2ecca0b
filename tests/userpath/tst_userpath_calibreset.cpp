// The calibration task's projector commands as the user reaches them: the
// ribbon's "Roruz Uviruv" button on a wall of two projectors of the family
// the calibration serves, Screen Alignment, the Default button beside the
// method, which resets the wall's warps stage by stage, and the start of a
// run, which resets them too, opens the pattern windows and leads to the
// lens page.
#include "CalibrationPath.h"

#include "calibration/CameraMainWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

using namespace UserPath;

class tst_UserPathCalibReset : public QObject
{
    Q_OBJECT

    // True when `wanted` occur in `lines` in this order (other lines, such
    // as the status queries of the window, may come in between).
    static bool inOrder(const QStringList &lines, const QStringList &wanted)
    {
        int at = 0;
        for (const QString &l : lines)
            if (at < wanted.size() && l == wanted.at(at))
                ++at;
        return at == wanted.size();
    }

    static bool bothKnown(Session &s)
    {
        return modelsRead(s, {QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}, QStringLiteral("QW-5300"));
    }

    // A wall of two QW-5300, imaging, read by the window; the calibration
    // task open on it.
    static CameraMainWidget *openOnWall(Session &s)
    {
        if (!s.start({QStringLiteral("127.0.0.2,model=QW-5300,state=2"),
                      QStringLiteral("127.0.0.3,model=QW-5300,state=2")})
            || !s.waitConnected(2))
            return nullptr;
        if (!bothKnown(s) || !s.clickTree(QStringLiteral("Wall")) || !s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")))
            return nullptr;
        auto *panel = s.w->findChild<CameraMainWidget *>();
        if (!panel || !QTest::qWaitFor([panel] { return panel->isVisible(); }, 5000))
            return nullptr;
        return panel;
    }

    // Screen Alignment from the method list, as the keyboard picks it.
    static void chooseScreenAlignment(CameraMainWidget *panel)
    {
        auto *method = panel->findChild<QComboBox *>(QStringLiteral("comboBox_Method"));
        method->setFocus();
        QTest::keyClick(method, Qt::Key_Down);
    }

    // Every command line the wall's projectors received.
    static QStringList lensLines(Session &s, const QString &ip)
    {
        QStringList lens;
        for (const QString &l : s.received(ip))
            if (l.startsWith(QLatin1String("op zoom.")) || l.startsWith(QLatin1String("op lens."))
                || l.startsWith(QLatin1String("op focus.")))
                lens << l;
        return lens;
    }

    static int fullScreenWindows()
    {
        int n = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            n += top->isVisible() && top->isFullScreen();
        return n;
    }

private slots:
    void defaultResetsTheWall();
    void runStartOpensThePatternWindowsAndTheLensPage();
};

void tst_UserPathCalibReset::defaultResetsTheWall()
{
    Session s;
    CameraMainWidget *panel = openOnWall(s);
    QVERIFY(panel);
    auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));
    QCOMPARE(pages->currentIndex(), 0);

    // Screen Alignment, its first sub-function (warp and blending area).
    chooseScreenAlignment(panel);
    QCOMPARE(panel->findChild<QComboBox *>(QStringLiteral("comboBox_Method"))->currentText(),
             QStringLiteral("Screen Alignment"));
    auto *sub = panel->findChild<QComboBox *>(QStringLiteral("comboBox_Subfunction"));
    QTRY_VERIFY(sub->isVisible());
    QCOMPARE(sub->currentText(), QStringLiteral("Warp + Blending Area"));

    // Default: blending off, shutters open, then the warp reset's stages,
    // each once both projectors answered the one before.
    QAbstractButton *reset = buttonByToolTip(panel, QStringLiteral("Default"));
    QVERIFY(reset);
    // A check that refuses the wall shows a box: its text fails the test.
    {
        BoxAnswerer boxes;
        QVERIFY(bothKnown(s));
        QTest::mouseClick(reset, Qt::LeftButton);
        QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
    }
    QTRY_VERIFY(!reset->isEnabled());
    const QStringList stages{"op edgeblend = 0", "op shutter = 0",   "op warp.cust = 0",
                             "op active.warp = 6", "op warp.grid = 0", "op warp.reset"};
    for (const QString ip : {QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}) {
        QTRY_VERIFY_WITH_TIMEOUT(s.sim.lines().contains(QStringLiteral("calib %1:7000 warp.reset").arg(ip)), 30000);
        QVERIFY2(inOrder(s.received(ip), stages), qPrintable(s.received(ip).join(QLatin1String(" | "))));
    }

    // The wizard is usable again on its first page; no pattern window opened.
    QTRY_VERIFY_WITH_TIMEOUT(reset->isEnabled(), 15000);
    QVERIFY(panel->findChild<QWidget *>(QStringLiteral("frame_Steps"))->isEnabled());
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(fullScreenWindows(), 0);
}

void tst_UserPathCalibReset::runStartOpensThePatternWindowsAndTheLensPage()
{
    Session s;
    // Two outputs feed the projectors (a virtual X server reports one screen).
    s.configLines << QStringLiteral("DisplayOutputs=1920x1200+0+0 1920x1200+1920+0");
    CameraMainWidget *panel = openOnWall(s);
    QVERIFY(panel);
    CameraSimProcess camera;
    QVERIFY(startWallCamera(camera));
    QVERIFY(tickAllOutputs(panel, 2));
    QVERIFY(chooseNetworkCamera(panel, camera));
    chooseScreenAlignment(panel);

    // Next, and the question before a run answered with Ok.
    QAbstractButton *next = nullptr;
    for (QAbstractButton *b : panel->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->text().trimmed() == QLatin1String("Next"))
            next = b;
    QVERIFY(next);
    // Any other box is a refusal: its text fails the test. The question
    // follows the click, so the answerer stays until the lens page is shown.
    auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));
    {
        BoxAnswerer boxes;
        QVERIFY(bothKnown(s));
        QTest::mouseClick(next, Qt::LeftButton);
        // The wall is reset as by Default; once both answered, the pattern
        // windows cover the two outputs and the wizard is on its lens page.
        QTRY_VERIFY_WITH_TIMEOUT(pages->currentIndex() == int(CameraMainWidget::PageControl) || !boxes.refusal.isEmpty(),
                                 30000);
        QVERIFY2(boxes.refusal.isEmpty(), qPrintable(boxes.refusal));
    }
    QCOMPARE(pages->currentIndex(), int(CameraMainWidget::PageControl));
    for (const QString ip : {QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")})
        QVERIFY2(inOrder(s.received(ip), {"op edgeblend = 0", "op shutter = 0", "op warp.cust = 0",
                                          "op active.warp = 6", "op warp.grid = 0", "op warp.reset"}),
                 qPrintable(s.received(ip).join(QLatin1String(" | "))));
    QCOMPARE(fullScreenWindows(), 2);
    QVERIFY(panel->findChild<QWidget *>(QStringLiteral("frame_LensControl"))->isEnabled());

    // The left projector chosen in the tree: the lens buttons move its lens
    // only.
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY(panel->isVisible());
    QCOMPARE(pages->currentIndex(), int(CameraMainWidget::PageControl));
    QTRY_VERIFY_WITH_TIMEOUT(next->isEnabled(), 15000);
    auto *zoomIn = panel->findChild<QPushButton *>(QStringLiteral("pushbuttonZoomIn"));
    QTRY_VERIFY(zoomIn->isVisible() && zoomIn->isEnabled());
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(s.sim.lines().contains(QStringLiteral("calib 127.0.0.2:7000 lens zoom=1")), 10000);
    QCOMPARE(lensLines(s, QStringLiteral("127.0.0.2")), QStringList{"op zoom.in"});
    QCOMPARE(lensLines(s, QStringLiteral("127.0.0.3")), QStringList());
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("calibration-lens")));
}

QTEST_MAIN(tst_UserPathCalibReset)
#include "tst_userpath_calibreset.moc"
