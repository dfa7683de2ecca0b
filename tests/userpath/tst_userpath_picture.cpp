// The picture task as a user reaches it: a click on a projector, then
// "Adjust" and "Picture" on the ribbon. The panel reads the simulated
// projector, a brightness change reaches the projector, the simulation view
// redraws its sample picture and the project keeps the value. A change of
// Smooth Picture rebuilds the geometry layout of the projector's group. The
// panel reads the projector again as the user guide says: when the
// projector is clicked once more, and when the task is opened again.
#include "UserPath.h"

#include "panelcycle/TaskPanel.h"
#include "picture/PictureWidget.h"
#include "project/Project.h"
#include "picture/ImgProcWidget.h"
#include "picture/PictureMainWidget.h"

#include <QComboBox>
#include <QSlider>
#include <QSpinBox>

namespace {
// A click on the projector, then "Adjust" and "Picture" on the ribbon; true
// once the panel's read of the projector has gone out.
bool openPictureTask(UserPath::Session &s, const QString &ip)
{
    if (!s.clickTree(ip) || !QTest::qWaitFor([&] { return s.w->tabToolbar()->IsPageEnabled(1); }, 10000))
        return false;
    if (!s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Picture")))
        return false;
    return QTest::qWaitFor([&] { return s.received(ip).contains(QStringLiteral("op brilliant.color ?")); }, 15000);
}

// The shown one of the controls named `name` (the panel's pages hold some twice).
template <typename T>
T *shownControl(UserPath::Session &s, const QString &name)
{
    T *found = nullptr;
    for (T *control : s.w->findChildren<T *>(name))
        if (control->isVisible())
            found = control;
    return found;
}
} // namespace

class tst_UserPathPicture : public QObject
{
    Q_OBJECT
private slots:
    void pictureTaskReadsChangesSimulatesAndStores();
    void smoothPictureRebuildsTheGeometryLayout();
    void readsAgainWhenChosenAgain();
    void screenshots();
};

void tst_UserPathPicture::pictureTaskReadsChangesSimulatesAndStores()
{
    UserPath::Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    const QString ip = QStringLiteral("127.0.0.2");
    QVERIFY2(openPictureTask(s, ip), qPrintable(s.received(ip).join(QLatin1Char('|'))));

    auto *view = s.w->findChild<PictureMainWidget *>();
    QVERIFY(view);
    QTRY_VERIFY(view->isVisible());
    QSlider *brightness = shownControl<QSlider>(s, QStringLiteral("sliderBrightness"));
    QVERIFY(brightness);
    QTRY_VERIFY_WITH_TIMEOUT(brightness->isEnabled() && brightness->minimum() == -50, 10000);
    const QImage before = view->imageView()->workingImage();

    // Two steps to the right with the keyboard.
    brightness->setFocus();
    QTest::keyClick(brightness, Qt::Key_Right);
    QTest::keyClick(brightness, Qt::Key_Right);
    const QString expected = QString::number(brightness->value());
    QCOMPARE(expected, QStringLiteral("2"));
    QTRY_VERIFY_WITH_TIMEOUT(s.sim.lines().contains(QStringLiteral("set 127.0.0.2:7000 brightness = 2")), 10000);
    QVERIFY(view->imageView()->workingImage() != before);
    auto storedBrightness = [&] {
        for (const AdjustItem &a : Project::loadAllAdjustSettings(projectFile, ip))
            if (a.item == QLatin1String("Brightness"))
                return a.value;
        return QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(storedBrightness(), expected, 10000);
}

void tst_UserPathPicture::smoothPictureRebuildsTheGeometryLayout()
{
    UserPath::Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    const QString ip = QStringLiteral("127.0.0.2");
    QVERIFY2(openPictureTask(s, ip), qPrintable(s.received(ip).join(QLatin1Char('|'))));
    QComboBox *smooth = shownControl<QComboBox>(s, QStringLiteral("comboboxSmoothPicture"));
    QVERIFY(smooth);
    QTRY_VERIFY_WITH_TIMEOUT(smooth->isEnabled() && smooth->currentIndex() == 1, 10000);

    // The layout rebuild ends with the selected projector's basic warp
    // read again (keystone, blanking); nothing else reads it here.
    auto warpReads = [&] {
        int n = 0;
        for (const QString &line : s.received(ip))
            n += line.endsWith(QLatin1String("warp.keystoneh ?")) ? 1 : 0;
        return n;
    };
    const int before = warpReads();
    smooth->setFocus();
    QTest::keyClick(smooth, Qt::Key_Up);
    QCOMPARE(smooth->currentIndex(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(s.sim.lines().contains(QStringLiteral("set 127.0.0.2:7000 smooth.picture = 0")), 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(warpReads() > before, qPrintable(s.received(ip).join(QLatin1Char('|')).right(300)),
                              10000);
}

void tst_UserPathPicture::readsAgainWhenChosenAgain()
{
    UserPath::Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    const QString ip = QStringLiteral("127.0.0.2");
    QVERIFY(openPictureTask(s, ip));
    auto *panel = s.w->findChild<PictureWidget *>();
    QVERIFY(panel);
    auto reads = [&] { return s.received(ip).count(QStringLiteral("op brilliant.color ?")); };
    // The first read has ended: nothing reads on its own from here.
    QTRY_VERIFY_WITH_TIMEOUT(!panel->busy(), 15000);
    const int first = reads();

    // The projector clicked once more in the projector list.
    QVERIFY(s.clickTree(ip));
    QTRY_VERIFY_WITH_TIMEOUT(reads() > first, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->busy(), 15000);
    const int second = reads();

    // Another task, then this one again.
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Lens")));
    QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Picture")));
    QTRY_VERIFY_WITH_TIMEOUT(reads() > second, 15000);
}

void tst_UserPathPicture::screenshots()
{
    // The picture task in the three themes, for a look by eye.
    const QString out = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    if (out.isEmpty())
        QSKIP("BEAMDESK_SCREENSHOT_DIR not set");
    UserPath::Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QVERIFY(openPictureTask(s, QStringLiteral("127.0.0.2")));
    s.w->resize(1600, 1000);
    auto *view = s.w->findChild<PictureMainWidget *>();
    view->slotSetSat(160);
    // The theme button steps from the dark to the light theme; the third
    // comes from the settings.
    for (int shot = 0; shot < 3; ++shot) {
        if (shot == 1)
            s.w->on_actionTheme_triggered();
        if (shot == 2) {
            s.w->settings().setTheme(2);
            emit s.w->sigChangeTheme(2);
        }
        UserPath::settleLayout();
        QVERIFY(s.w->grab().save(QStringLiteral("%1/picture-task-%2.png").arg(out).arg(shot)));
    }
}

QTEST_MAIN(tst_UserPathPicture)
#include "tst_userpath_picture.moc"
