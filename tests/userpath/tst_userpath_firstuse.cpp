// Task panels the window does not show when it opens are built when the user
// first opens their task, and then show what was chosen before they existed:
// the projector clicked in the tree and the theme picked on the ribbon.
#include "UserPath.h"

#include "customwarp/CustomWarpWidget.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "settings/CommonSettingsWidget.h"
#include "settings/GroupSettingsWidget.h"
#include "lens/LensWidget.h"
#include "widgets/CToolBox.h"

using namespace UserPath;

class tst_UserPathFirstUse : public QObject
{
    Q_OBJECT

private slots:
    void panelsBuiltWhenTheirTaskOpens();
};

namespace {

int themeOf(QWidget *panel)
{
    auto *box = panel ? panel->findChild<CToolBox *>() : nullptr;
    return box ? box->theme() : -1;
}

QToolButton *themeButton(MainWindow *w)
{
    for (QWidget *c : w->tabToolbar()->CornerWidgets())
        if (auto *b = qobject_cast<QToolButton *>(c))
            if (b->toolTip() == QLatin1String("Theme")) // an icon, its name in the tip
                return b;
    return nullptr;
}

} // namespace

void tst_UserPathFirstUse::panelsBuiltWhenTheirTaskOpens()
{
    Session s;
    QVERIFY(s.start());
    MainWindow *w = s.w.get();
    // Shown: nothing of the lens and geometry tasks is there.
    QVERIFY(!w->findChild<LensWidget *>());
    QVERIFY(!w->findChild<GeoWidget *>());
    QVERIFY(!w->findChild<BasicWarpWidget *>());
    QVERIFY(!w->findChild<CustomWarpWidget *>());
    QVERIFY(!w->findChild<GeoMultiMain *>() && !w->findChild<CustomWarpSingleMain *>());
    QVERIFY(s.waitConnected(2));

    // Another theme, and a projector, chosen before the panels exist.
    auto *common = w->findChild<CommonSettingsWidget *>();
    QVERIFY(common);
    const int before = common->toolBox()->theme();
    QToolButton *theme = themeButton(w);
    QVERIFY(theme);
    QTest::mouseClick(theme, Qt::LeftButton);
    QTRY_VERIFY(common->toolBox()->theme() != before);
    const int chosen = common->toolBox()->theme();
    // Two clicks in the tree: the panels take the latest.
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.3")));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(!w->findChild<LensWidget *>() && !w->findChild<GeoWidget *>() && !w->findChild<GeoMultiMain *>());

    // "Lens": its panel is built now, on the chosen projector, in the chosen theme.
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Lens")));
    auto *lens = w->findChild<LensWidget *>();
    QVERIFY(lens);
    QTRY_VERIFY_WITH_TIMEOUT(lens->isVisible(), 10000);
    QCOMPARE(lens->currentIP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(themeOf(lens), chosen);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("op lens.mem.1 ?")),
                             15000);
    QVERIFY(!w->findChild<GeoWidget *>());

    // "Geometry": the geometry panel with both warp panels.
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    auto *geo = w->findChild<GeoWidget *>();
    auto *basic = w->findChild<BasicWarpWidget *>();
    auto *custom = w->findChild<CustomWarpWidget *>();
    QVERIFY(geo && basic && custom);
    QTRY_VERIFY_WITH_TIMEOUT(geo->isVisible(), 10000);
    QCOMPARE(geo->selectedIP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(basic->selectedIP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(themeOf(basic), chosen);
    QCOMPARE(themeOf(custom), chosen);
    // Its views too, the multi view shown.
    auto *multi = w->findChild<GeoMultiMain *>();
    auto *single = w->findChild<CustomWarpSingleMain *>();
    QVERIFY(multi && single);
    QTRY_VERIFY_WITH_TIMEOUT(multi->isVisible(), 10000);
    QCOMPARE(multi->selectedIP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(single->selectedIP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(multi->theme(), chosen);
    QCOMPARE(single->theme(), chosen);
    // It reads the projector's active warp and the basic warp values.
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("*warp.keystoneh ?")),
                             15000);

    // A later theme reaches them directly; a second visit builds nothing new.
    QTest::mouseClick(theme, Qt::LeftButton);
    QTRY_VERIFY(common->toolBox()->theme() != chosen);
    QCOMPARE(themeOf(basic), common->toolBox()->theme());
    QCOMPARE(themeOf(lens), common->toolBox()->theme());
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Lens")));
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Geometry")));
    QCOMPARE(w->findChildren<LensWidget *>().size(), 1);
    QCOMPARE(w->findChildren<GeoWidget *>().size(), 1);
    QCOMPARE(w->findChildren<BasicWarpWidget *>().size(), 1);
    QCOMPARE(w->findChildren<GeoMultiMain *>().size(), 1);
    QCOMPARE(multi->theme(), common->toolBox()->theme());

    // Back on the monitor view, the group's settings: shown on a click on
    // the group, in the theme in force.
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Monitor")));
    QVERIFY(s.clickTree(QStringLiteral("Wall")));
    GroupSettingsWidget *group = nullptr;
    QTRY_VERIFY((group = w->findChild<GroupSettingsWidget *>()) && group->isVisible());
    QCOMPARE(themeOf(group), common->toolBox()->theme());
}

QTEST_MAIN(tst_UserPathFirstUse)
#include "tst_userpath_firstuse.moc"
