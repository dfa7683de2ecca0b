// The calibration, its camera and its detection are a library of their own,
// with OpenCV and its mathematics libraries: the program links the core
// alone, as this test does. A start maps none of them; opening the task from
// the ribbon loads them and shows the panel, and a second visit finds the
// same panel.
#include "UserPath.h"
#include "../support/WindowParts.h"

#include <QFile>

using namespace UserPath;

class tst_UserPathCalibLoad : public QObject
{
    Q_OBJECT

private slots:
    void calibrationLoadsWhenOpened();
};

namespace {

QString mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
}

int calibrationPanels(QWidget *window)
{
    int n = 0;
    for (QWidget *w : window->findChildren<QWidget *>())
        n += w->inherits("CameraMainWidget");
    return n;
}

} // namespace

void tst_UserPathCalibLoad::calibrationLoadsWhenOpened()
{
    Session s;
    QVERIFY(s.start());
    MainWindow *w = s.w.get();
    const QString atStart = mappedFiles();
    QVERIFY(atStart.contains(QLatin1String("libbeamdesk_core")));
    for (const char *library : {"libbeamdesk_calibration", "libopencv_", "liblapack", "libtbb"})
        QVERIFY2(!atStart.contains(QLatin1String(library)), library);
    QCOMPARE(calibrationPanels(w), 0);

    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")));
    QWidget *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((panel = centralPages(w)->currentWidget()) && panel->inherits("CameraMainWidget")
                                 && panel->isVisible(),
                             10000);
    const QString opened = mappedFiles();
    QVERIFY(opened.contains(QLatin1String("libbeamdesk_calibration")));
    QVERIFY(opened.contains(QLatin1String("libopencv_core")));

    // Leaving is asked first.
    whenDialogOpensMatching(
        [](QWidget *m) { return buttonByText(m, QStringLiteral("Yes")) != nullptr; },
        [](QWidget *m) { QTest::mouseClick(buttonByText(m, QStringLiteral("Yes")), Qt::LeftButton); });
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Monitor")));
    QTRY_VERIFY(!panel->isVisible());
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Roruz Uviruv")));
    QTRY_COMPARE(centralPages(w)->currentWidget(), panel);
    QCOMPARE(calibrationPanels(w), 1);
}

QTEST_MAIN(tst_UserPathCalibLoad)
#include "tst_userpath_calibload.moc"
