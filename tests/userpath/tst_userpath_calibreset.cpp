// The calibration task's projector commands as the user reaches them: the
// ribbon's "Roruz Uviruv" button on a wall of two projectors of the family
// the calibration serves, Screen Alignment, and the Default button beside
// the method, which resets the wall's warps stage by stage.
#include "UserPath.h"

#include "calibration/CameraMainWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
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

private slots:
    void defaultResetsTheWall();
};

void tst_UserPathCalibReset::defaultResetsTheWall()
{
    Session s;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QW-5300,state=2"),
                     QStringLiteral("127.0.0.3,model=QW-5300,state=2")}));
    QVERIFY(s.waitConnected(2));
    // The status check has read both: their model and, imaging, their panel.
    for (const QString ip : {QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}) {
        QTRY_COMPARE_WITH_TIMEOUT(s.w->getModelNameByIP(ip), QStringLiteral("QW-5300"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(s.w->getActiveResolution(ip), QSize(1920, 1200), 20000);
    }

    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")));
    auto *panel = s.w->findChild<CameraMainWidget *>();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    auto *pages = panel->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Calibration"));
    QCOMPARE(pages->currentIndex(), 0);

    // Screen Alignment, its first sub-function (warp and blending area).
    auto *method = panel->findChild<QComboBox *>(QStringLiteral("comboBox_Method"));
    method->setFocus();
    QTest::keyClick(method, Qt::Key_Down);
    QCOMPARE(method->currentText(), QStringLiteral("Screen Alignment"));
    auto *sub = panel->findChild<QComboBox *>(QStringLiteral("comboBox_Subfunction"));
    QTRY_VERIFY(sub->isVisible());
    QCOMPARE(sub->currentText(), QStringLiteral("Warp + Blending Area"));

    // Default: blending off, shutters open, then the warp reset's stages,
    // each once both projectors answered the one before.
    QAbstractButton *reset = buttonByToolTip(panel, QStringLiteral("Default"));
    QVERIFY(reset);
    // A check that refuses the wall shows a box: its text fails the test.
    auto refusal = std::make_shared<QString>();
    whenDialogOpensMatching([](QWidget *) { return true; },
                            [refusal](QWidget *box) {
                                for (QLabel *l : box->findChildren<QLabel *>())
                                    *refusal += l->text();
                                box->close();
                            },
                            3000);
    QTest::mouseClick(reset, Qt::LeftButton);
    QVERIFY2(refusal->isEmpty(), qPrintable(*refusal));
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
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(!(top->isVisible() && top->isFullScreen()));
}

QTEST_MAIN(tst_UserPathCalibReset)
#include "tst_userpath_calibreset.moc"
